// The zodiacal calendar of season thirds: its header with the year entered
// and the place in capitals, the twelve instants in calendar order with the
// equinoxes and solstices, both forms of line, and the feasts that follow.
#include <gtest/gtest.h>

#include "banc_tables.h"
#include "core/sexagesimal.h"
#include "reports/calendriers.h"

using namespace banc_tables;

namespace {

std::string Zodiacal(Banc& b, const std::string& annee, bool simplifie) {
    b.t.dialogues.SaisieContenant("bissextile", annee)
        .Message("   OUI pour une réponse simplifiée   : ", simplifie ? Reponse::Oui : Reponse::Non);
    Calendrier_Zodiacal_TiersDeSaison(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    return b.e.rapport.TexteRapport;
}

const char* const MoisRepublicains[12] = {"Pluviôse", "Ventôse", "Germinal", "Floréal", "Prairial", "Messidor",
                                          "Thermidor", "Fructidor", "Vendémiaire", "Brumaire", "Frimaire", "Nivôse"};
const char* const Saisons[4] = {"  Printemps  astronomique.", "  Eté  astronomique.", "  Automne  astronomique.",
                                " Hiver  astronomique."};

struct LigneTiers {
    std::size_t rang;  // line number in the text
    std::vector<std::string> champs;
};

std::vector<LigneTiers> LignesDesTiers(const std::vector<std::string>& l) {
    std::vector<LigneTiers> t;
    for (std::size_t i = 0; i < l.size(); ++i)
        if (l[i].find(" tiers d") != std::string::npos && l[i].find(Tab) != std::string::npos)
            t.push_back({i, Champs(l[i])});
    return t;
}

}  // namespace

TEST(CalendrierZodiacal, EnTeteEtLignesCompletes) {
    Banc b(48.83, -2.33, "Évry-Courcouronnes");
    const std::string texte = Zodiacal(b, "2026", false);
    const auto& j = b.t.dialogues.Journal();
    EXPECT_EQ(j[0].defaut, " 2024");
    EXPECT_EQ(j[1].titre, "SIMPLIFICATION");
    const std::string entete =
        CrLf + Tab + " CALENDRIER ZODIACAL  DES   TIERS DE SAISON " + CrLf + Tab + " 2026,  ÉVRY-COURCOURONNES" + CrLf +
        " Les tiers de saisons sont ici suivis  par : " + CrLf +
        "  les noms des mois du calendrier républicain français, qu'ils incluent en grande partie," + CrLf +
        "  puis par les noms des signes du calendrier zodiacal, utilisés pour les dénommer." + CrLf +
        "   (SVP ne pas confondre  \"signes\" qui sont des périodes et  \"constellations du Zodiaque\" )." + CrLf +
        "   Les amplitudes et les durées des jours sont  calculées pour ; Évry-Courcouronnes Latitude :  " +
        SexaDm(48.83) + CrLf + CrLf + Tab + " Longitude retenue :    " + SexaDm(-2.33) + CrLf + Tab +
        " Temps exprimé en Temps Universel." + CrLf + Tab +
        " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été " + CrLf + CrLf;
    ASSERT_EQ(texte.substr(0, entete.size()), entete);

    const std::vector<std::string> l = Lignes(texte);
    const std::vector<LigneTiers> tiers = LignesDesTiers(l);
    ASSERT_EQ(tiers.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        const std::vector<std::string>& c = tiers[k].champs;
        ASSERT_EQ(c.size(), 5u) << l[tiers[k].rang];
        EXPECT_NE(c[1].find(MoisRepublicains[k]), std::string::npos) << c[1];
        EXPECT_EQ(c[1].size() >= 48, true);
        // Every third opens on 18 to 23 of its month, in calendar order.
        const std::string date = SansBlancsAuxBouts(c[0]);
        const int mois = static_cast<int>(k + 1);
        const std::string suffixe = "." + std::to_string(mois) + ".2026";
        EXPECT_NE(date.find(suffixe), std::string::npos) << date;
        const int jour = std::stoi(date.substr(3, date.find('.', 3) - 3));
        EXPECT_GE(jour, 18) << date;
        EXPECT_LE(jour, 23) << date;
        EXPECT_EQ(c[2].rfind(" Amplitude :  ", 0), 0u);
        EXPECT_EQ(c[3].rfind(" Durée du jour vrai : ", 0), 0u);
        // The four cardinal entries: an empty line, the season's line with the
        // same date and hour, then the entry.
        if (k % 3 == 2) {
            const std::string& saison = l[tiers[k].rang - 1];
            const std::size_t s = (k / 3 + 0) % 4;  // March spring, June summer...
            EXPECT_EQ(saison.rfind(" " + Tab + Saisons[s] + " :", 0), 0u) << saison;
            EXPECT_EQ(SansBlancsAuxBouts(saison.substr(saison.find(" :") + 2)), SansBlancsAuxBouts(c[0]));
            EXPECT_EQ(l[tiers[k].rang - 2], "  ");
        }
    }
    // Equinoxes: amplitude 0 and a true day of 12 h; solstices: the widest.
    EXPECT_NE(tiers[2].champs[2].find("0°  0'"), std::string::npos) << tiers[2].champs[2];
    EXPECT_NE(tiers[8].champs[2].find("0°  0'"), std::string::npos) << tiers[8].champs[2];
    EXPECT_EQ(tiers[2].champs[3], " Durée du jour vrai : " + SexaHm(12.0));
    EXPECT_NE(tiers[5].champs[2].find(" 37°"), std::string::npos) << tiers[5].champs[2];
    EXPECT_NE(tiers[11].champs[2].find(" -37°"), std::string::npos) << tiers[11].champs[2];

    // The Gregorian feasts close the text; the year entered stays in An.
    EXPECT_NE(texte.find(" Fêtes nationales  : "), std::string::npos);
    const std::string fin = " Armistice de 1918\tMe.11.11.2026     " + CrLf;
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_EQ(b.e.instant.He, 0);
    EXPECT_EQ(b.e.calendriers.TabCalendrier[4][5][1], "Pâques ");
}

TEST(CalendrierZodiacal, FormeSimplifieeAnneesEtLongitudes) {
    struct Cas {
        const char* annee;
        double lg;
        bool saisons;      // equinox and solstice lines
        bool legal;        // the two lines on legal time
        const char* fetes; // the feast block's mark, "" for none
    };
    const Cas cas[] = {
        {"2026", 7.5, true, false, " Fêtes nationales  : "},
        {"1001", -7.5, true, false, " Fêtes chrétiennes : "},
        {"1000", 7.4, false, true, " Fêtes chrétiennes : "},
        {"3000", -7.4, false, true, " Fêtes nationales  : "},
        {"1582", 0, true, true, " Fêtes chrétiennes : "},
        {"0", -2.33, false, true, ""},
        {"-500", -2.33, false, true, ""},
        {"8000", -2.33, false, true, " Fêtes nationales  : "},
    };
    for (const Cas& c : cas) {
        Banc b(48.83, c.lg);
        const std::string texte = Zodiacal(b, c.annee, true);
        const std::vector<std::string> l = Lignes(texte);
        const std::vector<LigneTiers> tiers = LignesDesTiers(l);
        ASSERT_EQ(tiers.size(), 12u) << c.annee;
        for (const LigneTiers& t : tiers) {
            ASSERT_EQ(t.champs.size(), 3u) << l[t.rang];
            EXPECT_EQ(t.champs[0].size() >= 65, true);
            EXPECT_EQ(t.champs[2].rfind("      De : ", 0), 0u);
        }
        int saisons = 0;
        for (const char* s : Saisons) saisons += texte.find(std::string(s) + " :") != std::string::npos;
        EXPECT_EQ(saisons, c.saisons ? 4 : 0) << c.annee;
        // The empty lines before the cardinal entries stay.
        for (std::size_t k = 2; k < 12; k += 3)
            EXPECT_EQ(l[tiers[k].rang - (c.saisons ? 2 : 1)], "  ") << c.annee << " " << k;
        EXPECT_EQ(texte.find("Temps exprimé en Temps Universel") != std::string::npos, c.legal) << c.lg;
        if (*c.fetes) {
            EXPECT_NE(texte.find(c.fetes), std::string::npos) << c.annee;
        } else {
            EXPECT_EQ(texte.find("Fêtes"), std::string::npos) << c.annee;
        }
        EXPECT_EQ(texte.find(" Fêtes nationales") != std::string::npos, LireNombre(c.annee) > 1582) << c.annee;
    }
    // At the poles and on the equator every line is written, without a
    // number that failed.
    for (double phi : {90.0, -90.0, 0.0}) {
        Banc b(phi, 180);
        const std::string texte = Zodiacal(b, "2026", false);
        EXPECT_EQ(LignesDesTiers(Lignes(texte)).size(), 12u) << phi;
        for (const char* mauvais : {"nan", "inf"}) EXPECT_EQ(texte.find(mauvais), std::string::npos) << phi;
    }
}
