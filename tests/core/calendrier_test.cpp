/*
 * Tests of the Julian-day conversions. The helper Poser copies a date into the state's instant and
 * runs JourJulien. Each test then reads the fields JourJulien derives: the Julian day Jj, the
 * century powers T1 to T4, the weekday Js, the calendar name and several date texts. The free
 * functions DateDuJourJulien and JourJulienDeLaDate are checked against the same expected values,
 * and JourJulien_Inverse is checked to leave the input date alone. Further cases cover the
 * Gregorian reform, out-of-range and enormous years, month names and lengths, the examples-mode
 * report, and repeated calls on one state.
 */
#include "core/calendrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

namespace {

// The four inputs JourJulien reads, held as doubles so that fractional hours, negative years and
// out-of-range months reach it unchanged.
struct Instant { double An, Mo, Jo, He; };

// Every input field is written before the call, so a state reused by a test never keeps a part of
// an earlier date; JourJulien then overwrites all the derived fields that the tests read.
void Poser(Etat& e, Instant i) {
    e.instant.An = i.An;
    e.instant.Mo = i.Mo;
    e.instant.Jo = i.Jo;
    e.instant.He = i.He;
    JourJulien(e);
}

TEST(JourJulien, PremierJanvier2000AMidi) {
    EtatDeTest t;
    Poser(t.e, {2000, 1, 1, 12});
    const EtatInstant& i = t.e.instant;
    // Noon of 1 January 2000 is exactly Julian day 2451545, the origin of T1, so T1 and its powers
    // such as T4 are zero.
    EXPECT_EQ(i.Jj, 2451545);
    EXPECT_EQ(i.T1, 0);
    EXPECT_EQ(i.T4, 0);
    EXPECT_EQ(i.Js, "Sa.");
    EXPECT_EQ(i.Calendrier, "Grégorien");
    EXPECT_EQ(i.Dat, "Sa.1.1.2000  12h 0m 00s ");
    EXPECT_EQ(i.DatHm, "Sa.1.1.2000  12h  0m ");
    EXPECT_EQ(i.DateAlignee, " Sa.1.1.2000   ");
    EXPECT_EQ(i.DateTexte, " Sa.1.1.2000   ");
}

TEST(JourJulien, TextesDe1957) {
    EtatDeTest t;
    // 19.44 h is 19 h 26 min 24 s (0.44 × 60 = 26.4 min, 0.4 × 60 = 24 s), as both texts show;
    // 19.44 / 24 = 0.81 of a day gives Jj 2436116.31.
    Poser(t.e, {1957, 10, 4, 19.44});
    EXPECT_EQ(t.e.instant.Dat, "Ve.4.10.1957  19h 26m 24s ");
    EXPECT_EQ(t.e.instant.DatHm, "Ve.4.10.1957  19h 26m ");
    EXPECT_NEAR(t.e.instant.Jj, 2436116.31, 1e-9);
    // T1 = (2436116.31 − 2451545) / 36525 ≈ −0.4224 Julian centuries, and T3 must be its cube.
    EXPECT_NEAR(t.e.instant.T1, -0.422414510609172, 1e-15);
    EXPECT_NEAR(t.e.instant.T3, std::pow(t.e.instant.T1, 3), 1e-15);
}

// Julian days of published dates, including Julian-calendar and negative
// years (year 0 is 1 BC), each checked both ways.
TEST(JourJulien, DatesPubliees) {
    // Each case pairs an instant with its Julian day, weekday and calendar. The loop checks
    // JourJulien, DateDuJourJulien and JourJulienDeLaDate against the same row, so the forward and
    // inverse conversions cannot drift apart.
    struct Cas { Instant i; double jj; const char* js; const char* calendrier; };
    const Cas cas[] = {
        {{2000, 1, 1, 12}, 2451545.0, "Sa.", "Grégorien"},
        {{1999, 1, 1, 0}, 2451179.5, "Ve.", "Grégorien"},
        {{1987, 1, 27, 0}, 2446822.5, "Ma.", "Grégorien"},
        {{1987, 6, 19, 12}, 2446966.0, "Ve.", "Grégorien"},
        {{1988, 1, 27, 0}, 2447187.5, "Me.", "Grégorien"},
        {{1988, 6, 19, 12}, 2447332.0, "Di.", "Grégorien"},
        {{1900, 1, 1, 0}, 2415020.5, "Lu.", "Grégorien"},
        {{1600, 1, 1, 0}, 2305447.5, "Sa.", "Grégorien"},
        {{1600, 12, 31, 0}, 2305812.5, "Di.", "Grégorien"},
        {{837, 4, 10, 7.2}, 2026871.8, "Ma.", "Julien"},
        {{333, 1, 27, 12}, 1842713.0, "Sa.", "Julien"},
        {{-123, 12, 31, 0}, 1676496.5, "Ve.", "Julien"},
        {{-122, 1, 1, 0}, 1676497.5, "Sa.", "Julien"},
        {{-1000, 7, 12, 12}, 1356001.0, "Je.", "Julien"},
        {{-1000, 2, 29, 0}, 1355866.5, "Me.", "Julien"},
        {{-1001, 8, 17, 21.6}, 1355671.4, "Me.", "Julien"},
        {{-4712, 1, 1, 12}, 0.0, "Lu.", "Julien"},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Poser(t.e, c.i);
        EXPECT_NEAR(t.e.instant.Jj, c.jj, 1e-6) << c.i.An << "-" << c.i.Mo << "-" << c.i.Jo;
        EXPECT_EQ(t.e.instant.Js, c.js) << c.i.An;
        EXPECT_EQ(t.e.instant.Calendrier, c.calendrier) << c.i.An;
        // Going back from the expected Julian day must give the same year, month, day and weekday;
        // the hour is compared only to 1e-5, because it is rebuilt from a day fraction.
        const DateJulienne d = DateDuJourJulien(c.jj);
        EXPECT_EQ(d.An, c.i.An);
        EXPECT_EQ(d.Mo, c.i.Mo);
        EXPECT_EQ(d.Jo, c.i.Jo);
        EXPECT_NEAR(d.He, c.i.He, 1e-5);
        EXPECT_EQ(d.Js, c.js);
        EXPECT_NEAR(JourJulienDeLaDate(c.i.An, c.i.Mo, c.i.Jo, c.i.He), c.jj, 1e-6);
    }
    // A date given with its fraction of day: 1957 October 4.81 and -584 May 28.63.
    EXPECT_NEAR(DateDuJourJulien(2436116.31).He, 0.81 * 24, 1e-5);
    // Julian days begin at noon, so 0.13 past a whole Julian day is 0.13 + 0.5 = 0.63 of the civil
    // day.
    const DateJulienne d = DateDuJourJulien(1507900.13);
    EXPECT_EQ(d.An, -584);
    EXPECT_EQ(d.Mo, 5);
    EXPECT_EQ(d.Jo, 28);
    EXPECT_NEAR(d.He, 0.63 * 24, 1e-5);
}

TEST(JourJulien, ReformeGregorienne) {
    EtatDeTest t;
    // In the reform, Julian 4 October 1582 is followed directly by Gregorian 15 October, so their
    // Julian days must differ by exactly 1.
    Poser(t.e, {1582, 10, 4, 0});
    const double jj4 = t.e.instant.Jj;
    EXPECT_EQ(t.e.instant.Js, "Je.");
    EXPECT_EQ(t.e.instant.Calendrier, "Julien");
    Poser(t.e, {1582, 10, 15, 0});
    EXPECT_EQ(t.e.instant.Js, "Ve.");
    EXPECT_EQ(t.e.instant.Calendrier, "Grégorien");
    EXPECT_EQ(t.e.instant.Jj - jj4, 1);
    EXPECT_EQ(JourJulien_Inverse(t.e, t.e.instant.Jj), "Ve.15.10.1582 à 0h  0m");

    // The ten days that neither calendar has are read as Gregorian.
    Poser(t.e, {1582, 10, 10, 0});
    // 10 October 1582 falls in the gap. Read as Gregorian, it has the same Julian day as Julian 30
    // September, so the inverse names the Julian date.
    const double jj10 = t.e.instant.Jj;
    EXPECT_EQ(t.e.instant.Calendrier, "Grégorien");
    Poser(t.e, {1582, 9, 30, 0});
    EXPECT_EQ(jj10, t.e.instant.Jj);
    EXPECT_EQ(JourJulien_Inverse(t.e, jj10), "Di.30.9.1582 à 0h  0m");
}

TEST(JourJulienInverse, TextesEtValeurs) {
    EtatDeTest t;
    EtatInstant& i = t.e.instant;
    // Jj 0 is noon of 1 January −4712; the inverse puts that year in AnInv and pads DateAlignee to
    // a fixed width.
    EXPECT_EQ(JourJulien_Inverse(t.e, 0), "Lu.1.1.-4712 à 12h  0m");
    EXPECT_EQ(i.AnInv, -4712);
    EXPECT_EQ(i.DateAlignee, "Lu.1.1.-4712      ");

    EXPECT_EQ(JourJulien_Inverse(t.e, 2451545), "Sa.1.1.2000 à 12h  0m");
    EXPECT_EQ(i.DateAlignee, "Sa.1.1.2000       ");
    EXPECT_EQ(i.HeIntInv, 12);
    EXPECT_EQ(i.HeInv, 12);
    EXPECT_EQ(i.Js, "Sa.");

    // Just before noon: the minutes round up in the text, the day stays.
    EXPECT_EQ(JourJulien_Inverse(t.e, 2451546 - 1e-7), "Di.2.1.2000 à 12h  0m");
    // 2451546 is noon of 2 January, so 1e-7 day earlier is still 2 January at 11 h 59 min 59.99 s.
    // The whole hour HeIntInv is 11, while HeInv and the text round up to 12 h 0 m.
    EXPECT_EQ(i.JoInv, 2);
    EXPECT_EQ(i.MoInv, 1);
    EXPECT_EQ(i.HeIntInv, 11);
    EXPECT_EQ(i.HeInv, 12);
}

TEST(JourJulienInverse, LaisseLInstantEtDat) {
    EtatDeTest t;
    // A date is set first, so that the test can show JourJulien_Inverse leaves the input date, Dat
    // and Jj as JourJulien left them.
    Poser(t.e, {1957, 10, 4, 19.44});
    JourJulien_Inverse(t.e, 0);
    EXPECT_EQ(t.e.instant.An, 1957);
    EXPECT_EQ(t.e.instant.Mo, 10);
    EXPECT_EQ(t.e.instant.Jo, 4);
    EXPECT_EQ(t.e.instant.He, 19.44);
    EXPECT_EQ(t.e.instant.Dat, "Ve.4.10.1957  19h 26m 24s ");
    EXPECT_NEAR(t.e.instant.Jj, 2436116.31, 1e-9);
}

// Out-of-range dates are carried through the arithmetic, never refused.
TEST(JourJulien, DatesHorsLimites) {
    // Each evaluation uses a fresh state, so only the arithmetic is compared.
    auto jj = [](Instant i) { EtatDeTest t; Poser(t.e, i); return t.e.instant.Jj; };
    // Day 0 of March is 29 February, because 2000 is a leap year.
    EXPECT_EQ(jj({2000, 3, 0, 0}), jj({2000, 2, 29, 0}));
    EXPECT_EQ(jj({1999, 13, 1, 0}), jj({2000, 1, 1, 0}));
    EXPECT_EQ(jj({2000, 0, 1, 0}), jj({1999, 12, 1, 0}));
    EXPECT_EQ(jj({2000, 1, 1, 30}), jj({2000, 1, 2, 6}));
    EXPECT_EQ(jj({2000, 1, 1, -6}), jj({1999, 12, 31, 18}));
    EXPECT_EQ(jj({2000, 1, 32, 0}), jj({2000, 2, 1, 0}));

    EtatDeTest t;
    Poser(t.e, {1999, 13, 1, 0});
    // Dat shows the date as typed, month 13 included, while its weekday is that of the real day, 1
    // January 2000.
    EXPECT_EQ(t.e.instant.Dat, "Sa.1.13.1999  0h 0m 00s ");
    Poser(t.e, {2000, 1, 1, 30});
    EXPECT_EQ(t.e.instant.Dat.substr(0, 11), "Sa.1.1.2000");

    // Years far from 2000 stay finite and come back through the inverse.
    for (double an : {-100000.0, -13000.0, 12000.0, 250000.0}) {
        // These years lie far outside the usual range. Jj and T4 must stay finite, the weekday
        // must keep its three characters, and the inverse must give back the typed year, month and
        // day.
        Poser(t.e, {an, 7, 14, 6});
        ASSERT_TRUE(std::isfinite(t.e.instant.Jj)) << an;
        ASSERT_TRUE(std::isfinite(t.e.instant.T4)) << an;
        EXPECT_EQ(t.e.instant.Js.size(), 3u);
        const DateJulienne d = DateDuJourJulien(t.e.instant.Jj);
        EXPECT_EQ(d.An, an);
        EXPECT_EQ(d.Mo, 7);
        EXPECT_EQ(d.Jo, 14);
    }
    // A fractional day still names a day of the week.
    Poser(t.e, {2000, 1, 1.9, 0});
    // Day 1.9 falls partway into a day; the weekday must still be a named abbreviation, not the
    // lone point.
    EXPECT_EQ(t.e.instant.Js.size(), 3u);
    EXPECT_NE(t.e.instant.Js, ".");
}

// A year typed as huge as a number can be read: its Julian day overflows and
// has no day of the week (only the point), and one merely very large still
// names one of the seven days; neither goes through an integer conversion of a
// value that is not a number or out of range.
TEST(JourJulien, AnneesDemesurees) {
    // The seven abbreviations JourJulien writes; unJour tests whether a text is one of them.
    const std::string jours[] = {"Lu.", "Ma.", "Me.", "Je.", "Ve.", "Sa.", "Di."};
    auto unJour = [&](const std::string& js) { return std::find(std::begin(jours), std::end(jours), js) != std::end(jours); };
    EtatDeTest t;
    // plusGrande is what LireNombre makes of an exponent beyond the double range; the Julian day
    // computed from it must come out non-finite.
    const double plusGrande = LireNombre("1E999");
    for (double an : {plusGrande, -plusGrande}) {
        Poser(t.e, {an, 7, 14, 6});
        EXPECT_FALSE(std::isfinite(t.e.instant.Jj)) << an;
        EXPECT_EQ(t.e.instant.Js, ".") << an;
        EXPECT_EQ(t.e.instant.DateAlignee.substr(0, 2), " .") << an;
        EXPECT_EQ(DateDuJourJulien(t.e.instant.Jj).Js, ".") << an;
    }
    // A NaN Julian day also yields only the point as its weekday.
    EXPECT_EQ(DateDuJourJulien(NAN).Js, ".");
    // Finite but enormous years, up to 4e305, must still name one of the seven days, both from
    // JourJulien and from its inverse.
    for (double an : {1e20, -1e20, 1e300, -1e300, 4e305}) {
        Poser(t.e, {an, 7, 14, 6});
        EXPECT_TRUE(unJour(t.e.instant.Js)) << an << " " << t.e.instant.Js;
        EXPECT_TRUE(unJour(DateDuJourJulien(t.e.instant.Jj).Js)) << an;
    }
}

// NomDuMois returns the padded name of month m and puts its number of days into NbJoursMois.
TEST(NomDuMois, NomsEtJours) {
    EtatDeTest t;
    struct Cas { double m; const char* nom; double jours; };
    const Cas cas[] = {
        {1, "Janvier     ", 31},   {3, " Mars        ", 31},  {4, " Avril        ", 30},
        {5, " Mai          ", 31}, {6, " Juin        ", 30},  {7, " Juillet       ", 31},
        {8, " Août         ", 31}, {9, " Septembre    ", 30}, {10, " Octobre    ", 31},
        {11, " Novembre    ", 30}, {12, "Décembre  ", 31},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NomDuMois(t.e, c.m), c.nom);
        EXPECT_EQ(t.e.instant.NbJoursMois, c.jours) << c.m;
    }
    struct Fevrier { double an, jours; };
    // Julian rule before the reform (1500, 1580 and −4 are leap years), Gregorian rule after it
    // (1700 and 1900 are common years, 1600 and 2000 leap years).
    for (Fevrier f : {Fevrier{1600, 29}, {2000, 29}, {1500, 29}, {1580, 29}, {1700, 28}, {1900, 28}, {2023, 28},
                      {2024, 29}, {-4, 29}}) {
        t.e.instant.An = f.an;
        EXPECT_EQ(NomDuMois(t.e, 2), " Février         ");
        EXPECT_EQ(t.e.instant.NbJoursMois, f.jours) << f.an;
    }
    // Preset to 30 to show that a month outside 1 to 12, or a non-integer month, gets a numbered
    // marker text and leaves NbJoursMois unchanged.
    t.e.instant.NbJoursMois = 30;
    EXPECT_EQ(NomDuMois(t.e, 13), " 13(ZidIrAdad n°)   ");
    EXPECT_EQ(NomDuMois(t.e, 0), " 0(ZidIrAdad n°)   ");
    EXPECT_EQ(NomDuMois(t.e, 2.5), " 2.5(ZidIrAdad n°)   ");
    EXPECT_EQ(t.e.instant.NbJoursMois, 30);
}

// The days that the loops over a year walk (1 to NomDuMois's count) are all
// days of the calendar, in every year a box takes, except 5 to 14 October
// 1582, which the Gregorian reform left out; a day 0 or past the month's end
// is none.
TEST(JourDuCalendrier, LesJoursQueNomDuMoisCompte) {
    // Every month from −4000 to 8000; the three-argument NomDuMois puts the month's length into
    // jours.
    for (double an = -4000; an <= 8000; ++an) {
        for (double mo = 1; mo <= 12; ++mo) {
            double jours = 0;
            NomDuMois(mo, an, jours);
            for (double jo = 1; jo <= jours; ++jo)
                ASSERT_EQ(JourDuCalendrier(an, mo, jo), !(an == 1582 && mo == 10 && jo >= 5 && jo <= 14))
                    << jo << "." << mo << "." << an;
            // The day just past the month's end, and day 0, are both rejected.
            ASSERT_FALSE(JourDuCalendrier(an, mo, jours + 1)) << mo << "." << an;
            ASSERT_FALSE(JourDuCalendrier(an, mo, 0)) << mo << "." << an;
        }
    }
}

// The whole explanation of the numeric-examples mode, character for character.
TEST(JourJulien, ExplicationChiffree) {
    // Place, plan and ModeExemples 6 make JourJulien write its explanation; the expected text
    // replaces the earlier report content entirely.
    EtatDeTest t;
    t.e.lieu.Lieu = "Paris (Observatoire) ";
    t.e.lieu.Phi = 48.83;
    t.e.lieu.Lg = -2.33;
    t.e.plan.Dg = -28;
    t.e.plan.Z = 90;
    t.e.rapport.TexteRapport = "ancien texte";
    t.e.noyau.ModeExemples = 6;
    Poser(t.e, {1957, 10, 4, 19.44});
    // T is a tab, and L is the line separator used throughout the report: a blank, CR LF, then a
    // blank.
    const std::string T = "\t", L = " \r\n ";
    const std::string attendu =
        L + L +
        T + " Procédure JourJulien " + L +
        " Données : Jour, mois, An, heure UT. Renvoyé : jour julien, compté de midi à midi." + L +
        T + " Donné : Jo =  4" + T + " Mo =  10" + T + " An=  1957 Heure   19h 26m 24s " + L +
        T + " Lieu  pour les exemples chiffrés suivants : Paris (Observatoire) " + L +
        T + " Longitude :  -2° 19' 48''  Latitude :   48° 49' 48'' " + L +
        T + " Latitudes  :   48° 49' 48'' " + L +
        T + " Longitudes  négatives vers l'EST  :  Latitudes positives vers le NORD : " + L +
        T + "  Déclinaison gnomonique, normale au plan à partir du SUD,  positive vers l'OUEST :  -28° 0' 00'' " + L +
        T + "  Inclinaison gnomonique, normale au plan à partir du ZENITH,  horizontal : 0°; vertical 90° :    "
            "90° 0' 00'' " + L +
        T + " Dx forme numérique de la date pouvant être comparée pour détermine le calendrier la contenant  19571004" +
            L +
        T + " Dat1 forme de la date pour affichages 4.10.1957" + L +
        T + " Jour, mois, An, mis en J1, M1, A1 modifié avant le 1er mars." + L +
        T + " Obtenu : J1 =  4" + T + " M1=  10" + T + " A1=  1957" + L +
        T + " Xju , Yju correctif si la date est Grégorienne  Yju =  19" + T + " Xju = -13" + L +
        T + " Si la date est antérieure au 05 /10 / 1582 le calendrier est Julien, il y a saut de lignes, Xju = 0 " + L +
        T + " Formule de calcul du jour julien à zéro heure : Jj = Int(365.25 * A1) + Int(30.601 * (M1 + 1)) + Jo + Xju "
            "+ 1720994.5" + L +
        T + " A zéro heure UT , jour julien Jj =  2436115.5" + L +
        T + " Jours de la semaine, Lundi étant le jour zéro :  Semaine = LuMaMeJeVeSaDi " + L +
        T + " Calculer le numéro du jour de la semaine : S2 = S1 - Int(S1 / 7) * 7 avec S1 = Jj + 0.5, S2 =  4" + L +
        T + " Trouver l'abréviation du jour de la semaine : Js = Mid(Semaine, S2 * 2 + 1, 2) + \".\" , Js = Ve." + L +
        T + " Trouver une forme de la date à afficher : Dat = Js + Dat1 + SexaHms(He), dat = Ve.4.10.1957  19h 26m 24s " +
            L +
        T + " Calculer T1 temps en siècle julien (36525 jours), origine 2000 ( 01 janvier à 12 h UT) et ses "
            "puissancesT1, T2, E3, T4, T5" + L +
        T + " Formule T1 = T1 = (Jj - 2451545) + He / 24, T1 = -.422414510609172" + L +
        T + " T2 =  .178434018773186 T3 = -7.53731187161032E-02 T4 =  3.18386990555497E-02" + L +
        T + " Débutant à midi, jour julien Jj =  2436116" + L +
        T + " A l'heure He, (  19h 26m 24s ) le jour julien Jj est =  2436116.31" + L +
        L;
    // An exact comparison: any change to spacing, rounding or number format in the explanation
    // fails here.
    EXPECT_EQ(t.e.rapport.TexteRapport, attendu);
}

TEST(JourJulien, SansModeExemplesLeRapportResteIntact) {
    // Neither mode 0 nor mode 7 makes JourJulien write anything to the report.
    for (int mode : {0, 7}) {
        EtatDeTest t;
        t.e.rapport.TexteRapport = "rapport";
        t.e.noyau.ModeExemples = mode;
        Poser(t.e, {2000, 1, 1, 12});
        EXPECT_EQ(t.e.rapport.TexteRapport, "rapport");
    }
}

// Consecutive calls that keep or change the date, across the calendar reform
// and the turn of a year, give what a fresh state gives for each instant.
TEST(JourJulien, SuiteDInstantsCommeChacunSeul) {
    // Repeated dates, changes of the hour alone, the reform days, the turn of a year, and −0.0
    // against 0.
    const Instant suite[] = {{2026, 6, 21, 10}, {2026, 6, 21, 11.5}, {2026, 6, 22, 11.5}, {1582, 10, 4, 12},
                             {1582, 10, 15, 12}, {1582, 10, 4, 0},   {2026, 12, 31, 23.9}, {2027, 1, 1, 0},
                             {2026, 6, 21, 10},  {-0.0, 1, 1, 0},    {0, 1, 1, 0},        {2026, 6, 21, 10}};
    // suivi is reused across the whole sequence, and seul is fresh for each instant; any state
    // carried over between calls would make the two differ.
    EtatDeTest suivi;
    for (const Instant& i : suite) {
        Poser(suivi.e, i);
        EtatDeTest seul;
        Poser(seul.e, i);
        const EtatInstant& a = suivi.e.instant;
        const EtatInstant& b = seul.e.instant;
        const std::string quand = std::to_string(i.An) + "-" + std::to_string(i.Mo) + "-" + std::to_string(i.Jo);
        EXPECT_EQ(a.Jj, b.Jj) << quand;
        EXPECT_EQ(a.T1, b.T1) << quand;
        EXPECT_EQ(a.Js, b.Js) << quand;
        EXPECT_EQ(a.Calendrier, b.Calendrier) << quand;
        EXPECT_EQ(a.Dat.str(), b.Dat.str()) << quand;
    }
}

}  // namespace
