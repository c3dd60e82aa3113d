#include "kova/nombres.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "kova/fenetre_scriptee.h"
#include "kova/kova.h"

namespace kova {
namespace {

TEST(TexteNombre, FormeDesNombresDeLaLegendeEtDuMenu) {
  struct Cas {
    double valeur;
    const char* texte;
  };
  const Cas cas[] = {
      {30, " 30"},
      {-45, "-45"},
      {0.5, " 0.5"},
      {static_cast<double>(0.01f), " 0.009999999776"},  // a 32-bit value shows its stored digits
      {0, " 0"},
      {-0.0, " 0"},
      {2.33, " 2.33"},
      {-33.86, "-33.86"},
      {1.0 / 3.0, " 0.3333333333"},
      {22, " 22"},
      {static_cast<double>(123456789012.0f), " 123456790528"},
      {1e20, " 1e+20"},
      {-2.5e-9, "-2.5e-09"},
      {std::numeric_limits<double>::infinity(), " inf"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteNombre(c.valeur), c.texte) << c.valeur;
}

TEST(LectureDUneReponse, LeChampPuisLeNombreASonDebut) {
  struct Cas {
    const char* ligne;
    float nombre;
  };
  const Cas cas[] = {
      {"1, 2", 1},   {"  12abc", 12}, {"", 0},         {"abc", 0},   {"-1.5e2", -150}, {"\t7", 7},
      {"+3", 3},     {".5", 0.5f},    {"1e", 1},       {"\"45\",3", 45}, {"2.5,", 2.5f}, {"7\t8", 7},
      {"1e-60", 0},  {"-", 0},        {"48.83", 48.83f},
  };
  for (const auto& c : cas) EXPECT_EQ(NombreLu(ChampLu(c.ligne)), c.nombre) << c.ligne;
  EXPECT_EQ(NombreLu(ChampLu("1e39")), std::numeric_limits<float>::infinity());
  EXPECT_EQ(NombreLu(ChampLu("-1e400")), -std::numeric_limits<float>::infinity());
}

TEST(LectureDUneReponse, UnTexteGardeSesBlancsFinaux) {
  EXPECT_EQ(ChampLu("  n"), "n");
  EXPECT_EQ(ChampLu("n "), "n ");
  EXPECT_EQ(ChampLu("3b"), "3b");
  EXPECT_EQ(ChampLu(""), "");
  EXPECT_EQ(ChampLu("q,x"), "q");
  EXPECT_EQ(ChampLu("\"a, b\" c"), "a, b");
}

TEST(EntierTronque, TroncatureEtPasDePointHorsDesEntiers) {
  EXPECT_EQ(EntierTronque(640.9), 640);
  EXPECT_EQ(EntierTronque(-3.7), -3);
  EXPECT_EQ(EntierTronque(2147483647.9), 2147483647);
  EXPECT_EQ(EntierTronque(std::nan("")), INT_MIN);
  EXPECT_EQ(EntierTronque(std::numeric_limits<double>::infinity()), INT_MIN);
  EXPECT_EQ(EntierTronque(-std::numeric_limits<double>::infinity()), INT_MIN);
  EXPECT_EQ(EntierTronque(3e9), INT_MIN);
  EXPECT_EQ(EntierTronque(-3e9), INT_MIN);
  EXPECT_FALSE(PixelTronque(std::nan("")).has_value());
  EXPECT_EQ(PixelTronque(12.99).value(), 12);
}

TEST(DegresAffiches, TronquesAuCentiemeTelsQueTapes) {
  // The typed 32-bit value cut to hundredths in its decimal form: a
  // truncation of its binary value (or of its trip through radians) would
  // give 74.99 for 75 and -2.32 for -2.33.
  essai::FenetreScriptee f;
  Kova k(f);
  struct Cas {
    float tape;
    double montre;
  };
  const Cas cas[] = {{2.3389f, 2.33}, {-33.8688f, -33.86}, {48.83f, 48.83}, {90, 90},          {0, 0},
                     {75, 75},        {-2.33f, -2.33},     {-151.2f, -151.2}, {0.019999f, 0.01}, {-0.005f, 0},
                     {-89.999f, -89.99}};
  for (const auto& c : cas) {
    EXPECT_EQ(CentiemesTronques(c.tape), c.montre) << c.tape;
    EXPECT_EQ(k.degresAffiches(c.tape), c.montre) << c.tape;
  }
  EXPECT_EQ(TexteNombre(k.degresAffiches(2.3389f)), " 2.33");
  EXPECT_EQ(TexteNombre(k.degresAffiches(-151.2f)), "-151.2");
}

}  // namespace
}  // namespace kova
