/*
 * Builds the dial in force from the state, field by field, to key remembered answers.
 */
#include "core/reponse_retenue.h"

#include "core/etat.h"

CadranDeLaReponse CadranEnVigueur(const Etat& e) {
    return {e.cadran.Typca, e.dimensions.Unite, e.lieu.Phi, e.plan.Dg, e.plan.Z};
}
