#pragma once
// What the page tests that go from page 6's express button to page 8's
// picture share: the captures' folder, the program started at page 1, a dial
// set up at Paris and drawn from page 6, and page 8's picture saved with the
// pixel of a drawing point on it.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/page1.h"
#include "banc_style_ponctuel.h"
#include "catalogue/page6.h"
#include "catalogue/tableau_indications.h"
#include "core/plan_cadran.h"
#include "drawing/dessin_ecran.h"
#include "drawing/page8.h"
#include "platform/qt/formulaire.h"
#include "programme_pages.h"
#include "support/qt/dessin_fichier_xy.h"

// The captures' folder of the test build, taken before the program's
// working directory replaces the current one.
inline std::filesystem::path DossierCaptures() {
    const std::filesystem::path sortie = std::filesystem::current_path() / "captures";
    std::filesystem::create_directories(sortie);
    return sortie;
}

// The program at start-up: no parameter file yet, page 1 shown.
inline void Demarrer(Programme& prog) {
    prog.t.dialogues.MessageContenant(" Création fichier paramètres ")
        .Message("Absence de paramètre précédemment enregistrés.");
    prog.pages.Page1().show();
}

// A dial of type `type` set up as page 5 leaves it (place Paris, the plane,
// the unit, then what `reglages` changes), page 6 filled for it (then what
// `page6` changes) and the indications ticked; the express drawing of the
// ticked lines.
inline void DessinExpress(Programme& prog, int type, double Dg, double Z, double unite,
                          const std::vector<int>& indications, const std::function<void(Etat&)>& reglages = {},
                          const std::function<void(Form6&)>& page6 = {}) {
    Etat& e = prog.e;
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.plan.Dg = Dg;
    e.plan.Z = Z;
    Coordonnées_CHE(e);
    e.cadran.Typca = type;
    e.dimensions.Unite = unite;
    if (reglages) reglages(e);
    Tableau(e);
    prog.actions.Executer(e, ActionPage::Page6Graphique);
    ASSERT_TRUE(prog.catalogue->Page6Chargee());
    Form6& p6 = prog.catalogue->Page6();
    if (page6) page6(p6);
    for (int n : indications) {
        const int i = LigneDuNumero(p6.Lignes(), n);
        ASSERT_GE(i, 0) << n;
        p6.Cocher(i, true);
    }
    QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
}

// The drawn records (pen-up ones left out) whose comment begins with `debut`.
inline std::vector<PointXY> Traces(const std::vector<PointXY>& r, const std::string& debut) {
    std::vector<PointXY> v;
    for (const PointXY& p : r)
        if (banc_style::Commence(p.Commentaire, debut) && p.Pointilles != 5) v.push_back(p);
    return v;
}

// Page 8's picture saved, and the pixel of a drawing point on it.
struct Image8 {
    QImage im;
    std::function<QPoint(double, double)> pixel;
    // Whether the palette colour, as drawn on the light background, lies
    // within a pixel of the point.
    bool CouleurPres(double x, double y, int couleur) const {
        const QPoint p = pixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (im.valid(p.x() + dx, p.y() + dy) &&
                    im.pixelColor(p.x() + dx, p.y() + dy) == CouleurPaletteQt(CouleurSurFond(couleur, true)))
                    return true;
        return false;
    }
};

// Page 8 shown, its picture saved as `nom`.png in `sortie`.
inline Image8 Capturer(Programme& prog, const std::filesystem::path& sortie, const std::string& nom) {
    EXPECT_TRUE(prog.dessin->Page8Chargee());
    Form8& p8 = prog.dessin->Page8();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&p8));
    QApplication::processEvents();
    EXPECT_TRUE(p8.grab().toImage().save(QString::fromStdString((sortie / (nom + ".png")).string())));
    const QImage im = p8.Image("Picture1")->Image();
    Surface& s = p8.Dessin();
    const double parMm = im.width() / s.LargeurMm();
    Etat* e = &prog.e;
    return {im, [e, &s, parMm](double x, double y) {
                const PointPlace q = PlacerPoint(*e, x, -y, VueEcran(*e, s));
                return QPoint(static_cast<int>(std::lround(q.X * parMm)), static_cast<int>(std::lround(q.Y * parMm)));
            }};
}
