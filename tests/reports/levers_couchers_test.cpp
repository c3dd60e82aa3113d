// The yearly rise and set table: its questions, header and months, the second
// pair of each kind, its bad answers, and every instant checked against the
// instant at which the Sun's centre is at the pair's altitude, found here by
// halving the hour with the Sun as a vector.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_tables.h"
#include "core/calendrier.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "reports/levers_couchers.h"
#include "sphere_essai.h"

using namespace banc_tables;
using namespace sphere_essai;

namespace {

const std::string Note = " Pour convertir  en Temps Légal Français ajouter 1 heure en hiver, 2 en été ";
const std::string QuestionGenre =
    "Levers couchers" + CrLf + "Vrais   1 " + CrLf + "d'avion   2" + CrLf + " A un almicantarat  3";
std::string Rempli(std::string t, int n) { return Cadrer_Droite(t, n); }
bool Contient(const std::string& texte, const std::string& morceau) { return texte.find(morceau) != std::string::npos; }

// Runs the table for `annee` with the kind answer `genre`; `altitude` answers
// the aircraft's or the almucantar's question when not null.
std::string Lancer(Banc& b, const std::string& annee, const std::string& genre, const char* altitude = nullptr) {
    DialoguesScriptes& d = b.t.dialogues;
    d.SaisieContenant("bissextile", annee).Saisie(QuestionGenre, genre);
    if (altitude && genre == "2") d.SaisieContenant("Altitude en Km", altitude);
    if (altitude && genre == "3") d.SaisieContenant("Almicantarat auquel", altitude);
    Table_Levers_Couchers(b.e);
    EXPECT_TRUE(d.Epuise());
    return b.e.rapport.TexteRapport;
}

// The five time columns of each day line: standard rise and set, chosen rise
// and set, true day length.
struct Jour {
    DateTexte date;
    double h[5];
};
std::vector<Jour> Jours(const std::string& texte) {
    std::vector<Jour> jours;
    for (const LigneDatee& l : LignesDatees(texte)) {
        EXPECT_EQ(l.champs.size(), 6u) << l.champs[0];
        if (l.champs.size() != 6) continue;
        Jour j{l.date, {}};
        for (int k = 0; k < 5; ++k) EXPECT_TRUE(HeureDuTexte(l.champs[k + 1], j.h[k])) << l.champs[k + 1];
        jours.push_back(j);
    }
    return jours;
}

}  // namespace

TEST(LeversCouchers, HauteursDesGenres) {
    // The aircraft's horizon is depressed by the dip; the upper limb seen on a
    // horizon or an almucantar puts the centre lower by the refraction and the
    // semi-diameter.
    struct Cas {
        double valeur, hauteur;
    };
    for (const Cas& c : {Cas{0, -0.8319}, Cas{10, -3.8429}, Cas{1, -2.1093}, Cas{1e308, -90.2566}})
        EXPECT_DOUBLE_EQ(HauteurVueDAvion(c.valeur), c.hauteur) << c.valeur;
    for (const Cas& c : {Cas{15, 14.6834}, Cas{0, -0.8319}, Cas{90, 89.744}, Cas{-90, -90.2566}})
        EXPECT_DOUBLE_EQ(HauteurAlmicantarat(c.valeur), c.hauteur) << c.valeur;
    // Far beyond a turn the formula still gives a number.
    EXPECT_TRUE(std::isfinite(HauteurAlmicantarat(1e9)));
}

TEST(LeversCouchers, QuestionsEnTeteEtMois) {
    struct Cas {
        const char* genre;
        const char* altitude;
        std::string colonnes;
    };
    const Cas cas[] = {
        {"1", nullptr,
         Rempli("       Levers", 28) + Tab + Rempli("       Couchers", 28) + Tab + Rempli("         Levers Vrais", 28) +
             Tab + Rempli("          Couchers Vrais", 28) + Tab + Rempli("   Durée du jour vrai", 28)},
        {"2", "10",
         Rempli("       Levers ", 28) + Tab + Rempli("      Couchers ", 28) + Tab +
             Rempli("         Levers vu d'avion", 28) + Tab + Rempli("          Couchers vu d'avion", 28) + Tab +
             Rempli("  Durée du jour vrai", 28)},
        {"3", "15",
         Rempli("       Levers ", 28) + Tab + Rempli("      Couchers ", 25) + Tab +
             Rempli("  Levers à l'almicantarat", 28) + Tab + Rempli(" Couchers à l'almicantarat", 28) + Tab +
             Rempli(" Durée du jour vrai", 28)},
    };
    for (const Cas& c : cas) {
        Banc b;
        const std::string texte = Lancer(b, "2026", c.genre, c.altitude);
        const auto& j = b.t.dialogues.Journal();
        ASSERT_GE(j.size(), 2u);
        EXPECT_EQ(j[0].prompt, "   Préférer la prochaine année bissextile + 2  :  2026");
        EXPECT_EQ(j[0].defaut, " 2025") << "the year after the current one";
        EXPECT_EQ(j[1].titre, "Colonnes médiannes");
        EXPECT_EQ(j[1].defaut, "1");
        if (c.altitude) {
            ASSERT_EQ(j.size(), 3u);
            EXPECT_EQ(j[2].titre, std::string(c.genre) == "2" ? " Dépression  " : " Almicantarat  ");
            EXPECT_EQ(j[2].defaut, std::string(c.genre) == "2" ? " 10 Km" : "15");
        }
        const std::string entete = CrLf + Tab + " Table des levers et couchers locaux." + CrLf + " Lieu :  Paris" + CrLf +
                                   " Latitude : " + SexaDm(48.8333) + CrLf + Tab + " Longitude retenue :    " +
                                   SexaDm(-2.3372) + CrLf + Tab + " Temps exprimé en Temps Universel." + CrLf + Tab +
                                   Note + CrLf + CrLf + Tab + " Année :  2026" + CrLf + CrLf + CrLf + Tab +
                                   "Janvier     " + CrLf + "   Date         " + Tab + c.colonnes + CrLf + " Je.1.1.2026";
        EXPECT_EQ(texte.substr(0, entete.size()), entete) << c.genre;
        // Twelve months, each after an empty line with its heading.
        for (int m = 1; m <= 12; ++m) {
            double jours = 0;
            const std::string mois = CrLf + CrLf + Tab + NomDuMois(m, 2026, jours) + CrLf;
            EXPECT_TRUE(Contient(texte, mois + "   Date         " + Tab + c.colonnes + CrLf)) << m;
        }
        const std::string fin = CrLf + CrLf + LigneCalcul + "          Fin" + CrLf;
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);
        // The year of the table stays; the last semi-arc is the true one.
        EXPECT_EQ(b.e.instant.An, 2026);
        EXPECT_EQ(b.e.instant.Jo, 1);
        EXPECT_EQ(b.e.instant.Mo, 1);
        EXPECT_EQ(b.e.noyau.Al, 0);
        EXPECT_EQ(b.e.noyau.AvecRefraction, 0);
        EXPECT_EQ(b.t.systeme.bips, 1);
        EXPECT_FALSE(b.t.systeme.sablier);
    }
}

TEST(LeversCouchers, JoursLundisEtLongitudes) {
    struct Cas {
        double lg;
        const char* annee;
        int jours;
        bool note;
    };
    // Common and leap years (1900 is common); the note on legal time only
    // strictly within 7.5 degrees of Greenwich.
    for (const Cas& c : {Cas{-2.3372, "2026", 365, true}, Cas{7.5, "2028", 366, false}, Cas{-7.5, "1900", 365, false},
                         Cas{7.49, "2000", 366, true}}) {
        Banc b(48.8333, c.lg);
        const std::string texte = Lancer(b, c.annee, "1");
        const std::vector<LigneDatee> lignes = LignesDatees(texte);
        ASSERT_EQ(static_cast<int>(lignes.size()), c.jours) << c.annee;
        EXPECT_EQ(lignes.front().date.jo, 1);
        EXPECT_EQ(lignes.back().date.jo, 31);
        EXPECT_EQ(lignes.back().date.mo, 12);
        EXPECT_EQ(Contient(texte, Note), c.note) << c.lg;
        EXPECT_EQ(Contient(texte, " Temps exprimé en Temps Universel."), c.note) << c.lg;
        // Every Monday, and no other day, follows an empty line.
        const std::vector<std::string> l = Lignes(texte);
        for (std::size_t i = 1; i < l.size(); ++i) {
            DateTexte d;
            if (!DateDuTexte(Champs(l[i])[0], d)) continue;
            EXPECT_EQ(SansBlancsAuxBouts(l[i - 1]).empty(), d.js == "Lu.") << l[i];
        }
    }
}

TEST(LeversCouchers, GenreInconnuUneSeuleErreur) {
    Banc reference;
    const std::vector<Jour> vrais = Jours(Lancer(reference, "2026", "1"));
    // Only 1, 2 and 3 choose a kind: another number, an empty answer and
    // Cancel do not.
    for (const char* reponse : {"4", "2.5", ""}) {
        Banc b;
        b.t.dialogues.SaisieContenant("bissextile", "2026").Saisie(QuestionGenre, reponse).Message(" Erreur");
        Table_Levers_Couchers(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << reponse;
        const std::string& texte = b.e.rapport.TexteRapport;
        EXPECT_FALSE(Contient(texte, "   Date         ")) << "no heading";
        EXPECT_TRUE(Contient(texte, CrLf + CrLf + Tab + "Décembre  " + CrLf + " Ma.1.12.2026"));
        // The second pair is the true one: the Sun's centre at altitude 0.
        const std::vector<Jour> jours = Jours(texte);
        ASSERT_EQ(jours.size(), vrais.size());
        for (std::size_t i = 0; i < jours.size(); ++i)
            for (int k = 0; k < 5; ++k) EXPECT_EQ(jours[i].h[k], vrais[i].h[k]) << i << " " << k;
    }
}

// A text that is not a number is refused and the kind asked again; blanks
// around the number are allowed.
TEST(LeversCouchers, GenreQuiNEstPasUnNombre) {
    Banc reference;
    const std::string vrais = Lancer(reference, "2026", "1");
    for (const char* reponse : {"abc", "1x", "12.5.3"}) {
        Banc b;
        b.t.dialogues.SaisieContenant("bissextile", "2026")
            .Saisie(QuestionGenre, reponse)
            .Message(RefusSaisie(reponse, {"le numéro de la sorte de levers et couchers (1, 2 ou 3)", "1"}))
            .Saisie(QuestionGenre, " 1 ");
        Table_Levers_Couchers(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << reponse;
        EXPECT_EQ(Jours(b.e.rapport.TexteRapport).size(), Jours(vrais).size()) << reponse;
        EXPECT_FALSE(Contient(b.e.rapport.TexteRapport, " Erreur")) << reponse;
    }
}

TEST(LeversCouchers, AltitudesHorsDesFormules) {
    Banc a10;
    const std::string dixKm = Lancer(a10, "2026", "2", "10");
    // Below the sea, beyond any altitude, or not a number: refused with the
    // text named and asked again (here answered with 10 km); the same for an
    // almucantar beyond the zenith or the nadir.
    struct Refus {
        const char *genre, *texte, *refus;
    };
    const Refus refus[] = {
        {"2", "-1", "« -1 » est hors des limites : tapez l'altitude en kilomètres d'au moins 0, par exemple 10"},
        {"2", "-6378", "« -6378 » est hors des limites"},
        {"2", "1e308", "« 1e308 » est un nombre trop grand"},
        {"2", "abc", "« abc » n'est pas un nombre : tapez l'altitude en kilomètres, par exemple 10"},
        {"2", "10 Km 3", "« 10 Km 3 » n'est pas un nombre"},
        {"2", "-", "« - » n'est pas un nombre"},
        {"3", "1e9", "« 1e9 » est hors des limites : tapez la hauteur observée en degrés entre -90 et 90, par exemple 15"},
        {"3", "12.5.3", "« 12.5.3 » n'est pas un nombre"},
    };
    Banc a15;
    const std::string almicantarat15 = Lancer(a15, "2026", "3", "15");
    for (const Refus& r : refus) {
        const bool avion = std::string(r.genre) == "2";
        const char* question = avion ? "Altitude en Km" : "Almicantarat auquel";
        Banc b;
        b.t.dialogues.SaisieContenant("bissextile", "2026")
            .Saisie(QuestionGenre, r.genre)
            .SaisieContenant(question, r.texte)
            .MessageContenant(r.refus)
            .SaisieContenant(question, avion ? "10" : "15");
        Table_Levers_Couchers(b.e);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << r.texte;
        EXPECT_EQ(b.t.dialogues.Journal()[3].titre, TitreSaisieRefusee);
        EXPECT_EQ(b.t.dialogues.Journal()[4].defaut, r.texte) << "the refused text proposed again";
        EXPECT_EQ(b.e.rapport.TexteRapport, avion ? dixKm : almicantarat15) << r.texte;
    }
    // The proposal and the forms of a number: the unit after it is read too.
    for (const char* km : {" 10 Km", "10km", " 10,0 ", "+1e1"}) {
        Banc b;
        EXPECT_EQ(Lancer(b, "2026", "2", km), dixKm) << km;
    }
    // Empty (also Cancel) reads as 0 km: nearly the standard pair.
    Banc lettres;
    for (const Jour& j : Jours(Lancer(lettres, "2026", "2", ""))) {
        EXPECT_LE(std::fabs(EcartHoraire(j.h[2], j.h[0])), 1.01 / 60);
        EXPECT_LE(std::fabs(EcartHoraire(j.h[3], j.h[1])), 1.01 / 60);
    }
    // Far above, or an almucantar at or beyond the zenith or nadir: the Sun
    // never reaches it, or never leaves it; every table completes.
    struct Cas {
        const char *genre, *altitude;
        double duree;  // the chosen pair's stretch, hours: 0 or 24
    };
    for (const Cas& c : {Cas{"2", "1e14", 24}, Cas{"3", "90", 0}, Cas{"3", "-90", 24}}) {
        Banc b;
        const std::string texte = Lancer(b, "2026", c.genre, c.altitude);
        EXPECT_FALSE(NombreRate(texte)) << c.altitude;
        const std::vector<Jour> jours = Jours(texte);
        EXPECT_EQ(jours.size(), 365u) << c.altitude;
        for (const Jour& j : jours) {
            if (c.duree < 0) break;
            // Rise and set at the same clock time: the transit, or 12 h from it.
            EXPECT_LE(std::fabs(EcartHoraire(j.h[2], j.h[3])), 1.01 / 60) << c.altitude;
        }
    }
}

// Each pair's rise and set against the instants at which the Sun's centre is
// at the pair's altitude, for every day but the first, whose Sun is taken at
// 6 h and 18 h. Days whose semi-diurnal arc is within 15 degrees of 0 or 180
// are left out: there the crossing is too flat to time to the minute.
struct Lieu {
    const char* nom;
    double phi, lg;
};
class LeversCouchersLieux : public ::testing::TestWithParam<Lieu> {};

TEST_P(LeversCouchersLieux, InstantsVerifiesParLaSphere) {
    const Lieu lieu = GetParam();
    struct Genre {
        const char *reponse, *altitude;
        double hauteur;
    };
    const Genre genres[] = {{"1", nullptr, 0}, {"2", "10", -3.8429}, {"3", "15", 14.6834}};
    SoleilAuLieu soleil(lieu.phi, lieu.lg);
    for (const Genre& g : genres) {
        Banc b(lieu.phi, lieu.lg, lieu.nom);
        const std::vector<Jour> jours = Jours(Lancer(b, "2026", g.reponse, g.altitude));
        ASSERT_EQ(jours.size(), 365u);
        int verifies = 0;
        for (std::size_t i = 1; i < jours.size(); ++i) {
            const DateTexte& d = jours[i].date;
            double De = 0, passage = 0;
            soleil.Midi(d.an, d.mo, d.jo, De, passage);
            const double paires[2] = {-0.833, g.hauteur};
            for (int p = 0; p < 2; ++p) {
                const double arc = DemiArcEssai(lieu.phi, De, paires[p]);
                if (arc < 15 || arc > 165) continue;
                auto f = [&](double he) { return Hauteur(soleil(d.an, d.mo, d.jo, he)) - paires[p]; };
                const double lever = Croisement(f, passage - 12, passage);
                const double coucher = Croisement(f, passage, passage + 12);
                // Minutes. Both pairs take the Sun at the chosen pair's instant
                // of the day before: the standard pair of an almucantar out of
                // reach (at 64 degrees in October) has it at the transit, hours
                // from its own rise, and drifts by a few hundredths more.
                const double tolerance = p == 0 && g.hauteur != 0 ? 1.1 : 1.0;
                EXPECT_LE(std::fabs(EcartHoraire(jours[i].h[2 * p], lever)) * 60, tolerance)
                    << lieu.nom << " " << g.reponse << " " << d.jo << "/" << d.mo << " paire " << p;
                EXPECT_LE(std::fabs(EcartHoraire(jours[i].h[2 * p + 1], coucher)) * 60, tolerance)
                    << lieu.nom << " " << g.reponse << " " << d.jo << "/" << d.mo << " paire " << p;
                ++verifies;
            }
        }
        EXPECT_GT(verifies, 200) << lieu.nom << " " << g.reponse;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lieux, LeversCouchersLieux,
    ::testing::Values(Lieu{"Paris", 48.83, -2.33}, Lieu{"Equateur10N", 10, 67}, Lieu{"Sydney", -33.9, -151.2},
                      // Far west the sets, far east the rises, pass 0 h UT.
                      Lieu{"Ouest120", 40, 120}, Lieu{"Est140", 48.83, -140}, Lieu{"Nord64", 64, 22}),
    [](const ::testing::TestParamInfo<Lieu>& i) { return std::string(i.param.nom); });

TEST(LeversCouchers, JourEtNuitPolaires) {
    // Near the solstices at 70 and 78 degrees north the Sun's centre does not
    // cross the horizon: the day lasts 24 h or 0 h, and each pair's rise and
    // set fall at the same clock time (12 h from the transit, or at it).
    for (double phi : {70.0, 78.0}) {
        Banc b(phi, -20);
        const std::vector<Jour> jours = Jours(Lancer(b, "2026", "1"));
        SoleilAuLieu soleil(phi, -20);
        int polaires = 0;
        for (const Jour& j : jours) {
            const bool juin = j.date.mo == 6 && j.date.jo >= 11;
            const bool juillet = j.date.mo == 7 && j.date.jo == 1;
            const bool decembre = j.date.mo == 12 && j.date.jo >= 11;
            if (!juin && !juillet && !decembre) continue;
            double De = 0, passage = 0;
            soleil.Midi(j.date.an, j.date.mo, j.date.jo, De, passage);
            const double bas = Hauteur(soleil(j.date.an, j.date.mo, j.date.jo, passage - 12));
            const double haut = Hauteur(soleil(j.date.an, j.date.mo, j.date.jo, passage));
            // No crossing of 0 (nor of -0.833) between the two culminations.
            ASSERT_TRUE((bas > 0) == (haut > 0)) << phi << " " << j.date.jo << "/" << j.date.mo;
            EXPECT_EQ(j.h[4], bas > 0 ? 24 : 0) << phi << " " << j.date.jo << "/" << j.date.mo;
            // Each from its own pass's transit: they may part by the minute.
            EXPECT_LE(std::fabs(EcartHoraire(j.h[0], j.h[1])), 1.01 / 60) << j.date.jo << "/" << j.date.mo;
            EXPECT_LE(std::fabs(EcartHoraire(j.h[2], j.h[3])), 1.01 / 60) << j.date.jo << "/" << j.date.mo;
            ++polaires;
        }
        EXPECT_EQ(polaires, 42) << phi;
    }
}

// One day's line of the table whole, as its layout lays it out: the date
// text (a blank, the day's two letters and point, day.month.year) completed
// with blanks to 18 characters, then a tab before each of the five times,
// the standard rise completed with blanks to 25 characters and the four
// others to 28; each time in hours and minutes as the sexagesimal text
// writes it (two blanks, the hours, "h ", the minutes on two characters,
// "m "). Paris, 15 March 2026, true rises and sets. The times are checked
// here against the instants at which the Sun's centre stands at -0.833 and
// at 0 degrees, found with the Sun as a vector, and the day's length
// against twice the semi-diurnal arc at 0 degrees of the Sun at the day's
// set estimate (the chosen set of the day before).
TEST(LeversCouchers, UneLigneEntiereSelonSaMiseEnPage) {
    auto colonne = [](std::string t, std::size_t largeur) {
        if (t.size() < largeur) t.append(largeur - t.size(), ' ');
        return t;
    };
    struct Temps {
        const char* texte;
        double heures, minutes;
    };
    const Temps lever{"  6h  4m ", 6, 4}, coucher{"  17h 56m ", 17, 56}, leverVrai{"  6h  9m ", 6, 9},
        coucherVrai{"  17h 51m ", 17, 51}, duree{"  11h 42m ", 11, 42};
    const std::string attendu = colonne(" Di.15.3.2026", 18) + "\t" + colonne(lever.texte, 25) + "\t" +
                                colonne(coucher.texte, 28) + "\t" + colonne(leverVrai.texte, 28) + "\t" +
                                colonne(coucherVrai.texte, 28) + "\t" + colonne(duree.texte, 28) + " \r\n ";

    Banc b;
    const std::string texte = Lancer(b, "2026", "1");
    const std::size_t debut = texte.find("\r\n  Di.15.3.2026");
    ASSERT_NE(debut, std::string::npos);
    const std::size_t fin = texte.find("\r\n", debut + 2);
    ASSERT_NE(fin, std::string::npos);
    EXPECT_EQ(texte.substr(debut + 3, fin + 3 - (debut + 3)), attendu);

    // The times of the line, to the minute.
    const double phi = 48.8333, lg = -2.3372;
    SoleilAuLieu soleil(phi, lg);
    auto croisements = [&](double jo, double hauteur, double& l, double& c) {
        double De = 0, passage = 0;
        soleil.Midi(2026, 3, jo, De, passage);
        auto f = [&](double he) { return Hauteur(soleil(2026, 3, jo, he)) - hauteur; };
        l = Croisement(f, passage - 12, passage);
        c = Croisement(f, passage, passage + 12);
    };
    auto minutes = [](const Temps& t) { return t.heures * 60 + t.minutes; };
    double l = 0, c = 0;
    croisements(15, -0.833, l, c);
    EXPECT_LE(std::fabs(minutes(lever) - l * 60), 0.5);
    EXPECT_LE(std::fabs(minutes(coucher) - c * 60), 0.5);
    croisements(15, 0, l, c);
    EXPECT_LE(std::fabs(minutes(leverVrai) - l * 60), 0.5);
    EXPECT_LE(std::fabs(minutes(coucherVrai) - c * 60), 0.5);
    double veille = 0;
    croisements(14, 0, l, veille);
    EtatDeTest s;
    InstantEtSoleil(s.e, 2026, 3, 15, veille);
    EXPECT_LE(std::fabs(minutes(duree) - 2 * DemiArcEssai(phi, s.e.astre.De, 0) / 15 * 60), 0.5);
}
