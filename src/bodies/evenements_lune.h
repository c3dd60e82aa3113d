#pragma once
// The Moon's rise, set and transit on a date, as the yearly Moon table and the
// report of one instant search them.
#include "core/saisie_parties.h"

struct Etat;

enum class EvenementLune { Lever, Coucher, Passage };

// The working instant's Jo, Mo, An put at the epoch's date.
void DateDeLEpoqueEnVigueur(Etat& e);

struct EvenementTrouve {
    double heure = 0;    // hours from 0 h of the date, not reduced
    bool duJour = false; // the event falls on the date
};

// Searches the event of `date` from the hour `depart` (hours
// from 0 h of that date), rise and set for the Moon's corrected centre at the
// circle Al. Each step evaluates the Moon at the estimate (JourJulien,
// Ephemerides, AdDeLune, and AdDeLune_Topocentrique and ArcSemiDiurne for a
// rise or set) and takes the transit nearest the estimate's own, four steps
// in all; when the event found falls on the next or the previous date, the
// event one lunar day earlier or later is searched the same way. Leaves the
// instant (He, Jj) at the hour found and the Moon's values of its last step.
EvenementTrouve ChercherEvenementLune(Etat& e, EvenementLune ev, double depart, const DateSaisie& date);
