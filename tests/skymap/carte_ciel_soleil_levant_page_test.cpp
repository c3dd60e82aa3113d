// The sky map as a fresh program draws it, from page 1's request, at a place
// and an instant typed on its settings page: the Sun just risen at Paris
// stands above the horizon line, where the refraction lifts it, at the
// point that the sky computed here independently gives.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <filesystem>

#include "app/programme_frais.h"
#include "banc_ciel.h"

namespace {

using namespace banc_ciel;

// The Sun's right ascension and declination (degrees) at the Julian day jd,
// from its mean elements (good to a hundredth of a degree).
std::pair<double, double> SoleilAdDe(double jd) {
    const double n = jd - 2451545.0;
    const double L = 280.460 + 0.9856474 * n, g = (357.528 + 0.9856003 * n) * Rad;
    const double lambda = (L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * Rad;
    const double epsilon = (23.439 - 0.0000004 * n) * Rad;
    const double ad = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda)) / Rad;
    const double de = std::asin(std::sin(epsilon) * std::sin(lambda)) / Rad;
    return {ad < 0 ? ad + 360 : ad, de};
}

// Azimuth (from the south, + west) and true altitude of a body of right
// ascension ad and declination de (degrees) at the Julian day jd (UT),
// latitude phi, longitude lg (+ west).
std::pair<double, double> AzimutHauteurVraie(double ad, double de, double jd, double phi, double lg) {
    const double d = jd - 2451545.0, T = d / 36525;
    const double tsmg = 280.46061837 + 360.98564736629 * d + 0.000387933 * T * T;
    const double H = (tsmg - lg - ad) * Rad, D = de * Rad, P = phi * Rad;
    const double h = std::asin(std::sin(P) * std::sin(D) + std::cos(P) * std::cos(D) * std::cos(H)) / Rad;
    const double az = std::atan2(std::sin(H), std::cos(H) * std::sin(P) - std::tan(D) * std::cos(P)) / Rad;
    return {az, h};
}

// The refraction near the horizon for a true altitude h (degrees).
double Refraction(double h) { return 1.02 / std::tan((h + 10.3 / (h + 5.11)) * Rad) / 60; }

struct Pixel {
    double x, y;
};

}  // namespace

TEST(CarteCielSoleilLevant, LeSoleilJusteLeveEstAuDessusDeLHorizon) {
    // Paris, 20 March 2026 at 5 h 57 UT: the Sun's centre 0.3 degree below
    // the horizon, seen above it by the refraction.
    const double phi = 48 + 50.0 / 60, lg = -(2 + 20.0 / 60);
    const double jd = 2461119.5 + (5 + 57.0 / 60) / 24;  // 20 March 2026, 0 h UT, then 5 h 57
    const auto [ad, de] = SoleilAdDe(jd);
    const auto [az, vraie] = AzimutHauteurVraie(ad, de, jd, phi, lg);
    const double apparente = vraie + Refraction(vraie);
    ASSERT_GT(vraie, -0.5);
    ASSERT_LT(vraie, -0.1);
    ASSERT_GT(apparente, 0.1);

    // The capture goes to the build folder, not the program's own working one.
    const std::filesystem::path captures = std::filesystem::current_path() / "captures";
    programme_frais::Programme p;
    p.Requete("MnuCarteDuCiel");
    Form9* f = p.ciel->Page9Chargee();
    ASSERT_TRUE(f);
    f->Bouton("Command2")->click();
    p.Evenements();
    Form10* g = p.ciel->Page10Chargee();
    ASSERT_TRUE(g);
    for (const auto& [champ, texte] :
         {std::pair{"Text1", "20"}, std::pair{"Text2", "3"}, std::pair{"Text3", "2026"}, std::pair{"Text4", "5"},
          std::pair{"Text5", "57"}, std::pair{"Text6", "48"}, std::pair{"Text7", "50"}, std::pair{"Text8", "N"},
          std::pair{"Text9", "2"}, std::pair{"Text10", "20"}, std::pair{"Text11", "E"}})
        g->EcrireTexte(champ, texte);
    g->Bouton("Command1")->click();
    p.Evenements();
    f = p.ciel->Page9Chargee();
    ASSERT_TRUE(f);
    f->Bouton("Command6")->click();  // facing east
    p.Evenements();
    const QImage i = f->Image("Picture1")->Image().copy();
    std::filesystem::create_directories(captures);
    ASSERT_TRUE(i.save(QString::fromStdString((captures / "carte_ciel_soleil_levant.png").string())));

    // The picture's geometry: millimetres from its resolution, the view
    // towards the east at the default altitude of the settings step.
    const double pxX = i.dotsPerMeterX() / 1000.0, pxY = i.dotsPerMeterY() / 1000.0;
    const double largeur = i.width() / pxX, hauteur = i.height() / pxY;
    const double R = 0.7 * (hauteur - 7), cx = largeur / 2, cy = hauteur / 2 + 0.3 * R + 7;
    const Vue vue = AxesDeLaVue(-270, -10);
    auto ecran = [&](double azimut, double h) {
        const PointVue q = DansLaVue(vue, Direction(azimut, h));
        EXPECT_TRUE(q.visible) << azimut << " " << h;
        return Pixel{(cx + R * q.x) * pxX, (cy - R * q.y) * pxY};
    };
    const Pixel attendu = ecran(az, apparente), horizon = ecran(az, 0), sansRefraction = ecran(az, vraie);
    // One degree is several pixels: the refraction's lift shows.
    ASSERT_GT(sansRefraction.y - attendu.y, 3) << "un degré ne fait pas assez de pixels";

    // The horizon, dark grey, a few degrees left of the Sun.
    const Pixel cote = ecran(az - 5, 0);
    bool gris = false;
    for (int dy = -3; dy <= 3 && !gris; ++dy)
        gris = QColor(i.pixel(static_cast<int>(cote.x), static_cast<int>(cote.y) + dy)) == QColor(128, 128, 128);
    EXPECT_TRUE(gris) << cote.x << " " << cote.y;

    // The Sun's disc, filled yellow: its centre of gravity.
    double sx = 0, sy = 0;
    long n = 0;
    for (int y = static_cast<int>(attendu.y) - 40; y <= static_cast<int>(attendu.y) + 40; ++y)
        for (int x = static_cast<int>(attendu.x) - 40; x <= static_cast<int>(attendu.x) + 40; ++x) {
            if (x < 0 || y < 0 || x >= i.width() || y >= i.height()) continue;
            if (QColor(i.pixel(x, y)) != QColor(255, 255, 0)) continue;
            sx += x + 0.5;
            sy += y + 0.5;
            ++n;
        }
    ASSERT_GT(n, 100) << "pas de disque jaune autour de " << attendu.x << " " << attendu.y;
    const Pixel soleil{sx / n, sy / n};
    EXPECT_NEAR(soleil.x, attendu.x, 1.5);
    EXPECT_NEAR(soleil.y, attendu.y, 1.5) << "sans réfraction il serait à " << sansRefraction.y;
    EXPECT_LT(soleil.y, horizon.y - 1) << "le Soleil levé est dessiné sous la ligne d'horizon (" << horizon.y << ")";
}
