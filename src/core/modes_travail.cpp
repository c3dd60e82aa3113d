/*
 * Moves the six working-mode fields, spread over e.noyau and e.astres, as one ModesTravail value
 * in either direction. It builds the drawing and sky-map presets from a fresh program's values.
 * ModesEtablis swaps a preset in for a scope and writes back the captured values in its
 * destructor.
 */
#include "core/modes_travail.h"

#include "core/etat.h"

ModesTravail ModesEnVigueur(const Etat& e) {
    const EtatNoyau& n = e.noyau;
    return {n.AvecRefraction, n.ModePrecis, n.ModeExemples, n.Al, n.HeuresAllongeesNuit, e.astres.Avec_Point_Vernal};
}

void AppliquerModes(Etat& e, const ModesTravail& m) {
    EtatNoyau& n = e.noyau;
    n.AvecRefraction = m.AvecRefraction;
    n.ModePrecis = m.ModePrecis;
    n.ModeExemples = m.ModeExemples;
    n.Al = m.Al;
    n.HeuresAllongeesNuit = m.HeuresAllongeesNuit;
    e.astres.Avec_Point_Vernal = m.Avec_Point_Vernal;
}

ModesTravail ModesDesGraphismes(const Etat& e) {
    ModesTravail m = ModesDeDepart();
    m.AvecRefraction = e.dessin.AvecRefractionGraphismes;
    m.HeuresAllongeesNuit = e.cadran.lignes.HeuresAllongeesNuit;
    return m;
}

ModesTravail ModesDuCiel() {
    ModesTravail m = ModesDeDepart();
    m.AvecRefraction = -1;
    return m;
}

// avant_ is captured in the initializer list, before AppliquerModes overwrites the state.
ModesEtablis::ModesEtablis(Etat& e, const ModesTravail& m) : e_(e), avant_(ModesEnVigueur(e)) { AppliquerModes(e, m); }

ModesEtablis::~ModesEtablis() { AppliquerModes(e_, avant_); }
