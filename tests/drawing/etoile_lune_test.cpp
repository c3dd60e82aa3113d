// The decorative star and Moon: the erase asked first (No draws nothing
// more, Yes keeps the old drawing's copy and starts the file with the
// frame's label), the star's branches and circle, the Moon's tilt by the
// latitude, its terminator by the age, horizon and frame.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "banc_accessoires.h"
#include "core/nombres.h"

using namespace banc_accessoires;

namespace {

constexpr double Degre = 3.14159265358979323846 / 180;

// The vector (x, y, 0) turned by t degrees about z (counterclockwise).
std::array<double, 2> Tourner(double x, double y, double t) {
    const double c = std::cos(t * Degre), s = std::sin(t * Degre);
    return {c * x - s * y, s * x + c * y};
}

const std::string AncienDessin = BancAccessoires::AncienDessin;

// An earlier drawing with its header, and 5 s already spent in questions;
// every box takes 2 s.
void Preparer(BancAccessoires& b, DialoguesLents& lents) {
    b.e.ui = &lents;
    EcrireTout(b.Fichier(), AncienDessin);
    b.e.graphismes.EnteteEcrit = -1;
    b.e.graphismes.TempsDialogues = 5;
}

TEST(DessinSeul, NonLaisseLeDessinEtAjouteLeLibelle) {
    struct Cas {
        int indication;
        std::string question;
    };
    for (const Cas& c : {Cas{4820, QuestionEffacementEtoile}, Cas{4830, QuestionEffacementLune}}) {
        BancAccessoires b;
        DialoguesLents lents(b.t.dialogues, b.t.horloge);
        Preparer(b, lents);
        b.t.dialogues.Message(c.question, Reponse::Non);
        b.Lancer(c.indication);
        EXPECT_EQ(b.Contenu(), AncienDessin + Lignes({" ", " ", "-0,\t-0,\t 0,\t 5,\t 1,\t" + b.Libelle(c.indication), "", ""}));
        EXPECT_EQ(b.t.dialogues.Journal().at(0).titre, TitreEffacementDessinSeul);
        EXPECT_EQ(b.t.dialogues.Journal().at(0).boutons, Boutons::OuiNon);
        EXPECT_FALSE(fs::exists(Fichier_XY_Efface(b.e)));
        EXPECT_EQ(b.e.graphismes.EnteteEcrit, -1);
        EXPECT_EQ(b.e.graphismes.TempsDialogues, 5);  // No counts no time
    }
}

TEST(DessinSeul, OuiEffaceEtLeLibelleOuvreLeNouveauFichier) {
    struct Cas {
        int indication;
        std::string question, saisie;
    };
    for (const Cas& c : {Cas{4820, QuestionEffacementEtoile, QuestionBranches}, Cas{4830, QuestionEffacementLune, QuestionAgeLune}}) {
        BancAccessoires b;
        DialoguesLents lents(b.t.dialogues, b.t.horloge);
        Preparer(b, lents);
        b.t.dialogues.Message(c.question, Reponse::Oui).Saisie(c.saisie, "");
        b.Lancer(c.indication);
        EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), AncienDessin);
        const std::string debut = Lignes({"", " ", " ", "-0,\t-0,\t 0,\t 5,\t 1,\t" + b.Libelle(c.indication)});
        EXPECT_EQ(b.Contenu().substr(0, debut.size()), debut);
        EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
        EXPECT_EQ(b.e.graphismes.TempsDialogues, 2);  // cleared by the erase, then the erase question
    }
}

// The star's records after the label: 7 a round for n + 1 rounds, then its circle.
struct Etoile {
    std::vector<PointXY> branches, cercle;
};
Etoile LireEtoile(const std::vector<PointXY>& p, int n) {
    const std::size_t b = 7 * static_cast<std::size_t>(n + 1);
    EXPECT_EQ(p.size(), 1 + b + 362);
    if (p.size() != 1 + b + 362) return {};
    return {{p.begin() + 1, p.begin() + 1 + static_cast<long>(b)}, {p.begin() + 1 + static_cast<long>(b), p.end()}};
}

TEST(Etoile, BranchesEtRayonInterieur) {
    struct Cas {
        std::string reponse;
        int n;
        double a;  // inner radius
    };
    for (const Cas& c : {Cas{"8", 8, 22.1}, Cas{"5", 5, 19.1}, Cas{"25", 25, 39.1}, Cas{"26", 26, 40},
                         Cas{"100", 100, 40}, Cas{"", 2, 16.1}, Cas{"1", 2, 16.1}, Cas{"-3", 2, 16.1},
                         Cas{"2.5", 2, 16.1}, Cas{"3.5", 4, 18.1}, Cas{" 12,5 ", 12, 26.1}, Cas{"+3", 3, 17.1}}) {
        BancAccessoires b;
        b.DessinSeul(4820, c.reponse);
        EXPECT_EQ(b.t.dialogues.Journal().back().defaut, " 8");
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreBranches);
        const Etoile etoile = LireEtoile(b.Points(), c.n);
        if (etoile.branches.empty()) continue;
        for (int i = 0; i <= c.n; ++i) {
            const PointXY* r = &etoile.branches[7 * static_cast<std::size_t>(i)];
            // Centre twice, tip, notch, centre, notch, next tip.
            EXPECT_EQ(r[0].Pointilles, i == 0 ? 5 : 0);
            for (int k : {0, 1, 4}) EXPECT_TRUE(r[k].x == 0 && r[k].y == 0) << c.reponse << " " << i;
            const auto pointe = Tourner(50, 0, i * 360.0 / c.n), suivante = Tourner(50, 0, (i + 1) * 360.0 / c.n);
            const auto creux = Tourner(c.a, 0, (i + 0.5) * 360.0 / c.n);
            EXPECT_NEAR(r[2].x, pointe[0], 0.0006) << c.reponse << " " << i;
            EXPECT_NEAR(r[2].y, pointe[1], 0.0006);
            EXPECT_NEAR(r[3].x, creux[0], 0.0006) << c.reponse << " " << i;
            EXPECT_NEAR(r[3].y, creux[1], 0.0006);
            EXPECT_EQ(r[5].x, r[3].x);
            EXPECT_EQ(r[5].y, r[3].y);
            EXPECT_NEAR(r[6].x, suivante[0], 0.0006);
            EXPECT_NEAR(r[6].y, suivante[1], 0.0006);
            for (int k = 1; k < 7; ++k) EXPECT_EQ(r[k].Pointilles, 0);
            EXPECT_EQ(r[6].Commentaire, "Etoile");
        }
    }
}

// A text that is no number of branches: refused with the French message
// naming it, the box asked again with it; the star is that of the answer
// then given.
TEST(Etoile, TextesRefuses) {
    const std::string huit = "8";
    for (const std::string tape : {"abc", "12.5.3", "1e400", "20x6", "-", "1e999", "8 branches"}) {
        BancAccessoires b;
        b.DessinSeul(4820, tape, &huit);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << tape;
        EXPECT_EQ(b.t.dialogues.Journal().back().defaut, tape);
        const Etoile etoile = LireEtoile(b.Points(), 8);
        ASSERT_EQ(etoile.branches.size(), 7u * 9) << tape;
        EXPECT_NEAR(std::hypot(etoile.branches[3].x, etoile.branches[3].y), 22.1, 0.0006) << tape;
    }
}

TEST(Etoile, CercleDe362Points) {
    BancAccessoires b;
    b.DessinSeul(4820, "8");
    const Etoile etoile = LireEtoile(b.Points(), 8);
    ASSERT_EQ(etoile.cercle.size(), 362u);
    for (std::size_t a = 0; a < 362; ++a) {
        const auto v = Tourner(60, 0, static_cast<double>(a));
        EXPECT_NEAR(etoile.cercle[a].x, v[0], 0.0006) << a;
        EXPECT_NEAR(etoile.cercle[a].y, v[1], 0.0006) << a;
        EXPECT_EQ(etoile.cercle[a].Pointilles, a == 0 ? 5 : 0);
    }
    EXPECT_EQ(etoile.cercle[0].Commentaire, " 0° du cercle entourant l'étoile ");
    EXPECT_EQ(etoile.cercle[361].Commentaire, " 361° du cercle entourant l'étoile ");
    EXPECT_EQ(etoile.cercle[361].x, etoile.cercle[1].x);  // the last degree drawn twice
    EXPECT_EQ(b.e.graphismes.TexteCom, " 361° du cercle entourant l'étoile ");
    ComparerAuFichierAttendu(b.Contenu(), "etoile_huit_branches.txt");
}

TEST(Etoile, NombreDeBranchesEnorme) {
    // Held in 16 bits: brought to 32767 branches, never wrapped.
    BancAccessoires b;
    b.DessinSeul(4820, "1e9");
    const auto p = b.Points();
    EXPECT_EQ(p.size(), 1u + 7 * 32768 + 362);
    EXPECT_TRUE(CoordonneesFinies(p));
}

// The Moon's records after the label: limb (362), terminator (361), horizon (3), frame (6).
struct Lune {
    std::vector<PointXY> bord, terminateur, horizon, cadre;
};
Lune LireLune(const std::vector<PointXY>& p) {
    EXPECT_EQ(p.size(), 1u + 362 + 361 + 3 + 6);
    if (p.size() != 1u + 362 + 361 + 3 + 6) return {};
    auto de = [&](std::size_t i, std::size_t n) {
        return std::vector<PointXY>(p.begin() + static_cast<long>(i), p.begin() + static_cast<long>(i + n));
    };
    return {de(1, 362), de(363, 361), de(724, 3), de(727, 6)};
}

TEST(Lune, InclinaisonParLaLatitudeEtLAge) {
    struct Cas {
        double phi;
        std::string age;
        int rot;
        double h;
    };
    for (const Cas& c : {Cas{48.83, "3", 41, 10}, Cas{48.83, "20", -41, -10}, Cas{90, "3", 0, 0},
                         Cas{48.83, "14.75", 41, 10}, Cas{48.83, "14.76", -41, -10}, Cas{-33.5, "3", 124, 10},
                         Cas{48.5, "3", 42, 10}, Cas{47.5, "3", 42, 10}}) {
        BancAccessoires b;
        b.e.lieu.Phi = c.phi;
        b.DessinSeul(4830, c.age);
        EXPECT_EQ(b.t.dialogues.Journal().back().defaut, "3");
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreAgeLune);
        EXPECT_EQ(b.e.noyau.AngleRotation, c.rot) << c.phi << " " << c.age;
        const Lune l = LireLune(b.Points());
        if (l.cadre.empty()) continue;
        EXPECT_EQ(l.horizon[0].x, -70 + c.h);
        EXPECT_EQ(l.horizon[2].x, 70 + c.h);
        EXPECT_EQ(l.horizon[2].y, -50);
        EXPECT_EQ(l.horizon[2].Gras, 2);
        const double cadre[6][2] = {{-70, 100}, {-70, 100}, {70, 100}, {70, -100}, {-70, -100}, {-70, 100}};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(l.cadre[k].x, cadre[k][0] + c.h) << c.phi << " " << c.age;
            EXPECT_EQ(l.cadre[k].y, cadre[k][1]);
            EXPECT_EQ(l.cadre[k].Pointilles, k == 0 ? 5 : 0);
            EXPECT_EQ(l.cadre[k].Commentaire, " cadre");
        }
        // The terminator: the half-ellipse of the phase turned rot degrees clockwise.
        const double age = LireNombre(c.age), phase = age / 29.5 * 360;
        for (int a = 0; a <= 360; ++a) {
            const double x0 = Arrondi(40 * std::sin(a * Degre) * std::cos(phase * Degre), 3);
            const double y0 = Arrondi(40 * std::cos(a * Degre), 3);
            const auto v = Tourner(x0, y0, -c.rot);
            EXPECT_NEAR(l.terminateur[a].x, v[0], 0.002) << c.age << " " << a;
            EXPECT_NEAR(l.terminateur[a].y, v[1], 0.002) << c.age << " " << a;
        }
    }
}

TEST(Lune, MoitieCacheeDuTerminateurParLAge) {
    // Up to the full Moon (14.75 days) the half of the terminator from 180°
    // to 360° is hidden (pen up), after it the half from 0° to 180°; the
    // first point always opens the line. Ages beyond the range are brought
    // to 0.1 and 29.4.
    struct Cas {
        std::string age;
        bool avantPleineLune;
    };
    for (const Cas& c : {Cas{"3", true}, Cas{"7.37", true}, Cas{"7.38", true}, Cas{"10", true},
                         Cas{"14.75", true}, Cas{"14.76", false}, Cas{"20", false}, Cas{"25", false},
                         Cas{"", true}, Cas{"-1e14", true}, Cas{"40", false}, Cas{"1e14", false},
                         Cas{" 20,5 ", false}, Cas{"+3", true}}) {
        BancAccessoires b;
        b.e.lieu.Phi = 90;
        b.DessinSeul(4830, c.age);
        const Lune l = LireLune(b.Points());
        if (l.terminateur.empty()) continue;
        for (int a = 0; a <= 360; ++a) {
            const bool cache = a == 0 || (c.avantPleineLune ? a > 180 && a < 360 : a > 0 && a < 180);
            EXPECT_EQ(l.terminateur[a].Pointilles, cache ? 5 : 0) << c.age << " " << a;
        }
    }
    // The ages brought within range: the terminator's widest point.
    for (const auto& [age, borne] : {std::pair<std::string, double>{"", 0.1}, {"1e14", 29.4}}) {
        BancAccessoires b;
        b.e.lieu.Phi = 90;
        b.DessinSeul(4830, age);
        const Lune l = LireLune(b.Points());
        if (l.terminateur.empty()) continue;
        EXPECT_NEAR(l.terminateur[90].x, 40 * std::cos(borne / 29.5 * 360 * Degre), 0.0006) << age;
    }
}

// A text that is no age: refused with the French message naming it, the box
// asked again with it; the Moon drawn is that of the answer then given.
TEST(Lune, TextesRefuses) {
    const std::string vingt = "20";
    BancAccessoires r;
    r.e.lieu.Phi = 90;
    r.DessinSeul(4830, vingt);
    const Lune reference = LireLune(r.Points());
    ASSERT_FALSE(reference.terminateur.empty());
    for (const std::string tape : {"abc", "12.5.3", "1e400", "20x6", "-", "-1e300", "1e999", "3 jours"}) {
        BancAccessoires b;
        b.e.lieu.Phi = 90;
        b.DessinSeul(4830, tape, &vingt);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << tape;
        EXPECT_EQ(b.t.dialogues.Journal().back().defaut, tape);
        EXPECT_EQ(b.Contenu(), r.Contenu()) << tape;
    }
}

TEST(Lune, BordEtFichierAttendu) {
    BancAccessoires b;
    b.DessinSeul(4830, "3");
    const Lune l = LireLune(b.Points());
    ASSERT_EQ(l.bord.size(), 362u);
    for (std::size_t a = 0; a < 362; ++a) {
        const auto v = Tourner(40, 0, static_cast<double>(a));
        EXPECT_NEAR(l.bord[a].x, v[0], 0.0006);
        EXPECT_NEAR(l.bord[a].y, v[1], 0.0006);
        EXPECT_EQ(l.bord[a].Pointilles, a == 0 ? 5 : 6);
        EXPECT_EQ(l.bord[a].Commentaire, TexteNombre(static_cast<double>(a)) + "° du bord de la Lune ");
    }
    EXPECT_EQ(b.e.noyau.AngleRotation, 41);
    ComparerAuFichierAttendu(b.Contenu(), "lune_age3_paris.txt");
}

}  // namespace
