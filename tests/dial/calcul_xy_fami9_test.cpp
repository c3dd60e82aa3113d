// Shadow point of the portable altitude dials: the date circles, the
// horseshoe's size, the rules turned to the Sun, the conical shepherd's check
// message, the box of a type not handled, and the 3-D shadow lengths.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "core/erreurs.h"
#include "dial/calculs_xy_familles.h"
#include "geometrie_3d.h"

namespace {

TEST(CalculXyFami9, CerclesDesDates) {
    // The plumb line at the Sun's height, on the circle of the date.
    struct Cas {
        int type;
        double Lv, r;
    } cas[] = {{1400, 270, 1.008}, {1400, 90, 0.63}, {1410, 90, 1}, {1410, 270, 1.0 / 3}, {1410, 0, 2.0 / 3}};
    for (const auto& c : cas) {
        BancXy b;
        b.Type(c.type);
        b.e.astre.Lv = c.Lv;
        b.e.astre.ha = 30;
        b.e.point.EtatPoint = "N.E.";
        b.Calculer();
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.Lv));
        EXPECT_EQ(b.e.point.EtatPoint, "");
        EXPECT_TRUE(Proche(b.Xk(), 0.5 * c.r, 1e-12));
        EXPECT_TRUE(Proche(b.Yk(), -std::cos(g3::Rad(30)) * c.r, 1e-12));
    }
}

TEST(CalculXyFami9, FerACheval) {
    // Below 5 degrees the height is held at 5 (the shared ha changes); the
    // date turns the point round the circle; the dial's size is the shadow at
    // 5 degrees plus one percent, in millimetres.
    BancXy b;
    b.Type(1420);
    b.e.dimensions.Unite = 5;
    b.e.astre.ha = 2;
    b.e.astre.Lv = 0;  // L = 90: the point on +y
    b.Calculer();
    EXPECT_EQ(b.e.astre.ha, 5);
    EXPECT_TRUE(Proche(b.Yk(), 1 / std::tan(g3::Rad(5)), 1e-12));
    EXPECT_TRUE(Proche(b.Xk(), 0, 1e-12));
    EXPECT_EQ(b.e.graphismes.CotePortable, 57.722);  // 5 mm x 11.430 x 1.01

    // Cycloid (1430) and astroid (1431) styles: the distance grows with the height.
    for (int type : {1430, 1431}) {
        const bool astroide = type == 1431;
        BancXy c;
        c.Type(type);
        c.e.dimensions.Va2 = 0.1;
        c.e.astre.ha = 60;
        c.e.astre.Lv = 270;  // L = 360: the point on +x
        c.Calculer();
        EXPECT_TRUE(Proche(c.Xk(), astroide ? 1 - 0.5 + 0.1 : 2 * g3::Rad(60) + 0.1, 1e-12)) << astroide;
    }
}

TEST(CalculXyFami9, ReglesTourneesVersLeSoleil) {
    // The Egyptian rule turns the plane to the Sun (Dg := Az), keeps GKS at 8
    // or more, and lays the date across a template Va1 mm wide.
    BancXy b;
    b.Lieu(48.83).Plan(0, 0).Type(1440);
    b.e.dimensions.Va1 = 80;
    b.e.dimensions.Unite = 20;
    b.e.astre.Lv = 0;
    b.e.astre.Az = 40;
    b.e.astre.ha = 3;
    b.Calculer();
    EXPECT_EQ(b.e.plan.Dg, b.e.astre.Az);
    EXPECT_EQ(b.e.astre.GKS, 8);
    EXPECT_TRUE(Proche(b.Yk(), -7.115369722384204, 1e-12));
    EXPECT_EQ(b.e.point.EtatJour, "qq");
    EXPECT_EQ(b.e.dimensions.Va2, 4);
    EXPECT_TRUE(Proche(b.Xk(), 0, 1e-12));  // L = 90: the middle of the template

    // A zero unit leaves Va2 alone and gives a range status.
    BancXy z;
    z.Lieu(48.83).Plan(0, 0).Type(1450);
    z.e.dimensions.Va1 = 150;
    z.e.dimensions.Va2 = 3;
    z.e.dimensions.Unite = 0;
    z.e.astre.Lv = 30;
    z.Soleil(10, 20).Calculer();
    EXPECT_EQ(z.e.dimensions.Va2, 3);
    EXPECT_EQ(z.e.point.EtatPoint, "x trop grand");
    EXPECT_TRUE(std::isfinite(z.Xk()));

    // The stepped dial with the Sun in its plane once turned to it (ha = -Z
    // gives GKS exactly 0): a range status, never inf.
    BancXy g;
    g.Lieu(48.83).Type(1450);
    g.e.plan.Z = 20;
    g.e.dimensions.Va1 = 150;
    g.e.dimensions.Unite = 50;
    g.e.astre.Az = 30;
    g.e.astre.ha = -20;
    g.Calculer();
    EXPECT_EQ(g.e.astre.GKS, 0);
    EXPECT_EQ(g.e.point.EtatPoint, "y trop grand");
    EXPECT_TRUE(std::isfinite(g.Yk()));
}

TEST(CalculXyFami9, BergerConiqueVerifieSonSommet) {
    // The dialogue's cone: Z 84.72, 75 % of the circumference, apex 314.857 mm
    // above the zero line, style 27.5 mm. The two ways to the distance along
    // the generatrix agree while 0 < ha + Z < 180.
    const auto preparer = [](BancXy& b) {
        b.Lieu(48.83).Type(2140);
        b.e.plan.Z = 84.72;
        b.e.dimensions.Va1 = 1.5;
        b.e.dimensions.Va3 = 314.857;
        b.e.dimensions.Unite = 27.5;
        b.e.astre.Lv = 30;
    };
    BancXy b;
    preparer(b);
    for (double ha : {5.0, 30.0, 60.0, 89.0}) {
        b.e.astre.ha = ha;
        b.e.astre.Az = 40;
        b.Calculer();
        EXPECT_EQ(b.e.point.EtatPoint, "") << ha;
        EXPECT_EQ(b.e.plan.Dg, 0);
        EXPECT_EQ(b.e.astre.Az, 0);
    }
    // Beyond 180 - Z: "qq" and the check's message, once in the run (the
    // family's own statuses, before the dispatcher's range test).
    b.t.dialogues.Message("  ZidIrAdad sommet / k");
    for (double ha : {95.5, 96.0}) {
        b.e.astre.ha = ha;
        Calcul_xy_Fami9(b.e);
        EXPECT_EQ(b.e.point.EtatPoint, "qq") << ha;
    }
    EXPECT_TRUE(b.t.dialogues.Epuise());
    // Night: "qq" on the day mark.
    b.e.astre.ha = -7;
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatJour, "qq");
}

TEST(CalculXyFami9, TypesSansCalcul) {
    for (int type : {1460, 2148}) {
        BancXy b;
        b.Type(type).PointConnu();
        b.e.point.EtatPoint = "N.E.";
        b.e.point.EtatJour = " Nuit ";
        b.Calculer();
        EXPECT_TRUE(b.PointInchange());
        EXPECT_EQ(b.e.point.EtatPoint, "N.E.");
        EXPECT_EQ(b.e.point.EtatJour, " Nuit ");
    }
}

TEST(CalculXyFami9, TypeNonProgrammeOKOuAnnuler) {
    const std::string message = " ZidIrAdad procédure calculs xy  cadrans fami 9 ";
    // OK: the point unchanged, marked, and the box not shown again this run.
    BancXy b;
    b.t.dialogues.Message(message, Reponse::OK);
    b.Type(2090).PointConnu().Calculer().Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, EtatNonProgramme);
    EXPECT_TRUE(b.PointInchange());
    EXPECT_EQ(b.e.reglages.ReponseTexte, "1");
    ASSERT_EQ(b.t.dialogues.Journal().size(), 1u);
    EXPECT_EQ(b.t.dialogues.Journal()[0].boutons, Boutons::OKAnnuler);
    // Cancel: the action is abandoned with the same message.
    for (int type : {2180, 2190}) {
        BancXy c;
        c.t.dialogues.Message(message, Reponse::Annuler);
        const auto a = c.Type(type).CalculerAbandon();
        ASSERT_TRUE(a) << type;
        EXPECT_EQ(a->Prompt(), message);
        EXPECT_EQ(a->Titre(), "");
        EXPECT_EQ(c.e.reglages.ReponseTexte, "2");
    }
}

// 3-D: the horseshoe's radius is the shadow length of a vertical gnomon of
// unit height; the Egyptian rule's |y| that of a unit right style on the
// plane turned to the Sun (inclined by Z). Only where the dials do not hold
// the height (5 degrees) or GKS (8 degrees).
TEST(CalculXyFami9, Controle3DLongueursDOmbre) {
    const std::vector<PlanEssai> horizontal = {{0, 0, "horizontal"}};
    int compares = ParcourirGrille(
        LieuxEssai, horizontal,
        [](BancXy& b) {
            b.Type(1420);
            b.e.dimensions.Unite = 5;
            b.e.astre.Lv = 123;
        },
        [](BancXy& b, const g3::V3& s) {
            if (s.z < std::sin(g3::Rad(5))) return;  // the height is held at 5 degrees there
            const g3::V3 ombre = g3::V3{0, 0, 1} - (1 / s.z) * s;
            EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), std::hypot(ombre.x, ombre.y)));
        });
    for (double Z : {0.0, 7.0}) {
        compares += ParcourirGrille(
            LieuxEssai, horizontal,
            [Z](BancXy& b) {
                b.Type(1440);
                b.e.plan.Z = Z;
                b.e.dimensions.Va1 = 80;
                b.e.dimensions.Unite = 20;
                b.e.astre.Lv = 123;
            },
            [Z](BancXy& b, const g3::V3& s) {
                const g3::Plan pl = g3::PlanDuCadran(b.e.astre.Az, Z);
                const g3::P2 t = g3::OmbreDuStyle(pl, s);
                EXPECT_TRUE(Proche(std::fabs(b.Yk()), g3::Norme2(t)));
            },
            [](const BancXy& b) { return b.SansStatut() && b.e.astre.GKS != 8; });
    }
    EXPECT_GT(compares, 60);
}

}  // namespace
