// The navigation tables: the text of one instant line by line, with the
// altitudes, azimuths and Greenwich hour angles of the test's own globe; the
// edges of the horizon for the Sun, a planet and a star; the ranges of the
// hour angles; the Moon's corrections; the far-date message once; and the
// refraction switch each table leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bodies/etoiles_nommees.h"
#include "bodies/lune.h"
#include "bodies/planetes.h"
#include "bodies/precession.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/instant_essai.h"
#include "support/plateforme_scriptee.h"
#include "tools/globe_essai.h"
#include "tools/lignes_rapport.h"
#include "tools/navigation.h"

using namespace globe_essai;

namespace {

const Lieu Paris{48.83, -2.33};

struct Instant {
    double an, mo, jo, he;
};

void Preparer(Etat& e, const Instant& i, const Lieu& l = Paris) {
    e.lieu = {"Paris (Observatoire) ", l.phi, l.lg};
    e.instant.An = i.an;
    e.instant.Mo = i.mo;
    e.instant.Jo = i.jo;
    e.instant.He = i.he;
}

// A body's Greenwich hour angle from its right ascension of the date and the
// sidereal time at 0 h of the instant's date (Ts), in (-180, 180].
double Gha(double he, double Ts, double ad) { return Ecart(15 * (he + Ts) - ad, 0); }

// The cells of a row after its name, split at the separator.
std::vector<std::string> Cellules(const std::string& ligne, const std::string& sep) {
    std::vector<std::string> c;
    std::size_t p = ligne.find(sep);
    if (p == std::string::npos) return c;
    p += sep.size();
    while (ligne.compare(p, sep.size(), sep) == 0) p += sep.size();
    for (std::size_t q; (q = ligne.find(sep, p)) != std::string::npos; p = q + sep.size()) c.push_back(ligne.substr(p, q - p));
    c.push_back(ligne.substr(p));
    return c;
}

std::string Entete(const std::string& sep, const std::string& date, const std::string& heure) {
    return CrLf + sep + "Lieu estimé : Paris (Observatoire) " + CrLf + sep + " Calcul pour l'instant " + date + heure +
           CrLf + sep + " Hauteurs vraies, pour le Soleil, pour  son centre." + CrLf + sep +
           " Pour faire le point nous devons mesurer les hauteurs de deux astres, noter l'instant UT des mesures. " +
           CrLf + sep + " Puis effectuer  les corrections de réfractions, demi-diamètre et dépression " + CrLf + sep +
           " Les angles horaires à Greenwich seront ceux des instants de mesures de hauteurs. " + CrLf + CrLf;
}

// The instant where f(he) crosses the value v, the first after he1 found by
// half-hour steps up to he2, then by halving.
double Traverse(const std::function<double(double)>& f, double v, double he1, double he2) {
    double a = he1, fa = f(a) - v;
    for (double b = he1 + 0.5; b <= he2; b += 0.5) {
        const double fb = f(b) - v;
        if ((fa < 0) != (fb < 0)) {
            for (int i = 0; i < 60; ++i) {
                const double m = (a + b) / 2, fm = f(m) - v;
                ((fm < 0) == (fa < 0) ? a : b) = m;
            }
            return (a + b) / 2;
        }
        a = b;
        fa = fb;
    }
    ADD_FAILURE() << "no crossing of " << v << " between " << he1 << " and " << he2;
    return he1;
}

// The Sun's true altitude at Paris on 20 March 2026, by the globe, from the
// program's declination and equation of time.
double HauteurSoleil(double he) {
    EtatDeTest t;
    InstantEtSoleil(t.e, 2026, 3, 20, he);
    return Hauteur(Paris, t.e.astre.De, 15 * (he - 12 - t.e.astre.Eq));
}

}  // namespace

TEST(Astres_Navigation, LignesDUnInstant) {
    // 20 March 2026 at 17 h UT in Paris: the Sun low in the west, the Moon at
    // about 30 degrees, planets above and below the horizon.
    const Instant instant{2026, 3, 20, 17};
    EtatDeTest t;
    Preparer(t.e, instant);
    Astres_Navigation(t.e);
    const std::string sep = "\t        ";

    // The expected text, from the program's ephemerides and the globe.
    EtatDeTest r;
    Preparer(r.e, instant);
    InstantEtSoleil(r.e, 2026, 3, 20, 17);
    const EtatAstre s = r.e.astre;
    std::string x = Entete(sep, " Ve.20.3.2026  ", "  17h 0m 00s ");
    x += "Astre" + sep + sep + " Hauteur vraie" + sep + "Déclinaison" + sep + "AH Greenwich" + sep + "Azimut" + sep +
         "Magnitude " + CrLf;
    const double ghaS = 15 * (17 - 12 - s.Eq);
    const double hS = Hauteur(Paris, s.De, ghaS);
    ASSERT_GT(hS, 5);
    x += "Soleil" + sep + sep + ArrondiTexte(hS, 4) + sep + ArrondiTexte(s.De, 4) + sep + ArrondiTexte(ghaS, 4) + sep +
         ArrondiTexte(AzimutSud(Paris, s.De, ghaS), 4) + CrLf;
    int dessus = 0, dessous = 0;
    for (auto elements : ElementsDesPlanetes) {
        elements(r.e);
        const PositionPlanete q = Planete_Calcul(r.e, [] {});
        const std::string& nom = r.e.astres.planete.Planete_Nom;
        const double gha = Gha(17, s.Ts, q.alpha), h = Hauteur(Paris, q.delta, gha);
        if (h >= 0) {
            ++dessus;
            x += nom + sep + sep + ArrondiTexte(h, 4) + sep + ArrondiTexte(q.delta, 4) + sep + ArrondiTexte(gha, 4) +
                 sep + ArrondiTexte(AzimutSud(Paris, q.delta, gha), 4) + sep + ArrondiTexte(q.m, 1) + CrLf;
        } else {
            ++dessous;
            x += nom + sep + " sous l'horizon" + CrLf;
        }
    }
    EXPECT_GT(dessus, 0);
    EXPECT_GT(dessous, 0);
    AdDeLune(r.e);
    AdDeLune_Topocentrique(r.e);
    const PositionLune l = r.e.astres.lune;
    const double ghaL = Gha(17, s.Ts, l.Lune_Ad), h0 = Hauteur(Paris, l.Lune_De, ghaL);
    x += "Lune " + sep + sep + ArrondiTexte(h0, 4) + sep + ArrondiTexte(l.Lune_De, 4) + sep + ArrondiTexte(ghaL, 4) +
         sep + ArrondiTexte(AzimutSud(Paris, l.Lune_De, ghaL), 4) + CrLf + CrLf;
    const double hTopo = Hauteur(Paris, l.Lune_DeCorr, Gha(17, s.Ts, l.Lune_AdCorr));
    const double h1 = hTopo + Réfraction_pour_h_vraie(hTopo);
    const double D = h1 - h0, R = Réfraction_pour_h_observée(h1);
    x += " Réfraction pour la Lune observée  : " + ArrondiTexte(-R, 4) + CrLf;
    x += " Parallaxe pour la Lune observée  : " + ArrondiTexte(R - D, 4) + CrLf;
    x += "Lune  correction  réfraction + parallaxe, ajouter à  la hauur observée du centre : " + ArrondiTexte(-D, 4) +
         CrLf;
    x += " Distance Terre / Lune  : " + ArrondiTexte(l.Lune_Dist, 1) + " km ";

    const std::vector<std::string> obtenu = LignesDuRapport(t.e.rapport.TexteRapport), attendu = LignesDuRapport(x);
    ASSERT_EQ(obtenu.size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) EXPECT_EQ(obtenu[i], attendu[i]) << "line " << i;
    EXPECT_EQ(t.e.rapport.TexteRapport, x);
    EXPECT_EQ(t.e.noyau.AvecRefraction, -1) << "left on after the Moon's row";
    EXPECT_TRUE(t.dialogues.Journal().empty());
}

TEST(Astres_Navigation, LaLuneVersTrenteDegres) {
    // At 17 h the Moon's true altitude is near 30 degrees: refraction about
    // -0.03, parallax about +0.8 (the horizontal parallax times the cosine
    // of the altitude), and the total is their sum.
    EtatDeTest t;
    Preparer(t.e, {2026, 3, 20, 17});
    Astres_Navigation(t.e);
    const std::vector<std::string> l = LignesDuRapport(t.e.rapport.TexteRapport);
    ASSERT_GE(l.size(), 4u);
    const double refraction = LireNombre(l[l.size() - 4].substr(l[l.size() - 4].find(':') + 1));
    const double parallaxe = LireNombre(l[l.size() - 3].substr(l[l.size() - 3].find(':') + 1));
    const double total = LireNombre(l[l.size() - 2].substr(l[l.size() - 2].find(':') + 1));
    EXPECT_NEAR(refraction, -0.03, 0.005);
    EXPECT_NEAR(parallaxe, 0.8, 0.1);
    EXPECT_NEAR(total, refraction + parallaxe, 1.5e-4);
    const PositionLune& lune = t.e.astres.lune;
    const double hVraie = LireNombre(Cellules(l[l.size() - 6], SeparateurAstres).at(0));
    EXPECT_NEAR(hVraie, 30, 1);
    const double p = g3::Deg(std::asin(6378.14 / lune.Lune_Dist * std::cos(g3::Rad(hVraie))));
    EXPECT_NEAR(parallaxe, p, 0.01);
}

TEST(Etoiles_Navigation, LignesDUnInstant) {
    // Every named star in the table's order: its names, then its values
    // (checked on the globe) or "sous l'horizon".
    const Instant instant{2026, 1, 15, 20.5};
    EtatDeTest t;
    t.e.noyau.AvecRefraction = -1;
    Preparer(t.e, instant);
    Etoiles_Navigation(t.e);
    EXPECT_EQ(t.e.noyau.AvecRefraction, 0);
    const std::string sep = "        \t";
    const std::string& texte = t.e.rapport.TexteRapport;

    EtatDeTest r;
    Preparer(r.e, instant);
    InstantEtSoleil(r.e, 2026, 1, 15, 20.5);
    const EtatAstre s = r.e.astre;
    const double ghaS = 15 * (20.5 - 12 - s.Eq);
    std::string x = Entete(sep, " Je.15.1.2026  ", "  20h 30m 00s ");
    x += "Astre" + sep + " Hauteur vraie" + sep + "Déclinaison" + sep + "AH Greenwich" + sep + "Azimut" + sep +
         "Magnitude " + CrLf;
    // The Sun is listed below the horizon too.
    const double hS = Hauteur(Paris, s.De, ghaS);
    ASSERT_LT(hS, -20);
    x += "Soleil" + sep + ArrondiTexte(hS, 3) + sep + ArrondiTexte(s.De, 3) + sep + ArrondiTexte(ghaS, 4) + sep +
         ArrondiTexte(AzimutSud(Paris, s.De, ghaS), 4) + CrLf + CrLf;
    ASSERT_EQ(texte.substr(0, x.size()), x);

    const std::vector<std::string> l = LignesDuRapport(texte.substr(x.size()));
    std::size_t i = 0;
    int dessus = 0, dessous = 0;
    for (const EtoileNommee& etoile : EtoilesNommees()) {
        ASSERT_LT(i, l.size());
        const std::string noms = std::string(etoile.designation) + "   " + etoile.nom;
        const PositionPrecessee p =
            Precession(Decimaliser(etoile.ad[0], etoile.ad[1], etoile.ad[2]) * 15,
                       Decimaliser(etoile.de[0], etoile.de[1], etoile.de[2]), r.e.instant.T1, r.e.instant.T2,
                       r.e.instant.T3);
        const double gha = Gha(20.5, s.Ts, p.Ad), h = Hauteur(Paris, p.De, gha);
        if (l[i] == noms + Tab + "sous l'horizon") {
            EXPECT_LT(h, 1e-4) << noms;
            ++dessous;
            ++i;
            continue;
        }
        ASSERT_EQ(l[i], noms);
        ASSERT_LT(i + 1, l.size());
        const std::string debut = std::string(18, ' ') + sep;
        ASSERT_EQ(l[i + 1].substr(0, debut.size()), debut) << noms;
        const std::string valeurs = ArrondiTexte(h, 4) + sep + ArrondiTexte(p.De, 4) + sep + ArrondiTexte(gha, 4) + sep +
                                    ArrondiTexte(AzimutSud(Paris, p.De, gha), 4) + sep +
                                    ArrondiTexte(etoile.magnitude, 1);
        EXPECT_EQ(l[i + 1].substr(debut.size()), valeurs) << noms;
        EXPECT_GT(h, 0) << noms;
        ++dessus;
        i += 2;
    }
    EXPECT_EQ(i, l.size()) << "nothing after the last star";
    EXPECT_GT(dessus, 30);
    EXPECT_GT(dessous, 30);
    // The working values are the last star's.
    EXPECT_EQ(t.e.astre.Ad, t.e.astres.Ad_Astre);
    EXPECT_EQ(t.e.astre.De, t.e.astres.De_Astre);
}

TEST(Navigation, BordsDeLHorizon) {
    const std::string sa = SeparateurAstres;
    // The Sun at -0.2 is listed with its altitude; at -0.25 and just below it
    // is under the horizon; just above -0.25 it is listed.
    struct CasSoleil {
        double h;
        std::string debut;
    };
    const CasSoleil soleil[] = {{-0.2, "Soleil" + sa + sa + "-0.2" + sa},
                                {-0.25 + 1e-6, "Soleil" + sa + sa + "-0.25" + sa},
                                {-0.25 - 1e-6, "Soleil" + sa + " sous l'horizon"}};
    for (const CasSoleil& c : soleil) {
        const double he = Traverse(HauteurSoleil, c.h, 17.5, 18.5);
        EtatDeTest t;
        Preparer(t.e, {2026, 3, 20, he});
        Astres_Navigation(t.e);
        const std::vector<std::string> l = LignesDuRapport(t.e.rapport.TexteRapport);
        EXPECT_EQ(l.at(9).substr(0, c.debut.size()), c.debut) << c.h;
        // In the star table the Sun is listed at any altitude.
        Etoiles_Navigation(t.e);
        EXPECT_EQ(LignesDuRapport(t.e.rapport.TexteRapport).at(9).rfind("Soleil" + SeparateurEtoiles + "-0.", 0), 0u);
    }

    // A planet on the horizon is listed (h >= 0); a star is listed only above it.
    const auto hauteurJupiter = [](double he) {
        EtatDeTest t;
        InstantEtSoleil(t.e, 2026, 3, 20, he);
        Elements_Jupiter(t.e);
        const PositionPlanete q = Planete_Calcul(t.e, [] {});
        return Hauteur(Paris, q.delta, Gha(he, t.e.astre.Ts, q.alpha));
    };
    // Jupiter sets in the early hours of 21 March UT (the 20th at 24 h and more).
    for (double h : {1e-6, -1e-6}) {
        const double he = Traverse(hauteurJupiter, h, 21, 36);
        EtatDeTest t;
        Preparer(t.e, {2026, 3, 20, he});
        Astres_Navigation(t.e);
        const std::vector<std::string> l = LignesDuRapport(t.e.rapport.TexteRapport);
        const std::string ligne = l.at(9 + 4);
        ASSERT_EQ(ligne.rfind("Jupiter", 0), 0u);
        if (h > 0) {
            EXPECT_EQ(ligne.rfind("Jupiter" + sa + sa + ArrondiTexte(h, 4) + sa, 0), 0u) << ligne;
        } else {
            EXPECT_EQ(ligne, "Jupiter" + sa + " sous l'horizon");
        }
    }
    const EtoileNommee& enif = EtoilesNommees()[1];
    ASSERT_EQ(std::string(enif.nom), "Enif");
    const auto hauteurEnif = [&enif](double he) {
        EtatDeTest t;
        InstantEtSoleil(t.e, 2026, 3, 20, he);
        const PositionPrecessee p = Precession(Decimaliser(enif.ad[0], enif.ad[1], enif.ad[2]) * 15,
                                               Decimaliser(enif.de[0], enif.de[1], enif.de[2]), t.e.instant.T1,
                                               t.e.instant.T2, t.e.instant.T3);
        return Hauteur(Paris, p.De, Gha(he, t.e.astre.Ts, p.Ad));
    };
    // Enif rises in the early morning.
    for (double h : {1e-6, -1e-6}) {
        const double he = Traverse(hauteurEnif, h, 0, 24);
        EtatDeTest t;
        Preparer(t.e, {2026, 3, 20, he});
        Etoiles_Navigation(t.e);
        const std::string texte = t.e.rapport.TexteRapport;
        const std::string noms = CrLf + "Epsi.Pégase   Enif";
        const std::size_t p = texte.find(noms);
        ASSERT_NE(p, std::string::npos);
        if (h > 0) {
            EXPECT_EQ(texte.compare(p + noms.size(), CrLf.size() + 18, CrLf + std::string(18, ' ')), 0);
        } else {
            EXPECT_EQ(texte.compare(p + noms.size(), 15, Tab + "sous l'horizon"), 0);
        }
    }
}

TEST(Navigation, AnglesHorairesDeGreenwich) {
    // Near 0 h and 24 h UT the Sun's hour angle goes a little beyond 180
    // degrees (it is not reduced); every other one lies in (-180, 180].
    struct Cas {
        Instant i;
        double soleil;
    };
    const Cas cas[] = {{{2026, 2, 12, 0}, -183.55}, {{2026, 11, 3, 23.999}, 184.1}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        Preparer(t.e, c.i, {-33.9, -18.4});  // Cape Town: many stars up at both hours
        Astres_Navigation(t.e);
        std::vector<double> autres;
        for (const std::string& l : LignesDuRapport(t.e.rapport.TexteRapport)) {
            const std::vector<std::string> c4 = Cellules(l, SeparateurAstres);
            if (c4.size() >= 4 && l.rfind("Astre", 0) != 0 && l.rfind("Soleil", 0) != 0)
                autres.push_back(LireNombre(c4[2]));
        }
        // The star table lists the Sun at any altitude.
        Etoiles_Navigation(t.e);
        double soleil = 0;
        for (const std::string& l : LignesDuRapport(t.e.rapport.TexteRapport)) {
            const std::vector<std::string> c5 = Cellules(l, SeparateurEtoiles);
            if (l.rfind("Soleil", 0) == 0) soleil = LireNombre(c5.at(2));
            if (l.rfind(std::string(18, ' '), 0) == 0 && c5.size() == 5) autres.push_back(LireNombre(c5[2]));
        }
        EXPECT_NEAR(soleil, c.soleil, 0.2);
        EXPECT_GT(autres.size(), 40u);
        for (double g : autres) {
            EXPECT_GT(g, -180);
            EXPECT_LE(g, 180);
        }
    }
}

TEST(Astres_Navigation, DateTropEloigneeUneSeuleFois) {
    EtatDeTest t;
    Preparer(t.e, {1000000, 6, 1, 12});
    t.dialogues.Message(" Date trop éloignée.");
    Astres_Navigation(t.e);
    EXPECT_TRUE(t.dialogues.Epuise());
    EXPECT_EQ(t.dialogues.Journal().size(), 1u);
    for (const char* mauvais : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(t.e.rapport.TexteRapport.find(mauvais), std::string::npos) << mauvais;
}

TEST(Astres_Navigation, RefractionEteinteSansLaLune) {
    // At 8 h on 26 March the Moon is below the horizon: the switch is left off.
    EtatDeTest t;
    Preparer(t.e, {2026, 3, 26, 3});
    t.e.noyau.AvecRefraction = -1;
    Astres_Navigation(t.e);
    const std::vector<std::string> l = LignesDuRapport(t.e.rapport.TexteRapport);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2], "Lune " + SeparateurAstres + "sous l'horizon");
    EXPECT_EQ(t.e.noyau.AvecRefraction, 0);
}
