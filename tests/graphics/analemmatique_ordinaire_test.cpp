// The ordinary analemmatic dial (type 900) and the frame of the family's
// generator: the hour marks and the date scale checked against the Sun's
// shadow computed here with vectors (the dial works: from the day's date mark
// a vertical style's shadow passes through each lit hour mark), the Lambert
// circles through the sunrise and sunset hour points, the construction by
// azimuths, another place's true time, and the routing of the other types.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami4.h"
#include "core/textes.h"
#include "graphics/contrat_generateur.h"

using namespace banc_fami4;

namespace {

// The quarter hours whose Sun, at declination de, is at least `limite`
// degrees high.
std::vector<double> HeuresAuDessus(double phi, double de, double limite) {
    std::vector<double> h;
    for (int q = 0; q <= 96; ++q) {
        const double He = q / 4.0;
        if (std::asin(Soleil(de, (He - 12) * 15, phi).u) * 180 / PiEssai >= limite) h.push_back(He);
    }
    return h;
}

// The side of the record's first (top-left) corner: the comment of the
// first record of a mark holds the hour.
std::string HeureDeLaMarque(const Marque& m) { return m.records[0].Commentaire; }

}  // namespace

// Over five latitudes, one of them south: the hour marks where the Part puts
// them, one for each quarter hour whose Sun at the local summer's 24 degrees
// is at most 1 degree below the horizon; the date marks at tan De cos Phi;
// and from each of five dates' marks the shadow of a vertical style passes
// through every lit whole-hour mark, on the side away from the Sun.
TEST(AnalemmatiqueOrdinaire, LeCadranDonneLHeure) {
    const double U = 2000;
    int marquesDeNuit = 0;
    for (double phi : {20.0, 35.0, 48.83, 60.0, -35.0}) {
        SCOPED_TRACE("Phi " + std::to_string(phi));
        Banc b(900, phi, U);
        const double eps = ObliquiteDuBanc(b);
        const double h = phi < 0 ? -1 : 1;  // the frame turned half a turn in the south
        const std::vector<Marque> heures = Marques(b.Dessiner(3030));
        const std::vector<double> attendues = HeuresAuDessus(phi, 24 * h, -1);
        ASSERT_EQ(heures.size(), attendues.size());
        for (std::size_t i = 0; i < heures.size(); ++i) {
            const double H = (attendues[i] - 12) * 15;
            EXPECT_NEAR(heures[i].x * h, U * std::sin(Rad(H)), 0.00501) << attendues[i];
            EXPECT_NEAR(heures[i].y * h, U * std::sin(Rad(phi)) * std::cos(Rad(H)), 0.00501) << attendues[i];
            const bool entiere = attendues[i] == std::floor(attendues[i]);
            EXPECT_DOUBLE_EQ(heures[i].d, entiere ? 0.01 * U : 0.004 * U);
            // A mark whose Sun is just below the horizon takes the writer's
            // night style: black, width 1, dotted sides.
            const bool nuit = Deg(std::asin(Soleil(24 * h, H, phi).u)) < -0.01;
            marquesDeNuit += nuit;
            EXPECT_EQ(heures[i].records[1].Gras, nuit ? 1 : (entiere ? 2 : 1));
            EXPECT_EQ(heures[i].records[1].Pointilles, nuit ? 2 : 0);
            EXPECT_EQ(heures[i].records[1].Couleur, nuit ? 0 : (std::nearbyint(attendues[i]) == 14 ? 12 : 9));
        }

        // The date scale: 37 marks of three records, Lv from -90 to 270.
        const std::vector<PointXY> echelle = b.Dessiner(3360);
        std::vector<PointXY> dates;
        for (const PointXY& p : echelle)
            if (Contient(p.Commentaire, "Lv = ")) dates.push_back(p);
        ASSERT_EQ(dates.size(), 37u);
        for (std::size_t k = 0; k < dates.size(); ++k) {
            const double Lv = 10.0 * static_cast<double>(k) - 90;
            const double de = DeclinaisonDe(Lv, eps);
            EXPECT_EQ(dates[k].x, 0);
            EXPECT_NEAR(dates[k].y * h, U * std::tan(Rad(de)) * std::cos(Rad(phi)), 0.006) << Lv;
        }

        // The dial works: solstices, equinox and two dates between.
        for (double Lv : {-90.0, -60.0, 0.0, 30.0, 90.0}) {
            const double de = DeclinaisonDe(Lv, eps);
            const PointXY& D = dates[static_cast<std::size_t>((Lv + 90) / 10)];
            int lues = 0;
            for (std::size_t i = 0; i < heures.size(); ++i) {
                if (attendues[i] != std::floor(attendues[i])) continue;
                const V3 s = Soleil(de, (attendues[i] - 12) * 15, phi);
                if (s.u <= 0) continue;
                // The shadow's direction on the ground, and the mark seen from D.
                const double oe = -s.e, on = -s.n;
                const double ve = (heures[i].x - D.x) * h, vn = (heures[i].y - D.y) * h;
                const double n = std::hypot(oe, on);
                // Both marks rounded to 0.01 mm: 0.005 on each axis.
                EXPECT_NEAR((ve * on - vn * oe) / n, 0, 0.0125) << "Lv " << Lv << " He " << attendues[i];
                EXPECT_GT(ve * oe + vn * on, 0) << "Lv " << Lv << " He " << attendues[i];
                ++lues;
            }
            EXPECT_GE(lues, 3);
        }
    }
    EXPECT_GT(marquesDeNuit, 0);
}

// Every edge of the hour marks at Paris: the mark is a square with both
// diagonals, its comments name the hour and the centre, the whole hours
// store their numerals at 110 % of x and 120 % of y, 13.5 to 14.5 h are red.
TEST(AnalemmatiqueOrdinaire, MarquesHoraires) {
    Banc b(900, 48.83, 50);
    const std::vector<Marque> m = Marques(b.Dessiner(3030));
    ASSERT_FALSE(m.empty());
    const Marque& midi = m[static_cast<std::size_t>(std::find_if(m.begin(), m.end(), [](const Marque& k) {
                                                          return Contient(HeureDeLaMarque(k), "12h  0m");
                                                      }) - m.begin())];
    EXPECT_DOUBLE_EQ(midi.x, 0);
    EXPECT_DOUBLE_EQ(midi.y, 37.64);  // 50 sin 48.83, to 2 decimals
    const std::vector<std::string> coms = {"Analemmatique point H.vr.  H. vr  =   12h  0m ",
                                           "Analemmatique point H.vr.  x=  0", "Analemmatique point H.vr.  y=  37.64"};
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(midi.records[k].Commentaire, coms[k]);
    for (std::size_t k = 3; k < 9; ++k) EXPECT_EQ(midi.records[k].Commentaire, " ");
    const std::vector<std::pair<double, double>> coins = {{-1, 1},  {-1, 1}, {-1, -1}, {1, -1}, {-1, 1},
                                                          {1, 1},   {1, -1}, {-1, -1}, {1, 1}};
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_DOUBLE_EQ(midi.records[k].x, midi.x + coins[k].first * 0.5);
        EXPECT_DOUBLE_EQ(midi.records[k].y, midi.y + coins[k].second * 0.5);
        EXPECT_EQ(midi.records[k].Pointilles, k == 0 ? 5 : 0);
    }
    const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    EXPECT_EQ(t.Lire(12, 0, 1, 0), 1);
    EXPECT_DOUBLE_EQ(t.Lire(12, 1, 0, 0), 1.2 * 37.64);
    EXPECT_DOUBLE_EQ(t.Lire(15, 0, 0, 0), 1.1 * 35.36);  // 50 sin 45
    EXPECT_EQ(t.Lire(2, 0, 1, 0), 0);                     // 2 h: the Sun 13 degrees down
    // The red marks: 13.5 to 14.5 h, five quarter hours.
    int rouges = 0;
    for (const Marque& k : m) rouges += k.records[0].Couleur == 12;
    EXPECT_EQ(rouges, 5);
}

// Indication 3070 draws the hour marks of another place's true time: the
// same figure, each mark named by that place's hour, with no message.
TEST(AnalemmatiqueOrdinaire, HeureVraieDUnAutreLieu) {
    Banc b(900, 48.83, 50);
    b.t.dialogues.Saisie(QuestionLgAutreLieu, "-17.33");  // 1 h ahead of the place
    const std::vector<Marque> m = Marques(b.Dessiner(3070));
    Banc c(900, 48.83, 50);
    const std::vector<Marque> vraies = Marques(c.Dessiner(3030));
    ASSERT_FALSE(m.empty());
    // The other place's 13 h is the place's 12 h: its mark on the meridian.
    const auto treize = std::find_if(m.begin(), m.end(), [](const Marque& k) {
        return Contient(HeureDeLaMarque(k), "13h  0m");
    });
    ASSERT_NE(treize, m.end());
    EXPECT_DOUBLE_EQ(treize->x, 0);
    EXPECT_DOUBLE_EQ(treize->y, 37.64);
    // Every mark sits where a mark of the place's own hours sits.
    for (const Marque& k : m) {
        const bool trouve = std::any_of(vraies.begin(), vraies.end(), [&](const Marque& v) {
            return std::fabs(v.x - k.x) < 1e-9 && std::fabs(v.y - k.y) < 1e-9;
        });
        EXPECT_TRUE(trouve) << k.x << " " << k.y;
    }
    const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    EXPECT_EQ(t.Lire(13, 0, 1, 0), 1);
    EXPECT_DOUBLE_EQ(t.Lire(13, 0, 0, 0), 0);
    EXPECT_TRUE(b.t.dialogues.Journal().size() == 1u);  // the longitude, and no message
}

// The Lambert circles: six circles of 73 points and the equinox's straight
// line of three records; each circle passes through the foci of the hour
// ellipse, the style's place of its date, and the hour points of sunrise and
// sunset of that date, north and south of the equator.
TEST(AnalemmatiqueOrdinaire, CerclesDeLambert) {
    const double U = 2000;
    for (double phi : {48.83, 35.0, -35.0}) {
        SCOPED_TRACE("Phi " + std::to_string(phi));
        Banc b(900, phi, U);
        const double eps = ObliquiteDuBanc(b);
        const double h = phi < 0 ? -1 : 1;
        const std::vector<PointXY> r = b.Dessiner(3230);
        ASSERT_EQ(r.size(), 1u + 6 * 73 + 3);
        EXPECT_EQ(LevesDePlume(r), 1u + 7);
        std::size_t i = 1;
        for (double Lv = -90; Lv <= 90; Lv += 30) {
            if (Lv == 0) {
                EXPECT_DOUBLE_EQ(r[i].x, -10 * U);
                EXPECT_DOUBLE_EQ(r[i + 2].x, 10 * U);
                EXPECT_EQ(r[i + 2].y, 0);
                i += 3;
                continue;
            }
            const double de = DeclinaisonDe(Lv, eps);
            // Centre and radius from three points of the circle (t = 0, 90, 180).
            const PointXY &a = r[i], &c = r[i + 36];
            const double yc = (a.y + c.y) / 2, R = std::fabs(a.y - c.y) / 2;
            EXPECT_EQ(r[i].Pointilles, 5);
            EXPECT_EQ(r[i + 1].Pointilles, 0);
            EXPECT_EQ(r[i].Couleur, 6);
            EXPECT_TRUE(Contient(r[i].Commentaire, " R = ")) << r[i].Commentaire;
            auto surLeCercle = [&](double xe, double yn, const char* quoi) {
                EXPECT_NEAR(std::hypot(xe * h, yn * h - yc), R, 0.02) << quoi << " Lv " << Lv;
            };
            const double cp = std::cos(Rad(phi));
            surLeCercle(U * cp, 0, "foyer");
            surLeCercle(-U * cp, 0, "foyer");
            surLeCercle(0, U * std::tan(Rad(de)) * cp, "style");
            // Sunrise and sunset: the hour angle of altitude 0.
            const double H0 = std::acos(-std::tan(Rad(phi)) * std::tan(Rad(de))) * 180 / PiEssai;
            for (double H : {-H0, H0})
                surLeCercle(U * std::sin(Rad(H)), U * std::sin(Rad(phi)) * std::cos(Rad(H)), "lever ou coucher");
            for (std::size_t k = 0; k < 73; ++k) EXPECT_NEAR(std::hypot(r[i + k].x, r[i + k].y - yc), R, 0.01);
            i += 73;
        }
    }
}

// The construction by azimuths: 19 lines of the style scale and 57 shadow
// segments; the segments start at the style's places of the solstices and
// the equinox (the date marks) and point along the shadow of the style. On
// the equator the equinox's noon Sun stands at the zenith: its segment is
// the one that the latitudes just north of it draw, along the shadow of a
// Sun just south of the zenith.
TEST(AnalemmatiqueOrdinaire, ConstructionParAzimuts) {
    const double U = 2000;
    for (double phi : {48.83, -35.0, 0.0, 0.000001}) {
        SCOPED_TRACE("Phi " + std::to_string(phi));
        Banc b(900, phi, U);
        const double eps = ObliquiteDuBanc(b);
        const double h = phi < 0 ? -1 : 1;
        const std::vector<PointXY> r = b.Dessiner(3700);
        ASSERT_EQ(r.size(), 1u + 19 * 3 + 57 * 3);
        int echelle = 0, azimuts = 0;
        for (std::size_t i = 1; i < r.size(); i += 3) {
            ASSERT_EQ(r[i].Pointilles, 5);
            if (Contient(r[i].Commentaire, "Echelle du style")) {
                ++echelle;
                EXPECT_DOUBLE_EQ(r[i].x, -U * h);
                continue;
            }
            ASSERT_TRUE(Contient(r[i].Commentaire, "Azimuts des ombres"));
            const int k = azimuts++;
            const double aH = -135 + 15 * (k / 3), solstice = k % 3 - 1;
            const double de = solstice * eps;
            const bool zenith = phi == 0 && de == 0 && aH == 0;
            const V3 s = Soleil(de, aH, zenith ? 0.000001 : phi);
            // The start: the style's place of the date, x = 0.
            EXPECT_EQ(r[i].x, 0);
            EXPECT_NEAR(r[i].y * h, U * std::tan(Rad(de)) * std::cos(Rad(phi)), 0.02) << aH << " " << solstice;
            // The segment: 1.4 units along the shadow (away from the Sun).
            const double ve = (r[i + 2].x - r[i].x) * h, vn = (r[i + 2].y - r[i].y) * h;
            const double n = std::hypot(s.e, s.n);
            EXPECT_NEAR(ve, -1.4 * U * s.e / n, 0.02);
            EXPECT_NEAR(vn, -1.4 * U * s.n / n, 0.02);
            EXPECT_EQ(r[i].Couleur, static_cast<int>(((static_cast<int>(aH / 15) % 5) + 5) % 5));
        }
        EXPECT_EQ(echelle, 19);
        EXPECT_EQ(azimuts, 57);
    }
}

// The frame: types 910, 920 and 970 go to their own procedures after the
// opening record; a graphism without a case, type 960's among them, draws
// the opening record only, without a word.
TEST(AnalemmatiqueOrdinaire, RoutageDesTypes) {
    {
        Banc b(920, 48.83, 50);
        const std::vector<PointXY> r = b.Dessiner(4340);
        ASSERT_GE(r.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(r[static_cast<std::size_t>(k)].Pointilles, 5);
            EXPECT_EQ(r[static_cast<std::size_t>(k)].x, 0);
        }
        EXPECT_EQ(r[0].Commentaire, r[1].Commentaire);
    }
    // The fixed-style dial's graphisms 5120, 5400 and 5740: the opening
    // record alone, and no box.
    for (int indication : {3030, 3060, 3250, 3290, 3490}) {
        Banc b(960, 48.83, 50);
        const std::vector<PointXY> r = b.Dessiner(indication);
        ASSERT_EQ(r.size(), 1u) << indication;
        EXPECT_EQ(r[0].Commentaire, b.e.cadran.Catalogue_Indications.Libelle(indication));
        EXPECT_EQ(r[0].Pointilles, 5);
        EXPECT_TRUE(b.t.dialogues.Journal().empty()) << indication;
    }
    {
        // An indication whose graphism has no case: the opening record alone.
        Banc b(900, 48.83, 50);
        b.e.cadran.Catalogue_Indications.FixerGraphisme(3290, 5400);
        EXPECT_EQ(b.Dessiner(3290).size(), 1u);
        EXPECT_TRUE(b.t.dialogues.Journal().empty());
    }
}

// At the equator and the poles, no number that is not finite reaches the
// file, and every graphism of type 900 ends.
TEST(AnalemmatiqueOrdinaire, EquateurEtPoles) {
    for (double phi : {0.0, 90.0, -90.0}) {
        Banc b(900, phi, 50);
        for (int indication : {3030, 3230, 3360, 3700, 3440}) b.Dessiner(indication);
        b.t.dialogues.Message("Voulez-vous le cercle d'azimut, décoratif ? ", Reponse::Oui);
        b.Dessiner(3380);
        EXPECT_TRUE(SansNaN(b.fichier)) << phi;
        EXPECT_GT(b.fichier.size(), 1000u);
    }
}
