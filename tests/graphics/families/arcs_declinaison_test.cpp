// The declination arcs of the point-style dials: the seasons and signs with
// their question, colours, anchors and comment cycle; the right ascensions;
// the longitude curve; the day-length and Nuremberg arcs, and the equator
// where they cannot be drawn; the Moon's extremes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "graphics/families/arcs_et_lignes_cas.h"

using namespace banc_style;

namespace {

const std::string QuestionTiers = "Voulons-nous les entrées en tiers de saisons ? " + CrLf +
                                  " Si NON, nous aurons seulement les entrées en saison. ";

// A horizontal dial at Paris: every day arc is one polyline.
void Horizontal(Banc& b, double phi = 48.83) {
    b.Cadran(700, phi, 0, 0);
    b.e.dimensions.Unite = 30;
}

// The declination written in a comment after `marque` (degrees and minutes).
double DeclinaisonLue(const std::string& com, const std::string& marque) {
    const std::size_t i = com.find(marque);
    if (i == std::string::npos) return NAN;
    const std::string t = com.substr(i + marque.size());
    const double d = LireNombre(t);
    const std::size_t m = t.find("°");
    const double mn = m == std::string::npos ? 0 : LireNombre(t.substr(m + 2));
    const bool negatif = t.find('-') < t.find_first_of("0123456789");
    return negatif ? -(std::fabs(d) + mn / 60) : d + mn / 60;
}

}  // namespace

// 5740 answered No draws the three season arcs in light red, width 2, and no
// anchor; Yes draws seven arcs, the four others green and thin, and the
// twelve sign anchors. A box closed without a button reads as No. Each arc
// starts with its first point written twice, pen up then drawn.
TEST(ArcsDeclinaison, SaisonsOuTiers) {
    struct Cas {
        int reponse;
        std::size_t arcs;
        bool ancres;
    } cas[] = {{Reponse::Non, 3, false}, {Reponse::Oui, 7, true}, {0, 3, false}, {Reponse::Annuler, 3, false}};
    for (const Cas& c : cas) {
        Banc b;
        Horizontal(b);
        b.t.dialogues.Message(QuestionTiers, c.reponse);
        b.Dessiner(3490);
        const auto& j = b.t.dialogues.Journal();
        ASSERT_EQ(j.size(), 1u);
        EXPECT_EQ(j[0].titre, " SAISONS OU TIERS DE SAISONS ? ");
        EXPECT_EQ(j[0].boutons, Boutons::OuiNon);
        EXPECT_EQ(b.e.graphismes.ReponseOuiNon, c.reponse);
        const std::vector<Ligne> l = b.LignesDe(3490);
        ASSERT_EQ(l.size(), c.arcs) << c.reponse;
        int epaisses = 0;
        for (const Ligne& li : l) {
            ASSERT_GE(li.size(), 3u);
            // The first point twice: pen up, then drawn at the same place.
            EXPECT_EQ(li[0].Pointilles, 5);
            EXPECT_EQ(li[1].Pointilles, 0);
            EXPECT_EQ(li[0].x, li[1].x);
            EXPECT_EQ(li[0].y, li[1].y);
            const int couleur = li[2].Couleur, largeur = li[2].Gras;
            EXPECT_TRUE((couleur == 12 && largeur == 2) || (couleur == 2 && largeur == 1)) << couleur;
            epaisses += couleur == 12;
        }
        EXPECT_EQ(epaisses, 3);
        const auto& t = b.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(t.Lire(n, 0, 1, 0) == 1, c.ancres) << n;
        EXPECT_TRUE(SansNonNombre(b.Contenu()));
    }
}

// The sign anchors lie on the longitude curve of 5780: both cases store the
// same twelve points, and the anchor of Aries (0°) is where the curve's
// first point is.
TEST(ArcsDeclinaison, AncresDesSignesSurLaCourbe) {
    Banc a, c;
    Horizontal(a);
    Horizontal(c);
    a.t.dialogues.Message(QuestionTiers, Reponse::Oui);
    a.Dessiner(3490);
    c.Dessiner(3510);
    const auto& ta = a.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
    const auto& tc = c.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(tc.Lire(n, 0, 1, 0), 1);
        EXPECT_DOUBLE_EQ(ta.Lire(n, 0, 0, 0), tc.Lire(n, 0, 0, 0)) << n;
        EXPECT_DOUBLE_EQ(ta.Lire(n, 1, 0, 0), tc.Lire(n, 1, 0, 0)) << n;
    }
    const std::vector<PointXY> r = c.RecordsDe(3510);
    ASSERT_GT(r.size(), 2u);
    EXPECT_NEAR(r[1].x, tc.Lire(1, 0, 0, 0), 0.006);
    EXPECT_NEAR(r[1].y, tc.Lire(1, 1, 0, 0), 0.006);
}

// The four-comment cycle of 5740 goes on from the counter as it stood. At
// 80° N the June arc's first point (midnight) is in sunlight, so the first
// records are the first steps of the sweep: counter value 0 gives the
// sign's label, 1 the calendar's, 2 the declination's, 3 keeps the label
// before it. A counter left outside 0..3 is brought back modulo 4, a
// negative one to 0; afterwards it is still in 0..3.
TEST(ArcsDeclinaison, CycleDesCommentaires) {
    struct Cas {
        int depart;
        int premier;  // counter value of the first point
    } cas[] = {{0, 1}, {3, 0}, {7, 0}, {-5, 1}, {1, 2}, {2, 3}, {32767, 0}, {-32768, 1}};
    for (const Cas& c : cas) {
        Banc b;
        Horizontal(b, 80);
        b.e.ciel.CompteurPoints = c.depart;
        b.t.dialogues.Message(QuestionTiers, Reponse::Non);
        b.Dessiner(3490);
        EXPECT_GE(b.e.ciel.CompteurPoints, 0);
        EXPECT_LE(b.e.ciel.CompteurPoints, 3);
        const std::vector<Ligne> l = b.LignesDe(3490);
        ASSERT_FALSE(l.empty());
        const Ligne& a = l[0];
        ASSERT_GT(a.size(), 6u);
        EXPECT_TRUE(Contient(a[0].Commentaire, " Heure vr. : " + SexaHm(0.0))) << a[0].Commentaire;
        // Records 1.. are the steps 1.. (record 0 is the repeated first point).
        std::string avant;
        for (int k = 0; k < 6; ++k) {
            const std::string& com = a[static_cast<std::size_t>(k == 0 ? 0 : k + 1)].Commentaire;
            const int v = (c.premier + k) % 4;
            std::string attendu;
            switch (v) {
                case 0: attendu = "Cancer "; break;
                case 1: attendu = "Arc du calendrier zodiacal  Heure vr. : "; break;
                case 2: attendu = " De : "; break;
                default: attendu = avant; break;
            }
            EXPECT_TRUE(Commence(com, attendu)) << c.depart << " step " << k << ": " << com;
            avant = com.substr(0, com.find(" Heure vr. : "));
        }
    }
}

// 5760: 25 arcs of right ascension 0 h to 24 h; those of 0 h, 12 h and 24 h
// lie on the equinox line in light magenta, width 2, 6 h in light green and
// 18 h in black, width 2, the others light blue and thin.
TEST(ArcsDeclinaison, AscensionsDroites) {
    Banc b;
    Horizontal(b);
    b.Dessiner(3500);
    const std::vector<Ligne> l = b.LignesDe(3500);
    ASSERT_EQ(l.size(), 25u);
    for (std::size_t k = 0; k < l.size(); ++k) {
        const PointXY& p = l[k][1];
        EXPECT_TRUE(Contient(p.Commentaire, " Asc.  droite:: " + SexaHm(static_cast<double>(k)))) << p.Commentaire;
        int couleur = 9, largeur = 1;
        if (k == 6) couleur = 10, largeur = 2;
        if (k == 18) couleur = 0, largeur = 2;
        if (k == 0 || k == 12 || k == 24) couleur = 13, largeur = 2;
        EXPECT_EQ(p.Couleur, couleur) << k;
        EXPECT_EQ(p.Gras, largeur) << k;
    }
    // The three equinox arcs coincide.
    EXPECT_EQ(l[0].size(), l[12].size());
    EXPECT_NEAR(l[0][5].y, l[12][5].y, 0.05);
    EXPECT_NEAR(l[0][5].y, l[24][5].y, 0.05);
    EXPECT_TRUE(SansNonNombre(b.Contenu()));
}

// 5800 at 48.83° N: the nine arcs of 8 h to 16 h; the outer two, just
// beyond the solstices, black and width 2 with " Pas de date."; the 12 h
// arc the equinox line in light red; the others dark yellow. 5820 at the
// same place: 7.5 h to 16.5 h, its outer arcs held at the solstices.
TEST(ArcsDeclinaison, DureesDuJourEtNuremberg) {
    Banc b;
    Horizontal(b);
    b.Dessiner(3520);
    const std::vector<Ligne> l = b.LignesDe(3520);
    ASSERT_EQ(l.size(), 9u);
    const double epsi = b.e.astre.Epsi;
    for (std::size_t k = 0; k < l.size(); ++k) {
        const double D = 8.0 + static_cast<double>(k);
        const PointXY& p = l[k][0];
        EXPECT_TRUE(Commence(p.Commentaire, " Déclinaison de durée de jour : " + SexaHm(D) + " De : ")) << p.Commentaire;
        // After the first point the label is shortened.
        EXPECT_TRUE(Commence(l[k][1].Commentaire, SexaHm(D) + "  De : ")) << l[k][1].Commentaire;
        const bool bord = k == 0 || k == 8;
        EXPECT_EQ(p.Couleur, bord ? 0 : k == 4 ? 12 : 6) << k;
        EXPECT_EQ(p.Gras, bord ? 2 : 1) << k;
        EXPECT_EQ(Contient(p.Commentaire, DatePasTrouvee), bord) << p.Commentaire;
        const double de = DeclinaisonLue(p.Commentaire, " De : ");
        if (bord) {
            EXPECT_GT(std::fabs(de), epsi);
            EXPECT_NEAR(std::fabs(de), 23.6, 0.15);
        }
    }
    EXPECT_EQ(b.e.noyau.Al, 0);

    Banc n;
    Horizontal(n);
    n.Dessiner(3530);
    const std::vector<Ligne> ln = n.LignesDe(3530);
    ASSERT_EQ(ln.size(), 10u);
    for (std::size_t k = 0; k < ln.size(); ++k) {
        const double D = 7.5 + static_cast<double>(k);
        const std::string& com = ln[k].back().Commentaire;
        EXPECT_TRUE(Contient(com, " Durée du jour  vr. : " + SexaHm(D))) << com;
        const double de = DeclinaisonLue(com, "  De = ");
        if (k == 0) {
            EXPECT_NEAR(de, -epsi, 1.0 / 60);
        } else if (k == 9) {
            EXPECT_NEAR(de, epsi, 1.0 / 60);
        } else {
            EXPECT_LT(std::fabs(de), epsi);
        }
        EXPECT_EQ(ln[k][0].Couleur, 6);
    }
    // The label is emptied after the first written point of the graphism.
    EXPECT_TRUE(Commence(ln[0][0].Commentaire, " De changement heure du cadran de Nuremberg  "));
    EXPECT_TRUE(Commence(ln[0][1].Commentaire, " Durée du jour  vr. : "));
    EXPECT_EQ(n.e.astre.TP, 12);
}

// At the equator the day lasts 12 h whatever the declination: 5800 and 5820
// show one message and draw nothing after the opening record.
TEST(ArcsDeclinaison, EquateurSansArcs) {
    for (int indication : {3520, 3530}) {
        Banc b;
        b.Cadran(700, 0, 0, 90);
        b.t.dialogues.Message(MessageLatitudeNulleArcs);
        b.Dessiner(indication);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.RecordsDe(indication).size(), 1u) << indication;
    }
}

// 5860 with the obliquity of the date: the two arcs of ±(obliquity + 5°18'),
// outside the solstice arcs of 5740.
TEST(ArcsDeclinaison, ExtremesDeLaLune) {
    Banc b;
    Horizontal(b);
    b.Dessiner(3550);
    const std::vector<Ligne> l = b.LignesDe(3550);
    ASSERT_EQ(l.size(), 2u);
    const double extreme = b.e.astre.Epsi + 5.3;
    EXPECT_NEAR(extreme, 28.74, 0.02);
    for (const Ligne& li : l) {
        EXPECT_EQ(li[0].Couleur, 6);
        EXPECT_EQ(li[0].Gras, 2);
        EXPECT_TRUE(Commence(li[0].Commentaire, " De extrêmes de la Lune H. vr. : ")) << li[0].Commentaire;
    }
    // The December arc is the one farther from the foot (the Sun lower).
    EXPECT_GT(std::hypot(l[1][3].x, l[1][3].y), std::hypot(l[0][3].x, l[0][3].y));
    EXPECT_EQ(b.e.astre.De, -extreme);
}
