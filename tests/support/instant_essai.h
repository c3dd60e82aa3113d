#pragma once
// Sets the instant (UT) and computes its Julian day and the Sun, as most
// astronomy tests start.
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/soleil.h"

inline void InstantEtSoleil(Etat& e, double an, double mo, double jo, double he) {
    e.instant.An = an;
    e.instant.Mo = mo;
    e.instant.Jo = jo;
    e.instant.He = he;
    JourJulien(e);
    Ephemerides(e);
}
