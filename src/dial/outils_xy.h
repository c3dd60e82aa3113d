#pragma once
// Small pieces shared by the family computations of the shadow point.
#include <cmath>
#include <string>

#include "core/nombres.h"
#include "core/trigo.h"

struct Etat;

// In their own namespace: other libraries of the program have free functions
// of these names with other types.
namespace xy {

using ::Sgn;
// An angle brought into [0, 360).
inline double Reduit360(double a) { return a - 360 * std::floor(a / 360); }
// An angle brought into (-180, 180].
inline double Replie180(double a) {
    const double r = Reduit360(a);
    return r > 180 ? r - 360 : r;
}
// The date L = Lv + 90 on the dials' year, 0 at one winter solstice and 360
// at the next: a longitude outside -90..270 (a chosen day's, 0..360, or a day
// just before the solstice) is taken on that year; the solstice that closes
// the year stays at 360.
inline double DateDansLAnnee(double Lv) {
    const double L = Lv + 90;
    return L >= 0 && L <= 360 ? L : Reduit360(L);
}
// The longitude on the same year, -90 at the solstice that opens it and 270
// at the one that closes it: the date scale of the dials that read Lv itself.
inline double LongitudeDansLAnnee(double Lv) { return Lv >= -90 && Lv <= 270 ? Lv : DateDansLAnnee(Lv) - 90; }
inline double EnRadians(double degres) { return degres * Pi / 180; }
// A side result that a division by zero made infinite or undefined is given
// back as 0: the point itself then carries its range status, and no reader of
// the side result sees inf or NaN.
inline double FiniOuZero(double v) { return std::isfinite(v) ? v : 0; }

// A type that the family computation does not handle: its message once per run
// of points, the point left as it was and marked so that it is not drawn.
void PointNonCalcule(Etat& e, const std::string& message, int boutons = 0, const std::string& titre = "");

}  // namespace xy
