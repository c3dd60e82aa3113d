// The compact Sun model: one mean year that repeats, a day count from 1 March,
// the equation of centre to the second order, and the times of the day.
#include <cmath>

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
  cs = static_cast<float>((std::sin(D(ht)) - std::sin(D(lattitude)) * std::sin(D(Declinaison))) /
                          std::cos(D(lattitude)) / std::cos(D(Declinaison)));
  if (cs > 1) {
    fenetre.ecrireTexte("Le soleil ne se lève pas");
    fenetre.finLigne();
  }
  if (cs < -1) {
    fenetre.ecrireTexte("Le soleil ne se couche pas");
    fenetre.finLigne();
  }
  // Beyond the polar circles the square root is of a negative number: the arc,
  // the rise and the set are then not numbers and every time test fails.
  if (cs == 0) {
    ah = static_cast<float>(D(NbPI) / 2.0);
  } else {
    ah = static_cast<float>(std::atan(std::sqrt(1.0 - D(cs) * D(cs)) / D(cs)));
    if (cs < 0) ah = static_cast<float>(D(ah) + D(NbPI));
  }
  DEB = static_cast<float>((D(EQ) - D(ah)) / (D(NbPI) / 12.0) + (D(fuseau) + D(h)));
  if (DEB < 0) DEB = static_cast<float>(D(DEB) + 24.0);
  DEBmem = DEB;
  FIN = static_cast<float>((D(EQ) + D(ah)) / (D(NbPI) / 12.0) + (D(fuseau) + D(h)));
  if (FIN > 24) FIN = static_cast<float>(D(FIN) - 24.0);
  FINmem = FIN;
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
