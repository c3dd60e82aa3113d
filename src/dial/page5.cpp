/*
 * Builds page 5, where the place, the plane and the dial type are entered, and ties it to the rest
 * of the program. PagesCadran owns the page, creates it on first use, and registers the actions
 * and links through which other pages show it or write into it; its destructor takes the links
 * back. Form5 reads its boxes through Champ, which shows a refusal and gives back nothing. Engager
 * commits the boxes into the shared Etat, runs the entry and saves it, then shows the CHE angles
 * and dimensions computed from that state. Every button and menu runs inside Traiter, which marks
 * the page's own action so that AfficherReglage, called when the set-up changes elsewhere,
 * rewrites only the boxes that changed there. Command5 goes on to page 6 only once Command3 has
 * committed and colored it Suivante.
 */
#include "dial/page5.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <cmath>
#include <map>
#include <utility>

#include "app/dispatch.h"
#include "app/pages.h"
#include "app/parametres.h"
#include "catalogue/listes_indications.h"
#include "catalogue/page4.h"
#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/textes.h"
#include "dial/nombres_champs.h"
#include "dial/orientation_plan.h"
#include "dial/saisie_commune.h"
#include "dial/reglage_sauve.h"
#include "dial/saisie_parametres.h"

namespace {

using G = GenreControle;
using namespace CouleurBoutons;

// Shown by NonRempli when a box still holds its own name, the text it starts with.
const std::string MessageRemplir = " Remplir les champs de droite";

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Each Text box with no starting text is created empty; Text1 to Text4, Text20 and Text21 start
// with their own names, which NonRempli treats as not yet filled.
const std::vector<Controle>& ControlesForm5() {
    // Type and constraint at the top; the place and the plane on the left
    // with the commit beside them; the dial's angles and dimensions on the
    // right; the converter and the roads to pages 4 and 6 below.
    static const std::vector<Controle> t = {
        {G::Texte, "Text20", "Text20", 240, 120, 9015, 375, FondDefaut, "", 0, true},
        {G::Bouton, "Command2", "X", 9600, 120, 375, 555, CouleurEtape::EffacerArme, "Arial Narrow", 14.25, true,
         "Quitter "},
        {G::Bouton, "Command10", "CHE             Cmd 10", 13200, 120, 2175, 555, Blanc, "", 0, false,
         "Calculs des paramètres du CHE (Cadran Horizontal Equivalent face vers ciel)"},
        {G::Bouton, "Command9", "X", 16200, 120, 375, 555, CouleurEtape::EffacerArme, "Arial Narrow", 14.25, true,
         "Quitter "},
        {G::Texte, "Text21", "Text21", 240, 600, 9015, 375},

        {G::Etiquette, "Label1", "Latitude degrés décimaux    (négative hémisphère SUD)", 240, 1200, 4215, 375},
        {G::Texte, "Text1", "Text1", 4560, 1140, 2415, 375},
        {G::Etiquette, "Label2", "Longitude  degrés décimaux  (négative EST Greenwich)", 240, 1680, 4215, 375},
        {G::Texte, "Text2", "Text2", 4560, 1620, 2415, 375},
        {G::Etiquette, "Label3", "Déclinaison gnomonique  degrés décimaux", 240, 2160, 4215, 375, FondDefaut, "", 0,
         false, "(négative vers l'EST)"},
        {G::Texte, "Text3", "Text3", 4560, 2100, 2415, 375, FondDefaut, "", 0, false, "(négative vers l'EST)"},
        {G::Etiquette, "Label4", "Inclinaison  gnomonique degrés décimaux", 240, 2640, 4215, 375, FondDefaut, "", 0,
         false, " ( Plan vertical 90°)"},
        {G::Texte, "Text4", "Text4", 4560, 2580, 2415, 375, FondDefaut, "", 0, false, " ( Plan vertical 90°)"},
        {G::Etiquette, "Label5", "Lieu  (Lb  5)", 240, 3120, 1215, 375},
        {G::Texte, "Text5", "", 1560, 3060, 5415, 375},
        {G::Etiquette, "Label11", "Nombres décimaux à point ou à virgule. ", 240, 3600, 6735, 300},

        {G::Bouton, "Command1", "Valeurs par défaut, déja saisies, lieu.              ( Cmd1 )", 7200, 1140, 2415, 735,
         Blanc},
        {G::Bouton, "Command3", "Saisir les paramètres    (Cmd3)", 7200, 1980, 2415, 735, Jaune},
        {G::Texte, "Text10", "", 7200, 2820, 2415, 375},
        {G::Bouton, "Command6", " Remise à zéro de l'unité                  Cmd6", 7200, 3300, 2415, 615, Blanc},

        {G::Etiquette, "Label12", "Lb12        Psi", 9960, 1140, 3015, 315},
        {G::Texte, "Text11", "", 13080, 1110, 2295, 345},
        {G::Etiquette, "Label13", "Lb13      Ro        ( 0° à +/- 180°)", 9960, 1560, 3015, 315},
        {G::Texte, "Text12", "", 13080, 1530, 2295, 345},
        {G::Etiquette, "Label22", "Lb 22     Ro     ( 0°/360°)", 9960, 1980, 3015, 315},
        {G::Texte, "Text23", "", 13080, 1950, 2295, 345},
        {G::Etiquette, "Label21", "Lb21  Sprim  (S')", 9960, 2400, 3015, 315},
        {G::Texte, "Text22", "", 13080, 2370, 2295, 345},
        {G::Etiquette, "Label14", "Lb 14     Sigma", 9960, 2820, 3015, 315},
        {G::Texte, "Text13", "", 13080, 2790, 2295, 345},
        {G::Etiquette, "Label15", "Lb15       Echelle", 9960, 3240, 3015, 315},
        {G::Texte, "Text14", "", 13080, 3210, 2295, 345},
        {G::Etiquette, "Label16", "Lbl16           Unité", 9960, 3660, 3015, 315},
        {G::Texte, "Text15", "", 13080, 3630, 2295, 345},
        {G::Etiquette, "Label17", "Lbl17           Va1", 9960, 4080, 3015, 315},
        {G::Texte, "Text16", "", 13080, 4050, 2295, 345},
        {G::Etiquette, "Label18", "Lbl18           Va2", 9960, 4500, 3015, 315},
        {G::Texte, "Text17", "", 13080, 4470, 2295, 345},
        {G::Etiquette, "Label19", "Lbl19           Va3", 9960, 4920, 3015, 315},
        {G::Texte, "Text18", "", 13080, 4890, 2295, 345},
        {G::Etiquette, "Label20", "Lbl20         Va4", 9960, 5340, 3015, 315},
        {G::Texte, "Text19", "", 13080, 5310, 2295, 345},

        {G::Cadre, "Frame1", "Décimaliser ", 240, 4080, 6735, 2055},
        {G::Etiquette, "Label6", "Unités", 120, 360, 1215, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text6", "", 120, 600, 1215, 375, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Etiquette, "Label7", "Minutes", 1440, 360, 1215, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text7", "", 1440, 600, 1215, 375, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Etiquette, "Label8", "Secondes", 2760, 360, 1215, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text8", "", 2760, 600, 1215, 375, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Bouton, "Command4", " =  ", 4080, 600, 615, 375, Blanc, "", 0, true, "", "Frame1"},
        {G::Etiquette, "Label9", "Décimal", 4800, 360, 1815, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text9", "", 4800, 600, 1815, 375, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Etiquette, "Label10", "Hémisphère  SUD,   Longitude  EST ", 120, 1140, 3615, 300, FondDefaut, "", 0, false,
         "", "Frame1"},
        {G::Option, "Option1", "Signe +", 120, 1560, 1695, 300, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Option, "Option2", "Signe -  ", 2040, 1560, 1695, 300, FondDefaut, "", 0, false, "", "Frame1"},

        {G::Bouton, "Command7", " <--- Choix du type de cadran ,   page  4", 7200, 5760, 2775, 735, Rose},
        {G::Bouton, "Command5", "Suite cadran      Cmd5", 10200, 5760, 2775, 735, CouleurEtape::PasEncore},
        {G::Bouton, "Command8", " Express     Liste des indications Cmd 8   --->", 13200, 5760, 3135, 735, VertClair,
         "", 0, false, "Les demandes de vérifications et les vérifications automatiques seront sautées"},
    };
    return t;
}

// Entries at level 0 head the menu bar and those at level 1 fall under the last level 0 entry
// above them; a level 0 entry with none under it is a command itself.
const std::vector<EntreeMenu>& MenusForm5() {
    static const std::vector<EntreeMenu> t = {
        {"MnuRetourPage1", "Retour page une  |", 0},
        {"MnuPolaire", "Polaire  |", 0},
        {"MnuPolaireAngleHoraire", "01 - Polaire : Inclinaison  calculée d'aprés l'angle horaire pointé.", 1},
        {"MnuPolaireDeclinaison", "02 - Polaire  : Déclinaison calculée d'aprés l' inclinaison", 1},
        {"MnuPolaireInclinaison", "03 - Polaire : Inclinaison calculée d'aprés la déclinaison gnomonique.", 1},
        {"MnuEquatorial", "Equatorial  Dg et Z  |", 0},
        {"MnuEquatorialFaceCiel", "04 - Inclinaison de la face vers ciel", 1},
        {"MnuDeclinaisons", "Déclinaisons  |", 0},
        {"MnuNordEst", "05 - NORD EST", 1},
        {"MnuEst", "06 - EST", 1},
        {"MnuSudEst", "07 - SUD EST", 1},
        {"MnuSud", "08 - SUD", 1},
        {"MnuSudOuest", "09 - SUD OUEST", 1},
        {"MnuOuest", "10 - OUEST", 1},
        {"MnuNordOuest", "11 - NORD OUEST", 1},
        {"MnuNord", "12 - NORD", 1},
        {"MnuInclinaisons", "Inclinaisons  |", 0},
        {"MnuHorizontal", "13 - Horizontal , 0°", 1},
        {"MnuInclineCiel", "14 - Incliné, face vers ciel, 0 à 90° ( Par défaut 45°)", 1},
        {"MnuVertical", "15 - Vertical, 90°", 1},
        {"MnuInclineSol", "16 Incliné, face vers sol, 90 à 180° (Par défaut 135°)", 1},
        {"MnuCadranDemenage", "Cadran déménagé |", 0},
        {"MnuNoms1900", "Noms mode 1900 | ", 0},
        {"MnuHorizontal1900", "Horizontal", 1},
        {"MnuMeridional", "Méridional", 1},
        {"MnuOccidental", "Occidental", 1},
        {"MnuOriental", "Oriental", 1},
        {"MnuSeptentrional", "Septentrional", 1},
    };
    return t;
}
#pragma GCC diagnostic pop

// showNormal first, so a minimized page comes back before it is raised and given the focus.
void Montrer(Formulaire& f) {
    f.showNormal();
    f.raise();
    f.activateWindow();
}

}  // namespace

// ---- The page's holder -------------------------------------------------------

PagesCadran::PagesCadran(Etat& etat, TableActions& table, LiensPages l)
    : e(etat), actions(table), liens(std::move(l)) {}

// The display callback registered under "Form5" captures this holder; it is erased here so that it
// is never called once the holder is gone.
PagesCadran::~PagesCadran() {
    e.reglages.affichage.pages.erase("Form5");
    // The entry may outlive the page: its links to the page go with it.
    e.dimensions.liens.ValeursPage5 = nullptr;
    e.dimensions.liens.OrientationPage5 = nullptr;
}

// The page is built on first use only; Chargement then fills it from the set-up in force.
Form5& PagesCadran::Page5() {
    if (!page5_) {
        page5_ = std::make_unique<Form5>(*this);
        page5_->Chargement();
    }
    return *page5_;
}

void PagesCadran::MontrerPage5() { Montrer(Page5()); }

void PagesCadran::Enregistrer(TableActions& table) {
    // Refreshes the page only if it already exists: a set-up change elsewhere never creates the
    // page.
    e.reglages.affichage.pages["Form5"] = [this] {
        if (page5_) page5_->AfficherReglage();
    };
    LiensSaisie& l = e.dimensions.liens;
    l.Parametres_Ecrire = Parametres_Ecrire;
    // Unlike OrientationPage5, this link creates the page when needed before loading the values
    // into it.
    l.ValeursPage5 = [this](Etat&) { Page5().Command1_Click(); };
    // Written only into a page already there: making it would read the
    // parameters file in the middle of the entry.
    l.OrientationPage5 = [this](const std::string& dg, const std::string& z) {
        // With no page there are no boxes to update; the declination and inclination stay in the
        // state that the entry holds.
        if (!page5_) return;
        page5_->EcrireTexte("Text3", dg);
        page5_->EcrireTexte("Text4", z);
    };

    table.Enregistrer(ActionPage::Page5, [this](Etat&) { MontrerPage5(); });
    // Shows the page with the type line of the current Typca and its position in the catalogue,
    // leaving the other boxes as they are.
    table.Enregistrer(ActionPage::Page5Type, [this](Etat& et) {
        MontrerPage5();
        Page5().EcrireTexte("Text20", Ligne_Type(et, et.cadran.Typca));
        Page5().EcrireTexte("Text21", et.cadran.Catalogue_Cadrans.Position(et.cadran.Typca));
    });
    // Fills the place and plane boxes from ChampsPourPage5, each with the value it stands for, so
    // that Champ later reads back that value and not a reparse of its text.
    table.Enregistrer(ActionCatalogue::Page5Champs, [this](Etat& et) {
        MontrerPage5();
        const ChampsPage5 c = ChampsPourPage5(et);
        Form5& p = Page5();
        p.EcrireValeur("Text1", c.Latitude, et.lieu.Phi);
        p.EcrireValeur("Text2", c.Longitude, et.lieu.Lg);
        p.EcrireValeur("Text3", c.Declinaison, et.plan.Dg);
        p.EcrireValeur("Text4", c.Inclinaison, et.plan.Z);
        p.EcrireTexte("Text5", c.Lieu);
        p.EcrireTexte("Text20", c.Type);
        p.EcrireTexte("Text21", c.Contrainte);
    });
    table.Enregistrer(ActionPage::Page5Valeurs, [this](Etat&) {
        MontrerPage5();
        Page5().Command1_Click();
    });
}

// The returned holder must outlive every registered action, since each of them captures it.
std::unique_ptr<PagesCadran> EnregistrerPageParametres(Pages& pages, TableActions& actions) {
    auto r = std::make_unique<PagesCadran>(pages.e, actions, LiensDesPages(pages));
    r->Enregistrer(actions);
    return r;
}

// ---- Page 5 ------------------------------------------------------------------

namespace {
// Declared here because the constructor calls it before its definition below.
const std::vector<ChampSaisi>& ChampsForm5();
}  // namespace

Form5::Form5(PagesCadran& pages)
    : FormulaireEtapes(pages.e, "Saisie des paramètres (positions et dimensions)  du cadran,      page 5", 16875,
                       6735, ControlesForm5(), MenusForm5()),
      pages_(pages) {
    // The fields are declared before any box is read, since Champ and Nombre take each box's rules
    // through Attendu.
    DeclarerChamps(ChampsForm5());
    // The converter starts on "Signe -", so its result is negative unless the user picks Option1.
    Option("Option2")->setChecked(true);
    SurClic("Command1", &Form5::Command1_Click);
    SurClic("Command2", &Form5::Command2_Click);
    SurClic("Command3", &Form5::Command3_Click);
    SurClic("Command4", &Form5::Command4_Click);
    SurClic("Command5", &Form5::Command5_Click);
    SurClic("Command6", &Form5::Command6_Click);
    SurClic("Command7", &Form5::Command7_Click);
    SurClic("Command8", &Form5::Command8_Click);
    // Both "X" buttons quit the same way.
    SurClic("Command9", &Form5::Command2_Click);
    SurClic("Command10", &Form5::Command10_Click);
    // Submenu headers carry a menu and are skipped; every other entry, including level 0 entries
    // with nothing under them, is routed through Menu_Click by its name.
    for (const std::string& nom : NomsMenus()) {
        QAction* a = Menu(nom);
        if (a->menu()) continue;
        QObject::connect(a, &QAction::triggered, this, [this, nom] { Menu_Click(nom); });
    }
}

// Wraps the base handler so that apresSonAction_ is set on every way out of f, a throw included,
// since the guard's destructor sets it; the next AfficherReglage then adopts the set-up as shown
// instead of rewriting the boxes.
void Form5::Traiter(const std::function<void()>& f) {
    FormulaireEtapes::Traiter([&] {
        struct Vu {
            Form5& p;
            ~Vu() { p.apresSonAction_ = true; }
        } vu{*this};
        f();
    });
}

namespace {

// What each text box of the page takes. The place and the plane are read by
// the commit (and the CHE button); the converter's fields read an empty
// field as 0.
const std::vector<ChampSaisi>& ChampsForm5() {
    static const std::vector<ChampSaisi> t = [] {
        // Written with O (west) or (E) after it.
        NombreAttendu declinaison = AttenduAngle("la déclinaison gnomonique en degrés décimaux", "-28");
        // TexteDeclinaison writes "-28°     (E)"; with these letters the field reads such a text
        // back, giving the marker its meaning.
        declinaison.lettres = Lettres::OuestEst;
        std::vector<ChampSaisi> c = {
            ChampNombre("Text1", AttenduLatitude(), "Command3"),
            ChampNombre("Text2", AttenduLongitude(), "Command3"),
            ChampNombre("Text3", declinaison, "Command3"),
            ChampNombre("Text4", AttenduAngle("l'inclinaison du plan en degrés décimaux", "90"), "Command3"),
            ChampNom("Text5"),
            ChampNombre("Text6", AttenduNombre("les degrés", "48"), "Command4", true),
            ChampNombre("Text7", AttenduNombre("les minutes", "50"), "Command4", true),
            ChampNombre("Text8", AttenduNombre("les secondes", "11"), "Command4", true),
        };
        // Result boxes are written by the page only, never read as input.
        for (const char* nom : {"Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16",
                                "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23"})
            c.push_back(ChampResultat(nom));
        return c;
    }();
    return t;
}

}  // namespace

// Reads a box as the program writes numbers and never shows a refusal; AfficherReglage uses it
// only to compare a typed number with a new value.
double Form5::Nombre(const std::string& texte) const { return NombreEcrit(LireTexte(texte), Attendu(texte)); }

// A box the page filled returns its stored value first, so a rounded display such as 5 decimals
// never loses precision. Failing that, a blank converter field gives 0, and any other text goes
// through NombreChampSaisi, which shows the refusal and returns empty.
std::optional<double> Form5::Champ(const std::string& nom) {
    // A box the page filled, untouched: the value it was filled from.
    if (const auto v = ValeurEcrite(nom)) return v;
    const std::string t = LireTexte(nom);
    if (Formulaire::Champ(nom)->videZero && SansBlancsAuxBouts(t).empty()) return 0.0;
    return NombreChampSaisi(e, t, Attendu(nom));
}

std::optional<double> Form5::Latitude() { return Champ("Text1"); }

// True, after the message, when the box still holds its own name. With exact false the text is
// trimmed first, so " Text1 " also counts as unfilled; with exact true only the bare name does.
bool Form5::NonRempli(const std::string& champ, bool exact) {
    const std::string t = LireTexte(champ);
    if ((exact ? t : SansBlancsAuxBouts(t)) != champ) return false;
    e.ui->MsgBox(MessageRemplir, Boutons::OK, "");
    return true;
}

// montre_ is set last, to the set-up just loaded, so the first AfficherReglage finds nothing
// changed and leaves the boxes alone.
void Form5::Chargement() {
    Command1_Click();
    EcrireValeur("Text1", ArrondiTexte(e.lieu.Phi, 5), e.lieu.Phi);
    EcrireValeur("Text2", ArrondiTexte(e.lieu.Lg, 5), e.lieu.Lg);
    EcrireTexte("Text5", e.lieu.Lieu);
    montre_ = ReglageEnVigueur();
}

Form5::ReglageMontre Form5::ReglageEnVigueur() const {
    return {e.lieu.Lieu, e.lieu.Phi, e.lieu.Lg, e.plan.Dg, e.plan.Z, TypeEnVigueur(e)};
}

void Form5::AfficherReglage() {
    const ReglageMontre r = ReglageEnVigueur();
    // After the page's own action the current set-up is taken as already shown, since that action
    // wrote the boxes it meant to.
    if (std::exchange(apresSonAction_, false)) montre_ = r;
    if (r == montre_) return;
    const ReglageMontre avant = montre_;
    montre_ = r;
    bool ecrit = false;
    // Only a value changed since the page last showed it is written, into a
    // box that does not give it back yet (the value the page filled it from,
    // or a number typed as shown, to 5 decimals): what the user types into
    // the other boxes stays.
    auto nombre = [&](const std::string& nom, double v, double vAvant, const std::string& texte) {
        if (v == vAvant) return;
        const auto ecrite = ValeurEcrite(nom);
        if (ecrite ? *ecrite == v : std::fabs(Nombre(nom) - v) <= 0.6e-5) return;
        EcrireValeur(nom, texte, v);
        ecrit = true;
    };
    nombre("Text1", r.Phi, avant.Phi, ArrondiTexte(r.Phi, 5));
    nombre("Text2", r.Lg, avant.Lg, ArrondiTexte(r.Lg, 5));
    // Both declinations are folded before they are compared, so 370 and 10 count as the same
    // plane; a value too large to fold is compared as it is.
    const double Dg = DeclinaisonRepliee(r.Dg).value_or(r.Dg);
    nombre("Text3", Dg, DeclinaisonRepliee(avant.Dg).value_or(avant.Dg), TexteDeclinaison(Dg));
    nombre("Text4", r.Z, avant.Z, ArrondiTexte(r.Z, 5));
    if (r.Lieu != avant.Lieu && LireTexte("Text5") != r.Lieu) {
        EcrireTexte("Text5", r.Lieu);
        ecrit = true;
    }
    const std::string type = Ligne_Type(e, r.type);
    if (r.type != avant.type && LireTexte("Text20") != type) {
        EcrireTexte("Text20", type);
        EcrireTexte("Text21", e.cadran.Catalogue_Cadrans.Position(r.type));
        ecrit = true;
    }
    // The CHE angles depend on latitude, declination and inclination only, so only a change in one
    // of them refreshes them.
    if (r.Phi != avant.Phi || r.Dg != avant.Dg || r.Z != avant.Z) MontrerAnglesDuReglage();
    if (!ecrit) return;
    // The set-up was changed elsewhere: the entry refused or committed here is
    // no longer the one shown, and the next step waits for a new commit.
    if (LireTexte("Text10") == TexteCasImpossible) EcrireTexte("Text10", "");
    Couleur("Command5", CouleurEtape::PasEncore);
}

// Unlike CalculerCHE, this leaves the shared state as it found it.
void Form5::MontrerAnglesDuReglage() {
    // The plane's angles are established by the action that reads them: they
    // are computed here for the page only, and put back as they were.
    struct Remise {
        // e must stay the first member: the copies below are initialized in declaration order and
        // read through it.
        Etat& e;
        const EtatPlan plan = e.plan;
        const EtatNoyau noyau = e.noyau;
        const std::string rapport = e.rapport.TexteRapport;
        // Runs even when the computation throws, so the plane, the core state and the report text
        // are always put back.
        ~Remise() {
            e.plan = plan;
            e.noyau = noyau;
            e.rapport.TexteRapport = rapport;
        }
    } remise{e};
    Coordonnées_CHE(e);
    MontrerAnglesCHE();
}

void Form5::Command1_Click() {
    Traiter([&] {
        // The set-up in force, which the file holds: not read again.
        EtablirReglageEnVigueur(e);
        EcrireValeur("Text1", ArrondiTexte(e.lieu.Phi, 5), e.lieu.Phi);
        EcrireValeur("Text2", ArrondiTexte(e.lieu.Lg, 5), e.lieu.Lg);
        if (auto dg = DeclinaisonRepliee(e.plan.Dg)) e.plan.Dg = *dg;
        EcrireValeur("Text3", TexteDeclinaison(e.plan.Dg), e.plan.Dg);
        EcrireValeur("Text4", ArrondiTexte(e.plan.Z, 5), e.plan.Z);
        EcrireTexte("Text5", e.lieu.Lieu);
        EcrireTexte("Text20", Ligne_Type(e, e.cadran.Typca));
        EcrireTexte("Text21", e.cadran.Catalogue_Cadrans.Position(e.cadran.Typca));
        e.plateforme.systeme->Bip();
    });
}

void Form5::Command2_Click() {
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

void Form5::MontrerAnglesCHE() {
    const EtatPlan& p = e.plan;
    EcrireTexte("Text11", ArrondiTexte(p.Psi, 3));
    EcrireTexte("Text12", ArrondiTexte(p.Ro, 3));
    // Text23 shows Ro on 0..360: for example, Ro = -30 gives -30 - 360 × floor(-30/360) = 330.
    EcrireTexte("Text23", ArrondiTexte(p.Ro - 360 * std::floor(p.Ro / 360), 3));
    EcrireTexte("Text22", ArrondiTexte(p.Sprim, 3));
    EcrireTexte("Text13", ArrondiTexte(p.Sigma, 3));
}

void Form5::MontrerValeurs() {
    const EtatDimensions& d = e.dimensions;
    MontrerAnglesCHE();
    EcrireTexte("Text14", ArrondiTexte(d.Echelle, 3));
    EcrireTexte("Text15", ArrondiTexte(d.Unite, 3));
    EcrireTexte("Text16", ArrondiTexte(d.Va1, 3));
    EcrireTexte("Text17", ArrondiTexte(d.Va2, 3));
    EcrireTexte("Text18", ArrondiTexte(d.Va3, 3));
    EcrireTexte("Text19", ArrondiTexte(d.Va4, 3));
}

// The fields committed and the entry run, for the commit and the express
// commit; false when the page is not filled, the latitude is impossible or
// the dial is refused. An abandoned or refused entry puts the set-up back as `avant`.
bool Form5::Engager(bool express, const ReglageSauve& avant) {
    // The checks run before any state is written, each returning at its first refusal, so a failed
    // read changes nothing.
    if (NonRempli("Text1", false)) return false;
    const auto phi = Latitude();
    if (!phi) return false;
    const auto lg = Champ("Text2");
    if (!lg) return false;
    const auto angles = AnglesUtilisables();
    if (!angles) return false;
    EtatDimensions& d = e.dimensions;
    // A type taken on page 4 is the one entered and saved here.
    PrendreLeTypePris(e);
    e.lieu.Phi = *phi;
    e.lieu.Lg = *lg;
    e.plan.Dg = angles->Dg;
    e.plan.Z = angles->Z;
    e.lieu.Lieu = LireTexte("Text5");
    // The express entry of the dial a commit has just entered takes its unit
    // without the box: the dial entered now, with the place and plane typed,
    // must be that one. The answer serves this entry only.
    d.Unite_Deja_Saisie = express && d.UniteEntree.Pour(CadranEnVigueur(e)) ? -1 : 0;
    d.UniteEntree.Oublier();
    try {
        Saisie_Parametres_Repartition(e);
    } catch (const ActionAbandonnee&) {
        // An abandoned entry leaves the state as it was before the commit, then the abandonment
        // goes on up to Traiter.
        avant.Remettre(e);
        throw;
    }
    if (d.Cas_Impossible == -1) {
        // The refused dial is not in force: the boxes keep it, beside the status.
        avant.Remettre(e);
        EcrireTexte("Text10", TexteCasImpossible);
        e.plateforme.systeme->Bip();
        return false;
    }
    EcrireTexte("Text10", "");
    // The CHE is computed from the committed state before MontrerValeurs shows its angles beside
    // the dimensions.
    Coordonnées_CHE(e);
    Couleur("Command5", CouleurEtape::PasEncore);
    MontrerValeurs();
    // The dial entered is the set-up in force, saved once: showing its
    // values changes none of them.
    Parametres_Ecrire(e);
    return true;
}

void Form5::Command3_Click() {
    Traiter([&] {
        // Saved before the declination is folded into the state, so a refused or abandoned entry
        // restores the set-up as it was before the click.
        const ReglageSauve avant(e);
        const auto tape = Champ("Text3");
        if (!tape) return;
        // The field takes a declination within a turn either way, which
        // always folds into (-180, 180].
        e.plan.Dg = DeclinaisonRepliee(*tape).value_or(*tape);
        EcrireValeur("Text3", TexteDeclinaison(e.plan.Dg), e.plan.Dg);
        const int r = e.ui->MsgBox(" La déclinaison gnomonique" + CrLf + " et l'inclnaison sont-elles correctes ? ",
                                   Boutons::OuiNon, " Saisies");
        // Answering No leaves the folded declination in the state and in Text3, but commits
        // nothing.
        if (r == Reponse::Non) return;
        if (!Engager(false, avant)) return;
        // The boxes are rewritten from the state as the entry leaves it, each with its value
        // stored for Champ.
        EcrireValeur("Text3", TexteDeclinaison(e.plan.Dg), e.plan.Dg);
        EcrireValeur("Text4", ArrondiTexte(e.plan.Z, 5), e.plan.Z);
        // Kept so that the next express commit of this same dial can skip its unit box; Command5
        // and Command6 forget it.
        e.dimensions.UniteEntree.Retenir(CadranEnVigueur(e), e.dimensions.Unite);
        e.plateforme.systeme->Bip();
        // Suivante is what Command5 checks before going on to page 6.
        Couleur("Command5", CouleurEtape::Suivante);
    });
}

void Form5::Command8_Click() {
    Traiter([&] {
        const ReglageSauve avant(e);
        // Engager with express true, so a unit retained by Command3 for this dial is used without
        // asking.
        if (!Engager(true, avant)) return;
        const double Dg = e.plan.Dg;
        // The express commit writes the plain "E" marker instead of "(E)".
        EcrireValeur("Text3", ArrondiTexte(Dg, 5) + "°" + MarqueurDeclinaisonExpress(Dg), Dg);
        EcrireValeur("Text4", ArrondiTexte(e.plan.Z, 5), e.plan.Z);
        PassageALaPage6();
    });
}

void Form5::Command5_Click() {
    Traiter([&] {
        // Forgotten on every click, so the express shortcut holds only between a commit and the
        // next step.
        e.dimensions.UniteEntree.Oublier();
        // Only a successful Command3 colors the button Suivante; otherwise the user is told to
        // commit first.
        if (CouleurBouton("Command5") != CouleurEtape::Suivante) {
            e.ui->MsgBox(MessageSuiteCadranPage5, Boutons::OK | Boutons::Information, "Suite cadran");
            return;
        }
        Parametres_Ecrire(e);
        // Command1_Click reloads the boxes from the set-up just saved, before the button is reset
        // and page 6 is shown.
        Command1_Click();
        Couleur("Command5", CouleurEtape::PasEncore);
        PassageALaPage6();
    });
}

void Form5::PassageALaPage6() { pages_.Executer(ActionCatalogue::Page6DepuisPage5); }

// The declination and inclination fields hold angles the program can use
// (a field's reader refuses a number too large to be one); otherwise the
// refusal is shown and nothing is changed.
std::optional<Form5::Angles> Form5::AnglesUtilisables() {
    // The declination is read first; a refused declination stops here and the inclination box is
    // not read.
    const auto Dg = Champ("Text3");
    if (!Dg) return std::nullopt;
    const auto Z = Champ("Text4");
    if (!Z) return std::nullopt;
    return Angles{*Dg, *Z};
}

// Writes the typed latitude and angles into the shared state and keeps them there, unlike
// MontrerAnglesDuReglage.
bool Form5::CalculerCHE() {
    const auto phi = Latitude();
    if (!phi) return false;
    const auto angles = AnglesUtilisables();
    if (!angles) return false;
    e.lieu.Phi = *phi;
    e.plan.Dg = angles->Dg;
    e.plan.Z = angles->Z;
    Coordonnées_CHE(e);
    MontrerAnglesCHE();
    return true;
}

void Form5::Command10_Click() {
    Traiter([&] { CalculerCHE(); });
}

void Form5::Command6_Click() {
    Traiter([&] {
        EtatDimensions& d = e.dimensions;
        d.Unite = 0;
        d.UniteEntree.Oublier();
        d.Va1 = d.Va2 = d.Va3 = d.Va4 = 0;
        // The unit and dimensions reset by the user, saved: the next entry
        // asks them anew, with the type's own defaults.
        Parametres_Ecrire(e);
        for (const char* nom : {"Text15", "Text16", "Text17", "Text18", "Text19"}) EcrireTexte(nom, ArrondiTexte(0, 3));
        Couleur("Command5", CouleurEtape::PasEncore);
    });
}

void Form5::Command4_Click() {
    Traiter([&] {
        // Each converter field reads an empty box as 0. For example, 48, 50 and 11 with "Signe -"
        // give 48 + 50/60 + 11/3600 = 48.8363889, shown as "-48.83639".
        const auto d = Champ("Text6");
        if (!d) return;
        const auto m = Champ("Text7");
        if (!m) return;
        const auto s = Champ("Text8");
        if (!s) return;
        EcrireTexte("Text9", TexteDecimalise(*d, *m, *s, Choisie("Option1")));
    });
}

void Form5::Command7_Click() {
    Traiter([&] { pages_.Executer(ActionPage::Page4); });
}

void Form5::MnuRetourPage1_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

void Form5::MnuCadranDemenage_Click() {
    Traiter([&] {
        // The set-up in force: the dial before its move.
        const ReglageSauve enVigueur(e);
        if (!CalculerCHE()) return;
        const int r = e.ui->MsgBox("Latitude du lieu nouveau" + CrLf + "bien saisie dans son champs ?", Boutons::OuiNon,
                                   "NOUVEAU DOMICILE SAISI ?");
        if (r == Reponse::Non) return;
        // Only checks that the longitude box holds a number; its value is not used.
        if (!Champ("Text2")) return;
        const double nouveau = e.lieu.Phi;
        // The old set-up is put back, so Demenagement_Cadran works from the dial before its move,
        // with the new latitude given apart.
        enVigueur.Remettre(e);
        Demenagement_Cadran(e, nouveau);
        // The declination and inclination boxes receive the move's results, the azimuth of the CHE
        // and the orthodromic distance, each to 3 decimals.
        EcrireValeur("Text3", ArrondiTexte(e.dimensions.AzimutCHE, 3), e.dimensions.AzimutCHE);
        EcrireValeur("Text4", ArrondiTexte(e.astre.DistOrtho, 3), e.astre.DistOrtho);
        EcrireTexte("Text11", ArrondiTexte(e.plan.Psi, 3));
        EcrireTexte("Text12", ArrondiTexte(e.plan.Ro, 3));
        EcrireTexte("Text13", ArrondiTexte(e.plan.Sigma, 3));
        e.ui->MsgBox(e.rapport.TexteRapport, Boutons::OK, "");
    });
}

// ---- Orientation menus ---------------------------------------------------------

void Form5::Declinaison(double Dg) {
    // Writes the state and the box together, with no east or west marker after the degree sign.
    e.plan.Dg = Dg;
    EcrireValeur("Text3", ArrondiTexte(Dg, 5) + "°", Dg);
}

void Form5::Inclinaison(double Z) {
    e.plan.Z = Z;
    EcrireValeur("Text4", ArrondiTexte(Z, 5) + " ° ", Z);
}

void Form5::PolaireAngleHoraire() {
    // Needs a latitude; the declination comes from the hour angle, not from the boxes.
    if (NonRempli("Text1", false)) return;
    const auto phi = Latitude();
    if (!phi) return;
    // No answer (Cancel): nothing changes.
    const auto aH = DemanderNombreOuVide(e, "Donner l'angle horaire pointé sur l'équateur en degrés",
                                         "Angle horaire à la sous stylaire", "0°",
                                         AttenduAngle("l'angle horaire en degrés", "15"));
    if (!aH) return;
    e.lieu.Phi = *phi;
    // Zero declination puts the aimed point on the equator; its azimuth from Azimut_et_hauteur
    // becomes the plane's declination.
    e.astre.De = 0;
    e.astre.aH = *aH;
    Azimut_et_hauteur(e);
    e.plan.Dg = e.astre.Az;
    Inclinaison(InclinaisonPolaire(e.lieu.Phi, e.plan.Dg));
    Declinaison(e.plan.Dg);
}

void Form5::PolaireDeclinaison() {
    // Here only the bare name "Text4" counts as an unfilled inclination.
    if (NonRempli("Text4", true)) return;
    e.ui->MsgBox(" Le signe de la déclinaison gnomonique sera conservé ", Boutons::OK | Boutons::Information, "");
    const auto phi = Latitude();
    if (!phi) return;
    const auto angles = AnglesUtilisables();
    if (!angles) return;
    double Dg = angles->Dg;
    // A declination past 180 is mirrored (200 gives 160), and 0 is nudged to 0.00000001 so that
    // its sign counts as positive.
    if (Dg > 180) Dg = 360 - Dg;
    if (Dg == 0) Dg = 0.00000001;
    e.plan.Dg = Dg;
    e.lieu.Phi = *phi;
    e.plan.Z = angles->Z;
    // For example, Phi 45 and Z 60 give acos(tan 45 / tan 60) = acos(0.57735) = 54.7356, with the
    // sign of Dg. Z 30 gives a ratio of 1.732, and no declination is possible.
    if (const auto polaire = DeclinaisonPolaire(e.lieu.Phi, Dg, e.plan.Z)) {
        e.plan.Dg = *polaire;
    } else {
        e.ui->MsgBox(" ZidIrAdad, cas impossible pour cette inclinaison, vérifier et recommencer.", Boutons::OK, "");
        EcrireValeur("Text4", ArrondiTexte(std::fabs(e.lieu.Phi), 2), std::fabs(e.lieu.Phi));
        e.plan.Dg = DgVersEquateur(e.lieu.Phi);
        EcrireTexte("Text3", ArrondiTexte(e.plan.Dg, 2));
    }
    // Rewrites Text3 with the final declination, in either case.
    EcrireValeur("Text3", TexteNombre(e.plan.Dg) + "°", e.plan.Dg);
}

void Form5::PolaireInclinaison() {
    if (NonRempli("Text4", true)) return;
    const auto phi = Latitude();
    if (!phi) return;
    const auto tape = Champ("Text3");
    if (!tape) return;
    e.lieu.Phi = *phi;
    double Dg = *tape;
    // Mirrored as in PolaireDeclinaison, without the nudge away from 0. For example, Phi 45 and Dg
    // 0 give an inclination of 45.
    if (Dg > 180) Dg = 360 - Dg;
    e.plan.Dg = Dg;
    Inclinaison(InclinaisonPolaire(e.lieu.Phi, Dg));
}

void Form5::EquatorialFaceCiel() {
    if (NonRempli("Text1", true)) return;
    const auto phi = Latitude();
    if (!phi) return;
    const double Phi = e.lieu.Phi = *phi;
    // The inclination is the complement of the latitude: 48.85 gives 41.15.
    EcrireValeur("Text4", ArrondiTexte(90 - std::fabs(Phi), 3) + " ° ", 90 - std::fabs(Phi));
    EcrireValeur("Text3", TexteNombre(90 * Hemisphere(Phi) + 90) + "°", 90 * Hemisphere(Phi) + 90);
}

// The plane names of the old books, for the types known before 1900.
void Form5::Mode1900(double Dg, double Z) {
    // Types above 700 have no 1900 plane names, and the boxes stay as they are.
    if (e.cadran.Typca > 700) {
        e.ui->MsgBox(" type Inexistant avant le 20e siècle", Boutons::OK | Boutons::Information, "");
        return;
    }
    e.plan.Dg = Dg;
    e.plan.Z = Z;
    EcrireValeur("Text3", TexteNombre(Dg), Dg);
    EcrireValeur("Text4", TexteNombre(Z), Z);
}

void Form5::Menu_Click(const std::string& nom) {
    Traiter([&] {
        // West-positive declinations, 45 degrees apart; north (180) is handled below, written
        // without a marker.
        static const std::map<std::string, double> declinaisons = {
            {"MnuNordEst", -135}, {"MnuEst", -90},  {"MnuSudEst", -45},    {"MnuSud", 0},
            {"MnuSudOuest", 45},  {"MnuOuest", 90}, {"MnuNordOuest", 135},
        };
        if (auto it = declinaisons.find(nom); it != declinaisons.end()) return Declinaison(it->second);
        // Taken from the latitude in the state, not from the box, for the horizontal plane
        // entries.
        const double horizontal = DgVersEquateur(e.lieu.Phi);
        // Each remaining name runs its own handler; a name not listed does nothing.
        if (nom == "MnuRetourPage1") return MnuRetourPage1_Click();
        if (nom == "MnuCadranDemenage") return MnuCadranDemenage_Click();
        if (nom == "MnuPolaireAngleHoraire") return PolaireAngleHoraire();
        if (nom == "MnuPolaireDeclinaison") return PolaireDeclinaison();
        if (nom == "MnuPolaireInclinaison") return PolaireInclinaison();
        if (nom == "MnuEquatorialFaceCiel") return EquatorialFaceCiel();
        if (nom == "MnuNord") {
            e.plan.Dg = 180;
            return EcrireValeur("Text3", TexteNombre(180), 180);
        }
        if (nom == "MnuHorizontal") {
            e.plan.Dg = horizontal;
            e.plan.Z = 0;
            EcrireValeur("Text3", TexteNombre(horizontal), horizontal);
            return EcrireValeur("Text4", TexteNombre(0), 0);
        }
        if (nom == "MnuInclineCiel") return Inclinaison(45);
        if (nom == "MnuVertical") {
            e.plan.Z = 90;
            return EcrireValeur("Text4", TexteNombre(90), 90);
        }
        // Inclined toward the ground at 135, the menu's stated default.
        if (nom == "MnuInclineSol") return Inclinaison(135);
        if (nom == "MnuHorizontal1900") return Mode1900(horizontal, 0);
        if (nom == "MnuMeridional") return Mode1900(0, 90);
        if (nom == "MnuOccidental") return Mode1900(90, 90);
        if (nom == "MnuOriental") return Mode1900(-90, 90);
        if (nom == "MnuSeptentrional") return Mode1900(180, 90);
    });
}
