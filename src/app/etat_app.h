#pragma once
// State owned by the main window and the set-up: run flags, the data folder,
// the epoch, the town table and the report.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/epoque.h"
#include "core/lien.h"

// The pages that show the set-up in force (place, plane, type, unit), each by
// the function that brings its boxes up to date; a page's holder adds it while
// the page can be made and takes it out when it goes. They run when the
// outermost action of the user ends (ExecuterAction, core/erreurs.h), whatever
// the action changed, so that every page shows the set-up in force.
struct AffichageReglage {
    std::map<std::string, Lien<void()>> pages;  // by page name
    int actionsEnCours = 0;                               // actions of the user running inside each other
    long actionsCommencees = 0;                           // outermost actions begun in the run
    bool operator==(const AffichageReglage&) const = default;
};

struct EtatReglages {
    int LieuDejaSaisi = 0;         // -1 once a place is in force
    int DateDuJourPrise = 0;       // -1 once the clock was read in the run
    std::string Suite_Parametres;  // " Non suite" when no saved parameters were found
    std::string ReponseTexte;      // last Yes/No answer: "6", "7" or "2"
    int Page2DejaAtteinte = 0;     // -1 once page 3 has shown page 2: page 1 opens it directly
    int ChampsPage2Remplis = 0;    // -1 once page 2's epoch and place fields were filled
    int Selecteur = 0;             // action that page 3 runs

    // The data folder: the current directory followed by Fichiers_Umbrafex.
    // Empty until AdresseSurDisqueDur has run.
    std::string DossierFichiers;

    // Day number in the year of the last JDA call.
    double NumJour = 0;
    // The epoch as the user last set it (core/epoque.h): the pages write
    // their texts of it each time they are shown or filled.
    Epoque EpoqueEnVigueur;
    // The next epoch to work on that a report proposes (the lunations'),
    // kept apart from the epoch until the user takes it: page 3's recall
    // shows it, page 3's confirmation takes it.
    std::optional<Epoque> EpoqueProposee;

    // The town table: rows 0 to 800, columns 0 to 7 (name, longitude degrees,
    // minutes, "E"/"O", latitude degrees, minutes, "N"/"S"); rows 1 to
    // Nombre_Villes filled by Remplir_Table_Villes.
    std::vector<std::array<std::string, 8>> Table_Villes;
    double Nombre_Villes = 0;

    // Request to the user's place file (1 add, 2 delete, 3 list, 4 find; 0 -> 3).
    int Mode_Mon_Fichier = 0;
    // -1: the listing of the place file goes to page 13's list, else page 3's.
    int Liste_Page13 = 0;

    // Snapshot name last reported as changed (the message is shown once per name).
    std::string NomCopieSignale;

    AffichageReglage affichage;
    bool operator==(const EtatReglages&) const = default;
};

struct EtatRapport {
    std::string TexteRapport;
    // Text of page 1's call-counter display (also carries the navicula dials'
    // explanation to the point-file listing).
    std::string TexteCompteurs;
    // Great-circle requests: -1 the orientation table, 0 azimuth and distance;
    // the origin place and the distant place of the last confirmations.
    int ModeOrthodromie = 0;
    double PhiOrigine = 0, LgOrigine = 0;
    std::string LieuOrigine;
    double PhiEloigne = 0, LgEloigne = 0;
    // Uses of page 1's two graph items in the run.
    short UsagesEquationDuTemps = 0, UsagesLunistices = 0;
    bool operator==(const EtatRapport&) const = default;
};
