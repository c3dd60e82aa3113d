#include "bodies/lune.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bodies/lune_arguments.h"
#include "bodies/lune_series.h"
#include "core/etat.h"
#include "core/trigo.h"

namespace {

// The instant of the lunar series' worked example: 1992 April 12 at 0 h,
// JD 2448724.5, with the obliquity of that date.
void InstantDu12Avril1992(Etat& e) {
    const double T = (2448724.5 - 2451545) / 36525;
    e.instant.He = 0;
    e.instant.T1 = T;
    e.instant.T2 = T * T;
    e.instant.T3 = T * T * T;
    e.instant.T4 = T * T * T * T;
    e.astre.Epsi = 23.440636;
    e.astre.Ts = 13;
    e.lieu.Lg = -2.33;
    e.lieu.Phi = 48.83;
}

void Instant(Etat& e, double T) {
    e.instant.T1 = T;
    e.instant.T2 = T * T;
    e.instant.T3 = T * T * T;
    e.instant.T4 = T * T * T * T;
}

TEST(AdDeLune, ExempleDu12Avril1992) {
    Etat e;
    InstantDu12Avril1992(e);
    AdDeLune(e);
    const PositionLune& p = e.astres.lune;
    // The worked example prints the mean arguments, the sums
    // (sum l = -1127527, sum b = -3229126, sum r = -16590875) and the results.
    EXPECT_NEAR(p.Lune_Lp, 134.290182, 2e-6);
    EXPECT_NEAR(p.Lune_D, 113.842304, 2e-6);
    EXPECT_NEAR(e.astre.Mm, 97.643514, 2e-6);
    EXPECT_NEAR(p.Lune_Lambda, 134.290182 - 1.127527, 3e-6);
    EXPECT_NEAR(p.Lune_Beta, -3.229126, 2e-6);
    EXPECT_NEAR(p.Lune_Dist, 385000.56 - 16590.875, 2e-3);
    EXPECT_NEAR(p.Lune_Parallaxe, 0.991990, 2e-6);
    EXPECT_NEAR(p.Lune_DemiDiam, 358473400 / 368409.685 / 3600, 1e-8);
    EXPECT_DOUBLE_EQ(p.RayonTerre, 6378.14);
    // The example's right ascension 134.688470 and declination 13.768368 include
    // the nutation in longitude (+0.004610); without it they are lower by
    // dpsi (cos eps + sin eps sin a tan d) and higher by dpsi sin eps |cos a|.
    EXPECT_NEAR(p.Lune_Ad, 134.688470 - 0.004546, 3e-5);
    EXPECT_NEAR(p.Lune_De, 13.768368 + 0.001303, 3e-5);
    // Scratch values left for the caller.
    EXPECT_NEAR(e.noyau.Si, sinD(p.Lune_De), 1e-12);
    EXPECT_NEAR(e.noyau.Co, cosD(p.Lune_Lambda), 1e-12);
    // Transit: (a - 15 Ts + Lg) / 15 + 12, folded into [-12, 12).
    const double x = (p.Lune_Ad - 15 * 13 - 2.33) / 15;
    EXPECT_NEAR(p.Lune_TP, x, 1e-12);
    // The corrected coordinates are not touched.
    EXPECT_EQ(p.Lune_AdCorr, 0);
    EXPECT_EQ(p.Lune_DeCorr, 0);
}

// The observer's view, checked against a plain vector subtraction: the Moon's
// geocentric vector minus the observer's (sea level on a spherical Earth, at
// local sidereal time 15 (Ts + He) - Lg).
void VueDuLieu(const Etat& e, double& ad, double& de) {
    const PositionLune& p = e.astres.lune;
    const double tsl = 15 * (e.astre.Ts + e.instant.He) - e.lieu.Lg;
    const double phi = e.lieu.Phi;
    const double x = p.Lune_Dist * cosD(p.Lune_De) * cosD(p.Lune_Ad) - p.RayonTerre * cosD(phi) * cosD(tsl);
    const double y = p.Lune_Dist * cosD(p.Lune_De) * sinD(p.Lune_Ad) - p.RayonTerre * cosD(phi) * sinD(tsl);
    const double z = p.Lune_Dist * sinD(p.Lune_De) - p.RayonTerre * sinD(phi);
    ad = Atan2D(y, x);
    de = std::atan2(z, std::hypot(x, y)) / DegRad;
}

TEST(AdDeLune_Topocentrique, ParisLe12Avril1992) {
    Etat e;
    InstantDu12Avril1992(e);
    AdDeLune(e);
    const PositionLune geo = e.astres.lune;
    AdDeLune_Topocentrique(e);
    const PositionLune& p = e.astres.lune;

    double ad, de;
    VueDuLieu(e, ad, de);
    EXPECT_NEAR(p.Lune_AdCorr, ad, 1e-9);
    EXPECT_NEAR(p.Lune_DeCorr, de, 1e-9);
    // West of the meridian: the right ascension drops by about 0.6 degree, the
    // declination by about 0.66.
    EXPECT_NEAR(p.Lune_AdCorr - geo.Lune_Ad, -0.6, 0.05);
    EXPECT_NEAR(p.Lune_DeCorr - geo.Lune_De, -0.66, 0.03);
    // The transit follows the corrected right ascension; TP and aH stay those
    // of the geocentric one.
    EXPECT_NEAR(p.Lune_TP - geo.Lune_TP, (p.Lune_AdCorr - geo.Lune_Ad) / 15, 1e-12);
    const double tp = geo.Lune_TP < 0 ? geo.Lune_TP + 24 : geo.Lune_TP;
    EXPECT_NEAR(e.astre.TP, tp, 1e-12);
    EXPECT_NEAR(e.astre.aH, 15 * (0 - tp) + 360, 1e-9);
    EXPECT_GT(e.astre.aH, 0);  // west
    // The geocentric results are left as they were.
    EXPECT_EQ(p.Lune_Ad, geo.Lune_Ad);
    EXPECT_EQ(p.Lune_De, geo.Lune_De);
}

TEST(AdDeLune_Topocentrique, VueDuLieuAQuelquesInstantsEtLatitudes) {
    struct Cas { double T, Ts, He, Lg, Phi; };
    const Cas cas[] = {
        {-0.0772, 13, 0, -2.33, 48.83},  {0.01, 2.5, 7.25, 70, -33.9},
        {0.25, 20, 23.5, -150, 64},      {-1.3, 6, 3, 0, 0},
        {0.5, 11, 18, 118.2, 34.05},     {0.0321, 0.5, 12, -45, -89},
    };
    for (const Cas& c : cas) {
        Etat e;
        Instant(e, c.T);
        e.astre.Epsi = 23.44;
        e.astre.Ts = c.Ts;
        e.instant.He = c.He;
        e.lieu.Lg = c.Lg;
        e.lieu.Phi = c.Phi;
        AdDeLune(e);
        AdDeLune_Topocentrique(e);
        double ad, de;
        VueDuLieu(e, ad, de);
        const PositionLune& p = e.astres.lune;
        EXPECT_NEAR(p.Lune_AdCorr, ad, 1e-9) << c.T << " " << c.Phi;
        EXPECT_NEAR(p.Lune_DeCorr, de, 1e-9) << c.T << " " << c.Phi;
        EXPECT_GE(p.Lune_AdCorr, 0);
        EXPECT_LT(p.Lune_AdCorr, 360);
        EXPECT_GE(p.Lune_TP, -12);
        EXPECT_LT(p.Lune_TP, 12);
        EXPECT_GT(e.astre.aH, -180);
        EXPECT_LE(e.astre.aH, 180);
    }
}

TEST(AdDeLune_Topocentrique, LuneAuMeridien) {
    Etat e;
    InstantDu12Avril1992(e);
    AdDeLune(e);
    AdDeLune_Topocentrique(e);
    // Put the instant at the geocentric transit: hour angle 0.
    e.instant.He = e.astre.TP;
    AdDeLune_Topocentrique(e);
    const PositionLune& p = e.astres.lune;
    EXPECT_EQ(e.astre.aH, 0);
    EXPECT_EQ(p.Lune_AdCorr, p.Lune_Ad);
    // Paris lies north of the Moon: the Moon is seen lower in declination.
    EXPECT_LT(p.Lune_DeCorr, p.Lune_De);
    EXPECT_NEAR(p.Lune_DeCorr, p.Lune_De - p.Lune_Parallaxe * sinD(48.83 - p.Lune_De), 0.01);
}

TEST(AdDeLune_Topocentrique, DeclinaisonNegativeResteNegative) {
    // Scan a month for a southern Moon.
    bool vu = false;
    for (int j = 0; j < 30; ++j) {
        Etat e;
        Instant(e, 0.2 + j / 36525.0);
        e.astre.Epsi = 23.44;
        e.astre.Ts = 5;
        e.lieu.Phi = 48.83;
        AdDeLune(e);
        AdDeLune_Topocentrique(e);
        if (e.astres.lune.Lune_De < -5) {
            vu = true;
            EXPECT_LT(e.astres.lune.Lune_DeCorr, 0);
            EXPECT_GT(e.astres.lune.Lune_DeCorr, -35);
        }
    }
    EXPECT_TRUE(vu);
}

TEST(AdDeLune, PuissancesDuTempsLoinDe2000) {
    // At |T1| = 17 exactly the powers still count.
    for (double T : {17.0, -17.0}) {
        Etat e;
        Instant(e, T);
        AdDeLune(e);
        EXPECT_EQ(e.instant.T2, T * T);
        EXPECT_EQ(e.instant.T4, T * T * T * T);
        EXPECT_NEAR(e.astres.lune.Lune_Lp, ArgumentsMoyensLune(T, T * T, T * T * T, T * T * T * T).Lp, 1e-9);
    }
    // Just beyond, they are set to 0 and stay so; only the linear terms remain.
    for (double T : {17.0001, -20.0}) {
        Etat e;
        Instant(e, T);
        AdDeLune(e);
        EXPECT_EQ(e.instant.T2, 0);
        EXPECT_EQ(e.instant.T3, 0);
        EXPECT_EQ(e.instant.T4, 0);
        EXPECT_NEAR(e.astres.lune.Lune_Lp, Reduire360(218.3164477 + 481267.88123421 * T), 1e-6);
    }
}

// The series summed term by term, each term's sine or cosine taken apart from
// its own argument in radians, against AdDeLune's sums (which get the terms'
// sines from the four angles' ones): longitude, latitude and distance agree
// far below the series' own precision at every sampled instant, including
// beyond |T1| = 17 where only the linear terms of the arguments remain.
TEST(AdDeLune, SeriesEgalesAuxTermesPrisUnAUn) {
    const double rad = std::acos(-1.0) / 180;
    Etat e;
    e.astre.Epsi = 23.44;
    for (double T = -21; T <= 21; T += 0.0137) {
        Instant(e, T);
        AdDeLune(e);
        const bool loin = std::fabs(T) > 17;
        const ArgumentsLune a =
            loin ? ArgumentsMoyensLune(T, 0, 0, 0) : ArgumentsMoyensLune(T, T * T, T * T * T, T * T * T * T);
        double sl = 0, sr = 0, sb = 0;
        for (int k = 1; k <= 60; ++k) {
            const double* r = TabLune_LR[k];
            const double f = std::pow(a.E, std::fabs(r[2]));
            const double x = (r[1] * a.D + r[2] * a.M + r[3] * a.Mp + r[4] * a.F) * rad;
            sl += f * r[5] * std::sin(x);
            sr += f * r[6] * std::cos(x);
            const double* b = TabLune_B[k];
            const double fb = std::pow(a.E, std::fabs(b[2]));
            sb += fb * b[5] * std::sin((b[1] * a.D + b[2] * a.M + b[3] * a.Mp + b[4] * a.F) * rad);
        }
        sl += 3958 * std::sin(a.A1 * rad) + 1962 * std::sin((a.Lp - a.F) * rad) + 318 * std::sin(a.A2 * rad);
        sb += -2235 * std::sin(a.Lp * rad) + 382 * std::sin(a.A3 * rad) + 175 * std::sin((a.A1 - a.F) * rad) +
              175 * std::sin((a.A1 + a.F) * rad) + 127 * std::sin((a.Lp - a.Mp) * rad) -
              115 * std::sin((a.Lp + a.Mp) * rad);
        const PositionLune& p = e.astres.lune;
        EXPECT_NEAR(p.Lune_Lambda, a.Lp + sl / 1000000, 1e-10) << "T = " << T;
        EXPECT_NEAR(p.Lune_Beta, sb / 1000000, 1e-10) << "T = " << T;
        EXPECT_NEAR(p.Lune_Dist, 385000.56 + sr / 1000, 1e-8) << "T = " << T;
    }
}

TEST(AdDeLune, LongitudeNonReduiteEtAscensionDroiteReduite) {
    // Over a few years, the longitude stays within 8.1 degrees of L', passing
    // below 0 and above 360 unreduced, while the right ascension stays in [0, 360).
    bool auDessus = false, auDessous = false;
    Etat e;
    e.astre.Epsi = 23.44;
    for (int j = 0; j < 3000; ++j) {
        Instant(e, j * 0.37 / 36525.0);
        AdDeLune(e);
        const PositionLune& p = e.astres.lune;
        EXPECT_LT(std::fabs(p.Lune_Lambda - p.Lune_Lp), 8.1);
        EXPECT_GE(p.Lune_Ad, 0);
        EXPECT_LT(p.Lune_Ad, 360);
        EXPECT_LE(std::fabs(p.Lune_De), 29);
        EXPECT_GT(p.Lune_Dist, 356000);
        EXPECT_LT(p.Lune_Dist, 407000);
        auDessus = auDessus || p.Lune_Lambda >= 360;
        auDessous = auDessous || p.Lune_Lambda < 0;
    }
    EXPECT_TRUE(auDessus);
    EXPECT_TRUE(auDessous);
}

TEST(AdDeLune, HeureDePassageRepliee) {
    Etat e;
    InstantDu12Avril1992(e);
    AdDeLune(e);
    const double ad = e.astres.lune.Lune_Ad;
    // Choose Ts so that the transit falls at 12.5 h UT: it is given as -11.5.
    e.astre.Ts = (ad + e.lieu.Lg - 15 * 12.5) / 15;
    AdDeLune(e);
    EXPECT_NEAR(e.astres.lune.Lune_TP, -11.5, 1e-9);
    e.astre.Ts = (ad + e.lieu.Lg - 15 * 11.5) / 15;
    AdDeLune(e);
    EXPECT_NEAR(e.astres.lune.Lune_TP, 11.5, 1e-9);
}

TEST(PassageLePlusProche, TransitDeplaceDeJoursEntiers) {
    struct Cas { double tp, he, attendu; };
    const Cas cas[] = {
        {-11.5, 12, 12.5},   // a transit folded to the day before, sought near noon
        {11.5, 12, 11.5},
        {-11.5, -10, -11.5},
        {3, 40, 51},         // two days on
        {3, -30, -21},
        {-0.25, 23.9, 23.75},
    };
    for (const Cas& c : cas) EXPECT_DOUBLE_EQ(PassageLePlusProche(c.tp, c.he), c.attendu) << c.tp << " " << c.he;
}

}  // namespace
