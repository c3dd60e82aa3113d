// The dial-type catalogue: its content after a fill, the genus, family and
// class texts, and the reading and checking of a picked type number.
#include <gtest/gtest.h>

#include <set>

#include "catalogue/listes_types.h"
#include "catalogue/types_cadrans.h"
#include "support/plateforme_scriptee.h"

namespace {

// Type numbers that hold a family, a class and a position after a fill. There are 89 of them, and
// the tests below take them as the whole catalogue.
const std::set<int> Catalogues = {
    200,  250,  260,  270,  300,  310,  320,  330,  380,  500,  510,  580,  600,  700,  710,  800,  810,  820,
    830,  900,  910,  920,  930,  940,  950,  960,  970,  980,  1000, 1010, 1020, 1030, 1040, 1200, 1300, 1400,
    1410, 1420, 1430, 1431, 1440, 1450, 1460, 1470, 1500, 1600, 1610, 1620, 1630, 1700, 1750, 1800, 1900, 1910,
    1915, 1920, 1930, 1940, 1950, 1960, 1970, 1980, 1990, 2000, 2010, 2015, 2020, 2030, 2040, 2050, 2060, 2070,
    2080, 2090, 2100, 2110, 2120, 2130, 2140, 2145, 2148, 2150, 2160, 2170, 2180, 2190, 2400, 2500, 2510};
// Reserved numbers sit inside Catalogues with a family, class and position, yet Decrit reports
// false for them. The listing tests check that none of them is ever listed.
const std::set<int> Reserves = {960, 1620, 1915, 1930, 1950, 1960, 2090, 2120, 2170, 2180, 2190};

// Each test gets a fresh EtatDeTest, filled by Typo_Cadran_Noms before it runs. c() reads the
// catalogue held in that state, so it sees what the fill left.
struct Rempli : ::testing::Test {
    EtatDeTest t;
    void SetUp() override { Typo_Cadran_Noms(t.e); }
    const CatalogueCadrans& c() const { return t.e.cadran.Catalogue_Cadrans; }
};

// Without Typo_Cadran_Noms the catalogue is empty: no number in 0..2980 is described or has a
// family.
TEST(CatalogueVide, RienNEstListeAvantLeRemplissage) {
    EtatDeTest t;
    for (int n = 0; n <= 2980; ++n) {
        ASSERT_FALSE(t.e.cadran.Catalogue_Cadrans.Decrit(n)) << n;
        ASSERT_EQ(t.e.cadran.Catalogue_Cadrans.Famille(n), 0) << n;
    }
}

// Scans every number in 0..2980. Class and position must be present exactly for the catalogue
// numbers, and Decrit must hold for those same numbers less the reserves.
TEST_F(Rempli, ComptesEtNumerosDuCatalogue) {
    int descriptions = 0, noms = 0;
    std::set<int> avecFamille;
    for (int n = 0; n <= 2980; ++n) {
        if (!c().Denomination(n).empty()) ++descriptions;
        if (!c().NomVulgaire(n).empty()) ++noms;
        if (c().Famille(n) != 0) avecFamille.insert(n);
        const bool catalogue = Catalogues.count(n) != 0;
        EXPECT_EQ(c().Classe(n) != 0, catalogue) << n;
        EXPECT_EQ(!c().Position(n).empty(), catalogue) << n;
        EXPECT_EQ(c().Decrit(n), catalogue && Reserves.count(n) == 0) << n;
    }
    // 78 is the 89 catalogue numbers less the 11 reserves, which matches the count of numbers
    // Decrit accepts.
    EXPECT_EQ(descriptions, 78);
    // 87 is the 89 catalogue numbers less 1915 and 1950, whose common names stay empty, as the
    // next two checks show.
    EXPECT_EQ(noms, 87);
    EXPECT_EQ(avecFamille, Catalogues);
    EXPECT_TRUE(c().NomVulgaire(1915).empty());
    EXPECT_TRUE(c().NomVulgaire(1950).empty());
}

// Families by ranges of type numbers, as the classification groups them.
TEST_F(Rempli, FamillesParPlagesDeNumeros) {
    // The bounds are inclusive. A range only binds the numbers of Catalogues inside it, so {200,
    // 510, 1} applies to 200 through 510 and to nothing in the gaps.
    struct Plage { int debut, fin, famille; };
    const Plage plages[] = {
        {200, 510, 1},    {1800, 1800, 1},  {2020, 2020, 1},  {580, 710, 2},    {1900, 1920, 2},
        {1940, 1990, 2},  {2030, 2030, 2},  {2100, 2130, 2},  {2150, 2170, 2},  {800, 830, 3},
        {900, 980, 4},    {1000, 1010, 5},  {1020, 1040, 6},  {1200, 1200, 7},  {2000, 2000, 7},
        {2040, 2040, 7},  {2145, 2145, 7},  {1300, 1300, 8},  {1400, 1470, 9},  {2010, 2010, 9},
        {2050, 2050, 9},  {2090, 2090, 9},  {2140, 2140, 9},  {2148, 2148, 9},  {2180, 2190, 9},
        {1500, 1500, 10}, {1600, 1700, 11}, {1750, 1750, 12}, {2060, 2060, 12}, {2015, 2015, 13},
        {2070, 2080, 13}, {1930, 1930, 15}, {2400, 2510, 15},
    };
    // Collects each catalogue number that some range covers, so a number left out of every range
    // shows up as a difference from Catalogues.
    std::set<int> vus;
    for (const auto& p : plages) {
        for (int n : Catalogues) {
            if (n < p.debut || n > p.fin) continue;
            EXPECT_EQ(c().Famille(n), p.famille) << n;
            vus.insert(n);
        }
    }
    EXPECT_EQ(vus, Catalogues);
    // Families 14 and 16 are never given to any type, although Nom_Famille still has texts for
    // them.
    for (int n : Catalogues) {
        EXPECT_NE(c().Famille(n), 14) << n;
        EXPECT_NE(c().Famille(n), 16) << n;
    }
}

// The position and name texts are compared character for character, doubled and trailing spaces
// included. The reserves 1915 and 1930 carry a position of a single space.
TEST_F(Rempli, LignesRemarquables) {
    struct Ligne { int type, famille, classe; const char* position; const char* nom; };
    const Ligne lignes[] = {
        {200, 1, 2, "Equatorial.", "Equatorial"},
        {250, 1, 2, "Obligatoirement non polaire", " à St. polaire - carré (dit cadran ordinaire)"},
        {320, 1, 2, "Obligatoirement non polaire", "Demi-cercle à  TM par sinueuses"},
        {700, 2, 2, "Incliné et déclinant", "CID à oeilleton (dit cadran à style droit)"},
        {710, 2, 2, "Proche vertical", "CID à  oeilleton  avec contours des graphismes"},
        {960, 4, 2, " ", "Analemmatique style fixe "},
        {1440, 9, 13, "Déclinaison = azimut du Soleil", "Règle égyptienne"},
        {1750, 12, 1, "Polaire, plein midi.", "Réglette (Style hélicoïdal)"},
        {1910, 2, 3, "Coupe droite équatoriale",
         "Demi-cylindres dos à dos; scaphés; styles ponctuels; axes polaires."},
        {1915, 2, 3, " ", ""},
        {1930, 15, 3, " ", "Graphismes 2920"},
        {2140, 9, 6, "Déclinaison gnomonique = azimut du Soleil ", "Berger conique"},
        {2190, 9, 9, "Déclinaison gnomonique : azimut du Soleil ", "Tore"},
        {2500, 15, 11, " ", "Graphique - équation du temps - déclinaison du Soleil."},
        {2510, 15, 11, "  ", "Graphique - Lune - déclinaison - âge de la Lune "},
    };
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.type);
        EXPECT_EQ(c().Famille(l.type), l.famille);
        EXPECT_EQ(c().Classe(l.type), l.classe);
        EXPECT_EQ(c().Position(l.type), l.position);
        EXPECT_EQ(c().NomVulgaire(l.type), l.nom);
    }
    // 1900 and 1920 have the same position text as 1910.
    EXPECT_EQ(c().Position(1900), c().Position(1910));
    EXPECT_EQ(c().Position(1920), c().Position(1910));
}

// Denomination returns the stored text exactly, with its irregular inner and trailing spaces.
TEST_F(Rempli, DescriptionsCitees) {
    struct D { int type; const char* texte; };
    const D d[] = {
        {200, "Cadran équatorial.  A style polaire, plan,  en forme de cercle, parallèle et semblable au plan "
              "équatorial  terrestre "},
        {250, " Plan, carré, à style polaire implanté sur son  côté haut ou bas, Temps vrai uniquement. (France "
              "vers le 14e s.)"},
        {330, "Plan, demi-cercle à style polaire,  à style   implanté au centre, Temps Moyen par des HUIT pointus."},
        {700, "Incliné et déclinant. A style ponctuel,  bille, oeilleton, disque porté par un style droit, T.M. "
              "par des HUIT.) "},
        {810, "Bifilaire ordinaire,  fils orthogonaux parallèles au cadran, un fil vertical  l'autre horizontal. "
              "(Michnik, 1923)"},
        {900, "Analemmatique simple, plan, style mobile vertical,  heure par  points répartis  en ellipse, "
              "horizontal. (Zarodozuz, 1644 )"},
        {1450, "Cadran  Egyptien à marches, incliné,  à orienter vers le Soleil,  heures par hauteur du Soleil. "
               "(Egyptiens)"},
        {1500, " Plan, de hauteur dit Navicula utilisable à plusieurs latitudes (Multilatitudes). Construction "
               "d'une formule de trigonométrie sphérique. "},
        {2050, "Cylindre vertical de Berger portatif, style à placer suivant la date. Epure par table de h et Az. "
               "Probablement très ancien. "},
        {2160, "Cadran caverne, cas du cadran de Carthage, graphismes dans la cavité sphérique, oeilleton formé "
               "par le  plan sécant."},
        {2400, "Cadran d'horloge procurant levers et couchers du Soleil "},
        {2500, "Graphique  de l'équation du temps (Ad -Ts+ 12 h,  en minutes) "},
        {2510, "Graphique  de détection des lunistices (De maxi de la Lune) "},
    };
    for (const auto& x : d) EXPECT_EQ(c().Denomination(x.type), x.texte) << x.type;
}

// Copies all five tables, fills again and compares them. A second fill overwrites the tables
// instead of adding to them.
TEST_F(Rempli, UnSecondRemplissageNeChangeRien) {
    const CatalogueCadrans avant = c();
    Typo_Cadran_Noms(t.e);
    EXPECT_EQ(c().Denomination_Type, avant.Denomination_Type);
    EXPECT_EQ(c().Nom_Vulgaire, avant.Nom_Vulgaire);
    EXPECT_EQ(c().Famille_Type, avant.Famille_Type);
    EXPECT_EQ(c().Classe_Type, avant.Classe_Type);
    EXPECT_EQ(c().Position_Type, avant.Position_Type);
}

// Genre_Cadran writes cadran.Genre from Typca by ranges, so 970..980 and 1412..1431 each share one
// text. The numbers just outside those ranges (969, 981, 1411, 1432), 0, -5 and 3000 give an empty
// text.
TEST(GenreCadran, TexteSelonLeNumero) {
    struct G { int type; const char* genre; };
    const G cas[] = {
        {200, "Disque pouvant tourner autour du style. Le cadran est porté par son  style."},
        {270, " Droites deTemps vrai uniquement en rayons à partir du centre pouvant  être prolongées - pour "
              "cadrans couplés.  "},
        {969, ""},
        {970, " Style mobile vertical  heure par des points, cas peu courants"},
        {975, " Style mobile vertical  heure par des points, cas peu courants"},
        {980, " Style mobile vertical  heure par des points, cas peu courants"},
        {981, ""},
        {1411, ""},
        {1412, "Hhafir : Cadran de hauteur-  plan - horizontal."},
        {1425, "Hhafir : Cadran de hauteur-  plan - horizontal."},
        {1431, "Hhafir : Cadran de hauteur-  plan - horizontal."},
        {1432, ""},
        {920, ""},
        {1440, ""},
        {2145, ""},
        {2510, ""},
        {1940, " Scaphé cylindrique "},
        {1970, " Scaphé cylindrique"},
        {1980, "Scaphé cylindrique"},
        {2500, " Graphique cartésien"},
        {0, ""},
        {-5, ""},
        {3000, ""},
    };
    EtatDeTest t;
    // Starting from a non-empty Genre shows that every call replaces the text, even when the
    // result is empty.
    t.e.cadran.Genre = "avant";
    for (const auto& g : cas) {
        t.e.cadran.Typca = g.type;
        Genre_Cadran(t.e);
        EXPECT_EQ(t.e.cadran.Genre, g.genre) << g.type;
    }
}

// For class 2 the text depends on plan.Z. A Z of ±0.0004 still counts as facing the sky, while
// 0.002 and 90 give the declination face. Classes 0, 14 and -1 fall back to the shapeless text.
TEST(NomClasseOrdre, SelonLaClasseEtLInclinaison) {
    const std::string versCiel = " Plan, graphismes sur la face vers ciel. ";
    const std::string declinaison = " Plan, graphismes sur la face définie par la déclinaison gnomonique. ";
    const std::string sansForme = " Sans forme géométrique définie.";
    struct C { int classe; double Z; std::string texte; };
    const C cas[] = {
        {2, 0, versCiel},
        {2, 0.0004, versCiel},
        {2, -0.0004, versCiel},
        {2, 0.002, declinaison},
        {2, 90, declinaison},
        {1, 0, " Ligne droite ou courbe, graduée en heure."},
        {3, 0, " Cylindre scaphé (graphismes à l'intérieur)"},
        {11, 90, " Graphiques cartésiens ou polaires."},
        {13, 0, "Cadrans  primitifs"},
        {0, 0, sansForme},
        {14, 0, sansForme},
        {-1, 0, sansForme},
    };
    EtatDeTest t;
    for (const auto& x : cas) {
        t.e.plan.Z = x.Z;
        int n = x.classe;
        EXPECT_EQ(Nom_Classe_Ordre(t.e, n), x.texte) << x.classe << " Z=" << x.Z;
        // The class passed in must come back unchanged after the call.
        EXPECT_EQ(n, x.classe);
    }
}

// Numbers 1 to 16 give a family text. 0, 17 and -3 give an empty string after a message, so the
// scripted dialogue is loaded with a message that carries each refused number before the call.
TEST(NomFamille, TextesEtNumerosRefuses) {
    EtatDeTest t;
    EXPECT_EQ(Nom_Famille(t.e, 1), " Famille n°1. A styles polaires, l'ombre du style couvre les lignes de temps vrai. ");
    EXPECT_EQ(Nom_Famille(t.e, 14), " Famille n°14. Alignements de styles sur un plan horizontal, selon les amplitudes "
                                    "du Soleil aux levers et couchers. ");
    EXPECT_EQ(Nom_Famille(t.e, 16),
              " Famille n°16.Cadrans partiellement erronés, totalement erronés, inconnus,  et absurdes.");
    t.dialogues.Message(" 0 ZidIrAdad numéro Nom de la famille  ");
    EXPECT_EQ(Nom_Famille(t.e, 0), "");
    t.dialogues.Message(" 17 ZidIrAdad numéro Nom de la famille  ");
    EXPECT_EQ(Nom_Famille(t.e, 17), "");
    t.dialogues.Message("-3 ZidIrAdad numéro Nom de la famille  ");
    EXPECT_EQ(Nom_Famille(t.e, -3), "");
}

// Numero_De_Ligne reads a number at the head of a line, after leading spaces. A tab, letters or an
// empty line give 0. "2.5" gives 2 and "3.5" gives 4, so halves go to the even neighbour.
// Out-of-range values such as 99999, -40000 and "1e9" give 0.
TEST(NumeroDeLigne, NombreEnTeteDeLaLigne) {
    struct L { std::string ligne; int numero; };
    const L cas[] = {
        {" 700 : CID à oeilleton (dit cadran à style droit)", 700},
        {" 1920", 1920},
        {" 2 :  Plan, graphismes sur la face vers ciel. ", 2},
        {"\t Famille n°1. A styles polaires", 0},
        {"  ", 0},
        {"", 0},
        {"===== ", 0},
        {"abc", 0},
        {"-5", -5},
        {"2.5", 2},
        {"3.5", 4},
        {"99999", 0},
        {"-40000", 0},
        {"1e9", 0},
    };
    for (const auto& x : cas) EXPECT_EQ(Numero_De_Ligne(x.ligne), x.numero) << "[" << x.ligne << "]";
}

// Each refused entry consumes exactly one scripted message, and Epuise confirms nothing is left
// over. 975 has a genus text but is refused because it is not a catalogue number. 2800 is refused
// as well.
TEST_F(Rempli, TypeHorsCatalogueRefuseAvecUnMessage) {
    for (const std::string saisi : {"0", "99", "3000", "-5", "texte", "2800", "975", "99999", "", "1e9"}) {
        SCOPED_TRACE(saisi);
        const int n = Numero_De_Ligne(saisi);
        t.dialogues.Message(" Sélectionner type de cadran");
        EXPECT_FALSE(Controler_Type_Choisi(t.e, n));
        EXPECT_TRUE(t.dialogues.Epuise());
    }
    ASSERT_FALSE(t.dialogues.Journal().empty());
    // The refusal is shown with OK and Information buttons and an empty title.
    EXPECT_EQ(t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Information);
    EXPECT_EQ(t.dialogues.Journal().back().titre, "");
    // The reserve 1915 is accepted: the check relies on catalogue membership, not on Decrit.
    for (int n : {700, 200, 1915, 2510}) EXPECT_TRUE(Controler_Type_Choisi(t.e, n)) << n;
    EXPECT_EQ(Ligne_Type(t.e, 700), " 700 : CID à oeilleton (dit cadran à style droit)");
}

// Numbers beyond the tables read as empty; nothing indexes outside them.
TEST_F(Rempli, LecturesHorsDesTables) {
    // Probes the ends of the short integer range and the first number past the tables, 2981. Every
    // reader must return empty or zero there.
    for (int n : {-32768, -5, -1, 2981, 3000, 32767}) {
        EXPECT_EQ(c().NomVulgaire(n), "") << n;
        EXPECT_EQ(c().Denomination(n), "") << n;
        EXPECT_EQ(c().Position(n), "") << n;
        EXPECT_EQ(c().Famille(n), 0) << n;
        EXPECT_EQ(c().Classe(n), 0) << n;
        EXPECT_FALSE(Type_Au_Catalogue(t.e, n)) << n;
    }
    // When Typca is out of range, Cadran_En_Cours writes only the header and the legend, and it
    // resets Fami and Classe_Ordre to 0.
    for (int n : {-5, 3000}) {
        t.e.cadran.Typca = n;
        ListeLignes l;
        Cadran_En_Cours(t.e, l);
        EXPECT_EQ(l.front(), "\t Cadran en cours. ");
        EXPECT_EQ(l[1], "\t ");  // the legend follows at once
        EXPECT_EQ(t.e.cadran.Fami, 0);
        EXPECT_EQ(t.e.cadran.Classe_Ordre, 0);
    }
}

}  // namespace
