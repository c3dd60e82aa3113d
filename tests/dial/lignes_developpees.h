#pragma once
// The lines drawn on a surface cut open (a sphere in gores, a cylinder or a
// cone unrolled along a seam, the cycloid's sheet whose two ends cast the
// shadow at the two ends of the drawing), checked against a 3-D model:
//  - every point of the lines whose Sun is up and whose shadow the model puts
//    on the surface is in the point file, at the model's place;
//  - no drawn segment goes from one piece of the drawing to another: its end
//    is where the shadow of its Sun lies continued from its start, on the
//    piece of its start.
// The points of the lines are those whose hour angle the sweep sets from the
// hour of the line, (He - 12) x 15 degrees, as the hour lines (3030) and the
// date lines (3490) do; the contour's and the labels' points are not. A
// shadow beyond the drawing's range (LimitePointXY units on either axis) is
// not drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/etat.h"
#include "core/nombres.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "dial/geometrie_3d.h"
#include "graphics/families/banc_style_ponctuel.h"

namespace lignes_developpees {

// Where the shadow of the Sun s (ground frame) lies on the drawing, in units:
// every place it may be drawn at (a point on a cut is on both edges); none
// where it does not fall on the surface.
using Modele = std::function<std::vector<g3::P2>(const Etat&, const g3::V3& s)>;
// The shadow of s continued from the shadow of `depuis` without crossing a
// cut, on the piece of the drawing that holds the point of `depuis`, drawn
// at `dessine` (units): where a drawn segment from that point to the point
// of s must end. Nothing when s casts no shadow there.
using Suite =
    std::function<std::vector<g3::P2>(const Etat&, const g3::V3& depuis, g3::P2 dessine, const g3::V3& s)>;

struct Bilan {
    int eclaires = 0;  // lit points of the lines looked for in the file
    int segments = 0;  // drawn segments checked
    std::vector<std::string> omis, traversees;
};

inline std::string Texte(double v) { return std::to_string(std::round(v * 1000) / 1000); }

// Runs `indication` on the bench's dial (its questions already scripted) and
// checks it; `tolerance` in millimetres.
// `fami` and `calcul`: the family of the bench's type and its computation.
inline Bilan Verifier(banc_style::Banc& b, int indication, const Modele& modele, const Suite& suite,
                      double tolerance = 0.05, int fami = 2, void (*calcul)(Etat&) = Calcul_xy_Fami2) {
    struct Calcul {
        double aH, De, He;
        bool valide;
        double x, y;  // as the point writer gets them, mm
    };
    std::vector<Calcul> calculs;
    EnregistrerCalculFamille(b.e, fami, [&calculs, calcul](Etat& e) {
        calcul(e);
        const double u = e.dimensions.Unite;
        calculs.push_back({e.astre.aH, e.astre.De, e.instant.He,
                           e.point.EtatPoint.empty() && e.point.EtatJour.empty(), Arrondi(e.point.Xk * u, 2),
                           Arrondi(e.point.Yk * u, 2)});
    });
    b.Dessiner(indication);
    EnregistrerCalculFamille(b.e, fami, calcul);
    std::vector<PointXY> records = b.RecordsDe(indication);
    if (!records.empty()) records.erase(records.begin());
    const double u = b.e.dimensions.Unite, Phi = b.e.lieu.Phi;
    const auto soleil = [Phi](const Calcul& c) { return g3::SoleilHoraire(c.aH, c.De, Phi); };
    const auto nom = [&](const Calcul& c) { return "aH " + Texte(c.aH) + " De " + Texte(c.De); };

    Bilan r;
    const double haut = std::sin(g3::Rad(0.02));
    for (const Calcul& c : calculs) {
        if (c.aH != (c.He - 12) * 15) continue;
        const g3::V3 s = soleil(c);
        if (s.z < haut) continue;
        std::vector<g3::P2> places;
        for (const g3::P2& m : modele(b.e, s))
            if (std::fabs(m.x) <= LimitePointXY && std::fabs(m.y) <= LimitePointXY) places.push_back(m);
        if (places.empty()) continue;
        ++r.eclaires;
        bool trouve = false;
        for (const PointXY& p : records)
            for (const g3::P2& m : places)
                trouve = trouve || (std::fabs(m.x * u - p.x) <= tolerance && std::fabs(m.y * u - p.y) <= tolerance);
        if (!trouve)
            r.omis.push_back(nom(c) + ": shadow at (" + Texte(places[0].x * u) + ", " + Texte(places[0].y * u) +
                             ") not drawn");
    }

    // The valid computations by the record they give.
    std::multimap<std::pair<double, double>, const Calcul*> parPoint;
    for (const Calcul& c : calculs)
        if (c.valide) parPoint.insert({{c.x, c.y}, &c});
    for (const banc_style::Ligne& l : banc_style::Lignes(records)) {
        for (std::size_t k = 1; k < l.size(); ++k) {
            if (l[k].Pointilles == 5) continue;
            const auto [d0, d1] = parPoint.equal_range({l[k - 1].x, l[k - 1].y});
            const auto [f0, f1] = parPoint.equal_range({l[k].x, l[k].y});
            if (d0 == d1 || f0 == f1) continue;
            ++r.segments;
            bool suivi = false;
            std::string vu;
            for (auto d = d0; d != d1 && !suivi; ++d) {
                for (auto f = f0; f != f1 && !suivi; ++f) {
                    const g3::P2 dessine{l[k - 1].x / u, l[k - 1].y / u};
                    for (const g3::P2& m : suite(b.e, soleil(*d->second), dessine, soleil(*f->second)))
                        suivi = suivi || (std::fabs(m.x * u - l[k].x) <= tolerance &&
                                          std::fabs(m.y * u - l[k].y) <= tolerance);
                    vu = nom(*d->second) + " to " + nom(*f->second);
                }
            }
            if (!suivi)
                r.traversees.push_back("(" + Texte(l[k - 1].x) + ", " + Texte(l[k - 1].y) + ") to (" +
                                       Texte(l[k].x) + ", " + Texte(l[k].y) + "), " + vu);
        }
    }
    return r;
}

// The text of a run's faults, the first few of each kind.
inline std::string Fautes(const Bilan& r) {
    std::string t = std::to_string(r.omis.size()) + " lit points not drawn, " + std::to_string(r.traversees.size()) +
                    " segments across a cut";
    for (std::size_t k = 0; k < r.omis.size() && k < 3; ++k) t += "\n  " + r.omis[k];
    for (std::size_t k = 0; k < r.traversees.size() && k < 3; ++k) t += "\n  " + r.traversees[k];
    return t;
}

// For a drawing whose x is an angle of period `periode` units (a cylinder
// unrolled about its axis): the model's places, each also a period either
// way (the edge the program draws a point of the seam on), and the
// continuation of s from a point: its place the nearest to that point along
// x, a whole number of periods away from the model's.
inline Modele Periodique(const Modele& m, double periode) {
    return [m, periode](const Etat& e, const g3::V3& s) {
        std::vector<g3::P2> r;
        for (const g3::P2& p : m(e, s))
            for (double k : {-1.0, 0.0, 1.0}) r.push_back({p.x + k * periode, p.y});
        return r;
    };
}
inline Suite SuitePeriodique(const Modele& m, double periode) {
    return [m, periode](const Etat& e, const g3::V3&, g3::P2 dessine, const g3::V3& s) {
        std::vector<g3::P2> r;
        for (const g3::P2& p : m(e, s)) r.push_back({p.x - periode * std::round((p.x - dessine.x) / periode), p.y});
        return r;
    };
}

}  // namespace lignes_developpees
