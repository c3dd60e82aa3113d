// Shadow point of the analemmatic dials: worked values and date factors, the
// polar analemmatic dial, the messages for what is not handled, and the 3-D
// check that the hour point, seen from the date point, lies along the shadow
// of a vertical gnomon.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "dial/calculs_xy_familles.h"
#include "geometrie_3d.h"

namespace {

// A horizontal analemmatic dial, Dg as its dialogue forces it.
BancXy& Analemmatique(BancXy& b, double Phi, int type, int indication) {
    b.Lieu(Phi).Plan(Phi > 0 ? 0 : 180, 0).Type(type);
    b.e.cadran.Numéro_Indication = indication;
    return b;
}

TEST(CalculXyFami4, PointsDesHeuresEtDesDates) {
    const double s30 = 0.5, sPsi = std::sin(g3::Rad(48.83)), cPsi = std::cos(g3::Rad(48.83));
    const double t10 = std::tan(g3::Rad(10));
    struct Cas {
        double Phi;
        int type, indication;
        double aH, xk, yk;
    } cas[] = {
        {48.83, 900, 3030, 0, 0, sPsi},
        {48.83, 900, 3030, 30, s30, sPsi * std::cos(g3::Rad(30))},
        {-48.83, 900, 3030, 30, -s30, sPsi * std::cos(g3::Rad(30))},  // x changes sign, y does not
        {48.83, 980, 3360, 30, 0, cPsi * t10},
        {48.83, 900, 3390, 30, 0, cPsi * t10},
        {-48.83, 900, 3370, 30, 0, -cPsi * t10},
        {48.83, 900, 3400, 30, -s30, -std::cos(g3::Rad(30)) * sPsi + sPsi + t10 * cPsi},
        {48.83, 900, 3440, 30, -s30, -std::cos(g3::Rad(30)) * sPsi + sPsi + t10 * cPsi},
    };
    for (const auto& c : cas) {
        BancXy b;
        Analemmatique(b, c.Phi, c.type, c.indication);
        b.Soleil(10, c.aH).Calculer();
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.indication) + " Phi " + std::to_string(c.Phi));
        EXPECT_TRUE(Proche(b.Xk(), c.xk, 1e-9));
        EXPECT_TRUE(Proche(b.Yk(), c.yk, 1e-9));
    }
}

TEST(CalculXyFami4, FacteursDeDate) {
    // Both coordinates scaled by F; the hour point at aH 30 shows it.
    struct Cas {
        double Phi;
        int type;
        double Lv, De, F;
    } cas[] = {
        {48.83, 930, 270, -23.44, 1},              // A = 0: F = 1 north of the equator
        {-48.83, 930, 270, -23.44, 1 + 180.0 / 270},  // and 1 + 180 / 270 south of it
        {48.83, 930, 90, 23.44, 1 + 180.0 / 270},  // A = 180
        {48.83, 940, 90, 23.44, 1 + (23.44 + 23.44) / 70},
        {-48.83, 940, 90, 23.44, 1 + (-23.44 + 23.44) / 70},
        {48.83, 950, 300, -12, 1 + 30.0 / 500},    // B = 390 - 360
        {48.83, 950, 180, 0, 1 + 270.0 / 500},
    };
    for (const auto& c : cas) {
        for (int indication : {3030, 3360}) {
            BancXy b;
            Analemmatique(b, c.Phi, c.type, indication);
            b.e.astre.Epsi = 23.44;
            b.e.astre.Lv = c.Lv;
            b.e.astre.De = c.De;
            b.e.astre.aH = 30;
            b.Calculer();
            const double sg = c.Phi > 0 ? 1 : -1, Psi = g3::Rad(b.e.plan.Psi);
            SCOPED_TRACE(std::to_string(c.type) + " Lv " + std::to_string(c.Lv) + " " + std::to_string(indication));
            if (indication == 3030) {
                EXPECT_TRUE(Proche(b.Xk(), 0.5 * sg * c.F, 1e-12));
                EXPECT_TRUE(Proche(b.Yk(), std::sin(Psi) * std::cos(g3::Rad(30)) * sg * c.F, 1e-12));
            } else {
                EXPECT_EQ(b.Xk(), 0);
                EXPECT_TRUE(Proche(b.Yk(), std::cos(Psi) * std::tan(g3::Rad(c.De)) * sg * c.F, 1e-12));
            }
        }
    }
}

// A plane whose Psi is exactly 0 (the horizontal plane of the equator, the
// style in it) takes the north's side, as the equator does: the hour point,
// the style's place and the date factor of 930 and 940 are those of a Psi
// just above 0, not flattened onto the centre and a factor fixed at its
// middle.
TEST(CalculXyFami4, PsiNulCommeAuNord) {
    struct Cas {
        int type;
        double Lv, De, F;
    } cas[] = {
        {900, 270, -23.44, 1},
        {930, 270, -23.44, 1},
        {930, 90, 23.44, 1 + 180.0 / 270},
        {940, 270, -23.44, 1},
        {940, 90, 23.44, 1 + (23.44 + 23.44) / 70},
    };
    for (const auto& c : cas) {
        if (c.type != 900) {
            EXPECT_TRUE(Proche(*FacteurDateFami4(c.type, c.Lv, c.De, 23.44, 0), c.F, 1e-12)) << c.type << " Lv " << c.Lv;
        }
        for (int indication : {3030, 3360}) {
            BancXy b;
            Analemmatique(b, 0, c.type, indication);
            b.e.plan.Psi = 0;
            b.e.astre.Epsi = 23.44;
            b.e.astre.Lv = c.Lv;
            b.e.astre.De = c.De;
            b.e.astre.aH = 30;
            b.Calculer();
            SCOPED_TRACE(std::to_string(c.type) + " Lv " + std::to_string(c.Lv) + " " + std::to_string(indication));
            EXPECT_TRUE(Proche(b.Xk(), indication == 3030 ? 0.5 * c.F : 0, 1e-12));
            EXPECT_TRUE(Proche(b.Yk(), indication == 3030 ? 0 : std::tan(g3::Rad(c.De)) * c.F, 1e-12));
        }
    }
}

TEST(CalculXyFami4, AnalemmatiquePolaire) {
    // The hour point on the line across the sub-style, the date point along
    // it, the whole turned onto the plane; the rotation is left at -Ro.
    BancXy b;
    b.Lieu(48.83).Plan(30, 52.8616).Type(970);
    b.e.cadran.Numéro_Indication = 3030;
    b.Soleil(10, 20).Calculer();
    const double H = b.e.plan.Sigma - 20;
    EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), std::fabs(std::sin(g3::Rad(H))), 1e-12));
    EXPECT_EQ(b.e.noyau.AngleRotation, -b.e.plan.Ro);
    b.e.cadran.Numéro_Indication = 3360;
    b.Calculer();
    EXPECT_TRUE(Proche(std::hypot(b.Xk(), b.Yk()), std::tan(g3::Rad(10)), 1e-12));
    // Angle between the two directions: a right angle.
    BancXy h;
    h.Lieu(48.83).Plan(30, 52.8616).Type(970);
    h.e.cadran.Numéro_Indication = 3030;
    h.Soleil(10, 20).Calculer();
    EXPECT_LT(std::fabs(h.Xk() * b.Xk() + h.Yk() * b.Yk()), 1e-9);

    // Another indication: " Parent", and the point left as it was, turned
    // as the points of the dial are: (0, 2) goes along the date axis, where
    // the style's place of a declination of 10 degrees is -tan 10 of it.
    const g3::P2 date{b.Xk(), b.Yk()};
    b.t.dialogues.Message(" Parent");
    b.e.cadran.Numéro_Indication = 3340;
    b.e.point.Xk = 0;
    b.e.point.Yk = 2;
    b.e.point.EtatPoint = "";
    b.Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, EtatNonProgramme);
    const double k = -2 / std::tan(g3::Rad(10));
    EXPECT_TRUE(Proche(b.Xk(), k * date.x, 1e-12));
    EXPECT_TRUE(Proche(b.Yk(), k * date.y, 1e-12));
    b.Calculer();  // once per run
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

TEST(CalculXyFami4, IndicationNonProgrammee) {
    BancXy b;
    Analemmatique(b, 48.83, 900, 3100);
    b.t.dialogues.Message(" Non programmé, Fami4, Numéro_Indication : 3100");
    b.Soleil(10, 30).PointConnu().Calculer().Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, EtatNonProgramme);
    EXPECT_TRUE(b.PointInchange());
    ASSERT_EQ(b.t.dialogues.Journal().size(), 1u);
    EXPECT_EQ(b.t.dialogues.Journal()[0].titre, " SVP informer le programmeur");
    EXPECT_EQ(b.t.dialogues.Journal()[0].boutons, Boutons::Information);
}

// 3-D: the mobile style stands on the date point and its shadow reaches the
// hour point, so the hour point minus the date point runs along the shadow of
// a vertical gnomon, for the ordinary dial and the date-scaled ellipses. The
// mobile-style scale (3400) is the other way round: from its point the
// shadow reaches the noon hour point. Horizontal planes, Dg as the dialogues
// force it (0 on the equator for the date-scaled ellipses). On the equator
// the core holds Psi at 1e-7 degree instead of 0: within the tolerance.
TEST(CalculXyFami4, Controle3DOmbreDuGnomonVertical) {
    int compares = 0;
    BancXy b;
    for (int type : {900, 930, 940, 950}) {
        for (double Phi : LieuxEssai) {
            for (double De : DeclinaisonsEssai) {
                for (double aH : AnglesHorairesEssai) {
                    b.Lieu(Phi).Plan(Phi >= 0 ? 0 : 180, 0).Type(type);
                    b.e.astre.Epsi = 23.44;
                    b.e.astre.Lv = 100;
                    b.Soleil(De, aH);
                    if (!b.SansStatut()) continue;
                    const g3::V3 s = g3::Soleil(b.e.astre.Az, b.e.astre.ha);
                    const auto point = [&](int indication) {
                        b.e.cadran.Numéro_Indication = indication;
                        b.Calculer();
                        return g3::P2{b.Xk(), b.Yk()};
                    };
                    const g3::P2 heure = point(3030), date = point(3360);
                    const g3::P2 ombre = g3::DansLePlan(g3::PlanDuCadran(b.e.plan.Dg, 0), (-1) * s);
                    const g3::P2 d = heure - date;
                    SCOPED_TRACE(std::to_string(type) + " Phi " + std::to_string(Phi) + " De " + std::to_string(De) +
                                 " aH " + std::to_string(aH));
                    EXPECT_LT(std::fabs(g3::Vect2(d, ombre)), ToleranceGeometrie * (1 + g3::Norme2(d)) * g3::Norme2(ombre));
                    EXPECT_GT(d.x * ombre.x + d.y * ombre.y, 0);
                    if (type == 900) {
                        b.e.astre.aH = aH;
                        const g3::P2 midi{0, std::sin(g3::Rad(b.e.plan.Psi)) * (Phi >= 0 ? 1 : -1)};
                        const g3::P2 style = point(3400);
                        EXPECT_LT(std::fabs(g3::Vect2(midi - style, ombre)),
                                  ToleranceGeometrie * g3::Norme2(ombre) * (1 + g3::Norme2(midi - style)));
                    }
                    ++compares;
                }
            }
        }
    }
    EXPECT_GT(compares, 100);
}

}  // namespace
