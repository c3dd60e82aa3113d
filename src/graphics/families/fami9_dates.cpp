// Lines of a fixed date or of a fixed altitude on the portable altitude
// dials: the zodiac date lines (5680 for the shepherd's dials and rules, 5690
// for the ring), the line of a chosen instant (5900) and the almucantars (5990).
#include <cmath>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "graphics/families/fami9_cas.h"

namespace {

bool Multiple(double v, double de) { return v / de == Int(v / de); }

// The sign (1 to 12) whose entry is the longitude lambda, a multiple of 30.
double SigneDeLEntree(double lambda) {
    const double n = ArrondiPair(lambda / 30);
    return n - 12 * Int(n / 12) + 1;
}

}  // namespace

void Dates_Zodiacales_Berger(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    LigneOmbre l;
    BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        DatLV(e, lambda);
        double copie = s.Lv;
        const std::string signe = Signe_Zodiaque(e, copie);
        s.Lv = lambda;
        g.LibelleLigne = " Dates zodiacales  " + std::string(" ") + " Lv : " + SexaDm(e, s.Lv) + e.instant.Dat + " " + signe;
        l.Lever();
        PourVariable(s.ha, -10, 80, 5, [&] {
            HauteurFaceAuCadran(e);
            l.couleur = Multiple(lambda, 90) ? 12 : 11;
            l.largeur = 2;
            e.point.EtatPoint.clear();
            e.point.EtatJour.clear();
            g.TexteCom = g.LibelleLigne;
            const bool debut = l.style == 5;
            EcrirePointOmbre(e, l, g.TexteCom);
            if (debut) EcrirePointOmbre(e, l, g.TexteCom);
            g.LibelleLigne = " ";
            return true;
        });
        return true;
    });
    // The signs' names beside the lines, below the horizon's end.
    BouclePour(-90.0, 240.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        DatLV(e, lambda);
        s.ha = lambda > 60 && lambda < 270 ? -28 : -18;
        e.plan.Dg = s.Az;
        Angles_YGK_Et_GKS(e);
        if (lambda < 90) s.Lv = lambda + 30;
        Calculs_xy_Répartition(e);
        e.point.Xk *= 1.05;
        g.TypeHeureChiffres = 0;
        StockerSigneZodiaque(e, SigneDeLEntree(lambda), 0, e.point.Xk * U - U / 4, e.point.Yk * U);
        return true;
    });
}

void Dates_Zodiacales_Bague(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    LigneOmbre l;
    BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        DatLV(e, lambda);
        g.LibelleLigne = " Dates zodiacales  " + std::string(" ") + " Lv : " + SexaDm(e, s.Lv) + e.instant.Dat + " ";
        l.Lever();
        l.largeur = Multiple(lambda, 90) ? 2 : 1;
        l.couleur = 3;
        PourVariable(s.ha, -5, 80, 5, [&] {
            e.point.EtatJour.clear();
            Calculs_xy_Répartition(e);
            // An invalid point is skipped; the line goes on from the last one.
            if (!PointValide(e)) return true;
            const PointMm p = EnMillimetres(e);
            g.TexteCom = g.LibelleLigne;
            EcrirePointMm(e, l, p.x, p.y, g.TexteCom);
            g.LibelleLigne = " ";
            return true;
        });
        return true;
    });
    // The signs' names; -90 and 270 both name the Capricorn, the second kept.
    BouclePour(-90.0, 270.0, 30.0, [&](double& lambda) {
        s.Lv = lambda;
        DatLV(e, lambda);
        s.ha = lambda > 90 && lambda < 270 ? 36 : 18;
        Signe_Zodiaque(e, s.Lv);
        if (s.Lv >= 300) s.Lv -= 360;
        Calculs_xy_Répartition(e);
        g.TypeHeureChiffres = 0;
        StockerSigneZodiaque(e, SigneDeLEntree(lambda), 0, 1.05 * e.point.Xk * U, e.point.Yk * U);
        return true;
    });
}

void Ligne_Instant_Choisi(Etat& e) {
    EtatAstre& s = e.astre;
    EtatInstant& i = e.instant;
    EtatGraphismes& g = e.graphismes;
    const double an = i.An;
    const MoisChoisis mois = DemanderInstant(e);
    LigneOmbre l;
    l.couleur = 0;
    l.largeur = 1;
    PourVariable(i.Mo, mois.premier, mois.dernier, 1, [&] {
        JourJulien(e);
        Ephemerides(e);
        s.Lv -= 360 * Int(s.Lv / 360);
        if (s.Lv > 270) s.Lv -= 360;
        l.Lever();
        BouclePour(-150.0, 150.0, 5.0, [&](double& aH) {
            s.aH = aH;
            Azimut_et_hauteur(e);
            if (s.ha < -1) s.ha = -1;
            e.plan.Dg = s.Az;
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            // An invalid point is skipped; the line goes on from the last one.
            if (!PointValide(e)) return true;
            const PointMm p = EnMillimetres(e);
            g.TexteCom = i.Dat;
            EcrirePointMm(e, l, p.x, p.y, g.TexteCom);
            if (aH == -120) EcrirePointMm(e, l, p.x, p.y, g.TexteCom);
            return true;
        });
        return true;
    });
    i.An = an;
}

void Almicantarats_Hauteur(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const Hauteurs hauteurs = DemanderHauteurs(e, -10);
    LigneOmbre l;
    l.largeur = 1;
    BouclePour(hauteurs.premiere, hauteurs.derniere, 10.0, [&](double& a) {
        g.LibelleLigne = " Almicantarats " + std::string(" ") + " h: " + SexaDm(e, a) + " ";
        l.Lever();
        l.couleur = a == 0 ? 12 : 3;
        PourVariable(s.Lv, -90, 270, 1, [&] {
            s.ha = a;
            s.Az = 0;
            e.plan.Dg = 0;
            Angles_YGK_Et_GKS(e);
            e.point.EtatPoint.clear();
            e.point.EtatJour.clear();
            Calculs_xy_Répartition(e);
            // Only the night keeps a point out, and the line goes on.
            if (!e.point.EtatJour.empty()) return true;
            const PointMm p = EnMillimetres(e);
            g.TexteCom = g.LibelleLigne;
            EcrirePointMm(e, l, p.x, p.y, g.TexteCom);
            g.LibelleLigne = " ";
            return true;
        });
        return true;
    });
}
