// The coverage of the shadow checks: every type of the catalogue is listed
// once, with the test file that checks in 3-D where its shadow falls, or the
// reason why its drawing is not a shadow, or why it is not checked. The list
// must match the catalogue, and each named file must speak of its types.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/dossier_temporaire.h"
#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "dial/calculs_xy.h"
#include "support/plateforme_scriptee.h"
#include "support/types_catalogues.h"

namespace {

enum class Genre {
    Ombre,        // the drawing is a shadow, checked in `fichier`
    PasUneOmbre,  // the drawing is not a shadow: `raison`
    SansCalcul,   // no shadow point is computed for it: the dial computation abandons
    NonVerifie,   // a shadow, not checked yet: `raison`
};

struct Couverture {
    int type;
    Genre genre;
    const char* fichier;  // for Genre::Ombre
    const char* raison;
};

constexpr const char* Fami1 = "dial/ombres_fami1_test.cpp";
constexpr const char* Fami2Fami3 = "dial/ombres_fami2_fami3_test.cpp";
constexpr const char* Analemmatiques = "dial/ombres_analemmatiques_test.cpp";
constexpr const char* Portables = "graphics/families/ombres_portables_test.cpp";
constexpr const char* Fami5A15 = "dial/ombres_fami5_a_15_test.cpp";
constexpr const char* FlammeNaviculaQumran = "graphics/families/ombres_flamme_navicula_qumran_test.cpp";

constexpr const char* CarteDuCiel =
    "projection du ciel (astrolabe) : la position du Soleil sur la carte, lue à l'alidade, pas une ombre";
constexpr const char* ProjectionDuCiel =
    "projection du ciel sur le plan : le style ne donne qu'une direction, le tracé n'est pas le lieu d'une ombre";
constexpr const char* Graphique = "graphique ou abaque (famille 15), pas un cadran";
constexpr const char* NonProgramme = "type réservé : le calcul du point d'ombre n'est pas programmé";

Couverture O(int type, const char* fichier) { return {type, Genre::Ombre, fichier, ""}; }

const std::vector<Couverture> Liste = {
    // Polar styles.
    O(200, Fami1), O(250, Fami1), O(260, Fami1), O(270, Fami1), O(300, Fami1), O(310, Fami1), O(320, Fami1),
    O(330, Fami1), O(380, Fami1), O(500, Fami1), O(510, Fami1), O(1800, Fami1), O(2020, Fami1),
    // Point styles.
    O(700, Fami2Fami3), O(710, Fami2Fami3), O(1910, Fami2Fami3), O(1920, Fami2Fami3), O(1970, Fami2Fami3),
    O(1990, Fami2Fami3), O(2030, Fami2Fami3), O(2150, Fami2Fami3), O(2160, Fami2Fami3),
    O(2130, Fami2Fami3), O(1940, Fami2Fami3), O(1980, Fami2Fami3),
    O(580, Fami2Fami3), O(600, Fami2Fami3), O(1900, Fami2Fami3),
    {1915, Genre::SansCalcul, "", NonProgramme}, {1950, Genre::SansCalcul, "", NonProgramme},
    {1960, Genre::SansCalcul, "", NonProgramme}, {2120, Genre::SansCalcul, "", NonProgramme},
    {2170, Genre::SansCalcul, "", NonProgramme},
    // Cones and portable altitude dials.
    O(1400, Portables), O(1410, Portables), O(2050, Portables), O(2100, Portables), O(2110, Portables),
    // Bifilar dials.
    O(800, Fami2Fami3), O(810, Fami2Fami3), O(820, Fami2Fami3), O(830, Fami2Fami3),
    // Analemmatic dials.
    O(900, Analemmatiques), O(910, Analemmatiques), O(920, Analemmatiques), O(930, Analemmatiques),
    O(940, Analemmatiques), O(950, Analemmatiques), O(960, Analemmatiques), O(970, Analemmatiques),
    O(980, Analemmatiques),
    // Astrolabes and projections of the sky.
    {1000, Genre::PasUneOmbre, "", CarteDuCiel}, {1010, Genre::PasUneOmbre, "", CarteDuCiel},
    {1020, Genre::PasUneOmbre, "", ProjectionDuCiel}, {1030, Genre::PasUneOmbre, "", ProjectionDuCiel},
    {1040, Genre::PasUneOmbre, "", ProjectionDuCiel},
    // Hats, the other portable dials, the azimuth dials, the several-style
    // and styleless dials.
    O(1200, Fami5A15), O(2000, Fami5A15), O(2040, Fami5A15), O(2145, Fami5A15), O(1420, Fami5A15),
    O(1430, Fami5A15), O(1431, Fami5A15), O(1440, Fami5A15), O(1450, Fami5A15), O(2140, Fami5A15),
    O(1600, Fami5A15), O(1610, Fami5A15), O(1630, Fami5A15), O(1700, Fami5A15), O(2060, Fami5A15),
    O(2070, Fami5A15), O(2080, Fami5A15), O(2010, "graphics/families/geometrie_fami9_test.cpp"),
    O(2015, "graphics/families/geometrie_azimut_test.cpp"),
    {1300, Genre::PasUneOmbre, "", "échelles qui ne dépendent pas du lieu : le tracé n'est pas le lieu d'une ombre"},
    {1460, Genre::PasUneOmbre, "", "médaille historique reproduite telle qu'elle est, fautes comprises"},
    O(1470, FlammeNaviculaQumran),
    O(1500, FlammeNaviculaQumran),
    O(1750, "graphics/families/ombres_fami5_a_15_traces_test.cpp"),
    O(2148, FlammeNaviculaQumran),
    {2090, Genre::SansCalcul, "",
     "type réservé sans ligne d'indications : seuls les accessoires communs sont proposés, le calcul du point "
     "d'ombre n'est pas programmé"},
    {1620, Genre::SansCalcul, "", NonProgramme}, {2180, Genre::SansCalcul, "", NonProgramme},
    {2190, Genre::SansCalcul, "", NonProgramme},
    // Graphs and pseudo dials.
    {1930, Genre::PasUneOmbre, "", Graphique},
    {2400, Genre::PasUneOmbre, "", "cadran d'horloge : heures de lever et de coucher sur un cadran de montre"},
    {2500, Genre::PasUneOmbre, "", "graphique de l'équation du temps et de la déclinaison du Soleil"},
    {2510, Genre::PasUneOmbre, "", "graphique de la déclinaison et de l'âge de la Lune"},
};

TEST(OmbresCatalogue, ListeEtCatalogueConcordent) {
    const std::vector<int> catalogue = TypesCatalogues();
    const std::set<int> auCatalogue(catalogue.begin(), catalogue.end());
    std::set<int> listes;
    for (const Couverture& c : Liste) {
        EXPECT_TRUE(listes.insert(c.type).second) << c.type << " listé deux fois";
        EXPECT_TRUE(auCatalogue.count(c.type)) << c.type << " listé mais absent du catalogue";
        if (c.genre == Genre::Ombre) {
            EXPECT_STRNE(c.fichier, "") << c.type;
        } else {
            EXPECT_STRNE(c.raison, "") << c.type;
        }
    }
    for (int type : catalogue) EXPECT_TRUE(listes.count(type)) << type << " du catalogue absent de la liste";
    EXPECT_EQ(listes.size(), catalogue.size());
}

// Each test file named speaks of each of its types by number.
TEST(OmbresCatalogue, ChaqueFichierNommeTraiteSesTypes) {
    const std::filesystem::path dossier = std::filesystem::path(UMBRAFEX_SOURCES) / "tests";
    for (const Couverture& c : Liste) {
        if (c.genre != Genre::Ombre) continue;
        SCOPED_TRACE(std::to_string(c.type) + " dans " + c.fichier);
        const std::filesystem::path p = dossier / c.fichier;
        if (!std::filesystem::exists(p)) {
            ADD_FAILURE() << p << " absent";
            continue;
        }
        const std::regex nombre("(^|[^0-9.])" + std::to_string(c.type) + "($|[^0-9])");
        EXPECT_TRUE(std::regex_search(LireTout(p), nombre));
    }
}

// The types listed without a computation: the dial computation abandons
// the drawing, or says it is not programmed, so nothing is drawn where a
// shadow would be. Some say so in a box first.
TEST(OmbresCatalogue, TypesSansCalculAbandonnent) {
    const std::map<int, std::string> boites = {{1620, "Non programmé, cadran type :  1620"},
                                               {2180, "ZidIrAdad procédure calculs xy  cadrans fami 9"},
                                               {2190, "ZidIrAdad procédure calculs xy  cadrans fami 9"},
                                               {2090, "ZidIrAdad procédure calculs xy  cadrans fami 9"}};
    for (const Couverture& c : Liste) {
        if (c.genre != Genre::SansCalcul) continue;
        SCOPED_TRACE(c.type);
        EtatDeTest t;
        Typo_Cadran_Noms(t.e);
        EnregistrerGeometrieCadran(t.e);
        t.e.cadran.Typca = c.type;
        t.e.astre.De = 10;
        t.e.astre.aH = 30;
        if (boites.count(c.type)) t.dialogues.MessageContenant(boites.at(c.type));
        bool abandonne = false;
        try {
            Calculs_xy_Répartition(t.e);
        } catch (const ActionAbandonnee&) {
            abandonne = true;
        }
        EXPECT_TRUE(abandonne || t.e.point.EtatPoint == EtatNonProgramme) << t.e.point.EtatPoint;
    }
}

}  // namespace
