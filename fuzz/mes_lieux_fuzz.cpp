// Fuzzing of the place-file reader: any content gives its records without a
// fault, and each record written back reads as the same record (a line break
// or another control character in a text being written as a blank).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/mes_lieux.h"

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
    for (const LieuEnregistre& l : LireLieux(contenu)) {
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
