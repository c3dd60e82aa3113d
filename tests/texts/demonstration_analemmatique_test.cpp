// Demonstration 3: the horizontal analemmatic dial. Its hour points and date
// scale against the Part's figures, and against the shadow of a vertical
// style standing on the date scale, computed in 3-D vectors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "banc_demonstrations.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"

using namespace banc_demo;

namespace {

const std::string Point = "Analemmatique point H.vr.";
const std::string Echelle = "Analemmatique : échelle de dates ";

// A square hour mark: its nine records from the pen-up that names the hour.
struct Marque {
    double He, x, y, d;
    std::vector<PointXY> r;
};
std::vector<Marque> Marques(const std::vector<PointXY>& r) {
    std::vector<Marque> m;
    for (std::size_t i = 0; i + 9 <= r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        if (c.rfind(Point + " H. vr  = ", 0) != 0) continue;
        const std::string h = c.substr(Point.size() + 9);
        const double He = LireNombre(h) + LireNombre(h.substr(h.find('h') + 1)) / 60;
        Marque k{He, (r[i].x + r[i + 3].x) / 2, (r[i].y + r[i + 3].y) / 2, (r[i + 3].x - r[i].x) / 2,
                 std::vector<PointXY>(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(i) + 9)};
        m.push_back(k);
    }
    return m;
}

// A date tick: its three records from the pen-up.
struct Trait {
    double Lv, y, d;
    std::vector<PointXY> r;
};
std::vector<Trait> Traits(const std::vector<PointXY>& r) {
    std::vector<Trait> t;
    for (std::size_t i = 1; i + 1 < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        if (c.rfind(Echelle + "Lv = ", 0) != 0) continue;
        const std::string a = c.substr(Echelle.size() + 5);
        t.push_back({LireNombre(a), r[i].y, r[i + 1].x,
                     std::vector<PointXY>(r.begin() + static_cast<long>(i) - 1, r.begin() + static_cast<long>(i) + 2)});
    }
    return t;
}

}  // namespace

TEST(DemonstrationAnalemmatique, ValeursDeReference) {
    Banc b;
    const std::vector<PointXY> r = b.Lancer(Cadran_Analemmatique_900, ExplicationAnalemmatique());

    // 67 marks, 3.75 h to 20.25 h: the Sun of the longest day no lower than
    // 5 degrees below the horizon.
    const std::vector<Marque> m = Marques(r);
    ASSERT_EQ(m.size(), 67u);
    EXPECT_EQ(m.front().He, 3.75);
    EXPECT_EQ(m.back().He, 20.25);
    const TablesEtiquettes& t = b.e.dessin.Tables_Etiquettes;
    for (const Marque& k : m) {
        const bool entiere = k.He == std::floor(k.He);
        // Whole hours: a 1 mm square of width 2 and the numeral 2 mm to the
        // left; quarters: 0.4 mm of width 1. The points of 13.5 h to 14.5 h red.
        EXPECT_NEAR(k.d, entiere ? 0.5 : 0.2, 1e-9) << k.He;
        const double x = k.r[1].x + k.d, y = k.r[2].y + k.d;
        for (std::size_t i = 0; i < 9; ++i) {
            // Below the horizon the point writer draws the night's black dots.
            const bool nuit = k.r[i].Couleur == 0;
            if (!nuit) {
                EXPECT_EQ(k.r[i].Couleur, k.He >= 13.5 && k.He <= 14.5 ? 12 : 9) << k.He;
            }
            EXPECT_EQ(k.r[i].Gras, nuit ? 1 : (entiere ? 2 : 1)) << k.He;
        }
        EXPECT_EQ(k.r[0].Pointilles, 5);
        EXPECT_EQ(k.r[1].Commentaire, Point + " x= " + TexteNombre(x)) << k.He;
        EXPECT_EQ(k.r[2].Commentaire, Point + " y= " + TexteNombre(y)) << k.He;
        for (std::size_t i = 3; i < 9; ++i) EXPECT_EQ(k.r[i].Commentaire, " ");
        if (entiere) {
            EXPECT_EQ(t.TabChiffresHoraires.Lire(k.He, 0, 1, 0), 1) << k.He;
            EXPECT_NEAR(t.TabChiffresHoraires.Lire(k.He, 0, 0, 0), x - 2, 1e-9) << k.He;
            EXPECT_NEAR(t.TabChiffresHoraires.Lire(k.He, 1, 0, 0), y * 1.01, 1e-9) << k.He;
        }
    }
    EXPECT_EQ(t.TabChiffresHoraires.Lire(3, 0, 1, 0), 0);  // 3 h: below the limit, no numeral
    const struct {
        double He, x, y;
    } points[] = {{12, 0, 35.66}, {6, -50, 0}, {18, 50, 0}};
    for (const auto& c : points) {
        const auto k = std::find_if(m.begin(), m.end(), [&](const Marque& q) { return q.He == c.He; });
        ASSERT_NE(k, m.end()) << c.He;
        EXPECT_NEAR(k->x, c.x, 1e-9) << c.He;
        EXPECT_NEAR(k->y, c.y, 1e-9) << c.He;
    }

    // 37 ticks: -15.19 at the winter solstices, 0 at the equinoxes, +15.19
    // at the summer solstice; towards +x in the ascending half-year and -x in
    // the other; long and wide at the entries into the signs.
    const std::vector<Trait> d = Traits(r);
    ASSERT_EQ(d.size(), 37u);
    const struct {
        double Lv, y;
    } traits[] = {{-90, -15.19}, {0, 0}, {90, 15.19}, {180, 0}, {270, -15.19}};
    for (const auto& c : traits) {
        const auto k = std::find_if(d.begin(), d.end(), [&](const Trait& q) { return q.Lv == c.Lv; });
        ASSERT_NE(k, d.end()) << c.Lv;
        EXPECT_EQ(std::fabs(k->y), std::fabs(c.y)) << c.Lv;
        EXPECT_NEAR(k->y, c.y, 1e-9) << c.Lv;
    }
    for (std::size_t i = 0; i < d.size(); ++i) {
        const Trait& k = d[i];
        EXPECT_EQ(k.Lv, -90 + 10.0 * static_cast<double>(i));
        const bool signe = std::fmod(k.Lv, 30) == 0;
        EXPECT_EQ(k.d, (k.Lv > 90 ? -1 : 1) * (signe ? 6.25 : 2.5)) << k.Lv;
        EXPECT_EQ(k.r[0].x, 0);
        EXPECT_EQ(k.r[0].Pointilles, 5);
        EXPECT_EQ(k.r[0].Commentaire, " ");
        EXPECT_EQ(k.r[1].Commentaire, Echelle + "Lv = " + SexaDm(k.Lv)) << k.Lv;
        EXPECT_EQ(k.r[2].Commentaire, "  ");
        for (const PointXY& q : k.r) {
            EXPECT_EQ(q.Couleur, k.Lv < 90 ? 9 : (k.Lv == 90 ? 12 : 13)) << k.Lv;
            EXPECT_EQ(q.Gras, signe ? 2 : 1) << k.Lv;
            EXPECT_EQ(q.y, k.y);
        }
    }

    EXPECT_EQ(b.e.instant.He, 21.25);
    EXPECT_EQ(b.e.astre.Lv, 280);
    EXPECT_EQ(b.e.astre.ha, 6);
    EXPECT_EQ(b.e.astre.Epsi, 23.44);
    EXPECT_EQ(b.e.graphismes.DemiCroix, -6.25);  // the last tick, an entry into a sign
    EXPECT_EQ(b.e.graphismes.LibelleLigne, Echelle);
    EXPECT_NEAR(b.e.plan.Psi, 45.5, 1e-12);
}

// The marks stand at (sin H, sin phi cos H) and the ticks at cos phi tan
// delta, in units of 50 mm; at both solstices and the equinox, at each whole
// hour the Sun is up, the shadow of a vertical style standing on the day's
// tick passes through that hour's mark.
TEST(DemonstrationAnalemmatique, OmbreDuStyleVerticalSurLesMarques) {
    Banc b;
    const std::vector<PointXY> r = b.Lancer(Cadran_Analemmatique_900, ExplicationAnalemmatique());
    const std::vector<Marque> m = Marques(r);
    const std::vector<Trait> d = Traits(r);
    const double phi = 45.5;
    using g3::Rad;
    for (const Marque& k : m) {
        const double H = 15 * (k.He - 12);
        EXPECT_NEAR(k.x, 50 * std::sin(Rad(H)), 0.01) << k.He;
        EXPECT_NEAR(k.y, 50 * std::sin(Rad(phi)) * std::cos(Rad(H)), 0.01) << k.He;
    }
    for (const Trait& k : d) EXPECT_NEAR(k.y, 50 * std::cos(Rad(phi)) * std::tan(Rad(Declinaison(k.Lv, 23.44))), 0.01);

    const g3::Plan sol = g3::PlanDuCadran(0, 0);
    int ombres = 0;
    for (double Lv : {-90.0, 0.0, 90.0}) {
        const auto tick = std::find_if(d.begin(), d.end(), [&](const Trait& q) { return q.Lv == Lv; });
        ASSERT_NE(tick, d.end());
        const g3::P2 T{0, tick->y};
        for (const Marque& k : m) {
            if (k.He != std::floor(k.He)) continue;
            const g3::V3 s = SoleilHoraire(Declinaison(Lv, 23.44), 15 * (k.He - 12), phi);
            if (s.z < -1e-12) continue;  // at the equinox, 6 h and 18 h on the horizon count
            const g3::P2 ombre = g3::DansLePlan(sol, (-1.0) * s);  // away from the Sun
            const g3::P2 M{k.x, k.y};
            EXPECT_LT(g3::DistanceALaDroite(M, T, ombre), 0.01) << Lv << " " << k.He;
            EXPECT_GT(ombre.x * (M.x - T.x) + ombre.y * (M.y - T.y), 0) << Lv << " " << k.He;
            ++ombres;
        }
    }
    EXPECT_EQ(ombres, 9 + 13 + 15);  // the whole hours of the winter, equinox and summer days
}
