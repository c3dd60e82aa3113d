// Shadow point of the hats and slits (family 7).
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

namespace {

// Chinese hat: a very open cone whose axis is the style; Va1 is its slope.
void ChapeauChinois(Etat& e, double P2) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    EtatDimensions& d = e.dimensions;
    d.Va2 = cosD(d.Va1);
    const double P = P2 * cosD(d.Va1);  // the azimuth on the developed cone
    // The whole cone unrolls into the sector of +-180 cos(Va1) on the sheet:
    // every azimuth lies in it, the cut at +-180 on the ground. A line lifts
    // the pen at the cut rather than crossing the sector.
    p.Morceau = {MorceauDeveloppe::Genre::Couture, P2, 0};
    if (s.ha <= d.Va1) {
        s.ha = d.Va1 + 0.001;
        p.EtatJour = "nuit";
    }
    const double ee = d.Va2 / tanD(s.ha - d.Va1) - sinD(d.Va1);
    p.Xk = ee * sinD(P);
    p.Yk = ee * cosD(P);
}

}  // namespace

void Calcul_xy_Fami7(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const EtatDimensions& d = e.dimensions;
    const double Phi = e.lieu.Phi;
    double A = s.Az;
    if (Hemisphere(Phi) < 0) A += 180;
    A = Replie180(A);
    switch (e.cadran.Typca) {
        case 1200: {
            // Feather hat: the mobile style is a quarter astroid.
            p.EtatPoint = s.GKS < -0.1 ? "N" : "";
            // A Sun along the hat's axis (the zenith over a horizontal hat,
            // at the equinox's noon on the equator) turns the feather's
            // shadow in no direction: that point is left out.
            if (s.GKS > 90 - 1e-9) p.EtatPoint = "Axe";
            const double dist = 1 - cosD(s.GKS) + d.Va2;
            p.Xk = -dist * sinD(s.Ygk);
            p.Yk = dist * cosD(s.Ygk);
            break;
        }
        case 2000:
            // Cavity of a hat: the rim's shadow across the cavity's diameter,
            // read from inside from the noon point; A's half-turn south of
            // the equator moves that origin, the reading keeps its hand.
            p.Xk = 2 * Pi / 360 * A;
            p.Yk = -2 * tanD(s.ha);
            break;
        case 2040:
            // Filtering hat: a template wrapped round a cylinder of Va1 mm;
            // a zero unit gives an infinite x (the dispatcher's range status).
            // Read from outside from the noon point, in either hemisphere.
            // The slits go all round the brim: the vertical plane that the
            // type's entry sets hides no Sun, whose side status is dropped.
            p.EtatPoint = "";
            p.Xk = d.Va1 / d.Unite * 2 * Pi / 360 * (-A);
            p.Yk = -tanD(s.ha);
            break;
        case 2145:
            // The developed cone's cut faces away from the noon shadow: the
            // azimuth is counted from the noon point, in either hemisphere.
            ChapeauChinois(e, A);
            break;
        default:
            PointNonCalcule(e, " XY non programmé " + TexteNombre(e.cadran.Typca));
    }
}
