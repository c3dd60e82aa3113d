// Page 8 offscreen: its load step on two screens, the reset of its scale and
// origin, the centring by a drag, the rotation, the backgrounds, the isolate
// button, the scale box's bad texts, its menus and navigation, what other
// pages run on it, and the capture of a known point file.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "app/demarrage.h"
#include "app/dossier_temporaire.h"
#include "app/parametres.h"
#include "banc_pages_dessin.h"
#include "catalogue/actions_catalogue.h"
#include "catalogue/page4.h"  // InscriptionsPage8, EnregistrerPagesCatalogue
#include "catalogue/listes_indications.h"
#include "core/etat.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"
#include "dial/calculs_xy.h"
#include "drawing/actions_dessin.h"
#include "drawing/dessin_ecran.h"
#include "drawing/fichier_xy.h"
#include "drawing/page8.h"
#include "drawing/vue_page8.h"
#include "graphics/contrat_generateur.h"
#include "graphics/graphismes.h"
#include "graphics/point_xy.h"
#include "support/plateforme_scriptee.h"
#include "support/qt/dessin_fichier_xy.h"
#include "support/textes_compares.h"

namespace fs = std::filesystem;

namespace {

constexpr TailleEcran EcranLarge{1920 * 15, 1080 * 15};
constexpr TailleEcran EcranEtroit{1024 * 15, 768 * 15};

std::string Rec(double x, double y, int couleur, int style, int largeur, const std::string& com = "c") {
    return TextePointXY({x, y, couleur, style, largeur, com});
}

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    DossierTemporaire dossier;
    TableActions actions;
    std::string zone;  // page 1's report area
    std::string legende13;
    int page1 = 0, page3 = 0, quitter = 0;
    std::vector<std::string> journal;  // the label layers and the other pages' actions run
    std::unique_ptr<PagesDessin> pages;

    explicit Banc(TailleEcran ecran = EcranLarge) {
        t.systeme.ecran = ecran;
        fs::create_directories(dossier.Donnees());
        AdresseSurDisqueDur(e, dossier.Chemin());
        Constantes(e);  // type 700 at Paris, 60 %, vertical offset 30 mm
        LiensPage8 l;
        l.MontrerPage1 = [this] { ++page1; };
        l.ZoneRapport = [this](const std::string& s) { zone = s; };
        l.MontrerPage3 = [this] { ++page3; };
        l.LegendeCommande13 = [this](const std::string& s) { legende13 = s; };
        l.Quitter = [this] { ++quitter; };
        pages = std::make_unique<PagesDessin>(e, actions, l);
        pages->Enregistrer(actions);
        const std::pair<CoucheEtiquettes, const char*> couches[] = {
            {CoucheEtiquettes::ChiffresHoraires, "heures"}, {CoucheEtiquettes::NombresGraphisme, "nombres"},
            {CoucheEtiquettes::NomsEtoiles, "noms"},        {CoucheEtiquettes::DisquesEtoiles, "disques"},
            {CoucheEtiquettes::SignesZodiaque, "signes"},   {CoucheEtiquettes::LettresPoints, "lettres"},
        };
        for (const auto& [c, nom] : couches)
            EnregistrerCouche(e, c, [this, n = std::string(nom)](Etat&) { journal.push_back(n); });
        for (const std::string& a : {ActionPage::Page4, ActionPage::Page6, ActionPage::Page5Valeurs})
            actions.Enregistrer(a, [this, a](Etat&) { journal.push_back(a); });
    }

    Form8& p8() { return Page8Montree(*pages); }
    ImagePersistante* Image() { return p8().Image("Picture1"); }
    void Fichier(const std::vector<std::string>& lignes) {
        std::string t;
        for (const std::string& l : lignes) t += l + "\r\n";
        std::ofstream(Fichier_XY(e), std::ios::binary) << t;
    }
    // The view as the next redraw will map it, with the scale `echelle`.
    void Vue(double echelle, double dx = 0, double dy = 0) {
        e.dimensions.Decalage_X = 0;
        e.dimensions.Decalage_Y = 0;
        p8().Decalage_X_Prevu = dx;
        p8().Decalage_Y_Prevu = dy;
        p8().EcrireTexte("Text1", TexteNombre(echelle));
    }
    // The pixel where the file's point (x, y) lands in the view in force.
    QPoint Pixel(double x, double y) {
        Surface& s = p8().Dessin();
        const PointPlace q = PlacerPoint(e, x, -y, VueEcran(e, s));
        const double parMm = Image()->width() / s.LargeurMm();
        return {static_cast<int>(std::lround(q.X * parMm)), static_cast<int>(std::lround(q.Y * parMm))};
    }
    // The picture holds colour `c` at `p` or one pixel around it.
    bool CouleurPres(QPoint p, QColor c) {
        const QImage& im = Image()->Image();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (im.valid(p.x() + dx, p.y() + dy) && im.pixelColor(p.x() + dx, p.y() + dy) == c) return true;
        return false;
    }
    QColor PixelEn(QPoint p) { return Image()->Image().pixelColor(p); }
    void Glisser(Qt::MouseButtons boutons, double xMm, double yMm) {
        ImagePersistante* im = Image();
        const double parMm = im->width() / im->Dessin().LargeurMm();
        const QPointF pos(xMm * parMm, yMm * parMm);
        QMouseEvent ev(QEvent::MouseMove, pos, im->mapToGlobal(pos), Qt::NoButton, boutons, Qt::NoModifier);
        QApplication::sendEvent(im, &ev);
    }
};

const QColor Rouge = CouleurPaletteQt(12);

}  // namespace

TEST(Page8, ChargementSurEcranEtroitEtLarge) {
    struct Cas {
        TailleEcran ecran;
        double largeurPage;
    };
    // 1024 x 768: narrower than 1.41 times its height, so the page is the
    // screen's width less a millimetre, narrower than its row of controls:
    // the plane box, last of the row, goes on a second row at the picture's
    // place, and the picture starts under it, its bottom where it was.
    // 1920 x 1080: 1.41 times its height, the row whole.
    for (const Cas& c : {Cas{EcranEtroit, 15360 - 56.7}, Cas{EcranLarge, (16200 - 56.7) * 1.41}}) {
        const GeometriePage8 g = GeometrieForm8(c.ecran);
        EXPECT_NEAR(g.hauteurPage, c.ecran.hauteur - 56.7, 1e-9);
        EXPECT_NEAR(g.largeurPage, c.largeurPage, 1e-9);
        EXPECT_NEAR(g.imageGauche, 56.7, 1e-9);
        EXPECT_NEAR(g.imageHaut, 847.5, 1e-9);
        EXPECT_NEAR(g.imageLargeur, g.largeurPage - 2 * 56.7, 1e-9);
        EXPECT_NEAR(g.imageHauteur, g.hauteurPage - 30 * 56.7, 1e-9);

        Banc b(c.ecran);
        b.e.dimensions.Echelle = 60;
        b.e.dimensions.Decalage_X = 2.5;
        b.e.dimensions.Decalage_Y = 30;
        Form8& p = b.p8();
        auto px = [](double twips) { return static_cast<int>(std::lround(twips / 15)); };
        const QRect image(px(56.7), px(847.5), px(g.imageLargeur), px(g.imageHauteur));
        if (c.largeurPage < 19460 + 60) {
            const QRect plan(px(60), px(847.5), px(4200), px(330));
            EXPECT_EQ(p.Texte("Text3")->geometry(), plan);
            EXPECT_EQ(b.Image()->geometry(), QRect(QPoint(image.left(), plan.bottom() + 1 + px(60)), image.bottomRight()));
        } else {
            EXPECT_EQ(p.Texte("Text3")->geometry(), QRect(px(15260), px(60), px(4200), px(330)));
            EXPECT_EQ(b.Image()->geometry(), image);
        }
        EXPECT_EQ(p.Client()->width(), px(g.largeurPage));
        EXPECT_EQ(p.Client()->height() + p.menuBar()->height(), px(g.hauteurPage));
        EXPECT_EQ(p.LireTexte("Text1"), " 60    pour cent (%) ");
        EXPECT_EQ(p.LireTexte("Text2"), " x =  2.5 mm,  y =  30 mm");
        EXPECT_EQ(p.LireTexte("Text3"), " Dg = -28°,  Z =  90°,  Phi  =  48.83°");
        EXPECT_EQ(p.Decalage_X_Prevu, 2.5);
        EXPECT_EQ(p.Decalage_Y_Prevu, 30);
        EXPECT_EQ(p.windowTitle().toStdString(),
                  " Dessin du cadran  par le   fichier  xy  existant                       page 8 ");
    }
}

TEST(Page8, RemiseAZeroDeLEchelleEtDeLOrigine) {
    struct Cas {
        double unite;
        double echelle;
        const char* texte;
    };
    for (const Cas& c : {Cas{30, 100, " 100   pour cent (%)"}, Cas{50, 60, " 60   pour cent (%)"},
                         Cas{40, 80, " 80   pour cent (%)"}, Cas{45, 70, " 70   pour cent (%)"},
                         Cas{1000, 3, " 3   pour cent (%)"}}) {
        Banc b;
        b.e.dimensions.Unite_Defaut = 30;
        b.e.dimensions.Unite = c.unite;
        Form8& p = b.p8();
        p.Decalage_X_Prevu = 5;
        p.Decalage_Y_Prevu = -7;
        QTest::mouseClick(p.Bouton("Command2"), Qt::LeftButton);
        EXPECT_EQ(b.e.dimensions.Echelle, c.echelle) << c.unite;
        EXPECT_EQ(p.LireTexte("Text1"), c.texte);
        // The redraw applies the offsets 0, whatever the type's vertical offset.
        EXPECT_EQ(b.e.dimensions.Decalage_X, 0);
        EXPECT_EQ(b.e.dimensions.Decalage_Y, 0);
        EXPECT_EQ(b.journal.size(), 6u);  // the label layers
    }
    // Without a unit segment (either one at 0) the scale and offsets stay.
    for (const auto& [defaut, unite] : {std::pair{30.0, 0.0}, std::pair{0.0, 30.0}}) {
        Banc b;
        b.e.dimensions.Unite_Defaut = defaut;
        b.e.dimensions.Unite = unite;
        Form8& p = b.p8();
        p.EcrireTexte("Text1", " 75 pour cent");
        p.Decalage_X_Prevu = 5;
        p.Decalage_Y_Prevu = -7;
        QTest::mouseClick(p.Bouton("Command2"), Qt::LeftButton);
        EXPECT_EQ(b.e.dimensions.Echelle, 75);
        EXPECT_EQ(p.LireTexte("Text1"), " 75 pour cent");
        EXPECT_EQ(b.e.dimensions.Decalage_X, 5);
        EXPECT_EQ(b.e.dimensions.Decalage_Y, -7);
    }
}

TEST(Page8, CentrageParGlissement) {
    // A red cross around the file's point that lies 40 mm right of and 10 mm
    // above the origin on the screen at 60 %.
    const double x = 40 / 0.6, y = 10 / 0.6;
    for (const double tape : {60.0, 120.0}) {
        Banc b;
        b.Fichier({"", Rec(x - 3, y, 12, 5, 3), Rec(x + 3, y, 12, 0, 3), Rec(x, y - 3, 12, 5, 3),
                   Rec(x, y + 3, 12, 0, 3), "", ""});
        Form8& p = b.p8();
        b.e.dimensions.Echelle = 60;
        b.Vue(tape);
        const double W = p.Dessin().LargeurMm(), H = p.Dessin().HauteurMm();
        const std::string avant = p.LireTexte("Text2");

        // The right button, or two buttons: nothing happens.
        for (Qt::MouseButtons boutons : {Qt::MouseButtons(Qt::RightButton), Qt::LeftButton | Qt::RightButton,
                                         Qt::MouseButtons(Qt::NoButton)}) {
            b.Glisser(boutons, W / 2 + 40, H / 2 - 10);
            EXPECT_EQ(p.LireTexte("Text2"), avant);
            EXPECT_EQ(p.Decalage_X_Prevu, 0);
            EXPECT_EQ(b.t.systeme.bips, 0);
            EXPECT_NE(b.Image()->cursor().shape(), Qt::CrossCursor);
        }
        // The left button: the place on the screen, pending offsets for the typed scale.
        b.Glisser(Qt::LeftButton, W / 2 + 40, H / 2 - 10);
        EXPECT_EQ(p.LireTexte("Text2"), " x =  40 mm,  y =  10 mm ");
        EXPECT_NEAR(p.Decalage_X_Prevu, 40 * tape / 60, 1e-4);
        EXPECT_NEAR(p.Decalage_Y_Prevu, -10 * tape / 60, 1e-4);
        EXPECT_EQ(b.t.systeme.bips, 1);
        EXPECT_EQ(b.Image()->cursor().shape(), Qt::CrossCursor);

        // "5": that point at the centre of the picture.
        QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
        EXPECT_EQ(b.e.dimensions.Echelle, tape);
        const QPoint centre(b.Image()->width() / 2, b.Image()->height() / 2);
        EXPECT_LE((b.Pixel(x, y) - centre).manhattanLength(), 1) << tape;
        EXPECT_TRUE(b.CouleurPres(centre, Rouge)) << tape;
        EXPECT_EQ(b.PixelEn(centre + QPoint(20, 20)), QColor(Qt::white));
    }
    // While Echelle is 0 a drag only writes the position.
    Banc b;
    Form8& p = b.p8();
    b.Vue(60, 3, 4);
    b.e.dimensions.Echelle = 0;
    b.Glisser(Qt::LeftButton, 10, 10);
    EXPECT_NE(p.LireTexte("Text2").find(" x = "), std::string::npos);
    EXPECT_EQ(p.Decalage_X_Prevu, 3);
    EXPECT_EQ(p.Decalage_Y_Prevu, 4);
    // Nor does a scale typed too large for the offsets to hold, nor a scale
    // box the redraw refuses.
    b.e.dimensions.Echelle = 60;
    for (const char* texte : {"1e300", "abc", "-60", "20x6", ""}) {
        p.EcrireTexte("Text1", texte);
        b.Glisser(Qt::LeftButton, 10, 10);
        EXPECT_EQ(p.Decalage_X_Prevu, 3) << texte;
        EXPECT_EQ(p.Decalage_Y_Prevu, 4) << texte;
    }
}

TEST(Page8, Rotation) {
    const std::string invite =
        " Sprim = " + std::string("-31.4") + CrLf + "Rotation de la PGPD, sens anti horloge en degrés : ";
    // A refused answer: the French message, the box asked again with it,
    // then the answer that follows is the one used.
    struct Cas {
        std::string reponse;
        bool refusee;
        std::string ensuite;
        double angle;
    };
    for (const Cas& c : {Cas{"30", false, "", 30}, Cas{"", false, "", 0}, Cas{"abc", true, "", 0},
                         Cas{"1e308", true, "30", 30}, Cas{"12.5.3", true, "", 0}, Cas{"20x6", true, "30", 30},
                         Cas{"-", true, "", 0}, Cas{"1e400", true, "", 0}, Cas{"400", true, "30", 30},
                         Cas{" 30,0 ", false, "", 30}, Cas{"+30", false, "", 30}}) {
        Banc b;
        // The horizontal plane turned by -31.37°: its sub-style, Sprim, too.
        b.e.lieu.Phi = 48.83;
        b.e.plan.Dg = -31.37;
        b.e.plan.Z = 0;
        b.Fichier({"", Rec(0, 0, 12, 5, 3), Rec(40, 0, 12, 0, 3), "", ""});
        Form8& p = b.p8();
        b.Vue(100);
        b.t.dialogues.Saisie(invite, c.reponse);
        if (c.refusee) b.t.dialogues.MessageContenant("« " + c.reponse + " »").Saisie(invite, c.ensuite);
        p.Menu("MnuRota")->trigger();
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.reponse;
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, " ");
        EXPECT_EQ(b.t.dialogues.Journal().back().defaut, c.refusee ? c.reponse : "0");
        EXPECT_EQ(b.e.dessin.AngleRotationSaisi, c.angle) << c.reponse;
        EXPECT_EQ(b.e.dessin.Rotation_Active, -1);
        EXPECT_EQ(b.journal, (std::vector<std::string>{"heures", "signes", "lettres", "noms", "disques", "nombres"}));
        const QPoint origine = b.Pixel(0, 0);
        const double parMm = b.Image()->width() / p.Dessin().LargeurMm();
        const QPoint droit = origine + QPoint(static_cast<int>(std::lround(30 * parMm)), 0);
        const QPoint tourne = origine + QPoint(static_cast<int>(std::lround(30 * parMm * std::cos(M_PI / 6))),
                                               static_cast<int>(std::lround(-30 * parMm * std::sin(M_PI / 6))));
        if (c.angle == 30) {
            EXPECT_TRUE(b.CouleurPres(tourne, Rouge));
            EXPECT_FALSE(b.CouleurPres(droit, Rouge));
            // The page's own angle: a later redraw is turned alike.
            p.Menu("MnuDessinEcran")->trigger();
            EXPECT_TRUE(b.CouleurPres(tourne, Rouge));
            EXPECT_FALSE(b.CouleurPres(droit, Rouge));
        } else if (c.angle == 0) {
            EXPECT_TRUE(b.CouleurPres(droit, Rouge)) << c.reponse;
            EXPECT_FALSE(b.CouleurPres(tourne, Rouge));
        }
    }
}

TEST(Page8, Fonds) {
    struct Cas {
        const char* bouton;
        QColor fond;
        int clair;
    };
    for (const Cas& c : {Cas{"Command5", QColor(255, 255, 255), -1}, Cas{"Command6", QColor(224, 224, 224), -1},
                         Cas{"Command7", QColor(192, 192, 192), -1}, Cas{"Command8", QColor(128, 128, 128), 0}}) {
        Banc b;
        b.Fichier({"", Rec(-20, 0, 0, 5, 3), Rec(20, 0, 0, 0, 3), "", ""});  // black
        Form8& p = b.p8();
        b.Vue(100);
        fs::remove(Fichier_Parametres(b.e));
        QTest::mouseClick(p.Bouton(c.bouton), Qt::LeftButton);
        EXPECT_EQ(b.e.dessin.FondClair, c.clair) << c.bouton;
        EXPECT_EQ(b.PixelEn(b.Pixel(0, 30)), c.fond) << c.bouton;
        // Black is drawn white on the dark background.
        EXPECT_TRUE(b.CouleurPres(b.Pixel(0, 0), c.clair ? QColor(Qt::black) : QColor(Qt::white))) << c.bouton;
        EXPECT_TRUE(fs::exists(Fichier_Parametres(b.e))) << c.bouton;
        EXPECT_EQ(b.journal.size(), 6u);
    }
}

TEST(Page8, EchelleIllisible) {
    // Refused: not a number, or no scale above 0; the shared French message
    // quoting the box's text, the previous scale back in the box and drawn.
    for (const char* texte : {"", "abc", "0", "1e999", " 0 pour cent (%)", "-60", "-", "12.5.3", "20x6", "60 %x",
                              "1e400 %"}) {
        Banc b;
        Form8& p = b.p8();
        b.e.dimensions.Echelle = 60;
        p.EcrireTexte("Text1", texte);
        fs::remove(Fichier_Parametres(b.e));
        const std::string refus = RefusEchelle(texte);
        ASSERT_EQ(refus.rfind(std::string("« ") + texte + " »", 0), 0u) << refus;
        b.t.dialogues.Message(refus);
        QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << texte;
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
        EXPECT_EQ(p.LireTexte("Text1"), " 60   pour cent (%)") << texte;
        EXPECT_EQ(b.e.dimensions.Echelle, 60);
        EXPECT_EQ(b.t.systeme.bips, 2);  // drawn at the previous scale
        EXPECT_TRUE(fs::exists(Fichier_Parametres(b.e)));
        const auto lus = LireParametres(LireTout(Fichier_Parametres(b.e)));
        ASSERT_TRUE(lus.has_value());
        EXPECT_EQ(lus->Echelle, 60) << texte;
    }
    EXPECT_NE(RefusEchelle("abc").find("n'est pas un nombre"), std::string::npos);
    EXPECT_NE(RefusEchelle("-60").find("hors des limites"), std::string::npos);
    // One range, its bounds written as the program writes numbers.
    EXPECT_EQ(RefusEchelle("0  pour cent (%)"),
              "« 0  pour cent (%) » est hors des limites : tapez l'échelle en pour cent entre 0.01 et 100000, par "
              "exemple 100");
    EXPECT_NE(RefusEchelle("200000").find("hors des limites"), std::string::npos);
    // Accepted: a number in any typed form, alone or with the unit the page
    // writes after it.
    for (const auto& [texte, echelle] : {std::pair{" 12,5 ", 12.5}, {"+3", 3.0}, {"120", 120.0},
                                         {" 90   pour cent (%)", 90.0}, {"75%", 75.0}, {"1e2", 100.0}}) {
        Banc b;
        Form8& p = b.p8();
        b.e.dimensions.Echelle = 60;
        p.EcrireTexte("Text1", texte);
        QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Journal().empty()) << texte;
        EXPECT_EQ(b.e.dimensions.Echelle, echelle) << texte;
    }
    // No previous scale either: nothing drawn, nothing saved.
    Banc b;
    Form8& p = b.p8();
    b.e.dimensions.Echelle = 0;
    p.EcrireTexte("Text1", "0");
    fs::remove(Fichier_Parametres(b.e));
    b.t.dialogues.Message(RefusEchelle("0"));
    QTest::mouseClick(p.Bouton("Command8"), Qt::LeftButton);
    EXPECT_EQ(b.t.systeme.bips, 0);
    EXPECT_TRUE(b.journal.empty());
    EXPECT_FALSE(fs::exists(Fichier_Parametres(b.e)));
    // The rotation menu refuses too, before its question.
    b.t.dialogues.Message(RefusEchelle("0"));
    p.Menu("MnuRota")->trigger();
    EXPECT_EQ(b.e.dessin.Rotation_Active, 0);
}

// What the page writes in its scale box, after a load and after an express
// drawing, reads back as the scale in force at the next drawing (one decimal
// kept where it is exact); the unit is taken in any case. Before, 0.04 was
// written "+0" and refused, 0.125 came back as 0.1, 12.55 as 12.6, 33.333333
// as 33.3 and 99999.99 as 100000, and "12.5 POUR CENT" was refused.
TEST(Page8, EchelleRelue) {
    struct Cas {
        double echelle;
        std::string chargement;  // the load step's text
    };
    const Cas cas[] = {
        {0.01, " .01    pour cent (%) "},        {0.04, " .04    pour cent (%) "},
        {0.05, " .05    pour cent (%) "},        {0.125, " .125    pour cent (%) "},
        {12.55, " 12.55    pour cent (%) "},     {33.333333, " 33.333333    pour cent (%) "},
        {99999.99, " 99999.99    pour cent (%) "}, {60, ArrondiTexte(60, 1) + "    pour cent (%) "},
        {12.5, ArrondiTexte(12.5, 1) + "    pour cent (%) "},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TexteEchelleChargement(c.echelle), c.chargement);
        Banc b;
        Form8& p = b.p8();
        b.e.dimensions.Echelle = c.echelle;
        for (const std::string& texte : {TexteEchelleChargement(c.echelle), TexteEchellePage8(b.e)}) {
            p.EcrireTexte("Text1", texte);
            QTest::mouseClick(p.Bouton("Command5"), Qt::LeftButton);
            EXPECT_TRUE(b.t.dialogues.Journal().empty()) << texte;
            EXPECT_EQ(b.e.dimensions.Echelle, c.echelle) << texte;
        }
    }
    for (const char* texte : {"12.5 POUR CENT", "12.5 Pour Cent (%)", "12.5 pour CENT (%)", "12.5   Pour cent"})
        EXPECT_EQ(EchelleDuTexte(texte), 12.5) << texte;
}

// Enter in the scale box redraws at the typed scale as the background
// buttons do, on the background in force, with the pending offsets and the
// labels, and saves the scale with the set-up; a text that gives no scale is
// refused as those buttons refuse it. The reset button still puts back the
// type's own scale.
TEST(Page8, EntreeDansLaBoiteDEchelle) {
    const double x = 40 / 0.6, y = 10 / 0.6;  // 40 mm right of, 10 mm above the origin at 60 %
    Banc b;
    b.Fichier({"", Rec(x - 3, y, 12, 5, 3), Rec(x + 3, y, 12, 0, 3), Rec(x, y - 3, 12, 5, 3),
               Rec(x, y + 3, 12, 0, 3), "", ""});
    b.e.dimensions.Unite_Defaut = 30;
    b.e.dimensions.Unite = 30;
    Form8& p = b.p8();
    b.Vue(60);
    QTest::mouseClick(p.Bouton("Command7"), Qt::LeftButton);  // grey background
    b.journal.clear();
    QLineEdit* boite = p.Texte("Text1");
    for (const double tape : {120.0, 35.0}) {
        fs::remove(Fichier_Parametres(b.e));
        boite->setText(QString::fromStdString(TexteNombre(tape) + "  pour cent (%) "));
        p.Decalage_X_Prevu = 40 * tape / 60;
        p.Decalage_Y_Prevu = -10 * tape / 60;
        QTest::keyClick(boite, Qt::Key_Return);
        EXPECT_EQ(b.e.dimensions.Echelle, tape);
        // The point at the picture's centre, at the typed scale, on the grey.
        const QPoint centre(b.Image()->width() / 2, b.Image()->height() / 2);
        EXPECT_LE((b.Pixel(x, y) - centre).manhattanLength(), 1) << tape;
        EXPECT_TRUE(b.CouleurPres(centre, Rouge)) << tape;
        EXPECT_EQ(b.PixelEn(centre + QPoint(20, 20)), QColor(192, 192, 192)) << tape;
        EXPECT_EQ(b.journal.size(), 6u);  // the label layers
        b.journal.clear();
        const auto lus = LireParametres(LireTout(Fichier_Parametres(b.e)));
        ASSERT_TRUE(lus.has_value());
        EXPECT_EQ(lus->Echelle, tape);
    }
    // No scale in the text: the message, the previous scale back in the box.
    b.t.dialogues.Message(RefusEchelle("abc"));
    boite->setText("abc");
    QTest::keyClick(boite, Qt::Key_Return);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.dimensions.Echelle, 35);
    EXPECT_EQ(p.LireTexte("Text1"), " 35   pour cent (%)");
    // Cmd2: the type's own scale, the offsets back to 0.
    QTest::mouseClick(p.Bouton("Command2"), Qt::LeftButton);
    EXPECT_EQ(b.e.dimensions.Echelle, 100);
    EXPECT_EQ(p.LireTexte("Text1"), " 100   pour cent (%)");
    EXPECT_EQ(b.e.dimensions.Decalage_X, 0);
}

TEST(Page8, IsolerLeDernierGraphisme) {
    Banc b;
    // The program's roads: the generators and the dial geometry they draw with.
    EnregistrerGraphismes(b.e);
    EnregistrerGeometrieCadran(b.e);
    EnregistrerActionsDessin(b.actions, [&](const std::string& s) { b.zone = s; });
    if (!b.e.graphismes.GenerateursFamilles[2]) {
        // No generator of family 2 (type 700) built: a stand-in line.
        EnregistrerGenerateurFamille(b.e, 2, [](Etat& et) {
            OuvrirGraphisme(et);
            AjoutPointFixe(et, 0, 0, 12, 5, 3, "a");
            AjoutPointFixe(et, 30, 30, 12, 0, 3, "b");
        });
    }
    b.e.cadran.Numéro_Indication = 3030;
    Graphismes_Répartition(b.e);
    Form8& p = b.p8();
    b.Vue(60);
    const std::string libelle = b.e.cadran.Catalogue_Indications.Libelle(3030);
    ASSERT_FALSE(libelle.empty());
    auto fois = [&] {
        const std::string f = LireTout(Fichier_XY(b.e));
        int n = 0;
        for (std::size_t i = f.find(libelle); i != std::string::npos; i = f.find(libelle, i + 1)) ++n;
        return n;
    };
    const std::string question = " Voulons-nous  conserver les graphismes tracés avant le dernier ? ";
    for (int i = 0; i < 2; ++i) {
        b.t.dialogues.Message(question, Reponse::Oui);
        QTest::mouseClick(p.Bouton("Command4"), Qt::LeftButton);
        EXPECT_EQ(fois(), i + 2);  // Yes: the last graphism added to what was drawn
    }
    EXPECT_EQ(fois(), 3);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "Oui / Non ? ");
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OuiNonAnnuler);
    EXPECT_EQ(b.journal.size(), 12u);  // the label layers after each
    EXPECT_FALSE(b.t.systeme.sablier);

    b.t.dialogues.Message(question, Reponse::Annuler);
    QTest::mouseClick(p.Bouton("Command4"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(fois(), 3);  // Cancel: nothing computed, nothing redrawn
    EXPECT_EQ(b.journal.size(), 12u);

    const std::string avant = LireTout(Fichier_XY(b.e));
    b.t.dialogues.Message(question, Reponse::Non);
    QTest::mouseClick(p.Bouton("Command4"), Qt::LeftButton);
    EXPECT_EQ(fois(), 1);
    EXPECT_TEXTES_EGAUX(LireTout(Fichier_XY_Efface(b.e)), avant);
    EXPECT_NE(LireTout(Fichier_XY(b.e)).find(TexteOrigine), std::string::npos);
}

TEST(Page8, AideALaConstruction) {
    for (const std::string& epure : {std::string(), std::string("0123456789"), std::string("Épure : ab")}) {
        Banc b;
        Form8& p = b.p8();
        b.e.graphismes.TexteEpure = epure;
        b.t.dialogues.Message(" Aucune donnée de tracé d'épure mémorisée.");
        QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);
    }
    Banc b;
    Form8& p = b.p8();
    b.e.graphismes.TexteEpure = "Épure : abc";  // 11 letters
    b.t.dialogues.Message("Épure : abc");
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);
}

TEST(Page8, MenusEtNavigation) {
    Banc b;
    Form8& p = b.p8();
    // The controls and menus as the page lists them.
    EXPECT_EQ(p.Bouton("Command2")->text().toStdString(), "Cmd2,  R.Z. position image");
    EXPECT_EQ(p.Bouton("Command4")->text().toStdString(), "Cmd4  Isoler dernier graphisme (Test)");
    EXPECT_EQ(p.Bouton("Command3")->text().toStdString(), "<---  P.6    Saisies  indications   Cmd3");
    EXPECT_EQ(p.Case("Check1")->text().toStdString(), "Ck1 Gras /Maigre");
    EXPECT_EQ(p.Bouton("Command8")->toolTip().toStdString(), "Couleur du fond = celle du bouton.");
    EXPECT_EQ(p.Texte("Text1")->toolTip().toStdString(),
              " Echelle,  Pour placer un point de l'image au centre de l'écran , choisir l'échelle, bouger le "
              "pointeur ( forme +)  jusqu'au point à centrer, cliquer sur bton 5 à 8.");
    EXPECT_EQ(p.NomsMenus().size(), 24u);
    EXPECT_EQ(p.Menu("MnuGénérerXYZ")->text().toStdString(),
              "8 - Générer un XYZ pour le logiciel de dessin DesignCad");

    // Each output menu runs the action of its name, which the page registers.
    for (const char* m : {"MnuCopierL_image", "MnuImprimerLécran", "MnuOrientationImprimante", "MnuDessinPano",
                          "MnuPageEtCadre", "Mnu_1_Page_Pano", "MnuMédailon", "MnuGénérerXYZ", "Mnu_texte_xy",
                          "MnuNomUtilisateur", "Mnu_Lire_xy"})
        EXPECT_TRUE(b.actions.Existe(ActionMenuPage8(m))) << m;
    int exports = 0;
    b.actions.Enregistrer(ActionMenuPage8("MnuGénérerXYZ"), [&](Etat&) { ++exports; });
    p.Menu("MnuGénérerXYZ")->trigger();
    EXPECT_EQ(exports, 1);
    for (const char* m : {"MnuTraiit", "MnuTrait3", "mnuTrait2"}) p.Menu(m)->trigger();  // no action

    p.Menu("MnuRetourPage1")->trigger();
    EXPECT_EQ(b.page1, 1);
    b.e.cadran.Liste_Composition = " 3030 : heures";
    p.Menu("MnuCompoDessin")->trigger();
    EXPECT_EQ(b.page1, 2);
    EXPECT_EQ(b.zone, " 3030 : heures");
    EXPECT_EQ(b.t.systeme.bips, 1);
    p.Menu("MnuLieuGéo")->trigger();
    EXPECT_EQ(b.page3, 1);
    EXPECT_EQ(b.e.reglages.Selecteur, 10);
    EXPECT_EQ(b.legende13, "Cmd 13" + CrLf + CrLf + "Pour cadrans solaires" + CrLf + " OK ");
    p.Menu("MnuChoixCadran")->trigger();
    p.Menu("MnuAppelPage5")->trigger();
    p.Menu("MnuChoixIndications")->trigger();
    QTest::mouseClick(p.Bouton("Command3"), Qt::LeftButton);
    EXPECT_EQ(b.journal, (std::vector<std::string>{ActionPage::Page4, ActionPage::Page5Valeurs, ActionPage::Page6,
                                                   ActionPage::Page6}));
    QTest::mouseClick(p.Bouton("Command1"), Qt::LeftButton);
    QTest::mouseClick(p.Bouton("Command10"), Qt::LeftButton);
    EXPECT_EQ(b.quitter, 2);
}

// Menu 11 redraws without the labels, menu 10 writes the labels alone, and
// the bold box doubles the widths of the solid lines.
TEST(Page8, RedessinsEtGras) {
    Banc b;
    b.Fichier({"", Rec(-20, 0, 12, 5, 2), Rec(20, 0, 12, 0, 2), "", ""});
    Form8& p = b.p8();
    b.Vue(100);
    p.Menu("MnuDessinEcran")->trigger();
    EXPECT_TRUE(b.journal.empty());
    EXPECT_EQ(b.t.systeme.bips, 2);
    auto epaisseur = [&] {
        const QPoint o = b.Pixel(0, 0);
        int n = 0;
        for (int y = o.y() - 6; y <= o.y() + 6; ++y) n += b.PixelEn({o.x(), y}) == Rouge;
        return n;
    };
    EXPECT_EQ(epaisseur(), 2);
    p.Case("Check1")->click();
    EXPECT_EQ(b.e.dessin.Gras, -1);
    EXPECT_EQ(epaisseur(), 4);
    EXPECT_EQ(b.journal.size(), 6u);
    p.Case("Check1")->click();
    EXPECT_EQ(b.e.dessin.Gras, 0);
    EXPECT_EQ(epaisseur(), 2);

    b.journal.clear();
    const int bips = b.t.systeme.bips;
    p.Menu("MnuTextiso")->trigger();
    EXPECT_EQ(b.t.systeme.bips, bips);  // no replay
    EXPECT_EQ(epaisseur(), 0);          // the picture cleared
    EXPECT_EQ(b.journal, (std::vector<std::string>{"heures", "nombres", "noms", "disques", "signes", "lettres"}));
}

// What pages 1 and 6 run on page 8 through the table of actions, and the
// computing code's way to its picture.
TEST(Page8, ActionsEtImagePourLesAutresPages) {
    Banc b;
    b.Fichier({"", Rec(-20, 0, 15, 5, 3), Rec(20, 0, 15, 0, 3), "", ""});  // white: drawn black
    EXPECT_FALSE(b.pages->Page8Chargee());
    ASSERT_NE(ImagePage8(b.e), nullptr);  // made at its first use, with its load step
    ASSERT_TRUE(b.pages->Page8Chargee());
    Form8& p = b.pages->Page8();
    EXPECT_EQ(p.LireTexte("Text1"), " 60    pour cent (%) ");

    b.e.dimensions.Echelle = 100;
    b.e.dimensions.Decalage_Y = 0;
    b.e.dessin.FondClair = 0;
    EXPECT_TRUE(b.actions.Executer(b.e, ActionPage::DessinPage8));
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(b.e.dessin.FondClair, -1);
    EXPECT_TRUE(b.CouleurPres(b.Pixel(0, 0), Qt::black));
    EXPECT_EQ(b.PixelEn(b.Pixel(0, 30)), QColor(Qt::white));
    EXPECT_EQ(b.journal, (std::vector<std::string>{"heures", "nombres", "noms", "disques", "signes", "lettres"}));

    // The inscriptions of page 6's express run: at the top left below 140 %.
    auto encreEnHautAGauche = [&] {
        const QImage& im = b.Image()->Image();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(im.pixel(x, y)) < 128) return true;
        return false;
    };
    b.e.cadran.TempsTrace = " Temps pour tracer ces graphismes : 1.5 s.";
    b.e.cadran.Composition_Dessin = " 3030 ";
    b.e.plan.Dg = 12.3456;
    EXPECT_TRUE(b.actions.Executer(b.e, ActionCatalogue::InscriptionsPage8));
    EXPECT_TRUE(encreEnHautAGauche());
    EXPECT_EQ(p.LireTexte("Text1"), TexteEchellePage8(b.e));
    EXPECT_EQ(p.LireTexte("Text3"), " Dg =  12.35°,  Z =  90°,  Phi  =  48.83°");
    b.e.dimensions.Echelle = 140;
    b.actions.Executer(b.e, ActionPage::DessinPage8);
    b.actions.Executer(b.e, ActionCatalogue::InscriptionsPage8);
    EXPECT_FALSE(encreEnHautAGauche());
    EXPECT_EQ(p.LireTexte("Text1"), " 140   pour cent (%)");

    // The erase of the point file clears the picture.
    b.e.dimensions.Echelle = 100;
    b.actions.Executer(b.e, ActionPage::DessinPage8);
    ASSERT_TRUE(b.CouleurPres(b.Pixel(0, 0), Qt::black));
    Fichier_XY_Effacer(b.e);
    EXPECT_FALSE(b.CouleurPres(b.Pixel(0, 0), Qt::black));

    // Page 1's menu only shows the page.
    p.hide();
    b.journal.clear();
    b.actions.Executer(b.e, ActionPage::Page8);
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(b.journal.empty());
}

// captures/page8.png: a known point file on the page, each record in its
// colour where it is mapped, the background between them; then the same on
// the dark background with the colours remapped.
TEST(Page8, Capture) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    Banc b;
    // Eight short thick lines, 25 mm apart, in the colours 0 to 7 (and 8 to
    // 15 a row below), each opened pen up.
    std::vector<std::string> lignes = {""};
    for (int c = 0; c < 16; ++c) {
        const double x = -90 + (c % 8) * 25, y = c < 8 ? 20 : -20;
        lignes.push_back(" ");
        lignes.push_back(" ");
        lignes.push_back(Rec(x, y, c, 5, 4));
        lignes.push_back(Rec(x + 10, y, c, 0, 4));
    }
    lignes.insert(lignes.end(), {"", ""});
    b.Fichier(lignes);
    b.e.dimensions.Echelle = 100;
    b.e.dimensions.Decalage_X = 0;
    b.e.dimensions.Decalage_Y = 0;
    b.actions.Executer(b.e, ActionPage::DessinPage8);
    Form8& p = b.p8();
    QApplication::processEvents();
    ASSERT_TRUE(p.grab().toImage().save(QString::fromStdString((sortie / "page8.png").string())));

    auto verifier = [&](bool clair) {
        for (int c = 0; c < 16; ++c) {
            const double x = -90 + (c % 8) * 25 + 5, y = c < 8 ? 20 : -20;
            const int dessinee = CouleurSurFond(c, clair);
            EXPECT_TRUE(b.CouleurPres(b.Pixel(x, y), CouleurPaletteQt(dessinee))) << c << " " << clair;
            // Between two lines: the background.
            EXPECT_EQ(b.PixelEn(b.Pixel(x + 12.5, y)), clair ? QColor(Qt::white) : QColor(128, 128, 128)) << c;
        }
    };
    verifier(true);
    // White (15) is drawn black on the light background.
    EXPECT_TRUE(b.CouleurPres(b.Pixel(-90 + 7 * 25 + 5, -20), Qt::black));

    b.Vue(100);
    QTest::mouseClick(p.Bouton("Command8"), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(p.grab().toImage().save(QString::fromStdString((sortie / "page8_fond_fonce.png").string())));
    verifier(false);
    // Navy (1) and black (0) on the dark background: blue and white.
    EXPECT_TRUE(b.CouleurPres(b.Pixel(-90 + 25 + 5, 20), CouleurPaletteQt(9)));
    EXPECT_TRUE(b.CouleurPres(b.Pixel(-90 + 5, 20), QColor(Qt::white)));
}

// Page 1's "Cmd 8" draws the point file on page 8 itself, and its menu 8
// shows the page.
TEST(Page8, DepuisLaPage1) {
    banc::Banc b;
    auto catalogue = EnregistrerPagesCatalogue(b.pages, b.actions);
    auto dessin = EnregistrerPageDessin(b.pages, b.actions);
    std::ofstream(Fichier_XY(b.e), std::ios::binary)
        << "\r\n \r\n \r\n" + Rec(-20, 0, 12, 5, 3) + "\r\n" + Rec(20, 0, 12, 0, 3) + "\r\n\r\n\r\n";
    Form1& p1 = b.P1();
    QTest::mouseClick(p1.Bouton("Command8"), Qt::LeftButton);
    ASSERT_TRUE(dessin->Page8Chargee());
    Form8& p = dessin->Page8();
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(b.e.dessin.FondClair, -1);
    const QImage& image = p.Image("Picture1")->Image();
    Surface& s = p.Dessin();
    const double parMm = image.width() / s.LargeurMm();
    auto pixel = [&](double x, double y) {
        const PointPlace q = PlacerPoint(b.e, x, -y, VueEcran(b.e, s));
        return image.pixelColor(static_cast<int>(q.X * parMm), static_cast<int>(q.Y * parMm));
    };
    EXPECT_EQ(pixel(0, 0), Rouge);
    EXPECT_EQ(pixel(0, 10), QColor(Qt::white));

    p.hide();
    p1.Menu("Mnu_Tracé_de_Graphismes")->trigger();
    EXPECT_TRUE(p.isVisible());
}
