// Pillars, shadows, crossings, the phantom filter and the lit-face test.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <random>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"
#include "kova/lieu_essai.h"

namespace kova {
namespace {

constexpr double Pi = 3.14159265358979;
constexpr double Degre = Pi / 180.0;

class Ombres : public ::testing::Test {
 protected:
  Ombres() : k(fenetre) {
    k.constantesSoleil();
    Lieu(-2.33, 48.83, 2);
    Table(0, 0);
    k.XBasePilier[1] = 650;
    k.YBasePilier[1] = 350;
  }
  float Rad(double degres) const { return static_cast<float>(degres * double(k.NbPI) / 180.0); }
  void Lieu(double longitudeOuest, double latitude, float fuseau) {
    essai::PlacerLieu(k, longitudeOuest, latitude, fuseau);
  }
  void Table(double declinaison, double inclinaison) {
    k.declinaisonCadran = Rad(declinaison);
    k.inclnaisonCadran = Rad(inclinaison);
  }
  void Instant(float jour, float mois, float heure) { essai::PlacerInstant(k, jour, mois, heure); }
  // Shadow of a top at height hauteur above (x, y), for the current instant.
  void OmbreDe(float x, float y, float hauteur) {
    k.calculhoraire();
    k.styleDroit = hauteur;
    k.Xcent = x;
    k.Ycent = y;
    k.calculOmbrePilier();
  }

  essai::FenetreScriptee fenetre;
  Kova k;
};

TEST_F(Ombres, TableHorizontaleSoleilAuSudPuisALEst) {
  Instant(21, 6, 12);
  Instant(21, 6, k.pmmemoire);  // true noon: the Sun due south
  const double hauteur = k.hauteursoleil;
  OmbreDe(650, 350, 100);
  EXPECT_NEAR(k.Xcadran2, 650, 0.5);  // straight up the screen (north)
  EXPECT_NEAR(350 - k.Ycadran2, 100 / std::tan(hauteur), 0.5);

  Instant(21, 3, 12);
  Instant(21, 3, k.pmmemoire - 4.5f);  // 7:30 true solar time near the equinox: Sun in the east
  ASSERT_NEAR(k.azimut / Degre, -73, 5);
  ASSERT_GT(k.hauteursoleil / Degre, 10);
  const double azimut = k.azimut;
  const double h = k.hauteursoleil;
  OmbreDe(650, 350, 100);
  EXPECT_LT(k.Xcadran2, 650);  // to the left (west)
  // The shadow points away from the Sun: west and, with the Sun south of
  // east, somewhat north.
  const double longueur = 100 / std::tan(h);
  EXPECT_NEAR(k.Xcadran2 - 650, longueur * std::sin(azimut), 0.05 * longueur);
  EXPECT_NEAR(350 - k.Ycadran2, longueur * std::cos(azimut), 0.05 * longueur);
}

TEST_F(Ombres, TableVerticalePleinSud) {
  Table(0, 90);
  Instant(21, 6, 12);
  Instant(21, 6, k.pmmemoire);
  const double hauteur = k.hauteursoleil;
  OmbreDe(650, 350, 100);
  EXPECT_NEAR(k.Xcadran2, 650, 0.5);
  EXPECT_NEAR(k.Ycadran2 - 350, 100 * std::tan(hauteur), 0.5);  // straight down
}

TEST_F(Ombres, UnPilierDeHauteurNulleOmbreSonPied) {
  Table(30, 60);
  Instant(21, 9, 15);
  OmbreDe(123.5f, 456.25f, 0);
  EXPECT_EQ(k.Xcadran2, 123.5f);
  EXPECT_EQ(k.Ycadran2, 456.25f);
}

TEST_F(Ombres, PlacementDesPiliers) {
  k.Az1 = 0;  // drawn as 0.01
  k.Az2 = 90;
  k.angli1 = 45;
  k.angli2 = -30;
  k.x20 = 100;
  k.y20 = 200;
  k.placementDesPiliers();
  EXPECT_EQ(k.Az1, 0.01);
  EXPECT_NEAR(k.XBasePilier[2] - 650, 800 * std::sin(0.01 * Degre), 0.01);  // about 0.14 pixel
  EXPECT_NEAR(k.YBasePilier[2], 350 - 800, 0.01);
  EXPECT_EQ(k.styleDroittt[1], 0);
  // 45 degrees: the top stands over the ground line's end, as high as long.
  EXPECT_NEAR(k.styleDroittt[2], 800, 0.01);
  EXPECT_EQ(k.XSousSommet[2], k.XBasePilier[2]);
  EXPECT_EQ(k.YSousSommet[2], k.YBasePilier[2]);
  EXPECT_EQ(k.XBasePilier[3], 750);  // x20 to the right, y20 upwards
  EXPECT_EQ(k.YBasePilier[3], 150);
  EXPECT_NEAR(k.XBasePilier[4], 1550, 0.01);
  EXPECT_NEAR(k.YBasePilier[4], 150, 0.01);
  // -30: the wire leans back from its ground line, 800 high, above the table.
  EXPECT_EQ(k.styleDroittt[3], 0);
  EXPECT_NEAR(k.styleDroittt[4], 800, 0.01);
  EXPECT_NEAR(k.XSousSommet[4], 750 - 800 * std::tan(30 * Degre), 0.01);
  EXPECT_NEAR(k.YSousSommet[4], 150, 0.01);

  // Upright (0) and nearly upright: 800 high, over the anchor or next to it.
  for (float angle : {0.0f, 1.0f, -1.0f}) {
    k.angli1 = angle;
    k.angli2 = 90;
    k.distancefil2 = 120;
    k.placementDesPiliers();
    EXPECT_NEAR(k.styleDroittt[2], 800, 0.01) << angle;
    EXPECT_NEAR(k.YSousSommet[2], 350 - 800 * std::tan(angle * Degre), 0.01) << angle;
    EXPECT_EQ(k.styleDroittt[3], 120);
    EXPECT_EQ(k.styleDroittt[4], 120);
    EXPECT_EQ(k.XSousSommet[4], k.XBasePilier[4]);  // a parallel wire over its ground line's end
  }
  // 60: over the ground line's end, 800 / tan 60 high.
  k.angli1 = 60;
  k.placementDesPiliers();
  EXPECT_NEAR(k.styleDroittt[2], 800 / std::tan(60 * Degre), 0.01);
  EXPECT_EQ(k.YSousSommet[2], k.YBasePilier[2]);

  // An angle beyond 90 in size leaves the heights as they were.
  k.angli1 = 120;
  k.angli2 = -150;
  k.placementDesPiliers();
  EXPECT_NEAR(k.styleDroittt[2], 800 / std::tan(60 * Degre), 0.01);
  EXPECT_EQ(k.styleDroittt[4], 120);
}

// The dial's point for four pillar tops on the table (height 0): their
// shadows are the tops themselves, so the crossing calclcadran finds is that
// of the line through tops 1 and 2 with the line through tops 3 and 4.
struct Sommets {
  float x[4], y[4];
};

class Croisement : public Ombres {
 protected:
  Croisement() { Instant(21, 6, 12); }  // the Sun up over the horizontal table
  void Calculer(const Sommets& s) {
    for (int i = 1; i <= 4; ++i) {
      k.styleDroittt[i] = 0;
      k.XSousSommet[i] = s.x[i - 1];
      k.YSousSommet[i] = s.y[i - 1];
    }
    k.calclcadran();
  }
};

TEST_F(Croisement, TronqueAuPixelQuelleQueSoitLaDirectionDesOmbres) {
  struct Cas {
    const char* nom;
    Sommets s;
    int x, y;
    float absint, ordint;
  };
  const Cas cas[] = {
      // y = 200 and the line at 45 degrees through (540.9, 300) cross at x = 640.9.
      {"45 degrés", {{0, 1000, 540.9f, 640.9f}, {200, 200, 300, 200}}, 640, 200, 640.9f, 200},
      // Two steep lines crossing at a negative x: truncated towards zero.
      {"x négatif", {{-20.5f, -0.5f, -20.5f, -0.5f}, {-10, 10, 10, -10}}, -10, 0, -10.5f, 0},
      // A shadow line exactly vertical, either way, as the first or the second
      // line: the crossing holds as any other.
      {"ombre 1 vers le bas", {{300.5f, 300.5f, 0, 1000}, {-5000, 800, 200.7f, 200.7f}}, 300, 200, 300.5f, 200.7f},
      {"ombre 1 vers le haut", {{300.5f, 300.5f, 1000, 0}, {800, -5000, 200.7f, 200.7f}}, 300, 200, 300.5f, 200.7f},
      {"ombre 2 vers le bas", {{0, 1000, 300.5f, 300.5f}, {200.7f, 200.7f, -5000, 800}}, 300, 200, 300.5f, 200.7f},
      {"ombre 2 vers le haut", {{1000, 0, 300.5f, 300.5f}, {200.7f, 200.7f, 800, -5000}}, 300, 200, 300.5f, 200.7f},
      // Nearly vertical: x moves by 1/16 pixel over 800 down the window.
      {"ombre 1 presque verticale", {{700.25f, 700.3125f, 600, 1000}, {0, 800, 100, 500}}, 700, 200, 700.26565f,
       200.26565f},
  };
  for (const auto& c : cas) {
    Calculer(c.s);
    EXPECT_EQ(k.Xcadran, c.x) << c.nom;
    EXPECT_EQ(k.Ycadran, c.y) << c.nom;
    EXPECT_NEAR(k.absint, c.absint, 1e-3) << c.nom;
    EXPECT_NEAR(k.ordint, c.ordint, 1e-3) << c.nom;
    EXPECT_EQ(k.XPombre, c.x) << c.nom;
    EXPECT_EQ(k.YPombre, c.y) << c.nom;
  }
}

TEST_F(Croisement, SansPointQuandLesOmbresNeSeCroisentPas) {
  // Parallel shadow lines (vertical or not), a line with no direction (two
  // tops with one shadow), or lines so nearly parallel that they cross far
  // beyond any integer: no point (the most negative integer), never an
  // undefined conversion.
  const Sommets cas[] = {
      {{0, 1000, 10, 1010}, {0, 300, 10, 310}},
      {{300, 300, 500, 500}, {0, 800, 0, 800}},
      {{300, 300, 500, 500}, {0, 0, 0, 800}},
      {{0, 1000, 0, 1000}, {0, 300, 1000, 1300.00012f}},
  };
  for (const auto& s : cas) {
    Calculer(s);
    EXPECT_EQ(k.Xcadran, INT_MIN) << s.x[2] << " " << s.y[3];
    EXPECT_EQ(k.Ycadran, INT_MIN) << s.x[2] << " " << s.y[3];
  }
}

TEST_F(Croisement, JusteAuPixelPresDUnEntier) {
  // Crossings that fall a few hundred-thousandths of a pixel short of a whole
  // number (exact values worked out in extended precision): the crossing is
  // worked out and truncated in double precision, or the point jumps to the
  // next pixel.
  struct Cas {
    Sommets s;
    int x, y;  // trunc of the exact crossing
  };
  const Cas cas[] = {
      // (769.999987, 478.34)
      {{{955.483032f, 267.548584f, 780.473755f, 770.232422f}, {368.73938f, 775.240845f, 1485.71497f, 500.697266f}},
       769, 478},
      // (1140.99999994, 267.70)
      {{{1124.93188f, 986.647705f, 841.782837f, 168.690186f}, {347.788025f, 1037.04077f, 171.14563f, -46.0532074f}},
       1140, 267},
      // (167.06, 311.999992)
      {{{75.29422f, 503.639893f, -292.546783f, 798.115356f}, {369.808533f, 99.9742126f, 744.449951f, -281.76416f}},
       167, 311},
      // (401.75, 576.999988)
      {{{1282.43787f, -195.788147f, 555.131348f, 316.477356f}, {-273.24469f, 1153.88123f, 1291.37817f, 179.846832f}},
       401, 576},
  };
  for (const auto& c : cas) {
    Calculer(c.s);
    EXPECT_EQ(k.Xcadran, c.x) << c.x;
    EXPECT_EQ(k.Ycadran, c.y) << c.x;
  }
}

// Direction from (x1, y1) to (x2, y2), screen y downwards, angle with y upwards.
double DirectionVraie(double x1, double y1, double x2, double y2) {
  double a = std::atan2(-(y2 - y1), x2 - x1);
  if (a < 0) a += 2 * Pi;
  return a;
}

TEST_F(Ombres, DirectionsCompletesDesOmbres) {
  std::mt19937 alea(13);
  std::uniform_real_distribution<float> coord(-500, 1500);
  for (int essai = 0; essai < 2000; ++essai) {
    for (int i = 1; i <= 4; ++i) {
      k.Xombrgonon[i] = coord(alea);
      k.Yombrgonon[i] = coord(alea);
    }
    if (essai == 0) {  // straight up and straight down
      k.Xombrgonon[2] = k.Xombrgonon[1];
      k.Yombrgonon[2] = k.Yombrgonon[1] - 100;
      k.Xombrgonon[4] = k.Xombrgonon[3];
      k.Yombrgonon[4] = k.Yombrgonon[3] + 100;
    }
    k.alph = static_cast<float>(std::atan(-(double(k.Yombrgonon[1]) - k.Yombrgonon[2]) /
                                          (double(k.Xombrgonon[1]) - k.Xombrgonon[2])));
    k.beta = static_cast<float>(std::atan(-(double(k.Yombrgonon[3]) - k.Yombrgonon[4]) /
                                          (double(k.Xombrgonon[3]) - k.Xombrgonon[4])));
    k.correctionalphbeta();
    const double a = DirectionVraie(k.Xombrgonon[1], k.Yombrgonon[1], k.Xombrgonon[2], k.Yombrgonon[2]);
    const double b = DirectionVraie(k.Xombrgonon[3], k.Yombrgonon[3], k.Xombrgonon[4], k.Yombrgonon[4]);
    EXPECT_NEAR(std::remainder(k.alph - a, 2 * Pi), 0, 1e-5) << essai;
    EXPECT_NEAR(std::remainder(k.beta - b, 2 * Pi), 0, 1e-5) << essai;
  }
}

// Whether the ray from p1 in direction a and the ray from p3 in direction b
// meet, by solving p1 + s u = p3 + t v; nothing when the case is too close to
// call (nearly parallel, or meeting near a start).
std::optional<bool> RayonsSeCoupent(double x1, double y1, double a, double x3, double y3, double b) {
  const double ux = std::cos(a), uy = -std::sin(a), vx = std::cos(b), vy = -std::sin(b);
  const double det = ux * (-vy) - uy * (-vx);
  if (std::fabs(det) < 1e-3) return std::nullopt;
  const double dx = x3 - x1, dy = y3 - y1;
  const double s = (dx * (-vy) - dy * (-vx)) / det;
  const double t = (ux * dy - uy * dx) / det;
  if (std::fabs(s) < 1e-2 || std::fabs(t) < 1e-2) return std::nullopt;
  return s > 0 && t > 0;
}

TEST_F(Ombres, LeFiltreDitExactementSiLesRayonsSeCoupent) {
  std::mt19937 alea(2024);
  std::uniform_real_distribution<float> coord(0, 1300), angle(-6.2f, 12.4f);
  int oui = 0, non = 0;
  for (int essai = 0; essai < 20000; ++essai) {
    k.XBasePilier[1] = coord(alea);
    k.YBasePilier[1] = coord(alea);
    k.XBasePilier[3] = coord(alea);
    k.YBasePilier[3] = coord(alea);
    k.alph = angle(alea);
    k.beta = angle(alea);
    const auto attendu = RayonsSeCoupent(k.XBasePilier[1], k.YBasePilier[1], k.alph, k.XBasePilier[3],
                                         k.YBasePilier[3], k.beta);
    if (!attendu) continue;
    k.reponse = "NON";
    k.filtrepointsfantomes();
    EXPECT_EQ(k.reponse == "OUI", *attendu) << essai;
    (*attendu ? oui : non)++;
  }
  EXPECT_GT(oui, 2000);
  EXPECT_GT(non, 2000);
}

TEST_F(Ombres, LeFiltreNeDitJamaisOuiSansDirectionOuAvecDesRayonsParalleles) {
  k.XBasePilier[3] = k.XBasePilier[1];
  k.YBasePilier[3] = k.YBasePilier[1];
  for (float a = 0; a < 6.3f; a += 0.05f) {
    k.alph = a;
    k.beta = a + 0.3f;
    k.reponse = "NON";
    k.filtrepointsfantomes();
    EXPECT_EQ(k.reponse, "NON");
  }
  k.XBasePilier[3] = 900;
  k.YBasePilier[3] = 200;
  for (float a = 0; a < 6.3f; a += 0.05f) {
    k.alph = a;
    k.beta = a;
    k.reponse = "NON";
    k.filtrepointsfantomes();
    EXPECT_EQ(k.reponse, "NON") << a;
  }
  // The verdict is only ever set to "OUI": a previous "OUI" stays.
  k.reponse = "OUI";
  k.filtrepointsfantomes();
  EXPECT_EQ(k.reponse, "OUI");
}

TEST_F(Ombres, AvecUnFilParalleleSonOmbreCompteDesDeuxCotes) {
  // Foot 3 above foot 1; the ray from foot 3 goes down and to the right, wire
  // 1's shadow line is horizontal: it is met on the right of foot 1 only.
  k.XBasePilier[1] = 600;
  k.YBasePilier[1] = 400;
  k.XBasePilier[3] = 600;
  k.YBasePilier[3] = 200;
  k.Xombrgonon[1] = 600;
  k.Yombrgonon[1] = 400;
  k.beta = static_cast<float>(-Pi / 4);  // down and to the right
  k.alph = static_cast<float>(Pi);       // pointing left: the plain filter says no
  k.reponse = "NON";
  k.filtrepointsfantomes();
  EXPECT_EQ(k.reponse, "NON");
  // The whole line counts, wherever on it the crossing lies: right of the
  // first top's shadow, or on that very shadow. Above foot 3 the line is
  // crossed only behind wire 2's anchor.
  struct Cas {
    float ombreX, ombreY, croisementX, croisementY;
    bool reel;
  };
  const Cas cas[] = {{600, 400, 800, 400, true},
                     {820, 420, 820, 420, true},
                     {600, 100, 500, 100, false},
                     {550, 150, 550, 150, false}};
  for (const auto& c : cas) {
    k.Xombrgonon[1] = c.ombreX;
    k.Yombrgonon[1] = c.ombreY;
    k.absint = c.croisementX;
    k.ordint = c.croisementY;
    k.alph = static_cast<float>(Pi);
    k.reponse = "NON";
    k.filtrepointsfantomesbis();
    EXPECT_EQ(k.reponse, c.reel ? "OUI" : "NON") << c.ombreY;
  }
}

TEST_F(Ombres, FaceEclairee) {
  struct Cas {
    double declinaison, inclinaison, azimut, hauteur;
    bool eclairee;
  };
  const Cas cas[] = {
      {0, 90, 80, 10, true},      // vertical south wall, Sun in front
      {0, 90, -89, 40, true},
      {0, 90, 100, 60, false},    // behind a vertical wall: never
      {0, 90, 179, 80, false},
      {0, 0, 170, 5, true},       // horizontal: lit whenever the Sun is up
      {0, 30, 180, 20, false},    // behind a table leaning 30 degrees
      {0, 30, 180, 40, true},
      {0, 30, 120, 20, true},     // apparent slope atan(cos 120 tan 30) = -16.1
      {0, 30, 120, 15, false},
      {40, 60, 180, 50, false},   // declining 40 west, Sun behind: apparent slope 53
      {40, 60, 180, 60, true},
      {180, 90, 150, 10, true},   // north wall, evening
      {180, 90, -150, 10, true},  // north wall, morning
      {180, 90, 0, 60, false},
      {-120, 90, 170, 10, true},  // facing north-east beyond 90 degrees
      {0, 120, 0, 40, true},      // overhanging southwards: lit from below the normal's side
      {0, 120, 0, 70, false},     // the Sun more than 30 degrees up is behind it
      {0, 120, -102.49, 20.57, false},
      {0, 180, 0, 60, false},     // face down: never
      {0, 180, 150, 5, false},
      {0, -30, 180, 35, true},    // leaning back towards the north
      {0, -30, 0, 25, false},     // the low southern Sun is behind it
      {0, 330, 0, 25, false},     // the same table a turn away
      {30, 250, -150, 10, true},  // beyond a half turn: facing north-east, overhanging
  };
  for (const auto& c : cas) {
    Table(c.declinaison, c.inclinaison);
    k.azimut = static_cast<float>(c.azimut * Degre);
    k.hauteursoleil = static_cast<float>(c.hauteur * Degre);
    k.faceEclairee();
    EXPECT_EQ(k.pendage, c.eclairee ? "OUI" : "NON")
        << c.declinaison << " " << c.inclinaison << " " << c.azimut << " " << c.hauteur;
  }
}

}  // namespace
}  // namespace kova
