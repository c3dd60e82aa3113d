// Page 7 offscreen: its design texts and the texts its fill writes, the
// compose of one graphism for the instant of its fields, the erase, the
// presentation on page 8, the back road to page 6, the step colours, its
// options and the refusal of air to water, its links with pages 1, 4 and 6
// and with the generators, bad instants, and captures/page7.png.
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "banc_pages_dessin.h"
#include "catalogue/actions_catalogue.h"
#include "catalogue/tableau_indications.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"
#include "drawing/page7.h"
#include "graphics/contrat_generateur.h"
#include "graphics/graphismes.h"
#include "graphics/point_xy.h"
#include "support/textes_compares.h"

namespace fs = std::filesystem;

namespace {

// Page 7 with type 700 at Paris, the clock at 21 June 2026, 10 h 30 UT, the
// drawing's actions registered as the program registers them, and a
// stand-in for the family of type 700 that writes one line whose comment
// carries the instant it was computed for.
struct Banc : BancPagesDessin {
    std::vector<std::string> journal;  // the other pages' actions run
    int page1 = 0, quitter = 0;
    std::unique_ptr<PageComposition> pages;

    Banc() : BancPagesDessin({1920 * 15, 1080 * 15}) {
        t.horloge.utc = {2026, 6, 21, 10, 30, 0};
        t.horloge.local = {2026, 6, 21, 12, 30, 0};
        EnregistrerActionsDessin(actions, {});
        EnregistrerGenerateurFamille(e, 2, [](Etat& et) {
            OuvrirGraphisme(et);
            const auto& i = et.instant;
            const std::string instant =
                "instant" + TexteNombre(i.An) + TexteNombre(i.Mo) + TexteNombre(i.Jo) + TexteNombre(i.He);
            AjoutPointFixe(et, 0, 0, 12, 5, 1, instant);
            AjoutPointFixe(et, 10, 0, 12, 0, 1, instant);
        });
        for (const std::string& a : {ActionPage::Page6, ActionPage::DessinPage8, ActionCatalogue::Page4EffacementArme})
            actions.Enregistrer(a, [this, a](Etat&) { journal.push_back(a); });
        LiensPage7 l;
        l.MontrerPage1 = [this] { ++page1; };
        l.Quitter = [this] { ++quitter; };
        pages = std::make_unique<PageComposition>(e, actions, l);
        pages->Enregistrer(actions);
    }
    Form7& p7() {
        if (!pages->Page7Chargee() || !pages->Page7().isVisible()) {
            actions.Executer(e, ActionPage::Page7);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&pages->Page7()));
        }
        return pages->Page7();
    }
    void Clic(const char* bouton) { QTest::mouseClick(p7().Bouton(bouton), Qt::LeftButton); }
    std::string Champ(const char* nom) { return p7().LireTexte(nom); }
    // The lines of the point file.
    std::size_t LignesDuFichier() const {
        if (!std::filesystem::exists(Fichier_XY(e))) return 0;
        const std::string t = LireTout(Fichier_XY(e));
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), '\n'));
    }
    // The instants of the graphisms in the point file, in order.
    std::vector<std::string> Instants() const {
        std::vector<std::string> r;
        std::ifstream f(Fichier_XY(e), std::ios::binary);
        for (std::string ligne; std::getline(f, ligne);) {
            if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
            const auto p = LirePointXY(ligne);
            if (p && p->Commentaire.rfind("instant", 0) == 0 && p->Pointilles == 5) r.push_back(p->Commentaire);
        }
        return r;
    }
};

const std::vector<std::string> ChampsVerifies = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",
                                                 "Text7",  "Text8",  "Text9",  "Text10", "Text11", "Text12",
                                                 "Text13", "Text14", "Text15", "Text16", "Text17", "Text23"};

}  // namespace

// Opened from page 1's menu the page shows its boxes empty; a compose then
// writes the current indication, and, the year reading 0, fills every field
// from the state (two beeps) before computing for the clock's instant.
TEST(Page7, PremiereOuvertureEtComposition) {
    Banc b;
    Form7& p = b.p7();
    EXPECT_EQ(p.windowTitle().toStdString(), "Fabrication du fichier de points donnant le  graphisme            Page 7");
    EXPECT_FALSE(p.windowFlags() & Qt::WindowCloseButtonHint);
    for (const std::string& c : ChampsVerifies) EXPECT_EQ(b.Champ(c.c_str()), "") << c;
    for (const char* c : {"Text18", "Text19", "Text20", "Text21", "Text22"}) EXPECT_EQ(b.Champ(c), "") << c;
    EXPECT_TRUE(p.Option("Option1")->isChecked());
    EXPECT_TRUE(p.Option("Option11")->isChecked());

    const int bips = b.t.systeme.bips;
    b.Clic("Command3");
    const std::string nom = b.e.cadran.Catalogue_Indications.Nom(3030);
    EXPECT_EQ(b.Champ("Text2"), " 3030  " + nom);
    EXPECT_EQ(b.Champ("Text19"), " 21");
    EXPECT_EQ(b.Champ("Text20"), " 6");
    EXPECT_EQ(b.Champ("Text21"), " 2026");
    EXPECT_EQ(b.Champ("Text18"), " 10.5");
    EXPECT_EQ(b.Instants(), (std::vector<std::string>{"instant 2026 6 21 10.5"}));
    // Two beeps of the fill, one before and one after the computation.
    EXPECT_EQ(b.t.systeme.bips - bips, 4);
    EXPECT_EQ(b.Champ("Text22"), b.e.graphismes.TexteTempsCalcul);
    EXPECT_NE(b.Champ("Text22").find("Temps de calcul"), std::string::npos);
}

// The texts of the fill for type 700 at Paris; the angle of the polar style
// with the wall checked against the polar axis and the wall's normal.
TEST(Page7, TextesDuRemplissage) {
    Banc b;
    b.e.cadran.Fami = 1;
    b.e.dimensions.Va1 = 0.25;
    b.e.dimensions.Va2 = -12.3456;
    b.e.dimensions.Va3 = 0;
    b.actions.Executer(b.e, ActionCatalogue::Page7Remplie);
    EXPECT_EQ(b.Champ("Text1"), " 700  " + b.e.cadran.Catalogue_Cadrans.Denomination(700));
    const int g = b.e.cadran.Catalogue_Indications.Graphisme(3030);
    ASSERT_NE(g, 0);
    EXPECT_EQ(b.Champ("Text3").rfind(TexteNombre(g) + "  ", 0), 0u);
    EXPECT_GT(b.Champ("Text3").size(), TexteNombre(g).size() + 3);
    EXPECT_EQ(b.Champ("Text4"), " 48.83");
    EXPECT_EQ(b.Champ("Text5"), "-2.33");
    EXPECT_EQ(b.Champ("Text6"), "-28");
    EXPECT_EQ(b.Champ("Text7"), " 90");
    EXPECT_EQ(b.Champ("Text8"), " 30");
    EXPECT_EQ(b.Champ("Text9"), " 30");
    EXPECT_EQ(b.Champ("Text10"), "Paris (Observatoire) ");
    EXPECT_EQ(b.Champ("Text11"), "+0.25");
    EXPECT_EQ(b.Champ("Text12"), "-12.346");
    EXPECT_EQ(b.Champ("Text13"), " 0");  // zero, without a sign
    // The family of type 700 in the catalogue, not the working family
    // that an earlier computation left.
    EXPECT_EQ(b.Champ("Text23"), " 2");
    // A vertical wall declining 28°: the polar axis (north, tilted by the
    // latitude) makes with the wall the angle whose sine is its component
    // along the wall's normal.
    const double rad = std::acos(-1.0) / 180, phi = 48.83 * rad, dg = -28 * rad;
    const double axe[3] = {0, std::cos(phi), std::sin(phi)};    // east, north, up
    const double normale[3] = {std::sin(dg), -std::cos(dg), 0};  // horizontal, towards the south
    const double psi = std::asin(std::fabs(axe[0] * normale[0] + axe[1] * normale[1] + axe[2] * normale[2])) / rad;
    EXPECT_NEAR(std::fabs(LireNombre(b.Champ("Text15"))), psi, 0.0006);
    // The instant of the epoch, and the message line emptied.
    EXPECT_EQ(b.Champ("Text19"), " 21");
    EXPECT_EQ(b.Champ("Text21"), " 2026");
    EXPECT_EQ(b.Champ("Text22"), "");
    // The fill's ephemeris was its own: the next action computes its own.
    EXPECT_EQ(b.e.astre.Epsi, 0);
    EXPECT_TRUE(b.pages->Page7().isVisible());
}

// The instant fields: the fill rewrites them only when the day reads 0; a
// year emptied alone is refilled by nothing, so the graphism is computed for
// the year 0.
TEST(Page7, ChampsDeLInstant) {
    Banc b;
    b.Clic("Command2");
    Form7& p = b.p7();
    p.EcrireTexte("Text18", "8");
    p.EcrireTexte("Text20", "3");
    b.Clic("Command2");
    EXPECT_EQ(b.Champ("Text18"), "8");  // the day is filled: kept
    p.EcrireTexte("Text19", "");
    b.Clic("Command2");
    EXPECT_EQ(b.Champ("Text18"), " 10.5");
    EXPECT_EQ(b.Champ("Text19"), " 21");
    EXPECT_EQ(b.Champ("Text20"), " 6");

    p.EcrireTexte("Text21", "0");
    const int bips = b.t.systeme.bips;
    b.Clic("Command3");
    EXPECT_EQ(b.t.systeme.bips - bips, 4);
    EXPECT_EQ(b.Champ("Text21"), "0");
    EXPECT_EQ(b.Instants(), (std::vector<std::string>{"instant 0 6 21 10.5"}));
    // The epoch is now the instant just used.
    EXPECT_EQ(b.e.reglages.EpoqueEnVigueur, (Epoque{0, 6, 21, 10.5, true}));
}

// The fill asked by a year that reads 0 is for the number 0 only: a year
// that is not a number (empty included) is refused like every other field,
// with a day 0 too, and nothing is filled, computed or written. Before, the
// typed instant was replaced by the previous one and the point file written.
TEST(Page7, AnneeQuiNEstPasUnNombre) {
    const std::string Annee = " : tapez l'année, par exemple 2026";
    const struct {
        const char* an;
        std::string refus;
    } cas[] = {
        {"abc", "« abc » n'est pas un nombre" + Annee},
        {"", "«  » n'est pas un nombre" + Annee},
        {"   ", "«     » n'est pas un nombre" + Annee},
        {"0x7E2", "« 0x7E2 » n'est pas un nombre" + Annee},
        {"2026 h", "« 2026 h » : « h » ne convient pas après le nombre" + Annee},
    };
    for (const auto& c : cas) {
        Banc b;
        b.Clic("Command2");
        Form7& p = b.p7();
        p.EcrireTexte("Text18", "8");
        p.EcrireTexte("Text19", "0");
        p.EcrireTexte("Text20", "3");
        p.EcrireTexte("Text21", c.an);
        b.t.dialogues.Message(c.refus);
        const int bips = b.t.systeme.bips;
        b.Clic("Command3");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.an;
        EXPECT_EQ(b.t.systeme.bips, bips) << c.an;
        EXPECT_EQ(b.LignesDuFichier(), 0u) << c.an;
        // The typed instant stays; the year gets back the one last used.
        EXPECT_EQ(b.Champ("Text18"), "8") << c.an;
        EXPECT_EQ(b.Champ("Text19"), "0") << c.an;
        EXPECT_EQ(b.Champ("Text21"), " 2026") << c.an;
    }
}

// Two composes append the graphism twice; the presentation draws the file
// once on page 8 and a second click does nothing; the step colours follow.
TEST(Page7, ComposerDeuxFoisEtPresenter) {
    Banc b;
    Form7& p = b.p7();
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurPage7::PasEncore);
    EXPECT_EQ(p.CouleurBouton("Command4"), CouleurPage7::EffacerArme);
    b.Clic("Command5");  // nothing composed yet
    EXPECT_TRUE(b.journal.empty());
    b.Clic("Command3");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurPage7::Presenter);
    p.EcrireTexte("Text21", "2030");
    b.Clic("Command3");
    EXPECT_EQ(b.Instants(), (std::vector<std::string>{"instant 2026 6 21 10.5", "instant 2030 6 21 10.5"}));
    EXPECT_EQ(b.journal, (std::vector<std::string>{ActionCatalogue::Page4EffacementArme,
                                                   ActionCatalogue::Page4EffacementArme}));
    b.journal.clear();
    b.Clic("Command5");
    b.Clic("Command5");
    EXPECT_EQ(b.journal, (std::vector<std::string>{ActionPage::DessinPage8}));
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurPage7::PasEncore);
    EXPECT_EQ(b.e.graphismes.TexteTempsCalcul, "");
    EXPECT_EQ(b.Champ("Text22"), "");
}

// The erase: No changes nothing; Yes erases the file and marks the button,
// refilling nothing while the year field holds a year, and refilling (two
// beeps) when it reads 0. Page 4's erase marks it too.
TEST(Page7, Effacer) {
    Banc b;
    Form7& p = b.p7();
    b.Clic("Command3");
    p.EcrireTexte("Text1", "vérifié");
    b.t.dialogues.Message(QuestionEffacerFichier, Reponse::Non);
    b.Clic("Command4");
    EXPECT_TRUE(b.t.dialogues.Epuise());  // asked, answered No: the file stays
    EXPECT_EQ(b.Instants().size(), 1u);
    EXPECT_EQ(p.CouleurBouton("Command4"), CouleurPage7::EffacerArme);
    b.t.dialogues.Message(QuestionEffacerFichier, Reponse::Oui);
    int bips = b.t.systeme.bips;
    b.Clic("Command4");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_TRUE(b.Instants().empty());
    EXPECT_EQ(p.CouleurBouton("Command4"), CouleurPage7::Efface);
    EXPECT_EQ(b.Champ("Text1"), "vérifié");
    EXPECT_EQ(b.t.systeme.bips, bips);
    p.EcrireTexte("Text21", "0");
    b.t.dialogues.Message(QuestionEffacerFichier, Reponse::Oui);
    bips = b.t.systeme.bips;
    b.Clic("Command4");
    EXPECT_EQ(b.t.systeme.bips - bips, 2);
    EXPECT_NE(b.Champ("Text1"), "vérifié");

    b.Clic("Command3");
    EXPECT_EQ(p.CouleurBouton("Command4"), CouleurPage7::EffacerArme);
    b.actions.Executer(b.e, ActionCatalogue::Page7EffacementFait);
    EXPECT_EQ(p.CouleurBouton("Command4"), CouleurPage7::Efface);
}

// No indication chosen: page 6, nothing computed. An abandoned computation
// leaves the step colours as they were.
TEST(Page7, SansIndicationOuCalculAbandonne) {
    Banc b;
    b.e.cadran.Numéro_Indication = 0;
    b.Clic("Command3");
    EXPECT_EQ(b.journal, (std::vector<std::string>{ActionPage::Page6}));
    EXPECT_TRUE(b.Instants().empty());

    b.e.cadran.Numéro_Indication = 3030;
    b.Clic("Command3");
    EXPECT_EQ(b.p7().CouleurBouton("Command5"), CouleurPage7::Presenter);
    EnregistrerGenerateurFamille(b.e, 2, [](Etat&) { throw ActionAbandonnee("abandon", Boutons::OK, ""); });
    b.t.dialogues.Message("abandon");
    b.Clic("Command3");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.p7().CouleurBouton("Command5"), CouleurPage7::Presenter);
    EXPECT_EQ(b.Champ("Text22"), "");
    EXPECT_EQ(b.Instants().size(), 1u);
}

// Back to page 6 carries the year only: page 6 draws for it (its own test);
// the working instant is left as it was.
TEST(Page7, RetourPage6AvecLAnnee) {
    Banc b;
    b.Clic("Command2");
    b.p7().EcrireTexte("Text21", "2030");
    b.p7().EcrireTexte("Text20", "11");
    b.e.instant.Mo = 6;
    b.e.instant.Jo = 21;
    b.e.instant.He = 10.5;
    const double an = b.e.instant.An;
    b.Clic("Command6");
    EXPECT_EQ(b.e.dessin.AnDeLaPage7, 2030);
    EXPECT_EQ(b.e.instant.An, an);
    EXPECT_EQ(b.e.instant.Mo, 6);
    EXPECT_EQ(b.e.instant.Jo, 21);
    EXPECT_EQ(b.e.instant.He, 10.5);
    EXPECT_EQ(b.journal, (std::vector<std::string>{ActionPage::Page6}));
    b.p7().Menu("MnuRetourPage1")->trigger();
    EXPECT_EQ(b.page1, 1);
    b.Clic("Command1");
    b.Clic("Command7");
    EXPECT_EQ(b.quitter, 2);
}

// Each option writes its flag; the inversions warn first; "Oui" of air to
// water holds only on a dial that may hold water.
TEST(Page7, Options) {
    Banc b;
    Form7& p = b.p7();
    struct Cas {
        const char* option;
        int* drapeau;
        int valeur;
    };
    const Cas cas[] = {
        {"Option2", &b.e.dessin.SoleilSousPlan, -1},   {"Option1", &b.e.dessin.SoleilSousPlan, 0},
        {"Option10", &b.e.dessin.AvecRefractionGraphismes, -1},
        {"Option9", &b.e.dessin.AvecRefractionGraphismes, 0},
        {"Option12", &b.e.dessin.CarreAllegeDemiHeures, -1}, {"Option11", &b.e.dessin.CarreAllegeDemiHeures, 0},
        {"Option6", &b.e.dessin.InverserX, -1},        {"Option5", &b.e.dessin.InverserX, 0},
        {"Option8", &b.e.dessin.InverserY, -1},        {"Option7", &b.e.dessin.InverserY, 0},
    };
    for (const Cas& c : cas) {
        const std::string o = c.option;
        if (o == "Option6" || o == "Option8") b.t.dialogues.Message(MessageInversion());
        *c.drapeau = 7;
        QTest::mouseClick(p.Option(c.option), Qt::LeftButton);
        EXPECT_EQ(*c.drapeau, c.valeur) << c.option;
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.option;
    }
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Critique);

    // A vertical wall of type 700 may not hold water; the same dial lying
    // flat may.
    b.e.cadran.Typca = 700;
    b.e.plan.Z = 90;
    b.e.dessin.AirEau = 7;
    b.t.dialogues.Message(MessageEauImpossible);
    QTest::mouseClick(p.Option("Option4"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.dessin.AirEau, 0);
    EXPECT_TRUE(p.Option("Option3")->isChecked());
    EXPECT_FALSE(p.Option("Option4")->isChecked());
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK);
    b.e.plan.Z = 0;
    QTest::mouseClick(p.Option("Option4"), Qt::LeftButton);
    EXPECT_EQ(b.e.dessin.AirEau, -1);
    QTest::mouseClick(p.Option("Option3"), Qt::LeftButton);
    EXPECT_EQ(b.e.dessin.AirEau, 0);
}

// Each opening shows the options in force, whoever set them: the family
// entry dialogues and the user's clicks set the flags, while a report's
// refraction switch is no drawing choice and is not shown. Showing them
// writes nothing and warns of nothing.
TEST(Page7, OptionsEnVigueurAChaqueOuverture) {
    Banc b;
    const char* const paires[][2] = {{"Option1", "Option2"}, {"Option3", "Option4"},   {"Option5", "Option6"},
                                     {"Option7", "Option8"}, {"Option9", "Option10"}, {"Option11", "Option12"}};
    auto montrees = [&] {
        std::vector<int> r;
        for (const auto& p : paires) {
            const bool non = b.pages->Page7().Option(p[0])->isChecked(), oui = b.pages->Page7().Option(p[1])->isChecked();
            EXPECT_NE(non, oui) << p[0];
            r.push_back(oui ? -1 : 0);
        }
        return r;
    };
    b.p7();
    EXPECT_EQ(montrees(), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    b.pages->Page7().hide();

    EtatDessin& d = b.e.dessin;
    d.SoleilSousPlan = -1;
    d.InverserY = -1;
    d.AvecRefractionGraphismes = -1;
    b.p7();
    EXPECT_EQ(montrees(), (std::vector<int>{-1, 0, 0, -1, -1, 0}));
    b.pages->Page7().hide();

    d.SoleilSousPlan = d.InverserY = d.AvecRefractionGraphismes = 0;
    d.AirEau = -1;
    d.InverserX = -1;
    d.CarreAllegeDemiHeures = -1;
    b.e.noyau.AvecRefraction = -1;  // left by a report
    b.actions.Executer(b.e, ActionCatalogue::Page7Remplie);
    EXPECT_EQ(montrees(), (std::vector<int>{0, -1, -1, 0, 0, -1}));
    EXPECT_EQ(d.AirEau, -1);
    EXPECT_EQ(d.InverserX, -1);
    EXPECT_EQ(d.AvecRefractionGraphismes, 0);
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

// What the generators of a chosen date reach: the four fields read and
// written, the fill, the pointer; the state without the page finds nothing.
TEST(Page7, LienDesGenerateurs) {
    auto b = std::make_unique<Banc>();
    const LienPage7& l = b->e.dessin.Page7;
    EXPECT_EQ(l.Lire().Jour, "");  // the page made at its first use
    l.Ecrire({"9", "1", "3", "2026"});
    EXPECT_EQ(b->Champ("Text18"), "9");
    EXPECT_EQ(b->Champ("Text21"), "2026");
    l.Ecrire({"9", "0", "3", "2026"});
    l.RemplirPage();
    EXPECT_EQ(b->Champ("Text19"), " 21");
    EXPECT_EQ(b->Champ("Text1").rfind(" 700  ", 0), 0u);
    l.Pointeur(true);
    EXPECT_EQ(b->pages->Page7().cursor().shape(), Qt::WaitCursor);
    l.Pointeur(false);
    EXPECT_EQ(b->pages->Page7().cursor().shape(), Qt::ArrowCursor);
    Etat& e = b->e;
    b->pages.reset();
    // Without the page, its fields read 0 (day 0 of month 0 of year 0).
    EXPECT_EQ(e.dessin.Page7.Lire(), (ChampsInstantPage7{"0", "0", "0", "0"}));
}

// Bad instants typed on the page: letters, an empty year, the month 13, the
// year 1e9, computed by a real generator that reads the page's instant (the
// ellipse of one date of the analemmatic dial); no crash, no endless loop,
// and the page ready for the next step.
TEST(Page7, InstantsErrones) {
    Banc b;
    // Every box answered by its default (Yes for the questions).
    struct ReponsesParDefaut final : Dialogues {
        int MsgBox(const std::string&, int, const std::string&) override { return Reponse::Oui; }
        std::string InputBox(const std::string&, const std::string&, const std::string& d) override { return d; }
    } parDefaut;
    b.e.ui = &parDefaut;
    b.e.cadran.Typca = 930;
    Tableau(b.e);
    int indication = 0;
    for (int n = 3000; n <= 4980 && indication == 0; n += 10)
        if (b.e.cadran.Catalogue_Indications.Graphisme(n) == 5640) indication = n;
    ASSERT_NE(indication, 0);
    b.e.cadran.Numéro_Indication = indication;
    b.Clic("Command2");
    struct Cas {
        std::string heure, jour, mois, annee;
        bool refuse;  // a field is no number it takes: nothing is computed
    };
    int refus = 0;
    struct Compteur final : Dialogues {
        Dialogues* suite;
        int* refus;
        int MsgBox(const std::string& p, int b, const std::string& t) override {
            if (t == TitreSaisieRefusee) ++*refus;
            return suite->MsgBox(p, b, t);
        }
        std::string InputBox(const std::string& p, const std::string& t, const std::string& d) override {
            return suite->InputBox(p, t, d);
        }
    } compteur;
    compteur.suite = &parDefaut;
    compteur.refus = &refus;
    b.e.ui = &compteur;
    for (const Cas& c : {Cas{"midi", "abc", "juin", "2026", true}, Cas{"12", "21", "6", "", true},
                         Cas{"12", "21", "13", "2026", false}, Cas{"12", "21", "6", "1e9", true}}) {
        Form7& p = b.p7();
        p.EcrireTexte("Text18", c.heure);
        p.EcrireTexte("Text19", c.jour);
        p.EcrireTexte("Text20", c.mois);
        p.EcrireTexte("Text21", c.annee);
        const int avant = refus;
        const std::size_t graphismes = b.LignesDuFichier();
        b.Clic("Command3");
        EXPECT_EQ(refus - avant, c.refuse ? 1 : 0) << c.annee << " " << c.mois;
        // Refused: nothing appended; else whatever the generator made of it,
        // the page is at the next step.
        if (c.refuse) {
            EXPECT_EQ(b.LignesDuFichier(), graphismes) << c.annee << " " << c.mois;
        } else {
            EXPECT_GT(b.LignesDuFichier(), graphismes) << c.annee << " " << c.mois;
            EXPECT_EQ(p.CouleurBouton("Command5"), CouleurPage7::Presenter) << c.annee << " " << c.mois;
        }
        for (const std::string& ligne : {LireTout(Fichier_XY(b.e))}) {
            EXPECT_EQ(ligne.find("nan"), std::string::npos);
            EXPECT_EQ(ligne.find("inf"), std::string::npos);
        }
    }
}

// The four instant fields, each given every text of the table: a text that
// is not a number the field takes is refused with the French message quoting
// it; the field gets back the instant last used, nothing is computed, and
// the epoch stays that instant. The accepted forms compute as typed; an
// emptied hour reads 0, an emptied day or month is no day 0 or month 0 (21//2026
// is not 21 December 2025), an emptied year beside a typed instant is no year
// (only 0 asks for the fill).
TEST(Page7, ChampsDeLInstantTapes) {
    const char* champs[] = {"Text18", "Text19", "Text20", "Text21"};
    struct Cas {
        std::string tape;
        std::array<bool, 4> accepte;  // hour, day, month, year
        double valeur;
    };
    const std::vector<Cas> cas = {
        {"abc", {false, false, false, false}, 0},    {"", {true, false, false, false}, 0},
        {" 12,5 ", {true, false, false, false}, 12.5}, {"12.5.3", {false, false, false, false}, 0},
        {"1e400", {false, false, false, false}, 0},  {"20x6", {false, false, false, false}, 0},
        {"-", {false, false, false, false}, 0},      {"+3", {true, true, true, true}, 3},
        {"13", {true, true, true, true}, 13},        {"45", {false, false, false, true}, 45},
        {"-1", {false, false, false, true}, -1},     {"99999999", {false, false, false, false}, 0},
    };
    const std::array<double, 4> base = {10.5, 21, 6, 2026};
    for (int k = 0; k < 4; ++k) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(champs[k]) + " « " + c.tape + " »");
            Banc b;
            b.Clic("Command2");
            const Epoque avant = b.e.reglages.EpoqueEnVigueur;
            b.p7().EcrireTexte(champs[k], c.tape);
            // Quoted without the blanks around it.
            if (!c.accepte[k]) b.t.dialogues.MessageContenant("« " + SansBlancsAuxBouts(c.tape) + " »");
            b.Clic("Command3");
            EXPECT_TRUE(b.t.dialogues.Epuise());
            if (!c.accepte[k]) {
                ASSERT_FALSE(b.t.dialogues.Journal().empty());
                EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
                EXPECT_TRUE(b.Instants().empty());
                // The field gets back the epoch's text, which stays.
                const std::string precedents[] = {" 10.5", " 21", " 6", " 2026"};
                EXPECT_TEXTES_EGAUX(b.Champ(champs[k]), precedents[k]);
                EXPECT_EQ(b.e.reglages.EpoqueEnVigueur, avant);
                EXPECT_EQ(avant, (Epoque{2026, 6, 21, 10.5, true}));
                EXPECT_NE(b.p7().CouleurBouton("Command5"), CouleurPage7::Presenter);
                continue;
            }
            std::array<double, 4> v = base;
            v[k] = c.valeur;
            EXPECT_EQ(b.Instants(), (std::vector<std::string>{"instant" + TexteNombre(v[3]) + TexteNombre(v[2]) +
                                                               TexteNombre(v[1]) + TexteNombre(v[0])}));
        }
    }
}

// A day 0, a month 0 or 13 are drawn as typed, and the epoch is the
// calendar date they stand for, whose texts every date field of the program takes.
TEST(Page7, JourEtMoisHorsCalendrierRendusEnDate) {
    struct Cas {
        const char *jour, *mois, *an;
        std::string txtJour, txtMois, txtAn;
    };
    const Cas cas[] = {
        {"0", "13", "2026", " 31", " 12", " 2026"}, {"0", "1", "2026", " 31", " 12", " 2025"},
        {"15", "0", "2026", " 15", " 12", " 2025"}, {"15", "13", "2026", " 15", " 1", " 2027"},
        {"0", "3", "2024", " 29", " 2", " 2024"},   {"21", "6", "2026", " 21", " 6", " 2026"},
        {"0", "13", "8000", " 31", " 12", " 8000"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.jour) + "." + c.mois + "." + c.an);
        Banc b;
        b.Clic("Command2");
        Form7& p = b.p7();
        p.EcrireTexte("Text19", c.jour);
        p.EcrireTexte("Text20", c.mois);
        p.EcrireTexte("Text21", c.an);
        b.Clic("Command3");
        EXPECT_TRUE(b.t.dialogues.Epuise());
        // Drawn for the instant as typed.
        EXPECT_EQ(b.Instants(), (std::vector<std::string>{"instant" + TexteNombre(std::stod(c.an)) +
                                                           TexteNombre(std::stod(c.mois)) +
                                                           TexteNombre(std::stod(c.jour)) + " 10.5"}));
        const TextesEpoque r = TextesDeLEpoque(b.e.reglages.EpoqueEnVigueur);
        EXPECT_EQ(r.Jour, c.txtJour);
        EXPECT_EQ(r.Mois, c.txtMois);
        EXPECT_EQ(r.An, c.txtAn);
        EXPECT_EQ(RefusSaisie(r.Jour, AttenduJour()), "");
        EXPECT_EQ(RefusSaisie(r.Mois, AttenduMois()), "");
        EXPECT_EQ(RefusSaisie(r.An, AttenduAnnee()), "");
        EXPECT_EQ(RefusSaisie(r.HeureDecimale, AttenduHeure()), "");
    }
}

// A date the calendar lacks, read whole as every date field reads it, or a
// day 0 or a month 0 or 13 that carries the date out of the years a typed
// year takes (the month 13 of 8000 is January 8001), is refused at the field
// at fault, its range for that month or year named: the field gets back the
// instant last used, nothing is drawn, the epoch is kept. Before, 31/4
// was drawn as 1 May and written into page 3's epoch, 29/2/1900 and 29/2/2100
// and 30/2/2024 as 1 March, 10/10/1582 as 30 September, a month left empty
// (21//2026) as 21 December 2025 and a day left empty as the last day of the
// month before. The same fields the other way stay within the years.
TEST(Page7, DatesRefusees) {
    const std::string jour7 = "tapez le jour du mois (0 pour le dernier jour du mois d'avant) entre 0 et ";
    struct Cas {
        const char *jour, *mois, *an, *champ;
        std::string refus;
    };
    const Cas cas[] = {
        {"31", "4", "2026", "Text19", "« 31 » est hors des limites : en avril 2026, " + jour7 + "30, par exemple 21"},
        {"29", "2", "1900", "Text19", "« 29 » est hors des limites : en février 1900, " + jour7 + "28, par exemple 21"},
        {"29", "2", "2100", "Text19", "« 29 » est hors des limites : en février 2100, " + jour7 + "28, par exemple 21"},
        {"30", "2", "2024", "Text19", "« 30 » est hors des limites : en février 2024, " + jour7 + "29, par exemple 21"},
        {"10", "10", "1582", "Text19",
         "« 10 » est hors des limites : en octobre 1582, " + jour7 +
             "4 ou entre 15 et 31 (le 15 suit le 4 au passage au calendrier grégorien), par exemple 21"},
        {"21", "", "2026", "Text20",
         "«  » n'est pas un nombre : tapez le numéro du mois (0 pour décembre de l'année d'avant, 13 pour janvier de "
         "l'année d'après), par exemple 6"},
        {"", "6", "2026", "Text19",
         "«  » n'est pas un nombre : tapez le jour du mois (0 pour le dernier jour du mois d'avant), par exemple 21"},
        {"15", "13", "8000", "Text20",
         "« 13 » est hors des limites : en 8000, tapez le numéro du mois entre 0 et 12 (13 serait janvier 8001), "
         "par exemple 6"},
        {"1", "0", "-4000", "Text20",
         "« 0 » est hors des limites : en -4000, tapez le numéro du mois entre 1 et 13 (0 serait décembre -4001), "
         "par exemple 6"},
        {"0", "1", "-4000", "Text19",
         "« 0 » est hors des limites : en janvier -4000, tapez le jour du mois entre 1 et 31 (0 serait le 31 "
         "décembre -4001), par exemple 21"},
        {"0", " 0", "-4000", "Text20",
         "« 0 » est hors des limites : en -4000, tapez le numéro du mois entre 1 et 13 (0 serait décembre -4001), "
         "par exemple 6"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.jour) + "." + c.mois + "." + c.an);
        Banc b;
        b.Clic("Command2");
        const Epoque avant = b.e.reglages.EpoqueEnVigueur;
        Form7& p = b.p7();
        p.EcrireTexte("Text19", c.jour);
        p.EcrireTexte("Text20", c.mois);
        p.EcrireTexte("Text21", c.an);
        b.t.dialogues.Message(c.refus);
        b.Clic("Command3");
        EXPECT_TRUE(b.t.dialogues.Epuise());
        ASSERT_FALSE(b.t.dialogues.Journal().empty());
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
        EXPECT_TRUE(b.Instants().empty());
        EXPECT_TEXTES_EGAUX(b.Champ(c.champ), std::string(c.champ) == "Text20" ? " 6" : " 21");
        EXPECT_EQ(b.e.reglages.EpoqueEnVigueur, avant);
        EXPECT_EQ(avant, (Epoque{2026, 6, 21, 10.5, true}));
    }
    // Within the years: the month 13 of 7999, the day 0 of a month 13 of 8000,
    // the month 13 of -4000.
    for (const auto& [jour, mois, an] : {std::array<const char*, 3>{"15", "13", "7999"}, {"0", "13", "8000"},
                                         {"15", "13", "-4000"}}) {
        Banc b;
        b.Clic("Command2");
        Form7& p = b.p7();
        p.EcrireTexte("Text19", jour);
        p.EcrireTexte("Text20", mois);
        p.EcrireTexte("Text21", an);
        b.Clic("Command3");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << an;
        EXPECT_EQ(b.Instants().size(), 1u) << an;
    }
}

// Back to page 6 with a year that is no year: refused, the page stays, the
// year in force is kept and the field gets it back.
TEST(Page7, RetourPage6AnneeRefusee) {
    for (const char* tape : {"abc", "20x6", "99999999", "2026.5"}) {
        Banc b;
        b.Clic("Command2");
        b.e.instant.An = 2026;
        b.p7().EcrireTexte("Text21", tape);
        b.t.dialogues.MessageContenant(std::string("« ") + tape + " »");
        b.Clic("Command6");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << tape;
        EXPECT_EQ(b.e.instant.An, 2026) << tape;
        EXPECT_EQ(b.Champ("Text21"), " 2026") << tape;
        EXPECT_TRUE(b.journal.empty()) << tape;
    }
}

// captures/page7.png after a fill and a compose: the fields written, the
// option frames in their colours, the presentation button green.
TEST(Page7, Capture) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    Banc b;
    b.Clic("Command3");
    Form7& p = b.p7();
    QApplication::processEvents();
    const QImage image = p.grab().toImage();
    ASSERT_TRUE(image.save(QString::fromStdString((sortie / "page7.png").string())));
    auto couleurAuCentre = [&](QWidget* w) {
        const QPoint c = w->mapTo(&p, QPoint(w->width() / 2, w->height() - 4));
        return image.pixelColor(c);
    };
    EXPECT_EQ(couleurAuCentre(p.Bouton("Command5")), QColor(0x80, 0xFF, 0x80));
    EXPECT_EQ(couleurAuCentre(p.Bouton("Command6")), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(couleurAuCentre(p.Bouton("Command4")), QColor(0xC0, 0xC0, 0xFF));  // &HFFC0C0
    const QPoint cadre3 = p.Cadre("Frame3")->mapTo(&p, QPoint(6, p.Cadre("Frame3")->height() - 6));
    // The frames' own shading may move a channel by a few units.
    auto proche = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
               std::abs(a.blue() - b.blue()) <= 6;
    };
    EXPECT_TRUE(proche(image.pixelColor(cadre3), QColor(0xFF, 0xC0, 0xFF)));
    const QPoint cadre10 = p.Cadre("Frame10")->mapTo(&p, QPoint(6, p.Cadre("Frame10")->height() - 6));
    EXPECT_TRUE(proche(image.pixelColor(cadre10), QColor(0xC0, 0xFF, 0xFF)));  // &HFFFFC0
    // The place written in its field: dark pixels of its text.
    QWidget* lieu = p.Texte("Text10");
    int sombres = 0;
    for (int x = 4; x < 80; ++x)
        for (int y = 2; y < lieu->height() - 2; ++y)
            sombres += image.pixelColor(lieu->mapTo(&p, QPoint(x, y))).lightness() < 100;
    EXPECT_GT(sombres, 10);
}
