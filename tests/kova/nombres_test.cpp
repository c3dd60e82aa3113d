#include "kova/nombres.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/saisie_nombres.h"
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

TEST(LectureDUneReponse, LaLigneEntiereEstUnNombreOuRien) {
  // The whole typed line is the number, with blanks around it, a decimal point
  // or a decimal comma; letters, a second number or anything left after it
  // make it no number at all.
  struct Cas {
    const char* ligne;
    std::optional<double> nombre;
  };
  const std::optional<double> rien;
  const Cas cas[] = {
      {"abc", rien},      {"", rien},          {" 12,5 ", 12.5},    {"12.5.3", rien},      {"20x6", rien},
      {"-", rien},        {"+3", 3},           {"1, 2", rien},      {"  12abc", rien},     {"-1.5e2", -150},
      {"\t7", 7},         {".5", 0.5},         {",5", 0.5},         {"5.", 5},             {"1e", rien},
      {"\"45\",3", rien},  {"2.5,", rien},      {"7\t8", rien},      {"1e-60", 1e-60},      {"48.83", 48.83},
      {"  -2,3389\t", -2.3389}, {"1E+3", 1000}, {"1e+", rien},       {"+-3", rien},         {".", rien},
      {"3 4", rien},      {"   ", rien},       {"4e2.5", rien},     {"0x10", rien},        {"−3", rien},
  };
  for (const auto& c : cas) EXPECT_EQ(NombreTape(c.ligne), c.nombre) << '"' << c.ligne << '"';
  EXPECT_EQ(NombreTape("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(NombreTape("-1e400"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(NombreTape("1e-400"), 0.0);
  EXPECT_EQ(NombreTape("1" + std::string(1999, '0') + "e-640"), std::numeric_limits<double>::infinity());
}

TEST(LectureDUneReponse, MemeLectureQueLesChampsDUmbrafex) {
  // The two programs share no code, but a typed number reads the same in
  // both: every short text over the characters that matter is held against
  // the main program's reader.
  const std::string alphabet = " \t+-.,eE0123456789x";
  std::mt19937 alea(1300);
  std::vector<std::string> textes = {"1e400", "-1e400", "1e-400", "123456789012345678901234567890e-10",
                                     "0,000000000000000000000000000000001e-300"};
  // A mantissa of many digits with a negative exponent, and a small one with a
  // large exponent: the order of magnitude decides, not the exponent's sign.
  const std::string longue = "1" + std::string(1999, '0');
  for (const char* exposant : {"e-640", "e-2400", ",5e-640"}) textes.push_back(longue + exposant);
  textes.push_back("-0," + std::string(500, '0') + "1e900");
  textes.push_back("0," + std::string(500, '0') + "1e-100");
  for (int k = 0; k < 60000; ++k) {
    std::string t;
    const std::size_t longueur = alea() % 9;
    for (std::size_t i = 0; i < longueur; ++i) t += alphabet[alea() % alphabet.size()];
    textes.push_back(t);
  }
  std::size_t nombres = 0;
  for (const auto& t : textes) {
    const auto kova = NombreTape(t);
    const auto umbrafex = ::LireNombreTape(t);
    ASSERT_EQ(kova.has_value(), umbrafex.has_value()) << '"' << t << '"';
    if (!kova) continue;
    ++nombres;
    EXPECT_EQ(*kova, *umbrafex) << '"' << t << '"';
    EXPECT_EQ(std::signbit(*kova), std::signbit(*umbrafex)) << '"' << t << '"';
  }
  // The random texts reach both answers, not only "no number".
  EXPECT_GT(nombres, 1000u);
}

TEST(LectureDUneReponse, RefusNommeLeTexteEtDonneUnExemple) {
  const Attendu latitude{"la latitude en degrés décimaux", 48.85, -90, 90};
  const Attendu distance{"la distance du fil 1 à la table en pixels", 150, 0, LimiteSaisie, true,
                         ", plus grande que 0 et d'au plus " + TexteNombre(LimiteSaisie, FormeNombre::Phrase)};
  const Attendu libre{"x20 en pixels", 200};
  const Attendu positif{"la taille", 2, 0, LimiteSaisie, true};
  const Attendu taille{"la taille", 0.75, -0.5, 2.5};
  const Attendu plusDUnDemi{"la taille", 1.5, 0.5, LimiteSaisie, true};
  // The largest typed magnitude as a sentence writes it, and the refusals
  // that name it.
  const std::string e15 = "1\u00A0000\u00A0000\u00A0000\u00A0000\u00A0000";
  const std::string horsDistance =
      " » est hors des limites : tapez la distance du fil 1 à la table en pixels, plus grande que 0 et d'au plus " +
      e15 + ", par exemple 150";
  const std::string horsX20 = " » est hors des limites : tapez x20 en pixels entre -" + e15 + " et " + e15 +
                              ", par exemple 200";
  struct Cas {
    const char* texte;
    const Attendu* attendu;
    std::string refus;
  };
  const Cas cas[] = {
      {"abc", &latitude, "« abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85"},
      {"", &latitude, "«  » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85"},
      {"95", &latitude,
       "« 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
      {"-90,01", &latitude,
       "« -90,01 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
      {"90", &latitude, ""},
      {" -90 ", &latitude, ""},
      {"0", &distance, "« 0" + horsDistance},
      {"-3", &distance, "« -3" + horsDistance},
      {"0,5", &distance, ""},
      // Every range names both its ends, their digits written out and grouped,
      // and takes them.
      {"0", &positif,
       "« 0 » est hors des limites : tapez la taille de plus de 0 et d'au plus " + e15 + ", par exemple 2"},
      {"1e16", &distance, "« 1e16" + horsDistance},
      {"1e15", &distance, ""},
      {"1e15", &libre, ""},
      {"-1e15", &libre, ""},
      {"1000000000000001", &libre, "« 1000000000000001" + horsX20},
      {"-1e400", &libre, "« -1e400" + horsX20},
      {"-99999999999999", &libre, ""},
      // The range and the example of one sentence share their decimal point,
      // whichever mark the answer was typed with; both marks are taken.
      {"3", &taille, "« 3 » est hors des limites : tapez la taille entre -0.5 et 2.5, par exemple 0.75"},
      {"-0,6", &taille, "« -0,6 » est hors des limites : tapez la taille entre -0.5 et 2.5, par exemple 0.75"},
      {"2,5", &taille, ""},
      {"2.5", &taille, ""},
      {"-0,5", &taille, ""},
      {"0,5", &plusDUnDemi,
       "« 0,5 » est hors des limites : tapez la taille de plus de 0.5 et d'au plus " + e15 + ", par exemple 1.5"},
      {"0,51", &plusDUnDemi, ""},
  };
  for (const auto& c : cas) EXPECT_EQ(Refus(c.texte, *c.attendu), c.refus) << '"' << c.texte << '"';
}

TEST(TexteNombre, FormeDesNombresDansUnePhrase) {
  // No blank in front, a decimal point as in the legend, the menu and the
  // examples; the digits of a large number written out and grouped.
  const std::string e = "\u00A0";  // groups joined so that a line never cuts a number
  const std::pair<double, std::string> cas[] = {
      {-90, "-90"},          {14, "14"},
      {1, "1"},              {0, "0"},
      {-0.0, "0"},           {0.5, "0.5"},
      {-0.25, "-0.25"},      {48.85, "48.85"},
      {-2.35, "-2.35"},      {static_cast<double>(0.01f), "0.009999999776"},
      {2026, "2026"},        {12345, "12" + e + "345"},
      {-360000, "-360" + e + "000"},
      {1234567.25, "1" + e + "234" + e + "567.25"},
      {1e15, "1" + e + "000" + e + "000" + e + "000" + e + "000" + e + "000"},
      {-1e15, "-1" + e + "000" + e + "000" + e + "000" + e + "000" + e + "000"},
      {1e18, "1e+18"},
  };
  for (const auto& [v, texte] : cas) EXPECT_EQ(TexteNombre(v, FormeNombre::Phrase), texte) << v;
}

TEST(LectureDUneReponse, LieuAvecLettresDuCompasEtDegresMinutes) {
  // KOVA's place takes what the main program's place fields take: a
  // compass letter after the number (west positive for the longitude), the
  // degree sign; and degrees, minutes and seconds.
  const Attendu latitude{"la latitude en degrés décimaux", 48.85, -90, 90, false, {}, {}, Lettres::NordSud};
  const Attendu longitude{"la longitude en degrés décimaux, comptée positive vers l'ouest", -2.35, -180, 180,
                          false, {}, {}, Lettres::OuestEst};
  struct Cas {
    const char* texte;
    const Attendu* attendu;
    std::optional<double> valeur;
  };
  const Cas cas[] = {
      {"48.85N", &latitude, 48.85},
      {"48,85 n", &latitude, 48.85},
      {"33.87 S", &latitude, -33.87},
      {"-33.87 S", &latitude, -33.87},
      {"48.85° N", &latitude, 48.85},
      {"48°51'", &latitude, 48 + 51 / 60.0},
      {"48°51'24'' N", &latitude, 48 + 51 / 60.0 + 24 / 3600.0},
      {"33° 52' 10\" S", &latitude, -(33 + 52 / 60.0 + 10 / 3600.0)},
      {"-0°30'", &latitude, -0.5},
      {"2.35E", &longitude, -2.35},
      {"2.35 W", &longitude, 2.35},
      {"2.35 O", &longitude, 2.35},
      {"2.35 (E)", &longitude, -2.35},
      {"2°21'E", &longitude, -(2 + 21 / 60.0)},
      {"-2°21'", &longitude, -(2 + 21 / 60.0)},
      {"151.2", &longitude, 151.2},
      {"-0 E", &longitude, 0},
      // Refused: a letter of the other coordinate or against the typed sign,
      // minutes after a fraction of a degree, a signed minute, no number.
      {"2.35 E", &latitude, std::nullopt},
      {"-48.85 N", &latitude, std::nullopt},
      {"+2.35 E", &longitude, std::nullopt},
      {"48.5°30'", &latitude, std::nullopt},
      {"48°-5'", &latitude, std::nullopt},
      {"48°51", &latitude, std::nullopt},
      {"48°51'24", &latitude, std::nullopt},
      {"N", &latitude, std::nullopt},
      {"48.85 NN", &latitude, std::nullopt},
      {"abcN", &latitude, std::nullopt},
      {"48°75'", &latitude, std::nullopt},
  };
  for (const auto& c : cas) {
    const auto v = ValeurTapee(c.texte, *c.attendu);
    ASSERT_EQ(v.has_value(), c.valeur.has_value()) << c.texte;
    if (v) {
      EXPECT_NEAR(*v, *c.valeur, 1e-12) << c.texte;
    }
    EXPECT_EQ(Refus(c.texte, *c.attendu).empty(), c.valeur.has_value()) << c.texte;
  }
  // A question without letters takes none.
  EXPECT_FALSE(ValeurTapee("2.35E", Attendu{"x20 en pixels", 200}));

  const std::pair<const char*, std::string> refus[] = {
      {"2.35 E", "« 2.35 E » : la lettre E ne convient pas, la lettre est N ou S : tapez la latitude en degrés "
                 "décimaux, par exemple 48.85"},
      {"-48.85 N", "« -48.85 N » : la lettre N contredit le signe tapé : tapez la latitude en degrés décimaux, par "
                   "exemple 48.85"},
      {"48°75'", "« 48°75' » : les minutes et les secondes vont de 0 à moins de 60 : tapez la latitude en degrés "
                 "décimaux, par exemple 48.85"},
      {"95 N", "« 95 N » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple "
               "48.85"},
  };
  for (const auto& [texte, message] : refus) EXPECT_EQ(Refus(texte, latitude), message);
}

// The main program's place fields, on the forms both take: the same values.
TEST(LectureDUneReponse, LieuLuCommeLeProgrammePrincipal) {
  const Attendu latitude{"la latitude en degrés décimaux", 48.85, -90, 90, false, {}, {}, Lettres::NordSud};
  const Attendu longitude{"la longitude en degrés décimaux, comptée positive vers l'ouest", -2.35, -180, 180,
                          false, {}, {}, Lettres::OuestEst};
  for (const char* t : {"48.85N", "48.85 S", "-48.85 S", "48,85° n", "2.35E", "2.35 W", "2.35 (E)", "-2.35 O",
                        "-0 E", "12.5°", "2.35 X", "48.85 E", "-48.85 N", "N"}) {
    const auto principalLat = ::ValeurSaisie(t, ::AttenduLatitude());
    const auto principalLong = ::ValeurSaisie(t, ::AttenduLongitude());
    EXPECT_EQ(ValeurTapee(t, latitude), principalLat) << t;
    EXPECT_EQ(ValeurTapee(t, longitude), principalLong) << t;
  }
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
