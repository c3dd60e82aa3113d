// An offscreen picture of page 12 after a worked example's fix and the star
// table, written into captures/, with a few pixels checked: the buttons'
// colours, the result written in its field, the table's text in the report
// box on its white ground.
#include <QImage>
#include <QStyleFactory>

#include "banc_page12.h"
#include "tools/point_deux_astres.h"

using namespace banc_page12;

TEST(CapturePage12, ExempleEtTableDesEtoiles) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BancPoint b;
    Form12& p = b.P12();
    b.e.instant.An = 2026;
    b.e.instant.Mo = 1;
    b.e.instant.Jo = 15;
    b.e.instant.He = 20.5;
    b.t.dialogues.Message(MessageExemplePoint(1));
    p.Command1_Click();
    p.Command5_Click();
    p.Command8_Click();
    b.P12().Montrer();
    QApplication::processEvents();
    const QImage page = p.grab().toImage();
    ASSERT_TRUE(page.save(QString::fromStdString((sortie / "page12.png").string())));
    EXPECT_EQ(page.size(), p.size());

    const auto dans = [&](const std::string& nom, int x, int y) {
        return QColor(page.pixel(p.Widget(nom)->mapTo(&p, QPoint(x, y))));
    };
    const auto sombre = [&](const std::string& nom, QRect zone) {
        const QWidget* w = p.Widget(nom);
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (qGray(page.pixel(w->mapTo(&p, QPoint(x, y)))) < 100) return true;
        return false;
    };
    // The fix's button light green, the tables' light yellow, the X pale blue.
    const QWidget* fix = p.Widget("Command5");
    EXPECT_EQ(dans("Command5", 4, fix->height() / 2), QColor(192, 255, 192));
    EXPECT_EQ(dans("Command6", 4, 4), QColor(255, 255, 192));
    EXPECT_EQ(dans("Command4", 3, 3), QColor(192, 192, 255));
    // The latitude found written in its field.
    EXPECT_TRUE(sombre("Text7", QRect(2, 2, p.Widget("Text7")->width() - 4, p.Widget("Text7")->height() - 4)));
    // The report box: text in its first lines, white ground at its bottom right.
    const QWidget* zone = p.Widget("RichTextBox1");
    EXPECT_TRUE(sombre("RichTextBox1", QRect(4, 4, 400, 60)));
    EXPECT_EQ(dans("RichTextBox1", zone->width() - 30, zone->height() - 8), QColor(255, 255, 255));
}
