// The Qt window, offscreen: a dial drawn on the canvas and saved as a
// picture, the console's text lines and scrolling, and the line input.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QTranslator>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"
#include "kova/qt_fenetre.h"
#include "kova/qt_toile.h"

// Under LeakSanitizer: the font library keeps a few allocations of its own
// for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace kova {
namespace {

// One application for the whole test program, kept until the process ends
// (destroying it among the other statics at exit is not safe). Offscreen, its
// screen is a laptop's: 1366 x 768 pixels.
QApplication& Appli() {
  static QApplication* appli = [] {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    const QString chemin =
        QDir::temp().filePath(QStringLiteral("kova_ecran_essais_%1.json").arg(QCoreApplication::applicationPid()));
    if (plateforme.isEmpty() || plateforme == "offscreen") {
      QFile f(chemin);
      if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(R"({"screens": [{"name": "Portable", "x": 0, "y": 0, "width": 1366, "height": 768,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + chemin.toUtf8());
      } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
      }
    }
    static int argc = 1;
    static char nom[] = "tests_kova";
    static char* argv[] = {nom, nullptr};
    auto* a = new QApplication(argc, argv);
    QFile::remove(chemin);  // read by the platform as the application started
    return a;
  }();
  return *appli;
}

// Counts the pixels of a colour (within a small tolerance) in a rectangle.
int Pixels(const QImage& image, const QRect& zone, const QColor& c) {
  int n = 0;
  for (int y = std::max(0, zone.top()); y <= std::min(image.height() - 1, zone.bottom()); ++y)
    for (int x = std::max(0, zone.left()); x <= std::min(image.width() - 1, zone.right()); ++x) {
      const QColor p = image.pixelColor(x, y);
      if (std::abs(p.red() - c.red()) < 40 && std::abs(p.green() - c.green()) < 40 && std::abs(p.blue() - c.blue()) < 40)
        ++n;
    }
  return n;
}

// Where the drawing says the days without rise or set: on the "SUITE ?"
// line, right of it.
const QRect ZoneSansCoucher(100, 12, 180, 16);
const QRect ZoneSansLever(400, 12, 170, 16);

int NonBlancs(const QImage& image, const QRect& zone) {
  int n = 0;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

TEST(FenetreQt, TraductionsFrancaisesDeQt) {
  // What Qt itself would show in the window (its standard buttons) is French.
  QApplication& app = Appli();
  ASSERT_TRUE(TraduireQtEnFrancais(app)) << "Qt's French translations are installed by the scripts";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Annuler");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").remove('&').toStdString(), "Oui");
  for (QTranslator* t : app.findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

TEST(ToileQt, CadranDessineEnregistreEnImage) {
  Appli();
  class Toile : public ToileQt {} toile;
  QImage capture;
  const std::string invType =
      "1 = temps vrai (heures solaires); 2 = h. légales (HSol. + EqT. + Long° + fuseau); 3 = les deux à la fois";
  std::vector<essai::Reponse> script = {
      {"longitude = ", "-2.3389"}, {"latitude = ", "48.83"},  {"fuseau horaire = ", "1"},
      {invType, "3"},              {"déclinaison du cadran", "30"}, {"inclinaison du cadran", "60"},
      {"Az1 = ", "90"},            {"Az2 = ", "180"},        {"i1 = ", "90"},
      {"distance du fil 1 à la table =   ", "150"},         {"i2 = ", "45"},
      {"x20 = ", "0"},             {"y20 = ", "200"},
      {"", "", [&] { capture = toile.image(); }},
      {"réponse (n, q, 0, 1, 2, 3, 3b, 4, 4b, 5 ou 6) ?", "q"}};
  essai::FenetreScriptee f(script, &toile);
  Kova k(f);
  ASSERT_EQ(k.main(), 0);
  ASSERT_FALSE(capture.isNull());
  EXPECT_EQ(capture.size(), QSize(1300, 800));
  ASSERT_TRUE(capture.save(QStringLiteral(KOVA_CAPTURE)));
  EXPECT_TRUE(QFile::exists(QStringLiteral(KOVA_CAPTURE)));
  // This dial is the worked example of the article that presents KOVA: its
  // picture there is this drawing (a few pixels of text may be rendered
  // differently from one machine to another).
  const QImage article(QStringLiteral(KOVA_SOURCES "/docs/kova_exemple.png"));
  ASSERT_EQ(article.size(), capture.size());
  int differents = 0;
  for (int y = 0; y < capture.height(); ++y)
    for (int x = 0; x < capture.width(); ++x) differents += article.pixel(x, y) != capture.pixel(x, y);
  EXPECT_LT(differents, capture.width() * capture.height() / 200);

  // The red circles on pillar 1, and its wire's ground line across the window.
  EXPECT_GT(Pixels(capture, QRect(644, 344, 13, 13), CouleurQt(Couleur::Palette(Rouge))), 20);
  EXPECT_GT(Pixels(capture, QRect(1000, 349, 200, 3), CouleurQt(Couleur::Palette(Rouge))), 150);
  // Green and blue-grey figure-eights below the wires, magenta true solar hour lines.
  EXPECT_GT(Pixels(capture, QRect(50, 250, 1200, 450), CouleurQt(Couleur::Palette(Vert))), 500);
  EXPECT_GT(Pixels(capture, QRect(50, 250, 1200, 450), CouleurQt(Couleur::RVB(30000, 30000, 40000))), 500);
  EXPECT_GT(Pixels(capture, QRect(50, 250, 1200, 450), CouleurQt(Couleur::Palette(Magenta))), 500);
  // The legend at the bottom left, "SUITE ?" at the top left; nothing drawn
  // in the empty top right corner.
  EXPECT_GT(NonBlancs(capture, QRect(5, 688, 400, 60)), 300);
  EXPECT_GT(NonBlancs(capture, QRect(5, 10, 60, 20)), 30);
  EXPECT_EQ(NonBlancs(capture, QRect(1000, 0, 300, 200)), 0);
  // The menu replaced the drawing.
  const QImage menu = toile.image();
  EXPECT_EQ(Pixels(menu, QRect(50, 250, 1200, 450), CouleurQt(Couleur::Palette(Vert))), 0);
}

TEST(ToileQt, JoursSansLeverNiCoucherLisibles) {
  // At 80 N the Sun neither sets in June nor rises in December: both are
  // said whole, side by side right of "SUITE ?", which covers neither, and
  // nothing of them runs into the drawing or off the window.
  Appli();
  class Toile : public ToileQt {} toile;
  QImage capture;
  std::vector<essai::Reponse> script = {
      {"longitude = ", "0"},   {"latitude = ", "80"},    {"fuseau horaire = ", "0"},
      {essai::InviteType, "3"}, {"déclinaison du cadran", "0"}, {"inclinaison du cadran", "0"},
      {"Az1 = ", "90"},        {"Az2 = ", "180"},        {"i1 = ", "90"},
      {"distance du fil 1 à la table =   ", "150"},    {"i2 = ", "45"},
      {"x20 = ", "0"},         {"y20 = ", "200"},
      {"", "", [&] { capture = toile.image(); }},
      {essai::InviteMenu, "q"}};
  essai::FenetreScriptee f(script, &toile);
  Kova k(f);
  ASSERT_EQ(k.main(), 0);
  ASSERT_FALSE(capture.isNull());
  const QColor noir(0, 0, 0);
  EXPECT_GT(Pixels(capture, QRect(5, 10, 60, 20), noir), 30);       // SUITE ?
  EXPECT_GT(Pixels(capture, ZoneSansCoucher, noir), 150);            // Le soleil ne se couche pas
  EXPECT_GT(Pixels(capture, ZoneSansLever, noir), 150);              // Le soleil ne se lève pas
  // Clear between "SUITE ?" and the first message, and between the two.
  EXPECT_EQ(NonBlancs(capture, QRect(70, 0, 25, 29)), 0);
  EXPECT_EQ(NonBlancs(capture, QRect(ZoneSansCoucher.right() + 5, 0, 30, 29)), 0);
  // Nothing of them runs into the line below, where the answer is typed
  // (the drawing's labels start lower, from y = 38).
  EXPECT_EQ(NonBlancs(capture, QRect(0, 28, 700, 10)), 0);
}

TEST(FenetreQt, LaReponseTapeeLaisseLesJoursSansLeverNiCoucherLisibles) {
  // The program on screen, on the laptop's 1366 x 768: at 80 N the drawing
  // says both days without rise or set; an answer typed at "SUITE ?" is
  // echoed whole and blanks nothing already written, and both messages can
  // still be read in the window, scaled down to fit the screen.
  Appli();
  FenetreQt fenetre;
  const char* lignes[] = {"0", "80", "0", "3", "0", "0", "90", "180", "90", "150", "45", "0", "200"};
  for (const char* l : lignes) {
    for (const char* c = l; *c; ++c) fenetre.touche(Qt::Key_unknown, QString(QChar(*c)));
    fenetre.touche(Qt::Key_Return, "\r");
  }
  std::thread programme([&] {
    Kova k(fenetre);
    k.main();
  });
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!fenetre.enSaisie() && std::chrono::steady_clock::now() < limite) QCoreApplication::processEvents();
  const bool enSaisie = fenetre.enSaisie();
  QImage avant, apres, vue;
  if (enSaisie) {
    avant = fenetre.image();
    for (const char c : std::string("non")) fenetre.touche(Qt::Key_unknown, QString(QChar(c)));
    apres = fenetre.image();
    if (QTest::qWaitForWindowExposed(fenetre.fenetre())) vue = fenetre.vue()->grab().toImage();
  }
  // On to the menu, and out.
  fenetre.touche(Qt::Key_Return, "\r");
  fenetre.touche(Qt::Key_Q, "q");
  fenetre.touche(Qt::Key_Return, "\r");
  programme.join();
  ASSERT_TRUE(enSaisie);

  const QColor noir(0, 0, 0);
  EXPECT_GT(Pixels(avant, ZoneSansCoucher, noir), 150);
  EXPECT_GT(Pixels(avant, ZoneSansLever, noir), 150);
  // Every pixel written before the answer is still there after it.
  int effaces = 0;
  for (int y = 0; y < avant.height(); ++y)
    for (int x = 0; x < avant.width(); ++x)
      effaces += avant.pixel(x, y) != qRgb(255, 255, 255) && apres.pixel(x, y) != avant.pixel(x, y);
  EXPECT_EQ(effaces, 0);
  // The answer, on the line below "SUITE ?".
  EXPECT_GT(Pixels(apres, QRect(4, 28, 40, 16), noir), 20);
  EXPECT_EQ(NonBlancs(avant, QRect(4, 28, 40, 16)), 0);

  // In the window as shown: the messages and the answer, scaled down, dark
  // on white where they stand.
  ASSERT_FALSE(vue.isNull());
  const double echelle = std::min(vue.width() / 1300.0, vue.height() / 800.0);
  EXPECT_LT(echelle, 1);
  auto aLEchelle = [echelle](const QRect& r) {
    return QRect(int(r.x() * echelle), int(r.y() * echelle), int(r.width() * echelle), int(r.height() * echelle));
  };
  auto sombres = [&vue](const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += qGray(vue.pixel(x, y)) < 100;
    return n;
  };
  EXPECT_GT(sombres(aLEchelle(ZoneSansCoucher)), 80);
  EXPECT_GT(sombres(aLEchelle(ZoneSansLever)), 80);
  EXPECT_GT(sombres(aLEchelle(QRect(4, 28, 40, 16))), 10);
}

TEST(ToileQt, LignesDeTexteEtDefilement) {
  Appli();
  class Toile : public ToileQt {} toile;
  toile.ouvrir("essai", 300, 120);
  toile.tailleTexte(14);
  toile.ecrireTexte("PREMIERE");
  // Opaque text: a red line drawn before is covered by the letter cells.
  toile.couleur(Couleur::Palette(Rouge));
  toile.finLigne();
  QImage image = toile.image();
  const int hautPremiere = NonBlancs(image, QRect(0, 0, 300, 20));
  EXPECT_GT(hautPremiere, 50);
  // Enough lines to reach the bottom: the content scrolls, the first line
  // leaves, the last one stays visible.
  for (int i = 0; i < 12; ++i) {
    toile.ecrireTexte("ligne");
    toile.finLigne();
  }
  toile.ecrireTexte("DERNIERE");
  image = toile.image();
  EXPECT_GT(NonBlancs(image, QRect(0, 80, 300, 40)), 50);
  EXPECT_EQ(Pixels(image, QRect(0, 0, 300, 120), QColor(0, 0, 0)), 0);  // all text is red now

  // Lines start from the last point, whatever text was written since.
  toile.effacer();
  toile.couleur(Couleur::Palette(Noir));
  toile.crayon(2);
  toile.marquerPoint(20, 60);
  toile.ecrireTexte(" 12");
  toile.finLigne();
  toile.tracerLigne(200, 60);
  image = toile.image();
  EXPECT_GT(NonBlancs(image, QRect(100, 60, 20, 2)), 30);  // two pixels thick
  EXPECT_EQ(NonBlancs(image, QRect(100, 56, 20, 3)), 0);
}

TEST(ToileQt, LeTexteDeLaConsoleRevientALaLigne) {
  Appli();
  class Toile : public ToileQt {} toile;
  toile.ouvrir("essai", 400, 160);
  toile.tailleTexte(14);
  // A refusal quoting a long answer: cut at a blank, the rest on the next
  // lines from the left edge; nothing is written past the right edge.
  toile.ecrireTexte("« " + std::string(40, 'a') + " » n'est pas un nombre : tapez x20 en pixels, par exemple 200");
  QImage image = toile.image();
  EXPECT_GT(NonBlancs(image, QRect(0, 0, 400, 20)), 50);
  EXPECT_GT(NonBlancs(image, QRect(0, 20, 100, 16)), 50);  // the second line starts at the left
  EXPECT_EQ(NonBlancs(image, QRect(397, 0, 3, 160)), 0);
  // A word longer than a line is cut where the line ends.
  toile.effacer();
  toile.ecrireTexte(std::string(120, 'm'));
  image = toile.image();
  EXPECT_GT(NonBlancs(image, QRect(0, 20, 100, 16)), 50);
  EXPECT_EQ(NonBlancs(image, QRect(397, 0, 3, 160)), 0);
  // A label written at a drawn point stays there, cut by the edge if need be.
  toile.effacer();
  toile.marquerPoint(360, 100);
  toile.ecrireTexte(" 12 13 14");
  image = toile.image();
  EXPECT_GT(NonBlancs(image, QRect(360, 86, 40, 18)), 20);
  EXPECT_EQ(NonBlancs(image, QRect(0, 104, 100, 40)), 0);
}

TEST(FenetreQt, SaisieDUneLigneAuClavier) {
  Appli();
  FenetreQt fenetre;
  fenetre.ouvrir("essai", 400, 200);
  QCoreApplication::processEvents();
  // Keys typed before the program asks are kept for the next line.
  fenetre.touche(Qt::Key_4, "4");

  std::string lue;
  std::thread programme([&] { lue = fenetre.lireLigne("x = "); });
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fenetre.enSaisie() && std::chrono::steady_clock::now() < limite) QCoreApplication::processEvents();
  ASSERT_TRUE(fenetre.enSaisie());
  QTest::keyClicks(fenetre.vue(), "12");
  QTest::keyClick(fenetre.vue(), Qt::Key_Backspace);
  fenetre.touche(Qt::Key_A, QString(QChar(0x01)));  // a control character: beep, ignored
  QTest::keyClicks(fenetre.vue(), "3,5 ");
  fenetre.touche(Qt::Key_Eacute, QStringLiteral("é"));
  QTest::keyClick(fenetre.vue(), Qt::Key_Return);
  programme.join();
  EXPECT_EQ(lue, "413,5 é");
  EXPECT_FALSE(fenetre.enSaisie());

  // At most 255 characters; Delete takes back the last one.
  std::thread second([&] { lue = fenetre.lireLigne(""); });
  while (!fenetre.enSaisie() && std::chrono::steady_clock::now() < limite) QCoreApplication::processEvents();
  ASSERT_TRUE(fenetre.enSaisie());
  for (int i = 0; i < 300; ++i) fenetre.touche(Qt::Key_X, "x");
  fenetre.touche(Qt::Key_Delete, "");
  fenetre.touche(Qt::Key_Y, "y");
  fenetre.touche(Qt::Key_Enter, "\r");
  second.join();
  EXPECT_EQ(lue, std::string(254, 'x') + "y");

  // A long answer wraps as it is typed; Backspace takes it back across the
  // line's end.
  fenetre.effacer();
  std::thread troisieme([&] { lue = fenetre.lireLigne("x20 = "); });
  while (!fenetre.enSaisie() && std::chrono::steady_clock::now() < limite) QCoreApplication::processEvents();
  ASSERT_TRUE(fenetre.enSaisie());
  for (int i = 0; i < 60; ++i) fenetre.touche(Qt::Key_9, "9");
  EXPECT_GT(NonBlancs(fenetre.image(), QRect(0, 20, 400, 16)), 50);
  for (int i = 0; i < 55; ++i) fenetre.touche(Qt::Key_Backspace, "");
  EXPECT_EQ(NonBlancs(fenetre.image(), QRect(0, 20, 400, 16)), 0);
  EXPECT_GT(NonBlancs(fenetre.image(), QRect(0, 0, 400, 20)), 50);
  fenetre.touche(Qt::Key_Return, "\r");
  troisieme.join();
  EXPECT_EQ(lue, "99999");
}

TEST(FenetreQt, EntiereSurLEcranDUnPortable) {
  // A content of 1300 x 800 on a laptop's 1366 x 768: the window with the
  // frame a window manager adds (title bar and borders, which offscreen does
  // not draw) lies inside the screen, and the whole canvas is shown, scaled
  // down: its bottom-right corner is in view.
  Appli();
  QScreen* ecran = QGuiApplication::primaryScreen();
  ASSERT_EQ(ecran->geometry().size(), QSize(1366, 768));
  FenetreQt fenetre;
  fenetre.ouvrir("KOVA", 1300, 800);
  fenetre.couleur(Couleur::Palette(Rouge));
  fenetre.crayon(2);
  for (int y = 780; y < 800; y += 2) {
    fenetre.marquerPoint(1270, y);
    fenetre.tracerLigne(1298, y);
  }
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fenetre.fenetre()->isVisible() && std::chrono::steady_clock::now() < limite)
    QCoreApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.fenetre()));
  const QRect zone = ecran->availableGeometry();
  const QRect cadre = fenetre.fenetre()->geometry().marginsAdded(CadreKovaSuppose);
  EXPECT_TRUE(zone.contains(cadre)) << cadre.x() << ", " << cadre.y() << ", " << cadre.width() << " x "
                                    << cadre.height();
  const QImage vue = fenetre.vue()->grab().toImage();
  EXPECT_LE(vue.height(), zone.height() - CadreKovaSuppose.top() - CadreKovaSuppose.bottom());
  const double echelle = std::min(vue.width() / 1300.0, vue.height() / 800.0);
  EXPECT_LT(echelle, 1);
  EXPECT_GT(echelle, 0.8);
  const QRect coin(int(1272 * echelle), int(782 * echelle), int(24 * echelle), int(16 * echelle));
  EXPECT_GT(Pixels(vue, coin, CouleurQt(Couleur::Palette(Rouge))), coin.width() * coin.height() / 3);

  // Where the canvas fits, it is shown one pixel a pixel.
  const PlaceFenetre large = PlacerFenetre(QRect(0, 0, 1920, 1080), CadreKovaSuppose, QSize(1300, 800));
  EXPECT_EQ(large.echelle, 1);
  EXPECT_EQ(large.contenu, QRect(310, 153, 1300, 800));
  const PlaceFenetre sousUnPanneau = PlacerFenetre(QRect(0, 27, 1366, 741), CadreKovaSuppose, QSize(1300, 800));
  EXPECT_TRUE(QRect(0, 27, 1366, 741).contains(sousUnPanneau.contenu.marginsAdded(CadreKovaSuppose)));
  EXPECT_NEAR(sousUnPanneau.echelle, (741.0 - 38) / 800, 1e-9);
}

}  // namespace
}  // namespace kova

namespace kova {
namespace {

TEST(FenetreQt, ProgrammeCompletAuClavier) {
  // The program as it runs on screen: its dialogue in a thread of its own,
  // the answers typed ahead on the keyboard, one after the other.
  Appli();
  FenetreQt fenetre;
  const char* lignes[] = {"-2.3389", "48.83", "1", "3", "30", "60", "90", "180", "90", "150", "45", "0", "200", "", "q"};
  for (const char* l : lignes) {
    for (const char* c = l; *c; ++c) fenetre.touche(Qt::Key_unknown, QString(QChar(*c)));
    fenetre.touche(Qt::Key_Return, "\r");
  }
  int statut = -1;
  std::thread programme([&] {
    Kova k(fenetre);
    statut = k.main();
  });
  programme.join();
  QCoreApplication::processEvents();
  EXPECT_EQ(statut, 0);
  EXPECT_EQ(fenetre.fenetre()->windowTitle().toStdString(),
            "KOVA: Cadran Bifilaire incliné déclinant à fils quelconques");
  // The menu is on screen, in black and colours, with no drawing left.
  const QImage image = fenetre.image();
  EXPECT_GT(NonBlancs(image, QRect(0, 0, 600, 300)), 1000);
  EXPECT_EQ(Pixels(image, QRect(50, 350, 1200, 350), CouleurQt(Couleur::Palette(Vert))), 0);
}

}  // namespace
}  // namespace kova
