/*
 * Builds the page where the user sets the epoch and the geographic place. Static tables of
 * controls, menus and typed fields feed the Formulaire base, and the constructor then connects
 * each button, option, label, list and menu to its handler. Handlers that touch the shared Etat
 * run through Traiter, which marks the page as acting and afterwards records a snapshot of the
 * place and epoch in force. AfficherReglage compares against that snapshot, so the fields are
 * redrawn only when something outside the page changed the state. The place comes from the town
 * table, the user's file or the keyboard, and a zone option can shift its longitude. The epoch
 * comes from the fields, the computer's clock or a solar longitude.
 */
#include "app/page3.h"

#include <QAction>
#include <cmath>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "app/dispatch.h"
#include "app/horloge_legale.h"
#include "app/mes_lieux.h"
#include "app/pages.h"
#include "app/parametres.h"
#include "app/villes.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/etat.h"
#include "core/etat_de_travail.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "dial/nombres_champs.h"

namespace {

using G = GenreControle;

// Colours &HBBGGRR.
constexpr long Jaune = 0xC0FFFF;      // 255, 255, 192
constexpr long JauneVif = 0x80FFFF;   // 255, 255, 128
constexpr long Rose = 0xC0C0FF;       // 255, 192, 192
constexpr long Mauve = 0xFFC0C0;      // 192, 192, 255
constexpr long Saumon = 0xC0E0FF;     // 255, 224, 192
constexpr long VertClair = 0xC0FFC0;  // 192, 255, 192

// Control tables give only the columns they need; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<Controle>& ControlesForm3() {
    // Built once on the first call and returned by reference, so every lookup by name refers to
    // the same entries. Command8 has the same look as Command1, and the constructor wires it to
    // the same handler.
    static const std::vector<Controle> t = {
        {G::Bouton, "Command9", "    Page 1        <------          Cmd 9", 120, 120, 3480, 495, Rose},
        {G::Etiquette, "Label15",
         "Lbl15     Pour renseigner les champs,  utiliser le  clavier, ou bien cliquer  sur les  boutons  jaune.", 3780,
         180, 8400, 435, FondDefaut, "Arial", 9.75, true},
        {G::Bouton, "Command1", "X", 16590, 120, 495, 495, Mauve, "Arial Narrow", 15.75, true, "Quitter "},
        // The epoch, left column.
        {G::Cadre, "Frame1", "Date  zodiacal ou de calendrier ", 120, 720, 3960, 1020},
        {G::Option, "Option1", "Calendrier Julien / Grégorien (1)", 120, 300, 3720, 300, FondDefaut, "", 0, false, "",
         "Frame1"},
        {G::Option, "Option2", "Calendrier zodiacal   Lv  (2)", 120, 630, 3720, 300, FondDefaut, "", 0, false, "",
         "Frame1"},
        {G::Bouton, "Command7", "Zéro  heure        Cmd 7", 120, 1860, 3960, 375, Jaune},
        {G::Etiquette, "Label3", "Jour (3)", 120, 2400, 1500, 285},
        {G::Texte, "Text3", "          Txt3", 1680, 2370, 2400, 330},
        {G::Etiquette, "Label2", "Mois (2)", 120, 2790, 1500, 285},
        {G::Texte, "Text2", "           Txt2", 1680, 2760, 2400, 330},
        {G::Etiquette, "Label1", "An (1)", 120, 3180, 1500, 285},
        {G::Texte, "Text1", "           Txt1", 1680, 3150, 2400, 330},
        {G::Etiquette, "Label4", "Heure UT (4)", 120, 3690, 1500, 285},
        {G::Texte, "Text4", "           Txt4", 1680, 3660, 2400, 330},
        {G::Etiquette, "Label5", "Minutes (5)", 120, 4080, 1500, 285},
        {G::Texte, "Text5", "           Txt5", 1680, 4050, 2400, 330},
        {G::Etiquette, "Label6", "Secondes (6)", 120, 4470, 1500, 285},
        {G::Texte, "Text6", "           Txt6", 1680, 4440, 2400, 330},
        {G::Etiquette, "Label7", "Longitude écliptique du Soleil     (7)", 120, 5040, 3960, 285},
        {G::Texte, "Text7", "", 120, 5340, 3960, 330},
        {G::Bouton, "Command3", "Saisies des données inscrites dans les  champs    (Cmd 3)", 120, 5880, 3960, 615,
         FondDefaut, "", 0, false,
         "   Les coo. géogtaphiques sont conservées  jusqu'à  la saisie de remplaçantes, la date saisie sera "
         "redemandée au prochain lancement.",
         "", false},
        // Lists and converters, middle.
        {G::Bouton, "Command5",
         "  Charger la liste des lieux géographiques      Cliquer sur le lieu sélectionné         Cmd 5", 4260, 720,
         2820, 855, Jaune},
        {G::ComboOuvert, "Combo1", "", 4260, 1680, 2820, 4140},
        {G::Cadre, "Frame2", "Fr 2    Décimaliser ", 7200, 720, 2940, 3420, Rose},
        {G::Etiquette, "Label8", "Unités", 120, 330, 1020, 255, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text8", "", 1200, 300, 1620, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label9", "Minutes", 120, 690, 1020, 255, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text9", "", 1200, 660, 1620, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label10", "Secondes", 120, 1050, 1020, 255, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text10", "", 1200, 1020, 1620, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Bouton, "Command4", " =  ", 120, 1410, 2700, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label11", "Décimal", 120, 1830, 1020, 255, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text11", "", 1200, 1800, 1620, 315, FondDefaut, "", 0, false, "",
         "Frame2"},
        {G::Option, "Option4", "Signe +  (O, N)", 120, 2220, 2700, 285, Saumon, "", 0, false, "", "Frame2"},
        {G::Option, "Option3", "Signe -    (E, S)", 120, 2520, 2700, 285, Saumon, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label12", "(Moins  si :         hémisphère  SUD,   Longitude  EST)", 120, 2850, 2700, 450,
         FondDefaut, "", 0, false, "", "Frame2"},
        {G::Bouton, "Command10", "Coo. geographiques mémorisées   Cmd 10", 7200, 4260, 2940, 555, Jaune},
        {G::Cadre, "Frame3", "Fre3       Mon fichier ", 4260, 5940, 5880, 2580},
        {G::Bouton, "Command6", " Affichage  Mon fichier    Cmd 6", 120, 300, 1860, 735, JauneVif, "", 0, false, "",
         "Frame3"},
        {G::ListeTriee, "List1", "", 2100, 270, 3660, 2190, FondDefaut, "", 0, false, "", "Frame3"},
        // The place and the main buttons, right column.
        {G::Cadre, "Frame4", "Fr4   Fuseau  légal de raccordement ", 10320, 720, 6765, 855, FondDefaut, "", 0, false,
         "Permet d'afficher les temps moyens légaux "},
        {G::Etiquette, "Label17", "N°", 120, 375, 300, 255, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Texte, "Text15", "", 450, 345, 660, 315, FondDefaut, "", 0, false, "Exemple : 2  France en été. ",
         "Frame4"},
        {G::Option, "Option6", "E    Opt 6", 1320, 360, 1500, 300, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Option, "Option7", " W   Opt 7", 2940, 360, 1500, 300, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Option, "Option5", " Aucun    Opt 5", 4560, 360, 1800, 300, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Etiquette, "Label18",
         "  Degrés décimaux, par point ou virgule décimale    ( La lettre n'est qu'une aide indicative)", 10320,
         1680, 6765, 495, 0xFFFFFF, "Arial", 9.75, true, "", "", true, false, 0x0000FF},
        {G::Etiquette, "Label13", "  Latitude, négative                  si  SUD                Lb13", 10320, 2310,
         2700, 495},
        {G::Texte, "Text12", "                                         Txt12", 13080, 2340, 4005, 375, FondDefaut,
         "Arial", 9.75, true,
         "En degrés décimaux, par clavier ou bouton de commande, positif si   NORD"},
        {G::Etiquette, "Label14", " Longitude, négative         si  EST                Lb14", 10320, 2880, 2700, 495},
        {G::Texte, "Text13", "                                            Txt13", 13080, 2910, 4005, 375, FondDefaut,
         "Arial", 9.75, true,
         "En degrés décimaux, par clavier ou bouton de commande, négatif  si  EST Mér. Orig. Int."},
        {G::Etiquette, "Label16", " Lieu                        Lb16", 10320, 3450, 2700, 375},
        {G::Texte, "Text14", "                                            Txt14", 13080, 3450, 4005, 375, FondDefaut,
         "Arial", 9.75, true, "Nom, par clavier ou bouton de commande"},
        {G::Bouton, "Command2", "  RZ : heure de  l'ordinateur          ( Si  opt 1)               (Cmd 2)", 10320,
         4020, 3240, 735, Jaune},
        {G::Bouton, "Command11", " Voir la  latitude et la longitude sexagémalisées          Cmd 11", 13740, 4020,
         3345, 735},
        {G::TexteRiche, "RichTextBox1", "", 13740, 4800, 3345, 690, FondDefaut, "", 0, false, "", "", false},
        {G::Bouton, "Command13",
         "       Suite   express                                                      Cmd 13       --->", 10320,
         5580, 6765, 2340, VertClair, "Arial", 12, true},
        {G::Bouton, "Command8", "X", 16590, 8010, 495, 495, Mauve, "Arial Narrow", 15.75, true, "Quitter "},
    };
    return t;
}

// The constructor wires four of these names to handlers; MnuMonFichier gets no handler of its own.
const std::vector<EntreeMenu>& MenusForm3() {
    static const std::vector<EntreeMenu> t = {
        {"MnuRetourPage1", "Retour page une ", 0},
        {"MnuMonFichier", "Mon fichier", 0},
        {"Mnu_Af_Liste", "Afficher la liste ", 1},
        {"MnuAjouter", "Ajouter le lieu affiché ", 1},
        {"MnuSupprimer", "Supprimer le lieu affiché ", 1},
    };
    return t;
}

#pragma GCC diagnostic pop

// A coordinate as the page writes it: the number text, the degree text and the
// letter text of its sign (the first when the value is 0 or more).
std::string TexteCoordonnee(double v, const std::string& nombre, const std::string& degre,
                            const std::string& positif, const std::string& negatif) {
    // For example, v = -2.35 with nombre "-2.35", degre " °" and the letters "   N" / "   S" gives
    // "-2.35 °   S". A value of exactly 0 takes the positive letter.
    return nombre + degre + (v >= 0 ? positif : negatif);
}

// Five decimals is the precision the page uses for both coordinates and for the converter's
// result.
std::string A5(double v) { return ArrondiTexte(v, 5); }


// What each text box takes. The epoch and the place are read by the
// confirmation (Command3, and the commit and return Command9); the solar
// longitude by its option; the converter's fields (an empty one reads 0) by
// its "=" button; the zone's number by its options.
const std::vector<ChampSaisi>& ChampsForm3() {
    // The control named third in each entry is the one whose action reads that field. Text15 is
    // attached to Option6 only, although Option7 reads it too through Fuseau. Text11 is a result
    // and is not read as input.
    static const std::vector<ChampSaisi> t = {
        ChampNombre("Text1", AttenduAnnee(), "Command3"),
        ChampNombre("Text2", AttenduMois(), "Command3"),
        ChampNombre("Text3", AttenduJour(), "Command3"),
        ChampNombre("Text4", AttenduHeureUT(), "Command3", true),
        ChampNombre("Text5", AttenduMinutes(), "Command3", true),
        ChampNombre("Text6", AttenduSecondes(), "Command3", true),
        ChampNombre("Text12", AttenduLatitudePage3(), "Command3"),
        ChampNombre("Text13", AttenduLongitudePage3(), "Command3"),
        ChampNom("Text14"),
        ChampNom("Combo1"),
        ChampNombre("Text7", AttenduAngle("la longitude écliptique du Soleil en degrés", "90"), "Option2", true),
        ChampNombre("Text8", AttenduNombre("les unités (degrés ou heures)", "12"), "Command4", true),
        ChampNombre("Text9", AttenduNombre("les minutes", "12"), "Command4", true),
        ChampNombre("Text10", AttenduNombre("les secondes", "12"), "Command4", true),
        ChampResultat("Text11"),
        ChampNombre("Text15", {"le numéro du fuseau", "2", -kFuseauMax, kFuseauMax}, "Option6", true),
    };
    return t;
}
}  // namespace

Form3::Form3(Pages& pages)
    : Formulaire(" Saisie époque et lieu géographique,     page 3", 17265, 8640), pages_(pages), e(pages.e) {
    // The calls below find controls by name, so they must come after Construire.
    Construire(ControlesForm3());
    ConstruireMenus(MenusForm3());
    DeclarerChamps(ChampsForm3());
    DeclarerValeurs({{GenreValeur::Date, {"Text3", "Text2", "Text1"}, "Command3"},
                     {GenreValeur::HeureDuJour, {"Text4", "Text5", "Text6"}, "Command3"}});
    CentrerSurEcran();
    // setChecked does not emit QAbstractButton::clicked, so no handler runs for these defaults.
    // Selectionner depends on this and calls the handler itself.
    Option("Option1")->setChecked(true);
    Option("Option4")->setChecked(true);

    // Binds a member-function pointer, so each click calls that handler on this page.
    auto clic = [this](const std::string& nom, void (Form3::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command1", &Form3::Command1_Click);
    clic("Command2", &Form3::Command2_Click);
    clic("Command3", &Form3::Command3_Click);
    clic("Command4", &Form3::Command4_Click);
    clic("Command5", &Form3::Command5_Click);
    clic("Command6", &Form3::Command6_Click);
    clic("Command7", &Form3::Command7_Click);
    // Command8 quits exactly as Command1 does.
    clic("Command8", &Form3::Command1_Click);
    clic("Command9", &Form3::Command9_Click);
    clic("Command10", &Form3::Command10_Click);
    clic("Command11", &Form3::Command11_Click);
    clic("Command13", &Form3::Command13_Click);
    auto option = [this](const std::string& nom, void (Form3::*h)()) {
        QObject::connect(Option(nom), &QRadioButton::clicked, this, [this, h] { (this->*h)(); });
    };
    option("Option2", &Form3::Option2_Click);
    // Either sign option recomputes the converter's result with the new sign.
    option("Option3", &Form3::Command4_Click);
    option("Option4", &Form3::Command4_Click);
    option("Option5", &Form3::Option5_Click);
    option("Option6", &Form3::Option6_Click);
    option("Option7", &Form3::Option7_Click);
    QObject::connect(Etiquette("Label13"), &EtiquetteCliquable::clique, this, [this] { Label13_Click(); });
    QObject::connect(Etiquette("Label14"), &EtiquetteCliquable::clique, this, [this] { Label14_Click(); });
    QObject::connect(ComboO("Combo1"), &ComboOuvert::clique, this, [this] { Combo1_Click(); });
    QObject::connect(Liste("List1"), &QListWidget::itemClicked, this, [this] { List1_Click(); });
    // Any edit to the latitude or the longitude hides the sexagesimal view, so it never shows
    // values the fields no longer hold. Command11 shows it again.
    auto cache = [this] { Widget("RichTextBox1")->setVisible(false); };
    QObject::connect(Texte("Text12"), &QLineEdit::textChanged, this, cache);
    QObject::connect(Texte("Text13"), &QLineEdit::textChanged, this, cache);
    auto menu = [this](const std::string& nom, void (Form3::*h)()) {
        QObject::connect(Menu(nom), &QAction::triggered, this, [this, h] { (this->*h)(); });
    };
    menu("MnuRetourPage1", &Form3::MnuRetourPage1_Click);
    // Showing the list from the menu does the same as the Command6 button.
    menu("Mnu_Af_Liste", &Form3::Command6_Click);
    menu("MnuAjouter", &Form3::MnuAjouter_Click);
    menu("MnuSupprimer", &Form3::MnuSupprimer_Click);
}

template <class F>
void Form3::Traiter(F&& f) {
    // What the page's own action changed, the page shows as it stands.
    const bool avant = enAction_;
    // The previous flag is saved and restored because actions nest. For example, Combo1_Click
    // calls Selectionner, which reaches Option5_Click and its own Traiter. The page must stay
    // marked as acting until the outermost action returns.
    enAction_ = true;
    ExecuterAction(e, std::forward<F>(f));
    enAction_ = avant;
    // Taking the snapshot after the page's own change keeps AfficherReglage from redrawing what
    // the page has just written.
    montre_ = ReglageMontre();
}

// Checks an option from code and runs its handler, because setChecked emits no click. An option
// that is already checked is left alone and its handler does not run again. Option1 is checked
// with no handler at all.
void Form3::Selectionner(const std::string& nom) {
    QRadioButton* o = Option(nom);
    if (o->isChecked()) return;
    o->setChecked(true);
    if (nom == "Option5") Option5_Click();
    else if (nom == "Option6") Option6_Click();
    else if (nom == "Option7") Option7_Click();
    else if (nom == "Option2") Option2_Click();
    else if (nom == "Option3" || nom == "Option4") Command4_Click();
}

// Shows the state in force, then selects "no zone". If Option5 is already checked, Option5_Click
// is skipped.
void Form3::Chargement() {
    Traiter([&] {
        MontrerEnVigueur();
        Selectionner("Option5");
    });
}

// Writes plain text only. The fields then hold no attached value, so a later Coordonnee parses the
// text.
void Form3::EcrireCoordonnees(const std::string& lat, const std::string& lon) {
    EcrireTexte("Text12", lat);
    EcrireTexte("Text13", lon);
}

// Attaches each number to its text, so Coordonnee can read back the exact value instead of
// re-parsing the rounded text.
void Form3::EcrireLieu(double Phi, const std::string& lat, double Lg, const std::string& lon) {
    EcrireValeur("Text12", lat, Phi);
    EcrireValeur("Text13", lon, Lg);
}

// An attached value comes first; otherwise the text is parsed against the expected range. An empty
// result means the text was refused.
std::optional<double> Form3::Coordonnee(const std::string& nom, const NombreAttendu& a) {
    if (const auto v = ValeurEcrite(nom)) return v;
    return NombreChampSaisi(e, LireTexte(nom), a);
}

// Refreshes the place and epoch in force. A proposed epoch then overwrites only the date fields;
// the state is not changed until a confirmation.
void Form3::Command10_Click() {
    MontrerEnVigueur();
    // The next epoch a report proposed, to be taken by the confirmation.
    if (const auto& p = e.reglages.EpoqueProposee) EcrireEpoque(*p);
}

// The coordinates are written with their values attached. Longitude letters follow the page's sign
// rule, negative for East: Lg = -2.35 gets " E". Recording montre_ here stops AfficherReglage from
// redrawing the same state again.
void Form3::MontrerEnVigueur() {
    const double Phi = e.lieu.Phi, Lg = e.lieu.Lg;
    EcrireLieu(Phi, TexteCoordonnee(Phi, A5(Phi), " °", "   N", "   S"), Lg,
               TexteCoordonnee(Lg, A5(Lg), " °", "     O", "     E"));
    EcrireTexte("Text14", e.lieu.Lieu);
    EcrireEpoque();
    montre_ = ReglageMontre();
}

// Joins the seven values with '|'. A change to anything else in the state does not make the page
// redraw.
std::string Form3::ReglageMontre() const {
    const Epoque& ep = e.reglages.EpoqueEnVigueur;
    return TexteNombre(e.lieu.Phi) + "|" + TexteNombre(e.lieu.Lg) + "|" + e.lieu.Lieu + "|" + TexteNombre(ep.Jo) +
           "|" + TexteNombre(ep.Mo) + "|" + TexteNombre(ep.An) + "|" + TexteNombre(ep.He);
}

// Redraws only outside the page's own actions, and only when the state differs from the last
// snapshot shown.
void Form3::AfficherReglage() {
    if (!enAction_ && ReglageMontre() != montre_) MontrerEnVigueur();
}

void Form3::Command5_Click() {
    Traiter([&] {
        std::vector<std::string> noms = Liste_Villes(e);
        ComboOuvert* c = ComboO("Combo1");
        // The combo is emptied first, so clicking again does not list the towns twice.
        c->Vider();
        for (const auto& n : noms) c->Ajouter(n);
    });
}

void Form3::Combo1_Click() {
    Traiter([&] {
        // Lieu_Depuis_Table looks up the town named in e.lieu.Lieu; the lines below then read
        // e.lieu.Phi and e.lieu.Lg from the state.
        e.lieu.Lieu = ComboO("Combo1")->Texte();
        EcrireTexte("Text13", Lieu_Depuis_Table(e));
        const double Phi = e.lieu.Phi, Lg = e.lieu.Lg;
        EcrireCoordonnees(TexteCoordonnee(Phi, A5(Phi), "°", "     N", "     S"),
                          TexteCoordonnee(Lg, A5(Lg), "°", "     O", "     E"));
        EcrireTexte("Text14", e.lieu.Lieu);
        // The state is reloaded from the fields just written, so it matches what the page shows.
        e.lieu.Phi = LireNombre(LireTexte("Text12"));
        e.lieu.Lg = LireNombre(LireTexte("Text13"));
        e.lieu.Lieu = LireTexte("Text14");
        e.reglages.LieuDejaSaisi = -1;
        // Saved before the zone is reset. Selectionner runs Option5_Click only if Option5 was not
        // already checked.
        Parametres_Ecrire(e);  // the town chosen is the place in force, saved
        Selectionner("Option5");
    });
}

void Form3::Command6_Click() {
    Traiter([&] {
        // Mode 3 asks Mon_Fichier_Lieux for the listing. When the result is marked for page 13,
        // List1 stays empty.
        e.reglages.Liste_Page13 = 0;
        QListWidget* l = Liste("List1");
        l->clear();
        e.reglages.Mode_Mon_Fichier = 3;
        ListeMesLieux r = Mon_Fichier_Lieux(e);
        if (!r.pourPage13)
            for (const auto& n : r.noms) l->addItem(QTexte(n));
    });
}

void Form3::List1_Click() {
    Traiter([&] {
        QListWidgetItem* item = Liste("List1")->currentItem();
        if (!item) return;
        const std::string avant = e.lieu.Lieu;
        e.lieu.Lieu = item->text().toStdString();
        // Mode 4 looks up the clicked name in the user's file.
        e.reglages.Mode_Mon_Fichier = 4;
        // A record whose place does not read (its message said so) is not
        // taken: the place in force stays, name included, and so do the fields.
        if (const ListeMesLieux r = Mon_Fichier_Lieux(e); r.nonLu && !r.trouve) {
            e.lieu.Lieu = avant;
            return;
        }
        // Saving happens only after the lookup succeeded; the fields are then rewritten from the
        // state.
        Parametres_Ecrire(e);  // the place chosen in the user's file is the place in force, saved
        const double Phi = e.lieu.Phi, Lg = e.lieu.Lg;
        EcrireLieu(Phi, TexteCoordonnee(Phi, A5(Phi), "°", "     N", "     S"), Lg,
                   TexteCoordonnee(Lg, A5(Lg), "°", "     O", "     E"));
        EcrireTexte("Text14", e.lieu.Lieu);
    });
}

void Form3::MnuAjouter_Click() {
    Traiter([&] {
        // The fields are confirmed first, so the place added is the one shown. The add goes ahead
        // whatever the confirmation answers, unlike the deletion below.
        Confirmer(e, pages_);
        e.reglages.Mode_Mon_Fichier = 1;
        Mon_Fichier_Lieux(e);
    });
    // Called outside Traiter; Command6_Click runs its own Traiter and refreshes the list with the
    // new entry.
    Command6_Click();
}

void Form3::MnuSupprimer_Click() {
    bool oui = false;
    Traiter([&] {
        // The deletion, and the refresh of the list after it, happen only on a Oui.
        if (Confirmer(e, pages_) != Confirmation::Oui) return;
        oui = true;
        e.reglages.Mode_Mon_Fichier = 2;
        Mon_Fichier_Lieux(e);
    });
    if (oui) Command6_Click();
}

void Form3::Command7_Click() {
    // Only the hour fields change. The state keeps its time until Command3 confirms.
    EcrireTexte("Text4", " 0");
    EcrireTexte("Text5", " 0");
    EcrireTexte("Text6", " 0");
}

void Form3::Command2_Click() {
    Traiter([&] {
        // The computer's clock is loaded into the state and shown before the instant is computed.
        e.reglages.DateDuJourPrise = 0;
        DateEtHeureParLOrdinateur(e);
        EcrireEpoque();
        // With the calendar option, the instant is read from the fields just written. Otherwise
        // the zodiacal path runs, and its failure stops everything before the Julian day.
        if (Option("Option1")->isChecked()) {
            InstantDesTextes(e);
        } else if (!DateLongitudeSolaire()) {
            return;
        }
        JourJulien(e);
        Ephemerides(e);
        // Shows the Sun's longitude to three decimals, then beeps to signal the end.
        EcrireTexte("Text7", ArrondiTexte(e.astre.Lv, 3) + "°");
        e.plateforme.systeme->Bip();
    });
}

void Form3::EcrireEpoque() { EcrireEpoque(e.reglages.EpoqueEnVigueur); }

// The date goes in as three texts. The hour, minutes and seconds fields share one attached value,
// ep.He.
void Form3::EcrireEpoque(const Epoque& ep) {
    const TextesEpoque t = TextesDeLEpoque(ep);
    EcrireTexte("Text1", t.An);
    EcrireTexte("Text2", t.Mois);
    EcrireTexte("Text3", t.Jour);
    EcrireValeur({{ChampsHeure[0], t.Heure}, {ChampsHeure[1], t.Minutes}, {ChampsHeure[2], t.Secondes}}, ep.He);
}

bool Form3::DateLongitudeSolaire() {
    // The search of the instant belongs to the core's dates of solar events,
    // reached through the table of actions until it is linked in.
    if (!pages_.Disponible(ActionDatLV)) return false;
    // An empty field reads as 0; a text that is not a longitude is refused.
    double Lv = 0;
    if (!SansBlancsAutour(LireTexte("Text7")).empty()) {
        const auto lu = NombreChampSaisi(e, LireTexte("Text7"), Attendu("Text7"));
        if (!lu) return false;
        Lv = *lu;
    }
    // The year comes from the epoch in force, and the search runs within that year.
    e.instant.An = DateDeLEpoque(e).An;
    e.astre.Lv = Lv;
    // A blank field shows "0" afterwards, the longitude actually searched.
    if (e.astre.Lv == 0) EcrireTexte("Text7", "0");
    if (!pages_.Executer(ActionDatLV)) return false;
    if (e.instant.Dat == DatePasTrouvee) {
        // The year does not hold that longitude: the epoch stays as it was.
        e.ui->MsgBox(DatePasTrouvee + CrLf + " Le Soleil n'atteint pas la longitude écliptique " +
                         TexteNombre(e.astre.Lv) + "° pendant l'année " + TexteNombre(e.instant.An) + ".",
                     Boutons::OK | Boutons::Information, " Calendrier zodiacal");
        return false;
    }
    const EtatInstant& i = e.instant;
    // The found date, from the inverse fields, becomes the epoch chosen and is shown.
    EpoqueChoisie(e, EpoqueDe(i.AnInv, i.MoInv, i.JoInv, i.HeInv));
    EcrireEpoque();
    return true;
}

void Form3::Option2_Click() {
    // The result is not needed here; a failure has already left the epoch as it was.
    Traiter([&] { DateLongitudeSolaire(); });
}

void Form3::Command3_Click() {
    // Reads every field named with Command3 in the table and makes it the state in force.
    Traiter([&] { Confirmer(e, pages_); });
}

void Form3::Command9_Click() {
    // Commits the fields like Command3, then returns, through ValiderEtRetour.
    Traiter([&] { ValiderEtRetour(e, pages_); });
}

void Form3::MnuRetourPage1_Click() {
    // Runs through Traiter like the other actions on the shared state.
    Traiter([&] { pages_.MontrerPage1(); });
}

void Form3::Option5_Click() {
    Traiter([&] {
        // The old text is kept, so the message appears only when the Greenwich longitude differs
        // from what the field showed.
        const std::string garde = LireTexte("Text13");
        e.lieu.Lieu = LireTexte("Text14");
        // Overwritten at once below; only the lookup's effect on e.lieu.Lg is used.
        EcrireTexte("Text13", Lieu_Depuis_Table(e));
        const double Lg = e.lieu.Lg;
        EcrireValeur("Text13", TexteCoordonnee(Lg, A5(Lg), "°", "   O", "   E"), Lg);
        if (LireNombre(LireTexte("Text13")) != LireNombre(garde))
            e.ui->MsgBox("La longitude sera mesurée à partir du  Méridien de Greenwich",
                         Boutons::OK | Boutons::Information, "");
    });
}

// Shifts the place's table longitude by the zone number times 15. Example: zone 2 with Option6
// gives decalage = 30, so Lg = -2.35 becomes 27.65. The number's sign is dropped by fabs, and only
// the option sets the direction: -2 with Option7 also moves 30 degrees west.
void Form3::Fuseau(bool est) {
    // An empty zone number is a missing one (below); a text that is not a
    // number is refused and no zone is taken.
    double numero = 0;
    // Leaves numero at 0 when the field is blank, which then leads to the missing-zone message
    // below.
    if (!SansBlancsAutour(LireTexte("Text15")).empty()) {
        const auto lu = NombreChampSaisi(e, LireTexte("Text15"), Attendu("Text15"));
        if (!lu) {
            Selectionner("Option5");
            return;
        }
        numero = *lu;
    }
    e.lieu.Lieu = LireTexte("Text14");
    EcrireTexte("Text13", Lieu_Depuis_Table(e));
    double Lg = e.lieu.Lg;
    // The table longitude is written first, so the shift below starts from it and not from an
    // earlier shifted value.
    EcrireTexte("Text13", TexteCoordonnee(Lg, A5(Lg), "°", "   O", est ? "   E" : "     E"));
    const double decalage = Fix(std::fabs(numero) * 15);
    // A zone number of 0, or a blank field, ends up here and returns the page to "no zone".
    if (decalage == 0) {
        e.ui->MsgBox("Manque N° fuseau", Boutons::OK | Boutons::Information, "");
        Selectionner("Option5");
        return;
    }
    // A longitude already counted from a zone (a place missing from the
    // tables keeps it) is not shifted beyond what the fields take.
    const double decale = LireNombre(LireTexte("Text13")) + (est ? decalage : -decalage);
    // A shifted longitude beyond kLongitudeMax is refused with the standard entry message, and the
    // longitude stays unshifted.
    if (std::fabs(decale) > kLongitudeMax) {
        e.ui->MsgBox(RefusSaisie(TexteNombreSansBlanc(decale), AttenduLongitude()), Boutons::OK | Boutons::Exclamation,
                     TitreSaisieRefusee);
        Selectionner("Option5");
        return;
    }
    e.ui->MsgBox(est ? "La longitude sera mesurée à partir du  méridien central du fuseau de raccordement"
                     : "La longitude sera mesurée à partir du méridien central du fuseau de raccordement ",
                 Boutons::OK | Boutons::Information, "");
    Lg = decale;
    e.lieu.Lg = Lg;
    // Written with TexteNombre, not A5, and with the value attached for Coordonnee.
    EcrireValeur("Text13", TexteCoordonnee(Lg, TexteNombre(Lg), "°", "     O", "       E"), Lg);
    e.plateforme.systeme->Bip();
}

void Form3::Option6_Click() {
    // East zones add the offset.
    Traiter([&] { Fuseau(true); });
}

void Form3::Option7_Click() {
    // West zones subtract it.
    Traiter([&] { Fuseau(false); });
}

void Form3::Command4_Click() {
    Traiter([&] {
        // An empty field reads as 0; a text that is not a number is refused.
        auto champ = [&](const std::string& nom) -> std::optional<double> {
            const std::string t = LireTexte(nom);
            if (SansBlancsAutour(t).empty()) return 0.0;
            return NombreChampSaisi(e, t, Attendu(nom));
        };
        const auto d = champ("Text8");
        if (!d) return;
        const auto m = champ("Text9");
        if (!m) return;
        const auto s = champ("Text10");
        if (!s) return;
        // The signs typed in the fields are dropped. Option4 gives a positive result; Option3
        // makes it negative.
        double v = Decimaliser(std::fabs(*d), std::fabs(*m), std::fabs(*s));
        if (!Option("Option4")->isChecked()) v = -v;
        // A decimal comma is taken as the point: only the transfer is said.
        e.ui->MsgBox("Pour la latitude ou la longitude, cliquer sur l'étiquette correspondante pour transférer. .",
                     Boutons::OK | Boutons::Information, " Décimaliser");
        // The result is written after the message, and nothing is transferred until Label13 or
        // Label14 is clicked.
        EcrireTexte("Text11", A5(v));
    });
}

namespace {
// Copies the converter's result into a coordinate field with the letter for its sign. Example:
// Text11 "-2.35" into Text13 gives "-2.35 °     E".
void Transfert(Form3& f, Etat& e, const std::string& champ, const std::string& positif, const std::string& negatif) {
    // A result that is not a number is refused before the field is emptied.
    const std::string avant = f.LireTexte("Text11");
    const auto v = NombreDuChamp(avant);
    // A result that is neither empty, the "Txt11" placeholder nor a number goes through
    // NombreChampSaisi for its refusal, and the target field is left untouched.
    if (!SansBlancsAutour(avant).empty() && SansBlancsAutour(avant) != "Txt11" && !v) {
        NombreChampSaisi(e, avant, AttenduNombre("le résultat décimal", "48.83639"));
        return;
    }
    f.EcrireTexte(champ, "");
    // The placeholder is cleared from Text11, so it is never transferred.
    if (SansBlancsAutour(f.LireTexte("Text11")) == "Txt11") f.EcrireTexte("Text11", "");
    const std::string r = f.LireTexte("Text11");
    // With no result, the target stays empty.
    if (r.empty()) return;
    f.EcrireTexte(champ, TexteCoordonnee(v.value_or(0), r, " °", positif, negatif));
}
}  // namespace

// Label13 transfers to the latitude with N/S letters.
void Form3::Label13_Click() { Transfert(*this, e, "Text12", "     N", "     S"); }
// Label14 transfers to the longitude with O/E letters, negative meaning East.
void Form3::Label14_Click() { Transfert(*this, e, "Text13", "     O", "     E"); }

void Form3::Command11_Click() {
    Traiter([&] {
        // Each coordinate comes from its attached value or is parsed; a refused one stops the
        // action before the state changes.
        const auto lat = Coordonnee("Text12", AttenduLatitudePage3());
        if (!lat) return;
        const auto lon = Coordonnee("Text13", AttenduLongitudePage3());
        if (!lon) return;
        const double Phi = *lat;
        e.lieu.Phi = Phi;
        const std::string lettreLat = Hemisphere(Phi) > 0 ? "      N" : "     S";
        // The field is rewritten with its value attached, which triggers textChanged and hides the
        // view.
        EcrireValeur("Text12", A5(Phi) + "°" + lettreLat, Phi);
        std::string vue = SexaDms(Phi) + lettreLat + CrLf;
        const double Lg = *lon;
        e.lieu.Lg = Lg;
        const std::string lettreLon = Lg >= 0 ? "     O" : "      E";
        EcrireValeur("Text13", A5(Lg) + "°" + lettreLon, Lg);
        vue += SexaDms(Lg) + lettreLon;
        EcrireTexte("RichTextBox1", vue);
        // Shown last, because the field writes above have just hidden it.
        Widget("RichTextBox1")->setVisible(true);
    });
}

void Form3::Command1_Click() {
    // Quits only when a quit action has been set on the pages.
    if (pages_.Quitter) pages_.Quitter();
}

void Form3::Command13_Click() {
    // Hands the state, the pages and the action table to Commande13, inside Traiter like the other
    // actions.
    Traiter([&] { Commande13(e, pages_, pages_.actions); });
}
