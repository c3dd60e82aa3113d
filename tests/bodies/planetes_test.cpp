#include "bodies/planetes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../support/plateforme_scriptee.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "support/instant_essai.h"

namespace {

using Setter = void (*)(Etat&);


double Ecart(double a, double b) {
    double d = std::fmod(a - b + 540, 360) - 180;
    return std::fabs(d);
}

TEST(Planete_Position, VenusLe20Decembre1992) {
    // Published apparent position of Venus, 1992 December 20 at 0 h:
    // 21 h 04 m 41.45 s, -18 deg 53' 16.8''; magnitude -3.8. Mean elements
    // with no light time, aberration or nutation agree to a few hundredths.
    EtatDeTest t;
    InstantEtSoleil(t.e, 1992, 12, 20, 0);
    Elements_Venus(t.e);
    Planete_Position(t.e);
    EXPECT_LT(Ecart(t.e.astres.Ad_Astre, 15 * (21 + 4 / 60.0 + 41.454 / 3600)), 0.01);
    EXPECT_NEAR(t.e.astres.De_Astre, -(18 + 53 / 60.0 + 16.84 / 3600), 0.01);
    EXPECT_EQ(t.e.astres.Astre_Mag, -4);
}

TEST(Planete_Position, EvenementsConnus) {
    // Well-known configurations, within what mean elements allow (the great
    // inequality moves Jupiter and Saturn by up to about a degree).
    struct Cas {
        const char* quoi;
        Setter planete;
        double an, mo, jo, he;
        double ad, de, tolerance;
        int mag;
    };
    const Cas cas[] = {
        // Mars at its close opposition of 2003: 22 h 38 m, -15.8 deg, magnitude -2.9.
        {"Mars 2003", Elements_Mars, 2003, 8, 28, 0, 339.5, -15.8, 0.2, -3},
        // The great conjunction of 2020 December 21: both near 20 h 10 m, -20.5 deg.
        {"Jupiter 2020", Elements_Jupiter, 2020, 12, 21, 18, 302.5, -20.5, 1.0, -2},
        {"Saturne 2020", Elements_Saturne, 2020, 12, 21, 18, 302.6, -20.4, 1.0, 1},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        InstantEtSoleil(t.e, c.an, c.mo, c.jo, c.he);
        c.planete(t.e);
        Planete_Position(t.e);
        EXPECT_LT(Ecart(t.e.astres.Ad_Astre, c.ad), c.tolerance) << c.quoi << " " << t.e.astres.Ad_Astre;
        EXPECT_NEAR(t.e.astres.De_Astre, c.de, c.tolerance) << c.quoi;
        EXPECT_EQ(t.e.astres.Astre_Mag, c.mag) << c.quoi;
    }
}

TEST(Planete_Position, ConjonctionDe2020) {
    EtatDeTest t;
    InstantEtSoleil(t.e, 2020, 12, 21, 18);
    Elements_Jupiter(t.e);
    Planete_Position(t.e);
    const double adJ = t.e.astres.Ad_Astre, deJ = t.e.astres.De_Astre;
    Elements_Saturne(t.e);
    Planete_Position(t.e);
    // A tenth of a degree apart in the sky; the elements put them within a degree.
    EXPECT_LT(Ecart(adJ, t.e.astres.Ad_Astre) * cosD(deJ), 1.0);
    EXPECT_NEAR(deJ, t.e.astres.De_Astre, 1.0);
}

TEST(Elements, ChaqueSetterEcritTouteSaColonne) {
    struct Cas { Setter s; const char* nom; int num; double L0, a0, a1, P3; };
    const Cas cas[] = {
        {Elements_Mercure, "Mercure", 1, 252.250906, 0.38709831, 0, 0.000000056},
        {Elements_Venus, "Vénus", 2, 181.979801, 0.72332982, 0, -0.000005315},
        {Elements_Mars, "Mars", 4, 355.433275, 1.523679342, 0, -0.000000318},
        {Elements_Jupiter, "Jupiter", 5, 34.351484, 5.202603191, 0.0000001913, -0.000004569},
        {Elements_Saturne, "Saturne", 6, 50.077471, 9.554909596, 0.0000021389, 0.000004899},
        {Elements_Uranus, "Uranus", 7, 314.055005, 19.218446062, -0.0000000372, 0.000000433},
        {Elements_Neptune, "Neptune", 8, 304.348665, 30.110386869, -0.0000001663, -0.000000003},
    };
    for (const Cas& c : cas) {
        Etat e;
        // Start from another planet: nothing of it may remain.
        Elements_Jupiter(e);
        c.s(e);
        const ElementsPlanete& p = e.astres.planete;
        EXPECT_EQ(p.Planete_Nom, c.nom);
        EXPECT_EQ(p.Planete_Num, c.num);
        EXPECT_EQ(p.Pl_L0, c.L0) << c.nom;
        EXPECT_EQ(p.Pl_a0, c.a0) << c.nom;
        EXPECT_EQ(p.Pl_a1, c.a1) << c.nom;
        EXPECT_EQ(p.Pl_P3, c.P3) << c.nom;
    }
}

TEST(Planete_Position, PositionsToujoursDansLeursDomaines) {
    const Setter setters[] = {Elements_Mercure, Elements_Venus, Elements_Mars, Elements_Jupiter,
                              Elements_Saturne, Elements_Uranus, Elements_Neptune};
    for (double an = 1600; an <= 2400; an += 37.3) {
        EtatDeTest t;
        InstantEtSoleil(t.e, an, 3, 1, 0);
        for (Setter s : setters) {
            s(t.e);
            Planete_Position(t.e);
            EXPECT_GE(t.e.astres.Ad_Astre, 0);
            EXPECT_LT(t.e.astres.Ad_Astre, 360);
            EXPECT_LE(std::fabs(t.e.astres.De_Astre), 90);
            // Within about 8 degrees of the ecliptic, seen from the Earth.
            const double b = AsinD(sinD(t.e.astres.De_Astre) * cosD(t.e.astre.Epsi) -
                                   cosD(t.e.astres.De_Astre) * sinD(t.e.astre.Epsi) * sinD(t.e.astres.Ad_Astre));
            EXPECT_LT(std::fabs(b), 8.5) << t.e.astres.planete.Planete_Nom << " " << an;
            EXPECT_GE(t.e.astres.Astre_Mag, -5);
            EXPECT_LE(t.e.astres.Astre_Mag, 8);
        }
    }
}

TEST(Planete_Position, PuissancesDuTempsLoinDe2000) {
    for (double T : {17.0, -17.0}) {
        Etat e;
        e.instant.T1 = T; e.instant.T2 = T * T; e.instant.T3 = T * T * T; e.instant.T4 = T * T * T * T;
        e.astre.RST = 1;
        Elements_Mars(e);
        Planete_Position(e);
        EXPECT_EQ(e.instant.T2, T * T);
        EXPECT_EQ(e.instant.T4, T * T * T * T);
    }
    // Beyond 17 centuries the powers are set to 0 and stay so for the next body.
    Etat e;
    const double T = -17.5;
    e.instant.T1 = T; e.instant.T2 = T * T; e.instant.T3 = T * T * T; e.instant.T4 = T * T * T * T;
    e.astre.RST = 1;
    Elements_Mars(e);
    Planete_Position(e);
    EXPECT_EQ(e.instant.T2, 0);
    EXPECT_EQ(e.instant.T3, 0);
    EXPECT_EQ(e.instant.T4, 0);
    const double ad = e.astres.Ad_Astre;
    // The same body again gives the same place: only the linear terms count.
    Planete_Position(e);
    EXPECT_EQ(e.astres.Ad_Astre, ad);
}

TEST(Planete_Position, NumeroSansFormuleGardeLaMagnitude) {
    EtatDeTest t;
    InstantEtSoleil(t.e, 2020, 12, 21, 18);
    Elements_Jupiter(t.e);
    t.e.astres.planete.Planete_Num = 3;
    t.e.astres.Astre_Mag = 42;
    Planete_Position(t.e);
    EXPECT_EQ(t.e.astres.Astre_Mag, 42);
    EXPECT_NEAR(t.e.astres.Ad_Astre, 302.8, 1.0);  // the position is still computed
}

TEST(Kepler, EquationResolue) {
    struct Cas { double M, e; int pasMax; };
    const Cas cas[] = {
        {0, 0, 1}, {123.4, 0, 1}, {5, 0.2056, 10}, {359.9, 0.0934, 10},
        {180, 0.5, 10}, {0.5, 0.9, 20}, {270, 0.0485, 10},
    };
    for (const Cas& c : cas) {
        int pas = 0;
        bool converge = false;
        const double E = Kepler(c.M, c.e, pas, converge);
        EXPECT_TRUE(converge);
        EXPECT_LE(pas, c.pasMax) << c.M << " " << c.e;
        EXPECT_NEAR(E - c.e * (180 / Pi) * sinD(E), c.M, 1e-8) << c.M << " " << c.e;
        if (c.e == 0) {
            EXPECT_EQ(E, c.M);
        }
    }
}

TEST(Kepler, IterationBornee) {
    // An eccentricity of 1 at M = 0 gives 0/0 at the first step: the iteration
    // would never end. It stops at the bound and says it did not converge.
    int pas = 0;
    bool converge = true;
    Kepler(0, 1, pas, converge);
    EXPECT_FALSE(converge);
    EXPECT_EQ(pas, KeplerPasMax);
}

TEST(Planete_Position, DateTropEloignee) {
    // Five million years on, Mercury's eccentricity polynomial exceeds 1: one
    // message, and the computation goes on to the end.
    EtatDeTest t;
    t.e.instant.T1 = 50000;
    t.e.astre.Lvs = 100;
    t.e.astre.RST = 1;
    t.e.astre.Epsi = 23.4;
    Elements_Mercure(t.e);
    t.dialogues.Message(" Date trop éloignée.", Reponse::OK);
    Planete_Position(t.e);
    EXPECT_TRUE(t.dialogues.Epuise());
    ASSERT_EQ(t.dialogues.Journal().size(), 1u);
    EXPECT_EQ(t.dialogues.Journal()[0].boutons, Boutons::OK);
    EXPECT_EQ(t.dialogues.Journal()[0].titre, "");
    EXPECT_GE(t.e.astres.Ad_Astre, 0);
    EXPECT_LT(t.e.astres.Ad_Astre, 360);
}

TEST(Planete_Position, ElementsSansConvergenceNeBloquentPas) {
    // A record whose eccentricity is exactly 1 at M = 0: the bounded iteration
    // ends, the message is shown once, and the action is abandoned by the
    // arcsine guard rather than left hanging; the magnitude is not touched.
    EtatDeTest t;
    t.e.astre.Lvs = 100;
    t.e.astre.RST = 1;
    t.e.astre.Epsi = 23.4;
    Elements_Mars(t.e);
    ElementsPlanete& p = t.e.astres.planete;
    p = ElementsPlanete{};
    p.Planete_Nom = "Essai";
    p.Planete_Num = 4;
    p.Pl_a0 = 1.5;
    p.Pl_e0 = 1;
    p.Pl_L0 = p.Pl_P0 = 10;
    t.e.astres.Astre_Mag = 7;
    t.dialogues.Message(" Date trop éloignée.", Reponse::OK);
    try {
        Planete_Position(t.e);
    } catch (const ActionAbandonnee& a) {
        EXPECT_EQ(a.Prompt(), " Abs (Si) > 1 ");
    }
    EXPECT_TRUE(t.dialogues.Epuise());
    EXPECT_EQ(t.e.astres.Astre_Mag, 7);
}

TEST(Planete_Calcul, HorsDeLEllipseSansAnomalieVraie) {
    // Elements past an ellipse, and a Kepler iteration that does not converge
    // (an eccentricity of exactly 1 at M = 0), are one case: the caller is
    // told once and the true anomaly is 0.
    struct Cas {
        const char* quoi;
        double T1, e0;
        bool hors;
    };
    const Cas cas[] = {{"ellipse", 0.26, 0.2, false}, {"au-delà de 1", 0.26, 1.5, true}, {"sans convergence", 0, 1, true}};
    for (const Cas& c : cas) {
        Etat e;
        e.instant.T1 = c.T1;
        e.astre.Lvs = 100;
        e.astre.RST = 1;
        e.astre.Epsi = 23.4;
        ElementsPlanete& p = e.astres.planete;
        p.Planete_Nom = "Essai";
        p.Planete_Num = 5;
        p.Pl_a0 = 5.2;
        p.Pl_e0 = c.e0;
        p.Pl_L0 = p.Pl_P0 = 10;
        if (c.T1 != 0) p.Pl_L1 = 3000;
        int appels = 0;
        PositionPlanete q{};
        try {
            q = Planete_Calcul(e, [&] { ++appels; });
        } catch (const ActionAbandonnee&) {
            // The arcsine guard abandons a position without meaning, after
            // the caller was told.
            EXPECT_TRUE(c.hors) << c.quoi;
            EXPECT_EQ(appels, 1) << c.quoi;
            continue;
        }
        EXPECT_EQ(appels, c.hors ? 1 : 0) << c.quoi;
        EXPECT_EQ(q.horsEllipse, c.hors) << c.quoi;
        if (c.hors) {
            EXPECT_EQ(q.v, 0) << c.quoi;
        } else {
            EXPECT_GT(q.v, 0) << c.quoi;
        }
    }
}

}  // namespace
