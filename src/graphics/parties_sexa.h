#pragma once
// The part texts a sexagesimal conversion leaves in the state (SexaDeg,
// SexaMin, SexaSec), kept with a text made once and put back each time that
// text is used again: the state is then left as if it had been made anew.
#include "core/etat_noyau.h"

struct PartiesSexa {
    TexteDiffere deg, min, sec;
    // Those the state holds now.
    void Garder(const EtatNoyau& n) {
        deg = n.SexaDeg;
        min = n.SexaMin;
        sec = n.SexaSec;
    }
    void Rendre(EtatNoyau& n) const {
        n.SexaDeg = deg;
        n.SexaMin = min;
        n.SexaSec = sec;
    }
};
