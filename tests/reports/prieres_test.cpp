// The Islamic months of the tabular calendar, and the prayer times: the
// report's layout, its norms and their answers, and each time checked
// against the instant at which the Sun, computed here at each trial, reaches
// the prayer's altitude.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_calendriers.h"
#include "banc_tables.h"
#include "core/annee_des_tables.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "reports/calendriers.h"
#include "support/instant_essai.h"

using namespace banc_tables;

namespace {

constexpr double Rad = 3.14159265358979323846 / 180;

double JourJulienCivil(double an, double mo, double jo, double he) { return JourJulienDeLaDate(an, mo, jo, he); }

}  // namespace

TEST(MoisMusulmans, DatesConnues) {
    struct Cas {
        double J;
        double jour, mois, an;
    };
    const double ramadan = JourJulienCivil(2024, 3, 11, 18);
    const double hegire = JourJulienCivil(622, 7, 16, 18);
    const Cas cas[] = {
        {ramadan, 1, 9, 1445},     {ramadan - 1, 29, 8, 1445}, {hegire, 1, 1, 1},
        {hegire + 0.5, 2, 1, 1},   {hegire - 1, 30, 12, 0},
    };
    for (const Cas& c : cas) {
        const DateMusulmane d = DateMusulmaneDuJourJulien(c.J);
        EXPECT_EQ(d.jour, c.jour) << c.J;
        EXPECT_EQ(d.mois, c.mois) << c.J;
        EXPECT_EQ(d.an, c.an) << c.J;
    }
    EXPECT_EQ(NomMoisMusulman(9), " Ramadam ");
    EXPECT_EQ(NomMoisMusulman(10), "Chaououal ");
    for (double m : {0.0, 13.0, 1.5, -1.0}) EXPECT_THROW(NomMoisMusulman(m), ActionAbandonnee) << m;
}

TEST(MoisMusulmans, JourParJourDe622A2100) {
    const double debut = JourJulienCivil(622, 7, 16, 18);
    const double fin = JourJulienCivil(2100, 12, 31, 18);
    DateMusulmane avant = DateMusulmaneDuJourJulien(debut);
    ASSERT_EQ(avant.jour, 1);
    int longueur = 1;
    int annees = 0, longues = 0;
    bool douzeLong = false;
    for (double J = debut + 1; J <= fin; J += 1) {
        const DateMusulmane d = DateMusulmaneDuJourJulien(J);
        if (d.jour == avant.jour + 1) {
            ASSERT_EQ(d.mois, avant.mois) << J;
            ASSERT_EQ(d.an, avant.an) << J;
            ++longueur;
        } else {
            // A new month: the last one had 30 days when odd, 29 when even,
            // month 12 either.
            ASSERT_EQ(d.jour, 1) << J;
            const double attendu = static_cast<int>(avant.mois) % 2 == 1 ? 30 : 29;
            if (avant.mois == 12) {
                ASSERT_TRUE(longueur == 29 || longueur == 30) << J;
                douzeLong = longueur == 30;
                ASSERT_EQ(d.mois, 1) << J;
                ASSERT_EQ(d.an, avant.an + 1) << J;
                ++annees;
                longues += douzeLong;
                // 11 long years in every cycle of 30.
                if (static_cast<int>(avant.an) % 30 == 0) {
                    ASSERT_EQ(longues, 11) << avant.an;
                    longues = 0;
                }
            } else {
                ASSERT_EQ(longueur, attendu) << J << " mois " << avant.mois;
                ASSERT_EQ(d.mois, avant.mois + 1) << J;
            }
            longueur = 1;
        }
        avant = d;
    }
    EXPECT_GT(annees, 1500);
}

TEST(MoisMusulmans, ListeDesEntrees) {
    EtatDeTest s;
    auto Appel = [&](double an, double mo, double jo, double he) {
        InstantEtSoleil(s.e, an, mo, jo, he);
        Mois_Musulmans(s.e);
    };
    // 1 January 2026, not the first of a month: the heading and its line.
    Appel(2026, 1, 1, 16);
    const DateMusulmane d = DateMusulmaneDuJourJulien(JourJulienCivil(2026, 1, 1, 16));
    ASSERT_NE(d.jour, 1);
    std::string attendu = CrLf + "        Dates d'entrée en  mois du calendrier musulman" + CrLf + CrLf +
                          TexteNombre(d.jour) + NomMoisMusulman(d.mois) + TexteNombre(d.an) + "  le  :  " +
                          s.e.instant.DateAlignee + " au coucher du Soleil " + CrLf;
    EXPECT_EQ(s.e.calendriers.TexteMoisMusulmans, attendu);
    // The day before 1 Ramadan 1445 adds nothing; the day itself its entry
    // with the new Moon of 10 March 2024.
    Appel(2024, 3, 10, 18);
    EXPECT_EQ(s.e.calendriers.TexteMoisMusulmans, attendu);
    Appel(2024, 3, 11, 18);
    const std::string datHm = s.e.instant.DatHm;
    const std::string& t = s.e.calendriers.TexteMoisMusulmans;
    const std::string entree = " 1 Ramadam  1445 le  :  " + datHm + Tab + " (Nlle Lune  : Di.10.3.2024 à ";
    ASSERT_EQ(t.substr(0, attendu.size()), attendu);
    EXPECT_EQ(t.substr(attendu.size(), entree.size()), entree);
    EXPECT_EQ(t.substr(t.size() - 1 - CrLf.size()), ")" + CrLf);
    EXPECT_EQ(s.e.instant.AnInv, 2024) << "the new Moon's date left by the inverse date";
}

namespace {

// A bench of the prayer table at a place, the year 2026 proposed.
struct BancPrieres : Banc {
    explicit BancPrieres(double phi = 48.83, double lg = -2.33, const std::string& lieu = "Paris")
        : Banc(phi, lg, lieu) {
        e.instant.An = 2025;
        e.astre.Epsi = 23.4362;
    }
    // The year answer, then Yes to the default norms or the six typed.
    // `message`: one expected after the norms (with its text in part).
    std::string Lancer(const std::string& annee, const std::vector<std::string>& normes = {},
                       const std::string& message = "") {
        DialoguesScriptes& d = t.dialogues;
        d.Saisie("   Préférer vous l'an  prochain  :  2026", annee);
        if (normes.empty()) {
            d.Message("Voulez-vous adopter des normes moyennes proposées ? " + CrLf + " (Si non vous les fixez) ",
                      Reponse::Oui);
        } else {
            d.MessageContenant("normes moyennes", Reponse::Non);
            const char* q[6] = {"FAJR ?", "SOBAH ?", "DOHR (ou ZUHR)", "pour l'ASR", "MAGREB ?", "ICHA ?"};
            for (std::size_t k = 0; k < 6; ++k) d.SaisieContenant(q[k], normes[k]);
        }
        if (!message.empty()) d.MessageContenant(message);
        Horaires_Prieres(e);
        EXPECT_TRUE(d.Epuise());
        return e.rapport.TexteRapport;
    }
};

}  // namespace

namespace {

// A row of the table: its date and the six times shown, in hours.
struct Rangee {
    std::string js;
    int jour = 0, mois = 0, an = 0;
    double heure[6] = {};
    bool apresVide = false;
};

std::vector<Rangee> Rangees(const std::string& texte) {
    std::vector<Rangee> r;
    const std::vector<std::string> l = Lignes(texte);
    for (std::size_t i = 0; i < l.size(); ++i) {
        const std::vector<std::string> c = Champs(l[i]);
        if (c.size() != 7) continue;
        const std::string date = SansBlancsAuxBouts(c[0]);
        if (date.size() < 8 || date[2] != '.') continue;
        Rangee g;
        g.js = date.substr(0, 3);
        const std::size_t p1 = date.find('.', 3), p2 = date.find('.', p1 + 1);
        g.jour = std::stoi(date.substr(3, p1 - 3));
        g.mois = std::stoi(date.substr(p1 + 1, p2 - p1 - 1));
        g.an = std::stoi(date.substr(p2 + 1));
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(c[static_cast<std::size_t>(k + 1)].size(), k == 5 ? 26u : 25u) << l[i];
            EXPECT_TRUE(HeureDuTexte(c[static_cast<std::size_t>(k + 1)], g.heure[k])) << l[i];
        }
        g.apresVide = i > 0 && (l[i - 1] == " " || l[i - 1] == "  ");
        r.push_back(g);
    }
    return r;
}

// The Sun of an instant of a date (hours from its 0 h UT, any value), with
// the program's solar model, and the altitude of its centre found here.
struct Soleil {
    double De, Eq;
};
Soleil SoleilA(Etat& e, const Rangee& g, double h) {
    InstantEtSoleil(e, g.an, g.mois, g.jour, h);
    return {e.astre.De, e.astre.Eq};
}
double Hauteur(Etat& e, const Rangee& g, double h, double phi, double lg) {
    const Soleil s = SoleilA(e, g, h);
    const double H = 15 * (h - (12 + s.Eq + lg / 15)) * Rad;
    return std::asin(std::sin(phi * Rad) * std::sin(s.De * Rad) +
                     std::cos(phi * Rad) * std::cos(s.De * Rad) * std::cos(H)) / Rad;
}

// The instant near x (hours) at which f crosses 0, by halving [x - 0.2, x + 0.2].
template <class F>
bool Bissection(F f, double x, double& racine) {
    double a = x - 0.2, b = x + 0.2;
    double fa = f(a);
    if ((fa < 0) == (f(b) < 0)) return false;
    for (int i = 0; i < 22; ++i) {
        const double m = (a + b) / 2;
        const double fm = f(m);
        if ((fm < 0) == (fa < 0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    racine = (a + b) / 2;
    return true;
}

}  // namespace

TEST(HorairesPrieres, InstantsOuLeSoleilAtteintSesNormes) {
    struct Lieu {
        double phi, lg;
    };
    // Paris; 120 W, whose evening prayers pass 0 h UT; 140 E, whose morning
    // prayers fall on the UT day before.
    const Lieu lieux[] = {{48.83, -2.33}, {40, 120}, {48.83, -140}};
    const double normes[6] = {-18, -1.4, 10000, 1, -1.4, -17};
    const std::vector<std::string> typees = {"-18", "-1.4", "10000", "1", "-1.4", "-17"};
    for (const Lieu& l : lieux) {
        BancPrieres b(l.phi, l.lg);
        const std::vector<Rangee> rangees = Rangees(b.Lancer("2026", typees));
        ASSERT_EQ(rangees.size(), 365u);
        EtatDeTest s;
        s.e.lieu.Lg = l.lg;
        int verifiees = 0;
        for (const Rangee& g : rangees) {
            const Soleil midi = SoleilA(s.e, g, 12 + l.lg / 15);
            const double TP = 12 + midi.Eq + l.lg / 15;
            for (int k : {0, 1, 4, 5}) {
                // Only where the Sun crosses the norm well away from the meridian.
                const double co = (std::sin(normes[k] * Rad) - std::sin(l.phi * Rad) * std::sin(midi.De * Rad)) /
                                  (std::cos(l.phi * Rad) * std::cos(midi.De * Rad));
                if (std::fabs(co) >= 1) continue;
                const double arc = std::acos(co) / Rad;
                if (arc < 15 || arc > 165) continue;
                // The time shown, put back on the side of the day's noon.
                const bool matin = k <= 1;
                double x = g.heure[k];
                while (matin ? x > TP : x < TP) x += matin ? -24 : 24;
                while (matin ? x < TP - 12 : x > TP + 12) x += matin ? 24 : -24;
                double racine = 0;
                ASSERT_TRUE(Bissection([&](double h) { return Hauteur(s.e, g, h, l.phi, l.lg) - normes[k]; }, x,
                                       racine))
                    << l.lg << " " << g.jour << "." << g.mois << " prière " << k;
                EXPECT_LE(std::fabs(racine - x) * 60, 1.0)
                    << l.lg << " " << g.jour << "." << g.mois << " prière " << k << " " << x << " " << racine;
                ++verifiees;
            }
            // ASR: the shadow of a unit rod is the noon shadow plus one unit.
            const double ombreMidi = 1 / std::tan(Hauteur(s.e, g, TP, l.phi, l.lg) * Rad);
            double x = g.heure[3];
            while (x < TP) x += 24;
            while (x > TP + 12) x -= 24;
            double racine = 0;
            ASSERT_TRUE(Bissection(
                [&](double h) { return 1 / std::tan(Hauteur(s.e, g, h, l.phi, l.lg) * Rad) - ombreMidi - normes[3]; },
                x, racine));
            EXPECT_LE(std::fabs(racine - x) * 60, 1.0) << l.lg << " ASR " << g.jour << "." << g.mois;
        }
        EXPECT_GT(verifiees, 1000) << l.lg;
    }
}

TEST(HorairesPrieres, TitreMoisEtLignes) {
    BancPrieres b;
    const std::string texte = b.Lancer("2026");
    // The Islamic month entries first, then the title block.
    const std::string& mois = b.e.calendriers.TexteMoisMusulmans;
    ASSERT_EQ(texte.substr(0, mois.size()), mois);
    EXPECT_EQ(mois.rfind(CrLf + "        Dates d'entrée en  mois du calendrier musulman" + CrLf, 0), 0u);
    std::string titre = CrLf + " Horaires de prières  2026" + CrLf + " Lieu : Paris" + CrLf + " Latitude : " +
                        SexaDm(48.83) + CrLf + "  Longitude : " + SexaDm(-2.33) + CrLf +
                        " Le 1er jour du mois musulman  se repère dès le magreb, par un fin croissant  " + CrLf +
                        " de la nouvelle Lune,  visible derrière le Soleil couché." + CrLf + CrLf +
                        " Les heures sont en Temps Universel, pour convertir en temps légal Français : " + CrLf +
                        " Durant la période heure d'hiver : Ajouter 1 heure. " + CrLf +
                        " Durant la période heure d'été : Ajouter 2 heures. " + CrLf;
    titre += CrLf + Tab + NomDuMois(1, 2026, b.e.instant.NbJoursMois) + CrLf + "   Date     " + Tab +
             " FAJR                   " + Tab + "SOBAH       " + Tab + "DOHR        " + Tab + "ASHR       " + Tab +
             "MAGREB      " + Tab + "ICHA" + CrLf + "                " + Tab + " Aube astronomique " + Tab +
             "Avant lever Soleil" + Tab + "Midi passé " + Tab + "Milieu après midi " + Tab + "Soleil couché " + Tab +
             "Crépuscule astronomique" + CrLf + CrLf + " Je.1.1.2026      " + Tab;
    EXPECT_EQ(texte.substr(mois.size(), titre.size()), titre);
    const std::string fin = CrLf + CrLf + LigneCalcul + "          Fin" + CrLf;
    EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin);

    const std::vector<Rangee> r = Rangees(texte);
    ASSERT_EQ(r.size(), 365u);
    EXPECT_EQ(r.back().jour, 31);
    EXPECT_EQ(r.back().mois, 12);
    // The first day of a month follows its headings' empty line.
    for (const Rangee& g : r) {
        if (g.jour == 1) continue;
        EXPECT_EQ(g.apresVide, g.js == "Lu.") << g.jour << "." << g.mois;
    }
    std::size_t entetes = 0;
    for (std::size_t p = 0; (p = texte.find(CrLf + CrLf + Tab, p)) != std::string::npos; ++p) ++entetes;
    EXPECT_EQ(entetes, 12u) << "each month opens after an empty line";
    // The order of the day: dawn, sunrise, noon, afternoon, sunset, night.
    for (const Rangee& g : r)
        for (int k = 0; k < 5; ++k) EXPECT_LT(g.heure[k], g.heure[k + 1]) << g.jour << "." << g.mois << " " << k;

    // The state left: the year and the latitude back, refraction off.
    EXPECT_EQ(b.e.instant.An, 2025);
    EXPECT_EQ(b.e.lieu.Phi, 48.83);
    EXPECT_EQ(b.e.noyau.AvecRefraction, 0);
    EXPECT_EQ(b.t.systeme.bips, 1);
    // The loop ends on the date that leaves the year.
    EXPECT_EQ(b.e.instant.Mo, 1);
    EXPECT_EQ(b.e.instant.Jo, 1);

    BancPrieres bissextile;
    EXPECT_EQ(Rangees(bissextile.Lancer("2028")).size(), 366u);
}

TEST(HorairesPrieres, NormesParDefautSelonLaLatitude) {
    struct Cas {
        double phi;
        double epsi;
        bool message;
        const char* fajr;  // the defaults shown, to their first decimals
        const char* icha;
        double latitude;   // the latitude computed and titled
    };
    const Cas cas[] = {
        {48.83, 23.4362, false, "-16.83", "-15.1", 48.83},
        {-48.83, 23.4362, false, "-16.83", "-15.1", -48.83},
        {31, 23.4362, false, "-18", "-18", 31},
        {31.5, 23.4362, false, "-18", "-17.9", 31.5},
        {0, 23.4362, false, "-18", "-18", 0},
        // Computed at 60: hm = 60 + 23.44 - 90.
        {65, 23.4362, false, "-5.46", "-2.46", 60},
        {90, 23.4362, false, "-5.46", "-2.46", 60},
        {-90, 23.4362, false, "-5.46", "-2.46", -60},
        // Only an obliquity above 25 degrees keeps the Sun up at 60: hm = -5.
        {60, 26, true, "-3.9", "-.9", 60},
    };
    for (const Cas& c : cas) {
        BancPrieres b(c.phi, -2.33);
        b.e.astre.Epsi = c.epsi;
        if (c.message) b.t.dialogues.Message("Jour continu en été, nuit continue en hiver,  à cette latitute");
        const std::string texte = b.Lancer("2026", {"-18", "-1.4", "10000", "1", "-1.4", "-17"});
        const auto& j = b.t.dialogues.Journal();
        const std::size_t k = c.message ? 3 : 2;  // the FAJR box
        ASSERT_EQ(j.size(), k + 6) << c.phi;
        EXPECT_EQ(j[k].defaut.rfind(c.fajr, 0), 0u) << c.phi << " " << j[k].defaut;
        EXPECT_EQ(j[k + 5].defaut.rfind(c.icha, 0), 0u) << c.phi << " " << j[k + 5].defaut;
        EXPECT_EQ(j[k].titre, "  FAJR.(Fin nuit noire)");
        EXPECT_EQ(j[k + 1].defaut, "-1.4°");
        EXPECT_EQ(j[k + 2].defaut, "10000");
        EXPECT_EQ(j[k + 3].defaut, "1");
        EXPECT_EQ(j[k + 4].defaut, "-1.4°");
        EXPECT_NE(texte.find(CrLf + " Latitude : " + SexaDm(c.latitude) + CrLf), std::string::npos) << c.phi;
        EXPECT_EQ(b.e.lieu.Phi, c.phi);
        EXPECT_EQ(Rangees(texte).size(), 365u) << c.phi;
        for (const char* mauvais : {"nan", "inf"}) EXPECT_EQ(texte.find(mauvais), std::string::npos) << c.phi;
    }
}

TEST(HorairesPrieres, LignesDuTempsLegalSelonLaLongitude) {
    const std::string ligne = " Les heures sont en Temps Universel, pour convertir en temps légal Français : ";
    for (const auto& [lg, lignes] : {std::pair{-2.33, true}, std::pair{7.4, true}, std::pair{-10.0, false},
                                     std::pair{7.5, false}, std::pair{-7.5, false}, std::pair{180.0, false}}) {
        BancPrieres b(48.83, lg);
        EXPECT_EQ(b.Lancer("2026").find(ligne) != std::string::npos, lignes) << lg;
    }
}

TEST(HorairesPrieres, NormesTapees) {
    const std::vector<std::string> base = {"-18", "-1.4", "10000", "1", "-1.4", "-17"};
    BancPrieres b0;
    const std::vector<Rangee> reference = Rangees(b0.Lancer("2026", base));

    // A divisor N of 0 (empty or Cancel): the message and the default 10000.
    BancPrieres b;
    b.t.dialogues.Saisie("   Préférer vous l'an  prochain  :  2026", "2026")
        .MessageContenant("normes moyennes", Reponse::Non)
        .SaisieContenant("FAJR ?", "-18")
        .SaisieContenant("SOBAH ?", "-1.4")
        .SaisieContenant("DOHR (ou ZUHR)", "")
        .SaisieContenant("pour l'ASR", "1")
        .SaisieContenant("MAGREB ?", "-1.4")
        .SaisieContenant("ICHA ?", "-17")
        .Message(" Division nulle impossible pour le DOHR : la division par défaut, 10000, est retenue. ");
    Horaires_Prieres(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "DOHR (midi) ");
    const std::vector<Rangee> sansN = Rangees(b.e.rapport.TexteRapport);
    ASSERT_EQ(sansN.size(), reference.size());
    for (std::size_t i = 0; i < sansN.size(); ++i) EXPECT_EQ(sansN[i].heure[2], reference[i].heure[2]);

    // An ASR multiple of 2 comes later than 1; 0 puts ASR at noon, as DOHR.
    BancPrieres b2;
    std::vector<std::string> deux = base;
    deux[3] = "2";
    const std::vector<Rangee> asr2 = Rangees(b2.Lancer("2026", deux));
    for (std::size_t i = 0; i < asr2.size(); ++i) EXPECT_GT(asr2[i].heure[3], reference[i].heure[3]);

    // Letters are refused and the box asked again, the refused text proposed
    // (letters after a number are named as what does not fit after it):
    // the norms typed next give the reference table, nothing taken from the
    // letters. An altitude beyond the vertical is refused with the range;
    // huge divisors and multiples, negative ones, are taken and the table
    // completes without a number that failed.
    const std::string lettresAlm = "n'est pas un nombre : tapez l'almicantarat en degrés, par exemple -1.4";
    const std::string horsAlm =
        "est hors des limites : tapez l'almicantarat en degrés entre -90 et 90, par exemple -1.4";
    struct Norme {
        std::string tape, refus;  // `refus` empty: the answer is taken
    };
    const char* q[6] = {"FAJR ?", "SOBAH ?", "DOHR (ou ZUHR)", "pour l'ASR", "MAGREB ?", "ICHA ?"};
    const std::vector<std::vector<Norme>> mauvaises = {
        {{"abc", lettresAlm},
         {"abc", lettresAlm},
         {"abc", "n'est pas un nombre : tapez le diviseur de l'unité, par exemple 64"},
         {"abc", "n'est pas un nombre : tapez le multiple de l'unité, par exemple 1"},
         {"12.5.3", lettresAlm},
         {"-17°x", ": « °x » ne convient pas après le nombre : tapez l'almicantarat en degrés, par exemple -1.4"}},
        {{"1e9", horsAlm}, {"1e9", horsAlm}, {"1e9", ""}, {"1e9", ""}, {"1e9", horsAlm}, {"1e9", horsAlm}},
        {{"-1e9", horsAlm}, {"-90", ""}, {"-1e9", ""}, {"-1", ""}, {"90", ""}, {"-1e9", horsAlm}},
        {{"-18", ""}, {"-1.4", ""}, {"10000", ""}, {"-5", ""}, {"-1.4", ""}, {"-17", ""}},
    };
    for (const auto& n : mauvaises) {
        BancPrieres m;
        DialoguesScriptes& d = m.t.dialogues;
        d.Saisie("   Préférer vous l'an  prochain  :  2026", "2026").MessageContenant("normes moyennes", Reponse::Non);
        bool toutRefuse = true;
        for (std::size_t k = 0; k < 6; ++k) {
            d.SaisieContenant(q[k], n[k].tape);
            if (n[k].refus.empty()) {
                toutRefuse = false;
            } else {
                d.Message("« " + n[k].tape + " » " + n[k].refus).SaisieContenant(q[k], base[k]);
            }
        }
        Horaires_Prieres(m.e);
        EXPECT_TRUE(d.Epuise()) << n[0].tape;
        // Each box asked again proposes the text just refused.
        const auto& j = d.Journal();
        for (std::size_t i = 1; i < j.size(); ++i)
            if (j[i - 1].prompt.rfind("« ", 0) == 0) {
                EXPECT_EQ(j[i - 1].prompt.rfind("« " + j[i].defaut + " »", 0), 0u) << j[i - 1].prompt;
            }
        const std::string& texte = m.e.rapport.TexteRapport;
        const std::vector<Rangee> r = Rangees(texte);
        EXPECT_EQ(r.size(), 365u) << n[0].tape;
        for (const char* mauvais : {"nan", "inf"}) EXPECT_EQ(texte.find(mauvais), std::string::npos) << n[0].tape;
        if (toutRefuse) {
            ASSERT_EQ(r.size(), reference.size());
            for (std::size_t i = 0; i < r.size(); ++i)
                for (int h = 0; h < 6; ++h) EXPECT_EQ(r[i].heure[h], reference[i].heure[h]) << i << " " << h;
        }
    }
}

TEST(HorairesPrieres, AnneeRefuseeEtLieuxExtremes) {
    // A year that is not whole is refused and asked again, the refused text
    // proposed; an empty answer then abandons: no table, the latitude and the
    // year back.
    BancPrieres b(65, -2.33);
    b.t.dialogues.Saisie("   Préférer vous l'an  prochain  :  2026", "2026.5")
        .Message("« 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026")
        .Saisie("   Préférer vous l'an  prochain  :  2026", "");
    try {
        Horaires_Prieres(b.e);
        ADD_FAILURE() << "no abandon";
    } catch (const ActionAbandonnee& a) {
        EXPECT_EQ(std::string(a.what()), MessageAnneeAbsente);
    }
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().at(2).defaut, "2026.5");
    EXPECT_EQ(b.e.lieu.Phi, 65);
    EXPECT_EQ(b.e.instant.An, 2025);
    EXPECT_EQ(b.e.rapport.TexteRapport, "");
    // Letters in the year are refused, never read as a year: the year typed
    // next is tabulated, with refraction switched off.
    BancPrieres z;
    z.e.noyau.AvecRefraction = -1;
    z.t.dialogues.Saisie("   Préférer vous l'an  prochain  :  2026", "20x6")
        .Message("« 20x6 » n'est pas un nombre : tapez l'année, par exemple 2026");
    const std::vector<Rangee> rz = Rangees(z.Lancer("2028"));
    ASSERT_EQ(rz.size(), 366u);
    EXPECT_EQ(rz.front().an, 2028);
    EXPECT_EQ(z.e.noyau.AvecRefraction, 0);
    EXPECT_EQ(z.e.instant.An, 2025);
    // A year beyond the models' range is refused with it; the farthest year
    // accepted is tabulated in full.
    BancPrieres loin;
    loin.t.dialogues.Saisie("   Préférer vous l'an  prochain  :  2026", "1000000000")
        .Message("« 1000000000 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026");
    const std::string texteLoin = loin.Lancer("8000");
    EXPECT_EQ(Rangees(texteLoin).size(), 366u);
    EXPECT_EQ(texteLoin.find("nan"), std::string::npos);

    for (const auto& [phi, lg] : {std::pair{90.0, 180.0}, std::pair{-90.0, -180.0}, std::pair{0.0, 0.0},
                                  std::pair{0.0, 180.0}, std::pair{89.99, -7.5}}) {
        BancPrieres l(phi, lg);
        const std::string texte = l.Lancer("2026");
        EXPECT_EQ(Rangees(texte).size(), 365u) << phi << " " << lg;
        for (const char* mauvais : {"nan", "inf"}) EXPECT_EQ(texte.find(mauvais), std::string::npos) << phi;
    }
}
