#pragma once
// The portable altitude dials (family 9): instruments turned to the Sun that
// read the time from its altitude.
//
// Graphismes_Fami9 writes the opening record, hands the horse-shoe dials
// (types 1430, 1431 and 1420) to Graphismes_Hhafirs, and draws the others by
// graphism number: the hour points of the altitude disc (5240), the hour
// lines through the year (5340, 5320), the hours from sunrise or to sunset
// (5280 to 5300), the step circles of the conical vase (5305), the zodiac
// date lines (5680, 5690), the line of a chosen instant (5900), the
// almucantars (5990), the quadrant's graduation (6000), the ring's date scale
// (6420), the medal's hanging scale (6440) and the rise and set graph (6480).
// Any other number gets the family's own message.
//
// Graphismes_Hhafirs draws the horse-shoe dials in polar coordinates (the
// date sets the direction, the altitude the distance): hour curves, hours
// from sunrise, date lines, the chosen instant, almucantars, the graduation,
// the style's profile and the contour. On entry it sets the altitude-0 radius
// Va2 and the dial's size CotePortable, which the accessory graphisms read.
// Both follow graphics/contrat_generateur.h.
#include <string>

struct Etat;

void Graphismes_Fami9(Etat& e);
void Graphismes_Hhafirs(Etat& e);

// The message of a graphism that family 9 does not draw.
std::string MessageFami9NonProgramme(int typca, int indication);
inline const std::string MessageErreurHhafirs = " Err. graphismes des Hhafirs";
