#pragma once
// The fixed texts of the indication catalogue and of the graphism names.
#include <array>

namespace DonneesIndications {

struct FicheIndication {
    int Numero;
    const char* Rarete;  // "Ordinaire", "Rare", "Très rare" or ""
    int Groupe;
    const char* Nom;
};

struct TexteNumerote {
    int Numero;
    const char* Texte;
};

// Every catalogued indication, in number order.
extern const std::array<FicheIndication, 129> Fiches;
// The labels that differ from the name; every other indication is labelled by its name.
extern const std::array<TexteNumerote, 78> Libelles;
// Group texts (group 27 has a second text for type 380, given by Nom_Groupe_Indications).
extern const std::array<TexteNumerote, 20> NomsGroupes;
// Names of the graphisms, in number order.
extern const std::array<TexteNumerote, 114> NomsGraphismes;

}  // namespace DonneesIndications
