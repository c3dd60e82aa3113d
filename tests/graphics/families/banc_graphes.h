#pragma once
// The bench of the azimuth dials', styleless dials' and graphs' tests: a
// scripted state with the catalogues, the dial geometry and the generators
// of families 11, 13 and 15, a place and plane of the test's choice, a
// fixed instant and clock, and the driver's flush kept in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "graphics/families/cadrans_azimut.h"
#include "graphics/families/graphes_annee.h"
#include "graphics/graphismes.h"
#include "graphics/point_xy.h"
#include "graphics/banc_fami4.h"
#include "support/plateforme_scriptee.h"

namespace banc_graphes {

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    DialoguesScriptes& d = t.dialogues;
    std::string fichier;

    // Type `type` at latitude Phi on the plane (Dg, Z), unit `unite` mm.
    explicit Banc(int type = 1600, double Phi = 48.83, double Dg = 0, double Z = 0, double unite = 50) {
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
        EnregistrerGeometrieCadran(e);
        EnregistrerGenerateurFamille(e, 11, Graphismes_Fami11);
        EnregistrerGenerateurFamille(e, 13, Graphismes_Fami13);
        EnregistrerGenerateurFamille(e, 15, Graphismes_Fami15);
        EnregistrerRoute(e, Route::FichierXYEcrire, [this](Etat& et) {
            EtatGraphismes& g = et.graphismes;
            fichier += g.BufXY3.texte + g.BufXY2.texte + g.BufXY1.texte;
            g.BufXY1.Vider();
            g.BufXY2.Vider();
            g.BufXY3.Vider();
        });
        e.lieu.Lieu = "Paris";
        e.lieu.Lg = -2.33;
        Plan(Phi, Dg, Z);
        e.dimensions.Unite = unite;
        e.dimensions.Echelle = 100;
        e.dimensions.Va1 = 1;
        e.instant.An = 2026;
        e.instant.Mo = 6;
        e.instant.Jo = 21;
        e.instant.He = 10;
        e.reglages.EpoqueEnVigueur = EpoqueDe(2026, 6, 21, 10);
        t.horloge.local = {2026, 12, 12, 11, 30, 0};
        t.horloge.utc = {2026, 12, 12, 10, 30, 0};
        t.horloge.secondes = 41400;
        Type(type);
    }

    void Plan(double Phi, double Dg, double Z) {
        e.lieu.Phi = Phi;
        e.plan.Dg = Dg;
        e.plan.Z = Z;
        Coordonnées_CHE(e);
    }
    void Type(int type) {
        e.cadran.Typca = type;
        Tableau(e);
    }

    // Runs the driver for one indication; returns the records of that run
    // (the file's header of a first run left out: two records and the cross).
    std::vector<PointXY> Dessiner(int indication) {
        const std::size_t debut = fichier.size();
        const bool entete = e.graphismes.EnteteEcrit == 0;
        e.cadran.Numéro_Indication = indication;
        Graphismes_Répartition(e);
        std::vector<PointXY> r = Records(fichier.substr(debut));
        if (entete && r.size() >= 8) r.erase(r.begin(), r.begin() + 8);
        return r;
    }
    // The text that run wrote.
    std::string Texte(int indication) {
        const std::size_t debut = fichier.size();
        e.cadran.Numéro_Indication = indication;
        Graphismes_Répartition(e);
        return fichier.substr(debut);
    }

    // The records of a text of the point file (the analemmatic bench's reader).
    static std::vector<PointXY> Records(const std::string& texte) { return banc_fami4::Banc::Records(texte); }
};

// Polylines: the records that lift the pen, the opening record left out.
inline std::size_t Lignes(const std::vector<PointXY>& r) {
    std::size_t n = 0;
    for (std::size_t i = 1; i < r.size(); ++i) n += r[i].Pointilles == 5;
    return n;
}
inline bool Contient(const std::string& t, const std::string& motif) { return t.find(motif) != std::string::npos; }
inline std::size_t Compter(const std::vector<PointXY>& r, const std::string& motif) {
    std::size_t n = 0;
    for (const PointXY& p : r) n += Contient(p.Commentaire, motif);
    return n;
}
// A record in the point writer's night look (colour 0, width 1, dotted or
// the pen-up record that opens a night stretch).
inline bool Nuit(const PointXY& p) {
    return p.Couleur == 0 && p.Gras == 1 && (p.Pointilles == 2 || p.Pointilles == 5);
}
inline bool ToutFini(const std::vector<PointXY>& r) {
    for (const PointXY& p : r)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// An independent model for the geometric checks: 3-D vectors (east, north,
// up) and a low-precision Sun.
inline constexpr double PiEssai = 3.14159265358979323846;
inline double Rad(double d) { return d * PiEssai / 180; }
inline double Deg(double r) { return r * 180 / PiEssai; }
struct V3 {
    double x, y, z;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Scal(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Vect(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The Sun's unit vector (east, north, up) for declination de, hour angle ah
// (west positive) and latitude phi.
inline V3 Soleil(double de, double ah, double phi) {
    const V3 meridien{0, -std::sin(Rad(phi)), std::cos(Rad(phi))};
    const V3 ouest{-1, 0, 0};
    const V3 pole{0, std::cos(Rad(phi)), std::sin(Rad(phi))};
    const double a = std::cos(Rad(de)) * std::cos(Rad(ah)), b = std::cos(Rad(de)) * std::sin(Rad(ah)),
                 c = std::sin(Rad(de));
    return a * meridien + b * ouest + c * pole;
}
inline double Hauteur(V3 s) { return Deg(std::asin(s.z)); }
// Azimuth from the south, west positive.
inline double AzimutSud(V3 s) { return Deg(std::atan2(-s.x, -s.y)); }

// The Sun's low-precision model: Julian day jd (UT) to its apparent
// longitude, declination, right ascension and equation of time (hours),
// with the program's sign: 12 + Lg/15 + Eq is the UT of the transit, and
// Eq is the reduction to the centre Rc plus the reduction to the equator Re.
struct SoleilSimple {
    double L, De, Ad, Eq, Rc, Re;
};
inline SoleilSimple ModeleSoleil(double jd) {
    const double n = jd - 2451545.0;
    const double L0 = std::fmod(280.460 + 0.9856474 * n, 360.0);
    const double g = Rad(std::fmod(357.528 + 0.9856003 * n, 360.0));
    const double C = 1.915 * std::sin(g) + 0.020 * std::sin(2 * g);  // equation of the centre
    const double lambda = L0 + C;
    const double eps = Rad(23.439 - 0.0000004 * n);
    const double ad = Deg(std::atan2(std::cos(eps) * std::sin(Rad(lambda)), std::cos(Rad(lambda))));
    const double de = Deg(std::asin(std::sin(eps) * std::sin(Rad(lambda))));
    const double re = std::remainder(ad - lambda, 360.0);
    return {lambda, de, ad, (C + re) / 15, C / 15, re / 15};
}

// The Sun's altitude, degrees, at UT hour `ut` of the day of Julian day jd0
// (0 h UT), at latitude phi and longitude lg (+ west).
inline double HauteurA(double jd0, double ut, double phi, double lg) {
    const SoleilSimple s = ModeleSoleil(jd0 + ut / 24);
    const double ah = (ut - 12 - lg / 15 - s.Eq) * 15;  // hour angle from the transit, degrees
    return Hauteur(Soleil(s.De, ah, phi));
}

}  // namespace banc_graphes
