#pragma once
// The one shared state of a run. Each subsystem declares its groups in its own
// header; Etat aggregates them. Created once by main, passed by reference to
// every procedure; a test makes a fresh one.
#include "app/etat_app.h"
#include "bodies/etat_astres.h"
#include "catalogue/etat_catalogue.h"
#include "core/etat_noyau.h"
#include "dial/etat_dial.h"
#include "drawing/etat_dessin.h"
#include "graphics/etat_graphismes.h"
#include "platform/plateforme.h"
#include "reports/etat_calendriers.h"
#include "skymap/etat_ciel.h"
#include "texts/etat_textes.h"
#include "tools/etat_outils.h"

struct Etat {
    Etat() : plateforme(PlateformeParDefaut()), ui(plateforme.ui) {}
    Etat(const Etat&) = delete;
    Etat& operator=(const Etat&) = delete;

    // The platform: ui is the dialogues, the rest through plateforme.
    Plateforme plateforme;
    Dialogues*& ui;
    void Brancher(const Plateforme& p) { plateforme = p; }

    // Core (subsystem 1).
    EtatInstant instant;
    EtatLieu lieu;
    EtatPlan plan;
    EtatAstre astre;
    EtatNoyau noyau;
    // Set-up, pages 1 and 3 (subsystem 2).
    EtatReglages reglages;
    EtatRapport rapport;
    // Catalogues (subsystem 3).
    EtatCadran cadran;
    // Dial parameters and geometry (subsystem 4).
    EtatDimensions dimensions;
    EtatPoint point;
    // Drawing (subsystems 5 and 6).
    EtatGraphismes graphismes;
    EtatDessin dessin;
    // Moon, planets and stars (subsystem 7).
    EtatAstres astres;
    // Calendars (subsystem 9).
    EtatCalendriers calendriers;
    // Sky map (subsystem 10).
    EtatCiel ciel;
    // Navigation and measurement tools (subsystem 11).
    EtatOutils outils;
    // Help, reference texts and programmer pages (subsystem 12).
    EtatTextes textes;
};
