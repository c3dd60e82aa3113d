#pragma once
// The proportions of the styles of the polar-style dials, shared by their
// contours, the drawing of their styles folded onto the dial and the special
// dials built on them. Lengths in unit segments, angles in degrees.

// Length of the sub-style segment from the dial centre to the foot of the
// straight style: 1.2 / |cos Ro|, at most 1.35 (1.35 also when cos Ro is 0).
double LongueurSousStylaire(double Ro);

// The straight style and the polar style folded down onto the dial about the
// sub-style line: the triangle centre - foot - tip, right-angled at the foot.
struct StylesRabattus {
    double R;  // centre to foot of the straight style (LongueurSousStylaire)
    double F;  // the polar style, centre to tip: R / cos |Psi|
    double A;  // direction of the folded polar style from the centre:
               // Ro - |Psi| s + 180, s the sign of Ro + 0.000001
};
StylesRabattus StylesRabattusSurLeCadran(double Ro, double Psi);
