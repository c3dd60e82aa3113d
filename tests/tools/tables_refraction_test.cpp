// The refraction tables: the whole text of the atmospheric table for the
// proposed answers, for other pressures and temperatures and for bad answers,
// its checking values; the air-water table's lines, headings and values.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"
#include "tools/lignes_rapport.h"
#include "tools/tables_refraction.h"

namespace {

const std::string Sep = "       \t";

// The altitudes of the four blocks, as their table gives them.
std::vector<std::vector<double>> Blocs() {
    std::vector<std::vector<double>> b(4);
    for (int k = -12; k <= 12; ++k) b[0].push_back(k / 12.0);
    for (int k = 12; k <= 60; k += 2) b[1].push_back(k / 12.0);
    for (int h = 5; h <= 30; ++h) b[2].push_back(h);
    for (int h = 30; h <= 70; h += 5) b[3].push_back(h);
    return b;
}

// The whole atmospheric table for the factor f.
std::string TableAttendue(double f) {
    std::string t = CrLf + Tab + "Réfration  atmosphérique" + CrLf + CrLf;
    for (const std::vector<double>& bloc : Blocs()) {
        t += CrLf + Sep + " Hauteur " + Sep + " Si h obs. " + Sep + " Si h vraie " + CrLf;
        for (double h : bloc) {
            if (h == 0) t += CrLf;
            t += Sep + SexaDm(h) + Sep + SexaDm(Réfraction_pour_h_observée(h) * f) + Sep +
                 SexaDm(Réfraction_pour_h_vraie(h) * f) + CrLf;
        }
    }
    return t;
}

std::string Lancer(EtatDeTest& t, const std::string& temperature, const std::string& pression,
                   bool message = false) {
    t.dialogues.Saisie(" Température degrés C.", temperature).Saisie(" Pression atmosphérique mm mercure ", pression);
    if (message) t.dialogues.Message(MessageConditionsImpossibles);
    Table_Refraction(t.e);
    EXPECT_TRUE(t.dialogues.Epuise());
    return t.e.rapport.TexteRapport;
}

bool SansNaNNiInfini(const std::string& texte) {
    for (const char* mauvais : {"nan", "inf", "NaN", "Inf", "INF", "NAN"})
        if (texte.find(mauvais) != std::string::npos) return false;
    return true;
}

}  // namespace

TEST(Table_Refraction, ReponsesProposees) {
    EtatDeTest t;
    t.e.rapport.TexteRapport = "avant";
    const std::string texte = Lancer(t, " 10°", " 760°");
    EXPECT_EQ(texte, TableAttendue(1));
    const auto& j = t.dialogues.Journal();
    EXPECT_EQ(j[0].titre, "Température d. Celcius");
    EXPECT_EQ(j[0].defaut, " 10°");
    EXPECT_EQ(j[1].titre, " Pression atmosphérique mm Hg ");
    EXPECT_EQ(j[1].defaut, " 760°");

    // 85 altitude lines under 4 headings, each after an empty line; 1, 5 and
    // 30 degrees twice; the only other empty line is before 0 degree.
    const std::vector<std::string> l = LignesDuRapport(texte);
    int valeurs = 0, titres = 0, vides = 0;
    std::map<std::string, int> fois;
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (l[i] == Sep + " Hauteur " + Sep + " Si h obs. " + Sep + " Si h vraie ") {
            ++titres;
            EXPECT_EQ(l[i - 1], "");
        } else if (l[i].rfind(Sep, 0) == 0) {
            ++valeurs;
            ++fois[l[i].substr(0, l[i].find(Sep, Sep.size()))];
        } else if (l[i].empty() && i + 1 < l.size() && l[i + 1].rfind(Sep, 0) == 0 && l[i + 1].find("Hauteur") == std::string::npos) {
            ++vides;
            EXPECT_EQ(l[i + 1].substr(0, Sep.size() + SexaDm(0.0).size()), Sep + SexaDm(0.0));
        }
    }
    EXPECT_EQ(valeurs, 85);
    EXPECT_EQ(titres, 4);
    EXPECT_EQ(vides, 1);
    for (double h : {1.0, 5.0, 30.0}) EXPECT_EQ(fois[Sep + SexaDm(h)], 2) << h;
    EXPECT_EQ(l[1], Tab + "Réfration  atmosphérique");
    // The standard refractions at 0 degree: 34.56' and 28.97'.
    EXPECT_NE(texte.find(CrLf + CrLf + Sep + "  0°  0' " + Sep + "  0° 35' " + Sep + "  0° 29' " + CrLf),
              std::string::npos);
}

TEST(Table_Refraction, ValeursDeControle) {
    // Minutes of arc; the formula gives 9.88' at 5 degrees where the printed
    // value reads 9.89.
    struct Cas {
        double h, Ro, Rv;
    };
    const Cas cas[] = {{-1, 50.09, 39.40}, {0, 34.56, 28.97}, {1, 24.36, 21.78},
                       {5, 9.88, 9.64},    {30, 1.72, 1.72},  {70, 0.36, 0.36}};
    for (const Cas& c : cas) {
        EXPECT_NEAR(Réfraction_pour_h_observée(c.h) * 60, c.Ro, 0.01) << c.h;
        EXPECT_NEAR(Réfraction_pour_h_vraie(c.h) * 60, c.Rv, 0.01) << c.h;
    }
}

TEST(Table_Refraction, PressionEtTemperature) {
    // 380 mm halves every refraction; -10 °C multiplies them by 283 / 263;
    // 0 mm (Cancel) gives zeros.
    struct Cas {
        std::string T, P;
        double facteur;
    };
    const Cas cas[] = {{" 10", " 380", 0.5},    {"-10 °C", " 760", 283.0 / 263}, {"", "", 0},
                       {"-272.5", "760", 283.0 / 0.5}, {"20", "-760", -283.0 / 293}, {"1e14", "760", 283 / (273 + 1e14)}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        const std::string texte = Lancer(t, c.T, c.P);
        EXPECT_NEAR(FacteurRefraction(LireNombre(c.T), LireNombre(c.P)), c.facteur, 1e-12 * std::fabs(c.facteur));
        EXPECT_EQ(texte, TableAttendue(FacteurRefraction(LireNombre(c.T), LireNombre(c.P)))) << c.T << " " << c.P;
        EXPECT_TRUE(SansNaNNiInfini(texte));
    }
    EXPECT_EQ(FacteurRefraction(10, 380), 0.5);
    EXPECT_EQ(FacteurRefraction(10, 760), 1);
}

// A text that is not a number, or a number too large to be typed, is refused
// with its French message and the box is asked again, the refused text
// proposed; the table is the one of the answer that follows.
TEST(Table_Refraction, TexteQuiNEstPasUnNombre) {
    struct Cas {
        std::string T, P, refus;
        double facteur;
    };
    const Cas cas[] = {
        {"abc", " 380", "« abc » n'est pas un nombre : tapez la température en degrés Celsius, par exemple 10", 0.5},
        {"10 °F", " 380", "« 10 °F » : « °F » ne convient pas après le nombre : tapez la température en degrés Celsius, par exemple 10", 0.5},
        {" 10", "xyz", "« xyz » n'est pas un nombre : tapez la pression en millimètres de mercure, par exemple 760", 1},
        {"1e308", " 380", "« 1e308 » est un nombre trop grand", 0.5},
        {" 10", "1e308", "« 1e308 » est un nombre trop grand", 1},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        const bool surT = c.T != " 10";
        t.dialogues.Saisie(" Température degrés C.", c.T);
        if (surT) t.dialogues.MessageContenant(c.refus).Saisie(" Température degrés C.", " 10");
        t.dialogues.Saisie(" Pression atmosphérique mm mercure ", surT ? " 380" : c.P);
        if (!surT) t.dialogues.MessageContenant(c.refus).Saisie(" Pression atmosphérique mm mercure ", " 760");
        Table_Refraction(t.e);
        EXPECT_TRUE(t.dialogues.Epuise()) << c.T << " " << c.P;
        const auto& j = t.dialogues.Journal();
        ASSERT_EQ(j.size(), 4u);
        const std::size_t r = surT ? 1 : 2;  // the refusal, then the box asked again
        EXPECT_EQ(j[r].prompt.rfind(c.refus, 0), 0u) << j[r].prompt;
        EXPECT_EQ(j[r].titre, TitreSaisieRefusee);
        EXPECT_EQ(j[r + 1].defaut, surT ? c.T : c.P);
        EXPECT_EQ(t.e.rapport.TexteRapport, TableAttendue(c.facteur)) << c.T << " " << c.P;
    }
}

TEST(Table_Refraction, ConditionsImpossibles) {
    // At or below -273 °C a message and the table of 10 °C and 760 mm.
    const std::pair<std::string, std::string> cas[] = {
        {"-273", "760"}, {"-300", "760"}, {"-1e14", "760"}, {"-273.000001", "1e14"}, {"-273", "0"}};
    for (const auto& [T, P] : cas) {
        EtatDeTest t;
        const std::string texte = Lancer(t, T, P, true);
        EXPECT_EQ(t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Exclamation);
        EXPECT_EQ(texte, TableAttendue(1)) << T << " " << P;
    }
    // A huge pressure at an ordinary temperature still gives finite numbers.
    EtatDeTest t;
    const std::string texte = Lancer(t, "10", "1e14");
    EXPECT_TRUE(SansNaNNiInfini(texte));
    EXPECT_EQ(texte, TableAttendue(FacteurRefraction(10, 1e14)));
}

TEST(Table_Refraction_Air_Eau, LignesTitresEtValeurs) {
    EtatDeTest t;
    Table_Refraction_Air_Eau(t.e);
    const std::string titre = Sep + " h  dans l'air  " + Sep + "h dans l'eau ";
    const std::string& texte = t.e.rapport.TexteRapport;
    EXPECT_EQ(texte.rfind(CrLf + Tab + " Rétration  passage  air -eau " + CrLf + titre + CrLf, 0), 0u)
        << "the first heading follows the title directly";
    const std::vector<std::string> l = LignesDuRapport(texte);
    int valeurs = 0, titres = 0;
    std::size_t dernierTitre = 0;
    for (std::size_t i = 0; i < l.size(); ++i) {
        if (l[i] == titre) {
            ++titres;
            dernierTitre = i;
            if (titres > 1) {
                EXPECT_EQ(l[i - 1], "");
            }
        } else if (l[i].rfind(Sep, 0) == 0) {
            EXPECT_EQ(l[i], Sep + SexaDm(valeurs) + Sep + SexaDm(HauteurDansLEau(valeurs)));
            ++valeurs;
        }
    }
    EXPECT_EQ(valeurs, 91);
    EXPECT_EQ(titres, 10);
    EXPECT_EQ(l.at(dernierTitre + 1), Sep + SexaDm(90) + Sep + SexaDm(90));
    EXPECT_EQ(l.size(), dernierTitre + 3) << "the line of 90 degrees alone under the last heading";
    // 41.39 (the critical angle 48.61 from the vertical), 49.48, 57.96, 90.
    const std::pair<double, double> cas[] = {{0, 41.39}, {30, 49.48}, {45, 57.96}, {90, 90}};
    for (const auto& [h, hw] : cas) EXPECT_NEAR(HauteurDansLEau(h), hw, 0.005) << h;
    EXPECT_EQ(HauteurDansLEau(90), 90);
}
