#pragma once
// The number rules of the program, in one place: the plain number text, reading
// a number from a text, the rounding kinds, and the counted loop. Reports, pages
// and files go through these and nothing else, so that every output text and
// point count comes out the same everywhere.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/erreurs.h"

// Plain number text: a leading blank when v >= 0, 15 significant digits, no
// trailing zeros, no 0 before the point (" .25", "-.5"), exponent form when the
// fixed form needs more than 15 digits before or after the point
// ("-4.41666666666667E-02", " 1E+15").
std::string TexteNombre(double v);
// The same text without its leading blank.
std::string TexteNombreSansBlanc(double v);
// The same in the French regional form, whatever the machine's settings: a 0
// before the separator and a decimal comma ("0,983", "-0,5", "12,3", "7").
std::string TexteNombreRegional(double v);

// Reads a number from the start of a text: leading blanks skipped, an optional
// sign, digits, a point and an exponent; the rest ignored; nothing gives 0.
double LireNombre(const std::string& texte);
// For a number's text that a double cannot hold (digits with an optional sign,
// point and exponent, as from_chars takes them): true when it is too large,
// false when too small. Its order of magnitude is that of its first significant
// digit, moved by the exponent: "1000…0e-640" with two thousand digits is large.
bool TexteTropGrandPourUnDouble(std::string_view s);
// A typed number small enough to be a quantity: below 1e15 in size. A typed
// "1e400" reads as the largest double, and from 1e15 on a double holds no
// fraction of a unit: an angle, a longitude or an instant that large means
// nothing, and what is computed from it overflows. The pages refuse it.
inline constexpr double kNombreSaisiLimite = 1e15;
inline bool NombreSaisiUtilisable(double v) { return std::fabs(v) < kNombreSaisiLimite; }

// Whole number nearest to v, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double ArrondiPair(double v) { return std::nearbyint(v); }
// The same as a 16-bit integer; empty when out of range (-32768 to 32767).
std::optional<std::int16_t> VersEntier16(double v);
// The same as a 32-bit integer; empty when out of range or not a number.
std::optional<std::int32_t> VersEntier32(double v);
// -1, 0 or 1, as Sgn.
inline double Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
// The hemisphere of a latitude, -1 south or 1 north: the equator counts as
// the north, where Sgn's 0 would flatten a drawing onto an axis. Wherever the
// sign of the latitude chooses a side, a sense or a hemisphere, it is this.
inline double Hemisphere(double Phi) { return Phi < 0 ? -1 : 1; }
// Floor, as Int.
inline double Int(double v) { return std::floor(v); }
// Toward zero, as Fix.
inline double Fix(double v) { return std::trunc(v); }
// a Mod b: both rounded to whole numbers (halves to even), remainder with the
// sign of a. b rounding to 0 abandons the action, and so does a remainder no
// long can hold (an infinite a, or a huge a with a larger b).
long Mod(double a, double b);
// Single precision, where the original keeps a value in it.
inline float Simple(double v) { return static_cast<float>(v); }

// x rounded to n decimals, halves to even; unchanged when |10^n x| > 1e9.
double Arrondi(double x, double n);
// Text of x rounded to n decimals, as pages, headings, boxes and reports show
// it: " 12.35", "-12.35", "+0.25", "-0.25"; a value that rounds to zero is
// " 0", without a sign.
std::string ArrondiTexte(double x, double n);
// The same as the point file's records write it, where zero keeps the sign of
// the value rounded: "-0", "+0" (a tiny positive value).
std::string ArrondiTexteFichierXY(double x, double n);
// Degrees (or hours), minutes, seconds to a decimal value; the sign is the
// first non-zero one of d, m, s.
double Decimaliser(double d, double m, double s);
// Appends blanks to `texte` until it is `largeur` long; returns it too.
std::string Cadrer_Droite(std::string& texte, int largeur);

// The counted loop of the original: bounds and step evaluated once, the
// variable advanced by repeated addition in its own precision, and left one
// step past the end (later code reads it). The body gets the variable by
// reference and returns false to leave the loop at once (the variable then
// keeps its value). A zero step abandons the action instead of looping for ever,
// and so does a step too small to move the variable (1 added to 1e17) or one
// that would carry a whole-number variable past the range of its type.
template <class T, class Corps>
T BouclePour(T debut, T fin, T pas, Corps&& corps) {
    if (pas == T(0)) {
        throw ActionAbandonnee(" ZidIrAdad : boucle de pas nul, calcul abandonné ", 0, "BouclePour");
    }
    T v = debut;
    while (pas > T(0) ? v <= fin : v >= fin) {
        if (!corps(v)) return v;
        T suivant;
        if constexpr (std::is_integral_v<T>) {
            const long double s = static_cast<long double>(v) + static_cast<long double>(pas);
            if (s < static_cast<long double>(std::numeric_limits<T>::min()) ||
                s > static_cast<long double>(std::numeric_limits<T>::max())) {
                throw ActionAbandonnee(" ZidIrAdad : boucle hors des limites de sa variable, calcul abandonné ", 0,
                                       "BouclePour");
            }
            suivant = static_cast<T>(s);
        } else {
            suivant = static_cast<T>(v + pas);
            if (suivant == v) {
                throw ActionAbandonnee(" ZidIrAdad : boucle de pas trop petit, calcul abandonné ", 0, "BouclePour");
            }
        }
        v = suivant;
    }
    return v;
}
