// Offscreen pictures of the sky map's two pages, written into captures/: page
// 9 after "Démarrer" at an afternoon instant in Paris, with the sky disc
// around the projection centre and the horizon due south looked for where
// an independent computation of the view puts them, and page 10 as loaded.
#include <QStyleFactory>

#include "banc_ciel.h"
#include "banc_pages_ciel.h"

using namespace banc_ciel_pages;

namespace {

constexpr double PxParMm = 96 / 25.4;

fs::path Captures() {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    return sortie;
}

}  // namespace

TEST(CapturesCiel, Page9ApresDemarrer) {
    const fs::path sortie = Captures();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BancCiel b;
    b.Ouvrir("12", "12", "2026", "14", "0");
    Form9& p = b.P9();
    b.t.dialogues.MessageContenant("Démarrer");
    Cliquer(p.Bouton("Command15"));
    QApplication::processEvents();
    const QImage page = p.grab().toImage();
    ASSERT_TRUE(page.save(QString::fromStdString((sortie / "page9.png").string())));

    // Where the picture lies in the page's image, and its geometry in mm as
    // the settings step makes it: radius 0.7 (height - 7), centre offset
    // 0.3 R + 7 below the middle.
    QWidget* image = p.Widget("Picture1");
    const QPoint origine = image->mapTo(&p, QPoint(0, 0));
    const double largeur = image->width() / PxParMm, hauteur = image->height() / PxParMm;
    const double R = 0.7 * (hauteur - 7), cx = largeur / 2, cy = hauteur / 2 + 0.3 * R + 7;
    auto pixel = [&](double xMm, double yMm) {
        return QPoint(origine.x() + static_cast<int>(xMm * PxParMm), origine.y() + static_cast<int>(yMm * PxParMm));
    };

    // The day sky's light blue around the projection centre, between the
    // grid's lines.
    const QPoint centre = pixel(cx, cy);
    int ciel = 0, total = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx, ++total)
            if (QColor(page.pixel(centre + QPoint(dx, dy))) == QColor(192, 192, 255)) ++ciel;
    EXPECT_GT(ciel, total / 2) << ciel << " of " << total;
    // Light grey beyond the disc, at the picture's bottom corner.
    EXPECT_EQ(QColor(page.pixel(pixel(2, hauteur - 2))), QColor(224, 224, 224));

    // The horizon due south, in the view facing south at the default
    // altitude, from the view's own axes: dark grey across it.
    const banc_ciel::PointVue sud =
        banc_ciel::DansLaVue(banc_ciel::AxesDeLaVue(180, -10), banc_ciel::Direction(0, 0));
    ASSERT_TRUE(sud.visible);
    EXPECT_NEAR(sud.y, -std::sin(10 * banc_ciel::Rad), 1e-12);
    const QPoint horizon = pixel(cx + R * sud.x, cy - R * sud.y);
    for (int dy = -2; dy <= 2; ++dy)
        EXPECT_EQ(QColor(page.pixel(horizon + QPoint(3, dy))), QColor(128, 128, 128)) << dy;
    // The page's own pink around the picture.
    EXPECT_EQ(QColor(page.pixel(origine.x() + 20, origine.y() - 3)), QColor(255, 192, 255));
}

TEST(CapturesCiel, Page10) {
    const fs::path sortie = Captures();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    p.show();
    QApplication::processEvents();
    const QImage page = p.grab().toImage();
    ASSERT_TRUE(page.save(QString::fromStdString((sortie / "page10.png").string())));
    EXPECT_EQ(page.width(), static_cast<int>(std::lround(0.9 * 1920)));
    // White page, the yellow "OK" button, the salmon constellation list.
    EXPECT_EQ(QColor(page.pixel(4, page.height() - 4)), QColor(255, 255, 255));
    const QWidget* ok = p.Widget("Command1");
    const QPoint coinOk = ok->mapTo(&p, QPoint(4, 4));
    EXPECT_EQ(QColor(page.pixel(coinOk)), QColor(255, 255, 0));
    const QWidget* liste = p.Widget("List2");
    const QPoint basListe = liste->mapTo(&p, QPoint(liste->width() / 2, liste->height() - 6));
    EXPECT_EQ(QColor(page.pixel(basListe)), QColor(255, 224, 192));
}
