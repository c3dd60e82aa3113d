// Stars and planets on the map: one star with its label and its disc, the
// catalogue's faint stars, the named bright stars and the seven planets.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bodies/catalogue_etoiles.h"
#include "bodies/etoiles_nommees.h"
#include "bodies/planetes.h"
#include "bodies/precession.h"
#include "core/compteurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "platform/palette.h"
#include "skymap/carte_ciel.h"
#include "skymap/outils_ciel.h"

namespace {

// A magnitude to the nearest whole number (halves to the even one); one no
// 16-bit integer holds counts as 0.
std::int16_t MagnitudeEntiere(double m) { return VersEntier16(ArrondiPair(m)).value_or(0); }

// The catalogue's records taken apart once per run: the records are
// constant, so every drawing reads the same numbers.
const std::vector<EtoileCatalogue>& CatalogueLu() {
    static const std::vector<EtoileCatalogue> etoiles = [] {
        std::vector<EtoileCatalogue> v;
        v.reserve(NbEnregistrementsCatalogue);
        for (const char* r : EnregistrementsCatalogue()) v.push_back(LireEnregistrementCatalogue(r));
        return v;
    }();
    return etoiles;
}

// A text in the picture's font at `taille` times the size in force, the
// size then put back.
void EcrireEnTaille(Etat& e, Surface& s, double x, double y, double facteur, const std::string& texte) {
    const double s0 = e.ciel.TaillePolice;
    s.Police("Arial", s0 * facteur, false);
    s.Position(x, y);
    s.Texte(texte, 0);
    s.Police("Arial", s0, false);
}

// True when a catalogue star of right ascension alpha and declination de
// (degrees of the date) lies behind the observer in a horizontal view by
// more than the refraction could change: the refraction raises an altitude
// by less than 0.96 degree, which moves the view's depth p by less than
// 0.0168, and the star is hidden when p exceeds 0.1. Such a star draws
// nothing and its position need not be computed exactly. The call counters
// and the numeric examples compute every star. The star's hour angle is left
// in the state, as its drawing would.
bool CacheeQuelleQueSoitLaRefraction(Etat& e, double alpha, double de) {
    const VueCiel& v = e.ciel.vue;
    if (v.Ciel_Vue == 10 || e.noyau.CompterAppels != 0 || ExemplesChiffres(e)) return false;
    AngleHoraireCiel(e, alpha);
    const double aH = e.astre.aH * DegRad, d = de * DegRad, phi = e.lieu.Phi * DegRad;
    const double x = std::sin(phi) * std::cos(d) * std::cos(aH) - std::cos(phi) * std::sin(d);
    const double y = std::cos(d) * std::sin(aH);
    const double z = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(aH);
    // Horizontal direction (x towards the azimuth origin, y at 90 degrees
    // of azimuth, z the zenith), the view's axis at azimuth AzVue and
    // altitude V: p = sin h sin V + cos h cos(Az - AzVue) cos V.
    const double V = v.Ciel_HautVue * DegRad, azVue = v.Ciel_AzVue * DegRad;
    const double p = z * std::sin(V) + (x * std::cos(azVue) + y * std::sin(azVue)) * std::cos(V);
    return std::isfinite(p) && p > 0.1 + 0.02;
}

// A body below the horizon (its altitude, refraction included, under 0) that
// lies on the visible side of the view is drawn as a ring in the horizon's
// grey, without the fill of the bodies in the sky, so that it is not taken
// for one of them.
constexpr int PaletteSousHorizon = 8;
bool SousLHorizon(const Etat& e) { return e.astre.ha < 0; }
void CorpsSousLHorizon(Surface& s, double x, double y, double r) {
    s.Cercle(x, y, r, CouleurPalette(PaletteSousHorizon));
}

// A star whose position is already brought to the date.
void EtoilePrecessee(Etat& e, Surface& s, double R, double cy, double cx) {
    EtatAstres& as = e.astres;
    const VueCiel& v = e.ciel.vue;
    e.ciel.CompteurPoints = 0;
    PlacerCorps(e, as.Ad_Astre, as.De_Astre, {R, cy, cx});
    if (e.ciel.CompteurPoints != 0) return;
    const double x = e.point.Xk, y = e.point.Yk;
    const double T = v.Ciel_Taille;

    const bool nomme = as.Astre_Mag < 2 || v.Ciel_NomsEtoiles != 0 || v.Ciel_NomsConstellations != 0;
    if (nomme && !e.ciel.Ciel_NomEtoile.empty()) {
        const double f = 0.8 * T == 0 ? 1 : 0.8 * T;
        EcrireEnTaille(e, s, x, y, f, e.ciel.Ciel_NomEtoile);
    }

    const bool allumee = !v.Ciel_Constellation.empty() && v.Ciel_Constellation == Majuscules(e.ciel.Ciel_ConstEtoile);
    const double k = allumee ? 1.6 : 1.3;
    double r = std::max(0.1, std::min(k * T, k * T - as.Astre_Mag / 5.0));
    if (v.Ciel_Vue == 10) r *= 0.7;
    s.StyleTrait(0);
    s.EpaisseurTrait(1);
    if (SousLHorizon(e)) {
        CorpsSousLHorizon(s, x, y, r);
        return;
    }
    s.Cercle(x, y, r, CouleurPalette(allumee ? 9 : 12), true, CouleurPalette(15));
}

}  // namespace

void VueDuCiel_Etoile(Etat& e, Surface& s, double R, double cy, double cx) {
    Precession_Etoile(e);
    EtoilePrecessee(e, s, R, cy, cx);
}

void VueDuCiel_Catalogue(Etat& e, Surface& s, double R, double cy, double cx) {
    EtatAstres& as = e.astres;
    if (as.NbCatalogue == 0) Remplir_Catalogue_Etoiles(e);
    for (const EtoileCatalogue& etoile : CatalogueLu()) {
        as.Ad_Astre = etoile.Ad;
        as.De_Astre = etoile.De;
        e.ciel.Ciel_ConstEtoile = Majuscules(etoile.Constellation);
        as.Astre_Mag = MagnitudeEntiere(etoile.Magnitude);
        e.ciel.Ciel_NomEtoile = "";
        as.planete.Planete_Nom = "";
        if (e.ciel.Ciel_ConstEtoile.empty()) continue;
        // A star surely hidden ends as the drawing of it would: the counter
        // raised, nothing drawn. The named stars that follow compute their
        // own positions from the start, so nothing reads what it leaves.
        Precession_Etoile(e);
        if (CacheeQuelleQueSoitLaRefraction(e, as.Ad_Astre, as.De_Astre)) {
            e.ciel.CompteurPoints = 1;
            continue;
        }
        EtoilePrecessee(e, s, R, cy, cx);
    }
}

void VueDuCiel_EtoilesPlanetes(Etat& e, Surface& s, double R, double cy, double cx) {
    EtatAstres& as = e.astres;
    Table_Etoiles_Nommees(e);
    // Only the rows the table just wrote are read: row 0 and the rows past
    // its count may hold what another table left there.
    const int derniere = std::min<int>(as.NbEtoiles, EtoilesLignes - 1);
    for (int i = 1; i <= derniere; ++i) {
        const auto& noms = as.TabEtoilesNoms[static_cast<std::size_t>(i)];
        const auto& nombres = as.TabEtoiles[static_cast<std::size_t>(i)];
        as.planete.Planete_Nom = noms[2];
        e.ciel.Ciel_NomEtoile = noms[4];
        if (e.ciel.vue.Ciel_NomsConstellations != 0) {
            e.ciel.Ciel_NomEtoile = noms[1];
            // The name goes to the last star of a run of its constellation.
            for (int j = i + 1; j <= std::min(i + 10, derniere); ++j) {
                if (as.TabEtoilesNoms[static_cast<std::size_t>(j)][1] == noms[1]) {
                    e.ciel.Ciel_NomEtoile = "";
                    break;
                }
            }
        }
        as.Ad_Astre = nombres[1];
        as.De_Astre = nombres[2];
        as.Astre_Mag = MagnitudeEntiere(nombres[3]);
        if (noms[2].empty()) continue;
        VueDuCiel_Etoile(e, s, R, cy, cx);
    }

    for (auto elements : {Elements_Mercure, Elements_Venus, Elements_Mars, Elements_Jupiter, Elements_Saturne,
                          Elements_Uranus, Elements_Neptune}) {
        elements(e);
        VueDuCiel_Planete(e, s, R, cy, cx);
    }
}

void VueDuCiel_Planete(Etat& e, Surface& s, double R, double cy, double cx) {
    EtatAstres& as = e.astres;
    Planete_Position(e);
    e.ciel.CompteurPoints = 0;
    PlacerCorps(e, as.Ad_Astre, as.De_Astre, {R, cy, cx});
    if (e.ciel.CompteurPoints != 0) return;
    const double T = e.ciel.vue.Ciel_Taille;
    const double r = std::max(0.1, std::min(1.4 * T, 1.4 * T - as.Astre_Mag / 5.0));
    EcrireEnTaille(e, s, e.point.Xk, e.point.Yk + r / 2, T, as.planete.Planete_Nom);
    s.StyleTrait(0);
    s.EpaisseurTrait(1);
    if (SousLHorizon(e)) {
        CorpsSousLHorizon(s, e.point.Xk, e.point.Yk, r);
        return;
    }
    s.Cercle(e.point.Xk, e.point.Yk, r, CouleurPalette(9), true, CouleurPalette(14));
}
