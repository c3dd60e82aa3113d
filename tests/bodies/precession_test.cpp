#include <gtest/gtest.h>

#include <cmath>

#include "bodies/precession.h"
#include "core/etat.h"

namespace {

struct Cas {
    const char* quoi;
    double ad0, de0;
};

// Loads a J2000 position and a time, precesses it in place.
void Precesser(Etat& e, double ad0, double de0, double T1, double T2, double T3) {
    e.astres.Ad_Astre = ad0;
    e.astres.De_Astre = de0;
    e.instant.T1 = T1;
    e.instant.T2 = T2;
    e.instant.T3 = T3;
    Precession_Etoile(e);
}

TEST(PrecessionEtoile, SansTempsLaPositionResteLaMeme) {
    const Cas cas[] = {{"pôle nord proche", 37.9604166666667, 89.2641666666667},
                       {"Sirius", 101.287083333333, -16.7161111111111},
                       {"équateur, 0", 0, 0},
                       {"sud lointain", 216.728333333333, -83.6677777777778},
                       {"juste sous 360", 359.979166666667, 12.5}};
    for (const Cas& c : cas) {
        Etat e;
        Precesser(e, c.ad0, c.de0, 0, 0, 0);
        EXPECT_NEAR(e.astres.Ad_Astre, c.ad0, 1e-9) << c.quoi;
        EXPECT_NEAR(e.astres.De_Astre, c.de0, 1e-9) << c.quoi;
    }
}

TEST(PrecessionEtoile, AscensionDroiteTresProcheDe90DevientExactement90) {
    for (double ad0 : {90.000004, 89.999996, 90.0}) {
        Etat e;
        Precesser(e, ad0, 30, 0, 0, 0);
        EXPECT_EQ(e.astres.Ad_Astre, 90.0) << ad0;
    }
    Etat e;
    Precesser(e, 90.00002, 30, 0, 0, 0);
    EXPECT_NEAR(e.astres.Ad_Astre, 90.00002, 1e-9);
    EXPECT_NE(e.astres.Ad_Astre, 90.0);
}

// A quarter century after J2000.0: a star close to the pole and the
// brightest star, as the catalogue holds them.
TEST(PrecessionEtoile, UnQuartDeSiecleApresJ2000) {
    struct Attendu {
        const char* quoi;
        double ad0, de0, dAd, dDe;
    };
    const Attendu cas[] = {{"alf UMi", 37.9604166666667, 89.2641666666667, 8.1308, 0.1036},
                           {"alf CMa", 101.287083333333, -16.7161111111111, 0.2793, -0.0276}};
    for (const Attendu& c : cas) {
        Etat e;
        Precesser(e, c.ad0, c.de0, 0.25, 0.0625, 0.015625);
        EXPECT_NEAR(e.astres.Ad_Astre - c.ad0, c.dAd, 5e-5) << c.quoi;
        EXPECT_NEAR(e.astres.De_Astre - c.de0, c.dDe, 5e-5) << c.quoi;
    }
}

// Published worked example: theta Persei, J2000 position with its proper
// motion already applied, to 2028 November 13.19 (T = 0.288670500):
// 2 h 46 min 11.331 s, +49 deg 20' 54.54".
TEST(PrecessionEtoile, ExemplePublieThetaPersei) {
    const double T = 0.288670500;
    Etat e;
    Precesser(e, 41.054063, 49.227750, T, T * T, T * T * T);
    EXPECT_NEAR(e.astres.Ad_Astre, (2 + 46 / 60.0 + 11.331 / 3600) * 15, 2e-6);
    EXPECT_NEAR(e.astres.De_Astre, 49 + 20 / 60.0 + 54.54 / 3600, 2e-6);
}

TEST(PrecessionEtoile, LaisseLesTermesAEtBDansSiEtCo) {
    Etat e;
    e.noyau.Si = 99;
    e.noyau.Co = 99;
    Precesser(e, 101.287083333333, -16.7161111111111, 0.25, 0.0625, 0.015625);
    const PositionPrecessee p = Precession(101.287083333333, -16.7161111111111, 0.25, 0.0625, 0.015625);
    EXPECT_EQ(e.noyau.Si, p.A);
    EXPECT_EQ(e.noyau.Co, p.B);
    // A is cos(de0) sin(ad0 + zeta): for Sirius, well below 1 and positive.
    EXPECT_GT(p.A, 0.9);
    EXPECT_LT(p.A, 0.96);
    EXPECT_LT(p.B, 0);
}

// T2 and T3 are taken as the caller holds them (cleared far from J2000.0),
// not recomputed from T1.
TEST(PrecessionEtoile, CarresEtCubesPrisCommeLeLaisseLAppelant) {
    Etat complet, sansPuissances;
    Precesser(complet, 10, 5, 20, 400, 8000);
    Precesser(sansPuissances, 10, 5, 20, 0, 0);
    EXPECT_EQ(complet.astres.Ad_Astre, Precession(10, 5, 20, 400, 8000).Ad);
    EXPECT_EQ(sansPuissances.astres.Ad_Astre, Precession(10, 5, 20, 0, 0).Ad);
    // About (0.30188 + 1.09468) x 400 / 3600 degrees apart, plus the cubes.
    EXPECT_GT(std::abs(complet.astres.Ad_Astre - sansPuissances.astres.Ad_Astre), 0.1);
}

TEST(PrecessionEtoile, AscensionDroiteRameneeEntre0Et360) {
    struct Bord {
        const char* quoi;
        double ad0, T;
        double min, max;
    };
    const Bord cas[] = {{"juste sous 360, T > 0", 359.9999, 0.001, 0, 0.1},
                        {"juste au-dessus de 0, T < 0", 0.0001, -0.001, 359.9, 360}};
    for (const Bord& c : cas) {
        Etat e;
        Precesser(e, c.ad0, 0, c.T, c.T * c.T, c.T * c.T * c.T);
        EXPECT_GE(e.astres.Ad_Astre, c.min) << c.quoi;
        EXPECT_LT(e.astres.Ad_Astre, c.max) << c.quoi;
    }
}

TEST(PrecessionEtoile, UnSecondAppelSansRechargerPrecesseDeuxFois) {
    Etat e;
    Precesser(e, 101.287083333333, -16.7161111111111, 0.25, 0.0625, 0.015625);
    const double ad1 = e.astres.Ad_Astre, de1 = e.astres.De_Astre;
    Precession_Etoile(e);
    const PositionPrecessee deux = Precession(ad1, de1, 0.25, 0.0625, 0.015625);
    EXPECT_EQ(e.astres.Ad_Astre, deux.Ad);
    EXPECT_EQ(e.astres.De_Astre, deux.De);
    EXPECT_NEAR(e.astres.Ad_Astre - 101.287083333333, 2 * 0.2793, 2e-3);
}

// Near the pole, rounding may bring sin(dec) a hair above 1; the result stays
// a plain declination of 90 rather than an abandoned action.
TEST(PrecessionEtoile, AuPoleLaDeclinaisonReste90) {
    Etat e;
    Precesser(e, 0, 90, 0, 0, 0);
    EXPECT_NEAR(e.astres.De_Astre, 90, 1e-6);
    Precesser(e, 123.4, 90, 0.5, 0.25, 0.125);
    EXPECT_LE(e.astres.De_Astre, 90);
    EXPECT_GT(e.astres.De_Astre, 89.5);
}

}  // namespace
