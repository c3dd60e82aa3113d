#pragma once
// The epoch the user set: one value, a calendar date and the hour of
// Universal Time. Whichever page or action sets it sets it whole
// (EpoqueChoisie, core/etat_de_travail.h); the texts the pages show of it
// (day, month, year, hour, minutes, seconds, decimal hour) are written from
// it each time a page is shown or filled, and never kept beside it.
#include <optional>
#include <string>

struct Epoque {
    double An = 0, Mo = 0, Jo = 0;  // a date the calendar has
    double He = 0;                  // decimal hours of Universal Time
    bool Posee = false;             // false until something set it in the run
    bool operator==(const Epoque&) const = default;
};

// The epoch of a date and an hour, a date the calendar has: a day 0 is the
// last day of the month before, a month 0 the December before and a month 13
// the January after, as the calendar counts them; a day the month lacks in
// that year (29 February 2027, 10 October 1582) is the last day before it
// that the month has (28 February, 4 October); any other date is kept as it
// is. Every epoch set goes through it (EpoqueChoisie).
Epoque EpoqueDe(double An, double Mo, double Jo, double He);

// The hours, minutes and seconds of a decimal hour as the hours-minutes-
// seconds text shows them: a hundredth of a second added, the minutes
// truncated, the seconds rounded and carried into the minutes and hours.
struct HeureEnParties {
    double H = 0, M = 0, S = 0;
};
HeureEnParties PartiesDeLHeure(double He);

// The texts of the epoch, as the pages write them into their fields.
struct TextesEpoque {
    std::string Jour, Mois, An;            // " 21", " 6", " 2026"
    std::string Heure, Minutes, Secondes;  // " 10h.UT ", " 0 mn ", " 30 s."
    std::string HeureDecimale;             // " 10.008": three decimals
};
TextesEpoque TextesDeLEpoque(const Epoque& ep);

// The epoch a page's date and hour fields show, so that they follow the
// epoch in force: written again when it changed since the page last showed
// it, while what the user typed there stays as long as it does not change.
class EpoqueMontree {
public:
    // The page wrote `ep` into its fields.
    void Ecrite(const Epoque& ep) { montree_ = ep; }
    // Whether the fields are to be written again from the epoch in force
    // `enVigueur`, their value being `lue` (none where they do not read):
    // not when they show it already (the page's own action may have set it
    // from them), nor before the page wrote them once, nor while it has not
    // changed since they last showed it.
    bool ARecrire(const Epoque& enVigueur, const std::optional<Epoque>& lue) {
        if (lue == enVigueur) {
            montree_ = enVigueur;
            return false;
        }
        return montree_ && !(*montree_ == enVigueur);
    }

private:
    std::optional<Epoque> montree_;
};
