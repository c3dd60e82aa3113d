#pragma once
// The lists of indications that page 6 shows for the current dial type, and
// the texts and small computations of pages 4 and 6 that need no window.
//
// Each listing appends its lines to `List1` (page 6's list; every caller
// empties it first). An indication line begins with its number (" 3030 : ...");
// headings and separators begin with a tab or a blank and read back as 0.
// Before listing, Tableau rebuilds the per-type table and the name of every
// indication the type does not offer is emptied (it stays empty until the next
// refill of the catalogue). The three report listings also rebuild
// e.rapport.TexteRapport and hand it to `montrer` (page 1's report area).
#include <functional>
#include <string>
#include <vector>

#include "core/saisie_nombres.h"

struct Etat;

using ListeLignes = std::vector<std::string>;
using MontrerTexte = std::function<void(const std::string&)>;

// Ordinary indications (3000..4840), with a heading at each change of group.
void Liste_Indications_Ordinaires(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// Ordinary and rare indications (3000..4840); no separate first line.
void Liste_Indications_Ordinaires_Rares(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// Every offered indication (3000..4860).
void Liste_Toutes_Indications(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// One line per group, in the order the offered indications (3000..4830) reach
// a group number above the last one written. No report.
void Liste_Groupes_Indications(Etat& e, ListeLignes& List1);
// The offered indications (3000..4830) of the group e.cadran.Groupe_Choisi. No report.
void Liste_Indications_Du_Groupe(Etat& e, ListeLignes& List1);

// ---- Texts of page 4 -----------------------------------------------------

// The description of a type that page 4 puts in page 1's report area when a
// type is taken: type line, description, genus (when there is one), family and
// class. Reads the genus and class left in e.cadran by Cadran_En_Cours.
std::string TexteTypePris(Etat& e, int t);

// What page 5 shows when page 4 hands over: the plane, the place and the type.
struct ChampsPage5 {
    std::string Latitude, Longitude, Declinaison, Inclinaison, Lieu, Type, Contrainte;
};
ChampsPage5 ChampsPourPage5(Etat& e);

// ---- Texts and computations of page 6 ------------------------------------

// " Dg = ..°,  Z = ..°,  Phi  = ..°" of the plane and the place.
std::string TexteOrientation(const Etat& e);
// "Unité : " name, two blanks, the length with its blank, " mm."
std::string TexteUnite(const Etat& e);
// Number, one blank, common name, "         Fami.:" and the family.
std::string TexteTypePage6(const Etat& e);
std::string TexteTypePage6(const Etat& e, int t);
// "Indicaton n° " and the number with its blank.
std::string TexteNumeroIndication(int n);
// " Graphisme n° " and the graphism number without a blank.
std::string TexteNumeroGraphisme(int g);

// The width factor from the answer of the width box: the number read from
// the start, 5 above 5, 1 below 1 (an empty answer and Cancel included),
// then the nearest whole number, halves to the even neighbour.
int CoefficientGrosseur(const std::string& reponse);
int CoefficientGrosseur(double v);
// What the width box takes: a whole number from 1 to 5, as its question says.
NombreAttendu AttenduGrosseurLigne();

// The title of the list of the composition, written once before the first
// indication of the express runs.
std::string EnteteListeComposition();

// The time of the express runs: `ecoule` seconds measured (t1 - t0, a day
// added when the clock passed midnight), less the time spent in the questions.
// Updates DureePrecedente, TempsDialogues and TempsTrace.
void CumulerTempsTrace(Etat& e, double t0, double t1);

// Page 8's scale box after an express run of every ticked indication (its
// orientation box takes TexteOrientation).
std::string TexteEchellePage8(const Etat& e);
// A scale as page 8's box writes it: with one decimal where that is exact,
// else with every digit the plain number text has.
std::string TexteEchelle(double Echelle);
