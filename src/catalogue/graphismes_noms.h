#pragma once
// Names of the graphisms, the generator cases that draw the indications.
#include <string>

struct Etat;

// Name of graphism `graphisme`. A 0 is first turned into 5000 in the caller's
// variable (so a table entry passed here reads 5000 afterwards). A number
// without a name shows a message box and gives an empty text.
std::string Nom_Graphisme(Etat& e, int& graphisme);

// The name alone, "" for a number without a name; no message, no change.
std::string TexteNomGraphisme(int graphisme);
