// Cost of one run of the point-style generator through the graphism driver,
// on the default dial (type 700 at Paris, wall declining 28 degrees east):
// the hour lines of true time (indication 3030), and the figure-eights of UT
// for every hour, by solar longitude (3250: 24 x 401 points, each date found
// by its longitude) and by date (3260: 24 x 365 days). The records go to a
// flush that only empties the buffers, so no file is written.
#include <benchmark/benchmark.h>

#include <string>

#include "banc_generateurs.h"
#include "graphics/families/graphismes_fami2.h"

namespace {

// Every hour asked is "Toutes"; the other questions take their proposal.
class Reponses final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::OK; }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        return prompt.find("seule") != std::string::npos ? "Toutes" : defaut;
    }
};

void MesurerGraphisme(benchmark::State& etat) {
    Reponses reponses;
    Etat e;
    banc_mesures::PreparerCadran(
        e, reponses, {.type = 700, .Dg = -28, .Z = 90, .Unite = 20, .famille = 2, .generateur = Graphismes_Fami2});
    banc_mesures::MesurerRepartition(etat, e, static_cast<int>(etat.range(0)));
}

}  // namespace

BENCHMARK(MesurerGraphisme)->Arg(3030)->Arg(3250)->Arg(3260)->Unit(benchmark::kMillisecond);
