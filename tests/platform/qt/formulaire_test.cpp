// The page builder: every kind of control made from a table, placed in twips,
// grouped in its frame, reached by its name.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QGuiApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/formulaire.h"

namespace {

using G = GenreControle;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<Controle> kTable = {
    {G::Bouton, "Command1", "Un  texte  long  sur  plusieurs  lignes", 150, 300, 1500, 600, 0xC0FFC0, "Arial", 9,
     false, "Une bulle"},
    {G::Cadre, "Frame1", "Cadre", 1800, 0, 3000, 1500, 0xC0C0FF},
    {G::Option, "Option1", "A", 120, 240, 1200, 300, FondDefaut, "", 0, false, "", "Frame1"},
    {G::Option, "Option2", "B", 120, 600, 1200, 300, FondDefaut, "", 0, false, "", "Frame1"},
    {G::Option, "Option3", "C", 150, 1200, 1200, 300},
    {G::Case, "Check1", "Case", 150, 1500, 1200, 300},
    {G::Texte, "Text1", "  Txt1", 150, 1800, 1500, 315},
    {G::Etiquette, "Label1", "Étiquette", 150, 2100, 1500, 315, 0xFFFFFF, "", 0, false, "", "", true, true, 0x0000FF},
    {G::Liste, "List1", "", 150, 2400, 1500, 900},
    {G::ListeTriee, "List2", "", 1800, 2400, 1500, 900},
    {G::Combo, "Combo1", "Combo1", 3450, 2400, 1500, 315},
    {G::ComboOuvert, "Combo2", "Combo2", 3450, 2800, 1500, 1500},
    {G::TexteRiche, "RichTextBox1", "RichTextBox1", 150, 3400, 3000, 900, FondDefaut, "", 0, false, "", "", false},
};
#pragma GCC diagnostic pop

}  // namespace

TEST(Formulaire, ControlesDeChaqueGenre) {
    Formulaire f("Essai", 6000, 4500);
    f.Construire(kTable);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Essai"));
    EXPECT_EQ(f.Client()->size(), QSize(400, 300));
    QPushButton* b = f.Bouton("Command1");
    EXPECT_EQ(b->geometry(), QRect(10, 20, 100, 40));
    EXPECT_EQ(b->text(), QStringLiteral("Un  texte  long  sur  plusieurs  lignes"));
    EXPECT_EQ(b->toolTip(), QStringLiteral("Une bulle"));
    EXPECT_NE(b->styleSheet().indexOf(QStringLiteral("#c0ffc0")), -1);
    EXPECT_EQ(b->font().family(), QStringLiteral("Liberation Sans"));
    // Options of one container exclude each other, not those of another.
    EXPECT_EQ(f.Option("Option1")->parentWidget(), f.Cadre("Frame1"));
    f.Option("Option1")->setChecked(true);
    f.Option("Option3")->setChecked(true);
    f.Option("Option2")->setChecked(true);
    EXPECT_FALSE(f.Option("Option1")->isChecked());
    EXPECT_TRUE(f.Option("Option3")->isChecked());
    EXPECT_EQ(f.Etiquette("Label1")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_TRUE(f.Etiquette("Label1")->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(f.Widget("RichTextBox1")->isVisibleTo(&f));
    EXPECT_TRUE(f.Liste("List2")->isSortingEnabled());
    EXPECT_FALSE(f.Liste("List1")->isSortingEnabled());
    EXPECT_NE(f.Case("Check1"), nullptr);
    EXPECT_EQ(f.LireTexte("Combo1"), "Combo1");
    EXPECT_EQ(f.LireTexte("Text1"), "  Txt1");
    f.EcrireTexte("Text1", "é");
    EXPECT_EQ(f.LireTexte("Text1"), "é");
    f.EcrireLegende("Frame1", "Autre");
    EXPECT_EQ(f.Cadre("Frame1")->title(), QStringLiteral("Autre"));
    // A name that is not there, or a control of another kind, is a fault of the page.
    EXPECT_THROW(f.Bouton("Command9"), std::logic_error);
    EXPECT_THROW(f.Texte("Command1"), std::logic_error);
    std::vector<Controle> orphelin = {{G::Bouton, "X", "X", 0, 0, 10, 10, FondDefaut, "", 0, false, "", "Frame9"}};
    EXPECT_THROW(f.Construire(orphelin), std::logic_error);
}

TEST(Formulaire, ZoneDeTexteGardeLeTexteExact) {
    Formulaire f("Essai", 6000, 4500);
    f.Construire(kTable);
    ZoneTexte* z = f.Zone("RichTextBox1");
    EXPECT_EQ(z->Lire(), "RichTextBox1");
    z->Ecrire("a \r\n b\tc");
    EXPECT_EQ(z->Lire(), "a \r\n b\tc");
    EXPECT_EQ(z->toPlainText(), QStringLiteral("a \n b\tc"));
    z->show();
    z->moveCursor(QTextCursor::End);
    QTest::keyClicks(z, "Z");
    EXPECT_EQ(z->Lire(), "a \r\n b\tcZ");
}

// A table wider than the area keeps each of its rows on one line, the area
// scrolled sideways to reach its last columns; a line of prose, without a tab,
// still wraps at the area's width.
TEST(Formulaire, ZoneDeTexteGardeLesRangeesEntieres) {
    Formulaire f("Essai", 6000, 4500);
    f.Construire(kTable);
    ZoneTexte* z = f.Zone("RichTextBox1");
    z->show();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QString rangee, prose;
    for (int k = 0; k < 12; ++k) rangee += QStringLiteral("   Valeur\t");
    for (int k = 0; k < 4; ++k) prose += QStringLiteral("Une phrase assez longue ");
    z->Ecrire((rangee + "\r\n" + rangee + "\r\n" + prose).toStdString());
    const QTextDocument* d = z->document();
    ASSERT_EQ(d->blockCount(), 3);
    for (int i = 0; i < d->blockCount(); ++i) {
        const QTextBlock b = d->findBlockByNumber(i);
        d->documentLayout()->blockBoundingRect(b);
        if (i < 2)
            EXPECT_EQ(b.layout()->lineCount(), 1) << i;
        else
            EXPECT_GT(b.layout()->lineCount(), 1);
    }
    // The rows' last column can be reached.
    EXPECT_GT(z->horizontalScrollBar()->maximum(), 0);
}

TEST(Formulaire, ComboOuvertChoisitUneLigne) {
    Formulaire f("Essai", 6000, 4500);
    f.Construire(kTable);
    ComboOuvert* c = f.ComboO("Combo2");
    c->Ajouter("Paris");
    c->Ajouter("Lyon ");
    QSignalSpy clics(c, &ComboOuvert::clique);
    c->Choisir(1);
    EXPECT_EQ(c->Texte(), "Lyon ");
    EXPECT_EQ(clics.count(), 1);
    c->Choisir(7);  // no such line: nothing
    EXPECT_EQ(clics.count(), 1);
    c->Vider();
    EXPECT_EQ(c->Liste()->count(), 0);
}

TEST(Formulaire, MenusDeLaBarre) {
    Formulaire f("Essai", 6000, 4500);
    f.ConstruireMenus({{"MnuA", "Pages |", 0}, {"MnuA1", "1 - Un", 1}, {"MnuA2", "-----", 1}, {"MnuB", "Copier|", 0},
                       {"MnuC", "Divers|", 0}, {"MnuC1", "1 - Deux", 1}});
    QList<QAction*> barre = f.menuBar()->actions();
    ASSERT_EQ(barre.size(), 3);
    EXPECT_EQ(barre[0]->text(), QStringLiteral("Pages |"));
    ASSERT_NE(barre[0]->menu(), nullptr);
    EXPECT_EQ(barre[0]->menu()->actions().size(), 2);
    EXPECT_EQ(f.Menu("MnuB"), barre[1]);
    EXPECT_EQ(f.Menu("MnuB")->menu(), nullptr);
    EXPECT_EQ(f.Menu("MnuC1")->text(), QStringLiteral("1 - Deux"));
    EXPECT_EQ(f.NomsMenus().size(), 6u);
    EXPECT_THROW(f.ConstruireMenus({{"MnuZ", "orphelin", 1}}), std::logic_error);
}

namespace {

// The frame of a shown window lies inside its screen's available area: the
// frame a window manager adds, title bar included, which the offscreen
// platform does not draw.
bool DansLEcran(const QWidget& f) {
    const QRect zone = f.screen()->availableGeometry();
    return zone.contains(f.geometry().marginsAdded(CadreSuppose));
}

}  // namespace

TEST(Formulaire, PlaceeDansLaZoneAvecSonCadre) {
    // A laptop's screen; the frame assumed: borders of 4 pixels, a title bar
    // of 32 and a bottom edge of 6.
    const QRect portable(0, 0, 1366, 768), sousUnPanneau(0, 27, 1366, 741);
    struct Cas {
        const char* quoi;
        QRect zone;
        QPoint coin;  // where the frame wants its top-left corner
        QSize taille;
        QRect contenu;
    };
    const Cas cas[] = {
        {"at the top left, a title bar above the content", portable, {0, 0}, {1092, 736}, {4, 32, 1092, 730}},
        {"a content wanted at the screen's corner", portable, {-4, -32}, {300, 200}, {4, 32, 300, 200}},
        {"towards the bottom right: brought in", portable, {1300, 700}, {840, 540}, {522, 222, 840, 540}},
        {"under a panel", sousUnPanneau, {0, 0}, {400, 300}, {4, 59, 400, 300}},
        {"larger than the screen", portable, {100, 100}, {2000, 1400}, {4, 32, 1358, 730}},
    };
    for (const Cas& c : cas) {
        const QRect r = PlacerDansLaZone(c.zone, CadreSuppose, c.coin, c.taille);
        EXPECT_EQ(r, c.contenu) << c.quoi;
        EXPECT_TRUE(c.zone.contains(r.marginsAdded(CadreSuppose))) << c.quoi;
    }
}

TEST(Formulaire, UnePageQueLeProgrammeNePlacePasSOuvreAuMilieu) {
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    Formulaire f("Page", 500 * 15, 300 * 15);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const QPoint ecart = f.CadreDeLaFenetre().center() - zone.center();
    EXPECT_LE(std::abs(ecart.x()), 1) << ecart.x();
    EXPECT_LE(std::abs(ecart.y()), 1) << ecart.y();
    EXPECT_TRUE(DansLEcran(f));
}

TEST(Formulaire, LaFenetreTientDansLEcran) {
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    struct Cas {
        const char* quoi;
        int largeur, hauteur;  // the page, in pixels
        QPoint coin;           // where it is put before it shows
    };
    const Cas cas[] = {
        {"a small page keeps its size", 300, 200, {10, 20}},
        {"a page taller than the screen", 400, zone.height() - 4, {0, 20}},
        {"a page larger than the screen both ways", zone.width() + 200, zone.height() + 300, {0, 0}},
    };
    for (const Cas& c : cas) {
        Formulaire f("Page", c.largeur * 15, c.hauteur * 15);
        f.move(c.coin);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f)) << c.quoi;
        EXPECT_TRUE(DansLEcran(f)) << c.quoi << ": " << f.frameGeometry().height() << " px tall";
        // The page keeps its size: a window smaller than it scrolls.
        EXPECT_EQ(f.Client()->size(), QSize(c.largeur, c.hauteur)) << c.quoi;
        const bool entiere = 2 * c.largeur < zone.width() && 2 * c.hauteur < zone.height();
        if (entiere) {
            EXPECT_EQ(f.centralWidget()->size(), f.Client()->size()) << c.quoi;
        }
        // A page made larger once shown still fits.
        f.Client()->setFixedSize(c.largeur, zone.height() + 50);
        QApplication::processEvents();
        EXPECT_TRUE(DansLEcran(f)) << c.quoi << ", made taller";
    }
}

// A value written across several boxes (an hour in hours, minutes and
// seconds) is given back while every box holds what was written, in the
// order of its boxes; a box typed into, even with its own text again, or
// written by the page, ends it, and a value of one box alone is apart.
TEST(Formulaire, ValeurEcriteEnPlusieursChamps) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    const std::vector<Controle> champs = {
        {G::Texte, "Text1", "", 0, 0, 1500, 315},
        {G::Texte, "Text2", "", 0, 400, 1500, 315},
        {G::Texte, "Text3", "", 0, 800, 1500, 315},
    };
#pragma GCC diagnostic pop
    const std::vector<std::string> heure = {"Text1", "Text2", "Text3"};
    // How each box is disturbed once the value is written.
    const std::pair<const char*, std::function<void(Formulaire&)>> gestes[] = {
        {"rien", [](Formulaire&) {}},
        {"secondes retapées à l'identique",
         [](Formulaire& f) {
             QLineEdit* t = f.Texte("Text3");
             t->setFocus();
             t->selectAll();
             QTest::keyClicks(t, " 23 s.");
         }},
        {"minutes réécrites par la page", [](Formulaire& f) { f.EcrireTexte("Text2", " 7 mn "); }},
    };
    for (const auto& [nom, geste] : gestes) {
        Formulaire f("Essai", 3000, 2000);
        f.Construire(champs);
        f.show();
        f.EcrireValeur({{"Text1", " 9h.UT "}, {"Text2", " 7 mn "}, {"Text3", " 23 s."}}, 9.123);
        f.EcrireValeur("Text1", "autre", 1);  // ends the hour: its first box is written again
        f.EcrireValeur({{"Text1", " 9h.UT "}, {"Text2", " 7 mn "}, {"Text3", " 23 s."}}, 9.123);
        EXPECT_EQ(f.ValeurEcrite(std::vector<std::string>{"Text2", "Text1", "Text3"}), std::nullopt) << nom;
        EXPECT_EQ(f.ValeurEcrite("Text1"), std::nullopt) << nom;
        geste(f);
        EXPECT_EQ(f.LireTexte("Text3"), " 23 s.") << nom;
        const bool intact = std::string(nom) == "rien";
        EXPECT_EQ(f.ValeurEcrite(heure), intact ? std::optional<double>(9.123) : std::nullopt) << nom;
    }
}
