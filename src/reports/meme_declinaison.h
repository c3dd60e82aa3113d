#pragma once
// The two dates of the year on which the Sun has one declination: a table of
// the pairs for every day of a year, and the standing-stone tool that dates a
// rise or set seen behind a distant stone.
struct Etat;

// Page 3's code 27: for every day of a year at one hour of UT (folded into 0 to
// 24 h), the Sun's declination, the instant, and the other instant of the
// same year when the Sun is at the ecliptic longitude 180 - Lv. An keeps the
// year typed; He the hour used.
void Table_Dates_MemeDeclinaison(Etat& e);

// Page 3's code 14: from the azimuth and the observed altitude of the Sun's
// centre behind the stone (refraction taken off as the user answers), the
// declination, its two dates in the year An, and the rising amplitude of the
// horizon point in that direction; appends one line to the report. Leaves Az
// the azimuth used, ha = 0 and De the declination of the horizon point.
void Menhir_Dates(Etat& e);
