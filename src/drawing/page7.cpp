/*
 * Builds page 7, which composes the graphism's point file. It shows the set-up in force, reads the
 * four instant fields, and runs the graphism computation through the action table. Its options set
 * the drawing flags in e.dessin. PageComposition creates the Form7 on first use and registers the
 * page's actions and refresh hook. It also plugs page 7's LienPage7 into the state, so the
 * generators reach the fields; its destructor unplugs both. Controls are laid out from the
 * original positions: top-level controls in the right column are shifted right, and the four name
 * boxes are widened by the same amount.
 */
#include "drawing/page7.h"

#include <QCloseEvent>
#include <QRadioButton>

#include "app/horloge_legale.h"
#include "app/pages.h"
#include "catalogue/graphismes_noms.h"
#include "catalogue/actions_catalogue.h"
#include "catalogue/tableau_indications.h"
#include "core/calendrier.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "dial/saisie_parametres.h"

namespace {

using G = GenreControle;

// Colours of the page (&HBBGGRR).
constexpr long Blanc = 0xFFFFFF;
constexpr long Vert = 0x00FF00;
constexpr long Mauve = 0xFFC0FF;
constexpr long BleuPale = 0xFFFFC0;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// The boxes of the type, the indication, the graphism and the place are
// wider than the original's, room for the catalogue's longest names (a
// type's name runs to some 700 pixels): the column of options at the right
// of the page moves right by as much, and the page is as much wider (twips).
constexpr int Elargissement = 3300;
// Only top-level controls whose left edge is at or beyond this value move. Frames 3, 4 and 8 to 11
// at 9600 and Command1 at 12240 move; Command7 at 9120 stays where it is.
constexpr int ColonneDeDroite = 9600;

// The controls where the original places them.
std::vector<Controle> ControlesOriginauxForm7() {
    // Controls naming a frame in their last field sit at small coordinates inside that frame. They
    // are not shifted themselves, so they follow their frame when it moves.
    return {
        // What the computation will use, for checking.
        {G::Etiquette, "Label1", "Lb1 Cadran", 120, 120, 1800, 300},
        {G::Texte, "Text1", "", 1980, 120, 7500, 330},
        {G::Etiquette, "Label2", "Lb2 Indication", 120, 540, 1800, 300},
        {G::Texte, "Text2", "", 1980, 540, 7500, 330},
        {G::Etiquette, "Label3", "Lb3 Graphisme", 120, 960, 1800, 300},
        {G::Texte, "Text3", "", 1980, 960, 7500, 330},
        {G::Etiquette, "Label4", "Lb4 Phi", 120, 1380, 1800, 300},
        {G::Texte, "Text4", "", 1980, 1380, 1500, 330},
        {G::Etiquette, "Label5", "Lb5 Lg", 3600, 1380, 1000, 300},
        {G::Texte, "Text5", "", 4680, 1380, 1500, 330},
        {G::Etiquette, "Label6", "Lb6 Dg", 120, 1800, 1800, 300},
        {G::Texte, "Text6", "", 1980, 1800, 1500, 330},
        {G::Etiquette, "Label7", "Lb7  Z", 3600, 1800, 1000, 300},
        {G::Texte, "Text7", "", 4680, 1800, 1500, 330},
        {G::Etiquette, "Label8", "Lb8 : Unité par défaut", 120, 2220, 1800, 300},
        {G::Texte, "Text8", "", 1980, 2220, 1500, 330},
        {G::Etiquette, "Label9", "Lb9    Segment pris pour unité", 3600, 2220, 2400, 300},
        {G::Texte, "Text9", "", 6060, 2220, 1500, 330},
        {G::Etiquette, "Label10", "Lb10     Lieu", 120, 2640, 1800, 300},
        {G::Texte, "Text10", "", 1980, 2640, 7500, 330},
        {G::Cadre, "Frame2", "Fr2  Variables supplémentaires ( cadrans complexes )", 120, 3120, 4560, 1440},
        {G::Etiquette, "Label11", "Lb11 Va1", 120, 360, 900, 300, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text11", "", 1080, 360, 1140, 330, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label12", "Lb12   Va2", 2280, 360, 1000, 300, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text12", "", 3300, 360, 1140, 330, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label13", "Lb13   Va3", 120, 840, 900, 300, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text13", "", 1080, 840, 1140, 330, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label14", "Lb14   Va4", 2280, 840, 1000, 300, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text14", "", 3300, 840, 1140, 330, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Cadre, "Frame6", "Fr6  Coordonnées cadran  équivalent horizontal", 4800, 3120, 4680, 1440},
        {G::Etiquette, "Label15", "Lb15 : Psi", 120, 300, 1200, 300, FondDefaut, "", 0, false, "", "Frame6"},
        {G::Texte, "Text15", "", 1380, 300, 1500, 330, FondDefaut, "", 0, false, "", "Frame6"},
        {G::Etiquette, "Label16", "Lb16 : Ro", 120, 660, 1200, 300, FondDefaut, "", 0, false, "", "Frame6"},
        {G::Texte, "Text16", "", 1380, 660, 1500, 330, FondDefaut, "", 0, false, "", "Frame6"},
        {G::Etiquette, "Label17", "Lb17 : Sigma", 120, 1020, 1200, 300, FondDefaut, "", 0, false, "", "Frame6"},
        {G::Texte, "Text17", "", 1380, 1020, 1500, 330, FondDefaut, "", 0, false, "", "Frame6"},
        // The instant of the graphism, which the user edits.
        {G::Cadre, "Frame5", "Fr5 Instant", 120, 4680, 6480, 1080},
        {G::Etiquette, "Label18", "Lb18 : Heure UT", 120, 300, 1500, 300, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Texte, "Text18", "", 120, 630, 1500, 330, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Etiquette, "Label19", "Lb19 :  Jour ", 1680, 300, 1500, 300, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Texte, "Text19", "", 1680, 630, 1500, 330, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Etiquette, "Label20", "Lb20 : Mois", 3240, 300, 1500, 300, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Texte, "Text20", "", 3240, 630, 1500, 330, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Etiquette, "Label21", "Lb21 : An ", 4800, 300, 1500, 300, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Texte, "Text21", "", 4800, 630, 1500, 330, FondDefaut, "", 0, false, "", "Frame5"},
        {G::Cadre, "Frame7", "Famille du cadran  N ° ", 6720, 4680, 2760, 1080},
        {G::Texte, "Text23", "", 240, 500, 1200, 330, FondDefaut, "", 0, false, "", "Frame7"},
        {G::Texte, "Text22", "", 120, 5880, 9360, 330},
        // The steps.
        {G::Bouton, "Command2", " Remplir pour vérification  les  champs ci-dessus   Cmd2", 120, 6360, 2160, 960, Blanc},
        {G::Bouton, "Command3", " Cmd 3         Composer   le   fichier   du  graphismes", 2400, 6360, 2160, 960,
         FondJauneClair},
        {G::Bouton, "Command4", "Cmd4   Remise à zéro", 4680, 6360, 1440, 960, CouleurPage7::EffacerArme},
        {G::Bouton, "Command5", "Cmd5              Présenter  la  page  de  tracès  des  graphismes  --->", 6240, 6360,
         3240, 960, CouleurPage7::PasEncore},
        {G::Bouton, "Command6", "<----- Liste des  indications à choisir,  page 6", 120, 7440, 3600, 600, Vert},
        {G::Bouton, "Command7", "X", 9120, 7560, 360, 360, CouleurPage7::EffacerArme, "", 0, false, "Quitter"},
        {G::Bouton, "Command1", "X", 12240, 7560, 360, 360, CouleurPage7::EffacerArme, "", 0, false, "Quitter"},
        // The options of the drawing.
        {G::Cadre, "Frame3", "Fr 3 ", 9600, 120, 3000, 1200, Mauve},
        {G::Etiquette, "Label22", "Lb 22       Graphismes pour Soleil en     dessous du plan.", 120, 240, 2760, 420,
         Mauve, "", 0, false, "", "Frame3"},
        {G::Option, "Option1", "Opt1  Non", 120, 760, 1300, 300, Mauve, "", 0, false, "", "Frame3"},
        {G::Option, "Option2", "Opt2   Oui", 1500, 760, 1300, 300, Mauve, "", 0, false, "", "Frame3"},
        {G::Cadre, "Frame4", "Fr 4  ", 9600, 1380, 3000, 1440, Mauve},
        {G::Etiquette, "Label23", "Lbl 23    Passage de la lumière de l'air à l'eau, surface de l'eau au repos.", 120,
         240, 2760, 660, Mauve, "", 0, false, "", "Frame4"},
        {G::Option, "Option3", "Opt3    Non", 120, 1000, 1300, 300, Mauve, "", 0, false, "", "Frame4"},
        {G::Option, "Option4", "Opt4    Oui ", 1500, 1000, 1300, 300, Mauve, "", 0, false, "", "Frame4"},
        {G::Cadre, "Frame8", "Fr 8  ", 9600, 2880, 3000, 1200, FondJauneClair},
        {G::Etiquette, "Label24", "Lbl24    Inverser les signes  des  X   ( Vitrail)", 120, 240, 2760, 420, FondJauneClair,
         "", 0, false, "", "Frame8"},
        {G::Option, "Option5", "Opt5   Non", 120, 760, 1300, 300, FondJauneClair, "", 0, false, "", "Frame8"},
        {G::Option, "Option6", " Opt5   Oui", 1500, 760, 1300, 300, FondJauneClair, "", 0, false, "", "Frame8"},
        {G::Cadre, "Frame9", "Fr 9 ", 9600, 4140, 3000, 1200, FondJauneClair},
        {G::Etiquette, "Label25", "Lbl25   Inverser les  signes des  Y   (miroir)", 120, 240, 2760, 420, FondJauneClair, "",
         0, false, "", "Frame9"},
        {G::Option, "Option7", "Opt7  Non", 120, 760, 1300, 300, FondJauneClair, "", 0, false, "", "Frame9"},
        {G::Option, "Option8", "Opt8  Oui", 1500, 760, 1300, 300, FondJauneClair, "", 0, false, "", "Frame9"},
        {G::Cadre, "Frame10", "Réfraction atmosphérique   Fr10", 9600, 5400, 3000, 900, BleuPale},
        {G::Option, "Option9", " NON   opt9", 120, 420, 1200, 300, BleuPale, "", 0, false, "", "Frame10"},
        {G::Option, "Option10", " OUI        Opt10", 1320, 420, 1620, 300, BleuPale, "", 0, false, "", "Frame10"},
        {G::Cadre, "Frame11", " Cadran carré allégé    Fr11", 9600, 6360, 3000, 1080, BleuPale},
        {G::Option, "Option11", " Par 5 mn   Opt 11", 120, 320, 2760, 300, BleuPale, "", 0, false, "", "Frame11"},
        {G::Option, "Option12", "Par  1/2 heures Opt 12", 120, 680, 2760, 300, BleuPale, "", 0, false, "", "Frame11"},
    };
}

// Built once, on the first call, from the original table. Command1, for example, goes from 12240
// to 15540 twips on a page 12720 + 3300 = 16020 wide. Text1, Text2, Text3 and Text10 grow from
// 7500 to 10800 twips wide.
const std::vector<Controle>& ControlesForm7() {
    static const std::vector<Controle> t = [] {
        std::vector<Controle> c = ControlesOriginauxForm7();
        for (Controle& k : c) {
            if (k.conteneur.empty() && k.gauche >= ColonneDeDroite) k.gauche += Elargissement;
            if (k.nom == "Text1" || k.nom == "Text2" || k.nom == "Text3" || k.nom == "Text10") k.largeur += Elargissement;
        }
        return c;
    }();
    return t;
}

// The page's only menu entry, handled by MnuRetourPage1_Click.
const std::vector<EntreeMenu>& MenusForm7() {
    static const std::vector<EntreeMenu> t = {
        {"MnuRetourPage1", "Retour page 1", 0},
    };
    return t;
}
#pragma GCC diagnostic pop

// The four instant fields, in the order of ChampsInstantPage7.
const char* const ChampsInstant[] = {"Text18", "Text19", "Text20", "Text21"};

// What each text box takes: the instant, read by the compose button; the
// rest shows the set-up the points are drawn for.
const std::vector<ChampSaisi>& ChampsForm7() {
    // Only the four instant fields are checked as numbers, each with the range page 7 takes, and
    // each tied to Command3. The hour alone passes the extra flag.
    static const std::vector<ChampSaisi> t = [] {
        std::vector<ChampSaisi> c = {
            ChampNombre("Text18", AttenduHeurePage7(), "Command3", true),
            ChampNombre("Text19", AttenduJourPage7(), "Command3"),
            ChampNombre("Text20", AttenduMoisPage7(), "Command3"),
            ChampNombre("Text21", AttenduAnneePage7(), "Command3"),
        };
        // Every other text box only shows results: the set-up filled by RemplirReglage, the
        // message line Text22, and the family Text23.
        for (const char* nom : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
                                "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17",
                                "Text22", "Text23"})
            c.push_back(ChampResultat(nom));
        return c;
    }();
    return t;
}

}  // namespace

// Shown as a critical warning each time Option6 or Option8 turns on an inversion.
std::string MessageInversion() { return "Option pour les graphismes d'indications, " + CrLf + " NON POUR LES EPURES"; }

// ---- The page's holder ---------------------------------------------------------

PageComposition::PageComposition(Etat& etat, TableActions& table, LiensPage7 l)
    : e(etat), actions(table), liens(std::move(l)) {}

// Resetting the link makes later generator calls read "0" fields and do nothing. Without the reset
// they would call through a dangling this. The "Form7" refresh entry also captured this, so it is
// erased too.
PageComposition::~PageComposition() {
    // The state outlives the page: the generators find its fields empty again.
    e.dessin.Page7 = LienPage7{};
    e.reglages.affichage.pages.erase("Form7");
}

// The form is built on first need. That can be a show, a refresh never builds it, or a generator
// calling through the link; in the last case the form exists even if it was never shown.
Form7& PageComposition::Page7() {
    if (!page7_) page7_ = std::make_unique<Form7>(*this);
    return *page7_;
}

// The radio buttons are set from the flags before showing, so flags changed elsewhere since the
// last show are what the page displays.
void PageComposition::MontrerPage7() {
    Form7& p = Page7();
    p.OptionsEnVigueur();
    p.Montrer();
}

// Must run once after construction, as EnregistrerPageComposition does. Until then the link fields
// stay empty and the generators read zeros.
void PageComposition::Enregistrer(TableActions& table) {
    // The refresh hook only refreshes a form that already exists. A page never opened stays
    // unbuilt.
    e.reglages.affichage.pages["Form7"] = [this] {
        if (page7_) page7_->AfficherReglage();
    };
    // Page 1's menu shows the page as it stands; page 6's buttons fill it.
    table.Enregistrer(ActionPage::Page7, [this](Etat&) { MontrerPage7(); });
    // Page 6 hands over here: the page is shown first, with its options synced, then filled as if
    // Command2 were clicked.
    table.Enregistrer(ActionCatalogue::Page7Remplie, [this](Etat&) {
        MontrerPage7();
        Page7().Command2_Click();
    });
    table.Enregistrer(ActionCatalogue::Page7EffacementFait, [this](Etat&) { Page7().EffacementFait(); });
    // Every lambda captures this, so these links are valid only while this holder lives; the
    // destructor clears them.
    LienPage7& l = e.dessin.Page7;
    l.LireInstant = [this] { return Page7().Instant(); };
    l.EcrireInstant = [this](const ChampsInstantPage7& c) { Page7().EcrireInstant(c); };
    l.Remplir = [this] { Page7().Command2_Click(); };
    l.Sablier = [this](bool actif) { Page7().Sablier(actif); };
}

// The lambdas keep a pointer to pages, so pages must outlive the returned holder. Quitter is
// tested each time it is called, so it may be set after registration.
std::unique_ptr<PageComposition> EnregistrerPageComposition(Pages& pages, TableActions& actions) {
    LiensPage7 liens;
    Pages* p = &pages;
    liens.MontrerPage1 = [p] { p->MontrerPage1(); };
    liens.Quitter = [p] {
        if (p->Quitter) p->Quitter();
    };
    auto r = std::make_unique<PageComposition>(pages.e, actions, std::move(liens));
    r->Enregistrer(actions);
    return r;
}

// ---- Page 7 ------------------------------------------------------------------

Form7::Form7(PageComposition& pages)
    : FormulaireEtapes(pages.e, "Fabrication du fichier de points donnant le  graphisme            Page 7",
                       12720 + Elargissement, 8520, ControlesForm7(), MenusForm7()),
      pages_(pages) {
    // DeclarerValeurs groups day, month and year as one date checked for Command3, on top of each
    // field's own check.
    DeclarerChamps(ChampsForm7());
    DeclarerValeurs({{GenreValeur::Date, {"Text19", "Text20", "Text21"}, "Command3"}});
    // No minimise, maximise or close box: the page is left by its buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The first button of each pair is checked as a starting state. OptionsEnVigueur later
    // replaces it with the flags in force.
    for (const char* o : {"Option1", "Option3", "Option5", "Option7", "Option9", "Option11"})
        Option(o)->setChecked(true);
    // Both X buttons quit the program through the holder's link; neither just hides the page.
    SurClic("Command1", &Form7::Command1_Click);
    SurClic("Command7", &Form7::Command1_Click);
    SurClic("Command2", &Form7::Command2_Click);
    SurClic("Command3", &Form7::Command3_Click);
    SurClic("Command4", &Form7::Command4_Click);
    SurClic("Command5", &Form7::Command5_Click);
    SurClic("Command6", &Form7::Command6_Click);
    SurOption("Option1", &Form7::Option1_Click);
    SurOption("Option2", &Form7::Option2_Click);
    SurOption("Option3", &Form7::Option3_Click);
    SurOption("Option4", &Form7::Option4_Click);
    SurOption("Option5", &Form7::Option5_Click);
    SurOption("Option6", &Form7::Option6_Click);
    SurOption("Option7", &Form7::Option7_Click);
    SurOption("Option8", &Form7::Option8_Click);
    SurOption("Option9", &Form7::Option9_Click);
    SurOption("Option10", &Form7::Option10_Click);
    SurOption("Option11", &Form7::Option11_Click);
    SurOption("Option12", &Form7::Option12_Click);
    SurMenu("MnuRetourPage1", &Form7::MnuRetourPage1_Click);
}

// Ignored so that a close from the system cannot remove the page while the state still links to
// it.
void Form7::closeEvent(QCloseEvent* ev) { ev->ignore(); }

// The fifth member is the exact hour EcrireValeur stored for Text18 while it still shows the text
// written. An hour shown rounded to three decimals then reads back unrounded.
ChampsInstantPage7 Form7::Instant() const {
    return {LireTexte("Text18"), LireTexte("Text19"), LireTexte("Text20"), LireTexte("Text21"), ValeurEcrite("Text18")};
}

// Only the texts are written. HeureRemplie is not part of them, so a caller wanting the exact hour
// kept calls EcrireValeur afterwards, as EcrireEpoque does.
void Form7::EcrireInstant(const ChampsInstantPage7& c) {
    const std::string* t[] = {&c.Heure, &c.Jour, &c.Mois, &c.Annee};
    for (int i = 0; i < 4; ++i) EcrireTexte(ChampsInstant[i], *t[i]);
}

// The order matters: texts first, then the exact hour bound to the hour text just written. Last,
// the epoch shown is recorded so AfficherReglage can tell whether the fields still show it.
void Form7::EcrireEpoque() {
    const Epoque& ep = e.reglages.EpoqueEnVigueur;
    const ChampsInstantPage7 t = InstantDeLEpoque();
    EcrireInstant(t);
    EcrireValeur("Text18", t.Heure, ep.He);
    epoqueMontree_.Ecrite(ep);
}

// Texts only: the HeureRemplie of the result stays empty.
ChampsInstantPage7 Form7::InstantDeLEpoque() const {
    const TextesEpoque t = TextesDeLEpoque(e.reglages.EpoqueEnVigueur);
    return {t.HeureDecimale, t.Jour, t.Mois, t.An};
}

void Form7::Sablier(bool actif) {
    if (actif) setCursor(Qt::WaitCursor);
    else unsetCursor();
}

void Form7::DeuxBips() {
    e.plateforme.systeme->Bip();
    e.plateforme.systeme->Bip();
}

// The indication's number and its name in the table of the dial in force, separated by two blanks.
void Form7::RemplirIndication() {
    const int n = e.cadran.Numéro_Indication;
    EcrireTexte("Text2", TexteNombre(n) + "  " + TableauDuCadranEnVigueur(e).Nom(n));
}

// The message line is cleared before and after, since the steps between can take time. The
// computer's date and time are refreshed first, then the set-up fields are rewritten.
void Form7::Remplir() {
    EcrireTexte("Text22", "");
    DateEtHeureParLOrdinateur(e);
    RemplirReglage();
    // The instant fields keep what the user typed, unless the day reads 0.
    if (LireNombre(LireTexte("Text19")) == 0) EcrireEpoque();
    // Epsi still 0 serves as the sign that no ephemeris was computed. The epoch's hour is set
    // before the Julian day and ephemerides, which use it.
    if (e.astre.Epsi == 0) {  // no ephemeris yet in this run
        e.instant.He = e.reglages.EpoqueEnVigueur.He;
        JourJulien(e);
        Ephemerides(e);
    }
    EcrireTexte("Text22", "");
}

// The numbers and the place the set-up fields show. AfficherReglage compares this against the copy
// kept by RemplirReglage to decide whether to rewrite them.
Form7::Reglage Form7::ReglageEnVigueur() const {
    const EtatDimensions& d = e.dimensions;
    return {{static_cast<double>(e.cadran.Typca), static_cast<double>(e.cadran.Catalogue_Cadrans.Famille(e.cadran.Typca)),
             static_cast<double>(e.cadran.Numéro_Indication), e.lieu.Phi, e.lieu.Lg, e.plan.Dg, e.plan.Z,
             d.Unite_Defaut, d.Unite, d.Va1, d.Va2, d.Va3, d.Va4},
            e.lieu.Lieu};
}

// Set-up fields are rewritten only if they were filled before and the set-up has changed since.
// The instant is rewritten only when epoqueMontree_ says so, given the epoch in force and what the
// fields now read (none if a field is refused).
void Form7::AfficherReglage() {
    if (reglageMontre_ && *reglageMontre_ != ReglageEnVigueur()) RemplirReglage();
    const ValeurLue<InstantPage7> lu = LireInstantPage7(Instant());
    std::optional<Epoque> lue;
    if (lu) lue = EpoqueDe(lu.valeur->date.An, lu.valeur->date.Mo, lu.valeur->date.Jo, lu.valeur->He);
    if (epoqueMontree_.ARecrire(e.reglages.EpoqueEnVigueur, lue)) EcrireEpoque();
}

// The set-up compared is stored first, so a later refresh sees these fields as current.
void Form7::RemplirReglage() {
    reglageMontre_ = ReglageEnVigueur();
    const int typca = e.cadran.Typca;
    EcrireTexte("Text1", TexteNombre(typca) + "  " + e.cadran.Catalogue_Cadrans.Denomination(typca));
    RemplirIndication();
    // The graphism shown is the one of the dial in force.
    const int g = TableauDuCadranEnVigueur(e).Graphisme(e.cadran.Numéro_Indication);
    // A copy is passed because Nom_Graphisme may change its argument: for 0 it names 5000, while
    // the number shown stays 0.
    int nom = g;  // the name of 0 is that of 5000, the number shown stays 0
    EcrireTexte("Text3", TexteNombre(g) + "  " + Nom_Graphisme(e, nom));
    // The plane's derived angles, of the set-up in force.
    Coordonnées_CHE(e);
    const std::pair<const char*, double> valeurs[] = {
        {"Text4", e.lieu.Phi},        {"Text5", e.lieu.Lg},         {"Text6", e.plan.Dg},
        {"Text7", e.plan.Z},          {"Text8", e.dimensions.Unite_Defaut}, {"Text9", e.dimensions.Unite},
        {"Text11", e.dimensions.Va1}, {"Text12", e.dimensions.Va2}, {"Text13", e.dimensions.Va3},
        {"Text14", e.dimensions.Va4}, {"Text15", e.plan.Psi},       {"Text16", e.plan.Ro},
        {"Text17", e.plan.Sigma},
    };
    // Every numeric field is shown rounded to three decimals.
    for (const auto& [champ, v] : valeurs) EcrireTexte(champ, ArrondiTexte(v, 3));
    EcrireTexte("Text10", e.lieu.Lieu);
    // The family of the type in force, from the catalogue: the working
    // family an earlier computation left is not the dial's.
    EcrireTexte("Text23", TexteNombre(e.cadran.Catalogue_Cadrans.Famille(typca)));
}

// The refusal message comes first, then the field gets back its previous text, so a refused value
// never stays on screen.
void Form7::RefuserChamp(const char* champ, const std::string& precedent, const std::string& refus) {
    e.ui->MsgBox(refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
    EcrireTexte(champ, precedent);
}

// lu.partie indexes both ChampsInstant and the epoch's texts, so the refused field, and only that
// field, is restored. When the hour is restored, its exact value is bound again as well.
std::optional<InstantPage7> Form7::InstantDesChamps() {
    const ValeurLue<InstantPage7> lu = LireInstantPage7(Instant());
    if (!lu) {
        // The field at fault gets back the epoch's.
        const ChampsInstantPage7 epoque = InstantDeLEpoque();
        const std::string* precedents[] = {&epoque.Heure, &epoque.Jour, &epoque.Mois, &epoque.Annee};
        RefuserChamp(ChampsInstant[lu.partie], *precedents[lu.partie], lu.refus);
        if (lu.partie == 0) EcrireValeur("Text18", epoque.Heure, e.reglages.EpoqueEnVigueur.He);
        return std::nullopt;
    }
    return *lu.valeur;
}

// Fill for checking, wrapped in Traiter like every other step.
void Form7::Command2_Click() {
    Traiter([&] { Remplir(); });
}

void Form7::Command3_Click() {
    Traiter([&] {
        RemplirIndication();
        // An indication that reads 0 sends the user to page 6 to choose one; nothing is computed.
        if (LireNombre(LireTexte("Text2")) == 0) {  // no indication chosen
            pages_.Executer(ActionPage::Page6);
            return;
        }
        // A year that reads 0, or an instant left wholly empty, asks for the
        // fill; a year that is not a number (empty beside a typed instant
        // included) is refused before anything is filled: what was typed is
        // not replaced.
        const std::string an = LireTexte("Text21");
        // For example, year "abc" with an hour typed is refused here. All four fields blank, or
        // year "0", leads to the fill instead. rienTape is tested first, so *anLu is only read
        // when the year parsed.
        const std::optional<double> anLu = LireNombreTape(an);
        bool rienTape = true;
        for (const char* champ : ChampsInstant)
            if (LireTexte(champ).find_first_not_of(" \t") != std::string::npos) rienTape = false;
        if (!anLu && !rienTape) {
            RefuserChamp("Text21", InstantDeLEpoque().Annee, RefusSaisie(an, Attendu("Text21")));
            return;
        }
        if (rienTape || *anLu == 0) {
            Remplir();
            DeuxBips();
        }
        // A field that is not a number it takes is refused: it gets back the
        // instant last used, and nothing is computed or kept.
        const std::optional<InstantPage7> lu = InstantDesChamps();
        if (!lu) return;
        EcrireTexte("Text22", CalculsEnCours);
        // The instant just used is the epoch in force, which page 3 and the
        // next fills show, as the calendar date it stands for: a day 0 is the
        // last day of the month before, a month 0 the December before, a
        // month 13 the January after.
        EpoqueChoisie(e, EpoqueDe(lu->date.An, lu->date.Mo, lu->date.Jo, lu->He));
        // The graphism is computed for the instant as typed.
        PoserDate(e.instant, lu->date);

        // The colour is saved so that an abandoned computation can restore it. Meanwhile PasEncore
        // makes Command5 inert.
        const long presenter = CouleurBouton("Command5");
        Couleur("Command5", CouleurPage7::PasEncore);  // not while computing
        Sablier(true);
        e.plateforme.systeme->Bip();
        const bool calcule = pages_.Executer(ActionCatalogue::Graphismes);
        Sablier(false);
        repaint();
        // On abandon, the present button gets back its previous colour and the message line is
        // cleared. No erase is armed.
        if (!calcule) {  // abandoned: nothing was appended
            Couleur("Command5", presenter);
            EcrireTexte("Text22", "");
            return;
        }
        e.plateforme.systeme->Bip();
        // After a computation the erase button is armed here and, if page 4 registered its action,
        // there too. Present becomes usable.
        Couleur("Command4", CouleurPage7::EffacerArme);
        if (pages_.Existe(ActionCatalogue::Page4EffacementArme)) pages_.Executer(ActionCatalogue::Page4EffacementArme);
        Couleur("Command5", CouleurPage7::Presenter);
        // The fill runs again after the computation, then the message line shows the computation's
        // time text.
        Remplir();
        EcrireTexte("Text22", e.graphismes.TexteTempsCalcul);
    });
}

void Form7::Command4_Click() {
    Traiter([&] {
        EcrireTexte("Text22", "");
        // The answer is kept as text in ReponseTexte. When it reads "7", nothing is erased.
        const int r = e.ui->MsgBox(QuestionEffacerFichier, Boutons::OuiNon, "Oui / Non ? ");
        e.reglages.ReponseTexte = TexteNombreSansBlanc(r);
        if (e.reglages.ReponseTexte == "7") return;
        // If the erase action reports failure, the button keeps its colour.
        if (!pages_.Executer(ActionPage::EffacerFichierXY)) return;
        Couleur("Command4", CouleurPage7::Efface);
        // As in Command3, a year reading 0 gets the fill, followed by two beeps.
        if (LireNombre(LireTexte("Text21")) == 0) {
            Remplir();
            DeuxBips();
        }
    });
}

void Form7::Command5_Click() {
    Traiter([&] {
        // PasEncore means nothing has been computed since the last presentation, so the click does
        // nothing. The button is set back to PasEncore, so presenting again needs a new
        // computation.
        if (CouleurBouton("Command5") == CouleurPage7::PasEncore) return;
        Sablier(false);
        e.graphismes.TexteTempsCalcul.clear();
        EcrireTexte("Text22", "");
        Couleur("Command5", CouleurPage7::PasEncore);
        pages_.Executer(ActionPage::DessinPage8);
    });
}

void Form7::Command6_Click() {
    Traiter([&] {
        // An empty year reads 0 here. An unreadable year is refused, restored to the epoch's year,
        // and page 6 is not opened.
        const ValeurLue<double> an = LireChampNombre(LireTexte("Text21"), AttenduAnneePage7(), true);
        if (!an) {
            RefuserChamp("Text21", InstantDeLEpoque().Annee, an.refus);
            return;
        }
        // The year is set before page 6 runs, so page 6 works with it. AnDeLaPage7 is only set
        // once page 6's action returns.
        e.instant.An = *an.valeur;
        pages_.Executer(ActionPage::Page6);
        e.dessin.AnDeLaPage7 = *an.valeur;
    });
}

void Form7::Command1_Click() {
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

// The drawing flags use -1 for yes and 0 for no.
void Form7::Option1_Click() { e.dessin.SoleilSousPlan = 0; }
void Form7::Option2_Click() { e.dessin.SoleilSousPlan = -1; }
void Form7::Option3_Click() { e.dessin.AirEau = 0; }

// If the water surface is not possible for the set-up, the user is told, Non is checked again, and
// its handler runs so the flag really is 0.
void Form7::Option4_Click() {
    Traiter([&] {
        if (EauPossible(e)) {
            e.dessin.AirEau = -1;
            return;
        }
        e.ui->MsgBox(MessageEauImpossible, Boutons::OK, "");
        Option("Option3")->setChecked(true);
        Option3_Click();
    });
}

void Form7::Option5_Click() { e.dessin.InverserX = 0; }

void Form7::Option6_Click() {
    Traiter([&] {
        e.ui->MsgBox(MessageInversion(), Boutons::OK | Boutons::Critique, "");
        e.dessin.InverserX = -1;
    });
}

void Form7::Option7_Click() { e.dessin.InverserY = 0; }

void Form7::Option8_Click() {
    Traiter([&] {
        e.ui->MsgBox(MessageInversion(), Boutons::OK | Boutons::Critique, "");
        e.dessin.InverserY = -1;
    });
}

void Form7::Option9_Click() { e.dessin.AvecRefractionGraphismes = 0; }
void Form7::Option10_Click() { e.dessin.AvecRefractionGraphismes = -1; }
// Both buttons of the pair share this handler, which reads Option12's state: half hours give -1,
// five minutes give 0, whichever was clicked.
void Form7::Option11_Click() { e.dessin.CarreAllegeDemiHeures = Option("Option12")->isChecked() ? -1 : 0; }
void Form7::Option12_Click() { Option11_Click(); }

void Form7::MnuRetourPage1_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

// Called through Page7EffacementFait when an erase is done elsewhere, so the button shows the
// erased state.
void Form7::EffacementFait() { Couleur("Command4", CouleurPage7::Efface); }

// Any nonzero flag checks the Oui button of its pair, and 0 checks the Non button. setChecked does
// not trigger the click handlers, so no flag changes and no warning is shown.
void Form7::OptionsEnVigueur() {
    const EtatDessin& d = e.dessin;
    const std::pair<std::pair<const char*, const char*>, int> paires[] = {
        {{"Option1", "Option2"}, d.SoleilSousPlan},
        {{"Option3", "Option4"}, d.AirEau},
        {{"Option5", "Option6"}, d.InverserX},
        {{"Option7", "Option8"}, d.InverserY},
        {{"Option9", "Option10"}, d.AvecRefractionGraphismes},
        {{"Option11", "Option12"}, d.CarreAllegeDemiHeures},
    };
    // Checked without a click: nothing is written, no warning shown.
    for (const auto& [boutons, drapeau] : paires) Option(drapeau != 0 ? boutons.second : boutons.first)->setChecked(true);
}
