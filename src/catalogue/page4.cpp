/*
 * Runs page 4, where the user picks a dial type from catalogue listings and hands it over to page
 * 5. The option buttons select a listing, and Command2 and Command3 fill List1 through the
 * listes_types procedures. A click on a line moves Typca as a cursor. Command4 checks the pick,
 * taken from the list or typed in Text2, and notes it as taken; Command5 then puts it in force,
 * saves the set-up and opens page 5. Command5's recorded colour carries the state between them:
 * PasEncore until Command4 succeeds, and again after each hand-over.
 */
#include "catalogue/page4.h"

#include <QAction>
#include <QListWidget>
#include <QRadioButton>

#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/parametres.h"
#include "catalogue/listes_indications.h"
#include "catalogue/listes_types.h"
#include "catalogue/page6.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/saisie_nombres.h"
#include "core/nombres.h"
#include "core/textes.h"

namespace {

using G = GenreControle;
using namespace CouleurBoutons;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Each entry gives a control's kind, name and caption, then the numbers, colour and font that
// Construire uses; the options end with the name Frame1. The button colours here are also the
// starting colours that FormulaireEtapes records, so Command5 starts as PasEncore and Command6 as
// EffacerArme.
const std::vector<Controle>& ControlesForm4() {
    static const std::vector<Controle> t = {
        {G::Cadre, "Frame1", "Groupes", 120, 0, 5955, 2775},
        {G::Option, "Option5", " Cadran en cours de mise au point  (Option 5)", 120, 240, 5700, 240, FondDefaut, "", 0,
         false, "Un seul cadran, celui qui est en cours d'étude", "Frame1"},
        {G::Option, "Option1", "Liste des cadrans les plus ordinaires (Option 1)", 120, 480, 5700, 300, FondDefaut, "",
         0, false, " Cadrans simples et irdiinaires", "Frame1"},
        {G::Option, "Option2", "Liste des formes géométriques ( classes et ordres)  (Option 2)", 120, 840, 5700, 300,
         FondDefaut, "", 0, false, " Groupes de cadrans par formes géométriques", "Frame1"},
        {G::Option, "Option3", "Liste des familles  (Mêmes graphismes d'heure vraie)  (Option 3)", 120, 1200, 5700, 300,
         FondDefaut, "", 0, false, "Groupes de cadrans par familles", "Frame1"},
        {G::Option, "Option4",
         "Liste complète  des cadrans, accompagnée des  autres éléments de classfication  (Option 4)", 120, 1560, 5700,
         420, FondDefaut, "", 0, false, " Liste complète des cadrans inclus dans le logiciel.", "Frame1"},
        {G::Option, "Option6", "Liste complète  des cadrans, noms vulgaires par familles   (Option 6)", 120, 2040, 5700,
         300, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Option, "Option7", " Ordre  numérique, tous,  par  noms vulgaires des cadrans  (Option7)", 120, 2400, 5700,
         300, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Bouton, "Command6", " Remise à zéro du fichier de dessin mémorisé.              Cmd6", 6600, 0, 1755, 915,
         CouleurEtape::EffacerArme, "", 0, false, " Efface les xy permetant le dessin précédant"},
        {G::Bouton, "Command1", "X", 8520, 0, 375, 555, CouleurEtape::EffacerArme, "Arial Narrow", 14.25, true,
         "Quitter "},
        {G::Bouton, "Command3", "Présenter des ensembles de cadrans, famille ou classe, selon option.        Cmd3", 9120,
         0, 1995, 915, Blanc, "", 0, false, " Présente des listes de groupes de cadrans   "},
        {G::Bouton, "Command2", "Présenter une liste de cadrans     Cmd 2", 11400, 0, 1815, 915, JauneClair, "", 0,
         false, " Présente une liste de type de cadrans, dans laquele un devra être sélectioné."},
        {G::Bouton, "Command8", "X", 15960, 240, 375, 555, CouleurEtape::EffacerArme, "Arial Narrow", 14.25, true,
         "Quitter "},
        {G::Texte, "Text1", "              Text1", 6360, 1080, 7215, 555},
        {G::Bouton, "Command4", "Saisie d'un type de cadran   Cmd4", 13920, 1080, 1815, 555, Jaune, "", 0, false,
         " Enregiste le type du cadran sélectioné, teste  si le cas est possible, demande les dimensions."},
        {G::Etiquette, "Label1", " Choix  du type N°        Lbl 1", 6960, 1920, 1275, 375, 0xE0E0E0},
        {G::Texte, "Text2", "            Text2", 8520, 1920, 2055, 675},
        {G::Bouton, "Command7", " Express      Cmd 7   Paramètres du cadran --->", 11160, 1920, 2055, 795, VertClair,
         "MS Sans Serif", 9.75, false,
         "Enregiste le type du cadran sélectioné, teste  si le cas est possible, demande les dimensions."},
        {G::Bouton, "Command5", "Suite cadran   Cmd5", 13920, 2040, 1815, 555, CouleurEtape::PasEncore, "", 0, false,
         " Passe à la page suivante."},
        {G::Liste, "List1", "", 240, 3000, 16455, 5190, FondDefaut, "Arial", 12},
    };
    return t;
}

// The names here are the ones the constructor's SurMenu calls refer to.
const std::vector<EntreeMenu>& MenusForm4() {
    static const std::vector<EntreeMenu> t = {
        {"MnuRetourPage1", "Retour page une  |", 0},
        {"MnuCopierP_Une", "Copier", 0},
        {"MnuPge3", "Retour page Coo. géographiques (p. 3) ", 0},
        {"MnuCasPrécédant", "Cas précédant", 0},
        {"MnuChoixIndications", " Choix des indication", 0},
    };
    return t;
}
#pragma GCC diagnostic pop

}  // namespace

// ---- The catalogue's pages ---------------------------------------------------

bool PagesCatalogue::Executer(const std::string& nom) { return actions.Executer(e, nom); }

bool PagesCatalogue::Existe(const std::string& nom) const { return actions.Existe(nom); }

// An unknown action still goes through Executer, and its result is returned.
bool PagesCatalogue::Disponible(const std::string& nom) {
    if (actions.Existe(nom)) return true;
    return actions.Executer(e, nom);  // says that it is not available
}

// ---- What the pages of the dial road share ---------------------------------------

FormulaireEtapes::FormulaireEtapes(Etat& etat, const std::string& titre, int largeur, int hauteur,
                                   const std::vector<Controle>& controles, const std::vector<EntreeMenu>& menus)
    : Formulaire(titre, largeur, hauteur), e(etat) {
    // Only buttons are recorded, each with its table colour, so CouleurBouton knows every button's
    // colour before any call to Couleur.
    Construire(controles);
    ConstruireMenus(menus);
    for (const Controle& c : controles)
        if (c.genre == GenreControle::Bouton) couleurs_[c.nom] = c.fond;
    CentrerSurEcran();
}

// Every handler of the page runs its body through this, with EtablirAction before it; a return
// inside f leaves only f.
void FormulaireEtapes::Traiter(const std::function<void()>& f) {
    ExecuterAction(e, [&] {
        EtablirAction();
        f();
    });
}

// Keeps couleurs_ in step with the colour shown. The page's state tests read couleurs_, so a
// button recoloured any other way would not be seen as changed.
void FormulaireEtapes::Couleur(const std::string& nom, long c) {
    couleurs_[nom] = c;
    Fond(nom, c);
}

// A name that was never recorded gives FondDefaut.
long FormulaireEtapes::CouleurBouton(const std::string& nom) const {
    auto it = couleurs_.find(nom);
    return it == couleurs_.end() ? FondDefaut : it->second;
}

// The texts of List1, in display order.
std::vector<std::string> FormulaireCatalogue::Lignes() const {
    std::vector<std::string> r;
    QListWidget* l = Liste("List1");
    for (int i = 0; i < l->count(); ++i) r.push_back(l->item(i)->text().toStdString());
    return r;
}

bool FormulaireEtapes::Choisie(const std::string& option) const { return Option(option)->isChecked(); }

// ---- Page 4 ------------------------------------------------------------------

Form4::Form4(PagesCatalogue& pages)
    : FormulaireCatalogue(pages, "Saisie  du  type  de  cadran,  page 4", 16875, 8775, ControlesForm4(), MenusForm4()) {
    // The type line shown, and the type's number typed when no line is chosen.
    DeclarerChamps({ChampResultat("Text1"),
                    ChampNombre("Text2",
                                {"le numéro d'un type du catalogue", "700", 100,
                                 static_cast<double>(CatalogueCadrans::Dernier), true},
                                "Command4")});
    // Option5 starts checked, so Command2 and Command3 do nothing at first, since neither of them
    // handles it.
    Option("Option5")->setChecked(true);
    SurClic("Command1", &Form4::Command1_Click);
    SurClic("Command8", &Form4::Command1_Click);
    SurClic("Command2", &Form4::Command2_Click);
    SurClic("Command3", &Form4::Command3_Click);
    SurClic("Command4", &Form4::Command4_Click);
    SurClic("Command5", &Form4::Command5_Click);
    SurClic("Command6", &Form4::Command6_Click);
    SurClic("Command7", &Form4::Command7_Click);
    SurOption("Option1", &Form4::Option1_Click);
    SurOption("Option2", &Form4::Option2_Click);
    SurOption("Option3", &Form4::Option3_Click);
    SurOption("Option4", &Form4::Option4_Click);
    SurOption("Option5", &Form4::Option5_Click);
    SurOption("Option6", &Form4::Option6_Click);
    SurOption("Option7", &Form4::Option7_Click);
    // A click on an item, not a change of selection, drives List1_Click.
    QObject::connect(Liste("List1"), &QListWidget::itemClicked, this, [this] { List1_Click(); });
    SurMenu("MnuRetourPage1", &Form4::MnuRetourPage1_Click);
    SurMenu("MnuCopierP_Une", &Form4::MnuCopierP_Une_Click);
    SurMenu("MnuPge3", &Form4::MnuPge3_Click);
    SurMenu("MnuCasPrécédant", &Form4::MnuCasPrécédant_Click);
    SurMenu("MnuChoixIndications", &Form4::MnuChoixIndications_Click);
}

// Replaces every item, so any selection is lost.
void Form4::RemplirListe(const std::vector<std::string>& lignes) {
    QListWidget* l = Liste("List1");
    l->clear();
    for (const std::string& s : lignes) l->addItem(QTexte(s));
}

// The selected line of List1, "" when none is selected.
std::string Form4::LigneChoisie() const {
    QListWidget* l = Liste("List1");
    QListWidgetItem* item = l->currentItem();
    if (!item || !item->isSelected()) return "";
    return item->text().toStdString();
}

// Cadran_En_Cours appends the type's lines and the legend to the report text as it stands, then
// passes that text to page 1's report area.
void Form4::DecrireCadranEnCours() {
    ListeLignes l;
    Cadran_En_Cours(e, l, pages_.liens.ZoneRapport);
    RemplirListe(l);
}

// TypeCasEnCours_ keeps the type presented here; Command5 compares it with the type in force to
// decide whether the dimensions are reset.
void Form4::PresenterCasEnCours(const std::string& debut) {
    Traiter([&] {
        const int t = e.cadran.Typca;
        EcrireTexte("Text1", debut + Ligne_Type(e, t));
        EcrireTexte("Text2", TexteNombre(t));
        TypeCasEnCours_ = t;
        DecrireCadranEnCours();
    });
}

void Form4::Chargement() { PresenterCasEnCours("Cas en cours"); }

// The same as the load step, with a blank after "cours".
void Form4::Option5_Click() { PresenterCasEnCours("Cas en cours "); }

// Options 2 and 3 show sets (classes, families); the others show type listings. Option5 stays
// disabled until Command4 takes a type. Ensembles_Affiches_ = -1 lets List1_Click take a number
// from a line clicked after a set listing.
void Form4::OptionListe(bool ensembles) {
    if (ensembles) Command3_Click();
    else Command2_Click();
    Option("Option5")->setEnabled(false);
    Ensembles_Affiches_ = ensembles ? -1 : 0;
}

void Form4::Option1_Click() { OptionListe(false); }
void Form4::Option2_Click() { OptionListe(true); }
void Form4::Option3_Click() { OptionListe(true); }
void Form4::Option4_Click() { OptionListe(false); }
void Form4::Option6_Click() { OptionListe(false); }
void Form4::Option7_Click() { OptionListe(false); }

void Form4::Command1_Click() {
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

// Only classes 1 to 11 and families 1 to 15 are listed. Any other number, such as 700 from a type
// line, is still stored in Classe_Ordre or Fami, and the return leaves List1 as it was.
void Form4::Command2_Click() {
    Traiter([&] {
        ListeLignes l;
        const auto& montrer = pages_.liens.ZoneRapport;
        if (Choisie("Option1")) {
            Liste_Cadrans_Ordinaires(e, l, montrer);
        } else if (Choisie("Option2")) {
            const int classe = Numero_De_Ligne(LigneChoisie());
            e.cadran.Classe_Ordre = classe;
            if (classe <= 0 || classe > 11) return;
            Liste_Cadrans_De_Classe(e, l, montrer);
        } else if (Choisie("Option3")) {
            const int famille = Numero_De_Ligne(LigneChoisie());
            e.cadran.Fami = famille;
            if (famille <= 0 || famille > 15) return;
            Liste_Cadrans_De_Famille(e, l, montrer);
        } else if (Choisie("Option4")) {
            Liste_Complete_Cadrans(e, l, montrer);
        } else if (Choisie("Option6")) {
            Liste_Noms_Par_Familles(e, l, montrer);
        } else if (Choisie("Option7")) {
            Liste_Numerique_Cadrans(e, l, montrer);
        } else {
            return;
        }
        // Reached only through a branch that filled l.
        RemplirListe(l);
    });
}

// Only options 2 and 3 have sets to show; any other option leaves List1 unchanged.
void Form4::Command3_Click() {
    Traiter([&] {
        ListeLignes l;
        if (Choisie("Option2")) Liste_Classes_Ordres(e, l, pages_.liens.ZoneRapport);
        else if (Choisie("Option3")) Liste_Familles(e, l, pages_.liens.ZoneRapport);
        else return;
        RemplirListe(l);
    });
}

void Form4::PrendreNumero(int n) {
    // Typca follows the page's lines as its cursor; the type in force stays
    // until the hand-over. A type line is page 4's pick, which the hand-over
    // puts in force; any other line (a heading, a class, a family, no line)
    // only moves the cursor.
    const CurseurDeType curseur(e);
    e.cadran.Typca = n;
    // A number the catalogue does not hold leaves TypePris at its earlier pick.
    if (Type_Au_Catalogue(e, n)) e.cadran.TypePris = n;
}

// With Option2 or Option3, a click on a class or family line lists its types. A click on a type
// line, say 700, makes Command2_Click store 700 and return because it is out of range;
// Ensembles_Affiches_ is still -1, so the second branch then takes 700 as the cursor and the pick.
void Form4::List1_Click() {
    Traiter([&] {
        if (Choisie("Option1") || Choisie("Option4")) {
            PrendreNumero(Numero_De_Ligne(LigneChoisie()));
            EcrireTexte("Text2", TexteNombre(e.cadran.Typca));
        }
        if (Choisie("Option2") || Choisie("Option3")) Command2_Click();
        if (Ensembles_Affiches_ == -1) {
            PrendreNumero(Numero_De_Ligne(LigneChoisie()));
            EcrireTexte("Text2", TexteNombre(e.cadran.Typca));
        }
    });
}

// The selected line is tried first. When it gives a number below 100 (a heading, a class, or no
// usable line), the number typed in Text2 is tried instead.
void Form4::Command4_Click() {
    Traiter([&] {
        int& Typca = e.cadran.Typca;
        PrendreNumero(Numero_De_Ligne(LigneChoisie()));
        if (Typca < 100) {
            // The number typed in the box, in any form a number field takes
            // ("+700", "700,0", "7e2"), whole and within the catalogue's
            // numbers; otherwise its refusal, and the type in force is unchanged.
            const std::string tape = SansBlancsAuxBouts(LireTexte("Text2"));
            const NombreAttendu& numero = Attendu("Text2");
            const std::string refus = RefusSaisie(tape, numero);
            if (!refus.empty()) {
                e.ui->MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
                return;
            }
            // RefusSaisie found nothing to refuse, so ValeurSaisie is taken to hold the value.
            PrendreNumero(static_cast<int>(*ValeurSaisie(tape, numero)));
            if (Typca >= 100 && Type_Au_Catalogue(e, Typca)) {
                EcrireTexte("Text1", "Type t" + Ligne_Type(e, Typca));
                DecrireCadranEnCours();
            }
        }
        // A number below 100, or one the catalogue does not hold (typed in
        // the box), is refused; the refused number stays in Typca, as a
        // cursor: the type in force is unchanged.
        if (Typca < 100 || !Type_Au_Catalogue(e, Typca)) {
            e.ui->MsgBox(MessageSelectionnerType, Boutons::OK | Boutons::Information, "");
            return;
        }
        // From here the type is accepted. Command5 turns Suivante, which Command5 and Command7
        // read as a type taken.
        PreparerEntreeDuType(e);
        EcrireTexte("Text1", Ligne_Type(e, Typca));
        e.plateforme.systeme->Bip();
        Couleur("Command5", CouleurEtape::Suivante);
        e.plateforme.systeme->Sablier(false);
        QRadioButton* o5 = Option("Option5");
        o5->setEnabled(true);
        o5->setChecked(true);
        // Option5_Click rewrites Text1 with the "Cas en cours " prefix and appends the legend to
        // the report text, which is why the report is replaced only afterwards.
        Option5_Click();
        // The type taken is this page's until the hand-over puts it in force
        // (and saves it); the set-up in force stays meanwhile.
        e.rapport.TexteRapport = TexteTypePris(e, Typca);
        if (pages_.liens.ZoneRapport) pages_.liens.ZoneRapport(e.rapport.TexteRapport);
    });
}

void Form4::Command5_Click() {
    Traiter([&] {
        // PasEncore means no type has been taken since the last hand-over.
        if (CouleurBouton("Command5") == CouleurEtape::PasEncore) {
            e.ui->MsgBox(MessageSuiteCadranPage4, Boutons::OK | Boutons::Information, "Suite cadran");
            return;
        }
        // The XY erase question comes first, unless the erase has already been done since the last
        // ArmerEffacement.
        if (CouleurBouton("Command6") != CouleurEtape::EffacementFait) Command6_Click();
        // The type taken comes into force here, saved below.
        PrendreLeTypePris(e);
        // Another type starts without the last one's dimensions, in force
        // and in the saved set-up that page 5 reads back.
        if (TypeCasEnCours_ != e.cadran.Typca) {
            e.dimensions.Unite = 0;
            e.dimensions.Va1 = e.dimensions.Va2 = e.dimensions.Va3 = 0;
        }
        Parametres_Ecrire(e);
        // Back to PasEncore, so a new hand-over needs another Command4.
        Couleur("Command5", CouleurEtape::PasEncore);
        e.plateforme.systeme->Sablier(false);
        pages_.Executer(ActionCatalogue::Page5Champs);
    });
}

// A Non answer stops here, and a failed erase leaves Command6's colour unchanged. EffacementFait
// keeps Command5 from asking again; page 7 is told only when it has that action.
void Form4::Command6_Click() {
    Traiter([&] {
        const int ReponseOuiNon =
            e.ui->MsgBox(" Voulons-nous effacer le fichier xy ? ", Boutons::OuiNon, "Oui / Non ? ");
        if (ReponseOuiNon == Reponse::Non) return;
        if (!pages_.Executer(ActionPage::EffacerFichierXY)) return;
        e.plateforme.systeme->Bip();
        Couleur("Command6", CouleurEtape::EffacementFait);
        if (pages_.Existe(ActionCatalogue::Page7EffacementFait)) pages_.Executer(ActionCatalogue::Page7EffacementFait);
    });
}

void Form4::Command7_Click() {
    // Each of the two handlers runs through its own Traiter.
    Command4_Click();
    // A refused pick has said why; the hand-over goes on only from a type taken.
    if (CouleurBouton("Command5") != CouleurEtape::PasEncore) Command5_Click();
}

// Lets the next Command5 ask the XY erase question again.
void Form4::ArmerEffacement() { Couleur("Command6", CouleurEtape::EffacerArme); }

void Form4::AfficherReglage() {
    // The type this page presents: the one taken here, else the one in force.
    const int t = e.cadran.TypePris != 0 ? e.cadran.TypePris : TypeEnVigueur(e);
    const std::string ligne = Ligne_Type(e, t);
    const std::string cas = LireTexte("Text1");
    // Nothing is done when Text1 already ends with the type line, whatever its prefix ("Cas en
    // cours", "Type t", "Cas précédant").
    if (cas.size() >= ligne.size() && cas.compare(cas.size() - ligne.size(), ligne.size(), ligne) == 0) return;
    // Changed elsewhere (a demonstration, the saved set-up read back...). The
    // type this page last presented stays noted: the hand-over compares it.
    EcrireTexte("Text1", "Cas en cours" + ligne);
    EcrireTexte("Text2", TexteNombre(t));
    // The list showing the case in progress describes the new one; page 1's
    // report and its text stay as they are.
    if (!Choisie("Option5") || e.cadran.Typca != t) return;
    // Cadran_En_Cours appends to the report text, so that text is saved before the call and
    // restored after it.
    const std::string rapport = e.rapport.TexteRapport;
    ListeLignes l;
    Cadran_En_Cours(e, l, {});
    e.rapport.TexteRapport = rapport;
    RemplirListe(l);
}

void Form4::MnuRetourPage1_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

void Form4::MnuPge3_Click() {
    if (pages_.liens.MontrerPage3) pages_.liens.MontrerPage3();
}

// Page 1 is shown first; when no reader is linked, an empty text goes to the clipboard.
void Form4::MnuCopierP_Une_Click() {
    Traiter([&] {
        if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
        const std::string texte = pages_.liens.LireZoneRapport ? pages_.liens.LireZoneRapport() : std::string();
        e.plateforme.pressePapiers->EcrireTexte(texte);
        e.plateforme.systeme->Bip();
        e.ui->MsgBox(" Le texte de la page 1  est copié dans le presse papier et " + CrLf +
                         " peut se coller dans Word ou ailleur  par Ctrl V ",
                     Boutons::OK, "");
    });
}

void Form4::MnuCasPrécédant_Click() {
    Traiter([&] {
        // The saved case, loaded as the user asks: a type taken here is dropped.
        Parametres_Lire(e);
        e.cadran.TypePris = 0;
        Constantes(e);
        const int t = e.cadran.Typca;
        EcrireTexte("Text1", "Cas précédant" + Ligne_Type(e, t));
        // The case read back becomes the one this page last presented, for Command5's comparison.
        TypeCasEnCours_ = t;
        DecrireCadranEnCours();
        EcrireTexte("Text2", TexteNombre(t));
    });
}

void Form4::MnuChoixIndications_Click() {
    Traiter([&] {
        // Page 6 for the case saved, which is the one in force; a type taken
        // here and not handed over yet stays this page's (page 6 says so).
        EtablirReglageEnVigueur(e);
        Constantes(e);
        // Text1 is rewritten only when no type is pending, so a pending pick stays shown.
        if (e.cadran.TypePris == 0) EcrireTexte("Text1", "Cas précédant" + Ligne_Type(e, e.cadran.Typca));
        pages_.MontrerPage6();
        pages_.Page6().RemplirOrdinaires(TexteTypePage6(e));
    });
}
