// The main of the benchmarks that draw on the Qt surfaces: the image surface
// draws text, which needs the application's fonts. The speed targets'
// ratios are printed after the table.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "rapports.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ReleveDesTemps releve;
    benchmark::RunSpecifiedBenchmarks(&releve);
    benchmark::Shutdown();
    releve.ImprimerRapports();
    return 0;
}
