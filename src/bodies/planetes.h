#pragma once
// The seven planets from their mean orbital elements of the date: the element
// setters load the current planet into e.astres.planete, then Planete_Position
// gives its geocentric right ascension, declination and whole magnitude.
// Planete_Calcul gives every quantity of the same computation, for the reports
// that show more than the position.
#include <cstdint>
#include <functional>
#include <string>

struct Etat;

void Elements_Mercure(Etat& e);
void Elements_Venus(Etat& e);
void Elements_Mars(Etat& e);
void Elements_Jupiter(Etat& e);
void Elements_Saturne(Etat& e);
void Elements_Uranus(Etat& e);
void Elements_Neptune(Etat& e);
// The seven element setters in the order of the tables: Mercure to Neptune.
inline void (*const ElementsDesPlanetes[7])(Etat&) = {Elements_Mercure, Elements_Venus,   Elements_Mars,
                                                      Elements_Jupiter, Elements_Saturne, Elements_Uranus,
                                                      Elements_Neptune};

inline const std::string MessageDateEloignee = " Date trop éloignée.";

// Every quantity of the current planet's position at the instant. Angles in
// degrees (L, M, v, l, lambda and alpha in [0, 360)), distances in au.
struct PositionPlanete {
    double L = 0, a = 0, ex = 0, i = 0, Om = 0, Pe = 0;  // elements of the date: L, a, e, i, node, perihelion
    double M = 0, E = 0, v = 0;                          // mean, eccentric and true anomalies
    double r = 0;                                        // radius vector, Sun-planet
    double l = 0, b = 0;                                 // heliocentric ecliptic longitude and latitude
    double lambda = 0, beta = 0;                         // geocentric ecliptic longitude and latitude
    double Delta = 0;                                    // distance Earth-planet
    double alpha = 0, delta = 0;                         // right ascension and declination
    double phi = 0;                                      // phase angle
    double m = 0;                                        // visual magnitude, decimal
    bool aMagnitude = false;  // false for a planet number without a magnitude formula
    // The elements no longer describe an ellipse, or Kepler's iteration did
    // not converge: the true anomaly is taken as 0.
    bool horsEllipse = false;
};

// The computation of Planete_Position, all its quantities returned. Reads and
// writes the instant as Planete_Position does (T2 to T4 set to 0 when
// |T1| > 17). When the date is too far for the elements, calls
// `dateTropEloignee` (which shows the message, or not) before going on.
PositionPlanete Planete_Calcul(Etat& e, const std::function<void()>& dateTropEloignee);

// After the instant (T1 to T3), the solar ephemeris of that instant (Lvs, RST,
// Epsi) and a setter: writes Ad_Astre, De_Astre (degrees, mean equinox of the
// date) and Astre_Mag (left as it was for a planet number without a formula).
// Sets T2 to T4 to 0 when |T1| > 17. For a date so far that the elements no
// longer describe an ellipse it shows " Date trop éloignée." once and goes on.
void Planete_Position(Etat& e);

// The seven planets in turn, Mercure to Neptune, at the instant: each one's
// elements loaded, its position computed into Ad_Astre and De_Astre, then
// `f` called with every quantity. For a date too far for the elements,
// " Date trop éloignée." is shown once for the seven.
void PourChaquePlanete(Etat& e, const std::function<void(const PositionPlanete&)>& f);

// The eccentric anomaly E (degrees) of Kepler's equation E - e sin E = M, by
// Newton's method from E = M, stopping once a step changes E by 1e-9 degree or
// less, or after KeplerPasMax steps. `pas` receives the steps taken;
// `converge` whether the last step was small enough.
inline constexpr int KeplerPasMax = 1000;
double Kepler(double M, double e, int& pas, bool& converge);
