#include "bodies/table_lune_annuelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../support/plateforme_scriptee.h"
#include "bodies/lune.h"
#include "core/annee_des_tables.h"
#include "core/saisie_nombres.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "support/instant_essai.h"

namespace {

const std::string Sep = "        \t";
const std::string PasCeJour = " = = = = = ";

std::vector<std::string> Couper(const std::string& texte, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t p = texte.find(sep, debut);
        if (p == std::string::npos) break;
        parts.push_back(texte.substr(debut, p - debut));
        debut = p + sep.size();
    }
    parts.push_back(texte.substr(debut));
    return parts;
}

struct Table {
    std::string texte;
    std::vector<std::string> lignes;  // the text cut at each CR LF
};

// Runs the table for `annee` at a place; the year current before is 2024.
Table Calculer(EtatDeTest& t, const std::string& annee, double phi, double lg) {
    t.e.instant.An = 2024;
    t.e.lieu.Lieu = "Paris (Observatoire) ";
    t.e.lieu.Phi = phi;
    t.e.lieu.Lg = lg;
    t.horloge.local = {2026, 3, 7, 14, 5, 0};
    t.horloge.secondes = 14 * 3600 + 5 * 60 + 30;
    t.dialogues.Saisie("   Préférer la prochaine année bissextile + 2  :  2026", annee);
    Table_Lune(t.e);
    Table r{t.e.rapport.TexteRapport, Couper(t.e.rapport.TexteRapport, "\r\n")};
    return r;
}

// The lines of the days, as date text, then the cells.
struct Jour {
    std::string date;
    double jo, mo, an;
    std::vector<std::string> cellules;  // Ad, De, h, Az, rise, transit, set
};

std::vector<Jour> Jours(const Table& t) {
    std::vector<Jour> jours;
    for (const std::string& l : t.lignes) {
        const std::size_t tab = l.find('\t');
        if (l.size() < 20 || l[3] != '.' || tab != 19) continue;
        Jour j;
        j.date = l.substr(0, tab);
        int jo = 0, mo = 0, an = 0;
        if (std::sscanf(j.date.c_str() + 4, "%d.%d.%d", &jo, &mo, &an) != 3) continue;
        j.jo = jo;
        j.mo = mo;
        j.an = an;
        j.cellules = Couper(l.substr(tab + 1), Sep);
        jours.push_back(j);
    }
    return jours;
}

bool Heure(const std::string& cellule, double& h) {
    int a = 0, b = 0;
    if (std::sscanf(cellule.c_str(), " %dh %dm", &a, &b) != 2) return false;
    h = a + b / 60.0;
    return true;
}

// The Moon at an instant of UT, seen from the place: the apparent altitude of
// its upper limb (standard refraction at the horizon) and its geocentric hour angle.
void LuneVueDuLieu(Etat& e, double an, double mo, double jo, double he, double phi, double lg, double& bord,
                   double& H) {
    e.lieu.Phi = phi;
    e.lieu.Lg = lg;
    InstantEtSoleil(e, an, mo, jo, he);
    AdDeLune(e);
    AdDeLune_Topocentrique(e);
    const PositionLune& p = e.astres.lune;
    const double tsl = 15 * (e.astre.Ts + he) - lg;
    const double sh = sinD(phi) * sinD(p.Lune_DeCorr) + cosD(phi) * cosD(p.Lune_DeCorr) * cosD(tsl - p.Lune_AdCorr);
    bord = std::asin(sh) / DegRad + Réfraction_pour_h_observée(0) + p.Lune_DemiDiam;
    H = std::remainder(tsl - p.Lune_Ad, 360);
}

TEST(Table_Lune, QuestionEnTeteEtLignes) {
    EtatDeTest t;
    const Table tab = Calculer(t, "2026", 48.83, -2.33);
    ASSERT_EQ(t.dialogues.Journal().size(), 1u);
    EXPECT_EQ(t.dialogues.Journal()[0].titre, "Année ");
    EXPECT_EQ(t.dialogues.Journal()[0].defaut, " 2024");

    const std::string enTete =
        " \r\n \t Table de Lune \t Année :  2026 \r\n \t Lieu : Paris (Observatoire)  \r\n"
        " \t  h et Az pour  TP le temps de passage.  UI  \r\n \t  Ad  et De pour  0 h  UT   \r\n"
        " \t Ajouter aussi 1 heure en hiver 2 en été si l'heure légale française actuelle est à obtenir  \r\n"
        "  \r\n  \r\n  \r\n \tJanvier      \r\n"
        "    Date                 \t  Ad                   \t  De               \t h                    \t"
        " Az                    \t Levers                    \t   Tp                      \t Coucher  \r\n"
        " Je.1.1.2026       \t";
    EXPECT_EQ(tab.texte.substr(0, enTete.size()), enTete);

    const std::string fin = CrLf + CrLf + " Calcul effectué par le logiciel Umbrafex le : 07/03/2026 à " +
                            SexaHm((14 * 3600 + 5 * 60 + 30) / 3600.0) + CrLf + "          Fin" + CrLf;
    ASSERT_GE(tab.texte.size(), fin.size());
    EXPECT_EQ(tab.texte.substr(tab.texte.size() - fin.size()), fin);

    // The first day: the position at 0 h UT, the transit due south.
    const std::vector<Jour> jours = Jours(tab);
    ASSERT_EQ(jours.size(), 365u);
    const Jour& j1 = jours[0];
    EXPECT_EQ(j1.date, " Je.1.1.2026       ");
    ASSERT_EQ(j1.cellules.size(), 7u);
    Etat e;
    e.instant.An = 2026;
    e.instant.Mo = 1;
    e.instant.Jo = 1;
    e.instant.He = 0;
    e.lieu.Lg = -2.33;
    JourJulien(e);
    Ephemerides(e);
    AdDeLune(e);
    EXPECT_EQ(j1.cellules[0], SexaHms(e.astres.lune.Lune_Ad / 15));
    EXPECT_EQ(j1.cellules[1], SexaDm(e.astres.lune.Lune_De));
    EXPECT_EQ(j1.cellules[0], "  4h 15m 38s ");  // the Moon in Taurus, two days before full
    EXPECT_EQ(j1.cellules[3], SexaDm(0.0));

    // After the table: the year before the prompt, 1 January 12 h of the next year.
    EXPECT_EQ(t.e.instant.An, 2024);
    EXPECT_EQ(t.e.instant.Jo, 1);
    EXPECT_EQ(t.e.instant.Mo, 1);
    EXPECT_EQ(t.e.instant.He, 12);
    EXPECT_EQ(t.e.instant.Jj, JourJulienDeLaDate(2027, 1, 1, 12));
    // The days of the table are its own: the epoch is left alone.
    EXPECT_EQ(t.e.reglages.EpoqueEnVigueur, Epoque{});
    EXPECT_EQ(t.e.noyau.AvecRefraction, -1);
    EXPECT_EQ(t.e.astres.planete.Planete_Nom, "Lune ");
    EXPECT_EQ(t.systeme.bips, 1);
}

TEST(Table_Lune, MoisEtLundis) {
    EtatDeTest t;
    const Table tab = Calculer(t, "2026", 48.83, -2.33);
    const auto& l = tab.lignes;
    int mois = 0, lundis = 0;
    for (std::size_t i = 1; i < l.size(); ++i) {
        if (l[i].rfind("    Date ", 0) == 0) {
            ++mois;
            // The month's name above, and the first day of the month (after an
            // empty line when it is a Monday) below.
            double nbJours = 0;
            EXPECT_EQ(l[i - 1], " \t" + NomDuMois(mois, 2026, nbJours) + " ");
            const std::size_t suivante = l[i + 1] == "  " ? i + 2 : i + 1;
            EXPECT_EQ(l[suivante].find(".1." + TexteNombreSansBlanc(mois) + ".2026 "), 3u) << l[suivante];
        }
        if (l[i].rfind(" Lu.", 0) == 0) {
            ++lundis;
            EXPECT_EQ(l[i - 1], "  ") << l[i];  // an empty line before each Monday
        }
    }
    EXPECT_EQ(mois, 12);
    EXPECT_EQ(lundis, 52);
    // 2026 June 1 is a Monday: the empty line follows the column headings.
    bool vu = false;
    for (std::size_t i = 2; i < l.size(); ++i) {
        if (l[i].rfind(" Lu.1.6.2026", 0) == 0) {
            vu = true;
            EXPECT_EQ(l[i - 1], "  ");
            EXPECT_EQ(l[i - 2].rfind("    Date ", 0), 0u);
        }
    }
    EXPECT_TRUE(vu);
}

TEST(Table_Lune, NombreDeJours) {
    struct Cas { const char* annee; std::size_t jours; };
    const Cas cas[] = {{"2024", 366}, {"2025", 365}, {"1900", 365}, {"2000", 366}, {"1582", 355}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        const std::vector<Jour> jours = Jours(Calculer(t, c.annee, 48.83, -2.33));
        EXPECT_EQ(jours.size(), c.jours) << c.annee;
        if (std::string(c.annee) == "1582") {
            for (std::size_t i = 0; i + 1 < jours.size(); ++i) {
                if (jours[i].mo == 10 && jours[i].jo == 4) {
                    EXPECT_EQ(jours[i + 1].jo, 15);
                }
            }
        }
    }
}

// Every rise and set shown is an instant at which the Moon's upper limb is on
// the horizon, every transit one at which it is on the meridian, and each
// column misses about one date a lunation, at places north and south.
TEST(Table_Lune, LeversPassagesEtCouchersExacts) {
    struct Lieu { double phi, lg; };
    for (const Lieu& lieu : {Lieu{48.83, -2.33}, Lieu{-33.87, -151.21}, Lieu{19.43, 99.13}}) {
        EtatDeTest t;
        const std::vector<Jour> jours = Jours(Calculer(t, "2026", lieu.phi, lieu.lg));
        ASSERT_EQ(jours.size(), 365u);
        int manques[3] = {0, 0, 0};
        for (const Jour& j : jours) {
            const int colonnes[3] = {4, 5, 6};
            for (int c = 0; c < 3; ++c) {
                double h = 0, bord = 0, H = 0;
                const std::string& cellule = j.cellules[colonnes[c]];
                if (cellule.rfind(PasCeJour, 0) == 0) {
                    ++manques[c];
                    continue;
                }
                ASSERT_TRUE(Heure(cellule, h)) << cellule;
                // The cell is rounded to the minute: half a minute of motion.
                LuneVueDuLieu(t.e, j.an, j.mo, j.jo, h, lieu.phi, lieu.lg, bord, H);
                if (c == 1) {
                    EXPECT_LT(std::fabs(H), 0.15) << j.date << " passage " << cellule;
                } else {
                    EXPECT_LT(std::fabs(bord), 0.15) << j.date << (c ? " coucher " : " lever ") << cellule;
                }
            }
        }
        for (int m : manques) {
            EXPECT_GE(m, 11) << lieu.phi;
            EXPECT_LE(m, 14) << lieu.phi;
        }
    }
}

TEST(Table_Lune, LuneCircumpolaireOuInvisible) {
    // Far north the Moon stays up (or down) for whole days: the rise and the
    // set are then shown together, about 12 hours from the transit (or at it).
    EtatDeTest t;
    const std::vector<Jour> jours = Jours(Calculer(t, "2026", 70, -25));
    int jumeaux = 0;
    for (const Jour& j : jours) {
        double lever = 0, coucher = 0, passage = 0;
        if (!Heure(j.cellules[4], lever) || !Heure(j.cellules[6], coucher) || lever != coucher) continue;
        ++jumeaux;
        if (!Heure(j.cellules[5], passage)) continue;
        // The transit moves on by about 25 minutes in 12 hours.
        const double ecart = std::fabs(std::remainder(lever - passage, 12));
        EXPECT_LT(ecart, 0.75) << j.date;
    }
    EXPECT_GT(jumeaux, 50);
}

TEST(Table_Lune, AnneeRefuseeRedemandeeOuVide) {
    // Each text refused with its refusal, the question asked again; the
    // empty answer then abandons: no table, the year as it was.
    for (const char* texte : {"abc", "20x6", "12.5.3", "-", "2026.5", "-3.25", "1e15", "-1e400", "99999999",
                              "8001", "-4001"}) {
        EtatDeTest t;
        t.e.instant.An = 2024;
        t.e.rapport.TexteRapport = "";
        t.dialogues.SaisieContenant("bissextile", texte)
            .Message(RefusSaisie(texte, AttenduAnnee()))
            .SaisieContenant("bissextile", "");
        try {
            Table_Lune(t.e);
            ADD_FAILURE() << "pas d'abandon pour [" << texte << "]";
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), MessageAnneeAbsente) << texte;
        }
        EXPECT_TRUE(t.dialogues.Epuise()) << texte;
        EXPECT_EQ(t.e.rapport.TexteRapport, "");
        EXPECT_EQ(t.e.instant.An, 2024);
        EXPECT_EQ(t.systeme.bips, 0);
    }
    // Blanks alone are an emptied answer: the table is abandoned at once.
    {
        EtatDeTest t;
        t.e.instant.An = 2024;
        t.dialogues.SaisieContenant("bissextile", "   ");
        try {
            Table_Lune(t.e);
            ADD_FAILURE() << "pas d'abandon pour des blancs";
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), MessageAnneeAbsente);
        }
        EXPECT_TRUE(t.dialogues.Epuise());
        EXPECT_EQ(t.e.instant.An, 2024);
    }
    // The year 99999999 no longer reaches the Moon's series: refused at the
    // question with the range, never the arcsine guard's message.
    EXPECT_EQ(RefusSaisie("99999999", AttenduAnnee()),
              "« 99999999 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026");
    // Blanks around a whole year are fine, and year 0 is a year like any other.
    for (const char* reponse : {" 1999 ", "0"}) {
        EtatDeTest t;
        EXPECT_EQ(Jours(Calculer(t, reponse, 48.83, -2.33)).size(), 365u + (reponse[0] == '0')) << reponse;
    }
}

TEST(Table_Lune, ModeDesExemplesNumeriques) {
    // Each calculation of the instant starts the report afresh with its
    // explanation: what remains is the last explanation, the last day's line
    // and the closing lines, not the heading.
    EtatDeTest t;
    t.e.noyau.ModeExemples = 6;
    const Table tab = Calculer(t, "2026", 48.83, -2.33);
    EXPECT_EQ(tab.texte.find(" Table de Lune "), std::string::npos);
    const std::vector<Jour> jours = Jours(tab);
    ASSERT_EQ(jours.size(), 1u);
    EXPECT_EQ(jours[0].date, " Je.31.12.2026     ");
    EXPECT_NE(tab.texte.find("          Fin"), std::string::npos);
}

}  // namespace

// One day's line of the table whole, as its layout lays it out: the date
// text of the day (its two letters and point, day.month.year) completed with
// blanks to 18 characters, a tab, then the seven cells separated by eight
// blanks and a tab: the right ascension in hours, minutes and seconds, the
// declination, the altitude and azimuth at the transit in degrees and
// minutes, the rise, the transit and the set in hours and minutes. Paris,
// 12 April 1992, the day of the worked example of the Moon's method: at 0 h
// its published longitude 133.162655 and latitude -3.229126 degrees (the
// nutation left out, as the program does) give the right ascension and the
// declination here; the altitude is the topocentric declination's at the
// meridian with the refraction, and the rise, transit and set are checked
// on the test's own sky, to the minute.
TEST(Table_Lune, UneLigneEntiereSelonSaMiseEnPage) {
    auto colonne = [](std::string t, std::size_t largeur) {
        if (t.size() < largeur) t.append(largeur - t.size(), ' ');
        return t;
    };
    const std::string ad = "  8h 58m 44s ", de = "  13° 46' ", h = "  49° 56' ", az = "  0°  0' ";
    const double lever = 13 + 5 / 60.0, passage = 20 + 10 / 60.0, coucher = 2 + 35 / 60.0;
    const std::string attendu = colonne("Di.12.4.1992", 18) + "\t" + ad + Sep + de + Sep + h + Sep + az + Sep +
                                "  13h  5m " + Sep + "  20h 10m " + Sep + "  2h 35m " + " \r\n ";

    EtatDeTest t;
    const double phi = 48.83, lg = -2.33;
    const Table tab = Calculer(t, "1992", phi, lg);
    const std::size_t debut = tab.texte.find("\r\n Di.12.4.1992");
    ASSERT_NE(debut, std::string::npos);
    const std::size_t fin = tab.texte.find("\r\n", debut + 2);
    ASSERT_NE(fin, std::string::npos);
    EXPECT_EQ(tab.texte.substr(debut + 3, fin + 3 - (debut + 3)), attendu);

    // The position at 0 h from the published ecliptic coordinates, with the
    // obliquity of that instant.
    Etat e;
    InstantEtSoleil(e, 1992, 4, 12, 0);
    const double lambda = 133.162655 * DegRad, beta = -3.229126 * DegRad, eps = e.astre.Epsi * DegRad;
    const double alpha = std::atan2(std::sin(lambda) * std::cos(eps) - std::tan(beta) * std::sin(eps), std::cos(lambda));
    const double delta =
        std::asin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda));
    EXPECT_LE(std::fabs((8 * 3600 + 58 * 60 + 44) - alpha / DegRad / 15 * 3600), 0.5);
    EXPECT_LE(std::fabs((13 + 46 / 60.0) - delta / DegRad) * 60, 0.5);
    // At the transit the Moon is due south: its altitude that of its
    // topocentric declination on the meridian, the refraction added.
    double bord = 0, H = 0;
    LuneVueDuLieu(e, 1992, 4, 12, passage, phi, lg, bord, H);
    EXPECT_LT(std::fabs(H), 0.5 / 60 * 15 * 1.1);
    const double vraie = 90 - phi + e.astres.lune.Lune_DeCorr;
    EXPECT_LE(std::fabs((49 + 56 / 60.0) - (vraie + Réfraction_pour_h_vraie(vraie))) * 60, 1.0);
    // At the rise and the set the upper limb is on the horizon, within the
    // Moon's motion in half a minute.
    for (double he : {lever, coucher}) {
        LuneVueDuLieu(e, 1992, 4, 12, he, phi, lg, bord, H);
        EXPECT_LT(std::fabs(bord), 0.15) << he;
    }
}
