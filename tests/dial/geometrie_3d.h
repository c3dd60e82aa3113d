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
#include <vector>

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

// ---- Shadows of polar styles and other lines --------------------------------

inline double Scal2(P2 a, P2 b) { return a.x * b.x + a.y * b.y; }

// Where the line through `point` with direction d meets the plane.
inline V3 Trace(const Plan& p, V3 point, V3 d) { return point - (Scal(point, p.n) / Scal(d, p.n)) * d; }

// A line (or half-line) of the plane: a point and a direction.
struct Droite2 {
    P2 a, d;
};
// The shadow of the line through `point` with direction d, for a Sun s not
// in the plane.
inline Droite2 OmbreDeLaDroite(const Plan& p, V3 point, V3 d, V3 s) {
    return {DansLePlan(p, Ombre(p, point, s)), DansLePlan(p, d - (Scal(d, p.n) / Scal(s, p.n)) * s)};
}
// The shadow of a half-line that rises from the plane at its foot (a style
// of direction d, on the side of the normal): the half-line from the foot,
// away from the Sun. Defined for a Sun in the plane too (its limit from the
// lit side).
inline Droite2 OmbreDeLaDemiDroite(const Plan& p, V3 pied, V3 d, V3 s) {
    if (Scal(d, p.n) < 0) d = -1 * d;
    return {DansLePlan(p, pied), DansLePlan(p, Scal(s, p.n) * d - Scal(d, p.n) * s)};
}
// Distance from q to the segment ab.
inline double DistanceAuSegment(P2 q, P2 a, P2 b) {
    const P2 ab = b - a;
    const double l2 = Scal2(ab, ab);
    const double t = l2 > 0 ? std::clamp(Scal2(q - a, ab) / l2, 0.0, 1.0) : 0;
    return Norme2(q - P2{a.x + t * ab.x, a.y + t * ab.y});
}
// Distance from q to the half-line from a along d.
inline double DistanceALaDemiDroite(P2 q, Droite2 l) {
    if (Scal2(q - l.a, l.d) < 0) return Norme2(q - l.a);
    return DistanceALaDroite(q, l.a, l.d);
}

// The hour angles (degrees, -180..180) at which the Sun of declination De
// stands in the plane at latitude Phi: none, or two.
inline std::vector<double> AnglesHorairesRasants(const Plan& p, double De, double Phi) {
    // s.n = A cos H + B sin H + C.
    const V3 m = SoleilHoraire(0, 0, Phi), o = SoleilHoraire(90, 0, Phi), pole = PoleNord(Phi);
    const double A = std::cos(Rad(De)) * Scal(m, p.n), B = std::cos(Rad(De)) * Scal(o, p.n),
                 C = std::sin(Rad(De)) * Scal(pole, p.n), R = std::hypot(A, B);
    if (R < 1e-12 || std::fabs(C) > R) return {};
    const double phi = Deg(std::atan2(B, A)), a = Deg(std::acos(-C / R));
    auto replie = [](double h) { return h > 180 ? h - 360 : (h <= -180 ? h + 360 : h); };
    return {replie(phi - a), replie(phi + a)};
}

// ---- Portable dials and cones: the plumb line, the date scales, a cone ----

// The plumb line of a quadrant held in the vertical plane of the Sun, its
// sighting edge (its x axis) along the rays s, its y axis square to it and
// upwards: the line's direction in the quadrant's axes.
inline P2 FilAPlomb(V3 s) {
    const V3 ax = -1 * s, haut{0, 0, 1};
    const V3 ay = Unitaire(haut - Scal(haut, ax) * ax);
    return {-Scal(haut, ax), -Scal(haut, ay)};
}

// The Sun on the ecliptic (in the ecliptic's own plane) at longitude Lv; its
// arc from the winter solstice's point, 0 to 180 (a scale that serves both
// halves of the year), and the longitude it has run since that point, 0 to
// 360 (a scale of the whole year, whose two ends are the solstice).
inline V3 SurLEcliptique(double Lv) { return {std::cos(Rad(Lv)), std::sin(Rad(Lv)), 0}; }
inline double ArcDepuisLeSolsticeDHiver(double Lv) { return Angle(SurLEcliptique(270), SurLEcliptique(Lv)); }
inline double CourseDepuisLeSolsticeDHiver(double Lv) {
    const V3 w = SurLEcliptique(270), p = SurLEcliptique(Lv);
    const double a = Deg(std::atan2(Vect(w, p).z, Scal(w, p)));
    return a < 0 ? a + 360 : a;
}

// A hollow cone, its axis vertical, its rim the circle of radius 1 in the
// plane z = 0, its apex below at depth 1 / tan(alpha). Frame east, north, up
// (right-handed; Enu turns the ground frame's vectors into it).
inline V3 Enu(V3 v) { return {-v.y, -v.x, v.z}; }
struct PointDuCone {
    bool existe = false;
    V3 p;          // on the cone's inner face
    double rho = 0;    // distance from the apex along the generatrix
    double theta = 0;  // azimuth of its generatrix, degrees, counterclockwise seen from above, 0 east
};
// Where the ray from `depart` (inside the cone or on its face) away from the
// Sun s (both east, north, up) first meets the cone's inner face between apex
// and rim; nothing when the ray leaves the cone through its face or its top.
inline PointDuCone SurLeCone(double alpha, V3 depart, V3 s) {
    const double T = std::tan(Rad(alpha)), c = 1 / T;
    const V3 d = -1 * s;
    const double w0 = depart.z + c;
    const double a = d.x * d.x + d.y * d.y - T * T * d.z * d.z,
                 b = 2 * (depart.x * d.x + depart.y * d.y - T * T * w0 * d.z),
                 k = depart.x * depart.x + depart.y * depart.y - T * T * w0 * w0;
    const double delta = b * b - 4 * a * k;
    PointDuCone r;
    if (delta < 0) return r;
    // The roots in the form that stays exact for a ray along a generatrix (a = 0).
    const double q = -(b + std::copysign(std::sqrt(delta), b)) / 2, t1 = q / a, t2 = k / q;
    const double t = std::fmin(t1, t2) > 1e-9 ? std::fmin(t1, t2) : std::fmax(t1, t2);
    if (!(t > 1e-9 && std::isfinite(t))) return r;
    const V3 p = depart + t * d, milieu = depart + (t / 2) * d;
    // Inside the cone all the way (a ray along the face, the Sun grazing
    // it, lights no one point), below the rim and above the apex.
    const double wm = milieu.z + c;
    if (milieu.x * milieu.x + milieu.y * milieu.y > T * T * wm * wm - 1e-9 || p.z > 1e-12 || p.z + c < 0) return r;
    r.existe = true;
    r.p = p;
    r.rho = Norme(p - V3{0, 0, -c});
    r.theta = Deg(std::atan2(p.y, p.x));
    return r;
}
// The cone unrolled on a sheet seen from the face that carries the drawing,
// the apex at the origin: a generatrix of azimuth theta at the angle
// ref + (theta - ref) sin(alpha), the generatrix of azimuth `ref` kept in
// its own direction as on a map seen from above. Seen from inside, the cone
// and the sheet turn the same way: the angle grows with the azimuth.
inline P2 Deroule(const PointDuCone& q, double alpha, double ref) {
    const double a = Rad(ref + std::remainder(q.theta - ref, 360) * std::sin(Rad(alpha)));
    return {q.rho * std::cos(a), q.rho * std::sin(a)};
}

// Moved and leaning styles of the analemmatic dials: a straight style on the
// plane in the direction u (towards the lit side) casts its shadow from its
// foot along DirectionOmbre (for a style normal to the plane, the Sun's
// direction on the plane, reversed).
inline P2 DirectionOmbre(const Plan& p, V3 u, V3 s) { return OmbreDeLaDemiDroite(p, {}, u, s).d; }
inline double DistanceALaDemiDroite(P2 q, P2 a, P2 d) {
    return Norme2(d) < 1e-12 ? Norme2(q - a) : DistanceALaDemiDroite(q, Droite2{a, d});
}
// A style leaning from the vertical towards the raised celestial pole by
// `angle` degrees, at latitude Phi.
inline V3 StyleVersLePole(double Phi, double angle) {
    return {(Phi < 0 ? 1 : -1) * std::sin(Rad(angle)), 0, std::cos(Rad(angle))};
}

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

// A wire stretched parallel to the plane at height h, in direction a degrees
// clockwise from the plane's y axis, over the plane's origin.
inline V3 DirectionDansLePlan(const Plan& pl, double a) {
    return std::sin(Rad(a)) * pl.ax + std::cos(Rad(a)) * pl.ay;
}
// Where the shadows of two such wires cross (heights h1, h2, directions a1, a2).
inline P2 CroisementDeDeuxFils(const Plan& pl, V3 s, double h1, double a1, double h2, double a2) {
    const Droite2 f1 = OmbreDeLaDroite(pl, h1 * pl.n, DirectionDansLePlan(pl, a1), s);
    const Droite2 f2 = OmbreDeLaDroite(pl, h2 * pl.n, DirectionDansLePlan(pl, a2), s);
    return Croisement(f1.a, f1.d, f2.a, f2.d);
}

}  // namespace g3
