#include "core/saisie_nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/erreurs.h"
#include "core/saisie_unites.h"
#include "support/plateforme_scriptee.h"

namespace {

TEST(LireNombreTape, FormesAccepteesEtRefusees) {
    struct Cas { const char* texte; std::optional<double> v; };
    const Cas cas[] = {
        {"12.5", 12.5}, {" 12,5 ", 12.5}, {"+3", 3}, {"-7", -7}, {"\t48.85\r\n", 48.85}, {".5", 0.5},
        {"5.", 5}, {"-,25", -0.25}, {"1e3", 1000}, {"2.5E-2", 0.025}, {"1e+2", 100}, {"0", 0},
        {"", std::nullopt}, {"   ", std::nullopt}, {"abc", std::nullopt}, {"-", std::nullopt},
        {"+", std::nullopt}, {".", std::nullopt}, {"12.5.3", std::nullopt}, {"20x6", std::nullopt},
        {"12 5", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt}, {"12,5,3", std::nullopt},
        {"--3", std::nullopt}, {"3-", std::nullopt}, {"0x10", std::nullopt}, {"1d3", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"\"12\"", std::nullopt}, {"4\r\n5", std::nullopt},
    };
    for (const auto& c : cas) EXPECT_EQ(LireNombreTape(c.texte), c.v) << "« " << c.texte << " »";
    // Beyond a double's range: an infinity of its sign; below it, zero.
    EXPECT_EQ(LireNombreTape("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LireNombreTape("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LireNombreTape("1e-400"), 0.0);
    EXPECT_EQ(LireNombreTape(std::string(4000, '9')), std::numeric_limits<double>::infinity());
    // The order of magnitude decides, not the exponent's sign alone: a mantissa
    // of 2,000 digits times 1e-640 is about 1e1360, a large number, not zero.
    const std::string longue = "1" + std::string(1999, '0');
    EXPECT_EQ(LireNombreTape(longue + "e-640"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LireNombreTape("-" + longue + ",5e-640"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LireNombreTape("0," + std::string(500, '0') + "1e900"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LireNombreTape("0," + std::string(500, '0') + "1e-100"), 0.0);
    EXPECT_EQ(LireNombreTape(longue + "e-2400"), 0.0);
    EXPECT_NE(RefusSaisie(longue + "e-640", AttenduLatitude()), "");
}

TEST(RefusSaisie, NommeLeTexteEtDonneUnExemple) {
    const NombreAttendu lat = AttenduLatitude();
    EXPECT_EQ(RefusSaisie("abc", lat),
              "« abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85");
    EXPECT_EQ(RefusSaisie("95", lat),
              "« 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85");
    EXPECT_EQ(RefusSaisie("1e400", lat).rfind("« 1e400 » est hors des limites", 0), 0u);
    EXPECT_EQ(RefusSaisie("-90", lat), "");
    EXPECT_EQ(RefusSaisie(" 44,2 ", lat), "");
    EXPECT_EQ(RefusSaisie("2026.5", AttenduAnnee()),
              "« 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026");
    EXPECT_EQ(RefusSaisie("99999999", AttenduAnnee()),
              "« 99999999 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026");
    EXPECT_EQ(RefusSaisie("20x6", AttenduAnnee()),
              "« 20x6 » n'est pas un nombre : tapez l'année, par exemple 2026");
    // Without a range of its own, a quantity is refused from 1e15 on, and the
    // refusal names no bound the user would not understand.
    const NombreAttendu libre{"la longueur en mm", "100"};
    EXPECT_EQ(RefusSaisie("1e14", libre), "");
    EXPECT_EQ(RefusSaisie("1e15", libre), "« 1e15 » est un nombre trop grand : tapez la longueur en mm, par exemple 100");
    EXPECT_EQ(RefusSaisie("-1e400", libre),
              "« -1e400 » est un nombre trop grand : tapez la longueur en mm, par exemple 100");
    // One bound of its own: named only on its side; a bound below 1 with its 0.
    const NombreAttendu positif{"l'unité en mm", "100", 0.001};
    EXPECT_EQ(RefusSaisie("0", positif),
              "« 0 » est hors des limites : tapez l'unité en mm d'au moins 0.001, par exemple 100");
    EXPECT_EQ(RefusSaisie("1e20", positif), "« 1e20 » est un nombre trop grand : tapez l'unité en mm, par exemple 100");
    EXPECT_EQ(RefusSaisie("5", {"l'écart", "1", -1e15, -0.5}),
              "« 5 » est hors des limites : tapez l'écart d'au plus -0.5, par exemple 1");
    EXPECT_EQ(RefusSaisie("-1", {"l'échelle en pour cent", "100", 0.01, 100000}),
              "« -1 » est hors des limites : tapez l'échelle en pour cent entre 0.01 et 100000, par exemple 100");
}

// A refusal quotes one line of the typed text at most, 60 characters of it,
// "…" marking what is left out.
TEST(RefusSaisie, CiteUneLigneAuPlus) {
    const NombreAttendu lat = AttenduLatitude();
    const std::string suite = " n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85";
    const std::string page = "Une page collée\r\nde plusieurs lignes\r\n" + std::string(5000, 'x');
    EXPECT_EQ(RefusSaisie(page, lat), "« Une page collée… »" + suite);
    const std::string longue(100, 'a');
    EXPECT_EQ(RefusSaisie(longue, lat), "« " + std::string(60, 'a') + "… »" + suite);
    // Sixty characters, accents counted as one: quoted whole.
    const std::string accents = std::string(58, 'e') + "éé";
    EXPECT_EQ(RefusSaisie(accents, lat), "« " + accents + " »" + suite);
    EXPECT_EQ(RefusSaisie(accents + "é", lat), "« " + accents + "… »" + suite);
    // A line break ending the text hides nothing.
    EXPECT_EQ(RefusSaisie("abc\r\n", lat), "« abc »" + suite);
}

// The letters of the compass after a latitude or a longitude: N and O (or W)
// keep the number's sign, S and E make it negative; with a typed sign, the
// letter must agree with it; a letter of the other axis, or any letter in a
// field that takes none, is refused.
TEST(ValeurSaisie, LettresDuCompas) {
    const NombreAttendu lat = AttenduLatitude(), lon = AttenduLongitude();
    const NombreAttendu libre{"la longueur en mm", "100"};
    struct Cas {
        const char* texte;
        const NombreAttendu* a;
        std::optional<double> v;
        const char* refus;  // the start of the refusal after the quote, when refused
    };
    const Cas cas[] = {
        {"33.87 S", &lat, -33.87, nullptr},        {"33.87 s", &lat, -33.87, nullptr},
        {"33.87S", &lat, -33.87, nullptr},         {"48.85 N", &lat, 48.85, nullptr},
        {"48.85 n", &lat, 48.85, nullptr},         {"-33.87 S", &lat, -33.87, nullptr},
        {"+48.85   N ", &lat, 48.85, nullptr},     {"0 S", &lat, 0, nullptr},
        {"-33.87 N", &lat, std::nullopt, " : la lettre N contredit le signe tapé : tapez la latitude"},
        {"+33.87 s", &lat, std::nullopt, " : la lettre S contredit le signe tapé"},
        {"2.35 E", &lat, std::nullopt, " : la lettre E ne convient pas, la lettre est N ou S : tapez"},
        {"2.35 O", &lat, std::nullopt, " : la lettre O ne convient pas"},
        {"95 S", &lat, -95, " est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90"},
        {"2.35 E", &lon, -2.35, nullptr},          {"2.35 e", &lon, -2.35, nullptr},
        {"2.35E", &lon, -2.35, nullptr},           {"2.35 O", &lon, 2.35, nullptr},
        {"2.35 o", &lon, 2.35, nullptr},           {"2.35 W", &lon, 2.35, nullptr},
        {"2.35 w", &lon, 2.35, nullptr},           {"-2.35 (E)", &lon, -2.35, nullptr},
        {"28 (E)", &lon, -28, nullptr},            {"-2.35 E", &lon, -2.35, nullptr},
        {"2.35e2", &lon, 235, nullptr},            {"-2.35", &lon, -2.35, nullptr},
        {"-2.35 O", &lon, std::nullopt, " : la lettre O contredit le signe tapé"},
        {"-2.35 W", &lon, std::nullopt, " : la lettre W contredit le signe tapé"},
        {"+2.35 E", &lon, std::nullopt, " : la lettre E contredit le signe tapé"},
        {"2.35 N", &lon, std::nullopt, " : la lettre N ne convient pas, la lettre est O (ou W) ou E"},
        {"2.35 s", &lon, std::nullopt, " : la lettre S ne convient pas"},
        {"2.35 EO", &lon, std::nullopt, " : « EO » ne convient pas après le nombre"},
        {"2.35 Est", &lon, std::nullopt, " : « Est » ne convient pas après le nombre"},
        {"S", &lat, std::nullopt, " n'est pas un nombre"},
        // Beyond 180 a longitude is one counted from a zone's meridian.
        {"390 O", &lon, 390, nullptr},             {"-390", &lon, -390, nullptr},
        {"391 O", &lon, 391, " est hors des limites : tapez la longitude en degrés décimaux, comptée positive vers "
                             "l'ouest, entre -390 et 390"},
        // A field that takes no letter refuses one.
        {"30 N", &libre, std::nullopt, " : « N » ne convient pas après le nombre"},
        {"30 E", &libre, std::nullopt, " : « E » ne convient pas après le nombre"},
    };
    for (const Cas& c : cas) {
        const std::string refus = RefusSaisie(c.texte, *c.a);
        if (!c.refus) {
            EXPECT_EQ(refus, "") << c.texte;
            EXPECT_EQ(ValeurSaisie(c.texte, *c.a), c.v) << c.texte;
            continue;
        }
        EXPECT_EQ(refus.rfind(CiteSaisie(c.texte) + c.refus, 0), 0u) << c.texte << " : " << refus;
        if (!c.v) {
            EXPECT_EQ(ValeurSaisie(c.texte, *c.a), std::nullopt) << c.texte;
        }
    }
    // A field that only warns about a letter against the typed sign (page 3)
    // keeps the typed sign.
    NombreAttendu indicative = lat;
    indicative.lettreIndicative = true;
    EXPECT_EQ(RefusSaisie("-33.87 N", indicative), "");
    EXPECT_EQ(ValeurSaisie("-33.87 N", indicative), -33.87);
    EXPECT_EQ(ValeurSaisie("33.87 S", indicative), -33.87);
    // Through the readers that abandon or ask again.
    EXPECT_EQ(NombreSaisiOuAbandon("2.35 E", lon), -2.35);
    DialoguesScriptes d;
    d.Saisie("Latitude ?", "-33.87 N").MessageContenant("contredit le signe").Saisie("Latitude ?", "33.87 S");
    EXPECT_EQ(DemanderNombre(d, "Latitude ?", "", "48.85", lat), -33.87);
    EXPECT_TRUE(d.Epuise());
    // A unit written before the letter: the refusal still names the letter
    // as typed.
    const std::string lonTapez = " : tapez la longitude en degrés décimaux, comptée positive vers l'ouest, par exemple -2.35";
    EXPECT_EQ(RefusSaisieUnite("-2.35° W", "°", lon), "« -2.35° W » : la lettre W contredit le signe tapé" + lonTapez);
    EXPECT_EQ(RefusSaisieUnite("-2.35 ° (w)", "°", lon), "« -2.35 ° (w) » : la lettre W contredit le signe tapé" + lonTapez);
    EXPECT_EQ(RefusSaisieUnite("2.35° W", "°", lat),
              "« 2.35° W » : la lettre W ne convient pas, la lettre est N ou S : tapez la latitude en degrés décimaux, "
              "par exemple 48.85");
    EXPECT_EQ(ValeurSaisie(SansUniteLettre("2.35° W", "°", lon), lon), 2.35);
}

// A latitude or longitude box takes the place as the program writes it (page
// 12, the reports: "  48° 50' 00'' ", " -2° 18' "), in degrees, minutes and
// seconds, with or without blanks and with its compass letter; its value is
// degrees + minutes / 60 + seconds / 3600, of the side the sign or the letter
// gives. Each part is checked as a part (minutes and seconds 0 to 60, whole
// degrees when minutes follow), and the whole within the field's range.
TEST(ValeurSaisie, DegresMinutesSecondesDansUnChamp) {
    const NombreAttendu lat = AttenduLatitude(), lon = AttenduLongitude();
    auto dms = [](double d, double m, double s) { return d + m / 60 + s / 3600; };
    struct Cas {
        const char* texte;
        const NombreAttendu* a;
        double v;
    };
    const Cas lus[] = {
        {"48° 51' N", &lat, dms(48, 51, 0)},
        {"48°51'N", &lat, dms(48, 51, 0)},
        {"48 ° 51 ' n", &lat, dms(48, 51, 0)},
        {"  48° 50' 00'' ", &lat, dms(48, 50, 0)},
        {"48° 51' 24\" S", &lat, -dms(48, 51, 24)},
        {"48° 51\u2032 24\u2033 N", &lat, dms(48, 51, 24)},
        {"-33° 52'", &lat, -dms(33, 52, 0)},
        {"-33° 52' S", &lat, -dms(33, 52, 0)},
        {"-0° 30'", &lat, -0.5},
        {"48° 51", &lat, dms(48, 51, 0)},
        {"48° 51' 24", &lat, dms(48, 51, 24)},
        {"48° 51,5'", &lat, dms(48, 51.5, 0)},
        {"48° 30''", &lat, dms(48, 0, 30)},
        {"90° 0' N", &lat, 90},
        {"2° 21' E", &lon, -dms(2, 21, 0)},
        {" -2° 18' ", &lon, -dms(2, 18, 0)},
        {"2°21'W", &lon, dms(2, 21, 0)},
        {"2° 21' o", &lon, dms(2, 21, 0)},
        {"28° 30' (E)", &lon, -dms(28, 30, 0)},
        {"151° 12' 36'' E", &lon, -dms(151, 12, 36)},
    };
    for (const Cas& c : lus) {
        EXPECT_EQ(RefusSaisie(c.texte, *c.a), "") << c.texte;
        const auto v = ValeurSaisie(c.texte, *c.a);
        ASSERT_TRUE(v) << c.texte;
        EXPECT_NEAR(*v, c.v, 1e-12) << c.texte;
    }
    // Refused, each with what is wrong: a part out of its range or with a
    // fraction before another part, the whole out of the field's, a letter
    // against the typed sign.
    const std::pair<const char*, std::string> refuses[] = {
        {"48° 75' N",
         "« 48° 75' N » : « 75 » est hors des limites : tapez les minutes d'angle entre 0 et 60, par exemple 51"},
        {"48° -5'", "« 48° -5' » : « -5 » est hors des limites : tapez les minutes d'angle entre 0 et 60, par exemple 51"},
        {"48° 51' 61''",
         "« 48° 51' 61'' » : « 61 » est hors des limites : tapez les secondes d'angle entre 0 et 60, par exemple 24"},
        {"48.5° 30'",
         "« 48.5° 30' » : « 48.5 » n'est pas un nombre entier : tapez les degrés en nombre entier quand les minutes "
         "sont données, par exemple 48"},
        {"48° 5x'", "« 48° 5x' » : « 5x » : « x » ne convient pas après le nombre : tapez les minutes d'angle, par "
                    "exemple 51"},
        {"90° 30' N",
         "« 90° 30' N » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
        {"-33° 52' N", "« -33° 52' N » : la lettre N contredit le signe tapé : tapez la latitude en degrés décimaux, "
                       "par exemple 48.85"},
    };
    for (const auto& [texte, refus] : refuses) {
        EXPECT_EQ(RefusSaisie(texte, lat), refus) << texte;
        // The value read, which only the range refuses.
        const auto v = ValeurSaisie(texte, lat);
        if (std::string(texte) == "90° 30' N") EXPECT_EQ(v, 90.5);
        else EXPECT_EQ(v, std::nullopt) << texte;
    }
    // Marks out of order, or no degrees before the sign (blanks and line
    // breaks are none): not an angle.
    for (const char* texte : {"48° 30'' 20'", "° 30'", "\r\n° 30'", " \r ° 30'", "48° \r' 30''", "48° 30' 20'' 10",
                              "48 51 N"})
        EXPECT_NE(RefusSaisie(texte, lat), "") << texte;
    // Page 3's fields, whose letter only warns, keep the typed sign.
    NombreAttendu indicative = lat;
    indicative.lettreIndicative = true;
    EXPECT_EQ(ValeurSaisie("-33° 52' N", indicative), -dms(33, 52, 0));
    // A box of another angle takes a decimal number only.
    EXPECT_NE(RefusSaisie("28° 30'", AttenduAngle("la déclinaison gnomonique en degrés décimaux", "-28")), "");
    // Through the readers that abandon or ask again.
    EXPECT_NEAR(NombreSaisiOuAbandon("2° 21' E", lon), -dms(2, 21, 0), 1e-12);
    DialoguesScriptes d;
    d.Saisie("Latitude ?", "48° 75'").MessageContenant("« 75 » est hors des limites").Saisie("Latitude ?", "48° 51'");
    const auto demande = DemanderNombre(d, "Latitude ?", "", "48.85", lat);
    ASSERT_TRUE(demande);
    EXPECT_NEAR(*demande, dms(48, 51, 0), 1e-12);
    EXPECT_TRUE(d.Epuise());
}

// A field takes the units it declares, in any case, and no other: a number
// followed by another unit or a letter is refused as such ("ne convient pas
// après le nombre"); "n'est pas un nombre" is said of a text with no number.
// A range after a "quoi" that has its own clause is set apart by a comma.
TEST(RefusSaisie, UnitesDeclareesEtVirguleAvantLesBornes) {
    NombreAttendu echelle{"l'échelle en pour cent", "100", 0.01, 100000};
    echelle.unites = {"pour cent (%)", "pour cent", "%"};
    const NombreAttendu lat = AttenduLatitude(), angle = AttenduAngle("l'inclinaison en degrés", "90");
    const NombreAttendu an = AttenduAnnee(), lon = AttenduLongitude();
    const NombreAttendu segment{"la longueur du segment unité en mm, ou 0 pour l'unité par défaut", "40", 0, 10000};
    struct Cas {
        const char* texte;
        const NombreAttendu* a;
        std::optional<double> v;
        std::string refus;  // "" when taken
    };
    const Cas cas[] = {
        {"12.5 POUR CENT", &echelle, 12.5, ""},
        {"12.5 Pour Cent (%)", &echelle, 12.5, ""},
        {"12.5 %", &echelle, 12.5, ""},
        {"48.85°", &lat, 48.85, ""},
        {"48.85 ° S", &lat, -48.85, ""},
        {"30°", &angle, 30, ""},
        {"14 h", &lat, std::nullopt,
         "« 14 h » : « h » ne convient pas après le nombre : tapez la latitude en degrés décimaux, par exemple 48.85"},
        {"30 mm", &angle, std::nullopt,
         "« 30 mm » : « mm » ne convient pas après le nombre : tapez l'inclinaison en degrés, par exemple 90"},
        {"2026 E", &an, std::nullopt, "« 2026 E » : « E » ne convient pas après le nombre : tapez l'année, par exemple 2026"},
        {"12 %", &lat, std::nullopt,
         "« 12 % » : « % » ne convient pas après le nombre : tapez la latitude en degrés décimaux, par exemple 48.85"},
        {"abc", &an, std::nullopt, "« abc » n'est pas un nombre : tapez l'année, par exemple 2026"},
        {"20x6", &an, std::nullopt, "« 20x6 » n'est pas un nombre : tapez l'année, par exemple 2026"},
        {"400", &lon, 400,
         "« 400 » est hors des limites : tapez la longitude en degrés décimaux, comptée positive vers l'ouest, entre "
         "-390 et 390, par exemple -2.35"},
        {"-1", &segment, -1,
         "« -1 » est hors des limites : tapez la longueur du segment unité en mm, ou 0 pour l'unité par défaut, entre "
         "0 et 10000, par exemple 40"},
        {"95", &lat, 95,
         "« 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par exemple 48.85"},
    };
    // (The value is read whatever the range; the range is the refusal's.)
    for (const Cas& c : cas) {
        EXPECT_EQ(RefusSaisie(c.texte, *c.a), c.refus) << c.texte;
        EXPECT_EQ(ValeurSaisie(c.texte, *c.a), c.v) << c.texte;
    }
}

TEST(NombreSaisi, MontreLeRefusEtNeRendRien) {
    DialoguesScriptes d;
    d.Message("« abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85");
    EXPECT_EQ(NombreSaisi(d, "abc", AttenduLatitude()), std::nullopt);
    EXPECT_EQ(d.Journal().back().titre, TitreSaisieRefusee);
    EXPECT_EQ(NombreSaisi(d, "44.2", AttenduLatitude()), 44.2);
    EXPECT_TRUE(d.Epuise());
    try {
        NombreSaisiOuAbandon("", AttenduLatitude());
        ADD_FAILURE() << "un texte vide est refusé";
    } catch (const ActionAbandonnee& a) {
        EXPECT_EQ(a.Prompt(), "«  » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85");
        EXPECT_EQ(a.Titre(), TitreSaisieRefusee);
    }
    EXPECT_EQ(NombreSaisiOuAbandon("-12,5", AttenduLongitude()), -12.5);
}

TEST(DemanderNombre, RedemandeJusquaUnNombreOuLAbandon) {
    DialoguesScriptes d;
    d.Saisie("Année ?", "20x6")
        .MessageContenant("« 20x6 » n'est pas un nombre")
        .Saisie("Année ?", "99999999")
        .MessageContenant("entre -4000 et 8000")
        .Saisie("Année ?", "2030");
    EXPECT_EQ(DemanderNombre(d, "Année ?", "Année ", "2026", AttenduAnnee()), 2030);
    EXPECT_TRUE(d.Epuise());
    // The refused text is proposed again, so that it can be mended.
    EXPECT_EQ(d.Journal()[2].defaut, "20x6");
    // Cancel (or an emptied field): empty, the caller's meaning.
    for (const char* vide : {"", "   "}) {
        d.Saisie("Année ?", vide);
        EXPECT_EQ(DemanderNombre(d, "Année ?", "Année ", "2026", AttenduAnnee()), std::nullopt) << "« " << vide << " »";
        EXPECT_TRUE(d.Epuise());
    }
}

}  // namespace
