// A square polar-style dial made as a new user makes it: type 250 picked on
// page 4, a horizontal plane at Paris committed on page 5, the true-time
// lines ticked on page 6 and drawn by its express button onto page 8, then
// page 1's listing of the point file. The picture of page 8 is saved.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/actions_enregistrees.h"
#include "catalogue/banc_catalogue.h"
#include "dial/banc_page5.h"
#include "dial/calculs_xy.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_xy.h"
#include "drawing/page8.h"
#include "graphics/contours.h"
#include "support/qt/dessin_fichier_xy.h"

namespace {

using banc_catalogue::CliquerLigne;
using banc_catalogue::CliquerOption;
using banc_catalogue::LigneDuNumero;

std::size_t Compter(const std::string& t, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t i = t.find(motif); i != std::string::npos; i = t.find(motif, i + 1)) ++n;
    return n;
}

TEST(ParcoursCadranPolaire, DeLaPage4AuListing) {
    // The bench works in a directory of its own: the picture goes to the tests' folder.
    const std::filesystem::path sortie = std::filesystem::current_path() / "captures";
    std::filesystem::create_directories(sortie);
    banc_page5::Banc b;
    // What the program registers at start-up.
    EnregistrerGeometrieCadran(b.e);
    EnregistrerGraphismes(b.e);
    EnregistrerActionsDessin(b.actions, [&b](const std::string& t) { b.pages.ZoneRapport(t); });
    auto dessin = EnregistrerPageDessin(b.pages, b.actions);

    // Page 4: the square dial on the ordinary list, taken, then page 5.
    Form4& p4 = banc_catalogue::MontrerPage4(*b.catalogue);
    CliquerOption(p4, "Option1");
    CliquerLigne(p4.Liste("List1"), LigneDuNumero(p4.Lignes(), 250));
    QTest::mouseClick(p4.Bouton("Command4"), Qt::LeftButton);
    EXPECT_EQ(b.e.cadran.TypePris, 250);
    b.t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
    QTest::mouseClick(p4.Bouton("Command5"), Qt::LeftButton);

    // Page 5: Paris, a horizontal plane; the side of the square as proposed.
    Form5& p5 = b.P5();
    p5.EcrireTexte("Text1", "48.83");
    p5.EcrireTexte("Text3", "0");
    p5.EcrireTexte("Text4", "0");
    b.t.dialogues.Message(banc_page5::QuestionCommit, Reponse::Oui)
        .Saisie(banc_page5::BoiteUnite("Côté  du cadran."), "");
    QTest::mouseClick(p5.Bouton("Command3"), Qt::LeftButton);
    EXPECT_EQ(b.e.dimensions.Unite, 100);
    QTest::mouseClick(p5.Bouton("Command5"), Qt::LeftButton);

    // Page 6: true local time ticked and drawn at once.
    ASSERT_TRUE(b.catalogue->Page6Chargee());
    Form6& p6 = b.catalogue->Page6();
    const int ligne = LigneDuNumero(p6.Lignes(), 3030);
    ASSERT_GE(ligne, 0);
    p6.Cocher(ligne, true);
    QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const std::string fichier = LireTout(Fichier_XY(b.e));
    EXPECT_EQ(Compter(fichier, TexteContours), 1u);
    EXPECT_GT(Compter(fichier, "H.vr."), 180u);

    // Page 8 shows the dial: the noon line, blue, straight up from the foot of
    // the polar style on a horizontal dial of the north.
    ASSERT_TRUE(dessin->Page8Chargee());
    Form8& p8 = dessin->Page8();
    EXPECT_TRUE(p8.isVisible());
    QApplication::processEvents();
    const QImage image = p8.grab().toImage();
    ASSERT_TRUE(image.save(QString::fromStdString((sortie / "parcours_cadran_polaire_page8.png").string())));
    const QImage& dessinPage = p8.Image("Picture1")->Image();
    Surface& s = p8.Dessin();
    const double parMm = dessinPage.width() / s.LargeurMm();
    auto pixel = [&](double x, double y) {
        const PointPlace q = PlacerPoint(b.e, x, -y, VueEcran(b.e, s));
        return dessinPage.pixelColor(static_cast<int>(q.X * parMm), static_cast<int>(q.Y * parMm));
    };
    int bleus = 0;
    for (double y = 20; y <= 80; y += 5) bleus += pixel(0, y) == CouleurPaletteQt(9);
    EXPECT_GE(bleus, 10);

    // Page 1's listing: the dial as saved, then the records of its lines.
    b.t.dialogues.Message(MessageConseilTableau);
    Form1& p1 = b.P1();
    QTest::mouseClick(p1.Bouton("Command3"), Qt::LeftButton);
    const std::string liste = p1.LireTexte("RichTextBox1");
    EXPECT_NE(liste.find(" Type du cadran :  250"), std::string::npos);
    EXPECT_NE(liste.find(TexteContours), std::string::npos);
    EXPECT_NE(liste.find("H.vr.  12h  0m   12h 0m 00s "), std::string::npos);
    EXPECT_GT(Compter(liste, "Extrémité interne"), 180u);
}

}  // namespace
