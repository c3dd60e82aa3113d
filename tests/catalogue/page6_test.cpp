// Page 6 driven offscreen: the indications of the current type, ticking and
// taking them, the express runs through stand-ins for the graphism driver and
// page 8, the line options and the parameters file written by the run.
#include "catalogue/page6.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <algorithm>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "app/parametres.h"
#include "catalogue/graphismes_noms.h"
#include "catalogue/indications.h"
#include "catalogue/listes_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

#include "banc_catalogue.h"
#include "support/textes_compares.h"

using namespace banc_catalogue;

namespace {

const std::string MessageSelectionner = " Sélectionner  une indication.  (précédée d'un numéro)";

// A stand-in for the graphism driver: records the indications it is asked to
// draw, and lets the clock run 1.5 s for each.
struct Pilote {
    std::vector<int> traces;
    // The instant's year and hour and the obliquity each drawing found in force.
    std::vector<double> annees, heures, obliquites;
    int dessins = 0, inscriptions = 0;
    explicit Pilote(Banc& b) {
        b.actions.Enregistrer(ActionCatalogue::Graphismes, [this, &b](Etat& e) {
            traces.push_back(e.cadran.Numéro_Indication);
            annees.push_back(e.instant.An);
            heures.push_back(e.instant.He);
            obliquites.push_back(e.astre.Epsi);
            b.t.horloge.secondes += 1.5;
        });
        b.actions.Enregistrer(ActionPage::DessinPage8, [this](Etat&) { ++dessins; });
        b.actions.Enregistrer(ActionCatalogue::InscriptionsPage8, [this](Etat&) { ++inscriptions; });
    }
};

int LigneDe(const Form6& p, int n) { return LigneDuNumero(p.Lignes(), n); }

TEST(Page6, ChargementEtListeDuType) {
    Banc b;
    b.e.dimensions.Nom_Unite = "Longueur du style droit.";
    b.e.dimensions.Unite = 30;
    Form6& p = b.Ouvrir(700);
    EXPECT_EQ(p.windowTitle().toStdString(), "Saisies des indications à tracer                           page  6");
    EXPECT_EQ(p.LireTexte("Text5"), TexteOrientation(b.e));
    EXPECT_EQ(p.LireTexte("Text5"), " Dg = -28°,  Z =  90°,  Phi  =  48.83°");
    EXPECT_EQ(p.LireTexte("Text6"), "Unité : Longueur du style droit.   30 mm.");
    EXPECT_EQ(p.LireTexte("Text1"), "Paris (Observatoire) ");
    EXPECT_EQ(p.LireTexte("Text2"), " 700  CID à oeilleton (dit cadran à style droit)");
    // The list is the ordinary list of 700, headings and lines, also in page 1's report area.
    ListeLignes attendu;
    Liste_Indications_Ordinaires(b.e, attendu);
    EXPECT_EQ(p.Lignes(), attendu);
    EXPECT_TEXTES_EGAUX(b.zone, b.e.rapport.TexteRapport);
    EXPECT_EQ(p.Lignes()[2], Tab + Nom_Groupe_Indications(b.e, 20));
    EXPECT_EQ(p.Lignes()[3], " 3030 : " + b.e.cadran.Catalogue_Indications.Nom(3030));
    for (int i = 0; i < p.NombreLignes(); ++i) EXPECT_FALSE(p.Cochee(i));
    EXPECT_TRUE(p.Option("Option1")->isChecked());
    EXPECT_TRUE(p.Option("Option5")->isChecked());
    EXPECT_TRUE(p.Option("Option8")->isChecked());
    EXPECT_TRUE(p.Option("Option9")->isChecked());
}

TEST(Page6, DeuxTypesDeuxListes) {
    struct Cas {
        int type;
        bool offre3580;  // declination lines for pseudo dials
        bool offre4270;  // construction line of the inclined declining dial
    };
    for (Cas c : {Cas{700, false, true}, Cas{1930, true, false}}) {
        Banc b;
        Form6& p = b.Ouvrir(c.type);
        ListeLignes attendu;
        Liste_Indications_Ordinaires(b.e, attendu);
        EXPECT_EQ(p.Lignes(), attendu) << c.type;
        EXPECT_EQ(LigneDe(p, 3580) >= 0, c.offre3580) << c.type;
        EXPECT_EQ(LigneDe(p, 4270) >= 0, c.offre4270) << c.type;
        EXPECT_EQ(p.Lignes().front(), Tab);
        EXPECT_EQ(p.Lignes().back(), " ");
        // Option 4: the complete list, with the type box written by the page.
        CliquerOption(p, "Option4");
        EXPECT_TRUE(b.e.rapport.TexteRapport.empty());
        EXPECT_FALSE(b.zone.empty());  // the report area keeps the listing
        EXPECT_EQ(p.LireTexte("Text2"), TexteTypePage6(b.e));
        ListeLignes toutes;
        Liste_Toutes_Indications(b.e, toutes);
        EXPECT_EQ(p.Lignes(), toutes) << c.type;
    }
}

TEST(Page6, ClicSurUneLigneUnTitreOuUneCase) {
    Banc b;
    Form6& p = b.Ouvrir(700);
    QListWidget* l = p.Liste("List1");
    CliquerLigne(l, LigneDe(p, 3030));
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3030);
    EXPECT_EQ(p.LireTexte("Text3"), "Indicaton n°  3030");
    EXPECT_EQ(p.LireTexte("Text4"), " Graphisme n° 5120");
    int g = 5120;
    EXPECT_EQ(p.LireTexte("RichTextBox1"), Nom_Graphisme(b.e, g) + " Graphisme n° 5120");
    EXPECT_FALSE(p.Cochee(LigneDe(p, 3030)));  // a click on the text does not tick

    // The arrow key highlights the next line (3070): its number is taken as by a click.
    ASSERT_EQ(LigneDe(p, 3070), LigneDe(p, 3030) + 1);
    QTest::keyClick(l, Qt::Key_Down);
    ASSERT_EQ(l->currentRow(), LigneDe(p, 3070));
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);
    EXPECT_EQ(p.LireTexte("Text3"), "Indicaton n°  3070");
    // A click on the line already highlighted runs the click behaviour again.
    b.e.cadran.Numéro_Indication = 1;
    CliquerLigne(l, LigneDe(p, 3070));
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);
    b.e.cadran.Numéro_Indication = 1;
    CliquerLigne(l, LigneDe(p, 3070));
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);

    CliquerLigne(l, 2);  // a heading
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 0);
    EXPECT_EQ(p.LireTexte("Text3"), "Indicaton n°  0");
    EXPECT_EQ(p.LireTexte("Text4"), " Graphisme n° 0");
    EXPECT_EQ(p.LireTexte("RichTextBox1"), "");

    // A double click on a heading: no box, nothing ticked.
    CliquerLigne(l, 2, true);
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 0);
    for (int i = 0; i < p.NombreLignes(); ++i) EXPECT_FALSE(p.Cochee(i));

    // A click on a line's box ticks it, and makes it the highlighted line
    // with the click behaviour of a click on its text.
    CliquerLigne(l, LigneDe(p, 3030));
    ASSERT_EQ(b.e.cadran.Numéro_Indication, 3030);
    const int i = LigneDe(p, 3070);
    auto cliquerCase = [&] {
        const QRect r = l->visualItemRect(l->item(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(r.left() + r.height() / 2, r.center().y()));
    };
    cliquerCase();
    EXPECT_TRUE(p.Cochee(i)) << "the click landed on the box";
    EXPECT_EQ(l->currentRow(), i);
    EXPECT_TRUE(l->item(i)->isSelected());
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);
    EXPECT_EQ(p.LireTexte("Text3"), "Indicaton n°  3070");
    // Command4 takes the ticked line, the highlighted one.
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);
    EXPECT_EQ(b.e.cadran.Composition_Dessin, " 3070,  ");
    // A second click on the box unticks it, on the line still highlighted.
    b.e.cadran.Numéro_Indication = 1;
    cliquerCase();
    EXPECT_FALSE(p.Cochee(i));
    EXPECT_EQ(l->currentRow(), i);
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);
}

TEST(Page6, PremiereCaseCochee) {
    Banc b;
    Form6& p = b.Ouvrir(700);
    b.e.cadran.Composition_Dessin = "";
    // Nothing ticked, nothing highlighted: the message, nothing else changes.
    b.t.dialogues.Message(MessageSelectionner);
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 0);
    EXPECT_EQ(b.e.cadran.Composition_Dessin, "");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);

    // 3070 ticked (3030 above it is not): 3070 is taken.
    p.Cocher(LigneDe(p, 3070), true);
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);
    EXPECT_EQ(p.LireTexte("Text3"), "Indicaton n°  3070");
    EXPECT_EQ(p.LireTexte("Text4"), " Graphisme n° 5120");
    EXPECT_EQ(b.e.cadran.Composition_Dessin, " 3070,  ");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    EXPECT_TRUE(p.Bouton("Command7")->isVisibleTo(&p));

    // The highlighted line is ticked first: 3030 comes before 3070.
    p.Surligner(LigneDe(p, 3030));
    p.Command4_Click();
    EXPECT_TRUE(p.Cochee(LigneDe(p, 3030)));
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3030);
    EXPECT_EQ(b.e.cadran.Composition_Dessin, " 3070,   3030,  ");

    // An empty list searches nothing and keeps the number in force.
    p.Liste("List1")->clear();
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3030);
    b.e.cadran.Numéro_Indication = 0;
    b.t.dialogues.Message(MessageSelectionner);
    p.Command4_Click();
}

TEST(Page6, ExpressDeToutesLesCasesCochees) {
    Banc b;
    Pilote pilote(b);
    Form6& p = b.Ouvrir(700);
    b.e.cadran.Composition_Dessin = "";
    b.t.horloge.secondes = 1000;
    const int i3030 = LigneDe(p, 3030), i3070 = LigneDe(p, 3070);
    p.Cocher(i3030, true);
    p.Cocher(i3070, true);
    p.Cocher(2, true);  // a heading ticked too: passed over
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);

    EXPECT_EQ(pilote.traces, (std::vector<int>{3030, 3070}));
    EXPECT_EQ(pilote.dessins, 1);
    EXPECT_EQ(pilote.inscriptions, 1);
    EXPECT_EQ(b.e.dessin.FondClair, -1);
    EXPECT_EQ(b.e.cadran.Composition_Dessin, " 3030  3070 ");
    EXPECT_EQ(b.e.cadran.Liste_Composition, EnteteListeComposition() + CrLf + Tab + " 3030 : " +
                                                b.e.cadran.Catalogue_Indications.Nom(3030) + CrLf + Tab +
                                                " 3070 : " + b.e.cadran.Catalogue_Indications.Nom(3070));
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3070);
    for (int i = 0; i < p.NombreLignes(); ++i) EXPECT_FALSE(p.Cochee(i)) << i;
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    EXPECT_EQ(p.CouleurBouton("Command8"), CouleurEtape::EffacerArme);
    EXPECT_FALSE(p.Bouton("Command7")->isVisibleTo(&p));
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.UniverselDejaDemande, 0);
    EXPECT_EQ(b.e.cadran.TempsTrace, " Temps pour tracer ces graphismes : 3 s.");
    // The parameters file holds the composition.
    auto lu = LireParametres(LireTout(b.FichierParametres()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Typca, 700);
    EXPECT_NE(lu->Composition_Dessin.find("3030"), std::string::npos);
    EXPECT_NE(lu->Composition_Dessin.find("3070"), std::string::npos);

    // A second run without an erase: the time is the sum of both runs.
    p.Cocher(LigneDe(p, 3100), true);
    p.Command9_Click();
    EXPECT_EQ(pilote.traces.back(), 3100);
    EXPECT_EQ(b.e.cadran.TempsTrace, " Temps pour tracer ces graphismes : 4.5 s.");
}

TEST(Page6, ExpressSansCaseCocheeOuSansPilote) {
    Banc b;
    Form6& p = b.Ouvrir(700);
    // No driver yet: the short message, nothing else.
    p.Cocher(LigneDe(p, 3030), true);
    b.t.dialogues.Message(MessageNonDisponible);
    p.Command9_Click();
    EXPECT_TRUE(p.Cochee(LigneDe(p, 3030)));
    b.t.dialogues.Message(MessageNonDisponible);
    p.Command7_Click();
    EXPECT_FALSE(std::filesystem::exists(b.FichierParametres()));

    Pilote pilote(b);
    p.Cocher(LigneDe(p, 3030), false);
    b.t.dialogues.Message(" Aucune case cochée");
    p.Command9_Click();
    EXPECT_TRUE(pilote.traces.empty());
    EXPECT_EQ(pilote.dessins, 0);
    EXPECT_FALSE(std::filesystem::exists(b.FichierParametres()));
    EXPECT_EQ(b.e.cadran.Liste_Composition, EnteteListeComposition());
}

TEST(Page6, ExpressDUneIndication) {
    Banc b;
    Pilote pilote(b);
    Form6& p = b.Ouvrir(700);
    // Right after opening, with no click: the number in force (3030 by default).
    ASSERT_EQ(b.e.cadran.Numéro_Indication, 3030);
    b.e.reglages.EpoqueEnVigueur = EpoqueDe(2026, 6, 21, 10.5);
    p.Command7_Click();
    EXPECT_EQ(pilote.traces, (std::vector<int>{3030}));
    EXPECT_EQ(pilote.dessins, 1);
    // The drawing ran at the instant made from page 3's hour, with its ephemeris.
    EXPECT_EQ(pilote.heures, (std::vector<double>{10.5}));
    ASSERT_EQ(pilote.obliquites.size(), 1u);
    EXPECT_NE(pilote.obliquites[0], 0);
    EXPECT_FALSE(p.Bouton("Command7")->isVisibleTo(&p));
    EXPECT_EQ(p.CouleurBouton("Command8"), CouleurEtape::EffacerArme);
    EXPECT_FALSE(std::filesystem::exists(b.FichierParametres()));  // nothing saved on this road
}

// The year that page 7 brings back is the year of page 6's drawings, for as
// long as page 6 stays open; opened anew, page 6 draws for the epoch's year.
// No drawing leaves its year to the next action.
TEST(Page6, AnneeRameneeDeLaPage7) {
    Banc b;
    Pilote pilote(b);
    b.e.instant.An = 2026;
    Form6& p = b.Ouvrir(700);
    b.e.dessin.AnDeLaPage7 = 2030;
    p.Command7_Click();
    EXPECT_EQ(b.e.instant.An, 2026);
    p.Command7_Click();
    b.Ouvrir(700);
    p.Command7_Click();
    EXPECT_EQ(pilote.annees, (std::vector<double>{2030, 2030, 2026}));
}

TEST(Page6, SuiteDetailleeEtEffacement) {
    Banc b;
    int page7 = 0, effacements = 0;
    b.actions.Enregistrer(ActionCatalogue::Page7Remplie, [&](Etat&) { ++page7; });
    b.actions.Enregistrer(ActionPage::EffacerFichierXY, [&](Etat&) { ++effacements; });
    Form6& p = b.Ouvrir(700);
    // Grey: it says what to do first, and does nothing.
    b.t.dialogues.Message(MessageSuiteDetailleePage6);
    p.Command5_Click();
    EXPECT_EQ(page7, 0);
    p.Cocher(LigneDe(p, 3030), true);
    p.Command4_Click();
    p.Command5_Click();
    EXPECT_EQ(page7, 1);
    EXPECT_EQ(p.LireTexte("Text4"), "");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::PasEncore);
    p.Command10_Click();
    EXPECT_EQ(page7, 2);

    b.t.dialogues.Message(" Voulons-nous vraiment effacer le fichier ? ", Reponse::Non);
    p.Command8_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(effacements, 0);
    EXPECT_EQ(p.CouleurBouton("Command8"), CouleurEtape::EffacerArme);
    b.t.dialogues.Message(" Voulons-nous vraiment effacer le fichier ? ", Reponse::Oui);
    p.Command8_Click();
    EXPECT_EQ(effacements, 1);
    EXPECT_EQ(p.CouleurBouton("Command8"), CouleurEtape::EffacementFait);
}

TEST(Page6, GroupesPuisIndicationsDUnGroupe) {
    Banc b;
    Form6& p = b.Ouvrir(700);
    CliquerOption(p, "Option2");
    ListeLignes groupes;
    Liste_Groupes_Indications(b.e, groupes);
    EXPECT_EQ(p.Lignes(), groupes);
    EXPECT_EQ(p.LireTexte("Text1"), "");
    // The first line is not a group: nothing happens.
    p.Surligner(0);
    p.Command2_Click();
    EXPECT_EQ(p.Lignes(), groupes);
    // Group 25.
    p.Surligner(LigneDe(p, 25));
    p.Command2_Click();
    EXPECT_EQ(b.e.cadran.Groupe_Choisi, 25);
    std::vector<int> n;
    for (const auto& s : p.Lignes())
        if (int k = Numero_De_Ligne(s)) n.push_back(k);
    EXPECT_EQ(n, (std::vector<int>{3250, 3260, 3270, 3280, 3290}));
    EXPECT_EQ(p.LireTexte("Text2"), TexteTypePage6(b.e));

    // Command4 on the list of groups takes the first group when nothing is ticked.
    p.Command3_Click();
    p.Command4_Click();
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 20);

    // Without a type, the groups of type 700.
    b.e.cadran.Typca = 0;
    p.Command3_Click();
    EXPECT_EQ(p.Lignes(), groupes);
}

TEST(Page6, MenusDeCouleur) {
    Banc b;
    Form6& p = b.Ouvrir(700);
    const OptionsLignes& o = b.e.cadran.lignes;
    auto question = [](const std::string& c) { return "Voulons-tracer toutes les lignes en " + c + " ? "; };
    b.t.dialogues.Message(question("rouge"), Reponse::Oui);
    p.Menu("MnuRouge")->trigger();
    b.t.dialogues.Message(question("jaune"), Reponse::Oui);
    p.Menu("MnuJaune")->trigger();
    EXPECT_EQ(o.ToutRouge, -1);
    EXPECT_EQ(o.ToutJaune, -1);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    b.t.dialogues.Message(question("rouge"), Reponse::Non);
    p.Menu("MnuRouge")->trigger();
    EXPECT_EQ(o.ToutRouge, 0);
    b.t.dialogues.Message(question("bleu"), Reponse::Oui);
    p.Menu("MnuBleu")->trigger();
    b.t.dialogues.Message(question("vert"), Reponse::Oui);
    p.Menu("MnuVert")->trigger();
    b.t.dialogues.Message(question("noir"), Reponse::Oui);
    p.Menu("MnuNoir")->trigger();
    b.t.dialogues.Message(question("magenta"), Reponse::Annuler);
    p.Menu("MnuMagenta")->trigger();
    EXPECT_EQ(o.ToutBleu, -1);
    EXPECT_EQ(o.ToutVert, -1);
    EXPECT_EQ(o.ToutNoir, -1);
    EXPECT_EQ(o.ToutMagenta, 0);
    b.t.dialogues.Message("Couleurs choisies automatiquement");
    p.Menu("MNuCouleursNormales")->trigger();
    for (int f : {o.ToutRouge, o.ToutVert, o.ToutNoir, o.ToutBleu, o.ToutMagenta, o.ToutJaune}) EXPECT_EQ(f, 0);
    // Titles of the questions.
    std::vector<std::string> titres;
    for (const auto& boite : b.t.dialogues.Journal()) titres.push_back(boite.titre);
    EXPECT_EQ(titres, (std::vector<std::string>{"ROUGE", "JAUNE", "ROUGE", "BLEU", "VERT", "NOIR", "MAGENTA",
                                                "MODE COULEUR NORMAL"}));
}

TEST(Page6, GrosseurPointillesEtOptionsDurables) {
    Banc b;
    Form6& p = b.Ouvrir(700);
    const std::string invite = " En choisssant 1  les parties en gras sont supprimées." + CrLf +
                               " 2 à 5, coefficient de grossissement de la ligne :";
    // A whole number from 1 to 5, as the question says; no answer is the
    // thinnest. Anything else is refused and asked again (here answered 4).
    // Before, 9 became 5 and 0 became 1 without a word, 2.5 became 2.
    const std::string tapez = " : tapez le coefficient de grossissement";
    struct Cas {
        const char* reponse;
        int coef;
        std::string refus;
    };
    const Cas cas[] = {
        {"", 1, ""},
        {"1", 1, ""},
        {"3", 3, ""},
        {" 5 ", 5, ""},
        {"9", 4, "« 9 » est hors des limites" + tapez + " entre 1 et 5, par exemple 2"},
        {"0", 4, "« 0 » est hors des limites" + tapez + " entre 1 et 5, par exemple 2"},
        {"-1", 4, "« -1 » est hors des limites" + tapez + " entre 1 et 5, par exemple 2"},
        {"2.5", 4, "« 2.5 » n'est pas un nombre entier" + tapez + ", par exemple 2"},
        {"abc", 4, "« abc » n'est pas un nombre" + tapez + ", par exemple 2"},
    };
    for (const Cas& c : cas) {
        b.e.cadran.lignes.GrosseurForcee = 0;
        b.t.dialogues.Saisie(invite, c.reponse);
        if (!c.refus.empty()) b.t.dialogues.Message(c.refus).Saisie(invite, "4");
        p.Menu("MnuGrosseurLigne")->trigger();
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.reponse;
        EXPECT_EQ(b.e.cadran.lignes.GrosseurForcee, -1) << c.reponse;
        EXPECT_EQ(b.e.cadran.lignes.CoefGrosseur, c.coef) << c.reponse;
    }
    // The box proposes 2, and the refused text when it asks again.
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, " Ligne grossie");
    const auto& journal = b.t.dialogues.Journal();
    const auto premiere = std::find_if(journal.begin(), journal.end(),
                                       [](const auto& j) { return j.titre == " Ligne grossie"; });
    ASSERT_NE(premiere, journal.end());
    EXPECT_EQ(premiere->defaut, "2");
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, "abc");

    b.t.dialogues.Message("Les lignes de cette indication seront en pointillés fins");
    p.Menu("MnuPointllé")->trigger();
    EXPECT_EQ(b.e.cadran.lignes.Pointilles, -1);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, " Pointillés");

    // Lasting options: hour lines, date marks, light figure-eights.
    CliquerOption(p, "Option6");
    EXPECT_EQ(b.e.cadran.lignes.HeuresAllongees, -1);
    EXPECT_EQ(b.e.cadran.lignes.HeuresAllongeesNuit, -1);
    CliquerOption(p, "Option11");
    EXPECT_EQ(b.e.cadran.lignes.HeuresAllongees, -1);
    EXPECT_EQ(b.e.cadran.lignes.HeuresAllongeesNuit, 0);
    CliquerOption(p, "Option6");
    CliquerOption(p, "Option5");
    EXPECT_EQ(b.e.cadran.lignes.HeuresAllongees, 0);
    EXPECT_EQ(b.e.cadran.lignes.HeuresAllongeesNuit, 0);
    // The choices are the drawings' own: the working switch is untouched.
    EXPECT_EQ(b.e.noyau.HeuresAllongeesNuit, 0);
    CliquerOption(p, "Option7");
    EXPECT_EQ(b.e.cadran.lignes.Effaces, -1);
    CliquerOption(p, "Option8");
    EXPECT_EQ(b.e.cadran.lignes.Effaces, 0);
    CliquerOption(p, "Option10");
    EXPECT_EQ(b.e.cadran.lignes.Allege, -1);
    CliquerOption(p, "Option9");
    EXPECT_EQ(b.e.cadran.lignes.Allege, 0);
    // The options of one frame do not clear those of another.
    CliquerOption(p, "Option6");
    CliquerOption(p, "Option7");
    EXPECT_TRUE(p.Option("Option6")->isChecked());
    EXPECT_TRUE(p.Option("Option1")->isChecked());
}

TEST(Page6, BoutonsDeRetourEtMenus) {
    Banc b;
    Form6& p = b.Ouvrir(700);
    int page5 = 0;
    b.actions.Enregistrer(ActionPage::Page5, [&](Etat&) { ++page5; });
    p.Command6_Click();
    EXPECT_EQ(page5, 1);
    p.Menu("MnuRetourPage1")->trigger();
    EXPECT_EQ(b.page1, 1);
    QTest::mouseClick(p.Bouton("Command11"), Qt::LeftButton);
    EXPECT_EQ(b.quitter, 1);
    std::vector<std::string> menus = {"MnuRetourPage1", "MNuCouleurs", "MNuCouleursNormales", "MnuRouge", "MnuVert",
                                      "MnuNoir", "MnuMagenta", "MnuBleu", "MnuJaune", "MnuGrosseurLigne",
                                      "MnuPointllé"};
    EXPECT_EQ(p.NomsMenus(), menus);
    // Page 1's graph items: one blank between the number and the name.
    b.e.cadran.Typca = 2500;
    b.actions.Executer(b.e, ActionPage::Page6Graphique);
    EXPECT_EQ(p.LireTexte("Text2"), " 2500 " + b.e.cadran.Catalogue_Cadrans.NomVulgaire(2500));
}

}  // namespace

namespace {

TEST(Page6, RemplieSansEtreMontree) {
    Banc b;
    b.e.cadran.Typca = 900;
    ASSERT_TRUE(b.actions.Executer(b.e, ActionPage::Page6Remplie));
    ASSERT_TRUE(b.pages->Page6Chargee());
    Form6& p = b.pages->Page6();
    EXPECT_FALSE(p.isVisible());
    ListeLignes attendu;
    Liste_Indications_Ordinaires(b.e, attendu);
    EXPECT_EQ(p.Lignes(), attendu);
    EXPECT_EQ(p.LireTexte("Text2"), " 900  " + b.e.cadran.Catalogue_Cadrans.NomVulgaire(900));
    // Opened afterwards from page 1's menu: shown as it is.
    ASSERT_TRUE(b.actions.Executer(b.e, ActionPage::Page6));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.Lignes(), attendu);
}

}  // namespace
