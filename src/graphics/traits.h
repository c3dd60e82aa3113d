#pragma once
// Small shapes that the contours and the generators write record by record:
// the stroke (a segment as three records) and the construction cross.
#include <string>

struct Etat;

// A point of the drawing, millimetres.
struct PointMm {
    double x = 0, y = 0;
};
inline PointMm operator-(PointMm p) { return {-p.x, -p.y}; }

// A stroke from a to b: a pen-up record at a, then a and b with `style`;
// the three comments in that order. The records are written with the
// Sun's altitude as the caller left it.
void Trait(Etat& e, PointMm a, PointMm b, int couleur, int largeur, int style, const std::string& c1,
           const std::string& c2, const std::string& c3);

// The two strokes of a cross at p, each arm e.graphismes.DemiCroix long:
// the horizontal one then the vertical one (or the vertical one first), each
// with its three comments.
struct CommentairesTrait {
    std::string c1, c2, c3;
};
void Croix(Etat& e, PointMm p, int couleur, int largeur, int style, const CommentairesTrait& horizontal,
           const CommentairesTrait& vertical, bool verticalDAbord = false);
