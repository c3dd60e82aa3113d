// Pictures of the accessory drawings as page 8's replay draws their point
// file, saved as PNG in the build folder: the star, the Moon of age 3 at
// Paris, the circular calendar, and a panel of 3 sheets over the grid. A
// few pixels are checked where the lines must be, and where nothing is.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "banc_accessoires.h"
#include "core/annee_des_tables.h"
#include "support/qt/dessin_fichier_xy.h"

using namespace banc_accessoires;

namespace {

// The picture of the bench's point file, saved under `nom`; the origin at
// the centre, `ppm` pixels a millimetre.
QImage Capture(const BancAccessoires& b, const std::string& nom, int l, int h, double ppm) {
    const fs::path dossier = fs::current_path() / "captures";
    fs::create_directories(dossier);
    const fs::path png = dossier / nom;
    EXPECT_TRUE(DessinerFichierXYEnPng(b.Fichier(), png, l, h, ppm));
    return QImage(QString::fromStdString(png.string()));
}

// The pixel of (x, y) millimetres.
QPoint Pixel(const QImage& i, double x, double y, double ppm) {
    return {static_cast<int>(std::lround(i.width() / 2.0 + x * ppm)),
            static_cast<int>(std::lround(i.height() / 2.0 - y * ppm))};
}

// True when a pixel within `r` of (x, y) mm has the colour c (or, for
// black, any dark pixel).
bool Trace(const QImage& i, double x, double y, double ppm, QColor c, int r = 2) {
    const QPoint p = Pixel(i, x, y, ppm);
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (!i.valid(q)) continue;
            const QColor v = i.pixelColor(q);
            if (std::abs(v.red() - c.red()) < 40 && std::abs(v.green() - c.green()) < 40 &&
                std::abs(v.blue() - c.blue()) < 40)
                return true;
        }
    }
    return false;
}

bool Blanc(const QImage& i, double x, double y, double ppm, int r = 2) {
    return !Trace(i, x, y, ppm, Qt::black, r) && i.pixelColor(Pixel(i, x, y, ppm)) == QColor(Qt::white);
}

TEST(CapturesAccessoires, Etoile) {
    BancAccessoires b;
    b.DessinSeul(4820, "8");
    const QImage i = Capture(b, "accessoire_etoile.png", 300, 300, 2);
    ASSERT_FALSE(i.isNull());
    const QColor noir = CouleurPaletteQt(0);
    EXPECT_TRUE(Trace(i, 50, 0, 2, noir));      // the first tip, on the x axis
    EXPECT_TRUE(Trace(i, 0, 50, 2, noir));      // the tip at 90 degrees
    EXPECT_TRUE(Trace(i, 20.42, 8.46, 2, noir)); // the notch at 22.5 degrees (22.1 mm)
    EXPECT_TRUE(Trace(i, -60, 0, 2, noir));     // the surrounding circle
    EXPECT_TRUE(Blanc(i, 0, 55, 2));            // between a tip and the circle
    EXPECT_TRUE(Blanc(i, 40, 40, 2));           // between the tip at 45 degrees and the circle
}

TEST(CapturesAccessoires, LuneDAge3AParis) {
    BancAccessoires b;
    b.DessinSeul(4830, "3");
    const QImage i = Capture(b, "accessoire_lune_age3_paris.png", 400, 500, 2);
    ASSERT_FALSE(i.isNull());
    const QColor noir = CouleurPaletteQt(0);
    EXPECT_TRUE(Trace(i, 80, 100, 2, noir));   // the frame shifted 10 mm right: x -60..80
    EXPECT_TRUE(Trace(i, -60, -100, 2, noir));
    EXPECT_TRUE(Trace(i, 10, -50, 2, noir));   // the horizon
    EXPECT_TRUE(Trace(i, 40, 0, 2, noir));     // the limb
    EXPECT_TRUE(Blanc(i, -68, 0, 2));          // left of the frame
    EXPECT_TRUE(Blanc(i, 0, 70, 2));           // above the Moon
    // The visible terminator of a young Moon, turned 41 degrees clockwise:
    // its point at 90 degrees (x 32.1 mm before the turn) is drawn, the
    // hidden half's at 270 degrees is not.
    const double x0 = 40 * std::cos(3 / 29.5 * 360 * 3.14159265358979 / 180);
    const double r = 41 * 3.14159265358979 / 180;
    EXPECT_TRUE(Trace(i, x0 * std::cos(r), -x0 * std::sin(r), 2, noir));
    EXPECT_TRUE(Blanc(i, -x0 * std::cos(r), x0 * std::sin(r), 2));
}

TEST(CapturesAccessoires, CalendrierCirculaire) {
    BancAccessoires b;
    b.t.dialogues.Saisie(QuestionAnnee(2026), "2016");
    b.Lancer(4840);
    const QImage i = Capture(b, "accessoire_calendrier_2016.png", 200, 200, 3);
    ASSERT_FALSE(i.isNull());
    EXPECT_TRUE(Trace(i, 0, 32.64, 3, CouleurPaletteQt(0)));    // the outer circle
    EXPECT_TRUE(Trace(i, 0, -32.64, 3, CouleurPaletteQt(0)));
    // 1 January (longitude 280): a long light-red mark of January.
    EXPECT_TRUE(Trace(i, 27.6, 4.9, 3, CouleurPaletteQt(12), 1));
    // 20 August (longitude 147.4), a Saturday: light green, the months even.
    EXPECT_TRUE(Trace(i, -14.3, -22.3, 3, CouleurPaletteQt(10), 1));
    EXPECT_TRUE(Trace(i, 0, 25, 3, CouleurPaletteQt(12), 2));   // the spring mark at the top
    EXPECT_TRUE(Blanc(i, 0, 0, 3));                            // nothing at the centre
    EXPECT_TRUE(Blanc(i, 12, 12, 3));
}

TEST(CapturesAccessoires, PanneauDeTroisSurLeQuadrillage) {
    BancAccessoires b;
    b.Lancer(4800);
    b.t.dialogues.Message(QuestionPanneau, Reponse::Oui)
        .Saisie(QuestionMarge, "18")
        .MessageContenant(" Dimension du papier : ")
        .Saisie(QuestionColonnes(), "3");
    b.Lancer(4810);
    const double ppm = 0.5;
    const QImage i = Capture(b, "accessoire_panneau_trois_quadrillage.png", 320, 440, ppm);
    ASSERT_FALSE(i.isNull());
    const QColor rouge = CouleurPaletteQt(4), jaune = CouleurPaletteQt(6);
    EXPECT_TRUE(Trace(i, 87, 0, ppm, rouge, 1));      // a vertical border between sheets
    EXPECT_TRUE(Trace(i, -261, 300, ppm, rouge, 1));  // the outer edge, beyond the grid
    EXPECT_TRUE(Trace(i, 0, 130.5, ppm, rouge, 1));   // a horizontal border
    EXPECT_TRUE(Trace(i, 300, 0, ppm, jaune, 2));     // the grid's edge line (dotted)
    EXPECT_FALSE(Trace(i, 275, 391.5 + 20, ppm, rouge, 2));  // above the panel
    EXPECT_TRUE(Blanc(i, 0, 410, ppm, 1));
}

}  // namespace
