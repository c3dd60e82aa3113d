// Latitude 0 is the limit of the latitudes just north of it: every catalogued
// type, every indication its table offers, on the set-up's plane, on a turned
// one and on the wall facing the equator (at latitude 0 the equator's own
// plane), is drawn at latitude 0 and at 0.000001 with the same epoch and
// the same answers to the boxes (each proposal taken). The two point files
// are followed side by side, alike records matched in their order; where
// they part, the records of each up to where they meet again are paired by
// their comment: a pair is a record that moved, and it must not have moved
// more than 0.05 mm. A record left without a pair is a point one drawing has
// and the other has not (a Sun at the zenith left out, a line one point
// longer at a threshold the equator meets exactly): it moved nowhere.
//
// The catalogue is cut into slices, one test each, so that they run side by
// side. Under the sanitizers (the test run's second stage, some twenty times
// slower) the sweep is a sample, for the memory checks: one plane of each
// type, in turn along each slice's types, and one indication in four, the
// first at the type's rank in the catalogue, so that every plane and every
// place of the tables is drawn somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "banc_entree.h"
#include "catalogue/tableau_indications.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "dial/saisie_parametres.h"
#include "dialogues_proposition.h"
#include "support/types_catalogues.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEchantillon = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kEchantillon = true;
#else
constexpr bool kEchantillon = false;
#endif
#else
constexpr bool kEchantillon = false;
#endif
constexpr int kPasEchantillon = 4;

constexpr double kNord = 0.000001;
constexpr double kTolerance = 0.05;  // mm
// Beyond 10 m from the origin no sheet holds a point: only the direction of
// the line drawn towards it shows, compared to 0.05 mm per metre of sheet.
constexpr double kHorsFeuille = 10000;       // mm
constexpr double kToleranceAngle = 0.00005;  // rad

struct Plan {
    double Dg, Z;
};

// The set-up's plane, a turned one and the wall facing the equator; a type
// that refuses one (a polar dial, a near-vertical one) takes the first of the
// others that it accepts.
const std::vector<std::vector<Plan>> Plans = {
    {{-28, 90}, {90, 90}, {0, 0}},
    {{35, 60}, {90, 60}, {35, 85}},
    {{0, 90}},
};

// Differences that are right, each with its reason: the type, the indication
// (0: all), the beginning of the records' comment and, where it takes one, the
// test that the two records are one place of the dial.
struct EcartJuste {
    int type, indication;
    const char* commentaire;
    const char* raison;
    bool (*memeEndroit)(const PointXY& zero, const PointXY& nord) = nullptr;
};
// Two places of the gores' development at the same distance from their
// common centre: one point of the sphere, on the two edges of a seam.
bool MemeDistanceDuCentre(const PointXY& a, const PointXY& b) {
    return std::fabs(std::hypot(a.x, a.y) - std::hypot(b.x, b.y)) <= kTolerance;
}
constexpr const char* RaisonFuseaux =
    "sur le plan de l'équateur, un point d'angle horaire multiple impair de 15° est sur une couture entre deux "
    "fuseaux de 10°, sur les deux bords à la fois ; juste au nord, il passe d'un bord à l'autre avec le signe "
    "de sa déclinaison";
const std::vector<EcartJuste> EcartsJustes = {
    {2060, 0, " Pied de style",
     "le pied du style est sur la couture du cylindre développé : x = -pi et x = +pi unités sont le même endroit"},
    {2150, 0, "", RaisonFuseaux, MemeDistanceDuCentre},
    {2160, 0, "", RaisonFuseaux, MemeDistanceDuCentre},
};

// The drawings of one type on one plane at one latitude: the records of each
// indication the type's table offers.
struct Dessins {
    bool accepte = false;
    std::map<int, std::vector<PointXY>> records;
};

// Of the indications offered, the k-th is drawn where k % pas == decalage.
Dessins Dessiner(int type, Plan plan, double Phi, int pas, int decalage) {
    banc_entree::Banc b;
    Etat& e = b.e;
    DialoguesProposition d;
    e.ui = &d;
    e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"", "21", "6", "2026"}; };
    Dessins r;
    b.Cadran(type, Phi, plan.Dg, plan.Z);
    try {
        Saisie_Parametres_Repartition(e);
        r.accepte = e.dimensions.Cas_Impossible == 0;
    } catch (const ActionAbandonnee&) {
    }
    if (r.accepte) {
        Tableau(e);
        // The header's summary of the set-up names the latitude.
        const std::string resume = " " + TexteNombre(type) + " " + TexteNombre(Phi) + " ";
        int k = 0;
        for (int n = 3000; n <= 4900; ++n) {
            if (e.cadran.Catalogue_Indications.Graphisme(n) == 0) continue;
            if (k++ % pas != decalage) continue;
            EcrireTout(b.Fichier(), "");
            e.graphismes.EnteteEcrit = 0;
            e.graphismes.ContourTrace = 0;
            d.boites = 0;
            try {
                b.Dessiner(n);
            } catch (const ActionAbandonnee&) {
                // A type whose shadow point is not programmed, or an indication
                // that says the equator has none of its lines: what was written.
            }
            std::vector<PointXY> v = b.RecordsDuFichier();
            for (PointXY& p : v)
                if (p.Commentaire.rfind(resume, 0) == 0)
                    p.Commentaire = " " + TexteNombre(type) + " <latitude> " + p.Commentaire.substr(resume.size());
            r.records[n] = std::move(v);
        }
    }
    e.ui = &b.t.dialogues;
    return r;
}

// How far a record moved: in millimetres on the sheet; beyond it, as the
// angle between their directions from the origin, in the same scale.
double Deplacement(const PointXY& a, const PointXY& b) {
    if (std::hypot(a.x, a.y) > kHorsFeuille && std::hypot(b.x, b.y) > kHorsFeuille) {
        const double angle = std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
        return angle * kTolerance / kToleranceAngle;
    }
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool Semblables(const PointXY& a, const PointXY& b) {
    return a.Commentaire == b.Commentaire && Deplacement(a, b) <= kTolerance;
}

struct Saut {
    double distance = 0;
    PointXY zero, nord;
};

const EcartJuste* Justifie(int type, int indication, const Saut& s) {
    for (const EcartJuste& j : EcartsJustes)
        if (j.type == type && (j.indication == 0 || j.indication == indication) &&
            s.zero.Commentaire.rfind(j.commentaire, 0) == 0 && (!j.memeEndroit || j.memeEndroit(s.zero, s.nord)))
            return &j;
    return nullptr;
}

// The records that moved between the two drawings (see the top of the file).
std::vector<Saut> Sauts(const std::vector<PointXY>& a, const std::vector<PointXY>& b) {
    constexpr std::size_t kFenetre = 16;
    std::vector<Saut> sauts;
    auto apparier = [&](std::size_t i0, std::size_t i1, std::size_t j0, std::size_t j1) {
        std::vector<bool> pris(j1 - j0, false);
        for (std::size_t i = i0; i < i1; ++i)
            for (std::size_t j = j0; j < j1; ++j) {
                if (pris[j - j0] || b[j].Commentaire != a[i].Commentaire) continue;
                pris[j - j0] = true;
                if (Deplacement(a[i], b[j]) > kTolerance) sauts.push_back({Deplacement(a[i], b[j]), a[i], b[j]});
                break;
            }
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (Semblables(a[i], b[j])) {
            ++i, ++j;
            continue;
        }
        // Where they meet again: the fewest records passed over, both sides.
        bool rejoint = false;
        for (std::size_t somme = 1; somme <= 2 * (kFenetre - 1) && !rejoint; ++somme)
            for (std::size_t k = 0; k <= somme && !rejoint; ++k) {
                const std::size_t l = somme - k;
                if (k >= kFenetre || l >= kFenetre || i + k >= a.size() || j + l >= b.size()) continue;
                if (!Semblables(a[i + k], b[j + l])) continue;
                apparier(i, i + k, j, j + l);
                i += k, j += l;
                rejoint = true;
            }
        if (!rejoint) {
            apparier(i, i + 1, j, j + 1);
            ++i, ++j;
        }
    }
    return sauts;
}

class ContinuiteEquateur : public ::testing::TestWithParam<int> {};
constexpr int kTranches = 6;

TEST_P(ContinuiteEquateur, ZeroDessineCommeJusteAuNord) {
    const std::vector<int> types = TypesCatalogues();
    ASSERT_GT(types.size(), 80u);
    std::size_t compares = 0;
    for (std::size_t t = static_cast<std::size_t>(GetParam()); t < types.size(); t += kTranches) {
        const int type = types[t];
        const int pas = kEchantillon ? kPasEchantillon : 1;
        const int decalage = static_cast<int>(t % static_cast<std::size_t>(pas));
        // The sample's plane: in turn along the slice's types.
        const std::size_t premier = kEchantillon ? t / static_cast<std::size_t>(kTranches) % Plans.size() : 0;
        for (std::size_t c = premier; c < (kEchantillon ? premier + 1 : Plans.size()); ++c) {
            Dessins zero, nord;
            Plan plan{};
            for (const Plan p : Plans[c]) {
                zero = Dessiner(type, p, 0, pas, decalage);
                nord = Dessiner(type, p, kNord, pas, decalage);
                plan = p;
                if (zero.accepte || nord.accepte) break;
            }
            const std::string cas = std::to_string(type) + " Dg " + TexteNombre(plan.Dg) + " Z " + TexteNombre(plan.Z);
            // The entry takes or refuses the plane alike on both sides.
            EXPECT_EQ(zero.accepte, nord.accepte) << cas;
            if (!zero.accepte || !nord.accepte) continue;
            EXPECT_EQ(zero.records.size(), nord.records.size()) << cas;
            for (const auto& [n, rz] : zero.records) {
                const std::vector<PointXY>& rn = nord.records[n];
                compares += std::min(rz.size(), rn.size());
                double pire = 0;
                const Saut* montre = nullptr;
                const std::vector<Saut> sauts = Sauts(rz, rn);
                for (const Saut& s : sauts) {
                    if (Justifie(type, n, s)) continue;
                    if (s.distance > pire) pire = s.distance, montre = &s;
                }
                if (montre) {
                    ADD_FAILURE() << cas << " indication " << n << " : " << montre->distance << " mm, ["
                                  << montre->zero.Commentaire << "] (" << montre->zero.x << ", " << montre->zero.y
                                  << ") à la latitude 0, (" << montre->nord.x << ", " << montre->nord.y
                                  << ") juste au nord";
                }
            }
        }
    }
    EXPECT_GT(compares, 10000u);
}

INSTANTIATE_TEST_SUITE_P(Tranches, ContinuiteEquateur, ::testing::Range(0, kTranches));

// The comparison itself: a record that moved is a jump, one that the other
// drawing lacks is none, and off the sheet only the direction counts.
TEST(ContinuiteEquateurComparaison, SautsEtPointsSeuls) {
    auto r = [](double x, double y, const char* c) { return PointXY{x, y, 0, 0, 1, c}; };
    const std::vector<PointXY> ligne = {r(0, 0, "a"), r(1, 0, "b"), r(2, 0, "b"), r(3, 0, "b"), r(4, 0, "c")};
    // The same drawing: nothing moved.
    EXPECT_TRUE(Sauts(ligne, ligne).empty());
    // One point less in the middle of a run of one comment, one more at the
    // end: no jump.
    EXPECT_TRUE(Sauts(ligne, {r(0, 0, "a"), r(1, 0, "b"), r(3, 0, "b"), r(4, 0, "c"), r(5, 0, "c")}).empty());
    // One point moved by 2 mm, the others in place: that jump alone.
    const std::vector<Saut> un = Sauts(ligne, {r(0, 0, "a"), r(1, 0, "b"), r(2, 2, "b"), r(3, 0, "b"), r(4, 0, "c")});
    ASSERT_EQ(un.size(), 1u);
    EXPECT_DOUBLE_EQ(un[0].distance, 2);
    EXPECT_EQ(un[0].zero.x, 2);
    // A whole line moved by 0.06 mm: every point of it.
    std::vector<PointXY> decale = ligne;
    for (PointXY& p : decale) p.y += 0.06;
    EXPECT_EQ(Sauts(ligne, decale).size(), ligne.size());
    // A point written at the origin on one side, far off on the other.
    EXPECT_EQ(Sauts({r(0, 0, "M")}, {r(15, -100000, "M")}).size(), 1u);
    // Off the sheet: 1 mm across at 40 m passes, 1 m across does not.
    EXPECT_TRUE(Sauts({r(0, -40000, "L")}, {r(1, -40000, "L")}).empty());
    EXPECT_EQ(Sauts({r(0, -40000, "L")}, {r(1000, -40000, "L")}).size(), 1u);
}

}  // namespace
