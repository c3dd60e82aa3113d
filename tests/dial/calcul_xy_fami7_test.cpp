// Shadow point of the hats and slits: the Chinese hat's limits, the feather
// hat's status, a zero unit, and the 3-D check of the cavity of a hat.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "geometrie_3d.h"

namespace {

TEST(CalculXyFami7, ChapeauChinois) {
    struct Cas {
        double ha, Az, haApres;
        const char* etatPoint;
        const char* etatJour;
    } cas[] = {
        // ha at or below the slope: moved just above it, so far out on the
        // cone that the range test marks it.
        {10, 30, 10.001, "y trop grand", "nuit"},
        {9, 30, 10.001, "y trop grand", "nuit"},
        {30, 30, 30, "", ""},
        {30, 179, 30, "", ""},         // 1 degree from the cut: on the cone, at 179 cos 10 on the sheet
        {30, 190, 30, "", ""},         // Az brought to -170
    };
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Type(2145);
        b.e.dimensions.Va1 = 10;
        b.e.astre.ha = c.ha;
        b.e.astre.Az = c.Az;
        b.Calculer();
        SCOPED_TRACE(c.Az);
        EXPECT_EQ(b.e.astre.ha, c.haApres);
        EXPECT_EQ(b.e.point.EtatPoint, c.etatPoint);
        EXPECT_EQ(b.e.point.EtatJour, c.etatJour);
        EXPECT_EQ(b.e.dimensions.Va2, std::cos(g3::Rad(10)));
        // On the developed cone the shadow of the style's tip lies
        // cos(slope) / tan(ha - slope) - sin(slope) from the centre.
        const double e = std::cos(g3::Rad(10)) / std::tan(g3::Rad(c.haApres - 10)) - std::sin(g3::Rad(10));
        EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), std::fabs(e), 1e-12));
        // The azimuth from the noon side, within +-180, times cos(slope) on
        // the unrolled cone.
        const double a = c.Az > 180 ? c.Az - 360 : c.Az;
        EXPECT_NEAR(g3::Deg(std::atan2(b.Xk(), b.Yk())), a * std::cos(g3::Rad(10)), 1e-9);
    }
}

TEST(CalculXyFami7, PlumeEtFente) {
    BancXy b;
    b.Lieu(48.83).Type(1200);
    b.e.dimensions.Va2 = 0.5;
    b.e.astre.Ygk = 30;
    b.e.astre.GKS = -0.2;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "N");
    b.e.astre.GKS = -0.1;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "");
    // The astroid quarter: 1 - cos GKS + Va2 from the centre.
    EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), 1 - std::cos(g3::Rad(-0.1)) + 0.5, 1e-12));

    // A zero unit (an older parameters file): the template's x cannot be
    // scaled; the point gets a range status and stays finite.
    BancXy f;
    f.Lieu(48.83).Type(2040);
    f.e.dimensions.Va1 = 30;
    f.e.dimensions.Unite = 0;
    f.Soleil(10, 30).Calculer();
    EXPECT_EQ(f.e.point.EtatPoint, "x trop grand");
    EXPECT_TRUE(std::isfinite(f.Xk()));
    // The template of a cylinder of Va1 mm: x is the arc on it, in units.
    f.e.dimensions.Unite = 15;
    f.Calculer();
    EXPECT_TRUE(Proche(f.Xk(), -2 * g3::Rad(f.e.astre.Az), 1e-12));
}

// 3-D: the hat's cavity is a vertical cylinder of radius 1; the shadow of the
// rim point on the Sun's side crosses it and meets the far wall. x is the
// arc of that wall point read from inside the cavity, from the wall's point
// on the pole's side (the north one on the equator), the same hand in both
// hemispheres; y the drop below the rim.
TEST(CalculXyFami7, Controle3DCaviteDuChapeau) {
    const std::vector<PlanEssai> horizontal = {{0, 0, "horizontal"}};
    const int compares = ParcourirGrille(
        LieuxEssai, horizontal, [](BancXy& b) { b.Type(2000); },
        [](BancXy& b, const g3::V3& s) {
            const double l = std::hypot(s.x, s.y);
            const g3::V3 bord{s.x / l, s.y / l, 0};
            // |bord - t s| = 1 in the horizontal, t > 0.
            const double t = 2 * (bord.x * s.x + bord.y * s.y) / (l * l);
            const g3::V3 h = bord - t * s;
            const double pole = b.e.lieu.Phi >= 0 ? 180 : 0;
            const double arc = g3::Deg(std::atan2(h.y, h.x)) - pole;
            EXPECT_TRUE(Proche(b.Xk(), g3::Rad(arc - 360 * std::floor((arc + 180) / 360))));
            EXPECT_TRUE(Proche(b.Yk(), h.z));
        });
    EXPECT_GT(compares, 30);
}

}  // namespace
