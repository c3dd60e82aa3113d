#pragma once
// An independent model of the dial's geometry, in 3-D vectors, for checking
// the shadow points: the Sun's unit vector, the dial plane and its axes, and
// the shadows of points and lines. Its own trigonometry, nothing of the core
// but the Sun's Az and ha that a test hands to it.
//
// Ground frame: x south, y west, z up. Dial plane (declination Dg, inclination
// Z): normal n, x axis to the right of an observer facing the lit side, y axis
// up the line of greatest slope; the right style runs from the origin to n.
#include <cmath>
#include <numbers>

namespace g3 {

inline double Rad(double degres) { return degres * std::numbers::pi / 180; }
inline double Deg(double radians) { return radians * 180 / std::numbers::pi; }

struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Scal(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Vect(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Norme(V3 a) { return std::sqrt(Scal(a, a)); }
inline V3 Unitaire(V3 a) { return (1 / Norme(a)) * a; }
// Angle between two vectors, degrees.
inline double Angle(V3 a, V3 b) { return Deg(std::atan2(Norme(Vect(a, b)), Scal(a, b))); }

struct P2 {
    double x = 0, y = 0;
};
inline P2 operator-(P2 a, P2 b) { return {a.x - b.x, a.y - b.y}; }
inline double Vect2(P2 a, P2 b) { return a.x * b.y - a.y * b.x; }
inline double Norme2(P2 a) { return std::hypot(a.x, a.y); }

// The Sun's unit vector from its azimuth (from the south, + west) and height.
inline V3 Soleil(double Az, double ha) {
    return {std::cos(Rad(ha)) * std::cos(Rad(Az)), std::cos(Rad(ha)) * std::sin(Rad(Az)), std::sin(Rad(ha))};
}

// The celestial pole of the place (north pole, whatever the hemisphere).
inline V3 PoleNord(double Phi) { return {-std::cos(Rad(Phi)), 0, std::sin(Rad(Phi))}; }

// The Sun's unit vector from its hour angle (+ west) and declination at
// latitude Phi: on the equator's point of the meridian, turned west by the
// hour angle and towards the pole by the declination.
inline V3 SoleilHoraire(double aH, double De, double Phi) {
    const V3 meridien{std::sin(Rad(Phi)), 0, std::cos(Rad(Phi))}, ouest{0, 1, 0}, pole = PoleNord(Phi);
    const double a = std::cos(Rad(De)) * std::cos(Rad(aH)), b = std::cos(Rad(De)) * std::sin(Rad(aH)),
                 c = std::sin(Rad(De));
    return a * meridien + b * ouest + c * pole;
}

struct Plan {
    V3 n, ax, ay;
};
inline Plan PlanDuCadran(double Dg, double Z) {
    const double sd = std::sin(Rad(Dg)), cd = std::cos(Rad(Dg)), sz = std::sin(Rad(Z)), cz = std::cos(Rad(Z));
    return {{sz * cd, sz * sd, cz}, {sd, -cd, 0}, {-cz * cd, -cz * sd, sz}};
}
// Coordinates of a point of space projected on the plane.
inline P2 DansLePlan(const Plan& p, V3 v) { return {Scal(v, p.ax), Scal(v, p.ay)}; }
// The shadow on the plane of a point of space, for the Sun s.
inline V3 Ombre(const Plan& p, V3 point, V3 s) { return point - (Scal(point, p.n) / Scal(s, p.n)) * s; }
// The shadow of the right style's tip, in plane coordinates.
inline P2 OmbreDuStyle(const Plan& p, V3 s) { return DansLePlan(p, Ombre(p, p.n, s)); }

// Where the ray from `depart` (outside the vertical cylinder of radius 1
// about the z axis) away from the Sun s first meets the cylinder.
inline V3 SurLeCylindre(V3 depart, V3 s) {
    const double a = s.x * s.x + s.y * s.y, b = -2 * (depart.x * s.x + depart.y * s.y),
                 c = depart.x * depart.x + depart.y * depart.y - 1;
    const double t = (-b - std::sqrt(b * b - 4 * a * c)) / (2 * a);
    return depart - t * s;
}

// Crossing of two lines of the plane, each a point and a direction.
inline P2 Croisement(P2 a, P2 da, P2 b, P2 db) {
    const double t = Vect2(b - a, db) / Vect2(da, db);
    return {a.x + t * da.x, a.y + t * da.y};
}

// Distance from point q to the line through a with direction d.
inline double DistanceALaDroite(P2 q, P2 a, P2 d) { return std::fabs(Vect2(q - a, d)) / Norme2(d); }


// ---- Lines, wires and surfaces of revolution --------------------------------

// The first point where the ray from `depart` away from the Sun s meets the
// cylinder of radius r about the line through o along the unit axis a;
// nothing when it misses (or runs along the axis).
inline bool SurUnCylindre(V3 o, V3 a, double r, V3 depart, V3 s, V3& touche) {
    const V3 d = depart - o;
    const V3 dp = d - Scal(d, a) * a, sp = s - Scal(s, a) * a;
    const double A = Scal(sp, sp), B = -2 * Scal(dp, sp), C = Scal(dp, dp) - r * r;
    const double delta = B * B - 4 * A * C;
    if (A < 1e-15 || delta < 0) return false;
    const double t1 = (-B - std::sqrt(delta)) / (2 * A), t2 = (-B + std::sqrt(delta)) / (2 * A);
    const double t = t1 > 1e-12 ? t1 : t2;
    if (t <= 1e-12) return false;
    touche = depart - t * s;
    return true;
}

// Signed angle (degrees) from u to v about the unit axis a, counted from u
// towards Vect(a, u).
inline double AngleAutour(V3 a, V3 u, V3 v) { return Deg(std::atan2(Scal(Vect(u, v), a), Scal(u, v))); }

// The shadow, in plane coordinates, of the line through `point` along `d`:
// a point of it and its direction.
struct Droite2 {
    P2 p, d;
};
inline Droite2 OmbreDeDroite(const Plan& pl, V3 point, V3 d, V3 s) {
    const P2 a = DansLePlan(pl, Ombre(pl, point, s)), b = DansLePlan(pl, Ombre(pl, point + d, s));
    return {a, b - a};
}

// A wire stretched parallel to the plane at height h, in direction a degrees
// clockwise from the plane's y axis, over the plane's origin.
inline V3 DirectionDansLePlan(const Plan& pl, double a) {
    return std::sin(Rad(a)) * pl.ax + std::cos(Rad(a)) * pl.ay;
}
// Where the shadows of two such wires cross (heights h1, h2, directions a1, a2).
inline P2 CroisementDeDeuxFils(const Plan& pl, V3 s, double h1, double a1, double h2, double a2) {
    const Droite2 f1 = OmbreDeDroite(pl, h1 * pl.n, DirectionDansLePlan(pl, a1), s);
    const Droite2 f2 = OmbreDeDroite(pl, h2 * pl.n, DirectionDansLePlan(pl, a2), s);
    return Croisement(f1.p, f1.d, f2.p, f2.d);
}

}  // namespace g3
