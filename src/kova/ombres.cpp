// Each wire is the line through the tops of two pillars standing on the table.
// The shadows of the four tops give two shadow lines; their crossing is the
// dial's point, unless the phantom filter finds that no real shadow makes it.
#include <cmath>

#include "kova/kova.h"
#include "kova/nombres.h"

namespace kova {

namespace {
using D = double;

// Heights of the two pillars of a wire: a wire parallel to the table (exactly
// 90) floats at its distance; an inclined one rises from its anchor (pillar
// one); any other value leaves the heights as they were.
void HauteursDuFil(float angli, float angliRad, float distance, float longueur, float NbPI, float& ancre,
                   float& second) {
  if (angli == 90) {
    ancre = distance;
    second = distance;
  } else if (std::fabs(angli) < 90) {
    ancre = 0;
    second = static_cast<float>(D(longueur) * std::tan(D(NbPI) / 2.0 - D(angliRad)));
  }
}
}  // namespace

void Kova::placementDesPiliers() {
  if (Az1 == 0) Az1 = 0.01f;
  if (Az2 == 0) Az2 = 0.01f;
  Az1Rad = static_cast<float>(D(NbPI) * (D(Az1) / 180.0));
  Az2Rad = static_cast<float>(D(NbPI) * (D(Az2) / 180.0));
  angli1Rad = static_cast<float>(D(NbPI) * (D(angli1) / 180.0));
  angli2Rad = static_cast<float>(D(NbPI) * (D(angli2) / 180.0));

  XBasePilier[2] = static_cast<float>(D(XBasePilier[1]) + D(longueurprojfil) * std::cos(D(NbPI) / 2.0 - D(Az1Rad)));
  YBasePilier[2] = static_cast<float>(D(YBasePilier[1]) - D(longueurprojfil) * std::sin(D(NbPI) / 2.0 - D(Az1Rad)));
  HauteursDuFil(angli1, angli1Rad, distancefil1, longueurprojfil, NbPI, styleDroittt[1], styleDroittt[2]);

  XBasePilier[3] = static_cast<float>(D(XBasePilier[1]) + D(x20));
  YBasePilier[3] = static_cast<float>(D(YBasePilier[1]) - D(y20));
  XBasePilier[4] = static_cast<float>(D(XBasePilier[3]) + D(longueurprojfil) * std::cos(D(NbPI) / 2.0 - D(Az2Rad)));
  YBasePilier[4] = static_cast<float>(D(YBasePilier[3]) - D(longueurprojfil) * std::sin(D(NbPI) / 2.0 - D(Az2Rad)));
  HauteursDuFil(angli2, angli2Rad, distancefil2, longueurprojfil, NbPI, styleDroittt[3], styleDroittt[4]);
}

void Kova::calculOmbrePilier() {
  // Hour angle of the mean Sun: local equatorial frame (x to the meridian on
  // the equator, y east, z to the pole).
  r = static_cast<float>(D(tempsUniversel) * (D(NbPI) / 12.0) - D(longitude) - D(NbPI));
  ROTrautourz();
  // Horizon frame: x south, y east, z zenith.
  r = anglPole;
  Rotrautoury();
  // x towards the direction the table faces.
  r = -declinaisonCadran;
  ROTrautourz();
  // z along the table's normal on its lit side; x down the table, y to the right.
  r = inclnaisonCadran;
  Rotrautoury();
  const D hauteur = styleDroit;
  prov1 = static_cast<float>(-hauteur * D(x) / D(z));
  prov2 = static_cast<float>(-hauteur * D(y) / D(z));
  Xcadran2 = static_cast<float>(D(Xcent) + D(prov2));
  Ycadran2 = static_cast<float>(D(Ycent) + D(prov1));
}

int Kova::intersectionX(float X1, float Y1, float a, float X3, float Y3, float b) {
  // The slopes are parts of the expression, not held values: full precision.
  const D ta = std::tan(-D(a));
  const D tb = std::tan(-D(b));
  absint = static_cast<float>(((D(Y3) - D(X3) * tb) - (D(Y1) - D(X1) * ta)) / (ta - tb));
  // Parallel shadow lines give an infinite or undefined crossing: no point.
  return EntierTronque(absint);
}

int Kova::intersectionY(float X1, float Y1, float a, float X3, float Y3, float b) {
  const D ta = std::tan(-D(a));
  const D tb = std::tan(-D(b));
  absint = static_cast<float>(((D(Y3) - D(X3) * tb) - (D(Y1) - D(X1) * ta)) / (ta - tb));
  ordint = static_cast<float>(D(absint) * ta + D(Y1) - D(X1) * ta);
  return EntierTronque(ordint);
}

void Kova::calclcadran() {
  for (nu = 1; nu <= 4; ++nu) {
    styleDroit = styleDroittt[nu];
    Xcent = XBasePilier[nu];
    Ycent = YBasePilier[nu];
    calculhoraire();
    calculastro();
    hauteursoleilfn();
    calculOmbrePilier();
    Xombrgonon[nu] = Xcadran2;
    Yombrgonon[nu] = Ycadran2;
  }
  alph = static_cast<float>(
      std::atan(-(D(Yombrgonon[1]) - D(Yombrgonon[2])) / (D(Xombrgonon[1]) - D(Xombrgonon[2]))));
  beta = static_cast<float>(
      std::atan(-(D(Yombrgonon[3]) - D(Yombrgonon[4])) / (D(Xombrgonon[3]) - D(Xombrgonon[4]))));
  Xcadran = intersectionX(Xombrgonon[1], Yombrgonon[1], alph, Xombrgonon[3], Yombrgonon[3], beta);
  Ycadran = intersectionY(Xombrgonon[1], Yombrgonon[1], alph, Xombrgonon[3], Yombrgonon[3], beta);
  XPombre = Xcadran;
  YPombre = Ycadran;
}

namespace {
// Brings an angle into 0 to 2 pi by one turn at most, as the plotter does.
float UnTour(float angle, float NbPI) {
  if (angle < 0) angle = static_cast<float>(D(angle) + 2.0 * D(NbPI));
  if (angle > 2.0 * D(NbPI)) angle = static_cast<float>(D(angle) - 2.0 * D(NbPI));
  return angle;
}

// Turns a slope angle into the full direction of the vector from (X1, Y1) to
// (X2, Y2) (screen y downwards, angles with y upwards).
float Direction(float angle, float X1, float Y1, float X2, float Y2, float NbPI) {
  angle = UnTour(angle, NbPI);
  if (X1 >= X2) {
    if (Y1 > Y2)
      angle = static_cast<float>(D(angle) - D(NbPI));
    else
      angle = static_cast<float>(D(angle) + D(NbPI));
  }
  return angle;
}
}  // namespace

void Kova::correctionalphbeta() {
  alph = Direction(alph, Xombrgonon[1], Yombrgonon[1], Xombrgonon[2], Yombrgonon[2], NbPI);
  beta = Direction(beta, Xombrgonon[3], Yombrgonon[3], Xombrgonon[4], Yombrgonon[4], NbPI);
}

void Kova::filtrepointsfantomes() {
  // Direction from the foot of pillar 1 to the foot of pillar 3.
  gama = static_cast<float>(
      std::atan(-(D(YBasePilier[1]) - D(YBasePilier[3])) / (D(XBasePilier[1]) - D(XBasePilier[3]))));
  if (XBasePilier[3] > XBasePilier[1] && YBasePilier[1] > YBasePilier[3]) {
  } else if (XBasePilier[3] > XBasePilier[1]) {
    gama = static_cast<float>(D(gama) + 2.0 * D(NbPI));
  } else {
    gama = static_cast<float>(D(gama) + D(NbPI));
  }
  alph = UnTour(alph, NbPI);
  beta = UnTour(beta, NbPI);
  D da = D(alph) - D(gama);
  D db = D(beta) - D(gama);
  const D tour = 2.0 * D(NbPI);
  if (da < 0) da += tour;
  if (db < 0) db += tour;
  // The ray from foot 1 (direction alph) and the ray from foot 3 (direction
  // beta) meet when both leave on the same side of the line from foot 1 to
  // foot 3, the second turned further towards foot 1. Coincident feet give an
  // undefined direction and never a meeting.
  const D pi = NbPI;
  if ((0 < da && da < pi && da < db && db < pi) || (pi < da && da < tour && pi < db && db < da)) reponse = "OUI";
}

void Kova::filtrepointsfantomesbis() {
  // Wire 1 parallel to the table: its shadow counts in both directions.
  filtrepointsfantomes();
  alph = static_cast<float>(D(alph) + D(NbPI));
  filtrepointsfantomes();
}

void Kova::faceEclairee() {
  pendage = "NON";
  // The angular difference is reduced to one turn first, so that a table
  // facing beyond 90 degrees either way keeps all the directions in front of it.
  const D tour = 2.0 * D(NbPI);
  D ecart = std::fmod(D(azimut) - D(declinaisonCadran), tour);
  if (ecart > D(NbPI)) ecart -= tour;
  if (ecart <= -D(NbPI)) ecart += tour;
  if (-D(NbPI) / 2.0 < ecart && ecart < D(NbPI) / 2.0) {
    pendage = "OUI";
  } else {
    pendageapparent();
  }
}

void Kova::pendageapparent() {
  pendapp = static_cast<float>(
      std::atan(std::cos(std::fabs(D(declinaisonCadran) - D(azimut))) * std::tan(D(inclnaisonCadran))));
  if (hauteursoleil > std::fabs(pendapp)) pendage = "OUI";
}

}  // namespace kova
