#pragma once
// The declared styles of the hats (family 7) and where their shadows fall,
// in the dial's units, from the Sun's vector s at latitude Phi; false where
// the model has no shadow (the Sun under the horizon or the style's reach).
//  - 2000, cavity: the style is the rim of a cylindrical cavity of radius 1;
//    the point is the shadow of the rim's point facing the Sun on the far
//    wall, read from inside on the template wrapped round the wall, x from
//    the wall's point where the noon shadow falls (the pole's side).
//  - 2040, filtering hat: the style is the outer edge of the brim, one unit
//    out from the wall at its top, seen through the radial slit that the
//    Sun's azimuth lights; the point is on the wall, read from outside, x
//    from the point of the noon light (the equator's side).
//  - 2145, Chinese hat: a unit style on the axis of a cone sloping down by
//    `pente` degrees; the point is its tip's shadow on the cone, unrolled
//    (the angles times cos pente) with the side of the noon shadow (the
//    raised pole's) at +y, seen from above; the cut of the unrolled cone
//    on the other side.
//  - 1200, feather hat: a quarter astroid of unit radius turned to the Sun,
//    its cusps on the head's edge (radius `tete`) and one unit above the
//    brim's edge, convex side to the brim; the point is where its shadow
//    ends on the brim, toward the Sun.
#include <cmath>
#include <numbers>

#include "geometrie_3d.h"

namespace ombres_chapeaux {

// A point on the seam of an unrolled template belongs to both edges.
inline bool SurLaCouture(double x) { return std::fabs(std::fabs(x) - std::numbers::pi) < 1e-6; }

inline bool Cavite(g3::V3 s, double Phi, g3::P2& m) {
    if (s.z <= 0) return false;
    const g3::V3 q = g3::HorsDuCylindre(g3::Horizontal(g3::AzimutDe(s)), s);
    m = g3::Deroule(q, Phi >= 0 ? 180 : 0, +1);
    return !SurLaCouture(m.x);
}

inline bool Filtrant(g3::V3 s, double Phi, g3::P2& m) {
    if (s.z <= 0) return false;
    const g3::V3 q = g3::SurLeCylindre(2 * g3::Horizontal(g3::AzimutDe(s)), s);
    m = g3::Deroule(q, Phi >= 0 ? 0 : 180, -1);
    return !SurLaCouture(m.x);
}

inline bool Chinois(g3::V3 s, double Phi, double pente, g3::P2& m) {
    g3::V3 q;
    if (g3::HauteurDe(s) <= pente + 0.01 || !g3::SurLeCone({0, 0, 1}, s, pente, q)) return false;
    const double a = g3::Replie(g3::AzimutDe(q) - (Phi >= 0 ? 180 : 0));
    if (std::fabs(a) > 179.999) return false;  // on the cut of the unrolled cone
    const double r = g3::Norme(q), t = g3::Rad(a) * std::cos(g3::Rad(pente));
    m = {r * std::sin(t), r * std::cos(t)};
    return true;
}

inline bool Plume(g3::V3 s, double tete, g3::P2& m) {
    const double h = g3::HauteurDe(s);
    if (h <= 0.01) return false;
    const double u = g3::OmbreLaPlusProche(
        [](double t) { return g3::P2{std::pow(std::cos(t), 3), std::pow(std::sin(t), 3)}; }, 0, std::numbers::pi / 2,
        h);
    const g3::P2 vers = g3::DansLePlan(g3::PlanDuCadran(0, 0), s);
    const double r = 1 + tete - u, n = g3::Norme2(vers);
    m = {r * vers.x / n, r * vers.y / n};
    return true;
}

}  // namespace ombres_chapeaux

// The rod cylinder (family 12, type 2060): rods `longueur` radii long stick
// out from the top of a vertical unit cylinder along the hour lines of a
// horizontal dial, on the Sun's side of the centre (the horizontal trace of
// each hour plane, on the side of the equator's point of the hour). The
// point is the shadow of the tip of the rod of hour angle aH on the
// cylinder, read from outside, x from the wall's point facing the equator;
// false when the ray from the tip misses the cylinder.
namespace ombres_cylindre {

inline bool Tige(g3::V3 s, double aH, double Phi, double longueur, g3::P2& m) {
    if (s.z <= 0) return false;
    const g3::V3 pole = g3::PoleNord(Phi), equ = g3::SoleilHoraire(aH, 0, Phi);
    g3::V3 u = g3::Unitaire(g3::Vect(g3::Vect(pole, equ), {0, 0, 1}));
    if (g3::Scal(u, equ) < 0) u = -1 * u;
    const g3::V3 bout = (1 + longueur) * u, sh = g3::Unitaire({s.x, s.y, 0});
    if (!(g3::Norme(g3::Vect(bout, sh)) < 1 && g3::Scal(bout, sh) > 0)) return false;
    m = g3::Deroule(g3::SurLeCylindre(bout, s), Phi >= 0 ? 0 : 180, -1);
    return !ombres_chapeaux::SurLaCouture(m.x);
}

}  // namespace ombres_cylindre
