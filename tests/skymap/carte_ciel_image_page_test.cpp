// One frame of the sky map on the Qt image surface, at the size of the map
// page's picture as designed, written to captures/carte_ciel.png; five bright
// stars, the horizon due south and the sky disc are looked for where the sky
// computed here independently puts them.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "banc_ciel.h"
#include "platform/qt/plateforme_qt.h"

using namespace banc_ciel;

namespace {

constexpr int LargeurPx = 16395 / 15, HauteurPx = 5820 / 15;  // twips at 96 dpi
constexpr double PxParMm = 96 / 25.4;

struct Pixel {
    double x, y;
};

// The screen point of a direction facing south at the default altitude,
// with the picture's geometry of the settings step.
Pixel Ecran(double az, double h) {
    const double largeur = LargeurPx / PxParMm, hauteur = HauteurPx / PxParMm;
    const double R = 0.7 * (hauteur - 7), cx = largeur / 2, cy = hauteur / 2 + 0.3 * R + 7;
    const PointVue p = DansLaVue(AxesDeLaVue(180, -10), Direction(az, h));
    EXPECT_TRUE(p.visible);
    return {(cx + R * p.x) * PxParMm, (cy - R * p.y) * PxParMm};
}

bool Blanc(const QImage& i, int x, int y) {
    return x >= 0 && y >= 0 && x < i.width() && y < i.height() && QColor(i.pixel(x, y)) == QColor(255, 255, 255);
}

// Whether a whole white disc of radius rho lies around a pixel within 2
// pixels of p: a star's disc, which no 2-pixel line can make.
bool DisqueBlancPres(const QImage& i, Pixel p, double rho) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            if (dx * dx + dy * dy > 4) continue;
            const int cx = static_cast<int>(std::floor(p.x)) + dx, cy = static_cast<int>(std::floor(p.y)) + dy;
            bool plein = true;
            for (int v = -6; v <= 6 && plein; ++v)
                for (int u = -6; u <= 6 && plein; ++u)
                    if (u * u + v * v <= rho * rho) plein = Blanc(i, cx + u, cy + v);
            if (plein) return true;
        }
    }
    return false;
}

}  // namespace

TEST(CarteCielImage, NuitAuSudAParis) {
    EtatDeTest t;
    Etat& e = t.e;
    e.noyau.AvecRefraction = -1;
    e.ciel.Ciel_Lieu.Lieu = "Paris";
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = 4;
    v.Ciel_NomVue = " SUD";
    v.Ciel_AzVue = 180;
    v.Ciel_NomsEtoiles = -1;
    SurfaceImage image(LargeurPx, HauteurPx);
    PagesCielSimples pages(image);
    pages.champs = {"1", "1", "2000", "22", "0", "48", "50", "N", "2", "20", "E", ""};
    VueDuCiel_Reglages(e, pages);
    VueDuCiel(e, pages);
    image.Fermer();
    const QImage& i = image.Image();
    std::filesystem::create_directories("captures");
    ASSERT_TRUE(i.save("captures/carte_ciel.png"));

    // Five bright stars above 30 degrees (J2000 right ascension and
    // declination, degrees; the date is J2000 itself, so no precession).
    struct Etoile {
        const char* nom;
        double ad, de, rayonMm;  // disc radius 1.3 x 1.3 - whole magnitude / 5 (night size)
    };
    const Etoile etoiles[] = {
        {"Capella", 79.1723, 45.9980, 1.69},    {"Procyon", 114.8254, 5.2250, 1.69},
        {"Bételgeuse", 88.7929, 7.4071, 1.69},  {"Pollux", 116.3290, 28.0262, 1.49},
        {"Castor", 113.6494, 31.8883, 1.29},
    };
    const double jj = 2451545.0 + 10.0 / 24;
    for (const Etoile& s : etoiles) {
        const auto [az, h] = AzimutHauteur(s.ad, s.de, jj, 48.8333333333333, -2.33333333333333);
        EXPECT_GT(h, 30) << s.nom;
        const Pixel p = Ecran(az, h);
        EXPECT_TRUE(DisqueBlancPres(i, p, s.rayonMm * PxParMm - 1.5)) << s.nom << " " << p.x << " " << p.y;
        // Not a white sky: the disc ends a little further out.
        EXPECT_FALSE(Blanc(i, static_cast<int>(p.x + s.rayonMm * PxParMm + 4), static_cast<int>(p.y)) &&
                     Blanc(i, static_cast<int>(p.x - s.rayonMm * PxParMm - 4), static_cast<int>(p.y)))
            << s.nom;
    }

    // The horizon due south, dark grey and 8 pixels wide.
    const Pixel sud = Ecran(0, 0);
    for (int dy = -2; dy <= 2; ++dy)
        EXPECT_EQ(QColor(i.pixel(static_cast<int>(sud.x) + 3, static_cast<int>(sud.y) + dy)), QColor(128, 128, 128))
            << dy;
    // The night sky's disc between the grid's lines, and the light grey
    // around it.
    const Pixel ciel = Ecran(-7, -3);
    EXPECT_EQ(QColor(i.pixel(static_cast<int>(ciel.x), static_cast<int>(ciel.y))), QColor(192, 192, 192));
    EXPECT_EQ(QColor(i.pixel(20, HauteurPx - 5)), QColor(224, 224, 224));
}

// Sirius setting in the west-south-west, 4 degrees below the horizon, on the
// visible side of the view facing south: a grey ring, not the white disc of
// Regulus high in the south at the same instant.
TEST(CarteCielImage, EtoileSousLHorizonEnAnneauGris) {
    EtatDeTest t;
    Etat& e = t.e;
    e.noyau.AvecRefraction = -1;
    e.ciel.Ciel_Lieu.Lieu = "Paris";
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = 4;
    v.Ciel_NomVue = " SUD";
    v.Ciel_AzVue = 180;
    SurfaceImage image(LargeurPx, HauteurPx);
    PagesCielSimples pages(image);
    pages.champs = {"1", "1", "2000", "5", "0", "48", "50", "N", "2", "20", "E", ""};
    VueDuCiel_Reglages(e, pages);
    VueDuCiel(e, pages);
    image.Fermer();
    const QImage& i = image.Image();
    std::filesystem::create_directories("captures");
    ASSERT_TRUE(i.save("captures/carte_ciel_sous_horizon.png"));

    const double jj = 2451544.5 + 5.0 / 24;
    const auto [azR, hR] = AzimutHauteur(152.0929, 11.9672, jj, 48.8333333333333, -2.33333333333333);
    EXPECT_GT(hR, 40);
    EXPECT_TRUE(DisqueBlancPres(i, Ecran(azR, hR), 1.49 * PxParMm - 1.5));

    const auto [az, h] = AzimutHauteur(101.2872, -16.7161, jj, 48.8333333333333, -2.33333333333333);
    ASSERT_LT(h, -3);
    ASSERT_GT(h, -5);
    const Pixel p = Ecran(az, h);
    const double r = 1.3 * 1.3 * PxParMm;  // magnitude -1: radius 1.3 T, T = 1.3 at night
    EXPECT_FALSE(DisqueBlancPres(i, p, r - 1.5)) << p.x << " " << p.y;
    // The ring, looked for on its left half (the label runs to the right):
    // at most angles a grey darker than the night sky (the ring is drawn
    // smoothed) within a pixel or so of the radius, where a star of the sky
    // has its red outline.
    int surLAnneau = 0, angles = 0;
    for (int degres = 100; degres <= 260; degres += 10, ++angles) {
        bool trouve = false;
        for (double d = r - 1.5; d <= r + 1.5 && !trouve; d += 0.5) {
            const QColor c(i.pixel(static_cast<int>(std::floor(p.x + d * std::cos(degres * Rad))),
                                   static_cast<int>(std::floor(p.y - d * std::sin(degres * Rad)))));
            trouve = c.red() == c.green() && c.green() == c.blue() && c.red() < 160;
        }
        surLAnneau += trouve;
    }
    EXPECT_GE(surLAnneau, angles * 3 / 4) << surLAnneau << " of " << angles;
}
