#include "core/erreurs.h"

#include "core/etat.h"
#include "core/etat_de_travail.h"

ActionDeLUtilisateur::ActionDeLUtilisateur(Etat& e) : e_(e), exceptions_(std::uncaught_exceptions()) {
    AffichageReglage& a = e_.reglages.affichage;
    if (a.actionsEnCours++ == 0) {
        ++a.actionsCommencees;
        travail_ = TravailEnVigueur(e_);
    }
}

ActionDeLUtilisateur::~ActionDeLUtilisateur() {
    if (travail_) {
        RemettreTravail(e_, *travail_);
        travail_.reset();
        // An action left by an exception that nothing caught shows nothing
        // more. The pages show the state put back; what they start doing so
        // is put back in turn.
        if (std::uncaught_exceptions() == exceptions_ && !e_.reglages.affichage.pages.empty()) {
            const TravailGarde t = TravailEnVigueur(e_, true);
            MontrerReglageEnVigueur(e_);
            RemettreTravail(e_, *t);
        }
    }
    --e_.reglages.affichage.actionsEnCours;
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
