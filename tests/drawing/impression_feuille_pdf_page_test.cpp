// One sheet of the panel printed for real through the Qt printer into a PDF
// file at 100 %, read back with poppler's tools at 720 dots an inch (a
// tenth of a point a pixel): a 100 mm segment measures 283.46 points, and
// the window's corner marks lie the margin from the paper's edges.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "banc_dessin.h"
#include "outils_pdf.h"
#include "drawing/impression_panneau.h"
#include "graphics/point_xy.h"
#include "platform/qt/plateforme_qt.h"

using namespace banc_dessin;

namespace {

constexpr double PixelsParMm = 720 / 25.4;

using outils_pdf::Sortie;

// The part of the PDF's page from (x, y) mm, w x h mm, at 720 dpi.
QImage Rendu(const fs::path& pdf, double x, double y, double w, double h) {
    const fs::path png = fs::absolute("impression/feuille_rendu");
    fs::remove(png.string() + ".png");
    auto px = [](double mm) { return std::to_string(static_cast<long>(std::lround(mm * PixelsParMm))); };
    Sortie("pdftoppm -r 720 -x " + px(x) + " -y " + px(y) + " -W " + px(w) + " -H " + px(h) +
           " -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    return QImage(QString::fromStdString(png.string() + ".png"));
}

bool Rouge(const QColor& c) { return c.red() > 128 && c.green() < 128 && c.blue() < 128; }
bool Noir(const QColor& c) { return c.lightness() < 128; }

// The centre, in mm from the paper's edge, of the pixels of a row (or of a
// column) of a rendering that starts `origineMm` from that edge.
template <class F>
double Centre(const QImage& im, bool ligne, int fixe, double origineMm, F&& f) {
    double somme = 0;
    int n = 0;
    const int fin = ligne ? im.width() : im.height();
    for (int i = 0; i < fin; ++i)
        if (f(ligne ? im.pixelColor(i, fixe) : im.pixelColor(fixe, i))) {
            somme += i + 0.5;
            ++n;
        }
    EXPECT_GT(n, 0);
    return n ? origineMm + somme / n / PixelsParMm : -1;
}

}  // namespace

TEST(ImpressionFeuillePdf, CentMillimetresEtAnglesALaMarge) {
    Banc b;
    ImprimanteQt imprimante;
    Plateforme p = b.e.plateforme;
    p.imprimante = &imprimante;
    b.e.Brancher(p);
    Etat& e = b.e;
    e.dimensions.Echelle = 60;  // the sheet prints at 100 % whatever the screen's scale
    e.dimensions.Nombre_Colonnes_Panneau = "5";
    e.dessin.Marge_Demandee = 18;
    e.dessin.feuille.Marge_Feuille = 18;
    e.dessin.feuille.CadreTrace = -1;
    // A red segment of 100 mm through the origin, 1 wide (4 dots of 1/600 inch).
    EcrireTout(b.Fichier(), Lignes({"", " ", " ", TextePointXY({-50, 0, 12, 5, 1, "c"}),
                                    TextePointXY({50, 0, 12, 0, 1, "c"}), ""}));
    b.t.dialogues.Saisie(QuestionColonne, " 3").Saisie(QuestionLigne, " 3");

    fs::create_directories("impression");
    const fs::path pdf = fs::absolute("impression/feuille_du_panneau.pdf");
    fs::remove(pdf);
    imprimante.SortiePdf(pdf.string());
    ASSERT_TRUE(Impression_Page_Panneau(e, {}));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(e.dimensions.Echelle, 60);

    const auto taille = outils_pdf::TaillePagePdf(pdf);
    EXPECT_NEAR(taille.largeur, 595.28, 0.5);
    EXPECT_NEAR(taille.hauteur, 841.89, 0.5);

    // The segment, at the middle of the paper (105, 148.5): its length less
    // its thickness (the square caps of the pen add half of it at each end).
    const QImage segment = Rendu(pdf, 50, 146, 110, 5);
    ASSERT_FALSE(segment.isNull());
    const int milieuY = static_cast<int>(std::lround(2.5 * PixelsParMm));
    const int milieuX = static_cast<int>(std::lround(55 * PixelsParMm));
    int colonnes = 0, lignes = 0;
    for (int c = 0; c < segment.width(); ++c) colonnes += Rouge(segment.pixelColor(c, milieuY));
    for (int l = 0; l < segment.height(); ++l) lignes += Rouge(segment.pixelColor(milieuX, l));
    EXPECT_NEAR(lignes / 10.0, 4 / 600.0 * 72, 0.25);  // 0.48 point thick
    EXPECT_NEAR((colonnes - lignes) / 10.0, 283.46, 0.5);
    EXPECT_NEAR(Centre(segment, true, milieuY, 50, Rouge), 105, 0.1);
    EXPECT_NEAR(Centre(segment, false, milieuX, 146, Rouge), 148.5, 0.1);

    // The corner marks: at 18 mm from the left and top edges, and from the
    // right and bottom ones (192 and 279 mm), each stroke 10 mm long.
    const QImage hautGauche = Rendu(pdf, 15, 15, 16, 16);
    ASSERT_FALSE(hautGauche.isNull());
    const int a5mm = static_cast<int>(std::lround(8 * PixelsParMm));  // 5 mm along the strokes
    EXPECT_NEAR(Centre(hautGauche, false, a5mm, 15, Noir), 18, 0.1);  // the horizontal stroke's y
    EXPECT_NEAR(Centre(hautGauche, true, a5mm, 15, Noir), 18, 0.1);   // the vertical stroke's x
    const QImage basDroite = Rendu(pdf, 179, 266, 16, 16);
    ASSERT_FALSE(basDroite.isNull());
    const int a5mmAvant = static_cast<int>(std::lround(8 * PixelsParMm));  // 192 - 5 mm
    EXPECT_NEAR(Centre(basDroite, false, a5mmAvant, 266, Noir), 279, 0.1);
    EXPECT_NEAR(Centre(basDroite, true, a5mmAvant, 179, Noir), 192, 0.1);
    // Nothing beyond the strokes' 10 mm.
    int auDela = 0;
    const int y18 = static_cast<int>(std::lround(3 * PixelsParMm));
    for (int c = static_cast<int>(std::lround(14 * PixelsParMm)); c < hautGauche.width(); ++c)
        auDela += Noir(hautGauche.pixelColor(c, y18));  // from x = 29 mm on
    EXPECT_EQ(auDela, 0);

    // The whole sheet at 100 dpi with the captures.
    fs::create_directories("captures");
    const fs::path png = fs::absolute("captures/impression_feuille");
    Sortie("pdftoppm -r 100 -png -singlefile '" + pdf.string() + "' '" + png.string() + "'");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string() + ".png")).isNull());
}
