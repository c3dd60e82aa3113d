#pragma once
// The animation of the sky map: the instant of the settings page moved on by
// the step of the speed code, the map drawn again, and a wait at the pace
// (0.8 s, 2 s after a step of a day). A single-shot timer of the map's page
// calls the steps and is armed again only when a step has ended, so no loop
// waits here and no step starts while another one shows a box.
#include <optional>
#include <string>

struct Etat;
class PagesCiel;

inline const std::string MessageErreurVitesse = "Erreur  Animation Vitesse";
inline constexpr double SecondesParJour = 86400;

// A speed option starts a run, Ciel_Vitesse already set: the stop button
// shown, the instant read from the settings page's fields, the messages once
// per run, and the first drawing. Returns the seconds before the next call
// of VueDuCiel_Animation; nothing when the run ended at once, or when a run
// is already going on (it takes the new speed from its next step).
std::optional<double> VueDuCiel_Animation_Depart(Etat& e, PagesCiel& pages);

// One call of the timer. While the wait is not over, the seconds left.
// Then the instant moved on by the speed in force and written into the
// settings page's fields (whole hour, minute rounded, no carry), and the
// next drawing; the seconds before the next call, or nothing when the run
// ended (the stop flag found set), with its beep.
std::optional<double> VueDuCiel_Animation(Etat& e, PagesCiel& pages);

// The stop: a run that waits ends at once, its instant written under the
// speed in force (0 after the stop button) and one beep; a run inside a step
// ends with that step. Nothing when no run is going on.
void VueDuCiel_Animation_Arret(Etat& e, PagesCiel& pages);
