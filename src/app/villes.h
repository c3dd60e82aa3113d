#pragma once
// The town table, and finding a place's coordinates from its name.
#include <optional>
#include <string>
#include <vector>

struct Etat;

// Fills e.reglages.Table_Villes (rows 0 to 800, columns 0 to 7; rows 1 to 195
// filled) and sets Nombre_Villes to 195.
void Remplir_Table_Villes(Etat& e);

// The town names (column 1 of rows 1 to Nombre_Villes, the blank row first),
// in table order, for the town lists of pages 3 and 13. Refills the table.
std::vector<std::string> Liste_Villes(Etat& e);

// The coordinates of the town named `nom` (the whole name, blanks included)
// in the town table, refilled first: a later row of the same name wins;
// nothing when no row has that name.
struct CoordonneesVille {
    double Phi = 0;  // degrees, + north
    double Lg = 0;   // degrees, + west
};
std::optional<CoordonneesVille> Coordonnees_Ville(Etat& e, const std::string& nom);

// Sets Phi and Lg for the place named Lieu from the town table (a later row of
// the same name wins), else from the user's place file (with its message when
// the name is not there either). Returns the text for page 3's longitude box,
// ArrondiTexte(Lg, 5), found or not.
std::string Lieu_Depuis_Table(Etat& e);
