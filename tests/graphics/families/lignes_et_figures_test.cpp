// Almucantars and azimuth lines, prayer and house lines, the workshop
// figures (cycloid section, quarter-circle styles, gores, cardioids) and the
// arcs of a chosen date: questions, counts, colours, widths and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/calendrier.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "graphics/families/arcs_et_lignes_cas.h"

using namespace banc_style;

namespace {

// The records of the house lines: all carry the indication's label, as the
// opening record does, so they are taken from the first opening record on.
std::vector<PointXY> RecordsMaisons(const Banc& b, int indication) {
    const std::vector<PointXY> r = b.RecordsDuFichier();
    const std::string ouverture = CommentaireSur(b.e.cadran.Catalogue_Indications.Libelle(indication));
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i].Commentaire == ouverture && r[i].Pointilles == 5) return {r.begin() + static_cast<long>(i), r.end()};
    return {};
}

const std::string QuestionHauteur =
    " 0 (zéro)  pour l'horizon,  \r Toutes les lignes de hauteur ou  une seule ? ";
const std::string QuestionAzimut = " Toutes les lignes d'azimut ou  une seule ? \r"
                                   " Pour une seule  choisir sa valeur, ex. 0  (zéro) pour le SUD :  ";
constexpr double pi = std::numbers::pi;

// The distinct labels of the records (the part before `fin`).
std::set<std::string> Libelles(const std::vector<PointXY>& r, const std::string& fin) {
    std::set<std::string> s;
    for (std::size_t i = 1; i < r.size(); ++i) s.insert(r[i].Commentaire.substr(0, r[i].Commentaire.find(fin)));
    return s;
}

// Page 7's instant fields held by the test.
struct Page7Test {
    ChampsInstantPage7 champs;
    int remplissages = 0;
    bool sablier = false;
    void Brancher(Etat& e) {
        e.dessin.Page7.LireInstant = [this] { return champs; };
        e.dessin.Page7.EcrireInstant = [this](const ChampsInstantPage7& c) { champs = c; };
        e.dessin.Page7.Remplir = [this] {
            ++remplissages;
            champs = {" 10", " 21", " 3", " 2026"};
        };
        e.dessin.Page7.Sablier = [this](bool s) { sablier = s; };
    }
};

}  // namespace

// 5960 answered "Toutes" on a south wall at 30° N: eleven almucantars from
// -20° to 80°, the horizon in light red, width 2, the others dark yellow; the
// azimuth counter, nudged at 0, ends at 360.0001 (362 points a line). "30":
// one almucantar. A beep first; the question's title and default.
TEST(LignesEtFigures, Almucantars) {
    Banc b;
    b.Cadran(700, 30, 0, 90);
    b.t.dialogues.Saisie(QuestionHauteur, "Toutes");
    b.Dessiner(3600);
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_EQ(b.t.dialogues.Journal()[0].titre, "CHOIX DE LA HAUTEUR ");
    EXPECT_EQ(b.t.dialogues.Journal()[0].defaut, "Toutes");
    const std::vector<PointXY> r = b.RecordsDe(3600);
    std::set<std::string> attendus;
    for (int h = -20; h <= 80; h += 10) attendus.insert("  Hauteur  " + SexaDm(static_cast<double>(h)) + " ");
    EXPECT_EQ(Libelles(r, " Azimut  : "), attendus);
    for (std::size_t i = 1; i < r.size(); ++i) {
        const bool horizon = Commence(r[i].Commentaire, "  Hauteur  " + SexaDm(0.0) + " ");
        EXPECT_EQ(r[i].Gras, horizon ? 2 : 1);
        if (r[i].Commentaire.find("-") == std::string::npos) {
            EXPECT_EQ(r[i].Couleur, horizon ? 12 : 6);
        }
    }
    EXPECT_NEAR(b.e.astre.Az, 360.0001, 1e-9);

    Banc u;
    u.Cadran(700, 48.83, 0, 0);
    u.t.dialogues.Saisie(QuestionHauteur, "30");
    u.Dessiner(3600);
    EXPECT_EQ(Libelles(u.RecordsDe(3600), " Azimut  : "),
              std::set<std::string>{"  Hauteur  " + SexaDm(30.0) + " "});
    // On a horizontal dial at Paris the northern azimuths of 30° are out of
    // the Sun's reach: the circle, begun in the south, is cut in two.
    EXPECT_EQ(u.LignesDe(3600).size(), 2u);
}

// 6100 answered "Toutes" on a horizontal dial at 10° N: 36 lines from the
// nudged 0.0001 to 350.0001, the south line once; those of 0, 90, 180 and
// 270 width 2, the others width 1, cyan (black below the horizon). "45": one
// line.
TEST(LignesEtFigures, LignesDAzimut) {
    Banc b;
    b.Cadran(700, 10, 0, 0);
    b.t.dialogues.Saisie(QuestionAzimut, "Toutes");
    b.Dessiner(3710);
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_EQ(b.t.dialogues.Journal()[0].titre, "CHOIX DE L'AZIMUT ");
    const std::vector<PointXY> r = b.RecordsDe(3710);
    std::set<std::string> labels;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        const std::string l = c.substr(0, c.find(" Azimut  : "));
        labels.insert(l);
        const double az = LireNombre(l.substr(std::string("  Azimut: ").size()));
        EXPECT_EQ(r[i].Gras, std::fmod(az, 90) == 0 ? 2 : 1) << c;
        EXPECT_EQ(r[i].Couleur == 3 || r[i].Couleur == 0, true) << c;  // black below the horizon
    }
    EXPECT_EQ(labels.size(), 36u);
    EXPECT_NEAR(b.e.astre.Az, 360.0001, 1e-9);
    // The altitude loop ran on the shared circle Al, which the driver puts
    // back as it found it (a report's semi-diurnal arc reads it).
    EXPECT_EQ(b.e.noyau.Al, 0);

    Banc u;
    u.Cadran(700, 48.83, 0, 0);
    u.t.dialogues.Saisie(QuestionAzimut, "45");
    u.Dessiner(3710);
    EXPECT_EQ(Libelles(u.RecordsDe(3710), " Azimut  : "), std::set<std::string>{"  Azimut: " + SexaDm(45.0) + " "});
}

// The stretch below the horizon is dotted: on an east wall the east line
// starts at -20°, pen up, goes on dotted (style 2) through 0° and solid from
// the point after the first at or above the horizon.
TEST(LignesEtFigures, AzimutPointilleSousLHorizon) {
    Banc b;
    b.Cadran(700, 48.83, -90, 90);
    b.t.dialogues.Saisie(QuestionAzimut, "-90");
    b.Dessiner(3710);
    const std::vector<Ligne> l = b.LignesDe(3710);
    ASSERT_FALSE(l.empty());
    const Ligne& a = l[0];
    ASSERT_GT(a.size(), 13u);
    EXPECT_EQ(a[0].Pointilles, 5);
    for (std::size_t k = 1; k <= 10; ++k) EXPECT_EQ(a[k].Pointilles, 2) << k;  // -18 .. 0
    EXPECT_EQ(a[11].Pointilles, 0);                                              // 2
    EXPECT_EQ(a[12].Pointilles, 0);
    // The point of 0° lies on the horizontal through the foot.
    EXPECT_NEAR(a[10].y, 0, 0.011);
}

// Prayer lines: the latitude correction moves the twilight altitudes (read
// from the trace's " Al= "), at most 13°; the whole graphism is one line in
// width 3, light red, light blue where the Sun is below the horizon.
TEST(LignesEtFigures, CorrectionsDesPrieres) {
    struct Cas {
        double phi;
        int indication;
        double Al;
    } cas[] = {{35, 3900, -19}, {35, 3950, -17}, {48.83, 3900, -12.1}, {48.83, 3950, -10.1},
               {61, 3900, -6},  {61, 3950, -4},  {-61, 3900, -6},      {70, 3950, -4}};
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(700, c.phi, 0, 0);
        b.Dessiner(c.indication);
        const std::string& t = b.e.rapport.TexteRapport;
        const std::string marque = "Epsi= " + ArrondiTexte(b.e.astre.Epsi, 5) + Tab + " Al= ";
        const std::size_t i = t.find(marque);
        ASSERT_NE(i, std::string::npos) << c.phi;
        EXPECT_EQ(LireNombre(t.substr(i + marque.size())), c.Al) << c.phi << " " << c.indication;
        for (const PointXY& p : b.RecordsDe(c.indication)) {
            if (p.Commentaire == CommentaireSur(b.e.cadran.Catalogue_Indications.Libelle(c.indication))) continue;
            EXPECT_EQ(p.Gras, 3);
            EXPECT_TRUE(p.Couleur == 12 || p.Couleur == 9);
        }
        EXPECT_EQ(b.e.astre.ha, 1);
    }
}

// The trace of a prayer line: seven blocks, at the longitudes -90 to 90 by
// 30, each of the fourteen lines and the unit's, the report replaced.
TEST(LignesEtFigures, TraceDesPrieres) {
    Banc b;
    b.e.rapport.TexteRapport = "ancien rapport";
    b.Dessiner(3930);
    const std::string& t = b.e.rapport.TexteRapport;
    EXPECT_EQ(t.find("ancien"), std::string::npos);
    ASSERT_TRUE(Commence(t, CrLf + "3920  Début de période de la prière islamique  ASHR   cadran 1010" + CrLf));
    std::size_t blocs = 0;
    for (std::size_t i = 0; (i = t.find("3920  Début de période", i)) != std::string::npos; ++i) ++blocs;
    EXPECT_EQ(blocs, 7u);
    const std::string fixes[] = {
        Tab + " Formule    De = AsinD(sinD(Lv) * sinD(Epsi)) " + CrLf,
        Tab + " Formule    Om = tanD(Abs(Phi) - De * Sgn(Phi)) " + CrLf,
        Tab + " Formule    Om = Abs(Om) + 1" + CrLf,
        Tab + " Formule    Al = atnD(1 / Om) " + CrLf,
        Tab + " Formule    Call ArcSemiDiurne , donne aH " + CrLf,
        Tab + "  Appels calculs azimut et hauteur  puis GKS et YGK      " + CrLf,
        "DeLiite = " + ArrondiTexte(0, 5) + Tab + " Unité utilisée  :  " +
            " Rayon intérieur de la couronne de l'araignée." + CrLf,
    };
    for (const std::string& f : fixes) {
        std::size_t n = 0;
        for (std::size_t i = 0; (i = t.find(f, i)) != std::string::npos; ++i) ++n;
        EXPECT_EQ(n, 7u) << f;
    }
    for (int L = 0; L <= 180; L += 30) {
        const std::string i = " i= " + ArrondiTexte(L, 3) + Tab + " Lv= " + ArrondiTexte(L - 90, 5) + Tab + " De= ";
        EXPECT_NE(t.find(i), std::string::npos) << L;
    }
    EXPECT_NE(t.find("Unité  =" + ArrondiTexte(30, 5) + Tab + " X ="), std::string::npos);
    EXPECT_TRUE(t.size() > 8 && t.substr(t.size() - 8) == CrLf + CrLf);
}

// House lines of the Campanus system (3960) on a south wall: the horizon
// (y = 0) and the upper meridian (x = 0 below the foot) are drawn in light
// cyan, width 2; on a north wall every circle reaches the north point of the
// horizon, the foot of the style, and starts a new polyline there. The
// Regiomontanus lines (3970) are white, width 1.
TEST(LignesEtFigures, Maisons) {
    Banc b;
    b.Cadran(700, 48.83, 0, 90);
    b.Dessiner(3960);
    int horizon = 0, meridien = 0;
    const std::vector<PointXY> rb = RecordsMaisons(b, 3960);
    for (std::size_t i = 1; i < rb.size(); ++i) {
        const PointXY& p = rb[i];
        // Points just below the horizon take the point writer's night style.
        if (p.Couleur == 0 && p.Pointilles == 2) continue;
        EXPECT_EQ(p.Couleur, 11);
        EXPECT_EQ(p.Gras, 2);
        horizon += std::fabs(p.y) < 0.011 && std::fabs(p.x) > 1;
        meridien += std::fabs(p.x) < 0.011 && p.y < -1;
    }
    EXPECT_GT(horizon, 20);
    EXPECT_GT(meridien, 20);

    Banc n;
    n.Cadran(700, 48.83, 180, 90);
    n.Dessiner(3960);
    const std::vector<PointXY> r = RecordsMaisons(n, 3960);
    int nord = 0;
    for (std::size_t i = 1; i < r.size(); ++i) {
        if (std::fabs(r[i].x) < 0.011 && std::fabs(r[i].y) < 0.011) {
            EXPECT_EQ(r[i].Pointilles, 5) << i;
            ++nord;
        }
    }
    EXPECT_GE(nord, 3);

    Banc g;
    g.Cadran(700, 48.83, 0, 90);
    g.Dessiner(3970);
    const std::vector<PointXY> rg = RecordsMaisons(g, 3970);
    ASSERT_GT(rg.size(), 20u);
    for (std::size_t i = 1; i < rg.size(); ++i) {
        if (rg[i].Couleur == 0 && rg[i].Pointilles == 2) continue;
        EXPECT_EQ(rg[i].Couleur, 15);
        EXPECT_EQ(rg[i].Gras, 1);
    }
}

// 6230: 361 points of the arch then the closing segment; with Sprim 0 the
// arch runs from (πU, (π/2 + 2)U) through (0, (π/2)U) to (-πU, (π/2 + 2)U)
// and the segment from (πU, (π/2)U) to (-πU, (π/2)U). On another polar plane
// the figure turns by Sprim about the origin, the segment still tangent at
// the vertex: the vertical planes facing east and west (Sprim -41.17 and
// 41.17 at latitude 48.83), the one facing the equator at the equator (90).
TEST(LignesEtFigures, SectionCycloide) {
    struct Plan {
        double Phi, Dg, Z, sprim;
    };
    for (const Plan& p : {Plan{48.83, 0, 48.83, 0}, Plan{48.83, -90, 90, -41.17}, Plan{48.83, 90, 90, 41.17},
                          Plan{0, 90, 90, 90}}) {
        Banc b;
        b.Cadran(580, p.Phi, p.Dg, p.Z);
        const double sprim = b.e.plan.Sprim;
        ASSERT_NEAR(sprim, p.sprim, 1e-9);
        const double U = b.e.dimensions.Unite;
        b.Dessiner(4020);
        std::vector<PointXY> r = b.RecordsDe(4020);
        ASSERT_EQ(r.size(), 1u + 361 + 3) << sprim;
        for (std::size_t i = 1; i < r.size(); ++i) {
            EXPECT_EQ(r[i].Couleur, 0);
            EXPECT_EQ(r[i].Gras, 2);
            EXPECT_EQ(r[i].Commentaire,
                      "Trace de  la coupe droite du cylindre  cycloïdal du cadran de Morvanel ");
        }
        EXPECT_EQ(r[1].Pointilles, 5);
        EXPECT_EQ(r[362].Pointilles, 5);
        EXPECT_EQ(r[363].Pointilles, 0);
        EXPECT_EQ(r[364].Pointilles, 0);
        // The figure of Sprim 0 turned by sprim: a point (x, y) is found at
        // (x cos s - y sin s, x sin s + y cos s), s = sprim.
        const double s = sprim * pi / 180;
        auto tourne = [&](double x, double y) {
            return std::pair{x * std::cos(s) - y * std::sin(s), x * std::sin(s) + y * std::cos(s)};
        };
        const auto debut = tourne(pi * U, (pi / 2 + 2) * U);
        const auto sommet = tourne(0, pi / 2 * U);
        EXPECT_NEAR(r[1].x, debut.first, 0.011);
        EXPECT_NEAR(r[1].y, debut.second, 0.011);
        EXPECT_NEAR(r[181].x, sommet.first, 0.011);
        EXPECT_NEAR(r[181].y, sommet.second, 0.011);
        const auto a = tourne(pi * U, pi / 2 * U), c = tourne(-pi * U, pi / 2 * U);
        EXPECT_NEAR(r[363].x, a.first, 0.011);
        EXPECT_NEAR(r[363].y, a.second, 0.011);
        EXPECT_NEAR(r[364].x, c.first, 0.011);
        EXPECT_NEAR(r[364].y, c.second, 0.011);
        EXPECT_EQ(b.e.noyau.AngleRotation, sprim);
    }
}

// 6240: 31 straight styles of three records each; with Va6 -1 (the style down)
// they stand below the foot line, with Va1 1 the tips lie on the quarter
// circle of radius U, with Va1 0 everything is flattened on y = 0.
TEST(LignesEtFigures, StylesDuQuartDeCercle) {
    struct Cas {
        int option;
        double va1;
    } cas[] = {{0, 1}, {-1, 1}, {0, 0}, {0, 2}};
    for (const Cas& c : cas) {
        Banc b;
        b.Cadran(600, 48.83, 0, 48.83);
        b.e.plan.Sprim = 0;
        b.e.dimensions.Va6 = c.option;
        b.e.dimensions.Va1 = c.va1;
        const double U = b.e.dimensions.Unite;
        b.Dessiner(4040);
        const std::vector<PointXY> r = b.RecordsDe(4040);
        ASSERT_EQ(r.size(), 1u + 31 * 3);
        for (int k = 0; k < 31; ++k) {
            const PointXY& pied = r[static_cast<std::size_t>(1 + 3 * k)];
            const PointXY& haut = r[static_cast<std::size_t>(3 + 3 * k)];
            const double a = 3.0 * k;
            EXPECT_EQ(pied.Commentaire, " Pied du style droit : " + TexteNombre(a));
            EXPECT_EQ(haut.Commentaire, " Haut du style droit : " + TexteNombre(a));
            EXPECT_EQ(pied.Pointilles, 5);
            EXPECT_EQ(haut.Couleur, 12);
            if (c.va1 == 1) {
                EXPECT_NEAR(std::hypot(haut.x, haut.y), U, 0.02) << a;
            }
            if (c.va1 == 0) {
                EXPECT_EQ(haut.y, 0);
            }
            if (c.option == -1) {
                EXPECT_LE(haut.y, 0);
            }
            if (c.option == 0) {
                EXPECT_GE(haut.y, 0);
            }
            EXPECT_NEAR(std::fabs(haut.y), a / 90 * U * c.va1, 0.011);
        }
    }
}

// 6280 on the cavity dial: 72 dashed lines in dark yellow, up to 181 points
// each, two for each boundary 0.02° apart.
TEST(LignesEtFigures, Fuseaux) {
    Banc b;
    b.Cadran(2150, 48.83, 0, 0);
    b.e.dimensions.Va1 = 1;
    b.Dessiner(3800);
    const std::vector<Ligne> l = b.LignesDe(3800);
    ASSERT_EQ(l.size(), 72u);
    for (std::size_t k = 0; k < l.size(); ++k) {
        const Ligne& li = l[k];
        ASSERT_LE(li.size(), 181u);
        ASSERT_GT(li.size(), 50u);
        // The second line of a boundary, 0.02° further, is the edge of the
        // next gore: beside the first, not on it.
        if (k % 2 == 1) {
            const PointXY& q = li[li.size() / 2];
            double d = 1e9;
            const Ligne& a = l[k - 1];
            for (std::size_t j = 1; j < a.size(); ++j) {
                const double ux = a[j].x - a[j - 1].x, uy = a[j].y - a[j - 1].y, n = std::hypot(ux, uy);
                if (n == 0) continue;
                const double t = ((q.x - a[j - 1].x) * ux + (q.y - a[j - 1].y) * uy) / (n * n);
                if (t < 0 || t > 1) continue;
                d = std::min(d, std::fabs((q.x - a[j - 1].x) * uy - (q.y - a[j - 1].y) * ux) / n);
            }
            EXPECT_GT(d, 0.005) << k;
            EXPECT_LT(d, 2) << k;
        }
        for (std::size_t k = 0; k < li.size(); ++k) {
            EXPECT_EQ(li[k].Couleur, 6);
            EXPECT_EQ(li[k].Pointilles, k == 0 ? 5 : 1);
            EXPECT_EQ(li[k].Commentaire, " Ligne séparatrice de fuseaux  ");
        }
    }
    EXPECT_EQ(b.e.astre.ha, 6);
}

// 6400: the cardioid and its cylinder, 361 points each, closed; the cusp at
// the origin, the cardioid reaching 4U/3 where the circle about (U/3, 0) of
// radius U touches it.
TEST(LignesEtFigures, Cardioides) {
    Banc b;
    b.Cadran(1900, 48.83, 0, 90);
    const double U = b.e.dimensions.Unite;
    b.Dessiner(4050);
    const std::vector<Ligne> l = b.LignesDe(4050);
    ASSERT_EQ(l.size(), 2u);
    for (const Ligne& li : l) {
        ASSERT_EQ(li.size(), 361u);
        EXPECT_EQ(li.front().x, li.back().x);
        EXPECT_EQ(li.front().y, li.back().y);
        EXPECT_EQ(li[1].Gras, 2);
    }
    EXPECT_NEAR(l[0][0].x, 4 * U / 3, 0.011);
    EXPECT_NEAR(l[0][180].x, 0, 0.011);
    EXPECT_EQ(l[0][5].Couleur, 12);
    EXPECT_EQ(l[1][5].Couleur, 0);
    for (const PointXY& p : l[1]) EXPECT_NEAR(std::hypot(p.x - U / 3, p.y), U, 0.011);
    EXPECT_NEAR(l[1][0].x, 4 * U / 3, 0.011);
}

// 5900 with page 7 empty: the page is filled, its values proposed, the
// answers written back; 49° at 48.83° is drawn in light blue, width 2, and
// the double date says the declination is never reached.
TEST(LignesEtFigures, DeclinaisonChoisie) {
    Banc b;
    b.Cadran(700, 48.83, 0, 0);
    Page7Test p7;
    p7.Brancher(b.e);
    const std::string titre = " Ligne d'une déclinaison  ";
    b.t.dialogues.Saisie(" Heure UT  ? ", "12")
        .Saisie(" Jour dans le mois ? ", "")
        .Saisie(" Mois ?  ", "5")
        .Saisie(CrLf + "  An  ? ", "2027")
        .SaisieContenant(" Parabole : ", "49")
        .Message(" Date double : " + std::string(" Pas de date."));
    b.Dessiner(3560);
    EXPECT_EQ(p7.remplissages, 1);
    const auto& j = b.t.dialogues.Journal();
    EXPECT_EQ(j[0].defaut, " 10");
    EXPECT_EQ(j[1].defaut, " 21");
    EXPECT_EQ(j[1].titre, " Ligne de DATE : JOUR 1 à 28  ");
    EXPECT_EQ(j[2].defaut, " 3");
    EXPECT_EQ(j[3].defaut, " 2026");
    EXPECT_EQ(j[3].titre, titre);
    EXPECT_EQ(j[4].titre, " Déclinaison choisie");
    EXPECT_TRUE(Contient(j[4].prompt, " Zénith : " + TexteNombre(48.83) + "°" + CrLf));
    EXPECT_EQ(p7.champs.Heure, " 12");
    EXPECT_EQ(p7.champs.Jour, " 0");
    EXPECT_EQ(p7.champs.Mois, " 5");
    EXPECT_EQ(p7.champs.Annee, " 2027");
    EXPECT_TRUE(p7.sablier);
    const std::vector<Ligne> l = b.LignesDe(3560);
    ASSERT_FALSE(l.empty());
    for (const Ligne& li : l)
        for (const PointXY& p : li) {
            EXPECT_EQ(p.Couleur, 9);
            EXPECT_EQ(p.Gras, 2);
            EXPECT_TRUE(Commence(p.Commentaire, "Anniversaire Pas de date. H. vr. : ")) << p.Commentaire;
        }
    EXPECT_EQ(b.e.astre.De, 49);
}

// 5900 on a day and month of 0: the epoch of page 3 is taken, with its
// message; the proposed declination is that of the chosen instant, and
// accepting it draws the arc in light red with the two dates.
TEST(LignesEtFigures, DeclinaisonDeLEpoque) {
    Banc b;
    b.Cadran(700, 48.83, 0, 0);
    Page7Test p7;
    p7.champs = {" 0", " 0", " 1", " 0"};  // a month, so the page is not filled
    p7.Brancher(b.e);
    b.e.reglages.EpoqueEnVigueur = EpoqueDe(2026, 5, 1, 10);
    b.t.dialogues.Saisie(" Heure UT  ? ", "12")
        .Saisie(" Jour dans le mois ? ", "0")
        .Saisie(" Mois ?  ", "0")
        .Saisie(CrLf + "  An  ? ", "")
        .Message("  On peut  passer par la page 7 \" Suite détaillée\"");
    // The proposal: the Sun's declination on 1 May 2026 at 12 h UT.
    EtatDeTest c;
    c.e.instant = {};
    c.e.instant.An = 2026;
    c.e.instant.Mo = 5;
    c.e.instant.Jo = 1;
    c.e.instant.He = 12;
    JourJulien(c.e);
    ObliquitéDeLécliptique(c.e);
    Ephemerides(c.e);
    const std::string d = ArrondiTexte(c.e.astre.De, 6);
    b.t.dialogues.SaisieContenant(" Du Jour : ", d).MessageContenant(" Date double : ");
    b.Dessiner(3560);
    EXPECT_EQ(p7.remplissages, 0);
    EXPECT_EQ(b.t.dialogues.Journal()[4].titre, "Saisie date et heure");
    EXPECT_NEAR(LireNombre(b.t.dialogues.Journal()[5].defaut), c.e.astre.De, 1e-5);
    EXPECT_EQ(b.e.instant.Mo, 5);
    EXPECT_EQ(b.e.instant.Jo, 1);
    const std::string dates = b.t.dialogues.Journal()[6].prompt;
    EXPECT_TRUE(Contient(dates, "1.5.2026")) << dates;
    const std::vector<Ligne> l = b.LignesDe(3560);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0][0].Couleur, 12);
    EXPECT_EQ(l[0][0].Gras, 1);
}

// 5900 and 5920: the day, month and year boxes make one date; one that the
// calendar lacks is refused in French and the three boxes asked again, and
// the date taken goes back to page 7 (before, 31 April was drawn as 1 May).
TEST(LignesEtFigures, DateDesBoitesLueEntiere) {
    const std::string refus =
        "« 31 » est hors des limites : en avril 2026, tapez le jour du mois (0 pour le dernier jour du mois d'avant) "
        "entre 0 et 30, par exemple 21";
    struct Cas {
        int indication;
        std::string avant, mois, an;  // the box before the date, and the month's and year's questions
    } cas[] = {{3560, " Heure UT  ? ", " Mois ?  ", CrLf + "  An  ? "},
               {3570, " Les déclinaisons sont calculées de  15 en  15 minutes de 0 à 24 heure", " Mois ?  ",
                CrLf + "  An : "}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.indication);
        Banc b;
        b.Cadran(700, 48.83, 0, 0);
        Page7Test p7;
        p7.Brancher(b.e);
        auto& d = b.t.dialogues;
        if (c.indication == 3560) d.Saisie(c.avant, "12");
        else d.Message(c.avant);
        d.Saisie(" Jour dans le mois ? ", "31").Saisie(c.mois, "4").Saisie(c.an, "2026").Message(refus);
        d.Saisie(" Jour dans le mois ? ", "30").Saisie(c.mois, "4").Saisie(c.an, "2026");
        if (c.indication == 3560) d.SaisieContenant(" Parabole : ", "10").MessageContenant(" Date double : ");
        else d.MessageContenant(" date :");
        b.Dessiner(c.indication);
        EXPECT_TRUE(d.Epuise());
        EXPECT_EQ(p7.champs.Jour, " 30");
        EXPECT_EQ(p7.champs.Mois, " 4");
        EXPECT_EQ(p7.champs.Annee, " 2026");
    }
}

// 5920 on the equinox day: one arc of up to 97 points whose declination
// drifts by about 0.4° in the day, the date written back to page 7 (its hour
// left) and used by the next graphism of a chosen date.
TEST(LignesEtFigures, ArcDUneJournee) {
    Banc b;
    b.Cadran(700, 48.83, 0, 0);
    Page7Test p7;
    p7.Brancher(b.e);
    b.t.dialogues.Message(" Les déclinaisons sont calculées de  15 en  15 minutes de 0 à 24 heure")
        .Saisie(" Jour dans le mois ? ", "20")
        .Saisie(" Mois ?  ", "3")
        .Saisie(CrLf + "  An : ", "2026")
        .MessageContenant(" date :");
    b.Dessiner(3570);
    const auto& j = b.t.dialogues.Journal();
    EXPECT_EQ(j[0].titre, " Déclinaisons de la journée  ");
    EXPECT_EQ(j[1].titre, " Déclinaisons de la journée   ");
    EXPECT_EQ(j[2].titre, " Déclinaisons de la journée  ");
    EXPECT_EQ(j[3].titre, "Déclinaisons de la journée  ");
    EXPECT_EQ(j[4].boutons, Boutons::OK | Boutons::Information);
    EXPECT_TRUE(Commence(j[4].prompt, " date :")) << j[4].prompt;
    EXPECT_EQ(p7.remplissages, 1);  // page 7 was empty: filled first
    EXPECT_EQ(j[1].defaut, " 21");
    EXPECT_EQ(p7.champs.Heure, " 10");
    EXPECT_EQ(p7.champs.Jour, " 20");
    EXPECT_EQ(b.e.instant.He, 24.25);
    const std::vector<Ligne> l = b.LignesDe(3570);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_LE(l[0].size(), 97u);
    EXPECT_GT(l[0].size(), 30u);
    for (const PointXY& p : l[0]) EXPECT_EQ(p.Couleur, 1);
    // The day's drift: the declination at the end against the start.
    EtatDeTest c;
    c.e.instant.An = 2026;
    c.e.instant.Mo = 3;
    c.e.instant.Jo = 20;
    c.e.instant.He = 0;
    JourJulien(c.e);
    ObliquitéDeLécliptique(c.e);
    Ephemerides(c.e);
    EXPECT_NEAR(b.e.astre.De - c.e.astre.De, 0.395, 0.02);
    EXPECT_LT(c.e.astre.De, 0);
    EXPECT_GT(b.e.astre.De, 0);

    // The next graphism of a chosen date proposes the day just chosen.
    b.t.dialogues.Saisie(" Heure UT  ? ", "")
        .Saisie(" Jour dans le mois ? ", "20")
        .Saisie(" Mois ?  ", "3")
        .Saisie(CrLf + "  An  ? ", "2026");
    b.t.dialogues.SaisieContenant(" Parabole", "").MessageContenant(" Date double");
    b.Dessiner(3560);
    EXPECT_EQ(j[5].defaut, " 10");
    EXPECT_EQ(j[6].defaut, " 20");
    EXPECT_EQ(j[7].defaut, " 3");
    EXPECT_EQ(j[8].defaut, " 2026");
}
