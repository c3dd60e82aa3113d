#pragma once
// State owned by the drawing file and its pages: filled as they land.
struct EtatDessin {
    int FondClair = 0;  // -1: page 8's background is light
    // Options of page 7 (-1 set, 0 clear) read by the shadow points.
    int InverserX = 0, InverserY = 0;  // the drawing mirrored left-right, up-down
    int AirEau = 0;                    // family 2: the Sun's ray refracted into water
    int SoleilSousPlan = 0;            // family 2: the Sun below the plane is drawn
};
