#pragma once
// The table of 126 bright named stars: constellation, designation, name,
// label name, J2000.0 position and visual magnitude. Table_Etoiles_Nommees
// writes it into the shared star arrays; every reader builds it just before
// reading, since other tables write the same arrays and count.
#include <array>

struct Etat;

struct EtoileNommee {
    const char* constellation;  // text column 1
    const char* designation;    // text column 2
    const char* nom;            // text column 3: name, or longer text
    const char* etiquette;      // text column 4 when it differs from column 3, else nullptr
    double ad[3];               // right ascension: hours, minutes, seconds of time
    double de[3];               // declination: degrees, minutes, seconds (sign on the first non-zero)
    double magnitude;
};

inline constexpr int NbEtoilesNommees = 126;

// The stars in the table's order (star k is element k - 1).
const std::array<EtoileNommee, NbEtoilesNommees>& EtoilesNommees();

// Rows 1 to 126 (2 to 127 after the vernal-point row when Avec_Point_Vernal
// is exactly 1): text columns 1 to 4, number columns 1 (right ascension,
// degrees), 2 (declination, degrees) and 3 (magnitude); then NbEtoiles is the
// last row. Row 0, the other columns and the rows above stay as they were.
void Table_Etoiles_Nommees(Etat& e);
