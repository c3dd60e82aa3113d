#pragma once
// The star catalogue: 1628 records of stars down to magnitude 5.03, each a text
// "\1\<ra>\2\<dec>\3\<letter>\4\<constellation>\5\<magnitude>\" with the
// J2000.0 position in decimal degrees, the Bayer letter (5 characters), the
// constellation (4 characters) and the visual magnitude (6 characters).
#include <array>
#include <string>

struct Etat;

inline constexpr int NbEnregistrementsCatalogue = 1628;

// The records in the catalogue's order (slot k is element k - 1).
const std::array<const char*, NbEnregistrementsCatalogue>& EnregistrementsCatalogue();

// Writes the records into slots 1 to 1628 of Catalogue, then sets NbEtoiles
// and NbCatalogue to 1628. Slot 0 and the slots above stay as they were.
void Remplir_Catalogue_Etoiles(Etat& e);

// A record taken apart as the readers do: each field runs from the end of its
// marker (its first occurrence) to the start of the next marker; the
// magnitude stops before the closing backslash. Letter and constellation are
// trimmed of their blanks.
struct EtoileCatalogue {
    double Ad = 0;  // right ascension, degrees
    double De = 0;  // declination, degrees
    std::string Lettre;
    std::string Constellation;
    double Magnitude = 0;
};
EtoileCatalogue LireEnregistrementCatalogue(const std::string& enregistrement);
