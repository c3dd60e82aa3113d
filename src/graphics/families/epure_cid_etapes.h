#pragma once
// The construction steps of the drawing of an inclined declining dial, one
// per indication 4240 to 4390 (see epure_cid.h).
#include <string>

#include "graphics/families/epure_cid.h"

struct Etat;

// Runs the step of `indication` with the reference points `r`; false when
// the indication has no step. `libelle` is the indication's label.
bool EtapeEpure(Etat& e, const ReferencesEpure& r, int indication, const std::string& libelle);

// The shadow point of the straight style's tip in mm (2 decimals) for the
// Ygk and GKS that Angles_YGK_Et_GKS left; Xk, Yk in units. A Sun in the
// plane gives no point: EtatPoint "N.E.".
PointEpure OmbreEpure(Etat& e);
