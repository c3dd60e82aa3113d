#pragma once
// The cases of the family-1 generator, by graphism, and what they share.
#include <string>

#include "core/nombres.h"
#include "graphics/traits.h"

struct Etat;

void Graphisme5040(Etat& e);  // equatorial dial
void Graphisme5100(Etat& e);  // square and radial plane dials
void Graphisme5320(Etat& e);  // sinuous lines of one hour or of 4 to 21 h
void Graphisme5360(Etat& e);  // ellipses of the column dial
void Graphisme5620(Etat& e);  // date lines of the seasons or their thirds
void Graphisme5900(Etat& e);  // the line of one chosen date
void Graphisme6200(Etat& e);  // the flat keel of the armillary dial
void Graphisme6540(Etat& e);  // styles folded onto the dial
void Graphisme6550(Etat& e);  // polar style parallel to the plane

namespace fami1 {

// The shared hour He as a counted loop's variable: set before each turn,
// and left one step past the end, as later code reads it.
template <class Corps>
void BouclePourHeure(Etat& e, double debut, double fin, double pas, Corps&& corps);

// The Sun of De and aH: Azimut_et_hauteur, Angles_YGK_Et_GKS, Angle_YCK;
// then, with Lv set to `lv` (the date these dials read), the shadow point.
void PointDatéDuSoleil(Etat& e, double lv);

// True when the shadow point is to be drawn (both statuses empty).
bool PointValide(const Etat& e);

// x = Arrondi(Xk x Unite, 2), y likewise: the shadow point in millimetres.
PointMm PointOmbreMm(const Etat& e);

// The zodiac sign 1 (Bélier) to 12 of an ecliptic longitude, degrees.
int SigneDeLaLongitude(double lv);

// Whether a quotient is a whole number (equal to its nearest integer).
inline bool Entier(double q) { return q == ArrondiPair(q); }

// One record; the caller's variables are not touched.
void Ecrire(Etat& e, PointMm p, int couleur, int style, int largeur, const std::string& commentaire);

// An hour line from its outer point to its inner one: a stroke of three
// records while the unit segment is under 101 mm, else the ten-segment form
// (twelve records of one polyline: the outer point pen up and again, the
// nine points dividing it, the inner point).
struct CommentairesLigneHoraire {
    // Short form: the stroke's three comments.
    std::string court1, court2, court3;
    // Ten-segment form: the first and second outer records, the 8th and 9th
    // dividing points and the inner point; the others are empty.
    std::string premier, second, p8, p9, interne;
};
void LigneHoraire(Etat& e, PointMm exterieur, PointMm interieur, int couleur, int largeur,
                  const CommentairesLigneHoraire& c);

}  // namespace fami1

#include "core/etat.h"
#include "core/nombres.h"

template <class Corps>
void fami1::BouclePourHeure(Etat& e, double debut, double fin, double pas, Corps&& corps) {
    e.instant.He = BouclePour<double>(debut, fin, pas, [&](double he) {
        e.instant.He = he;
        corps();
        return true;
    });
}
