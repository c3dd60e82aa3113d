#pragma once
// What the capture tests of the generators' bench share: the point file
// drawn by the screen replay into a PNG file of captures/ in the test folder,
// the palette colour near a point of the drawing, and the middles of the
// drawn segments whose colours are checked there.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "support/qt/dessin_fichier_xy.h"

namespace captures_generateurs {

using banc_generateurs::Banc;

constexpr int Cote = 600;  // the picture's side, pixels

struct Capture {
    QImage image;
    double pxParMm;
    // The pixel of a point of the drawing (millimetres, y upwards).
    QPoint Pixel(double x, double y) const {
        return {static_cast<int>(std::lround(Cote / 2.0 + x * pxParMm)),
                static_cast<int>(std::lround(Cote / 2.0 - y * pxParMm))};
    }
    // Whether the colour is drawn within a pixel of the point.
    bool CouleurPres(double x, double y, int couleur) const {
        const QPoint c = Pixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixelColor(c.x() + dx, c.y() + dy) == CouleurPaletteQt(couleur)) return true;
        return false;
    }
    bool Blanc(double x, double y) const { return image.pixelColor(Pixel(x, y)) == QColor(Qt::white); }
};

// The bench's point file drawn into captures/`nom`.png.
inline Capture Saisir(const Banc& b, const std::string& nom, double pxParMm) {
    const std::filesystem::path sortie = std::filesystem::current_path() / "captures";
    std::filesystem::create_directories(sortie);
    const std::filesystem::path png = sortie / (nom + ".png");
    EXPECT_TRUE(DessinerFichierXYEnPng(b.Fichier(), png, Cote, Cote, pxParMm));
    Capture c{QImage(QString::fromStdString(png.string())), pxParMm};
    EXPECT_EQ(c.image.width(), Cote);
    return c;
}

// The middle of each solid segment that is not a point, with its colour, of
// the polylines whose first record's comment begins with `debut`.
struct Milieu {
    double x, y;
    int couleur;
};
inline std::vector<Milieu> MilieuxDesSegments(const std::vector<PointXY>& v, const std::string& debut) {
    std::vector<Milieu> m;
    bool dedans = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].Pointilles == 5) {
            dedans = v[i].Commentaire.rfind(debut, 0) == 0;
            continue;
        }
        if (!dedans || v[i].Pointilles != 0 || (v[i].x == v[i - 1].x && v[i].y == v[i - 1].y)) continue;
        m.push_back({(v[i - 1].x + v[i].x) / 2, (v[i - 1].y + v[i].y) / 2, v[i].Couleur});
    }
    return m;
}

}  // namespace captures_generateurs
