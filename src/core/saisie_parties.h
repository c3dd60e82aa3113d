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

// The angle: each part within its field's range (minutes and seconds 0 to
// 60), a part with a fraction only when the parts after it are 0; its side
// given by the letter field's text `lettre` ('N' or 'O' positive, 'S' or 'E'
// negative), or by the typed sign when that text is not a letter the angle
// takes (the caller says so in its own words). A sign typed against the
// letter is refused, the letter quoted as typed:
//   « -2 » : la lettre W contredit le signe tapé : tapez les degrés de longitude, par exemple 2
ValeurLue<double> LireAngleParties(std::string_view degres, std::string_view minutes, std::string_view secondes,
                                   std::string_view lettre, const AttenduAngleParties& a);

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
