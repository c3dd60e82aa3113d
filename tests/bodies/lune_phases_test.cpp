#include <gtest/gtest.h>

#include <cmath>

#include "bodies/phases_lune.h"
#include "core/calendrier.h"
#include "core/etat.h"

namespace {

// A phase instant as the readers see it: the calendar date of the Julian day
// and its minutes of the day.
struct Instant {
    int an, mois, jour, heure;
    double minutes;
};

void AttendrePhase(double jj, const Instant& attendu, const char* quoi) {
    const DateJulienne d = DateDuJourJulien(jj);
    EXPECT_EQ(d.An, attendu.an) << quoi;
    EXPECT_EQ(d.Mo, attendu.mois) << quoi;
    EXPECT_EQ(d.Jo, attendu.jour) << quoi;
    const double minutesDuJour = (jj + 0.5 - std::floor(jj + 0.5)) * 1440;
    EXPECT_NEAR(minutesDuJour, attendu.heure * 60 + attendu.minutes, 0.05) << quoi;
}

void Phases(Etat& e, double an, double mo, double jo) {
    e.instant.Jj = JourJulienDeLaDate(an, mo, jo, 0);
    LunePhase(e);
}

const Instant NouvelleLune6Janvier2000{2000, 1, 6, 18, 14.8};
const Instant PremierQuartier{2000, 1, 14, 13, 35.1};
const Instant PleineLune{2000, 1, 21, 4, 41.5};
const Instant DernierQuartier{2000, 1, 28, 7, 57.8};
const Instant NouvelleLune5Fevrier2000{2000, 2, 5, 13, 4.4};

TEST(LunePhase, LunaisonDe2000JanvierEtNouvelleLuneSuivante) {
    Etat e;
    Phases(e, 2000, 1, 10);
    const auto& p = e.astres.LunePhases;
    AttendrePhase(p[0], NouvelleLune6Janvier2000, "nouvelle lune");
    AttendrePhase(p[1], PremierQuartier, "premier quartier");
    AttendrePhase(p[2], PleineLune, "pleine lune");
    AttendrePhase(p[3], DernierQuartier, "dernier quartier");
    AttendrePhase(p[4], NouvelleLune5Fevrier2000, "nouvelle lune suivante");
}

TEST(LunePhase, NouvelleLuneDu18Fevrier1977) {
    Etat e;
    Phases(e, 1977, 2, 14);
    AttendrePhase(e.astres.LunePhases[0], {1977, 2, 18, 3, 37.7}, "nouvelle lune");
}

TEST(LunePhase, InstantEnFinDeLunaison) {
    // 2000 January 30: the same lunation as on January 10, but entry 4, found
    // from March 5, is the new Moon of March 6; that of February 5 is skipped.
    Etat e;
    Phases(e, 2000, 1, 30);
    const auto& p = e.astres.LunePhases;
    AttendrePhase(p[0], NouvelleLune6Janvier2000, "nouvelle lune");
    AttendrePhase(p[3], DernierQuartier, "dernier quartier");
    AttendrePhase(p[4], {2000, 3, 6, 5, 17.9}, "nouvelle lune de mars");
}

TEST(LunePhase, VeilleDe2000) {
    // 1999 December 31: the year with its fraction is just below 2000, so
    // entry 0 is the new Moon of December 7 and entry 4 that of February 5.
    Etat e;
    Phases(e, 1999, 12, 31);
    AttendrePhase(e.astres.LunePhases[0], {1999, 12, 7, 22, 32.7}, "nouvelle lune");
    AttendrePhase(e.astres.LunePhases[4], NouvelleLune5Fevrier2000, "nouvelle lune suivante");
}

TEST(LunePhase, JjRenduEtColonnesSuivantesIntactes) {
    Etat e;
    for (std::size_t j = 5; j < e.astres.LunePhases.size(); ++j) e.astres.LunePhases[j] = -1.0 * j;
    e.instant.Jj = 2451553.75;
    LunePhase(e);
    EXPECT_EQ(e.instant.Jj, 2451553.75);
    for (std::size_t j = 5; j < e.astres.LunePhases.size(); ++j) EXPECT_EQ(e.astres.LunePhases[j], -1.0 * j);
    // The last calendar conversion was that of the instant plus 35 days.
    EXPECT_EQ(e.instant.AnInv, 2000);
    EXPECT_EQ(e.instant.MoInv, 2);
    EXPECT_EQ(e.instant.JoInv, 14);
    EXPECT_GE(e.astre.Mm, 0);
    EXPECT_LT(e.astre.Mm, 360);
}

TEST(LunePhase, EntreesCroissantesEtNouvelleLuneProcheDeLInstant) {
    // Entry 0 stays close to the instant: from about 26 days before to 7 days
    // after over 1900-2100; over the last Julian-calendar years (whose day of
    // the year is shifted by 10 days) from about 28 before to 3 after, where
    // without the shift it would fall 7 to 38 days before. Entries grow, a
    // quarter of a lunation apart, and entry 4 ends one or two lunations later.
    struct Plage { double an, annees, avantMax, apresMax; };
    const Plage plages[] = {{1900, 200, 27, 8}, {1560, 22.7, 30, 5}};
    for (const Plage& g : plages) {
        const double debut = JourJulienDeLaDate(g.an, 1, 1, 0);
        Etat e;
        for (double jj = debut; jj < debut + g.annees * 365.25; jj += 3.7) {
            e.instant.Jj = jj;
            LunePhase(e);
            const auto& p = e.astres.LunePhases;
            EXPECT_GT(p[0], jj - g.avantMax) << jj;
            EXPECT_LT(p[0], jj + g.apresMax) << jj;
            for (int i = 0; i < 3; ++i) {
                EXPECT_GT(p[i + 1] - p[i], 5.5) << jj;
                EXPECT_LT(p[i + 1] - p[i], 9.5) << jj;
            }
            const double lunaisons = (p[4] - p[0]) / 29.530588853;
            EXPECT_TRUE(std::fabs(lunaisons - 1) < 0.03 || std::fabs(lunaisons - 2) < 0.03) << jj;
        }
    }
}

}  // namespace
