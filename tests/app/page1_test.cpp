// Page 1 driven offscreen: its controls as built from their table, the report
// area, copy and print, re-show and counters, quitting, the menus and their
// requests through page 3.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>

#include "banc_pages.h"
#include "core/textes.h"
#include "support/textes_compares.h"

using namespace banc;

namespace {
void Cliquer(Formulaire& f, const std::string& bouton) { QTest::mouseClick(f.Bouton(bouton), Qt::LeftButton); }
}  // namespace

TEST(Page1, ChargementEtControles) {
    Banc b;
    Form1& p = b.P1();
    EXPECT_EQ(Texte(p, "RichTextBox2"), "Paris \r\n 2026");
    EXPECT_EQ(Texte(p, "RichTextBox1"), "");
    struct Cas {
        std::string nom, legende;
        int x, y, l, h;
    };
    const Cas cas[] = {
        {"Command1", "Aide      Cmd 1", 120, 0, 795, 1185},
        {"Command7", " Saisies des indications à tracer          Cmd 7", 8280, 0, 1395, 1185},
        {"Command16", "      R&ésultats chiffrés              de procédures de base          Cmd 16", 15840, 120, 2415,
         855},
        {"Command5", " Tests des procédure de calculs (pour programmeurs)   Cmd 5", 0, 1440, 4695, 555},
        {"Command2", "X  ", 480, 240, 735, 375},  // inside Frame1
    };
    for (const Cas& c : cas) {
        QPushButton* bt = p.Bouton(c.nom);
        EXPECT_EQ(bt->text().toStdString(), c.legende);
        EXPECT_EQ(bt->geometry(), QRect(Twips(c.x), Twips(c.y), Twips(c.l), Twips(c.h))) << c.nom;
    }
    EXPECT_EQ(p.Bouton("Command2")->parentWidget(), p.Widget("Frame1"));
    EXPECT_EQ(p.Bouton("Command4")->toolTip().toStdString(),
              " Pour mesure de la déclinaison gnomonique  (Dg) d'un mur par une planchette horizontale et l'azimut du "
              "Soleil");
    EXPECT_NE(p.Bouton("Command9")->styleSheet().indexOf(QStringLiteral("#00ff00")), -1);
    EXPECT_NE(p.Bouton("Command15")->styleSheet().indexOf(QStringLiteral("#00ffff")), -1);
    EXPECT_EQ(p.Widget("RichTextBox1")->geometry(), QRect(16, 160, 1341, 417));
}

TEST(Page1, ZoneDeRapportCopierImprimerReafficher) {
    Banc b;
    Form1& p = b.P1();
    b.e.rapport.TexteRapport = "Ligne 1 \r\n Ligne 2";
    Cliquer(p, "Command14");
    EXPECT_EQ(Texte(p, "RichTextBox1"), "Ligne 1 \r\n Ligne 2");
    Cliquer(p, "Command11");
    EXPECT_EQ(Texte(p, "RichTextBox1"), "");
    EXPECT_EQ(b.e.rapport.TexteRapport, "Ligne 1 \r\n Ligne 2");
    Cliquer(p, "Command14");
    EXPECT_EQ(Texte(p, "RichTextBox1"), "Ligne 1 \r\n Ligne 2");

    const std::string copie =
        " Le texte est copié dans le presse papier et  \r\n  peut se coller dans Word ou ailleur  par Ctrl V ";
    b.t.dialogues.Message(copie);
    p.Menu("MnuCopier")->trigger();
    EXPECT_EQ(b.t.pressePapiers.texte, "Ligne 1 \r\n Ligne 2");
    EXPECT_EQ(b.t.systeme.bips, 1);
    p.Menu("MnuImprimer")->trigger();
    ASSERT_EQ(b.t.imprimante.textes.size(), 1u);
    EXPECT_EQ(b.t.imprimante.textes[0], "Ligne 1 \r\n Ligne 2");
    EXPECT_EQ(b.t.imprimante.titres[0], "Ligne 1") << "the document is named after the report";

    // The about text is shown but not kept: re-show gives an empty area, the
    // copy takes what is shown, the print prints nothing.
    QTest::mouseClick(p.Etiquette("Label2"), Qt::LeftButton);
    const std::string apropos = Texte(p, "RichTextBox1");
    EXPECT_TEXTES_EGAUX(apropos, TexteAPropos());
    EXPECT_EQ(b.e.rapport.TexteRapport, "");
    b.t.dialogues.Message(copie);
    p.Menu("MnuCopier")->trigger();
    EXPECT_TEXTES_EGAUX(b.t.pressePapiers.texte, apropos);
    p.Menu("MnuImprimer")->trigger();
    EXPECT_EQ(b.t.imprimante.textes.size(), 1u);
    Cliquer(p, "Command14");
    EXPECT_EQ(Texte(p, "RichTextBox1"), "");
}

TEST(Page1, TexteModifieDansLaZoneEstCeQuiEstCopie) {
    Banc b;
    Form1& p = b.P1();
    p.EcrireTexte("RichTextBox1", "abc");
    QTest::keyClicks(p.Zone("RichTextBox1"), "Z");
    b.t.dialogues.MessageContenant("presse papier");
    p.Menu("MnuCopier")->trigger();
    EXPECT_NE(b.t.pressePapiers.texte.find('Z'), std::string::npos);
    EXPECT_NE(b.t.pressePapiers.texte.find("abc"), std::string::npos);
}

TEST(Page1, CompteursDAppels) {
    Banc b;
    Form1& p = b.P1();
    b.e.rapport.TexteRapport = "rapport";
    b.t.dialogues.Message(" Voulons  nous compter les appels  des algorithme fondamentaux  ? ", Reponse::Oui);
    p.Menu("MnuAideProgrammeur")->trigger();
    EXPECT_EQ(b.e.noyau.CompterAppels, -1);
    b.e.noyau.CompteursAppels[0] = " 4 Angle_YCK";
    Cliquer(p, "Command14");
    const std::string affichage = Texte(p, "RichTextBox1");
    EXPECT_NE(affichage.find(" N°  0   \t 4 Angle_YCK \r\n "), std::string::npos);
    EXPECT_EQ(b.e.noyau.CompterAppels, 0);
    Cliquer(p, "Command14");
    EXPECT_EQ(Texte(p, "RichTextBox1"), "rapport");
}

TEST(Page1, Quitter) {
    Banc b;
    Form1& p = b.P1();
    Cliquer(p, "Command2");
    EXPECT_EQ(b.t.systeme.bips, 1);
    Cliquer(p, "Command13");
    EXPECT_EQ(b.t.systeme.bips, 2);
    QTest::mouseClick(p.Etiquette("Label1"), Qt::LeftButton);
    QTest::mouseClick(p.Cadre("Frame1"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(b.quitte, 4);
    EXPECT_EQ(b.t.systeme.bips, 2);
}

TEST(Page1, CadrePourQuitterSonEtiquetteEtUnDepot) {
    Banc b;
    Form1& p = b.P1();
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    QWidget* cadre = p.Cadre("Frame1");
    QLabel* l = p.Etiquette("Label1");
    // The label shows whole, on one line, inside the frame and beside the button, not over it.
    EXPECT_EQ(l->text().toStdString(), "Click  sur cette icône.");
    EXPECT_TRUE(cadre->rect().contains(l->geometry())) << "inside the frame";
    EXPECT_FALSE(l->geometry().intersects(p.Bouton("Command2")->geometry())) << "not over the button";
    const QRect texte = l->fontMetrics().boundingRect(l->text());
    EXPECT_LE(texte.width(), l->contentsRect().width());
    EXPECT_LE(l->fontMetrics().height(), l->contentsRect().height());
    // Pixels of the text are drawn in the label's area.
    const QImage image = l->grab().toImage();
    int encre = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) encre += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(encre, 20);

    // A dragged object dropped on the frame or on its label ends the program, as a click.
    for (QWidget* w : {cadre, static_cast<QWidget*>(l)}) {
        EXPECT_TRUE(w->acceptDrops()) << w->objectName().toStdString();
        QMimeData donnees;
        donnees.setText("glissé");
        const QPoint ici = w->rect().center();
        QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &entree);
        EXPECT_TRUE(entree.isAccepted());
        QDropEvent depot(QPointF(ici), Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &depot);
    }
    EXPECT_EQ(b.quitte, 2);
    EXPECT_EQ(b.t.systeme.bips, 0);
}

TEST(Page1, BoutonsDesPagesAVenir) {
    // Buttons whose page or report is not in this version say so, and change nothing.
    Banc b;
    Form1& p = b.P1();
    for (const char* nom : {"Command1", "Command3", "Command7", "Command8", "Command9", "Command10", "Command12",
                            "Command15", "Command5", "Command6", "Command4", "Command16"}) {
        b.t.dialogues.Message(MessageNonDisponible);
        Cliquer(p, nom);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << nom;
    }
    EXPECT_EQ(b.e.cadran.Typca, 700);
    EXPECT_FALSE(b.pages.Page3Chargee());
}

TEST(Page1, PageDesTypesPourLeGraphiqueDeLEquationDuTemps) {
    Banc b;
    Form1& p = b.P1();
    b.Rapport("Form4");
    Cliquer(p, "Command15");
    EXPECT_EQ(b.appels, std::vector<std::string>{"Form4"});
    EXPECT_EQ(b.e.cadran.Typca, 2500);
    EXPECT_EQ(b.e.dimensions.Unite, 0);
    EXPECT_EQ(b.e.plan.Dg, 0);
    EXPECT_EQ(b.e.plan.Z, 0);
}

TEST(Page1, RechargeeApresFermeture) {
    Banc b;
    Form1& p = b.P1();
    b.e.rapport.TexteRapport = "garde";
    p.EcrireTexte("RichTextBox1", "montré");
    b.e.lieu.Lieu = "Ailleurs";
    b.pages.FermerPage1();
    EXPECT_FALSE(b.pages.Page1Chargee());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form1& q = b.P1();
    EXPECT_EQ(Texte(q, "RichTextBox1"), "");
    EXPECT_EQ(b.e.rapport.TexteRapport, "garde");
    // The load step reads the saved set-up again: the small box shows its place.
    EXPECT_EQ(Texte(q, "RichTextBox2"), "Paris \r\n 2026");
}

TEST(Page1, RevientOuElleEtaitDansLEcran) {
    // Page 1 closed (the sky map does it) comes back where it stood; a place
    // that would put part of it off the screen, with the frame a window
    // manager adds (which offscreen does not draw), is moved inside.
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    struct Cas {
        QPoint avant;  // where it is moved before it is closed
        int x;         // the frame's left edge when it comes back
        int y;         // its top: -1 where the page comes back at the same height, -2 as low as the screen keeps it whole
    };
    for (const Cas& c : {Cas{{0, 100}, 0, -1}, Cas{{0, ecran.bottom()}, 0, -2}, Cas{{-40, -30}, 0, 0}}) {
        Banc b;
        Form1& p = b.P1();
        p.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
        p.move(c.avant);
        const int hauteurAvant = p.geometry().top();
        b.pages.FermerPage1();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        b.pages.MontrerPage1();
        Form1& q = b.P1();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&q));
        const QRect cadre = q.CadreDeLaFenetre();
        EXPECT_TRUE(ecran.contains(cadre)) << c.avant.y();
        EXPECT_EQ(cadre.left(), c.x) << c.avant.y();
        if (c.y == -1) {
            EXPECT_EQ(q.geometry().top(), hauteurAvant);
        } else {
            EXPECT_EQ(cadre.top(), c.y == -2 ? ecran.bottom() + 1 - cadre.height() : c.y) << c.avant.y();
        }
    }
}

TEST(Page1, CadransDeDemonstration) {
    Banc b;
    Form1& p = b.P1();
    for (const char* n : {"Fichier_XY_Effacer", "Form8", "Cadran_Oeilleton_700_Huit_UT", "Cadran_Carré_250",
                          "Cadran_Analemmatique_900", "Cadran_De_Berger_2050"})
        b.Rapport(n);
    const std::string fin =
        " Pour le dessin obtenu par le fichier écrit sur le disque dur  cliquer sur  un des boutons  \r\n  du cadre "
        "\"Dessin par fichier\", la couleur du bouton détermine la couleur du fond. \r\n ";
    struct Cas {
        std::string reponse, dessin;
    };
    for (const Cas& c : {Cas{"3", "Cadran_Analemmatique_900"}, Cas{"", ""}, Cas{"7", ""}}) {
        b.appels.clear();
        b.t.dialogues
            .Saisie("1 : Cadran_Oeilleton_700  (du Clos)  \r\n 2 : Cadran_Carré_250  \r\n 3: Cadran_Analemmatique_900  "
                    "\r\n 4: Cadran de berger_2050",
                    c.reponse)
            .Message(fin);
        QTest::mouseClick(p.Bouton("Command10"), Qt::LeftButton);
        std::vector<std::string> attendu = {"Fichier_XY_Effacer"};
        if (!c.dessin.empty()) attendu.push_back(c.dessin);
        attendu.push_back("Form8");
        EXPECT_EQ(b.appels, attendu) << c.reponse;
        EXPECT_EQ(b.e.rapport.TexteRapport, fin);
    }
}

TEST(Page1, EchelleEtPage6ParCommand7) {
    Banc b;
    Form1& p = b.P1();
    b.Rapport("Form6_Liste");
    b.e.dimensions.Unite_Defaut = 30;
    b.e.dimensions.Unite = 45;
    Parametres_Ecrire(b.e);
    b.e.dimensions.Decalage_X = 12;
    QTest::mouseClick(p.Bouton("Command7"), Qt::LeftButton);
    EXPECT_EQ(b.appels, std::vector<std::string>{"Form6_Liste"});
    EXPECT_EQ(b.e.dimensions.Echelle, 70);
    EXPECT_EQ(b.e.dimensions.Decalage_X, 0);
    EXPECT_EQ(b.e.dimensions.Decalage_Y, 0);
    // The scale and the origin are items of the set-up: saved with it.
    const auto lu = LireParametres(b.Parametres());
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Echelle, 70);
    EXPECT_EQ(lu->Decalage_Y, 0);
}

TEST(Page1, DessinDuFichierExistant) {
    Banc b;
    Form1& p = b.P1();
    b.Rapport("Form6_Remplie");
    b.Rapport("Form8_Dessin_Complet");
    QTest::mouseClick(p.Bouton("Command8"), Qt::LeftButton);
    EXPECT_EQ(b.appels, (std::vector<std::string>{"Form6_Remplie", "Form8_Dessin_Complet"}));
    EXPECT_EQ(b.e.dessin.FondClair, -1);
    // Without a saved set-up (the start found none) it does nothing and says
    // nothing; the file is not read again.
    b.appels.clear();
    b.e.reglages.Suite_Parametres = " Non suite";
    QTest::mouseClick(p.Bouton("Command8"), Qt::LeftButton);
    EXPECT_TRUE(b.appels.empty());
}
