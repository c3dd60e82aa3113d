#pragma once
// The calendars: Easter and the feasts of a year, the ordinary calendar with
// its saints, Friday the 13ths, early Easters and late Ascensions, the
// zodiacal calendar of season thirds, the Islamic months and the prayer times.
// Each report builds its whole text in e.rapport.TexteRapport; its caller
// (page 1's menu, or page 3's dispatcher with its footer) shows it.
#include <string>

struct Etat;

// ---- Easter and the feasts -----------------------------------------------------

struct DatePaques {
    int mois = 0;
    int jour = 0;
};
// Easter Sunday of a year: the Gregorian computus, and the Julian one (a date
// of the Julian calendar). The year must be whole and within the tables'
// limit (AnneeVerifiee), else the action is abandoned.
DatePaques PaquesGregorien(double An);
DatePaques PaquesJulien(double An);

// The feast block of the year An replaces `texte`: Easter and its four
// following feasts, the Assumption, All Saints and Christmas, and (Gregorian)
// the French national days after their first year. The movable feasts go into
// column 1 of TabCalendrier; the Gregorian routine appends Easters from 22 to
// 26 March and Ascensions in June to the two running lists. Both leave He = 0
// and the instant on the last fixed date dated (11 November, 25 December).
void Fetes_Gregorien(Etat& e, std::string& texte);
// Below the year 40 does nothing at all.
void Fetes_Julien(Etat& e, std::string& texte);

// ---- The ordinary calendar -----------------------------------------------------

// The saint of a date of a leap year ("" for the six dates that do not exist);
// month 1 to 12, day 1 to 31.
const std::string& SaintDuJour(int mois, int jour);

// Writes the saints of every date into column 0 of TabCalendrier and the dated
// feasts whose first year An has passed into column 1. Leaves Mo = 12, Jo = 31.
void Table_Saints(Etat& e);

// Page 3's code 21: a line a day with the saint and the feast, for the year
// asked (the saints without feasts for the year 0). Puts An back.
void Calendrier_Ordinaire(Etat& e);

// Page 1's menu: the Friday the 13ths from the year before An on, year by
// year, until a hundred are counted. A year that is not whole or too far
// abandons with the year message. Puts An back; leaves He = 12.
void Vendredis_13(Etat& e);

// Page 1's menu: the Easters from 22 to 26 March and the Ascensions in June of
// 1920 to 2120. Leaves An = 2120.
void Liste_PaquesPrecoces_AscensionsTardives(Etat& e);

// ---- The zodiacal calendar -------------------------------------------------------

// Page 3's code 7: the twelve instants at which the Sun enters a third of a
// season, with the equinoxes and solstices, and the feasts of the year asked.
// Leaves An the year asked.
void Calendrier_Zodiacal_TiersDeSaison(Etat& e);

// ---- Islamic months and prayer times ---------------------------------------------

// The name of Islamic month 1 to 12 (" Mouharram " ...); any other number
// abandons the action.
const std::string& NomMoisMusulman(double mois);

struct DateMusulmane {
    double jour = 0, mois = 0, an = 0;
};
// The date of the tabular Islamic calendar of a Julian day.
DateMusulmane DateMusulmaneDuJourJulien(double J);

// For the instant in Jj (with Mo, Jo, DateAlignee and DatHm of the same
// instant): on 1 January starts TexteMoisMusulmans with its heading and the
// day's Islamic date; on the first day of an Islamic month appends the entry
// with its new Moon.
void Mois_Musulmans(Etat& e);

// Page 3's code 22: the six prayer times of every day of a year at the place
// (computed at 60 degrees beyond it), after the year's Islamic month entries.
// An, Phi come back on every exit; AvecRefraction is left off.
void Horaires_Prieres(Etat& e);
