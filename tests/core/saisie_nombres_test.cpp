#include "core/saisie_nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/erreurs.h"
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
    // Without a range of its own, a quantity is refused from 1e15 on.
    const NombreAttendu libre{"la longueur en mm", "100"};
    EXPECT_EQ(RefusSaisie("1e14", libre), "");
    EXPECT_EQ(RefusSaisie("1e15", libre),
              "« 1e15 » est hors des limites : tapez la longueur en mm entre -1E+15 et 1E+15, "
              "par exemple 100");
    const NombreAttendu positif{"l'unité en mm", "100", 0.001};
    EXPECT_EQ(RefusSaisie("0", positif),
              "« 0 » est hors des limites : tapez l'unité en mm d'au moins .001, par exemple 100");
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
