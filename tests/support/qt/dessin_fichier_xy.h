#pragma once
// For the captures of the tests: the polylines of a point file drawn onto an
// image surface and saved as PNG. Lines and colours only (no labels, no view
// options of page 8): a plain picture of what the file holds, the file's
// origin at the centre of the image, y upwards.
#include <QImage>
#include <filesystem>

// Draws the file at `pixelsParMm` onto a white image of the given size. A
// record draws from the previous point to its own in its palette colour and
// width; a pen-up (style 5) only moves; the frame styles 10..16 draw as 0..6.
QImage DessinerFichierXY(const std::filesystem::path& fichier, int largeurPx, int hauteurPx,
                         double pixelsParMm = 2);
// The same, saved as a PNG file; false when it cannot be written.
bool DessinerFichierXYEnPng(const std::filesystem::path& fichier, const std::filesystem::path& png, int largeurPx,
                            int hauteurPx, double pixelsParMm = 2);

// The palette of the point file as Qt colours (index 0..15).
QColor CouleurPalette(int index);
