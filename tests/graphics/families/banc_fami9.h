#pragma once
// A bench for the portable altitude dials: the point-style bench with the
// contours and family 9's generator registered, and each type set up with
// the dimensions its entry dialogue gives by default.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "graphics/contours.h"
#include "graphics/families/graphismes_fami9.h"

namespace banc_fami9 {

using banc_style::Contient;
using banc_style::Ligne;

struct BancFami9 : banc_style::Banc {
    BancFami9() {
        EnregistrerRoute(e, Route::Contours, Contours_Et_Lignes_De_Realisation);
        EnregistrerGenerateurFamille(e, 9, Graphismes_Fami9);
    }

    // Type `type` at latitude `phi`, with its entry dialogue's defaults.
    void Type(int type, double phi = 48.83) {
        EtatDimensions& d = e.dimensions;
        double dg = phi >= 0 ? 0 : 180, z = 90;
        d.Va1 = d.Va2 = d.Va3 = 0;
        switch (type) {
            case 1400: d.Unite = 60; break;
            case 1410: d.Unite = 50; break;
            case 1420: d.Unite = 20; break;
            case 1430: d.Unite = 15; break;
            case 1431: d.Unite = 50; break;
            case 1440: d.Unite = 20; d.Va1 = 80; z = 0; break;
            case 1460: d.Unite = 50; break;
            case 1470: d.Unite = 45; break;
            case 2010: {
                d.Unite = 50;
                d.Va1 = std::fabs(phi) < 24 ? 90 : 20;
                // The eyelet's scale from the noon altitudes at declinations 0 and 11.5.
                const double h0 = 90 - std::fabs(phi), h1 = 90 - std::fabs(phi - 11.5);
                d.Va2 = Arrondi((2 * h1 - 2 * h0) / 11.5, 2);
                break;
            }
            case 2050: d.Unite = 30; d.Va1 = 60; break;
            case 2140: d.Unite = 27.5; d.Va1 = 1.5; d.Va2 = 58; d.Va3 = 58 * 76 / 14.0; z = 90 - AsinD(14 / 152.0); break;
            case 2148: d.Va1 = std::min(90 - (std::fabs(ArrondiPair(phi)) + 20), 80.0); d.Unite = 40; z = 90 - d.Va1; break;
            default: d.Unite = 50; break;
        }
        d.Unite_Defaut = d.Unite;
        Cadran(type, phi, dg, z);
    }

    // The lines that indication `n` writes (its opening record left out).
    std::vector<Ligne> Tracer(int n) {
        Dessiner(n);
        return LignesDe(n);
    }
    // Every record of the last run of `n`, its opening record left out.
    std::vector<PointXY> Points(int n) {
        std::vector<PointXY> r = RecordsDe(n);
        if (!r.empty()) r.erase(r.begin());
        return r;
    }
    // A sign's anchor in set `jeu`.
    Ancre AncreSigne(int s, int jeu) const {
        const auto& t = e.dessin.Tables_Etiquettes.TabSignesZodiaque;
        return {t.Lire(s, 0, 0, jeu), t.Lire(s, 1, 0, jeu), t.Lire(s, 0, 1, jeu)};
    }
};

// The records of a list whose comment holds `extrait`.
inline std::vector<PointXY> Avec(const std::vector<PointXY>& r, const std::string& extrait) {
    std::vector<PointXY> a;
    for (const PointXY& p : r)
        if (Contient(p.Commentaire, extrait)) a.push_back(p);
    return a;
}

}  // namespace banc_fami9
