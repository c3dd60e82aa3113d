/*
 * Prints the point file on one printer page. ImpressionEnCours begins the document, and its
 * destructor puts the sheet state back to rest on every path, so an early return leaves no printer
 * page set. Dessin_Fichier_XY_Imprimante draws each record as a line from the previous placed
 * point. It then points the label writers at the page, adds the caption and ends through Terminer.
 */
#include "drawing/impression_dessin.h"

#include <algorithm>
#include <cmath>

#include "core/annee_des_tables.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/dessin_ecran.h"
#include "drawing/ecritures_etiquettes.h"
#include "graphics/point_xy.h"
#include "platform/palette.h"
#include "platform/surface.h"

namespace {

// The widest record width printed before its factor of 4 or 8, in dots.
constexpr int LargeurMaximale = 64;
// Line style for a stroke reached pen up, after a point that found no place on the paper.
constexpr int PlumeLevee = 5;

}  // namespace

int CouleurImprimee(int couleur) {
    // Every index other than 15 and 14 prints as it is on screen.
    if (couleur == 15) return 0;
    if (couleur == 14) return 6;
    return couleur;
}

ImpressionEnCours::~ImpressionEnCours() {
    FeuillePanneau& f = e_.dessin.feuille;
    f.Impression_Page = 0;
    f.Impression_Panneau = 0;
    f.Page = nullptr;
    // Ends the document only when Commencer got a page and Terminer has not already ended it.
    if (commence_) e_.plateforme.imprimante->Terminer();
    f.Apercu_Feuille = 0;
    e_.plateforme.systeme->Sablier(false);
}

Surface* ImpressionEnCours::Commencer(const std::string& titre) {
    Surface* page = e_.plateforme.imprimante->Commencer(false, titre);
    if (!page) return nullptr;
    commence_ = true;
    // From here on, coordinates are millimetres from the paper's corner.
    page->Echelle(0, 0, page->LargeurMm(), page->HauteurMm());
    return page;
}

bool ImpressionEnCours::Terminer() {
    FeuillePanneau& f = e_.dessin.feuille;
    f.Impression_Page = 0;
    f.Impression_Panneau = 0;
    f.Page = nullptr;
    e_.plateforme.systeme->Sablier(false);
    // Cleared before ending, so the destructor does not end the document a second time.
    commence_ = false;
    const bool imprime = e_.plateforme.imprimante->Terminer();
    if (imprime) e_.plateforme.systeme->Bip();
    return imprime;
}

std::string LegendeImpression(Etat& e) {
    const auto& dim = e.dimensions;
    const int typca = e.cadran.Typca;
    return "Phi " + ArrondiTexte(e.lieu.Phi, 2) + ",  Lg " + ArrondiTexte(e.lieu.Lg, 2) + ",  " + e.lieu.Lieu +
           ",  Dg " + ArrondiTexte(e.plan.Dg, 2) + ",  Z " + ArrondiTexte(e.plan.Z, 2) + " Unité" +
           TexteNombre(dim.Unite) + "mm. " + CrLf + Tab + "  Typ. " + TexteNombre(typca) + ",  " +
           e.cadran.Catalogue_Cadrans.NomVulgaire(typca) + " Umbrafex" + dim.AuteurDessin + " le " + DateCourte(e) +
           " à " + HeureDuJour(e) + CrLf + Tab + e.cadran.Composition_Dessin + " Echl :" + TexteNombre(dim.Echelle);
}

bool Dessin_Fichier_XY_Imprimante(Etat& e) {
    Systeme& systeme = *e.plateforme.systeme;
    FeuillePanneau& f = e.dessin.feuille;
    ImpressionEnCours impression(e);
    systeme.Sablier(true);
    systeme.Bip();

    std::string titre = SansBlancsAuxBouts(e.cadran.Catalogue_Cadrans.NomVulgaire(e.cadran.Typca));
    Surface* page = impression.Commencer(titre.empty() ? "Umbrafex" : titre);
    if (!page) return false;

    Vue vue;
    vue.largeur = ArrondiPair(page->LargeurMm());
    vue.hauteur = ArrondiPair(page->HauteurMm());
    vue.echelle = e.dimensions.Echelle;
    vue.decalageX = e.dimensions.Decalage_X;
    vue.decalageY = e.dimensions.Decalage_Y;
    vue.tourner = e.dessin.Rotation_Active == -1;
    // Example: a record of width 3 prints 12 dots, or 24 in bold; a width of 70 is first cut to
    // 64, giving 256 or 512.
    const int facteur = e.dessin.Gras == -1 ? 8 : 4;

    double x0 = 0, y0 = 0;  // the previous page point: the paper's corner at the start
    bool leverPlume = false;
    ParcourirFichierXY(e, [&](const PointXY& p) {
        const PointPlace q = PlacerPoint(e, p.x, -p.y, vue);
        if (!q.fini) {  // no place on the paper: the next point is reached pen up
            leverPlume = true;
            return;
        }
        // After a point with no place, the stroke to this point is a pen move, whatever the
        // record's own style.
        int style = leverPlume ? PlumeLevee : StyleDessine(p.Pointilles);
        leverPlume = false;
        int couleur = CouleurImprimee(p.Couleur);
        // A width below 1 has no pen: it prints 1 dot wide.
        int largeur = p.Gras < 1 ? 1 : std::min(p.Gras, LargeurMaximale) * facteur;
        // The dashed and dotted styles 1 to 4 keep their pattern only at 1 dot wide.
        if (style >= 1 && style <= 4) {
            largeur = 1;
            if (couleur != 12) couleur = 0;
        }
        page->StyleTrait(style);
        page->EpaisseurTrait(largeur);
        page->Ligne(x0, y0, q.X, q.Y, CouleurPalette(couleur));
        x0 = q.X;
        y0 = q.Y;
    });

    // The label writers draw on f.Page while Impression_Page is -1, so both are set before the
    // writers run; Terminer or the destructor clears them.
    f.Page = page;
    f.Impression_Page = -1;
    Ecriture_Lettres_Points(e);
    EcritureSurGraphismesChiffresGraphisme(e);
    EcritureSurGraphismesChiffresHoraires(e);
    Ecriture_Signes_Zodiaque(e);

    page->Police(page->PoliceEnUsage(), 10, false);
    page->Position(20, Int(vue.hauteur) - 50);
    page->Texte(LegendeImpression(e), 0);

    return impression.Terminer();
}
