/*
 * Page 3 of the sky map: a window of the instant, the place, the star and name options, the
 * constellation to light and the colours, all of which page 9's drawing reads. The constructor
 * builds the controls from a table, declares the fields and wires each control to its handler.
 * Chargement sizes the window to the screen and fills the lists, the epoch and the map's own
 * place. Command1 checks every typed field before showing page 9. The list, option and colour
 * handlers write into the shared state e.ciel or straight into page 9's controls, and only when
 * that page is loaded.
 */
#include "skymap/page10.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/horloge_legale.h"
#include "app/villes.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_parties.h"
#include "core/sexagesimal.h"
#include "platform/qt/plateforme_qt.h"
#include "skymap/carte_ciel.h"
#include "skymap/carte_ciel_page.h"
#include "skymap/page9.h"

namespace {

using G = GenreControle;

constexpr long Blanc = 0xFFFFFF;
constexpr long Jaune = 0x00FFFF;
constexpr long BleuClair = 0xFFC0C0;
constexpr long Saumon = 0xC0E0FF;

// Design size and the two controls the load step moves to the right (twips).
constexpr int LargeurDessin = 16905, HauteurDessin = 8685;
// Chargement moves these two from the screen's width, so these widths only fix their 500-twip
// right margin.
constexpr int LargeurOK = 1095, LargeurFrame3 = 8865;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
std::vector<Controle> ControlesForm10() {
    std::vector<Controle> t = {
        {G::Etiquette, "Label1", "Jour", 240, 120, 855, 255},
        {G::Texte, "Text1", "", 240, 360, 855, 375},
        {G::Etiquette, "Label2", "Mois", 1200, 120, 855, 255},
        {G::Texte, "Text2", "", 1200, 360, 855, 375},
        {G::Etiquette, "Label3", "An", 2160, 120, 1095, 255},
        {G::Texte, "Text3", "", 2160, 360, 1095, 375},
        {G::Etiquette, "Label4", "Heure UT", 3360, 120, 975, 255},
        {G::Texte, "Text4", "", 3360, 360, 975, 375},
        {G::Etiquette, "Label5", "Min.", 4440, 120, 855, 255},
        {G::Texte, "Text5", "", 4440, 360, 855, 375},
        {G::Bouton, "Command14", "Heure de l'ordinateur       Cmd 14", 5400, 120, 1935, 615},
        {G::Etiquette, "Label6", "Latitude N ou S", 240, 960, 2415, 255},
        {G::Texte, "Text6", "", 240, 1200, 855, 375},
        {G::Texte, "Text7", "", 1200, 1200, 855, 375},
        {G::Texte, "Text8", "", 2160, 1200, 495, 375},
        {G::Etiquette, "Label7", "Longitude E ou O", 3360, 960, 2415, 255},
        {G::Texte, "Text9", "", 3360, 1200, 855, 375},
        {G::Texte, "Text10", "", 4320, 1200, 855, 375},
        {G::Texte, "Text11", "", 5280, 1200, 495, 375},
        {G::Cadre, "Frame4", "Etoiles visibles", 240, 1800, 2895, 1095},
        {G::Option, "Option4", " Aspect naturel ", 120, 300, 2535, 255, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Option, "Option3", "Aspect nuit noire ", 120, 660, 2535, 255, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Etiquette, "Label8", "Taille des    astres", 3360, 1800, 1095, 495},
        {G::Liste, "List3", "", 4560, 1800, 855, 1695, FondDefaut, "", 0, false, " Taille des astres."},
        {G::Etiquette, "Label9", "Constellation choisie allumée", 240, 3120, 2895, 255},
        {G::Texte, "Text13", "", 240, 3420, 1335, 375, FondDefaut, "", 0, false,
         " Nom de la contellation allumée ( Dans fichier 1630 étoiles)."},
        {G::Option, "Option8", "Oui", 1800, 3480, 735, 255},
        {G::Option, "Option9", "Non", 2640, 3480, 735, 255},
        {G::Cadre, "Frame1", "Couleurs", 240, 4080, 3735, 735},
        {G::Bouton, "Command15", "X", 4200, 4200, 555, 495, BleuClair, "MS Sans Serif", 13.5, true},
        {G::Bouton, "Command1", "OK", LargeurDessin - (LargeurOK + 500), 8040, LargeurOK, 495, Jaune},
        {G::Cadre, "Frame3", "", LargeurDessin - (LargeurFrame3 + 500), 120, LargeurFrame3, 7815},
        {G::Liste, "List1", "", 120, 240, 3615, 7335, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Liste, "List2", "", 3840, 240, 3015, 7335, Saumon, "", 0, false,
         "Liste pour choix de la constellation à allumer.", "Frame3"},
        {G::Etiquette, "Label10", "Beaucoup de noms d'étoiles", 6960, 240, 1785, 495, FondDefaut, "", 0, false, "",
         "Frame3"},
        {G::Option, "Option1", "Oui", 6960, 780, 735, 255, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Option, "Option2", "Non", 7800, 780, 735, 255, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Etiquette, "Label11", "Noms des constellations au lieu de ceux des étoiles.", 6960, 1320, 1785, 855,
         FondDefaut, "", 0, false, "", "Frame3"},
        {G::Option, "Option6", "Oui", 6960, 2220, 735, 255, FondDefaut, "", 0, false, "", "Frame3"},
    };
    // The colour buttons in a row, each showing its colour but Command8.
    for (std::size_t i = 0; i < BoutonsCouleurs.size(); ++i) {
        const BoutonCouleur& b = BoutonsCouleurs[i];
        const std::string nom = b.nom;
        // Only Command4 and Command12 show their name as a caption; the other colour buttons carry
        // no text.
        const std::string legende = nom == "Command4" || nom == "Command12" ? nom : "";
        // 255-twip squares every 285 twips, leaving 30-twip gaps. Button i has its left side at
        // 120 + 285 i, so the third is at 690.
        t.push_back({G::Bouton, nom, legende, 120 + static_cast<int>(i) * 285, 300, 255, 255,
                     nom == "Command8" ? FondDefaut : b.couleur, "", 0, false, "", "Frame1"});
    }
    return t;
}
#pragma GCC diagnostic pop

// The 88 constellations in the alphabetical order of their French names.
constexpr std::array<const char*, 88> Constellations = {
    "Aigle   Aql", "Andromède   And", "Atelier du Sculpteur   Scl", "Autel   Ara", "Balance   Lib", "Baleine   Cet",
    "Bélier   Ari", "Boussole   Pyx", "Bouvier   Boo", "Burin   Cae", "Caméléon   Cha", "Cancer   Cnc",
    "Capricorne   Cap", "Carène   Car", "Cassiopée   Cas", "Centaure   Cen", "Céphée   Cep",
    "Chevalet du Peintre   Pic", "Chevelure de Bérénice   Com", "Chiens de Chasse   CVn", "Cocher   Aur",
    "Colombe   Col", "Compas   Cir", "Corbeau   Crv", "Coupe   Crt", "Courrone Australe   CrA",
    "Courrone Boréale   CrB", "Croix du Sud   Cru", "Cygne   Cyg", "Dauphin   Del", "Dorade   Dor", "Dragon   Dra",
    "Ecu   Sct", "Equerre   Nor", "Eridan   Eri", "Flèche   Sge", "Fourneau   For", "Gémeaux   Gem", "Girafe   Cam",
    "Grand Chien   CMa", "Grande Ourse   UMa", "Grue   Gru", "Hercule   Her", "Horloge   Hor", "Hydre Femelle   Hya",
    "Hydre mâle   Hyi", "Indien   Ind", "Lézard   Lac", "Licorne   Mon", "Lièvre   Lep", "Lion   Leo", "Loup   Lup",
    "Lynx   Lyn", "Lyre   Lyr", "Machine Pneumatique   Ant", "Microscope   Mic", "Mouche   Mus", "Octant   Oct",
    "Oiseau de Paradis   Aps", "Ophiuchus   Oph", "Orion   Ori", "Paon   Pav", "Pégase   Peg", "Persée   Per",
    "Petit Cheval   Equ", "Petit Chien   CMi", "Petit Lion   Lmi", "Petit Renard   Vul", "Petite Ourse   UMi",
    "Phénix   Phe", "Poisson Austral   PsA", "Poisson Volant   Vol", "Poissons   Psc", "Poupe   Pup",
    "Réticule   Ret", "Sagittaire   Sgr", "Scorpion   Sco", "Serpent   Ser", "Sextant   Sex", "Table   Men",
    "Taureau   Tau", "Télescope   Tel", "Toucan   Tuc", "Triangle   Tri", "Triangle Austral   TrA", "Verseau   Aqr",
    "Vierge   Vir", "Voiles   Vel",
};

// Page 9's controls that take the colour of its background.
constexpr std::array<const char*, 11> ControlesAuFondDeLaCarte = {
    "Option1", "Option3", "Option4", "Option5", "Option6", "Option7",
    "Option8", "Option10", "Option11", "Frame1", "Frame2",
};

// Twips to pixels at 15 twips a pixel, rounded and never below 1. For example, 8865 gives 591, and
// 7 rounds to 0 and is raised to 1.
int Pixels(double twips) { return std::max(static_cast<int>(std::lround(twips / 15)), 1); }

}  // namespace

Form10::Form10(PagesCarteCiel& pages)
    : Formulaire("Ciel vu,                                                  Page 3", LargeurDessin, HauteurDessin),
      pages_(pages),
      e(pages.e) {
    // CustomizeWindowHint with only the title and close hints leaves the window without minimise
    // or maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    Construire(ControlesForm10());
    // The instant and the place that page 9's drawing reads (an empty hour or
    // minutes field, or one holding only its sign, reads 0), the letters of
    // the place's sides, and the constellation's name.
    DeclarerChamps({
        ChampNombre("Text1", AttenduJour(), ""),
        ChampNombre("Text2", AttenduMois(), ""),
        ChampNombre("Text3", AttenduAnnee(), ""),
        ChampNombre("Text4", AttenduHeureUT(), "", true),
        ChampNombre("Text5", AttenduMinutes(), "", true),
        ChampNombre("Text6", AttenduDegresLatitudeCiel(), "", true),
        ChampNombre("Text7", AttenduMinutesLieuCiel(), "", true),
        ChampNom("Text8"),
        ChampNombre("Text9", AttenduDegresLongitudeCiel(), "", true),
        ChampNombre("Text10", AttenduMinutesLieuCiel(), "", true),
        ChampNom("Text11"),
        ChampNom("Text13"),
    });
    // Groups the fields into the values they make: a date from three fields, an hour from two, and
    // two angles, each with its letter field and the letters it accepts.
    DeclarerValeurs({
        {GenreValeur::Date, {"Text1", "Text2", "Text3"}, ""},
        {GenreValeur::HeureDuJour, {"Text4", "Text5"}, ""},
        {GenreValeur::Angle, {"Text6", "Text7"}, "", "Text8", Lettres::NordSud},
        {GenreValeur::Angle, {"Text9", "Text10"}, "", "Text11", Lettres::OuestEst},
    });
    // No button of the page reads them: every drawing of page 9 does (its
    // view to the south, here).
    DefinirLectureAilleurs([this] { pages_.Page9().Command3_Click(); });
    // The palette's Window colour only shows when the background is filled automatically, hence
    // setAutoFillBackground.
    QPalette p = Client()->palette();
    p.setColor(QPalette::Window, CouleurQt(Blanc));
    Client()->setPalette(p);
    Client()->setAutoFillBackground(true);
    // Start state: natural aspect, the "Non" answer for many star names, and Option8 disabled
    // until the constellation field is edited.
    Option("Option4")->setChecked(true);
    Option("Option2")->setChecked(true);
    Option("Option8")->setEnabled(false);

    // Connects a button to a member handler through a member pointer, so each wiring below is one
    // line.
    auto clic = [this](const std::string& nom, void (Form10::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command1", &Form10::Command1_Click);
    clic("Command14", &Form10::Command14_Click);
    clic("Command15", &Form10::Command15_Click);
    // The colour is captured by value, so each button passes its own colour to Couleur_Click.
    for (const BoutonCouleur& b : BoutonsCouleurs) {
        const long c = b.couleur;
        QObject::connect(Bouton(b.nom), &QPushButton::clicked, this, [this, c] { Couleur_Click(c); });
    }
    auto option = [this](const std::string& nom, void (Form10::*h)()) {
        QObject::connect(Option(nom), &QRadioButton::clicked, this, [this, h] { (this->*h)(); });
    };
    option("Option8", &Form10::Option8_Click);
    option("Option9", &Form10::Option9_Click);
    option("Option1", &Form10::Option1_Click);
    option("Option2", &Form10::Option2_Click);
    option("Option6", &Form10::Option6_Click);
    option("Option3", &Form10::Option3_Click);
    option("Option4", &Form10::Option4_Click);
    QObject::connect(Liste("List1"), &QListWidget::itemClicked, this, [this] { List1_Click(); });
    QObject::connect(Liste("List2"), &QListWidget::itemClicked, this, [this] { List2_Click(); });

    // A place field edited: the map's place loses its name, and the next
    // drawing names it by its coordinates.
    for (const char* nom : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11"})
        QObject::connect(Texte(nom), &QLineEdit::textChanged, this, [this] { e.ciel.Ciel_Lieu.Lieu.clear(); });
    // Editing the constellation name is what enables Option8, which stays disabled from
    // construction until then.
    QObject::connect(Texte("Text13"), &QLineEdit::textChanged, this, [this] { Option("Option8")->setEnabled(true); });
}

template <class F>
void Form10::Traiter(F&& f) {
    // The load and clock actions run through ExecuterAction with the shared state rather than
    // being called directly.
    ExecuterAction(e, std::forward<F>(f));
}

void Form10::Liste_Constellations() {
    // Copies all 88 names, so TabConstellations_Dernier is 87 and the List2 loop in Chargement
    // adds indices 0 to 87.
    for (std::size_t i = 0; i < Constellations.size(); ++i) TabConstellations[i] = Constellations[i];
    TabConstellations_Dernier = static_cast<int>(Constellations.size()) - 1;
}

void Form10::Chargement() {
    Traiter([&] {
        const TailleEcran ecran = PlaceSurLEcran(e.plateforme.systeme->Ecran());
        const double largeur = 0.9 * ecran.largeur;
        // The width follows the screen, at 90 % of it; the height stays the design height.
        Client()->setFixedSize(Pixels(largeur), Twips(HauteurDessin));
        QPushButton* ok = Bouton("Command1");
        // The OK button keeps its design right margin in the new width. For example, on a screen
        // 19200 twips wide the width is 17280 and OK goes to 17280 - 1595 = 15685 twips, 1046
        // pixels.
        ok->move(Pixels(largeur - (LargeurOK + 500)), ok->y());
        CadreCliquable* cadre = Cadre("Frame3");
        cadre->move(Pixels(largeur - (LargeurFrame3 + 500)), cadre->y());
        // Centred on the screen; each offset is clamped at 0 when the screen is smaller than the
        // window.
        move(std::max(Pixels((ecran.largeur - largeur) / 2), 0),
             std::max(Pixels((ecran.hauteur - HauteurDessin) / 2), 0));

        QListWidget* villes = Liste("List1");
        villes->clear();
        for (const std::string& nom : Liste_Villes(e)) villes->addItem(QTexte(nom));
        Liste_Constellations();
        QListWidget* constellations = Liste("List2");
        constellations->clear();
        for (int i = 0; i <= TabConstellations_Dernier; ++i)
            constellations->addItem(QTexte(TabConstellations[static_cast<std::size_t>(i)]));
        QListWidget* tailles = Liste("List3");
        tailles->clear();
        // Sizes 0 to 6, written as text.
        for (int i = 0; i <= 6; ++i) tailles->addItem(QTexte(TexteNombre(i)));

        EcrireEpoque();

        // The map starts from the place in force, and has its own from then on.
        const EtatLieu lieu = e.lieu;
        // SexaDm leaves its result in e.noyau.SexaDeg and SexaMin, so each pair is written right
        // after its own call, before the next conversion overwrites it.
        const double Phi = lieu.Phi, Lg = lieu.Lg;
        SexaDm(e, Phi);
        EcrireTexte("Text6", e.noyau.SexaDeg);
        EcrireTexte("Text7", e.noyau.SexaMin);
        EcrireTexte("Text8", Hemisphere(Phi) > 0 ? "N" : "S");
        SexaDm(e, Lg);
        EcrireTexte("Text9", e.noyau.SexaDeg);
        EcrireTexte("Text10", e.noyau.SexaMin);
        // A longitude of 0 or more is written O, a negative one E.
        EcrireTexte("Text11", Lg >= 0 ? "O" : "E");
        // From here the map's place is a copy in e.ciel.Ciel_Lieu, and edits on this page do not
        // touch e.lieu.
        e.ciel.Ciel_Lieu = lieu;
        EcrirePage9("Text12", lieu.Lieu);
        e.ciel.vue.Ciel_NomsEtoiles = -1;
    });
}

void Form10::EcrireEpoque() {
    // The map takes the whole minutes: it has no seconds field.
    const Epoque& ep = e.reglages.EpoqueEnVigueur;
    // Only the day, month, year, hours and minutes are written; there is no seconds field.
    const TextesEpoque t = TextesDeLEpoque(ep);
    EcrireTexte("Text1", t.Jour);
    EcrireTexte("Text2", t.Mois);
    EcrireTexte("Text3", t.An);
    EcrireValeur({{ChampsHeure[0], t.Heure}, {ChampsHeure[1], t.Minutes}}, ep.He);
    // Records the epoch shown, so AfficherEpoque rewrites the fields only when ARecrire reports a
    // difference from the epoch in force or the one read.
    epoqueMontree_.Ecrite(ep);
}

void Form10::AfficherEpoque(const std::optional<Epoque>& lue) {
    if (epoqueMontree_.ARecrire(e.reglages.EpoqueEnVigueur, lue)) EcrireEpoque();
}

void Form10::EcrireInstant(const std::string& jour, const std::string& mois, const std::string& an,
                           const std::string& heure, const std::string& minutes) {
    EcrireTexte("Text1", jour);
    EcrireTexte("Text2", mois);
    EcrireTexte("Text3", an);
    EcrireTexte("Text4", heure);
    EcrireTexte("Text5", minutes);
}

void Form10::closeEvent(QCloseEvent* ev) {
    ev->accept();
    // Closing accepts the event and lets the pages object unload this page.
    pages_.DechargerPage10();
}

std::string Form10::LigneChoisie(const std::string& nom) const {
    QListWidget* l = Liste(nom);
    QListWidgetItem* item = l->currentItem();
    // An empty result stands for nothing picked, both when there is no current item and when the
    // current item is not selected.
    if (!item || !item->isSelected()) return "";
    return item->text().toStdString();
}

void Form10::EcrirePage9(const std::string& nom, const std::string& texte) {
    // With page 9 not loaded the text is dropped.
    if (Form9* p9 = pages_.Page9Chargee()) p9->EcrireTexte(nom, texte);
}

void Form10::Selectionner(const std::string& nom) {
    QRadioButton* o = Option(nom);
    // setChecked does not emit the clicked signal the handlers are wired to, so Option8's handler
    // is called here by hand.
    if (o->isChecked()) return;
    o->setChecked(true);
    if (nom == "Option8") Option8_Click();
}

void Form10::Command1_Click() {
    // The instant and the place typed are checked here, where they were
    // typed, by the readers of the map's drawing: a refused one keeps the
    // page open on its field, and nothing is refused later at a click of
    // page 9.
    const ValeurLue<DateSaisie> date = LireDate(LireTexte("Text1"), LireTexte("Text2"), LireTexte("Text3"), {});
    const ValeurLue<double> heure = LireHeureDuJour(LireTexte("Text4"), LireTexte("Text5"), "", AttenduHeureCiel());
    const ValeurLue<double> latitude =
        LireAngleParties(LireTexte("Text6"), LireTexte("Text7"), "", LireTexte("Text8"),
                         {AttenduDegresLatitudeCiel(), AttenduMinutesLieuCiel(), {}, Lettres::NordSud});
    const ValeurLue<double> longitude =
        LireAngleParties(LireTexte("Text9"), LireTexte("Text10"), "", LireTexte("Text11"),
                         {AttenduDegresLongitudeCiel(), AttenduMinutesLieuCiel(), {}, Lettres::OuestEst});
    // A side's field that holds no letter of its axis (a W for the latitude)
    // is refused here too; a drawing that meets one by another road still
    // gives its own message.
    const std::string lettreLatitude =
        RefusLettreDuChamp(LireTexte("Text8"), Lettres::NordSud, "la lettre de la latitude", "N");
    const std::string lettreLongitude =
        RefusLettreDuChamp(LireTexte("Text11"), Lettres::OuestEst, "la lettre de la longitude", "E");
    // Each reader's refusal, the part it refused and a field for each part. Short values repeat
    // their last field, so the part clamped to 0–2 always lands on a real field; for example, part
    // 2 of the hour is Text5.
    const struct {
        const std::string& refus;
        int partie;
        std::array<const char*, 3> champs;
    } lus[] = {
        {date.refus, date.partie, {"Text1", "Text2", "Text3"}},
        {heure.refus, heure.partie, {"Text4", "Text5", "Text5"}},
        {latitude.refus, latitude.partie, {"Text6", "Text7", "Text7"}},
        {lettreLatitude, 0, {"Text8", "Text8", "Text8"}},
        {longitude.refus, longitude.partie, {"Text9", "Text10", "Text10"}},
        {lettreLongitude, 0, {"Text11", "Text11", "Text11"}},
    };
    // Only the first refusal in date, hour, latitude, longitude order is reported, and its field
    // gets the focus with its text selected.
    for (const auto& l : lus) {
        if (l.refus.empty()) continue;
        e.ui->MsgBox(l.refus, Boutons::OK | Boutons::Exclamation, TitreSaisieRefusee);
        QLineEdit* champ = Texte(l.champs[static_cast<std::size_t>(std::clamp(l.partie, 0, 2))]);
        champ->setFocus();
        champ->selectAll();
        return;
    }
    pages_.MontrerPage9();
    // The page is hidden, not closed, so its fields keep their text for the next visit.
    hide();
}

void Form10::Command14_Click() {
    Traiter([&] {
        // The flag is reset before asking the computer for the date and hour; the instant fields
        // are then rewritten from the epoch in force.
        e.reglages.DateDuJourPrise = 0;
        DateEtHeureParLOrdinateur(e);
        EcrireEpoque();
    });
}

void Form10::List1_Click() {
    const std::string ligne = LigneChoisie("List1");
    if (ligne.empty()) return;
    // The table is filled before the search. Its rows hold the name in column 1, the longitude
    // degrees, minutes and letter in columns 2 to 4, and the latitude's in columns 5 to 7.
    Remplir_Table_Villes(e);
    e.ciel.Ciel_Lieu.Lieu = ligne;
    EcrirePage9("Text12", ligne);
    const auto& table = e.reglages.Table_Villes;
    // The search stops at whichever is smaller, Nombre_Villes or the last index. With 50 counted
    // but 40 rows it stops at 39, and an empty table gives -1 and no pass.
    const double dernier = std::min(e.reglages.Nombre_Villes, static_cast<double>(table.size()) - 1);
    for (std::size_t i = 0; static_cast<double>(i) <= dernier; ++i) {
        const auto& v = table[i];
        if (v[1] != ligne) continue;
        EcrireTexte("Text9", " " + v[2] + " ° ");
        EcrireTexte("Text10", " " + v[3] + " ' ");
        EcrireTexte("Text11", v[4]);
        EcrireTexte("Text6", " " + v[5] + " ° ");
        EcrireTexte("Text7", " " + v[6] + " ' ");
        EcrireTexte("Text8", v[7]);
        break;
    }
    // The place fields' edit handlers clear Ciel_Lieu.Lieu when their text changes, so the name is
    // set again after the coordinates are written.
    e.ciel.Ciel_Lieu.Lieu = ligne;
}

void Form10::List2_Click() {
    const std::string ligne = LigneChoisie("List2");
    if (ligne.empty()) return;
    // Fills the constellation name at once; Selectionner then checks "Oui", calling the handler
    // again only if it was unchecked.
    Option8_Click();
    Selectionner("Option8");
}

void Form10::Option8_Click() {
    // With no line picked the boxes keep what they hold.
    const std::string ligne = LigneChoisie("List2");
    if (ligne.empty()) return;
    // The last three characters are the abbreviation, so "Aigle   Aql" writes "Aql" here, while
    // page 9 gets the whole line.
    EcrireTexte("Text13", QTexte(ligne).right(3).toStdString());
    EcrirePage9("Text1", ligne);
}

void Form10::Option9_Click() {
    EcrireTexte("Text13", "");
    EcrirePage9("Text1", "");
    // "Non" empties both the name here and page 9's field, and unchecks "Oui".
    Deselectionner(Option("Option8"));
}

void Form10::Option1_Click() {
    // -1 turns a name set on and 0 turns it off; Option6 turns the constellation names on without
    // touching the star names.
    e.ciel.vue.Ciel_NomsEtoiles = -1;
    e.ciel.vue.Ciel_NomsConstellations = 0;
}

void Form10::Option2_Click() {
    e.ciel.vue.Ciel_NomsEtoiles = 0;
    e.ciel.vue.Ciel_NomsConstellations = 0;
}

void Form10::Option6_Click() { e.ciel.vue.Ciel_NomsConstellations = -1; }

// Each aspect option unchecks the other, keeping one of the two checked.
void Form10::Option3_Click() { Deselectionner(Option("Option4")); }
void Form10::Option4_Click() { Deselectionner(Option("Option3")); }

// The X button ends the whole map through the pages object, not only this page.
void Form10::Command15_Click() { pages_.Fin(); }

void Form10::Couleur_Click(long couleur) {
    // The colour is kept in Couleur_ and then applied, so the choice survives even when page 9 is
    // not loaded.
    Couleur_ = couleur;
    Couleur_Fond_Carte();
}

void Form10::Couleur_Fond_Carte() {
    Form9* p9 = pages_.Page9Chargee();
    if (!p9) return;
    QWidget* client = p9->Client();
    QPalette p = client->palette();
    p.setColor(QPalette::Window, CouleurQt(Couleur_));
    client->setPalette(p);
    // Page 9's listed options and frames take the same colour, so they blend into its new
    // background.
    for (const char* nom : ControlesAuFondDeLaCarte) p9->Fond(nom, Couleur_);
}
