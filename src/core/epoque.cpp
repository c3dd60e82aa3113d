#include "core/epoque.h"

#include <algorithm>
#include <cmath>

#include "core/calendrier.h"
#include "core/nombres.h"

Epoque EpoqueDe(double An, double Mo, double Jo, double He) {
    Epoque ep{An, Mo, Jo, He, true};
    if (Jo == 0 || Mo == 0 || Mo == 13) {
        const DateJulienne d = DateDuJourJulien(JourJulienDeLaDate(An, Mo, Jo, 12));
        ep.An = d.An;
        ep.Mo = d.Mo;
        ep.Jo = d.Jo;
    } else if (Mo >= 1 && Mo <= 12 && Jo > 1) {
        // A day the month lacks in that year (a year changed under 29
        // February, or under a day the Gregorian reform left out): the last
        // day before it that the month has.
        ep.Jo = std::min(Jo, static_cast<double>(DernierJourDuMois(An, Mo)));
        while (ep.Jo > 1 && !JourDuCalendrier(An, Mo, ep.Jo)) ep.Jo -= 1;
    }
    return ep;
}

HeureEnParties PartiesDeLHeure(double He) {
    const double a = std::fabs(He) + 0.01 / 3600;
    double h = Fix(a);
    const double f = a - h;
    double m = Fix(60 * f);
    double s = Fix(3600 * f - 60 * m + 0.5);
    if (s >= 60) {
        s = 0;
        m += 1;
    }
    if (m >= 60) {
        m = 0;
        h += 1;
    }
    if (He < 0) h = -h;
    return {h, m, s};
}

TextesEpoque TextesDeLEpoque(const Epoque& ep) {
    const HeureEnParties p = PartiesDeLHeure(ep.He);
    return {TexteNombre(ep.Jo),        TexteNombre(ep.Mo),         TexteNombre(ep.An),
            TexteNombre(p.H) + "h.UT ", TexteNombre(p.M) + " mn ", TexteNombre(p.S) + " s.",
            ArrondiTexte(ep.He, 3)};
}
