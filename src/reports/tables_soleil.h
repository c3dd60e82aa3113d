#pragma once
// The yearly tables of the Sun. Each asks what it needs in input and message
// boxes, builds its whole text in e.rapport.TexteRapport and returns; its
// caller (a page-1 menu item, or page 3's dispatcher with its footer) shows it.
// A year with a decimal part or too far, or an hour too far for a table that
// keeps its hour, abandons the action with its message (ActionAbandonnee) and
// leaves no table.
struct Etat;

// Page 1's menu: the Sun's declination at one hour of UT for every day of a
// year, in the half-year grid. Puts An back; leaves Jo = 31, Mo = 12 and He the
// hour typed (25 computes each date at 1 h of the next day).
void Table_Declinaison_Soleil(Etat& e);

// Page 1's menu: the equation of time, in the half-year grid, at an hour folded
// into 0 to 24 h, for a year that defaults to the next one. Puts An back.
void Table_EquationDuTemps(Etat& e);

// Page 3's code 1: the UT, Italian, Babylonian or sidereal time of the Sun's
// transit for every day, to the second or to the minute. Puts An back; writes
// no date line (the dispatcher's footer follows).
void Table_TempsDePassage_Soleil(Etat& e);

// Page 3's code 28: the UT at which the Sun passes a chosen azimuth every day,
// by halving the hour angle (at most 26 passes a day); "   (nuit)    " when
// the Sun is then at -1 degree or lower, " Inexistant " when never reached.
// Puts An back.
void Table_Passage_Azimut(Etat& e);

// Page 1's menu: a line a day with the declination, the equation of time in
// precise mode (tenths of seconds) and the true and observed day lengths at
// the place. ModePrecis is -1 during the run only; An keeps the year typed.
void Table_De_Eq_DureeJour(Etat& e);

// Page 1's menu: declination and equation of time in a grid of two half-years,
// to be pasted into a word processor. An keeps the year typed; Jo, Mo are left
// at 32 and 13.
void Table_De_Eq_PetitCalendrier(Etat& e);

// Page 3's code 29: a line a day with the ecliptic longitude, right ascension
// and sidereal time in degrees, the declination and the equation of time, for
// the maker of an astrolabe. An keeps the year typed.
void Table_Astrolabe_Lv_Ad(Etat& e);

// Page 1's menu: on the 1st, 11th, 21st and 31st of each month, what to add to
// a dial's true solar time to get UT, French winter and summer time at the
// place. Puts An back; leaves Mo = 13 and Jo 41.
void Table_Conversion_HeureVraie_Legale(Etat& e);
