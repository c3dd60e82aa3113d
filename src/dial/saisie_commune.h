#pragma once
// What the entry dialogues of families 2 and 9 to 15 share: the input boxes
// whose empty answer takes the proposal, and the boxes of the re-asking loops,
// where an empty answer or Cancel abandons the entry instead (a loop must have
// a way out). The rules of every family (Sgn, DgVersEquateur, UniteParDefaut)
// are in saisie_parametres.h.
#include <string>

#include "dial/saisie_parametres.h"

struct Etat;

// Unit name, default rule and vertical offset of a type, in one call.
void UniteDuType(Etat& e, const std::string& nom, double defaut, double decalageY);

// An input box; an empty answer (or Cancel) takes the proposal.
std::string Demander(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition);
// The same as a number read from the start of the answer.
double DemanderNombre(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition);
// An input box of a loop that asks again until the answer is acceptable: an
// empty answer or Cancel abandons the entry (ActionAbandonnee).
double DemanderDansBoucle(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition);
// Abandons the entry of the dial's parameters; the page keeps its set-up.
[[noreturn]] void AbandonnerSaisie(const std::string& titre);

// A Yes/No box; returns Reponse::Oui or Reponse::Non.
int DemanderOuiNon(Etat& e, const std::string& prompt, const std::string& titre);

// The unit segment box: proposes Unite (Unite_Defaut while Unite is 0) in
// millimetres; the answer read as a number goes into Unite, 0 giving the
// default.
void SaisirUnite(Etat& e);

// Refusal of a value that would make the computation impossible: the message
// gives the accepted range, and the caller asks again.
void Refuser(Etat& e, const std::string& message);
// The message of a typed value so large that the computation overflows.
inline const std::string MessageValeurTropGrande = " Valeur trop grande, refusée : le calcul la dépasserait.";
