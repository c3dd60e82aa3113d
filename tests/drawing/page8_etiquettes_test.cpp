// Page 8 with its label pass: the six writers registered by the page draw
// over the replayed file wherever the page draws; captures/page8_labels.png
// holds a drawing with an anchor in every table, checked for text at each
// anchor, the yellow disc with its red outline and a real zodiac glyph; the
// bold box makes the labels bold; menu 10 writes the labels alone.
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "catalogue/actions_catalogue.h"
#include "core/etat.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_xy.h"
#include "drawing/page8.h"
#include "graphics/point_xy.h"
#include "platform/qt/plateforme_qt.h"
#include "support/plateforme_scriptee.h"

namespace fs = std::filesystem;

namespace {

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    DossierTemporaire dossier;
    TableActions actions;
    std::unique_ptr<PagesDessin> pages;

    Banc() {
        t.systeme.ecran = {1920 * 15, 1080 * 15};
        fs::create_directories(dossier.Donnees());
        AdresseSurDisqueDur(e, dossier.Chemin());
        Constantes(e);
        pages = std::make_unique<PagesDessin>(e, actions, LiensPage8{});
        pages->Enregistrer(actions);
        e.dimensions.Echelle = 100;
        e.dimensions.Decalage_X = 0;
        e.dimensions.Decalage_Y = 0;
        // A square frame of 180 mm around the dial origin, in navy.
        std::string f = "\r\n \r\n \r\n";
        const double coins[][2] = {{-90, -90}, {90, -90}, {90, 90}, {-90, 90}, {-90, -90}};
        for (int i = 0; i < 5; ++i) f += TextePointXY({coins[i][0], coins[i][1], 1, i == 0 ? 5 : 0, 2, "c"}) + "\r\n";
        std::ofstream(Fichier_XY(e), std::ios::binary) << f + "\r\n";
    }
    // The page shown, as the drawings show it.
    Form8& p8() {
        pages->MontrerPage8();
        return pages->Page8();
    }
    QImage& Image() { return p8().Image("Picture1")->Image(); }
    double ParMm() { return Image().width() / p8().Dessin().LargeurMm(); }
    // The picture's millimetres of a drawing point (y up), as the lines are placed.
    QPointF Mm(double x, double y) {
        const PointPlace q = PlacerPoint(e, x, -y, VueEcran(e, p8().Dessin()));
        return {q.X, q.Y};
    }
    // Dark pixels (text in black) in the box from (x0, y0) to (x1, y1) mm.
    int Encre(double x0, double y0, double x1, double y1) {
        const double k = ParMm();
        int n = 0;
        for (int y = static_cast<int>(y0 * k); y <= static_cast<int>(y1 * k); ++y)
            for (int x = static_cast<int>(x0 * k); x <= static_cast<int>(x1 * k); ++x)
                n += Image().valid(x, y) && qGray(Image().pixel(x, y)) < 128;
        return n;
    }
    // The text written with its top-left corner at c: ink just right of and below it.
    int EncreApres(QPointF c) { return Encre(c.x() - 1, c.y() - 0.5, c.x() + 7, c.y() + 5); }
};

// An anchor in every table.
void Ancres(Etat& e) {
    auto& T = e.dessin.Tables_Etiquettes;
    auto heure = [&](int h, int L, double x, double y) {
        *T.TabChiffresHoraires.Cellule(h, 0, 0, L) = x;
        *T.TabChiffresHoraires.Cellule(h, 1, 0, L) = y;
        *T.TabChiffresHoraires.Cellule(h, 0, 1, L) = 1;
    };
    heure(12, 0, 60, 60);   // "12"
    heure(3, 3, 60, 30);    // Arabic-script 3
    heure(11, 4, 60, 0);    // "XII"
    *T.TabNombresGraphisme.Cellule(45, 0, 0, 0) = 20;
    *T.TabNombresGraphisme.Cellule(45, 1, 0, 0) = 60;
    *T.TabNombresGraphisme.Cellule(45, 0, 1, 0) = 1;
    *T.TabSignesZodiaque.Cellule(1, 0, 0, 0) = -20;  // Aries
    *T.TabSignesZodiaque.Cellule(1, 1, 0, 0) = 60;
    *T.TabSignesZodiaque.Cellule(1, 0, 1, 0) = 1;
    *T.TabLettresPoints.Cellule('C', 0, 0, 0) = -60;  // y pointing down
    *T.TabLettresPoints.Cellule('C', 0, 1, 0) = -60;
    *T.TabLettresPoints.Cellule('C', 0, 0, 1) = 1;
    // The star's name and the star table's last row, kept with the anchors.
    T.NbEtoiles = 126;
    T.NomsEtoiles[5] = "  Sirius";
    *T.TabNomsEtoilesPos.Cellule(5, 0, 0) = -60;
    *T.TabNomsEtoilesPos.Cellule(5, 1, 0) = 40;
    *T.TabNomsEtoilesPos.Cellule(5, 0, 1) = 1;
    *T.TabDisquesEtoiles.Cellule(5, 0, 0) = 20;
    *T.TabDisquesEtoiles.Cellule(5, 1, 0) = 40;
    *T.TabDisquesEtoiles.Cellule(5, 2, 0) = 8;
    *T.TabDisquesEtoiles.Cellule(5, 0, 1) = 1;
}

bool Rouge(QColor c) { return c.red() > 200 && c.green() < 120 && c.blue() < 120; }

TEST(Page8Etiquettes, CaptureAvecUneAncreDansChaqueTable) {
    Banc b;
    Ancres(b.e);
    b.actions.Executer(b.e, ActionPage::DessinPage8);
    Form8& p = b.p8();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    ASSERT_TRUE(p.grab().toImage().save(QString::fromStdString((sortie / "page8_labels.png").string())));

    // Text at each anchor (y up for the layered tables, down for the others).
    struct Cas {
        const char* nom;
        QPointF coin;
    };
    const Cas cas[] = {
        {"heure", b.Mm(60, 60)},
        {"chiffre arabe", b.Mm(60, 30)},
        {"romain", b.Mm(60, 0)},
        {"nombre", b.Mm(20 * 1.02, 60 * 1.02)},
        {"signe", b.Mm(-20, 60)},
        {"lettre", b.Mm(-60, 60)},
        {"nom d'étoile", b.Mm(-60, -40)},
    };
    for (const Cas& c : cas) EXPECT_GT(b.EncreApres(c.coin), 4) << c.nom;
    // Nothing written where no anchor is.
    EXPECT_EQ(b.EncreApres(b.Mm(-40, -20)), 0);

    // The disc: yellow at its centre, a red outline 4 mm from it (diameter 8).
    const QPointF centre = b.Mm(20, -40);
    const double k = b.ParMm();
    EXPECT_EQ(b.Image().pixelColor(static_cast<int>(centre.x() * k), static_cast<int>(centre.y() * k)),
              QColor(255, 255, 0));
    bool contour = false;
    const int bx = static_cast<int>(std::lround((centre.x() + 4) * k)), by = static_cast<int>(centre.y() * k);
    for (int dx = -2; dx <= 2; ++dx) contour = contour || Rouge(b.Image().pixelColor(bx + dx, by));
    EXPECT_TRUE(contour);

    // The zodiac sign is the glyph of Aries, pixel for pixel, not a caret.
    auto rendu = [&](const std::string& face, const std::string& texte) {
        SurfaceImage s(b.Image().width(), b.Image().height());
        s.CouleurFond(0xFFFFFF);
        s.Police(face, 10, false);
        const QPointF c = b.Mm(-20, 60);
        s.Position(c.x(), c.y());
        s.Texte(texte, 0);
        s.Fermer();
        return s.Image().copy();
    };
    const QPointF c = b.Mm(-20, 60);
    const QRect zone(static_cast<int>((c.x() - 1) * k), static_cast<int>((c.y() - 1) * k), static_cast<int>(8 * k),
                     static_cast<int>(7 * k));
    const QImage picture = b.Image().copy(zone).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, rendu("DejaVu Sans", "\u2648").copy(zone).convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(picture, rendu("DejaVu Sans", "^").copy(zone).convertToFormat(QImage::Format_RGB32));
}

TEST(Page8Etiquettes, CaseGrasEtMenu10) {
    Banc b;
    Ancres(b.e);
    Form8& p = b.p8();
    p.EcrireTexte("Text1", "100");
    QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);  // white background, redraw, labels
    const QPointF heure = b.Mm(60, 60);
    const int maigre = b.EncreApres(heure);
    ASSERT_GT(maigre, 4);
    // The bold box: copied into the state; the labels come out bolder.
    QTest::mouseClick(p.Case("Check1"), Qt::LeftButton);
    EXPECT_TRUE(b.e.dessin.Check1);
    EXPECT_EQ(b.e.dessin.Gras, -1);
    EXPECT_GT(b.EncreApres(heure), maigre);
    QTest::mouseClick(p.Case("Check1"), Qt::LeftButton);
    EXPECT_FALSE(b.e.dessin.Check1);
    EXPECT_EQ(b.EncreApres(heure), maigre);

    // Menu 10: the picture cleared and the labels alone, the frame gone.
    const double k = b.ParMm();
    const QPointF bord = b.Mm(90, 0);
    auto trait = [&] {
        bool navy = false;
        for (int dx = -2; dx <= 2; ++dx)
            navy = navy || b.Image().pixelColor(static_cast<int>(bord.x() * k) + dx, static_cast<int>(bord.y() * k)) ==
                               QColor(0, 0, 128);
        return navy;
    };
    ASSERT_TRUE(trait());
    p.Menu("MnuTextiso")->trigger();
    EXPECT_FALSE(trait());
    EXPECT_EQ(b.EncreApres(heure), maigre);
}

TEST(Page8Etiquettes, RotationTourneLesEtiquettes) {
    // Menu 12 answered 90: the hour numeral anchored right of the origin is
    // written above it, where the turned lines go.
    Banc b;
    auto& T = b.e.dessin.Tables_Etiquettes;
    *T.TabChiffresHoraires.Cellule(7, 0, 0, 0) = 50;
    *T.TabChiffresHoraires.Cellule(7, 0, 1, 0) = 1;
    Form8& p = b.p8();
    p.EcrireTexte("Text1", "100");
    b.t.dialogues.SaisieContenant("Rotation de la PGPD", "90");
    p.Menu("MnuRota")->trigger();
    // Unturned places on the picture: the origin, and 50 mm right of it.
    b.e.dessin.Rotation_Active = 0;
    const QPointF origine = b.Mm(0, 0);
    EXPECT_GT(b.EncreApres(origine + QPointF(0, -50)), 4);
    EXPECT_EQ(b.EncreApres(b.Mm(50, 0)), 0);
}

}  // namespace
