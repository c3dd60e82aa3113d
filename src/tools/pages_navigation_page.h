#pragma once
// The holder of the hour-conversion page (page 11), the fix by two bodies
// (page 12) and the great-circle page (page 13): each is made at its first use
// with its load step; page 11 is unloaded when it closes itself, pages 12 and
// 13 stay loaded. It registers the three pages for page 1 and page 3.
#include <memory>

#include "catalogue/page4.h"  // LiensPages
#include "tools/page11.h"
#include "tools/page12.h"
#include "tools/page13.h"
#include "tools/page_a_la_demande.h"

struct Etat;
class Pages;
class TableActions;

class PagesNavigation {
public:
    PagesNavigation(Etat& e, LiensPages liens);
    ~PagesNavigation();
    PagesNavigation(const PagesNavigation&) = delete;
    PagesNavigation& operator=(const PagesNavigation&) = delete;

    Form11& Page11() { return page11_.Obtenir(*this); }
    Form11* Page11Chargee() const { return page11_.Chargee(); }
    // Page 11 closed and unloaded (one of its handlers may be running).
    void DechargerPage11() { page11_.Decharger(); }
    Form12& Page12() { return page12_.Obtenir(*this); }
    Form12* Page12Chargee() const { return page12_.Chargee(); }
    Form13& Page13() { return page13_.Obtenir(*this); }
    Form13* Page13Chargee() const { return page13_.Chargee(); }

    // Registers request codes 18 and 23 (page 11, page 12 shown) and page 13
    // (the great-circle menu's item 2).
    void Enregistrer(TableActions& actions);

    Etat& e;
    LiensPages liens;

private:
    PageALaDemande<Form11, PagesNavigation> page11_;
    PageALaDemande<Form12, PagesNavigation> page12_;
    PageALaDemande<Form13, PagesNavigation> page13_;
};

// Makes the holder for the program's pages and registers it.
std::unique_ptr<PagesNavigation> EnregistrerPagesNavigation(Pages& pages, TableActions& actions);
