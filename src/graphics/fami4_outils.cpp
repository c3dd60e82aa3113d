/*
 * Shared helpers for the analemmatic dial cases: coordinates from unit segments to millimetres,
 * the check that a shadow point is usable, a square mark written as nine pen records, the
 * hour-numeral anchor, and a year loop over solar longitude. BoucleAnnee places the Sun on its
 * date through DatLV, picks the month colour and the marks, then sets Lv back to p + decalage
 * before each call of the body. The date questions end by filling DeuxDates for the chosen
 * declination.
 */
#include "graphics/fami4_outils.h"

#include <cmath>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/analemmatiques.h"
#include "graphics/contrat_generateur.h"
#include "graphics/lignes_dates.h"

namespace fami4 {

// Example: Unite 40 and v 0.123 give 4.92 mm.
double Mm(const Etat& e, double v) { return Arrondi(v * e.dimensions.Unite, 2); }

bool PointValide(const Etat& e) { return e.point.EtatPoint.empty() && e.point.EtatJour.empty(); }

double SensCadran(const Etat& e) { return e.plan.Psi < 0 ? -1 : 1; }

void MarqueCarree(Etat& e, double x, double y, double d, int couleur, int largeur,
                  const std::array<std::string, 9>& commentaires) {
    // The first record lifts the pen at the top-left corner. The rest run down the left side,
    // along the bottom, up the diagonal to the top-left, along the top, down the right side, and
    // back up the other diagonal.
    const double coins[9][2] = {{x - d, y + d}, {x - d, y + d}, {x - d, y - d}, {x + d, y - d}, {x - d, y + d},
                                {x + d, y + d}, {x + d, y - d}, {x - d, y - d}, {x + d, y + d}};
    for (int i = 0; i < 9; ++i) {
        double cx = coins[i][0];
        std::string com = commentaires[static_cast<std::size_t>(i)];
        AjoutPointXY(e, cx, coins[i][1], couleur, i == 0 ? 5 : 0, largeur, com);
    }
}

void AncreHeure(Etat& e, double heure, double x, double y) {
    e.graphismes.TypeHeureChiffres = 0;
    StockerChiffreHoraire(e, heure, x, y, 1);
}

ReglesAnnee ReglesAnneeOrdinaires(const Etat& e, double fin, double decalage) {
    ReglesAnnee r;
    r.fin = fin;
    r.decalage = decalage;
    const bool leger = e.cadran.lignes.Allege != 0;
    // With fin 360, the 0.9-degree step gives 400 steps and the 5-degree step gives 72.
    r.pas = leger ? 5 : 0.9;
    r.jourRepere = !leger;
    r.marques = !leger;
    return r;
}

void BoucleAnnee(Etat& e, const ReglesAnnee& r, int& style, const std::function<void(const PasAnnee&)>& corps) {
    EtatInstant& i = e.instant;
    BouclePour(0.0, r.fin, r.pas, [&](double& p) {
        const double Lv = p + r.decalage;
        DatLV(e, Lv);
        PasAnnee a;
        a.p = p;
        NomDuMois(e, i.MoInv);
        a.couleur = CouleurMois(i.MoInv);
        if (r.jourRepere) Soleil_Jour_Repere(e);
        const double j = i.JoInv;
        if (r.marques && (j == 1 || j == 11 || j == 21)) {
            a.couleur = 15;
            a.largeur = 2;
            // A style of 5 lifts the caller's pen at the mark. The body must set it back to 0
            // after writing, or the whole line stays broken.
            if (e.cadran.lignes.Effaces != 0) style = 5;
        }
        if (r.couleur9) a.couleur = 9;
        e.astre.Lv = Lv;
        corps(a);
        return true;
    });
}

void SoleilDuTrait(Etat& e, double p) {
    EtatAstre& s = e.astre;
    const double L = p - 90;
    // Examples: p 90 gives Lv 0, and p 360 gives Lv 270.
    s.Lv = L - 360 * Int(L / 360);
    // Uses sin De = sin Lv · sin Epsi, so Lv 90 gives De = Epsi and Lv 0 gives De 0.
    s.De = AsinD(sinD(s.Lv) * sinD(s.Epsi));
}

void DemanderDeclinaisonDeLaDate(Etat& e, const std::string& titre) {
    EtatAstre& s = e.astre;
    const std::string duJour = ArrondiTexte(s.De, 6);
    const std::string question =
        " Eté +/- :" + ArrondiTexte(s.Epsi, 6) + "°" + CrLf + " Du Jour : " + duJour + "°" + CrLf;
    // An empty answer gives 0, which is rounded to 6 decimals like any other answer.
    s.De = Arrondi(DemanderNombreChronometre(e, question, titre, duJour, AttenduDeclinaison()).Ou(0), 6);
    DeuxDatesDelaDe(e);
    e.ui->MsgBox(" Date double : " + e.noyau.DeuxDates, Boutons::OK, "");
    e.dessin.Page7.Pointeur(true);
}

}  // namespace fami4
