#pragma once
// What the cases of the portable altitude dials share: the morning or
// afternoon question and its side filter, the instrument turned to the Sun,
// the year loop by solar longitude with its month colours and day marks, the
// questions of the chosen instant and of the almucantars, and the records
// that do not follow the Sun.
#include <string>

#include "core/textes.h"
#include "graphics/families/style_ponctuel_cas.h"

struct Etat;

// The counted loop on a variable of the state that the body may move: a
// value the body leaves in `variable` is where the loop goes on from.
template <class Corps>
void PourVariableLiee(double& variable, double debut, double fin, double pas, Corps&& corps) {
    variable = BouclePour(debut, fin, pas, [&](double& v) {
        variable = v;
        const bool suite = corps();
        v = variable;
        return suite;
    });
}

// The cases of Graphismes_Fami9.
void Points_Horaires_Disque(Etat& e);         // 5240
void Sinueuses_Temps_Vrai(Etat& e);           // 5340
void Sinueuses_Temps_Moyen(Etat& e);          // 5320
void Heures_Depuis_Lever(Etat& e);            // 5280 to 5300
void Gradins_Vasque(Etat& e);                 // 5305
void Dates_Zodiacales_Berger(Etat& e);        // 5680
void Dates_Zodiacales_Bague(Etat& e);         // 5690
void Ligne_Instant_Choisi(Etat& e);           // 5900
void Almicantarats_Hauteur(Etat& e);          // 5990
void Graduation_Quart_De_Cercle(Etat& e);     // 6000
void Echelle_Bague(Etat& e);                  // 6420
void Echelle_Medaille(Etat& e);               // 6440
void Graphique_Levers_Couchers(Etat& e);      // 6480

// The hours from sunrise or to sunset, shared by both generators; the
// horse-shoes place their numerals and mark their days their own way.
void Heures_Depuis_Lever_Commun(Etat& e, bool ferACheval);

// Which half of the day a line keeps.
enum class Cote { Matin, Soir };
inline const std::string QuestionMatinSoir =
    " Courbe pour avant midi ou après midi ? " + CrLf + " Oui, avant midi " + CrLf + "Non après midi  :  ";
// A timed Yes/No box; the answer goes to ReponseTexte ("6", "7", "2"). Yes
// keeps the morning.
Cote DemanderCote(Etat& e, const std::string& prompt, const std::string& titre);
// The side filter: a point of the other half of the day (beyond 0.1 degree
// of hour angle) gets " Matin " or " Soir " in EtatPoint. With `vider`,
// EtatPoint is emptied first, so that only EtatJour and the side keep the
// point out.
void FiltrerCote(Etat& e, Cote c, bool vider = true);

// The Sun of De and aH: Azimut_et_hauteur, the instrument turned to the Sun
// (Dg := Az), Angles_YGK_Et_GKS and the shadow point.
void SoleilFaceAuCadran(Etat& e);
// The same for an altitude ha given with the azimuth 0 (Az and Dg := 0).
void HauteurFaceAuCadran(Etat& e);

// One longitude of the year loop: Lv := lambda, DatLV (date and Sun), width
// 1, the month named and its colour; with `marques`, the Sun of noon of the
// reference days and the marked days (1, 11, 21) in colour 15, width 2, and
// a break in the line with the erased marks. Lv is lambda again after.
void DateDeLaLongitude(Etat& e, double lambda, LigneOmbre& l, bool marques);
bool JourMarque(double jour);

// A record whose place is not a Sun position (the night rule kept off). A
// place that is not a finite number is not written and lifts the pen.
void EcrireFixe(Etat& e, LigneOmbre& l, double x, double y, const std::string& commentaire);
// Unit segments to millimetres, to 2 decimals.
double EnMm(const Etat& e, double v);

// The line of a chosen instant: its four questions, timed together. The
// year before them is given back by the case; the months to draw are
// returned (the answer "TOUS" gives 1 to 12).
struct MoisChoisis {
    double premier = 1, dernier = 12;
};
MoisChoisis DemanderInstant(Etat& e);

// The almucantars to draw: "Toutes" gives `premiere` to 80 by 10, any other
// answer the one altitude read.
struct Hauteurs {
    double premiere = 0, derniere = 0;
};
Hauteurs DemanderHauteurs(Etat& e, double premiere);
