// Number texts and typed fields of KOVA.
#pragma once

#include <climits>
#include <optional>
#include <string>

namespace kova {

// Plain decimal text of a number with at least ten significant digits,
// trailing zeros and a trailing point dropped, a blank in front when the
// number is not negative: " 30", "-45", " 0.5", " 0.009999999776".
// Very large or very small magnitudes use an exponent (" 1.5e+20").
std::string TexteNombre(double v);

// A typed value truncated towards zero to hundredths, as it was typed: the
// 32-bit value's shortest decimal form is cut, so that 75 stays 75, -2.33
// stays -2.33 and 2.3389 gives 2.33 (a truncation of its binary value would
// give 74.99 or -2.32).
double CentiemesTronques(float v);

// The field of a typed line: leading blanks and tabs skipped, ended by a comma
// or a tab, or, when it starts with a double quote, by the next double quote.
std::string ChampLu(const std::string& ligne);

// The number at the start of a field (optional sign, point as decimal
// separator, optional exponent); the rest is ignored; no number gives 0.
float NombreLu(const std::string& champ);

// The integer part of a coordinate (truncation towards zero). A value that is
// not finite or does not fit an int gives INT_MIN ("no point"), so that no
// undefined conversion can happen.
int EntierTronque(double v);

// The same for a coordinate that is about to be drawn: nothing when it is not
// a usable pixel.
std::optional<int> PixelTronque(double v);

}  // namespace kova
