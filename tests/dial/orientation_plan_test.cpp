// The computing behind page 5: declination folding and its marker, the
// polar planes (checked with the plane's normal as a 3-D vector), and the
// degrees-minutes-seconds converter.
#include "dial/orientation_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "saisie_essai.h"

using namespace saisie_essai;

TEST(OrientationPlan, DeclinaisonRepliee) {
    struct Cas {
        double Dg, replie;
        const char* texte;
    } cas[] = {
        {-200, 160, " 160°     O"},     {540, 180, " 180°     O"},
        {-180, 180, " 180°     O"},     {180, 180, " 180°     O"},
        {-28, -28, "-28°     (E)"},     {0, 0, " 0°     O"},
        {360, 0, " 0°     O"},          {-0.5, -0.5, "-0.5°     (E)"},
        {725.25, 5.25, " 5.25°     O"}, {-1e8 - 90, -10, "-10°     (E)"},
    };
    for (const Cas& c : cas) {
        const auto r = DeclinaisonRepliee(c.Dg);
        ASSERT_TRUE(r) << c.Dg;
        EXPECT_DOUBLE_EQ(*r, c.replie) << c.Dg;
        EXPECT_EQ(TexteDeclinaison(*r), c.texte) << c.Dg;
    }
    for (double trop : {1e9, -3e12, std::numeric_limits<double>::max(), std::nan("")})
        EXPECT_FALSE(DeclinaisonRepliee(trop)) << trop;
    EXPECT_EQ(MarqueurDeclinaisonExpress(-3), "     E");
    EXPECT_EQ(MarqueurDeclinaisonExpress(0), "     O");
}

// The polar inclination makes the plane contain the polar axis.
TEST(OrientationPlan, InclinaisonPolaire) {
    for (double Phi : {48.83, -33.9, 10.0, 70.0}) {
        for (double Dg : {-170.0, -90.0, -28.0, 0.0, 45.0, 135.0, 180.0}) {
            const double Z = InclinaisonPolaire(Phi, Dg);
            EXPECT_GE(Z, 0);
            EXPECT_LE(Z, 180);
            EXPECT_NEAR(AnglePlanAxe(Phi, Dg, Z), 0, 1e-9) << Phi << " " << Dg;
        }
    }
    EXPECT_NEAR(InclinaisonPolaire(48.83, 0), 48.83, 1e-9);
    // On the equator every declination's polar plane is the one that faces
    // the sky (it was 180, the face turned down, for a declination of 90 or
    // beyond).
    for (double Dg : {-170.0, -90.0, -28.0, 0.0, 90.0, 133.7, 180.0}) {
        EXPECT_EQ(InclinaisonPolaire(0, Dg), 0) << Dg;
        EXPECT_NEAR(AnglePlanAxe(0, Dg, 0), 0, 1e-9) << Dg;
    }
}

TEST(OrientationPlan, DeclinaisonPolaire) {
    // Too steep a plane at 48.83 cannot be polar.
    EXPECT_FALSE(DeclinaisonPolaire(48.83, 10, 30));
    EXPECT_FALSE(DeclinaisonPolaire(48.83, 10, 0));
    const auto dg = DeclinaisonPolaire(48.83, -20, 60);
    ASSERT_TRUE(dg);
    EXPECT_EQ(*dg, -48.68494);
    // The sign of the declination is kept, and the plane contains the axis.
    for (double Z : {60.0, 90.0, 120.0}) {
        for (double signe : {-1.0, 1.0}) {
            const auto r = DeclinaisonPolaire(48.83, signe * 20, Z);
            ASSERT_TRUE(r);
            EXPECT_EQ(*r > 0, signe > 0);
            EXPECT_NEAR(AnglePlanAxe(48.83, *r, Z), 0, 1e-4) << Z;
        }
    }
    // A declination of 0 counts as positive; above 180 it is reflected.
    EXPECT_GT(*DeclinaisonPolaire(48.83, 0, 90), 0);
    EXPECT_GT(*DeclinaisonPolaire(48.83, 200, 90), 0);
}

TEST(OrientationPlan, Decimaliser) {
    EXPECT_EQ(TexteDecimalise(48, 30, 36, true), " 48.51");
    EXPECT_EQ(TexteDecimalise(48, 30, 36, false), "-48.51");
    EXPECT_EQ(TexteDecimalise(-2, -20, 0, true), " 2.33333");
    EXPECT_EQ(TexteDecimalise(0, 0, 0, false), " 0");
}
