// Shadow point of the point-style dials: worked values, the statuses of each
// surface, the pieces of the drawings cut open, the vase's search, the flower
// pot's limits, the abandon of an unhandled type, and the 3-D checks of the
// plane dial, the column and the spherical cavity.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "core/erreurs.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy_familles.h"
#include "geometrie_3d.h"

namespace {

// The bench with the Sun given directly on the plane (Ygk, GKS) and the
// statuses cleared, as the tests of single formulas need.
BancXy& SurLePlan(BancXy& b, int type, double Ygk, double GKS) {
    b.Type(type);
    b.e.astre.Ygk = Ygk;
    b.e.astre.GKS = GKS;
    b.e.point.EtatPoint = "";
    b.e.point.EtatJour = "";
    return b;
}

TEST(CalculXyFami2, StyleDroitEtSonContour) {
    BancXy b;
    SurLePlan(b, 700, 30, 45).Calculer();
    EXPECT_TRUE(Proche(b.Xk(), 0.5, 1e-12));
    EXPECT_TRUE(Proche(b.Yk(), -0.8660254037844386, 1e-12));
    EXPECT_TRUE(Proche(b.e.point.Rayon_Point, 1, 1e-12));

    // Type 710 inside its outline; GKS chosen so that the point falls where
    // the case says.
    const double versLeHaut = 180, aDroite = 90;
    struct Cas {
        double Dg;
        int allongees;
        double Ygk, distance;
        const char* etat;
    } cas[] = {
        {0, 0, aDroite, 5.2, "ne"},      {0, 0, aDroite, 4.9, ""},         {0, 0, versLeHaut, 0.31, "ne"},
        {0, 0, versLeHaut, 0.29, ""},    {0, 0, 0, 4.1, "ne"},             {0, 0, 0, 3.9, ""},
        {75, 0, versLeHaut, 4.9, ""},    {75, 0, versLeHaut, 5.1, "ne"},   {0, -1, versLeHaut, 0.31, ""},
    };
    for (const auto& c : cas) {
        BancXy v;
        v.Lieu(48.83).Plan(c.Dg, 90);
        v.e.cadran.lignes.HeuresAllongees = c.allongees;
        SurLePlan(v, 710, c.Ygk, g3::Deg(std::atan(1 / c.distance))).Calculer();
        SCOPED_TRACE(std::to_string(c.distance) + " Dg " + std::to_string(c.Dg));
        EXPECT_EQ(v.e.point.EtatPoint, c.etat);
        EXPECT_TRUE(Proche(v.e.point.Rayon_Point, c.distance, 1e-12));
    }
}

TEST(CalculXyFami2, SoleilDansLePlanDonneUnStatut) {
    // GKS exactly 0: the ball's shadow is at infinity; the point gets a range
    // status, finite coordinates and a finite radius.
    for (int type : {700, 710}) {
        BancXy b;
        SurLePlan(b, type, 30, 0).Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, "y trop grand") << type;
        EXPECT_TRUE(std::isfinite(b.Xk()) && std::isfinite(b.Yk()));
        EXPECT_EQ(b.e.point.Rayon_Point, 0);
    }
}

TEST(CalculXyFami2, EauRefracteLeRayon) {
    // Under water the ray from the Sun at zenith distance z goes on at the
    // zenith distance whose sine is sin z / 1.333; ha is given back.
    BancXy b;
    b.Lieu(48.83).Plan(0, 0).Type(700);
    b.e.dessin.AirEau = -1;
    b.Soleil(10, 35);
    const double Az = b.e.astre.Az, ha = b.e.astre.ha;
    b.Calculer();
    EXPECT_EQ(b.e.astre.ha, ha);
    const double refractee = 90 - g3::Deg(std::asin(std::sin(g3::Rad(90 - ha)) / 1.333));
    const g3::P2 t = g3::OmbreDuStyle(g3::PlanDuCadran(0, 0), g3::Soleil(Az, refractee));
    EXPECT_TRUE(Proche(b.Xk(), t.x));
    EXPECT_TRUE(Proche(b.Yk(), t.y));
}

TEST(CalculXyFami2, PremierPointApresLeDemarrage) {
    // The first point computed after start-up is drawn, whichever side of a
    // cut of the drawing it lies on: nothing from before it marks it.
    struct Cas {
        int type;
        double aH, Ygk;
    } cas[] = {{580, -30, 0}, {1910, -30, 0}, {1910, 0, 0}, {2100, 0, 50}, {2150, 0, 25}, {2150, 0, 4}};
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Plan(0, 0).Type(c.type);
        b.e.dimensions.Va1 = c.type == 2100 ? 42 : 0.5;
        b.e.astre.aH = c.aH;
        b.e.astre.De = 10;
        SurLePlan(b, c.type, c.Ygk, 40);
        b.e.astre.ha = 40;
        b.Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, "") << c.type;
        EXPECT_EQ(b.e.point.EtatJour, "") << c.type;
    }
}

// The points of a sequence, each with whether a line goes straight on to it
// from the one before (the first point of the sequence joins anything).
struct Suite {
    MorceauDeveloppe avant;
    bool premier = true;
    bool Joint(const MorceauDeveloppe& m) {
        const bool joint = premier || Joignables(avant, m);
        premier = false;
        avant = m;
        return joint;
    }
};

TEST(CalculXyFami2, CycloideSauteDUnBoutALAutre) {
    // H = Sigma - aH, with Sigma 0 on this plane. The point crosses from one
    // end of the drawing to the other when the Sun crosses the sub-style
    // (H = 0): the line starts anew there; "QQ" beyond the range.
    BancXy b;
    b.Lieu(48.83).Plan(0, 48.83).Type(580);
    ASSERT_EQ(b.e.plan.Sigma, 0);
    struct Pas {
        double H;
        const char* etat;
        bool joint;
    } suite[] = {{-88.9, "", true}, {-88.9, "", true}, {-89, "QQ", true}, {-0.5, "", true}, {0.5, "", false},
                 {30, "", true},    {90, "", true},    {91, "QQ", true},  {90.9, "", true}};
    Suite pieces;
    for (const auto& p : suite) {
        b.e.astre.aH = -p.H;
        b.e.astre.De = 10;
        b.Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, p.etat) << p.H;
        EXPECT_EQ(b.e.noyau.AngleRotation, 0);
        EXPECT_EQ(pieces.Joint(b.e.point.Morceau), p.joint) << p.H;
    }
}

TEST(CalculXyFami2, CylindresEtDemiCylindres) {
    BancXy b;
    b.Lieu(48.83).Plan(0, 41.17).Type(1900).PointConnu();
    b.e.astre.aH = b.e.plan.Sigma + 95;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "QQ");
    EXPECT_TRUE(b.PointInchange());
    b.e.astre.aH = b.e.plan.Sigma + 94.9;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "");

    // The two half cylinders: x runs from -pi to pi, the shadow passing from
    // one to the other where the hour angle changes sign. Unrolled from the
    // line of midnight, they are cut along the line of noon: a line goes on
    // across midnight and starts anew after noon.
    BancXy d;
    d.Type(1910);
    d.e.astre.De = 20;
    struct Pas {
        double aH, xk;
        bool joint;
    } suite[] = {{-10, -170, true}, {-5, -175, true}, {5, 175, false}, {179, 1, true}, {-179, -1, true},
                 {-0.5, -179.5, true}, {0, 180, false}};
    Suite pieces;
    for (const auto& p : suite) {
        d.e.astre.aH = p.aH;
        d.Calculer();
        EXPECT_EQ(d.e.point.EtatPoint, "") << p.aH;
        EXPECT_TRUE(Proche(d.Xk(), g3::Rad(p.xk), 1e-12));
        EXPECT_TRUE(Proche(d.Yk(), -std::tan(g3::Rad(20)), 1e-12));
        EXPECT_EQ(pieces.Joint(d.e.point.Morceau), p.joint) << p.aH;
    }
}

TEST(CalculXyFami2, StatutsDesSurfaces) {
    struct Cas {
        int type;
        double Ygk, GKS, ha, Az;
        const char* etatPoint;
        const char* etatJour;
    } cas[] = {
        // Scaphe cylinder: night below -0.1; a shadow near the cut of the
        // drawing, at the half turn, is drawn.
        {1920, 30, 20, -0.2, 0, "", "Nuit"},
        {1920, 179.5, 20, 10, 0, "", ""},
        {1920, 30, 20, 10, 0, "", ""},
        // Polar section: Sun below the section or the observed face.
        {1940, 30, 0.05, 10, -30, " QQ", ""},
        {1940, 30, 20, -1.5, -30, "", "Nuit"},
        {1940, 30, 20, 10, 100, " GKS sur coupe longitudinale négative", ""},
        {1940, 30, 20, 10, -30, "", ""},
        // Tile: Sun above its longitudinal plane.
        {1990, 120, 20, 10, 0, "Au dessus du plan longitudinal", ""},
        {1990, 60, 20, 10, 0, "", ""},
        // Well: night below -0.01.
        {1970, 30, 20, -0.02, 0, "", "Nuit"},
    };
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Plan(0, 90);
        b.e.dimensions.Va4 = -90;  // the east face of the polar section
        SurLePlan(b, c.type, c.Ygk, c.GKS);
        b.e.astre.ha = c.ha;
        b.e.astre.Az = c.Az;
        b.Calculer();
        SCOPED_TRACE(std::to_string(c.type) + " Ygk " + std::to_string(c.Ygk));
        EXPECT_EQ(b.e.point.EtatPoint, c.etatPoint);
        EXPECT_EQ(b.e.point.EtatJour, c.etatJour);
    }
    // The well folds the shared Ygk.
    BancXy p;
    SurLePlan(p, 1970, 270, 20);
    p.e.astre.ha = 20;
    p.Calculer();
    EXPECT_EQ(p.e.astre.Ygk, -90);
    EXPECT_TRUE(Proche(p.Xk(), g3::Rad(90), 1e-12));
}

TEST(CalculXyFami2, Scotie) {
    // The ball 0.99 radius from the axis. The other face is lit when the Sun
    // stands above it.
    BancXy b;
    b.Lieu(48.83).Plan(0, 90);
    b.e.dimensions.Va1 = 0.01;
    b.e.dimensions.Va2 = 180;
    b.e.dimensions.Va6 = -90;
    SurLePlan(b, 1980, 200, 30);
    b.e.astre.ha = 20;
    b.e.astre.Az = 100;  // above the face at Dg - Va6 = 90
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "Autre face");
    b.e.astre.Az = -60;
    b.e.astre.Ygk = 200;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "");
    // D = Ygk - Va2 = 20: in the section the ray from the ball reaches the
    // rim at E, with sin(D - E) = 0.99 sin D (sines in the triangle axis,
    // ball, point), at the chord's length L from the ball.
    const double E = 20 - g3::Deg(std::asin(0.99 * std::sin(g3::Rad(20))));
    EXPECT_TRUE(Proche(b.Yk(), -g3::Rad(E), 1e-12));
    EXPECT_TRUE(Proche(b.Xk(), std::tan(g3::Rad(30)) * std::hypot(std::sin(g3::Rad(E)), std::cos(g3::Rad(E)) - 0.99),
                       1e-12));
}

TEST(CalculXyFami2, ColonneHorsDePortee) {
    // (Va2 + 1) sin A beyond 1: no shadow on the column; the point and the
    // rotation are left as they were.
    BancXy b;
    b.Lieu(48.83).Plan(0, 90).Type(2030);
    b.e.dimensions.Va2 = 0.1;
    b.e.astre.Az = 110;  // A = 110: 1.1 sin 110 = 1.034
    b.e.astre.ha = 30;
    b.PointConnu();
    b.e.noyau.AngleRotation = 33;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "N.E.");
    EXPECT_TRUE(b.PointInchange());
    EXPECT_EQ(b.e.noyau.AngleRotation, 33);
    // Facing the style (A = 0): the tip's shadow straight below it.
    b.e.astre.Az = 0;
    b.e.point.EtatPoint = "";
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, "");
    EXPECT_EQ(b.Xk(), 0);
    EXPECT_TRUE(Proche(b.Yk(), -0.1 * std::tan(g3::Rad(30)), 1e-12));
    EXPECT_EQ(b.e.noyau.AngleRotation, 0);
}

TEST(CalculXyFami2, VaseConiqueCoupeSaCouture) {
    // A ball at the centre of the top of a cone of half-angle 42 degrees.
    BancXy b;
    b.Lieu(48.83).Plan(0, 0).Type(2100);
    b.e.dimensions.Va1 = 42;
    b.e.astre.ha = 40;
    // The cone is cut along the generatrix of Ygk 180: a line crossing it
    // starts anew; one passing the noon generatrix (Ygk 0, which the core
    // moves to 1e-7) goes on. Every point is drawn.
    struct Pas {
        double Ygk;
        bool joint;
    } suite[] = {{50, true},  {60, true},   {-60, true},    {-50, true},    {1e-7, true}, {40, true},
                 {1e-7, true}, {-40, true}, {-170, true},  {170, false},   {175, true},  {-175, false}};
    Suite pieces;
    for (const auto& p : suite) {
        SurLePlan(b, 2100, p.Ygk, 40).Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, "") << p.Ygk;
        EXPECT_EQ(pieces.Joint(b.e.point.Morceau), p.joint) << p.Ygk;
    }
    // On the cone the ball's shadow is 1 / tan(angle) away along the generatrix.
    const double M = std::cos(g3::Rad(42)) * std::tan(g3::Rad(2)) + std::cos(g3::Rad(42)) / std::tan(g3::Rad(42));
    EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), M, 1e-12));
}

TEST(CalculXyFami2, VaseOeilletonRechercheBornee) {
    // The search for this Sun does not converge: the pass that takes the
    // counter beyond 1000 ends it, with the last point tried.
    const double alpha = 31, A = -5.5, GKS = -58.5;
    const double k = sinD(A) / tanD(alpha), m = k / cosD(alpha);
    const RecherchePotAFleurs r = RechercherOmbrePotAFleurs(cosD(A), k, m, 1 / tanD(alpha), GKS);
    EXPECT_FALSE(r.convergee);
    EXPECT_EQ(r.passes, 1001);

    // While one azimuth's line is drawn: "NE" and the section's point as the
    // search left it. On a horizontal plane in the north the eyelet looks
    // from Ygk 180, so Ygk = 180 - A.
    BancXy b;
    b.Lieu(48.83).Plan(0, 0);
    b.e.dimensions.Va1 = alpha;
    b.e.graphismes.ModeAzimutFixe = -1;
    SurLePlan(b, 2110, 180 - A, GKS);
    PotAFleurs_PointOmbre(b.e);
    EXPECT_EQ(b.e.point.EtatPoint, "NE");
    EXPECT_EQ(b.Xk(), r.x);
    EXPECT_EQ(b.Yk(), r.y);
    b.Calculer();
    EXPECT_EQ(b.t.systeme.pompes, 0);

    // A converged search is developed on the cone, and the window events run
    // once per point.
    BancXy c;
    c.Lieu(48.83).Plan(0, 0);
    c.e.dimensions.Va1 = 30;
    c.Type(2110).Soleil(10, 30).Calculer();
    EXPECT_EQ(c.e.point.EtatPoint, "");
    EXPECT_EQ(c.t.systeme.pompes, 1);
    EXPECT_TRUE(Proche(std::hypot(c.Xk(), c.Yk()), c.e.point.RayonCone, 1e-12));
    EXPECT_TRUE(c.e.point.RayonCone > 0 && c.e.point.RayonCone < 2);
    // A Sun above the slope of the cone's section at the eyelet: the point
    // stays by the eyelet, "Ne".
    c.Soleil(10, 75).Calculer();
    EXPECT_EQ(c.e.point.EtatPoint, "Ne");
}

TEST(CalculXyFami2, PotDeFleurs) {
    // Style point 1 + 35/170 radii from the axis, cone of half-angle 13
    // degrees. When several tests hold, the last in the order of the steps
    // (pole, below the style, length, behind the axis) gives the status.
    struct Cas {
        double Ygk, GKS;
        const char* etat;
    } cas[] = {
        {180, 40, ""},
        {90, 10, " Plus d'ombre de l'oeilleton sur le cadran"},  // the ray misses the cone
        {10, -60, " Au-dessus du pôle "},                        // GKS below -(48.83 + 1)
        {180, -60, "QQ"},                                        // and the point above the style
        {0, -85, " Y trop long "},                               // beyond 10 (1 + Va1)
        {0, 40, "n"},                                            // behind the axis, and above the style
    };
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Plan(0, 0);
        b.e.dimensions.Va1 = 35.0 / 170;
        b.e.dimensions.Va4 = 13;
        b.e.noyau.ModeExemples = 6;
        SurLePlan(b, 2130, c.Ygk, c.GKS);
        b.e.point.EtatJour = " Nuit ";
        b.Calculer();
        SCOPED_TRACE(std::to_string(c.Ygk) + " " + std::to_string(c.GKS));
        EXPECT_EQ(b.e.point.EtatPoint, c.etat);
        EXPECT_EQ(b.e.point.EtatJour, "");
        EXPECT_EQ(b.e.noyau.ModeExemples, 160);
        EXPECT_EQ(b.e.noyau.AngleRotation, 0);
    }
    // Facing the style the ray meets the cone in the style's vertical plane:
    // no angle around the axis.
    BancXy f;
    f.Lieu(48.83).Plan(0, 0);
    f.e.dimensions.Va1 = 35.0 / 170;
    f.e.dimensions.Va4 = 13;
    SurLePlan(f, 2130, 180, 40).Calculer();
    EXPECT_TRUE(Proche(f.Xk(), 0, 1e-12));
    EXPECT_EQ(f.e.point.AngleCone, 0);
}

TEST(CalculXyFami2, PotDeFleursRayonParalleleAUneGeneratrice) {
    // Half-angle 25 and a Sun 65 degrees above or below the plane: the ray is
    // parallel to a generatrix, A2 is exactly 0 in floating point. Facing the
    // style (B2 > 0) the point is the limit of the root, -C2 / B2, which the
    // Sun a hair away reaches; away from it there is no point.
    struct Cas {
        double Ygk, GKS;
        bool point;
    } cas[] = {{180, 65, true}, {180, -65, true}, {0, 65, false}, {0, -65, false}};
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Plan(0, 0);
        b.e.dimensions.Va1 = 35.0 / 170;
        b.e.dimensions.Va4 = 25;
        b.PointConnu();
        SurLePlan(b, 2130, c.Ygk, c.GKS).Calculer();
        SCOPED_TRACE(std::to_string(c.Ygk) + " " + std::to_string(c.GKS));
        EXPECT_EQ(b.e.noyau.ModeExemples, 160);
        if (c.point) {
            BancXy voisin;
            voisin.Lieu(48.83).Plan(0, 0);
            voisin.e.dimensions.Va1 = 35.0 / 170;
            voisin.e.dimensions.Va4 = 25;
            SurLePlan(voisin, 2130, c.Ygk, c.GKS + 1e-7).Calculer();
            EXPECT_NE(b.Yk(), 8);
            EXPECT_TRUE(Proche(b.Xk(), voisin.Xk(), 1e-6));
            EXPECT_TRUE(Proche(b.Yk(), voisin.Yk(), 1e-6));
            EXPECT_EQ(b.e.point.EtatPoint, voisin.e.point.EtatPoint);
        } else {
            EXPECT_EQ(b.e.point.EtatPoint, " Plus d'ombre de l'oeilleton sur le cadran");
            EXPECT_TRUE(b.PointInchange());
        }
    }
}

TEST(CalculXyFami2, ScapheEtSesFuseaux) {
    // The gore is Ygk / 10 rounded, halves to even, times 10; a point in
    // another gore than the one before is drawn, and starts a new line.
    BancXy b;
    b.Lieu(48.83).Plan(0, 0);
    b.e.dimensions.Va1 = 0.5;
    struct Pas {
        double Ygk;
        double fuseau;
        bool joint;
    } suite[] = {{15, 20, true}, {25, 20, true}, {35, 40, false}, {14.9, 10, false}, {15.1, 20, false},
                 {355, 360, false}, {4.9, 0, true}, {-10, 350, false}};
    Suite pieces;
    for (const auto& p : suite) {
        SurLePlan(b, 2150, p.Ygk, 30).Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, "") << p.Ygk;
        EXPECT_EQ(b.e.point.EtatJour, "") << p.Ygk;
        EXPECT_EQ(b.e.point.Morceau.genre, MorceauDeveloppe::Genre::Fuseaux);
        EXPECT_EQ(b.e.point.Morceau.angle, p.fuseau) << p.Ygk;
        EXPECT_EQ(pieces.Joint(b.e.point.Morceau), p.joint) << p.Ygk;
        EXPECT_EQ(b.e.noyau.AngleRotation, 0);
    }
    EXPECT_EQ(b.e.astre.Ygk, 350);  // reduced into [0, 360)
    // Near the bottom, where the gores meet, a line goes on into the next
    // gore while their gap stays below the point file's rounding (1e-4
    // unit), and starts anew beyond it.
    for (double GKS : {80.0, 60.0}) {
        Suite pres;
        for (double Ygk : {14.9, 15.1}) {
            SurLePlan(b, 2150, Ygk, GKS).Calculer();
            const bool joint = pres.Joint(b.e.point.Morceau);
            if (Ygk == 15.1) {
                EXPECT_EQ(joint, GKS == 80) << GKS;
            }
        }
    }
    // Far below the plane: "qq", unless the Sun below the plane is drawn or
    // the lines between the gores are.
    struct Cas {
        int sousPlan, indication;
        const char* etat;
    } cas[] = {{0, 3030, "qq"}, {-1, 3030, ""}, {0, 3800, "qq"}};
    for (const auto& c : cas) {
        SurLePlan(b, 2150, 351, -2);
        b.e.dessin.SoleilSousPlan = c.sousPlan;
        b.e.cadran.Numéro_Indication = c.indication;
        b.Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, c.etat) << c.sousPlan << " " << c.indication;
    }
}

TEST(CalculXyFami2, TypeNonProgrammeAbandonne) {
    for (int type : {1915, 1950, 1960, 2120, 2170}) {
        BancXy b;
        const auto a = b.Type(type).CalculerAbandon();
        ASSERT_TRUE(a) << type;
        EXPECT_EQ(a->Prompt(), " Calcul xy  Fami. 2  de ce cadran non programmé, Typca  n°  " + std::to_string(type));
        EXPECT_EQ(a->Titre(), "");
    }
}

// 3-D: the ball at the tip of the right style; 710 is the same point inside
// its outline.
TEST(CalculXyFami2, Controle3DStyleDroit) {
    for (int type : {700, 710}) {
        const int compares = ParcourirGrille(
            LieuxEssai, PlansEssai, [type](BancXy& b) { b.Type(type); },
            [](BancXy& b, const g3::V3& s) {
                const g3::P2 t = g3::OmbreDuStyle(g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z), s);
                EXPECT_TRUE(ProchePoint(b.Xk(), t.x, g3::Norme2(t)));
                EXPECT_TRUE(ProchePoint(b.Yk(), t.y, g3::Norme2(t)));
                EXPECT_TRUE(Proche(b.e.point.Rayon_Point, g3::Norme2(t)));
            });
        EXPECT_GT(compares, type == 700 ? 100 : 30);
    }
}

// 3-D: the column of radius 1, a radial style Va2 long at the plane's
// declination; the tip's ray meets the column at an arc (radians, counted
// positive to the right of an observer facing the style) and a drop.
TEST(CalculXyFami2, Controle3DColonne) {
    const std::vector<PlanEssai> verticaux = {{0, 90, "sud"}, {-28, 90, "-28/90"}, {180, 90, "face nord"}};
    int compares = 0;
    for (double Va2 : {0.1, 0.4}) {
        compares += ParcourirGrille(
            LieuxEssai, verticaux,
            [Va2](BancXy& b) {
                b.Type(2030);
                b.e.dimensions.Va2 = Va2;
            },
            [Va2](BancXy& b, const g3::V3& s) {
                const double Dg = g3::Rad(b.e.plan.Dg);
                const g3::V3 pied{std::cos(Dg), std::sin(Dg), 0};
                const g3::V3 h = g3::SurLeCylindre((1 + Va2) * pied, s);
                const double arc = std::atan2(pied.x * h.y - pied.y * h.x, pied.x * h.x + pied.y * h.y);
                EXPECT_TRUE(Proche(b.Xk(), -arc));
                EXPECT_TRUE(Proche(b.Yk(), h.z));
            });
    }
    EXPECT_GT(compares, 60);
}

// 3-D: the spherical cavity of radius 1 below its secant plane, the style
// point Va1 above the bottom; for a sagitta below 1.1 the point's distance
// from the origin is the angle at the centre between the bottom and the hit
// of the ray from the style point, in radians.
TEST(CalculXyFami2, Controle3DScaphe) {
    int compares = 0;
    for (double Va1 : {0.32, 0.5, 1.0, 1.05}) {
        compares += ParcourirGrille(
            LieuxEssai, PlansEssai,
            [Va1](BancXy& b) {
                b.Type(2150);
                b.e.dimensions.Va1 = Va1;
            },
            [Va1](BancXy& b, const g3::V3& s) {
                const g3::V3 n = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z).n;
                const g3::V3 w = (Va1 - 1) * n;  // the style point, from the centre
                const double sw = g3::Scal(s, w);
                const double t = sw + std::sqrt(sw * sw - g3::Scal(w, w) + 1);
                const g3::V3 h = w - t * s;
                EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), g3::Rad(g3::Angle((-1) * n, h))));
            });
    }
    EXPECT_GT(compares, 300);
}

}  // namespace
