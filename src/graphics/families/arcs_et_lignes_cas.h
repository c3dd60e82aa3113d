#pragma once
// The date lines, altitude and azimuth lines, prayer and house lines, style
// sections, gores and the arcs of a chosen date of the point-style dials:
// cases of the shared point-style generator, and what they share.
#include <string>

#include "core/etat.h"
#include "core/horizon.h"
#include "core/plan_cadran.h"
#include "dial/calculs_xy.h"
#include "graphics/families/style_ponctuel_cas.h"

// Declination arcs: the seasons or zodiac signs (5740), right ascensions
// (5760), the ecliptic-longitude curve (5780), whole-hour day lengths
// (5800), the Nuremberg resetting arcs (5820), the Moon's extremes (5860).
void Arcs_Signes_Ou_Saisons(Etat& e);
void Arcs_Ascensions_Droites(Etat& e);
void Courbe_Longitude_Ecliptique(Etat& e);
void Arcs_Durees_Du_Jour(Etat& e);
void Arcs_Remise_Nuremberg(Etat& e);
void Arcs_Extremes_Lune(Etat& e);
// Almucantars (5960) and azimuth lines (6100).
void Almucantars(Etat& e);
void Lignes_Azimut(Etat& e);
// Islamic prayer lines (6160) and astrological house lines (6180).
void Lignes_Prieres(Etat& e);
void Lignes_Maisons(Etat& e);
// Cycloid section (6230), straight styles of the quarter circle (6240),
// gore lines (6280), cardioid sections (6400).
void Section_Cycloide(Etat& e);
void Styles_Quart_De_Cercle(Etat& e);
void Lignes_Fuseaux(Etat& e);
void Sections_Cardioide(Etat& e);
// The arc of a chosen instant's declination (5900) and of one day (5920).
void Arc_Declinaison_Choisie(Etat& e);
void Arc_D_Une_Journee(Etat& e);

// The hour sweep of the declination arcs: He (the instant's hour, read as
// true solar time) from 0 by `pas` to `fin`, aH = (He - 12) * 15, the shadow
// point computed (Azimut_et_hauteur, Angles_YGK_Et_GKS,
// Calculs_xy_Répartition); then `corps()` writes it. He keeps the value one
// step past the end.
template <class Corps>
void BalayageHoraire(Etat& e, double pas, double fin, Corps&& corps) {
    PourVariable(e.instant.He, 0, fin, pas, [&] {
        e.astre.aH = (e.instant.He - 12) * 15;
        Azimut_et_hauteur(e);
        Angles_YGK_Et_GKS(e);
        Calculs_xy_Répartition(e);
        corps();
        return true;
    });
}

// The twelve sign anchors (set 0), at the start of each sign on the
// ecliptic-longitude curve, whatever the point's status.
void AncresSignesZodiaque(Etat& e);

// The astrolabe's comment of the almucantars and azimuth lines.
std::string ValeursAstrolabeHauteur(const Etat& e);

// Texts of the mends.
inline const std::string MessageLatitudeNulleArcs =
    " A l'équateur, le jour dure 12 heures à toutes les déclinaisons : ces arcs ne peuvent pas être tracés. ";
