#pragma once
// The navigation tables: for the current place (the estimated place of a fix)
// and instant, each body's true altitude, declination, Greenwich hour angle
// (degrees, + west, in (-180, 180] but for the Sun's) and azimuth, as the fix
// by two bodies needs them.
#include <string>

struct Etat;

// The column separators of the two tables.
inline const std::string SeparateurAstres = "\t        ";
inline const std::string SeparateurEtoiles = "        \t";

// The Sun, the seven planets and the Moon, with the Moon's corrections for
// refraction and parallax and its distance: replaces the report text. Leaves
// the refraction switch on when the Moon was listed (above -0.25 degree), off
// otherwise. " Date trop éloignée." is shown at most once per run.
void Astres_Navigation(Etat& e);

// The Sun and the named bright stars of the date: replaces the report text;
// leaves the refraction switch off, and Ad, De, TP, aH, Az, ha, Ad_Astre,
// De_Astre those of the last star.
void Etoiles_Navigation(Etat& e);
