#pragma once
// Abandoning the current action. Where the original ended the whole program
// after a message (an impossible arcsine, an unhandled case), the procedure
// throws ActionAbandonnee instead; the page handler or dispatcher that started
// the action catches it, shows the message and goes on.
#include <exception>
#include <string>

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
