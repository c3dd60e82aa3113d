#pragma once
// The stars that the bright-star navigation table lists with their values,
// read back from its text, and the side of one body from another as the fix
// by two bodies takes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/nombres.h"
#include "tools/globe_essai.h"
#include "tools/lignes_rapport.h"
#include "tools/navigation.h"

namespace etoiles_listees {

struct EtoileListee {
    std::string nom;
    double h, de, gha, az;
    std::string texteDe, texteGha;  // the cells as the table writes them
};

inline std::vector<EtoileListee> EtoilesListees(const std::string& texte) {
    const std::vector<std::string> l = LignesDuRapport(texte);
    const std::string debut = std::string(18, ' ') + SeparateurEtoiles;
    std::vector<EtoileListee> r;
    for (std::size_t i = 1; i < l.size(); ++i) {
        if (l[i].rfind(debut, 0) != 0) continue;
        std::vector<std::string> c;
        std::size_t p = debut.size();
        for (std::size_t q; (q = l[i].find(SeparateurEtoiles, p)) != std::string::npos; p = q + SeparateurEtoiles.size())
            c.push_back(l[i].substr(p, q - p));
        c.push_back(l[i].substr(p));
        EXPECT_EQ(c.size(), 5u) << l[i];
        if (c.size() != 5) continue;
        r.push_back({l[i - 1], LireNombre(c[0]), LireNombre(c[1]), LireNombre(c[2]), LireNombre(c[3]), c[1], c[2]});
    }
    return r;
}

// Two stars of the list, each between 20 and 70 degrees high at the place,
// 50 to 130 degrees apart in azimuth; false when there are none.
inline bool DeuxEtoiles(const std::vector<EtoileListee>& etoiles, const globe_essai::Lieu& lieu,
                        const EtoileListee*& a, const EtoileListee*& b) {
    using namespace globe_essai;
    a = b = nullptr;
    for (const EtoileListee& s : etoiles) {
        const double h = Hauteur(lieu, s.de, s.gha);
        if (h < 20 || h > 70) continue;
        if (!a) {
            a = &s;
            continue;
        }
        const double ecart = std::fabs(Ecart(AzimutNord(lieu, s.de, s.gha), AzimutNord(lieu, a->de, a->gha)));
        if (ecart > 50 && ecart < 130) {
            b = &s;
            return true;
        }
    }
    return false;
}

// Body 2 to the right of body 1 seen from the place: its azimuth exceeds body
// 1's by less than 180 degrees.
inline int Cote(const globe_essai::Lieu& l, const EtoileListee& a, const EtoileListee& b) {
    using globe_essai::AzimutNord;
    const double d = std::fmod(AzimutNord(l, b.de, b.gha) - AzimutNord(l, a.de, a.gha) + 720, 360);
    return d < 180 ? 1 : -1;
}

}  // namespace etoiles_listees
