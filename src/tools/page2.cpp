/*
 * Builds page 2, which finds a wall's gnomonic declination from one reading: a chord on a round
 * board of given radius, x and y on a millimetre sheet, or the shadow's x and y with a straight
 * style (Bedos board). PagesPlanchette owns the page, makes it at its first use and registers the
 * actions that show it and the settings callback under "Form2". Form2 lays out its controls from a
 * table, declares what each field takes, and routes every button through Traiter. The computing
 * buttons then go through Calculer, which reads instant and place from the fields, runs the method
 * and, on failure, an exception or the self-test, puts back what was in force.
 */
#include "tools/page2.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QResizeEvent>
#include <utility>

#include "app/pages.h"
#include "app/parametres.h"
#include "core/calendrier.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/lieu_de_l_outil.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/saisie_parties.h"
#include "core/saisie_unites.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

namespace {

using G = GenreControle;

using CouleurBoutons::Blanc;
using CouleurBoutons::JauneClair;
using CouleurBoutons::VertClair;
constexpr long BleuClair = 0xFFFFC0;
constexpr long Rose = 0xFFC0FF;
constexpr long Saumon = 0xC0E0FF;

// Control tables give only the columns they need; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<Controle>& ControlesForm2() {
    // Built once on first call; each row gives kind, name, caption, position and size, then
    // optional colour, font, size, bold, a string, parent frame and, for Option4 and Option5, a
    // last false that keeps them hidden until Command11 shows them.
    static const std::vector<Controle> t = {
        // The reading: place, instant, the three boards.
        {G::Etiquette, "Label20", " Données", 120, 60, 2000, 255, FondDefaut, "Arial", 9.75, true},
        {G::Etiquette, "Label13", "Liieu  ( Lb 13 )", 120, 390, 1500, 255},
        {G::Texte, "Text13", "", 1680, 360, 3000, 315},
        {G::Etiquette, "Label9", "Latitute , 9", 120, 750, 1500, 255},
        {G::Texte, "Text9", "", 1680, 720, 1500, 315},
        {G::Etiquette, "Label10", "Longitude  10", 120, 1110, 1500, 255},
        {G::Texte, "Text10", "", 1680, 1080, 1500, 315},
        {G::Etiquette, "Label6", "Jour, 6", 120, 1470, 900, 255},
        {G::Texte, "Text6", "", 120, 1710, 900, 315},
        {G::Etiquette, "Label7", "Mois, 7", 1140, 1470, 900, 255},
        {G::Texte, "Text7", "", 1140, 1710, 900, 315},
        {G::Etiquette, "Label8", "An, 8", 2160, 1470, 1000, 255},
        {G::Texte, "Text8", "", 2160, 1710, 1000, 315},
        {G::Etiquette, "Label3", " Heure, 3", 120, 2130, 1200, 255},
        {G::Texte, "Text3", "", 120, 2370, 1200, 315},
        {G::Etiquette, "Label4", "Minute, 4", 1440, 2130, 1200, 255},
        {G::Texte, "Text4", "", 1440, 2370, 1200, 315},
        {G::Etiquette, "Label5", "Secondes, 5", 2760, 2130, 1500, 255},
        {G::Texte, "Text5", "", 2760, 2370, 1500, 315},
        {G::Etiquette, "Label1", "Rayon de la planchette en  mm, (Lb 1)", 120, 2790, 4560, 375},
        {G::Texte, "Text1", "", 120, 3180, 4560, 315},
        {G::Cadre, "Frame1", " Longueur de la corde en mm  et son côté ", 120, 3600, 4560, 1440},
        {G::Etiquette, "Label2", "Corde mm  ( l b 2)", 120, 300, 4300, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text2", "", 120, 570, 4300, 315, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Option, "Option1", "Gauche", 120, 990, 1200, 315, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Option, "Option2", "Droite", 1440, 990, 1200, 315, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Option, "Option3", "Non précisée", 2760, 990, 1680, 315, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Cadre, "Frame3", "  Pl Bed Fr3", 120, 5160, 4560, 1560, JauneClair},
        {G::Texte, "Text17", "", 120, 330, 2400, 315, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Texte, "Text18", "", 120, 720, 2400, 315, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Texte, "Text19", "", 120, 1110, 2400, 315, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Bouton, "Command10", "Pl. Bedos  Cd10", 2640, 330, 1800, 1095, JauneClair, "", 0, false, "",
         "Frame3"},
        {G::Etiquette, "Label18", "Lb18  N°  Ligne relevé", 120, 6870, 2400, 255},
        {G::Texte, "Text21", "", 2640, 6840, 1200, 315},
        {G::Cadre, "Frame4", " Par feuille papier millimètrée A3        (Fr4)", 120, 7320, 4560, 780},
        {G::Option, "Option4", " OUI   (Opt4)", 120, 330, 1800, 315, FondDefaut, "", 0, false, "", "Frame4",
         false},
        {G::Option, "Option5", "NON       (Op5)", 2160, 330, 1800, 315, FondDefaut, "", 0, false, "", "Frame4",
         false},

        // The actions.
        {G::Bouton, "Command1",
         "         Calculs   de la                    déclinaison  gnomonique   pour              les données "
         "saisies             ( Cmd 1)",
         4920, 120, 2280, 1920, VertClair, "Arial", 9.75, true},
        {G::Bouton, "Command3", "Par défault, données ,  exemple pour aider  (Cmd3)", 7320, 120, 2280, 900, BleuClair},
        {G::Bouton, "Command12", "Ex  S.  Cmd   12", 7320, 1140, 1080, 900, BleuClair},
        {G::Bouton, "Command9", " \"Test de l'ordinateur\"", 8520, 1140, 1080, 900, BleuClair},
        {G::Bouton, "Command11", " Feuille papier millimétrée         Cmd 11", 4920, 2160, 2280, 600, Blanc},
        {G::Bouton, "Command7", "Stocker le résultat pour la page 1  (Cmd7)", 7320, 2160, 2280, 600, Saumon},

        // The results.
        {G::Cadre, "Frame2", "Résultats          Fr2", 4920, 2880, 4680, 3240},
        {G::Etiquette, "Label12", "Angle mur /ombre  (Lb 12) ", 120, 330, 2040, 405, FondDefaut, "", 0, false, "",
         "Frame2"},
        {G::Texte, "Text12", "", 2220, 300, 2340, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label15", " Autre corde   (Lb 15)", 120, 750, 2040, 405, FondDefaut, "", 0, false, "",
         "Frame2"},
        {G::Texte, "Text16", "", 2220, 720, 2340, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label17", "  TP pour l'instant         Lb 17", 120, 1170, 2040, 405, FondDefaut, "", 0,
         false, "", "Frame2"},
        {G::Texte, "Text20", "", 2220, 1140, 2340, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label14", " Azimut du Soleil  ( Lb 14)", 120, 1590, 2040, 405, FondDefaut, "", 0, false, "",
         "Frame2"},
        {G::Texte, "Text14", "", 2220, 1560, 2340, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label11", "Déclinaison gnomonique  (Lb 11)", 120, 2010, 2040, 555, FondDefaut, "Arial", 9.75,
         true, "", "Frame2"},
        {G::Texte, "Text11", "", 2220, 1980, 2340, 345, FondDefaut, "Arial", 9.75, true, "", "Frame2"},
        {G::Texte, "Text15", "", 2220, 2400, 2340, 345, FondDefaut, "Arial", 9.75, true, "", "Frame2"},

        // The hand-overs.
        {G::Bouton, "Command4", " Afficher  les résultats page 1  ( RTF)          (Cmd4)", 4920, 6240, 2280, 780,
         Saumon},
        {G::Bouton, "Command5", " Page choisir le type de cadran  Cmd5  ---->", 7320, 6240, 2280, 780, VertClair},
        {G::Bouton, "Command6", "  Paramètres   géographiques    et d'époque                      Cmd6  ", 4920,
         7140, 2280, 960, Rose},
        {G::Bouton, "Command2", "X", 7320, 7380, 495, 495, 0xFFC0C0, "Arial Narrow", 15.75, true, "Quitter "},

        // The explanatory figure.
        {G::Image, "Picture1", "", 9840, 120, 4800, 2760, Blanc},
        {G::Bouton, "Command8", "X", 14145, 7605, 495, 495, 0xFFC0C0, "Arial Narrow", 15.75, true, "Quitter "},
    };
    return t;
}

const std::vector<EntreeMenu>& MenusForm2() {
    static const std::vector<EntreeMenu> t = {{"MnuRetourPage1", "Retour page une", 0}};
    return t;
}
#pragma GCC diagnostic pop

// The worked examples: chord and time of each reading.
struct Exemple {
    const char* corde;
    const char* heure;
    const char* minutes;
    const char* secondes;
};
// Indexed by the example number minus one in Command12: number 3 gives " 73 mm" and 15h 02 mn 31
// s.
constexpr Exemple Exemples[] = {
    {" 82 mm", "14 h", " 57 mn ", " 55  s "}, {" 76 mm", "15 h", " 01 mn ", " 42  s "},
    {" 73 mm", "15h", " 02 mn ", " 31  s "},  {" 73 mm", "15 h", " 03mn ", " 05  s "},
    {" 70 mm", "15 h", " 04 mn ", " 31  s "},
};

// Shown by Command1 and Command10 when a needed length reads 0.
const std::string MessageDonneesManquantes = " Il manque une ou plusieurs données";

}  // namespace

// ---- The holder --------------------------------------------------------------

PagesPlanchette::PagesPlanchette(Etat& e_, TableActions& actions_, LiensPages liens_)
    : e(e_), actions(actions_), liens(std::move(liens_)) {}
// The "Form2" callback registered in Enregistrer captures this holder, so it is removed here
// before the holder goes.
PagesPlanchette::~PagesPlanchette() { e.reglages.affichage.pages.erase("Form2"); }

Form2& PagesPlanchette::Page2() {
    // The page is made at its first request and then kept; every later call returns the same page.
    if (!page2_) page2_ = std::make_unique<Form2>(*this);
    return *page2_;
}

void PagesPlanchette::MontrerPage2() {
    Form2& p = Page2();
    // show, then raise and activateWindow, so an already open page also comes to the front.
    p.show();
    p.raise();
    p.activateWindow();
}

void PagesPlanchette::Enregistrer(TableActions& t) {
    e.reglages.affichage.pages["Form2"] = [this] {
        // Nothing to refresh while the page has never been made.
        if (page2_) page2_->AfficherReglage();
    };
    t.Enregistrer(ActionPage::Page2, [this](Etat&) {
        MontrerPage2();
        Page2().Figure();
    });
    t.Enregistrer(ActionPage::Planchette, [this](Etat& et) {
        // Setting it to 0 makes Command3_Click below refill the epoch, the place and the Bedos
        // boxes instead of returning after the length prompts.
        et.reglages.ChampsPage2Remplis = 0;
        MontrerPage2();
        Page2().Figure();
        Page2().Command3_Click();
    });
}

std::unique_ptr<PagesPlanchette> EnregistrerPagePlanchette(Pages& pages, TableActions& actions) {
    // The holder shares the state of the pages and gets its links to the other pages here, then
    // registers its actions at once.
    auto r = std::make_unique<PagesPlanchette>(pages.e, actions, LiensDesPages(pages));
    r->Enregistrer(actions);
    return r;
}

namespace {

// What each text box takes, read by the reading buttons: the place, the
// instant (an empty hour, minutes or seconds field reads 0) and the board's
// lengths, each with the units the page writes after it.
NombreAttendu AvecUnites(NombreAttendu a, std::vector<std::string> unites) {
    a.unites = std::move(unites);
    return a;
}

const std::vector<ChampSaisi>& ChampsForm2() {
    static const std::vector<ChampSaisi> t = {
        ChampNom("Text13"),
        ChampNombre("Text6", AttenduJour(), "Command1"),
        ChampNombre("Text7", AttenduMois(), "Command1"),
        ChampNombre("Text8", AttenduAnnee(), "Command1"),
        ChampNombre("Text9", AttenduLatitude(), "Command1"),
        ChampNombre("Text10", AttenduLongitude(), "Command1"),
        // The epoch's hour, minutes and seconds, read as page 3 reads them.
        ChampNombre("Text3", AttenduHeureUT(), "Command1", true),
        ChampNombre("Text4", AttenduMinutes(), "Command1", true),
        ChampNombre("Text5", AttenduSecondes(), "Command1", true),
        // The board's radius and chord; on the sheet (Option4) the same boxes
        // take x and y.
        ChampNombre("Text1", AvecUnites({"le rayon de la planchette en millimètres", "500"}, {"mm.", "mm"}),
                    "Command1"),
        ChampNombre("Text2", AvecUnites({"la corde en millimètres", "82"}, {"mm.", "mm"}), "Command1"),
        ChampNombre("Text17", AvecUnites({"x de l'ombre en millimètres", "120"}, {"mm (x)", "mm"}), "Command10"),
        ChampNombre("Text18", AvecUnites({"y de l'ombre en millimètres", "-80"}, {"mm (y)", "mm"}), "Command10"),
        ChampNombre("Text19",
                    AvecUnites({"la longueur du style droit en millimètres", "100"}, {"mm (Style droit)", "mm"}),
                    "Command10"),
        // The reading's line number, kept as typed with the reading.
        ChampNom("Text21"),
        ChampResultat("Text11"),
        ChampResultat("Text12"),
        ChampResultat("Text14"),
        ChampResultat("Text15"),
        ChampResultat("Text16"),
        ChampResultat("Text20"),
    };
    return t;
}

}  // namespace

// ---- Page 2 ------------------------------------------------------------------

Form2::Form2(PagesPlanchette& pages)
    : Formulaire(" Umbrafex.            Déclinaison gnomonique, méthodes de la planchette,                 page  2",
                 14760, 8220),
      pages_(pages),
      e(pages.e) {
    // Controls first, then menus, fields and values, since the field and value declarations name
    // controls built here.
    Construire(ControlesForm2());
    ConstruireMenus(MenusForm2());
    DeclarerChamps(ChampsForm2());
    DeclarerValeurs({{GenreValeur::Date, {"Text6", "Text7", "Text8"}, "Command1"},
                     {GenreValeur::HeureDuJour, {"Text3", "Text4", "Text5"}, "Command1"}});
    // Option3 (side not given) is the start, so Command1 refuses to compute until the user picks a
    // side; Option5 starts in board mode rather than sheet mode.
    Option("Option3")->setChecked(true);
    Option("Option5")->setChecked(true);
    // The Bedos board's boxes have no label of their own: what each holds is
    // shown greyed while it is empty.
    Texte("Text17")->setPlaceholderText(QStringLiteral("X"));
    Texte("Text18")->setPlaceholderText(QStringLiteral("Y"));
    Texte("Text19")->setPlaceholderText(QStringLiteral("Style droit"));
    // The picture takes its size now, so that it can be drawn on before the
    // page is first shown.
    ImagePersistante* image = Image("Picture1");
    QResizeEvent taille(image->size(), QSize());
    QCoreApplication::sendEvent(image, &taille);

    // Connects a button to a member handler through a pointer to member, called on this page when
    // clicked.
    auto clic = [this](const std::string& nom, void (Form2::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command1", &Form2::Command1_Click);
    clic("Command2", &Form2::Command2_Click);
    clic("Command3", &Form2::Command3_Click);
    clic("Command4", &Form2::Command4_Click);
    clic("Command5", &Form2::Command5_Click);
    clic("Command6", &Form2::Command6_Click);
    clic("Command7", &Form2::Command7_Click);
    // Both "X" buttons quit through the same handler.
    clic("Command8", &Form2::Command2_Click);
    clic("Command9", &Form2::Command9_Click);
    clic("Command10", &Form2::Command10_Click);
    clic("Command11", &Form2::Command11_Click);
    clic("Command12", &Form2::Command12_Click);
    QObject::connect(Option("Option4"), &QRadioButton::clicked, this, [this] { Option4_Click(); });
    QObject::connect(Option("Option5"), &QRadioButton::clicked, this, [this] { Option5_Click(); });
    QObject::connect(Menu("MnuRetourPage1"), &QAction::triggered, this, [this] { MnuRetourPage1_Click(); });
}

// Every handler body runs inside ExecuterAction; the Vu guard sets apresSonAction_ when f ends, on
// return or during unwinding, so AfficherReglage knows the settings changed because of this page.
void Form2::Traiter(const std::function<void()>& f) {
    ExecuterAction(e, [&] {
        struct Vu {
            Form2& p;
            ~Vu() { p.apresSonAction_ = true; }
        } vu{*this};
        f();
    });
}

// The numeric value is stored with each text so that an untouched field reads back the exact
// latitude or longitude; the place written is remembered as the one shown.
void Form2::EcrireLieu() {
    EcrireValeur("Text9", TexteNombre(e.lieu.Phi), e.lieu.Phi);
    EcrireValeur("Text10", TexteNombre(e.lieu.Lg), e.lieu.Lg);
    EcrireTexte("Text13", e.lieu.Lieu);
    lieuMontre_ = e.lieu;
}

void Form2::AfficherReglage() {
    // Right after this page's own action the place in force is taken as shown, so the fields the
    // user typed are not overwritten; otherwise a place changed elsewhere is written when it
    // differs from the shown one, and never before EcrireLieu has shown one.
    if (std::exchange(apresSonAction_, false)) lieuMontre_ = e.lieu;
    if (lieuMontre_ && !(e.lieu == *lieuMontre_)) EcrireLieu();
    if (epoqueMontree_.ARecrire(e.reglages.EpoqueEnVigueur, EpoqueDesChamps())) EcrireEpoque();
}

void Form2::EcrireEpoque() {
    const Epoque& ep = e.reglages.EpoqueEnVigueur;
    const TextesEpoque r = TextesDeLEpoque(ep);
    // The three hour fields get the exact hour ep.He as their value, so while they stay untouched
    // the hour is read back without the rounding of its text.
    EcrireValeur({{ChampsHeure[0], r.Heure}, {ChampsHeure[1], r.Minutes}, {ChampsHeure[2], r.Secondes}}, ep.He);
    EcrireTexte("Text6", r.Jour);
    EcrireTexte("Text7", r.Mois);
    EcrireTexte("Text8", r.An);
    epoqueMontree_.Ecrite(ep);
}

// Gives no epoch when the date or the hour cannot be read; the hour is the written one while the
// fields are untouched.
std::optional<Epoque> Form2::EpoqueDesChamps() const {
    const ValeurLue<DateSaisie> date = LireDate(LireTexte("Text6"), LireTexte("Text7"), LireTexte("Text8"),
                                                {Attendu("Text6"), Attendu("Text7"), Attendu("Text8")});
    const ValeurLue<double> He = LireHeureDuJour(LireTexte("Text3"), LireTexte("Text4"), LireTexte("Text5"),
                                                 {Attendu("Text3"), Attendu("Text4"), Attendu("Text5")});
    if (!date || !He) return std::nullopt;
    return EpoqueDe(date.valeur->An, date.valeur->Mo, date.valeur->Jo, ValeurEcrite(ChampsHeure).value_or(*He.valeur));
}

// Three cases: an untouched filled field gives its stored value, a blank field marked videZero
// gives 0, and any other text is parsed against the field's expected number or the action is
// abandoned.
double Form2::Nombre(const std::string& champ) const {
    // A field the page filled, untouched: the value it was filled from.
    if (const auto v = ValeurEcrite(champ)) return *v;
    const std::string t = LireTexte(champ);
    if (Champ(champ)->videZero && t.find_first_not_of(" \t") == std::string::npos) return 0;
    return NombreSaisiOuAbandon(t, Attendu(champ));
}
// Used for the sheet's x and y, whose expected number and unit suffixes differ from those declared
// for Text1 and Text2.
double Form2::Nombre(const std::string& champ, const NombreAttendu& a,
                     std::initializer_list<std::string_view> unites) const {
    return NombreSaisiUniteOuAbandon(LireTexte(champ), unites, a);
}
bool Form2::Choisie(const std::string& option) const { return Option(option)->isChecked(); }
void Form2::Choisir(const std::string& option) { Option(option)->setChecked(true); }

// A single space is written in the two warning result boxes, where night messages are shown.
void Form2::EffacerAvertissements() {
    EcrireTexte("Text15", " ");
    EcrireTexte("Text11", " ");
}

EtatLieu Form2::LireInstantEtLieu() {
    // Date, latitude, longitude and hour are all read before e.instant is changed, so a failed
    // read leaves the instant as it was.
    const DateSaisie date = ValeurOuAbandon(LireDate(LireTexte("Text6"), LireTexte("Text7"), LireTexte("Text8"),
                                        {Attendu("Text6"), Attendu("Text7"), Attendu("Text8")}));
    // A letter after a latitude or a longitude gives its side (S, E: negative).
    const double phi = Nombre("Text9");
    const double lg = Nombre("Text10");
    // The hour as page 3 writes it ("14 h. UT ", "14 h."); an empty hour,
    // minutes or seconds field reads 0.
    const double He = ValeurOuAbandon(LireHeureDuJour(LireTexte("Text3"), LireTexte("Text4"), LireTexte("Text5"),
                                         {Attendu("Text3"), Attendu("Text4"), Attendu("Text5")}));
    PoserDate(e.instant, date);
    // Untouched, as the page filled them: the hour they were filled from.
    e.instant.He = ValeurEcrite(ChampsHeure).value_or(He);
    // The place name comes from Text13, with a default for a blank box.
    return {NomDuLieu(), phi, lg};
}

// Redraws the explanatory figure on the picture made at construction.
void Form2::Figure() { Figure_Planchette(Image("Picture1")->Dessin()); }

void Form2::Command1_Click() {
    Traiter([&] {
        // Option3 means the side of the chord is not given: no computation, and the warning boxes
        // are cleared.
        if (Choisie("Option3")) {
            e.ui->MsgBox(" Préciser de quel cöté la corde est mesurée," + CrLf + " puis vérifier aussi  toutes les données.",
                         Boutons::OK, "");
            EffacerAvertissements();
            return;
        }
        if (Choisie("Option2")) v_.CoteCorde = " Droite ";
        if (Choisie("Option1")) v_.CoteCorde = " Gauche ";
        // On the sheet a single 0 is a coordinate; both 0 is no reading.
        const bool feuille = Choisie("Option4");
        const double a = feuille ? Nombre("Text1", {"x en millimètres", "120"}, {"mm. ( x )", "mm.", "mm"})
                                 : Nombre("Text1");
        const double b = feuille ? Nombre("Text2", {"y en millimètres", "80"}, {"mm. ( y )", "mm.", "mm"})
                                 : Nombre("Text2");
        // On the sheet only x = 0 and y = 0 together is missing (x 0, y 80 is a reading); on the
        // board a radius or chord of 0 is, for example radius 500 with chord 0.
        if (feuille ? a == 0 && b == 0 : a == 0 || b == 0) {
            e.ui->MsgBox(MessageDonneesManquantes, Boutons::OK, "");
            EffacerAvertissements();
            return;
        }
        // -1 for a chord measured on the left, 0 for the right.
        v_.CoteGauche = Choisie("Option1") ? -1 : 0;
        const TextesEpoque epoque = TextesDeLEpoque(e.reglages.EpoqueEnVigueur);
        // Minutes and seconds still equal to those of the epoch in force suggest the reading's
        // time was never typed, hence the warning; the computation still runs.
        if (LireTexte("Text4") == epoque.Minutes && LireTexte("Text5") == epoque.Secondes)
            e.ui->MsgBox("  Bien vérifier dates et heures UT ", Boutons::OK | Boutons::Exclamation, "DATES,  HEURE UT");
        Calculer([&] {
            v_.RayonPlanchette = a;
            v_.Corde = b;
            JourJulien(e);
            if (feuille) {
                Dg_Par_Papier_Millimetre(e, v_, a, b);
                EcrireTexte("Text16", ArrondiTexte(v_.AutreCorde, 2));
            } else if (!Dg_Par_Corde(e, v_)) {
                return false;
            }
            const EtatAstre& s = e.astre;
            // Written before the night test so the time is shown even at night; on success it is
            // replaced below.
            EcrireTexte("Text20", SexaHms(e, s.TP) + " UT ");
            e.plateforme.systeme->Bip();
            // With s.ha below 0.01 the page shows night and returns false, so no declination is
            // kept.
            if (s.ha < 0.01) {
                EcrireTexte("Text15", " (Vérifier l'heure)");
                EcrireTexte("Text11", "  (Nuit) ");
                return false;
            }
            EcrireTexte("Text11", ArrondiTexte(v_.DgResultat, 3) + "°");
            EcrireTexte("Text12", v_.TexteAngleMurOmbre);
            EcrireTexte("Text14", SexaDms(e, s.Az) + " (" + ArrondiTexte(s.Az, 5) + "°)");
            EcrireTexte("Text15", SexaDms(e, v_.DgResultat));
            EcrireTexte("Text16", ArrondiTexte(v_.AutreCorde, 2) + "mm.");
            EcrireTexte("Text20", SexaMnS(e, s.TP));
            return true;
        });
    });
}

void Form2::Command10_Click() {
    Traiter([&] {
        const double x = Nombre("Text17");
        const double y = Nombre("Text18");
        const double style = Nombre("Text19");
        // Unlike the sheet, any one length of 0 stops the Bedos method, a negative y being
        // allowed.
        if (x == 0 || y == 0 || style == 0) {
            e.ui->MsgBox(MessageDonneesManquantes, Boutons::OK, "");
            return;
        }
        Calculer([&] {
            v_.OmbreX = x;
            v_.OmbreY = y;
            v_.StyleDroit = style;
            JourJulien(e);
            if (!Dg_Par_Planchette_Bedos(e, v_)) return false;
            EffacerAvertissements();
            e.ui->MsgBox(" H Ut : " + SexaHms(e, e.instant.He) + e.instant.DateAlignee, Boutons::OK, "");
            // The hour fields take the instant found, as its text splits it.
            const std::string t = SexaHms(e, e.instant.He);
            const std::size_t h = t.find("h "), m = t.find("m ", h);
            EcrireTexte("Text3", TexteNombreSansBlanc(LireNombre(t)) + "h");
            EcrireTexte("Text4", TexteNombreSansBlanc(LireNombre(t.substr(h + 2))) + "mn");
            EcrireTexte("Text5", TexteNombreSansBlanc(LireNombre(t.substr(m + 2))) + "s");
            const EtatAstre& s = e.astre;
            EcrireTexte("Text20", SexaHms(e, s.TP) + " UT ");
            if (s.ha < 0.01) {
                EcrireTexte("Text15", " (Vérifier  signe Y )");
                EcrireTexte("Text11", "  (Nuit) ");
                return false;
            }
            // The chord and radius do not apply to this method, so the side goes back to not given
            // and the boxes say so.
            Choisir("Option3");
            EcrireTexte("Text1", " Sans objet ");
            EcrireTexte("Text2", "Sans objet ");
            EcrireTexte("Text11", ArrondiTexte(e.plan.Dg, 3) + "°");
            EcrireTexte("Text12", "");
            EcrireTexte("Text14", SexaDms(e, s.Az));
            EcrireTexte("Text15", SexaDms(e, e.plan.Dg));
            EcrireTexte("Text16", "");
            return true;
        });
    });
}

// A snapshot of place, dial plane and instant, the three parts a computation may change.
Form2::Releve Form2::EnVigueur() const { return {e.lieu, e.plan, e.instant}; }

void Form2::Remettre(const Releve& r) {
    e.lieu = r.lieu;
    e.plan = r.plan;
    e.instant = r.instant;
}

// True only when the self-test has been written and every one of its fields still holds exactly
// the text written; false before any self-test.
bool Form2::ChampsDeLEssai() const {
    if (essai_.empty()) return false;
    for (const auto& [champ, texte] : essai_)
        if (LireTexte(champ) != texte) return false;
    return true;
}

std::string Form2::NomDuLieu() const {
    const std::string nom = SansBlancsAuxBouts(LireTexte("Text13"));
    // A blank box, or one still holding its own name, gives the default place name.
    return nom.empty() || nom == "Text13" ? NomLieuSansNom : nom;
}

EtatLieu Form2::LieuDuReleve(const EtatLieu& lu) const {
    // When the read coordinates match the place in force within 1e-9 degrees, that place is kept
    // whole, name and all, rather than the one built from the fields.
    const bool memeLieu = std::fabs(lu.Phi - e.lieu.Phi) < 1e-9 && std::fabs(lu.Lg - e.lieu.Lg) < 1e-9;
    return memeLieu ? e.lieu : lu;
}

void Form2::Calculer(const std::function<bool()>& calcul) {
    // Decided before the computation, since LireInstantEtLieu and the method may change fields and
    // state.
    const bool essai = ChampsDeLEssai();
    const Releve avant = EnVigueur();
    // Cleared first so a failed computation leaves no earlier reading shown.
    releveMontre_.reset();
    essaiMontre_ = false;
    bool donne = false;
    Releve releve;
    try {
        // Computed at the place typed on the page: the place in force stays.
        const LieuDeLOutil lieu(e, LireInstantEtLieu());
        donne = calcul();
        releve = EnVigueur();
    } catch (...) {
        // Any exception puts back place, plane and instant, then goes on to the caller.
        Remettre(avant);
        throw;
    }
    if (!donne) {
        // No declination: nothing of the dial changes.
        e.plan = avant.plan;
        return;
    }
    releve.lieu = LieuDuReleve(releve.lieu);
    // The reading shown is what the summary and the store use later.
    releveMontre_ = releve;
    if (essai) {
        essaiMontre_ = true;
        // The self-test's result is shown and kept in releveMontre_, but the state in force is put
        // back unchanged.
        Remettre(avant);
        return;
    }
    // The wall's declination read is the dial's from now on, saved with the
    // set-up; the place in force stays until the result is stored.
    Parametres_Ecrire(e);
}

void Form2::Command3_Click() {
    // Defaults apply only to lengths never set: the radius from RayonParDefaut, the chord 730.
    if (v_.RayonPlanchette == 0) v_.RayonPlanchette = RayonParDefaut();
    if (v_.Corde == 0) v_.Corde = 730;
    EcrireTexte("Text1", "A saisir en mm.  (" + TexteNombre(v_.RayonPlanchette) + ") ? ");
    EcrireTexte("Text2", "  A saisir en mm.  ");
    Choisir("Option3");
    // Only the first time since ChampsPage2Remplis was reset to 0 are the epoch, place and Bedos
    // boxes filled; -1 marks them as filled.
    if (e.reglages.ChampsPage2Remplis != 0) return;
    EcrireEpoque();
    EcrireLieu();
    EcrireTexte("Text17", "  x          t x t  17");
    EcrireTexte("Text18", "  y          t x t  18");
    EcrireTexte("Text19", " Style droit          t x t  19 ");
    e.reglages.ChampsPage2Remplis = -1;
}

void Form2::Command12_Click() {
    // Asked again while the answer is not a number; an empty answer or Cancel,
    // like a number outside 1 to 5, fills nothing.
    const NombreAttendu numero{"le numéro de l'exemple, de 1 à 5", "1"};
    e.ui->Attente(&numero);
    std::string reponse = "1";
    // The previous answer is offered again each time; an empty answer ends the loop.
    for (;;) {
        reponse = e.ui->InputBox(" Exemple l'Astronomie n° 102 février 1988 " + CrLf + " choisir un n° 1 à 5",
                                 "EXEMPLE DONNE PAR l'auteur de l'article", reponse);
        if (reponse.empty() || NombreSaisi(*e.ui, reponse, numero)) break;
    }
    const double n = LireNombreTape(reponse).value_or(0);
    if (!(n >= 1 && n <= 5)) return;
    // A number in range but not whole, such as 2.5, leaves chord and time as they are while the
    // date, place and radius below are still filled.
    if (n == std::trunc(n)) {
        const Exemple& x = Exemples[static_cast<std::size_t>(n) - 1];
        EcrireTexte("Text2", x.corde);
        EcrireTexte("Text3", x.heure);
        EcrireTexte("Text4", x.minutes);
        EcrireTexte("Text5", x.secondes);
    }
    EcrireTexte("Text1", ArrondiTexte(500, 2) + " mm.");
    EcrireTexte("Text6", "25");
    EcrireTexte("Text7", "04");
    EcrireTexte("Text8", "1985");
    EcrireTexte("Text9", " 48.36 N");
    EcrireTexte("Text10", " -4.51 E");
    EcrireTexte("Text13", " Radonvillier (Aube)");
    // The example's number is kept as the reading's line number.
    EcrireTexte("Text21", reponse);
    Choisir("Option1");
}

void Form2::Command9_Click() {
    const std::pair<const char*, std::string> champs[] = {
        {"Text1", ArrondiTexte(RayonParDefaut(), 2) + " mm."},
        {"Text2", " 730 mm"},
        {"Text3", "13 h"},
        {"Text4", " 6 mn "},
        {"Text5", " 54.61  s "},
        {"Text6", "08"},
        {"Text7", "09"},
        {"Text8", "2010"},
        {"Text9", " 46.2 N"},
        {"Text10", " -6.09 E"},
        {"Text13", " Le Lignon"},
        {"Text17", "  79.10623 mm  (x)"},
        {"Text18", "  -32.80897 mm  (y)"},
        {"Text19", " 100 mm (Style droit)"},
    };
    essai_.clear();
    // The texts are remembered so that Calculer recognises an untouched self-test and restores the
    // state afterwards.
    for (const auto& [champ, texte] : champs) essai_[champ] = texte;
    // In sheet mode the self-test gives x and y in Text1 and Text2 instead of the radius and
    // chord.
    if (Choisie("Option4")) {
        essai_["Text1"] = ArrondiTexte(-107.919, 3) + " mm. ( x ) ";
        essai_["Text2"] = ArrondiTexte(562.705, 3) + " mm. ( y ) ";
    }
    for (const auto& [champ, texte] : essai_) EcrireTexte(champ, texte);
    Choisir("Option2");
    e.ui->MsgBox(" Si l'ordinateur n'est pas bugué on obtient  Dg =  44.6 °  O ", Boutons::OK | Boutons::Information,
                 "");
}

void Form2::Command11_Click() {
    // Makes the sheet choice appear; both options are hidden by the control table.
    Option("Option4")->setVisible(true);
    Option("Option5")->setVisible(true);
}

void Form2::Option4_Click() {
    // The sheet method needs a side other than not given, so Option2 is chosen; the boxes get
    // blanks followed by their unit.
    Choisir("Option2");
    EcrireTexte("Text1", std::string(20, ' ') + " mm. ( x ) ");
    EcrireTexte("Text2", std::string(20, ' ') + " mm. ( y ) ");
    EcrireLegende("Label1", " x, mesuré contre le mur en  mm, >0 à droite, (Lb 1)");
    EcrireLegende("Label2", " y,  > 0 vers le bas  ( Lb 2)");
    EcrireLegende("Label15", " Hypothénuse  (Lb 15) ");
}

void Form2::Option5_Click() {
    // Back to board mode: the radius prompt shows the current radius and the side goes back to not
    // given, as in Command3_Click.
    EcrireTexte("Text1", "A saisir en mm.  (" + TexteNombre(v_.RayonPlanchette) + ") ? ");
    EcrireTexte("Text2", "  A saisir en mm.  ");
    Choisir("Option3");
    EcrireLegende("Label1", " Rayon de la planchette en  mm, (Lb 1)");
    EcrireLegende("Label2", " Corde mm    ( Lb 2)");
    EcrireLegende("Label15", "Autre corde   (Lb 15) ");
}

void Form2::Command7_Click() {
    TextesReleve t;
    // The texts are taken before the action, as the user left them.
    t.Rayon = LireTexte("Text1");
    t.Corde = LireTexte("Text2");
    t.AngleMurOmbre = LireTexte("Text12");
    t.X = LireTexte("Text17");
    t.Y = LireTexte("Text18");
    t.Style = LireTexte("Text19");
    t.NumeroLigne = LireTexte("Text21");
    Traiter([&] {
        // The self-test's result stored is kept as a reading.
        if (essaiMontre_ && releveMontre_) Remettre(*releveMontre_);
        essaiMontre_ = false;
        // The reading's instant, as the page's fields give it, and its place,
        // which the store puts in force as the user asks.
        e.lieu = LieuDuReleve(LireInstantEtLieu());
        // The date written is the instant's of the fields.
        JourJulien(e);
        Stocker_Resultat(e, v_, t);
        Parametres_Ecrire(e);
    });
}

void Form2::Command4_Click() {
    Traiter([&] {
        // Settings are saved before showing page 1 with the report text.
        Parametres_Ecrire(e);
        pages_.liens.MontrerPage1();
        pages_.liens.ZoneRapport(e.rapport.TexteRapport);
    });
}

void Form2::MnuRetourPage1_Click() {
    Traiter([&] {
        Parametres_Ecrire(e);
        pages_.liens.MontrerPage1();
        // The summary names the reading shown, the self-test's too.
        const Releve r = releveMontre_ ? *releveMontre_ : EnVigueur();
        Resume_Planchette(e, v_, r.lieu.Lieu, r.instant.He, r.instant.Dat);
        pages_.liens.ZoneRapport(e.rapport.TexteRapport);
    });
}

void Form2::Command5_Click() {
    Traiter([&] {
        Parametres_Ecrire(e);
        pages_.Executer(ActionPage::Page4);
    });
}

void Form2::Command6_Click() {
    Traiter([&] {
        // Resetting it makes the next Command3_Click refill the epoch and place from the settings,
        // which page 3 may change.
        e.reglages.ChampsPage2Remplis = 0;
        Parametres_Ecrire(e);
        pages_.liens.MontrerPage3();
    });
}

void Form2::Command2_Click() {
    // Nothing happens when no quit link was given.
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}
