/*
 * Appends the lines of the fixed texts to a string. Each form writes its CrLf first, then a Tab,
 * the text, or both. AjouterLignes passes a table's lines, in order, through AjouterLigne.
 */
#include "texts/lignes_texte.h"

#include "core/textes.h"

void LigneIndentee(std::string& r, std::string_view texte) {
    r += CrLf;
    r += Tab;
    r += texte;
}

void LigneAuBord(std::string& r, std::string_view texte) {
    r += CrLf;
    r += texte;
}

void LigneVide(std::string& r) { r += CrLf; }

void LigneIndenteeVide(std::string& r) {
    r += CrLf;
    r += Tab;
}

// A forme outside the four cases appends nothing.
void AjouterLigne(std::string& r, const LigneTexte& ligne) {
    switch (ligne.forme) {
        case FormeLigne::Indentee: return LigneIndentee(r, ligne.texte);
        case FormeLigne::AuBord: return LigneAuBord(r, ligne.texte);
        case FormeLigne::Vide: return LigneVide(r);
        case FormeLigne::IndenteeVide: return LigneIndenteeVide(r);
    }
}

void AjouterLignes(std::string& r, std::span<const LigneTexte> lignes) {
    for (const LigneTexte& l : lignes) AjouterLigne(r, l);
}
