#pragma once
// The star tables at an instant: for the current place, the current date and
// an hour asked at each run, the named bright stars (after the vernal point)
// or the catalogue's stars of magnitude 4 or brighter, with their position of
// the date, hour angle, azimuth, apparent altitude, rise, set, transit and
// magnitude; then the yearly meteor showers.
#include <string>

struct Etat;

inline const std::string TitreHeureEtoiles = " h. UT";
// The question of the hour, for the hour in force.
std::string QuestionHeureEtoiles(double He);

// Ask the hour (He), then replace the report text. On every way out, an
// abandon included, the refraction switch is off and the vernal-point row is
// switched off again; Al is -0.566 and the working values (Ad_Astre, De_Astre,
// Ad, De, TP, aH, Co, Az, ha) are those of the last star computed.
void Table_Etoiles_Brillantes(Etat& e);
void Table_Etoiles_Catalogue(Etat& e);
