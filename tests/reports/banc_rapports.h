#pragma once
// The bench of the reports of one instant and of the Moon: a fresh state at a
// place and an instant set as page 3 sets them (the instant and the epoch), the
// report cut into lines, and readers of the texts it prints.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_tables.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "bodies/lune.h"
#include "core/soleil.h"
#include "support/instant_essai.h"
#include "support/plateforme_scriptee.h"

namespace banc_rapports {

using banc_tables::Champs;
using banc_tables::HeureDuTexte;
using banc_tables::Lignes;

inline std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline std::string Nom(std::string n) { return Cadrer_Droite(n, 10); }

struct Lieu {
    double phi, lg;
    const char* nom;
};
inline const Lieu Paris{48.83, -2.33, "Paris"};

// The instant and the place as page 3 leaves them before a report: the
// numbers and the epoch.
inline void Preparer(Etat& e, double an, double mo, double jo, double he, const Lieu& l = Paris) {
    e.instant.An = an;
    e.instant.Mo = mo;
    e.instant.Jo = jo;
    e.instant.He = he;
    e.reglages.EpoqueEnVigueur = EpoqueDe(an, mo, jo, he);
    e.lieu.Phi = l.phi;
    e.lieu.Lg = l.lg;
    e.lieu.Lieu = l.nom;
}

// The line of the text that begins with `debut` (after the blank that CrLf
// leaves at the start of a line), "" when there is none.
inline std::string LigneDebutant(const std::vector<std::string>& lignes, const std::string& debut) {
    for (const std::string& l : lignes)
        if (l.rfind(" " + debut, 0) == 0 || l.rfind(debut, 0) == 0) return l;
    return "";
}

// Compares two texts line by line, naming the first lines that differ.
inline void ComparerLignes(const std::string& obtenu, const std::string& attendu, const std::string& quoi) {
    const std::vector<std::string> o = Lignes(obtenu), a = Lignes(attendu);
    int ecarts = 0;
    for (std::size_t i = 0; i < std::max(o.size(), a.size()) && ecarts < 5; ++i) {
        const std::string lo = i < o.size() ? o[i] : "<absente>", la = i < a.size() ? a[i] : "<absente>";
        if (lo != la) {
            ++ecarts;
            ADD_FAILURE() << quoi << ", ligne " << i << "\n obtenue : [" << lo << "]\n attendue: [" << la << "]";
        }
    }
}

// Degrees and minutes of an angle text ("  48° 50' ", " -0° 49' 45'' "), as
// decimal degrees; false when it is none.
inline bool AngleDuTexte(const std::string& texte, double& a) {
    const std::string t = SansBlancsAuxBouts(texte);
    const std::size_t pd = t.find("°");
    if (pd == std::string::npos) return false;
    const double d = LireNombre(t.substr(0, pd));
    const std::size_t pm = t.find('\'', pd);
    const double m = pm == std::string::npos ? 0 : LireNombre(t.substr(pd + 2));
    double s = 0;
    if (pm != std::string::npos && t.find("''", pm + 1) != std::string::npos) s = LireNombre(t.substr(pm + 1));
    a = (t[0] == '-' ? -1 : 1) * (std::fabs(d) + m / 60 + s / 3600);
    return true;
}

// The Julian day of a date text of JourJulien_Inverse ("Sa.14.3.2026 à 4h 20m").
inline bool JourDuTexte(const std::string& texte, double& jj) {
    const std::string t = SansBlancsAuxBouts(texte);
    const std::size_t p1 = t.find('.'), p2 = t.find('.', p1 + 1), p3 = t.find('.', p2 + 1);
    const std::size_t pa = t.find(" à ");
    if (p1 == std::string::npos || p2 == std::string::npos || p3 == std::string::npos || pa == std::string::npos)
        return false;
    double h = 0;
    if (!HeureDuTexte(t.substr(pa + 4), h)) return false;
    jj = JourJulienDeLaDate(LireNombre(t.substr(p3 + 1)), LireNombre(t.substr(p2 + 1, p3 - p2 - 1)),
                            LireNombre(t.substr(p1 + 1, p2 - p1 - 1)), h);
    return true;
}

// The roots of f between a and b (a scan at `pas`, then halving to 1e-6 h),
// with the direction of each crossing (+1 upward).
struct Racine {
    double t;
    int sens;
};
template <class F>
std::vector<Racine> Racines(F&& f, double a, double b, double pas) {
    std::vector<Racine> r;
    double t0 = a, f0 = f(a);
    for (double t1 = a + pas; t1 <= b + 1e-9; t1 += pas) {
        const double f1 = f(t1);
        if ((f0 < 0) != (f1 < 0)) {
            double lo = t0, hi = t1, flo = f0;
            while (hi - lo > 1e-6) {
                const double m = (lo + hi) / 2, fm = f(m);
                if ((fm < 0) == (flo < 0)) {
                    lo = m;
                    flo = fm;
                } else {
                    hi = m;
                }
            }
            r.push_back({(lo + hi) / 2, f1 > f0 ? 1 : -1});
        }
        t0 = t1;
        f0 = f1;
    }
    return r;
}

// The Moon seen from the place at the hour he of the date (An, Mo, Jo of the
// state): the altitude of its corrected centre above the circle al, and its
// geocentric hour angle (degrees, -180 to 180).
struct LuneVue {
    EtatDeTest s;
    double an, mo, jo;
    LuneVue(double an_, double mo_, double jo_, const Lieu& l) : an(an_), mo(mo_), jo(jo_) {
        s.e.lieu.Phi = l.phi;
        s.e.lieu.Lg = l.lg;
    }
    void A(double he) {
        InstantEtSoleil(s.e, an, mo, jo, he);
        AdDeLune(s.e);
        AdDeLune_Topocentrique(s.e);
    }
    double Hauteur(double he, double al) {
        A(he);
        const Etat& e = s.e;
        const double H = 15 * (e.astre.Ts + he) - e.lieu.Lg - e.astres.lune.Lune_AdCorr;
        const double d = e.astres.lune.Lune_DeCorr, phi = e.lieu.Phi;
        return std::asin(sinD(phi) * sinD(d) + cosD(phi) * cosD(d) * cosD(H)) / DegRad - al;
    }
    double AngleHoraire(double he) {
        A(he);
        const Etat& e = s.e;
        double H = std::fmod(15 * (e.astre.Ts + he) - e.lieu.Lg - e.astres.lune.Lune_Ad, 360);
        if (H > 180) H -= 360;
        if (H <= -180) H += 360;
        return H;
    }
};

}  // namespace banc_rapports
