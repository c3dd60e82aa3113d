#pragma once
// The angles of the dial plane as the user types them. A typed angle that
// NombreSaisiUtilisable (core/nombres.h) refuses means nothing, and the drawing
// offsets taken from it overflow the single precision in which the set-up
// keeps them, so that it can no longer be saved. Such a typed angle is
// refused, with its message, and the previous one kept.
#include <string>

inline const std::string MessageDeclinaisonPlanTropGrande =
    " Déclinaison gnomonique trop grande : la déclinaison précédente est gardée.";
inline const std::string MessageInclinaisonPlanTropGrande =
    " Inclinaison gnomonique trop grande : l'inclinaison précédente est gardée.";
