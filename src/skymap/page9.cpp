/*
 * Builds the sky map page from a fixed table of controls, wires each button and option to a
 * handler, and turns clicks into changes of the shared view state `e.ciel.vue`, followed by a
 * redraw. Every redraw runs `VueDuCiel_Reglages`, then `VueDuCiel`, inside `ExecuterAction`.
 * `Chargement` must run before the first drawing, because it gives the window and the picture
 * their screen sizes. The speed options write `Ciel_Vitesse` and start the animation held by
 * `PagesCarteCiel`. `Command7` stops it, and the buttons that leave the page go through `Command7`
 * first.
 */
#include "skymap/page9.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/textes.h"
#include "platform/qt/plateforme_qt.h"
#include "skymap/carte_ciel.h"
#include "skymap/carte_ciel_page.h"

namespace {

using G = GenreControle;

// Colours of the page (&HBBGGRR).
constexpr long Rose = 0xFFC0FF;
constexpr long Gris = 0xC0C0C0;
constexpr long Jaune = 0x00FFFF;
constexpr long VertClair = 0xC0FFC0;
constexpr long JauneClair = 0xC0FFFF;
constexpr long JaunePale = 0x80FFFF;
constexpr long BleuClair = 0xFFC0C0;
constexpr long Blanc = 0xFFFFFF;
constexpr long CyanPale = 0xFFFFC0;
constexpr long GrisClair = 0xE0E0E0;
constexpr long Saumon = 0xC0E0FF;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Built once, on the first call, and shared by every Form9. Options name their frame (Frame1,
// Frame2, Frame3) in their last field, so renaming a frame means renaming it in each of its
// options' entries too.
const std::vector<Controle>& ControlesForm9() {
    static const std::vector<Controle> t = {
        {G::Image, "Picture1", "", 120, 2940, 16395, 5820, Gris, "Arial", 9.75},
        {G::Bouton, "Command3", "SUD", 4680, 20, 1215, 400, Jaune, "Arial", 9.75, false, "Azimut SUD"},
        {G::Bouton, "Command4", "SUD-EST", 3720, 240, 855, 300, VertClair, "", 0, false, "Azimut SUD EST "},
        {G::Bouton, "Command10", "SUD-OUEST", 6120, 240, 1095, 300, VertClair, "", 0, false, "Azimut SUD OUEST"},
        {G::Bouton, "Command6", "EST", 2640, 600, 855, 400, Jaune, "Arial", 9.75, false, "Azimut EST"},
        {G::Bouton, "Command8", "OUEST", 7320, 480, 1095, 400, Jaune, "Arial", 9.75, false, "Azimut OUEST"},
        {G::Bouton, "Command13", "NORD-EST", 1680, 1080, 975, 300, VertClair, "", 0, false, "Azimut NORD EST"},
        {G::Bouton, "Command14", "NORD-OUEST", 8280, 960, 1215, 300, VertClair, "", 0, false, "Azimut NORD OUEST"},
        {G::Bouton, "Command11", "NORD", 840, 1680, 975, 400, Jaune, "Arial", 9.75, false, "Azimut NORD"},
        {G::Bouton, "Command9", "NORD", 9120, 1320, 975, 400, Jaune, "Arial", 9.75, false, "Azimut NORD"},
        {G::Bouton, "Command5", "Couché sur le dos", 9720, 1920, 1695, 400, Jaune, "Arial", 8.25, false,
         " ZENITH ( Tête)"},
        {G::Cadre, "Frame3", "Fr.3", 9840, 0, 3375, 1095, Rose},
        {G::Option, "Option8", " En regardant  sous l'horizon  8", 120, 240, 3135, 255, Rose, "", 0, false,
         " Almicatarat -22", "Frame3"},
        {G::Option, "Option10", "En regardant vers l'horizon 10", 120, 480, 3135, 255, Rose, "", 0, false,
         " Almicatarat 0", "Frame3"},
        {G::Option, "Option11", "En regardant vers le zénith 11", 120, 720, 3135, 255, Rose, "", 0, false,
         "Almicatarat 45°", "Frame3"},
        {G::Cadre, "Frame2", "Suivre        F.2", 180, 2160, 1635, 735, Rose},
        {G::Option, "Option6", " Lune     Opt 6", 0, 180, 1455, 195, Rose, "", 0, false, "Azimut de la Lune", "Frame2"},
        {G::Option, "Option7", " Soleil     Opt 7", 0, 480, 1455, 195, Rose, "", 0, false, " Azimut du Soleil",
         "Frame2"},
        {G::Cadre, "Frame1", "Vitesse   Fr.1", 6840, 1440, 2175, 1215, Rose, "", 0, false,
         " Vitesses  de défilement des astres."},
        {G::Option, "Option1", "Point mort (arrêt)", 300, 240, 1635, 195, JauneClair, "", 0, false,
         "Raison : +0 minute1", "Frame1"},
        // The speeds' options a little wider than the original's, room for
        // their digit beside the round button.
        {G::Option, "Option3", "1", 120, 540, 450, 195, Rose, "", 0, false, "Raison : +1 minute", "Frame1"},
        {G::Option, "Option4", "2", 840, 540, 450, 195, Rose, "", 0, false, "Raison : +5 minutes", "Frame1"},
        {G::Option, "Option5", "3", 1620, 540, 450, 195, Rose, "", 0, false, "Raison : +30 minutes", "Frame1"},
        {G::Option, "Option2", "Même heure J+1", 360, 900, 1635, 195, Rose, "", 0, false, " Raison : + 24 heures",
         "Frame1"},
        {G::Bouton, "Command7", "Stop", 4920, 1320, 735, 400, JaunePale, "", 0, false, "Arrêt de l'animation."},
        {G::Bouton, "Command15", "Démarrer", 6720, 1080, 1095, 255, BleuClair},
        {G::Bouton, "Command12", " ?", 3960, 1320, 495, 400, Blanc},
        {G::Bouton, "Command2", "Choisir: Lieu, date, constellation, taille des  astres, etc..       Cmd 2", 0, 20,
         2535, 645, CyanPale, "Arial", 8.25},
        {G::Bouton, "Command17", " Copier l'image      Cmd 17 ", 0, 720, 1155, 555, GrisClair},
        {G::Bouton, "Command16", "Page 1", 2520, 20, 735, 255, Blanc},
        {G::Bouton, "Command1", "Fin", 16560, 120, 705, 405, BleuClair},
        {G::Bouton, "Command18", "X", 8760, 20, 555, 375, BleuClair, "MS Sans Serif", 13.5, true},
        {G::Texte, "Text12", "", 3720, 840, 2895, 400, FondDefaut, "Arial", 9.75},
        {G::Texte, "Text1", "", 3240, 1920, 3255, 285, Saumon},
    };
    return t;
}
#pragma GCC diagnostic pop

// Twips (kept as the page computes them, with fractions) to pixels.
int Pixels(double twips) { return std::max(static_cast<int>(std::lround(twips / 15)), 1); }

}  // namespace

// `ligneVide`, two CrLf pairs, leaves a blank line between the paragraphs of the help box.
std::string TexteAideCarte() {
    const std::string ligneVide = "\r\n\r\n";
    return "  La carte du ciel : " + ligneVide +
           " Pour comprendre : les astres sont vus à l'intérieur d'une sphère imaginaire nommée ''Sphère "
           "Céleste'', depuis son centre.   " +
           ligneVide +
           " En bleu cyan :  les méridiens verticaux d'azimut. De 10° en 10° à partir du SUD. Les azimuts des points "
           "cardinaux sont en gras. "
           "Ce sont les intersections de plans contenant la verticale de l'observateur,  avec la Sphère Céleste." +
           ligneVide +
           " En bleu foncé : les parallèles d'almicantarat, ou '' lignes de hauteurs égales''. De 10° en 10° à "
           "partir de l'horizon. L'horizon est en gris. " +
           ligneVide + " En rouge: les lignes de déclinaison, de 10° en 10°. L'équateur céleste est en gras." +
           ligneVide +
           " En magenta (pourpre) : les lignes d'angles horaires, de 15° en 15° à partir de midi vrai.  "
           "Ce sont les intersections de plans contenant l'axe de la Terre,  avec la Sphère Céleste.    " +
           ligneVide +
           " En rouge  ou noir la ligne de l'écliptique,  trace de l'orbite terrestre sur la sphère céleste.  "
           " Les arcs de 30° sont les arcs des '' signes du calendrier zodiacal'',  exactement des  tiers de "
           "saisons.  \r\n";
}

// Shown by `Command15_Click`, which also stores it as the report text.
std::string TexteDemarrer() {
    return "            Démarrer" + CrLf + CrLf + " Pour voir à l'écran  même en plein jour, les étoiles," + CrLf +
           " les planètes, la Lune, le Soleil, cliquer sur le bouton" + CrLf +
           " portant le nom du point cardinal qui est devant vous." + CrLf +
           " Les astres seront aux places où vous pourrez, la nuit," + CrLf +
           " les observer à l'œil nu ou à la lunette. Ensuite passer" + CrLf +
           " une vitesse. Vous pourrez librement regarder dans" + CrLf + " d'autres directions ou couché sur le dos.";
}

std::string MessageImageCopiee() {
    return "L'image est copiée.dans le presse-papier" + CrLf + "Par Ctrl V  elle peut se coller dans MsPaint. " +
           CrLf + " Sauvegardée  au format.JPG elle peut s'expédier par e.mail";
}

Form9::Form9(PagesCarteCiel& pages)
    : Formulaire("Carte du ciel vu,                                                  Page 9", 16995, 9090),
      pages_(pages),
      e(pages.e) {
    // No minimise, maximise or close box: the page is left by its buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The lookups by name below (`Texte`, `Option`, `Bouton`, `Image`) find the controls created
    // here, so this call comes first.
    Construire(ControlesForm9());
    DeclarerChamps({ChampResultat("Text12"), ChampResultat("Text1")});
    QPalette p = Client()->palette();
    p.setColor(QPalette::Window, CouleurQt(Rose));
    Client()->setPalette(p);
    Client()->setAutoFillBackground(true);
    Texte("Text12")->setAlignment(Qt::AlignCenter);
    // `setChecked` does not emit `clicked`, so these two starting choices run no handler and draw
    // nothing at construction.
    Option("Option10")->setChecked(true);
    Option("Option1")->setChecked(true);

    // Each button's `clicked` signal calls the member pointer `h`, captured by value for the life
    // of the connection.
    auto clic = [this](const std::string& nom, void (Form9::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command13", &Form9::Command13_Click);
    clic("Command6", &Form9::Command6_Click);
    clic("Command4", &Form9::Command4_Click);
    clic("Command3", &Form9::Command3_Click);
    clic("Command10", &Form9::Command10_Click);
    clic("Command8", &Form9::Command8_Click);
    clic("Command14", &Form9::Command14_Click);
    clic("Command11", &Form9::Command11_Click);
    clic("Command9", &Form9::Command9_Click);
    clic("Command5", &Form9::Command5_Click);
    clic("Command7", &Form9::Command7_Click);
    clic("Command1", &Form9::Command1_Click);
    clic("Command18", &Form9::Command18_Click);
    clic("Command16", &Form9::Command16_Click);
    clic("Command2", &Form9::Command2_Click);
    clic("Command17", &Form9::Command17_Click);
    clic("Command12", &Form9::Command12_Click);
    clic("Command15", &Form9::Command15_Click);
    // Option8, Option10 and Option11 get no handler: the drawing reads their checked state when it
    // runs. Because code that checks an option does not emit `clicked`, `Selectionner` calls the
    // handlers itself.
    auto option = [this](const std::string& nom, void (Form9::*h)()) {
        QObject::connect(Option(nom), &QRadioButton::clicked, this, [this, h] { (this->*h)(); });
    };
    option("Option6", &Form9::Option6_Click);
    option("Option7", &Form9::Option7_Click);
    option("Option1", &Form9::Option1_Click);
    option("Option3", &Form9::Option3_Click);
    option("Option4", &Form9::Option4_Click);
    option("Option5", &Form9::Option5_Click);
    option("Option2", &Form9::Option2_Click);
}

template <class F>
void Form9::Traiter(F&& f) {
    // Every drawing of the page goes through `ExecuterAction` with the shared state.
    ExecuterAction(e, std::forward<F>(f));
}

// Refusing the close event keeps the page open even when the window manager asks to close it, on
// top of the flags that remove the close box.
void Form9::closeEvent(QCloseEvent* ev) { ev->ignore(); }

Surface& Form9::Dessin() { return Image("Picture1")->Dessin(); }

void Form9::Chargement() {
    // The link can be empty; then page 1 is simply left as it is.
    if (pages_.liens.FermerPage1) pages_.liens.FermerPage1();
    // The map takes the room the screen leaves the page: seen whole, its
    // picture scaled to it.
    const TailleEcran ecran = PlaceSurLEcran(e.plateforme.systeme->Ecran());
    // One millimetre's worth of twips is taken off each screen dimension before the window is
    // sized.
    const double hauteur = ecran.hauteur - TwipsParMm;
    const double largeur = ecran.largeur - TwipsParMm;
    Client()->setFixedSize(Pixels(largeur), Pixels(hauteur));
    QPushButton* fin = Bouton("Command1");
    // 705 is Fin's width in the table, so the button's right edge sits on the page's right edge.
    fin->move(Pixels(largeur - 705), fin->y());
    ImagePersistante* image = Image("Picture1");
    // The picture keeps 100 twips of margin on each side and leaves 3300 twips above for the
    // buttons. For example, with `largeur` at 19000 the picture is 18800 twips wide, which is 1253
    // pixels after `Pixels` divides by 15 and rounds.
    image->setGeometry(Pixels(100), image->y(), Pixels(largeur - 200), Pixels(hauteur - 3300));
    // The picture takes its size now, shown or not, so that a drawing made
    // before the page shows has the page's size.
    QResizeEvent taille(image->size(), QSize());
    // `sendEvent` delivers the resize at once, so the picture's surface has its new size before
    // any drawing.
    QCoreApplication::sendEvent(image, &taille);
    move(0, 0);
    // The refraction of the map's altitudes is the map's own working mode,
    // put in force by each drawing (ModesDuCiel).
    e.ciel.vue.Ciel_NomsEtoiles = -1;
    Option("Option1")->setChecked(true);
    // Each minute speed is unchecked before it is disabled, so no disabled option stays selected.
    // The drawing turns them back on through `ActiverVitessesMinutes`.
    for (const char* nom : {"Option3", "Option4", "Option5"}) {
        Deselectionner(nom);
        Option(nom)->setEnabled(false);
    }
}

// When the option is already checked nothing runs, so a handler is never repeated. Only Option1,
// Option6 and Option7 have a handler here; any other option is only checked.
void Form9::Selectionner(const std::string& nom) {
    QRadioButton* o = Option(nom);
    if (o->isChecked()) return;
    o->setChecked(true);
    if (nom == "Option1") Option1_Click();
    else if (nom == "Option6") Option6_Click();
    else if (nom == "Option7") Option7_Click();
}

// The `::` prefix calls the free function that takes the radio button, not this member again.
void Form9::Deselectionner(const std::string& nom) { ::Deselectionner(Option(nom)); }

// The settings step reads page 10's fields into the state before the view itself is drawn.
void Form9::Dessiner() {
    Traiter([&] {
        VueDuCiel_Reglages(e, pages_);
        VueDuCiel(e, pages_);
    });
}

// The view code, its label and its azimuth are written before the redraw, which reads all three.
void Form9::Direction(int vue, const std::string& nom, double azimut) {
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = vue;
    v.Ciel_NomVue = nom;
    v.Ciel_AzVue = azimut;
    Dessiner();
}

// The azimuths step by 45 degrees; SUD uses 180, which is the same direction as -180 modulo 360.
void Form9::Command13_Click() { Direction(1, " NORD-EST", -315); }
void Form9::Command6_Click() { Direction(2, " EST", -270); }
void Form9::Command4_Click() { Direction(3, " SUD EST", -225); }
void Form9::Command3_Click() { Direction(4, " SUD", 180); }
void Form9::Command10_Click() { Direction(5, " SUD OUEST", -135); }
void Form9::Command8_Click() { Direction(6, " OUEST", -90); }
void Form9::Command14_Click() { Direction(7, " NORD-OUEST", -45); }
void Form9::Command11_Click() { Direction(8, " NORD", 0); }
// The row has two north buttons, one at each end; both give view 8 at azimuth 0.
void Form9::Command9_Click() { Direction(8, " NORD", 0); }

// Both follow flags are cleared so the drawing does not turn the view back towards the Moon or the
// Sun. Option10 is checked without running any handler.
void Form9::Command5_Click() {
    VueCiel& v = e.ciel.vue;
    v.Ciel_Vue = 10;
    Selectionner("Option10");
    v.Ciel_SuivreLune = 0;
    v.Ciel_SuivreSoleil = 0;
    v.Ciel_NomVue = " ZENITH" + CrLf + " EST à gauche " + CrLf + " SUD vers le bas  " + CrLf;
    v.Ciel_AzVue = 180;
    Dessiner();
}

// The flags use -1 for on and 0 for off. Exactly one of them is on, and view 11 is the follow
// view.
void Form9::Suivre(bool lune) {
    VueCiel& v = e.ciel.vue;
    v.Ciel_SuivreLune = lune ? -1 : 0;
    v.Ciel_SuivreSoleil = lune ? 0 : -1;
    v.Ciel_Vue = 11;
    Dessiner();
}

void Form9::Option6_Click() { Suivre(true); }
void Form9::Option7_Click() { Suivre(false); }

// Codes 0 to 4 match the speed options: stop, +1, +5 and +30 minutes, and +24 hours. Code 0 does
// not start the animation.
void Form9::Vitesse(double code, bool animer) {
    e.ciel.vue.Ciel_Vitesse = code;
    if (animer) pages_.DemarrerAnimation();
}

void Form9::Option1_Click() { Vitesse(0, false); }
void Form9::Option3_Click() { Vitesse(1, true); }
void Form9::Option4_Click() { Vitesse(2, true); }
void Form9::Option5_Click() { Vitesse(3, true); }
void Form9::Option2_Click() { Vitesse(4, true); }

// Sets the stop flag and the zero speed before anything else, so a drawing still running sees
// them.
void Form9::Command7_Click() {
    VueCiel& v = e.ciel.vue;
    v.Ciel_Stop = -1;
    v.Ciel_Vitesse = 0;
    // The run ends here, not at a later test of the flag, which a drawing
    // handled meanwhile could clear.
    pages_.ArreterAnimation();
    Systeme& s = *e.plateforme.systeme;
    // The events are pumped and Option1 is unchecked before it is selected again. Since
    // `Selectionner` does nothing when the option is already checked, this ensures `Option1_Click`
    // runs, setting the speed back to 0.
    s.PomperEvenements();
    Deselectionner("Option1");
    s.PomperEvenements();
    Selectionner("Option1");
    // Removes any cursor set on the picture during the run.
    Image("Picture1")->unsetCursor();
    Selectionner("Option10");
}

// The animation is stopped before the `Quitter` link runs. The stop flag is set again and the
// events pumped, so handlers still queued see the stop.
void Form9::Command1_Click() {
    Command7_Click();
    e.ciel.vue.Ciel_Stop = -1;
    e.plateforme.systeme->PomperEvenements();
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

// "X" ends the program exactly as "Fin" does.
void Form9::Command18_Click() { Command1_Click(); }

// Stops first, then unloads page 9 and shows page 1 when that link is set.
void Form9::Command16_Click() {
    Command7_Click();
    pages_.DechargerPage9();
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

// Page 10 is shown, then the animation is stopped, so the settings are read while the map stands
// still.
void Form9::Command2_Click() {
    pages_.MontrerPage10();
    Command7_Click();
}

// The picture takes the focus, its image is converted to RGB and put on the clipboard, then a beep
// and a message confirm the copy.
void Form9::Command17_Click() {
    ImagePersistante* image = Image("Picture1");
    image->setFocus();
    e.plateforme.pressePapiers->EcrireImage(VersImageRGB(image->Image()));
    e.plateforme.systeme->Bip();
    e.ui->MsgBox(MessageImageCopiee(), Boutons::OK, "");
}

void Form9::Command12_Click() { e.ui->MsgBox(TexteAideCarte(), Boutons::OK, ""); }

// Sets the standstill speed and draws the south view, then keeps the instructions in the report
// text as well as showing them.
void Form9::Command15_Click() {
    Selectionner("Option1");
    Command3_Click();
    e.rapport.TexteRapport = TexteDemarrer();
    e.ui->MsgBox(e.rapport.TexteRapport, Boutons::Information | Boutons::OK, "");
}
