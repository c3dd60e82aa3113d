#include "core/plan_cadran.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/trigo.h"
#include "support/plateforme_scriptee.h"

namespace {

void Plan(Etat& e, double Phi, double Dg, double Z) {
    e.lieu.Phi = Phi;
    e.plan.Dg = Dg;
    e.plan.Z = Z;
    Coordonnées_CHE(e);
}

TEST(CoordonneesCHE, PlansDeReference) {
    struct Cas { double Phi, Dg, Z, Psi, Sigma, Ro, Sprim, Xc, Yc; };
    const Cas cas[] = {
        // Vertical, due south.
        {48.83, 0, 90, -41.17, 0, 180, 0, 0, 1.1435},
        // The default wall.
        {48.83, -28, 90, -35.5378, -35.2354, 157.679, -22.321, 0.5317, 1.2951},
        // Horizontal planes: Psi is the latitude, Ro the declination folded.
        {48.83, 0, 0, 48.83, 0, 0, 0, 0, -0.87451},
        {48.83, 30, 0, 48.83, 0, 30, 30, 0.43725, -0.75735},
        {48.83, 200, 0, 48.83, 0, -160, 20, -0.29910, 0.82177},
        // Equatorial plane (|Psi| 90): centre at the foot of the style.
        {48.83, 180, 41.17, 90, 0, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Plan(t.e, c.Phi, c.Dg, c.Z);
        const EtatPlan& p = t.e.plan;
        EXPECT_NEAR(p.Psi, c.Psi, 1e-4) << c.Dg << " " << c.Z;
        EXPECT_NEAR(p.Sigma, c.Sigma, 1e-4) << c.Dg << " " << c.Z;
        EXPECT_NEAR(p.Ro, c.Ro, 1e-9) << c.Dg << " " << c.Z;
        EXPECT_NEAR(p.Sprim, c.Sprim, 1e-9) << c.Dg << " " << c.Z;
        EXPECT_NEAR(p.Xc, c.Xc, 1e-4) << c.Dg << " " << c.Z;
        EXPECT_NEAR(p.Yc, c.Yc, 1e-4) << c.Dg << " " << c.Z;
    }
}

TEST(CoordonneesCHE, DeuxiemeSolutionDivergente) {
    // The first rotation lands on 360 at 3 decimals and is brought to 0, the
    // second is brought back before its rounding and stays at 360.
    EtatDeTest t;
    t.dialogues.Message(" Rotation sous-stylaire : 2e solution divergente,  ");
    Plan(t.e, 48.83, -1e-7, 10);
    EXPECT_EQ(t.e.plan.Ro, 0);
    EXPECT_EQ(t.dialogues.Journal().at(0).titre, "Calculs coodonnées du  CHE");
}

// Latitudes 0 and +-90 and a plane facing straight down: finite values and no
// abandoned action. A plane facing down at a mid latitude makes the two
// computations of the sub-style disagree: the message, then the first value.
TEST(CoordonneesCHE, CasLimites) {
    struct Cas { double Phi, Dg, Z; bool message; };
    const Cas cas[] = {
        {0, 0, 90, false},     {0, 0, 0, false},       {0, 45, 30, false},     {90, 0, 0, false},
        {90, 0, 90, false},    {-90, 30, 60, false},   {90, 0, 180, false},    {48.83, 0, 180, true},
        {48.83, -28, 180, true}, {-48.83, 0, 90, false},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        if (c.message) t.dialogues.Message(" Rotation sous-stylaire : 2e solution divergente,  ");
        Plan(t.e, c.Phi, c.Dg, c.Z);
        const EtatPlan& p = t.e.plan;
        for (double v : {p.Psi, p.Sigma, p.Ro, p.Sprim, p.Xc, p.Yc}) {
            EXPECT_TRUE(std::isfinite(v)) << c.Phi << " " << c.Dg << " " << c.Z;
        }
        EXPECT_NE(p.Psi, 0);
        EXPECT_GT(p.Ro, -180);
        EXPECT_LE(p.Ro, 180);
        EXPECT_LE(std::fabs(p.Sprim), 90);
    }
    // A style lying exactly in the plane: Psi 0 becomes 1e-7, a distant centre.
    EtatDeTest t;
    Plan(t.e, 0, 0, 0);
    EXPECT_EQ(t.e.plan.Psi, 1e-7);
    EXPECT_LT(t.e.plan.Yc, -1e8);
}

// Polar planes (the style in the plane) computed from a latitude and a
// declination, whose Psi the rounding leaves at 0, +6e-15 or -3e-15: each
// is taken just above the plane, Psi 1e-7, and its sub-style turned as on
// the same plane tilted by 1e-4 degree to a small positive Psi, not half a
// turn away by the sign of the noise.
TEST(CoordonneesCHE, PlansPolairesDuMemeCoteQuelQueSoitLArrondi) {
    struct Cas { double Phi, Dg; };
    for (const Cas c : {Cas{-40, 170}, Cas{-35, 150}, Cas{48.85, 30}, Cas{-20, -120}, Cas{-70, -160}, Cas{0, 90}}) {
        SCOPED_TRACE(std::to_string(c.Phi) + " " + std::to_string(c.Dg));
        const double s = c.Phi < 0 ? -1 : 1;
        double Z = Atan2D(s * tanD(c.Phi), s * cosD(c.Dg));
        if (Z > 180) Z = 360 - Z;
        EtatDeTest t;
        Plan(t.e, c.Phi, c.Dg, Z);
        EXPECT_EQ(t.e.plan.Psi, 1e-7);
        const double Ro = t.e.plan.Ro;
        // The same plane tilted either way: the tilt that gives Psi > 0.
        bool vu = false;
        for (double dZ : {1e-4, -1e-4}) {
            EtatDeTest u;
            Plan(u.e, c.Phi, c.Dg, Z + dZ);
            if (u.e.plan.Psi <= 0) continue;
            vu = true;
            EXPECT_NEAR(std::remainder(Ro - u.e.plan.Ro, 360), 0, 0.01) << Ro << " " << u.e.plan.Ro;
        }
        EXPECT_TRUE(vu);
    }
}

TEST(AnglesYGK, SoleilSurUnMurPleinSud) {
    struct Cas { double Az, ha, Ygk, GKS, Xk, Yk; const char* etat; };
    const Cas cas[] = {
        {0, 40, 1e-7, 50, 0, -0.8391, ""},
        {60, 30, 56.3099, 25.6589, 1.7321, -1.1547, ""},
        {120, 10, NAN, -29.4987, -1.7321, 0.3527, "N.E."},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Plan(t.e, 48.83, 0, 90);
        t.e.astre.Az = c.Az;
        t.e.astre.ha = c.ha;
        t.e.point.EtatPoint = "ancien";
        Angles_YGK_Et_GKS(t.e);
        if (!std::isnan(c.Ygk)) {
            EXPECT_NEAR(t.e.astre.Ygk, c.Ygk, c.Ygk == 1e-7 ? 1e-12 : 1e-4) << c.Az;
        }
        EXPECT_NEAR(t.e.astre.GKS, c.GKS, 1e-4) << c.Az;
        EXPECT_EQ(t.e.point.EtatPoint, c.etat) << c.Az;
        Angle_YCK(t.e);
        EXPECT_NEAR(t.e.point.Xk, c.Xk, 1e-4) << c.Az;
        EXPECT_NEAR(t.e.point.Yk, c.Yk, 1e-4) << c.Az;
        const double dx = t.e.point.Xk - t.e.plan.Xc, dy = t.e.point.Yk - t.e.plan.Yc;
        EXPECT_NEAR(t.e.astre.DistCK, std::hypot(dx, dy), 1e-12);
        EXPECT_GT(t.e.astre.YCK, -180);
        EXPECT_LE(t.e.astre.YCK, 180);
    }
}

TEST(AnglesYGK, SoleilRasantEtPlanTourneVersLeBas) {
    EtatDeTest t;
    Plan(t.e, 48.83, 0, 90);
    // Within 0.0005 degree of the plane: no mark, the plain (negative) height kept.
    t.e.astre.Az = 90.0003;
    t.e.astre.ha = 10;
    Angles_YGK_Et_GKS(t.e);
    EXPECT_EQ(t.e.point.EtatPoint, "");
    EXPECT_LT(t.e.astre.GKS, 0);
    EXPECT_GT(t.e.astre.GKS, -0.0005);
    // An altitude within 0.0005 of the horizon is nudged, in the shared state.
    t.e.astre.Az = 30;
    t.e.astre.ha = 0.0004;
    Angles_YGK_Et_GKS(t.e);
    EXPECT_EQ(t.e.astre.ha, 1e-7);
    // A plane facing straight down is never lit by a Sun above the horizon.
    t.dialogues.Message(" Rotation sous-stylaire : 2e solution divergente,  ");
    Plan(t.e, 48.83, 0, 180);
    for (double ha : {5.0, 30.0, 89.0}) {
        t.e.astre.Az = 45;
        t.e.astre.ha = ha;
        Angles_YGK_Et_GKS(t.e);
        EXPECT_EQ(t.e.point.EtatPoint, "N.E.") << ha;
        EXPECT_TRUE(std::isfinite(t.e.astre.Ygk));
    }
}

TEST(AnglesYGK, PlanNonEclaireParLeSoleilDuJour) {
    // A wall facing north at Paris at noon in winter: the point is marked, not drawn.
    EtatDeTest t;
    Plan(t.e, 48.83, 180, 90);
    t.e.astre.De = -20;
    t.e.astre.aH = 0;
    Azimut_et_hauteur(t.e);
    Angles_YGK_Et_GKS(t.e);
    EXPECT_EQ(t.e.point.EtatPoint, "N.E.");
    EXPECT_LT(t.e.astre.GKS, 0);
}

TEST(AngleYCK, SoleilDansLePlan) {
    EtatDeTest t;
    t.e.astre.GKS = 0;
    t.e.astre.Ygk = 30;
    Angle_YCK(t.e);
    EXPECT_TRUE(std::isfinite(t.e.point.Xk));
    EXPECT_TRUE(std::isfinite(t.e.point.Yk));
    EXPECT_GT(std::fabs(t.e.point.Xk), 1e6);
    EXPECT_TRUE(std::isfinite(t.e.astre.YCK));
}

TEST(ArcdeScaphe, Exemples) {
    struct Cas { double GKS1, arc; };
    for (const Cas c : {Cas{30, 103.8538}, Cas{60, 53.5782}, Cas{90, 0}}) {
        EtatDeTest t;
        double r = -1;
        ArcdeScaphé(t.e, c.GKS1, 1.8, r);
        EXPECT_EQ(r, c.arc) << c.GKS1;
    }
}

TEST(Rotations, AngleRameneEtSymetrie) {
    struct Cas { double angle, x, y, xr, yr; };
    const Cas cas[] = {
        {90, 0, 1, 1, 0}, {-30, 1, 0, 0.8660, 0.5}, {400, 1, 0, 0.7660, -0.6428}, {40, 1, 0, 0.7660, -0.6428},
        {0, 2, 3, 2, 3},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        t.e.noyau.AngleRotation = c.angle;
        t.e.point.Xk = c.x;
        t.e.point.Yk = c.y;
        RotationXY(t.e);
        EXPECT_NEAR(t.e.point.Xk, c.xr, 1e-4) << c.angle;
        EXPECT_NEAR(t.e.point.Yk, c.yr, 1e-4) << c.angle;
        EXPECT_EQ(t.e.noyau.AngleRotation, c.angle);
        t.e.point.Xk = c.x;
        t.e.point.Yk = c.y;
        RotationXY_Symetrique(t.e);
        EXPECT_NEAR(t.e.point.Xk, -c.xr, 1e-4) << c.angle;
        EXPECT_NEAR(t.e.point.Yk, c.yr, 1e-4) << c.angle;
    }
}

TEST(PointPole, SeulementPourLesBifilaires) {
    EtatDeTest t;
    Plan(t.e, 48.83, -28, 90);
    t.e.cadran.Fami = 2;
    t.e.astre.De = 12;
    t.e.astre.aH = 33;
    t.e.astre.ha = 5;
    Point_Pole_Cadran(t.e);
    EXPECT_EQ(t.e.astre.De, 12);
    EXPECT_EQ(t.e.astre.aH, 33);
    EXPECT_EQ(t.e.astre.ha, 5);
    EXPECT_EQ(t.e.astre.Xpole, 0);
}

TEST(PointPole, SansLaGeometrieDuCadran) {
    EtatDeTest t;
    Plan(t.e, 48.83, -28, 90);
    t.e.cadran.Fami = 3;
    t.e.point.Xk = 1.234;
    t.e.point.Yk = -2.345;
    t.dialogues.Message(" ZidIrAdad : calculs xy non développés");
    Point_Pole_Cadran(t.e);
    EXPECT_EQ(t.e.astre.Xpole, 1.23);
    EXPECT_EQ(t.e.astre.Ypole, -2.35);
    EXPECT_EQ(t.e.astre.ha, 0);
}

TEST(PointPole, PointDeLaGeometrieEnregistree) {
    EtatDeTest t;
    Plan(t.e, 48.83, -28, 90);
    const double psi = t.e.plan.Psi;
    t.e.cadran.Fami = 3;
    int appels = 0;
    double psiVu = 0;
    // A stand-in for the per-family shadow point: the right style's shadow.
    t.e.noyau.Calculs_xy_Répartition = [&](Etat& e) {
        ++appels;
        psiVu = e.plan.Psi;
        Angle_YCK(e);
    };
    Point_Pole_Cadran(t.e);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(psiVu, psi);
    EXPECT_EQ(t.e.plan.Psi, psi);
    EXPECT_EQ(t.e.astre.De, -90);  // the pole on the sunlit side of this wall
    EXPECT_EQ(t.e.astre.aH, 0);
    EXPECT_EQ(t.e.astre.ha, 0);
    EXPECT_EQ(t.e.astre.Xpole, std::round(t.e.point.Xk * 100) / 100);
    EXPECT_EQ(t.e.astre.Ypole, std::round(t.e.point.Yk * 100) / 100);
    EXPECT_NEAR(t.e.astre.Xpole, t.e.plan.Xc, 0.01);  // the pole's shadow falls on the centre
    EXPECT_NEAR(t.e.astre.Ypole, t.e.plan.Yc, 0.01);
    EXPECT_GE(t.e.astre.AnglePole, 0);
    EXPECT_LT(t.e.astre.AnglePole, 360);

    // A plane nearly parallel to the Earth's axis: computed with |Psi| 0.1,
    // Psi given back.
    t.e.plan.Psi = 0.02;
    Point_Pole_Cadran(t.e);
    EXPECT_EQ(psiVu, 0.1);
    EXPECT_EQ(t.e.plan.Psi, 0.02);
    EXPECT_EQ(t.e.astre.De, 90);
}

TEST(CoordonneesCHE, ExplicationChiffree) {
    EtatDeTest t;
    t.e.lieu.Lieu = "Paris (Observatoire) ";
    t.e.lieu.Lg = -2.33;
    t.e.rapport.TexteRapport = "avant";
    t.e.noyau.ModeExemples = 6;
    Plan(t.e, 48.83, -28, 90);
    const std::string T = "\t", L = " \r\n ";
    const std::string attendu =
        "avant" + L +
        T + " Procédure Coordonnées_CHE " + L +
        T + " Données : ." + L +
        T + " Lieu   : Paris (Observatoire) " + L +
        T + " Longitude :  -2° 19' 48'' " + L +
        T + " Latitudes  :   48° 49' 48'' " + L +
        T + " Longitudes  négatives vers l'EST  :  Latitudes positives vers le NORD : " + L +
        T + "  Déclinaison gnomonique, normale au plan à partir du SUD,  positive vers l'OUEST :  -28° 0' 00'' " + L +
        T + "  Inclinaison gnomonique, normale au plan à partir du ZENITH,  horizontal : 0°; vertical 90° :    "
            "90° 0' 00'' " + L + L +
        T + "  Psi , Angle style / cadran en degrés décimaux  ou   latitude du cadran horizontal équivalent   ( = f) " +
            L +
        T + " formule 1 :  Si = sinD(Phi) * cosD(Z) - cosD(Phi) * sinD(Z) * cosD(Dg)" + L +
        T + " formule 2 :  Psi = AsinD(Si)" + L +
        T + "  Psi   :  -35.53783" + L + L +
        T + "  Sigma  ( ou S')  Angle horaire à la sous-stylaire,  en degrés décimaux., ou dof de  longitude du cadran "
            "horizontal équivalent " + L +
        T + " formule 1 :  Si = sinD(Z) * sinD(Dg)" + L +
        T + " formule 2 :  Co = cosD(Z) * cosD(Phi) + sinD(Z) * sinD(Phi) * cosD(Dg)" + L +
        T + " formule 3 :  Sigma = Atan2D(Si, Co)" + L +
        T + "  Sigma  :  -35.23535" + L + L +
        T + "  Ro :  Rotation de la ligne sous-stylaire, sens positif anti horloge, origine pied du style droit, PGPD " +
            L +
        T + " formule 1 :  Si = cosD(Phi) * sinD(Dg) * Sgn(Psi))" + L +
        T + " formule 2 :  Co = (sinD(Phi) * sinD(Z) + cosD(Phi) * cosD(Z) * cosD(Dg)) * Sgn(Psi)" + L +
        T + " formule 3 :  Ro = Atan2D(Si, Co)" + L +
        T + "  Ro :  Rotation de la ligne sous-stylaire:   157.679" + L + L +
        T + "  Coordonnées du centre du cadran (pied du style polaire). Style droit de longueur 1 " + L +
        T + "En prenant G, le pied du style droit,  pour origine:" + L +
        T + " formule 1 :   CG = Abs(1 / tanD(Psi + 0.0000001))  :  1.39999" + L +
        T + " formule 2: Xc = sinD(Ro) * (CG) : +0.53171" + L +
        T + " formule 3  : Yc = cosD(Ro) * (-CG)  :  1.29509" + L + L;
    EXPECT_EQ(t.e.rapport.TexteRapport, attendu);
}

TEST(AnglesYGK, Explication) {
    EtatDeTest t;
    Plan(t.e, 48.83, 0, 90);
    t.e.astre.Az = 60;
    t.e.astre.ha = 30;
    t.e.astre.aH = 45;
    t.e.noyau.ModeExemples = 6;
    Angles_YGK_Et_GKS(t.e);
    const std::string& r = t.e.rapport.TexteRapport;
    EXPECT_EQ(r.rfind(" \r\n \t Procédure  Angles_YGK_Et_GKS  \r\n \t Dg  0\t Z  90\t aH, anle horaire  45 \r\n ", 0), 0u);
    EXPECT_NE(r.find("\t Azimut Az  60\t Hauteur ha  30 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t Azimut Az   60° 0' 00'' \t Hauteu ha   30° 0' 00''  \r\n "), std::string::npos);
    EXPECT_EQ(r.substr(r.size() - 27), "\t  Ensoleillé  \r\n  \r\n  \r\n ");

    // Behind the plane: no "Ensoleillé" line.
    t.e.rapport.TexteRapport.clear();
    t.e.astre.Az = 120;
    t.e.astre.ha = 10;
    Angles_YGK_Et_GKS(t.e);
    EXPECT_EQ(r.find("Ensoleill"), std::string::npos);
}

TEST(ArcdeScaphe, Explication) {
    EtatDeTest t;
    t.e.noyau.ModeExemples = 6;
    double r = 0;
    ArcdeScaphé(t.e, 30, 1.8, r);
    const std::string& x = t.e.rapport.TexteRapport;
    EXPECT_EQ(x.rfind(" \r\n \t Procédure  ArcdeScaphé   \r\n ", 0), 0u);
    EXPECT_NE(x.find("\t GKS1, Hauteur sur  cadran ,  degrés décimaux:    30 \r\n "), std::string::npos);
    EXPECT_NE(x.find("Zénit_Dist = 90 - GKS1  : \t 60 \r\n "), std::string::npos);
    EXPECT_NE(x.find("sinD(Zénit_Dist))  : \t 103.8538 \r\n "), std::string::npos);
}

}  // namespace
