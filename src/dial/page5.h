#pragma once
// Page 5: the place and the orientation of the dial plane. The user gives or
// checks the latitude, longitude, declination and inclination, takes
// ready-made orientations from the menus, converts degrees-minutes-seconds,
// and commits: the entry tests the plane, runs the family's dialogue and asks
// the unit segment; the page shows the angles of the dial and hands over to
// page 6. Its menu also moves a dial to another place.
//
// PagesCadran makes the page at its first use and registers what the other
// pages reach by name.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/dispatch.h"
#include "catalogue/page4.h"
#include "platform/qt/formulaire.h"

struct Etat;
class Pages;
class Form5;
struct ReglageSauve;

// What page 5's next-step button says before a commit allows it.
inline const std::string MessageSuiteCadranPage5 =
    " Suite cadran : cliquer d'abord sur « Saisir les paramètres    (Cmd3) » et répondre à ses questions. \r\n"
    "  Une fois les paramètres saisis, « Suite cadran » passe au vert.";
// The status box after a refused commit.
inline const std::string TexteCasImpossible = "Cas impossible";

class PagesCadran {
public:
    // Page 5 reaches page 1 and the end of the program through `liens`.
    PagesCadran(Etat& e, TableActions& actions, LiensPages liens);
    ~PagesCadran();
    PagesCadran(const PagesCadran&) = delete;
    PagesCadran& operator=(const PagesCadran&) = delete;

    // The page, made with its load step at its first use.
    Form5& Page5();
    bool Page5Chargee() const { return page5_ != nullptr; }
    void MontrerPage5();

    // Registers page 5's actions, and the links of the entry to the
    // parameters file and to the page.
    void Enregistrer(TableActions& actions);

    bool Executer(const std::string& nom) { return actions.Executer(e, nom); }

    Etat& e;
    TableActions& actions;
    LiensPages liens;

private:
    std::unique_ptr<Form5> page5_;
};

// Makes page 5's holder for the program's pages and registers it.
std::unique_ptr<PagesCadran> EnregistrerPageParametres(Pages& pages, TableActions& actions);

class Form5 : public FormulaireEtapes {
public:
    explicit Form5(PagesCadran& pages);

    // Load step: the stored set-up shown (Command1), then place and name.
    void Chargement();

    void Command1_Click();   // show the stored set-up
    void Command2_Click();   // end of the program
    void Command3_Click();   // commit
    void Command4_Click();   // degrees, minutes, seconds to decimal
    void Command5_Click();   // next step: page 6
    void Command6_Click();   // reset the unit
    void Command7_Click();   // page 4
    void Command8_Click();   // express commit and page 6
    void Command10_Click();  // equivalent horizontal dial only
    void MnuRetourPage1_Click();
    void MnuCadranDemenage_Click();
    // An orientation menu item by its name, as a click on it.
    void Menu_Click(const std::string& nom);

    // When the set-up in force has changed since the page last showed it
    // (a commit here, page 3, page 2, a demonstration...), the boxes that do
    // not hold it yet take it; what the user types for the next commit stays
    // while the set-up does not change.
    void AfficherReglage();

private:
    // A handler of the page: what it leaves in its boxes is what it shows of
    // the set-up, which the next refresh then takes as shown.
    void Traiter(const std::function<void()>& f);
    // The number a field shows, as the page itself wrote it (no message).
    double Nombre(const std::string& texte) const;
    // The number typed into a field; empty, after the refusal, when it is not
    // a number the field accepts (the latitude within -90 to 90).
    std::optional<double> Champ(const std::string& nom);
    // The latitude of Text1; empty, after the refusal.
    std::optional<double> Latitude();
    // Refuses, with its message, a page never filled (`champ` holding its name).
    bool NonRempli(const std::string& champ, bool exact);
    // The declination and the inclination typed; empty, after the message,
    // when one is not a number or too large to be an angle.
    struct Angles {
        double Dg, Z;
    };
    std::optional<Angles> AnglesUtilisables();
    bool Engager(bool express, const ReglageSauve& avant);
    bool CalculerCHE();
    void MontrerAnglesCHE();
    // Psi, Ro, S' and Sigma of the place and plane in force, shown.
    void MontrerAnglesDuReglage();
    void MontrerValeurs();
    void PassageALaPage6();
    void Declinaison(double Dg);
    void Inclinaison(double Z);
    void PolaireAngleHoraire();
    void PolaireDeclinaison();
    void PolaireInclinaison();
    void EquatorialFaceCiel();
    void Mode1900(double Dg, double Z);

    PagesCadran& pages_;

    // Place, plane and type, as the page last showed them.
    struct ReglageMontre {
        std::string Lieu;
        double Phi = 0, Lg = 0, Dg = 0, Z = 0;
        int type = 0;
        bool operator==(const ReglageMontre&) const = default;
    };
    ReglageMontre ReglageEnVigueur() const;
    ReglageMontre montre_;
    // An action of this page ended: its boxes show what it left there (the
    // set-up it committed, or what the user typed and did not commit), and
    // the next refresh takes the set-up in force as shown.
    bool apresSonAction_ = false;
};
