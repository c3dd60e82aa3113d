// Entry dialogue of the point-style dials: the simple cases, the quarter-circle
// style, the faces of the half cylinders, the column, the conical vases, the
// flower pot and the spherical cap, with the refusals and abandons that keep
// the dialogue bounded.
#include "dial/saisie_fami2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "banc_saisie.h"
#include "dial/saisie_parametres.h"

namespace {

using namespace banc_saisie;

// Runs Saisie_Fami2 through the bench's own Abandon. It takes the boxes expected up to the point
// where the entry is given up and the title of the box where that happens; the callers below pass
// the title of their last box.
void Abandon(Banc& b, const std::vector<Boite>& boites, const std::string& titre) {
    b.Abandon(boites, titre, Saisie_Fami2);
}

// Types that ask nothing, played with an empty script. Each row gives the plane and unit set
// before the entry, then the unit's name, default, value, Y shift, plane and water flag expected
// after it.
TEST(SaisieFami2, CasSimples) {
    struct Cas {
        int type;
        double phi, dg, z, unite;
        const char* nom;
        // An input unite of 0 comes out as the default (20 or 30 here), while a non-zero one (40
        // for type 700, 12 for type 1920) is kept as it was.
        double defaut, unite_apres, decalage, dg_apres, z_apres;
        // -1 marks the rows where water is expected to be possible (type 700 at Z 4 and 4.5); 0
        // marks all the others.
        int eau;
    } cas[] = {
        {580, 48.83, 10, 90, 0, " Rayon du cercle roulant générant la courbe du style,  flèche de la cycloïde.", 20, 20,
         -15, 10, 90, 0},
        {700, 48.83, -28, 90, 0, " Longueur du style droit.", 20, 20, 30, -28, 90, 0},
        {700, 48.83, -28, 50, 40, " Longueur du style droit.", 20, 40, 50.0f / 3, -28, 50, 0},
        {700, 48.83, -28, 4, 0, " Longueur du style droit.", 20, 20, 4.0f / 3, -28, 4, -1},
        {700, 48.83, 0, 4.5, 0, " Longueur du style droit.", 20, 20, 4.0f / 3, 0, 4.5, -1},
        {710, 48.83, 0, 88, 0, " Longueur du style droit.", 20, 20, 30, 0, 88, 0},
        {710, 48.83, 0, 80, 0, " Longueur du style droit.", 20, 20, 30, 0, 90, 0},
        {1900, -33.9, 35, 90, 0, "Rayon du cylindre.", 30, 30, 0.1f, 0, 56.1, 0},
        {1900, 48.83, 35, 90, 0, "Rayon du cylindre.", 30, 30, 0.1f, 180, 90 - 48.83, 0},
        // On the equator the equatorial section is the wall facing north.
        {1910, 0, 35, 90, 0, "Rayon du cylindre.", 30, 30, 0, 180, 90, 0},
        {1900, 0, 35, 90, 0, "Rayon du cylindre.", 30, 30, 0.1f, 180, 90, 0},
        {1920, 48.83, 35, 90, 12, " Rayon du cylindre. ", 40, 12, 0, 180, 90 - 48.83, 0},
    };
    for (const auto& c : cas) {
        // Fresh bench for each row, built from the type and the latitude phi.
        Banc b(c.type, c.phi);
        b.e.plan.Dg = c.dg;
        b.e.plan.Z = c.z;
        b.e.dimensions.Unite = c.unite;
        // The empty box list means these types must finish without any dialogue at all.
        b.Jouer({}, [&] { Saisie_Fami2(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Nom_Unite, c.nom) << c.type;
        EXPECT_EQ(d.Unite_Defaut, c.defaut) << c.type;
        EXPECT_EQ(d.Unite, c.unite_apres) << c.type;
        // The expected value is narrowed to float before the comparison, so the table's float
        // expressions (50.0f / 3, 4.0f / 3, 0.1f) match exactly. For type 700 the rows pair Z 90
        // with 30, Z 50 with 50/3, and both Z 4 and Z 4.5 with 4/3.
        EXPECT_EQ(d.Decalage_Y, static_cast<float>(c.decalage)) << c.type << " " << c.z;
        // Type 710 raises Z 80 to 90 but keeps 88. Type 1900 gives Dg 0 and Z 90 + phi in the
        // south (90 - 33.9 = 56.1). In the north and at the equator it gives Dg 180 and Z 90 -
        // phi.
        EXPECT_DOUBLE_EQ(b.e.plan.Dg, c.dg_apres) << c.type;
        EXPECT_DOUBLE_EQ(b.e.plan.Z, c.z_apres) << c.type;
        // Water must be possible on the rows marked -1 and on no other row.
        EXPECT_EQ(EauPossible(b.e), c.eau == -1) << c.type << " " << c.z;
    }
}

// Type 1970 at 20 S puts the plane to Dg 0, Z 0 and Decalage_Y 30, with a single message about the
// well full of water.
TEST(SaisieFami2, PuitsScapheDeCarthageEtTypeInconnu) {
    {
        Banc b(1970, -20);
        b.Jouer({Msg(" Ce cadran peut être envisagé pour le puits plein d'eau", "Case à cocher page 6 ")},
                [&] { Saisie_Fami2(b.e); });
        EXPECT_EQ(b.e.plan.Dg, 0);
        EXPECT_EQ(b.e.plan.Z, 0);
        EXPECT_EQ(b.e.dimensions.Nom_Unite, " Rayon du cylindre. ");
        EXPECT_EQ(b.e.dimensions.Decalage_Y, 30);
        EXPECT_TRUE(EauPossible(b.e));
    }
    // The radius of the Carthage scaphe, whatever the unit was.
    for (double unite : {0.0, 55.0}) {
        Banc b(2160);
        b.e.dimensions.Unite = unite;
        b.Jouer({Info(" Le rayon proposé est celui du cadran scaphé de Carthage")}, [&] { Saisie_Fami2(b.e); });
        EXPECT_EQ(b.e.dimensions.Unite, 242);
        EXPECT_EQ(b.e.dimensions.Unite_Defaut, 30);
        EXPECT_EQ(b.e.dimensions.Va1, 1.98);
        EXPECT_EQ(b.e.dimensions.Nom_Unite, " Rayon de la sphère. ");
    }
    {
        // A family-2 number without a case keeps the previous unit.
        Banc b(2155);
        b.e.dimensions.Nom_Unite = "avant";
        b.e.dimensions.Unite = 33;
        // The unknown type number shows one message naming it; Nom_Unite and Unite set before the
        // call must come out unchanged.
        b.Jouer({Msg(" Type de cadran à saisie non programmée :  2155")}, [&] { Saisie_Fami2(b.e); });
        EXPECT_EQ(b.e.dimensions.Nom_Unite, "avant");
        EXPECT_EQ(b.e.dimensions.Unite, 33);
    }
}

// Type 600: the style's direction, the simple case, and the variant with its
// two clamped values.
TEST(SaisieFami2, QuartDeCercle) {
    // Prompt of the coefficient box with its table of angles; the carriage returns are part of the
    // text the bench expects.
    const std::string coefficient =
        " Avant aplatissement, angle méridienne / équinoxiale\r 35° -> 1.428\r 45° -> 1\r 55° -> 0.70\r"
        "Voulez-vous le style intégré en forme de quart d'ellipse ? \r Coeficient : ";
    // The title quotes the limits 0.175 and 5.7 to which the variant clamps the coefficient.
    const std::string titreCoefficient = "Coefficient de  0.175 (80°) à 5.7 (10°) : ";
    // Prompt for the extreme style's position, limited to 40..90°.
    const std::string position =
        " A partir du rayon droit origine, choisir  sur la courbe la position du style  extrême, exemple  89° : \r"
        " Position du style extrême  entre 40 et 90°  ";
    const std::string angle = " L'angle entre une ligne de date et la méridienne  \r\n  aura pour valeur : ";
    // Yes keeps the quarter circle up and leaves Va6 at 0; the same question answered No (bas)
    // sets Va6 to -1.
    const Boite haut =
        OuiNon("Voulez-vous que le style ait son quart de cercle vers le haut ? ", "Cadran à l'envers", Reponse::Oui);
    const Boite bas =
        OuiNon("Voulez-vous que le style ait son quart de cercle vers le haut ? ", "Cadran à l'envers", Reponse::Non);
    // Yes stays in the simple case, with ReponseTexte "6". No opens the variant with its
    // coefficient and position boxes, with "7".
    auto simple = [](int r) { return OuiNon(" Voulez-vous rester dans le cas simple ? ", "Rejet des variantes ", r); };

    // Expected dialogue and the resulting Va1 (coefficient), Va2 (extreme position) and Va6
    // (direction). The simple case always gives Va1 1 and Va2 90.
    struct Cas {
        std::vector<Boite> boites;
        double va1, va2, va6;
        const char* reponse;
    } cas[] = {
        {{haut, simple(Reponse::Oui)}, 1, 90, 0, "6"},
        {{bas, simple(Reponse::Oui)}, 1, 90, -1, "6"},
        // Below both limits: clamped with their messages; the angle of the
        // date lines is atan(1 / 0.175) = 80.07°.
        {{bas, simple(Reponse::Non), Saisie(coefficient, titreCoefficient, " 1", "0.1"),
          Msg("Limite basse :  0.175         (80°)  "), Info(angle + "  80°  4' "),
          Saisie(position, " Style extrême  placé à  ", " 89", "30"), Msg("Limite basse :  40°")},
         0.175,
         40,
         -1,
         "7"},
        // Above both limits, after "1e400", beyond any number, refused.
        {{haut, simple(Reponse::Non), Saisie(coefficient, titreCoefficient, " 1", "1e400"),
          Refusee("« 1e400 » est un nombre trop grand : tapez le coefficient, "
                  "par exemple 1"),
          Saisie(coefficient, titreCoefficient, "1e400", "6"), Msg("Limite haute :  5.7      (10°)"), Info(angle + "  9° 57' "),
          Saisie(position, " Style extrême  placé à  ", " 89", "95"), Msg("Limite haute :  90°")},
         5.7,
         90,
         0,
         "7"},
        // A coefficient of 1 (empty answer: the proposal) shows no angle.
        {{haut, simple(Reponse::Non), Saisie(coefficient, titreCoefficient, " 1", ""),
          Saisie(position, " Style extrême  placé à  ", " 89", "60")},
         1,
         60,
         0,
         "7"},
    };
    // The unit name, the unit 30 and Decalage_Y 20 are checked the same in every case, whatever
    // the answers.
    for (const auto& c : cas) {
        Banc b(600);
        b.Jouer(c.boites, [&] { Saisie_Fami2(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Va1, c.va1);
        EXPECT_EQ(d.Va2, c.va2);
        EXPECT_EQ(d.Va6, c.va6);
        // QuartDeCercleVersLeBas must agree with Va6: true for -1, false for 0.
        EXPECT_EQ(QuartDeCercleVersLeBas(d), c.va6 != 0);
        EXPECT_EQ(b.e.reglages.ReponseTexte, c.reponse);
        EXPECT_EQ(d.Nom_Unite, " Rayon du style quart de cercle");
        EXPECT_EQ(d.Unite, 30);
        EXPECT_EQ(d.Decalage_Y, 20);
    }
    // The extreme style's place in force is proposed where it is the type's
    // own; another type's Va2 is not: 89.
    for (const auto& [type, proposee] : {std::pair{600, " 50"}, std::pair{800, " 89"}}) {
        Banc b(600);
        b.e.dimensions.Va2 = 50;
        // Va2 50 is recalled as " 50" only when TypeDesVa says it belongs to type 600. With 800
        // the proposal falls back to " 89". The empty answer takes the proposal, so Va2 ends equal
        // to it.
        b.e.dimensions.TypeDesVa = type;
        b.Jouer({haut, simple(Reponse::Non), Saisie(coefficient, titreCoefficient, " 1", ""),
                 Saisie(position, " Style extrême  placé à  ", proposee, "")},
                [&] { Saisie_Fami2(b.e); });
        // LireNombre reads the proposal text back as the number Va2 must hold.
        EXPECT_EQ(b.e.dimensions.Va2, LireNombre(proposee)) << type;
    }
}

// Type 1940 asks which face is observed, east (Yes) or west (No). The info box then shows Dg ∓ 90
// brought back into -180..180: -170 - 90 = -260 gives 100, 100 + 90 = 190 gives -170, and 90 + 90
// stays 180. Type 1980 first describes the scotie.
TEST(SaisieFami2, FacesDesDemiCylindres) {
    const std::string est =
        " La déclinaison de la coupe EST est celle de la coupe de cylindre -90 °,  OUEST est celle est celle de la "
        "coupe de cylindre +90 °  \r\n  Choisir la  la déclinaison de la coupe longitudinale  du cylindre à tracer :  "
        "\r\n  EST : Oui, Dg -90°, OUEST : NON,  Dg+ 90°";
    const std::string titreEst = "Face observée  OUI : EST ou NON :OUEST ";
    const std::string scotie =
        " Différence entre  la déclinaison de la coupe longitudinale observée + ou - 90°  et  la déclinaison de la "
        "coupe droite du cylindre  Oui = -90°, NON + 90°";
    const Boite description = Info(
        " Scotie : Demi cylindre,   coupes droite et longitudinale verticales, style bille sur l'arrète zénithale. ",
        "Description");
    // Builds the info box with the face's declination, written as the box formats it (" 100",
    // "-170").
    auto face = [](const char* dg) {
        return Info(std::string(" La face observée aura pour déclinaison : ") + dg, "Face observée ");
    };
    // For type 1940, Va4 holds the declination shown and Va6 holds -90 for east or 90 for west,
    // with default 20 and shift 30. Type 1980 gives Va1 0.01, Va2 180, Va4 0, Va6 -90, default 15
    // and no shift.
    struct Cas {
        int type;
        double dg;
        std::vector<Boite> boites;
        double va1, va2, va4, va6, defaut, decalage;
    } cas[] = {
        {1940, -170, {OuiNon(est, titreEst, Reponse::Oui), face(" 100")}, 0, 0, 100, -90, 20, 30},
        {1940, 100, {OuiNon(est, titreEst, Reponse::Non), face("-170")}, 0, 0, -170, 90, 20, 30},
        {1940, 90, {OuiNon(est, titreEst, Reponse::Non), face(" 180")}, 0, 0, 180, 90, 20, 30},
        {1980, 0, {description, OuiNon(scotie, "Face observée", Reponse::Oui), face("-90")}, 0.01, 180, 0, -90, 15, 0},
    };
    for (const auto& c : cas) {
        Banc b(c.type);
        b.e.plan.Dg = c.dg;
        b.Jouer(c.boites, [&] { Saisie_Fami2(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Va1, c.va1);
        EXPECT_EQ(d.Va2, c.va2);
        EXPECT_EQ(d.Va4, c.va4);
        EXPECT_EQ(d.Va6, c.va6);
        EXPECT_EQ(d.Unite_Defaut, c.defaut);
        EXPECT_EQ(d.Decalage_Y, c.decalage);
        EXPECT_EQ(d.Nom_Unite, " Rayon du cylindre. ");
        // Only the dimensions change; plan.Dg must keep the value set before the call.
        EXPECT_EQ(b.e.plan.Dg, c.dg) << "the plane keeps its declination";
    }
}

// Type 1990 at Z 90 shows the description and the water info, and Va5 takes the plane's
// declination 25. At Z 60 nothing is asked: Va1 1, Va2 0, no water, default 20.
TEST(SaisieFami2, TuileDebouteOuInclinee) {
    {
        Banc b(1990);
        b.e.plan.Dg = 25;
        b.e.plan.Z = 90;
        b.Jouer({Info("Demi-cylindre, coupe droite de calcul  verticale.  \r\n Axe horizontal,  coupe longitudinale "
                      "horizontale passant par l'axe.  \r\n  Une bille  montée sur l'axe. ",
                      "Description"),
                 Info(" Le cadran  poura être rempli d'eau, observée par la surface de ce liquide ", "Face observée ")},
                [&] { Saisie_Fami2(b.e); });
        EXPECT_EQ(b.e.dimensions.Va5, 25);
        EXPECT_TRUE(EauPossible(b.e));
    }
    {
        Banc b(1990);
        b.e.plan.Z = 60;
        b.Jouer({}, [&] { Saisie_Fami2(b.e); });
        EXPECT_EQ(b.e.dimensions.Va1, 1);
        EXPECT_EQ(b.e.dimensions.Va2, 0);
        EXPECT_FALSE(EauPossible(b.e));
        EXPECT_EQ(b.e.dimensions.Unite_Defaut, 20);
    }
}

// Type 2030 asks the unit in its own box, the dispatcher's, and then the
// style's length in millimetres.
TEST(SaisieFami2, ColonneDemandeSonUnite) {
    // Prompt of type 2030's own unit box. Its proposal is the unit in force in mm (" 80 mm"), or "
    // 100 mm" when the unit is 0.
    const std::string unite =
        " Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de "
        "cadrans :  Rayon du cylindre. ";
    // The example is 0.1 × the unit in mm: 10 for 100, 5 for 50.
    auto style = [](const char* exemple) {
        return std::string(
                   " L'unité est le rayon, donner la longueur du style droit en mm ( 0.05 à 0.4 rayon) ?  \r\n "
                   " Exemple : ") +
               exemple + " mm";
    };
    // Va2 is the style length over the unit. 25 mm over 100 gives 0.25, and 4 mm over 50 gives
    // 0.08. A Va2 of 0.3 is proposed as 0.1 × 100 = 10 mm, while 0.15 is kept and proposed as 15
    // mm.
    struct Cas {
        double unite, va2;
        std::vector<Boite> boites;
        double unite_apres, va2_apres;
    } cas[] = {
        // An answer of 0 gives 100; a Va2 out of 0.05..0.2 becomes 0.1.
        {0,
         0.3,
         {Saisie(unite, "PRIS   POUR   UNITE ", " 100 mm", "0"),
          Saisie(style(" 10"), "Style droit du cadran colonne", " 10 mm", "25 mm")},
         100,
         0.25},
        // An empty answer to the unit box gives the default too.
        {80,
         0.15,
         {Saisie(unite, "PRIS   POUR   UNITE ", " 80 mm", ""),
          Saisie(style(" 10"), "Style droit du cadran colonne", " 15 mm", "")},
         100,
         0.15},
        {0,
         0.1,
         {Saisie(unite, "PRIS   POUR   UNITE ", " 100 mm", "50"),
          Saisie(style(" 5"), "Style droit du cadran colonne", " 5 mm", "4")},
         50,
         0.08},
    };
    // Z 40 is set so the test can see the column force Z to 90. Unite_Deja_Saisie -1, default 100
    // and shift 20 are expected whatever the answers.
    for (const auto& c : cas) {
        Banc b(2030);
        b.e.dimensions.Unite = c.unite;
        b.e.dimensions.Va2 = c.va2;
        b.e.plan.Z = 40;
        b.Jouer(c.boites, [&] { Saisie_Fami2(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Unite, c.unite_apres);
        EXPECT_DOUBLE_EQ(d.Va2, c.va2_apres);
        EXPECT_EQ(d.Unite_Deja_Saisie, -1);
        EXPECT_EQ(d.Unite_Defaut, 100);
        EXPECT_EQ(d.Decalage_Y, 20);
        EXPECT_EQ(b.e.plan.Z, 90);
    }
}

// A unit of 1e-300 is accepted, which makes the style's example 0 mm. 1e400 is refused by the box
// as beyond any number. 1e14 mm over that unit would give 1e314, beyond a double, so the entry
// refuses it with its own message. 0 is then accepted.
TEST(SaisieFami2, ColonneRefuseUnStyleQueLeCalculDepasse) {
    Banc b(2030);
    b.e.dimensions.Va2 = 0.1;
    const std::string style =
        " L'unité est le rayon, donner la longueur du style droit en mm ( 0.05 à 0.4 rayon) ? "
        " \r\n  Exemple :  0 mm";
    b.Jouer({Saisie(" Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : "
                    " Rayon du cylindre. ",
                    "PRIS   POUR   UNITE ", " 100 mm", "1e-300"),
             Saisie(style, "Style droit du cadran colonne", " 0 mm", "1e400"),
             Refusee("« 1e400 » est un nombre trop grand : tapez la longueur du style droit en mm, par exemple 10"),
             Saisie(style, "Style droit du cadran colonne", "1e400", "1e14"),
             Msg(" Valeur trop grande, refusée : le calcul la dépasserait.", "", Boutons::Exclamation),
             Saisie(style, "Style droit du cadran colonne", " 0 mm", "0")},
            [&] { Saisie_Fami2(b.e); });
    EXPECT_EQ(b.e.dimensions.Va2, 0);
    // The run ends with the bench's final check.
    b.VerifierFini();
}

// Shared start of the conical vases' half-angle prompt; the proposal in degrees follows it.
const std::string Centre = " Nous proposons  pour 1/2 angle au sommet  ";

// Type 2100 proposes 90 less the latitude's whole degrees, kept within 3..88. An answer above 88
// or below 3 gets a message and the box again, and the answer may carry a degree sign.
TEST(SaisieFami2, VaseConiqueBilleAuCentre) {
    const Boite plein = Info(" Ce cadran peut être envisagé  rempli d'eau", " Peut être plein d'eau");
    // The box recalls Va1 in brackets (" 40" or " 0"). It also offers the proposal with "°" as its
    // default text.
    auto question = [](const char* proposition, const char* va1, const char* reponse) {
        return Saisie(Centre + proposition + "°, \r\n   une valeur un peu différente peut être choisi  (" + va1 + " ) ",
                      " 1/2 angle au sommet ", std::string(proposition) + "°", reponse);
    };
    {
        // At Paris the proposal is 90 - 48 = 42; 89 and 2 are refused. The
        // type's own last value is recalled.
        Banc b(2100);
        // Va1 40 with TypeDesVa 2100 is the type's own value, so it is recalled in the prompt.
        b.e.dimensions.Va1 = 40;
        b.e.dimensions.TypeDesVa = 2100;
        b.Jouer({plein, question(" 42", " 40", "89"), Msg("plus de 88°  impossible"), question(" 42", " 40", "2"),
                 Msg("moins de 3°  impossible "), question(" 42", " 40", "42°")},
                [&] { Saisie_Fami2(b.e); });
        const auto& d = b.e.dimensions;
        // "42°" is read as 42. In the north the plane is turned to Dg 180 and Z 0.
        EXPECT_EQ(d.Va1, 42);
        EXPECT_EQ(b.e.plan.Dg, 180);
        EXPECT_EQ(b.e.plan.Z, 0);
        EXPECT_EQ(d.Unite_Defaut, 30);
        EXPECT_EQ(d.Nom_Unite, " Rayon du cercle  coupe droite. ");
        EXPECT_EQ(d.Decalage_Y, 20);
        EXPECT_TRUE(EauPossible(b.e));
    }
    {
        // South of the equator the proposal is 90 less the latitude's whole
        // degrees, as in the north (55 at 35 S), and accepting it ends the
        // entry.
        // Another type's Va1 is not recalled.
        Banc b(2100, -35);
        b.e.dimensions.Va1 = 40;
        b.e.dimensions.TypeDesVa = 800;
        // One box is enough when the proposal is accepted; in the south the plane's Dg becomes 0.
        b.Jouer({plein, question(" 55", " 0", "55°")}, [&] { Saisie_Fami2(b.e); });
        EXPECT_EQ(b.e.dimensions.Va1, 55);
        EXPECT_EQ(b.e.plan.Dg, 0);
    }
    {
        // Letters are not a number: refused, and the box asked again with
        // them to mend; 90 and 2 are refused.
        Banc b(2100, -33.9);
        // 90° is refused above 88. "abc" is refused by the box, which asks again with abc as its
        // default. 2 is below 3. 55.5 is kept with its decimal.
        b.Jouer({plein, question(" 57", " 0", "90°"), Msg("plus de 88°  impossible"), question(" 57", " 0", "abc"),
                 Refusee("« abc » n'est pas un nombre : tapez le demi-angle au sommet en degrés, par exemple 30"),
                 Saisie(Centre + " 57°, \r\n   une valeur un peu différente peut être choisi  ( 0 ) ",
                        " 1/2 angle au sommet ", "abc", "2"),
                 Msg("moins de 3°  impossible "), question(" 57", " 0", "55.5")},
                [&] { Saisie_Fami2(b.e); });
        EXPECT_EQ(b.e.dimensions.Va1, 55.5);
        EXPECT_EQ(b.e.plan.Dg, 0);
    }
    {
        // By the equator and the poles the proposal stays within the box's
        // 3 to 88 degrees, so that it is always accepted.
        struct Cas {
            // Latitude 0.5 gives 90 - 0 = 90 and -1 gives 89, both lowered to 88. 89.5 gives 1 and
            // -88 gives 2, both raised to 3.
            double phi;
            const char* proposition;
        } cas[] = {{0.5, " 88"}, {-1, " 88"}, {89.5, " 3"}, {-88, " 3"}};
        for (const Cas& c : cas) {
            Banc b(2100, c.phi);
            const std::string accepte = std::string(c.proposition) + "°";
            // The proposal is accepted exactly as offered, degree sign included.
            b.Jouer({plein, question(c.proposition, " 0", accepte.c_str())}, [&] { Saisie_Fami2(b.e); });
            EXPECT_EQ(b.e.dimensions.Va1, LireNombre(c.proposition)) << c.phi;
        }
    }
    {
        // An empty answer or Cancel leaves the loop by abandoning the entry.
        Banc b(2100, -33.9);
        // After a refused 90, the empty answer in the same loop abandons the entry.
        Abandon(b, {plein, question(" 57", " 0", "90"), Msg("plus de 88°  impossible"), question(" 57", " 0", "")},
                " 1/2 angle au sommet ");
    }
}

// Type 2110 at 10 S with SoleilSousPlan -1 has no recall line and proposes 30; an empty answer
// abandons.
TEST(SaisieFami2, VaseConiqueBilleAuBord) {
    const Boite question = Saisie(Centre + "30°, \r\n  ", " 1/2 angle au sommet ", "30°", "");
    Banc b(2110, -10);
    b.e.dessin.SoleilSousPlan = -1;
    Abandon(b, {question}, " 1/2 angle au sommet ");
    Banc c(2110, -10);
    c.e.dessin.SoleilSousPlan = -1;
    // 1e400 is outside the box's -360..360 and is refused there. 360 passes the box but fails the
    // entry's 88° limit.
    c.Jouer({Saisie(Centre + "30°, \r\n  ", " 1/2 angle au sommet ", "30°", "1e400"),
             Refusee("« 1e400 » est hors des limites : tapez le demi-angle au sommet en degrés entre -360 et 360, "
                     "par exemple 30"),
             Saisie(Centre + "30°, \r\n  ", " 1/2 angle au sommet ", "1e400", "360"), Msg("plus de 88°  impossible"),
             Saisie(Centre + "30°, \r\n  ", " 1/2 angle au sommet ", "30°", "30°")},
            [&] { Saisie_Fami2(c.e); });
    // SoleilSousPlan goes back to 0, the plane turns to Dg 180, and the type sets Decalage_Y -10
    // and default 40.
    EXPECT_EQ(c.e.dimensions.Va1, 30);
    EXPECT_EQ(c.e.plan.Dg, 180);
    EXPECT_EQ(c.e.dessin.SoleilSousPlan, 0);
    EXPECT_EQ(c.e.dimensions.Decalage_Y, -10);
    EXPECT_EQ(c.e.dimensions.Unite_Defaut, 40);
}

// Message opening every type 2130 entry.
const Boite Orientation =
    Msg(" La déclinaison(choisie)  est l'azimut du style,  l'inclinaison (zéro) est la distance "
        "zénithale visée par l'axe du cône.\r ",
        "DECLINAISON et INCLINAISON");
// Yes leads to the three measured lengths and the computed half-angle; No leads to the half-angle
// asked directly.
Boite Calculer(int r) {
    return OuiNon(" Voulez- vous calculer le  demi-angle au sommet du cône ?  ",
                  "Calcul demi-angle au sommet du cône. ", r);
}
const std::string TitreCalcul = " Calcul demi-angle au sommet du cône. ";
// Radius at the zero-height line, proposal 170; this radius becomes the unit.
Boite Haut(const char* r) { return Saisie(" Rayon  à ligne de hauteur zéro (Haut ), en mm : ", TitreCalcul, "170", r); }
// Base radius, proposal 205, kept as Va2.
Boite Base(const char* r) { return Saisie(" Rayon à la base, en mm : ", TitreCalcul, "205", r); }
// Slant length between the two lines, proposal 160, kept as Va3.
Boite Generatrice(const char* r) {
    return Saisie(" Longueur de la génératrice du tronc de cône entre les deux lignes, en mm : ", TitreCalcul, "160",
                  r);
}
// Half-angle box proposing the computed value; its answer is kept as Va4.
Boite DemiAngle(const char* proposition, const char* r) {
    return Saisie("Demi-angle au sommet du cône ? ", " Calcul demi-angle au sommet du cône.", proposition, r);
}
// Horizontal style length, proposal 35 unless one is given. Va1 ends as this length over the unit.
Boite Style(const char* r, const char* proposition = "35") {
    return Saisie("  Longueur  du style horizontal : ", "STYLE", proposition, r);
}
// Refusal shown after a radius of 0 or less.
const Boite RayonRefuse = Msg(" Rayon refusé : il doit être supérieur à 0 mm.", "", Boutons::Exclamation);
// Direct half-angle prompt; its box has 13 as default text, yet an empty answer abandons.
const std::string Direct =
    " Donner le demi angle au sommet du cône (angle axe / génératrice  de 1 à 80°, négatif si le "
    "sommet est vers le bas.)";
// Radius at the style for the direct branch, proposal 170, within the box's 0..10000.
Boite RayonDirect(const char* r, const char* proposition = " 170") {
    return Saisie(" Donner le rayon du cône au niveau du style droit, horizontal  )", " Rayon de la base haute",
                  proposition, r);
}

// Haut 0 is refused and asked again. With 170, 205 and 160 the half-angle is asin((205 - 170) /
// 160) = 12.64°. The empty style answer takes 35, so Va1 = 35/170. Z 30 becomes 0.
TEST(SaisieFami2, PotDeFleursDemiAngleCalcule) {
    // 170, 205 and 160: asin(35 / 160) = 12.64°.
    Banc b(2130);
    b.e.plan.Z = 30;
    b.Jouer({Orientation, Calculer(Reponse::Oui), Haut("0"), RayonRefuse, Haut("170"), Base("205"), Generatrice("160"),
             DemiAngle(" 12.64", "12.64"), Style("")},
            [&] { Saisie_Fami2(b.e); });
    const auto& d = b.e.dimensions;
    EXPECT_DOUBLE_EQ(d.Va1, 35.0 / 170);
    EXPECT_EQ(d.Va2, 205);
    EXPECT_EQ(d.Va3, 160);
    EXPECT_EQ(d.Va4, 12.64);
    // The proposal must match the arcsine to within 0.005°.
    EXPECT_NEAR(std::asin(35.0 / 160) * 180 / M_PI, 12.64, 0.005);
    EXPECT_EQ(d.Unite, 170);
    EXPECT_EQ(d.Unite_Defaut, 70);
    EXPECT_EQ(d.Nom_Unite, " Rayon cône niveau du style.");
    EXPECT_EQ(d.Decalage_Y, 30);
    EXPECT_EQ(b.e.plan.Z, 0);
}

TEST(SaisieFami2, PotDeFleursRefusesEtAbandon) {
    // Refusal when base minus top exceeds the slant; the message quotes the slant.
    const Boite ecart =
        Msg(" Cône impossible : l'écart entre le rayon de la base et le rayon haut doit être au plus "
            "égal à la génératrice ( 30 mm).",
            "", Boutons::Exclamation);
    // The same refusal quoting a slant of 0 raised to .001.
    const Boite ecartMinimal =
        Msg(" Cône impossible : l'écart entre le rayon de la base et le rayon haut doit être au "
            "plus égal à la génératrice ( .001 mm).",
            "", Boutons::Exclamation);
    {
        // The difference of the radii beyond the slant is refused before any
        // arcsine; equal radii and a slant of 0 take the tiny adjustments.
        Banc b(2130);
        // 205 - 170 = 35 exceeds 30 and is refused. Equal radii of 100 get the base raised by
        // 1.0001 to 100.01, and slant 0 becomes .001, still below the 0.01 gap, so refused. 0.01,
        // 0.01 and 1 leave a 1e-6 gap, proposing 0, answered 20. Style 1e400 is refused; 50 / 0.01
        // gives Va1 5000.
        b.Jouer(
            {Orientation, Calculer(Reponse::Oui), Haut("170"), Base("205"), Generatrice("30"), ecart, Haut("100"),
             Base("100"), Generatrice("0"), ecartMinimal, Haut("0.01"), Base("0.01"), Generatrice("1"),
             DemiAngle(" 0", "20"), Style("1e400"),
             Refusee("« 1e400 » est un nombre trop grand : tapez la longueur du style en mm, par exemple 35"),
             Style("50", "1e400")},
            [&] { Saisie_Fami2(b.e); });
        EXPECT_DOUBLE_EQ(b.e.dimensions.Va2, 0.01 * 1.0001);
        EXPECT_EQ(b.e.dimensions.Va3, 1);
        EXPECT_EQ(b.e.dimensions.Va4, 20);
        EXPECT_EQ(b.e.dimensions.Va1, 5000);
        b.VerifierFini();
    }
    // An empty answer (or Cancel) anywhere in the computed branch abandons.
    for (const std::vector<Boite>& boites : std::vector<std::vector<Boite>>{
             {Orientation, Calculer(Reponse::Oui), Haut("")},
             {
                 Orientation,
                 Calculer(Reponse::Oui),
                 Haut("170"),
                 Base(""),
             },
             {Orientation, Calculer(Reponse::Oui), Haut("170"), Base("205"), Generatrice("")},
             {Orientation, Calculer(Reponse::Oui), Haut("170"), Base("205"), Generatrice("160"),
              DemiAngle(" 12.64", "")},
         }) {
        Banc b(2130);
        // Each script ends at its empty box, whose title is where the abandon is expected.
        Abandon(b, boites, boites.back().titre);
    }
}

TEST(SaisieFami2, PotDeFleursDemiAngleDonne) {
    // Direct answers and the Va4 they give: 0 becomes 0.001, 90 and 360 become 89.99, -20 stays as
    // a cone with its apex down. The empty answer abandons.
    struct Cas {
        const char* reponse;
        double va4;
    } cas[] = {{"", 13}, {"0", 0.001}, {"90", 89.99}, {"360", 89.99}, {"-20", -20}};
    for (const auto& c : cas) {
        Banc b(2130);
        // The empty answer is played as an abandon, without the radius and style boxes.
        if (c.reponse[0] == '\0') {
            // The one question without a proposal taken for an empty answer.
            Abandon(b, {Orientation, Calculer(Reponse::Non), Saisie(Direct, "1/2 ANGLE AU SOMMET", "13", "")},
                    "1/2 ANGLE AU SOMMET");
            continue;
        }
        // -5 is outside the box's 0..10000 and is refused there. 0 passes the box but is refused
        // by the entry. The empty answer takes 170. Style 17 gives Va1 17 / 170 = 0.1, and Va2 and
        // Va3 stay 0 in this branch.
        b.Jouer({Orientation, Calculer(Reponse::Non), Saisie(Direct, "1/2 ANGLE AU SOMMET", "13", c.reponse),
                 RayonDirect("-5"),
                 Refusee("« -5 » est hors des limites : tapez le rayon en mm entre 0 et 10000, par exemple 170"),
                 RayonDirect("0", "-5"), RayonRefuse, RayonDirect(""), Style("17")},
                [&] { Saisie_Fami2(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Va4, c.va4) << c.reponse;
        EXPECT_EQ(d.Unite, 170);
        EXPECT_EQ(d.Va1, 0.1);
        EXPECT_EQ(d.Va2, 0);
        EXPECT_EQ(d.Va3, 0);
    }
}

// Sagitta prompt used while the radius is unknown, proposal 562.59.
const std::string Fleche1 =
    "Donner en mm la longueur de la flèche, point style / fond \r\n  Diamètres supposés inconnus : 564 mm (Carthage), "
    "231.4 mm (calotte horizontale) \r\n  Caverne à oeilleton zénithal, flèche  : 562.59 \r\n  Calotte horizontale, "
    "flèche  : 40 \r\n  Flèche mesurée du point style au fond, perpendiculairement au plan sécant \r\n ";
// Chord prompt, with the proposal "56.33 mm." as its default text.
const std::string Corde =
    "Donner en mm la longueur de la corde, diamètre du plan sécant :   \r\n  Caverne à oeilleton "
    "zénithal  (Carthage), corde : 56.33 mm.  \r\n  Calotte horizontale, corde : 175 mm.  \r\n ";
// Sagitta prompt used once the radius is known.
const std::string Fleche2 =
    "Donner en mm la longueur de la flèche, point style / fond \r\n  Caverne à oeilleton "
    "zénithal   : 562.59 mm  \r\n  Calotte horizontale   : 40 mm  \r\n ";
// The two messages that open every type 2150 entry, before the radius box.
const std::vector<Boite> Presentation = {
    Msg("Cadran  scaphé, calotte sphérique, \r Style point  au centre du plan sécant, ce dernier  pouvant être un "
        "oeilleton, \r\n  Déclinaison  et inclinaison  du plan sécant,\r\n       Caverne à oeilleton zénithal  "
        "(Carthage)  D= 0, Z = 0, flèche  = R * 1.995 \r\n       Calotte sphérique horizontale  D= 0, Z= 0, flèche  = "
        "R * 0.32 \r\n",
        "Cadran calotte  de sphère, scaphé."),
    Msg(" Si le rayon  de la sphère  est  inconnu, nous mesurons le diamètre du plan sécant et la flèche.")};
// Radius box. An answer meaning unknown leads to the sagitta and chord boxes.
Boite Rayon(const char* r, const char* proposition = "Inconnu") {
    return Saisie("S'il est connu, donner le rayon de la sphére  \r\n (ex. 115.7 mm, 282 mm. )  : ", "RAYON",
                  proposition, r);
}
// Asks whether to keep the computed radius; No asks the sagitta and chord again.
Boite Garder(const char* rayon, int r) {
    return OuiNon(std::string("Rayon calculé de la sphère  = ") + rayon + " mm. \r\n Le consecervons-nous ? ",
                  " Cadrans Romains", r);
}
// Takes a by value and appends b, leaving the caller's vectors untouched.
std::vector<Boite> Avec(std::vector<Boite> a, const std::vector<Boite>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// R = (h² + (c/2)²) / (2h). Sagitta 0 is refused. 562.59 and 56.33 give 282, turned down with No.
// 40 and 175 give 115.7, which is kept. Va1 is sagitta over radius, here 40 / 115.7 = 0.3457,
// expected as 0.346.
TEST(SaisieFami2, CalotteDeRayonInconnu) {
    // Sagitta 40 and chord 175: R = (87.5² / 40 + 40) / 2 = 115.70 mm.
    Banc b(2150);
    b.e.plan.Z = 1.4;
    b.Jouer(Avec(Presentation,
                 {Rayon(""), Saisie(Fleche1, "FLECHE", "562.59", "0"),
                  Msg(" Flèche refusée : elle doit être supérieure à 0 mm.", "", Boutons::Exclamation),
                  Saisie(Fleche1, "FLECHE", "562.59", "562.59"), Saisie(Corde, "CORDE", "56.33 mm.", "56.33 mm."),
                  Msg("Rayon calculé  282 mm"), Garder(" 282", Reponse::Non), Saisie(Fleche1, "FLECHE", "562.59", "40"),
                  Saisie(Corde, "CORDE", "56.33 mm.", "175"), Msg("Rayon calculé  115.7 mm"),
                  Garder(" 115.7", Reponse::Oui)}),
            [&] { Saisie_Fami2(b.e); });
    const auto& d = b.e.dimensions;
    EXPECT_EQ(d.Unite, 115.7);
    EXPECT_EQ(d.Va1, 0.346);
    EXPECT_EQ(d.Unite_Defaut, 80);
    EXPECT_EQ(d.Nom_Unite, " Rayon de la sphère. ");
    EXPECT_EQ(d.Decalage_Y, 30);
    // With Z 1.4 water is expected to be possible.
    EXPECT_TRUE(EauPossible(b.e));

    // Carthage: sagitta 562.59 and chord 56.33 give R 282, sagitta over R 1.995.
    Banc c(2150);
    // (562.59² + 28.165²) / (2 × 562.59) = 282.0 and 562.59 / 282 = 1.995. The default is 40 here,
    // against 80 in the case above.
    c.Jouer(Avec(Presentation, {Rayon("Inconnu"), Saisie(Fleche1, "FLECHE", "562.59", "562.59"),
                                Saisie(Corde, "CORDE", "56.33 mm.", "56.33"), Msg("Rayon calculé  282 mm"),
                                Garder(" 282", Reponse::Oui)}),
            [&] { Saisie_Fami2(c.e); });
    EXPECT_EQ(c.e.dimensions.Unite, 282);
    EXPECT_EQ(c.e.dimensions.Va1, 1.995);
    EXPECT_EQ(c.e.dimensions.Unite_Defaut, 40);
}

// The radius box takes its word in any case, blanks around it, as the
// sagitta's box takes "oui" (before, "inconnu" was refused as no number).
TEST(SaisieFami2, CalotteInconnuEnToutesCasses) {
    // Each spelling, blanks included, must lead to the sagitta box as "Inconnu" does.
    for (const char* mot : {"inconnu", "INCONNU", " Inconnu ", "iNcOnNu"}) {
        SCOPED_TRACE(mot);
        Banc c(2150);
        c.Jouer(Avec(Presentation, {Rayon(mot), Saisie(Fleche1, "FLECHE", "562.59", "562.59"),
                                    Saisie(Corde, "CORDE", "56.33 mm.", "56.33"), Msg("Rayon calculé  282 mm"),
                                    Garder(" 282", Reponse::Oui)}),
                [&] { Saisie_Fami2(c.e); });
        EXPECT_EQ(c.e.dimensions.Unite, 282);
    }
}

TEST(SaisieFami2, CalotteDeRayonInconnuRefuseUnRayonIncalculable) {
    // Refusal for a computed radius above 10000 mm.
    const std::string TropGrand = " Rayon calculé refusé : il doit être d'au plus 10000 mm, la plus grande unité.";
    Banc b(2150);
    // Sagitta 0.01 with chord 0 is refused as not computable. 1e-300 with 1e14 makes (c/2)² / 2h
    // overflow and is refused the same way. 1e14 with chord 10 gives about 5e13. 20001 with 2
    // gives (20001² + 1) / 40002 ≈ 10000.5. Both exceed 10000. 20000 with chord 0 gives exactly
    // 10000, which is kept with Va1 20000 / 10000 = 2.
    b.Jouer(
        Avec(Presentation,
             {Rayon("Inconnu"), Saisie(Fleche1, "FLECHE", "562.59", "0.01"), Saisie(Corde, "CORDE", "56.33 mm.", "0"),
              Msg(" Rayon calculé refusé : il doit être supérieur à 0 mm et calculable.", "", Boutons::Exclamation),
              Saisie(Fleche1, "FLECHE", "562.59", "1e-300"), Saisie(Corde, "CORDE", "56.33 mm.", "1e400"),
              Refusee("« 1e400 » est un nombre trop grand : tapez la longueur de la corde en mm, par "
                      "exemple 56.33"),
              Saisie(Corde, "CORDE", "1e400", "1e14"),
              Msg(" Rayon calculé refusé : il doit être supérieur à 0 mm et calculable.", "", Boutons::Exclamation),
              Saisie(Fleche1, "FLECHE", "562.59", "1e400"), Refusee("« 1e400 » est un nombre trop grand : tapez la longueur de la flèche en mm, "
                      "par exemple 562.59"),
              Saisie(Fleche1, "FLECHE", "1e400", "1e14"), Saisie(Corde, "CORDE", "56.33 mm.", "10"),
              // A radius of 5e13 mm: longer than the unit box takes, which proposes it next.
              Msg(TropGrand, "", Boutons::Exclamation),
              Saisie(Fleche1, "FLECHE", "562.59", "20001"), Saisie(Corde, "CORDE", "56.33 mm.", "2"),
              Msg(TropGrand, "", Boutons::Exclamation),
              Saisie(Fleche1, "FLECHE", "562.59", "20000"), Saisie(Corde, "CORDE", "56.33 mm.", "0"),
              Msg("Rayon calculé  10000 mm"), Garder(" 10000", Reponse::Oui)}),
        [&] { Saisie_Fami2(b.e); });
    EXPECT_EQ(b.e.dimensions.Unite, 10000);
    EXPECT_EQ(b.e.dimensions.Va1, 2);
    b.VerifierFini();
}

TEST(SaisieFami2, CalotteDeRayonConnu) {
    // Question asked once the radius is known. "OUI" (the proposal) or an empty answer goes
    // straight to the sagitta; a number is taken as the eyelet's radius.
    const std::string oeilleton =
        "Connaissons-nos  longueur de la flèche, point-style / fond ?  \r\n  Si NON saisissons  "
        "le rayon  de l'oeilleton (ex. : 28.165 mm,  85 mm. ) \r\n  Nous obtientrons deux "
        "solutions. \r\n ";
    auto eyelet = [&](const char* r) { return Saisie(oeilleton, " FLECHES, DEUX SOLUTIONDS", "OUI", r); };
    auto fleche = [](const char* r) { return Saisie(Fleche2, "FLECHE", "562.59", r); };
    // Shows the diameter of the cutting plane as the entry formats it.
    auto diametre = [](const char* t) { return Msg(std::string("Diamètre du plan sécant \r\n ") + t + " mm"); };
    const Boite refus = Msg(" Rayon de la sphère refusé : il doit être supérieur à 0 mm.", "", Boutons::Exclamation);
    // With eyelet e in radius R the sagittas are R ± √(R² - e²): 115.7 ± √(13386.49 - 7225) =
    // 115.7 ± 78.495. The second case refuses 0 and abc, reads 100.00049 as unit 100 and refuses
    // eyelet 100; sagitta 250 gives diameter 0. The third refuses 1e400 and 10000.1, and sagitta
    // -3 gives 0.
    struct Cas {
        std::vector<Boite> boites;
        double unite, va1, defaut;
    } cas[] = {
        // Eyelet 85 in a sphere of 115.7: the sagittas 115.7 ± 78.495.
        {{Rayon("115.7"), eyelet("85"),
          Info(" Les deux longueurs possibles de la flèches sont : \r\n  194.195 mm  ou bien  37.205 mm."),
          fleche("37.205"), diametre(" 170.093")},
         115.7,
         0.322,
         80},
        // An eyelet not below the radius has no solution; the sagitta follows.
        {{Rayon("0"), refus, Rayon("abc"),
          Refusee("« abc » n'est pas un nombre : tapez le rayon de la sphère en mm, ou Inconnu, par exemple 115.7"),
          Rayon("100.00049"), eyelet("100"),
          Msg(" Rayon de l'oeilleton refusé : il doit être inférieur au rayon de la sphère ( 100 mm).", "",
              Boutons::Exclamation),
          fleche("250"), Msg(" ZidIrAdad F > D "), diametre(" 0")},
         100,
         2,
         40},
        {{Rayon("1e400"),
          Refusee("« 1e400 » est hors des limites : tapez le rayon de la sphère en mm, ou Inconnu, d'au plus 10000, "
                  "par exemple 115.7"),
          Rayon("10000.1"),
          Refusee("« 10000.1 » est hors des limites : tapez le rayon de la sphère en mm, ou Inconnu, d'au plus 10000, "
                  "par exemple 115.7"),
          Rayon("50"), eyelet(""), fleche("-3"), Msg(" ZidIrAdad  F < 0"), diametre(" 0")},
         50,
         0,
         80},
        {{Rayon("50"), eyelet("OUI"), fleche("50"), diametre(" 100")}, 50, 1, 40},
    };
    // Z 2.5 is set, and water must be impossible in every case.
    for (const auto& c : cas) {
        Banc b(2150);
        b.e.plan.Z = 2.5;
        b.Jouer(Avec(Presentation, c.boites), [&] { Saisie_Fami2(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Unite, c.unite);
        EXPECT_EQ(d.Va1, c.va1);
        EXPECT_EQ(d.Unite_Defaut, c.defaut);
        EXPECT_FALSE(EauPossible(b.e));
        b.VerifierFini();
    }
}

TEST(SaisieFami2, CalotteAbandonneeDansSaBoucle) {
    // An empty sagitta or chord answer inside the radius loop abandons the entry.
    for (const std::vector<Boite>& boites : std::vector<std::vector<Boite>>{
             {Rayon("Inconnu"), Saisie(Fleche1, "FLECHE", "562.59", "")},
             {Rayon("Inconnu"), Saisie(Fleche1, "FLECHE", "562.59", "40"), Saisie(Corde, "CORDE", "56.33 mm.", "")},
         }) {
        Banc b(2150);
        Abandon(b, Avec(Presentation, boites), boites.back().titre);
    }
}

// Through the entry dispatcher: type 2030's own unit box is the only one.
TEST(SaisieFami2, ColonneLaRepartitionNeRedemandePasLUnite) {
    // Through the dispatcher with Dg -28 and Z 80, the column shows "Vertical uniquement" and asks
    // the unit only once. The empty style answer keeps 0.1, proposed as 5 mm for unit 50.
    Banc b(2030);
    b.e.plan.Dg = -28;
    b.e.plan.Z = 80;
    b.e.dimensions.Va2 = 0.1;
    b.Jouer({Msg("Vertical uniquement ", "Position"),
             Saisie(" Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : "
                    " Rayon du cylindre. ",
                    "PRIS   POUR   UNITE ", " 100 mm", "50"),
             Saisie(" L'unité est le rayon, donner la longueur du style droit en mm ( 0.05 à 0.4 rayon) ?  \r\n  "
                    "Exemple :  5 mm",
                    "Style droit du cadran colonne", " 5 mm", "")},
            [&] { Saisie_Parametres_Repartition(b.e); });
    const auto& d = b.e.dimensions;
    // The dispatcher's own results: no impossible case, unit 50, Echelle 200, Unite_Deja_Saisie
    // back to 0 and family 2.
    EXPECT_EQ(d.Cas_Impossible, 0);
    EXPECT_EQ(d.Unite, 50);
    EXPECT_EQ(d.Echelle, 200);
    EXPECT_EQ(d.Unite_Deja_Saisie, 0);
    EXPECT_EQ(b.e.cadran.Fami, 2);
}

// An abandoned entry leaves the set-up as it was before it.
TEST(SaisieFami2, PotDeFleursAbandonneLaisseLeReglage) {
    // A completed flower-pot entry sets Z to 0 and the unit to a radius. Here the empty direct
    // half-angle abandons through the dispatcher, and Z, Dg, Unite and Va1 must keep the values
    // set above.
    Banc b(2130);
    b.e.plan.Dg = 12;
    b.e.plan.Z = 35;
    b.e.dimensions.Unite = 44;
    b.e.dimensions.Va1 = 7;
    b.Abandon({Orientation, Calculer(Reponse::Non), Saisie(Direct, "1/2 ANGLE AU SOMMET", "13", "")},
              "1/2 ANGLE AU SOMMET", Saisie_Parametres_Repartition);
    EXPECT_EQ(b.e.plan.Z, 35);
    EXPECT_EQ(b.e.plan.Dg, 12);
    EXPECT_EQ(b.e.dimensions.Unite, 44);
    EXPECT_EQ(b.e.dimensions.Va1, 7);
}

}  // namespace
