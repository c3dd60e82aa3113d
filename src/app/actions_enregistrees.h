#pragma once
// The actions of the computing subsystems present in this version, registered
// by name in the table that page 1 and page 3 reach them through. Each new
// subsystem adds its registrations here as it lands.
#include <functional>
#include <string>

struct Etat;
class TableActions;

void EnregistrerActionsCalcul(TableActions& actions);

// The roads of the graphism driver: the flush into the point file, and the
// generators of the dial families by family as they are built.
void EnregistrerGraphismes(Etat& e);

// The listing of the point file (page 1's Cmd 3), by this name.
inline const std::string ActionListeFichierXY = "Liste_Fichier_XY";
// The drawing's actions: the graphism driver (pages 6, 7 and 8), the erase of
// the point file (pages 1, 4, 6 and 7) and its listing, which writes page 1's
// report area through `zoneRapport`.
void EnregistrerActionsDessin(TableActions& actions, std::function<void(const std::string&)> zoneRapport);

// The demonstration dials of page 1's Cmd 10, by their names, and their way
// to the parameters file.
void EnregistrerDemonstrations(TableActions& actions, Etat& e);

// Request code 30: the questions on refraction and on the plane, then the run
// of the core procedures that explain themselves with their values.
void Exemples_Numeriques(Etat& e);
