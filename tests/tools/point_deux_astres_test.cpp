// The fix by two bodies: the three worked examples with both sides, a round
// trip through the bright-star navigation table against the test's own globe,
// the circles that do not meet, bodies that coincide, are opposite or exactly
// 90 degrees apart, values beyond 90 degrees, the longitude's range, the
// result texts with their letters, the refraction question and the examples'
// messages.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/erreurs.h"
#include "support/plateforme_scriptee.h"
#include "tools/etoiles_listees.h"
#include "tools/globe_essai.h"
#include "tools/lignes_rapport.h"
#include "tools/navigation.h"
#include "tools/point_deux_astres.h"

using namespace globe_essai;
using namespace etoiles_listees;

namespace {

struct Mesures {
    double h1, d1, G1, h2, d2, G2;
};

void Saisir(Etat& e, const Mesures& m, int cote) {
    EtatOutils& o = e.outils;
    o.HauteurAstre1 = m.h1;
    o.DeAstre1 = m.d1;
    o.AhAstre1 = m.G1;
    o.HauteurAstre2 = m.h2;
    o.DeAstre2 = m.d2;
    o.AhAstre2 = m.G2;
    o.CoteAstre2 = cote;
}

}  // namespace

TEST(Point_Deux_Astres, ExemplesDesDeuxCotes) {
    struct Cas {
        Mesures m;
        int cote;
        double phi, lg, tolerance;
    };
    const Cas cas[] = {
        {{75, 33, 14, 30, 71, 146}, 1, 45.874, 3.964, 5e-4},
        {{75, 33, 14, 30, 71, 146}, -1, 39.950, 30.578, 5e-4},
        {{25, 34, 253, 60, -10, 325}, 1, 19.992, -34.282, 5e-4},
        {{25, 34, 253, 60, -10, 325}, -1, -17.244, -64.998, 5e-4},
        {{81.2534, 45.2898, -14.0954, 1.9441, -26.4376, 48.8928}, 1, 48.8334, -2.3371, 5e-5},
        {{81.2534, 45.2898, -14.0954, 1.9441, -26.4376, 48.8928}, -1, 36.7157, -16.3929, 5e-5},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Saisir(t.e, c.m, c.cote);
        EXPECT_EQ(Point_Deux_Astres(t.e), ResultatPoint::Trouve);
        EXPECT_NEAR(t.e.outils.PhiTrouve, c.phi, c.tolerance) << c.m.h1 << " " << c.cote;
        EXPECT_NEAR(t.e.outils.LgTrouve, c.lg, c.tolerance) << c.m.h1 << " " << c.cote;
        // The point found sees each body at its altitude.
        const Lieu l{t.e.outils.PhiTrouve, t.e.outils.LgTrouve};
        EXPECT_NEAR(Hauteur(l, c.m.d1, c.m.G1), c.m.h1, 1e-9);
        EXPECT_NEAR(Hauteur(l, c.m.d2, c.m.G2), c.m.h2, 1e-9);
        EXPECT_TRUE(t.dialogues.Journal().empty());
    }
}

// Two named stars of the navigation table at a known place and instant; their
// true altitudes by the test's globe; the place comes back by the matching side,
// and the other side's point sees both stars at their altitudes.
TEST(Point_Deux_Astres, AllerRetourParLaTableDesEtoiles) {
    const Lieu lieu{47.2184, 4.4963};  // west of Greenwich
    EtatDeTest t;
    Etat& e = t.e;
    e.lieu = {"Estimé", 47, 5};
    e.instant.An = 2026;
    e.instant.Mo = 1;
    e.instant.Jo = 15;
    e.instant.He = 20.5;
    Etoiles_Navigation(e);
    const std::vector<EtoileListee> etoiles = EtoilesListees(e.rapport.TexteRapport);
    ASSERT_GT(etoiles.size(), 20u);
    // Two stars high enough, well apart in azimuth.
    const EtoileListee* a = nullptr;
    const EtoileListee* b = nullptr;
    DeuxEtoiles(etoiles, lieu, a, b);
    ASSERT_TRUE(a && b);
    const Mesures m{Hauteur(lieu, a->de, a->gha), a->de, a->gha, Hauteur(lieu, b->de, b->gha), b->de, b->gha};
    const int cote = Cote(lieu, *a, *b);

    Saisir(e, m, cote);
    ASSERT_EQ(Point_Deux_Astres(e), ResultatPoint::Trouve);
    EXPECT_NEAR(e.outils.PhiTrouve, lieu.phi, 1e-6) << a->nom << " / " << b->nom;
    EXPECT_NEAR(e.outils.LgTrouve, lieu.lg, 1e-6);

    Saisir(e, m, -cote);
    ASSERT_EQ(Point_Deux_Astres(e), ResultatPoint::Trouve);
    const Lieu autre{e.outils.PhiTrouve, e.outils.LgTrouve};
    EXPECT_GT(std::hypot(autre.phi - lieu.phi, Ecart(autre.lg, lieu.lg)), 1) << "the other intersection";
    EXPECT_NEAR(Hauteur(autre, m.d1, m.G1), m.h1, 1e-6);
    EXPECT_NEAR(Hauteur(autre, m.d2, m.G2), m.h2, 1e-6);
    EXPECT_TRUE(t.dialogues.Journal().empty());
}

TEST(Point_Deux_Astres, CerclesQuiNeSeCoupentPas) {
    // Circles too small to reach each other, and one inside the other: the
    // point lies on the great circle through the two sub-points, at the zenith
    // distance of body 1 from it, toward body 2 or away from it.
    struct Cas {
        Mesures m;
        bool versAstre2;
    };
    const Cas cas[] = {{{89, 20, 30, 89, -25, 60}, true}, {{80, 10, 100, 20, 15, 95}, false}};
    for (const Cas& c : cas) {
        for (int cote : {1, -1}) {
            EtatDeTest t;
            t.dialogues.Message(MessageCerclesDisjoints);
            Saisir(t.e, c.m, cote);
            EXPECT_EQ(Point_Deux_Astres(t.e), ResultatPoint::Approche);
            EXPECT_EQ(t.dialogues.Journal().at(0).titre, TitrePoint);
            EXPECT_EQ(t.dialogues.Journal().at(0).boutons, Boutons::OK | Boutons::Exclamation);
            const V3 s1 = Point(c.m.d1, c.m.G1), s2 = Point(c.m.d2, c.m.G2);
            const V3 p = Point(t.e.outils.PhiTrouve, t.e.outils.LgTrouve);
            EXPECT_NEAR(g3::Scal(g3::Vect(s1, s2), p), 0, 1e-9) << "on the great circle";
            EXPECT_NEAR(g3::Angle(p, s1), 90 - c.m.h1, 1e-7);
            const double d = g3::Angle(s1, s2);
            EXPECT_NEAR(g3::Angle(p, s2), c.versAstre2 ? d - (90 - c.m.h1) : d + (90 - c.m.h1), 1e-7);
        }
    }
}

TEST(Point_Deux_Astres, SansPointNiNaN) {
    struct Cas {
        const char* quoi;
        Mesures m;
        std::string message;
    };
    const Cas cas[] = {
        {"six empty fields", {0, 0, 0, 0, 0, 0}, MessageAstresConfondus},
        {"one body twice", {40, 20, 35, 40, 20, 35}, MessageAstresConfondus},
        {"the same body a turn later", {30, -12.5, 10, 50, -12.5, 370}, MessageAstresConfondus},
        {"opposite bodies", {10, 20, 10, 10, -20, 190}, MessageAstresConfondus},
        {"the poles", {30, 90, 0, 30, -90, 0}, MessageAstresConfondus},
        {"exactly 90 degrees apart", {20, -75, 180, 40, -15, 0}, MessageArcDroit},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        t.e.outils.PhiTrouve = 12.5;
        t.e.outils.LgTrouve = -7;
        t.dialogues.Message(c.message);
        Saisir(t.e, c.m, 1);
        EXPECT_EQ(Point_Deux_Astres(t.e), ResultatPoint::SansPoint) << c.quoi;
        EXPECT_EQ(t.e.outils.PhiTrouve, 12.5) << c.quoi;
        EXPECT_EQ(t.e.outils.LgTrouve, -7) << c.quoi;
        EXPECT_TRUE(t.dialogues.Epuise()) << c.quoi;
    }
    // Two bodies 2e-7 degree apart: the arc's cosine comes out above 1 by
    // rounding, which is said, then taken as 1: the bodies are one.
    EtatDeTest t;
    t.dialogues.Message(MessageCosinusArc).Message(MessageAstresConfondus);
    Saisir(t.e, {30, -79.98944, 12, 30, -79.9894398, 12}, 1);
    EXPECT_EQ(Point_Deux_Astres(t.e), ResultatPoint::SansPoint);
    EXPECT_EQ(t.dialogues.Journal().at(0).boutons, Boutons::OK | Boutons::Critique);
    EXPECT_EQ(t.dialogues.Journal().at(0).titre, "ZidIrAdad");
    EXPECT_EQ(t.e.outils.PhiTrouve, 0);
}

TEST(Point_Deux_Astres, HauteurOuDeclinaisonAuDelaDe90) {
    const Mesures base{40, 20, 35, 50, -10, 80};
    for (int champ = 0; champ < 4; ++champ) {
        for (double v : {90.0001, -91.0, 1e308, -1e308}) {
            EtatDeTest t;
            Mesures m = base;
            double* valeurs[4] = {&m.h1, &m.d1, &m.h2, &m.d2};
            *valeurs[champ] = v;
            t.dialogues.Message(MessageHorsDomaine);
            Saisir(t.e, m, 1);
            EXPECT_EQ(Point_Deux_Astres(t.e), ResultatPoint::HorsDomaine) << champ << " " << v;
            EXPECT_EQ(t.e.outils.PhiTrouve, 0);
            EXPECT_EQ(t.e.outils.LgTrouve, 0);
        }
    }
    // 90 itself is a declination (the pole, seen at the latitude's altitude)
    // and an altitude (body 1 at the zenith: the place is its sub-point).
    const Lieu l{45, 10};
    for (const Mesures& m : {Mesures{Hauteur(l, 20, 35), 20, 35, 45, 90, 80}, Mesures{90, 20, 35, Hauteur({20, 35}, -10, 80), -10, 80}}) {
        EtatDeTest t;
        Saisir(t.e, m, 1);
        EXPECT_EQ(Point_Deux_Astres(t.e), ResultatPoint::Trouve);
        const Lieu attendu = m.h1 == 90 ? Lieu{20, 35} : l;
        EXPECT_NEAR(t.e.outils.PhiTrouve, attendu.phi, 1e-6);
        EXPECT_NEAR(t.e.outils.LgTrouve, attendu.lg, 1e-6);
    }
    // At the zenith with an altitude of body 2 that its sub-point does not see.
    EtatDeTest t;
    t.dialogues.Message(MessageCerclesDisjoints);
    Saisir(t.e, {90, 20, 35, Hauteur({20, 35}, -10, 80) + 5, -10, 80}, 1);
    EXPECT_EQ(Point_Deux_Astres(t.e), ResultatPoint::Approche);
}

TEST(Point_Deux_Astres, LongitudeDansSonIntervalle) {
    // Example 1 turned by the same angle in both hour angles: the place turns
    // with them, and its longitude stays within (-180, 180]; G1 - t = 190
    // gives -170; far turns and huge values give a finite longitude.
    const Mesures ex1{75, 33, 14, 30, 71, 146};
    const double lg1 = 3.963831316248001;  // the longitude of example 1, option 1
    struct Cas {
        double tour;
        double attendu;
    };
    const Cas cas[] = {{190 - lg1, -170}, {180 - lg1, 180}, {-lg1, 0}, {-360 * 7 + 10, lg1 + 10},
                       {360e6, lg1}, {-179 - lg1, -179}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        Saisir(t.e, {ex1.h1, ex1.d1, ex1.G1 + c.tour, ex1.h2, ex1.d2, ex1.G2 + c.tour}, 1);
        ASSERT_EQ(Point_Deux_Astres(t.e), ResultatPoint::Trouve);
        EXPECT_NEAR(Ecart(t.e.outils.LgTrouve, c.attendu), 0, 1e-6) << c.tour;
        EXPECT_GT(t.e.outils.LgTrouve, -180) << c.tour;
        EXPECT_LE(t.e.outils.LgTrouve, 180) << c.tour;
        EXPECT_NEAR(t.e.outils.PhiTrouve, 45.874395683219696, 1e-6) << c.tour;
    }
    for (double g : {1e308, -1e308, 1e20}) {
        EtatDeTest t;
        Saisir(t.e, {ex1.h1, ex1.d1, g, ex1.h2, ex1.d2, 146}, 1);
        Point_Deux_Astres(t.e);
        EXPECT_TRUE(std::isfinite(t.e.outils.PhiTrouve) && std::isfinite(t.e.outils.LgTrouve)) << g;
        EXPECT_GT(t.e.outils.LgTrouve, -180) << g;
        EXPECT_LE(t.e.outils.LgTrouve, 180) << g;
    }
}

TEST(TextesDuPoint, LettresEtCapDepuisLeLieuEstime) {
    struct Cas {
        double phi, lg;
        std::string lettreLat, lettreLg;
    };
    const Cas cas[] = {{-17.24, -64.998, "  S", "  E"}, {45.874, 0, "  N", "  W"}, {0, 3.96, "  N", "  W"}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        t.e.lieu.Phi = 48.83;
        t.e.lieu.Lg = -2.33;
        t.e.outils.PhiTrouve = c.phi;
        t.e.outils.LgTrouve = c.lg;
        const TextesPoint x = TextesDuPoint(t.e);
        EXPECT_EQ(x.Latitude, SexaDm(c.phi) + c.lettreLat);
        EXPECT_EQ(x.Longitude, SexaDm(c.lg) + c.lettreLg);
        // The course from the estimated place, against the test's globe.
        const double arc = g3::Angle(Point(48.83, -2.33), Point(c.phi, c.lg));
        EXPECT_NEAR(t.e.outils.ArcKm, arc * 20000 / 180, 1e-3);
        EXPECT_EQ(x.Distance, ArrondiTexte(t.e.outils.ArcKm, 3) + "Km");
        EXPECT_NEAR(Ecart(t.e.outils.AzOrtho, AzimutSud({48.83, -2.33}, c.phi, c.lg)), 0, 1e-4);
        EXPECT_EQ(x.Azimut, SexaDm(t.e.outils.AzOrtho));
        // The shared place is left as it was.
        EXPECT_EQ(t.e.lieu.Phi, 48.83);
    }
}

TEST(CorrigerRefractionAstre, QuestionReponseEtAnnulation) {
    EtatDeTest t;
    const double r = Réfraction_pour_h_observée(25.5);
    const std::string question = " Astre 2 : Voulons nous adopter la valeur" + SexaDms(r) + " ci-dessous ? " + CrLf +
                                 " Soleil et Lune 0.266° en plus";
    // A refraction that is not a number is refused and asked again.
    t.dialogues.Saisie(question, " .0345 degré")
        .Message("«  .0345 degré » : « degré » ne convient pas après le nombre : tapez la réfraction en degrés, par exemple 0.0166")
        .Saisie(question, " .0345");
    EXPECT_EQ(CorrigerRefractionAstre(t.e, 2, " 25.5 "), ArrondiTexte(25.5 - 0.0345, 4));
    EXPECT_EQ(t.dialogues.Journal()[0].titre, "Refraction");
    EXPECT_EQ(t.dialogues.Journal()[0].defaut, ArrondiTexte(r, 4));
    EXPECT_EQ(t.dialogues.Journal()[2].defaut, " .0345 degré");
    EXPECT_EQ(t.e.astre.ha, 25.5);
    EXPECT_TRUE(t.dialogues.Epuise());
    // Cancel: the altitude only written again with 4 decimals.
    t.dialogues.Saisie(QuestionRefractionAstre(1, Réfraction_pour_h_observée(12.345678)), "");
    EXPECT_EQ(CorrigerRefractionAstre(t.e, 1, "12.345678"), " 12.3457");
    // An altitude that is not a number, or out of -90..90, abandons with its
    // refusal before any box, the body's altitude kept.
    for (const char* champ : {"abc", " 25.5 h", "1e308", "91", ""}) {
        const std::size_t boites = t.dialogues.Journal().size();
        try {
            CorrigerRefractionAstre(t.e, 1, champ);
            ADD_FAILURE() << champ;
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt().rfind(std::string("« ") + champ + " »", 0), 0u) << a.Prompt();
            EXPECT_NE(a.Prompt().find("la hauteur vraie de l'astre en degrés"), std::string::npos) << a.Prompt();
        }
        EXPECT_EQ(t.dialogues.Journal().size(), boites) << champ;
        EXPECT_EQ(t.e.astre.ha, 12.345678) << champ;
    }
}

TEST(ExemplesPoint, MessagesEtChamps) {
    EXPECT_EQ(MessageExemplePoint(1),
              " Exemple 1 : exemple publié dans un magazine en mai 2002, page 214." + CrLf + "éponses correctes :" + CrLf +
                  "  Phi =  45° 52' (N) et Lg =   3° 58' (W) " + CrLf + "  ou Phi =   39° 57'  (N) et  Lg =  30° 35' (W).");
    EXPECT_EQ(MessageExemplePoint(2),
              " Exemple 2 : exemple publié dans un magazine en mai 2002, page 214." + CrLf + " Réponses correctes :" +
                  CrLf + "  Phi =  19° 59' (N) et Lg =  -34° 17' (E) " + CrLf +
                  "  ou Phi =  -17° 14'  (S) et  Lg =  65°  0' (E).");
    EXPECT_EQ(LignesDuRapport(MessageExemplePoint(3)).at(0),
              " Exemple 3 : valeurs calculées pour Paris le 21 août 2002 à 21 h 45, vérifiées avec trois autres "
              "programmes.");
    EXPECT_EQ(LignesDuRapport(MessageExemplePoint(3)).at(1), "Réponses correctes :");
    using A = std::array<std::string, 6>;
    EXPECT_EQ(ChampsExemplePoint(1), (A{" 75", " 33", " 14", " 30", " 71", " 146"}));
    EXPECT_EQ(ChampsExemplePoint(2), (A{"25", "34", "253", "60", "-10", "325"}));
    EXPECT_EQ(ChampsExemplePoint(3), (A{" 81.2534", " 45.2898", "-14.0954", " 1.9441", "-26.4376", " 48.8928"}));
}
