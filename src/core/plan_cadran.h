#pragma once
// The Sun seen in the dial plane: the polar style and sub-style of the plane,
// the dial centre, the Sun's azimuth and height on the plane, the shadow point
// of a right style, the pole's shadow on bifilar dials, the scaphe's arc and
// the rotations of the current point.
//
// Dial coordinates have their origin at the foot G of a right style of length
// 1; y runs up the plane's line of greatest slope, x to the right of an
// observer facing the sunlit side. Angles in the plane count from -y towards +x.
struct Etat;

// Psi, Sigma, Ro, Sprim and the centre Xc, Yc from Phi, Dg and Z. A Psi
// within PsiDansLePlan degree of 0 (a polar plane, up to the rounding) is
// taken as 1e-7: the style just above the plane, whatever side the rounding
// put it on.
inline constexpr double PsiDansLePlan = 1e-9;
void Coordonnées_CHE(Etat& e);

// The plane's derived angles: values of the place and the plane, derived
// again where they are read (they never pass from one action to the next).
struct AnglesDuPlan {
    double Psi = 0, Sigma = 0, Ro = 0;
    double Xc = 0, Yc = 0;
    double Sprim = 0;
};
// The angles Coordonnées_CHE gives, without its message, explanation or count.
AnglesDuPlan AnglesDerivesDuPlan(double Phi, double Dg, double Z);
// Those of the place and the plane in force.
AnglesDuPlan AnglesDerivesDuPlan(const Etat& e);
// e.plan's derived angles made again from the place and the plane in force,
// for the readers that follow in the action.
void DeriverAnglesDuPlan(Etat& e);

// Ygk and GKS of the Sun (Az, ha) on the plane (Dg, Z); EtatPoint "N.E." when
// the Sun lights the other side.
void Angles_YGK_Et_GKS(Etat& e);

// The shadow point Xk, Yk of the tip of the right style, with DistCK and YCK
// seen from the centre.
void Angle_YCK(Etat& e);

// Bifilar dials (family 3): the shadow point of the celestial pole, Xpole,
// Ypole and AnglePole, through the per-family shadow point registered in
// e.noyau.Calculs_xy_Répartition.
void Point_Pole_Cadran(Etat& e);

// For a scaphe cut by a secant plane: the angle seen from the sphere's centre
// between the nadir and the shadow of the style's tip, for a Sun GKS1 above
// the plane and a plane F radii above the floor (4 decimals).
void ArcdeScaphé(Etat& e, double GKS1, double F, double& resultat);

// Turns Xk, Yk about the origin by e.noyau.AngleRotation; the second also
// mirrors the turned point in the y axis.
void RotationXY(Etat& e);
void RotationXY_Symetrique(Etat& e);
