#pragma once
// The stick figures of the sky map's constellations: a fixed table of points,
// written at every drawing into the shared star arrays.
#include <array>

struct Etat;

inline constexpr int NbLignesFigures = 398;

// One row: right ascension in hours, minutes, seconds; declination in
// degrees, minutes, seconds (J2000, the sign on the first non-zero part);
// the figure code. Consecutive rows of one code make one polyline; a row of
// code 0 is blank and lifts the pen.
struct LigneFigure {
    double ah, am, as, dd, dm, ds;
    double code;
};

// Rows 1 to 398 (row k is element k - 1).
const std::array<LigneFigure, NbLignesFigures>& Figures_Constellations();

// Writes rows 1 to 398 of TabEtoiles (columns 1 right ascension and 2
// declination in degrees, 3 the code; a blank row all zeros) and
// NbPointsFigures. NbEtoiles and the text arrays are left alone.
void Table_Figures_Constellations(Etat& e);
