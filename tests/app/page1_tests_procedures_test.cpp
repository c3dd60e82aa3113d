// The procedure tests as a user reaches them: page 1's Cmd 5 arms page 3,
// the instant and place typed there are confirmed, and page 1's report area
// shows the report with page 3's footer.
#include <QApplication>
#include <QImage>
#include <QTest>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"
#include "support/plateforme_scriptee.h"
#include "texts/demonstrations.h"
#include "support/textes_compares.h"

using namespace banc;

namespace {

// Lyon, 21 March 2026 at 9 h 15 min UT, typed on page 3.
void Saisir(Form3& p3) {
    const char* const champs[][2] = {{"Text1", "2026"},     {"Text2", "3"},         {"Text3", "21"},
                                     {"Text4", "9"},        {"Text5", "15"},        {"Text6", "0"},
                                     {"Text12", "45.76 N"}, {"Text13", "-4.84 E"}, {"Text14", "Lyon"}};
    for (const auto& c : champs) p3.EcrireTexte(c[0], c[1]);
}

}  // namespace

TEST(Page1TestsProcedures, DeLaCommande5AuRapport) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    EnregistrerRapportsPage1(b.actions, b.pages);
    Form1& p = b.P1();
    QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
    EXPECT_EQ(b.e.reglages.Selecteur, 0);
    EXPECT_EQ(Legende(b.P3(), "Command13"), LegendeRequete("Pour tests des algoritmes de calculs astronomiques"));
    Saisir(b.P3());
    b.t.dialogues.Message(Question, Reponse::Oui);
    const std::string avant = b.Parametres();
    const int bips = b.t.systeme.bips;
    QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());

    const std::string zone = Texte(p, "RichTextBox1");
    EXPECT_TEXTES_EGAUX(zone, b.e.rapport.TexteRapport);
    EXPECT_TRUE(Commence(zone, CrLf + " Tests  destinés  à  vérifier")) << zone.substr(0, 200);
    EXPECT_TRUE(Finit(zone, " FIN " + CrLf + "Sa.21.3.2026 à 9h 15m" + CrLf + " " + CrLf +
                                "Umbrafex :12/12/2026" + CrLf))
        << zone.substr(zone.size() - 200);
    // The typed place and instant, at the end of the last pass.
    EXPECT_NE(zone.find(" Lieu : Lyon" + CrLf), std::string::npos);
    EXPECT_NE(zone.find(" 21 3  2026 " + SexaHms(9.25) + "UT"), std::string::npos);
    EXPECT_EQ(b.t.systeme.bips, bips + 1);
    EXPECT_FALSE(b.t.systeme.sablier);
    // The set-up saved with the typed place.
    EXPECT_NE(b.Parametres(), avant);
    EXPECT_NE(b.Parametres().find("Lyon"), std::string::npos);
}

TEST(Page1TestsProcedures, LeCatalogueCommeAvantLaDemonstration) {
    // Demonstration 2 renames type 250 for its own run; the catalogue is put
    // back afterwards, and the listing names the type as the catalogue does.
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    EnregistrerRapportsPage1(b.actions, b.pages);
    EnregistrerDemonstrations(b.actions, b.e);
    SurfaceEnregistree image{300, 200};
    b.e.dessin.ImagePage8 = [&image]() -> Surface& { return image; };
    b.e.dessin.EchellePage8 = [](const std::string&) {};
    Constantes(b.e);
    Parametres_Lire(b.e);
    const std::string nom = b.e.cadran.Catalogue_Cadrans.NomVulgaire(250);
    ASSERT_NE(nom, "Carré'");
    // Its explanation box.
    b.t.dialogues.MessageContenant("cadran carré vertical");
    ASSERT_TRUE(b.actions.Executer(b.e, CadransDemonstration()[1]));
    ASSERT_EQ(b.e.cadran.Catalogue_Cadrans.NomVulgaire(250), nom);
    EXPECT_EQ(b.e.cadran.Typca, 250);

    Form1& p = b.P1();
    // Page 3, shown for the first time, asks nothing of the demonstration's
    // place, the program's own (any message would be unexpected here).
    QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
    Saisir(b.P3());
    b.t.dialogues.Message(Question, Reponse::Oui);
    QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const std::string zone = Texte(p, "RichTextBox1");
    const std::size_t t250 = zone.find(CrLf + " 250 : ");
    ASSERT_NE(t250, std::string::npos);
    const std::size_t ligne = zone.find(CrLf, t250 + CrLf.size()) + CrLf.size();
    EXPECT_EQ(zone.substr(ligne, zone.find(CrLf, ligne) - ligne), Tab + nom);
}

TEST(Page1TestsProcedures, ImageDuRapport) {
    // Page 1 after the run, written as a PNG beside the tests: the report's
    // first lines are drawn in the report area (dark text on its light
    // background), and its first line is empty.
    const fs::path sortie = fs::current_path() / "captures";
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    EnregistrerRapportsPage1(b.actions, b.pages);
    Form1& p = b.P1();
    QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
    Saisir(b.P3());
    b.t.dialogues.Message(Question, Reponse::Oui);
    QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
    p.show();
    QApplication::processEvents();
    QWidget* zone = p.Zone("RichTextBox1");
    ASSERT_NE(zone, nullptr);
    const QImage image = zone->grab().toImage();
    ASSERT_FALSE(image.isNull());
    fs::create_directories(sortie);
    ASSERT_TRUE(image.save(QString::fromStdString((sortie / "page1_tests_procedures.png").string())));
    // Dark pixels in the band of the second line (the first is empty),
    // inside the frame and left of the scroll bar.
    auto sombres = [&](int y0, int y1) {
        int n = 0;
        for (int y = std::max(y0, 3); y < y1 && y < image.height(); ++y)
            for (int x = 3; x < image.width() - 20; ++x)
                if (qGray(image.pixel(x, y)) < 100) ++n;
        return n;
    };
    const int ligne = zone->fontMetrics().lineSpacing();
    EXPECT_GT(sombres(ligne, 3 * ligne), 20);
    EXPECT_EQ(sombres(0, ligne / 2), 0);
}
