#pragma once
// The common look of the date lines (the path of the shadow on one day of the
// year): their colour by month, the marks of the 1st, 11th and 21st, and the
// Sun recomputed for the exact days that close or open a ten-day period.
struct Etat;

// Colour of a date of month `mois`: light green (10) for even months, light
// red (12) for odd ones, light blue (9) for February.
int CouleurMois(double mois);

// Colour of the date line of day `jour` of month `mois`: light green (10) for
// even months, light red (12) for odd ones, light blue (9) for February and
// for every month when the light drawing (Allege) is on. Without it, the
// lines of the 1st, 11th and 21st are white (15) and counted in `compte`,
// and with the erased marks (Effaces) their style becomes 5 (not drawn).
// Names the month (TexteProvisoire, NbJoursMois) on the way.
void Couleur_Ligne_Date(Etat& e, double jour, double mois, int& couleur, int& compte, int& style);

// For a marked day (JoInv of 1, 10, 11, 20, 21 or the month's last day
// NbJoursMois): the Sun of 12 h UT of that day (JoInv, MoInv) of the year An.
// Leaves Jo, Mo, the Julian day and the Sun's values at that noon; only He
// is put back. Any other day: nothing.
void Soleil_Jour_Repere(Etat& e);
// True when JoInv is such a marked day.
bool JourRepere(const Etat& e);
