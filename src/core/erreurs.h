#pragma once
// Abandoning the current action. Where the original ended the whole program
// after a message (an impossible arcsine, an unhandled case), the procedure
// throws ActionAbandonnee instead; the page handler or dispatcher that started
// the action catches it, shows the message and goes on.
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "platform/dialogues.h"

struct Etat;

class ActionAbandonnee : public std::exception {
public:
    ActionAbandonnee(std::string prompt, int boutons, std::string titre)
        : prompt_(std::move(prompt)), boutons_(boutons), titre_(std::move(titre)) {}
    const char* what() const noexcept override { return prompt_.c_str(); }
    const std::string& Prompt() const { return prompt_; }
    int Boutons() const { return boutons_; }
    const std::string& Titre() const { return titre_; }

private:
    std::string prompt_;
    int boutons_;
    std::string titre_;
};

// Runs an action; when it is abandoned, shows its message and returns false.
// Any other standard exception that reaches here is a fault: it is shown as
// one and the action is abandoned too, the program goes on.
template <class Action>
bool ExecuterAction(Dialogues& ui, Action&& action) {
    try {
        action();
        return true;
    } catch (const ActionAbandonnee& a) {
        ui.MsgBox(a.Prompt(), a.Boutons(), a.Titre());
        return false;
    } catch (const std::exception& x) {
        ui.MsgBox(std::string(" ZidIrAdad : action abandonnée après une erreur imprévue : ") + x.what(),
                  Boutons::OK | Boutons::Critique, " Umbrafex");
        return false;
    }
}

struct EtatDeTravail;
struct SupprimerTravail {
    void operator()(EtatDeTravail* t) const;
};

// An action of the user on the program (a page's handler, an action of the
// table) while it runs. Actions run inside each other. The outermost is the
// door of core/etat_de_travail.h: the state it finds is put back when it
// ends, however it ends, except what passes (the set-up saved, the epoch the
// user set, the pages' choices, the boxes' proposals, the results). When it
// ends normally, every page that shows the set-up is first brought up to
// date with the set-up in force (EtatReglages::affichage), within the
// action, so that what the pages start then is put back too.
class ActionDeLUtilisateur {
public:
    explicit ActionDeLUtilisateur(Etat& e);
    ~ActionDeLUtilisateur();
    ActionDeLUtilisateur(const ActionDeLUtilisateur&) = delete;
    ActionDeLUtilisateur& operator=(const ActionDeLUtilisateur&) = delete;
    Dialogues& Ui() const;

private:
    Etat& e_;
    int exceptions_;
    std::unique_ptr<EtatDeTravail, SupprimerTravail> travail_;  // the outermost action's only
};

// Every page that shows the set-up brought up to date with the set-up in force.
void MontrerReglageEnVigueur(Etat& e);

// ExecuterAction for an action of the user: the pages show the set-up in
// force when the outermost one ends.
template <class Action>
bool ExecuterAction(Etat& e, Action&& action) {
    const ActionDeLUtilisateur a(e);
    return ExecuterAction(a.Ui(), std::forward<Action>(action));
}
