// The construction drawing as a user reaches it, offscreen: the dial set up,
// the steps ticked on page 6 and drawn by its express button, page 8's
// picture saved in captures/ with pixels checked where the lines must be,
// the letters anchored, and page 8's help button showing the explanation.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "banc_epure.h"
#include "banc_style_ponctuel.h"
#include "catalogue/banc_catalogue.h"
#include "catalogue/page6.h"
#include "catalogue/tableau_indications.h"
#include "core/plan_cadran.h"
#include "core/textes.h"
#include "graphics/families/tache_disque.h"
#include "drawing/dessin_ecran.h"
#include "drawing/page8.h"
#include "programme_pages.h"
#include "support/qt/dessin_fichier_xy.h"

using namespace banc_style;

namespace {

fs::path DossierCaptures() {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    return sortie;
}

// Page 8's picture saved; whether a drawing point shows a palette colour.
struct Capture {
    QImage im;
    std::function<QPoint(double, double)> pixel;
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

Capture Capturer(Programme& prog, const fs::path& sortie, const std::string& nom) {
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

// The dial set up at Paris as page 5 leaves it, page 6 filled for it, the
// indications ticked and drawn by the express button.
void DessinExpress(Programme& prog, int type, double Dg, double Z, double unite, const std::vector<int>& indications) {
    Etat& e = prog.e;
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.plan.Dg = Dg;
    e.plan.Z = Z;
    Coordonnées_CHE(e);
    e.cadran.Typca = type;
    e.dimensions.Unite = unite;
    Tableau(e);
    prog.actions.Executer(e, ActionPage::Page6Graphique);
    ASSERT_TRUE(prog.catalogue->Page6Chargee());
    Form6& p6 = prog.catalogue->Page6();
    // The construction steps are listed with every indication of the type.
    banc_catalogue::CliquerOption(p6, "Option4");
    for (int n : indications) {
        const int i = LigneDuNumero(p6.Lignes(), n);
        ASSERT_GE(i, 0) << n;
        p6.Cocher(i, true);
    }
    QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
}

// The drawn records of a comment.
std::vector<PointXY> Traces(const std::vector<PointXY>& r, const std::string& debut) {
    std::vector<PointXY> v;
    for (const PointXY& p : r)
        if (Commence(p.Commentaire, debut) && p.Pointilles != 5) v.push_back(p);
    return v;
}

}  // namespace

TEST(EpureCIDCaptures, EpureDeLaPage6ALaPage8) {
    const fs::path sortie = DossierCaptures();
    Programme prog;
    DialoguesScriptes& d = prog.t.dialogues;
    d.MessageContenant(" Création fichier paramètres ").Message("Absence de paramètre précédemment enregistrés.");
    prog.pages.Page1().show();
    d.Saisie(banc_epure::QuestionHeure, "14");
    DessinExpress(prog, 700, -28, 60, 30, {4260, 4270, 4310, 4330, 4350, 4370, 4390});
    EXPECT_TRUE(d.Epuise());
    const std::vector<PointXY> r = Records(LireTout(Fichier_XY(prog.e)));
    const Capture c = Capturer(prog, sortie, "page8_epure");

    // The meridian (green above the centre), the equinoctial line, the
    // auxiliary circle and the hour line of 14 h show their colours.
    for (const auto& [debut, couleur] : std::vector<std::pair<std::string, int>>{
             {"Ligne méridienne", 10}, {"Circonférence cadran équatorial", 0}, {" Ligne d'heure  centre", 5}}) {
        std::vector<PointXY> t;
        for (const PointXY& p : Traces(r, debut))
            if (p.Couleur == couleur) t.push_back(p);
        ASSERT_GE(t.size(), 3u) << debut;
        int vus = 0;
        for (const PointXY& p : t) vus += c.CouleurPres(p.x, p.y, couleur);
        EXPECT_GE(vus, static_cast<int>(t.size()) / 2) << debut << " " << vus << "/" << t.size();
    }
    const std::vector<PointXY> eq = Traces(r, "Ligne équatoriale");
    ASSERT_GT(eq.size(), 10u);
    int vus = 0;
    for (const PointXY& p : eq) vus += c.CouleurPres(p.x, p.y, 12) || c.CouleurPres(p.x, p.y, 13);
    EXPECT_GE(vus, static_cast<int>(eq.size()) / 2);
    // The letters of the steps drawn.
    EXPECT_EQ(banc_epure::LettresPosees(prog.e), "CDEFGMQV");
    EXPECT_EQ(prog.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(14, 0, 1, 1), 1);

    // Page 8's help button shows the explanation of the last step.
    const std::string texte = prog.e.graphismes.TexteEpure;
    ASSERT_TRUE(Commence(texte, "Trace de l'ombre du style polaire sur l'épure à l'heure choisie."));
    d.Message(texte);
    QTest::mouseClick(prog.dessin->Page8().Bouton("Command9"), Qt::LeftButton);
    EXPECT_TRUE(d.Epuise());
}

// The spot of a disc with its toroids, from page 6 to page 8.
TEST(EpureCIDCaptures, TacheDeLaPage6ALaPage8) {
    const fs::path sortie = DossierCaptures();
    Programme prog;
    DialoguesScriptes& d = prog.t.dialogues;
    d.MessageContenant(" Création fichier paramètres ").Message("Absence de paramètre précédemment enregistrés.");
    prog.pages.Page1().show();
    d.Saisie(QuestionRayonTache, "0.2")
        .MessageContenant("Rayon du  disque ou de l'oeilleton")
        .Message(QuestionRefractionTache, Reponse::Non)
        .Saisie(QuestionHeureToroide, "9")
        .MessageContenant("  Que voulons-nous  ?  ", Reponse::Oui);
    DessinExpress(prog, 700, -28, 60, 100, {3090});
    EXPECT_TRUE(d.Epuise());
    const std::vector<PointXY> r = Records(LireTout(Fichier_XY(prog.e)));
    const Capture c = Capturer(prog, sortie, "page8_tache");
    // The toroids, drawn last over the ellipses they bound, show their two colours.
    for (const auto& [debut, part] : std::vector<std::pair<std::string, int>>{
             {"@ Toroïde externe ", 3}, {"@ @Toroïde interne ", 3}}) {
        const std::vector<PointXY> t = Traces(r, debut);
        ASSERT_GE(t.size(), 20u) << debut;
        int vus = 0;
        for (const PointXY& p : t) vus += c.CouleurPres(p.x, p.y, p.Couleur);
        EXPECT_GE(vus, static_cast<int>(t.size()) / part) << debut << " " << vus << "/" << t.size();
    }
}
