// The tables with a line a day (declination, equation of time and day
// lengths; the astrolabe table), the small calendar grid and the true-to-legal
// time table.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_tables.h"
#include "core/calendrier.h"
#include "core/sexagesimal.h"
#include "support/instant_essai.h"

using namespace banc_tables;

namespace {

const std::string Lf = "\n";
const std::string CrLfSeul = "\r\n";
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The expected cells are right-aligned to n characters through Cadrer_Droite.
std::string Rempli(std::string t, int n) { return Cadrer_Droite(t, n); }

// Index 0 is Monday; the expected texts step an index through this array modulo 7.
const char* const Semaine[7] = {"Lu.", "Ma.", "Me.", "Je.", "Ve.", "Sa.", "Di."};

// Gregorian rule only: 1900 is common and 2000 is leap. It serves the expected texts of 2024 to
// 2026 and the day counts of 2026.
bool Bissextile(int an) { return an % 4 == 0 && (an % 100 != 0 || an % 400 == 0); }
// Month m runs from 1 to 12, and index 0 of the table is never read. For example, (2024, 2) gives
// 29 and (2026, 2) gives 28.
int JoursDuMois(int an, int m) {
    const int j[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Bissextile(an) ? 29 : j[m];
}

// The day lines of a line-a-day table: weekday, day, month, year, and the
// fields after the date.
struct LigneJour {
    // The weekday abbreviation as written, such as "Me.".
    std::string js;
    int jour = 0;
    // The fields of the whole line as Champs splits it. Field 0 holds the leading blanks, the
    // weekday and the day number.
    std::vector<std::string> champs;
};

// Day lines begin (after the blank of CrLf) with the weekday, optionally after
// two blanks; month headers hold the month's name.
std::vector<LigneJour> LignesDesJours(const std::string& texte, bool astrolabe) {
    std::vector<LigneJour> jours;
    for (const std::string& l : Lignes(texte)) {
        // Astrolabe day lines carry three leading blanks, the others one.
        const std::string debut = astrolabe ? "   " : " ";
        // Lines too short to hold the prefix, the weekday and one more character, and lines not
        // starting with the prefix, are skipped.
        if (l.size() < debut.size() + 4 || l.compare(0, debut.size(), debut) != 0) continue;
        const std::string js = l.substr(debut.size(), 3);
        bool connu = false;
        // Only the seven abbreviations of Semaine mark a day line, which keeps month headers and
        // explanatory text out.
        for (const char* s : Semaine) connu = connu || js == s;
        if (!connu) continue;
        LigneJour j;
        j.js = js;
        j.champs = Champs(l);
        // The day is read after the prefix and the three weekday characters. For example, field 0
        // "   Me. 1" followed by blanks, read from index 6, gives " 1" and so 1.
        j.jour = static_cast<int>(LireNombre(j.champs[0].substr(debut.size() + 3)));
        jours.push_back(j);
    }
    return jours;
}

}  // namespace

// Rebuilds the whole 2025 table at 6.5 h from the model's Sun and compares it character for
// character. Any change of spacing, order, rounding or column width breaks it.
TEST(TableAstrolabe, TexteEntier) {
    // 2025 at 6 h 30 UT: 1 January is a Wednesday.
    Banc b;
    const std::string texte = b.Lancer("Table_Astrolabe_Lv_Ad", "2025", "6.5");
    const auto& journal = b.t.dialogues.Journal();
    // Two dialogues are logged: the year, then the hour, whose default is "0".
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1].titre, " Lv et Ad,  an :  2025");
    EXPECT_EQ(journal[1].defaut, "0");

    std::string r = CrLf + Lf + Tab + " 2025 à " + SexaHm(6.5) + CrLf;
    r += Lf + Tab + " Table pour utilisation  de cercle écliptique d'un astrolabe." + CrLf;
    r += Tab + " Sur la sphère céleste la  longitude écliptique  est comptée à partir du point gamma, printemps." + CrLf;
    r += CrLfSeul + Tab +
         " L'équation du temps est la différence entre le temps solaire vrai et le temps uniforme obtenu par les "
         "étoiles ou des horloges précises." +
         CrLf;
    r += Tab + " C'est le temps à ajouter à l'heure vraie solaire locale observée pour obtenir le temps solaire moyen local." +
         CrLf;
    r += Tab + " Ajouter aussi 1 heure en hiver 2 en été si l'heure légale française actuelle est à obtenir " + CrLf;
    r += Tab + " En raison des imperfections des calendriers les dates varient de positions " + CrLf;
    r += Tab + " pour une longitude écliptique d'une année à l'autre . " + CrLf;
    r += CrLf;
    EtatDeTest s;
    // The model state gets longitude -2.3372. The comparison holds only if the default Banc runs
    // the table at the same place.
    s.e.lieu.Lg = -2.3372;
    // js carries the weekday across the whole year and is never reset at a month's start.
    int js = 2;  // Wednesday
    for (int m = 1; m <= 12; ++m) {
        double nb = 0;
        r += CrLf + NomDuMois(m, 2025, nb) + "2025" + Tab + B(4) + " L.v. écliptique " + Tab + B(4) + "Ascension dr. " +
             Tab + B(4) + " Temps sidéral            " + Tab + " Déclinaisons            " + Tab +
             " Equation du temps " + Tab + CrLf;
        for (int d = 1; d <= JoursDuMois(2025, m); ++d, js = (js + 1) % 7) {
            // Every Monday line is preceded by an extra CrLf, which separates the weeks.
            if (js == 0) r += CrLf;
            InstantEtSoleil(s.e, 2025, m, d, 6.5);
            const EtatAstre& a = s.e.astre;
            r += "  " + std::string(Semaine[js]) + " " + std::to_string(d) + B(20) + Tab;
            // Ecliptic longitude, right ascension and sidereal time (hours times 15, giving
            // degrees) are each rounded to one decimal with a degree sign and filled to 20.
            r += B(4) + Rempli(ArrondiTexte(a.Lv, 1) + "°", 20) + Tab;
            r += B(4) + Rempli(ArrondiTexte(a.Ad, 1) + "°", 20) + Tab;
            r += B(4) + Rempli(ArrondiTexte(a.Ts * 15, 1) + "°", 20) + Tab;
            r += B(11) + Rempli(SexaDm(a.De), 25) + Tab;
            r += B(12) + Rempli(SexaMnS(a.Eq), 20) + CrLf;
        }
    }
    // The footer follows two CrLf: LigneCalcul, a Tab and Fin.
    r += CrLf + CrLf + LigneCalcul + Tab + "          Fin" + CrLf;
    EXPECT_EQ(texte, r);
}

// For each year this counts the day lines, checks the weekday and day of the last one, and counts
// the month headers.
TEST(TableAstrolabe, LonguesEtCourtesAnnees) {
    struct Cas {
        const char* annee;
        std::size_t lignes;
        const char* derniere;  // weekday and day of the last line
        int entetes;           // month headers
    };
    // Four-year rule: 1900 and 2100 end on 1 January of the next year, 1582
    // (ten days dropped in October) on 10 January 1583.
    const Cas cas[] = {{"2024", 366, "Ma.31", 12},
                       {"2025", 365, "Me.31", 12},
                       {"1900", 366, "Ma.1", 13},
                       {"2100", 366, "Sa.1", 13},
                       {"1582", 365, "Lu.10", 13}};
    for (const Cas& c : cas) {
        Banc b;
        const std::string texte = b.Lancer("Table_Astrolabe_Lv_Ad", c.annee, "0");
        const std::vector<LigneJour> jours = LignesDesJours(texte, true);
        ASSERT_EQ(jours.size(), c.lignes) << c.annee;
        // The last line's weekday and day are joined as in the table, such as "Ma.31" for 2024.
        EXPECT_EQ(jours.back().js + std::to_string(jours.back().jour), c.derniere) << c.annee;
        // Each month header names the month and the year of its first line.
        const std::string suivante = "Janvier     " + TexteNombreSansBlanc(LireNombre(c.annee) + 1) + Tab;
        // A thirteenth header appears only when the table runs into January of the next year. That
        // header carries the next year's number, so 1900 looks for "Janvier     1901" followed by
        // a Tab.
        EXPECT_EQ(texte.find(suivante) != std::string::npos, c.entetes == 13) << c.annee;
        int entetes = 0;
        // Counts headers by their column title. p moves one past each match so the next search
        // starts after it.
        for (std::size_t p = 0; (p = texte.find(" L.v. écliptique ", p)) != std::string::npos; ++p) ++entetes;
        EXPECT_EQ(entetes, c.entetes) << c.annee;
    }
}

// In 2026 at 0 h, ecliptic longitude, right ascension and sidereal time each fall from near 360 to
// near 0 exactly once.
TEST(TableAstrolabe, EquinoxeEtTempsSideral) {
    Banc b;
    const std::vector<LigneJour> jours = LignesDesJours(b.Lancer("Table_Astrolabe_Lv_Ad", "2026", "0"), true);
    ASSERT_EQ(jours.size(), 365u);
    int chutesLv = 0, chutesAd = 0, chutesTs = 0, jourChuteTs = 0;
    for (std::size_t i = 1; i < jours.size(); ++i) {
        const double lv0 = LireNombre(jours[i - 1].champs[1]), lv1 = LireNombre(jours[i].champs[1]);
        const double ad0 = LireNombre(jours[i - 1].champs[2]), ad1 = LireNombre(jours[i].champs[2]);
        const double ts0 = LireNombre(jours[i - 1].champs[3]), ts1 = LireNombre(jours[i].champs[3]);
        if (lv1 < lv0) ++chutesLv;
        if (ad1 < ad0) ++chutesAd;
        if (ts1 < ts0) {
            ++chutesTs;
            jourChuteTs = static_cast<int>(i);
        } else {
            // Sidereal time at a fixed hour gains about 0.986 degree a day. With each value
            // rounded to one decimal, the daily step stays within 0.11 of that.
            EXPECT_NEAR(ts1 - ts0, 0.986, 0.11) << i;  // one decimal each
        }
        if (lv1 < lv0) {
            // Index 79 is the 80th line of the year, 21 March (31 + 28 + 21 = 80).
            EXPECT_EQ(i, 79u) << "21 March at 0 h, after the equinox of the 20th";
        }
    }
    EXPECT_EQ(chutesLv, 1);
    EXPECT_EQ(chutesAd, 1);
    EXPECT_EQ(chutesTs, 1);
    // Index 261 is 19 September and 272 is 30 September, since September begins at index 243.
    EXPECT_GT(jourChuteTs, 260);  // late September
    EXPECT_LT(jourChuteTs, 273);
}

// For 2024 at 12 h, checks for 366 day lines and twelve month headers. Each header is followed by
// a line of two blanks, and each Monday is preceded by an empty line.
TEST(TableDeEqDureeJour, LignesMoisEtSemaines) {
    Banc b;
    const std::string texte = b.Lancer("Table_De_Eq_DureeJour", "2024", "12");
    const std::vector<LigneJour> jours = LignesDesJours(texte, false);
    ASSERT_EQ(jours.size(), 366u);
    const std::vector<std::string> l = Lignes(texte);
    int mois = 0;
    for (std::size_t i = 0; i + 3 < l.size(); ++i) {
        // A month header is recognised by its column titles. Its text between the first character
        // and the first Tab must be that month's name from NomDuMois.
        if (l[i].find(Tab + " Déclinaisons            " + Tab + " Equation du temps ") == std::string::npos) continue;
        ++mois;
        double nb = 0;
        EXPECT_EQ(l[i].substr(1, l[i].find(Tab) - 1), NomDuMois(mois, 2024, nb));
        EXPECT_EQ(l[i + 1], "  ");
        // The 1st follows; a Monday first takes its empty line (April 2024).
        const std::string& premier = l[i + 2] == "  " ? l[i + 3] : l[i + 2];
        // In " Lu. 1" followed by a Tab, " 1" plus the Tab begins at index 4.
        EXPECT_EQ(premier.find(" 1\t"), 4u) << mois;
        EXPECT_EQ(l[i + 2] == "  ", premier.substr(1, 3) == "Lu.") << mois;
    }
    EXPECT_EQ(mois, 12);
    int lundis = 0;
    for (std::size_t i = 1; i < l.size(); ++i) {
        if (l[i].substr(0, 4) != " Lu.") continue;
        ++lundis;
        EXPECT_EQ(l[i - 1], "  ");
    }
    // 2024 begins on a Monday and has 52 weeks and 2 days, so 53 Mondays, each checked for its
    // preceding empty line.
    EXPECT_EQ(lundis, 53);  // 2024 begins on a Monday
    // The precise equation of time, and the header of the year.
    const std::string debut = CrLf + Lf + Tab + " 2024 à " + SexaHm(12) + CrLf;
    EXPECT_EQ(texte.substr(0, debut.size()), debut);
    // The first day's equation-of-time field must hold a comma. The line is then rebuilt in the
    // precise mode (ModePrecis = -1) with SexaDms and the state-taking SexaMnS.
    EXPECT_NE(jours[0].champs[2].find(','), std::string::npos) << jours[0].champs[2];
    EtatDeTest s;
    s.e.noyau.ModePrecis = -1;
    InstantEtSoleil(s.e, 2024, 1, 1, 12);
    EXPECT_EQ(jours[0].champs[1], B(11) + Rempli(SexaDms(s.e.astre.De), 20));
    EXPECT_EQ(jours[0].champs[2], B(12) + Rempli(SexaMnS(s.e, s.e.astre.Eq), 20));
}

TEST(TableDeEqDureeJour, DureesDesJours) {
    struct Cas {
        double phi;
        int mois, jour;
        const char* vrai;
        const char* observe;
    };
    // Polar day and polar night: both the true and the observed durations read 24h 0m or 0h 0m.
    const Cas cas[] = {{70, 6, 21, "24h  0m", "24h  0m"}, {70, 12, 21, "0h  0m", "0h  0m"},
                       {-70, 12, 21, "24h  0m", "24h  0m"}, {90, 6, 21, "24h  0m", "24h  0m"},
                       {-90, 6, 21, "0h  0m", "0h  0m"}};
    for (const Cas& c : cas) {
        Banc b(c.phi, 0);
        const std::vector<LigneJour> jours = LignesDesJours(b.Lancer("Table_De_Eq_DureeJour", "2026", "12"), false);
        ASSERT_EQ(jours.size(), 365u);
        int n = 0;
        // n counts the days of the months before c.mois. For 21 June 2026 this gives 151 + 21 - 1
        // = 170 as the line index.
        for (int m = 1; m < c.mois; ++m) n += JoursDuMois(2026, m);
        const LigneJour& j = jours[static_cast<std::size_t>(n + c.jour - 1)];
        ASSERT_EQ(j.jour, c.jour);
        EXPECT_EQ(SansBlancsAuxBouts(j.champs[3]), c.vrai) << c.phi;
        EXPECT_EQ(SansBlancsAuxBouts(j.champs[4]), c.observe) << c.phi;
    }
    // At Paris the observed day (the Sun's centre 0.8 degree down) is some
    // minutes longer than the true day, every day.
    Banc b;
    for (const LigneJour& j : LignesDesJours(b.Lancer("Table_De_Eq_DureeJour", "2026", "12"), false)) {
        double vrai = 0, observe = 0;
        ASSERT_TRUE(HeureDuTexte(j.champs[3], vrai));
        ASSERT_TRUE(HeureDuTexte(j.champs[4], observe));
        // HeureDuTexte reads each duration into hours. The gap must lie between 8/60 and 14/60 h
        // on every day line.
        EXPECT_GE(observe - vrai, 8 / 60.0) << j.js << j.jour;
        EXPECT_LE(observe - vrai, 14 / 60.0) << j.js << j.jour;
    }
}

// Cells are indexed by month 1 to 12 and day 1 to 31. Block 0 is January to June and block 1 is
// July to December, so field k of block b is month 6b + k.
TEST(PetitCalendrier, GrilleEtJoursQueLeMoisNaPas) {
    struct Cas {
        const char* annee;
        bool bissextile;
    };
    // 1582 had no 5 to 14 October (4 October was followed by 15 October):
    // blank cells, as for the days past a month's end.
    for (const Cas& c : {Cas{"2024", true}, Cas{"2023", false}, Cas{"1900", false}, Cas{"2000", true}, Cas{"1500", true},
                         Cas{"1582", false}, Cas{"1583", false}}) {
        Banc b;
        const std::string texte = b.Lancer("Table_De_Eq_PetitCalendrier", c.annee, "12");
        // Rows: the day, then six cells of the half-year.
        std::string cellule[13][32];
        int bloc = -1;
        for (const std::string& l : Lignes(texte)) {
            const std::vector<std::string> champs = Champs(l);
            if (champs.size() != 7) continue;
            // A seven-field row naming Janvier or Juillet opens a half-year and holds no day.
            if (l.find("Janvier") != std::string::npos || l.find("Juillet") != std::string::npos) {
                ++bloc;
                continue;
            }
            const int jour = static_cast<int>(LireNombre(champs[0]));
            ASSERT_GE(bloc, 0);
            for (int k = 1; k <= 6; ++k) cellule[6 * bloc + k][jour] = champs[static_cast<std::size_t>(k)];
            // The last cell of a row ends with the blank that begins CrLf.
            std::string& derniere = cellule[6 * bloc + 6][jour];
            // The trailing blank is removed so the last cell can be compared like the others, an
            // empty cell being 27 blanks.
            ASSERT_EQ(derniere.back(), ' ');
            derniere.pop_back();
        }
        ASSERT_EQ(bloc, 1) << c.annee;
        const double an = LireNombre(c.annee);
        // 29 February is blank exactly in common years; by the Julian rule 1500 counts as leap
        // here.
        EXPECT_EQ(cellule[2][29] == B(27), !c.bissextile) << c.annee;
        for (int mois : {2, 4, 6, 9, 11}) EXPECT_EQ(cellule[mois][31], B(27)) << c.annee << " " << mois;
        EXPECT_EQ(cellule[2][30], B(27));
        for (int jour = 1; jour <= 31; ++jour)
            EXPECT_EQ(cellule[10][jour] == B(27), an == 1582 && jour >= 5 && jour <= 14) << c.annee << " " << jour;
        EtatDeTest s;
        InstantEtSoleil(s.e, an, 7, 14, 12);
        // A filled cell joins the trimmed declination and equation of time with " | ", checked
        // against the model on 14 July at 12 h.
        EXPECT_EQ(cellule[7][14], SansBlancsAuxBouts(SexaDm(s.e.astre.De)) + " | " + SansBlancsAuxBouts(SexaMnS(s.e.astre.Eq)))
            << c.annee;
    }
    // The month rows: ten blanks and the name filled to ten, the second half
    // after a Tab.
    Banc b;
    const std::string texte = b.Lancer("Table_De_Eq_PetitCalendrier", "2026", "12");
    double nb = 0;
    std::string ligne = CrLf + Tab;
    // Header row of the first half: CrLf, Tab, then six names filled to ten after ten blanks, Tabs
    // between and CrLf after the last. The day row " 1" and a Tab follows.
    for (int m = 1; m <= 6; ++m) ligne += B(10) + Rempli(NomDuMois(m, 2026, nb), 10) + (m < 6 ? Tab : CrLf);
    ligne += " 1" + Tab;
    EXPECT_NE(texte.find(ligne), std::string::npos);
    ligne = CrLf + Tab;
    for (int m = 7; m <= 12; ++m) ligne += B(10) + Rempli(NomDuMois(m, 2026, nb), 10) + (m < 12 ? Tab : CrLf);
    // The second half's header is preceded by one more CrLf than the first.
    EXPECT_NE(texte.find(CrLf + ligne + " 1" + Tab), std::string::npos);
    // The text ends with four CrLf, LigneCalcul, a Tab and Fin.
    const std::string fin = CrLf + CrLf + CrLf + CrLf + LigneCalcul + Tab + "          Fin" + CrLf;
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
}

TEST(ConversionHeureVraieLegale, TexteEntier) {
    // East of Greenwich: the longitude term lowers every column.
    Banc b(48.58, -7.75, "Lieu d'essai");
    const std::string texte = b.Lancer("Table_Conversion_HeureVraie_Legale", "2026", "12");
    const auto& journal = b.t.dialogues.Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1].titre, " De et Eq du T,  an :  2026");
    EXPECT_EQ(journal[1].defaut, "12");

    // Longitude in hours: -7.75 / 15 is about -0.517 h, some 31 minutes, shown with E.
    const double L = -7.75 / 15;
    std::string r = CrLf + CrLf;
    r += Tab + "Table de Conversion de l'angle horaire  Heure Vraie   en  temps Légal." + CrLf;
    r += Tab + " 2026 à " + SexaHm(12) + CrLf;
    r += Tab + " Lieu Lieu d'essai" + CrLf;
    r += Tab + " Longitude en temps : " + SexaMnS(L) + " E" + CrLf;
    r += Tab +
         " Pour convertir le temps solaire vrai d'un cadran  on ajoute  (attention au signe)  les temps donnés par "
         "cette table." +
         CrLf;
    r += Tab + " Soit : L'équation du temps,  la longitude, 1 heure en hiver, 2 en été." + CrLf;
    EtatDeTest s;
    s.e.lieu.Lg = -7.75;
    for (int m = 1; m <= 12; ++m) {
        double nb = 0;
        r += CrLf + Tab + NomDuMois(m, 2026, nb) + Tab + " Eq.du temps " + B(4) + Tab + "      UT    " + B(4) + Tab +
             B(4) + " H. d' Hiver " + B(4) + Tab + B(4) + " H. d.Eté " + B(4) + CrLf;
        // Rows fall on the 1st, 11th, 21st and 31st where the month has them, so 31-day months get
        // four rows and the others three.
        for (int d = 1; d <= JoursDuMois(2026, m); d += 10) {
            InstantEtSoleil(s.e, 2026, m, d, 12);
            const double Eq = s.e.astre.Eq;
            // The UT column is L + Eq; winter and summer add 1 and 2 hours to it.
            r += Tab + B(4) + " " + std::to_string(d) + Tab + B(16) + SexaMnS(Eq) + Tab + B(9) + SexaMnS(L + Eq) + Tab +
                 B(9) + SexaHm(L + Eq + 1) + Tab + B(10) + SexaHm(L + Eq + 2) + CrLf;
        }
    }
    r += CrLf + CrLf + LigneCalcul + Tab + "          Fin" + CrLf;
    EXPECT_EQ(texte, r);
}

// 1582 had no 11 October (4 October was followed by 15 October): October's
// rows are the 1st, 21st and 31st, the 21st with its own Sun; 1583 has all four.
TEST(ConversionHeureVraieLegale, AnneeDeLaReforme) {
    for (const auto& [annee, jours] :
         {std::pair{"1582", std::vector<int>{1, 21, 31}}, {"1583", std::vector<int>{1, 11, 21, 31}}}) {
        Banc b(48.83, -2.33);
        const std::string texte = b.Lancer("Table_Conversion_HeureVraie_Legale", annee, "12");
        std::vector<int> octobre;
        int mois = 0;
        for (const std::string& l : Lignes(texte)) {
            if (l.find(" Eq.du temps ") != std::string::npos) {
                ++mois;
                continue;
            }
            const std::vector<std::string> champs = Champs(l);
            // October rows are the six-field lines after the tenth header; field 1 holds the day.
            if (mois == 10 && champs.size() == 6) octobre.push_back(static_cast<int>(LireNombre(champs[1])));
        }
        EXPECT_EQ(octobre, jours) << annee;
        EtatDeTest s;
        InstantEtSoleil(s.e, LireNombre(annee), 10, 21, 12);
        // The 21st's equation of time must match the model's Sun for 21 October of that year.
        EXPECT_NE(texte.find(Tab + B(4) + " 21" + Tab + B(16) + SexaMnS(s.e.astre.Eq) + Tab), std::string::npos)
            << annee;
    }
}

TEST(ConversionHeureVraieLegale, LongitudesEtLignesParMois) {
    struct Cas {
        double lg;
        const char* lettre;
        bool negatif;  // some winter-time amount below 0
    };
    // Only -150 (10 h east) drives the winter amount below 0: L is -10 h, and adding the equation
    // of time and 1 h cannot bring it back above 0.
    for (const Cas& c : {Cas{0, " W", false}, Cas{2.5, " W", false}, Cas{-2.3372, " E", false}, Cas{-150, " E", true}}) {
        Banc b(45, c.lg);
        const std::string texte = b.Lancer("Table_Conversion_HeureVraie_Legale", "2026", "12");
        // The longitude line gives lg / 15 in time, followed by W for 0 and positive values and E
        // for negative ones.
        EXPECT_NE(texte.find(" Longitude en temps : " + SexaMnS(c.lg / 15) + c.lettre + CrLf), std::string::npos)
            << c.lg;
        int lignes[13] = {0};
        int mois = 0;
        bool negatif = false;
        for (const std::string& l : Lignes(texte)) {
            if (l.find(" Eq.du temps ") != std::string::npos) ++mois;
            const std::vector<std::string> champs = Champs(l);
            // Lines before the first header and the header lines themselves are skipped.
            if (champs.size() != 6 || mois == 0 || l.find(" Eq.du temps ") != std::string::npos) continue;
            ++lignes[mois];
            // Field 0 is empty, and fields 1 to 5 are day, equation, UT, winter and summer. A
            // leading minus in field 4 marks a negative winter amount.
            negatif = negatif || SansBlancsAuxBouts(champs[4]).substr(0, 1) == "-";
        }
        EXPECT_EQ(mois, 12);
        // This ties the row count to the month length through the Gregorian JoursDuMois, which
        // holds for 2026.
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(lignes[m], JoursDuMois(2026, m) == 31 ? 4 : 3) << m;
        EXPECT_EQ(negatif, c.negatif) << c.lg;
    }
}
