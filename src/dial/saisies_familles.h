#pragma once
// The entry dialogues of the dial families: for each type of the family, the
// name and default length of the unit segment, the vertical offset of the
// drawing, the plane the type imposes and its own parameters Va1 to Va3; some
// types explain themselves or ask a value. Each chooses its case by Typca; a
// type it does not know shows the family's message and changes nothing.
// The entry dispatcher reaches them through SaisieDeLaFamille.
#include <string>

struct Etat;

void Saisie_Fami1(Etat& e);  // polar-style dials
void Saisie_Fami3(Etat& e);  // bifilar dials
void Saisie_Fami4(Etat& e);  // analemmatic dials
void Saisie_Fami5(Etat& e);  // astrolabe dials
void Saisie_Fami6(Etat& e);  // stereographic and orthographic dials
void Saisie_Fami7(Etat& e);  // hat dials
void Saisie_Fami8(Etat& e);  // latitude-independent dial

// Type 2040: the cylinder's radius must be positive.
inline const std::string QuestionRayonCylindre = " Rayon du cylindre  ? ";
inline const std::string MessageRayonCylindreNul =
    " Le rayon du cylindre doit être positif : donner le rayon en millimètres.";
inline const std::string MessageRayonCylindreAbandon = " Rayon du cylindre non donné : saisie du cadran abandonnée.";
// Type 830: two wires that are parallel to each other give no hour point.
inline const std::string MessageFilsParalleles =
    " Les deux fils sont parallèles (rotations égales à 180° près) : donner deux autres rotations.";
