#pragma once
// A Bedos board's reading made by the test: the shadow tip of a style of
// 100 mm on a south wall, for the Sun at a given hour angle on 8 September
// 2010 at 46.2 N, 6.09 E (the self-test's day and place), the program's true
// Sun raised by its refraction.
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/horizon.h"
#include "core/trigo.h"
#include "support/plateforme_scriptee.h"
#include "tools/planchette.h"

namespace ombre_essai {

// The tip for the Sun at hour angle H (degrees), x right and y up, mm.
struct Ombre {
    double x, y;
};
inline Ombre OmbreMurSud(double H) {
    EtatDeTest t;
    Etat& e = t.e;
    e.lieu.Phi = 46.2;
    e.lieu.Lg = -6.09;
    e.instant.An = 2010;
    e.instant.Mo = 9;
    e.instant.Jo = 8;
    e.instant.He = 12;
    JourJulien(e);
    SoleilDeLaLecture(e);
    e.instant.He = e.astre.TP + H / 15;
    JourJulien(e);
    SoleilDeLaLecture(e);
    const double h = e.astre.ha + Réfraction_pour_h_vraie(e.astre.ha);
    return {100 * tanD(e.astre.Az), -100 * tanD(h) / cosD(e.astre.Az)};
}

// The transit (UT hours) on that day at that place.
inline double TransitEssai() {
    EtatDeTest t;
    t.e.lieu.Lg = -6.09;
    t.e.instant.An = 2010;
    t.e.instant.Mo = 9;
    t.e.instant.Jo = 8;
    t.e.instant.He = 12;
    JourJulien(t.e);
    SoleilDeLaLecture(t.e);
    return t.e.astre.TP;
}

}  // namespace ombre_essai
