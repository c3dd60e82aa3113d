// The ordinary calendar with its saints and feasts, the saint data, and the
// Friday the 13ths, against dates and weekdays computed here.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "banc_calendriers.h"
#include "banc_tables.h"
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "reports/calendriers.h"

using namespace banc_calendriers;
using banc_tables::Banc;
using banc_tables::Champs;
using banc_tables::LigneCalcul;
using banc_tables::Lignes;

namespace {

// Counts UTF-8 code points, not bytes: a byte whose top two bits are 10 is a continuation and is
// skipped. "é" is two bytes and counts as 1, so accented saint names are measured as they are
// displayed.
int Caracteres(const std::string& t) {
    int n = 0;
    for (unsigned char c : t) n += (c & 0xC0) != 0x80;
    return n;
}
// Pads with spaces up to n code points and never truncates. A text already n or wider comes back
// unchanged, which is how a saint longer than the 28-wide field stays whole.
std::string Rempli(std::string t, int n) {
    const int l = Caracteres(t);
    if (l < n) t.append(static_cast<std::size_t>(n - l), ' ');
    return t;
}

// Scripts the one year answer, runs the calendar and checks that every scripted dialogue was used.
// An abandonment is not caught here and reaches the calling test.
std::string Calendrier(Banc& b, const std::string& annee) {
    b.t.dialogues.SaisieContenant("bissextile", annee);
    Calendrier_Ordinaire(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    return b.e.rapport.TexteRapport;
}

// A day line of the calendar: its date text, saint and feast fields.
struct LigneJour {
    // js is the three-character weekday prefix such as "Lu.". saint and fete are the second and
    // third tab-separated fields, kept with their padding.
    std::string js, saint, fete;
    bool apresVide = false;  // an empty line before it
};
// By "day.month" ("5.4"), in the order of the text.
struct Jours {
    // A key read twice overwrites the earlier entry in parDate, while ordre keeps every day line,
    // so ordre.size() counts the lines themselves.
    std::map<std::string, LigneJour> parDate;
    std::vector<std::string> ordre;
    int entetes = 0, entetesApresVide = 0;
};

Jours LireJours(const std::string& texte) {
    Jours j;
    const std::vector<std::string> l = Lignes(texte);
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::vector<std::string> c = Champs(l[i]);
        // A preceding line of exactly one or two spaces is what counts as empty here.
        const bool vide = i > 0 && (l[i - 1] == " " || l[i - 1] == "  ");
        // A month header is a line of two fields whose second character is a tab. It is counted
        // and never parsed as a day.
        if (c.size() == 2 && l[i].size() > 2 && l[i][1] == '\t') {
            ++j.entetes;
            j.entetesApresVide += vide;
            continue;
        }
        // Day lines have four fields: date, saint, feast, and whatever follows the final tab.
        if (c.size() != 4) continue;
        // The date starts after the weekday at index 4 and runs to the next space, for example
        // "1.1.2026". The year after the last dot is then cut off, giving "1.1". A negative year
        // such as "-500" still has its dot before it, so it is cut the same way.
        const std::string date = c[0].substr(4, c[0].find(' ', 4) - 4);  // " Je.1.1.2026 ..."
        const std::string jourMois = date.substr(0, date.rfind('.'));
        j.parDate[jourMois] = {c[0].substr(1, 3), c[1], c[2], vide};
        j.ordre.push_back(jourMois);
    }
    return j;
}

// The dated feasts of the calendar and the first year after which each shows.
struct FeteAttendue {
    int mois, jour;
    const char* libelle;
    int depuis;
};
// depuis is the last year without the feast. The tests expect the label only in years strictly
// after it: 1789 has no Fête Nationale, 1790 has it.
const FeteAttendue Datees[] = {
    {1, 1, " Jour de l'an ", 800},       {5, 1, " Fête du Travail ", 1936},
    {5, 8, " Fin de la Guerre Mondiale 1939/ 1945 en Europe ", 1945},
    {7, 14, " Fête Nationale", 1789},    {8, 15, "Assomption  ", 50},
    {11, 1, "Toussaint", 600},           {11, 11, " Armistice de 1918", 1918},
    {12, 25, " Noël ", 0},
};

}  // namespace

// Of the 12 × 31 cells, exactly the six impossible dates are empty. Every other text is at most 37
// code points, ends with a space and does not start with one. Months 0 and 13 give empty text
// instead of failing.
TEST(Saints, SixCasesVidesEtTextesCourts) {
    const std::set<std::pair<int, int>> inexistants = {{2, 30}, {2, 31}, {4, 31}, {6, 31}, {9, 31}, {11, 31}};
    int vides = 0, longs = 0;
    for (int m = 1; m <= 12; ++m) {
        for (int j = 1; j <= 31; ++j) {
            const std::string& s = SaintDuJour(m, j);
            if (s.empty()) {
                ++vides;
                EXPECT_TRUE(inexistants.count({m, j})) << m << "/" << j;
                continue;
            }
            EXPECT_LE(Caracteres(s), 37) << s;
            EXPECT_EQ(s.back(), ' ') << s;
            EXPECT_NE(s.front(), ' ') << s;
            longs += Caracteres(s) > 28;
        }
    }
    EXPECT_EQ(vides, 6);
    EXPECT_GT(longs, 0) << "some texts are wider than the saint field";
    EXPECT_EQ(SaintDuJour(2, 29), "St Auguste ");
    EXPECT_EQ(SaintDuJour(0, 1), "");
    EXPECT_EQ(SaintDuJour(13, 1), "");
}

// Column 0 takes the saints and column 1 the dated feasts. Cells the table does not own, like the
// preset Easter, are left alone. Mo and Jo stay at the loop's last values, 12 and 31.
TEST(Saints, TableEtFetesDatees) {
    EtatDeTest s;
    auto& c = s.e.calendriers.TabCalendrier;
    c[4][5][1] = "Pâques ";
    c[7][14][1] = "ancien";
    // The year 0: the saints, no dated feast, other cells kept.
    s.e.instant.An = 0;
    Table_Saints(s.e);
    EXPECT_EQ(c[1][3][0], "Ste Geneviève ");
    EXPECT_EQ(c[2][30][0], "");
    EXPECT_EQ(c[4][5][1], "Pâques ");
    EXPECT_EQ(c[7][14][1], "ancien");
    EXPECT_EQ(c[12][25][1], "");
    EXPECT_EQ(s.e.instant.Mo, 12);
    EXPECT_EQ(s.e.instant.Jo, 31);
    for (const FeteAttendue& f : Datees) {
        for (int an : {f.depuis, f.depuis + 1}) {
            EtatDeTest t;
            t.e.instant.An = an;
            Table_Saints(t.e);
            EXPECT_EQ(t.e.calendriers.TabCalendrier[f.mois][f.jour][1], an > f.depuis ? f.libelle : "")
                << f.libelle << an;
        }
    }
}

// Rebuilds the whole 2026 text independently and compares it byte for byte, including the
// dialogue's suggested and default year.
TEST(CalendrierOrdinaire, TexteEntierDe2026) {
    Banc b;
    b.e.instant.An = 2026;
    const std::string texte = Calendrier(b, "2026");
    const auto& journal = b.t.dialogues.Journal();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].prompt, "   Préférer la prochaine année bissextile + 2  :  2026");
    EXPECT_EQ(journal[0].titre, "Année ");
    EXPECT_EQ(journal[0].defaut, " 2026");

    std::map<std::pair<int, int>, std::string> fetes;
    for (const FeteAttendue& f : Datees) fetes[{f.mois, f.jour}] = f.libelle;
    const Jour p = PaquesGauss(2026);
    const std::int64_t paques = NumeroDuJour(2026, p.mois, p.jour);
    std::string r = "\r\n\t Calendrier ordinaire" + CrLf + "\r\t Année :  2026" + CrLf + CrLf;
    const int jours[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const char* mobiles[] = {"Pâques ", "Lundi de Pâques ", "Ascension", "Pentecôte", "Lundi de Pentecôte"};
    // Easter, Easter Monday, Ascension, Pentecost and Whit Monday, as day offsets from Gauss's
    // Easter.
    const int decalages[] = {0, 1, 39, 49, 50};
    for (int m = 1; m <= 12; ++m) {
        // nb only receives NomDuMois's output; it is not read here.
        double nb = 0;
        r += CrLf + Tab + NomDuMois(m, 2026, nb) + "  2026" + CrLf;
        for (int d = 1; d <= jours[m]; ++d) {
            const std::int64_t n = NumeroDuJour(2026, m, d);
            // Weekday 0 is Monday. Each Monday's line is preceded by an empty line.
            if (JourDeLaSemaine(n) == 0) r += CrLf;
            std::string fete = fetes.count({m, d}) ? fetes[{m, d}] : "";
            // A movable feast replaces any dated one on the same day. In 2008, Easter on 23 March
            // puts Ascension on 1 May, displacing the Fête du Travail, as the case table below
            // expects.
            for (int k = 0; k < 5; ++k)
                if (n == paques + decalages[k]) fete = mobiles[k];
            r += DateTexte(2026, m, d) + Tab + Rempli(SaintDuJour(m, d), 28) + "  " + Tab + fete + Tab + CrLf;
        }
    }
    r += CrLf + LigneCalcul + "          Fin" + CrLf;
    EXPECT_EQ(texte, r);
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_FALSE(b.t.systeme.sablier);
}

// Line counts follow the calendar: 366 for 2008, 2000 and 8000, and 355 for 1582, which is 365
// minus the ten dropped October days. 1900 is a Gregorian common year. 1582 takes its Easter from
// the Julian computus.
TEST(CalendrierOrdinaire, FetesDesAnneesEtJoursDeLAnnee) {
    struct Cas {
        const char* annee;
        std::size_t lignes;
        std::map<std::string, std::string> fetes;  // "day.month" -> feast field
    };
    const Cas cas[] = {
        {"2026", 365,
         {{"1.1", " Jour de l'an "}, {"5.4", "Pâques "}, {"14.5", "Ascension"}, {"14.7", " Fête Nationale"},
          {"8.5", " Fin de la Guerre Mondiale 1939/ 1945 en Europe "}, {"1.5", " Fête du Travail "}}},
        {"2008", 366, {{"1.5", "Ascension"}, {"23.3", "Pâques "}, {"29.2", ""}}},
        {"1789", 365, {{"14.7", ""}}},
        {"1790", 365, {{"14.7", " Fête Nationale"}}},
        // 1582: Easter of the Julian computus, ten days dropped in October.
        {"1582", 355, {{"15.4", "Pâques "}, {"15.8", "Assomption  "}, {"1.11", "Toussaint"}}},
        {"1900", 365, {{"15.4", "Pâques "}}},
        {"2000", 366, {{"23.4", "Pâques "}}},
        {"8000", 366, {{"1.1", " Jour de l'an "}, {"29.2", ""}}},
    };
    for (const Cas& c : cas) {
        Banc b;
        const Jours j = LireJours(Calendrier(b, c.annee));
        EXPECT_EQ(j.ordre.size(), c.lignes) << c.annee;
        EXPECT_EQ(j.entetes, 12) << c.annee;
        EXPECT_EQ(j.entetesApresVide, 12) << c.annee;
        for (const auto& [date, fete] : c.fetes) {
            ASSERT_TRUE(j.parDate.count(date)) << c.annee << " " << date;
            EXPECT_EQ(j.parDate.at(date).fete, fete) << c.annee << " " << date;
        }
        // Every Monday's line, and only those, follows an empty line.
        for (const auto& [date, l] : j.parDate) EXPECT_EQ(l.apresVide, l.js == "Lu.") << c.annee << " " << date;
        // Whatever year is typed, the instant's year returns to the test bench's 2024.
        EXPECT_EQ(b.e.instant.An, 2024) << "the year of the instant back";
    }
    Banc b;
    const Jours j = LireJours(Calendrier(b, "1582"));
    // In 1582, Thursday 4 October is followed directly by Friday 15 October.
    const auto quatre = std::find(j.ordre.begin(), j.ordre.end(), "4.10");
    ASSERT_NE(quatre, j.ordre.end());
    EXPECT_EQ(*(quatre + 1), "15.10");
    EXPECT_EQ(j.parDate.at("15.10").js, "Ve.");
    EXPECT_EQ(j.parDate.count("29.2"), 0u) << "1582 is a common year";
}

TEST(CalendrierOrdinaire, SeuilsDesFetesAnciennes) {
    // The days that carry a feast: the Julian movable feasts from the year
    // 40, found here from the Paschal full Moon, and the dated ones after
    // their first year.
    auto Attendues = [](int an) {
        std::set<std::string> f;
        if (an >= 40) {
            const Jour p = PaquesJulienParLaLune(an);
            const std::int64_t paques = NumeroJulien(an, p.mois, p.jour);
            for (int k : {0, 1, 39, 49, 50}) {
                for (int m = 3; m <= 6; ++m) {
                    const std::int64_t d = paques + k - NumeroJulien(an, m, 1) + 1;
                    if (d >= 1 && d <= 31 && paques + k < NumeroJulien(an, m + 1, 1))
                        f.insert(std::to_string(d) + "." + std::to_string(m));
                }
            }
        }
        // Noël's depuis is 0, so the year 0 has no feast at all and the year 1 has only Noël.
        for (const FeteAttendue& d : Datees)
            if (an > d.depuis) f.insert(std::to_string(d.jour) + "." + std::to_string(d.mois));
        return f;
    };
    struct Cas {
        const char* annee;
        int an;
    };
    // " +0 " is parsed as 0. The years around 40, 50, 600 and 800 sit on each side of a threshold.
    const Cas cas[] = {{"0", 0}, {" +0 ", 0}, {"-500", -500}, {"1", 1}, {"39", 39}, {"40", 40},
                       {"50", 50}, {"51", 51}, {"600", 600}, {"601", 601}, {"800", 800}, {"801", 801}};
    for (const Cas& c : cas) {
        Banc b;
        const Jours j = LireJours(Calendrier(b, c.annee));
        std::set<std::string> avecFete;
        for (const auto& [date, l] : j.parDate)
            if (!l.fete.empty()) avecFete.insert(date);
        EXPECT_EQ(avecFete, Attendues(c.an)) << c.annee;
        // The saints do not depend on the year: 3 January carries the same padded saint in every
        // case.
        EXPECT_EQ(j.parDate.at("3.1").saint, Rempli("Ste Geneviève ", 28) + "  ") << c.annee;
    }
    EXPECT_EQ(Attendues(40), (std::set<std::string>{"17.4", "18.4", "26.5", "5.6", "6.6", "25.12"}));
    for (const auto& [an, date, fete] : {std::tuple{"600", "1.11", ""}, std::tuple{"601", "1.11", "Toussaint"},
                                         std::tuple{"800", "1.1", ""}, std::tuple{"801", "1.1", " Jour de l'an "}}) {
        Banc b;
        EXPECT_EQ(LireJours(Calendrier(b, an)).parDate.at(date).fete, fete) << an;
    }
}

// "Sts Michel, Gabriel et Raphaël " is wider than 28 and comes out whole, followed only by the two
// separator spaces.
TEST(CalendrierOrdinaire, SaintLongNonCoupeEtAnneeRefusee) {
    Banc b;
    const Jours j = LireJours(Calendrier(b, "2026"));
    EXPECT_EQ(j.parDate.at("29.9").saint, "Sts Michel, Gabriel et Raphaël   ");
    EXPECT_EQ(j.parDate.at("6.1").saint, Rempli("St Mélaine ", 28) + "  ");

    // A year that is not whole: the refusal, asked again; the empty answer
    // then abandons: no calendar, the year back.
    Banc r;
    r.t.dialogues.SaisieContenant("bissextile", "2026.5")
        .Message(RefusSaisie("2026.5", AttenduAnnee()))
        .SaisieContenant("bissextile", "");
    // The empty answer after the refusal abandons before anything is written. The report stays
    // empty, the year is back and the hourglass is off.
    EXPECT_THROW(Calendrier_Ordinaire(r.e), ActionAbandonnee);
    EXPECT_EQ(r.e.rapport.TexteRapport, "");
    EXPECT_EQ(r.e.instant.An, 2024);
    EXPECT_FALSE(r.t.systeme.sablier);
}

namespace {

// The Friday list built here: years from an - 1, a year's dates after its
// label, until a hundred are counted after a whole year.
std::string Vendredis(std::int64_t an) {
    std::string corps = CrLf;
    int n = 0;
    // The n < 100 test runs only between years, so the year reaching 100 is finished in full. The
    // loop also stops after an + 100 whatever the count.
    for (std::int64_t y = an - 1; y <= an + 100 && n < 100; ++y) {
        // Non-negative years get a leading space where a negative year has its minus sign.
        corps += CrLf + (y < 0 ? "" : " ") + std::to_string(y) + " : ";
        for (int m = 1; m <= 12; ++m) {
            // Weekday 4 is Friday, counting Monday as 0.
            if (JourDeLaSemaine(NumeroDuJour(y, m, 13)) != 4) continue;
            ++n;
            // Each date is padded to 14 characters: "Ve.13.6.2025  " and "Ve.13.11.2026 " both
            // have length 14.
            corps += Tab + " " + DateTexte(y, m, 13, 14);
        }
    }
    const std::string premier = (an - 1 < 0 ? "" : " ") + std::to_string(an - 1);
    // The header states the real count n, which can pass 100 when the last year adds more than
    // one.
    return CrLf + "  Les " + std::to_string(n) + " vendredis 13 à partir de l'an " + premier + "." + corps + CrLf;
}

}  // namespace

// The routine leaves An unchanged, the hour at 12 and the month loop variable at 13.
TEST(Vendredis13, ContreUneEnumerationDesJours) {
    for (double an : {2026.0, 1583.0, 1900.0, 2101.0, -100.0}) {
        EtatDeTest s;
        s.e.instant.An = an;
        Vendredis_13(s.e);
        EXPECT_EQ(s.e.rapport.TexteRapport, Vendredis(static_cast<std::int64_t>(an))) << an;
        EXPECT_EQ(s.e.instant.An, an);
        EXPECT_EQ(s.e.instant.He, 12);
        EXPECT_EQ(s.e.instant.Mo, 13) << "the month loop is left one step past its end";
    }
    // 2026: from 2025 (13 June only) to 2082, exactly a hundred.
    EtatDeTest s;
    s.e.instant.An = 2026;
    Vendredis_13(s.e);
    const std::string& t = s.e.rapport.TexteRapport;
    EXPECT_EQ(t.rfind(CrLf + "  Les 100 vendredis 13 à partir de l'an  2025." + CrLf, 0), 0u);
    EXPECT_NE(t.find(CrLf + " 2025 : " + Tab + " Ve.13.6.2025  " + CrLf), std::string::npos);
    EXPECT_NE(t.find(CrLf + " 2026 : " + Tab + " Ve.13.2.2026  " + Tab + " Ve.13.3.2026  " + Tab + " Ve.13.11.2026 " +
                     CrLf),
              std::string::npos);
    EXPECT_NE(t.find(" 2082 : "), std::string::npos);
    EXPECT_EQ(t.find(" 2083 : "), std::string::npos);
    // 1583 starts in 1582, whose October lost ten days.
    s.e.instant.An = 1583;
    Vendredis_13(s.e);
    EXPECT_NE(s.e.rapport.TexteRapport.find(CrLf + " 1582 : "), std::string::npos);
}

// A year too far away abandons with MessageAnneeTropEloignee and a non-whole year with
// MessageAnneeNonEntiere. In both cases the state's year and the existing report are left
// untouched.
TEST(Vendredis13, AnneeLointaineRefusee) {
    for (double an : {1e15, -1e15, 2026.5}) {
        EtatDeTest s;
        s.e.instant.An = an;
        s.e.rapport.TexteRapport = "avant";
        try {
            Vendredis_13(s.e);
            ADD_FAILURE() << an;
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), an == 2026.5 ? MessageAnneeNonEntiere : MessageAnneeTropEloignee);
        }
        EXPECT_EQ(s.e.instant.An, an);
        EXPECT_EQ(s.e.rapport.TexteRapport, "avant");
    }
}
