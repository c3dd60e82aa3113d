#include "graphics/families/hauteurs_priere.h"

#include <cmath>

#include "core/nombres.h"
#include "core/trigo.h"

double CorrectionLatitudePriere(double Phi) {
    const double a = std::fabs(Phi);
    if (!(a > 35)) return 0;
    const double c = Arrondi((a - 35) / 2, 1);
    return c > 13 ? 13 : c;
}

double HauteurFajr(double Phi) { return -19 + CorrectionLatitudePriere(Phi); }

double HauteurIcha(double Phi) { return -17 + CorrectionLatitudePriere(Phi); }

double RapportOmbreAshr(double Phi, double De) {
    // The sign of the latitude turns the declination toward the pole; the
    // equator counts as north, so that the noon shadow there still follows De.
    return std::fabs(tanD(std::fabs(Phi) - De * Hemisphere(Phi))) + 1;
}

double HauteurAshr(double Phi, double De) { return atnD(1 / RapportOmbreAshr(Phi, De)); }
