// Demonstration 3: the horizontal analemmatic dial, its hour points on the
// ellipse and the date scale of its movable vertical style.
#include <array>
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "dial/saisie_parametres.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/fami4_outils.h"
#include "texts/cadre_demonstrations.h"
#include "texts/demonstrations.h"

using namespace demonstration;

namespace {

// One hour point of the longest day (true solar time): a square with its
// diagonals on the ellipse, and the numeral's anchor for whole hours.
void PointHoraire(Etat& e, double He) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    const double Phi = e.lieu.Phi, Psi = e.plan.Psi;
    s.aH = 15 * (He - s.TP);
    s.ha = AsinD(sinD(s.De) * sinD(Phi) + cosD(Phi) * cosD(s.De) * cosD(s.aH));
    p.EtatJour = s.ha < -5 ? " Nuit " : "";
    p.EtatPoint = "";

    p.Xk = sinD(s.aH) * Sgn(Psi);
    p.Yk = sinD(Psi) * cosD(s.aH) * Sgn(Psi);
    const double x = Mm(e, p.Xk), y = Mm(e, p.Yk);

    const int couleur = ArrondiPair(He) == 14 ? 12 : 9;
    std::string& libelle = e.graphismes.LibelleLigne;
    libelle = "Analemmatique point H.vr.";
    const bool entiere = He == Int(He);
    const int largeur = entiere ? 2 : 1;
    const double d = (entiere ? 0.01 : 0.004) * e.dimensions.Unite;
    e.graphismes.DemiCroix = d;
    if (!p.EtatPoint.empty() || !p.EtatJour.empty()) return;

    fami4::MarqueCarree(e, x, y, d, couleur, largeur,
                        {libelle + " H. vr  = " + SexaHm(e, He), libelle + " x= " + TexteNombre(x),
                         libelle + " y= " + TexteNombre(y), " ", " ", " ", " ", " ", " "});
    if (entiere) fami4::AncreHeure(e, He, x - 2, y * 1.01);
}

// One tick of the date scale, for the solar longitude Lv: along the minor
// axis at the shadow's distance for that declination, towards +x in the
// ascending half of the year and -x in the other.
void TraitDeDate(Etat& e, double Lv) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    const double U = e.dimensions.Unite;
    s.De = AsinD(sinD(Lv) * sinD(s.Epsi));
    p.Xk = 0;
    p.Yk = cosD(e.lieu.Phi) * tanD(s.De);
    const double y = Mm(e, p.Yk);

    const bool signe = std::fmod(Lv, 30) == 0;
    double d = signe ? U / 8 : U / 20;
    const int largeur = signe ? 2 : 1;
    if (Lv > 90) d = -d;
    e.graphismes.DemiCroix = d;
    const int couleur = Lv < 90 ? 9 : (Lv == 90 ? 12 : 13);

    p.EtatJour = "";
    s.ha = 6;
    std::string& libelle = e.graphismes.LibelleLigne;
    libelle = "Analemmatique : échelle de dates ";
    double x = 0;
    std::string blanc = " ", com = libelle + "Lv = " + SexaDm(e, Lv), deuxBlancs = "  ";
    AjoutPointXY(e, x, y, couleur, 5, largeur, blanc);
    AjoutPointXY(e, x, y, couleur, 0, largeur, com);
    AjoutPointXY(e, d, y, couleur, 0, largeur, deuxBlancs);
}

}  // namespace

void Cadran_Analemmatique_900(Etat& e) {
    e.cadran.Catalogue_Cadrans.FixerDenomination(
        900,
        "Analemmatique simple, plan, style mobile vertical,  heure par des points placés sur une ellipse, "
        "horizontal. (décrit pour la première fois en 1644)");
    Expliquer(e, {
        "Dessin d' un cadran analemmatique plan horizontal  à " + Lieu + ".",
        LigneBut,
        LigneRepreneur,
    });
    Imposer(e, {900, 4, "Analemmatique'", DgVersEquateur(Phi), 0, " Demi-grand axe de l'ellipse.", 50, -15, 0});
    Coordonnées_CHE(e);
    Enregistrer(e);

    EtatAstre& s = e.astre;
    s.De = 24 * Hemisphere(e.lieu.Phi);
    s.TP = 12;
    e.instant.He = BouclePour(3.0, 21.0, 0.25, [&](double He) {
        e.instant.He = He;
        PointHoraire(e, He);
        return true;
    });

    s.Epsi = 23.44;
    s.Lv = BouclePour(-90.0, 270.0, 10.0, [&](double Lv) {
        s.Lv = Lv;
        TraitDeDate(e, Lv);
        return true;
    });
    Terminer(e);
}
