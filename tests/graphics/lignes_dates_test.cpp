// Colours and marks of the date lines, and the Sun of the marked days.
#include "graphics/lignes_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/calendrier.h"
#include "core/etat.h"
#include "support/instant_essai.h"
#include "support/plateforme_scriptee.h"

namespace {

TEST(LignesDates, CouleurEtMarques) {
    struct Cas {
        double jour, mois;
        int allege, effaces;
        int couleur, compte, style;  // afterwards; count and style start at 3 and 0
    };
    const std::vector<Cas> cas = {
        {5, 2, 0, 0, 9, 3, 0},      // February: light blue whatever the day
        {11, 2, 0, 0, 15, 4, 0},    // its marked days white and counted
        {1, 2, 0, -1, 15, 4, 5},
        {11, 3, 0, -1, 15, 4, 5},   // erased marks: not drawn
        {12, 3, 0, -1, 12, 3, 0},   // odd month, red
        {21, 3, 0, 0, 15, 4, 0},
        {15, 4, 0, 0, 10, 3, 0},    // even month, green
        {11.5, 4, 0, 0, 10, 3, 0},  // a fractional day is no marked day
        {1, 6, -1, -1, 9, 3, 0},    // light drawing: blue, never counted
        {11, 2, -1, 0, 9, 3, 0},
        {20, 12, -1, 0, 9, 3, 0},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        t.e.instant.An = 2023;
        t.e.cadran.lignes.Allege = c.allege;
        t.e.cadran.lignes.Effaces = c.effaces;
        int couleur = -1, compte = 3, style = 0;
        Couleur_Ligne_Date(t.e, c.jour, c.mois, couleur, compte, style);
        EXPECT_EQ(couleur, c.couleur) << c.jour << "/" << c.mois;
        EXPECT_EQ(compte, c.compte) << c.jour << "/" << c.mois;
        EXPECT_EQ(style, c.style) << c.jour << "/" << c.mois;
        double jours = 0;
        EXPECT_EQ(t.e.noyau.TexteProvisoire, NomDuMois(c.mois, 2023, jours));
        EXPECT_EQ(t.e.instant.NbJoursMois, jours);
    }
}

TEST(LignesDates, SoleilDesJoursReperes) {
    struct Cas {
        double jour, mois, joursDuMois;
        bool recalcule;
    };
    const std::vector<Cas> cas = {{31, 1, 31, true}, {30, 1, 31, false}, {1, 3, 31, true},  {10, 3, 31, true},
                                  {20, 3, 31, true}, {21, 3, 31, true},  {15, 3, 31, false}, {28, 2, 28, true}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        InstantEtSoleil(t.e, 2024, 6, 5, 7.5);
        const double jj = t.e.instant.Jj, de = t.e.astre.De;
        t.e.instant.JoInv = c.jour;
        t.e.instant.MoInv = c.mois;
        t.e.instant.NbJoursMois = c.joursDuMois;
        Soleil_Jour_Repere(t.e);
        EXPECT_EQ(t.e.instant.He, 7.5);
        if (!c.recalcule) {
            EXPECT_EQ(t.e.instant.Jj, jj) << c.jour;
            EXPECT_EQ(t.e.astre.De, de) << c.jour;
            EXPECT_EQ(t.e.instant.Jo, 5);
            continue;
        }
        EXPECT_EQ(t.e.instant.Jo, c.jour);
        EXPECT_EQ(t.e.instant.Mo, c.mois);
        EXPECT_EQ(t.e.instant.Jj, JourJulienDeLaDate(2024, c.mois, c.jour, 12)) << c.jour;
        // The Sun of that noon, as the same computations give it (the
        // obliquity is the one of the year's first ephemeris).
        EtatDeTest r;
        InstantEtSoleil(r.e, 2024, 6, 5, 7.5);
        InstantEtSoleil(r.e, 2024, c.mois, c.jour, 12);
        EXPECT_EQ(t.e.astre.De, r.e.astre.De) << c.jour;
        EXPECT_EQ(t.e.astre.Eq, r.e.astre.Eq) << c.jour;
    }
}

}  // namespace
