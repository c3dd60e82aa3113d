#pragma once
// The entry of the current dial's dimensions: the test of the plane against
// the type's orientation constraint, the dialogue of the type's family, the
// unit segment and the drawing scale; and the moved dial, whose new plane
// keeps the equivalent horizontal dial of its place of origin.
//
// Everything works on the shared state. What the entry needs outside the dial
// library (the parameters file, page 5) goes through e.dimensions.liens.
#include <optional>
#include <string>

#include "core/nombres.h"

struct Etat;

// The screen scale from the unit segment: 100 x Unite_Defaut / Unite, to the
// nearest ten above 5 (halves to even), else to 3 decimals; `brute` is the
// value before rounding. Without a unit (0) nothing can be computed: empty.
struct EchelleCalculee {
    double echelle = 0;
    double brute = 0;
};
std::optional<EchelleCalculee> EchelleEcran(double Unite_Defaut, double Unite);

// The one road of the entry: orientation test, family dialogue, unit box and
// scale. Cas_Impossible is -1 afterwards when the dial was refused; the
// caller then saves nothing.
void Saisie_Parametres_Repartition(Etat& e);

// Compares Dg and Z with the type's constraint text: informs, forces the
// plane, or refuses it (Cas_Impossible -1). Runs Coordonnées_CHE first.
void Test_Position_Cadran(Etat& e);

// The moved dial: with the new latitude in Phi, asks the place and plane of
// origin (proposing the last saved set-up) and leaves in Phi, Dg, Z the plane
// that keeps the same Psi and Sigma at the new place; TexteRapport records
// the origin.
void Demenagement_Cadran(Etat& e, double nouveau);

// The dialogue of a family, nullptr for a family that has none in this
// build (the dispatcher then shows its message and goes on).
using SaisieFamille = void (*)(Etat&);
SaisieFamille SaisieDeLaFamille(int fami);

// ---- Rules shared by the entry, the family dialogues and page 5 ----------

// The declination of a plane facing the equator side: 0 north, 180 south;
// on the equator 0, as in the north.
inline double DgVersEquateur(double Phi) { return 90 - 90 * Hemisphere(Phi); }
// Z := 0, Dg := DgVersEquateur(Phi).
void ForcageHorizontal(Etat& e);

// Whether the dial in force may hold water (page 7's refraction into
// water): the basins among the types, on the plane their entry leaves. Found
// from the type and the plane where it is asked.
bool EauPossible(const Etat& e);
// Unite_Defaut := d, and Unite := d when it is 0.
void UniteParDefaut(Etat& e, double d);
// One of Va1 to Va6 as the current type's boxes may propose it: `va` where
// the dimensions in force are the type's own (TypeDesVa), else 0, which the
// boxes read as no value of their own.
double VaDuType(const Etat& e, double va);
// The same, with the type's default where it has no value of its own (or 0).
double VaDuType(const Etat& e, double va, double defaut);

// ---- Texts ---------------------------------------------------------------

inline const std::string TitreUnite = "PRIS   POUR   UNITE ";
// The prompt of the unit box for the unit name.
std::string QuestionUnite(const std::string& Nom_Unite);
// The proposal of the unit box: UniteProposee's text and " mm".
std::string PropositionUnite(double Unite, double Unite_Defaut);
inline const std::string TitreDeuxiemeFil = "                    2e fil                     ";
inline const std::string MessageFamille14 = " ZidIrAdad : Aucun cadran de cette famille développé.";
inline const std::string MessageFamilleInconnue = " ZidIrAdad procédure Saisie des paramètres du cadran Répartition";
inline const std::string MessageLatitudeFami9 = " Cadran impossible à cette latitude, trop forte.";
// A typed unit that cannot give a scale (negative, or so long that the scale
// rounds to 0): the default is taken.
std::string MessageUniteImpossible(double Unite_Defaut);
// No default unit to compute the scale from: the entry is refused.
inline const std::string MessageEchelleImpossible =
    " ZidIrAdad : longueur par défaut de l'unité nulle, échelle incalculable. Saisie refusée.";

inline const std::string TitreDemenagement = "Déménagement";
inline const std::string MessageLatitudeOrigineImpossible =
    " Latitude d'origine au-delà de 90 degrés : déménagement abandonné.";
