// The readers of the values typed in parts: a date, a time of day, an angle
// in degrees and minutes with its letter. Each gives the whole value or the
// French refusal naming the part at fault.
#include "core/saisie_parties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/nombres.h"
#include "support/plateforme_scriptee.h"

namespace {

// Page 7's day and month fields: a day 0 and the months 0 and 13 pass.
AttenduDate DateVoisins() {
    AttenduDate a;
    a.jour = {"le jour du mois (0 pour le dernier jour du mois d'avant)", "21", 0, 31, true};
    a.mois = {"le numéro du mois (0 pour décembre de l'année d'avant, 13 pour janvier de l'année d'après)", "6", 0, 13,
              true};
    return a;
}

TEST(SaisieParties, Dates) {
    const std::string hors = " est hors des limites : en ";
    struct Cas {
        std::string jour, mois, an;
        bool voisins;
        std::string refus;  // "" when taken
        int partie;
    };
    const std::vector<Cas> cas = {
        {"31", "4", "2026", false, "« 31 »" + hors + "avril 2026, tapez le jour du mois entre 1 et 30, par exemple 21", 0},
        {" 29 ", "2", "1900", false,
         "« 29 »" + hors + "février 1900, tapez le jour du mois entre 1 et 28, par exemple 21", 0},
        {"29", "2", "2100", true,
         "« 29 »" + hors +
             "février 2100, tapez le jour du mois (0 pour le dernier jour du mois d'avant) entre 0 et 28, par exemple 21",
         0},
        {"30", "2", "2024", false, "« 30 »" + hors + "février 2024, tapez le jour du mois entre 1 et 29, par exemple 21", 0},
        {"10", "10", "1582", false,
         "« 10 »" + hors +
             "octobre 1582, tapez le jour du mois entre 1 et 4 ou entre 15 et 31 (le 15 suit le 4 au passage au "
             "calendrier grégorien), par exemple 21",
         0},
        // Empty parts: no day 0, no month 0.
        {"21", "", "2026", true,
         "«  » n'est pas un nombre : tapez le numéro du mois (0 pour décembre de l'année d'avant, 13 pour janvier de "
         "l'année d'après), par exemple 6",
         1},
        {"", "6", "2026", false, "«  » n'est pas un nombre : tapez le jour du mois, par exemple 21", 0},
        {"21", "6", "2026.5", false, "« 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026", 2},
        {"0", "3", "2024", false, "« 0 » est hors des limites : tapez le jour du mois entre 1 et 31, par exemple 21", 0},
        {"15", "13", "8000", true,
         "« 13 » est hors des limites : en 8000, tapez le numéro du mois entre 0 et 12 (13 serait janvier 8001), par "
         "exemple 6",
         1},
        // Taken.
        {"29", "2", "2024", false, "", -1},
        {"29", "2", "1500", false, "", -1},  // Julian: a leap year
        {"4", "10", "1582", false, "", -1},
        {"15", "10", "1582", false, "", -1},
        {"0", "3", "2024", true, "", -1},
        {"31", "0", "2026", true, "", -1},
        {"31", "13", "2026", true, "", -1},
        {"+2,1e1", "6,0", "2,026e3", false, "", -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour + "/" + c.mois + "/" + c.an);
        const ValeurLue<DateSaisie> d = LireDate(c.jour, c.mois, c.an, c.voisins ? DateVoisins() : AttenduDate{});
        EXPECT_EQ(d.refus, c.refus);
        EXPECT_EQ(d.partie, c.partie);
        EXPECT_EQ(d.valeur.has_value(), c.refus.empty());
    }
    // The value is the one checked: a decimal comma and an exponent are read
    // as the check read them.
    EXPECT_EQ(*LireDate("+2,1e1", "6,0", "2,026e3", AttenduDate{}).valeur, (DateSaisie{21, 6, 2026}));
}

TEST(SaisieParties, HeuresDuJour) {
    const AttenduHeureDuJour a = AttenduHeureDuJourPage3();
    struct Cas {
        std::string h, m, s;
        double heure;       // when taken
        std::string refus;  // "" when taken
    };
    const std::vector<Cas> cas = {
        {"14,5 H", "", "", 14.5, ""},
        {"14,5 h. ut", " 0 mn ", "0 s.", 14.5, ""},
        {"14,5 H.UT", "", "", 14.5, ""},
        {" 14 h. UT ", "30,5 MN", "", 14 + 30.5 / 60, ""},
        {"14", "30", "59,5 S", 14 + 30 / 60.0 + 59.5 / 3600, ""},
        {"", "", "", 0, ""},
        {"24", "0", "0", 24, ""},
        {"23", "60", "0", 24, ""},
        {"23", "59", "59.9", 23 + 59 / 60.0 + 59.9 / 3600, ""},
        {"24", "30", "", 0,
         "« 24 h 30 mn 0 s » est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple 14 h 30 mn"},
        {"23", "60", "60", 0,
         "« 23 h 60 mn 60 s » est hors des limites : tapez une heure du jour de 0 h à 24 h, par exemple 14 h 30 mn"},
        {"12", "75 mn", "", 0, "« 75 mn » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {"12", "-5", "", 0, "« -5 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {"14.5", "30", "", 0,
         "« 14.5 » n'est pas un nombre entier : tapez l'heure UT en nombre entier quand les minutes sont données, par "
         "exemple 10"},
        {"14", "30.5", "10", 0,
         "« 30.5 » n'est pas un nombre entier : tapez les minutes en nombre entier quand les secondes sont données, "
         "par exemple 30"},
        {"14 mm", "", "", 0,
         "« 14 mm » : « mm » ne convient pas après le nombre : tapez l'heure UT, par exemple 10"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.h + "|" + c.m + "|" + c.s);
        const ValeurLue<double> h = LireHeureDuJour(c.h, c.m, c.s, a);
        EXPECT_EQ(h.refus, c.refus);
        if (c.refus.empty()) {
            ASSERT_TRUE(h.valeur);
            EXPECT_NEAR(*h.valeur, c.heure, 1e-12);
        }
    }
}

TEST(SaisieParties, DegresEtMinutesAvecLeurLettre) {
    const NombreAttendu minutes{"les minutes", "30", 0, 60, false, Lettres::Aucune, false, {"'"}};
    const AttenduAngleParties lat{{"les degrés de latitude", "48", -kNombreSaisiLimite, kNombreSaisiLimite, false,
                                   Lettres::Aucune, false, {"°"}},
                                  minutes,
                                  {},
                                  Lettres::NordSud};
    const AttenduAngleParties lg{{"les degrés de longitude", "2", -kNombreSaisiLimite, kNombreSaisiLimite, false,
                                  Lettres::Aucune, false, {"°"}},
                                 minutes,
                                 {},
                                 Lettres::OuestEst};
    struct Cas {
        const AttenduAngleParties* a;
        std::string d, m, lettre;
        double angle;
        std::string refus;
    };
    const std::vector<Cas> cas = {
        {&lat, "-48", "51", "N", 0,
         "« -48 » : la lettre N contredit le signe tapé : tapez les degrés de latitude, par exemple 48"},
        {&lg, "+2", "30", "E", 0,
         "« +2 » : la lettre E contredit le signe tapé : tapez les degrés de longitude, par exemple 2"},
        // The letter quoted as typed: a W is not named O, nor an s s.
        {&lg, "-2", "30", "W", 0,
         "« -2 » : la lettre W contredit le signe tapé : tapez les degrés de longitude, par exemple 2"},
        {&lg, "-2", "30", " w ", 0,
         "« -2 » : la lettre W contredit le signe tapé : tapez les degrés de longitude, par exemple 2"},
        {&lat, "+48", "0", "s", 0,
         "« +48 » : la lettre S contredit le signe tapé : tapez les degrés de latitude, par exemple 48"},
        {&lat, "48", "-51", "N", 0, "« -51 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {&lat, "48", "75", "N", 0, "« 75 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {&lg, "2", "90", "E", 0, "« 90 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30"},
        {&lat, "48.5", "30", "N", 0,
         "« 48.5 » n'est pas un nombre entier : tapez les degrés de latitude en nombre entier quand les minutes sont "
         "données, par exemple 48"},
        {&lat, "48", "51", "N", 48.85, ""},
        {&lat, "48", "51", "S", -48.85, ""},
        {&lat, "-48", "51", "S", -48.85, ""},
        {&lat, "48", "51", " n ", 48.85, ""},
        {&lg, " 2 ° ", " 30 ' ", "E", -2.5, ""},
        {&lg, "2", "30", "w", 2.5, ""},
        {&lg, "2", "30", "O", 2.5, ""},
        {&lat, "48.5", "", "N", 48.5, ""},
        {&lg, "48.5", "   ' ", "O", 48.5, ""},
        {&lat, "-0", "30", "", -0.5, ""},
        {&lat, "0", "0", "S", 0, ""},
        // The sign after blanks the number reader skips, a line break too.
        {&lat, "\n -21", "30", "", -21.5, ""},
        {&lg, "\r\n\t-2", "30", "", -2.5, ""},
        // A text that is not a letter the angle takes gives no side: the
        // typed sign does, and the caller says what is wrong with the letter.
        {&lat, "-48", "30", "E", -48.5, ""},
        {&lg, "2", "30", "N", 2.5, ""},
        {&lg, "-2", "30", "EO", -2.5, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.d + "|" + c.m + "|" + c.lettre);
        const ValeurLue<double> v = LireAngleParties(c.d, c.m, "", c.lettre, *c.a);
        EXPECT_EQ(v.refus, c.refus);
        if (c.refus.empty()) {
            ASSERT_TRUE(v.valeur);
            EXPECT_NEAR(*v.valeur, c.angle, 1e-12);
        }
    }
}

// The epoch is one value: its texts are written from it, and read back by
// the readers of page 3's fields they give the same date and hour (to the
// second the texts show); the date and hour of the epoch are its own.
TEST(SaisieParties, EpoqueEtSesTextes) {
    struct Cas {
        double an, mo, jo, he;
        const char *jour, *mois, *annee, *heure, *minutes, *secondes, *decimale;
    } cas[] = {
        {2026, 6, 21, 10 + 30 / 3600.0, " 21", " 6", " 2026", " 10h.UT ", " 0 mn ", " 30 s.", " 10.008"},
        {2027, 3, 10, 9.5, " 10", " 3", " 2027", " 9h.UT ", " 30 mn ", " 0 s.", " 9.5"},
        // A hair before the minute: the seconds carried into the minutes and hours.
        {2026, 12, 31, 23 + 59 / 60.0 + 59.999 / 3600, " 31", " 12", " 2026", " 24h.UT ", " 0 mn ", " 0 s.", " 24"},
        {-4000, 1, 1, 0, " 1", " 1", "-4000", " 0h.UT ", " 0 mn ", " 0 s.", " 0"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.decimale);
        const Epoque ep = EpoqueDe(c.an, c.mo, c.jo, c.he);
        const TextesEpoque t = TextesDeLEpoque(ep);
        EXPECT_EQ(t.Jour, c.jour);
        EXPECT_EQ(t.Mois, c.mois);
        EXPECT_EQ(t.An, c.annee);
        EXPECT_EQ(t.Heure, c.heure);
        EXPECT_EQ(t.Minutes, c.minutes);
        EXPECT_EQ(t.Secondes, c.secondes);
        EXPECT_EQ(t.HeureDecimale, c.decimale);
        const ValeurLue<DateSaisie> d = LireDate(t.Jour, t.Mois, t.An, AttenduDate{});
        ASSERT_TRUE(d) << d.refus;
        EXPECT_EQ(*d.valeur, (DateSaisie{c.jo, c.mo, c.an}));
        const ValeurLue<double> h = LireHeureDuJour(t.Heure, t.Minutes, t.Secondes, AttenduHeureDuJourPage3());
        ASSERT_TRUE(h) << h.refus;
        EXPECT_NEAR(*h.valeur, c.he, 0.5 / 3600);

        EtatDeTest e;
        e.e.reglages.EpoqueEnVigueur = ep;
        EXPECT_EQ(DateDeLEpoque(e.e), (DateSaisie{c.jo, c.mo, c.an}));
        EXPECT_EQ(HeureDeLEpoque(e.e), c.he);
    }
}

// A day 0 and a month 0 or 13 are the calendar's dates they stand for; a
// day the month lacks in that year (a year changed under it) is the last day
// before it that the month has. Every epoch is a date that page 3 takes back.
TEST(SaisieParties, EpoqueALaDateDuCalendrier) {
    struct Cas {
        double an, mo, jo;
        Epoque attendue;
    } cas[] = {
        {2026, 3, 0, {2026, 2, 28, 12, true}},
        {2024, 3, 0, {2024, 2, 29, 12, true}},
        {2026, 0, 15, {2025, 12, 15, 12, true}},
        {2026, 13, 1, {2027, 1, 1, 12, true}},
        {2026, 6, 21, {2026, 6, 21, 12, true}},
        {2028, 2, 29, {2028, 2, 29, 12, true}},
        {2027, 2, 29, {2027, 2, 28, 12, true}},
        {1900, 2, 29, {1900, 2, 28, 12, true}},
        {1500, 2, 29, {1500, 2, 29, 12, true}},  // a Julian leap year
        {2026, 4, 31, {2026, 4, 30, 12, true}},
        {1582, 10, 10, {1582, 10, 4, 12, true}},
        {1582, 10, 15, {1582, 10, 15, 12, true}},
    };
    for (const Cas& c : cas) {
        const Epoque ep = EpoqueDe(c.an, c.mo, c.jo, 12);
        EXPECT_EQ(ep, c.attendue) << c.jo << "/" << c.mo << "/" << c.an;
        const TextesEpoque t = TextesDeLEpoque(ep);
        const ValeurLue<DateSaisie> lue = LireDate(t.Jour, t.Mois, t.An, AttenduDate{});
        EXPECT_TRUE(lue) << lue.refus;
    }
}

// The minutes sign "'" is taken wherever the epoch's minutes are typed.
TEST(SaisieParties, MinutesDeLEpoqueAvecLeurSigne) {
    for (const char* m : {" 15'", "15 '", " 15 mn ", "15mn", "15"}) {
        const ValeurLue<double> h = LireHeureDuJour("20", m, "", AttenduHeureDuJourPage3());
        ASSERT_TRUE(h) << m << " : " << h.refus;
        EXPECT_DOUBLE_EQ(*h.valeur, 20.25) << m;
    }
}

}  // namespace
