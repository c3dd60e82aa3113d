#pragma once
// A fresh working directory whose data folder already exists, and a scripted
// state whose data folder is set to it (so no "new address" message).
#include <filesystem>

#include "app/demarrage.h"
#include "core/etat.h"
#include "dossier_temporaire.h"
#include "support/plateforme_scriptee.h"

struct BancDossier {
    DossierTemporaire d;
    EtatDeTest t;
    BancDossier() {
        std::filesystem::create_directories(d.Donnees());
        AdresseSurDisqueDur(t.e, d.Chemin());
    }
};
