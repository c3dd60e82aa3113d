/*
 * Page 1, the program's main window. Form1 builds its buttons and menus from the two tables below,
 * and connects each button, label, frame and leaf menu item to a handler. Menu items go to
 * Menu_Click, which tries them in this order: the special items, the request table (Requete shows
 * page 3 with a selector code), the immediate reports (RapportImmediat runs a named procedure and
 * shows its text), and the pages to open (OuvrirPage). Most handlers run their body through
 * Traiter and check pages_.Disponible before they change any state. EcrireRapport keeps the last
 * report shown, so a report that one action extends scrolls to where its new part begins.
 */
#include "app/page1.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

#include "app/appels_voisins.h"
#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/horloge_legale.h"
#include "app/pages.h"
#include "app/parametres.h"
#include "catalogue/types_cadrans.h"
#include "core/annee_des_tables.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"
#include "texts/tables_arithmetiques.h"

namespace {

using G = GenreControle;

// Control tables give only the columns they need; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<Controle>& ControlesForm1() {
    // Built once, on the first call. Columns left out keep their defaults. A control that names
    // "Frame1" after its tooltip belongs to that frame, which is why Command2 sits at 480, 240.
    // Command13 is a second quit button outside the frame and is connected to the same handler,
    // Command2_Click.
    static const std::vector<Controle> t = {
        {G::Bouton, "Command1", "Aide      Cmd 1", 120, 0, 795, 1185, 0x00FFFF, "MS Sans Serif", 9.75, false,
         " Aide, abréviations"},
        {G::Bouton, "Command3", "Fichier XY  du cadran en cours        Cmd 3", 1080, 0, 1215, 1185, 0x80FFFF, "Arial",
         9, false, " Lecture de xy du cadran précédemment dessiné."},
        {G::Bouton, "Command4", "Déclinaison gnomonique, méthodes de la planchette                 Cmd 4", 2400, 0,
         1515, 1185, 0xFFC0FF, "Arial", 8.25, false,
         " Pour mesure de la déclinaison gnomonique  (Dg) d'un mur par une planchette horizontale et l'azimut du "
         "Soleil"},
        {G::Bouton, "Command6", " Saisie époque et lieu géographique       Cmd 6  ", 4080, 0, 1515, 1185, 0xC0FFC0,
         "Arial", 9, false, "Saisie de la latitude Phi, de  la longitude Lg, et de l'époque date et heure"},
        {G::Bouton, "Command9", " Saisie  du  type  de  cadran.    Cmd 9", 5760, 0, 1095, 1185, 0x00FF00, "Arial",
         9.75, false,
         "  Choisir un type de cadran dans une liste (Toute formes gémétriques simples, toutes familles)"},
        {G::Bouton, "Command12", "Paramètres  Dg, Z, dimensions    Cmd 12", 6960, 0, 1215, 1185, 0xC0FFC0, "Arial", 9,
         false,
         "Saisie : inclinaison gnomonique  (Dg),  inclinaison ( Z), dimension du segment pris pour unité en mm."},
        {G::Bouton, "Command7", " Saisies des indications à tracer          Cmd 7", 8280, 0, 1395, 1185, 0x00FF00,
         "Arial", 9.75, false,
         " Choix d'indications : Heures, signes du zodiaque, lignes d'épures, etc.,  dont nous voulons tracer les "
         "graphismes, pour le cadran en cours.s"},
        {G::Cadre, "Frame1", "Pour quitter", 9840, 240, 1695, 825, 0xFFC0C0, "Arial Narrow", 9.75},
        {G::Bouton, "Command2", "X  ", 480, 240, 735, 375, 0xFFC0C0, "Arial Narrow", 15.75, true, "Quitter ",
         "Frame1"},
        {G::Etiquette, "Label1", "Click  sur cette icône.", 120, 600, 1515, 315, 0xFFC0C0, "Arial Narrow", 9.75, false,
         "", "Frame1", true, true},
        {G::Bouton, "Command8", "Dessin du cadran  par le   fichier  xy  existant        Cmd 8", 11760, 120, 1575,
         1065, 0xC0FFFF, "Arial", 9, false,
         "Dessin des graphismes du cadran par le fichier xy existant, pour réaliser éventuellement un poncif. "
         "Cliquer sur le bouton ayant la couleur du fond d'écran souhaitée."},
        {G::Bouton, "Command15", " Graphique     équation        du temps       Cmd 15", 13680, 120, 1095, 1185,
         0xFFFF00},
        // Drawn in the colour of the title-bar text (white on the usual system).
        {G::Bouton, "Command11", "CLS Cmd 11", 15000, 120, 555, 1095, 0xFFFFFF},
        {G::Bouton, "Command16", "      R&ésultats chiffrés              de procédures de base          Cmd 16", 15840,
         120, 2415, 855, 0xC0E0FF, "MS Serif", 9.75},
        {G::Bouton, "Command13", "X", 18840, 240, 495, 495, 0xFFC0C0, "Arial Narrow", 15.75, true, "Quitter "},
        {G::Bouton, "Command5", " Tests des procédure de calculs (pour programmeurs)   Cmd 5", 0, 1440, 4695, 555,
         0x80C0FF, "", 0, false,
         " Pour programmeurs : tests permettant la vérification de l'exactitude  de calculs astronomiques et "
         "gnomoniques."},
        {G::Etiquette, "Label2",
         "      Version  du  24  octobre   2011                         Cliquer ici  pour lire les textes légaux.  "
         "(Lbl2)                                               ",
         4920, 1440, 4515, 555, 0xC0E0FF, "Arial", 9.75, false, " Date de la version ", "", true, true, FondDefaut,
         true},
        {G::Bouton, "Command10",
         "Programme  linéaire cadran du Clos 1985  ( pour programeurs)            Cmd 10", 9720, 1440, 3435, 555,
         0x80C0FF, "", 0, false,
         "    Exercices  pour simples por programmeurs débutant une reprise du logiciel, codeslinéaires. "},
        {G::Bouton, "Command14", "Affichage  texte  en mémoire    ( Nbre appels)    Cmd 14", 13560, 1320, 1935, 735,
         FondDefaut, "", 0, false, " Re-afficher  un texte que l'on vient de synthétiser"},
        {G::TexteRiche, "RichTextBox2", "", 15960, 1440, 2415, 495, FondFenetre, "MS Sans Serif", 8.5},
        {G::TexteRiche, "RichTextBox1", "", 240, 2400, 20115, 6255, FondFenetre, "Arial", 12},
    };
    return t;
}

// The third column is 0 or 1 for each entry. The constructor connects only the actions that carry
// no submenu of their own, so the entries that head a submenu never reach Menu_Click.
const std::vector<EntreeMenu>& MenusForm1() {
    static const std::vector<EntreeMenu> t = {
        {"MnuAppel", "Pages |", 0},
        {"MnuDg", "2 - Déclinaison gnomonique, méthodes de la planchette  |", 1},
        {"MnuInstantChoisi", "3 -Saisie époque et lieu géographique ", 1},
        {"MnuListeDesCadran", "4 _ Saisie  du  type  de  cadran  |", 1},
        {"MnuParamétres", "5 -  Paramètres  Dg, Z, dimensions", 1},
        {"Mnu_ListeIndicationsPage6", "6 _  Saisies des indications à tracer  ", 1},
        {"Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7", "7 -  Options de graphismes, p. 7 ", 1},
        {"Mnu_Tracé_de_Graphismes", "8 - Dessin du cadran  par le   fichier  xy  existant", 1},
        {"MnuImprimer", "Imprimer|", 0},
        {"MnuCopier", "Copier|", 0},
        {"Mnu_Az_Orthodro", "Azimut orthodromique|", 0},
        {"MnuAzOrto", "1 - Azimut orthodromique, par page 3 et 1, plusierus normes d'affichages. ", 1},
        {"MnuP13", "2 -  Azimut orthodromique, par page 13, cap et distance entre deux lieux ", 1},
        {"MnuTabOr", "3 - Table d'orientation et dates levers et couchers Soleil à l'azimut", 1},
        {"MnuCarteDuCiel", "Carte du ciel |", 0},
        {"Mnu_Conversions", "Conversions heures |", 0},
        {"MnuGnomonique", "Calendriers|", 0},
        {"Mnu_Calendrier_Ordinaire", "1 - Calendrier ordinaire", 1},
        {"MnuPrièresIslamiques", "2 - Heures prières musulmanes", 1},
        {"MnuSigne", "3 - Calendrier zodiacal (Saisons et tiers de saisons)", 1},
        {"MnuTables", "Tables, étoile, Lune,Soleil (Eq, De, TP ...)|", 0},
        {"Mnu_126_étoiles", "1 - Etoiles : Positions de 126 étoiles  à un instant", 1},
        {"Mnu_Table_1628_étoiles", "2 - Etoiles : Positions de 1628  étoiles  à un instant", 1},
        {"SMnuEspce2", "-----------------------------------------", 1},
        {"MnuLune_Coo_à_Un_instant", "3 - Lune :coordonnées à un instant ", 1},
        {"MnuPhaseLune", "4 - Lune : dates prochaines phases ", 1},
        {"Mnu_H_Vr_Lunaire_T_Moy_Solaire", "5 - Lune : H.Vraie  Lunaire / Temps solaire moyen", 1},
        {"Mnu_Table_Lune_Annuelle", "6-  Lune : table annuelle", 1},
        {"MnuEsp1", "-----------------------------------------------", 1},
        {"MnuPourPetitCalend_DeEq", "7 - Soleil : Pour petit calendrier De et Eq", 1},
        {"Mnu_Equation_du_temps", "8 - Soleil : Equation du temps, un an.", 1},
        {"MnuDéclinaisonDuSoleil", " 9 - Soleil : Table  déclinaison, un an. ", 1},
        {"Mnu_De_et_EQ", "10 - Soleil : Déclinaison et Eq du T, un an.Précis + Durée  jour  vrai et obs.", 1},
        {"MnuConversion_Vraie_légale", "11 - Soleil : Conversion  vraie / légale, un an. (1 page)", 1},
        {"Mnu_Entrées_Tiers_de_saion", "12 - Soleil : Entrées en tiers de saison (signes du calendrier zodiacal) un an.", 1},
        {"MnuLigneVide", "-----------", 1},
        {"MNuSoleil_LeversCouchers", "13 - Soleil : Levers et couchers, éphémérides, vrais et durées des jours, un an ", 1},
        {"MnuLevéCuuchéCadran", "14 - Soleil : Levers et couchers sur Terre et sur  cadran, un an.", 1},
        {"Mnu_TP_Soleil", "15 - Soleil : Temps de passage, un an. ", 1},
        {"MnuInstanPassageAzChoisi", "16 - Soleil : Instant de passage à un azimut choisi", 1},
        {"Mnu_Bedos_H_vraie", "17 - Soleil : Table Bedos de Celles Az et h aux heures vraies, un an.", 1},
        {"MnuBedosUt", "18 - Soleil : Extension table Bedos de Celles aux heures UT, un an.", 1},
        {"MnuSpace3", "---------------------------", 1},
        {"MnuPlanètes", " Soleil et Planètes  |", 0},
        {"MnuDivers", "Divers|", 0},
        {"MnuCadranDéplacé", "1 - Cadrans géographiquement déplacé", 1},
        {"MnuDateDouble_De_Soleil_Millénaire", "2 - Dates : Soleil  avec déclinaison d'un instant choisi, 1 millénaire", 1},
        {"Mnudatede2", "3 - Dates : Soleil  2e date de même déclinaison d'un instant choisi, 1 an", 1},
        {"MnuLunistices", "4 - Détection des lunistices (Graphique)", 1},
        {"MnuDj", "5 -  Durée du jour et sa variation", 1},
        {"MnuEqduT", "6 - Equation du temps  (Graphique)", 1},
        {"Mnu_Heure_Date", "7 - Heure et dates à partir de  h et az donnés du Soleil", 1},
        {"Mnu_Hauteur_Horizon", "8 - Horizon : mesurer sa hauteur par heure coucher / lever", 1},
        {"MnuMenir", "9 - Menhir: levers ou couchers derrière lui", 1},
        {"Mnu_Réfraction_air_eau", "10 - Réfraction  air / eau", 1},
        {"MnuVend13", "11 - Vendredi 13 : les cent premiers", 1},
        {"MnuPaqPréco", "12 - Paques précoces et Asensions tardives", 1},
        {"MnuSautLigne", "' ---------------------------", 1},
        {"Mnu_Réfraction_Atmosphérique", "13 - Réfraction atmosphérique", 1},
        {"MnuFaireLePoint", "14 - Point géoographique par hauteur de 2 astres", 1},
        {"MnuRien", "-----------------------------------------", 1},
        {"MnuBibliographie", "15 - Bibliographie", 1},
        {"MnuDevises", "16 - Quelques idées de devises pour cadrans solaires", 1},
        {"Mnu_Liste_Cadrans", "17 - Liste des cadrans d'Umbrafex ", 1},
        {"MnuAideProgrammeur", "18 -  Nbre  appels d'algorithmes fondamentaux ", 1},
        {"Mnu_345", "19 -  3, 4, 5 et suite pour triangles rectangles", 1},
        {"MnutableMultiplication", "20 -  Table multiplication ", 1},
        {"Mnu_tab_Astrolabe", "21 Table pour astrolabe", 1},
    };
    return t;
}

// The reports that a menu item runs at once.
struct Immediat {
    // The name of the action that is run and shown. pages_.Disponible and pages_.Executer take
    // this name.
    std::string procedure;
    bool vider = false;           // report area emptied first
    // Clears DateDuJourPrise to 0. This lets the later horloge step read the clock again, where
    // otherwise it would leave the earlier reading unchanged.
    bool dateDuJour = false;      // the clock read again
    bool lire = false;            // EtablirReglageEnVigueur
    bool constantes = false;
    // Calls DateEtHeureParLOrdinateur after the set-up and constants steps.
    bool horloge = false;
    bool ligneFinale = false;     // " " and CrLf appended
    bool fleche = false;          // arrow pointer after
    bool bip = false;             // beep before showing
    // Shown in a box after the report, when it is not empty.
    std::string message;          // message after showing
};

// The entries are filled by position, and the fields they leave out stay false. For example,
// {"Table_Declinaison_Soleil", true, false, true, true, true, true} sets vider, lire, constantes,
// horloge and ligneFinale, but not fleche or bip. {"Texte_Bibliographie"} only runs the procedure
// and shows its text.
const std::map<std::string, Immediat>& RapportsImmediats() {
    static const std::map<std::string, Immediat> t = {
        {"MnuDéclinaisonDuSoleil", {"Table_Declinaison_Soleil", true, false, true, true, true, true}},
        {"Mnu_De_et_EQ", {"Table_De_Eq_DureeJour", true, false, true, true, true, true, true}},
        {"Mnu_Equation_du_temps", {"Table_EquationDuTemps", true, false, true, true, true, true, true}},
        {"MnuConversion_Vraie_légale",
         {"Table_Conversion_HeureVraie_Legale", true, false, true, true, true, true, true}},
        {"MnuPourPetitCalend_DeEq",
         {"Table_De_Eq_PetitCalendrier", true, true, true, true, true, false, false, false,
          " A copier et coller dans Word et transformer en tableau"}},
        {"MnuPaqPréco", {"Liste_PaquesPrecoces_AscensionsTardives", false, false, false, true}},
        {"MnuVend13", {"Vendredis_13", false, false, false, true, true, false, false, true}},
        {"Mnu_Réfraction_Atmosphérique", {"Table_Refraction", false, false, false, true}},
        {"Mnu_Réfraction_air_eau", {"Table_Refraction_Air_Eau", false, false, false, true}},
        {"Mnu_Liste_Cadrans", {"Systeme_Classification", true, false, false, true, true}},
        {"MnuBibliographie", {"Texte_Bibliographie"}},
        {"MnuDevises", {"Texte_Devises"}},
    };
    return t;
}

// The pages that a menu item opens: the action, and the steps before it.
struct Ouverture {
    // The action that Executer opens. Disponible checks it before any step is taken.
    std::string action;
    bool constantes = false;
    bool lire = false;  // EtablirReglageEnVigueur
    bool horloge = false;
};

// The fields are filled by position, as in RapportsImmediats. For example, MnuDg gives constantes
// and horloge without lire. MnuListeDesCadran gives constantes only. MnuParamétres and
// MnuCadranDéplacé open the same page 5 with all three steps.
const std::map<std::string, Ouverture>& PagesOuvertes() {
    static const std::map<std::string, Ouverture> t = {
        {"MnuDg", {ActionPage::Page2, true, false, true}},
        {"MnuListeDesCadran", {ActionPage::Page4, true}},
        {"MnuParamétres", {ActionPage::Page5, true, true, true}},
        {"MnuCadranDéplacé", {ActionPage::Page5, true, true, true}},
        {"Mnu_ListeIndicationsPage6", {ActionPage::Page6, true}},
        {"Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7", {ActionPage::Page7, true}},
        {"Mnu_Tracé_de_Graphismes", {ActionPage::Page8, true}},
        {"MnuP13", {ActionPage::Page13, true, true}},
    };
    return t;
}

#pragma GCC diagnostic pop

}  // namespace

// The controls and menus must exist before any connection is made, because Bouton, Etiquette,
// Cadre and Menu look them up by name.
Form1::Form1(Pages& pages) : Formulaire(" Umbrafex      page 1", 20595, 8895), pages_(pages), e(pages.e) {
    Construire(ControlesForm1());
    ConstruireMenus(MenusForm1());
    // Connects a button, found by name, to a member handler through a pointer to member. The
    // lambda captures the pointer, so each button calls its own handler on each click.
    auto clic = [this](const std::string& nom, void (Form1::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command1", &Form1::Command1_Click);
    clic("Command2", &Form1::Command2_Click);
    clic("Command3", &Form1::Command3_Click);
    clic("Command4", &Form1::Command4_Click);
    clic("Command5", &Form1::Command5_Click);
    clic("Command6", &Form1::Command6_Click);
    clic("Command7", &Form1::Command7_Click);
    clic("Command8", &Form1::Command8_Click);
    clic("Command9", &Form1::Command9_Click);
    clic("Command10", &Form1::Command10_Click);
    clic("Command11", &Form1::Command11_Click);
    clic("Command12", &Form1::Command12_Click);
    clic("Command13", &Form1::Command2_Click);
    clic("Command14", &Form1::Command14_Click);
    clic("Command15", &Form1::Command15_Click);
    clic("Command16", &Form1::Command16_Click);
    // Clicks on Label1 and on the frame, a double click on the frame, and a drop on either of them
    // all quit through Frame1_Click, which gives no beep.
    QObject::connect(Etiquette("Label2"), &EtiquetteCliquable::clique, this, [this] { Label2_Click(); });
    QObject::connect(Etiquette("Label1"), &EtiquetteCliquable::clique, this, [this] { Frame1_Click(); });
    QObject::connect(Cadre("Frame1"), &CadreCliquable::clique, this, [this] { Frame1_Click(); });
    QObject::connect(Cadre("Frame1"), &CadreCliquable::doubleClique, this, [this] { Frame1_Click(); });
    // Accepting drops is what lets a drop on the frame or its label reach the depot signals
    // connected just below.
    for (QWidget* w : {static_cast<QWidget*>(Cadre("Frame1")), static_cast<QWidget*>(Etiquette("Label1"))})
        w->setAcceptDrops(true);
    QObject::connect(Cadre("Frame1"), &CadreCliquable::depot, this, [this] { Frame1_Click(); });
    QObject::connect(Etiquette("Label1"), &EtiquetteCliquable::depot, this, [this] { Frame1_Click(); });
    // This call must come after Construire, because it reads the frame's contents rectangle and
    // the quit button's geometry.
    PlacerEtiquetteDuCadre();
    // The name is captured by value, so each item's lambda still holds its own name after the loop
    // has moved on.
    for (const std::string& nom : NomsMenus()) {
        QAction* a = Menu(nom);
        if (a->menu()) continue;
        QObject::connect(a, &QAction::triggered, this, [this, nom] { Menu_Click(nom); });
    }
}

// The quitting frame is too short for its button and its label stacked at
// their places: the label takes the room left under the button, on one line,
// its font made smaller until the caption holds there whole.
void Form1::PlacerEtiquetteDuCadre() {
    QWidget* cadre = Cadre("Frame1");
    QLabel* l = Etiquette("Label1");
    const QRect bouton = Bouton("Command2")->geometry();
    const QRect dedans = cadre->contentsRect();
    // The label's room runs from just below the button to the bottom of the frame's contents,
    // across the contents' whole width.
    const QRect place(dedans.left(), bouton.bottom() + 1, dedans.width(), dedans.bottom() - bouton.bottom());
    l->setWordWrap(false);
    l->setGeometry(place);
    QFont f = l->font();
    // The font shrinks 0.25 point at a time from its present size, and the loop stops at the first
    // size at which the caption fits in both width and height. If no size above 5 fits, the label
    // keeps the last size tried. Starting from 9.75, that last size is 5.25.
    for (double taille = f.pointSizeF(); taille > 5; taille -= 0.25) {
        f.setPointSizeF(taille);
        const QFontMetrics m(f);
        if (m.horizontalAdvance(l->text()) <= place.width() && m.height() <= place.height()) break;
    }
    l->setFont(f);
}

template <class F>
void Form1::Traiter(F&& f) {
    // Runs the handler's body through ExecuterAction with the shared state. Command2, Frame1,
    // Command11, Command14 and Label2 do not use it and run directly.
    ExecuterAction(e, std::forward<F>(f));
}

// Every report shown on the page passes through EcrireRapport.
void Form1::MontrerTexte(const std::string& t) { EcrireRapport(t); }

void Form1::EcrireRapport(const std::string& t) {
    // A report written in several steps by one action is shown whole, from its top.
    const AffichageReglage& a = e.reglages.affichage;
    // The base is reset only when no action is running, or when a different action has started
    // since the last write. For the rest of one action's writes the base stays the report shown
    // before that action began.
    if (a.actionsEnCours == 0 || a.actionsCommencees != action_) {
        rapportAvant_ = rapportMontre_;
        action_ = a.actionsCommencees;
    }
    const std::string& avant = rapportAvant_;
    // A text is a continuation when it starts with the whole base and is longer than it. For
    // example, with a 120-character report already shown, a 300-character text that repeats it is
    // scrolled to offset 120, where the part this action added begins.
    const bool suite = !avant.empty() && t.size() > avant.size() && t.compare(0, avant.size(), avant) == 0;
    ZoneTexte* z = Zone("RichTextBox1");
    z->Ecrire(t);
    if (suite) z->DefilerJusqua(avant.size());
    // An empty area, or the star that marks a computation in progress, is no report.
    if (t.size() > 1) rapportMontre_ = t;
}

// The text is rewritten only when it differs from what the small box already holds.
void Form1::AfficherReglage() {
    const std::string boite = TextePetiteBoite(e);
    if (LireTexte("RichTextBox2") != boite) EcrireTexte("RichTextBox2", boite);
}

void Form1::Chargement() {
    // A screen narrower than the page narrows the page and its report area
    // to the room it leaves (the buttons stand well inside), so that no side
    // is cut off behind a scroll bar.
    const int largeurPage = 20595, gaucheRapport = 240;
    // For example, a screen 19000 twips wide gives a page of 19800, the floor, and a report area
    // of 19800 − 2 × 240 = 19320. A screen 20000 wide gives 20000 and 19520. A screen of 20595 or
    // more leaves both as they are.
    const double place = PlaceSurLEcran(e.plateforme.systeme->Ecran()).largeur;
    if (place < largeurPage) {
        const int largeur = std::max(static_cast<int>(place), 19800);
        Client()->setFixedWidth(Twips(largeur));
        QWidget* rapport = Widget("RichTextBox1");
        rapport->resize(Twips(largeur - 2 * gaucheRapport), rapport->height());
    }
    // The text that Chargement_Form1 returns fills the small box under the buttons.
    Traiter([&] { EcrireTexte("RichTextBox2", Chargement_Form1(e)); });
}

void Form1::Command1_Click() {
    Traiter([&] {
        // Disponible is checked before any step changes the set-up, so an action that is not
        // available leaves the state as it was.
        if (!pages_.Disponible("Texte_Generalites")) return;
        EtablirReglageEnVigueur(e);
        Constantes(e);
        // The text is shown only when Executer reports that the action ran.
        if (pages_.Executer("Texte_Generalites")) MontrerTexte(e.rapport.TexteRapport);
    });
}

void Form1::Command2_Click() {
    // Both quit buttons beep first. A Quitter that has not been set does nothing.
    e.plateforme.systeme->Bip();
    if (pages_.Quitter) pages_.Quitter();
}

void Form1::Frame1_Click() {
    if (pages_.Quitter) pages_.Quitter();
}

void Form1::Command3_Click() {
    Traiter([&] {
        if (pages_.Executer("Liste_Fichier_XY")) MontrerTexte(e.rapport.TexteRapport);
    });
}

void Form1::Command4_Click() {
    Traiter([&] {
        // When Page2DejaAtteinte is −1, page 2 opens directly. Otherwise the click goes through
        // the request table, as Command5 and Command6 always do.
        if (e.reglages.Page2DejaAtteinte == -1) {
            pages_.Executer(ActionPage::Page2);
            return;
        }
        Requete("Command4");
    });
}

void Form1::Command5_Click() { Traiter([&] { Requete("Command5"); }); }
void Form1::Command6_Click() { Traiter([&] { Requete("Command6"); }); }

void Form1::Command7_Click() {
    Traiter([&] {
        if (!pages_.Disponible(ActionPage::Page6Liste)) return;
        EtablirReglageEnVigueur(e);
        Constantes(e);
        // Without a unit segment, or with one that gives no scale, the scale
        // stays as it is.
        if (auto ech = EchelleEcran(e.dimensions.Unite_Defaut, e.dimensions.Unite); ech && ech->echelle > 0) {
            e.dimensions.Echelle = ech->echelle;
            e.dimensions.Echelle_Brute = ech->brute;
        }
        // The offsets are zeroed before the save, so page 8 then draws from the origin without a
        // shift.
        e.dimensions.Decalage_Y = 0;
        e.dimensions.Decalage_X = 0;
        // The scale and the origin page 8 then draws at, items of the set-up:
        // saved with it.
        Parametres_Ecrire(e);
        pages_.Executer(ActionPage::Page6Liste);
    });
}

void Form1::Command8_Click() {
    Traiter([&] {
        // Both actions are checked before the set-up is read, so a missing one changes nothing.
        if (!pages_.Disponible(ActionPage::Page6Remplie) || !pages_.Disponible(ActionPage::DessinPage8)) return;
        EtablirReglageEnVigueur(e);
        Constantes(e);
        // A Suite_Parametres that is not empty after the set-up is read stops the click before
        // page 6 is filled.
        if (!e.reglages.Suite_Parametres.empty()) return;
        pages_.Executer(ActionPage::Page6Remplie);
        // Set between filling page 6 and drawing, so the drawing on page 8 runs with FondClair at
        // −1.
        e.dessin.FondClair = -1;
        pages_.Executer(ActionPage::DessinPage8);
    });
}

void Form1::Command9_Click() {
    Traiter([&] {
        if (!pages_.Disponible(ActionPage::Page4)) return;
        EtablirReglageEnVigueur(e);
        Constantes(e);
        pages_.Executer(ActionPage::Page4);
    });
}

void Form1::Command10_Click() {
    Traiter([&] {
        // Every action the demonstration can reach is checked first: the erase, page 8, and each
        // of the four study dials. One that is missing stops the click before the user's set-up is
        // touched.
        for (const std::string& a : {ActionPage::EffacerFichierXY, ActionPage::Page8})
            if (!pages_.Disponible(a)) return;
        for (const std::string& a : CadransDemonstration())
            if (!pages_.Disponible(a)) return;
        EtablirReglageEnVigueur(e);
        Constantes(e);
        AdresseSurDisqueDur(e);
        // The demonstration replaces the user's set-up with its own: a copy
        // of the user's is kept first.
        CopieDuReglageEnVigueur(e);
        // The xy file is erased before a study dial is chosen, so page 8 never shows an earlier
        // dial's drawing.
        pages_.Executer(ActionPage::EffacerFichierXY);
        e.rapport.TexteRapport = TexteChoixDemonstration();
        // No answer runs none of them; a text that is not a number is refused
        // and the choice asked again.
        const double n = DemanderNombre(*e.ui, e.rapport.TexteRapport, " Choix cadran d'étude", "1",
                                        {"le numéro du cadran d'étude", "1"})
                             .value_or(0);
        // The answer picks a dial by position. For example, 3 runs CadransDemonstration()[2].
        // Cancel gives 0, and any number other than 1 to 4 runs no dial, yet page 8 still opens.
        if (n == 1 || n == 2 || n == 3 || n == 4)
            pages_.Executer(CadransDemonstration()[static_cast<std::size_t>(n) - 1]);
        e.plateforme.systeme->Bip();
        e.plateforme.systeme->Sablier(false);
        pages_.Executer(ActionPage::Page8);
        e.rapport.TexteRapport = " Pour le dessin obtenu par le fichier écrit sur le disque dur  cliquer sur  un des "
                                 "boutons " + CrLf + " du cadre \"Dessin par fichier\", la couleur du bouton "
                                 "détermine la couleur du fond." + CrLf;
        e.ui->MsgBox(e.rapport.TexteRapport, Boutons::OK | Boutons::Information, "Documenter le programmeur");
    });
}

// Writing "" empties the area, but rapportMontre_ keeps the earlier report, because an empty text
// is not stored as a report.
void Form1::Command11_Click() { MontrerTexte(""); }

void Form1::Command12_Click() {
    Traiter([&] {
        // Here the constants come before the set-up is read, and then the clock is read. The clock
        // is read again only when DateDuJourPrise is not −1.
        if (!pages_.Disponible(ActionPage::Page5Type)) return;
        Constantes(e);
        EtablirReglageEnVigueur(e);
        DateEtHeureParLOrdinateur(e);
        pages_.Executer(ActionPage::Page5Type);
    });
}

void Form1::Command14_Click() { MontrerTexte(TexteReaffichage(e)); }

void Form1::Command15_Click() {
    Traiter([&] {
        if (!pages_.Disponible(ActionPage::Page4)) return;
        EtablirReglageEnVigueur(e);
        Constantes(e);
        // The graph replaces the user's set-up with its own: a copy of the
        // user's is kept first, as before a demonstration.
        CopieDuReglageEnVigueur(e);
        // 2500 is the same type that Menu_Click passes to Graphique for MnuEqduT.
        ChoisirType(e, 2500);
        // The unit and the four Va values are zeroed, and Dg and Z set to 0, before the save, so
        // the saved set-up is the graph's and not the user's.
        e.dimensions.Unite = 0;
        e.dimensions.Va1 = e.dimensions.Va2 = e.dimensions.Va3 = e.dimensions.Va4 = 0;
        e.plan.Dg = 0;
        e.plan.Z = 0;
        // The graph's pseudo type is the set-up in force, saved, from which
        // the dial road goes on.
        Parametres_Ecrire(e);
        pages_.Executer(ActionPage::Page4);
    });
}

void Form1::Command16_Click() {
    Traiter([&] {
        if (!pages_.Disponible(ActionPage::ExemplesNumeriques)) return;
        // ModeExemples is 6 only while page 3 is shown with selector 30 and the report is written.
        e.noyau.ModeExemples = 6;
        EtablirReglageEnVigueur(e);
        e.reglages.Selecteur = 30;
        pages_.MontrerPage3();
        pages_.LegendeCommande13(LegendeRequete(TableRequetes().at("Command16").objet));
        MontrerTexte(e.rapport.TexteRapport);
        e.noyau.ModeExemples = 0;
    });
    // It is set to 0 again after Traiter, so ModeExemples is 0 after the click even when the body
    // stops before its own reset, for example when the action is not available.
    e.noyau.ModeExemples = 0;
}

void Form1::Label2_Click() {
    // The text is cleared after it is shown, so MnuImprimer, which prints TexteRapport, prints
    // nothing after this click.
    e.rapport.TexteRapport = TexteAPropos();
    MontrerTexte(e.rapport.TexteRapport);
    e.rapport.TexteRapport.clear();
}

void Form1::Mnu_345_Click() {
    Traiter([&] {
        Table_Triangles_345(e);
        MontrerTexte(e.rapport.TexteRapport);
    });
}

void Form1::MnutableMultiplication_Click() {
    Traiter([&] {
        Table_Multiplication(e);
        MontrerTexte(e.rapport.TexteRapport);
    });
}

void Form1::MnuCopier_Click() {
    Traiter([&] {
        // What gets copied is what the report area shows, which can differ from TexteRapport.
        ZoneTexte* z = Zone("RichTextBox1");
        z->setFocus();
        e.plateforme.pressePapiers->EcrireTexte(z->Lire());
        e.plateforme.systeme->Bip();
        e.ui->MsgBox(" Le texte est copié dans le presse papier et " + CrLf +
                         " peut se coller dans Word ou ailleur  par Ctrl V ",
                     Boutons::OK, "");
    });
}

void Form1::MnuImprimer_Click() {
    Traiter([&] {
        // An empty TexteRapport prints nothing. Its first lines give the title through
        // TitreDeRapport.
        if (e.rapport.TexteRapport.empty()) return;
        e.plateforme.imprimante->ImprimerTexte(e.rapport.TexteRapport, TitreDeRapport(e.rapport.TexteRapport));
    });
}

void Form1::Requete(const std::string& nom) {
    const ::Requete& r = TableRequetes().at(nom);
    // The action must exist before the request is made.
    std::string action = LigneDuCode(r.code)->procedure;
    if (nom == "MnuAzOrto") action = "Orthodromie_Deux_Lieux";
    if (nom == "MnuTabOr") action = "Table_Orientation";
    if (!pages_.Disponible(action)) return;
    if (r.vider) MontrerTexte("");
    EtablirReglageEnVigueur(e);
    if (r.constantes) Constantes(e);
    if (r.horloge) DateEtHeureParLOrdinateur(e);
    // The selector tells page 3 which request it is serving. The caption of command 13 follows
    // from the request's object, and true is passed for codes 10 and 11 only.
    e.reglages.Selecteur = r.code;
    pages_.MontrerPage3();
    pages_.LegendeCommande13(LegendeRequete(r.objet, r.code == 10 || r.code == 11));
}

// Both items use selector 12. ModeOrthodromie is 0 for the azimuth and −1 for the orientation
// table. The report is cleared only when the table follows an azimuth: azimuth then table clears
// it, while table then table keeps it.
void Form1::Grand_Cercle(bool tableOrientation) {
    if (!pages_.Disponible(tableOrientation ? "Table_Orientation" : "Orthodromie_Deux_Lieux")) return;
    EtablirReglageEnVigueur(e);
    Constantes(e);
    e.reglages.Selecteur = 12;
    if (tableOrientation) {
        if (e.rapport.ModeOrthodromie == 0) e.rapport.TexteRapport.clear();
        e.rapport.ModeOrthodromie = -1;
    } else {
        e.rapport.ModeOrthodromie = 0;
    }
    pages_.MontrerPage3();
    // Called once page 3 is shown.
    pages_.RappelPage3();
    pages_.LegendeCommande13(LegendeRequete(TableRequetes().at("MnuAzOrto").objet));
}

void Form1::Graphique(int typca, short& usages) {
    for (const std::string& a : {ActionPage::EffacerFichierXY, ActionPage::SaisieParametres,
                                 ActionPage::Page6Graphique})
        if (!pages_.Disponible(a)) return;
    // Cleared so that a later clock read takes a new reading.
    e.reglages.DateDuJourPrise = 0;
    EtablirReglageEnVigueur(e);
    Constantes(e);
    int r = e.ui->MsgBox(" Attention ! voulons-nous  effacer le fichier graphisme de cadran ? ", Boutons::OuiNon,
                         "Oui / Non ? ");
    // The answer is kept as text in ReponseTexte. Only Oui erases the graph file.
    e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
    if (r == Reponse::Oui) pages_.Executer(ActionPage::EffacerFichierXY);
    // Only the first use of each graph, counted by its own counter, copies the user's set-up and
    // replaces it with the graph's type, with zero units and zero lengths. Later uses keep
    // whatever set-up is in force.
    if (usages == 0) {
        // The graph's set-up replaces the user's, which is copied first.
        CopieDuReglageEnVigueur(e);
        e.cadran.Typca = typca;
        e.dimensions.Unite = 0;
        e.dimensions.Va1 = e.dimensions.Va2 = e.dimensions.Va3 = e.dimensions.Va4 = 0;
        pages_.Executer(ActionPage::SaisieParametres);
    }
    // The count stops at 32767, the largest value a short holds, so it never wraps to a negative
    // number.
    if (usages < 32767) ++usages;
    const double an = e.instant.An;
    // No answer (Cancel) keeps the year in force; a text that is not a year
    // is refused and the box asked again.
    e.instant.An = DemanderNombre(*e.ui, QuestionAnnee(AnneeSuggeree(an)), TitreQuestionAnnee, TexteNombre(an),
                                  AttenduAnnee())
                       .value_or(an);
    // The year answered is the epoch's from now on, its month, day and hour
    // kept where that year has the day (EpoqueChoisie makes 29 February the
    // 28th).
    Epoque ep = e.reglages.EpoqueEnVigueur;
    ep.An = e.instant.An;
    EpoqueChoisie(e, ep);
    // The epoch is saved with the set-up before page 6 draws the graph for that year.
    Parametres_Ecrire(e);
    pages_.Executer(ActionPage::Page6Graphique);
}

void Form1::OuvrirPage(const std::string& nom) {
    const Ouverture& o = PagesOuvertes().at(nom);
    if (!pages_.Disponible(o.action)) return;
    // Moving a dial opens the same page 5 as MnuParamétres, after this message.
    if (nom == "MnuCadranDéplacé")
        e.ui->MsgBox("Atteindre : page 5 / Cadran déménagé" + CrLf + " ou bien opérer comme pour tracer un cadran",
                     Boutons::OK, "");
    // MnuP13 takes its constants after the set-up is read. Every other entry that asks for
    // constants takes them before it.
    if (o.constantes && nom != "MnuP13") Constantes(e);
    if (o.lire) EtablirReglageEnVigueur(e);
    if (nom == "MnuP13") Constantes(e);
    if (nom == "MnuDg") Constantes(e);
    // Only MnuDg, MnuParamétres and MnuCadranDéplacé read the clock.
    if (o.horloge) DateEtHeureParLOrdinateur(e);
    pages_.Executer(o.action);
}

// Returns true for every name in the table, even when its action is not available or fails, so
// Menu_Click stops there. It returns false only for names not in the table.
bool Form1::RapportImmediat(const std::string& nom) {
    auto it = RapportsImmediats().find(nom);
    if (it == RapportsImmediats().end()) return false;
    const Immediat& r = it->second;
    if (!pages_.Disponible(r.procedure)) return true;
    if (r.vider) MontrerTexte("");
    if (r.dateDuJour) e.reglages.DateDuJourPrise = 0;
    if (r.lire) EtablirReglageEnVigueur(e);
    if (r.constantes) Constantes(e);
    if (r.horloge) DateEtHeureParLOrdinateur(e);
    // When the procedure does not run, nothing is shown and no beep or message follows.
    if (!pages_.Executer(r.procedure)) return true;
    if (r.ligneFinale) e.rapport.TexteRapport += " " + CrLf;
    if (r.bip) e.plateforme.systeme->Bip();
    MontrerTexte(e.rapport.TexteRapport);
    // Sablier(false) puts back the arrow pointer, as the fleche field says.
    if (r.fleche) e.plateforme.systeme->Sablier(false);
    if (!r.message.empty()) e.ui->MsgBox(r.message, Boutons::OK, "");
    return true;
}

// The special items are tested by name first. After them come the request table, the immediate
// reports and the pages, in that order, so a name found in an earlier table never reaches a later
// one.
void Form1::Menu_Click(const std::string& nom) {
    Traiter([&] {
        if (nom == "MnuCopier") return MnuCopier_Click();
        if (nom == "MnuImprimer") return MnuImprimer_Click();
        if (nom == "Mnu_345") return Mnu_345_Click();
        if (nom == "MnutableMultiplication") return MnutableMultiplication_Click();
        if (nom == "MnuAzOrto") return Grand_Cercle(false);
        if (nom == "MnuTabOr") return Grand_Cercle(true);
        // Each graph has its own counter, passed by reference, so that Graphique can count it up
        // and swap in the graph's set-up only on the first use.
        if (nom == "MnuEqduT") return Graphique(2500, e.rapport.UsagesEquationDuTemps);
        if (nom == "MnuLunistices") return Graphique(2510, e.rapport.UsagesLunistices);
        // Shows page 3 after the constants, without reading the set-up.
        if (nom == "MnuInstantChoisi") {
            Constantes(e);
            pages_.MontrerPage3();
            return;
        }
        if (nom == "MnuAideProgrammeur") {
            int r = e.ui->MsgBox(" Voulons  nous compter les appels  des algorithme fondamentaux  ? ",
                                 Boutons::OuiNon, "Appels ALGORITMES FONDAMENTAUX");
            // Oui sets CompterAppels to −1, and any other answer sets it to 0. The catalogues are
            // filled again in either case.
            e.noyau.CompterAppels = r == Reponse::Oui ? -1 : 0;
            RemplirCatalogues(e);
            return;
        }
        if (TableRequetes().count(nom)) return Requete(nom);
        if (RapportImmediat(nom)) return;
        if (PagesOuvertes().count(nom)) return OuvrirPage(nom);
        // The lines of dashes: no action.
    });
}
