// The hour conversions: each system's origin seen on worked instants (the
// true noon of Paris, the Italian hour of an equatorial day, the temporary
// hour numbers and the night words, a polar night), a round trip through UT
// for every system at three places, the clock read in UT with the legal
// rule's offset, the clock's turns driven by a fixed clock (its pace, a late
// tick, its stop at midnight, a restart), and bad fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "support/plateforme_scriptee.h"
#include "tools/conversions_heures.h"

namespace {

constexpr double Rad = 3.14159265358979323846 / 180;

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    EtatHeures h;
    DateLieuHeures d{"12", "12", "2026", "48.83", "-2.33"};

    TextesChamps Convertir(SystemeHeure s, const std::string& heure, const std::string& minutes = "0") {
        return ConvertirHeure(e, h, s, d, heure, minutes);
    }
};

// Seconds of a "  14h 5m 07s " text (sign included).
double Secondes(const std::string& t) {
    int hh = 0, mm = 0, ss = 0;
    EXPECT_EQ(std::sscanf(t.c_str(), " %d h %d m %d s", &hh, &mm, &ss), 3) << t;
    const double s = std::abs(hh) * 3600.0 + mm * 60 + ss;
    return t.find('-') != std::string::npos ? -s : s;
}

// Difference of two times of day in seconds, brought into [-12 h, 12 h).
double Ecart(double a, double b) {
    double x = std::fmod(a - b, 86400);
    if (x >= 43200) x -= 86400;
    if (x < -43200) x += 86400;
    return x;
}

// Day length of the Sun's centre on the geometric horizon, from the
// declination and the latitude: the test's own formula.
double DureeDuJour(double De, double Phi) {
    const double c = std::clamp(-std::tan(De * Rad) * std::tan(Phi * Rad), -1.0, 1.0);
    return 2 * std::acos(c) / Rad / 15;
}

void SansNombreImpossible(const TextesChamps& t) {
    for (const auto& [nom, texte] : t) {
        EXPECT_EQ(texte.find("nan"), std::string::npos) << nom << " " << texte;
        EXPECT_EQ(texte.find("inf"), std::string::npos) << nom << " " << texte;
    }
}

}  // namespace

TEST(ConversionsHeures, MidiVraiAParisDansLesSeptSystemes) {
    Banc b;
    const TextesChamps t = b.Convertir(SystemeHeure::Vraie, "12", "0");
    const auto& a = b.e.astre;
    EXPECT_EQ(a.aH, 0);
    EXPECT_EQ(t.at("Text8"), "  12h 0m 00s ");
    // 12 h - 0.1553 h: 11 h 50 m 40.8 s, shown to the second.
    EXPECT_EQ(t.at("Text11"), "  11h 50m 41s ");
    EXPECT_EQ(t.at("Text26"), SexaHms(12 + a.Eq - 2.33 / 15));
    // The UT of true noon: about 11 h 43 m in mid-December (Eq about -6 min).
    EXPECT_NEAR(Secondes(t.at("Text26")), (11 * 60 + 43) * 60, 120);
    const double D = DureeDuJour(a.De, 48.83);
    EXPECT_NEAR(D, 8.2, 0.1);
    EXPECT_NEAR(Secondes(t.at("Text14")), (24 - D / 2) * 3600, 1);
    EXPECT_NEAR(Secondes(t.at("Text17")), D / 2 * 3600, 1);
    EXPECT_EQ(t.at("Text20"), " 6ème heure.");
    EXPECT_EQ(t.at("Text23"), SexaHms(a.Ad / 15));
    // The Sun's values of that instant, and the place's noon altitude.
    EXPECT_EQ(t.at("Text27"), SexaMnS(a.Eq));
    EXPECT_EQ(t.at("Text28"), SexaDm(a.De));
    EXPECT_EQ(t.at("Text29"), "Sagittaire");
    EXPECT_NEAR(a.ha, 90 - 48.83 + a.De, 1e-9);
    EXPECT_NEAR(std::fabs(a.Az), 0, 1e-6);
    EXPECT_NEAR(b.h.UTObtenu, 12 + a.Eq - 2.33 / 15, 1e-12);
    // The last origin worked on is the UT's.
    EXPECT_NEAR(a.TP, 12 + a.Eq - 2.33 / 15, 1e-12);
}

TEST(ConversionsHeures, NumerosDesHeuresTemporaires) {
    // Given temporary hours (elapsed hours less 0.001) and true times, and
    // the hour number shown while the Sun is up.
    struct Cas {
        SystemeHeure s;
        const char* heure;
        const char* minutes;
        const char* attendu;
    };
    const Cas cas[] = {
        {SystemeHeure::Vraie, "12", "1", " 7ème heure."},
        {SystemeHeure::Vraie, "11", "59", " 6ème heure."},
        // Half a thousandth of an hour after sunrise: the hour number 0.
        {SystemeHeure::Temporaire, "0.0015", "", " 0ème heure."},
        {SystemeHeure::Temporaire, "1", "", " 1ère heure."},
        {SystemeHeure::Temporaire, "3", "", " 3ème heure."},
        {SystemeHeure::Temporaire, "12", "", " 12ème heure."},
    };
    for (const Cas& c : cas) {
        Banc b;
        const TextesChamps t = b.Convertir(c.s, c.heure, c.minutes);
        EXPECT_EQ(t.at("Text20"), c.attendu) << c.heure;
        EXPECT_GE(b.e.astre.ha, 0) << c.heure;
    }
}

TEST(ConversionsHeures, MotsDeLaNuit) {
    // Paris, 12 December 2026: sunrise about 7 h 41 UT, sunset about 15 h 54.
    struct Cas {
        const char* ut;
        const char* minutes;
        const char* attendu;
        double haMin, haMax;
    };
    const Cas cas[] = {
        {"16", "15", " Crépuscule. ", -6, 0},
        {"19", "0", " Veillée.", -90, -6},
        {"3", "0", " Nuit ", -90, -6},
        {"7", "15", " Aube. ", -6, 0},
    };
    for (const Cas& c : cas) {
        Banc b;
        const TextesChamps t = b.Convertir(SystemeHeure::Universel, c.ut, c.minutes);
        EXPECT_EQ(t.at("Text20"), c.attendu) << c.ut;
        EXPECT_GT(b.e.astre.ha, c.haMin) << c.ut;
        EXPECT_LT(b.e.astre.ha, c.haMax) << c.ut;
    }
}

TEST(ConversionsHeures, HeureItaliqueSurUnJourDeDouzeHeures) {
    // At the equator the day lasts 12 h: Italian 2 h is aH = -240, on the
    // previous day in UT, shown as a true time of 20 h.
    Banc b;
    b.d = {"20", "3", "2026", "0", "0"};
    const TextesChamps t = b.Convertir(SystemeHeure::Italique, "2", "0");
    EXPECT_EQ(b.h.DureeJour, 12);
    EXPECT_LT(b.e.instant.He, 0);
    EXPECT_NEAR(b.e.astre.aH, 120, 1e-9);
    EXPECT_EQ(t.at("Text8"), "  20h 0m 00s ");
    EXPECT_EQ(t.at("Text14"), "  2h 0m 00s ");
    EXPECT_EQ(t.at("Text17"), "  14h 0m 00s ");
}

TEST(ConversionsHeures, TempsSideralRevientDecaleDeLaLongitude) {
    // The given sidereal time is Greenwich's, the field shows the local one.
    struct Cas {
        const char* lg;
        double decalage;  // seconds
    };
    for (const Cas& c : {Cas{"-2.33", 2.33 / 15 * 3600}, Cas{"0", 0}, Cas{"30", -2 * 3600}}) {
        Banc b;
        b.d.Longitude = c.lg;
        const TextesChamps t = b.Convertir(SystemeHeure::Sideral, "5", "30");
        EXPECT_NEAR(Ecart(Secondes(t.at("Text23")), 5.5 * 3600), c.decalage, 1) << c.lg;
    }
}

TEST(ConversionsHeures, AllerRetourParLeTempsUniversel) {
    // Every system at three places: the system's hour at 14 h 20 UT given
    // again, its UT given back: the same hour within 2 s (the sidereal time
    // Lg/15 later, as given as Greenwich's and shown as local).
    struct Systeme {
        SystemeHeure s;
        const char* champ;
    };
    const Systeme systemes[] = {
        {SystemeHeure::Vraie, "Text8"},       {SystemeHeure::Soleil, "Text11"},
        {SystemeHeure::Italique, "Text14"},   {SystemeHeure::Babylonique, "Text17"},
        {SystemeHeure::Sideral, "Text23"},    {SystemeHeure::Universel, "Text26"},
    };
    const DateLieuHeures lieux[] = {
        {"12", "12", "2026", "48.83", "-2.33"},
        {"21", "6", "2026", "47.6", "122.33"},
        {"5", "9", "2026", "-18.9", "-47.5"},
    };
    for (const DateLieuHeures& lieu : lieux) {
        for (const Systeme& sys : systemes) {
            Banc b;
            b.d = lieu;
            const std::string donne = b.Convertir(SystemeHeure::Universel, "14", "20").at(sys.champ);
            const double x = Secondes(donne);
            const double hh = std::trunc(x / 3600), mm = (x - hh * 3600) / 60;
            const TextesChamps aller = b.Convertir(sys.s, TexteNombre(hh), TexteNombre(mm));
            const double ut = b.h.UTObtenu;
            ASSERT_GT(b.e.instant.He, 0) << sys.champ;
            ASSERT_LT(b.e.instant.He, 24) << sys.champ;
            const double uh = std::trunc(ut), um = (ut - uh) * 60;
            const TextesChamps retour = b.Convertir(SystemeHeure::Universel, TexteNombre(uh), TexteNombre(um));
            const double attendu = sys.s == SystemeHeure::Sideral ? x - LireNombre(lieu.Longitude) / 15 * 3600 : x;
            EXPECT_NEAR(Ecart(Secondes(retour.at(sys.champ)), attendu), 0, 2) << sys.champ << " " << lieu.Longitude;
            EXPECT_NEAR(Ecart(Secondes(aller.at(sys.champ)), attendu), 0, 2) << sys.champ << " " << lieu.Longitude;
        }
        // The temporary hours: the hour number comes back.
        Banc b;
        b.d = lieu;
        const TextesChamps aller = b.Convertir(SystemeHeure::Temporaire, "5");
        EXPECT_EQ(aller.at("Text20"), " 5ème heure.");
        ASSERT_GT(b.e.instant.He, 0);
        ASSERT_LT(b.e.instant.He, 24);
        const double ut = b.h.UTObtenu, uh = std::trunc(ut);
        EXPECT_EQ(b.Convertir(SystemeHeure::Universel, TexteNombre(uh), TexteNombre((ut - uh) * 60)).at("Text20"),
                  " 5ème heure.");
    }
}

TEST(ConversionsHeures, NuitPolaire) {
    // 21 December at 66.8 N: the Sun's centre stays below the geometric
    // horizon, the day lasts 0 h. No hour has a width: night words only.
    Banc b;
    b.d = {"21", "12", "2026", "66.8", "-25"};
    TextesChamps t = b.Convertir(SystemeHeure::Vraie, "12", "0");
    EXPECT_EQ(b.h.DureeJour, 0);
    EXPECT_EQ(b.h.LargeurHeure, 0);
    EXPECT_LT(b.e.astre.ha, 0);
    EXPECT_EQ(t.at("Text20"), " Nuit ");
    // With the refraction the Sun's edge shows at noon: still no hour number.
    b.e.noyau.AvecRefraction = -1;
    t = b.Convertir(SystemeHeure::Vraie, "12", "0");
    EXPECT_GE(b.e.astre.ha, 0);
    EXPECT_EQ(t.at("Text20"), " Nuit ");
    b.e.noyau.AvecRefraction = 0;
    t = b.Convertir(SystemeHeure::Vraie, "13", "0");
    EXPECT_EQ(t.at("Text20"), " Crépuscule. ");
    t = b.Convertir(SystemeHeure::Vraie, "11", "0");
    EXPECT_EQ(t.at("Text20"), " Aube. ");
    // Italian and Babylonian hours count from a sunset and a sunrise at noon.
    EXPECT_EQ(t.at("Text14"), "  23h 0m 00s ");
    EXPECT_EQ(t.at("Text17"), "  23h 0m 00s ");
    SansNombreImpossible(t);
    // The polar day: 24 h, hours of 30 degrees.
    b.d = {"21", "6", "2026", "75", "0"};
    t = b.Convertir(SystemeHeure::Vraie, "0", "0.05");
    EXPECT_EQ(b.h.DureeJour, 24);
    EXPECT_EQ(t.at("Text20"), " 0ème heure.");
}

TEST(ConversionsHeures, HorlogeLueEnTempsUniversel) {
    // The page opened at 00:30 legal time on 1 March (winter): 23 h UT on the
    // last day of February, the minutes apart.
    struct Cas {
        InstantHorloge utc;
        const char *jour, *mois, *heure, *minutes, *decalage;
    };
    const Cas cas[] = {
        {{2026, 2, 28, 23, 30, 0}, " 28", " 2", " 23", " 30", " 1"},
        {{2028, 2, 29, 23, 30, 0}, " 29", " 2", " 23", " 30", " 1"},
        {{2026, 7, 1, 10, 15, 30}, " 1", " 7", " 10", " 15.5", " 2"},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.t.horloge.utc = c.utc;
        b.e.lieu = {"Paris (Observatoire) ", 48.83, -2.33};
        const ChargementHeures ch = Chargement_Heures(b.e, b.h);
        const TextesChamps& t = ch.champs;
        EXPECT_EQ(t.at("Text1"), c.jour);
        EXPECT_EQ(t.at("Text2"), c.mois);
        EXPECT_EQ(t.at("Text3"), " " + std::to_string(c.utc.an));
        EXPECT_EQ(t.at("Text24"), c.heure);
        EXPECT_EQ(t.at("Text25"), c.minutes);
        EXPECT_EQ(t.at("Text33"), c.decalage);
        EXPECT_EQ(t.at("Text4"), " 48.83");
        EXPECT_EQ(t.at("Text5"), "-2.33");
        EXPECT_EQ(t.at("Text35"), "Paris (Observatoire) ");
        ASSERT_EQ(ch.villes.size(), 195u);
        EXPECT_EQ(ch.villes[0], " ");
        EXPECT_EQ(ch.villes[1], "Paris");
    }
}

TEST(ConversionsHeures, HeureDeteSelonLaRegleLegale) {
    // Summer time by the legal rule (last Sundays of March and October):
    // 2011 from day 86 (27 March) to day 302 (29 October), 2012 from day 85
    // (25 March) to day 301 (27 October).
    struct Cas {
        int an, mois, jour;
        double numero;
        const char* decalage;
    };
    const Cas cas[] = {
        {2011, 3, 26, 85, " 1"}, {2011, 3, 27, 86, " 2"},   {2011, 10, 29, 302, " 2"}, {2011, 10, 30, 303, " 1"},
        {2012, 3, 24, 84, " 1"}, {2012, 3, 25, 85, " 2"},   {2012, 10, 27, 301, " 2"}, {2012, 10, 28, 302, " 1"},
        {1975, 7, 1, 182, " 1"}, {1990, 9, 29, 272, " 2"},  {1990, 9, 30, 273, " 1"},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.t.horloge.utc = {c.an, c.mois, c.jour, 12, 0, 0};
        const ChargementHeures ch = Chargement_Heures(b.e, b.h);
        EXPECT_EQ(b.e.reglages.NumJour, c.numero) << c.an << "-" << c.mois << "-" << c.jour;
        EXPECT_EQ(ch.champs.at("Text33"), c.decalage) << c.an << "-" << c.mois << "-" << c.jour;
    }
}

TEST(ConversionsHeures, VilleChoisie) {
    Banc b;
    b.e.lieu = {"Ici", 11, 22};
    const TextesChamps t = Ville_Heures(b.e, "Nouméa");
    EXPECT_EQ(t.at("Text4"), "-22.27");
    EXPECT_EQ(t.at("Text5"), "-166.45");
    EXPECT_EQ(t.at("Text35"), "Nouméa");
    // The town fills the page's fields; the place in force stays.
    EXPECT_EQ(b.e.lieu, (EtatLieu{"Ici", 11, 22}));
}

// ---- The clock -------------------------------------------------------------

namespace {

// A bench whose UT obtained is 10 h 0 m 0 s, on a clock that reads `debut`.
struct BancHorloge : Banc {
    explicit BancHorloge(double debut, const std::string& ut = "10", const std::string& mn = "0") {
        Convertir(SystemeHeure::Universel, ut, mn);
        t.horloge.secondes = debut;
    }
    PasHorloge Pas(double lecture) {
        t.horloge.secondes = lecture;
        return Pas_Horloge(e, h, d);
    }
};

}  // namespace

TEST(ConversionsHeures, HorlogeAvanceDuTempsEcoule) {
    BancHorloge b(36000.2);
    PasHorloge p = DemarrerHorloge(b.e, b.h, b.d);
    ASSERT_TRUE(p.affichage);
    EXPECT_EQ(p.affichage->at("Text26"), "  10h 0m 00s ");
    EXPECT_EQ(p.affichage->at("Text34"), "  10h 0m 00s ");
    ASSERT_TRUE(p.attente);
    EXPECT_NEAR(*p.attente, 1, 1e-9);

    // Early: no display, the rest of the second.
    p = b.Pas(36000.7);
    EXPECT_FALSE(p.affichage);
    ASSERT_TRUE(p.attente);
    EXPECT_NEAR(*p.attente, 0.5, 1e-9);

    p = b.Pas(36001.2);
    ASSERT_TRUE(p.affichage);
    EXPECT_EQ(p.affichage->at("Text26"), "  10h 0m 01s ");
    EXPECT_EQ(p.affichage->at("Text34"), "  10h 0m 01s ");
    EXPECT_NEAR(b.h.U, 10 + 1.0 / 3600, 1e-12);
    // The Sun of the turn: at its UT.
    EXPECT_NEAR(b.e.instant.He, b.h.U, 1e-9);

    // A late tick: the UT of the real time elapsed since the start.
    p = b.Pas(36005.0);
    ASSERT_TRUE(p.affichage);
    EXPECT_NEAR(b.h.U, 10 + 4.8 / 3600, 1e-12);
    EXPECT_EQ(p.affichage->at("Text26"), "  10h 0m 05s ");
    EXPECT_NEAR(*p.attente, 1, 1e-9);
    EXPECT_NEAR(b.h.UTObtenu, b.h.U, 1e-9);

    // Unticked: the next call does nothing and asks for no other.
    ArreterHorloge(b.h);
    p = b.Pas(36006.0);
    EXPECT_FALSE(p.affichage);
    EXPECT_FALSE(p.attente);
}

TEST(ConversionsHeures, HorlogeSArreteAMinuit) {
    // Started at 23:59:58 by the computer: the turn after its midnight is
    // shown, counted across midnight, and the clock stops.
    struct Cas {
        std::vector<double> lectures;
        double derniere;  // seconds elapsed at the last turn
    };
    const Cas cas[] = {
        {{86399.0, 0.0}, 2.0},
        {{86399.0, 0.5}, 2.5},
        // A late tick, well after midnight.
        {{86399.0, 5.0}, 7.0},
        // The first tick already after midnight.
        {{3.0}, 5.0},
    };
    for (const Cas& c : cas) {
        BancHorloge b(86398.0, "22", "59");
        PasHorloge p = DemarrerHorloge(b.e, b.h, b.d);
        const double U0 = b.h.U0;
        ASSERT_TRUE(p.attente);
        for (std::size_t i = 0; i < c.lectures.size(); ++i) {
            p = b.Pas(c.lectures[i]);
            ASSERT_TRUE(p.affichage);
            EXPECT_EQ(p.attente.has_value(), i + 1 < c.lectures.size());
        }
        EXPECT_FALSE(b.h.HorlogeEnMarche);
        EXPECT_NEAR(b.h.U, U0 + c.derniere / 3600, 1e-12);
        EXPECT_FALSE(b.Pas(c.lectures.back() + 1).affichage);
    }
    // Started within the two seconds after midnight: one display, then stop.
    BancHorloge b(1.0);
    PasHorloge p = DemarrerHorloge(b.e, b.h, b.d);
    EXPECT_TRUE(p.affichage);
    EXPECT_FALSE(p.attente);
    EXPECT_FALSE(b.h.HorlogeEnMarche);
}

TEST(ConversionsHeures, HorlogeRedemarreeDuDernierUT) {
    BancHorloge b(36000.0);
    DemarrerHorloge(b.e, b.h, b.d);
    b.Pas(36003.0);
    EXPECT_NEAR(b.h.UTObtenu, 10 + 3.0 / 3600, 1e-9);
    // Started again 10 s later: from the UT last shown, at the new reading.
    b.t.horloge.secondes = 36013.0;
    PasHorloge p = DemarrerHorloge(b.e, b.h, b.d);
    EXPECT_EQ(p.affichage->at("Text26"), "  10h 0m 03s ");
    EXPECT_EQ(b.h.T0, 36013.0);
    p = b.Pas(36014.0);
    EXPECT_EQ(p.affichage->at("Text26"), "  10h 0m 04s ");
}

// The date read whole and the hour and minutes read as one time of day: a
// date the calendar lacks or a time past 24 h is refused before anything is
// changed (before, 31 April was converted as 1 May, 24 h 30 mn as the next
// day's 0 h 30).
TEST(ConversionsHeures, DateEtHeureLuesEntieres) {
    struct Cas {
        std::string jour, mois, heure, minutes;
        std::string refus;
    };
    const Cas cas[] = {
        {"31", "4", "10", "0",
         "« 31 » est hors des limites : en avril 2026, tapez le jour du mois entre 1 et 30, par exemple 21"},
        {"29", "2", "10", "0",
         "« 29 » est hors des limites : en février 2026, tapez le jour du mois entre 1 et 28, par exemple 21"},
        {"12", "12", "24", "30",
         "« 24 h 30 mn » est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple 14 h 30 mn"},
        {"12", "12", "14.5", "30",
         "« 14.5 » n'est pas un nombre entier : tapez l'heure en nombre entier quand les minutes sont données, par "
         "exemple 14"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.refus);
        Banc b;
        b.e.instant.An = 1999;
        b.d.Jour = c.jour;
        b.d.Mois = c.mois;
        try {
            b.Convertir(SystemeHeure::Universel, c.heure, c.minutes);
            ADD_FAILURE() << "pas refusé";
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), c.refus);
        }
        EXPECT_EQ(b.e.instant.An, 1999);
    }
    // Taken: the minutes given with the hour.
    Banc b;
    EXPECT_EQ(b.Convertir(SystemeHeure::Universel, "23", "60").at("Text26"), "  0h 0m 00s ");
    EXPECT_EQ(b.Convertir(SystemeHeure::Universel, "14", "30,5").at("Text26"), "  14h 30m 30s ");
}

// Every hour result of the page shows its seconds with two digits, as
// "38s" reads (before, a conversion at 10 h 0 mn 3 s showed "  10h 0m  3s "
// beside "00s"), the equation of time too, in precise mode as well.
TEST(ConversionsHeures, SecondesADeuxChiffres) {
    const std::regex deuxChiffres(".*[ +-][0-9]+(h|mn) ?[0-9]*m? [0-9][0-9](,[0-9])?s $");
    const std::regex moinsDeDix(" 0[1-9](,[0-9])?s $");
    int courtes = 0;
    for (int precis : {0, -1})
        for (const char* minutes : {"0", "0.05", "0.1", "7.15", "59.9"}) {
            Banc b;
            b.e.noyau.ModePrecis = precis;
            const TextesChamps t = b.Convertir(SystemeHeure::Universel, "10", minutes);
            for (const auto& [champ, texte] : t) {
                if (texte.empty() || texte.back() != ' ' || texte[texte.size() - 2] != 's') continue;
                EXPECT_TRUE(std::regex_match(texte, deuxChiffres)) << champ << " « " << texte << " »";
                courtes += std::regex_search(texte, moinsDeDix);
            }
        }
    // Some seconds below 10 were met.
    EXPECT_GT(courtes, 3);
}

TEST(ConversionsHeures, ChampsMalFormes) {
    // An empty field, letters, a number out of its field's range: the action
    // is abandoned with the refusal naming the text and the range, before
    // anything is changed; corrected, the same fields give the result.
    enum Champ { Jour, Mois, An, Latitude, Longitude, Heure, Minutes };
    struct Cas {
        Champ champ;
        const char* texte;
        const char* refus;
    };
    const Cas cas[] = {
        {Jour, "", "«  » n'est pas un nombre : tapez le jour du mois, par exemple 21"},
        {Jour, "45", "« 45 » est hors des limites : tapez le jour du mois entre 1 et 31, par exemple 21"},
        {Mois, "abc", "« abc » n'est pas un nombre : tapez le mois, par exemple 6"},
        {An, "", "«  » n'est pas un nombre : tapez l'année, par exemple 2026"},
        {An, "20x6", "« 20x6 » n'est pas un nombre : tapez l'année, par exemple 2026"},
        {An, "2026.5", "« 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026"},
        {An, "1e12", "« 1e12 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026"},
        {An, "-1e14", "« -1e14 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026"},
        {Latitude, "", "«  » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85"},
        {Latitude, "95",
         "« 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
        {Latitude, "-90.5",
         "« -90.5 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
        {Latitude, "1e308",
         "« 1e308 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
        {Longitude, "x",
         "« x » n'est pas un nombre : tapez la longitude en degrés décimaux, comptée positive vers l'ouest, par "
         "exemple -2.35"},
        {Heure, "1e308", "« 1e308 » est hors des limites : tapez l'heure entre 0 et 24, par exemple 14"},
        {Heure, "-1e308", "« -1e308 » est hors des limites : tapez l'heure entre 0 et 24, par exemple 14"},
        {Minutes, "z", "« z » n'est pas un nombre : tapez les minutes, par exemple 30"},
        {Minutes, "1e308", "« 1e308 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
    };
    for (const Cas& c : cas) {
        for (SystemeHeure s : {SystemeHeure::Vraie, SystemeHeure::Temporaire, SystemeHeure::Universel}) {
            Banc b;
            b.e.lieu.Phi = 11;
            b.e.lieu.Lg = 22;
            b.e.instant.An = 1999;
            b.e.instant.Jo = 3;
            b.e.astre.aH = 77;
            std::string heure = "12", minutes = "0";
            std::string* champs[] = {&b.d.Jour, &b.d.Mois, &b.d.An, &b.d.Latitude, &b.d.Longitude, &heure, &minutes};
            const std::string juste = *champs[c.champ];
            *champs[c.champ] = c.texte;
            try {
                b.Convertir(s, heure, minutes);
                ADD_FAILURE() << c.texte;
            } catch (const ActionAbandonnee& a) {
                EXPECT_EQ(a.Prompt(), c.refus);
                EXPECT_EQ(a.Titre(), TitreSaisieRefusee);
            }
            EXPECT_EQ(b.e.lieu.Phi, 11) << c.texte;
            EXPECT_EQ(b.e.lieu.Lg, 22) << c.texte;
            EXPECT_EQ(b.e.instant.An, 1999) << c.texte;
            EXPECT_EQ(b.e.instant.Jo, 3) << c.texte;
            EXPECT_EQ(b.e.astre.aH, 77) << c.texte;
            // The field corrected: the conversion of its accepted text.
            *champs[c.champ] = juste;
            const TextesChamps t = b.Convertir(s, heure, minutes);
            // Converted at the page's place; the place in force stays.
            EXPECT_EQ(b.e.lieu.Phi, 11);
            EXPECT_EQ(b.e.instant.An, 2026);
            EXPECT_EQ(t.size(), 13u);
            if (s == SystemeHeure::Vraie) {
                EXPECT_EQ(t.at("Text8"), "  12h 0m 00s ");
            }
            SansNombreImpossible(t);
        }
    }
    // Empty minutes are a whole hour; the limits of every field are accepted
    // and give a result without impossible numbers.
    {
        Banc b;
        const TextesChamps t = b.Convertir(SystemeHeure::Vraie, "14", "");
        EXPECT_EQ(t.at("Text8"), "  14h 0m 00s ");
    }
    struct Limites {
        const char *jour, *mois, *an, *lat, *lg, *heure, *minutes;
    };
    for (const Limites& l : {Limites{"1", "1", "-4000", "-90", "-180", "0", "0"},
                             Limites{"31", "12", "8000", "90", "180", "24", "0"},
                             Limites{" 12 ", "6", "0", " 48,83 ", "+2", "23", "59.9"}}) {
        for (SystemeHeure s : {SystemeHeure::Vraie, SystemeHeure::Italique, SystemeHeure::Temporaire,
                               SystemeHeure::Universel}) {
            Banc b;
            b.d = {l.jour, l.mois, l.an, l.lat, l.lg};
            const TextesChamps t = b.Convertir(s, l.heure, l.minutes);
            EXPECT_EQ(t.size(), 13u) << l.an;
            SansNombreImpossible(t);
        }
    }
}
