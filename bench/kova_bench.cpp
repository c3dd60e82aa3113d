// One full drawing pass of a bifilar dial with every curve family: date
// lines, figure-eights, true solar hour lines, sunrise and sunset curves.
#include <benchmark/benchmark.h>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"

namespace {

using kova::essai::FenetreScriptee;

// Sets up one bifilar dial from the scripted answers, with start-up and new-dial run once before
// the loop, so each iteration times only the drawing pass.
void BM_PasseDeDessinComplete(benchmark::State& state) {
  // The whole question text is the key; its answer "3" picks, as the prompt lists, true solar
  // hours and legal hours together.
  const std::string invType =
      "1 = temps vrai (heures solaires); 2 = h. légales (HSol. + EqT. + Long° + fuseau); 3 = les deux à la fois";
  FenetreScriptee f({{"longitude = ", "-2.3389"},
                     {"latitude = ", "48.83"},
                     {"fuseau horaire = ", "1"},
                     {invType, "3"},
                     {"déclinaison du cadran", "30"},
                     {"inclinaison du cadran", "60"},
                     {"Az1 = ", "90"},
                     {"Az2 = ", "180"},
                     {"i1 = ", "90"},
                     {"distance du fil 1 à la table =   ", "150"},
                     {"i2 = ", "45"},
                     {"x20 = ", "0"},
                     {"y20 = ", "200"}});
  kova::Kova k(f);
  k.demarrage();
  k.nouveauCadran();
  std::size_t operations = 0;
  for (auto _ : state) {
    f.ajouter({"", ""});
    k.passeDeDessin();
    // Read after the pass and before oublier, so only the last iteration's count reaches the
    // counter.
    operations = f.operations;
    f.oublier();
  }
  state.counters["operations"] = static_cast<double>(operations);
}
BENCHMARK(BM_PasseDeDessinComplete)->Unit(benchmark::kMillisecond);

}  // namespace
