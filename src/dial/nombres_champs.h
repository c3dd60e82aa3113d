#pragma once
// Numbers typed into the fields and boxes of the place, the epoch, the plane
// and the dial's parameters. The program writes them with a unit or a marker
// after the number ("48.85° N", "-28°     (E)", "14 h. UT ", " 30 mm"), and
// the user may keep those texts: the unit and the marker are set aside, the
// rest must be a typed number (core/saisie_nombres.h). A refusal quotes the
// text the user sees (its first line at most).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/saisie_nombres.h"

struct Etat;

// The text without the blanks around it and a question mark after it; for a
// text read with no field declared (`a` the default), without one trailing
// unit ("°", "mm", "mm.", "h. UT", "h.UT", "h.", "h", "mn", "s.", "s"); a
// declared field's own units are set aside by the reader. For a field
// that takes a compass letter (N, S, O, W, E, "(E)"), the letter is kept after
// the number, where the reader gives it its meaning.
std::string PartieNombre(std::string_view texte, const NombreAttendu& a = {});

// The number of a field or an answer; empty when it is not one.
std::optional<double> NombreDuChamp(std::string_view texte, const NombreAttendu& a = {});

// Empty when the text is a number that `a` accepts; otherwise the refusal,
// quoting the text.
std::string RefusChamp(std::string_view texte, const NombreAttendu& a);

// The value, or empty after showing the refusal (title TitreSaisieRefusee).
std::optional<double> NombreChampSaisi(Etat& e, std::string_view texte, const NombreAttendu& a);

// A text the program wrote itself (a proposal, a stored text): read as a
// field, else from its start as the files are read.
double NombreEcrit(std::string_view texte, const NombreAttendu& a = {});

// The units a field takes, from what its refusal says it expects: "mm" (and
// "mm.") for a quantity "en mm", "°" for one "en degrés", "%" for one "en %".
std::vector<std::string> UnitesDite(const std::string& quoi);

// A length or a ratio: 0 or more (the caller refuses 0 where it must).
NombreAttendu AttenduPositif(std::string quoi, std::string exemple);
// Any number that a computation can use.
NombreAttendu AttenduNombre(std::string quoi, std::string exemple);
