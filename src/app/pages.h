#pragma once
// The pages of the main program that exist for the whole run: page 1 (the hub)
// and page 3 (epoch and place), made when first needed, as the original loads
// a page at its first use. The other pages are reached through the table of
// actions, where each registers as it lands.
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>

#include "app/dispatch.h"

struct Etat;
class Form1;
class Form3;

class Pages final : public PagesCommande {
public:
    Pages(Etat& e, TableActions& actions);
    ~Pages() override;

    // The page, created (with its load step) when it does not exist yet.
    Form1& Page1();
    Form3& Page3();
    bool Page1Chargee() const { return page1_ != nullptr; }
    bool Page3Chargee() const { return page3_ != nullptr; }
    // Page 3 shown (created when missing).
    void MontrerPage3();
    // Page 1 closed and unloaded (the sky map does it): its next use creates it
    // again, with its load step and the report area's initial content.
    void FermerPage1();

    // Ends the program at once (nothing saved); tests replace it.
    std::function<void()> Quitter;

    Etat& e;
    TableActions& actions;

    // Runs a named action of the table inside a handler.
    bool Executer(const std::string& nom) { return actions.Executer(e, nom); }
    // False, after the "not available" message, when the action is missing.
    bool Disponible(const std::string& nom);

    // PagesCommande
    ChampsEpoqueLieu LireChamps() override;
    void EcrireLongitudeSolaire(const std::string& texte) override;
    void ZoneRapport(const std::string& texte) override;
    void MontrerPage1() override;
    void RappelPage3() override;
    void LegendeCommande13(const std::string& legende) override;
    void FondCommande13(long bbggrr) override;

private:
    std::unique_ptr<Form1> page1_;
    // Where page 1 stood when it was closed: it comes back there.
    std::optional<QPoint> placePage1_;
    std::unique_ptr<Form3> page3_;
};

// The reports that work on page 1's report area besides their text, registered
// over the computing actions: the Moon phases report empties the area first.
void EnregistrerRapportsPage1(TableActions& actions, Pages& pages);
