#pragma once
// The yearly tables of the Sun's rises and sets at the place: on the Earth
// with a second pair of the user's choice, and on the Earth and on the dial's
// plane with the stretches of the day when the dial is lit. Each asks what it
// needs in input and message boxes, builds its whole text in
// e.rapport.TexteRapport and returns; page 3's dispatcher shows it.
//
// Each day's Sun is computed at the previous day's instant of the event,
// counted from the previous date as it was found (an hour below 0 or from 24
// on falls on the neighbouring date), so that a set after 0 h UT far west, or
// a rise before it far east, is computed on its own day; only the times shown
// and sorted are folded into 0 to 24 h.
#include <string>

struct Etat;

// Page 3's code 19: for every day of a year (the next one proposed) the
// standard rise and set (upper limb on the sea horizon), a second pair ("1":
// true, Sun's centre on the horizon; "2": seen from an aircraft; "3": upper
// limb on an almucantar) and the true day length, in UT. A kind answer other
// than "1", "2" or "3" gets " Erreur" once, no column heading, and the true
// pair. A typed altitude or almucantar that is not a number in its range is
// refused and asked again; an empty answer gives 0.
// An keeps the year of the table; Al and AvecRefraction are left at 0.
void Table_Levers_Couchers(Etat& e);

// Page 3's code 20: for every day (or every Sunday) of a year the stretches of
// the day when the Sun is more than 1 degree above both the horizon and the
// plane of the set-up's dial (Dg, Z), from its rises and sets on the Earth and
// on the plane, the stretch across 0 h UT included. The year is asked only
// when An is not the suggested year. A plane typed after a No to the plane
// question stays in force. Puts An back; leaves Al = -0.833 and the
// refraction on.
void Table_Levers_Couchers_Cadran(Etat& e);

// The true altitude of the Sun's centre (degrees, 4 decimals) when its upper
// limb is seen on the horizon from `km` km above the sea (0 or more), or seen
// on the almucantar of observed altitude h0.
double HauteurVueDAvion(double km);
double HauteurAlmicantarat(double h0);

