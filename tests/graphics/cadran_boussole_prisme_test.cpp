// The compass dial on a hexagonal prism: each face's hour lines checked
// against an independent 3-D model of the face's plane (the hour plane
// through the polar axis cut by the face), the face centres on the sheet in
// both views, the ticks, the styles, the cutting outline, the view question
// and what the run leaves of the user's set-up.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "core/sexagesimal.h"
#include "dial/geometrie_3d.h"
#include "graphics/prisme_universel_huit.h"

using namespace banc_generateurs;

namespace {

// The faces as the maker sets them up: plane from the south and from the
// north, centre on the sheet in unit segments.
struct FaceAttendue {
    double DgSud, ZSud, DgNord, ZNord, cx, cy;
};
const std::array<FaceAttendue, 4> FacesAttendues{{
    {-45, 90, 135, 90, 3, 0},
    {45, 90, -135, 90, -3, 0},
    {0, 0, 180, 0, 0, 4},
    {0, 90, 180, 90, 0, 0},
}};

// One hour line as the file holds it: pen-up "H.vr. ..." at the frame
// point, " Cadre" there again, "Extrémité interne" at the inner end.
struct LigneLue {
    int h, m;
    double x, y, xi, yi;
};
std::vector<LigneLue> LignesHoraires(const std::vector<PointXY>& v) {
    std::vector<LigneLue> r;
    for (std::size_t i = 0; i + 2 < v.size(); ++i) {
        int h = 0, m = -1;
        if (v[i].Pointilles != 5 || std::sscanf(v[i].Commentaire.c_str(), "H.vr. %dh %dm", &h, &m) != 2) continue;
        EXPECT_EQ(v[i].Couleur, 9);
        EXPECT_EQ(v[i + 1].Commentaire, " Cadre");
        EXPECT_EQ(v[i + 2].Commentaire, "Extrémité interne");
        EXPECT_EQ(v[i + 1].x, v[i].x);
        EXPECT_EQ(v[i + 1].y, v[i].y);
        r.push_back({h, m, v[i].x, v[i].y, v[i + 2].x, v[i + 2].y});
    }
    return r;
}

// Hour plane of hour angle H (degrees, + west) through the polar axis, cut
// by the face, on the side away from the Sun: the shadow's direction.
g3::V3 Equateur(double Phi, double H) {
    const g3::V3 sud{std::sin(g3::Rad(Phi)), 0, std::cos(g3::Rad(Phi))}, ouest{0, 1, 0};
    return std::cos(g3::Rad(H)) * sud + std::sin(g3::Rad(H)) * ouest;
}
g3::P2 DirectionHoraire(const g3::Plan& pl, double Phi, double H) {
    const g3::V3 q = Equateur(Phi, H);
    g3::V3 d = g3::Vect(pl.n, g3::Vect(g3::PoleNord(Phi), q));
    if (g3::Scal(d, q) > 0) d = -1 * d;
    return g3::DansLePlan(pl, d);
}
// Whether a declination of -24, 0 or 24 lights the face at that hour with
// the Sun less than 6 degrees below the horizon; empty when it is a hair's
// breadth either way.
std::optional<bool> Eclairee(const g3::Plan& pl, double Phi, double H) {
    bool douteux = false;
    for (double De : {-24.0, 0.0, 24.0}) {
        const g3::V3 s = g3::SoleilHoraire(H, De, Phi);
        const double face = g3::Scal(s, pl.n), hauteur = g3::Deg(std::asin(s.z)) + 6;
        if (face > 1e-7 && hauteur > 1e-7) return true;
        if (std::fabs(face) <= 1e-7 || std::fabs(hauteur) <= 1e-7) douteux = true;
    }
    if (douteux) return std::nullopt;
    return false;
}
double AngleEntre(g3::P2 a, g3::P2 b) { return g3::Deg(std::atan2(g3::Vect2(a, b), a.x * b.x + a.y * b.y)); }

// The face whose centre is the point (mm), or -1.
int FaceDuCentre(double x, double y, double U) {
    for (std::size_t q = 0; q < FacesAttendues.size(); ++q)
        if (x == FacesAttendues[q].cx * U && y == FacesAttendues[q].cy * U) return static_cast<int>(q);
    return -1;
}

// A bench with the prism at Paris on a user's own plane, the view answered.
struct BancPrisme : Banc {
    explicit BancPrisme(double Phi = 48.83) {
        e.lieu.Phi = Phi;
        Cadran(270, 20, 70);
    }
    void Vue(int reponse) { t.dialogues.Message(QuestionVuePrisme, reponse); }
};

}  // namespace

// Every whole-hour line of every face runs from that face's centre, one
// unit long, in the direction the model gives for the face's plane; every
// hour that lights a face has its line there. Both views, both hemispheres.
TEST(CadranBoussolePrisme, LignesHorairesDesFacesSelonLeModele) {
    struct Cas {
        bool sud;
        double Phi;
    };
    for (const Cas c :
         {Cas{true, 48.83}, Cas{false, 48.83}, Cas{true, 20}, Cas{false, 60}, Cas{true, -35}, Cas{false, 70}}) {
        SCOPED_TRACE(std::string(c.sud ? "sud " : "nord ") + std::to_string(c.Phi));
        BancPrisme b(c.Phi);
        const double U = b.e.dimensions.Unite;
        b.Vue(c.sud ? Reponse::Oui : Reponse::Non);
        b.Dessiner(3030);
        std::array<std::map<int, LigneLue>, 4> parFace;
        for (const LigneLue& l : LignesHoraires(b.Points())) {
            if (l.m != 0) continue;
            const int q = FaceDuCentre(l.xi, l.yi, U);
            ASSERT_GE(q, 0) << l.h << " h : " << l.xi << " " << l.yi;
            const FaceAttendue& f = FacesAttendues[static_cast<std::size_t>(q)];
            const g3::Plan pl = c.sud ? g3::PlanDuCadran(f.DgSud, f.ZSud) : g3::PlanDuCadran(f.DgNord, f.ZNord);
            const g3::P2 d{l.x - l.xi, l.y - l.yi};
            SCOPED_TRACE("face " + std::to_string(q) + " " + std::to_string(l.h) + " h");
            EXPECT_NEAR(g3::Norme2(d), U, 0.01);
            EXPECT_NEAR(AngleEntre(DirectionHoraire(pl, c.Phi, (l.h - 12) * 15.0), d), 0, 0.01);
            EXPECT_TRUE(parFace[static_cast<std::size_t>(q)].emplace(l.h, l).second);
        }
        for (std::size_t q = 0; q < 4; ++q) {
            const FaceAttendue& f = FacesAttendues[q];
            const g3::Plan pl = c.sud ? g3::PlanDuCadran(f.DgSud, f.ZSud) : g3::PlanDuCadran(f.DgNord, f.ZNord);
            for (int h = 0; h <= 24; ++h) {
                const std::optional<bool> lit = Eclairee(pl, c.Phi, (h - 12) * 15.0);
                if (lit) {
                    EXPECT_EQ(parFace[q].count(h) == 1, *lit) << "face " << q << " " << h << " h";
                }
                // The numeral of a lit hour in the face's layer, pushed out
                // beyond the frame point.
                const auto it = parFace[q].find(h);
                const auto a = AncreHoraire(b.e, h, static_cast<int>(q));
                if (it == parFace[q].end()) continue;
                ASSERT_TRUE(a) << "face " << q << " " << h << " h";
                const double Xk = (it->second.x - f.cx * U) / U, Yk = (it->second.y - f.cy * U) / U;
                EXPECT_NEAR(a->x, it->second.x + Xk * U / 10, 0.01);
                EXPECT_NEAR(a->y, it->second.y + (Yk > 0 ? Yk * U / 8 : Yk * U / 20), 0.01);
            }
        }
        // The south (or north) face and the top see noon's neighbours.
        EXPECT_FALSE(parFace[2].empty());
        EXPECT_FALSE(parFace[3].empty());
        // Far north the midnight Sun lights the north face: hour 24 has its
        // line and its numeral's row.
        if (!c.sud && c.Phi == 70) {
            EXPECT_EQ(parFace[3].count(24), 1u);
            EXPECT_TRUE(AncreHoraire(b.e, 24, 3));
        }
    }
}

// Ticks inside the frame: half hours from 84 %, quarter hours from 92 %,
// five minutes from 96 % of the radius; whole hours from the centre.
TEST(CadranBoussolePrisme, TraitsDesSubdivisions) {
    BancPrisme b;
    b.Vue(Reponse::Oui);
    b.Dessiner(3030);
    std::map<std::pair<int, int>, LigneLue> sud;  // the south face's lines
    for (const LigneLue& l : LignesHoraires(b.Points()))
        if (std::hypot(l.x, l.y) <= 100.01) sud[{l.h, l.m}] = l;
    struct Cas {
        int h, m;
        double k;
    };
    for (const Cas c :
         {Cas{12, 30, 0.84}, Cas{12, 15, 0.92}, Cas{12, 5, 0.96}, Cas{14, 45, 0.92}, Cas{10, 0, 0}, Cas{12, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.h) + " h " + std::to_string(c.m));
        ASSERT_EQ(sud.count({c.h, c.m}), 1u);
        const LigneLue& l = sud.at({c.h, c.m});
        EXPECT_NEAR(l.xi, c.k * l.x, 0.011);
        EXPECT_NEAR(l.yi, c.k * l.y, 0.011);
    }
}

// A unit segment of 101 mm or more still writes the hour lines, one unit
// long, and stores the numerals.
TEST(CadranBoussolePrisme, LongueUniteEcritLesLignes) {
    std::map<double, std::size_t> lignes;
    for (double U : {100.0, 101.0, 150.0}) {
        SCOPED_TRACE(U);
        BancPrisme b;
        b.e.dimensions.Unite = U;
        b.Vue(Reponse::Oui);
        b.Dessiner(3030);
        const auto v = LignesHoraires(b.Points());
        lignes[U] = v.size();
        for (const LigneLue& l : v)
            if (l.m == 0) {
                EXPECT_NEAR(std::hypot(l.x - l.xi, l.y - l.yi), U, 0.01);
            }
        EXPECT_TRUE(AncreHoraire(b.e, 12, 3));
    }
    EXPECT_GT(lignes[100], 300u);
    EXPECT_EQ(lignes[101], lignes[100]);
    EXPECT_EQ(lignes[150], lignes[100]);
}

// The view is asked on the first run, kept by the hour-line runs, cleared
// by a style run that completes; a box closed without a button is a No.
TEST(CadranBoussolePrisme, QuestionDeLaVue) {
    BancPrisme b;
    b.Vue(Reponse::Oui);
    b.Dessiner(3030);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.ReponseVuePrisme, 6);
    b.Dessiner(3030);  // no box expected
    b.Dessiner(4340);  // nor here; the style run clears the answer
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.ReponseVuePrisme, 0);
    ASSERT_TRUE(b.t.dialogues.Epuise());

    // Closed: the north view, the N face has no line at noon.
    b.NouveauFichier();
    b.Vue(0);
    b.Dessiner(3030);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.ReponseVuePrisme, 7);
    bool midiAuCentre = false;
    for (const LigneLue& l : LignesHoraires(b.Points()))
        midiAuCentre |= l.h == 12 && l.m == 0 && l.xi == 0 && l.yi == 0;
    EXPECT_FALSE(midiAuCentre);
    EXPECT_EQ(b.t.dialogues.Journal().size(), 2u);
}

// The styles of each face: the folded triangle centre - foot - tip, right-
// angled at the foot, its sub-style along the polar axis projected on the
// face (model); the letters of the last face, the S or N one.
TEST(CadranBoussolePrisme, StylesDesFaces) {
    for (bool sud : {true, false}) {
        SCOPED_TRACE(sud ? "sud" : "nord");
        BancPrisme b;
        const double U = b.e.dimensions.Unite, Phi = b.e.lieu.Phi;
        b.Vue(sud ? Reponse::Oui : Reponse::Non);
        b.Dessiner(4340);
        const auto v = b.Points();
        std::size_t q = 0;
        g3::P2 dernierPied{}, derniereTete{};
        for (std::size_t i = 0; i + 5 < v.size(); ++i) {
            if (v[i].Commentaire != " Style polaire " || v[i].Pointilles != 5) continue;
            ASSERT_LT(q, 4u);
            const FaceAttendue& f = FacesAttendues[q];
            const g3::P2 c{f.cx * U, f.cy * U};
            EXPECT_EQ(v[i].x, c.x);
            EXPECT_EQ(v[i].y, c.y);
            const g3::P2 tete{v[i + 2].x, v[i + 2].y}, pied{v[i + 3].x, v[i + 3].y};
            EXPECT_EQ(v[i + 3].Commentaire, " Style droit ");
            EXPECT_EQ(v[i + 4].x, c.x);  // closed at the centre
            EXPECT_EQ(v[i + 4].y, c.y);
            const g3::P2 sousStyle = pied - c, droit = tete - pied;
            EXPECT_NEAR((sousStyle.x * droit.x + sousStyle.y * droit.y) / (g3::Norme2(sousStyle) * g3::Norme2(droit)),
                        0, 1e-3);
            const g3::Plan pl = sud ? g3::PlanDuCadran(f.DgSud, f.ZSud) : g3::PlanDuCadran(f.DgNord, f.ZNord);
            const g3::P2 axe = g3::DansLePlan(pl, g3::PoleNord(Phi));
            EXPECT_NEAR(std::sin(g3::Rad(AngleEntre(axe, sousStyle))), 0, 1e-3) << q;
            // The polar style makes the angle of the axis with the face.
            const double Psi = 90 - g3::Angle(g3::PoleNord(Phi), pl.n);
            EXPECT_NEAR(std::fabs(AngleEntre(sousStyle, tete - c)), std::fabs(Psi), 0.01) << q;
            dernierPied = pied;
            derniereTete = tete;
            ++q;
        }
        EXPECT_EQ(q, 4u);
        const auto C = AncreLettre(b.e, 'C'), S = AncreLettre(b.e, 'S'), G = AncreLettre(b.e, 'G');
        ASSERT_TRUE(C && S && G);
        EXPECT_EQ(C->x, 2);
        EXPECT_EQ(C->y, 2);
        EXPECT_NEAR(S->x, 1.01 * derniereTete.x, 1e-9);
        EXPECT_NEAR(S->y, -1.01 * derniereTete.y, 1e-9);
        EXPECT_NEAR(G->x, 1.01 * dernierPied.x, 1e-9);
        EXPECT_NEAR(G->y, -1.01 * dernierPied.y, 1e-9);
    }
}

// The outline to cut, whatever the graphism: four vertical edges, two
// horizontal ones, and the hexagonal top of six sides of 3 units.
TEST(CadranBoussolePrisme, Decoupe) {
    for (int indication : {3030, 4340}) {
        BancPrisme b;
        const double U = b.e.dimensions.Unite;
        b.Vue(Reponse::Oui);
        b.Dessiner(indication);
        const auto v = b.Points();
        const auto verticaux = Commencant(v, "Découpe");
        ASSERT_EQ(verticaux.size(), 4u * 3 + 2 * 3 + 7);
        for (int s = 0; s < 4; ++s) {
            const double x = (3 * s - 4.5) * U;
            EXPECT_EQ(verticaux[3 * s].Pointilles, 5);
            EXPECT_EQ(verticaux[3 * s + 2].x, x);
            EXPECT_EQ(verticaux[3 * s + 1].y, -2 * U);
            EXPECT_EQ(verticaux[3 * s + 2].y, 2 * U);
            EXPECT_EQ(verticaux[3 * s].Gras, 2);
        }
        EXPECT_EQ(verticaux[12].Commentaire,
                  "Découpe : Faces verticales du prisme hexagonal  : Dg =  - 45°    0°   + 45°   : Z = " + SexaDm(90));
        const std::vector<PointXY> haut(verticaux.end() - 7, verticaux.end());
        EXPECT_EQ(haut[0].Pointilles, 5);
        for (std::size_t i = 1; i + 1 < haut.size(); ++i)
            EXPECT_NEAR(std::hypot(haut[i + 1].x - haut[i].x, haut[i + 1].y - haut[i].y), 3 * U, 1e-4) << i;
        EXPECT_EQ(haut.back().x, -1.5 * U);
        EXPECT_EQ(haut.back().y, 2 * U);
    }
}

// The run opens with its own record, and the user's plane is back after it.
TEST(CadranBoussolePrisme, OuvertureEtPlanRendu) {
    BancPrisme b;
    const EtatPlan avant = b.e.plan;
    b.Vue(Reponse::Oui);
    b.Dessiner(3030);
    EXPECT_EQ(b.e.plan.Dg, avant.Dg);
    EXPECT_EQ(b.e.plan.Z, avant.Z);
    EXPECT_EQ(b.e.plan.Psi, avant.Psi);
    EXPECT_EQ(b.e.plan.Ro, avant.Ro);
    const auto v = b.Points();
    const std::size_t i = Indice(v, OuvertureBoussole);
    ASSERT_LT(i, v.size());
    EXPECT_EQ(v[i].Pointilles, 5);
    // No contour of a family-1 dial, no opening record of the indication.
    EXPECT_EQ(Indice(v, b.e.cadran.Catalogue_Indications.Libelle(3030)), v.size());

    // The generator itself leaves Dg 0 and Z 90, as the driver puts back.
    b.e.graphismes.PrismeUniversel.ReponseVuePrisme = 6;
    b.e.cadran.Numéro_Indication = 3030;
    Cadran_Boussole_Prisme(b.e);
    EXPECT_EQ(b.e.plan.Dg, 0);
    EXPECT_EQ(b.e.plan.Z, 90);
    EXPECT_EQ(b.e.instant.He, 24);
}

// Latitudes where a face is parallel to the equator or holds the polar
// axis: nothing that is not a number, and the top face at the pole gets no
// polar-style tip.
TEST(CadranBoussolePrisme, LatitudesExtremes) {
    for (double Phi : {90.0, -90.0, 0.0, 45.0}) {
        for (int indication : {3030, 4340}) {
            SCOPED_TRACE(std::to_string(Phi) + " " + std::to_string(indication));
            BancPrisme b(Phi);
            b.Vue(Reponse::Oui);
            b.Dessiner(indication);
            EXPECT_TRUE(SansNombreInvalide(b.Contenu()));
            EXPECT_LT(Indice(b.Points(), "Découpe"), b.Points().size());
            if (indication != 4340 || std::fabs(Phi) != 90) continue;
            // At the pole the top is parallel to the equator: its polar style
            // stands upright, no tip is laid on the face.
            const auto v = b.Points();
            std::size_t i = 0;
            while (i < v.size() && !(v[i].Pointilles == 5 && v[i].x == 0 && v[i].y == 400)) ++i;
            ASSERT_LT(i + 2, v.size());
            EXPECT_EQ(v[i + 1].Commentaire, " Style polaire ");
            EXPECT_EQ(v[i + 2].Commentaire, " Style droit ");
        }
    }
}

// A fixed set-up of each graphism as a golden point file.
TEST(CadranBoussolePrisme, FichiersDeReference) {
    for (int indication : {3030, 4340}) {
        BancPrisme b;
        b.Vue(Reponse::Oui);
        b.Dessiner(indication);
        ComparerAuFichierDeReference("prisme_" + std::to_string(indication) + ".txt", b.Contenu());
    }
}
