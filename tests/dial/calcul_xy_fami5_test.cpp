// Shadow point of the astrolabes: worked values, the limit circle, the
// explanation added at a sign boundary, and the 3-D check from the Sun's
// equatorial vector.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_xy.h"
#include "geometrie_3d.h"

namespace {

// The limit declination that the family's dialogue proposes.
double DeLimite(int type, double Phi) {
    const double ref = std::fabs(Phi) >= 40 && std::fabs(Phi) <= 55 ? 45 * (Phi < 0 ? -1 : 1) : Phi;
    if (ref >= 0) return std::min(ref - (type == 1000 ? 86 : 76), -26.0);
    return std::max(ref + (type == 1000 ? 86 : 76), 26.0);
}

TEST(CalculXyFami5, CarteEtLimite) {
    BancXy b;
    b.Lieu(48.83).Plan(0, 0).Type(1000);
    b.e.dimensions.De_Limite = -41;
    b.Soleil(0, 90).Calculer();
    // rho = 1 at the equator, divided by the limit circle's 131 / 90.
    EXPECT_TRUE(Proche(b.Xk(), 90.0 / 131, 1e-12));
    EXPECT_TRUE(Proche(b.Yk(), 0, 1e-12));
    EXPECT_TRUE(Proche(b.e.point.Rayon_Point, 131.0 / 90, 1e-12));
    EXPECT_EQ(b.e.point.EtatPoint, "");
    EXPECT_EQ(b.e.point.EtatJour, "");  // the night mark is cleared too
    // Beyond the limit circle: " n ", the point computed all the same.
    b.Soleil(-45, 0).Calculer();
    EXPECT_EQ(b.e.point.EtatPoint, " n ");
    EXPECT_TRUE(Proche(b.Yk(), (135.0 / 90) / (131.0 / 90), 1e-12));
    // South of the equator the limit is the other way.
    BancXy s;
    s.Lieu(-33.9).Plan(180, 0).Type(1010);
    s.e.dimensions.De_Limite = 42.1;
    s.Soleil(45, 0).Calculer();
    EXPECT_EQ(s.e.point.EtatPoint, " n ");
    s.Soleil(40, 0).Calculer();
    EXPECT_EQ(s.e.point.EtatPoint, "");
}

TEST(CalculXyFami5, ExplicationALaLimiteDUnSigne) {
    // Four segments each ended by CrLf: a report shows five lines, the last
    // a single blank.
    const std::string attendu =
        "\t Procédure calcul xy Fami 5  case 1010 \r\n "
        "\t Formule : Om = tanD((90 - De * Sgn(Phi)) / 2) \r\n "
        "\t Formule :  X = Om * sinD(aH),                           Y = Om * cosD(aH) * Sgn(Phi)  \r\n "
        "Om =+0.57735\t X= +0.5\t Y= +0.28868 \r\n ";
    struct Cas {
        double Lv;
        bool texte;
    } cas[] = {{60, true}, {60.0001, false}, {0, true}, {330, true}, {45, false}};
    for (const auto& c : cas) {
        BancXy b;
        b.Lieu(48.83).Plan(0, 0).Type(1010);
        b.e.dimensions.De_Limite = -31;
        b.e.rapport.TexteRapport = "avant";
        b.e.astre.Lv = c.Lv;
        b.Soleil(30, 60).Calculer();
        EXPECT_EQ(b.e.rapport.TexteRapport, c.texte ? "avant" + attendu : "avant") << c.Lv;
    }
}

// 3-D: from the Sun's vector in the equatorial frame, its angle d from the
// pole of the place's hemisphere and its hour direction; the sky map puts it
// at d / 90, the stereographic projection from the opposite pole at
// tan(d / 2), each scaled to the limit circle. On the equator the plate is
// the northern one: its pole is the north pole.
TEST(CalculXyFami5, Controle3DVecteurEquatorial) {
    const std::vector<PlanEssai> horizontal = {{0, 0, "horizontal"}};
    for (int type : {1000, 1010}) {
        const int compares = ParcourirGrille(
            LieuxEssai, horizontal,
            [type](BancXy& b) {
                b.Type(type);
                b.e.dimensions.De_Limite = DeLimite(type, b.e.lieu.Phi);
                b.e.astre.Lv = 45;
            },
            [type](BancXy& b, const g3::V3& s) {
                const double Phi = b.e.lieu.Phi, sgn = Phi < 0 ? -1 : 1;
                const g3::V3 pole = g3::PoleNord(Phi);
                const g3::V3 e1{std::sin(g3::Rad(Phi)), 0, std::cos(g3::Rad(Phi))}, e2{0, 1, 0};
                const double a = g3::Scal(s, e1), bb = g3::Scal(s, e2), l = std::hypot(a, bb);
                const double d = g3::Deg(std::acos(sgn * g3::Scal(s, pole)));
                const double limite = b.e.dimensions.De_Limite;
                double r;
                if (type == 1000) {
                    r = (d / 90) / ((90 - limite * sgn) / 90);
                } else {
                    r = std::tan(g3::Rad(d / 2)) * std::tan(g3::Rad((limite * sgn + 90) / 2));
                }
                EXPECT_TRUE(ProchePoint(b.Xk(), r * bb / l, r));
                EXPECT_TRUE(ProchePoint(b.Yk(), r * a / l * sgn, r));
            });
        EXPECT_GT(compares, 30) << type;
    }
}

}  // namespace
