// Easter and the feasts of a year: both computus against methods written
// here, the feast block with its thresholds, the calendar table's feast
// column, the running lists and the list report of early Easters.
#include <gtest/gtest.h>

#include "banc_calendriers.h"
#include "banc_tables.h"
#include "core/annee_des_tables.h"
#include "core/erreurs.h"
#include "reports/calendriers.h"
#include "support/plateforme_scriptee.h"

using namespace banc_calendriers;
using banc_tables::Lignes;

namespace {

// The feast block of a year by the routine its callers choose.
std::string Bloc(Etat& e, double an) {
    e.instant.An = an;
    std::string texte = "avant";
    if (an > 1582) Fetes_Gregorien(e, texte);
    else Fetes_Julien(e, texte);
    return texte;
}

// The date text of the line that starts with `libelle`, or "".
std::string DateDe(const std::string& bloc, const std::string& libelle) {
    for (const std::string& l : Lignes(bloc)) {
        const std::string debut = " " + libelle + "\t";
        // The line ends with the blank that opens CrLf.
        if (l.compare(0, debut.size(), debut) == 0) return l.substr(debut.size(), l.size() - debut.size() - 1);
    }
    return "";
}

}  // namespace

TEST(Paques, ContreUneAutreMethode) {
    // Gregorian years against Gauss's algorithm, Julian ones against the
    // Sunday after the Paschal full Moon; the block dates Easter on a Sunday.
    struct Cas {
        int premier, dernier;
        DatePaques (*computus)(double);
        Jour (*autre)(std::int64_t);
    };
    const Cas cas[] = {{1583, 4099, PaquesGregorien, PaquesGauss}, {40, 1582, PaquesJulien, PaquesJulienParLaLune}};
    for (const Cas& c : cas) {
        EtatDeTest s;
        for (int an = c.premier; an <= c.dernier; ++an) {
            const Jour j = c.autre(an);
            const DatePaques p = c.computus(an);
            ASSERT_EQ(p.mois, j.mois) << an;
            ASSERT_EQ(p.jour, j.jour) << an;
            const std::string date = DateDe(Bloc(s.e, an), "Pâques ");
            ASSERT_EQ(date, DateTexte(an, j.mois, j.jour)) << an;
            ASSERT_EQ(date.substr(0, 3), "Di.") << an;
            // Gregorian Easter from 22 March to 25 April.
            if (an > 1582) {
                ASSERT_TRUE(j.mois == 3 ? j.jour >= 22 : j.jour <= 25) << an;
            }
        }
    }
}

TEST(Paques, AnneeNonEntiereOuTropEloigneeAbandonnee) {
    for (double an : {2026.5, 1e15, -1e15}) {
        EXPECT_THROW(PaquesGregorien(an), ActionAbandonnee) << an;
        EXPECT_THROW(PaquesJulien(an), ActionAbandonnee) << an;
    }
    // Whole years up to the tables' limit, negative ones included, are computed.
    EXPECT_NO_THROW(PaquesGregorien(AnneeLimite));
    EXPECT_NO_THROW(PaquesJulien(-AnneeLimite));
}

TEST(Fetes, BlocGregorienDe2026) {
    EtatDeTest s;
    s.e.calendriers.TabCalendrier[5][14][1] = "autre";
    const std::string bloc = Bloc(s.e, 2026);
    std::string attendu = CrLf + CrLf + " Fêtes chrétiennes : " + CrLf;
    attendu += "Pâques \t" + DateTexte(2026, 4, 5) + CrLf;
    attendu += "Lundi de Pâques \t" + DateTexte(2026, 4, 6) + CrLf;
    attendu += "Ascension \t" + DateTexte(2026, 5, 14) + CrLf;
    attendu += "Pentecôte\t" + DateTexte(2026, 5, 24) + CrLf;
    attendu += "Lundi de Pentecôte\t" + DateTexte(2026, 5, 25) + CrLf;
    attendu += "Assomption  \t" + DateTexte(2026, 8, 15) + CrLf;
    attendu += "Toussaint\t" + DateTexte(2026, 11, 1) + CrLf;
    attendu += " Noël \t" + DateTexte(2026, 12, 25) + CrLf;
    attendu += CrLf + " Fêtes nationales  : " + CrLf;
    attendu += " Jour de l'an \t" + DateTexte(2026, 1, 1) + CrLf;
    attendu += " Fête du Travail \t" + DateTexte(2026, 5, 1) + CrLf;
    attendu += " Fin de la Guerre Mondiale 1939/ 1945 en Europe \t" + DateTexte(2026, 5, 8) + CrLf;
    attendu += " Fête Nationale\t" + DateTexte(2026, 7, 14) + CrLf;
    attendu += " Armistice de 1918\t" + DateTexte(2026, 11, 11) + CrLf;
    EXPECT_EQ(bloc, attendu);
    EXPECT_EQ(DateTexte(2026, 4, 5), "Di.5.4.2026       ");

    const auto& c = s.e.calendriers.TabCalendrier;
    EXPECT_EQ(c[4][5][1], "Pâques ");
    EXPECT_EQ(c[4][6][1], "Lundi de Pâques ");
    EXPECT_EQ(c[5][14][1], "Ascension");
    EXPECT_EQ(c[5][24][1], "Pentecôte");
    EXPECT_EQ(c[5][25][1], "Lundi de Pentecôte");
    // Fixed feasts and national days are not written by the routine.
    EXPECT_EQ(c[12][25][1], "");
    EXPECT_EQ(c[7][14][1], "");
    // The instant is left on 11 November at 0 h, An unchanged.
    EXPECT_EQ(s.e.instant.An, 2026);
    EXPECT_EQ(s.e.instant.Mo, 11);
    EXPECT_EQ(s.e.instant.Jo, 11);
    EXPECT_EQ(s.e.instant.He, 0);
    EXPECT_EQ(s.e.instant.MoInv, 11);
    EXPECT_EQ(s.e.instant.JoInv, 11);
}

TEST(Fetes, SeuilsDesFetesNationales) {
    struct Cas {
        int an;
        const char* libelle;
        bool liste;
    };
    const Cas cas[] = {
        {1789, " Fête Nationale", false}, {1790, " Fête Nationale", true},
        {1945, " Fin de la Guerre Mondiale 1939/ 1945 en Europe ", false},
        {1946, " Fin de la Guerre Mondiale 1939/ 1945 en Europe ", true},
        {1936, " Fête du Travail ", false}, {1937, " Fête du Travail ", true},
        {1918, " Armistice de 1918", false}, {1919, " Armistice de 1918", true},
        {1600, " Jour de l'an ", true},
    };
    for (const Cas& c : cas) {
        EtatDeTest s;
        const std::string bloc = Bloc(s.e, c.an);
        EXPECT_EQ(bloc.find(CrLf + c.libelle + "\t") != std::string::npos, c.liste) << c.an << c.libelle;
        // Every national day is dated, listed or not: the last is 11 November.
        EXPECT_EQ(s.e.instant.Mo, 11) << c.an;
        EXPECT_EQ(s.e.instant.Jo, 11) << c.an;
    }
}

TEST(Fetes, ListesEtCaseDuTableau) {
    struct Cas {
        int an;
        std::string precoces, tardives;
    };
    const Cas cas[] = {
        {2285, CrLf + DateTexte(2285, 3, 22), ""},
        {2024, "", ""},
        {2038, "", CrLf + DateTexte(2038, 6, 3)},
        {2008, CrLf + DateTexte(2008, 3, 23), ""},
    };
    for (const Cas& c : cas) {
        EtatDeTest s;
        s.e.calendriers.ListePaquesPrecoces = "P";
        s.e.calendriers.ListeAscensionsTardives = "A";
        s.e.calendriers.TabCalendrier[5][1][1] = " Fête du Travail ";
        Bloc(s.e, c.an);
        EXPECT_EQ(s.e.calendriers.ListePaquesPrecoces, "P" + c.precoces) << c.an;
        EXPECT_EQ(s.e.calendriers.ListeAscensionsTardives, "A" + c.tardives) << c.an;
        // 2008: the Ascension on 1 May replaces the cell's national day.
        if (c.an == 2008) {
            EXPECT_EQ(s.e.calendriers.TabCalendrier[5][1][1], "Ascension");
        }
    }
}

TEST(Fetes, Julien) {
    // Below the year 40 nothing at all changes.
    EtatDeTest s;
    s.e.instant.Mo = 7;
    s.e.instant.He = 5;
    std::string texte = "inchangé";
    s.e.instant.An = 39;
    Fetes_Julien(s.e, texte);
    EXPECT_EQ(texte, "inchangé");
    EXPECT_EQ(s.e.instant.Mo, 7);
    EXPECT_EQ(s.e.instant.He, 5);
    for (int an : {-500, 0}) {
        s.e.instant.An = an;
        Fetes_Julien(s.e, texte);
        EXPECT_EQ(texte, "inchangé") << an;
    }

    // The year 40: Easter on 17 April of the Julian calendar; "Ascension "
    // with its blank in the table; no national days.
    const std::string b40 = Bloc(s.e, 40);
    EXPECT_EQ(DateDe(b40, "Pâques "), DateTexte(40, 4, 17));
    EXPECT_EQ(b40.find("nationales"), std::string::npos);
    EXPECT_EQ(s.e.calendriers.TabCalendrier[5][26][1], "Ascension ");
    EXPECT_EQ(s.e.instant.Mo, 12);
    EXPECT_EQ(s.e.instant.Jo, 25);
    EXPECT_EQ(s.e.instant.He, 0);

    // 1582: Easter and the Assumption in the Julian calendar, All Saints and
    // Christmas after the reform.
    const std::string b = Bloc(s.e, 1582);
    EXPECT_EQ(DateDe(b, "Pâques "), DateTexte(1582, 4, 15));
    EXPECT_EQ(DateDe(b, "Assomption  "), DateTexte(1582, 8, 15));
    EXPECT_EQ(DateDe(b, "Toussaint"), DateTexte(1582, 11, 1));
    EXPECT_EQ(DateDe(b, " Noël "), DateTexte(1582, 12, 25));
    EXPECT_EQ(DateDe(b, "Toussaint").substr(0, 3), "Lu.") << "1 November 1582 (Gregorian) was a Monday";
}

TEST(PaquesPrecoces, ListeDe1920A2120) {
    EtatDeTest s;
    std::string precoces = " De 1920 à 2120" + CrLf + "Pâques précoces (du 22 au 26 mars) : ";
    std::string tardives = CrLf + " Ascensions tardives  (en juin) :";
    int nPrecoces = 0, nTardives = 0;
    for (int an = 1920; an <= 2120; ++an) {
        const Jour p = PaquesGauss(an);
        if (p.mois == 3 && p.jour <= 26) {
            precoces += CrLf + DateTexte(an, 3, p.jour);
            ++nPrecoces;
        }
        // The Ascension, 39 days after Easter, by day numbers.
        const std::int64_t asc = NumeroDuJour(an, p.mois, p.jour) + 39;
        const std::int64_t juin = NumeroDuJour(an, 6, 1);
        if (asc >= juin && asc < juin + 30) {
            tardives += CrLf + DateTexte(an, 6, static_cast<int>(asc - juin + 1));
            ++nTardives;
        }
    }
    EXPECT_EQ(nPrecoces, 13);
    EXPECT_EQ(nTardives, 6);
    const std::string attendu = precoces + CrLf + tardives;
    for (int fois = 0; fois < 2; ++fois) {
        Liste_PaquesPrecoces_AscensionsTardives(s.e);
        EXPECT_EQ(s.e.rapport.TexteRapport, attendu) << fois;
        EXPECT_EQ(s.e.instant.An, 2120);
    }
    for (const char* d : {"Di.24.3.1940", "Di.25.3.1951", "Di.26.3.1967", "Di.26.3.1978", "Di.26.3.1989",
                          "Di.23.3.2008", "Di.25.3.2035", "Di.25.3.2046", "Di.26.3.2062", "Di.26.3.2073",
                          "Di.26.3.2084", "Di.25.3.2103", "Di.26.3.2119", "Je.3.6.1943", "Je.1.6.2000",
                          "Je.2.6.2011", "Je.3.6.2038", "Je.1.6.2079", "Je.2.6.2095"})
        EXPECT_NE(attendu.find(d), std::string::npos) << d;
}
