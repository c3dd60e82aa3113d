// Shadow point of the polar-style dials: worked values and limits, the
// abandon of an unhandled type, and the 3-D check of the hour-line directions
// and of the polar dials' points.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "core/erreurs.h"
#include "core/trigo.h"
#include "geometrie_3d.h"

namespace {

TEST(CalculXyFami1, Equatorial) {
    struct Cas {
        double Phi, Dg, aH, xk, yk;
    } cas[] = {
        {48.83, 180, 90, 1, 0},     {48.83, 0, 90, -1, 0},     {48.83, 180, -30, -0.5, -0.8660254037844387},
        // The face turned to the south pole (Dg 0) sees the hours turn the
        // other way in either hemisphere; the equator's face is Dg 180.
        {-33.9, 0, 90, -1, 0},      {-33.9, 180, 90, 1, 0},    {48.83, 180, 180, 0, 1},
        {0, 180, 90, 1, 0},         {0, 180, -30, -0.5, -0.8660254037844387},
    };
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(c.Phi).Type(200);
        b.e.plan.Dg = c.Dg;
        b.e.astre.aH = c.aH;
        b.e.noyau.AngleRotation = 33;
        b.Calculer();
        SCOPED_TRACE(c.aH);
        EXPECT_TRUE(Proche(b.Xk(), c.xk, 1e-12));
        EXPECT_TRUE(Proche(b.Yk(), c.yk, 1e-12));
        EXPECT_EQ(b.e.noyau.AngleRotation, 0);
    }
}

// On a vertical south dial the hour line's angle at the centre is
// atan(cos Phi tan aH): the hour angle that gives a chosen angle.
double AngleHorairePour(double YCK, double Phi) { return g3::Deg(std::atan(std::tan(g3::Rad(YCK)) / std::cos(g3::Rad(Phi)))); }

TEST(CalculXyFami1, CarreArreteAuBordDuCarre) {
    // The hour line stops on the square's long side (|Yk| = 1) below 26.57
    // degrees from the noon line, on its short side (|Xk| = 0.5) beyond.
    struct Cas {
        double YCK, xk, yk;
    } cas[] = {{10, 0.17632698070846498, -1}, {60, 0.5, -0.28867513459481287}, {-60, -0.5, -0.28867513459481287}};
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Plan(0, 90).Type(250);
        b.e.astre.aH = AngleHorairePour(c.YCK, 48.83);
        b.e.noyau.AngleRotation = 33;
        b.Calculer();
        SCOPED_TRACE(c.YCK);
        EXPECT_TRUE(Proche(b.e.astre.YCK, c.YCK, 1e-6));
        EXPECT_TRUE(Proche(b.Xk(), c.xk, 1e-6));
        EXPECT_TRUE(Proche(b.Yk(), c.yk, 1e-6));
        EXPECT_EQ(b.e.noyau.AngleRotation, 0);
    }
}

TEST(CalculXyFami1, LignesDepuisLeCentreCherchentUneDeclinaisonEclairee) {
    // Early morning on a north wall: lit only by the summer Sun.
    BancXy b;
    b.Lieu(48.83).Plan(180, 90).Type(260);
    b.e.astre.aH = -110;
    b.Calculer();
    EXPECT_EQ(b.e.astre.De, 24);
    EXPECT_EQ(b.e.point.EtatPoint, "");
    EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), 1, 1e-12));

    // Noon on a north wall is never lit: the point, its status and the
    // rotation are left as the last declination tried made them.
    BancXy n;
    n.Lieu(48.83).Plan(180, 90).Type(270);
    n.e.astre.aH = 0;
    n.PointConnu();
    n.e.noyau.AngleRotation = 33;
    n.Calculer();
    EXPECT_EQ(n.e.astre.De, 24);
    EXPECT_EQ(n.e.point.EtatPoint, "N.E.");
    EXPECT_TRUE(n.PointInchange());
    EXPECT_EQ(n.e.noyau.AngleRotation, 33);
}

TEST(CalculXyFami1, CerclesDesDates) {
    // Style on the circumference at YCK = 0 (moved to 1e-7): the point at
    // (0, -2r); style at the centre: at r in the direction YCK.
    struct Cas {
        int type;
        double Lv, YCK, xk, yk;
    } cas[] = {
        {310, 90, 0, 0, -2},      // L 180: r = 1
        {310, 270, 0, 0, -0.6},   // L 360 folded to 0: r = 0.3
        {300, 270, 0, 0, -2},     // L 360: r = 1
        {300, 90, 0, 0, -1.3},    // L 180: r = 0.65
        {320, 90, 30, 0.325, -0.5629165124598851},
        {330, 90, -30, -0.5, -0.8660254037844387},
        {330, 0, 90, 0.65, 0},   // L 90: r = 0.65
        // A day just before the winter solstice, or a chosen day's longitude
        // written 0..360, is on the same year: never inside the inner circle
        // nor beyond the dial.
        {300, -91, 0, 0, -1.9961111111111111}, // L 359: r = 0.998056
        {310, -91, 0, 0, -0.60777777777777775}, // L 359 folded to 1: r = 0.303889
        {300, 300, 0, 0, -0.71666666666666667},  // L 30 (Lv 300 is Lv -60): r = 0.358333
    };
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Type(c.type);
        b.e.astre.Lv = c.Lv;
        b.e.astre.YCK = c.YCK;
        b.Calculer();
        SCOPED_TRACE(c.type);
        EXPECT_TRUE(Proche(b.Xk(), c.xk, 1e-6));
        EXPECT_TRUE(Proche(b.Yk(), c.yk, 1e-12));
        if (c.YCK == 0 && c.type <= 310) {
            EXPECT_EQ(b.e.astre.YCK, 0.0000001);
        }
    }
}

TEST(CalculXyFami1, PolairesLaissentLaRotation) {
    // A polar south plane at 48.83: the drawing stays turned by Sprim after
    // type 500, straight after 510.
    for (int type : {500, 510}) {
        BancXy b;
        b.Lieu(48.83).Plan(30, g3::Deg(std::atan2(std::tan(g3::Rad(48.83)), std::cos(g3::Rad(30))))).Type(type);
        b.e.astre.Lv = 100;
        b.Soleil(8, 20).Calculer();
        ASSERT_NE(b.e.plan.Sprim, 0);
        EXPECT_EQ(b.e.noyau.AngleRotation, type == 500 ? b.e.plan.Sprim : 0) << type;
    }
}

TEST(CalculXyFami1, ColonnePercee) {
    struct Cas {
        double He, Va1, aH;
        const char* etatJour;
    } cas[] = {{12, 20, 0.3, " N"}, {12.01, 20, 0.3, ""}, {12, 15, 0.3, ""}, {12, 20, 30, " N"}};
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Type(2020);
        b.e.instant.He = c.He;
        b.e.dimensions.Va1 = c.Va1;
        b.e.point.EtatPoint = "N.E.";
        b.e.point.EtatJour = " Nuit ";
        b.Soleil(10, c.aH).Calculer();
        SCOPED_TRACE(c.He);
        EXPECT_EQ(b.e.point.EtatJour, c.etatJour);
    }
    // Noon (aH rounds to 0): the height of the Sun at the column line's
    // declination, Va1 capped at 24.
    BancXy b;
    b.Lieu(48.83).Type(2020);
    b.e.dimensions.Va1 = 30;
    b.Soleil(5, -0.5).Calculer();
    EXPECT_EQ(b.e.astre.De, 24);
    EXPECT_TRUE(Proche(b.e.astre.ha, 90 - 48.83 + 24, 1e-4));
    EXPECT_EQ(b.Xk(), 0);
    EXPECT_TRUE(Proche(b.Yk(), -tanD(b.e.astre.ha) * 2 + 0.5, 1e-12));
    // A point above the column's top is held at 3, one far below at -15;
    // at noon the height is 90 - 20 - 24 = 46 degrees for Va1 = -24.
    struct Limite {
        double Va1, aH, yk;
        const char* etat;
    } limites[] = {{24, 150, 3, "N.E."}, {24, 0, -15, "N.E."}, {-24, 0, -2 * std::tan(g3::Rad(46)) + 0.5, ""}};
    for (const auto& l : limites) {
        BancXy h;
        h.Lieu(20).Type(2020);
        h.e.dimensions.Va1 = l.Va1;
        h.Soleil(10, l.aH).Calculer();
        SCOPED_TRACE(l.aH);
        EXPECT_EQ(h.e.point.EtatPoint, l.etat);
        EXPECT_TRUE(Proche(h.Yk(), l.yk, 1e-9));
    }
}

TEST(CalculXyFami1, TypeNonProgrammeAbandonne) {
    for (int type : {380, 1800}) {
        BancXy b;
        const auto a = b.Type(type).CalculerAbandon();
        ASSERT_TRUE(a) << type;
        EXPECT_EQ(a->Prompt(), " Calcul xy fami 1 non programmé pour le cadran :  " + std::to_string(type));
        EXPECT_EQ(a->Titre(), " Aviser le programmeur. SVP ");
        EXPECT_EQ(a->Boutons(), Boutons::Information);
    }
}

// 3-D: the hour line of a polar style runs from the dial centre (where the
// polar style through the right style's tip meets the plane) through the
// tip's shadow. Type 260 gives its unit direction; its y is multiplied by
// -1 south of the equator (the southern dial drawn mirrored, the generators
// turn it back), 1 on the equator and north of it. The centre
// comes from Ro rounded to 3 decimals: the tolerance grows with its distance.
TEST(CalculXyFami1, Controle3DDirectionDesLignesHoraires) {
    const int compares = ParcourirGrille(
        LieuxEssai, PlansEssai, [](BancXy& b) { b.Type(260); },
        [](BancXy& b, const g3::V3& s) {
            const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
            const g3::V3 P = g3::PoleNord(b.e.lieu.Phi);
            // A polar plane has no centre. On an equatorial plane the hour is
            // taken at the first declination of -24, 0, 24 that is not behind
            // it: the equinox Sun grazes the plane and gives no direction.
            if (std::fabs(g3::Scal(P, pl.n)) < 1e-6 || std::fabs(g3::Scal(P, pl.n)) > 1 - 1e-9) return;
            const g3::P2 C = g3::DansLePlan(pl, pl.n - (1 / g3::Scal(P, pl.n)) * P);
            const g3::P2 T = g3::OmbreDuStyle(pl, s);
            const g3::P2 d = T - C;
            const double l = g3::Norme2(d);
            const double tol = 1e-5 * (1 + g3::Norme2(C) / l);
            const double sgn = b.e.lieu.Phi < 0 ? -1 : 1;
            EXPECT_TRUE(Proche(b.Xk(), d.x / l, tol));
            EXPECT_TRUE(Proche(b.Yk(), d.y / l * sgn, tol));
        });
    EXPECT_GT(compares, 100);
}

// 3-D: on a polar plane the long polar style, 1 unit from the plane, casts
// a line through the tip's shadow, parallel to the axis; types 500 and 510
// put their point on it (the date only slides it along), in both
// hemispheres and on the equator.
TEST(CalculXyFami1, Controle3DPolairesSurLOmbreDuStyle) {
    struct PlanPolaire {
        double Phi, Dg;
    } plans[] = {{48.83, 0}, {48.83, 30}, {48.83, -50}, {-33.9, 180}, {-33.9, 160}, {0, 0}, {0, 90}};
    int compares = 0;
    BancXy b;
    for (const auto& pp : plans) {
        // tan Z = tan Phi / cos Dg puts the axis in the plane.
        double Z = pp.Phi == 0 && pp.Dg == 90 ? 90
                                              : g3::Deg(std::atan(std::tan(g3::Rad(pp.Phi)) / std::cos(g3::Rad(pp.Dg))));
        if (Z < 0) Z += 180;
        for (int type : {500, 510}) {
            for (double De : DeclinaisonsEssai) {
                for (double aH : AnglesHorairesEssai) {
                    b.Lieu(pp.Phi).Plan(pp.Dg, Z).Type(type);
                    b.e.astre.Lv = 50;
                    b.Soleil(De, aH);
                    if (!b.SansStatut()) continue;
                    const g3::V3 s = g3::Soleil(b.e.astre.Az, b.e.astre.ha);
                    b.Calculer();
                    if (!b.SansStatut()) continue;
                    const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
                    const g3::V3 P = g3::PoleNord(pp.Phi);
                    ASSERT_LT(std::fabs(g3::Scal(P, pl.n)), 1e-9) << pp.Phi << " " << pp.Dg;
                    const g3::P2 T = g3::OmbreDuStyle(pl, s);
                    const g3::P2 d = g3::DansLePlan(pl, P);
                    const g3::P2 q{b.Xk(), b.Yk()};
                    SCOPED_TRACE(std::to_string(pp.Phi) + " " + std::to_string(pp.Dg) + " aH " + std::to_string(aH));
                    EXPECT_LT(g3::DistanceALaDroite(q, T, d), 1e-5 * (1 + g3::Norme2(q)));
                    ++compares;
                }
            }
        }
    }
    EXPECT_GT(compares, 100);
}

}  // namespace
