// The dials with several styles or a moving part (family 12): the ruler of
// type 1750, read against a helical wire (its linear hour scale, the setting
// marks for the equation of time, the developed helical style and the line
// of greatest slope), and the vertical cylinder of type 2060 carrying several
// rods (its hour lines between the solstices and the arcs of the zodiacal
// calendar). The type's contour is drawn before each graphism.
#include <cmath>

#include "core/dates_solaires.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contours.h"
#include "graphics/families/graphismes_fami3_a_12.h"
#include "graphics/families/graphismes_fami3_a_12_cas.h"

namespace fami3a12 {

namespace {

bool PointValide(const Etat& e) { return e.point.EtatPoint.empty() && e.point.EtatJour.empty(); }

// 5060: the ruler's hour scale, half a unit segment an hour away from noon,
// a tick every quarter hour; then the ruler and its setting mark.
void Graphisme_5060(Etat& e) {
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite;
    e.graphismes.TypeHeureChiffres = 0;
    BouclePour(0.0, 24.0, 0.25, [&](double& he) {
        e.instant.He = he;
        s.TP = 12;
        s.aH = (he - 12) * 15;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        const bool entiere = Multiple(he, 1);
        const double x = Arrondi((entiere ? -0.5 : -0.2) * U, 2), y = Arrondi(-std::fabs(s.aH) / 30 * U, 2);
        if (PointValide(e)) {
            const std::string com = " H. :  " + SexaHm(e, he);
            AjoutPointCom(e, 0, y, 9, 5, 2, com);
            AjoutPointCom(e, 0, y, 9, 0, 2, com);
            AjoutPointCom(e, x, y, 9, 0, 2, com);
        }
        if (entiere) StockerChiffreHoraire(e, he, (he < 13 ? 3.5 : 2) * x, y + 2, e.point.EtatPoint.empty() ? 1 : 0);
        return true;
    });
    s.ha = 6;
    TraitUnite(e, 0, -1, 0, -6, 2, 2, " La réglette ", " La réglette ", " La réglette ");
    const std::string reglage = " Trait de réglage  de l'Eq  du temps ";
    TraitUnite(e, 0, -5, 0.8, -5, 3, 2, reglage, reglage, reglage);
}

// 5120: the rods' hour lines from the winter to the summer solstice. False
// for an indication whose time origin it does not know.
bool Graphisme_5120(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const int indication = e.cadran.Numéro_Indication;
    if (indication != 3030 && indication != 3070) return false;
    const bool vraie = indication == 3030;
    s.TP = vraie ? 12 : Arrondi(12 + e.lieu.Lg / 15 - g.LgAutreLieu / 15, 4);
    g.LibelleLigne = vraie ? " Dr. H Vr entre solstices  " + std::string(" ") : "Heure du Soleil " + std::string(" ");
    const double U = e.dimensions.Unite;
    g.TypeHeureChiffres = 0;
    BouclePour(1.0, 24.0, 1.0, [&](double& he) {
        e.instant.He = he;
        LigneOmbre l;
        l.couleur = vraie ? 9 : 0;
        l.largeur = he == 14 ? 2 : 1;
        BouclePour(-24.0, 24.0, 1.0, [&](double& de) {
            s.De = de;
            s.aH = (he - s.TP) * 15;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            std::string com = g.LibelleLigne + " H. :  " + SexaHm(e, he) + "De : " + SexaDm(e, de);
            if (EcrirePointOmbre(e, l, com)) {
                const double x = Arrondi(e.point.Xk * U, 2), y = Arrondi(e.point.Yk * U, 2);
                StockerChiffreHoraire(e, he, 1.1 * x - 2, 1.02 * y);
            }
            return true;
        });
        return true;
    });
    return true;
}

// 5740: the zodiacal calendar's arcs over the day, from the June to the
// December solstice, and the signs' anchors.
void Graphisme_5740(Etat& e) {
    EtatAstre& s = e.astre;
    EtatGraphismes& g = e.graphismes;
    const double U = e.dimensions.Unite;
    BouclePour(90.0, 270.0, 30.0, [&](double& lv) {
        s.Lv = lv;
        s.De = AsinD(sinD(lv) * sinD(s.Epsi));
        const bool fort = Multiple(lv, 90);
        int style = 5;
        BouclePour(0.0, 24.0, 0.05, [&](double& he) {
            e.instant.He = he;
            s.aH = (he - 12) * 15;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            Calculs_xy_Répartition(e);
            if (style == 5) {
                double l = lv;
                g.LibelleLigne = Signe_Zodiaque(e, l) + e.instant.Dat + " ";
            } else {
                g.LibelleLigne = "Arc du calendrier zodiacal" + std::string("Lv : ") + SexaDm(e, lv) + " ";
            }
            if (!PointValide(e)) {
                style = 5;
                return true;
            }
            std::string com = g.LibelleLigne + " Heure vr. : " + SexaHm(e, he);
            g.TexteCom = com;
            double x = Arrondi(e.point.Xk * U, 2);
            const double y = Arrondi(e.point.Yk * U, 2);
            const int couleur = fort ? 12 : 10, largeur = fort ? 2 : 1;
            AjoutPointXY(e, x, y, couleur, style, largeur, com);
            if (style == 5) AjoutPointXY(e, x, y, couleur, 0, largeur, com);
            style = 0;
            return true;
        });
        return true;
    });
    BouclePour(0.0, 11.0, 1.0, [&](double& k) {
        s.Lv = 30 * k;
        s.aH = AsinD(cosD(s.Lv) * sinD(s.Epsi)) + e.plan.Sigma;
        s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        StockerSigneZodiaque(e, k + 1, 0, e.point.Xk * U, e.point.Yk * U);
        return true;
    });
}

// 6260: the helical style developed flat: a triangle whose height along
// the axis is the helix's length, cut from the arc's chords of 1°, and the
// heights of the wire.
void Graphisme_6260(Etat& e) {
    const double d = 1;
    double S = 0;
    const std::string triangle = "Styles : triangle à découper ; triangle  \" Sous style hélicoïdal\"  ";
    BouclePour(1.0, 90.0, d, [&](double& a) {
        S += std::sqrt((d / 30) * (d / 30) + std::pow(sinD(a) - sinD(a - d), 2));
        TraitUnite3(e, 0, -S, cosD(a), -S, 11, 1, triangle);
        return true;
    });
    PointUnite(e, 0, 0, 11, 0, 1, "Longueur de la base : ", 3);
    int style = 5;
    BouclePour(0.0, 90.0, 1.0, [&](double& a) {
        PointUnite(e, sinD(a), -a / 30, 12, style, 2, "Cotes  (Z)  ", 3);
        style = 0;
        PointUnite(e, sinD(a), -a / 30, 12, style, 2, "Cotes  (Z)  ", 3);
        return true;
    });
}

// 6510: the three setting marks of the equation of time, -15, 0 and +15
// minutes on the hour scale of 5060.
void Graphisme_6510(Etat& e) {
    const std::string com = "Réglage pour équation du temps ";
    for (double m : {-15.0, 0.0, 15.0}) {
        const double Y = m / 120 - 5;
        TraitUnite(e, 1, Y, 1.5, Y, 0, 2, com, com, com);
    }
}

// 6580: ten unit segments of the line of greatest slope, dotted.
void Graphisme_6580_Fami12(Etat& e) {
    const double Ro = e.plan.Ro, U = e.dimensions.Unite;
    const std::string com = " PGPD°'";
    AjoutPointCom(e, 0, 0, 0, 5, 1, com);
    AjoutPointCom(e, 0, 0, 0, 2, 1, com);
    AjoutPointCom(e, -Arrondi(10 * sinD(Ro) * U, 2), -Arrondi(10 * cosD(Ro) * U, 3), 0, 2, 1, com);
}

}  // namespace

}  // namespace fami3a12

void Graphismes_Fami12(Etat& e) {
    Contours_Et_Lignes_De_Realisation(e);
    const int n = OuvrirGraphisme(e);
    bool trace = true;
    switch (n) {
        case 5060: fami3a12::Graphisme_5060(e); break;
        case 5120: trace = fami3a12::Graphisme_5120(e); break;
        case 5740: fami3a12::Graphisme_5740(e); break;
        case 6260: fami3a12::Graphisme_6260(e); break;
        case 6510: fami3a12::Graphisme_6510(e); break;
        case 6580: fami3a12::Graphisme_6580_Fami12(e); break;
        default: trace = false; break;
    }
    if (!trace) e.ui->MsgBox(MessageNonProgrammeFamille(12, n), Boutons::OK, "");
}
