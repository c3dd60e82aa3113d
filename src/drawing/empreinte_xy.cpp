#include "drawing/empreinte_xy.h"

#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t Multiplicateur = 0x9e3779b97f4a7c15ull;

// One word into a lane: each of the three steps is one-to-one.
inline std::uint64_t Melanger(std::uint64_t voie, std::uint64_t mot) {
    voie = (voie ^ mot) * Multiplicateur;
    return voie ^ (voie >> 29);
}

// Eight bytes as a word, the first the lowest, whatever the machine's order.
inline std::uint64_t Mot(const unsigned char* p) {
    std::uint64_t m = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&m, p, sizeof m);
    } else {
        for (int i = 7; i >= 0; --i) m = (m << 8) | p[i];
    }
    return m;
}

}  // namespace

void SommeXY::Ajouter(std::string_view octets) {
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
    const auto* fin = p + octets.size();
    // The word begun is completed byte by byte.
    while (p != fin && taille_ % 8 != 0) {
        attente_ |= static_cast<std::uint64_t>(*p++) << (8 * (taille_ % 8));
        if (++taille_ % 8 == 0) {
            auto& v = voies_[(taille_ / 8 - 1) % 4];
            v = Melanger(v, attente_);
            attente_ = 0;
        }
    }
    // Whole words, four at a time from the first lane.
    auto voie = static_cast<std::size_t>((taille_ / 8) % 4);
    while (fin - p >= 8 && voie != 0) {
        voies_[voie] = Melanger(voies_[voie], Mot(p));
        p += 8;
        taille_ += 8;
        voie = (voie + 1) % 4;
    }
    while (fin - p >= 32) {
        voies_[0] = Melanger(voies_[0], Mot(p));
        voies_[1] = Melanger(voies_[1], Mot(p + 8));
        voies_[2] = Melanger(voies_[2], Mot(p + 16));
        voies_[3] = Melanger(voies_[3], Mot(p + 24));
        p += 32;
        taille_ += 32;
    }
    while (fin - p >= 8) {
        voies_[voie] = Melanger(voies_[voie], Mot(p));
        p += 8;
        taille_ += 8;
        voie = (voie + 1) % 4;
    }
    // The rest begins a word.
    for (; p != fin; ++p, ++taille_) attente_ |= static_cast<std::uint64_t>(*p) << (8 * (taille_ % 8));
}

std::uint64_t SommeXY::Valeur() const {
    std::uint64_t h = static_cast<std::uint64_t>(taille_);
    for (std::uint64_t v : voies_) h = Melanger(h, v);
    h = Melanger(h, attente_);
    return Melanger(h, h >> 32);
}

EmpreinteXY EmpreinteDe(std::string_view octets) {
    SommeXY s;
    s.Ajouter(octets);
    return s.Empreinte();
}

std::uint64_t SommerFnv(std::uint64_t h, std::string_view octets) {
    for (unsigned char c : octets) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}
