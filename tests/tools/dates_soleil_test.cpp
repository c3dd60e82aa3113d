// The dates of a Sun direction and of a declination: the millennium table of
// one declination, and the dates and true time of a typed azimuth and
// altitude, fed back through the horizontal coordinates and the Sun's own
// declination at the dates found.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calendrier.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "support/instant_essai.h"
#include "support/plateforme_scriptee.h"
#include "tools/lignes_rapport.h"
#include "tools/dates_soleil.h"

namespace {

void Instant(Etat& e, double an, double mo, double jo, double he) {
    e.instant.An = an;
    e.instant.Mo = mo;
    e.instant.Jo = jo;
    e.instant.He = he;
}

void Paris(Etat& e) {
    e.lieu.Lieu = "Paris (Observatoire) ";
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
}

// The year lines of the millennium table, and the empty lines among them.
struct Table {
    std::vector<std::string> annees;
    std::vector<double> videsAvant;  // years preceded by an empty line
};
Table LireTable(const std::string& rapport) {
    Table t;
    const auto l = LignesDuRapport(rapport);
    for (std::size_t i = 9; i + 3 < l.size(); ++i) {
        if (l[i].empty()) continue;
        t.annees.push_back(l[i]);
        if (l[i - 1].empty()) t.videsAvant.push_back(LireNombre(l[i]));
    }
    return t;
}

const std::string Entete = CrLf + Tab + "  Données : une date et une heure" + CrLf +
                           " Calculé : pour le millénaire qui précède l'année choisie" + CrLf +
                           " les dates auxquelles le Soleil a la déclinaison  de l'instant choisi." + CrLf +
                           " Exemple : calculer les dates auxquelles le rayon de Soleil" + CrLf +
                           " illumine Notre Dame d'Orcival, à notre époque le 15 août à midi." + CrLf + CrLf +
                           " Les deux dates avec heures précisent l'instant ou la même déclinaison est retrouvée "
                           "avec précision." +
                           CrLf + CrLf;

}  // namespace

// The year 2000: 1101 lines from 1000 to 2100, an empty line before each
// year ending in 0, and the closing lines; the year is given back.
TEST(DatesDeclinaisonMillenaire, AnDeuxMille) {
    EtatDeTest t;
    Paris(t.e);
    Instant(t.e, 2000, 4, 15, 12);
    Dates_Declinaison_Millenaire(t.e);
    const std::string& r = t.e.rapport.TexteRapport;
    ASSERT_EQ(r.rfind(Entete, 0), 0u);
    const std::string fin = CrLf + CrLf + " Calculs effectués par le logiciel Umbrafex" + CrLf + CrLf;
    EXPECT_EQ(r.substr(r.size() - fin.size()), fin);
    // Split at CrLf, the lines lose the blanks around the breaks: an empty
    // line is "", a year line " 1000       " Tab ... (the year's own blank).
    const Table tab = LireTable(r);
    ASSERT_EQ(tab.annees.size(), 1101u);
    EXPECT_EQ(LireNombre(tab.annees.front()), 1000);
    EXPECT_EQ(LireNombre(tab.annees.back()), 2100);
    ASSERT_EQ(tab.videsAvant.size(), 111u);
    for (std::size_t i = 0; i < tab.videsAvant.size(); ++i) EXPECT_EQ(tab.videsAvant[i], 1000 + 10.0 * i);
    EXPECT_EQ(tab.annees[999].substr(0, 13), " 1999       " + Tab);
    // Mid-April: the two dates of a year, the second in late August.
    EXPECT_NE(tab.annees[1000].find(" et "), std::string::npos);
    EXPECT_NE(tab.annees[1000].find(".8.2000"), std::string::npos);
    EXPECT_EQ(t.e.instant.An, 2000);
}

// An instant at the June solstice of 2000: the obliquity shrinks, so the
// later years never reach that declination, the nearest ones give the
// solstice alone, and the earlier ones two dates around it.
TEST(DatesDeclinaisonMillenaire, Solstice) {
    EtatDeTest t;
    Paris(t.e);
    Instant(t.e, 2000, 6, 21, 1 + 48.0 / 60);
    Dates_Declinaison_Millenaire(t.e);
    const Table tab = LireTable(t.e.rapport.TexteRapport);
    ASSERT_EQ(tab.annees.size(), 1101u);
    auto Ligne = [&](int an) { return tab.annees[static_cast<std::size_t>(an - 1000)]; };
    EXPECT_EQ(Ligne(2050), " 2050       " + Tab + " Pas de date.       " + Tab + " Pas de date.");
    EXPECT_EQ(Ligne(2100).find(" Pas de date."), 13u);
    const std::string seule = Ligne(2003);
    EXPECT_NE(seule.find("21.6.2003"), std::string::npos);
    EXPECT_EQ(seule.find(" et "), std::string::npos);
    EXPECT_NE(Ligne(1500).find(" et "), std::string::npos);
    EXPECT_NE(Ligne(1500).find(".6.1500"), std::string::npos);
}

// A year too large to step by one abandons the table; a year of 1e9 is
// computed; the year is given back either way.
TEST(DatesDeclinaisonMillenaire, AnneesExtremes) {
    {
        EtatDeTest t;
        Paris(t.e);
        Instant(t.e, 1e17, 3, 1, 12);
        EXPECT_THROW(Dates_Declinaison_Millenaire(t.e), ActionAbandonnee);
        EXPECT_EQ(t.e.instant.An, 1e17);
    }
    EtatDeTest t;
    Paris(t.e);
    Instant(t.e, 1e9, 3, 1, 12);
    Dates_Declinaison_Millenaire(t.e);
    EXPECT_EQ(LireTable(t.e.rapport.TexteRapport).annees.size(), 1101u);
    EXPECT_EQ(t.e.rapport.TexteRapport.find("NaN"), std::string::npos);
    EXPECT_EQ(t.e.instant.An, 1e9);
}

namespace {

// The defaults asked at Paris on 12 December 2026 at 10 h 30 UT: 90 degrees,
// 5 degrees, and the refraction proposed.
void DefautsParis(EtatDeTest& t) {
    Paris(t.e);
    Instant(t.e, 2026, 12, 12, 10.5);
    t.e.reglages.EpoqueEnVigueur = EpoqueDe(2026, 12, 12, 10.5);
    t.dialogues.Saisie("Azimut du centre du Soleil :  \r\n A l'instant saisi  az = -17.7741054002443°", " 90°")
        .Saisie(" Hauteur observée du centre du Soleil à prendre ?  \r\n A l'instant saisi h =  16.2439622915394°", " 5°")
        .Saisie("Voulons-nous soustraire la réfraction  (zéro si NON)  ? ", "+0.16474°");
}

// The instants of a text "  Di.29.3.2026 à 21h  9m et   Di.13.9.2026 à 14h 11m".
struct Date {
    double an, mo, jo, he;
};
std::vector<Date> Dates(const std::string& texte) {
    std::vector<Date> d;
    for (std::size_t i = 0; (i = texte.find(" à ", i)) != std::string::npos; i += 3) {
        const std::size_t debut = texte.rfind(' ', i - 1) + 1;
        const std::string date = texte.substr(debut, i - debut);  // "Di.29.3.2026"
        const std::size_t p1 = date.find('.'), p2 = date.find('.', p1 + 1), p3 = date.find('.', p2 + 1);
        const std::string heure = texte.substr(i + 3);
        d.push_back({LireNombre(date.substr(p3 + 1)), LireNombre(date.substr(p2 + 1, p3 - p2 - 1)),
                     LireNombre(date.substr(p1 + 1, p2 - p1 - 1)),
                     LireNombre(heure) + LireNombre(heure.substr(heure.find('h') + 1)) / 60});
    }
    return d;
}

}  // namespace

// With the defaults: the report, byte for byte; the direction found fed back
// gives the typed azimuth and the true altitude; the Sun has the declination
// found at both dates; the refraction is off afterwards.
TEST(DatesParAzimutHauteur, DefautsAParis) {
    EtatDeTest t;
    DefautsParis(t);
    t.e.noyau.AvecRefraction = -1;
    Dates_Par_Azimut_Hauteur(t.e);
    const auto& j = t.dialogues.Journal();
    ASSERT_EQ(j.size(), 3u);
    EXPECT_EQ(j[0].titre, "Azimut pour calculs heure vraie et dates ");
    EXPECT_EQ(j[0].defaut, " 90°");
    EXPECT_EQ(j[1].titre, "Almicantarat  pour calculs heure vraie et dates ");
    EXPECT_EQ(j[1].defaut, " 5°");
    EXPECT_EQ(j[2].titre, "Obtenir la hauteur vraie");
    EXPECT_EQ(j[2].defaut, "+0.16474°");
    const std::string attendu =
        " \r\n  Il existe deux dates possibles, en négligeant une très grande précision de la déclinaison. \r\n  \r\n "
        " Données : latitude et  longitude géographiques, hauteur et azimut  du centre du Soleil tels que nous "
        "voulons les  observer  \r\n  \r\n  Restitué :  La déclinaison  et  l'angle horaire  du Soleil  que nous "
        "cherchons obtenus  par transformation de coordonnées.  \r\n   Pour une déclinaison donnée il existe deux "
        "dates par an, elles sont calculées pour l'an donné. \r\n  \r\n  Exemple pris : calculer  à quelles dates et "
        "heures on peut voir le Soleil à 5° de hauteur, exactement à  l'ouest  (Az 90°). \r\n  Pour le lieu que nous "
        "avons saisi.   \r\n  \r\n  L'instant affiché lors de la saisie du lieu et ses coordonnées est :Sa.12.12.2026 "
        " 10h 30m 00s  \r\n  Les dates calculées donnent  les instants (2 par an)  où l'on peut voir le Soleil  en ce "
        "point choisi en   2026 \r\n  \r\n  Données : \t Choisi  Az =   90°  0' \tChoisi  ha =   5°  0'   \t An : "
        " 2026\t  Latitude :   48° 50' \tParis (Observatoire)  \r\n  Restitué : \tDi.29.3.2026 et Di.13.9.2026\t  "
        "Heure vraie  locale :   17h 47m , La déclinaison  est   égale à :  3° 38' 16''  \r\n  Ne pas oublier : "
        "pour obtenir l'heure UT ajouter les équations du temps  des dates respectives et la longitude. \r\n  \r\n "
        "  La déclinaison du Soleil, avec grande précision, découlant de ces Az  et h  est trouvée aux dates UT : "
        "\t  Di.29.3.2026 à 20h 55m et   Di.13.9.2026 à 14h 25m \r\n ";
    EXPECT_EQ(t.e.rapport.TexteRapport, attendu);
    EXPECT_EQ(t.e.noyau.AvecRefraction, 0);

    // Fed back: the declination and hour angle found give the typed azimuth
    // and the true altitude (5 degrees less the refraction taken off).
    const double De = t.e.astre.De, aH = t.e.astre.aH;
    EXPECT_DOUBLE_EQ(t.e.astre.ha, 5 - 0.16474);
    EtatDeTest u;
    Paris(u.e);
    u.e.astre.De = De;
    u.e.astre.aH = aH;
    Azimut_et_hauteur(u.e);
    EXPECT_NEAR(u.e.astre.Az, 90, 1e-4);
    EXPECT_NEAR(u.e.astre.ha, 5 - 0.16474, 1e-4);

    // The Sun has that declination at the two dates (given to the minute).
    const auto d = Dates(t.e.noyau.DeuxDates);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].mo, 3);
    EXPECT_EQ(d[1].mo, 9);
    for (const Date& x : d) {
        EtatDeTest s;
        InstantEtSoleil(s.e, x.an, x.mo, x.jo, x.he);
        EXPECT_NEAR(s.e.astre.De, De, 0.001) << x.jo << "." << x.mo;
    }
}

// Cancel or letters read as 0: the azimuth due south (0.0001), the altitude
// 0, no refraction taken off: the observed altitude is the true one.
TEST(DatesParAzimutHauteur, ReponsesVides) {
    // Empty answers give 0. Letters are refused, each box asked again with
    // them proposed; emptied then, the boxes give the same as empty answers.
    const std::string refus[3] = {
        "« abc » n'est pas un nombre : tapez l'azimut en degrés, compté depuis le sud, positif vers l'ouest, par "
        "exemple 90",
        "« abc » n'est pas un nombre : tapez la hauteur observée en degrés, par exemple 5",
        "« abc » n'est pas un nombre : tapez la réfraction en degrés, par exemple 0.5"};
    for (const std::string r : {"", "abc"}) {
        EtatDeTest t;
        Paris(t.e);
        Instant(t.e, 2026, 6, 1, 9);
        t.e.reglages.EpoqueEnVigueur = EpoqueDe(2026, 6, 1, 9);
        const char* boites[3] = {"Azimut", "Hauteur", "réfraction"};
        for (int k = 0; k < 3; ++k) {
            t.dialogues.SaisieContenant(boites[k], r);
            if (!r.empty()) t.dialogues.Message(refus[k]).SaisieContenant(boites[k], "");
        }
        Dates_Par_Azimut_Hauteur(t.e);
        EXPECT_TRUE(t.dialogues.Epuise());
        if (!r.empty()) {
            for (std::size_t k : {2u, 5u, 8u}) EXPECT_EQ(t.dialogues.Journal().at(k).defaut, r);
        }
        EXPECT_EQ(t.e.astre.Az, 0.0001);
        EXPECT_EQ(t.e.astre.ha, 0);
        // Due south at altitude 0: the hour angle 0, the declination -(90 - phi).
        EXPECT_NEAR(t.e.astre.De, -(90 - 48.83), 1e-4);
        EXPECT_NEAR(t.e.astre.aH, 0, 1e-3);
        const auto l = LignesDuRapport(t.e.rapport.TexteRapport);
        ASSERT_EQ(l.size(), 20u);
        EXPECT_EQ(l[14], " Données : " + Tab + " Choisi  Az =   0°  0' " + Tab + "Choisi  ha =   0°  0'   " + Tab +
                             " An :  2026" + Tab + "  Latitude :   48° 50' " + Tab + "Paris (Observatoire) ");
        EXPECT_EQ(l[15], " Restitué : " + Tab + " Pas de date." + Tab + "  Heure vraie  locale :   12h  0m " +
                             ", La déclinaison  est   égale à : -41° 10' 12'' ");
        EXPECT_EQ(t.e.noyau.AvecRefraction, 0);
    }
}
