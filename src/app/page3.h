#pragma once
// Page 3: the epoch and the place, and the confirm button that runs the action
// requested by page 1.
#include <optional>
#include <string>
#include <vector>

#include "core/epoque.h"
#include "platform/qt/formulaire.h"

class Pages;
struct Etat;

class Form3 : public Formulaire {
public:
    explicit Form3(Pages& pages);

    // Load step: the recall, then no time zone.
    void Chargement();

    void Command10_Click();  // recall of the place and epoch in force, or of the epoch proposed
    void Command5_Click();   // town list
    void Combo1_Click();     // town pick
    void Command6_Click();   // listing of the user's places
    void List1_Click();      // place-file pick
    void MnuAjouter_Click();
    void MnuSupprimer_Click();
    void Command7_Click();   // zero hour
    void Command2_Click();   // computer clock
    void Option2_Click();    // date of a solar longitude
    void Command3_Click();   // confirmation
    void Command9_Click();   // commit and back to page 1
    void MnuRetourPage1_Click();
    void Option5_Click();    // no time zone
    void Option6_Click();    // eastern zone
    void Option7_Click();    // western zone
    void Command4_Click();   // converter
    void Label13_Click();    // converter's result to the latitude
    void Label14_Click();    // converter's result to the longitude
    void Command11_Click();  // degrees-minutes-seconds view
    void Command1_Click();   // end of the program
    void Command13_Click();  // the requested action

    // Selects an option button from code; its click runs when it changes.
    void Selectionner(const std::string& option);
    // The six epoch fields from the epoch in force, or from `ep`: the hour,
    // minutes and seconds fields give back the hour written while they hold
    // what was written (Formulaire::ValeurEcrite of ChampsHeure).
    void EcrireEpoque();
    void EcrireEpoque(const Epoque& ep);
    static inline const std::vector<std::string> ChampsHeure = {"Text4", "Text5", "Text6"};
    void MontrerEnVigueur();  // the place and epoch in force in the fields
    // The place and epoch in force shown again, where another page or
    // action changed them since this page last showed or confirmed them.
    void AfficherReglage();

private:
    // The place and epoch in force as one text, to see them change.
    std::string ReglageMontre() const;
    std::string montre_;
    bool enAction_ = false;  // one of this page's own actions runs
    template <class F>
    void Traiter(F&& f);
    void EcrireCoordonnees(const std::string& lat, const std::string& lon);
    // The place's two fields written from its latitude and longitude, which
    // they give back while untouched.
    void EcrireLieu(double Phi, const std::string& lat, double Lg, const std::string& lon);
    // A coordinate field's value: the one it was filled from while untouched,
    // else the number typed; empty after the refusal.
    std::optional<double> Coordonnee(const std::string& nom, const NombreAttendu& a);
    bool DateLongitudeSolaire();   // false when the search could not run
    void Fuseau(bool est);
    Pages& pages_;
    Etat& e;
};
