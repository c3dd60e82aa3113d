// The moved dial: the boxes and their proposals (the set-up in force), the
// new plane checked against the plane of origin with 3-D vectors (the
// normal keeps its direction in the equatorial frame of the place), the
// record of the origin, and the latitudes that cannot be taken.
#include <gtest/gtest.h>

#include <string>

#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "saisie_essai.h"

using namespace saisie_essai;

namespace {

const std::string Avertissement =
    " Bien vérifier expérimentalement  \r\n Psi, Sigma, doivent être retrouvés \r\n  Ro "
    "change \r\n  Le cadran doit procurer l'angle horaire";

// A move to latitude `nouvelle` of the dial answered as (lat0, Dg0, Z0).
struct Demenagement {
    Saisie s;
    double nouvelle;
    Demenagement(double n, const std::string& lat0, const std::string& dg0, const std::string& z0)
        : s(700, n, 5, 5), nouvelle(n) {
        // The set-up in force, the one saved: the dial before its move.
        s.e.lieu.Phi = 47.5;
        s.e.plan.Dg = -28;
        s.e.plan.Z = 90;
        s.d.Saisie("Latitude du cadran avant son déménagement ? ", lat0)
            .Saisie("Déclinaison gnomonique du cadran avant son déménagement ? ", dg0)
            .Saisie("Inclinaison du cadran avant son déménagement ? ", z0);
    }
};

}  // namespace

TEST(DemenagementCadran, NouveauPlanGardeLaNormaleEquatoriale) {
    struct Cas {
        double lat0, Dg0, Z0, nouvelle;
    } cas[] = {
        {48.83, -28, 90, 43.3}, {48.83, 0, 0, 43.3}, {48.83, 30, 45, 60}, {-33.9, 120, 70, 48.83},
        {10, -60, 20, -20},     {60, 170, 100, 35},  {45, 90, 90, 45.5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.lat0) + " " + std::to_string(c.Dg0) + " " + std::to_string(c.Z0) + " -> " +
                     std::to_string(c.nouvelle));
        Demenagement m(c.nouvelle, TexteNombre(c.lat0), TexteNombre(c.Dg0), TexteNombre(c.Z0));
        m.s.d.Message(Avertissement);
        Demenagement_Cadran(m.s.e, m.nouvelle);
        const Etat& e = m.s.e;
        EXPECT_EQ(e.lieu.Phi, c.nouvelle);
        EXPECT_EQ(e.plan.Dg, e.dimensions.AzimutCHE);
        EXPECT_EQ(e.plan.Z, e.astre.DistOrtho);
        const Vecteur avant = NormaleEquatoriale(c.lat0, c.Dg0, c.Z0);
        const Vecteur apres = NormaleEquatoriale(e.lieu.Phi, e.plan.Dg, e.plan.Z);
        EXPECT_NEAR(apres.x, avant.x, 1e-6);
        EXPECT_NEAR(apres.y, avant.y, 1e-6);
        EXPECT_NEAR(apres.z, avant.z, 1e-6);
        // The equivalent horizontal dial is kept.
        EXPECT_NEAR(e.plan.Psi, AnglePlanAxe(c.lat0, c.Dg0, c.Z0), 1e-4);
        EXPECT_NEAR(e.dimensions.KmCHE, e.astre.DistOrtho * 20000 / 180, 1e-3);
    }
}

TEST(DemenagementCadran, PlansDemenagesASaPropreLatitude) {
    struct Cas {
        double lat, Dg, Z;
    } cas[] = {{48.83, -28, 90}, {48.83, 30, 45}, {-33.9, 120, 70}, {10, -60, 20}, {60, 170, 100}, {0.5, -135, 60}};
    for (const Cas& c : cas) {
        Demenagement m(c.lat, TexteNombre(c.lat), TexteNombre(c.Dg), TexteNombre(c.Z));
        m.s.d.Message(Avertissement);
        Demenagement_Cadran(m.s.e, m.nouvelle);
        EXPECT_NEAR(m.s.e.plan.Dg, c.Dg, 1e-5) << c.lat << " " << c.Dg;
        EXPECT_NEAR(m.s.e.plan.Z, c.Z, 1e-6) << c.lat << " " << c.Dg;
    }
}

// A horizontal dial of Paris carried to 43.3 degrees: the plane faces north
// and leans by the difference of latitudes.
TEST(DemenagementCadran, CadranHorizontalEmporteAuSud) {
    Demenagement m(43.3, "48.83", "0", "0");
    m.s.d.Message(Avertissement);
    Demenagement_Cadran(m.s.e, m.nouvelle);
    const Etat& e = m.s.e;
    EXPECT_NEAR(e.plan.Psi, 48.83, 1e-9);
    EXPECT_NEAR(e.plan.Sigma, 0, 1e-9);
    EXPECT_NEAR(e.plan.Dg, 180, 1e-9);
    EXPECT_NEAR(e.plan.Z, 5.53, 1e-9);
    // The boxes: their title, the saved set-up proposed.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m.s.Boite(i).titre, "Déménagement");
    EXPECT_EQ(m.s.Boite(0).defaut, " 47.5");
    EXPECT_EQ(m.s.Boite(1).defaut, "-28");
    EXPECT_EQ(m.s.Boite(2).defaut, " 90");
    EXPECT_EQ(m.s.Boite(3).boutons, Boutons::OK | Boutons::Information);
    EXPECT_EQ(e.rapport.TexteRapport,
              "\tLieu origine :  \r\n  Latitude \t 48.83 \r\n  Déclinaison gnomonique \t 0 \r\n  "
              "Inclinaison \t 0 \r\n  Ro, rotation sous stylaire\t 0 \r\n ");
}

TEST(DemenagementCadran, LatitudesLimites) {
    // Cancel in the first box: the saved latitude proposed is the origin's,
    // never 0.
    Demenagement annule(45, "", "0", "90");
    annule.s.d.Message(Avertissement);
    Demenagement_Cadran(annule.s.e, annule.nouvelle);
    EXPECT_NE(annule.s.e.rapport.TexteRapport.find(" Latitude \t 47.5 \r\n "), std::string::npos)
        << annule.s.e.rapport.TexteRapport;
    EXPECT_EQ(annule.s.e.lieu.Phi, 45);

    // A new place on the equator is kept at 1e-8, as the course takes it.
    Demenagement equateur(0, "48.83", "-28", "90");
    equateur.s.d.Message(Avertissement);
    Demenagement_Cadran(equateur.s.e, equateur.nouvelle);
    EXPECT_EQ(equateur.s.e.lieu.Phi, 0.00000001);

    // A latitude of origin beyond 90 degrees, or letters: refused at the box,
    // asked again with the refused text; nothing computed from them.
    const std::string latitude = "Latitude du cadran avant son déménagement ? ";
    Saisie s(700, 43.3, 5, 5);
    s.d.Saisie(latitude, "95")
        .Message("« 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85")
        .Saisie(latitude, "abc")
        .Message("« abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85")
        .Saisie(latitude, "44")
        .Saisie("Déclinaison gnomonique du cadran avant son déménagement ? ", "0")
        .Saisie("Inclinaison du cadran avant son déménagement ? ", "90")
        .Message(Avertissement);
    Demenagement_Cadran(s.e, 43.3);
    EXPECT_EQ(s.Boite(1).titre, TitreSaisieRefusee);
    EXPECT_EQ(s.Boite(2).defaut, "95");
    EXPECT_EQ(s.Boite(4).defaut, "abc");
    EXPECT_NE(s.e.rapport.TexteRapport.find(" Latitude \t 44 \r\n "), std::string::npos) << s.e.rapport.TexteRapport;
    EXPECT_EQ(s.e.lieu.Phi, 43.3);
}
