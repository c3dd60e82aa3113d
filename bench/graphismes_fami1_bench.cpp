// The sinuous lines of the circle dial with the polar style on its
// circumference (type 300), every hour from 4 to 21: 18 lines of 401
// points through the year, each point with the search of its date from the
// Sun's longitude. The records go to the point writer's buffer, emptied at
// each turn; nothing is written to disc.
#include <benchmark/benchmark.h>

#include <string>

#include "banc_generateurs.h"
#include "core/calendrier.h"
#include "core/soleil.h"
#include "graphics/graphismes_fami1.h"

namespace {

// The answer "Toutes" to the question of the hours; any other box is a fault.
class ReponseToutes final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::OK; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return "Toutes"; }
};

void SinueusesToutesLesHeures(benchmark::State& etat) {
    ReponseToutes reponses;
    Etat e;
    banc_mesures::PreparerCadran(e, reponses, {.type = 300, .Mo = 3, .Jo = 11});
    e.cadran.Fami = 1;
    e.cadran.Numéro_Indication = 3030;
    std::size_t octets = 0;
    for (auto _ : etat) {
        e.instant.He = 10;
        JourJulien(e);
        ObliquitéDeLécliptique(e);
        Graphismes_Fami1(e);
        octets = banc_mesures::OctetsTampons(e);
        benchmark::DoNotOptimize(octets);
        banc_mesures::ViderTampons(e);
    }
    etat.SetItemsProcessed(etat.iterations() * 18 * 401);
    etat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(SinueusesToutesLesHeures)->Unit(benchmark::kMillisecond);

}  // namespace
