// Number texts and typed fields of KOVA.
#pragma once

#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

// How a number is written: as the legend and the menu show a value after
// its "=" (Valeur), or as a sentence quotes it (Phrase: a range, an example,
// a wire's number).
enum class FormeNombre { Valeur, Phrase };

// KOVA's one number text: plain decimal with at least ten significant
// digits, a decimal point, trailing zeros and a trailing point dropped.
// As a value it has a blank in front when the number is not negative
// (" 30", "-45", " 0.5", " 0.009999999776"), and magnitudes from 1e15 or
// below 1e-6 use an exponent (" 1.5e+20"). In a sentence it has no blank in
// front, numbers below 1e18 are written out and the digits before the point
// of a number of five digits or more are grouped by three, the groups
// joined by no-break spaces so that a line never cuts it: "-90", "0.5",
// "2026", "1 000 000 000 000 000".
std::string TexteNombre(double v, FormeNombre forme = FormeNombre::Valeur);

// A typed value truncated towards zero to hundredths, as it was typed: the
// 32-bit value's shortest decimal form is cut, so that 75 stays 75, -2.33
// stays -2.33 and 2.3389 gives 2.33 (a truncation of its binary value would
// give 74.99 or -2.32).
double CentiemesTronques(float v);

// The field of a typed line: leading blanks and tabs skipped, ended by a comma
// or a tab, or, when it starts with a double quote, by the next double quote.
std::string ChampLu(const std::string& ligne);

// A typed number: blanks around it, an optional sign, digits with a decimal
// point or a decimal comma, an optional exponent (e or E, signed). Anything
// else (nothing, letters, two numbers, characters after the number) is not a
// number: empty. A number beyond a double's range ("1e400") reads as an
// infinity of its sign, which every range refuses.
std::optional<double> NombreTape(std::string_view texte);

// The largest magnitude a typed value may have, whatever the question (the
// bound itself accepted).
inline constexpr double LimiteSaisie = 1e15;

// The compass letters a question takes after its number, as the main
// program takes them: N (north, positive) or S for a latitude; O or W (west,
// positive) or E for a longitude; either case.
enum class Lettres { Aucune, NordSud, OuestEst };

// What a question expects: what to type, as the refusal says it ("la latitude
// en degrés décimaux"), an example (48.85) and the range. Both bounds are
// accepted unless minExclu; the values of `exclus` are refused within it;
// `bornes`, when given, says the range in words instead of "entre min et max".
// A question that takes compass letters also takes degrees, minutes and
// seconds.
struct Attendu {
  std::string quoi;
  double exemple = 0;
  double min = -LimiteSaisie;
  double max = LimiteSaisie;
  bool minExclu = false;
  std::string bornes = {};
  std::vector<double> exclus = {};
  Lettres lettres = Lettres::Aucune;
};

// The value of a typed answer for `a`, its range not checked: a number
// (NombreTape); for a question that takes compass letters, also a number
// followed by the degree sign, whole degrees with minutes and seconds or not
// ("48°51'24''", "-2°21'", "2° 21' 30\""), and a letter after any of these
// ("48.85N", "2.35 E", "2°21'E", "2.35 (E)"), S and E giving the negative
// side. Empty when the text is none of these, holds a letter the question
// does not take or one against a typed sign, or minutes or seconds of 60 or
// more.
std::optional<double> ValeurTapee(std::string_view texte, const Attendu& a);

// Empty when the text is a value that `a` accepts; otherwise the refusal:
//   « abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85
//   « 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85
//   « 2.35 E » : la lettre E ne convient pas, la lettre est N ou S : tapez la latitude ...
//   « -48.85 N » : la lettre N contredit le signe tapé : tapez la latitude ...
//   « 48°75' » : les minutes et les secondes vont de 0 à moins de 60 : tapez la latitude ...
// Its numbers (the range, the example) are written as a sentence quotes them.
std::string Refus(std::string_view texte, const Attendu& a);

// True when the line holds nothing but blanks and tabs.
bool ReponseVide(std::string_view ligne);

// The integer part of a coordinate (truncation towards zero). A value that is
// not finite or does not fit an int gives INT_MIN ("no point"), so that no
// undefined conversion can happen.
int EntierTronque(double v);

// The same for a coordinate that is about to be drawn: nothing when it is not
// a usable pixel.
std::optional<int> PixelTronque(double v);

}  // namespace kova
