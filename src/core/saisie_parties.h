#pragma once
// Values typed in parts: a date (day, month, year), a time of day (hours,
// minutes and seconds) and an angle in degrees, minutes and seconds with its
// compass letter. Every field and input box of such a value is read here:
// each part as its field takes it (core/saisie_nombres.h), then the value the
// parts make together. What is returned is the value checked; the caller uses
// it as it is and never reads the parts' texts again.
#include <optional>
#include <string>
#include <string_view>

#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "platform/dialogues.h"

struct Etat;
struct EtatInstant;

// A part typed in a field without the blanks and tabs around it.
inline std::string_view SansBlancsDePartie(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// A value read, or the French refusal that says what is wrong and the part
// (0 for the first: day, hours, degrees) whose field holds the fault.
template <class V>
struct ValeurLue {
    std::optional<V> valeur;
    std::string refus;
    int partie = -1;
    explicit operator bool() const { return valeur.has_value(); }
};

// The value read; abandons the action with the refusal (ActionAbandonnee)
// when there is none, so that nothing is computed from it.
template <class V>
V ValeurOuAbandon(const ValeurLue<V>& v) {
    if (!v) throw ActionAbandonnee(v.refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    return *v.valeur;
}

// ---- One number field ---------------------------------------------------

// A number field read as each part of a value is: its refusal quotes the
// text without the blanks around it, as the user sees it (`partie` 0); an
// empty text, or one holding only a unit `a` takes, reads 0 where `videZero`
// says so, else it is refused.
ValeurLue<double> LireChampNombre(std::string_view texte, const NombreAttendu& a, bool videZero);

// ---- A date -------------------------------------------------------------

struct DateSaisie {
    double Jo = 0, Mo = 0, An = 0;
    bool operator==(const DateSaisie&) const = default;
};

// The date into the working instant (its Jo, Mo and An; the hour is left).
void PoserDate(EtatInstant& i, const DateSaisie& d);

// What a date's three fields take. A day field that takes 0 (the last day of
// the month before) and a month field that takes 0 and 13 (December of the
// year before, January of the year after) pass them on as the calendar counts
// them; the date they stand for must still lie within the years a typed year
// takes. An empty part reads 0 where `videZero` says so, else it is refused.
struct AttenduDate {
    NombreAttendu jour = AttenduJour(), mois = AttenduMois(), an = AttenduAnnee();
    bool videZero = false;
};

// The date of three texts: each a number its part takes, and together a day
// that the month has in the calendar of that date (Julian until 4 October
// 1582, Gregorian from 15 October 1582). The refusals are those of each field,
// or, for a day the month lacks:
//   « 31 » est hors des limites : en avril 2026, tapez le jour du mois entre 1 et 30, par exemple 21
ValeurLue<DateSaisie> LireDate(std::string_view jour, std::string_view mois, std::string_view an,
                               const AttenduDate& a);
// The same check of a date whose parts were read one at a time (the input
// boxes of a date line); `jour` and `mois` are quoted by the refusal. Empty
// when the date exists; `partie` then -1, else the part at fault.
std::string RefusDate(const DateSaisie& d, const AttenduDate& a, std::string_view jour, std::string_view mois,
                      int& partie);

// ---- Parts in degrees or hours, minutes and seconds ----------------------

// The parts of a time of day or of an angle, read in order (the first, then
// the minutes and the seconds; `as.quoi` empty when the value has no seconds
// field): their values into `v`, or false with the refusal of the first part
// at fault (and its number) in `r`. An empty part, or one holding only a unit
// it takes, reads 0; a part with a fraction is refused when a part after it
// is not 0.
bool LireSexagesimal(std::string_view premiere, std::string_view minutes, std::string_view secondes,
                     const NombreAttendu& a1, const NombreAttendu& am, const NombreAttendu& as, double v[3],
                     ValeurLue<double>& r);

// ---- A time of day ------------------------------------------------------

// What the hours, minutes and seconds fields take (the seconds' `quoi` empty
// when the value has no seconds field). An empty part, or one holding only a
// unit it takes, reads 0.
struct AttenduHeureDuJour {
    NombreAttendu heures, minutes, secondes;
};

// Each part within its field's range (minutes and seconds 0 to 60), a part
// with a fraction only when the parts after it are 0, and the whole no later
// than 24 h: the decimal hours (and, into `parties` when given, the hours,
// minutes and seconds as read). Beyond:
//   « 75 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30
//   « 24 h 30 mn 0 s » est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple 14 h 30 mn
ValeurLue<double> LireHeureDuJour(std::string_view heures, std::string_view minutes, std::string_view secondes,
                                  const AttenduHeureDuJour& a, double* parties = nullptr);

// ---- An angle in degrees, minutes and seconds ---------------------------

// What the degrees, minutes and seconds fields take (the seconds' `quoi`
// empty when the angle has no seconds field), and the letters its compass
// letter field takes. An empty part, or one holding only a unit it takes,
// reads 0.
struct AttenduAngleParties {
    NombreAttendu degres, minutes, secondes;
    Lettres lettres = Lettres::Aucune;
};

// The compass letter of a field of its own: one letter of `lettres`, blanks
// around it, either case; `lettre` 'N', 'S', 'O' (W too) or 'E', `tapee` as
// typed, in capitals. No letter (0) for any other text.
LettreSaisie LettreDuChamp(std::string_view texte, Lettres lettres);
// The refusal of such a field's text when it holds no letter the field
// takes, the field named by `quoi` ("la lettre de la latitude") and its
// example; empty when it holds one. A compass letter of the other axis is
// named as typed:
//   « W » : la lettre W ne convient pas, la lettre est N ou S : tapez la lettre de la latitude, par exemple N
std::string RefusLettreDuChamp(std::string_view texte, Lettres lettres, const std::string& quoi,
                               const std::string& exemple);

// The angle: each part within its field's range (minutes and seconds 0 to
// 60), a part with a fraction only when the parts after it are 0; its side
// given by the letter field's text `lettre` ('N' or 'O' positive, 'S' or 'E'
// negative), or by the typed sign when that text is not a letter the angle
// takes (the caller says so in its own words). A sign typed against the
// letter is refused, the letter quoted as typed:
//   « -2 » : la lettre W contredit le signe tapé : tapez les degrés de longitude, par exemple 2
ValeurLue<double> LireAngleParties(std::string_view degres, std::string_view minutes, std::string_view secondes,
                                   std::string_view lettre, const AttenduAngleParties& a);

// ---- An angle in degrees, minutes and seconds in one text ---------------

// The parts of an angle written in one text as the program writes places
// ("  48° 50' 00'' ", " -2° 20' ", "48°51'24\"", "48° 51′ 24″"): the
// degrees before the degree sign, then the minutes before ' (or ′, ’) and
// the seconds before '' (or ", ″); the mark of the last part may be left
// out ("48° 51"), blanks may stand anywhere between the parts. Empty when
// the text is not of that form: no degree sign, nothing after it (a decimal
// angle with its unit, "48.85°"), no degrees before it, or marks out of
// order. A missing part is an empty text.
struct PartiesAngle {
    std::string degres, minutes, secondes;
};
std::optional<PartiesAngle> DecouperAngle(std::string_view texte);

// The angle of such a text (its compass letter set apart) for the field `a`
// takes it for (a latitude, a longitude), its sign the one typed before the
// degrees: the parts read as LireAngleParties reads them, the degrees within
// the field's range, whole when minutes or seconds follow, the minutes and
// the seconds 0 to 60. The refusal is the part's, which the field's reader
// quotes after the whole text. Empty, with no refusal, for a text that
// DecouperAngle does not split.
ValeurLue<double> LireAngleEcrit(std::string_view texte, const NombreAttendu& a);

// ---- The epoch the user set ---------------------------------------------

// What the epoch's hour, minutes and seconds fields take on every page that
// has them (page 3, page 2, the sky map's settings), with the units the
// program writes there (" 14h.UT ", " 30 mn ", " 0 s.") and the minute sign
// "'": one reader for each part, so that a text one page takes no other
// page refuses.
NombreAttendu AttenduHeureUT();
NombreAttendu AttenduMinutes();
NombreAttendu AttenduSecondes();
AttenduHeureDuJour AttenduHeureDuJourPage3();

// The date and the decimal hour of the epoch in force (core/epoque.h).
DateSaisie DateDeLEpoque(const Etat& e);
double HeureDeLEpoque(const Etat& e);
