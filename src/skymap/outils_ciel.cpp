/*
 * Shared helpers for placing things on the sky map. AngleHoraireCiel gives the hour angle,
 * HorizontalCiel guards Azimut_et_hauteur against directions that are not finite numbers, and
 * ProjeterEcran scales the projection into millimetres. PlacerCorps chains the three. PlumeCiel
 * forwards style and thickness to the surface only when they change.
 */
#include "skymap/outils_ciel.h"

#include <cmath>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "skymap/carte_ciel.h"

void AngleHoraireCiel(Etat& e, double alpha) {
    EtatAstre& a = e.astre;
    double TP = (alpha - 15 * a.Ts + e.lieu.Lg) / 15;
    TP -= 24 * Int(TP / 24);
    a.TP = TP;
    a.aH = 15 * (e.instant.He - TP);
}

bool HorizontalCiel(Etat& e) {
    if (!std::isfinite(e.astre.De) || !std::isfinite(e.astre.aH)) {
        ++e.ciel.CompteurPoints;
        return false;
    }
    Azimut_et_hauteur(e);
    return true;
}

void ProjeterEcran(Etat& e, const CadreCiel& c) {
    VueDuCiel_Projection(e);
    e.point.Xk = c.cx + c.R * e.point.Xk;
    e.point.Yk = c.cy - c.R * e.point.Yk;
}

void PlacerCorps(Etat& e, double alpha, double de, const CadreCiel& c) {
    AngleHoraireCiel(e, alpha);
    e.astre.De = de;
    if (!HorizontalCiel(e)) {
        // A hidden body still gets a defined point, the disc's centre. Callers tell it is hidden
        // by the raised CompteurPoints, not by this position.
        e.point.Xk = c.cx;
        e.point.Yk = c.cy;
        return;
    }
    ProjeterEcran(e, c);
}

PlumeCiel::~PlumeCiel() { Style(0); }

void PlumeCiel::Style(int style) {
    if (style_ == style) return;
    style_ = style;
    s_.StyleTrait(style);
}

void PlumeCiel::Epaisseur(int pixels) {
    if (epaisseur_ == pixels) return;
    epaisseur_ = pixels;
    s_.EpaisseurTrait(pixels);
}

void PlumeCiel::Vers(double x, double y, Couleur c, bool visible) {
    // The line is drawn even when invisible, so the transparent style still moves the surface's
    // position with the pen.
    Style(visible ? 0 : 5);
    s_.Ligne(x_, y_, x, y, c);
    x_ = x;
    y_ = y;
}

double EcrireLignes(Surface& s, double x, double y, const std::string& texte) {
    std::size_t debut = 0;
    while (true) {
        const std::size_t fin = texte.find("\r\n", debut);
        const std::string ligne = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
        s.Position(x, y);
        s.Texte(ligne, 0);
        y += s.HauteurTexte(ligne);
        if (fin == std::string::npos) return y;
        // Skips both characters of the line break. A text ending in a line break therefore writes
        // one empty last line and returns the position below it.
        debut = fin + 2;
    }
}
