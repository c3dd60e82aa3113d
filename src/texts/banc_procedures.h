#pragma once
// The programmers' test bench of the computing core (page 1's Cmd 5, through
// page 3): for the instant and place confirmed on page 3 it calls the core's
// procedures one after the other, each on the values the previous ones left,
// and writes a report naming each procedure with its results in sexagesimal
// and decimal form, then the dial-type catalogue, the indications of the
// current type and the Moon. The core sequence runs ten times over and the
// report ends with the mean computing time.
//
// The main window's procedures and page 1's report area are reached through
// e.textes.liens (set by the program); the pointer through the platform.
#include <string>

struct Etat;

// The line of an angle: label, SexaDms(v), " = ", ArrondiTexte(v, 5), "°".
std::string LigneAngle(Etat& e, const std::string& libelle, double v);
// The line of an hour: label, SexaHms(v), " = ", ArrondiTexte(v, 5), " h.".
std::string LigneHeure(Etat& e, const std::string& libelle, double v);

// The closing line of the computing time for a mean in seconds:
// " Temps de calcul :  0", ArrondiTexte(mean, 3), " secondes".
std::string LigneTempsDeCalcul(double moyenne);

// The bench. Leaves Typca at 700 when it was 0; the names of the indication
// catalogue are left whole. A message of the core is shown once per run.
void Tests_Procedures(Etat& e);
