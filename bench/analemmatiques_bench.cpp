// Cost of the heaviest graphism of the analemmatic dials: the hour curves of
// type 930 answered "Toutes" (24 curves of 401 points, each point's date
// found by a search over the year), and the same at the light step (73
// points a curve) for comparison. Each iteration runs the family's generator
// into the record buffers, emptied between iterations.
#include <benchmark/benchmark.h>

#include "banc_generateurs.h"
#include "core/calendrier.h"
#include "core/soleil.h"
#include "graphics/analemmatiques.h"

namespace {

// Every hour for the hour question; OK to any message.
class DialoguesToutes final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::OK; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        return ReponseToutesHeures;
    }
};

void MesurerCourbesHoraires(benchmark::State& etat) {
    DialoguesToutes dialogues;
    Etat e;
    banc_mesures::PreparerCadran(e, dialogues, {.type = 930});
    e.cadran.Numéro_Indication = 3030;
    e.cadran.lignes.Allege = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        JourJulien(e);
        ObliquitéDeLécliptique(e);
        Graphismes_Fami4(e);
        benchmark::DoNotOptimize(e.graphismes.BufXY3.texte.size());
        banc_mesures::ViderTampons(e);
    }
}

}  // namespace

BENCHMARK(MesurerCourbesHoraires)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);
