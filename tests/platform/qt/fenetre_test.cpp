// A Qt window can be made, driven and drawn offscreen under CTest.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/plateforme_qt.h"
#include "support/plateforme_scriptee.h"

namespace {

TEST(FenetreQt, CreeeEtPiloteeHorsEcran) {
    QWidget fenetre;
    auto* champ = new QLineEdit(&fenetre);
    auto* bouton = new QPushButton(QStringLiteral("OK"), &fenetre);
    bouton->move(0, 30);
    int clics = 0;
    // Each click adds "!" to the field, so one click after typing "Paris" gives "Paris!".
    QObject::connect(bouton, &QPushButton::clicked, [&] { ++clics; champ->setText(champ->text() + "!"); });
    fenetre.show();
    // The keys and the click below act only once the window has been exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    QTest::keyClicks(champ, "Paris");
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(champ->text(), QStringLiteral("Paris!"));
    QImage capture = fenetre.grab().toImage();
    EXPECT_FALSE(capture.isNull());
}

TEST(SurfaceQt, DessineEnMillimetres) {
    // 378 px at 96 dpi is 378 / 96 × 25.4 = 100.01 mm, within 0.1 of 100.
    SurfaceImage s(378, 378, 96);  // 100 mm square at 96 dpi
    EXPECT_NEAR(s.LargeurMm(), 100, 0.1);
    s.CouleurFond(0xFFFFFF);
    s.EpaisseurTrait(3);
    // Colours are read as 0xBBGGRR, so 0x0000FF is red. At 3.78 px/mm, y = 50 mm falls on row 189.
    s.Ligne(0, 50, 100, 50, 0x0000FF);  // red, across the middle
    s.Cercle(25, 25, 5, 0, true, 0xFF0000);  // filled blue disc
    s.Fermer();
    QImage& i = s.Image();
    EXPECT_EQ(i.pixelColor(189, 189).red(), 255);
    EXPECT_EQ(i.pixelColor(189, 189).green(), 0);
    // The disc's centre, 25 mm, is about pixel 94.5, and its 5 mm radius is about 19 px.
    EXPECT_EQ(i.pixelColor(94, 94).blue(), 255);
    // Pixel 300, about 79 mm, lies beyond both shapes, so it keeps the background.
    EXPECT_EQ(i.pixelColor(300, 300), QColor(Qt::white));
}

TEST(SurfaceQt, EchelleUtilisateur) {
    SurfaceImage s(200, 100, 96);
    // x runs from -10 to 10 over 200 px and y from 5 down to -5 over 100 px, so (0, 0) lands on
    // pixel (100, 50).
    s.Echelle(-10, 5, 10, -5);  // y upwards, origin in the middle
    s.CouleurFond(0xFFFFFF);
    s.Point(0, 0, 0);
    s.Fermer();
    EXPECT_LT(s.Image().pixelColor(100, 50).lightness(), 200);
}

TEST(PolicesInstallees, CorrespondanceDesNoms) {
    EXPECT_EQ(PoliceInstallee("Arial"), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(PoliceInstallee("Times New Roman"), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(PoliceInstallee("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
}

TEST(CouleurQt, OrdreBleuVertRouge) {
    // The low byte is red, the middle byte green and the high byte blue: 0xC0FFC0 gives (192, 255,
    // 192).
    QColor c = CouleurQt(0xC0FFC0);
    EXPECT_EQ(c, QColor(192, 255, 192));
    EXPECT_EQ(CouleurQt(0xFF0000), QColor(0, 0, 255));
}

}  // namespace
