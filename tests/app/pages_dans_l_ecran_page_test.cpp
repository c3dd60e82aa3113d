// Every page of the program, shown as the program shows it, lies whole on its
// screen together with the frame a window manager adds, title bar included
// (the user drags a page by it), and every control of it is whole: inside
// the part of the window one sees, and its text held in it, measured with
// its own font. The page tests' screen is 2000 x 1400; this test also runs
// on a laptop's 1366 x 768, with and without a panel, and on 1600 x 1000
// (UMBRAFEX_ECRAN_ESSAIS). The offscreen platform draws no title bar: the
// frame is the one the placement assumes before the window system tells it.
// A picture of each page on its screen goes to captures/ecran_<size>/ in the
// folder the tests run from.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>

#include "ecran_des_pages.h"
#include "support/qt/controles_entiers.h"

using ecran_des_pages::Pastille;
using ecran_des_pages::Programme;

namespace {

// The folder of the pictures of this screen: captures/ecran_<width>x<height>
// of the area the windows have, made.
QString DossierDesCaptures(const QDir& depart, const QRect& zone) {
    const QString dossier =
        depart.absoluteFilePath(QStringLiteral("captures/ecran_%1x%2").arg(zone.width()).arg(zone.height()));
    QDir().mkpath(dossier);
    return dossier;
}

// The screen with the page on it: on a real display what it shows, frames
// included; offscreen, the page drawn at its place in the screen's area, in
// the frame assumed, the rest of the screen dark and its panel grey.
QImage EcranAvecLaPage(Formulaire& f, const QRect& zone) {
    QScreen* ecran = f.screen();
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) return ecran->grabWindow(0).toImage();
    const QSize entier = TailleEcranEntier();
    QImage image(entier, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 40));
    QPainter p(&image);
    p.fillRect(QRect(0, zone.bottom() + 1, entier.width(), entier.height() - zone.bottom() - 1), QColor(128, 128, 128));
    p.fillRect(f.CadreDeLaFenetre(), QColor(70, 110, 170));
    p.drawPixmap(f.geometry().topLeft(), f.grab());
    return image;
}

}  // namespace

TEST(PagesDansLEcran, ChaquePageEntiereAvecSonCadre) {
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    const QString dossier = DossierDesCaptures(QDir::current(), zone);
    Programme p;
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
        // Seen whole, it does not scroll.
        for (const QScrollArea* a : f.findChildren<QScrollArea*>()) {
            if (a->widget() != f.Client()) continue;
            EXPECT_FALSE(a->horizontalScrollBar()->isVisible()) << "barre de défilement horizontale";
            EXPECT_FALSE(a->verticalScrollBar()->isVisible()) << "barre de défilement verticale";
        }
        for (const QString& d : FenetreCoupee(f, zone))
            if (!Pastille(nom, d)) ADD_FAILURE() << d.toStdString();
        const QImage image = EcranAvecLaPage(f, zone);
        const QString fichier = dossier + QStringLiteral("/%1.png").arg(QString::fromLatin1(nom));
        ASSERT_TRUE(image.save(fichier)) << fichier.toStdString();
        // The page's bottom-right corner is on the picture, as the page draws it.
        const QPoint coin = f.geometry().bottomRight() - QPoint(2, 2);
        ASSERT_TRUE(image.rect().contains(coin));
        EXPECT_EQ(image.pixelColor(coin), f.grab().toImage().pixelColor(f.rect().bottomRight() - QPoint(2, 2)));
        f.hide();
    }
}
