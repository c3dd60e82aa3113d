// Shadow point of the azimuthal projections of the sky on the dial plane
// (family 6): the Sun at GKS above the plane and Ygk along it, on a disc whose
// rim is the plane's horizon.
#include "core/etat.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

void Calcul_xy_Fami6(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    double r;
    switch (e.cadran.Typca) {
        case 1020:  // equidistant sky map
            r = (90 - s.GKS) / 90;
            break;
        case 1030:  // stereographic from the nadir
            r = tanD((90 - s.GKS) / 2);
            break;
        case 1040:  // orthographic
            r = cosD(s.GKS);
            break;
        default:
            PointNonCalcule(e, " XY non programmé " + TexteNombre(e.cadran.Typca));
            return;
    }
    p.Xk = r * sinD(s.Ygk);
    p.Yk = -r * cosD(s.Ygk);
}
