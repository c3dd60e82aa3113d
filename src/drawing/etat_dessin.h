#pragma once
// State owned by the drawing file and its pages: filled as they land.
struct EtatDessin {
    int FondClair = 0;  // -1: page 8's background is light
};
