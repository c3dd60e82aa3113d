// The scripted platform must itself be right, or every page test lies.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/plateforme_scriptee.h"

namespace {

TEST(DialoguesScriptes, DonneLesReponsesDansLOrdre) {
    EtatDeTest t;
    // MessageContenant matches on part of the text: "fin" answers "C'est la fin du calcul".
    // Message and Saisie are checked against the prompt and are consumed in the order they were
    // scripted.
    t.dialogues.Message(" Continuer ? ", Reponse::Oui).Saisie("Latitude ?", "48.5").MessageContenant("fin", Reponse::OK);
    EXPECT_EQ(t.e.ui->MsgBox(" Continuer ? ", Boutons::OuiNon, "Titre"), Reponse::Oui);
    EXPECT_EQ(t.e.ui->InputBox("Latitude ?", "Saisie", "45"), "48.5");
    EXPECT_EQ(t.e.ui->MsgBox("C'est la fin du calcul"), Reponse::OK);
    // Epuise is true once every scripted answer has been used.
    EXPECT_TRUE(t.dialogues.Epuise());
    // The journal keeps one entry per box shown, in order, with its title, buttons and default
    // text.
    ASSERT_EQ(t.dialogues.Journal().size(), 3u);
    EXPECT_EQ(t.dialogues.Journal()[0].titre, "Titre");
    EXPECT_EQ(t.dialogues.Journal()[0].boutons, Boutons::OuiNon);
    EXPECT_EQ(t.dialogues.Journal()[1].defaut, "45");
}

TEST(DialoguesScriptes, EchoueSurUneBoiteInattendue) {
    // An unexpected box fails the test without stopping it and returns Annuler. The expected box
    // that follows still uses up the script, so only the one failure is reported.
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScriptes d;
            d.Message("attendu");
            EXPECT_EQ(d.MsgBox("autre", 0, ""), Reponse::Annuler);
            d.MsgBox("attendu", 0, "");
        },
        "inattendue : [autre]");
    // A MsgBox where a Saisie was scripted counts as unexpected, even with the same prompt.
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScriptes d;
            d.Saisie("Valeur ?", "1");
            d.MsgBox("Valeur ?", 0, "");  // a message where an input was expected
            d.InputBox("Valeur ?", "", "");
        },
        "inattendue");
}

TEST(DialoguesScriptes, EchoueQuandLesReponsesManquentOuRestent) {
    // With an empty script, InputBox fails with "plus de réponses" and gives back an empty string.
    EXPECT_NONFATAL_FAILURE(
        {
            DialoguesScriptes d;
            EXPECT_EQ(d.InputBox("Nom ?", "", ""), "");
        },
        "plus de réponses");
    // An answer never used fails once d leaves the block, and the message names its text.
    EXPECT_NONFATAL_FAILURE({ DialoguesScriptes d; d.Message("jamais montrée"); }, "jamais montrée");
}

TEST(EtatSansScript, UneBoiteEstUneErreur) {
    Etat e;
    // An Etat with no script throws on any box instead of waiting for an answer.
    EXPECT_THROW(e.ui->MsgBox("?", 0, ""), std::logic_error);
}

TEST(SurfaceEnregistree, GardeChaqueAppel) {
    SurfaceEnregistree s;
    s.Effacer();
    s.Ligne(0, 0, 10.5, 20, 255);
    s.Cercle(5, 5, 2, 0, true, 0xFF0000);
    s.Police("Arial", 8, true);
    s.Position(1, 2);
    s.Texte("XII", 0);
    // Colours are written in decimal: 0xFF0000 gives 16711680. Text is written between brackets.
    const std::vector<std::string> attendu = {"Effacer", "Ligne 0 0 10.5 20 c=255", "Cercle 5 5 2 c=0 plein=16711680",
                                              "Police Arial 8 gras", "Position 1 2", "Texte [XII] c=0"};
    EXPECT_EQ(s.appels, attendu);
}

TEST(HorlogeEtServices, ValeursFixees) {
    EtatDeTest t;
    t.horloge.utc = {2024, 3, 31, 0, 59, 30};
    t.horloge.secondes = 3570;
    InstantHorloge h = t.e.plateforme.horloge->MaintenantUTC();
    EXPECT_EQ(h.an, 2024);
    EXPECT_EQ(h.minute, 59);
    EXPECT_EQ(t.e.plateforme.horloge->SecondesDepuisMinuit(), 3570);
    t.e.plateforme.pressePapiers->EcrireTexte("rapport");
    EXPECT_EQ(t.pressePapiers.texte, "rapport");
    EXPECT_TRUE(t.e.plateforme.imprimante->ImprimerTexte("page", "titre"));
    EXPECT_EQ(t.imprimante.textes.at(0), "page");
    t.e.plateforme.systeme->Bip();
    EXPECT_EQ(t.systeme.bips, 1);
}

}  // namespace
