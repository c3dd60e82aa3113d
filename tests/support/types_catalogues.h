#pragma once
// The dial types the catalogue offers (those the type page lists), in order.
#include <vector>

#include "catalogue/types_cadrans.h"
#include "catalogue/types_cadrans_tables.h"
#include "support/plateforme_scriptee.h"

inline std::vector<int> TypesCatalogues() {
    std::vector<int> r;
    EtatDeTest t;
    Typo_Cadran_Noms(t.e);
    for (int type = CatalogueCadrans::Premier; type <= CatalogueCadrans::Dernier; ++type)
        if (t.e.cadran.Catalogue_Cadrans.Catalogue(type)) r.push_back(type);
    return r;
}
