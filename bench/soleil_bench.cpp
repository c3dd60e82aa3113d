// Cost of one position of the Sun for one instant and place: the Julian day
// with its date texts, the solar ephemeris and the horizontal coordinates, as
// a dial generator or a yearly table computes it at every point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/soleil.h"
#include "core/trigo.h"

namespace {

// Paris on the day of the summer solstice of 2026.
void ParisAuSolstice(Etat& e) {
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.instant.An = 2026;
    e.instant.Mo = 6;
    e.instant.Jo = 21;
}

// One position per iteration, the hour moving on by 0.01 h so that no two
// iterations compute the same instant; `avecRefraction` is -1 or 0.
void MesurerPositionDuSoleil(benchmark::State& etat, int avecRefraction) {
    Etat e;
    ParisAuSolstice(e);
    e.noyau.AvecRefraction = avecRefraction;
    double heure = 0;
    for (auto _ : etat) {
        e.instant.He = heure;
        JourJulien(e);
        Ephemerides(e);
        TP_et_AngleHoraire(e);
        Azimut_et_hauteur(e);
        benchmark::DoNotOptimize(e.astre.ha);
        benchmark::DoNotOptimize(e.astre.Az);
        heure += 0.01;
        if (heure >= 24) heure = 0;
    }
}

void PositionDuSoleil(benchmark::State& etat) { MesurerPositionDuSoleil(etat, 0); }
BENCHMARK(PositionDuSoleil);

// The same with the refraction added to the altitude (seven more evaluations).
void PositionDuSoleilAvecRefraction(benchmark::State& etat) { MesurerPositionDuSoleil(etat, -1); }
BENCHMARK(PositionDuSoleilAvecRefraction);

// The arguments the chain gives the library for the instants of the bench.
struct Arguments { double Mm, Noe, Mv, Lvs, De, aH, sinDe, sinHa, yAz, xAz; };
std::vector<Arguments> ArgumentsDesAppels() {
    Etat e;
    ParisAuSolstice(e);
    std::vector<Arguments> args;
    for (double heure = 0; heure < 24; heure += 0.01) {
        e.instant.He = heure;
        JourJulien(e);
        Ephemerides(e);
        TP_et_AngleHoraire(e);
        Azimut_et_hauteur(e);
        const double T1 = e.instant.T1;
        const double Noe = 125.045 - 1934.136261 * T1;
        const double r = DegRad;
        args.push_back({e.astre.Mm * r, Noe * r, e.astre.Mv * r, e.astre.Lvs * r, e.astre.De * r, e.astre.aH * r,
                        std::sin(e.astre.De * r), std::sin(e.astre.ha * r), std::sin(e.astre.Az * r),
                        std::cos(e.astre.Az * r)});
    }
    return args;
}

// The floor of one position: the library calls that the chain cannot do
// without (the sines and cosines of the mean anomaly, the nutation node, the
// true anomaly, the apparent longitude, the declination and the hour angle;
// the arctangents of the right ascension, the declination, the azimuth and the
// altitude, and the two square roots), on the arguments the chain gives them
// for the same instants as above, and nothing else.
void PlancherPositionDuSoleil(benchmark::State& etat) {
    const std::vector<Arguments> args = ArgumentsDesAppels();
    std::size_t k = 0;
    for (auto _ : etat) {
        const Arguments& a = args[k];
        double s1, c1, s2, c2, s3, c3, s4, c4;
        ::sincos(a.Mm, &s1, &c1);
        ::sincos(a.Lvs, &s2, &c2);
        ::sincos(a.De, &s3, &c3);
        ::sincos(a.aH, &s4, &c4);
        const double n = std::sin(a.Noe) + std::cos(a.Mv);
        const double ad = std::atan(s2 / c2);
        const double de = std::atan(a.sinDe / std::sqrt(1 - a.sinDe * a.sinDe));
        const double az = std::atan(a.yAz / a.xAz);
        const double ha = std::atan(a.sinHa / std::sqrt(1 - a.sinHa * a.sinHa));
        benchmark::DoNotOptimize(s1 + c1 + s3 + c3 + s4 + c4 + n + ad + de + az + ha);
        if (++k == args.size()) k = 0;
    }
}
BENCHMARK(PlancherPositionDuSoleil);

// The same library calls, each given an argument that waits for the results
// it waits for in the chain (the longitude for the mean anomaly's sine, the
// hour angle for the right ascension, the azimuth and altitude for the
// declination and the hour angle): the latency that no reordering of the
// arithmetic around them can hide.
void PlancherEnChainePositionDuSoleil(benchmark::State& etat) {
    const std::vector<Arguments> args = ArgumentsDesAppels();
    std::size_t k = 0;
    for (auto _ : etat) {
        const Arguments& a = args[k];
        // z is a zero that the compiler cannot see through: each argument
        // plus z times a result waits for that result.
        double z = 0;
        benchmark::DoNotOptimize(z);
        double s1, c1, s2, c2, s3, c3, s4, c4;
        ::sincos(a.Mm, &s1, &c1);
        const double n = std::sin(a.Noe);
        ::sincos(a.Lvs + z * (s1 + n), &s2, &c2);
        const double ad = std::atan(s2 / c2);
        const double de = std::atan((a.sinDe + z * s2) / std::sqrt(1 - a.sinDe * a.sinDe));
        const double m = std::cos(a.Mv + z * s1);
        ::sincos(a.De + z * de, &s3, &c3);
        ::sincos(a.aH + z * ad, &s4, &c4);
        const double az = std::atan((a.yAz + z * (s3 + s4)) / a.xAz);
        const double ha = std::atan((a.sinHa + z * (c3 + c4)) / std::sqrt(1 - a.sinHa * a.sinHa));
        benchmark::DoNotOptimize(m + az + ha);
        if (++k == args.size()) k = 0;
    }
}
BENCHMARK(PlancherEnChainePositionDuSoleil);

}  // namespace
