// Fuzzing of the typed-number reader, through which every field, box and file
// number passes: any text reads without fault to a finite number; blanks before
// it and anything after it that is no digit change nothing; the number's text
// reads back to the same number within its 15 significant digits; the 16-bit
// conversion keeps to the nearest whole number or refuses. The reader of what
// the user types takes a number or nothing: what it takes, the file reader
// reads the same (a decimal comma aside), and blanks around it change nothing;
// a field refuses exactly what it cannot read within its range, compass
// letters included.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/nombres.h"
#include "core/saisie_nombres.h"

namespace {

bool MemesBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string texte(reinterpret_cast<const char*>(donnees), taille);
    const double v = LireNombre(texte);
    if (!std::isfinite(v)) std::abort();
    if (!MemesBits(LireNombre(" " + texte), v)) std::abort();
    if (!MemesBits(LireNombre(texte + "x"), v)) std::abort();

    const double relu = LireNombre(TexteNombre(v));
    if (!std::isfinite(relu) || std::fabs(relu - v) > 1e-14 * std::fabs(v)) std::abort();
    if (!MemesBits(LireNombre(TexteNombreSansBlanc(v)), relu)) std::abort();

    if (const auto entier = VersEntier16(v)) {
        if (std::fabs(*entier - v) > 0.5) std::abort();
    } else if (v >= -32768 && v <= 32767) {
        std::abort();
    }

    const auto tape = LireNombreTape(texte);
    const bool sansVirgule = texte.find(',') == std::string::npos;
    if (tape) {
        if (!std::isnan(*tape) && std::isfinite(*tape) && sansVirgule && !MemesBits(*tape, LireNombre(texte)) &&
            !(*tape == 0 && LireNombre(texte) == 0))
            std::abort();
        const auto entoure = LireNombreTape(" " + texte + " ");
        if (!entoure || !MemesBits(*entoure, *tape)) std::abort();
        if (LireNombreTape(texte + "x")) std::abort();
    }
    // A latitude field also takes a compass letter after the number (N, S):
    // it refuses exactly what does not read as a latitude within its range,
    // and a text without a letter reads there as the plain typed reader reads it.
    const auto latitude = ValeurSaisie(texte, AttenduLatitude());
    const std::string refus = RefusSaisie(texte, AttenduLatitude());
    if (refus.empty() != (latitude && *latitude >= -90 && *latitude <= 90)) std::abort();
    if (SeparerLettre(texte).lettre == 0 && latitude.has_value() != tape.has_value()) std::abort();
    return 0;
}
