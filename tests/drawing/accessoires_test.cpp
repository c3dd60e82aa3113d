// The accessory drawings' frame, the graduated circle and the grid, run
// through the driver into the point file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "banc_accessoires.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"

using namespace banc_accessoires;

namespace {

constexpr double Degre = 3.14159265358979323846 / 180;

// The radius the graduated circle remembers for the dial in force (0: none).
double RayonRetenu(const Etat& e) { return e.graphismes.RayonRapporteur.Pour(CadranEnVigueur(e)).value_or(0); }

// The point (0, r) turned clockwise by a degrees about the axis out of the
// drawing: the graduated circle counts its angles from the top, clockwise.
std::array<double, 2> TourneHoraire(double r, double a) {
    const double c = std::cos(-a * Degre), s = std::sin(-a * Degre);
    // Rotation about z of the vector (0, r, 0).
    return {c * 0 - s * r, s * 0 + c * r};
}

// The graduated circle of the radius typed (and of the message expected, if
// any): its records, the label first, then 73 of the circle and 3 a degree.
std::vector<PointXY> Rapporteur(BancAccessoires& b, const std::string& reponse, const std::string& message = "") {
    b.t.dialogues.Saisie(QuestionRayonRapporteur, reponse);
    if (!message.empty()) b.t.dialogues.Message(message);
    b.Lancer(4790);
    auto p = b.Points();
    EXPECT_EQ(p.size(), 1u + 73 + 3 * 361) << reponse;
    if (p.size() != 1u + 73 + 3 * 361) p.resize(1 + 73 + 3 * 361);
    return p;
}

TEST(Accessoires, CadreEtGraphismeSansCas) {
    BancAccessoires b;
    // Every accessory opens with its label, after whatever the file holds.
    b.e.cadran.Catalogue_Indications.FixerGraphisme(4800, 6700);
    b.t.dialogues.Message(MessageGraphismeQuadrillageInconnu);
    b.e.point.EtatJour = " Nuit ";
    b.e.astre.ha = -30;
    b.Lancer(4800);
    EXPECT_EQ(b.Contenu(), Lignes({"", " ", " ", "-0,\t-0,\t 0,\t 5,\t 1,\t" + b.Libelle(4800), "", ""}));
    EXPECT_EQ(b.e.graphismes.NumGraphisme, 6700);
    EXPECT_EQ(b.e.point.EtatJour, "");
    EXPECT_EQ(b.e.astre.ha, 0);
    EXPECT_NE(b.e.rapport.TexteRapport.find(" Temps de calcul :  0"), std::string::npos);
}

TEST(Rapporteur, RayonProposeParTypeEtParPassage) {
    struct Cas {
        int type;
        double rayonAvant;  // the last answer, for this dial (0: none)
        std::string propose;
    };
    for (const Cas& c : {Cas{980, 0, " 65"}, Cas{700, 0, " 36"}, Cas{980, 50, " 50"}}) {
        BancAccessoires b;
        b.Type(c.type);
        if (c.rayonAvant != 0) b.e.graphismes.RayonRapporteur.Retenir(CadranEnVigueur(b.e), c.rayonAvant);
        b.t.dialogues.Saisie(QuestionRayonRapporteur, "42.5 mm");
        b.Lancer(4790);
        ASSERT_FALSE(b.t.dialogues.Journal().empty());
        const auto& boite = b.t.dialogues.Journal().back();
        EXPECT_EQ(boite.defaut, c.propose) << c.type;
        EXPECT_EQ(boite.titre, TitreRayonRapporteur);
        EXPECT_EQ(RayonRetenu(b.e), 42.5);
        // The next run of the same dial proposes the answer.
        b.t.dialogues.Saisie(QuestionRayonRapporteur, "");
        b.t.dialogues.Message(MessageRayonNul + " 42.5 mm. ");
        b.Lancer(4790);
        EXPECT_EQ(b.t.dialogues.Journal()[1].defaut, " 42.5");
        EXPECT_EQ(RayonRetenu(b.e), 42.5);
    }
    // Another type, or the same one with another unit segment, is another
    // dial: its own default is proposed.
    for (const auto& [type, unite, propose] :
         {std::tuple{700, 30.0, " 36"}, std::tuple{980, 30.0, " 65"}, std::tuple{980, 40.0, " 87"}}) {
        BancAccessoires b;
        b.Type(980);
        b.e.dimensions.Unite = 30;
        b.t.dialogues.Saisie(QuestionRayonRapporteur, "42.5 mm");
        b.Lancer(4790);
        b.Type(type);
        b.e.dimensions.Unite = unite;
        b.t.dialogues.Saisie(QuestionRayonRapporteur, "50");
        b.Lancer(4790);
        const std::string attendu = type == 980 && unite == 30 ? " 42.5" : propose;
        EXPECT_EQ(b.t.dialogues.Journal()[1].defaut, attendu) << type << " " << unite;
    }
}

TEST(Rapporteur, RayonNulRemplaceParLeRayonPropose) {
    // An empty answer, Cancel or 0 would put every point at the centre: the
    // message, then the circle of the radius proposed.
    for (const std::string reponse : {"", "0", " -0", "0 mm", "0,0"}) {
        BancAccessoires b;
        const auto p = Rapporteur(b, reponse, MessageRayonNul + " 36 mm. ");
        EXPECT_EQ(RayonRetenu(b.e), 36) << reponse;
        EXPECT_DOUBLE_EQ(p[1].y, 36) << reponse;
    }
}

// A text that is no length: the French refusal naming it, the box asked
// again with it, and the circle drawn is that of the answer then given.
TEST(Rapporteur, TextesRefuses) {
    for (const std::string tape : {"abc", "12.5.3", "1e400", "20x6", "-", "1e999", "1e300", "-1e300", "40 cm"}) {
        BancAccessoires b;
        b.t.dialogues.Saisie(QuestionRayonRapporteur, tape)
            .Message(RefusSaisie(tape, {"le rayon en millimètres", "60"}));
        const auto p = Rapporteur(b, "40");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << tape;
        EXPECT_EQ(b.t.dialogues.Journal()[2].defaut, tape);
        EXPECT_EQ(RayonRetenu(b.e), 40) << tape;
        EXPECT_NEAR(p[1].y, 40, 1e-9) << tape;
    }
    // The accepted forms of a radius.
    for (const auto& [tape, rayon] : {std::pair{" 12,5 ", 12.5}, {"+3", 3.0}, {"42.5 mm", 42.5}, {"4e1", 40.0}}) {
        BancAccessoires b;
        const auto p = Rapporteur(b, tape);
        EXPECT_EQ(RayonRetenu(b.e), rayon) << tape;
        EXPECT_NEAR(p[1].y, rayon, 0.006) << tape;
    }
}

TEST(Rapporteur, CercleEtGraduations) {
    BancAccessoires b;
    const auto p = Rapporteur(b, "40");
    EXPECT_EQ(p[0].Commentaire, b.Libelle(4790));
    // Inner circle: a record every 5 degrees, clockwise from the top.
    for (int i = 0; i < 73; ++i) {
        const PointXY& q = p[1 + i];
        const auto v = TourneHoraire(40, 5.0 * i);
        EXPECT_NEAR(q.x, v[0], 0.006) << i;
        EXPECT_NEAR(q.y, v[1], 0.006) << i;
        EXPECT_EQ(q.Pointilles, i == 0 ? 5 : 0);
        EXPECT_EQ(q.Commentaire, "Rapportteur cercle interieur  " + TexteNombre(5.0 * i));
    }
    // Graduations: from the circle outwards, three records each.
    struct Graduation {
        int a;
        double f;
    };
    for (const Graduation g : {Graduation{0, 1.16}, {7, 1.02}, {10, 1.16}, {15, 1.08}, {359, 1.02}, {360, 1.16}}) {
        const PointXY* r = &p[74 + 3 * static_cast<std::size_t>(g.a)];
        const auto dedans = TourneHoraire(40, g.a), dehors = TourneHoraire(40 * g.f, g.a);
        EXPECT_EQ(r[0].Pointilles, 5);
        EXPECT_EQ(r[1].Pointilles, 0);
        EXPECT_EQ(r[2].Pointilles, 0);
        EXPECT_NEAR(r[1].x, dedans[0], 0.006) << g.a;
        EXPECT_NEAR(r[1].y, dedans[1], 0.006) << g.a;
        EXPECT_NEAR(r[2].x, dehors[0], 0.006) << g.a;
        EXPECT_NEAR(r[2].y, dehors[1], 0.006) << g.a;
        EXPECT_EQ(r[2].Commentaire, "Rapporteur graduations " + TexteNombre(g.a));
        EXPECT_EQ(r[2].Couleur, 0);
        EXPECT_EQ(r[2].Gras, 1);
    }
    EXPECT_EQ(b.e.graphismes.TexteCom, "Rapporteur graduations  360");
}

TEST(Rapporteur, RayonNegatifEtRayonsEnormes) {
    {
        // A negative radius: the circle turned by half a turn, the
        // graduations still outwards.
        BancAccessoires b;
        const auto p = Rapporteur(b, "-40");
        EXPECT_NEAR(p[1].y, -40, 1e-9);
        const PointXY* r = &p[74 + 3 * 90];
        EXPECT_NEAR(r[1].x, -40, 1e-9);
        EXPECT_NEAR(r[2].x, -46.4, 1e-9);
        EXPECT_EQ(RayonRetenu(b.e), -40);
    }
    for (const std::string reponse : {"1e14", "-1e14", "9.99e14"}) {
        // Drawn as asked, clamped by the writer: finite records only.
        BancAccessoires b;
        EXPECT_TRUE(CoordonneesFinies(Rapporteur(b, reponse))) << reponse;
        EXPECT_EQ(b.Contenu().find("nan"), std::string::npos);
    }
}

TEST(Rapporteur, FichierAttenduDuType980) {
    BancAccessoires b;
    b.Type(980);
    b.t.dialogues.Saisie(QuestionRayonRapporteur, " 65");
    b.Lancer(4790);
    ComparerAuFichierAttendu(b.Contenu(), "rapporteur_type980_unite30.txt");
}

TEST(Quadrillage, DemiCoteEtLignes) {
    struct Cas {
        double unite, v;
        std::vector<double> larges;  // lines of width 2
    };
    for (const Cas& c : {Cas{30, 300, {-300, -100, 100, 300}}, Cas{31.25, 300, {-300, -100, 100, 300}},
                         Cas{33.75, 350, {-350, -150, 50, 250}}}) {
        BancAccessoires b;
        b.e.dimensions.Unite = c.unite;
        b.Lancer(4800);
        const auto p = b.Points();
        const std::size_t lignes = static_cast<std::size_t>(2 * c.v / 25 + 1);
        ASSERT_EQ(p.size(), 1 + 2 * 6 * lignes) << c.unite;
        for (std::size_t sens = 0; sens < 2; ++sens) {
            std::vector<double> larges;
            for (std::size_t l = 0; l < lignes; ++l) {
                const PointXY* r = &p[1 + sens * 6 * lignes + 6 * l];
                const double pos = -c.v + 25.0 * static_cast<double>(l);
                const int styles[] = {5, 2, 2, 2, 2, 2};
                for (int k = 0; k < 6; ++k) {
                    const double le_long = (k / 2 - 1) * c.v;
                    EXPECT_EQ(sens == 0 ? r[k].x : r[k].y, pos);
                    EXPECT_EQ(sens == 0 ? r[k].y : r[k].x, le_long);
                    EXPECT_EQ(r[k].Pointilles, styles[k]);
                    EXPECT_EQ(r[k].Couleur, 6);
                    EXPECT_EQ(r[k].Gras, r[0].Gras);
                    EXPECT_EQ(r[k].Commentaire, "Quadrillage");
                }
                if (r[0].Gras == 2) larges.push_back(pos);
            }
            EXPECT_EQ(larges, c.larges) << c.unite;
        }
        EXPECT_EQ(b.e.astre.ha, 10);
    }
}

TEST(Quadrillage, UniteNulleEtUniteEnorme) {
    BancAccessoires b;
    b.e.dimensions.Unite = 0;
    b.Lancer(4800);
    std::vector<std::string> attendu = {"", " ", " ", "-0,\t-0,\t 0,\t 5,\t 1,\t" + b.Libelle(4800)};
    for (int sens = 0; sens < 2; ++sens) {
        attendu.insert(attendu.end(), {" ", " ", "-0,\t-0,\t 6,\t 5,\t 2,\tQuadrillage"});
        for (int k = 0; k < 5; ++k) attendu.push_back("-0,\t-0,\t 6,\t 2,\t 2,\tQuadrillage");
    }
    attendu.insert(attendu.end(), {"", ""});
    EXPECT_EQ(b.Contenu(), Lignes(attendu));

    // A unit whose grid would pass the file's range stops at its edge.
    BancAccessoires g;
    g.e.dimensions.Unite = 1e12;
    g.Lancer(4800);
    const auto p = g.Points();
    EXPECT_EQ(p.size(), 1u + 2 * 6 * 8001);
    EXPECT_TRUE(CoordonneesFinies(p));
    EXPECT_EQ(g.e.dimensions.Unite, 1e12);
}

TEST(Quadrillage, FichierAttenduUnite30) {
    BancAccessoires b;
    b.Lancer(4800);
    ComparerAuFichierAttendu(b.Contenu(), "quadrillage_unite30.txt");
}

}  // namespace
