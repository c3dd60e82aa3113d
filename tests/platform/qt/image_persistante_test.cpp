// The picture kind of the page builder and the pen rules of the Qt surface:
// millimetres of 56.7 twips, a drawing that survives a resize, the broken
// styles drawn solid by a wide pen, and the mouse moves with their buttons.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/formulaire.h"
#include "platform/qt/plateforme_qt.h"

namespace {

// The red pixels along row y from x0 to x1.
int Rouges(const QImage& i, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += i.pixelColor(x, y) == QColor(255, 0, 0);
    return n;
}

TEST(SurfaceQt, StylesDuStylo) {
    struct Cas {
        int largeur, style;
        bool plein;
    };
    // A pen wider than one dot draws the broken styles 1 to 4 solid; 6 is solid.
    for (const Cas& c : {Cas{1, 0, true}, Cas{1, 1, false}, Cas{1, 2, false}, Cas{1, 4, false}, Cas{1, 6, true},
                         Cas{3, 1, true}, Cas{3, 2, true}, Cas{3, 3, true}, Cas{3, 4, true}, Cas{3, 6, true}}) {
        SurfaceImage s(400, 40);
        s.Peintre().setRenderHint(QPainter::Antialiasing, false);
        s.CouleurFond(0xFFFFFF);
        s.EpaisseurTrait(c.largeur);
        s.StyleTrait(c.style);
        const double y = 20.5 / 3.78;  // the middle of row 20
        s.Ligne(10 / 3.78, y, 390 / 3.78, y, 0x0000FF);
        const int n = Rouges(s.Image(), 20, 20, 380);
        if (c.plein) EXPECT_EQ(n, 360) << c.largeur << " " << c.style;
        else EXPECT_LT(n, 300) << c.largeur << " " << c.style;
    }
    // The pen up draws nothing.
    SurfaceImage s(400, 40);
    s.CouleurFond(0xFFFFFF);
    s.StyleTrait(5);
    s.Ligne(0, 5, 100, 5, 0x0000FF);
    EXPECT_EQ(Rouges(s.Image(), 19, 0, 400), 0);
}

TEST(SurfaceQt, MillimetresEtRedimensionnement) {
    SurfaceImage s(378, 189);  // 1 mm = 56.7 twips = 3.78 pixels
    EXPECT_DOUBLE_EQ(s.LargeurMm(), 100);
    EXPECT_DOUBLE_EQ(s.HauteurMm(), 50);
    s.CouleurFond(0xC0C0C0);
    s.EpaisseurTrait(3);
    s.Ligne(10, 10, 40, 10, 0x0000FF);
    s.Redimensionner(756, 378);
    EXPECT_DOUBLE_EQ(s.LargeurMm(), 200);
    // What was drawn stays where it was; the new part takes the background.
    EXPECT_EQ(s.Image().pixelColor(95, 38), QColor(255, 0, 0));
    EXPECT_EQ(s.Image().pixelColor(600, 300), QColor(192, 192, 192));
    // The scale is millimetres of the new size.
    s.Ligne(150, 90, 190, 90, 0x00FF00);
    EXPECT_EQ(s.Image().pixelColor(643, 340), QColor(0, 255, 0));
}

// A page holding one picture of 100 x 66.67 mm, light grey.
void ConstruireImage(Formulaire& f) {
    Controle c;
    c.genre = GenreControle::Image;
    c.nom = "Picture1";
    c.gauche = c.haut = 150;
    c.largeur = 5670;
    c.hauteur = 3780;
    c.fond = 0xE0E0E0;
    f.Construire({c});
}

TEST(Formulaire, ImagePersistante) {
    Formulaire f("Image", 6000, 4500);
    ConstruireImage(f);
    ImagePersistante* image = f.Image("Picture1");
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(image->size(), QSize(378, 252));
    EXPECT_NEAR(image->Dessin().LargeurMm(), 100, 1e-9);
    EXPECT_EQ(image->Image().pixelColor(10, 10), QColor(224, 224, 224));
    image->Dessin().EpaisseurTrait(2);
    image->Dessin().Ligne(10, 10, 90, 10, 0x0000FF);
    // The drawing is kept and shown at the next paint.
    image->resize(400, 260);
    const QImage vue = image->grab().toImage();
    EXPECT_EQ(vue.pixelColor(189, 38), QColor(255, 0, 0));
    EXPECT_EQ(vue.pixelColor(189, 200), QColor(224, 224, 224));

    // Mouse moves with the buttons pressed: 1 left, 2 right, 4 middle.
    std::vector<std::vector<double>> recus;
    QObject::connect(image, &ImagePersistante::mouvementSouris,
                     [&](int b, double x, double y) { recus.push_back({double(b), x, y}); });
    for (Qt::MouseButtons b : {Qt::MouseButtons(Qt::NoButton), Qt::MouseButtons(Qt::LeftButton),
                               Qt::RightButton | Qt::MiddleButton}) {
        const QPointF p(37.8, 75.6);
        QMouseEvent ev(QEvent::MouseMove, p, image->mapToGlobal(p), Qt::NoButton, b, Qt::NoModifier);
        QApplication::sendEvent(image, &ev);
    }
    ASSERT_EQ(recus.size(), 3u);
    EXPECT_EQ(recus[0][0], 0);
    EXPECT_EQ(recus[1][0], 1);
    EXPECT_EQ(recus[2][0], 6);
    EXPECT_NEAR(recus[1][1], 10, 1e-9);
    EXPECT_NEAR(recus[1][2], 20, 1e-9);
    EXPECT_NE(image->cursor().shape(), Qt::CrossCursor);
    image->PointeurCroix();
    EXPECT_EQ(image->cursor().shape(), Qt::CrossCursor);
}

// A picture drawn on before its page is ever shown (a page loaded but
// hidden) already has its size, and keeps the drawing when the page shows.
TEST(Formulaire, ImageDessineeAvantDEtreMontree) {
    Formulaire f("Image", 6000, 4500);
    ConstruireImage(f);
    ImagePersistante* image = f.Image("Picture1");
    ASSERT_FALSE(f.isVisible());
    EXPECT_NEAR(image->Dessin().LargeurMm(), 100, 1e-9);
    image->Dessin().EpaisseurTrait(2);
    image->Dessin().Ligne(10, 10, 90, 10, 0x0000FF);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(image->Image().pixelColor(189, 38), QColor(255, 0, 0));
    EXPECT_EQ(image->Image().pixelColor(189, 200), QColor(224, 224, 224));
}

}  // namespace
