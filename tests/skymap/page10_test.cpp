// Page 10 driven offscreen: its load, the constellation to light, the name
// flags, the colours of page 9, the towns, the clock, typed places and
// fields, the size list, and its buttons.
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <set>

#include "banc_pages_ciel.h"
#include "core/calendrier.h"
#include "core/sexagesimal.h"
#include "skymap/carte_ciel.h"

using namespace banc_ciel_pages;

namespace {

std::vector<std::string> Lignes(QListWidget* l) {
    std::vector<std::string> r;
    for (int i = 0; i < l->count(); ++i) r.push_back(l->item(i)->text().toStdString());
    return r;
}

int Ligne(QListWidget* l, const std::string& texte) {
    const auto lignes = Lignes(l);
    return static_cast<int>(std::find(lignes.begin(), lignes.end(), texte) - lignes.begin());
}

// Text typed by the user into a field, replacing what it held.
void Taper(QLineEdit* t, const std::string& texte) {
    t->selectAll();
    QTest::keyClick(t, Qt::Key_Delete);
    QTest::keyClicks(t, QString::fromStdString(texte));
}

}  // namespace

// Opening the map with a place of the southern and eastern hemispheres.
TEST(Page10, ChargementLatitudeSud) {
    BancCiel b;
    b.P1();
    b.e.lieu.Phi = -33.9;
    b.e.lieu.Lg = -(18 + 25.0 / 60);
    b.e.lieu.Lieu = "Le Cap";
    Parametres_Ecrire(b.e);  // as page 3's confirmation does
    // Page 1, made again by the opening, reads the set-up back and does not
    // find this name among its places.
    b.t.dialogues.MessageContenant("introuvable");
    b.e.ciel.vue.Ciel_NomsEtoiles = 0;
    b.ciel->CarteDuCiel();
    Form10& p = b.P10();
    const char* attendus[][2] = {{"Text6", " 33"}, {"Text7", " 54"}, {"Text8", "S"},
                                 {"Text9", " 18"}, {"Text10", " 25"}, {"Text11", "E"}};
    for (const auto& a : attendus) EXPECT_EQ(p.LireTexte(a[0]), a[1]) << a[0];
    EXPECT_EQ(b.e.ciel.Ciel_Lieu, b.e.lieu) << "the map starts from the place in force; its fields' changes do not lose the name";
    EXPECT_EQ(b.P9().LireTexte("Text12"), "Le Cap");
    EXPECT_EQ(b.e.ciel.vue.Ciel_NomsEtoiles, -1);
    EXPECT_TRUE(p.Option("Option2")->isChecked()) << "shown as few names";
    EXPECT_TRUE(p.Option("Option4")->isChecked());
    EXPECT_FALSE(p.Option("Option8")->isEnabled());

    // The width from the screen's; "OK" and the lists' frame at the right.
    const double L = 0.9 * 1920 * 15;
    auto px = [](double twips) { return static_cast<int>(std::lround(twips / 15)); };
    EXPECT_EQ(p.Client()->width(), px(L));
    EXPECT_EQ(p.Bouton("Command1")->x(), px(L - (p.Bouton("Command1")->width() * 15 + 500)));
    EXPECT_EQ(p.Widget("Frame3")->x() + p.Widget("Frame3")->width(), px(L - 500));

    const auto villes = Lignes(p.Liste("List1"));
    ASSERT_EQ(villes.size(), 195u);
    EXPECT_EQ(villes[0], " ");
    EXPECT_EQ(villes[1], "Paris");
    const auto constellations = Lignes(p.Liste("List2"));
    ASSERT_EQ(constellations.size(), 88u);
    EXPECT_EQ(constellations[0], "Aigle   Aql");
    EXPECT_EQ(constellations[19], "Chiens de Chasse   CVn");
    EXPECT_EQ(constellations[25], "Courrone Australe   CrA");
    EXPECT_EQ(constellations[66], "Petit Lion   Lmi");
    EXPECT_EQ(constellations[87], "Voiles   Vel");
    std::set<std::string> abreviations;
    for (const std::string& c : constellations) {
        ASSERT_GE(c.size(), 7u);
        EXPECT_EQ(c.substr(c.size() - 6, 3), "   ") << c;
        EXPECT_NE(c[c.size() - 7], ' ') << c;
        abreviations.insert(c.substr(c.size() - 3));
    }
    EXPECT_EQ(abreviations.size(), 88u);
    EXPECT_EQ(p.TabConstellations_Dernier, 87);
    EXPECT_EQ(Lignes(p.Liste("List3")), (std::vector<std::string>{" 0", " 1", " 2", " 3", " 4", " 5", " 6"}));
    EXPECT_EQ(p.Liste("List3")->selectedItems().size(), 0);
}

// A constellation line lights it; "Non" empties both boxes; "Oui" with no
// line picked and a click where the list has no line change nothing.
TEST(Page10, ConstellationAllumee) {
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    Form9& p9 = b.P9();
    QListWidget* liste = p.Liste("List2");
    p.show();
    CliquerLigne(liste, Ligne(liste, "Chiens de Chasse   CVn"));
    EXPECT_EQ(p.LireTexte("Text13"), "CVn");
    EXPECT_EQ(p9.LireTexte("Text1"), "Chiens de Chasse   CVn");
    EXPECT_TRUE(p.Option("Option8")->isChecked());
    EXPECT_TRUE(p.Option("Option8")->isEnabled());
    Cliquer(p9.Bouton("Command3"));
    EXPECT_EQ(b.e.ciel.vue.Ciel_Constellation, "CVN");

    Cliquer(p.Option("Option9"));
    EXPECT_EQ(p.LireTexte("Text13"), "");
    EXPECT_EQ(p9.LireTexte("Text1"), "");
    EXPECT_FALSE(p.Option("Option8")->isChecked());
    Cliquer(p9.Bouton("Command3"));
    EXPECT_EQ(b.e.ciel.vue.Ciel_Constellation, "");

    // "Oui" again picks the line still selected.
    Cliquer(p.Option("Option8"));
    EXPECT_EQ(p.LireTexte("Text13"), "CVn");

    BancCiel c;
    c.Ouvrir();
    Form10& q = c.P10();
    Taper(q.Texte("Text13"), "Ori");
    EXPECT_TRUE(q.Option("Option8")->isEnabled());
    Cliquer(q.Option("Option8"));
    EXPECT_EQ(q.LireTexte("Text13"), "Ori") << "no line picked: the typed name stays";
    EXPECT_EQ(c.P9().LireTexte("Text1"), "");
    q.Liste("List2")->clear();
    q.show();
    QTest::mouseClick(q.Liste("List2")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    q.List2_Click();
    EXPECT_EQ(q.LireTexte("Text13"), "Ori");
    Cliquer(c.P9().Bouton("Command3"));
    EXPECT_EQ(c.e.ciel.vue.Ciel_Constellation, "ORI");
}

TEST(Page10, DrapeauxDesNoms) {
    struct Cas {
        std::vector<const char*> clics;
        int etoiles, constellations;
    };
    const Cas cas[] = {
        {{}, -1, 0},
        {{"Option1"}, -1, 0},
        {{"Option1", "Option6"}, -1, -1},
        {{"Option2"}, 0, 0},
        {{"Option2", "Option6"}, 0, -1},
        {{"Option6", "Option2"}, 0, 0},
        {{"Option6", "Option1"}, -1, 0},
    };
    for (const Cas& c : cas) {
        BancCiel b;
        b.Ouvrir();
        Form10& p = b.P10();
        std::string suite;
        for (const char* o : c.clics) {
            Cliquer(p.Option(o));
            suite += std::string(o) + " ";
        }
        EXPECT_EQ(b.e.ciel.vue.Ciel_NomsEtoiles, c.etoiles) << suite;
        EXPECT_EQ(b.e.ciel.vue.Ciel_NomsConstellations, c.constellations) << suite;
    }
}

// Each colour button gives its colour to page 9's background and to the
// listed options and frames, and to nothing else of page 9.
TEST(Page10, CouleursDeLaCarte) {
    struct Cas {
        const char* bouton;
        long couleur;
        const char* legende;
    };
    const Cas cas[] = {
        {"Command3", 0xFFC0FF, ""},  {"Command2", 0xFFC0C0, ""},  {"Command4", 0xFF0000, "Command4"},
        {"Command5", 0xC0C0FF, ""},  {"Command6", 0x00C000, ""},  {"Command7", 0x0000FF, ""},
        {"Command8", 0xE0E0E0, ""},  {"Command9", 0x0080FF, ""},  {"Command10", 0xFFFF00, ""},
        {"Command11", 0xFF00FF, ""}, {"Command12", 0x000000, "Command12"}, {"Command13", 0xFFFFFF, ""},
    };
    const char* recolores[] = {"Option1", "Option3", "Option4", "Option5", "Option6", "Option7",
                               "Option8", "Option10", "Option11", "Frame1", "Frame2"};
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    Form9& p9 = b.P9();
    int precedent = -1;
    for (const Cas& c : cas) {
        QPushButton* bouton = p.Bouton(c.bouton);
        EXPECT_EQ(bouton->text().toStdString(), c.legende);
        // Each shows its colour, but the plain Command8.
        const bool montre = bouton->styleSheet().contains(CouleurHtml(c.couleur));
        EXPECT_EQ(montre, std::string(c.bouton) != "Command8") << c.bouton;
        EXPECT_LT(precedent, bouton->x()) << "left to right in the table's order";
        precedent = bouton->x();
        Cliquer(bouton);
        EXPECT_EQ(p.CouleurChoisie(), c.couleur) << c.bouton;
        EXPECT_EQ(Fond(p9.Client()), Teinte(c.couleur)) << c.bouton;
        for (const char* nom : recolores) EXPECT_EQ(Fond(p9.Widget(nom)), Teinte(c.couleur)) << c.bouton << nom;
        EXPECT_EQ(Fond(p9.Widget("Option2")), Teinte(0xFFC0FF)) << c.bouton;
        EXPECT_EQ(Fond(p9.Widget("Frame3")), Teinte(0xFFC0FF)) << c.bouton;
        EXPECT_EQ(QColor(b.Image().pixel(3, 3)), QColor(192, 192, 192)) << c.bouton << ": the picture keeps its own";
    }
}

// A town picked: its degrees, minutes and letters into the place fields and
// its name kept; the table's blank first row gives 0.00001 N, 0 and a
// blank name.
TEST(Page10, ChoixDUneVille) {
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    Form9& p9 = b.P9();
    p.show();
    QListWidget* villes = p.Liste("List1");
    CliquerLigne(villes, Ligne(villes, "La Palma (Canaries)  "));
    const char* palma[][2] = {{"Text9", "  17 ° "}, {"Text10", " 52  ' "}, {"Text11", "O"},
                              {"Text6", " 28 ° "},  {"Text7", " 45  ' "},  {"Text8", "N"}};
    for (const auto& a : palma) EXPECT_EQ(p.LireTexte(a[0]), a[1]) << a[0];
    const EtatLieu enVigueur = b.e.lieu;
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Lieu, "La Palma (Canaries)  ");
    EXPECT_EQ(p9.LireTexte("Text12"), "La Palma (Canaries)  ");
    Cliquer(p9.Bouton("Command3"));
    // The map is drawn there; the place in force stays.
    EXPECT_DOUBLE_EQ(b.e.ciel.Ciel_Lieu.Phi, 28.75);
    EXPECT_DOUBLE_EQ(b.e.ciel.Ciel_Lieu.Lg, 17 + 52.0 / 60);
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Lieu, "La Palma (Canaries)  ");
    EXPECT_EQ(b.e.lieu, enVigueur);

    CliquerLigne(villes, 0);
    const char* vide[][2] = {{"Text9", "   ° "}, {"Text10", "   ' "}, {"Text11", "E"},
                             {"Text6", "   ° "}, {"Text7", "   ' "}, {"Text8", "N"}};
    for (const auto& a : vide) EXPECT_EQ(p.LireTexte(a[0]), a[1]) << a[0];
    Cliquer(p9.Bouton("Command3"));
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Phi, 0.00001);
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Lg, 0);
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Lieu, " ");
    EXPECT_EQ(b.e.lieu, enVigueur);
    EXPECT_TRUE(b.t.dialogues.Journal().empty());
}

// A typed place field empties the name: the drawing names the place by its
// coordinates, in its title and in the place box from the next drawing on;
// a town picked gives a name back.
TEST(Page10, LieuTape) {
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    Form9& p9 = b.P9();
    const EtatLieu enVigueur = b.e.lieu;
    Taper(p.Texte("Text6"), "45");
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Lieu, "");
    Cliquer(p9.Bouton("Command3"));
    const std::string nom = "Phi = " + SexaDm(45 + 50.0 / 60) + " Lg = " + SexaDm(-(2 + 20.0 / 60));
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Lieu, nom);
    EXPECT_EQ(p9.LireTexte("Text12"), "");
    Cliquer(p9.Bouton("Command3"));
    EXPECT_EQ(p9.LireTexte("Text12"), nom);
    p.show();
    CliquerLigne(p.Liste("List1"), 1);
    Cliquer(p9.Bouton("Command3"));
    EXPECT_EQ(b.e.ciel.Ciel_Lieu.Lieu, "Paris");
    EXPECT_EQ(p9.LireTexte("Text12"), "Paris");
    EXPECT_EQ(b.e.lieu, enVigueur);
}

TEST(Page10, HeureDeLOrdinateur) {
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    b.e.reglages.DateDuJourPrise = -1;  // the clock was read before in the run
    b.t.horloge.utc = {2027, 1, 2, 3, 4, 5};
    b.t.horloge.local = {2027, 1, 2, 4, 4, 5};
    b.t.horloge.secondes = 4 * 3600 + 4 * 60 + 5;
    Cliquer(p.Bouton("Command14"));
    EXPECT_EQ(b.e.reglages.DateDuJourPrise, -1);
    EXPECT_EQ(p.LireTexte("Text1"), " 2");
    EXPECT_EQ(p.LireTexte("Text2"), " 1");
    EXPECT_EQ(p.LireTexte("Text3"), " 2027");
    EXPECT_EQ(p.LireTexte("Text4"), " 3h.UT ");
    EXPECT_EQ(p.LireTexte("Text5"), " 4 mn ");
    // Drawn with the fields as filled: at the clock's instant, its seconds
    // included.
    const Epoque lue = b.e.reglages.EpoqueEnVigueur;
    Cliquer(b.P9().Bouton("Command3"));
    EXPECT_NEAR(b.e.instant.He, 3 + 4.0 / 60 + 5.0 / 3600, 1e-5);
    EXPECT_EQ(b.e.reglages.EpoqueEnVigueur, lue);
    EXPECT_EQ(b.e.instant.Jo, 2);
}

// The fields as the user may type them: a field that is empty, in letters or
// out of its range (an hour of 99, minutes of 500) is refused with its
// message, and a wrong letter gives the entry's message; either way the last
// map and the instant stay. A number in range draws.
TEST(Page10, ChampsMalRemplis) {
    const std::string hemisphere = "Il y a une ZidIrAdadde lettre pour l''hémisphère.";
    const std::string longitude = "Il y a une ZidIrAdad de lettre pour la longitude";
    struct Cas {
        const char* champ;
        const char* texte;
        std::string message;
        double Jo, Mo, An, He;
    };
    const Cas cas[] = {
        {"Text1", "", "«  » n'est pas un nombre : tapez le jour du mois, par exemple 21", 12, 12, 2026, 22},
        {"Text2", "abc", "« abc » n'est pas un nombre : tapez le mois, par exemple 6", 12, 12, 2026, 22},
        {"Text3", "deux mille", "« deux mille » n'est pas un nombre : tapez l'année, par exemple 2026", 12, 12, 2026,
         22},
        {"Text4", "99", "« 99 » est hors des limites : tapez l'heure UT entre 0 et 24, par exemple 10", 12, 12, 2026,
         22},
        {"Text5", "500", "« 500 » est hors des limites : tapez les minutes entre 0 et 60, par exemple 30", 12, 12,
         2026, 22},
        {"Text5", "45", "", 12, 12, 2026, 22.75},
        {"Text8", "X", hemisphere, 12, 12, 2026, 22},
        {"Text8", "", hemisphere, 12, 12, 2026, 22},
        {"Text11", "Z", longitude, 12, 12, 2026, 22},
        {"Text6", "quarante", "« quarante » n'est pas un nombre : tapez les degrés de latitude, par exemple 48", 12,
         12, 2026, 22},
        {"Text6", "40", "", 12, 12, 2026, 22},
    };
    // One bench on a small screen, the fields put back before each case.
    BancCiel b(1024, 600);
    b.Ouvrir();
    Form10& p = b.P10();
    Form9& p9 = b.P9();
    const ChampsCiel base = b.ciel->LireChamps();
    for (const Cas& c : cas) {
        b.ciel->EcrireInstant(base.Jour, base.Mois, base.An, base.Heure, base.Minutes);
        p.EcrireTexte("Text6", base.LatDegres);
        p.EcrireTexte("Text8", base.LatLettre);
        p.EcrireTexte("Text11", base.LgLettre);
        b.t.systeme.bips = 0;
        Cliquer(p9.Bouton("Command3"));
        const QImage avant = b.Image();
        const double Phi = b.e.ciel.Ciel_Lieu.Phi;
        const EtatLieu enVigueur = b.e.lieu;
        Taper(p.Texte(c.champ), c.texte);
        if (!c.message.empty()) b.t.dialogues.Message(c.message);
        // The instant's julian day is the drawing's working value: read
        // before the click's action ends.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p9.Bouton("Command8"));
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.champ << c.texte;
        const EtatInstant& i = b.e.instant;
        EXPECT_EQ(i.Jo, c.Jo) << c.champ << c.texte;
        EXPECT_EQ(i.Mo, c.Mo) << c.champ << c.texte;
        EXPECT_EQ(i.An, c.An) << c.champ << c.texte;
        EXPECT_DOUBLE_EQ(i.He, c.He) << c.champ << c.texte;
        if (c.message.empty()) {
            EXPECT_DOUBLE_EQ(i.Jj, JourJulienDeLaDate(c.An, c.Mo, c.Jo, c.He)) << c.champ << c.texte;
            EXPECT_NE(b.Image(), avant) << c.champ << c.texte;
            if (std::string(c.champ) == "Text6") {
                EXPECT_DOUBLE_EQ(b.e.ciel.Ciel_Lieu.Phi, 40 + 50.0 / 60);
            }
        } else {
            EXPECT_EQ(b.Image(), avant) << c.champ << c.texte << ": the last map stays";
            EXPECT_EQ(b.e.ciel.Ciel_Lieu.Phi, Phi);
            EXPECT_EQ(b.t.systeme.bips, 1);
        }
        // The map's place is its own: the place in force stays.
        EXPECT_EQ(b.e.lieu, enVigueur) << c.champ << c.texte;
    }
}

// OK refuses a side's field that holds no letter of its axis (a W for the
// latitude, an N for the longitude), the letter named as typed, and keeps
// the page open on that field; with the right letter OK closes it and the
// next view takes the side. Before, such a letter passed OK and only the
// drawing refused it, without naming it.
TEST(Page10, OKRefuseUneLettreQuiNEstPasDeSonAxe) {
    const std::string latitude = " ne convient pas, la lettre est N ou S : tapez la lettre de la latitude, par exemple N";
    const std::string longitude =
        " ne convient pas, la lettre est O (ou W) ou E : tapez la lettre de la longitude, par exemple E";
    struct Cas {
        const char* champ;
        const char* texte;
        std::string message;
        const char* bonne;  // typed next: OK takes it
        double signe;       // of the map's latitude or longitude then
    };
    const Cas cas[] = {
        {"Text8", "W", "« W » : la lettre W" + latitude, "S", -1},
        {"Text8", "o", "« o » : la lettre O" + latitude, "n", 1},
        {"Text8", " E ", "« E » : la lettre E" + latitude, "s", -1},
        {"Text8", "X", "« X »" + latitude, "N", 1},
        {"Text11", "N", "« N » : la lettre N" + longitude, "W", 1},
        {"Text11", "s", "« s » : la lettre S" + longitude, "e", -1},
        {"Text11", "", "«  »" + longitude, "O", 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.champ) + " « " + c.texte + " »");
        BancCiel b;
        b.Ouvrir();
        Form10& p = b.P10();
        p.show();
        Taper(p.Texte(c.champ), c.texte);
        b.t.dialogues.Message(c.message);
        Cliquer(p.Bouton("Command1"));
        ASSERT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(p.Texte(c.champ)->selectedText().toStdString(), c.texte);

        Taper(p.Texte(c.champ), c.bonne);
        const std::size_t boites = b.t.dialogues.Journal().size();
        Cliquer(p.Bouton("Command1"));
        EXPECT_FALSE(p.isVisible());
        Cliquer(b.P9().Bouton("Command3"));
        EXPECT_EQ(b.t.dialogues.Journal().size(), boites);
        const EtatLieu& lieu = b.e.ciel.Ciel_Lieu;
        EXPECT_EQ(std::string(c.champ) == "Text8" ? lieu.Phi > 0 : lieu.Lg > 0, c.signe > 0);
    }
}

// The size list: none selected gives the factor 1, a line its size.
TEST(Page10, TailleDesAstres) {
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    VueDuCiel_Reglages(b.e, *b.ciel);
    EXPECT_EQ(b.e.ciel.vue.Ciel_Taille, 1);
    p.show();
    CliquerLigne(p.Liste("List3"), 3);
    VueDuCiel_Reglages(b.e, *b.ciel);
    EXPECT_DOUBLE_EQ(b.e.ciel.vue.Ciel_Taille, 1.3);
    Cliquer(p.Option("Option3"));
    EXPECT_TRUE(b.ciel->AspectNuitNoire());
    EXPECT_FALSE(p.Option("Option4")->isChecked());
    Cliquer(p.Option("Option4"));
    EXPECT_FALSE(b.ciel->AspectNuitNoire());
}

// The instant fields reach the epoch only once a drawing
// has read them as numbers in their ranges; a refused text stays in its
// field and goes nowhere else.
TEST(Page10, InstantDesChampsVersLEpoque) {
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    const EtatReglages& r = b.e.reglages;
    auto epoque = [&] { return r.EpoqueEnVigueur; };
    const Epoque avant = epoque();
    const Epoque tapee{1999, 8, 7, 5 + 6.0 / 60, true};
    Taper(p.Texte("Text1"), "7");
    p.EcrireTexte("Text2", " 8");
    Taper(p.Texte("Text3"), "1999");
    p.EcrireTexte("Text4", "5");
    Taper(p.Texte("Text5"), "6");
    EXPECT_EQ(epoque(), avant) << "typed, not yet read";
    Cliquer(b.P9().Bouton("Command3"));
    EXPECT_EQ(epoque(), tapee);
    EXPECT_DOUBLE_EQ(b.e.instant.He, 5.1);
    EXPECT_EQ(b.e.instant.An, 1999);
    for (const char* refuse : {"20x6", "1e400"}) {
        Taper(p.Texte("Text3"), refuse);
        b.t.dialogues.MessageContenant(std::string("« ") + refuse + " »");
        Cliquer(b.P9().Bouton("Command3"));
        EXPECT_EQ(p.LireTexte("Text3"), refuse);
        EXPECT_EQ(epoque(), tapee) << refuse;
        EXPECT_EQ(b.e.instant.An, 1999) << refuse;
    }
}

// "OK" goes back to page 9; "X" stops the map and ends the program; the
// close box unloads the page, which a later reading makes again.
TEST(Page10, BoutonsEtFermeture) {
    BancCiel b;
    b.Ouvrir();
    Form10& p = b.P10();
    Form9& p9 = b.P9();
    p.show();
    Cliquer(p.Bouton("Command1"));
    EXPECT_FALSE(p.isVisible());
    EXPECT_TRUE(p9.isVisible());

    p.EcrireTexte("Text1", "25");
    p.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(b.ciel->Page10Chargee(), nullptr);
    b.e.reglages.EpoqueEnVigueur.Jo = 3;
    Cliquer(p9.Bouton("Command3"));
    ASSERT_NE(b.ciel->Page10Chargee(), nullptr);
    EXPECT_EQ(b.P10().LireTexte("Text1"), " 3") << "made again with its load step";
    EXPECT_EQ(b.e.instant.Jo, 3);

    Cliquer(p9.Option("Option3"));
    Cliquer(b.P10().Bouton("Command15"));
    EXPECT_EQ(b.quitte, 1);
    EXPECT_FALSE(b.ciel->Minuterie().isActive());
    EXPECT_EQ(b.t.systeme.bips, 1);
    EXPECT_TRUE(p9.Option("Option1")->isChecked());
}
