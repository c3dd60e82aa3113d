// The bifilar ring, the astrolabe's rete and ring, the orientation circle,
// the feather hat, the latitude-independent dial, the navicula and the
// ruler as a user reaches them, offscreen: page 6's express drawing of the
// ticked lines, page 8's picture saved in captures/ with a few pixels
// checked where the lines must be.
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
#include "graphics/families/graphismes_fami3_a_12.h"
#include "platform/qt/formulaire.h"
#include "programme_pages.h"
#include "support/qt/dessin_fichier_xy.h"

using namespace banc_style;

namespace {

struct Image8 {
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

fs::path DossierCaptures() {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    return sortie;
}

Image8 Capturer(Programme& prog, const fs::path& sortie, const std::string& nom) {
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

// The program started, a dial of type `type` set up as page 5 leaves it at
// Paris, page 6 filled for it with `indications` ticked, and the express
// drawing run (the script holds the generators' questions).
struct Session {
    fs::path sortie = DossierCaptures();
    Programme prog;
    DialoguesScriptes& d = prog.t.dialogues;
    Session() {
        d.MessageContenant(" Création fichier paramètres ").Message("Absence de paramètre précédemment enregistrés.");
        prog.pages.Page1().show();
    }
    void Dessiner(int type, double Dg, double Z, double unite, const std::vector<int>& indications,
                  const std::function<void(EtatDimensions&)>& dimensions = {}) {
        Etat& e = prog.e;
        e.lieu.Phi = 48.83;
        e.lieu.Lg = -2.33;
        e.plan.Dg = Dg;
        e.plan.Z = Z;
        Coordonnées_CHE(e);
        e.cadran.Typca = type;
        e.dimensions.Unite = unite;
        e.dimensions.Va1 = 1;
        if (dimensions) dimensions(e.dimensions);
        Tableau(e);
        prog.actions.Executer(e, ActionPage::Page6Graphique);
        ASSERT_TRUE(prog.catalogue->Page6Chargee());
        Form6& p6 = prog.catalogue->Page6();
        for (int n : indications) {
            const int i = LigneDuNumero(p6.Lignes(), n);
            ASSERT_GE(i, 0) << n;
            p6.Cocher(i, true);
        }
        QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
        EXPECT_TRUE(d.Epuise());
    }
    std::vector<PointXY> Avec(const std::string& extrait) const {
        std::vector<PointXY> v;
        for (const PointXY& p : Records(LireTout(Fichier_XY(prog.e))))
            if (Contient(p.Commentaire, extrait) && p.Pointilles != 5) v.push_back(p);
        return v;
    }
    // Of the records given (one in `pas`), how many show their colour.
    static int Vus(const Image8& c, const std::vector<PointXY>& r, std::size_t pas, int& n) {
        int vus = 0;
        n = 0;
        for (std::size_t k = pas / 2; k < r.size(); k += pas) {
            ++n;
            vus += c.CouleurPres(r[k].x, r[k].y, r[k].Couleur);
        }
        return vus;
    }
};

}  // namespace

TEST(Fami3a12Captures, CouronneBifilaire800) {
    Session s;
    s.d.Saisie(QuestionRayonCouronne, "2").Message(QuestionTempsVrai, Reponse::Oui).Saisie(QuestionAgeCouronne, "7.38");
    s.Dessiner(800, 0, 90, 20, {3240}, [](EtatDimensions& d) { d.Va1 = 1.52; });
    const std::vector<PointXY> marques = s.Avec(" couronne  mobile");
    ASSERT_GT(marques.size(), 2000u);
    const Image8 c = Capturer(s.prog, s.sortie, "page8_800");
    int n = 0;
    const int vus = Session::Vus(c, marques, 97, n);
    EXPECT_GE(vus, n * 8 / 10) << n;
    EXPECT_GT(n, 20);
}

TEST(Fami3a12Captures, Astrolabe1010) {
    Session s;
    s.Dessiner(1010, 0, 0, 70, {3020, 3450}, [](EtatDimensions& d) { d.De_Limite = -31; });
    // The end of each star's first stroke carries its centre's text.
    const std::vector<PointXY> etoiles = s.Avec(" ; Centre de l'étoile. ");
    const std::vector<PointXY> anneau = s.Avec("Bélier");
    ASSERT_GT(etoiles.size(), 20u);
    ASSERT_GT(anneau.size(), 10u);
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1010");
    int n = 0;
    {
        const int vus = Session::Vus(c, etoiles, 1, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 7 / 10) << n;
    }
    {
        const int vus = Session::Vus(c, anneau, 2, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 7 / 10) << n;
    }
    EXPECT_EQ(s.prog.e.dessin.Tables_Etiquettes.TabSignesZodiaque.Lire(1, 0, 1, 1), 1);
}

TEST(Fami3a12Captures, CercleOrientation1030) {
    Session s;
    s.Dessiner(1030, 0, 0, 50, {3720});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1030");
    // The ticks of 0° (bottom) and 90° (right), black.
    EXPECT_TRUE(c.CouleurPres(0, -58, 0));
    EXPECT_TRUE(c.CouleurPres(58, 0, 0));
}

TEST(Fami3a12Captures, ChapeauAPlume1200) {
    Session s;
    s.Dessiner(1200, 0, 0, 50, {4000, 4090}, [](EtatDimensions& d) { d.Va2 = 0.5; });
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1200");
    int n = 0;
    {
        const int vus = Session::Vus(c, s.Avec(" Style du chapeau à plume"), 50, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 8 / 10) << n;
    }
    EXPECT_TRUE(c.CouleurPres(0, 75, 0));  // the plate's limit at the top
}

TEST(Fami3a12Captures, CadranIndependant1300) {
    Session s;
    s.Dessiner(1300, 0, 0, 30, {3030, 3460, 3710, 4000});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1300");
    int n = 0;
    {
        const int vus = Session::Vus(c, s.Avec(" Contour du cercle d'azimut."), 30, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 8 / 10) << n;
    }
    {
        const int vus = Session::Vus(c, s.Avec(" Style en forme de quart d'astroïde"), 10, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 8 / 10) << n;
    }
    // The tick of 14 h, red, at 60° right of noon's (which is at the top).
    EXPECT_TRUE(c.CouleurPres(30 * std::sin(30 * 3.14159265358979 / 180) * 0.9, 30 * std::cos(30 * 3.14159265358979 / 180) * 0.9,
                              12));
    EXPECT_EQ(s.prog.e.dessin.Tables_Etiquettes.TabSignesZodiaque.Lire(10, 0, 1, 0), 1);
}

TEST(Fami3a12Captures, Navicula1500) {
    Session s;
    s.d.Message(MessageExplicationsPage1).Saisie(QuestionDegresEnPlus, "0");
    s.Dessiner(1500, 0, 0, 50, {3480});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1500");
    int n = 0;
    {
        const int vus = Session::Vus(c, s.Avec(" Ligne latitude  "), 7, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 7 / 10) << n;
    }
    {
        const int vus = Session::Vus(c, s.Avec("Demi cercle"), 4, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 7 / 10) << n;
    }
}

TEST(Fami3a12Captures, Reglette1750) {
    Session s;
    s.Dessiner(1750, 0, 41.17, 20, {3030, 4040, 3980});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1750");
    int n = 0;
    {
        const int vus = Session::Vus(c, s.Avec("Cotes  (Z)"), 12, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 7 / 10) << n;
    }
    {
        const int vus = Session::Vus(c, s.Avec("Réglage pour équation du temps "), 2, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * 7 / 10) << n;
    }
}
