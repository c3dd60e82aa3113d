// The stereographic plates' orientation circle (family 6), the feather hat's
// profile, head and contour (family 7) and the latitude-independent dial
// (family 8): exact records, the fallbacks, and the astroid's shadow edge
// against the Sun's 3-D height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "banc_graphes.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "dial/calculs_xy.h"

using namespace banc_fami3a12;

namespace {

double Rd(double d) { return d * 3.14159265358979323846 / 180; }
// Millimetres rounded to 2 decimals, as the records hold them.
double Mm(double v) { return std::round(v * 100) / 100; }

// The run's records from the file, every one (both opening records of a
// fallback included), from the first opening record of indication n on.
std::vector<PointXY> DepuisOuverture(const Banc& b, int n) {
    const std::vector<PointXY> r = b.RecordsDuFichier();
    const std::string ouverture = CommentaireSur(b.e.cadran.Catalogue_Indications.Libelle(n));
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].Commentaire == ouverture && r[i].Pointilles == 5) return {r.begin() + i, r.end()};
    return {};
}

}  // namespace

// 6020 on 1030: 361 ticks of three records; the inner end at 1.08 every 10°
// (although a multiple of 5 too), 1.14 every 5°, 1.18 otherwise; 0° at the
// bottom, 90° at the right; the tick of 0° drawn again at 360°.
TEST(PlaquesStereographiques, CercleOrientation) {
    Banc b;
    b.Type(1030);
    const std::vector<PointXY> r = b.Tracer(3720);
    ASSERT_EQ(r.size(), 361u * 3);
    const double U = b.e.dimensions.Unite;
    struct Cas {
        int a;
        double interieur;
    } cas[] = {{0, 1.08}, {1, 1.18}, {5, 1.14}, {10, 1.08}, {45, 1.14}, {90, 1.08}, {359, 1.18}, {360, 1.08}};
    for (const Cas& c : cas) {
        const PointXY* p = &r[3 * c.a];
        const std::string com = " Cercle à table d'orientation. " + SexaDm(c.a);
        const double ox = Mm(1.2 * std::sin(Rd(c.a)) * U), oy = Mm(-1.2 * std::cos(Rd(c.a)) * U);
        const double ix = Mm(c.interieur * std::sin(Rd(c.a)) * U), iy = Mm(-c.interieur * std::cos(Rd(c.a)) * U);
        EXPECT_EQ(p[0].Pointilles, 5) << c.a;
        EXPECT_EQ(p[1].Pointilles, 0) << c.a;
        EXPECT_EQ(p[2].Pointilles, 0) << c.a;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(p[k].Couleur, 0) << c.a;
            EXPECT_EQ(p[k].Gras, 1) << c.a;
            EXPECT_EQ(p[k].Commentaire, com) << c.a;
        }
        EXPECT_NEAR(p[0].x, ox, 1e-9) << c.a;
        EXPECT_NEAR(p[0].y, oy, 1e-9) << c.a;
        EXPECT_NEAR(p[1].x, ox, 1e-9) << c.a;
        EXPECT_NEAR(p[2].x, ix, 1e-9) << c.a;
        EXPECT_NEAR(p[2].y, iy, 1e-9) << c.a;
    }
}

// Families 6 and 7 hand every graphism not theirs to the shared generator,
// which opens with a second record identical to the front's.
TEST(PlaquesStereographiques, RenvoiAuGenerateurPartage) {
    for (int type : {1030, 1200}) {
        Banc b;
        b.Type(type);
        b.Dessiner(3030);
        const std::vector<PointXY> r = DepuisOuverture(b, 3030);
        ASSERT_GE(r.size(), 3u) << type;
        EXPECT_EQ(r[0].Pointilles, 5) << type;
        EXPECT_EQ(r[1].Pointilles, 5) << type;
        EXPECT_EQ(r[0].Commentaire, r[1].Commentaire) << type;
        EXPECT_EQ(r[0].x, r[1].x);
        EXPECT_EQ(r[0].y, r[1].y);
        // The shared generator's hour lines follow.
        EXPECT_GT(r.size(), 20u) << type;
    }
}

// Types 2000, 2040 and 2145 never reach the hat's own graphisms.
TEST(Chapeaux, TypesSansPlume) {
    for (int type : {2000, 2040, 2145}) {
        Banc b;
        b.Type(type);
        for (int n = 3000; n <= 4850; n += 5) {
            const int g = b.e.cadran.Catalogue_Indications.Graphisme(n);
            EXPECT_NE(g, 6340) << type << " " << n;
            EXPECT_NE(g, 6360) << type << " " << n;
        }
    }
}

// 6340: the profile's 1001 points from (Va2, 0) to (1 + Va2, 1), the top
// closed, then the head open at the bottom; with Va2 = 0 the head is a
// vertical segment on the axis.
TEST(Chapeaux, ProfilEtTete) {
    for (double va2 : {0.5, 0.0}) {
        Banc b;
        b.Type(1200);
        b.e.dimensions.Va2 = va2;
        const double U = b.e.dimensions.Unite;
        const std::vector<PointXY> r = b.Tracer(4000);
        ASSERT_EQ(r.size(), 1001u + 1 + 5) << va2;
        const std::vector<PointXY> profil = Avec(r, " Style du chapeau à plume");
        ASSERT_EQ(profil.size(), 1002u);
        EXPECT_EQ(profil[0].Pointilles, 5);
        EXPECT_NEAR(profil[0].x, va2 * U, 1e-9);
        EXPECT_NEAR(profil[0].y, 0, 1e-9);
        EXPECT_NEAR(profil[1000].x, (1 + va2) * U, 1e-9);
        EXPECT_NEAR(profil[1000].y, U, 1e-9);
        // t = 500: y = 0.5, x = 1 + Va2 - (1 - 0.5^(2/3))^(3/2).
        EXPECT_NEAR(profil[500].x, Mm((1 + va2 - std::pow(1 - std::pow(0.5, 2.0 / 3), 1.5)) * U), 1e-9);
        EXPECT_NEAR(profil[1001].x, va2 * U, 1e-9);
        EXPECT_NEAR(profil[1001].y, U, 1e-9);
        const std::vector<PointXY> tete = Avec(r, "Tête du chapeau ");
        ASSERT_EQ(tete.size(), 5u);
        const double attendu[5][3] = {
            {-va2, 0, 5}, {-va2, 0, 0}, {-va2, 1, 0}, {va2, 1, 0}, {va2, 0, 0}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(tete[i].x, attendu[i][0] * U, 1e-9) << i;
            EXPECT_NEAR(tete[i].y, attendu[i][1] * U, 1e-9) << i;
            EXPECT_EQ(tete[i].Pointilles, attendu[i][2]) << i;
        }
        if (va2 == 0) {
            for (const PointXY& p : tete) EXPECT_EQ(p.x, 0);
        }
    }
}

// 6360: two circles of 361 points as one line, both starting at the top;
// with Va2 = 0 the inner one is the centre.
TEST(Chapeaux, Contour) {
    for (double va2 : {0.5, 0.0}) {
        Banc b;
        b.Type(1200);
        b.e.dimensions.Va2 = va2;
        const double U = b.e.dimensions.Unite;
        const std::vector<PointXY> r = b.Tracer(4090);
        ASSERT_EQ(r.size(), 722u);
        EXPECT_EQ(r[0].Pointilles, 5);
        for (std::size_t i = 1; i < r.size(); ++i) ASSERT_EQ(r[i].Pointilles, 0) << i;
        for (int i : {0, 90, 360, 361, 451, 721}) {
            const double R = i <= 360 ? 1 + va2 : va2, a = i <= 360 ? i : i - 361;
            EXPECT_NEAR(r[i].x, Mm(std::sin(Rd(a)) * R * U), 1e-9) << i;
            EXPECT_NEAR(r[i].y, Mm(std::cos(Rd(a)) * R * U), 1e-9) << i;
            EXPECT_EQ(r[i].Commentaire, "Contours des graphismes du chapeau à plume");
        }
        EXPECT_NEAR(r[361].y, va2 * U, 1e-9);
    }
}

// The feather's shadow edge: rays at the Sun's height h grazing the drawn
// profile meet the ground farthest from the head at 1 - cos h + Va2, which
// is where the dial's geometry puts the hour line's point for that Sun. The
// Sun's height over the horizontal plate comes from a 3-D Sun.
TEST(Chapeaux, OmbreDuProfil) {
    for (double phi : {48.83, -33.9, 0.5, 65.0}) {
        Banc b;
        b.Type(1200, phi);
        const double U = b.e.dimensions.Unite, va2 = b.e.dimensions.Va2;
        const std::vector<PointXY> profil = Avec(b.Tracer(4000), " Style du chapeau à plume");
        for (double de : {-20.0, 0.0, 23.0}) {
            for (double ah : {-60.0, -15.0, 0.0, 45.0}) {
                const double h = banc_graphes::Hauteur(banc_graphes::Soleil(de, ah, phi));
                if (h < 3) continue;
                double bord = -1e9;
                for (const PointXY& p : profil) bord = std::max(bord, p.x / U - p.y / U / std::tan(Rd(h)));
                EXPECT_NEAR(bord, 1 - std::cos(Rd(h)) + va2, 2e-3) << phi << " " << de << " " << ah;
                b.e.astre.De = de;
                b.e.astre.aH = ah;
                Azimut_et_hauteur(b.e);
                Angles_YGK_Et_GKS(b.e);
                Calculs_xy_Répartition(b.e);
                EXPECT_NEAR(std::hypot(b.e.point.Xk, b.e.point.Yk), bord, 2e-3) << phi << " " << de << " " << ah;
            }
        }
    }
}

// 5040's tick colours: red from 13 h 30 to 14 h 30 (the hour rounded half
// to even), black beside; a whole hour once, width 2, inner end at 2/3; a
// quarter hour at 8/9, the others at 26/27.
TEST(CadranIndependantLatitude, CercleHoraire) {
    Banc b;
    b.Type(1300);
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer(3030);
    const std::vector<PointXY> ticks(r.begin(), r.begin() + 289 * 3);
    struct Cas {
        int minutes, couleur, largeur;
        double interieur;
    } cas[] = {
        {0, 0, 2, 2.0 / 3},          {5, 0, 1, 26.0 / 27},  {15, 0, 1, 8.0 / 9},  {13 * 60 + 25, 0, 1, 26.0 / 27},
        {13 * 60 + 30, 12, 1, 8.0 / 9}, {14 * 60, 12, 2, 2.0 / 3}, {14 * 60 + 30, 12, 1, 8.0 / 9},
        {14 * 60 + 35, 0, 1, 26.0 / 27}, {1440, 0, 2, 2.0 / 3},
    };
    for (const Cas& c : cas) {
        const PointXY* p = &ticks[3 * (c.minutes / 5)];
        const double ah = (c.minutes / 60.0 - 12) * 15;
        EXPECT_EQ(p[0].Commentaire, " Droite de cadran équatorial H.vr. " + SexaHm(c.minutes / 60.0)) << c.minutes;
        EXPECT_EQ(p[1].Commentaire, " ");
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(p[k].Couleur, c.couleur) << c.minutes;
            EXPECT_EQ(p[k].Gras, c.largeur) << c.minutes;
        }
        EXPECT_NEAR(p[0].x, Mm(std::sin(Rd(ah)) * U), 1e-9) << c.minutes;
        EXPECT_NEAR(p[0].y, Mm(std::cos(Rd(ah)) * U), 1e-9) << c.minutes;
        EXPECT_NEAR(p[2].x, Mm(c.interieur * std::sin(Rd(ah)) * U), 1e-9) << c.minutes;
        EXPECT_NEAR(p[2].y, Mm(c.interieur * std::cos(Rd(ah)) * U), 1e-9) << c.minutes;
    }
    // Then the contour (362 points), 13 hour points and the azimuth line.
    ASSERT_EQ(r.size(), 289u * 3 + 362 + 13 * 3 + 3);
    const std::vector<PointXY> heures = Avec(r, " Droite point heure / ligne d'azimut.");
    ASSERT_EQ(heures.size(), 13u);
    EXPECT_NEAR(heures[0].x, U, 1e-9);    // 6 h at the right
    EXPECT_NEAR(heures[6].y, -U, 1e-9);   // noon at the bottom
    EXPECT_NEAR(heures[12].x, -U, 1e-9);  // 18 h at the left
    const PointXY& fin = r.back();
    EXPECT_NEAR(fin.x, U, 1e-9);
    EXPECT_NEAR(fin.y, U, 1e-9);
    EXPECT_EQ(r[r.size() - 3].Pointilles, 2);
    EXPECT_EQ(b.e.instant.He, 18);
    EXPECT_EQ(b.e.astre.aH, 90);
    EXPECT_EQ(b.e.astre.ha, 6);
}

// 5680: thirteen date marks of four points, the signs' anchors (sign 10
// written by -90 and again by 270, the second standing), the scale arc and
// the hour circle.
TEST(CadranIndependantLatitude, EchelleDeReglage) {
    Banc b;
    b.Type(1300);
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer(3460);
    const std::vector<PointXY> marques = Avec(r, " Dates zodiacales  ");
    ASSERT_EQ(marques.size(), 13u * 4);
    for (int i = 0; i < 13; ++i) {
        const double lambda = -90 + 30 * i;
        EXPECT_EQ(marques[4 * i].Pointilles, 5);
        EXPECT_EQ(marques[4 * i].Couleur, 3);
        EXPECT_EQ(marques[4 * i].Gras, std::fmod(lambda, 90) == 0 ? 2 : 1) << lambda;
        // The four points on one ray from (0, 1), at radii 2 to 2.3.
        const double dx = marques[4 * i + 3].x - marques[4 * i].x, dy = marques[4 * i + 3].y - marques[4 * i].y;
        EXPECT_NEAR(std::hypot(dx, dy), 0.3 * U, 0.02);
        const double de = std::asin(std::sin(Rd(23.44)) * std::sin(Rd(lambda))) * 180 / 3.14159265358979;
        EXPECT_NEAR(marques[4 * i].x, 2 * std::sin(Rd(de)) * U, 0.05) << lambda;
        EXPECT_TRUE(Contient(marques[4 * i].Commentaire, " Lv : " + SexaDm(lambda))) << lambda;
    }
    // Sign 10 holds the anchor of 270 (the De of the December solstice, r 2.4).
    const Banc::Ancre c = b.AncreSigne(10, 0);
    EXPECT_EQ(c.drapeau, 1);
    const double de = b.e.astre.De;  // λ = 270 is the loop's last
    EXPECT_NEAR(c.x, 1.1 * std::sin(Rd(de)) * 2.4 * U - U / 8, 1e-9);
    EXPECT_NEAR(c.y, (0.5 - std::cos(Rd(de))) * 2.4 * U, 1e-9);
    // λ = 120 stands at 2.8 (sign 5).
    EXPECT_EQ(b.AncreSigne(5, 0).drapeau, 1);
    EXPECT_EQ(Avec(r, " échelle de réglage du cercle des heures. ").size(), 61u);
    EXPECT_EQ(Avec(r, " Contour du cercle des heures. ").size(), 362u);
    EXPECT_EQ(b.e.astre.Lv, 270);
}

// 6140: 37 azimuth ticks (0 and 360 together), the circle, and 19 shadow
// lines from the circle's left point (90) to its right point (270).
TEST(CadranIndependantLatitude, CercleAzimut) {
    Banc b;
    b.Type(1300);
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer(3710);
    EXPECT_EQ(Avec(r, " Droite d'azimut. Direction du style astroïde. ").size(), 37u);
    EXPECT_EQ(Avec(r, " Contour du cercle d'azimut. ").size(), 362u);
    const std::vector<PointXY> ombres = Avec(r, " Droite ombre du style / lignes à  heure. ");
    ASSERT_EQ(ombres.size(), 19u * 3);
    EXPECT_NEAR(ombres[0].x, -U, 1e-9);
    EXPECT_NEAR(ombres[0].y, 2.5 * U, 1e-9);
    EXPECT_NEAR(ombres[2].y, 0.5 * U, 1e-9);
    EXPECT_NEAR(ombres[ombres.size() - 3].x, U, 1e-9);
    EXPECT_NEAR(ombres[ombres.size() - 3].y, 2.5 * U, 1e-9);
    EXPECT_EQ(b.e.astre.Az, 270);
}

// 6320: the style's profile, its shadow edge cos h from the vertical side
// x = 1 where the profile stands upright (rays grazing the profile at the
// Sun's 3-D height meet the base line y = 2.5 there), and the closing
// corner.
TEST(CadranIndependantLatitude, ProfilAstroide) {
    Banc b;
    b.Type(1300);
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer(4000);
    ASSERT_EQ(r.size(), 102u + 3);
    EXPECT_EQ(r[0].Pointilles, 5);
    EXPECT_EQ(r[1].x, r[0].x);
    EXPECT_NEAR(r[0].x, 2 * U, 1e-9);
    EXPECT_NEAR(r[0].y, 2.5 * U, 1e-9);
    for (const PointXY& p : r) {
        EXPECT_EQ(p.Couleur, 4);
        EXPECT_EQ(p.Gras, 3);
    }
    EXPECT_NEAR(r[101].x, U, 1e-9);
    EXPECT_NEAR(r[101].y, 3.5 * U, 1e-9);
    const std::vector<PointXY> profil(r.begin(), r.begin() + 102);
    for (double phi : {48.83, -33.9, 0.5, 65.0}) {
        for (double ah : {-45.0, 0.0, 30.0}) {
            const double h = banc_graphes::Hauteur(banc_graphes::Soleil(10, ah, phi));
            if (h < 3) continue;
            double bord = 1e9;
            for (const PointXY& p : profil) bord = std::min(bord, p.x / U - 1 + (p.y / U - 2.5) / std::tan(Rd(h)));
            EXPECT_NEAR(bord, std::cos(Rd(h)), 0.01) << phi << " " << ah;
        }
    }
    EXPECT_EQ(b.e.astre.ha, 0);
}

// A graphism of none of the four: the message only, after the opening record.
TEST(CadranIndependantLatitude, AutreGraphisme) {
    Banc b;
    b.Type(1300);
    // An indication the type does not offer (graphism 0).
    const int n = 3020;
    ASSERT_EQ(b.e.cadran.Catalogue_Indications.Graphisme(n), 0);
    b.t.dialogues.Message(" Graphismes Fami 8 ZidIrAdad");
    b.Dessiner(n);
    const std::vector<PointXY> r = b.RecordsDe(n);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r.back().Pointilles, 5);
    EXPECT_TRUE(b.t.dialogues.Epuise());
}
