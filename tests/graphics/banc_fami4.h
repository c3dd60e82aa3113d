#pragma once
// The bench of the analemmatic dials' tests: a scripted state with the
// catalogues, the dial geometry and the family-4 generator, a horizontal
// plane at a chosen latitude (as the family's entry dialogue forces it), a
// fixed instant and clock, and the driver's flush kept in memory, record by
// record. Helpers pick the records of one run and the square marks in them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/soleil.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "dial/saisie_parametres.h"
#include "graphics/analemmatiques.h"
#include "graphics/graphismes.h"
#include "graphics/point_xy.h"
#include "fichiers_reference.h"
#include "support/plateforme_scriptee.h"
#include "support/records_xy.h"

namespace banc_fami4 {

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    // What the flushes wrote, as the point file receives it.
    std::string fichier;

    explicit Banc(int type = 900, double Phi = 48.83, double unite = 50) {
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
        EnregistrerGeometrieCadran(e);
        EnregistrerGenerateurFamille(e, 4, Graphismes_Fami4);
        EnregistrerRoute(e, Route::FichierXYEcrire, [this](Etat& et) {
            EtatGraphismes& g = et.graphismes;
            fichier += g.BufXY3.texte + g.BufXY2.texte + g.BufXY1.texte + "\r\n\r\n";
            g.BufXY1.Vider();
            g.BufXY2.Vider();
            g.BufXY3.Vider();
        });
        e.lieu.Lieu = "Essai";
        e.lieu.Lg = -2.33;
        Lieu(Phi);
        e.dimensions.Unite = unite;
        Type(type);
        e.instant.An = 2026;
        e.instant.Mo = 6;
        e.instant.Jo = 21;
        e.instant.He = 10;
        t.horloge.local = {2026, 12, 12, 11, 30, 0};
        t.horloge.utc = {2026, 12, 12, 10, 30, 0};
        t.horloge.secondes = 41400;
    }

    // The place and the horizontal plane that the family's entry forces.
    void Lieu(double Phi) {
        e.lieu.Phi = Phi;
        ForcageHorizontal(e);
        Coordonnées_CHE(e);
    }
    void Type(int type) {
        e.cadran.Typca = type;
        Tableau(e);
    }

    // Runs the driver for one indication; returns the records that run wrote
    // (the header of the first run left out).
    std::vector<PointXY> Dessiner(int indication) {
        const std::size_t debut = fichier.size();
        const bool entete = e.graphismes.EnteteEcrit == 0;
        e.cadran.Numéro_Indication = indication;
        Graphismes_Répartition(e);
        std::vector<PointXY> r = Records(fichier.substr(debut));
        if (entete && r.size() >= 8) r.erase(r.begin(), r.begin() + 8);
        return r;
    }

    static std::vector<PointXY> Records(const std::string& texte) { return RecordsDuTexte(texte); }
};

// A square hour mark: its nine records, and its centre and half side.
struct Marque {
    std::vector<PointXY> records;
    double x = 0, y = 0, d = 0;
};

// The square marks of a run: nine records from a pen-up whose fifth record
// returns to the first corner. Other records are skipped.
inline std::vector<Marque> Marques(const std::vector<PointXY>& r) {
    std::vector<Marque> m;
    for (std::size_t i = 0; i + 9 <= r.size(); ++i) {
        if (r[i].Pointilles != 5 || r[i + 1].Pointilles == 5) continue;
        const PointXY &a = r[i], &c = r[i + 3];
        const bool carre = r[i + 1].x == a.x && r[i + 1].y == a.y && r[i + 4].x == a.x && r[i + 4].y == a.y &&
                           r[i + 2].x == a.x && r[i + 3].y == r[i + 2].y && r[i + 8].x == c.x && r[i + 8].y == a.y;
        if (!carre) continue;
        Marque k;
        k.records.assign(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(i) + 9);
        k.x = (a.x + c.x) / 2;
        k.y = (a.y + c.y) / 2;
        k.d = (c.x - a.x) / 2;
        m.push_back(k);
        i += 8;
    }
    return m;
}

// An independent model of the Sun for the geometric checks.
inline constexpr double PiEssai = 3.14159265358979323846;
inline double Rad(double d) { return d * PiEssai / 180; }
inline double Deg(double r) { return r * 180 / PiEssai; }
// The Sun's unit vector (east, north, up) for declination de, hour angle ah
// (west positive) and latitude phi: the equator's point on the meridian,
// the west point and the celestial pole combined.
struct V3 {
    double e, n, u;
};
inline V3 Soleil(double de, double ah, double phi) {
    const V3 pole{0, std::cos(Rad(phi)), std::sin(Rad(phi))};
    const V3 meridien{0, -std::sin(Rad(phi)), std::cos(Rad(phi))};
    const V3 ouest{-1, 0, 0};
    const double a = std::cos(Rad(de)) * std::cos(Rad(ah)), b = std::cos(Rad(de)) * std::sin(Rad(ah)),
                 c = std::sin(Rad(de));
    return {a * meridien.e + b * ouest.e + c * pole.e, a * meridien.n + b * ouest.n + c * pole.n,
            a * meridien.u + b * ouest.u + c * pole.u};
}
// The declination of the solar longitude Lv for the obliquity eps.
inline double DeclinaisonDe(double Lv, double eps) { return Deg(std::asin(std::sin(Rad(Lv)) * std::sin(Rad(eps)))); }

// The obliquity that the driver computes for the bench's instant.
inline double ObliquiteDuBanc(Banc& b) {
    JourJulien(b.e);
    ObliquitéDeLécliptique(b.e);
    return b.e.astre.Epsi;
}

inline bool Contient(const std::string& t, const std::string& motif) { return t.find(motif) != std::string::npos; }

// Polylines: the number of pen-up records.
inline std::size_t LevesDePlume(const std::vector<PointXY>& r) {
    std::size_t n = 0;
    for (const PointXY& p : r) n += p.Pointilles == 5;
    return n;
}

// No coordinate of the text is other than a finite number: the x and y
// fields of every record hold digits, a sign, a point or an exponent only.
inline bool SansNaN(const std::string& texte) {
    std::istringstream flux(texte);
    std::string ligne;
    while (std::getline(flux, ligne)) {
        if (ligne.size() < 4) continue;
        const std::size_t fin = ligne.find(',', ligne.find(',') + 1);
        for (char c : ligne.substr(0, fin)) {
            if (!std::isdigit(static_cast<unsigned char>(c)) && std::string(" +-.E,\t").find(c) == std::string::npos)
                return false;
        }
    }
    for (const PointXY& p : Banc::Records(texte)) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

}  // namespace banc_fami4
