/*
 * Fills the dial-type catalogue in e.cadran.Catalogue_Cadrans from the fixed rows of
 * DonneesTypesCadrans, answers questions about a type number (genus, family and class texts,
 * whether it is catalogued, its picking line) and keeps the type in force apart from the value
 * that listings leave in Typca. CurseurDeType notes the type in force when built and, when
 * destroyed, records in CurseurType where Typca was left, so TypeEnVigueur returns the noted type
 * while Typca still holds that value. ChoisirType and PrendreLeTypePris both clear the cursor, so
 * the type they set is in force.
 */
#include "catalogue/types_cadrans.h"

#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans_donnees.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/nombres.h"
#include "platform/dialogues.h"

using DonneesTypesCadrans::Fiches;

// Descriptions are written only for rows that have one, so a placeholder row stays undescribed
// (Decrit false) yet still gets a family below, which makes it catalogued.
void Typo_Cadran_Noms(Etat& e) {
    CatalogueCadrans& c = e.cadran.Catalogue_Cadrans;
    for (const auto& f : Fiches) {
        if (f.Denomination != nullptr) c.FixerDenomination(f.Numero, f.Denomination);
    }
    Familles_Cadrans(e);
    Classes_Cadrans(e);
    Noms_Vulgaires_Cadrans(e);
    Positions_Cadrans(e);
}

void Familles_Cadrans(Etat& e) {
    // Every row, placeholders included, gets its family; families run from 1 to 16, so this is
    // what makes Catalogue true for each row's number.
    for (const auto& f : Fiches) e.cadran.Catalogue_Cadrans.FixerFamille(f.Numero, f.Famille);
}

void Classes_Cadrans(Etat& e) {
    for (const auto& f : Fiches) e.cadran.Catalogue_Cadrans.FixerClasse(f.Numero, f.Classe);
}

void Noms_Vulgaires_Cadrans(Etat& e) {
    for (const auto& f : Fiches) {
        if (f.NomVulgaire != nullptr) e.cadran.Catalogue_Cadrans.FixerNomVulgaire(f.Numero, f.NomVulgaire);
    }
}

void Positions_Cadrans(Etat& e) {
    for (const auto& f : Fiches) e.cadran.Catalogue_Cadrans.FixerPosition(f.Numero, f.Position);
}

std::string TexteGenre(int type) {
    for (const auto& g : DonneesTypesCadrans::Genres) {
        // The genus ranges do not overlap, so the first range holding the type is the only one;
        // both ends are inclusive.
        if (type >= g.Debut && type <= g.Fin) return g.Texte;
    }
    return {};
}

void Genre_Cadran(Etat& e) { e.cadran.Genre = TexteGenre(e.cadran.Typca); }

std::string Nom_Famille(Etat& e, const int& n) {
    // A number outside 1 to 16 would reach the unused slot 0 or go past the end of Familles, so
    // the box names the number instead.
    if (n < 1 || n > 16) {
        e.ui->MsgBox(TexteNombre(n) + " ZidIrAdad numéro Nom de la famille  ", Boutons::OK, "");
        return {};
    }
    return DonneesTypesCadrans::Familles[static_cast<std::size_t>(n)];
}

std::string TexteClasseOrdre(int n, double Z) {
    if (n < 1 || n > 13) return DonneesTypesCadrans::SansForme;
    // Class 2 with Z = 0.0004 rounds to 0 and gives the sky-facing text; Z = 0.0006 rounds to
    // 0.001 and gives the table's class-2 text.
    if (n == 2 && Arrondi(Z, 3) == 0) return DonneesTypesCadrans::Classe2VersCiel;
    return DonneesTypesCadrans::Classes[static_cast<std::size_t>(n)];
}

std::string Nom_Classe_Ordre(Etat& e, const int& n) { return TexteClasseOrdre(n, e.plan.Z); }

std::string LigneEntree(int n, const std::string& texte) { return TexteNombre(n) + " : " + texte; }

std::string Ligne_Type(Etat& e, int t) { return LigneEntree(t, e.cadran.Catalogue_Cadrans.NomVulgaire(t)); }

int Numero_De_Ligne(const std::string& ligne) {
    auto n = VersEntier16(LireNombre(ligne));
    return n ? *n : 0;
}

bool Type_Au_Catalogue(Etat& e, int t) { return e.cadran.Catalogue_Cadrans.Catalogue(t); }

// Scans the fixed rows rather than the state's tables, so it answers before Typo_Cadran_Noms has
// run.
bool TypeCatalogue(int t) {
    for (const auto& f : Fiches)
        if (f.Numero == t) return true;
    return false;
}

bool Controler_Type_Choisi(Etat& e, int t) {
    if (Type_Au_Catalogue(e, t)) return true;
    e.ui->MsgBox(MessageSelectionnerType, Boutons::OK | Boutons::Information, "");
    return false;
}

// ---- The type in force -------------------------------------------------------

int TypeEnVigueur(const Etat& e) {
    const CurseurDeListes& c = e.cadran.CurseurType;
    // The cursor counts only while Typca still holds the value it was left at: with 700 in force
    // and a listing leaving Typca at 710, 700 is returned; once something writes 720 to Typca, 720
    // is in force.
    return c.actif && e.cadran.Typca == c.laisse ? c.avant : e.cadran.Typca;
}

void RetablirTypeEnVigueur(Etat& e) {
    e.cadran.Typca = TypeEnVigueur(e);
    e.cadran.CurseurType.actif = false;
}

void ChoisirType(Etat& e, int t) {
    e.cadran.Typca = t;
    e.cadran.CurseurType.actif = false;
    // The latest choice is in force: a type taken on page 4 before is dropped.
    e.cadran.TypePris = 0;
    TypeChoisi(e);
}

bool PrendreLeTypePris(Etat& e) {
    EtatCadran& c = e.cadran;
    const int t = c.TypePris;
    // No type taken: nothing in the state changes.
    if (t == 0) return false;
    c.Typca = t;
    c.CurseurType.actif = false;
    // Genre_Cadran reads Typca, so it must come after Typca is set.
    Genre_Cadran(e);
    c.Fami = c.Catalogue_Cadrans.Famille(t);
    c.Classe_Ordre = c.Catalogue_Cadrans.Classe(t);
    // Last, because Tableau builds the indication table for the Typca set above.
    PreparerEntreeDuType(e);
    return true;
}

void PreparerEntreeDuType(Etat& e) {
    Tableau(e);
    e.dimensions.Unite = 0;
}

// avant_ is read through TypeEnVigueur, so an earlier cursor still active does not make a listed
// value count as the type in force.
CurseurDeType::CurseurDeType(Etat& e) : e_(e), avant_(TypeEnVigueur(e)) {}

// Typca is left at the last value the cursor moved to; recording it lets TypeEnVigueur ignore it
// while it stays unchanged.
CurseurDeType::~CurseurDeType() {
    CurseurDeListes& c = e_.cadran.CurseurType;
    c.actif = true;
    c.avant = avant_;
    c.laisse = e_.cadran.Typca;
}
