// Shadow point of the navicula (family 10), the azimuth dials (11), the
// cylinder with rod styles (12), the styleless cylinders (13) and the graphs
// of family 15. L = Lv + 90 is the date, 0 at the winter solstice.
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

void Calcul_xy_Fami10(Etat& e) {
    // The navicula is drawn by its generator alone.
    if (e.cadran.Typca == 1500) return;
    PointNonCalcule(e, " ZidIrAdad typca xy" + TexteNombre(e.cadran.Typca));
}

namespace {

// A thousandth of a degree: closer than this to a style's direction, what
// is left of the Sun across the style is rounding, or the 1e-7 degree by
// which the core moves Ygk off a whole multiple of 90, and its shadow has no
// direction.
const double SansDirection = sinD(0.001);

// The point in the direction of the Sun's azimuth on the dial, at radius r:
// the direction of the shadow of a style normal to the plane. With the Sun
// along that style (at the zenith, on a horizontal plane) the shadow has no
// direction and the point is left out.
void SelonAzimut(Etat& e, double r) {
    e.point.Xk = sinD(e.astre.Ygk) * r;
    e.point.Yk = -cosD(e.astre.Ygk) * r;
    if (std::fabs(cosD(e.astre.GKS)) < SansDirection) e.point.EtatPoint = EtatSansDirection;
}

}  // namespace

void Calcul_xy_Fami11(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const EtatDimensions& d = e.dimensions;
    double L = DateDansLAnnee(s.Lv);
    switch (e.cadran.Typca) {
        case 1600: {
            // Spider of azimuth, the date on a spiral from the body's edge.
            const double c = e.graphismes.GrosseurAraignee / 8;
            const double r = (1 - c) * L / 360 + c;
            SelonAzimut(e, r);
            p.RayonAraignee = r;
            break;
        }
        case 1610: {
            if (L > 180) L = 360 - L;
            const double c = e.graphismes.GrosseurAraignee / 8;
            p.RayonAraignee = (1 - c) * L / 180 + c;
            SelonAzimut(e, p.RayonAraignee);
            break;
        }
        case 1630: {
            // One wire along y at height 1: its shadow gives x; y is the date.
            e.dimensions.Option_Fami11 = d.Va6 != 0 ? -1 : 0;
            p.Xk = sinD(s.Ygk) / tanD(s.GKS);
            p.Yk = d.Option_Fami11 != 0 ? -(s.De + 24) / 14 * d.Va1 : -LongitudeDansLAnnee(s.Lv) / 100 * d.Va1;
            // The Sun along the wire (at the zenith, on a wall) casts a shadow
            // with no direction: the point is left out rather than thrown
            // where rounding puts it.
            const double travers = std::hypot(sinD(s.GKS), cosD(s.GKS) * sinD(s.Ygk));
            if (travers < SansDirection) {
                p.Xk = 0;
                p.EtatPoint = EtatSansDirection;
            }
            break;
        }
        case 1700:
            p.RayonAraignee = (1 - 0.3) * L / 360 + 0.3;
            SelonAzimut(e, p.RayonAraignee);
            break;
        default:
            PointNonCalcule(e, "Non programmé, cadran type : " + TexteNombre(e.cadran.Typca));
    }
}

void Calcul_xy_Fami12(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    if (e.cadran.Typca != 2060) {
        PointNonCalcule(e, " XY d'un cadran famille 12 (heure par plan horaire)  non programmé " +
                               TexteNombre(e.cadran.Typca));
        return;
    }
    // Each rod, Va1 radii long on the unit cylinder, lies along an hour line
    // of a horizontal dial; the point is its tip's shadow on the cylinder.
    const double Va1 = e.dimensions.Va1;
    const double Phi = e.lieu.Phi;
    if (s.Az > 180) s.Az -= 360;
    e.noyau.Si = 1 / (Va1 + 1.001);
    const double m = AsinD(e.noyau.Si);  // beyond this angle the shadow misses the cylinder
    const double hemisphere = Hemisphere(Phi);
    const double P = Replie180(Atan2D(sinD(Phi) * sinD(s.aH) * hemisphere, cosD(s.aH) * hemisphere));
    double D = s.Az - P;
    if (D > 180) D -= 360;
    p.EtatPoint = "";
    if (std::fabs(D) > m) {
        p.EtatPoint = " N.E.";
        return;
    }
    const double ee = AsinD((Va1 + 1) * sinD(D));
    const double X = Replie180(s.Az - ee + 90 - 90 * hemisphere);
    p.Xk = -X * Pi / 180;
    p.Yk = D != 0 ? -tanD(s.ha) * sinD(ee - D) / sinD(D) : -Va1 * tanD(s.ha);
}

void Calcul_xy_Fami13(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const EtatDimensions& d = e.dimensions;
    switch (e.cadran.Typca) {
        case 2015:
            // Graphisms in the cavity: drawn by the generator alone.
            break;
        case 2070: {
            // Vertical cylinder read by azimuth, from outside, from the point
            // of the noon light: south of the equator the template's ends
            // meet on the south point, away from noon.
            const double sgn = Hemisphere(e.lieu.Phi);
            p.Xk = -Pi / 180 * Replie180(sgn < 0 ? s.Az + 180 : s.Az);
            p.Yk = d.Va6 == 1 ? -s.De / 25 * sgn : -LongitudeDansLAnnee(s.Lv) / 180 * sgn;
            p.Yk = p.Yk * d.Va1;
            p.EtatPoint = "";
            break;
        }
        case 2080:
            // Horizontal cylinder read by height, the afternoon drawn apart.
            p.Yk = -(Pi / 180) * Replie180(s.ha);
            p.Xk = (LongitudeDansLAnnee(s.Lv) - 90) / 180 * d.Va1;
            p.EtatPoint = s.aH > 0 ? "Aprés midi" : "";
            break;
        default:
            PointNonCalcule(e, " XY Fami 13 cadran non trouvé");
    }
}

void Calcul_xy_Fami15(Etat& e) {
    const int type = e.cadran.Typca;
    if (type != 2500 && type != 2510) {
        PointNonCalcule(e, " ZidIrAdad procédure calculs xy cadrans fami 15");
        return;
    }
    // One year spans Va1 units, centred on the middle day; every fourth year
    // has 366 days (no century rule).
    const double An = e.instant.An;
    const double N = An / 4 == std::floor(An / 4) ? 366 : 365;
    e.point.Yk = e.graphismes.OrdonneeGraphe * Pi / 360;
    e.point.Xk = (e.graphismes.JourGraphe / 365 - Int(N / 2 - 1) / 365) * e.dimensions.Va1;
}
