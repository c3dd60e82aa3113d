#pragma once
// A bench for the bifilar dials, astrolabes, stereographic plates, hats,
// the latitude-independent dial, the navicula and the several-style dials:
// the point-style bench with the contours and the generators of families 3,
// 5, 6, 7, 8, 10 and 12 registered, and each type set up with the
// dimensions its entry dialogue gives by default.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "dial/orientation_plan.h"
#include "dial/saisie_parametres.h"
#include "graphics/contours.h"
#include "graphics/families/graphismes_fami3_a_12.h"

namespace banc_fami3a12 {

using banc_style::Contient;
using banc_style::Ligne;

struct Banc : banc_style::Banc {
    Banc() {
        EnregistrerRoute(e, Route::Contours, Contours_Et_Lignes_De_Realisation);
        EnregistrerGenerateurFamille(e, 3, Graphismes_Fami3);
        EnregistrerGenerateurFamille(e, 5, Graphismes_Fami5);
        EnregistrerGenerateurFamille(e, 6, Graphismes_Fami6);
        EnregistrerGenerateurFamille(e, 7, Graphismes_Fami7);
        EnregistrerGenerateurFamille(e, 8, Graphismes_Fami8);
        EnregistrerGenerateurFamille(e, 10, Graphismes_Fami10);
        EnregistrerGenerateurFamille(e, 12, Graphismes_Fami12);
        e.lieu.Lieu = "Paris";
    }

    // Type `type` at latitude `phi`, on the plane and with the dimensions
    // its entry dialogue proposes; dg and z for the types whose plane is free.
    void Type(int type, double phi = 48.83, double dg = 0, double z = 90) {
        EtatDimensions& d = e.dimensions;
        d.Va1 = d.Va2 = d.Va3 = 0;
        d.De_Limite = 0;
        switch (type) {
            case 800: d.Unite = 20; break;
            case 820: d.Unite = 50; d.Va1 = 1; d.Va2 = 90; break;
            case 830: d.Unite = 10; d.Va1 = 1.5; d.Va2 = -45; d.Va3 = 45; break;
            case 1000: case 1010: d.Unite = type == 1000 ? 50 : 70; dg = 0; z = 0; break;
            case 1200: d.Unite = 50; d.Va2 = 0.5; dg = 0; z = 0; break;
            case 1300: d.Unite = 30; break;
            case 1750: d.Unite = 20; dg = DgVersEquateur(phi); z = InclinaisonPolaire(phi, dg); break;
            case 2060: d.Unite = 30; d.Va1 = 1; dg = 0; z = 0; break;
            default: d.Unite = 50; break;
        }
        d.Unite_Defaut = d.Unite;
        Cadran(type, phi, dg, z);
        if (type == 800) {
            d.Va1 = Arrondi(1 / sinD(std::fabs(e.plan.Psi)), 2);
            d.Va2 = AsinD(sinD(e.plan.Ro + 180));
            d.Va3 = AsinD(sinD(e.plan.Ro + 90));
        }
        if (type == 1000 || type == 1010) {
            // The plate of 45° serves between 40° and 55°.
            const double ref = std::fabs(phi) >= 40 && std::fabs(phi) <= 55 ? 45 * Hemisphere(phi) : phi;
            const double ecart = type == 1000 ? 86 : 76;
            d.De_Limite = ref >= 0 ? std::min(ref - ecart, -26.0) : std::max(ref + ecart, 26.0);
        }
    }

    // Every record of the last run of `n`, its opening record left out.
    std::vector<PointXY> Points(int n) {
        std::vector<PointXY> r = RecordsDe(n);
        if (!r.empty()) r.erase(r.begin());
        return r;
    }
    // Runs `n` and gives its records (opening left out).
    std::vector<PointXY> Tracer(int n) {
        Dessiner(n);
        return Points(n);
    }
    Ancre AncreSigne(int s, int jeu) const {
        const auto& t = e.dessin.Tables_Etiquettes.TabSignesZodiaque;
        return {t.Lire(s, 0, 0, jeu), t.Lire(s, 1, 0, jeu), t.Lire(s, 0, 1, jeu)};
    }
    Ancre AncreNombre(int n, int couche) const {
        const auto& t = e.dessin.Tables_Etiquettes.TabNombresGraphisme;
        return {t.Lire(n, 0, 0, couche), t.Lire(n, 1, 0, couche), t.Lire(n, 0, 1, couche)};
    }
};

// The records of a list whose comment holds `extrait`.
inline std::vector<PointXY> Avec(const std::vector<PointXY>& r, const std::string& extrait) {
    std::vector<PointXY> a;
    for (const PointXY& p : r)
        if (Contient(p.Commentaire, extrait)) a.push_back(p);
    return a;
}

// The point (x, y) of a record, for comparisons.
inline bool Proche(double a, double b, double tol = 0.011) { return std::fabs(a - b) <= tol; }

}  // namespace banc_fami3a12
