// The navicula (type 1500): its network of latitude and date lines, the
// colours, the usage text, the extra degrees asked (and refused where they
// would bring a latitude to a pole), and the plumb line's bead against the
// hour lines for a 3-D Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "banc_graphes.h"
#include "core/sexagesimal.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/saisie_tapee.h"

using namespace banc_fami3a12;

namespace {

double Rd(double d) { return d * 3.14159265358979323846 / 180; }

struct Navicula : Banc {
    std::string zone;  // page 1's report area
    Navicula() {
        Type(1500);
        e.textes.liens.ZoneRapport = [this](const std::string& t) { zone = t; };
    }
    // Runs 5720 with `reponse` to the extra degrees.
    std::vector<PointXY> Tracer5720(const std::string& reponse) {
        t.dialogues.Message(MessageExplicationsPage1);
        t.dialogues.Saisie(QuestionDegresEnPlus, reponse);
        return Tracer(3480);
    }
};

// The latitude lines (each opened by a pen-up record), in order.
std::vector<Ligne> LignesDe(const std::vector<PointXY>& r, const std::string& com) {
    return banc_style::Lignes(Avec(r, com));
}

}  // namespace

// With 0 extra degrees: eleven latitude lines of nineteen points, seven date
// lines of eleven; colours by the base latitude; with 2.5 extra degrees the
// same colours one line over, at 22.5° to 72.5°.
TEST(Navicula, Reseau) {
    for (double plus : {0.0, 2.5}) {
        Navicula b;
        const double U = b.e.dimensions.Unite;
        const std::vector<PointXY> r = b.Tracer5720(plus == 0 ? "0" : "2.5");
        const double eps = b.e.astre.Epsi;
        const std::vector<Ligne> lat = LignesDe(r, " Ligne latitude  ");
        const std::vector<Ligne> dates = LignesDe(r, " Ligne déclinaison  ");
        ASSERT_EQ(lat.size(), 11u);
        ASSERT_EQ(dates.size(), 7u);
        struct Couleur {
            int L, couleur, largeur;
        } couleurs[] = {{20, 9, 1}, {25, 10, 1}, {30, 9, 1}, {35, 10, 1}, {40, 9, 1}, {45, 12, 2},
                        {50, 9, 1}, {55, 10, 1}, {60, 9, 1}, {65, 10, 1}, {70, 13, 2}};
        for (int i = 0; i < 11; ++i) {
            ASSERT_EQ(lat[i].size(), 19u);
            EXPECT_EQ(lat[i][0].Couleur, couleurs[i].couleur) << couleurs[i].L;
            EXPECT_EQ(lat[i][0].Gras, couleurs[i].largeur) << couleurs[i].L;
            // The first point (λ = -90) of latitude L + plus, computed here.
            const double phi = couleurs[i].L + plus, de = -std::asin(std::sin(Rd(eps))) * 180 / 3.14159265358979323846;
            const double R = 1 / (std::cos(Rd(phi)) * std::cos(Rd(de)));
            const double X = R * std::sin(Rd(phi)) * std::sin(Rd(de)), Y = std::sqrt(R * R - X * X) - 1;
            EXPECT_NEAR(lat[i][0].x, X * U, 0.006) << phi;
            EXPECT_NEAR(lat[i][0].y, Y * U, 0.006) << phi;
        }
        for (int j = 0; j < 7; ++j) {
            ASSERT_EQ(dates[j].size(), 11u);
            const bool fort = j == 0 || j == 3 || j == 6;
            EXPECT_EQ(dates[j][0].Couleur, fort ? 12 : 2) << j;
            EXPECT_EQ(dates[j][0].Gras, fort ? 2 : 1) << j;
        }
        EXPECT_EQ(b.e.lieu.Phi, 48.83);
    }
}

// The hour lines, the half circle, the hull down to 1.4 units, the point A
// and the numerals of 4 to 8 hours.
TEST(Navicula, HeuresCoqueEtPointA) {
    Navicula b;
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer5720("");
    const std::vector<Ligne> heures = LignesDe(r, "h ");
    std::vector<PointXY> coque = Avec(r, "Coque = décors");
    ASSERT_EQ(coque.size(), 2u + 5 + 35 + 5 + 1);
    double bas = 0;
    for (const PointXY& p : coque) bas = std::min(bas, p.y);
    EXPECT_NEAR(bas, -1.4 * U, 0.01);
    int larges = 0;
    for (const PointXY& p : coque) larges += p.Gras == 8;
    EXPECT_EQ(larges, 2);
    const std::vector<PointXY> demi = Avec(r, "Demi cercle");
    ASSERT_EQ(demi.size(), 3u + 37 + 1);
    EXPECT_NEAR(demi[3 + 18].x, 0, 1e-9);
    EXPECT_NEAR(demi[3 + 18].y, -U, 1e-9);
    const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    for (int h = 0; h <= 12; ++h) EXPECT_EQ(t.Lire(h, 0, 1, 0), h >= 4 && h <= 8 ? 1 : 0) << h;
    EXPECT_NEAR(t.Lire(6, 0, 0, 0), 0.02 * U, 1e-6);
    EXPECT_NEAR(t.Lire(6, 1, 0, 0), 0.8 * -1.4 * U, 1e-6);
}

// The usage text, byte for byte, in the report text and page 1's area,
// announced by its message.
TEST(Navicula, TexteUsage) {
    Navicula b;
    b.Tracer5720("0");
    const std::string attendu =
        " \r\n \t   Navicula de l'an 2000   \r\n "
        "\t Lignes de latitude et déclinaison des navicula \r\n "
        " Latitude de 5 en  5°, (45° en rouge gras) \r\n "
        "   Le point A  intersection cercle / axe central, sert à positionner la bille du balancier. \r\n "
        " Le point A est  le repère de 6 h, sur  la verticale yy', au milieu du demi cercle tracé sur la coque.  \r\n "
        "  Position de la bille sur le balancier, obtenue  en accrochant le balancier au point  d'intersection des   "
        "\r\n "
        "  courbes latitudes /  dates et en plaçant la bille au  point A  (6 h )  sur le cercle, en  bas. \r\n "
        "  La coque est une ligne plus basse que le cercle.  \r\n "
        " Position de la bille sur le balancier :  distance entre le point ligne/latitude et le point A. \r\n ";
    EXPECT_EQ(b.e.rapport.TexteRapport, attendu);
    EXPECT_EQ(b.zone, attendu);
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

// The extra degrees as typed: empty, Cancel and letters give 0; an answer
// that would bring a latitude of the network to ±90 or beyond gets the
// message and the question again.
TEST(Navicula, DegresEnPlus) {
    struct Cas {
        const char* reponse;
        bool refuse;
        double plus;
    } cas[] = {{"", false, 0},          {"abc", false, 0}, {"-110", true, 0}, {"-109.99", false, -109.99},
               {"19.99", false, 19.99}, {"20", true, 0},   {"1e9", true, 0},  {"1e400", false, 0},
               {" 2,5 ", false, 2.5},   {"+2", false, 2},  {"20x6", false, 0}, {"-", false, 0}};
    for (const Cas& c : cas) {
        Navicula b;
        const double U = b.e.dimensions.Unite;
        b.t.dialogues.Message(MessageExplicationsPage1);
        // No number: the French refusal naming the text, the box asked
        // again, then cancelled.
        Taper(b.t.dialogues, QuestionDegresEnPlus, c.reponse);
        if (c.refuse) {
            b.t.dialogues.Message(MessageDegresEnPlusHorsLimites);
            b.t.dialogues.Saisie(QuestionDegresEnPlus, "");
        }
        const std::vector<PointXY> r = b.Tracer(3480);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.reponse;
        EXPECT_TRUE(banc_style::SansNonNombre(b.Contenu())) << c.reponse;
        // Near a pole the far points are cut at the writer's 100000 mm (pen
        // lifted there), so the records are counted, not the lines.
        const std::vector<PointXY> lat = Avec(r, " Ligne latitude  ");
        ASSERT_EQ(lat.size(), 11u * 19) << c.reponse;
        // The point of λ = 0 (δ = 0) of the first line: X = 0, Y = 1/cos φ - 1.
        const double phi = 20 + c.plus;
        EXPECT_NEAR(lat[9].x, 0, 1e-9) << c.reponse;
        const double y = std::min((1 / std::cos(Rd(phi)) - 1) * U, LimiteCoordonnee);
        EXPECT_NEAR(lat[9].y, y, 0.006) << c.reponse;
        EXPECT_EQ(b.e.lieu.Phi, 48.83) << c.reponse;
    }
}

// The plumb line hung from the network point P of latitude φ and date δ,
// the bead set at A (length |PA|): turned by the Sun's altitude h, the bead
// falls on the hour line of the Sun's hour, x = -cos H (noon at the left,
// 6 h at A). The latitude is brought onto a line of the network by the
// extra degrees; the Sun is a 3-D vector.
TEST(Navicula, FilAPlomb) {
    struct Cas {
        double phi;
        int ligne;  // base latitude whose line stands at phi
    } cas[] = {{48.83, 45}, {-33.9, 45}, {0.5, 45}, {65, 50}};
    for (const Cas& c : cas) {
        Navicula b;
        const double plus = c.phi - c.ligne;
        const std::vector<PointXY> r = b.Tracer5720(TexteNombre(plus));
        const double eps = b.e.astre.Epsi;
        const std::vector<Ligne> lat = LignesDe(r, " Ligne latitude  ");
        ASSERT_EQ(lat.size(), 11u);
        const Ligne& l = lat[(c.ligne - 20) / 5];
        const std::vector<PointXY> demi = Avec(r, "Demi cercle");
        const double ax = demi[3 + 18].x, ay = demi[3 + 18].y;  // A, the circle's lowest point
        std::vector<double> xHeures;  // x of the hour lines of 0 to 12 h
        for (const PointXY& p : r)
            if (p.Pointilles == 5 && p.Gras == 2 && p.Couleur == 0 && Contient(p.Commentaire, "h ")) xHeures.push_back(p.x);
        ASSERT_EQ(xHeures.size(), 13u);
        for (int k : {2, 6, 9, 12, 15}) {  // λ = -70, -30, 0, 30, 60
            const double lambda = -90 + 10 * k;
            const double de = std::asin(std::sin(Rd(lambda)) * std::sin(Rd(eps))) * 180 / 3.14159265358979323846;
            const PointXY& P = l[k];
            const double L = std::hypot(P.x - ax, P.y - ay);
            for (int heure = 0; heure <= 12; ++heure) {
                const double H = 15 * (12 - heure);  // hour angle of the line of `heure`
                const double h = banc_graphes::Hauteur(banc_graphes::Soleil(de, H, c.phi));
                if (h <= 0) continue;
                const double perle = P.x - L * std::sin(Rd(h));
                EXPECT_NEAR(perle, xHeures[heure], 0.08) << c.phi << " λ " << lambda << " h " << heure;
            }
        }
    }
}
