#pragma once
// The one shared state of a run. Each part of the program declares its groups in its own
// header; Etat aggregates them. Created once by main, passed by reference to
// every procedure; a test makes a fresh one.
#include "app/etat_app.h"
#include "bodies/etat_astres.h"
#include "catalogue/etat_catalogue.h"
#include "core/etat_de_travail.h"
#include "core/etat_noyau.h"
#include "dial/etat_dial.h"
#include "drawing/etat_dessin.h"
#include "graphics/etat_graphismes.h"
#include "platform/plateforme.h"
#include "reports/etat_calendriers.h"
#include "skymap/etat_ciel.h"
#include "texts/etat_textes.h"
#include "tools/etat_outils.h"

// The groups of the state: everything the program's procedures share, which
// the door of the user's actions keeps and puts back (core/etat_de_travail.h)
// and compares, group by group, field by field.
struct EtatGroupes {
    // Instant, place, plane and body of the computations (core/).
    EtatInstant instant;
    EtatLieu lieu;
    EtatPlan plan;
    EtatAstre astre;
    EtatNoyau noyau;
    // Set-up, pages 1 and 3 (app/).
    EtatReglages reglages;
    EtatRapport rapport;
    // Catalogues of dial types and indications (catalogue/).
    EtatCadran cadran;
    // Dial parameters and geometry (dial/).
    EtatDimensions dimensions;
    EtatPoint point;
    // Graphisms and drawing (graphics/, drawing/).
    EtatGraphismes graphismes;
    EtatDessin dessin;
    // Moon, planets and stars (bodies/).
    EtatAstres astres;
    // Calendars (reports/).
    EtatCalendriers calendriers;
    // Sky map (skymap/).
    EtatCiel ciel;
    // Navigation and measurement tools (tools/).
    EtatOutils outils;
    // Help, reference texts and programmer pages (texts/).
    EtatTextes textes;

    bool operator==(const EtatGroupes&) const = default;
};

struct Etat : EtatGroupes {
    Etat() : plateforme(PlateformeParDefaut()), ui(plateforme.ui) {}
    Etat(const Etat&) = delete;
    Etat& operator=(const Etat&) = delete;

    // The platform: ui is the dialogues, the rest through plateforme.
    Plateforme plateforme;
    Dialogues*& ui;
    void Brancher(const Plateforme& p) { plateforme = p; }

    // The door's own record (core/etat_de_travail.h), no group of the state:
    // the large tables as the last action of the user found them, what the
    // actions in progress said the user set, and the same since the last
    // ChoixDepuis.
    TablesDeTravail tablesRetenues;
    ChoixDeLAction choix;
    ChoixDeLAction choixVus;
};
