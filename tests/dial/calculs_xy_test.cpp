// The shadow-point dispatcher: family table, mirrors, range test, the guard of
// non-finite coordinates and the messages shown once per run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "support/plateforme_scriptee.h"

namespace {

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    Banc() {
        Typo_Cadran_Noms(e);
        EnregistrerGeometrieCadran(e);
    }
    // Family 3 (type 810) computed by a stand-in that sets the given point.
    void FamilleTrois(double x, double y) {
        e.cadran.Typca = 810;
        EnregistrerCalculFamille(e, 3, [x, y](Etat& s) {
            s.point.Xk = x;
            s.point.Yk = y;
        });
    }
};

TEST(CalculsXy, TestDesVingtUnitesApresLesMiroirs) {
    struct Cas {
        double x, y;
        int inverserX, inverserY;
        double xk, yk;
        const char* etat;
    } cas[] = {
        {-25, 3, 0, 0, -25, 3, "x trop grand"},   {25, -21, 0, 0, 25, -21, "y trop grand"},
        {20, -20, 0, 0, 20, -20, ""},             {3, 4, -1, 0, -3, 4, ""},
        {3, 4, 0, -1, 3, -4, ""},                 {-25, 1, -1, -1, 25, -1, "x trop grand"},
    };
    for (const auto& c : cas) {
        Banc b;
        b.FamilleTrois(c.x, c.y);
        b.e.dessin.InverserX = c.inverserX;
        b.e.dessin.InverserY = c.inverserY;
        Calculs_xy_Répartition(b.e);
        EXPECT_EQ(b.e.point.Xk, c.xk);
        EXPECT_EQ(b.e.point.Yk, c.yk);
        EXPECT_EQ(b.e.point.EtatPoint, c.etat) << c.x << " " << c.y;
        EXPECT_EQ(b.e.cadran.Fami, 3);
    }
}

TEST(CalculsXy, FamilleHuitGardeLePointEtLeMiroirSApplique) {
    Banc b;
    b.e.cadran.Typca = 1300;
    b.e.point.Xk = 2;
    b.e.point.Yk = 5;
    b.e.dessin.InverserX = -1;
    Calculs_xy_Répartition(b.e);
    EXPECT_EQ(b.e.point.Xk, -2);
    Calculs_xy_Répartition(b.e);
    EXPECT_EQ(b.e.point.Xk, 2);
    EXPECT_EQ(b.e.point.Yk, 5);
    EXPECT_EQ(b.e.point.EtatPoint, "");
    EXPECT_EQ(b.e.cadran.Fami, 8);
}

TEST(CalculsXy, MessagesUneFoisParPassage) {
    Banc b;
    // A family without its computation (9, taken out of the table), an
    // uncatalogued type, and family 14 (no catalogued type has it: one is
    // made here).
    EnregistrerCalculFamille(b.e, 9, {});
    b.e.cadran.Catalogue_Cadrans.FixerFamille(2975, 14);
    b.t.dialogues.Message(" ZidIrAdad : calculs xy non développés")
        .Message(" ZidIrAdad procédure Calculs_xy_Répartition  Fami  0 Typca :  5000")
        .Message(" ZidIrAdad procédure Calculs_xy_Répartition  Fami  0 Typca : -1")
        .Message(" ZidIrAdad : calculs xy non développés");
    b.e.point.Xk = 7;
    b.e.point.Yk = 8;
    for (int type : {2090, 2090, 5000, 5000, -1}) {
        b.e.cadran.Typca = type;
        b.e.point.EtatPoint = "";
        Calculs_xy_Répartition(b.e);
        EXPECT_EQ(b.e.point.EtatPoint, EtatNonProgramme) << type;
        EXPECT_EQ(b.e.point.Xk, 7);
        EXPECT_EQ(b.e.point.Yk, 8);
    }
    EXPECT_EQ(b.e.cadran.Fami, 0);
    // A new run shows the message again.
    CommencerPassage(b.e);
    b.e.cadran.Typca = 2975;
    Calculs_xy_Répartition(b.e);
    EXPECT_EQ(b.e.cadran.Fami, 14);
    EXPECT_EQ(b.e.point.EtatPoint, EtatNonProgramme);
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

TEST(CalculsXy, CoordonneeNonFinieRemplaceeParZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Cas {
        double x, y;
        const char* etat;
    } cas[] = {{nan, 1, "x trop grand"}, {1, inf, "y trop grand"}, {-inf, nan, "y trop grand"}};
    for (const auto& c : cas) {
        Banc b;
        b.FamilleTrois(c.x, c.y);
        b.e.dessin.InverserX = -1;
        Calculs_xy_Répartition(b.e);
        EXPECT_TRUE(std::isfinite(b.e.point.Xk));
        EXPECT_TRUE(std::isfinite(b.e.point.Yk));
        EXPECT_EQ(b.e.point.EtatPoint, c.etat);
    }
}

TEST(CalculsXy, UnStatutDuPlanSurvitALaFamille) {
    // Paris, a south wall, a summer evening Sun in the north-west: above the
    // horizon, behind the plane.
    Banc b;
    b.e.lieu.Phi = 48.83;
    b.e.plan.Dg = 0;
    b.e.plan.Z = 90;
    b.e.astre.De = 23;
    b.e.astre.aH = 110;
    Azimut_et_hauteur(b.e);
    Angles_YGK_Et_GKS(b.e);
    ASSERT_GT(b.e.astre.ha, 0);
    ASSERT_EQ(b.e.point.EtatPoint, "N.E.");
    ASSERT_EQ(b.e.point.EtatJour, "");
    b.FamilleTrois(1, 1);
    Calculs_xy_Répartition(b.e);
    EXPECT_EQ(b.e.point.EtatPoint, "N.E.");
    EXPECT_EQ(b.e.point.Xk, 1);
    // Beyond 20 units the range status replaces it.
    b.FamilleTrois(1, 30);
    Calculs_xy_Répartition(b.e);
    EXPECT_EQ(b.e.point.EtatPoint, "y trop grand");
}

TEST(CalculsXy, FamilleEcriteAChaqueAppel) {
    Banc b;
    for (int f = 1; f <= 15; ++f) EnregistrerCalculFamille(b.e, f, [](Etat&) {});
    b.t.dialogues.Message(" ZidIrAdad procédure Calculs_xy_Répartition  Fami  0 Typca :  5000");
    struct Cas {
        int type, fami;
    } cas[] = {{1300, 8}, {810, 3}, {700, 2}, {2090, 9}, {5000, 0}, {2510, 15}, {200, 1}};
    for (const auto& c : cas) {
        b.e.cadran.Fami = 99;
        b.e.cadran.Typca = c.type;
        Calculs_xy_Répartition(b.e);
        EXPECT_EQ(b.e.cadran.Fami, c.fami) << c.type;
    }
}

// A family that abandons (an unhandled type, Cancel to its box) stops the
// call there: no mirror, no range test, and the core's pole point gives the
// plane its Psi back.
TEST(CalculsXy, UnAbandonDeLaFamilleTraverseLeRepartiteur) {
    Banc b;
    EnregistrerCalculFamille(b.e, 1, [](Etat& s) {
        s.point.Xk = 50;
        throw ActionAbandonnee(" type non traité", Boutons::OK, "");
    });
    b.e.cadran.Typca = 200;
    b.e.point.Xk = 3;
    b.e.dessin.InverserX = -1;
    EXPECT_THROW(Calculs_xy_Répartition(b.e), ActionAbandonnee);
    EXPECT_EQ(b.e.point.Xk, 50);
    EXPECT_EQ(b.e.point.EtatPoint, "");

    EnregistrerCalculFamille(b.e, 3, [](Etat&) { throw ActionAbandonnee(" annulé", Boutons::OK, ""); });
    b.e.cadran.Typca = 810;
    b.e.cadran.Fami = 3;
    b.e.plan.Psi = 0.02;
    EXPECT_THROW(Point_Pole_Cadran(b.e), ActionAbandonnee);
    EXPECT_EQ(b.e.plan.Psi, 0.02);
}

// The core's pole point reaches the family computation through the
// registered dispatcher, mirrors included.
TEST(CalculsXy, PointDuPoleParLeRepartiteur) {
    Banc b;
    b.e.lieu.Phi = 48.83;
    b.e.plan.Dg = -28;
    b.e.plan.Z = 90;
    Coordonnées_CHE(b.e);
    // A south wall faces the south pole: the pole point is that one.
    ASSERT_LT(b.e.plan.Psi, 0);
    double deVu = 0;
    int familleVue = 0;
    EnregistrerCalculFamille(b.e, 3, [&](Etat& s) {
        deVu = s.astre.De;
        familleVue = s.cadran.Fami;
        s.point.Xk = 1.234;
        s.point.Yk = -2.345;
    });
    b.e.cadran.Typca = 810;
    b.e.cadran.Fami = 3;
    b.e.dessin.InverserX = -1;
    Point_Pole_Cadran(b.e);
    EXPECT_EQ(deVu, -90);
    EXPECT_EQ(familleVue, 3);
    EXPECT_EQ(b.e.astre.Xpole, -1.23);
    EXPECT_EQ(b.e.astre.Ypole, -2.35);
    EXPECT_EQ(b.e.astre.AnglePole, Atan2D(-1.23, 2.35));
}

// The messages of a family computation go through the run's memory: each
// text once per run, the answer given back as if shown after that.
TEST(CalculsXy, MessagesDUneFamilleUneFoisParPassage) {
    Banc b;
    std::vector<int> reponses;
    EnregistrerCalculFamille(b.e, 3, [&](Etat& s) {
        reponses.push_back(MessageUneFoisParPassage(s, " premier", Boutons::OKAnnuler, "Famille 3", Reponse::OK));
        reponses.push_back(MessageUneFoisParPassage(s, " second", Boutons::OK, "Famille 3"));
        // The same text under another title is another message.
        reponses.push_back(MessageUneFoisParPassage(s, " premier", Boutons::OK, "Autre"));
    });
    b.e.cadran.Typca = 810;
    b.t.dialogues.Message(" premier", Reponse::Annuler).Message(" second").Message(" premier");
    for (int i = 0; i < 3; ++i) Calculs_xy_Répartition(b.e);
    EXPECT_EQ(reponses, (std::vector<int>{2, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(b.t.dialogues.Epuise());
    CommencerPassage(b.e);
    b.t.dialogues.Message(" premier").Message(" second").Message(" premier");
    Calculs_xy_Répartition(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 6u);
    EXPECT_EQ(j[0].titre, "Famille 3");
    EXPECT_EQ(j[0].boutons, Boutons::OKAnnuler);
    EXPECT_EQ(j[2].titre, "Autre");
}

}  // namespace
