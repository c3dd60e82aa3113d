// The default dial end to end, offscreen, as a user draws it the first time:
// a fresh data folder and a fixed clock; page 4 takes type 700; page 5
// commits its defaults (family 2's entry asks only the unit); page 6 ticks
// indication 3030 and runs the express drawing; the point file is then the
// reference file, the hour numerals of the lines drawn are anchored, and
// page 8's picture shows the lines where the file puts them
// (captures/page8_cadran_700.png).
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "app/page1.h"
#include "banc_style_ponctuel.h"
#include "programme_pages.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "core/sexagesimal.h"
#include "dial/page5.h"
#include "drawing/dessin_ecran.h"
#include "drawing/page8.h"
#include "catalogue/types_cadrans.h"
#include "platform/qt/formulaire.h"
#include "support/qt/dessin_fichier_xy.h"

using namespace banc_style;
using banc_style::ComparerAuFichierDeReference;

namespace {

template <class Page>
void Montree(Page& p) {
    ASSERT_TRUE(p.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
}

}  // namespace

TEST(PageCadranDefaut, DeLaPage4ALaPage8) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    Programme prog;
    Etat& e = prog.e;
    DialoguesScriptes& d = prog.t.dialogues;
    // Page 1's load step in a fresh data folder: the parameters file made.
    d.MessageContenant(" Création fichier paramètres ").Message("Absence de paramètre précédemment enregistrés.");
    prog.pages.Page1().show();

    // Page 4: the ordinary dials' list, the line of type 700, taken.
    prog.catalogue->MontrerPage4();
    Form4& p4 = prog.catalogue->Page4();
    Montree(p4);
    QRadioButton* option = p4.Option("Option1");
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    QListWidget* liste = p4.Liste("List1");
    const int ligne = LigneDuNumero(p4.Lignes(), 700);
    ASSERT_GE(ligne, 0);
    liste->scrollToItem(liste->item(ligne));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(ligne)).center());
    QTest::mouseClick(p4.Bouton("Command4"), Qt::LeftButton);
    ASSERT_EQ(e.cadran.Typca, 700);
    d.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Non);
    QTest::mouseClick(p4.Bouton("Command5"), Qt::LeftButton);

    // Page 5: its defaults committed; the unit box's proposal taken.
    ASSERT_TRUE(prog.cadran->Page5().isVisible());
    Form5& p5 = prog.cadran->Page5();
    d.Message(" La déclinaison gnomonique \r\n  et l'inclnaison sont-elles correctes ? ", Reponse::Oui)
        .SaisieContenant(" Longueur du style droit.", "");
    QTest::mouseClick(p5.Bouton("Command3"), Qt::LeftButton);
    QTest::mouseClick(p5.Bouton("Command5"), Qt::LeftButton);

    // Page 6: 3030 ticked, the express drawing of the ticked lines.
    ASSERT_TRUE(prog.catalogue->Page6Chargee());
    Form6& p6 = prog.catalogue->Page6();
    Montree(p6);
    const int i3030 = LigneDuNumero(p6.Lignes(), 3030);
    ASSERT_GE(i3030, 0);
    p6.Cocher(i3030, true);
    QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
    EXPECT_TRUE(d.Epuise());
    EXPECT_EQ(d.Journal().back().defaut, " 20 mm");
    EXPECT_EQ(e.dimensions.Unite, 20);

    // The point file is the reference file of the default dial, with the
    // contour and construction lines that the program draws before it.
    const std::string fichier = LireTout(Fichier_XY(e));
    ComparerAuFichierDeReference(fichier, "cadran_defaut_3030_contours.txt", sortie);

    // Every hour line drawn has its numeral anchored, and no other.
    std::map<int, int> heures;
    for (const PointXY& p : Records(fichier)) {
        if (!Commence(p.Commentaire, "H. Vraies  entre solstices   ")) continue;
        ++heures[static_cast<int>(LireNombre(p.Commentaire.substr(29)))];
    }
    ASSERT_GT(heures.size(), 8u);
    for (int h = 0; h < 26; ++h) {
        const auto& t = e.dessin.Tables_Etiquettes.TabChiffresHoraires;
        EXPECT_EQ(t.Lire(h, 0, 1, 0), heures.count(h) ? 1 : 0) << h;
    }

    // Page 8 shows the drawing: the capture, the noon line's points in its
    // colour, the background between two hour lines.
    ASSERT_TRUE(prog.dessin->Page8Chargee());
    Form8& p8 = prog.dessin->Page8();
    Montree(p8);
    QApplication::processEvents();
    ASSERT_TRUE(p8.grab().toImage().save(QString::fromStdString((sortie / "page8_cadran_700.png").string())));
    ImagePersistante* image = p8.Image("Picture1");
    const QImage& im = image->Image();
    Surface& s = p8.Dessin();
    const double parMm = im.width() / s.LargeurMm();
    auto pixel = [&](double x, double y) {
        const PointPlace q = PlacerPoint(e, x, -y, VueEcran(e, s));
        return QPoint(static_cast<int>(std::lround(q.X * parMm)), static_cast<int>(std::lround(q.Y * parMm)));
    };
    auto couleurPres = [&](QPoint p, QColor c) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (im.valid(p.x() + dx, p.y() + dy) && im.pixelColor(p.x() + dx, p.y() + dy) == c) return true;
        return false;
    };
    const QColor bleu = CouleurPaletteQt(CouleurSurFond(9, true));
    std::vector<PointXY> midi, treize;
    for (const PointXY& p : Records(fichier)) {
        if (Commence(p.Commentaire, "H. Vraies  entre solstices   " + SexaHm(12.0))) midi.push_back(p);
        if (Commence(p.Commentaire, "H. Vraies  entre solstices   " + SexaHm(13.0))) treize.push_back(p);
    }
    ASSERT_EQ(midi.size(), 53u);
    ASSERT_EQ(treize.size(), 53u);
    int vus = 0;
    for (int k : {10, 20, 30, 40}) {
        EXPECT_TRUE(couleurPres(pixel(midi[k].x, midi[k].y), bleu)) << k;
        vus += couleurPres(pixel(midi[k].x, midi[k].y), bleu);
        // Half way between noon and 1 p.m. on the same declination: the background.
        const double xm = (midi[k].x + treize[k].x) / 2, ym = (midi[k].y + treize[k].y) / 2;
        EXPECT_EQ(im.pixelColor(pixel(xm, ym)), QColor(Qt::white)) << k;
    }
    EXPECT_EQ(vus, 4);
}
