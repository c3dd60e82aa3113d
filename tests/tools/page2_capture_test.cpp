// An offscreen picture of page 2 with its figure, written into captures/,
// and a few pixels of the figure checked where its segments must be.
#include <QImage>
#include <QStyleFactory>

#include "banc_page2.h"

using namespace banc_page2;

TEST(CapturePage2, FigureDeLaPlanchette) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BancPlanchette b;
    b.P1().Menu("MnuDg")->trigger();
    Form2& p = b.P2();
    QApplication::processEvents();
    const QImage page = p.grab().toImage();
    ASSERT_TRUE(page.save(QString::fromStdString((sortie / "page2.png").string())));

    QWidget* image = p.Widget("Picture1");
    const QPoint origine = image->mapTo(&p, QPoint(0, 0));
    const double parMm = 96 / 25.4;
    auto Pixel = [&](double xMm, double yMm) {
        return QColor(page.pixel(origine.x() + static_cast<int>(std::lround(xMm * parMm)),
                                 origine.y() + static_cast<int>(std::lround(yMm * parMm))));
    };
    // A colour at a place or at one of its eight neighbours (a slanted line).
    auto Pres = [&](double xMm, double yMm, const QColor& c) {
        const int x = origine.x() + static_cast<int>(std::lround(xMm * parMm));
        const int y = origine.y() + static_cast<int>(std::lround(yMm * parMm));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (QColor(page.pixel(x + dx, y + dy)) == c) return true;
        return false;
    };
    const QColor bleuClair(0, 0, 255), grisFonce(128, 128, 128), rougeClair(255, 0, 0), blanc(255, 255, 255),
        noir(0, 0, 0);
    // The pin, light blue, from (50, 8) to (50, 25).
    for (double y : {10.0, 16.0, 22.0}) EXPECT_EQ(Pixel(50, y), bleuClair) << y;
    // The pin's shadow, light blue too, halfway along.
    EXPECT_TRUE(Pres((34.5 + 50) / 2, (37.8 + 25) / 2, bleuClair));
    // The wall's edge in dark grey; the plumb line light red on its white halo.
    EXPECT_EQ(Pixel(20, 25), grisFonce);
    EXPECT_EQ(Pixel(35, 15), rougeClair);
    EXPECT_EQ(Pixel(35 + 0.55, 15), blanc);
    // The bob's outline, black, on its four sides.
    EXPECT_EQ(Pixel(34, 42), noir);
    EXPECT_EQ(Pixel(36, 42), noir);
    EXPECT_EQ(Pixel(34.5, 40.8), noir);
    EXPECT_EQ(Pixel(34.5, 43.2), noir);
    // The white picture away from the figure, the page around it.
    EXPECT_EQ(Pixel(5, 45), blanc);
    EXPECT_NE(QColor(page.pixel(origine.x() - 4, origine.y() + 40)), blanc);
}
