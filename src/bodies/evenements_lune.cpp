#include "bodies/evenements_lune.h"

#include "bodies/lune.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_parties.h"
#include "core/soleil.h"

void DateDeLEpoqueEnVigueur(Etat& e) { PoserDate(e.instant, DateDeLEpoque(e)); }

namespace {

// One step of an event search from the instant of JourJulien: the next
// estimate of the event's hour, as an offset from 0 h of the reference date.
void Pas(Etat& e, EvenementLune ev) {
    const double he = e.instant.He;
    Ephemerides(e);
    AdDeLune(e);
    if (ev == EvenementLune::Passage) {
        e.instant.He = PassageLePlusProche(e.astres.lune.Lune_TP, he);
        return;
    }
    AdDeLune_Topocentrique(e);
    e.astre.De = e.astres.lune.Lune_DeCorr;
    ArcSemiDiurne(e);
    const double demiArc = e.astre.aH / 15;
    const double tp =
        PassageLePlusProche(e.astres.lune.Lune_TP, he + (ev == EvenementLune::Lever ? demiArc : -demiArc));
    e.instant.He = tp + (ev == EvenementLune::Lever ? -demiArc : demiArc);
}

// Iterates the step four times from the hour `he` of the date.
double Converger(Etat& e, EvenementLune ev, double he, const DateSaisie& date) {
    for (int k = 0; k < 4; ++k) {
        e.instant.He = he;
        PoserDate(e.instant, date);
        JourJulien(e);
        Pas(e, ev);
        he = e.instant.He;
    }
    return he;
}

// Number of the day on which the hour `he` of the date falls.
double JourDeLHeure(Etat& e, double he, const DateSaisie& date) {
    e.instant.He = he;
    PoserDate(e.instant, date);
    JourJulien(e);
    return Int(e.instant.Jj - 0.5);
}

}  // namespace

EvenementTrouve ChercherEvenementLune(Etat& e, EvenementLune ev, double depart, const DateSaisie& date) {
    const double jourLunaire = 24.84;
    const double D0 = JourDeLHeure(e, 12, date);
    double he = Converger(e, ev, depart, date);
    const double jour = JourDeLHeure(e, he, date);
    if (jour > D0) he = Converger(e, ev, he - jourLunaire, date);
    else if (jour < D0) he = Converger(e, ev, he + jourLunaire, date);
    return {he, JourDeLHeure(e, he, date) == D0};
}
