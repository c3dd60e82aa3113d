// Shadow point of the bifilar dials (family 3): the crossing of the shadows
// of two wires stretched parallel to the plane, the lower one at 1 unit.
#include <cmath>

#include "core/etat.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

namespace {

// Point of polar coordinates given by the sides Si, Co, turned by `rotation`
// degrees, from the foot of the right style.
void PointDesCotes(Etat& e, double rotation, double& angle, double& rayon) {
    const EtatNoyau& n = e.noyau;
    angle = Atan2D(n.Si, n.Co) - rotation;
    rayon = std::sqrt(n.Si * n.Si + n.Co * n.Co);
}

// Equiangular bifilar: the upper wire (Va1) along the sub-style, the lower one
// across it, computed on the equivalent horizontal dial and turned by Ro.
void Equiangulaire(Etat& e) {
    EtatPoint& p = e.point;
    EtatNoyau& n = e.noyau;
    const EtatAstre& s = e.astre;
    const double Psi = e.plan.Psi;
    const double H = s.aH - e.plan.Sigma;
    n.Si = cosD(s.De) * sinD(H);
    n.Co = sinD(Psi) * cosD(s.De) * cosD(H) - cosD(Psi) * sinD(s.De);
    const double Y = Atan2D(n.Si, n.Co);
    double G = AsinD(sinD(Psi) * sinD(s.De) + cosD(Psi) * cosD(s.De) * cosD(H));
    if (G == 0) G = 0.00001;
    if (G < 0.1) p.EtatPoint = "N.E.";
    const double c = 1 / tanD(G);
    n.Si = c * sinD(Y) * e.dimensions.Va1;
    n.Co = c * cosD(Y);
    double P, rho;
    PointDesCotes(e, e.plan.Ro, P, rho);
    p.Xk = rho * sinD(P) * Sgn(Psi);
    p.Yk = rho * cosD(P) * Sgn(Psi);
}

// Ordinary bifilar: the lower wire horizontal, the upper one (Va1) vertical.
// A Sun in the plane gives an infinite point (the dispatcher's range status).
void Ordinaire(Etat& e) {
    EtatPoint& p = e.point;
    EtatNoyau& n = e.noyau;
    const EtatAstre& s = e.astre;
    const double c = 1 / tanD(s.GKS);
    n.Si = c * sinD(s.Ygk) * e.dimensions.Va1;
    n.Co = c * cosD(s.Ygk);
    double P, rho;
    PointDesCotes(e, 0, P, rho);
    p.Xk = rho * sinD(P);
    p.Yk = -rho * cosD(P);
}

// Polar bifilar with one curved wire. South of the equator the plane's
// turn by Sprim leaves the drawing upside down about the foot of the wires:
// both coordinates change sign there, so that the point is where the wires'
// shadows cross.
void PolaireFilCourbe(Etat& e) {
    EtatPoint& p = e.point;
    double S = e.plan.Sigma;
    if (S > 180) S -= 360;
    const double H = Replie180(e.astre.aH - S);
    const double hemisphere = Hemisphere(e.lieu.Phi);
    p.Xk = -tanD(H) * hemisphere;
    p.Yk = -tanD(e.astre.De) * hemisphere;
    e.noyau.AngleRotation = e.plan.Sprim;
    RotationXY_Symetrique(e);
}

// General bifilar: wires in directions a (lower, at 1) and b (upper, at Va1),
// clockwise from the line of greatest slope. Wires parallel to each other
// (from an older parameters file) cast shadows that never cross.
void General(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    const EtatDimensions& d = e.dimensions;
    s.Ygk = 180 - s.Ygk;
    if (s.GKS == 90) s.GKS = 89.99;
    const double a = d.Va2, b = d.Va3;
    const double D = sinD(b - a);
    if (std::fabs(D) <= 1e-9) {
        p.EtatPoint = "N.E.";
        return;
    }
    const double u = cosD(s.Ygk) / tanD(s.GKS);
    const double v = sinD(s.Ygk) / tanD(s.GKS);
    const double A1 = (d.Va1 - 1) * sinD(a) * sinD(b) / D;
    const double A2 = (d.Va1 * sinD(a) * cosD(b) - sinD(b) * cosD(a)) / D;
    const double A3 = (d.Va1 * sinD(b) * cosD(a) - sinD(a) * cosD(b)) / D;
    const double A4 = (d.Va1 - 1) * cosD(a) * cosD(b) / D;
    p.Xk = A1 * u - A2 * v;
    p.Yk = -A4 * v + A3 * u;
}

}  // namespace

void Calcul_xy_Fami3(Etat& e) {
    switch (e.cadran.Typca) {
        case 800:
            Equiangulaire(e);
            break;
        case 810:
            Ordinaire(e);
            break;
        case 820:
            PolaireFilCourbe(e);
            break;
        case 830:
            General(e);
            break;
        default:
            // Any other bifilar type: nothing computed, no message.
            break;
    }
}
