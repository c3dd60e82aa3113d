#pragma once
// Boxes answered as a user who takes every proposal would: Yes to a question,
// OK to a message, the proposed text to an input box; past a bound of boxes
// the action is abandoned.
#include <string>

#include "core/erreurs.h"
#include "platform/dialogues.h"

// The button of a message box that such a user presses: Yes to a question,
// Ignore or Cancel where the box offers no Yes nor OK, else OK.
inline int ReponseProposee(int boutons) {
    const int jeu = boutons & 7;
    return jeu == Boutons::OuiNon || jeu == Boutons::OuiNonAnnuler ? Reponse::Oui
           : jeu == Boutons::AbandonReessayerIgnorer             ? Reponse::Ignorer
           : jeu == Boutons::ReessayerAnnuler                    ? Reponse::Annuler
                                                                 : Reponse::OK;
}

class DialoguesProposition final : public Dialogues {
public:
    int boites = 0;
    int MsgBox(const std::string&, int boutons, const std::string&) override {
        Compter();
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
        Compter();
        return defaut;
    }

private:
    void Compter() {
        if (++boites > 500) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
};
