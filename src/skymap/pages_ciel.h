#pragma once
// What the sky map reads of its two pages (the map's page and its settings
// page) and what it writes back to them: the drawing's place box and minute
// speeds, the animation's instant, stop button and follow options. The pages
// implement it; tests and benchmarks use the plain PagesCielSimples.
#include <optional>
#include <string>

class Surface;

// The settings page's fields, as typed.
struct ChampsCiel {
    std::string Jour, Mois, An, Heure, Minutes;          // the instant, UT
    std::string LatDegres, LatMinutes, LatLettre;        // "N" or "S"
    std::string LgDegres, LgMinutes, LgLettre;           // "E", "O" or "W"
    std::string Constellation;                           // abbreviation to light
    // The hour the program wrote into the hour and minutes fields, while
    // they hold what it wrote: what they give back, not the whole minutes.
    std::optional<double> HeureRemplie = std::nullopt;
};

class PagesCiel {
public:
    virtual ~PagesCiel() = default;
    // The settings page's date, time, place and constellation fields.
    virtual ChampsCiel LireChamps() = 0;
    // The text of the line selected in the size list ("" when none).
    virtual std::string LigneTaille() = 0;
    // The settings page's option "Aspect nuit noire " is selected.
    virtual bool AspectNuitNoire() = 0;
    // The map page's view options "En regardant vers le zénith 11" and
    // " En regardant  sous l'horizon  8" are selected.
    virtual bool VueVersZenith() = 0;
    virtual bool VueSousHorizon() = 0;
    // The map page's picture, in millimetres with y down.
    virtual Surface& Image() = 0;
    // Shows a text in the map page's place box.
    virtual void AfficherLieu(const std::string& lieu) = 0;
    // Enables the map page's minute speeds ("1", "2" and "3").
    virtual void ActiverVitessesMinutes() = 0;
    // Writes the settings page's day, month, year, hour and minutes fields
    // (their change handlers run, as when typed).
    virtual void EcrireInstant(const std::string& jour, const std::string& mois, const std::string& an,
                               const std::string& heure, const std::string& minutes) = 0;
    // Makes the map page's "Stop" button visible.
    virtual void MontrerStop() = 0;
    // Unselects the map page's follow options (Moon and Sun).
    virtual void DecocherSuivi() = 0;
};

// Fixed answers and a record of what was written back.
struct PagesCielSimples final : PagesCiel {
    ChampsCiel champs;
    std::string ligneTaille;
    bool nuitNoire = false, versZenith = false, sousHorizon = false;
    Surface* image = nullptr;
    std::string lieuAffiche;
    int lieuxAffiches = 0;
    bool vitessesActives = false;
    int instantsEcrits = 0;
    bool stopVisible = false;
    int suivisDecoches = 0;

    explicit PagesCielSimples(Surface& s) : image(&s) {}
    ChampsCiel LireChamps() override { return champs; }
    std::string LigneTaille() override { return ligneTaille; }
    bool AspectNuitNoire() override { return nuitNoire; }
    bool VueVersZenith() override { return versZenith; }
    bool VueSousHorizon() override { return sousHorizon; }
    Surface& Image() override { return *image; }
    void AfficherLieu(const std::string& lieu) override {
        lieuAffiche = lieu;
        ++lieuxAffiches;
    }
    void ActiverVitessesMinutes() override { vitessesActives = true; }
    void EcrireInstant(const std::string& jour, const std::string& mois, const std::string& an,
                       const std::string& heure, const std::string& minutes) override {
        champs.Jour = jour;
        champs.Mois = mois;
        champs.An = an;
        champs.Heure = heure;
        champs.Minutes = minutes;
        ++instantsEcrits;
    }
    void MontrerStop() override { stopVisible = true; }
    void DecocherSuivi() override { ++suivisDecoches; }
};
