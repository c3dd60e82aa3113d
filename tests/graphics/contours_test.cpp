// The contours and construction lines of each dial type: one golden point
// file per type that has them, written once per file, the options held
// while they are written, and the edge cases of the cases.
#include "graphics/contours.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "core/erreurs.h"
#include "graphics/styles_polaires.h"

using namespace banc_generateurs;

namespace {

// The contour of the bench's type alone, flushed into the point file.
std::vector<PointXY> Contour(Banc& b) {
    b.e.cadran.Fami = b.e.cadran.Catalogue_Cadrans.Famille(b.e.cadran.Typca);
    Contours_Et_Lignes_De_Realisation(b.e);
    Fichier_XY_Ecrire(b.e);
    return b.Points();
}

TEST(Contours, FichiersAttendusParType) {
    struct Cas {
        int type;
        double Dg, Z, unite;
        std::function<void(EtatDimensions&)> dimensions;
        std::size_t enregistrements;  // records after the opening one
    };
    const std::vector<Cas> cas = {
        // Cross (6) and the two halves of the sub-style line (6).
        {250, 0, 0, 100, [](EtatDimensions&) {}, 12},
        // Pen-up, 91 points of the curved style, back to the foot, two sides.
        {600, -28, 90, 20, [](EtatDimensions& d) { d.Va1 = 1, d.Va2 = 90; }, 1 + 91 + 1 + 6},
        {700, -28, 90, 20, [](EtatDimensions&) {}, 12 + 6},
        {710, -28, 90, 20, [](EtatDimensions&) {}, 6 + 6 + 6},
        {800, -28, 90, 20, [](EtatDimensions&) {}, 6},
        {830, -28, 90, 10, [](EtatDimensions& d) { d.Va1 = 1.5, d.Va2 = -45, d.Va3 = 45; }, 9},
        // Three circles of 361 points written twice, the degree and time graduations.
        {1000, 0, 0, 50, [](EtatDimensions& d) { d.De_Limite = -41; }, 3 * 361 * 2 + 361 * 3 + 289 * 3},
        {1470, 0, 90, 30, [](EtatDimensions&) {}, 73 + 6},
        {1910, 180, 41.17, 30, [](EtatDimensions&) {}, 9},
        {1940, -28, 90, 20, [](EtatDimensions& d) { d.Va6 = 90; }, 5 + 4 + 21},
        {1980, -28, 90, 15, [](EtatDimensions&) {}, 9},
        {1990, -28, 90, 20, [](EtatDimensions& d) { d.Va5 = -28; }, 6},
        {2060, 0, 90, 20, [](EtatDimensions&) {}, 19 * 3},
        {2100, 0, 0, 30, [](EtatDimensions& d) { d.Va1 = 41; }, 75},
        {2110, 0, 0, 40, [](EtatDimensions& d) { d.Va1 = 30; }, 39 + 38},
        {2130, 0, 90, 30, [](EtatDimensions& d) { d.Va4 = 30; }, 2 * (37 + 3)},
        {2145, 0, 0, 5, [](EtatDimensions& d) { d.Va1 = 10; }, 73},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        Banc b;
        b.e.dimensions.Unite = c.unite;
        c.dimensions(b.e.dimensions);
        b.Cadran(c.type, c.Dg, c.Z);
        const std::vector<PointXY> v = Contour(b);
        ASSERT_FALSE(v.empty());
        EXPECT_EQ(v[0].Commentaire, TexteContours);
        EXPECT_EQ(v.size() - 1, c.enregistrements);
        for (const PointXY& p : v) {
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            EXPECT_EQ(p.Gras == 1 || p.Gras == 2 || p.Gras == 3, true);
        }
        EXPECT_EQ(b.e.graphismes.ContourTrace, -1);
        ComparerAuFichierDeReference("contour_" + std::to_string(c.type) + ".txt", b.Contenu());
    }
}

TEST(Contours, UneFoisParFichierSauf1940) {
    Banc b;
    b.Cadran(700, -28, 90);
    EXPECT_GT(Contour(b).size(), 1u);
    const std::string avant = b.Contenu();
    Contour(b);
    EXPECT_EQ(b.Contenu(), avant + "\r\n\r\n");  // the second flush adds its two empty lines only

    // Type 1940 writes its contour at every run.
    Banc c;
    c.e.dimensions.Va6 = 90;
    c.Cadran(1940, -28, 90);
    const std::size_t une = Contour(c).size();
    EXPECT_EQ(Contour(c).size(), 2 * une);

    // A type without a case: the opening record alone, and the flag set.
    Banc d;
    d.Cadran(900, 0, 0);
    const std::vector<PointXY> v = Contour(d);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Pointilles, 5);
    EXPECT_EQ(d.e.graphismes.ContourTrace, -1);
}

// Page 6's forced width draws the contour 1 pixel wide; the water option
// is off while it is computed; both come back afterwards, also when the
// computation is abandoned.
TEST(Contours, OptionsTenuesPendantLeContour) {
    Banc b;
    b.e.cadran.lignes.GrosseurForcee = -1;
    b.e.cadran.lignes.CoefGrosseur = 3;
    b.e.dessin.AirEau = -1;
    b.e.dimensions.Va1 = 41;
    b.Cadran(2100, 0, 0);  // a family-2 shadow point that reads the water option
    for (const PointXY& p : Contour(b)) EXPECT_EQ(p.Gras, 1);
    EXPECT_EQ(b.e.cadran.lignes.CoefGrosseur, 3);
    EXPECT_EQ(b.e.dessin.AirEau, -1);

    Banc c;
    c.e.cadran.lignes.CoefGrosseur = 4;
    c.e.dessin.AirEau = -1;
    c.Cadran(1910, 180, 41.17);
    c.e.cadran.Catalogue_Cadrans.FixerFamille(1910, 1);  // family 1's shadow point does not know it: abandoned
    EXPECT_THROW(Contours_Et_Lignes_De_Realisation(c.e), ActionAbandonnee);
    EXPECT_EQ(c.e.cadran.lignes.CoefGrosseur, 4);
    EXPECT_EQ(c.e.dessin.AirEau, -1);
    EXPECT_EQ(c.e.graphismes.ContourTrace, 0);
}

TEST(Contours, LongueurDeLaSousStylaire) {
    struct Cas {
        double Ro, L;
    } cas[] = {{0, 1.2}, {20, 1.2 / std::cos(M_PI / 9)}, {-20, 1.2 / std::cos(M_PI / 9)}, {30, 1.35},
               {60, 1.35}, {90, 1.35}, {180, 1.2}, {-90, 1.35}};
    for (const Cas& c : cas) EXPECT_NEAR(LongueurSousStylaire(c.Ro), c.L, 1e-12) << c.Ro;
    // The crosses of type 250 at Ro = 60 stand 1.35 units from the centre.
    Banc b;
    b.Cadran(250, 0, 0);
    b.e.plan.Ro = 60;
    const std::vector<PointXY> v = Contour(b);
    ASSERT_GE(v.size(), 13u);
    const PointXY& bout = v[12];
    EXPECT_NEAR(std::hypot(bout.x, bout.y), 135, 0.01);
    EXPECT_EQ(bout.Pointilles, 0);  // a sub-style line not vertical is solid
}

// Type 700 whose dial centre stands 12 units away: the crosses at 8.
TEST(Contours, CroixDuStyleDroitA8UnitesAuPlus) {
    Banc b;
    b.e.dimensions.Unite = 10;
    b.Cadran(700, -28, 90);
    b.e.plan.Ro = 180;
    b.e.plan.Xc = 0;
    b.e.plan.Yc = 12;
    const std::vector<PointXY> v = Contour(b);
    // The first cross's horizontal stroke, from (-2, 80) to (2, 80).
    ASSERT_GE(v.size(), 4u);
    EXPECT_EQ(v[1].x, -2);
    EXPECT_EQ(v[1].y, 80);
    EXPECT_EQ(v[3].x, 2);
    // The second cross at the other end.
    EXPECT_EQ(v[7].y, -80);
}

// The Chinese hat at a slope of 60: the sector spans +-90 degrees, the
// points beyond fall on the centre.
TEST(Contours, ChapeauChinoisSecteur) {
    Banc b;
    b.e.dimensions.Unite = 5;
    b.e.dimensions.Va1 = 60;
    b.Cadran(2145, 0, 0);
    const std::vector<PointXY> v = Contour(b);
    ASSERT_EQ(v.size(), 74u);
    for (std::size_t i = 1; i < v.size(); ++i) {
        double a = (i - 1) * 5.0;
        if (a > 180) a -= 360;
        const bool dehors = std::fabs(a) > 90 + 1e-9;
        EXPECT_EQ(v[i].x == 0 && v[i].y == 0, dehors || std::fabs(std::fabs(a) - 180) < 1e-9) << a;
        if (!dehors) {
            EXPECT_NEAR(std::hypot(v[i].x, v[i].y), 70, 0.1) << a;
        }
    }
}

}  // namespace
