#pragma once
// The speed targets of a benchmark program, each a ratio measured in the same
// run, printed after the table with the target: of two of its benchmarks
// (CPU time per iteration), "A / B : 1.8 fois (cible : 3 au plus)", or the
// counter "rapport" of a benchmark that measures both sides in turn, "A :
// 1.02 fois (cible : 1.2 au plus)".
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

// Declared at namespace scope beside the benchmarks it compares; an empty
// `denominateur` for the counter "rapport" of `numerateur`.
struct RapportAImprimer {
    RapportAImprimer(const char* numerateur, const char* denominateur, double cible) {
        RapportsAImprimer().push_back({numerateur, denominateur, cible});
    }
};

// The console's table as usual, and the CPU time per iteration of each
// benchmark kept for the ratios, under its function's name.
class ReleveDesTemps : public benchmark::ConsoleReporter {
public:
    explicit ReleveDesTemps(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}
    std::map<std::string, double> temps, rapports;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            temps[r.run_name.function_name] = r.GetAdjustedCPUTime();
            const auto c = r.counters.find("rapport");
            if (c != r.counters.end()) rapports[r.run_name.function_name] = c->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The ratios whose two benchmarks ran.
    void ImprimerRapports() const {
        for (const Rapport& r : RapportsAImprimer()) {
            if (r.denominateur.empty()) {
                const auto c = rapports.find(r.numerateur);
                if (c != rapports.end())
                    std::printf("%s : %.2f fois (cible : %g au plus)\n", r.numerateur.c_str(), c->second, r.cible);
                continue;
            }
            const auto n = temps.find(r.numerateur), d = temps.find(r.denominateur);
            if (n == temps.end() || d == temps.end() || d->second <= 0) continue;
            std::printf("%s / %s : %.2f fois (cible : %g au plus)\n", r.numerateur.c_str(), r.denominateur.c_str(),
                        n->second / d->second, r.cible);
        }
    }
};
