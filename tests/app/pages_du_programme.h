#pragma once
// Every page and action that main registers, on a page bench's state, its
// pages and its table of actions: the whole program for the tests that run
// it as the user does.
#include <QCoreApplication>
#include <QListWidget>
#include <string>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "app/page1.h"
#include "core/nombres.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "dial/calculs_xy.h"
#include "dial/page5.h"
#include "drawing/page7.h"
#include "drawing/page8.h"
#include "skymap/carte_ciel_page.h"
#include "skymap/page10.h"
#include "skymap/page9.h"
#include "tools/page11.h"
#include "tools/page12.h"
#include "tools/page13.h"
#include "tools/page2.h"
#include "tools/pages_navigation_page.h"

struct PagesDuProgramme {
    std::unique_ptr<PagesCatalogue> catalogue;
    std::unique_ptr<PagesCadran> cadran;
    std::unique_ptr<PagesDessin> dessin;
    std::unique_ptr<PageComposition> composition;
    std::unique_ptr<PagesCarteCiel> ciel;
    std::unique_ptr<PagesPlanchette> planchette;
    std::unique_ptr<PagesNavigation> navigation;

    void EnregistrerTout(Etat& e, Pages& pages, TableActions& actions) {
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        EnregistrerActionsCalcul(actions);
        EnregistrerRapportsPage1(actions, pages);
        EnregistrerActionsDessin(actions, [&pages](const std::string& texte) { pages.ZoneRapport(texte); });
        EnregistrerDemonstrations(actions, e);
        catalogue = EnregistrerPagesCatalogue(pages, actions);
        cadran = EnregistrerPageParametres(pages, actions);
        dessin = EnregistrerPageDessin(pages, actions);
        composition = EnregistrerPageComposition(pages, actions);
        ciel = EnregistrerPagesCiel(pages, actions);
        planchette = EnregistrerPagePlanchette(pages, actions);
        navigation = EnregistrerPagesNavigation(pages, actions);
    }

    // Every page by its name, each made by its holder with its load step
    // when first asked (pages 1 and 3 are `pages`').
    std::vector<std::pair<const char*, std::function<Formulaire&()>>> ToutesLesPages(Pages& pages) {
        return {
            {"Form1", [&pages]() -> Formulaire& { return pages.Page1(); }},
            {"Form2", [this]() -> Formulaire& { return planchette->Page2(); }},
            {"Form3", [&pages]() -> Formulaire& { return pages.Page3(); }},
            {"Form4", [this]() -> Formulaire& { return catalogue->Page4(); }},
            {"Form5", [this]() -> Formulaire& { return cadran->Page5(); }},
            {"Form6", [this]() -> Formulaire& { return catalogue->Page6(); }},
            {"Form7", [this]() -> Formulaire& { return composition->Page7(); }},
            {"Form8", [this]() -> Formulaire& { return dessin->Page8(); }},
            {"Form9", [this]() -> Formulaire& { return ciel->Page9(); }},
            {"Form10", [this]() -> Formulaire& { return ciel->Page10(); }},
            {"Form11", [this]() -> Formulaire& { return navigation->Page11(); }},
            {"Form12", [this]() -> Formulaire& { return navigation->Page12(); }},
            {"Form13", [this]() -> Formulaire& { return navigation->Page13(); }},
        };
    }

    // The pages let go, the last registered first, and their deferred deletions done.
    void LibererTout() {
        navigation.reset();
        planchette.reset();
        ciel.reset();
        composition.reset();
        dessin.reset();
        cadran.reset();
        catalogue.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// From page 1's type button, as the user does: page 4's point file erased
// (Cmd 6), the type typed with no line of the list selected and handed over
// (Cmd 7), then the plane typed on page 5, its parameters committed (Cmd 3)
// and page 6 asked (Cmd 5). False when page 5 did not open.
inline bool TypeEtPlanTapes(PagesDuProgramme& p, Form1& p1, int type, const std::string& dg, const std::string& z) {
    p1.Bouton("Command9")->click();
    Form4& p4 = p.catalogue->Page4();
    QListWidget* l = p4.Liste("List1");
    l->clearSelection();
    l->setCurrentRow(-1);
    p4.Bouton("Command6")->click();
    p4.EcrireTexte("Text2", TexteNombreSansBlanc(type));
    p4.Bouton("Command7")->click();
    if (!p.cadran->Page5Chargee()) return false;
    Form5& p5 = p.cadran->Page5();
    p5.EcrireTexte("Text3", dg);
    p5.EcrireTexte("Text4", z);
    p5.Bouton("Command3")->click();
    p5.Bouton("Command5")->click();
    return true;
}

// The program as main makes it, in a fresh working directory: page 1's bench
// (Paris saved, type 700, a fixed clock) with every registration of main, and
// page 1 loaded and shown; the pages let go at the end.
struct ProgrammeEntier : banc::Banc, PagesDuProgramme {
    // `ui`: the boxes, from the start (page 1's load may show some);
    // `lieuSauve`: another place saved in the set-up; `parametres`: the
    // whole parameters file another run left, in place of the bench's.
    explicit ProgrammeEntier(Dialogues& ui, const EtatLieu* lieuSauve = nullptr,
                             const std::string* parametres = nullptr) {
        t.horloge.secondes = 41400;
        e.ui = &ui;
        if (lieuSauve) {
            e.lieu = *lieuSauve;
            banc::EcrireReglageSauve(e);
        }
        if (parametres) std::ofstream(Fichier_Parametres(e), std::ios::binary | std::ios::trunc) << *parametres;
        EnregistrerTout(e, pages, actions);
        pages.Page1().show();
    }
    ~ProgrammeEntier() {
        if (ciel) ciel->ArreterAnimation();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibererTout();
        e.ui = &t.dialogues;
    }
    ProgrammeEntier(const ProgrammeEntier&) = delete;
    ProgrammeEntier& operator=(const ProgrammeEntier&) = delete;
};
