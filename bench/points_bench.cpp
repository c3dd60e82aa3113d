// The drawing pipeline's throughput: records made by the point writer, the
// flush of a large graphism into the point file, and the reading of records
// back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/etat.h"
#include "drawing/fichier_xy.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/point_xy.h"

namespace {

namespace fs = std::filesystem;

// The writer's records per second, in runs of 10000 points along a line of
// varying comments (one pen-up every 50 points, as lines of a dial).
void AjoutPoint(benchmark::State& etat) {
    Etat e;
    std::string commentaire = "Heure  12 h 30 mn ; été";
    for (auto _ : etat) {
        e.graphismes.BufXY1.Vider();
        e.graphismes.BufXY2.Vider();
        e.graphismes.BufXY3.Vider();
        for (int i = 0; i < 10000; ++i) {
            double x = i * 0.137 - 500;
            AjoutPointXY(e, x, i * -0.071 + 300, 4, i % 50 == 0 ? 5 : 0, 2, commentaire);
        }
        benchmark::DoNotOptimize(e.graphismes.BufXY3.texte.data());
    }
    etat.SetItemsProcessed(etat.iterations() * 10000);
}
BENCHMARK(AjoutPoint)->Unit(benchmark::kMillisecond);

// The flush of 100000 records (about 3.5 MB) appended to a new point file.
void VidageCentMillePoints(benchmark::State& etat) {
    const fs::path dossier = fs::temp_directory_path() / ("umbrafex_bench_" + std::to_string(::getpid()));
    fs::create_directories(dossier);
    Etat e;
    e.reglages.DossierFichiers = dossier.string();
    std::string commentaire = "Ligne d'heure";
    std::size_t octets = 0;
    for (auto _ : etat) {
        etat.PauseTiming();
        fs::remove(Fichier_XY(e));
        for (int i = 0; i < 100000; ++i) {
            double x = i * 0.01;
            AjoutPointXY(e, x, -x, 4, 0, 1, commentaire);
        }
        octets = e.graphismes.BufXY1.texte.size() + e.graphismes.BufXY2.texte.size() +
                 e.graphismes.BufXY3.texte.size();
        etat.ResumeTiming();
        Fichier_XY_Ecrire(e);
    }
    etat.SetBytesProcessed(static_cast<std::int64_t>(etat.iterations() * octets));
    fs::remove_all(dossier);
}
BENCHMARK(VidageCentMillePoints)->Unit(benchmark::kMillisecond);

// Records read back, as every reader of the file does line by line.
void LecturePoint(benchmark::State& etat) {
    const std::string ligne = TextePointXY({-123.45678, 98.7654, 12, 0, 2, "Heure 12 h 30 mn ; été"});
    for (auto _ : etat) benchmark::DoNotOptimize(LirePointXY(ligne));
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(LecturePoint);

}  // namespace
