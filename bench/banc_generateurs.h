#pragma once
// The set-up shared by the benchmarks of the dial generators: a state with the
// given dialogues, the catalogue names and the whole dial geometry, one type
// at Paris on a plane, its unit, a fixed instant, and, when asked, the
// family's generator and a flush that only counts and empties the three
// record buffers (so no file is written).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "graphics/graphismes.h"

namespace banc_mesures {

// The dial measured. Paris and the instant 21 June 2026 at 10 h UT unless told.
struct CadranMesure {
    int type = 0;
    double Phi = 48.83, Lg = -2.33;
    double Dg = 0, Z = 0;
    double Unite = 50, Va1 = 0;
    double Mo = 6, Jo = 21;
    // The family whose generator is registered; 0 registers none.
    int famille = 0;
    Generateur generateur = {};
};

// The bytes held by the three record buffers.
inline std::size_t OctetsTampons(const Etat& e) {
    const EtatGraphismes& g = e.graphismes;
    return g.BufXY1.texte.size() + g.BufXY2.texte.size() + g.BufXY3.texte.size();
}

inline void ViderTampons(Etat& e) {
    e.graphismes.BufXY1.Vider();
    e.graphismes.BufXY2.Vider();
    e.graphismes.BufXY3.Vider();
}

// Readies `e` for the dial `c`, its questions answered by `ui`.
inline void PreparerCadran(Etat& e, Dialogues& ui, const CadranMesure& c) {
    e.ui = &ui;
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
    EnregistrerGeometrieCadran(e);
    e.cadran.Typca = c.type;
    Tableau(e);
    e.lieu.Phi = c.Phi;
    e.lieu.Lg = c.Lg;
    e.plan.Dg = c.Dg;
    e.plan.Z = c.Z;
    Coordonnées_CHE(e);
    e.dimensions.Unite = c.Unite;
    e.dimensions.Va1 = c.Va1;
    e.instant.An = 2026;
    e.instant.Mo = c.Mo;
    e.instant.Jo = c.Jo;
    e.instant.He = 10;
    if (c.famille != 0) EnregistrerGenerateurFamille(e, c.famille, c.generateur);
}

// Routes the point file's flush to a counter: `octets` gets the size of the
// three buffers at each flush, then they are emptied.
inline void CompterEcritures(Etat& e, std::size_t& octets) {
    EnregistrerRoute(e, Route::FichierXYEcrire, [&octets](Etat& et) {
        octets = OctetsTampons(et);
        ViderTampons(et);
    });
}

// Runs the graphism driver at each iteration for the indication `indication`
// and reports the bytes of the last flush as the counter "octets".
inline void MesurerRepartition(benchmark::State& etat, Etat& e, int indication) {
    std::size_t octets = 0;
    CompterEcritures(e, octets);
    e.cadran.Numéro_Indication = indication;
    for (auto _ : etat) {
        Graphismes_Répartition(e);
        benchmark::DoNotOptimize(octets);
    }
    etat.counters["octets"] = static_cast<double>(octets);
}

}  // namespace banc_mesures
