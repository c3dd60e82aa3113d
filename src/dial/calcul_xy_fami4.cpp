// Shadow point of the analemmatic dials (family 4): the hour points on the
// ellipse and the places of the mobile style on the date scale, by type and by
// the indication being drawn.
#include <cmath>
#include <optional>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

namespace {

bool Entre(int v, int bas, int haut) { return v >= bas && v <= haut; }

// Ordinary and multi-latitude dials.
void Ordinaire(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const double Psi = e.plan.Psi;
    const double sg = Hemisphere(Psi);
    const int indication = e.cadran.Numéro_Indication;
    if (indication == 3030) {
        p.Xk = sinD(s.aH) * sg;
        p.Yk = sinD(Psi) * cosD(s.aH) * sg;
    } else if (Entre(indication, 3360, 3390)) {
        p.Xk = 0;
        p.Yk = cosD(Psi) * tanD(s.De) * sg;
    } else if (Entre(indication, 3400, 3440)) {
        // Where the mobile style stands for the shadow at aH to reach the noon point.
        p.Xk = -sinD(s.aH) * sg;
        p.Yk = (-cosD(s.aH) * sinD(Psi) + sinD(Psi) + tanD(s.De) * cosD(Psi)) * sg;
    } else {
        PointNonCalcule(e, " Non programmé, Fami4, Numéro_Indication :" + TexteNombre(indication),
                        Boutons::OK | Boutons::Information, " SVP informer le programmeur");
    }
}

// Ellipses whose size follows the date (mean time by figure-eights or
// sinuous lines): the date factor multiplies both coordinates.
void EllipseDatee(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const double Psi = e.plan.Psi;
    const double sg = Hemisphere(Psi);
    const double F = *FacteurDateFami4(e.cadran.Typca, s.Lv, s.De, s.Epsi, Psi);
    if (Entre(e.cadran.Numéro_Indication, 3360, 3370)) {
        p.Xk = 0;
        p.Yk = cosD(Psi) * tanD(s.De) * sg * F;
    } else {
        p.Xk = sinD(s.aH) * sg * F;
        p.Yk = sinD(Psi) * cosD(s.aH) * sg * F;
    }
}

// Fixed style (type 960), the ellipse of one date (indication 3350): the
// style stands at the centre of the ordinary dial's ellipse, so the date's
// hour points are those of the ordinary dial moved along the meridian by the
// place its mobile style would take on that date. The shadow of the fixed
// style then falls on them as the mobile style's falls on the ordinary
// dial's. No other indication of the type has a formula.
void StyleFixe(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const double Psi = e.plan.Psi;
    const double sg = Hemisphere(Psi);
    if (e.cadran.Numéro_Indication != 3350) {
        PointNonCalcule(e, " XY de ce type de cadran non trouvé " + TexteNombre(e.cadran.Typca));
        return;
    }
    p.Xk = sinD(s.aH) * sg;
    p.Yk = (sinD(Psi) * cosD(s.aH) - cosD(Psi) * tanD(s.De)) * sg;
}

// Analemmatic dial on a polar plane of any declination: the hour point on
// the line across the polar axis, the style's place along it, in the dial's
// own frame, then turned onto the plane.
void Polaire(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const int indication = e.cadran.Numéro_Indication;
    if (indication == 3030) {
        double S = e.plan.Sigma;
        if (S > 180) S -= 360;
        p.Xk = -sinD(Replie180(S - s.aH));
        p.Yk = 0;
    } else if (indication == 3360) {
        p.Xk = 0;
        p.Yk = -tanD(s.De);
    } else {
        PointNonCalcule(e, " Parent");
    }
    TournerPolaireFami4(e);
}

}  // namespace

void TournerPolaireFami4(Etat& e) {
    // Ro is the direction (sin Ro, -cos Ro) from the style's foot to the
    // dial's centre; on a polar plane that is the polar axis, towards the
    // south celestial pole when Psi is positive and the north one when it is
    // negative. The dial's frame, mirrored by the turn, has its y axis
    // towards the south celestial pole (a summer declination of the north
    // puts the style towards the north pole, as the shadow wants it).
    e.noyau.AngleRotation = e.plan.Ro + 90 + 90 * Hemisphere(e.plan.Psi);
    RotationXY_Symetrique(e);
    // The value that the rest of the run has always found here.
    e.noyau.AngleRotation = -e.plan.Ro;
}

std::optional<double> FacteurDateFami4(int typca, double Lv, double De, double Epsi, double Psi) {
    const double sg = Hemisphere(Psi);
    switch (typca) {
        case 930: {
            double A = Reduit360(Lv + 90);
            if (A > 180) A = 360 - A;
            return 1 + (A * sg + 90 - 90 * sg) / 270;
        }
        case 940:
            return 1 + (De * sg + Epsi) / 70;
        case 950: {
            double B = Lv + 90;
            if (B > 360) B -= 360;
            return 1 + B / 500;
        }
        default:
            return std::nullopt;
    }
}

void Calcul_xy_Fami4(Etat& e) {
    switch (e.cadran.Typca) {
        case 900:
        case 980:
            Ordinaire(e);
            break;
        case 930:
        case 940:
        case 950:
            EllipseDatee(e);
            break;
        case 960:
            StyleFixe(e);
            break;
        case 970:
            Polaire(e);
            break;
        default:
            PointNonCalcule(e, " XY de ce type de cadran non trouvé " + TexteNombre(e.cadran.Typca));
    }
}
