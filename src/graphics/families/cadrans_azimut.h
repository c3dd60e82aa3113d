#pragma once
// The azimuth dials (family 11: spiders 1600, 1610, 1620, the monofilar dial
// 1630 and the dial of the Christian prayer times 1700) and the styleless
// dials (family 13: the cavity 2015 and the cylinders 2070 and 2080).
//
// Graphismes_Fami11 asks the spider's body size once per run (types 1600 and
// 1610), then draws the hour lines over the year (5320, seven hour systems),
// the date lines (5620), the line of a chosen date (5900), the azimuth
// graduations (6020), the sectors of the Christian prayer times (6060) and
// the azimuth lines (6100). Graphismes_Fami13 draws the same four Sun
// graphisms with its own hour systems, colours and comments (one set of cases
// with the family's differences as parameters), the cavity's true-time and
// date lines (5350), the almucantars (5990) and the vertical cylinder's
// azimuth lines (6100). Both follow graphics/contrat_generateur.h.
#include <string>

#include "core/textes.h"

struct Etat;

void Graphismes_Fami11(Etat& e);
void Graphismes_Fami13(Etat& e);

inline const std::string QuestionGrosseurAraignee =
    "Longueur des pattes de l'araignée" + CrLf + "1 : Petite araignée, pattes longues" + CrLf +
    "2 : Moyenne araignée, pattes moyennes" + CrLf + "3 :Grosse araignée, pattes courtes";
inline const std::string TitreGrosseurAraignee = "Grosseur corps araignée";
inline const std::string QuestionHeuresAzimut =
    " Courbe pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";
inline const std::string TitreHeuresAzimut = "CHOIX DE L'HEURE";
inline const std::string QuestionTiersSaisons =
    "Voulons-nous les entrées en tiers de saisons ? " + CrLf + " Si NON, nous aurons seulement les entrées en saison. ";
inline const std::string TitreTiersSaisons = " SAISONS OU TIERS DE SAISONS ? ";
inline const std::string QuestionLignesAzimut =
    " Toutes les lignes d'azimut ou  une seule ? " + CrLf + " Pour une seule  choisir sa valeur, ex. 0  (zéro) pour le SUD :  ";
inline const std::string TitreLignesAzimut = "CHOIX DE L'AZIMUT ";
inline const std::string QuestionAlmucantars =
    " Toutes les lignes de hauteur ou  une seule ? " + CrLf +
    " Pour une seule  choisir sa valeur, ex. 0 (zéro)  pour l'horizon :  ";
inline const std::string TitreAlmucantars = "CHOIX DE LA HAUTEUR ";
inline const std::string ReponseToutes = "Toutes";
inline const std::string MessageAraigneeNonProgrammee = "Non programmé, cadran type : ";
inline const std::string MessageErreurCavite = " Erreur   geaphisme 5350";
