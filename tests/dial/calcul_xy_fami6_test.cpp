// Shadow point of the azimuthal projections of the sky on the dial plane,
// checked in 3-D from the angle between the Sun and the plane's normal.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "geometrie_3d.h"

namespace {

TEST(CalculXyFami6, ProjectionsAuxLimites) {
    // The Sun on the plane's horizon (GKS 0) on the rim of each projection
    // but the orthographic's... which is the same rim; at the pole (GKS 90)
    // at the centre.
    struct Cas {
        int type;
        double GKS, r;
    } cas[] = {{1020, 0, 1}, {1030, 0, 1}, {1040, 0, 1}, {1020, 45, 0.5}, {1030, 45, std::tan(g3::Rad(22.5))},
               {1040, 60, 0.5}, {1020, 90, 0}, {1030, -30, std::tan(g3::Rad(60))}};
    for (const auto& c : cas) {
        BancXy b;
        b.Type(c.type);
        b.e.astre.Ygk = 30;
        b.e.astre.GKS = c.GKS;
        b.Calculer();
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(Proche(b.Xk(), c.r * 0.5, 1e-12));
        EXPECT_TRUE(Proche(b.Yk(), -c.r * std::cos(g3::Rad(30)), 1e-12));
    }
}

// 3-D: the distance from the centre encodes the angle between the Sun and
// the plane's normal, the direction is that of -s along the plane.
TEST(CalculXyFami6, Controle3DAngleALaNormale) {
    for (int type : {1020, 1030, 1040}) {
        const int compares = ParcourirGrille(
            LieuxEssai, PlansEssai, [type](BancXy& b) { b.Type(type); },
            [type](BancXy& b, const g3::V3& s) {
                const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
                const double z = g3::Angle(s, pl.n);
                const double r = type == 1020 ? z / 90 : (type == 1030 ? std::tan(g3::Rad(z / 2)) : std::sin(g3::Rad(z)));
                const g3::P2 d = g3::DansLePlan(pl, (-1) * s);
                EXPECT_TRUE(ProchePoint(b.Xk(), r * d.x / g3::Norme2(d), r));
                EXPECT_TRUE(ProchePoint(b.Yk(), r * d.y / g3::Norme2(d), r));
            });
        EXPECT_GT(compares, 100);
    }
}

}  // namespace
