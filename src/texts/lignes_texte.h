#pragma once
// The line forms of the fixed texts (help, bibliography, mottos). Every line
// starts with CrLf, so each shows a blank at its start and its end:
//   indented: CrLf, Tab, text (body lines);
//   flush: CrLf, text (headings and notes);
//   empty: CrLf alone;
//   indented empty: CrLf and Tab.
// A text is a table of such lines, appended one by one.
#include <span>
#include <string>
#include <string_view>

enum class FormeLigne { Indentee, AuBord, Vide, IndenteeVide };

struct LigneTexte {
    FormeLigne forme;
    std::string_view texte = {};
};

void LigneIndentee(std::string& r, std::string_view texte);
void LigneAuBord(std::string& r, std::string_view texte);
void LigneVide(std::string& r);
void LigneIndenteeVide(std::string& r);

// One line in its form; the text of an empty line is not used.
void AjouterLigne(std::string& r, const LigneTexte& ligne);
void AjouterLignes(std::string& r, std::span<const LigneTexte> lignes);
