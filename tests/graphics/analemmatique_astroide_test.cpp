// The analemmatic dial on a polar plane with astroid styles (type 970): its
// hour marks on the equinoctial line turned by the plane, at the distances
// and for the hours that the Sun computed here gives; the numerals; the date
// scale's ticks and axis; the closed date curve's point counts; the astroid
// profile; an unknown graphism.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami4.h"
#include "core/plan_cadran.h"

using namespace banc_fami4;

namespace {

// A polar plane of declination Dg at latitude phi: its inclination makes the
// plane hold the Earth's axis (tan Z = tan phi / cos Dg).
void PlanPolaire(Banc& b, double Dg) {
    b.e.plan.Dg = Dg;
    b.e.plan.Z = Deg(std::atan(std::tan(Rad(b.e.lieu.Phi)) / std::cos(Rad(Dg))));
    Coordonnées_CHE(b.e);
}

// The normal of the plane's lit side (east, north, up).
V3 Normale(double Dg, double Z) {
    return {-std::sin(Rad(Z)) * std::sin(Rad(Dg)), -std::sin(Rad(Z)) * std::cos(Rad(Dg)), std::cos(Rad(Z))};
}
double Scal(V3 a, V3 b) { return a.e * b.e + a.n * b.n + a.u * b.u; }

}  // namespace

// Hour marks: one for each quarter hour whose Sun, at the local summer's 24
// degrees, is at most 1 degree below the horizon and lights the plane; each
// on the line through the origin across the polar axis, at
// |sin(H - Sigma)| units; the numerals of the whole hours whose Sun is 5
// degrees high and 15 degrees above the plane.
TEST(AnalemmatiqueAstroide, PointsHoraires) {
    const double U = 1000, phi = 48.83;
    for (double Dg : {0.0, 30.0, -60.0}) {
        SCOPED_TRACE("Dg " + std::to_string(Dg));
        Banc b(970, phi, U);
        PlanPolaire(b, Dg);
        const double Sigma = b.e.plan.Sigma, Ro = b.e.plan.Ro;
        const V3 n = Normale(Dg, b.e.plan.Z);
        const std::vector<Marque> m = Marques(b.Dessiner(3030));
        std::vector<double> attendues;
        int chiffres = 0;
        for (int q = 0; q <= 96; ++q) {
            const double He = q / 4.0;
            const V3 s = Soleil(24, (He - 12) * 15, phi);
            const double ha = Deg(std::asin(s.u)), gks = Deg(std::asin(Scal(s, n)));
            if (ha >= -1 && gks > 0) attendues.push_back(He);
            if (He == std::floor(He) && ha >= 5 && gks >= 15) ++chiffres;
        }
        ASSERT_EQ(m.size(), attendues.size());
        // The hour line, across the polar axis (the line to the dial's
        // centre, direction (sin Ro, -cos Ro)).
        const double dx = std::cos(Rad(Ro)), dy = std::sin(Rad(Ro));
        for (std::size_t i = 0; i < m.size(); ++i) {
            const double H = (attendues[i] - 12) * 15;
            EXPECT_NEAR(std::hypot(m[i].x, m[i].y), U * std::fabs(std::sin(Rad(H - Sigma))), 0.01) << attendues[i];
            EXPECT_NEAR(m[i].x * dy - m[i].y * dx, 0, 0.01) << attendues[i];
            const bool entiere = attendues[i] == std::floor(attendues[i]);
            EXPECT_NEAR(m[i].d, entiere ? 0.01 * U : 0.004 * U, 1e-9);
            for (const PointXY& p : m[i].records) EXPECT_LE(p.Gras, 1);
        }
        const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
        int stockes = 0;
        for (int h = 0; h <= 24; ++h) stockes += t.Lire(h, 0, 1, 0) == 1;
        EXPECT_EQ(stockes, chiffres);
    }
}

// The date scale: 37 ticks, long (0.07 unit) at the sign entries and short
// (0.03) between, the summer solstice's red and wide, on the other side for
// the falling half of the year; then the axis from tan 24 to tan -24.
TEST(AnalemmatiqueAstroide, EchelleDeDates) {
    const double U = 1000;
    Banc b(970, 48.83, U);
    PlanPolaire(b, 30);
    const std::vector<PointXY> r = b.Dessiner(3360);
    ASSERT_EQ(r.size(), 1u + 37 * 3 + 3);
    std::vector<double> cotes;
    for (std::size_t k = 0; k < 37; ++k) {
        const PointXY &bout = r[1 + 3 * k], &ligne = r[2 + 3 * k], &axe = r[3 + 3 * k];
        const double Lv = 10.0 * static_cast<double>(k) - 90;
        const bool signe = std::fmod(Lv + 360, 30) == 0;
        SCOPED_TRACE(Lv);
        EXPECT_EQ(bout.Pointilles, 5);
        EXPECT_EQ(bout.x, ligne.x);
        EXPECT_NEAR(std::hypot(bout.x - axe.x, bout.y - axe.y), (signe ? 0.07 : 0.03) * U, 0.011);
        EXPECT_EQ(ligne.Couleur, Lv == 90 ? 12 : 0);
        EXPECT_EQ(ligne.Gras, Lv == 90 ? 2 : 1);
        // The tick's side: along the hour line (cos Ro, sin Ro), across the axis.
        cotes.push_back((bout.x - axe.x) * std::cos(Rad(b.e.plan.Ro)) + (bout.y - axe.y) * std::sin(Rad(b.e.plan.Ro)));
    }
    // The rising half on one side; the falling half and the winter solstice
    // (-90 taken as 270, whose cosine computes to -1.8e-16) on the other.
    for (std::size_t k = 0; k < 37; ++k) {
        const double Lv = 10.0 * static_cast<double>(k) - 90;
        const bool descendante = std::cos(Rad(Lv)) < -1e-9 || Lv == 270 || Lv == -90;
        EXPECT_EQ(cotes[k] * cotes[1] > 0, !descendante) << Lv;
    }
    EXPECT_EQ(r[112].Commentaire, " Axe de l'échelle de dates");
    EXPECT_NEAR(std::hypot(r[112].x, r[112].y), U * std::tan(Rad(24)), 0.01);
    EXPECT_NEAR(r[114].x, -r[112].x, 0.011);
    EXPECT_NEAR(r[114].y, -r[112].y, 0.011);
}

// The closed date curve: 399 points from 0 to 358.2 degrees at step 0.9,
// 360 at step 1; twelve radial ticks at the sign entries; the pen down from
// the first tick on; twelve sign anchors in set 1.
TEST(AnalemmatiqueAstroide, CourbeDeDates) {
    for (bool allege : {false, true}) {
        SCOPED_TRACE(allege);
        Banc b(970, 48.83, 100);
        PlanPolaire(b, 30);
        b.e.cadran.lignes.Allege = allege ? -1 : 0;
        const std::vector<PointXY> r = b.Dessiner(3380);
        const std::size_t points = allege ? 360 : 399;
        ASSERT_EQ(r.size(), 1 + points + 12 * 2 + 1);
        EXPECT_EQ(LevesDePlume(r), 2u);
        EXPECT_EQ(r[1].Pointilles, 5);
        const auto& t = b.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(t.Lire(s, 0, 1, 1), 1) << s;
    }
}

// The astroid profile: an information box, 101 points of the quarter
// astroid x^(2/3) + y^(2/3) = 1 from (-1, 0) to (0, 1) in units, wide, and
// the two other sides of its square dotted.
TEST(AnalemmatiqueAstroide, StyleEnAstroide) {
    const double U = 100;
    Banc b(970, 48.83, U);
    PlanPolaire(b, 0);
    b.t.dialogues.MessageContenant("Les quarts d'astroïde se placent au dessus de lignes de points horaires ");
    const std::vector<PointXY> r = b.Dessiner(4000);
    EXPECT_EQ(b.t.dialogues.Journal()[0].titre, "astroide");
    ASSERT_EQ(r.size(), 1u + 1 + 101 + 3);
    EXPECT_DOUBLE_EQ(r[1].x, -U);
    EXPECT_EQ(r[1].y, 0);
    EXPECT_EQ(r[102].x, 0);
    EXPECT_DOUBLE_EQ(r[102].y, U);
    for (std::size_t i = 2; i <= 102; ++i) {
        const double e = std::cbrt(r[i].x / U * r[i].x / U) + std::cbrt(r[i].y / U * r[i].y / U);
        EXPECT_NEAR(e, 1, 0.01) << r[i].x << " " << r[i].y;
        EXPECT_EQ(r[i].Gras, 2);
        EXPECT_EQ(r[i].Pointilles, 0);
    }
    const double attendus[3][2] = {{0, U}, {-U, U}, {-U, 0}};
    for (int k = 0; k < 3; ++k) {
        const PointXY& p = r[103 + static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(p.x, attendus[k][0]);
        EXPECT_DOUBLE_EQ(p.y, attendus[k][1]);
        EXPECT_EQ(p.Pointilles, 2);
    }
}

// The equator (declination 0 for the hour points) and an unknown graphism.
TEST(AnalemmatiqueAstroide, EquateurEtGraphismeInconnu) {
    Banc b(970, 0, 100);
    PlanPolaire(b, 0);
    EXPECT_FALSE(Marques(b.Dessiner(3030)).empty());
    b.Dessiner(3360);
    b.Dessiner(3380);
    EXPECT_TRUE(SansNaN(b.fichier));

    Banc c(970, 48.83, 100);
    c.e.cadran.Catalogue_Indications.FixerGraphisme(3030, 5220);
    c.t.dialogues.Message(MessageGraphismeAstroideInconnu);
    EXPECT_EQ(c.Dessiner(3030).size(), 1u);
}
