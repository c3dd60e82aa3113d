// The polar-style dials checked where the shadow falls: every point that the
// shadow-point computation gives (through the road the generators take) and
// every record that the generators write, against an independent 3-D model
// (the Sun as a vector, the style as a line, the dial as a plane), in both
// hemispheres, on both faces or planes where a type has two, on the equator
// and near it, and beyond a polar circle; on the days on both sides of each
// solstice and equinox, at hours where the Sun grazes the plane and at the
// ends of the lit day. The tolerance is the point file's rounding.
//
// What is not a shadow and is not checked here: the distance of a point
// along its shadow line on the circle, polar and column dials (the date
// scale: a radius or a height that encodes the date, the noon line's date
// points); the frames, contours and styles drawn for making the dial; the
// lateral offsets of the armillary dial's keel (a style cut to the equation
// of time; only the heights of its points are shadows); the shapes 1 to 7 of
// the multi-latitude dial (mappings of the shadow, not the shadow itself).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "banc_xy.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "geometrie_3d.h"
#include "graphics/banc_generateurs.h"
#include "graphics/fami1_cas.h"
#include "graphics/prisme_universel_huit.h"

namespace {

// Half a hundredth of a millimetre on each coordinate.
constexpr double ArrondiFichier = 0.005 * 1.4142135623730951 + 1e-9;
constexpr double UniteEssai = 100;

// tan Z = tan Phi / cos Dg puts the polar axis in the plane.
double InclinaisonPolaire(double Phi, double Dg) {
    if (std::fabs(std::cos(g3::Rad(Dg))) < 1e-12) return 90;
    double Z = g3::Deg(std::atan(std::tan(g3::Rad(Phi)) / std::cos(g3::Rad(Dg))));
    if (Z < 0) Z += 180;
    return Z;
}

// The days: both sides of each solstice and equinox, and the day itself,
// as the Sun's ecliptic longitude in -90..270 (the generators' range).
const std::vector<double> LongitudesEssai = {-90, -89, 269, -1, 0, 1, 89, 90, 91, 179, 180, 181};
constexpr double Obliquite = 23.44;
double DeclinaisonDe(double Lv) { return g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(Obliquite)))); }

// The hours of a day: a spread of the whole day, the hours at which the Sun
// grazes the plane, and the ends of the lit day (the Sun on the horizon and
// 6 degrees under it, where the program stops drawing).
std::vector<double> AnglesHorairesDuJour(const g3::Plan& pl, double De, double Phi) {
    std::vector<double> h = {-165, -127.3, -97.3, -61.4, -23.9, -8.7, 0.3, 15.2, 52.1, 104.2, 142.7, 179.6};
    for (double a : g3::AnglesHorairesRasants(pl, De, Phi)) h.push_back(a);
    for (double hauteur : {0.0, -6.0}) {
        const double c = (std::sin(g3::Rad(hauteur)) - std::sin(g3::Rad(Phi)) * std::sin(g3::Rad(De))) /
                         (std::cos(g3::Rad(Phi)) * std::cos(g3::Rad(De)));
        if (std::fabs(c) < 1) {
            const double a = g3::Deg(std::acos(c));
            h.push_back(a);
            h.push_back(-a);
        }
    }
    return h;
}

// The model's shadow of a type's style, in the drawing's coordinates
// (units), for the Sun s: the half-line or line the point must lie on.
struct Ombre {
    g3::Droite2 l;
    bool demi;  // a half-line from its foot
    // A style lying in the plane (on the equator, the horizontal plane and
    // the planes through the meridian's horizontal line) lit by a Sun in the
    // plane too: every point behind the style, away from the Sun, is in its
    // shadow, the whole angle between the style's half-line l and `autre`.
    std::optional<g3::P2> autre = std::nullopt;
};

// A polar style from the dial centre: the centre is the drawing's origin.
Ombre StylePolaireAuCentre(const g3::Plan& pl, double Phi, g3::V3 s) {
    const g3::V3 P = g3::PoleNord(Phi);
    if (std::fabs(g3::Scal(P, pl.n)) < 1e-9 && std::fabs(g3::Scal(s, pl.n)) < 1e-9)
        return {{{0, 0}, g3::DansLePlan(pl, P)}, true, g3::DansLePlan(pl, -1 * s)};
    g3::Droite2 l = g3::OmbreDeLaDemiDroite(pl, g3::Trace(pl, pl.n, P), P, s);
    l.a = {0, 0};
    return {l, true};
}
// The equatorial dial's style, square to the disc at its centre.
Ombre StyleDuDisque(const g3::Plan& pl, g3::V3 s) { return {g3::OmbreDeLaDemiDroite(pl, {0, 0, 0}, pl.n, s), true}; }
// The long style of a polar dial, one unit from the plane over the origin.
Ombre StyleParallele(const g3::Plan& pl, double Phi, g3::V3 s) {
    return {g3::OmbreDeLaDroite(pl, pl.n, g3::PoleNord(Phi), s), false};
}

double Ecart(g3::P2 q, const Ombre& o) {
    if (o.autre) {
        const g3::P2 v = q - o.l.a, d1 = o.l.d, d2 = *o.autre;
        const double c = g3::Vect2(d1, d2);
        if (g3::Vect2(d1, v) * c >= 0 && g3::Vect2(v, d2) * c >= 0 && g3::Scal2(v, d1) + g3::Scal2(v, d2) >= 0)
            return 0;
        return std::fmin(g3::DistanceALaDemiDroite(q, o.l), g3::DistanceALaDemiDroite(q, g3::Droite2{o.l.a, d2}));
    }
    return o.demi ? g3::DistanceALaDemiDroite(q, o.l) : g3::DistanceALaDroite(q, o.l.a, o.l.d);
}

struct Cas {
    int type;
    double Phi, Dg, Z;
    const char* nom;
};
std::string Nom(const Cas& c) {
    char t[160];
    std::snprintf(t, sizeof t, "type %d %s à %.2f (Dg %.3f Z %.3f)", c.type, c.nom, c.Phi, c.Dg, c.Z);
    return t;
}

// The places and planes of the point checks, per kind of style.
std::vector<Cas> CasDesCercles() {
    std::vector<Cas> r;
    for (int type : {300, 310, 320, 330}) {
        for (double Phi : {48.85, -35.0, 5.0, 0.0, 70.0, -70.0}) {
            const double equateur = Phi >= 0 ? 0 : 180, pole = 180 - equateur;
            r.push_back({type, Phi, equateur, 0, "horizontal"});
            r.push_back({type, Phi, equateur, 90, "vertical face à l'équateur"});
            r.push_back({type, Phi, pole, 90, "vertical face au pôle"});
            r.push_back({type, Phi, -28, 90, "vertical déclinant -28"});
            r.push_back({type, Phi, 30, 60, "incliné 30/60"});
            r.push_back({type, Phi, 20, 130, "face vers le bas"});
        }
    }
    return r;
}
std::vector<Cas> CasDesPolaires() {
    std::vector<Cas> r;
    for (int type : {500, 510}) {
        for (double Phi : {48.85, -35.0, 5.0, 0.0, 70.0, -70.0}) {
            for (double Dg : {0.0, 30.0, -90.0, 90.0, 160.0, 180.0, -120.0}) {
                r.push_back({type, Phi, Dg, InclinaisonPolaire(Phi, Dg), "polaire"});
            }
        }
    }
    return r;
}
std::vector<Cas> CasEquatoriaux() {
    std::vector<Cas> r;
    for (double Phi : {48.85, -35.0, 0.0, 5.0, 70.0, -70.0}) {
        const double pole = Phi >= 0 ? 180 : 0;
        r.push_back({200, Phi, pole, 90 - std::fabs(Phi), "face au pôle céleste"});
        r.push_back({200, Phi, 180 - pole, 90 + std::fabs(Phi), "autre face"});
    }
    return r;
}

// The model's shadow of the type's style, in millimetres.
Ombre OmbreDuType(const Cas& c, const g3::Plan& pl, g3::V3 s) {
    Ombre o = c.type == 200 ? StyleDuDisque(pl, s)
              : c.type >= 500 ? StyleParallele(pl, c.Phi, s)
                              : StylePolaireAuCentre(pl, c.Phi, s);
    o.l.a = {o.l.a.x * UniteEssai, o.l.a.y * UniteEssai};
    return o;
}

// Runs the shadow point of the type for every day and hour of the grid, as
// the date and hour-line generators take it (the Sun, its angles on the
// plane, the angle at the centre, the date, the dispatcher), and checks each
// point written against the model. Returns the number of points checked.
int VerifierPoints(const Cas& c, const std::function<void(const std::string&)>& echec) {
    BancXy b;
    b.e.dimensions.Unite = UniteEssai;
    const g3::Plan pl = g3::PlanDuCadran(c.Dg, c.Z);
    int n = 0;
    for (double Lv : LongitudesEssai) {
        const double De = DeclinaisonDe(Lv);
        for (double aH : AnglesHorairesDuJour(pl, De, c.Phi)) {
            b.Lieu(c.Phi).Plan(c.Dg, c.Z).Type(c.type);
            b.e.astre.De = De;
            b.e.astre.aH = aH;
            fami1::PointDatéDuSoleil(b.e, Lv);
            if (!fami1::PointValide(b.e)) continue;
            const g3::V3 s = g3::SoleilHoraire(aH, De, c.Phi);
            const double sn = g3::Scal(s, pl.n);
            // The program's drawing: the equatorial dial's x is drawn mirrored.
            PointMm p = fami1::PointOmbreMm(b.e);
            if (c.type == 200) p.x = Arrondi(-b.Xk() * UniteEssai, 2);
            const g3::P2 q{p.x, p.y};
            char t[200];
            std::snprintf(t, sizeof t, " Lv %g De %.4f aH %.6f s.n %.3g : point (%.2f, %.2f)", Lv, De, aH, sn, q.x,
                          q.y);
            ++n;
            // No point for a Sun behind the plane (the program takes the
            // plane's height of the Sun to the thousandth of a degree).
            if (sn < -1e-5) {
                echec(Nom(c) + t + " : soleil derrière le plan");
                continue;
            }
            // A Sun in the plane: a polar dial's line is at infinity.
            if (c.type >= 500 && std::fabs(sn) < 1e-9) {
                if (g3::Norme2(q) < 1e6) echec(Nom(c) + t + " : soleil rasant, point fini");
                continue;
            }
            const Ombre o = OmbreDuType(c, pl, s);
            const double d = Ecart(q, o);
            // The plane's angles are kept to the thousandth of a degree.
            const double tol = ArrondiFichier + g3::Norme2(q) * g3::Rad(0.0005);
            if (!(d <= tol)) {
                char u[80];
                std::snprintf(u, sizeof u, " : à %.4f mm de l'ombre", d);
                echec(Nom(c) + t + u);
            }
        }
    }
    return n;
}

// At most a few messages per case, with the count.
void Controler(const std::vector<Cas>& cas) {
    for (const Cas& c : cas) {
        int echecs = 0;
        const int n = VerifierPoints(c, [&](const std::string& m) {
            if (++echecs <= 3) ADD_FAILURE() << m;
        });
        EXPECT_EQ(echecs, 0) << Nom(c) << " : " << echecs << " points sur " << n << " hors de l'ombre";
        EXPECT_GT(n, 0) << Nom(c);
    }
}

TEST(OmbresFami1, PointsDuCadranEquatorial) { Controler(CasEquatoriaux()); }
TEST(OmbresFami1, PointsDesCerclesEtDemiCercles) { Controler(CasDesCercles()); }
TEST(OmbresFami1, PointsDesCadransPolaires) { Controler(CasDesPolaires()); }

// ---- The drawn files ----------------------------------------------------------

using banc_generateurs::Banc;

// The hour of a record, from its comment: "<h>h <m>m" after the last of the
// generators' hour labels (and a colon); none for a record that names no hour.
std::optional<double> HeureDuCommentaire(const std::string& c) {
    std::size_t fin = std::string::npos;
    for (const char* marque : {"H.vr.", "H. vr.", "Heure vr. : ", " Heure vraie locale ", " Ellipses "}) {
        const std::size_t i = c.rfind(marque);
        if (i != std::string::npos && (fin == std::string::npos || i + std::strlen(marque) > fin))
            fin = i + std::strlen(marque);
    }
    int h = 0, m = 0;
    if (fin == std::string::npos) return std::nullopt;
    while (fin < c.size() && (c[fin] == ' ' || c[fin] == ':')) ++fin;
    if (std::sscanf(c.c_str() + fin, "%dh %dm", &h, &m) != 2) return std::nullopt;
    return h + m / 60.0;
}

// The model's shadow at an hour angle for the Sun of that hour that stands
// highest over the plane (the line of a polar style does not depend on the
// day, only its lit half does, and that half is the same for every day that
// lights the hour), in millimetres.
Ombre OmbreDeLHeure(const Cas& c, const g3::Plan& pl, double aH) {
    double meilleur = -2, De = 0;
    for (double d = -23.5; d <= 23.5; d += 0.5) {
        const double sn = g3::Scal(g3::SoleilHoraire(aH, d, c.Phi), pl.n);
        if (sn > meilleur) {
            meilleur = sn;
            De = d;
        }
    }
    return OmbreDuType(c, pl, g3::SoleilHoraire(aH, De, c.Phi));
}

// Checks every record of the file that belongs to an hour's line (the record
// that names the hour and the line records after it, up to the next pen-up
// record that names none) against the model's shadow at that hour; `plan`
// gives a record's plane and the origin of its face on the sheet (the prism
// has four). Returns the number of records checked.
using PlanDuPoint = std::function<std::pair<Cas, g3::P2>(g3::P2)>;
int VerifierFichier(const std::vector<PointXY>& v, const PlanDuPoint& plan, const std::string& nom) {
    double heure = 0;
    bool dansLaLigne = false;
    int n = 0, echecs = 0;
    for (const PointXY& r : v) {
        const std::optional<double> h = HeureDuCommentaire(r.Commentaire);
        if (h) heure = *h;
        if (h || r.Pointilles == 5) dansLaLigne = h.has_value();
        if (!dansLaLigne) continue;
        const auto [c, origine] = plan({r.x, r.y});
        const g3::P2 q{r.x - origine.x, r.y - origine.y};
        const Ombre o = OmbreDeLHeure(c, g3::PlanDuCadran(c.Dg, c.Z), (heure - 12) * 15);
        const double d = Ecart(q, o), tol = ArrondiFichier + g3::Norme2(q) * g3::Rad(0.0005);
        ++n;
        if (!(d <= tol) && ++echecs <= 3)
            ADD_FAILURE() << nom << " " << Nom(c) << " : " << r.Commentaire << " (" << r.x << ", " << r.y << ") à " << d
                          << " mm de l'ombre";
    }
    EXPECT_EQ(echecs, 0) << nom << " : " << echecs << " points sur " << n << " hors de l'ombre";
    return n;
}

PlanDuPoint PlanUnique(const Cas& c) {
    return [c](g3::P2) { return std::pair<Cas, g3::P2>{c, {0, 0}}; };
}

Banc& Preparer(Banc& b, const Cas& c) {
    b.NouveauFichier();
    b.e.dimensions.Unite = UniteEssai;
    b.e.lieu.Phi = c.Phi;
    b.Cadran(c.type, c.Dg, c.Z);
    return b;
}

// The hour lines of the equatorial dial (5040) on both faces, in both
// hemispheres, on the equator and beyond the polar circles: every line of
// every five minutes, lit or not, runs along the style's shadow of its hour.
TEST(OmbresFami1, CadranEquatorialDessine) {
    for (const Cas& c : CasEquatoriaux()) {
        Banc b;
        Preparer(b, c).Dessiner(3030);
        EXPECT_EQ(VerifierFichier(b.Points(), PlanUnique(c), "5040"), 289 * 3) << Nom(c);
    }
}

// The square and radial dials (5100): the lines and the notes for drawing by
// hand, near the equator and beyond the polar circles (the other latitudes
// are checked with the contour's tests).
TEST(OmbresFami1, CarreEtRayonsDessines) {
    for (int type : {250, 260}) {
        for (const Cas& c : std::vector<Cas>{{type, 0, 0, 90, "vertical sud"},
                                             {type, 0, 180, 90, "vertical nord"},
                                             {type, 5, 0, 0, "horizontal"},
                                             {type, -5, 180, 0, "horizontal"},
                                             {type, 48.85, 0, 0, "horizontal"},
                                             {type, -35, 180, 90, "vertical face à l'équateur"},
                                             {type, 70, 0, 90, "vertical sud"},
                                             {type, -70, 180, 0, "horizontal"}}) {
            Banc b;
            Preparer(b, c).Dessiner(3030);
            EXPECT_GT(VerifierFichier(b.Points(), PlanUnique(c), "5100"), 30) << Nom(c);
        }
    }
}

// The converse, for the square and radial dial 250: every whole hour at
// which, on some day of the year, the Sun stands at least a degree above
// the horizon and lights the face from at least a degree above its plane
// has its line drawn: no lit hour is left without its line.
TEST(OmbresFami1, HeuresEclaireesToutesTracees) {
    for (const Cas& c : std::vector<Cas>{{250, 48.85, 0, 0, "horizontal"},
                                         {250, 48.85, 0, 90, "vertical sud"},
                                         {250, -35, 180, 90, "vertical face à l'équateur"},
                                         {250, -35, 180, 0, "horizontal"},
                                         {250, 5, 0, 0, "horizontal"},
                                         {250, 0, 0, 0, "horizontal"},
                                         {250, 0, 0, 90, "vertical sud"},
                                         {250, 70, 0, 90, "vertical sud"}}) {
        Banc b;
        Preparer(b, c).Dessiner(3030);
        std::set<int> tracees;
        for (const PointXY& r : b.Points()) {
            const std::optional<double> h = HeureDuCommentaire(r.Commentaire);
            if (h && *h == std::floor(*h)) tracees.insert(static_cast<int>(*h) % 24);
        }
        const g3::Plan pl = g3::PlanDuCadran(c.Dg, c.Z);
        const double seuil = std::sin(g3::Rad(1));
        int eclairees = 0;
        for (int H = 0; H < 24; ++H) {
            bool eclairee = false;
            for (double d = -23.4; d <= 23.4 && !eclairee; d += 0.2) {
                const g3::V3 s = g3::SoleilHoraire(15.0 * (H - 12), d, c.Phi);
                eclairee = s.z > seuil && g3::Scal(s, pl.n) > seuil;
            }
            if (!eclairee) continue;
            ++eclairees;
            EXPECT_TRUE(tracees.count(H)) << Nom(c) << " : pas de ligne de " << H << " h";
        }
        EXPECT_GT(eclairees, 8) << Nom(c);
    }
}

// The compass dial on a prism: its four faces on one sheet, seen from the
// south or from the north, each record checked on the plane of its face
// (the face whose centre it lies within a unit of).
TEST(OmbresFami1, PrismeDessine) {
    const double U = UniteEssai;
    struct Face {
        double Dg, Z;
        g3::P2 centre;
    };
    for (double Phi : {48.85, -35.0, 5.0, 0.0, 70.0}) {
        for (bool sud : {true, false}) {
            const std::vector<Face> faces =
                sud ? std::vector<Face>{{-45, 90, {3 * U, 0}}, {45, 90, {-3 * U, 0}}, {0, 0, {0, 4 * U}}, {0, 90, {0, 0}}}
                    : std::vector<Face>{{135, 90, {3 * U, 0}}, {-135, 90, {-3 * U, 0}}, {180, 0, {0, 4 * U}},
                                        {180, 90, {0, 0}}};
            Banc b;
            b.e.dimensions.Unite = U;
            b.e.lieu.Phi = Phi;
            b.Cadran(270, 0, 90);
            b.t.dialogues.Message(QuestionVuePrisme, sud ? Reponse::Oui : Reponse::Non);
            b.Dessiner(3030);
            const std::string nom = std::string("prisme vu du ") + (sud ? "sud" : "nord");
            const int n = VerifierFichier(
                b.Points(),
                [&](g3::P2 q) {
                    for (const Face& f : faces)
                        if (g3::Norme2(q - f.centre) <= U * 1.0001)
                            return std::pair<Cas, g3::P2>{{270, Phi, f.Dg, f.Z, "face"}, f.centre};
                    ADD_FAILURE() << nom << " : point hors des faces (" << q.x << ", " << q.y << ")";
                    return std::pair<Cas, g3::P2>{{270, Phi, 0, 90, "hors des faces"}, {0, 0}};
                },
                nom);
            EXPECT_GT(n, 100) << nom << " à " << Phi;
        }
    }
}

const std::string QuestionHeure = " Courbe pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ";
const std::string QuestionSaisons =
    "Voulons-nous les entrées en tiers de saisons ? " + CrLf + " Si NON, nous aurons seulement les entrées en saison. ";

// The circle, half-circle and polar dials: the lines of the hours 4 to 21
// through the whole year (5320, every 0.9 degree of the Sun's longitude, so
// both sides of each solstice and equinox) and the date lines of the signs
// (5620, every 6 minutes of the day, to the ends of the lit day and where
// the Sun grazes the plane). Every record lies on the style's shadow at its
// hour; where along it is the date scale. The line of a chosen date (5900)
// is drawn on the same files.
std::vector<Cas> CasDesDatesDessinees() {
    std::vector<Cas> r;
    for (int type : {300, 310, 320, 330}) {
        for (const Cas& c : std::vector<Cas>{{type, 48.85, 0, 0, "horizontal"},
                                             {type, 48.85, 180, 90, "vertical nord"},
                                             {type, -35, 180, 90, "vertical face à l'équateur"},
                                             {type, -35, 180, 0, "horizontal"},
                                             {type, 5, 0, 90, "vertical sud"},
                                             {type, 0, 0, 0, "horizontal"},
                                             {type, 0, 0, 90, "vertical sud"},
                                             {type, 70, 0, 90, "vertical sud"},
                                             {type, -70, 30, 60, "incliné 30/60"}})
            r.push_back(c);
    }
    for (int type : {500, 510}) {
        for (const Cas& c : std::vector<Cas>{{type, 48.85, 0, InclinaisonPolaire(48.85, 0), "polaire"},
                                             {type, 48.85, -90, 90, "mur est"},
                                             {type, -35, -90, 90, "mur est"},
                                             {type, -35, 90, 90, "mur ouest"},
                                             {type, -35, 160, InclinaisonPolaire(-35, 160), "polaire"},
                                             {type, 0, -90, 90, "mur est"},
                                             {type, 0, 0, InclinaisonPolaire(0, 0), "polaire"},
                                             {type, 0, 133.7, InclinaisonPolaire(0, 133.7), "polaire"},
                                             {type, 70, 30, InclinaisonPolaire(70, 30), "polaire"},
                                             {type, -70, 180, InclinaisonPolaire(-70, 180), "polaire"}})
            r.push_back(c);
    }
    return r;
}

TEST(OmbresFami1, LignesDHeuresEtDatesDessinees) {
    for (const Cas& c : CasDesDatesDessinees()) {
        Banc b;
        Preparer(b, c);
        b.t.dialogues.Saisie(QuestionHeure, "Toutes");
        b.Dessiner(3030);
        b.t.dialogues.Message(QuestionSaisons, Reponse::Oui);
        b.Dessiner(3340);
        // The line of a chosen date, the day after the September equinox.
        b.t.dialogues.Saisie(" Heure UT ? ", "12")
            .Saisie(" Jour dans le mois ? ", "24")
            .Saisie(" Mois ? ( pour un seul donner son N° ) ", "9")
            .SaisieContenant("Préférer la prochaine année bissextile", "2026")
            .SaisieContenant(" Lv du Jour : ", "181")
            .MessageContenant(" Déclinaison  : ");
        b.Dessiner(3350);
        const std::vector<PointXY> v = b.Points();
        EXPECT_GT(VerifierFichier(v, PlanUnique(c), "5320, 5620 et 5900"), 500) << Nom(c);
        EXPECT_GT(banc_generateurs::Compter(v,
                                            [](const PointXY& r) {
                                                return r.Commentaire.rfind("Date", 0) == 0 &&
                                                       HeureDuCommentaire(r.Commentaire).has_value();
                                            }),
                  0u)
            << Nom(c);
    }
}

// The worked points of the faults found by the 3-D construction.
TEST(OmbresFami1, PointsTravailles) {
    // Equatorial dial at 35 S, on the face turned to the south pole as the
    // orientation test sets it, 6 h (hour angle -90), declination -12: the
    // Sun stands at (E 0.978, N -0.170, U 0.119), 6.85 degrees high, lights
    // the face (s.n = 0.208), and the tip's shadow falls at (-4.70, 0)
    // units: the 6 h line is drawn towards -x, at (-100, 0) for a unit of
    // 100 mm (it was drawn at (+100, 0)).
    {
        const g3::Plan pl = g3::PlanDuCadran(0, 55);
        const g3::V3 s = g3::SoleilHoraire(-90, -12, -35);
        EXPECT_NEAR(-s.y, 0.978, 0.0005);
        EXPECT_NEAR(-s.x, -0.170, 0.0005);
        EXPECT_NEAR(s.z, 0.119, 0.0005);
        EXPECT_NEAR(g3::Deg(std::asin(s.z)), 6.85, 0.005);
        EXPECT_NEAR(g3::Scal(s, pl.n), 0.208, 0.0005);
        const g3::P2 T = g3::OmbreDuStyle(pl, s);
        EXPECT_NEAR(T.x, -4.70, 0.005);
        EXPECT_NEAR(T.y, 0, 1e-9);
        Banc b;
        Preparer(b, {200, -35, 0, 55, "face au pôle céleste"}).Dessiner(3030);
        const std::vector<PointXY> v = b.Points();
        std::size_t i = 0;
        while (i < v.size() && !(v[i].Pointilles == 5 && HeureDuCommentaire(v[i].Commentaire) == 6.0)) ++i;
        ASSERT_LT(i, v.size());
        EXPECT_EQ(v[i].x, -100);
        EXPECT_EQ(v[i].y, 0);
    }
    // Type 510 at 35 S on the east wall (x north, y up), 5 h, the winter
    // solstice (Lv -90): the shadow lies 26.8 mm on the north side of the
    // sub-style, at (97.28, -35.41) mm for a unit of 100 mm; the program wrote
    // (66.55, -79.31), 26.8 mm on the south side.
    {
        BancXy b;
        b.e.dimensions.Unite = UniteEssai;
        b.Lieu(-35).Plan(-90, 90).Type(510);
        b.e.astre.De = -23.43;
        b.e.astre.aH = -105;
        fami1::PointDatéDuSoleil(b.e, -90);
        ASSERT_TRUE(fami1::PointValide(b.e));
        const PointMm p = fami1::PointOmbreMm(b.e);
        EXPECT_NEAR(p.x, 97.28, 0.0051);
        EXPECT_NEAR(p.y, -35.41, 0.0051);
        const g3::Plan pl = g3::PlanDuCadran(-90, 90);
        const Ombre o = StyleParallele(pl, -35, g3::SoleilHoraire(-105, -23.43, -35));
        EXPECT_LT(g3::DistanceALaDroite({p.x / UniteEssai, p.y / UniteEssai}, o.l.a, o.l.d), 1e-4);
    }
    // Type 320 at 35 S on the wall facing the equator, at the September
    // equinox: the 6 h Sun stands in the wall's plane. Its point is the limit
    // on the lit side, on the line's half through x +81.6 to +82.3 mm (it was
    // written at x -82.5, a stroke across the dial).
    {
        BancXy b;
        b.e.dimensions.Unite = UniteEssai;
        b.Lieu(-35).Plan(180, 90).Type(320);
        b.e.astre.De = 0;
        b.e.astre.aH = -90;
        fami1::PointDatéDuSoleil(b.e, 180);
        ASSERT_TRUE(fami1::PointValide(b.e));
        const PointMm p = fami1::PointOmbreMm(b.e);
        EXPECT_GT(p.x, 80);
        const g3::Plan pl = g3::PlanDuCadran(180, 90);
        const Ombre o = OmbreDuType({320, -35, 180, 90, ""}, pl, g3::SoleilHoraire(-90, 0, -35));
        EXPECT_LT(Ecart({p.x, p.y}, o), ArrondiFichier);
    }
}

// The multi-latitude dial with the shape that keeps the shadow (shape 0,
// rings of latitude): each point of an hour line lies on the shadow of the
// polar style set for the latitude of its ring, from the dial's centre.
TEST(OmbresFami1, MultilatitudesDessine) {
    for (const Cas& plan : std::vector<Cas>{{380, 48.85, 0, 0, "horizontal"}, {380, 48.85, 0, 90, "vertical sud"},
                                            {380, 48.85, 20, 70, "incliné 20/70"}, {380, 0, 0, 0, "horizontal"}}) {
        Banc b;
        Preparer(b, plan);
        b.t.dialogues.SaisieContenant(" 0 : H. sinueuses contemporaines", "0");
        b.t.dialogues.SaisieContenant("Coeficient de taille", "1");
        b.t.dialogues.MessageContenant("Voulons-nous conserver", Reponse::Oui);
        b.t.dialogues.MessageContenant("Option 9 ou 10");
        b.Dessiner(3030);
        int n = 0;
        for (const PointXY& r : b.Points()) {
            int h = 0, m = 0, L = 0;
            const std::size_t i = r.Commentaire.find(" H. vr . : ");
            const std::size_t j = r.Commentaire.find(" Latitude : ");
            if (i == std::string::npos || j == std::string::npos) continue;
            ASSERT_EQ(std::sscanf(r.Commentaire.c_str() + i + 11, " %dh %dm", &h, &m), 2) << r.Commentaire;
            ASSERT_EQ(std::sscanf(r.Commentaire.c_str() + j + 12, " %d", &L), 1) << r.Commentaire;
            Cas c = plan;
            c.Phi = L;
            const g3::Plan pl = g3::PlanDuCadran(c.Dg, c.Z);
            Ombre o = OmbreDeLHeure({260, c.Phi, c.Dg, c.Z, ""}, pl, (h + m / 60.0 - 12) * 15);
            // The style turns about the dial's centre: its shadow starts there.
            const g3::P2 q{r.x, r.y};
            const double d = Ecart(q, o), tol = ArrondiFichier + g3::Norme2(q) * g3::Rad(0.0005);
            EXPECT_LE(d, tol) << Nom(c) << " : " << r.Commentaire << " (" << r.x << ", " << r.y << ")";
            ++n;
        }
        EXPECT_GT(n, 200) << Nom(plan);
    }
}

// The column pierced by a polar style (5360): the hour plane, through the
// style, cuts the column in an ellipse; the style's shadow lies on the half
// of it away from the Sun (beyond the style, within the hour plane). The
// column is unrolled as seen from the equator's side: x = 0 on that side's
// meridian line, x to the right (radians, the radius being the unit), y up
// from where the style enters the column on that side. Every point written,
// night hours included (drawn dotted), lies on that half-ellipse; at noon,
// on the meridian line where the style enters, at a height that encodes the
// date. The style lies in every hour plane: each hour's ellipse passes where
// it enters the column (x = 0) and where it leaves it (half a turn round),
// on the equator too, where both stand on the column's top edge, as they do
// just north of it.
TEST(OmbresFami1, ColonneDessinee) {
    for (double Phi : {48.85, -35.0, 5.0, 0.0, 0.000001, 70.0, -70.0}) {
        Banc b;
        Preparer(b, {2020, Phi, Phi < 0 ? 180.0 : 0.0, 90, "colonne"}).Dessiner(3030);
        const double ph = g3::Rad(Phi), U = UniteEssai;
        const g3::V3 P = g3::PoleNord(Phi);
        int n = 0, echecs = 0;
        // The spread of each hour's points around the column.
        std::map<double, std::pair<double, double>> etendue;
        // The hours whose line passes where the style enters, and leaves.
        std::set<double> entree, sortie;
        for (const PointXY& r : b.Points()) {
            const std::optional<double> h = HeureDuCommentaire(r.Commentaire);
            if (!h || r.Commentaire.find(" Ellipses ") == std::string::npos) continue;
            auto [it, nouveau] = etendue.emplace(*h, std::pair<double, double>{r.x, r.x});
            if (!nouveau) it->second = {std::fmin(it->second.first, r.x), std::fmax(it->second.second, r.x)};
            if (std::fabs(r.x) < 0.01) entree.insert(*h);
            if (std::fabs(std::fabs(r.x) - std::numbers::pi * U) < 0.01) sortie.insert(*h);
            const double aH = (*h - 12) * 15;
            // The point on the column, the style through the origin.
            const double alpha = (Phi < 0 ? std::numbers::pi : 0) - r.x / U;
            const g3::V3 Q{std::cos(alpha), std::sin(alpha), r.y / U - std::tan(std::fabs(ph))};
            const g3::V3 q = g3::SoleilHoraire(aH, 0, Phi);
            // Distance to the hour plane, along the column's surface: the
            // plane's normal projected on the surface's tangent plane.
            const g3::V3 N = g3::Unitaire(g3::Vect(P, q));
            const g3::V3 radial{std::cos(alpha), std::sin(alpha), 0};
            const double tangente = g3::Norme(N - g3::Scal(N, radial) * radial);
            const double d = std::fabs(g3::Scal(Q, N)) / tangente * U;
            const double cote = g3::Scal(Q, q);
            ++n;
            if ((d > ArrondiFichier || cote > 1e-4) && ++echecs <= 3)
                ADD_FAILURE() << "colonne à " << Phi << " : " << r.Commentaire << " (" << r.x << ", " << r.y << ") à "
                              << d << " mm du plan horaire, du côté " << cote;
        }
        EXPECT_EQ(echecs, 0) << "colonne à " << Phi << " : " << echecs << " points sur " << n;
        // Every hour from 7 to 17 h but noon runs over a good part of its half
        // of the column (the column's top and foot cut the rest; on the
        // equator the top stands at the style's height, and the early and
        // late hours keep only the points where the style enters and leaves).
        for (const auto& [heure, x] : etendue) {
            if (heure != 12 && heure >= 7 && heure <= 17) {
                EXPECT_GT(x.second - x.first, 0.4 * U) << "colonne à " << Phi << ", " << heure << " h";
            }
        }
        EXPECT_GE(etendue.size(), 13u) << Phi;
        for (const auto& [heure, x] : etendue) {
            if (heure == 12) continue;  // noon is a point that encodes the date
            EXPECT_TRUE(entree.count(heure)) << "colonne à " << Phi << ", " << heure << " h : style entrant";
            EXPECT_TRUE(sortie.count(heure)) << "colonne à " << Phi << ", " << heure << " h : style sortant";
        }
    }
}

// The flat keel of the armillary dial (6200) is a style held in the ring,
// not a face: its lateral offsets carry the equation of time (a design, not
// a shadow). Each point of its two edges stands where the Sun of its date,
// at the hour angle from the keel that its offset gives (tan H = x / K),
// casts the point's shadow on the ring's middle circle (radius K, in the
// equator's plane): up the keel is towards the raised pole.
TEST(OmbresFami1, QuilleDeLArmillaire) {
    for (double Phi : {48.85, -35.0, 0.0, 70.0}) {
        Banc b;
        Preparer(b, {1800, Phi, 0, 90, "quille"}).Dessiner(4010);
        const double K = UniteEssai;
        const g3::V3 nord = g3::PoleNord(Phi), releve = Phi < 0 ? -1 * nord : nord;
        std::vector<PointXY> bords;
        for (const PointXY& r : b.Points())
            if (r.Commentaire.rfind(" Quille plane Lv: ", 0) == 0) bords.push_back(r);
        ASSERT_EQ(bords.size(), 362u) << Phi;
        int echecs = 0;
        for (std::size_t i = 0; i < bords.size(); ++i) {
            const double lv = i <= 180 ? static_cast<double>(i) - 90 : 270 - static_cast<double>(i - 181);
            DatLV(b.e, lv);
            const double De = g3::Rad(b.e.astre.De);
            // The keel in the equator's frame: its normal towards the Sun's
            // hour circle of H = 0, x across, y along the raised pole.
            const double H = std::atan(bords[i].x / K);
            const double y = bords[i].y / K * g3::Scal(releve, nord);  // towards the north pole
            // The ray from the point away from the Sun meets the cylinder of
            // the ring where its distance from the axis is 1.
            const double t = 1 / (std::cos(De) * std::cos(H));
            const double z = y - t * std::sin(De);
            if (std::fabs(z) * K > ArrondiFichier / std::cos(H) + 1e-9 && ++echecs <= 3)
                ADD_FAILURE() << "quille à " << Phi << " : " << bords[i].Commentaire << " (" << bords[i].x << ", "
                              << bords[i].y << ") : ombre à " << z * K << " mm du cercle médian";
        }
        EXPECT_EQ(echecs, 0) << Phi;
        // Summer up the keel in the north, down it in the south.
        EXPECT_GT(bords[180].y * (Phi < 0 ? -1 : 1), 40) << Phi;
    }
}

}  // namespace
