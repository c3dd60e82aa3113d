/*
 * Builds page 13 for the great-circle route between an origin and a destination. Each place is
 * taken from the town combo or from the list read from the place file. The page also holds two
 * converters, from degrees, minutes and seconds to decimal and back. Each computing handler runs
 * through Traiter, so ExecuterAction handles its errors. Results come back as pairs of field name
 * and text, and Afficher writes them.
 */
#include "tools/page13.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "app/dispatch.h"
#include "app/mes_lieux.h"
#include "tools/pages_navigation_page.h"
#include "app/villes.h"
#include "core/erreurs.h"
#include "core/etat.h"

namespace {

using G = GenreControle;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<Controle>& ControlesForm13() {
    // Static: built at the first call. The comments split the table into sources, places, results,
    // converters and leaving.
    static const std::vector<Controle> t = {
        // Where the places come from: the town table, the place file.
        {G::Combo, "Combo1", "", 120, 300, 3000, 315},
        {G::Bouton, "Command3", "  Origine        <-------     Cmd 3", 3240, 240, 3120, 375, FondJauneClair},
        {G::Bouton, "Command4", " Destination      <-------     Cmd 4", 3240, 660, 3120, 375, FondJauneClair},
        {G::ListeTriee, "List2", "", 120, 1200, 3000, 1935},
        {G::Bouton, "Command9", " Origine         <---              Cmd 9                   ", 3240, 1320, 3120, 375,
         FondVertClair},
        {G::Bouton, "Command10", "   Destination      <---         Cmd  10", 3240, 1740, 3120, 375, FondVertClair},
        // The two places.
        {G::Etiquette, "Label1", "Latitude D.d.", 6480, 60, 1215, 255},
        {G::Etiquette, "Label2", "Longitude D.d.", 7800, 60, 1215, 255},
        {G::Texte, "Text1", "", 6480, 300, 1215, 315},
        {G::Texte, "Text2", "", 7800, 300, 1215, 315},
        {G::Texte, "Text7", "", 9120, 300, 2160, 315},
        {G::Texte, "Text3", "", 6480, 720, 1215, 315},
        {G::Texte, "Text4", "", 7800, 720, 1215, 315},
        {G::Texte, "Text8", "", 9120, 720, 2160, 315},
        {G::Bouton, "Command5", "Calculs", 6480, 1260, 1215, 495, FondSaumon},
        // The results.
        {G::Etiquette, "Label3",
         "Azimut : SUD= 0°, OUEST = 90°                EST 0° à -180°        OUEST 0° à + 180°", 6480, 1920, 4800,
         375},
        {G::Texte, "Text5", "", 6480, 2340, 4800, 315},
        {G::Texte, "Text14", "", 6480, 2700, 4800, 315},
        {G::Etiquette, "Label4", "Distance Km ", 6480, 3150, 1575, 255},
        {G::Texte, "Text6", "", 8160, 3120, 3120, 315},
        {G::Etiquette, "Label5", " Approximativement  en  Km       par  route   :", 6480, 3540, 3000, 375},
        {G::Texte, "Text9", "", 9600, 3540, 1680, 315},
        {G::Etiquette, "Label6",
         "   Approximativement  en  Km,   par         petites  routes de montagnes  :  ", 6480, 3960, 3000, 495},
        {G::Texte, "Text15", "", 9600, 3960, 1680, 315},
        // The converters.
        {G::Etiquette, "Label7", "Décimaliser", 120, 3360, 2400, 255},
        {G::Texte, "Text10", "", 120, 3660, 735, 315},
        {G::Texte, "Text11", "", 960, 3660, 735, 315},
        {G::Texte, "Text12", "", 1800, 3660, 735, 315},
        {G::Bouton, "Command6", " = ", 2640, 3660, 495, 315},
        {G::Texte, "Text13", "", 3240, 3660, 2880, 315},
        {G::Etiquette, "Label8", "Sexagémaliser", 120, 4200, 2400, 255},
        {G::Texte, "Text16", "", 120, 4500, 1575, 315},
        {G::Bouton, "Command7", "  = ", 1800, 4500, 495, 315},
        {G::Texte, "Text17", "", 2400, 4500, 3720, 315},
        // Leaving.
        {G::Bouton, "Command2", "<--  Page 1 ", 120, 5160, 1575, 495, FondSaumon},
        {G::Bouton, "Command8", "X", 9960, 5160, 600, 495, FondBleuClair, "MS Sans Serif", 13.5, true},
        {G::Bouton, "Command1", "X", 10680, 5160, 600, 495, FondBleuClair, "MS Sans Serif", 13.5, true},
    };
    return t;
}
#pragma GCC diagnostic pop

}  // namespace

// ---- Page 13 -----------------------------------------------------------------

Form13::Form13(PagesNavigation& pages)
    : Formulaire("Azimut Ortho, Origine SUD, OUEST + , EST -                                    Page 13", 11400,
                 5880),
      pages_(pages),
      e(pages.e) {
    // Must precede DeclarerChamps and every Bouton, Liste or Combo lookup, which find the controls
    // by name.
    Construire(ControlesForm13());
    // The two places read by the computation, their names, the converters'
    // fields (an empty degrees, minutes or seconds field reads 0) and the
    // results.
    DeclarerChamps({
        ChampNombre("Text1", AttenduLatitude(), "Command5"),
        ChampNombre("Text2", AttenduLongitude(), "Command5"),
        ChampNombre("Text3", AttenduLatitude(), "Command5"),
        ChampNombre("Text4", AttenduLongitude(), "Command5"),
        ChampNom("Combo1"),
        ChampNom("Text7"),
        ChampNom("Text8"),
        ChampNombre("Text10", AttenduPartieDecimaliser(0), "Command6", true),
        ChampNombre("Text11", AttenduPartieDecimaliser(1), "Command6", true),
        ChampNombre("Text12", AttenduPartieDecimaliser(2), "Command6", true),
        ChampNombre("Text16", AttenduSexagesimaliser(), "Command7"),
        ChampResultat("Text5"),
        ChampResultat("Text6"),
        ChampResultat("Text9"),
        ChampResultat("Text13"),
        ChampResultat("Text14"),
        ChampResultat("Text15"),
        ChampResultat("Text17"),
    });
    // Connects a button to a member handler through a pointer to member, one helper for all ten
    // buttons.
    auto clic = [this](const std::string& nom, void (Form13::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command3", &Form13::Command3_Click);
    clic("Command4", &Form13::Command4_Click);
    clic("Command9", &Form13::Command9_Click);
    clic("Command10", &Form13::Command10_Click);
    clic("Command5", &Form13::Command5_Click);
    clic("Command6", &Form13::Command6_Click);
    clic("Command7", &Form13::Command7_Click);
    clic("Command2", &Form13::Command2_Click);
    clic("Command1", &Form13::Command1_Click);
    clic("Command8", &Form13::Command8_Click);
    // A click in the list or an edit in the combo's text calls the page's handler for it.
    QObject::connect(Liste("List2"), &QListWidget::itemClicked, this, [this] { List2_Click(); });
    QObject::connect(Combo("Combo1"), &QComboBox::editTextChanged, this, [this] { Combo1_Change(); });
}

template <class F>
void Form13::Traiter(F&& f) {
    // The action is forwarded unchanged, so a temporary lambda is moved rather than copied.
    ExecuterAction(e, std::forward<F>(f));
}

void Form13::Afficher(const ChampsOrthodromie& t) {
    // Writes each returned pair to the field it names, so the computation decides which fields
    // change.
    for (const auto& [nom, texte] : t) EcrireTexte(nom, texte);
}

void Form13::Form_Load() {
    Traiter([&] {
        QComboBox* c = Combo("Combo1");
        // The typed text is kept before clear() and put back after the refill, so reloading the
        // towns does not lose it.
        const QString texte = c->currentText();
        c->clear();
        for (const std::string& v : Liste_Villes(e)) c->addItem(QTexte(v));
        c->setEditText(texte);
        // The selection index for this page is reset, and the list is cleared so a second load
        // does not add the places twice.
        e.reglages.Liste_Page13 = -1;
        Liste("List2")->clear();
        // The file mode is set to 3 before Mon_Fichier_Lieux reads the file. The names are added
        // only when the result says it is for page 13.
        e.reglages.Mode_Mon_Fichier = 3;
        ListeMesLieux l = Mon_Fichier_Lieux(e);
        if (l.pourPage13)
            for (const std::string& n : l.noms) Liste("List2")->addItem(QTexte(n));
    });
}

void Form13::VilleDuCombo(bool origine) {
    // The combo's current text is the town's name. The origine flag tells Lieu_Depuis_Villes
    // whether the place is the origin or the destination.
    Traiter([&] { Afficher(Lieu_Depuis_Villes(e, LireTexte("Combo1"), origine)); });
}

void Form13::Command3_Click() { VilleDuCombo(true); }
void Form13::Command4_Click() { VilleDuCombo(false); }

std::string Form13::LieuChoisi() const {
    // Returns an empty name when the list has no current item or that item is not selected.
    QListWidgetItem* item = Liste("List2")->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : "";
}

void Form13::List2_Click() {
    const std::string nom = LieuChoisi();
    // An empty name means nothing is selected, so the file mode is left unchanged.
    if (nom.empty()) return;
    e.reglages.Mode_Mon_Fichier = 3;
}

void Form13::LieuDeMonFichier(bool origine) {
    // The name may be empty when nothing is selected. Lieu_Depuis_Mon_Fichier receives it as it
    // is.
    Traiter([&] { Afficher(Lieu_Depuis_Mon_Fichier(e, LieuChoisi(), origine)); });
}

void Form13::Command9_Click() { LieuDeMonFichier(true); }
void Form13::Command10_Click() { LieuDeMonFichier(false); }

void Form13::Command5_Click() {
    Traiter([&] {
        // The four coordinate texts go in as typed. Calculs_Orthodromie returns every result text,
        // and Afficher writes them all.
        Afficher(Calculs_Orthodromie(e, LireTexte("Text1"), LireTexte("Text2"), LireTexte("Text3"),
                                     LireTexte("Text4")));
    });
}

void Form13::Command6_Click() {
    // The three parts are degrees, minutes and seconds. The decimal text goes to Text13.
    Traiter([&] { EcrireTexte("Text13", Decimaliser_Texte(LireTexte("Text10"), LireTexte("Text11"), LireTexte("Text12"))); });
}

void Form13::Command7_Click() {
    Traiter([&] { EcrireTexte("Text17", Sexagesimaliser_Texte(LireTexte("Text16"))); });
}

void Form13::Combo1_Change() {}

void Form13::Command2_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

void Form13::Command1_Click() {
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}

// The second X button ends the program through the same path as Command1.
void Form13::Command8_Click() { Command1_Click(); }
