// One apparent position of the Sun (azimuth and altitude for a place and an
// instant of UT), computed in the same binary by this program and by the
// reference astronomy library's chains: the full one (Earth ephemeris,
// aberration, 2006 precession-nutation, apparent sidereal time) and the cheaper
// one (2000B precession-nutation and sidereal time). After the runs, prints how
// many times faster the program is than each chain, and how far the positions
// of the three agree on a sample of instants.
#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/soleil.h"
#include "rapports.h"

namespace {

// Paris, as the program holds it: latitude north, longitude positive west.
constexpr double Latitude = 48.83;
constexpr double LongitudeOuest = -2.33;
// TT - UT, seconds: the current value, enough for a comparison of speed and a
// check of agreement at the level of the program's accuracy.
constexpr double TTmoinsUT = 69.2;

struct Position {
    double azimut, hauteur;  // degrees; azimuth from the south, positive west
};

// The program's chain: Julian day, ephemeris, hour angle, horizontal coordinates.
struct Programme {
    Etat e;
    Programme() {
        e.lieu.Phi = Latitude;
        e.lieu.Lg = LongitudeOuest;
    }
    Position Calculer(double An, double Mo, double Jo, double He) {
        e.instant.An = An;
        e.instant.Mo = Mo;
        e.instant.Jo = Jo;
        e.instant.He = He;
        JourJulien(e);
        Ephemerides(e);
        TP_et_AngleHoraire(e);
        Azimut_et_hauteur(e);
        return {e.astre.Az, e.astre.ha};
    }
};

enum class Chaine { Complete, Economique };

// The library's chain for the Julian day of UT `jjUT` (two parts, as it wants).
Position CalculerBibliotheque(Chaine chaine, double jj1, double jj2) {
    const double tt2 = jj2 + TTmoinsUT / ERFA_DAYSEC;
    double pvh[2][3], pvb[2][3];
    eraEpv00(jj1, tt2, pvh, pvb);
    // Geocentric direction of the Sun and its distance, then the annual
    // aberration for the Earth's barycentric velocity.
    double versSoleil[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
    double distance, naturelle[3];
    eraPn(versSoleil, &distance, naturelle);
    double v[3], v2 = 0;
    for (int k = 0; k < 3; ++k) {
        v[k] = pvb[1][k] * ERFA_AULT / ERFA_DAYSEC;
        v2 += v[k] * v[k];
    }
    double apparente[3];
    eraAb(naturelle, v, distance, std::sqrt(1 - v2), apparente);
    // To the true equator and equinox of date, and the hour angle from the
    // apparent sidereal time.
    double rbpn[3][3];
    double gst;
    if (chaine == Chaine::Complete) {
        eraPnm06a(jj1, tt2, rbpn);
        gst = eraGst06a(jj1, jj2, jj1, tt2);
    } else {
        eraPnm00b(jj1, tt2, rbpn);
        gst = eraGst00b(jj1, jj2);
    }
    double vraie[3];
    eraRxp(rbpn, apparente, vraie);
    double ad, de;
    eraC2s(vraie, &ad, &de);
    const double ah = eraAnp(gst - ad - LongitudeOuest * ERFA_DD2R);
    double az, el;
    eraHd2ae(ah, de, Latitude * ERFA_DD2R, &az, &el);
    // The library counts the azimuth from the north through the east.
    return {std::remainder(az * ERFA_DR2D - 180, 360), el * ERFA_DR2D};
}

// The Julian day of an instant of UT, in the library's two parts.
void JourEnDeuxParts(double An, double Mo, double Jo, double He, double& jj1, double& jj2) {
    double d1, d2;
    eraCal2jd(static_cast<int>(An), static_cast<int>(Mo), static_cast<int>(Jo), &d1, &d2);
    jj1 = d1;
    jj2 = d2 + He / 24;
}

// The same instants for every chain: 21 June 2026 at Paris, the hour moving on
// by 0.01 h so that no two iterations compute the same instant.
void PositionProgramme(benchmark::State& etat) {
    Programme p;
    double heure = 0;
    for (auto _ : etat) {
        const Position r = p.Calculer(2026, 6, 21, heure);
        benchmark::DoNotOptimize(r);
        heure += 0.01;
        if (heure >= 24) heure = 0;
    }
}
BENCHMARK(PositionProgramme);

void MesurerBibliotheque(benchmark::State& etat, Chaine chaine) {
    double heure = 0;
    for (auto _ : etat) {
        double jj1, jj2;
        JourEnDeuxParts(2026, 6, 21, heure, jj1, jj2);
        const Position r = CalculerBibliotheque(chaine, jj1, jj2);
        benchmark::DoNotOptimize(r);
        heure += 0.01;
        if (heure >= 24) heure = 0;
    }
}
void PositionBibliothequeComplete(benchmark::State& etat) { MesurerBibliotheque(etat, Chaine::Complete); }
BENCHMARK(PositionBibliothequeComplete);
void PositionBibliothequeEconomique(benchmark::State& etat) { MesurerBibliotheque(etat, Chaine::Economique); }
BENCHMARK(PositionBibliothequeEconomique);

// Largest differences of azimuth and altitude between the program and a chain,
// over every 5 days of 2026 at every hour of the day when the Sun is up.
void Ecarts(Chaine chaine, const char* nom) {
    Programme p;
    double ecartAz = 0, ecartH = 0;
    for (int jour = 1; jour <= 365; jour += 5) {
        for (int heure = 0; heure < 24; ++heure) {
            double jj1, jj2;
            JourEnDeuxParts(2026, 1, 1, heure, jj1, jj2);
            jj2 += jour - 1;
            const Position b = CalculerBibliotheque(chaine, jj1, jj2);
            const Position a = p.Calculer(2026, 1, jour, heure);
            if (b.hauteur < 5) continue;  // low Sun: the program's refraction switch is off
            ecartAz = std::max(ecartAz, std::fabs(std::remainder(a.azimut - b.azimut, 360)));
            ecartH = std::max(ecartH, std::fabs(a.hauteur - b.hauteur));
        }
    }
    std::printf("Écart maximal avec la chaîne %s : azimut %.4f°, hauteur %.4f°\n", nom, ecartAz, ecartH);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Plain text: the ratios are printed after the table, often into a file.
    ReleveDesTemps releve(benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&releve);
    benchmark::Shutdown();

    const auto programme = releve.temps.find("PositionProgramme");
    if (programme != releve.temps.end() && programme->second > 0) {
        for (const char* nom : {"PositionBibliothequeComplete", "PositionBibliothequeEconomique"}) {
            const auto b = releve.temps.find(nom);
            if (b == releve.temps.end()) continue;
            std::printf("%s / PositionProgramme : %.1f fois\n", nom, b->second / programme->second);
        }
    }
    Ecarts(Chaine::Complete, "complète");
    Ecarts(Chaine::Economique, "économique");
    return 0;
}
