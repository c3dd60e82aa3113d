// Demonstration 4: the unrolled surface of a shepherd's cylinder, through the
// procedures that the generators use: the Sun's horizontal position, the Sun
// seen from the plane, and the shadow point of the type.
#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "texts/cadre_demonstrations.h"
#include "texts/demonstrations.h"

using namespace demonstration;

namespace {

// The indications the cylinder offers, with the graphism of each.
void GraphismesDuBerger(Etat& e) {
    static constexpr int table[][2] = {{3030, 5340}, {3110, 5300}, {3160, 5300}, {3180, 5300},
                                       {3210, 5280}, {3255, 5320}, {3340, 5680}, {3600, 5990},
                                       {4200, 6480}, {4210, 6480}, {4220, 6480}};
    for (const auto& [indication, graphisme] : table)
        e.cadran.Catalogue_Indications.FixerGraphisme(indication, graphisme);
}

// The shadow point of the cylinder for the ha in force, the plane facing
// the south.
void PointFaceAuSud(Etat& e) {
    e.astre.Az = 0;
    e.plan.Dg = 0;
    Angles_YGK_Et_GKS(e);
    Calculs_xy_Répartition(e);
}

// One hour curve (true solar time) over the half-year from the winter to
// the summer solstice, the cylinder turned to the Sun at each point; the
// numeral's anchor at the summer end.
void CourbeHoraire(Etat& e, double He) {
    EtatAstre& s = e.astre;
    EtatPoint& p = e.point;
    int style = 5;
    std::string& libelle = e.graphismes.LibelleLigne;
    libelle = " Sinusoïde  H Vr.  " + Tab;
    s.Lv = BouclePour(-90.0, 90.0, 1.0, [&](double Lv) {
        s.Lv = Lv;
        s.De = AsinD(sinD(Lv) * sinD(s.Epsi));
        s.TP = 12;
        s.aH = 15 * (He - s.TP);
        Azimut_et_hauteur(e);
        e.plan.Dg = s.Az;
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        double x = Mm(e, p.Xk);
        const double y = Mm(e, p.Yk);
        if (!p.EtatPoint.empty() || !p.EtatJour.empty()) {
            style = 5;
            return true;
        }
        std::string com = libelle + " H. :  " + SexaHm(e, He) + "Lv : " + SexaDm(e, Lv);
        AjoutPointXY(e, x, y, 9, style, 1, com);
        style = 0;
        if (Lv == 90) {
            e.graphismes.TypeHeureChiffres = 0;
            StockerChiffreHoraire(e, He, x * 1.1, y * 1.1 - y * 0.2);
        }
        return true;
    });
}

// The date line of the solar longitude Lv (an entry into a sign): the
// shadow's depth for the altitudes -10 to 75 degrees, all written.
void LigneDeDate(Etat& e, double Lv) {
    EtatAstre& s = e.astre;
    std::string& libelle = e.graphismes.LibelleLigne;
    libelle = " Dates zodiacales  " + Tab + " Lv : " + SexaDm(e, Lv);
    int style = 5;
    const bool cardinal = std::fmod(Lv, 90) == 0;
    BouclePour(-10.0, 75.0, 5.0, [&](double h) {
        s.ha = h;
        PointFaceAuSud(e);
        double x = Mm(e, e.point.Xk);
        const double y = Mm(e, e.point.Yk);
        AjoutPointXY(e, x, y, cardinal ? 12 : 3, style, Lv == 90 ? 2 : 1, libelle);
        style = 0;
        libelle = " ";
        return true;
    });
}

// The anchor of the sign that starts at Lv, below the date lines: a first
// row for the ascending half-year, a second lower one for the other.
void AncreDuSigne(Etat& e, double Lv) {
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite;
    s.ha = Lv > 90 && Lv < 270 ? -36 : -18;
    PointFaceAuSud(e);
    const double n = ArrondiPair(Lv / 30);
    const double k = n - 12 * Int(n / 12) + 1;
    e.graphismes.TypeHeureChiffres = 0;
    StockerSigneZodiaque(e, k, e.graphismes.TypeHeureChiffres, e.point.Xk * U * 1.1 - U / 8, e.point.Yk * U);
}

}  // namespace

void Cadran_De_Berger_2050(Etat& e) {
    e.cadran.Catalogue_Cadrans.FixerDenomination(
        2050, "Berger : portatif. Epure par table de hauteur. Probablement vestige de cadrans très anciens. ");
    Expliquer(e, {
        "Dessin d' un cadran portatif de berger, cylindrique à axe vertical pour " + Lieu + ".",
        " Dispositif de capture des coordonnées du Soleil saisissant uniquement sa hauteur.",
        " Déclinaison gnomonique de ce cadran réglée manuellement égale à l'azimut du Soleil",
        LigneBut,
        LigneRepreneur,
    });
    Imposer(e, {2050, 9, "Berger de poche ", std::nullopt, 90, " Style droit sur le cadran.", 15, 50, 0});
    // The length of the date scale round the cylinder: three fifths of 2 pi
    // times the style's length, in whole millimetres.
    EtatDimensions& d = e.dimensions;
    d.Va1 = Int(Int(2 * Pi * d.Unite) * 3 / 5);
    Enregistrer(e);
    // The declination saved with the set-up: the cylinder is turned to the
    // Sun while computing, and it is put back at the end.
    const double DgEnregistre = e.plan.Dg;

    EtatAstre& s = e.astre;
    e.cadran.Numéro_Indication = 3030;
    GraphismesDuBerger(e);
    s.Epsi = 23.44;
    e.instant.He = BouclePour(0.0, 12.0, 1.0, [&](double He) {
        e.instant.He = He;
        CourbeHoraire(e, He);
        return true;
    });

    e.cadran.Numéro_Indication = 3340;
    GraphismesDuBerger(e);
    // The date lines and the signs run on their own counters, copied into
    // Lv: Lv is left at the last longitude, 270.
    BouclePour(-90.0, 270.0, 30.0, [&](double Lv) {
        s.Lv = Lv;
        LigneDeDate(e, Lv);
        return true;
    });
    BouclePour(-90.0, 270.0, 30.0, [&](double Lv) {
        s.Lv = Lv;
        AncreDuSigne(e, Lv);
        return true;
    });

    Terminer(e);
    e.plan.Dg = DgEnregistre;
}
