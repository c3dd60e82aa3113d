#pragma once
// State owned by the help and programmer pages: the calls they make outside
// their library.
#include <functional>
#include <string>

struct Etat;

// Set at start-up by the program (and by the tests, with recorders); an unset
// link does nothing.
struct LiensTextes {
    // Saves the set-up in force into the parameters file.
    std::function<void(Etat&)> Parametres_Ecrire;
    // The main window's procedures that the procedure tests call.
    std::function<void(Etat&)> Constantes;
    std::function<void(Etat&)> AdresseSurDisqueDur;
    std::function<void(Etat&)> DateEtHeureParLOrdinateur;
    std::function<void(Etat&, double Jo, double Mo, double An)> JDA;
    std::function<void(Etat&)> Soleil_Maintenant;
    // Page 1's report area := text.
    std::function<void(const std::string&)> ZoneRapport;
};

struct EtatTextes {
    LiensTextes liens;
};
