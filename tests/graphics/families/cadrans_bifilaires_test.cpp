// The bifilar dials' own graphisms: the lunar-hour ring (its questions, the
// radius's bounds, the age of the Moon turning the ring, the sense of Psi),
// the curved wire of the equatorial bifilar dial and the line of greatest
// slope.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "support/fichier_reference.h"
#include "core/saisie_nombres.h"
#include "graphics/saisie_tapee.h"

using namespace banc_fami3a12;

namespace {

double Deg(double r) { return r * 180 / 3.14159265358979323846; }
double Rd(double d) { return d * 3.14159265358979323846 / 180; }

// Runs 5600 (indication 3240) with the three answers.
std::vector<PointXY> Couronne(Banc& b, const std::string& rayon, int tempsVrai, const std::string& age) {
    Taper(b.t.dialogues, QuestionRayonCouronne, rayon);
    b.t.dialogues.Message(QuestionTempsVrai, tempsVrai);
    Taper(b.t.dialogues, QuestionAgeCouronne, age);
    return b.Tracer(3240);
}

// Direction of (x, y) from the ring's centre, degrees from up towards +x.
double Angle(const Banc& b, double x, double y) {
    const double U = b.e.dimensions.Unite;
    return Deg(std::atan2(x - b.e.plan.Xc * U, y - b.e.plan.Yc * U));
}
double Ecart(double a, double b) { return std::remainder(a - b, 360.0); }

}  // namespace

// The radius as typed: empty and Cancel give 1 (letters are refused, then
// the box cancelled); below 1 and above 1000 it is brought to the bound; 4
// decimals are kept.
TEST(CadransBifilaires, RayonCouronne) {
    struct Cas {
        const char* reponse;
        double r;
    } cas[] = {{"", 1},   {"abc", 1},          {"0.5", 1},  {"2000", 1000}, {"1e400", 1}, {"1e14", 1000},
               {"3", 3},  {"2.123456", 2.1235}, {" 2,5 ", 2.5}, {"+3", 3},   {"20x6", 1}, {"-", 1}};
    for (const Cas& c : cas) {
        Banc b;
        b.Type(800);
        const double U = b.e.dimensions.Unite;
        const std::vector<PointXY> r = Couronne(b, c.reponse, Reponse::Oui, "0");
        ASSERT_GE(r.size(), 361u) << c.reponse;
        // The first circle, radius r (1 - 0.008), starts straight up.
        EXPECT_NEAR(r[0].x, std::round(b.e.plan.Xc * U * 100) / 100, 0.011) << c.reponse;
        EXPECT_NEAR(r[0].y - b.e.plan.Yc * U, c.r * U * (1 - 0.008), 0.011) << c.reponse;
        EXPECT_EQ(r[0].Couleur, 9);
        EXPECT_TRUE(banc_style::SansNonNombre(b.Contenu())) << c.reponse;
        EXPECT_TRUE(b.t.dialogues.Epuise());
    }
}

// No to true time: the 24 fixed hour lines are three records at one point;
// Yes: from R1/50 to R1.
TEST(CadransBifilaires, LignesTempsVrai) {
    for (int rep : {Reponse::Non, Reponse::Oui}) {
        Banc b;
        b.Type(800);
        const std::vector<PointXY> r = Couronne(b, "3", rep, "0");
        std::vector<PointXY> fixes;
        for (const PointXY& p : r)
            if (p.Couleur == 1) fixes.push_back(p);
        ASSERT_EQ(fixes.size(), 24u * 3);
        const double U = b.e.dimensions.Unite, R1 = 3 * U * (1 - 0.0015);
        for (int h = 0; h < 24; ++h) {
            const PointXY* p = &fixes[3 * h];
            const double cx = b.e.plan.Xc * U, cy = b.e.plan.Yc * U;
            EXPECT_NEAR(std::hypot(p[2].x - cx, p[2].y - cy), R1, 0.02) << h;
            EXPECT_NEAR(std::hypot(p[0].x - cx, p[0].y - cy), rep == Reponse::Non ? R1 : R1 / 50, 0.02) << h;
            if (rep == Reponse::Non) {
                EXPECT_EQ(p[0].x, p[2].x);
                EXPECT_EQ(p[0].y, p[2].y);
            }
        }
        EXPECT_EQ(b.e.reglages.ReponseTexte, rep == Reponse::Non ? "7" : "6");
    }
}

// The age turns the ring by 12.191° a day against the noon direction: 29.53
// days bring it back within 0.001°; the day numbers (0..29) and hours (0..23)
// are anchored; the pointer faces day A. With Psi < 0 every offset runs
// the other way.
TEST(CadransBifilaires, AgeDeLaLune) {
    for (double dg : {0.0, 180.0}) {
        auto ancres = [&](const std::string& age, double& nu, double& psi) {
            Banc b;
            b.Type(800, 48.83, dg, 90);
            psi = b.e.plan.Psi;
            const std::vector<PointXY> r = Couronne(b, "3", Reponse::Oui, age);
            nu = std::atan2(b.e.noyau.Si, b.e.noyau.Co) * 180 / 3.14159265358979323846;
            std::vector<double> a;
            for (int h = 0; h < 24; ++h) {
                const Banc::Ancre c = b.AncreHeure(h, 0);
                EXPECT_EQ(c.drapeau, 1);
                a.push_back(Angle(b, c.x, c.y - b.e.dimensions.Unite / 10));
            }
            for (int n = 0; n < 30; ++n) EXPECT_EQ(b.AncreNombre(n, 0).drapeau, 1) << n;
            // The fixed hour line of 1 h is 15° from noon in the sense of Psi.
            std::vector<PointXY> fixes;
            for (const PointXY& p : r)
                if (p.Couleur == 1) fixes.push_back(p);
            EXPECT_NEAR(Ecart(Angle(b, fixes[2].x, fixes[2].y), nu), 15 * Sgn(psi), 0.05);
            return a;
        };
        double nu0, nu1, psi;
        const std::vector<double> a0 = ancres("0", nu0, psi), a1 = ancres("29.53", nu1, psi);
        const std::vector<double> a7 = ancres("7.38", nu1, psi);
        // Both senses are met: the program counts Psi negative on the south
        // face at Paris, positive on the north face.
        EXPECT_EQ(Sgn(psi), dg == 0 ? -1 : 1);
        for (int h = 0; h < 24; ++h) {
            EXPECT_NEAR(Ecart(a1[h], a0[h]), 0, 0.001) << h;
            // The anchor is the opposite point: hour h at ρ0 + 15 h sgn + 180.
            EXPECT_NEAR(Ecart(a0[h], nu0 + 15 * h * Sgn(psi) + 180), 0, 1e-6) << h;
            EXPECT_NEAR(Ecart(a7[h], a0[h]), -12.191 * 7.38 * Sgn(psi), 1e-6) << h;
        }
    }
}

// Psi = 0 (from an edited file) and ages as typed: every run ends with
// finite records.
TEST(CadransBifilaires, EntreesDouteuses) {
    for (const char* age : {"", "abc", "-5", "1e9", "1e400", "12.5.3", " 7,38 "}) {
        for (bool psiNul : {false, true}) {
            Banc b;
            b.Type(800);
            if (psiNul) b.e.plan.Psi = 0;
            Couronne(b, "3", Reponse::Non, age);
            EXPECT_TRUE(banc_style::SansNonNombre(b.Contenu())) << age << " " << psiNul;
            EXPECT_TRUE(b.t.dialogues.Epuise());
        }
    }
}

// 6220: 161 points of the curve, the first written twice, then three records
// for the line under the wire; AngleRotation stays at Sprim.
TEST(CadransBifilaires, FilCourbe) {
    Banc b;
    b.Type(820, 48.83, 0, 48.83);
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer(4030);
    ASSERT_EQ(r.size(), 161u + 1 + 3);
    const std::vector<PointXY> fil = Avec(r, " Fil courbe ");
    ASSERT_EQ(fil.size(), 162u);
    EXPECT_EQ(fil[0].Pointilles, 5);
    EXPECT_EQ(fil[1].Pointilles, 0);
    EXPECT_EQ(fil[0].x, fil[1].x);
    EXPECT_EQ(fil[0].y, fil[1].y);
    // The wire turned by Sprim and mirrored: its distance from the foot.
    for (int i : {1, 81, 161}) {
        const double a = -80 + (i - 1);
        const double X = std::tan(Rd(a)) - std::sin(Rd(a)), Y = std::cos(Rd(a));
        EXPECT_NEAR(std::hypot(fil[i].x, fil[i].y), std::hypot(X, Y) * U, 0.01) << a;
    }
    const std::vector<PointXY> ligne = Avec(r, " Ligne  <<Sous-fil-style-courbe>>; équatoriale du cadran  ");
    ASSERT_EQ(ligne.size(), 3u);
    const double bout = (std::tan(Rd(80)) - std::sin(Rd(80))) * U;
    EXPECT_NEAR(std::hypot(ligne[0].x, ligne[0].y), bout, 0.01);
    EXPECT_NEAR(ligne[2].x, -ligne[0].x, 0.011);
    EXPECT_NEAR(ligne[2].y, -ligne[0].y, 0.011);
    EXPECT_EQ(b.e.noyau.AngleRotation, b.e.plan.Sprim);
    EXPECT_EQ(b.e.astre.aH, 80);
    EXPECT_EQ(b.e.reglages.ReponseTexte, "7");
}

// 6580: from the foot three units down the line of greatest slope.
TEST(CadransBifilaires, PlusGrandePente) {
    for (double dg : {0.0, 30.0, -70.0}) {
        Banc b;
        b.Type(820, 48.83, dg, 48.83);
        const double U = b.e.dimensions.Unite;
        const std::vector<PointXY> r = b.Tracer(4060);
        ASSERT_EQ(r.size(), 3u);
        EXPECT_EQ(r[0].Commentaire, "PGPD");
        EXPECT_EQ(r[0].Pointilles, 5);
        EXPECT_NEAR(r[2].x, 0, 0.011) << dg;
        EXPECT_NEAR(r[2].y, -3 * U, 0.011) << dg;
        EXPECT_EQ(b.e.noyau.AngleRotation, b.e.plan.Sprim);
    }
}

// Golden files, header and fixed clock included, at Paris.
TEST(CadransBifilaires, FichiersDeReference) {
    {
        Banc b;
        b.Type(800);
        Couronne(b, "3", Reponse::Oui, "7.38");
        ComparerAuFichierDeReference("graphics", "bifilaire_800_5600_7.38.txt", b.Contenu());
    }
    {
        Banc b;
        b.Type(820, 48.83, 0, 48.83);
        b.Dessiner(4030);
        ComparerAuFichierDeReference("graphics", "bifilaire_820_6220.txt", b.Contenu());
    }
}
