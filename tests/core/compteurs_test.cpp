/*
 * Tests of call counting and of the examples mode. When noyau.CompterAppels is non-zero, each
 * counted procedure writes into its own fixed slot of the 21-entry CompteursAppels a text made of
 * its running count and a label; with 0, nothing is written and nothing is cleared. With
 * ModeExemples 6, each procedure appends its explanation to the report after an empty line; the
 * other modes shown add none, except that mode 7 explains the refraction alone.
 */
#include "core/compteurs.h"

#include <gtest/gtest.h>

#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "support/plateforme_scriptee.h"

namespace {

// Counts the non-empty slots, that is, the procedures counted at least once.
int SlotsRemplis(const Etat& e) {
    int n = 0;
    for (const std::string& s : e.noyau.CompteursAppels) n += s.empty() ? 0 : 1;
    return n;
}

TEST(Compteurs, UnAppelDeJourJulien) {
    EtatDeTest t;
    // Any non-zero value turns counting on; −1 is the one used by most of these tests.
    t.e.noyau.CompterAppels = -1;
    JourJulien(t.e);
    EXPECT_EQ(t.e.noyau.CompteursAppels[3], " 1 Jour Julien");
    EXPECT_EQ(SlotsRemplis(t.e), 1);
    EXPECT_EQ(t.e.noyau.CompteursAppels.size(), 21u);
}

TEST(Compteurs, ArretLaisseLesComptes) {
    EtatDeTest t;
    t.e.noyau.CompterAppels = -1;
    Ephemerides(t.e);
    Ephemerides(t.e);
    Ephemerides(t.e);
    EXPECT_EQ(t.e.noyau.CompteursAppels[5], " 3 Ephemerides ");
    EXPECT_EQ(t.e.noyau.CompteursAppels[4], " 1 Obliquité De L écliptique ");
    // Counting off: the existing counts stay, and JourJulien's slot 3 stays empty.
    t.e.noyau.CompterAppels = 0;
    Ephemerides(t.e);
    JourJulien(t.e);
    EXPECT_EQ(t.e.noyau.CompteursAppels[5], " 3 Ephemerides ");
    EXPECT_EQ(t.e.noyau.CompteursAppels[3], "");
    // Any value other than 0 counts.
    t.e.noyau.CompterAppels = 1;
    Ephemerides(t.e);
    EXPECT_EQ(t.e.noyau.CompteursAppels[5], " 4 Ephemerides ");
}

TEST(Compteurs, SlotsEtLibelles) {
    EtatDeTest t;
    t.e.noyau.CompterAppels = -1;
    t.e.lieu.Phi = 48.83;
    t.e.plan.Dg = -28;
    t.e.plan.Z = 90;
    t.e.instant.An = 2000;
    JourJulien(t.e);
    Ephemerides(t.e);
    TP_et_AngleHoraire(t.e);
    Azimut_et_hauteur(t.e);
    Coordonnées_CHE(t.e);
    Angles_YGK_Et_GKS(t.e);
    Angle_YCK(t.e);
    ArcSemiDiurne(t.e);
    JourJulien_Inverse(t.e, 2451545);
    // A declination of 30° is never reached, so DeuxDatesDelaDe counts itself in slot 7 but makes
    // no date search that would fill slot 6.
    t.e.astre.De = 30;
    DeuxDatesDelaDe(t.e);
    const auto& s = t.e.noyau.CompteursAppels;
    EXPECT_EQ(s[0], " 1 Angle_YCK");
    EXPECT_EQ(s[1], " 1 Coordonnées_CHE ");
    EXPECT_EQ(s[2], "");
    EXPECT_EQ(s[3], " 1 Jour Julien");
    EXPECT_EQ(s[4], " 2 Obliquité De L écliptique ");  // the ephemeris and the dates of a declination
    EXPECT_EQ(s[5], " 1 Ephemerides ");
    EXPECT_EQ(s[6], "");
    EXPECT_EQ(s[7], " 1 DeuxDatesDelaDe ");
    EXPECT_EQ(s[8], " 1 JourJulien_Inverse ");
    EXPECT_EQ(s[9], " 1 Azimut_et_hauteur ");
    EXPECT_EQ(s[10], " 1 Angles_YGK_Et_GKS ");
    EXPECT_EQ(s[11], "");
    EXPECT_EQ(s[12], " 1 Arc Semi Diurne");
    for (int k = 13; k <= 20; ++k) EXPECT_EQ(s[static_cast<std::size_t>(k)], "");
}

TEST(Compteurs, CompteLuDepuisLeDebutDuSlot) {
    EtatDeTest t;
    t.e.noyau.CompterAppels = -1;
    // The count is read from the start of the slot whatever its label; the next call adds one to
    // it and writes its own label.
    t.e.noyau.CompteursAppels[12] = " 5 Tableau";  // the indication table counts in the same slot
    ArcSemiDiurne(t.e);
    EXPECT_EQ(t.e.noyau.CompteursAppels[12], " 6 Arc Semi Diurne");
    // CompterAppel(state, slot, label) is the counting step the procedures use, called directly
    // here.
    CompterAppel(t.e, 12, "Tableau");
    EXPECT_EQ(t.e.noyau.CompteursAppels[12], " 7 Tableau");
    CompterAppel(t.e, 11, "Xy Cumul enRam ");
    EXPECT_EQ(t.e.noyau.CompteursAppels[11], " 1 Xy Cumul enRam ");
    // A slot outside 0 to 20 is ignored rather than written out of bounds.
    CompterAppel(t.e, 21, "hors");
    CompterAppel(t.e, -1, "hors");
    EXPECT_EQ(SlotsRemplis(t.e), 2);
}

// One examples run: each procedure's explanation follows the previous one
// after an empty line, in the order of the calls.
TEST(ModeExemples, EnchainementDesExplications) {
    EtatDeTest t;
    t.e.lieu.Lieu = "Paris (Observatoire) ";
    t.e.lieu.Phi = 48.83;
    t.e.lieu.Lg = -2.33;
    t.e.plan.Dg = -28;
    t.e.plan.Z = 90;
    t.e.instant.An = 2024;
    t.e.instant.Mo = 6;
    t.e.instant.Jo = 21;
    t.e.instant.He = 11;
    t.e.rapport.TexteRapport = "rapport précédent";
    t.e.noyau.ModeExemples = 6;
    JourJulien(t.e);
    Ephemerides(t.e);
    TP_et_AngleHoraire(t.e);
    Azimut_et_hauteur(t.e);
    // Al is set only for ArcSemiDiurne; aH is saved before it and put back, so the second
    // Azimut_et_hauteur starts from the same value.
    t.e.noyau.Al = -0.833;
    const double aH = t.e.astre.aH;
    ArcSemiDiurne(t.e);
    t.e.astre.aH = aH;
    Azimut_et_hauteur(t.e);
    Coordonnées_CHE(t.e);
    Angles_YGK_Et_GKS(t.e);
    double arc = 0;
    ArcdeScaphé(t.e, t.e.astre.GKS, 1.8, arc);
    const std::string& r = t.e.rapport.TexteRapport;
    // The report now begins with the JourJulien explanation after an empty line, so the earlier
    // text is gone.
    EXPECT_EQ(r.rfind(" \r\n  \r\n \t Procédure JourJulien  \r\n ", 0), 0u);
    const char* titres[] = {
        "\t Procédure JourJulien ",        "\t Procédure  ObliquitéDeLécliptique ", "\t Procédure Ephémérides",
        "\t Procédure  Azimut_et_hauteur ", "\t Function Réfraction_pour_h_vraie(h)", "\t Procédure  ArcSemiDiurne ",
        "\t Procédure  Azimut_et_hauteur ", "\t Function Réfraction_pour_h_vraie(h)", "\t Procédure Coordonnées_CHE ",
        "\t Procédure  Angles_YGK_Et_GKS ", "\t Procédure  ArcdeScaphé  ",
    };
    // Each title is searched for just past the previous one, so the titles must appear in call
    // order; the refraction explanation follows each Azimut_et_hauteur.
    std::size_t pos = 0;
    for (const char* titre : titres) {
        const std::size_t p = r.find(titre, pos);
        ASSERT_NE(p, std::string::npos) << titre;
        // An empty line before each title: the previous line's end, then a line of one blank.
        EXPECT_EQ(r.substr(p - 7, 7), "\r\n  \r\n ") << titre;
        pos = p + 1;
    }
    // The run leaves the mode as it was.
    EXPECT_EQ(t.e.noyau.ModeExemples, 6);
}

TEST(ModeExemples, AutresValeurs) {
    // Modes 0, 5 and 7 write no procedure explanation; the last check shows that mode 7 still
    // explains the refraction.
    for (int mode : {0, 5, 7}) {
        EtatDeTest t;
        t.e.noyau.ModeExemples = mode;
        t.e.noyau.AvecRefraction = -1;
        t.e.lieu.Phi = 48.83;
        JourJulien(t.e);
        Ephemerides(t.e);
        TP_et_AngleHoraire(t.e);
        Azimut_et_hauteur(t.e);
        ArcSemiDiurne(t.e);
        Coordonnées_CHE(t.e);
        Angles_YGK_Et_GKS(t.e);
        const std::string& r = t.e.rapport.TexteRapport;
        EXPECT_EQ(r.find("Procédure"), std::string::npos) << mode;
        // In mode 7 only the refraction of a true altitude explains itself.
        EXPECT_EQ(r.find("Function Réfraction_pour_h_vraie(h)") != std::string::npos, mode == 7) << mode;
    }
}

}  // namespace
