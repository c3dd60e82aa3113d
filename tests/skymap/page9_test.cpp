// Page 9 driven offscreen on a screen of a fixed size: its load, the view
// buttons and follow options, the speeds on the animation's timer, stop,
// start, copy, help and the exits.
#include <QPushButton>

#include "banc_pages_ciel.h"
#include "core/textes.h"
#include "skymap/animation_ciel.h"

using namespace banc_ciel_pages;

TEST(Page9, ChargementSelonLEcran) {
    struct Cas {
        double largeur, hauteur;  // screen, pixels
    };
    for (const Cas c : {Cas{1920, 1080}, Cas{1280, 800}}) {
        BancCiel b(c.largeur, c.hauteur);
        b.P1();
        b.e.noyau.AvecRefraction = 0;
        Form9& p = b.P9();
        EXPECT_FALSE(b.pages.Page1Chargee()) << "the load unloads page 1";
        const double L = c.largeur * 15 - 56.7, H = c.hauteur * 15 - 56.7;  // twips
        auto px = [](double twips) { return static_cast<int>(std::lround(twips / 15)); };
        EXPECT_EQ(p.Client()->size(), QSize(px(L), px(H))) << c.largeur;
        EXPECT_EQ(p.Bouton("Command1")->geometry(), QRect(px(L - 705), Twips(120), Twips(705), Twips(405)));
        EXPECT_EQ(p.Widget("Picture1")->geometry(), QRect(px(100), Twips(2940), px(L - 200), px(H - 3300)));
        // The picture's surface has the picture's size at once, grey.
        const QImage i = b.Image();
        EXPECT_EQ(i.size(), p.Widget("Picture1")->size());
        EXPECT_EQ(QColor(i.pixel(i.width() / 2, i.height() / 2)), QColor(192, 192, 192));
        // The map's refraction is put in force by each drawing, not left by the load.
        EXPECT_EQ(b.e.noyau.AvecRefraction, 0);
        EXPECT_EQ(b.e.ciel.vue.Ciel_NomsEtoiles, -1);
        EXPECT_TRUE(p.Option("Option1")->isChecked());
        EXPECT_TRUE(p.Option("Option10")->isChecked());
        for (const char* nom : {"Option3", "Option4", "Option5"}) {
            EXPECT_FALSE(p.Option(nom)->isEnabled()) << nom;
            EXPECT_FALSE(p.Option(nom)->isChecked()) << nom;
        }
        EXPECT_TRUE(p.Option("Option2")->isEnabled());
        EXPECT_EQ(p.Bouton("Command3")->text().toStdString(), "SUD");
        EXPECT_EQ(p.Bouton("Command3")->toolTip().toStdString(), "Azimut SUD");
        EXPECT_EQ(p.Option("Option1")->toolTip().toStdString(), "Raison : +0 minute1");
        // The minute speeds come with the first drawing.
        b.P10();
        Cliquer(p.Bouton("Command3"));
        for (const char* nom : {"Option3", "Option4", "Option5"}) EXPECT_TRUE(p.Option(nom)->isEnabled()) << nom;
    }
}

// The nine direction buttons: the view each sets, a picture drawn each
// time, the two "NORD" buttons drawing the same view.
TEST(Page9, BoutonsDeDirection) {
    struct Cas {
        const char* bouton;
        int vue;
        std::string nom;
        double azimut;
    };
    const Cas cas[] = {
        {"Command13", 1, " NORD-EST", -315}, {"Command6", 2, " EST", -270},       {"Command4", 3, " SUD EST", -225},
        {"Command3", 4, " SUD", 180},        {"Command10", 5, " SUD OUEST", -135}, {"Command8", 6, " OUEST", -90},
        {"Command14", 7, " NORD-OUEST", -45}, {"Command11", 8, " NORD", 0},        {"Command9", 8, " NORD", 0},
    };
    BancCiel b;
    b.Ouvrir();
    Form9& p = b.P9();
    QImage avant = b.Image();
    for (const Cas& c : cas) {
        Cliquer(p.Bouton(c.bouton));
        const VueCiel& v = b.e.ciel.vue;
        EXPECT_EQ(v.Ciel_Vue, c.vue) << c.bouton;
        EXPECT_EQ(v.Ciel_NomVue, c.nom) << c.bouton;
        EXPECT_EQ(v.Ciel_AzVue, c.azimut) << c.bouton;
        const QImage apres = b.Image();
        // Light grey around the sky disc: a map was drawn.
        EXPECT_EQ(QColor(apres.pixel(4, apres.height() - 4)), QColor(224, 224, 224)) << c.bouton;
        if (std::string(c.bouton) == "Command9") EXPECT_EQ(apres, avant) << "the two NORD buttons";
        else EXPECT_NE(apres, avant) << c.bouton;
        avant = apres;
    }
    EXPECT_TRUE(b.t.dialogues.Journal().empty());
}

// The follow options turn the view towards their body; the flag stays set
// through the direction buttons (the view's name becomes the button's, the
// title names the followed view) and through a later visit of the page; the
// zenith button ends it.
TEST(Page9, SuivreLaLuneOuLeSoleil) {
    BancCiel b;
    b.Ouvrir();
    Form9& p = b.P9();
    VueCiel& v = b.e.ciel.vue;
    double azimutLune = 0;
    {
        // The azimuths of the Moon and the Sun are the drawings' working values:
        // read before the clicks' action ends.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p.Option("Option6"));
        EXPECT_EQ(v.Ciel_SuivreLune, -1);
        EXPECT_EQ(v.Ciel_SuivreSoleil, 0);
        EXPECT_EQ(v.Ciel_Vue, 11);
        EXPECT_EQ(v.Ciel_AzVue, b.e.ciel.Ciel_AzVueLune);
        Cliquer(p.Bouton("Command3"));
        EXPECT_EQ(v.Ciel_NomVue, " SUD");
        EXPECT_EQ(v.Ciel_SuivreLune, -1);
        EXPECT_EQ(v.Ciel_AzVue, b.e.ciel.Ciel_AzVueLune);
        EXPECT_NE(v.Ciel_AzVue, 180);
        azimutLune = b.e.ciel.Ciel_AzVueLune;
        Cliquer(p.Option("Option7"));
        EXPECT_EQ(v.Ciel_SuivreSoleil, -1);
        EXPECT_EQ(v.Ciel_SuivreLune, 0);
        EXPECT_EQ(v.Ciel_AzVue, b.e.ciel.Ciel_AzVueSoleil);
        EXPECT_NE(v.Ciel_AzVue, azimutLune);
    }
    p.Selectionner("Option11");
    Cliquer(p.Bouton("Command5"));
    EXPECT_EQ(v.Ciel_Vue, 10);
    EXPECT_EQ(v.Ciel_SuivreLune, 0);
    EXPECT_EQ(v.Ciel_SuivreSoleil, 0);
    EXPECT_EQ(v.Ciel_AzVue, 180);
    EXPECT_EQ(v.Ciel_NomVue, " ZENITH \r\n  EST à gauche  \r\n  SUD vers le bas   \r\n ");
    EXPECT_TRUE(p.Option("Option10")->isChecked());
    EXPECT_EQ(v.Ciel_HautMin, -6);

    // The view state outlives the page.
    Cliquer(p.Option("Option6"));
    Cliquer(p.Bouton("Command16"));
    EXPECT_EQ(b.ciel->Page9Chargee(), nullptr);
    b.Ouvrir();
    Form9& q = b.P9();
    EXPECT_EQ(v.Ciel_SuivreLune, -1);
    EXPECT_EQ(v.Ciel_Vue, 11);
    Cliquer(q.Bouton("Command8"));
    EXPECT_EQ(v.Ciel_NomVue, " OUEST");
    EXPECT_EQ(v.Ciel_AzVue, azimutLune) << "the Moon's, at the same instant";
}

TEST(Page9, DemarrerEtSaBoite) {
    const std::string texte =
        "            Démarrer \r\n  \r\n  Pour voir à l'écran  même en plein jour, les étoiles, \r\n  les planètes, la "
        "Lune, le Soleil, cliquer sur le bouton \r\n  portant le nom du point cardinal qui est devant vous. \r\n  Les "
        "astres seront aux places où vous pourrez, la nuit, \r\n  les observer à l'œil nu ou à la lunette. Ensuite "
        "passer \r\n  une vitesse. Vous pourrez librement regarder dans \r\n  d'autres directions ou couché sur le dos.";
    BancCiel b;
    b.Ouvrir();
    Form9& p = b.P9();
    // A speed option shown selected without its click.
    p.Option("Option5")->setChecked(true);
    b.e.ciel.vue.Ciel_Vitesse = 3;
    b.t.dialogues.Message(texte);
    Cliquer(p.Bouton("Command15"));
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const auto& boite = b.t.dialogues.Journal().back();
    EXPECT_EQ(boite.boutons, Boutons::Information | Boutons::OK);
    EXPECT_EQ(boite.titre, "");
    EXPECT_EQ(b.e.rapport.TexteRapport, texte);
    EXPECT_TRUE(p.Option("Option1")->isChecked());
    EXPECT_EQ(b.e.ciel.vue.Ciel_Vitesse, 0);
    EXPECT_EQ(b.e.ciel.vue.Ciel_Vue, 4);
    EXPECT_EQ(b.e.ciel.vue.Ciel_NomVue, " SUD");
    for (const char* nom : {"Option3", "Option4", "Option5"}) EXPECT_TRUE(p.Option(nom)->isEnabled()) << nom;
    EXPECT_FALSE(b.ciel->Minuterie().isActive());
}

// A day a step: the timer at the pace, then "Stop" ends the run at once with
// one beep and selects "Point mort (arrêt)" and the horizon view.
TEST(Page9, StopPendantUneAnimationDUnJour) {
    BancCiel b;
    b.Ouvrir("31", "12", "2026", "21", "30");
    Form9& p = b.P9();
    Form10& p10 = b.P10();
    p.Selectionner("Option11");
    b.t.horloge.secondes = 100;
    Cliquer(p.Option("Option2"));
    const QTimer& minuterie = b.ciel->Minuterie();
    EXPECT_TRUE(minuterie.isActive());
    EXPECT_TRUE(minuterie.isSingleShot());
    EXPECT_EQ(minuterie.interval(), 800);
    EXPECT_EQ(b.e.ciel.vue.Ciel_Vitesse, 4);
    EXPECT_TRUE(p.Bouton("Command7")->isVisible() || !p.isVisible());
    // The timer fires: the next day at the same hour, then a 2 s pace.
    b.t.horloge.secondes = 100.8;
    b.ciel->PasAnimation();
    EXPECT_EQ(p10.LireTexte("Text1") + p10.LireTexte("Text2") + p10.LireTexte("Text3") + p10.LireTexte("Text4") +
                  p10.LireTexte("Text5"),
              " 1 1 2027 21 30");
    EXPECT_EQ(b.e.reglages.EpoqueEnVigueur.An, 2027);
    EXPECT_EQ(minuterie.interval(), 2000);
    // Early: the timer is armed again for the rest of the wait.
    b.t.horloge.secondes = 102.3;
    b.ciel->PasAnimation();
    EXPECT_EQ(minuterie.interval(), 500);
    EXPECT_EQ(p10.LireTexte("Text1"), " 1");

    Cliquer(p.Bouton("Command7"));
    EXPECT_FALSE(minuterie.isActive());
    EXPECT_FALSE(b.e.ciel.animation.EnCours);
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_TRUE(p.Option("Option1")->isChecked());
    EXPECT_TRUE(p.Option("Option10")->isChecked());
    EXPECT_FALSE(p.Option("Option2")->isChecked());
    EXPECT_EQ(b.e.ciel.vue.Ciel_Vitesse, 0);
    EXPECT_EQ(b.e.ciel.vue.Ciel_Stop, -1);
    EXPECT_EQ(p10.LireTexte("Text1") + p10.LireTexte("Text2") + p10.LireTexte("Text3"), " 1 1 2027");
    // Stop again: nothing more.
    Cliquer(p.Bouton("Command7"));
    EXPECT_EQ(b.t.systeme.bips, 1);
    // A new run after the stop goes on.
    Cliquer(p.Option("Option3"));
    EXPECT_TRUE(minuterie.isActive());
    EXPECT_EQ(b.e.ciel.vue.Ciel_Stop, 0);
    Cliquer(p.Bouton("Command7"));
    EXPECT_EQ(b.t.systeme.bips, 2);
}

// "Point mort (arrêt)" during a run only sets the speed: the run goes on.
// A speed clicked twenty times during a run changes its step, one run.
TEST(Page9, VitessesPendantUneCourse) {
    BancCiel b;
    b.Ouvrir("1", "1", "2000", "12", "0");
    Form9& p = b.P9();
    Cliquer(p.Bouton("Command3"));
    Cliquer(p.Option("Option3"));
    for (int i = 0; i < 20; ++i) Cliquer(p.Option(i % 2 ? "Option3" : "Option5"));
    EXPECT_EQ(b.e.ciel.vue.Ciel_Vitesse, 1);
    Cliquer(p.Option("Option1"));
    EXPECT_EQ(b.e.ciel.vue.Ciel_Vitesse, 0);
    EXPECT_TRUE(b.ciel->Minuterie().isActive());
    b.t.horloge.secondes = 0.8;
    b.ciel->PasAnimation();
    EXPECT_EQ(b.P10().LireTexte("Text5"), " 0");
    EXPECT_TRUE(b.ciel->Minuterie().isActive());
    EXPECT_EQ(b.t.systeme.bips, 0);
    Cliquer(p.Option("Option4"));
    b.t.horloge.secondes = 1.6;
    b.ciel->PasAnimation();
    EXPECT_EQ(b.P10().LireTexte("Text5"), " 5");
    Cliquer(p.Bouton("Command7"));
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_TRUE(b.t.dialogues.Journal().empty());
}

TEST(Page9, CopieAvantToutDessin) {
    BancCiel b;
    b.Ouvrir();
    Form9& p = b.P9();
    b.t.dialogues.Message(
        "L'image est copiée.dans le presse-papier \r\n Par Ctrl V  elle peut se coller dans MsPaint.  \r\n  "
        "Sauvegardée  au format.JPG elle peut s'expédier par e.mail");
    Cliquer(p.Bouton("Command17"));
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "");
    const ImageRGB& i = b.t.pressePapiers.image;
    EXPECT_EQ(i.largeur, p.Widget("Picture1")->width());
    EXPECT_EQ(i.hauteur, p.Widget("Picture1")->height());
    ASSERT_EQ(i.pixels.size(), static_cast<std::size_t>(i.largeur * i.hauteur));
    EXPECT_TRUE(std::all_of(i.pixels.begin(), i.pixels.end(), [](std::uint32_t c) { return c == 0xFFC0C0C0u; }));
    EXPECT_EQ(b.t.systeme.bips, 1);
    // After a drawing the copy holds the map.
    Cliquer(p.Bouton("Command3"));
    b.t.dialogues.MessageContenant("L'image est copiée");
    Cliquer(p.Bouton("Command17"));
    EXPECT_EQ(b.t.pressePapiers.image.pixels[4], 0xFFE0E0E0u);
}

TEST(Page9, TexteDeLAide) {
    const std::string vide = "\r\n\r\n";
    const std::string texte =
        "  La carte du ciel : " + vide +
        " Pour comprendre : les astres sont vus à l'intérieur d'une sphère imaginaire nommée ''Sphère Céleste'', "
        "depuis son centre.   " +
        vide +
        " En bleu cyan :  les méridiens verticaux d'azimut. De 10° en 10° à partir du SUD. Les azimuts des points "
        "cardinaux sont en gras. Ce sont les intersections de plans contenant la verticale de l'observateur,  avec "
        "la Sphère Céleste." +
        vide +
        " En bleu foncé : les parallèles d'almicantarat, ou '' lignes de hauteurs égales''. De 10° en 10° à partir "
        "de l'horizon. L'horizon est en gris. " +
        vide + " En rouge: les lignes de déclinaison, de 10° en 10°. L'équateur céleste est en gras." + vide +
        " En magenta (pourpre) : les lignes d'angles horaires, de 15° en 15° à partir de midi vrai.  Ce sont les "
        "intersections de plans contenant l'axe de la Terre,  avec la Sphère Céleste.    " +
        vide +
        " En rouge  ou noir la ligne de l'écliptique,  trace de l'orbite terrestre sur la sphère céleste.   Les arcs "
        "de 30° sont les arcs des '' signes du calendrier zodiacal'',  exactement des  tiers de saisons.  \r\n";
    BancCiel b;
    b.Ouvrir();
    b.t.dialogues.Message(texte);
    Cliquer(b.P9().Bouton("Command12"));
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK);
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "");
}

// The exits: "Page 1" unloads the page and shows page 1 made again; "Fin"
// and "X" stop a running animation and end the program; the settings
// button shows page 10 and stops.
TEST(Page9, Sorties) {
    {
        BancCiel b;
        b.Ouvrir();
        Form9& p = b.P9();
        Cliquer(p.Option("Option2"));
        b.ciel->Page10().hide();
        Cliquer(p.Bouton("Command2"));
        EXPECT_TRUE(b.P10().isVisible());
        EXPECT_FALSE(b.ciel->Minuterie().isActive());
        EXPECT_EQ(b.t.systeme.bips, 1);
        EXPECT_TRUE(p.Option("Option1")->isChecked());
        Cliquer(p.Option("Option2"));
        Cliquer(p.Bouton("Command16"));
        EXPECT_EQ(b.ciel->Page9Chargee(), nullptr);
        EXPECT_FALSE(b.ciel->Minuterie().isActive());
        EXPECT_EQ(b.t.systeme.bips, 2);
        EXPECT_TRUE(b.pages.Page1Chargee());
        EXPECT_TRUE(b.P1().isVisible());
        EXPECT_EQ(b.quitte, 0);
    }
    {
        // No close box: a close asked by the window system leaves it shown.
        BancCiel b;
        b.Ouvrir();
        EXPECT_FALSE(b.P9().close());
        EXPECT_TRUE(b.P9().isVisible());
        EXPECT_FALSE(b.P9().windowFlags() & Qt::WindowCloseButtonHint);
    }
    for (const char* bouton : {"Command1", "Command18"}) {
        BancCiel b;
        b.Ouvrir();
        Form9& p = b.P9();
        Cliquer(p.Option("Option2"));
        Cliquer(p.Bouton(bouton));
        EXPECT_EQ(b.quitte, 1) << bouton;
        EXPECT_EQ(b.e.ciel.vue.Ciel_Stop, -1) << bouton;
        EXPECT_FALSE(b.ciel->Minuterie().isActive()) << bouton;
        EXPECT_EQ(b.t.systeme.bips, 1) << bouton;
    }
}

// Before any drawing: stop, copy, "Page 1" and a speed; nothing breaks.
TEST(Page9, AvantToutDessin) {
    BancCiel b;
    b.Ouvrir();
    Form9& p = b.P9();
    Cliquer(p.Bouton("Command7"));
    Cliquer(p.Bouton("Command7"));
    EXPECT_EQ(b.t.systeme.bips, 0);
    EXPECT_EQ(QColor(b.Image().pixel(4, 4)), QColor(192, 192, 192)) << "the stop draws nothing";
    Cliquer(p.Bouton("Command16"));
    EXPECT_EQ(b.ciel->Page9Chargee(), nullptr);
    b.Ouvrir();
    Form9& q = b.P9();
    Cliquer(q.Option("Option2"));
    EXPECT_TRUE(b.ciel->Minuterie().isActive());
    EXPECT_EQ(QColor(b.Image().pixel(4, b.Image().height() - 4)), QColor(224, 224, 224));
    Cliquer(q.Bouton("Command7"));
    EXPECT_EQ(b.t.systeme.bips, 1);
}

// Request code 17 through page 3: page 10 loaded hidden with page 3's
// instant, page 9 shown and blank, page 1 made again hidden, page 3 hidden.
TEST(Page9, RequeteDePage3) {
    BancCiel b;
    Form1& p1 = b.P1();
    p1.Menu("MnuCarteDuCiel")->trigger();
    EXPECT_EQ(b.e.reglages.Selecteur, 17);
    Form3& p3 = b.P3();
    p3.EcrireTexte("Text1", "2027");
    p3.EcrireTexte("Text2", "3");
    p3.EcrireTexte("Text3", "21");
    p3.EcrireTexte("Text4", "20");
    p3.EcrireTexte("Text5", "45");
    b.t.dialogues.Message(Question, Reponse::Oui);
    QTest::mouseClick(p3.Bouton("Command13"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    ASSERT_NE(b.ciel->Page10Chargee(), nullptr);
    ASSERT_NE(b.ciel->Page9Chargee(), nullptr);
    Form10& p10 = b.P10();
    Form9& p9 = b.P9();
    EXPECT_FALSE(p10.isVisible());
    EXPECT_TRUE(p9.isVisible());
    const char* attendus[][2] = {{"Text1", " 21"}, {"Text2", " 3"},   {"Text3", " 2027"}, {"Text4", " 20h.UT "},
                                 {"Text5", " 45 mn "}, {"Text6", " 48"}, {"Text7", " 50"},  {"Text8", "N"},
                                 {"Text9", " 2"}, {"Text10", " 20"}, {"Text11", "E"}};
    for (const auto& a : attendus) EXPECT_EQ(p10.LireTexte(a[0]), a[1]) << a[0];
    EXPECT_TRUE(b.pages.Page1Chargee()) << "page 1 made again";
    EXPECT_FALSE(b.P1().isVisible());
    EXPECT_EQ(b.P1().LireTexte("RichTextBox2"), "Paris \r\n 2027") << "with its load step";
    EXPECT_FALSE(p3.isVisible());
    EXPECT_EQ(p9.LireTexte("Text12"), "Paris");
    // Blank until a view button.
    const QImage vide = b.Image();
    EXPECT_EQ(QColor(vide.pixel(4, vide.height() - 4)), QColor(192, 192, 192));
    EXPECT_EQ(QColor(vide.pixel(vide.width() / 2, vide.height() / 2)), QColor(192, 192, 192));
    Cliquer(p9.Bouton("Command3"));
    EXPECT_EQ(b.e.instant.An, 2027);
    EXPECT_EQ(b.e.instant.He, 20.75);
    EXPECT_EQ(QColor(b.Image().pixel(4, vide.height() - 4)), QColor(224, 224, 224));
}

// "Fin" ends the program as it runs, from its event loop, while page 9 (which
// has no close box) is shown: the program's own end, not the bench's count.
TEST(Page9, FinQuitteLaBoucleDuProgramme) {
    for (const char* bouton : {"Command1", "Command18"}) {
        BancCiel b;
        b.pages.Quitter = Pages(b.e, b.actions).Quitter;
        b.Ouvrir();
        Form9& p = b.P9();
        ASSERT_TRUE(p.isVisible());
        QTimer::singleShot(0, &p, [&p, bouton] { Cliquer(p.Bouton(bouton)); });
        // Past this delay the end was refused.
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [] { QCoreApplication::exit(3); });
        garde.start(3000);
        EXPECT_EQ(QCoreApplication::exec(), 0) << bouton;
    }
}
