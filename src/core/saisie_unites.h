#pragma once
// Input boxes whose proposal writes a unit after the number ("10°", " 10 Km"):
// the same number followed by that unit is accepted as the number, so that the
// proposal itself, or a number typed in its form, is taken as it reads.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/saisie_nombres.h"

class Dialogues;

// The same, for a field that takes a compass letter after the unit
// ("48.85° N"): the letter kept after the number as typed ("48.85 N",
// "2.35° W" giving "2.35 W"), so that a refusal names it so.
std::string SansUniteLettre(std::string_view texte, std::string_view unite, const NombreAttendu& a);

// The refusal of `nombre`, the number part of the text typed as `tape` (its
// unit or marker set aside), quoting the text as it was typed; empty when `a`
// accepts the number.
std::string RefusSaisieTape(std::string_view tape, std::string_view nombre, const NombreAttendu& a);

// Empty when the text, its unit taken off, is a number that `a` accepts;
// otherwise the refusal naming the text as it was typed.
std::string RefusSaisieUnite(std::string_view texte, std::string_view unite, const NombreAttendu& a);

// DemanderNombre (core/saisie_nombres.h) for a box whose proposal writes
// `unite` after the number.
std::optional<double> DemanderNombreUnite(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                          const std::string& defaut, const NombreAttendu& a,
                                          std::string_view unite);
// The same for a box whose answers may end with any one of `unites` (tried in
// order: the longer of two that end alike first).
std::optional<double> DemanderNombreUnite(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                          const std::string& defaut, const NombreAttendu& a,
                                          std::initializer_list<std::string_view> unites);
// NombreSaisiOuAbandon for a field whose text may end with `unite`.
double NombreSaisiUniteOuAbandon(std::string_view texte, std::string_view unite, const NombreAttendu& a);
// The same for a field whose texts may end with any one of `unites` (tried
// in order: the longer of two that end alike first).
double NombreSaisiUniteOuAbandon(std::string_view texte, std::initializer_list<std::string_view> unites,
                                 const NombreAttendu& a);
