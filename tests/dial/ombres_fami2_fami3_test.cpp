// Where the shadow falls, for the point-style dials (family 2, with the
// curved styles of the cycloid, quarter-circle and cardioid dials) and the
// bifilar dials (family 3): each type's hour lines and date arcs are drawn
// into the point file at 48.85 N and at 35 S (and on the other face or
// plane, on the equator and near it, and beyond a polar circle where the
// type allows them), and every point written must lie within the file's
// rounding of the shadow of the type's style computed in 3-D from the Sun's
// hour angle and declination.
// The hour lines run over declinations -28 to 24 degrees in steps of 1 or 0.5
// (both sides of each solstice and of the equinox), from the first to the
// last hour of the longest day, through the hours where the Sun grazes the
// plane; the date arcs run along the solstices, the equinox and the thirds of
// seasons.
//
// Each point is traced back to the Sun it was computed for: the dial
// computation is wrapped, and each valid point it gives is noted with its Sun
// and its rounded millimetres; a written point that no computation gave, or
// whose Sun casts the style's shadow elsewhere (or behind the face), fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/horizon.h"
#include "core/nombres.h"
#include "dial/calculs_xy_familles.h"
#include "dial/orientation_plan.h"
#include "dial/geometrie_3d.h"
#include "graphics/families/banc_fami3_a_12.h"
#include "lignes_developpees.h"
#include "ombres_fami5_a_15_modeles.h"

namespace {

// The shadow of a type's style for the Sun s (ground frame), in units of the
// plane or of the unrolled surface; nothing when the style casts no shadow on
// the drawn face.
using Modele = std::function<std::optional<g3::P2>(const Etat&, const g3::V3&)>;
// For a style whose shadow has several corners of the same kind: all of
// them, a written point must be one.
using Modeles = std::function<std::vector<g3::P2>(const Etat&, const g3::V3&)>;

// One valid point of the dial computation: its Sun and where it is written.
struct Appel {
    double aH, De;
    double x, y;
};
using Cle = std::pair<long long, long long>;
Cle CleMm(double x, double y) { return {std::llround(x * 100), std::llround(y * 100)}; }

struct BancOmbres : banc_fami3a12::Banc {
    std::multimap<Cle, Appel> appels;
    BancOmbres() {
        struct Famille {
            int numero;
            void (*calcul)(Etat&);
        };
        for (const Famille f : {Famille{2, Calcul_xy_Fami2}, Famille{3, Calcul_xy_Fami3}}) {
            void (*calcul)(Etat&) = f.calcul;
            EnregistrerCalculFamille(e, f.numero, [this, calcul](Etat& et) {
                calcul(et);
                const EtatPoint& p = et.point;
                if (!p.EtatPoint.empty() || !p.EtatJour.empty()) return;
                const double u = et.dimensions.Unite;
                const double x = Arrondi(p.Xk * u, 2), y = Arrondi(p.Yk * u, 2);
                appels.insert({CleMm(x, y), {et.astre.aH, et.astre.De, x, y}});
            });
        }
    }
};

// A run: the type with its dimensions on a place and plane.
struct Cas {
    const char* nom;
    double Phi, Dg, Z;
};

// What a run found: points compared, and those off the shadow.
struct Bilan {
    int compares = 0, ecarts = 0;
};

// Draws the type's hour lines (3030) and date arcs (3490, where offered)
// and compares every point written with the model. `tolerance` in mm.
// On an unrolled surface x is an arc of period `periodeX` units (0: none),
// and a point on the seam may be written at either edge.
Bilan Verifier(int type, const Cas& c, const std::function<void(EtatDimensions&)>& dimensions, const Modeles& modele,
               double tolerance = 0.0101, double periodeX = 0) {
    Bilan bilan;
    for (int indication : {3030, 3490}) {
        BancOmbres b;
        b.Type(type, c.Phi, c.Dg, c.Z);
        dimensions(b.e.dimensions);
        if (b.e.cadran.Catalogue_Indications.Graphisme(indication) == 0) continue;
        // The arcs of the thirds of seasons: more dates than the seasons alone.
        if (indication == 3490) b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
        b.Dessiner(indication);
        const double u = b.e.dimensions.Unite;
        for (const PointXY& r : b.Points(indication)) {
            SCOPED_TRACE(std::to_string(type) + " " + c.nom + " indication " + std::to_string(indication) + " (" +
                         std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + r.Commentaire);
            const auto [debut, fin] = b.appels.equal_range(CleMm(r.x, r.y));
            if (debut == fin) {
                ADD_FAILURE() << "point écrit sans calcul d'ombre";
                ++bilan.ecarts;
                continue;
            }
            bool juste = false;
            std::string vu;
            for (auto i = debut; i != fin && !juste; ++i) {
                const Appel& a = i->second;
                const g3::V3 s = g3::SoleilHoraire(a.aH, a.De, c.Phi);
                const std::vector<g3::P2> ombres = modele(b.e, s);
                if (ombres.empty()) {
                    vu = "aH " + std::to_string(a.aH) + " De " + std::to_string(a.De) + ": pas d'ombre sur la face";
                    continue;
                }
                for (const g3::P2& o : ombres) {
                    double dx = o.x * u - r.x;
                    if (periodeX > 0) dx -= periodeX * u * std::round(dx / (periodeX * u));
                    juste = juste || (std::fabs(dx) <= tolerance && std::fabs(o.y * u - r.y) <= tolerance);
                }
                vu = "aH " + std::to_string(a.aH) + " De " + std::to_string(a.De) + ": ombre en (" +
                     std::to_string(ombres[0].x * u) + ", " + std::to_string(ombres[0].y * u) + ")";
            }
            ++bilan.compares;
            if (!juste) {
                ++bilan.ecarts;
                ADD_FAILURE() << vu;
            }
        }
    }
    return bilan;
}
Bilan Verifier(int type, const Cas& c, const std::function<void(EtatDimensions&)>& dimensions, const Modele& modele,
               double tolerance = 0.0101, double periodeX = 0) {
    return Verifier(
        type, c, dimensions,
        [&modele](const Etat& e, const g3::V3& s) {
            const std::optional<g3::P2> o = modele(e, s);
            return o ? std::vector<g3::P2>{*o} : std::vector<g3::P2>{};
        },
        tolerance, periodeX);
}

void SansDimensions(EtatDimensions&) {}

// ---- The declared styles -------------------------------------------------

// The light on a face of normal n: the Sun itself when it lights the face;
// a Sun within 0.01 degree behind the face's plane, as the generators still
// draw it, grazes the face and gives the limit on the lit side; nothing
// beyond.
std::optional<g3::V3> Lumiere(const g3::V3& n, const g3::V3& s) {
    const double sn = g3::Scal(s, n);
    if (sn > 0) return s;
    if (sn <= -std::sin(g3::Rad(0.01))) return std::nullopt;
    return g3::Unitaire(s - (sn - 1e-12) * n);
}

// A ball at the tip of the right style, one unit out along the normal.
std::optional<g3::P2> BouleSurStyleDroit(const Etat& e, const g3::V3& soleil) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const std::optional<g3::V3> l = Lumiere(pl.n, soleil);
    if (!l) return std::nullopt;
    const g3::V3 s = *l;
    return g3::OmbreDuStyle(pl, s);
}

// Two wires parallel to the plane, the lower at 1 unit, the upper at Va1:
// 810 the lower horizontal and the upper along the line of greatest slope;
// 830 in the directions Va2 and Va3 (clockwise from that line); 800 the upper
// along the sub-style (the polar axis' trace) and the lower across it.
std::optional<g3::P2> DeuxFils(const Etat& e, const g3::V3& soleil) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const std::optional<g3::V3> l = Lumiere(pl.n, soleil);
    if (!l) return std::nullopt;
    const g3::V3 s = *l;
    const EtatDimensions& d = e.dimensions;
    switch (e.cadran.Typca) {
        case 810: return g3::CroisementDeDeuxFils(pl, s, 1, 90, d.Va1, 0);
        case 830: return g3::CroisementDeDeuxFils(pl, s, 1, d.Va2, d.Va1, d.Va3);
        default: {
            const g3::P2 sous = g3::DansLePlan(pl, g3::PoleNord(e.lieu.Phi));
            const double a = g3::Deg(std::atan2(sous.x, sous.y));
            return g3::CroisementDeDeuxFils(pl, s, 1, a + 90, d.Va1, a);
        }
    }
}

// The polar bifilar: a straight wire parallel to the polar axis 1 unit above
// the origin, and a curved wire standing in the plane through the origin
// across the polar axis, its points at ±(tan t − sin t) from the sub-style
// and at height cos t. Its template is drawn for |t| up to 80 degrees; the
// hour lines run on to the 20-unit limit (87 degrees), which the same curve
// made longer reaches, so the curve is taken whole here. The two wires touch
// at their top, whose shadow is on both; the point is the other crossing of
// their shadows, found along the curved wire.
std::optional<g3::P2> FilDroitEtFilCourbe(const Etat& e, const g3::V3& soleil) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const std::optional<g3::V3> l = Lumiere(pl.n, soleil);
    if (!l) return std::nullopt;
    const g3::V3 s = *l;
    const g3::V3 pole = g3::PoleNord(e.lieu.Phi);
    const g3::V3 v = g3::Unitaire(pole - g3::Scal(pole, pl.n) * pl.n);
    const g3::V3 travers = g3::Vect(v, pl.n);
    const g3::Droite2 droit = g3::OmbreDeLaDroite(pl, pl.n, v, s);
    const auto point = [&](double t) {
        const double tt = g3::Rad(t);
        return (std::tan(tt) - std::sin(tt)) * travers + std::cos(tt) * pl.n;
    };
    // How far the shadow of the curved wire's point t is from the straight
    // wire's shadow, divided by 1 - cos t, which the touching point at t = 0
    // makes a factor of it: the root left is the crossing.
    const auto ecart = [&](double t) {
        return g3::Vect2(g3::DansLePlan(pl, g3::Ombre(pl, point(t), s)) - droit.a, droit.d) /
               (1 - std::cos(g3::Rad(t)));
    };
    for (double t = -89.875; t < 90; t += 0.25) {
        double a = t, b = t + 0.25, fa = ecart(a);
        if (fa * ecart(b) > 0) continue;
        for (int i = 0; i < 60; ++i) {
            const double m = (a + b) / 2, fm = ecart(m);
            if (fa * fm <= 0) {
                b = m;
            } else {
                a = m;
                fa = fm;
            }
        }
        return g3::DansLePlan(pl, g3::Ombre(pl, point((a + b) / 2), s));
    }
    return std::nullopt;
}

// A ball on the axis of a cylinder of radius 1 whose axis is the plane's
// normal: the ray from the ball meets the wall; the wall is unrolled as seen
// from the axis, x to the right (the arc from the side opposite the plane's
// y axis), y the height above the plane. The well (1970) has the ball at
// the centre of its mouth, the wall below; the cylinder scaphe (1920) has it
// at the centre of an equatorial section, the wall on both sides.
std::optional<g3::P2> BouleDansLeCylindre(const Etat& e, const g3::V3& soleil, bool puits) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    g3::V3 s = soleil;
    if (puits) {
        const std::optional<g3::V3> l = Lumiere(pl.n, soleil);
        if (!l) return std::nullopt;
        s = *l;
    }
    g3::V3 h;
    if (!g3::SurUnCylindre({}, pl.n, 1, {}, s, h)) return std::nullopt;
    const double alpha = std::atan2(g3::Scal(h, pl.ax), -g3::Scal(h, pl.ay));
    return g3::P2{-alpha, g3::Scal(h, pl.n)};
}

// The half cylinder cut by a polar right section (1940): the ball at the
// centre of the section, the wall behind it about the plane's normal, and of
// the wall only the half beyond the observed longitudinal section (vertical,
// of declination Va4) from the Sun. The wall unrolled as for the well, then
// laid on the sheet turned by acos(cos φ cos Dg) (Dg itself on an east or
// west wall), counted clockwise as the program's turns are.
std::optional<g3::P2> BouleDansLeDemiCylindrePolaire(const Etat& e, const g3::V3& s) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const double va4 = g3::Rad(e.dimensions.Va4);
    const g3::V3 face{std::cos(va4), std::sin(va4), 0};
    if (g3::Scal(s, pl.n) <= 0 || g3::Scal(s, face) <= 0) return std::nullopt;
    const std::optional<g3::P2> w = BouleDansLeCylindre(e, s, true);
    if (!w) return std::nullopt;
    const double Dg = e.plan.Dg, Phi = e.lieu.Phi;
    const double tour = std::fabs(Dg) == 90 ? Dg : g3::Deg(std::acos(std::cos(g3::Rad(Phi)) * std::cos(g3::Rad(Dg))));
    const double r = g3::Norme2(*w), angle = std::atan2(w->x, w->y) - g3::Rad(tour);
    return g3::P2{r * std::sin(angle), r * std::cos(angle)};
}

// The scotia (1980): a half cylinder of radius 1 about the normal of the
// vertical plane, cut along a vertical longitudinal section, the ball on the
// zenith edge 1 − Va1 from the axis (up the plane's y axis). The half kept is
// the one on the side of declination Dg − Va6; the ray from the ball meets
// its wall. The wall is unrolled as seen from the axis, head up: y the arc
// down from the zenith edge, x along the axis.
std::optional<g3::P2> BouleSurLArete(const Etat& e, const g3::V3& soleil) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const EtatDimensions& d = e.dimensions;
    const double df = g3::Rad(e.plan.Dg - d.Va6);
    const std::optional<g3::V3> s = Lumiere((-1) * g3::V3{std::cos(df), std::sin(df), 0}, soleil);
    g3::V3 h;
    if (!s || !g3::SurUnCylindre({}, pl.n, 1, (1 - d.Va1) * pl.ay, *s, h)) return std::nullopt;
    const double sens = d.Va6 > 0 ? -1 : 1;
    // The nadir edge, where a ray along the section lands (a noon Sun on the
    // wall's meridian), belongs to the half kept: half a turn on its side.
    double a = g3::AngleAutour((-1) * pl.n, pl.ay, h);
    if (std::fabs(std::fabs(a) - 180) < 1e-6) a = 180 * sens;
    return g3::P2{-g3::Scal(h, pl.n) * sens, -g3::Rad(a) * sens};
}

// The Roman tile: a half cylinder of radius 1 below its horizontal
// longitudinal section, its axis the normal of the (vertical) plane, the ball
// on the axis in the plane: the ray meets the lower half; the tile is
// unrolled as seen from above, x the arc from its lowest line towards the
// plane's x axis, y along the axis away from the plane's lit side.
std::optional<g3::P2> BouleSurLAxeDeLaTuile(const Etat& e, const g3::V3& soleil) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const std::optional<g3::V3> s = Lumiere(pl.ay, soleil);  // above the longitudinal section
    g3::V3 h;
    if (!s || !g3::SurUnCylindre({}, pl.n, 1, {}, *s, h)) return std::nullopt;
    return g3::P2{std::atan2(g3::Scal(h, pl.ax), -g3::Scal(h, pl.ay)), -g3::Scal(h, pl.n)};
}

// The spherical cavity of radius 1 (2150, and the cave 2160 computed alike),
// the style point on its axis Va1 radii above the bottom, in the plane of
// the rim: the ray from the style point meets the sphere. The sphere is
// developed in 36 gores of 10 degrees about the bottom, seen from above:
// the point is at the angle at the centre between the bottom and the hit
// (radians) from the origin, in the direction of the hit's azimuth about the
// axis, squeezed into its gore as a parallel of the sphere is (sin of that
// angle over the angle); a point on the edge between two gores is on
// both. The drawing goes on for a Sun up to 1 degree below the rim's plane,
// on the sphere beyond the rim.
struct DansLaCalotte {
    double ee;      // the angle at the centre from the bottom, radians
    double azimut;  // about the axis, degrees in [0, 360)
};
std::optional<DansLaCalotte> ToucheLaCalotte(const Etat& e, const g3::V3& s) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    if (g3::Scal(s, pl.n) < -std::sin(g3::Rad(1)) - 1e-12) return std::nullopt;
    const g3::V3 w = (e.dimensions.Va1 - 1) * pl.n;  // the style point, from the centre
    const double sw = g3::Scal(s, w);
    const g3::V3 h = w - (sw + std::sqrt(sw * sw - g3::Scal(w, w) + 1)) * s;
    double azimut = g3::Deg(std::atan2(g3::Scal(h, pl.ax), -g3::Scal(h, pl.ay)));
    if (azimut < 0) azimut += 360;
    return DansLaCalotte{g3::Rad(g3::Angle((-1) * pl.n, h)), azimut};
}
// The gores an azimuth lies in: two on their common edge.
std::vector<double> FuseauxDeLAzimut(double azimut) {
    std::vector<double> r;
    for (double decale : {-1e-7, 1e-7}) {
        const double fuseau = ArrondiPair((azimut + decale) / 10) * 10;
        if (r.empty() || std::remainder(fuseau - r.back(), 360) != 0) r.push_back(fuseau);
    }
    return r;
}
// The hit drawn in the gore `fuseau` (its offset from the gore's middle
// counted the short way round).
g3::P2 DansLeFuseau(const DansLaCalotte& t, double fuseau) {
    const double ee = t.ee;
    // At the bottom, where all the gores meet, the point is the origin.
    const double phi = g3::Rad(fuseau + std::remainder(t.azimut - fuseau, 360) * (ee > 0 ? std::sin(ee) / ee : 1));
    return {std::sin(phi) * ee, -std::cos(phi) * ee};
}
std::vector<g3::P2> PointDansLaCalotte(const Etat& e, const g3::V3& s) {
    const std::optional<DansLaCalotte> t = ToucheLaCalotte(e, s);
    if (!t) return {};
    std::vector<g3::P2> r;
    for (double fuseau : FuseauxDeLAzimut(t->azimut)) r.push_back(DansLeFuseau(*t, fuseau));
    return r;
}
// The shadow of s drawn in the gore of the shadow of `depuis`.
std::vector<g3::P2> CalotteDansLeFuseauDe(const Etat& e, const g3::V3& depuis, g3::P2, const g3::V3& s) {
    const std::optional<DansLaCalotte> d = ToucheLaCalotte(e, depuis), t = ToucheLaCalotte(e, s);
    if (!d || !t) return {};
    std::vector<g3::P2> r;
    for (double fuseau : FuseauxDeLAzimut(d->azimut)) r.push_back(DansLeFuseau(*t, fuseau));
    return r;
}

// The flower pot: a cone about the vertical axis through the origin, of
// radius 1 at the level of the style and half-angle |Va4| at its apex (up
// when Va4 > 0), the graphisms on its outside; the style point 1 + Va1 from
// the axis towards the side opposite the plane's y axis. The ray from the
// style point meets the cone's outside; the cone is unrolled about its apex,
// seen from outside facing the style: x to the right, y up.
std::optional<g3::P2> PointSurLePotAFleurs(const Etat& e, const g3::V3& s) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const double k = std::tan(g3::Rad(std::fabs(e.dimensions.Va4))), sg = e.dimensions.Va4 > 0 ? 1 : -1;
    const g3::V3 style = (-1) * pl.ay, p0 = (1 + e.dimensions.Va1) * style;
    // Along p0 - t s: horizontal distance² = (1 - sg k z)², z = -t s.n.
    const double sz = g3::Scal(s, pl.n);
    const g3::V3 sh = s - sz * pl.n;
    const double A = g3::Scal(sh, sh) - k * k * sz * sz, B = -2 * g3::Scal(p0, sh) - 2 * sg * k * sz,
                 C = g3::Scal(p0, p0) - 1;
    std::vector<double> racines;
    if (std::fabs(A) < 1e-12) {
        racines.push_back(-C / B);
    } else if (B * B - 4 * A * C >= 0) {
        const double r = std::sqrt(B * B - 4 * A * C);
        racines = {(-B - r) / (2 * A), (-B + r) / (2 * A)};
    }
    double t = -1;
    for (double r : racines)
        if (r > 1e-12 && 1 + sg * k * sz * r >= 0 && (t < 0 || r < t)) t = r;
    if (t < 0) return std::nullopt;
    const g3::V3 h = p0 - t * s;
    const double z = g3::Scal(h, pl.n);
    // The outside of the cone must face the Sun there.
    const g3::V3 radial = g3::Unitaire(h - z * pl.n);
    if (g3::Scal(radial + (sg * k) * pl.n, s) <= 0) return std::nullopt;
    const double sinAlpha = std::sin(g3::Rad(std::fabs(e.dimensions.Va4)));
    const double theta = g3::Rad(g3::AngleAutour((-1) * pl.n, style, radial)) * sinAlpha;
    const double rho = (1 - sg * k * z) / sinAlpha, R0 = 1 / sinAlpha;
    return g3::P2{rho * std::sin(theta), -(rho * std::cos(theta) - R0) * sg};
}

// The column of radius 1 (a vertical axis), the ball at the tip of a radial
// style Va2 long in the plane's declination: the ray meets the column; the
// column is unrolled as seen by an observer facing the style, x to the
// right of the style's foot, y the drop from the style's level.
std::optional<g3::P2> ColonneAStyleDroit(const Etat& e, const g3::V3& s) {
    const double Dg = g3::Rad(e.plan.Dg);
    const g3::V3 pied{std::cos(Dg), std::sin(Dg), 0}, haut{0, 0, 1};
    g3::V3 h;
    if (!g3::SurUnCylindre({}, haut, 1, (1 + e.dimensions.Va2) * pied, s, h)) return std::nullopt;
    if (g3::Scal(g3::V3{h.x, h.y, 0}, s) <= 0) return std::nullopt;  // the side of the column away from the Sun
    return g3::P2{-g3::Rad(g3::AngleAutour(haut, pied, h)), h.z};
}

// Two half cylinders of radius 1 back to back about the polar axis, the ball
// on the axis: the ray meets the wall; the wall is unrolled as seen from the
// axis with the north pole up, x the arc (to the right, eastwards) from the
// line the shadow reaches at midnight, y along the axis.
std::optional<g3::P2> BouleSurLAxePolaire(const Etat& e, const g3::V3& s) {
    const g3::V3 pole = g3::PoleNord(e.lieu.Phi);
    const g3::V3 minuit{std::sin(g3::Rad(e.lieu.Phi)), 0, std::cos(g3::Rad(e.lieu.Phi))};
    g3::V3 h;
    if (!g3::SurUnCylindre({}, pole, 1, {}, s, h)) return std::nullopt;
    return g3::P2{g3::Rad(g3::AngleAutour((-1) * pole, minuit, h)), g3::Scal(h, pole)};
}

// ---- Curved styles --------------------------------------------------------

// The parameters t in (a, b) where g changes sign, each narrowed down.
std::vector<double> Racines(const std::function<double(double)>& g, double a, double b, int pas = 1440) {
    std::vector<double> r;
    double x0 = a + (b - a) / (2 * pas), g0 = g(x0);
    for (int i = 1; i < pas; ++i) {
        const double x1 = a + (b - a) * (i + 0.5) / pas, g1 = g(x1);
        if ((g0 > 0) != (g1 > 0)) {
            double u = x0, v = x1;
            for (int k = 0; k < 80; ++k) {
                const double m = (u + v) / 2;
                ((g(m) > 0) == (g0 > 0) ? u : v) = m;
            }
            r.push_back((u + v) / 2);
        }
        x0 = x1;
        g0 = g1;
    }
    return r;
}

// The sheet of the cycloid style (580): made of straight styles parallel to
// the polar axis, its end across the axis at the drawing's origin is one
// arch of a cycloid (rolling circle of radius 1) whose vertex touches the
// plane at the origin, its cusps two units above the plane, pi to either
// side: (t + sin t, 1 − cos t) across the axis and along the normal. The
// shadow's edge on the plane is cast where the rays graze the sheet; the
// point is the shadow of that grazing point of the end. With the Sun in the
// plane of the normal and the axis, the grazing point has gone up to the
// cusps: either casts the edge.
// The grazing points, each with its parameter t on the arch.
std::vector<std::pair<double, g3::P2>> FeuilleCycloidaleEtArche(const Etat& e, const g3::V3& soleil) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const std::optional<g3::V3> l = Lumiere(pl.n, soleil);
    if (!l) return {};
    const g3::V3 s = *l, pole = g3::PoleNord(e.lieu.Phi), travers = g3::Unitaire(g3::Vect(pole, pl.n));
    const auto point = [&](double t) { return (t + std::sin(t)) * travers + (1 - std::cos(t)) * pl.n; };
    const auto tangente = [&](double t) { return (1 + std::cos(t)) * travers + std::sin(t) * pl.n; };
    // The ray grazes where the tangent, the ray and the axis are coplanar.
    const std::vector<double> t =
        Racines([&](double t) { return g3::Scal(g3::Vect(tangente(t), s), pole); }, -std::numbers::pi,
                std::numbers::pi);
    if (t.size() > 1) return {};
    std::vector<std::pair<double, g3::P2>> r;
    for (double u : t.empty() ? std::vector<double>{-std::numbers::pi, std::numbers::pi} : t)
        r.push_back({u, g3::DansLePlan(pl, g3::Ombre(pl, point(u), s))});
    return r;
}
std::vector<g3::P2> FeuilleCycloidale(const Etat& e, const g3::V3& soleil) {
    std::vector<g3::P2> r;
    for (const auto& [t, p] : FeuilleCycloidaleEtArche(e, soleil)) r.push_back(p);
    return r;
}

// The quarter-circle style (600): in the plane through the polar axis and
// the normal, from the tip of a unit right style at the origin down to the
// plane Va1 units along the axis (a quarter ellipse when Va1 is not 1),
// upwards along the axis (towards the raised pole) or downwards (Va6). It
// carries a nodus for each hour: the hour whose Sun stands at the angle θ
// about the axis from the normal has its nodus at the angle |θ| Va2 / 90 of
// the curve from the right style's tip. The point is that nodus' shadow.
// For a Sun in the plane (|θ| = 90 degrees: the nodus on the plane) the
// shadow is its limit from the lit side, taken 1e-7 radian above the plane.
std::optional<g3::P2> NoeudsDuQuartDeCercle(const Etat& e, const g3::V3& soleil) {
    const g3::Plan pl = g3::PlanDuCadran(e.plan.Dg, e.plan.Z);
    const std::optional<g3::V3> l = Lumiere(pl.n, soleil);
    if (!l) return std::nullopt;
    const double sn = g3::Scal(*l, pl.n);
    const g3::V3 s = sn < 1e-7 ? g3::Unitaire(*l + (1e-7 - sn) * pl.n) : *l, pole = g3::PoleNord(e.lieu.Phi), travers = g3::Unitaire(g3::Vect(pole, pl.n));
    const EtatDimensions& d = e.dimensions;
    const g3::V3 haut = (e.lieu.Phi >= 0 ? 1 : -1) * pole, axe = (d.Va6 != 0 ? -1 : 1) * haut;
    const double theta = std::atan2(g3::Scal(s, travers), g3::Scal(s, pl.n));
    const double a = std::fabs(theta) * d.Va2 / 90;
    const g3::V3 noeud = d.Va1 * std::sin(a) * axe + std::cos(a) * pl.n;
    return g3::DansLePlan(pl, g3::Ombre(pl, noeud, s));
}

// The cardioid styles (1900): a cylinder of radius 1 whose axis is parallel
// to the polar axis, and inside it a sheet parallel to the axis whose end,
// in the equatorial section at the drawing's y = 0, is the cardioid
// ρ = 2/3 (1 + cos t) about its cusp, its axis pointing west, its cusp 1/3
// east of the cylinder's axis (the cardioid touches the wall at its west
// point). The edges of the shadow on the wall are cast by the rays that
// graze the end and nowhere cross the sheet, before or after the grazing
// point (of the three tangents to the cardioid parallel to the light, the
// two that leave it all on one side): the grazing point casts the corner
// of the shadow there. The wall is unrolled as seen from its axis, the north pole up, x
// to the right from the wall's point of the noon corner (the ground frame
// being left-handed, the angle about the north pole counts clockwise seen
// from it).
std::vector<g3::V3> CoinsCardioides(double Phi, const g3::V3& s) {
    const g3::V3 pole = g3::PoleNord(Phi), ouest{0, 1, 0}, minuit = g3::SoleilHoraire(180, 0, Phi);
    const auto rho = [](double t) { return 2.0 / 3 * (1 + std::cos(t)); };
    const auto point = [&](double t) { return rho(t) * (std::cos(t) * ouest + std::sin(t) * minuit); };
    const auto tangente = [&](double t) {
        return (-2.0 / 3 * std::sin(t)) * (std::cos(t) * ouest + std::sin(t) * minuit) +
               rho(t) * (-std::sin(t) * ouest + std::cos(t) * minuit);
    };
    const g3::V3 centre = (1.0 / 3) * ouest;
    const auto dedans = [&](const g3::V3& p) {
        const double x = g3::Scal(p, ouest), y = g3::Scal(p, minuit), r = std::hypot(x, y);
        return r > 1e-9 && r < rho(std::atan2(y, x)) - 1e-9;
    };
    // The cusp (t = pi) inside the range searched. At ±90 degrees from noon
    // the rays run along the cardioid's axis: the grazing point that comes
    // down the lobe reaches the cusp, a double root, taken as it is. The
    // range overlaps itself a little, so that a root at its ends (a lobe's
    // tangent at t = -pi/2 at 15 h) is found; a root found twice is kept once.
    std::vector<double> rasants;
    for (double t : Racines([&](double t) { return g3::Scal(g3::Vect(tangente(t), s), pole); },
                            -std::numbers::pi / 2 - 0.05, 3 * std::numbers::pi / 2 + 0.05, 1500)) {
        if (t >= 3 * std::numbers::pi / 2) t -= 2 * std::numbers::pi;
        if (t < -std::numbers::pi / 2) t += 2 * std::numbers::pi;
        if (std::none_of(rasants.begin(), rasants.end(), [t](double r) { return std::fabs(r - t) < 1e-7; }))
            rasants.push_back(t);
    }
    if (std::fabs(g3::Scal(g3::Vect(ouest, s), pole)) < 1e-9) rasants.push_back(std::numbers::pi);
    std::vector<g3::V3> coins;
    for (double t : rasants) {
        const g3::V3 T = point(t), depuisLAxe = T - centre;
        // The nose touches the wall: no corner there.
        if (g3::Norme(depuisLAxe - g3::Scal(depuisLAxe, pole) * pole) > 1 - 1e-6) continue;
        g3::V3 h, entree;
        if (!g3::SurUnCylindre(centre, pole, 1, T, s, h) ||
            !g3::SurUnCylindre(centre, pole, 1, T, (-1) * s, entree))
            continue;
        // The whole chord of the cylinder along the ray, on both sides of T.
        bool libre = true;
        for (const g3::V3& bout : {h, entree})
            for (int i = 1; i < 240 && libre; ++i) {
                const g3::V3 q = T + (i / 240.0) * (bout - T);
                libre = !dedans(q - g3::Scal(q, pole) * pole);
            }
        if (libre) coins.push_back(h);
    }
    return coins;
}
std::vector<g3::P2> StylesCardioides(const Etat& e, const g3::V3& s) {
    const double Phi = e.lieu.Phi;
    const g3::V3 pole = g3::PoleNord(Phi), centre = (1.0 / 3) * g3::V3{0, 1, 0};
    // The noon corner, once per latitude.
    static std::map<double, std::vector<g3::V3>> midis;
    if (!midis.count(Phi)) midis[Phi] = CoinsCardioides(Phi, g3::SoleilHoraire(0, 0, Phi));
    const std::vector<g3::V3>& midi = midis[Phi];
    if (midi.empty()) return {};
    const auto versLeMur = [&](const g3::V3& h) {
        const g3::V3 v = h - centre;
        return v - g3::Scal(v, pole) * pole;
    };
    std::vector<g3::P2> r;
    for (const g3::V3& h : CoinsCardioides(Phi, s))
        r.push_back({g3::Rad(g3::AngleAutour(pole, versLeMur(midi[0]), versLeMur(h))), g3::Scal(h, pole)});
    return r;
}

// The places and planes of the runs.
const Cas Nord{"mur sud 48.85 N", 48.85, 0, 90};
const Cas Sud{"mur nord 35 S", -35, 180, 90};

TEST(OmbresFami2, BouleDuStyleDroit) {
    const Cas cas[] = {
        Nord,
        {"horizontal 48.85 N", 48.85, 0, 0},
        {"mur déclinant 48.85 N", 48.85, -28, 90},
        {"face vers le bas 48.85 N", 48.85, 20, 130},
        Sud,
        {"horizontal 35 S", -35, 0, 0},
        {"mur sud 35 S (autre face)", -35, 0, 90},
        {"mur 2 N", 2, 10, 90},
        {"horizontal 0", 0, 0, 0},
        {"mur nord 0", 0, 180, 90},
        {"horizontal 70 N", 70, 0, 0},
        {"mur est 70 S", -70, -90, 90},
    };
    for (int type : {700, 710}) {
        for (const Cas& c : cas) {
            const Bilan b = Verifier(type, c, SansDimensions, BouleSurStyleDroit);
            EXPECT_EQ(b.ecarts, 0) << type << " " << c.nom;
            EXPECT_GT(b.compares, type == 700 ? 100 : 10) << type << " " << c.nom;
        }
    }
}

// The converse, for the ball of the right style (700): at every whole hour,
// on days across the year, where the Sun stands at least a degree above the
// horizon and lights the face from at least a degree above its plane, the
// model's shadow (within 5 units of the foot) lies on a drawn hour line:
// within 0.05 mm of one of its segments (the lines are drawn every degree
// of declination or finer). No lit hour line, nor a piece of one, is left
// out.
TEST(OmbresFami2, OmbresEclaireesToutesTracees) {
    const Cas cas[] = {Nord, {"horizontal 48.85 N", 48.85, 0, 0}, Sud, {"horizontal 35 S", -35, 0, 0},
                       {"mur 2 N", 2, 10, 90}, {"horizontal 0", 0, 0, 0}, {"horizontal 70 N", 70, 0, 0}};
    for (const Cas& c : cas) {
        BancOmbres b;
        b.Type(700, c.Phi, c.Dg, c.Z);
        b.Dessiner(3030);
        const double u = b.e.dimensions.Unite, seuil = std::sin(g3::Rad(1));
        const std::vector<banc_style::Ligne> lignes = banc_style::Lignes(b.Points(3030));
        const g3::Plan pl = g3::PlanDuCadran(c.Dg, c.Z);
        int cherches = 0, manquants = 0;
        for (int H = 0; H < 24; ++H) {
            for (double d = -23; d <= 23; d += 2) {
                const g3::V3 s = g3::SoleilHoraire(15.0 * (H - 12), d, c.Phi);
                if (s.z < seuil || g3::Scal(s, pl.n) < seuil) continue;
                const g3::P2 o = g3::OmbreDuStyle(pl, s), q{o.x * u, o.y * u};
                if (g3::Norme2(o) > 5) continue;
                double ecart = 1e9;
                for (const banc_style::Ligne& l : lignes)
                    for (std::size_t i = 1; i < l.size(); ++i)
                        ecart = std::min(ecart, g3::DistanceAuSegment(q, {l[i - 1].x, l[i - 1].y}, {l[i].x, l[i].y}));
                ++cherches;
                if (ecart > 0.05 && ++manquants <= 3)
                    ADD_FAILURE() << c.nom << " : " << H << " h, De " << d << " : ombre en (" << q.x << ", " << q.y
                                  << "), la ligne tracée la plus proche à " << ecart << " mm";
            }
        }
        EXPECT_EQ(manquants, 0) << c.nom;
        EXPECT_GT(cherches, 40) << c.nom;
    }
}

TEST(OmbresFami3, CroisementDesOmbresDesFils) {
    const Cas cas[] = {
        Nord,
        {"horizontal 48.85 N", 48.85, 0, 0},
        {"mur déclinant 48.85 N", 48.85, -28, 90},
        Sud,
        {"horizontal 35 S", -35, 0, 0},
        {"incliné 35 S", -35, 150, 60},
        {"mur 2 N", 2, 10, 90},
        {"horizontal 0", 0, 0, 0},
        {"mur est 0", 0, -90, 90},
        {"incliné 0", 0, 150, 60},
        {"horizontal 70 N", 70, 0, 0},
        {"mur 70 S", -70, 180, 90},
    };
    for (int type : {800, 810, 830}) {
        for (const Cas& c : cas) {
            // The ordinary bifilar's upper wire at 1.8 units (its entry dialogue asks it).
            const auto fils = [type](EtatDimensions& d) {
                if (type == 810) d.Va1 = 1.8;
            };
            const Bilan b = Verifier(type, c, fils, DeuxFils, type == 800 ? 0.016 : 0.0101);
            EXPECT_EQ(b.ecarts, 0) << type << " " << c.nom;
            EXPECT_GT(b.compares, 50) << type << " " << c.nom;
        }
    }
}

TEST(OmbresFami3, FilCourbePolaire) {
    const Cas cas[] = {
        {"polaire vers l'équateur 48.85 N", 48.85, 0, 48.85},
        {"mur est 48.85 N", 48.85, -90, 90},
        {"polaire vers l'équateur 35 S", -35, 180, 35},
        {"mur ouest 35 S", -35, 90, 90},
        {"mur est 70 N", 70, -90, 90},
        {"polaire 5 S", -5, 180, 5},
        {"polaire à l'équateur", 0, 0, 0.0},
        {"polaire à l'équateur tourné", 0, 133.7, 0.0},
        {"mur ouest à l'équateur", 0, 90, 90},
        {"polaire déclinant 48.85 N", 48.85, 30, InclinaisonPolaire(48.85, 30)},
        {"polaire déclinant 35 S", -35, 150, InclinaisonPolaire(-35, 150)},
        {"polaire déclinant 70 S", -70, -160, InclinaisonPolaire(-70, -160)},
    };
    for (const Cas& c : cas) {
        const Bilan b = Verifier(820, c, SansDimensions, FilDroitEtFilCourbe);
        EXPECT_EQ(b.ecarts, 0) << c.nom;
        EXPECT_GT(b.compares, 50) << c.nom;
    }
}

TEST(OmbresFami2, BouleAuCentreDUnCylindre) {
    struct CasType {
        int type;
        Cas c;
    } cas[] = {
        {1970, {"puits 48.85 N", 48.85, 180, 0}},
        {1970, {"puits 48.85 N tourné", 48.85, 0, 0}},
        {1970, {"puits 35 S", -35, 0, 0}},
        {1970, {"puits 2 S", -2, 0, 0}},
        {1970, {"puits 70 N", 70, 0, 0}},
        {1970, {"puits 0", 0, 0, 0}},
        {1920, {"équatorial 48.85 N", 48.85, 180, 41.15}},
        {1920, {"équatorial face sud 48.85 N", 48.85, 0, 138.85}},
        {1920, {"équatorial 35 S", -35, 0, 55}},
        {1920, {"équatorial face nord 35 S", -35, 180, 125}},
        {1920, {"équatorial 0", 0, 180, 90}},
        {1920, {"équatorial face sud 0", 0, 0, 90}},
    };
    for (const CasType& k : cas) {
        const bool puits = k.type == 1970;
        const Bilan b = Verifier(
            k.type, k.c, SansDimensions,
            [puits](const Etat& e, const g3::V3& s) { return BouleDansLeCylindre(e, s, puits); }, 0.0101,
            2 * std::numbers::pi);
        EXPECT_EQ(b.ecarts, 0) << k.type << " " << k.c.nom;
        EXPECT_GT(b.compares, 50) << k.type << " " << k.c.nom;
    }
}

TEST(OmbresFami2, DemiCylindresPolaires) {
    const Cas cas[] = {{"équatorial 48.85 N", 48.85, 180, 41.15},
                       {"équatorial 35 S", -35, 0, 55},
                       {"équatorial 2 N", 2, 180, 88},
                       {"équatorial 0", 0, 180, 90},
                       {"équatorial 70 S", -70, 0, 20}};
    for (const Cas& c : cas) {
        const Bilan b = Verifier(1910, c, SansDimensions, BouleSurLAxePolaire, 0.0101, 2 * std::numbers::pi);
        EXPECT_EQ(b.ecarts, 0) << c.nom;
        EXPECT_GT(b.compares, 50) << c.nom;
    }
}

TEST(OmbresFami2, DemiCylindreACoupePolaire) {
    struct CasFace {
        Cas c;
        double Va4;
    } cas[] = {
        {{"mur est 48.85 N, face est", 48.85, -90, 90}, 180},
        {{"mur est 48.85 N, face ouest", 48.85, -90, 90}, 0},
        {{"polaire vers l'équateur 48.85 N", 48.85, 0, 48.85}, -90},
        {{"polaire vers l'équateur 48.85 N, face ouest", 48.85, 0, 48.85}, 90},
        {{"mur ouest 35 S", -35, 90, 90}, 0},
        {{"polaire vers l'équateur 35 S", -35, 180, 35}, 90},
        {{"polaire vers l'équateur 35 S, face est", -35, 180, 35}, -90},
        {{"polaire déclinant 48.85 N", 48.85, 30, InclinaisonPolaire(48.85, 30)}, -60},
        {{"mur est 70 S", -70, -90, 90}, 180},
        {{"polaire à l'équateur", 0, 0, 0}, -90},
        {{"polaire à l'équateur, face ouest", 0, 0, 0}, 90},
        {{"mur est 0, face est", 0, -90, 90}, 180},
    };
    for (const CasFace& k : cas) {
        const double Va4 = k.Va4;
        const Bilan b = Verifier(
            1940, k.c, [Va4](EtatDimensions& d) { d.Va4 = Va4; }, BouleDansLeDemiCylindrePolaire);
        EXPECT_EQ(b.ecarts, 0) << k.c.nom;
        EXPECT_GT(b.compares, 20) << k.c.nom;
    }
}

TEST(OmbresFami2, Scotie) {
    const Cas cas[] = {Nord, {"mur déclinant 48.85 N", 48.85, -28, 90}, Sud, {"mur est 35 S", -35, -90, 90},
                       {"mur 2 N", 2, 10, 90}, {"mur sud 0", 0, 0, 90}, {"mur nord 0", 0, 180, 90},
                       {"mur sud 10 N", 10, 0, 90}, {"mur sud 70 N", 70, 0, 90}};
    for (double Va6 : {-90.0, 90.0}) {
        for (const Cas& c : cas) {
            const auto scotie = [Va6](EtatDimensions& d) {
                d.Va1 = 0.01;
                d.Va2 = 180;
                d.Va6 = Va6;
            };
            const Bilan b = Verifier(1980, c, scotie, BouleSurLArete);
            EXPECT_EQ(b.ecarts, 0) << Va6 << " " << c.nom;
            EXPECT_GT(b.compares, 30) << Va6 << " " << c.nom;
        }
    }
}

TEST(OmbresFami2, Tuile) {
    const Cas cas[] = {Nord, {"mur déclinant 48.85 N", 48.85, -28, 90}, Sud, {"mur est 35 S", -35, -90, 90},
                       {"mur 2 S", -2, 180, 90}, {"mur sud 0", 0, 0, 90}, {"mur nord 0", 0, 180, 90},
                       {"mur sud 70 N", 70, 0, 90}};
    for (const Cas& c : cas) {
        const Bilan b = Verifier(1990, c, SansDimensions, BouleSurLAxeDeLaTuile, 0.0101, 2 * std::numbers::pi);
        EXPECT_EQ(b.ecarts, 0) << c.nom;
        EXPECT_GT(b.compares, 50) << c.nom;
    }
}

TEST(OmbresFami2, CavitesSpheriques) {
    const Cas cas[] = {{"horizontal 48.85 N", 48.85, 0, 0}, Nord,
                       {"incliné déclinant 48.85 N", 48.85, 60, 45}, {"horizontal 35 S", -35, 0, 0},
                       Sud, {"horizontal 2 N", 2, 0, 0}, {"horizontal 0", 0, 0, 0}, {"mur sud 0", 0, 0, 90},
                       {"horizontal 70 S", -70, 0, 0}};
    for (int type : {2150, 2160}) {
        for (double Va1 : {0.32, 0.5, 1.0, 1.05}) {
            for (const Cas& c : cas) {
                const Bilan b =
                    Verifier(type, c, [Va1](EtatDimensions& d) { d.Va1 = Va1; }, PointDansLaCalotte);
                EXPECT_EQ(b.ecarts, 0) << type << " " << Va1 << " " << c.nom;
                EXPECT_GT(b.compares, 50) << type << " " << Va1 << " " << c.nom;
            }
        }
    }
}

// The points of the hour lines and date arcs (3030, 3490) whose Sun stands
// within 3 degrees of the zenith, where the model `modele` has a shadow:
// how many there are, and those not written.
struct PresDuZenith {
    int compares = 0;
    std::vector<std::string> omis;
};
PresDuZenith PointsPresDuZenith(int type, const Cas& c, const std::function<void(EtatDimensions&)>& dimensions,
                                const Modeles& modele) {
    struct Calcul {
        double aH, De, x, y;
    };
    PresDuZenith r;
    for (int indication : {3030, 3490}) {
        banc_fami3a12::Banc b;
        b.Type(type, c.Phi, c.Dg, c.Z);
        dimensions(b.e.dimensions);
        std::vector<Calcul> calculs;
        EnregistrerCalculFamille(b.e, 2, [&](Etat& et) {
            Calcul_xy_Fami2(et);
            const double u = et.dimensions.Unite;
            calculs.push_back({et.astre.aH, et.astre.De, Arrondi(et.point.Xk * u, 2), Arrondi(et.point.Yk * u, 2)});
        });
        if (indication == 3490) b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
        b.Dessiner(indication);
        std::set<Cle> ecrits;
        for (const PointXY& p : b.Points(indication)) ecrits.insert(CleMm(p.x, p.y));
        for (const Calcul& k : calculs) {
            const g3::V3 s = g3::SoleilHoraire(k.aH, k.De, c.Phi);
            if (s.z < std::cos(g3::Rad(3)) || modele(b.e, s).empty()) continue;
            ++r.compares;
            if (!ecrits.count(CleMm(k.x, k.y)))
                r.omis.push_back(std::string(c.nom) + " indication " + std::to_string(indication) + " aH " +
                                 std::to_string(k.aH) + " De " + std::to_string(k.De) + " : (" + std::to_string(k.x) +
                                 ", " + std::to_string(k.y) + ") non écrit");
        }
    }
    return r;
}

// The Sun near the zenith, on the equator and in the tropics: every point
// of the hour lines and date arcs whose Sun stands within 3 degrees of it
// is written, where the style casts a shadow.
//  - 2150, the spherical cavity: the shadow falls near the bottom, where
//    all the gores meet (the bottom itself for the Sun at the zenith), and
//    crossing from gore to gore there breaks no visible line; each such
//    point was taken for the start of a new gore and left out;
//  - 1980, the scotia: the ray from the ball on the zenith edge runs down
//    near the longitudinal section to the nadir edge.
TEST(OmbresFami2, SoleilPresDuZenith) {
    for (double Phi : {0.0, 10.0, -20.0}) {
        for (double Va1 : {0.32, 1.0}) {
            const std::string nom = "calotte Phi " + std::to_string(Phi) + " Va1 " + std::to_string(Va1);
            const PresDuZenith r = PointsPresDuZenith(
                2150, {nom.c_str(), Phi, 0, 0}, [Va1](EtatDimensions& d) { d.Va1 = Va1; }, PointDansLaCalotte);
            EXPECT_TRUE(r.omis.empty()) << r.omis.size() << " points omis, dont " << r.omis.front();
            EXPECT_GT(r.compares, 10) << nom;
        }
        for (double Dg : {0.0, 180.0, 35.0}) {
            for (double Va6 : {-90.0, 90.0}) {
                const std::string nom = "scotie Phi " + std::to_string(Phi) + " Dg " + std::to_string(Dg) + " Va6 " +
                                        std::to_string(Va6);
                const auto scotie = [Va6](EtatDimensions& d) {
                    d.Va1 = 0.01;
                    d.Va2 = 180;
                    d.Va6 = Va6;
                };
                const PresDuZenith r = PointsPresDuZenith(
                    1980, {nom.c_str(), Phi, Dg, 90}, scotie, [](const Etat& e, const g3::V3& s) {
                        const std::optional<g3::P2> o = BouleSurLArete(e, s);
                        return o ? std::vector<g3::P2>{*o} : std::vector<g3::P2>{};
                    });
                EXPECT_TRUE(r.omis.empty()) << r.omis.size() << " points omis, dont " << r.omis.front();
                EXPECT_GT(r.compares, 5) << nom;
            }
        }
    }
}

TEST(OmbresFami2, PotAFleurs) {
    const Cas cas[] = {{"horizontal 48.85 N", 48.85, 0, 0}, {"horizontal tourné 48.85 N", 48.85, 30, 0},
                       {"horizontal vers le nord 35 S", -35, 180, 0}, {"horizontal tourné 35 S", -35, 150, 0},
                       {"horizontal 2 S", -2, 0, 0}, {"horizontal 0", 0, 0, 0}, {"horizontal tourné 0", 0, 150, 0},
                       {"horizontal 70 N", 70, 0, 0}, {"style à 35° 48.85 N", 48.85, 35, 0},
                       {"style à 35° 0", 0, 35, 0}};
    for (double Va4 : {13.0, -13.0, 30.0}) {
        for (const Cas& c : cas) {
            const auto pot = [Va4](EtatDimensions& d) {
                d.Va1 = 35.0 / 170;
                d.Va4 = Va4;
            };
            const Bilan b = Verifier(2130, c, pot, PointSurLePotAFleurs);
            EXPECT_EQ(b.ecarts, 0) << Va4 << " " << c.nom;
            EXPECT_GT(b.compares, 30) << Va4 << " " << c.nom;
        }
    }
}

TEST(OmbresFami2, Colonne) {
    const Cas cas[] = {Nord, {"style au sud-est 48.85 N", 48.85, -28, 90}, Sud, {"style au nord-ouest 35 S", -35, 150, 90},
                       {"style à l'est 35 S", -35, -90, 90}, {"style au sud 0", 0, 0, 90},
                       {"style au nord-ouest 0", 0, 150, 90}, {"style au sud 70 N", 70, 0, 90}};
    for (double Va2 : {0.1, 0.4}) {
        for (const Cas& c : cas) {
            const Bilan b =
                Verifier(2030, c, [Va2](EtatDimensions& d) { d.Va2 = Va2; }, ColonneAStyleDroit);
            EXPECT_EQ(b.ecarts, 0) << Va2 << " " << c.nom;
            EXPECT_GT(b.compares, 30) << Va2 << " " << c.nom;
        }
    }
}

// The polar planes of the curved styles: facing the equator, declining, an
// east or west wall, in both hemispheres, near the equator and beyond the
// polar circles.
const Cas PolairesCourbes[] = {
    {"polaire vers l'équateur 48.85 N", 48.85, 0, 48.85},
    {"polaire déclinant 48.85 N", 48.85, 30, InclinaisonPolaire(48.85, 30)},
    {"mur est 48.85 N", 48.85, -90, 90},
    {"polaire vers l'équateur 35 S", -35, 180, 35},
    {"polaire déclinant 35 S", -35, 150, InclinaisonPolaire(-35, 150)},
    {"mur ouest 35 S", -35, 90, 90},
    {"polaire 5 S", -5, 180, 5},
    {"polaire à l'équateur", 0, 0, 0},
    {"polaire à l'équateur tourné", 0, 133.7, 0},
    {"mur ouest à l'équateur", 0, 90, 90},
    {"polaire 70 N", 70, 0, 70},
    {"polaire déclinant 70 S", -70, -160, InclinaisonPolaire(-70, -160)},
    // Its Psi rounded to -3e-15, below the plane.
    {"polaire déclinant 40 S", -40, 170, InclinaisonPolaire(-40, 170)},
};

TEST(OmbresFami2, StyleCycloidal) {
    for (const Cas& c : PolairesCourbes) {
        const Bilan b = Verifier(580, c, SansDimensions, FeuilleCycloidale);
        EXPECT_EQ(b.ecarts, 0) << c.nom;
        EXPECT_GT(b.compares, 50) << c.nom;
    }
}

TEST(OmbresFami2, StyleEnQuartDeCercle) {
    struct Variante {
        double Va1, Va2, Va6;
    };
    for (const Variante v : {Variante{1, 90, 0}, Variante{1, 90, -1}, Variante{0.7, 90, 0}, Variante{1.428, 60, -1},
                             Variante{1, 40, 0}}) {
        for (const Cas& c : PolairesCourbes) {
            const auto style = [v](EtatDimensions& d) {
                d.Va1 = v.Va1;
                d.Va2 = v.Va2;
                d.Va6 = v.Va6;
            };
            const Bilan b = Verifier(600, c, style, NoeudsDuQuartDeCercle);
            EXPECT_EQ(b.ecarts, 0) << c.nom << " Va1 " << v.Va1 << " Va2 " << v.Va2 << " Va6 " << v.Va6;
            EXPECT_GT(b.compares, 50) << c.nom << " Va1 " << v.Va1 << " Va2 " << v.Va2 << " Va6 " << v.Va6;
        }
    }
}

TEST(OmbresFami2, StylesCardioides) {
    const Cas cas[] = {{"équatorial 48.85 N", 48.85, 180, 41.15},
                       {"équatorial 35 S", -35, 0, 55},
                       {"équatorial 5 N", 5, 180, 85},
                       {"équatorial à l'équateur", 0, 180, 90},
                       {"équatorial 70 S", -70, 0, 20}};
    for (const Cas& c : cas) {
        const Bilan b = Verifier(1900, c, SansDimensions, StylesCardioides, 0.0101, 2 * std::numbers::pi);
        EXPECT_EQ(b.ecarts, 0) << c.nom;
        EXPECT_GT(b.compares, 50) << c.nom;
    }
}

// The worked points of the curved styles' faults, on the polar plane
// facing the equator (units of the style).
TEST(OmbresFami2, StylesCourbesPointsTravailles) {
    struct Point {
        int type;
        double Phi, Dg, Z, De, aH;
    };
    const auto calculer = [](const Point& c, BancOmbres& b) {
        b.Type(c.type, c.Phi, c.Dg, c.Z);
        EtatDimensions& d = b.e.dimensions;
        d.Va1 = 1;
        d.Va2 = 90;
        d.Va6 = 0;
        b.e.astre.De = c.De;
        b.e.astre.aH = c.aH;
        Azimut_et_hauteur(b.e);
        Angles_YGK_Et_GKS(b.e);
        Calcul_xy_Fami2(b.e);
    };
    // 35 S, 8 h, declination +10 (the southern winter). The quarter circle
    // rises to the south pole; its nodus of 60 degrees casts its shadow at
    // (0.866, 1.042), where the program put (0.866, 0.690), the date
    // turned over. The cycloid sheet's grazing point casts it at
    // (-2.094, 0.305), where the program put (2.094, -0.305).
    for (const Point c : {Point{600, -35, 180, 35, 10, -60}, Point{580, -35, 180, 35, 10, -30}}) {
        BancOmbres b;
        calculer(c, b);
        const g3::V3 s = g3::SoleilHoraire(c.aH, c.De, c.Phi);
        const std::vector<g3::P2> m =
            c.type == 600 ? std::vector<g3::P2>{*NoeudsDuQuartDeCercle(b.e, s)} : FeuilleCycloidale(b.e, s);
        ASSERT_EQ(m.size(), 1u) << c.type;
        EXPECT_NEAR(b.e.point.Xk, m[0].x, 1e-9) << c.type;
        EXPECT_NEAR(b.e.point.Yk, m[0].y, 1e-9) << c.type;
        // The Sun north of the equator: the shadow goes up this plane, to the south pole.
        EXPECT_GT(m[0].y, 0) << c.type;
    }
    // 48.85 N, 5 h 57 on the day of the summer solstice: the Sun is 0.75
    // degree behind the plane, no shadow; the cycloid dial kept a point
    // there, (-0.026, 0.011), the range letting 91 degrees from the
    // sub-style through.
    BancOmbres b;
    const Point c{580, 48.85, 0, 48.85, 23.44, -90.75};
    calculer({580, 48.85, 0, 48.85, 23.44, -80}, b);  // the point before, on the same side
    calculer(c, b);
    EXPECT_LT(g3::Scal(g3::SoleilHoraire(c.aH, c.De, c.Phi), g3::PlanDuCadran(c.Dg, c.Z).n), 0);
    EXPECT_EQ(b.e.point.EtatPoint, "N.E.");
}

// On the equator the polar plane that faces the sky, turned to declination
// 133.7: the drawings go up the plane towards the north pole, whose trace
// runs down its line of greatest slope. 7 h, declination -28, unit 100 mm:
// the cycloid sheet's grazing point casts its shadow at (-56.07, 18.84)
// (it was written half a turn away, at (56.07, -18.84)); the quarter
// circle's nodus and the crossing of the curved bifilar's wires where the
// model puts them (the quarter circle had all its hours on the sub-style,
// the bifilar drawing turned half a round).
TEST(OmbresFami2, StylesCourbesALEquateur) {
    const double Phi = 0, Dg = 133.7, Z = 0, De = -28, aH = -75;
    const g3::V3 s = g3::SoleilHoraire(aH, De, Phi);
    for (int type : {580, 600, 820}) {
        BancOmbres b;
        b.Type(type, Phi, Dg, Z);
        EtatDimensions& d = b.e.dimensions;
        d.Va1 = 1;
        d.Va2 = 90;
        d.Va6 = 0;
        b.e.astre.De = De;
        b.e.astre.aH = aH;
        Azimut_et_hauteur(b.e);
        Angles_YGK_Et_GKS(b.e);
        if (type == 820) {
            Calcul_xy_Fami3(b.e);
        } else {
            Calcul_xy_Fami2(b.e);
        }
        const std::vector<g3::P2> m = type == 580   ? FeuilleCycloidale(b.e, s)
                                      : type == 600 ? std::vector<g3::P2>{*NoeudsDuQuartDeCercle(b.e, s)}
                                                    : std::vector<g3::P2>{*FilDroitEtFilCourbe(b.e, s)};
        ASSERT_EQ(m.size(), 1u) << type;
        EXPECT_NEAR(b.e.point.Xk, m[0].x, 1e-6) << type;
        EXPECT_NEAR(b.e.point.Yk, m[0].y, 1e-6) << type;
        if (type == 580) {
            EXPECT_NEAR(b.e.point.Xk * 100, -56.07, 0.005);
            EXPECT_NEAR(b.e.point.Yk * 100, 18.84, 0.005);
        }
    }
}

// ---- Drawings cut open ----------------------------------------------------

// The cavity's drawing, the Sun's 1 degree below the rim's plane left out
// where the rounding of the program's test decides.
std::vector<g3::P2> CalotteDessinee(const Etat& e, const g3::V3& s) {
    const g3::V3 n = g3::PlanDuCadran(e.plan.Dg, e.plan.Z).n;
    if (std::fabs(g3::Scal(s, n) + std::sin(g3::Rad(1))) < 1e-9) return {};
    return PointDansLaCalotte(e, s);
}

// The cycloid's drawing: the shadow of the Sun up to 89 degrees about the
// polar axis from the plane's normal (the drawing stops there on one side),
// and continued from another Sun on the same half of the arch only (the
// two halves cast the shadow at the two ends of the drawing; the cusps,
// where the Sun crosses the sub-style, belong to both).
double AngleAutourDeLAxe(const Etat& e, const g3::V3& s) {
    const g3::V3 pole = g3::PoleNord(e.lieu.Phi), n = g3::PlanDuCadran(e.plan.Dg, e.plan.Z).n;
    return g3::AngleAutour(pole, n - g3::Scal(n, pole) * pole, s - g3::Scal(s, pole) * pole);
}
std::vector<g3::P2> CycloideDessinee(const Etat& e, const g3::V3& s) {
    if (std::fabs(AngleAutourDeLAxe(e, s)) >= 89) return {};
    return FeuilleCycloidale(e, s);
}
std::vector<g3::P2> CycloideDuMemeCote(const Etat& e, const g3::V3& depuis, g3::P2, const g3::V3& s) {
    std::vector<g3::P2> r;
    for (const auto& [td, pd] : FeuilleCycloidaleEtArche(e, depuis))
        for (const auto& [t, p] : FeuilleCycloidaleEtArche(e, s))
            if ((td > 0) == (t > 0)) r.push_back(p);
    return r;
}

// The conical vase 2100 (half-angle Va1, the ball at the centre of its top):
// the cone unrolled about the generatrix of the noon shadow on the pole's
// side, cut along the opposite one; a point on the cut is on both edges, the
// apex on every generatrix.
struct SurLeVase {
    g3::PointDuCone q;
    double pole;
};
std::optional<SurLeVase> DansLeVase(const Etat& e, const g3::V3& s) {
    g3::PointDuCone q = g3::SurLeCone(e.dimensions.Va1, {0, 0, 0}, g3::Enu(s));
    // The Sun on the horizon grazes the top: its ray meets the rim, away
    // from the Sun.
    if (!q.existe && std::fabs(s.z) < 1e-6) {
        const g3::V3 d = g3::Enu(-1 * s);
        q.existe = true;
        q.rho = 1 / std::sin(g3::Rad(e.dimensions.Va1));
        q.theta = g3::Deg(std::atan2(d.y, d.x));
    }
    if (!q.existe) return std::nullopt;
    return SurLeVase{q, e.lieu.Phi >= 0 ? 90.0 : -90.0};
}
// The place of the point turned `u` degrees from the noon generatrix.
g3::P2 SurLaFeuilleDuVase(const Etat& e, const SurLeVase& v, double u) {
    const double a = g3::Rad(v.pole + u * std::sin(g3::Rad(e.dimensions.Va1)));
    return {v.q.rho * std::cos(a), v.q.rho * std::sin(a)};
}
std::vector<double> BordsDuVase(const SurLeVase& v) {
    const double u = std::remainder(v.q.theta - v.pole, 360);
    if (std::fabs(u) > 180 - 1e-6) return {180, -180};
    return {u};
}
std::vector<g3::P2> VaseDeroule(const Etat& e, const g3::V3& s) {
    const std::optional<SurLeVase> v = DansLeVase(e, s);
    if (!v) return {};
    std::vector<g3::P2> r;
    for (double u : BordsDuVase(*v)) r.push_back(SurLaFeuilleDuVase(e, *v, u));
    return r;
}
// The shadow of s continued from the point of `depuis` drawn at `dessine`,
// the short way round the cone: nothing when that way crosses the cut.
std::vector<g3::P2> VaseSansCouper(const Etat& e, const g3::V3& depuis, g3::P2 dessine, const g3::V3& s) {
    const std::optional<SurLeVase> a = DansLeVase(e, depuis), c = DansLeVase(e, s);
    if (!a || !c) return {};
    if (a->q.rho < 1e-4 || c->q.rho < 1e-4) return VaseDeroule(e, s);
    std::vector<g3::P2> r;
    for (double ua : BordsDuVase(*a)) {
        const g3::P2 m = SurLaFeuilleDuVase(e, *a, ua);
        if (std::hypot(m.x - dessine.x, m.y - dessine.y) > 1e-3) continue;  // not the edge drawn
        const double uc = ua + std::remainder(c->q.theta - a->q.theta, 360);
        if (std::fabs(uc) <= 180 + 1e-6) r.push_back(SurLaFeuilleDuVase(e, *c, uc));
    }
    return r;
}

// Every lit point of the hour lines and date lines of the drawings cut open
// is drawn where the model puts it, and no line crosses a cut: at 48.83 N,
// 10 N and 20 S, on several planes.
//  - 2150 and 2160, the spherical cavity developed in gores: the first point
//    after each change of gore was left out (up to a hundred per drawing),
//    the first noon points among them;
//  - 1910, the two half cylinders cut along the line of noon: the first
//    point past noon, and the first of all, were left out;
//  - 580, the cycloid sheet: the first point past the sub-style;
//  - 1920 and 1970, the cylinders unrolled from the shadow's half turn: the
//    scaphe's points within a degree of the seam were left out (the midnight
//    Sun's at 70 degrees), the well's lines crossed the seam;
//  - 2100, the conical vase cut along the generatrix opposite the noon
//    shadow's.
TEST(OmbresFami2, LignesDesDessinsDecoupes) {
    namespace ld = lignes_developpees;
    struct CasType {
        int type;
        double Va1;
        Cas c;
        ld::Modele modele;
        ld::Suite suite;
    };
    const double tour = 2 * std::numbers::pi;
    const auto un = [](auto f) -> ld::Modele {
        return [f](const Etat& e, const g3::V3& s) {
            const std::optional<g3::P2> o = f(e, s);
            return o ? std::vector<g3::P2>{*o} : std::vector<g3::P2>{};
        };
    };
    const ld::Modele demiCylindres = un(BouleSurLAxePolaire);
    const ld::Modele scaphe = un([](const Etat& e, const g3::V3& s) { return BouleDansLeCylindre(e, s, false); });
    const ld::Modele puits = un([](const Etat& e, const g3::V3& s) { return BouleDansLeCylindre(e, s, true); });
    std::vector<CasType> cas;
    for (double Phi : {48.83, 10.0, -20.0}) {
        const double nord = Phi >= 0 ? 1 : -1;
        const std::string lieu = " " + TexteNombre(Phi);
        for (double Va1 : {0.32, 1.0}) {
            for (int type : {2150, 2160}) {
                for (const Cas& c : {Cas{"horizontal", Phi, 0, 0}, Cas{"incliné déclinant", Phi, 60, 45},
                                     Cas{"mur vers l'équateur", Phi, nord > 0 ? 0.0 : 180.0, 90}})
                    cas.push_back({type, Va1, c, CalotteDessinee, CalotteDansLeFuseauDe});
            }
        }
        const Cas equatorial{"équatorial", Phi, nord > 0 ? 180.0 : 0.0, 90 - std::fabs(Phi)};
        cas.push_back({1910, 0, equatorial, ld::Periodique(demiCylindres, tour),
                       ld::SuitePeriodique(demiCylindres, tour)});
        cas.push_back({1920, 0, equatorial, ld::Periodique(scaphe, tour), ld::SuitePeriodique(scaphe, tour)});
        cas.push_back({1970, 0, {"puits", Phi, 0, 0}, ld::Periodique(puits, tour), ld::SuitePeriodique(puits, tour)});
        cas.push_back({1920, 0, {"équatorial 70", 70 * nord, equatorial.Dg, 20}, ld::Periodique(scaphe, tour),
                       ld::SuitePeriodique(scaphe, tour)});
        const double Va1Vase = std::clamp(90 - std::floor(std::fabs(Phi)), 3.0, 88.0);
        cas.push_back({2100, Va1Vase, {"vase", Phi, 90 * nord + 90, 0}, VaseDeroule, VaseSansCouper});
        const double versLEquateur = nord > 0 ? 0 : 180;
        for (const Cas& c : {Cas{"polaire vers l'équateur", Phi, versLEquateur, std::fabs(Phi)},
                             Cas{"polaire déclinant", Phi, versLEquateur + 30,
                                 InclinaisonPolaire(Phi, versLEquateur + 30)}})
            cas.push_back({580, 0, c, CycloideDessinee, CycloideDuMemeCote});
    }
    for (const CasType& k : cas) {
        for (int indication : {3030, 3490}) {
            banc_fami3a12::Banc b;
            b.Type(k.type, k.c.Phi, k.c.Dg, k.c.Z);
            b.e.dimensions.Va1 = k.Va1;
            if (indication == 3490) b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
            const ld::Bilan r = ld::Verifier(b, indication, k.modele, k.suite);
            const std::string nom = std::to_string(k.type) + " Va1 " + TexteNombre(k.Va1) + " " + k.c.nom + " " +
                                    TexteNombre(k.c.Phi) + " indication " + std::to_string(indication);
            EXPECT_TRUE(r.omis.empty() && r.traversees.empty()) << nom << ": " << ld::Fautes(r);
            EXPECT_GT(r.eclaires, 100) << nom;
            EXPECT_GT(r.segments, 100) << nom;
        }
    }
}

// The Chinese hat (2145, a cone whose axis is the style; its slope 10
// degrees as proposed, or 30), unrolled: the whole cone is the sheet's
// sector of +-180 cos(slope), its cut on the ground's side opposite the noon
// shadow. Every lit point of its hour and date lines is drawn where the
// shadow of the style's tip falls on the cone, also with the Sun within
// 180 (1 - cos slope) degrees of azimuth of the cut (near noon when the Sun
// passes on the raised pole's side, which the dial used to leave out), and no
// line crosses the sector from one edge of the cut to the other.
TEST(OmbresChapeauChinois, LignesDuConeDeroule) {
    namespace ld = lignes_developpees;
    // The tip's shadow on the cone by its angle about the axis from the noon
    // shadow's side (degrees, in [-180, 180]) and its slant distance.
    struct SurLeCone {
        double angle, r;
    };
    const auto ombre = [](const Etat& e, const g3::V3& s, double pente) -> std::optional<SurLeCone> {
        g3::V3 q;
        if (g3::HauteurDe(s) <= pente + 0.01 || !g3::SurLeCone({0, 0, 1}, s, pente, q)) return std::nullopt;
        return SurLeCone{g3::Replie(g3::AzimutDe(q) - (e.lieu.Phi >= 0 ? 180 : 0)), g3::Norme(q)};
    };
    const auto place = [](double angle, double r, double pente) {
        const double t = g3::Rad(angle * std::cos(g3::Rad(pente)));
        return g3::P2{r * std::sin(t), r * std::cos(t)};
    };
    int dansLeCoin = 0;
    for (double pente : {10.0, 30.0}) {
        const double bord = 180 * std::cos(g3::Rad(pente));
        // A shadow on the cut lies on both edges of the sector.
        const auto angles = [](double a) {
            return std::fabs(a) > 179.999 ? std::vector<double>{180, -180} : std::vector<double>{a};
        };
        const ld::Modele modele = [&](const Etat& e, const g3::V3& s) {
            std::vector<g3::P2> r;
            if (const auto o = ombre(e, s, pente)) {
                for (double a : angles(o->angle)) r.push_back(place(a, o->r, pente));
                if (std::fabs(o->angle) > bord && std::fabs(o->angle) < 179.999) ++dansLeCoin;
            }
            return r;
        };
        // From a drawn point, on the edge it was drawn on, to the shadow of s
        // without passing the cut; the apex (the Sun on the axis) is on
        // every generatrix.
        const ld::Suite suite = [&](const Etat& e, const g3::V3&, g3::P2 dessine, const g3::V3& s) {
            std::vector<g3::P2> r;
            const bool sommet = std::hypot(dessine.x, dessine.y) < 1e-4;
            const double depuis = g3::Deg(std::atan2(dessine.x, dessine.y)) / std::cos(g3::Rad(pente));
            if (const auto o = ombre(e, s, pente))
                for (double a : angles(o->angle))
                    if (sommet || o->r < 1e-4 || std::fabs(a - depuis) <= 180) r.push_back(place(a, o->r, pente));
            return r;
        };
        for (double Phi : {48.83, 10.0, -20.0}) {
            for (int indication : {3030, 3490}) {
                banc_fami3a12::Banc b;
                b.Type(2145, Phi, 0, 0);
                b.e.dimensions.Va1 = pente;
                if (indication == 3490) b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
                const ld::Bilan r = ld::Verifier(b, indication, modele, suite, 0.05, 7, Calcul_xy_Fami7);
                const std::string nom = "2145 pente " + TexteNombre(pente) + " Phi " + TexteNombre(Phi) +
                                        " indication " + std::to_string(indication);
                EXPECT_TRUE(r.omis.empty() && r.traversees.empty()) << nom << ": " << ld::Fautes(r);
                EXPECT_GT(r.eclaires, 100) << nom;
                EXPECT_GT(r.segments, 100) << nom;
            }
        }
    }
    // The lines do pass the corner by the cut that the dial left out.
    EXPECT_GT(dansLeCoin, 0);
}

}  // namespace
