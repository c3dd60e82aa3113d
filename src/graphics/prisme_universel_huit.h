#pragma once
// Four dials of the polar-style family drawn by their own code: the compass dial on a
// hexagonal prism (type 270), the universal dial with latitude lines (type
// 380), the figure-eight of local mean noon and the coupling with a polar
// diagram of the Sun (both on the radial polar-style dial).
#include <string>

#include "core/textes.h"

struct Etat;

// Type 270: the four faces of the prism (hour lines or styles, by the
// indication's graphism) on one sheet, then the prism's cutting outline.
void Cadran_Boussole_Prisme(Etat& e);

// The answers the prism and the universal dial keep, for the dial in force:
// those given for another dial (type, unit, place, plane) are dropped, and
// the universal dial's questions are asked again.
struct EtatPrismeUniversel& ReponsesDuCadran(Etat& e);

// Type 380: hour lines across the latitudes, the latitude lines across the
// hours, or the polar style of each latitude, in the shape the user chose.
void Cadran_Universel_Latitudes(Etat& e);
// Maps the point (Xk, Yk) of the universal dial to the chosen shape. False
// when the point cannot be placed (a divisor of almost nothing): it is then
// to be skipped, the line lifted.
bool Universel_xy(Etat& e);

// Graphism 5430: the figure-eight of local mean noon of the year An, cast by
// a nodus at the top of the straight style.
void Huit_TM_Local(Etat& e);
// Graphism 5590: the polar diagram of the Sun that, beside the polar-style
// dial, makes the pair a compass dial.
void Couplage_Deux_Cadrans(Etat& e);

// Texts the user sees.
inline const std::string OuvertureBoussole = " Cadran-boussole; triptyque vertical SE; S; SW.";
inline const std::string QuestionVuePrisme =
    "Voulons-nous voir les faces  depuis le SUD  ?  " + CrLf + " (Non le cadran est vu du NORD";
inline const std::string TitreVuePrisme = " Vues de SUD ou du  NORD";
inline const std::string MessageErreurBoussole = " Erreur cadran boussole graphisme";
inline const std::string MessageErreurOzanam = " Erreur  n° graphisme cadran Ozanam";
inline const std::string MessageCoefficientNul =
    " Un coefficient de taille nul mettrait tout le dessin en un seul point : le coefficient 1 est pris. ";
inline const std::string ToutesLatitudes = "Toutes, de 5 en 5 degrés ";
inline const std::string MessageErreurIndicationHuit = " Erreur n° indication";
