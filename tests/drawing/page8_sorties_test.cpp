// Page 8's output menus offscreen: the copy on the clipboard at the
// picture's size with its caption, one page printed at the scale of the box,
// the printer set-up, the panel drawn over a dark background, the three
// sheet menus and their refusals of a turned drawing, the sheet shown alone
// on the picture (captures/page8_feuille.png), the export, the listings and
// the author's name kept whole in the parameters file.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/parametres.h"
#include "banc_pages_dessin.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/actions_dessin.h"
#include "drawing/dessin_ecran.h"
#include "drawing/export_xyz.h"
#include "drawing/fichier_xy.h"
#include "drawing/impression_panneau.h"
#include "drawing/page8.h"
#include "drawing/sorties_page8.h"
#include "graphics/accessoires.h"
#include "support/qt/dessin_fichier_xy.h"

namespace fs = std::filesystem;

namespace {

// Page 8 on a screen of 1024 x 768 pixels (the preview of an A4 sheet is then
// reduced three times), the drawing's actions registered as the program
// registers them, the recording printer of A4 paper.
struct Banc : BancPagesDessin {
    std::string zone = "texte de la page 1";  // page 1's report area
    int page1 = 0;
    std::vector<std::string> journal;  // the label layers run, when recorded
    std::unique_ptr<PagesDessin> pages;

    explicit Banc(bool journalDesCouches = true) : BancPagesDessin({1024 * 15, 768 * 15}) {
        EnregistrerActionsDessin(actions, [this](const std::string& s) { zone = s; });
        LiensPage8 l;
        l.MontrerPage1 = [this] { ++page1; };
        l.ZoneRapport = [this](const std::string& s) { zone = s; };
        l.LireZoneRapport = [this] { return zone; };
        pages = std::make_unique<PagesDessin>(e, actions, l);
        pages->Enregistrer(actions);
        if (!journalDesCouches) return;
        for (CoucheEtiquettes c : {CoucheEtiquettes::ChiffresHoraires, CoucheEtiquettes::NombresGraphisme,
                                   CoucheEtiquettes::NomsEtoiles, CoucheEtiquettes::DisquesEtoiles,
                                   CoucheEtiquettes::SignesZodiaque, CoucheEtiquettes::LettresPoints})
            EnregistrerCouche(e, c, [this](Etat&) { journal.push_back("étiquettes"); });
    }
    Form8& p8() { return Page8Montree(*pages); }
    void Menu(const char* nom) { p8().Menu(nom)->trigger(); }
    void Fichier(const std::vector<std::string>& lignes) {
        std::string s;
        for (const std::string& l : lignes) s += l + "\r\n";
        EcrireTout(Fichier_XY(e), s);
    }
    const QImage& Image() { return p8().Image("Picture1")->Image(); }
    double ParMm() { return Image().width() / p8().Dessin().LargeurMm(); }
    QPoint Pixel(double xMm, double yMm) {
        return {static_cast<int>(std::lround(xMm * ParMm())), static_cast<int>(std::lround(yMm * ParMm()))};
    }
    // Pixels of the picture within `r` pixels of a point in mm that satisfy `f`.
    template <class F>
    int Autour(double xMm, double yMm, int r, F&& f) {
        const QPoint c = Pixel(xMm, yMm);
        int n = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (Image().valid(c.x() + dx, c.y() + dy) && f(Image().pixelColor(c.x() + dx, c.y() + dy))) ++n;
        return n;
    }
    // The style the printed sheet drew its line to the paper's point (x, y)
    // with, if it drew one.
    std::optional<int> StyleImprimeVers(double x, double y) {
        const std::string fin = " " + TexteNombreSansBlanc(x) + " " + TexteNombreSansBlanc(y) + " c=";
        std::optional<int> style, trouve;
        for (const std::string& a : t.imprimante.page.appels) {
            if (a.rfind("Style ", 0) == 0) style = std::stoi(a.substr(6));
            if (a.rfind("Ligne ", 0) == 0 && a.find(fin) != std::string::npos) trouve = style;
        }
        return trouve;
    }
    // The drawing of a red line across the origin, drawn on a white picture.
    void DessinRouge() {
        Fichier({"", " ", " ", EnregistrementXY(-50, 0, 12, 5, 3), EnregistrementXY(50, 0, 12, 0, 3), "", ""});
        e.dimensions.Echelle = 100;
        e.dimensions.Decalage_X = 0;
        e.dimensions.Decalage_Y = 0;
        actions.Executer(e, ActionPage::DessinPage8);
        p8().Decalage_X_Prevu = 0;
        p8().Decalage_Y_Prevu = 0;
        p8().EcrireTexte("Text1", "100");
    }
};

bool Sombre(const QColor& c) { return c.lightness() < 100; }
bool Rouge(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }

}  // namespace

// Menu 1: the caption written on the picture 8 mm from the left and 20 mm
// above its foot, then the picture on the clipboard at its own size, a beep
// and the message.
TEST(Page8Sorties, CopieAvecLegende) {
    Banc b;
    b.DessinRouge();
    const double bas = Int(b.p8().Dessin().HauteurMm()) - 20;
    EXPECT_EQ(b.Autour(10, bas + 1.5, 4, Sombre), 0);  // nothing there before
    b.t.dialogues.Message(MessageDessinCopie());
    const int bips = b.t.systeme.bips;
    b.Menu("MnuCopierL_image");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.systeme.bips, bips + 1);
    EXPECT_GT(b.Autour(10, bas + 1.5, 4, Sombre), 0);  // the caption's first letters
    const ImageRGB& copie = b.t.pressePapiers.image;
    EXPECT_EQ(copie.largeur, b.Image().width());
    EXPECT_EQ(copie.hauteur, b.Image().height());
    ASSERT_EQ(copie.pixels.size(), static_cast<std::size_t>(copie.largeur * copie.hauteur));
    // The clipboard holds the picture as it then stands, caption and line.
    const QPoint centre = b.Pixel(b.p8().Dessin().LargeurMm() / 2, b.p8().Dessin().HauteurMm() / 2);
    EXPECT_TRUE(Rouge(QColor::fromRgba(copie.pixels[static_cast<std::size_t>(centre.y() * copie.largeur + centre.x())])));
    const QPoint legende = b.Pixel(10, bas + 1.5);
    int sombres = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            sombres += Sombre(QColor::fromRgba(
                copie.pixels[static_cast<std::size_t>((legende.y() + dy) * copie.largeur + legende.x() + dx)]));
    EXPECT_GT(sombres, 0);
}

// Menu 2: the scale taken from the box, the picture redrawn with its labels
// (the pending offsets not applied), then one page printed at that scale.
TEST(Page8Sorties, ImprimerUnePage) {
    Banc b;
    b.DessinRouge();
    b.p8().EcrireTexte("Text1", "50");
    b.p8().Decalage_X_Prevu = 40;
    b.journal.clear();
    b.Menu("MnuImprimerLécran");
    EXPECT_EQ(b.e.dimensions.Echelle, 50);
    EXPECT_EQ(b.e.dimensions.Decalage_X, 0);
    EXPECT_EQ(b.journal.size(), 6u);
    EXPECT_TRUE(b.t.imprimante.termine);
    // The line at half size about the page's centre.
    bool trouve = false;
    for (const std::string& a : b.t.imprimante.page.appels) trouve |= a.rfind("Ligne 80 148.5 130 148.5", 0) == 0;
    EXPECT_TRUE(trouve);
    EXPECT_EQ(b.e.dessin.feuille.Impression_Page, 0);
}

// Menu 3: the set-up answered landscape, then failing.
TEST(Page8Sorties, OrientationImprimante) {
    Banc b;
    b.t.imprimante.reglage = 2;
    b.Menu("MnuOrientationImprimante");
    EXPECT_EQ(b.e.dessin.feuille.OrientationImprimante, 2);
    b.t.imprimante.reglage = std::nullopt;
    b.t.dialogues.Message(MessageConfigurationImprimante);
    b.Menu("MnuOrientationImprimante");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.dessin.feuille.OrientationImprimante, 2);
    EXPECT_EQ(b.t.imprimante.reglages, 2);
}

// Menu 4 over a drawing turned by a generator refuses once; then it draws
// the panel of three columns into the file and shows it, the light colours
// on the dark background that stays.
TEST(Page8Sorties, PanneauSurFondFonce) {
    Banc b(false);
    b.DessinRouge();
    QTest::mouseClick(b.p8().Bouton("Command8"), Qt::LeftButton);
    ASSERT_EQ(b.e.dessin.FondClair, 0);
    // An angle a generator left is no rotation of page 8: the panel is drawn.
    b.e.noyau.AngleRotation = 12;
    b.t.dialogues.Message(QuestionPanneau, Reponse::Oui).Saisie(QuestionMarge, "18");
    b.t.dialogues.MessageContenant(" Dimension du papier : ").Saisie(QuestionColonnes(), "3");
    const int indication = b.e.cadran.Numéro_Indication;
    b.Menu("MnuDessinPano");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    // The panel is drawn into the file; the indication chosen on page 6
    // stays the one page 7 composes.
    const std::string panneau = b.e.cadran.Catalogue_Indications.Libelle(4810);
    ASSERT_FALSE(panneau.empty());
    EXPECT_NE(LireTout(Fichier_XY(b.e)).find(panneau), std::string::npos);
    EXPECT_EQ(b.e.cadran.Numéro_Indication, indication);
    EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, "3");
    EXPECT_EQ(b.e.dessin.FondClair, -1);
    // The panel's right border, x = 1.5 x 174 = 261 mm, in maroon (4) on
    // the dark grey background; the centre of the picture at Echelle 100.
    Surface& s = b.p8().Dessin();
    const double xBord = s.LargeurMm() / 2 + 261, yMilieu = s.HauteurMm() / 2 + 50;
    if (xBord < s.LargeurMm()) {
        EXPECT_GT(b.Autour(xBord, yMilieu, 1, [](const QColor& c) { return c == CouleurPaletteQt(4); }), 0);
    }
    const double xBordGauche = s.LargeurMm() / 2 - 87;  // the middle sheet's left border
    EXPECT_GT(b.Autour(xBordGauche, yMilieu, 1, [](const QColor& c) { return c == CouleurPaletteQt(4); }), 0);
    EXPECT_EQ(b.Image().pixelColor(b.Pixel(xBordGauche + 20, yMilieu)), QColor(128, 128, 128));
}

// Menus 5, 6 and 7 refuse on every click while the rotation menu was
// answered 30, and menu 4 once; answered 0, they print.
TEST(Page8Sorties, FeuillesRefuseesTantQueLeDessinEstTourne) {
    Banc b;
    b.DessinRouge();
    const std::string rotation = " Sprim = " + ArrondiTexte(b.e.plan.Sprim, 1) + CrLf +
                                 "Rotation de la PGPD, sens anti horloge en degrés : ";
    b.t.dialogues.Saisie(rotation, "30");
    b.Menu("MnuRota");
    for (int i = 0; i < 2; ++i)
        for (const char* m : {"MnuPageEtCadre", "Mnu_1_Page_Pano", "MnuMédailon"}) {
            b.t.dialogues.Message(MessageSansRotation);
            b.Menu(m);
            EXPECT_TRUE(b.t.dialogues.Epuise()) << m;
        }
    EXPECT_EQ(b.t.imprimante.pages, 0);
    b.t.dialogues.Saisie(rotation, "30");
    b.Menu("MnuRota");
    b.t.dialogues.Message(MessageSansRotation);
    b.Menu("MnuDessinPano");
    EXPECT_TRUE(b.t.dialogues.Epuise());

    b.t.dialogues.Saisie(rotation, "0");
    b.Menu("MnuRota");
    // The red line, and a frame record (its style 10) that prints only with
    // the frame: on the middle sheet of five columns, at paper (125, 48.5).
    b.Fichier({"", " ", " ", EnregistrementXY(-50, 0, 12, 5, 3), EnregistrementXY(50, 0, 12, 0, 3),
               EnregistrementXY(-20, 100, 9, 5, 2), EnregistrementXY(20, 100, 9, 10, 2), "", ""});
    b.e.dimensions.Nombre_Colonnes_Panneau = "5";
    b.e.dessin.Marge_Demandee = 18;
    b.e.dessin.feuille.Marge_Feuille = 18;
    struct Cas {
        const char* menu;
        int styleDuCadre;        // 0: the frame printed, 5: pen up
        std::size_t etiquettes;  // label layers run on the picture before the sheet
    };
    for (const Cas& c : {Cas{"MnuPageEtCadre", 0, 0}, Cas{"Mnu_1_Page_Pano", 5, 6}}) {
        b.journal.clear();
        b.t.imprimante.pages = 0;
        b.t.imprimante.page.appels.clear();
        b.t.dialogues.Saisie(QuestionColonne, "3").Saisie(QuestionLigne, "3");
        b.Menu(c.menu);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.menu;
        EXPECT_EQ(b.t.imprimante.pages, 1) << c.menu;
        EXPECT_EQ(b.StyleImprimeVers(125, 48.5), c.styleDuCadre) << c.menu;
        EXPECT_EQ(b.journal.size(), c.etiquettes) << c.menu;
        EXPECT_EQ(b.e.dimensions.Echelle, 100) << c.menu;  // from the box, kept after the sheet
    }
}

// Menu 7: the sheet printed with its frame and drawn alone, reduced three
// times, on the picture, with its column and row; captures/page8_feuille.png.
TEST(Page8Sorties, FeuilleIsoleeALEcran) {
    const fs::path sortie = fs::current_path() / "captures";
    fs::create_directories(sortie);
    Banc b(false);
    b.DessinRouge();
    // The red line across the origin, and one lying in the top margin band of
    // the middle sheet (8.5 mm from the paper's top).
    b.Fichier({"", " ", " ", EnregistrementXY(-50, 0, 12, 5, 3), EnregistrementXY(50, 0, 12, 0, 3), " ", " ", EnregistrementXY(-20, 140, 9, 5, 2),
               EnregistrementXY(20, 140, 9, 0, 2), EnregistrementXY(-20, 100, 9, 5, 2), EnregistrementXY(20, 100, 9, 10, 2),
               "", ""});
    b.e.dimensions.Nombre_Colonnes_Panneau = "5";
    b.e.dessin.Marge_Demandee = 18;
    b.e.dessin.feuille.Marge_Feuille = 18;
    b.e.dimensions.Echelle = 60;
    b.t.dialogues.Saisie(QuestionColonne, " 3").Saisie(QuestionLigne, " 3");
    b.Menu("MnuMédailon");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.imprimante.pages, 1);
    EXPECT_EQ(b.e.dessin.feuille.Apercu_Feuille, 0);
    EXPECT_EQ(b.StyleImprimeVers(125, 48.5), 0);  // with its frame
    EXPECT_EQ(b.e.dimensions.Echelle, 60);
    QApplication::processEvents();
    ASSERT_TRUE(b.p8().grab().toImage().save(QString::fromStdString((sortie / "page8_feuille.png").string())));

    // The line from paper x 55 to 155 at y 148.5, at a third plus 5 mm.
    EXPECT_GT(b.Autour(105.0 / 3 + 5, 148.5 / 3 + 5, 1, Rouge), 0);
    EXPECT_GT(b.Autour(60.0 / 3 + 5, 148.5 / 3 + 5, 1, Rouge), 0);
    EXPECT_EQ(b.Autour(165.0 / 3 + 5, 148.5 / 3 + 5, 2, Rouge), 0);
    // The line in the margin band: green on the picture (dotted, so somewhere
    // along it), not its own blue.
    int verts = 0, bleus = 0;
    for (double x = 85; x <= 125; x += 1) {
        verts += b.Autour(x / 3 + 5, 8.5 / 3 + 5, 1, [](const QColor& c) { return c == CouleurPaletteQt(2); });
        bleus += b.Autour(x / 3 + 5, 8.5 / 3 + 5, 1, [](const QColor& c) { return c == CouleurPaletteQt(9); });
    }
    EXPECT_GT(verts, 0);
    EXPECT_EQ(bleus, 0);
    // "Colonne : 3, ligne : 3" at (15, 15).
    EXPECT_GT(b.Autour(17, 17, 6, Sombre), 0);
    // The screen's own drawing is gone: the origin at the picture's centre.
    Surface& s = b.p8().Dessin();
    EXPECT_EQ(b.Autour(s.LargeurMm() / 2 + 30, s.HauteurMm() / 2, 2, Rouge), 0);
}

// Menu 8: the common name accepted, or refused and cancelled (the export
// then names the file after the type); the points shown on page 1.
TEST(Page8Sorties, Export) {
    Banc b;
    b.Fichier({"", " ", " ", EnregistrementXY(-50, 0, 12, 5, 3), EnregistrementXY(50, 0, 12, 0, 3), "", ""});
    const std::string nom = b.e.cadran.Catalogue_Cadrans.NomVulgaire(700);
    const std::string question = "Voullons nous ce nom pour le fichier ? " + CrLf + nom;
    b.t.dialogues.Message(question, Reponse::Non).Saisie(QuestionNomXYZ, "");
    b.t.dialogues.MessageContenant(MessageXYZEcrit);
    b.Menu("MnuGénérerXYZ");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.dessin.NomFichierXYZ, NomFichierXYZSur("", 700));
    EXPECT_TRUE(fs::exists(b.dossier.Donnees() / (NomFichierXYZSur("", 700) + ".XYZ")));
    EXPECT_NE(b.zone.find("-50"), std::string::npos);
    b.t.dialogues.Message(question, Reponse::Oui).MessageContenant(MessageXYZEcrit);
    b.Menu("MnuGénérerXYZ");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.dessin.NomFichierXYZ, NomFichierXYZSur(nom, 700));
    EXPECT_TRUE(fs::exists(b.dossier.Donnees() / (b.e.dessin.NomFichierXYZ + ".XYZ")));
}

// The listings: page 1's report text kept in TexteRapport and the area
// emptied, then page 1's listing run and its text shown there; the top menu
// also shows page 1, menu 9 does not.
TEST(Page8Sorties, Listings) {
    Banc b;
    std::vector<std::string> vus;  // TexteRapport and the area when the listing starts
    b.actions.Enregistrer(ActionListeFichierXY, [&](Etat& e) {
        vus.push_back(e.rapport.TexteRapport + "|" + b.zone);
        e.rapport.TexteRapport = "liste";
    });
    b.Menu("Mnu_texte_xy");
    EXPECT_EQ(b.page1, 0);
    EXPECT_EQ(b.zone, "liste");
    b.zone = "autre";
    b.Menu("Mnu_Lire_xy");
    EXPECT_EQ(b.page1, 1);
    EXPECT_EQ(b.zone, "liste");
    EXPECT_EQ(vus, (std::vector<std::string>{"texte de la page 1|", "autre|"}));
}

// Menu 13: the name typed is saved and reads back whole from the parameters
// file, whatever it holds; the file always reads back.
TEST(Page8Sorties, AuteurGardeDansLesParametres) {
    Banc b;
    Parametres_Ecrire(b.e);
    for (const std::string nom : {"Dupont, Durand", "l'atelier \"Gnomon\"", "première\nseconde", "©", ""}) {
        b.t.dialogues.Saisie(QuestionAuteur, nom);
        b.Menu("MnuNomUtilisateur");
        const std::string attendu = b.e.dimensions.AuteurDessin;
        EXPECT_EQ(attendu.empty(), nom.empty());
        const auto lu = LireParametres(LireTout(Fichier_Parametres(b.e)));
        ASSERT_TRUE(lu.has_value()) << nom;
        EXPECT_EQ(lu->AuteurDessin, attendu) << nom;
        b.e.dimensions.AuteurDessin = "autre";
        Parametres_Lire(b.e);
        EXPECT_EQ(b.e.dimensions.AuteurDessin, attendu) << nom;
    }
}
