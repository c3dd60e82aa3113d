#include "core/dates_solaires.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "support/plateforme_scriptee.h"

namespace {

TEST(SigneZodiaque, NomsEtArgumentRamene) {
    struct Cas { double x; const char* nom; double reste; };
    const Cas cas[] = {
        {29.99, "Bélier", 29}, {-30, "Poissons", 330}, {360, "Bélier", 0}, {725.5, "Bélier", 5},
        {30, "Taureau", 30},   {60, "Gémeaux", 60},    {90, "Cancer", 90}, {149.9, "Lion", 149},
        {150, "Vierge", 150},  {180, "Balance", 180},  {239, "Scorpion", 239}, {240, "Sagittaire", 240},
        {270, "Capricorne", 270}, {300, "Verseau", 300}, {359.9, "Poissons", 359}, {-0.5, "Poissons", 359},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        double x = c.x;
        EXPECT_EQ(Signe_Zodiaque(t.e, x), c.nom) << c.x;
        EXPECT_EQ(x, c.reste) << c.x;
        EXPECT_EQ(t.e.noyau.TexteProvisoire, c.nom);
    }
    EtatDeTest t;
    double x = NAN;
    EXPECT_EQ(Signe_Zodiaque(t.e, x), "ZidIrAdad");
}

TEST(TiersSaison, TextesEtMessage) {
    struct Cas { double x; const char* texte; };
    const Cas cas[] = {
        {0, " 1er tiers du printemps,  Germinal  ou  Bélier."},
        {45, " 2e tiers du printemps,  Floréal ou Taureau."},
        {89.99, " 3e tiers du printemps,  Prairial ou  Gémeaux. "},
        {90, " 1er tiers de l'été,  Messidor ou  Cancer."},
        {120, " 2e tiers de l'été,  Thermidor ou  Lion."},
        {179, " 3e tiers de l'été,  Fructidor ou  Vierge. "},
        {200, " 1er tiers de l'automne, Vendémiaire ou Balance."},
        {210, " 2e tiers de l'automne,  Brumaire ou Scorpion."},
        {269, " 3e tiers de l'automne,  Frimaire ou Sagittaire."},
        {-80, " 1er  tiers de l'hiver,  Nivôse ou Capricorne."},
        {300, " 2e tiers de l'hiver,  Pluviôse ou Verseau."},
        {359.9, " 3e tiers de l'hiver,  Ventôse ou Poissons."},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        double x = c.x;
        EXPECT_EQ(Tiers_Saison(t.e, x), c.texte) << c.x;
        EXPECT_EQ(x, c.x);
    }
    EtatDeTest t;
    t.dialogues.Message("ZidIrAdad");
    EXPECT_EQ(Tiers_Saison(t.e, NAN), "");
}

// Equinoxes and solstices of 2000: 20 March at 7 h 36 min, 21 June at 1 h 48
// min, 22 September at 17 h 28 min, 21 December at 13 h 38 min (whole minutes
// of dynamical time); the report line rounds the minutes.
TEST(Equinoxes, Annee2000) {
    EtatDeTest t;
    t.e.instant.An = 2000;
    struct Cas { double Lv, Jo, Mo, heure, minute; const char* ligne; };
    const Cas cas[] = {
        {0, 20, 3, 7, 36, "\t  Printemps  astronomique. :  Lu.20.3.2000 à 7h 36m \r\n "},
        {90, 21, 6, 1, 48, "\t  Eté  astronomique. :  Me.21.6.2000 à 1h 49m \r\n "},
        {180, 22, 9, 17, 28, "\t  Automne  astronomique. :  Ve.22.9.2000 à 17h 29m \r\n "},
        {270, 21, 12, 13, 38, "\t Hiver  astronomique. :  Je.21.12.2000 à 13h 39m \r\n "},
    };
    for (const Cas& c : cas) {
        t.e.rapport.TexteRapport.clear();
        t.e.astre.Lv = c.Lv;
        EquinoxesEtSolstices_dates(t.e);
        const DateJulienne d = DateDuJourJulien(t.e.instant.Jj);
        EXPECT_EQ(d.Jo, c.Jo);
        EXPECT_EQ(d.Mo, c.Mo);
        EXPECT_EQ(std::floor(d.HeBrute), c.heure);
        EXPECT_EQ(std::floor((d.HeBrute - c.heure) * 60), c.minute) << c.Lv;
        EXPECT_EQ(t.e.instant.AnInv, 2000);
        EXPECT_EQ(t.e.rapport.TexteRapport, c.ligne);
        EXPECT_EQ(t.e.instant.Dat.substr(0, 2), "  ");
        EXPECT_NEAR(t.e.instant.T1, (InstantEquinoxeSolstice(2000, c.Lv).JDE0 - 2451545) / 36525, 1e-15);
    }
}

TEST(Equinoxes, InstantsPublies) {
    // The June solstice of 1962: JDE 2437837.39245.
    const InstantSaison s = InstantEquinoxeSolstice(1962, 90);
    EXPECT_TRUE(s.valide);
    EXPECT_NEAR(s.Jj, 2437837.39245, 2e-5);
    EXPECT_NEAR(s.JDE0, 2437837.38589, 2e-5);

    // The four events of 2024 in UT (dynamical time is 69 s later).
    struct Cas { double Lv; double Mo, Jo, He, Mi; };
    const Cas cas[] = {
        {0, 3, 20, 3, 6}, {90, 6, 20, 20, 51}, {180, 9, 22, 12, 44}, {270, 12, 21, 9, 20},
    };
    for (const Cas& c : cas) {
        const double jj = JourJulienDeLaDate(2024, c.Mo, c.Jo, c.He + c.Mi / 60) + 69.0 / 86400;
        EXPECT_NEAR(InstantEquinoxeSolstice(2024, c.Lv).Jj, jj, 2.0 / 1440) << c.Lv;
    }
    // -90 is the December solstice too.
    EXPECT_EQ(InstantEquinoxeSolstice(2024, -90).Jj, InstantEquinoxeSolstice(2024, 270).Jj);
    EXPECT_FALSE(InstantEquinoxeSolstice(2024, 45).valide);
}

TEST(Equinoxes, LongitudeNonPrevue) {
    EtatDeTest t;
    t.e.instant.An = 2000;
    t.e.instant.Jj = 2451545;
    t.e.astre.Lv = 45;
    t.dialogues.Message(" Erreur Sub EquinoxesEtSolstices_dates() ");
    EquinoxesEtSolstices_dates(t.e);
    EXPECT_EQ(t.e.instant.Jj, 2451545);
    EXPECT_EQ(t.e.rapport.TexteRapport, "\t :  Sa.1.1.2000 à 12h  0m \r\n ");

    t.dialogues.Message(" ZidIrAdad Sub DaEquinoxesEtSolstices() ");
    DaEquinoxesEtSolstices(t.e);
    EXPECT_EQ(t.e.instant.Jj, 2451545);

    t.e.astre.Lv = -90;
    DaEquinoxesEtSolstices(t.e);
    EXPECT_EQ(t.e.instant.Jj, InstantEquinoxeSolstice(2000, 270).Jj);
}

TEST(Equinoxes, SeulementPourLesAnneesValides) {
    for (double an : {1000.0, 3000.0, 500.0}) {
        EtatDeTest t;
        t.e.instant.An = an;
        t.e.astre.Lv = 90;
        EquinoxesEtSolstices_SiAnValide(t.e);
        EXPECT_EQ(t.e.rapport.TexteRapport, "");
        EXPECT_EQ(t.e.astre.Lv, 90);
    }
    EtatDeTest t;
    t.e.instant.An = 1001;
    t.e.astre.Lv = 180;
    EquinoxesEtSolstices_SiAnValide(t.e);
    EXPECT_NE(t.e.rapport.TexteRapport.find("Automne"), std::string::npos);
    EXPECT_EQ(t.e.astre.Lv, 180);
}

TEST(DatLV, TrouveLInstantEtRendLaDate) {
    EtatDeTest t;
    EtatInstant& i = t.e.instant;
    i.An = 2000;
    i.Mo = 7;
    i.Jo = 14;
    i.He = 10.5;
    DatLV(t.e, 90);
    EXPECT_EQ(i.An, 2000);
    EXPECT_EQ(i.Mo, 7);
    EXPECT_EQ(i.Jo, 14);
    EXPECT_EQ(i.He, 10.5);
    EXPECT_EQ(t.e.astre.Lv, 90);
    EXPECT_EQ(i.Dat.rfind("  Me.21.6.2000 à 1h ", 0), 0u) << i.Dat;
    // The Sun's values are those of the found instant, within a minute of motion.
    EXPECT_NEAR(t.e.astre.Lvs, 90, 0.001);
    EXPECT_NEAR(t.e.astre.De, t.e.astre.Epsi, 1e-6);
    // The same instant as the equinox series, within a few minutes.
    // The same instant as the equinox series, within the few minutes that
    // separate the two methods and the two time scales.
    EXPECT_NEAR(i.Jj, InstantEquinoxeSolstice(2000, 90).Jj, 8.0 / 1440);

    DatLV(t.e, 0);
    EXPECT_NEAR(i.Jj, InstantEquinoxeSolstice(2000, 0).Jj, 8.0 / 1440);
    // A longitude beyond a turn is the same longitude.
    DatLV(t.e, 450);
    EXPECT_NEAR(t.e.astre.Lvs, 90, 0.001);
    EXPECT_EQ(t.e.astre.Lv, 450);
}

TEST(DatLV, AnneeDeLaReformeEtAnneesLointaines) {
    EtatDeTest t;
    t.e.noyau.CompterAppels = -1;
    t.e.instant.An = 1582;
    DatLV(t.e, 200);
    EXPECT_NEAR(t.e.astre.Lvs, 200, 0.001);
    EXPECT_EQ(t.e.instant.An, 1582);
    EXPECT_EQ(t.e.noyau.CompteursAppels[6], " 1 Dat Lv ");
    // Where the bracket narrowed on the Sun's mean speed misses the target
    // (the turn of the year, remote centuries), the whole year is searched.
    t.e.instant.An = 2000;
    DatLV(t.e, 280);
    EXPECT_NEAR(t.e.astre.Lvs, 280, 0.001);
    EXPECT_EQ(t.e.instant.Dat.rfind("  Sa.1.1.2000 à ", 0), 0u) << t.e.instant.Dat;
    t.e.instant.An = 1500;
    DatLV(t.e, 290);
    EXPECT_NEAR(t.e.astre.Lvs, 290, 0.001);
    EXPECT_EQ(t.e.instant.AnInv, 1500);
    for (double an : {-3000.0, 1026.0, 5000.0, 20000.0}) {
        t.e.instant.An = an;
        DatLV(t.e, 123.4);
        EXPECT_NEAR(t.e.astre.Lvs, 123.4, 0.002) << an;
        EXPECT_EQ(t.e.instant.An, an);
        EXPECT_EQ(t.e.instant.AnInv, an);
        EXPECT_TRUE(std::isfinite(t.e.instant.Jj));
    }
}

// The Sun's longitude (same solar model) at a Julian day, in [0, 360).
double LongitudeSoleil(Etat& e, double jj) {
    EtatInstant& i = e.instant;
    i.Jj = jj;
    i.T1 = (jj - 2451545) / 36525;
    i.T2 = i.T1 * i.T1;
    i.T3 = i.T2 * i.T1;
    i.T4 = i.T3 * i.T1;
    Ephemerides(e);
    return e.astre.Lvs - std::floor(e.astre.Lvs / 360) * 360;
}

// The signed gap a - b between two longitudes, in (-180, 180].
double Ecart(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TEST(DatLV, BalayageDesLongitudesSurQuatreAnnees) {
    // Every 0.05 degree of longitude in a common year, two leap years and the
    // year of the reform: a date found lies in the year, and the Sun's
    // longitude there is the target within the minute the search allows; a
    // longitude without a date is one the Sun does not reach in that year.
    const double tolerance = 1.03 / 1440;  // a minute of the Sun's fastest motion, in degrees
    // A leap year's 366 days hold every longitude; a common year misses about
    // a quarter of a degree; 1582, ten days shorter, about ten degrees.
    struct Cas { double an; int sansDateMin, sansDateMax; };
    for (const Cas c : {Cas{2023, 1, 6}, Cas{2024, 0, 0}, Cas{2000, 0, 0}, Cas{1582, 190, 210}}) {
        const double an = c.an;
        EtatDeTest t;
        EtatInstant& i = t.e.instant;
        // The year's first and last instants, and the Sun's longitude there.
        i.An = an;
        i.Mo = 1;
        i.Jo = 1;
        i.He = 0;
        JourJulien(t.e);
        const double jjDebut = i.Jj;
        i.Mo = 12;
        i.Jo = 31;
        i.He = 24;
        JourJulien(t.e);
        const double jjFin = i.Jj;
        const double lDebut = LongitudeSoleil(t.e, jjDebut);
        const double lFin = LongitudeSoleil(t.e, jjFin);
        i.Mo = 6;
        i.Jo = 15;
        i.He = 12;
        int sansDate = 0;
        for (int k = 0; k < 7200; ++k) {
            const double L = 0.05 * k;
            const bool trouve = DatLV(t.e, L);
            ASSERT_EQ(i.An, an);
            if (trouve) {
                ASSERT_NE(i.Dat, DatePasTrouvee);
                ASSERT_EQ(i.AnInv, an) << an << " " << L << i.Dat;
                ASSERT_GE(i.Jj, jjDebut);
                ASSERT_LE(i.Jj, jjFin);
                ASSERT_LE(std::fabs(Ecart(LongitudeSoleil(t.e, i.Jj), L)), tolerance) << an << " " << L << i.Dat;
            } else {
                // Between the year's last longitude and its first, going forward.
                ASSERT_EQ(i.Dat, DatePasTrouvee) << an << " " << L;
                ASSERT_GT(Ecart(L, lFin), -tolerance) << an << " " << L;
                ASSERT_LT(Ecart(lDebut, L), tolerance + 11) << an << " " << L;
                ASSERT_GT(Ecart(lDebut, L), -tolerance) << an << " " << L;
                ++sansDate;
            }
        }
        EXPECT_GE(sansDate, c.sansDateMin) << an;
        EXPECT_LE(sansDate, c.sansDateMax) << an;
    }
}

TEST(DatLV, AutourDuPremierJanvier) {
    // 2024 begins with the Sun just past 280 degrees: 279.9 and 280 are
    // reached again on the last day of the leap year, 280.2 at its start.
    EtatDeTest t;
    t.e.instant.An = 2024;
    struct Cas { double L; const char* date; };
    for (const Cas c : {Cas{279.9, "  Ma.31.12.2024 à 2h 27m"}, Cas{280, "  Ma.31.12.2024 à 4h 47m"},
                        Cas{280.2, "  Lu.1.1.2024 à 3h 43m"}}) {
        ASSERT_TRUE(DatLV(t.e, c.L));
        EXPECT_EQ(t.e.instant.Dat.rfind(c.date, 0), 0u) << t.e.instant.Dat;
        EXPECT_NEAR(Ecart(t.e.astre.Lvs, c.L), 0, 0.001) << c.L;
    }
    // The common year 2023 does not hold 280.2: no date, and the Sun is left
    // at the year's end, just short of it.
    t.e.instant.An = 2023;
    EXPECT_FALSE(DatLV(t.e, 280.2));
    EXPECT_EQ(t.e.instant.Dat, DatePasTrouvee);
    EXPECT_EQ(t.e.instant.An, 2023);
    EXPECT_LT(Ecart(t.e.astre.Lvs, 280.2), 0);
    EXPECT_GT(Ecart(t.e.astre.Lvs, 280.2), -0.3);
    // Its two neighbours have their dates, at the two ends of the year.
    ASSERT_TRUE(DatLV(t.e, 279.9));
    EXPECT_EQ(t.e.instant.Dat.rfind("  Di.31.12.2023 à ", 0), 0u) << t.e.instant.Dat;
    ASSERT_TRUE(DatLV(t.e, 280.5));
    EXPECT_EQ(t.e.instant.Dat.rfind("  Di.1.1.2023 à ", 0), 0u) << t.e.instant.Dat;
}

TEST(DeuxDatesDelaDe, UneDateQueLAnneeNeContientPas) {
    // In 2023 the longitude 280.2 (a declination of about -23.1) has no date:
    // the other date of that declination, in December, stands alone.
    EtatDeTest t;
    t.e.instant.An = 2023;
    t.e.instant.T1 = (2023.0 - 2000) / 100;
    ObliquitéDeLécliptique(t.e);
    t.e.astre.De = AsinD(sinD(t.e.astre.Epsi) * sinD(280.2));
    DeuxDatesDelaDe(t.e);
    const std::string& d = t.e.noyau.DeuxDates;
    EXPECT_EQ(d.find(" et "), std::string::npos) << d;
    EXPECT_EQ(d.rfind("  Ma.12.12.2023 à ", 0), 0u) << d;
    EXPECT_EQ(t.e.noyau.DeuxDatesCourtes.find(" et "), std::string::npos) << t.e.noyau.DeuxDatesCourtes;
    EXPECT_EQ(t.e.noyau.DeuxDatesCourtes.rfind("Ma.12.12.2023", 0), 0u) << t.e.noyau.DeuxDatesCourtes;
}

TEST(DeuxDatesDelaDe, DeclinaisonJamaisAtteinte) {
    for (double de : {30.0, -24.0, 90.0, double(NAN)}) {
        EtatDeTest t;
        t.e.noyau.CompterAppels = -1;
        t.e.instant.An = 2000;
        t.e.astre.De = de;
        DeuxDatesDelaDe(t.e);
        EXPECT_EQ(t.e.noyau.DeuxDates, " Pas de date.");
        EXPECT_EQ(t.e.noyau.DeuxDatesCourtes, " Pas de date.");
        EXPECT_EQ(t.e.noyau.CompteursAppels[6], "");  // no search made
        EXPECT_EQ(t.e.noyau.CompteursAppels[7], " 1 DeuxDatesDelaDe ");
        EXPECT_EQ(t.e.instant.T1, 0);
    }
}

TEST(DeuxDatesDelaDe, DeuxDatesOuUneSeule) {
    EtatDeTest t;
    t.e.instant.An = 2000;
    t.e.astre.De = 0;
    DeuxDatesDelaDe(t.e);
    const std::string deux = t.e.noyau.DeuxDates;
    EXPECT_EQ(deux.rfind("  Lu.20.3.2000 à ", 0), 0u) << deux;
    EXPECT_NE(deux.find(" et   Ve.22.9.2000 à "), std::string::npos) << deux;
    EXPECT_EQ(t.e.noyau.DeuxDatesCourtes, "Lu.20.3.2000 et Ve.22.9.2000");

    // The obliquity itself: the June solstice, once.
    t.e.instant.T1 = 0;
    ObliquitéDeLécliptique(t.e);
    t.e.astre.De = t.e.astre.Epsi;
    DeuxDatesDelaDe(t.e);
    EXPECT_EQ(t.e.noyau.DeuxDates.find(" et "), std::string::npos) << t.e.noyau.DeuxDates;
    EXPECT_EQ(t.e.noyau.DeuxDates.rfind("  Me.21.6.2000 à ", 0), 0u) << t.e.noyau.DeuxDates;
    EXPECT_EQ(t.e.noyau.DeuxDatesCourtes, "Me.21.6.2000      ");

    // Just above the obliquity, within the tolerance of a thousandth: the
    // solstice too, and no abandoned action.
    t.e.instant.T1 = 0;
    ObliquitéDeLécliptique(t.e);
    t.e.astre.De = -(t.e.astre.Epsi + 0.0001);
    DeuxDatesDelaDe(t.e);
    EXPECT_EQ(t.e.noyau.DeuxDates.rfind("  Je.21.12.2000 à ", 0), 0u) << t.e.noyau.DeuxDates;
}

}  // namespace
