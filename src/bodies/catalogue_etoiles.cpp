/*
 * Loads the star catalogue's text records into numbered slots of the state, and takes single
 * records apart into numbers and trimmed texts. Remplir_Catalogue_Etoiles copies the records in
 * order from slot 1 and sets both counts to the last slot written. LireEnregistrementCatalogue
 * works on one record at a time and needs no fill first: the local Champ helper cuts each field
 * between its marker and the next.
 */
#include "bodies/catalogue_etoiles.h"

#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"

extern const std::array<const char*, NbEnregistrementsCatalogue> DonneesCatalogueEtoiles;

const std::array<const char*, NbEnregistrementsCatalogue>& EnregistrementsCatalogue() {
    return DonneesCatalogueEtoiles;
}

void Remplir_Catalogue_Etoiles(Etat& e) {
    auto& catalogue = e.astres.Catalogue;
    int compteur = 0;
    for (const char* enregistrement : DonneesCatalogueEtoiles) {
        // The counter is raised before the store, so record 1 goes to slot 1 and slot 0 keeps its
        // old text.
        ++compteur;
        // The slot vector has 1641 entries, so all 1628 records pass this test; it only stops a
        // write past the last slot.
        if (compteur < static_cast<int>(catalogue.size())) catalogue[compteur] = enregistrement;
    }
    e.astres.NbEtoiles = static_cast<std::int16_t>(compteur);
    e.astres.NbCatalogue = compteur;
}

namespace {

// The text from the end of `marque` to the start of `suivante` (or to the
// character before the last one when there is no next marker). Missing
// markers give an empty field.
std::string Champ(const std::string& e, const char* marque, const char* suivante) {
    const auto p = e.find(marque);
    if (p == std::string::npos) return {};
    // Each marker is three characters (backslash, digit, backslash), so the field starts right
    // after it.
    const auto debut = p + 3;
    std::size_t fin;
    if (suivante != nullptr) {
        fin = e.find(suivante);
        // The next marker, at its first occurrence, must not come before the field's start;
        // otherwise the length would be negative, so the field is empty.
        if (fin == std::string::npos || fin < debut) return {};
    } else {
        // The last field ends one character before the record's end, so a record that ends right
        // at the marker gives an empty field.
        if (e.size() < debut + 1) return {};
        fin = e.size() - 1;
    }
    return e.substr(debut, fin - debut);
}

}  // namespace

EtoileCatalogue LireEnregistrementCatalogue(const std::string& enregistrement) {
    EtoileCatalogue s;
    s.Ad = LireNombre(Champ(enregistrement, "\\1\\", "\\2\\"));
    s.De = LireNombre(Champ(enregistrement, "\\2\\", "\\3\\"));
    s.Lettre = SansBlancsAuxBouts(Champ(enregistrement, "\\3\\", "\\4\\"));
    s.Constellation = SansBlancsAuxBouts(Champ(enregistrement, "\\4\\", "\\5\\"));
    s.Magnitude = LireNombre(Champ(enregistrement, "\\5\\", nullptr));
    return s;
}
