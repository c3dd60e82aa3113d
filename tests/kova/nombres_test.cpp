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

TEST(DegresAffiches, TronquesAuCentiemeApresLeTrajetParLesRadians) {
  essai::FenetreScriptee f;
  Kova k(f);
  k.constantesSoleil();
  struct Cas {
    float tape;
    double montre;
  };
  const Cas cas[] = {{2.3389f, 2.33}, {-33.8688f, -33.86}, {48.83f, 48.83}, {90, 90}, {0, 0}};
  for (const auto& c : cas) {
    const float radians = static_cast<float>(double(c.tape) * double(k.NbPI) / 180.0);
    EXPECT_EQ(k.degresAffiches(radians), c.montre) << c.tape;
  }
  EXPECT_EQ(TexteNombre(k.degresAffiches(static_cast<float>(2.3389 * double(k.NbPI) / 180.0))), " 2.33");
}

}  // namespace
}  // namespace kova
