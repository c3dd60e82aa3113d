#pragma once
// The Sun at the current instant: the obliquity of the ecliptic, the solar
// ephemeris, the precise nutation of the equation of time, and the hour angle.
struct Etat;

// Mean obliquity of the ecliptic (degrees) for T1 in Julian centuries from
// 2000. The time argument is folded back and forth so that the polynomial is
// never evaluated beyond about 10 000 years from 2000.
struct Obliquite {
    double Epsi = 0;
    double U = 0;   // folded argument, units of 10 000 years
    double k = 0;   // number of folds
};
Obliquite CalculObliquite(double T1);

// Eccentricity of the Earth's orbit; beyond 300 centuries from 2000 its
// linear term is frozen at +-300 and the higher terms dropped.
double ExcentriciteTerre(double T1);
// An angle difference in degrees as hours in [-12, 12).
double ReplierEnHeures(double degres);

// Writes e.astre.Epsi for the instant's T1; explains itself and counts its call.
void ObliquitéDeLécliptique(Etat& e);

// The solar ephemeris of the instant (after JourJulien): T2 to T4, Lm, Mm, Pe,
// Lv, Lvs, Mv, RST, SemidiametersD, Ad, De, Eq, Rc, Re, Ts, Ts1; the obliquity
// only when the year changed since its last evaluation here. In precise mode
// the equation of time is corrected by the nutation.
void Ephemerides(Etat& e);

// The precise mode's correction of Eq by the nutation in longitude. Runs the
// Moon's position for its mean longitude, which leaves the Moon's values, the
// Sun's mean anomaly of the lunar theory in Mm, and T2 to T4 at 0 when |T1| > 17.
void Nutation_Longitude(Etat& e);

// True when a Sun computed earlier for the same instant may stand for a new
// computation: no call is counted, nothing is explained, and the ephemeris
// depends on the instant alone (no lunar nutation).
bool SoleilReutilisable(const Etat& e);

// Lm0: the Sun's mean longitude at noon UT of day 0 of January of the year;
// every other value is left as for the instant.
void LmSolZéroJanvier(Etat& e);

// TP: UT of the local true noon; aH: the Sun's hour angle at the instant.
void TP_et_AngleHoraire(Etat& e);
