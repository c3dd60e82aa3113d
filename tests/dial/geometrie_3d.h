#pragma once
// An independent model of the dial's geometry, in 3-D vectors, for checking
// the shadow points: the Sun's unit vector, the dial plane and its axes, and
// the shadows of points and lines. Its own trigonometry, nothing of the core
// but the Sun's Az and ha that a test hands to it.
//
// Ground frame: x south, y west, z up. Dial plane (declination Dg, inclination
// Z): normal n, x axis to the right of an observer facing the lit side, y axis
// up the line of greatest slope; the right style runs from the origin to n.
#include <algorithm>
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

}  // namespace g3

// ---- Surfaces met by a ray, unrolled templates, curved styles ----
namespace g3 {

// The Sun's azimuth (from the south, + west) and height, degrees.
inline double AzimutDe(V3 s) { return Deg(std::atan2(s.y, s.x)); }
inline double HauteurDe(V3 s) { return Deg(std::asin(s.z)); }
// An angle (degrees) brought into [-180, 180).
inline double Replie(double a) { return a - 360 * std::floor((a + 180) / 360); }
// The horizontal unit vector of azimuth az.
inline V3 Horizontal(double az) { return {std::cos(Rad(az)), std::sin(Rad(az)), 0}; }

// The point of a vertical cylinder's wall (about the z axis) on a template
// wrapped round it: x the arc (radius 1) from the wall's point of azimuth
// `origine`, to the right of an observer looking at the wall from inside
// (sens +1) or from outside (sens -1); y the height.
inline P2 Deroule(V3 point, double origine, int sens) {
    return {sens * Rad(Replie(AzimutDe(point) - origine)), point.z};
}

// Where the ray from `depart` (inside the vertical cylinder of radius 1
// about the z axis, or on its wall) away from the Sun s leaves it.
inline V3 HorsDuCylindre(V3 depart, V3 s) {
    const double a = s.x * s.x + s.y * s.y, b = -2 * (depart.x * s.x + depart.y * s.y),
                 c = depart.x * depart.x + depart.y * depart.y - 1;
    return depart - ((-b + std::sqrt(b * b - 4 * a * c)) / (2 * a)) * s;
}

// Where the ray from `depart` away from the Sun s first meets the cone of
// apex at the origin, axis up, whose surface goes down at `pente` degrees
// from the horizontal (z = -r tan pente); false when it misses.
inline bool SurLeCone(V3 depart, V3 s, double pente, V3& point) {
    const double k = std::pow(std::tan(Rad(pente)), 2);
    const double a = s.z * s.z - k * (s.x * s.x + s.y * s.y);
    const double b = -2 * (depart.z * s.z - k * (depart.x * s.x + depart.y * s.y));
    const double c = depart.z * depart.z - k * (depart.x * depart.x + depart.y * depart.y);
    const double delta = b * b - 4 * a * c;
    if (delta < 0) return false;
    bool trouve = false;
    for (double t : {(-b - std::sqrt(delta)) / (2 * a), (-b + std::sqrt(delta)) / (2 * a)}) {
        const V3 p = depart - t * s;
        if (t > 0 && p.z <= 0 && (!trouve || t < Norme(depart - point))) {
            point = p;
            trouve = true;
        }
    }
    return trouve;
}

// The reach along the ground of the shadow of a curve standing in the
// vertical plane of the Sun: the curve is (u(t), v(t)) for t in [a, b], u
// along the ground away from the Sun, v up; the Sun is h degrees high. The
// smallest u + v / tan h, by sampling then narrowing.
template <class Courbe>
double OmbreLaPlusProche(Courbe courbe, double a, double b, double h) {
    auto sol = [&](double t) {
        const P2 c = courbe(t);
        return c.x + c.y / std::tan(Rad(h));
    };
    const int n = 2000;
    int meilleur = 0;
    for (int i = 1; i <= n; ++i)
        if (sol(a + (b - a) * i / n) < sol(a + (b - a) * meilleur / n)) meilleur = i;
    double g = a + (b - a) * std::max(meilleur - 1, 0) / n, d = a + (b - a) * std::min(meilleur + 1, n) / n;
    for (int i = 0; i < 100; ++i) {
        const double m1 = g + (d - g) / 3, m2 = d - (d - g) / 3;
        (sol(m1) < sol(m2) ? d : g) = sol(m1) < sol(m2) ? m2 : m1;
    }
    return sol((g + d) / 2);
}

}  // namespace g3
