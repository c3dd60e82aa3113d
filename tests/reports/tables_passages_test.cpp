// The transit table in its four hour systems and the azimuth table, whose
// instants are checked against the Sun's azimuth computed here as a vector.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_tables.h"
#include "core/calendrier.h"
#include "core/sexagesimal.h"
#include "sphere_essai.h"
#include "support/instant_essai.h"

using namespace banc_tables;
using sphere_essai::AzimutParLaSphere;

namespace {

const std::string Note = " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été ";
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

bool Contient(const std::string& texte, const std::string& morceau) { return texte.find(morceau) != std::string::npos; }


}  // namespace

TEST(TempsDePassage, QuestionsEtTitre) {
    Banc b;
    const std::string texte = b.Lancer("Table_TempsDePassage_Soleil", "2026", "0");
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0].prompt, " 0 : UT,   1 : Ita,    2 : Baby ,   3 Sidé");
    EXPECT_EQ(j[0].titre, "Type heure");
    EXPECT_EQ(j[0].defaut, "0");
    EXPECT_EQ(j[1].prompt, "  OUI   arrondis à la seconde, NON à la minute.   \r\n Les voulez-vous  les temps de passage à la seconde ? ");
    EXPECT_EQ(j[1].titre, "Arrondis");
    EXPECT_EQ(j[1].boutons, Boutons::OuiNon);
    const std::string titre = CrLf + Tab + " Table des temps de passage du Soleil." + CrLf + Tab +
                              " Sur la sphère céleste c'est l'instant de passage du Soleil en heures au méridien supérieur." +
                              CrLf + Tab + " Année :  2026" + CrLf + Tab + " Lieu :          Paris" + CrLf + Tab +
                              " Latitude :    " + SexaDm(48.8333) + CrLf + Tab + " Longitude retenue :    " +
                              SexaDm(-2.3372) + CrLf + Tab + " Temps exprimé en Temps Universel." + CrLf + Tab + Note +
                              CrLf + CrLf + CrLf + B(6) + "Jour   ";
    EXPECT_EQ(texte.substr(0, titre.size()), titre);
    // No line of the date of computation: the dispatcher writes its own.
    EXPECT_FALSE(Contient(texte, "Calcul effectué"));
    const std::string fin = CrLf + CrLf + "          Fin" + CrLf;
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
}

TEST(TempsDePassage, SystemesHoraires) {
    struct Cas {
        const char* reponse;
        const char* ligne;
        int systeme;               // 0 UT, 1 Italian, 2 Babylonian, 3 sidereal
        const char* ensuite = "";  // after a refused answer, the one typed next
    };
    // Any number but 1, 2, 3, and an empty answer, is Universal Time. Letters
    // are refused and the box asked again, the refused text proposed: the
    // system typed next is the table's.
    const char* LettresRefusees =
        "« abc » n'est pas un nombre : tapez le type d'heure (0 : UT, 1 : Ita, 2 : Baby, 3 : Sidé), par exemple 0";
    const Cas cas[] = {{"0", " Temps exprimé en Temps Universel.", 0},  {"5", " Temps exprimé en Temps Universel.", 0},
                       {"0.5", " Temps exprimé en Temps Universel.", 0}, {"", " Temps exprimé en Temps Universel.", 0},
                       {"abc", " Temps exprimé en Temps Italique.", 1, "1"},
                       {"1", " Temps exprimé en Temps Italique.", 1},
                       {"2", " Temps exprimé en Temps Babylonique ", 2}, {"3", " Temps exprimé en Temps Sidéral.", 3}};
    for (const Cas& c : cas) {
        Banc b;
        const bool refuse = *c.ensuite != 0;
        const std::string texte = b.Lancer("Table_TempsDePassage_Soleil", "2026", c.reponse, true,
                                           refuse ? LettresRefusees : "", c.ensuite);
        if (refuse) {
            EXPECT_EQ(b.t.dialogues.Journal().at(2).defaut, c.reponse);
        }
        EXPECT_TRUE(Contient(texte, Tab + c.ligne + CrLf)) << c.reponse;
        EXPECT_EQ(Contient(texte, Note), c.systeme == 0) << c.reponse;
        const Grille g = LireGrille(texte);
        for (int mois : {1, 4, 6, 9, 12}) {
            EtatDeTest s;
            s.e.lieu.Lg = -2.3372;
            InstantEtSoleil(s.e, 2026, mois, 15, 12);
            const double arc = sphere_essai::DemiArcEssai(48.8333, s.e.astre.De, 0) / 15;
            double T = 0;
            switch (c.systeme) {
                case 0: T = 12 + s.e.astre.Eq - 2.3372 / 15; break;
                case 1: T = 24 - arc; break;
                case 2: T = arc; break;
                case 3: T = s.e.astre.Ad / 15; break;
            }
            T -= 24 * std::floor(T / 24);
            double montre = 0;
            ASSERT_TRUE(HeureDuTexte(g(mois, 15), montre)) << g(mois, 15);
            EXPECT_NEAR(montre, T, 0.6 / 3600) << c.reponse << " mois " << mois;
        }
    }
}

TEST(TempsDePassage, NoteSeulementPresDeGreenwich) {
    for (double lg : {7.5, -7.5, 7.49, -7.49, 30.0, 0.0}) {
        Banc b(48.8333, lg);
        const std::string texte = b.Lancer("Table_TempsDePassage_Soleil", "2026", "0");
        EXPECT_EQ(Contient(texte, Note), std::fabs(lg) < 7.5) << lg;
        EXPECT_TRUE(Contient(texte, " Temps exprimé en Temps Universel.")) << lg;
    }
}

TEST(TempsDePassage, SoleilDeMinuitEtNuitPolaire) {
    // At 80 degrees north the Sun neither sets in June nor rises in December:
    // Italian hours give 12 h and then 0 h, Babylonian hours the same.
    for (const char* systeme : {"1", "2"}) {
        Banc b(80, -20);
        const Grille g = LireGrille(b.Lancer("Table_TempsDePassage_Soleil", "2026", systeme));
        EXPECT_EQ(g(6, 21), "12h 0m 00s") << systeme;
        EXPECT_EQ(g(12, 21), "0h 0m 00s") << systeme;
    }
}

TEST(TempsDePassage, SideralRevientAZeroALEquinoxe) {
    Banc b;
    const Grille g = LireGrille(b.Lancer("Table_TempsDePassage_Soleil", "2026", "3"));
    double avant = 0, apres = 0;
    ASSERT_TRUE(HeureDuTexte(g(3, 19), avant));
    ASSERT_TRUE(HeureDuTexte(g(3, 22), apres));
    EXPECT_GT(avant, 23.8);
    EXPECT_LT(apres, 0.2);
}

TEST(TempsDePassage, ALaMinuteCellulesDeDixCaracteres) {
    Banc b;
    const std::string texte = b.Lancer("Table_TempsDePassage_Soleil", "2026", "0", false);
    EtatDeTest s;
    s.e.lieu.Lg = -2.3372;
    InstantEtSoleil(s.e, 2026, 1, 1, 12);
    std::string cellule = SexaHm(12 + s.e.astre.Eq - 2.3372 / 15);
    Cadrer_Droite(cellule, 10);
    EXPECT_TRUE(Contient(texte, B(6) + " 1" + B(6) + Tab + cellule + Tab)) << cellule;
    EXPECT_EQ(LireGrille(texte)(1, 1).find('s'), std::string::npos);
}

TEST(PassageAzimut, QuestionsEtTitre) {
    struct Cas {
        double lg;
        bool noteUT;
    };
    for (const Cas& c : {Cas{-2.3372, true}, Cas{7.5, false}}) {
        Banc b(48.8333, c.lg);
        const std::string texte = b.Lancer("Table_Passage_Azimut", "2026", "-21.4");
        const auto& j = b.t.dialogues.Journal();
        ASSERT_EQ(j.size(), 3u);
        EXPECT_EQ(j[0].titre, "Arrondis");
        EXPECT_EQ(j[2].prompt, "Azimut choisi, à partir du SUD,  négatif vers l'EST  :  \r\n "
                               "(par exemple -21.4 : une direction à 21.4° à l'est du SUD)");
        EXPECT_EQ(j[2].titre, "Azimut ");
        EXPECT_EQ(j[2].defaut, "-21.4");
        std::string titre = CrLf + Tab + " Table des instants de passage du Soleil  à l azimut:  " + SexaDm(-21.4) +
                            CrLf + Tab + " Azimut compté à partir du SUD, négativement vers l'EST. " + Tab +
                            " Année :  2026" + CrLf + Tab + " Lieu :          Paris" + CrLf + Tab + " Latitude :    " +
                            SexaDm(48.8333) + CrLf + Tab + " Longitude retenue :    " + SexaDm(c.lg) + CrLf;
        if (c.noteUT) titre += Tab + " Temps exprimé en Temps Universel." + CrLf + Tab + Note + CrLf;
        titre += CrLf + B(6) + "Jour   ";
        EXPECT_EQ(texte.substr(0, titre.size()), titre) << c.lg;
        const std::string fin = LigneCalcul + "          Fin" + CrLf;
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    }
}

// Every instant shown is one at which the Sun stands at the chosen azimuth,
// east and west of the meridian, north and south of the equator.
TEST(PassageAzimut, InstantsVerifiesParLaSphere) {
    struct Cas {
        double phi, lg, az;
    };
    const Cas cas[] = {{48.8333, -2.3372, -60}, {48.8333, -2.3372, 75.5}, {-33.87, -151.21, -120}, {-33.87, -151.21, 135}};
    for (const Cas& c : cas) {
        for (bool secondes : {true, false}) {
            Banc b(c.phi, c.lg);
            const Grille g = LireGrille(b.Lancer("Table_Passage_Azimut", "2026", TexteNombre(c.az), secondes));
            int montres = 0, nuits = 0;
            EtatDeTest s;
            s.e.lieu.Lg = c.lg;
            for (int mois = 1; mois <= 12; ++mois) {
                for (int jour = 1; jour <= 31; ++jour) {
                    const std::string& cellule = g(mois, jour);
                    double he = 0;
                    if (cellule == "(nuit)") ++nuits;
                    if (!HeureDuTexte(cellule, he)) continue;
                    ++montres;
                    InstantEtSoleil(s.e, 2026, mois, jour, he);
                    const double H = 15 * (he - (12 + s.e.astre.Eq + c.lg / 15));
                    double az = 0, alt = 0;
                    AzimutParLaSphere(c.phi, s.e.astre.De, H, az, alt);
                    // Half a second is 0.002 degree of hour angle, half a minute
                    // 0.125 degree, the azimuth moving up to a few times faster.
                    EXPECT_LT(std::fabs(std::remainder(az - c.az, 360)), secondes ? 0.01 : 0.5)
                        << c.phi << " " << c.az << " " << jour << "/" << mois << " " << cellule;
                    EXPECT_GT(alt, -1.05) << jour << "/" << mois;
                }
            }
            EXPECT_GT(montres, 150) << c.phi << " " << c.az;
            EXPECT_EQ(montres + nuits, 365) << c.phi << " " << c.az;
        }
    }
}

TEST(PassageAzimut, NuitInexistantEtAzimutsLimites) {
    struct Cas {
        double phi;
        const char* az;
        int heures, nuits, inexistants;  // counts of cells, -1 when not fixed
        const char* refus = "";           // the refusal of `az`, if refused
        const char* ensuite = "";         // the azimuth typed after the refusal
    };
    const Cas cas[] = {
        // Far to the north-east, the Sun passes there only by night at Paris.
        {48.8333, "-150", 0, 365, 0},
        // Beyond 180 degrees either way the azimuth is never reached.
        {48.8333, "200", 0, 0, 365},
        {48.8333, "-200", 0, 0, 365},
        // Beyond a turn the azimuth is refused with the range and asked
        // again; the one typed next is the table's.
        {48.8333, "1e9", 0, 0, 365,
         "« 1e9 » est hors des limites : tapez l'azimut en degrés, compté depuis le sud, négatif vers l'est, entre -360 "
         "et 360, par exemple -21.4",
         "200"},
        // Due south: the transit, every day.
        {48.8333, "0", 365, 0, 0},
        // Letters are refused, never read as due south: the azimuth typed
        // next, here due north, is the table's.
        {48.8333, "abc", 0, 365, 0,
         "« abc » n'est pas un nombre : tapez l'azimut en degrés, compté depuis le sud, négatif vers l'est, par "
         "exemple -21.4",
         "180"},
        // Due north: the lower transit, under the horizon at Paris.
        {48.8333, "180", 0, 365, 0},
        {48.8333, "-180", 0, 365, 0},
        // Between the tropics the Sun transits north of the zenith part of
        // the year, when it never stands due south.
        {10, "0", -1, 0, -1},
    };
    for (const Cas& c : cas) {
        Banc b(c.phi, -2.3372);
        const Grille g = LireGrille(b.Lancer("Table_Passage_Azimut", "2026", c.az, true, c.refus, c.ensuite));
        if (*c.refus) {
            EXPECT_EQ(b.t.dialogues.Journal().at(4).defaut, c.az) << "the refused text proposed";
        }
        int heures = 0, nuits = 0, inexistants = 0;
        for (int mois = 1; mois <= 12; ++mois) {
            for (int jour = 1; jour <= 31; ++jour) {
                double he = 0;
                if (g(mois, jour) == "(nuit)") ++nuits;
                if (g(mois, jour) == "Inexistant") ++inexistants;
                if (HeureDuTexte(g(mois, jour), he)) ++heures;
            }
        }
        EXPECT_EQ(heures + nuits + inexistants, 365) << c.az;
        if (c.heures >= 0) {
            EXPECT_EQ(heures, c.heures) << c.az;
            EXPECT_EQ(nuits, c.nuits) << c.az;
            EXPECT_EQ(inexistants, c.inexistants) << c.az;
        } else {
            // Declination above 10 degrees: from mid-April to late August.
            EXPECT_EQ(g(6, 21), "Inexistant");
            EXPECT_NE(g(12, 21), "Inexistant");
            EXPECT_GT(inexistants, 120);
            EXPECT_LT(inexistants, 145);
        }
    }
}
