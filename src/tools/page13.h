#pragma once
// Page 13: great-circle azimuth and distance between two places. The origin
// and the destination come from the town table (by name) or from the user's
// place file, or are typed; "Calculs" gives the course from the south, the
// distance and two road estimates; two converters turn degrees, minutes and
// seconds into decimal degrees and back.
//
// PagesOrthodromie makes the page at its first use; it then stays loaded.
#include <memory>
#include <string>

#include "catalogue/page4.h"  // LiensPages
#include "platform/qt/formulaire.h"
#include "tools/orthodromie.h"

struct Etat;
class Pages;
class TableActions;
class Form13;

class PagesOrthodromie {
public:
    PagesOrthodromie(Etat& e, LiensPages liens);
    ~PagesOrthodromie();
    PagesOrthodromie(const PagesOrthodromie&) = delete;
    PagesOrthodromie& operator=(const PagesOrthodromie&) = delete;

    // The page, made with its load step at its first use.
    Form13& Page13();
    bool Page13Chargee() const { return page13_ != nullptr; }
    void MontrerPage13();

    // Registers page 13 (the great-circle menu's item 2).
    void Enregistrer(TableActions& actions);

    Etat& e;
    LiensPages liens;

private:
    std::unique_ptr<Form13> page13_;
};

// Makes page 13's holder for the program's pages and registers it.
std::unique_ptr<PagesOrthodromie> EnregistrerPageOrthodromie(Pages& pages, TableActions& actions);

class Form13 : public Formulaire {
public:
    explicit Form13(PagesOrthodromie& pages);

    void Form_Load();
    void Command3_Click();   // origin from the town named in Combo1
    void Command4_Click();   // destination from the town named in Combo1
    void List2_Click();      // a place of the place file picked
    void Command9_Click();   // origin from the place picked in List2
    void Command10_Click();  // destination from the place picked in List2
    void Command5_Click();   // "Calculs"
    void Command6_Click();   // degrees, minutes, seconds to decimal
    void Command7_Click();   // decimal to sexagesimal
    void Combo1_Change();    // nothing
    void Command2_Click();   // page 1 shown, this page stays
    void Command1_Click();   // end of the program
    void Command8_Click();   // end of the program

private:
    template <class F>
    void Traiter(F&& f);
    void Afficher(const ChampsOrthodromie& t);
    void VilleDuCombo(bool origine);
    void LieuDeMonFichier(bool origine);
    std::string LieuChoisi() const;
    PagesOrthodromie& pages_;
    Etat& e;
};
