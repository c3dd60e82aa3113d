// Demonstration 2: the square polar-style dial of the south-east wall. Its
// reference values, and every hour line against the shadow of the polar
// style computed in 3-D vectors, cut at the plate's border.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "banc_demonstrations.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"

using namespace banc_demo;

namespace {

// The hour lines of the file: three records each from the pen-up that
// carries the hour's label.
struct LigneLue {
    std::string libelle;
    PointXY bord, cadre, interne;
};
std::vector<LigneLue> LignesHoraires(const std::vector<PointXY>& r) {
    std::vector<LigneLue> l;
    for (std::size_t i = 0; i + 2 < r.size(); ++i)
        if (r[i].Commentaire.rfind("H.vr.", 0) == 0) l.push_back({r[i].Commentaire, r[i], r[i + 1], r[i + 2]});
    return l;
}

}  // namespace

TEST(DemonstrationCarre, ValeursDeReference) {
    Banc b;
    // The explanation and no other box: the two ways to the sub-style agree.
    const std::vector<PointXY> r = b.Lancer(Cadran_Carré_250, ExplicationCarre());
    const EtatPlan& p = b.e.plan;
    EXPECT_NEAR(p.Psi, -29.71, 0.005);
    EXPECT_NEAR(p.Sigma, -54.50, 0.005);
    EXPECT_EQ(p.Ro, 145.206);
    EXPECT_NEAR(p.Xc, 1.000, 0.0005);
    EXPECT_NEAR(p.Yc, 1.439, 0.0005);
    EXPECT_NEAR(std::hypot(p.Xc, p.Yc), 1.752, 0.0005);

    const std::vector<LigneLue> l = LignesHoraires(r);
    ASSERT_EQ(l.size(), 44u);  // of 45 hours: 4 h never finds the Sun on the wall
    EXPECT_EQ(l.front().libelle, "H.vr." + SexaHm(4.25));
    EXPECT_EQ(l.back().libelle, "H.vr." + SexaHm(15.0));
    for (const LigneLue& h : l) {
        const double He = LireNombre(h.libelle.substr(5)) + LireNombre(h.libelle.substr(h.libelle.find('h') + 1)) / 60;
        const bool entiere = He == std::floor(He);
        EXPECT_EQ(h.bord.Pointilles, 5) << h.libelle;
        EXPECT_EQ(h.cadre.Commentaire, " Cadre") << h.libelle;
        EXPECT_EQ(h.interne.Commentaire, "Extrémité interne") << h.libelle;
        EXPECT_EQ(h.cadre.x, h.bord.x);
        EXPECT_EQ(h.cadre.y, h.bord.y);
        // Whole hours run to the centre, the quarters over their outer fifth
        // (both ends rounded to 0.01 mm on their own).
        EXPECT_NEAR(h.interne.x, entiere ? 0 : 0.8 * h.bord.x, 0.01) << h.libelle;
        EXPECT_NEAR(h.interne.y, entiere ? 0 : 0.8 * h.bord.y, 0.01) << h.libelle;
        // On the border: a side at x = +-25 or the top or bottom at y = +-50.
        const bool cote = std::fabs(h.bord.x) == 25 && std::fabs(h.bord.y) <= 50;
        const bool bas = std::fabs(h.bord.y) == 50 && std::fabs(h.bord.x) <= 25;
        EXPECT_TRUE(cote || bas) << h.libelle << " " << h.bord.x << " " << h.bord.y;
        // 13.5 h to 14.5 h red and wide, every other hour blue.
        const bool rouge = He >= 13.5 && He <= 14.5;
        for (const PointXY* q : {&h.bord, &h.cadre, &h.interne}) {
            EXPECT_EQ(q->Couleur, rouge ? 12 : 9) << h.libelle;
            EXPECT_EQ(q->Gras, rouge ? 2 : 1) << h.libelle;
        }
    }
    const struct {
        double He, x, y, xi, yi;
    } bouts[] = {{12, 0, -50, 0, 0}, {9, -25, -43.21, 0, 0}, {14, 25, -25.70, 0, 0}, {13.5, 25, -42.9, 20, -34.32}};
    for (const auto& c : bouts) {
        const auto h = std::find_if(l.begin(), l.end(), [&](const LigneLue& x) { return x.libelle == "H.vr." + SexaHm(c.He); });
        ASSERT_NE(h, l.end()) << c.He;
        EXPECT_EQ(h->bord.x, c.x) << c.He;
        EXPECT_EQ(h->bord.y, c.y) << c.He;
        EXPECT_EQ(h->interne.x, c.xi) << c.He;
        EXPECT_EQ(h->interne.y, c.yi) << c.He;
    }

    // The border, then the styles laid flat: C to the tip S, to the right
    // style's foot G, back to C.
    ASSERT_GE(r.size(), 11u);
    const std::vector<PointXY> fin(r.end() - 11, r.end());
    const struct {
        double x, y;
        int couleur, style, largeur;
        const char* com;
    } attendus[] = {{-25, 50, 0, 5, 2, " Cadre"},           {-25, 50, 0, 0, 2, " Cadre"},
                    {-25, -50, 0, 0, 2, " Cadre"},          {25, -50, 0, 0, 2, " Cadre"},
                    {25, 50, 0, 0, 2, " Cadre"},            {-25, 50, 0, 0, 2, " Cadre"},
                    {0, 0, 12, 5, 3, " Style polaire "},    {0, 0, 12, 0, 3, " Style polaire "},
                    {-91.06, -43.42, 12, 0, 3, " Style polaire "}, {-50, -71.96, 12, 0, 2, " Style droit "},
                    {0, 0, 12, 0, 2, "Ligne sous-stylaire "}};
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(fin[i].x, attendus[i].x) << i;
        EXPECT_EQ(fin[i].y, attendus[i].y) << i;
        EXPECT_EQ(fin[i].Couleur, attendus[i].couleur) << i;
        EXPECT_EQ(fin[i].Pointilles, attendus[i].style) << i;
        EXPECT_EQ(fin[i].Gras, attendus[i].largeur) << i;
        EXPECT_EQ(fin[i].Commentaire, attendus[i].com) << i;
    }

    // Numerals beside the border ends of the whole hours drawn; the letters
    // C beside the centre, S and G 1 % farther from C (y measured downwards).
    const TablesEtiquettes& t = b.e.dessin.Tables_Etiquettes;
    EXPECT_EQ(t.TabChiffresHoraires.Lire(4, 0, 1, 0), 0);
    for (const LigneLue& h : l) {
        const double He = LireNombre(h.libelle.substr(5));
        if (h.libelle != "H.vr." + SexaHm(He)) continue;
        EXPECT_EQ(t.TabChiffresHoraires.Lire(He, 0, 1, 0), 1) << He;
        EXPECT_NEAR(t.TabChiffresHoraires.Lire(He, 0, 0, 0), h.bord.x * 1.1 - 1, 1e-9) << He;
        EXPECT_NEAR(t.TabChiffresHoraires.Lire(He, 1, 0, 0), h.bord.y * 1.02, 1e-9) << He;
    }
    const struct {
        char lettre;
        double x, yBas;
    } lettres[] = {{'C', 2, -6}, {'S', -91.06 * 1.01, 43.42 * 1.01}, {'G', -50 * 1.01, 71.96 * 1.01}};
    for (const auto& c : lettres) {
        EXPECT_EQ(t.TabLettresPoints.Lire(c.lettre, 0, 0, 1), 1) << c.lettre;
        EXPECT_NEAR(t.TabLettresPoints.Lire(c.lettre, 0, 0, 0), c.x, 1e-9) << c.lettre;
        EXPECT_NEAR(t.TabLettresPoints.Lire(c.lettre, 0, 1, 0), c.yBas, 1e-9) << c.lettre;
    }

    EXPECT_EQ(b.e.instant.He, 15.25);
    EXPECT_EQ(b.e.graphismes.NumGraphisme, 5100);
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3030);
    EXPECT_EQ(b.e.astre.ha, 6);
    EXPECT_EQ(b.e.graphismes.LibelleLigne, "H.vr." + SexaHm(15.0));
}

// Each hour line runs from the centre C (where the polar style, through the
// tip of a right style one unit long, meets the wall) along the shadow of
// that style, to the plate's border: the shadow of the tip for any of the
// three days tried on which the Sun is up and lights the wall gives its
// direction. An hour with no such day has no line.
TEST(DemonstrationCarre, LignesHorairesSuivantLOmbreDuStylePolaire) {
    Banc b;
    const std::vector<LigneLue> l = LignesHoraires(b.Lancer(Cadran_Carré_250, ExplicationCarre()));

    const g3::Plan mur = g3::PlanDuCadran(-45, 90);
    const g3::V3 pole = g3::PoleNord(45.5);
    const g3::V3 centre = mur.n - (1 / g3::Scal(pole, mur.n)) * pole;
    const g3::P2 C = g3::DansLePlan(mur, centre);
    // The program's centre comes from the sub-style's rotation to 0.001 degree.
    EXPECT_NEAR(C.x, b.e.plan.Xc, 2e-5);
    EXPECT_NEAR(C.y, b.e.plan.Yc, 2e-5);

    std::size_t k = 0;
    for (int q = 16; q <= 60; ++q) {
        const double He = q / 4.0;
        std::optional<g3::V3> soleil;
        for (double De : {-24.0, 0.0, 24.0}) {
            const g3::V3 s = SoleilHoraire(De, 15 * (He - 12), 45.5);
            if (Hauteur(s) >= -1 && g3::Scal(s, mur.n) > 0) {
                soleil = s;
                break;
            }
        }
        if (!soleil) {
            EXPECT_TRUE(k >= l.size() || l[k].libelle != "H.vr." + SexaHm(He)) << He;
            continue;
        }
        ASSERT_LT(k, l.size()) << He;
        EXPECT_EQ(l[k].libelle, "H.vr." + SexaHm(He));
        const g3::P2 d = g3::OmbreDuStyle(mur, *soleil) - C;
        const double t = std::min(0.5 / std::fabs(d.x), 1 / std::fabs(d.y));
        const double x = 50 * t * d.x, y = 50 * t * d.y;
        EXPECT_NEAR(l[k].bord.x, x, 0.01) << He;
        EXPECT_NEAR(l[k].bord.y, y, 0.01) << He;
        const double f = He == std::floor(He) ? 0 : 0.8;
        EXPECT_NEAR(l[k].interne.x, f * x, 0.01) << He;
        EXPECT_NEAR(l[k].interne.y, f * y, 0.01) << He;
        ++k;
    }
    EXPECT_EQ(k, l.size());
}
