#pragma once
// The standard 16-colour palette that drawings name by index (0 black, 8 dark
// grey, 9 light blue, 11 light cyan, 12 light red, 13 light magenta, 14 yellow,
// 15 white), as 0xBBGGRR colours.
#include <array>

#include "platform/surface.h"

inline constexpr std::array<Couleur, 16> PaletteStandard = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// Colour of palette index i; an index outside 0 to 15 gives black, so a
// stored or typed index never reads outside the table.
inline Couleur CouleurPalette(int i) {
    return i >= 0 && i < static_cast<int>(PaletteStandard.size()) ? PaletteStandard[static_cast<std::size_t>(i)] : 0;
}
