#pragma once
// What the calendar reports share inside the reports folder: the dated
// feasts with their first years, and the checked cell of the calendar table.
#include <string>
#include <vector>

struct Etat;

// A feast of a fixed date, listed only when the year exceeds `depuis`.
struct FeteDatee {
    int mois, jour;
    const char* libelle;
    double depuis;
    bool nationale;  // also in the national block of the Gregorian feasts
};
// The eight dated feasts of the calendar table, in date order.
const std::vector<FeteDatee>& FetesDatees();

// TabCalendrier(mois, jour, colonne); an index outside 0-12, 0-31, 0-2
// abandons the action.
std::string& CaseCalendrier(Etat& e, double mois, double jour, int colonne);
