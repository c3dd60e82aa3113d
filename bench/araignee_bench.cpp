// Cost of the azimuth spider's hour lines through the graphism driver: type
// 1600 at Paris on a horizontal plane, indication 3030 with "Toutes" (24
// lines of 401 points, each date found by its solar longitude). The records
// go to a flush that only empties the buffers, so no file is written.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "graphics/families/cadrans_azimut.h"
#include "graphics/graphismes.h"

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
    e.ui = &reponses;
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
    EnregistrerGeometrieCadran(e);
    e.cadran.Typca = 1600;
    Tableau(e);
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.plan.Dg = 0;
    e.plan.Z = 0;
    Coordonnées_CHE(e);
    e.dimensions.Unite = 50;
    e.instant.An = 2026;
    e.instant.Mo = 6;
    e.instant.Jo = 21;
    e.instant.He = 10;
    EnregistrerGenerateurFamille(e, 11, Graphismes_Fami11);
    std::size_t octets = 0;
    EnregistrerRoute(e, Route::FichierXYEcrire, [&octets](Etat& et) {
        EtatGraphismes& g = et.graphismes;
        octets = g.BufXY1.texte.size() + g.BufXY2.texte.size() + g.BufXY3.texte.size();
        g.BufXY1.Vider();
        g.BufXY2.Vider();
        g.BufXY3.Vider();
    });
    e.cadran.Numéro_Indication = 3030;
    for (auto _ : etat) {
        Graphismes_Répartition(e);
        benchmark::DoNotOptimize(octets);
    }
    etat.counters["octets"] = static_cast<double>(octets);
}

}  // namespace

BENCHMARK(HeuresAraignee)->Unit(benchmark::kMillisecond);
