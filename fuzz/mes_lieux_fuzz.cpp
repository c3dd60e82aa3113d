// Fuzzing of the place-file reader: any content gives its records without a
// fault, and each record written back reads as the same record (a line break
// or another control character in a text being written as a blank); every
// line that is not blank is either a record whose latitude and longitude read
// or named as not read, with its reason.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/mes_lieux.h"
#include "core/fichiers_texte.h"

namespace {

std::string SansSautDeLigne(std::string t) {
    for (char& c : t) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F) c = ' ';
    }
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
    std::vector<LigneLieuNonLue> nonLues;
    const std::vector<LieuEnregistre> lieux = LireLieux(contenu, &nonLues);
    std::size_t pleines = 0;
    for (const std::string& ligne : LignesDepuisOctets(SansMarqueUtf8(contenu)))
        pleines += ligne.find_first_not_of(" \t") != std::string::npos;
    std::size_t precedente = 0;
    for (const LigneLieuNonLue& n : nonLues) {
        const auto enregistrement = LireLigneLieu(n.texte);
        if (n.numero <= precedente || n.raison.empty() ||
            (enregistrement && RaisonLieuNonLu(*enregistrement).empty()))
            std::abort();
        precedente = n.numero;
    }
    if (lieux.size() + nonLues.size() != pleines) std::abort();
    for (const LieuEnregistre& l : lieux) {
        if (!CoordonneeDuLieu(l.latitude, AttenduLatitude()) || !CoordonneeDuLieu(l.longitude, AttenduLongitude()))
            std::abort();
        const auto relus = LireLieux(LigneLieu(l));
        if (relus.size() != 1) std::abort();
        const LieuEnregistre& r = relus.front();
        if (r.nom != SansSautDeLigne(l.nom) || r.latitude != SansSautDeLigne(l.latitude) ||
            r.longitude != SansSautDeLigne(l.longitude)) {
            std::abort();
        }
    }
    return 0;
}
