// Pictures of the analemmatic dials, drawn from the point file by the screen
// replay into PNG files of the build folder (captures/), with a few pixels
// checked where the lines must be: type 900 at Paris drawn from page 6's
// express button (hour marks, Lambert circles, date scale), type 920's
// circle, style and scale, type 980's eleven ellipses, type 960's ellipse of
// one date.
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "app/actions_enregistrees.h"
#include "app/dossier_temporaire.h"
#include "banc_fami4.h"
#include "catalogue/banc_catalogue.h"
#include "core/plan_cadran.h"
#include "drawing/fichier_xy.h"
#include "support/qt/dessin_fichier_xy.h"

namespace fs = std::filesystem;

namespace {

constexpr int Cote = 500;         // pixels
constexpr double PixelsParMm = 2;  // the origin at the centre

fs::path Captures() {
    const fs::path p = fs::current_path() / "captures";
    fs::create_directories(p);
    return p;
}

// True when a pixel of colour c lies within `rayon` pixels of the point
// (x, y) millimetres of the drawing.
bool CouleurPres(const QImage& image, double x, double y, const QColor& c, int rayon = 2) {
    const int px = static_cast<int>(std::lround(Cote / 2 + x * PixelsParMm));
    const int py = static_cast<int>(std::lround(Cote / 2 - y * PixelsParMm));
    for (int j = py - rayon; j <= py + rayon; ++j)
        for (int i = px - rayon; i <= px + rayon; ++i)
            if (image.valid(i, j) && image.pixelColor(i, j) == c) return true;
    return false;
}

QImage Capturer(const fs::path& fichier, const std::string& nom) {
    const fs::path png = Captures() / nom;
    EXPECT_TRUE(DessinerFichierXYEnPng(fichier, png, Cote, Cote, PixelsParMm));
    return QImage(QString::fromStdString(png.string()));
}

// The bench of the analemmatic dials with the real point file in a fresh
// data folder.
struct BancFichier : banc_fami4::Banc {
    DossierTemporaire dossier;
    BancFichier(int type, double Phi, double unite) : Banc(type, Phi, unite) {
        fs::create_directories(dossier.Donnees());
        e.reglages.DossierFichiers = dossier.Donnees().string();
        BrancherFichierXY(e);
    }
    fs::path Fichier() const { return Fichier_XY(e); }
};

}  // namespace

// Type 900 at Paris from page 6: the indications ticked, the express button,
// the point file drawn: the noon mark blue on the meridian, the equinox's
// Lambert line dark yellow along the x axis beyond the origin cross, the
// summer solstice's tick red, and nothing where the dial has no line.
TEST(CapturesAnalemmatiques, OrdinaireDepuisLaPage6) {
    banc_catalogue::Banc b;
    Etat& e = b.e;
    EnregistrerGraphismes(e);
    EnregistrerGeometrieCadran(e);
    EnregistrerActionsDessin(b.actions, [&b](const std::string& t) { b.zone = t; });
    b.actions.Enregistrer(ActionPage::DessinPage8, [](Etat&) {});
    b.actions.Enregistrer(ActionCatalogue::InscriptionsPage8, [](Etat&) {});
    e.lieu.Phi = 48.83;
    e.plan.Dg = 0;
    e.plan.Z = 0;
    Coordonnées_CHE(e);
    e.dimensions.Unite = 50;
    Form6& p = b.Ouvrir(900);
    banc_catalogue::CliquerOption(p, "Option3");  // the ordinary and the rare indications
    for (int n : {3030, 3230, 3360}) {
        const int ligne = banc_catalogue::LigneDuNumero(p.Lignes(), n);
        ASSERT_GE(ligne, 0) << n;
        p.Cocher(ligne, true);
    }
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);
    const std::string f = LireTout(Fichier_XY(e));
    ASSERT_NE(f.find("Analemmatique point H.vr."), std::string::npos);
    ASSERT_NE(f.find("C. de Lambert"), std::string::npos);
    ASSERT_NE(f.find("Analemmatique : échelle de dates"), std::string::npos);

    const QImage image = Capturer(Fichier_XY(e), "analemmatique_900_paris.png");
    ASSERT_EQ(image.width(), Cote);
    const double yMidi = 37.64, ySolstice = 50 * std::tan(23.4359 * M_PI / 180) * std::cos(48.83 * M_PI / 180);
    EXPECT_TRUE(CouleurPres(image, -0.5, yMidi, CouleurPaletteQt(9)));     // the noon mark's left side
    EXPECT_TRUE(CouleurPres(image, 80, 0, CouleurPaletteQt(6), 1));        // the equinox's Lambert line
    EXPECT_TRUE(CouleurPres(image, 3, ySolstice, CouleurPaletteQt(12), 1));  // the summer solstice's tick
    EXPECT_TRUE(CouleurPres(image, -105, 105, Qt::white, 0));  // outside every circle
    EXPECT_FALSE(CouleurPres(image, -105, 105, CouleurPaletteQt(6), 3));
}

// Type 920 at Paris: the equinoctial circle of red marks, the style laid
// down, the date scale.
TEST(CapturesAnalemmatiques, FosterLambert) {
    BancFichier b(920, 48.83, 60);
    for (int n : {4350, 4340, 3360}) b.Dessiner(n);
    const QImage image = Capturer(b.Fichier(), "analemmatique_920_paris.png");
    ASSERT_EQ(image.width(), Cote);
    const QColor rouge = CouleurPaletteQt(12);
    EXPECT_TRUE(CouleurPres(image, -0.48, 60, rouge));  // the noon mark on the circle
    EXPECT_TRUE(CouleurPres(image, 60 - 0.48, 0, rouge));  // 18 h
    // The style laid down: from the centre at (90 - 48.83) / 2 from the x axis.
    const double a = (90 - 48.83) / 2 * M_PI / 180;
    EXPECT_TRUE(CouleurPres(image, 60 * std::cos(a), 60 * std::sin(a), rouge, 1));
    EXPECT_TRUE(CouleurPres(image, -60, -60, Qt::white, 0));
}

// Type 980: the eleven ellipses; the noon marks of latitudes 20 (blue), 45
// (red) and 65 (green) where their ellipses cross the meridian.
TEST(CapturesAnalemmatiques, MultiLatitudes) {
    const double U = 40;
    BancFichier b(980, 45, U);
    b.Dessiner(3030);
    b.Dessiner(3360);
    const QImage image = Capturer(b.Fichier(), "analemmatique_980.png");
    ASSERT_EQ(image.width(), Cote);
    struct Cas {
        double phi;
        int couleur;
    } cas[] = {{20, 9}, {45, 12}, {65, 10}};
    for (const Cas& c : cas) {
        const double A = U * std::cos(M_PI / 4) / std::cos(c.phi * M_PI / 180);
        const double y = A * std::sin(c.phi * M_PI / 180), d = std::nearbyint(A * 100) / 10000;
        EXPECT_TRUE(CouleurPres(image, -d, y, CouleurPaletteQt(c.couleur))) << c.phi;
    }
    EXPECT_TRUE(CouleurPres(image, -90, -90, Qt::white, 0));
}

// Type 960 at Paris: the ellipse of the summer solstice for the fixed style
// at the centre, drawn light blue, 2 wide; its noon point on the meridian,
// south of the ordinary dial's noon mark by the date's style place.
TEST(CapturesAnalemmatiques, StyleFixeEllipseDUneDate) {
    const double U = 50, phi = 48.83, de = 23.44;
    BancFichier b(960, phi, U);
    b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"10", "21", "6", "2026"}; };
    b.t.dialogues.SaisieContenant(" Du Jour : ", "23.44").MessageContenant(" Date double : ");
    b.Dessiner(3350);
    const QImage image = Capturer(b.Fichier(), "analemmatique_960_paris.png");
    ASSERT_EQ(image.width(), Cote);
    const double r = M_PI / 180;
    const double yMidi = U * (std::sin(phi * r) - std::cos(phi * r) * std::tan(de * r));
    EXPECT_TRUE(CouleurPres(image, 0, yMidi, CouleurPaletteQt(9)));
    // 18 h true time: due east of the centre, one semi-axis off, moved south.
    EXPECT_TRUE(CouleurPres(image, U, -U * std::cos(phi * r) * std::tan(de * r), CouleurPaletteQt(9)));
    EXPECT_TRUE(CouleurPres(image, 0, 0, Qt::white, 1));  // the style's foot lies inside the ellipse
}
