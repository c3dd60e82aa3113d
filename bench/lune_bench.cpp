// Speed of one Moon position: the series alone, and with the instant, the
// solar ephemeris and the correction for the place, as the yearly table does;
// and the whole yearly table, which makes some ten thousand of them.
#include <benchmark/benchmark.h>

#include "bodies/lune.h"
#include "bodies/table_lune_annuelle.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/soleil.h"

namespace {

void PositionLuneSeule(benchmark::State& state) {
    Etat e;
    const double T = (2448724.5 - 2451545) / 36525;
    e.astre.Epsi = 23.44;
    e.astre.Ts = 13;
    double dt = 0;
    for (auto _ : state) {
        e.instant.T1 = T + dt;
        e.instant.T2 = e.instant.T1 * e.instant.T1;
        e.instant.T3 = e.instant.T2 * e.instant.T1;
        e.instant.T4 = e.instant.T3 * e.instant.T1;
        AdDeLune(e);
        benchmark::DoNotOptimize(e.astres.lune.Lune_Ad);
        dt += 1e-6;
    }
}
BENCHMARK(PositionLuneSeule);

void PositionLuneALInstantEtAuLieu(benchmark::State& state) {
    Etat e;
    e.instant.An = 2026;
    e.instant.Mo = 3;
    e.instant.Jo = 14;
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    double he = 0;
    for (auto _ : state) {
        e.instant.He = he;
        JourJulien(e);
        Ephemerides(e);
        AdDeLune(e);
        AdDeLune_Topocentrique(e);
        benchmark::DoNotOptimize(e.astres.lune.Lune_DeCorr);
        he = he < 23 ? he + 0.37 : 0;
    }
}
BENCHMARK(PositionLuneALInstantEtAuLieu);

}  // namespace

namespace {

// The dialogue of the yearly table: answers the year asked.
class AnneeRepondue final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::OK; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return "2026"; }
};

void TableAnnuelleDeLaLune(benchmark::State& state) {
    Etat e;
    AnneeRepondue dialogues;
    Plateforme p = e.plateforme;
    p.ui = &dialogues;
    e.Brancher(p);
    e.lieu.Lieu = "Paris (Observatoire) ";
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    for (auto _ : state) {
        e.instant.An = 2026;
        Table_Lune(e);
        benchmark::DoNotOptimize(e.rapport.TexteRapport.size());
    }
}
BENCHMARK(TableAnnuelleDeLaLune)->Unit(benchmark::kMillisecond);

}  // namespace
