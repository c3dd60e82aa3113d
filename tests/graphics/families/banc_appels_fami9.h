#pragma once
// The family-9 bench with the shadow point computations watched: each call's
// Sun, date and point kept, so that a test can match every written record to
// the computation that gave it and set it against a 3-D model.
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "banc_fami9.h"
#include "core/nombres.h"

namespace banc_fami9 {

// One computation of the shadow point as a generator asked for it.
struct Appel {
    double De, aH, Lv, ha, Xk, Yk;
    std::string etat;
};

// A run against the model: each written record matched, in order, to the
// computation that gave it.
struct Bilan {
    std::vector<const Appel*> ecrits;  // the calls behind the written records
    std::vector<std::string> fautes;   // records off the model, or with no call
    std::vector<const Appel*> omis;    // lit points of the model not written
};

inline std::string AucunAppel(const PointXY& p) {
    return "no computation gave (" + TexteNombre(p.x) + "," + TexteNombre(p.y) + ") " + p.Commentaire;
}

struct BancAppels : BancFami9 {
    std::vector<Appel> appels;
    void Surveiller(int fami, void (*calcul)(Etat&)) {
        EnregistrerCalculFamille(e, fami, [this, calcul](Etat& x) {
            Appel a{x.astre.De, x.astre.aH, x.astre.Lv, x.astre.ha, 0, 0, {}};
            calcul(x);
            a.Xk = x.point.Xk;
            a.Yk = x.point.Yk;
            a.etat = x.point.EtatPoint + x.point.EtatJour;
            appels.push_back(a);
        });
    }
    // The first call from `depuis` on that gave the record `p` (unit `U`),
    // among the calls that left no status unless `touteCondition`.
    std::optional<std::size_t> AppelDuRecord(std::size_t depuis, const PointXY& p, double U,
                                             bool touteCondition = false) const {
        for (std::size_t k = depuis; k < appels.size(); ++k)
            if ((touteCondition || appels[k].etat.empty()) && Arrondi(appels[k].Xk * U, 2) == p.x &&
                Arrondi(appels[k].Yk * U, 2) == p.y)
                return k;
        return std::nullopt;
    }
    // The call behind the record `p`, looked for from `j` on and marked
    // written in `ecrit` (`j` moved past it) and in `r`; nothing, and the
    // fault said in `r`, when no call gave it.
    const Appel* Apparier(Bilan& r, std::vector<bool>& ecrit, std::size_t& j, const PointXY& p, double U,
                          bool touteCondition = false) const {
        const std::optional<std::size_t> k = AppelDuRecord(j, p, U, touteCondition);
        if (!k) {
            r.fautes.push_back(AucunAppel(p));
            return nullptr;
        }
        j = *k + 1;
        ecrit[*k] = true;
        r.ecrits.push_back(&appels[*k]);
        return &appels[*k];
    }
};

// Below the horizon (height `h`, degrees) the point writer's night rule:
// black and dotted. The fault, or "".
inline std::string NuitMalTracee(const PointXY& p, const Appel& a, double h) {
    if (h >= -0.02 || (p.Couleur == 0 && (p.Pointilles == 2 || p.Pointilles == 5))) return {};
    char t[240];
    std::snprintf(t, sizeof t, "De %.4f aH %.2f h %.2f: colour %d style %d at night", a.De, a.aH, h, p.Couleur,
                  p.Pointilles);
    return t;
}

inline std::string Liste(const Bilan& r) {
    std::string s;
    for (std::size_t i = 0; i < r.fautes.size() && i < 8; ++i) s += "\n  " + r.fautes[i];
    for (std::size_t i = 0; i < r.omis.size() && i < 8; ++i)
        s += "\n  not written: De " + TexteNombre(r.omis[i]->De) + " aH " + TexteNombre(r.omis[i]->aH) + " Lv " +
             TexteNombre(r.omis[i]->Lv) + " [" + r.omis[i]->etat + "]";
    return s;
}

}  // namespace banc_fami9
