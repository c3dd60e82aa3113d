// Page 1's Cmd 10 end to end, offscreen, with the real pages 1 and 8: a fresh
// data folder, a fixed clock, the user's set-up saved first (type 700 at
// Paris). For each choice: the boxes in order, the point file against its
// golden file (also after a second run), the parameters file holding the
// demonstration's set-up and the snapshot copy the user's, the catalogue
// entries, and page 8's picture after a background button, captured as PNG
// with pixels checked where the dial's lines must be. Then the preview of
// demonstration 1 alone, the chooser's refused answers, and the set-ups in
// force before the run that must not stop it.
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/banc_pages.h"
#include "app/dossier_temporaire.h"
#include "banc_demonstrations.h"
#include "catalogue/types_cadrans.h"
#include "dial/calculs_xy.h"
#include "drawing/dessin_ecran.h"
#include "drawing/page8.h"
#include "support/fichier_reference.h"
#include "support/qt/dessin_fichier_xy.h"
#include "support/textes_compares.h"

namespace fs = std::filesystem;

namespace {

const std::string Choix =
    "1 : Cadran_Oeilleton_700  (du Clos)  \r\n 2 : Cadran_Carré_250  \r\n 3: Cadran_Analemmatique_900  \r\n 4: "
    "Cadran de berger_2050";
const std::string Fin =
    " Pour le dessin obtenu par le fichier écrit sur le disque dur  cliquer sur  un des boutons  \r\n  du cadre "
    "\"Dessin par fichier\", la couleur du bouton détermine la couleur du fond. \r\n ";

// The program as main wires it for Cmd 10: the catalogues of the start-up,
// the dial geometry, the drawing's actions, the demonstrations and page 8.
struct Banc : banc::Banc {
    std::unique_ptr<PagesDessin> dessin;
    std::string parametresUtilisateur;

    Banc() {
        Typo_Cadran_Noms(e);
        Typo_Indication_Nom(e);
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        EnregistrerActionsDessin(actions, [](const std::string&) {});
        EnregistrerDemonstrations(actions, e);
        dessin = EnregistrerPageDessin(pages, actions);
        parametresUtilisateur = Parametres();
        P1();  // loaded with the saved set-up, as at start-up
    }

    fs::path Donnees() const { return fs::path(e.reglages.DossierFichiers); }
    std::string FichierXY() const { return LireTout(Fichier_XY(e)); }

    // Cmd 10 answered `reponse`; `explication` the demonstration's box
    // (none when nothing runs). The erase of a missing point file says so.
    // `refusees`: texts typed first, each refused with its message and the
    // choice asked again.
    void Cmd10(const std::string& reponse, const std::vector<std::string>& explication,
               const std::vector<std::pair<std::string, std::string>>& refusees = {}) {
        if (!fs::exists(Fichier_XY(e))) t.dialogues.Message(" Adresse du fichier xy      " + Fichier_XY(e).string());
        for (const auto& [tape, message] : refusees) t.dialogues.Saisie(Choix, tape).Message(message);
        t.dialogues.Saisie(Choix, reponse);
        if (!explication.empty()) t.dialogues.Message(banc_demo::Banc::Texte(explication));
        t.dialogues.Message(Fin);
        QTest::mouseClick(P1().Bouton("Command10"), Qt::LeftButton);
        EXPECT_TRUE(t.dialogues.Epuise()) << reponse;
    }

    Form8& P8() { return dessin->Page8(); }
    QImage Image() { return P8().Image("Picture1")->Image(); }
    // The pixel of page 8's picture where the file's point (x, y) lands in
    // the view of the last replay.
    QPoint Pixel(double x, double y) {
        Surface& s = P8().Dessin();
        const PointPlace q = PlacerPoint(e, x, -y, VueEcran(e, s));
        const double parMm = Image().width() / s.LargeurMm();
        return {static_cast<int>(std::lround(q.X * parMm)), static_cast<int>(std::lround(q.Y * parMm))};
    }
    double PixelsParMm() { return Image().width() / P8().Dessin().LargeurMm(); }
};

bool CouleurPres(const QImage& im, QPoint p, const QColor& c, int rayon = 1) {
    EXPECT_TRUE(im.valid(p)) << p.x() << " " << p.y();
    for (int dy = -rayon; dy <= rayon; ++dy)
        for (int dx = -rayon; dx <= rayon; ++dx)
            if (im.valid(p.x() + dx, p.y() + dy) && im.pixelColor(p.x() + dx, p.y() + dy) == c) return true;
    return false;
}
// A label's ink (black) somewhere in the rectangle of two pixels.
bool EncreDans(const QImage& im, QPoint a, QPoint b) {
    for (int y = std::min(a.y(), b.y()); y <= std::max(a.y(), b.y()); ++y)
        for (int x = std::min(a.x(), b.x()); x <= std::max(a.x(), b.x()); ++x)
            if (im.valid(x, y) && im.pixelColor(x, y).lightness() < 60) return true;
    return false;
}

// The build's test folder, where the tests start (the benches then move to
// a working directory of their own).
const fs::path DossierDesTests = fs::current_path();

fs::path Captures() {
    const fs::path p = DossierDesTests / "captures";
    fs::create_directories(p);
    return p;
}

const QColor Blanc(255, 255, 255);

struct Cas {
    int choix;
    int famille;  // written into the type's catalogue entry
    std::vector<std::string> explication;
    Parametres22 attendus;
    std::function<void(Banc&, const QImage&)> pixels;
};

// The items of the fixed set-up in the saved line (the panel, author and
// composition are the user's).
void VerifierReglage(const std::string& fichier, const Parametres22& a) {
    const std::optional<Parametres22> p = LireParametres(fichier);
    ASSERT_TRUE(p) << fichier;
    EXPECT_EQ(p->Lieu, a.Lieu);
    EXPECT_EQ(p->Typca, a.Typca);
    EXPECT_EQ(p->Phi, a.Phi);
    EXPECT_EQ(p->Lg, a.Lg);
    EXPECT_EQ(p->Dg, a.Dg);
    EXPECT_EQ(p->Z, a.Z);
    EXPECT_EQ(p->Nom_Unite, a.Nom_Unite);
    EXPECT_EQ(p->Unite_Defaut, a.Unite_Defaut);
    EXPECT_EQ(p->Unite, a.Unite);
    EXPECT_EQ(p->Echelle, a.Echelle);
    EXPECT_EQ(p->Va1, a.Va1);
    for (double v : {p->Va2, p->Va3, p->Va4, p->Va5, p->Va6, p->VaLibre1, p->VaLibre2}) EXPECT_EQ(v, 0);
    EXPECT_EQ(p->Decalage_Y, a.Decalage_Y);
}

Parametres22 Ligne(int Typca, double Dg, double Z, const std::string& unite, double U, float Decalage_Y, double Va1) {
    Parametres22 p;
    p.Lieu = "Ussel (Corrèze)";
    p.Typca = Typca;
    p.Phi = 45.5;
    p.Lg = -2.3;
    p.Dg = Dg;
    p.Z = Z;
    p.Nom_Unite = unite;
    p.Unite_Defaut = p.Unite = U;
    p.Echelle = 100;
    p.Va1 = Va1;
    p.Decalage_Y = Decalage_Y;
    return p;
}

std::vector<Cas> LesCas() {
    const QColor rouge = CouleurPaletteQt(12), bleu = CouleurPaletteQt(9), noir = CouleurPaletteQt(0),
                 cyan = CouleurPaletteQt(3), magenta = CouleurPaletteQt(13);
    return {
        {1, 2, banc_demo::ExplicationOeilleton(), Ligne(700, -45, 90, "Côté  du cadran.", 50, 27, 0),
         [=](Banc& b, const QImage& im) {
             // The noon line, the horizon, and nothing above the horizon.
             EXPECT_TRUE(CouleurPres(im, b.Pixel(50, -60), rouge));
             EXPECT_TRUE(CouleurPres(im, b.Pixel(-150, 0), rouge));
             EXPECT_EQ(im.pixelColor(b.Pixel(60, 30)), Blanc);
             EXPECT_EQ(im.pixelColor(b.Pixel(-60, 30)), Blanc);
         }},
        {2, 1, banc_demo::ExplicationCarre(), Ligne(250, -45, 90, "Côté du carré.", 50, 27, 0),
         [=](Banc& b, const QImage& im) {
             // The border, the red 14 h line, the numeral of 12 h below the
             // plate, and the plate empty above the centre.
             EXPECT_TRUE(CouleurPres(im, b.Pixel(-25, 20), noir));
             EXPECT_TRUE(CouleurPres(im, b.Pixel(12.5, -12.85), rouge));
             EXPECT_TRUE(EncreDans(im, b.Pixel(-4.5, -51.2), b.Pixel(-1, -55)));
             EXPECT_EQ(im.pixelColor(b.Pixel(-12, 30)), Blanc);
         }},
        {3, 4, banc_demo::ExplicationAnalemmatique(),
         Ligne(900, 0, 0, " Demi-grand axe de l'ellipse.", 50, -15, 0),
         [=](Banc& b, const QImage& im) {
             // The red squares of 13.5 h to 14.5 h, the ticks of the summer
             // solstice (red) and of the equinoxes (blue towards +x, magenta
             // towards -x), and the ellipse empty between.
             const double s = 50 * std::sin(45.5 * M_PI / 180);
             EXPECT_TRUE(CouleurPres(im, b.Pixel(25, s * std::cos(M_PI / 6)), rouge));
             EXPECT_TRUE(CouleurPres(im, b.Pixel(50 * std::sin(M_PI / 8), s * std::cos(M_PI / 8)), rouge));
             EXPECT_TRUE(CouleurPres(im, b.Pixel(3, 15.19), rouge));
             EXPECT_TRUE(CouleurPres(im, b.Pixel(3, 0), bleu));
             EXPECT_TRUE(CouleurPres(im, b.Pixel(-3, 0), magenta));
             EXPECT_EQ(im.pixelColor(b.Pixel(-25, -20)), Blanc);
         }},
        {4, 9, banc_demo::ExplicationBerger(), Ligne(2050, -28, 90, " Style droit sur le cadran.", 15, 50, 56),
         [=](Banc& b, const QImage& im) {
             // The date lines (red at the equinoxes, cyan between), the
             // Libra glyph above them, the sky above the signs empty.
             EXPECT_TRUE(CouleurPres(im, b.Pixel(0, -30), rouge));
             EXPECT_TRUE(CouleurPres(im, b.Pixel(9.33, -45), cyan));
             EXPECT_TRUE(EncreDans(im, b.Pixel(-1.9, 10.9), b.Pixel(2.5, 7)));
             EXPECT_EQ(im.pixelColor(b.Pixel(15, 20)), Blanc);
         }},
    };
}

}  // namespace

TEST(Cmd10Demonstrations, BoutEnBout) {
    for (const Cas& c : LesCas()) {
        SCOPED_TRACE(c.choix);
        Banc b;
        b.Cmd10(TexteNombreSansBlanc(c.choix), c.explication);
        const std::string nom = "demonstration_" + std::to_string(c.choix) + ".txt";
        ComparerAuFichierDeReference("texts", nom, b.FichierXY());
        b.Cmd10(TexteNombreSansBlanc(c.choix), c.explication);
        ComparerAuFichierDeReference("texts", nom, b.FichierXY());

        // The demonstration's set-up saved; the user's in the snapshot copy
        // made before the first run replaced it.
        VerifierReglage(b.Parametres(), c.attendus);
        EXPECT_EQ(LireTout(b.Donnees() / NomCopieParametres("Paris", 700)), b.parametresUtilisateur);
        EXPECT_EQ(b.e.cadran.Catalogue_Cadrans.Famille(c.attendus.Typca), c.famille);
        EXPECT_EQ(b.P8().LireTexte("Text1"), " 100");
        EXPECT_TRUE(b.P8().isVisible());

        // A background button replays the file with its labels.
        QTest::mouseClick(b.P8().Bouton("Command5"), Qt::LeftButton);
        const QImage im = b.Image();
        const fs::path png = Captures() / ("page8_demo_" + std::to_string(c.choix) + ".png");
        ASSERT_TRUE(im.save(QString::fromStdString(png.string())));
        c.pixels(b, im);
        VerifierReglage(b.Parametres(), c.attendus);  // the replay saved the same set-up
    }
}

// Demonstration 1 draws each point on page 8's picture as it computes it,
// in light magenta, before any replay of the file: the noon line is there,
// red nowhere.
TEST(Cmd10Demonstrations, ApercuSeulAvantLeDessin) {
    Banc b;
    b.Cmd10("1", banc_demo::ExplicationOeilleton());
    const QImage im = b.Image();
    ASSERT_TRUE(im.save(QString::fromStdString((Captures() / "page8_demo_1_apercu.png").string())));
    const Surface& s = b.P8().Dessin();
    const double W = s.LargeurMm(), H = s.HauteurMm(), k = b.PixelsParMm();
    auto pixel = [&](double x, double y) {
        return QPoint(static_cast<int>(std::lround((x + W / 2) * k)), static_cast<int>(std::lround((H / 2 - y - 27) * k)));
    };
    const QColor magenta = CouleurPaletteQt(13);
    EXPECT_TRUE(CouleurPres(im, pixel(50, -60), magenta));
    EXPECT_TRUE(CouleurPres(im, pixel(50, -120), magenta));
    EXPECT_FALSE(CouleurPres(im, pixel(50, -60), CouleurPaletteQt(12), 3));
    EXPECT_FALSE(CouleurPres(im, pixel(60, 30), magenta, 3));
}

// The chooser: only 1 to 4 run a demonstration; a number that merely starts
// the answer counts. Nothing else is drawn or saved.
TEST(Cmd10Demonstrations, ChoixRefuses) {
    for (const char* reponse : {"2.5", "0", "5", "", "-1"}) {
        SCOPED_TRACE(reponse);
        Banc b;
        b.Cmd10(reponse, {});
        EXPECT_EQ(b.FichierXY(), "\r\n");
        EXPECT_TEXTES_EGAUX(b.Parametres(), b.parametresUtilisateur);
        EXPECT_EQ(b.e.cadran.Typca, 700);
    }
    // Beyond any number: refused, asked again; no answer then runs none.
    {
        Banc b;
        b.Cmd10("", {},
                {{"1e400", "« 1e400 » est un nombre trop grand : tapez le numéro du cadran d'étude, par exemple 1"}});
        EXPECT_EQ(b.FichierXY(), "\r\n");
        EXPECT_TEXTES_EGAUX(b.Parametres(), b.parametresUtilisateur);
        EXPECT_EQ(b.e.cadran.Typca, 700);
    }
    // A number followed by letters is not the number: refused, and the choice
    // asked again with the typed text to mend.
    Banc b;
    b.Cmd10("3", banc_demo::ExplicationAnalemmatique(),
            {{"3abc", "« 3abc » : « abc » ne convient pas après le nombre : tapez le numéro du cadran d'étude, par exemple 1"}});
    const auto& journal = b.t.dialogues.Journal();
    const auto relance = std::find_if(journal.begin(), journal.end(), [](const auto& j) { return j.defaut == "3abc"; });
    EXPECT_NE(relance, journal.end());
    EXPECT_EQ(b.e.cadran.Typca, 900);
    ComparerAuFichierDeReference("texts", "demonstration_3.txt", b.FichierXY());
}

// What stands before the run does not stop it: a graph pseudo-type in force,
// the parameters file missing or unreadable (not read again: the set-up in
// force is the one the run starts from, and nothing is said of the file), a
// place whose name is no file name, a scale of 0. The demonstration draws
// and saves its own set-up each time.
TEST(Cmd10Demonstrations, AvantLeLancement) {
    struct Avant {
        const char* nom;
        std::function<void(Banc&)> preparer;
        std::function<void(Banc&)> verifier = {};
    };
    const std::vector<Avant> cas = {
        {"type 2510", [](Banc& b) { b.e.cadran.Typca = 2510; }},
        {"fichier absent", [](Banc& b) { fs::remove(Fichier_Parametres(b.e)); }},
        {"fichier illisible", [](Banc& b) { EcrireTout(Fichier_Parametres(b.e), "pas un réglage\r\n"); }},
        {"lieu hors nom de fichier",
         [](Banc& b) {
             b.e.lieu.Lieu = "Lyon/Est, ../x";
             Parametres_Ecrire(b.e);
             b.parametresUtilisateur = b.Parametres();
             b.t.dialogues.MessageContenant(" Le nom du lieu contient des caractères interdits");
         },
         // The user's set-up kept in the data folder, under a name changed.
         [](Banc& b) {
             const fs::path copie = b.Donnees() / NomCopieSur(NomCopieParametres("Lyon/Est, ../x", 700));
             EXPECT_TEXTES_EGAUX(LireTout(copie), b.parametresUtilisateur);
         }},
        {"échelle 0",
         [](Banc& b) {
             b.e.dimensions.Echelle = 0;
             Parametres_Ecrire(b.e);
         }},
    };
    for (const Avant& a : cas) {
        SCOPED_TRACE(a.nom);
        Banc b;
        a.preparer(b);
        b.Cmd10("2", banc_demo::ExplicationCarre());
        VerifierReglage(b.Parametres(), LesCas()[1].attendus);
        ComparerAuFichierDeReference("texts", "demonstration_2.txt", b.FichierXY());
        if (a.verifier) a.verifier(b);
    }
}
