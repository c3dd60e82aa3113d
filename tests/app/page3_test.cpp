// Page 3 driven offscreen: fields set, buttons, lists and options clicked, the
// texts written back and the boxes asked checked against the script.
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "app/actions_enregistrees.h"
#include "app/dispatch.h"
#include "app/mes_lieux.h"
#include "app/parametres.h"
#include "banc_pages.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "dial/nombres_champs.h"
#include "support/latitudes_tapees.h"
#include "support/textes_compares.h"

using namespace banc;

namespace {

void Cliquer(Formulaire& f, const std::string& bouton) { QTest::mouseClick(f.Bouton(bouton), Qt::LeftButton); }

void Ecrire(Formulaire& f, const std::string& champ, const std::string& texte) { f.EcrireTexte(champ, texte); }

// Page 1 is loaded first, as at the start of the program (it reads the
// parameters file and the clock).
Form3& Charger(Banc& b) {
    b.P1();
    return b.P3();
}

int Ligne(ComboOuvert* c, const std::string& nom) {
    for (int i = 0; i < c->Liste()->count(); ++i)
        if (c->Liste()->item(i)->text().toStdString() == nom) return i;
    return -1;
}

}  // namespace

TEST(Page3, ChargementRappelleLieuEtEpoque) {
    Banc b;
    Form3& p = Charger(b);
    EXPECT_EQ(p.windowTitle().toStdString(), " Saisie époque et lieu géographique,     page 3");
    // The recall writes the latitude with its own texts; the no-zone option
    // then rewrites the longitude from the town table.
    EXPECT_EQ(Texte(p, "Text12"), " 48.83333 °   N");
    EXPECT_EQ(Texte(p, "Text13"), "-2.33717°   E");
    EXPECT_EQ(Texte(p, "Text14"), "Paris");
    const TextesEpoque epoque = TextesDeLEpoque(b.e.reglages.EpoqueEnVigueur);
    EXPECT_EQ(Texte(p, "Text1"), epoque.An);
    EXPECT_EQ(Texte(p, "Text1"), " 2026");
    EXPECT_EQ(Texte(p, "Text4"), epoque.Heure);
    EXPECT_EQ(Texte(p, "Text6"), epoque.Secondes);
    EXPECT_TRUE(p.Option("Option5")->isChecked());
    EXPECT_TRUE(p.Option("Option1")->isChecked());
    EXPECT_TRUE(p.Option("Option4")->isChecked());
    EXPECT_FALSE(p.Widget("Command3")->isVisibleTo(&p));
    EXPECT_FALSE(p.Widget("RichTextBox1")->isVisibleTo(&p));
    EXPECT_EQ(Legende(p, "Command13"),
              "       Suite   express                                                      Cmd 13       --->");
    EXPECT_EQ(p.Bouton("Command9")->toolTip().toStdString(), "");
    EXPECT_EQ(p.Texte("Text12")->toolTip().toStdString(),
              "En degrés décimaux, par clavier ou bouton de commande, positif si   NORD");
}

TEST(Page3, ChoixDUneVille) {
    Banc b;
    Form3& p = Charger(b);
    Cliquer(p, "Command5");
    ComboOuvert* c = p.ComboO("Combo1");
    ASSERT_EQ(c->Liste()->count(), 195);
    EXPECT_EQ(c->Liste()->item(0)->text().toStdString(), " ");
    struct Cas {
        std::string ville, latitude, longitude;
    };
    const Cas cas[] = {
        {"Paris", " 48.83333°     N", "-2.33717°     E"},
        {"Buenos Aires (Argentine) ", "-34.6°     S", " 58.36667°     O"},
        {"Ludiver ", " 49.6316°     N", " 1.7261°     O"},
    };
    for (const Cas& k : cas) {
        int i = Ligne(c, k.ville);
        ASSERT_GE(i, 0) << k.ville;
        QTest::mouseClick(c->Liste()->viewport(), Qt::LeftButton, {},
                          c->Liste()->visualItemRect(c->Liste()->item(i)).center());
        if (c->Texte() != k.ville) c->Choisir(i);  // when the row is scrolled out of view
        EXPECT_EQ(Texte(p, "Text12"), k.latitude) << k.ville;
        EXPECT_EQ(Texte(p, "Text13"), k.longitude) << k.ville;
        EXPECT_EQ(Texte(p, "Text14"), k.ville);
        EXPECT_EQ(b.e.lieu.Lieu, k.ville);
        EXPECT_DOUBLE_EQ(b.e.lieu.Phi, LireNombre(k.latitude)) << "read back from the field";
        EXPECT_EQ(b.e.reglages.LieuDejaSaisi, -1);
        EXPECT_TRUE(p.Option("Option5")->isChecked());
    }
    // The blank first row reads as 0 and 0.
    c->Choisir(0);
    EXPECT_EQ(LireNombre(Texte(p, "Text12")), 0);
    EXPECT_EQ(LireNombre(Texte(p, "Text13")), 0);
    EXPECT_EQ(b.e.lieu.Phi, 0);
}

TEST(Page3, ChoixDansMonFichier) {
    Banc b;
    Form3& p = Charger(b);
    Cliquer(p, "Command6");
    QListWidget* l = p.Liste("List1");
    ASSERT_EQ(l->count(), 5);
    // Sorted list: the names in alphabetical order.
    EXPECT_EQ(l->item(0)->text().toStdString(), "Arpajon (91) ");
    auto trouve = l->findItems(QStringLiteral("Maurecourt (78)"), Qt::MatchExactly);
    ASSERT_EQ(trouve.size(), 1);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(trouve[0]).center());
    EXPECT_EQ(Texte(p, "Text12"), " 48.983°     N");
    EXPECT_EQ(Texte(p, "Text13"), "-2.067°     E");
    EXPECT_EQ(Texte(p, "Text14"), "Maurecourt (78)");
    EXPECT_DOUBLE_EQ(b.e.lieu.Lg, -2.067);
}

TEST(Page3, AjouterEtSupprimerLeLieuAffiche) {
    Banc b;
    Form3& p = Charger(b);
    Ecrire(p, "Text14", "Chez moi");
    Ecrire(p, "Text12", " 45.5°     N");
    Ecrire(p, "Text13", "-6°     E");
    b.t.dialogues.Message(Question, Reponse::Oui);
    p.Menu("MnuAjouter")->trigger();
    auto noms = [&] {
        std::vector<std::string> v;
        for (int i = 0; i < p.Liste("List1")->count(); ++i) v.push_back(p.Liste("List1")->item(i)->text().toStdString());
        return v;
    };
    auto v = noms();
    EXPECT_EQ(v.size(), 6u);
    EXPECT_NE(std::find(v.begin(), v.end(), "Chez moi"), v.end());
    // Delete answered No: the file keeps it.
    b.t.dialogues.Message(Question, Reponse::Non);
    p.Menu("MnuSupprimer")->trigger();
    EXPECT_EQ(noms().size(), 6u);
    b.t.dialogues.Message(Question, Reponse::Oui);
    p.Menu("MnuSupprimer")->trigger();
    v = noms();
    EXPECT_EQ(v.size(), 5u);
    EXPECT_EQ(std::find(v.begin(), v.end(), "Chez moi"), v.end());
}

TEST(Page3, CoordonneesTapeesAvecLettreFausse) {
    Banc b;
    Form3& p = Charger(b);
    Ecrire(p, "Text12", "-12.5°     N");
    // A typed sign against the letter: warned about, the typed sign kept.
    Ecrire(p, "Text13", "+3°     E");
    Ecrire(p, "Text14", "Ailleurs");
    b.t.dialogues.Message(Question, Reponse::Oui)
        .Message(" Lettre et signe latitude discordants ou lettre absente")
        .Message(" Lettre et signe longitude  discordants ou lettre absente");
    p.Command3_Click();
    EXPECT_DOUBLE_EQ(b.e.lieu.Phi, -12.5);
    EXPECT_DOUBLE_EQ(b.e.lieu.Lg, 3);
    EXPECT_EQ(b.e.lieu.Lieu, "Ailleurs");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    const std::string lv = Texte(p, "Text7");
    EXPECT_EQ(lv.substr(lv.size() - 2), "°");
    EXPECT_NEAR(LireNombre(lv), 260, 2) << "the Sun's longitude in mid-December";
    // Without a typed sign, the letter gives it: nothing to warn about.
    Ecrire(p, "Text12", "12.5°     s");
    Ecrire(p, "Text13", " 3°     E");
    b.t.dialogues.Message(Question, Reponse::Oui);
    p.Command3_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_DOUBLE_EQ(b.e.lieu.Phi, -12.5);
    EXPECT_DOUBLE_EQ(b.e.lieu.Lg, -3);
}

TEST(Page3, SaisiesRefusees) {
    // Blank coordinates are refused; a field that holds no number, or a
    // number out of its range, is refused with its French message naming
    // the typed text: nothing is committed nor saved and page 1 is not shown.
    const std::string latitudeHors = " » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, "
                                     "par exemple 48.85";
    const std::string longitudeHors =
        " » est hors des limites : tapez la longitude en degrés décimaux, comptée positive vers l'ouest, entre -390 et 390, "
        "par exemple -2.35";
    const std::string anneeHors = " » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026";
    const std::string heureHors = " » est hors des limites : tapez l'heure UT entre 0 et 24, par exemple 10";
    const std::string tropDeNeuf(4000, '9');
    struct Cas {
        std::string lat, lon, an, heure, message;
        bool enregistre;
    };
    const Cas cas[] = {
        {"", "-2°     E", " 2026", " 10", " Remplir les champs de coordonnées géographiques.", false},
        {" 45°     N", "    ", " 2026", " 10", " Remplir les champs de coordonnées géographiques.", false},
        {" 91°     N", "-2°     E", " 2026", " 10", "« 91°     N" + latitudeHors, false},
        {"-95", "-2°     E", " 2026", " 10", "« -95" + latitudeHors, false},
        {" 45°     N", "-2°     E", "", " 10", "«  » n'est pas un nombre : tapez l'année, par exemple 2026", false},
        {" 45°     N", "-2°     E", " 2026", "abc", "« abc » n'est pas un nombre : tapez l'heure UT, par exemple 10",
         false},
        {"abc", "-2°     E", " 2026", " 10",
         "« abc » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85", false},
        // Numbers too large to be a longitude, a year or an hour (before,
        // "-1e400" as the hour made the instant infinite and the reports
        // showed "NaN"; " 999999" hours were taken as they stood).
        {" 45°     N", "1e400", " 2026", " 10", "« 1e400" + longitudeHors, false},
        {" 45°     N", "-1e15", " 2026", " 10", "« -1e15" + longitudeHors, false},
        {" 45°     N", "-2°     E", " 2026", "-1e400", "« -1e400" + heureHors, false},
        // A long text is quoted on one line, cut after 60 characters.
        {" 45°     N", "-2°     E", tropDeNeuf, " 10", "« " + tropDeNeuf.substr(0, 60) + "…" + anneeHors, false},
        {" 45°     N", "-2°     E", " 2026", " 999999", "« 999999" + heureHors, false},
        // A unit that is not the field's own: the other pages, which read
        // each field with its own units, would refuse it (before, "2026 h",
        // " 14 mm" and "45 mn N" were taken here, and page 2 and the sky map
        // refused the epoch and the place proposed to them).
        {" 45°     N", "-2°     E", "2026 h", " 10", "« 2026 h » : « h » ne convient pas après le nombre : tapez l'année, par exemple 2026",
         false},
        {" 45°     N", "-2°     E", " 2026", " 14 mm", "« 14 mm » : « mm » ne convient pas après le nombre : tapez l'heure UT, par exemple 10",
         false},
        {"45 mn N", "-2°     E", " 2026", " 10",
         "« 45 mn N » : « mn » ne convient pas après le nombre : tapez la latitude en degrés décimaux, par exemple 48.85", false},
        // The units the page writes, each in its own field.
        {" 45 °   N", " 2°     O", " 2026", "10h.UT ", " Les  latitude, longitude  géographique, date, heure,  saisies. ",
         true},
        {" 45°     N", "-2°     E", " 2026", " 23", " Les  latitude, longitude  géographique, date, heure,  saisies. ",
         true},
        // An empty hour reads 0.
        {" 45°     N", "-2°     E", " 2026", "", " Les  latitude, longitude  géographique, date, heure,  saisies. ",
         true},
        {" 45°     N", "-2°     E", " 2026", "   ", " Les  latitude, longitude  géographique, date, heure,  saisies. ",
         true},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.lat + "|" + k.lon + "|" + k.an.substr(0, 10) + "|" + k.heure);
        Banc b;
        Form3& p = Charger(b);
        const std::string avant = b.Parametres();
        const double anAvant = b.e.instant.An;
        Ecrire(p, "Text12", k.lat);
        Ecrire(p, "Text13", k.lon);
        Ecrire(p, "Text1", k.an);
        Ecrire(p, "Text4", k.heure);
        b.t.dialogues.Message(k.message);
        Cliquer(p, "Command9");
        EXPECT_TRUE(b.t.dialogues.Epuise());
        if (k.enregistre) {
            EXPECT_NE(b.Parametres(), avant);
            EXPECT_EQ(b.e.instant.An, 2026);
            EXPECT_EQ(b.e.lieu.Phi, 45);
            EXPECT_TRUE(b.P1().isVisible()) << "page 1 shown";
        } else {
            EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
            EXPECT_DOUBLE_EQ(b.e.lieu.Phi, 48 + 50.0 / 60);
            EXPECT_EQ(b.e.instant.An, anAvant);
            EXPECT_EQ(Texte(p, "Text12"), k.lat) << "the field keeps what was typed";
        }
    }
    // Empty hour, minutes and seconds: the hour 0, committed and saved.
    Banc b;
    Form3& p = Charger(b);
    Ecrire(p, "Text12", " 45°     N");
    Ecrire(p, "Text13", "-2°     E");
    for (const char* champ : {"Text4", "Text5", "Text6"}) Ecrire(p, champ, "");
    b.t.dialogues.Message(" Les  latitude, longitude  géographique, date, heure,  saisies. ");
    Cliquer(p, "Command9");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.instant.He, 0);
    EXPECT_EQ(b.e.lieu.Phi, 45);
}

// The advice above the coordinates says what the page takes: a decimal point
// or a decimal comma (before, it said "par point décimal et non virgule"
// while the comma was taken), and a latitude typed with a comma is the same
// latitude.
TEST(Page3, ConseilDeLaVirguleDecimale) {
    Banc b;
    Form3& p = Charger(b);
    EXPECT_EQ(p.Etiquette("Label18")->text().toStdString(),
              "  Degrés décimaux, par point ou virgule décimale    ( La lettre n'est qu'une aide indicative)");
    Ecrire(p, "Text12", " 45,25°     N");
    Ecrire(p, "Text13", "-2,5°     E");
    b.t.dialogues.Message(" Les  latitude, longitude  géographique, date, heure,  saisies. ");
    Cliquer(p, "Command9");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.lieu.Phi, 45.25);
    EXPECT_EQ(b.e.lieu.Lg, -2.5);
}

// Texts typed as the latitude, then the green button and Yes: a text that is
// not a latitude is refused with its French message, nothing is run and the
// parameters file is not touched; a number with blanks, a decimal comma or a
// sign is taken, and saved before the action runs.
TEST(Page3, LatitudesTapeesPuisSuiteExpress) {
    for (const LatitudeTapee& c : LatitudesTapees(" Remplir les champs de coordonnées géographiques.")) {
        SCOPED_TRACE("« " + c.tape + " »");
        Banc b;
        Form3& p = Charger(b);
        b.Rapport("Rapport_Lune_Instant", "L");
        b.e.reglages.Selecteur = 3;
        const std::string avant = b.Parametres();
        ASSERT_FALSE(avant.empty());
        Ecrire(p, "Text12", c.tape);
        Ecrire(p, "Text14", "Agen");
        if (!c.refus.empty()) {
            b.t.dialogues.Message(c.refus);
            Cliquer(p, "Command13");
            EXPECT_TRUE(b.t.dialogues.Epuise());
            EXPECT_TRUE(b.appels.empty());
            EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
            EXPECT_DOUBLE_EQ(b.e.lieu.Phi, 48 + 50.0 / 60);
            EXPECT_EQ(Texte(p, "Text12"), c.tape);
            continue;
        }
        // Typed without its letter N or S: the usual warning, before and after
        // the question.
        b.t.dialogues.Message(" Lettre et signe latitude discordants ou lettre absente")
            .Message(Question, Reponse::Oui)
            .Message(" Lettre et signe latitude discordants ou lettre absente");
        Cliquer(p, "Command13");
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.appels, std::vector<std::string>{"Rapport_Lune_Instant"});
        const auto lu = LireParametres(b.Parametres());
        ASSERT_TRUE(lu);
        EXPECT_EQ(lu->Phi, c.phi);
        EXPECT_EQ(lu->Lieu, "Agen");
        EXPECT_EQ(b.e.lieu.Phi, c.phi);
    }
}

TEST(Page3, HeureDeLOrdinateur) {
    Banc b;
    Form3& p = Charger(b);
    b.t.horloge.utc = {2026, 3, 20, 14, 5, 9};
    b.t.horloge.local = {2026, 3, 20, 15, 5, 9};
    Cliquer(p, "Command2");
    EXPECT_EQ(Texte(p, "Text1"), " 2026");
    EXPECT_EQ(Texte(p, "Text2"), " 3");
    EXPECT_EQ(Texte(p, "Text3"), " 20");
    EXPECT_EQ(Texte(p, "Text4"), " 14h.UT ");
    EXPECT_EQ(Texte(p, "Text5"), " 5 mn ");
    EXPECT_EQ(Texte(p, "Text6"), " 9 s.");
    EXPECT_EQ(b.e.instant.Mo, 3);
    EXPECT_NEAR(b.e.instant.He, 14 + 5 / 60.0 + 9 / 3600.0, 1e-4);
    // Near the March equinox the Sun's longitude is close to 0 (or 360).
    const double lv = LireNombre(Texte(p, "Text7"));
    EXPECT_TRUE(lv < 1 || lv > 359) << lv;
    EXPECT_EQ(b.t.systeme.bips, 1);
    // Zero hour.
    Cliquer(p, "Command7");
    EXPECT_EQ(Texte(p, "Text4"), " 0");
    EXPECT_EQ(Texte(p, "Text5"), " 0");
    EXPECT_EQ(Texte(p, "Text6"), " 0");
}

TEST(Page3, FuseauxLegaux) {
    Banc b;
    Form3& p = Charger(b);
    Ecrire(p, "Text15", "2");
    b.t.dialogues.Message("La longitude sera mesurée à partir du  méridien central du fuseau de raccordement");
    QTest::mouseClick(p.Option("Option6"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text13"), " 27.66283°     O");
    b.t.dialogues.Message("La longitude sera mesurée à partir du méridien central du fuseau de raccordement ");
    QTest::mouseClick(p.Option("Option7"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text13"), "-32.33717°       E");
    EXPECT_EQ(b.t.systeme.bips, 2);
    // Back to no zone: the town's longitude returns, with the Greenwich message.
    b.t.dialogues.Message("La longitude sera mesurée à partir du  Méridien de Greenwich");
    QTest::mouseClick(p.Option("Option5"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text13"), "-2.33717°   E");
    // Unchanged longitude: no message.
    QTest::mouseClick(p.Option("Option5"), Qt::LeftButton);
    // No zone number: back to no zone.
    Ecrire(p, "Text15", "");
    b.t.dialogues.Message("Manque N° fuseau");
    QTest::mouseClick(p.Option("Option6"), Qt::LeftButton);
    EXPECT_TRUE(p.Option("Option5")->isChecked());
    // A zone beyond those in use (-12 to +14), or beyond any number (before,
    // "1e400" made the longitude infinite): refused, back to no zone, the
    // longitude left as it was.
    const std::string horsFuseaux =
        " » est hors des limites : tapez le numéro du fuseau entre -14 et 14, par exemple 2";
    for (const std::string fuseau : {"1e400", "25", "15", "-99999999999999999999"}) {
        Ecrire(p, "Text15", fuseau);
        b.t.dialogues.Message("« " + fuseau + horsFuseaux);
        QTest::mouseClick(p.Option("Option7"), Qt::LeftButton);
        EXPECT_TRUE(p.Option("Option5")->isChecked()) << fuseau;
        EXPECT_EQ(Texte(p, "Text13"), "-2.33717°   E") << fuseau;
        EXPECT_TRUE(std::isfinite(b.e.lieu.Lg)) << fuseau;
    }
    // The largest zone takes the longitude beyond 180 degrees: a longitude the
    // confirmation takes.
    Ecrire(p, "Text15", "14");
    b.t.dialogues.Message("La longitude sera mesurée à partir du  méridien central du fuseau de raccordement");
    QTest::mouseClick(p.Option("Option6"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text13"), " 207.66283°     O");
    EXPECT_EQ(RefusChamp(Texte(p, "Text13"), AttenduLongitudePage3()), "");
}

TEST(Page3, ConvertisseurEtTransfert) {
    Banc b;
    Form3& p = Charger(b);
    // A decimal comma is taken: only the transfer is said.
    const std::string attention =
        "Pour la latitude ou la longitude, cliquer sur l'étiquette correspondante pour transférer. .";
    Ecrire(p, "Text8", "-48");
    Ecrire(p, "Text9", "50");
    Ecrire(p, "Text10", "11");
    b.t.dialogues.Message(attention);
    Cliquer(p, "Command4");
    EXPECT_EQ(Texte(p, "Text11"), " 48.83639");
    b.t.dialogues.Message(attention);
    QTest::mouseClick(p.Option("Option3"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text11"), "-48.83639");
    QTest::mouseClick(p.Etiquette("Label13"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text12"), "-48.83639 °     S");
    QTest::mouseClick(p.Etiquette("Label14"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text13"), "-48.83639 °     E");
    Ecrire(p, "Text11", "                   Txt11");
    QTest::mouseClick(p.Etiquette("Label13"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text12"), "");
    EXPECT_EQ(Texte(p, "Text11"), "");
}

TEST(Page3, VueSexagesimale) {
    Banc b;
    Form3& p = Charger(b);
    Ecrire(p, "Text12", " 48.5");
    Ecrire(p, "Text13", "-2.25");
    Cliquer(p, "Command11");
    EXPECT_EQ(Texte(p, "Text12"), " 48.5°      N");
    EXPECT_EQ(Texte(p, "Text13"), "-2.25°      E");
    EXPECT_TRUE(p.Widget("RichTextBox1")->isVisibleTo(&p));
    const std::string vue = Texte(p, "RichTextBox1");
    EXPECT_EQ(vue, SexaDms(48.5) + "      N" + CrLf + SexaDms(-2.25) + "      E");
    Ecrire(p, "Text12", " 40");
    EXPECT_FALSE(p.Widget("RichTextBox1")->isVisibleTo(&p));
}

TEST(Page3, CentreeSurLEcran) {
    Banc b;
    b.P1().show();
    b.pages.MontrerPage3();
    Form3& p = b.P3();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    // The window with the frame a window manager adds (title bar and
    // borders, which offscreen does not draw).
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint ecart = p.CadreDeLaFenetre().center() - centre;
    EXPECT_LE(std::abs(ecart.x()), 1) << p.geometry().x();
    EXPECT_LE(std::abs(ecart.y()), 1) << p.geometry().y();
}

TEST(Page3, BoutonsDeSortie) {
    Banc b;
    Form3& p = Charger(b);
    Cliquer(p, "Command1");
    Cliquer(p, "Command8");
    EXPECT_EQ(b.quitte, 2);
    p.Menu("MnuRetourPage1")->trigger();
    EXPECT_TRUE(b.P1().isVisible());
}

TEST(Page3, DateZodiacale) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    Form3& p = Charger(b);
    Ecrire(p, "Text1", " 1999");  // typed, not committed: the year stays the epoch's
    // Letters are not a longitude: refused, the date fields left as typed.
    Ecrire(p, "Text7", "abc");
    b.t.dialogues.Message("« abc » n'est pas un nombre : tapez la longitude écliptique du Soleil en degrés, par "
                          "exemple 90");
    QTest::mouseClick(p.Option("Option2"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(Texte(p, "Text7"), "abc");
    EXPECT_EQ(Texte(p, "Text1"), " 1999");
    Ecrire(p, "Text7", "0");
    QTest::mouseClick(p.Option("Option2"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text7"), "0");
    // The March equinox of 2026 falls on the 20th, in the afternoon (UT).
    EXPECT_EQ(Texte(p, "Text3"), " 20");
    EXPECT_EQ(Texte(p, "Text2"), " 3");
    EXPECT_EQ(Texte(p, "Text1"), " 2026");
    EXPECT_EQ(Texte(p, "Text4"), " 14h.UT ");
    const std::string mn = Texte(p, "Text5"), s = Texte(p, "Text6");
    EXPECT_EQ(mn.substr(mn.size() - 4), " mn ");
    EXPECT_EQ(s.substr(s.size() - 3), " s.");
    EXPECT_NEAR(LireNombre(mn), 46, 15);  // 14 h 46 UT published; the core's own model decides
    EXPECT_EQ(b.e.reglages.EpoqueEnVigueur.Jo, 20);
    // The summer solstice, with the clock button while the zodiacal option holds.
    Ecrire(p, "Text7", "90");
    Cliquer(p, "Command2");
    EXPECT_EQ(Texte(p, "Text3"), " 21");
    EXPECT_EQ(Texte(p, "Text2"), " 6");
    EXPECT_NEAR(LireNombre(Texte(p, "Text7")), 90, 0.01);
}

TEST(Page3, DateZodiacaleQueLAnneeNeContientPas) {
    // The common year 2023 ends with the Sun just short of 280.2 degrees, where
    // it began: no date, said so, and the epoch fields stay.
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    Form3& p = Charger(b);
    b.e.reglages.EpoqueEnVigueur.An = 2023;
    Ecrire(p, "Text7", "280.2");
    const std::string jour = Texte(p, "Text3"), heure = Texte(p, "Text4");
    b.t.dialogues.Message(" Pas de date. \r\n  Le Soleil n'atteint pas la longitude écliptique  280.2° pendant "
                          "l'année  2023.");
    QTest::mouseClick(p.Option("Option2"), Qt::LeftButton);
    EXPECT_EQ(Texte(p, "Text3"), jour);
    EXPECT_EQ(Texte(p, "Text4"), heure);
    EXPECT_EQ(b.e.reglages.EpoqueEnVigueur.An, 2023);
    EXPECT_EQ(Texte(p, "Text7"), "280.2");
}

TEST(Page3, ChaqueRouteMontreLEpoqueEnVigueur) {
    // A fresh folder: no epoch set yet in the run. Whatever road opens page 3
    // (a request that reads the clock, one that does not, the menu item of
    // the page, or the page made before by another page), its fields show the
    // computer's clock (12 December 2026, 10 h 30 UT).
    struct Cas {
        const char* menu;
        bool pageDejaFaite;
    };
    for (const Cas c : {Cas{"Mnu_Table_Lune_Annuelle", false}, Cas{"MnuMenir", false},
                        Cas{"MnuInstantChoisi", false}, Cas{"MnuMenir", true}}) {
        SCOPED_TRACE(c.menu);
        Banc b;
        fs::remove(Fichier_Parametres(b.e));
        ASSERT_FALSE(b.e.reglages.EpoqueEnVigueur.Posee);
        EnregistrerActionsCalcul(b.actions);
        // The load step of page 1 in a fresh folder.
        b.t.dialogues.MessageContenant("Création fichier paramètres").MessageContenant("Absence de paramètre");
        b.P1();
        EXPECT_TRUE(b.t.dialogues.Epuise());
        // The place in force is the program's own, which page 3's load step
        // does not look for in the town table nor warn about.
        // The clock gives the epoch from the first start.
        if (c.pageDejaFaite) {
            EXPECT_EQ(Texte(b.P3(), "Text1"), " 2026");
        }
        // The parameters file, found empty at the start, is not read again.
        b.P1().Menu(c.menu)->trigger();
        EXPECT_TRUE(b.t.dialogues.Epuise());
        Form3& p = b.P3();
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(Texte(p, "Text1"), " 2026");
        EXPECT_EQ(Texte(p, "Text2"), " 12");
        EXPECT_EQ(Texte(p, "Text3"), " 12");
        EXPECT_EQ(Texte(p, "Text4"), " 10h.UT ");
        EXPECT_EQ(b.e.instant.An, 2026);
    }
}
