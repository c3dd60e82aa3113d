// The figure-eight of local mean noon and the coupled polar diagram of the
// Sun, on the radial polar-style dial. Their points are checked against an
// independent 3-D model: the nodus hN mm above the foot of the straight
// style, its shadow for the Sun at local mean noon of each day; the Sun's
// angle from the plane's normal and its direction on the plane for the
// diagram. The Sun's declination and equation of time of each day come from
// the ephemeris; only the geometry is modelled here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "core/calendrier.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "dial/geometrie_3d.h"
#include "graphics/prisme_universel_huit.h"
#include "graphics/styles_polaires.h"

using namespace banc_generateurs;

namespace {

// The Sun of each day of a year at 12 h: declination and equation of time.
struct Jour {
    int mo, jo;
    double De, Eq;
};
std::vector<Jour> JoursDeLAnnee(double An) {
    EtatDeTest t;
    Etat& e = t.e;
    std::vector<Jour> r;
    for (int mo = 1; mo <= 12; ++mo) {
        double n = 0;
        NomDuMois(mo, An, n);
        for (int jo = 1; jo <= n; ++jo) {
            e.instant.An = An;
            e.instant.Mo = mo;
            e.instant.Jo = jo;
            e.instant.He = 12;
            JourJulien(e);
            Ephemerides(e);
            r.push_back({mo, jo, e.astre.De, e.astre.Eq});
        }
    }
    return r;
}

// The dial's plane, and the dial's point of a point of space (mm).
struct Modele {
    g3::Plan pl;
    double Phi;
    g3::V3 Espace(double x, double y, double hauteur) const { return x * pl.ax + y * pl.ay + hauteur * pl.n; }
};

// The foot of the straight style and the nodus height as the dial's
// proportions give them.
struct Pied {
    double l, fx, fy, hN;
};
Pied PiedDuStyle(const Etat& e) {
    const double U = e.dimensions.Unite, Ro = e.plan.Ro;
    const double l = LongueurSousStylaire(Ro);
    return {l, Arrondi(l * std::sin(g3::Rad(Ro + 180)) * U, 2), Arrondi(-l * std::cos(g3::Rad(Ro + 180)) * U, 2),
            Arrondi(std::fabs(std::tan(g3::Rad(e.plan.Psi))) * l * U, 3)};
}

struct BancHuit : Banc {
    BancHuit(double Phi, double Dg, double Z, double An = 2024) {
        e.lieu.Phi = Phi;
        e.instant.An = An;
        Cadran(260, Dg, Z);
    }
};

}  // namespace

// The 366 points of 2024 and the date arcs about true noon, against the
// nodus's shadow; the nodus lies on the polar axis through the dial
// centre; colours, widths and the noon numeral.
TEST(HuitTempsMoyen, PointsSelonLeModele) {
    struct Plan {
        double Phi, Dg, Z;
    };
    for (const Plan c : {Plan{48.83, 0, 90}, Plan{48.83, -28, 90}, Plan{40, 20, 60}}) {
        SCOPED_TRACE(std::to_string(c.Phi) + " " + std::to_string(c.Dg) + " " + std::to_string(c.Z));
        BancHuit b(c.Phi, c.Dg, c.Z);
        const Pied p = PiedDuStyle(b.e);
        const Modele m{g3::PlanDuCadran(c.Dg, c.Z), c.Phi};
        const g3::V3 nodus = m.Espace(p.fx, p.fy, p.hN);
        EXPECT_LT(g3::Norme(g3::Vect(g3::Unitaire(nodus), g3::PoleNord(c.Phi))), 2e-4);

        b.Dessiner(3280);
        const auto v = b.Points();
        const auto huit = Commencant(v, "Huit TM local  : ");
        const auto jours = JoursDeLAnnee(2024);
        ASSERT_EQ(jours.size(), 366u);
        ASSERT_EQ(huit.size(), 366u);
        const Jour* dernierSolstice = nullptr;
        const PointXY* pointSolstice = nullptr;
        for (std::size_t i = 0; i < huit.size(); ++i) {
            const Jour& j = jours[i];
            SCOPED_TRACE(std::to_string(j.jo) + "/" + std::to_string(j.mo));
            const g3::V3 s = g3::SoleilHoraire(-15 * j.Eq, j.De, c.Phi);
            const g3::P2 o = g3::DansLePlan(m.pl, g3::Ombre(m.pl, nodus, s));
            EXPECT_NEAR(huit[i].x, o.x, 0.02);
            EXPECT_NEAR(huit[i].y, o.y, 0.02);
            EXPECT_EQ(huit[i].Pointilles, i == 0 ? 5 : 0);
            const bool marque = j.jo == 1 || j.jo == 11 || j.jo == 21;
            const int couleur = marque ? 15 : j.mo == 2 ? 9 : j.mo % 2 == 1 ? 12 : 10;
            EXPECT_EQ(huit[i].Couleur, couleur);
            EXPECT_EQ(huit[i].Gras, marque ? 3 : 1);
            if (j.De > 23.3) {
                dernierSolstice = &j;
                pointSolstice = &huit[i];
            }
        }
        ASSERT_TRUE(dernierSolstice);
        const auto a = AncreHoraire(b.e, 12, 0);
        ASSERT_TRUE(a);
        EXPECT_NEAR(a->x, 1.1 * pointSolstice->x - 2, 1e-9);
        EXPECT_NEAR(a->y, 1.05 * pointSolstice->y, 1e-9);

        // Seven arcs of twelve points, 11.70 h to 12.25 h true time.
        EtatDeTest t;
        t.e.instant = b.e.instant;
        t.e.instant.An = 2024;
        t.e.instant.Mo = 3;
        t.e.instant.Jo = 11;
        t.e.instant.He = 10;
        JourJulien(t.e);
        ObliquitéDeLécliptique(t.e);
        const double Epsi = t.e.astre.Epsi;
        std::size_t arcs = 0;
        for (int lv = 90; lv <= 270; lv += 30) {
            const double De = g3::Deg(std::asin(std::sin(g3::Rad(lv)) * std::sin(g3::Rad(Epsi))));
            std::vector<PointXY> arc;
            for (std::size_t i = 0; i < v.size(); ++i)
                if (v[i].Commentaire.find(SexaDms(De)) != std::string::npos && v[i].Pointilles != 5 &&
                    v[i].Commentaire.rfind("Huit", 0) != 0)
                    arc.push_back(v[i]);
            SCOPED_TRACE(lv);
            ASSERT_EQ(arc.size(), 12u);
            for (std::size_t k = 0; k < arc.size(); ++k) {
                const double He = 11.7 + 0.05 * static_cast<double>(k);
                const g3::P2 o =
                    g3::DansLePlan(m.pl, g3::Ombre(m.pl, nodus, g3::SoleilHoraire((He - 12) * 15, De, c.Phi)));
                EXPECT_NEAR(arc[k].x, o.x, 0.02) << He;
                EXPECT_NEAR(arc[k].y, o.y, 0.02) << He;
                EXPECT_EQ(arc[k].Couleur, lv % 90 == 0 ? 12 : 10);
            }
            ++arcs;
        }
        EXPECT_EQ(arcs, 7u);
        // Twelve zodiac signs beside the curve.
        for (int s = 1; s <= 12; ++s) EXPECT_TRUE(AncreSigne(b.e, s)) << s;
        EXPECT_EQ(b.e.instant.Mo, 13);
        EXPECT_EQ(b.e.instant.Jo, 32);
    }
}

// Planes that the Sun grazes at mean noon or near it for part of the year
// (at 48.85 N and 35 S a wall turned 85 degrees from the equator and a roof
// sloping 30 degrees towards the pole, on the equator a wall declining 80
// degrees): the nodus's shadow then runs out of the dial. Every
// day whose shadow the model puts within the 20 units of the dial (on each
// axis from its centre) that every shadow point keeps is written there, in
// order; no day beyond them, and no record of the run, is written.
TEST(HuitTempsMoyen, SoleilRasantLePlan) {
    struct Plan {
        double Phi, Dg, Z;
    };
    std::size_t audela = 0;
    for (const Plan c : {Plan{48.85, -85, 90}, Plan{-35, 95, 90}, Plan{48.85, 180, 30}, Plan{-35, 0, 30},
                         Plan{0, -80, 90}}) {
        SCOPED_TRACE(std::to_string(c.Phi) + " " + std::to_string(c.Dg) + " " + std::to_string(c.Z));
        BancHuit b(c.Phi, c.Dg, c.Z);
        const double U = b.e.dimensions.Unite, limite = 20 * U;
        const Pied p = PiedDuStyle(b.e);
        const Modele m{g3::PlanDuCadran(c.Dg, c.Z), c.Phi};
        const g3::V3 nodus = m.Espace(p.fx, p.fy, p.hN);
        b.Dessiner(3280);
        const auto v = b.Points();
        double loin = 0;
        std::size_t dehors = 0;
        for (const PointXY& q : v) {
            const double d = std::max(std::fabs(q.x), std::fabs(q.y));
            dehors += d > limite;
            loin = std::max(loin, std::hypot(q.x, q.y));
        }
        EXPECT_EQ(dehors, 0u) << "le plus loin à " << loin / 1000 << " m du centre";
        const auto huit = Commencant(v, "Huit TM local  : ");
        std::size_t k = 0, ecrits = 0, manquants = 0;
        for (const Jour& j : JoursDeLAnnee(2024)) {
            const g3::V3 s = g3::SoleilHoraire(-15 * j.Eq, j.De, c.Phi);
            if (g3::Scal(s, m.pl.n) <= 0) continue;  // the plane in its own shadow
            const g3::P2 o = g3::DansLePlan(m.pl, g3::Ombre(m.pl, nodus, s));
            const double d = std::max(std::fabs(o.x), std::fabs(o.y));
            const bool ecrit = k < huit.size() && std::hypot(huit[k].x - o.x, huit[k].y - o.y) <= 0.02;
            // Within a rounding of the limit, either way.
            if (std::fabs(d - limite) < 0.02) {
                k += ecrit;
                continue;
            }
            if (d > limite) {
                ++audela;
                continue;
            }
            ++ecrits;
            manquants += !ecrit;
            k += ecrit;
        }
        EXPECT_GT(ecrits, 50u);
        EXPECT_EQ(manquants, 0u) << "sur " << ecrits;
        EXPECT_EQ(k, huit.size()) << huit.size() - k << " points écrits hors du modèle";
    }
    EXPECT_GT(audela, 100u);  // the days whose shadow runs out of the dial
}

// A common year has 365 points; a plane holding the polar axis puts the
// nodus in the plane, and every point at the foot of the straight style.
TEST(HuitTempsMoyen, AnneeCommuneEtNodusDansLePlan) {
    BancHuit commune(48.83, 0, 90, 2026);
    commune.Dessiner(3280);
    EXPECT_EQ(Commencant(commune.Points(), "Huit TM local  : ").size(), 365u);

    BancHuit polaire(48.83, 0, 48.83);
    ASSERT_NEAR(polaire.e.plan.Psi, 0, 1e-6);
    const Pied p = PiedDuStyle(polaire.e);
    polaire.Dessiner(3280);
    polaire.Dessiner(4340);
    const auto v = polaire.Points();
    const auto huit = Commencant(v, "Huit TM local  : ");
    ASSERT_EQ(huit.size(), 366u);
    const std::size_t pied = Indice(v, " Style droit ");
    ASSERT_LT(pied, v.size());
    for (const PointXY& q : huit) {
        EXPECT_EQ(q.x, p.fx);
        EXPECT_EQ(q.y, p.fy);
    }
    EXPECT_EQ(v[pied].x, p.fx);
    EXPECT_EQ(v[pied].y, p.fy);
    EXPECT_TRUE(SansNombreInvalide(polaire.Contenu()));
}

// 1582 had 355 days, 4 October followed by 15 October: one point for each,
// none dated 5 to 14 October (their Julian days are those of other days,
// whose points they would draw again); 1583 keeps its 365.
TEST(HuitTempsMoyen, AnneeDeLaReforme) {
    for (const auto& [an, jours] : {std::pair{1582.0, std::size_t{355}}, {1583.0, std::size_t{365}}}) {
        SCOPED_TRACE(an);
        BancHuit b(48.83, 0, 90, an);
        b.Dessiner(3280);
        const auto huit = Commencant(b.Points(), "Huit TM local  : ");
        EXPECT_EQ(huit.size(), jours);
        for (const PointXY& q : huit)
            for (int j = 5; j <= 14; ++j)
                EXPECT_EQ(q.Commentaire.find("." + std::to_string(j) + ".10.1582"), std::string::npos)
                    << q.Commentaire;
        EXPECT_EQ(b.e.instant.Mo, 13);
        EXPECT_EQ(b.e.instant.Jo, 32);
    }
}

// Far north the winter noons have the Sun a few degrees below the horizon:
// those points are written, in the point writer's night style.
TEST(HuitTempsMoyen, MidisDeNuit) {
    BancHuit b(70, 0, 90);
    b.Dessiner(3280);
    const auto huit = Commencant(b.Points(), "Huit TM local  : ");
    ASSERT_EQ(huit.size(), 366u);
    const auto jours = JoursDeLAnnee(2024);
    int nuits = 0;
    for (std::size_t i = 0; i < huit.size(); ++i) {
        const double hauteurMidi = 90 - 70 + jours[i].De;
        if (hauteurMidi < -0.2) {
            ++nuits;
            EXPECT_EQ(huit[i].Couleur, 0) << i;
            EXPECT_EQ(huit[i].Gras, 1) << i;
            EXPECT_EQ(huit[i].Pointilles, i == 0 ? 5 : 2) << i;
        } else if (hauteurMidi > 0.2 && i > 0) {
            EXPECT_NE(huit[i].Pointilles, 2) << i;
        }
    }
    EXPECT_GT(nuits, 20);
}

// An indication other than 3280 shows its message once in the run, not
// once a day; the time spent reading it counts with the questions' time.
TEST(HuitTempsMoyen, IndicationInattendue) {
    // The message takes 2.5 s of the clock.
    struct Lecteur final : Dialogues {
        HorlogeFixe& horloge;
        std::vector<std::string> vus;
        explicit Lecteur(HorlogeFixe& h) : horloge(h) {}
        int MsgBox(const std::string& prompt, int, const std::string&) override {
            vus.push_back(prompt);
            horloge.secondes += 2.5;
            return Reponse::OK;
        }
        std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
    };
    BancHuit b(48.83, 0, 90);
    Lecteur l(b.t.horloge);
    b.e.Brancher({&l, &b.t.pressePapiers, &b.t.imprimante, &b.t.horloge, &b.t.systeme});
    b.e.cadran.Numéro_Indication = 3030;
    b.e.graphismes.TempsDialogues = 1;
    CommencerPassage(b.e);
    Huit_TM_Local(b.e);
    EXPECT_EQ(l.vus, std::vector<std::string>{MessageErreurIndicationHuit});
    EXPECT_DOUBLE_EQ(b.e.graphismes.TempsDialogues, 3.5);
    // Every day still drawn, with the noon of the previous step.
    Fichier_XY_Ecrire(b.e);
    EXPECT_EQ(Compter(b.Points(), [](const PointXY& p) { return p.Commentaire.find(" Eq =") != std::string::npos; }),
              366u);
}

// The coupled diagram: a date line circumpolar at 70 degrees north has its
// 65 points from 4 h to 20 h, alternating every quarter hour, each where
// the model puts the Sun: its angle from the normal over 90 degrees times
// the diagram's radius, opposite its direction on the plane.
TEST(CouplageDeuxCadrans, DiagrammeSelonLeModele) {
    BancHuit b(70, 0, 0);
    b.Horizontal(260, 70);
    const double U = b.e.dimensions.Unite;
    ASSERT_EQ(b.e.plan.Ro, 0);
    b.Dessiner(3740);
    const auto v = b.Points();
    const double Epsi = b.e.astre.Epsi;
    const double De = g3::Deg(std::asin(std::sin(g3::Rad(90)) * std::sin(g3::Rad(Epsi))));
    std::vector<PointXY> ete;
    std::size_t i = 0;
    while (i < v.size() && !(v[i].Pointilles == 5 && v[i].Commentaire.find(SexaDms(De)) != std::string::npos)) ++i;
    ASSERT_LT(i, v.size());
    for (std::size_t k = i + 1; k < v.size() && v[k].Pointilles != 5; ++k) ete.push_back(v[k]);
    ASSERT_EQ(ete.size(), 65u);
    const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
    const g3::P2 pied{0, 1.2 * U};
    for (std::size_t k = 0; k < ete.size(); ++k) {
        const double He = 4 + 0.25 * static_cast<double>(k);
        SCOPED_TRACE(He);
        EXPECT_EQ(ete[k].Couleur, k % 2 == 1 ? 15 : 12);
        EXPECT_EQ(ete[k].Gras, k % 2 == 1 ? 1 : 2);
        const g3::V3 s = g3::SoleilHoraire((He - 12) * 15, De, 70);
        const double r = g3::Angle(s, pl.n) / 90 * 1.2 * U;
        const g3::P2 d = g3::DansLePlan(pl, s);
        const double n = g3::Norme2(d);
        EXPECT_NEAR(ete[k].x, pied.x - r * d.x / n, 0.02);
        EXPECT_NEAR(ete[k].y, pied.y - r * d.y / n, 0.02);
    }
}

// Hour lines across the declinations, their numerals in layer 1 beside the
// southern end; the signs stored even where the Sun is not on the plane;
// what the run leaves.
TEST(CouplageDeuxCadrans, LignesHorairesEtAncres) {
    BancHuit b(48.83, 0, 0);
    b.Horizontal(260, 48.83);
    b.Dessiner(3740);
    const auto v = b.Points();
    std::vector<std::vector<PointXY>> lignes;
    for (const PointXY& p : v) {
        if (p.Commentaire.find(" - De :") == std::string::npos) continue;
        if (p.Pointilles == 5) lignes.emplace_back();
        ASSERT_FALSE(lignes.empty());
        lignes.back().push_back(p);
        EXPECT_EQ(p.Couleur, 12);
        EXPECT_EQ(p.Gras, 1);
    }
    ASSERT_GE(lignes.size(), 13u);
    for (const auto& l : lignes) {
        int h = 0;
        for (int k = 4; k <= 20; ++k)
            if (l.front().Commentaire.find(SexaHm(k) + " - De :") != std::string::npos) h = k;
        ASSERT_NE(h, 0) << l.front().Commentaire;
        EXPECT_LE(l.size(), 49u);
        const auto a = AncreHoraire(b.e, h, 1);
        ASSERT_TRUE(a) << h;
        EXPECT_NEAR(a->x, 1.02 * l.back().x, 1e-9);
        EXPECT_NEAR(a->y, 1.1 * l.back().y, 1e-9);
    }
    for (int s = 1; s <= 12; ++s) EXPECT_TRUE(AncreSigne(b.e, s)) << s;
    EXPECT_EQ(b.e.instant.He, 21);
    EXPECT_EQ(b.e.astre.De, -25);
    EXPECT_EQ(b.e.astre.Lv, 340);
    EXPECT_EQ(b.e.astre.TP, 12);
}

// Fixed set-ups of both graphisms as golden point files.
TEST(HuitTempsMoyen, FichiersDeReference) {
    BancHuit b(48.83, -28, 90);
    b.Dessiner(3280);
    ComparerAuFichierDeReference("huit_260_3280.txt", b.Contenu());
    BancHuit c(48.83, 0, 0);
    c.Horizontal(260, 48.83);
    c.Dessiner(3740);
    ComparerAuFichierDeReference("couplage_260_3740.txt", c.Contenu());
}
