#pragma once
// The generator of the polar-style dials (family 1): the equatorial dial, the
// square and radial plane dials, the circles and half-circles and the polar
// dials that read mean time by sinuous lines or figure-eights, the flat keel
// of an armillary dial and the column dial. The driver runs it for every
// indication of a family-1 type; it writes the type's contour (once per
// file), an opening record named after the indication, then the case of the
// indication's graphism.
#include <string>

struct Etat;

void Graphismes_Fami1(Etat& e);

// The hour systems of the cases that draw one system or another by the
// indication: the noon time TP (hours of the system's own count) and the
// degrees per hour, the Sun's hour angle being (He - TP) x degrees per hour.
struct SystemeHoraire {
    int indication;
    double degresParHeure;
    // What each case draws for it: 5100's colour, 5320's line label, 5360's
    // colour (-1 / empty when the case does not draw this system).
    int couleur5100;
    const char* libelle5320;
    int couleur5360;
};
// The row of e.cadran.Numéro_Indication, with e.astre.TP set for it (3250
// reads the equation of time Eq as last computed). For an indication that
// `graphisme` (5100, 5320 or 5360) does not draw: the message for the
// programmer, shown once per run, and nullptr; TP is left as it was.
const SystemeHoraire* SystemeHoraireFami1(Etat& e, int graphisme);

// The message for an indication that a case does not program, shown once
// per run.
std::string MessageIndicationNonProgrammee(int graphisme);
void SignalerIndicationNonProgrammee(Etat& e, int graphisme);
inline const std::string TitreIndicationNonProgrammee = "Pour le programmeur";
