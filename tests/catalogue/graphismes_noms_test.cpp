/*
 * Tests how graphism numbers map to display names. Nom_Graphisme takes the number by reference and
 * rewrites 0 to 5000, which it names with the "no graphism" text. A number with no name gives an
 * empty text and one scripted OK box, and the number is left unchanged. A named number gives its
 * name and shows no box. TexteNomGraphisme gives the same names without showing any box.
 */
#include "catalogue/graphismes_noms.h"

#include <gtest/gtest.h>

#include "catalogue/indications_tables.h"
#include "catalogue/tableau_indications.h"
#include "support/plateforme_scriptee.h"

namespace {

const char* const Aucun = " Il n'existe pas de graphisme :  renseignement ou cadran non défini.  ";
const char* const Inconnu = " ZidIrAdad  numéro / nom de graphismes  Typo graphismes noms ";

// Zero is rewritten to 5000 through the reference. Passing 5000 itself gives the same text and
// keeps the value.
TEST(NomGraphisme, ZeroDevient5000) {
    EtatDeTest t;
    int g = 0;
    EXPECT_EQ(Nom_Graphisme(t.e, g), Aucun);
    EXPECT_EQ(g, 5000);
    g = 5000;
    EXPECT_EQ(Nom_Graphisme(t.e, g), Aucun);
    EXPECT_EQ(g, 5000);
}

// Type 200 is used because its entry 3070 is zero. Passing the table's own element by reference
// lets Nom_Graphisme write 5000 into the table.
TEST(NomGraphisme, UneEntreeNulleDuTableauLitEnsuite5000) {
    EtatDeTest t;
    t.e.cadran.Typca = 200;
    Tableau(t.e);
    TablesIndications& c = t.e.cadran.Catalogue_Indications;
    ASSERT_EQ(c.Graphisme(3070), 0);
    EXPECT_EQ(Nom_Graphisme(t.e, c.Graphisme_Indication.at(3070)), Aucun);
    EXPECT_EQ(c.Graphisme(3070), 5000);
}

TEST(NomGraphisme, NumerosSansNomMessageEtTexteVide) {
    // These numbers cover both sides of the named range and unnamed gaps inside it (5010, 6701).
    // Fresh state per number keeps exactly one box in the journal. Unlike 0, these values come
    // back unchanged.
    for (int n : {5010, 6701, 6840, -1, 1, 4999, 32767}) {
        EtatDeTest t;
        t.dialogues.Message(Inconnu, Reponse::OK);
        int g = n;
        EXPECT_EQ(Nom_Graphisme(t.e, g), "") << n;
        EXPECT_EQ(g, n);
        ASSERT_EQ(t.dialogues.Journal().size(), 1u);
        EXPECT_EQ(t.dialogues.Journal()[0].titre, "");
        EXPECT_EQ(t.dialogues.Journal()[0].boutons, Boutons::OK);
        EXPECT_EQ(TexteNomGraphisme(n), "") << n;
    }
}

TEST(NomGraphisme, NomsChoisis) {
    EtatDeTest t;  // named numbers show no box
    struct Cas {
        int g;
        const char* nom;
    };
    const Cas cas[] = {
        {5020, " Carte du ciel mobile d'astrolabe.  "},
        {5120, " Courbes d'un point d' ombre de  style  d'hiver à été (boréaux).  "},
        {5162, " Tache  pénombre pour un œilleton circulaire parallèle au cadran (toroïde)"},
        {5165, " Méridienne T. Vrai et H. Vraie de . 5 en 5 mn de 11 à 13 h."},
        {5190, "  graphisme pour tracer  un cadran d'horloge : heures et minutes.   "},
        {5620, " Lignes repères de dates permettant de savoir où l'on doit lire l'heure)  "},
        {5630, " Lignes repères de dates permettant de savoir où l'on doit lire l'heure)  "},
        {5980, " Ligne d'almicantarat,  de 10 en 10° sur \"berger médaille\"   "},
        {6220, " Fil courbe du cadran de \"De Vries\"   "},
        {6545, " Epure du style droit rabattu verticalement sur le cadran "},
        {6580, " PGPD: Droite  \"Plus Grande Pente Descendante\" "},
        {6700, " Graphique  avec des degrés en ordonné "},
        {6770, " Rapporteur circulaire "},
        {6830, " Figure pour lettres des points segments et angles ."},
    };
    for (const Cas& k : cas) {
        int g = k.g;
        EXPECT_EQ(Nom_Graphisme(t.e, g), k.nom) << k.g;
        EXPECT_EQ(g, k.g);
    }
}

TEST(NomGraphisme, NumerosNommes) {
    // The 114 named graphisms all lie in 5000..6830; nothing around them has a name.
    int nommes = 0;
    // The scan reaches ten past each end of 5000..6830, so any name just outside that span would
    // fail the bounds checks.
    for (int g = 4990; g <= 6840; ++g) {
        if (TexteNomGraphisme(g).empty()) continue;
        ++nommes;
        EXPECT_GE(g, 5000);
        EXPECT_LE(g, 6830);
    }
    EXPECT_EQ(nommes, 114);
}

}  // namespace
