// Offscreen pictures of page 1 and page 3, written as PNG files into the
// directory the tests run from (captures/), so that their layout can be looked at.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include "banc_pages.h"

using namespace banc;

TEST(Captures, Page1EtPage3) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Banc b;
    Form1& p1 = b.P1();
    b.e.rapport.TexteRapport = TexteAPropos();
    p1.Command14_Click();
    p1.show();
    Form3& p3 = b.P3();
    p3.show();
    QApplication::processEvents();
    for (auto [page, nom] : {std::pair<QWidget*, const char*>{&p1, "page1.png"}, {&p3, "page3.png"}}) {
        QImage image = page->grab().toImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 1000);
        const fs::path fichier = sortie / nom;
        ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
        EXPECT_GT(fs::file_size(fichier), 10000u);
    }
}
