/*
 * Input helpers for the entry dialogues, built on the InputBox and MsgBox of e.ui. ReponseOuVide
 * holds the one loop that asks, checks the text against a NombreAttendu and asks again with the
 * refused text. DemanderNombreOuVide, DemanderNombre and DemanderDansBoucle differ only in what an
 * empty answer becomes: nothing, the proposal read as a number, or an abandonment thrown as
 * ActionAbandonnee. The unit segment's box uses the same loop, with the limits of AttenduUnite,
 * and maps an empty answer or 0 to the default.
 */
#include "dial/saisie_commune.h"

#include <cmath>
#include <utility>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "dial/nombres_champs.h"

void UniteDuType(Etat& e, const std::string& nom, double defaut, double decalageY) {
    e.dimensions.Nom_Unite = nom;
    UniteParDefaut(e, defaut);
    e.dimensions.Decalage_Y = Simple(decalageY);
}

std::string Demander(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition) {
    std::string r = e.ui->InputBox(prompt, titre, proposition);
    // Cancel and a cleared field both come back empty here, so both take the proposal.
    return r.empty() ? proposition : r;
}

namespace {

// The box asked until its answer is empty or a number that `a` accepts; each
// refusal shown, the box asked again with the refused text to mend.
std::optional<double> ReponseOuVide(Etat& e, const std::string& prompt, const std::string& titre,
                              const std::string& proposition, const NombreAttendu& a) {
    std::string proposee = proposition;
    for (;;) {
        // Set before every box, including each re-ask, so the ui always knows the number expected.
        e.ui->Attente(&a);
        const std::string r = e.ui->InputBox(prompt, titre, proposee);
        // A field emptied down to blanks is an empty answer too.
        if (r.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
        if (const auto v = NombreChampSaisi(e, r, a)) return v;
        // The refused text becomes the next proposal, so the user edits it rather than typing it
        // all again.
        proposee = r;
    }
}

}  // namespace

std::optional<double> DemanderNombreOuVide(Etat& e, const std::string& prompt, const std::string& titre,
                                           const std::string& proposition, const NombreAttendu& a) {
    return ReponseOuVide(e, prompt, titre, proposition, a);
}

double DemanderNombre(Etat& e, const std::string& prompt, const std::string& titre, const std::string& proposition,
                      const NombreAttendu& a) {
    if (const auto v = ReponseOuVide(e, prompt, titre, proposition, a)) return *v;
    // With no answer, the proposal is read as written, so a proposal such as " 30 mm" gives 30.
    return NombreEcrit(proposition);
}

double DemanderDansBoucle(Etat& e, const std::string& prompt, const std::string& titre,
                          const std::string& proposition, const NombreAttendu& a) {
    if (const auto v = ReponseOuVide(e, prompt, titre, proposition, a)) return *v;
    // AbandonnerSaisie throws and never returns, so no value follows.
    AbandonnerSaisie(titre);
}

void AbandonnerSaisie(const std::string& titre) {
    throw ActionAbandonnee(" Saisie des paramètres du cadran abandonnée.", Boutons::Information, titre);
}

int DemanderOuiNon(Etat& e, const std::string& prompt, const std::string& titre) {
    return e.ui->MsgBox(prompt, Boutons::OuiNon, titre);
}

void SaisirUnite(Etat& e) {
    EtatDimensions& d = e.dimensions;
    d.Unite = ReponseUnite(e, PropositionUnite(d.Unite, d.Unite_Defaut));
    // Both an empty answer (value_or(0) in ReponseUnite) and a typed 0 reach this line as 0, and
    // both give the default.
    if (d.Unite == 0) d.Unite = d.Unite_Defaut;
}

NombreAttendu AttenduUnite() {
    // Up to ten metres: the point file holds coordinates to a hundred metres,
    // and a dial spans several units.
    return {"la longueur du segment unité en mm, ou 0 pour l'unité par défaut", "40", 0, kUniteMax, false,
            Lettres::Aucune, false, {"mm.", "mm"}};
}

NombreAttendu AttenduLongueurUnite(std::string quoi, std::string exemple) {
    NombreAttendu a = AttenduPositif(std::move(quoi), std::move(exemple));
    a.max = kUniteMax;
    return a;
}

double ReponseUnite(Etat& e, const std::string& proposee) {
    return DemanderNombreOuVide(e, QuestionUnite(e.dimensions.Nom_Unite), TitreUnite, proposee, AttenduUnite())
        .value_or(0);
}

void Refuser(Etat& e, const std::string& message) { e.ui->MsgBox(message, Boutons::Exclamation, ""); }
