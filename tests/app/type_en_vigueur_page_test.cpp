// The dial type saved with the set-up is one the user chose: browsing page 4's
// lists moves its cursor, but a report run from page 3 afterwards saves the
// chosen type, and the next start finds it. A type taken on page 4 is in force
// from its hand-over to page 5, which saves it; page 6 says so meanwhile.
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "app/demarrage.h"
#include "app/parametres.h"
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
        // The listings' cursor stays as the lists left it while page 4 shows
        // them; the type in force is not moved.
        EXPECT_EQ(b.e.cadran.CurseurType.laisse, c.ordinaireEnDernier ? 2500 : 0) << c.quoi;
        EXPECT_EQ(b.e.cadran.Typca, 710) << c.quoi;
        EXPECT_EQ(TypeEnVigueur(b.e), 710) << c.quoi;
        if (c.requeteApres) b.P1().Menu_Click("Mnu_Table_Lune_Annuelle");
        else b.P4().MnuPge3_Click();
        b.RapportDepuisLaPage3();
        EXPECT_EQ(b.appels, std::vector<std::string>({ActionCatalogue::Page5Champs, "Table_Lune"})) << c.quoi;
        EXPECT_NE(b.Parametres().find(",710,"), std::string::npos) << c.quoi;
        EXPECT_EQ(TypeAuDemarrageSuivant(), 710) << c.quoi;
    }
}

TEST(TypeEnVigueur, UnTypePrisSurUneLigneOuTapeEstEnregistreParLaRemise) {
    BancType b;
    b.Choisir710();
    Form4& p = b.P4();
    // A type line picked on the list of a family is taken, page 4's until
    // its hand-over.
    CliquerOption(p, "Option3");
    CliquerLigne(p.Liste("List1"), LigneDuNumero(p.Lignes(), 1));
    CliquerLigne(p.Liste("List1"), LigneDuNumero(p.Lignes(), 250));
    EXPECT_EQ(b.e.cadran.TypePris, 250);
    EXPECT_EQ(TypeEnVigueur(b.e), 710);
    // A number typed in the box and taken; a refused one leaves it taken.
    p.Liste("List1")->setCurrentItem(nullptr);
    p.EcrireTexte("Text2", " 1920");
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.TypePris, 1920);
    p.EcrireTexte("Text2", " 701");
    b.t.dialogues.Message(MessageSelectionnerType);
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.TypePris, 1920);
    EXPECT_EQ(TypeEnVigueur(b.e), 710);
    // A save meanwhile saves the type in force; the hand-over the one taken.
    Parametres_Ecrire(b.e);
    EXPECT_EQ(TypeAuDemarrageSuivant(), 710);
    b.t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
    p.Command5_Click();
    EXPECT_EQ(TypeEnVigueur(b.e), 1920);
    EXPECT_EQ(b.e.cadran.TypePris, 0);
    EXPECT_EQ(TypeAuDemarrageSuivant(), 1920);
}

}  // namespace

namespace {

// Page 6 left open on type 700's indications, type 250 taken on page 4: the
// page still shows the type in force, 700, and its express buttons refuse,
// naming the type taken and the way to page 5. Handed over, 250 is in force:
// they refuse, naming it, until page 6 is opened for it. Nothing is drawn
// meanwhile.
TEST(TypeEnVigueur, LaPage6SuitLeTypeEnVigueur) {
    BancType b;
    b.Rapport(ActionCatalogue::Graphismes);
    b.actions.Executer(b.e, ActionCatalogue::Page6DepuisPage5);
    Form6& p6 = b.catalogue->Page6();
    ASSERT_TRUE(p6.isVisible());
    EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 700);
    p6.Cocher(LigneDuNumero(p6.Lignes(), 3030), true);
    const std::string nom250 = b.e.cadran.Catalogue_Cadrans.NomVulgaire(250);

    Form4& p4 = b.P4();
    CliquerOption(p4, "Option1");
    CliquerLigne(p4.Liste("List1"), LigneDuNumero(p4.Lignes(), 250));
    p4.Command4_Click();
    ASSERT_EQ(b.e.cadran.TypePris, 250);
    ASSERT_EQ(TypeEnVigueur(b.e), 700);
    EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 700);
    const std::string attente = MessageTypePrisPasEnVigueur(250, nom250, 700);
    EXPECT_NE(attente.find(" 250 : " + nom250), std::string::npos);
    auto refusent = [&](const std::string& message) {
        for (const char* bouton : {"Command9", "Command7", "Command4"}) {
            b.t.dialogues.Message(message);
            p6.Bouton(bouton)->setVisible(true);
            QTest::mouseClick(p6.Bouton(bouton), Qt::LeftButton);
            EXPECT_TRUE(b.t.dialogues.Epuise()) << bouton;
        }
    };
    refusent(attente);

    b.t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
    p4.Command5_Click();
    ASSERT_EQ(TypeEnVigueur(b.e), 250);
    EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 250);
    refusent(MessageListeAutreType(250, nom250, 700));
    EXPECT_EQ(std::count(b.appels.begin(), b.appels.end(), ActionCatalogue::Graphismes), 0);
    EXPECT_EQ(b.e.cadran.Composition_Dessin.find("3030"), std::string::npos);

    // Opened for the new type (as page 5 opens it): its express runs again.
    b.actions.Executer(b.e, ActionCatalogue::Page6DepuisPage5);
    EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 250);
    b.t.dialogues.Message(" Aucune case cochée");
    p6.Command9_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

// A type taken on page 4 and not handed over yet: page 6 opened by page 4's
// menu " Choix des indication" or by page 1's Cmd 7 lists the type in force
// and says as it opens which type is taken and that page 5 comes first; page
// 4 keeps presenting the type taken. Once handed over, the same roads list it.
TEST(TypeEnVigueur, LaPage6OuverteNommeLeTypePrisAvantLaPage5) {
    const std::pair<const char*, std::function<void(BancType&)>> routes[] = {
        {"menu Choix des indication de la page 4",
         [](BancType& b) { b.P4().Menu("MnuChoixIndications")->trigger(); }},
        {"Cmd 7 de la page 1", [](BancType& b) { QTest::mouseClick(b.P1().Bouton("Command7"), Qt::LeftButton); }},
    };
    for (const auto& [nom, ouvrir] : routes) {
        SCOPED_TRACE(nom);
        BancType b;
        Form4& p4 = b.P4();
        CliquerOption(p4, "Option1");
        CliquerLigne(p4.Liste("List1"), LigneDuNumero(p4.Lignes(), 710));
        p4.Command4_Click();
        const std::string casEnCours = "Cas en cours " + Ligne_Type(b.e, 710);
        ASSERT_EQ(p4.LireTexte("Text1"), casEnCours);
        b.t.dialogues.Message(
            MessageTypePrisPasEnVigueur(710, b.e.cadran.Catalogue_Cadrans.NomVulgaire(710), 700));
        ouvrir(b);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        ASSERT_TRUE(b.catalogue->Page6Chargee());
        Form6& p6 = b.catalogue->Page6();
        EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 700);
        EXPECT_EQ(p4.LireTexte("Text1"), casEnCours);
        EXPECT_EQ(b.e.cadran.TypePris, 710);

        b.t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
        p4.Command5_Click();
        ouvrir(b);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(Numero_De_Ligne(p6.LireTexte("Text2")), 710);
    }
}

}  // namespace
