// The tests' place and instant for KOVA's Sun model, typed as the dialogue
// takes them: degrees, longitude positive towards the west.
#pragma once

#include "kova/kova.h"

namespace kova::essai {

inline void PlacerLieu(Kova& k, double longitudeOuest, double latitude, float fuseau) {
  k.longitude = static_cast<float>(longitudeOuest * double(k.NbPI) / 180.0);
  k.anglPole = static_cast<float>((90.0 - latitude) * double(k.NbPI) / 180.0);
  k.lattitude = static_cast<float>(latitude * double(k.NbPI) / 180.0);
  k.fuseau = fuseau;
}

// Day, month (3 to 14) and legal time, and the Sun model run for them.
inline void PlacerInstant(Kova& k, float jour, float mois, float heure) {
  k.numeroJour = jour;
  k.numeroMois = mois;
  k.soleilA(heure);
}

}  // namespace kova::essai
