#include "app/villes.h"

#include <gtest/gtest.h>

#include "app/demarrage.h"
#include "core/nombres.h"
#include "dossier_donnees.h"

namespace fs = std::filesystem;

namespace {

TEST(TableVilles, ComptesEtCasesVides) {
    EtatDeTest t;
    Remplir_Table_Villes(t.e);
    const auto& tv = t.e.reglages.Table_Villes;
    ASSERT_EQ(tv.size(), 801u);
    EXPECT_EQ(t.e.reglages.Nombre_Villes, 195);
    int est = 0, ouest = 0, nord = 0, sud = 0;
    for (int i = 1; i <= 195; ++i) {
        const auto& r = tv[static_cast<std::size_t>(i)];
        EXPECT_EQ(r[0], "") << i;
        EXPECT_FALSE(r[1].empty()) << i;
        est += r[4] == "E";
        ouest += r[4] == "O";
        nord += r[7] == "N";
        sud += r[7] == "S";
    }
    EXPECT_EQ(est, 165);
    EXPECT_EQ(ouest, 30);
    EXPECT_EQ(nord, 186);
    EXPECT_EQ(sud, 9);
    for (std::size_t i : {std::size_t{0}, std::size_t{196}, std::size_t{800}}) {
        for (const auto& c : tv[i]) EXPECT_EQ(c, "") << i;
    }
    // A second fill gives the same table.
    const auto avant = tv;
    Remplir_Table_Villes(t.e);
    EXPECT_EQ(t.e.reglages.Table_Villes, avant);
}

TEST(TableVilles, LignesRemarquables) {
    struct Ligne { int row; const char* c[7]; };
    const Ligne lignes[] = {
        {1, {" ", " ", " ", "E", " ", " ", "N"}},
        {2, {"Paris", "2", "20.23", "E", "48", "50", "N"}},
        {5, {"Abidjan (côte d' I.) ", "4", "2 ", "O", "5", "21 ", "N"}},
        {20, {"Antananarivo (Madagascar) ", "47", "30", "E", "18", "54", "S"}},
        {29, {"Banne d'Ordanche (63)", "2 ", "46.316 ", "E", "45", "36.6 ", "N"}},
        {50, {"Buenos Aires (Argentine) ", "58", "22", "O", "34", "36", "S"}},
        {80, {"Greenwich ", "0", "0", "O", "51", "29", "N"}},
        {88, {"La Palma (Canaries)  ", " 17", "52 ", "O", "28", "45 ", "N"}},
        {106, {"Ludiver ", "1.7261 ", " ", "O", "49.6316 ", " ", "N"}},
        {109, {"Manille (Philippines)", "120", "59", "E", "14", "35", "N"}},
        {135, {"Nouméa", "166", "27", "E", "22", "16", "S"}},
        {143, {"Paris", "2", "20.23", "E", "48", "50", "N"}},
        {195, {"Vichy ", "3", "25 ", "E", "46 ", "7", "N"}},
    };
    EtatDeTest t;
    Remplir_Table_Villes(t.e);
    for (const auto& l : lignes) {
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(t.e.reglages.Table_Villes[static_cast<std::size_t>(l.row)][static_cast<std::size_t>(c + 1)],
                      l.c[c])
                << "ligne " << l.row << " colonne " << c + 1;
        }
    }
    // A few names in their rows, and the neighbours of the rows of our own.
    const std::pair<int, const char*> noms[] = {
        {7, "Aix en Provence "}, {85, "Juvisy "}, {87, "La Mecque (Arabie)"}, {130, "Nantua "},
        {132, "Niamé (Niger)"}, {188, "Turin (Italie) "}, {190, "Valence"}, {194, "Vésuve (Sommet) "},
    };
    for (const auto& [row, nom] : noms) EXPECT_EQ(t.e.reglages.Table_Villes[static_cast<std::size_t>(row)][1], nom);
}

TEST(TableVilles, CoordonneesPlausibles) {
    // Every row reads as a position on the globe, minutes below 60, letters
    // from their two sets: a typing slip in a row shows here.
    EtatDeTest t;
    Remplir_Table_Villes(t.e);
    for (int i = 2; i <= 195; ++i) {
        const auto& r = t.e.reglages.Table_Villes[static_cast<std::size_t>(i)];
        const double lonDeg = LireNombre(r[2]), lonMin = LireNombre(r[3]);
        const double latDeg = LireNombre(r[5]), latMin = LireNombre(r[6]);
        EXPECT_TRUE(r[4] == "E" || r[4] == "O") << i;
        EXPECT_TRUE(r[7] == "N" || r[7] == "S") << i;
        EXPECT_LT(lonMin, 60) << i;
        EXPECT_LT(latMin, 60) << i;
        EXPECT_LE(lonDeg + lonMin / 60, 180) << i;
        EXPECT_LE(latDeg + latMin / 60, 90) << i;
        EXPECT_GT(latDeg + latMin / 60, 0) << i;
    }
}

TEST(ListeVilles, OrdreDeLaTable) {
    EtatDeTest t;
    const auto noms = Liste_Villes(t.e);
    ASSERT_EQ(noms.size(), 195u);
    EXPECT_EQ(noms.front(), " ");
    EXPECT_EQ(noms[1], "Paris");
    EXPECT_EQ(noms[142], "Paris");
    EXPECT_EQ(noms.back(), "Vichy ");
}

TEST(LieuDepuisTable, Coordonnees) {
    struct Cas { const char* lieu; double lg, phi; const char* texte; };
    const Cas cas[] = {
        {" ", 0, 0, " 0"},
        {"Paris", -(2 + 20.23 / 60), 48 + 50.0 / 60, "-2.33717"},
        {"Ludiver ", 1.7261, 49.6316, " 1.7261"},
        {"Buenos Aires (Argentine) ", 58 + 22.0 / 60, -(34 + 36.0 / 60), " 58.36667"},
        {"Greenwich ", 0, 51 + 29.0 / 60, " 0"},
        {"Banne d'Ordanche (63)", -(2 + 46.316 / 60), 45 + 36.6 / 60, "-2.77193"},
        {"Vichy ", -(3 + 25.0 / 60), 46 + 7.0 / 60, "-3.41667"},
    };
    for (const auto& c : cas) {
        BancDossier b;
        b.t.e.lieu.Lieu = c.lieu;
        b.t.e.lieu.Phi = 99;
        b.t.e.lieu.Lg = 99;
        const std::string texte = Lieu_Depuis_Table(b.t.e);
        EXPECT_DOUBLE_EQ(b.t.e.lieu.Lg, c.lg) << c.lieu;
        EXPECT_DOUBLE_EQ(b.t.e.lieu.Phi, c.phi) << c.lieu;
        EXPECT_EQ(texte, c.texte) << c.lieu;
        // The town table answered: the place file was not touched.
        EXPECT_FALSE(fs::exists(b.d.Donnees() / "MonFichier.txt")) << c.lieu;
    }
}

TEST(LieuDepuisTable, NomInconnuCherchéDansLeFichier) {
    BancDossier b;
    auto& e = b.t.e;
    // "Vichy" without its final blank is not in the table; the place file
    // (created with its samples) does not know it either.
    e.lieu.Lieu = "Vichy";
    e.lieu.Phi = 12;
    e.lieu.Lg = -3;
    b.t.dialogues.Message("Lieu précédent  introuvable, bien vérifier la longitude et la latitude ");
    EXPECT_EQ(Lieu_Depuis_Table(e), "-3");
    EXPECT_EQ(e.lieu.Phi, 12);
    EXPECT_EQ(e.lieu.Lg, -3);
    EXPECT_EQ(e.reglages.Mode_Mon_Fichier, 4);
    EXPECT_TRUE(fs::exists(b.d.Donnees() / "MonFichier.txt"));

    // A sample place of the file is found there.
    e.lieu.Lieu = "Maurecourt (78)";
    EXPECT_EQ(Lieu_Depuis_Table(e), "-2.067");
    EXPECT_EQ(e.lieu.Phi, 48.983);

    // The program's own place of a first start, which neither the table nor
    // the file knows: no warning, its coordinates stay.
    e.lieu.Lieu = kLieuParDefaut;
    e.lieu.Phi = kPhiParDefaut;
    e.lieu.Lg = kLgParDefaut;
    EXPECT_EQ(Lieu_Depuis_Table(e), "-2.33");
    EXPECT_EQ(e.lieu.Phi, kPhiParDefaut);
    EXPECT_EQ(e.lieu.Lg, kLgParDefaut);
    // Nor the demonstrations' place, which each saves with its set-up.
    e.lieu = {"Ussel (Corrèze)", 45.5, -2.3};
    EXPECT_EQ(Lieu_Depuis_Table(e), "-2.3");
    EXPECT_EQ(e.lieu.Phi, 45.5);
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

}  // namespace
