// The construction drawing of the inclined declining dial against an
// independent model in 3-D vectors: the eyelet S one unit along the plane's
// normal, the Sun as a unit vector, shadows and lines cut by the plane. Over
// a table of places and planes, the reference points of the drawing and the
// points of the lines that follow the Sun must be where the model puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_epure.h"
#include "banc_style_ponctuel.h"
#include "core/plan_cadran.h"
#include "dial/geometrie_3d.h"
#include "graphics/families/epure_cid.h"

using namespace banc_style;
using banc_epure::RecordsEpure;

namespace {

constexpr double Unite = 30;

struct Plan {
    const char* nom;
    double Phi, Dg, Z;
};

// The declination of a vertical wall whose style makes 3 degrees with it.
double DgPsi3(double Phi) { return g3::Deg(std::acos(-std::sin(g3::Rad(3)) / std::cos(g3::Rad(Phi)))); }

const std::vector<Plan>& Plans() {
    static const std::vector<Plan> p = {
        {"mur par défaut", 48.83, -28, 90},         {"mur sud", 48.83, 0, 90},
        {"plan horizontal", 48.83, 0, 0},           {"mur déclinant ouest", 48.83, 60, 90},
        {"plan incliné déclinant", 48.83, -40, 50}, {"mur nord austral", -33.9, 180, 90},
        {"près de l'équateur", 2, 10, 90},          {"Paris, Z 60", 48.83, -28, 60},
        {"plan polaire (mur est)", 48.83, -90, 90}, {"Psi 3 degrés", 48.83, DgPsi3(48.83), 90},
        {"plan en surplomb", 48.83, 20, 120},
    };
    return p;
}

void Preparer(Banc& b, const Plan& p) {
    b.Cadran(700, p.Phi, p.Dg, p.Z);
    b.e.dimensions.Unite = Unite;
}

// The model of a plane: its axes, the eyelet, the pole.
struct Modele {
    g3::Plan plan;
    g3::V3 S, pole;
    explicit Modele(const Plan& p)
        : plan(g3::PlanDuCadran(p.Dg, p.Z)), S(plan.n), pole(g3::PoleNord(p.Phi)) {}
    g3::P2 mm(g3::P2 q) const { return {q.x * Unite, q.y * Unite}; }
    g3::V3 Espace(g3::P2 q) const { return q.x * plan.ax + q.y * plan.ay; }
    bool Eclaire(g3::V3 soleil) const { return g3::Scal(soleil, plan.n) > 1e-9; }
    // The shadow of the eyelet, mm.
    g3::P2 Ombre(g3::V3 soleil) const { return mm(g3::OmbreDuStyle(plan, soleil)); }
    // Where the polar axis through S meets the plane, mm.
    g3::P2 Centre() const { return mm(g3::DansLePlan(plan, S - (1 / g3::Scal(pole, plan.n)) * pole)); }
};

void Pres(const PointEpure& lu, g3::P2 attendu, double tol, const std::string& quoi) {
    EXPECT_NEAR(lu.x, attendu.x, tol) << quoi;
    EXPECT_NEAR(lu.y, attendu.y, tol) << quoi;
}

}  // namespace

// The reference points: C, H, D, M, N, V (with |GF| = |GV| + |VS|), K and R.
TEST(EpureCIDGeometrie, PointsDeReference) {
    for (const Plan& p : Plans()) {
        Banc b;
        Preparer(b, p);
        const ReferencesEpure r = CalculerReferencesEpure(b.e);
        const Modele m(p);
        const std::string nom = p.nom;
        const double psi = b.e.plan.Psi;
        EXPECT_NEAR(psi, 90 - g3::Angle(m.pole, m.plan.n), 1e-6) << nom;
        EXPECT_EQ(r.polaire, std::fabs(psi) < 0.1) << nom;
        EXPECT_EQ(r.horizontal, std::fabs(p.Z) < 0.1) << nom;

        // C: the polar axis through S meets the plane.
        if (!r.polaire) Pres(r.C, m.Centre(), 0.006, nom + " C");
        // H: the horizontal plane through S cuts y'y.
        if (!r.horizontal) {
            EXPECT_NEAR(r.H.y, Unite * m.S.z / m.plan.ay.z, 0.006) << nom << " H";
        }
        // D, M, N: shadows of S for the south horizon, the equinox noon, the zenith.
        const g3::V3 sudHorizon = g3::Soleil(0, 0), midi = g3::SoleilHoraire(0, 0, p.Phi),
                     zenith = g3::Soleil(0, 90);
        if (m.Eclaire(sudHorizon)) Pres(r.D, m.Ombre(sudHorizon), 0.006, nom + " D");
        if (m.Eclaire(midi)) Pres(r.M, m.Ombre(midi), 0.006, nom + " M");
        if (p.Z > 1 && p.Z < 89) Pres(r.N, m.Ombre(zenith), 0.006, nom + " N");
        // V: foot of the perpendicular from G on the meridian CM; F laid flat
        // at |GV| + |VS| from G on the same ray.
        if (!r.polaire && !r.sansMidi && m.Eclaire(midi)) {
            const g3::P2 c = m.Centre(), mi = m.Ombre(midi);
            const g3::P2 d = mi - c;
            const double t = -(c.x * d.x + c.y * d.y) / (d.x * d.x + d.y * d.y);
            const g3::P2 v{c.x + t * d.x, c.y + t * d.y};
            Pres(r.V, v, 0.01, nom + " V");
            const double VS = g3::Norme(Unite * m.S - m.Espace(v));
            EXPECT_NEAR(std::hypot(r.F.x, r.F.y), g3::Norme2(v) + VS, 0.01) << nom << " F";
            // F on the ray GV.
            if (g3::Norme2(v) > 1) {
                EXPECT_NEAR(g3::Vect2({r.F.x, r.F.y}, v) / g3::Norme2(v), 0, 0.02) << nom;
            }
        }
        // K: the equinoctial line (through S, perpendicular to the polar
        // axis) on the sub-style; R = |SK|.
        if (!r.polaire && !r.equatorial) {
            const g3::P2 c = m.Centre();
            const g3::V3 dir = g3::Unitaire(m.Espace(c));
            const double t = g3::Scal(m.S, m.pole) / g3::Scal(dir, m.pole);
            const g3::V3 k = t * dir;
            Pres(r.K, m.mm(g3::DansLePlan(m.plan, k)), 0.01, nom + " K");
            EXPECT_NEAR(r.R, Unite * g3::Norme(m.S - k), 0.01) << nom << " R";
            // S laid flat: one unit from G, square to the sub-style.
            EXPECT_NEAR(std::hypot(r.S.x, r.S.y), Unite, 0.01) << nom;
            EXPECT_NEAR(r.S.x * c.x + r.S.y * c.y, 0, 0.01 * g3::Norme2(c)) << nom;
        }
    }
}

namespace {

// The points of the run's records (pen-up and drawn alike), the opening and
// the title left out, whose comment starts with `debut`.
std::vector<g3::P2> PointsDe(const std::vector<PointXY>& r, const std::string& debut) {
    std::vector<g3::P2> v;
    for (const PointXY& q : r)
        if (Commence(q.Commentaire, debut)) v.push_back({q.x, q.y});
    return v;
}

void SurLaDroite(const std::vector<g3::P2>& points, g3::P2 a, g3::P2 d, const std::string& quoi,
                 std::size_t auMoins = 10) {
    ASSERT_GE(points.size(), auMoins) << quoi;
    for (const g3::P2& q : points) ASSERT_LT(g3::DistanceALaDroite(q, a, d), 0.02) << quoi << " " << q.x << " " << q.y;
}

}  // namespace

// 4310: each point of the meridian is the shadow of S for the Sun at hour
// angle 0 (and 180 below the centre) for each declination, written
// exactly when the model lights the plane and the point lies within 5 units.
TEST(EpureCIDGeometrie, MeridienneAuxPointsDuModele) {
    for (const Plan& p : Plans()) {
        Banc b;
        Preparer(b, p);
        const Modele m(p);
        b.Dessiner(4310);
        const ReferencesEpure r = CalculerReferencesEpure(b.e);
        const std::vector<g3::P2> lus = PointsDe(RecordsEpure(b), "Ligne méridienne");
        if (r.sansMidi) {
            EXPECT_TRUE(lus.empty()) << p.nom;
            continue;
        }
        std::vector<g3::P2> attendus;
        for (double aH : {0.0, 180.0})
            for (int De = -88; De <= 88; ++De) {
                const g3::V3 s = g3::SoleilHoraire(aH, De, p.Phi);
                if (!m.Eclaire(s)) continue;
                const g3::P2 q = m.Ombre(s);
                if (std::fabs(q.x) <= 5 * Unite && std::fabs(q.y) <= 5 * Unite) attendus.push_back(q);
            }
        ASSERT_EQ(lus.size(), attendus.size()) << p.nom;
        for (std::size_t i = 0; i < lus.size(); ++i) {
            EXPECT_NEAR(lus[i].x, attendus[i].x, 0.01) << p.nom << " " << i;
            EXPECT_NEAR(lus[i].y, attendus[i].y, 0.01) << p.nom << " " << i;
        }
    }
}

// On the equator the wall facing it is the equator's plane: the equinox's
// noon Sun, at the zenith, lies in it, and the meridian triangle's point M
// (4330), its shadow, is at infinity down the noon line. Its record, beyond
// the point file's reach, stands in that direction within a microradian, as
// the far M of a Sun just south of the zenith does just north of the equator.
TEST(EpureCIDGeometrie, PointMALInfiniSurLaMeridienne) {
    for (double Phi : {0.0, 0.000001}) {
        const Plan p{"mur face à l'équateur", Phi, 0, 90};
        Banc b;
        Preparer(b, p);
        b.Dessiner(4330);
        g3::P2 M;
        for (const g3::P2& q : PointsDe(RecordsEpure(b), " Ligne CM"))
            if (g3::Norme2(q) > g3::Norme2(M)) M = q;
        ASSERT_EQ(std::fmax(std::fabs(M.x), std::fabs(M.y)), 100000) << Phi;
        const g3::P2 loin = Modele(p).Ombre(g3::Soleil(0, 90 - 0.000001));
        EXPECT_LT(std::fabs(g3::Vect2(M, loin)) / (g3::Norme2(M) * g3::Norme2(loin)), 1e-6)
            << Phi << " : M en (" << M.x << ", " << M.y << "), vers (" << loin.x << ", " << loin.y << ")";
    }
}

// 4350, 4360 and 4390: every point lies on the line the model gives: the
// equinoctial line, the sub-style through G and C, the hour line of 14 h
// through C.
TEST(EpureCIDGeometrie, LignesSurLesDroitesDuModele) {
    for (const Plan& p : Plans()) {
        Banc b;
        Preparer(b, p);
        const Modele m(p);
        const ReferencesEpure r = CalculerReferencesEpure(b.e);
        if (r.polaire || r.equatorial) continue;
        const std::string nom = p.nom;
        const g3::P2 c = m.Centre();
        // The equinoctial line: the plane through S square to the axis.
        const g3::V3 ax = g3::Vect(m.pole, m.plan.n);  // along the line
        const g3::P2 dirEq = g3::DansLePlan(m.plan, ax);
        const g3::P2 k{r.K.x, r.K.y};
        b.Dessiner(4350);
        const std::vector<PointXY> eq = RecordsEpure(b);
        std::vector<g3::P2> ligne = PointsDe(eq, "Ligne équatoriale");
        SurLaDroite(ligne, k, dirEq, nom + " 4350");
        // Colours alternate by degree of hour angle.
        for (const PointXY& q : eq) {
            if (q.Commentaire == "Ligne équatoriale") {
                EXPECT_TRUE(q.Couleur == 12 || q.Couleur == 13) << nom;
            }
        }

        b.Dessiner(4360);
        SurLaDroite(PointsDe(RecordsEpure(b), " Ligne sous stylaire allongée."), {0, 0}, c, nom + " 4360", 3);

        b.t.dialogues.Saisie(" Heure vraie décimalisée, intervalle 0/24, 12 à midi ? ", "14");
        b.Dessiner(4390);
        const g3::V3 soleil14 = g3::SoleilHoraire(30, 0, p.Phi);
        std::vector<g3::P2> heure = PointsDe(RecordsEpure(b), " Ligne d'heure  centre / solstice d'été ");
        if (!m.Eclaire(soleil14)) {
            // The hour line needs a lit plane at one of the seven declinations at least.
            continue;
        }
        SurLaDroite(heure, c, m.Ombre(soleil14) - c, nom + " 4390", 3);
    }
}
