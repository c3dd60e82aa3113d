#pragma once
// The help text of page 1's "Aide" button: what the program does and how it is
// used, the glossary of the symbols, the formulas of the dial plane, the
// two-argument arctangent, the naming of dial types with the sixteen
// families, and the hour systems with their conversions to an hour angle.
// It is fixed: nothing in it depends on the place, the instant or the dial.
#include <string>

struct Etat;

// The whole help text.
std::string TexteGeneralites();

// Replaces the report text with the help text (page 1 then shows it).
void Texte_Generalites(Etat& e);
