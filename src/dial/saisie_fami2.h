#pragma once
// Entry dialogue of the point-style dials (family 2): per type the unit
// segment, the vertical offset, the orientation the type imposes and its own
// dimensions Va1 to Va6, some asked in a real dialogue.
struct Etat;

// Chooses its case by e.cadran.Typca. Throws ActionAbandonnee when the user
// leaves a question that must be answered (empty answer or Cancel).
void Saisie_Fami2(Etat& e);
