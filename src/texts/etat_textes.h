#pragma once
// State owned by the help and programmer pages: the calls they make outside
// their library.
#include <functional>

struct Etat;

// Set at start-up by the program (and by the tests, with recorders); an unset
// link does nothing.
struct LiensTextes {
    // Saves the set-up in force into the parameters file.
    std::function<void(Etat&)> Parametres_Ecrire;
};

struct EtatTextes {
    LiensTextes liens;
};
