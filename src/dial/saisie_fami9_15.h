#pragma once
// Entry dialogues of the portable altitude dials (family 9), the navicula
// (10), the azimuth dials with a wire (11), the helical-style rule and the rod
// styles on a cylinder (12), the styleless cylinders (13) and the clock face
// and graphs (15). Each chooses its case by e.cadran.Typca.
struct Etat;

// Throws ActionAbandonnee when the user leaves a re-asked question (empty
// answer or Cancel).
void Saisie_Fami9(Etat& e);
void Saisie_Fami10(Etat& e);
void Saisie_Fami11(Etat& e);
void Saisie_Fami12(Etat& e);
void Saisie_Fami13(Etat& e);
void Saisie_Fami15(Etat& e);
