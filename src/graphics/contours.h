#pragma once
// Contours and construction lines of a dial type: the lines its maker needs
// beside the hour and date lines (sub-style line and crosses, curved style,
// wires, astrolabe rim and graduations, outlines of medals, cylinders and
// cones). Written once per point file: the first run after the program
// starts or after an erase of the file writes them (ContourTrace), except
// type 1940, written at every run.
#include <string>

struct Etat;

// The opening record's comment.
inline const std::string TexteContours = "Contours du cadran et lignes de réalisation.";

// Writes the contour of e.cadran.Typca, opened by a pen-up record named
// TexteContours; a type without a contour gets that record only. The lines
// are 1 pixel wide under page 6's forced widths and computed without the
// water refraction (both put back afterwards).
void Contours_Et_Lignes_De_Realisation(Etat& e);
