// Cost of one run of the portable altitude dials' generator through the
// graphism driver at Paris: the shepherd's cylinder's hour lines of true time
// (type 2050, indication 3030: 12 hours x 203 longitudes, each date found by
// its longitude), and the Italian hours of the cycloid horse-shoe (type 1430,
// indication 3110: every hour of the line, 400 longitudes each, a date search
// at every point). The records go to a flush that only empties the buffers.
#include <benchmark/benchmark.h>

#include <string>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "graphics/contours.h"
#include "graphics/families/graphismes_fami9.h"
#include "graphics/graphismes.h"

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
    e.ui = &reponses;
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
    EnregistrerGeometrieCadran(e);
    const int type = static_cast<int>(etat.range(0));
    e.cadran.Typca = type;
    Tableau(e);
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.plan.Dg = 0;
    e.plan.Z = 90;
    Coordonnées_CHE(e);
    e.dimensions.Unite = type == 2050 ? 30 : 15;
    e.dimensions.Va1 = type == 2050 ? 60 : 0;
    e.instant.An = 2026;
    e.instant.Mo = 6;
    e.instant.Jo = 21;
    e.instant.He = 10;
    EnregistrerRoute(e, Route::Contours, Contours_Et_Lignes_De_Realisation);
    EnregistrerGenerateurFamille(e, 9, Graphismes_Fami9);
    std::size_t octets = 0;
    EnregistrerRoute(e, Route::FichierXYEcrire, [&octets](Etat& et) {
        EtatGraphismes& g = et.graphismes;
        octets = g.BufXY1.texte.size() + g.BufXY2.texte.size() + g.BufXY3.texte.size();
        g.BufXY1.Vider();
        g.BufXY2.Vider();
        g.BufXY3.Vider();
    });
    e.cadran.Numéro_Indication = static_cast<int>(etat.range(1));
    for (auto _ : etat) {
        Graphismes_Répartition(e);
        benchmark::DoNotOptimize(octets);
    }
    etat.counters["octets"] = static_cast<double>(octets);
}

}  // namespace

BENCHMARK(MesurerFami9)->Args({2050, 3030})->Args({1430, 3110})->Unit(benchmark::kMillisecond);
