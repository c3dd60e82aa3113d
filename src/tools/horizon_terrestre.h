#pragma once
// The height of a terrestrial horizon (a ridge, a building, the sea) from the
// instant at which the Sun's upper limb crosses it, with the rise and set on
// the astronomical horizon that day and the day length with its change.
#include <string>

struct Etat;

// True altitude of the Sun's centre when its upper limb is on the
// astronomical horizon: the refraction at altitude 0 and the semi-diameter.
inline constexpr double HauteurBordHautALHorizon = -0.84293;

// The title of the height found: a geographic horizon strictly between -10
// and 30 degrees, else an almucantar of the upper limb.
std::string TitreHauteurHorizon(double H);

// From the instant An, Mo, Jo, He (UT) and the place: replaces the report
// text. Leaves ha the height found, Al the altitude of rises and sets, the
// refraction switch off, the Sun of 12 h UT of the date, and He as it was.
void Hauteur_Horizon_Terrestre(Etat& e);
