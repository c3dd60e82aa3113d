#pragma once
// State owned by the drawing file and its pages: filled as they land.
#include <functional>

#include "drawing/tables_etiquettes.h"

struct EtatDessin {
    int FondClair = 0;  // -1: page 8's background is light
    // Options of page 7 (-1 set, 0 clear) read by the shadow points.
    int InverserX = 0, InverserY = 0;  // the drawing mirrored left-right, up-down
    int AirEau = 0;                    // family 2: the Sun's ray refracted into water
    int SoleilSousPlan = 0;            // family 2: the Sun below the plane is drawn
    // -1: page 8 shows the drawing turned by e.noyau.AngleRotation.
    int Rotation_Active = 0;
    // The label anchors of the drawing in the point file.
    TablesEtiquettes Tables_Etiquettes;
    // Clears page 8's picture; page 8 registers it when it is built (the
    // erase of the point file calls it when set).
    std::function<void()> EffacerImagePage8;
};
