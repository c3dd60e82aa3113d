#pragma once
// The presentations of the dial-type catalogue that page 4 shows: the classes,
// the families, the current type with the legend of the classification, the
// ordinary types, the types of a class or of a family, the complete list, the
// common names by family and the numeric list.
//
// Each procedure writes its picking lines into `List1` (page 4's list; a
// picked line gives back its leading number through Numero_De_Ligne) and the
// same content, arranged for reading, into e.rapport.TexteRapport, which it
// hands to `montrer` (page 1's report area) once that text is complete.
// The scanning procedures use Typca, Fami and Classe_Ordre as their cursors
// and leave in them the last values they scanned.
#include <functional>
#include <string>
#include <vector>

struct Etat;

using ListeLignes = std::vector<std::string>;
using MontrerTexte = std::function<void(const std::string&)>;

// The 13 classes and orders; empties List1.
void Liste_Classes_Ordres(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// The 16 families; empties List1. The report lines hold the family texts alone.
void Liste_Familles(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// The current type Typca with the legend; empties List1; appends to the report text.
void Cadran_En_Cours(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// The 18 most ordinary types, five lines each; empties List1.
void Liste_Cadrans_Ordinaires(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// The described types of the class in Classe_Ordre, grouped by family; empties List1.
void Liste_Cadrans_De_Classe(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// The described types of the family in Fami, grouped by class; empties List1.
// A family without one gets the message " Aucun type de cadran programmé dans cette famille".
void Liste_Cadrans_De_Famille(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// Every described type, class by class. Does not empty List1 (the caller does).
void Liste_Complete_Cadrans(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// Common names family by family. Does not empty List1.
void Liste_Noms_Par_Familles(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});
// Common names in numeric order with a heading at each change of class. Does not empty List1.
void Liste_Numerique_Cadrans(Etat& e, ListeLignes& List1, const MontrerTexte& montrer = {});

inline const std::string MessageFamilleSansType = " Aucun type de cadran programmé dans cette famille";
