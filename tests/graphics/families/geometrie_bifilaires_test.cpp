// The bifilar dials against 3-D wires and Sun: two wires stretched parallel
// to the plane, the lower one 1 unit above it, the upper one Va1 units above
// it; on type 830 their directions are Va2 and Va3, clockwise from the line
// of greatest slope; on type 800 the upper one lies along the sub-style and
// the lower one across it. A shadow point is the crossing of the two wires'
// shadows. The ring's noon direction ν (type 800) is the direction, from the
// dial centre (Xc, Yc), of the crossing for the equinox noon Sun, and the
// hour lines of the shared generator lie on such crossings (800 and 830).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "banc_graphes.h"
#include "core/sexagesimal.h"

using namespace banc_fami3a12;
using banc_graphes::Scal;
using banc_graphes::V3;

namespace {

constexpr double PiT = 3.14159265358979323846;
double Rd(double d) { return d * PiT / 180; }
double Deg(double r) { return r * 180 / PiT; }

struct Fils {
    V3 n, x, y;        // the plane's normal, its axes (x to the right seen from the front, y up the slope)
    double a, b, va1;  // the wires' directions and the upper one's height
};

Fils FilsDuCadran(const Etat& e) {
    const double dg = e.plan.Dg, z = e.plan.Z;
    const V3 face{-std::sin(Rd(dg)), -std::cos(Rd(dg)), 0};
    const V3 n = std::sin(Rd(z)) * face + std::cos(Rd(z)) * V3{0, 0, 1};
    const V3 x{std::cos(Rd(dg)), -std::sin(Rd(dg)), 0};
    const V3 y = banc_graphes::Vect(n, x);
    if (e.cadran.Typca == 800) {
        // The equiangular dial: the upper wire along the sub-style (Ro from
        // the line of greatest slope), the lower one across it.
        return {n, x, y, 90 - e.plan.Ro, -e.plan.Ro, e.dimensions.Va1};
    }
    return {n, x, y, e.dimensions.Va2, e.dimensions.Va3, e.dimensions.Va1};
}

struct P2 {
    double x, y;
};
// The crossing of the shadows of two wires, the lower at height 1 along d1
// and the upper at height va1 along d2 (directions in the plane's axes), for
// the light direction s (towards the Sun), in the plane's axes, unit segments.
P2 Croisement(const Fils& f, V3 s, P2 d1, P2 d2) {
    const double sn = Scal(s, f.n), sx = Scal(s, f.x), sy = Scal(s, f.y);
    // Wire at height h along direction d: its shadow passes through -(h / sn) s∥.
    const P2 q1{-sx / sn, -sy / sn}, q2{-f.va1 * sx / sn, -f.va1 * sy / sn};
    // q1 + t d1 = q2 + u d2
    const double det = d1.x * (-d2.y) - d1.y * (-d2.x);
    const double rx = q2.x - q1.x, ry = q2.y - q1.y;
    const double t = (rx * (-d2.y) - ry * (-d2.x)) / det;
    return {q1.x + t * d1.x, q1.y + t * d1.y};
}
// The same for the wires of the dial's directions a and b.
P2 Croisement(const Fils& f, V3 s) {
    return Croisement(f, s, {-std::sin(Rd(f.a)), -std::cos(Rd(f.a))}, {-std::sin(Rd(f.b)), -std::cos(Rd(f.b))});
}

}  // namespace

TEST(GeometrieBifilaires, DirectionDeMidiEtLignesHoraires) {
    struct Cas {
        int type;
        double dg;
    } cas[] = {{800, 0}, {800, 30}, {830, 0}, {830, -40}};
    for (const Cas& c : cas) {
        for (double phi : {48.83, -33.9, 0.5, 65.0}) {
            const double dg = phi < 0 ? 180 - c.dg : c.dg;  // the wall facing the equator
            Banc b;
            b.Type(c.type, phi, dg, 90);
            const Fils f = FilsDuCadran(b.e);
            const std::string cas0 = std::to_string(c.type) + " φ " + std::to_string(phi) + " Dg " + std::to_string(dg);
            // From the dial's centre (Xc, Yc), the foot of a polar style of
            // one unit, as the ring takes it.
            const P2 midi = Croisement(f, banc_graphes::Soleil(0, 0, phi));
            const double nu = Deg(std::atan2(midi.x - b.e.plan.Xc, midi.y - b.e.plan.Yc));
            // The ring's noon direction (type 800's graphism), left in Si and Co.
            if (c.type == 800) {
                b.t.dialogues.Saisie(QuestionRayonCouronne, "3");
                b.t.dialogues.Message(QuestionTempsVrai, Reponse::Non);
                b.t.dialogues.Saisie(QuestionAgeCouronne, "0");
                b.Dessiner(3240);
                EXPECT_NEAR(std::remainder(Deg(std::atan2(b.e.noyau.Si, b.e.noyau.Co)) - nu, 360), 0, 1e-3) << cas0;
            }

            // The hour lines of true time: each point on its Sun's crossing.
            const double U = b.e.dimensions.Unite;
            const std::vector<PointXY> r = b.Tracer(3030);
            int vus = 0;
            for (double de : {-20.0, 0.0, 20.0}) {
                for (double he = 8; he <= 16; he += 2) {
                    const double ah = (he - 12) * 15;
                    const std::string motif = "   De :" + SexaDm(de) + "   aH  :" + SexaDm(ah);
                    for (const PointXY& p : Avec(r, motif)) {
                        const P2 q = Croisement(f, banc_graphes::Soleil(de, ah, phi));
                        EXPECT_NEAR(p.x, q.x * U, 0.02) << cas0 << motif;
                        EXPECT_NEAR(p.y, q.y * U, 0.02) << cas0 << motif;
                        ++vus;
                    }
                }
            }
            EXPECT_GT(vus, 0) << cas0;
        }
    }
}

// Type 830: the wires that the contour draws are those the hour points are
// computed for. Each drawn wire (a stroke through the dial's origin) is
// taken as a 3-D line, the lower 1 unit and the upper Va1 units above the
// plane; every hour point drawn lies where their shadows cross. Directions
// Va2 and Va3 that are not mirror images of each other, so that wires drawn
// mirrored would show.
TEST(GeometrieBifilaires, FilsDessinesCeuxDesPointsHoraires) {
    struct Cas {
        double phi, dg, z, va2, va3;
    } cas[] = {{48.83, -40, 90, -45, 20}, {48.83, 20, 60, 70, -10}, {-33.9, 150, 90, -45, 20}};
    for (const Cas& c : cas) {
        const std::string cas0 = "φ " + std::to_string(c.phi) + " Dg " + std::to_string(c.dg) + " Va2 " +
                                 std::to_string(c.va2) + " Va3 " + std::to_string(c.va3);
        Banc b;
        b.Type(830, c.phi, c.dg, c.z);
        b.e.dimensions.Va2 = c.va2;
        b.e.dimensions.Va3 = c.va3;
        // Long strokes, so that their directions are read to 1e-4.
        b.e.dimensions.Unite = b.e.dimensions.Unite_Defaut = 100;
        const std::vector<PointXY> r = b.Tracer(3030);
        const std::vector<PointXY> fichier = b.RecordsDuFichier();
        // A drawn wire: its pen-up record at one end, then the two ends.
        auto fil = [&](const std::string& nom) {
            for (std::size_t i = 0; i + 2 < fichier.size(); ++i) {
                if (fichier[i].Commentaire != nom) continue;
                const PointXY &a = fichier[i + 1], &z = fichier[i + 2];
                EXPECT_NEAR(a.x + z.x, 0, 0.011) << nom;  // through the origin
                EXPECT_NEAR(a.y + z.y, 0, 0.011) << nom;
                return P2{z.x - a.x, z.y - a.y};
            }
            ADD_FAILURE() << "no wire " << nom;
            return P2{1, 0};
        };
        const P2 d1 = fil(" Fil le plus proche; vert "), d2 = fil(" Fil le plus éloigné; jaune");
        const Fils f = FilsDuCadran(b.e);
        const double U = b.e.dimensions.Unite;
        int vus = 0;
        for (double de : {-20.0, 0.0, 20.0}) {
            for (double he = 7; he <= 17; he += 1) {
                const double ah = (he - 12) * 15;
                const std::string motif = "   De :" + SexaDm(de) + "   aH  :" + SexaDm(ah);
                for (const PointXY& p : Avec(r, motif)) {
                    const P2 q = Croisement(f, banc_graphes::Soleil(de, ah, c.phi), d1, d2);
                    // The strokes' ends are rounded to 0.01 mm: a direction
                    // to about 1e-4, which moves a far crossing a little.
                    const double tol = 0.02 + 1e-3 * std::hypot(q.x, q.y) * U;
                    EXPECT_NEAR(p.x, q.x * U, tol) << cas0 << motif;
                    EXPECT_NEAR(p.y, q.y * U, tol) << cas0 << motif;
                    ++vus;
                }
            }
        }
        EXPECT_GT(vus, 5) << cas0;
    }
}
