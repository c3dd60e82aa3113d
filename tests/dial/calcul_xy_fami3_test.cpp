// Shadow point of the bifilar dials: worked values, the Sun at the plane's
// normal, parallel wires, and the 3-D check of the crossing of the two wire
// shadows and of the hour lines through the pole's point.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy_familles.h"
#include "geometrie_3d.h"

namespace {

TEST(CalculXyFami3, ValeursEtLimites) {
    // Ordinary bifilar, upper wire at 2: the shadow along x is doubled.
    BancXy b;
    b.Lieu(48.83).Plan(0, 90).Type(810);
    b.e.dimensions.Va1 = 2;
    b.e.astre.Ygk = 90;
    b.e.astre.GKS = 45;
    b.Calculer();
    EXPECT_TRUE(Proche(b.Xk(), 2, 1e-12));
    EXPECT_TRUE(Proche(b.Yk(), 0, 1e-12));
    // A "N.E." of a Sun behind the plane is kept.
    b.e.point.EtatPoint = "N.E.";
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "N.E.");

    // General bifilar with the Sun on the normal: GKS moved to 89.99 and Ygk
    // turned to 180 - Ygk (both shared values change).
    BancXy g;
    g.Lieu(48.83).Plan(0, 90).Type(830);
    g.e.dimensions.Va1 = 1.5;
    g.e.dimensions.Va2 = -45;
    g.e.dimensions.Va3 = 45;
    g.e.astre.Ygk = 30;
    g.e.astre.GKS = 90;
    g.Calculer();
    EXPECT_EQ(g.e.astre.GKS, 89.99);
    EXPECT_EQ(g.e.astre.Ygk, 150);
    EXPECT_EQ(g.e.point.EtatPoint, "");
    EXPECT_LT(std::hypot(g.Xk(), g.Yk()), 0.001);

    // Polar bifilar with a curved wire: the drawing stays turned by Sprim.
    BancXy p;
    p.Lieu(48.83).Plan(30, 52.8616).Type(820).Soleil(10, 20).Calculer();
    EXPECT_NE(p.e.plan.Sprim, 0);
    EXPECT_EQ(p.e.noyau.AngleRotation, p.e.plan.Sprim);

    // Equiangular bifilar: a Sun under 0.1 degree above the plane is "N.E.",
    // the point computed all the same (so far off that the dispatcher's range
    // test then speaks for it).
    BancXy q;
    q.Lieu(48.83).Plan(0, 90).Type(800);
    q.e.dimensions.Va1 = 1.33;
    q.Soleil(0, 89.95);
    q.e.point.EtatPoint = "";
    Calcul_xy_Fami3(q.e);
    EXPECT_EQ(q.e.point.EtatPoint, "N.E.");
    EXPECT_GT(std::hypot(q.Xk(), q.Yk()), 500);
    q.Calculer();
    EXPECT_EQ(q.e.point.EtatPoint, "x trop grand");
}

TEST(CalculXyFami3, FilsParallelesNeSeCroisentPas) {
    // Wire directions equal modulo 180 degrees (an older parameters file):
    // no crossing, "N.E.", the point left as it was.
    for (double b3 : {-45.0, 135.0, -225.0, -45.0 + 1e-11}) {
        BancXy b;
        b.Lieu(48.83).Plan(0, 90).Type(830).Soleil(10, 20);
        b.e.dimensions.Va1 = 1.5;
        b.e.dimensions.Va2 = -45;
        b.e.dimensions.Va3 = b3;
        b.PointConnu().Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, "N.E.") << b3;
        EXPECT_TRUE(b.PointInchange());
    }
}

// The two wires of each type: heights and directions (angle clockwise from
// the plane's y axis), and the expected crossing of their shadows.
struct Fils {
    double h1, a1, h2, a2;
};

Fils FilsDuType(const BancXy& b, const g3::Plan& pl) {
    const EtatDimensions& d = b.e.dimensions;
    switch (b.e.cadran.Typca) {
        case 810:
            return {1, 90, d.Va1, 0};
        case 830:
            return {1, d.Va2, d.Va1, d.Va3};
        default: {
            // 800: the upper wire along the sub-style (the polar axis' trace),
            // the lower one across it.
            const g3::P2 sous = g3::DansLePlan(pl, g3::PoleNord(b.e.lieu.Phi));
            const double a = g3::Deg(std::atan2(sous.x, sous.y));
            return {1, a + 90, d.Va1, a};
        }
    }
}

g3::P2 CroisementDesOmbres(const g3::Plan& pl, g3::V3 s, const Fils& f) {
    return g3::CroisementDeDeuxFils(pl, s, f.h1, f.a1, f.h2, f.a2);
}

void PreparerBifilaire(BancXy& b, int type) {
    b.Type(type);
    EtatDimensions& d = b.e.dimensions;
    if (type == 800) {
        d.Va1 = 1.4;
    } else if (type == 810) {
        d.Va1 = 1.8;
    } else {
        d.Va1 = 1.5;
        d.Va2 = -45;
        d.Va3 = 20;
    }
}

// 3-D: the point is where the shadows of the two wires cross. Type 800
// works on the equivalent horizontal dial turned by Ro (3 decimals); an
// equatorial plane has no sub-style to lay its wire along.
TEST(CalculXyFami3, Controle3DCroisementDesOmbres) {
    for (int type : {800, 810, 830}) {
        const int compares = ParcourirGrille(
            LieuxEssai, PlansEssai, [type](BancXy& b) { PreparerBifilaire(b, type); },
            [type](BancXy& b, const g3::V3& s) {
                const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
                g3::P2 c = CroisementDesOmbres(pl, s, FilsDuType(b, pl));
                double tol = ToleranceGeometrie;
                if (type == 800) {
                    if (std::fabs(b.e.plan.Psi) > 89.999) return;
                    tol = ToleranceRotation;
                }
                EXPECT_TRUE(ProchePoint(b.Xk(), c.x, g3::Norme2(c), tol)) << type;
                EXPECT_TRUE(ProchePoint(b.Yk(), c.y, g3::Norme2(c), tol)) << type;
            });
        EXPECT_GT(compares, 100) << type;
    }
}

// The hour lines of a bifilar dial are straight and meet at the pole's
// shadow point: the points of one hour angle for several declinations line
// up with Point_Pole_Cadran's point (2 decimals).
TEST(CalculXyFami3, LignesHorairesParLePointDuPole) {
    int alignes = 0;
    BancXy b;
    for (int type : {800, 810, 830}) {
        for (double Phi : LieuxEssai) {
            for (const PlanEssai& pl : PlansEssai) {
                b.Lieu(Phi).Plan(pl.Dg, pl.Z);
                if (std::fabs(b.e.plan.Psi) < 1) continue;  // the pole's point is held off a polar plane
                PreparerBifilaire(b, type);
                b.e.cadran.Fami = 3;
                Point_Pole_Cadran(b.e);
                const g3::P2 pole{b.e.astre.Xpole, b.e.astre.Ypole};
                if (std::fabs(pole.x) > 20 || std::fabs(pole.y) > 20) continue;
                for (double aH : AnglesHorairesEssai) {
                    std::vector<g3::P2> points;
                    for (double De : {-20.0, -10.0, 0.0, 10.0, 20.0}) {
                        b.Soleil(De, aH).Calculer();
                        if (b.SansStatut()) points.push_back({b.Xk(), b.Yk()});
                    }
                    if (points.size() < 2) continue;
                    const g3::P2 d = points.back() - points.front();
                    if (g3::Norme2(d) < 0.05) continue;
                    SCOPED_TRACE(std::to_string(type) + " " + pl.nom + " Phi " + std::to_string(Phi) + " aH " +
                                 std::to_string(aH));
                    EXPECT_LT(g3::DistanceALaDroite(pole, points.front(), d), 0.0075);
                    for (const g3::P2& p : points) EXPECT_LT(g3::DistanceALaDroite(p, points.front(), d), 1e-9);
                    ++alignes;
                }
            }
        }
    }
    EXPECT_GT(alignes, 100);
}

}  // namespace
