// The sinuous lines of the circle dial with the polar style on its
// circumference (type 300), every hour from 4 to 21: 18 lines of 401
// points through the year, each point with the search of its date from the
// Sun's longitude. The records go to the point writer's buffer, emptied at
// each turn; nothing is written to disc.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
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
    Plateforme p = e.plateforme;
    p.ui = &reponses;
    e.Brancher(p);
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
    EnregistrerGeometrieCadran(e);
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.plan.Dg = 0;
    e.plan.Z = 0;
    Coordonnées_CHE(e);
    e.cadran.Typca = 300;
    Tableau(e);
    e.cadran.Fami = 1;
    e.cadran.Numéro_Indication = 3030;
    e.dimensions.Unite = 50;
    e.instant.An = 2026;
    e.instant.Mo = 3;
    e.instant.Jo = 11;
    e.instant.He = 10;
    std::size_t octets = 0;
    for (auto _ : etat) {
        e.instant.He = 10;
        JourJulien(e);
        ObliquitéDeLécliptique(e);
        Graphismes_Fami1(e);
        octets = e.graphismes.BufXY1.texte.size() + e.graphismes.BufXY2.texte.size() +
                 e.graphismes.BufXY3.texte.size();
        benchmark::DoNotOptimize(octets);
        e.graphismes.BufXY1.Vider();
        e.graphismes.BufXY2.Vider();
        e.graphismes.BufXY3.Vider();
    }
    etat.SetItemsProcessed(etat.iterations() * 18 * 401);
    etat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(SinueusesToutesLesHeures)->Unit(benchmark::kMillisecond);

}  // namespace
