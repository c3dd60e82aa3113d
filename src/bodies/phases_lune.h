#pragma once
// Instants of the Moon's principal phases near the current instant, by the
// mean phase of a lunation and its periodic corrections.
struct Etat;

// Reads Jj (given back unchanged) and fills column 0 of e.astres.LunePhases:
// (0) the new Moon of lunation Int((y - 2000) 12.3685), y being the year with
// its fraction, then its first quarter, full Moon and last quarter, and (4)
// the new Moon found from the date 35 days later. The instants are Julian
// Ephemeris Days, used as Julian days of UT. Leaves the Sun's mean anomaly of
// the last phase in Mm.
void LunePhase(Etat& e);
