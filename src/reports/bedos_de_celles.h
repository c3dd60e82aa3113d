#pragma once
// The tables for altitude and azimuth dials (shepherd's dials and the like):
// the Sun's altitude and azimuth at the place, hour by hour from 4 h to 20 h,
// for every 10 degrees of ecliptic longitude, on the date of the year when the
// Sun reaches it. Rows of a Sun more than 6 degrees below the horizon are left
// out (unless hour lines go on through the night). An keeps the year typed;
// leaves He = 20, Lv = 270 and the Sun of the last row.
struct Etat;

// Page 3's code 6: the hours are true solar hours.
void Tables_BedosDeCelles(Etat& e);

// Page 3's code 26: the hours are hours of UT, with the Sun's hour angle (not
// folded) and declination.
void Tables_BedosDeCelles_UT(Etat& e);
