#pragma once
// The speed targets of a benchmark program, each a ratio of two of its
// benchmarks measured in the same run (CPU time per iteration), printed after
// the table with the target: "A / B : 1.8 fois (cible : 3 au plus)".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct Rapport {
    std::string numerateur, denominateur;
    double cible;
};

inline std::vector<Rapport>& RapportsAImprimer() {
    static std::vector<Rapport> rapports;
    return rapports;
}

// Declared at namespace scope beside the benchmarks it compares.
struct RapportAImprimer {
    RapportAImprimer(const char* numerateur, const char* denominateur, double cible) {
        RapportsAImprimer().push_back({numerateur, denominateur, cible});
    }
};

// The console's table as usual, and the CPU time per iteration of each
// benchmark kept for the ratios.
class ReleveDesTemps : public benchmark::ConsoleReporter {
public:
    explicit ReleveDesTemps(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}
    std::map<std::string, double> temps;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                temps[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratios whose two benchmarks ran.
    void ImprimerRapports() const {
        for (const Rapport& r : RapportsAImprimer()) {
            const auto n = temps.find(r.numerateur), d = temps.find(r.denominateur);
            if (n == temps.end() || d == temps.end() || d->second <= 0) continue;
            std::printf("%s / %s : %.2f fois (cible : %g au plus)\n", r.numerateur.c_str(), r.denominateur.c_str(),
                        n->second / d->second, r.cible);
        }
    }
};
