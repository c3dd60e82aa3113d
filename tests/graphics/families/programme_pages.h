#pragma once
// The program's pages in a fresh working directory, registered as main
// registers them, with a fixed clock: the bench of the page tests that draw
// a dial from its pages to page 8.
#include <memory>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "catalogue/types_cadrans.h"
#include "dial/page5.h"
#include "drawing/page8.h"
#include "dial/calculs_xy.h"
#include "support/plateforme_scriptee.h"

struct Programme {
    banc::RepertoireDeTravail rep;
    EtatDeTest t;
    Etat& e = t.e;
    TableActions actions;
    Pages pages{e, actions};
    std::unique_ptr<PagesCatalogue> catalogue;
    std::unique_ptr<PagesCadran> cadran;
    std::unique_ptr<PagesDessin> dessin;

    Programme() {
        t.horloge.utc = {2026, 12, 12, 10, 30, 0};
        t.horloge.local = {2026, 12, 12, 11, 30, 0};
        t.horloge.secondes = 41400;
        pages.Quitter = [] {};
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        EnregistrerActionsCalcul(actions);
        EnregistrerActionsDessin(actions, [this](const std::string& texte) { pages.ZoneRapport(texte); });
        catalogue = EnregistrerPagesCatalogue(pages, actions);
        cadran = EnregistrerPageParametres(pages, actions);
        dessin = EnregistrerPageDessin(pages, actions);
    }
};

// The index of the list line of number n (type or indication), -1 when none.
inline int LigneDuNumero(const std::vector<std::string>& lignes, int n) {
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Numero_De_Ligne(lignes[i]) == n) return static_cast<int>(i);
    return -1;
}
