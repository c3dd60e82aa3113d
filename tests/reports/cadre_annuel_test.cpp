// The frame shared by the yearly tables: the year and hour questions with
// their variants, the refusals, the guard of every exit, the footer, and the
// state each table leaves.
#include "reports/cadre_annuel.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "banc_tables.h"
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "support/instant_essai.h"

using namespace banc_tables;

namespace {

// Runs a table whose answer is refused; returns the message of the abandon.
std::string Refus(Banc& b, const TableSoleil& table, const std::string& annee, const std::string& autre,
                  int jusqua) {
    try {
        b.Lancer(table, annee, autre, true, jusqua);
    } catch (const ActionAbandonnee& a) {
        return a.Prompt();
    }
    ADD_FAILURE() << table.nom << " n'est pas abandonnée pour " << annee << " / " << autre;
    return "";
}

bool Questions2Heures(const TableSoleil& t) { return t.questions == Questions::AnneeHeure; }

}  // namespace

TEST(CadreAnnuel, QuestionDeLAnneeSelonLaTable) {
    struct Cas {
        const char* table;
        double an;
        const char* suggeree;
        const char* defaut;
    };
    const Cas cas[] = {
        {"Table_Declinaison_Soleil", 2024, " 2026", " 2024"},
        {"Table_Declinaison_Soleil", 2027, " 2030", " 2027"},
        {"Table_Declinaison_Soleil", 2023, " 2026", " 2023"},
        {"Table_EquationDuTemps", 2024, " 2026", " 2025"},
        {"Table_TempsDePassage_Soleil", 2024, " 2026", " 2024"},
        {"Table_Passage_Azimut", 2024, " 2026", " 2024"},
        {"Table_De_Eq_DureeJour", 2024, " 2026", " 2025"},
        {"Table_De_Eq_PetitCalendrier", 2027, " 2030", " 2028"},
        {"Table_Astrolabe_Lv_Ad", 2024, " 2026", " 2025"},
        // The conversion table suggests from the year after, and proposes it.
        {"Table_Conversion_HeureVraie_Legale", 2024, " 2026", " 2026"},
        {"Table_Conversion_HeureVraie_Legale", 2026, " 2030", " 2030"},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.e.instant.An = c.an;
        Refus(b, Table(c.table), "", "0", 1);
        bool vue = false;
        for (const DialoguesScriptes::Boite& boite : b.t.dialogues.Journal()) {
            if (boite.prompt.find("bissextile") == std::string::npos) continue;
            vue = true;
            EXPECT_EQ(boite.prompt, "   Préférer la prochaine année bissextile + 2  : " + std::string(c.suggeree))
                << c.table;
            EXPECT_EQ(boite.titre, "Année ");
            EXPECT_EQ(boite.defaut, c.defaut) << c.table << " " << c.an;
        }
        EXPECT_TRUE(vue) << c.table;
    }
    EXPECT_EQ(AnneeSuggeree(-1), 2);
    EXPECT_EQ(AnneeSuggeree(-4), -2);
}

// Scripts the questions a table asks before its year, then the year `texte`,
// its refusal, and an empty answer; returns the message of the abandon.
std::string AbandonApresRefus(Banc& b, const TableSoleil& table, const std::string& texte) {
    DialoguesScriptes& d = b.t.dialogues;
    if (table.questions == Questions::SystemeArrondiAnnee)
        d.SaisieContenant("0 : UT", "0").MessageContenant("arrondis", Reponse::Oui);
    if (table.questions == Questions::ArrondiAnneeAzimut) d.MessageContenant("arrondis", Reponse::Oui);
    d.SaisieContenant("bissextile", texte).Message(RefusSaisie(texte, AttenduAnnee())).SaisieContenant("bissextile", "");
    try {
        table.f(b.e);
    } catch (const ActionAbandonnee& a) {
        EXPECT_TRUE(d.Epuise()) << table.nom;
        return a.Prompt();
    }
    ADD_FAILURE() << table.nom << " n'est pas abandonnée après " << texte;
    return "";
}

TEST(CadreAnnuel, AnneeTapeeRefuseeEtRedemandee) {
    // Not a year, not a whole year, or a year beyond the models: refused with
    // the text named, asked again with the refused text proposed; the empty
    // answer then abandons before anything is computed or changed.
    const char* textes[] = {"abc", "20x6", "12.5.3", "-", "1e400", "99999999", "2026.5", "-0.25", "8001", "-4001"};
    for (const TableSoleil& table : Tables) {
        for (const char* texte : textes) {
            Banc b;
            b.e.rapport.TexteRapport = "ancien rapport";
            EXPECT_EQ(AbandonApresRefus(b, table, texte), MessageAnneeAbsente) << table.nom << " " << texte;
            EXPECT_EQ(b.e.rapport.TexteRapport, "") << table.nom;
            EXPECT_EQ(b.e.instant.An, 2024) << table.nom;
            EXPECT_EQ(b.t.systeme.bips, 0);
            EXPECT_FALSE(b.t.systeme.sablier);
            EXPECT_EQ(b.e.noyau.ModePrecis, 0) << table.nom;
            const auto& journal = b.t.dialogues.Journal();
            std::size_t k = 0;
            while (k < journal.size() && journal[k].prompt.find("bissextile") == std::string::npos) ++k;
            ASSERT_LT(k + 2, journal.size()) << table.nom;
            EXPECT_EQ(journal[k + 1].titre, TitreSaisieRefusee);
            EXPECT_EQ(journal[k + 2].defaut, texte) << "the refused text proposed again";
        }
    }
    EXPECT_EQ(RefusSaisie("20x6", AttenduAnnee()), "« 20x6 » n'est pas un nombre : tapez l'année, par exemple 2026");
    EXPECT_EQ(RefusSaisie("99999999", AttenduAnnee()),
              "« 99999999 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026");
    // A year from the state, not typed, keeps the computation's own limit.
    EXPECT_EQ(AnneeVerifiee(1e9), 1e9);
    EXPECT_EQ(AnneeVerifiee(-1e9), -1e9);
}

TEST(CadreAnnuel, AnneeTapeeSousSesFormes) {
    struct Cas {
        const char* reponse;
        double an;
    };
    for (const Cas& c : {Cas{" 2026 ", 2026}, Cas{"+2026", 2026}, Cas{"2,026e3", 2026}, Cas{" -500", -500},
                         Cas{"8000", 8000}, Cas{"-4000", -4000}}) {
        Banc b;
        const Grille g = LireGrille(b.Lancer("Table_Declinaison_Soleil", c.reponse, "12"));
        EXPECT_EQ(b.e.instant.An, 2024) << "the year put back";
        EtatDeTest s;
        InstantEtSoleil(s.e, c.an, 1, 1, 12);
        EXPECT_EQ(g(1, 1), SansBlancsAuxBouts(SexaDm(s.e.astre.De))) << c.reponse;
        // -500 and -4000 are leap years of the Julian calendar, 8000 of the Gregorian.
        EXPECT_EQ(g(2, 29).empty(), c.an == 2026) << c.reponse;
        if (c.an == -500) {
            EXPECT_EQ(s.e.instant.Calendrier, "Julien");
            EXPECT_DOUBLE_EQ(s.e.instant.Jj, JourJulienDeLaDate(-500, 1, 1, 12));
        }
    }
    // A table that keeps the year typed keeps the year 0.
    Banc b;
    b.Lancer("Table_Astrolabe_Lv_Ad", "0", "0");
    EXPECT_EQ(b.e.instant.An, 0);
}

TEST(CadreAnnuel, HeureRepliee) {
    struct Cas {
        double h, repliee;
    };
    for (const Cas& c : {Cas{-1, 23}, Cas{25, 1}, Cas{30, 6}, Cas{0, 0}, Cas{24, 0}, Cas{-24.5, 23.5}, Cas{12.25, 12.25}})
        EXPECT_DOUBLE_EQ(ReplierHeure(c.h), c.repliee) << c.h;
    // So large that h - Int(h / 24) x 24 loses it: folded exactly.
    for (double h : {1e300, -1e300, DBL_MAX, -DBL_MAX, 1e17 + 5}) {
        const double r = ReplierHeure(h);
        EXPECT_GE(r, 0) << h;
        EXPECT_LT(r, 24) << h;
        EXPECT_DOUBLE_EQ(r, std::fmod(std::fmod(h, 24) + 24, 24)) << h;
    }

    // The equation-of-time table computes every cell at the folded hour.
    struct Reponse {
        const char* texte;
        double heure;
    };
    for (const Reponse& r : {Reponse{"25", 1}, Reponse{"-1", 23}, Reponse{" 12,5 ", 12.5}, Reponse{"", 0},
                             Reponse{"1e14", ReplierHeure(1e14)}, Reponse{"-1e14", ReplierHeure(-1e14)}}) {
        Banc b;
        const std::string texte = b.Lancer("Table_EquationDuTemps", "2026", r.texte);
        EXPECT_DOUBLE_EQ(b.e.instant.He, r.heure) << r.texte;
        EXPECT_NE(texte.find("Heure UT : " + ArrondiTexte(r.heure, 0) + CrLf), std::string::npos) << r.texte;
        EtatDeTest s;
        InstantEtSoleil(s.e, 2026, 1, 1, r.heure);
        EXPECT_EQ(LireGrille(texte)(1, 1), SansBlancsAuxBouts(SexaMnS(s.e.astre.Eq))) << r.texte;
        for (const char* mauvais : {"nan", "NaN", "inf", "INF"})
            EXPECT_EQ(texte.find(mauvais), std::string::npos) << r.texte << " " << mauvais;
        EXPECT_EQ(b.t.dialogues.Journal()[1].titre, " Eq du T,  an :  2026");
        EXPECT_EQ(b.t.dialogues.Journal()[1].defaut, "12");
    }
}

TEST(CadreAnnuel, HeureGardeeOuTropEloignee) {
    // The declination table keeps the hour: 25 h is 1 h of the next day, -1 h
    // the last hour of the day before.
    for (double h : {25.0, -1.0, 30.0}) {
        Banc b;
        const std::string texte = b.Lancer("Table_Declinaison_Soleil", "2026", TexteNombre(h));
        EXPECT_EQ(b.e.instant.He, h);
        EXPECT_NE(texte.find(" Année :  2026 à " + SexaHm(h) + CrLf), std::string::npos);
        EtatDeTest s;
        InstantEtSoleil(s.e, 2026, 3, 1 + std::floor(h / 24), h - 24 * std::floor(h / 24));
        EXPECT_EQ(LireGrille(texte)(3, 1), SansBlancsAuxBouts(SexaDm(s.e.astre.De))) << h;
    }
    // An hour that is not a number, or one that would carry the instant out
    // of reach, is refused by every table and asked again; the table is then
    // computed at the hour given.
    for (const TableSoleil& table : Tables) {
        if (!Questions2Heures(table)) continue;
        const bool garde = std::string(table.nom) != "Table_EquationDuTemps";
        for (const char* heure : {"abc", "12.5.3", "-", "1e300", "-1e300", "1000001"}) {
            if (!garde && (std::string(heure) == "1000001")) continue;
            Banc b;
            const std::string refus =
                RefusSaisie(heure, garde ? NombreAttendu{"l'heure UT en heures décimales", "12", -1e6, 1e6}
                                         : NombreAttendu{"l'heure UT en heures décimales", "12"});
            EXPECT_NE(refus, "") << heure;
            b.Lancer(table, "2026", heure, true, 3, refus, "12");
            EXPECT_EQ(b.e.instant.He, 12) << table.nom << " " << heure;
            for (const char* mauvais : {"nan", "NaN", "inf", "INF"})
                EXPECT_EQ(b.e.rapport.TexteRapport.find(mauvais), std::string::npos) << table.nom << " " << heure;
        }
    }
}

TEST(CadreAnnuel, ChaqueSortieRemetPointeurModePrecisEtAnnee) {
    struct Cas {
        RemiseAn remise;
        bool precis;
        bool abandon;
    };
    const Cas cas[] = {{RemiseAn::Oui, true, true},  {RemiseAn::Non, true, true},  {RemiseAn::Oui, false, true},
                       {RemiseAn::Oui, true, false}, {RemiseAn::Non, false, false}};
    for (const Cas& c : cas) {
        Banc b;
        try {
            CadreAnnuel cadre(b.e, c.remise, c.precis);
            EXPECT_EQ(b.e.noyau.ModePrecis, c.precis ? -1 : 0);
            b.e.instant.An = 1999;
            cadre.Sablier();
            EXPECT_TRUE(b.t.systeme.sablier);
            if (c.abandon) throw ActionAbandonnee(" Abs (Si) > 1 ", 0, "AsinD");
            cadre.Terminer();
        } catch (const ActionAbandonnee&) {
        }
        EXPECT_FALSE(b.t.systeme.sablier);
        EXPECT_EQ(b.e.noyau.ModePrecis, 0);
        EXPECT_EQ(b.e.instant.An, c.remise == RemiseAn::Oui ? 2024 : 1999);
        EXPECT_EQ(b.t.systeme.bips, c.abandon ? 0 : 1);
    }
}

TEST(CadreAnnuel, PiedsDePage) {
    Banc b;
    b.e.rapport.TexteRapport = "T";
    PiedCalculEffectue(b.e, false);
    EXPECT_EQ(b.e.rapport.TexteRapport, "T Calcul effectué par le logiciel Umbrafex le : 07/03/2026 à   14h  6m " +
                                            CrLf + "          Fin" + CrLf);
    EXPECT_EQ(LigneCalculEffectue(b.e), LigneCalcul);
    b.e.rapport.TexteRapport = "T";
    PiedCalculEffectue(b.e, true);
    EXPECT_EQ(b.e.rapport.TexteRapport, "T" + LigneCalcul + Tab + "          Fin" + CrLf);
    b.e.rapport.TexteRapport = "T";
    PiedFin(b.e);
    EXPECT_EQ(b.e.rapport.TexteRapport, "T          Fin" + CrLf);
    // A single-digit day and month take their zero.
    b.t.horloge.local = {2031, 11, 5, 9, 0, 0};
    EXPECT_EQ(DateCourte(b.e), "05/11/2031");
}

// What each table leaves: the year put back or the year typed, the loop
// variables, the hour, the precise mode off, the default pointer, one beep.
TEST(CadreAnnuel, EtatLaisseParChaqueTable) {
    struct Cas {
        const char* table;
        const char* autre;
        double An, Mo, Jo, He;
    };
    const double garde = -999;  // not checked
    const Cas cas[] = {
        {"Table_Declinaison_Soleil", "25", 2024, 12, 31, 25},
        {"Table_EquationDuTemps", "25", 2024, 12, 31, 1},
        {"Table_TempsDePassage_Soleil", "0", 2024, 12, 31, 12},
        {"Table_Passage_Azimut", "-60", 2024, 12, 31, garde},
        {"Table_De_Eq_DureeJour", "6.5", 2026, 1, 1, 6.5},
        {"Table_De_Eq_PetitCalendrier", "6.5", 2026, 13, 32, 6.5},
        {"Table_Astrolabe_Lv_Ad", "6.5", 2026, 1, 1, 6.5},
        {"Table_Conversion_HeureVraie_Legale", "6.5", 2024, 13, 41, 6.5},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.e.noyau.ModePrecis = 0;
        const std::string texte = b.Lancer(c.table, "2026", c.autre);
        EXPECT_EQ(b.e.instant.An, c.An) << c.table;
        EXPECT_EQ(b.e.instant.Mo, c.Mo) << c.table;
        EXPECT_EQ(b.e.instant.Jo, c.Jo) << c.table;
        if (c.He != garde) {
            EXPECT_EQ(b.e.instant.He, c.He) << c.table;
        }
        EXPECT_EQ(b.e.noyau.ModePrecis, 0) << c.table;
        EXPECT_FALSE(b.t.systeme.sablier) << c.table;
        EXPECT_EQ(b.t.systeme.bips, 1) << c.table;
        for (const char* mauvais : {"nan", "NaN", "inf", "INF"})
            EXPECT_EQ(texte.find(mauvais), std::string::npos) << c.table << " " << mauvais;
        // The grid tables leave the last day of December and its month's length.
        if (c.Mo == 12) {
            EXPECT_EQ(b.e.instant.NbJoursMois, 31) << c.table;
        }
    }
}
