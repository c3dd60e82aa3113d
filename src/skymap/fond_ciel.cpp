// The map's first layer: the sky disc, the title, the ecliptic with the
// numbers of the signs, the circles of declination, the hour circles, the
// azimuth lines and the almucantars with the horizon.
#include <cmath>
#include <string>

#include "core/compteurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/trigo.h"
#include "platform/palette.h"
#include "skymap/carte_ciel.h"
#include "skymap/outils_ciel.h"

namespace {

constexpr Couleur GrisClair = 0xE0E0E0;
constexpr Couleur CielNuit = 0xC0C0C0;
constexpr Couleur CielJour = 0xFFC0C0;

// One family of curves under the polyline rule: a segment is drawn when the
// counter has not changed since the previous point; the first point of each
// curve only moves the pen, since the counter is raised between curves.
class Famille {
public:
    Famille(Etat& e, PlumeCiel& plume, bool remettre) : e_(e), plume_(plume) {
        if (remettre) {
            e_.ciel.CompteurPoints = 1;
            memoire_ = 0;
        } else {
            memoire_ = e_.ciel.CompteurPoints;
        }
    }
    // The point in Xk, Yk (screen mm) joined from the previous one; true
    // when the segment was drawn.
    bool Point(Couleur c) {
        const bool visible = e_.ciel.CompteurPoints == memoire_;
        plume_.Vers(e_.point.Xk, e_.point.Yk, c, visible);
        memoire_ = e_.ciel.CompteurPoints;
        return visible;
    }
    void FinCourbe() { ++e_.ciel.CompteurPoints; }

private:
    Etat& e_;
    PlumeCiel& plume_;
    int memoire_;
};

struct Trait {
    Couleur couleur;
    int epaisseur;
};

struct Pas {
    int debut, fin, pas;
};

// A family of curves placed by their azimuth and altitude directly: one
// curve for each value of `courbes`, its points at the values of `points`;
// the first range is the azimuth when `azimutDabord`, else the altitude.
template <class TraitDe>
void CourbesHorizontales(Etat& e, PlumeCiel& plume, const CadreCiel& c, Pas courbes, Pas points, bool azimutDabord,
                         TraitDe traitDe) {
    Famille f(e, plume, true);
    BouclePour<int>(courbes.debut, courbes.fin, courbes.pas, [&](int a) {
        const Trait t = traitDe(a);
        plume.Epaisseur(t.epaisseur);
        BouclePour<int>(points.debut, points.fin, points.pas, [&](int b) {
            e.astre.Az = azimutDabord ? a : b;
            e.astre.ha = azimutDabord ? b : a;
            ProjeterEcran(e, c);
            f.Point(t.couleur);
            return true;
        });
        f.FinCourbe();
        return true;
    });
}

void Ecliptique(Etat& e, Surface& s, PlumeCiel& plume, const CadreCiel& c) {
    const double eps = e.astre.Epsi;
    // The obliquity's sine and cosine once; the longitude's both in one call.
    const double sinEps = sinD(eps), cosEps = cosD(eps);
    Famille f(e, plume, true);
    plume.Epaisseur(2);
    BouclePour<int>(360, 0, -1, [&](int l) {
        const SinusCosinus sl = SinCosD(l);
        e.astre.De = AsinD(sl.s * sinEps);
        const double alpha = Atan2D(cosEps * sl.s, sl.c);
        AngleHoraireCiel(e, alpha);
        e.astre.aH -= 360 * Int(e.astre.aH / 360);
        if (HorizontalCiel(e)) ProjeterEcran(e, c);
        const int n = 1 + static_cast<int>(Int(l / 30.0));
        const bool visible = f.Point(CouleurPalette(n % 2 == 1 ? 0 : 15));
        if (visible && l % 30 == 15) {
            s.Position(e.point.Xk, e.point.Yk);
            s.Texte("    " + TexteNombre(n), 0);
        }
        return true;
    });
}

// HorizontalCiel for the grid's point number i. Its Az, ha, Si and day state
// come from the previous drawing when it computed this point from the same
// declination, hour angle, latitude and options; the counted calls and the
// numeric examples always compute it.
bool HorizontalGrille(Etat& e, std::size_t i) {
    EtatAstre& a = e.astre;
    if (e.noyau.CompterAppels != 0 || ExemplesChiffres(e) || !std::isfinite(a.De) || !std::isfinite(a.aH))
        return HorizontalCiel(e);
    std::vector<PointGrilleCiel>& grille = e.ciel.Grille;
    if (i < grille.size()) {
        const PointGrilleCiel& g = grille[i];
        if (g.De == a.De && g.aH == a.aH && g.Phi == e.lieu.Phi && g.AvecRefraction == e.noyau.AvecRefraction &&
            g.HeuresAllongeesNuit == e.noyau.HeuresAllongeesNuit) {
            a.Az = g.Az;
            a.ha = g.ha;
            e.noyau.Si = g.Si;
            e.point.EtatJour = g.EtatJour;
            return true;
        }
    }
    const bool calcule = HorizontalCiel(e);
    if (i >= grille.size()) grille.resize(i + 1);
    grille[i] = {a.De, a.aH, e.lieu.Phi, e.noyau.AvecRefraction, e.noyau.HeuresAllongeesNuit,
                 a.Az, a.ha, e.noyau.Si, e.point.EtatJour};
    return calcule;
}

}  // namespace

std::string NomVueEnVigueur(const Etat& e) {
    const VueCiel& v = e.ciel.vue;
    const bool soleil = v.Ciel_SuivreSoleil != 0, lune = v.Ciel_SuivreLune != 0;
    if ((!soleil && !lune) || v.Ciel_Vue == 10 || !std::isfinite(v.Ciel_AzVue)) return v.Ciel_NomVue;
    // The names of the direction buttons, by the azimuth of the point behind
    // the observer (0 for the view facing north), every 45 degrees.
    static const char* const noms[8] = {" NORD", " NORD-EST", " EST", " SUD EST",
                                        " SUD",  " SUD OUEST", " OUEST", " NORD-OUEST"};
    double a = std::fmod(v.Ciel_AzVue, 360);
    if (a < 0) a += 360;
    const int huitieme = static_cast<int>(std::lround(a / 45)) % 8;
    // The Sun wins when both are followed, as the drawing turns to it last.
    return std::string(noms[huitieme]) + (soleil ? " (suivi du Soleil)" : " (suivi de la Lune)");
}

void VueDuCiel_Fond(Etat& e, Surface& s, double R, double cy, double cx) {
    const CadreCiel c{R, cy, cx};
    VueCiel& v = e.ciel.vue;
    EtatAstre& a = e.astre;

    // 1. The sky's colour, from the Sun's altitude; the disc's centre.
    e.ciel.Ciel_Couleur = CielNuit;
    Ephemerides(e);
    AngleHoraireCiel(e, a.Ad);
    const double deSoleil = a.De, aHSoleil = a.aH;
    a.Az = v.Ciel_AzVue;
    a.ha = v.Ciel_HautVue;
    ProjeterEcran(e, c);
    const double xDisque = e.point.Xk;
    const double yDisque = v.Ciel_Vue == 10 ? cy : e.point.Yk;
    a.De = deSoleil;
    a.aH = aHSoleil;
    if (HorizontalCiel(e) && a.ha > 0) e.ciel.Ciel_Couleur = CielJour;

    // 2. The picture cleared to light grey, and the sky disc.
    s.CouleurFond(GrisClair);
    s.EpaisseurTrait(1);
    s.Cercle(xDisque, yDisque, R, e.ciel.Ciel_Couleur, true, e.ciel.Ciel_Couleur);

    // 3. The title lines.
    const double y = EcrireLignes(s, 0, 1, " Vue du ciel " + NomVueEnVigueur(e) + "    " + " à " + e.lieu.Lieu);
    EcrireLignes(s, 0, y, "Calend." + e.instant.Calendrier + " " + e.instant.Dat);

    PlumeCiel plume(s);
    plume.Placer(xDisque, yDisque);

    // 4. The ecliptic, black and white by sign.
    Ecliptique(e, s, plume, c);

    // 5. Circles of declination, every 10 degrees from the pole below.
    // From the pole below the horizon; on the equator the south pole, as in
    // the north.
    const double signe = Hemisphere(e.lieu.Phi);
    std::size_t pointGrille = 0;
    {
        Famille f(e, plume, true);
        BouclePour<int>(0, 180, 10, [&](int j) {
            const double de = signe * (j - 90);
            plume.Epaisseur(de == 0 ? 2 : 1);
            BouclePour<int>(-90, 270, 5, [&](int h) {
                a.De = de;
                a.aH = h;
                if (HorizontalGrille(e, pointGrille++)) ProjeterEcran(e, c);
                f.Point(CouleurPalette(12));
                return true;
            });
            f.FinCourbe();
            return true;
        });
    }

    // 6. Hour circles every 15 degrees, cut at the lowest altitude; the
    // counter goes on from the circles of declination.
    {
        Famille f(e, plume, false);
        BouclePour<int>(-90, 270, 15, [&](int h) {
            plume.Epaisseur(h % 90 == 0 ? 2 : 1);
            BouclePour<int>(0, 180, 5, [&](int j) {
                a.De = signe * (j - 90);
                a.aH = h;
                if (HorizontalGrille(e, pointGrille++)) {
                    if (a.ha < v.Ciel_HautMin) ++e.ciel.CompteurPoints;
                    ProjeterEcran(e, c);
                }
                f.Point(CouleurPalette(13));
                return true;
            });
            f.FinCourbe();
            return true;
        });
    }

    // 7. Azimuth lines every 10 degrees from the south, from -30 degrees up.
    CourbesHorizontales(e, plume, c, {0, 360, 10}, {-30, 90, 5}, true, [](int az) {
        return Trait{CouleurPalette(11), az % 90 == 0 ? 2 : 1};
    });
    // 8. Almucantars every 10 degrees; the horizon wide and grey.
    CourbesHorizontales(e, plume, c, {-30, 90, 10}, {0, 360, 5}, false, [](int h) {
        return h == 0 ? Trait{CouleurPalette(8), 8} : Trait{CouleurPalette(9), 1};
    });
}
