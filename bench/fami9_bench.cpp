// Cost of one run of the portable altitude dials' generator through the
// graphism driver at Paris: the shepherd's cylinder's hour lines of true time
// (type 2050, indication 3030: 12 hours x 203 longitudes, each date found by
// its longitude), and the Italian hours of the cycloid horse-shoe (type 1430,
// indication 3110: every hour of the line, 400 longitudes each, a date search
// at every point). The records go to a flush that only empties the buffers.
#include <benchmark/benchmark.h>

#include <string>

#include "banc_generateurs.h"
#include "graphics/contours.h"
#include "graphics/families/graphismes_fami9.h"

namespace {

// Yes to the morning, the proposal elsewhere.
class Reponses final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::Oui; }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override { return defaut; }
};

void MesurerFami9(benchmark::State& etat) {
    Reponses reponses;
    Etat e;
    const int type = static_cast<int>(etat.range(0));
    banc_mesures::PreparerCadran(e, reponses,
                                 {.type = type,
                                  .Z = 90,
                                  .Unite = type == 2050 ? 30.0 : 15.0,
                                  .Va1 = type == 2050 ? 60.0 : 0.0,
                                  .famille = 9,
                                  .generateur = Graphismes_Fami9});
    EnregistrerRoute(e, Route::Contours, Contours_Et_Lignes_De_Realisation);
    banc_mesures::MesurerRepartition(etat, e, static_cast<int>(etat.range(1)));
}

}  // namespace

BENCHMARK(MesurerFami9)->Args({2050, 3030})->Args({1430, 3110})->Unit(benchmark::kMillisecond);
