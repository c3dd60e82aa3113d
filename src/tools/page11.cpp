/*
 * Page 11, the hour conversions: date and place fields, one row per hour system (given hour,
 * minutes, a button and the result), the Sun's values, a town list and a running clock. Each
 * button hands the date, place and its row's texts to ConvertirHeure through Traiter, which runs
 * the action and records the place now shown. Afficher writes the field texts that come back and
 * reveals controls as results arrive. The clock is a single-shot timer, rearmed after each step
 * from the wait the step returns. Check1 mirrors it: unticking stops it, and each action that
 * takes over the page unticks first.
 */
#include "tools/page11.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/dispatch.h"
#include "tools/pages_navigation_page.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "platform/qt/formulaire.h"

namespace {

using G = GenreControle;

// One row of the conversions: the given hour and minutes, the button, the result.
struct LigneSysteme {
    // systeme is the key Ligne looks up; the other members are control names, except the button's
    // caption and its tooltip.
    SystemeHeure systeme;
    const char* heure;
    const char* minutes;
    const char* bouton;
    const char* legende;
    const char* resultat;
    const char* bulle;
};

// The rows appear on the page in this order, with row i at HautLignes + i·PasLignes. The last row,
// UT, has a button that also owns the date and place fields.
constexpr LigneSysteme Lignes[] = {
    {SystemeHeure::Vraie, "Text6", "Text7", "Command3", "Heure vraie ", "Text8",
     "Angle horaire par unité angulaire de 15 degrés."},
    {SystemeHeure::Soleil, "Text9", "Text10", "Command4", "Heure du Soleil ", "Text11",
     "Vraie + longitude : Heure du Soleil des médias, en  lui  ajoutant, 1 h en hiver, 2 en été, on obtient "
     "l'heure des montres à 15 min près. "},
    {SystemeHeure::Italique, "Text12", "Text13", "Command5", "H. italique ", "Text14",
     "Heures comptées depuis le coucher du Soleil."},
    {SystemeHeure::Babylonique, "Text15", "Text16", "Command6", "H. babylonique ", "Text17",
     "Heures comptées depuis le lever du Soleil."},
    {SystemeHeure::Temporaire, "Text18", "Text19", "Command7", "H.  temporaire romaine", "Text20",
     "Heures comptées le jour, entre le lever et  le coucher du Soleil, durées variables,  1/12 du jour."},
    {SystemeHeure::Sideral, "Text21", "Text22", "Command8", "Temps sidéral ", "Text23", "Heures des étoiles."},
    {SystemeHeure::Universel, "Text24", "Text25", "Command9", "Temps Universel ", "Text26",
     "Temps Universel ( ou UT), temps moyen à Greenwich, compté de 0 à 24 à partir de minuit."},
};

// The system must be in Lignes, or the end would be dereferenced; each system the buttons pass is
// in the table.
const LigneSysteme& Ligne(SystemeHeure s) {
    return *std::find_if(std::begin(Lignes), std::end(Lignes), [s](const LigneSysteme& l) { return l.systeme == s; });
}

// The Sun's fields and their labels.
constexpr std::pair<const char*, const char*> ChampsSoleil[] = {
    {"Text27", "Eq. du T. "}, {"Text28", "Déclinaison "}, {"Text29", "Signe  "},
    {"Text30", "Lv / Signe "}, {"Text31", "Hauteur "},     {"Text32", "Azimut "},
};

// Row 0 stands at 1500 and row 6, the last, at 1500 + 6·420 = 4020, above the Sun's fields that
// start at 4560.
constexpr int HautLignes = 1500, PasLignes = 420;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
// Controls are aggregates given only their leading members; the warning about the members left at
// their defaults is silenced around this function.
std::vector<Controle> ControlesForm11() {
    std::vector<Controle> t = {
        {G::Etiquette, "Label1", " Donner une heure du cadran, cliquer le bouton à sa droite. ", 120, 120, 7800, 255,
         FondDefaut, "", 0, true},
        {G::Etiquette, "Label13", "Jour", 120, 480, 735, 255},
        {G::Texte, "Text1", "", 120, 720, 735, 315},
        {G::Etiquette, "Label14", "Mois", 960, 480, 735, 255},
        {G::Texte, "Text2", "", 960, 720, 735, 315},
        {G::Etiquette, "Label15", "An", 1800, 480, 975, 255},
        {G::Texte, "Text3", "", 1800, 720, 975, 315},
        {G::Etiquette, "Label16", "Latitude", 2880, 480, 1095, 255},
        {G::Texte, "Text4", "", 2880, 720, 1095, 315},
        {G::Etiquette, "Label17", "Longitude", 4080, 480, 1095, 255},
        {G::Texte, "Text5", "", 4080, 720, 1095, 315, FondDefaut, "", 0, false, "Longitude, <0 EST Greenwich."},
        {G::Etiquette, "Label2", "Heure  donnée.", 120, 1200, 1575, 255, FondDefaut, "", 0, true},
        {G::Etiquette, "Label3", "Commandes.", 1800, 1200, 2640, 255, FondDefaut, "", 0, true},
        {G::Etiquette, "Label4", "Heures obtenues", 4560, 1200, 3360, 255, FondDefaut, "", 0, true},
        {G::Liste, "List1", "", 8160, 120, 4320, 4575},
        {G::Texte, "Text35", "", 8160, 4800, 4320, 315},
        {G::Bouton, "Command12", "UT par l'ordinateur. ", 120, 6000, 2400, 495, FondVertClair},
        {G::Bouton, "Command11", "Mode horloge par UT  obtenu. ", 2640, 6000, 2880, 495, FondJauneClair},
        {G::Case, "Check1", "Marche / arrêt. ", 5640, 6060, 2160, 375},
        {G::Etiquette, "Label11", "Fuseau", 120, 6720, 735, 255},
        {G::Texte, "Text33", "", 960, 6690, 615, 315},
        {G::Etiquette, "Label12", "Heure de l'ordinateur : ", 1800, 6720, 2160, 255},
        {G::Texte, "Text34", "", 4080, 6690, 2400, 315},
        {G::Bouton, "Command10", "CLS ", 120, 7440, 1215, 495, FondSaumon},
        {G::Bouton, "Command2", "Page 1 ", 1440, 7440, 1215, 495, FondSaumon},
        {G::Bouton, "Command13", "X", 11880, 5280, 600, 495, FondBleuClair, "MS Sans Serif", 13.5, true},
        {G::Bouton, "Command1", "X", 11880, 7440, 600, 495, FondBleuClair, "MS Sans Serif", 13.5, true},
    };
    // Each button sits 30 higher than its fields and is 375 tall against their 315, so its middle
    // meets theirs.
    for (std::size_t i = 0; i < std::size(Lignes); ++i) {
        const LigneSysteme& l = Lignes[i];
        const int y = HautLignes + static_cast<int>(i) * PasLignes;
        t.push_back({G::Texte, l.heure, "", 120, y, 735, 315});
        t.push_back({G::Texte, l.minutes, "", 960, y, 735, 315});
        t.push_back({G::Bouton, l.bouton, l.legende, 1800, y - 30, 2640, 375, FondDefaut, "", 0, false, l.bulle});
        t.push_back({G::Texte, l.resultat, "", 4560, y, 3360, 315});
    }
    // The Sun's fields form two columns of three: i 0 to 2 at x 120, i 3 to 5 at x 4080, y from
    // 4560 in steps of 420, with the labels 30 lower and the field 1440 to the right. For example,
    // i 4 is Label9 at (4080, 5010) and Text31 at (5520, 4980).
    for (std::size_t i = 0; i < std::size(ChampsSoleil); ++i) {
        const int x = i < 3 ? 120 : 4080;
        const int y = 4560 + static_cast<int>(i % 3) * 420;
        const std::string label = "Label" + std::to_string(5 + i);
        t.push_back({G::Etiquette, label, ChampsSoleil[i].second, x, y + 30, 1335, 255});
        t.push_back({G::Texte, ChampsSoleil[i].first, "", x + 1440, y, 2400, 315});
    }
    return t;
}
#pragma GCC diagnostic pop

}  // namespace

// ---- Page 11 -----------------------------------------------------------------

Form11::Form11(PagesNavigation& pages)
    : Formulaire("Conversions d'heures                                                  Page 11", 12600, 8100),
      pages_(pages),
      e(pages.e) {
    Construire(ControlesForm11());
    // The date and the place that every conversion reads, the hour and
    // minutes given on each row (read by the row's button; empty reads 0),
    // the results, the place's name, the zone and the computer's hour shown.
    {
        std::vector<ChampSaisi> champs = {
            ChampNombre("Text1", AttenduJour(), "Command9"),
            ChampNombre("Text2", AttenduMois(), "Command9"),
            ChampNombre("Text3", AttenduAnnee(), "Command9"),
            ChampNombre("Text4", AttenduLatitude(), "Command9"),
            ChampNombre("Text5", AttenduLongitude(), "Command9"),
            ChampNom("Text35"),
            ChampResultat("Text33"),
            ChampResultat("Text34"),
        };
        for (const LigneSysteme& l : Lignes) {
            champs.push_back(ChampNombre(l.heure, AttenduHeureDonnee(), l.bouton, true));
            champs.push_back(ChampNombre(l.minutes, AttenduMinutesDonnees(), l.bouton, true));
            champs.push_back(ChampResultat(l.resultat));
        }
        for (const auto& [nom, legende] : ChampsSoleil) champs.push_back(ChampResultat(nom));
        DeclarerChamps(champs);
        // The date is one value in three parts, and each row's hour of day is one value in two,
        // each tied to the button that reads it.
        std::vector<ValeurEnParties> valeurs = {{GenreValeur::Date, {"Text1", "Text2", "Text3"}, "Command9"}};
        for (const LigneSysteme& l : Lignes)
            valeurs.push_back({GenreValeur::HeureDuJour, {l.heure, l.minutes}, l.bouton});
        DeclarerValeurs(valeurs);
    }
    // Text19 is the minutes field of the temporary-hour row; with it hidden, that row is given by
    // its hour alone.
    Widget("Text19")->setVisible(false);
    // Single shot: each step arms the next one through Suite with its own wait, so a step that
    // fails ends the clock instead of repeating.
    minuterie_.setSingleShot(true);
    minuterie_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&minuterie_, &QTimer::timeout, this, [this] { Horloge_Timer(); });

    auto clic = [this](const std::string& nom, void (Form11::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command3", &Form11::Command3_Click);
    clic("Command4", &Form11::Command4_Click);
    clic("Command5", &Form11::Command5_Click);
    clic("Command6", &Form11::Command6_Click);
    clic("Command7", &Form11::Command7_Click);
    clic("Command8", &Form11::Command8_Click);
    clic("Command9", &Form11::Command9_Click);
    clic("Command12", &Form11::Command12_Click);
    clic("Command11", &Form11::Command11_Click);
    clic("Command10", &Form11::Command10_Click);
    clic("Command2", &Form11::Command2_Click);
    clic("Command1", &Form11::Command1_Click);
    clic("Command13", &Form11::Command13_Click);
    // Whoever unticks the box (the user, a button, the clock itself) stops
    // the clock.
    QObject::connect(Case("Check1"), &QCheckBox::toggled, this, [this](bool coche) {
        // Only an untick stops the clock; the tick that Command11_Click sets starts nothing by
        // itself.
        if (!coche) Check1_Click();
    });
    QObject::connect(Liste("List1"), &QListWidget::itemClicked, this, [this] { List1_Click(); });
}

template <class F>
bool Form11::Traiter(F&& f) {
    // What the page's own action changed, the page shows as it stands.
    const bool avant = enAction_;
    // enAction_ stays set for the whole action, nested ones included, so AfficherReglage writes
    // nothing over fields the action fills. The former value is restored afterwards.
    enAction_ = true;
    const bool fait = ExecuterAction(e, std::forward<F>(f));
    enAction_ = avant;
    // The place after the action becomes the one shown, so a later AfficherReglage rewrites the
    // fields only when something else changes the place.
    lieuMontre_ = LieuEnVigueur();
    return fait;
}

std::string Form11::LieuEnVigueur() const {
    // Latitude, longitude and name joined with | make one key to compare the place in force with
    // the place shown.
    return TexteNombre(e.lieu.Phi) + "|" + TexteNombre(e.lieu.Lg) + "|" + e.lieu.Lieu;
}

void Form11::AfficherReglage() {
    if (enAction_ || LieuEnVigueur() == lieuMontre_) return;
    Afficher({{"Text4", ArrondiTexte(e.lieu.Phi, 3)}, {"Text5", ArrondiTexte(e.lieu.Lg, 3)}, {"Text35", e.lieu.Lieu}});
    lieuMontre_ = LieuEnVigueur();
}

DateLieuHeures Form11::LireDateLieu() const {
    return {LireTexte("Text1"), LireTexte("Text2"), LireTexte("Text3"), LireTexte("Text4"), LireTexte("Text5")};
}

void Form11::RendreVisible(const std::string& nom, bool visible) { Widget(nom)->setVisible(visible); }

void Form11::Afficher(const TextesChamps& t) {
    for (const auto& [nom, texte] : t) EcrireTexte(nom, texte);
    // A display of the systems makes the clock's controls reachable.
    if (t.count("Text8")) {
        RendreVisible("Command11", true);
        RendreVisible("Check1", true);
    }
    if (t.count("Text34")) {
        RendreVisible("Text34", true);
        RendreVisible("Label12", true);
    }
}

// If the box was ticked, the toggle runs Check1_Click and the clock stops; if it was not, nothing
// happens.
void Form11::Decocher() { Case("Check1")->setChecked(false); }

void Form11::Form_Load() {
    Traiter([&] {
        ChargementHeures c = Chargement_Heures(e, h_);
        QListWidget* l = Liste("List1");
        l->clear();
        for (const std::string& v : c.villes) l->addItem(QTexte(v));
        // The fields are cleared before the loaded texts are written, so only those texts show.
        Command10_Click();
        Afficher(c.champs);
    });
    // Afficher may have revealed the clock's controls; they are hidden again once loading ends,
    // whether it completed or not.
    for (const char* nom : {"Check1", "Command11", "Text34", "Label12"}) RendreVisible(nom, false);
}

void Form11::Convertir(SystemeHeure s, const std::string& heure, const std::string& minutes) {
    Decocher();
    Traiter([&] { Afficher(ConvertirHeure(e, h_, s, LireDateLieu(), heure, minutes)); });
}

void Form11::ConvertirLigne(SystemeHeure s) {
    const LigneSysteme& l = Ligne(s);
    Convertir(s, LireTexte(l.heure), LireTexte(l.minutes));
}

void Form11::Command3_Click() { ConvertirLigne(SystemeHeure::Vraie); }
void Form11::Command4_Click() { ConvertirLigne(SystemeHeure::Soleil); }
void Form11::Command5_Click() { ConvertirLigne(SystemeHeure::Italique); }
void Form11::Command6_Click() { ConvertirLigne(SystemeHeure::Babylonique); }
void Form11::Command7_Click() { ConvertirLigne(SystemeHeure::Temporaire); }
void Form11::Command8_Click() { ConvertirLigne(SystemeHeure::Sideral); }
void Form11::Command9_Click() { ConvertirLigne(SystemeHeure::Universel); }

void Form11::Command12_Click() {
    // The page is cleared, the computer's UT is shown and the UT row is converted as it now reads.
    // Only when all of this completed does the clock start from it.
    const bool fait = Traiter([&] {
        UT_Par_Ordinateur(e, h_);
        Command10_Click();
        Afficher(ChampsUTOrdinateur(e, h_));
        Afficher(ConvertirHeure(e, h_, SystemeHeure::Universel, LireDateLieu(), LireTexte("Text24"),
                                LireTexte("Text25")));
    });
    if (fait) Command11_Click();
}

void Form11::Command11_Click() {
    // One clock: a click while it runs starts it again from the UT last shown.
    minuterie_.stop();
    Case("Check1")->setChecked(true);
    std::optional<double> attente;
    const bool fait = Traiter([&] {
        PasHorloge p = DemarrerHorloge(e, h_, LireDateLieu());
        if (p.affichage) Afficher(*p.affichage);
        attente = p.attente;
    });
    // A step that did not complete passes no wait, which stops the clock.
    Suite(fait ? attente : std::nullopt);
}

void Form11::Horloge_Timer() {
    std::optional<double> attente;
    const bool fait = Traiter([&] {
        PasHorloge p = Pas_Horloge(e, h_, LireDateLieu());
        if (p.affichage) Afficher(*p.affichage);
        attente = p.attente;
    });
    Suite(fait ? attente : std::nullopt);
}

void Form11::Suite(const std::optional<double>& attente) {
    if (attente && h_.HorlogeEnMarche) {
        // The wait is in seconds, rounded up to whole milliseconds: 0.2501 s arms 251 ms, so the
        // tick never comes early. If HorlogeEnMarche is false, the clock stops even when a wait is
        // given.
        minuterie_.start(static_cast<int>(std::ceil(*attente * 1000)));
    } else {
        // Unticking also hides the computer's hour through Check1_Click, when the box was ticked.
        ArreterHorloge(h_);
        Decocher();
    }
}

void Form11::Check1_Click() {
    // The timer stops before ArreterHorloge, so no pending tick runs afterwards.
    minuterie_.stop();
    ArreterHorloge(h_);
    RendreVisible("Text34", false);
    RendreVisible("Label12", false);
}

void Form11::List1_Click() {
    Traiter([&] {
        QListWidgetItem* item = Liste("List1")->currentItem();
        if (!item) return;
        Afficher(Ville_Heures(e, item->text().toStdString()));
    });
}

void Form11::Command10_Click() {
    Decocher();
    // Text6 to Text26 are every row's hour, minutes and result, and Text27 to Text32 are the Sun's
    // six fields; the date, place and zone fields stay as they are.
    for (int i = 6; i <= 32; ++i) EcrireTexte("Text" + std::to_string(i), "");
    EcrireTexte("Text34", "");
    for (const char* nom : {"Text34", "Label12", "Check1", "Command11"}) RendreVisible(nom, false);
}

void Form11::Command2_Click() {
    Decocher();
    // Page 1 is shown, if its link is set, before this page is unloaded.
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
    pages_.DechargerPage11();
}

void Form11::Command1_Click() {
    Decocher();
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

void Form11::Command13_Click() { Command1_Click(); }

void Form11::closeEvent(QCloseEvent* ev) {
    // Closing the window stops the clock before the page is unloaded, as leaving by Page 1 does.
    Decocher();
    ev->accept();
    pages_.DechargerPage11();
}
