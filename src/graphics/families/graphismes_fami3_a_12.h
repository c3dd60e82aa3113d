#pragma once
// The generators of the bifilar dials (family 3), the astrolabes (5), the
// stereographic and orthographic plates (6), the hats (7), the
// latitude-independent dial (8), the navicula (10) and the dials with several
// styles or a moving part (12). Each writes its opening record, then draws
// its own graphisms; families 3, 5, 6 and 7 hand every other graphism to the
// shared point-style generator (which opens with a second, identical
// record), families 8 and 12 answer with their own message and family 10
// draws nothing more. All follow graphics/contrat_generateur.h.
#include <string>

#include "core/textes.h"

struct Etat;

void Graphismes_Fami3(Etat& e);
void Graphismes_Fami5(Etat& e);
void Graphismes_Fami6(Etat& e);
void Graphismes_Fami7(Etat& e);
void Graphismes_Fami8(Etat& e);
void Graphismes_Fami10(Etat& e);
void Graphismes_Fami12(Etat& e);

// The rete's choice of a star: on the plate (4° inside the limit
// declination, on the side of the place's hemisphere) and bright enough.
bool EtoileSurAraignee(double Phi, double De_Astre, double De_Limite, double magnitude);
// The diameter of a star's disc, mm: 2.2 - 0.8 m within 0.3 .. 2.2.
double DiametreDisqueEtoile(double magnitude);

// What each generator does with a graphism it does not draw: families 3,
// 5, 6 and 7 hand it to the shared point-style generator (whose own message
// answers a number it does not know either), family 10 draws nothing more,
// families 8 and 12 show their own message (OK, no title), the graphism's
// number after family 12's.
struct RenvoiNonProgramme {
    int famille;
    bool generateurPartage;
    const char* message;  // nullptr: no message
    bool avecNumero;
};
inline constexpr RenvoiNonProgramme RenvoisNonProgrammes[] = {
    {3, true, nullptr, false},
    {5, true, nullptr, false},
    {6, true, nullptr, false},
    {7, true, nullptr, false},
    {8, false, " Graphismes Fami 8 ZidIrAdad", false},
    {10, false, nullptr, false},
    {12, false, " Graphisme non programmé, fami12  N° :  ", true},
};
// The message of family `famille` for graphism `numero` ("" when none).
std::string MessageNonProgrammeFamille(int famille, int numero);

// The navicula's questions, messages and usage text.
inline const std::string QuestionDegresEnPlus =
    "Latitude de 5 en  5°, (40, 45°,  50° en rouge) pour obtenir des degrés en plus  choisir un  nombre (décimal),  "
    "cliquer sur OK,  autrement  cliquer sur ANNULER";
inline const std::string TitreDegresEnPlus = "Degrés de latitude en plus ";
inline const std::string MessageExplicationsPage1 = " Explications affichées page 1";
// An answer that would bring a latitude of the network to the pole.
inline const std::string MessageDegresEnPlusHorsLimites =
    " Les degrés en plus doivent laisser les latitudes du réseau entre -90° et 90° : donner un nombre "
    "strictement compris entre -110 et 20. ";
std::string TexteUsageNavicula();

// The bifilar ring's questions.
inline const std::string QuestionRayonCouronne =
    "Donner en unité (cadran / fil équatorial)  le rayon du  cercle le plus petit : ";
inline const std::string TitreRayonCouronne = "Rayon";
inline const std::string QuestionTempsVrai = "Voulez-vous tracer les lignes de Temps vrai local ? ";
inline const std::string TitreTempsVrai = " Angles horaires";
inline const std::string QuestionAgeCouronne = " Nouvelle Lune  : 0 jour  " + CrLf + " 1er quartier : 7.38 jours  " + CrLf +
                                           " Pleine Lune  : 14.76 jours " + CrLf +
                                           " Dernier quartier  : 22.15 jours " + CrLf +
                                           "  Donner l'âge de la Lune pour voir une position de la courronne :  " +
                                           CrLf;
inline const std::string TitreAgeCouronne = " Age Lune";
