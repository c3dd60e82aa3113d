// Cost of one position of the Sun for one instant and place: the Julian day
// with its date texts, the solar ephemeris and the horizontal coordinates, as
// a dial generator or a yearly table computes it at every point.
#include <benchmark/benchmark.h>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/soleil.h"

namespace {

// One position per iteration, the hour moving on by 0.01 h so that no two
// iterations compute the same instant; `avecRefraction` is -1 or 0.
void MesurerPositionDuSoleil(benchmark::State& etat, int avecRefraction) {
    Etat e;
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.instant.An = 2026;
    e.instant.Mo = 6;
    e.instant.Jo = 21;
    e.noyau.AvecRefraction = avecRefraction;
    double heure = 0;
    for (auto _ : etat) {
        e.instant.He = heure;
        JourJulien(e);
        Ephemerides(e);
        TP_et_AngleHoraire(e);
        Azimut_et_hauteur(e);
        benchmark::DoNotOptimize(e.astre.ha);
        benchmark::DoNotOptimize(e.astre.Az);
        heure += 0.01;
        if (heure >= 24) heure = 0;
    }
}

void PositionDuSoleil(benchmark::State& etat) { MesurerPositionDuSoleil(etat, 0); }
BENCHMARK(PositionDuSoleil);

// The same with the refraction added to the altitude (seven more evaluations).
void PositionDuSoleilAvecRefraction(benchmark::State& etat) { MesurerPositionDuSoleil(etat, -1); }
BENCHMARK(PositionDuSoleilAvecRefraction);

}  // namespace
