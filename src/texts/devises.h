#pragma once
// The mottos for sundials of page 1's menu "Divers": one block per initial
// letter, most of them Latin with a French translation.
#include <span>
#include <string>
#include <string_view>

struct Etat;

// One entry on one line: the motto, then, when it has one, the separator and
// its translation or note.
struct Devise {
    std::string_view devise;
    std::string_view traduction = {};
    std::string_view separateur = " : ";
};

// A block: its entries, then the indented lines of an entry written on
// several lines (only block N has one).
struct BlocDevises {
    char lettre;
    std::span<const Devise> devises;
    std::span<const std::string_view> lignesIndentees = {};
};

std::span<const BlocDevises> BlocsDevises();

// The line of an entry.
std::string LigneDevise(const Devise& d);

std::string TexteDevises();

// Replaces the report text with the mottos.
void Texte_Devises(Etat& e);
