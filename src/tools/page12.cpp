/*
 * Builds page 12 from a static control table, declares which fields are numbers and which hold
 * results, and connects each button to its handler. Every computing handler runs through Traiter,
 * which hands the work to ExecuterAction with the shared state e. The fix reads the six body
 * fields into e, sets body 2's side, calls Point_Deux_Astres and shows the texts TextesDuPoint
 * builds from e. The tables put their report in the rich text box. Navigation goes through the
 * optional callbacks in pages_.liens.
 */
#include "tools/page12.h"

#include <QRadioButton>
#include <algorithm>

#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "tools/navigation.h"
#include "tools/pages_navigation_page.h"
#include "tools/point_deux_astres.h"

namespace {

using G = GenreControle;

// The bodies' fields on the left, the side option and the actions under
// them; the results and the estimated place in the middle; the tables'
// buttons under them; the report box across the page below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<Controle>& ControlesForm12() {
    // Built once, on the first call, and kept for the program's life. Entries whose last value
    // names a frame belong to that frame. RichTextBox1 and Text13 get their final size in
    // Form_Load.
    static const std::vector<Controle> t = {
        {G::Cadre, "Frame1", "Astre 1       Frame1", 120, 120, 3300, 1620},
        {G::Etiquette, "Label1", " h =      Lb 1", 120, 330, 1380, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text1", "", 1560, 300, 1620, 315, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Etiquette, "Label2", "De =    Lb 2", 120, 750, 1380, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text2", "", 1560, 720, 1620, 315, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Etiquette, "Label3", "Ah Green  Lb  3", 120, 1170, 1380, 255, FondDefaut, "", 0, false, "", "Frame1"},
        {G::Texte, "Text3", "", 1560, 1140, 1620, 315, FondDefaut, "", 0, false, "", "Frame1"},

        {G::Cadre, "Frame2", "Astre2     Frame2", 3540, 120, 3300, 1620},
        {G::Etiquette, "Label4", " h =         Lb 4", 120, 330, 1380, 255, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text4", "", 1560, 300, 1620, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label5", "De =     Lb 5", 120, 750, 1380, 255, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text5", "", 1560, 720, 1620, 315, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Etiquette, "Label6", "Ah Green     Lb 6", 120, 1170, 1380, 255, FondDefaut, "", 0, false, "", "Frame2"},
        {G::Texte, "Text6", "", 1560, 1140, 1620, 315, FondDefaut, "", 0, false, "", "Frame2"},

        {G::Cadre, "Frame5", "Astre2 G. / D.            Frame5", 120, 1860, 6720, 780},
        {G::Option, "Option1", " Astre 2 à droite de l'astre 1   Opt. 1", 120, 300, 3180, 375, FondDefaut, "", 0,
         false, "", "Frame5"},
        {G::Option, "Option2", "Astre 2 à gauche de l'astre 1   Opt. 2", 3420, 300, 3180, 375, FondDefaut, "", 0,
         false, "", "Frame5"},

        {G::Bouton, "Command11", "CLS ", 120, 2760, 900, 495},
        {G::Bouton, "Command1", "Exemple 1  cmd1", 1140, 2760, 1800, 495, FondCyanClair},
        {G::Bouton, "Command2", "Exemple 2 Cmd2", 3060, 2760, 1800, 495, FondCyanClair},
        {G::Bouton, "Command3", "Exemple 3 Cmd3", 4980, 2760, 1860, 495, FondCyanClair},
        {G::Bouton, "Command7", "Corriger la hauteur des astres. (réfraction)        Cmd 7", 120, 3375, 3300, 615},
        {G::Bouton, "Command10", "  Saisie de l'instant              (pour aH Gre.)    Cmd 10", 120, 4110, 3300,
         660},
        {G::Bouton, "Command5", " Angle   parallactique  (Calcul du point)    Cmd5", 3540, 3375, 3300, 1395, FondVertClair,
         "Arial", 9.75, true},

        {G::Cadre, "Frame3", " Coordonnées calculées   Frame3", 6960, 120, 4320, 1140},
        {G::Etiquette, "Label7", " Lat calculée   Lb 7", 120, 300, 1800, 375, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Texte, "Text7", "", 2040, 300, 2160, 315, FondDefaut, "", 0, false, "", "Frame3"},
        {G::Etiquette, "Label8", "  Longitude  caculée  Lb 8", 120, 720, 1800, 375, FondDefaut, "", 0, false, "",
         "Frame3"},
        {G::Texte, "Text8", "", 2040, 720, 2160, 315, FondDefaut, "", 0, false, "", "Frame3"},

        {G::Cadre, "Frame4", "Lieu estimé     Frame4", 6960, 1380, 4320, 1980},
        {G::Etiquette, "Label9", " Az lieu estimé  (Or. SUD)   Lb 9", 120, 300, 1800, 375, FondDefaut, "", 0, false,
         "", "Frame4"},
        {G::Texte, "Text9", "", 2040, 300, 2160, 315, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Etiquette, "Label10", " Distance  lieu estimé    Lb 10", 120, 720, 1800, 375, FondDefaut, "", 0, false, "",
         "Frame4"},
        {G::Texte, "Text10", "", 2040, 720, 2160, 315, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Etiquette, "Label11", "Latitude  Lb 11", 120, 1140, 1800, 375, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Texte, "Text11", "", 2040, 1140, 2160, 315, FondDefaut, "", 0, false, "", "Frame4"},
        {G::Etiquette, "Label12", " Longitude     Lb 12", 120, 1560, 1800, 375, FondDefaut, "", 0, false, "",
         "Frame4"},
        {G::Texte, "Text12", "", 2040, 1560, 2160, 315, FondDefaut, "", 0, false, "", "Frame4"},

        {G::Bouton, "Command6", "  Ah à Greenwich du Soleil et  planètes  Cmd6", 6960, 3480, 2100, 1290, FondJauneClair},
        {G::Bouton, "Command8", " Ah à Greenwich des étoiles brillantes  Cmd 8 ", 9180, 3480, 2100, 1290,
         FondJauneClair},
        {G::Bouton, "Command9", "Page 1    Cmd 9", 11400, 120, 1500, 615},
        {G::Bouton, "Command4", "X", 11400, 840, 495, 495, FondBleuClair, "Arial Narrow", 15.75, true, "Quitter "},
        {G::Bouton, "Command12", "X", 11400, 4275, 495, 495, FondBleuClair, "Arial Narrow", 15.75, true, "Quitter "},

        {G::Texte, "Text13", "", 300, 4925, 14400, 375},
        {G::TexteRiche, "RichTextBox1", "", 300, 5300, 14400, 4000, FondFenetre, "Arial", 10},
    };
    // A reference to the static table is returned, so Construire reads the same vector on every
    // call.
    return t;
}
#pragma GCC diagnostic pop

// The order is the fields' meaning by index: 0–2 are body 1's altitude, declination and hour
// angle, and 3–5 are body 2's. Index k picks AttenduChampAstre(k) and example value k, and
// Command7 uses index 3 as body 2's altitude.
const char* const ChampsAstres[6] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
// Only these four results are emptied before each fix. Text11 and Text12 hold the estimated place
// and must survive.
const char* const ChampsResultats[4] = {"Text7", "Text8", "Text9", "Text10"};

}  // namespace

// ---- Page 12 -----------------------------------------------------------------

Form12::Form12(PagesNavigation& pages)
    : Formulaire(" Point géographique par deux astres         Form12", 14760, 9420), pages_(pages), e(pages.e) {
    // Must come first: DeclarerChamps, Option and Bouton find the controls by the names the table
    // created.
    Construire(ControlesForm12());
    // The two bodies' altitude, declination and hour angle, read by the fix;
    // the fix and the place shown.
    {
        std::vector<ChampSaisi> champs;
        // Each body field is tied to Command5, the fix button, with the range AttenduChampAstre
        // gives for its index.
        for (std::size_t k = 0; k < std::size(ChampsAstres); ++k)
            champs.push_back(ChampNombre(ChampsAstres[k], AttenduChampAstre(k), "Command5"));
        for (const char* nom : {"Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"})
            champs.push_back(ChampResultat(nom));
        DeclarerChamps(champs);
    }
    // Body 2 starts on the right, so CoteAstre2 is 1 until the user picks Option2.
    Option("Option1")->setChecked(true);
    // Binds a button's click to a member handler. The inner lambda keeps the member pointer, so
    // one helper serves every button.
    auto clic = [this](const std::string& nom, void (Form12::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (this->*h)(); });
    };
    clic("Command1", &Form12::Command1_Click);
    clic("Command2", &Form12::Command2_Click);
    clic("Command3", &Form12::Command3_Click);
    clic("Command4", &Form12::Command4_Click);
    clic("Command5", &Form12::Command5_Click);
    clic("Command6", &Form12::Command6_Click);
    clic("Command7", &Form12::Command7_Click);
    clic("Command8", &Form12::Command8_Click);
    clic("Command9", &Form12::Command9_Click);
    clic("Command10", &Form12::Command10_Click);
    clic("Command11", &Form12::Command11_Click);
    // Command12 shares Command4's handler, so both X buttons end the program.
    clic("Command12", &Form12::Command4_Click);
}

// Every action passes through ExecuterAction with the page's state, so all handlers share its
// handling of a refused entry.
void Form12::Traiter(const std::function<void()>& f) { ExecuterAction(e, f); }

void Form12::Form_Load() {
    // The page fills the room the screen leaves it, seen whole.
    const TailleEcran ecran = PlaceSurLEcran(e.plateforme.systeme->Ecran());
    // Leaves 100 units of margin on each axis. For a screen room of 15000 by 9000, largeur is
    // 14900 and hauteur 8900. The report box is then 14300 wide (largeur − 600) and 3560 high
    // (8900 / 2.5). The std::max calls keep every size at least 1 when the screen is tiny.
    const int largeur = static_cast<int>(ecran.largeur - 100), hauteur = static_cast<int>(ecran.hauteur - 100);
    Client()->setFixedSize(std::max(Twips(largeur), 1), std::max(Twips(hauteur), 1));
    Widget("RichTextBox1")
        ->setGeometry(Twips(300), Twips(5300), std::max(Twips(largeur - 600), 1),
                      std::max(Twips(static_cast<int>(hauteur / 2.5)), 1));
    Widget("Text13")->setGeometry(Twips(300), Twips(4925), std::max(Twips(largeur - 600), 1), Twips(375));
    // Puts the page at the screen's top-left corner so the enlarged client area fits.
    move(0, 0);
    update();
    AfficherLieu();
}

void Form12::AfficherLieu() {
    // Latitude and longitude of e.lieu, each written in degrees and minutes by SexaDm.
    EcrireTexte("Text11", SexaDm(e.lieu.Phi));
    EcrireTexte("Text12", SexaDm(e.lieu.Lg));
}

// The explanation box comes first, then example n's values go into the body fields, value i into
// ChampsAstres[i].
void Form12::Exemple(int n) {
    e.ui->MsgBox(MessageExemplePoint(n), Boutons::OK, TitreExemplePoint);
    const auto champs = ChampsExemplePoint(n);
    for (std::size_t i = 0; i < champs.size(); ++i) EcrireTexte(ChampsAstres[i], champs[i]);
}

void Form12::Command1_Click() { Exemple(1); }
void Form12::Command2_Click() { Exemple(2); }
void Form12::Command3_Click() { Exemple(3); }

void Form12::Command5_Click() {
    Traiter([&] {
        // No result stands until this fix gives one: a field refused, or no
        // place found, leaves the result fields empty.
        for (const char* c : ChampsResultats) EcrireTexte(c, "");
        std::array<std::string, 6> textes;
        for (std::size_t k = 0; k < textes.size(); ++k) textes[k] = LireTexte(ChampsAstres[k]);
        // Stores the six texts in e for Point_Deux_Astres. A refused text ends the action here,
        // with the results already emptied.
        LireChampsAstres(e, textes);
        // The option becomes the sign the fix reads: 1 when body 2 is right of body 1, −1 when it
        // is left.
        e.outils.CoteAstre2 = Option("Option1")->isChecked() ? 1 : -1;
        const ResultatPoint r = Point_Deux_Astres(e);
        // These two outcomes leave the four results empty and give no beep. Any other result is
        // shown.
        if (r == ResultatPoint::SansPoint || r == ResultatPoint::HorsDomaine) return;
        const TextesPoint t = TextesDuPoint(e);
        EcrireTexte("Text7", t.Latitude);
        EcrireTexte("Text8", t.Longitude);
        EcrireTexte("Text9", t.Azimut);
        EcrireTexte("Text10", t.Distance);
        // The beep marks a fix found and shown.
        e.plateforme.systeme->Bip();
    });
}

void Form12::Command7_Click() {
    Traiter([&] {
        // Body 2's altitude is checked before body 1's is changed.
        NombreSaisiOuAbandon(LireTexte("Text4"), AttenduChampAstre(3));
        // The body number, 1 or 2, tells CorrigerRefractionAstre which body is meant; the returned
        // text replaces the field.
        EcrireTexte("Text1", CorrigerRefractionAstre(e, 1, LireTexte("Text1")));
        EcrireTexte("Text4", CorrigerRefractionAstre(e, 2, LireTexte("Text4")));
    });
}

// The table function writes its report into e.rapport.TexteRapport. The page copies that text to
// the report box and beeps.
void Form12::Tableau(void (*table)(Etat&)) {
    Traiter([&] {
        table(e);
        EcrireTexte("RichTextBox1", e.rapport.TexteRapport);
        e.plateforme.systeme->Bip();
    });
}

void Form12::Command6_Click() { Tableau(Astres_Navigation); }
void Form12::Command8_Click() { Tableau(Etoiles_Navigation); }

// Clears only the six body fields; the results, estimated place and report stay.
void Form12::Command11_Click() {
    for (const char* c : ChampsAstres) EcrireTexte(c, "");
}

void Form12::Command10_Click() {
    // A link may be unset, so it is checked before the call. An unset link makes the button do
    // nothing.
    if (pages_.liens.MontrerPage3) pages_.liens.MontrerPage3();
}

void Form12::Command9_Click() {
    if (pages_.liens.MontrerPage1) pages_.liens.MontrerPage1();
}

void Form12::Command4_Click() {
    if (pages_.liens.Quitter) pages_.liens.Quitter();
}
