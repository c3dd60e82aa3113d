// Demonstration 4: the shepherd's cylinder. Its reference values, the hour
// curves against the depth of the style's shadow from the test's own Sun,
// its date lines and signs, and what it leaves in the state.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_demonstrations.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"

using namespace banc_demo;

namespace {

// The labels as the records hold them: the point writer turns their TAB
// into a blank.
const std::string Courbe = std::string(" Sinusoïde  H Vr.  ") + " " + " H. :  ";
const std::string Dates = std::string(" Dates zodiacales  ") + " " + " Lv : ";

// The date's place along the cylinder: the solar longitude folded on the
// solstices, 56 mm from one solstice to the other.
double XDate(double Lv) {
    const double L = Lv + 90;
    return ((L > 180 ? 360 - L : L) - 90) * 56 / 180;
}

// The hour and the longitude written in a curve's comment ("H. :    7h  0m Lv :  -34°  0' ").
struct HeureLv {
    double He, Lv;
};
HeureLv Lire(const std::string& com) {
    const std::string h = com.substr(Courbe.size());
    const std::string l = h.substr(h.find("Lv :") + 4);
    return {LireNombre(h), LireNombre(l)};
}

}  // namespace

TEST(DemonstrationBerger, ValeursDeReference) {
    Banc b;
    b.e.cadran.Catalogue_Indications.FixerGraphisme(3120, 777);  // an entry it leaves alone
    const std::vector<PointXY> r = b.Lancer(Cadran_De_Berger_2050, ExplicationBerger());
    ASSERT_EQ(b.sauvegardes.size(), 1u);
    EXPECT_EQ(b.sauvegardes[0].Va1, 56);
    EXPECT_EQ(b.e.dimensions.Va1, 56);

    // The hour curves: one point per degree of longitude from -28 mm to
    // +28 mm; nothing at 0 h; 12 h the lowest, down to -37.01 at the summer
    // solstice. Each curve's numeral at 1.1 x and 0.9 y of its summer end.
    const std::vector<PointXY> c = Commencant(r, Courbe);
    EXPECT_TRUE(Commencant(r, Courbe + SexaHm(0.0)).empty());
    const std::vector<PointXY> midi = Commencant(r, Courbe + SexaHm(12.0));
    ASSERT_EQ(midi.size(), 181u);
    EXPECT_EQ(midi.front().x, -28);
    EXPECT_EQ(midi.back().x, 28);
    EXPECT_EQ(midi.back().y, -37.01);
    for (const PointXY& p : c) {
        EXPECT_GE(p.y, -37.01) << p.Commentaire;
        EXPECT_EQ(p.Gras, 1) << p.Commentaire;  // the 6 h curve too
    }
    const TablesEtiquettes& t = b.e.dessin.Tables_Etiquettes;
    for (int h = 0; h <= 12; ++h) {
        const std::vector<PointXY> q = Commencant(r, Courbe + SexaHm(static_cast<double>(h)) + "Lv :   90°");
        EXPECT_EQ(t.TabChiffresHoraires.Lire(h, 0, 1, 0), q.empty() ? 0 : 1) << h;
        if (q.empty()) continue;
        EXPECT_NEAR(t.TabChiffresHoraires.Lire(h, 0, 0, 0), 1.1 * q[0].x, 1e-9) << h;
        EXPECT_NEAR(t.TabChiffresHoraires.Lire(h, 1, 0, 0), 0.9 * q[0].y, 1e-9) << h;
    }
    EXPECT_EQ(t.TabChiffresHoraires.Lire(12, 0, 1, 0), 1);

    // The 13 date lines, the descending half-year on the ascending one, each
    // from +2.64 (-10 degrees) to -55.98 (75 degrees): the solstices and
    // equinoxes red, the others cyan, the summer solstice's wide; the two
    // points below the horizon black dots; the label on the first point.
    const double xs[] = {-28, -18.67, -9.33, 0, 9.33, 18.67, 28, 18.67, 9.33, 0, -9.33, -18.67, -28};
    std::size_t debut = 0;
    while (debut < r.size() && r[debut].Commentaire.rfind(Dates, 0) != 0) ++debut;
    ASSERT_LE(debut + 13 * 18, r.size());
    for (int n = 0; n < 13; ++n) {
        const double Lv = -90 + 30.0 * n;
        for (int k = 0; k < 18; ++k) {
            const PointXY& p = r[debut + static_cast<std::size_t>(18 * n + k)];
            const double h = -10 + 5.0 * k;
            EXPECT_EQ(p.x, xs[n]) << Lv << " " << h;
            EXPECT_NEAR(p.y, -15 * std::tan(g3::Rad(h)), 0.005) << Lv << " " << h;
            EXPECT_EQ(p.Commentaire, k == 0 ? Dates + SexaDm(Lv) : " ") << Lv << " " << h;
            const bool nuit = h < 0;
            EXPECT_EQ(p.Pointilles, k == 0 ? 5 : (nuit ? 2 : 0)) << Lv << " " << h;
            EXPECT_EQ(p.Couleur, nuit ? 0 : (std::fmod(Lv, 90) == 0 ? 12 : 3)) << Lv << " " << h;
            EXPECT_EQ(p.Gras, !nuit && Lv == 90 ? 2 : 1) << Lv << " " << h;
        }
        EXPECT_EQ(r[debut + static_cast<std::size_t>(18 * n)].y, 2.64);
        EXPECT_EQ(r[debut + static_cast<std::size_t>(18 * n + 17)].y, -55.98);
    }
    EXPECT_EQ(debut + 13 * 18, r.size());

    // The signs: the ascending half-year's at 4.87 mm, the other's lower at
    // 10.90; Capricorn's written twice at the same place.
    for (int k = 1; k <= 12; ++k) {
        const bool descendant = k >= 5 && k <= 9;
        const int n = k >= 10 ? k - 13 : k - 1;  // the sign's first longitude / 30
        EXPECT_EQ(t.TabSignesZodiaque.Lire(k, 0, 1, 0), 1) << k;
        EXPECT_NEAR(t.TabSignesZodiaque.Lire(k, 0, 0, 0), XDate(30 * n) * 1.1 - 15.0 / 8, 1e-6) << k;
        EXPECT_NEAR(t.TabSignesZodiaque.Lire(k, 1, 0, 0), descendant ? 10.90 : 4.87, 0.005) << k;
    }
    EXPECT_EQ(t.TabSignesZodiaque.Lire(0, 0, 1, 0), 0);
    EXPECT_EQ(t.TabSignesZodiaque.Lire(13, 0, 1, 0), 0);

    // The indications the cylinder offers.
    const std::pair<int, int> carte[] = {{3030, 5340}, {3110, 5300}, {3160, 5300}, {3180, 5300},
                                         {3210, 5280}, {3255, 5320}, {3340, 5680}, {3600, 5990},
                                         {4200, 6480}, {4210, 6480}, {4220, 6480}, {3120, 777}};
    for (const auto& [i, g] : carte) EXPECT_EQ(b.e.cadran.Catalogue_Indications.Graphisme(i), g) << i;

    // What it leaves: the loops' values, the plane facing south for the
    // signs, the declination saved with its set-up (the user's) back in place.
    EXPECT_EQ(b.e.instant.He, 13);
    EXPECT_EQ(b.e.astre.Lv, 270);
    EXPECT_EQ(b.e.astre.ha, -18);
    EXPECT_EQ(b.e.astre.Az, 0);
    EXPECT_EQ(b.e.astre.Epsi, 23.44);
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3340);
    EXPECT_EQ(b.sauvegardes[0].Dg, -28);
    EXPECT_EQ(b.e.plan.Dg, -28);
}

// Every point of the hour curves: x = Lv 56 / 180 and y the depth of the
// shadow of a 15 mm style turned to the Sun, -15 tan ha, with ha from the
// test's own Sun; written exactly when ha is not below -6 degrees, in black
// dots below -0.01.
TEST(DemonstrationBerger, CourbesHorairesParLaHauteurDuSoleil) {
    Banc b;
    const std::vector<PointXY> c = Commencant(b.Lancer(Cadran_De_Berger_2050, ExplicationBerger()), Courbe);
    std::size_t i = 0;
    for (int He = 0; He <= 12; ++He) {
        int style = 5;
        for (int Lv = -90; Lv <= 90; ++Lv) {
            const double ha = Hauteur(SoleilHoraire(Declinaison(Lv, 23.44), 15 * (He - 12), 45.5));
            if (ha < -6) {
                style = 5;
                continue;
            }
            ASSERT_LT(i, c.size()) << He << " " << Lv;
            const PointXY& p = c[i++];
            const HeureLv l = Lire(p.Commentaire);
            EXPECT_EQ(l.He, He);
            EXPECT_EQ(l.Lv, Lv);
            EXPECT_NEAR(p.x, Lv * 56.0 / 180, 0.01) << He << " " << Lv;
            EXPECT_NEAR(p.y, -15 * std::tan(g3::Rad(ha)), 0.01) << He << " " << Lv;
            const bool nuit = ha < -0.01;
            EXPECT_EQ(p.Couleur, nuit ? 0 : 9) << He << " " << Lv;
            EXPECT_EQ(p.Pointilles, style == 5 ? 5 : (nuit ? 2 : 0)) << He << " " << Lv;
            style = 0;
        }
    }
    EXPECT_EQ(i, c.size());
}
