#pragma once
// The texts a test types into a field or an input box that declares what it
// takes, and whether the field must take them: a text with no number, a
// value past each end of its range, its example followed by another field's
// unit, and its example followed by a compass letter (taken, with its side,
// where the field takes letters; refused elsewhere).
#include <cmath>
#include <string>
#include <vector>

#include "core/nombres.h"
#include "core/saisie_nombres.h"

struct TexteSonde {
    std::string texte;
    bool pris = false;  // the field must take it
};

inline std::vector<TexteSonde> TextesSondes(const NombreAttendu& a) {
    std::vector<TexteSonde> t = {{"abc", false}};
    if (a.min > -kNombreSaisiLimite) t.push_back({TexteBorne(a.min - 1), false});
    if (a.max < kNombreSaisiLimite) t.push_back({TexteBorne(a.max + 1), false});
    // Hours in a field that is not one of hours, else millimetres.
    std::string autre = "h";
    for (const std::string& u : a.unites)
        if (u.find('h') != std::string::npos) autre = "mm";
    t.push_back({a.exemple + " " + autre, false});
    const double v = LireNombreTape(a.exemple).value_or(1);
    const std::string sansSigne = TexteBorne(std::fabs(v));
    if (a.lettres == Lettres::NordSud)
        t.push_back({sansSigne + " S", true});
    else if (a.lettres == Lettres::OuestEst)
        t.push_back({sansSigne + " E", true});
    else
        t.push_back({a.exemple + " E", false});
    return t;
}
