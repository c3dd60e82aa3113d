#include "core/erreurs.h"

#include "core/etat.h"
#include "core/etat_de_travail.h"

ActionDeLUtilisateur::ActionDeLUtilisateur(Etat& e) : e_(e), exceptions_(std::uncaught_exceptions()) {
    AffichageReglage& a = e_.reglages.affichage;
    if (a.actionsEnCours++ == 0) {
        ++a.actionsCommencees;
        e_.noyau.EpoqueDeLAction.reset();
        travail_ = std::make_unique<EtatDeTravail>(TravailEnVigueur(e_));
    }
}

ActionDeLUtilisateur::~ActionDeLUtilisateur() {
    const bool derniere = --e_.reglages.affichage.actionsEnCours == 0;
    if (travail_) RemettreTravail(e_, *travail_);
    // An action left by an exception that nothing caught shows nothing more.
    if (derniere && std::uncaught_exceptions() == exceptions_) MontrerReglageEnVigueur(e_);
}

Dialogues& ActionDeLUtilisateur::Ui() const { return *e_.ui; }

void MontrerReglageEnVigueur(Etat& e) {
    AffichageReglage& a = e.reglages.affichage;
    // Counted as an action, so that nothing a page runs meanwhile starts it again.
    ++a.actionsEnCours;
    struct Fin {
        AffichageReglage& a;
        ~Fin() { --a.actionsEnCours; }
    } fin{a};
    // A copy: a page may be made (and so added) while another is brought up to date.
    const auto pages = a.pages;
    for (const auto& [nom, montrer] : pages)
        if (montrer) montrer();
}
