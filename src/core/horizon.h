#pragma once
// The observer's sky: horizontal coordinates and their inverse, the
// semi-diurnal arc, the rising amplitude, the great circle and the refraction.
struct Etat;

// Az (from the south, + west, (-180, 180]) and ha of the body of declination De
// at hour angle aH, at latitude Phi; adds the refraction when AvecRefraction is
// on; marks the point " Nuit " below -6 degrees unless hour lines go on at night.
void Azimut_et_hauteur(Etat& e);

// From Az and an observed ha: De and aH (5 decimals); ha is given back as it
// was; an Az of exactly 0 becomes 0.0001.
void AhDe_f_haAz(Etat& e);

// aH := the hour angle (0 to 180) at which the body of declination De crosses
// the altitude circle Al: 180 when it stays above, 0 when it never reaches it.
void ArcSemiDiurne(Etat& e);

// Rising amplitude (degrees from the east point, + north; +-90 where the body
// neither rises nor sets).
double Amplitude_Ortive(Etat& e);

// Great-circle course from (phi1, lg1) to (phi2, lg2), longitudes + west:
// azimuth from the south, + west, 5 decimals; distance in km, 3 decimals. A
// latitude of exactly 0 becomes 1e-8 in the caller's variable. Leaves the
// unrounded course in Az and the arc in DistOrtho.
void Azimut_Orthodromique(Etat& e, double& phi1, double& lg1, double& phi2, double& lg2, double& azimut,
                          double& distance);

// Refraction (degrees, never negative) for an observed altitude, at 760 mm Hg
// and 10 degrees Celsius.
double Réfraction_pour_h_observée(double h);
// Refraction (degrees, 8 decimals) for a true altitude.
double Réfraction_pour_h_vraie(double h);
// The same, explaining itself in numeric-examples mode 7.
double Réfraction_pour_h_vraie(Etat& e, double h);
