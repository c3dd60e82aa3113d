// Cost of the azimuth spider's hour lines through the graphism driver: type
// 1600 at Paris on a horizontal plane, indication 3030 with "Toutes" (24
// lines of 401 points, each date found by its solar longitude). The records
// go to a flush that only empties the buffers, so no file is written.
#include <benchmark/benchmark.h>

#include <string>

#include "banc_generateurs.h"
#include "graphics/families/cadrans_azimut.h"

namespace {

// The hours are "Toutes", the spider's size 1; other questions take their proposal.
class Reponses final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::OK; }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        return prompt == QuestionHeuresAzimut ? ReponseToutes : defaut;
    }
};

void HeuresAraignee(benchmark::State& etat) {
    Reponses reponses;
    Etat e;
    banc_mesures::PreparerCadran(e, reponses, {.type = 1600, .famille = 11, .generateur = Graphismes_Fami11});
    banc_mesures::MesurerRepartition(etat, e, 3030);
}

}  // namespace

BENCHMARK(HeuresAraignee)->Unit(benchmark::kMillisecond);
