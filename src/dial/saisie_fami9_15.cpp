/*
 * Collects the dial-specific parameters for families 9, 10, 11, 12, 13 and 15. Each public
 * Saisie_FamiN switches on e.cadran.Typca. Depending on the type, it fills the plane (e.plan.Dg,
 * e.plan.Z), the dimensions (Unite, Va1 to Va6, Nom_Unite, Decalage_Y) and sometimes e.astre or
 * e.reglages. Types that need several linked questions are handled by helpers in the anonymous
 * namespace, which re-ask in a loop until the answer fits the range the dial allows. An unhandled
 * type gets a message from NonProgramme, except in family 15, where it falls through silently.
 */
#include "dial/saisie_fami9_15.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/orientation_plan.h"
#include "dial/nombres_champs.h"
#include "dial/saisie_commune.h"

namespace {

// Buttons for the explanatory messages shown before the template questions: OK plus the
// information style.
constexpr int Info = Boutons::OK | Boutons::Information;

// Width of the paper template of the ruler and stepped dials.
void LargeurPoncif(Etat& e, double proposee) {
    // Va1 receives the template width in mm. The proposal shown is the caller's value: 80 for the
    // Egyptian ruler, 150 for the stepped dial.
    e.dimensions.Va1 = DemanderNombre(e, " En  mm, largeur du poncif. " + CrLf + " Nous proposons  : ", " ",
                                      TexteNombre(proposee) + " mm",
                                      AttenduPositif("la largeur du poncif en mm", "80"));
}

// Egyptian ruler: a horizontal template on a plane inclined by at most 10°.
void RegleEgyptienne(Etat& e) {
    EtatPlan& p = e.plan;
    // Z is set to 0 first because the inclination question below proposes the current Z, so the
    // user sees 0° offered.
    p.Z = 0;
    // The plane's Dg comes from DgVersEquateur for the site latitude, so it depends only on Phi.
    p.Dg = DgVersEquateur(e.lieu.Phi);
    e.ui->MsgBox("Le poncif calculé sera collé sur un plan incliné. " + CrLf +
                     " Nous allons saisir la largeur du poncif  en mm " + CrLf + "  ",
                 Info, "");
    LargeurPoncif(e, 80);
    p.Z = DemanderNombre(e, " L'inclinaison peut atteindre 10°  " + CrLf + " Conservons-nous ? ", "Inclinaison",
                         TexteNombre(p.Z) + "°", AttenduAngle("l'inclinaison du plan en degrés", "10"));
    // Only an upper cap applies: 25 becomes 10, while 4 is kept as entered.
    if (p.Z > 10) p.Z = 10;
    UniteDuType(e, " Style droit au bas de la règle-cadran.", 20, 20);
}

// Stepped dial: the plane's inclination asked until it is 10° or more.
void CadranAGradins(Etat& e) {
    EtatPlan& p = e.plan;
    e.ui->MsgBox("Le poncif calculé sera collé sur un plan incliné   " + CrLf +
                     " Nous allons saisir la largeur du poncif  en mm " + CrLf +
                     "  puis l'inclinaison du plan en degrés. ",
                 Info, "");
    LargeurPoncif(e, 150);
    for (;;) {
        // The proposal is the rounded latitude plus 20, capped at 90. For example, a rounded
        // latitude of 44 proposes 64°, and any rounded latitude of 70 or more proposes 90°.
        double proposee = std::fabs(ArrondiPair(e.lieu.Phi)) + 20;
        if (proposee > 90) proposee = 90;
        p.Z = DemanderDansBoucle(e,
                                 " Nous proposons une inclinaison d'environ " + TexteNombre(proposee) + "°," + CrLf +
                                     " Nous pouvons modifier cette valeur par défaut :  ",
                                 "Inclinaison", TexteNombre(proposee) + "°",
                                 AttenduAngle("l'inclinaison du plan en degrés", "60"));
        // Answers above 90 are cut to 90 before the lower-bound test.
        if (p.Z > 90) p.Z = 90;
        // Below 10° the loop repeats after a message pointing to type 1440, the Egyptian ruler,
        // which takes the small inclinations.
        if (p.Z >= 10) break;
        e.ui->MsgBox("Pour moins de 10° choisir le cadran n° 1440", Boutons::OK, "");
    }
    UniteDuType(e, " Style théorique horizontal au point haut (palier)  du cadran.", 50, 50);
}

// Ring dial: the eyelet's place on the ring from the noon altitudes at the
// declinations 0 and 11.5.
void Anneau(Etat& e) {
    EtatDimensions& d = e.dimensions;
    const double phi = e.lieu.Phi;
    e.plan.Z = 90;
    e.plan.Dg = DgVersEquateur(phi);
    // Va1 is 90 within 24° of the equator and 20 beyond it.
    d.Va1 = std::fabs(phi) < 24 ? 90 : 20;
    // At latitudes above 60° the user is only warned; the input goes on and still fills Va2 and
    // the unit.
    if (std::fabs(phi) > 60) e.ui->MsgBox(" Cadran impossible à cette latitude, trop forte.", Boutons::OK, "");
    e.astre.aH = 0;
    e.astre.De = 0;
    // With aH and De both 0, Azimut_et_hauteur fills e.astre.ha, which is read back as h0. The
    // second call, with De at 11.5, gives h1.
    Azimut_et_hauteur(e);
    const double h0 = e.astre.ha;
    e.astre.De = 11.5;
    Azimut_et_hauteur(e);
    const double h1 = e.astre.ha;
    // Va2 is twice the altitude difference per degree of declination, rounded to 2 decimals. For
    // example, h0 = 40 and h1 = 51.5 give (103 − 80) / 11.5 = 2.
    d.Va2 = Arrondi((2 * h1 - 2 * h0) / 11.5, 2);
    UniteDuType(e, " Rayon du cadran (extérieur ou intérieur).", 50, 0);
}

// Shepherd's cylinder: the width of the graphisms around the cylinder.
void CylindreDeBerger(Etat& e) {
    EtatDimensions& d = e.dimensions;
    e.plan.Z = 90;
    e.plan.Dg = DgVersEquateur(e.lieu.Phi);
    e.ui->MsgBox("Le poncif calculé sera collé sur une partie de  cylindre. " + CrLf +
                     " La largeur du poncif  en mm  est une partie de la circonférence du cylindre." + CrLf +
                     " Cette largeur est à choisir, exemple . :  2  fois le diamêtre." + CrLf,
                 Boutons::OK, "");
    // An empty answer leaves Va1 at 60. The proposal shown comes from VaDuType with 60 as its
    // fallback.
    d.Va1 = DemanderNombreOuVide(e, " En  mm, donner la largeur des graphismes, par exemple  2 fois le diamêtre :  ",
                                 " Largeur des graphismes du  berger",
                                 TexteNombre(VaDuType(e, d.Va1, 60)) + " mm ? ",
                                 AttenduPositif("la largeur des graphismes en mm", "60"))
                .value_or(60);
    UniteDuType(e, " Style droit sur le cadran.", 30, 50);
}

// Conical shepherd's dial: an upturned truncated cone given by its two
// diameters and its slant, and the share of its circumference drawn on.
void BergerConique(Etat& e) {
    EtatDimensions& d = e.dimensions;
    e.plan.Dg = DgVersEquateur(e.lieu.Phi);
    // The unit is asked directly here, not through UniteDuType. A Unite of 0 is first replaced by
    // the 27.5 mm default so that the proposal is never 0.
    d.Unite_Defaut = 27.5;
    if (d.Unite == 0) d.Unite = 27.5;
    d.Unite = DemanderNombre(
        e, " La longueur du style détermine la longueur des ombres." + CrLf + " Quel est la longueur du style  ? ",
        " Style", TexteNombre(UniteProposee(d.Unite, d.Unite_Defaut)) + " mm ? ", AttenduLongueurUnite("la longueur du style en mm", "27.5"));
    d.Nom_Unite = " Style horizontal.";
    // Nom_Unite and Decalage_Y are set by hand because UniteDuType is not used for this type.
    d.Decalage_Y = 30;
    e.ui->MsgBox("Cadran de Berger tronc-conique,  (Timbale renversée), \r ", Boutons::OK, "Berger conique");

    const std::string titre = "Caractéristique du cône. ";
    double haut = 0, bas = 0, generatrice = 0, demiAngle = 90, sommet = 0;
    do {
        haut = DemanderDansBoucle(e, " Diamètre  à ligne de hauteur zéro (Haut ) ", titre, "58",
                                  AttenduPositif("le diamètre du haut en mm", "58"));
        bas = DemanderDansBoucle(e, " Diamètre du bas: ", titre, " 72", AttenduPositif("le diamètre du bas en mm", "72"));
        // Equal diameters would make the division in the apex formula below divide by zero.
        // Scaling bas by 1.0001 separates them, for example 60 becomes 60.006. Two zero diameters
        // stay equal and are caught by the isfinite test.
        if (bas == haut) bas *= 1.0001;
        generatrice = DemanderDansBoucle(e, " Longueur de la génératrice du tronc de cône: ", titre, "76",
                                         AttenduPositif("la longueur de la génératrice en mm", "76"));
        // The negated test also rejects a NaN length.
        if (!(generatrice > 0)) {
            Refuser(e, " Génératrice refusée : elle doit être supérieure à 0 mm.");
            // Setting demiAngle to 90 makes continue reach the while test with a value that forces
            // another round of questions.
            demiAngle = 90;
            continue;
        }
        // Refused before any arcsine: the sine would be beyond 1.
        const double sinus = (bas - haut) / (2 * generatrice);
        // Written as a negated test so that a NaN ratio is refused as well.
        if (!(std::fabs(sinus) <= 1)) {
            Refuser(e,
                    " Cône impossible : l'écart entre le diamètre du bas et celui du haut doit être au plus égal"
                    " à 2 fois la génératrice (" +
                        TexteNombre(generatrice) + " mm).");
            demiAngle = 90;
            continue;
        }
        // By similar triangles, sommet is the slant length from the apex to the top circle. With
        // the defaults, 58 × 76 / (72 − 58) ≈ 314.9. It is negative when the top diameter is
        // larger.
        sommet = haut * generatrice / (bas - haut);
        if (!std::isfinite(sommet)) {
            Refuser(e, " Cône impossible : les diamètres ne peuvent être nuls tous les deux.");
            demiAngle = 90;
            continue;
        }
        // With the defaults, asin(14 / 152) ≈ 5.28°. A top wider than the bottom gives a negative
        // half-angle.
        demiAngle = AsinD(sinus);
        // The message appears only above 70°, but the loop condition below repeats the questions
        // at exactly 70° too.
        if (std::fabs(demiAngle) > 70) {
            e.ui->MsgBox(" Cas cône trop ouvert (> 70°), impossible.", Boutons::OK | Boutons::Exclamation, "");
        }
    } while (std::fabs(demiAngle) >= 70);

    double partie;
    do {
        partie = DemanderDansBoucle(e, " Partie de la circonférence occupée par les graphismes 20 à 90 % : ",
                                    "Caractéristique des graphismes. ", "75",
                                    AttenduNombre("la part de la circonférence en %", "75"));
        // Va1 is the share divided by 50, so 75 % gives 1.5. The loop accepts answers from 20 to
        // 95 inclusive.
        d.Va1 = partie / 50;
    } while (partie < 20 || partie > 95);
    d.Va2 = haut;
    d.Va3 = sommet;
    // The plane's inclination is the complement of the half-angle. With the defaults, 90 − 5.28 ≈
    // 84.72; a negative half-angle gives more than 90.
    e.plan.Z = 90 - demiAngle;
}

// The dial of Qumran: a conical vase whose half-angle is asked until it lies
// within 10 and 88 degrees.
void Qumran(Etat& e) {
    EtatDimensions& d = e.dimensions;
    e.plan.Dg = DgVersEquateur(e.lieu.Phi);
    UniteDuType(e, " Rayon du cercle  coupe droite. ", 40, -10);
    // The proposal, 90 less 20 more than the latitude, stays within what the
    // box takes (10 to 88 degrees): beyond 60 degrees of latitude it would
    // propose a half-angle that it then refuses.
    const double p = std::min(std::fabs(ArrondiPair(e.lieu.Phi)) + 20, 80.0);
    double demiAngle;
    for (;;) {
        // When VaDuType reports 76, that value is proposed again; otherwise the proposal is 90 −
        // p. For example, p = 64 proposes 26°, and p can range from 20 to 80, so the proposal lies
        // within 10 to 70.
        const std::string proposee = VaDuType(e, d.Va1) == 76 ? "76" : TexteNombre(90 - p);
        demiAngle = DemanderDansBoucle(
            e, " Nous proposons  pour 1/2 angle au sommet  " + CrLf + " (76°  pour Qumran) " + CrLf + " ",
            " 1/2 angle au sommet ", proposee + "°", AttenduAngle("le demi-angle au sommet en degrés", "76"));
        if (demiAngle > 88) {
            e.ui->MsgBox("plus de 88°  impossible", Boutons::OK, "");
        } else if (demiAngle < 10) {
            e.ui->MsgBox("moins de 10°  impossible ", Boutons::OK, "");
        } else {
            break;
        }
    }
    // Va1 keeps the half-angle, which is within 10 to 88, so Z ends within 2 to 80.
    d.Va1 = demiAngle;
    e.plan.Z = 90 - demiAngle;
}

// The stretch coefficient of a date axis, rounded to 1 decimal, within 0.1 and 10.
double CoefficientEtalement(Etat& e, const std::string& prompt, double proposee) {
    // The answer is rounded to 1 decimal before clamping. For example, 0.04 rounds to 0 and
    // becomes 0.1, and 12.34 becomes 10.
    double c = Arrondi(DemanderNombre(e, prompt, "Etalement des dates", ArrondiTexte(proposee, 1),
                                      AttenduNombre("le coefficient d'étalement", "1")),
                       1);
    if (c < 0.1) c = 0.1;
    if (c > 10) c = 10;
    return c;
}

// Shows the message for a type with no entry dialogue and changes no field.
void NonProgramme(Etat& e, const std::string& message, int boutons = Boutons::OK) {
    e.ui->MsgBox(message, boutons, "");
}

}  // namespace

// Each case either sets the unit with its name and two numbers through UniteDuType, or hands off
// to a helper that also sets the plane and Va fields.
void Saisie_Fami9(Etat& e) {
    EtatPlan& p = e.plan;
    const int type = e.cadran.Typca;
    switch (type) {
        case 1400:
            UniteDuType(e, " Rayon du cadran ", 60, 50);
            break;
        case 1410:
            UniteDuType(e, " Rayon du cadran ", 50, 50);
            break;
        case 1420:
            UniteDuType(e, " Hauteur du gnomon  ", 5, 0);
            break;
        case 1430:
            UniteDuType(e, " Axe demi cycloïde ", 15, 0);
            break;
        case 1431:
            e.dimensions.Nom_Unite = " Rayon du quart d'astroïde  ";
            UniteParDefaut(e, 50);
            break;
        case 1440:
            RegleEgyptienne(e);
            break;
        case 1450:
            CadranAGradins(e);
            break;
        case 1460:
            e.ui->MsgBox("   Ce cadran  médaille  de hauteur est erroné, mais il existe, on peut  " + CrLf +
                             " en rencontrer. Sa place est ici justifiée par le fait que seule la reconstitution" +
                             CrLf + " de son mode  de tracé  permet de démontrer  qu'il est erroné.",
                         Boutons::OK | Boutons::Exclamation, "Cadran erroné");
            p.Dg = 0;
            p.Z = 90;
            UniteDuType(e, " Style théorique horizontal au point haut (palier)  du cadran.", 50, 0);
            break;
        case 1470:
            p.Dg = 0;
            p.Z = 90;
            UniteDuType(e, " Rayon de la médaille", 45, 0);
            // Unite is forced to 45 after UniteDuType, replacing whatever value that call left.
            e.dimensions.Unite = 45;
            break;
        case 2010:
            Anneau(e);
            break;
        case 2050:
            CylindreDeBerger(e);
            break;
        case 2140:
            BergerConique(e);
            break;
        case 2148:
            Qumran(e);
            break;
        // An unknown type shows a warning and leaves e unchanged.
        default:
            NonProgramme(e, "  Saisies paramètres  cadrans fami 9, N°  " + TexteNombre(type) + "   non programmée",
                         Boutons::OK | Boutons::Exclamation);
            break;
    }
}

void Saisie_Fami10(Etat& e) {
    // Only type 1500 has a dialogue in family 10.
    if (e.cadran.Typca == 1500) {
        UniteDuType(e, " Rayon du cercle des droites d'heure. ", 50, 0);
    } else {
        NonProgramme(e, "ZidIrAdad,  Fami 9, cadran : " + TexteNombre(e.cadran.Typca));
    }
}

void Saisie_Fami11(Etat& e) {
    EtatDimensions& d = e.dimensions;
    switch (e.cadran.Typca) {
        case 1600:
        case 1610:
            UniteDuType(e, "Rayon ducadran.", 80, 0);
            break;
        case 1630: {
            // The yes/no answer chooses between figure-eight lines and one-year sinuous lines for
            // mean time.
            const int huit =
                DemanderOuiNon(e,
                               " Pour le temps moyen :  " + CrLf + "     > OUI,  les lignes seront des HUIT.   " +
                                   CrLf + "     > NON, les lignes seront des sinueuses de 1 an.   " + CrLf,
                               "Forme lignes temps moyen");
            // The raw answer is also kept as text in e.reglages.ReponseTexte.
            e.reglages.ReponseTexte = TexteNombreSansBlanc(huit);
            // Va1 is set to 1 before the stretch question, whose proposal is also 1.
            d.Va1 = 1;
            d.Va1 = CoefficientEtalement(
                e,
                "Voulez-vous  allonger l'axe des y (vertical ) ? " + CrLf + " Donner le coefficient (0.1 à 10) :", 1);
            UniteDuType(e, " Distance fil / cadran.", 15, 25);
            // Va6 encodes the line shape: −1 for figure eights (yes), 0 for sinuous lines.
            d.Va6 = huit == Reponse::Oui ? -1 : 0;
            break;
        }
        case 1700:
            UniteDuType(e, "Rayon du cadran.", 80, 25);
            break;
        default:
            NonProgramme(e, "Non programmé paramètres, cadran type : " + TexteNombre(e.cadran.Typca) + " Fami 11");
            break;
    }
}

void Saisie_Fami12(Etat& e) {
    EtatDimensions& d = e.dimensions;
    EtatPlan& p = e.plan;
    switch (e.cadran.Typca) {
        case 1750: {
            const double phi = e.lieu.Phi;
            e.ui->MsgBox("Particlarité : " + e.cadran.Catalogue_Cadrans.Position(e.cadran.Typca), Boutons::OK, "");
            e.astre.aH = 0;
            e.astre.De = 0;
            // Fills e.astre with the altitude at aH 0 and De 0. This function does not read the
            // result itself.
            Azimut_et_hauteur(e);
            p.Dg = DgVersEquateur(phi);
            // The plane of the rule is polar: its inclination follows the latitude.
            p.Z = InclinaisonPolaire(phi, p.Dg);
            UniteDuType(e, " Rayon du style hélicoïdal ", 20, 40);
            break;
        }
        case 2060: {
            UniteParDefaut(e, 30);
            for (;;) {
                const double rayon = DemanderNombre(e,
                                                    " Nous devons avoir deux données la longueur des styles,  " + CrLf +
                                                        " et le rayon   du cylindre disponible.   " + CrLf +
                                                        " Donner le rayon du cylindre  ",
                                                    "RAYON",
                                                    TexteNombre(UniteProposee(d.Unite, d.Unite_Defaut)) + " mm",
                                                    AttenduLongueurUnite("le rayon du cylindre en mm", "30"));
                // A zero or negative radius is refused and asked again. This guarantees Unite > 0
                // for the division below.
                if (rayon > 0) {
                    d.Unite = rayon;
                    break;
                }
                Refuser(e, " Rayon du cylindre refusé : il doit être supérieur à 0 mm.");
            }
            for (;;) {
                const double longueur = DemanderNombre(e, " Longueur des styles,  ? ",
                                                       "Styles:  tiges-lignes horaires d'un cadran horizontal.",
                                                       TexteNombre(d.Unite) + " mm",
                                                       AttenduPositif("la longueur des styles en mm", "30"));
                // Va1 is the style length in units of the cylinder radius. For example, 45 mm on a
                // 30 mm radius gives 1.5.
                d.Va1 = longueur / d.Unite;
                // With Unite > 0, a non-finite ratio can only come from an overflowing length,
                // which is refused and asked again.
                if (std::isfinite(d.Va1)) break;
                Refuser(e, MessageValeurTropGrande);
            }
            d.Nom_Unite = " Rayon du cadran.";
            d.Decalage_Y = 50;
            break;
        }
        default:
            NonProgramme(e, " Cadran de la famille 12 non programmé" + TexteNombre(e.cadran.Typca));
            break;
    }
}

void Saisie_Fami13(Etat& e) {
    EtatDimensions& d = e.dimensions;
    switch (e.cadran.Typca) {
        case 2015:
            e.plan.Dg = 0;
            e.plan.Z = 90;
            UniteDuType(e, " Rayon du cadran.", 55, 50);
            break;
        case 2070: {
            const int r = DemanderOuiNon(
                e,
                "Le cadran est cylindrique, sa coupe droite est obligatoirement horizontale." + CrLf +
                    " Pour le temps moyen :  " + CrLf +
                    "     > OUI, les lignes seront déployées sur un an, elles seront des sinueuses.  " + CrLf +
                    "     > NON, les lignes seront repliées sur un semestre, elles seront des  HUIT.   " + CrLf,
                "Forme lignes temps moyen");
            e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
            // Here the encoding is inverted compared with type 1630: No (figure eights over a
            // semester) gives Va6 = 1, and Yes (sinuous lines over a year) gives 0.
            d.Va6 = r == Reponse::Non ? 1 : 0;
            // Va1 is fixed at 1; this type asks no stretch coefficient.
            d.Va1 = 1;
            UniteDuType(e, " Rayon ducadran.", 30, 0);
            break;
        }
        case 2080:
            d.Va1 = 1;
            UniteDuType(e, " Rayon ducadran.", 50, 20);
            break;
        default:
            NonProgramme(e, " Saisie Fami 13, N° cadran non trouvé : " + TexteNombre(e.cadran.Typca));
            break;
    }
}

void Saisie_Fami15(Etat& e) {
    EtatPlan& p = e.plan;
    const int type = e.cadran.Typca;
    if (type == 2400) {
        p.Dg = 0.000000000000001;
        p.Z = 90;
        // The unit default is 60 mm. Nom_Unite and Decalage_Y are set by hand below instead of
        // through UniteDuType.
        UniteParDefaut(e, 60);
        e.ui->MsgBox(
            " Le rayon demandé est celui du cercle des graphismes, 84% du cercle dessiné avec les chiffres des"
            " heures et graduations des minutes",
            Boutons::OK, "");
        e.dimensions.Nom_Unite = "Rayon du intérieur  des chiffres.";
        e.dimensions.Decalage_Y = 0;
    } else if (type >= 2500 && type <= 2510) {
        p.Dg = 0.000000000000001;
        p.Z = 90;
        // Va1 is set to 0.7, the same value the stretch question then proposes.
        e.dimensions.Va1 = 0.7;
        e.dimensions.Va1 = CoefficientEtalement(
            e, "Voulez-vous  allonger l'axe des dates (horizontal) ? " + CrLf + " Donner le coefficient (0.1 à 10) :",
            0.7);
        UniteDuType(e, " Largeur du plan  (abscisse) ", 183, 0);
    }
    // Any other type of the family (1930 too) asks and shows nothing.
}
