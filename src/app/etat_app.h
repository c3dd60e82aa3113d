#pragma once
// State owned by the main window and the set-up: run flags and the report.
#include <string>

struct EtatReglages {
    int LieuDejaSaisi = 0;         // -1 once a place is in force
    int DateDuJourPrise = 0;       // -1 once the clock was read in the run
    std::string Suite_Parametres;  // " Non suite" when no saved parameters were found
    std::string ReponseTexte;      // last Yes/No answer: "6", "7" or "2"
    int Page2DejaAtteinte = 0;
    int Selecteur = 0;             // action that page 3 runs
};

struct EtatRapport {
    std::string TexteRapport;
};
