// Offscreen pictures of page 11 (a conversion shown, the clock running) and
// page 13 (two towns and their course), written into captures/, with a few
// pixels looked for: the buttons' colours, the results' ink, the hidden
// minutes field of the temporary hours, and every button caption whole.
#include <QApplication>
#include <QImage>
#include <QStyleFactory>

#include "banc_pages_outils.h"

using namespace banc_outils;

namespace {

namespace fs = std::filesystem;

fs::path Captures() {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    return sortie;
}

// The control's rectangle in the page's picture.
QRect Zone(Formulaire& f, const std::string& nom) {
    QWidget* w = f.Widget(nom);
    return QRect(w->mapTo(&f, QPoint(0, 0)), w->size());
}

// Share of the pixels of a band inside the control (away from its border and
// its caption) that have the colour c.
double PartDeCouleur(const QImage& image, const QRect& r, QColor c) {
    int n = 0, total = 0;
    for (int y = r.top() + 3; y < r.top() + r.height() / 3; ++y)
        for (int x = r.left() + 3; x < r.left() + 12; ++x, ++total)
            if (QColor(image.pixel(x, y)) == c) ++n;
    return total ? static_cast<double>(n) / total : 0;
}

// Dark ink (text) inside the control.
bool Encre(const QImage& image, const QRect& r) {
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
        for (int x = r.left() + 2; x < r.right() - 1; ++x)
            if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
}

// Every push button's caption holds on its width, or wraps within its height.
void LegendesEntieres(Formulaire& f) {
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        const QRect besoin = b->fontMetrics().boundingRect(QRect(0, 0, b->width() - 4, 1000),
                                                           Qt::AlignLeft | Qt::TextWordWrap, b->text());
        EXPECT_LE(besoin.height(), b->height()) << b->objectName().toStdString();
    }
}

}  // namespace

TEST(CapturesOutils, Page11) {
    const fs::path sortie = Captures();  // before the bench moves into its own folder
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BancOutils b;
    b.t.horloge.secondes = 41400;
    ASSERT_TRUE(b.actions.Executer(b.e, ActionPage::Page11));
    Form11& p = b.P11();
    p.EcrireTexte("Text24", "10");
    p.EcrireTexte("Text25", "30");
    Cliquer(p, "Command9");
    Cliquer(p, "Command11");
    QApplication::processEvents();
    const QImage image = p.grab().toImage();
    ASSERT_TRUE(image.save(QString::fromStdString((sortie / "page11.png").string())));

    EXPECT_GT(PartDeCouleur(image, Zone(p, "Command12"), QColor(192, 255, 192)), 0.8);
    EXPECT_GT(PartDeCouleur(image, Zone(p, "Command11"), QColor(255, 255, 192)), 0.8);
    EXPECT_GT(PartDeCouleur(image, Zone(p, "Command1"), QColor(192, 192, 255)), 0.8);
    for (const char* champ : {"Text8", "Text20", "Text26", "Text29", "Text34", "Text33"})
        EXPECT_TRUE(Encre(image, Zone(p, champ))) << champ;
    // The given hour of the true time is empty: a white field without ink.
    EXPECT_FALSE(Encre(image, Zone(p, "Text6")));
    EXPECT_EQ(QColor(image.pixel(Zone(p, "Text6").center())), QColor(Qt::white));
    // The temporary row's minutes field is hidden: the page's grey there.
    const QRect minutes = Zone(p, "Text19");
    EXPECT_NE(QColor(image.pixel(minutes.center())), QColor(Qt::white));
    LegendesEntieres(p);
}

TEST(CapturesOutils, Page13) {
    const fs::path sortie = Captures();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    BancOutils b;
    b.P1().Menu("MnuP13")->trigger();
    Form13& p = b.P13();
    p.Combo("Combo1")->setEditText(QStringLiteral("Brest"));
    Cliquer(p, "Command3");
    p.Combo("Combo1")->setEditText(QStringLiteral("Montréal (Québec)"));
    Cliquer(p, "Command4");
    Cliquer(p, "Command5");
    QApplication::processEvents();
    const QImage image = p.grab().toImage();
    ASSERT_TRUE(image.save(QString::fromStdString((sortie / "page13.png").string())));

    EXPECT_GT(PartDeCouleur(image, Zone(p, "Command5"), QColor(255, 224, 192)), 0.8);
    EXPECT_GT(PartDeCouleur(image, Zone(p, "Command3"), QColor(255, 255, 192)), 0.8);
    EXPECT_GT(PartDeCouleur(image, Zone(p, "Command9"), QColor(192, 255, 192)), 0.8);
    for (const char* champ : {"Text1", "Text8", "Text5", "Text14", "Text6", "Text9", "Text15", "List2"})
        EXPECT_TRUE(Encre(image, Zone(p, champ))) << champ;
    EXPECT_FALSE(Encre(image, Zone(p, "Text13")));
    LegendesEntieres(p);
}
