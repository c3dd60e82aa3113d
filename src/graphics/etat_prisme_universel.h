#pragma once
// The answers that the compass prism and the universal dial (polar-style
// family) keep for the dial they were given for: the view of the prism and
// the universal dial's questions, with the flag that says they were asked.
// The values of one run of the universal dial (its range of latitudes and
// the ring radii its shape 1 carries from one point to the next) are the
// run's own, apart.
#include <optional>
#include <string>

#include "core/reponse_retenue.h"

struct EtatPrismeUniversel {
    // The dial these answers were given for: another dial starts from none.
    std::optional<CadranDeLaReponse> Cadran;

    // Answer to the prism's view question (6 from the south, 7 from the
    // north); 0 asks it again.
    int ReponseVuePrisme = 0;

    // Universal dial: 0 asks its questions again (an express drawing of page
    // 6, an erase of the point file, another dial); -1 once they are asked.
    int UniverselDejaDemande = 0;
    // The shape's text and its number, the size coefficient, the direction
    // of the latitudes (> 0: from the largest down), the answer to the
    // single-latitude question.
    std::string TexteFormeUniverselle;
    double FormeUniverselle = 0;
    double CoefTailleUniverselle = 0;
    double SensLatitudes = 0;
    std::string TexteLatitudeChoisie;
    bool operator==(const EtatPrismeUniversel&) const = default;
};

// One run of the universal dial: established at its start.
struct TraceUniversel {
    // The range of latitudes.
    double LatitudeMini = 20, LatitudeMaxi = 70;
    // Shape 1's noon radii: at the range's bounds, and at the last point.
    double RayonLatMini = 0, RayonLatMaxi = 0, RayonLatPrecedent = 0;
    bool operator==(const TraceUniversel&) const = default;
};
