#pragma once
// Page 13: great-circle azimuth and distance between two places. The origin
// and the destination come from the town table (by name) or from the user's
// place file, or are typed; "Calculs" gives the course from the south, the
// distance and two road estimates; two converters turn degrees, minutes and
// seconds into decimal degrees and back.
//
// The page is made at its first use and then stays loaded, its close box
// only hiding it (PagesNavigation).
#include <string>

#include "platform/qt/formulaire.h"
#include "tools/orthodromie.h"

class PagesNavigation;
struct Etat;

class Form13 : public Formulaire {
public:
    explicit Form13(PagesNavigation& pages);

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
    PagesNavigation& pages_;
    Etat& e;
};
