/*
 * Runs page 6, where the indications of the dial type in force are listed, ticked and sent on to
 * be computed and drawn, along with the catalogue object that makes pages 4 and 6 on first use and
 * registers the actions other pages reach by name. A Form6 keeps the list's rows, records the dial
 * type its list was built for, and writes the chosen indication into the shared Etat
 * (Numéro_Indication, Composition_Dessin, the line options). The button colours act as step
 * markers: Command4 turns Command5 green, and Command5 refuses to go on while it is still
 * PasEncore. Two flags tell a change the code made to the list apart from one the user made, so
 * the click behaviour runs once per user action.
 */
#include "catalogue/page6.h"

#include <QListWidget>
#include <QRadioButton>

#include "app/dispatch.h"
#include "app/page1.h"
#include "app/pages.h"
#include "app/parametres.h"
#include "catalogue/graphismes_noms.h"
#include "catalogue/listes_indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/soleil.h"
#include "core/textes.h"

namespace {

using G = GenreControle;
using namespace CouleurBoutons;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Built once on first call and returned by reference, so each Form6 reads the same table. The
// options and the label end with the name of the frame that holds them, and their positions are
// small offsets inside that frame.
const std::vector<Controle>& ControlesForm6() {
    static const std::vector<Controle> t = {
        {G::Bouton, "Command8", "Effacer le fichier    Cmd8", 540, 0, 915, 735, CouleurEtape::EffacerArme},
        {G::Bouton, "Command6", "<---  Paramètres,  page 5  ", 1680, 120, 2475, 495, Rose, "MS Sans Serif", 9.75, false,
         " Command 6"},
        {G::Bouton, "Command3", " Si option 2, afficher les familles d'indications.     Cmd 3", 4320, 120, 3075, 735,
         Blanc, "", 0, false, "Charge la liste groupes  dindication  que le cadran est apte à produire."},
        {G::Bouton, "Command2", " Liste d'indications selon option        Cmd2", 7560, 120, 2175, 735, JauneClair,
         "MS Sans Serif", 9.75, false,
         " Charge la liste de choix des indications  que le cadran est apte à produire."},
        {G::Bouton, "Command1", "X", 9960, 120, 375, 555, CouleurEtape::EffacerArme, "Arial Narrow", 14.25, true},
        {G::Texte, "Text5", "Text5", 10800, 120, 4935, 375},
        {G::Bouton, "Command11", "X", 16200, 120, 375, 555, CouleurEtape::EffacerArme, "Arial Narrow", 14.25, true},
        // The unit's box as wide as the page lets it, for the longest unit names.
        {G::Texte, "Text6", "Text6", 10800, 840, 6000, 375},
        {G::Texte, "Text1", "", 5220, 900, 5415, 375, FondDefaut, "", 0, false, " Lieu géographique"},
        {G::Cadre, "Frame1", "Options compexité de la  liste d'indications ", 180, 960, 4875, 1995, FondDefaut,
         "MS Sans Serif", 9.75, true},
        {G::Option, "Option1", " Indications ordinaires      (Option1)", 120, 360, 4620, 300, FondDefaut, "", 0, false,
         " Liste des indications figurant sur les cadrans  les plus courantes ", "Frame1"},
        {G::Option, "Option2", "Liste des familles d'indications    (Option2)", 120, 720, 4620, 300, FondDefaut, "", 0,
         false, "", "Frame1"},
        {G::Option, "Option3", "Indications  ordinaires et rares    (Option3)", 120, 1080, 4620, 300, FondDefaut, "", 0,
         false, "Liste des indications figurant sur les cadrans  les plus courantes et assez rares ", "Frame1"},
        {G::Option, "Option4", "Toutes les indications possibles  par le logiciel    (Option4)", 120, 1440, 4620, 300,
         FondDefaut, "", 0, false,
         "Liste  complète des indications figurant sur les cadrans possibles par le logiciel. ", "Frame1"},
        {G::Bouton, "Command7", "    Express         1er     élément  coché   Cmd7  --->", 13560, 1320, 2775, 735,
         CouleurEtape::PasEncore, "", 0, false,
         " Appelle, pour la 1ère  case cochée,  l'algorithme calculant point par point le grapphisme, le met en "
         "fichiers, appelle l'algorithme de dessin."},
        // The type's box wider than the original's, under the express button
        // moved down a little: room for the longest names of the catalogue.
        {G::Texte, "Text2", "", 5160, 1440, 6180, 375, FondDefaut, "", 0, false, " Type de cadran"},
        {G::Bouton, "Command9", "    Express               Toutes  les cases  cochées   Cmd 9  --->", 10920, 1860, 2295,
         975, VertClair, "MS Sans Serif", 9.75, false,
         "Appelle, pour toutes les cases cochées,  les algorithmes calculant point par point les grapphismes, les "
         "mets en fichiers, appelle l'algorithme de dessin."},
        {G::Texte, "Text3", "", 5160, 1980, 5475, 375, FondDefaut, "", 0, false, "Numéro  de  l'indication "},
        {G::Bouton, "Command4", "Saise des  indications sélectionnées.  Marche détaillée     Cmd4", 13560, 2160, 2775,
         735, Jaune, "", 0, false, " Enregistre le N° de l'indication de la 1ère case cochée"},
        {G::Texte, "Text4", "", 5160, 2520, 5475, 375, FondDefaut, "", 0, false,
         " Numéro  du graphisme pemettant la lecture de l'indication "},
        {G::TexteRiche, "RichTextBox1", "", 120, 3000, 12975, 375, FondDefaut, "", 0, false,
         " Nature du graphisme pemettant la lecture de l'indication  (droite, sinusoïde, HUIT, cônique...)"},
        {G::Bouton, "Command5", "Suite détaillée    Cmd5  (1er élément)", 13560, 3000, 2775, 735,
         CouleurEtape::PasEncore, "", 0, false, "Appelle la page 7"},
        {G::Texte, "Text7",
         "                  Cocher les cases des lignes ou graphismes  à tracer.                                          "
         "                                                  Text7",
         120, 3480, 12975, 375, FondDefaut, "MS Sans Serif", 9.75, true},
        {G::Liste, "List1", "", 120, 3960, 12915, 5160, FondDefaut, "Arial", 12},
        {G::Cadre, "Frame2", "  Fr 2 ", 13320, 3960, 3255, 2055, Blanc},
        {G::Etiquette, "Label1", "Lb 1 Option   Graphismes  heures vraies allongées et tracées la nuit", 120, 360, 2415,
         735, Blanc, "MS Sans Serif", 9.75, false, "", "Frame2"},
        {G::Option, "Option5", "Opt 5   Non", 120, 1200, 3000, 240, Blanc, "", 0, false, "", "Frame2"},
        {G::Option, "Option6", "Opt 6  Allongées, tracées  de nuit", 120, 1440, 3000, 240, Blanc, "", 0, false, "",
         "Frame2"},
        {G::Option, "Option11", "Opt 1  Allongé le jour seulement", 120, 1680, 3000, 240, FondDefaut, "", 0, false, "",
         "Frame2"},
        {G::Cadre, "Frame3", " Points repères  dates   Fr3", 13200, 6000, 3255, 1215, Blanc, "", 0, false,
         " Pour 1 point / Lv  noircir  Opt7"},
        {G::Option, "Option7", "Effacés        Opt 7", 240, 360, 2900, 300, FondDefaut, "", 0, false, " Normal",
         "Frame3"},
        {G::Option, "Option8", "Gras             Opt 8", 240, 720, 2900, 300, FondDefaut, "", 0, false, " Super",
         "Frame3"},
        {G::Cadre, "Frame4", "HUIT allégé   Fr 4", 13200, 7320, 3135, 975, FondFenetre},
        {G::Option, "Option9", "Normal           Opt 9", 120, 360, 2900, 240, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Option, "Option10", "Allégé          Opt 10", 120, 600, 2900, 240, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Bouton, "Command10",
         "       Accés Page 7                    Options diverses                  Cmd10", 13200, 8400, 3015, 1095,
         FondFenetre, "Arial", 12, true},
    };
    return t;
}

// The last field is the level: entries at 1 follow the level-0 entry they hang under, such as the
// six colours and the normal-colours entry under MNuCouleurs.
const std::vector<EntreeMenu>& MenusForm6() {
    static const std::vector<EntreeMenu> t = {
        {"MnuRetourPage1", "Page 1   |", 0},
        {"MNuCouleurs", "Couleurs  des  lignes  |", 0},
        {"MNuCouleursNormales", "1 - Couleurs  choisies automatiquement", 1},
        {"MnuRouge", "2 - Lignes en rouge ", 1},
        {"MnuVert", "3 - Lignes en vert", 1},
        {"MnuNoir", "4 - Lignes en noir", 1},
        {"MnuMagenta", "5 - Lignes en magenta", 1},
        {"MnuBleu", "6 - Lignes en bleu", 1},
        {"MnuJaune", "7 - Ligne en jaune", 1},
        {"MnuGrosseurLigne", "Grosseurs des lignes |", 0},
        {"MnuPointllé", "Lignes en pointillés |", 0},
    };
    return t;
}
#pragma GCC diagnostic pop

}  // namespace

// ---- The catalogue's pages ---------------------------------------------------

PagesCatalogue::PagesCatalogue(Etat& etat, TableActions& table, LiensPages l)
    : e(etat), actions(table), liens(std::move(l)) {
    // The display set-up calls these hooks by page name. They do nothing until the page exists, so
    // a refresh of the settings never creates page 4 or page 6.
    e.reglages.affichage.pages["Form4"] = [this] {
        if (page4_) page4_->AfficherReglage();
    };
    e.reglages.affichage.pages["Form6"] = [this] {
        if (page6_) page6_->AfficherReglage();
    };
}

// The hooks capture this, so they are removed here; a later refresh would otherwise call into a
// destroyed catalogue.
PagesCatalogue::~PagesCatalogue() {
    e.reglages.affichage.pages.erase("Form4");
    e.reglages.affichage.pages.erase("Form6");
}

// The page is made and loaded on the first call only; every later call returns the same page
// without running Chargement again.
Form4& PagesCatalogue::Page4() {
    if (!page4_) {
        page4_ = std::make_unique<Form4>(*this);
        page4_->Chargement();
    }
    return *page4_;
}

// The same lazy creation as Page4: Chargement of page 6 runs once, at its first use.
Form6& PagesCatalogue::Page6() {
    if (!page6_) {
        page6_ = std::make_unique<Form6>(*this);
        page6_->Chargement();
    }
    return *page6_;
}

namespace {
// showNormal brings a minimised page back before it is raised and given the focus.
void Montrer(Formulaire& f) {
    f.showNormal();
    f.raise();
    f.activateWindow();
}
}  // namespace

void PagesCatalogue::MontrerPage4() { Montrer(Page4()); }
void PagesCatalogue::MontrerPage6() {
    // Page 6 opened anew draws for the epoch's year until page 7 brings one back.
    e.dessin.AnDeLaPage7.reset();
    Montrer(Page6());
    // It lists the indications of the type in force: a type taken on page 4
    // is not, until page 5.
    Page6().TypePrisSignale();
}

// Each action captures this, so it reaches the pages through the catalogue and creates them if
// needed (except Page4EffacementArme).
void PagesCatalogue::Enregistrer(TableActions& table) {
    table.Enregistrer(ActionPage::Page4, [this](Etat&) { MontrerPage4(); });
    table.Enregistrer(ActionPage::Page6, [this](Etat&) { MontrerPage6(); });
    // Page 1's scale button: the type number, two blanks, the common name.
    table.Enregistrer(ActionPage::Page6Liste, [this](Etat& et) {
        MontrerPage6();
        Page6().RemplirOrdinaires(TexteNombre(et.cadran.Typca) + "  " +
                                  et.cadran.Catalogue_Cadrans.NomVulgaire(et.cadran.Typca));
    });
    // Page 1's graph items: one blank.
    table.Enregistrer(ActionPage::Page6Graphique, [this](Etat& et) {
        MontrerPage6();
        Page6().RemplirOrdinaires(TexteNombre(et.cadran.Typca) + " " +
                                  et.cadran.Catalogue_Cadrans.NomVulgaire(et.cadran.Typca));
    });
    // Fills the list without bringing the page forward; Page6() still creates the page if it does
    // not exist yet.
    table.Enregistrer(ActionPage::Page6Remplie, [this](Etat& et) {
        Page6().RemplirOrdinaires(TexteNombre(et.cadran.Typca) + "  " +
                                  et.cadran.Catalogue_Cadrans.NomVulgaire(et.cadran.Typca));
    });
    // Text5 gets the orientation here, as Chargement and AfficherReglage also write it.
    table.Enregistrer(ActionCatalogue::Page6DepuisPage5, [this](Etat& et) {
        MontrerPage6();
        Page6().RemplirOrdinaires(TexteTypePage6(et));
        Page6().EcrireTexte("Text5", TexteOrientation(et));
    });
    // Arms the erase only on a page 4 that already exists; this action never creates page 4.
    table.Enregistrer(ActionCatalogue::Page4EffacementArme, [this](Etat&) {
        if (page4_) page4_->ArmerEffacement();
    });
}

// The lambdas keep a pointer to pages, which must outlive the links. Quitter is tested because it
// may be an empty function.
LiensPages LiensDesPages(Pages& pages) {
    LiensPages liens;
    Pages* p = &pages;
    liens.ZoneRapport = [p](const std::string& t) { p->ZoneRapport(t); };
    liens.LireZoneRapport = [p] { return p->Page1().LireTexte("RichTextBox1"); };
    liens.MontrerPage1 = [p] { p->MontrerPage1(); };
    liens.MontrerPage3 = [p] { p->MontrerPage3(); };
    liens.Quitter = [p] {
        if (p->Quitter) p->Quitter();
    };
    return liens;
}

// Only the catalogue and its actions are set up here; pages 4 and 6 are made later, at their first
// use.
std::unique_ptr<PagesCatalogue> EnregistrerPagesCatalogue(Pages& pages, TableActions& actions) {
    auto r = std::make_unique<PagesCatalogue>(pages.e, actions, LiensDesPages(pages));
    r->Enregistrer(actions);
    return r;
}

// ---- Page 6 ------------------------------------------------------------------

std::string MessageTypePrisPasEnVigueur(int pris, const std::string& nom, int enVigueur) {
    // Warning for a type taken on page 4 that is not yet in force; with pris 12 and enVigueur 700
    // it names type 12 and ends with "le 700.".
    const std::string n = TexteNombreSansBlanc(pris);
    return " Le type de cadran " + n + " : " + nom + " est pris sur la page 4 ; il n'est en vigueur qu'après " +
           "son passage à la page 5 (« Suite cadran » de la page 4)." + CrLf +
           " Les indications de cette page sont celles du type en vigueur, le " + TexteNombreSansBlanc(enVigueur) +
           ".";
}

// Warning for a list built for another type: it names the type in force and tells the user to go
// through page 5 to get that type's indications.
std::string MessageListeAutreType(int enVigueur, const std::string& nom, int liste) {
    const std::string n = TexteNombreSansBlanc(enVigueur);
    return " Le type de cadran en vigueur est maintenant le " + n + " : " + nom + CrLf +
           " Les indications de cette page sont celles du type " + TexteNombreSansBlanc(liste) +
           " : passer par la page 5 (« Suite cadran ») pour celles du type " + n + ".";
}

// Command1 and Command11 are two close buttons linked to the same handler, which ends the program.
Form6::Form6(PagesCatalogue& pages)
    : FormulaireCatalogue(pages, "Saisies des indications à tracer                           page  6", 16875, 9600,
                          ControlesForm6(), MenusForm6()) {
    // What the page shows of the dial in force and the indication chosen;
    // nothing typed there is read back.
    DeclarerChamps({ChampResultat("Text1"), ChampResultat("Text2"), ChampResultat("Text3"), ChampResultat("Text4"),
                    ChampResultat("Text5"), ChampResultat("Text6"), ChampResultat("Text7")});
    // setChecked does not emit clicked, so these defaults tick the options without running their
    // handlers; Option8's handler, for instance, has not set Effaces at construction.
    Option("Option1")->setChecked(true);
    Option("Option5")->setChecked(true);
    Option("Option8")->setChecked(true);
    Option("Option9")->setChecked(true);
    SurClic("Command1", &Form6::Command1_Click);
    SurClic("Command11", &Form6::Command1_Click);
    SurClic("Command2", &Form6::Command2_Click);
    SurClic("Command3", &Form6::Command3_Click);
    SurClic("Command4", &Form6::Command4_Click);
    SurClic("Command5", &Form6::Command5_Click);
    SurClic("Command6", &Form6::Command6_Click);
    SurClic("Command7", &Form6::Command7_Click);
    SurClic("Command8", &Form6::Command8_Click);
    SurClic("Command9", &Form6::Command9_Click);
    SurClic("Command10", &Form6::Command10_Click);
    SurOption("Option1", &Form6::Option1_Click);
    SurOption("Option2", &Form6::Option2_Click);
    SurOption("Option3", &Form6::Option3_Click);
    SurOption("Option4", &Form6::Option4_Click);
    SurOption("Option5", &Form6::Option5_Click);
    SurOption("Option6", &Form6::Option6_Click);
    SurOption("Option11", &Form6::Option11_Click);
    SurOption("Option7", &Form6::Option7_Click);
    SurOption("Option8", &Form6::Option8_Click);
    SurOption("Option9", &Form6::Option9_Click);
    SurOption("Option10", &Form6::Option10_Click);
    // The list's click behaviour runs at each click on a line, and when the
    // user moves the highlight with the keys; a handler that moves the
    // highlight runs it itself.
    QListWidget* liste = Liste("List1");
    // The viewport's mouse presses are watched in eventFilter, which sets pressionSouris_ for the
    // selection handler below.
    liste->viewport()->installEventFilter(this);
    QObject::connect(liste, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    // A selection change runs the click behaviour only when it comes from the keys. It is skipped
    // during a highlight the code makes (which calls List1_Click itself) and while a mouse press
    // is held (itemClicked follows at the release), so List1_Click runs once.
    QObject::connect(liste, &QListWidget::itemSelectionChanged, this, [this] {
        QListWidgetItem* item = Liste("List1")->currentItem();
        if (!surlignageInterne_ && !pressionSouris_ && item && item->isSelected()) List1_Click();
    });
    // A box ticked or unticked by the user (a click on it, or the space bar)
    // makes its line the highlighted one, with the click behaviour, as a
    // click on the line's text does.
    QObject::connect(liste, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // cochageInterne_ is set while RemplirListe and Cocher tick or untick boxes, so only the
        // user's ticks reach this point.
        if (cochageInterne_) return;
        QListWidget* l = Liste("List1");
        surlignageInterne_ = true;
        l->setCurrentItem(item);
        surlignageInterne_ = false;
        List1_Click();
    });
    SurMenu("MnuRetourPage1", &Form6::MnuRetourPage1_Click);
    SurMenu("MNuCouleursNormales", &Form6::MNuCouleursNormales_Click);
    SurMenu("MnuRouge", &Form6::MnuRouge_Click);
    SurMenu("MnuVert", &Form6::MnuVert_Click);
    SurMenu("MnuNoir", &Form6::MnuNoir_Click);
    SurMenu("MnuMagenta", &Form6::MnuMagenta_Click);
    SurMenu("MnuBleu", &Form6::MnuBleu_Click);
    SurMenu("MnuJaune", &Form6::MnuJaune_Click);
    SurMenu("MnuGrosseurLigne", &Form6::MnuGrosseurLigne_Click);
    SurMenu("MnuPointllé", &Form6::MnuPointllé_Click);
}

// The base filter always gets the event afterwards, and its answer is returned, so nothing is
// consumed here.
bool Form6::eventFilter(QObject* objet, QEvent* ev) {
    if (objet == Liste("List1")->viewport()) {
        // A mouse press highlights a line too; its click follows at the release.
        if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick) pressionSouris_ = true;
        else if (ev->type() == QEvent::MouseButtonRelease) pressionSouris_ = false;
    }
    return FormulaireCatalogue::eventFilter(objet, ev);
}

// Records the type in force as the list's type, which ListeDuTypeEnVigueur compares against later.
// The clear runs under surlignageInterne_, so the selection change it causes does not run
// List1_Click. Each new line gets a checkable box that starts unticked.
void Form6::RemplirListe(const std::vector<std::string>& lignes) {
    typeDeLaListe_ = TypeEnVigueur(e);
    QListWidget* l = Liste("List1");
    surlignageInterne_ = true;
    l->clear();
    surlignageInterne_ = false;
    cochageInterne_ = true;
    for (const std::string& s : lignes) {
        auto* item = new QListWidgetItem(QTexte(s), l);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    cochageInterne_ = false;
}

// The number of rows, header lines included.
int Form6::NombreLignes() const { return Liste("List1")->count(); }

// Gives false for an index with no row, as well as for an unticked box.
bool Form6::Cochee(int i) const {
    QListWidgetItem* item = Liste("List1")->item(i);
    return item && item->checkState() == Qt::Checked;
}

// Ticks or unticks under cochageInterne_, so itemChanged does not treat the change as the user's.
// An index with no row is ignored.
void Form6::Cocher(int i, bool cochee) {
    cochageInterne_ = true;
    if (QListWidgetItem* item = Liste("List1")->item(i)) item->setCheckState(cochee ? Qt::Checked : Qt::Unchecked);
    cochageInterne_ = false;
}

// Returns an empty text when no line is highlighted.
std::string Form6::LigneSurlignee() const {
    QListWidget* l = Liste("List1");
    QListWidgetItem* item = l->currentItem();
    return item ? item->text().toStdString() : std::string();
}

// Ignores rows outside the list. Otherwise it moves the highlight without the selection handler
// and runs List1_Click once itself, so Numéro_Indication always follows the highlighted row.
void Form6::Surligner(int i) {
    QListWidget* l = Liste("List1");
    if (i < 0 || i >= l->count()) return;
    surlignageInterne_ = true;
    l->setCurrentRow(i);
    surlignageInterne_ = false;
    List1_Click();
}

// typeDeLaListe_ is set before any list is filled, so the first check compares against the type
// that was in force at load time.
void Form6::Chargement() {
    typeDeLaListe_ = TypeEnVigueur(e);
    Traiter([&] {
        EcrireTexte("Text5", TexteOrientation(e));
        EcrireTexte("Text6", TexteUnite(e));
        Tableau(e);
    });
}

// Rewrites only the boxes whose text differs from the settings. Text2 is rewritten when its
// leading number is not the type in force, or when the type's common name does not appear in it.
void Form6::AfficherReglage() {
    const std::string orientation = TexteOrientation(e), unite = TexteUnite(e);
    if (LireTexte("Text5") != orientation) EcrireTexte("Text5", orientation);
    if (LireTexte("Text6") != unite) EcrireTexte("Text6", unite);
    // An empty box shows nothing (the groups' listing leaves the place box so).
    const std::string lieu = LireTexte("Text1");
    if (!lieu.empty() && lieu != e.lieu.Lieu) EcrireTexte("Text1", e.lieu.Lieu);
    const int t = TypeEnVigueur(e);
    const std::string type = LireTexte("Text2");
    if (!type.empty() && (Numero_De_Ligne(type) != t ||
                          type.find(e.cadran.Catalogue_Cadrans.NomVulgaire(t)) == std::string::npos))
        EcrireTexte("Text2", TexteTypePage6(e, t));
}

// Lists the ordinary indications and writes the place and the given type text; it does not look at
// which option is ticked.
void Form6::RemplirOrdinaires(const std::string& texteType) {
    Traiter([&] {
        ListeLignes l;
        Liste_Indications_Ordinaires(e, l, pages_.liens.ZoneRapport);
        RemplirListe(l);
        EcrireTexte("Text1", e.lieu.Lieu);
        EcrireTexte("Text2", texteType);
    });
}

// Numero_De_Ligne reads the number at the head of the highlighted line, and Command4 takes 0 to
// mean that no indication was chosen. RichTextBox1 is emptied first, so a graphism number 0 leaves
// it blank.
void Form6::List1_Click() {
    Traiter([&] {
        int& n = e.cadran.Numéro_Indication;
        n = Numero_De_Ligne(LigneSurlignee());
        IndicationChoisie(e);  // for page 7's composition
        int g = TableauDuCadranEnVigueur(e).Graphisme(n);
        EcrireTexte("Text3", TexteNumeroIndication(n));
        EcrireTexte("Text4", TexteNumeroGraphisme(g));
        EcrireTexte("RichTextBox1", "");
        if (g != 0) EcrireTexte("RichTextBox1", Nom_Graphisme(e, g) + " Graphisme n° " + TexteNombreSansBlanc(g));
    });
}

// Options 1, 3 and 4 relist at once through Command2; Option2 lists the families through Command3.
void Form6::Option1_Click() { Command2_Click(); }
void Form6::Option3_Click() { Command2_Click(); }
void Form6::Option4_Click() { Command2_Click(); }
void Form6::Option2_Click() { Command3_Click(); }

void Form6::Command1_Click() {
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

// Uses the ticked option to choose the listing. Under Option2 the highlighted line must be a
// family from Command3's listing: group 0 leaves the handler before the list is touched or the
// report text is cleared.
void Form6::Command2_Click() {
    Traiter([&] {
        ListeLignes l;
        const auto& montrer = pages_.liens.ZoneRapport;
        if (Choisie("Option1")) {
            Liste_Indications_Ordinaires(e, l, montrer);
        } else if (Choisie("Option2")) {
            e.cadran.Groupe_Choisi = Numero_De_Ligne(LigneSurlignee());
            if (e.cadran.Groupe_Choisi == 0) return;
            Liste_Indications_Du_Groupe(e, l);
        } else if (Choisie("Option3")) {
            Liste_Indications_Ordinaires_Rares(e, l, montrer);
        } else if (Choisie("Option4")) {
            Liste_Toutes_Indications(e, l, montrer);
        }
        RemplirListe(l);
        EcrireTexte("Text1", e.lieu.Lieu);
        EcrireTexte("Text2", TexteTypePage6(e));
        e.rapport.TexteRapport.clear();
    });
}

// A zero type is replaced by 700 before the listing. Text1 shows the type line only during the
// listing and is emptied at the end, which is why AfficherReglage leaves an empty Text1 alone.
void Form6::Command3_Click() {
    Traiter([&] {
        if (e.cadran.Typca == 0) e.cadran.Typca = 700;
        EcrireTexte("Text1", Ligne_Type(e, e.cadran.Typca));
        if (Choisie("Option2")) {
            ListeLignes l;
            Liste_Groupes_Indications(e, l);
            RemplirListe(l);
        }
        EcrireTexte("Text1", "");
    });
}

// Returns true after a warning when page 4 took a type (TypePris not 0) that is not the type in
// force; a zero or matching TypePris passes silently.
bool Form6::TypePrisSignale() {
    const int pris = e.cadran.TypePris, t = TypeEnVigueur(e);
    if (pris == 0 || pris == t) return false;
    e.ui->MsgBox(MessageTypePrisPasEnVigueur(pris, e.cadran.Catalogue_Cadrans.NomVulgaire(pris), t),
                 Boutons::OK | Boutons::Information, "");
    return true;
}

// Two checks in turn: a taken type still waiting for page 5, then a list built for another type.
// For example, a list built for 12 while 700 is in force gives a message and false.
bool Form6::ListeDuTypeEnVigueur() {
    if (TypePrisSignale()) return false;
    const int t = TypeEnVigueur(e);
    if (t == typeDeLaListe_) return true;
    e.ui->MsgBox(MessageListeAutreType(t, e.cadran.Catalogue_Cadrans.NomVulgaire(t), typeDeLaListe_),
                 Boutons::OK | Boutons::Information, "");
    return false;
}

// Before walking the list, the highlighted line is ticked when it carries a number. Each Surligner
// runs List1_Click, so n follows the row, and the walk stops at the first ticked row whose number
// is not 0.
void Form6::Command4_Click() {
    Traiter([&] {
        if (!ListeDuTypeEnVigueur()) return;
        int& n = e.cadran.Numéro_Indication;
        QListWidget* l = Liste("List1");
        const int courante = l->currentRow();
        if (courante >= 0 && Numero_De_Ligne(LigneSurlignee()) != 0) Cocher(courante, true);
        for (int i = 0; i < NombreLignes(); ++i) {
            Surligner(i);
            if (Cochee(i) && n != 0) break;
        }
        // When the walk leaves n at 0, the second row is tried. Surligner ignores it when the list
        // has fewer than two rows, and the message then asks for a selection.
        if (n == 0) {
            Surligner(1);  // the second line, when there is one
            if (n == 0) {
                e.ui->MsgBox(" Sélectionner  une indication.  (précédée d'un numéro)",
                             Boutons::OK | Boutons::Information, "");
                return;
            }
        }
        IndicationChoisie(e);
        EcrireTexte("Text3", TexteNumeroIndication(n));
        EcrireTexte("Text4", TexteNumeroGraphisme(TableauDuCadranEnVigueur(e).Graphisme(n)));
        // Each take appends the number, a comma and two blanks, so repeated takes pile up in the
        // composition.
        e.cadran.Composition_Dessin += TexteNombre(n) + ",  ";
        // The drawing's composition is an item of the set-up: saved with it.
        Parametres_Ecrire(e);
        e.plateforme.systeme->Bip();
        // Green is the colour Command5_Click checks; the two express buttons appear only once an
        // indication has been taken.
        Couleur("Command5", CouleurEtape::Suivante);
        Bouton("Command7")->setVisible(true);
        Bouton("Command9")->setVisible(true);
    });
}

// Refuses while Command5 is still PasEncore. After handing over to page 7 it goes back to
// PasEncore, so a new take through Command4 is needed before the next detailed run.
void Form6::Command5_Click() {
    Traiter([&] {
        if (CouleurBouton("Command5") == CouleurEtape::PasEncore) {
            e.ui->MsgBox(MessageSuiteDetailleePage6, Boutons::OK | Boutons::Information, "Suite détaillée");
            return;
        }
        EcrireTexte("Text4", "");
        e.plateforme.systeme->Sablier(false);
        Couleur("Command5", CouleurEtape::PasEncore);
        Bouton("Command7")->setVisible(false);
        pages_.Executer(ActionCatalogue::Page7Remplie);
        Couleur("Command8", CouleurEtape::EffacerArme);
    });
}

// Goes to page 7 without Command5's colour check or any reset of the step markers.
void Form6::Command10_Click() {
    Traiter([&] { pages_.Executer(ActionCatalogue::Page7Remplie); });
}

// The hourglass is turned off after page 5's action returns.
void Form6::Command6_Click() {
    Traiter([&] {
        pages_.Executer(ActionPage::Page5);
        e.plateforme.systeme->Sablier(false);
    });
}

// The year that page 7 brought back is the year of page 6's drawings.
void Form6::EtablirAction() {
    // Runs at the start of every handler through Traiter, so each action of the page uses the year
    // page 7 gave back; MontrerPage6 clears it when the page is opened anew.
    if (e.dessin.AnDeLaPage7) e.instant.An = *e.dessin.AnDeLaPage7;
}

// The instant of the express runs: computed once in the run, at the epoch's hour.
void Form6::InstantPret() {
    // A nonzero Epsi is taken to mean the instant is already computed, so the epoch's hour,
    // JourJulien and Ephemerides run only for the first express run.
    if (e.astre.Epsi != 0) return;
    e.instant.He = e.reglages.EpoqueEnVigueur.He;
    JourJulien(e);
    Ephemerides(e);
}

void Form6::DessinerPage8() {
    // FondClair is set before the drawing action, which reads it.
    e.dessin.FondClair = -1;
    pages_.Executer(ActionPage::DessinPage8);
}

// Computes and draws the indication in Numéro_Indication (the one Command4 took). Disponible has
// already shown its message when the graphism action is missing. The button then hides itself, and
// Command5 returns to PasEncore.
void Form6::Command7_Click() {
    Traiter([&] {
        if (!ListeDuTypeEnVigueur()) return;
        if (!pages_.Disponible(ActionCatalogue::Graphismes)) return;
        InstantPret();
        pages_.Executer(ActionCatalogue::Graphismes);
        DessinerPage8();
        Bouton("Command7")->setVisible(false);
        Couleur("Command5", CouleurEtape::PasEncore);
        Couleur("Command8", CouleurEtape::EffacerArme);
    });
}

// Express run over every ticked line. The hourglass is on for the whole loop, and the time from t0
// is added to the drawing time at the end.
void Form6::Command9_Click() {
    Traiter([&] {
        if (!ListeDuTypeEnVigueur()) return;
        if (!pages_.Disponible(ActionCatalogue::Graphismes)) return;
        e.graphismes.TempsDialogues = 0;
        // The composition list gets its heading only when it is empty, so later runs append under
        // the same heading.
        if (e.cadran.Liste_Composition.empty()) e.cadran.Liste_Composition = EnteteListeComposition();
        InstantPret();
        e.plateforme.systeme->Sablier(true);
        const double t0 = e.plateforme.horloge->SecondesDepuisMinuit();
        e.graphismes.PrismeUniversel.UniverselDejaDemande = 0;
        int& n = e.cadran.Numéro_Indication;
        int dernier = 0;
        bool dessine = false;
        const int lignes = NombreLignes();
        // Each row is highlighted, which runs List1_Click. A ticked row is unticked so a second
        // run does not redo it, and ticked rows without a number are skipped. With rows numbered 5
        // and 17 ticked, both are computed, their numbers are added to the composition, and
        // dernier ends at 17.
        for (int i = 0; i < lignes; ++i) {
            Surligner(i);
            if (!Cochee(i)) continue;
            n = Numero_De_Ligne(Liste("List1")->item(i)->text().toStdString());
            Cocher(i, false);
            dernier = n;
            if (n == 0) continue;
            e.cadran.Composition_Dessin += TexteNombre(n) + " ";
            pages_.Executer(ActionCatalogue::Graphismes);
            dessine = true;
            e.cadran.Liste_Composition +=
                CrLf + Tab + TexteNombre(n) + " : " + TableauDuCadranEnVigueur(e).Nom(n);
        }
        Surligner(1);
        e.plateforme.systeme->Sablier(false);
        e.plateforme.systeme->Bip();
        // Without any computed line, only the message is shown: no drawing, no save and no change
        // to the buttons.
        if (!dessine) {
            e.ui->MsgBox(" Aucune case cochée", Boutons::OK, "");
            return;
        }
        n = dernier;
        IndicationChoisie(e);
        DessinerPage8();
        Parametres_Ecrire(e);
        Bouton("Command7")->setVisible(false);
        Couleur("Command5", CouleurEtape::PasEncore);
        Couleur("Command8", CouleurEtape::EffacerArme);
        CumulerTempsTrace(e, t0, e.plateforme.horloge->SecondesDepuisMinuit());
        pages_.Executer(ActionCatalogue::InscriptionsPage8);
    });
}

// The answer is stored as text: "7" ends the handler. Otherwise the erase action runs, and the
// button turns grey only when that action reports success.
void Form6::Command8_Click() {
    Traiter([&] {
        const int r = e.ui->MsgBox(" Voulons-nous vraiment effacer le fichier ? ", Boutons::OuiNon, "Oui / Non ? ");
        e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
        if (e.reglages.ReponseTexte == "7") return;
        if (!pages_.Executer(ActionPage::EffacerFichierXY)) return;
        Couleur("Command8", CouleurEtape::EffacementFait);
    });
}

void Form6::MnuRetourPage1_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

// The member pointer chooses which flag of the line options the answer sets: "6" gives -1 and any
// other answer gives 0. For example, MnuRouge answered "6" sets ToutRouge to -1.
void Form6::QuestionCouleur(const std::string& couleur, const std::string& titre, int OptionsLignes::*drapeau) {
    Traiter([&] {
        const int r = e.ui->MsgBox("Voulons-tracer toutes les lignes en " + couleur + " ? ", Boutons::OuiNon, titre);
        e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
        e.cadran.lignes.*drapeau = e.reglages.ReponseTexte == "6" ? -1 : 0;
    });
}

void Form6::MnuRouge_Click() { QuestionCouleur("rouge", "ROUGE", &OptionsLignes::ToutRouge); }
void Form6::MnuVert_Click() { QuestionCouleur("vert", "VERT", &OptionsLignes::ToutVert); }
void Form6::MnuNoir_Click() { QuestionCouleur("noir", "NOIR", &OptionsLignes::ToutNoir); }
void Form6::MnuMagenta_Click() { QuestionCouleur("magenta", "MAGENTA", &OptionsLignes::ToutMagenta); }
void Form6::MnuBleu_Click() { QuestionCouleur("bleu", "BLEU", &OptionsLignes::ToutBleu); }
void Form6::MnuJaune_Click() { QuestionCouleur("jaune", "JAUNE", &OptionsLignes::ToutJaune); }

// All six single-colour flags go back to 0, including any set by the questions above.
void Form6::MNuCouleursNormales_Click() {
    Traiter([&] {
        e.ui->MsgBox("Couleurs choisies automatiquement", Boutons::OK, "MODE COULEUR NORMAL");
        OptionsLignes& o = e.cadran.lignes;
        o.ToutRouge = o.ToutVert = o.ToutNoir = o.ToutBleu = o.ToutMagenta = o.ToutJaune = 0;
    });
}

// GrosseurForcee is set whatever the answer; CoefficientGrosseur turns the number into the
// coefficient.
void Form6::MnuGrosseurLigne_Click() {
    Traiter([&] {
        e.plateforme.systeme->Bip();
        // No answer reads as 0 (the thinnest, 1); a text that is not a whole
        // number from 1 to 5 is refused and the box asked again.
        const double v = DemanderNombre(*e.ui,
                                        " En choisssant 1  les parties en gras sont supprimées." + CrLf +
                                            " 2 à 5, coefficient de grossissement de la ligne :",
                                        " Ligne grossie", "2", AttenduGrosseurLigne())
                             .value_or(0);
        e.cadran.lignes.GrosseurForcee = -1;
        e.cadran.lignes.CoefGrosseur = CoefficientGrosseur(v);
    });
}

// The dotted-line flag is set before the message, so it holds even if the message is closed at
// once.
void Form6::MnuPointllé_Click() {
    Traiter([&] {
        e.cadran.lignes.Pointilles = -1;
        e.plateforme.systeme->Bip();
        e.ui->MsgBox("Les lignes de cette indication seront en pointillés fins", Boutons::OK | Boutons::Information,
                     " Pointillés");
    });
}

// Options 5, 6 and 11 set the two lengthened-hours flags as a pair: both off, both on, or day
// only. These handlers are not wrapped in Traiter.
void Form6::Option5_Click() {
    e.cadran.lignes.HeuresAllongees = 0;
    e.cadran.lignes.HeuresAllongeesNuit = 0;
}

void Form6::Option6_Click() {
    e.cadran.lignes.HeuresAllongees = -1;
    e.cadran.lignes.HeuresAllongeesNuit = -1;
}

void Form6::Option11_Click() {
    e.cadran.lignes.HeuresAllongees = -1;
    e.cadran.lignes.HeuresAllongeesNuit = 0;
}

// On these flags, -1 means on and 0 means off: Option7 turns Effaces on, Option10 turns Allege on.
void Form6::Option7_Click() { e.cadran.lignes.Effaces = -1; }
void Form6::Option8_Click() { e.cadran.lignes.Effaces = 0; }
void Form6::Option9_Click() { e.cadran.lignes.Allege = 0; }
void Form6::Option10_Click() { e.cadran.lignes.Allege = -1; }
