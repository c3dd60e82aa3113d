#pragma once
// The four demonstration dials of page 1's Cmd 10, written for a programmer
// who takes the program over: each draws one complete dial for a fixed place,
// type and orientation with every formula in sequence, from the Sun to the
// drawing points. Each explains itself in a message box, imposes and saves
// its own set-up (it stays in force afterwards: that is its purpose), writes
// its records and label anchors, and leaves page 8 to draw the point file,
// which the calling button has erased first.
struct Etat;

// A south-east wall (declination -45) with an eyelet one unit in front of it:
// the figure-eights of its light spot at each whole hour of UT from 4 h to
// 11 h, the line of true noon, the horizon and the eyelet's foot; each point
// is also previewed on page 8's picture as it is computed.
void Cadran_Oeilleton_700_Huit_UT(Etat& e);

// The square polar-style dial of the same wall: its centre computed in place,
// the hour lines every quarter of an hour from 4 h to 15 h cut at the plate's
// border, the border, the styles laid flat, numerals and the letters C, S, G.
void Cadran_Carré_250(Etat& e);

// The horizontal analemmatic dial: the hour points every quarter of an hour
// on the ellipse, their numerals, and the date scale of the movable style.
void Cadran_Analemmatique_900(Etat& e);

// The shepherd's cylinder, through the shared Sun and shadow-point
// procedures: hour curves from 0 h to 12 h, the date lines of the signs,
// numerals and zodiac signs. The declination it turns to the Sun while
// computing is put back at the end to the value saved with its set-up.
void Cadran_De_Berger_2050(Etat& e);
