/*
 * Writes segments and crosses as point records via AjoutPointXY; Croix draws each pair of arms
 * with Trait around p.
 */
#include "graphics/traits.h"

#include "core/etat.h"
#include "graphics/ajout_point_xy.h"

void Trait(Etat& e, PointMm a, PointMm b, int couleur, int largeur, int style, const std::string& c1,
           const std::string& c2, const std::string& c3) {
    struct Record {
        PointMm p;
        int style;
        const std::string& commentaire;
    };
    // Style 5 lifts the pen at a, so the stroke never joins the previous record's point.
    for (const Record& r : {Record{a, 5, c1}, Record{a, style, c2}, Record{b, style, c3}}) {
        double x = r.p.x;
        // Local copies go to AjoutPointXY, keeping a, b and the caller's comments out of its
        // reach.
        std::string c = r.commentaire;
        AjoutPointXY(e, x, r.p.y, couleur, r.style, largeur, c);
    }
}

void Croix(Etat& e, PointMm p, int couleur, int largeur, int style, const CommentairesTrait& horizontal,
           const CommentairesTrait& vertical, bool verticalDAbord) {
    const double d = e.graphismes.DemiCroix;
    auto h = [&] {
        // Example: p = (10, 20) with DemiCroix 3 gives the arm from (7, 20) to (13, 20).
        Trait(e, {p.x - d, p.y}, {p.x + d, p.y}, couleur, largeur, style, horizontal.c1, horizontal.c2, horizontal.c3);
    };
    auto v = [&] {
        Trait(e, {p.x, p.y - d}, {p.x, p.y + d}, couleur, largeur, style, vertical.c1, vertical.c2, vertical.c3);
    };
    if (verticalDAbord) {
        v();
        h();
    } else {
        h();
        v();
    }
}
