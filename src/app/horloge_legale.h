#pragma once
// The computer clock and French legal time.
//
// The clock is read in Universal Time directly. French legal time is UT + 1 h,
// and UT + 2 h on the summer-time days of the year: the days whose number N in
// the year (JDA) lies strictly between the year's two bounds. The bounds come
// from the legal rule: summer time begins on the last Sunday of March and ends
// on the last Sunday of October since 1996, of September from 1981 to 1995;
// the years 1976 to 1980 have their own dates; there is none before 1976.
#include <string>

struct Etat;

// Summer time holds on the days N with debut < N < fin (day numbers of JDA).
// A year without summer time gives 0 and 0.
struct BornesHeureEte {
    int debut = 0;
    int fin = 0;
};
BornesHeureEte Table_Heure_Ete(int an);

// Day number in the year: Int(275 Mo / 9) - K Int((Mo + 9) / 12) + Jo - 30,
// K = 1 when An / 4 is whole, else 2 (every fourth year counts as leap).
double JDA(double Jo, double Mo, double An);
// The same, leaving the result in e.reglages.NumJour.
void JDA(Etat& e, double Jo, double Mo, double An);

// Hours to add to UT to get French legal time on that day: 1 or 2.
int DecalageHeureLegale(double An, double Mo, double Jo);

// A legal-time instant turned into UT: the day may move back (00:30 legal time
// in winter is 23:30 UT of the day before).
struct InstantUT {
    double An = 0, Mo = 0, Jo = 0, He = 0;
};
InstantUT HeureLegaleVersUT(double An, double Mo, double Jo, double He);

// Reads the clock into the current instant (An, Mo, Jo, He in UT, Jj and its
// derived values) and the epoch in force, once per run: nothing happens while
// DateDuJourPrise is -1; a caller that wants a new reading clears it first.
void DateEtHeureParLOrdinateur(Etat& e);

// Brings the Sun's position up to date: the clock, the Julian day, the
// ephemeris and the azimuth and altitude for the hour angle in force.
void Soleil_Maintenant(Etat& e);
