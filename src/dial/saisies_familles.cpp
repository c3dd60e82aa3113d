/*
 * Fills in the dial's dimensions for families 1 and 3 to 8. Each family function switches on
 * e.cadran.Typca and sets the unit segment's name and default length, the drawing's vertical
 * offset and, where the type requires it, the plane (Z, Dg) and the parameters Va1 to Va3. Some
 * types show a description or ask a value through DemanderNombre or DemanderNombreOuVide. The
 * bifilar ones loop until the wire ratio stays a number in millimetres and, for type 830, until
 * the wires are not parallel. UniteParDefaut replaces Unite only when it is 0, so a unit typed
 * earlier survives into the unit box that the entry dispatcher shows after these dialogues.
 */
#include "dial/saisies_familles.h"

#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/nombres_champs.h"
#include "dial/saisie_commune.h"
#include "dial/saisie_parametres.h"

namespace {

// Every message of these dialogues goes through the shared state's ui. By default it is an OK box
// with no title.
void Message(Etat& e, const std::string& texte, int boutons = Boutons::OK, const std::string& titre = "") {
    e.ui->MsgBox(texte, boutons, titre);
}

// The unit segment of a type: its name, its default length (taken as the
// unit when none is set) and the vertical offset of the drawing.
void Unite(Etat& e, const std::string& nom, double defaut, double decalageY) {
    // Nom_Unite and the default are always set, but Unite only when it is still 0, so a unit typed
    // for an earlier dial is kept. The offset is stored as a float.
    e.dimensions.Nom_Unite = nom;
    UniteParDefaut(e, defaut);
    e.dimensions.Decalage_Y = static_cast<float>(decalageY);
}

// Z x k to the nearest whole number, halves to even.
double DecalageSelonZ(const Etat& e, double k) { return ArrondiPair(e.plan.Z * k); }

// The declination of a plane that lies on the ground points to the equator.
void DgSiHorizontal(Etat& e) {
    // Only an exactly horizontal plane is changed: Dg becomes 0 at a northern latitude and 180 at
    // a southern one. Any other Z leaves the typed Dg.
    if (e.plan.Z == 0) e.plan.Dg = DgVersEquateur(e.lieu.Phi);
}

// The distance of the upper wire that makes a bifilar dial equiangular
// (1 / sin |Psi|), or 28 with the impossibility message when the plane is
// nearly polar.
bool DistanceEquiangulaire(Etat& e, double decimales) {
    // Example: Psi 30 gives 1 / 0.5 = 2, and Psi 45 gives 1.41 to 2 decimals. Below 2 degrees the
    // ratio would exceed about 28.6, so 28 is put and false returned.
    const double psi = std::fabs(e.plan.Psi);
    if (psi >= 2) {
        e.dimensions.Va1 = Arrondi(1 / sinD(psi), decimales);
        return true;
    }
    // Type 800 ignores the result, while type 810 uses it only to announce the proposal.
    Message(e, " Equiangulaire impossible ", Boutons::OK | Boutons::Critique);
    e.dimensions.Va1 = 28;
    return false;
}

// A distance of the upper wire, in units of the lower one's, that stays a
// number once in millimetres, whatever unit segment the entry accepts.
bool RapportTenable(double v) { return std::fabs(v) <= 1e12; }

}  // namespace

// ---- Family 1: polar-style dials ---------------------------------------------

void Saisie_Fami1(Etat& e) {
    EtatDimensions& d = e.dimensions;
    const int t = e.cadran.Typca;
    switch (t) {
        case 200:
            // Types 200, 380, 1800 and 2020 keep the plane as typed. Their offsets are fixed
            // rather than taken from Z.
            Unite(e, "Rayon du cadran.", 50, 0);
            break;
        case 250:
            DgSiHorizontal(e);
            // Offset 0.3 x Z, to the nearest whole number: Z 90 gives 27, and a horizontal plane
            // gives 0.
            Unite(e, "Côté  du cadran.", 100, DecalageSelonZ(e, 0.3));
            break;
        case 260:
            DgSiHorizontal(e);
            Unite(e, " Longueur des droites horaires. ", 30, DecalageSelonZ(e, 0.3));
            break;
        case 270:
            // Type 270 is forced vertical with Dg 0 in either hemisphere, unlike DgSiHorizontal.
            e.plan.Z = 90;
            e.plan.Dg = 0;
            Unite(e, " Longueur des droites horaires. ", 15, -15);
            break;
        case 300:
        case 310:
        case 320:
        case 330:
            DgSiHorizontal(e);
            // Types 300 and 310 default to a radius of 50, types 320 and 330 to 80.
            Unite(e, "Rayon  du cadran.", t <= 310 ? 50 : 80, DecalageSelonZ(e, 0.3));
            break;
        case 380:
            DgSiHorizontal(e);
            // The advice appears only when the plane still declines after DgSiHorizontal, that is,
            // a tilted plane with Dg not 0.
            if (e.plan.Dg != 0) Message(e, " Préferer ce cadran  non déclinant.");
            Unite(e, "Rayon  du cadran.", 70, 0);
            break;
        // Type 410 sets nothing, so the unit, its name and its default stay as the previous type
        // left them.
        case 410:
            break;
        case 500:
        case 510:
            Message(e, "Cadran à style polaire parallèle au plan du cadran.", Boutons::OK | Boutons::Information);
            Unite(e, "Distance style / cadran.", 30, 30);
            break;
        case 1800:
            Unite(e, "Rayon  du cylindre (Anneau).", 100, 0);
            // The curved style's radius is asked in millimetres with 10 proposed, after Unite has
            // set the ring's radius.
            d.Va1 = DemanderNombre(e, "Donner le rayon mini approximatif du style courbe (quille )  en mm : ",
                                   "Rayon du style courbe.", " 10",
                                   AttenduPositif("le rayon du style courbe en mm", "10"));
            break;
        case 2020:
            Unite(e, "Rayon  du cylindre.", 15, 30);
            break;
        default:
            Message(e, " Saisie cadran Fami 1, style polaire,  non programmée");
    }
}

// ---- Family 3: bifilar dials ---------------------------------------------------
// Va1: distance of the upper wire in units of the lower one; Va2, Va3: the
// rotations of the lower and of the upper wire from the line of greatest slope.

namespace {

// Type 830 has two wires parallel to the dial, each turned freely. The previous values are
// proposed only when they were this type's own (VaDuType); otherwise 1.5, -45 and 45 are proposed.
// An empty answer takes the same defaults rather than abandoning.
void Bifilaire830(Etat& e) {
    EtatDimensions& d = e.dimensions;
    d.Va1 = VaDuType(e, d.Va1, 1.5);
    d.Va2 = VaDuType(e, d.Va2, -45);
    d.Va3 = VaDuType(e, d.Va3, 45);
    d.Nom_Unite = " Distance  cadran  / 1er fil, inférieur";
    UniteParDefaut(e, 10);
    // The type's common name, trimmed, starts each box title.
    const std::string nom = SansBlancsAuxBouts(e.cadran.Catalogue_Cadrans.NomVulgaire(e.cadran.Typca));
    for (;;) {
        const double va1 = DemanderNombreOuVide(e,
                                                "Le fil 1, inférieur, est placé à 1 unité," + CrLf +
                                                    "donner, la distance du fil 2, supérieur (1.5 par exemple)" + CrLf,
                                                nom + ", rapport  de distances des  fils parallèles au cadran.",
                                                TexteNombre(d.Va1),
                                                AttenduNombre("le rapport des distances des fils", "1.5"))
                               .value_or(1.5);
        // A ratio too large for millimetres is refused and asked again.
        if (RapportTenable(va1)) {
            d.Va1 = va1;
            break;
        }
        Refuser(e, MessageValeurTropGrande);
    }
    // The flag keeps the parallel-wires message off the first pass only. Both rotations are asked
    // again together on each later pass.
    for (bool premiere = true;; premiere = false) {
        if (!premiere) Message(e, MessageFilsParalleles, Boutons::OK | Boutons::Exclamation);
        const double va2 = DemanderNombreOuVide(e,
                                                "Rotation du fil 1, inférieur, depuis la PGPG," + CrLf +
                                                    " angle positif en sens  Horloge " + CrLf + " de -90°à +90°",
                                                nom + ", rotation  en degré décimaux du  fil 1.", TexteNombre(d.Va2),
                                                AttenduAngle("la rotation du fil 1 en degrés décimaux", "-45"))
                               .value_or(-45);
        const double va3 =
            DemanderNombreOuVide(
                e, "Rotation du fil 2, supérieur, depuis la PGPG,\r\n angle positif en sensHorloge \r\n de -90°à +90°",
                nom + ", rotation en degrés décimaux du  fil 2.", TexteNombre(d.Va3),
                AttenduAngle("la rotation du fil 2 en degrés décimaux", "45"))
                .value_or(45);
        // The values are stored before the test, so a second pass proposes the pair just refused.
        d.Va2 = va2;
        d.Va3 = va3;
        // Wires parallel to each other have no crossing of shadows.
        if (std::fabs(sinD(d.Va3 - d.Va2)) > 1e-9) break;
    }
    // Offset 0.6 x Z, halves to even: Z 90 gives 54.
    d.Decalage_Y = static_cast<float>(DecalageSelonZ(e, 0.6));
}

}  // namespace

void Saisie_Fami3(Etat& e) {
    EtatDimensions& d = e.dimensions;
    switch (e.cadran.Typca) {
        case 800:
            UniteParDefaut(e, 20);
            Message(e,
                    "Bifilaire un fil parallèle  à  la sous-stylaire, supérieur,  et un fil parallèle à la "
                    "l'équatoriale, inférieur. " +
                        CrLf + "Peut être équiangulaire",
                    Boutons::OK | Boutons::Information);
            // Va1 gets the equiangular distance when Psi allows it, else 28 with the impossibility
            // message. No box asks it for this type.
            DistanceEquiangulaire(e, 2);
            d.Nom_Unite = " Distance  plan / fil équatorial et inférieur.). ";
            d.Decalage_Y = 20;
            // The arcsine of the sine folds each angle into -90 to 90. Example: Ro 30 gives sin
            // 210 = -0.5, so Va2 is -30, and sin 120 gives Va3 = 60.
            d.Va2 = AsinD(sinD(e.plan.Ro + 180));
            d.Va3 = AsinD(sinD(e.plan.Ro + 90));
            break;
        case 810: {
            UniteParDefaut(e, 20);
            d.Nom_Unite = "Distance cadran  /  fil linférieur, horizontal ";
            // The box below proposes Va1 whether or not the equiangular distance was possible.
            if (DistanceEquiangulaire(e, 3))
                Message(e, "La distance du fil vertical, supérieur, proposée, rend le cadran équiangulaire",
                        Boutons::OK | Boutons::Information, "Proposition équiangulaire");
            for (;;) {
                // An empty answer gives 28, the same value DistanceEquiangulaire puts for a nearly
                // polar plane.
                const double va1 =
                    DemanderNombreOuVide(e,
                                         " Pour  la  distance  cadran  fil horizontal et inférieur  = 1, " + CrLf +
                                             " donner la distance du fil vertical, supérieur",
                                         "Fil supérier, vertical ", TexteNombre(d.Va1),
                                         AttenduNombre("le rapport des distances des fils", "1.5"))
                        .value_or(28);
                if (RapportTenable(va1)) {
                    d.Va1 = va1;
                    break;
                }
                Refuser(e, MessageValeurTropGrande);
            }
            d.Decalage_Y = 20;
            // These fixed rotations match the box texts: the lower wire horizontal, the upper one
            // vertical.
            d.Va2 = 90;
            d.Va3 = 0;
            break;
        }
        case 820:
            Message(e,
                    " Bifilaire polaire  à un fil courbe, à dessiner, plan porteur à découper (choix d'indication.)  ");
            d.Nom_Unite = " Cadran  /  fil polaire = Cadran  /  sommet style courbe. ";
            UniteParDefaut(e, 50);
            d.Decalage_Y = 20;
            // The upper wire is at the lower one's distance, and no box asks it.
            d.Va1 = 1;
            d.Va2 = 90;
            d.Va3 = 0;
            break;
        case 830:
            Bifilaire830(e);
            break;
        default:
            Message(e, " Non développé " + TexteNombre(e.cadran.Typca));
    }
}

// ---- Family 4: analemmatic dials -----------------------------------------------

void Saisie_Fami4(Etat& e) {
    const int t = e.cadran.Typca;
    const std::string demiGrandAxe = " Demi-grand axe de l'ellipse.";
    if (t == 900) {
        // Analemmatic types 900 to 950 and 980 are forced horizontal, facing the equator.
        ForcageHorizontal(e);
        Unite(e, demiGrandAxe, 50, -15);
    } else if (t >= 910 && t <= 950) {
        ForcageHorizontal(e);
        // Types 930 to 950 draw on the ellipse of type 900 and take its unit.
        Unite(e, t <= 920 ? " Rayon du cercle équinoxial." : demiGrandAxe, 50, t <= 920 ? -10 : -15);
    } else if (t == 970) {
        // Type 970 keeps the typed plane, unlike the other analemmatic types.
        Unite(e, demiGrandAxe, 50, -15);
    } else if (t == 980) {
        // Drawn for every latitude from 20 to 70 degrees: the place's
        // latitude is replaced by 45 and the set-up saved and shown.
        e.lieu.Phi = 45;
        ForcageHorizontal(e);
        Unite(e, demiGrandAxe, 50, -15);
        LiensSaisie& l = e.dimensions.liens;
        // Each link is optional. When the parameters file or page 5 is not connected through
        // liens, that step is skipped.
        if (l.Parametres_Ecrire) l.Parametres_Ecrire(e);
        if (l.ValeursPage5) l.ValeursPage5(e);
        e.plateforme.systeme->Bip();
    } else {
        Message(e, " Saisies  des paramètres  ce cadran non programmée,  fami. 4");
    }
}

// ---- Family 5: astrolabe dials ---------------------------------------------------

void Saisie_Fami5(Etat& e) {
    const int t = e.cadran.Typca;
    if (t != 1000 && t != 1010) {
        Message(e, " Saisie astrolabe non programmée" + TexteNombre(t));
        return;
    }
    const double Phi = e.lieu.Phi;
    // Between 40 and 55 degrees one plate serves: the one of 45.
    const double reference = (std::fabs(Phi) >= 40 && std::fabs(Phi) <= 55) ? 45 * Hemisphere(Phi) : Phi;
    const double ecart = t == 1000 ? 86 : 76;
    double& De = e.dimensions.De_Limite;
    // De_Limite lies across the equator from the reference, at least 26 degrees from it. Example:
    // Phi 70 with type 1000 gives -16, which is pushed to -26, and Phi -50 gives -45 + 86 = 41.
    if (Hemisphere(reference) > 0) {
        De = reference - ecart;
        if (De > -26) De = -26;
    } else {
        De = reference + ecart;
        if (De < 26) De = 26;
    }
    // The plate is always horizontal with Dg 0, set directly rather than through
    // ForcageHorizontal, so the south also gets 0.
    e.plan.Dg = 0;
    e.plan.Z = 0;
    Unite(e, " Rayon intérieur de la couronne de l'araignée.", t == 1000 ? 50 : 70, 0);
}

// ---- Family 6: stereographic and orthographic dials ------------------------------

void Saisie_Fami6(Etat& e) {
    const int t = e.cadran.Typca;
    // Only these three types get a unit. Any other shows the message and leaves the dimensions
    // untouched.
    if (t == 1020 || t == 1030 || t == 1040) {
        Unite(e, " Rayon du cadran.", 50, 0);
        return;
    }
    Message(e, " Stéréograpphiques : Saisie type cadran n° " + TexteNombre(t) + "  non programmée. ");
}

// ---- Family 7: hat dials ----------------------------------------------------------

namespace {

// Type 2040: the radius of the cylinder the pattern is glued on, asked until
// it is positive; no answer abandons the entry.
double RayonDuCylindre(Etat& e) {
    for (;;) {
        const auto lu = DemanderNombreOuVide(e, QuestionRayonCylindre, " Rayon", " 30 mm",
                                             AttenduLongueurUnite("le rayon du cylindre en mm", "30"));
        // An empty answer throws. Saisie_Parametres_Repartition catches it and restores the set-up
        // saved before the entry, then rethrows.
        if (!lu) throw ActionAbandonnee(MessageRayonCylindreAbandon, Boutons::OK | Boutons::Exclamation, " Rayon");
        const double rayon = *lu;
        // A radius of zero or less shows the message and asks again.
        if (rayon > 0) return rayon;
        Message(e, MessageRayonCylindreNul, Boutons::OK | Boutons::Exclamation, " Rayon");
    }
}

}  // namespace

void Saisie_Fami7(Etat& e) {
    EtatDimensions& d = e.dimensions;
    const int t = e.cadran.Typca;
    switch (t) {
        case 1200:
            Message(e,
                    " Le style (dit plume) a la forme d'un quart d'astroïde, figure  proche d'un quart de cercle. " +
                        CrLf +
                        " partie convexe tournée  cers le rebord du cadran. La couronne  du cadran  (rebord du "
                        "chapeau)" +
                        CrLf +
                        " sera égale au  rayon de l'astroïde.  Le rayon de la tête du chapeau  sera égale à la moitié "
                        "du " +
                        CrLf + "  rayon du style assimilé à un quart de cercle ",
                    Boutons::OK | Boutons::Information, "Description");
            // Type 1200 is forced horizontal, facing the equator.
            ForcageHorizontal(e);
            Unite(e, " Rayon du style, en l'assimilant à un quart de cercle. ", 50, 10);
            // Va2 0.5 matches the description: the head's radius is half the style's.
            d.Va2 = 0.5;
            break;
        case 2000:
            Unite(e, " Rayon du cylindre.", 20, 50);
            break;
        case 2040: {
            // Type 2040 stands upright (Z 90) facing the equator.
            e.plan.Z = 90;
            e.plan.Dg = DgVersEquateur(e.lieu.Phi);
            Message(e, "Le poncif calculé sera collé sur le  cylindre. " + CrLf +
                           " Le rayon est celui  du cylindre disponible   " + CrLf +
                           " La largeur du poncif  en mm  est la circonférence du cylindre. " + CrLf);
            const double rayon = RayonDuCylindre(e);
            // The radius becomes the default, the unit and Va1 together. Unite is overwritten even
            // when a unit was typed before, so the unit box that follows proposes the cylinder's
            // radius.
            d.Unite_Defaut = d.Unite = d.Va1 = rayon;
            d.Nom_Unite = " Style fente dans le rebord du chapeau.";
            d.Decalage_Y = 30;
            break;
        }
        case 2145:
            // Va1 is set to 10 first, so the box proposes 10° whatever the previous entry left.
            d.Va1 = 10;
            d.Va1 = DemanderNombre(e, " Complément du demi angle au sommet (pente) ? ", " Pente",
                                   TexteNombre(d.Va1) + "° ", AttenduAngle("la pente en degrés", "10"));
            Unite(e, " Style surmontant le chapeau.", 5, 15);
            break;
        default:
            Message(e, " Cadran dont la saisie n'est pas programmée " + TexteNombre(t));
    }
}

// ---- Family 8: the latitude-independent dial ---------------------------------------

void Saisie_Fami8(Etat& e) {
    EtatDimensions& d = e.dimensions;
    if (e.cadran.Typca != 1300) {
        Message(e, " Fami 8, saisie, ZidIrAdad");
        return;
    }
    // The default of 30 is set before the question, so UniteProposee can offer it when no unit is
    // set yet.
    UniteParDefaut(e, 30);
    // No fallback here: the unit box that follows proposes the default for 0.
    d.Unite = DemanderNombre(e, " Rayon du quart d'astroïde ? ", " DIMENSIONS ",
                             TexteNombre(UniteProposee(d.Unite, d.Unite_Defaut)) + " mm",
                             AttenduLongueurUnite("le rayon du quart d'astroïde en mm", "30"));
    d.Nom_Unite = " Rayon du quart d'astroïde.";
    d.Decalage_Y = 0;
}
