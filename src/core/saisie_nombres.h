#pragma once
// What the user types where a number is expected. Every page field and input
// box that takes a number reads it here: a text that is not a number, or a
// number out of the field's range, is refused with a French message naming the
// text and showing an example, and nothing is computed from it. The files
// (parameters, places, points) keep their own readers, LireNombre and
// LireNombreStrict, since stored files rely on them.
#include <optional>
#include <string>
#include <string_view>

#include "core/nombres.h"

class Dialogues;

// A typed number: blanks around it, an optional sign, digits with a decimal
// point or a decimal comma, an optional exponent (e or E, signed). Anything
// else (nothing, letters, two numbers, characters after the number) is not a
// number: empty. A number beyond a double's range ("1e400") reads as an
// infinity of its sign, which every range refuses.
std::optional<double> LireNombreTape(std::string_view texte);

// The years the program's models hold for: the Sun's and the Moon's series,
// written in Julian centuries from 2000, and the calendar's rules keep their
// accuracy within a few thousand years of today. A typed year outside is
// refused.
inline constexpr double kAnneeSaisieMin = -4000;
inline constexpr double kAnneeSaisieMax = 8000;

// What a field or an input box expects: what to type, as the refusal says it
// ("la latitude en degrés décimaux"), an example ("48.85"), the range (both
// bounds accepted) and whether the number must be whole.
struct NombreAttendu {
    std::string quoi;
    std::string exemple;
    double min = -kNombreSaisiLimite;
    double max = kNombreSaisiLimite;
    bool entier = false;
};

// The usual ones.
NombreAttendu AttenduLatitude();   // -90 to 90
NombreAttendu AttenduLongitude();  // -180 to 180, counted positive west
NombreAttendu AttenduAnnee();      // whole, kAnneeSaisieMin to kAnneeSaisieMax
NombreAttendu AttenduMois();       // whole, 1 to 12
NombreAttendu AttenduJour();       // whole, 1 to 31
NombreAttendu AttenduHeure();      // 0 to 24, decimal hours
NombreAttendu AttenduAngle(std::string quoi, std::string exemple);  // -360 to 360

// Empty when the text is a number that `a` accepts; otherwise the refusal:
//   « abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85
//   « 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85
//   « 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026
std::string RefusSaisie(std::string_view texte, const NombreAttendu& a);
inline const std::string TitreSaisieRefusee = " Saisie refusée ";

// The typed value; empty after showing the refusal (box titled
// TitreSaisieRefusee) when the text is not a number that `a` accepts.
std::optional<double> NombreSaisi(Dialogues& ui, std::string_view texte, const NombreAttendu& a);
// The typed value; abandons the action with the refusal (ActionAbandonnee)
// when the text is not a number that `a` accepts.
double NombreSaisiOuAbandon(std::string_view texte, const NombreAttendu& a);

// An input box asked until its answer is a number that `a` accepts (each
// refusal shown between two askings). Empty when the answer is empty (Cancel
// or a field emptied or holding only blanks): what that means (abandon, the proposed value) is the
// caller's. A box for a value saved in the set-up treats the empty answer as
// an abandon: the saved value is kept.
std::optional<double> DemanderNombre(Dialogues& ui, const std::string& prompt, const std::string& titre,
                                     const std::string& defaut, const NombreAttendu& a);
