// Figure-eights of mean time and UT: their questions and answers, the points
// of an eight by solar longitude, by date and about page 7's date, the month
// colours and day marks, the lightened and blank-marked drawings, the extra
// seconds, the numerals, and the days of an odd period.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "graphics/saisie_tapee.h"

using namespace banc_style;

namespace {

const std::string QuestionHuit = " HUIT pour une seule heure ou plusieurs ? " + CrLf + " Pour une seule la choisir :  ";
const std::string QuestionSecondes = "Secondes en plus  ? ";
const std::string QuestionDemi =
    " HUIT pour les deux semestres ou un seul ? \r\n Pour un  seul donner son numéro (1 ou 2)   :  ";
const std::string QuestionJours = "Durée de la demi-période  en  nombre de jours (1 à 100 )   " + CrLf +
                                  "  La date du jour  (cadre date de la page 7 ) sera au milieu de la période. ";

// The records that draw, in order, with whether each starts a polyline (a
// pen-up record at the same place just before it).
struct Point {
    PointXY p;
    bool debut;
};
std::vector<Point> Points(const std::vector<PointXY>& r) {
    std::vector<Point> v;
    for (std::size_t i = 1; i < r.size(); ++i) {
        if (r[i].Pointilles == 5) continue;
        const bool debut = r[i - 1].Pointilles == 5 && r[i - 1].x == r[i].x && r[i - 1].y == r[i].y;
        v.push_back({r[i], debut});
    }
    return v;
}

// The day and month of the date that a comment holds ("Lu.21.12.2026").
struct JourMois {
    double jour = 0, mois = 0;
};
JourMois DateDe(const std::string& com) {
    auto chiffre = [&](std::size_t i) { return i < com.size() && com[i] >= '0' && com[i] <= '9'; };
    for (std::size_t i = 0; i + 3 < com.size(); ++i) {
        // Two letters of the weekday, a point, then the day, a point, the month and a point.
        if (!(com[i] >= 'A' && com[i] <= 'Z' && com[i + 1] >= 'a' && com[i + 1] <= 'z' && com[i + 2] == '.')) continue;
        auto entier = [&](std::size_t& j) {
            double v = 0;
            for (; chiffre(j); ++j) v = 10 * v + (com[j] - '0');
            return v;
        };
        std::size_t j = i + 3;
        if (!chiffre(j)) continue;
        const double jour = entier(j);
        if (j >= com.size() || com[j] != '.' || !chiffre(j + 1)) continue;
        ++j;
        const double mois = entier(j);
        return {jour, mois};
    }
    return {};
}
bool JourMarque(double j) { return j == 1 || j == 11 || j == 21; }

}  // namespace

// Graphism 5400 at noon UT on a south wall of Paris: the questions, 401
// points by 0.9 degree of solar longitude, 73 by 5 degrees lightened, 200
// for the first half and 201 for the second; 24 eights for "Toutes".
TEST(Huits, HuitParLongitudeNombreDePoints) {
    struct Cas {
        const char* heure;
        const char* demi;
        bool allege;
        std::size_t points;
        double heureLaissee;
    } cas[] = {
        {"12", "Les deux ", false, 401, 13}, {"12", "", true, 73, 13}, {"12.9", "1", false, 200, 13},
        {"12", "2", false, 201, 13},         {"Toutes", "", true, 73, 24},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(700, 48.83, 0, 90);
        b.e.cadran.lignes.Allege = c.allege ? -1 : 0;
        b.t.dialogues.Saisie(QuestionHuit, c.heure).Saisie(QuestionSecondes, "").Saisie(QuestionDemi, c.demi);
        b.Dessiner(3250);
        const auto& j = b.t.dialogues.Journal();
        EXPECT_EQ(j[0].titre, "CHOIX DE L'HEURE  : TEMPS UNIVERSEL ");
        EXPECT_EQ(j[0].defaut, "Toutes");
        EXPECT_EQ(j[1].titre, "Secondes entre heures");
        EXPECT_EQ(j[1].defaut, " 0 ");
        EXPECT_EQ(j[2].titre, " DEMI-HUIT ou HUIT ENTIER(S) ");
        EXPECT_EQ(j[2].defaut, "Les deux ");
        EXPECT_EQ(b.e.instant.He, c.heureLaissee);
        std::map<std::string, std::size_t> parHeure;
        for (const Point& p : Points(b.RecordsDe(3250))) {
            ASSERT_TRUE(Commence(p.p.Commentaire, "Huit UT : ")) << p.p.Commentaire;
            ++parHeure[p.p.Commentaire.substr(0, 20)];
        }
        const std::size_t heures = c.heureLaissee == 24 ? 24 : 1;
        ASSERT_LE(parHeure.size(), heures);
        const std::string midi = "Huit UT : " + SexaHm(12.0);
        EXPECT_EQ(parHeure[midi.substr(0, 20)], c.points) << c.heure << " " << c.demi;
    }
}

// The colours of the months and the marks of the days 1, 11 and 21 (white,
// 2 wide), mean local time's odd months black; the marks left blank start a
// new polyline; extra seconds draw black, thin and dotted with the marked
// days left out, and shift the UT eight only; three decimals; the numeral by
// the summer end.
TEST(Huits, HuitParLongitudeCouleursEtMarques) {
    struct Cas {
        int indication;
        const char* secondes;
        bool effaces;
    } cas[] = {{3250, "", false}, {3290, "", false}, {3250, "", true}, {3250, "30", false}, {3290, "30", false}};
    std::map<int, std::vector<Point>> sansSecondes;
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(700, 48.83, 0, 90);
        b.e.cadran.lignes.Effaces = c.effaces ? -1 : 0;
        b.t.dialogues.Saisie(QuestionHuit, "12").Saisie(QuestionSecondes, c.secondes).Saisie(QuestionDemi, "");
        b.Dessiner(c.indication);
        const std::vector<Point> v = Points(b.RecordsDe(c.indication));
        ASSERT_EQ(v.size(), 401u);
        const bool decale = LireNombre(c.secondes) != 0;
        int marques = 0, troisDecimales = 0, debuts = 0;
        for (const Point& p : v) {
            const std::string& com = p.p.Commentaire;
            ASSERT_TRUE(Commence(com, c.indication == 3250 ? "Huit UT : " : "Huit TML : ")) << com;
            troisDecimales += std::fabs(p.p.x * 100 - std::round(p.p.x * 100)) > 1e-6;
            debuts += p.debut;
            const JourMois d = DateDe(com);
            ASSERT_NE(d.mois, 0) << com;
            const bool marque = JourMarque(d.jour);
            marques += marque;
            // The marked days take the Sun of their noon.
            if (marque) {
                EXPECT_TRUE(Contient(com, " 12h 0m 00s ")) << com;
            }
            if (decale) {
                EXPECT_EQ(p.p.Couleur, 0);
                EXPECT_EQ(p.p.Gras, 1);
                EXPECT_EQ(p.p.Pointilles, p.debut ? 0 : 2);
            } else if (marque) {
                EXPECT_EQ(p.p.Couleur, 15) << com;
                EXPECT_EQ(p.p.Gras, 2);
            } else {
                EXPECT_EQ(p.p.Gras, 1);
                int attendue = std::fmod(d.mois, 2) == 0 ? 10 : (c.indication == 3290 ? 0 : 12);
                if (d.mois == 2) attendue = 9;
                EXPECT_EQ(p.p.Couleur, attendue) << com;
            }
        }
        EXPECT_GT(troisDecimales, 100);
        EXPECT_GE(marques, 36);
        // The marked days start polylines when left blank or with extra
        // seconds; the eight starts on a marked day, 21 December.
        EXPECT_TRUE(JourMarque(DateDe(v[0].p.Commentaire).jour));
        EXPECT_EQ(debuts, c.effaces || decale ? marques : 1) << c.indication;
        EXPECT_EQ(b.AncreHeure(12, 0).drapeau, 1);
        if (!decale) {
            sansSecondes[c.indication] = v;
        } else {
            // 30 s later in UT moves the shadow by 0.125 degree of hour angle;
            // in mean local time nothing moves.
            const std::vector<Point>& s = sansSecondes[c.indication];
            const double ecart = std::hypot(v[100].p.x - s[100].p.x, v[100].p.y - s[100].p.y);
            if (c.indication == 3250) {
                EXPECT_GT(ecart, 0.05);
            } else {
                EXPECT_EQ(ecart, 0);
            }
        }
    }
}

// The numeral of the eight by its summer end: 1.1 x - 2 and 1.03 y of the
// last point above 23.3 degrees of declination.
TEST(Huits, ChiffreDuHuit) {
    Banc b;
    b.Cadran(700, 48.83, 0, 90);
    b.t.dialogues.Saisie(QuestionHuit, "12").Saisie(QuestionSecondes, "").Saisie(QuestionDemi, "1");
    b.Dessiner(3250);
    const std::vector<Point> v = Points(b.RecordsDe(3250));
    const Point* dernier = nullptr;
    for (const Point& p : v) {
        const std::string com = p.p.Commentaire;
        const double de = LireNombre(com.substr(com.find(" De :") + 5)) +
                          LireNombre(com.substr(com.find("° ", com.find(" De :")) + 2)) / 60;
        if (de > 23.3) dernier = &p;
    }
    ASSERT_NE(dernier, nullptr);
    const Banc::Ancre a = b.AncreHeure(12, 0);
    EXPECT_NEAR(a.x, dernier->p.x * 1.1 - 2, 1e-9);
    EXPECT_NEAR(a.y, dernier->p.y * 1.03, 1e-9);
}

// Graphism 5420: one point a day of the year (365, 366 in a leap year), the
// first written twice; January light magenta and yellow on its even days,
// the first two days of each decade black and 3 wide, mean local time's odd
// months light blue; 24 eights from 1 h to 24 h for "Toutes".
TEST(Huits, HuitParDate) {
    struct Cas {
        int indication;
        double an;
        const char* heure;
        std::size_t points;
    } cas[] = {{3260, 2026, "12", 365}, {3280, 2024, "12", 366}, {3260, 2026, "Toutes", 365}};
    for (const Cas& c : cas) {
        Banc b;
        // "Toutes" on a horizontal plane at 80 N, where the midnight Sun
        // shows the 24 h eight.
        const bool toutes = std::string(c.heure) == "Toutes";
        b.Cadran(700, toutes ? 80 : 48.83, 0, toutes ? 0 : 90);
        b.e.instant.An = c.an;
        b.t.dialogues.Saisie(QuestionHuit, c.heure);
        b.Dessiner(c.indication);
        EXPECT_EQ(b.t.dialogues.Journal().at(0).titre, "CHOIX DE L'HEURE  : TEMPS UNIVERSEL ");
        EXPECT_EQ(b.e.instant.Mo, 13);  // the loop's month left one past December
        EXPECT_EQ(b.e.instant.Jo, 32);
        const std::vector<PointXY> r = b.RecordsDe(c.indication);
        const std::vector<Point> v = Points(r);
        std::map<std::string, std::vector<Point>> parHeure;
        for (const Point& p : v) parHeure[p.p.Commentaire.substr(0, 20)].push_back(p);
        if (toutes) {
            EXPECT_EQ(parHeure.count(("Huit UT : " + SexaHm(24.0)).substr(0, 20)), 1u);
            EXPECT_EQ(parHeure.count(("Huit UT : " + SexaHm(0.0)).substr(0, 20)), 0u);
            continue;
        }
        ASSERT_EQ(v.size(), c.points);
        EXPECT_TRUE(v.front().debut);
        for (std::size_t i = 0; i < v.size(); ++i) {
            const std::string com = v[i].p.Commentaire;
            const JourMois d = DateDe(com);
            const double jour = d.jour, mois = d.mois;
            const double j = std::fmod(jour, 10);
            int attendue = std::fmod(mois, 2) == 0 ? 10 : (c.indication == 3280 ? 9 : 12);
            if (mois == 1) attendue = std::fmod(jour, 2) == 0 ? 14 : 13;
            int largeur = 1;
            if ((j == 1 || j == 2) && jour < 30) {
                attendue = 0;
                largeur = 3;
            }
            EXPECT_EQ(v[i].p.Couleur, attendue) << com;
            EXPECT_EQ(v[i].p.Gras, largeur) << com;
        }
    }
}

// 1582 had 355 days, 4 October followed by 15 October: the eight by date has
// a point for each, and none dated 5 to 14 October (their Julian days are
// those of other days); 1583 keeps its 365. With every hour, each eight
// has the same days.
TEST(Huits, HuitParDateAnneeDeLaReforme) {
    struct Cas {
        double an;
        const char* heure;
        std::size_t points;
    };
    for (const Cas& c : {Cas{1582, "12", 355}, Cas{1583, "12", 365}, Cas{1582, "Toutes", 355}}) {
        SCOPED_TRACE(std::to_string(c.an) + " " + c.heure);
        Banc b;
        b.Cadran(700, 48.83, 0, 90);
        b.e.instant.An = c.an;
        b.t.dialogues.Saisie(QuestionHuit, c.heure);
        b.Dessiner(3260);
        std::map<std::string, std::size_t> parHeure;
        for (const Point& p : Points(b.RecordsDe(3260))) {
            const JourMois d = DateDe(p.p.Commentaire);
            EXPECT_FALSE(c.an == 1582 && d.mois == 10 && d.jour >= 5 && d.jour <= 14) << p.p.Commentaire;
            ++parHeure[p.p.Commentaire.substr(0, 20)];
        }
        // On a south wall of Paris the noon eight has every day of the
        // year; the other hours lose the days the Sun is off the wall.
        const std::string midi = ("Huit UT : " + SexaHm(12.0)).substr(0, 20);
        ASSERT_EQ(parHeure.count(midi), 1u);
        EXPECT_EQ(parHeure[midi], c.points);
        for (const auto& [heure, n] : parHeure) EXPECT_LE(n, c.points) << heure;
    }
}

// Graphism 5440 about page 7's date: N + 1 days from N/2 before it (N from
// 1 to 200); with an odd N each point's Sun is that of its own date at the
// line's hour, so the days both periods share lie on the same points.
TEST(Huits, HuitAutourDUneDate) {
    struct Cas {
        const char* jours;
        std::size_t points;
    } cas[] = {{"30", 31}, {"31", 32}, {"500", 201}, {"", 2},     {"0", 2},
               {"-5", 2},  {"abc", 2}, {"20x6", 2},  {" 30,0 ", 31}, {"+30", 31}};
    {
        // "Toutes": the hours 1 to 24 (the midnight Sun of 80 N on a
        // horizontal plane shows them all), the loop's hour left at 25.
        Banc b;
        b.Cadran(700, 80, 0, 0);
        b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"", "21", "6", "2026"}; };
        b.t.dialogues.Saisie(QuestionHuit, "Toutes").Saisie(QuestionJours, "10");
        b.Dessiner(3270);
        EXPECT_EQ(b.e.instant.He, 25);
        const std::vector<Ligne> l = b.LignesDe(3270);
        ASSERT_EQ(l.size(), 24u);
        EXPECT_TRUE(Commence(l.front()[0].Commentaire, "Huit UT  " + SexaHm(1.0))) << l.front()[0].Commentaire;
        EXPECT_TRUE(Commence(l.back()[0].Commentaire, "Huit UT  " + SexaHm(24.0))) << l.back()[0].Commentaire;
    }
    std::map<std::string, PointXY> trente;
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(700, 48.83, 0, 90);
        b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"10", "21", "6", "2026"}; };
        b.t.dialogues.Saisie(QuestionHuit, "10");
        // A text that is no number: refused, the box asked again, cancelled.
        Taper(b.t.dialogues, QuestionJours, c.jours);
        b.Dessiner(3270);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.jours;
        EXPECT_EQ(b.t.dialogues.Journal().at(0).titre, "CHOIX DE L'HEURE");
        EXPECT_EQ(b.t.dialogues.Journal().at(1).titre, " Nombres de jours ? ");
        EXPECT_EQ(b.t.dialogues.Journal().at(1).defaut, "30");
        EXPECT_EQ(b.e.instant.An, 2026);
        const std::vector<PointXY> r = b.RecordsDe(3270);
        ASSERT_EQ(r.size(), c.points + 1) << c.jours;
        for (std::size_t i = 1; i < r.size(); ++i) {
            const std::string& com = r[i].Commentaire;
            ASSERT_TRUE(Commence(com, "Huit UT  " + SexaHm(10.0))) << com;
            const std::string date = com.substr(("Huit UT  " + SexaHm(10.0)).size());
            const JourMois d = DateDe(date);
            if (JourMarque(d.jour)) {
                EXPECT_EQ(r[i].Couleur, 15);
                EXPECT_EQ(r[i].Gras, 2);
            } else {
                EXPECT_EQ(r[i].Couleur, std::fmod(d.mois, 2) == 0 ? 10 : 12) << com;
                EXPECT_EQ(r[i].Gras, 1);
            }
            if (std::string(c.jours) == "30") trente[date] = r[i];
            if (std::string(c.jours) == "31" && trente.count(date)) {
                EXPECT_EQ(trente[date].x, r[i].x) << date;
                EXPECT_EQ(trente[date].y, r[i].y) << date;
            }
        }
    }
}

// The eights with the marks left blank: the days 1, 11 and 21 are pen-up
// records of 5440 too.
TEST(Huits, HuitAutourDUneDateMarquesEffacees) {
    Banc b;
    b.Cadran(700, 48.83, 0, 90);
    b.e.cadran.lignes.Effaces = -1;
    b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"", "21", "6", "2026"}; };
    b.t.dialogues.Saisie(QuestionHuit, "10").Saisie(QuestionJours, "30");
    b.Dessiner(3270);
    const std::vector<Ligne> l = b.LignesDe(3270);
    ASSERT_EQ(l.size(), 4u);  // from 6 June, 11 June, 21 June and 1 July
    for (std::size_t i = 1; i < l.size(); ++i) {
        EXPECT_EQ(l[i][0].Couleur, 15);
        EXPECT_EQ(l[i][0].Pointilles, 5);
    }
}

// The eights of every hour in one run are, hour by hour, the very records of
// the eight of that hour drawn alone: the date of each solar longitude, found
// once for the year, serves every hour the same way.
TEST(Huits, HuitParLongitudeToutesLesHeuresCommeChacune) {
    auto Dessin = [](const char* heure, const char* secondes) {
        Banc b;
        b.Cadran(700, 48.83, -28, 90);
        b.t.dialogues.Saisie(QuestionHuit, heure).Saisie(QuestionSecondes, secondes).Saisie(QuestionDemi, "");
        b.Dessiner(3250);
        std::vector<PointXY> r = b.RecordsDe(3250);
        if (!r.empty()) r.erase(r.begin());
        return r;
    };
    for (const char* secondes : {"", "30"}) {
        const std::vector<PointXY> toutes = Dessin("Toutes", secondes);
        std::size_t debut = 0;
        int heuresDessinees = 0;
        for (int h = 0; h <= 23; ++h) {
            const std::vector<PointXY> seule = Dessin(std::to_string(h).c_str(), secondes);
            if (seule.empty()) continue;
            ++heuresDessinees;
            ASSERT_LE(debut + seule.size(), toutes.size()) << h;
            for (std::size_t k = 0; k < seule.size(); ++k) {
                const PointXY& a = toutes[debut + k];
                const PointXY& s = seule[k];
                ASSERT_EQ(TextePointXY(a), TextePointXY(s)) << "heure " << h << " point " << k;
            }
            debut += seule.size();
        }
        EXPECT_EQ(debut, toutes.size());
        EXPECT_GE(heuresDessinees, 10);
    }
}

// The same for the eights by date, of UT and of mean local time: the Sun of
// each date, computed for the first hour, serves every hour as if computed
// again, and so do the comments' date texts.
TEST(Huits, HuitParDateToutesLesHeuresCommeChacune) {
    for (int indication : {3260, 3280}) {
        auto Dessin = [indication](const std::string& heure) {
            Banc b;
            b.Cadran(700, 48.83, -28, 90);
            b.e.instant.An = 2024;
            b.t.dialogues.Saisie(QuestionHuit, heure);
            b.Dessiner(indication);
            std::vector<PointXY> r = b.RecordsDe(indication);
            if (!r.empty()) r.erase(r.begin());
            return r;
        };
        const std::vector<PointXY> toutes = Dessin("Toutes");
        std::size_t debut = 0;
        int heuresDessinees = 0;
        for (int h = 1; h <= 24; ++h) {
            const std::vector<PointXY> seule = Dessin(std::to_string(h));
            if (seule.empty()) continue;
            ++heuresDessinees;
            ASSERT_LE(debut + seule.size(), toutes.size()) << indication << " " << h;
            for (std::size_t k = 0; k < seule.size(); ++k)
                ASSERT_EQ(TextePointXY(toutes[debut + k]), TextePointXY(seule[k]))
                    << indication << " heure " << h << " point " << k;
            debut += seule.size();
        }
        EXPECT_EQ(debut, toutes.size()) << indication;
        EXPECT_GE(heuresDessinees, 8) << indication;
    }
}
