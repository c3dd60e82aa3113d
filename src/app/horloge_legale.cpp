/*
 * Converts legal time to Universal Time using summer-time periods, and reads the platform clock
 * into the working instant. Table_Heure_Ete turns a year's summer-time Sundays into bounds on
 * JDA's day number in the year, using fixed dates for 1976 to 1980 and last-Sunday rules
 * afterwards. DecalageHeureLegale places a date between those bounds to choose a 2 or 1 hour
 * offset, and HeureLegaleVersUT subtracts it. Once DateDuJourPrise is -1,
 * DateEtHeureParLOrdinateur no longer reads the clock in that run.
 */
#include "app/horloge_legale.h"

#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/soleil.h"

namespace {

// Days from 1970-01-01 of a Gregorian date, and back (proleptic calendar).
long JoursDepuisEpoque(long a, long m, long j) {
    // Years are counted from March, so January and February belong to the previous year and the
    // leap day ends the year.
    a -= m <= 2;
    // Floor division for negative years.
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const long ad = a - ere * 400;
    const long jda = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const long je = ad * 365 + ad / 4 - ad / 100 + jda;
    return ere * 146097 + je - 719468;
}

void DateDepuisJours(long z, long& a, long& m, long& j) {
    z += 719468;
    const long ere = (z >= 0 ? z : z - 146096) / 146097;
    const long je = z - ere * 146097;
    const long ad = (je - je / 1460 + je / 36524 - je / 146096) / 365;
    const long jda = je - (365 * ad + ad / 4 - ad / 100);
    const long mp = (5 * jda + 2) / 153;
    j = jda - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    a = ad + ere * 400 + (m <= 2);
}

// Day of the week, 0 for Sunday.
int JourSemaine(long a, long m, long j) {
    long z = JoursDepuisEpoque(a, m, j);  // 1970-01-01 was a Thursday
    // Day 0 (1970-01-01) is a Thursday, so 4 is added; negative remainders are folded into 0..6.
    long w = (z + 4) % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

long DernierDimanche(long a, long m) {
    static constexpr int kJours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long dernier = kJours[m - 1];
    if (m == 2 && ((a % 4 == 0 && a % 100 != 0) || a % 400 == 0)) dernier = 29;
    // For example, 31 March 2024 is a Sunday (weekday 0), which gives 31.
    return dernier - JourSemaine(a, m, dernier);
}

}  // namespace

BornesHeureEte Table_Heure_Ete(int an) {
    // The first and last Sundays of summer time: the change to summer time is
    // made on the first (the day counts as summer), the return to winter time
    // on the last (the day counts as winter).
    struct Dates {
        long jourDebut, moisDebut, jourFin, moisFin;
    };
    Dates d{};
    switch (an) {
        case 1976: d = {28, 3, 26, 9}; break;
        case 1977: d = {3, 4, 25, 9}; break;
        case 1978: d = {2, 4, 1, 10}; break;
        case 1979: d = {1, 4, 30, 9}; break;
        case 1980: d = {6, 4, 28, 9}; break;
        default:
            // Bounds {0, 0} leave no day strictly between them, so the offset stays 1.
            if (an < 1976) return {0, 0};
            d.moisDebut = 3;
            d.jourDebut = DernierDimanche(an, 3);
            // Until 1995 the return to winter time is in September; after 1995 it is in October.
            d.moisFin = an <= 1995 ? 9 : 10;
            d.jourFin = DernierDimanche(an, d.moisFin);
    }
    const double a = an;
    // One is taken off the start because DecalageHeureLegale compares strictly: the first Sunday
    // then counts as summer and the last as winter.
    return {static_cast<int>(JDA(static_cast<double>(d.jourDebut), static_cast<double>(d.moisDebut), a)) - 1,
            static_cast<int>(JDA(static_cast<double>(d.jourFin), static_cast<double>(d.moisFin), a))};
}

double JDA(double Jo, double Mo, double An) {
    // K is 1 when An is divisible by 4 and 2 otherwise. For 1 March 2024: 91 - 1 + 1 - 30 = 61.
    const double K = (An / 4 == Int(An / 4)) ? 1 : 2;
    return Int(275 * Mo / 9) - K * Int((Mo + 9) / 12) + Jo - 30;
}

void JDA(Etat& e, double Jo, double Mo, double An) { e.reglages.NumJour = JDA(Jo, Mo, An); }

int DecalageHeureLegale(double An, double Mo, double Jo) {
    if (!std::isfinite(An) || std::fabs(An) > 1e6) return 1;
    const BornesHeureEte b = Table_Heure_Ete(static_cast<int>(Int(An)));
    const double n = JDA(Jo, Mo, An);
    // For 2024 the bounds are 90 and 301, so days 91 to 300 get 2 hours.
    return (b.debut < n && n < b.fin) ? 2 : 1;
}

InstantUT HeureLegaleVersUT(double An, double Mo, double Jo, double He) {
    InstantUT r{An, Mo, Jo, He - DecalageHeureLegale(An, Mo, Jo)};
    // A negative hour moves to the previous day. For example, 1 January 00:30 with offset 1
    // becomes 31 December 23:30 of the year before.
    if (r.He < 0 && std::isfinite(An) && std::fabs(An) < 1e6) {
        long a = 0, m = 0, j = 0;
        DateDepuisJours(JoursDepuisEpoque(static_cast<long>(An), static_cast<long>(Mo), static_cast<long>(Jo)) - 1,
                        a, m, j);
        r.An = static_cast<double>(a);
        r.Mo = static_cast<double>(m);
        r.Jo = static_cast<double>(j);
        r.He += 24;
    }
    return r;
}

void DateEtHeureParLOrdinateur(Etat& e) {
    auto& r = e.reglages;
    auto& t = e.instant;
    if (r.DateDuJourPrise == -1) return;

    // The clock gives Universal Time itself: no legal-time offset to remove.
    const InstantHorloge h = e.plateforme.horloge->MaintenantUTC();
    t.An = h.an;
    t.Mo = h.mois;
    t.Jo = h.jour;
    t.He = (h.heure * 3600.0 + h.minute * 60.0 + h.seconde) / 3600;
    JDA(e, t.Jo, t.Mo, t.An);

    // The Julian day is inverted so that AnInv..HeInv hold the calendar's form of the clock
    // instant.
    JourJulien(e);
    JourJulien_Inverse(e, t.Jj);

    r.DateDuJourPrise = -1;
    // The working instant too, at the date as the calendar writes it.
    EpoqueChoisie(e, EpoqueDe(t.AnInv, t.MoInv, t.JoInv, t.HeInv));
}

void Soleil_Maintenant(Etat& e) {
    // After the first call this uses e.instant as it stands, because the clock is not read again.
    DateEtHeureParLOrdinateur(e);
    JourJulien(e);
    Ephemerides(e);
    Azimut_et_hauteur(e);
}
