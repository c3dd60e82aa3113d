// The two projections against the view's axes built with vectors, and the
// settings step's geometry.
#include <cmath>
#include <limits>

#include "banc_ciel.h"
#include "core/trigo.h"

using namespace banc_ciel;

namespace {

struct Projete {
    double x, y;
    bool cache;
};

Projete Projeter(Etat& e, double az, double ha) {
    e.astre.Az = az;
    e.astre.ha = ha;
    const int avant = e.ciel.CompteurPoints;
    VueDuCiel_Projection(e);
    return {e.point.Xk, e.point.Yk, e.ciel.CompteurPoints != avant};
}

}  // namespace

// Every direction of a grid, in views facing the eight directions, looking
// up, ahead and down, lands where the view's own axes put it, and is hidden
// exactly when its depth towards the point behind the observer passes 0.1.
TEST(ProjectionCiel, OrthographiqueSelonLesAxesDeLaVue) {
    Etat e;
    for (double azVue : {-315.0, -270.0, -225.0, 180.0, -135.0, -90.0, -45.0, 0.0, 37.5}) {
        for (double hautVue : {-45.0, -10.0, 22.0}) {
            e.ciel.vue.Ciel_Vue = 4;
            e.ciel.vue.Ciel_AzVue = azVue;
            e.ciel.vue.Ciel_HautVue = hautVue;
            const Vue vue = AxesDeLaVue(azVue, hautVue);
            for (double az = -180; az <= 180; az += 15) {
                for (double h = -85; h <= 90; h += 17.5) {
                    const Projete p = Projeter(e, az, h);
                    const PointVue attendu = DansLaVue(vue, Direction(az, h));
                    const std::string cas = std::to_string(azVue) + "/" + std::to_string(hautVue) + " : " +
                                            std::to_string(az) + " " + std::to_string(h);
                    EXPECT_NEAR(p.x, attendu.x, 1e-12) << cas;
                    EXPECT_NEAR(p.y, attendu.y, 1e-12) << cas;
                    EXPECT_EQ(p.cache, !attendu.visible) << cas;
                }
            }
        }
    }
}

TEST(ProjectionCiel, CasRemarquables) {
    Etat e;
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = 4;
    v.Ciel_AzVue = 180;
    v.Ciel_HautVue = -10;
    // The horizon due south, sin 10 degrees below the centre; the zenith above.
    Projete sud = Projeter(e, 0, 0);
    EXPECT_NEAR(sud.x, 0, 1e-12);
    EXPECT_NEAR(sud.y, -0.173648, 1e-6);
    EXPECT_FALSE(sud.cache);
    EXPECT_NEAR(Projeter(e, 0, 90).y, std::cos(10 * Rad), 1e-12);
    // Facing south, the west is on the right; behind the observer is hidden.
    EXPECT_GT(Projeter(e, 90, 0).x, 0.99);
    EXPECT_TRUE(Projeter(e, 180, 0).cache);
    // A depth of exactly 0.1 is visible, the next number up is hidden: with
    // the view's altitude 0 the depth of a point on the horizon is cos dA.
    v.Ciel_HautVue = 0;
    v.Ciel_AzVue = 0;
    double dA = std::acos(0.1) / DegRad;
    for (int essai = 0; essai < 1000 && cosD(dA) != 0.1; ++essai)
        dA = std::nextafter(dA, cosD(dA) > 0.1 ? 180.0 : 0.0);
    ASSERT_EQ(cosD(dA), 0.1);
    EXPECT_FALSE(Projeter(e, dA, 0).cache);
    double plusPres = dA;
    while (cosD(plusPres) <= 0.1) plusPres = std::nextafter(plusPres, 0.0);
    EXPECT_TRUE(Projeter(e, plusPres, 0).cache);
    // A direction that is not a number is hidden and gives the centre.
    Projete nan = Projeter(e, std::numeric_limits<double>::quiet_NaN(), 10);
    EXPECT_TRUE(nan.cache);
    EXPECT_EQ(nan.x, 0);
    EXPECT_EQ(nan.y, 0);
}

// Lying on one's back: equidistant in altitude, south at the bottom, east on
// the left, and only what lies below the lowest altitude hidden (-6 itself
// shows); the follow view uses the ordinary projection.
TEST(ProjectionCiel, Zenith) {
    Etat e;
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = 10;
    v.Ciel_HautMin = -6;
    v.Ciel_AzVue = 180;
    v.Ciel_HautVue = -10;
    struct Cas {
        double az, h, x, y;
        bool cache;
    };
    const Cas cas[] = {
        {0, 90, 0, 0, false},      {0, 0, 0, -1, false},    {-90, 0, -1, 0, false},
        {90, 45, 0.5, 0, false},   {180, 30, 0, 2.0 / 3, false}, {0, -6, 0, -96.0 / 90, false},
        {0, -6.000001, 0, -96.000001 / 90, true},
    };
    for (const Cas& c : cas) {
        const Projete p = Projeter(e, c.az, c.h);
        EXPECT_NEAR(p.x, c.x, 1e-12) << c.az << " " << c.h;
        EXPECT_NEAR(p.y, c.y, 1e-12) << c.az << " " << c.h;
        EXPECT_EQ(p.cache, c.cache) << c.az << " " << c.h;
    }
    v.Ciel_Vue = 11;
    EXPECT_NEAR(Projeter(e, 0, 0).y, -0.173648, 1e-6);
}

// The settings step: the size factor from the size list, the view's altitude
// from the view options (below the horizon tested last), and the geometry
// from the picture's height.
TEST(ReglagesCiel, OptionsTailleEtGeometrie) {
    struct Cas {
        int vue;
        const char* ligne;
        bool zenith, dessous;
        double hauteurMm;
        double taille, hautVue, rayon, decalY, hautMin;
    };
    const double H = 102.645502645 - 7;  // the map page's picture: 5820 twips
    const Cas cas[] = {
        {4, "", false, false, 102.645502645, 1, -10, 0.7 * H, 0.21 * H + 7, -45},
        {4, " 3", true, false, 102.645502645, 1.3, -45, 0.7 * H, 0.21 * H + 7, -45},
        {8, " 6", false, true, 102.645502645, 1.6, 22, 0.7 * H, 0.21 * H + 7, -45},
        {11, " 0", true, true, 102.645502645, 1, 22, 0.7 * H, 0.21 * H + 7, -45},
        {10, " 2", false, false, 102.645502645, 1.2, -10, 0.45 * H, 0.9, -6},
        {4, "", false, false, 7, 1, -10, 0, 7, -45},
    };
    for (const Cas& c : cas) {
        Etat e;
        SurfaceEnregistree s(289.153439153, c.hauteurMm);
        PagesCielSimples pages(s);
        pages.ligneTaille = c.ligne;
        pages.versZenith = c.zenith;
        pages.sousHorizon = c.dessous;
        e.ciel.vue.Ciel_Vue = c.vue;
        e.ciel.vue.Ciel_Stop = -1;
        VueDuCiel_Reglages(e, pages);
        const VueCiel& v = e.ciel.vue;
        EXPECT_EQ(v.Ciel_Stop, 0);
        EXPECT_NEAR(v.Ciel_Taille, c.taille, 1e-12) << c.ligne;
        EXPECT_EQ(v.Ciel_HautVue, c.hautVue) << c.vue;
        EXPECT_NEAR(v.Ciel_Rayon, c.rayon, 1e-6) << c.vue;
        EXPECT_NEAR(v.Ciel_DecalY, c.decalY, 1e-6) << c.vue;
        EXPECT_EQ(v.Ciel_HautMin, c.hautMin) << c.vue;
        EXPECT_TRUE(s.appels.empty());
    }
}
