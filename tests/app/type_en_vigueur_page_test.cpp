// The dial type saved with the set-up is one the user chose: browsing page 4's
// lists moves Typca as their cursor, but a report run from page 3 afterwards
// saves the chosen type, and the next start finds it.
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/demarrage.h"
#include "banc_pages.h"
#include "catalogue/banc_catalogue.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "catalogue/types_cadrans.h"

namespace {

using banc::Banc;
using banc::Question;
using banc_catalogue::CliquerLigne;
using banc_catalogue::CliquerOption;
using banc_catalogue::LigneDuNumero;

// The type a new run of the program finds in the working directory.
int TypeAuDemarrageSuivant() {
    EtatDeTest t;
    t.horloge.utc = {2026, 12, 12, 10, 30, 0};
    Chargement_Form1(t.e);
    return t.e.cadran.Typca;
}

struct BancType : Banc {
    std::unique_ptr<PagesCatalogue> catalogue = EnregistrerPagesCatalogue(pages, actions);

    BancType() {
        Rapport("Table_Lune", "Table de la Lune");
        Rapport(ActionCatalogue::Page5Champs);
    }

    Form4& P4() { return banc_catalogue::MontrerPage4(*catalogue); }

    // Type 710 picked on the ordinary list, taken and handed to page 5 (which saves it).
    void Choisir710() {
        Form4& p = P4();
        CliquerOption(p, "Option1");
        CliquerLigne(p.Liste("List1"), LigneDuNumero(p.Lignes(), 710));
        p.Command4_Click();
        t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
        p.Command5_Click();
    }

    // Browsing: a family opened on option 3, then the ordinary list (or the
    // reverse), without picking anything.
    void Parcourir(bool ordinaireEnDernier) {
        Form4& p = P4();
        auto famille = [&] {
            CliquerOption(p, "Option3");
            CliquerLigne(p.Liste("List1"), LigneDuNumero(p.Lignes(), 1));
        };
        if (!ordinaireEnDernier) CliquerOption(p, "Option1");
        famille();
        if (ordinaireEnDernier) CliquerOption(p, "Option1");
    }

    // The yearly Moon table confirmed on page 3.
    void RapportDepuisLaPage3() {
        t.dialogues.Message(Question, Reponse::Oui);
        P3().Command13_Click();
    }
};

TEST(TypeEnVigueur, ParcoursDesListesPuisRapportPuisRedemarrage) {
    struct Cas {
        const char* quoi;
        bool ordinaireEnDernier;  // the last listing leaves 2500, a family line leaves 0
        bool requeteApres;        // page 1's request after the browsing, or before it
    };
    for (const Cas c : {Cas{"ordinary list last, then the request", true, true},
                        Cas{"family last, page 3 through page 4's menu", false, false}}) {
        BancType b;
        b.Choisir710();
        ASSERT_EQ(TypeAuDemarrageSuivant(), 710) << c.quoi;

        if (!c.requeteApres) b.P1().Menu_Click("Mnu_Table_Lune_Annuelle");
        b.Parcourir(c.ordinaireEnDernier);
        // The listings' cursors stay as the lists left them while page 4 shows them.
        EXPECT_EQ(b.e.cadran.Typca, c.ordinaireEnDernier ? 2500 : 0) << c.quoi;
        EXPECT_EQ(TypeEnVigueur(b.e), 710) << c.quoi;
        if (c.requeteApres) b.P1().Menu_Click("Mnu_Table_Lune_Annuelle");
        else b.P4().MnuPge3_Click();
        b.RapportDepuisLaPage3();
        EXPECT_EQ(b.appels, std::vector<std::string>({ActionCatalogue::Page5Champs, "Table_Lune"})) << c.quoi;
        EXPECT_NE(b.Parametres().find(",710,"), std::string::npos) << c.quoi;
        EXPECT_EQ(TypeAuDemarrageSuivant(), 710) << c.quoi;
    }
}

TEST(TypeEnVigueur, UnTypePrisSurUneLigneOuTapeEstEnregistre) {
    BancType b;
    b.Choisir710();
    Form4& p = b.P4();
    // A type line picked on the list of a family is the type in force at once.
    CliquerOption(p, "Option3");
    CliquerLigne(p.Liste("List1"), LigneDuNumero(p.Lignes(), 1));
    CliquerLigne(p.Liste("List1"), LigneDuNumero(p.Lignes(), 250));
    EXPECT_EQ(b.e.cadran.Typca, 250);
    EXPECT_EQ(TypeEnVigueur(b.e), 250);
    // A number typed in the box and taken; a refused one leaves it in force.
    p.Liste("List1")->setCurrentItem(nullptr);
    p.EcrireTexte("Text2", " 1920");
    p.Command4_Click();
    EXPECT_EQ(TypeEnVigueur(b.e), 1920);
    p.EcrireTexte("Text2", " 701");
    b.t.dialogues.Message(MessageSelectionnerType);
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.Typca, 701) << "the refused number stays in Typca";
    EXPECT_EQ(TypeEnVigueur(b.e), 1920);
    Parametres_Ecrire(b.e);
    EXPECT_EQ(TypeAuDemarrageSuivant(), 1920);
}

}  // namespace

namespace {

// Page 6 left open on type 700's indications, type 250 taken on page 4: the
// page shows the type in force, and its express buttons refuse, naming it,
// until page 6 is opened for it; nothing is drawn meanwhile.
TEST(TypeEnVigueur, LaPage6SuitLeTypePris) {
    BancType b;
    b.Rapport(ActionCatalogue::Graphismes);
    b.actions.Executer(b.e, ActionCatalogue::Page6DepuisPage5);
    Form6& p6 = b.catalogue->Page6();
    ASSERT_TRUE(p6.isVisible());
    EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 700);
    p6.Cocher(LigneDuNumero(p6.Lignes(), 3030), true);

    Form4& p4 = b.P4();
    CliquerOption(p4, "Option1");
    CliquerLigne(p4.Liste("List1"), LigneDuNumero(p4.Lignes(), 250));
    p4.Command4_Click();
    ASSERT_EQ(TypeEnVigueur(b.e), 250);
    EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 250);

    const std::string refus =
        MessageListeAutreType(250, b.e.cadran.Catalogue_Cadrans.NomVulgaire(250), 700);
    EXPECT_NE(refus.find(" 250 : " + b.e.cadran.Catalogue_Cadrans.NomVulgaire(250)), std::string::npos);
    for (const char* bouton : {"Command9", "Command7", "Command4"}) {
        b.t.dialogues.Message(refus);
        p6.Bouton(bouton)->setVisible(true);
        QTest::mouseClick(p6.Bouton(bouton), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << bouton;
    }
    EXPECT_TRUE(b.appels.empty());
    EXPECT_EQ(b.e.cadran.Composition_Dessin.find("3030"), std::string::npos);
    EXPECT_EQ(TypeEnVigueur(b.e), 250);

    // Opened for the new type (as page 5 opens it): its express runs again.
    b.actions.Executer(b.e, ActionCatalogue::Page6DepuisPage5);
    EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 250);
    b.t.dialogues.Message(" Aucune case cochée");
    p6.Command9_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

}  // namespace
