#include "bodies/lune_arguments.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The worked example of the lunar series: 1992 April 12 at 0 h,
// JD 2448724.5, T = -0.077221081451 centuries.
TEST(ArgumentsLune, ExempleDu12Avril1992) {
    const double T = (2448724.5 - 2451545) / 36525;
    ArgumentsLune a = ArgumentsMoyensLune(T, T * T, T * T * T, T * T * T * T);
    struct Cas { const char* nom; double obtenu, attendu, tolerance; };
    const Cas cas[] = {
        {"L'", a.Lp, 134.290182, 2e-6},
        {"D", a.D, 113.842304, 2e-6},
        {"M", a.M, 97.643514, 2e-6},
        {"M'", a.Mp, 5.150833, 2e-6},
        {"F", a.F, 219.889721, 2e-6},
        {"A1", a.A1, 109.57, 0.005},
        {"A2", a.A2, 123.78, 0.005},
        {"A3", a.A3, 229.53, 0.005},
        {"E", a.E, 1.000194, 5e-7},
    };
    for (const Cas& c : cas) EXPECT_NEAR(c.obtenu, c.attendu, c.tolerance) << c.nom;
}

TEST(ArgumentsLune, ConstantesA2000EtReductionDesAnglesNegatifs) {
    ArgumentsLune a = ArgumentsMoyensLune(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(a.Lp, 218.3164477);
    EXPECT_DOUBLE_EQ(a.D, 297.8501921);
    EXPECT_DOUBLE_EQ(a.M, 357.5291092);
    EXPECT_DOUBLE_EQ(a.Mp, 134.9633964);
    EXPECT_DOUBLE_EQ(a.F, 93.2720950);
    EXPECT_DOUBLE_EQ(a.E, 1);
    // Far before 2000 every argument still lands in [0, 360).
    const double T = -45.3;
    ArgumentsLune b = ArgumentsMoyensLune(T, T * T, T * T * T, T * T * T * T);
    for (double v : {b.Lp, b.D, b.M, b.Mp, b.F, b.A1, b.A2, b.A3}) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 360);
    }
    EXPECT_DOUBLE_EQ(Reduire360(-30), 330);
    EXPECT_DOUBLE_EQ(Reduire360(720), 0);
}

// The powers are taken as given: the series passes zeros for them far from
// 2000, which leaves only the linear terms.
TEST(ArgumentsLune, PuissancesPriseesTellesQuelles) {
    const double T = 20;
    ArgumentsLune a = ArgumentsMoyensLune(T, 0, 0, 0);
    EXPECT_NEAR(a.Lp, Reduire360(218.3164477 + 481267.88123421 * T), 1e-9);
    EXPECT_NEAR(a.E, 1 - 0.002516 * T, 1e-15);
}

}  // namespace
