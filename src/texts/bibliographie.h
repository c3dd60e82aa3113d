#pragma once
// The bibliography of gnomonics of page 1's menu "Divers": works sorted by
// their first author's surname, in blocks separated by an empty line.
#include <span>
#include <string>
#include <string_view>

struct Etat;

// The reference of the second edition of Astronomical Algorithms, which the
// procedure tests also cite.
inline constexpr std::string_view ReferenceAlgorithmesAstronomiques =
    "MEEUS (Jean). Astronomical Algorithms, deuxième édition, Willmann-Bell, Richmond, 1998.";

// The sizes of the blocks, in order (57 references).
std::span<const int> BlocsBibliographie();
// The 57 references, in the order of the text.
std::span<const std::string_view> ReferencesBibliographie();

std::string TexteBibliographie();

// Replaces the report text with the bibliography.
void Texte_Bibliographie(Etat& e);
