/*
 * Marks a point whose type the family computation does not handle, so it is not drawn.
 */
#include "dial/outils_xy.h"

#include "core/etat.h"
#include "dial/calculs_xy.h"

void xy::PointNonCalcule(Etat& e, const std::string& message, int boutons, const std::string& titre) {
    MessageUneFoisParPassage(e, message, boutons, titre);
    e.point.EtatPoint = EtatNonProgramme;
}
