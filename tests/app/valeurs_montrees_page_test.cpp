// A page shows the values of what it shows: page 8's orientation box those
// its drawing was made with (a town clicked on page 3 afterwards changes it
// only at the next drawing), page 5's angles of the plane (Psi, Ro, S', Sigma)
// those of the place in force, computed for the page without changing the
// plane's angles that the next drawing establishes.
#include <gtest/gtest.h>

#include <cmath>

#include "banc_pages.h"
#include "catalogue/listes_indications.h"
#include "core/nombres.h"
#include "dial/page5.h"
#include "drawing/page8.h"
#include "pages_du_programme.h"

namespace {

// Psi, the angle of the polar style with a plane of declination Dg and
// inclination Z at latitude Phi, from the plane's normal and the pole.
double PsiAttendu(double Phi, double Dg, double Z) {
    const double r = std::acos(-1.0) / 180;
    return std::asin(std::sin(Phi * r) * std::cos(Z * r) - std::cos(Phi * r) * std::sin(Z * r) * std::cos(Dg * r)) / r;
}

struct BancValeurs : banc::Banc {
    PagesDuProgramme p;
    BancValeurs() { p.EnregistrerTout(e, pages, actions); }
    ~BancValeurs() { p.LibererTout(); }
};

TEST(ValeursMontrees, LaPage8MontreCellesDeSonDessin) {
    BancValeurs b;
    ExecuterAction(b.e, [&] { b.actions.Executer(b.e, ActionPage::DessinPage8); });
    Form8& p8 = b.p.dessin->Page8();
    const std::string dessin = p8.LireTexte("Text3");
    EXPECT_NE(dessin.find("Phi  =  48.83°"), std::string::npos) << dessin;
    b.Ville(QStringLiteral("Nice"));
    ASSERT_EQ(b.e.lieu.Lieu, "Nice");
    EXPECT_EQ(p8.LireTexte("Text3"), dessin) << "the drawing is still the one of Paris";
    ExecuterAction(b.e, [&] { b.actions.Executer(b.e, ActionPage::DessinPage8); });
    EXPECT_EQ(p8.LireTexte("Text3"), TexteOrientation(b.e));
    EXPECT_NE(p8.LireTexte("Text3"), dessin);
}

TEST(ValeursMontrees, LaPage5MontreLesAnglesDuLieuEnVigueur) {
    BancValeurs b;
    b.p.cadran->MontrerPage5();
    Form5& p5 = b.p.cadran->Page5();
    const EtatPlan plan = b.e.plan;
    b.Ville(QStringLiteral("Nice"));
    ASSERT_EQ(b.e.lieu.Lieu, "Nice");
    const double psi = PsiAttendu(b.e.lieu.Phi, b.e.plan.Dg, b.e.plan.Z);
    EXPECT_EQ(p5.LireTexte("Text11"), ArrondiTexte(psi, 3));
    EXPECT_NEAR(LireNombre(p5.LireTexte("Text11")), psi, 1e-3);
    // The plane's angles in the state are those that were there.
    EXPECT_EQ(b.e.plan.Psi, plan.Psi);
    EXPECT_EQ(b.e.plan.Ro, plan.Ro);
    b.Ville(QStringLiteral("Paris"));
    EXPECT_NEAR(LireNombre(p5.LireTexte("Text11")), PsiAttendu(b.e.lieu.Phi, b.e.plan.Dg, b.e.plan.Z), 1e-3);
}

}  // namespace
