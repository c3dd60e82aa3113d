/*
 * Derives the folded-style triangle of a polar-style dial from Ro and Psi, its base taken from
 * LongueurSousStylaire.
 */
#include "graphics/styles_polaires.h"

#include <algorithm>
#include <cmath>

#include "core/nombres.h"
#include "core/trigo.h"

double LongueurSousStylaire(double Ro) {
    const double c = std::fabs(cosD(Ro));
    // 1.2 / c reaches the 1.35 cap once |cos Ro| drops below about 0.889.
    if (c == 0) return 1.35;
    return std::min(1.2 / c, 1.35);
}

StylesRabattus StylesRabattusSurLeCadran(double Ro, double Psi) {
    StylesRabattus s;
    s.R = LongueurSousStylaire(Ro);
    s.F = s.R / cosD(std::fabs(Psi));
    s.A = Ro - std::fabs(Psi) * Sgn(Ro + 0.000001) + 180;
    return s;
}
