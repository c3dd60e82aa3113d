// Pages 6 and 4 with the real drawing pipeline: the express run of the ticked
// indications through the graphism driver into the point file (a stand-in
// generator for the family, page 8 still counted), a picture of the file,
// and the erase buttons, which erase only after a Yes.
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/actions_enregistrees.h"
#include "banc_catalogue.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/graphismes.h"
#include "support/qt/dessin_fichier_xy.h"

using namespace banc_catalogue;
namespace fs = std::filesystem;

namespace {

struct BancDessin : BancGraphismes {
    BancDessin() {
        // Family 2 (type 700): a red line from the origin up to the right, one
        // per indication, 10 mm apart.
        EnregistrerGenerateurFamille(e, 2, [](Etat& et) {
            OuvrirGraphisme(et);
            const double d = et.cadran.Numéro_Indication == 3030 ? 0 : 10;
            AjoutPointFixe(et, d, 0, 12, 5, 3, "Départ");
            AjoutPointFixe(et, d + 40, 40, 12, 0, 3, "Arrivée");
        });
    }
};

std::size_t Compter(const std::string& t, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t i = t.find(motif); i != std::string::npos; i = t.find(motif, i + 1)) ++n;
    return n;
}

TEST(Page6Dessin, ExpressJusquAuFichierXY) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    BancDessin b;
    Form6& p = b.Ouvrir(700);
    p.Cocher(LigneDuNumero(p.Lignes(), 3030), true);
    p.Cocher(LigneDuNumero(p.Lignes(), 3100), true);
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);

    const std::string f = b.Fichier();
    EXPECT_EQ(Compter(f, TexteOrigine), 1u);  // one header for both
    EXPECT_EQ(f.find(ResumeCadran(b.e).substr(0, 20)), f.find("  700  48.83"));
    const std::string l3030 = b.e.cadran.Catalogue_Indications.Libelle(3030);
    const std::string l3100 = b.e.cadran.Catalogue_Indications.Libelle(3100);
    ASSERT_NE(f.find(l3030), std::string::npos);
    EXPECT_LT(f.find(l3030), f.find(l3100));
    EXPECT_EQ(Compter(f, "\r\n\r\n\r\n"), 2u);  // each run ends with its two empty lines
    EXPECT_EQ(b.dessins, 1);
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, -1);
    EXPECT_FALSE(b.t.systeme.sablier);
    EXPECT_EQ(p.CouleurBouton("Command8"), CouleurEtape::EffacerArme);

    // The picture of the file: the red lines where they are, the cross in
    // light magenta, white elsewhere.
    const fs::path png = sortie / "page6_express_fichier_xy.png";
    ASSERT_TRUE(DessinerFichierXYEnPng(Fichier_XY(b.e), png, 400, 400, 2));
    const QImage image(QString::fromStdString(png.string()));
    ASSERT_EQ(image.width(), 400);
    const QColor rouge = CouleurPaletteQt(12), fuchsia = CouleurPaletteQt(13);
    EXPECT_EQ(image.pixelColor(200 + 40, 200 - 40), rouge);       // (20, 20) mm on the first line
    EXPECT_EQ(image.pixelColor(200 + 60, 200 - 40), rouge);       // (30, 20) mm on the second
    EXPECT_EQ(image.pixelColor(200 - 40, 200 - 100), Qt::white);  // (-20, 50) mm: nothing there
    // A pixel of the thin dashed arm is fuchsia softened by the smoothing.
    auto proche = [](QColor a, QColor c) {
        return a != Qt::white && std::abs(a.red() - c.red()) < 40 && std::abs(a.blue() - c.blue()) < 40 &&
               a.green() < 235;
    };
    int croix = 0, auDela = 0;
    for (int y = 198; y <= 201; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (!proche(image.pixelColor(x, y), fuchsia)) continue;
            if (x >= 138 && x <= 262) ++croix;
            else ++auDela;
        }
    }
    EXPECT_GT(croix, 20);     // the dashed horizontal arm, one unit (30 mm) each side
    EXPECT_EQ(auDela, 0);     // and no further
}

TEST(Page6Dessin, ExpressDUneIndicationSansGenerateurDeSaFamille) {
    BancDessin b;
    Form6& p = b.Ouvrir(1000);  // family 5: no generator yet
    // Family 5's generator now exists: its road is taken away again here.
    EnregistrerGenerateurFamille(b.e, 5, {});
    b.t.dialogues.Message(MessageNonDisponible);
    p.Command7_Click();
    EXPECT_FALSE(fs::exists(Fichier_XY(b.e)));
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
}

TEST(Page6Dessin, EffacementApresOuiSeulement) {
    BancDessin b;
    Form6& p = b.Ouvrir(700);
    p.Command7_Click();
    const std::string dessin = b.Fichier();
    ASSERT_GT(dessin.size(), 10u);
    b.t.dialogues.Message(" Voulons-nous vraiment effacer le fichier ? ", Reponse::Non);
    p.Command8_Click();
    EXPECT_EQ(b.Fichier(), dessin);
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, -1);
    EXPECT_EQ(p.CouleurBouton("Command8"), CouleurEtape::EffacerArme);

    b.t.dialogues.Message(" Voulons-nous vraiment effacer le fichier ? ", Reponse::Oui);
    p.Command8_Click();
    EXPECT_EQ(b.Fichier(), "\r\n");
    EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), dessin);
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
    EXPECT_EQ(b.e.cadran.Composition_Dessin, "");
    EXPECT_EQ(p.CouleurBouton("Command8"), CouleurEtape::EffacementFait);

    // The next express run starts a new drawing with its header.
    p.Command7_Click();
    EXPECT_EQ(Compter(b.Fichier(), TexteOrigine), 1u);

    // Page 4's erase button, likewise.
    Form4& p4 = b.p4();
    const std::string second = b.Fichier();
    b.t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
    p4.Command6_Click();
    EXPECT_EQ(b.Fichier(), second);
    b.t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Oui);
    p4.Command6_Click();
    EXPECT_EQ(b.Fichier(), "\r\n");
    EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), second);
    EXPECT_EQ(p4.CouleurBouton("Command6"), CouleurEtape::EffacementFait);
}

}  // namespace
