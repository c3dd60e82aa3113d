#pragma once
// Names of the catalogue pages' actions that the computing code registers
// (the others are with pages 4 and 6, in catalogue/page4.h).
#include <string>

namespace ActionCatalogue {
// The graphism driver: the indication e.cadran.Numéro_Indication appended to the point file.
inline const std::string Graphismes = "Graphismes_Répartition";
}  // namespace ActionCatalogue
