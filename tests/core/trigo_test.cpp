// The joint sine and cosine must give exactly what the separate functions give:
// the Sun's position and every point drawn from it rest on them, and the point
// file is compared digit for digit.
#include "core/trigo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

bool MemesBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Pi and DegRad are compile-time constants (a value computed at start-up in
// another file may read them), with the value to the bit that 4 atan(1)
// computed at run time gives; DegRad is Pi / 180 as before.
static_assert(Pi == std::numbers::pi);
static_assert(DegRad == std::numbers::pi / 180.0);
TEST(Trigo, PiEtDegRadConstantsAuBitPres) {
    volatile double un = 1.0;  // keeps the arctangent a run-time computation
    const double quatreAtan = 4.0 * std::atan(un);
    EXPECT_TRUE(MemesBits(Pi, quatreAtan)) << std::hexfloat << Pi << " " << quatreAtan;
    EXPECT_TRUE(MemesBits(DegRad, quatreAtan / 180.0));
}

TEST(SinCosD, MemesValeursQueSinDEtCosD) {
    // Exact degrees where the unreduced form leaves its small residues, angles
    // far outside one turn, the smallest and largest magnitudes, and a spread
    // of ordinary angles.
    std::vector<double> angles = {0,      -0.0,      30,        45,     90,         180,
                                  270,    360,       -90,       -270,   1e-300,     4.9e-324,
                                  1e6 + 0.3, -123456789.123, 1e22, -1e300, 23.4392911, 48.8333};
    std::mt19937_64 g(46);
    std::uniform_real_distribution<double> tour(-720, 720);
    for (int k = 0; k < 2000; ++k) angles.push_back(tour(g));
    for (double x : angles) {
        const SinusCosinus r = SinCosD(x);
        EXPECT_TRUE(MemesBits(r.s, sinD(x))) << x;
        EXPECT_TRUE(MemesBits(r.c, cosD(x))) << x;
    }
    const SinusCosinus n = SinCosD(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(std::isnan(n.s) && std::isnan(n.c));
    const SinusCosinus i = SinCosD(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(i.s) && std::isnan(i.c));
}

// The kept sine and cosine are those of the angle given now, whatever came
// before: a repeated angle, then -0 after 0 (their sines differ in sign), NaN
// twice, and back to an earlier angle.
TEST(SinCosMemorise, DonneToujoursCeuxDeLAngleDemande) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SinCosMemorise m;
    for (double x : {48.83, 48.83, 0.0, -0.0, -0.0, 0.0, nan, nan, 23.44, 48.83, 48.830000000000005}) {
        const SinusCosinus r = m(x);
        if (std::isnan(x)) {
            EXPECT_TRUE(std::isnan(r.s) && std::isnan(r.c));
            continue;
        }
        EXPECT_TRUE(MemesBits(r.s, sinD(x))) << x;
        EXPECT_TRUE(MemesBits(r.c, cosD(x))) << x;
    }
}

}  // namespace
