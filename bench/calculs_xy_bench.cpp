// Cost of one call of the shadow-point dispatcher, as a generator makes it at
// every point, for a few types: the plane dial (700), the ordinary bifilar
// (810), the stereographic astrolabe (1010), the eyelet vase with its search
// (2110) and the spherical cavity (2150). The Suns of a day's hours at the
// solstices and the equinox are prepared beforehand; each iteration puts one
// back into the state and calls the dispatcher.
#include <benchmark/benchmark.h>

#include <vector>

#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"

namespace {

// Answers OK without showing anything (the vase's consistency message).
class DialoguesMuets final : public Dialogues {
public:
    int MsgBox(const std::string&, int, const std::string&) override { return Reponse::OK; }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
};

struct Soleil {
    double De, aH, Az, ha, Ygk, GKS, Lv;
};

void MesurerCalculXy(benchmark::State& etat) {
    const int type = static_cast<int>(etat.range(0));
    DialoguesMuets dialogues;
    Etat e;
    e.ui = &dialogues;
    Typo_Cadran_Noms(e);
    EnregistrerGeometrieCadran(e);
    e.lieu.Phi = 48.83;
    e.cadran.Typca = type;
    EtatDimensions& d = e.dimensions;
    switch (type) {
        case 700: e.plan.Dg = -28; e.plan.Z = 90; break;
        case 810: e.plan.Dg = -28; e.plan.Z = 90; d.Va1 = 1.52; d.Va2 = 90; d.Va3 = 0; break;
        case 1010: e.plan.Dg = 0; e.plan.Z = 0; d.De_Limite = -31; break;
        case 2110: e.plan.Dg = 0; e.plan.Z = 0; d.Va1 = 30; break;
        default: e.plan.Dg = 0; e.plan.Z = 0; d.Va1 = 0.32; break;
    }
    Coordonnées_CHE(e);

    std::vector<Soleil> soleils;
    for (double De : {-23.44, 0.0, 23.44}) {
        for (double aH = -75; aH <= 75; aH += 2.5) {
            e.astre.De = De;
            e.astre.aH = aH;
            Azimut_et_hauteur(e);
            Angles_YGK_Et_GKS(e);
            // Lv off the sign boundaries, where type 1010 writes its explanation.
            soleils.push_back({De, aH, e.astre.Az, e.astre.ha, e.astre.Ygk, e.astre.GKS, 100.5 + De});
        }
    }

    std::size_t i = 0;
    for (auto _ : etat) {
        const Soleil& s = soleils[i];
        e.astre.De = s.De;
        e.astre.aH = s.aH;
        e.astre.Az = s.Az;
        e.astre.ha = s.ha;
        e.astre.Ygk = s.Ygk;
        e.astre.GKS = s.GKS;
        e.astre.Lv = s.Lv;
        e.point.EtatPoint.clear();
        e.point.EtatJour.clear();
        Calculs_xy_Répartition(e);
        benchmark::DoNotOptimize(e.point.Xk);
        benchmark::DoNotOptimize(e.point.Yk);
        if (++i == soleils.size()) i = 0;
    }
}

BENCHMARK(MesurerCalculXy)->ArgName("type")->Arg(700)->Arg(810)->Arg(1010)->Arg(2110)->Arg(2150);

}  // namespace
