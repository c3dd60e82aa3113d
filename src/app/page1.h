#pragma once
// Page 1: the main window, its menus, its buttons and the report area.
#include <string>

#include "platform/qt/formulaire.h"

class Pages;
struct Etat;

class Form1 : public Formulaire {
public:
    explicit Form1(Pages& pages);

    // Load step: data folder, constants, parameters file, the small box.
    void Chargement();

    void Command1_Click();   // help
    void Command2_Click();   // beep, end
    void Command3_Click();   // listing of the point file
    void Command4_Click();   // board method
    void Command5_Click();   // procedure tests (request)
    void Command6_Click();   // dial road from the epoch and place (request)
    void Command7_Click();   // scale and page 6
    void Command8_Click();   // drawing of the existing point file
    void Command9_Click();   // dial type
    void Command10_Click();  // demonstration dials
    void Command11_Click();  // empties the report area
    void Command12_Click();  // dial parameters
    void Command14_Click();  // re-show, or the call counters
    void Command15_Click();  // equation-of-time graph through page 4
    void Command16_Click();  // numeric examples (request)
    void Label2_Click();     // about text
    void Frame1_Click();     // end, without a beep
    void Mnu_345_Click();                 // right triangles with whole sides
    void MnutableMultiplication_Click();  // addition, multiplication or power tables
    void MnuCopier_Click();
    void MnuImprimer_Click();
    // A menu item by its name, as a click on it.
    void Menu_Click(const std::string& nom);

    // The request pattern for a requesting control.
    void Requete(const std::string& nom);

    // The report area := texte. A text that goes on from the report the area
    // showed before the action (a block added under it) is shown from its new
    // block, another from its top.
    void EcrireRapport(const std::string& texte);
    // The small box shows the place and year in force.
    void AfficherReglage();

private:
    template <class F>
    void Traiter(F&& f);
    void Graphique(int typca, short& usages);
    void OuvrirPage(const std::string& nom);
    bool RapportImmediat(const std::string& nom);
    void Grand_Cercle(bool tableOrientation);
    void MontrerTexte(const std::string& t);
    void PlacerEtiquetteDuCadre();
    Pages& pages_;
    Etat& e;
    std::string rapportMontre_;  // the last report the area showed
    std::string rapportAvant_;   // the report it showed before the current action
    long action_ = -1;           // the action of the user that wrote last
};
