/*
 * Checks the indications catalogue that Typo_Indication_Nom writes into the state's
 * TablesIndications, and the group names that Nom_Groupe_Indications gives. Each test builds a
 * fresh EtatDeTest and fills the catalogue before reading it through the Nom, Libelle, Rarete,
 * Groupe and Graphisme accessors. Other tests change entries through the Fixer setters and then
 * call the fill again. The group-name test also checks that every answer is copied into
 * noyau.TexteProvisoire and that no message box is raised.
 */
#include "catalogue/indications.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogue/indications_tables.h"
#include "support/plateforme_scriptee.h"

namespace {

// The text Nom_Groupe_Indications returns for a group it has no name for; tests compare against it
// as a whole string.
const char* const Erreur = "ZidIrAdad : Numéro de nom de famille erroné";

// Scans every slot from Premier to Dernier and keeps the numbers with a non-empty name: 129 of
// them, the lowest 3000 and the highest 4850.
TEST(CatalogueIndications, CentVingtNeufIndicationsDe3000A4850) {
    EtatDeTest t;
    Typo_Indication_Nom(t.e);
    const TablesIndications& c = t.e.cadran.Catalogue_Indications;
    std::set<int> remplies;
    for (int n = TablesIndications::Premier; n <= TablesIndications::Dernier; ++n) {
        if (!c.Nom(n).empty()) remplies.insert(n);
    }
    EXPECT_EQ(remplies.size(), 129u);
    ASSERT_FALSE(remplies.empty());
    EXPECT_EQ(*remplies.begin(), 3000);
    EXPECT_EQ(*remplies.rbegin(), 4850);
    for (int n : remplies) {
        // Every catalogued indication has a label, and a group that has a name
        // (3000 alone stands in group 0).
        EXPECT_FALSE(c.Libelle(n).empty()) << n;
        if (n == 3000) {
            EXPECT_EQ(c.Groupe(n), 0);
        } else {
            // Catalogued groups other than that of 3000 fall in 18..39, but not every number there
            // has a name, so each one is also checked against the error text.
            EXPECT_GE(c.Groupe(n), 18) << n;
            EXPECT_LE(c.Groupe(n), 39) << n;
            EXPECT_NE(Nom_Groupe_Indications(t.e, c.Groupe(n)), Erreur) << n;
        }
        const std::string r = c.Rarete(n);
        // An empty rarity is allowed because some entries, such as 3200 and 3220 below, have none.
        EXPECT_TRUE(r == "Ordinaire" || r == "Rare" || r == "Très rare" || r.empty()) << n << " " << r;
    }
    // Filling leaves the graphisms alone.
    for (int n = 0; n <= TablesIndications::Dernier; ++n) ASSERT_EQ(c.Graphisme(n), 0) << n;
}

// Sample entries where name and label differ: a leading " ex N" in the label (3000, 3220), ", "
// turned into " -  " (3030, 3190), or changed leading and trailing blanks (3080, 4850).
TEST(CatalogueIndications, EntreesChoisies) {
    EtatDeTest t;
    Typo_Indication_Nom(t.e);
    const TablesIndications& c = t.e.cadran.Catalogue_Indications;
    struct Cas {
        int n;
        const char* nom;
        const char* libelle;
        const char* rarete;
        int groupe;
    };
    const Cas cas[] = {
        {3000, "    Aucune indication choisie.", " ex 0   Aucune indication choisie.", "Ordinaire", 0},
        // Labelled by its name.
        {3020, " Araignée d'astrolabe (Carte du ciel. ) ", " Araignée d'astrolabe (Carte du ciel. ) ", "Ordinaire", 18},
        {3030, " Temps Vrai Local  (Angle horaire en heure de 15°, divisé en 60 minutes.)",
         " Temps Vrai Local  (Angle horaire en heure de 15° -  divisé en 60 minutes.)", "Ordinaire", 20},
        {3040, "  Ligne d'un angle horaire du Soleil en un lieu autre que celui  choisi pour le cadran.",
         " Ligne d'un angle horaire du Soleil en un lieu autre que celui  choisi pour le cadran.", "Très rare", 20},
        // A group-25 indication among those of group 20.
        {3080, " Cadran de l'horloge : chiffres des heures et minutes.",
         "  Cadran de l'horloge : chiffres des heures et minutes.", "Ordinaire", 25},
        {3190, " Heure temporaire de Nuremberg  (heures en moyenne de 15° comptées depuis le lever,  par périodes.)",
         " Heure temporaire de Nuremberg  (heures en moyenne de 15° comptées depuis le lever -   par périodes.)",
         "Très rare", 23},
        // The two indications without a rarity.
        {3200, "  Heures des cadrans canoniaux. (Heures comptées depuis le lever, 12 heures du lever au coucher.)",
         "  Heures des cadrans canoniaux. (Heures comptées depuis le lever -  12 heures du lever au coucher.)", "", 23},
        {3220, "  Levers et couchers du Soleil sur analemmatique suivant date  zodiacale. ",
         " ex 125 Levers et couchers du Soleil sur analemmatique suivant date  zodiacale. ", "", 24},
        {3730, " Graduations de 0° à 90° pour hauteur ou autres angles.",
         " Graduations de 0° à 90° pour hauteur ou autres angles.", "Ordinaire", 36},
        {3740, " Couplage avec un  cadran stérégraphique pour constituer un cadran boussole.",
         " Couplage avec un  cadran stérégraphique pour constituer un cadran boussole.", "Ordinaire", 37},
        {3980, "  Repères de réglage  pour l'Eq. du T. ", "  Repères de réglage  pour l'Eq. du T. ", "Ordinaire", 37},
        {4350, "  Ligne équatoriale.", "  Ligne équatoriale.", "Ordinaire", 20},
        {4810, " Dessin du panneau des pages échelle 100 % (dimensions des pages mesurées par le logiciel) ",
         " Dessin du panneau des pages échelle 100 % (dimensions des pages mesurées par le logiciel) ", "Ordinaire",
         39},
        {4850, " Figure pour lettres des points segments et angles .",
         " Figure pour lettres des points segments et angles.", "Rare", 39},
    };
    // Each field is compared on its own, with the number streamed, so a failure names both the
    // entry and the field.
    for (const Cas& k : cas) {
        EXPECT_EQ(c.Nom(k.n), k.nom) << k.n;
        EXPECT_EQ(c.Libelle(k.n), k.libelle) << k.n;
        EXPECT_EQ(c.Rarete(k.n), k.rarete) << k.n;
        EXPECT_EQ(c.Groupe(k.n), k.groupe) << k.n;
    }
}

TEST(CatalogueIndications, NumerosHorsCatalogueEtHorsTable) {
    EtatDeTest t;
    Typo_Indication_Nom(t.e);
    // Non-const so the setters can be called on out-of-range numbers below.
    TablesIndications& c = t.e.cadran.Catalogue_Indications;
    // Between catalogued numbers, and outside 0..4980: empty texts, group and graphism 0.
    for (int n : {0, 2999, 3010, 4100, 4700, 4860, 4980, -1, 4981, 32767, -32768}) {
        EXPECT_EQ(c.Nom(n), "") << n;
        EXPECT_EQ(c.Libelle(n), "") << n;
        EXPECT_EQ(c.Rarete(n), "") << n;
        EXPECT_EQ(c.Groupe(n), 0) << n;
        EXPECT_EQ(c.Graphisme(n), 0) << n;
    }
    // Writing outside the table is ignored.
    for (int n : {-1, 4981, 100000}) {
        c.FixerNom(n, "x");
        c.FixerGraphisme(n, 5000);
        EXPECT_EQ(c.Nom(n), "") << n;
        EXPECT_EQ(c.Graphisme(n), 0) << n;
    }
    // The name table keeps its 4981 slots (0..4980) after the ignored writes at -1, 4981 and
    // 100000.
    EXPECT_EQ(c.Nom_Indication.size(), 4981u);
}

TEST(CatalogueIndications, UnNouveauRemplissageRendLesEntreesChangees) {
    EtatDeTest t;
    Typo_Indication_Nom(t.e);
    TablesIndications& c = t.e.cadran.Catalogue_Indications;
    // The name is kept before it is blanked so the refill can be compared with the original.
    const std::string nom3030 = c.Nom(3030);
    c.FixerNom(3030, "");
    c.FixerLibelle(4340, "autre");
    c.FixerRarete(3210, "Ordinaire");
    c.FixerGroupe(3300, 99);
    c.FixerGraphisme(3030, 5120);
    c.FixerNom(3010, "hors catalogue");
    // A second fill over an edited table rewrites name, label, rarity and group for catalogued
    // numbers; for example 3300 goes from 99 back to 26.
    Typo_Indication_Nom(t.e);
    EXPECT_EQ(c.Nom(3030), nom3030);
    EXPECT_EQ(c.Libelle(4340), " Epure des  styles droit et  polaire rabattus sur le cadran.");
    EXPECT_EQ(c.Rarete(3210), "Rare");
    EXPECT_EQ(c.Groupe(3300), 26);
    // The graphisms and the entries outside the catalogue are not touched.
    EXPECT_EQ(c.Graphisme(3030), 5120);
    EXPECT_EQ(c.Nom(3010), "hors catalogue");
}

// Group names depend on the dial type in Typca. Group 27 reads as zodiacal dates for 700 and 0,
// but as latitude lines for 380. Groups 19 and 21 and numbers outside 18..39 give the error text.
TEST(CatalogueIndications, NomsDesGroupes) {
    EtatDeTest t;  // no message box is expected: any would fail the test
    struct Cas {
        int groupe;
        int type;
        const char* texte;
    };
    const Cas cas[] = {
        {18, 700, "  Araignée d'astrolabe (Carte du ciel. ) "},
        {20, 700, " Heures, angles horaires comptés depuis le milieu du jour (midi) ou bien  de la nuit (minuit)."},
        {25, 700, "Temps moyens  "},
        {27, 700, "Echelles de dates zodiacales.   "},
        {27, 380, "Lignes de latitude"},
        {27, 0, "Echelles de dates zodiacales.   "},
        {28, 380, "Dates zodiacales procurées,  coniques de déclinaisons. "},
        {36, 700, "Objet composant le cadran, style, autres pièces, contour.      "},
        {38, 700, " Graphismes de lignes d'épure de cadran incliné et déclinant à style polaire ponctuel (ou long)."},
        {39, 380, "Tracés de repères de raccordements, décors. "},
        {19, 700, Erreur},
        {21, 700, Erreur},
        {0, 700, Erreur},
        {17, 380, Erreur},
        {40, 700, Erreur},
        {-1, 700, Erreur},
        {32767, 700, Erreur},
    };
    for (const Cas& k : cas) {
        // Typca is set before each call because the text chosen depends on it.
        t.e.cadran.Typca = k.type;
        const int g = k.groupe;
        EXPECT_EQ(Nom_Groupe_Indications(t.e, g), k.texte) << k.groupe << " " << k.type;
        // The last answer, error text included, is also left in noyau.TexteProvisoire.
        EXPECT_EQ(t.e.noyau.TexteProvisoire, k.texte) << k.groupe;
    }
}

}  // namespace
