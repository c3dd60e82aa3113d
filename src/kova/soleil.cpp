// The compact Sun model: one mean year that repeats, a day count from 1 March,
// the equation of centre to the second order, and the times of the day.
#include <cmath>
#include <limits>

#include "kova/kova.h"

namespace kova {

namespace {
using D = double;
}

Kova::Kova(Fenetre& f) : fenetre(f) {}

void Kova::constantesSoleil() {
  VitesseAngMoy = 0.0172024f;
  NbrJQdPresSoleil = 308.67f;
  NbrJQdPtVernal = 21.55f;
  exentricite = 0.0167f;
  obliquite = 0.4091f;
  NbPI = 3.141593f;
  ht = static_cast<float>(-0.8333333 * D(NbPI) / 180.0);
}

void Kova::ROTrautourz() {
  const D c = std::cos(D(r)), s = std::sin(D(r));
  const D nx = D(x) * c + D(y) * s;
  const D ny = -D(x) * s + D(y) * c;
  x = static_cast<float>(nx);
  y = static_cast<float>(ny);
  rx = x;
  ry = y;
}

void Kova::Rotrautoury() {
  const D c = std::cos(D(r)), s = std::sin(D(r));
  const D nx = D(x) * c - D(z) * s;
  const D nz = D(x) * s + D(z) * c;
  x = static_cast<float>(nx);
  z = static_cast<float>(nz);
  rx = x;
  rz = z;
}

void Kova::calculhoraire() {
  h = static_cast<float>(12.0 + D(longitude) / (D(NbPI) / 12.0));
  tempsUniversel = static_cast<float>(D(heureLegale) + D(minutHLegale) / 60.0 - D(fuseau));
  // The month term goes to the nearest integer (halves to even), not its
  // integer part: 1 January (month 13) comes out as day 307.
  NbrJdepuisMars = static_cast<float>(std::nearbyint(30.61 * (D(numeroMois) + 1.0)) + D(numeroJour) +
                                      D(tempsUniversel) / 24.0 - 123.0);
  anomalie = static_cast<float>(D(VitesseAngMoy) * (D(NbrJdepuisMars) - D(NbrJQdPresSoleil)));
  LongitMoy = static_cast<float>(D(VitesseAngMoy) * (D(NbrJdepuisMars) - D(NbrJQdPtVernal)));
  const D e = exentricite, M = anomalie;
  LongitVrai = static_cast<float>(D(LongitMoy) + 2.0 * e * std::sin(M) + 1.25 * e * e * std::sin(2.0 * M));
  const D L = LongitVrai;
  x = static_cast<float>(std::cos(L));
  y = static_cast<float>(std::cos(D(obliquite)) * std::sin(L));
  z = static_cast<float>(std::sin(D(obliquite)) * std::sin(L));
  r = LongitMoy;
  ROTrautourz();
  EQ = static_cast<float>(std::atan(D(y) / D(x)));
  Declinaison = static_cast<float>(std::atan(D(z) / std::sqrt(1.0 - D(z) * D(z))));
}

void Kova::calculastro() {
  pm = static_cast<float>(D(EQ) / (D(NbPI) / 12.0) + (D(fuseau) + D(h)));
  pmmemoire = pm;
  HS = static_cast<float>(D(tempsUniversel) + (D(longitude) / D(NbPI) * 180.0) / (-15.0) +
                          std::atan(D(y) / D(x)) / (D(NbPI) / (-12.0)));
  // The cosine of the latitude is taken in size: at a pole the latitude in
  // radians, made with the program's pi, lies just beyond a right angle and
  // its cosine would turn the sign of cs.
  cs = static_cast<float>((std::sin(D(ht)) - std::sin(D(lattitude)) * std::sin(D(Declinaison))) /
                          std::fabs(std::cos(D(lattitude))) / std::cos(D(Declinaison)));
  if (cs > 1 || cs < -1) {
    // No rise or no set on this day: noted for the drawing pass, which says
    // it once. The day's hours are then none (the Sun stays under the
    // horizon) or all of them.
    const bool nuit = cs > 1;
    (nuit ? sansLeverDit : sansCoucherDit) = true;
    const float infini = std::numeric_limits<float>::infinity();
    ah = nuit ? 0 : NbPI;
    DEB = nuit ? infini : -infini;
    FIN = -DEB;
  } else {
    if (cs == 0) {
      ah = static_cast<float>(D(NbPI) / 2.0);
    } else {
      ah = static_cast<float>(std::atan(std::sqrt(1.0 - D(cs) * D(cs)) / D(cs)));
      if (cs < 0) ah = static_cast<float>(D(ah) + D(NbPI));
    }
    DEB = static_cast<float>((D(EQ) - D(ah)) / (D(NbPI) / 12.0) + (D(fuseau) + D(h)));
    if (DEB < 0) DEB = static_cast<float>(D(DEB) + 24.0);
    FIN = static_cast<float>((D(EQ) + D(ah)) / (D(NbPI) / 12.0) + (D(fuseau) + D(h)));
    if (FIN > 24) FIN = static_cast<float>(D(FIN) - 24.0);
  }
  DEBmem = DEB;
  FINmem = FIN;
}

bool Kova::dansLesHeuresDuJour(float heure) const {
  if (!std::isfinite(DEB) || !std::isfinite(FIN)) return DEB < FIN;
  // The span from the rise to the set, past midnight when the set comes
  // before the rise (a time zone far from the place's meridian); the time is
  // brought into the 24 hours that start at the rise.
  D debut = DEB, fin = FIN, t = heure;
  if (fin < debut) fin += 24.0;
  while (t < debut) t += 24.0;
  while (t >= debut + 24.0) t -= 24.0;
  return t > debut + 0.49 && t < fin - 0.49;
}

void Kova::soleilA(float heure) {
  heureLegale = heure;
  minutHLegale = 0;
  calculhoraire();
  calculastro();
  hauteursoleilfn();
}

void Kova::hauteursoleilfn() {
  anglehoraire = static_cast<float>(D(NbPI) + D(NbPI) * D(HS) / 12.0);
  const D H = anglehoraire, phi = lattitude, de = Declinaison;
  const D distanceZenithale = std::acos(std::cos(phi) * std::cos(de) * std::cos(H) + std::sin(phi) * std::sin(de));
  hauteursoleil = static_cast<float>(D(NbPI) / 2.0 - distanceZenithale);
  a1 = static_cast<float>(std::sin(phi) * std::cos(H) - std::cos(phi) * std::tan(de));
  azimut = static_cast<float>(std::atan(std::sin(H) / D(a1)));
  if (a1 < 0) azimut = static_cast<float>(D(azimut) + D(NbPI));
  if (azimut < 0) azimut = static_cast<float>(D(azimut) + 2.0 * D(NbPI));
  if (azimut > NbPI) azimut = static_cast<float>(D(azimut) - 2.0 * D(NbPI));
}

}  // namespace kova
