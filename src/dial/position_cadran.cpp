// The test of the dial plane against the orientation constraint of its type.
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/textes.h"
#include "dial/saisie_parametres.h"

namespace {

const std::string TitrePosition = "Position";

// The message of a plane that must contain the polar axis.
std::string MessagePolaire(const std::string& premiere, const std::string& conseil) {
    return premiere + CrLf +
           " Déterminer par le menu et l'onglet \"inclinaison\" sa déclinaison en fonction de son inclinaison " + CrLf +
           " ou bien, par l'onglet \"déclinaison\" son inclinaison en fonction de sa déclinaison" + CrLf + conseil;
}

}  // namespace

// The plane is tested with the CHE coordinates computed from it first, then with the constraint
// text that the catalogue gives for Typca. Each rule is a separate test: some only warn, some
// overwrite p.Dg and p.Z, and the polar, near-vertical and non-polar rules refuse by leaving
// Cas_Impossible at -1. A refused plane still goes through the later rules. Types 380 and 980 are
// tested by number, so their message comes on top of whatever their text matched.
void Test_Position_Cadran(Etat& e) {
    EtatPlan& p = e.plan;
    EtatDimensions& d = e.dimensions;
    const double Phi = e.lieu.Phi;
    const int t = e.cadran.Typca;
    auto message = [&](const std::string& texte, int boutons = Boutons::OK, const std::string& titre = TitrePosition) {
        return e.ui->MsgBox(texte, boutons, titre);
    };

    // Reset first, so that a refusal from an earlier test does not carry over into this one.
    d.Cas_Impossible = 0;
    // Runs before any rule because the polar and non-polar tests read p.Psi.
    Coordonnées_CHE(e);
    const std::string c = e.cadran.Catalogue_Cadrans.Position(t);

    // Polar planes: Psi must be 0 to within 0.05 degree.
    const bool polaire = c == "Polaire, toutes déclinaisons.";
    // Psi times ten, rounded, must be 0. For example, Psi 0.04 gives 0.4, which rounds to 0 and
    // passes, while Psi 0.07 gives 0.7, which rounds to 1 and is refused.
    if ((polaire || c == "Coupe droite polaire.") && ArrondiPair(p.Psi * 10) != 0) {
        const std::string texte =
            polaire ? MessagePolaire("Le cadran  doit obligatoirement être exactement polaire, et il ne l'est pas.",
                                     " Option conseillée :  01 - Polaire  : Inclinaison  calculée d'après l'angle "
                                     "horaire pointé.")
                    : MessagePolaire(
                          "La coupe  droite  du cylindre  doit obligatoirement être exactement polaire, et "
                          "elle  ne l'est pas.",
                          " Option conseillée : Polaire /  Polaire : Inclinaison  calculée d'après l'angle "
                          "horaire pointé.");
        const int r = message(texte, Boutons::OK | Boutons::Information, "           Test position polaire ");
        // The button code of the box is kept as text in ReponseTexte.
        e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
        d.Cas_Impossible = -1;
    }
    if (c == "Coupe droite horizontale") {
        message(" Coupe droite horizontale");
        ForcageHorizontal(e);
    }
    if (c == "Horizontal") {
        // The warning shows only when Z is not already 0, but ForcageHorizontal runs in both
        // cases.
        if (p.Z != 0) message(" Horizontal,  L'inclinaison va être modifiée ");
        ForcageHorizontal(e);
    }
    if (c == "Equatorial.") {
        // The face turned to the celestial pole.
        p.Dg = 90 * Hemisphere(Phi) + 90;
        // The magnitude of the latitude is used, so 45° N and 45° S both give Z = 45, and the
        // equator gives a vertical plane.
        p.Z = 90 - std::fabs(Phi);
        // The link is optional: without it, the new angles stay in p and are not shown on page 5.
        if (d.liens.OrientationPage5)
            d.liens.OrientationPage5(ArrondiTexte(p.Dg, 3) + " °", ArrondiTexte(p.Z, 3) + " °");
        message("Equatorial, face vers pôle céleste." + CrLf + "Pour l'autre face, inverser  les x.");
    }
    if (c == "Coupe droite équatoriale") {
        // The message depends on the whole part of Psi, but Dg and Z are forced either way. Here Z
        // uses the signed latitude: Phi 45 gives 45, and Phi -30 gives 120.
        if (Fix(p.Psi) != 90) message(" Coupe droite équatoriale, face ver ciel." + CrLf + "Position modifiée.");
        p.Dg = 180;
        p.Z = 90 - Phi;
    }
    if (c == "Vertical") {
        message("Vertical uniquement ");
        p.Z = 90;
    }
    if (c == "Proche vertical") {
        message(" Obligatoirement proche vertical");
        // The bounds 80 and 100 are inclusive: Z 79.9 is refused, and Z 80 passes with only the
        // warning.
        if (!(p.Z >= 80 && p.Z <= 100)) {
            message(" Inclinaison  trop éloignée de 90° ", Boutons::OK | Boutons::Critique, "Cas impossible");
            d.Cas_Impossible = -1;
        }
    }
    if (c == "Plein midi, vertical") {
        message("Plein midi, vertical");
        p.Z = 90;
        p.Dg = DgVersEquateur(Phi);
    }
    if (c == "Obligatoirement non polaire") {
        // The two thresholds differ: |Psi| 5 warns and passes, while |Psi| 2 warns and is refused.
        if (std::fabs(p.Psi) < 10) message(" Obligatoirement non polaire");
        if (std::fabs(p.Psi) < 3) d.Cas_Impossible = -1;
    }
    if (c == "Déclinaison = azimut du Soleil") message(" Déclinaison gnomonique  = azimut du Soleil");
    if (c == "Obligatoirement polaire")
        message("Obligatoirement  polaire, de déclinaisons quelconques", Boutons::OK, "");
    if (c == "Multifaces - prisme hexagonal") {
        message(" Prisme vertical à 6 faces - coupe droite horizontale" + CrLf +
                    "  Les inclinaisons et déclinaisons gnomoniques sont fixées automaiquement" + CrLf +
                    " Le cadran se dessine en deux fois NORD et SUD",
                Boutons::OK, " 7 positions");
    }
    // This message adds to any text rule that matched above.
    if (t == 380) {
        message(" " + CrLf + "  Multilatitudes, latitudes de de  5° en 5 °,  NORD,  fixées automaiquement" + CrLf +
                    " Si l'option allégée est choisie, latitudes de 30° N à 60° N " + CrLf +
                    "Ligne de 45° N en rouge, latitude la plus grande en magenta." + CrLf +
                    "Angle style / cadran à régler selon la latitute. " + CrLf +
                    " Si le cadran est déclinant, la sous stylaire est déplacée aussi, donc le cas est à rejeter",
                Boutons::OK, "Multilatitudes à style polaire règlable ");
    }
    if (t == 980) {
        message(" " + CrLf + "  Multilatitudes,latitudes de   5° en 5 °, de 20° N  à 70° N,  fixées automaiquement" +
                    CrLf + "Ligne de 45° N en rouge,",
                Boutons::OK, " Multilatitudes analemmatique");
    }
}
