#pragma once
// The user's set-up as it stands (place, plane, dimensions, family), kept
// before an entry so that an entry refused or abandoned on the way can put it
// back: nothing half changed is then shown or saved.
#include "core/etat.h"

struct ReglageSauve {
    EtatLieu lieu;
    EtatPlan plan;
    EtatDimensions dimensions;
    int Fami;

    explicit ReglageSauve(const Etat& e) : lieu(e.lieu), plan(e.plan), dimensions(e.dimensions), Fami(e.cadran.Fami) {}

    // Puts the set-up back. The links stay those in force.
    void Remettre(Etat& e) const {
        LiensSaisie liens = std::move(e.dimensions.liens);
        e.lieu = lieu;
        e.plan = plan;
        e.dimensions = dimensions;
        e.dimensions.liens = std::move(liens);
        e.cadran.Fami = Fami;
    }
};
