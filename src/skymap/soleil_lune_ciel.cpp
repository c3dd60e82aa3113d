// The Sun and the Moon on the map, and the two follow modes that turn the
// view towards them before anything is drawn.
#include <cmath>

#include "bodies/lune.h"
#include "core/etat.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "platform/palette.h"
#include "skymap/carte_ciel.h"
#include "skymap/outils_ciel.h"

namespace {

constexpr Couleur Blanc = 0xFFFFFF;

double Signe(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

// The body of declination De at hour angle aH put 20 degrees of azimuth to
// the left of the picture's middle.
double AzimutSuivi(Etat& e) {
    if (HorizontalCiel(e)) return e.astre.Az - 180 + 20;
    return e.ciel.vue.Ciel_AzVue;
}

}  // namespace

void VueDuCiel_SuivreLune(Etat& e) {
    AdDeLune(e);
    AngleHoraireCiel(e, e.astres.lune.Lune_Ad);
    e.astre.De = e.astres.lune.Lune_De;
    e.ciel.Ciel_AzVueLune = AzimutSuivi(e);
    e.ciel.vue.Ciel_AzVue = e.ciel.Ciel_AzVueLune;
}

void VueDuCiel_SuivreSoleil(Etat& e) {
    Ephemerides(e);
    AngleHoraireCiel(e, e.astre.Ad);
    e.ciel.Ciel_AzVueSoleil = AzimutSuivi(e);
    e.ciel.vue.Ciel_AzVue = e.ciel.Ciel_AzVueSoleil;
}

void VueDuCiel_Soleil(Etat& e, Surface& s, double R, double cy, double cx) {
    Ephemerides(e);
    e.ciel.CompteurPoints = 0;
    PlacerCorps(e, e.astre.Ad, e.astre.De, {R, cy, cx});
    e.ciel.Ciel_SoleilX = e.point.Xk;
    e.ciel.Ciel_SoleilY = e.point.Yk;
    e.ciel.Ciel_SoleilHaut = e.astre.ha;
    if (e.ciel.CompteurPoints != 0) return;
    s.EpaisseurTrait(1);
    s.Cercle(e.point.Xk, e.point.Yk, 3 * e.ciel.vue.Ciel_Taille, CouleurPalette(12), true, CouleurPalette(14));
}

void VueDuCiel_Lune(Etat& e, Surface& s, double R, double cy, double cx) {
    AdDeLune(e);
    AdDeLune_Topocentrique(e);
    const PositionLune& l = e.astres.lune;
    e.ciel.CompteurPoints = 0;
    PlacerCorps(e, l.Lune_AdCorr, l.Lune_DeCorr, {R, cy, cx});
    const double mx = e.point.Xk, my = e.point.Yk;
    const double sx = e.ciel.Ciel_SoleilX, sy = e.ciel.Ciel_SoleilY;
    const double d = std::sqrt(std::pow(std::fabs(sx) - std::fabs(mx), 2) + std::pow(std::fabs(sy) - std::fabs(my), 2));
    if (e.ciel.CompteurPoints != 0) return;

    const double T = e.ciel.vue.Ciel_Taille;
    s.EpaisseurTrait(1);
    s.Cercle(mx, my, 2.5 * T, CouleurPalette(14), true, Blanc);
    // Where the two points give no direction (d = 0), the Moon stays whole.
    if (!(cosD(l.Lune_D) > -0.2) || !(d > 0) || !std::isfinite(d)) return;
    const double ex = (mx - sx) / d, ey = (my - sy) / d;
    if (!std::isfinite(ex) || !std::isfinite(ey)) return;
    const double sinus = std::fabs(sinD(l.Lune_D));
    const Couleur ombre = e.ciel.Ciel_Couleur;
    s.Cercle(mx + ex + 1.3 * sinus * Signe(ex), my + ey + 1.3 * sinus * Signe(ey), 2.4 * T, ombre, true, ombre);
}
