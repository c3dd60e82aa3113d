#pragma once
// The actions of the computing subsystems present in this version, registered
// by name in the table that page 1 and page 3 reach them through. Each new
// subsystem adds its registrations here as it lands.
struct Etat;
class TableActions;

void EnregistrerActionsCalcul(TableActions& actions);

// Request code 30: the questions on refraction and on the plane, then the run
// of the core procedures that explain themselves with their values.
void Exemples_Numeriques(Etat& e);
