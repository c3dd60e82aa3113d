// What the Qt surface leaves out of the painter's work must not change the
// picture: lines and discs near the device's edges (left out only when no
// pixel of theirs can land on it), the pen, fill and font kept from one call
// to the next, and the font after a resize starts a new painter.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt/plateforme_qt.h"

namespace {

constexpr int L = 120, H = 80;

// A painter on an image as the surface's own: white, smoothed, in pixels.
struct Reference {
    QImage image{L, H, QImage::Format_ARGB32_Premultiplied};
    QPainter p;
    Reference() {
        image.fill(Qt::white);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
    }
};

int NonBlancs(const QImage& i) {
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) n += i.pixel(x, y) != 0xFFFFFFFFu;
    return n;
}

// 1 mm = 1 pixel on this surface.
void EnPixels(SurfaceImage& s) { s.Echelle(0, 0, L, H); }

TEST(SurfaceQtEconomies, TraitsAuxBordsCommeLePeintre) {
    // Segments along each edge, from well outside to just inside, every width.
    SurfaceImage s(L, H);
    EnPixels(s);
    Reference r;
    for (int largeur : {1, 2, 3, 5}) {
        for (double d : {-9.0, -4.0, -2.6, -1.5, -1.2, -0.6, -0.3, 0.0, 0.4}) {
            struct Segment {
                double x1, y1, x2, y2;
            };
            const Segment segments[] = {
                {10, d, 60, d},                  // above the top
                {20, H - d, 70, H - d},          // below the bottom
                {d, 15, d, 55},                  // left of the left edge
                {L - d, 5, L - d, 45},           // right of the right edge
                {-30 + d, -10, d, 10},           // leaning into the corner
                {d - 50, H / 2.0, d - 5, H / 2.0},  // ending short of the left edge
            };
            for (const Segment& g : segments) {
                s.EpaisseurTrait(largeur);
                s.StyleTrait(0);
                s.Ligne(g.x1, g.y1, g.x2, g.y2, 0x0000FF);
                QPen stylo(QColor(255, 0, 0));
                stylo.setWidth(largeur);
                r.p.setPen(stylo);
                r.p.drawLine(QPointF(g.x1, g.y1), QPointF(g.x2, g.y2));
            }
        }
    }
    r.p.end();
    // Something reached the picture, and exactly what the painter drew.
    EXPECT_GT(NonBlancs(s.Image()), 100);
    EXPECT_TRUE(s.Image() == r.image);
}

TEST(SurfaceQtEconomies, DisquesAuxBordsCommeLePeintre) {
    SurfaceImage s(L, H);
    EnPixels(s);
    Reference r;
    const Couleur traits[] = {0x0000FF, 0x00FF00}, fonds[] = {0xFFFFFF, 0xFF0000};
    int n = 0;
    for (double rayon : {0.3, 2.0, 6.0}) {
        for (double d : {-12.0, -6.5, -3.0, -2.0, -1.0, -0.3, 0.5, 3.0, 8.0}) {
            const QPointF centres[] = {{30, d - rayon}, {L - d + rayon, 30}, {d - rayon, H - d + rayon}, {50, H - d + rayon}};
            for (const QPointF& c : centres) {
                const bool plein = n % 3 != 0;
                const Couleur trait = traits[n % 2], fond = fonds[(n / 2) % 2];
                ++n;
                s.EpaisseurTrait(1 + n % 2);
                s.StyleTrait(0);
                s.Cercle(c.x(), c.y(), rayon, trait, plein, fond);
                QPen stylo(CouleurQt(trait));
                stylo.setWidth(1 + n % 2);
                r.p.setPen(stylo);
                r.p.setBrush(plein ? QBrush(CouleurQt(fond)) : QBrush(Qt::NoBrush));
                r.p.drawEllipse(c, rayon, rayon);
            }
        }
    }
    r.p.end();
    EXPECT_GT(NonBlancs(s.Image()), 100);
    EXPECT_TRUE(s.Image() == r.image);
}

// The text of `taille` points at (10, 10) on a fresh surface of the size given.
QImage TexteSeul(int l, int h, double taille) {
    SurfaceImage s(l, h);
    s.Police("Arial", taille, false);
    s.Position(10, 10);
    s.Texte("Bételgeuse", 0);
    return s.Image();
}

TEST(SurfaceQtEconomies, PolicesSuccessivesEtRedimensionnement) {
    // Sizes taken in turn, as a label written larger then the size put back:
    // each text in its own size, as on a fresh surface.
    SurfaceImage s(L * 3, H * 3);
    const double tailles[] = {8, 6.4, 8, 14, 8};
    QImage attendu(L * 3, H * 3, QImage::Format_ARGB32_Premultiplied);
    attendu.fill(Qt::white);
    {
        QPainter p(&attendu);
        for (int i = 0; i < 5; ++i) {
            s.Police("Arial", tailles[i], false);
            s.Position(10, 10 + 15 * i);
            s.Texte("Bételgeuse", 0);
            SurfaceImage seule(L * 3, H * 3);
            seule.Police("Arial", tailles[i], false);
            seule.Position(10, 10 + 15 * i);
            seule.Texte("Bételgeuse", 0);
            seule.Fermer();
            p.setCompositionMode(QPainter::CompositionMode_Darken);
            p.drawImage(0, 0, seule.Image());
        }
    }
    EXPECT_GT(NonBlancs(s.Image()), 100);
    EXPECT_TRUE(s.Image() == attendu);

    // After a resize the painter is new: the font asked before still holds.
    SurfaceImage t(L, H);
    t.Police("Arial", 16, false);
    t.Position(0, 0);
    t.Texte("x", 0);  // the painter takes the font
    t.CouleurFond(0xFFFFFF);
    t.Redimensionner(L * 3, H * 3);
    t.CouleurFond(0xFFFFFF);
    t.Position(10, 10);
    t.Texte("Bételgeuse", 0);
    EXPECT_TRUE(t.Image() == TexteSeul(L * 3, H * 3, 16));
    EXPECT_FALSE(t.Image() == TexteSeul(L * 3, H * 3, 8));
}

}  // namespace
