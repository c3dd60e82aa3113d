// Page 4 driven offscreen: listing, picking a type by its line or by its
// number, the step colours of the buttons and the hand-over to page 5.
#include "catalogue/page4.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "app/page1.h"
#include "app/pages.h"
#include "app/parametres.h"
#include "catalogue/listes_indications.h"
#include "catalogue/page6.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

#include "banc_catalogue.h"
#include "support/textes_compares.h"

using namespace banc_catalogue;

namespace {

const std::string QuestionEffacer = " Voulons-nous effacer le fichier xy ? ";

int LigneDuType(Form4& p, int type) { return LigneDuNumero(p.Lignes(), type); }

// The description of type `t` taken, as page 1's report area shows it.
std::string DescriptionDuType(int t) {
    EtatDeTest r;
    Constantes(r.e);
    r.e.cadran.Typca = t;
    Genre_Cadran(r.e);
    r.e.cadran.Classe_Ordre = r.e.cadran.Catalogue_Cadrans.Classe(t);
    return TexteTypePris(r.e, t);
}

// Option 1's list, a click on the line of `type`, then Command4 takes it.
void PrendreLeType(Form4& p, int type) {
    CliquerOption(p, "Option1");
    CliquerLigne(p.Liste("List1"), LigneDuType(p, type));
    p.Command4_Click();
}

TEST(Page4, ChargementMontreLeCasEnCours) {
    Banc b;
    Form4& p = b.p4();
    EXPECT_EQ(p.LireTexte("Text1"), "Cas en cours 700 : CID à oeilleton (dit cadran à style droit)");
    EXPECT_EQ(p.LireTexte("Text2"), " 700");
    EXPECT_EQ(p.TypeCasEnCours(), 700);
    EXPECT_TRUE(p.Option("Option5")->isChecked());
    const auto l = p.Lignes();
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[0], Tab + " Cadran en cours. ");
    EXPECT_EQ(Numero_De_Ligne(l[2]), 700);
    // The description is in page 1's report area.
    EXPECT_NE(b.zone.find(" 700 : CID à oeilleton"), std::string::npos);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    EXPECT_EQ(p.CouleurBouton("Command6"), CouleurEtape::EffacerArme);
    EXPECT_EQ(p.windowTitle().toStdString(), "Saisie  du  type  de  cadran,  page 4");
}

TEST(Page4, ChoixParLaListeDesCadransOrdinaires) {
    Banc b;
    Form4& p = b.p4();
    CliquerOption(p, "Option1");
    EXPECT_FALSE(p.Option("Option5")->isEnabled());
    EXPECT_EQ(p.Ensembles_Affiches(), 0);
    const int i710 = LigneDuType(p, 710);
    ASSERT_GE(i710, 0);
    CliquerLigne(p.Liste("List1"), i710);
    EXPECT_EQ(p.LireTexte("Text2"), " 710");
    EXPECT_EQ(b.e.cadran.TypePris, 710);

    // Taken: the page's, until the hand-over puts it in force with a unit to
    // ask; the set-up in force stays meanwhile, with the unit entered for it.
    b.e.dimensions.Unite = 42;
    b.e.dimensions.UniteEntree.Retenir(CadranEnVigueur(b.e), 42);
    QTest::mouseClick(p.Bouton("Command4"), Qt::LeftButton);
    EXPECT_EQ(b.e.cadran.TypePris, 710);
    EXPECT_EQ(b.e.cadran.Typca, 700);
    EXPECT_EQ(b.e.dimensions.Unite, 42);
    EXPECT_EQ(b.e.dimensions.UniteEntree.Pour(CadranEnVigueur(b.e)), 42);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    EXPECT_TRUE(p.Option("Option5")->isEnabled());
    EXPECT_TRUE(p.Option("Option5")->isChecked());
    EXPECT_EQ(p.TypeCasEnCours(), 710);
    EXPECT_EQ(p.LireTexte("Text1"), "Cas en cours " + Ligne_Type(b.e, 710));
    EXPECT_EQ(p.LireTexte("Text2"), " 710");
    EXPECT_EQ(b.t.systeme.bips, 1);
    // The description: type line, description, genus, family, class.
    EXPECT_TEXTES_EGAUX(b.zone, DescriptionDuType(710));
    EXPECT_TEXTES_EGAUX(b.zone, b.e.rapport.TexteRapport);
    EXPECT_EQ(b.zone.rfind(CrLf + " 710 : " + b.e.cadran.Catalogue_Cadrans.NomVulgaire(710) + CrLf + Tab +
                               b.e.cadran.Catalogue_Cadrans.Denomination(710) + CrLf + Tab + TexteGenre(710) + CrLf,
                           0),
              0u);
    EXPECT_FALSE(TexteGenre(710).empty());
    EXPECT_NE(b.zone.find(Tab + "Forme géométrique : "), std::string::npos);

    // Handed over: 710 in force, saved, its unit to ask and its table made.
    b.actions.Enregistrer(ActionCatalogue::Page5Champs, [](Etat&) {});
    b.t.dialogues.Message(QuestionEffacer, Reponse::Non);
    p.Command5_Click();
    EXPECT_EQ(b.e.cadran.Typca, 710);
    EXPECT_EQ(b.e.cadran.TypePris, 0);
    EXPECT_EQ(b.e.dimensions.Unite, 0);
    EXPECT_EQ(b.e.cadran.Genre, TexteGenre(710));
    EtatDeTest r;
    Constantes(r.e);
    r.e.cadran.Typca = 710;
    Tableau(r.e);
    EXPECT_EQ(b.e.cadran.Catalogue_Indications.Graphisme_Indication,
              r.e.cadran.Catalogue_Indications.Graphisme_Indication);
}

TEST(Page4, ChoixParLeNumeroTape) {
    Banc b;
    Form4& p = b.p4();
    p.Liste("List1")->clearSelection();
    p.EcrireTexte("Text2", " 1920");
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.TypePris, 1920);
    EXPECT_EQ(p.LireTexte("Text1"), "Cas en cours  1920 : Cylindre scaphé");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    EXPECT_TEXTES_EGAUX(b.zone, DescriptionDuType(1920));

    // Right after the load step the current type is taken again from the box.
    Banc c;
    c.p4().Command4_Click();
    EXPECT_EQ(c.e.cadran.TypePris, 700);
    EXPECT_EQ(c.p4().CouleurBouton("Command5"), CouleurEtape::Suivante);
}

TEST(Page4, NumeroRefuse) {
    struct Cas {
        const char* texte;
        int typcaApres;
        std::string message;
    };
    const std::string quoi = "tapez le numéro d'un type du catalogue";
    const std::string pasUnNombre = " n'est pas un nombre : " + quoi + ", par exemple 700";
    const std::string hors = " est hors des limites : " + quoi + " entre 100 et 2980, par exemple 700";
    // Not a whole number, below 100 or beyond the catalogue: the typed text
    // refused, the cursor on no type. In the catalogue's range but not
    // catalogued: the catalogue's message, the number kept as the page's
    // cursor. Nothing taken, the type in force unchanged.
    for (const Cas& c : {Cas{"", 0, "«  »" + pasUnNombre}, Cas{"abc", 0, "« abc »" + pasUnNombre},
                         Cas{"700x", 0, "« 700x » : « x » ne convient pas après le nombre : " + quoi + ", par exemple 700"},
                         Cas{"700,9", 0, "« 700,9 » n'est pas un nombre entier : " + quoi + ", par exemple 700"},
                         Cas{"-700", 0, "« -700 »" + hors},
                         Cas{"  50", 0, "« 50 »" + hors}, Cas{"99999", 0, "« 99999 »" + hors},
                         Cas{" 5000", 0, "« 5000 »" + hors}, Cas{" 701", 701, MessageSelectionnerType},
                         Cas{" 2980", 2980, MessageSelectionnerType}}) {
        Banc b;
        Form4& p = b.p4();
        const std::string zoneAvant = b.zone;
        const auto tableAvant = b.e.cadran.Catalogue_Indications.Graphisme_Indication;
        b.e.dimensions.Unite = 30;
        p.Liste("List1")->clearSelection();
        p.EcrireTexte("Text2", c.texte);
        b.t.dialogues.Message(c.message);
        p.Command4_Click();
        EXPECT_EQ(b.e.cadran.CurseurType.laisse, c.typcaApres) << c.texte;
        EXPECT_EQ(b.e.cadran.Typca, 700) << c.texte;
        EXPECT_EQ(b.e.cadran.TypePris, 0) << c.texte;
        EXPECT_EQ(b.e.dimensions.Unite, 30) << c.texte;
        EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore) << c.texte;
        EXPECT_EQ(p.TypeCasEnCours(), 700) << c.texte;
        EXPECT_TEXTES_EGAUX(b.zone, zoneAvant) << c.texte;
        EXPECT_EQ(b.e.cadran.Catalogue_Indications.Graphisme_Indication, tableAvant) << c.texte;
        ASSERT_EQ(b.t.dialogues.Journal().size(), 1u);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.texte;
    }
}

// The type box takes a number in every form the other number fields take
// (before, "+700", "700,0" and "700e0" were refused as not "en chiffres").
TEST(Page4, NumeroSousToutesSesFormes) {
    for (const char* texte : {"+700", "700,0", "700e0", "7e2", " 700.0 ", "0,7e3"}) {
        Banc b;
        Form4& p = b.p4();
        p.Liste("List1")->clearSelection();
        p.EcrireTexte("Text2", texte);
        p.Command4_Click();
        EXPECT_EQ(b.e.cadran.TypePris, 700) << texte;
        EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante) << texte;
        EXPECT_TRUE(b.t.dialogues.Epuise()) << texte;
        for (const auto& boite : b.t.dialogues.Journal()) EXPECT_NE(boite.titre, TitreSaisieRefusee) << texte;
    }
}

TEST(Page4, ClassesPuisTypesDeLaClasse) {
    Banc b;
    Form4& p = b.p4();
    CliquerOption(p, "Option2");
    EXPECT_EQ(p.Ensembles_Affiches(), -1);
    QListWidget* l = p.Liste("List1");
    ASSERT_EQ(Numero_De_Ligne(p.Lignes()[1]), 1);  // " ", then classes 1 to 13
    const auto classes = p.Lignes();

    // Classes 12 and 13 do not open; the list stays as it is, and the
    // selected line's number becomes the page's cursor (the type in force
    // stays).
    CliquerLigne(l, LigneDuType(p, 12));
    EXPECT_EQ(p.Lignes(), classes);
    EXPECT_EQ(b.e.cadran.CurseurType.laisse, 12);

    // A click on class 2 lists its types; no line is selected, so the type is 0.
    CliquerLigne(l, LigneDuType(p, 2));
    EXPECT_NE(p.Lignes(), classes);
    EXPECT_EQ(b.e.cadran.CurseurType.laisse, 0);
    EXPECT_EQ(p.LireTexte("Text2"), " 0");
    const int i200 = LigneDuType(p, 200);
    ASSERT_GE(i200, 0);
    // A type line: the class number read from it (200) is beyond 11, nothing is
    // listed again and the type is taken.
    CliquerLigne(l, i200);
    EXPECT_EQ(b.e.cadran.CurseurType.laisse, 200);
    EXPECT_EQ(p.LireTexte("Text2"), " 200");
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.TypePris, 200);
    EXPECT_EQ(b.e.cadran.Typca, 700);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
}

TEST(Page4, FamillesPuisTypesDeLaFamille) {
    Banc b;
    Form4& p = b.p4();
    CliquerOption(p, "Option3");
    const auto familles = p.Lignes();
    // A family without a type: the message, and the list of the family's opening lines.
    b.t.dialogues.Message(" Aucun type de cadran programmé dans cette famille", Reponse::OK);
    CliquerLigne(p.Liste("List1"), LigneDuType(p, 14));
    ASSERT_GE(p.Lignes().size(), 2u);
    EXPECT_NE(p.Lignes()[1].find(Nom_Famille(b.e, 14)), std::string::npos);
    for (const auto& l : p.Lignes()) EXPECT_EQ(Numero_De_Ligne(l), 0) << l;  // no type line
    EXPECT_EQ(b.e.cadran.CurseurType.laisse, 0);
    // Family 1 lists its types; the list of families comes back with the option.
    CliquerOption(p, "Option3");
    EXPECT_EQ(p.Lignes(), familles);
    CliquerLigne(p.Liste("List1"), LigneDuType(p, 1));
    EXPECT_GE(LigneDuType(p, 200), 0);
    EXPECT_EQ(b.e.cadran.CurseurType.laisse, 0);
}

TEST(Page4, DoubleClicSurUneLigneDeTitre) {
    for (const char* option : {"Option1", "Option2", "Option4", "Option6", "Option7"}) {
        Banc b;
        Form4& p = b.p4();
        CliquerOption(p, option);
        QListWidget* l = p.Liste("List1");
        // The first line with no number (a heading or a separator).
        int titre = -1;
        const auto lignes = p.Lignes();
        for (std::size_t i = 0; i < lignes.size() && titre < 0; ++i)
            if (Numero_De_Ligne(lignes[i]) == 0) titre = static_cast<int>(i);
        ASSERT_GE(titre, 0) << option;
        const int avant = b.e.cadran.Typca;
        CliquerLigne(l, titre, true);
        // No box (the script would fail one), no type taken; a click that
        // takes a number takes 0 from a heading.
        EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore) << option;
        EXPECT_EQ(b.e.cadran.Typca, avant) << option;
        EXPECT_EQ(b.e.cadran.TypePris, 0) << option;
    }
}

TEST(Page4, PassageALaPage5EnregistreLesParametres) {
    Banc b;
    std::vector<ChampsPage5> recus;
    b.actions.Enregistrer(ActionCatalogue::Page5Champs, [&](Etat& et) { recus.push_back(ChampsPourPage5(et)); });
    int effacements = 0;
    b.actions.Enregistrer(ActionPage::EffacerFichierXY, [&](Etat&) { ++effacements; });
    Form4& p = b.p4();

    // While grey, the hand-over says what to do first, and does nothing.
    b.t.dialogues.Message(MessageSuiteCadranPage4);
    p.Command5_Click();
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "Suite cadran");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    EXPECT_TRUE(recus.empty());
    EXPECT_FALSE(std::filesystem::exists(b.FichierParametres()));

    b.e.dimensions.Va1 = 7;
    PrendreLeType(p, 900);
    b.t.dialogues.Message(QuestionEffacer, Reponse::Non);
    QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
    EXPECT_EQ(effacements, 0);
    EXPECT_EQ(p.CouleurBouton("Command6"), CouleurEtape::EffacerArme);
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].Type, Ligne_Type(b.e, 900));
    EXPECT_EQ(recus[0].Latitude, ArrondiTexte(48.83, 5));
    EXPECT_EQ(b.e.dimensions.Va1, 7);  // the type taken is the case presented
    auto lu = LireParametres(LireTout(b.FichierParametres()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Typca, 900);
    EXPECT_EQ(lu->Unite, 0);
    EXPECT_EQ(lu->Lieu, "Paris (Observatoire) ");

    // Erase answered Yes: the erase button turns grey, the next hand-over asks nothing.
    p.Command4_Click();
    b.t.dialogues.Message(QuestionEffacer, Reponse::Oui);
    p.Command5_Click();
    EXPECT_EQ(effacements, 1);
    EXPECT_EQ(p.CouleurBouton("Command6"), CouleurEtape::EffacementFait);
    p.Command4_Click();
    p.Command5_Click();
    EXPECT_EQ(recus.size(), 3u);
    // Page 7 computing a graphism offers the erase again.
    b.actions.Executer(b.e, ActionCatalogue::Page4EffacementArme);
    EXPECT_EQ(p.CouleurBouton("Command6"), CouleurEtape::EffacerArme);
}

TEST(Page4, ChangementDeTypeApresLaPriseEffaceLesDimensions) {
    Banc b;
    b.actions.Enregistrer(ActionCatalogue::Page5Champs, [](Etat&) {});
    Form4& p = b.p4();
    PrendreLeType(p, 900);
    b.e.dimensions.Unite = 50;
    b.e.dimensions.Va1 = b.e.dimensions.Va2 = b.e.dimensions.Va3 = 3;
    // A list click after the pick changes the type.
    CliquerOption(p, "Option1");
    CliquerLigne(p.Liste("List1"), LigneDuType(p, 710));
    b.t.dialogues.Message(QuestionEffacer, Reponse::Non);
    p.Command5_Click();
    EXPECT_EQ(b.e.dimensions.Unite, 0);
    EXPECT_EQ(b.e.dimensions.Va1, 0);
    EXPECT_EQ(b.e.dimensions.Va3, 0);
    // Saved after the clearing: the file does not pair the new type with the
    // last one's dimensions (page 5's load reads them back).
    auto lu = LireParametres(LireTout(b.FichierParametres()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Typca, 710);
    EXPECT_EQ(lu->Unite, 0);
    EXPECT_EQ(lu->Va1, 0);
    EXPECT_EQ(lu->Va3, 0);
}

TEST(Page4, ExpressSansPage5EtApresUnRefus) {
    Banc b;
    Form4& p = b.p4();
    // Page 5 not there yet: the short message after the save.
    b.t.dialogues.Message(QuestionEffacer, Reponse::Non);
    b.t.dialogues.Message(MessageNonDisponible);
    p.Command7_Click();
    EXPECT_TRUE(std::filesystem::exists(b.FichierParametres()));
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);

    // A refused pick while Command5 is grey: the message only.
    p.Liste("List1")->clearSelection();
    p.EcrireTexte("Text2", "");
    b.t.dialogues.MessageContenant("«  » n'est pas un nombre");
    p.Command7_Click();

    // Green from an earlier pick: the refusal, then the hand-over all the same.
    p.EcrireTexte("Text2", " 700");
    p.Command4_Click();
    p.EcrireTexte("Text2", "12");
    b.t.dialogues.MessageContenant("« 12 » est hors des limites");
    b.t.dialogues.Message(QuestionEffacer, Reponse::Non);
    b.t.dialogues.Message(MessageNonDisponible);
    p.Command7_Click();
    EXPECT_NE(b.e.cadran.Typca, 12) << "a number out of the catalogue's range is not taken";
}

TEST(Page4, CasPrecedantEtChoixDesIndications) {
    Banc b;
    b.actions.Enregistrer(ActionCatalogue::Page5Champs, [](Etat&) {});
    Form4& p = b.p4();
    PrendreLeType(p, 900);
    b.t.dialogues.Message(QuestionEffacer, Reponse::Non);
    p.Command5_Click();  // 900 saved
    PrendreLeType(p, 710);
    ASSERT_EQ(b.e.cadran.TypePris, 710);

    // The saved case loaded: the type taken is dropped.
    p.MnuCasPrécédant_Click();
    EXPECT_EQ(b.e.cadran.Typca, 900);
    EXPECT_EQ(b.e.cadran.TypePris, 0);
    EXPECT_EQ(p.LireTexte("Text1"), "Cas précédant" + Ligne_Type(b.e, 900));
    EXPECT_EQ(p.LireTexte("Text2"), " 900");
    EXPECT_EQ(p.TypeCasEnCours(), 900);

    p.MnuChoixIndications_Click();
    ASSERT_TRUE(b.pages->Page6Chargee());
    Form6& p6 = b.pages->Page6();
    EXPECT_TRUE(p6.isVisible());
    ListeLignes attendu;
    Liste_Indications_Ordinaires(b.e, attendu);
    EXPECT_EQ(p6.Lignes(), attendu);
    EXPECT_EQ(p6.LireTexte("Text1"), "Paris (Observatoire) ");
    EXPECT_EQ(p6.LireTexte("Text2"), TexteTypePage6(b.e));
    EXPECT_EQ(p6.LireTexte("Text2").rfind(" 900 ", 0), 0u);
}

TEST(Page4, MenusCopierEtRetours) {
    Banc b;
    Form4& p = b.p4();
    b.zone = "Texte du rapport";
    b.t.dialogues.Message(" Le texte de la page 1  est copié dans le presse papier et " + CrLf +
                          " peut se coller dans Word ou ailleur  par Ctrl V ");
    p.Menu("MnuCopierP_Une")->trigger();
    EXPECT_EQ(b.t.pressePapiers.texte, "Texte du rapport");
    EXPECT_EQ(b.page1, 1);
    p.Menu("MnuRetourPage1")->trigger();
    p.Menu("MnuPge3")->trigger();
    EXPECT_EQ(b.page1, 2);
    EXPECT_EQ(b.page3, 1);
    QTest::mouseClick(p.Bouton("Command8"), Qt::LeftButton);
    EXPECT_EQ(b.quitter, 1);
    std::vector<std::string> menus = {"MnuRetourPage1", "MnuCopierP_Une", "MnuPge3", "MnuCasPrécédant",
                                      "MnuChoixIndications"};
    EXPECT_EQ(p.NomsMenus(), menus);
    EXPECT_EQ(p.Menu("MnuChoixIndications")->text().toStdString(), " Choix des indication");
}

}  // namespace

namespace {

// The road from page 1's button to page 4 and back to page 1's report area,
// through the program's own pages.
TEST(Page4, DepuisLaPage1DuProgramme) {
    EtatDeTest t;
    DossierTemporaire dossier;
    std::filesystem::create_directories(dossier.Donnees());
    const auto ici = std::filesystem::current_path();
    std::filesystem::current_path(dossier.Chemin());
    {
        TableActions actions;
        Pages pages(t.e, actions);
        pages.Quitter = [] {};
        auto catalogue = EnregistrerPagesCatalogue(pages, actions);
        // Without a parameters file: page 1's load step creates it and says
        // that no set-up was saved; page 1's button does not read it again.
        t.dialogues.MessageContenant(" Création fichier paramètres ");
        t.dialogues.Message("Absence de paramètre précédemment enregistrés.");
        pages.Page1().Command9_Click();
        ASSERT_TRUE(catalogue->Page4Chargee());
        Form4& p = catalogue->Page4();
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.LireTexte("Text1"), "Cas en cours 700 : CID à oeilleton (dit cadran à style droit)");
        // The description went to page 1's report area.
        EXPECT_NE(pages.Page1().LireTexte("RichTextBox1").find(" 700 : CID à oeilleton"), std::string::npos);
        p.EcrireTexte("Text2", " 1920");
        p.Command4_Click();
        EXPECT_EQ(pages.Page1().LireTexte("RichTextBox1"), t.e.rapport.TexteRapport);
        EXPECT_NE(t.e.rapport.TexteRapport.find("Cylindre scaphé"), std::string::npos);
    }
    std::filesystem::current_path(ici);
}

}  // namespace
