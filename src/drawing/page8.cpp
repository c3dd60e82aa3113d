/*
 * Builds page 8, which draws the dial's point file into a picture and sends that drawing out to
 * the clipboard, the printer, panel sheets, an XYZ file or a listing. PagesDessin makes the Form8
 * at its first use (constructor, then Chargement). It registers actions that show the page, draw
 * it or write its inscriptions, plus one action per output menu, and it plugs the picture and the
 * scale box into the state's drawing links, which its destructor clears. Form8 lays a row of
 * controls over the picture, wires buttons and menus, and most redraws go through Redessiner:
 * pending offsets applied, scale read from Text1 and saved with the set-up, picture cleared and
 * drawn. Offsets are pended from the pointer on the picture or zeroed by Command2, and they take
 * effect only at the next redraw.
 */
#include "drawing/page8.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <cmath>
#include <limits>

#include "app/actions_enregistrees.h"  // ActionListeFichierXY
#include "app/page1.h"
#include "app/pages.h"
#include "app/parametres.h"
#include "catalogue/actions_catalogue.h"
#include "catalogue/page4.h"  // InscriptionsPage8
#include "catalogue/listes_indications.h"
#include "core/erreurs.h"
#include "core/etat_de_travail.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/textes.h"
#include "dial/saisie_parametres.h"
#include "drawing/actions_dessin.h"
#include "drawing/dessin_ecran.h"
#include "drawing/ecritures_etiquettes.h"
#include "drawing/export_xyz.h"
#include "drawing/impression_dessin.h"
#include "drawing/impression_panneau.h"
#include "drawing/sorties_page8.h"
#include "drawing/vue_page8.h"
#include "graphics/contrat_generateur.h"
#include "platform/qt/plateforme_qt.h"
#include "platform/surface.h"

namespace {

using G = GenreControle;

// Colours of the page (&HBBGGRR).
constexpr long FondPage = 0xE0E0E0;
constexpr long EncrePage = 0x404040;
// Button backgrounds, as the table uses them: Saumon for the help button and the frame, Rose for
// the return to page 6, BleuClair for both quit boxes.
constexpr long Saumon = 0xC0E0FF;
constexpr long Rose = 0xC0C0FF;
constexpr long BleuClair = 0xFFC0C0;
// The four backgrounds of the drawing, and whether each is light.
constexpr long FondBlanc = 0xFFFFFF;
// FondGrisClair is also the picture's own background in the table; FondGrisFonce is the only
// background that Command8 marks as dark (FondClair 0).
constexpr long FondGrisClair = 0xE0E0E0;
constexpr long FondGris = 0xC0C0C0;
constexpr long FondGrisFonce = 0x808080;

// Shared tooltip: the scale box shows it after " Echelle, " and the offsets box shows it alone.
const std::string BulleCentrage =
    " Pour placer un point de l'image au centre de l'écran , choisir l'échelle, bouger le pointeur ( forme +)  "
    "jusqu'au point à centrer, cliquer sur bton 5 à 8.";

// The controls stand in one row along the top of the page; the load step
// places the picture below them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<Controle>& ControlesForm8() {
    // Each entry gives kind, name, caption, position and size in twips, background and tooltip;
    // Command5 to Command8 name Frame1 as their container, so ControlesDeLaRangee leaves them out
    // of the top row.
    static const std::vector<Controle> t = {
        {G::Bouton, "Command2", "Cmd2,  R.Z. position image", 60, 60, 1300, 700, FondJauneClair, "", 0, false,
         " Remise à zéro de l'origine des coordonnées et de l'échelle. "},
        {G::Texte, "Text1", "", 1420, 60, 1700, 330, FondDefaut, "", 0, false, " Echelle, " + BulleCentrage},
        {G::Etiquette, "Label1", "Echelle", 1420, 420, 1700, 300},
        {G::Texte, "Text2", "", 3180, 60, 2700, 330, FondDefaut, "", 0, false, BulleCentrage},
        {G::Bouton, "Command9", "Cmd9 Aide", 5940, 60, 900, 700, Saumon, "", 0, false,
         " Aide à la constrution du cadran :  style droit et polaire."},
        {G::Case, "Check1", "Ck1 Gras /Maigre", 6900, 60, 1800, 700, FondJauneClair, "", 0, false,
         "Graphismes gras ou maigres "},
        {G::Cadre, "Frame1", "F1 Dessins à l'écran ", 8760, 0, 2100, 800, Saumon, "", 0, false,
         " Couleur du fond = celle du bouton ."},
        {G::Bouton, "Command5", "5", 120, 300, 420, 420, FondBlanc, "", 0, false, "Couleur du fond = celle du bouton .",
         "Frame1"},
        {G::Bouton, "Command6", "6", 600, 300, 420, 420, FondGrisClair, "", 0, false,
         "Couleur du fond = celle du bouton .", "Frame1"},
        {G::Bouton, "Command7", "7", 1080, 300, 420, 420, FondGris, "", 0, false, "Couleur du fond = celle du bouton .",
         "Frame1"},
        {G::Bouton, "Command8", "8", 1560, 300, 420, 420, FondGrisFonce, "", 0, false,
         "Couleur du fond = celle du bouton.", "Frame1"},
        {G::Bouton, "Command1", "X", 10920, 60, 360, 330, BleuClair, "", 0, false, " Quitter"},
        {G::Bouton, "Command10", "X", 10920, 420, 360, 330, BleuClair, "", 0, false, " Quitter"},
        {G::Bouton, "Command4", "Cmd4  Isoler dernier graphisme (Test)", 11340, 60, 1800, 700, FondJauneClair, "", 0,
         false, "Sortir isolément  le dernier graphismes."},
        {G::Bouton, "Command3", "<---  P.6    Saisies  indications   Cmd3", 13200, 60, 2000, 700, Rose},
        {G::Texte, "Text3", "", 15260, 60, 4200, 330},
        {G::Image, "Picture1", "", 57, 848, 15000, 9000, FondGrisClair},
    };
    return t;
}

// A level-1 entry falls under the nearest level-0 entry above it.
const std::vector<EntreeMenu>& MenusForm8() {
    static const std::vector<EntreeMenu> t = {
        {"MnuManipulation", "Fichiers |", 0},
        {"MnuCopierL_image", "1 - Copier l'image qui est à l'écran", 1},
        {"MnuImprimerLécran", "2 - Imprimer l'image qui est à l'écran (Même échelle) ", 1},
        {"MnuTraiit", "-------------------------------------------", 1},
        {"MnuOrientationImprimante", "3 - Orientation l'imprimante", 1},
        {"MnuDessinPano", "4 - Dessin du panneau de pages  à imprimer", 1},
        {"MnuTrait3", "------------ Echelle 100 % ----------------------", 1},
        {"MnuPageEtCadre", "5 - Imprimer une page  du panneau, 100 %, cadre tracé.", 1},
        {"Mnu_1_Page_Pano", "6 - Imprimer une page du panneau, 100 %,   angles du cadre, sans le cadre. ", 1},
        {"MnuMédailon", "7 - Imprimer une page du panneau, 100 %,  page isolée à l'écran, cadre tracé.", 1},
        {"mnuTrait2", "----------------------------------", 1},
        {"MnuGénérerXYZ", "8 - Générer un XYZ pour le logiciel de dessin DesignCad", 1},
        {"Mnu_texte_xy", "9 -  x/y et commentaires du fichier ", 1},
        {"MnuTextiso", "10 - Heures et symboles écriture à l'écran  (Isolément)", 1},
        {"MnuDessinEcran", "11 - Dessin  à l'écran  des graphisme  sans caratère de texte.", 1},
        {"MnuRota", "12 - Dessin à l'écran affecté d'une  rotation", 1},
        {"MnuNomUtilisateur", "13 - Auteur du dessin ", 1},
        {"MnuRetourPage1", "Retour page une|", 0},
        {"Mnu_Lire_xy", "Fichier XY  du cadran en cours  |", 0},
        {"MnuLieuGéo", "Choix lieu géographique|", 0},
        {"MnuChoixCadran", "Saisie  du type de cadran|", 0},
        {"MnuAppelPage5", "Paramètres  Dg, Z, dimensions|", 0},
        {"MnuChoixIndications", "Choix indications|", 0},
        {"MnuCompoDessin", "Composition du  dessin", 0},
    };
    return t;
}
#pragma GCC diagnostic pop

// The menus that take the drawing out of the page: each runs its own action.
const char* const MenusSortie[] = {"MnuCopierL_image", "MnuImprimerLécran", "MnuOrientationImprimante",
                                   "MnuDessinPano",    "MnuPageEtCadre",    "Mnu_1_Page_Pano",
                                   "MnuMédailon",      "MnuGénérerXYZ",     "Mnu_texte_xy",
                                   "MnuNomUtilisateur", "Mnu_Lire_xy"};

// Fifteen twips per pixel, rounded to the nearest: 1300 twips is 86.67, so 87 px.
int Pixels(double twips) { return static_cast<int>(std::lround(twips / 15)); }

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "é" takes two bytes but
// counts once, so Command9's length test is in characters.
std::size_t Caracteres(const std::string& t) {
    std::size_t n = 0;
    for (char c : t)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

// ---- The page's holder ---------------------------------------------------------

PagesDessin::PagesDessin(Etat& etat, TableActions& table, LiensPage8 l)
    : e(etat), actions(table), liens(std::move(l)) {}

PagesDessin::~PagesDessin() {
    // The state outlives the page: nothing may reach its picture any more.
    e.dessin.ImagePage8 = nullptr;
    e.dessin.EffacerImagePage8 = nullptr;
    e.dessin.EchellePage8 = nullptr;
}

// Made and loaded only on the first call, so the page's sizing and initial boxes are set once per
// run.
Form8& PagesDessin::Page8() {
    if (!page8_) {
        page8_ = std::make_unique<Form8>(*this);
        page8_->Chargement();
    }
    return *page8_;
}

void PagesDessin::MontrerPage8() { Page8().Montrer(); }

// DessinPage8 shows the page before drawing, while InscriptionsPage8 writes before showing. Each
// output menu is registered under ActionMenuPage8(menu), the same name that the constructor's menu
// connections execute, so this list and MenusSortie must name the same menus.
void PagesDessin::Enregistrer(TableActions& table) {
    table.Enregistrer(ActionPage::Page8, [this](Etat&) { MontrerPage8(); });
    table.Enregistrer(ActionPage::DessinPage8, [this](Etat&) {
        MontrerPage8();
        Page8().DessinComplet();
    });
    table.Enregistrer(ActionCatalogue::InscriptionsPage8, [this](Etat&) {
        Page8().InscriptionsExpress();
        MontrerPage8();
    });
    const std::pair<const char*, void (Form8::*)()> sorties[] = {
        {"MnuCopierL_image", &Form8::MnuCopierL_image_Click},
        {"MnuImprimerLécran", &Form8::MnuImprimerLécran_Click},
        {"MnuOrientationImprimante", &Form8::MnuOrientationImprimante_Click},
        {"MnuDessinPano", &Form8::MnuDessinPano_Click},
        {"MnuPageEtCadre", &Form8::MnuPageEtCadre_Click},
        {"Mnu_1_Page_Pano", &Form8::Mnu_1_Page_Pano_Click},
        {"MnuMédailon", &Form8::MnuMédailon_Click},
        {"MnuGénérerXYZ", &Form8::MnuGénérerXYZ_Click},
        {"Mnu_texte_xy", &Form8::Mnu_texte_xy_Click},
        {"MnuNomUtilisateur", &Form8::MnuNomUtilisateur_Click},
        {"Mnu_Lire_xy", &Form8::Mnu_Lire_xy_Click},
    };
    // Before C++20 a structured binding cannot be captured by name, so the member pointer is
    // copied into its own capture h.
    for (const auto& [menu, h] : sorties)
        table.Enregistrer(ActionMenuPage8(menu), [this, h = h](Etat&) { (Page8().*h)(); });
    // Both links go through Page8(), so the first drawing or scale text sent to them makes and
    // loads the page if it does not exist yet.
    BrancherImagePage8(e, [this]() -> Surface& { return Page8().Dessin(); });
    e.dessin.EchellePage8 = [this](const std::string& texte) { Page8().EcrireTexte("Text1", texte); };
    EnregistrerEcrituresEtiquettes(e);
}

// The links hold a pointer to pages, so Pages must outlive the returned holder.
std::unique_ptr<PagesDessin> EnregistrerPageDessin(Pages& pages, TableActions& actions) {
    LiensPage8 liens;
    Pages* p = &pages;
    liens.MontrerPage1 = [p] { p->MontrerPage1(); };
    liens.ZoneRapport = [p](const std::string& t) { p->ZoneRapport(t); };
    liens.LireZoneRapport = [p] { return p->Page1().LireTexte("RichTextBox1"); };
    liens.MontrerPage3 = [p] { p->MontrerPage3(); };
    liens.LegendeCommande13 = [p](const std::string& t) { p->LegendeCommande13(t); };
    // Quitter is tested when called, not when linked, so one set on pages after this registration
    // is still used.
    liens.Quitter = [p] {
        if (p->Quitter) p->Quitter();
    };
    // The holder is registered before it is returned, so its actions exist as soon as the caller
    // has it.
    auto r = std::make_unique<PagesDessin>(pages.e, actions, std::move(liens));
    r->Enregistrer(actions);
    return r;
}

// ---- Page 8 ------------------------------------------------------------------

Form8::Form8(PagesDessin& pages)
    : Formulaire(" Dessin du cadran  par le   fichier  xy  existant                       page 8 ", 15000, 10000),
      pages_(pages),
      e(pages.e) {
    // The controls must exist before DeclarerChamps and the connections below, which look them up
    // by name.
    Construire(ControlesForm8());
    // The scale is read at each drawing; the offsets box shows the pointer's
    // place, the third the heading.
    DeclarerChamps({ChampNombre("Text1", AttenduEchelle(), "MnuDessinEcran"), ChampResultat("Text2"),
                    ChampResultat("Text3")});
    // Built here, before the menu connections at the end that find each entry by its name.
    ConstruireMenus(MenusForm8());
    QPalette p = Client()->palette();
    p.setColor(QPalette::Window, CouleurQt(FondPage));
    p.setColor(QPalette::WindowText, CouleurQt(EncrePage));
    Client()->setPalette(p);
    Client()->setAutoFillBackground(true);
    Dessin().Police("MS Sans Serif", 9.75, false);

    // Both Command1 and Command10 end the program.
    auto clic = [this](const std::string& nom, void (Form8::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command1", &Form8::Command1_Click);
    clic("Command10", &Form8::Command1_Click);
    clic("Command2", &Form8::Command2_Click);
    clic("Command3", &Form8::Command3_Click);
    clic("Command4", &Form8::Command4_Click);
    clic("Command5", &Form8::Command5_Click);
    clic("Command6", &Form8::Command6_Click);
    clic("Command7", &Form8::Command7_Click);
    clic("Command8", &Form8::Command8_Click);
    clic("Command9", &Form8::Command9_Click);
    // QCheckBox::clicked fires on user clicks and not on setChecked, so only the user's toggle
    // redraws.
    QObject::connect(Case("Check1"), &QCheckBox::clicked, this, [this] { Check1_Click(); });
    // Enter in the scale box redraws with the typed scale.
    QObject::connect(Texte("Text1"), &QLineEdit::returnPressed, this, [this] { Text1_Entree(); });
    QObject::connect(Image("Picture1"), &ImagePersistante::mouvementSouris, this,
                     [this](int b, double x, double y) { Picture1_MouseMove(b, x, y); });

    auto menu = [this](const std::string& nom, void (Form8::*h)()) {
        QObject::connect(Menu(nom), &QAction::triggered, this, [this, h] { (this->*h)(); });
    };
    menu("MnuTextiso", &Form8::MnuTextiso_Click);
    menu("MnuDessinEcran", &Form8::MnuDessinEcran_Click);
    menu("MnuRota", &Form8::MnuRota_Click);
    menu("MnuRetourPage1", &Form8::MnuRetourPage1_Click);
    menu("MnuLieuGéo", &Form8::MnuLieuGéo_Click);
    menu("MnuChoixCadran", &Form8::MnuChoixCadran_Click);
    menu("MnuAppelPage5", &Form8::MnuAppelPage5_Click);
    menu("MnuChoixIndications", &Form8::MnuChoixIndications_Click);
    menu("MnuCompoDessin", &Form8::MnuCompoDessin_Click);
    // These menus run through the action table under the name Enregistrer gave them, so a click
    // and the named action take one path.
    for (const char* nom : MenusSortie) {
        const std::string action = ActionMenuPage8(nom);
        QObject::connect(Menu(nom), &QAction::triggered, this, [this, action] { pages_.Executer(action); });
    }
}

// Wraps a handler's work in ExecuterAction on the page's state.
void Form8::Traiter(const std::function<void()>& f) { ExecuterAction(e, f); }

Surface& Form8::Dessin() { return Image("Picture1")->Dessin(); }

void Form8::Chargement() {
    // The page's size from the room the screen leaves it: its whole height
    // is seen without scrolling.
    const TailleEcran ecran = PlaceSurLEcran(e.plateforme.systeme->Ecran());
    const GeometriePage8 g = GeometrieForm8(ecran);
    // As wide as its menu bar and its row of controls where the screen has
    // room for them (the picture gets the width), else its controls on two rows.
    const int place = std::max(Pixels(ecran.largeur - TwipsParMm), 1);
    const int rangee = Pixels(LargeurRangee());
    // Example: with room for 1200 px and a 1301-px row, the width is 1200, below the row, so
    // DeuxRangees moves the controls that overflow.
    const int largeur = std::min(std::max({Pixels(g.largeurPage), menuBar()->sizeHint().width(), rangee}), place);
    // The client area sits under the menu bar, so the bar's height is taken off.
    const int hauteur = std::max(Pixels(g.hauteurPage) - menuBar()->sizeHint().height(), 1);
    Client()->setFixedSize(largeur, hauteur);
    // descente is how far the picture moves down to leave room for the second row.
    const int descente = largeur < rangee ? DeuxRangees(largeur) : 0;
    // The width the page gained over its design goes to the picture, converted back to twips
    // first: a page at 1301 px against a design of 1000 px gives the picture 301 × 15 = 4515 twips
    // more.
    Image("Picture1")->setGeometry(Pixels(g.imageGauche), Pixels(g.imageHaut) + descente,
                                   std::max(Pixels(g.imageLargeur + 15.0 * (largeur - Pixels(g.largeurPage))), 1),
                                   std::max(Pixels(g.imageHauteur) - descente, 1));
    move(0, 0);
    // Pending offsets start at the set-up's, recorded as taken, so a first redraw applies them
    // unchanged.
    Decalage_X_Prevu = e.dimensions.Decalage_X;
    Decalage_Y_Prevu = e.dimensions.Decalage_Y;
    DecalagesPrevusPour();
    EcrireTexte("Text1", TexteEchelleChargement(e.dimensions.Echelle));
    EcrireTexte("Text2", TexteDecalagesPrevus(Decalage_X_Prevu, Decalage_Y_Prevu));
    EcrireTexte("Text3", TexteOrientation(e));
}

namespace {

// The controls of the row along the top of the page, in the order of the table.
std::vector<const Controle*> ControlesDeLaRangee() {
    // Frame1 counts as one control of the row; its buttons and the picture do not.
    std::vector<const Controle*> r;
    for (const Controle& c : ControlesForm8())
        if (c.conteneur.empty() && c.genre != GenreControle::Image) r.push_back(&c);
    return r;
}

// The margin at the left of the row, kept at its right end (twips).
constexpr int MargeRangee = 60;

}  // namespace

// The right edge of the furthest control plus the margin: Text3 ends at 15260 + 4200 = 19460, so
// 19520 twips, 1301 px.
int Form8::LargeurRangee() {
    int droite = 0;
    for (const Controle* c : ControlesDeLaRangee()) droite = std::max(droite, c->gauche + c->largeur);
    return droite + MargeRangee;
}

int Form8::DeuxRangees(int largeur) {
    // The controls past the page's right edge, as they stand on the row.
    std::vector<const Controle*> suite;
    int gauche = std::numeric_limits<int>::max();
    for (const Controle* c : ControlesDeLaRangee()) {
        // A control stays on the first row when its right edge plus the margin fits in the width.
        if (Pixels(c->gauche + c->largeur + MargeRangee) <= largeur) continue;
        suite.push_back(c);
        // The leftmost moved control's left edge, taken off every moved control so that the second
        // row keeps the first row's spacing.
        gauche = std::min(gauche, c->gauche);
    }
    if (suite.empty()) return 0;
    // The second row, where the picture began: the same order and spacing, from the left margin.
    const int haut = Pixels(15 * 56.5) - Pixels(MargeRangee);
    int bas = 0;
    for (const Controle* c : suite) {
        QWidget* w = Widget(c->nom);
        w->move(Pixels(c->gauche - gauche + MargeRangee), haut + Pixels(c->haut));
        bas = std::max(bas, w->geometry().bottom() + 1);
    }
    // The drop is the lowest moved bottom plus margin, less the picture's former top: a 47-px-high
    // control placed at 57 ends at 104, giving 104 + 4 − 57 = 51.
    return bas + Pixels(MargeRangee) - Pixels(15 * 56.5);
}

bool Form8::PrendreEchelle() {
    const std::string texte = LireTexte("Text1");
    // An accepted scale goes into the set-up and is saved at once.
    if (const auto s = EchelleDuTexte(texte)) {
        e.dimensions.Echelle = *s;
        // The scale and the origin applied are items of the set-up: saved
        // with it, the next drawings keep them.
        Parametres_Ecrire(e);
        return true;
    }
    // Refused: the previous scale goes back in the box and stays in force.
    e.ui->MsgBox(RefusEchelle(texte), Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    const double avant = e.dimensions.Echelle;
    // With no usable previous scale (0 or not finite) there is nothing to draw with, so callers
    // stop.
    if (avant == 0 || !std::isfinite(avant)) return false;
    // Otherwise the drawing goes on at the previous scale.
    EcrireTexte("Text1", TexteEchelleRemiseAZero(avant));
    Parametres_Ecrire(e);  // the origin applied
    return true;
}

// Records the set-up's offsets as they stood when the pending ones were set, for
// AppliquerDecalages to compare.
void Form8::DecalagesPrevusPour() {
    decalageXPris_ = e.dimensions.Decalage_X;
    decalageYPris_ = e.dimensions.Decalage_Y;
}

void Form8::AppliquerDecalages() {
    EtatDimensions& d = e.dimensions;
    // Offsets pending against the origin of another set-up (one that a
    // demonstration or page 5's commit put in force since) do not apply to
    // this one: its own origin stays.
    if (d.Decalage_X != decalageXPris_ || d.Decalage_Y != decalageYPris_) {
        Decalage_X_Prevu = d.Decalage_X;
        Decalage_Y_Prevu = d.Decalage_Y;
        EcrireTexte("Text2", TexteDecalagesPrevus(Decalage_X_Prevu, Decalage_Y_Prevu));
    }
    // The pending offsets become the set-up's and are recorded as taken.
    d.Decalage_X = Simple(Decalage_X_Prevu);
    d.Decalage_Y = Simple(Decalage_Y_Prevu);
    DecalagesPrevusPour();
}

// Offsets are applied even when the scale is then refused; false means nothing was drawn.
bool Form8::Redessiner() {
    AppliquerDecalages();
    if (!PrendreEchelle()) return false;
    Surface& s = Dessin();
    s.Effacer();
    Dessin_Fichier_XY_Ecran(e, s);  // with the hourglass meanwhile
    return true;
}

// Each full drawing goes back to a white, light background, whatever background button was last
// used.
void Form8::DessinComplet() {
    // A new drawing: the orientation box shows the values it was made with,
    // until the next one (a place or plane changed meanwhile is not drawn).
    EcrireTexte("Text3", TexteOrientation(e));
    Surface& s = Dessin();
    s.CouleurFond(FondBlanc);
    e.dessin.FondClair = -1;
    s.Effacer();
    Dessin_Fichier_XY_Ecran(e, s);
    Ecritures_Sur_Dessin(e);
}

// Writes over the current picture without clearing it; the timing and composition line goes in
// only below a scale of 140.
void Form8::InscriptionsExpress() {
    Surface& s = Dessin();
    s.Position(0, 0);
    if (e.dimensions.Echelle < 140) s.Texte(e.cadran.TempsTrace + Tab + e.cadran.Composition_Dessin, 0);
    EcrireTexte("Text1", TexteEchellePage8(e));
    EcrireTexte("Text3", TexteOrientation(e));
}

// Gras is -1 for bold and 0 for thin, as the other flags here hold yes as -1.
void Form8::Check1_Click() {
    Traiter([&] {
        e.dessin.Check1 = Case("Check1")->isChecked();
        e.dessin.Gras = e.dessin.Check1 ? -1 : 0;
        RedessinerEtEnregistrer();
    });
}

void Form8::RedessinerEtEnregistrer() {
    // The set-up is saved as the scale is taken: the drawing changes none of it.
    if (!Redessiner()) return;  // nothing drawn, nothing saved
    Ecritures_Sur_Dessin(e);
    // Back to the arrow once the labels are written.
    e.plateforme.systeme->Sablier(false);
}

// The colour is set on the surface before the redraw clears it; clair is -1 for a light
// background, 0 for a dark one.
void Form8::Fond(long couleur, int clair) {
    Traiter([&] {
        Dessin().CouleurFond(couleur);
        e.dessin.FondClair = clair;
        RedessinerEtEnregistrer();
    });
}

void Form8::Text1_Entree() {
    Traiter([&] { RedessinerEtEnregistrer(); });
}

void Form8::Command5_Click() { Fond(FondBlanc, -1); }
void Form8::Command6_Click() { Fond(FondGrisClair, -1); }
void Form8::Command7_Click() { Fond(FondGris, -1); }
void Form8::Command8_Click() { Fond(FondGrisFonce, 0); }

void Form8::Command1_Click() {
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

void Form8::Command2_Click() {
    Traiter([&] {
        // Without a unit segment (a type not yet dimensioned) the scale and
        // the offsets stay as they are.
        if (const auto ech = EchelleEcran(e.dimensions.Unite_Defaut, e.dimensions.Unite)) {
            e.dimensions.Echelle = ech->echelle;
            // The zeros are recorded as taken, so the redraw below applies them even if the
            // set-up's origin was elsewhere.
            Decalage_X_Prevu = 0;
            Decalage_Y_Prevu = 0;
            DecalagesPrevusPour();
            EcrireTexte("Text1", TexteEchelleRemiseAZero(ech->echelle));
        }
        RedessinerEtEnregistrer();
    });
}

void Form8::Command3_Click() { pages_.Executer(ActionPage::Page6); }

// The answer is a usual message-box code: 2 (Cancel) stops here, 7 (No) erases the point file
// first so only the last graphism comes back, any other answer keeps the earlier ones; the
// graphisms then regenerate and the picture redraws.
void Form8::Command4_Click() {
    Traiter([&] {
        const int r = e.ui->MsgBox(" Voulons-nous  conserver les graphismes tracés avant le dernier ? ",
                                   Boutons::OuiNonAnnuler, "Oui / Non ? ");
        e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
        if (e.reglages.ReponseTexte == "2") return;
        if (e.reglages.ReponseTexte == "7") pages_.Executer(ActionPage::EffacerFichierXY);
        e.plateforme.systeme->Sablier(true);
        pages_.Executer(ActionCatalogue::Graphismes);
        if (Redessiner()) Ecritures_Sur_Dessin(e);
        e.plateforme.systeme->Sablier(false);
        e.plateforme.systeme->Bip();
    });
}

// A stored text of ten characters or fewer counts as no data.
void Form8::Command9_Click() {
    const std::string& epure = e.graphismes.TexteEpure;
    e.ui->MsgBox(Caracteres(epure) <= 10 ? " Aucune donnée de tracé d'épure mémorisée." : epure, Boutons::OK, "");
}

void Form8::Picture1_MouseMove(int boutons, double x, double y) {
    // Only button state 1 goes on to centring.
    if (boutons != 1) return;  // a plain move: nothing to centre, no scale to read
    const ImagePersistante* image = Image("Picture1");
    // A scale box the redraw would refuse pends no offsets (no number
    // computes them); the position is shown all the same.
    const auto c =
        CentrageParPointeur(e, boutons, x, y, image->width() * 15.0, image->height() * 15.0,
                            EchelleDuTexte(LireTexte("Text1")).value_or(std::numeric_limits<double>::quiet_NaN()));
    if (!c) return;
    e.plateforme.systeme->Bip();
    Image("Picture1")->PointeurCroix();
    // Only when both offsets were computed do they become pending, recorded as taken against the
    // current set-up.
    if (c->prevuX && c->prevuY) {
        Decalage_X_Prevu = *c->prevuX;
        Decalage_Y_Prevu = *c->prevuY;
        DecalagesPrevusPour();
    }
    EcrireTexte("Text2", c->texteDecalages);
}

// Clears the picture and writes the labels alone, with no graphisms.
void Form8::MnuTextiso_Click() {
    Traiter([&] {
        Dessin().Effacer();
        Ecritures_Sur_Dessin(e);
    });
}

// Redraws without labels; a refused scale leaves the picture as it was.
void Form8::MnuDessinEcran_Click() { Traiter([&] { Redessiner(); }); }

// Offsets and scale are taken as in Redessiner, but the drawing and its labels are done here so
// that the rotation applies.
void Form8::MnuRota_Click() {
    Traiter([&] {
        AppliquerDecalages();
        if (!PrendreEchelle()) return;
        // Asked until it is an angle; Cancel or an empty answer is 0.
        const double angle =
            DemanderNombreGraphisme(e,
                                    " Sprim = " + ArrondiTexte(AnglesDerivesDuPlan(e).Sprim, 1) + CrLf +
                                        "Rotation de la PGPD, sens anti horloge en degrés : ",
                                    " ", "0", AttenduAngle("l'angle de rotation en degrés", "30"))
                .Ou(0);
        // The angle goes to the core and to the drawing state, and Rotation_Active -1 marks the
        // rotation as on.
        e.noyau.AngleRotation = e.dessin.AngleRotationSaisi = angle;
        e.dessin.Rotation_Active = -1;
        Surface& s = Dessin();
        s.Effacer();
        Dessin_Fichier_XY_Ecran(e, s);
        Ecritures_Sur_Dessin_Rotation(e);
        e.plateforme.systeme->Sablier(false);
    });
}

void Form8::MnuRetourPage1_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

void Form8::MnuLieuGéo_Click() {
    if (pages_.liens.MontrerPage3) pages_.liens.MontrerPage3();
    e.reglages.Selecteur = 10;
    if (pages_.liens.LegendeCommande13)
        pages_.liens.LegendeCommande13("Cmd 13" + CrLf + CrLf + "Pour cadrans solaires" + CrLf + " OK ");
}

void Form8::MnuChoixCadran_Click() { pages_.Executer(ActionPage::Page4); }
void Form8::MnuAppelPage5_Click() { pages_.Executer(ActionPage::Page5Valeurs); }
void Form8::MnuChoixIndications_Click() { pages_.Executer(ActionPage::Page6); }

// Page 1 comes forward, then its report zone receives the drawing's composition list.
void Form8::MnuCompoDessin_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
    e.plateforme.systeme->Bip();
    if (pages_.liens.ZoneRapport) pages_.liens.ZoneRapport(e.cadran.Liste_Composition);
}

// ---- The output menus ------------------------------------------------------------

void Form8::RedessinerAvecEtiquettes() {
    // Clears and redraws with labels, without applying the pending offsets or reading the scale.
    Surface& s = Dessin();
    s.Effacer();
    Dessin_Fichier_XY_Ecran(e, s);
    Ecritures_Sur_Dessin(e);
}

void Form8::MnuCopierL_image_Click() {
    Traiter([&] {
        Surface& s = Dessin();
        // The surface's scale is set to its size in millimetres, so the legend's position is 8 mm
        // from the left and 20 mm above the bottom.
        s.Echelle(0, 0, s.LargeurMm(), s.HauteurMm());
        const std::string face = s.PoliceEnUsage();
        const double taille = s.TaillePolice();
        // The legend is written in size 10, then the font in use is put back.
        s.Police(face, 10, false);
        s.Position(8, Int(s.HauteurMm()) - 20);
        s.Texte(LegendeCopie(e), 0);
        s.Police(face, taille, false);
        ImagePersistante* image = Image("Picture1");
        // Focus and repaint come before the image is taken for the clipboard.
        image->setFocus();
        image->update();
        e.plateforme.pressePapiers->EcrireImage(VersImageRGB(image->Image()));
        e.plateforme.systeme->Bip();
        e.ui->MsgBox(MessageDessinCopie(), Boutons::OK, "");
    });
}

void Form8::MnuImprimerLécran_Click() {
    Traiter([&] {
        // The pending offsets are not applied.
        if (!PrendreEchelle()) return;
        RedessinerAvecEtiquettes();
        Dessin_Fichier_XY_Imprimante(e);
    });
}

void Form8::MnuOrientationImprimante_Click() {
    Traiter([&] {
        Orientation_Imprimante(e);
        update();
    });
}

// When the rotation check refuses, nothing is changed; otherwise the indication number is set and
// the graphisms regenerate before the redraw.
void Form8::MnuDessinPano_Click() {
    Traiter([&] {
        if (RefusRotationPanneau(e)) return;
        e.cadran.Numéro_Indication = 4810;
        pages_.Executer(ActionCatalogue::Graphismes);
        e.dessin.FondClair = -1;  // the background's colour stays
        RedessinerAvecEtiquettes();
    });
}

// The sheet print gets the regeneration of the graphisms as a callback.
void Form8::ImprimerFeuille() {
    Impression_Page_Panneau(e, [this] { pages_.Executer(ActionCatalogue::Graphismes); });
}

// CadreTrace is set before the rotation check, so a refusal still leaves it at -1.
void Form8::MnuPageEtCadre_Click() {
    Traiter([&] {
        e.dessin.feuille.CadreTrace = -1;
        if (RefusRotationFeuille(e)) return;
        if (!Redessiner()) return;
        ImprimerFeuille();
    });
}

void Form8::Mnu_1_Page_Pano_Click() {
    Traiter([&] {
        e.dessin.feuille.CadreTrace = 0;
        if (RefusRotationFeuille(e)) return;
        if (!Redessiner()) return;
        Ecritures_Sur_Dessin(e);
        ImprimerFeuille();
    });
}

// The check comes first here; Apercu_Feuille is put back to 0 after the print so later prints are
// not previews.
void Form8::MnuMédailon_Click() {
    Traiter([&] {
        if (RefusRotationFeuille(e)) return;
        e.dessin.feuille.CadreTrace = -1;
        e.dessin.feuille.Apercu_Feuille = -1;
        ImprimerFeuille();  // the picture then shows the sheet alone
        e.dessin.feuille.Apercu_Feuille = 0;
    });
}

// The XYZ file's name is chosen first, and its writing reports through page 1's report zone.
void Form8::MnuGénérerXYZ_Click() {
    Traiter([&] {
        Nom_Fichier_XYZ(e);
        Fichier_XYZ_Ecrire(e, pages_.liens.ZoneRapport);
    });
}

// Page 1's report text is kept, the zone emptied, and the text written back only when the listing
// action ran.
void Form8::Listing() {
    LiensPage8& l = pages_.liens;
    if (l.LireZoneRapport) e.rapport.TexteRapport = l.LireZoneRapport();
    if (l.ZoneRapport) l.ZoneRapport("");
    // As page 1's "Cmd 3" runs it.
    if (pages_.Executer(ActionListeFichierXY) && l.ZoneRapport) l.ZoneRapport(e.rapport.TexteRapport);
}

void Form8::Mnu_texte_xy_Click() {
    Traiter([&] { Listing(); });
}

// Page 1 is brought forward before the listing fills its zone.
void Form8::Mnu_Lire_xy_Click() {
    Traiter([&] {
        if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
        Listing();
    });
}

void Form8::MnuNomUtilisateur_Click() {
    Traiter([&] {
        Auteur_Du_Dessin(e);
        Parametres_Ecrire(e);  // in every case
    });
}
