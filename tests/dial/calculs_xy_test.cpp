// The shadow-point dispatcher: family table, mirrors, range test, the guard of
// non-finite coordinates and the messages shown once per run.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalogue/types_cadrans.h"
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
    Banc b;
    b.FamilleTrois(1, 1);
    b.e.point.EtatPoint = "N.E.";
    Calculs_xy_Répartition(b.e);
    EXPECT_EQ(b.e.point.EtatPoint, "N.E.");
}

}  // namespace
