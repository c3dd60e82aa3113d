/*
 * The entry dialogue for the dial types of family 2. Saisie_Fami2 picks a routine by Typca; each
 * routine asks Yes/No and number boxes and writes the answers into e.dimensions (Va1 to Va6,
 * Unite, Nom_Unite, Unite_Defaut, Decalage_Y). For some types it also forces the plane's Dg and Z.
 * The number boxes go through saisie_commune, so a box inside a re-asking loop abandons the entry
 * on an empty answer, while the others fall back to their proposal. A value the computation cannot
 * use is either refused and asked again, or brought within its limits by Borner with a message.
 */
#include "dial/saisie_fami2.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/orientation_plan.h"
#include "dial/nombres_champs.h"
#include "dial/saisie_commune.h"

namespace {

constexpr int Info = Boutons::OK | Boutons::Information;

// v brought within bas and haut, with the message of the limit it passed.
double Borner(Etat& e, double v, double bas, const std::string& messageBas, double haut,
              const std::string& messageHaut) {
    // At most one message shows, and the value returned is the limit it passed. For example, 6
    // with limits 0.175 and 5.7 gives 5.7 and "Limite haute".
    if (v < bas) {
        e.ui->MsgBox(messageBas, Boutons::OK, "");
        return bas;
    }
    if (v > haut) {
        e.ui->MsgBox(messageHaut, Boutons::OK, "");
        return haut;
    }
    return v;
}

// Polar dial with a quarter-circle style: its direction, and in the variant a
// quarter ellipse and the place of the extreme style on the curve.
void QuartDeCercle(Etat& e) {
    EtatDimensions& d = e.dimensions;
    UniteParDefaut(e, 30);
    d.Nom_Unite = " Rayon du style quart de cercle";
    d.Decalage_Y = 20;
    const int haut =
        DemanderOuiNon(e, "Voulez-vous que le style ait son quart de cercle vers le haut ? ", "Cadran à l'envers");
    // Non gives -1 and Oui gives 0; Va6 takes this value at the end, whichever branch runs.
    const double versLeBas = haut == Reponse::Non ? -1 : 0;
    const int simple = DemanderOuiNon(e, " Voulez-vous rester dans le cas simple ? ", "Rejet des variantes ");
    e.reglages.ReponseTexte = TexteNombreSansBlanc(simple);
    if (simple == Reponse::Oui) {
        // The simple case fixes the coefficient at 1 and the extreme style at 90 without asking.
        d.Va1 = 1;
        d.Va2 = 90;
    } else {
        d.Va1 = 1;
        const double c =
            DemanderNombre(e,
                           " Avant aplatissement, angle méridienne / équinoxiale\r 35° -> 1.428\r 45° -> 1\r"
                           " 55° -> 0.70\rVoulez-vous le style intégré en forme de quart d'ellipse ? \r"
                           " Coeficient : ",
                           "Coefficient de  0.175 (80°) à 5.7 (10°) : ", TexteNombre(d.Va1),
                           AttenduNombre("le coefficient", "1"));
        d.Va1 = Borner(e, c, 0.175, "Limite basse :  0.175         (80°)  ", 5.7, "Limite haute :  5.7      (10°)");
        // atnD(1/1) is 45°, so the angle is shown only for another coefficient. For example, 0.5
        // gives atnD(2), about 63.4°.
        if (d.Va1 != 1) {
            e.ui->MsgBox(" L'angle entre une ligne de date et la méridienne " + CrLf +
                             " aura pour valeur : " + SexaDm(e, atnD(1 / d.Va1)),
                         Info, "");
        }
        d.Va2 = VaDuType(e, d.Va2, 89);
        const double p =
            DemanderNombre(e,
                           " A partir du rayon droit origine, choisir  sur la courbe la position du style  "
                           "extrême, exemple  89° : \r Position du style extrême  entre 40 et 90°  ",
                           " Style extrême  placé à  ", TexteNombre(d.Va2),
                           AttenduAngle("la position du style extrême en degrés", "89"));
        // The position is brought within 40 to 90 degrees, as the prompt says.
        d.Va2 = Borner(e, p, 40, "Limite basse :  40°", 90, "Limite haute :  90°");
    }
    d.Va6 = versLeBas;
}

// Half-cylinder cut along a polar section (1940) and scotia (1980): the face
// observed, on one side or the other of the cylinder's section.
void DemiCylindre(Etat& e) {
    EtatDimensions& d = e.dimensions;
    const bool scotie = e.cadran.Typca == 1980;
    int r;
    if (scotie) {
        e.ui->MsgBox(
            " Scotie : Demi cylindre,   coupes droite et longitudinale verticales, style bille sur l'arrète "
            "zénithale. ",
            Info, "Description");
        // The scotia fixes Va1 and Va2 without asking the user.
        d.Va1 = 0.01;
        d.Va2 = 180;
        r = DemanderOuiNon(e,
                           " Différence entre  la déclinaison de la coupe longitudinale observée + ou - 90° "
                           " et  la déclinaison de la coupe droite du cylindre  Oui = -90°, NON + 90°",
                           "Face observée");
    } else {
        r = DemanderOuiNon(e,
                           " La déclinaison de la coupe EST est celle de la coupe de cylindre -90 °,  OUEST est celle "
                           "est celle de la coupe de cylindre +90 ° " +
                               CrLf + " Choisir la  la déclinaison de la coupe longitudinale  du cylindre à tracer : " +
                               CrLf + " EST : Oui, Dg -90°, OUEST : NON,  Dg+ 90°",
                           "Face observée  OUI : EST ou NON :OUEST ");
    }
    // For both types, Oui gives -90 and Non gives +90.
    d.Va6 = r == Reponse::Oui ? -90 : 90;
    // The page folds the declination it commits, so the sum can always be folded.
    const double face = DeclinaisonRepliee(e.plan.Dg + d.Va6).value_or(e.plan.Dg + d.Va6);
    e.ui->MsgBox(" La face observée aura pour déclinaison : " + TexteNombre(face), Info, "Face observée ");
    if (scotie) {
        UniteDuType(e, " Rayon du cylindre. ", 15, 0);
    } else {
        // Only type 1940 keeps the observed face's declination in Va4; the scotia uses it only for
        // the message.
        d.Va4 = face;
        UniteDuType(e, " Rayon du cylindre. ", 20, 30);
    }
}

// Tile: half cylinder with a horizontal axis.
void Tuile(Etat& e) {
    EtatDimensions& d = e.dimensions;
    d.Va1 = 1;
    d.Va2 = 0;
    // Va5 keeps the plane's declination as it stands at entry.
    d.Va5 = e.plan.Dg;
    // The description boxes show only when the plane is exactly vertical.
    if (e.plan.Z == 90) {
        e.ui->MsgBox("Demi-cylindre, coupe droite de calcul  verticale. " + CrLf +
                         "Axe horizontal,  coupe longitudinale horizontale passant par l'axe. " + CrLf +
                         " Une bille  montée sur l'axe. ",
                     Info, "Description");
        e.ui->MsgBox(" Le cadran  poura être rempli d'eau, observée par la surface de ce liquide ", Info,
                     "Face observée ");
    }
    UniteDuType(e, " Rayon du cylindre. ", 20, 0);
}

// Column with a straight style: the column's radius is the unit, asked here,
// and the style's length in millimetres.
void Colonne(Etat& e) {
    EtatDimensions& d = e.dimensions;
    // The column's plane is forced vertical before anything is asked.
    e.plan.Z = 90;
    d.Nom_Unite = " Rayon du cylindre. ";
    // The default must be set before SaisirUnite, which proposes it when Unite is 0 and falls back
    // to it on a 0 or empty answer.
    d.Unite_Defaut = 100;
    SaisirUnite(e);
    // Va2 is the style's length as a fraction of the radius. A stale value outside 0.05 to 0.2 is
    // reset to 0.1, so a 100 mm radius proposes "10 mm".
    if (d.Va2 < 0.05 || d.Va2 > 0.2) d.Va2 = 0.1;
    for (;;) {
        const double mm =
            DemanderNombre(e,
                           " L'unité est le rayon, donner la longueur du style droit en mm ( 0.05 à 0.4 rayon) ? " +
                               CrLf + " Exemple : " + ArrondiTexte(d.Unite / 10, 2) + " mm",
                           "Style droit du cadran colonne", ArrondiTexte(d.Unite * d.Va2, 4) + " mm",
                           AttenduNombre("la longueur du style droit en mm", "10"));
        // The millimetres become a ratio: 10 mm on a 100 mm radius gives 0.1. An overflowing ratio
        // is refused and asked again.
        const double va2 = mm / d.Unite;
        if (std::isfinite(va2)) {
            d.Va2 = va2;
            break;
        }
        Refuser(e, MessageValeurTropGrande);
    }
    d.Unite_Deja_Saisie = -1;
    d.Decalage_Y = 20;
}

// Half-angle at the apex of a conical vase, asked until it lies within 3 and
// 88 degrees.
double DemiAngleVase(Etat& e, const std::string& prompt, const std::string& proposition) {
    for (;;) {
        // An empty answer abandons the entry. The bounds 3 and 88 themselves are accepted.
        const double v = DemanderDansBoucle(e, prompt, " 1/2 angle au sommet ", proposition,
                                            AttenduAngle("le demi-angle au sommet en degrés", "30"));
        if (v > 88) {
            e.ui->MsgBox("plus de 88°  impossible", Boutons::OK, "");
        } else if (v < 3) {
            e.ui->MsgBox("moins de 3°  impossible ", Boutons::OK, "");
        } else {
            return v;
        }
    }
}

// Conical vase with its ball at the centre (2100) or on the rim (2110).
void VaseConique(Etat& e) {
    EtatDimensions& d = e.dimensions;
    const double phi = e.lieu.Phi;
    e.plan.Z = 0;
    if (e.cadran.Typca == 2100) {
        e.plan.Dg = 90 * Hemisphere(phi) + 90;
        e.ui->MsgBox(" Ce cadran peut être envisagé  rempli d'eau", Info, " Peut être plein d'eau");
        UniteDuType(e, " Rayon du cercle  coupe droite. ", 30, 20);
        // The cone whose wall the equinoxes' noon ray meets square, from the
        // latitude's whole degrees in either hemisphere, kept within what
        // the box accepts.
        const double p = std::clamp(90 - std::floor(std::fabs(phi)), 3.0, 88.0);
        d.Va1 = DemiAngleVase(e,
                              " Nous proposons  pour 1/2 angle au sommet  " + TexteNombre(p) + "°," + CrLf +
                                  "  une valeur un peu différente peut être choisi  (" + TexteNombre(VaDuType(e, d.Va1)) +
                                      " ) ",
                              TexteNombre(p) + "°");
    } else {
        e.plan.Dg = DgVersEquateur(phi);
        UniteDuType(e, " Rayon du cercle  coupe droite. ", 40, -10);
        d.Va1 = DemiAngleVase(e, " Nous proposons  pour 1/2 angle au sommet  30°," + CrLf + " ", "30°");
        e.dessin.SoleilSousPlan = 0;
    }
}

// A radius of the flower pot, rounded to 2 decimals, asked until it is above
// 0: the unit segment's length.
double RayonPot(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition,
                bool dansBoucle) {
    // The radius becomes the unit segment, so it is limited to kUniteMax like the unit box.
    const NombreAttendu a = AttenduLongueurUnite("le rayon en mm", "170");
    for (;;) {
        // dansBoucle chooses whether an empty answer abandons the entry or takes the proposal. The
        // value is rounded before the test, so 0.004 becomes 0 and is refused.
        const double v = Arrondi(dansBoucle ? DemanderDansBoucle(e, prompt, titre, proposition, a)
                                            : DemanderNombre(e, prompt, titre, proposition, a),
                                 2);
        if (v > 0) return v;
        Refuser(e, " Rayon refusé : il doit être supérieur à 0 mm.");
    }
}

// Flower pot: a cone whose axis is aimed by the plane's declination; its
// half-angle computed from the pot's measures or typed directly.
void PotDeFleurs(Etat& e) {
    EtatDimensions& d = e.dimensions;
    // The cone's axis is aimed at the zenith, as the message below explains.
    e.plan.Z = 0;
    e.ui->MsgBox(
        " La déclinaison(choisie)  est l'azimut du style,  l'inclinaison (zéro) est la distance zénithale "
        "visée par l'axe du cône.\r ",
        Boutons::OK, "DECLINAISON et INCLINAISON");
    double haut, base = 0, generatrice = 0, demiAngle;
    if (DemanderOuiNon(e, " Voulez- vous calculer le  demi-angle au sommet du cône ?  ",
                       "Calcul demi-angle au sommet du cône. ") == Reponse::Oui) {
        const std::string titre = " Calcul demi-angle au sommet du cône. ";
        for (;;) {
            haut = RayonPot(e, " Rayon  à ligne de hauteur zéro (Haut ), en mm : ", titre, "170", true);
            base = DemanderDansBoucle(e, " Rayon à la base, en mm : ", titre, "205",
                                      AttenduPositif("le rayon à la base en mm", "205"));
            // Equal radii are nudged apart: 170 becomes 170.017, so the half-angle is small but
            // not zero.
            if (base == haut) base *= 1.0001;
            generatrice = DemanderDansBoucle(
                e, " Longueur de la génératrice du tronc de cône entre les deux lignes, en mm : ", titre, "160",
                AttenduNombre("la longueur de la génératrice en mm", "160"));
            // A zero slant is replaced by 0.001 so the ratio below can be formed.
            if (generatrice == 0) generatrice = 0.001;
            // The difference of the radii cannot exceed the slant: no arcsine.
            if (!(std::fabs(base - haut) <= std::fabs(generatrice))) {
                Refuser(e,
                        " Cône impossible : l'écart entre le rayon de la base et le rayon haut doit être au plus"
                        " égal à la génératrice (" +
                            TexteNombre(generatrice) + " mm).");
                continue;
            }
            // For example, base 205, top 170 and slant 160 give AsinD(35/160), about 12.64°. This
            // value is only proposed in the next box.
            demiAngle = Arrondi(AsinD((base - haut) / generatrice), 2);
            demiAngle = DemanderDansBoucle(e, "Demi-angle au sommet du cône ? ",
                                           " Calcul demi-angle au sommet du cône.", TexteNombre(demiAngle),
                                           AttenduAngle("le demi-angle au sommet en degrés", "13"));
            break;
        }
    } else {
        demiAngle = DemanderDansBoucle(
            e,
            " Donner le demi angle au sommet du cône (angle axe / génératrice  de 1 à 80°, négatif si le sommet est "
            "vers le bas.)",
            "1/2 ANGLE AU SOMMET", "13", AttenduAngle("le demi-angle au sommet en degrés", "13"));
        // 0 becomes 0.001 and 90 or more becomes 89.99, while a negative angle (apex downward) is
        // kept. In this branch base and generatrice stay 0 and are stored as 0.
        if (demiAngle == 0) demiAngle = 0.001;
        if (demiAngle >= 90) demiAngle = 89.99;
        haut = RayonPot(e, " Donner le rayon du cône au niveau du style droit, horizontal  )",
                        " Rayon de la base haute", " 170", false);
    }
    for (;;) {
        const double style = Arrondi(DemanderNombre(e, "  Longueur  du style horizontal : ", "STYLE", "35",
                                                    AttenduNombre("la longueur du style en mm", "35")),
                                     2);
        // The style's length is stored as a ratio to the top radius: 35 / 170 is about 0.206.
        // RayonPot returns only a radius above 0, so the check catches overflow alone.
        d.Va1 = style / haut;
        if (std::isfinite(d.Va1)) break;
        Refuser(e, MessageValeurTropGrande);
    }
    d.Va2 = base;
    d.Va3 = generatrice;
    d.Va4 = demiAngle;
    // The pot's radius at the style becomes the unit directly; no unit box is asked here.
    d.Unite = haut;
    d.Nom_Unite = " Rayon cône niveau du style.";
    d.Unite_Defaut = 70;
    d.Decalage_Y = 30;
}

// Spherical cap of unknown radius: the radius from the sagitta and the chord,
// until the user keeps it.
void CalotteRayonInconnu(Etat& e) {
    EtatDimensions& d = e.dimensions;
    for (;;) {
        double fleche;
        for (;;) {
            fleche = DemanderDansBoucle(
                e,
                "Donner en mm la longueur de la flèche, point style / fond" + CrLf +
                    " Diamètres supposés inconnus : 564 mm (Carthage), 231.4 mm (calotte horizontale)" + CrLf +
                    " Caverne à oeilleton zénithal, flèche  : 562.59" + CrLf + " Calotte horizontale, flèche  : 40" +
                    CrLf + " Flèche mesurée du point style au fond, perpendiculairement au plan sécant" + CrLf,
                "FLECHE", "562.59", AttenduPositif("la longueur de la flèche en mm", "562.59"));
            if (fleche > 0) break;
            Refuser(e, " Flèche refusée : elle doit être supérieure à 0 mm.");
        }
        const double corde =
            DemanderDansBoucle(e,
                               "Donner en mm la longueur de la corde, diamètre du plan sécant :  " + CrLf +
                                   " Caverne à oeilleton zénithal  (Carthage), corde : 56.33 mm. " + CrLf +
                                   " Calotte horizontale, corde : 175 mm. " + CrLf,
                               "CORDE", "56.33 mm.", AttenduPositif("la longueur de la corde en mm", "56.33"));
        // The radius comes from the chord and the sagitta: chord 175 and sagitta 40 give ((87.5)²
        // / 40 + 40) / 2, about 115.70 mm.
        const double r = ((corde / 2) * (corde / 2) / fleche + fleche) / 2;
        if (!std::isfinite(r) || Arrondi(r, 1) <= 0) {
            Refuser(e, " Rayon calculé refusé : il doit être supérieur à 0 mm et calculable.");
            continue;
        }
        // The radius is the unit segment, which the unit box proposes next.
        const double rayon = Arrondi(r, 1);
        // The limit is tested after rounding, on the value that becomes the unit.
        if (rayon > kUniteMax) {
            Refuser(e, MessageRayonCalculeTropGrand);
            continue;
        }
        d.Unite = rayon;
        // The sagitta as a fraction of the radius: 40 / 115.7 gives 0.346.
        d.Va1 = Arrondi(fleche / d.Unite, 3);
        e.ui->MsgBox("Rayon calculé " + TexteNombre(d.Unite) + " mm", Boutons::OK, "");
        if (DemanderOuiNon(
                e, "Rayon calculé de la sphère  = " + TexteNombre(d.Unite) + " mm." + CrLf + "Le consecervons-nous ? ",
                " Cadrans Romains") != Reponse::Non) {
            return;
        }
    }
}

// Spherical cap of known radius: the eyelet's two solutions, then the sagitta.
void CalotteRayonConnu(Etat& e, double rayon) {
    EtatDimensions& d = e.dimensions;
    d.Unite = rayon;
    // "OUI" (or no answer): the sagitta is known, no eyelet; else the
    // eyelet's radius, asked again when it is not a number.
    double oeilleton = 0;
    const NombreAttendu rayonOeilleton = AttenduNombre("le rayon de l'oeilleton en mm, ou OUI", "28.165");
    for (std::string proposee = "OUI";;) {
        e.ui->Attente(&rayonOeilleton);
        const std::string r =
            e.ui->InputBox("Connaissons-nos  longueur de la flèche, point-style / fond ? " + CrLf +
                               " Si NON saisissons  le rayon  de l'oeilleton (ex. : 28.165 mm,  85 mm. )" + CrLf +
                               " Nous obtientrons deux solutions." + CrLf,
                           " FLECHES, DEUX SOLUTIONDS", proposee);
        std::string mot = SansBlancsAuxBouts(r);
        for (char& c : mot) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        // The upper-cased text is used only to find the word; a number is read from the raw
        // answer.
        if (mot.empty() || mot == "OUI") break;
        if (const auto v = NombreChampSaisi(e, r, rayonOeilleton)) {
            oeilleton = *v;
            break;
        }
        proposee = r;
    }
    if (oeilleton != 0) {
        // The eyelet must be smaller than the sphere for the root to be real. A refusal only skips
        // the two-solutions message and does not ask again.
        if (std::fabs(oeilleton) >= d.Unite) {
            Refuser(e, " Rayon de l'oeilleton refusé : il doit être inférieur au rayon de la sphère (" +
                           TexteNombre(d.Unite) + " mm).");
        } else {
            // The two sagittas are R ± sqrt(R² - ρ²). For example, R 100 and ρ 60 give h 80, so
            // the sagitta is 180 or 20 mm.
            const double h = std::sqrt(d.Unite * d.Unite - oeilleton * oeilleton);
            e.ui->MsgBox(" Les deux longueurs possibles de la flèches sont :" + CrLf + ArrondiTexte(d.Unite + h, 3) +
                             " mm  ou bien " + ArrondiTexte(d.Unite - h, 3) + " mm.",
                         Info, "");
        }
    }
    double fleche = DemanderNombre(e,
                                   "Donner en mm la longueur de la flèche, point style / fond" + CrLf +
                                       " Caverne à oeilleton zénithal   : 562.59 mm " + CrLf +
                                       " Calotte horizontale   : 40 mm " + CrLf,
                                   "FLECHE", "562.59", AttenduNombre("la longueur de la flèche en mm", "562.59"));
    // The sagitta is brought within 0 to the sphere's diameter.
    if (fleche > 2 * d.Unite) {
        fleche = 2 * d.Unite;
        e.ui->MsgBox(" ZidIrAdad F > D ", Boutons::OK, "");
    } else if (fleche < 0) {
        fleche = 0;
        e.ui->MsgBox(" ZidIrAdad  F < 0", Boutons::OK, "");
    }
    d.Va1 = Arrondi(fleche / d.Unite, 3);
    // The chord is 2R·sin(acos|Va1 - 1|): Va1 0.346 with R 115.7 gives about 175 mm.
    e.ui->MsgBox("Diamètre du plan sécant" + CrLf +
                     TexteNombre(Arrondi(2 * d.Unite * sinD(AcosD(std::fabs(d.Va1 - 1))), 3)) + " mm",
                 Boutons::OK, "");
}

// Spherical cap with its point style at the centre of the cutting plane.
void Calotte(Etat& e) {
    EtatDimensions& d = e.dimensions;
    e.ui->MsgBox(
        "Cadran  scaphé, calotte sphérique, \r Style point  au centre du plan sécant, ce dernier  pouvant être"
        " un oeilleton," +
            CrLf +
            " Déclinaison  et inclinaison  du plan sécant,\r\n"
            "       Caverne à oeilleton zénithal  (Carthage)  D= 0, Z = 0, flèche  = R * 1.995 \r\n"
            "       Calotte sphérique horizontale  D= 0, Z= 0, flèche  = R * 0.32 \r\n",
        Boutons::OK, "Cadran calotte  de sphère, scaphé.");
    e.ui->MsgBox(" Si le rayon  de la sphère  est  inconnu, nous mesurons le diamètre du plan sécant et la flèche.",
                 Boutons::OK, "");
    // The radius is the unit segment, which the unit box proposes next.
    NombreAttendu rayonSphere = AttenduNombre("le rayon de la sphère en mm, ou Inconnu", "115.7");
    rayonSphere.max = kUniteMax;
    for (;;) {
        e.ui->Attente(&rayonSphere);
        const std::string r = Demander(
            e, "S'il est connu, donner le rayon de la sphére " + CrLf + "(ex. 115.7 mm, 282 mm. )  : ", "RAYON",
            "Inconnu");
        // The word in any case, as the "OUI" of the sagitta's box.
        if (Majuscules(SansBlancsAuxBouts(r)) == "INCONNU") {
            CalotteRayonInconnu(e);
            break;
        }
        const auto lu = NombreChampSaisi(e, r, rayonSphere);
        // A text that is not accepted is asked again; the refusal has already been shown.
        if (!lu) continue;
        const double rayon = Arrondi(*lu, 3);
        if (rayon <= 0) {
            Refuser(e, " Rayon de la sphère refusé : il doit être supérieur à 0 mm.");
        } else if (!std::isfinite(rayon * rayon)) {
            Refuser(e, MessageValeurTropGrande);
        } else {
            CalotteRayonConnu(e, rayon);
            break;
        }
    }
    // A sagitta shorter than the radius (Va1 below 1) gives a default of 80, any other gives 40.
    d.Unite_Defaut = d.Va1 < 1 ? 80 : 40;
    d.Nom_Unite = " Rayon de la sphère. ";
    d.Decalage_Y = 30;
}

}  // namespace

void Saisie_Fami2(Etat& e) {
    EtatDimensions& d = e.dimensions;
    EtatPlan& p = e.plan;
    const double phi = e.lieu.Phi;
    switch (e.cadran.Typca) {
        case 580:
            UniteDuType(e, " Rayon du cercle roulant générant la courbe du style,  flèche de la cycloïde.", 20, -15);
            break;
        case 600:
            QuartDeCercle(e);
            break;
        case 700:
            // The vertical offset follows the inclination: Z 90 gives 30.
            UniteDuType(e, " Longueur du style droit.", 20, ArrondiPair(p.Z) / 3);
            break;
        case 710:
            // Z is kept only when Z/10 rounds to 9: Z 87 stays, and Z 80 or 84 becomes 90.
            if (ArrondiPair(p.Z / 10) != 9) p.Z = 90;
            UniteDuType(e, " Longueur du style droit.", 20, 30);
            break;
        case 1900:
        case 1910:
        case 1920:
            // The equatorial section, turned to the raised pole; on the
            // equator, to the north (a wall facing north, not west).
            p.Dg = 90 * Hemisphere(phi) + 90;
            p.Z = 90 - std::fabs(phi);
            // The three types share the plane and differ only in their unit's default and vertical
            // offset.
            if (e.cadran.Typca == 1900) UniteDuType(e, "Rayon du cylindre.", 30, 0.1);
            if (e.cadran.Typca == 1910) UniteDuType(e, "Rayon du cylindre.", 30, 0);
            if (e.cadran.Typca == 1920) UniteDuType(e, " Rayon du cylindre. ", 40, 0);
            break;
        case 1940:
        case 1980:
            DemiCylindre(e);
            break;
        case 1970:
            // The equatorial section, turned to the raised pole; on the
            // equator, to the north (a wall facing north, not west).
            p.Dg = 90 * Hemisphere(phi) + 90;
            p.Z = 0;
            e.ui->MsgBox(" Ce cadran peut être envisagé pour le puits plein d'eau", Boutons::OK,
                         "Case à cocher page 6 ");
            UniteDuType(e, " Rayon du cylindre. ", 20, 30);
            break;
        case 1990:
            Tuile(e);
            break;
        case 2030:
            Colonne(e);
            break;
        case 2100:
        case 2110:
            VaseConique(e);
            break;
        case 2130:
            PotDeFleurs(e);
            break;
        case 2150:
            Calotte(e);
            break;
        case 2160:
            UniteDuType(e, " Rayon de la sphère. ", 30, 30);
            e.ui->MsgBox(" Le rayon proposé est celui du cadran scaphé de Carthage", Info, "");
            // These fixed values are set after UniteDuType and override what it set.
            d.Unite = 242;
            d.Va1 = 1.98;
            break;
        default:
            // Other types get only this message; dimensions and plane stay as they were.
            e.ui->MsgBox(" Type de cadran à saisie non programmée : " + TexteNombre(e.cadran.Typca), Boutons::OK, "");
            break;
    }
}
