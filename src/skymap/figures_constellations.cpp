// The constellation figures: the table written into the shared star arrays,
// and the layer that joins its points with white lines.
#include "skymap/figures_constellations.h"

#include "bodies/precession.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "platform/palette.h"
#include "skymap/carte_ciel.h"
#include "skymap/outils_ciel.h"

void Table_Figures_Constellations(Etat& e) {
    const auto& lignes = Figures_Constellations();
    for (int i = 1; i <= NbLignesFigures; ++i) {
        const LigneFigure& l = lignes[static_cast<std::size_t>(i - 1)];
        auto& rangee = e.astres.TabEtoiles[static_cast<std::size_t>(i)];
        rangee[1] = Decimaliser(l.ah, l.am, l.as) * 15;
        rangee[2] = Decimaliser(l.dd, l.dm, l.ds);
        rangee[3] = l.code;
    }
    e.ciel.NbPointsFigures = NbLignesFigures;
}

void VueDuCiel_Constellations(Etat& e, Surface& s, double R, double cy, double cx) {
    Table_Figures_Constellations(e);
    EtatAstres& as = e.astres;
    PlumeCiel plume(s);
    plume.Epaisseur(2);
    double codePrecedent = 0;
    int compteurPrecedent = 0;
    bool premier = true;
    for (int i = 1; i <= e.ciel.NbPointsFigures; ++i) {
        const auto& rangee = as.TabEtoiles[static_cast<std::size_t>(i)];
        const double code = rangee[3];
        // A blank row carries no point: the pen lifts there.
        if (code == 0) {
            codePrecedent = 0;
            continue;
        }
        as.Ad_Astre = rangee[1];
        as.De_Astre = rangee[2];
        Precession_Etoile(e);
        PlacerCorps(e, as.Ad_Astre, as.De_Astre, {R, cy, cx});
        if (e.ciel.CompteurPoints == compteurPrecedent) {
            // The first row only places the pen (no figure has code 0).
            if (premier) plume.Placer(e.point.Xk, e.point.Yk);
            plume.Vers(e.point.Xk, e.point.Yk, CouleurPalette(15), code == codePrecedent);
        } else {
            plume.Placer(e.point.Xk, e.point.Yk);
        }
        premier = false;
        codePrecedent = code;
        compteurPrecedent = e.ciel.CompteurPoints;
    }
}
