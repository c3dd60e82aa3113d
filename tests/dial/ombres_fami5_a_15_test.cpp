// Where the shadow falls, for the dials of families 7, 9 and 11 to 13: the
// dial's own
// point against the independent model of geometrie_3d.h (the Sun as a
// vector from its hour angle and declination, the style declared for each type and
// the surface its shadow falls on), at 48.85 N, 35 S, near the equator and
// beyond the polar circles, on the days on both sides of each solstice and
// equinox, at every hour of the lit day, its ends and the hours where the
// Sun grazes the dial's plane. A point agrees when it falls within the point
// file's rounding (0.01 mm) of the model's shadow at the type's usual unit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "banc_xy.h"
#include "geometrie_3d.h"
#include "ombres_fami5_a_15_modeles.h"

namespace {

using g3::P2;
using g3::V3;

constexpr double Epsilon = 23.4393;
const double LatitudesEssai[] = {48.85, -35, 5, 0, 70, -70};
// Both sides of each solstice and equinox, and the seasons' middles.
const double LongitudesEssai[] = {359, 0, 1, 45, 89, 90, 91, 135, 179, 180, 181, 225, 269, 270, 271, 315};

double Declinaison(double Lv) { return g3::Deg(std::asin(std::sin(g3::Rad(Epsilon)) * std::sin(g3::Rad(Lv)))); }

// The hour angles of a day: a regular sweep, and both sides of sunrise,
// sunset and of the hours where the Sun crosses the plane `plan`.
std::vector<double> AnglesHoraires(double Phi, double De, const g3::Plan* plan) {
    std::vector<double> h;
    for (double a = -179.7; a < 180; a += 7.5) h.push_back(a);
    auto bords = [&](const std::function<double(double)>& f) {
        for (double a = -180; a < 180; a += 1) {
            double g = a, d = a + 1;
            if ((f(g) > 0) == (f(d) > 0)) continue;
            for (int i = 0; i < 60; ++i) {
                const double m = (g + d) / 2;
                ((f(m) > 0) == (f(g) > 0) ? g : d) = m;
            }
            for (double ecart : {-0.02, 0.02}) h.push_back(g + ecart);
        }
    };
    bords([&](double a) { return g3::SoleilHoraire(a, De, Phi).z; });
    if (plan) bords([&](double a) { return g3::Scal(g3::SoleilHoraire(a, De, Phi), plan->n); });
    return h;
}

// The agreement of a run: how many points were compared, how many fell
// outside the tolerance, and the worst of them.
struct Bilan {
    int compares = 0, ecarts = 0;
    double pire = 0;
    std::string detail;
    void Comparer(P2 programme, P2 modele, double tolerance, const std::string& ou) {
        ++compares;
        const double d = std::hypot(programme.x - modele.x, programme.y - modele.y);
        if (!(d <= tolerance)) {
            ++ecarts;
            if (!(d <= pire)) {
                pire = d;
                std::ostringstream o;
                o << ou << ": (" << programme.x << ", " << programme.y << ") au lieu de (" << modele.x << ", "
                  << modele.y << ")";
                detail = o.str();
            }
        }
    }
};
::testing::AssertionResult Accord(const Bilan& b, int minimum) {
    if (b.ecarts == 0 && b.compares >= minimum) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << b.ecarts << " points sur " << b.compares << " hors de l'ombre, pire écart "
                                         << b.pire << " ; " << b.detail;
}

// One Sun of a run: its date, hour angle and vector.
struct Instant {
    double Phi, Lv, De, aH;
    V3 s;
    std::string Texte() const {
        std::ostringstream o;
        o << "Phi " << Phi << " Lv " << Lv << " aH " << aH;
        return o.str();
    }
};

// Runs the type's point for every Sun of the grid at latitude Phi (down to
// `hauteurMin` degrees under the horizon), on the plane (Dg, Z) set again
// before each Sun; `preparer` gives the type its dimensions, `verifier`
// compares the point with the model.
void Parcourir(int type, double Phi, double Dg, double Z, const std::function<void(BancXy&)>& preparer,
               const std::function<void(const BancXy&, const Instant&)>& verifier, bool grazing = false,
               double hauteurMin = -90) {
    BancXy b;
    b.e.noyau.AvecRefraction = 0;
    const g3::Plan plan = g3::PlanDuCadran(Dg, Z);
    for (double Lv : LongitudesEssai) {
        const double De = Declinaison(Lv);
        for (double aH : AnglesHoraires(Phi, De, grazing ? &plan : nullptr)) {
            if (g3::HauteurDe(g3::SoleilHoraire(aH, De, Phi)) < hauteurMin) continue;
            b.Type(type).Lieu(Phi).Plan(Dg, Z);
            b.e.astre.Epsi = Epsilon;
            b.e.astre.Lv = Lv;
            b.e.point.EtatPoint.clear();
            preparer(b);
            b.Soleil(De, aH);
            b.Calculer();
            verifier(b, {Phi, Lv, De, aH, g3::SoleilHoraire(aH, De, Phi)});
        }
    }
}

P2 Point(const BancXy& b) { return {b.Xk(), b.Yk()}; }
// Half the point file's 0.01 mm, at the unit u (mm), in units.
double Tolerance(double u) { return 0.005 / u; }

}  // namespace

// The hats of family 7 (their styles in ombres_fami5_a_15_modeles.h), the
// unit the radius of the head.
TEST(OmbresFami7, ChapeauxEtCavites) {
    for (double Phi : LatitudesEssai) {
        const double equateur = Phi >= 0 ? 0 : 180, pente = 10;
        Bilan cavite, filtrant, chinois, plume;
        auto comparer = [](Bilan& bilan, double unite, const std::function<bool(V3, P2&)>& modele) {
            return [&bilan, unite, modele](const BancXy& b, const Instant& i) {
                P2 m;
                if (modele(i.s, m)) bilan.Comparer(Point(b), m, Tolerance(unite), i.Texte());
            };
        };
        Parcourir(2000, Phi, 0, 0, [](BancXy&) {},
                  comparer(cavite, 20, [&](V3 s, P2& m) { return ombres_chapeaux::Cavite(s, Phi, m); }));
        Parcourir(
            2040, Phi, equateur, 90, [](BancXy& b) { b.e.dimensions.Unite = b.e.dimensions.Va1 = 30; },
            comparer(filtrant, 30, [&](V3 s, P2& m) { return ombres_chapeaux::Filtrant(s, Phi, m); }));
        Parcourir(
            2145, Phi, 0, 0, [&](BancXy& b) { b.e.dimensions.Va1 = pente; },
            comparer(chinois, 15, [&](V3 s, P2& m) { return ombres_chapeaux::Chinois(s, Phi, pente, m); }));
        Parcourir(
            1200, Phi, 0, 0, [](BancXy& b) { b.e.dimensions.Va2 = 0.5; },
            comparer(plume, 50, [&](V3 s, P2& m) { return ombres_chapeaux::Plume(s, 0.5, m); }));
        EXPECT_TRUE(Accord(cavite, 100)) << "2000 Phi " << Phi;
        EXPECT_TRUE(Accord(filtrant, 100)) << "2040 Phi " << Phi;
        EXPECT_TRUE(Accord(chinois, 100)) << "2145 Phi " << Phi;
        EXPECT_TRUE(Accord(plume, 100)) << "1200 Phi " << Phi;
    }
}

// The azimuth dials of family 11 on a horizontal plane, a wall facing the
// equator and an inclined declining plane of either hemisphere.
//  - 1600, 1610, 1700, spiders: the style is perpendicular to the plane;
//    the point lies on its shadow's direction (its distance is the date
//    scale, not a shadow).
//  - 1630, monofilar: the style is a wire along the plane's y axis one unit
//    above it; x is its shadow's (y is the date scale).
TEST(OmbresFami11, AraigneesEtMonofilaire) {
    struct PlanEssai {
        double Dg, Z;
    };
    for (double Phi : LatitudesEssai) {
        const double equateur = Phi >= 0 ? 0 : 180;
        for (const PlanEssai pl : {PlanEssai{0, 0}, PlanEssai{equateur, 90}, PlanEssai{equateur + 30, 60}}) {
            const g3::Plan plan = g3::PlanDuCadran(pl.Dg, pl.Z);
            for (int type : {1600, 1610, 1700}) {
                if (type == 1700 && pl.Z != 90) continue;
                Bilan bilan;
                Parcourir(
                    type, Phi, pl.Dg, pl.Z, [](BancXy& b) { b.e.graphismes.GrosseurAraignee = 2; },
                    [&](const BancXy& b, const Instant& i) {
                        if (g3::Scal(i.s, plan.n) <= 1e-9 || !b.e.point.EtatPoint.empty()) return;
                        const P2 o = g3::OmbreDuStyle(plan, i.s), p = Point(b);
                        // The point at its own distance along the shadow's direction.
                        const double k = g3::Norme2(p) / g3::Norme2(o);
                        bilan.Comparer(p, {k * o.x, k * o.y}, Tolerance(80), i.Texte());
                    },
                    true);
                EXPECT_TRUE(Accord(bilan, 100)) << type << " Phi " << Phi << " plan " << pl.Dg << "/" << pl.Z;
            }
            if (pl.Z != 90) continue;
            Bilan fil;
            Parcourir(
                1630, Phi, pl.Dg, pl.Z, [](BancXy& b) { b.e.dimensions.Va1 = 1; },
                [&](const BancXy& b, const Instant& i) {
                    if (g3::Scal(i.s, plan.n) <= 1e-9 || !b.e.point.EtatPoint.empty()) return;
                    const P2 o = g3::OmbreDuStyle(plan, i.s);
                    if (std::fabs(o.x) > 20) return;  // beyond any template
                    fil.Comparer({b.Xk(), 0}, {o.x, 0}, Tolerance(15), i.Texte());
                },
                true);
            EXPECT_TRUE(Accord(fil, 100)) << "1630 Phi " << Phi << " plan " << pl.Dg;
        }
    }
}

// The monofilar dial (1630) with the Sun at the zenith: on a wall the Sun
// then stands along the wire, whose shadow has no direction, and the point
// is left out; a hundredth of a degree away the shadow has a direction
// again and the point is the model's (within the 1e-7 degree by which the
// core moves an azimuth on the plane off a whole multiple of 90, which there
// moves it by 1e-5 unit). At the equator's equinox noon on a wall of
// declination 35 the point was thrown 3.17 units out by rounding.
TEST(OmbresFami11, MonofilaireSoleilAuZenith) {
    struct Cas {
        double Phi, Dg;
    };
    int compares = 0;
    for (const Cas c : {Cas{0, 0}, Cas{0, -28}, Cas{0, 35}, Cas{0, 133.7}, Cas{0, 180}, Cas{10, 35}, Cas{-23, -60}}) {
        const std::string nom = "Phi " + std::to_string(c.Phi) + " Dg " + std::to_string(c.Dg);
        const g3::Plan plan = g3::PlanDuCadran(c.Dg, 90);
        BancXy b;
        b.Type(1630).Lieu(c.Phi).Plan(c.Dg, 90);
        b.e.dimensions.Va1 = 1;
        b.e.noyau.AvecRefraction = 0;
        b.Soleil(c.Phi, 0).Calculer();
        ASSERT_GT(g3::SoleilHoraire(0, c.Phi, c.Phi).z, 1 - 1e-15) << nom;
        EXPECT_FALSE(b.e.point.EtatPoint.empty()) << nom << " : point (" << b.Xk() << ", " << b.Yk() << ")";
        for (double De : {c.Phi - 0.01, c.Phi + 0.01}) {
            for (double aH : {-0.01, 0.0, 0.01}) {
                const V3 s = g3::SoleilHoraire(aH, De, c.Phi);
                if (g3::Scal(s, plan.n) <= 1e-9) continue;
                b.Lieu(c.Phi).Plan(c.Dg, 90);
                b.e.point.EtatPoint.clear();
                b.Soleil(De, aH).Calculer();
                const P2 o = g3::OmbreDuStyle(plan, s);
                if (std::fabs(o.x) > 20) continue;  // beyond any template
                EXPECT_TRUE(b.e.point.EtatPoint.empty()) << nom << " De " << De << " aH " << aH;
                EXPECT_NEAR(b.Xk(), o.x, 2e-5) << nom << " De " << De << " aH " << aH;
                ++compares;
            }
        }
    }
    EXPECT_GT(compares, 15);
}

// The spiders (1600, 1610) on a horizontal plane with the Sun at the zenith:
// the Sun then stands along their style, normal to the plane, and its
// shadow has no direction to set the point on: the point is left out. A
// hundredth of a degree away the point lies on the shadow's direction
// again. At the equator's equinox noon the point was set due north by
// rounding.
TEST(OmbresFami11, AraigneesSoleilAuZenith) {
    int compares = 0;
    for (int type : {1600, 1610}) {
        for (double Phi : {0.0, 10.0, -23.0}) {
            const std::string nom = std::to_string(type) + " Phi " + std::to_string(Phi);
            const g3::Plan plan = g3::PlanDuCadran(0, 0);
            BancXy b;
            b.Type(type).Lieu(Phi).Plan(0, 0);
            b.e.graphismes.GrosseurAraignee = 2;
            b.e.noyau.AvecRefraction = 0;
            b.e.astre.Lv = 30;
            b.Soleil(Phi, 0).Calculer();
            EXPECT_FALSE(b.e.point.EtatPoint.empty()) << nom << " : point (" << b.Xk() << ", " << b.Yk() << ")";
            for (double De : {Phi - 0.01, Phi + 0.01}) {
                for (double aH : {-0.01, 0.0, 0.01}) {
                    const V3 s = g3::SoleilHoraire(aH, De, Phi);
                    b.Lieu(Phi).Plan(0, 0);
                    b.e.point.EtatPoint.clear();
                    b.Soleil(De, aH).Calculer();
                    const P2 o = g3::OmbreDuStyle(plan, s), p = Point(b);
                    EXPECT_TRUE(b.e.point.EtatPoint.empty()) << nom << " De " << De << " aH " << aH;
                    const double k = g3::Norme2(p) / g3::Norme2(o);
                    EXPECT_NEAR(p.x, k * o.x, 1e-6) << nom << " De " << De << " aH " << aH;
                    EXPECT_NEAR(p.y, k * o.y, 1e-6) << nom << " De " << De << " aH " << aH;
                    ++compares;
                }
            }
        }
    }
    EXPECT_EQ(compares, 36);
}

// Type 2060: rods Va1 radii long stick out from the top of a vertical unit
// cylinder along the hour lines of a horizontal dial, on the Sun's side of
// the centre (the horizontal trace of each hour plane). The point is the
// shadow of the rod's tip on the cylinder, read from outside, x from the
// wall's point facing the equator. The rod of the hour is the one whose
// hour plane holds the Sun.
TEST(OmbresFami12, CylindreAStylesDePlansHoraires) {
    int sans = 0;
    for (double Phi : LatitudesEssai) {
        // On the equator every hour plane holds the meridian line: one rod
        // for every hour, no dial.
        if (Phi == 0) continue;
        const double equateur = Phi >= 0 ? 0 : 180;
        for (double longueur : {1.0, 0.5}) {
            Bilan bilan;
            Parcourir(
                2060, Phi, equateur, 90, [&](BancXy& b) { b.e.dimensions.Va1 = longueur; },
                [&](const BancXy& b, const Instant& i) {
                    if (i.s.z <= 0) return;
                    P2 m;
                    const bool atteint = ombres_cylindre::Tige(i.s, i.aH, Phi, longueur, m);
                    if (!b.e.point.EtatPoint.empty()) {
                        ++sans;
                        // The program keeps a margin of 0.001 radius on the reach:
                        // a shadow it refuses is at most grazing the cylinder.
                        P2 m2;
                        EXPECT_TRUE(!atteint || !ombres_cylindre::Tige(i.s, i.aH, Phi, longueur + 0.001, m2))
                            << i.Texte();
                        return;
                    }
                    if (!atteint) {
                        if (!ombres_chapeaux::SurLaCouture(m.x)) ADD_FAILURE() << "pas d'ombre " << i.Texte();
                        return;
                    }
                    bilan.Comparer(Point(b), m, Tolerance(30), i.Texte());
                });
            EXPECT_TRUE(Accord(bilan, 50)) << "2060 Phi " << Phi << " Va1 " << longueur;
        }
    }
    EXPECT_GT(sans, 100);  // the hours whose rod casts no shadow on the cylinder
}

// The styleless cylinders of family 13 (unit radius), read where the light
// stands on their own wall:
//  - 2070, vertical, read by azimuth: x is the wall's point facing the Sun,
//    read from outside, from the point of the noon light (the south point,
//    the north one south of the equator; y is the date scale);
//  - 2080, horizontal, its axis across the Sun, read by height: y is the arc
//    from the wall's level point up to the point facing the Sun, downwards
//    (x is the date scale).
TEST(OmbresFami13, CylindresSansStyle) {
    for (double Phi : LatitudesEssai) {
        Bilan vertical, horizontal;
        Parcourir(2070, Phi, 0, 90, [](BancXy& b) { b.e.dimensions.Va1 = 1; }, [&](const BancXy& b, const Instant& i) {
            if (i.s.z <= 0) return;
            const P2 m = g3::Deroule(g3::Horizontal(g3::AzimutDe(i.s)), Phi >= 0 ? 0 : 180, -1);
            if (std::fabs(std::fabs(m.x) - g3::Rad(180)) < 1e-6) return;
            vertical.Comparer({b.Xk(), 0}, {m.x, 0}, Tolerance(40), i.Texte());
        });
        Parcourir(2080, Phi, 0, 0, [](BancXy& b) { b.e.dimensions.Va1 = 1; }, [&](const BancXy& b, const Instant& i) {
            if (i.s.z <= 0) return;
            const V3 face = g3::Unitaire(i.s), niveau = g3::Unitaire({i.s.x, i.s.y, 0});
            horizontal.Comparer({0, b.Yk()}, {0, -g3::Rad(g3::Angle(niveau, face))}, Tolerance(40), i.Texte());
        });
        EXPECT_TRUE(Accord(vertical, 100)) << "2070 Phi " << Phi;
        EXPECT_TRUE(Accord(horizontal, 100)) << "2080 Phi " << Phi;
    }
}

// The portable altitude dials of family 9 that the dial geometry computes,
// turned to the Sun (so one plane for either hemisphere):
//  - 1420, horseshoe: a vertical unit gnomon on the horizontal disc; the
//    point is its tip's shadow, at the angle of the date (from 5 degrees of
//    height up: below, the point is held at the disc's edge on purpose);
//  - 1440, Egyptian rule: the same gnomon on a horizontal rule whose y runs
//    to the Sun (from 8 degrees up: below, held at the rule's end);
//  - 1430 and 1431, horseshoes with a curved style: a cycloid arch two
//    units high (1430) or a quarter astroid of unit radius (1431) stands in
//    the Sun's vertical plane, rising from its foot, Va2 from the centre,
//    toward the Sun, bowed toward the disc; the point is where its shadow
//    ends, at the angle of the date;
//  - 1450, stepped rule: the plane inclined by Z faces the Sun; a
//    horizontal unit style at its top points to the Sun; y is its tip's
//    shadow (x is the date scale);
//  - 2140, conical shepherd's dial: a cone, apex up, half-angle 90 - Z,
//    turned to the Sun; a horizontal unit style sticks out of it at Va3 mm
//    of slant from the apex; the point is its tip's shadow on the cone, its
//    slant distance from the apex kept on the developed cone (the angle
//    there is the date scale).
TEST(OmbresFami9, PortablesTournesAuSoleil) {
    for (double Phi : LatitudesEssai) {
        Bilan sabot, regle;
        const g3::Plan sol = g3::PlanDuCadran(0, 0);
        Parcourir(1420, Phi, 0, 0, [](BancXy& b) { b.e.dimensions.Unite = 20; }, [&](const BancXy& b, const Instant& i) {
            if (g3::HauteurDe(i.s) < 5.01) return;
            const double r = g3::Norme2(g3::OmbreDuStyle(sol, i.s)), L = g3::Rad(i.Lv + 90);
            sabot.Comparer(Point(b), {r * std::cos(L), r * std::sin(L)}, Tolerance(20), i.Texte());
        });
        Parcourir(
            1440, Phi, 0, 0,
            [](BancXy& b) {
                b.e.dimensions.Unite = 20;
                b.e.dimensions.Va1 = 80;
            },
            [&](const BancXy& b, const Instant& i) {
                if (g3::HauteurDe(i.s) < 8.01) return;
                regle.Comparer({0, b.Yk()}, {0, -g3::Norme2(g3::OmbreDuStyle(sol, i.s))}, Tolerance(20), i.Texte());
            });
        Bilan cycloide, astroide;
        for (int type : {1430, 1431}) {
            Parcourir(
                type, Phi, 0, 0,
                [](BancXy& b) {
                    b.e.dimensions.Unite = 50;
                    b.e.dimensions.Va2 = 0.5;
                },
                [&](const BancXy& b, const Instant& i) {
                    const double h = g3::HauteurDe(i.s);
                    if (h <= 0.01) return;
                    // Along the ground away from the foot, toward the Sun.
                    const double r =
                        type == 1430
                            ? 0.5 - g3::OmbreLaPlusProche(
                                        [](double t) { return P2{-(t + std::sin(t)), 1 - std::cos(t)}; }, 0,
                                        std::numbers::pi, h)
                            : 1.5 - g3::OmbreLaPlusProche(
                                        [](double t) { return P2{std::pow(std::cos(t), 3), std::pow(std::sin(t), 3)}; },
                                        0, std::numbers::pi / 2, h);
                    const double L = g3::Rad(i.Lv + 90);
                    (type == 1430 ? cycloide : astroide)
                        .Comparer(Point(b), {r * std::cos(L), r * std::sin(L)}, Tolerance(50), i.Texte());
                });
        }
        EXPECT_TRUE(Accord(cycloide, 100)) << "1430 Phi " << Phi;
        EXPECT_TRUE(Accord(astroide, 100)) << "1431 Phi " << Phi;
        Bilan gradins, cone;
        const double Z = 50;
        Parcourir(
            1450, Phi, 0, Z,
            [](BancXy& b) {
                b.e.dimensions.Unite = 50;
                b.e.dimensions.Va1 = 150;
            },
            [&](const BancXy& b, const Instant& i) {
                if (g3::HauteurDe(i.s) <= 0.01) return;
                const double az = g3::AzimutDe(i.s);
                const g3::Plan plan = g3::PlanDuCadran(az, Z);
                const P2 o = g3::DansLePlan(plan, g3::Ombre(plan, g3::Horizontal(az), i.s));
                gradins.Comparer({0, b.Yk()}, {0, o.y}, Tolerance(50), i.Texte());
            });
        const double unite = 27.5, sommet = 58 * 76 / 14.0 / unite, Zc = 90 - g3::Deg(std::asin(14 / 152.0));
        Parcourir(
            2140, Phi, 0, Zc,
            [&](BancXy& b) {
                EtatDimensions& d = b.e.dimensions;
                d.Unite = unite;
                d.Va1 = 1.5;
                d.Va2 = 58;
                d.Va3 = sommet * unite;
            },
            [&](const BancXy& b, const Instant& i) {
                if (g3::HauteurDe(i.s) <= 0.01 || !b.e.point.EtatPoint.empty()) return;
                const double demi = 90 - Zc;
                const V3 u = g3::Horizontal(g3::AzimutDe(i.s));
                const V3 pied = sommet * (std::sin(g3::Rad(demi)) * u + V3{0, 0, -std::cos(g3::Rad(demi))});
                V3 q;
                if (!g3::SurLeCone(pied + u, i.s, 90 - demi, q)) return;
                // The program's angle on the developed cone, the model's slant.
                const P2 p = Point(b);
                const double A = std::atan2(p.x, sommet - p.y), k = g3::Norme(q);
                cone.Comparer(p, {k * std::sin(A), sommet - k * std::cos(A)}, Tolerance(unite), i.Texte());
            },
            false, -6);  // deep in the night the dial's own cross-check speaks
        EXPECT_TRUE(Accord(gradins, 100)) << "1450 Phi " << Phi;
        EXPECT_TRUE(Accord(cone, 100)) << "2140 Phi " << Phi;
        EXPECT_TRUE(Accord(sabot, 100)) << "1420 Phi " << Phi;
        EXPECT_TRUE(Accord(regle, 100)) << "1440 Phi " << Phi;
    }
}

// The types of families 5 to 15 whose shadow is not checked above, with the
// reason: their drawing is no shadow, it is checked elsewhere, or nothing
// is drawn. Each is a type of the catalogue, of the family given.
TEST(OmbresFami5a15, TypesNonCompares) {
    struct Type {
        int type, famille;
        const char* raison;
    } types[] = {
        {1000, 5, "carte du ciel (projection équidistante depuis le pôle), pas d'ombre"},
        {1010, 5, "astrolabe (projection stéréographique), pas d'ombre"},
        {1020, 6, "projection du ciel sur le plan, pas d'ombre"},
        {1030, 6, "projection du ciel sur le plan, pas d'ombre"},
        {1040, 6, "projection du ciel sur le plan, pas d'ombre"},
        {1300, 8, "échelles indépendantes du lieu (cercle horaire, dates, azimuts)"},
        {1460, 9, "médaille erronée reconstituée telle quelle"},
        {1470, 9, "médaille suspendue : vérifiée par l'essai OmbresFlammeNaviculaQumran.MedailleFlamme"},
        {2010, 9, "anneau : vérifié par l'essai Fami9Geometrie.Bague"},
        {2090, 9, "aucune ligne d'indications, point non programmé"},
        {2148, 9, "vasque de Qumrân : vérifiée par l'essai OmbresFlammeNaviculaQumran.VasqueDeQumran"},
        {2180, 9, "point non programmé"},
        {2190, 9, "point non programmé"},
        {1500, 10, "navicula : vérifiée par l'essai OmbresFlammeNaviculaQumran.Navicula"},
        {1620, 11, "non programmé, rien n'est tracé"},
        {1750, 12, "réglette : vérifiée par l'essai OmbresTracees.RegletteAStyleHelicoidal"},
        {2015, 13, "cavité : vérifiée par l'essai GeometrieAzimut.CaviteCordeHorizontaleLeLongDeLAzimut"},
        {1930, 15, "graphiques"},
        {2400, 15, "cadran d'horloge"},
        {2500, 15, "graphique"},
        {2510, 15, "graphique"},
    };
    BancXy b;
    for (const Type& t : types)
        EXPECT_EQ(b.e.cadran.Catalogue_Cadrans.Famille(t.type), t.famille) << t.type << " " << t.raison;
}
