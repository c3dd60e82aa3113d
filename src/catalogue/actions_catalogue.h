#pragma once
// Names of the actions that pages 4 and 6 reach through the table of actions,
// kept apart from the pages so that the computing code that registers them
// needs no Qt.
#include <string>

// Actions of later pages that pages 4 and 6 reach by name; until one is
// registered it answers that it is not available in this version.
namespace ActionCatalogue {
// Page 5 shown, its fields filled from ChampsPourPage5 (place, plane, type line, constraint).
inline const std::string Page5Champs = "Form5_Champs_Page4";
// Page 7 shown and filled from the current state (its Command2).
inline const std::string Page7Remplie = "Form7_Remplie";
// Page 7's erase button turned &HC0C0C0 after an erase from page 4 (run only when registered).
inline const std::string Page7EffacementFait = "Form7_Effacement_Fait";
// The graphism driver: the indication e.cadran.Numéro_Indication appended to the point file.
inline const std::string Graphismes = "Graphismes_Répartition";
// (Page 8's complete drawing is ActionPage::DessinPage8; e.dessin.FondClair is set first.)
// After an express run of every ticked indication: page 8's picture gets
// TempsTrace and Composition_Dessin at its top left when Echelle is below 140,
// its scale box TexteEchellePage8, its orientation box TexteOrientation, and
// page 8 is brought forward.
inline const std::string InscriptionsPage8 = "Form8_Inscriptions_Express";
// Registered by page 4 itself: its erase button armed again (page 7 computed a graphism).
inline const std::string Page4EffacementArme = "Form4_Effacement_Arme";
// Pages 4 and 6 also register ActionPage::Page4, Page6, Page6Liste, Page6Graphique, Page6Remplie.
}  // namespace ActionCatalogue
