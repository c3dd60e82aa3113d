#pragma once
// The point file as its labels know it: the size of a leading part of it and
// a 64-bit digest of those bytes. The digest of bytes appended is carried on
// from the digest of what was there, so that a file that only grows is never
// read again to be named.
//
// The digest takes the bytes as 64-bit words (the first byte the lowest),
// dealt in turn to four lanes, each word mixed into its lane by a step that
// is one-to-one in the word: a change within one word always changes the
// digest. The four lanes work independently, which makes it several times
// faster than a byte-by-byte digest on a drawing of megabytes. Where the bytes
// are cut between two appends does not matter.
#include <array>
#include <cstdint>
#include <string_view>

struct EmpreinteXY {
    std::uintmax_t taille = 0;
    std::uint64_t somme = 0;
    bool operator==(const EmpreinteXY&) const = default;
};

// The running digest of bytes given in any number of pieces.
class SommeXY {
public:
    void Ajouter(std::string_view octets);
    std::uintmax_t Taille() const { return taille_; }
    // The digest of every byte given so far.
    std::uint64_t Valeur() const;
    EmpreinteXY Empreinte() const { return {taille_, Valeur()}; }
    bool operator==(const SommeXY&) const = default;

private:
    std::array<std::uint64_t, 4> voies_{0x243f6a8885a308d3ull, 0x13198a2e03707344ull, 0xa4093822299f31d0ull,
                                        0x082efa98ec4e6c89ull};
    std::uint64_t attente_ = 0;  // the bytes of the word begun, the first the lowest
    std::uintmax_t taille_ = 0;
};

EmpreinteXY EmpreinteDe(std::string_view octets);

// The digest of the label files of version 1: 64-bit FNV-1a of the bytes,
// byte by byte, from SommeFnvVide. Read only, so that a drawing kept by an
// earlier copy keeps its labels.
inline constexpr std::uint64_t SommeFnvVide = 14695981039346656037ull;
std::uint64_t SommerFnv(std::uint64_t h, std::string_view octets);

// The point file as the program last wrote or read it: the digest of all its
// bytes and its last byte ('\n' for an empty file), which tells whether its
// last line is whole.
struct FichierXYConnu {
    SommeXY somme;
    char dernier = '\n';
    // The bytes appended at its end.
    void Prolonger(std::string_view octets) {
        somme.Ajouter(octets);
        if (!octets.empty()) dernier = octets.back();
    }
    std::uintmax_t Taille() const { return somme.Taille(); }
    EmpreinteXY Empreinte() const { return somme.Empreinte(); }
    bool operator==(const FichierXYConnu&) const = default;
};
