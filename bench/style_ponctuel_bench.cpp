// Cost of one run of the point-style generator through the graphism driver,
// on the default dial (type 700 at Paris, wall declining 28 degrees east):
// the hour lines of true time (indication 3030), and the figure-eights of UT
// for every hour, by solar longitude (3250: 24 x 401 points, each date found
// by its longitude) and by date (3260: 24 x 365 days). The records go to a
// flush that only empties the buffers, so no file is written.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/graphismes.h"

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
    e.ui = &reponses;
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
    EnregistrerGeometrieCadran(e);
    e.cadran.Typca = 700;
    Tableau(e);
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.plan.Dg = -28;
    e.plan.Z = 90;
    Coordonnées_CHE(e);
    e.dimensions.Unite = 20;
    e.instant.An = 2026;
    e.instant.Mo = 6;
    e.instant.Jo = 21;
    e.instant.He = 10;
    EnregistrerGenerateurFamille(e, 2, Graphismes_Fami2);
    std::size_t octets = 0;
    EnregistrerRoute(e, Route::FichierXYEcrire, [&octets](Etat& et) {
        EtatGraphismes& g = et.graphismes;
        octets = g.BufXY1.texte.size() + g.BufXY2.texte.size() + g.BufXY3.texte.size();
        g.BufXY1.Vider();
        g.BufXY2.Vider();
        g.BufXY3.Vider();
    });
    e.cadran.Numéro_Indication = static_cast<int>(etat.range(0));
    for (auto _ : etat) {
        Graphismes_Répartition(e);
        benchmark::DoNotOptimize(octets);
    }
    etat.counters["octets"] = static_cast<double>(octets);
}

}  // namespace

BENCHMARK(MesurerGraphisme)->Arg(3030)->Arg(3250)->Arg(3260)->Unit(benchmark::kMillisecond);
