#pragma once
// When the Sun reaches a given position in a year, the equinoxes and
// solstices, and the names of the zodiac signs and the thirds of season.
#include <string>

struct Etat;

// The text of a date that a year does not hold.
inline const std::string DatePasTrouvee = " Pas de date.";

// Finds the instant of the year e.instant.An at which the Sun's apparent
// longitude reaches L (degrees); writes its text ("  " and the date) into
// e.instant.Dat. The date fields of the instant are given back, while Jj, T1 to
// T4 and the Sun's values describe the found instant; e.astre.Lv holds L.
// When the Sun does not reach L within the year (a few tenths of a degree just
// below the year's first longitude in a common year, ten degrees in 1582) the
// text is DatePasTrouvee, the Sun is left at the year's end, and the result is false.
bool DatLV(Etat& e, double L);

// The two dates of the year on which the Sun has the declination e.astre.De,
// into DeuxDates and DeuxDatesCourtes (" Pas de date." when never reached).
void DeuxDatesDelaDe(Etat& e);

// Mean instant (Julian ephemeris day) of the equinox or solstice of longitude
// 0, 90, 180 or 270 (-90 too), and its periodic correction, for a year.
struct InstantSaison {
    bool valide = false;
    double JDE0 = 0;  // mean instant
    double Jj = 0;    // corrected instant
    double T1 = 0;    // (JDE0 - 2451545) / 36525
};
InstantSaison InstantEquinoxeSolstice(double An, double Lv);

// The instant of the event that e.astre.Lv selects in year e.instant.An, in Jj
// and T1, and the line " <season> :  <date>" appended to the report.
void EquinoxesEtSolstices_dates(Etat& e);
// The same without the line (-90 accepted for the December solstice).
void DaEquinoxesEtSolstices(Etat& e);
// EquinoxesEtSolstices_dates only for the years 1001 to 2999, where the series holds.
void EquinoxesEtSolstices_SiAnValide(Etat& e);

// Sign of the zodiac of a longitude; the argument becomes its whole degree in
// [0, 360). Leaves the name in e.noyau.TexteProvisoire.
std::string Signe_Zodiaque(Etat& e, double& x);
// Third of season (with its republican month) of a longitude.
std::string Tiers_Saison(Etat& e, double x);
