#pragma once
// The tests' own globe for the fix by two bodies and the navigation tables:
// places and the sub-points of bodies as unit vectors of an Earth-fixed frame
// (x to longitude 0 on the equator, y to 90 degrees east, z to the north
// pole), true altitudes and azimuths from them, and back to a place. Longitudes
// are positive west, hour angles positive west of Greenwich, as in the program.
#include <cmath>

#include "dial/geometrie_3d.h"

namespace globe_essai {

using g3::Deg;
using g3::Rad;
using g3::V3;

// The point of latitude phi and longitude lg (+ west); also the sub-point of
// a body of declination phi and Greenwich hour angle lg.
inline V3 Point(double phi, double lg) {
    const double f = Rad(phi), l = -Rad(lg);
    return {std::cos(f) * std::cos(l), std::cos(f) * std::sin(l), std::sin(f)};
}

struct Lieu {
    double phi = 0, lg = 0;
};
inline Lieu LieuDe(V3 p) { return {Deg(std::asin(p.z / g3::Norme(p))), -Deg(std::atan2(p.y, p.x))}; }

// True altitude at the place of a body of declination de and Greenwich hour angle gha.
inline double Hauteur(const Lieu& l, double de, double gha) {
    return 90 - g3::Angle(Point(l.phi, l.lg), Point(de, gha));
}

// Azimuth from the north through the east, [0, 360).
inline double AzimutNord(const Lieu& l, double de, double gha) {
    const double f = Rad(l.phi), la = -Rad(l.lg);
    const V3 nord{-std::sin(f) * std::cos(la), -std::sin(f) * std::sin(la), std::cos(f)};
    const V3 est{-std::sin(la), std::cos(la), 0};
    const V3 s = Point(de, gha);
    const double a = Deg(std::atan2(g3::Scal(s, est), g3::Scal(s, nord)));
    return a < 0 ? a + 360 : a;
}

// Azimuth from the south, + west, (-180, 180], as the program writes it.
inline double AzimutSud(const Lieu& l, double de, double gha) {
    const double a = AzimutNord(l, de, gha) - 180;
    return a <= -180 ? a + 360 : a;
}

// Difference of two longitudes or angles, folded into (-180, 180].
inline double Ecart(double a, double b) {
    double d = std::fmod(a - b, 360);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

}  // namespace globe_essai
