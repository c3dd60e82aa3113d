#pragma once
// A state for the tests of the entry of a dial's parameters: the type
// catalogue filled, a place and a plane, the scripted dialogues, and the links
// of the entry (parameters file, page 5) set to recorders.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "dial/saisie_parametres.h"
#include "support/plateforme_scriptee.h"

namespace saisie_essai {

struct Saisie {
    EtatDeTest t;
    Etat& e = t.e;
    DialoguesScriptes& d = t.dialogues;
    std::vector<double> latitudesEcrites;  // Phi at each save
    int valeursPage5 = 0;
    std::vector<std::pair<std::string, std::string>> orientationsPage5;

    Saisie(int type, double Phi, double Dg, double Z) {
        Typo_Cadran_Noms(e);
        e.cadran.Typca = type;
        e.lieu.Phi = Phi;
        e.lieu.Lg = -2.33;
        e.plan.Dg = Dg;
        e.plan.Z = Z;
        LiensSaisie& l = e.dimensions.liens;
        l.Parametres_Ecrire = [this](Etat& et) { latitudesEcrites.push_back(et.lieu.Phi); };
        l.ValeursPage5 = [this](Etat&) { ++valeursPage5; };
        l.OrientationPage5 = [this](const std::string& a, const std::string& b) {
            orientationsPage5.emplace_back(a, b);
        };
    }

    // The prompts of every box shown, in order.
    std::vector<std::string> Boites() const {
        std::vector<std::string> r;
        for (const auto& b : t.dialogues.Journal()) r.push_back(b.prompt);
        return r;
    }
    const DialoguesScriptes::Boite& Boite(std::size_t i) const { return t.dialogues.Journal().at(i); }
};

// The normal of a plane of declination Dg (from the south, + west) and
// inclination Z (zenith distance of the normal) at latitude Phi, in the
// equatorial frame of the place: (towards the north celestial pole, towards
// the equator on the meridian, towards the west).
struct Vecteur {
    double x, y, z;
};
inline Vecteur NormaleEquatoriale(double Phi, double Dg, double Z) {
    const double r = std::acos(-1.0) / 180;
    const double sud = std::sin(Z * r) * std::cos(Dg * r), ouest = std::sin(Z * r) * std::sin(Dg * r),
                 zenith = std::cos(Z * r);
    const double s = std::sin(Phi * r), c = std::cos(Phi * r);
    // South = sin(Phi) Q - cos(Phi) P, zenith = sin(Phi) P + cos(Phi) Q.
    return {zenith * s - sud * c, sud * s + zenith * c, ouest};
}
// Angle between the plane and the polar axis, degrees.
inline double AnglePlanAxe(double Phi, double Dg, double Z) {
    return std::asin(NormaleEquatoriale(Phi, Dg, Z).x) * 180 / std::acos(-1.0);
}

}  // namespace saisie_essai
