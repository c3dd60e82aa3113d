// Entry dialogues of families 9 to 15: the simple cases and the unknown types,
// the rulers, the stepped dial, the ring, the shepherd's dials, the dial of
// Qumran, the volcano, the helical rule, the rod styles, the styleless
// cylinder and the graphs.
#include "dial/saisie_fami9_15.h"
#include "dial/saisie_parametres.h"

#include <gtest/gtest.h>

#include <cmath>

#include "banc_saisie.h"

namespace {

using namespace banc_saisie;
using Saisie_Famille = void (*)(Etat&);

// Each row runs one family entry against the same prior set-up. Rows that expect Dg -28, Z 60 or
// offset 7 prove the entry left that value alone. Rows that expect 0/90 or 1e-15/90 show an entry
// that forces the plane.
TEST(SaisieFami9a15, CasSimples) {
    // This warning box is expected before the type 1460 entry sets its unit name. It is the only
    // boxed row of family 9 here.
    const Boite medaille =
        Msg("   Ce cadran  médaille  de hauteur est erroné, mais il existe, on peut   \r\n  en "
            "rencontrer. Sa place est ici justifiée par le fait que seule la reconstitution \r\n  de "
            "son mode  de tracé  permet de démontrer  qu'il est erroné.",
            "Cadran erroné", Boutons::Exclamation);
    // This box is expected only for the family-15 type 2400.
    const Boite horloge =
        Msg(" Le rayon demandé est celui du cercle des graphismes, 84% du cercle dessiné avec les "
            "chiffres des heures et graduations des minutes");
    // Each row holds the entry function, the boxes it must show in order (empty for none), and the
    // values the dimensions and plane must hold afterwards.
    struct Cas {
        Saisie_Famille saisie;
        int type;
        std::vector<Boite> boites;
        const char* nom;
        double defaut, unite, decalage, dg, z;
    } cas[] = {
        {Saisie_Fami9, 1400, {}, " Rayon du cadran ", 60, 60, 50, -28, 60},
        {Saisie_Fami9, 1410, {}, " Rayon du cadran ", 50, 50, 50, -28, 60},
        {Saisie_Fami9, 1420, {}, " Hauteur du gnomon  ", 5, 5, 0, -28, 60},
        {Saisie_Fami9, 1430, {}, " Axe demi cycloïde ", 15, 15, 0, -28, 60},
        // The astroid horseshoe keeps the previous offset.
        {Saisie_Fami9, 1431, {}, " Rayon du quart d'astroïde  ", 50, 50, 7, -28, 60},
        {Saisie_Fami9,
         1460,
         {medaille},
         " Style théorique horizontal au point haut (palier)  du cadran.",
         50,
         50,
         0,
         0,
         90},
        {Saisie_Fami10, 1500, {}, " Rayon du cercle des droites d'heure. ", 50, 50, 0, -28, 60},
        {Saisie_Fami11, 1600, {}, "Rayon ducadran.", 80, 80, 0, -28, 60},
        {Saisie_Fami11, 1610, {}, "Rayon ducadran.", 80, 80, 0, -28, 60},
        {Saisie_Fami11, 1700, {}, "Rayon du cadran.", 80, 80, 25, -28, 60},
        {Saisie_Fami13, 2015, {}, " Rayon du cadran.", 55, 55, 50, 0, 90},
        {Saisie_Fami13, 2080, {}, " Rayon ducadran.", 50, 50, 20, -28, 60},
        {Saisie_Fami15, 2400, {horloge}, "Rayon du intérieur  des chiffres.", 60, 60, 0, 1e-15, 90},
    };
    // A fresh bench per row, so no row sees what an earlier row wrote.
    for (const auto& c : cas) {
        Banc b(c.type);
        // These three presets are the sentinels the dg, z and decalage columns are compared
        // against.
        b.e.plan.Dg = -28;
        b.e.plan.Z = 60;
        b.e.dimensions.Decalage_Y = 7;
        // The call runs inside Jouer with the row's boxes as the expected dialogue.
        b.Jouer(c.boites, [&] { c.saisie(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Nom_Unite, c.nom) << c.type;
        EXPECT_EQ(d.Unite_Defaut, c.defaut) << c.type;
        EXPECT_EQ(d.Unite, c.unite) << c.type;
        EXPECT_EQ(d.Decalage_Y, c.decalage) << c.type;
        EXPECT_EQ(b.e.plan.Dg, c.dg) << c.type;
        EXPECT_EQ(b.e.plan.Z, c.z) << c.type;
        // Only type 1431 must mark the dial with the quarter-astroid style; every other row
        // expects false.
        EXPECT_EQ(StyleQuartDAstroide(b.e.cadran), c.type == 1431) << c.type;
        // Type 2080 also sets Va1 to 1, which the table has no column for.
        if (c.type == 2080) {
            EXPECT_EQ(d.Va1, 1);
        }
    }
}

TEST(SaisieFami9a15, MedailleEtUniteImposees) {
    // The medal's unit is 45 whatever it was; other defaults keep a set unit.
    Banc b(1470);
    // Both benches preset the unit to 30, so the forced 45 of type 1470 can be told from a kept
    // unit.
    b.e.dimensions.Unite = 30;
    b.Jouer({}, [&] { Saisie_Fami9(b.e); });
    EXPECT_EQ(b.e.dimensions.Unite, 45);
    EXPECT_EQ(b.e.dimensions.Nom_Unite, " Rayon de la médaille");
    // The medal also forces a horizontal plane facing south: Dg 0, Z 90.
    EXPECT_EQ(b.e.plan.Dg, 0);
    EXPECT_EQ(b.e.plan.Z, 90);
    // Type 1400 under the same preset keeps 30, unlike 1470.
    Banc c(1400);
    c.e.dimensions.Unite = 30;
    c.Jouer({}, [&] { Saisie_Fami9(c.e); });
    EXPECT_EQ(c.e.dimensions.Unite, 30);
}

// Types an entry has no case for show at most one message and must leave the unit name, unit,
// default unit and plane as they were.
TEST(SaisieFami9a15, TypesSansCasGardentLUnitePrecedente) {
    struct Cas {
        Saisie_Famille saisie;
        int type;
        std::vector<Boite> boites;
    } cas[] = {
        {Saisie_Fami9,
         2090,
         {Msg("  Saisies paramètres  cadrans fami 9, N°   2090   non programmée", "", Boutons::Exclamation)}},
        {Saisie_Fami10, 1510, {Msg("ZidIrAdad,  Fami 9, cadran :  1510")}},
        {Saisie_Fami11, 1620, {Msg("Non programmé paramètres, cadran type :  1620 Fami 11")}},
        {Saisie_Fami12, 1760, {Msg(" Cadran de la famille 12 non programmé 1760")}},
        {Saisie_Fami13, 2075, {Msg(" Saisie Fami 13, N° cadran non trouvé :  2075")}},
        // Family 15 asks and shows nothing for its other types.
        {Saisie_Fami15, 1930, {}},
    };
    // Each field gets a distinctive value before the call, so a write to any of them makes the
    // checks below fail.
    for (const auto& c : cas) {
        Banc b(c.type);
        b.e.dimensions.Nom_Unite = "avant";
        b.e.dimensions.Unite = 12;
        b.e.dimensions.Unite_Defaut = 13;
        b.e.plan.Dg = 5;
        b.Jouer(c.boites, [&] { c.saisie(b.e); });
        EXPECT_EQ(b.e.dimensions.Nom_Unite, "avant") << c.type;
        EXPECT_EQ(b.e.dimensions.Unite, 12) << c.type;
        EXPECT_EQ(b.e.dimensions.Unite_Defaut, 13) << c.type;
        EXPECT_EQ(b.e.plan.Dg, 5) << c.type;
    }
}

// This prompt prefix is shared by the ruler and stepped-dial width boxes. The proposed width is
// passed separately in each box.
const std::string Largeur = " En  mm, largeur du poncif.  \r\n  Nous proposons  : ";

// At 48.83 an empty width keeps the proposed 80 and the answer 25 comes out as Z 10, the 10°
// ceiling in the prompt. At -33.9, "120 mm" gives Va1 120, 7 stays 7, and the dial turns to Dg
// 180. An empty inclination gives Z 0, and a width of 1e14 is kept as typed.
TEST(SaisieFami9a15, RegleEgyptienne) {
    const Boite presentation = Info(
        "Le poncif calculé sera collé sur un plan incliné.  \r\n  Nous allons saisir la "
        "largeur du poncif  en mm  \r\n   ");
    // The inclination box always proposes " 0°"; only the typed answer changes.
    auto inclinaison = [](const char* r) {
        return Saisie(" L'inclinaison peut atteindre 10°   \r\n  Conservons-nous ? ", "Inclinaison", " 0°", r);
    };
    struct Cas {
        double phi;
        const char* largeur;
        const char* inclinaison;
        double va1, z, dg;
    } cas[] = {{48.83, "", "25", 80, 10, 0},
               {-33.9, "120 mm", "7", 120, 7, 180},
               {0, "1e14", "", 1e14, 0, 0}};
    for (const auto& c : cas) {
        Banc b(1440, c.phi);
        // Z is preset to 45 so each row shows the plane's inclination replaced by the answer.
        b.e.plan.Z = 45;
        // Boxes come in this order: presentation, width, then inclination.
        b.Jouer({presentation, Saisie(Largeur, " ", " 80 mm", c.largeur), inclinaison(c.inclinaison)},
                [&] { Saisie_Fami9(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Va1, c.va1);
        EXPECT_EQ(b.e.plan.Z, c.z);
        EXPECT_EQ(b.e.plan.Dg, c.dg);
        EXPECT_EQ(d.Nom_Unite, " Style droit au bas de la règle-cadran.");
        EXPECT_EQ(d.Unite_Defaut, 20);
        EXPECT_EQ(d.Decalage_Y, 20);
    }
}

TEST(SaisieFami9a15, CadranAGradins) {
    const Boite presentation = Info(
        "Le poncif calculé sera collé sur un plan incliné    \r\n  Nous allons saisir la "
        "largeur du poncif  en mm  \r\n   puis l'inclinaison du plan en degrés. ");
    // The proposal is passed with its leading space and used both in the prompt and, with a degree
    // sign, as the default.
    auto inclinaison = [](const char* proposee, const char* r) {
        return Saisie(std::string(" Nous proposons une inclinaison d'environ ") + proposee +
                          "°, \r\n  Nous pouvons modifier cette valeur par défaut :  ",
                      "Inclinaison", std::string(proposee) + "°", r);
    };
    // This advice is expected whenever an inclination under 10 is typed, before the question is
    // asked again.
    const Boite conseil = Msg("Pour moins de 10° choisir le cadran n° 1440");
    {
        // At Paris the proposal is 49 + 20; 5 gets the advice and the question again.
        Banc b(1450);
        // The answer "69°" is taken with its degree sign, and the empty width keeps the proposed
        // 150.
        b.Jouer({presentation, Saisie(Largeur, " ", " 150 mm", ""), inclinaison(" 69", "5"), conseil,
                 inclinaison(" 69", "69°")},
                [&] { Saisie_Fami9(b.e); });
        EXPECT_EQ(b.e.dimensions.Va1, 150);
        EXPECT_EQ(b.e.plan.Z, 69);
        // Default unit and offset are both 50 here, with the same unit name as type 1460.
        EXPECT_EQ(b.e.dimensions.Unite_Defaut, 50);
        EXPECT_EQ(b.e.dimensions.Decalage_Y, 50);
        EXPECT_EQ(b.e.dimensions.Nom_Unite, " Style théorique horizontal au point haut (palier)  du cadran.");
    }
    {
        // At 75 the proposal is capped at 90, as is a larger answer.
        Banc b(1450, 75);
        // A typed width of 100 and an inclination of 360 both pass; only Z is checked, and it is
        // capped to 90.
        b.Jouer({presentation, Saisie(Largeur, " ", " 150 mm", "100"), inclinaison(" 90", "360")},
                [&] { Saisie_Fami9(b.e); });
        EXPECT_EQ(b.e.plan.Z, 90);
    }
    {
        // Letters are refused and the box asked again with them; an empty
        // answer then abandons.
        Banc b(1450);
        // Abandon's second argument is the title of the box left unanswered; the rejected text
        // comes back as that box's default.
        b.Abandon({presentation, Saisie(Largeur, " ", " 150 mm", ""), inclinaison(" 69", "abc"),
                   Refusee("« abc » n'est pas un nombre : tapez l'inclinaison du plan en degrés, par exemple 60"),
                   Saisie(" Nous proposons une inclinaison d'environ  69°, \r\n  Nous pouvons modifier cette valeur "
                          "par défaut :  ",
                          "Inclinaison", "abc", "")},
                  "Inclinaison", Saisie_Fami9);
    }
}

// Each case gives a latitude, the boxes expected, and the expected Va1, Va2 and Dg. Va1 is 90 at
// 20° but 20 at the other latitudes. South of the equator Va2 becomes -2 and the dial turns to Dg
// 180.
TEST(SaisieFami9a15, Anneau) {
    // The noon altitudes at the declinations 0 and 11.5 differ by 11.5
    // (refraction off), so the ratio is 2 wherever the Sun culminates.
    struct Cas {
        double phi;
        std::vector<Boite> boites;
        double va1, va2, dg;
    } cas[] = {
        {20, {}, 90, 2, 0},
        {48.83, {}, 20, 2, 0},
        {-33.9, {}, 20, -2, 180},
        {65, {Msg(" Cadran impossible à cette latitude, trop forte.")}, 20, 2, 0},
    };
    for (const auto& c : cas) {
        Banc b(2010, c.phi);
        b.Jouer(c.boites, [&] { Saisie_Fami9(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Va1, c.va1) << c.phi;
        EXPECT_EQ(d.Va2, c.va2) << c.phi;
        EXPECT_EQ(b.e.plan.Dg, c.dg);
        EXPECT_EQ(b.e.plan.Z, 90);
        // Declination 11.5 is set in every case, matching the altitudes compared in the ratio.
        EXPECT_EQ(b.e.astre.De, 11.5);
        EXPECT_EQ(d.Nom_Unite, " Rayon du cadran (extérieur ou intérieur).");
        EXPECT_EQ(d.Unite_Defaut, 50);
    }
    // Near the tropic the Sun at 11.5° culminates on the other side of the
    // zenith, and the ratio changes sign.
    Banc b(2010, 5);
    b.Jouer({}, [&] { Saisie_Fami9(b.e); });
    // At latitude 5 the noon altitudes are 83.5 and 85. So (167 - 170) / 11.5 = -0.2609, which
    // rounds to -0.26.
    EXPECT_EQ(b.e.dimensions.Va2, Arrondi((2 * (90 - 6.5) - 2 * (90 - 5)) / 11.5, 2));
}

// Above 60 degrees the ring dial is warned twice: by the entry dispatcher for
// any family-9 dial, and by its own dialogue.
TEST(SaisieFami9a15, AnneauTropAuNordAverti2Fois) {
    Banc b(2010, 65);
    b.e.plan.Dg = 0;
    b.e.plan.Z = 90;
    const Boite latitude = Msg(" Cadran impossible à cette latitude, trop forte.");
    // The dispatcher first shows the position message, then the latitude warning twice, then the
    // unit box whose prompt ends with the ring's unit name.
    b.Jouer({Msg(" Déclinaison gnomonique  = azimut du Soleil", "Position"), latitude, latitude,
             Saisie(" Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : "
                    " Rayon du cadran (extérieur ou intérieur).",
                    "PRIS   POUR   UNITE ", " 50 mm", "")},
            [&] { Saisie_Parametres_Repartition(b.e); });
    // An empty answer keeps the proposed 50; the scale is then 100 × 50 / 50 = 100.
    EXPECT_EQ(b.e.dimensions.Unite, 50);
    EXPECT_EQ(b.e.dimensions.Echelle, 100);
}

TEST(SaisieFami9a15, CylindreDeBerger) {
    const Boite presentation =
        Msg("Le poncif calculé sera collé sur une partie de  cylindre.  \r\n  La largeur du poncif "
            " en mm  est une partie de la circonférence du cylindre. \r\n  Cette largeur est à "
            "choisir, exemple . :  2  fois le diamêtre. \r\n ");
    // The proposal is passed with its surrounding text (" 60 mm ? "), so a change of format shows
    // up in the box comparison.
    auto largeur = [](const char* proposee, const char* r) {
        return Saisie(" En  mm, donner la largeur des graphismes, par exemple  2 fois le diamêtre :  ",
                      " Largeur des graphismes du  berger", proposee, r);
    };
    // The width in force is proposed where it is the shepherd's dial's own;
    // another type's Va1 (the bifilar 800's wires) is not: the default.
    struct Cas {
        double va1;
        int typeDesVa;
        Boite question;
        double va1_apres;
    } cas[] = {{0, 2050, largeur(" 60 mm ? ", ""), 60},
               {45, 2050, largeur(" 45 mm ? ", ""), 60},
               {45, 2050, largeur(" 45 mm ? ", "100"), 100},
               {1.3, 800, largeur(" 60 mm ? ", "60"), 60},
               {45, 0, largeur(" 60 mm ? ", "70"), 70}};
    for (const auto& c : cas) {
        Banc b(2050);
        b.e.dimensions.Va1 = c.va1;
        b.e.dimensions.TypeDesVa = c.typeDesVa;
        b.Jouer({presentation, c.question}, [&] { Saisie_Fami9(b.e); });
        EXPECT_EQ(b.e.dimensions.Va1, c.va1_apres);
        EXPECT_EQ(b.e.plan.Z, 90);
        EXPECT_EQ(b.e.plan.Dg, 0);
        EXPECT_EQ(b.e.dimensions.Nom_Unite, " Style droit sur le cadran.");
        EXPECT_EQ(b.e.dimensions.Decalage_Y, 50);
    }
}

// This is the title shared by the three cone boxes.
const std::string Cone = "Caractéristique du cône. ";
// Each helper builds a cone box with its fixed proposal and the given answer.
Boite Haut(const char* r) { return Saisie(" Diamètre  à ligne de hauteur zéro (Haut ) ", Cone, "58", r); }
Boite Bas(const char* r) { return Saisie(" Diamètre du bas: ", Cone, " 72", r); }
Boite Generatrice(const char* r) { return Saisie(" Longueur de la génératrice du tronc de cône: ", Cone, "76", r); }
Boite Partie(const char* r) {
    // The graphs box has its own title, unlike the cone boxes.
    return Saisie(" Partie de la circonférence occupée par les graphismes 20 à 90 % : ",
                  "Caractéristique des graphismes. ", "75", r);
}
// Every conical shepherd entry starts with these two boxes: the style length, answered empty over
// the proposal 27.5, then the dial's message.
const std::vector<Boite> DebutBerger = {
    Saisie(" La longueur du style détermine la longueur des ombres. \r\n  Quel est la longueur du style  ? ", " Style",
           " 27.5 mm ? ", ""),
    Msg("Cadran de Berger tronc-conique,  (Timbale renversée), \r ", "Berger conique")};
// Berger prefixes any box sequence with that opening.
std::vector<Boite> Berger(const std::vector<Boite>& suite) {
    std::vector<Boite> b = DebutBerger;
    b.insert(b.end(), suite.begin(), suite.end());
    return b;
}
// A refusal here is an exclamation box with an empty title.
Boite Refus(const char* t) { return Msg(t, "", Boutons::Exclamation); }

TEST(SaisieFami9a15, BergerConique) {
    // 58, 72 and 76: the half-angle asin(14 / 152) = 5.28°, the apex 58 x 76 / 14
    // from the top rim.
    Banc c(2140);
    // 10 and 96 are asked again with no message; 75 is kept.
    c.Jouer(Berger({Haut("58"), Bas("72"), Generatrice("76"), Partie("10"), Partie("96"), Partie("75")}),
            [&] { Saisie_Fami9(c.e); });
    const auto& d = c.e.dimensions;
    // Half-angle = asin((72 - 58) / (2 × 76)).
    const double demiAngle = std::asin(14.0 / 152) * 180 / M_PI;
    EXPECT_NEAR(demiAngle, 5.28, 0.005);
    // The cone's inclination is 90 minus the half-angle.
    EXPECT_NEAR(c.e.plan.Z, 90 - demiAngle, 1e-12);
    EXPECT_NEAR(c.e.plan.Z, 84.72, 0.005);
    // Va1 is twice the typed share: 75% gives 1.5.
    EXPECT_EQ(d.Va1, 1.5);
    // Va2 keeps the top diameter.
    EXPECT_EQ(d.Va2, 58);
    // Va3 is 58 × 76 / 14 = 4408 / 14 = 314.857, the apex distance from the top rim.
    EXPECT_NEAR(d.Va3, 314.857, 0.0005);
    // The empty style answer keeps 27.5 as both the unit and its default.
    EXPECT_EQ(d.Unite, 27.5);
    EXPECT_EQ(d.Unite_Defaut, 27.5);
    EXPECT_EQ(d.Nom_Unite, " Style horizontal.");
    EXPECT_EQ(d.Decalage_Y, 30);
    EXPECT_EQ(c.e.plan.Dg, 0);
}

TEST(SaisieFami9a15, BergerConiqueRefuseUnConeImpossible) {
    Banc b(2140);
    // With a unit of 40 in force, the style box proposes " 40 mm ? ", and the answer 35 replaces
    // it.
    b.e.dimensions.Unite = 40;
    // Each refusal restarts the cone at the top-diameter box. Bottom 200 minus top 10 gives 190,
    // more than 2 × 50, so that cone is refused.
    std::vector<Boite> boites = {
        Saisie(" La longueur du style détermine la longueur des ombres. \r\n  Quel est la longueur du style  ? ",
               " Style", " 40 mm ? ", "35"),
        DebutBerger[1],
        Haut("58"),
        Bas("72"),
        Generatrice("0"),
        Refus(" Génératrice refusée : elle doit être supérieure à 0 mm."),
        Haut("10"),
        Bas("200"),
        Generatrice("50"),
        Refus(" Cône impossible : l'écart entre le diamètre du bas et celui du haut doit être au plus égal à 2 fois la "
              "génératrice ( 50 mm)."),
        // A diameter beyond any number is refused and asked again.
        Haut("1e400"),
        Refusee("« 1e400 » est un nombre trop grand : tapez le diamètre du haut en mm, par exemple 58"),
        Saisie(" Diamètre  à ligne de hauteur zéro (Haut ) ", Cone, "1e400", "0"),
        Bas("0"),
        Generatrice("76"),
        Refus(" Cône impossible : les diamètres ne peuvent être nuls tous les deux."),
        // asin(150 / 152) = 80.7°: too open.
        Haut("0"),
        Bas("150"),
        Generatrice("76"),
        Msg(" Cas cône trop ouvert (> 70°), impossible.", "", Boutons::Exclamation),
        // Equal diameters: the bottom one is taken 1.0001 times larger.
        Haut("60"),
        Bas("60"),
        Generatrice("76"),
        Partie("95"),
    };
    b.Jouer(boites, [&] { Saisie_Fami9(b.e); });
    const auto& d = b.e.dimensions;
    EXPECT_EQ(d.Unite, 35);
    // 95% gives 1.9, so 95 is kept though 96 was asked again earlier.
    EXPECT_EQ(d.Va1, 1.9);
    // The bottom becomes 60.006, so Va3 = 60 × 76 / 0.006 = 760000.
    EXPECT_NEAR(d.Va3, 60 * 76 / (60 * 1.0001 - 60), 1e-6);
    b.VerifierFini();
}

TEST(SaisieFami9a15, BergerConiqueAbandonneDansSesBoucles) {
    // Each suite stops at an empty answer in a different one of the four asking loops.
    for (const auto& suite : std::vector<std::vector<Boite>>{{Haut("")},
                                                             {Haut("58"), Bas("")},
                                                             {Haut("58"), Bas("72"), Generatrice("")},
                                                             {Haut("58"), Bas("72"), Generatrice("76"), Partie("")}}) {
        Banc b(2140);
        // The abandon is checked against the title of the last, unanswered box.
        b.Abandon(Berger(suite), suite.back().titre, Saisie_Fami9);
    }
}

TEST(SaisieFami9a15, Qumran) {
    // The proposal is passed without the degree sign, which is added for the default.
    auto question = [](const char* proposee, const char* r) {
        return Saisie(" Nous proposons  pour 1/2 angle au sommet   \r\n  (76°  pour Qumran)  \r\n  ",
                      " 1/2 angle au sommet ", std::string(proposee) + "°", r);
    };
    {
        // At 31.7 the proposal is 90 - (32 + 20) = 38; 9 and 89 are refused.
        Banc b(2148, 31.7);
        // 9 gets the under-10 message and 89 the over-88 message. Each is followed by the question
        // again, and "38°" is then taken.
        b.Jouer({question(" 38", "9"), Msg("moins de 10°  impossible "), question(" 38", "89"),
                 Msg("plus de 88°  impossible"), question(" 38", "38°")},
                [&] { Saisie_Fami9(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Va1, 38);
        // Z is 90 minus the half-angle: 90 - 38 = 52.
        EXPECT_EQ(b.e.plan.Z, 52);
        EXPECT_EQ(b.e.plan.Dg, 0);
        // A dial entered this way must allow water.
        EXPECT_TRUE(EauPossible(b.e));
        EXPECT_EQ(d.Unite_Defaut, 40);
        EXPECT_EQ(d.Decalage_Y, -10);
        EXPECT_EQ(d.Nom_Unite, " Rayon du cercle  coupe droite. ");
    }
    {
        // Qumran's own 76 is proposed again; at 75° of latitude the proposal
        // is the smallest the box takes.
        Banc b(2148, 75);
        // With Va1 76 owned by type 2148, the proposal is "76", without a leading space, and Z
        // comes out as 90 - 76 = 14.
        b.e.dimensions.Va1 = 76;
        b.e.dimensions.TypeDesVa = 2148;
        b.Jouer({question("76", "76")}, [&] { Saisie_Fami9(b.e); });
        EXPECT_EQ(b.e.plan.Z, 14);
        // At -75 the formula gives 90 - 95 = -5, so 10 is proposed. An empty answer then abandons.
        Banc c(2148, -75);
        c.Abandon({question(" 10", "")}, " 1/2 angle au sommet ", Saisie_Fami9);
    }
}

// Beyond 60 degrees of latitude, 90 - (latitude + 20) falls under the 10
// degrees the box takes: its proposal stays within them, and taking it ends
// the entry at once.
TEST(SaisieFami9a15, QumranProposeCeQuIlAccepte) {
    // Both hemispheres and a near-polar latitude fall under the 10° floor.
    for (double phi : {61.8, 63.0, -70.2, 89.9}) {
        SCOPED_TRACE(phi);
        Banc b(2148, phi);
        b.Jouer({Saisie(" Nous proposons  pour 1/2 angle au sommet   \r\n  (76°  pour Qumran)  \r\n  ",
                        " 1/2 angle au sommet ", " 10°", " 10°")},
                [&] { Saisie_Fami9(b.e); });
        // Taking the proposal gives Va1 10 and Z 80, with no refusal box.
        EXPECT_EQ(b.e.dimensions.Va1, 10);
        EXPECT_EQ(b.e.plan.Z, 80);
    }
}

TEST(SaisieFami9a15, VolcanEtGraphes) {
    // This yes/no box decides the mean-time line shape for type 1630.
    const std::string forme =
        " Pour le temps moyen :   \r\n      > OUI,  les lignes seront des HUIT.    \r\n      > NON, "
        "les lignes seront des sinueuses de 1 an.    \r\n ";
    const std::string axeY =
        "Voulez-vous  allonger l'axe des y (vertical ) ?  \r\n  Donner le coefficient (0.1 à 10) :";
    const std::string axeDates =
        "Voulez-vous  allonger l'axe des dates (horizontal) ?  \r\n  Donner le coefficient (0.1 à 10) :";
    // Each case gives the entry function, the type, the boxes expected and the expected Va1 and
    // Va6. For 1630, yes gives Va6 -1 and no gives 0.
    struct Cas {
        Saisie_Famille saisie;
        int type;
        std::vector<Boite> boites;
        double va1, va6;
    } cas[] = {
        {Saisie_Fami11,
         1630,
         {OuiNon(forme, "Forme lignes temps moyen", Reponse::Oui), Saisie(axeY, "Etalement des dates", " 1", "0")},
         0.1,
         -1},
        {Saisie_Fami11,
         1630,
         {OuiNon(forme, "Forme lignes temps moyen", Reponse::Non), Saisie(axeY, "Etalement des dates", " 1", "25")},
         10,
         0},
        {Saisie_Fami11,
         1630,
         {OuiNon(forme, "Forme lignes temps moyen", Reponse::Non), Saisie(axeY, "Etalement des dates", " 1", "2.34")},
         2.3,
         0},
        {Saisie_Fami11,
         1630,
         {OuiNon(forme, "Forme lignes temps moyen", Reponse::Oui), Saisie(axeY, "Etalement des dates", " 1", "")},
         1,
         -1},
        {Saisie_Fami15, 2500, {Saisie(axeDates, "Etalement des dates", "+0.7", "1e14")}, 10, 0},
        {Saisie_Fami15, 2510, {Saisie(axeDates, "Etalement des dates", "+0.7", "")}, 0.7, 0},
        {Saisie_Fami15, 2510, {Saisie(axeDates, "Etalement des dates", "+0.7", "-1e14")}, 0.1, 0},
    };
    for (const auto& c : cas) {
        Banc b(c.type);
        // Va6 is preset to 5 so every 1630 row shows it overwritten.
        b.e.dimensions.Va6 = 5;
        b.Jouer(c.boites, [&] { c.saisie(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Va1, c.va1) << c.type;
        if (c.type == 1630) {
            EXPECT_EQ(d.Va6, c.va6);
            // ReponseTexte follows the shape: "6" for yes (Va6 -1), "7" for no.
            EXPECT_EQ(b.e.reglages.ReponseTexte, c.va6 == -1 ? "6" : "7");
            EXPECT_EQ(d.Nom_Unite, " Distance fil / cadran.");
            EXPECT_EQ(d.Unite_Defaut, 15);
            EXPECT_EQ(d.Decalage_Y, 25);
        } else {
            // The family-15 graphs force Dg to 1e-15, not 0, and Z to 90.
            EXPECT_EQ(b.e.plan.Dg, 1e-15);
            EXPECT_EQ(b.e.plan.Z, 90);
            EXPECT_EQ(d.Nom_Unite, " Largeur du plan  (abscisse) ");
            EXPECT_EQ(d.Unite_Defaut, 183);
            EXPECT_EQ(d.Decalage_Y, 0);
        }
    }
}

TEST(SaisieFami9a15, RegleAStyleHelicoidal) {
    // The plane is polar: inclined by the latitude, facing the pole's side;
    // on the equator, facing the sky.
    struct Cas {
        // Each case gives the latitude and the expected Dg and Z.
        double phi, dg, z;
    } cas[] = {{48.83, 0, 48.83}, {-33.9, 180, 33.9}, {0, 0, 0}};
    for (const auto& c : cas) {
        Banc b(1750, c.phi);
        // The one box expected is built from the catalogue's position text for type 1750.
        b.Jouer({Msg("Particlarité : " + b.e.cadran.Catalogue_Cadrans.Position(1750))}, [&] { Saisie_Fami12(b.e); });
        EXPECT_EQ(b.e.plan.Dg, c.dg);
        // Z equals the absolute latitude: 33.9 in the south, where Dg is 180.
        EXPECT_NEAR(b.e.plan.Z, c.z, 1e-9);
        // Declination is reset to 0 in every case.
        EXPECT_EQ(b.e.astre.De, 0);
        EXPECT_EQ(b.e.dimensions.Nom_Unite, " Rayon du style hélicoïdal ");
        EXPECT_EQ(b.e.dimensions.Unite_Defaut, 20);
        EXPECT_EQ(b.e.dimensions.Decalage_Y, 40);
    }
}

TEST(SaisieFami9a15, StylesEnTigesSurCylindre) {
    const std::string rayon =
        " Nous devons avoir deux données la longueur des styles,   \r\n  et le rayon   du cylindre "
        "disponible.    \r\n  Donner le rayon du cylindre  ";
    auto longueur = [](const char* proposee, const char* r) {
        return Saisie(" Longueur des styles,  ? ", "Styles:  tiges-lignes horaires d'un cadran horizontal.", proposee,
                      r);
    };
    // This refusal comes from the entry itself; a negative value is stopped earlier by the number
    // parser, with its own message.
    const Boite refus = Refus(" Rayon du cylindre refusé : il doit être supérieur à 0 mm.");
    // Each case gives the boxes expected and the Unite and Va1 they must leave. Unite holds the
    // radius and Va1 the length divided by the radius.
    struct Cas {
        std::vector<Boite> boites;
        double unite, va1;
    } cas[] = {
        {{Saisie(rayon, "RAYON", " 30 mm", "0"), refus, Saisie(rayon, "RAYON", " 30 mm", "-4"),
          Refusee("« -4 » est hors des limites : tapez le rayon du cylindre en mm entre 0 et 10000, par exemple 30"),
          Saisie(rayon, "RAYON", "-4", "40"), longueur(" 40 mm", "10")},
         40,
         0.25},
        {{Saisie(rayon, "RAYON", " 30 mm", ""), longueur(" 30 mm", "")}, 30, 1},
        {{Saisie(rayon, "RAYON", " 30 mm", "1e-300"), longueur(" 1E-300 mm", "1e400"),
          Refusee("« 1e400 » est un nombre trop grand : tapez la longueur des styles en mm, par exemple 30"),
          longueur("1e400", "1e14"), Refus(" Valeur trop grande, refusée : le calcul la dépasserait."),
          longueur(" 1E-300 mm", "3")},
         1e-300,
         3e300},
    };
    for (const auto& c : cas) {
        Banc b(2060);
        b.Jouer(c.boites, [&] { Saisie_Fami12(b.e); });
        const auto& d = b.e.dimensions;
        EXPECT_EQ(d.Unite, c.unite);
        EXPECT_DOUBLE_EQ(d.Va1, c.va1);
        EXPECT_EQ(d.Unite_Defaut, 30);
        EXPECT_EQ(d.Nom_Unite, " Rayon du cadran.");
        EXPECT_EQ(d.Decalage_Y, 50);
        b.VerifierFini();
    }
}

TEST(SaisieFami9a15, CylindreSansStyle) {
    const std::string forme =
        "Le cadran est cylindrique, sa coupe droite est obligatoirement horizontale. \r\n  Pour le temps moyen :   "
        "\r\n "
        "     > OUI, les lignes seront déployées sur un an, elles seront des sinueuses.   \r\n      > NON, les lignes "
        "seront repliées sur un semestre, elles seront des  HUIT.    \r\n ";
    for (int r : {Reponse::Oui, Reponse::Non}) {
        Banc b(2070);
        b.Jouer({OuiNon(forme, "Forme lignes temps moyen", r)}, [&] { Saisie_Fami13(b.e); });
        // Yes gives Va6 0 with ReponseTexte "6"; no gives Va6 1 with "7". Va1 is 1 either way.
        EXPECT_EQ(b.e.dimensions.Va6, r == Reponse::Non ? 1 : 0);
        EXPECT_EQ(b.e.dimensions.Va1, 1);
        EXPECT_EQ(b.e.reglages.ReponseTexte, r == Reponse::Non ? "7" : "6");
        EXPECT_EQ(b.e.dimensions.Unite_Defaut, 30);
        EXPECT_EQ(b.e.dimensions.Nom_Unite, " Rayon ducadran.");
    }
}

}  // namespace
