/*
 * Computes five phase instants around the current Julian day. For each one, the calendar date of a
 * day is turned into a fractional year, which gives a lunation number k. From k come the mean
 * instant, the Sun's and Moon's anomalies, the Moon's argument of latitude and the node. These
 * then give three corrections: the periodic terms of the matching table, the fourteen planetary
 * terms and, for quarters only, W. Jj is saved before the loop and written back after it, since
 * each step converts a shifted day with JourJulien_Inverse.
 */
#include "bodies/phases_lune.h"

#include <cmath>

#include "bodies/lune_arguments.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/trigo.h"

namespace {

// One periodic term of a phase: coefficient (days), power of E, and the
// multiples of M, M', F and the node of the sine's argument.
struct Terme {
    // Coefficient in days; multiplied by 1, E or E² according to puissanceE.
    double c;
    int puissanceE;
    // The sine's argument is m·M + mp·M' + f·F + om·Om, all in degrees.
    int m, mp, f, om;
};

// Terms for p = 0.
const Terme TermesNouvelleLune[25] = {
    {-0.40720, 0, 0, 1, 0, 0},  {0.17241, 1, 1, 0, 0, 0},   {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},   {0.00739, 1, -1, 1, 0, 0},  {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},   {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},  {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},  {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},  {0.00004, 0, 0, 2, -2, 0},  {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},  {0.00003, 0, 0, 2, 2, 0},   {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// The same 25 arguments and powers of E as the new Moon, row for row; only the coefficients
// differ.
const Terme TermesPleineLune[25] = {
    {-0.40614, 0, 0, 1, 0, 0},  {0.17302, 1, 1, 0, 0, 0},   {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},   {0.00734, 1, -1, 1, 0, 0},  {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},   {-0.00111, 0, 0, 1, -2, 0}, {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},  {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0},  {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0},  {0.00004, 0, 0, 2, -2, 0},  {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0},  {0.00003, 0, 0, 2, 2, 0},   {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// Used for both quarters, with its own order. It has terms in 2M + M' and M' - 2M that the other
// two tables lack.
const Terme TermesQuartiers[25] = {
    {-0.62801, 0, 0, 1, 0, 0},  {0.17172, 1, 1, 0, 0, 0},   {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},   {0.00804, 0, 0, 0, 2, 0},   {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},   {-0.00180, 0, 0, 1, -2, 0}, {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0},  {-0.00034, 1, -1, 2, 0, 0}, {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0},  {-0.00028, 2, 2, 1, 0, 0},  {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},  {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0},  {0.00004, 0, -2, 1, 0, 0},  {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},   {0.00002, 0, 0, 2, -2, 0},  {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// Planetary arguments (constant, rate per lunation) and their coefficients
// (days); the first also has a T^2 term.
struct TermePlanetaire {
    double a0, a1, c;
};
// Each argument is a0 + a1·k in degrees, so it advances by a1 per lunation.
const TermePlanetaire TermesPlanetaires[14] = {
    {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110}, {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056}, {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040}, {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

}  // namespace

void LunePhase(Etat& e) {
    const double jjSauve = e.instant.Jj;
    // Steps 0 to 3 give p = 0, 0.25, 0.5 and 0.75 from the same date. Step 4 goes back to p = 0
    // from a later date.
    for (int i = 0; i <= 4; ++i) {
        double p = i / 4.0;
        double jour = jjSauve;
        if (i == 4) {
            // The new Moon of the lunation in which the date 35 days later falls, found with the
            // same formula.
            jour = jjSauve + 35;
            p = 0;
        }
        JourJulien_Inverse(e, jour);
        const double Y = e.instant.AnInv, m = e.instant.MoInv, d = e.instant.JoInv;

        // Day of the year, every fourth year a leap year.
        const double K = (Y / 4 == std::floor(Y / 4)) ? 1 : 2;
        // Day of the year from month and day. For 1 March of a common year: floor(275·3/9) = 91,
        // minus 2·floor(12/12) = 2, plus 1 - 30, gives 60.
        double N = std::floor(275 * m / 9) - K * std::floor((m + 9) / 12) + d - 30;
        // The date is compared as the number YYYYMMDD: 4 October 1582 gives 15821004 and gets 10
        // days added; 5 October and later do not.
        if (Y * 10000 + m * 100 + d < 15821005) N += 10;
        // Year with its fraction: day 183 adds 182/365 ≈ 0.4986.
        const double y = Y + (N - 1) / 365;

        // Whole lunations since 2000 plus the phase fraction. y = 2000.5 gives floor(6.184) = 6,
        // so the first quarter has k = 6.25. Before 2000, floor goes down: y = 1999.95 gives -1.
        const double k = std::floor((y - 2000) * 12.3685) + p;
        // Centuries from k, at 1236.85 lunations per century.
        const double T = k / 1236.85;
        const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;

        const double jde = 2451550.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.00000015 * T3 +
                           0.00000000073 * T4;
        const double E = 1 - 0.002516 * T - 0.0000074 * T2;
        const double M = Reduire360(2.5534 + 29.10535669 * k - 0.0000218 * T2);
        const double Mp = Reduire360(201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 -
                                  0.000000058 * T4);
        const double F = Reduire360(160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 +
                                 0.000000011 * T4);
        const double Om = Reduire360(124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3);
        // Overwritten at each step, so the value of step 4 is the one left.
        e.astre.Mm = M;

        double sA = 0;
        for (int j = 0; j < 14; ++j) {
            const TermePlanetaire& t = TermesPlanetaires[j];
            double A = t.a0 + t.a1 * k;
            // Only the first planetary argument also has a term in T².
            if (j == 0) A -= 0.009173 * T2;
            sA += t.c * sinD(A);
        }

        // i/4.0 gives exactly 0, 0.25, 0.5 or 0.75, so these exact comparisons pick the table
        // reliably.
        const Terme* termes = p == 0 ? TermesNouvelleLune : p == 0.5 ? TermesPleineLune : TermesQuartiers;
        double P = 0;
        for (int j = 0; j < 25; ++j) {
            const Terme& t = termes[j];
            const double f = t.puissanceE == 1 ? E : t.puissanceE == 2 ? E * E : 1;
            P += t.c * f * sinD(t.m * M + t.mp * Mp + t.f * F + t.om * Om);
        }

        double W = 0;
        // W applies to quarters only, with its sign reversed for p = 0.75.
        if (p == 0.25 || p == 0.75) {
            W = 0.00306 - 0.00038 * E * cosD(M) + 0.00026 * cosD(Mp) - 0.00002 * cosD(Mp - M) +
                0.00002 * cosD(Mp + M) + 0.00002 * cosD(2 * F);
            if (p == 0.75) W = -W;
        }

        // Mean instant plus the three corrections, stored at index i.
        e.astres.LunePhases[static_cast<std::size_t>(i)] = jde + sA + P + W;
    }
    e.instant.Jj = jjSauve;
}
