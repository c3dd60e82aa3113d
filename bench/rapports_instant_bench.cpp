// Time of the reports of one instant, whole, once per iteration, at Paris on
// 14 March 2026 at 21 h 30 UT: the Sun, planets and Moon (observed mode), the
// Moon's report with its lunar day, and the phases from a January epoch (14
// lunations).
#include <benchmark/benchmark.h>

#include <string>

#include "core/etat.h"
#include "core/nombres.h"
#include "platform/dialogues.h"
#include "reports/rapport_instant.h"
#include "reports/rapports_lune.h"

namespace {

class Reponses final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::Oui; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
};

void MesurerRapport(benchmark::State& state, void (*rapport)(Etat&), double mois) {
    Etat e;
    Reponses dialogues;
    Plateforme p = e.plateforme;
    p.ui = &dialogues;
    e.Brancher(p);
    e.lieu.Lieu = "Paris";
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    for (auto _ : state) {
        e.instant.An = 2026;
        e.instant.Mo = mois;
        e.instant.Jo = 14;
        e.instant.He = 21.5;
        e.reglages.TxtAn = TexteNombre(2026);
        e.reglages.TxtMois = TexteNombre(mois);
        e.reglages.TxtJour = TexteNombre(14);
        rapport(e);
        benchmark::DoNotOptimize(e.rapport.TexteRapport.size());
    }
}

BENCHMARK_CAPTURE(MesurerRapport, EphemeridesInstant, Rapport_Ephemerides_Instant, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerRapport, LuneInstant, Rapport_Lune_Instant, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MesurerRapport, PhasesLuneJanvier, Rapport_PhasesLune, 1)->Unit(benchmark::kMillisecond);

}  // namespace
