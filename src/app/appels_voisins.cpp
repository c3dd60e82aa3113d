/*
 * Thin forwarders that give the start-up and parameters code one named entry point each into the
 * catalogue, indication-table and dial-plane procedures.
 */
#include "app/appels_voisins.h"

#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/etat.h"
#include "core/plan_cadran.h"

void RemplirCatalogues(Etat& e) {
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
}

void RemplirCatalogueIndications(Etat& e) { Typo_Indication_Nom(e); }

void ConstruireTableauIndications(Etat& e) { Tableau(e); }

void CalculerPlanCadran(Etat& e) { Coordonnées_CHE(e); }
