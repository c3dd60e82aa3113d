#pragma once
// State owned by the help and programmer pages: the calls they make outside
// their library.
#include <functional>
#include <string>

#include "core/lien.h"

struct Etat;

// Set at start-up by the program (and by the tests, with recorders); an unset
// link does nothing.
struct LiensTextes {
    // Saves the set-up in force into the parameters file.
    Lien<void(Etat&)> Parametres_Ecrire;
    // The main window's procedures that the procedure tests call.
    Lien<void(Etat&)> Constantes;
    Lien<void(Etat&)> AdresseSurDisqueDur;
    Lien<void(Etat&)> DateEtHeureParLOrdinateur;
    Lien<void(Etat&, double Jo, double Mo, double An)> JDA;
    Lien<void(Etat&)> Soleil_Maintenant;
    // Page 1's report area := text.
    Lien<void(const std::string&)> ZoneRapport;
    bool operator==(const LiensTextes&) const = default;
};

struct EtatTextes {
    LiensTextes liens;
    bool operator==(const EtatTextes&) const = default;
};
