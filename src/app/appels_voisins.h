#pragma once
// The procedures of the catalogues and of the dial-plane geometry that the
// start-up and the parameters file run. Kept in one place so that each call
// site is easy to find.
struct Etat;

// Fills the dial-type catalogue, then the indication catalogue.
void RemplirCatalogues(Etat& e);
// Fills the indication catalogue again (undoing the per-type changes).
void RemplirCatalogueIndications(Etat& e);
// Rebuilds the per-type indication table for e.cadran.Typca.
void ConstruireTableauIndications(Etat& e);
// The dial-plane angles and the dial centre for the place and plane.
void CalculerPlanCadran(Etat& e);
