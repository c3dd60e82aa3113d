// Three instruments that read the Sun's height, drawn against an independent
// 3-D model (dial/geometrie_3d.h): the flame medal 1470, hung from a point of
// its scale that follows the date; the navicula 1500, its plumb line hung
// from a point of its network and its bead on the hour lines; the Qumran
// vase 2148, the shadow of a tip at the centre of its mouth on its step
// circles. Every point that their hour lines, date lines and scales write is
// where the instrument puts the Sun the generator asked for, within the
// point file's rounding, at 48.85 N and 35 S, on the equator and near it,
// and beyond the polar circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "banc_appels_fami9.h"
#include "core/calendrier.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "dial/geometrie_3d.h"
#include "graphics/families/fami9_cas.h"
#include "graphics/families/graphismes_fami3_a_12.h"

using namespace banc_fami9;

namespace {

// The Sun's declination at ecliptic longitude Lv for the obliquity eps: the
// ecliptic's point turned about the equinox's line.
double DeclinaisonDe(double Lv, double eps) {
    const g3::V3 p = g3::SurLEcliptique(Lv);
    return g3::Deg(std::asin(std::sin(g3::Rad(eps)) * p.y));
}

// ---- The flame medal (1470) -------------------------------------------------
//
// A disc cut along the drawn contour, hung from a point of its hanging
// scale: it turns in its plane until its centre of mass (the contour's
// centre, read from the drawing) is below that point. It is held
// edge on to the Sun, the Sun on the left of the drawn face, so the rays run
// across the face from left to right; a pin square to the face at its foot F
// (-0.4, 0.3) casts its shadow along the rays. The hour is read where that
// shadow crosses the circle of the date about F: the December solstice at
// 0.2 unit, the June one at 1.1, the days spaced by the Sun's arc from the
// December solstice (a scale that serves both halves of the year).
//
// Where the scale hangs a date: so that the noon rays have one direction on
// the face whatever the date (the straight noon line the medal is named
// for), the medal upright on the place's summer solstice, its mark 0.93 unit
// from the scale's centre. The noon height is counted from the horizon on
// the equator's side (beyond 90 degrees when the noon Sun is past the
// zenith). The circles of the summer dates reach beyond the contour.
const g3::P2 PiedFlamme{-0.4, 0.3};
constexpr double RayonAccrochage = 0.93;
constexpr const char* ContourFlamme = " cadran de hauteur médaille di Flamme  CONTOUR";

double HauteurDeMidi(double phi, double De) {
    const g3::V3 s = g3::SoleilHoraire(0, De, phi);
    const g3::V3 equateur{phi >= 0 ? 1.0 : -1.0, 0, 0};
    return g3::Deg(std::atan2(s.z, g3::Scal(s, equateur)));
}
// The angle (degrees, counterclockwise) by which the medal hangs turned from
// upright on the day of declination De.
double TourDeLaMedaille(double phi, double eps, double De) {
    return HauteurDeMidi(phi, De) - HauteurDeMidi(phi, phi >= 0 ? eps : -eps);
}
// The hanging point of that day, on the scale's circle of radius k.
g3::P2 Accrochage(double tour, double k) {
    return {-k * std::sin(g3::Rad(tour)), k * std::cos(g3::Rad(tour))};
}
// Where the pin's shadow meets the date's circle, unit segments, for the Sun
// s (ground frame) on the day (Lv, De), the medal's centre of mass at G.
g3::P2 OmbreFlamme(double phi, double eps, double Lv, double De, g3::V3 s, g3::P2 G) {
    const g3::P2 a = Accrochage(TourDeLaMedaille(phi, eps, De), RayonAccrochage);
    const g3::P2 vers = G - a;
    const g3::P2 bas{vers.x / g3::Norme2(vers), vers.y / g3::Norme2(vers)};  // the plumb direction on the face
    const g3::P2 loinDuSoleil{-bas.y, bas.x};  // the horizontal, away from the Sun
    // The rays in the Sun's vertical plane: cos h away from the Sun, sin h down.
    const double cosh = std::hypot(s.x, s.y), sinh = s.z;
    const g3::P2 rayon{cosh * loinDuSoleil.x + sinh * bas.x, cosh * loinDuSoleil.y + sinh * bas.y};
    const double rho = 0.2 + 0.9 * g3::ArcDepuisLeSolsticeDHiver(Lv) / 180;
    return {PiedFlamme.x + rho * rayon.x, PiedFlamme.y + rho * rayon.y};
}

// ---- The navicula (1500) ---------------------------------------------------
//
// The plate held in the Sun's vertical plane, its top edge (its x axis)
// aimed at the Sun, the end of positive x towards it; the plumb line hung
// from the network's point N of the place's latitude and the day's
// declination, its bead set, as the usage text says, at A (the half
// circle's lowest point) with the line stretched along NA: at |NA| below N.
// The bead must fall on the hour line of the Sun's hour, the line that
// names the morning hour H (and serves its afternoon twin 24 - H).
//
// The plumb line's direction in the plate's axes for the Sun s.
g3::P2 FilDeLaNavicula(g3::V3 s) {
    const g3::V3 ax = s, haut{0, 0, 1};
    const g3::V3 ay = g3::Unitaire(haut - g3::Scal(haut, ax) * ax);
    return {-g3::Scal(haut, ax), -g3::Scal(haut, ay)};
}

// ---- The Qumran vase (2148) -------------------------------------------------
//
// A cone of half-angle a, apex down, axis vertical, its rim (radius 1 unit)
// level; a rod along the axis whose tip is at the centre of the mouth (the
// water's surface when the vase is filled: the rays bent there, index
// 1.333). At a given height of the Sun the tip's shadow lies on one level of
// the cone whatever the Sun's azimuth: that level is the step circle of the
// hour. Unrolled, a level at rho from the apex is an arc of radius rho.
//
// The ray's direction (away from the Sun s, east, north, up) once in the water.
g3::V3 DansLEau(g3::V3 s) {
    const double n = 1 / 1.333, c = s.z, k = 1 - n * n * (1 - c * c);
    const g3::V3 d = -1 * s, haut{0, 0, 1};
    return n * d + (n * c - std::sqrt(k)) * haut;
}
// The distance from the apex of the tip's shadow, unit segments; nothing
// when the ray does not meet the inner face.
std::optional<double> OmbreQumran(double demiAngle, g3::V3 s, bool eau) {
    const g3::V3 soleil = eau ? -1 * DansLEau(s) : s;
    const g3::PointDuCone q = g3::SurLeCone(demiAngle, {0, 0, 0}, soleil);
    if (!q.existe) return std::nullopt;
    return q.rho;
}

struct Banc : BancAppels {
    Banc() {
        EnregistrerGenerateurFamille(e, 10, Graphismes_Fami10);
        Surveiller(9, Calcul_xy_Fami9);
    }
    void Preparer(int type, double phi) {
        Type(type, phi);
        JourJulien(e);
        ObliquitéDeLécliptique(e);
    }
};

double Hauteur(const g3::V3& s) { return g3::Deg(std::asin(s.z)); }

// The records of indication n matched, in order, to the computations that
// gave them; the model's point for each (the Sun from the call's hour
// angle, or, on the lines drawn by height, from its height) compared.
// The centre of the contour drawn in the file (its polygon's vertices, the
// closing one left out, to the file's 0.01 mm), unit segments: the centre of
// mass of the medal.
g3::P2 CentreDuContour(const Banc& b) {
    std::vector<g3::P2> sommets;
    for (const PointXY& p : b.RecordsDuFichier())
        if (p.Commentaire == ContourFlamme) sommets.push_back({p.x, p.y});
    EXPECT_EQ(sommets.size(), 73u);
    if (sommets.size() < 3) return {};
    sommets.pop_back();
    g3::P2 c;
    for (const g3::P2& q : sommets) c = {c.x + q.x / sommets.size(), c.y + q.y / sommets.size()};
    return {Arrondi(c.x, 2) / b.e.dimensions.Unite, Arrondi(c.y, 2) / b.e.dimensions.Unite};
}

Bilan ComparerFlamme(Banc& b, int indication, double phi, bool parHauteur) {
    Bilan r;
    const double U = b.e.dimensions.Unite, eps = b.e.astre.Epsi;
    const g3::P2 G = CentreDuContour(b);
    const auto soleil = [&](const Appel& a) {
        return parHauteur ? g3::V3{std::cos(g3::Rad(a.ha)), 0, std::sin(g3::Rad(a.ha))}
                          : g3::SoleilHoraire(a.aH, a.De, phi);
    };
    std::vector<bool> ecrit(b.appels.size(), false);
    std::size_t j = 0;
    char t[240];
    const PointXY* precedent = nullptr;
    double pire = 0;
    for (const PointXY& p : b.Points(indication)) {
        // A record written twice (the first of a date line) is one computation.
        const bool repete = precedent && precedent->x == p.x && precedent->y == p.y;
        precedent = &p;
        if (repete) continue;
        // The date lines clear the point's status and write it whatever
        // the computation said.
        const Appel* trouve = b.Apparier(r, ecrit, j, p, U, parHauteur);
        if (!trouve) continue;
        const Appel& a = *trouve;
        const g3::V3 s = soleil(a);
        const g3::P2 m = OmbreFlamme(phi, eps, a.Lv, a.De, s, G);
        if (std::fabs(p.x - m.x * U) > 0.005 + 1e-6 || std::fabs(p.y - m.y * U) > 0.005 + 1e-6) {
            const double ecart = std::hypot(p.x - m.x * U, p.y - m.y * U);
            std::snprintf(t, sizeof t, "De %.4f aH %.2f Lv %.2f h %.2f: (%.2f, %.2f) written, shadow at (%.4f, %.4f), %.3f mm",
                          a.De, a.aH, a.Lv, Hauteur(s), p.x, p.y, m.x * U, m.y * U, ecart);
            // The farthest point first.
            r.fautes.insert(ecart > pire ? r.fautes.begin() : r.fautes.end(), t);
            pire = std::max(pire, ecart);
        }
        if (std::string nuit = NuitMalTracee(p, a, Hauteur(s)); !nuit.empty()) r.fautes.push_back(nuit);
    }
    for (std::size_t k = 0; k < b.appels.size(); ++k)
        if (!ecrit[k] && Hauteur(soleil(b.appels[k])) > 0.02) r.omis.push_back(&b.appels[k]);
    return r;
}

// The latitudes of the runs: Paris, 35 S, the equator and near it on both
// sides, beyond the northern and the southern polar circles.
const double Latitudes[] = {48.85, -35, 5, 0, -3, 70, -68};

}  // namespace

// 1470's hour lines (3030, morning and afternoon) through the year, and its
// date lines (3340, drawn by height from -10 to 80 degrees): every point on
// the pin's shadow of the medal hung from the day's point; every lit point
// written, the night part down to 6 degrees below the horizon dotted (none
// on the equator, whose days all last the longest day's 12 hours); the
// days on both sides of the solstices and the equinox, and the ends of the
// lit day, among the points written.
TEST(OmbresFlammeNaviculaQumran, MedailleFlamme) {
    for (double phi : Latitudes) {
        for (bool matin : {true, false}) {
            const std::string cas = "1470 Phi " + TexteNombre(phi) + (matin ? " matin" : " soir");
            Banc b;
            b.Preparer(1470, phi);
            b.t.dialogues.Message("", matin ? Reponse::Oui : Reponse::Non);
            b.Dessiner(3030);
            EXPECT_TRUE(b.t.dialogues.Epuise());
            const Bilan r = ComparerFlamme(b, 3030, phi, false);
            EXPECT_GT(r.ecrits.size(), 1000u) << cas;
            EXPECT_TRUE(r.fautes.empty() && r.omis.empty())
                << cas << ": " << r.fautes.size() << " off, " << r.omis.size() << " left out" << Liste(r);
            for (double date : {-90.0, 0.0, 90.0}) {
                bool avant = false, apres = false;
                for (const Appel* a : r.ecrits) {
                    const double v = std::remainder(a->Lv - date, 360);
                    avant = avant || (v < 0 && v > -3);
                    apres = apres || (v > 0 && v < 3);
                }
                EXPECT_TRUE(avant && apres) << cas << " around " << date;
            }
            bool aube = false, nuit = false;
            for (const Appel* a : r.ecrits) {
                const double h = Hauteur(g3::SoleilHoraire(a->aH, a->De, phi));
                aube = aube || (h > 0 && h < 3);
                nuit = nuit || (h < 0 && h > -6);
            }
            EXPECT_TRUE(aube) << cas;
            // The lines run over the hours of the longest day: on the
            // equator every day is that long, none of them is night.
            EXPECT_EQ(nuit, phi != 0) << cas;
        }
        const std::string cas = "1470 Phi " + TexteNombre(phi) + " dates";
        Banc b;
        b.Preparer(1470, phi);
        b.Dessiner(3340);
        const Bilan r = ComparerFlamme(b, 3340, phi, true);
        EXPECT_EQ(r.ecrits.size(), 13u * 19) << cas;
        EXPECT_TRUE(r.fautes.empty() && r.omis.empty())
            << cas << ": " << r.fautes.size() << " off, " << r.omis.size() << " left out" << Liste(r);
    }
}

// 1470's hanging scale (3470): each of its 37 marks where the medal must
// hang on its day for the noon line to be straight, at 0.93 unit from the
// centre; and the pin's foot drawn by the contour where the model has it.
// The date of a mark is its place in the scale: longitudes 90 to 450 by 10.
TEST(OmbresFlammeNaviculaQumran, EchelleDAccrochageDeLaFlamme) {
    for (double phi : Latitudes) {
        const std::string cas = "1470 Phi " + TexteNombre(phi);
        Banc b;
        b.Preparer(1470, phi);
        const double U = b.e.dimensions.Unite, eps = b.e.astre.Epsi;
        b.Dessiner(3470);
        const std::vector<Ligne> marques = b.LignesDe(3470);
        ASSERT_EQ(marques.size(), 37u) << cas;
        for (std::size_t i = 0; i < marques.size(); ++i) {
            ASSERT_EQ(marques[i].size(), 3u);
            const double Lv = 90 + 10.0 * i, De = DeclinaisonDe(Lv, eps);
            const g3::P2 m = Accrochage(TourDeLaMedaille(phi, eps, De), RayonAccrochage * U);
            EXPECT_NEAR(marques[i][1].x, m.x, 0.005 + 1e-6) << cas << " Lv " << Lv;
            EXPECT_NEAR(marques[i][1].y, m.y, 0.005 + 1e-6) << cas << " Lv " << Lv;
            // The tick runs inwards, towards the centre.
            EXPECT_LT(std::hypot(marques[i][2].x, marques[i][2].y), std::hypot(m.x, m.y)) << cas << " Lv " << Lv;
            EXPECT_TRUE(Contient(marques[i][0].Commentaire, " point d'accrochage")) << marques[i][0].Commentaire;
        }
        // The contour's cross at the pin's foot: its strokes' middle.
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const PointXY& p : b.RecordsDuFichier())
            if (p.Commentaire == " Pied du style") {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
        EXPECT_NEAR((x0 + x1) / 2, PiedFlamme.x * U, 0.01) << cas;
        EXPECT_NEAR((y0 + y1) / 2, PiedFlamme.y * U, 0.01) << cas;
    }
}

// 1500: every point of the network (its latitude lines and its date lines)
// hangs the plumb line so that the bead falls on the line of the Sun's hour
// at every whole hour of the lit day (the first and last lit hours, grazing,
// included), within the point file's rounding (0.02 mm: the hanging point,
// A and the hour line each to 0.005 mm). The latitudes are brought onto the
// lines by the extra degrees: 20 to 70, then 23.85 to 73.85 (48.85 N and
// beyond the polar circle), then -35 to 15 (35 S, the equator and near it).
// The network's dates are the longitudes -90 to 90 by 10 (the days on both
// sides of the solstices and of the equinox among them); the other half of
// the year shares their declinations.
TEST(OmbresFlammeNaviculaQumran, Navicula) {
    for (const char* plus : {"0", "3.85", "-55"}) {
        Banc b;
        b.Preparer(1500, 48.85);
        const double U = b.e.dimensions.Unite, eps = b.e.astre.Epsi, decalage = std::strtod(plus, nullptr);
        b.t.dialogues.Message(MessageExplicationsPage1);
        b.t.dialogues.Saisie(QuestionDegresEnPlus, plus);
        b.Dessiner(3480);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        const std::vector<PointXY> r = b.Points(3480);
        // The hour lines: x and the drawn extent of each, by the hour named.
        struct Heure {
            bool trace = false;
            double x = 0, bas = 0, haut = 0;
        } heures[13];
        for (const PointXY& p : r) {
            if (p.Couleur != 0 || p.Gras != 2 || !Contient(p.Commentaire, "h ")) continue;
            const double h = std::strtod(p.Commentaire.c_str(), nullptr);
            ASSERT_TRUE(h >= 0 && h <= 12 && h == std::floor(h)) << p.Commentaire;
            Heure& l = heures[static_cast<int>(h)];
            if (!l.trace) l = {true, p.x, p.y, p.y};
            EXPECT_EQ(p.x, l.x) << p.Commentaire;
            l.bas = std::min(l.bas, p.y);
            l.haut = std::max(l.haut, p.y);
        }
        for (int h = 0; h <= 12; ++h) ASSERT_TRUE(heures[h].trace) << h;
        PointXY A;
        for (const PointXY& p : Avec(r, "Demi cercle"))
            if (p.y < A.y) A = p;
        ASSERT_NEAR(A.y, -U, 1e-9);
        struct Noeud {
            PointXY p;
            double phi, lambda;
        };
        std::vector<Noeud> noeuds;
        const std::vector<PointXY> lat = Avec(r, " Ligne latitude  "), dec = Avec(r, " Ligne déclinaison  ");
        ASSERT_EQ(lat.size(), 11u * 19);
        ASSERT_EQ(dec.size(), 7u * 11);
        for (std::size_t i = 0; i < lat.size(); ++i)
            noeuds.push_back({lat[i], 20 + 5.0 * (i / 19) + decalage, -90 + 10.0 * (i % 19)});
        for (std::size_t i = 0; i < dec.size(); ++i)
            noeuds.push_back({dec[i], 20 + 5.0 * (i % 11) + decalage, -90 + 30.0 * (i / 11)});
        int compares = 0, rasantes = 0;
        for (const Noeud& n : noeuds) {
            const double De = DeclinaisonDe(n.lambda, eps);
            const double longueur = std::hypot(n.p.x - A.x, n.p.y - A.y);
            for (int H = 0; H < 24; ++H) {
                const g3::V3 s = g3::SoleilHoraire(15.0 * (H - 12), De, n.phi);
                if (Hauteur(s) <= 0 || Hauteur(s) > 89) continue;
                const g3::P2 f = FilDeLaNavicula(s);
                const double perle = n.p.x + longueur * f.x;
                const Heure& l = heures[H <= 12 ? H : 24 - H];
                EXPECT_NEAR(perle, l.x, 0.02) << "Phi " << n.phi << " Lv " << n.lambda << " " << H << " h";
                ++compares;
                rasantes += Hauteur(s) < 5;
            }
        }
        EXPECT_GT(compares, 3000) << plus;
        EXPECT_GT(rasantes, 50) << plus;
    }
}

// 2148's step circles (3215): each at the level of the tip's shadow at the
// Sun's height of its hour counted from sunrise on the day drawn (longitude
// 60 on the place's summer side), dry and filled with water, within the
// sector that the cut-out pattern keeps; one circle for each whole hour from
// sunrise (the rim, the Sun grazing) to noon, no more than ten; the pattern's
// edges the unrolled rim's ends and the apex.
TEST(OmbresFlammeNaviculaQumran, VasqueDeQumran) {
    struct Cas {
        double phi, demiAngle;  // 0: the one the entry dialogue proposes
        bool eau;
    } cas[] = {{48.85, 0, false}, {48.85, 0, true}, {-35, 0, false}, {-35, 0, true}, {31.7, 76, false},
               {5, 0, false},     {-3, 0, true},    {0, 0, false},   {0, 0, true},    {68, 30, false},
               {-68, 30, true}};
    for (const Cas& c : cas) {
        const std::string nom = "2148 Phi " + TexteNombre(c.phi) + (c.eau ? " eau" : "");
        Banc b;
        b.Preparer(2148, c.phi);
        if (c.demiAngle > 0) b.e.dimensions.Va1 = c.demiAngle;
        b.e.dessin.AirEau = c.eau ? -1 : 0;
        const double U = b.e.dimensions.Unite, a = b.e.dimensions.Va1, eps = b.e.astre.Epsi;
        b.Dessiner(3215);
        const std::vector<PointXY> r = b.Points(3215);
        const double De = DeclinaisonDe(c.phi >= 0 ? 60 : -60, eps);
        const std::vector<double> rasants = g3::AnglesHorairesRasants(g3::PlanDuCadran(0, 0), De, c.phi);
        ASSERT_EQ(rasants.size(), 2u) << nom;
        const double lever = std::min(rasants[0], rasants[1]);
        std::vector<int> attendues, tracees;
        for (int h = 0; h <= 10 && lever + 15 * h <= 0; ++h) attendues.push_back(h);
        const std::string entete = "H primitive  :  ";
        int points = 0;
        for (const PointXY& p : r) {
            const std::size_t i = p.Commentaire.find(entete);
            if (i == std::string::npos) continue;
            const double h = std::strtod(p.Commentaire.c_str() + i + entete.size(), nullptr);
            if (tracees.empty() || tracees.back() != h) tracees.push_back(static_cast<int>(h));
            const g3::V3 s = g3::Enu(g3::SoleilHoraire(lever + 15 * h, De, c.phi));
            const std::optional<double> rho = OmbreQumran(a, s, c.eau);
            ASSERT_TRUE(rho) << nom << " " << h << " h";
            EXPECT_NEAR(std::hypot(p.x, p.y), *rho * U, 0.0075) << nom << " " << p.Commentaire;
            // Within the pattern's sector, up to the record's rounding.
            EXPECT_LE(std::fabs(g3::Deg(std::atan2(p.x, p.y))),
                      180 * std::sin(g3::Rad(a)) + g3::Deg(0.0075 / std::hypot(p.x, p.y)))
                << nom;
            ++points;
        }
        EXPECT_EQ(tracees, attendues) << nom;
        EXPECT_EQ(points, 73 * static_cast<int>(attendues.size())) << nom;
        // The pattern's straight edges: from the rim's cut end to the apex.
        const std::vector<PointXY> coupe = Avec(r, " Coupe");
        ASSERT_GE(coupe.size(), 4u);
        const double R = U / std::sin(g3::Rad(a)), t = 180 * std::sin(g3::Rad(a));
        for (int i : {0, 3}) {
            EXPECT_NEAR(std::hypot(coupe[i].x, coupe[i].y), R, 0.0075) << nom;
            EXPECT_NEAR(std::fabs(g3::Deg(std::atan2(coupe[i].x, coupe[i].y))), t, g3::Deg(0.0075 / R)) << nom;
        }
        EXPECT_NEAR(std::hypot(coupe[2].x, coupe[2].y), 0, 0.0075) << nom;
    }
}

// The flame medal on the equator, at a unit of 100 mm, hangs as in the
// north: upright on the June solstice, its mark (De +23.4) at (0, 93) at the
// top of the scale, and the December one turned by the 46.9 degrees of the
// noon heights between them. With the date dropped from the hanging angle
// every mark stood at (36.99, 85.33), the medal hung the same way all year.
TEST(OmbresFlammeNaviculaQumran, MedailleFlammeALEquateur) {
    Banc b;
    b.Preparer(1470, 0);
    b.e.dimensions.Unite = 100;
    const double eps = b.e.astre.Epsi;
    b.Dessiner(3470);
    const std::vector<Ligne> marques = b.LignesDe(3470);
    ASSERT_EQ(marques.size(), 37u);
    EXPECT_EQ(marques[0][1].x, 0);  // Lv 90
    EXPECT_EQ(marques[0][1].y, 93);
    const g3::P2 hiver = Accrochage(TourDeLaMedaille(0, eps, -eps), RayonAccrochage * 100);  // Lv 270
    EXPECT_NEAR(TourDeLaMedaille(0, eps, -eps), -2 * eps, 1e-9);
    EXPECT_NEAR(marques[18][1].x, hiver.x, 0.0051);
    EXPECT_NEAR(marques[18][1].y, hiver.y, 0.0051);
}
