// The date lines of the polar-style circle dials (the entries into the
// seasons and their thirds, the line of one chosen date), the styles folded
// onto the dial, the polar style parallel to the plane and the armillary
// dial's keel; and the frame of the family's generator: the types drawn by
// generators of their own, contours once per file, cases not drawn here.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "banc_generateurs.h"
#include "graphics/prisme_universel_huit.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "dial/geometrie_3d.h"
#include "support/instant_essai.h"

using namespace banc_generateurs;

namespace {

const std::string QuestionSaisons =
    "Voulons-nous les entrées en tiers de saisons ? " + CrLf + " Si NON, nous aurons seulement les entrées en saison. ";

// The polylines of a date line: the date of their first record (the sign's
// name and the date, before " Heure vr. : ") and their records.
struct Arc {
    std::string date;
    std::vector<PointXY> points;
};
std::vector<Arc> Arcs(const std::vector<PointXY>& v) {
    std::vector<Arc> r;
    for (const PointXY& p : v) {
        const std::size_t h = p.Commentaire.find(" Heure vr. : ");
        if (h == std::string::npos) continue;
        if (p.Pointilles == 5) r.push_back({p.Commentaire.substr(0, h), {}});
        r.back().points.push_back(p);
    }
    return r;
}

// The kind of comment of a record of 5620's label cycle.
int Sorte(const PointXY& p) {
    if (p.Commentaire.rfind("Arc du calendrier zodiacal ", 0) == 0) return 1;
    if (p.Commentaire.rfind(" De : ", 0) == 0) return 2;
    return 0;
}

struct Saisons {
    std::size_t rouges = 0, tiers = 0;  // distinct dates of each colour
};
Saisons DessinerSaisons(Banc& b, int reponse) {
    b.t.dialogues.Message(QuestionSaisons, reponse);
    b.Dessiner(3340);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, " SAISONS OU TIERS DE SAISONS ? ");
    EXPECT_EQ(b.e.graphismes.ReponseOuiNon, reponse);
    std::map<std::string, int> couleurs;
    for (const Arc& a : Arcs(b.Points())) {
        for (const PointXY& p : a.points) EXPECT_EQ(p.Couleur, a.points[0].Couleur);
        couleurs[a.date] = a.points[0].Couleur;
        // Along a run of points the comments take their three kinds in turn
        // (the first record of a run names the sign and the date).
        for (std::size_t i = 2; i < a.points.size(); ++i) EXPECT_EQ(Sorte(a.points[i]), (Sorte(a.points[i - 1]) + 1) % 3);
    }
    Saisons s;
    for (const auto& [date, couleur] : couleurs) {
        EXPECT_TRUE(couleur == 12 || couleur == 3) << couleur;
        (couleur == 12 ? s.rouges : s.tiers) += 1;
    }
    // The twelve signs, their anchors stored lit or not.
    for (int signe = 1; signe <= 12; ++signe) {
        const auto a = AncreSigne(b.e, signe);
        EXPECT_TRUE(a && std::isfinite(a->x) && std::isfinite(a->y)) << signe;
    }
    EXPECT_GE(b.e.ciel.CompteurPoints, 0);
    EXPECT_LE(b.e.ciel.CompteurPoints, 2);
    return s;
}

// No: the five season lines (-90, 0, 90, 180, 270: the winter solstice
// twice), red. Yes: thirteen, the eight thirds of seasons in colour 3.
TEST(Fami1Saisons, SaisonsOuTiers) {
    struct Cas {
        int reponse;
        std::size_t tiers;
    } cas[] = {{Reponse::Non, 0}, {Reponse::Oui, 8}};
    for (const Cas& c : cas) {
        Banc b;
        b.e.dimensions.Unite = 50;
        b.Horizontal(300, 48.83);
        const Saisons s = DessinerSaisons(b, c.reponse);
        EXPECT_EQ(s.rouges, 4u);
        EXPECT_EQ(s.tiers, c.tiers);
        if (c.reponse == Reponse::Non) ComparerAuFichierDeReference("polaire_5620_300_non.txt", b.Contenu());
    }
}

// The sky map leaves its counter at any value: the cycle starts within 0..2
// whatever it finds.
TEST(Fami1Saisons, CycleRamene) {
    for (int depart : {7, -4, 32767}) {
        SCOPED_TRACE(depart);
        Banc b;
        b.e.dimensions.Unite = 50;
        b.Horizontal(510, 48.83);
        b.e.ciel.CompteurPoints = depart;
        DessinerSaisons(b, Reponse::Non);
    }
}

// The line of one chosen date: the instant asked (the year proposing the
// next leap year + 2), then the longitude; 450 is 90.
TEST(Fami1DateChoisie, LongitudeRamenee) {
    Banc b;
    b.e.dimensions.Unite = 50;
    b.e.instant.An = 2025;
    b.Horizontal(300, 48.83);
    bool sablier = false;
    b.e.dessin.Page7.Sablier = [&](bool s) { sablier = s; };
    b.t.dialogues.Saisie(" Heure UT ? ", "12")
        .Saisie(" Jour dans le mois ? ", "21")
        .Saisie(" Mois ? ( pour un seul donner son N° ) ", "6")
        .Saisie(CrLf + "  Préférer la prochaine année bissextile + 2  :  2026", " 2025")
        .SaisieContenant(" Lv été +/- : 90°" + CrLf + " Lv du Jour :  90.", "450")
        .Message(" Déclinaison  :  23.44 Lv :  90");
    b.Dessiner(3350);
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 6u);
    EXPECT_EQ(j[0].defaut, " 0 ");
    EXPECT_EQ(j[0].titre, "  Ligne de DATE : HEURE UT ");
    EXPECT_EQ(j[1].defaut, " 1 ");
    EXPECT_EQ(j[2].defaut, " 3");
    EXPECT_EQ(j[3].defaut, " 2025");
    EXPECT_EQ(j[3].titre, "Ligne de DATE : Année ");
    EXPECT_EQ(j[4].titre, "Conique pour De choisie");
    EXPECT_TRUE(sablier);
    // The instant keeps the answers.
    EXPECT_EQ(b.e.instant.Jo, 21);
    EXPECT_EQ(b.e.instant.Mo, 6);
    EXPECT_EQ(b.e.instant.An, 2025);
    const auto points = Commencant(b.Points(), "Date");
    EXPECT_GT(points.size(), 40u);
    for (const PointXY& p : points) {
        EXPECT_EQ(p.Couleur, 12);
        EXPECT_EQ(p.Gras, 2);
        EXPECT_NE(p.Commentaire.find("H. vr. : "), std::string::npos);
    }
    ComparerAuFichierDeReference("polaire_5900_300_450.txt", b.Contenu());
}

// The day, month and year boxes make one date: 29 February 1900 is refused
// in French and the three boxes asked again (before, it was drawn as
// 1 March); the line is drawn for the date taken.
TEST(Fami1DateChoisie, DateLueEntiere) {
    Banc b;
    b.e.dimensions.Unite = 50;
    b.Horizontal(300, 48.83);
    auto& d = b.t.dialogues;
    d.Saisie(" Heure UT ? ", "12");
    for (const char* jour : {"29", "28"}) {
        d.Saisie(" Jour dans le mois ? ", jour)
            .Saisie(" Mois ? ( pour un seul donner son N° ) ", "2")
            .SaisieContenant("  Préférer la prochaine année bissextile + 2  : ", "1900");
        if (std::string(jour) == "29")
            d.Message("« 29 » est hors des limites : en février 1900, tapez le jour du mois (0 pour le dernier jour "
                      "du mois d'avant) entre 0 et 28, par exemple 21");
    }
    d.SaisieContenant(" Lv été +/- : 90°", "").MessageContenant(" Déclinaison  : ");
    b.Dessiner(3350);
    EXPECT_TRUE(d.Epuise());
    EXPECT_EQ(b.e.instant.Jo, 28);
    EXPECT_EQ(b.e.instant.Mo, 2);
    EXPECT_EQ(b.e.instant.An, 1900);
}

// Empty answers or Cancel give 0; a longitude however large comes back into
// -90..270.
TEST(Fami1DateChoisie, ReponsesQuelconques) {
    for (const char* lv : {"", "1e14", "-1e14", "-100", " 12,5 ", "+3"}) {
        SCOPED_TRACE(lv);
        Banc b;
        b.e.dimensions.Unite = 50;
        b.Horizontal(320, 48.83);
        b.t.dialogues.Saisie(" Heure UT ? ", "")
            .Saisie(" Jour dans le mois ? ", "")
            .Saisie(" Mois ? ( pour un seul donner son N° ) ", "")
            .SaisieContenant("  Préférer la prochaine année bissextile + 2  : ", "")
            .SaisieContenant(" Lv été +/- : 90°", lv)
            .MessageContenant(" Déclinaison  : ");
        b.Dessiner(3350);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        const std::string m = b.t.dialogues.Journal().back().prompt;
        const double l = LireNombre(m.substr(m.find(" Lv : ") + 6));
        EXPECT_GE(l, -90);
        EXPECT_LE(l, 270);
        EXPECT_EQ(b.e.instant.An, 0);
        EXPECT_TRUE(SansNombreInvalide(b.Contenu()));
    }
}

// Each of the five boxes given a text that is no number it takes: the French
// refusal naming the text, the box asked again with it, and the file then
// written is the very file of the answers typed after it: nothing comes of
// the refused text. Accepted forms write the file of their plain number.
TEST(Fami1DateChoisie, TextesRefusesParBoite) {
    const std::vector<std::string> boites = {" Heure UT ? ", " Jour dans le mois ? ",
                                             " Mois ? ( pour un seul donner son N° ) ",
                                             "  Préférer la prochaine année bissextile + 2  : ", " Lv été +/- : 90°"};
    const std::vector<std::string> simples = {"12", "21", "6", "2026", "80"};
    // The run with the answers `reponses`, box k first given `tape` (refused).
    auto dessiner = [&](std::vector<std::string> reponses, int k, const std::string& tape) {
        Banc b;
        b.e.dimensions.Unite = 50;
        b.e.instant.An = 2025;
        b.Horizontal(300, 48.83);
        for (int i = 0; i < 5; ++i) {
            if (i == k) {
                b.t.dialogues.SaisieContenant(boites[i], tape)
                    .MessageContenant("« " + tape + " »")
                    .SaisieContenant(boites[i], reponses[i]);
            } else {
                b.t.dialogues.SaisieContenant(boites[i], reponses[i]);
            }
        }
        b.t.dialogues.MessageContenant(" Déclinaison  : ");
        b.Dessiner(3350);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        if (k >= 0) {
            const auto& j = b.t.dialogues.Journal();
            EXPECT_EQ(j[k + 1].titre, TitreSaisieRefusee);
            EXPECT_EQ(j[k + 2].defaut, tape);
        }
        return b.Contenu();
    };
    const std::string reference = dessiner(simples, -1, "");
    ASSERT_FALSE(reference.empty());
    for (int k = 0; k < 5; ++k) {
        for (const std::string tape : {"abc", "12.5.3", "1e400", "20x6", "-"}) {
            SCOPED_TRACE(boites[k] + " « " + tape + " »");
            EXPECT_EQ(dessiner(simples, k, tape), reference);
        }
    }
    // Beyond the calendar: a day 45, a month 13, a year out of the models'
    // years, an hour 25.
    for (const auto& [k, tape] : {std::pair{0, "25"}, {1, "45"}, {1, "1.5"}, {2, "14"}, {3, "99999999"}, {3, "2026.5"}}) {
        SCOPED_TRACE(boites[k] + " « " + tape + " »");
        EXPECT_EQ(dessiner(simples, k, tape), reference);
    }
    // The accepted forms of the same numbers.
    EXPECT_EQ(dessiner({" 12,0 ", "+21", " 6 ", "2,026e3", "80.0"}, -1, ""), reference);
}

// The styles folded onto a horizontal dial at Paris (Ro = 0): the polar
// style from the centre makes the angle of the Earth's axis with the plane,
// the straight style meets the sub-style at a right angle at its foot, 1.2
// units from the centre.
TEST(Fami1Styles, StylesRabattus) {
    Banc b;
    b.Horizontal(250, 48.83);
    ASSERT_EQ(b.e.plan.Ro, 0);
    b.Dessiner(4340);
    const std::vector<PointXY> v = b.Points();
    const auto polaire = Commencant(v, " Style polaire ");
    const auto droit = Commencant(v, " Style droit ");
    ASSERT_EQ(polaire.size(), 3u);
    ASSERT_EQ(droit.size(), 1u);
    const g3::P2 S{polaire[2].x, polaire[2].y}, G{droit[0].x, droit[0].y};
    EXPECT_EQ(G.x, 0);
    EXPECT_EQ(G.y, 120);
    const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
    const double psi = g3::Deg(std::asin(std::fabs(g3::Scal(g3::PoleNord(48.83), pl.n))));
    EXPECT_NEAR(std::fabs(g3::Deg(std::atan2(g3::Vect2(G, S), G.x * S.x + G.y * S.y))), psi, 0.01);
    const g3::P2 GS = S - G;
    EXPECT_NEAR((GS.x * G.x + GS.y * G.y) / (g3::Norme2(GS) * g3::Norme2(G)), 0, 1e-4);
    // Letters: C by the centre, S and G beyond the tip and the foot, y downwards.
    EXPECT_EQ(AncreLettre(b.e, 'C')->x, 2);
    EXPECT_EQ(AncreLettre(b.e, 'C')->y, 2);
    EXPECT_NEAR(AncreLettre(b.e, 'S')->x, S.x * 1.01, 1e-9);
    EXPECT_NEAR(AncreLettre(b.e, 'S')->y, -S.y * 1.01, 1e-9);
    EXPECT_NEAR(AncreLettre(b.e, 'G')->y, -121.2, 1e-9);
    // The line of greatest slope, dotted, two units down from the centre.
    const auto pgpd = Commencant(v, " PGPD ");
    ASSERT_EQ(pgpd.size(), 3u);
    EXPECT_EQ(pgpd[2].y, -200);
    EXPECT_EQ(pgpd[2].Pointilles, 2);
    ComparerAuFichierDeReference("polaire_6540_250_ro0.txt", b.Contenu());

    // A sub-style far from the vertical (the horizontal plane turned by 60°,
    // Ro 60): its segment held at 1.35 units.
    Banc r;
    r.Cadran(250, 60, 0);
    ASSERT_EQ(r.e.plan.Ro, 60);
    r.Dessiner(4340);
    const auto d = Commencant(r.Points(), " Style droit ");
    ASSERT_EQ(d.size(), 1u);
    EXPECT_NEAR(std::hypot(d[0].x, d[0].y), 135, 0.01);
}

// A plane parallel to the equator: the polar style is perpendicular to it
// and endless; the straight style, the line of greatest slope and the
// letters C and G only.
TEST(Fami1Styles, PlanEquatorial) {
    Banc b;
    b.Cadran(250, 180, 41.17);
    ASSERT_EQ(std::fabs(b.e.plan.Psi), 90);
    b.Dessiner(4340);
    const std::vector<PointXY> v = b.Points();
    EXPECT_TRUE(Commencant(v, " Style polaire ").empty());
    const auto droit = Commencant(v, " Style droit ");
    ASSERT_EQ(droit.size(), 3u);
    EXPECT_NEAR(std::hypot(droit[2].x, droit[2].y), 120, 0.01);
    EXPECT_EQ(Commencant(v, " PGPD ").size(), 3u);
    EXPECT_TRUE(AncreLettre(b.e, 'C'));
    EXPECT_TRUE(AncreLettre(b.e, 'G'));
    EXPECT_FALSE(AncreLettre(b.e, 'S'));
    EXPECT_TRUE(SansNombreInvalide(b.Contenu()));
}

// The polar dial: the straight style along the sub-style's perpendicular,
// the polar style through its tip parallel to the sub-style line, 1.35
// units each side; the drawing left turned by Ro: the polar plane facing
// the equator (Ro 0), and the vertical one facing east (Ro -41.17).
TEST(Fami1Styles, StylePolaireParallele) {
    for (const auto& [dg, z] : {std::pair{0.0, 48.83}, std::pair{-90.0, 90.0}}) {
        SCOPED_TRACE(dg);
        Banc b;
        b.e.dimensions.Unite = 30;
        b.Cadran(500, dg, z);
        const double Ro = b.e.plan.Ro;
        EXPECT_NEAR(Ro, dg == 0 ? 0 : -41.17, 1e-9);
        b.Dessiner(4340);
        const std::vector<PointXY> v = b.Points();
        const auto droit = Commencant(v, " Style droit ");
        const auto polaire = Commencant(v, " Style polaire ");
        const auto sous = Commencant(v, " Ligne sous stylaire  ");
        ASSERT_EQ(droit.size(), 3u);
        ASSERT_EQ(polaire.size(), 3u);
        ASSERT_EQ(sous.size(), 3u);
        const g3::P2 S{droit[2].x, droit[2].y}, A{polaire[1].x, polaire[1].y}, B{polaire[2].x, polaire[2].y},
            C{sous[1].x, sous[1].y}, D{sous[2].x, sous[2].y};
        EXPECT_NEAR(g3::Norme2(S), 30, 0.01);
        EXPECT_NEAR((A.x + B.x) / 2, S.x, 0.01);
        EXPECT_NEAR((A.y + B.y) / 2, S.y, 0.01);
        EXPECT_NEAR(g3::Norme2(B - A), 81, 0.02);
        EXPECT_NEAR(g3::Vect2(B - A, D - C), 0, 0.5);                      // parallel
        EXPECT_NEAR((B - A).x * S.x + (B - A).y * S.y, 0, 0.5);            // across the straight style
        EXPECT_NEAR((C.x + D.x) / 2, 0, 0.01);
        EXPECT_NEAR((C.y + D.y) / 2, 0, 0.01);
        EXPECT_EQ(b.e.noyau.AngleRotation, Ro);
        EXPECT_NEAR(AncreLettre(b.e, 'S')->x, S.x * 1.01, 1e-9);
        EXPECT_EQ(AncreLettre(b.e, 'G')->x, 0);
        if (Ro == 0) {
            EXPECT_EQ(S.x, 30);
            EXPECT_EQ(S.y, 0);
            EXPECT_EQ(A.x, 30);
            EXPECT_EQ(A.y, -40.5);
            EXPECT_EQ(D.y, 40.5);
            ComparerAuFichierDeReference("polaire_6550_500_ro0.txt", b.Contenu());
        }
    }
}

// The keel at a unit of 50 mm: two edges of 181 points, nineteen date lines,
// the half-thickness 8.071 mm, the signs' anchors beside the edges.
TEST(Fami1Quille, BordsLignesEtSignes) {
    Banc b;
    b.e.dimensions.Unite = 50;
    b.Cadran(1800, 0, 90);
    b.Dessiner(4010);
    const std::vector<PointXY> v = b.Points();
    const auto bords = Commencant(v, " Quille plane Lv: ");
    ASSERT_EQ(bords.size(), 362u);
    EXPECT_EQ(Compter(bords, [](const PointXY& p) { return p.Couleur == 12; }), 181u);
    EXPECT_EQ(Compter(bords, [](const PointXY& p) { return p.Couleur == 10; }), 181u);
    const auto dates = Commencant(v, " Quille plane  position zodiacales ");
    EXPECT_EQ(dates.size(), 19u * 3);
    EXPECT_EQ(Compter(dates, [](const PointXY& p) { return p.Pointilles == 5; }), 19u);
    EXPECT_EQ(Compter(dates, [](const PointXY& p) { return p.Pointilles == 0; }), 7u * 2);
    EXPECT_EQ(Compter(dates, [](const PointXY& p) { return p.Pointilles == 2; }), 12u * 2);

    // The edge's point of longitude 0 (the March equinox): x = K tan M with
    // M = asin(-e / K) + 15 Eq, Eq that of the date.
    auto bord = [&](double lv, int couleur) {
        for (const PointXY& p : bords)
            if (p.Couleur == couleur && p.Commentaire == " Quille plane Lv: " + SexaDm(lv)) return p;
        ADD_FAILURE() << lv;
        return PointXY{};
    };
    EtatDeTest t;
    InstantEtSoleil(t.e, 2026, 1, 1, 0);
    DatLV(t.e, 0);
    const double M = g3::Deg(std::atan(bord(0, 12).x / 50));
    EXPECT_NEAR(-50 * std::sin(g3::Rad(M - 15 * t.e.astre.Eq)), 8.071, 0.006);

    // Capricorne to Gémeaux at 1.5 times the spring edge's x, Cancer to
    // Sagittaire at 1.3 times the autumn edge's.
    const int signesPrintemps[] = {10, 11, 12, 1, 2, 3};
    const double lvPrintemps[] = {-80, -50, -20, 10, 40, 70};
    const int signesAutomne[] = {9, 8, 7, 6, 5, 4};
    const double lvAutomne[] = {250, 220, 190, 160, 130, 100};
    for (int i = 0; i < 6; ++i) {
        const auto a = AncreSigne(b.e, signesPrintemps[i]);
        ASSERT_TRUE(a);
        EXPECT_NEAR(a->x, bord(lvPrintemps[i], 12).x * 1.5, 1e-9);
        EXPECT_NEAR(a->y, bord(lvPrintemps[i], 12).y, 1e-9);
        const auto z = AncreSigne(b.e, signesAutomne[i]);
        ASSERT_TRUE(z);
        EXPECT_NEAR(z->x, bord(lvAutomne[i], 10).x * 1.3, 1e-9);
        EXPECT_NEAR(z->y, bord(lvAutomne[i], 10).y, 1e-9);
    }
    EXPECT_EQ(b.e.noyau.AngleRotation, -10);
    ComparerAuFichierDeReference("polaire_6200_1800.txt", b.Contenu());

    Banc z;
    z.e.dimensions.Unite = 0;
    z.Cadran(1800, 0, 90);
    z.Dessiner(4010);
    EXPECT_EQ(Commencant(z.Points(), " Quille plane Lv: ").size(), 362u);
    EXPECT_TRUE(SansNombreInvalide(z.Contenu()));
}

// The frame of the generator.
TEST(Fami1Cadre, TypesEtCasAilleurs) {
    // The prism and the multi-latitude dial draw everything of theirs with
    // generators of their own: no contour, no opening record of the
    // indication (the prism opens with its own record).
    for (int type : {270, 380}) {
        Banc b;
        b.Cadran(type, 0, 90);
        if (type == 270) {
            b.t.dialogues.Message(QuestionVuePrisme, Reponse::Oui);
        } else {
            b.t.dialogues.SaisieContenant(" 0 : H. sinueuses contemporaines", "0");
            b.t.dialogues.SaisieContenant("Coeficient de taille", "1");
            b.t.dialogues.MessageContenant("Voulons-nous conserver", Reponse::Oui);
            b.t.dialogues.MessageContenant("Option 9 ou 10");
        }
        b.Dessiner(3030);
        const std::string c = b.Contenu();
        EXPECT_EQ(c.find(TexteContours), std::string::npos) << type;
        const std::vector<PointXY> v = b.Points();
        EXPECT_GT(v.size(), 8u) << type;  // more than the header and the origin cross
        EXPECT_EQ(Indice(v, b.e.cadran.Catalogue_Indications.Libelle(3030)), v.size()) << type;
        EXPECT_EQ(Indice(v, OuvertureBoussole) < v.size(), type == 270);
    }
    // The figure-eight of type 260: contours and its opening record, then
    // the generator of its own.
    Banc h;
    h.Cadran(260, 0, 90);
    h.Dessiner(3280);
    std::vector<PointXY> v = h.Points();
    ASSERT_GE(v.size(), 2u);
    const std::size_t ouverture = Indice(v, h.e.cadran.Catalogue_Indications.Libelle(3280));
    ASSERT_LT(ouverture, v.size());
    EXPECT_LT(Indice(v, TexteContours), ouverture);
    ASSERT_LT(ouverture + 1, v.size());
    EXPECT_EQ(v[ouverture + 1].Pointilles, 5);  // the first date arc opens
    EXPECT_EQ(v.back().Commentaire.rfind("Huit TM local  : ", 0), 0u);
    // A graphism without a case (type 500's 5140 on a vertical plane):
    // contours and the opening record only.
    Banc p;
    p.Cadran(500, 90, 90);
    ASSERT_EQ(p.e.cadran.Catalogue_Indications.Graphisme(3080), 5140);
    p.Dessiner(3080);
    v = p.Points();
    EXPECT_EQ(v.back().Commentaire, p.e.cadran.Catalogue_Indications.Libelle(3080));
    EXPECT_EQ(v.size() - Indice(v, TexteContours), 1u + 1u);  // no contour of its own, the opening record
}

// Two indications drawn in turn: the contour once, before the first.
TEST(Fami1Cadre, ContourUneFois) {
    Banc b;
    b.Horizontal(250, 48.83);
    b.Dessiner(4340);
    b.Dessiner(3030);
    const std::vector<PointXY> v = b.Points();
    EXPECT_EQ(Compter(v, [](const PointXY& p) { return p.Commentaire == TexteContours; }), 1u);
    const std::size_t styles = Indice(v, b.e.cadran.Catalogue_Indications.Libelle(4340));
    const std::size_t heures = Indice(v, b.e.cadran.Catalogue_Indications.Libelle(3030));
    EXPECT_LT(Indice(v, TexteContours), styles);
    EXPECT_LT(styles, heures);
    EXPECT_LT(heures, v.size());
}

}  // namespace
