#pragma once
// What the sky-map tests share: a state set at an instant and a place, the
// recording surface's calls read back with the pen in force, and the sky
// computed independently with 3-D vectors (sidereal time, horizontal
// direction, the view's axes).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/calendrier.h"
#include "core/etat.h"
#include "core/soleil.h"
#include "skymap/carte_ciel.h"
#include "skymap/pages_ciel.h"
#include "support/instant_essai.h"
#include "support/plateforme_scriptee.h"

namespace banc_ciel {

constexpr double Rad = 3.14159265358979323846 / 180;

// A state at an instant (UT) and a place (longitude + west), with the map's
// refraction on and a view facing south at the default altitude.
inline void Preparer(Etat& e, double an, double mo, double jo, double he, double phi, double lg) {
    e.noyau.AvecRefraction = -1;
    e.lieu.Phi = phi;
    e.lieu.Lg = lg;
    e.lieu.Lieu = "Essai";
    InstantEtSoleil(e, an, mo, jo, he);
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = 4;
    v.Ciel_NomVue = " SUD";
    v.Ciel_AzVue = 180;
    v.Ciel_HautVue = -10;
    v.Ciel_HautMin = -45;
    v.Ciel_Taille = 1;
}

// One recorded call, with the pen style and width in force when it came.
struct Appel {
    std::string genre;          // "Ligne", "Cercle", "Texte", ...
    std::vector<double> nombres;
    std::string texte;          // the text of a Texte call
    long couleur = -1;          // c=
    long plein = -1;            // plein= of a filled circle
    int style = 0;
    int epaisseur = 1;
};

inline std::vector<Appel> Lire(const SurfaceEnregistree& s) {
    std::vector<Appel> appels;
    int style = 0, epaisseur = 1;
    for (const std::string& ligne : s.appels) {
        Appel a;
        if (ligne.rfind("Texte [", 0) == 0) {
            a.genre = "Texte";
            const std::size_t fin = ligne.rfind("] c=");
            a.texte = ligne.substr(7, fin - 7);
            a.couleur = std::stol(ligne.substr(fin + 4));
        } else {
            std::istringstream flux(ligne);
            flux >> a.genre;
            std::string mot;
            while (flux >> mot) {
                if (mot.rfind("c=", 0) == 0) a.couleur = std::stol(mot.substr(2));
                else if (mot.rfind("plein=", 0) == 0) a.plein = std::stol(mot.substr(6));
                else if (a.genre != "Police") a.nombres.push_back(std::stod(mot));
            }
        }
        if (a.genre == "Style") style = static_cast<int>(a.nombres.at(0));
        if (a.genre == "Epaisseur") epaisseur = static_cast<int>(a.nombres.at(0));
        a.style = style;
        a.epaisseur = epaisseur;
        appels.push_back(a);
    }
    return appels;
}

inline std::vector<Appel> DuGenre(const std::vector<Appel>& appels, const std::string& genre) {
    std::vector<Appel> r;
    for (const Appel& a : appels)
        if (a.genre == genre) r.push_back(a);
    return r;
}

using Vecteur = std::array<double, 3>;
inline Vecteur Produit(const Vecteur& a, const Vecteur& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Scalaire(const Vecteur& a, const Vecteur& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline Vecteur Unitaire(const Vecteur& a) {
    const double n = std::sqrt(Scalaire(a, a));
    return {a[0] / n, a[1] / n, a[2] / n};
}

// A direction of the horizontal frame (south, west, up) from an azimuth
// counted from the south towards the west and an altitude, degrees.
inline Vecteur Direction(double az, double h) {
    return {std::cos(h * Rad) * std::cos(az * Rad), std::cos(h * Rad) * std::sin(az * Rad), std::sin(h * Rad)};
}

// The map's view as three axes: the point behind the observer (azimuth
// azVue, altitude hautVue), the right and the up of the picture.
struct Vue {
    Vecteur arriere, droite, haut;
};
inline Vue AxesDeLaVue(double azVue, double hautVue) {
    Vue v;
    v.arriere = Direction(azVue, hautVue);
    const Vecteur zenith{0, 0, 1};
    v.droite = Unitaire(Produit(v.arriere, zenith));
    v.haut = Produit(v.droite, v.arriere);
    if (v.haut[2] < 0) v.haut = {-v.haut[0], -v.haut[1], -v.haut[2]};
    return v;
}

// Unit-sphere coordinates of a direction in the view (x right, y up), and
// whether it lies on the visible side (its depth towards the back point at
// most 0.1).
struct PointVue {
    double x, y;
    bool visible;
};
inline PointVue DansLaVue(const Vue& v, const Vecteur& d) {
    return {Scalaire(d, v.droite), Scalaire(d, v.haut), Scalaire(d, v.arriere) <= 0.1};
}

// Azimut (from the south, + west) and altitude of a star of right ascension
// ra and declination de (degrees, of the date) at the Julian day jd (UT),
// latitude phi, longitude lg (+ west); the altitude with the refraction.
inline std::pair<double, double> AzimutHauteur(double ra, double de, double jd, double phi, double lg) {
    const double d = jd - 2451545.0, T = d / 36525;
    const double gmst = 280.46061837 + 360.98564736629 * d + 0.000387933 * T * T;
    const double H = (gmst - lg - ra) * Rad;
    // The star in the equatorial frame of the place: x to the meridian's
    // south point, y to the west, z to the pole, then turned by the latitude.
    const Vecteur eq{std::cos(de * Rad) * std::cos(H), std::cos(de * Rad) * std::sin(H), std::sin(de * Rad)};
    const double c = std::cos((90 - phi) * Rad), s = std::sin((90 - phi) * Rad);
    const Vecteur hz{c * eq[0] - s * eq[2], eq[1], s * eq[0] + c * eq[2]};
    const double az = std::atan2(hz[1], hz[0]) / Rad;
    double h = std::asin(hz[2]) / Rad;
    if (h > -1) h += 1.02 / std::tan((h + 10.3 / (h + 5.11)) * Rad) / 60;
    return {az, h};
}

}  // namespace banc_ciel
