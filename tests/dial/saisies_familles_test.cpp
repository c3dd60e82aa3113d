// The entry dialogues of families 1 and 3 to 8: per type, the unit segment
// (name, default, unit), the drawing offset, the forced plane, the type's own
// parameters and the boxes shown; and each family's message for a type it
// does not know, which changes nothing.
#include "dial/saisies_familles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "saisie_essai.h"

using namespace saisie_essai;

namespace {

// Spliced between prompt pieces so the expected texts match the dialogues' line breaks exactly,
// with the spaces on each side of the CR LF.
const std::string CrLfT = " \r\n ";

// What a dialogue leaves.
struct Attendu {
    // Expected Nom_Unite.
    std::string nom;
    // Expected Unite_Defaut, Unite and Decalage_Y, then the plane's Dg and Z as the dialogue
    // leaves them.
    double defaut, unite, decalage, Dg, Z;
};

// Exact checks of the unit's name, default and value, so a default that differs from the unit
// shows a unit that was kept. Dg and Z get a 1e-12 tolerance because a dialogue may compute them,
// for example 180 for a southern latitude.
void Verifier(const Saisie& s, const Attendu& a) {
    const EtatDimensions& d = s.e.dimensions;
    EXPECT_EQ(d.Nom_Unite, a.nom);
    EXPECT_EQ(d.Unite_Defaut, a.defaut);
    EXPECT_EQ(d.Unite, a.unite);
    EXPECT_EQ(d.Decalage_Y, static_cast<float>(a.decalage));
    EXPECT_NEAR(s.e.plan.Dg, a.Dg, 1e-12);
    EXPECT_NEAR(s.e.plan.Z, a.Z, 1e-12);
}

// A type unknown to its family's dialogue: the family's message, nothing changed.
void TypeInconnu(void (*saisie)(Etat&), int type, const std::string& message) {
    // A tilted, declining plane (Dg -28, Z 70), so an unknown type that forced a plane would show
    // in Verifier.
    Saisie s(type, 48.83, -28, 70);
    EtatDimensions& d = s.e.dimensions;
    // Values no dialogue would leave, so any write to the dimensions breaks the check below.
    d.Nom_Unite = "Nom d'avant";
    d.Unite_Defaut = 33;
    d.Unite = 0;
    d.Decalage_Y = 7;
    d.Va1 = 4;
    // The family's message is the one box queued for the run.
    s.d.Message(message);
    saisie(s.e);
    Verifier(s, {"Nom d'avant", 33, 0, 7, -28, 70});
    EXPECT_EQ(d.Va1, 4);
}

// A type whose dialogue asks one value into Va1: the box's title and
// proposal, Va1 for each answer, and what the dialogue leaves.
struct ValeurDemandee {
    // The prompt to answer, and the title and default that box 0 must show.
    std::string question, titre, proposition;
    // Each typed answer paired with the Va1 it must give.
    std::vector<std::pair<std::string, double>> reponses;
};
void Demander(void (*saisie)(Etat&), int type, double Dg, double Z, const ValeurDemandee& v, const Attendu& a) {
    // A fresh Saisie per answer, so no answer sees what an earlier one left.
    for (const auto& [reponse, va1] : v.reponses) {
        SCOPED_TRACE(reponse);
        Saisie s(type, 48.83, Dg, Z);
        s.d.Saisie(v.question, reponse);
        saisie(s.e);
        // The value's box is box 0: these types show nothing before it.
        EXPECT_EQ(s.Boite(0).titre, v.titre);
        EXPECT_EQ(s.Boite(0).defaut, v.proposition);
        EXPECT_EQ(s.e.dimensions.Va1, va1);
        Verifier(s, a);
    }
}

}  // namespace

TEST(SaisieFami1, UniteDecalageEtPlanParType) {
    struct Cas {
        int type;
        // Unite set before the call. When it is 0 it takes the default; when it is set it is kept
        // (type 250 at -33 keeps 40 against a default of 100).
        double Phi, Dg, Z, uniteAvant;
        std::vector<std::string> messages;
        Attendu a;
        // -1 when the dial may hold water, 0 when it may not.
        int eau;
    } cas[] = {
        {200, 48.83, 10, 50, 0, {}, {"Rayon du cadran.", 50, 50, 0, 10, 50}, 0},
        {250, 48.83, 10, 0, 0, {}, {"Côté  du cadran.", 100, 100, 0, 0, 0}, 0},
        {250, -33, 10, 0, 40, {}, {"Côté  du cadran.", 100, 40, 0, 180, 0}, 0},
        {260, 48.83, 10, 45, 0, {}, {" Longueur des droites horaires. ", 30, 30, 14, 10, 45}, 0},
        {270, 48.83, 10, 45, 0, {}, {" Longueur des droites horaires. ", 15, 15, -15, 0, 90}, 0},
        {300, 48.83, 10, 0, 0, {}, {"Rayon  du cadran.", 50, 50, 0, 0, 0}, -1},
        {300, 48.83, 10, 45, 0, {}, {"Rayon  du cadran.", 50, 50, 14, 10, 45}, 0},
        {330, 48.83, 10, 0.5, 0, {}, {"Rayon  du cadran.", 80, 80, 0, 10, 0.5}, -1},
        {380, 48.83, 20, 90, 0, {" Préferer ce cadran  non déclinant."}, {"Rayon  du cadran.", 70, 70, 0, 20, 90}, 0},
        {380, 48.83, 20, 0, 0, {}, {"Rayon  du cadran.", 70, 70, 0, 0, 0}, 0},
        {510,
         48.83,
         20,
         41.17,
         0,
         {"Cadran à style polaire parallèle au plan du cadran."},
         {"Distance style / cadran.", 30, 30, 30, 20, 41.17},
         0},
        {2020, 48.83, 0, 90, 0, {}, {"Rayon  du cylindre.", 15, 15, 30, 0, 90}, 0},
    };
    // Rows show the plane forced or kept. 250 goes horizontal with Dg 0, or 180 south of the
    // equator. 270 turns a 45-degree plane to Dg 0, Z 90. 300 and 330 keep a declining plane. 380
    // is forced horizontal only when lying flat and warns when vertical.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Saisie s(c.type, c.Phi, c.Dg, c.Z);
        s.e.dimensions.Unite = c.uniteAvant;
        // Messages are queued in the order the dialogue shows them.
        for (const std::string& m : c.messages) s.d.Message(m);
        Saisie_Fami1(s.e);
        Verifier(s, c.a);
        // For type 300 only the flat plane may hold water; the near-flat 330 at Z 0.5 may too.
        EXPECT_EQ(EauPossible(s.e), c.eau == -1);
    }
    // The explanation of types 500 and 510 carries the information icon.
    Saisie s(500, 48.83, 0, 41.17);
    s.d.Message("Cadran à style polaire parallèle au plan du cadran.");
    Saisie_Fami1(s.e);
    // Box 0 is the explanation, its buttons OR'd from OK and the information icon.
    EXPECT_EQ(s.Boite(0).boutons, Boutons::OK | Boutons::Information);
    // Whether the dial may hold water is the dial's own: a later dial on a
    // wall may not.
    s.e.cadran.Typca = 300;
    s.e.plan.Z = 0;
    Saisie_Fami1(s.e);
    EXPECT_TRUE(EauPossible(s.e));
    s.e.plan.Z = 90;
    Saisie_Fami1(s.e);
    EXPECT_FALSE(EauPossible(s.e));
}

TEST(SaisieFami1, QuilleEtTypeInconnu) {
    // Unite is not reset here: the expected unit 30 beside a default of 100 shows a unit already
    // set is kept. Answers: a plain number, the empty answer giving the proposal 10, and a number
    // followed by "mm".
    Demander(Saisie_Fami1, 1800, 0, 90,
             {"Donner le rayon mini approximatif du style courbe (quille )  en mm : ",
              "Rayon du style courbe.",
              " 10",
              {{"12", 12}, {"", 10}, {"8 mm", 8}}},
             {"Rayon  du cylindre (Anneau).", 100, 30, 0, 0, 90});
    // Type 700 is not handled by Fami1, so only its message shows.
    TypeInconnu(Saisie_Fami1, 700, " Saisie cadran Fami 1, style polaire,  non programmée");
}

TEST(SaisieFami3, BifilairesEquiangulaires) {
    const std::string explication =
        "Bifilaire un fil parallèle  à  la sous-stylaire, supérieur,  et un fil parallèle "
        "à la l'équatoriale, inférieur. " +
        CrLfT + "Peut être équiangulaire";
    const std::string impossible = " Equiangulaire impossible ";
    // Type 800 on a south wall at 48.8 (Psi 41.2), and on a nearly polar plane.
    struct Cas {
        // Psi set on the plane, whether equiangular is possible, and the Va1 expected.
        double psi;
        bool possible;
        double va1;
    } cas[] = {{41.2, true, 1.52}, {-41.2, true, 1.52}, {1.5, false, 28}};
    for (const Cas& c : cas) {
        Saisie s(800, 48.8, 0, 90);
        s.e.plan.Psi = c.psi;
        // With Ro 20 every case expects Va2 -20 and Va3 70, whatever Psi is.
        s.e.plan.Ro = 20;
        s.e.dimensions.Unite = 0;
        s.d.Message(explication);
        // Queued after the explanation, so it is box 1.
        if (!c.possible) s.d.Message(impossible);
        Saisie_Fami3(s.e);
        const EtatDimensions& d = s.e.dimensions;
        EXPECT_EQ(d.Va1, c.va1) << c.psi;
        EXPECT_NEAR(d.Va2, -20, 1e-12);
        EXPECT_NEAR(d.Va3, 70, 1e-12);
        if (!c.possible) {
            EXPECT_EQ(s.Boite(1).boutons, Boutons::OK | Boutons::Critique);
        }
        // Unite was cleared, so the unit takes the default 20; the south wall's Dg 0 and Z 90 are
        // kept.
        Verifier(s, {" Distance  plan / fil équatorial et inférieur.). ", 20, 20, 20, 0, 90});
    }
    // Type 810: the distance proposed, then asked; an empty answer gives 28.
    const std::string question = " Pour  la  distance  cadran  fil horizontal et inférieur  = 1, " + CrLfT +
                                 " donner la distance du fil vertical, supérieur";
    struct Cas810 {
        double psi;
        std::string reponse, proposition;
        double va1;
    } cas810[] = {{41.2, "", " 1.518", 28}, {41.2, "1.7", " 1.518", 1.7}, {1.5, "2", " 28", 2}};
    for (const Cas810& c : cas810) {
        Saisie s(810, 48.8, 0, 90);
        s.e.plan.Psi = c.psi;
        // The test splits its cases at a Psi of 2 between the equiangular proposal and the
        // impossibility message.
        s.d.Message(c.psi >= 2 ? "La distance du fil vertical, supérieur, proposée, rend le cadran équiangulaire"
                               : impossible);
        s.d.Saisie(question, c.reponse);
        Saisie_Fami3(s.e);
        // When equiangular is impossible, box 0 is the impossibility message, which has no title.
        EXPECT_EQ(s.Boite(0).titre, c.psi >= 2 ? "Proposition équiangulaire" : "");
        EXPECT_EQ(s.Boite(1).titre, "Fil supérier, vertical ");
        EXPECT_EQ(s.Boite(1).defaut, c.proposition);
        EXPECT_EQ(s.e.dimensions.Va1, c.va1);
        EXPECT_EQ(s.e.dimensions.Va2, 90);
        EXPECT_EQ(s.e.dimensions.Va3, 0);
        EXPECT_EQ(s.e.dimensions.Nom_Unite, "Distance cadran  /  fil linférieur, horizontal ");
        EXPECT_EQ(s.e.dimensions.Decalage_Y, 20);
    }
}

TEST(SaisieFami3, BifilairePolaireEtTypeInconnu) {
    // Type 820 on a plane of Z 41.17 at latitude 48.83: Va1 1, Va2 90, Va3 0, and a drawing offset
    // of 20.
    Saisie s(820, 48.83, 0, 41.17);
    s.e.dimensions.Unite = 0;
    s.d.Message(" Bifilaire polaire  à un fil courbe, à dessiner, plan porteur à découper (choix d'indication.)  ");
    Saisie_Fami3(s.e);
    Verifier(s, {" Cadran  /  fil polaire = Cadran  /  sommet style courbe. ", 50, 50, 20, 0, 41.17});
    EXPECT_EQ(s.e.dimensions.Va1, 1);
    EXPECT_EQ(s.e.dimensions.Va2, 90);
    EXPECT_EQ(s.e.dimensions.Va3, 0);
    // 840 is not handled by Fami3 and leaves the state as it was.
    TypeInconnu(Saisie_Fami3, 840, " Non développé  840");
}

TEST(SaisieFami3, BifilaireGeneral) {
    const std::string q1 = "Le fil 1, inférieur, est placé à 1 unité," + CrLfT +
                           "donner, la distance du fil 2, supérieur (1.5 par exemple)" + CrLfT;
    const std::string q2 = "Rotation du fil 1, inférieur, depuis la PGPG," + CrLfT +
                           " angle positif en sens  Horloge " + CrLfT + " de -90°à +90°";
    const std::string q3 =
        "Rotation du fil 2, supérieur, depuis la PGPG,\r\n angle positif en sensHorloge \r\n de -90°à +90°";
    const std::string paralleles =
        " Les deux fils sont parallèles (rotations égales à 180° près) : donner deux autres rotations.";

    // Every box emptied: 1.5, -45 and 45; the titles open with the short name.
    Saisie s(830, 48.83, 10, 45);
    s.e.dimensions.Unite = 0;
    // Three empty answers take the proposals 1.5, -45 and 45. Positive proposals are shown with a
    // leading space, negative ones with their sign.
    s.d.Saisie(q1, "").Saisie(q2, "").Saisie(q3, "");
    Saisie_Fami3(s.e);
    const EtatDimensions& d = s.e.dimensions;
    EXPECT_EQ(d.Va1, 1.5);
    EXPECT_EQ(d.Va2, -45);
    EXPECT_EQ(d.Va3, 45);
    EXPECT_EQ(s.Boite(0).titre, "Bifilaire solution générale, rapport  de distances des  fils parallèles au cadran.");
    EXPECT_EQ(s.Boite(1).titre, "Bifilaire solution générale, rotation  en degré décimaux du  fil 1.");
    EXPECT_EQ(s.Boite(2).titre, "Bifilaire solution générale, rotation en degrés décimaux du  fil 2.");
    EXPECT_EQ(s.Boite(0).defaut, " 1.5");
    EXPECT_EQ(s.Boite(1).defaut, "-45");
    EXPECT_EQ(s.Boite(2).defaut, " 45");
    Verifier(s, {" Distance  cadran  / 1er fil, inférieur", 10, 10, 27, 10, 45});

    // Another type's values in force (the bifilar 800's) are not this
    // type's: its defaults are proposed.
    Saisie a(830, 48.83, 10, 45);
    a.e.dimensions.Va1 = 2;
    a.e.dimensions.Va2 = 10;
    a.e.dimensions.Va3 = 40;
    // Values marked as the bifilar 800's, so the 830 dialogue ignores them and proposes its own
    // defaults.
    a.e.dimensions.TypeDesVa = 800;
    a.d.Saisie(q1, "").Saisie(q2, "").Saisie(q3, "");
    Saisie_Fami3(a.e);
    EXPECT_EQ(a.Boite(0).defaut, " 1.5");
    EXPECT_EQ(a.Boite(1).defaut, "-45");
    EXPECT_EQ(a.Boite(2).defaut, " 45");

    // Parallel wires (equal, or 180 degrees apart) are asked again; the
    // type's own values in force are proposed; no range is enforced.
    Saisie p(830, 48.83, 10, 45);
    p.e.dimensions.Va1 = 2;
    p.e.dimensions.Va2 = 10;
    p.e.dimensions.Va3 = 40;
    // Values marked as 830's own, so they are proposed: " 2", " 10", " 40".
    p.e.dimensions.TypeDesVa = 830;
    // Equal rotations, then rotations 180 degrees apart, are each refused with the parallel
    // message. Boxes run q1, q2, q3 and the message, so the repeated q2 is box 4.
    p.d.Saisie(q1, "3").Saisie(q2, "30").Saisie(q3, "30").Message(paralleles);
    p.d.Saisie(q2, "-45").Saisie(q3, "135").Message(paralleles);
    // -120 lies outside the -90 to +90 the prompt states yet is taken. The empty answer gives 45,
    // not a rotation typed before.
    p.d.Saisie(q2, "-120").Saisie(q3, "");
    Saisie_Fami3(p.e);
    EXPECT_EQ(p.Boite(0).defaut, " 2");
    EXPECT_EQ(p.Boite(1).defaut, " 10");
    EXPECT_EQ(p.Boite(2).defaut, " 40");
    EXPECT_EQ(p.Boite(4).defaut, " 30");  // the rejected rotation proposed again
    EXPECT_EQ(p.e.dimensions.Va1, 3);
    EXPECT_EQ(p.e.dimensions.Va2, -120);
    EXPECT_EQ(p.e.dimensions.Va3, 45);
}

// Distances of the upper wire beyond any number ("1e400", "-1e400") are
// refused and asked again with the refused text to mend; the box of the
// second wire shows a number.
TEST(SaisieFami3, BifilairesDistancesDebordantes) {
    // The refusal message, quoting the text the user typed.
    auto trop = [](const std::string& t) {
        return "« " + t +
               " » est un nombre trop grand : tapez le rapport des distances des fils, par exemple 1.5";
    };
    const std::string q810 = " Pour  la  distance  cadran  fil horizontal et inférieur  = 1, " + CrLfT +
                             " donner la distance du fil vertical, supérieur";
    Saisie s(810, 48.8, 0, 90);
    s.e.plan.Psi = 41.2;
    s.d.Message("La distance du fil vertical, supérieur, proposée, rend le cadran équiangulaire");
    // Both texts overflow a double. After each refusal the box is asked again with the refused
    // text as its default.
    s.d.Saisie(q810, "1e400").Message(trop("1e400")).Saisie(q810, "-1e400").Message(trop("-1e400"));
    s.d.Saisie(q810, "1.7");
    Saisie_Fami3(s.e);
    // Box 0 is the equiangular message, so the first distance box is box 1; box 2 is the refusal
    // and box 3 the retry holding "1e400".
    EXPECT_EQ(s.Boite(1).defaut, " 1.518");
    EXPECT_EQ(s.Boite(2).titre, TitreSaisieRefusee);
    EXPECT_EQ(s.Boite(3).defaut, "1e400");
    EXPECT_EQ(s.Boite(5).defaut, "-1e400");
    EXPECT_EQ(s.e.dimensions.Va1, 1.7);

    const std::string q1 = "Le fil 1, inférieur, est placé à 1 unité," + CrLfT +
                           "donner, la distance du fil 2, supérieur (1.5 par exemple)" + CrLfT;
    const std::string q2 = "Rotation du fil 1, inférieur, depuis la PGPG," + CrLfT +
                           " angle positif en sens  Horloge " + CrLfT + " de -90°à +90°";
    const std::string q3 =
        "Rotation du fil 2, supérieur, depuis la PGPG,\r\n angle positif en sensHorloge \r\n de -90°à +90°";
    Saisie p(830, 48.83, 10, 45);
    p.e.dimensions.Va1 = 2;
    p.e.dimensions.TypeDesVa = 830;
    // For 830 the overflowing ratio is refused the same way; the retry, box 2, holds "1e400", and
    // the next answer "3" is taken.
    p.d.Saisie(q1, "1e400").Message(trop("1e400")).Saisie(q1, "3").Saisie(q2, "-30").Saisie(q3, "60");
    Saisie_Fami3(p.e);
    EXPECT_EQ(p.Boite(0).defaut, " 2");
    EXPECT_EQ(p.Boite(2).defaut, "1e400");
    EXPECT_EQ(p.e.dimensions.Va1, 3);

    // Through the whole entry of type 810: the second wire's box and the
    // dimensions stay numbers.
    Saisie t(810, 48.8, 0, 90);
    t.e.dimensions.Unite = 0;
    t.d.Message("La distance du fil vertical, supérieur, proposée, rend le cadran équiangulaire");
    // After a refusal an empty answer still gives 28. The later boxes are matched by part of their
    // text.
    t.d.Saisie(q810, "1e400").Message(trop("1e400")).Saisie(q810, "").SaisieContenant("segment pris", "");
    t.d.MessageContenant("Autre fil");
    Saisie_Parametres_Repartition(t.e);
    EXPECT_EQ(t.e.dimensions.Va1, 28);
    // No box of the whole entry may show an infinite value in its text.
    for (const auto& b : t.t.dialogues.Journal()) EXPECT_EQ(b.prompt.find("#INF"), std::string::npos) << b.prompt;
}

// Analemmatic dials go to a horizontal plane, Dg 0 or 180 by the latitude's sign, with 0 counting
// as north; 970 keeps its plane. None of them writes a latitude.
TEST(SaisieFami4, AnalemmatiquesParType) {
    struct Cas {
        int type;
        double Phi;
        Attendu a;
    } cas[] = {
        {900, 48.83, {" Demi-grand axe de l'ellipse.", 50, 50, -15, 0, 0}},
        {900, -33, {" Demi-grand axe de l'ellipse.", 50, 50, -15, 180, 0}},
        {910, -33, {" Rayon du cercle équinoxial.", 50, 50, -10, 180, 0}},
        // Just south of the equator the plane is the south's, as the dial's
        // drawing is (the band within half a degree of the equator was
        // forced to the north's declination, the style's shadow then off
        // the hours by up to 25 cm at a 10-cm unit).
        {910, -0.4, {" Rayon du cercle équinoxial.", 50, 50, -10, 180, 0}},
        {920, 0, {" Rayon du cercle équinoxial.", 50, 50, -10, 0, 0}},
        {930, -33, {" Demi-grand axe de l'ellipse.", 50, 50, -15, 180, 0}},
        {950, 0.3, {" Demi-grand axe de l'ellipse.", 50, 50, -15, 0, 0}},
        {970, 48.83, {" Demi-grand axe de l'ellipse.", 50, 50, -15, -28, 70}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.Phi));
        Saisie s(c.type, c.Phi, -28, 70);
        s.e.dimensions.Unite = 0;
        Saisie_Fami4(s.e);
        Verifier(s, c.a);
        EXPECT_TRUE(s.latitudesEcrites.empty());
    }
    // 960 is not handled by Fami4.
    TypeInconnu(Saisie_Fami4, 960, " Saisies  des paramètres  ce cadran non programmée,  fami. 4");
}

// Type 980 is drawn for latitude 45: the set-up is saved with it, shown on
// page 5, and the user hears it.
TEST(SaisieFami4, MultilatitudesSauveLaLatitude45) {
    Saisie s(980, -33, -28, 70);
    // Given -33, the latitude becomes 45, and the plane comes out at Dg 0 rather than the 180 a
    // southern latitude gives type 900.
    Saisie_Fami4(s.e);
    EXPECT_EQ(s.e.lieu.Phi, 45);
    ASSERT_EQ(s.latitudesEcrites.size(), 1u);
    EXPECT_EQ(s.latitudesEcrites[0], 45);
    EXPECT_EQ(s.valeursPage5, 1);
    // The bench counts one beep.
    EXPECT_EQ(s.t.systeme.bips, 1);
    Verifier(s, {" Demi-grand axe de l'ellipse.", 50, 30, -15, 0, 0});
}

// The limit declination changes sign with the latitude (48.83 gives -41, -48.83 gives 41) and must
// match to 1e-12. 1010 proposes 70 where 1000 proposes 50.
TEST(SaisieFami5, DeclinaisonLimiteDeLAstrolabe) {
    struct Cas {
        int type;
        double Phi, De;
    } cas[] = {{1000, 48.83, -41}, {1000, 30, -56},     {1000, 65, -26}, {1000, -48.83, 41}, {1000, 0, -86},
               {1000, 40, -41},    {1000, 55.1, -30.9}, {1000, -70, 26}, {1010, 48.83, -31}, {1010, -30, 46}};
    for (const Cas& c : cas) {
        Saisie s(c.type, c.Phi, -28, 70);
        s.e.dimensions.Unite = 0;
        Saisie_Fami5(s.e);
        EXPECT_NEAR(s.e.dimensions.De_Limite, c.De, 1e-12) << c.type << " " << c.Phi;
        const double defaut = c.type == 1000 ? 50 : 70;
        // Astrolabes are forced to Dg 0, Z 0.
        Verifier(s, {" Rayon intérieur de la couronne de l'araignée.", defaut, defaut, 0, 0, 0});
    }
    // 1020 is unknown to Fami5 but handled by Fami6, just as 1000 is the other way round.
    TypeInconnu(Saisie_Fami5, 1020, " Saisie astrolabe non programmée 1020");
}

TEST(SaisieFami6, StereographiquesEtTypeInconnu) {
    for (int type : {1020, 1030, 1040}) {
        Saisie s(type, 48.83, -28, 70);
        s.e.dimensions.Unite = 0;
        Saisie_Fami6(s.e);
        // Stereographic dials keep the plane they were given.
        Verifier(s, {" Rayon du cadran.", 50, 50, 0, -28, 70});
    }
    TypeInconnu(Saisie_Fami6, 1000, " Stéréograpphiques : Saisie type cadran n°  1000  non programmée. ");
}

TEST(SaisieFami7, Chapeaux) {
    // At -33 the feather-style dial's plane is forced to Dg 180, Z 0.
    Saisie plume(1200, -33, -28, 70);
    plume.e.dimensions.Unite = 0;
    plume.d.MessageContenant(" Le style (dit plume) a la forme d'un quart d'astroïde");
    Saisie_Fami7(plume.e);
    EXPECT_EQ(plume.Boite(0).prompt,
              " Le style (dit plume) a la forme d'un quart d'astroïde, figure  proche d'un quart de cercle. " + CrLfT +
                  " partie convexe tournée  cers le rebord du cadran. La couronne  du cadran  (rebord du chapeau)" +
                  CrLfT +
                  " sera égale au  rayon de l'astroïde.  Le rayon de la tête du chapeau  sera égale à la moitié du " +
                  CrLfT + "  rayon du style assimilé à un quart de cercle ");
    EXPECT_EQ(plume.Boite(0).titre, "Description");
    EXPECT_EQ(plume.Boite(0).boutons, Boutons::OK | Boutons::Information);
    Verifier(plume, {" Rayon du style, en l'assimilant à un quart de cercle. ", 50, 50, 10, 180, 0});
    // Va2 0.5 matches the prompt's head radius of half the style's radius.
    EXPECT_EQ(plume.e.dimensions.Va2, 0.5);

    Saisie cavite(2000, 48.83, -28, 0);
    cavite.e.dimensions.Unite = 0;
    Saisie_Fami7(cavite.e);
    // The cavity keeps its plane and proposes 20 with an offset of 50.
    Verifier(cavite, {" Rayon du cylindre.", 20, 20, 50, -28, 0});

    // Type 2145: the slope proposed is 10; the proposal accepted gives 10.
    Demander(
        Saisie_Fami7, 2145, 0, 0,
        {" Complément du demi angle au sommet (pente) ? ", " Pente", " 10° ", {{" 10° ", 10}, {"25", 25}, {"", 10}}},
        {" Style surmontant le chapeau.", 5, 30, 15, 0, 0});
    TypeInconnu(Saisie_Fami7, 2150, " Cadran dont la saisie n'est pas programmée  2150");
}

// Type 2040: the cylinder's radius becomes the unit and its default; a radius
// of 0 or below is asked again, no answer abandons the entry.
TEST(SaisieFami7, RayonDuChapeauFiltrant) {
    const std::string explication = "Le poncif calculé sera collé sur le  cylindre. " + CrLfT +
                                    " Le rayon est celui  du cylindre disponible   " + CrLfT +
                                    " La largeur du poncif  en mm  est la circonférence du cylindre. " + CrLfT;
    // 0 gets its own message, apart from the out-of-range message that -4 gets.
    const std::string refus = " Le rayon du cylindre doit être positif : donner le rayon en millimètres.";
    Saisie s(2040, -33, -28, 70);
    s.d.Message(explication).Saisie(" Rayon du cylindre  ? ", "0").Message(refus);
    // A negative radius or letters: the typed text is refused, and the box
    // asked again with it to mend.
    s.d.Saisie(" Rayon du cylindre  ? ", "-4")
        .Message("« -4 » est hors des limites : tapez le rayon du cylindre en mm entre 0 et 10000, par exemple 30");
    s.d.Saisie(" Rayon du cylindre  ? ", "abc")
        .Message("« abc » n'est pas un nombre : tapez le rayon du cylindre en mm, par exemple 30");
    s.d.Saisie(" Rayon du cylindre  ? ", "25 mm");
    // Boxes run: explanation, radius, then refusal and retry pairs. Each retry's default is the
    // text refused just before, so boxes 5 and 7 hold "-4" and "abc".
    Saisie_Fami7(s.e);
    EXPECT_EQ(s.Boite(1).titre, " Rayon");
    EXPECT_EQ(s.Boite(1).defaut, " 30 mm");
    EXPECT_EQ(s.Boite(4).titre, TitreSaisieRefusee);
    EXPECT_EQ(s.Boite(5).defaut, "-4");
    EXPECT_EQ(s.Boite(7).defaut, "abc");
    // The answer "25 mm" becomes both unit and default. At -33 the plane is forced to Dg 180, Z
    // 90.
    Verifier(s, {" Style fente dans le rebord du chapeau.", 25, 25, 30, 180, 90});
    EXPECT_EQ(s.e.dimensions.Va1, 25);

    // A blank answer counts as no answer: both abandon the entry.
    for (const std::string vide : {"", "   "}) {
        Saisie a(2040, 48.83, -28, 70);
        a.d.Message(explication).Saisie(" Rayon du cylindre  ? ", vide);
        EXPECT_THROW(Saisie_Fami7(a.e), ActionAbandonnee);
    }
}

TEST(SaisieFami8, QuartDAstroide) {
    struct Cas {
        double uniteAvant;
        std::string reponse, proposition;
        double unite;
    } cas[] = {{0, "45", " 30 mm", 45}, {40, "", " 40 mm", 40}, {0, " 30 mm", " 30 mm", 30}};
    for (const Cas& c : cas) {
        Saisie s(1300, 48.83, -28, 0);
        s.e.dimensions.Unite = c.uniteAvant;
        s.d.Saisie(" Rayon du quart d'astroïde ? ", c.reponse);
        Saisie_Fami8(s.e);
        EXPECT_EQ(s.Boite(0).titre, " DIMENSIONS ");
        EXPECT_EQ(s.Boite(0).defaut, c.proposition);
        // The default stays 30 whatever unit is proposed or typed; the plane is kept.
        Verifier(s, {" Rayon du quart d'astroïde.", 30, c.unite, 0, -28, 0});
    }
    // 1310 is not handled by Fami8.
    TypeInconnu(Saisie_Fami8, 1310, " Fami 8, saisie, ZidIrAdad");
}
