/*
 * Registers page 11 to 13's display hooks and actions, and removes the hooks when the holder goes.
 * The "Form11" and "Form12" hooks refresh their page only when it is already loaded. The actions
 * make their page at first use; page 12's action shows the place again before the page appears.
 */
#include "tools/pages_navigation_page.h"

#include "app/dispatch.h"
#include "app/pages.h"
#include "core/etat.h"

PagesNavigation::PagesNavigation(Etat& e_, LiensPages liens_) : e(e_), liens(std::move(liens_)) {}
PagesNavigation::~PagesNavigation() {
    // The hooks capture this holder, so they must not outlive it.
    e.reglages.affichage.pages.erase("Form11");
    e.reglages.affichage.pages.erase("Form12");
}

void PagesNavigation::Enregistrer(TableActions& actions) {
    e.reglages.affichage.pages["Form11"] = [this] {
        if (Form11* p = Page11Chargee()) p->AfficherReglage();
    };
    e.reglages.affichage.pages["Form12"] = [this] {
        if (Form12* p = Page12Chargee()) p->AfficherLieu();
    };
    actions.Enregistrer(ActionPage::Page11, [this](Etat&) { Page11().Montrer(); });
    actions.Enregistrer(ActionPage::Page12, [this](Etat&) {
        Form12& p = Page12();
        p.AfficherLieu();
        p.Montrer();
    });
    actions.Enregistrer(ActionPage::Page13, [this](Etat&) { Page13().Montrer(); });
}

std::unique_ptr<PagesNavigation> EnregistrerPagesNavigation(Pages& pages, TableActions& actions) {
    auto r = std::make_unique<PagesNavigation>(pages.e, LiensDesPages(pages));
    r->Enregistrer(actions);
    return r;
}
