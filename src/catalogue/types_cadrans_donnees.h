#pragma once
// The fixed texts of the dial-type catalogue: one row per catalogued type
// number, the genus labels, and the texts of the families and of the classes
// and orders.
#include <array>

namespace DonneesTypesCadrans {

struct FicheType {
    int Numero;
    int Famille;              // 1 to 16
    int Classe;               // class and order, 1 to 13
    const char* Position;     // orientation constraint of the dial plane
    const char* NomVulgaire;  // nullptr: the type has no common name
    const char* Denomination; // nullptr: a placeholder, never listed
};

struct Genre {
    int Debut, Fin;  // both ends included
    const char* Texte;
};

// Every catalogued type, in number order.
extern const std::array<FicheType, 89> Fiches;
// The genus labels; no two overlap.
extern const std::array<Genre, 70> Genres;
// Family texts 1..16 (index 0 unused).
extern const std::array<const char*, 17> Familles;
// Class-and-order texts 1..13 (index 0 unused); class 2 has two texts.
extern const std::array<const char*, 14> Classes;
inline constexpr const char* Classe2VersCiel = " Plan, graphismes sur la face vers ciel. ";
inline constexpr const char* SansForme = " Sans forme géométrique définie.";

}  // namespace DonneesTypesCadrans
