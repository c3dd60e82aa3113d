// The multi-latitude analemmatic dial (type 980): eleven hour ellipses,
// latitudes 20 to 70, around one date scale; at each latitude the dial works
// (from the date's mark of the common scale the shadow of a vertical style
// passes through the lit hour marks of that latitude's ellipse, the Sun
// computed here); the marks' sizes, colours and comments; the numerals of
// the 65-degree ellipse; the user's plane and latitude back after the run.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "banc_fami4.h"
#include "core/textes.h"

using namespace banc_fami4;

namespace {

// The hour of a mark from its first comment.
double HeureDe(const Marque& m) {
    const std::string& c = m.records[0].Commentaire;
    const std::string h = c.substr(c.find("H. vr  = ") + std::string("H. vr  = ").size());
    return LireNombre(h) + LireNombre(h.substr(h.find('h') + 1)) / 60;
}

// The latitude of an ellipse from its colour and the size of its marks:
// A = Unite cos 45 / cos phi, and a whole hour's mark has the half side A / 100.
double Latitude(const Marque& m, double U) {
    const double A = HeureDe(m) == std::floor(HeureDe(m)) ? m.d * 100 : m.d * 250;
    return Deg(std::acos(U * std::cos(Rad(45)) / A));
}

}  // namespace

TEST(AnalemmatiqueCorrection, OnzeEllipsesAutourDUneEchelle) {
    const double U = 2000;
    Banc b(980, 45, U);
    const double eps = ObliquiteDuBanc(b);
    const std::vector<Marque> m = Marques(b.Dessiner(3030));
    // The marks by latitude, in the order drawn.
    std::map<int, std::vector<Marque>> ellipses;
    for (const Marque& k : m) {
        const double phi = Latitude(k, U);
        const int arrondie = static_cast<int>(std::lround(phi / 5) * 5);
        EXPECT_NEAR(phi, arrondie, HeureDe(k) == std::floor(HeureDe(k)) ? 0.05 : 0.2);
        ellipses[arrondie].push_back(k);
    }
    ASSERT_EQ(ellipses.size(), 11u);
    EXPECT_EQ(ellipses.begin()->first, 20);
    EXPECT_EQ(ellipses.rbegin()->first, 70);

    // The common date scale: that of latitude 45 (the type's entry sets it).
    std::vector<PointXY> dates;
    for (const PointXY& p : b.Dessiner(3360))
        if (Contient(p.Commentaire, "Lv = ")) dates.push_back(p);
    ASSERT_EQ(dates.size(), 37u);

    for (const auto& [phi, marques] : ellipses) {
        SCOPED_TRACE("Phi " + std::to_string(phi));
        const double A = U * std::cos(Rad(45)) / std::cos(Rad(phi));
        if (phi == 45) {
            EXPECT_NEAR(A, U, 1e-9);
        }
        // One mark per quarter hour from 0 to 23.75 whose Sun, at the summer
        // solstice, is at most 1 degree below the horizon.
        std::vector<double> attendues;
        for (int q = 0; q < 96; ++q)
            if (Deg(std::asin(Soleil(eps, (q / 4.0 - 12) * 15, phi).u)) >= -1) attendues.push_back(q / 4.0);
        ASSERT_EQ(marques.size(), attendues.size());
        const int couleur = phi == 45 ? 12 : (phi % 10 == 0 ? 9 : 10);
        for (std::size_t i = 0; i < marques.size(); ++i) {
            const Marque& k = marques[i];
            const double H = (attendues[i] - 12) * 15;
            EXPECT_NEAR(k.x, A * std::sin(Rad(H)), 0.00501);
            EXPECT_NEAR(k.y, A * std::sin(Rad(phi)) * std::cos(Rad(H)), 0.00501);
            const bool entiere = attendues[i] == std::floor(attendues[i]);
            const double d = std::nearbyint(A * (entiere ? 0.01 : 0.004) * 10000) / 10000;
            EXPECT_NEAR(k.d, d, 1e-9);
            EXPECT_EQ(k.records[3].Commentaire, " + / - cc  = " + ArrondiTexte(d, 2));
            EXPECT_TRUE(Contient(k.records[1].Commentaire, " x= "));
            for (std::size_t r = 4; r < 9; ++r) EXPECT_EQ(k.records[r].Commentaire, " ");
            const bool nuit = Deg(std::asin(Soleil(eps, H, phi).u)) < -0.01;
            for (const PointXY& p : k.records) {
                EXPECT_EQ(p.Gras, 1);
                if (!nuit) {
                    EXPECT_EQ(p.Couleur, couleur);
                }
            }
        }
        // The dial works at this latitude with the common scale.
        for (std::size_t j : {0u, 6u, 18u, 30u, 33u}) {
            const double Lv = 10.0 * static_cast<double>(j) - 90, de = DeclinaisonDe(Lv, eps);
            EXPECT_NEAR(dates[j].y, U * std::cos(Rad(45)) * std::tan(Rad(de)), 0.006);
            for (std::size_t i = 0; i < marques.size(); ++i) {
                if (attendues[i] != std::floor(attendues[i])) continue;
                const V3 s = Soleil(de, (attendues[i] - 12) * 15, phi);
                if (s.u <= 0) continue;
                const double ve = marques[i].x - dates[j].x, vn = marques[i].y - dates[j].y;
                EXPECT_NEAR((ve * -s.n - vn * -s.e) / std::hypot(s.e, s.n), 0, 0.0125) << Lv << " " << attendues[i];
                EXPECT_GT(-(ve * s.e + vn * s.n), 0);
            }
        }
    }

    // The numerals: only the 65-degree ellipse's, at 110 % of x and 120 % of y.
    const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    for (const Marque& k : ellipses[65]) {
        if (HeureDe(k) != std::floor(HeureDe(k))) continue;
        const int h = static_cast<int>(HeureDe(k));
        EXPECT_EQ(t.Lire(h, 0, 1, 0), 1);
        EXPECT_DOUBLE_EQ(t.Lire(h, 0, 0, 0), 1.1 * k.x);
        EXPECT_DOUBLE_EQ(t.Lire(h, 1, 0, 0), 1.2 * k.y);
    }
}

// The drawing changes the latitude and the plane as it goes; after the run
// the user's set-up is back: latitude, declination, inclination and the
// plane's angles.
TEST(AnalemmatiqueCorrection, ReglageRenduApresLeTrace) {
    Banc b(980, 45, 50);
    b.e.plan.Dg = 12;
    b.e.plan.Z = 30;
    Coordonnées_CHE(b.e);
    const EtatPlan avant = b.e.plan;
    b.Dessiner(3030);
    EXPECT_EQ(b.e.lieu.Phi, 45);
    EXPECT_EQ(b.e.plan.Dg, 12);
    EXPECT_EQ(b.e.plan.Z, 30);
    EXPECT_EQ(b.e.plan.Psi, avant.Psi);
    EXPECT_EQ(b.e.plan.Ro, avant.Ro);
}
