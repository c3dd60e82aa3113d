// The ruler with a helical style (type 1750) and the cylinder with several
// rods (type 2060): the hour scale, the setting marks, the developed helix
// against its arc length, the line of greatest slope, the rods' hour lines
// against a 3-D ray, the zodiacal arcs and the fallback.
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
#include "support/fichier_reference.h"

using namespace banc_fami3a12;

namespace {

double Rd(double d) { return d * 3.14159265358979323846 / 180; }
double Deg(double r) { return r * 180 / 3.14159265358979323846; }

}  // namespace

// 5060: a tick every quarter hour whose Sun is valid, half a unit an hour
// from noon (0 to -6 units), half a unit long on the hours; the numerals'
// flags follow the plane's side. At the North pole in summer, on the
// horizontal plane, all 97 ticks are drawn.
TEST(Reglette, EchelleHoraire) {
    struct Cas {
        double phi, de;
        std::size_t ticks;  // 0: only checked against the validity
    } cas[] = {{90, 20, 97}, {48.83, -20, 0}, {48.83, 20, 0}};
    for (const Cas& c : cas) {
        Banc b;
        b.Type(1750, c.phi);
        // At the pole the plane is laid flat, so the Sun sees it all day.
        if (c.phi == 90) b.Cadran(1750, 90, 0, 0);
        b.e.astre.De = c.de;
        const double U = b.e.dimensions.Unite;
        const std::vector<PointXY> r = b.Tracer(3030);
        const std::vector<PointXY> ticks = Avec(r, " H. :  ");
        ASSERT_EQ(ticks.size() % 3, 0u);
        if (c.ticks) {
            EXPECT_EQ(ticks.size(), 3 * c.ticks) << c.phi;
        }
        for (std::size_t i = 0; i < ticks.size(); i += 3) {
            const PointXY* p = &ticks[i];
            EXPECT_EQ(p[0].Pointilles, 5);
            EXPECT_EQ(p[0].x, 0);
            EXPECT_EQ(p[2].y, p[0].y);
            EXPECT_LE(p[0].y, 0);
            EXPECT_GE(p[0].y, -6 * U);
            EXPECT_TRUE(p[2].x == -0.5 * U || p[2].x == -0.2 * U);
        }
        // Every whole hour's numeral: beside its tick, flagged as its Sun.
        for (int h = 0; h <= 24; ++h) {
            b.e.astre.aH = (h - 12) * 15.0;
            Azimut_et_hauteur(b.e);
            Angles_YGK_Et_GKS(b.e);
            const Banc::Ancre a = b.AncreHeure(h, 0);
            const double y = -std::fabs(h - 12.0) * 15 / 30 * U;
            EXPECT_NEAR(a.y, y + 2, 1e-9) << h;
            EXPECT_NEAR(a.x, (h < 13 ? 3.5 : 2) * -0.5 * U, 1e-9) << h;
            EXPECT_EQ(a.drapeau, b.e.point.EtatPoint.empty() ? 1 : 0) << c.phi << " " << h;
        }
        const std::vector<PointXY> regle = Avec(r, " La réglette ");
        ASSERT_EQ(regle.size(), 3u);
        EXPECT_NEAR(regle[2].y, -6 * U, 1e-9);
        const std::vector<PointXY> eq = Avec(r, " Trait de réglage  de l'Eq  du temps ");
        ASSERT_EQ(eq.size(), 3u);
        EXPECT_NEAR(eq[2].x, 0.8 * U, 1e-9);
        EXPECT_NEAR(eq[2].y, -5 * U, 1e-9);
    }
}

// 6510: the three marks at 5.125, 5 and 4.875 units below the origin.
TEST(Reglette, ReperesEquationDuTemps) {
    Banc b;
    b.Type(1750);
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer(3980);
    ASSERT_EQ(r.size(), 9u);
    const double y[] = {-5.125, -5, -4.875};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[3 * i].Pointilles, 5);
        EXPECT_NEAR(r[3 * i].x, U, 1e-9);
        EXPECT_NEAR(r[3 * i + 2].x, 1.5 * U, 1e-9);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[3 * i + k].y, std::round(y[i] * U * 100) / 100, 1e-9) << i;
        EXPECT_EQ(r[3 * i].Commentaire, "Réglage pour équation du temps ");
    }
}

// 6260: the triangle's height is the helix's length, the sum of its 1°
// chords, within the chords' error of the arc integrated finely here; the
// comment keeps its inner quotation marks through the file's reader; the
// base closes on the axis; the heights run to (1, -3).
TEST(Reglette, StyleHelicoidal) {
    Banc b;
    b.Type(1750);
    const double U = b.e.dimensions.Unite;
    const std::vector<PointXY> r = b.Tracer(4040);
    ASSERT_EQ(r.size(), 90u * 3 + 1 + 91 * 2);
    const std::string triangle = "Styles : triangle à découper ; triangle  \" Sous style hélicoïdal\"  ";
    for (int i = 0; i < 270; ++i) ASSERT_EQ(r[i].Commentaire, triangle) << i;
    // The arc of (a/30, sin a), a in degrees from 0 to 90, integrated finely.
    double longueur = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i) {
        const double a = (i + 0.5) * 90.0 / n;
        longueur += std::sqrt(1.0 / 900 + std::pow(std::cos(Rd(a)) * 3.14159265358979323846 / 180, 2)) * 90.0 / n;
    }
    const double S = -r[269].y / U;
    EXPECT_LE(S, longueur + 1e-6);
    EXPECT_NEAR(S, longueur, 2e-5);
    EXPECT_NEAR(r[269].x, 0, 1e-9);  // cos 90° = 0: the apex on the axis
    EXPECT_EQ(r[270].Commentaire, "Longueur de la base : ");
    EXPECT_EQ(r[270].x, 0);
    EXPECT_EQ(r[270].y, 0);
    EXPECT_EQ(r[271].Pointilles, 5);
    EXPECT_EQ(r[272].Pointilles, 0);
    EXPECT_NEAR(r.back().x, U, 1e-9);
    EXPECT_NEAR(r.back().y, -3 * U, 1e-9);
    EXPECT_EQ(r.back().Couleur, 12);
}

// 6580: ten units dotted down the line of greatest slope, turned by Ro.
TEST(Reglette, PlusGrandePente) {
    Banc b;
    b.Type(1750);
    const double U = b.e.dimensions.Unite, Ro = b.e.plan.Ro;
    const std::vector<PointXY> r = b.Tracer(4060);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].Commentaire, " PGPD°'");
    EXPECT_EQ(r[0].Pointilles, 5);
    EXPECT_EQ(r[1].Pointilles, 2);
    EXPECT_EQ(r[2].Pointilles, 2);
    EXPECT_NEAR(r[2].x, -10 * std::sin(Rd(Ro)) * U, 0.006);
    EXPECT_NEAR(r[2].y, -10 * std::cos(Rd(Ro)) * U, 0.0006);
}

// 5120 on 2060: each point is where the ray from a rod's tip (the rod Va1
// radii long, pointing to the hour line's azimuth of a horizontal dial)
// away from the 3-D Sun meets the unit cylinder: its height below the
// tip, and its azimuth round the cylinder as the developed x.
TEST(CylindreStyles, RayonDeLaTige) {
    for (double phi : {48.83, -33.9, 0.5, 65.0}) {
        Banc b;
        b.Type(2060, phi);
        const double U = b.e.dimensions.Unite, va1 = b.e.dimensions.Va1;
        const std::vector<PointXY> r = b.Tracer(3030);
        int verifies = 0;
        for (double he = 5; he <= 19; he += 1) {
            for (double de = -24; de <= 24; de += 6) {
                const std::string com =
                    " Dr. H Vr entre solstices  " + std::string(" ") + " H. :  " + SexaHm(he) + "De : " + SexaDm(de);
                const std::vector<PointXY> p = Avec(r, com);
                if (p.empty()) continue;  // no shadow on the cylinder for this Sun
                const double H = (he - 12) * 15;
                const banc_graphes::V3 s = banc_graphes::Soleil(de, H, phi);
                // The rod's azimuth: the hour line of a horizontal dial.
                const double sg = phi > 0 ? 1 : -1;
                const double P = Deg(std::atan2(std::sin(Rd(phi)) * std::sin(Rd(H)) * sg, std::cos(Rd(H)) * sg));
                const banc_graphes::V3 u{-std::sin(Rd(P)), -std::cos(Rd(P)), 0};  // from the south, west positive
                const banc_graphes::V3 T = (1 + va1) * u;
                const double sxy = s.x * s.x + s.y * s.y, ts = T.x * s.x + T.y * s.y;
                const double t = (ts - std::sqrt(ts * ts - sxy * (1 + va1) * (1 + va1) + sxy)) / sxy;
                const banc_graphes::V3 Q = T - t * s;
                EXPECT_NEAR(p[0].y, Q.z * U, 0.02) << phi << " " << he << " " << de;
                const double azQ = Deg(std::atan2(-Q.x, -Q.y)) + 90 - 90 * sg;
                EXPECT_NEAR(std::remainder(-p[0].x / U - Rd(azQ), 2 * 3.14159265358979323846), 0, 1e-3)
                    << phi << " " << he << " " << de;
                ++verifies;
            }
        }
        EXPECT_GT(verifies, 0) << phi;
    }
}

// 5740's arcs: seven of them, the solstices' and the equinox's red and
// width 2, the first point of each stretch written twice; the signs anchored.
TEST(CylindreStyles, ArcsZodiacaux) {
    Banc b;
    b.Type(2060);
    const std::vector<PointXY> r = b.Tracer(3490);
    std::vector<Ligne> arcs = banc_style::Lignes(r);
    ASSERT_FALSE(arcs.empty());
    int rouges = 0;
    for (const Ligne& l : arcs) {
        ASSERT_GE(l.size(), 2u);
        EXPECT_EQ(l[0].x, l[1].x);
        EXPECT_EQ(l[0].y, l[1].y);
        for (const PointXY& p : l) {
            // Night records take the writer's night look (colour 0, width 1).
            if (p.Couleur == 0) continue;
            EXPECT_TRUE((p.Couleur == 12 && p.Gras == 2) || (p.Couleur == 10 && p.Gras == 1));
            rouges += p.Couleur == 12;
        }
    }
    EXPECT_GT(rouges, 0);
    for (double lv : {90.0, 180.0, 270.0}) {
        for (const PointXY& p : Avec(r, "Lv : " + SexaDm(lv))) {
            if (p.Couleur != 0) {
                EXPECT_EQ(p.Couleur, 12) << lv;
            }
        }
    }
    EXPECT_FALSE(Avec(r, "Arc du calendrier zodiacalLv : " + SexaDm(120)).empty());
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(b.AncreSigne(s, 0).drapeau, 1) << s;
}

// 5120 reached by an indication other than 3030 or 3070 gives the family's
// message, after the opening record; so does a graphism not of the family.
TEST(CylindreStyles, RenvoiNonProgramme) {
    Banc b;
    b.Type(2060);
    b.e.cadran.Catalogue_Indications.FixerGraphisme(3490, 5120);
    b.t.dialogues.Message(" Graphisme non programmé, fami12  N° :   5120");
    b.Dessiner(3490);
    EXPECT_EQ(b.RecordsDe(3490).size(), 1u);
    b.e.cadran.Catalogue_Indications.FixerGraphisme(3490, 5999);
    b.t.dialogues.Message(" Graphisme non programmé, fami12  N° :   5999");
    b.Dessiner(3490);
    EXPECT_EQ(b.RecordsDe(3490).size(), 1u);
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

// The fronts' answers to a graphism they do not draw, from one table.
TEST(CylindreStyles, TableDesRenvois) {
    struct Cas {
        int famille, numero;
        const char* message;
    } cas[] = {{8, 5999, " Graphismes Fami 8 ZidIrAdad"},
               {12, 5120, " Graphisme non programmé, fami12  N° :   5120"},
               {12, 0, " Graphisme non programmé, fami12  N° :   0"},
               {3, 5680, ""},
               {5, 5260, ""},
               {10, 5999, ""}};
    for (const Cas& c : cas) EXPECT_EQ(MessageNonProgrammeFamille(c.famille, c.numero), c.message) << c.famille;
}

// Golden files, header and fixed clock included, at Paris.
TEST(Reglette, FichiersDeReference) {
    {
        Banc b;
        b.Type(1750);
        b.Dessiner(3030);
        b.Dessiner(4040);
        b.Dessiner(3980);
        ComparerAuFichierDeReference("graphics", "reglette_1750_5060_6260_6510.txt", b.Contenu());
    }
    {
        Banc b;
        b.Type(2060);
        b.Dessiner(3030);
        ComparerAuFichierDeReference("graphics", "cylindre_2060_5120.txt", b.Contenu());
    }
}
