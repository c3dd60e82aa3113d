#pragma once
// The label anchor tables of a drawing: where the hour numerals, index
// numbers, zodiac signs, point letters, star names and star discs are written
// over the lines of the point file. The generators store an anchor (x, y in
// millimetres at full size) and set the entry's flag cell to 1; the label
// writers draw exactly the entries whose flag holds 1; the erase of the point
// file clears the flags.
//
// Every access goes through the checked cell: an index outside the table
// reads as 0 and stores nothing.
#include <array>
#include <cstddef>
#include <string>

struct Etat;

// A table of doubles with the given dimensions, all 0 at start.
template <std::size_t... N>
class TableEtiquettes {
public:
    static constexpr std::size_t Rang = sizeof...(N);

    // The cell at the indexes, nullptr when one of them is outside.
    template <class... I>
    double* Cellule(I... indices) {
        static_assert(sizeof...(I) == Rang, "one index per dimension");
        std::size_t k = 0;
        if (!Position(k, {static_cast<long long>(indices)...})) return nullptr;
        return &v_[k];
    }
    template <class... I>
    double Lire(I... indices) const {
        static_assert(sizeof...(I) == Rang, "one index per dimension");
        std::size_t k = 0;
        return Position(k, {static_cast<long long>(indices)...}) ? v_[k] : 0.0;
    }

    // The cell at an array of indexes, nullptr when one of them is outside.
    double* CelluleAux(const std::array<long long, Rang>& indices) {
        std::size_t k = 0;
        return Position(k, indices) ? &v_[k] : nullptr;
    }
    // Every cell in order with its indexes: f(indices, value).
    template <class F>
    void PourChaqueCellule(F&& f) const {
        std::array<long long, Rang> indices{};
        for (std::size_t k = 0; k < v_.size(); ++k) {
            f(indices, v_[k]);
            // The next cell's indexes, the last one the fastest.
            for (std::size_t d = Rang; d-- > 0;) {
                if (static_cast<std::size_t>(++indices[d]) < Dimensions[d]) break;
                indices[d] = 0;
            }
        }
    }

    bool operator==(const TableEtiquettes&) const = default;

private:
    static constexpr std::array<std::size_t, Rang> Dimensions{N...};
    static bool Position(std::size_t& k, std::array<long long, Rang> i) {
        k = 0;
        for (std::size_t d = 0; d < Rang; ++d) {
            if (i[d] < 0 || static_cast<std::size_t>(i[d]) >= Dimensions[d]) return false;
            k = k * Dimensions[d] + static_cast<std::size_t>(i[d]);
        }
        return true;
    }
    std::array<double, (N * ...)> v_{};
};

// The six tables, with the cells of one entry:
struct TablesEtiquettes {
    // (hour 0..25, 0 x / 1 y, 0 value / 1 flag, layer 0..5): x (h,0,0,L),
    // y upwards (h,1,0,L), flag (h,0,1,L).
    TableEtiquettes<26, 2, 2, 6> TabChiffresHoraires;
    // (number 0..90, ...) as the hour numerals, set 0..5.
    TableEtiquettes<91, 2, 2, 6> TabNombresGraphisme;
    // (sign 0..13, ...) as the hour numerals, set 0..1; signs 1 (Aries) to 12.
    TableEtiquettes<14, 2, 2, 2> TabSignesZodiaque;
    // (character code 0..130, 0, ...): x (c,0,0,0), y downwards (c,0,1,0),
    // flag (c,0,0,1).
    TableEtiquettes<131, 2, 2, 2> TabLettresPoints;
    // (row of the named-star table 0..150, column, 0 value / 1 flag): x (r,0,0),
    // y downwards (r,1,0), flag (r,0,1).
    TableEtiquettes<151, 3, 2> TabNomsEtoilesPos;
    // The same with the diameter in mm at (r,2,0).
    TableEtiquettes<151, 4, 2> TabDisquesEtoiles;
    // What the star rows index, as the drawing that stored the anchors found
    // it: the text of each row's name and the named-star table's last row.
    // The anchors pass with them, whatever later fills the shared star arrays.
    std::array<std::string, 151> NomsEtoiles;
    int NbEtoiles = 0;
    bool operator==(const TablesEtiquettes&) const = default;
};

// Clears the flag cells that the writers read: hour numerals rows 0..25 of
// layers 0..4, zodiac signs rows 0..12 of both sets, point letters 0..130,
// star names and discs rows 0..150, index numbers rows 0..90 of sets 0..5.
// Coordinates are kept; layer 5 of the hour numerals and sign row 13 are
// read by no writer and left alone.
void Tables_Etiquettes_Effacer(Etat& e);
