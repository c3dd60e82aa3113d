/*
 * Clears the label tables' flags and keeps their anchors, so the writers draw nothing until a
 * generator sets a flag again. Each cell is reached through the checked accessor, and Zero skips
 * the nullptr that it returns outside a table.
 */
#include "drawing/tables_etiquettes.h"

#include "core/etat.h"

namespace {

void Zero(double* cellule) {
    if (cellule) *cellule = 0;
}

}  // namespace

void Tables_Etiquettes_Effacer(Etat& e) {
    TablesEtiquettes& t = e.dessin.Tables_Etiquettes;
    for (int h = 0; h <= 25; ++h)
        for (int couche = 0; couche <= 4; ++couche) Zero(t.TabChiffresHoraires.Cellule(h, 0, 1, couche));
    for (int z = 0; z <= 12; ++z)
        for (int jeu = 0; jeu <= 1; ++jeu) Zero(t.TabSignesZodiaque.Cellule(z, 0, 1, jeu));
    // Point letters keep their flag in the last index, at (c,0,0,1), unlike the other tables.
    for (int c = 0; c <= 130; ++c) Zero(t.TabLettresPoints.Cellule(c, 0, 0, 1));
    for (int r = 0; r <= 150; ++r) {
        Zero(t.TabNomsEtoilesPos.Cellule(r, 0, 1));
        Zero(t.TabDisquesEtoiles.Cellule(r, 0, 1));
    }
    for (int n = 0; n <= 90; ++n)
        for (int jeu = 0; jeu <= 5; ++jeu) Zero(t.TabNombresGraphisme.Cellule(n, 0, 1, jeu));
}
