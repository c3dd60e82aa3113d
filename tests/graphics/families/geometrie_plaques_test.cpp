// The stereographic, orthographic and equidistant plates (types 1030, 1040,
// 1020) against a 3-D Sun: for the Sun s of an hour line's point (unit
// vector) and the plane's normal n, the plate point is, in the plane's axes
// (x horizontal to the right seen from the front, y up the slope),
//   1030: (s - (s.n) n) / (1 + s.n), the stereographic view from the point
//         under the plane,
//   1040: s - (s.n) n,
//   1020: the direction of s - (s.n) n at the equidistant radius
//         (90 - h) / 90, h the Sun's height over the plane,
// the point standing opposite the Sun's direction along the plane, on the
// side where a shadow falls (both axes reversed).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "banc_graphes.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"

using namespace banc_fami3a12;
using banc_graphes::V3;

namespace {

double Rd(double d) { return d * 3.14159265358979323846 / 180; }

struct Axes {
    V3 n, x, y;
};
// The plane of gnomonic declination dg (0 south, 90 west) and inclination
// z (0 horizontal, 90 vertical), in (east, north, up).
Axes AxesDuPlan(double dg, double z) {
    const V3 face{-std::sin(Rd(dg)), -std::cos(Rd(dg)), 0};
    const V3 n = std::sin(Rd(z)) * face + std::cos(Rd(z)) * V3{0, 0, 1};
    const V3 x{std::cos(Rd(dg)), -std::sin(Rd(dg)), 0};
    return {n, x, banc_graphes::Vect(n, x)};
}

}  // namespace

TEST(GeometriePlaques, SoleilSurLaPlaque) {
    struct Plan {
        double dg, z;
    } plans[] = {{0, 0}, {0, 90}, {30, 60}, {-70, 90}};
    for (int type : {1030, 1040, 1020}) {
        for (double phi : {48.83, -33.9, 0.5, 65.0}) {
            for (const Plan& pl : plans) {
                Banc b;
                b.Type(type, phi, pl.dg, pl.z);
                const Axes a = AxesDuPlan(pl.dg, pl.z);
                int vus = 0;
                for (double de : {-23.0, 0.0, 15.0}) {
                    for (double ah = -150; ah <= 150; ah += 30) {
                        const V3 s = banc_graphes::Soleil(de, ah, phi);
                        const double sn = banc_graphes::Scal(s, a.n);
                        if (banc_graphes::Hauteur(s) < 1 || sn < 0.02) continue;  // night, or behind the plane
                        const V3 p = s - sn * a.n;
                        double k = 1;
                        if (type == 1030) k = 1 / (1 + sn);
                        if (type == 1020) {
                            const double h = std::asin(sn) * 180 / 3.14159265358979323846;
                            k = (90 - h) / 90 / std::sqrt(banc_graphes::Scal(p, p));
                        }
                        const double X = -k * banc_graphes::Scal(p, a.x), Y = -k * banc_graphes::Scal(p, a.y);
                        b.e.astre.De = de;
                        b.e.astre.aH = ah;
                        Azimut_et_hauteur(b.e);
                        Angles_YGK_Et_GKS(b.e);
                        Calculs_xy_Répartition(b.e);
                        const std::string cas = std::to_string(type) + " φ " + std::to_string(phi) + " Dg " +
                                                std::to_string(pl.dg) + " Z " + std::to_string(pl.z) + " De " +
                                                std::to_string(de) + " aH " + std::to_string(ah);
                        EXPECT_NEAR(b.e.point.Xk, X, 2e-3) << cas;
                        EXPECT_NEAR(b.e.point.Yk, Y, 2e-3) << cas;
                        ++vus;
                    }
                }
                EXPECT_GT(vus, 3) << type << " " << phi << " " << pl.dg;
            }
        }
    }
}
