#pragma once
// The catalogue of indications: every kind of line, scale or object the
// program can draw for a dial (3000..4850), with its name, label, rarity and
// group. The tables live in e.cadran.Catalogue_Indications.
#include <string>

struct Etat;

// Fills the catalogue: names, then rarities, groups and labels. A new call
// gives back every entry changed since (per-type changes, blanked names); it
// clears nothing else and leaves the graphisms alone.
void Typo_Indication_Nom(Etat& e);
void Raretes_Indications(Etat& e);
void Groupes_Indications(Etat& e);
void Libelles_Indications(Etat& e);

// Text of an indication group; also left in TexteProvisoire. Group 27 reads
// "Lignes de latitude" while the current type is 380. Any number that is no
// group gives the error text, without a message box.
std::string Nom_Groupe_Indications(Etat& e, const int& groupe);
