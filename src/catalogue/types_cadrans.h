#pragma once
// The catalogue of dial types: every kind of dial the program computes, by
// its type number (the value of Typca), with its description, common name,
// family, class and order and the orientation constraint of its plane; the
// genus of the current type and the texts of a family and of a class.
// The tables live in e.cadran.Catalogue_Cadrans.
#include <string>

struct Etat;

// Fills the catalogue: the descriptions, then families, classes, common
// names and constraints. Writes only the catalogued numbers; a second fill
// leaves the catalogue as the first one did.
void Typo_Cadran_Noms(Etat& e);
void Familles_Cadrans(Etat& e);
void Classes_Cadrans(Etat& e);
void Noms_Vulgaires_Cadrans(Etat& e);
void Positions_Cadrans(Etat& e);

// Genus text of a type number, "" when it has none.
std::string TexteGenre(int type);
// Sets e.cadran.Genre to the genus of e.cadran.Typca.
void Genre_Cadran(Etat& e);

// Family text of n (1..16). Any other number shows a message box and gives "".
std::string Nom_Famille(Etat& e, const int& n);
// Class-and-order text of n (1..13); class 2 depends on the plane's
// inclination Z (the face turned to the sky when Z rounds to 0 at 3
// decimals). Any other number gives " Sans forme géométrique définie.".
std::string Nom_Classe_Ordre(Etat& e, const int& n);
// The same as a pure function of the class and the inclination.
std::string TexteClasseOrdre(int n, double Z);

// ---- Picking a type by its line -------------------------------------------

// A picking line: the number's text, " : " and the text (" 700 : CID à ...").
std::string LigneEntree(int n, const std::string& texte);
// The type line of t: its number and its common name.
std::string Ligne_Type(Etat& e, int t);

// The number that begins a picked line or a typed text, as a 16-bit whole
// number (halves to even); a text that does not begin with a number, or a
// number beyond the 16-bit range, gives 0.
int Numero_De_Ligne(const std::string& ligne);

// True when t is one of the catalogued type numbers.
bool Type_Au_Catalogue(Etat& e, int t);
// The same from the catalogue's own rows, before the state's tables are filled
// (a type read from a file at start-up).
bool TypeCatalogue(int t);
// A type number about to become the current type: a number that is not in
// the catalogue is refused with the message " Sélectionner type de cadran"
// (information icon, OK) and gives false; nothing is changed.
bool Controler_Type_Choisi(Etat& e, int t);
inline const std::string MessageSelectionnerType = " Sélectionner type de cadran";

// ---- The type in force -------------------------------------------------------

// The listings and picks of page 4 leave their last value in Typca, within
// the action. That value is not the type in force (the one saved with the
// set-up): a type taken on page 4 is page 4's (EtatCadran::TypePris) until its
// hand-over to page 5 puts it in force.
int TypeEnVigueur(const Etat& e);
// Typca back to the type in force; the listings' cursor is forgotten.
void RetablirTypeEnVigueur(Etat& e);
// A type put in force (page 1's graph, a demonstration): Typca and the type
// in force. Page 4's hand-over puts its type in force by PrendreLeTypePris.
void ChoisirType(Etat& e, int t);

// The type taken on page 4, if any, put in force within the action with what
// taking it sets (its family, class and genus, a unit segment to ask, its
// indication table): page 4's hand-over and page 5's commit, which save it.
// It stays page 4's until a set-up saved holds it. False when none is taken.
bool PrendreLeTypePris(Etat& e);
// What taking the type Typca sets for its entry: the unit segment asked
// again (0 until then) and the type's indication table.
void PreparerEntreeDuType(Etat& e);

// Held while Typca is moved as a cursor: the type in force is noted first, and
// the value the cursor is left at when it ends.
class CurseurDeType {
public:
    explicit CurseurDeType(Etat& e);
    ~CurseurDeType();
    CurseurDeType(const CurseurDeType&) = delete;
    CurseurDeType& operator=(const CurseurDeType&) = delete;

private:
    Etat& e_;
    int avant_;
};
