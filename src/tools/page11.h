#pragma once
// Page 11: conversions between hour systems. The user gives an hour in one of
// seven systems for the page's date and place; the page shows that instant in
// every system with the Sun's values. It also reads UT from the computer clock
// and then runs as a clock, one display a second, on a timer that calls one
// computing step; unticking "Marche / arrêt. " stops it.
//
// The page is made at its first showing (its load step reads the clock) and
// unloaded when "Page 1 " or the close box closes it (PagesNavigation).
#include <QTimer>
#include <optional>
#include <string>

#include "platform/qt/formulaire.h"
#include "tools/conversions_heures.h"

class PagesNavigation;
struct Etat;

class Form11 : public Formulaire {
public:
    explicit Form11(PagesNavigation& pages);

    void Form_Load();
    // The place in force shown again, where another page or action changed
    // it since this page last showed it or worked.
    void AfficherReglage();
    // The conversions, one button per system.
    void Command3_Click();  // true time
    void Command4_Click();  // Sun time
    void Command5_Click();  // Italian hours
    void Command6_Click();  // Babylonian hours
    void Command7_Click();  // temporary hours
    void Command8_Click();  // sidereal time
    void Command9_Click();  // UT
    void Command12_Click();  // UT from the computer, then the clock
    void Command11_Click();  // the clock from the UT obtained
    void Check1_Click();     // the box unticked: the computer's time hidden
    void List1_Click();      // a town picked
    void Command10_Click();  // CLS
    void Command2_Click();   // back to page 1, the page unloaded
    void Command1_Click();   // end of the program
    void Command13_Click();  // end of the program

    // The timer's call: one step of the clock.
    void Horloge_Timer();
    const QTimer& Minuterie() const { return minuterie_; }
    const EtatHeures& Valeurs() const { return h_; }

protected:
    // The close box stops the clock and unloads the page.
    void closeEvent(QCloseEvent* ev) override;

private:
    template <class F>
    bool Traiter(F&& f);
    // The place in force as one text, to see it change.
    std::string LieuEnVigueur() const;
    std::string lieuMontre_;
    bool enAction_ = false;  // one of this page's own actions runs
    DateLieuHeures LireDateLieu() const;
    void Afficher(const TextesChamps& t);
    void Convertir(SystemeHeure s, const std::string& heure, const std::string& minutes);
    // The conversion of a system's row, from its given hour and minutes.
    void ConvertirLigne(SystemeHeure s);
    // The next step armed, or the box unticked when the clock has stopped.
    void Suite(const std::optional<double>& attente);
    void Decocher();
    void RendreVisible(const std::string& nom, bool visible);
    PagesNavigation& pages_;
    Etat& e;
    EtatHeures h_;
    QTimer minuterie_;
};
