#pragma once
// Values that the compass prism and the universal dial (polar-style family) keep
// for the whole run of the program: the view of the prism and the answers of the universal
// dial, with the ring radii its shape 1 carries from one point to the next.
#include <optional>
#include <string>

#include "core/reponse_retenue.h"

struct EtatPrismeUniversel {
    // The dial these answers were given for: another dial starts from none.
    std::optional<CadranDeLaReponse> Cadran;

    // Answer to the prism's view question (6 from the south, 7 from the
    // north); 0 asks it again.
    int ReponseVuePrisme = 0;

    // Universal dial: the shape's text and its number, the size coefficient,
    // the direction of the latitudes (> 0: from the largest down), the answer
    // to the single-latitude question.
    std::string TexteFormeUniverselle;
    double FormeUniverselle = 0;
    double CoefTailleUniverselle = 0;
    double SensLatitudes = 0;
    std::string TexteLatitudeChoisie;
    // The range of latitudes of the current run.
    double LatitudeMini = 20, LatitudeMaxi = 70;
    // Shape 1's noon radii: at the range's bounds, and at the last point.
    double RayonLatMini = 0, RayonLatMaxi = 0, RayonLatPrecedent = 0;
    bool operator==(const EtatPrismeUniversel&) const = default;
};
