#pragma once
// The yearly table of the Moon for the current place: for each day of a year
// asked in an input box, right ascension and declination at 0 h UT, altitude
// and azimuth at transit, and the UT of rise, transit and set.
struct Etat;

// Replaces e.rapport.TexteRapport by the table (page 3's report of selector
// 24, registered under the action name "Table_Lune"). The year is asked until
// it is a whole year of the models' range; an empty answer abandons the action
// (AnneeTapee, core/annee_des_tables.h). Puts e.instant.An back as it was
// before the prompt.
void Table_Lune(Etat& e);
