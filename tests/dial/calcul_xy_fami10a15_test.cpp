// Shadow point of the navicula, the azimuth dials, the cylinder with rod
// styles, the styleless cylinders and the graphs: worked values, statuses,
// the messages of every family for a type it does not handle, and the 3-D
// checks of the azimuth dials, the rods and the styleless cylinders.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "geometrie_3d.h"

namespace {

// A type that its family does not handle (2975 is given the family where no
// catalogued type is left): the family's message once per run, the point
// left as it was and marked.
TEST(CalculsXyFamilles, MessagesDesTypesNonProgrammes) {
    struct Cas {
        int type, famille;
        const char* message;
    } cas[] = {
        {910, 4, " XY de ce type de cadran non trouvé  910"},
        {960, 4, " XY de ce type de cadran non trouvé  960"},
        {2975, 5, "  Xy fami 5  non programmé 2975"},
        {2975, 6, " XY non programmé  2975"},
        {2975, 7, " XY non programmé  2975"},
        {2975, 10, " ZidIrAdad typca xy 2975"},
        {1620, 11, "Non programmé, cadran type :  1620"},
        {1750, 12, " XY d'un cadran famille 12 (heure par plan horaire)  non programmé  1750"},
        {2975, 13, " XY Fami 13 cadran non trouvé"},
        {1930, 15, " ZidIrAdad procédure calculs xy cadrans fami 15"},
        {2400, 15, " ZidIrAdad procédure calculs xy cadrans fami 15"},
    };
    for (const auto& c : cas) {
        BancXy b;
        b.e.cadran.Catalogue_Cadrans.FixerFamille(2975, c.famille);
        b.t.dialogues.Message(c.message);
        b.Type(c.type).PointConnu().Calculer().Calculer();
        EXPECT_EQ(b.e.cadran.Fami, c.famille);
        EXPECT_EQ(b.e.point.EtatPoint, EtatNonProgramme) << c.type;
        EXPECT_TRUE(b.PointInchange());
    }
    // Types drawn by their generators alone: nothing computed, nothing shown.
    for (int type : {1500, 2015}) {
        BancXy b;
        b.e.point.EtatPoint = "N.E.";
        b.Type(type).PointConnu().Calculer();
        EXPECT_TRUE(b.PointInchange());
        EXPECT_EQ(b.e.point.EtatPoint, "N.E.");
    }
}

TEST(CalculXyFami10a15, Araignees) {
    struct Cas {
        int type;
        double Lv, r;
    } cas[] = {{1600, 270, 1}, {1600, 0, 0.625}, {1610, 90, 1}, {1610, 270, 0.5}, {1700, 0, 0.475}};
    for (const auto& c : cas) {
        BancXy b;
        b.Type(c.type);
        b.e.graphismes.GrosseurAraignee = 4;
        b.e.point.RayonAraignee = 9;
        b.e.astre.Lv = c.Lv;
        b.e.astre.Ygk = 30;
        b.Calculer();
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.Lv));
        EXPECT_TRUE(Proche(b.Xk(), 0.5 * c.r, 1e-12));
        EXPECT_TRUE(Proche(b.Yk(), -std::cos(g3::Rad(30)) * c.r, 1e-12));
        EXPECT_EQ(b.e.point.RayonAraignee, c.r);  // kept for the comments of every spider
    }
    // The monofilar dial: y is the date, by the declination for the
    // figure-eights, by the longitude for the year's sinuous lines.
    struct Date {
        double Va6, Va1, De, Lv, yk;
        int option;
    } dates[] = {{-1, 1, -24, 0, 0, -1}, {-1, 1, 23.44, 0, -(23.44 + 24) / 14, -1}, {0, 2, 10, 150, -3, 0}};
    for (const auto& d : dates) {
        BancXy b;
        b.Type(1630);
        b.e.dimensions.Va6 = d.Va6;
        b.e.dimensions.Va1 = d.Va1;
        b.e.astre.De = d.De;
        b.e.astre.Lv = d.Lv;
        b.e.astre.Ygk = 30;
        b.e.astre.GKS = 45;
        b.Calculer();
        EXPECT_TRUE(Proche(b.Yk(), d.yk, 1e-12)) << d.De;
        EXPECT_EQ(b.e.dimensions.Option_Fami11, d.option);
    }
    // The Sun in the plane: a range status, never inf.
    BancXy z;
    z.Type(1630);
    z.e.astre.Ygk = 30;
    z.e.astre.GKS = 0;
    z.Calculer();
    EXPECT_EQ(z.e.point.EtatPoint, "x trop grand");
    EXPECT_TRUE(std::isfinite(z.Xk()));
}

TEST(CalculXyFami10a15, TigesHorsDePortee) {
    // Rods 0.5 radius long reach the cylinder within asin(1 / 1.501) = 41.78
    // degrees of their own direction.
    BancXy b;
    b.Lieu(48.83).Type(2060);
    b.e.dimensions.Va1 = 0.5;
    b.e.astre.aH = 0;  // the noon rod points south (P = 0)
    b.e.astre.ha = 30;
    b.e.astre.Az = 45;
    b.PointConnu().Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, " N.E.");
    EXPECT_TRUE(b.PointInchange());
    b.e.astre.Az = 41.7;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "");
    // Facing the rod: its tip's shadow straight below it.
    b.e.astre.Az = 0;
    b.Calculer();
    EXPECT_TRUE(Proche(b.Yk(), -0.5 * std::tan(g3::Rad(30)), 1e-12));
    EXPECT_EQ(b.Xk(), 0);
    // An azimuth beyond 180 is brought back (the shared value changes).
    b.e.astre.Az = 350;
    b.Calculer();
    EXPECT_EQ(b.e.astre.Az, -10);
}

TEST(CalculXyFami10a15, CylindresSansStyle) {
    BancXy b;
    b.Lieu(-33.9).Type(2070);
    b.e.dimensions.Va1 = 2;
    b.e.dimensions.Va6 = 1;
    b.e.astre.Az = 200;
    b.e.astre.De = 10;
    b.e.astre.Lv = 90;
    b.Calculer();
    // South of the equator the azimuth is read from the north point: 200 is
    // 20 degrees east of it, to the left from outside.
    EXPECT_TRUE(Proche(b.Xk(), -g3::Rad(20), 1e-12));
    EXPECT_TRUE(Proche(b.Yk(), 10.0 / 25 * 2, 1e-12));
    b.e.dimensions.Va6 = 0;
    b.Calculer();
    EXPECT_TRUE(Proche(b.Yk(), 90.0 / 180 * 2, 1e-12));

    BancXy h;
    h.Type(2080);
    h.e.dimensions.Va1 = 1;
    h.e.astre.Lv = 180;
    h.e.astre.ha = 40;
    for (double aH : {0.0, 0.01, -0.01}) {
        h.e.astre.aH = aH;
        h.Calculer();
        EXPECT_EQ(h.e.point.EtatPoint, aH > 0 ? "Aprés midi" : "") << aH;
        EXPECT_TRUE(Proche(h.Xk(), 0.5, 1e-12));
    }
}

TEST(CalculXyFami10a15, Graphes) {
    // One year spans Va1 units, centred on day 181 (182 in a year divisible
    // by 4, 1900 included).
    struct Cas {
        double An, jour, Va1, xk;
    } cas[] = {{2024, 182, 0.7, 0}, {2023, 181, 0.7, 0}, {1900, 182, 1, 0}, {2023, 181 + 365, 0.7, 0.7},
               {2023, 181 - 36.5, 1, -0.1}};
    for (int type : {2500, 2510}) {
        for (const auto& c : cas) {
            BancXy b;
            b.Type(type);
            b.e.instant.An = c.An;
            b.e.graphismes.JourGraphe = c.jour;
            b.e.graphismes.OrdonneeGraphe = 90;
            b.e.dimensions.Va1 = c.Va1;
            b.Calculer();
            EXPECT_TRUE(Proche(b.Xk(), c.xk, 1e-12)) << c.An << " " << c.jour;
            EXPECT_TRUE(Proche(b.Yk(), g3::Rad(45), 1e-12));
        }
    }
}

// 3-D: the spider and the canonical dial put the Sun in the direction of -s
// along the plane; the monofilar dial's x is where the shadow of a wire along
// y, 1 unit above the plane, falls.
TEST(CalculXyFami10a15, Controle3DCadransDAzimut) {
    for (int type : {1600, 1630, 1700}) {
        const int compares = ParcourirGrille(
            LieuxEssai, PlansEssai,
            [type](BancXy& b) {
                b.Type(type);
                b.e.graphismes.GrosseurAraignee = 3;
                b.e.dimensions.Va1 = 1;
                b.e.astre.Lv = 77;
            },
            [type](BancXy& b, const g3::V3& s) {
                const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
                if (type == 1630) {
                    const g3::P2 fil = g3::Croisement(g3::DansLePlan(pl, (-1 / g3::Scal(s, pl.n)) * s), {0, 1},
                                                      {0, 0}, {1, 0});
                    EXPECT_TRUE(Proche(b.Xk(), fil.x));
                    return;
                }
                const g3::P2 d = g3::DansLePlan(pl, (-1) * s);
                const double r = std::hypot(b.Xk(), b.Yk());
                EXPECT_TRUE(ProchePoint(b.Xk(), r * d.x / g3::Norme2(d), r));
                EXPECT_TRUE(ProchePoint(b.Yk(), r * d.y / g3::Norme2(d), r));
            });
        EXPECT_GT(compares, 100) << type;
    }
}

// 3-D: a rod Va1 long stands out of the cylinder of radius 1 along the
// trace of the Sun's hour plane on the horizon, on the Sun's side; its tip's
// ray meets the cylinder at a height (y) and an azimuth, x = -azimuth in
// radians, taken from the north in the south. On the equator every hour
// plane has the same trace: not compared.
TEST(CalculXyFami10a15, Controle3DTigesHoraires) {
    const std::vector<PlanEssai> horizontal = {{0, 0, "horizontal"}};
    int compares = 0;
    for (double Va1 : {0.5, 1.0}) {
        compares += ParcourirGrille(
            {48.83, -33.9}, horizontal,
            [Va1](BancXy& b) {
                b.Type(2060);
                b.e.dimensions.Va1 = Va1;
            },
            [Va1](BancXy& b, const g3::V3& s) {
                const g3::V3 haut{0, 0, 1};
                g3::V3 trace = g3::Unitaire(g3::Vect(g3::Vect(g3::PoleNord(b.e.lieu.Phi), s), haut));
                if (g3::Scal(trace, s) < 0) trace = (-1) * trace;
                const g3::V3 h = g3::SurLeCylindre((1 + Va1) * trace, s);
                double azimut = g3::Deg(std::atan2(h.y, h.x));
                if (b.e.lieu.Phi < 0) azimut = g3::Deg(std::atan2(-h.y, -h.x));
                EXPECT_TRUE(Proche(b.Xk(), -g3::Rad(azimut)));
                EXPECT_TRUE(Proche(b.Yk(), h.z));
            });
    }
    EXPECT_GT(compares, 20);
}

// 3-D: the styleless cylinders read the Sun's azimuth (2070, -x, from the
// noon light: the north south of the equator) and height (2080, -y), in
// radians, read back from s.
TEST(CalculXyFami10a15, Controle3DCylindresSansStyle) {
    const std::vector<PlanEssai> horizontal = {{0, 0, "horizontal"}};
    for (int type : {2070, 2080}) {
        const int compares = ParcourirGrille(
            LieuxEssai, horizontal,
            [type](BancXy& b) {
                b.Type(type);
                b.e.dimensions.Va1 = 1;
            },
            [type](BancXy& b, const g3::V3& s) {
                if (type == 2070) {
                    const double sens = b.e.lieu.Phi < 0 ? -1 : 1;
                    EXPECT_TRUE(Proche(-b.Xk(), std::atan2(sens * s.y, sens * s.x)));
                } else {
                    EXPECT_TRUE(Proche(-b.Yk(), std::asin(s.z)));
                }
            },
            [](const BancXy& b) { return b.e.point.EtatPoint.empty() || b.e.point.EtatPoint == "Aprés midi"; });
        EXPECT_GT(compares, 20) << type;
    }
}

}  // namespace
