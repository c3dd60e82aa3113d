#pragma once
// The two aids of the programmer pages: the call counters and the
// numeric-examples mode.
#include <string>
#include <string_view>

struct Etat;

// Slots of the call counters, with their labels.
namespace Compteur {
inline constexpr int Angle_YCK = 0;
inline constexpr int Coordonnees_CHE = 1;
inline constexpr int Graphismes = 2;
inline constexpr int JourJulien = 3;
inline constexpr int Obliquite = 4;
inline constexpr int Ephemerides = 5;
inline constexpr int DatLV = 6;
inline constexpr int DeuxDatesDelaDe = 7;
inline constexpr int JourJulien_Inverse = 8;
inline constexpr int Azimut_et_hauteur = 9;
inline constexpr int Angles_YGK_Et_GKS = 10;
inline constexpr int AjoutPointXY = 11;
inline constexpr int ArcSemiDiurne = 12;
}  // namespace Compteur

// Counts one call in `slot` while counting is on: the slot becomes the plain
// number text of its count plus one, a blank and the label. Off, it keeps its text.
void CompterAppel(Etat& e, int slot, std::string_view label);

// True when the procedures write their explanations (mode 6).
bool ExemplesChiffres(const Etat& e);

// A truth value as the explanation texts write it.
std::string TexteBooleen(bool v);
