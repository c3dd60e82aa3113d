// Which crossings KOVA draws, instant by instant over the year's date lines,
// against the independent model of the two wires: a point for every real
// crossing on the lit face of the table, in the day's hours, and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"
#include "kova/lieu_essai.h"
#include "kova/maquette.h"

namespace kova {
namespace {

using essai::Croisement;
using essai::FenetreScriptee;
using essai::Fil;
using essai::Maquette;
using essai::Point;

constexpr double Degre = std::numbers::pi / 180;

struct Lieu {
  double longitudeOuest, latitude;
  float fuseau;
};
const Lieu Paris{-2.35, 48.85, 1};
const Lieu Sud{-151.2, -35, 10};  // 35 S, its time zone's legal hours

// The wires as typed: an angle of 90 is a parallel wire at its distance.
struct Fils {
  float az1, i1, d1, az2, i2, d2, x20, y20;
};
// The article's wires: wire 1 parallel across the window 150 pixels above
// the table, wire 2 rising at 45 degrees downwards from an anchor 200 pixels up.
const Fils Article{90, 90, 150, 180, 45, 0, 0, 200};

// Wire 1 parallel 100 pixels above the table across the window; wire 2
// anchored 200 pixels below pillar 1 and rising at 50 degrees up the window.
// On a wall, wire 1's shadow falls below wire 2's anchor for most of the day.
const Fils SousLAncre{90, 90, 100, 0, 50, 0, 0, -200};

Fils AvecI2(Fils f, float i2) {
  f.i2 = i2;
  return f;
}

struct Cas {
  std::string nom;
  Lieu lieu;
  double declinaison, inclinaison;
  Fils fils;
};

// KOVA set up for a dial, its pillars placed, in a window that records what it draws.
class Banc {
 public:
  explicit Banc(const Cas& c) : k(fenetre) {
    k.constantesSoleil();
    essai::PlacerLieu(k, c.lieu.longitudeOuest, c.lieu.latitude, c.lieu.fuseau);
    k.declinaisonCadran = static_cast<float>(c.declinaison * double(k.NbPI) / 180.0);
    k.inclnaisonCadran = static_cast<float>(c.inclinaison * double(k.NbPI) / 180.0);
    const Fils& f = c.fils;
    k.Az1 = f.az1;
    k.angli1 = f.i1;
    k.distancefil1 = f.d1;
    k.Az2 = f.az2;
    k.angli2 = f.i2;
    k.distancefil2 = f.d2;
    k.x20 = f.x20;
    k.y20 = f.y20;
    k.XBasePilier[1] = 650;
    k.YBasePilier[1] = 350;
    k.placementDesPiliers();
  }

  // The point drawn for an instant (day, month 3 to 14, legal time), if any.
  std::optional<Point> point(float jour, float mois, float heure) {
    essai::PlacerInstant(k, jour, mois, heure);
    k.compte = 1;  // each drawn point is a mark of its own
    k.balise = " ";
    const auto& traces = fenetre.pages.back().polylignes;
    const std::size_t avant = traces.size();
    k.dessin();
    if (traces.size() == avant) return std::nullopt;
    return traces.back().points.front();
  }

  FenetreScriptee fenetre;
  Kova k;
};

// The model's wires for the dial's answers, pillar 1 at (650, 350); an
// azimuth of exactly 0 is drawn as 0.01.
std::pair<Fil, Fil> FilsDuModele(const Fils& f) {
  auto fil = [](double x, double y, double az, double angle, double distance) {
    if (az == 0) az = 0.01;
    return angle == 90 ? essai::FilParallele(x, y, az, distance) : essai::FilAncre(x, y, az, angle);
  };
  return {fil(650, 350, f.az1, f.i1, f.d1), fil(650 + f.x20, 350 - f.y20, f.az2, f.i2, f.d2)};
}

// What the model says of an instant: a point, nothing, or too close to a
// limit to tell (the Sun grazing the table or the day's edge, the crossing at
// an anchor or on the accepted area's edge).
struct Verdict {
  enum { Point, Rien, Douteux } quoi;
  essai::Point p{};
};

class Oracle {
 public:
  explicit Oracle(const Cas& c) : soleil_(muet_), maquette_(c.declinaison, c.inclinaison) {
    soleil_.constantesSoleil();
    essai::PlacerLieu(soleil_, c.lieu.longitudeOuest, c.lieu.latitude, c.lieu.fuseau);
    std::tie(f1_, f2_) = FilsDuModele(c.fils);
  }

  // The Sun's altitude in degrees at a legal time.
  double hauteur(float jour, float mois, double heure) {
    essai::PlacerInstant(soleil_, jour, mois, static_cast<float>(heure));
    return soleil_.hauteursoleil / Degre;
  }

  Verdict verdict(float jour, float mois, float heure) {
    // The day's hours: half an hour from the rise and the set (0.49 h), the
    // rise and the set being the Sun's centre at -0.8333 degrees.
    constexpr double lever = -0.8333;
    const double avant = hauteur(jour, mois, heure - 0.55), apres = hauteur(jour, mois, heure + 0.55);
    const double presAvant = hauteur(jour, mois, heure - 0.43), presApres = hauteur(jour, mois, heure + 0.43);
    const double h = hauteur(jour, mois, heure);
    if (h < -0.01 || presAvant < lever - 0.1 || presApres < lever - 0.1) return {Verdict::Rien};
    if (!(h > 0.05 && avant > lever + 0.2 && apres > lever + 0.2)) return {Verdict::Douteux};

    // A Sun that grazes the table casts shadows too long for the program's
    // 32-bit shadows to place within a pixel.
    maquette_.eclaire(soleil_.hauteursoleil, soleil_.azimut);
    if (maquette_.face() < -1e-3) return {Verdict::Rien};
    if (maquette_.face() < 0.02) return {Verdict::Douteux};

    const auto c = maquette_.droites(f1_, f2_);
    if (!c) return {Verdict::Douteux};
    constexpr double e = 1e-3;
    if ((!f1_.infini && c->t1 < -e) || (!f2_.infini && c->t2 < -e)) return {Verdict::Rien};
    if ((!f1_.infini && c->t1 < e) || (!f2_.infini && c->t2 < e)) return {Verdict::Douteux};
    auto dedans = [](double v, double min, double max, double marge) { return v > min + marge && v < max - marge; };
    if (!dedans(c->x, 50, 1250, -1) || !dedans(c->y, 50, 700, -1)) return {Verdict::Rien};
    if (!dedans(c->x, 51, 1250, 0.01) || !dedans(c->y, 51, 700, 0.01)) return {Verdict::Douteux};
    return {Verdict::Point, {static_cast<int>(c->x), static_cast<int>(c->y)}};
  }

  // The Sun's azimuth in degrees at the last time asked.
  double azimut() const { return soleil_.azimut / Degre; }
  Maquette& maquette() { return maquette_; }
  const Fil& fil1() const { return f1_; }
  const Fil& fil2() const { return f2_; }

 private:
  FenetreScriptee muet_;
  Kova soleil_;
  Maquette maquette_;
  Fil f1_{}, f2_{};
};

// The 21st of every month, legal time 4 h to 22 h by 0.02 h: every instant
// the model can tell is drawn where the model puts it, or not drawn.
void ComparerAuModele(const Cas& c) {
  SCOPED_TRACE(c.nom);
  Banc banc(c);
  Oracle oracle(c);
  int points = 0, riens = 0, douteux = 0, fautes = 0;
  std::ostringstream premieres;
  for (int mois = 1; mois <= 12; ++mois) {
    const float m = static_cast<float>(mois < 3 ? mois + 12 : mois);
    for (int i = 0; i <= 900; ++i) {
      const float heure = static_cast<float>(4 + 0.02 * i);
      const Verdict v = oracle.verdict(21, m, heure);
      const auto trace = banc.point(21, m, heure);
      bool faute = false;
      switch (v.quoi) {
        case Verdict::Douteux:
          ++douteux;
          continue;
        case Verdict::Rien:
          ++riens;
          faute = trace.has_value();
          break;
        case Verdict::Point:
          ++points;
          faute = !trace || std::abs(trace->x - v.p.x) > 1 || std::abs(trace->y - v.p.y) > 1;
          break;
      }
      if (faute && ++fautes <= 5) {
        premieres << "\n  21/" << mois << " " << heure << " h: modèle ";
        if (v.quoi == Verdict::Point)
          premieres << "(" << v.p.x << ", " << v.p.y << ")";
        else
          premieres << "rien";
        premieres << ", tracé ";
        if (trace)
          premieres << "(" << trace->x << ", " << trace->y << ")";
        else
          premieres << "rien";
      }
    }
  }
  EXPECT_EQ(fautes, 0) << "points " << points << ", riens " << riens << premieres.str();
  // The model tells most instants (a Sun grazing the table, as at a pole
  // near the equinoxes, leaves some untold): the comparison covers the year.
  EXPECT_LT(douteux, (points + riens) / 4) << "points " << points << ", riens " << riens;
}

// ---------------------------------------------------------------------------

TEST(CroisementsReels, FiltreDesFantomesMesureDepuisLOmbreDuFilParallele) {
  const Cas cas[] = {
      {"48.85 N, mur déclinant 30", Paris, 30, 90, SousLAncre},
      {"35 S, mur nord", Sud, 180, 90, SousLAncre},
      {"35 S, déclinant 150 incliné 60", Sud, 150, 60, SousLAncre},
      {"35 S, mur déclinant 30", Sud, 30, 90, SousLAncre},
      {"35 S, mur nord, fil 2 à 80", Sud, 180, 90, AvecI2(SousLAncre, 80)},
  };
  for (const auto& c : cas) ComparerAuModele(c);
}

TEST(CroisementsReels, FilQuiPartDeLaNormaleOuAuDela) {
  // Angle 0: the wire stands along the table's normal; an empty answer reads
  // 0. A negative angle leans the wire the other way from its ground line.
  const Cas cas[] = {
      {"48.85 N, fil 2 à 0", Paris, 30, 60, AvecI2(Article, 0)},
      {"48.85 N, fil 2 à -30", Paris, 30, 60, AvecI2(Article, -30)},
      {"35 S, fil 2 à 0", Sud, 180, 60, AvecI2(Article, 0)},
      {"35 S, fil 2 à -30", Sud, 180, 60, AvecI2(Article, -30)},
      {"48.85 N, fils ancrés à 0 et -60", Paris, 0, 0, Fils{45, 0, 0, 180, -60, 0, -150, 100}},
      {"35 S, fils ancrés à -20 et 30", Sud, 0, 0, Fils{90, -20, 0, 200, 30, 0, 100, 150}},
  };
  for (const auto& c : cas) ComparerAuModele(c);
}

TEST(CroisementsReels, FaceEclaireeQuelleQueSoitLInclinaison) {
  const Cas cas[] = {
      {"48.85 N, face au nord, inclinée 120", Paris, 180, 120, Article},
      {"48.85 N, face en bas", Paris, 0, 180, Article},
      {"48.85 N, inclinée -30", Paris, 0, -30, Article},
      {"48.85 N, déclinant 40 inclinée 250", Paris, 40, 250, Article},
      {"35 S, face au sud, inclinée 120", Sud, 0, 120, Article},
      {"35 S, inclinée -30", Sud, 180, -30, Article},
      {"35 S, déclinant -60 inclinée -120", Sud, -60, -120, Article},
  };
  for (const auto& c : cas) ComparerAuModele(c);
}

TEST(CroisementsReels, PolesEtFuseauxQuiFontPasserMinuit) {
  const Cas cas[] = {
      {"90 N", Lieu{-2.35, 90, 1}, 0, 0, Article},
      {"89.99 N", Lieu{-2.35, 89.99, 1}, 0, 0, Article},
      {"90 S", Lieu{-151.2, -90, 10}, 0, 0, Article},
      {"89.99 S, mur", Lieu{-151.2, -89.99, 10}, 180, 90, Article},
      {"48.85 N au fuseau -12", Lieu{-2.35, 48.85, -12}, 30, 60, Article},
      {"48.85 N au fuseau 14", Lieu{-2.35, 48.85, 14}, 30, 60, Article},
      {"35 S au fuseau -12", Lieu{-151.2, -35, -12}, 180, 60, Article},
  };
  for (const auto& c : cas) ComparerAuModele(c);
}

TEST(CroisementsReels, OmbreDuFil1DroitVersLeHautOuLeBasDeLaFenetre) {
  // Wire 1 along the window's height casts a shadow line at or near the
  // vertical: the crossing holds whatever the wire's direction. Both wires
  // parallel (100 and 150 pixels high) over the same foot; then both
  // anchored, wire 1 rising at 30 degrees down the window.
  std::vector<Cas> cas;
  for (float az1 : {0.0f, 90.0f, 179.99f, 180.0f, -180.0f, 270.0f, 360.0f, -360.0f}) {
    // Across the window, wire 1 crosses wire 2 running up the window.
    const float az2 = az1 == 90 || az1 == 270 ? 180 : 90;
    const Fils paralleles{az1, 90, 100, az2, 90, 150, 0, 0};
    const std::string az = " Az1 " + std::to_string(az1);
    cas.push_back({"48.85 N, table horizontale," + az, Paris, 0, 0, paralleles});
    cas.push_back({"48.85 N, mur," + az, Paris, 0, 90, paralleles});
  }
  cas.push_back({"48.85 N, mur, fil 1 ancré vers le bas", Paris, 0, 90, Fils{180, 30, 0, 90, 45, 0, -200, 100}});
  for (const auto& c : cas) ComparerAuModele(c);
}

TEST(CroisementsReels, CroisementsPresDUnBordAvecLeFil1PresDeLaVerticale) {
  // Instants where wire 1's shadow line is near the vertical and the crossing
  // lies a pixel inside the accepted area's edge, or where the two lines
  // cross far below the first shadow: the point is drawn where the model puts it.
  struct Instant {
    Cas cas;
    float jour, mois, heure;
    Point attendu;
  };
  const Fils paralleles0{0, 90, 100, 90, 90, 150, 0, 0};
  const Fils paralleles17999{179.99f, 90, 100, 90, 90, 150, 0, 0};
  const Fils paralleles180{180, 90, 100, 90, 90, 150, 0, 0};
  const Fils ancres{180, 30, 0, 90, 45, 0, -200, 100};
  const Instant instants[] = {
      {{"table horizontale, Az1 0", Paris, 0, 0, paralleles0}, 21, 10, 15.268f, {832, 51}},
      {{"table horizontale, Az1 179.99", Paris, 0, 0, paralleles17999}, 21, 14, 16.013f, {859, 51}},
      {{"mur, Az1 0", Paris, 0, 90, paralleles0}, 21, 7, 10.297f, {459, 699}},
      {{"mur, Az1 179.99", Paris, 0, 90, paralleles17999}, 21, 4, 17.069f, {1113, 699}},
      // 21 June 14:34: the shadows cross at (758.95, 699.98).
      {{"mur, Az1 180", Paris, 0, 90, paralleles180}, 21, 6, 14.5667f, {758, 699}},
      {{"mur, fils ancrés, Az1 180", Paris, 0, 90, ancres}, 21, 9, 12.728f, {650, 428}},
  };
  for (const auto& i : instants) {
    SCOPED_TRACE(i.cas.nom);
    Oracle oracle(i.cas);
    const Verdict v = oracle.verdict(i.jour, i.mois, i.heure);
    ASSERT_EQ(v.quoi, Verdict::Point);
    EXPECT_EQ(v.p, i.attendu);
    Banc banc(i.cas);
    EXPECT_EQ(banc.point(i.jour, i.mois, i.heure), std::optional<Point>(i.attendu));
  }
}

TEST(CroisementsReels, PointsTravailles) {
  struct Travail {
    Cas cas;
    float jour, mois, heure;
    double hauteur, azimut;         // the Sun, degrees
    double x, y;                    // where the two shadow lines cross
    std::optional<Point> trace;     // the point drawn, if any
  };
  const Travail travaux[] = {
      // The crossing lies on wire 2's real shadow, wire 1's shadow below
      // wire 2's anchor.
      {{"35 S, mur nord", Sud, 180, 90, SousLAncre}, 21, 10, 12.42f, 63.86, 153.96, 637.835, 576.807,
       Point{637, 576}},
      // An upright post: the shadow lines cross on the Sun's side of its
      // foot, where no shadow of the post falls.
      {{"48.85 N, table horizontale, fil 2 à 0", Paris, 0, 0, AvecI2(Article, 0)}, 21, 6, 9.65f, 0, 0, 1197.25,
       307.73, std::nullopt},
      // The Sun behind a table inclined 120 degrees: its shadows cross, but
      // on the face the Sun does not light.
      {{"48.85 N, inclinée 120", Paris, 0, 120, SousLAncre}, 21, 6, 7.20f, 20.57, -102.49, 1029.35, 292.16,
       std::nullopt},
  };
  for (const auto& t : travaux) {
    SCOPED_TRACE(t.cas.nom);
    Oracle oracle(t.cas);
    const double hauteur = oracle.hauteur(t.jour, t.mois, t.heure);
    if (t.hauteur != 0) {
      EXPECT_NEAR(hauteur, t.hauteur, 0.01);
      EXPECT_NEAR(oracle.azimut(), t.azimut, 0.01);
    }
    const auto v = oracle.verdict(t.jour, t.mois, t.heure);
    const auto croisement = oracle.maquette().droites(oracle.fil1(), oracle.fil2());
    ASSERT_TRUE(croisement);
    EXPECT_NEAR(croisement->x, t.x, 0.01);
    EXPECT_NEAR(croisement->y, t.y, 0.01);
    EXPECT_EQ(v.quoi == Verdict::Point, t.trace.has_value());
    Banc banc(t.cas);
    EXPECT_EQ(banc.point(t.jour, t.mois, t.heure), t.trace);
  }
}

}  // namespace
}  // namespace kova
