#include "app/horloge_legale.h"

#include <gtest/gtest.h>

#include "core/epoque.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "support/plateforme_scriptee.h"

namespace {

TEST(JDA, NumerosDeJour) {
    struct Cas { double jo, mo, an, n; };
    const Cas cas[] = {
        {1, 1, 2011, 1},    {31, 12, 2011, 365}, {31, 12, 2012, 366}, {1, 3, 2011, 60},
        {1, 3, 2012, 61},   {1, 3, 1900, 61},    // every fourth year counts as leap, 1900 too
        {25, 3, 2011, 84},  {26, 3, 2011, 85},   {28, 10, 2011, 301}, {29, 10, 2011, 302},
    };
    for (const auto& c : cas) EXPECT_EQ(JDA(c.jo, c.mo, c.an), c.n) << c.jo << "/" << c.mo << "/" << c.an;

    EtatDeTest t;
    JDA(t.e, 1, 3, 2012);
    EXPECT_EQ(t.e.reglages.NumJour, 61);
}

// Summer-time bounds from the legal rule. The expected pairs come from the
// calendar: debut is the day before the first Sunday of summer time (its
// number by JDA minus 1), fin the number of the Sunday of the return.
TEST(HeureEte, BornesSelonLaRegle) {
    struct Cas { int an, debut, fin; };
    const Cas cas[] = {
        {1975, 0, 0},      // no summer time before 1976
        {1976, 87, 270},   // 28 March - 26 September 1976 (leap year)
        {1977, 92, 268},   // 3 April - 25 September
        {1978, 91, 274},   // 2 April - 1 October
        {1979, 90, 273},   // 1 April - 30 September
        {1980, 96, 272},   // 6 April - 28 September (leap year)
        {1990, 83, 273},   // 25 March - 30 September
        {1995, 84, 267},   // 26 March - 24 September
        {1996, 90, 301},   // 31 March - 27 October (leap year)
        {2006, 84, 302},   // 26 March - 29 October: the same as the old table
        {2007, 83, 301},   // 25 March - 28 October: same
        {2008, 89, 300},   // 30 March - 26 October (old table: 88, 299)
        {2010, 86, 304},   // 28 March - 31 October: same
        {2011, 85, 303},   // 27 March - 30 October (old table: 84, 302)
        {2012, 84, 302},   // 25 March - 28 October (old table: 85, 302)
        {2013, 89, 300},   // 31 March - 27 October (old table: 90, 300)
        {2016, 86, 304},   // 27 March - 30 October (old table: 87, 304)
        {2020, 88, 299},   // 29 March - 25 October (old default row: 85, 303)
        {2026, 87, 298},   // 29 March - 25 October
    };
    for (const auto& c : cas) {
        BornesHeureEte b = Table_Heure_Ete(c.an);
        EXPECT_EQ(b.debut, c.debut) << c.an;
        EXPECT_EQ(b.fin, c.fin) << c.an;
    }
}

TEST(HeureEte, DecalageDeLHeureLegale) {
    struct Cas { double jo, mo, an; int decalage; };
    const Cas cas[] = {
        // 2011: the change days are 27 March and 30 October.
        {25, 3, 2011, 1}, {26, 3, 2011, 1}, {27, 3, 2011, 2}, {28, 10, 2011, 2},
        {29, 10, 2011, 2}, {30, 10, 2011, 1},
        // 2020: 29 March and 25 October.
        {26, 3, 2020, 1}, {28, 3, 2020, 1}, {29, 3, 2020, 2}, {24, 10, 2020, 2}, {25, 10, 2020, 1},
        {28, 10, 2020, 1},
        // The end in September from 1981 to 1995, in October after.
        {15, 10, 1990, 1}, {15, 9, 1990, 2}, {15, 10, 1996, 2},
        // None before 1976; the first year.
        {1, 7, 1975, 1}, {1, 7, 1976, 2}, {27, 9, 1976, 1},
        {15, 1, 2024, 1}, {15, 7, 2024, 2},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(DecalageHeureLegale(c.an, c.mo, c.jo), c.decalage) << c.jo << "/" << c.mo << "/" << c.an;
    }
}

TEST(HeureEte, HeureLegaleVersUT) {
    struct Cas { double an, mo, jo, he; double anUT, moUT, joUT, heUT; };
    const Cas cas[] = {
        {2011, 1, 15, 0.5, 2011, 1, 14, 23.5},    // 00:30 in winter: 23:30 UT the day before
        {2011, 7, 1, 1.5, 2011, 6, 30, 23.5},     // 01:30 in summer: 23:30 UT the day before
        {2012, 1, 1, 0.5, 2011, 12, 31, 23.5},    // across the year
        {2012, 3, 1, 0.5, 2012, 2, 29, 23.5},     // across a leap February
        {2011, 7, 14, 14, 2011, 7, 14, 12},
        {1970, 7, 14, 14, 1970, 7, 14, 13},       // no summer time then
    };
    for (const auto& c : cas) {
        InstantUT u = HeureLegaleVersUT(c.an, c.mo, c.jo, c.he);
        EXPECT_EQ(u.An, c.anUT);
        EXPECT_EQ(u.Mo, c.moUT);
        EXPECT_EQ(u.Jo, c.joUT);
        EXPECT_DOUBLE_EQ(u.He, c.heUT) << c.jo << "/" << c.mo << "/" << c.an;
    }
}

TEST(Horloge, TextesHeuresMinutesSecondes) {
    struct Cas { double he; const char *h, *m, *s; };
    const Cas cas[] = {
        {12.5, " 12", " 30", " 0"},
        {10 + 59.0 / 60 + 59.0 / 3600, " 10", " 59", " 59"},
        {12 + 59.0 / 60 + 59.996 / 3600, " 13", " 0", " 0"},  // seconds carried up to the hours
        {0, " 0", " 0", " 0"},
    };
    for (const auto& c : cas) {
        const HeureEnParties t = PartiesDeLHeure(c.he);
        EXPECT_EQ(TexteNombre(t.H), c.h) << c.he;
        EXPECT_EQ(TexteNombre(t.M), c.m) << c.he;
        EXPECT_EQ(TexteNombre(t.S), c.s) << c.he;
    }
}

TEST(Horloge, LectureEnTempsUniversel) {
    EtatDeTest t;
    auto& e = t.e;
    t.horloge.utc = {2011, 3, 26, 23, 30, 15};
    DateEtHeureParLOrdinateur(e);
    EXPECT_EQ(e.instant.An, 2011);
    EXPECT_EQ(e.instant.Mo, 3);
    EXPECT_EQ(e.instant.Jo, 26);
    EXPECT_NEAR(e.instant.He, 23 + 30.0 / 60 + 15.0 / 3600, 1e-5);
    // 2011 March 26 at 0 h UT is Julian day 2455646.5.
    EXPECT_NEAR(e.instant.Jj, 2455646.5 + e.instant.He / 24, 1e-6);
    EXPECT_EQ(e.reglages.NumJour, 85);
    // The epoch in force, and the texts the pages show of it.
    const auto textes = [&] { return TextesDeLEpoque(e.reglages.EpoqueEnVigueur); };
    EXPECT_EQ(e.reglages.EpoqueEnVigueur, (Epoque{2011, 3, 26, e.instant.He, true}));
    EXPECT_EQ(textes().Jour, " 26");
    EXPECT_EQ(textes().Mois, " 3");
    EXPECT_EQ(textes().An, " 2011");
    EXPECT_EQ(textes().Heure, " 23h.UT ");
    EXPECT_EQ(textes().Minutes, " 30 mn ");
    EXPECT_EQ(textes().Secondes, " 15 s.");
    EXPECT_EQ(textes().HeureDecimale, " 23.504");
    EXPECT_EQ(e.reglages.DateDuJourPrise, -1);

    // Once per run: a second call changes nothing...
    t.horloge.utc = {2012, 7, 1, 8, 0, 0};
    DateEtHeureParLOrdinateur(e);
    EXPECT_EQ(e.instant.An, 2011);
    EXPECT_EQ(textes().Heure, " 23h.UT ");
    // ...unless the flag was cleared.
    e.reglages.DateDuJourPrise = 0;
    DateEtHeureParLOrdinateur(e);
    EXPECT_EQ(e.instant.An, 2012);
    EXPECT_EQ(e.instant.Mo, 7);
    EXPECT_EQ(e.instant.He, 8);
    EXPECT_EQ(textes().Heure, " 8h.UT ");
    EXPECT_EQ(textes().Minutes, " 0 mn ");
    EXPECT_EQ(textes().HeureDecimale, " 8");
}

TEST(Horloge, JusteApresMinuitUT) {
    // Read in UT, the instant never needs to go back a day.
    EtatDeTest t;
    t.horloge.utc = {2024, 1, 1, 0, 0, 5};
    DateEtHeureParLOrdinateur(t.e);
    EXPECT_EQ(t.e.instant.An, 2024);
    EXPECT_EQ(t.e.instant.Mo, 1);
    EXPECT_EQ(t.e.instant.Jo, 1);
    EXPECT_NEAR(t.e.instant.He, 5.0 / 3600, 1e-5);
    EXPECT_EQ(TextesDeLEpoque(t.e.reglages.EpoqueEnVigueur).Secondes, " 5 s.");
}

}  // namespace

namespace {

TEST(Horloge, SoleilMaintenant) {
    // At 12 h UT on 2024 June 21, a day after the June solstice, the Sun's
    // declination is close to the obliquity, about +23.43 degrees; at Greenwich
    // it then stands near its transit, high in the south.
    EtatDeTest t;
    auto& e = t.e;
    t.horloge.utc = {2024, 6, 21, 12, 0, 0};
    e.lieu.Phi = 51.48;
    e.lieu.Lg = 0;
    Soleil_Maintenant(e);
    EXPECT_EQ(e.instant.Jo, 21);
    EXPECT_NEAR(e.instant.Jj, 2460483.0, 1e-6);
    EXPECT_NEAR(e.astre.De, 23.43, 0.02);
    EXPECT_GT(e.astre.ha, 60);
}

}  // namespace
