// Every page of the program, shown as the program shows it, lies whole on its
// screen together with the frame a window manager adds, title bar included
// (the user drags a page by it). The page tests' screen is 2000 x 1400; this
// test also runs on a laptop's 1366 x 768 and on 1600 x 1000
// (UMBRAFEX_ECRAN_ESSAIS). The offscreen platform draws no title bar: the
// frame is the one the placement assumes before the window system tells it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/banc_pages.h"
#include "pages_du_programme.h"

namespace {

// The program's pages registered as main registers them, the scripted
// platform's screen as large as the tests' screen (pages 8 and 12 take their
// size from it).
struct Programme : banc::Banc, PagesDuProgramme {
    explicit Programme(const QRect& ecran) {
        t.systeme.ecran = {ecran.width() * 15.0, ecran.height() * 15.0};
        EnregistrerTout(e, pages, actions);
    }
    ~Programme() { LibererTout(); }
};

}  // namespace

TEST(PagesDansLEcran, ChaquePageEntiereAvecSonCadre) {
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    Programme p(ecran->geometry());
    const auto pages = p.ToutesLesPages(p.pages);
    for (const auto& [nom, obtenir] : pages) {
        SCOPED_TRACE(nom);
        Formulaire& f = obtenir();
        f.Montrer();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QRect cadre = f.geometry().marginsAdded(CadreSuppose);
        EXPECT_TRUE(zone.contains(cadre)) << "frame " << cadre.x() << ", " << cadre.y() << ", " << cadre.width()
                                          << " x " << cadre.height() << " on a screen of " << zone.width() << " x "
                                          << zone.height();
        // The page itself is kept whole: a window smaller than it scrolls.
        EXPECT_GE(f.Client()->width(), 1);
        f.hide();
    }
}
