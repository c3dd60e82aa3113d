#pragma once
// What the entry dialogues of families 2 and 9 to 15 share: the input boxes
// whose empty answer takes the proposal, and the boxes of the re-asking loops,
// where an empty answer or Cancel abandons the entry instead (a loop must have
// a way out). The rules of every family (DgVersEquateur, UniteParDefaut) are
// in saisie_parametres.h.
#include <optional>
#include <string>

#include "core/saisie_nombres.h"
#include "dial/saisie_parametres.h"

struct Etat;

// Unit name, default rule and vertical offset of a type, in one call.
void UniteDuType(Etat& e, const std::string& nom, double defaut, double decalageY);

// An input box; an empty answer (or Cancel) takes the proposal.
std::string Demander(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition);
// The same as a number that `a` accepts: a typed text that is not one is
// refused (the refusal shown) and the box asked again. The proposal may keep
// the unit the box writes after it (" 30 mm", "45°").
double DemanderNombre(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition,
                      const NombreAttendu& a);
// The same, empty when the answer is empty (Cancel): the caller gives it its
// meaning.
std::optional<double> DemanderNombreOuVide(Etat& e, const std::string& prompt, const std::string& titre,
                                           const std::string& proposition, const NombreAttendu& a);
// An input box of a loop that asks again until the answer is acceptable: an
// empty answer or Cancel abandons the entry (ActionAbandonnee); a text that
// is not a number that `a` accepts is refused and the box asked again.
double DemanderDansBoucle(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition,
                          const NombreAttendu& a);
// Abandons the entry of the dial's parameters; the page keeps its set-up.
[[noreturn]] void AbandonnerSaisie(const std::string& titre);

// A Yes/No box; returns Reponse::Oui or Reponse::Non.
int DemanderOuiNon(Etat& e, const std::string& prompt, const std::string& titre);

// The unit segment box: proposes Unite (Unite_Defaut while Unite is 0) in
// millimetres; the answer goes into Unite, 0 or no answer (Cancel) giving
// the default; a text that is not a length is refused and the box asked
// again.
void SaisirUnite(Etat& e);
// The unit box's answer: 0 for an empty answer, else the typed length
// (asked again after a refusal).
double ReponseUnite(Etat& e, const std::string& proposee);
NombreAttendu AttenduUnite();
// The largest unit segment, in mm.
inline constexpr double kUniteMax = 10000;
// The unit segment as a box that gives it proposes it: the unit in force, or
// the type's default where it is 0 or longer than a box takes (a set-up
// saved by an earlier copy of the program, which the file's reader keeps).
inline double UniteProposee(double Unite, double Unite_Defaut) {
    return Unite == 0 || Unite > kUniteMax ? Unite_Defaut : Unite;
}
// A length that a type's own box gives the unit segment (a radius, a
// style's length), which the unit box proposes next: 0 or more, and no
// longer than the unit box takes.
NombreAttendu AttenduLongueurUnite(std::string quoi, std::string exemple);

// Refusal of a value that would make the computation impossible: the message
// gives the accepted range, and the caller asks again.
void Refuser(Etat& e, const std::string& message);
// The message of a typed value so large that the computation overflows.
inline const std::string MessageValeurTropGrande = " Valeur trop grande, refusée : le calcul la dépasserait.";
// The radius of a spherical cap computed longer than the unit segment goes.
inline const std::string MessageRayonCalculeTropGrand =
    " Rayon calculé refusé : il doit être d'au plus " + TexteBorne(kUniteMax) + " mm, la plus grande unité.";
