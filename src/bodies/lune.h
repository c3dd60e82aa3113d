#pragma once
// The Moon's position at the current instant, from the periodic terms of the
// lunar series, and its correction for the parallax of an observer at the place.
struct Etat;

// Geocentric position of the instant (after JourJulien and Ephemerides: reads
// T1 to T4, Epsi, Ts and Lg). Fills e.astres.lune but for the corrected
// coordinates; leaves the lunar theory's M in Mm, sin(dec) in Si, cos(lambda)
// in Co, and T2 to T4 at 0 when |T1| > 17 (the series then keeps its linear
// terms only).
void AdDeLune(Etat& e);

// Right ascension and declination seen from the place (sea level on a
// spherical Earth), after AdDeLune for the same instant: writes Lune_AdCorr,
// Lune_DeCorr and the corrected transit hour Lune_TP; leaves in TP and aH the
// transit hour and hour angle of the geocentric position.
void AdDeLune_Topocentrique(Etat& e);

// x - 24 floor(x / 24), in [0, 24).
double Reduire24(double x);

// The transit of hour tp (known modulo 24 h, such as Lune_TP) nearest to the
// hour he: tp moved by whole days. Taken as it comes, a transit near 12 h UT
// flips between the date and the day before from one step of a search to the
// next, and the search ends on the wrong transit, up to an hour off, around
// every new Moon.
double PassageLePlusProche(double tp, double he);
