#include "core/plan_cadran.h"

#include <cmath>

#include "core/compteurs.h"
#include "core/etat.h"
#include "core/explications.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"

namespace {

std::string Fixe(double v) { return ArrondiTexte(v, 5); }

// Whether v is a whole number (as |Ygk| / 90 is for 0, 90 or 180).
bool Entier(double v) { return v == std::floor(v); }

// The plane's angles from Phi, Dg and Z, with the last sine and cosine of the
// computation (the working values Si and Co) and whether the second way to
// the sub-style's rotation disagrees with the first.
struct CalculDuPlan {
    AnglesDuPlan angles;
    double Si = 0, Co = 0;
    double CG = 0;
    bool divergent = false;
};

CalculDuPlan CalculerLePlan(double Phi, double Dg, double Z) {
    CalculDuPlan c;
    AnglesDuPlan& p = c.angles;
    double& Si = c.Si;
    double& Co = c.Co;

    Si = sinD(Phi) * cosD(Z) - cosD(Phi) * sinD(Z) * cosD(Dg);
    p.Psi = AsinD(Si);
    // A style in the plane (a polar plane) is taken 1e-7 degree above it, on
    // one side whatever the rounding left: computed from a latitude and an
    // inclination, Psi comes out as +-1e-15 or so, and its sign, which turns
    // the sub-style by half a turn below and the drawings that follow it,
    // would be noise.
    const bool polaire = std::fabs(p.Psi) < PsiDansLePlan;
    if (polaire) p.Psi = 1e-7;

    Si = sinD(Z) * sinD(Dg);
    Co = cosD(Z) * cosD(Phi) + sinD(Z) * sinD(Phi) * cosD(Dg);
    p.Sigma = Atan2D(Si, Co);
    if (p.Sigma > 180) p.Sigma -= 360;
    if (Arrondi(std::fabs(p.Psi), 2) == 90) p.Sigma = 0;

    if (Arrondi(std::fabs(p.Psi), 3) == 90) {
        p.Ro = 0;
    } else {
        const double s = p.Psi < 0 ? -1 : 1;
        Si = cosD(Phi) * sinD(Dg) * s;
        Co = (sinD(Phi) * sinD(Z) + cosD(Phi) * cosD(Z) * cosD(Dg)) * s;
        double Ro = Arrondi(Atan2D(Si, Co), 3);
        Ro = Ro - std::floor(Ro / 360) * 360;
        Ro = Arrondi(Ro, 3);
        p.Ro = Ro;

        Si = sinD(p.Sigma) * cosD(Phi) * s;
        Co = (cosD(p.Psi) * sinD(Phi) - sinD(p.Psi) * cosD(-p.Sigma) * cosD(Phi)) * s;
        double R2 = Atan2D(Si, Co);
        R2 = R2 - std::floor(R2 / 360) * 360;
        R2 = Arrondi(R2, 3);
        if (Z == 0) R2 = p.Ro;
        // On a polar plane the second computation is noise over noise at
        // the equator (both its terms vanish): it checks nothing there.
        c.divergent = !polaire && Arrondi(R2, 2) != Arrondi(p.Ro, 2);
    }
    if (p.Ro > 180) p.Ro -= 360;

    // Psi + 1e-7 of exactly 0 would put the centre at infinity: it is then
    // taken as 1e-7, a very distant centre.
    double t = tanD(p.Psi + 1e-7);
    if (t == 0) t = tanD(1e-7);
    c.CG = std::fabs(1 / t);
    p.Xc = sinD(p.Ro) * c.CG;
    p.Yc = -cosD(p.Ro) * c.CG;
    // The sub-style as a line, turned so that its upper end points to the
    // raised pole on a polar plane: Ro folded into -90..90, except on a
    // polar plane of the north, or of the equator, where Ro itself is the
    // north pole's trace (facing the sky on the equator, the trace may run
    // down the plane).
    p.Sprim = p.Ro;
    if (std::fabs(p.Ro) > 90 && !(polaire && Hemisphere(Phi) > 0)) p.Sprim = AsinD(sinD(p.Ro + 180));
    return c;
}

void Poser(EtatPlan& p, const AnglesDuPlan& a) {
    p.Psi = a.Psi;
    p.Sigma = a.Sigma;
    p.Ro = a.Ro;
    p.Xc = a.Xc;
    p.Yc = a.Yc;
    p.Sprim = a.Sprim;
}

}  // namespace

AnglesDuPlan AnglesDerivesDuPlan(double Phi, double Dg, double Z) { return CalculerLePlan(Phi, Dg, Z).angles; }

AnglesDuPlan AnglesDerivesDuPlan(const Etat& e) { return AnglesDerivesDuPlan(e.lieu.Phi, e.plan.Dg, e.plan.Z); }

void DeriverAnglesDuPlan(Etat& e) { Poser(e.plan, AnglesDerivesDuPlan(e)); }

void Coordonnées_CHE(Etat& e) {
    EtatPlan& p = e.plan;
    EtatNoyau& n = e.noyau;
    const CalculDuPlan c = CalculerLePlan(e.lieu.Phi, p.Dg, p.Z);
    Poser(p, c.angles);
    n.Si = c.Si;
    n.Co = c.Co;
    if (c.divergent)
        e.ui->MsgBox(" Rotation sous-stylaire : 2e solution divergente,  ", Boutons::OK, "Calculs coodonnées du  CHE");

    if (ExemplesChiffres(e)) {
        std::string& r = e.rapport.TexteRapport;
        r += CrLf;
        LigneExplication(r, " Procédure Coordonnées_CHE ");
        LigneExplication(r, " Données : .");
        LigneExplication(r, " Lieu   : " + e.lieu.Lieu);
        LigneExplication(r, " Longitude : " + SexaDms(e, e.lieu.Lg));
        LignesDuLieuEtDuPlan(e, r);
        r += CrLf;
        LigneExplication(r, "  Psi , Angle style / cadran en degrés décimaux  ou   latitude du cadran horizontal équivalent   ( = f) ");
        LigneExplication(r, " formule 1 :  Si = sinD(Phi) * cosD(Z) - cosD(Phi) * sinD(Z) * cosD(Dg)");
        LigneExplication(r, " formule 2 :  Psi = AsinD(Si)");
        LigneExplication(r, "  Psi   :  " + Fixe(p.Psi));
        r += CrLf;
        LigneExplication(r, "  Sigma  ( ou S')  Angle horaire à la sous-stylaire,  en degrés décimaux., ou dof de  longitude du "
                 "cadran horizontal équivalent ");
        LigneExplication(r, " formule 1 :  Si = sinD(Z) * sinD(Dg)");
        LigneExplication(r, " formule 2 :  Co = cosD(Z) * cosD(Phi) + sinD(Z) * sinD(Phi) * cosD(Dg)");
        LigneExplication(r, " formule 3 :  Sigma = Atan2D(Si, Co)");
        LigneExplication(r, "  Sigma  :  " + Fixe(p.Sigma));
        r += CrLf;
        LigneExplication(r, "  Ro :  Rotation de la ligne sous-stylaire, sens positif anti horloge, origine pied du style droit, PGPD ");
        LigneExplication(r, " formule 1 :  Si = cosD(Phi) * sinD(Dg) * Sgn(Psi))");
        LigneExplication(r, " formule 2 :  Co = (sinD(Phi) * sinD(Z) + cosD(Phi) * cosD(Z) * cosD(Dg)) * Sgn(Psi)");
        LigneExplication(r, " formule 3 :  Ro = Atan2D(Si, Co)");
        LigneExplication(r, "  Ro :  Rotation de la ligne sous-stylaire:  " + Fixe(p.Ro));
        r += CrLf;
        LigneExplication(r, "  Coordonnées du centre du cadran (pied du style polaire). Style droit de longueur 1 ");
        LigneExplication(r, "En prenant G, le pied du style droit,  pour origine:");
        LigneExplication(r, " formule 1 :   CG = Abs(1 / tanD(Psi + 0.0000001))  : " + Fixe(c.CG));
        LigneExplication(r, " formule 2: Xc = sinD(Ro) * (CG) : " + Fixe(p.Xc));
        LigneExplication(r, " formule 3  : Yc = cosD(Ro) * (-CG)  : " + Fixe(p.Yc));
        r += CrLf;
    }
    CompterAppel(e, Compteur::Coordonnees_CHE, "Coordonnées_CHE ");
}

void Angles_YGK_Et_GKS(Etat& e) {
    EtatAstre& s = e.astre;
    EtatNoyau& n = e.noyau;
    const double Dg = e.plan.Dg, Z = e.plan.Z;
    e.point.EtatPoint = "";
    if (ArrondiPair(s.ha * 1000) == 0) s.ha = 1e-7;
    const double A = s.Az - Dg;
    // Each sine and cosine once: the same values as the formulas below call for.
    const SinusCosinus h = SinCosD(s.ha), a = SinCosD(A), z = n.TrigoInclinaison(Z);
    n.Si = h.c * a.s;
    n.Co = z.s * h.s - z.c * h.c * a.c;
    s.Ygk = Atan2D(n.Si, n.Co);
    if (s.Ygk > 180) s.Ygk -= 360;
    n.Si = z.c * h.s + z.s * h.c * a.c;
    const double hauteur = AsinD(n.Si);
    // The height almost nil is taken just above the plane for the test of
    // the lit side only; the height kept is the one computed.
    const double hauteurVue = ArrondiPair(hauteur * 1000) == 0 ? 1e-7 : hauteur;
    if (hauteurVue < 0) e.point.EtatPoint = "N.E.";
    if (Entier(std::fabs(s.Ygk) / 90)) s.Ygk = s.Ygk + 1e-7;
    s.GKS = hauteur;

    if (ExemplesChiffres(e)) {
        std::string& r = e.rapport.TexteRapport;
        r += CrLf;
        LigneExplication(r, " Procédure  Angles_YGK_Et_GKS ");
        LigneExplication(r, " Dg " + TexteNombre(Dg) + Tab + " Z " + TexteNombre(Z) + Tab + " aH, anle horaire " +
                     TexteNombre(s.aH));
        LigneExplication(r, " Dg " + SexaDms(e, Dg) + Tab + " Z " + SexaDms(e, Z) + Tab + " aH, anle horaire " + SexaDms(e, s.aH));
        LigneExplication(r, " Azimut Az " + TexteNombre(s.Az) + Tab + " Hauteur ha " + TexteNombre(s.ha));
        LigneExplication(r, " Azimut Az " + SexaDms(e, s.Az) + Tab + " Hauteu ha " + SexaDms(e, s.ha));
        LigneExplication(r, " YGK, formule :  Ygk = Atan2D((cosD(ha) * sinD(Az - Dg)), (sinD(Z) * sinD(ha) - cosD(Z) * cosD(ha) * "
                 "cosD(Az - Dg))) ");
        LigneExplication(r, " Ygk , azimut sur cadran ,  degrés décimaux          " + TexteNombre(s.Ygk));
        LigneExplication(r, " Ygk , azimut sur cadran ,  degrés séxagésimaux  " + SexaDms(e, s.Ygk));
        LigneExplication(r, " GKS , formule :     GKS = AsinD(cosD(Z) * sinD(ha) + sinD(Z) * cosD(ha) * cosD(Az - Dg))");
        LigneExplication(r, " GKS, Hauteur sur  cadran  " + TexteNombre(s.GKS));
        LigneExplication(r, " GKS, Hauteur sur  cadran  " + SexaDms(e, s.GKS));
        if (e.point.EtatPoint.empty()) LigneExplication(r, "  Ensoleillé ");
        r += CrLf + CrLf;
    }
    CompterAppel(e, Compteur::Angles_YGK_Et_GKS, "Angles_YGK_Et_GKS ");
}

void Angle_YCK(Etat& e) {
    EtatAstre& s = e.astre;
    // A Sun exactly in the plane would put the shadow at infinity: it is then
    // taken 1e-7 degree above it, a very distant but finite point.
    double t = tanD(s.GKS);
    if (t == 0) t = tanD(1e-7);
    const SinusCosinus y = SinCosD(s.Ygk);
    e.point.Xk = y.s / t;
    e.point.Yk = -y.c / t;
    const double dx = e.point.Xk - e.plan.Xc;
    const double dy = e.point.Yk - e.plan.Yc;
    s.DistCK = std::sqrt(dx * dx + dy * dy);
    s.YCK = Atan2D(dx, -dy);
    if (s.YCK > 180) s.YCK -= 360;
    CompterAppel(e, Compteur::Angle_YCK, "Angle_YCK");
}

void Point_Pole_Cadran(Etat& e) {
    if (e.cadran.Fami != 3) return;
    EtatPlan& p = e.plan;
    EtatAstre& s = e.astre;
    const double Psi = p.Psi;
    if (std::fabs(p.Psi) < 0.1) p.Psi = p.Psi < 0 ? -0.1 : 0.1;
    s.aH = 0;
    s.De = p.Psi < 0 ? -90 : 90;
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    if (e.noyau.Calculs_xy_Répartition) {
        // A family computation may abandon the action: the plane keeps its Psi.
        try {
            e.noyau.Calculs_xy_Répartition(e);
        } catch (const ActionAbandonnee&) {
            p.Psi = Psi;
            throw;
        }
    } else {
        // The dial geometry is not linked in: the point cannot be computed.
        e.ui->MsgBox(" ZidIrAdad : calculs xy non développés", Boutons::OK, "");
    }
    s.Xpole = Arrondi(e.point.Xk, 2);
    s.Ypole = Arrondi(e.point.Yk, 2);
    s.AnglePole = Atan2D(s.Xpole, -s.Ypole);
    p.Psi = Psi;
    s.ha = 0;
}

void ArcdeScaphé(Etat& e, double GKS1, double F, double& resultat) {
    const double Zenit_Dist = 90 - GKS1;
    double v = (1 - F) * sinD(Zenit_Dist);
    double a = Zenit_Dist - AsinD(v);
    if (a > 180) a -= 360;
    resultat = ArrondiPair(a * 10000) / 10000;

    if (ExemplesChiffres(e)) {
        const EtatAstre& s = e.astre;
        std::string& r = e.rapport.TexteRapport;
        r += CrLf;
        LigneExplication(r, " Procédure  ArcdeScaphé  ");
        LigneExplication(r, " Nous nommerons  ici -cadran-  le plan sécant du scaphé,  style droit ou flèche sa distance du fond "
                 "du scaphé  ");
        LigneExplication(r, " Flèche, distance du fond du scaphé , dans cet exemple = 1.8 * Rayon  ");
        LigneExplication(r, " aH, anle horaire " + TexteNombre(s.aH) + " De, déclinaison du Soleil " + TexteNombre(s.De));
        LigneExplication(r, " Dg  du cercle sécant " + TexteNombre(e.plan.Dg) + Tab + " Z  inclinaisin de cecle sécant" +
                     TexteNombre(e.plan.Z));
        LigneExplication(r, " Azimut Az " + TexteNombre(s.Az) + Tab + " Hauteur ha " + TexteNombre(s.ha));
        LigneExplication(r, " Ygk , azimut sur cadran ,  degrés décimaux :  " + TexteNombre(s.Ygk));
        LigneExplication(r, " GKS1, Hauteur sur  cadran ,  degrés décimaux:   " + TexteNombre(GKS1));
        LigneExplication(r, "  Distance zénithale sur cadran, formule  :  Zénit_Dist = 90 - GKS1  : " + Tab +
                     TexteNombre(Zenit_Dist));
        LigneExplication(r, "  Angle vu du centre du  scaphé, formule  :   Dist_Nadir_vue_du_centre = Zénit_Dist - AsinD((1 - F) * "
                 "sinD(Zénit_Dist))  : " + Tab + TexteNombre(resultat));
    }
}

namespace {

void Tourner(Etat& e, bool symetrique) {
    double a = e.noyau.AngleRotation - std::floor(e.noyau.AngleRotation / 360) * 360;
    if (a > 180) a -= 360;
    const double x = e.point.Xk, y = e.point.Yk;
    const double r = std::sqrt(x * x + y * y);
    double theta = Atan2D(x, y) + a;
    if (theta > 180) theta -= 360;
    e.point.Xk = (symetrique ? -r : r) * sinD(theta);
    e.point.Yk = r * cosD(theta);
}

}  // namespace

void RotationXY(Etat& e) { Tourner(e, false); }
void RotationXY_Symetrique(Etat& e) { Tourner(e, true); }
