// Page 1's button "Fichier XY du cadran en cours Cmd 3" with the real listing:
// the point file in the report area under the description of the dial as last
// saved, the tip on copying, and a picture of page 1 showing it.
#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QTest>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "drawing/fichier_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/graphismes.h"
#include "support/textes_compares.h"

using namespace banc;

namespace {

TEST(Page1FichierXY, ListeDuFichierDePoints) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Banc b;
    EnregistrerGraphismes(b.e);
    EnregistrerActionsDessin(b.actions, [&b](const std::string& t) { b.pages.ZoneRapport(t); });
    Form1& p = b.P1();

    // Nothing drawn yet: the description and the line saying so; no file made.
    b.t.dialogues.Message(MessageConseilTableau);
    QTest::mouseClick(p.Bouton("Command3"), Qt::LeftButton);
    const std::string vide = Texte(p, "RichTextBox1");
    EXPECT_NE(vide.find(" Listing du fichier de points des graphismes en mémoire."), std::string::npos);
    EXPECT_NE(vide.find(MessageFichierXYAbsent), std::string::npos);
    EXPECT_FALSE(fs::exists(Fichier_XY(b.e)));

    // A graphism drawn by a stand-in; then another place in force: the
    // listing describes the set-up in force, the file not read back over it.
    EnregistrerGenerateurFamille(b.e, 2, [](Etat& e) {
        OuvrirGraphisme(e);
        AjoutPointFixe(e, 12.5, -3, 4, 5, 2, "Ligne de midi");
        AjoutPointFixe(e, 12.5, 40, 4, 0, 2, "Ligne de midi");
    });
    b.e.cadran.Numéro_Indication = 3030;
    Graphismes_Répartition(b.e);
    b.e.lieu.Lieu = "Ailleurs";
    const int bips = b.t.systeme.bips;
    b.t.dialogues.Message(MessageConseilTableau);
    QTest::mouseClick(p.Bouton("Command3"), Qt::LeftButton);
    const std::string liste = Texte(p, "RichTextBox1");
    EXPECT_TEXTES_EGAUX(liste, b.e.rapport.TexteRapport);
    EXPECT_NE(liste.find(" Lieu de réalisation : Ailleurs"), std::string::npos);
    EXPECT_EQ(b.e.lieu.Lieu, "Ailleurs");
    EXPECT_NE(liste.find(" Type du cadran :  700, CID à oeilleton (dit cadran à style droit)"), std::string::npos);
    EXPECT_NE(liste.find(TexteOrigine), std::string::npos);
    EXPECT_NE(liste.find("Commentaires." + CrLf + " 12.5,\t-3,\t 4,\t 5,\t 2,\tLigne de midi" + CrLf +
                         " 12.5,\t 40,\t 4,\t 0,\t 2,\tLigne de midi"),
              std::string::npos);
    EXPECT_EQ(b.t.systeme.bips, bips + 1);

    p.show();
    QApplication::processEvents();
    QImage image = p.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const fs::path fichier = sortie / "page1_fichier_xy.png";
    ASSERT_TRUE(image.save(QString::fromStdString(fichier.string())));
    EXPECT_GT(fs::file_size(fichier), 10000u);
    // The report area (white) holds dark text: some of its pixels are dark.
    const QRect zone = p.Widget("RichTextBox1")->geometry();
    int sombres = 0;
    for (int y = zone.top() + 5; y < zone.top() + 120; ++y)
        for (int x = zone.left() + 5; x < zone.left() + 400; ++x) sombres += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(sombres, 200);
}

}  // namespace
