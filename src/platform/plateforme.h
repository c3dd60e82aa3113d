#pragma once
// What the program sees of the platform. Etat holds one of these; main gives it
// the Qt implementations, tests give it the scripted ones.
#include "platform/dialogues.h"
#include "platform/services.h"
#include "platform/surface.h"

struct Plateforme {
    Dialogues* ui = nullptr;
    PressePapiers* pressePapiers = nullptr;
    Imprimante* imprimante = nullptr;
    Horloge* horloge = nullptr;
    Systeme* systeme = nullptr;
};

// The services used when nothing was given: every dialogue is an error (so a
// forgotten script shows at once), the clock is the system's UTC clock, the
// rest does nothing.
Plateforme PlateformeParDefaut();
