#pragma once
// The texts a latitude field is tried with, and what each must give: the
// French refusal (empty: taken) and the latitude then saved. What an emptied
// field gives is the page's own.
#include <string>
#include <vector>

struct LatitudeTapee {
    std::string tape;
    std::string refus;  // empty: accepted
    double phi;
};

inline std::vector<LatitudeTapee> LatitudesTapees(const std::string& refusDuChampVide) {
    const std::string pasUnNombre =
        " » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85";
    return {
        {"abc", "« abc" + pasUnNombre, 0},
        {"", refusDuChampVide, 0},
        {" 12,5 ", "", 12.5},
        {"12.5.3", "« 12.5.3" + pasUnNombre, 0},
        {"1e400",
         "« 1e400 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85", 0},
        {"20x6", "« 20x6" + pasUnNombre, 0},
        {"-", "« -" + pasUnNombre, 0},
        {"+3", "", 3},
    };
}
