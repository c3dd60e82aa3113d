// Cost of one frame of the sky map with everything on: a night sky, the
// black-night aspect (all the catalogue's stars), every star named, facing
// south; on a surface that discards its calls (the computing alone) and on
// the Qt image surface of the map page's designed picture.
#include <benchmark/benchmark.h>

#include "core/etat.h"
#include "platform/qt/plateforme_qt.h"
#include "skymap/carte_ciel.h"
#include "skymap/pages_ciel.h"

namespace {

class SurfaceMuette final : public Surface {
public:
    double LargeurMm() const override { return 16395 / 56.7; }
    double HauteurMm() const override { return 5820 / 56.7; }
    void Echelle(double, double, double, double) override {}
    void Effacer() override {}
    void CouleurFond(Couleur) override {}
    void EpaisseurTrait(int) override {}
    void StyleTrait(int) override {}
    void Ligne(double x1, double, double, double, Couleur) override { benchmark::DoNotOptimize(x1); }
    void Point(double, double, Couleur) override {}
    void Cercle(double x, double, double, Couleur, bool, Couleur) override { benchmark::DoNotOptimize(x); }
    void Police(const std::string&, double, bool) override {}
    std::string PoliceEnUsage() const override { return "Arial"; }
    double TaillePolice() const override { return 8; }
    void Position(double, double) override {}
    void Texte(const std::string& t, Couleur) override { benchmark::DoNotOptimize(t.data()); }
    double LargeurTexte(const std::string&) override { return 0; }
    double HauteurTexte(const std::string&) override { return 4; }
};

// One frame a step, the minutes moving on as the animation's +1 minute does.
void MesurerUneImage(benchmark::State& etat, Surface& surface) {
    Etat e;
    e.noyau.AvecRefraction = -1;
    e.lieu.Lieu = "Paris";
    e.ciel.vue.Ciel_Vue = 4;
    e.ciel.vue.Ciel_NomVue = " SUD";
    e.ciel.vue.Ciel_AzVue = 180;
    e.ciel.vue.Ciel_NomsEtoiles = -1;
    PagesCielSimples pages(surface);
    pages.nuitNoire = true;
    pages.champs = {"1", "1", "2026", "22", "0", "48", "50", "N", "2", "20", "E", "ORI"};
    int minute = 0;
    for (auto _ : etat) {
        pages.champs.Minutes = std::to_string(minute++ % 60);
        VueDuCiel_Reglages(e, pages);
        VueDuCiel(e, pages);
    }
}

void BM_ImageCielSurfaceMuette(benchmark::State& etat) {
    SurfaceMuette s;
    MesurerUneImage(etat, s);
}
BENCHMARK(BM_ImageCielSurfaceMuette)->Unit(benchmark::kMillisecond);

void BM_ImageCielSurfaceImage(benchmark::State& etat) {
    SurfaceImage s(16395 / 15, 5820 / 15);
    MesurerUneImage(etat, s);
}
BENCHMARK(BM_ImageCielSurfaceImage)->Unit(benchmark::kMillisecond);

}  // namespace
