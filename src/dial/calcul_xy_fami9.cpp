// Shadow point of the portable altitude dials (family 9): for each date, the
// point that the shadow or the plumb line reaches at the Sun's height ha. The
// date enters as L = Lv + 90, 0 at the winter solstice.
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

// L folded so that the two halves of the year share their positions.
double DateRepliee(double Lv) {
    const double L = DateDansLAnnee(Lv);
    return L > 180 ? 360 - L : L;
}

// Quarter circle with its plumb line, the date circles between an inner and
// an outer radius.
void QuartDeCercle(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    p.EtatPoint = "";
    double r;
    if (e.cadran.Typca == 1400) {
        const double L = DateDansLAnnee(s.Lv), c = 0.63, m = c * 0.4;
        r = (c - m) * L / 180 + m;
    } else {
        const double L = DateRepliee(s.Lv), c = 1, m = c / 3;
        r = (c - m) * L / 180 + m;
    }
    p.Yk = -cosD(s.ha) * r;
    p.Xk = sinD(s.ha) * r;
}

// Horseshoe with a straight style: the date turns the point round the circle,
// the height sets its distance.
void FerACheval(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    p.EtatPoint = "";
    if (s.ha < 5) s.ha = 5;
    const double L = s.Lv + 90;
    const double R = 1 / tanD(s.ha);
    p.Yk = sinD(L) * R;
    p.Xk = cosD(L) * R;
    // The dial's size: the shadow at 5 degrees, plus one percent.
    e.graphismes.CotePortable = Arrondi(e.dimensions.Unite / tanD(5) * 1.01, 3);
}

// Horseshoe with a cycloid or an astroid style.
void FerAChevalCourbe(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const double L = s.Lv + 90;
    const double r = StyleQuartDAstroide(e.cadran) ? 1 - cosD(s.ha) + e.dimensions.Va2
                                                  : 2 * s.ha * DegRad + e.dimensions.Va2;
    p.Yk = sinD(L) * r;
    p.Xk = cosD(L) * r;
}

// Egyptian rules, turned to the Sun: the date across the template (Va1 mm
// wide), the shadow of a right style along it. A zero unit leaves Va2 as it
// was and gives an infinite x (the dispatcher's range status).
void RegleEgyptienne(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    EtatDimensions& d = e.dimensions;
    const double largeur = d.Va1 / d.Unite;
    if (std::isfinite(largeur)) d.Va2 = largeur;
    p.Xk = (DateRepliee(s.Lv) - 90) * largeur / 180;
    e.plan.Dg = s.Az;
    Angles_YGK_Et_GKS(e);
    p.EtatJour = "";
    p.EtatPoint = "";
    if (e.cadran.Typca == 1440) {
        if (s.ha < 5) p.EtatJour = "qq";
        if (s.GKS < 8) s.GKS = 8;
        p.Yk = -1 / tanD(s.GKS);
    } else {
        // Stepped: the plane is inclined by Z.
        if (s.ha < -6) p.EtatJour = "qq";
        const double u = sinD(e.plan.Z) / tanD(s.GKS);
        p.Yk = -std::fabs(u) * Sgn(cosD(s.Ygk)) - cosD(e.plan.Z);
    }
}

// Flame: a medal hung vertically, with a straight noon line.
void Flamme(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    p.EtatJour = "";
    p.EtatPoint = "";
    if (s.ha < -6) p.EtatPoint = "qq";
    const double Q = s.De * Hemisphere(e.lieu.Phi) - s.Epsi - s.ha;
    const double r = DateRepliee(s.Lv) / 100 + 0.4;
    p.Xk = cosD(Q) * r / 2 - 0.4;
    p.Yk = sinD(Q) * r / 2 + 0.3;
}

// Ring with two date scales; the eyelet stands at Va1 + Va2 De degrees.
void Anneau(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    const double k = 1;
    if (s.ha < -6) p.EtatJour = "nuit";
    const double P = EnRadians((e.dimensions.Va2 * s.De + e.dimensions.Va1) * k);
    p.Yk = P - k * 2 * EnRadians(s.ha);
    p.Xk = (k / 3) * 2 * EnRadians(s.De);
}

// Shepherd's cylinder: the date across the graphisms (Va1 mm wide), the
// shadow of a right style down the cylinder.
void CylindreDuBerger(Etat& e) {
    EtatPoint& p = e.point;
    const EtatAstre& s = e.astre;
    p.Xk = ((DateRepliee(s.Lv) - 90) * e.dimensions.Va1 / 180) / e.dimensions.Unite;
    p.Yk = (-1 / tanD(s.GKS)) * Sgn(cosD(s.Ygk));
    p.EtatPoint = "";
}

// Conical shepherd's dial (an upturned goblet): the distance from the apex
// along the generatrix, checked against a second way through the plane's
// angles, then the developed cone.
void BergerConique(Etat& e) {
    EtatPoint& p = e.point;
    EtatAstre& s = e.astre;
    const EtatDimensions& d = e.dimensions;
    const double Z = e.plan.Z;
    const double theta = 90 - Z;
    p.EtatJour = "";
    p.EtatPoint = "";
    if (s.ha < -6) p.EtatPoint = "qq";
    const double sommet = d.Va3 / d.Unite;
    const double K1 = tanD(s.ha - theta) * cosD(theta) + sinD(theta) + sommet;
    e.plan.Dg = 0;
    s.Az = 0;
    Angles_YGK_Et_GKS(e);
    p.EtatPoint = "";
    p.EtatJour = "";
    const double u = sinD(Z) / tanD(s.GKS);
    const double K2 = std::fabs(u) * Sgn(cosD(s.Ygk)) + cosD(Z) + sommet;
    if (s.ha < -6) p.EtatJour = "qq";
    if (Arrondi(K2, 1) != Arrondi(K1, 1)) MessageUneFoisParPassage(e, "  ZidIrAdad sommet / k", Boutons::OK, "");
    // The angle on the developed cone, kept in the original's form (it
    // divides by K1: a zero K1 gives an undefined point, the dispatcher's
    // range status).
    const double A = (DateRepliee(s.Lv) - 90) * (K1 * sinD(theta)) / K1 * d.Va1;
    p.Xk = K1 * sinD(A);
    p.Yk = K1 * cosD(A) - sommet;
    if (s.ha > 180 - Z) p.EtatPoint = "qq";
    p.Yk = -p.Yk;
}

}  // namespace

void Calcul_xy_Fami9(Etat& e) {
    switch (e.cadran.Typca) {
        case 1400:
        case 1410:
            QuartDeCercle(e);
            break;
        case 1420:
            FerACheval(e);
            break;
        case 1430:
        case 1431:
            FerAChevalCourbe(e);
            break;
        case 1440:
        case 1450:
            RegleEgyptienne(e);
            break;
        case 1470:
            Flamme(e);
            break;
        case 2010:
            Anneau(e);
            break;
        case 2050:
            CylindreDuBerger(e);
            break;
        case 2140:
            BergerConique(e);
            break;
        case 1460:
        case 2148:
            // Medal with points, Qumran vase: drawn by their generators alone.
            break;
        default: {
            const std::string message = " ZidIrAdad procédure calculs xy  cadrans fami 9 ";
            const int reponse = MessageUneFoisParPassage(e, message, Boutons::OKAnnuler, "");
            e.reglages.ReponseTexte = TexteNombreSansBlanc(reponse);
            if (reponse == Reponse::Annuler) throw ActionAbandonnee(message, Boutons::OK, "");
            e.point.EtatPoint = EtatNonProgramme;
        }
    }
}
