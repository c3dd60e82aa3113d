#pragma once
// Calendar dates and Julian days: the instant's Julian day and date texts, the
// date of a Julian day, and the French month names.
#include <string>

struct Etat;

// Julian day of a date at an hour of UT: Julian calendar before 1582 October 5,
// Gregorian from that day on; years are astronomical (0 is 1 BC).
double JourJulienDeLaDate(double An, double Mo, double Jo, double He);

// From e.instant.An, Mo, Jo, He: Jj, T1 to T4, Calendrier, Js, DateTexte,
// DateAlignee, Dat and DatHm. Explains itself in numeric-examples mode (a new
// report) and counts its call.
void JourJulien(Etat& e);

// The date of a Julian day, as its parts and texts.
struct DateJulienne {
    double An = 0, Mo = 0, Jo = 0;  // year, month, whole day
    double HeInt = 0;               // whole hours of the time of day
    double He = 0;                  // time of day, hours, 5 decimals
    double HeBrute = 0;             // time of day, hours, unrounded
    std::string Js;                 // day of the week
    std::string DateAlignee;        // "Sa.1.1.2000" padded with blanks to 18
    std::string Texte;              // "Sa.1.1.2000 à 12h  0m"
};
DateJulienne DateDuJourJulien(double J);

// The same, leaving AnInv, MoInv, JoInv, HeIntInv, HeInv, Js and DateAlignee in
// the state; counts its call. Returns the date text.
std::string JourJulien_Inverse(Etat& e, double J);

// The last day of month `Mo` (1 to 12) of year `An`, in the calendar of that
// date (Julian before 1582 October 5, Gregorian from then on): 28 to 31.
int DernierJourDuMois(double An, double Mo);
// Whether the calendar has that day: its Julian day gives it back. False for a
// day past the month's end, a day 0, and 5 to 14 October 1582, which the
// Gregorian reform left out.
bool JourDuCalendrier(double An, double Mo, double Jo);
// The month's name as a sentence writes it: "janvier", "février", ...
std::string NomDuMoisMinuscule(double Mo);

// French name of month m ("Janvier     ", " Février         ", ...) and its
// number of days in year `An`; any other m gives " 13(ZidIrAdad n°)   " and
// leaves `nbJours` as it was.
std::string NomDuMois(double m, double An, double& nbJours);
// The same with the year of the instant, writing e.instant.NbJoursMois.
std::string NomDuMois(Etat& e, double m);
