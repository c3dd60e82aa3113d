// Page 13 driven offscreen (its town and place-file origins and
// destinations, "Calculs", the converters, bad fields), and the two
// great-circle reports through page 3: the azimuth-and-distance block byte
// for byte, the orientation table's header and rows, and the menu items
// chained one after the other, and page 1's area showing the block added.
#include <QScrollBar>
#include <QTextBlock>
#include <cmath>

#include "banc_pages_outils.h"
#include "lignes_rapport.h"

#include "app/dispatch.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/textes.h"

using namespace banc_outils;

namespace {

// A report as page 1's area shows it: its line breaks plain.
QString Affiche(const std::string& t) {
    return QString::fromStdString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

constexpr double Rad = 3.14159265358979323846 / 180;

// Haversine distance on the sphere of 20000/pi km, the test's own.
double Distance(double phi1, double lg1, double phi2, double lg2) {
    const double h = std::pow(std::sin((phi2 - phi1) * Rad / 2), 2) +
                     std::cos(phi1 * Rad) * std::cos(phi2 * Rad) * std::pow(std::sin((lg2 - lg1) * Rad / 2), 2);
    return 2 * (20000 / (180 * Rad)) * std::asin(std::sqrt(h));
}

Form13& Ouvrir(BancOutils& b) {
    b.P1().Menu("MnuP13")->trigger();
    EXPECT_TRUE(b.navigation->Page13Chargee());
    return b.P13();
}

int Compter(const std::string& texte, const std::string& motif) {
    int n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) ++n;
    return n;
}

const std::string Entete = "Lieu origine      \t Lieu éloigné     \tAz.ortho.origine SUD \tArc en Km \t Route  " +
                           std::string(19, ' ') + "\t Les 2 dates L / C  " + std::string(20, ' ') +
                           "\tAmplitude , déclinaison" + CrLf;

}  // namespace

TEST(Page13, OuverteParLeMenuAvecSesListes) {
    BancOutils b;
    Form13& p = Ouvrir(b);
    EXPECT_TRUE(p.isVisible());
    const std::string titre = p.windowTitle().toStdString();
    EXPECT_EQ(titre.substr(0, 26), "Azimut Ortho, Origine SUD,");
    EXPECT_EQ(titre.substr(titre.size() - 7), "Page 13");
    EXPECT_EQ(p.Combo("Combo1")->count(), 195);
    EXPECT_EQ(p.Combo("Combo1")->itemText(1).toStdString(), "Paris");
    QListWidget* l = p.Liste("List2");
    ASSERT_EQ(l->count(), 5);
    EXPECT_EQ(l->item(0)->text().toStdString(), "Arpajon (91) ");
    EXPECT_EQ(l->item(4)->text().toStdString(), "Villemomble (93)");
    EXPECT_EQ(b.e.reglages.Liste_Page13, -1);
    EXPECT_EQ(Legende(p, "Command3"), "  Origine        <-------     Cmd 3");
    EXPECT_EQ(Legende(p, "Command10"), "   Destination      <---         Cmd  10");
    // Shown again: the same page, its fields kept.
    p.EcrireTexte("Text7", "gardé");
    b.P1().Menu("MnuP13")->trigger();
    EXPECT_EQ(&b.P13(), &p);
    EXPECT_EQ(T(p, "Text7"), "gardé");
}

TEST(Page13, VillesDeLaTableEtCalculs) {
    BancOutils b;
    Form13& p = Ouvrir(b);
    p.Combo("Combo1")->setEditText(QStringLiteral("Nouméa"));
    Cliquer(p, "Command3");
    p.Combo("Combo1")->setEditText(QStringLiteral("Paris"));
    Cliquer(p, "Command4");
    EXPECT_EQ(T(p, "Text1"), "-22.2667");
    EXPECT_EQ(T(p, "Text2"), "-166.45");
    EXPECT_EQ(T(p, "Text7"), "Nouméa");
    EXPECT_EQ(T(p, "Text3"), " 48.8333");
    EXPECT_EQ(T(p, "Text4"), "-2.3372");
    EXPECT_EQ(T(p, "Text8"), "Paris");
    {
        // The arc and the azimuth are the computation's working values:
        // compared before the click's action ends.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command5");
        EXPECT_EQ(T(p, "Text6"), TexteNombre(b.e.outils.ArcKm) + " km");
        EXPECT_EQ(T(p, "Text5"), ArrondiTexte(b.e.outils.AzOrtho, 3) + "  (degrés décimaux)");
    }
    const double km = Distance(-22.2667, -166.45, 48.8333, -2.3372);
    EXPECT_NEAR(LireNombre(T(p, "Text6")), km, 0.001);
    EXPECT_NEAR(LireNombre(T(p, "Text9")), km * 1.41, 0.002);
    EXPECT_NEAR(LireNombre(T(p, "Text15")), km * 1.73, 0.002);

    // A name the table does not hold: the message, the fields as they were.
    p.Combo("Combo1")->setEditText(QStringLiteral("Atlantide"));
    b.t.dialogues.Message(MessageVilleAbsente);
    Cliquer(p, "Command3");
    EXPECT_EQ(T(p, "Text1"), "-22.2667");
    EXPECT_EQ(T(p, "Text7"), "Nouméa");
    EXPECT_EQ(b.e.lieu.Lieu, "Paris");
}

TEST(Page13, LieuxDeMonFichier) {
    BancOutils b;
    Form13& p = Ouvrir(b);
    // Nothing picked yet.
    b.t.dialogues.Message(MessageAucunLieuChoisi);
    Cliquer(p, "Command9");
    EXPECT_EQ(T(p, "Text1"), "");
    const EtatLieu enVigueur = b.e.lieu;
    ASSERT_TRUE(CliquerLigne(p.Liste("List2"), "Etampes (91)"));
    EXPECT_EQ(b.e.reglages.Mode_Mon_Fichier, 3);
    Cliquer(p, "Command9");
    ASSERT_TRUE(CliquerLigne(p.Liste("List2"), "Maurecourt (78)"));
    Cliquer(p, "Command10");
    EXPECT_EQ(T(p, "Text1"), " 48.433");
    EXPECT_EQ(T(p, "Text2"), "-2.162");
    EXPECT_EQ(T(p, "Text7"), "Etampes (91)");
    EXPECT_EQ(T(p, "Text3"), " 48.983");
    EXPECT_EQ(T(p, "Text4"), "-2.067");
    EXPECT_EQ(T(p, "Text8"), "Maurecourt (78)");
    Cliquer(p, "Command5");
    EXPECT_NEAR(LireNombre(T(p, "Text6")), Distance(48.433, -2.162, 48.983, -2.067), 0.001);
    // The page's places: the place in force stays.
    EXPECT_EQ(b.e.lieu, enVigueur);
}

TEST(Page13, ConvertisseursEtChampsMalFormes) {
    BancOutils b;
    Form13& p = Ouvrir(b);
    p.EcrireTexte("Text10", "48");
    p.EcrireTexte("Text11", "50");
    p.EcrireTexte("Text12", "11");
    Cliquer(p, "Command6");
    EXPECT_EQ(T(p, "Text13"), " 48.83639 °");
    p.EcrireTexte("Text16", "-2.5");
    Cliquer(p, "Command7");
    EXPECT_EQ(T(p, "Text17"), " -2° 30' 00''  ou  -2h 30m 00s ");
    // Too large: refused with the range, the results kept.
    p.EcrireTexte("Text10", "1e308");
    b.t.dialogues.Message(
        "« 1e308 » est un nombre trop grand : tapez les degrés, par exemple 48");
    Cliquer(p, "Command6");
    EXPECT_EQ(T(p, "Text13"), " 48.83639 °");
    p.EcrireTexte("Text16", "1e308");
    b.t.dialogues.Message("« 1e308 » est un nombre trop grand : tapez la valeur en degrés ou en heures décimaux, par exemple 48.8566");
    Cliquer(p, "Command7");
    EXPECT_EQ(T(p, "Text17"), " -2° 30' 00''  ou  -2h 30m 00s ");
    EXPECT_TRUE(b.t.dialogues.Epuise());

    // A place field empty or in letters is refused, no distance shown; with
    // numbers the course is computed; a latitude beyond 90 degrees is refused
    // with its range, the last course kept.
    p.EcrireTexte("Text1", "");
    p.EcrireTexte("Text2", "0");
    p.EcrireTexte("Text3", "0");
    p.EcrireTexte("Text4", "-30");
    b.t.dialogues.Message("«  » n'est pas un nombre : tapez la latitude en degrés décimaux, par exemple 48.85");
    Cliquer(p, "Command5");
    EXPECT_EQ(T(p, "Text5"), "");
    EXPECT_EQ(T(p, "Text6"), "");
    p.EcrireTexte("Text1", "0");
    p.EcrireTexte("Text2", "abc");
    b.t.dialogues.Message("« abc » n'est pas un nombre : tapez la longitude en degrés décimaux, comptée positive vers "
                          "l'ouest, par exemple -2.35");
    Cliquer(p, "Command5");
    EXPECT_EQ(T(p, "Text6"), "");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    p.EcrireTexte("Text2", "0");
    Cliquer(p, "Command5");
    EXPECT_EQ(T(p, "Text5"), "-90  (degrés décimaux)");
    EXPECT_EQ(T(p, "Text6"), " 3333.333 km");
    p.EcrireTexte("Text3", "95");
    b.t.dialogues.Message("« 95 » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, par "
                          "exemple 48.85");
    Cliquer(p, "Command5");
    EXPECT_EQ(T(p, "Text5"), "-90  (degrés décimaux)");
    EXPECT_EQ(T(p, "Text6"), " 3333.333 km");
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

TEST(Page13, Page1EtCroix) {
    BancOutils b;
    Form13& p = Ouvrir(b);
    Cliquer(p, "Command2");
    EXPECT_TRUE(b.P1().isVisible());
    EXPECT_TRUE(p.isVisible());
    Cliquer(p, "Command1");
    Cliquer(p, "Command8");
    EXPECT_EQ(b.quitte, 2);
}

// ---- The reports through page 3 -------------------------------------------

TEST(GrandCercleParLaPage3, BlocAzimutEtDistance) {
    BancOutils b;
    Form1& p1 = b.P1();
    p1.Menu("MnuAzOrto")->trigger();
    b.Confirmer3();  // the origin: Paris, as page 3 recalls it
    EXPECT_EQ(b.e.reglages.Selecteur, 13);
    b.Lieu3(" 10°     N", " 30°     O", "Loin");
    {
        // The figures against the test's own sphere and bearing (45.8102
        // from the south; -134.1898 from the north): the computation's
        // working values, compared before the action ends.
        ActionDeLUtilisateur tenue(b.e);
        b.Confirmer3();
        EXPECT_NEAR(b.e.outils.ArcKm, Distance(48.83333, -2.33717, 10, 30), 0.001);
        EXPECT_NEAR(b.e.outils.AzOrtho, 45.81021, 1e-4);
    }
    const std::string attendu =
        CrLf + Tab + "Lieu origine : ParisPhi =   48° 50' 00'' " + Tab + " Lg =  -2° 20' " +
        CrLf + Tab + "Lieu éloigné : Loin Phi =   10° 0' 00'' " + Tab + " Lg =   30°  0' " + CrLf +
        Tab + "Ou bien en degrés décimaux : " + CrLf +
        Tab + "Lieu origine : ParisPhi =  48.833" + Tab + " Lg = -2.337" +
        CrLf + Tab + "Lieu éloigné : Loin Phi =  10" + Tab + " Lg =  30" + CrLf +
        "Azimut orthodromique, origine SUD  45.81° W" + Tab + " Arc de grand cercle  terrestre en Km :" +
        " 5253.133km " + Tab + " Route environ :  7406.918 km   " + CrLf +
        "Azimut orthodromique, origine SUD   45° 49' W" + CrLf +
        "Azimut orthodromique, origine NORD -134.19° W" + CrLf +
        "Azimut orthodromique, origine NORD  -134° 11' W" + CrLf + CrLf;
    EXPECT_EQ(b.e.rapport.TexteRapport, attendu);
    EXPECT_EQ(T(p1, "RichTextBox1"), attendu);
    ZoneTexte* zone = p1.Zone("RichTextBox1");
    EXPECT_EQ(zone->verticalScrollBar()->value(), 0);
    // The origin is the current place again, and stays the origin.
    EXPECT_EQ(b.e.lieu.Lieu, "Paris");
    EXPECT_EQ(b.e.reglages.Selecteur, 13);
    // A second distant place adds its block after the first, and the area
    // shows it: the view has left its top, and the new block's first lines
    // are in it.
    b.Lieu3(" 10°     N", " 30°     O", "Loin");
    b.Confirmer3();
    EXPECT_EQ(b.e.rapport.TexteRapport, attendu + attendu);
    EXPECT_GT(zone->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(zone->viewport()->rect().contains(zone->cursorRect()));
    EXPECT_EQ(zone->textCursor().position(), Affiche(attendu).size() - 1);
    EXPECT_NE(zone->textCursor().block().next().text().indexOf(QStringLiteral("Lieu origine : Paris")), -1);
}

TEST(GrandCercleParLaPage3, TableDOrientation) {
    BancOutils b;
    Form1& p1 = b.P1();
    p1.Menu("MnuTabOr")->trigger();
    b.Confirmer3();
    // West-north-west at the horizon, the question cancelled: 0 degrees.
    b.Lieu3(" 45.5°     N", " 73.55°     O", "Montréal (Québec)");
    b.Confirmer3("");
    // Due north: a declination beyond the obliquity, no date.
    b.Lieu3(" 80°     N", "-2.33717°   E", "Nord");
    b.Confirmer3("0° ");
    const std::string r = b.e.rapport.TexteRapport;
    EXPECT_EQ(T(p1, "RichTextBox1"), r);
    ASSERT_EQ(r.substr(0, Entete.size()), Entete);
    EXPECT_EQ(Compter(r, "Lieu origine  "), 1);
    const auto l = LignesDuRapport(r);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_TRUE(Commence(l[1], "Paris             \tMontréal (Québec) \t")) << l[1];
    EXPECT_NE(l[1].find(" et "), std::string::npos);
    EXPECT_TRUE(Commence(l[2], "Paris             \tNord              \t")) << l[2];
    EXPECT_NE(l[2].find("\t" + DatePasTrouvee + std::string(40 - DatePasTrouvee.size(), ' ') + "\t"),
              std::string::npos);
    // The set-up keeps the names as typed.
    EXPECT_EQ(b.e.lieu.Lieu, "Paris");
    EXPECT_EQ(b.e.rapport.LieuOrigine, "Paris");
}

TEST(GrandCercleParLaPage3, ElementsEnchaines) {
    BancOutils b;
    Form1& p1 = b.P1();
    // Item 1, then item 3: the table starts afresh.
    p1.Menu("MnuAzOrto")->trigger();
    b.Confirmer3();
    b.Lieu3(" 10°     N", " 30°     O", "Loin");
    b.Confirmer3();
    ASSERT_NE(b.e.rapport.TexteRapport.find("Azimut orthodromique"), std::string::npos);
    p1.Menu("MnuTabOr")->trigger();
    b.Confirmer3();
    b.Lieu3(" 10°     N", " 30°     O", "Loin");
    b.Confirmer3("5");
    std::string r = b.e.rapport.TexteRapport;
    EXPECT_EQ(r.substr(0, Entete.size()), Entete);
    EXPECT_EQ(r.find("Azimut orthodromique"), std::string::npos);
    EXPECT_EQ(LignesDuRapport(r).size(), 3u);

    // Item 3 again, from another origin: rows go on under the same header.
    p1.Menu("MnuTabOr")->trigger();
    b.Lieu3(" 48.38333°     N", " 4.48333°     O", "Brest");
    b.Confirmer3();
    b.Lieu3(" 10°     N", " 30°     O", "Loin");
    b.Confirmer3("5");
    r = b.e.rapport.TexteRapport;
    EXPECT_EQ(r.substr(0, Entete.size()), Entete);
    EXPECT_EQ(Compter(r, "Lieu origine  "), 1);
    const auto l = LignesDuRapport(r);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1].substr(0, 19), "Paris             \t");
    EXPECT_EQ(l[2].substr(0, 19), "Brest             \t");
    EXPECT_EQ(b.e.lieu.Lieu, "Brest");
}
