// Cost of the heaviest graphism of the analemmatic dials: the hour curves of
// type 930 answered "Toutes" (24 curves of 401 points, each point's date
// found by a search over the year), and the same at the light step (73
// points a curve) for comparison. Each iteration runs the family's generator
// into the record buffers, emptied between iterations.
#include <benchmark/benchmark.h>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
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
    e.ui = &dialogues;
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
    EnregistrerGeometrieCadran(e);
    e.cadran.Typca = 930;
    Tableau(e);
    e.cadran.Numéro_Indication = 3030;
    e.cadran.lignes.Allege = static_cast<int>(etat.range(0));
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
    for (auto _ : etat) {
        JourJulien(e);
        ObliquitéDeLécliptique(e);
        Graphismes_Fami4(e);
        benchmark::DoNotOptimize(e.graphismes.BufXY3.texte.size());
        e.graphismes.BufXY1.Vider();
        e.graphismes.BufXY2.Vider();
        e.graphismes.BufXY3.Vider();
    }
}

}  // namespace

BENCHMARK(MesurerCourbesHoraires)->Arg(0)->Arg(-1)->Unit(benchmark::kMillisecond);
