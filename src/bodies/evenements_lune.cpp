#include "bodies/evenements_lune.h"

#include "bodies/lune.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/soleil.h"

void DateDesTextes(Etat& e) {
    e.instant.Jo = LireNombre(e.reglages.TxtJour);
    e.instant.Mo = LireNombre(e.reglages.TxtMois);
    e.instant.An = LireNombre(e.reglages.TxtAn);
}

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
double Converger(Etat& e, EvenementLune ev, double he) {
    for (int k = 0; k < 4; ++k) {
        e.instant.He = he;
        DateDesTextes(e);
        JourJulien(e);
        Pas(e, ev);
        he = e.instant.He;
    }
    return he;
}

// Number of the day on which the hour `he` of the date falls.
double JourDeLHeure(Etat& e, double he) {
    e.instant.He = he;
    DateDesTextes(e);
    JourJulien(e);
    return Int(e.instant.Jj - 0.5);
}

}  // namespace

EvenementTrouve ChercherEvenementLune(Etat& e, EvenementLune ev, double depart) {
    const double jourLunaire = 24.84;
    const double D0 = JourDeLHeure(e, 12);
    double he = Converger(e, ev, depart);
    const double jour = JourDeLHeure(e, he);
    if (jour > D0) he = Converger(e, ev, he - jourLunaire);
    else if (jour < D0) he = Converger(e, ev, he + jourLunaire);
    return {he, JourDeLHeure(e, he) == D0};
}
