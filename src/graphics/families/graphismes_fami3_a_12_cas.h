#pragma once
// What the generators of families 3, 5 to 8, 10 and 12 share: the record of
// a point given in unit segments, rounded to millimetres.
#include <cmath>
#include <string>

#include "core/etat.h"
#include "core/nombres.h"
#include "graphics/contrat_generateur.h"

namespace fami3a12 {

// x = Arrondi(X * Unite, d), y = Arrondi(Y * Unite, d), with the night rule
// off; TexteCom keeps the comment.
inline void PointUnite(Etat& e, double X, double Y, int couleur, int style, int largeur, const std::string& com,
                       int d = 2) {
    const double U = e.dimensions.Unite;
    e.graphismes.TexteCom = com;
    AjoutPointFixe(e, Arrondi(X * U, d), Arrondi(Y * U, d), couleur, style, largeur, com);
}

// A tick in three records: pen up at its first end, drawn there, drawn to
// its other end; the comments of the three records given apart.
inline void TraitUnite(Etat& e, double X1, double Y1, double X2, double Y2, int couleur, int largeur,
                       const std::string& c1, const std::string& c2, const std::string& c3) {
    PointUnite(e, X1, Y1, couleur, 5, largeur, c1);
    PointUnite(e, X1, Y1, couleur, 0, largeur, c2);
    PointUnite(e, X2, Y2, couleur, 0, largeur, c3);
}

// The same with one comment on the three records and d decimals.
inline void TraitUnite3(Etat& e, double X1, double Y1, double X2, double Y2, int couleur, int largeur,
                        const std::string& com, int d = 3) {
    PointUnite(e, X1, Y1, couleur, 5, largeur, com, d);
    PointUnite(e, X1, Y1, couleur, 0, largeur, com, d);
    PointUnite(e, X2, Y2, couleur, 0, largeur, com, d);
}

// v is a whole multiple of m.
inline bool Multiple(double v, double m) { return std::fmod(v, m) == 0; }

}  // namespace fami3a12
