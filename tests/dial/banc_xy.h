#pragma once
// The bench of the shadow-point tests: a fresh state with the catalogue and
// the dial geometry, a place, a plane and a Sun set as a generator sets them,
// and the grid of places, planes and instants the 3-D checks run over.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "geometrie_3d.h"
#include "support/plateforme_scriptee.h"

struct BancXy {
    EtatDeTest t;
    Etat& e = t.e;
    BancXy() {
        Typo_Cadran_Noms(e);
        EnregistrerGeometrieCadran(e);
    }
    BancXy& Lieu(double Phi) {
        e.lieu.Phi = Phi;
        return *this;
    }
    // The plane and its derived angles, as page 5 leaves them.
    BancXy& Plan(double Dg, double Z) {
        e.plan.Dg = Dg;
        e.plan.Z = Z;
        Coordonnées_CHE(e);
        return *this;
    }
    // The Sun of declination De at hour angle aH, as a generator sets it.
    BancXy& Soleil(double De, double aH) {
        e.astre.De = De;
        e.astre.aH = aH;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        return *this;
    }
    BancXy& Type(int type) {
        e.cadran.Typca = type;
        return *this;
    }
    BancXy& Calculer() {
        Calculs_xy_Répartition(e);
        return *this;
    }
    // The dispatcher where the action must be abandoned: the abandon, or
    // nothing when the call went through.
    std::optional<ActionAbandonnee> CalculerAbandon() {
        try {
            Calculs_xy_Répartition(e);
        } catch (const ActionAbandonnee& a) {
            return a;
        }
        return std::nullopt;
    }
    // A point that a computation must leave as it was.
    BancXy& PointConnu() {
        e.point.Xk = 7;
        e.point.Yk = 8;
        return *this;
    }
    bool PointInchange() const { return e.point.Xk == 7 && e.point.Yk == 8; }
    bool SansStatut() const { return e.point.EtatPoint.empty() && e.point.EtatJour.empty(); }
    double Xk() const { return e.point.Xk; }
    double Yk() const { return e.point.Yk; }
};

// The tolerance of the 3-D checks: 1e-9 of the value, and the 1e-7 degree
// (1.75e-9 radian) by which the core moves Ygk off a whole multiple of 90
// (the equinox Sun on the equator's horizontal plane).
inline constexpr double ToleranceGeometrie = 1e-9 + 1.75e-9;

// |a - b| within `relatif` of b's magnitude (of 1 near 0).
inline ::testing::AssertionResult Proche(double a, double b, double relatif = ToleranceGeometrie) {
    if (std::fabs(a - b) <= relatif * std::fmax(1.0, std::fabs(b))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " au lieu de " << b << " (écart " << a - b << ")";
}
// The same for a coordinate of a point of the plane, relative to the point's
// distance from the origin (a turn moves both coordinates by as much).
inline ::testing::AssertionResult ProchePoint(double a, double b, double distance,
                                              double relatif = ToleranceGeometrie) {
    if (std::fabs(a - b) <= relatif * std::fmax(1.0, distance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " au lieu de " << b << " (écart " << a - b << ", distance "
                                         << distance << ")";
}

// What Ro's rounding to 3 decimals allows after a turn by it: half a
// thousandth of a degree, of the point's distance.
inline const double ToleranceRotation = 0.0005 * 3.141592653589793 / 180 + ToleranceGeometrie;

// The grid of the 3-D checks: places, planes (Dg, Z) and Suns (De, aH).
struct PlanEssai {
    double Dg, Z;
    const char* nom;
};
inline const std::vector<double> LieuxEssai = {48.83, -33.9, 0};
inline const std::vector<PlanEssai> PlansEssai = {
    {0, 0, "horizontal"},    {0, 90, "sud"},         {-28, 90, "-28/90"},
    {180, 90, "face nord"},  {60, 45, "60/45"},      {20, 130, "face vers le bas"},
};
// Solstices and equinox, at hours that put no angle on a whole multiple of
// 90 degrees (where the core nudges Ygk by 1e-7).
inline const std::vector<double> DeclinaisonsEssai = {23.44, 0, -23.44};
inline const std::vector<double> AnglesHorairesEssai = {-97.3, -52.1, -8.7, 23.9, 61.4, 104.2};

// Runs `essai` for every place, plane and Sun of the grid that lights the
// plane by day, with the bench set (one bench for the whole grid, the place
// and plane set again before each Sun since some types change them) and the
// dispatcher run; `essai` gets the Sun's vector from Az and ha as they were
// before the call, and only the points that `accepter` takes (by default, no
// status). Returns how many points were compared.
inline int ParcourirGrille(
    const std::vector<double>& lieux, const std::vector<PlanEssai>& plans, const std::function<void(BancXy&)>& preparer,
    const std::function<void(BancXy&, const g3::V3&)>& essai,
    const std::function<bool(const BancXy&)>& accepter = [](const BancXy& b) { return b.SansStatut(); }) {
    int compares = 0;
    BancXy b;
    for (double Phi : lieux) {
        for (const PlanEssai& pl : plans) {
            for (double De : DeclinaisonsEssai) {
                for (double aH : AnglesHorairesEssai) {
                    b.Lieu(Phi).Plan(pl.Dg, pl.Z);
                    preparer(b);
                    b.Soleil(De, aH);
                    if (!b.SansStatut()) continue;
                    const g3::V3 s = g3::Soleil(b.e.astre.Az, b.e.astre.ha);
                    b.Calculer();
                    if (!accepter(b)) continue;
                    SCOPED_TRACE(std::string(pl.nom) + " Phi " + std::to_string(Phi) + " De " + std::to_string(De) +
                                 " aH " + std::to_string(aH));
                    essai(b, s);
                    ++compares;
                }
            }
        }
    }
    return compares;
}
