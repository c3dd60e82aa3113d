// The arcs and lines through the shared generator on the astrolabes (types
// 1000 and 1010) and the bifilar dial (type 800): a stereographic plate keeps
// circles, so each almucantar and declination arc of type 1010 lies on one
// circle; on the equidistant plate of type 1000 each declination arc is the
// circle about the centre of radius (90 - De s) / 90 of the limit circle's
// radius L. The astrolabe's comments give the point's numeric values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/nombres.h"

using namespace banc_style;

namespace {

// The circle through the points, by least squares on x² + y² + Dx + Ey + F
// = 0; the largest distance of a point from it.
double EcartAuCercle(const std::vector<PointXY>& p) {
    // Normal equations of the three unknowns, solved by Cramer's rule.
    double a[3][3] = {}, b[3] = {};
    for (const PointXY& q : p) {
        const double v[3] = {q.x, q.y, 1}, w = -(q.x * q.x + q.y * q.y);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) a[i][j] += v[i] * v[j];
            b[i] += v[i] * w;
        }
    }
    auto det = [](double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double d = det(a);
    double s[3];
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) m[i][j] = j == k ? b[i] : a[i][j];
        s[k] = det(m) / d;
    }
    const double cx = -s[0] / 2, cy = -s[1] / 2, r = std::sqrt(cx * cx + cy * cy - s[2]);
    double ecart = 0;
    for (const PointXY& q : p) ecart = std::max(ecart, std::fabs(std::hypot(q.x - cx, q.y - cy) - r));
    return ecart;
}

void Astrolabe(Banc& b, int type) {
    b.Cadran(type, 48.83, 0, 0);
    b.e.dimensions.De_Limite = -23.44;
    b.e.dimensions.Unite = 100;
}

}  // namespace

// Type 1010: every polyline of the almucantars and of the zodiac arcs of at
// least six points lies on one circle, to what the rounding allows.
TEST(AstrolabesArcsLignes, CerclesDuPlateauStereographique) {
    for (int indication : {3600, 3490}) {
        Banc b;
        Astrolabe(b, 1010);
        if (indication == 3600) b.t.dialogues.SaisieContenant("Toutes les lignes de hauteur", "Toutes");
        if (indication == 3490) b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
        std::vector<PointXY> r = b.Partage(indication);
        ASSERT_GT(r.size(), 1u);
        r.erase(r.begin());
        int cercles = 0;
        for (const Ligne& l : Lignes(r)) {
            if (l.size() < 6) continue;
            EXPECT_LT(EcartAuCercle(l), 0.02) << indication << " " << l[0].Commentaire;
            ++cercles;
        }
        EXPECT_GE(cercles, indication == 3600 ? 8 : 7) << indication;
        // The astrolabe's numeric comment of the almucantars.
        if (indication == 3600) {
            for (const PointXY& p : r) EXPECT_TRUE(Commence(p.Commentaire, " Ha = ")) << p.Commentaire;
            EXPECT_TRUE(Contient(r[0].Commentaire, "  Om= "));
        }
    }
}

// Type 1000: each point of the zodiac arcs at the distance from the centre
// of one of the seven declinations, the four-comment cycle's fourth comment
// numeric.
TEST(AstrolabesArcsLignes, ArcsDuPlateauEquidistant) {
    Banc b;
    Astrolabe(b, 1000);
    b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
    std::vector<PointXY> r = b.Partage(3490);
    ASSERT_GT(r.size(), 100u);
    const double eps = b.e.astre.Epsi, L = (90 + 23.44) / 90, U = 100;
    int numeriques = 0;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const double rayon = std::hypot(r[i].x, r[i].y);
        double ecart = 1e9;
        for (double Lv = 90; Lv <= 270; Lv += 30) {
            const double de = std::asin(std::sin(Lv * M_PI / 180) * std::sin(eps * M_PI / 180)) * 180 / M_PI;
            ecart = std::min(ecart, std::fabs(rayon - (90 - de) / 90 / L * U));
        }
        EXPECT_LT(ecart, 0.011) << r[i].Commentaire;
        numeriques += Commence(r[i].Commentaire, "  aH = ") && Contient(r[i].Commentaire, "  Rayon = ");
    }
    EXPECT_GT(numeriques, 10);
}

// The bifilar dial through the shared generator: the almucantars (dark
// yellow, the horizon light red), the azimuth lines (cyan) and the Moon arcs
// (dark yellow, width 2), points below the horizon in the night style.
TEST(AstrolabesArcsLignes, Bifilaire) {
    Banc b;
    b.Cadran(800, 48.83, 0, 0);
    b.t.dialogues.SaisieContenant("Toutes les lignes de hauteur", "Toutes");
    const std::vector<PointXY> h = b.Partage(3600);
    b.t.dialogues.SaisieContenant("Toutes les lignes d'azimut", "Toutes");
    const std::vector<PointXY> a = b.Partage(3710);
    const std::vector<PointXY> m = b.Partage(3550);
    struct Cas {
        const std::vector<PointXY>* r;
        std::vector<int> couleurs;
    } cas[] = {{&h, {6, 12, 0}}, {&a, {3, 0}}, {&m, {6, 0}}};
    for (const Cas& c : cas) {
        ASSERT_GT(c.r->size(), 10u);
        for (std::size_t i = 1; i < c.r->size(); ++i) {
            const int k = (*c.r)[i].Couleur;
            EXPECT_NE(std::find(c.couleurs.begin(), c.couleurs.end(), k), c.couleurs.end()) << k;
        }
    }
    for (std::size_t i = 1; i < m.size(); ++i) {
        if (m[i].Couleur == 6) {
            EXPECT_EQ(m[i].Gras, 2);
        }
    }
}
