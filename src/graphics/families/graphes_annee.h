#pragma once
// The graphs of family 15: the year graphs in cartesian coordinates of the
// pseudo-types 2500 (equation of time) and 2510 (lunistices), and the clock
// face of type 2400 with its sunrise, sunset, prayer and transit curves.
//
// Graphismes_Fami15 draws in ordinary precision; for the equation-of-time
// curves (6620) it asks the year once while those curves follow one another,
// and on leaving it puts the year of the instant back (An, and the year of
// the curves of one year). Cases: 6600 the graph sheet, 6610 the entries into the thirds of
// seasons, 6620 the equation of time and its two components, 6630 the
// declinations of the Sun and the Moon, 6640 the age of the Moon; 5190,
// 5620, 6160, 6480 and 6490 the clock face. It follows
// graphics/contrat_generateur.h.
#include <string>

#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"

struct Etat;

void Graphismes_Fami15(Etat& e);

namespace graphes {
// The cases of the clock face (type 2400).
void CadranHorloge(Etat& e);     // 5190
void CerclesDates(Etat& e);      // 5620
void LeversCouchers(Etat& e);    // 6480
void PrieresIslam(Etat& e);      // 6160
void Passages(Etat& e);          // 6490
}  // namespace graphes

inline const std::string QuestionAnneeGraphe = "   Préférer la prochaine année bissextile + 2  : ";
inline const std::string TitreAnneeGraphe = "Année ";
inline const std::string MessageVerticalesGraphe =
    "Lignes verticale les 1er, 11 et 21 à zéro heure,  si échelle > = 300  une verticale par jour. ";
inline const std::string MessageIndicationFami15 = " ZidIrAdad  Numéro_Indication fami 15";
inline const std::string MessageCasNonProgrammes = " Cas non programmés";
// A year outside the years the models hold for (kAnneeSaisieMin to
// kAnneeSaisieMax) is refused by the graphs: the curves' question asks again,
// and a year of the instant outside draws nothing, with this message.
inline bool AnneeDesGraphes(double an) { return an >= kAnneeSaisieMin && an <= kAnneeSaisieMax; }
inline const std::string MessageAnneeGrapheHorsLimites = " L'année doit être comprise entre " +
                                                         TexteNombreSansBlanc(kAnneeSaisieMin) + " et " +
                                                         TexteNombreSansBlanc(kAnneeSaisieMax) + ". ";
