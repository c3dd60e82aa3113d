#pragma once
// The five parallel tables of the indication catalogue, indexed by the
// indication number 0..4980. Name, label, rarity and group come from the
// catalogue (refilled by Typo_Indication_Nom); the graphism of each indication
// is that of the current dial type (rebuilt by Tableau), 0 when the type does
// not offer the indication.
//
// Read and write through the accessors below: a number outside 0..4980 reads
// as an empty text or 0 and is never written.
#include <cstddef>
#include <string>
#include <vector>

struct TablesIndications {
    static constexpr int Premier = 0;
    static constexpr int Dernier = 4980;
    static constexpr std::size_t Taille = Dernier + 1;

    std::vector<std::string> Nom_Indication = std::vector<std::string>(Taille);
    std::vector<std::string> Libelle_Indication = std::vector<std::string>(Taille);
    std::vector<std::string> Rarete_Indication = std::vector<std::string>(Taille);
    std::vector<int> Groupe_Indication = std::vector<int>(Taille, 0);
    std::vector<int> Graphisme_Indication = std::vector<int>(Taille, 0);

    static bool Valide(int n) { return n >= Premier && n <= Dernier; }

    std::string Nom(int n) const { return Valide(n) ? Nom_Indication[Indice(n)] : std::string(); }
    std::string Libelle(int n) const { return Valide(n) ? Libelle_Indication[Indice(n)] : std::string(); }
    std::string Rarete(int n) const { return Valide(n) ? Rarete_Indication[Indice(n)] : std::string(); }
    int Groupe(int n) const { return Valide(n) ? Groupe_Indication[Indice(n)] : 0; }
    int Graphisme(int n) const { return Valide(n) ? Graphisme_Indication[Indice(n)] : 0; }

    void FixerNom(int n, const std::string& t) { if (Valide(n)) Nom_Indication[Indice(n)] = t; }
    void FixerLibelle(int n, const std::string& t) { if (Valide(n)) Libelle_Indication[Indice(n)] = t; }
    void FixerRarete(int n, const std::string& t) { if (Valide(n)) Rarete_Indication[Indice(n)] = t; }
    void FixerGroupe(int n, int g) { if (Valide(n)) Groupe_Indication[Indice(n)] = g; }
    void FixerGraphisme(int n, int g) { if (Valide(n)) Graphisme_Indication[Indice(n)] = g; }

    bool operator==(const TablesIndications&) const = default;

private:
    static std::size_t Indice(int n) { return static_cast<std::size_t>(n); }
};
