/*
 * Tests of the solar ephemeris. InstantEtSoleil takes a date and an hour and fills the state's
 * instant and astre fields, and the tests compare those fields with reference values. The helper
 * functions for obliquity, eccentricity and hour folding are also checked on their own. Other
 * tests cover state that carries from one call to the next: when the obliquity is re-evaluated,
 * LmSolZéroJanvier restoring the instant, the precise mode, and the report text written in
 * examples mode.
 */
#include "core/soleil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "support/plateforme_scriptee.h"
#include "support/instant_essai.h"

namespace {


// At noon on 2000 January 1 with longitude 0, every field is checked against a reference value.
// Here Ts1 sits exactly 12 h after Ts, and Pe is Lm minus Mm plus 360, which is 282.9387367.
TEST(Ephemerides, Midi2000) {
    EtatDeTest t;
    t.e.lieu.Lg = 0;
    InstantEtSoleil(t.e, 2000, 1, 1, 12);
    const EtatAstre& s = t.e.astre;
    struct Cas { const char* nom; double obtenu, attendu, tolerance; };
    const Cas cas[] = {
        {"Epsi", s.Epsi, 23.4392911, 1e-7},
        {"Lm", s.Lm, 280.4664567, 1e-9},
        {"Mm", s.Mm, 357.52772, 1e-9},
        {"Pe", s.Pe, 280.4664567 - 357.52772 + 360, 1e-9},
        {"Lv", s.Lv, 280.38211, 1e-5},
        {"Lvs", s.Lvs, 280.37250, 1e-5},
        {"RST", s.RST, 0.983308, 1e-6},
        {"SemidiametersD", s.SemidiametersD, 0.271089, 1e-6},
        {"Ad", s.Ad, 281.28242, 1e-5},
        {"De", s.De, -23.03396, 1e-5},
        {"Eq", s.Eq, 0.054398, 1e-6},
        {"Ts", s.Ts, 6.697764, 1e-6},
        {"Ts1", s.Ts1, 18.697764, 1e-6},
    };
    for (const Cas& c : cas) EXPECT_NEAR(c.obtenu, c.attendu, c.tolerance) << c.nom;
    // Both checks use exact equality. At T1 = 0 the eccentricity is its constant term alone, and
    // the obliquity is 23° 26' 21.448" converted to decimal degrees.
    EXPECT_EQ(ExcentriciteTerre(0), 0.016708634);
    EXPECT_EQ(CalculObliquite(0).Epsi, Decimaliser(23, 26, 21.448));
    EXPECT_NEAR(CalculObliquite(0).U, 0, 1e-15);
    // Scratch values left for the callers.
    EXPECT_NEAR(t.e.noyau.Si, std::sin(s.Epsi * M_PI / 180) * std::sin(s.Lvs * M_PI / 180), 1e-15);
    EXPECT_NEAR(t.e.noyau.Co, std::cos(s.Lvs * M_PI / 180), 1e-15);
}

// The Sun of 1992 October 13 at 0 h, a published worked example of the
// low-precision solar position and of the equation of time.
TEST(Ephemerides, Exemple13Octobre1992) {
    EtatDeTest t;
    InstantEtSoleil(t.e, 1992, 10, 13, 0);
    const EtatAstre& s = t.e.astre;
    EXPECT_NEAR(s.Lv, 199.90988, 0.002);
    EXPECT_NEAR(s.Lvs, 199.90895, 0.002);
    EXPECT_NEAR(s.RST, 0.99766, 0.00002);
    EXPECT_NEAR(s.Ad, 198.38083, 0.002);
    EXPECT_NEAR(s.De, -7.78507, 0.002);
    // The mean anomaly here is that of the equation-of-time series, 0.0014 below the example's.
    EXPECT_NEAR(s.Mm, 278.99397 - 0.0014, 0.0002);
    // Equation of time 13 min 42.6 s, the true Sun passing before the mean Sun.
    EXPECT_NEAR(s.Eq * 60, -13.7094, 3.0 / 60);
}

// Sidereal time at Greenwich of 1987 April 10 at 0 h UT: 13 h 10 min 46.37 s.
TEST(Ephemerides, TempsSideral10Avril1987) {
    EtatDeTest t;
    t.e.lieu.Lg = 77.0656;  // west
    InstantEtSoleil(t.e, 1987, 4, 10, 0);
    EXPECT_NEAR(t.e.astre.Ts, 13 + 10.0 / 60 + 46.3668 / 3600, 0.001);
    // Ts1 is Ts minus the west longitude in hours. Here that is 77.0656 / 15, or about 5.1377 h,
    // and the two must agree to 1e-12.
    EXPECT_NEAR(t.e.astre.Ts1, t.e.astre.Ts - 77.0656 / 15, 1e-12);
}

TEST(Obliquite, RepliementDuTemps) {
    struct Cas { double U, k, Uprime; };
    const Cas cas[] = {
        {0.5, 0, 0.5}, {1.5, 1, 0.456}, {-1.5, -1, -0.456}, {3.5, 2, -0.412}, {-3, -2, 0.912}, {-0.953, 0, -0.953},
    };
    for (const Cas& c : cas) {
        // The argument is c.U times 100, so U is the argument divided by 100. Each case fits U' =
        // (-1)^k (U - 1.956 k); for example, U = 3.5 with k = 2 gives 3.5 - 3.912 = -0.412.
        const Obliquite o = CalculObliquite(c.U * 100);
        EXPECT_EQ(o.k, c.k) << c.U;
        EXPECT_NEAR(o.U, c.Uprime, 1e-12) << c.U;
    }
    // This sweeps about 200 points across ±100000 in the argument. The folded U must stay within
    // 1.0031 and Epsi must stay between 20° and 27°.
    for (double T1 = -100000; T1 <= 100000; T1 += 977.3) {
        const Obliquite o = CalculObliquite(T1);
        EXPECT_LE(std::fabs(o.U), 1.0031) << T1;
        EXPECT_TRUE(std::isfinite(o.Epsi));
        EXPECT_GT(o.Epsi, 20);
        EXPECT_LT(o.Epsi, 27);
    }
}

TEST(Ephemerides, ExcentriciteAuxEpoquesLointaines) {
    EXPECT_NEAR(ExcentriciteTerre(300), -0.0035255, 1e-7);
    EXPECT_NEAR(ExcentriciteTerre(-300), 0.0141367, 1e-7);
    EXPECT_NEAR(ExcentriciteTerre(300.5), 0.004097534, 1e-12);
    EXPECT_NEAR(ExcentriciteTerre(-300.5), 0.029319734, 1e-12);
    // Years far from 2000 still give a finite Sun.
    for (double an : {-200000.0, -30000.0, 40000.0, 1000000.0}) {
        // Each year gets a fresh state, so no obliquity or year is carried over from a previous
        // iteration.
        EtatDeTest t;
        InstantEtSoleil(t.e, an, 6, 21, 12);
        const EtatAstre& s = t.e.astre;
        for (double v : {s.Lm, s.Lv, s.Lvs, s.Ad, s.De, s.Eq, s.RST, s.Ts, s.Ts1, s.Epsi}) {
            EXPECT_TRUE(std::isfinite(v)) << an;
        }
        // The declination can never exceed the obliquity, because the Sun stays on the ecliptic.
        // Eq is in hours and must stay inside the half-open range from -12 to 12.
        EXPECT_LE(std::fabs(s.De), s.Epsi + 1e-9);
        EXPECT_GE(s.Eq, -12);
        EXPECT_LT(s.Eq, 12);
    }
}

TEST(Ephemerides, ReplisEnHeures) {
    // ReplierEnHeures turns degrees into hours in the range from -12 h up to but not including 12
    // h. For example, 359° folds to -1°, which is -1/15 h, and 180° becomes -12 h.
    EXPECT_NEAR(ReplierEnHeures(359), -1.0 / 15, 1e-12);
    EXPECT_NEAR(ReplierEnHeures(-359), 1.0 / 15, 1e-12);
    EXPECT_EQ(ReplierEnHeures(180), -12);
    EXPECT_NEAR(ReplierEnHeures(179.9), 179.9 / 15, 1e-12);
    EXPECT_EQ(ReplierEnHeures(0), 0);
}

TEST(Ephemerides, ObliquiteEvalueeAuChangementDAnnee) {
    EtatDeTest t;
    InstantEtSoleil(t.e, 2000, 3, 1, 0);
    const double epsi2000 = t.e.astre.Epsi;
    EXPECT_NEAR(epsi2000, CalculObliquite(t.e.instant.T1).Epsi, 1e-12);
    t.e.astre.Epsi = 23.5;  // as a demonstration dial sets it
    InstantEtSoleil(t.e, 2000, 9, 1, 0);
    // The obliquity set by hand survives because September is still in the year 2000. Moving to
    // 2001 re-evaluates it from T1.
    EXPECT_EQ(t.e.astre.Epsi, 23.5);
    InstantEtSoleil(t.e, 2001, 1, 1, 0);
    EXPECT_NEAR(t.e.astre.Epsi, CalculObliquite(t.e.instant.T1).Epsi, 1e-12);

    // A direct evaluation does not touch the year kept by the ephemeris.
    t.e.instant.T1 = 50;
    ObliquitéDeLécliptique(t.e);
    EXPECT_NEAR(t.e.astre.Epsi, CalculObliquite(50).Epsi, 1e-12);
    InstantEtSoleil(t.e, 2001, 2, 1, 0);
    EXPECT_NEAR(t.e.astre.Epsi, CalculObliquite(50).Epsi, 1e-12);

    // The very first call evaluates it, whatever the year.
    EtatDeTest u;
    u.e.astre.Epsi = 99;
    // The state's year already equals the requested year 0, yet the stale 99 is still replaced.
    u.e.instant.An = 0;
    InstantEtSoleil(u.e, 0, 1, 1, 0);
    EXPECT_NEAR(u.e.astre.Epsi, CalculObliquite(u.e.instant.T1).Epsi, 1e-12);
}

TEST(Ephemerides, ModePrecis) {
    EtatDeTest ordinaire, precis;
    InstantEtSoleil(ordinaire.e, 2024, 5, 17, 9.5);
    // Precise mode leaves the position fields bit for bit equal. Only the equation of time moves,
    // by less than 1.25 s, and Mm moves by about 0.0014°.
    precis.e.noyau.ModePrecis = -1;
    InstantEtSoleil(precis.e, 2024, 5, 17, 9.5);
    const EtatAstre& o = ordinaire.e.astre;
    const EtatAstre& p = precis.e.astre;
    EXPECT_EQ(p.Ad, o.Ad);
    EXPECT_EQ(p.De, o.De);
    EXPECT_EQ(p.Lv, o.Lv);
    EXPECT_EQ(p.Lvs, o.Lvs);
    EXPECT_NE(p.Eq, o.Eq);
    EXPECT_LT(std::fabs(p.Eq - o.Eq) * 3600, 1.25);
    EXPECT_NEAR(p.Mm - o.Mm, 0.0014, 0.0005);
    // The lunar field is filled only in precise mode.
    EXPECT_GT(precis.e.astres.lune.Lune_Lp, 0);
    EXPECT_EQ(ordinaire.e.astres.lune.Lune_Lp, 0);

    // Far from 2000 the lunar series drops T2 to T4 from the shared instant.
    EtatDeTest loin;
    loin.e.noyau.ModePrecis = -1;
    InstantEtSoleil(loin.e, 200, 1, 1, 0);
    // The year 200 is far enough from 2000 for T2 and T4 to be zeroed in the shared instant.
    EXPECT_EQ(loin.e.instant.T2, 0);
    EXPECT_EQ(loin.e.instant.T4, 0);
}

TEST(Ephemerides, LmSolZeroJanvierRemetLInstant) {
    EtatDeTest t;
    t.e.lieu.Lg = -2.33;
    InstantEtSoleil(t.e, 2010, 7, 14, 15.25);
    // The reference is noon on December 31 of the year before. That is the day 0 of January whose
    // mean longitude LmSolZéroJanvier stores in Lm0.
    EtatDeTest ref;
    ref.e.lieu.Lg = -2.33;
    InstantEtSoleil(ref.e, 2009, 12, 31, 12);
    const double attendu = ref.e.astre.Lm;
    const EtatAstre avant = t.e.astre;
    const std::string dat = t.e.instant.Dat;
    LmSolZéroJanvier(t.e);
    EXPECT_EQ(t.e.astre.Lm0, attendu);
    EXPECT_EQ(t.e.instant.An, 2010);
    EXPECT_EQ(t.e.instant.Mo, 7);
    EXPECT_EQ(t.e.instant.Jo, 14);
    EXPECT_EQ(t.e.instant.He, 15.25);
    // The instant, its date text and the solar fields must come back exactly as they were before
    // the call.
    EXPECT_EQ(t.e.instant.Dat, dat);
    EXPECT_EQ(t.e.astre.Lm, avant.Lm);
    EXPECT_EQ(t.e.astre.De, avant.De);
    EXPECT_EQ(t.e.astre.Eq, avant.Eq);
    EXPECT_EQ(t.e.astre.Ts1, avant.Ts1);
}

TEST(Ephemerides, AngleHoraire) {
    EtatDeTest t;
    t.e.astre.Eq = 0.25;
    t.e.lieu.Lg = -30;
    t.e.instant.He = 3;
    TP_et_AngleHoraire(t.e);
    EXPECT_EQ(t.e.astre.TP, 10.25);
    EXPECT_EQ(t.e.astre.aH, -108.75);
    t.e.instant.He = 23.5;
    t.e.lieu.Lg = -170;
    // With 23.5 h and longitude -170, the hour angle passes 180°.
    TP_et_AngleHoraire(t.e);
    EXPECT_GT(t.e.astre.aH, 180);  // not folded
}

TEST(Ephemerides, TextesDuModeExemples) {
    EtatDeTest t;
    t.e.noyau.ModeExemples = 6;
    InstantEtSoleil(t.e, 2000, 1, 1, 12);  // the first call also evaluates the obliquity
    const std::string& r = t.e.rapport.TexteRapport;
    const auto jj = r.find(" Procédure JourJulien ");
    const auto ob = r.find(" Procédure  ObliquitéDeLécliptique ");
    const auto ep = r.find(" Procédure Ephémérides");
    ASSERT_NE(jj, std::string::npos);
    ASSERT_NE(ob, std::string::npos);
    ASSERT_NE(ep, std::string::npos);
    // The first call writes the Julian day section, then the obliquity section, then the ephemeris
    // section, in that order.
    EXPECT_LT(jj, ob);
    EXPECT_LT(ob, ep);
    EXPECT_NE(r.find("\t x5  de l'instant :  0 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t x4  de l'instant : Vrai \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t\t Donné : Jo =  1\t Mo =  1\t An=  2000 Heure   12h 0m 00s  \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t Noe =  125.045 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\tNutation Nut = "), std::string::npos);
    EXPECT_NE(r.find("Aberation Abe = -.00569 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t e =  .016708634 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t Eq = ( Ad -Lm) /15: équation du temps en minutes d'heure  +3mn 16s  \r\n "),
              std::string::npos);
    // The report must end with two blank-line markers, each four characters long.
    EXPECT_EQ(r.substr(r.size() - 2 * 4), " \r\n  \r\n ");

    // Same year: no obliquity text; modes 0 and 7 write nothing.
    t.e.rapport.TexteRapport.clear();
    // Calling Ephemerides directly in the same year writes no obliquity section. The text must
    // then begin with the ephemeris heading.
    Ephemerides(t.e);
    EXPECT_EQ(t.e.rapport.TexteRapport.find("Obliquit\xC3\xA9""DeL"), std::string::npos);
    EXPECT_EQ(t.e.rapport.TexteRapport.rfind(" \r\n \t Procédure Ephémérides", 0), 0u);
    for (int mode : {0, 7}) {
        t.e.noyau.ModeExemples = mode;
        t.e.rapport.TexteRapport = "x";
        // The year is changed so that a skipped obliquity evaluation cannot explain the silence.
        // In these two modes the text must stay exactly "x".
        t.e.instant.An = 2003;
        Ephemerides(t.e);
        EXPECT_EQ(t.e.rapport.TexteRapport, "x");
    }
}

// The true longitude against the equation of the centre written with five
// separate sines of the multiples of the mean anomaly, from the values the
// ephemeris leaves (Lm, Mm, the eccentricity): over three thousand years of
// instants they agree to far below what any table shows.
TEST(Ephemerides, LongitudeVraieParLesSinusDesMultiples) {
    EtatDeTest t;
    const double r = M_PI / 180;
    for (int k = 0; k < 3000; ++k) {
        // The instants run from the year 500 to the year 3499, with varied months, days and hours.
        InstantEtSoleil(t.e, 500 + k, 1 + k % 12, 1 + k % 28, (k % 97) * 0.247);
        const EtatAstre& s = t.e.astre;
        const double e = ExcentriciteTerre(t.e.instant.T1);
        // These are the coefficients of the equation of the centre, from the sine of M up to the
        // sine of 5M, each expanded up to e^5.
        const double C[5] = {2 * e - e * e * e / 4 + 5.0 / 96 * std::pow(e, 5), 5.0 / 4 * e * e - 11.0 / 24 * std::pow(e, 4),
                             13.0 / 12 * e * e * e - 43.0 / 64 * std::pow(e, 5), 103.0 / 96 * std::pow(e, 4),
                             1097.0 / 960 * std::pow(e, 5)};
        double Lv = s.Lm;
        // The coefficients are in radians, so dividing by r turns each term into degrees.
        for (int n = 1; n <= 5; ++n) Lv += C[n - 1] / r * std::sin(n * s.Mm * r);
        // Adding 720 keeps a negative sum positive before fmod brings it into [0, 360).
        Lv = std::fmod(Lv + 720, 360);
        double ecart = std::fabs(Lv - s.Lv);
        // The shorter way round the circle is taken, so that 359.999° and 0.001° count as close.
        ecart = std::min(ecart, 360 - ecart);
        EXPECT_LT(ecart, 1e-11) << 500 + k;
    }
}

}  // namespace
