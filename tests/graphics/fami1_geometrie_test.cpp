// The polar-style plane dials checked against an independent 3-D model: the
// hour line of a polar style is where the plane through the Earth's axis
// and the Sun cuts the dial, on the side away from the Sun; the sub-style
// line is the polar axis projected on the dial. The lines are read back
// from the point file, so the 0.01 mm rounding of its records bounds the
// tolerance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "dial/geometrie_3d.h"

using namespace banc_generateurs;

namespace {

// A whole-hour line of graphism 5100 as the file holds it: the hour of true
// time and its outer point (the inner one is the centre).
struct LigneEntiere {
    int heure;
    double x, y;
};

// The whole-hour lines: a pen-up record "H.vr. <h>h  0m ..." followed by the
// frame point again and the centre.
std::vector<LigneEntiere> LignesEntieres(const std::vector<PointXY>& v) {
    std::vector<LigneEntiere> r;
    for (std::size_t i = 0; i + 2 < v.size(); ++i) {
        const PointXY& p = v[i];
        int h = 0, m = -1;
        if (p.Pointilles != 5 || std::sscanf(p.Commentaire.c_str(), "H.vr. %dh %dm", &h, &m) != 2 || m != 0) continue;
        EXPECT_EQ(v[i + 2].x, 0);
        EXPECT_EQ(v[i + 2].y, 0);
        r.push_back({h, p.x, p.y});
    }
    return r;
}

// The model: ground frame x south, y west, z up; the Sun of hour angle H
// (degrees, + west) and declination De.
g3::V3 Equateur(double Phi, double H) {
    const g3::V3 sud{std::sin(g3::Rad(Phi)), 0, std::cos(g3::Rad(Phi))}, ouest{0, 1, 0};
    return std::cos(g3::Rad(H)) * sud + std::sin(g3::Rad(H)) * ouest;
}
g3::V3 Soleil(double Phi, double H, double De) {
    return std::cos(g3::Rad(De)) * Equateur(Phi, H) + std::sin(g3::Rad(De)) * g3::PoleNord(Phi);
}

// Direction, in the dial's coordinates, of the shadow of the polar style at
// hour angle H: the hour plane cut by the dial plane, away from the Sun.
g3::P2 DirectionHoraire(const g3::Plan& pl, double Phi, double H) {
    const g3::V3 q = Equateur(Phi, H);
    g3::V3 d = g3::Vect(pl.n, g3::Vect(g3::PoleNord(Phi), q));
    if (g3::Scal(d, q) > 0) d = -1 * d;
    return g3::DansLePlan(pl, d);
}

// Whether the hour is lit on some day: a declination of -24, 0 or 24 puts
// the Sun on the dial's side and less than 6 degrees below the horizon.
// Empty when that is decided within a hair (the Sun grazing the plane).
std::optional<bool> Eclairee(const g3::Plan& pl, double Phi, double H) {
    bool douteux = false;
    for (double De : {-24.0, 0.0, 24.0}) {
        const g3::V3 s = Soleil(Phi, H, De);
        const double face = g3::Scal(s, pl.n), hauteur = g3::Deg(std::asin(s.z)) + 6;
        if (face > 1e-7 && hauteur > 1e-7) return true;
        if (std::fabs(face) <= 1e-7 || std::fabs(hauteur) <= 1e-7) douteux = true;
    }
    if (douteux) return std::nullopt;
    return false;
}

double AngleEntre(g3::P2 a, g3::P2 b) { return g3::Deg(std::atan2(g3::Vect2(a, b), a.x * b.x + a.y * b.y)); }

// Half a hundredth of a millimetre on each coordinate, seen from the centre
// at the outer point's distance, and the thousandth of a degree to which
// the plane's angles are rounded.
double Tolerance(double x, double y) { return g3::Deg(std::atan(0.005 * std::sqrt(2.0) / std::hypot(x, y))) + 0.001; }

struct Plan {
    double Dg, Z;
    const char* nom;
};
const std::vector<double> Latitudes = {-35, 20, 48.83, 60, 70};

// Draws indication 3030 on the dial and checks every whole-hour line
// against the model; returns the lines by hour.
std::map<int, LigneEntiere> VerifierLignes(Banc& b) {
    b.Dessiner(3030);
    const double Phi = b.e.lieu.Phi;
    const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
    std::map<int, LigneEntiere> lignes;
    for (const LigneEntiere& l : LignesEntieres(b.Points())) {
        SCOPED_TRACE(std::to_string(l.heure) + " h");
        EXPECT_NEAR(AngleEntre(DirectionHoraire(pl, Phi, (l.heure - 12) * 15), {l.x, l.y}), 0, Tolerance(l.x, l.y));
        lignes[l.heure] = l;
    }
    // Every hour lit on some day has its line, and no other.
    for (int h = 0; h <= 24; ++h) {
        const std::optional<bool> lit = Eclairee(pl, Phi, (h - 12) * 15.0);
        if (lit) {
            EXPECT_EQ(lignes.count(h) == 1, *lit) << h << " h";
        }
    }
    return lignes;
}

// The angles of the whole-hour lines from the noon line: tan X = k tan H,
// mornings on one side and afternoons on the other.
void VerifierAnglesDepuisMidi(const std::map<int, LigneEntiere>& lignes, double k) {
    ASSERT_EQ(lignes.count(12), 1u);
    const g3::P2 midi{lignes.at(12).x, lignes.at(12).y};
    std::map<int, int> cotes;  // sign of the side, by morning (-1) or afternoon (1)
    for (const auto& [h, l] : lignes) {
        if (h == 12 || h == 0 || h == 24) continue;
        SCOPED_TRACE(std::to_string(h) + " h");
        const double H = (h - 12) * 15.0;
        const double X = AngleEntre(midi, {l.x, l.y});
        // The lines as undirected lines: both angles folded into 0..90.
        const double aigu = std::fabs(X) > 90 ? 180 - std::fabs(X) : std::fabs(X);
        EXPECT_NEAR(aigu, g3::Deg(std::atan(std::fabs(k * std::tan(g3::Rad(H))))), Tolerance(l.x, l.y));
        const int cote = X > 0 ? 1 : -1;
        auto [it, nouveau] = cotes.emplace(h < 12 ? -1 : 1, cote);
        if (!nouveau) {
            EXPECT_EQ(it->second, cote);
        }
    }
    ASSERT_EQ(cotes.size(), 2u);
    EXPECT_EQ(cotes[-1], -cotes[1]);
}

TEST(Fami1Geometrie, CadransHorizontaux) {
    Banc b;
    for (int type : {250, 260}) {
        for (double Phi : Latitudes) {
            SCOPED_TRACE(std::to_string(type) + " à " + std::to_string(Phi));
            b.NouveauFichier();
            b.Horizontal(type, Phi);
            const auto lignes = VerifierLignes(b);
            EXPECT_GE(lignes.size(), 13u);
            VerifierAnglesDepuisMidi(lignes, std::sin(g3::Rad(Phi)));
        }
    }
}

TEST(Fami1Geometrie, CadransVerticauxEtIncline) {
    const std::vector<Plan> plans = {
        {-60, 90, "vertical -60"}, {-28, 90, "vertical -28"}, {0, 90, "vertical sud"}, {45, 90, "vertical 45"},
        {30, 60, "incliné 30/60"},
        // The Sun of the equinox grazes a north wall at 6 h and 18 h.
        {180, 90, "vertical nord"}};
    Banc b;
    for (int type : {250, 260}) {
        for (double Phi : Latitudes) {
            for (const Plan& p : plans) {
                SCOPED_TRACE(std::to_string(type) + " " + p.nom + " à " + std::to_string(Phi));
                b.NouveauFichier();
                b.e.lieu.Phi = Phi;
                b.Cadran(type, p.Dg, p.Z);
                const auto lignes = VerifierLignes(b);
                // A south wall north of the equator: tan X = cos Phi tan H.
                if (p.Dg == 0 && p.Z == 90 && Phi > 0) {
                    EXPECT_EQ(lignes.size(), 13u);  // 6 h to 18 h
                    VerifierAnglesDepuisMidi(lignes, std::cos(g3::Rad(Phi)));
                }
            }
        }
    }
}

// The sub-style line of the contour runs along the polar axis projected on
// the dial, its far end on the side away from the foot of the straight
// style, dotted when it is the plane's vertical.
TEST(Fami1Geometrie, SousStylaireDuContour) {
    const std::vector<Plan> plans = {{-1, -1, "horizontal"}, {-28, 90, "vertical -28"}, {0, 90, "vertical sud"},
                                     {45, 90, "vertical 45"}, {30, 60, "incliné 30/60"}};
    Banc b;
    for (int type : {250, 260, 300, 310, 320, 330}) {
        for (double Phi : {-35.0, 48.83}) {
            for (const Plan& p : plans) {
                SCOPED_TRACE(std::to_string(type) + " " + p.nom + " à " + std::to_string(Phi));
                b.NouveauFichier();
                if (p.Z < 0) {
                    b.Horizontal(type, Phi);
                } else {
                    b.e.lieu.Phi = Phi;
                    b.Cadran(type, p.Dg, p.Z);
                }
                Contours_Et_Lignes_De_Realisation(b.e);
                Fichier_XY_Ecrire(b.e);
                const std::vector<PointXY> v = b.Points();
                std::size_t i = 0;
                while (i < v.size() && v[i].Commentaire != " Haut") ++i;
                ASSERT_LT(i + 1, v.size());
                const PointXY& bout = v[i + 1];
                const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
                g3::V3 axe = g3::PoleNord(Phi);
                if (g3::Scal(axe, pl.n) < 0) axe = -1 * axe;
                const g3::P2 projete = g3::DansLePlan(pl, axe);
                const g3::P2 oppose{-projete.x, -projete.y};
                EXPECT_NEAR(AngleEntre(oppose, {bout.x, bout.y}), 0, Tolerance(bout.x, bout.y));
                const bool verticale = std::fabs(AngleEntre({0, 1}, projete)) < 0.005 ||
                                       std::fabs(AngleEntre({0, -1}, projete)) < 0.005;
                EXPECT_EQ(bout.Pointilles, verticale ? 2 : 0);
            }
        }
    }
}

}  // namespace
