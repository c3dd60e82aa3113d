// Cost of page 8's replay of a point file of 100 000 records: reading each
// line, placing its point (with and without the rotation) and handing the
// segment to a surface that discards it, so that only the replay is measured.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/etat.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_xy.h"
#include "graphics/point_xy.h"
#include "platform/surface.h"

namespace {

namespace fs = std::filesystem;

constexpr int NombreEnregistrements = 100000;

// A surface that keeps nothing (but the count of its segments).
class SurfaceMuette final : public Surface {
public:
    long segments = 0;
    double LargeurMm() const override { return 400; }
    double HauteurMm() const override { return 280; }
    void Echelle(double, double, double, double) override {}
    void Effacer() override {}
    void CouleurFond(Couleur) override {}
    void EpaisseurTrait(int) override {}
    void StyleTrait(int) override {}
    void Ligne(double, double, double, double, Couleur) override { ++segments; }
    void Point(double, double, Couleur) override {}
    void Cercle(double, double, double, Couleur, bool, Couleur) override {}
    void Police(const std::string&, double, bool) override {}
    std::string PoliceEnUsage() const override { return "Arial"; }
    double TaillePolice() const override { return 8; }
    void Position(double, double) override {}
    void Texte(const std::string&, Couleur) override {}
    double LargeurTexte(const std::string&) override { return 0; }
    double HauteurTexte(const std::string&) override { return 0; }
};

// A data folder holding a point file as the writer makes it: polylines of
// 50 points along circles, each opened by a pen-up record after its two
// separator lines.
struct Dossier {
    fs::path chemin = fs::temp_directory_path() / ("umbrafex_bench_dessin_" + std::to_string(::getpid()));
    Dossier() {
        fs::create_directories(chemin);
        std::ofstream f(chemin / NomFichierXY, std::ios::binary);
        f << "\r\n";
        for (int i = 0; i < NombreEnregistrements; ++i) {
            const bool plumeLevee = i % 50 == 0;
            if (plumeLevee) f << " \r\n \r\n";
            const double r = 20 + (i / 50) % 100, a = (i % 50) * 0.12;
            f << TextePointXY({r * std::cos(a), r * std::sin(a), (i / 50) % 16, plumeLevee ? 5 : 0, 1 + i % 3,
                               "Ligne d'heure"})
              << "\r\n";
        }
        f << "\r\n\r\n";
    }
    ~Dossier() {
        std::error_code ec;
        fs::remove_all(chemin, ec);
    }
};

void Mesurer(benchmark::State& etat, bool rotation) {
    static const Dossier dossier;
    Etat e;
    e.reglages.DossierFichiers = dossier.chemin.string();
    e.dimensions.Echelle = 60;
    e.dimensions.Decalage_Y = 30;
    e.dessin.FondClair = 0;
    e.dessin.Gras = -1;
    e.dessin.Rotation_Active = rotation ? -1 : 0;
    e.noyau.AngleRotation = 30;
    SurfaceMuette s;
    for (auto _ : etat) {
        Dessin_Fichier_XY_Ecran(e, s);
        benchmark::DoNotOptimize(s.segments);
    }
    if (s.segments != static_cast<long>(etat.iterations()) * NombreEnregistrements)
        etat.SkipWithError("segments manquants");
    etat.SetItemsProcessed(static_cast<long>(etat.iterations()) * NombreEnregistrements);
}

void RejeuCentMilleEnregistrements(benchmark::State& etat) { Mesurer(etat, false); }
BENCHMARK(RejeuCentMilleEnregistrements)->Unit(benchmark::kMillisecond);

void RejeuCentMilleEnregistrementsTourne(benchmark::State& etat) { Mesurer(etat, true); }
BENCHMARK(RejeuCentMilleEnregistrementsTourne)->Unit(benchmark::kMillisecond);

}  // namespace
