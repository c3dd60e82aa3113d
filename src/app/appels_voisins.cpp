#include "app/appels_voisins.h"

#include "core/etat.h"

// NOT YET CONNECTED: the dial-type catalogue (Typo_Cadran_Noms), the indication
// catalogue (Typo_Indication_Nom), the per-type indication table (Tableau) and
// the dial-plane geometry (Coordonnées_CHE) are not in the tree yet. Each
// function below is the one call site of its procedure and does nothing until
// the procedure lands.
void RemplirCatalogues(Etat& e) {
    (void)e;  // Typo_Cadran_Noms(e); Typo_Indication_Nom(e);
}

void RemplirCatalogueIndications(Etat& e) {
    (void)e;  // Typo_Indication_Nom(e);
}

void ConstruireTableauIndications(Etat& e) {
    (void)e;  // Tableau(e);
}

void CalculerPlanCadran(Etat& e) {
    (void)e;  // Coordonnées_CHE(e);
}
