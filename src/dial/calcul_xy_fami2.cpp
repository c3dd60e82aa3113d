// Shadow point of the point-style dials (family 2): the shadow of a ball, a
// disc or an eyelet on a plane, a cylinder, a cone or a sphere, and two polar
// dials whose curved style casts a point on the hour line. Developed surfaces
// give x as an arc length (radians times the unit radius).
#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

namespace {

// With the dial under still water, the ray is refracted at the surface: the
// plane angles are taken for the refracted Sun, and ha is given back.
void EtapeEau(Etat& e) {
    if (e.dessin.AirEau == 0) return;
    EtatAstre& s = e.astre;
    const double ha = s.ha;
    s.ha = 90 - AsinD(sinD(90 - ha) / 1.333);
    Angles_YGK_Et_GKS(e);
    s.ha = ha;
}

// Shadow of the ball at the tip of a right style of length 1: at cot(GKS) from
// its foot, in the direction Ygk. A Sun in the plane gives an infinite point,
// which the dispatcher's guard turns into a range status.
void BouleDuStyleDroit(Etat& e) {
    EtatPoint& p = e.point;
    const double R = 1 / tanD(e.astre.GKS);
    p.Rayon_Point = FiniOuZero(R);
    const SinusCosinus y = SinCosD(e.astre.Ygk);
    p.Xk = y.s * R;
    p.Yk = -y.c * R;
}

// Polar dial whose style is a cycloid: a point of the hour line, marked "QQ"
// beyond the drawn range. The sheet's two ends cast the shadow at the two
// ends of the drawing: when the Sun crosses the sub-style the point jumps
// from one end to the other, which the point's piece tells the lines. The
// drawing's y runs up the polar axis, towards the raised pole: south of the
// equator the Sun's side and its declination turn over with it.
void Cycloide(Etat& e) {
    EtatPoint& p = e.point;
    double H = Replie180(e.plan.Sigma - e.astre.aH);
    if (H == 0) H = 0.0001;
    // A Sun behind the plane casts no shadow: its status stays, up to the
    // degree past the side line that the range lets through.
    const bool derriere = p.EtatPoint == "N.E.";
    p.EtatPoint = (H <= -89 || H >= 91) ? "QQ" : "";
    if (derriere && p.EtatPoint.empty()) p.EtatPoint = "N.E.";
    // The Sun's angle about the polar axis from the side opposite the
    // sub-style: the cut at +-180.
    p.Morceau = {MorceauDeveloppe::Genre::Couture, Replie180(H + 180), 0};
    const double hemisphere = Hemisphere(e.lieu.Phi);
    p.Xk = hemisphere * Sgn(H) * (2 * std::fabs(H) * DegRad - Pi);
    p.Yk = -hemisphere * tanD(e.astre.De) * 2 * cosD(H);
    e.noyau.AngleRotation = e.plan.Sprim;
    RotationXY_Symetrique(e);
}

// Polar dial whose style is a quarter circle (flattened by Va1 into a quarter
// ellipse, its extreme style at Va2 degrees on the curve, turned down when
// Va6 is set). The drawing's y runs up the polar axis, towards the raised
// pole: south of the equator the declination moves the shadow the other way.
void QuartDeCercle(Etat& e) {
    EtatPoint& p = e.point;
    EtatDimensions& d = e.dimensions;
    const bool versLeBas = QuartDeCercleVersLeBas(d);
    double S = e.plan.Sigma;
    if (S > 180) S -= 360;
    const double H = Replie180(S - e.astre.aH);
    if (std::fabs(Arrondi(H, 3)) == 90) {
        // The lines at 90 degrees from the sub-style are drawn whatever.
        p.EtatJour = "";
        p.EtatPoint = "";
    }
    const double sgnPhi = Hemisphere(e.lieu.Phi);
    const double tanDe = sgnPhi * tanD(e.astre.De);
    p.Xk = sinD(H) * sgnPhi;
    p.Yk = versLeBas ? -tanDe - d.Va1 * sinD(std::fabs(H)) : d.Va1 * sinD(std::fabs(H)) - tanDe;
    if (d.Va2 != 90) {
        const double m = std::fabs(cosD(d.Va2 * H / 90));
        const double arc = sinD(std::fabs(H * d.Va2 / 90)) * d.Va1;
        p.Xk = tanD(H) * m * sgnPhi;
        p.Yk = -tanDe * m / cosD(H) + (versLeBas ? -arc : arc);
    }
    e.noyau.AngleRotation = e.plan.Sprim;
    RotationXY_Symetrique(e);
}

// Type 710: the plane dial kept inside its outline, 10 units wide, from 4
// below the foot of the style to 0.3 above it (to the centre with lengthened
// hours, 5 either way on a plane declining by 70 degrees or more).
void DansLeContour(Etat& e) {
    EtatPoint& p = e.point;
    if (std::fabs(p.Xk) > 5) p.EtatPoint = "ne";
    if (p.Yk < -4) p.EtatPoint = "ne";
    const double Dg = e.plan.Dg;
    if (Dg <= -70 || Dg >= 70) {
        if (std::fabs(p.Yk) > 5) p.EtatPoint = "ne";
    } else if (e.cadran.lignes.HeuresAllongees == -1) {
        if (p.Yk > e.plan.Yc) p.EtatPoint = "ne";
    } else if (p.Yk > 0.3) {
        p.EtatPoint = "ne";
    }
}

// Two cylinders with cardioid styles. The point is the corner of the
// shadow's edge that the cardioid's lobes cast: of the three tangents to the
// cardioid parallel to the light, the outer one on the lobes' side. Up to
// noon it touches the lobe nearer the wall it reaches; in the afternoon the
// other lobe, and the ray reaches the wall twice as far round, its corner
// farther from the end of the style.
void Cardioides(Etat& e) {
    EtatPoint& p = e.point;
    double S = e.plan.Sigma;
    if (S > 180) S -= 360;
    const double H = Replie180(e.astre.aH - S);
    if (H <= -95 || H >= 95) {
        p.EtatPoint = "QQ";
        return;
    }
    p.EtatPoint = "";
    if (H <= 0) {
        p.Xk = EnRadians(2.0 / 3 * H);
        p.Yk = -tanD(e.astre.De) * 2 / 3 * cosD((90 - H) / 3);
    } else {
        p.Xk = EnRadians(4.0 / 3 * H);
        p.Yk = -tanD(e.astre.De) * 4 / 3 * cosD(30 + H / 3);
    }
}

// Two half cylinders back to back, the ball on their axis; the shadow passes
// from one to the other at noon and midnight. Unrolled from the line of
// midnight, they are cut along the line of noon, at both ends of the drawing.
void DemiCylindres(Etat& e) {
    EtatPoint& p = e.point;
    const double aH = e.astre.aH;
    double P = 180 - aH;
    if (aH < 0) P = -aH - 180;
    p.Xk = EnRadians(P);
    p.Yk = -tanD(e.astre.De);
    p.EtatPoint = "";
    p.Morceau = {MorceauDeveloppe::Genre::Couture, P, 0};
}

// Cylinder scaphe, the ball at the centre of an equatorial section. Unrolled
// from the shadow's half turn, it is cut there, at both ends of the drawing.
void CylindreScaphe(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    p.EtatPoint = "";
    if (s.ha < -0.1) p.EtatJour = "Nuit";
    p.Xk = -EnRadians(s.Ygk);
    p.Yk = -tanD(s.GKS);
    p.Morceau = {MorceauDeveloppe::Genre::Couture, s.Ygk, 0};
}

// Height of the Sun above a vertical plane of declination `declinaison`.
double HauteurSurPlanVertical(const EtatAstre& s, double declinaison) {
    return AsinD(cosD(90) * sinD(s.ha) + sinD(90) * cosD(s.ha) * cosD(s.Az - declinaison));
}

// Cylinder with a polar right section, observed from one face.
void CylindrePolaire(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    p.EtatPoint = "";
    if (s.GKS < 0.1) p.EtatPoint = " QQ";
    if (s.ha < -1) p.EtatJour = "Nuit";
    p.Xk = EnRadians(s.Ygk);
    p.Yk = -tanD(s.GKS);
    if (HauteurSurPlanVertical(s, e.dimensions.Va4) < 0.1) p.EtatPoint = " GKS sur coupe longitudinale négative";
    const double Dg = e.plan.Dg;
    e.noyau.AngleRotation = std::fabs(Dg) == 90 ? Dg : AcosD(cosD(e.lieu.Phi) * cosD(Dg));
    RotationXY_Symetrique(e);
}

// Well: a vertical cylinder, the ball at the centre of its top. Unrolled
// from the shadow's half turn, it is cut there, at both ends of the drawing.
void Puits(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    EtapeEau(e);
    p.EtatPoint = "";
    if (s.ha < -0.01) p.EtatJour = "Nuit";
    s.Ygk = Replie180(s.Ygk);
    p.Xk = -EnRadians(s.Ygk);
    p.Yk = -tanD(s.GKS);
    p.Morceau = {MorceauDeveloppe::Genre::Couture, s.Ygk, 0};
}

// Scotia: a half cylinder, the ball on its zenith edge, 1 - Va1 radii from the
// axis; Va2 is the azimuth of the section, Va6 the observed face.
void Scotie(Etat& e) {
    EtatPoint& p = e.point;
    EtatNoyau& n = e.noyau;
    const EtatAstre& s = e.astre;
    const EtatDimensions& d = e.dimensions;
    const double D = s.Ygk - d.Va2;
    const double dd = AsinD((1 - d.Va1) * sinD(D));
    double E = Replie180(D - dd);
    // The bottom edge belongs to the half drawn (E from 0 to 180 for the
    // half on the side of Dg + 90, Va6 negative; from -180 to 0 for the
    // other): a ray along the longitudinal section reaches it there, not a
    // turn away at the far end of the drawing.
    if (d.Va6 < 0 && E < -90) E += 360;
    if (d.Va6 > 0 && E > 90) E -= 360;
    n.Si = sinD(E);
    n.Co = cosD(E) + d.Va1 - 1;
    const double L = std::sqrt(n.Si * n.Si + n.Co * n.Co);
    p.Yk = -EnRadians(E);
    p.Xk = tanD(s.GKS) * L;
    if (d.Va6 > 0) {
        p.Xk = -p.Xk;
        p.Yk = -p.Yk;
    }
    p.EtatPoint = "";
    double P = HauteurSurPlanVertical(s, e.plan.Dg - d.Va6);
    if (Arrondi(P, 3) == 0) P = 0.0000001;
    if (P > 0.01) p.EtatPoint = "Autre face";
}

// Roman tile: a half cylinder with a horizontal axis, the ball on the axis.
void Tuile(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    EtapeEau(e);
    p.Xk = EnRadians(s.Ygk);
    p.Yk = tanD(s.GKS);
    p.EtatPoint = "";
    if (cosD(s.Ygk) < 0) p.EtatPoint = "Au dessus du plan longitudinal";
}

// Column: the tip of a radial style Va2 radii long, cast on the column of
// radius 1; x is the arc from the style's foot, y the drop. Returns false when
// the ray misses the column (the point and the rotation left as they were).
bool Colonne(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const double Va2 = e.dimensions.Va2;
    const double A = Reduit360(s.Az - e.plan.Dg + 180) - 180;
    const double f = (Va2 + 1) * sinD(A);
    if (std::fabs(f) > 1) {
        p.EtatPoint = "N.E.";
        return false;
    }
    const double g = AsinD(f);
    p.Xk = -EnRadians(A - g);
    p.Yk = A != 0 ? -tanD(s.ha) * sinD(g - A) / sinD(A) : -Va2 * tanD(s.ha);
    return true;
}

// The side of the noon generatrix (developed angle 0) that the developed
// angle f lies on: -1, 1, or 0 on the generatrix itself, where the Sun of
// noon stands once the core has moved it off the whole multiple of 90
// degrees by 1e-7 degree.
double CoteDuMidi(double f) { return std::fabs(Replie180(f)) < 1e-6 ? 0 : Sgn(sinD(f)); }

// Conical vase, the ball at the centre of its top; Va1 is the cone's
// half-angle at the apex. The cone is developed, cut along the generatrix
// opposite the noon shadow's: the point's piece is its angle about the axis.
void VaseConique(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const double alpha = e.dimensions.Va1;
    EtapeEau(e);
    p.EtatPoint = "";
    if (s.ha < -0.01) p.EtatJour = "Nuit";
    const double K = cosD(alpha) / tanD(alpha);
    double M = cosD(alpha) * tanD(alpha - s.GKS) + K;
    const double N = M * sinD(alpha);
    if (M == 0) M = 0.0000001;
    double f = Reduit360((N / M) * s.Ygk);
    const double avant = CoteDuMidi(p.Memoires.AngleDeveloppe2100);
    // The Sun on the meridian beyond the zenith from the noon side (Ygk a
    // half turn, moved off it by the core's 1e-7 degree) puts the point on
    // the seam, which is on both edges: it is drawn on the edge of the point
    // before it, and after a point on the noon generatrix (the line through
    // the apex) it passes no side on. Its side was the rounding's.
    double angle = s.Ygk;
    const bool couture = std::fabs(Replie180(s.Ygk)) > 180 - 1e-6;
    if (couture && avant != 0 && CoteDuMidi(f) != avant) {
        f = Reduit360(-(N / M) * s.Ygk);
        angle = -s.Ygk;
    }
    p.Morceau = {MorceauDeveloppe::Genre::Couture, angle, 0};
    // A half-angle of 0 (never offered by the dialogue) makes f undefined:
    // the memory keeps the last real angle.
    if (couture && avant == 0) {
        p.Memoires.AngleDeveloppe2100 = 0;
    } else if (std::isfinite(f)) {
        p.Memoires.AngleDeveloppe2100 = f;
    }
    const double cosDg = cosD(e.plan.Dg);
    p.Yk = M * cosD(f) * Sgn(-cosDg);
    p.Xk = M * sinD(f) * Sgn(cosDg);
}

// Flower pot: a cone carrying the graphisms outside, a horizontal style whose
// point lies 1 + Va1 radii from the axis; Va4 is the half-angle at the apex,
// negative when the apex points down.
void PotDeFleurs(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const EtatDimensions& d = e.dimensions;
    p.EtatJour = "";
    const double B = Replie180(180 - s.Ygk);
    const double alpha = std::fabs(d.Va4);
    const double cot = 1 / tanD(alpha);
    const double t = tanD(alpha);
    // Direction of the rays.
    const double pSc = -cosD(s.GKS) * sinD(B);
    const double qSc = -cosD(s.GKS) * cosD(B);
    const double rSc = sinD(s.GKS);
    // The ray from the style point meets the cone where
    // lambda² A2 + lambda B2 + C2 = 0.
    const double A2 = pSc * pSc + qSc * qSc - t * t * rSc * rSc;
    const double B2 = t * t * (rSc * cot) * 2 * Sgn(d.Va4) - 2 * qSc * (1 + d.Va1);
    const double C2 = (1 + d.Va1) * (1 + d.Va1) - t * t * cot * cot;
    double delta = B2 * B2 - 4 * A2 * C2;
    const bool racinesReelles = delta >= 0;
    if (delta < 0) {
        delta = 0;
        p.EtatPoint = " Plus d'ombre de l'oeilleton sur le cadran";
    }
    double lambda;
    if (B2 > 0 && racinesReelles) {
        // The root (sqrt(delta) - B2) / (2 A2) written without the difference
        // of two near numbers: a ray nearly parallel to a generatrix (A2 near
        // 0) then still gives its point, and exactly parallel the limit -C2 / B2.
        lambda = -2 * C2 / (std::sqrt(delta) + B2);
    } else if (A2 != 0) {
        lambda = (std::sqrt(delta) - B2) / (2 * A2);
    } else {
        p.EtatPoint = " Plus d'ombre de l'oeilleton sur le cadran";
        return;
    }
    const double X1 = lambda * pSc, Y1 = lambda * qSc, Z1 = lambda * rSc;
    const double theta = Replie180(Atan2D(X1, 1 + d.Va1 - Y1));
    const double yx = Z1 / cosD(alpha);
    if (s.GKS < -(std::fabs(e.lieu.Phi) + 1)) p.EtatPoint = " Au-dessus du pôle ";
    const double R0 = 1 / sinD(alpha);
    if (yx > 0) p.EtatPoint = "QQ";
    const double rho = R0 - yx * Sgn(d.Va4);
    // Beyond the apex the ray meets the cone's other nappe, which the pot
    // does not have: no shadow there.
    if (rho < 0) p.EtatPoint = " Plus d'ombre de l'oeilleton sur le cadran";
    const double angleCone = theta * sinD(alpha);
    p.AngleCone = FiniOuZero(angleCone);
    p.Yk = -(rho * cosD(angleCone) - R0) * Sgn(d.Va4);
    p.Xk = rho * sinD(angleCone);
    if (std::fabs(p.Yk) > std::fabs((1 + d.Va1) * 10)) p.EtatPoint = " Y trop long ";
    if (std::fabs(theta) > 178) p.EtatPoint = "n";
}

// Spherical cavity, the style point at the centre of the secant plane, Va1
// radii above the bottom. The sphere is developed in 36 gores of 10 degrees;
// the point's distance from the origin is the angle at the sphere's centre
// between the bottom and the shadow.
void Scaphe(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    const double Va1 = e.dimensions.Va1;
    const double z = 90 - s.GKS;
    double AR = z - AsinD((1 - Va1) * sinD(z));
    if (AR > 180) AR -= 360;
    e.noyau.AngleRotation = AR;
    s.Ygk = Reduit360(s.Ygk);
    if (e.cadran.Numéro_Indication == 3800) {
        // The lines between the gores are drawn whatever.
        p.EtatJour = "";
        p.EtatPoint = "";
    }
    const double G = ArrondiPair(s.Ygk / 10) * 10;
    const double r = s.Ygk - G;
    const auto dansLeFuseau = [&](double ee) { return (G * ee + r * sinD(AR)) / ee; };
    double ee = EnRadians(AR);
    if (ee == 0) ee += 0.000001;
    double phi = dansLeFuseau(ee);
    if (Va1 < 1.1) {
        ee = EnRadians(AR);
        p.Yk = -cosD(phi) * ee;
        p.Xk = sinD(phi) * ee;
    } else if (e.plan.Z != 0) {
        // Deep cavities.
        ee = EnRadians(AR) + 0.001;
        phi = dansLeFuseau(ee);
        p.Yk = -cosD(phi) * ee;
        p.Xk = -sinD(phi) * ee * Sgn(e.plan.Psi);
    } else {
        ee = EnRadians(180 - AR) + 0.001;
        phi = dansLeFuseau(ee);
        p.Yk = cosD(phi) * ee;
        p.Xk = sinD(phi) * ee * Sgn(e.plan.Psi);
    }
    p.EtatPoint = s.GKS > -1 ? "" : "qq";
    if (e.dessin.SoleilSousPlan != 0) p.EtatPoint = "";
    // The gores lie apart on the development: a line passing into another
    // gore starts anew there. Near the bottom they meet: at the distance ee,
    // two neighbouring gores are (ee - sin AR) times their 10 degrees apart.
    p.Morceau = {MorceauDeveloppe::Genre::Fuseaux, G, std::fabs(ee - sinD(AR))};
}

// Conical vase with its eyelet on the rim: the point of the cone's section
// turned into the developed cone, unless one azimuth's line is being drawn.
void VaseOeilleton(Etat& e) {
    PotAFleurs_PointOmbre(e);
    if (e.graphismes.ModeAzimutFixe != 0) return;
    e.plateforme.systeme->PomperEvenements();
    EtatPoint& p = e.point;
    const double sgnPsi = Sgn(e.plan.Psi);
    p.Xk = p.RayonCone * sinD(p.AngleCone) * sgnPsi;
    p.Yk = p.RayonCone * cosD(p.AngleCone) * sgnPsi;
}

}  // namespace

RecherchePotAFleurs RechercherOmbrePotAFleurs(double cosA, double k, double m, double R0, double GKS) {
    RecherchePotAFleurs r;
    double x = cosA - 0.0001;
    double pas = cosA / 10;
    double a;
    do {
        const double y = std::sqrt(k * k + x * (x * k * k) / (m * m - k * k));
        r.x = x;
        r.y = y;
        const double G = cosA - x;
        a = G == 0 ? 90 : atnD((R0 - y) / G);
        if (a < GKS) {
            x += pas;
            if (x > cosA) x = cosA;
            pas /= 3;
            if (pas < 0.0000000000000001) pas = 0.0000000000000001;
        }
        x -= pas;
        ++r.passes;
        if (r.passes > 1000) return r;
    } while (std::fabs(a - GKS) > 0.0001);
    r.convergee = true;
    return r;
}

void PotAFleurs_PointOmbre(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const bool azimutFixe = e.graphismes.ModeAzimutFixe != 0;
    if (e.dessin.SoleilSousPlan != 0) p.EtatPoint = "";
    double alpha = e.dimensions.Va1;
    if (alpha < 1) alpha = 1;
    if (alpha > 89) alpha = 89;
    // Angle of the Sun's azimuth on the dial from the eyelet's side; the first
    // term is 0, 90 or 180.
    const int cote = static_cast<int>(Sgn(e.plan.Psi)) * 90 * static_cast<int>(Sgn(cosD(e.plan.Dg))) + 90;
    double A = Replie180(cote - s.Ygk);
    if (std::fabs(A) < 0.0000001) A = 0.0000001;
    // The cone seen from the eyelet: the curve y(x) = sqrt(k² + k² x² / q²).
    const double sA = sinD(A);
    const double R0 = 1 / tanD(alpha);
    const double k = sA / tanD(alpha);
    const double m = k / cosD(alpha);
    double q = std::sqrt(m * m - k * k);
    if (q == 0) q += 0.000000000000001;
    const double cosA = cosD(A);
    // Slope of the curve at the eyelet.
    const double x1 = cosA, x2 = x1 - 0.0001;
    const double u1 = std::sqrt(k * k * x1 * x1 / (q * q) + k * k);
    const double u2 = std::sqrt(k * k * x2 * x2 / (q * q) + k * k);
    const double beta = atnD((u1 - u2) / (x1 - x2));
    if (std::fabs(s.GKS) > beta) {
        p.Xk = x2;
        p.Yk = u2;
        if (!azimutFixe) p.EtatPoint = "Ne";
    } else {
        const RecherchePotAFleurs r = RechercherOmbrePotAFleurs(cosA, k, m, R0, s.GKS);
        p.Xk = r.x;
        p.Yk = r.y;
        if (!r.convergee) p.EtatPoint = "NE";
    }
    if (azimutFixe) return;
    p.RayonCone = std::sqrt((p.Yk - m) * (p.Yk - m) + p.Xk * p.Xk) + k;
    // Two ways to the radius of the level reached: they must agree.
    const double t = p.Yk * tanD(alpha);
    const double sv = std::sqrt(sA * sA + p.Xk * p.Xk);
    if (std::fabs(sv - t) > 0.0001 && e.point.MessagesMontres.insert("RNiveauK").second) {
        // Shown once per run whatever the difference, which changes at every point.
        e.ui->MsgBox(" RNiveauK - RNiveauK1 =  0" + TexteNombre(std::fabs(sv - t)), Boutons::OK | Boutons::Critique, "");
    }
    double Si = p.Xk / sv;
    if (std::fabs(Si) > 1) Si = Sgn(p.Xk);
    e.noyau.Si = Si;
    p.AngleCone = ((AsinD(Si) + 90) * Sgn(A) + A) * sinD(alpha);
}

void Calcul_xy_Fami2(Etat& e) {
    switch (e.cadran.Typca) {
        case 580:
            Cycloide(e);
            break;
        case 600:
            QuartDeCercle(e);
            break;
        case 700:
            EtapeEau(e);
            BouleDuStyleDroit(e);
            break;
        case 710:
            BouleDuStyleDroit(e);
            DansLeContour(e);
            break;
        case 1900:
            Cardioides(e);
            break;
        case 1910:
            DemiCylindres(e);
            break;
        case 1920:
            CylindreScaphe(e);
            break;
        case 1940:
            CylindrePolaire(e);
            break;
        case 1970:
            Puits(e);
            break;
        case 1980:
            Scotie(e);
            break;
        case 1990:
            Tuile(e);
            break;
        case 2030:
            if (!Colonne(e)) return;
            break;
        case 2100:
            VaseConique(e);
            break;
        case 2110:
            VaseOeilleton(e);
            break;
        case 2130:
            PotDeFleurs(e);
            // The numeric-examples texts stay off until the mode is set again.
            e.noyau.ModeExemples = 160;
            break;
        default:
            if (e.cadran.Typca >= 2150 && e.cadran.Typca <= 2160) {
                Scaphe(e);
                break;
            }
            throw ActionAbandonnee(" Calcul xy  Fami. 2  de ce cadran non programmé, Typca  n° " +
                                       TexteNombre(e.cadran.Typca),
                                   Boutons::OK, "");
    }
    e.noyau.AngleRotation = 0;
}
