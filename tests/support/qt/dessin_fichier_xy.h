#pragma once
// For the captures of the tests: the point file of a data folder drawn by the
// screen replay onto an image surface and saved as PNG. Lines and colours
// only (no labels): the file's origin at the centre of a white image, y
// upwards, no offset and no rotation, light-background colours.
#include <QColor>
#include <QImage>
#include <filesystem>

// Draws the point file `fichier` (the "XYUmbr.txt" of a data folder) at
// `pixelsParMm` onto a white image of the given size, as page 8's replay
// draws it. The state of the test is not touched. A null image when the
// file is not a point file's name.
QImage DessinerFichierXY(const std::filesystem::path& fichier, int largeurPx, int hauteurPx,
                         double pixelsParMm = 2);
// The same, saved as a PNG file; false when it cannot be drawn or written.
bool DessinerFichierXYEnPng(const std::filesystem::path& fichier, const std::filesystem::path& png, int largeurPx,
                            int hauteurPx, double pixelsParMm = 2);

// The palette of the point file as Qt colours (index 0..15).
QColor CouleurPaletteQt(int index);
