#pragma once
// The graphism driver: Graphismes_Répartition runs one indication of the
// current dial (e.cadran.Numéro_Indication) into the point file. It writes
// the file's header records and origin cross once per file, hands the run to
// the generator of the type's family, flushes the record buffers to the file
// and times the run.
//
// The generators, the contours, the accessory graphisms, the study of hour
// angles and family 5's entry dialogue are reached through roads registered
// in the state (at start-up, and by each test), so that the graphics build
// and are tested before every family exists. A run whose road is not
// registered says that it is not available in this version, before anything
// is asked or written.
//
// What a generator finds on entry and what it must do is in
// graphics/contrat_generateur.h.
#include <string>

#include "graphics/etat_graphismes.h"

struct Etat;

// The generator of family `fami` (1..16); any other number is ignored.
void EnregistrerGenerateurFamille(Etat& e, int fami, Generateur g);
// The other roads of the driver.
enum class Route {
    Contours,             // Contours_Et_Lignes_De_Realisation, before families 5, 7 and 9
    Accessoires,          // Graphisme_Quadrillage, graphisms 6700 and above
    EtudeAnglesHoraires,  // Etudes_Angles_Horaires, indication 3094
    SaisieFami5,          // Saisie_Fami5, before a family-5 run while De_Limite is 0
    FichierXYEcrire,      // the flush of the buffers into the point file
    FichierXYEffacer,     // the erase of the point file, for a drawing that stands alone
};
void EnregistrerRoute(Etat& e, Route r, Generateur g);

// Runs the current indication. Not re-entered: a call while the driver or
// the erase of the point file runs (a click through the event pump during a
// question) is ignored. The run takes its working modes (refraction, night
// hours...) from the drawing choices of pages 6 and 7 and puts back those it
// found (core/modes_travail.h). Every run ends with the
// hourglass off and the set-up (place, plane and its angles, unit segment
// and scale, the type's dimensions, vertical offset) as it was when the
// generator was reached. A run abandoned inside a generator writes nothing:
// its records are dropped and the header and contour flags are put back,
// then the abandon goes on to the caller.
void Graphismes_Répartition(Etat& e);

// The dial summary of the first header record: the type, Phi, Lg, Dg, Z and
// Unite, each after a blank, the common name and today's short date.
std::string ResumeCadran(Etat& e);

// The question of indication 3070: the longitude of the place whose true
// time is drawn. Empty, Cancel or letters give 0; beyond -180..180 a
// message and the previous value.
void DemanderLgAutreLieu(Etat& e);

inline const std::string TexteOrigine =
    "Point origine des coordonnées et lignes indispensables à la réalisation -  Segments croix = unité.";
inline const std::string MessageFamilleSansGraphisme =
    " ZidIrAdad : Aucun  graphisme  de cadran de cette famille développé.";
inline const std::string MessageGraphismesFamilleInconnue = " ZidIrAdad procédure Graphismes_Répartition";
inline const std::string QuestionLgAutreLieu =
    " Longitude en degrés décimaux du lieu pris pour origine, Négatif à l'EST : ";
inline const std::string TitreLgAutreLieu = "Heure vraie d'un autre lieu";
