#pragma once
// Golden point files of the generators' tests, in tests/graphics/references
// (support/fichier_reference.h compares them).
#include <string>

#include "support/fichier_reference.h"

inline void ComparerAuFichierDeReference(const std::string& nom, const std::string& texte) {
    ComparerAuFichierDeReference("graphics", nom, texte);
}
