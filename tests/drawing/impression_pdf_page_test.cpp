// The drawing printed for real through the Qt printer into a PDF file, read
// back with poppler's tools: an A4 page, the line where the drawing puts it
// from the paper's corner and as thick as its dots of 1/600 inch make it,
// the labels (a real zodiac sign among them) and the caption; a print that
// does not start leaves nothing behind.
#include <QApplication>
#include <QImage>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "banc_dessin.h"
#include "outils_pdf.h"
#include "drawing/impression_dessin.h"
#include "graphics/point_xy.h"
#include "platform/qt/plateforme_qt.h"
#include "support/qt/dessin_fichier_xy.h"

using namespace banc_dessin;

namespace {

using outils_pdf::Sortie;

// The drawing bench with the Qt printer in place of the recording one.
struct BancQt : Banc {
    ImprimanteQt imprimante;
    BancQt() {
        Plateforme p = e.plateforme;
        p.imprimante = &imprimante;
        e.Brancher(p);
    }
};

TEST(ImpressionPdf, PageA4DessinEtiquettesEtLegende) {
    BancQt b;
    Etat& e = b.e;
    ImprimanteQt& imprimante = b.imprimante;
    SurfaceImage image(600, 400);  // page 8's picture, which the labels also reach
    e.dessin.ImagePage8 = [&image]() -> Surface& { return image; };
    e.dimensions.Echelle = 100;
    e.dimensions.Decalage_X = 0;
    e.dimensions.Decalage_Y = 0;
    e.cadran.Composition_Dessin = "3030";

    // A red line 15 wide across the origin: 60 dots, 2.54 mm on paper.
    std::string t = "\r\n \r\n \r\n";
    t += TextePointXY({-50, 0, 12, 5, 15, "c"}) + "\r\n" + TextePointXY({50, 0, 12, 0, 15, "c"}) + "\r\n\r\n";
    EcrireTout(b.Fichier(), t);
    auto& T = e.dessin.Tables_Etiquettes;
    *T.TabChiffresHoraires.Cellule(11, 0, 0, 4) = -40;  // "XII" in layer 4
    *T.TabChiffresHoraires.Cellule(11, 1, 0, 4) = 60;
    *T.TabChiffresHoraires.Cellule(11, 0, 1, 4) = 1;
    *T.TabChiffresHoraires.Cellule(3, 0, 0, 3) = 0;  // an Arabic-script 3 in layer 3
    *T.TabChiffresHoraires.Cellule(3, 1, 0, 3) = 60;
    *T.TabChiffresHoraires.Cellule(3, 0, 1, 3) = 1;
    *T.TabSignesZodiaque.Cellule(1, 0, 0, 0) = 40;  // Aries
    *T.TabSignesZodiaque.Cellule(1, 1, 0, 0) = 60;
    *T.TabSignesZodiaque.Cellule(1, 0, 1, 0) = 1;

    fs::create_directories("impression");
    const fs::path pdf = fs::absolute("impression/dessin_une_page.pdf");
    fs::remove(pdf);
    imprimante.SortiePdf(pdf.string());
    ASSERT_TRUE(Dessin_Fichier_XY_Imprimante(e));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(e.dessin.feuille.Impression_Page, 0);

    // A4: 595 x 842 points, to a point.
    const auto taille = outils_pdf::TaillePagePdf(pdf);
    EXPECT_NEAR(taille.largeur, 595, 1);
    EXPECT_NEAR(taille.hauteur, 842, 1);

    // The labels and the caption, as text of the page.
    const std::string texte = Sortie("pdftotext '" + pdf.string() + "' -");
    EXPECT_NE(texte.find("XII"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\u2648"), std::string::npos) << texte;  // the sign of Aries, not "^"
    EXPECT_NE(texte.find("\u0663"), std::string::npos) << texte;  // the Arabic-Indic 3, not "S"
    EXPECT_NE(texte.find("Phi"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Echl"), std::string::npos) << texte;

    // The page at 100 dpi: the line's middle at 148.5 mm from the top, its
    // thickness 60 dots of 1/600 inch = 10 pixels; saved with the captures.
    fs::create_directories("captures");
    const fs::path png = fs::absolute("captures/impression_une_page");
    Sortie("pdftoppm -r 100 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    QImage page(QString::fromStdString(png.string() + ".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 827, 1);
    const int colonne = static_cast<int>(std::lround(105 / 25.4 * 100));
    int premier = -1, rouges = 0;
    for (int y = 0; y < page.height(); ++y) {
        const QColor c = page.pixelColor(colonne, y);
        if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
            if (premier < 0) premier = y;
            ++rouges;
        }
    }
    EXPECT_NEAR(rouges, 10, 1.5);
    EXPECT_NEAR(premier + rouges / 2.0, 148.5 / 25.4 * 100, 1.5);
    // No red beyond the line's ends (50 mm from the centre).
    const int y = static_cast<int>(std::lround(148.5 / 25.4 * 100));
    EXPECT_TRUE(page.pixelColor(static_cast<int>(std::lround(150 / 25.4 * 100)), y).red() > 200);
    EXPECT_EQ(page.pixelColor(static_cast<int>(std::lround(160 / 25.4 * 100)), y), QColor(Qt::white));
}

TEST(ImpressionPdf, DialogueAnnuleOuFichierImpossible) {
    // A PDF that cannot be written, and the print dialog cancelled where no
    // printer is installed: nothing printed, false, the state at rest.
    BancQt b;
    Etat& e = b.e;
    ImprimanteQt& imprimante = b.imprimante;
    EcrireTout(b.Fichier(), "\r\n" + TextePointXY({0, 0, 12, 5, 2, "c"}) + "\r\n" +
                                TextePointXY({10, 0, 12, 0, 2, "c"}) + "\r\n");
    auto auRepos = [&] {
        EXPECT_EQ(e.dessin.feuille.Impression_Page, 0);
        EXPECT_EQ(e.dessin.feuille.Page, nullptr);
        EXPECT_FALSE(b.t.systeme.sablier);
    };
    const fs::path impossible = b.dossier.Chemin() / "absent" / "dessin.pdf";
    imprimante.SortiePdf(impossible.string());
    EXPECT_FALSE(Dessin_Fichier_XY_Imprimante(e));
    EXPECT_FALSE(fs::exists(impossible));
    auRepos();

    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed: no dialog to cancel";
    imprimante.SortiePdf("");
    bool vu = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vu = true;
        d->reject();
    });
    EXPECT_FALSE(Dessin_Fichier_XY_Imprimante(e));
    EXPECT_TRUE(vu);
    auRepos();
}

}  // namespace
