// The altitudes that start the prayer periods: the latitude correction of
// the twilights and the afternoon altitude, the latter checked against a
// shadow computed from the Sun's direction as a 3-D vector.
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/families/hauteurs_priere.h"

namespace {

constexpr double Rad = 3.14159265358979323846 / 180;

TEST(HauteursPriere, CorrectionDesCrepusculesSelonLaLatitude) {
    struct Cas {
        double Phi, c, fajr, icha;
    };
    const Cas cas[] = {
        {0, 0, -19, -17},         {35, 0, -19, -17},        {-35, 0, -19, -17},
        {30, 0, -19, -17},        {35.2, 0.1, -18.9, -16.9}, {48.83, 6.9, -12.1, -10.1},
        {-48.83, 6.9, -12.1, -10.1}, {61, 13, -6, -4},      {70, 13, -6, -4},
        {89.99, 13, -6, -4},      {-90, 13, -6, -4},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Phi);
        EXPECT_NEAR(CorrectionLatitudePriere(k.Phi), k.c, 1e-12);
        EXPECT_NEAR(HauteurFajr(k.Phi), k.fajr, 1e-12);
        EXPECT_NEAR(HauteurIcha(k.Phi), k.icha, 1e-12);
    }
}

// The noon Sun as a unit vector in the horizon frame (x south, y east, z up),
// turned from the equatorial frame about the east axis; a vertical rod of
// height 1 casts a shadow of length |horizontal| / z.
double OmbreDeMidi(double Phi, double De) {
    const double xe = std::cos(De * Rad), ze = std::sin(De * Rad);  // hour angle 0
    const double co = std::cos((90 - Phi) * Rad), si = std::sin((90 - Phi) * Rad);
    const double x = xe * co - ze * si, z = xe * si + ze * co;
    return std::fabs(x) / z;
}

TEST(HauteursPriere, AshrQuandLOmbreVautCelleDeMidiPlusLaHauteur) {
    struct Cas {
        double Phi, De;
    };
    const Cas cas[] = {{48.83, -23.44}, {48.83, 0}, {48.83, 23.44}, {35, 10},  {21.42, 20},
                       {21.42, 23.44},  {-33.9, 23.44}, {-33.9, -23.44}, {61, -20}, {0, 23.44},
                       {0, -15},        {0, 0},     {5, 23.44}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.Phi << " " << k.De);
        const double om = OmbreDeMidi(k.Phi, k.De) + 1;
        EXPECT_NEAR(RapportOmbreAshr(k.Phi, k.De), om, 1e-9);
        // At the returned altitude a rod of height 1 casts a shadow of om.
        const double h = HauteurAshr(k.Phi, k.De);
        EXPECT_NEAR(std::cos(h * Rad) / std::sin(h * Rad), om, 1e-9);
        EXPECT_GT(h, 0);
        EXPECT_LE(h, 45);
    }
}

TEST(HauteursPriere, SoleilAuZenithAMidiDonne45Degres) {
    EXPECT_NEAR(HauteurAshr(20, 20), 45, 1e-12);
    EXPECT_NEAR(HauteurAshr(-20, -20), 45, 1e-12);
    EXPECT_NEAR(HauteurAshr(0, 0), 45, 1e-12);
}

}  // namespace
