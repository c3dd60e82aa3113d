// The README's quick start in its own order: the yearly Moon table of the
// town in force (page 1's menu, page 3's big button), then the default dial
// (page 1's list of what the type draws, 3030 ticked, page 6's express
// button). The table turns the refraction on for its own work; the dial is
// drawn all the same as in a fresh program, and page 7 opened afterwards
// shows the refraction the drawings use: "NON", or "OUI" once chosen there.
#include <QAction>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "catalogue/banc_catalogue.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "dial/calculs_xy.h"
#include "drawing/fichier_xy.h"
#include "drawing/page7.h"
#include "drawing/page8.h"

namespace {

// The program with the pages and actions of the two roads, its set-up the
// default dial (type 700 at Paris, Dg -28, Z 90, unit 30 mm).
struct Programme : banc::Banc {
    std::unique_ptr<PagesCatalogue> catalogue;
    std::unique_ptr<PagesDessin> dessin;
    std::unique_ptr<PageComposition> composition;

    Programme() {
        Constantes(e);
        e.dimensions.Unite = e.dimensions.Unite_Defaut = 30;
        Parametres_Ecrire(e);
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        EnregistrerActionsCalcul(actions);
        EnregistrerActionsDessin(actions, [this](const std::string& t) { pages.ZoneRapport(t); });
        catalogue = EnregistrerPagesCatalogue(pages, actions);
        dessin = EnregistrerPageDessin(pages, actions);
        composition = EnregistrerPageComposition(pages, actions);
    }

    void TableDeLaLune() {
        // The place in force is the program's own: page 3's load does not
        // warn about it.
        Form1& p1 = banc::RequeteParLaPage3(*this, "Mnu_Table_Lune_Annuelle", 24, "Pour table annuelle  de la Lune ");
        t.dialogues.SaisieContenant("année bissextile", "2026");
        QTest::mouseClick(P3().Bouton("Command13"), Qt::LeftButton);
        ASSERT_NE(p1.LireTexte("RichTextBox1").find(" Table de Lune "), std::string::npos);
        ASSERT_TRUE(t.dialogues.Epuise());
    }

    // The default dial into an empty point file; the file.
    std::string CadranParDefaut() {
        EcrireTout(Fichier_XY(e), "");
        e.graphismes.EnteteEcrit = e.graphismes.ContourTrace = 0;
        QTest::mouseClick(P1().Bouton("Command7"), Qt::LeftButton);
        Form6& p6 = catalogue->Page6();
        const int ligne = banc_catalogue::LigneDuNumero(p6.Lignes(), 3030);
        EXPECT_GE(ligne, 0);
        p6.Cocher(ligne, true);
        QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
        EXPECT_TRUE(t.dialogues.Epuise());
        return LireTout(Fichier_XY(e));
    }

    // Page 7 opened by page 1's menu: the refraction option shown.
    std::string RefractionPage7() {
        P1().Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7")->trigger();
        Form7& p7 = composition->Page7();
        EXPECT_NE(p7.Option("Option9")->isChecked(), p7.Option("Option10")->isChecked());
        return p7.Option("Option9")->isChecked() ? "NON" : "OUI";
    }
};

TEST(TableLunePuisCadran, LeCadranNeChangePasEtLaPage7MontreLaRefraction) {
    std::string frais, fraisRefraction;
    {
        Programme p;
        frais = p.CadranParDefaut();
        EXPECT_EQ(p.RefractionPage7(), "NON");
        QTest::mouseClick(p.composition->Page7().Option("Option10"), Qt::LeftButton);
        fraisRefraction = p.CadranParDefaut();
    }
    ASSERT_GT(frais.size(), 10000u);
    ASSERT_NE(fraisRefraction, frais);

    Programme p;
    p.TableDeLaLune();
    EXPECT_EQ(p.CadranParDefaut(), frais);
    EXPECT_EQ(p.RefractionPage7(), "NON");

    // Chosen on page 7, the refraction stays in force for the drawings
    // through another table, and the page shows it.
    QTest::mouseClick(p.composition->Page7().Option("Option10"), Qt::LeftButton);
    p.composition->Page7().hide();
    p.TableDeLaLune();
    EXPECT_EQ(p.RefractionPage7(), "OUI");
    EXPECT_EQ(p.CadranParDefaut(), fraisRefraction);
}

}  // namespace
