/*
 * Holds the 126 named stars as constant rows and copies them into the shared star arrays on
 * request. EtoilesNommees hands out the constant table itself. Table_Etoiles_Nommees rewrites rows
 * of TabEtoilesNoms and TabEtoiles starting at row 1, or at row 2 after a vernal-point row when
 * Avec_Point_Vernal is 1. It converts each right ascension to degrees and leaves the last written
 * row in NbEtoiles. Other tables write the same arrays and count, so what a reader finds there is
 * whatever table was written last.
 */
#include "bodies/etoiles_nommees.h"

#include "core/etat.h"
#include "core/nombres.h"

namespace {

// Positions for the equinox and epoch J2000.0 and visual magnitudes, after
// the Yale Bright Star Catalogue, 5th edition (right ascensions to 0.1 s,
// declinations to 1", magnitudes to 0.1), but for a few stars whose values
// the table has always carried. "Delta Orion" lies 18' south of the equator:
// its minus sign stands on the minutes.
const std::array<EtoileNommee, NbEtoilesNommees> Etoiles = {{
    {"Céphée", "Alpha Céphée", "Alpha Céphée", nullptr, {21, 18, 34.8}, {62, 35, 8}, 2.6},  // 1
    {"Pégase", "Epsi.Pégase", "Enif", nullptr, {21, 44, 11}, {9, 52, 30}, 2.4},  // 2
    {"Capricorne", "Delta Capricorne", "Delta Capricorne", nullptr, {21, 47, 2.4}, {-16, 7, 38}, 2.9},  // 3
    {"Grue", "Alpha Grue", "Alnaïr", nullptr, {22, 8, 13.9}, {-46, 57, 40}, 1.7},  // 4
    {"Poisson Austral", "Alpha Poisson Austral", "Fomalhaut ; arabe  fom el hhout  - bouche du poisson.", "Fomalhaut", {22, 57, 39.2}, {-29, 37, 20}, 1.2},  // 5
    {"Pégase", "Bêta Pégase", "Scheat", nullptr, {23, 3, 46.4}, {28, 4, 58}, 2.4},  // 6
    {"Pégase", "Alpha Pégase", "Markab : arabe  la selle.", nullptr, {23, 4, 45.8}, {15, 12, 19}, 2.5},  // 7
    {"Andromède", "Alpha Andromède", "Alphératz", nullptr, {0, 8, 23.3}, {29, 5, 26}, 2.1},  // 8
    {"Cassiopée", "Bêta Cassiopée", "Caph", nullptr, {0, 9, 10.8}, {59, 8, 59}, 2.3},  // 9
    {"Pégase", "Gamma Pégase", "Algénib : de l'arabe  l'aile.", "Algénib", {0, 13, 14.2}, {15, 11, 1}, 2.8},  // 10
    {"Phénix", "Alpha Phénix", "Ankaa", nullptr, {0, 26, 17.2}, {-42, 18, 22}, 2.4},  // 11
    {"Cassiopée", "Alfa Cassiopée", "Shédir", nullptr, {0, 40, 30.4}, {56, 32, 14}, 2.2},  // 12
    {"Baleine", "Bêta Baleine", "Deneb Kaitos", nullptr, {0, 43, 35.4}, {-17, 59, 12}, 2},  // 13
    {"Cassiopée", "Gamma Cassiopée", "Tsih", nullptr, {0, 56, 42.4}, {60, 43, 0}, 2.5},  // 14
    {"Andromède", "Bêta Andromède", "Mirach", nullptr, {1, 9, 43.9}, {35, 37, 14}, 2.1},  // 15
    {"Cassiopée", "Delta Cassiopée", "Delta Cassiopée", nullptr, {1, 25, 49.1}, {60, 14, 7}, 2.7},  // 16
    {"Eridan", "Alfa Eridan", "Achernar :  de l'arabe achir et nahr  fin du fleuve.", "Achernar", {1, 37, 43}, {-57, 14, 12}, 0.5},  // 17
    {"Bélier", "Bêta Bélier", "Bêta Bélier", nullptr, {1, 54, 38.5}, {20, 48, 29}, 2.6},  // 18
    {"Andromède", "Gamma Andromède", "Gamma Andromède", nullptr, {2, 3, 54}, {42, 19, 47}, 2.3},  // 19
    {"Bélier", "Alfa Bélier", "Hamal", nullptr, {2, 7, 10.6}, {23, 27, 45}, 2},  // 20
    {"La Polaire", "Alfa Petite Ourse", "La Polaire", nullptr, {2, 31, 48.7}, {89, 15, 51}, 2.1},  // 21
    {"Baleine", "Alfa Baleine", "Menkar", nullptr, {3, 2, 16.8}, {4, 5, 23}, 2.5},  // 22
    {"Persée", "Bêta Persée", "Algol : de l'arabe  le diable.", "Algol", {3, 8, 10}, {40, 57, 20}, 2.1},  // 23
    {"Persée", "Alpha Persée", "Mirfac", nullptr, {3, 24, 19.4}, {49, 51, 40}, 1.8},  // 24
    {"Persée", "Dzêta  Persée", "Dzêta  Persée", nullptr, {3, 54, 7.9}, {31, 53, 1}, 2.9},  // 25
    {"Persée", "Epsilonn  Persée", "Epsilonn  Persée", nullptr, {3, 57, 51.1}, {40, 0, 37}, 2.9},  // 26
    {"Taureau", "Alpha Taureau", "Aldébaran :  de l'arabe celui qui suit.", "Aldébaran", {4, 35, 55.3}, {16, 30, 33}, 0.9},  // 27
    {"Orion", "Bêta Orion ", "Rigel  de  l'arabe  le pied.", "Rigel", {5, 14, 32.3}, {-8, 12, 6}, 0.1},  // 28
    {"Cocher", "Alpha Cocher", "Capella ou  La Chèvre", "La Chèvre", {5, 16, 41.5}, {45, 59, 53}, 0.1},  // 29
    {"Orion", "Gamma Orion.", "Bellatrix : du latin : la guerrière.", "Bellatrix :", {5, 25, 8}, {6, 20, 59}, 1.6},  // 30
    {"Taureau", "Bêta Taureau", "El-Nath", nullptr, {5, 26, 17.5}, {28, 36, 27}, 1.7},  // 31
    {"Lièvre", "Bêta Lièvre", "Bêta Lièvre", nullptr, {5, 28, 14.5}, {-20, 45, 34}, 2.8},  // 32
    {"Orion", "Delta Orion", "Delta Orion", nullptr, {5, 32, 0.4}, {0, -17, 57}, 2.5},  // 33
    {"Lièvre", "Alpha Lièvre", "Alpha Lièvre", nullptr, {5, 32, 43.8}, {-17, 49, 20}, 2.6},  // 34
    {"Orion", "Iota Orion", "Iota Orion", nullptr, {5, 35, 26.2}, {-5, 54, 36}, 2.8},  // 35
    {"Orion", "Epsilonn Orion", "Alnitam", nullptr, {5, 36, 13}, {-1, 12, 7}, 1.7},  // 36
    {"Taureau", "Dzêta Taureau", "Dzêta Taureau", nullptr, {5, 37, 38.6}, {21, 8, 33}, 3},  // 37
    {"Cocher", "Bêta Cocher", "Menkalinam", nullptr, {5, 59, 31.6}, {44, 56, 51}, 1.9},  // 38
    {"Orion", "Dzêta Orion", "Alnitak", nullptr, {5, 40, 45.5}, {-1, 56, 34}, 2.1},  // 39
    {"Orion", "Kappa Orion", "Kappa Orion", nullptr, {5, 47, 45.2}, {-9, 40, 11}, 2.1},  // 40
    {"Orion", "Alpha Orion", "Bételgeuse : de arabe ibt et dschaura épaule de géant.", "Bételgeuse :", {5, 55, 10.2}, {7, 24, 25}, 0.5},  // 41
    {"Grand Chien", "Bêta Grand Chien", "Mirzam", nullptr, {6, 22, 41.9}, {-17, 57, 21}, 2},  // 42
    {"Carène", "Alpha Carène", "Canopus : du copte Kabi  terre et Noub or.", "Canopus :", {6, 23, 57.1}, {-52, 41, 45}, -0.9},  // 43
    {"Gémeaux", "Gamma Gémeaux", "Alhena", nullptr, {6, 37, 42.6}, {16, 23, 57}, 1.9},  // 44
    {"Grand Chien", "Apha Grand Chien ", "Sirius : du  latin  -  du copte  Siris pour Osiris.", "Sirius", {6, 45, 8.9}, {-16, 42, 58}, -1.4},  // 45
    {"Grand Chien", "Epsilonn Grand Chien", "Adhara", nullptr, {6, 58, 37.6}, {-28, 58, 20}, 1.5},  // 46
    {"Grand Chien", "Delta Grand Chien", "Wezem", nullptr, {7, 8, 23.6}, {-26, 23, 36}, 1.8},  // 47
    {"Poupe", "Pi Poupe", "Pi Poupe", nullptr, {7, 17, 8.5}, {-37, 5, 51}, 2.7},  // 48
    {"Grand Chien", "Êta Grand Chien", "Êta Grand Chien", nullptr, {7, 24, 5.8}, {-29, 18, 11}, 2.5},  // 49
    {"Gémeaux", "Alpha Gémeaux", "Castor", nullptr, {7, 34, 36.1}, {31, 53, 18}, 2},  // 50
    {"Petit Chien", "Alpha Petit Chien", "Procyon :  grec  Proclinaison qui précède  et chien.", "Procyon", {7, 39, 18}, {5, 13, 30}, 0.4},  // 51
    {"Gémeaux", "Bêta Gémeaux", "Pollux", nullptr, {7, 45, 19.1}, {28, 1, 34}, 1.1},  // 52
    {"Voiles", "Gamma Voiles", "Gamma Voiles", nullptr, {8, 9, 32}, {-47, 20, 12}, 1.8},  // 53
    {"Carène", "Epsilonn Carène", "Aviar", nullptr, {8, 22, 30.7}, {-59, 30, 35}, 1.9},  // 54
    {"Grande Ourse", "Omikronn Grande Ourse", "Omikronn Grande Ourse", nullptr, {8, 30, 15.8}, {60, 43, 5}, 3.4},  // 55
    {"Voiles", "DeltaVoiles", "DeltaVoiles", nullptr, {8, 44, 42.4}, {-54, 42, 30}, 2},  // 56
    {"Grande Ourse", "Iota Grande Ourse", "Iota Grande Ourse", nullptr, {8, 59, 12.5}, {48, 2, 30}, 3.1},  // 57
    {"Voiles", "Lambda Voiles", "Suhaïl", nullptr, {9, 7, 59.9}, {-43, 25, 57}, 2.2},  // 58
    {"Carène", "Bêta Carène", "Miaplacidus", nullptr, {9, 13, 12}, {-69, 43, 2}, 1.8},  // 59
    {"Carène", "Iota Carène", "Iota Carène", nullptr, {9, 17, 5.3}, {-59, 16, 31}, 2.3},  // 60
    {"Voiles", "Kappa Voiles", "Kappa Voiles", nullptr, {9, 22, 7}, {-55, 0, 39}, 2.5},  // 61
    {"Hydre Femelle", "Alpha Hydre Femelle", "Alphard : '' Le Coeur de l'Hydre '' ", "Alphard", {9, 27, 35.3}, {-8, 39, 31}, 2},  // 62
    {"Lion", "Alpha Lion", "Régulus", nullptr, {10, 8, 22.2}, {11, 58, 2}, 1.4},  // 63
    {"Lion", "Gamma Lion", "Gamma Lion", nullptr, {10, 19, 58.4}, {19, 50, 30}, 2.6},  // 64
    {"Grande Ourse", "Mu Grande Ourse", "Mu Grande Ourse", nullptr, {10, 22, 19.6}, {41, 29, 58}, 3.1},  // 65
    {"Grande Ourse", "Bêta Grande Ourse", "Mérak", nullptr, {11, 1, 50.5}, {56, 22, 57}, 2.4},  // 66
    {"Grande Ourse", "Alpha Grande Ourse", "Dubhé", nullptr, {11, 3, 43.6}, {61, 45, 3}, 1.8},  // 67
    {"Grande Ourse", "Psi Grande Ourse", "Psi Grande Ourse", nullptr, {11, 9, 40}, {44, 29, 55}, 3},  // 68
    {"Lion", "Delta Lion", "Zosma", nullptr, {11, 14, 6.4}, {20, 31, 25}, 2.6},  // 69
    {"Lion", "Bêta Lion.", "Denebola ; Arabe  deneb al ezeth queue du lion.", "Denebola", {11, 49, 3.7}, {14, 34, 19}, 2.1},  // 70
    {"Grande Ourse", "Gamma Grande Ourse", "Phecda", nullptr, {11, 53, 49.9}, {53, 41, 41}, 2.4},  // 71
    {"Corbeau", "Gamma Corbeau", "Gienah", nullptr, {12, 15, 48.2}, {-17, 32, 31}, 2.6},  // 72
    {"Croix du SUD", "Alfa Croix du SUD", "Acrux", nullptr, {12, 26, 35.9}, {-63, 5, 57}, 1.3},  // 73
    {"Croix du SUD", "Gamma  Croix du SUD", "Gacrux", nullptr, {12, 31, 9.8}, {-57, 6, 48}, 1.6},  // 74
    {"Centaure", "Gamma  Centaure", "Mulhifain", nullptr, {12, 41, 30.8}, {-48, 57, 35}, 2.2},  // 75
    {"Vierge", "Gamma Vierge", "Gamma Vierge", nullptr, {12, 41, 39.5}, {-1, 26, 58}, 3.7},  // 76
    {"Croix du SUD", "Bêta  Croix du SUD", "Mimosa", nullptr, {12, 47, 43.1}, {-59, 41, 19}, 1.3},  // 77
    {"Grande Ourse", "Epsilon Grande Ourse", "Alioth ", nullptr, {12, 54, 1.8}, {55, 57, 35}, 1.8},  // 78
    {"Vierge", "Epsilonn Vierge", "Epsilonn Vierge", nullptr, {13, 2, 10.7}, {10, 57, 33}, 2.8},  // 79
    {"Grande Ourse", "Dzêta Grande Ourse", "Mizar", nullptr, {13, 23, 55.3}, {54, 55, 31}, 2.3},  // 80
    {"Vierge", "Alpha Vierge", "Spica", nullptr, {13, 25, 11.6}, {-11, 9, 41}, 1},  // 81
    {"Grande Ourse", "Eta Grande Ourse", "Alkaïd", nullptr, {13, 47, 32.3}, {49, 18, 48}, 1.9},  // 82
    {"Bouvier", "Êta Bouvier", "Êta Bouvier", nullptr, {13, 54, 41}, {18, 23, 52}, 2.7},  // 83
    {"Centaure", "Bêta Centaure", "Agena, Hadar", nullptr, {14, 3, 49.3}, {-60, 22, 23}, 0.6},  // 84
    {"Centaure", "Thêta Centaure", "Menkent", nullptr, {14, 6, 41}, {-36, 22, 12}, 2.1},  // 85
    {"Centaure", "Alpha Centaure", "Rigil_Kent", nullptr, {14, 39, 36}, {-60, 50, 7}, 0},  // 86
    {"Bouvier", "Alpha Bouvier", "Arcturus : du grec: arctos et ouros garde de l'ours.", "Arcturus ", {14, 15, 39.7}, {19, 10, 57}, -0.2},  // 87
    {"Bouvier", "Gamma Bouvier", "Gamma Bouvier", nullptr, {14, 32, 4.6}, {38, 18, 30}, 3},  // 88
    {"Loup", "Alpha Loup", "Alpha Loup", nullptr, {14, 41, 55.7}, {-47, 23, 18}, 2.3},  // 89
    {"Petite Ourse", "Bêta Petite Ourse", "Kochab", nullptr, {14, 50, 42.4}, {74, 9, 20}, 2.1},  // 90
    {"Balance", "Alpha Balance", "Alpha Balance", nullptr, {14, 50, 52.8}, {-16, 2, 30}, 2.8},  // 91
    {"Loup", "Bêta  Loup", "Bêta  Loup", nullptr, {14, 58, 31.8}, {-43, 8, 2}, 2.7},  // 92
    {"Balance", "Bêta Balance", "Bêta Balance", nullptr, {15, 17, 0.2}, {-9, 22, 59}, 2.6},  // 93
    {"Petite Ourse", "Gamma Petite Ourse", "Gamma Petite Ourse", nullptr, {15, 20, 43.8}, {71, 50, 2}, 3.1},  // 94
    {"Couronne Boréale", "Alpha Couronne Boréale", "Gemma ou La Perle", nullptr, {15, 34, 41.2}, {26, 42, 53}, 2.2},  // 95
    {"Loup", "Gamma Loup", "Gamma Loup", nullptr, {15, 35, 8.5}, {-41, 10, 1}, 2.8},  // 96
    {"Scorpion", "Pi Scorpion", "Pi Scorpion", nullptr, {15, 58, 51.2}, {-26, 6, 51}, 2.9},  // 97
    {"Scorpion", "Delta Scorpion", "Delta Scorpion", nullptr, {16, 0, 20.2}, {-22, 37, 18}, 2.3},  // 98
    {"Scorpion", "Bêta Scorpion", "Bêta Scorpion", nullptr, {16, 5, 26.2}, {-19, 48, 20}, 2.6},  // 99
    {"Scorpion", "Alpha Scorpion", "Antarès :  du grec ant-Ares  Anti- Mars  (rouge comme Mars.)", "Antarès", {16, 29, 24.4}, {-26, 25, 55}, 1},  // 100
    {"Hercule", "Bêta Hercule", "Bêta Hercule", nullptr, {16, 30, 13.3}, {21, 29, 23}, 2.8},  // 101
    {"Ophiucus", "Dzêta Ophiucus", "Dzêta Ophiucus", nullptr, {16, 37, 9.5}, {-10, 34, 0.2}, 2.7},  // 102
    {"Hercule", "Dzeta Hercule", "Dzeta Hercule", nullptr, {16, 41, 17.2}, {31, 36, 11}, 2.8},  // 103
    {"Petite Ourse", "Epsilonn Petite Ourse", "Epsilonn Petite Ourse", nullptr, {16, 46, 58}, {82, 3, 17}, 4.2},  // 104
    {"Triangle Austral", "Alpha Triangle Austral", "Atria", nullptr, {16, 48, 40}, {-69, 1, 40}, 1.9},  // 105
    {"Scorpion", "Epsilonn Scorpion", "Epsilonn Scorpion", nullptr, {16, 50, 10}, {-34, 17, 36}, 2.3},  // 106
    {"Ophiucus", "Êta Ophiucus", "Êta Ophiucus", nullptr, {17, 10, 22.8}, {-15, 43, 29}, 2.4},  // 107
    {"Scorpion", "Lambda Scorpion", "Schaula", nullptr, {17, 33, 36.4}, {-37, 6, 14}, 1.6},  // 108
    {"Ophiucus", "Alpha Ophiucus", "Rasalhague", nullptr, {17, 34, 55.9}, {12, 33, 36}, 2.1},  // 109
    {"Scorpion", "Thêta Scorpion", "Thêta Scorpion", nullptr, {17, 37, 19.2}, {-42, 59, 52}, 1.9},  // 110
    {"Scorpion", "Kappa Scorpion", "Kappa Scorpion", nullptr, {17, 42, 29.2}, {-39, 1, 48}, 2.4},  // 111
    {"Ophiucus", "Bêta Ophiucus", "Bêta Ophiucus", nullptr, {17, 43, 28.6}, {4, 34, 2}, 2.8},  // 112
    {"Dragon", "Gamma Dragon", "Etamin", nullptr, {17, 56, 36.2}, {51, 29, 20}, 2.2},  // 113
    {"Sagittaire", "Delta Sagittaire", "Delta Sagittaire", nullptr, {18, 20, 59.6}, {-29, 49, 41}, 2.7},  // 114
    {"Sagittaire", "Epsilonn Sagittaire", "Epsilonn Sagittaire", nullptr, {18, 24, 10.4}, {-34, 23, 5}, 1.9},  // 115
    {"Sagittaire", "Lambda Sagittaire", "Lambda Sagittaire", nullptr, {18, 27, 58.3}, {-25, 25, 18}, 2.8},  // 116
    {"Lyre", "Alpha Lyre", "Véga  : de l'arabe  la pupille.", "Véga ", {18, 36, 56.2}, {38, 47, 1}, 0},  // 117
    {"Sagittaire", "Sigma Sagittaire", "Nunki", nullptr, {18, 55, 16}, {-26, 17, 48}, 2},  // 118
    {"Sagittaire", "Dzêta Sagittaire", "Dzêta Sagittaire", nullptr, {19, 2, 36.6}, {-29, 52, 49}, 2.6},  // 119
    {"Cygne", "Delta Cygne", "Delta Cygne", nullptr, {19, 44, 58.6}, {45, 7, 51}, 2.9},  // 120
    {"Aigle", "Gamma Aigle", "Gamma Aigle", nullptr, {19, 46, 15.6}, {10, 36, 48}, 2.7},  // 121
    {"Aigle", "Alpha Aigle", "Altaïr : de l'arabe  le vautour.", "Altaïr", {19, 50, 47}, {8, 52, 6}, 0.8},  // 122
    {"Cygne", "Gamma Cygne", "Gamma Cygne", nullptr, {20, 22, 13.8}, {40, 15, 24}, 2.2},  // 123
    {"Paon", "Alpha Paon", "Peacock", nullptr, {20, 25, 39}, {-56, 44, 6}, 1.9},  // 124
    {"Cygne", "Alpha Cygne.", "Déneb :  de l' arabe   La Queue", "Déneb Cygne", {20, 41, 25.8}, {45, 16, 49}, 1.3},  // 125
    {"Cygne", "Epsilon Cygne", "Epsilon Cygne", nullptr, {20, 46, 12.7}, {33, 58, 13}, 2.6},  // 126
}};

}  // namespace

// Returns the same constant table the fill reads, so element k matches row k + 1 of the arrays, or
// row k + 2 when the vernal row comes first.
const std::array<EtoileNommee, NbEtoilesNommees>& EtoilesNommees() { return Etoiles; }

// Only text columns 1 to 4 and number columns 1 to 3 are written. Number column 4, column 0 and
// any rows above the last one written keep whatever an earlier table left there.
void Table_Etoiles_Nommees(Etat& e) {
    // Both arrays have 401 rows, and this fill writes at most row 127, so every row index used
    // here fits.
    auto& noms = e.astres.TabEtoilesNoms;
    auto& nombres = e.astres.TabEtoiles;
    // The row counter only ever holds whole numbers.
    double ligne = 1;
    // The comparison is exact: only the value 1 adds the vernal row. With 0, or any other value
    // such as 0.5, the stars start at row 1.
    if (e.astres.Avec_Point_Vernal == 1) {
        // The vernal point's row; its label column copies the name column, so both read Gamma.
        noms[1][1] = "Printemps";
        noms[1][2] = "Point vernal ";
        noms[1][3] = "Gamma";
        noms[1][4] = noms[1][3];
        // The vernal point lies at right ascension 0 and declination 0, and its magnitude column
        // is set to 0 as well.
        nombres[1][1] = 0;
        nombres[1][2] = 0;
        nombres[1][3] = 0;
        // The first star then goes to row 2, which moves star k to row k + 1.
        ligne = 2;
    }
    // Walks the table in its stored order, writing each star to the row held in ligne before this
    // pass ends.
    for (std::size_t k = 0; k < Etoiles.size(); ++k) {
        const EtoileNommee& s = Etoiles[k];
        // ligne holds a whole value, so the cast gives the row exactly: row 1 for the first star,
        // or row 2 after the vernal row.
        const auto i = static_cast<std::size_t>(ligne);
        noms[i][1] = s.constellation;
        noms[i][2] = s.designation;
        noms[i][3] = s.nom;
        // A null label means the name itself serves as the label. Star 1 gets Alpha Céphée in both
        // columns 3 and 4, while star 5 keeps its long text in column 3 and the short Fomalhaut in
        // column 4. Column 3 is written on the line before, so the copy takes this star's name.
        noms[i][4] = s.etiquette != nullptr ? s.etiquette : noms[i][3];
        // Hours times 15 give degrees, since 24 h make 360°. Star 1's 21 h 18 min 34.8 s is
        // 21.3097 h, which comes to about 319.645°.
        nombres[i][1] = Decimaliser(s.ad[0], s.ad[1], s.ad[2]) * 15;
        // The declination parts are already degrees, arc minutes and arc seconds, so unlike the
        // right ascension no factor applies.
        nombres[i][2] = Decimaliser(s.de[0], s.de[1], s.de[2]);
        // Copied unchanged; brighter stars have smaller values, and some are negative, such as
        // Sirius at -1.4 and Canopus at -0.9.
        nombres[i][3] = s.magnitude;
        // The counter advances only between stars, not after the last one, so it ends on the last
        // written row rather than one past it. That gives 126 without the vernal row and 127 with
        // it.
        if (k + 1 < Etoiles.size()) ligne += 1;
    }
    // NbEtoiles is therefore a last-row index, not a star count: with the vernal row it is 127 for
    // 126 stars. The int16_t cast is exact because the value never exceeds 127.
    e.astres.NbEtoiles = static_cast<std::int16_t>(ligne);
}
