// The analemmatic dial on a polar plane of any declination (type 970), read
// with a movable right style, with two styles shaped as quarters of an
// astroid for the equinoxes. Its figure is drawn in the dial's own frame and
// turned onto the plane as the shadow points are.
#include <cmath>

#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/contrat_generateur.h"
#include "graphics/fami4_outils.h"

namespace {

using namespace fami4;

// (Xk, Yk) of the dial's frame turned onto the plane, in millimetres.
struct PointTourne {
    double x, y;
};
PointTourne Tourner(Etat& e, double Xk, double Yk) {
    e.point.Xk = Xk;
    e.point.Yk = Yk;
    TournerPolaireFami4(e);
    return {Mm(e, e.point.Xk), Mm(e, e.point.Yk)};
}

void Ecrire(Etat& e, PointTourne p, int couleur, int style, int largeur, std::string commentaire) {
    AjoutPointXY(e, p.x, p.y, couleur, style, largeur, commentaire);
}

// Hour points of the quarter hours, and the numerals of the whole hours
// beside the equinoctial line.
void HeuresPointsPolaires(Etat& e) {
    EtatAstre& a = e.astre;
    const double u = e.dimensions.Unite;
    a.De = 24 * Hemisphere(e.lieu.Phi);
    const std::string libelle = "Analemmatique point H.vr. ";
    BouclePour(0.0, 24.0, 0.25, [&](double& He) {
        e.instant.He = He;
        a.TP = 12;
        a.aH = (He - 12) * 15;
        Azimut_et_hauteur(e);
        if (a.ha < -1) e.point.EtatJour = " Nuit'";
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
        const int couleur = ArrondiPair(He) == 14 ? 12 : 9;
        const double d = e.graphismes.DemiCroix = (He == Int(He) ? 0.01 : 0.004) * u;
        if (!PointValide(e)) return true;
        MarqueCarree(e, x, y, d, couleur, 1,
                     {libelle + " H. vr  = " + SexaHm(He), libelle + " x= " + TexteNombre(x),
                      libelle + " y= " + TexteNombre(y), " ", " ", " ", " ", " ", " "});
        return true;
    });
    e.instant.He = BouclePour(0.0, 24.0, 1.0, [&](double& He) {
        e.instant.He = He;
        a.TP = 12;
        a.aH = (He - 12) * 15;
        Azimut_et_hauteur(e);
        if (a.ha < 5) e.point.EtatJour = " Nuit'";
        Angles_YGK_Et_GKS(e);
        if (a.GKS < 15) e.point.EtatPoint = "ne";
        double sigma = e.plan.Sigma;
        if (sigma > 180) sigma -= 360;
        double w = sigma - a.aH;
        w = w - 360 * Int(w / 360);
        if (w > 180) w -= 360;
        const PointTourne p = Tourner(e, -1.01 * sinD(w), -0.05);
        if (PointValide(e)) AncreHeure(e, He, p.x, p.y);
        return true;
    });
}

// The date scale along the equinoctial line's normal: a tick every 10 degrees
// of solar longitude, long at the signs, red and wide at the summer solstice,
// on one side for one half of the year and on the other for the other; and
// its axis.
void EchelleDatesPolaire(Etat& e) {
    EtatAstre& a = e.astre;
    const double u = e.dimensions.Unite;
    BouclePour(0.0, 360.0, 10.0, [&](double& p) {
        SoleilDuTrait(e, p);
        const double Lv = a.Lv, De = a.De;
        DeuxDatesDelaDe(e);
        a.Lv = Lv;
        a.De = De;
        double& d = e.graphismes.DemiCroix;
        d = (Int(Lv / 30) == Lv / 30 ? 0.07 : 0.03) * u;
        if (cosD(Lv) < 0) d = -d;
        const int couleur = Lv == 90 ? 12 : 0, largeur = Lv == 90 ? 2 : 1;
        const PointTourne bout = Tourner(e, d / u, -tanD(De));
        Ecrire(e, bout, couleur, 5, largeur, " ");
        e.graphismes.TexteCom = LibelleEchelleDates + "Lv = " + SexaDm(p - 90) + e.noyau.DeuxDates;
        Ecrire(e, bout, couleur, 0, largeur, e.graphismes.TexteCom);
        Ecrire(e, Tourner(e, 0, -tanD(De)), couleur, 0, largeur, "  ");
        return true;
    });
    const PointTourne haut = Tourner(e, 0, tanD(24));
    Ecrire(e, haut, 0, 5, 1, " Axe de l'échelle de dates");
    Ecrire(e, haut, 0, 0, 1, " ");
    Ecrire(e, Tourner(e, 0, tanD(-24)), 0, 0, 1, " ");
}

// The closed date curve (cos Lv tan Epsi, -tan De) with month colours, marked
// days, radial ticks at the sign entries and the signs' anchors.
void CourbeDates(Etat& e) {
    EtatAstre& a = e.astre;
    const double u = e.dimensions.Unite;
    ReglesAnnee r;
    r.fin = 359;
    r.pas = e.cadran.lignes.Allege == -1 ? 1 : 0.9;
    int style = 5;
    BoucleAnnee(e, r, style, [&](const PasAnnee& pas) {
        const double s = pas.p;
        e.graphismes.TexteCom = e.instant.DateAlignee + "   Lv = " + SexaDm(s);
        const double T = tanD(a.Epsi);
        if (Mod(ArrondiPair(s), 30) == 0) {
            Ecrire(e, Tourner(e, cosD(s) * T, -tanD(a.De)), pas.couleur, style, pas.largeur, e.graphismes.TexteCom);
            style = 0;
            if (s == 0) {
                Ecrire(e, Tourner(e, cosD(s) * T, -tanD(a.De)), pas.couleur, style, pas.largeur,
                       e.graphismes.TexteCom);
            }
            Ecrire(e, Tourner(e, 0.7 * cosD(s) * T, -tanD(a.De)), pas.couleur, style, pas.largeur,
                   e.graphismes.TexteCom);
        }
        Ecrire(e, Tourner(e, cosD(s) * T, -tanD(a.De)), pas.couleur, style, pas.largeur, e.graphismes.TexteCom);
        if (Mod(ArrondiPair(s - 10), 30) == 0) {
            const double signe = static_cast<double>(Mod(ArrondiPair(s / 30), 12) + 1);
            const double kx = e.point.Xk < 0 ? 1.25 : 1.05, ky = e.point.Yk > 0 ? 1.25 : 1.05;
            StockerSigneZodiaque(e, signe, 1, kx * e.point.Xk * u, ky * e.point.Yk * u, 1);
        }
    });
}

// The profile of the astroid style: a quarter of x^(2/3) + y^(2/3) = 1 from
// (-1, 0) to (0, 1), and the two other sides of its square, dotted.
void StyleAstroide(Etat& e) {
    e.ui->MsgBox("Les quarts d'astroïde se placent au dessus de lignes de points horaires " + CrLf +
                     " supplémentaires tracées aux extrémité de l'échelle de dates." + CrLf +
                     " Extrémités hautes au dessus  des extrémités de l'échelle de dates",
                 Boutons::OK | Boutons::Information, "astroide");
    const double u = e.dimensions.Unite;
    std::string& com = e.graphismes.TexteCom;
    com = " Style en forme de quart d'astroïde pour équinoxes";
    BouclePour(0.0, 100.0, 1.0, [&](double& s) {
        e.point.Yk = s / 100;
        e.point.Xk = -std::pow(1 - std::pow(e.point.Yk, 2.0 / 3), 1.5);
        const double x = Mm(e, e.point.Xk), y = Mm(e, e.point.Yk);
        if (s == 0) AjoutPointFixe(e, x, y, 0, 5, 2, com);
        AjoutPointFixe(e, x, y, 0, 0, 2, com);
        return true;
    });
    AjoutPointFixe(e, 0, u, 0, 2, 1, com);
    AjoutPointFixe(e, -u, u, 0, 2, 1, com);
    AjoutPointFixe(e, -u, 0, 0, 2, 1, com);
}

}  // namespace

void Analemmatique_Astroide(Etat& e) {
    e.graphismes.NumGraphisme = e.cadran.Catalogue_Indications.Graphisme(e.cadran.Numéro_Indication);
    switch (e.graphismes.NumGraphisme) {
        case 5180: HeuresPointsPolaires(e); break;
        case 5480: EchelleDatesPolaire(e); break;
        case 5500: CourbeDates(e); break;
        case 6320: StyleAstroide(e); break;
        default: e.ui->MsgBox(MessageGraphismeAstroideInconnu, Boutons::OK, "");
    }
}
