// Hour lines drawn by the length of the day: the limit question and its
// answers, the lines' points, hours, colours, ends and numerals for true time,
// Italian, Babylonian and temporary hours and the astrolabe's unequal hours;
// the Nuremberg hours; and the latitudes where the formulas divide by zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "graphics/saisie_tapee.h"

using namespace banc_style;

namespace {

const std::string QuestionLimite = " A quelle déclinaisons voulez vous limiter ces lignes : " + CrLf +
                                   " 1 Normale, durées de jours ayant un nombre entier " + CrLf + Tab +
                                   " d'heures immédiatement après les solstices." + CrLf +
                                   " 2 Les solstices de l'époque. " + CrLf + " 3 Les lunistices. ";
const std::string Extremite = "  Extrémité de la ligne - début - ";

// The day length of a point, read back from its comment ("  D.j.:  8h 15m  0s ").
double DureeLue(const std::string& com) {
    const std::size_t i = com.find("D.j.:");
    if (i == std::string::npos) return -1;
    const std::string t = com.substr(i + 5);
    const double h = LireNombre(t);
    const double m = LireNombre(t.substr(t.find("h ") + 2));
    const double s = LireNombre(t.substr(t.find("m ") + 2));
    return h + m / 60 + s / 3600;
}

// The records of the run drawn for hour h, with the repeated start of the
// line; `debut` picks the astrolabe's comment of the hour system `libelle`.
std::vector<PointXY> DeLHeure(const std::vector<PointXY>& r, double h, const std::string& libelle = "") {
    std::vector<PointXY> f;
    for (const PointXY& p : r) {
        const bool deLHeure = libelle.empty() ? Contient(p.Commentaire, " H.: " + SexaHm(h) + "  D.j.")
                                              : Commence(p.Commentaire, CommentaireSur(Tab + SexaHm(h) + libelle));
        const bool debut = Commence(p.Commentaire, Extremite) && !f.empty() && f.back().x == p.x && f.size() == 1;
        if (deLHeure || debut) f.push_back(p);
    }
    return f;
}

// Day length at declination de, latitude phi, from the hour angle of sunset.
double Duree(double phi, double de) {
    const double r = std::acos(-1.0) / 180;
    return 2 * std::acos(-std::tan(phi * r) * std::tan(de * r)) / r / 15;
}

}  // namespace

// The limit question: its text, its default by indication, the answers
// outside 1..3 taken as 1; asked once, then kept.
TEST(HeuresDureeDuJour, QuestionDeLaLimite) {
    struct Cas {
        const char* reponse;
        int limite;
    } cas[] = {{"", 1},   {"0", 1},      {"4", 1},     {"abc", 1},   {"2.4", 2}, {"3", 3},
               {"1e9", 1}, {"-2", 1},    {"0.6", 1},   {" 2,4 ", 2}, {"+3", 3},  {"20x6", 1}, {"1e400", 1}};
    for (const Cas& c : cas) {
        Banc b;
        // A text that is no number is refused, the box asked again and
        // cancelled.
        Taper(b.t.dialogues, QuestionLimite, c.reponse);
        b.Dessiner(3110);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.reponse;
        EXPECT_EQ(b.e.graphismes.LimiteDeclinaisons, c.limite) << c.reponse;
        EXPECT_EQ(b.t.dialogues.Journal().at(0).titre, "Limite");
        EXPECT_EQ(b.t.dialogues.Journal().at(0).defaut, "1");
        EXPECT_TRUE(SansNonNombre(b.Contenu()));
        // The next run asks nothing.
        const std::size_t boites = b.t.dialogues.Journal().size();
        b.Dessiner(3160);
        EXPECT_EQ(b.t.dialogues.Journal().size(), boites);
    }
    Banc b;
    b.t.dialogues.Saisie(QuestionLimite, "");
    b.Dessiner(3180);
    EXPECT_EQ(b.t.dialogues.Journal().at(0).defaut, "2");
}

// At 48.83 N with limit 1 the lines run from 8 to 16 hours of day: on the
// plane dial 700 by a quarter of an hour, 33 points ending on 16 h; on other
// dials by (8 - 1e-10) / 96, each value rounded to 4 decimals, 97 points
// ending just short of 16 h. The first point is written again as the line's
// start. Every hour 0 to 23.
TEST(HeuresDureeDuJour, PointsDesLignes) {
    struct Cas {
        int type;
        std::size_t points;
        bool jusquA16;
    } cas[] = {{700, 33, true}, {1920, 97, false}, {1000, 97, false}};
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(c.type, 48.83, -28, 90);
        b.e.dimensions.De_Limite = -30;
        b.e.graphismes.LimiteDeclinaisons = 1;
        std::vector<PointXY> r;
        std::string libelle;
        if (c.type != 1000) {
            b.Dessiner(3100);
            r = b.RecordsDe(3100);
        } else {
            r = b.Partage(3100);
            libelle = "Heure Vraie Solaire Locale Tp";
        }
        EXPECT_EQ(b.e.instant.He, 24);
        const std::vector<PointXY> l = DeLHeure(r, 11, libelle);
        ASSERT_EQ(l.size(), c.points + 1) << c.type;
        EXPECT_EQ(l[0].Pointilles, 5);
        EXPECT_EQ(l[1].Commentaire, Extremite);
        EXPECT_EQ(l[1].x, l[0].x);
        if (c.type == 1000) {
            // The astrolabe's comment: the day length in hours and minutes.
            EXPECT_TRUE(Contient(l[0].Commentaire, " Dj" + SexaHm(8.0) + "  aH = ")) << l[0].Commentaire;
            EXPECT_TRUE(Contient(l.back().Commentaire, " Dj" + SexaHm(16.0) + "  aH = ")) << l.back().Commentaire;
            continue;
        }
        EXPECT_NEAR(DureeLue(l[0].Commentaire), 8, 1e-9);
        const double fin = DureeLue(l.back().Commentaire);
        if (c.jusquA16) {
            EXPECT_NEAR(fin, 16, 1e-9);
        } else {
            EXPECT_LT(fin, 16);
            EXPECT_GT(fin, 15.99);
        }
        for (std::size_t i = 2; i < l.size(); ++i) EXPECT_EQ(l[i].Pointilles, 0);
    }
}

// The hour systems: their labels, colours alternating with light cyan point
// by point (and on across lines), the thick line, the layer and place of the
// numerals; the temporary hours draw 13 lines.
TEST(HeuresDureeDuJour, SystemesHoraires) {
    struct Cas {
        int indication;
        const char* libelle;
        int couleur;
        double large;        // the hour drawn 2 wide
        double heureLaissee;
        int couche;
        double heure;         // two lines checked: this hour and the next
        double dureeChiffre;  // the day length of the numeral's point, 0: recomputed elsewhere
    } cas[] = {
        {3100, "Heure Vraie Solaire Locale", 9, 0, 24, 0, 10, 15.75},
        {3110, "Italique", 6, 0, 24, 1, 19, 13.75},
        {3160, "Babylonique", 5, 0, 24, 2, 4, 12.75},
        {3180, " Heure temporaire romaine", 4, 12, 13, 4, 5, 0},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(700, 48.83, 0, 0);
        b.e.graphismes.LimiteDeclinaisons = 1;
        b.Dessiner(c.indication);
        EXPECT_EQ(b.e.instant.He, c.heureLaissee) << c.indication;
        const std::vector<PointXY> r = b.RecordsDe(c.indication);
        ASSERT_GT(r.size(), 100u);
        for (std::size_t i = 1; i < r.size(); ++i) {
            const PointXY& p = r[i];
            if (Commence(p.Commentaire, Extremite)) continue;
            ASSERT_TRUE(Commence(p.Commentaire, " " + std::string(c.libelle) + "  H.: ")) << p.Commentaire;
            if (p.Couleur == 0) continue;  // night
            EXPECT_TRUE(p.Couleur == c.couleur || p.Couleur == 11) << p.Couleur;
            const double h = LireNombre(p.Commentaire.substr(p.Commentaire.find("H.: ") + 4));
            EXPECT_EQ(p.Gras, h == c.large ? 2 : 1);
        }
        // Two colours in turn along a line of 33 points; the next line starts
        // with the other.
        const std::vector<PointXY> dix = DeLHeure(r, c.heure);
        const std::vector<PointXY> onze = DeLHeure(r, c.heure + 1);
        ASSERT_EQ(dix.size(), 34u) << c.indication;
        ASSERT_EQ(onze.size(), 34u) << c.indication;
        for (std::size_t i = 2; i < dix.size(); ++i) EXPECT_NE(dix[i].Couleur, dix[i - 1].Couleur);
        EXPECT_EQ(dix.back().Couleur, dix[0].Couleur);
        EXPECT_NE(onze[0].Couleur, dix[0].Couleur);

        const int h = static_cast<int>(c.heure) + 1;
        const Banc::Ancre a = b.AncreHeure(h, c.couche);
        ASSERT_EQ(a.drapeau, 1) << c.indication;
        if (c.dureeChiffre == 0) continue;
        for (const PointXY& p : onze) {
            if (std::fabs(DureeLue(p.Commentaire) - c.dureeChiffre) > 1e-9) continue;
            EXPECT_NEAR(a.x, p.x * 1.01 - 1, 1e-9);
            EXPECT_NEAR(a.y, p.y * 1.01, 1e-9);
        }
    }
}

// Limits 2 and 3: the lines end on the day lengths of the solstices of the
// epoch, or of the lunistices (5 degrees 18 minutes beyond); the start is
// not written again when the first length has more than 4 decimals.
TEST(HeuresDureeDuJour, LimitesSolsticesEtLunistices) {
    for (int limite : {2, 3}) {
        Banc b;
        b.e.graphismes.LimiteDeclinaisons = limite;
        b.Dessiner(3100);
        const double epsi = b.e.astre.Epsi + (limite == 3 ? 5.3 : 0);
        const std::vector<PointXY> l = DeLHeure(b.RecordsDe(3100), 11);
        ASSERT_GT(l.size(), 10u);
        EXPECT_FALSE(Contient(b.Contenu(), Extremite));
        EXPECT_NEAR(DureeLue(l.front().Commentaire), Duree(48.83, -epsi), 0.6 / 3600) << limite;
        EXPECT_LT(DureeLue(l.back().Commentaire), Duree(48.83, epsi));
        EXPECT_GT(DureeLue(l.back().Commentaire), Duree(48.83, epsi) - 0.25);
    }
}

// The astrolabe's unequal hours of the night arc: the point opposite through
// the centre, never in the night drawing, its numeric comment; limit 3 by
// default.
TEST(HeuresDureeDuJour, HeuresInegalesDeLAstrolabe) {
    Banc b;
    b.Cadran(1000, 48.83, 0, 0);
    b.e.dimensions.De_Limite = -30;
    b.t.dialogues.Saisie(QuestionLimite, "");
    ASSERT_EQ(b.e.cadran.Catalogue_Indications.Graphisme(3185), 5260);
    const std::vector<PointXY> r = b.Partage(3185);
    EXPECT_EQ(b.t.dialogues.Journal().at(0).defaut, "3");
    EXPECT_EQ(b.e.instant.He, 13);
    ASSERT_GT(r.size(), 13u * 20);
    for (std::size_t i = 1; i < r.size(); ++i) {
        EXPECT_TRUE(r[i].Couleur == 4 || r[i].Couleur == 11) << r[i].Commentaire;
        if (r[i].Commentaire == Extremite) continue;
        EXPECT_TRUE(Contient(r[i].Commentaire, " Heure inégales  sur astrolabe Tp")) << r[i].Commentaire;
        EXPECT_TRUE(Contient(r[i].Commentaire, "  Rayon = "));
    }
    EXPECT_EQ(b.AncreHeure(6, 4).drapeau, 1);
}

// The Nuremberg hours at 48.83 N: hours 0 to 20, dark yellow and 3 wide,
// thin and dotted on the segment where the count of day hours changes (never
// the first point of a line), numerals in layer 4 at 2 mm right of the last
// point of 11 hours of day.
TEST(HeuresDureeDuJour, HeuresDeNuremberg) {
    Banc b;
    b.Cadran(700, 48.83, 0, 0);
    b.Dessiner(3190);
    EXPECT_EQ(b.e.instant.He, 21);
    const std::vector<Ligne> l = b.LignesDe(3190);
    ASSERT_GT(l.size(), 10u);
    // The first point of every hour is pen up, though the previous hour
    // ended on another count of day hours.
    std::string heure;
    for (const PointXY& p : b.RecordsDe(3190)) {
        if (p.Commentaire != heure) {
            EXPECT_EQ(p.Pointilles, 5) << p.Commentaire;
        }
        heure = p.Commentaire;
    }
    int pointilles = 0;
    for (const Ligne& li : l) {
        for (const PointXY& p : li) {
            ASSERT_TRUE(Commence(p.Commentaire, "Heure temporaire de Nuremberg H.: ")) << p.Commentaire;
            if (p.Couleur == 0) continue;  // night
            EXPECT_EQ(p.Couleur, 6);
            if (p.Pointilles == 2) {
                EXPECT_EQ(p.Gras, 1);
                ++pointilles;
            } else {
                EXPECT_EQ(p.Gras, 3);
            }
        }
    }
    EXPECT_GT(pointilles, 10);
    // The numeral of hour 6 beside a point of its line.
    const Banc::Ancre a = b.AncreHeure(6, 4);
    ASSERT_EQ(a.drapeau, 1);
    bool trouve = false;
    for (const Ligne& li : l)
        for (const PointXY& p : li)
            trouve |= Commence(p.Commentaire, "Heure temporaire de Nuremberg H.: " + SexaHm(6.0)) &&
                      std::fabs(p.x + 2 - a.x) < 1e-9 && std::fabs(p.y * 1.05 + 1 - a.y) < 1e-9;
    EXPECT_TRUE(trouve);
}

// Where a formula would divide by zero: at the equator (the declination of a
// day length), within a few degrees of it with the solstice limits (no
// quarter hours between the two day lengths), and where the shortest day
// lasts under half an hour for the Nuremberg hours: one message, and nothing
// after the opening record.
TEST(HeuresDureeDuJour, DivisionsParZeroRefusees) {
    struct Cas {
        int indication;
        double Phi;
        const char* limite;  // the answer to the limit question, nullptr: not asked
        std::string message;
    } cas[] = {
        {3110, 0, nullptr, MessageLatitudeNulleHeuresJour},
        {3190, 0, nullptr, MessageLatitudeNulleHeuresJour},
        {3100, 2, "2", MessageDureesJourTropProches},
        {3100, -1.5, "3", MessageDureesJourTropProches},
        {3190, 70, nullptr, MessageJourTropCourtNuremberg},
        {3190, -89.99, nullptr, MessageJourTropCourtNuremberg},
    };
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(700, c.Phi, 0, 0);
        if (c.limite) b.t.dialogues.Saisie(QuestionLimite, c.limite);
        b.t.dialogues.Message(c.message);
        b.Dessiner(c.indication);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.indication << " " << c.Phi;
        EXPECT_EQ(b.RecordsDe(c.indication).size(), 1u) << c.indication << " " << c.Phi;
    }
    // Limit 1 near the equator still draws.
    Banc b;
    b.Cadran(700, 2, 0, 0);
    b.t.dialogues.Saisie(QuestionLimite, "1");
    b.Dessiner(3100);
    EXPECT_GT(b.RecordsDe(3100).size(), 100u);
    EXPECT_TRUE(SansNonNombre(b.Contenu()));
}
