/*
 * Computes page 8's geometry and box texts, reads the scale box and turns a pointer drag into a
 * centring, without any widget; the page applies the results. The scale text is checked by
 * RefusSaisie before ValeurSaisie reads it, both against the same AttenduEchelle description. A
 * left drag always yields the offset text, but yields pending offsets only when they can be used.
 */
#include "drawing/vue_page8.h"

#include <cmath>
#include <limits>

#include "core/etat.h"
#include "core/nombres.h"
#include "catalogue/listes_indications.h"
#include "core/saisie_unites.h"

GeometriePage8 GeometrieForm8(const TailleEcran& ecran) {
    GeometriePage8 g;
    // For a 15000 by 24000 twip screen at 56.7 twips a millimetre: height 14943.3, width 14943.3 ×
    // 1.41 ≈ 21070, under 23943.3, so it is kept.
    g.hauteurPage = ecran.hauteur - TwipsParMm;
    g.largeurPage = g.hauteurPage * 1.41;
    if (g.largeurPage > ecran.largeur - TwipsParMm) g.largeurPage = ecran.largeur - TwipsParMm;
    // 15 × 56.5 gives the 847.5 twips from the top.
    g.imageHaut = 15 * 56.5;
    g.imageGauche = TwipsParMm;
    g.imageLargeur = g.largeurPage - 2 * TwipsParMm;
    g.imageHauteur = g.hauteurPage - 30 * TwipsParMm;
    return g;
}

std::string TexteEchelleChargement(double Echelle) { return TexteEchelle(Echelle) + "  " + "  pour cent (%) "; }

std::string TexteEchelleRemiseAZero(double Echelle) { return TexteNombre(Echelle) + "  " + " pour cent (%)"; }

std::string TexteDecalagesPrevus(double x, double y) {
    return " x = " + ArrondiTexte(x, 1) + " mm,  y = " + ArrondiTexte(y, 1) + " mm";
}

// From a ten-thousandth to a thousand times the drawing's own size: beyond,
// the point file's coordinates no longer fit the picture's scale. The unit
// as the page writes it, in any case.
NombreAttendu AttenduEchelle() {
    // Accepted from 0.01 to 100000 per cent, with "100" as the example text.
    NombreAttendu a{"l'échelle en pour cent", "100", 0.01, 100000};
    a.unites = {"pour cent (%)", "pour cent", "%"};
    return a;
}

std::string RefusEchelle(const std::string& texte) { return RefusSaisie(texte, AttenduEchelle()); }

std::optional<double> EchelleDuTexte(const std::string& texte) {
    // The refusal check runs first, so ValeurSaisie only ever sees accepted text.
    if (!RefusEchelle(texte).empty()) return std::nullopt;
    return ValeurSaisie(texte, AttenduEchelle());
}

std::optional<Centrage> CentrageParPointeur(const Etat& e, int boutons, double px, double py, double Wp, double Hp,
                                            double s) {
    if (boutons != 1) return std::nullopt;
    // Half the picture's width in twips is turned into millimetres, so dx is the pointer's
    // distance from the picture's centre plus the offset in force.
    const float dx = Simple(px - Wp / 2 / TwipsParMm + e.dimensions.Decalage_X);
    const float dy = Simple(py - Hp / 2 / TwipsParMm + e.dimensions.Decalage_Y);
    Centrage c;
    // y is negated so that the box reads upwards as positive, while dy itself keeps the picture's
    // downward sense.
    c.texteDecalages = " x = " + ArrondiTexte(dx, 1) + " mm,  y = " + ArrondiTexte(-dy, 1) + " mm ";
    const double Echelle = e.dimensions.Echelle;
    if (Echelle != 0) {
        // With dx 10 mm, s 200 and Echelle 100, the pending x offset is 20.
        const double x = s * dx / Echelle, y = s * dy / Echelle;
        // The offsets are kept in single precision: beyond it they are refused.
        constexpr double plusGrand = std::numeric_limits<float>::max();
        // A NaN fails both comparisons, so offsets that are not numbers stay unset, just like ones
        // that are too large.
        if (std::fabs(x) <= plusGrand && std::fabs(y) <= plusGrand) {
            c.prevuX = x;
            c.prevuY = y;
        }
    }
    return c;
}
