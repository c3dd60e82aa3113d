#pragma once
// The sky map's two pages: page 9, the map, and page 10, its settings. They
// are made at their first use and stay until the map's "Page 1" unloads page
// 9 or page 10's close box unloads page 10; a later use makes them again with
// their load step. They are the map's page interface, and they run the
// animation on a single-shot timer.
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "skymap/pages_ciel.h"

class QRadioButton;
struct Etat;
class Form9;
class Form10;
class Pages;
class TableActions;

// What the map's pages need of page 1, page 3 and the program.
struct LiensCiel {
    std::function<void()> FermerPage1;      // page 1 unloaded (the map's load)
    std::function<void()> MontrerPage1;     // page 1 shown, made again when unloaded
    std::function<void()> CacherPages1Et3;  // pages 1 and 3 hidden (page 1 made again, unshown)
    std::function<void()> Quitter;          // ends the program at once
};

class PagesCarteCiel final : public PagesCiel {
public:
    PagesCarteCiel(Etat& e, LiensCiel liens);
    ~PagesCarteCiel() override;
    PagesCarteCiel(const PagesCarteCiel&) = delete;
    PagesCarteCiel& operator=(const PagesCarteCiel&) = delete;

    // The page, made with its load step when it is not loaded.
    Form9& Page9();
    Form10& Page10();
    // The page when it is loaded, else null.
    Form9* Page9Chargee() const { return page9_.get(); }
    Form10* Page10Chargee() const { return page10_.get(); }
    void MontrerPage9();
    void MontrerPage10();
    // The page closed and unloaded (a handler of it may be running).
    void DechargerPage9();
    void DechargerPage10();

    // Request code 17: page 10 loaded and hidden, page 9 shown (its load
    // unloads page 1), page 3's instant into page 10's fields, pages 1 and
    // 3 hidden.
    void CarteDuCiel();

    // The animation: started by a speed option (one run at a time: a speed
    // chosen during a run only changes its step), stepped by the timer, and
    // ended by the stop.
    void DemarrerAnimation();
    void ArreterAnimation();
    const QTimer& Minuterie() const { return minuterie_; }
    // The timer's call, as when it fires.
    void PasAnimation();

    // The end of the program from the map's pages: the map's stop, then
    // the program ends.
    void Fin();

    // Registers the request code 17.
    void Enregistrer(TableActions& actions);

    // PagesCiel
    ChampsCiel LireChamps() override;
    std::string LigneTaille() override;
    bool AspectNuitNoire() override;
    bool VueVersZenith() override;
    bool VueSousHorizon() override;
    Surface& Image() override;
    void AfficherLieu(const std::string& lieu) override;
    void ActiverVitessesMinutes() override;
    void EcrireInstant(const std::string& jour, const std::string& mois, const std::string& an,
                       const std::string& heure, const std::string& minutes) override;
    void MontrerStop() override;
    void DecocherSuivi() override;

    Etat& e;
    LiensCiel liens;

private:
    void Armer(double secondes);
    std::unique_ptr<Form9> page9_;
    std::unique_ptr<Form10> page10_;
    QTimer minuterie_;
};

// Unselects an option from code, even the last selected one of its group.
void Deselectionner(QRadioButton* option);

// Makes the map's pages for the program's pages and registers them.
std::unique_ptr<PagesCarteCiel> EnregistrerPagesCiel(Pages& pages, TableActions& actions);
