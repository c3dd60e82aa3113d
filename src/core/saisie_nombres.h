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
#include <vector>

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
inline constexpr bool AnneeSaisissable(double An) { return An >= kAnneeSaisieMin && An <= kAnneeSaisieMax; }

// A legal time zone's number (|n| x 15 degrees from Greenwich): the zones in
// use run from -12 to +14. A longitude counted from a zone's central meridian
// may then pass 180 degrees by as much as the largest zone's shift.
inline constexpr double kFuseauMax = 14;
inline constexpr double kLongitudeMax = 180 + kFuseauMax * 15;

// The letters of the compass a field takes after its number: N (north,
// positive) and S for a latitude; O or W (west, positive) and E for a
// longitude or a plane's declination; either case.
enum class Lettres { Aucune, NordSud, OuestEst };

// What a field or an input box expects: what to type, as the refusal says it
// ("la latitude en degrés décimaux"), an example ("48.85"), the range (both
// bounds accepted) and whether the number must be whole.
struct NombreAttendu {
    std::string quoi;
    std::string exemple;
    double min = -kNombreSaisiLimite;
    double max = kNombreSaisiLimite;
    bool entier = false;
    Lettres lettres = Lettres::Aucune;
    // A letter that contradicts a typed sign is refused, unless the field
    // only warns about it (page 3): the typed sign then gives the value.
    bool lettreIndicative = false;
    // The units the field takes after its number ("°", "mm", "h. UT"), as
    // the program writes them there; any other is refused. A field declared
    // with none takes a bare number.
    std::vector<std::string> unites = {};
    // The field takes an angle in degrees, minutes and seconds too, as the
    // program writes places ("48° 50' 00'' N", " -2° 20' "), read whole by
    // the reader of such values (core/saisie_parties.h: LireAngleEcrit).
    bool sexagesimal = false;
};

// The usual ones.
NombreAttendu AttenduLatitude();   // -90 to 90, decimal or in degrees, minutes and seconds
NombreAttendu AttenduLongitude();  // -kLongitudeMax to kLongitudeMax, positive west, the same
NombreAttendu AttenduAnnee();      // whole, kAnneeSaisieMin to kAnneeSaisieMax
NombreAttendu AttenduMois();       // whole, 1 to 12
NombreAttendu AttenduJour();       // whole, 1 to 31
NombreAttendu AttenduHeure();      // 0 to 24, decimal hours
NombreAttendu AttenduAngle(std::string quoi, std::string exemple);  // -360 to 360

// The compass letter at the end of a typed text (blanks before it allowed,
// "(E)" as the program writes it too) and the text before it; no letter when
// the text ends otherwise or the letter ends a word ("abcN").
struct LettreSaisie {
    std::string_view nombre;
    char lettre = 0;  // 'N', 'S', 'O' (west, W too) or 'E'; 0 for none
    char tapee = 0;   // the letter as typed, in capitals ('W' for a W)
};
LettreSaisie SeparerLettre(std::string_view texte);
// The letters a field of `lettres` takes, as a refusal names them: "N ou S",
// "O (ou W) ou E".
std::string LettresDuChamp(Lettres lettres);

// The value of a typed text for a field: the number (one of the units `a`
// declares set aside) or, where `a` takes them, the degrees, minutes and
// seconds, its sign given by the letter `a` takes after it. Empty when the text is not a number, holds a
// letter the field does not take, or a letter against its typed sign (unless
// the letter is only indicative). The range is not checked here.
std::optional<double> ValeurSaisie(std::string_view texte, const NombreAttendu& a);

// The text without the unit written after the number (blanks between them
// allowed, the unit's letters in either case); the text unchanged when it does
// not end with the unit.
std::string SansUnite(std::string_view texte, std::string_view unite);

// A typed text as a refusal quotes it: its first line, cut after 60
// characters, "…" marking what is left out.
std::string CiteSaisie(std::string_view texte);

// A bound as a message writes it: "-90", "2026", "0.01" (a 0 before the point).
std::string TexteBorne(double v);

// Empty when the text is a number that `a` accepts; otherwise the refusal:
//   « abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85
//   « 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85
//   « 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026
//   « -33.8 N » : la lettre N contredit le signe : tapez la latitude en degrés décimaux, ...
//   « 14 h » : « h » ne convient pas après le nombre : tapez la latitude en degrés décimaux, ...
//   « 48° 75' N » : « 75 » est hors des limites : tapez les minutes d'angle entre 0 et 60, par exemple 51
// (the fifth for a number followed by a unit or a letter the field does not
// take; "n'est pas un nombre" is said of a text holding no number; the last
// for a part of an angle in degrees and minutes that its part refuses.)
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
