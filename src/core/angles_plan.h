#pragma once
// The angles of the dial plane as the user types them. A number read from a
// typed text may be as large as a double holds ("1e400" reads as the largest
// one); from about 1e15 degrees on a double no longer holds the fraction of a
// turn, the angle means nothing, and the drawing offsets taken from it overflow
// the single precision in which the set-up keeps them, so that it can no longer
// be saved. Such a typed angle is refused, with its message, and the previous
// one kept.
#include <cmath>
#include <string>

inline constexpr double kAnglePlanLimite = 1e15;

inline bool AnglePlanUtilisable(double a) { return std::fabs(a) < kAnglePlanLimite; }

inline const std::string MessageDeclinaisonPlanTropGrande =
    " Déclinaison gnomonique trop grande : la déclinaison précédente est gardée.";
inline const std::string MessageInclinaisonPlanTropGrande =
    " Inclinaison gnomonique trop grande : l'inclinaison précédente est gardée.";
