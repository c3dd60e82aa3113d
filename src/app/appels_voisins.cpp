#include "app/appels_voisins.h"

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"

void RemplirCatalogues(Etat& e) {
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
}

void RemplirCatalogueIndications(Etat& e) { Typo_Indication_Nom(e); }

void ConstruireTableauIndications(Etat& e) { Tableau(e); }

// NOT YET CONNECTED: the dial-plane geometry (Coordonnées_CHE) is not in the
// tree yet; this is its one call site, and it does nothing until it lands.
void CalculerPlanCadran(Etat& e) {
    (void)e;  // Coordonnées_CHE(e);
}
