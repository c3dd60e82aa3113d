#pragma once
// Page 12: the fix by two bodies. The user types each body's true altitude,
// declination and Greenwich hour angle (the navigation tables of the page
// give the last two for the instant confirmed on page 3), chooses on which
// side body 2 lies, and gets the place with its great-circle course from the
// estimated place. Worked examples, a refraction correction of the altitudes,
// and the two navigation tables in the page's report box.
//
// The page is made with its load step at its first use and then stays
// loaded (PagesNavigation).
#include <functional>
#include <string>

#include "platform/qt/formulaire.h"

struct Etat;
class PagesNavigation;

class Form12 : public Formulaire {
public:
    explicit Form12(PagesNavigation& pages);

    // Load step: the page sized to the screen, the report box under the
    // fields, the estimated place shown.
    void Form_Load();
    // The estimated place, the place in force, shown in degrees and minutes:
    // at the load step, and again whenever the page is shown or the place in
    // force changes while it is loaded.
    void AfficherLieu();

    void Command1_Click();   // example 1
    void Command2_Click();   // example 2
    void Command3_Click();   // example 3
    void Command5_Click();   // the fix
    void Command6_Click();   // table of the Sun, planets and Moon
    void Command8_Click();   // table of the bright stars
    void Command7_Click();   // refraction of the two altitudes
    void Command10_Click();  // page 3
    void Command9_Click();   // page 1
    void Command11_Click();  // empties the six fields
    void Command4_Click();   // end of the program (Command12 too)

private:
    void Traiter(const std::function<void()>& f);
    void Exemple(int n);
    void Tableau(void (*table)(Etat&));
    PagesNavigation& pages_;
    Etat& e;
};
