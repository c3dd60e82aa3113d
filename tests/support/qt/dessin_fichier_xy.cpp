#include "dessin_fichier_xy.h"

#include <array>

#include "core/fichiers_texte.h"
#include "graphics/point_xy.h"
#include "platform/qt/plateforme_qt.h"

namespace {

// The sixteen colours of the file as 0xBBGGRR: black, navy, green, teal,
// maroon, purple, olive, silver, gray, blue, lime, aqua, red, fuchsia,
// yellow, white.
constexpr std::array<Couleur, 16> Palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                             0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

Couleur EnPalette(int index) { return Palette[static_cast<std::size_t>(index < 0 || index > 15 ? 0 : index)]; }

}  // namespace

QColor CouleurPalette(int index) { return CouleurQt(EnPalette(index)); }

QImage DessinerFichierXY(const std::filesystem::path& fichier, int largeurPx, int hauteurPx, double pixelsParMm) {
    SurfaceImage s(largeurPx, hauteurPx);
    s.CouleurFond(0xFFFFFF);
    s.Effacer();
    const double l = largeurPx / pixelsParMm / 2, h = hauteurPx / pixelsParMm / 2;
    s.Echelle(-l, h, l, -h);
    double x0 = 0, y0 = 0;
    const auto octets = LireFichierOctets(fichier);
    for (const std::string& ligne : DecouperLignes(octets ? *octets : std::string())) {
        const auto p = LirePointXY(ligne);
        if (!p) continue;
        int style = p->Pointilles > 6 ? p->Pointilles - 10 : p->Pointilles;
        if (style != 5) {
            s.EpaisseurTrait(p->Gras);
            s.StyleTrait(style == 6 ? 0 : style);
            s.Ligne(x0, y0, p->x, p->y, EnPalette(p->Couleur));
        }
        x0 = p->x;
        y0 = p->y;
    }
    s.Fermer();
    return s.Image().copy();
}

bool DessinerFichierXYEnPng(const std::filesystem::path& fichier, const std::filesystem::path& png, int largeurPx,
                            int hauteurPx, double pixelsParMm) {
    return DessinerFichierXY(fichier, largeurPx, hauteurPx, pixelsParMm)
        .save(QString::fromStdString(png.string()), "PNG");
}
