#pragma once
// The Moon's reports of page 3: its position and lunar day at one instant
// (code 3), the dates of its next phases (code 8) and the yearly table of the
// correction from lunar true time to mean solar time (code 9). Each replaces
// e.rapport.TexteRapport; the dispatcher appends its footer and shows it.
#include <string>

struct Etat;

// Code 3: the Moon's coordinates, its hour angle at Greenwich, its observed
// height, azimuth and hour angle at the place, the lunar true hour and its
// correction to UT, the rise, transit and set of the lunar day around the
// date's transit, the distance, diameter and parallax, and the Sun of the
// instant. Asks nothing. Leaves He at the last moonset estimate, Al at -0.833
// and AvecRefraction at -1.
void Rapport_Lune_Instant(Etat& e);

// Code 8: the instants of the four phases of 14 lunations from an epoch in
// January, 4 otherwise, each lunation after the one listed before. Then
// proposes to page 3 the epoch ten days before the new Moon that follows the
// last lunation listed (whole minutes), so that the next run goes on from
// there once the user takes it. Leaves the hourglass on (the caller puts the pointer back).
void Rapport_PhasesLune(Etat& e);

// Code 9: for every day of the year An at one hour of UT asked (folded into 0
// to 24 h), the lag of the Moon (corrected for the parallax of the place)
// behind the mean Sun, in the half-year grid. Puts An back.
void Table_CorrectionLune_SoleilMoyen(Etat& e);

// ---- Parts of the reports ----------------------------------------------------------

// The Julian day of the first new Moon after `nouvelleLune` (a new Moon that
// LunePhase gave), with LunePhases filled for its lunation: LunePhase is
// called from e.instant.Jj, and Jj is moved a day at a time until it gives
// that lunation (bounded; far from 2000, where the phases lose all meaning,
// the last lunation found is kept). Jj is left where that lunation was found.
double LunaisonSuivante(Etat& e, double nouvelleLune);
