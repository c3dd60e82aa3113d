// Shadow point of the polar-style dials (family 1). For most types the point
// is where the hour line meets the dial's frame, or a circle whose radius
// encodes the date; the generator draws from the dial centre to it.
#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

namespace {

// Equatorial dial: the hour angle on the unit circle (the generator draws x
// mirrored). The face turned to the south pole (Dg 0 in the equatorial
// position, the set face south of the equator and the winter face north of
// it) sees the hours turn the other way, in either hemisphere.
void Equatorial(Etat& e) {
    EtatPoint& p = e.point;
    p.Xk = sinD(e.astre.aH);
    p.Yk = -cosD(e.astre.aH);
    if (e.plan.Dg == 0) p.Xk = -p.Xk;
}

// Types 250, 260, 270: hour lines from the dial centre. The line's direction
// does not depend on the date, so it is taken at the first of three
// declinations that lights the hour. Returns false when none does (the point
// and the rotation are then left as they were), or when the hour only grazes
// the plane (the point is then marked "Rasant").
bool LigneHoraireDepuisLeCentre(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    // An hour whose circle lies in the plane (a polar plane, such as the
    // horizontal on the equator, at the hour a quarter turn from its
    // sub-style) grazes it at every declination: the shadow has no direction
    // there, and that hour has no line. The Sun's height above the plane is
    // taken from the plane's own latitude and hour angle, Psi and Sigma.
    int rasants = 0;
    for (const double de : {-24.0, 0.0, 24.0}) {
        const double hauteur = AsinD(sinD(e.plan.Psi) * sinD(de) +
                                     cosD(e.plan.Psi) * cosD(de) * cosD(s.aH - e.plan.Sigma));
        rasants += ArrondiPair(hauteur * 1000) == 0;
    }
    if (rasants == 3) {
        p.EtatPoint = "Rasant";
        return false;
    }
    BouclePour<double>(-24, 24, 24, [&](double de) {
        s.De = de;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        return !(p.EtatPoint.empty() && p.EtatJour.empty());
    });
    if (!p.EtatPoint.empty()) return false;
    // A Sun that grazes the plane (GKS nought to 3 decimals) lights it; its
    // shadow is taken just above the plane, on the lit side, whatever the
    // sign of the rounding error left in GKS (else the line turns round).
    if (ArrondiPair(s.GKS * 1000) == 0) s.GKS = 1e-7;
    Angle_YCK(e);
    if (e.cadran.Typca == 250) {
        // Square 1 unit wide and 2 high about the foot of the polar style: the
        // hour line stops at its edge.
        if (s.YCK == 0) s.YCK = 0.000000001;
        p.Yk = -0.5 / tanD(std::fabs(s.YCK));
        if (std::fabs(p.Yk) > 1) p.Yk = Sgn(p.Yk);
        p.Xk = tanD(s.YCK) * Sgn(-p.Yk);
        if (std::fabs(p.Xk) > 0.5) p.Xk = 0.5 * Sgn(p.Xk);
    } else {
        // Mirrored in y south of the equator (the generators turn it back);
        // on the equator as in the north, not flattened onto the x axis.
        p.Xk = sinD(s.YCK);
        p.Yk = -cosD(s.YCK) * Hemisphere(e.lieu.Phi);
    }
    return true;
}

// Circle and half-circle dials: the date sets the radius, 0.3 at the winter
// solstice and 1 after a whole year (300, 320) or half a year (310, 330).
void CercleDesDates(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    const int type = e.cadran.Typca;
    double L = DateDansLAnnee(s.Lv);
    double r;
    if (type == 300 || type == 320) {
        r = (1 - 0.3) * L / 360 + 0.3;
    } else {
        if (L > 180) L = 360 - L;
        r = (1 - 0.3) * L / 180 + 0.3;
    }
    if (type == 320 || type == 330) {
        // Style at the centre.
        p.Yk = -cosD(s.YCK) * r;
        p.Xk = sinD(s.YCK) * r;
        return;
    }
    // Style on the circumference: the hour points lie on the circle of
    // diameter 2r through the foot of the style.
    if (s.YCK == 0) s.YCK = 0.0000001;
    const double c = r * cosD(-2 * s.YCK) + r;
    const double k = std::fabs(c / cosD(s.YCK));
    p.Yk = -cosD(s.YCK) * k;
    p.Xk = sinD(s.YCK) * k;
}

// Polar dials whose long style runs parallel to the plane: x is the tangent of
// the hour angle from the sub-style, y the date.
void PolaireStyleParallele(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    double S = e.plan.Sigma;
    if (S > 180) S -= 360;
    const double H = Replie180(S - s.aH);
    if (e.cadran.Typca == 500) {
        double L = Reduit360(s.Lv - 90);
        if (L > 180) L = 360 - L;
        p.Xk = tanD(H);
        p.Yk = L / 180 - 0.5;
    } else {
        p.Xk = tanD(H);
        p.Yk = (s.Lv - 90) / 180;
    }
    // After the turn by Sprim the sub-style runs along (-sin Sprim, cos Sprim)
    // and x across it; the shadow lies on the side that x takes only when the
    // north pole's trace on the plane runs that way along the sub-style (it
    // runs the other way on the southern planes and on some equatorial ones):
    // else the hours go on the other side, so that the drawing is not the
    // shadow's mirror image.
    const double Phi = e.lieu.Phi, Dg = e.plan.Dg, Z = e.plan.Z, Sprim = e.plan.Sprim;
    const double traceX = -cosD(Phi) * sinD(Dg), traceY = cosD(Z) * cosD(Dg) * cosD(Phi) + sinD(Z) * sinD(Phi);
    if (-traceX * sinD(Sprim) + traceY * cosD(Sprim) < 0) p.Xk = -p.Xk;
    e.noyau.AngleRotation = e.plan.Sprim;
    RotationXY_Symetrique(e);
}

// Column pierced by a polar style: x is the arc around the column (its radius
// is the unit), y the height, as seen from the equator's side. The southern
// column is the northern one turned round; the equator's is drawn as the
// northern one (a sign of 0 there would put every point on the origin), and
// the column's top stands above the style's exit in either hemisphere.
void ColonnePercee(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    const double Phi = e.lieu.Phi;
    const double hemisphere = Hemisphere(Phi);
    const double Va1 = e.dimensions.Va1;
    const double A = std::fabs(AcosD(cosD(Phi) * sinD(s.aH)));
    const double B = Replie180(-Atan2D(sinD(std::fabs(Phi)) * sinD(s.aH), cosD(s.aH)));
    const double P = Va1 * Sgn(s.aH);
    p.Xk = P * Pi / 180;
    p.Yk = tanD(A) * sinD(B - P) * hemisphere + tanD(Phi);
    if (ArrondiPair(s.aH) == 0) {
        // Noon: the height of the Sun for the declination of the column's line.
        s.De = std::fabs(Va1) > 24 ? 24 * Sgn(Va1) : Va1;
        Azimut_et_hauteur(e);
        p.Xk = 0;
        p.Yk = -tanD(s.ha) * hemisphere * 2 + 0.5;
    }
    p.Yk = p.Yk * hemisphere;
    p.Xk = p.Xk * hemisphere;
    p.EtatPoint = "";
    p.EtatJour = "";
    // Above the column's top, not on the column. Every hour's ellipse passes
    // where the style enters and leaves the column, which on the equator is
    // the top's edge itself: those points, whose height is only rounding
    // there (the sine of a whole turn), stay on the column as they are just
    // north of the equator.
    if (p.Yk > 2.1 * tanD(std::fabs(Phi)) + 1e-12) {
        p.EtatPoint = "N.E.";
        p.Yk = 3;
    }
    if (p.Yk < -10) {
        p.EtatPoint = "N.E.";
        p.Yk = -15;
    }
    if (e.instant.He == 12 && Va1 > 15) p.EtatJour = " N";
}

}  // namespace

void Calcul_xy_Fami1(Etat& e) {
    switch (e.cadran.Typca) {
        case 200:
            Equatorial(e);
            break;
        case 250:
        case 260:
        case 270:
            if (!LigneHoraireDepuisLeCentre(e)) return;
            break;
        case 300:
        case 310:
        case 320:
        case 330:
            CercleDesDates(e);
            break;
        case 500:
            PolaireStyleParallele(e);
            return;  // the drawing stays turned by Sprim
        case 510:
            PolaireStyleParallele(e);
            break;
        case 2020:
            ColonnePercee(e);
            break;
        default:
            throw ActionAbandonnee(" Calcul xy fami 1 non programmé pour le cadran : " + TexteNombre(e.cadran.Typca),
                                   Boutons::OK | Boutons::Information, " Aviser le programmeur. SVP ");
    }
    e.noyau.AngleRotation = 0;
}
