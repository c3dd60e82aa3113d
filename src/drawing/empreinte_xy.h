#pragma once
// The point file as its labels know it: the size of a leading part of it and
// the 64-bit FNV-1a digest of those bytes. The digest of bytes appended is
// carried on from the digest of what was there, so that a file that only
// grows is never read again to be named.
#include <cstdint>
#include <string_view>

struct EmpreinteXY {
    std::uintmax_t taille = 0;
    std::uint64_t somme = 0;
    bool operator==(const EmpreinteXY&) const = default;
};

inline constexpr std::uint64_t SommeFnvVide = 14695981039346656037ull;

// The digest carried on over more bytes.
inline std::uint64_t SommerFnv(std::uint64_t h, std::string_view octets) {
    for (unsigned char c : octets) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

inline EmpreinteXY EmpreinteDe(std::string_view octets) { return {octets.size(), SommerFnv(SommeFnvVide, octets)}; }

// The point file as the program last wrote or read it: the digest of all its
// bytes and its last byte ('\n' for an empty file), which tells whether its
// last line is whole.
struct FichierXYConnu {
    EmpreinteXY xy{0, SommeFnvVide};
    char dernier = '\n';
    // The bytes appended at its end.
    void Prolonger(std::string_view octets) {
        xy.taille += octets.size();
        xy.somme = SommerFnv(xy.somme, octets);
        if (!octets.empty()) dernier = octets.back();
    }
    bool operator==(const FichierXYConnu&) const = default;
};
