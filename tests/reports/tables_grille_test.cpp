// The half-year grid through its two simplest tables: the whole text of the
// declination table against the layout built here, the published values of
// 1992, and the cells of the days a month does not have.
#include <gtest/gtest.h>

#include "banc_tables.h"
#include "core/calendrier.h"
#include "core/sexagesimal.h"
#include "support/instant_essai.h"

using namespace banc_tables;

namespace {

const std::string CrLfSeul = "\r\n";
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The declination table of a common year after 1582, written from its layout:
// title block, then each half-year with its header, a row a day (an empty
// line before days 11 and 21), twelve blanks and a Tab for a date the month
// does not have, and the footer.
std::string DeclinaisonAttendue(double an, double he) {
    std::string r = CrLfSeul + Tab + " Table de la déclinaison du Soleil." + CrLf;
    r += Tab + " Année :  " + TexteNombreSansBlanc(an) + " à " + SexaHm(he) + CrLf;
    r += CrLfSeul + Tab + " Sur la sphère céleste c'est distance du Soleil en degrés  de l'équateur céleste." + CrLf;
    r += Tab + " vers le pôle céleste NORD, comptée positivement. (Inversement vers le SUD)." + CrLf;
    EtatDeTest s;
    r += GrilleSimpleAttendue(an, 12, 1, [&](int m, int j) {
        InstantEtSoleil(s.e, an, m, j, he);
        return Tab + SexaDm(s.e.astre.De) + B(7);
    });
    return r + LigneCalcul + "          Fin" + CrLf;
}

}  // namespace

TEST(GrilleSemestrielle, TexteEntierDeLaTableDeDeclinaison) {
    Banc b;
    b.e.instant.He = 7;
    const std::string texte = b.Lancer("Table_Declinaison_Soleil", "2023", "9.25");
    EXPECT_EQ(texte, DeclinaisonAttendue(2023, 9.25));
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[1].prompt, " Heure U T  pour laquelle la table sera calculée  (en heure décimale) ");
    EXPECT_EQ(j[1].titre, " Heure UT ");
    EXPECT_EQ(j[1].defaut, "12");
}

TEST(GrilleSemestrielle, EnTetesDesQuatreFormes) {
    // The first header of each form, as the tables write it.
    struct Cas {
        const char* table;
        const char* autre;
        std::string entete;
    };
    const std::string fev = " Février         ";
    const Cas cas[] = {
        {"Table_Declinaison_Soleil", "12",
         CrLf + CrLf + B(6) + "Jour   " + Tab + " Janvier     " + B(6) + Tab + fev + B(6) + Tab + " Mars        " + B(6) +
             Tab + " Avril        " + B(6) + Tab + " Mai          " + B(6) + Tab + " Juin        " + CrLf},
        {"Table_EquationDuTemps", "12",
         CrLf + B(6) + "Jour   " + Tab + " Janvier     " + Tab + " " + fev + Tab + "  Mars        " + Tab +
             "  Avril        " + Tab + "  Mai          " + Tab + "  Juin        " + CrLf},
        {"Table_TempsDePassage_Soleil", "0",
         CrLf + CrLf + B(6) + "Jour   " + Tab + "  Janvier     " + Tab + " " + fev + Tab + "  Mars        " + Tab +
             "  Avril        " + Tab + "  Mai          " + Tab + "  Juin        " + CrLf},
        {"Table_Passage_Azimut", "-60",
         CrLf + B(6) + "Jour   " + Tab + "  Janvier     " + B(10) + Tab + fev + B(10) + Tab + " Mars        " + B(10) +
             Tab + " Avril        " + B(11) + Tab + " Mai          " + B(11) + Tab + " Juin        " + CrLf},
    };
    for (const Cas& c : cas) {
        Banc b;
        const std::string texte = b.Lancer(c.table, "2026", c.autre);
        const std::string jour1 = B(6) + " 1" + B(6) + Tab;
        const std::size_t p = texte.find(jour1);
        ASSERT_NE(p, std::string::npos) << c.table;
        ASSERT_GE(p, c.entete.size());
        EXPECT_EQ(texte.substr(p - c.entete.size(), c.entete.size()), c.entete) << c.table;
    }
}

TEST(GrilleSemestrielle, ExemplePublieDe1992) {
    // 13 October 1992 at 0 h UT: declination -7 deg 47 min, equation of time
    // 13 min 42.6 s (Sun ahead of mean time; negative with this program's sign).
    struct Cas {
        const char* table;
        std::string cellule;
    };
    for (const Cas& c : {Cas{"Table_Declinaison_Soleil", " -7° 47' " + B(7)},
                         Cas{"Table_EquationDuTemps", " -13mn 42s " + B(4)}}) {
        Banc b;
        int blocs = 0;
        bool vue = false;
        for (const std::string& l : Lignes(b.Lancer(c.table, "1992", "0"))) {
            const std::vector<std::string> champs = Champs(l);
            if (champs.size() == 7 && SansBlancsAuxBouts(champs[0]) == "Jour") ++blocs;
            if (blocs == 2 && champs.size() == 7 && champs[0] == " " + B(6) + " 13" + B(6)) {
                EXPECT_EQ(champs[4], c.cellule) << c.table;  // October, the fourth month of the block
                vue = true;
            }
        }
        EXPECT_TRUE(vue) << c.table;
    }
}

TEST(GrilleSemestrielle, JoursQueLeMoisNaPas) {
    struct Cas {
        const char* annee;
        bool bissextile;
    };
    // 1700 and 1900 are common years of the Gregorian calendar, 1500 and 1580
    // leap years of the Julian one; 1582 had no 5 to 14 October (4 October
    // was followed by 15 October).
    const Cas cas[] = {{"2023", false}, {"2024", true}, {"1900", false}, {"2000", true}, {"1700", false},
                       {"1500", true},  {"1580", true}, {"1582", false}, {"1583", false}};
    for (const Cas& c : cas) {
        Banc b;
        const Grille g = LireGrille(b.Lancer("Table_EquationDuTemps", c.annee, "12"));
        for (int jour = 1; jour <= 31; ++jour)
            EXPECT_EQ(g(10, jour).empty(), std::string(c.annee) == "1582" && jour >= 5 && jour <= 14)
                << c.annee << " " << jour;
        EXPECT_EQ(!g(2, 29).empty(), c.bissextile) << c.annee;
        for (int mois : {2, 4, 6, 9, 11}) EXPECT_EQ(g(mois, 31), "") << c.annee << " " << mois;
        EXPECT_EQ(g(2, 30), "") << c.annee;
        for (int mois : {1, 3, 5, 7, 8, 10, 12}) EXPECT_NE(g(mois, 31), "") << c.annee << " " << mois;
        EXPECT_NE(g(4, 30), "") << c.annee;
    }
}
