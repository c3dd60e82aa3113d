#pragma once
// The shadow point Xk, Yk of each dial family for the current Sun, with its
// statuses and side results. Each is called by Calculs_xy_Répartition when the
// family of the current type matches, under its preconditions (the Sun set,
// Azimut_et_hauteur and Angles_YGK_Et_GKS run); each picks its formula by the
// exact type number.
//
// A type that a family does not handle shows the family's message once per
// run and leaves the point as it was, marked " Non programmé"; for families 1
// and 2 the action is abandoned instead (ActionAbandonnee).
#include <optional>

struct Etat;

// Polar-style dials: equatorial, square, radial, circle and polar dials, the
// pierced column.
void Calcul_xy_Fami1(Etat& e);
// Point-style dials on planes, cylinders, cones and spheres.
void Calcul_xy_Fami2(Etat& e);
// The conical vase with its eyelet on the rim: the eyelet's shadow on the
// cone's meridian section, found by a bounded search.
void PotAFleurs_PointOmbre(Etat& e);
// Bifilar dials.
void Calcul_xy_Fami3(Etat& e);
// Analemmatic dials, by type and by the indication drawn.
void Calcul_xy_Fami4(Etat& e);
// The date factor of the analemmatic ellipses whose size follows the date
// (types 930, 940 and 950), for the Sun at longitude Lv and declination De;
// Psi gives the hemisphere. Empty for any other type. Their hour points and
// their date scales are scaled by it.
std::optional<double> FacteurDateFami4(int typca, double Lv, double De, double Epsi, double Psi);
// The analemmatic dial on a polar plane (type 970): turns (Xk, Yk) from the
// dial's own frame (x along the hour line, y along the polar axis towards the
// south celestial pole, mirrored) onto the plane, so that the shadow of the
// style stood on a date point passes through the hour points. Leaves
// AngleRotation at -Ro.
void TournerPolaireFami4(Etat& e);
// Astrolabes.
void Calcul_xy_Fami5(Etat& e);
// Azimuthal projections of the sky on the dial plane.
void Calcul_xy_Fami6(Etat& e);
// Hats and slits.
void Calcul_xy_Fami7(Etat& e);
// Portable altitude dials.
void Calcul_xy_Fami9(Etat& e);
// The navicula (drawn by its generator alone).
void Calcul_xy_Fami10(Etat& e);
// Azimuth dials.
void Calcul_xy_Fami11(Etat& e);
// The cylinder with rod styles on hour planes.
void Calcul_xy_Fami12(Etat& e);
// Styleless cylinders.
void Calcul_xy_Fami13(Etat& e);
// The graphs of the equation of time and of the lunistices.
void Calcul_xy_Fami15(Etat& e);

// The search of the vase's shadow point on the curve y(x) = sqrt(k² + k² x² /
// (m² - k²)) seen from the eyelet at x = cosA, height R0: the point whose ray
// to the eyelet rises at GKS degrees. Stops within 0.0001 degree, or when the
// pass counter goes beyond 1000 (not converged).
struct RecherchePotAFleurs {
    double x = 0, y = 0;  // last point tried
    int passes = 0;
    bool convergee = false;
};
RecherchePotAFleurs RechercherOmbrePotAFleurs(double cosA, double k, double m, double R0, double GKS);
