// Each wire is the line through the tops of two pillars standing on the table.
// The shadows of the four tops give two shadow lines; their crossing is the
// dial's point, unless the phantom filter finds that no real shadow makes it.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kova/kova.h"
#include "kova/nombres.h"

namespace kova {

namespace {
using D = double;

// The second pillar of a wire, from its first foot (X1, Y1) and the end of
// its ground line (X2, Y2): the point of the table under its top and the
// top's height. A wire parallel to the table (exactly 90) floats at its
// distance over the end of its ground line; its first pillar as high.
// An anchored wire (any angle below 90 in size) leaves its anchor (the first
// pillar, of height 0) at its angle from the table's normal, leaning along
// its ground line (the other way for a negative angle); its second pillar
// stands where it leaves the square of the ground line's length around the
// anchor: at the ground line's end when the wire is 45 degrees or more from
// the normal, the ground line's length high when it is steeper, upright at 0.
// Any other angle leaves the heights as they were, over the feet.
void SecondPilier(double angli, double distance, float longueur, float X1, float Y1, float X2, float Y2,
                  float& ancre, float& hauteur, float& X, float& Y) {
  X = X2;
  Y = Y2;
  if (angli == 90) {
    ancre = static_cast<float>(distance);
    hauteur = static_cast<float>(distance);
  } else if (std::fabs(angli) < 90) {
    const D angle = angli * std::numbers::pi / 180.0;
    const D s = std::sin(angle), c = std::cos(angle), m = std::max(std::fabs(s), c);
    ancre = 0;
    hauteur = static_cast<float>(D(longueur) * (c / m));
    X = static_cast<float>(D(X1) + (D(X2) - D(X1)) * (s / m));
    Y = static_cast<float>(D(Y1) + (D(Y2) - D(Y1)) * (s / m));
  }
}
}  // namespace

void Kova::placementDesPiliers() {
  if (Az1 == 0) Az1 = 0.01;
  if (Az2 == 0) Az2 = 0.01;
  Az1Rad = static_cast<float>(D(NbPI) * (D(Az1) / 180.0));
  Az2Rad = static_cast<float>(D(NbPI) * (D(Az2) / 180.0));
  angli1Rad = static_cast<float>(std::numbers::pi * (D(angli1) / 180.0));
  angli2Rad = static_cast<float>(std::numbers::pi * (D(angli2) / 180.0));

  XBasePilier[2] = static_cast<float>(D(XBasePilier[1]) + D(longueurprojfil) * std::cos(D(NbPI) / 2.0 - D(Az1Rad)));
  YBasePilier[2] = static_cast<float>(D(YBasePilier[1]) - D(longueurprojfil) * std::sin(D(NbPI) / 2.0 - D(Az1Rad)));
  SecondPilier(angli1, distancefil1, longueurprojfil, XBasePilier[1], YBasePilier[1], XBasePilier[2], YBasePilier[2],
               styleDroittt[1], styleDroittt[2], XSousSommet[2], YSousSommet[2]);

  XBasePilier[3] = static_cast<float>(D(XBasePilier[1]) + D(x20));
  YBasePilier[3] = static_cast<float>(D(YBasePilier[1]) - D(y20));
  XBasePilier[4] = static_cast<float>(D(XBasePilier[3]) + D(longueurprojfil) * std::cos(D(NbPI) / 2.0 - D(Az2Rad)));
  YBasePilier[4] = static_cast<float>(D(YBasePilier[3]) - D(longueurprojfil) * std::sin(D(NbPI) / 2.0 - D(Az2Rad)));
  SecondPilier(angli2, distancefil2, longueurprojfil, XBasePilier[3], YBasePilier[3], XBasePilier[4], YBasePilier[4],
               styleDroittt[3], styleDroittt[4], XSousSommet[4], YSousSommet[4]);
  for (int k : {1, 3}) {
    XSousSommet[k] = XBasePilier[k];
    YSousSommet[k] = YBasePilier[k];
  }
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

namespace {
// The crossing of the line through (X1, Y1) and (X2, Y2) with the line
// through (X3, Y3) and (X4, Y4), in double precision. Each line is a point
// and a direction, so that a line at or near the vertical holds as well as
// any other; parallel lines, or a line with no direction, give no finite
// crossing.
struct Point2 {
  D x, y;
};
Point2 CroisementDesDroites(D X1, D Y1, D X2, D Y2, D X3, D Y3, D X4, D Y4) {
  const D ux = X2 - X1, uy = Y2 - Y1, vx = X4 - X3, vy = Y4 - Y3;
  const D t = ((X3 - X1) * vy - (Y3 - Y1) * vx) / (ux * vy - uy * vx);
  return {X1 + t * ux, Y1 + t * uy};
}
}  // namespace

void Kova::calclcadran() {
  for (nu = 1; nu <= 4; ++nu) {
    styleDroit = styleDroittt[nu];
    Xcent = XSousSommet[nu];
    Ycent = YSousSommet[nu];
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
  // The angles above serve the phantom filter. The crossing comes from the
  // four shadows themselves: those angles, held in 32 bits, would place it
  // less exactly far from the shadows. Parallel shadow lines give an
  // infinite or undefined crossing: no point.
  const Point2 p = CroisementDesDroites(Xombrgonon[1], Yombrgonon[1], Xombrgonon[2], Yombrgonon[2], Xombrgonon[3],
                                        Yombrgonon[3], Xombrgonon[4], Yombrgonon[4]);
  absint = static_cast<float>(p.x);
  ordint = static_cast<float>(p.y);
  Xcadran = EntierTronque(p.x);
  Ycadran = EntierTronque(p.y);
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
  // Both wires anchored: each shadow starts at its anchor.
  filtreDesRayons(XBasePilier[1], YBasePilier[1], XBasePilier[3], YBasePilier[3]);
}

void Kova::filtreDesRayons(float X1, float Y1, float X3, float Y3) {
  // Direction from the first start to the second.
  gama = static_cast<float>(std::atan(-(D(Y1) - D(Y3)) / (D(X1) - D(X3))));
  if (X3 > X1 && Y1 > Y3) {
  } else if (X3 > X1) {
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
  // The ray from the first start (direction alph) and the ray from the
  // second (direction beta) meet when both leave on the same side of the line
  // from the first start to the second, the second turned further towards
  // the first start. Coincident starts give an undefined direction and never
  // a meeting.
  const D pi = NbPI;
  if ((0 < da && da < pi && da < db && db < pi) || (pi < da && da < tour && pi < db && db < da)) reponse = "OUI";
}

void Kova::filtrepointsfantomesbis() {
  // Wire 1 parallel to the table: its whole shadow line counts, and wire 2's
  // shadow is the ray that leaves its anchor. The line is stood for by the ray
  // along it that comes to the crossing from far back, so that the verdict
  // is whether wire 2's ray reaches the line, wherever on it the crossing lies.
  constexpr D recul = 1e4;
  const float X1 = static_cast<float>(D(absint) - recul * std::cos(D(alph)));
  const float Y1 = static_cast<float>(D(ordint) + recul * std::sin(D(alph)));
  filtreDesRayons(X1, Y1, XBasePilier[3], YBasePilier[3]);
}

void Kova::faceEclairee() {
  // The Sun lights the face when it stands in front of the table's plane: its
  // direction makes an acute angle with the normal on the lit side, whatever
  // the table's inclination. With the Sun's altitude h and azimuth A, the
  // table's declination d and inclination i, the cosine of that angle is
  // sin i cos h cos(A - d) + cos i sin h.
  const D h = hauteursoleil, A = azimut, d = declinaisonCadran, i = inclnaisonCadran;
  const D face = std::sin(i) * std::cos(h) * std::cos(A - d) + std::cos(i) * std::sin(h);
  pendage = face > 0 ? "OUI" : "NON";
}

}  // namespace kova
