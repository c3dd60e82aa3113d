// The hour lines of the polar-style dials: the equatorial dial, the square
// and radial plane dials in their four hour systems, the sinuous lines of
// the circle dials and the ellipses of the column dial. Golden point files
// of fixed set-ups, and the counts, colours, inner ends and numeral anchors
// that each case gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "core/compteurs.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"

using namespace banc_generateurs;

namespace {

// A line of graphism 5100 as its pen-up record opens it: the time of its
// comment and its records.
struct Ligne5100 {
    int h = 0, m = 0;
    std::vector<PointXY> points;
};
std::vector<Ligne5100> Lignes5100(const std::vector<PointXY>& v) {
    std::vector<Ligne5100> r;
    bool dedans = false;  // in a polyline opened by a line's record
    for (const PointXY& p : v) {
        if (p.Pointilles == 5) {
            Ligne5100 l;
            // The short form names the line "H.vr. ..."; the ten-segment one
            // opens on the time alone.
            int sec = 0;
            dedans = std::sscanf(p.Commentaire.c_str(), "H.vr. %dh %dm", &l.h, &l.m) == 2 ||
                     std::sscanf(p.Commentaire.c_str(), " %dh %dm %ds", &l.h, &l.m, &sec) == 3;
            if (dedans) r.push_back(l);
        }
        if (dedans) r.back().points.push_back(p);
    }
    return r;
}

// The ratio of the inner end to the outer one, along the line.
double Fraction(const Ligne5100& l) {
    const PointXY &a = l.points.front(), &b = l.points.back();
    return std::hypot(b.x, b.y) / std::hypot(a.x, a.y);
}

const std::string QuestionHeure = " Courbe pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";

TEST(Fami1Equatorial, LignesCercleEtChiffres) {
    Banc b;
    b.e.dimensions.Unite = 50;
    b.Cadran(200, 180, 41.17);
    b.Dessiner(3030);
    const std::vector<PointXY> v = b.Points();
    const auto lignes = Commencant(v, " Droite de cadran équatorial H.vr.");
    EXPECT_EQ(lignes.size(), 289u);
    EXPECT_EQ(Compter(v, [](const PointXY& p) { return p.Commentaire == " Contour du cadran équatorial."; }), 362u);
    // Red from 13:30 to 14:30, the hours thicker; every line is drawn.
    EXPECT_EQ(Compter(lignes, [](const PointXY& p) { return p.Couleur == 12; }), 13u);
    EXPECT_EQ(Compter(lignes, [](const PointXY& p) { return p.Gras == 2; }), 25u);
    for (int h = 0; h <= 24; ++h) EXPECT_TRUE(AncreHoraire(b.e, h, 0)) << h;
    EXPECT_FALSE(AncreHoraire(b.e, 25, 0));
    // The numeral of 14 h at 0.6 of its line's outer end, a little higher.
    const PointXY& l14 = lignes[14 * 12];
    ASSERT_EQ(l14.Commentaire, " Droite de cadran équatorial H.vr. " + SexaHm(14.0));
    EXPECT_NEAR(AncreHoraire(b.e, 14, 0)->x, l14.x * 0.6, 1e-9);
    EXPECT_NEAR(AncreHoraire(b.e, 14, 0)->y, l14.y * 0.6 + std::fabs(l14.y) / 80, 1e-9);
    ComparerAuFichierDeReference("polaire_5040_equatorial.txt", b.Contenu());
}

// From 101 mm on, each line is twelve records: the outer end twice, nine
// points dividing it in ten, the inner end.
TEST(Fami1Equatorial, DixSegmentsDes101mm) {
    for (double unite : {100.0, 101.0}) {
        Banc b;
        b.e.dimensions.Unite = unite;
        b.Cadran(200, 180, 41.17);
        b.Dessiner(3030);
        const std::vector<PointXY> v = b.Points();
        // The lines follow the indication's opening record.
        const std::size_t debut = Indice(v, b.e.cadran.Catalogue_Indications.Libelle(3030)) + 1;
        const std::size_t fin = Indice(v, " Contour du cadran équatorial.");
        ASSERT_LT(debut, fin);
        const std::size_t parLigne = unite < 101 ? 3 : 12;
        EXPECT_EQ(fin - debut, 289 * parLigne) << unite;
        // The 3 h line (an hour: inner end at 2/3 of the radius).
        const std::size_t i = debut + 36 * parLigne;
        const PointXY &a = v[i], &z = v[i + parLigne - 1];
        EXPECT_NEAR(z.x, a.x * 2 / 3, 0.01);
        EXPECT_NEAR(z.y, a.y * 2 / 3, 0.01);
        if (unite < 101) continue;
        EXPECT_EQ(a.Commentaire, SexaHms(3.0));
        EXPECT_EQ(v[i + 9].Commentaire, " Droite de cadran équatorial H.vr. ");
        EXPECT_EQ(v[i + 10].Commentaire, SexaHms(3.0));
        for (int t = 1; t <= 9; ++t) {
            EXPECT_NEAR(v[i + 1 + t].x, a.x + (z.x - a.x) * t / 10, 0.006) << t;
            EXPECT_EQ(v[i + 1 + t].Pointilles, 0);
        }
    }
}

// The square dial at Paris, horizontal, every 5 minutes of true time.
TEST(Fami1Carre, TempsVraiToutesLesCinqMinutes) {
    Banc b;
    b.Horizontal(250, 48.83);
    b.Dessiner(3030);
    const std::vector<PointXY> v = b.Points();
    const std::vector<Ligne5100> lignes = Lignes5100(v);
    EXPECT_GT(lignes.size(), 180u);  // 4 h to 20 h at Paris
    EXPECT_LE(lignes.size(), 289u);
    std::size_t rouges = 0, demiesHeures = 0;
    for (const Ligne5100& l : lignes) {
        SCOPED_TRACE(std::to_string(l.h) + " h " + std::to_string(l.m));
        ASSERT_EQ(l.points.size(), 3u);
        const bool rouge = (l.h == 13 && l.m >= 45) || (l.h == 14 && l.m <= 15);
        EXPECT_EQ(l.points[0].Couleur, rouge ? 12 : 9);
        rouges += rouge;
        const double f = Fraction(l);
        if (l.m == 0) {
            EXPECT_EQ(l.points[2].x, 0);
            EXPECT_EQ(l.points[2].y, 0);
        } else {
            EXPECT_NEAR(f, l.m % 30 == 0 ? 0.84 : l.m % 15 == 0 ? 0.92 : 0.96, 0.0005);
        }
        demiesHeures += l.m % 30 == 0 && l.h >= 1 && !(l.h == 24 && l.m == 30);
        EXPECT_EQ(l.points[1].Commentaire.rfind(" Cadre  Yck :", 0), 0u);
        EXPECT_EQ(l.points[2].Commentaire, "Extrémité interne");
    }
    EXPECT_EQ(rouges, 7u);
    // A note for each half hour from 1 h whose line is drawn; they draw nothing.
    const auto notes = Commencant(v, " Pour tracé manuel   H. vr.   ");
    EXPECT_EQ(notes.size(), demiesHeures);
    for (const PointXY& n : notes) EXPECT_EQ(n.Pointilles, 5);
    EXPECT_NE(notes.front().Commentaire.find(" Côté   du  carré  100 mm"), std::string::npos);
    // The frame: 1 unit wide and 2 high about the foot of the polar style.
    const auto cadre = Commencant(v, " Cadre");
    std::vector<std::pair<double, double>> coins;
    for (const PointXY& p : cadre)
        if (p.Gras == 2) coins.emplace_back(p.x, p.y);
    EXPECT_EQ(coins, (std::vector<std::pair<double, double>>{
                         {-50, 100}, {-50, 100}, {-50, -100}, {50, -100}, {50, 100}, {-50, 100}}));
    for (int h = 5; h <= 19; ++h) EXPECT_TRUE(AncreHoraire(b.e, h, 0)) << h;
    ComparerAuFichierDeReference("polaire_5100_250_3030.txt", b.Contenu());
}

// Page 7's light square dial: the half hours only, at 84 %; at 101 mm each
// line in ten segments.
TEST(Fami1Carre, DemiHeuresEtDixSegments) {
    for (double unite : {100.0, 101.0}) {
        Banc b;
        b.e.dimensions.Unite = unite;
        b.e.dessin.CarreAllegeDemiHeures = -1;
        b.Horizontal(250, 48.83);
        b.Dessiner(3030);
        const std::vector<Ligne5100> lignes = Lignes5100(b.Points());
        EXPECT_GT(lignes.size(), 30u);
        EXPECT_LE(lignes.size(), 49u);
        for (const Ligne5100& l : lignes) {
            EXPECT_TRUE(l.m == 0 || l.m == 30);
            EXPECT_EQ(l.points.size(), unite < 101 ? 3u : 12u);
            if (l.m == 30) {
                EXPECT_NEAR(Fraction(l), 0.84, 0.0005);
            }
        }
        if (unite == 101) ComparerAuFichierDeReference("polaire_5100_250_demiheures_101.txt", b.Contenu());
    }
}

// Decimal hours: ten of 36 degrees a day from midnight, noon at 5; their
// noon line is the true noon line. At 70 degrees north the night is lit.
TEST(Fami1Carre, HeuresDecimales) {
    Banc b;
    b.Horizontal(250, 70);
    b.Dessiner(3060);
    const std::vector<Ligne5100> lignes = Lignes5100(b.Points());
    ASSERT_GT(lignes.size(), 90u);
    for (const Ligne5100& l : lignes) {
        // Red where the hour angle is near 30 degrees, as in every system.
        // (the time in the comment is rounded to the minute: 0.3 degree)
        const double aH = (l.h + l.m / 60.0 - 5) * 36;
        if (aH > 25.3 && aH < 34.7) {
            EXPECT_EQ(l.points[0].Couleur, 12) << l.h << " " << l.m;
        }
        if (aH < 24.7 || aH > 35.3) {
            EXPECT_EQ(l.points[0].Couleur, 4) << l.h << " " << l.m;
        }
        if (!(l.points[2].x == 0 && l.points[2].y == 0)) {
            EXPECT_NEAR(Fraction(l), 0.84, 0.0005);
        }
    }
    // The second line at 14.4 minutes taken to 14: 14/144 of a decimal hour.
    EXPECT_EQ(lignes[1].h, 0);
    EXPECT_EQ(lignes[1].m, 6);
    EXPECT_EQ(lignes[1].points[0].Commentaire, "H.vr." + SexaHm(14.0 / 144) + SexaHms(14.0 / 144));
    // Whole decimal hours carry numerals. The step of 14.4 minutes added
    // a hundred times passes 1440 by a hair: the loop stops at 1425.6, so
    // 10 (the next midnight) is not drawn.
    EXPECT_EQ(lignes.back().points[0].Commentaire, "H.vr." + SexaHm(1426.0 / 144) + SexaHms(1426.0 / 144));
    for (int h = 0; h <= 9; ++h) EXPECT_TRUE(AncreHoraire(b.e, h, 0)) << h;
    for (int h = 10; h <= 25; ++h) EXPECT_FALSE(AncreHoraire(b.e, h, 0)) << h;
    const auto midi = Commencant(b.Points(), "H.vr." + SexaHm(5.0));
    ComparerAuFichierDeReference("polaire_5100_250_3060.txt", b.Contenu());

    Banc t;
    t.Horizontal(250, 70);
    t.Dessiner(3030);
    const auto midiVrai = Commencant(t.Points(), "H.vr." + SexaHm(12.0));
    ASSERT_EQ(midi.size(), 1u);
    ASSERT_EQ(midiVrai.size(), 1u);
    EXPECT_EQ(midi[0].x, midiVrai[0].x);
    EXPECT_EQ(midi[0].y, midiVrai[0].y);
}

// Arabic true hours: a line every 20 minutes, the thirds at 84 %, numerals
// in the Arabic-script layer.
TEST(Fami1Carre, HeuresArabes) {
    Banc b;
    b.Horizontal(250, 48.83);
    b.Dessiner(3050);
    const std::vector<Ligne5100> lignes = Lignes5100(b.Points());
    ASSERT_GT(lignes.size(), 40u);
    for (const Ligne5100& l : lignes) {
        EXPECT_EQ(l.m % 20, 0);
        EXPECT_EQ(l.points[0].Couleur, l.h == 14 && l.m == 0 ? 12 : 5);
        if (l.m != 0) {
            EXPECT_NEAR(Fraction(l), 0.84, 0.0005);
        }
    }
    EXPECT_TRUE(AncreHoraire(b.e, 12, 3));
    EXPECT_FALSE(AncreHoraire(b.e, 12, 0));
    ComparerAuFichierDeReference("polaire_5100_250_3050.txt", b.Contenu());
}

// The radial dial: its numerals a little beyond the circle, at 1.1 x 1.03
// of the line's end in y.
TEST(Fami1Carre, RayonsChiffres) {
    Banc b;
    b.e.dimensions.Unite = 30;
    b.Cadran(260, -28, 90);
    b.Dessiner(3030);
    int vues = 0;
    for (const Ligne5100& l : Lignes5100(b.Points())) {
        if (l.m != 0) continue;
        const auto a = AncreHoraire(b.e, l.h, 0);
        ASSERT_TRUE(a) << l.h;
        EXPECT_NEAR(a->x, l.points[0].x * 1.08 - 0.5, 1e-9);
        EXPECT_NEAR(a->y, l.points[0].y * 1.1 * 1.03, 1e-9);
        EXPECT_NEAR(std::hypot(l.points[0].x, l.points[0].y), 30, 0.01);
        ++vues;
    }
    EXPECT_GE(vues, 9);
    ComparerAuFichierDeReference("polaire_5100_260_3030.txt", b.Contenu());
}

// True time of another place 15 degrees east: its 13 h line is the place's
// own noon line; the lines green-blue (colour 3).
TEST(Fami1Carre, HeureVraieDUnAutreLieu) {
    Banc b;
    b.Horizontal(250, 48.83);
    b.Dessiner(3030);
    const auto midi = Commencant(b.Points(), "H.vr." + SexaHm(12.0));
    b.NouveauFichier();
    b.t.dialogues.Saisie(QuestionLgAutreLieu, "-17.33");
    b.Dessiner(3070);
    const auto treize = Commencant(b.Points(), "H.vr." + SexaHm(13.0));
    ASSERT_EQ(midi.size(), 1u);
    ASSERT_EQ(treize.size(), 1u);
    EXPECT_EQ(treize[0].x, midi[0].x);
    EXPECT_EQ(treize[0].y, midi[0].y);
    EXPECT_EQ(treize[0].Couleur, 3);
}

// An indication the case does not program: the message once, no line; the
// notes and the frame are still written.
TEST(Fami1Carre, IndicationNonProgrammee) {
    Banc b;
    b.Horizontal(250, 48.83);
    b.e.cadran.Catalogue_Indications.FixerGraphisme(3250, 5100);
    b.t.dialogues.Message(MessageIndicationNonProgrammee(5100));
    b.Dessiner(3250);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreIndicationNonProgrammee);
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Critique);
    const std::vector<PointXY> v = b.Points();
    EXPECT_TRUE(Lignes5100(v).empty());
    EXPECT_GT(Commencant(v, " Pour tracé manuel").size(), 20u);
    EXPECT_EQ(Compter(v, [](const PointXY& p) { return p.Commentaire == " Cadre"; }), 6u);
}

// Degenerate set-ups: a plane facing the ground, lit only while the Sun is
// below the horizon, in the twilight before sunrise and after sunset of the
// three declinations tried (never from 8 h to 16 h at Paris); a unit of 0.
TEST(Fami1Carre, CadresDegeneres) {
    Banc b;
    b.t.dialogues.Message(" Rotation sous-stylaire : 2e solution divergente,  ");
    b.Cadran(250, 0, 180);
    b.Dessiner(3030);
    const std::vector<Ligne5100> crepuscule = Lignes5100(b.Points());
    EXPECT_FALSE(crepuscule.empty());
    for (const Ligne5100& l : crepuscule) {
        const int minutes = l.h * 60 + l.m;
        EXPECT_TRUE(minutes <= 8 * 60 || minutes >= 16 * 60) << l.h << ":" << l.m;
    }
    EXPECT_EQ(Compter(b.Points(), [](const PointXY& p) { return p.Commentaire == " Cadre"; }), 6u);
    EXPECT_TRUE(SansNombreInvalide(b.Contenu()));

    Banc z;
    z.e.dimensions.Unite = 0;
    z.Horizontal(250, 48.83);
    z.Dessiner(3030);
    const std::vector<Ligne5100> nulles = Lignes5100(z.Points());
    EXPECT_GT(nulles.size(), 180u);
    for (const Ligne5100& l : nulles) {
        for (const PointXY& p : l.points) EXPECT_TRUE(p.x == 0 && p.y == 0);
    }
    EXPECT_TRUE(SansNombreInvalide(z.Contenu()));
}

// --- Sinuous lines of the circle dials -------------------------------------

// One hour: a line of 401 points through the year (0.9 degree of solar
// longitude each), coloured by month, the numeral by its last point.
TEST(Fami1Sinueuses, UneHeure) {
    Banc b;
    b.e.dimensions.Unite = 50;
    b.Horizontal(300, 48.83);
    bool sablier = false;
    b.e.dessin.Page7.Sablier = [&](bool s) { sablier = s; };
    b.t.dialogues.Saisie(QuestionHeure, " 14 h");
    b.Dessiner(3030);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "CHOIX DE L'HEURE");
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, "Toutes");
    EXPECT_TRUE(sablier);
    const std::vector<PointXY> v = b.Points();
    const auto points = Commencant(v, " Heure vraie locale " + SexaHm(14.0));
    EXPECT_EQ(points.size(), 401u);  // 14 h is lit all year on a horizontal dial at Paris
    EXPECT_EQ(Commencant(v, " Heure vraie locale ").size(), points.size());
    std::set<int> couleurs;
    for (const PointXY& p : points) couleurs.insert(p.Couleur);
    EXPECT_EQ(couleurs, (std::set<int>{9, 10, 12, 15}));
    const auto a = AncreHoraire(b.e, 14, 0);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->x, points.back().x * 1.1 - 2, 1e-9);
    EXPECT_NEAR(a->y, points.back().y * 1.02, 1e-9);
    ComparerAuFichierDeReference("polaire_5320_300_14h.txt", b.Contenu());
}

// The marked day of 11 March: a thick white segment, or a gap with the
// erased marks.
TEST(Fami1Sinueuses, JourMarque) {
    for (int effaces : {0, -1}) {
        Banc b;
        b.e.dimensions.Unite = 50;
        b.e.cadran.lignes.Effaces = effaces;
        b.Horizontal(300, 48.83);
        b.t.dialogues.Saisie(QuestionHeure, "12");
        b.Dessiner(3030);
        const std::vector<PointXY> v = b.Points();
        std::size_t vus = 0;
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (v[i].Commentaire.find(".11.3.2026") == std::string::npos) continue;
            ++vus;
            EXPECT_EQ(v[i].Couleur, 15);
            EXPECT_EQ(v[i].Gras, 2);
            EXPECT_EQ(v[i].Pointilles, effaces ? 5 : 0);
            // The segment starts on the exact 10 March.
            EXPECT_NE(v[i - 1].Commentaire.find(".10.3.2026"), std::string::npos) << v[i - 1].Commentaire;
            EXPECT_EQ(v[i - 1].Couleur, 12);
        }
        EXPECT_EQ(vus, 1u) << effaces;
    }
}

// The hours 4 to 21, light: 73 points a line, all blue, no mark, and the
// instant's day left alone (no marked day's Sun computed).
TEST(Fami1Sinueuses, ToutesAllege) {
    Banc b;
    b.e.dimensions.Unite = 50;
    b.e.cadran.lignes.Allege = -1;
    b.e.noyau.CompterAppels = -1;
    b.Horizontal(300, 48.83);
    b.t.dialogues.Saisie(QuestionHeure, "Toutes");
    b.Dessiner(3030);
    // 18 hours of 73 points, a date search each, lit or not.
    EXPECT_EQ(LireNombre(b.e.noyau.CompteursAppels[Compteur::DatLV]), 18 * 73);
    const auto points = Commencant(b.Points(), " Heure vraie locale ");
    std::set<int> heures;
    for (const PointXY& p : points) {
        EXPECT_EQ(p.Couleur, 9);
        EXPECT_EQ(p.Gras, 1);
        int h = 0, m = 0;
        ASSERT_EQ(std::sscanf(p.Commentaire.c_str(), " Heure vraie locale %dh %dm", &h, &m), 2);
        heures.insert(h);
    }
    EXPECT_EQ(Commencant(points, " Heure vraie locale " + SexaHm(12.0)).size(), 73u);
    // 4 h and 20 h: the Sun never above a horizontal dial at Paris.
    EXPECT_EQ(*heures.begin(), 5);
    EXPECT_EQ(*heures.rbegin(), 19);
    EXPECT_EQ(heures.size(), 15u);
    EXPECT_EQ(b.e.instant.Jo, 11);
    EXPECT_EQ(b.e.instant.Mo, 3);
    EXPECT_EQ(b.e.instant.He, 22);  // one past the last hour
    ComparerAuFichierDeReference("polaire_5320_300_toutes_allege.txt", b.Contenu());
}

// Only "Toutes" exactly draws 4 to 21; an empty answer or Cancel is the hour
// 0 (midnight, never lit at Paris); a text that is no number is refused; an
// hour outside 0..25 is refused with a message.
TEST(Fami1Sinueuses, ReponsesALaQuestion) {
    struct Cas {
        const char* reponse;
        bool refusee;
    } cas[] = {{"toutes", false}, {"", false}, {"abc", false}, {"30", true}, {"-1", true}, {"1e300", false},
               {"20x6", false}, {"-", false}, {"14 heures", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.reponse);
        Banc b;
        b.e.dimensions.Unite = 50;
        b.Horizontal(300, 48.83);
        b.t.dialogues.Saisie(QuestionHeure, c.reponse);
        // No hour nor "Toutes" as typed: the French refusal naming the text,
        // the box asked again, then cancelled (the hour 0, unlit).
        const std::string r = c.reponse;
        if (!r.empty() && !c.refusee) {
            b.t.dialogues.MessageContenant("« " + r + " »").Saisie(QuestionHeure, "");
        }
        if (c.refusee)
            b.t.dialogues.Message(" L'heure choisie doit être comprise entre 0 et 25 : aucune courbe n'est tracée. ");
        b.Dessiner(3030);
        const std::vector<PointXY> v = b.Points();
        EXPECT_TRUE(Commencant(v, " Heure vraie locale ").empty());
        EXPECT_EQ(v.back().Commentaire, b.e.cadran.Catalogue_Indications.Libelle(3030));
        for (int h = 0; h <= 25; ++h) EXPECT_FALSE(AncreHoraire(b.e, h, 0)) << h;
    }
}

// Universal Time and local mean time: noon shifted by the equation of time
// (and the longitude for UT), whose figure-eights the circle dial draws.
TEST(Fami1Sinueuses, TempsUniverselEtTempsMoyen) {
    struct Cas {
        int indication;
        const char* libelle;
        const char* attendu;
    } cas[] = {{3250, " Heure UT : ", "5320_310_3250_12h"}, {3290, "heure TML : ", "5320_310_3290_12h"}};
    for (const Cas& c : cas) {
        Banc b;
        b.e.dimensions.Unite = 50;
        b.e.cadran.lignes.Allege = -1;
        b.Horizontal(310, 48.83);
        b.t.dialogues.Saisie(QuestionHeure, "12");
        b.Dessiner(c.indication);
        EXPECT_EQ(Commencant(b.Points(), c.libelle + SexaHm(12.0)).size(), 73u);
        ComparerAuFichierDeReference("polaire_" + std::string(c.attendu) + ".txt", b.Contenu());
    }
}

// Universal Time counts from the meridian of Greenwich, local mean time from
// the place's: 15 degrees west, the line of 13 h UT is the line of noon of
// local mean time, point for point.
TEST(Fami1Sinueuses, TempsUniverselDecaleParLaLongitude) {
    std::vector<std::vector<std::pair<double, double>>> lignes;
    for (auto [indication, heure] : {std::pair{3250, "13"}, std::pair{3290, "12"}}) {
        Banc b;
        b.e.dimensions.Unite = 50;
        b.e.cadran.lignes.Allege = -1;
        b.e.lieu.Lg = 15;
        b.Horizontal(330, 48.83);
        b.t.dialogues.Saisie(QuestionHeure, heure);
        b.Dessiner(indication);
        std::vector<std::pair<double, double>> points;
        for (const PointXY& p : b.Points())
            if (p.Commentaire.find(" Eq =") != std::string::npos) points.emplace_back(p.x, p.y);
        lignes.push_back(points);
    }
    EXPECT_EQ(lignes[0].size(), 73u);
    EXPECT_EQ(lignes[0], lignes[1]);
}

// --- Ellipses of the column dial -------------------------------------------

TEST(Fami1Colonne, EllipsesEtCadre) {
    Banc b;
    b.e.dimensions.Unite = 15;
    b.e.dimensions.Va1 = 7;
    b.Cadran(2020, 0, 90);
    b.Dessiner(3030);
    const std::vector<PointXY> v = b.Points();
    const auto points = Commencant(v, " Ellipses ");
    EXPECT_GT(points.size(), 1500u);
    EXPECT_LE(points.size(), 17u * 181);
    std::set<std::string> heures;
    for (const PointXY& p : points) {
        heures.insert(p.Commentaire);
        EXPECT_EQ(p.Gras == 2, p.Commentaire == " Ellipses " + SexaHm(14.0)) << p.Commentaire;
        if (p.y > 0.05 * 15 + 0.005) {
            EXPECT_EQ(p.Couleur, 0);
        }
        if (p.Couleur == 1) {
            EXPECT_LE(p.y, 0.05 * 15 + 0.005);
        }
    }
    EXPECT_EQ(heures.size(), 17u);
    // Each numeral 2 mm below the point 90 degrees around the column (at
    // noon every point of the line lies on the column's middle).
    for (int h = 4; h <= 20; ++h) {
        SCOPED_TRACE(h);
        const auto a = AncreHoraire(b.e, h, 0);
        ASSERT_TRUE(a);
        const double x = h < 12 ? -15 * M_PI / 2 : h > 12 ? 15 * M_PI / 2 : 0;
        EXPECT_NEAR(a->x, x, 1e-9);
        for (const PointXY& p : points)
            if (h != 12 && p.Commentaire == " Ellipses " + SexaHm(double(h)) && std::fabs(p.x - x) < 0.006) {
                EXPECT_NEAR(a->y, p.y - 2, 0.006);
            }
    }
    // The frame of the unrolled column, its last side twice.
    const auto cadre = Commencant(v, " Cadre ");
    ASSERT_EQ(cadre.size(), 6u);
    EXPECT_NEAR(cadre[0].x, 15 * M_PI, 1e-4);
    EXPECT_EQ(cadre[0].y, -150);
    EXPECT_EQ(cadre[1].y, 60);
    // The user's dimension as it was: the generator's use of Va1 is put back.
    EXPECT_EQ(b.e.dimensions.Va1, 7);
    ComparerAuFichierDeReference("polaire_5360_2020.txt", b.Contenu());
}

// South of the equator the last hour is at night there: the frame is still
// drawn solid.
TEST(Fami1Colonne, CadreDeJourAuSud) {
    Banc b;
    b.e.dimensions.Unite = 15;
    b.e.lieu.Phi = -35;
    b.Cadran(2020, 0, 90);
    b.Dessiner(3030);
    const auto cadre = Commencant(b.Points(), " Cadre ");
    ASSERT_EQ(cadre.size(), 6u);
    for (std::size_t i = 1; i < cadre.size(); ++i) {
        EXPECT_EQ(cadre[i].Pointilles, 0);
        EXPECT_EQ(cadre[i].Couleur, 0);
    }
}

}  // namespace
