#pragma once
// State owned by the drawing file and its pages: filled as they land.
struct EtatDessin {
};
