#pragma once
// The five parallel tables of the dial-type catalogue, indexed by the type
// number 0..2980: description, common name, family, class and order, and the
// orientation constraint of the dial plane. Filled by Typo_Cadran_Noms; an
// uncatalogued number holds "" or 0.
//
// Read and write through the accessors: a number outside 0..2980 reads as ""
// or 0 and is never written, so a typed number can never index outside.
#include <cstddef>
#include <string>
#include <vector>

struct CatalogueCadrans {
    static constexpr int Premier = 0;
    static constexpr int Dernier = 2980;
    static constexpr std::size_t Taille = Dernier + 1;

    std::vector<std::string> Denomination_Type = std::vector<std::string>(Taille);
    std::vector<std::string> Nom_Vulgaire = std::vector<std::string>(Taille);
    std::vector<int> Famille_Type = std::vector<int>(Taille, 0);
    std::vector<int> Classe_Type = std::vector<int>(Taille, 0);
    std::vector<std::string> Position_Type = std::vector<std::string>(Taille);

    static bool Valide(int n) { return n >= Premier && n <= Dernier; }

    std::string Denomination(int n) const { return Valide(n) ? Denomination_Type[Indice(n)] : std::string(); }
    std::string NomVulgaire(int n) const { return Valide(n) ? Nom_Vulgaire[Indice(n)] : std::string(); }
    int Famille(int n) const { return Valide(n) ? Famille_Type[Indice(n)] : 0; }
    int Classe(int n) const { return Valide(n) ? Classe_Type[Indice(n)] : 0; }
    std::string Position(int n) const { return Valide(n) ? Position_Type[Indice(n)] : std::string(); }

    // A described type is one the listings show.
    bool Decrit(int n) const { return Valide(n) && !Denomination_Type[Indice(n)].empty(); }
    // Every catalogued number has a family; an uncatalogued one has none.
    bool Catalogue(int n) const { return Famille(n) != 0; }

    void FixerDenomination(int n, const std::string& t) { if (Valide(n)) Denomination_Type[Indice(n)] = t; }
    void FixerNomVulgaire(int n, const std::string& t) { if (Valide(n)) Nom_Vulgaire[Indice(n)] = t; }
    void FixerFamille(int n, int f) { if (Valide(n)) Famille_Type[Indice(n)] = f; }
    void FixerClasse(int n, int c) { if (Valide(n)) Classe_Type[Indice(n)] = c; }
    void FixerPosition(int n, const std::string& t) { if (Valide(n)) Position_Type[Indice(n)] = t; }

    bool operator==(const CatalogueCadrans&) const = default;

private:
    static std::size_t Indice(int n) { return static_cast<std::size_t>(n); }
};
