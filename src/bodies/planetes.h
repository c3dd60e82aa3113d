#pragma once
// The seven planets from their mean orbital elements of the date: the element
// setters load the current planet into e.astres.planete, then Planete_Position
// gives its geocentric right ascension, declination and whole magnitude.
#include <cstdint>

struct Etat;

void Elements_Mercure(Etat& e);
void Elements_Venus(Etat& e);
void Elements_Mars(Etat& e);
void Elements_Jupiter(Etat& e);
void Elements_Saturne(Etat& e);
void Elements_Uranus(Etat& e);
void Elements_Neptune(Etat& e);

// After the instant (T1 to T3), the solar ephemeris of that instant (Lvs, RST,
// Epsi) and a setter: writes Ad_Astre, De_Astre (degrees, mean equinox of the
// date) and Astre_Mag (left as it was for a planet number without a formula).
// Sets T2 to T4 to 0 when |T1| > 17. For a date so far that the elements no
// longer describe an ellipse it shows " Date trop éloignée." once and goes on.
void Planete_Position(Etat& e);

// The eccentric anomaly E (degrees) of Kepler's equation E - e sin E = M, by
// Newton's method from E = M, stopping once a step changes E by 1e-9 degree or
// less, or after KeplerPasMax steps. `pas` receives the steps taken;
// `converge` whether the last step was small enough.
inline constexpr int KeplerPasMax = 1000;
double Kepler(double M, double e, int& pas, bool& converge);
