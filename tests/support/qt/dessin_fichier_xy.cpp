/*
 * Draws a data folder's point file onto an in-memory image through the screen replay, using a
 * throwaway test state pointed at that file's folder. The PNG variant draws through
 * DessinerFichierXY and saves the result.
 */
#include "dessin_fichier_xy.h"

#include "core/etat.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_xy.h"
#include "platform/palette.h"
#include "platform/qt/plateforme_qt.h"
#include "support/plateforme_scriptee.h"

QColor CouleurPaletteQt(int index) { return CouleurQt(CouleurPalette(index)); }

QImage DessinerFichierXY(const std::filesystem::path& fichier, int largeurPx, int hauteurPx, double pixelsParMm) {
    // Only a file whose name is exactly NomFichierXY is drawn; any other name gives a null image,
    // which DessinerFichierXYEnPng turns into false.
    if (fichier.filename() != std::filesystem::path(NomFichierXY)) return {};
    // A state of its own, so that the replay's end of drawing leaves the
    // test's options alone.
    EtatDeTest t;
    Etat& e = t.e;
    e.reglages.DossierFichiers = fichier.parent_path().string();
    SurfaceImage s(largeurPx, hauteurPx);
    s.Peintre().setRenderHint(QPainter::Antialiasing, false);
    s.CouleurFond(0xFFFFFF);
    // pixelsParMm on an image whose millimetre is 3.78 pixels.
    e.dimensions.Echelle = 100 * pixelsParMm * s.LargeurMm() / largeurPx;
    e.dimensions.Decalage_X = 0;
    e.dimensions.Decalage_Y = 0;
    e.dessin.FondClair = -1;
    Dessin_Fichier_XY_Ecran(e, s);
    s.Fermer();
    // The image is read only after the surface is closed, and it is copied because s is destroyed
    // on return.
    return s.Image().copy();
}

bool DessinerFichierXYEnPng(const std::filesystem::path& fichier, const std::filesystem::path& png, int largeurPx,
                            int hauteurPx, double pixelsParMm) {
    const QImage image = DessinerFichierXY(fichier, largeurPx, hauteurPx, pixelsParMm);
    // A null image is never saved.
    return !image.isNull() && image.save(QString::fromStdString(png.string()), "PNG");
}
