#pragma once
// When the Sun stands again where it stood at an instant, or where the user
// wants to see it: the two dates of each year of a millennium with the
// declination of an instant, and the dates and true solar time of a typed
// azimuth and observed altitude.
struct Etat;

// From the instant An, Mo, Jo, He: the Sun's declination, and for every year
// from 1000 before to 100 after, the two dates with that declination. The
// report text is replaced; An is given back.
void Dates_Declinaison_Millenaire(Etat& e);

// Asks an azimuth, an observed altitude and the refraction to take off;
// gives the declination and hour angle of that direction, its two dates in
// the year An and the local true solar time. Leaves Az, ha, De, aH, and the
// refraction switch off.
void Dates_Par_Azimut_Hauteur(Etat& e);
