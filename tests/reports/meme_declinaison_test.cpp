// The table of the instants of equal declination and the standing-stone tool:
// questions, layout, the pairing checked on the Sun's declination at both
// instants, and the tool's line against its geometry worked out here.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_tables.h"
#include "core/annee_des_tables.h"
#include "core/erreurs.h"
#include "core/sexagesimal.h"
#include "reports/meme_declinaison.h"
#include "sphere_essai.h"

using namespace banc_tables;
using namespace sphere_essai;

namespace {

const std::string QuestionHeure = " Heure U T  pour laquelle la déclinaison sera calculée  (en heure décimale) ";

std::string Lancer(Banc& b, const std::string& annee, const std::string& heure) {
    b.t.dialogues.Saisie(QuestionAnnee(AnneeSuggeree(b.e.instant.An)), annee).Saisie(QuestionHeure, heure);
    Table_Dates_MemeDeclinaison(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    return b.e.rapport.TexteRapport;
}

// A day's line: its number, the first instant (date and hour) and the second.
struct Ligne {
    int numero = 0;
    DateTexte premiere, seconde;
    double hPremiere = 0, hSeconde = 0;
    bool sansDate = false;  // the Sun does not reach the paired longitude within the year
};
std::vector<Ligne> LignesDuTableau(const std::string& texte) {
    std::vector<Ligne> lignes;
    for (const std::string& l : Lignes(texte)) {
        const std::vector<std::string> c = Champs(l);
        Ligne g;
        if (c.size() != 4) continue;
        const std::string premiere = SansBlancsAuxBouts(c[2]), seconde = SansBlancsAuxBouts(c[3]);
        if (!DateDuTexte(premiere.substr(0, premiere.find(' ')), g.premiere)) continue;
        g.numero = static_cast<int>(LireNombre(c[0]));
        EXPECT_TRUE(HeureDuTexte(premiere.substr(premiere.find(' ')), g.hPremiere)) << l;
        g.sansDate = seconde == "Pas de date.";
        if (!g.sansDate) {
            EXPECT_TRUE(DateDuTexte(seconde.substr(0, seconde.find(' ')), g.seconde)) << l;
            EXPECT_TRUE(HeureDuTexte(seconde.substr(seconde.find(" à ") + 4), g.hSeconde)) << l;
        }
        EXPECT_EQ(c[2].size(), 35u) << l;
        lignes.push_back(g);
    }
    return lignes;
}

double Declinaison(EtatDeTest& s, const DateTexte& d, double h) {
    InstantEtSoleil(s.e, d.an, d.mo, d.jo, h);
    return s.e.astre.De;
}

}  // namespace

TEST(DatesMemeDeclinaison, QuestionsEnTeteEtEtatLaisse) {
    Banc b;
    b.e.instant.He = 12.5;
    const std::string texte = Lancer(b, "2026", "12.5");
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0].defaut, " 2024") << "the current year";
    EXPECT_EQ(j[1].titre, "  De 1ère date,  an :  2026");
    EXPECT_EQ(j[1].defaut, " 12.5") << "the hour of page 3";

    const std::string debut = CrLf + Tab + " Table des instants ayant la même déclinaison " + CrLf + Tab +
                              " Année :  2026" + CrLf + CrLf + CrLf + Tab + "Janvier     " + CrLf + " JDA" + Tab +
                              "   De Soleil         " + Tab + "  Les deux dates et heures " + CrLf + " 1" + Tab;
    EXPECT_EQ(texte.substr(0, debut.size()), debut);
    const std::string fin = CrLf + CrLf + LigneCalcul + "          Fin" + CrLf;
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
    // The declination column is 18 characters wide.
    EtatDeTest s;
    std::string de = SexaDms(Declinaison(s, DateTexte{"Je.", 1, 1, 2026}, 12.5));
    EXPECT_NE(texte.find(" 1" + Tab + Cadrer_Droite(de, 18) + Tab + "Je.1.1.2026  12h 30m 00s"), std::string::npos);

    // The year typed stays, the hour of the table, the last date visited.
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_EQ(b.e.instant.He, 12.5);
    EXPECT_EQ(b.e.instant.Mo, 1);
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_FALSE(b.t.systeme.sablier);

    // A year that is not whole is refused and asked again, the refused text
    // proposed; Cancel then leaves no table and the year as it was.
    Banc refus;
    refus.t.dialogues.Saisie(QuestionAnnee(2026), "2026.5")
        .Message("« 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026")
        .Saisie(QuestionAnnee(2026), "");
    EXPECT_THROW(Table_Dates_MemeDeclinaison(refus.e), ActionAbandonnee);
    EXPECT_TRUE(refus.t.dialogues.Epuise());
    EXPECT_EQ(refus.t.dialogues.Journal().at(2).defaut, "2026.5");
    EXPECT_EQ(refus.e.instant.An, 2024);
    EXPECT_EQ(refus.e.rapport.TexteRapport, "");
}

TEST(DatesMemeDeclinaison, JoursDeLAnneeEtHeures) {
    struct Cas {
        const char *annee, *heure;
        int jours;
        double h;  // the hour of every first instant
    };
    // Common and leap years; an hour beyond the day is folded into it.
    for (const Cas& c : {Cas{"2026", "12.5", 365, 12.5}, Cas{"2028", "25", 366, 1}, Cas{"2027", "-1", 365, 23},
                         Cas{"2026", "", 365, 0}}) {
        Banc b;
        const std::vector<Ligne> lignes = LignesDuTableau(Lancer(b, c.annee, c.heure));
        ASSERT_EQ(static_cast<int>(lignes.size()), c.jours) << c.annee;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            EXPECT_EQ(lignes[i].numero, static_cast<int>(i) + 1);
            EXPECT_EQ(lignes[i].hPremiere, c.h) << c.heure;
            // The year's longitudes fall short of a whole turn by about a
            // quarter of a degree: the pair of a day of mid-December (its
            // longitude near 280) may not be reached within the year.
            if (lignes[i].sansDate) {
                EXPECT_EQ(lignes[i].premiere.mo, 12) << lignes[i].numero;
                EXPECT_GE(lignes[i].premiere.jo, 5) << lignes[i].numero;
                EXPECT_LE(lignes[i].premiere.jo, 17) << lignes[i].numero;
            } else {
                EXPECT_EQ(lignes[i].premiere.an, lignes[i].seconde.an) << "the second instant in the same year";
            }
        }
        EXPECT_EQ(lignes.back().premiere.jo, 31);
        EXPECT_EQ(lignes.back().premiere.mo, 12);
        EXPECT_EQ(b.e.instant.He, c.h);
    }
}

TEST(DatesMemeDeclinaison, SecondInstantDeMemeDeclinaison) {
    // The pairing is by longitude (180 - Lv): the declinations of the two
    // instants agree to a hundredth of a degree.
    Banc b;
    const std::vector<Ligne> lignes = LignesDuTableau(Lancer(b, "2026", "6"));
    ASSERT_EQ(lignes.size(), 365u);
    EtatDeTest s;
    for (const Ligne& l : lignes) {
        if (l.sansDate) continue;
        const double d1 = Declinaison(s, l.premiere, l.hPremiere);
        const double d2 = Declinaison(s, l.seconde, l.hSeconde);
        EXPECT_NEAR(d1, d2, 0.01) << l.premiere.jo << "/" << l.premiere.mo;
    }
    auto Ligne_ = [&](int jo, int mo) {
        for (const Ligne& l : lignes)
            if (l.premiere.jo == jo && l.premiere.mo == mo) return l;
        ADD_FAILURE() << jo << "/" << mo;
        return Ligne{};
    };
    // 1 January pairs with about 11 December of the same year; the June
    // solstice with itself; the March equinox with the September one.
    const Ligne janvier = Ligne_(1, 1), juin = Ligne_(21, 6), mars = Ligne_(20, 3);
    EXPECT_EQ(janvier.seconde.mo, 12);
    EXPECT_NEAR(janvier.seconde.jo, 11, 1);
    EXPECT_EQ(juin.seconde.mo, 6);
    EXPECT_NEAR(juin.seconde.jo, 21, 1);
    EXPECT_EQ(mars.seconde.mo, 9);
    EXPECT_NEAR(mars.seconde.jo, 23, 1);
}

namespace {

// The tool's questions, answered in order; returns the line.
// `refus`: the refusal expected for `azimut`, after which the box is asked
// again and answered with `ensuite`.
std::string Menhir(Banc& b, const std::string& azimut, const std::string& hauteur, const std::string& refraction,
                   const std::string& refus = "", const std::string& ensuite = "") {
    b.e.instant.An = 2026;
    b.e.instant.Mo = 3;
    b.e.instant.Jo = 7;
    b.e.instant.He = 12;
    b.t.dialogues.Saisie("Azimut du centre du Soleil : ", azimut);
    if (!refus.empty()) b.t.dialogues.Message(refus).Saisie("Azimut du centre du Soleil : ", ensuite);
    b.t.dialogues.Saisie(" Hauteur observée du centre du Soleil à prendre ? ", hauteur)
        .Saisie("Voulons-nous soustraire la réfraction  (zéro si NON)  ? ", refraction);
    Menhir_Dates(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    return b.e.rapport.TexteRapport;
}

}  // namespace

TEST(MenhirDates, ValeursProposees) {
    // Due east on the horizon at Paris, the proposed refraction taken off:
    // a small southern declination, two days after the equinoxes' dates.
    Banc b(48.83, -2.33);
    const std::string ligne = Menhir(b, " -90", "0", "+0.57593°");
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0].titre, "Menhir");
    EXPECT_EQ(j[0].defaut, " -90");
    EXPECT_EQ(j[1].titre, "Almicantarat");
    EXPECT_EQ(j[1].defaut, "0");
    EXPECT_EQ(j[2].titre, "Obtenir la hauteur vraie");
    EXPECT_EQ(j[2].defaut, "+0.57593°");

    const double a = -0.57593;
    const double De = std::asin(std::sin(a * Rad) * std::sin(48.83 * Rad)) / Rad;
    EXPECT_NEAR(De, -0.4335, 0.0001);
    const std::vector<std::string> c = Champs(ligne);
    ASSERT_EQ(c.size(), 5u) << ligne;
    EXPECT_EQ(c[0], "Paris" + std::string(11, ' '));
    EXPECT_EQ(c[1], " Az = " + SexaDm(-90));
    EXPECT_EQ(c[2], " ha.= " + SexaDm(a) + "  ");
    // Due east the horizon point is on the equator, to the rounding of cos 90.
    const double amplitude = std::asin(-std::cos(-90 * Rad)) / Rad;
    EXPECT_EQ(c[4], " Amplitude : " + SexaDm(amplitude) + ", De = " + SexaDms(De) + CrLf);
    // The two dates: the days over which the Sun's declination passes De.
    const std::vector<std::string> dates = {c[3].substr(0, c[3].find(" et ")), c[3].substr(c[3].find(" et ") + 4)};
    EtatDeTest s;
    for (const std::string& t : dates) {
        DateTexte d;
        ASSERT_TRUE(DateDuTexte(t, d)) << c[3];
        const double avant = Declinaison(s, d, 0), apres = Declinaison(s, d, 24);
        EXPECT_LE(std::fmin(avant, apres), De) << t;
        EXPECT_GE(std::fmax(avant, apres), De) << t;
    }
    EXPECT_TRUE(c[3].rfind("Je.19.3.2026", 0) == 0) << c[3];
    EXPECT_NE(c[3].find("24.9.2026"), std::string::npos) << c[3];
    // The state left: the azimuth, the horizon, its point's declination.
    EXPECT_EQ(b.e.astre.Az, -90);
    EXPECT_EQ(b.e.astre.ha, 0);
    EXPECT_NEAR(b.e.astre.De, 0, 1e-9);
    EXPECT_EQ(b.e.instant.An, 2026);
}

TEST(MenhirDates, AzimutsEtHauteursLimites) {
    struct Cas {
        const char *azimut, *hauteur, *refraction;
        double Az;          // the azimuth used
        bool dates;         // false: " Pas de date."
        const char* refus = "";    // the refusal of `azimut`, if refused
        const char* ensuite = "";  // the azimuth typed after the refusal
    };
    const Cas cas[] = {
        // Due south or north: beyond the tropics' declinations.
        {"0", "0", "0", 0.0001, false},
        {"180", "0", "0", 180, false},
        // Letters are refused and the box asked again; emptied, it gives due
        // south, and so do empty answers to the other two.
        {"abc", "", "", 0.0001, false,
         "« abc » n'est pas un nombre : tapez l'azimut en degrés, compté depuis le sud, positif vers l'ouest, par "
         "exemple -90",
         ""},
        // An azimuth beyond a turn is refused with the range; the one typed
        // next is used.
        {"1e9", "0.5", "0", 60, true,
         "« 1e9 » est hors des limites : tapez l'azimut en degrés, compté depuis le sud, positif vers l'ouest, entre "
         "-360 et 360, par exemple -90",
         "60"},
        // At the zenith or the nadir the declination is the latitude's.
        {"-90", "90", "0", -90, false},
        {"-90", "-90", "0", -90, false},
        // 30 degrees north of east, and south of west, the rise and set of
        // the solstices' weeks.
        {"-120", "0", "+0.57593", -120, true},
        {"60", "0.5", "0", 60, true},
    };
    for (const Cas& c : cas) {
        Banc b(48.83, -2.33);
        const std::string ligne = Menhir(b, c.azimut, c.hauteur, c.refraction, c.refus, c.ensuite);
        if (*c.refus) {
            EXPECT_EQ(b.t.dialogues.Journal().at(2).defaut, c.azimut) << "the refused text proposed";
        }
        const std::vector<std::string> champs = Champs(ligne);
        ASSERT_EQ(champs.size(), 5u) << c.azimut;
        EXPECT_EQ(champs[3] == " Pas de date.", !c.dates) << c.azimut << " " << champs[3];
        EXPECT_EQ(b.e.astre.Az, c.Az) << c.azimut;
        // The rising amplitude of the horizon point at that azimuth.
        const double amplitude = std::asin(-std::cos(c.Az * Rad)) / Rad;
        EXPECT_EQ(champs[4].substr(0, champs[4].find(',')), " Amplitude : " + SexaDm(amplitude)) << c.azimut;
        EXPECT_FALSE(NombreRate(ligne)) << c.azimut;
    }
}
