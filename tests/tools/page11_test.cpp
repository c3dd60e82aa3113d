// Page 11 driven offscreen: opened by page 1's request through page 3, its
// load step from the clock in UT, the conversion buttons, the clock on its
// timer stepped with the fixed clock (its start, its turns, its stop by the
// box, by the buttons and at midnight, a second start), the computer's UT,
// the town list, a latitude refused, and the way back to page 1.
#include "banc_pages_outils.h"

#include "app/dispatch.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"

using namespace banc_outils;

namespace {

// Page 11 opened as the user does: the menu, page 3's confirmation.
Form11& Ouvrir(BancOutils& b) {
    RequeteParLaPage3(b, "Mnu_Conversions", 18, "Pour horloge tous systèmes d'heures,  lieu et instant");
    b.P3().Command13_Click();
    Form11* p = b.navigation->Page11Chargee();
    EXPECT_NE(p, nullptr);
    return *p;
}

bool Visible(Formulaire& f, const std::string& nom) { return !f.Widget(nom)->isHidden(); }

}  // namespace

TEST(Page11, OuverteParLaPage3EtChargeeDeLHorloge) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.windowTitle().toStdString().substr(0, 20), "Conversions d'heures");
    EXPECT_EQ(p.windowTitle().toStdString().substr(p.windowTitle().size() - 7), "Page 11");
    // The clock's UT date and hour, the confirmed place, winter time.
    EXPECT_EQ(T(p, "Text1"), " 12");
    EXPECT_EQ(T(p, "Text2"), " 12");
    EXPECT_EQ(T(p, "Text3"), " 2026");
    EXPECT_EQ(T(p, "Text4"), " 48.833");
    EXPECT_EQ(T(p, "Text5"), "-2.337");
    EXPECT_EQ(T(p, "Text35"), "Paris");
    EXPECT_EQ(T(p, "Text24"), " 10");
    EXPECT_EQ(T(p, "Text25"), " 30");
    EXPECT_EQ(T(p, "Text33"), " 1");
    EXPECT_EQ(T(p, "Text8"), "");
    EXPECT_EQ(p.Liste("List1")->count(), 195);
    EXPECT_EQ(p.Liste("List1")->item(1)->text().toStdString(), "Paris");
    for (const char* nom : {"Check1", "Command11", "Text34", "Label12", "Text19"})
        EXPECT_FALSE(Visible(p, nom)) << nom;
    // Captions and tool tips of the rows.
    EXPECT_EQ(Legende(p, "Command3"), "Heure vraie ");
    EXPECT_EQ(Legende(p, "Command7"), "H.  temporaire romaine");
    EXPECT_EQ(Legende(p, "Command11"), "Mode horloge par UT  obtenu. ");
    EXPECT_EQ(p.Case("Check1")->text().toStdString(), "Marche / arrêt. ");
    EXPECT_EQ(p.Bouton("Command8")->toolTip().toStdString(), "Heures des étoiles.");
    EXPECT_EQ(p.Texte("Text5")->toolTip().toStdString(), "Longitude, <0 EST Greenwich.");
    // The request's common ending.
    EXPECT_EQ(b.t.systeme.bips, 1);
}

TEST(Page11, ConversionParSonBouton) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    p.EcrireTexte("Text4", "48.83");
    p.EcrireTexte("Text5", "-2.33");
    p.EcrireTexte("Text6", "12");
    p.EcrireTexte("Text7", "0");
    {
        // The equation of time is the conversion's working value: compared
        // before the click's action ends.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command3");
        EXPECT_EQ(T(p, "Text26"), SexaHms(12 + b.e.astre.Eq - 2.33 / 15));
    }
    EXPECT_EQ(T(p, "Text8"), "  12h 0m 00s ");
    EXPECT_EQ(T(p, "Text11"), "  11h 50m 41s ");
    EXPECT_EQ(T(p, "Text20"), " 6ème heure.");
    EXPECT_EQ(T(p, "Text29"), "Sagittaire");
    EXPECT_TRUE(Visible(p, "Check1"));
    EXPECT_TRUE(Visible(p, "Command11"));
    EXPECT_FALSE(p.Case("Check1")->isChecked());
    EXPECT_FALSE(Visible(p, "Text34"));
    // The temporary row has no minutes field: its hour alone.
    p.EcrireTexte("Text18", "3");
    Cliquer(p, "Command7");
    EXPECT_EQ(T(p, "Text20"), " 3ème heure.");
    // Converted at the page's place: the place in force is the one page 3
    // confirmed, its fields untouched: the bench's Paris, to the last decimal.
    EXPECT_EQ(b.e.lieu.Phi, 48 + 50.0 / 60);
    EXPECT_NE(b.e.lieu.Phi, 48.83);
}

TEST(Page11, HorlogeSurSaMinuterie) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    p.EcrireTexte("Text24", "10");
    p.EcrireTexte("Text25", "0");
    Cliquer(p, "Command9");
    b.t.horloge.secondes = 39600.4;  // 11:00:00 by the computer
    Cliquer(p, "Command11");
    EXPECT_TRUE(p.Case("Check1")->isChecked());
    EXPECT_TRUE(p.Minuterie().isActive());
    EXPECT_TRUE(Visible(p, "Text34"));
    EXPECT_TRUE(Visible(p, "Label12"));
    EXPECT_EQ(T(p, "Text34"), "  11h 0m 00s ");
    EXPECT_EQ(T(p, "Text26"), "  10h 0m 00s ");

    // The timer's calls: early (nothing shown), then each second, its
    // seconds with two digits as every result of the page (before, " 1s"
    // beside "00s" and "38s").
    b.t.horloge.secondes = 39600.9;
    p.Horloge_Timer();
    EXPECT_EQ(T(p, "Text26"), "  10h 0m 00s ");
    EXPECT_TRUE(p.Minuterie().isActive());
    b.t.horloge.secondes = 39601.4;
    p.Horloge_Timer();
    EXPECT_EQ(T(p, "Text26"), "  10h 0m 01s ");
    EXPECT_EQ(T(p, "Text34"), "  11h 0m 01s ");
    // A late tick shows the real time elapsed.
    b.t.horloge.secondes = 39611.4;
    p.Horloge_Timer();
    EXPECT_EQ(T(p, "Text26"), "  10h 0m 11s ");

    // A second click starts the one clock again, from the UT last shown.
    b.t.horloge.secondes = 39620.4;
    Cliquer(p, "Command11");
    EXPECT_EQ(T(p, "Text26"), "  10h 0m 11s ");
    b.t.horloge.secondes = 39621.4;
    p.Horloge_Timer();
    EXPECT_EQ(T(p, "Text26"), "  10h 0m 12s ");

    // The user unticks the box: the clock stops, the computer's time hides.
    QTest::mouseClick(p.Case("Check1"), Qt::LeftButton, {}, QPoint(4, p.Case("Check1")->height() / 2));
    EXPECT_FALSE(p.Case("Check1")->isChecked());
    EXPECT_FALSE(p.Minuterie().isActive());
    EXPECT_FALSE(p.Valeurs().HorlogeEnMarche);
    EXPECT_FALSE(Visible(p, "Text34"));
    b.t.horloge.secondes = 39630.4;
    p.Horloge_Timer();
    EXPECT_EQ(T(p, "Text26"), "  10h 0m 12s ");
}

TEST(Page11, HorlogeArreteeParLesAutresBoutons) {
    for (const char* bouton : {"Command10", "Command3", "Command9"}) {
        BancOutils b;
        Form11& p = Ouvrir(b);
        b.t.horloge.secondes = 40000;
        p.EcrireTexte("Text6", "12");
        Cliquer(p, "Command3");
        Cliquer(p, "Command11");
        ASSERT_TRUE(p.Minuterie().isActive());
        Cliquer(p, bouton);
        EXPECT_FALSE(p.Case("Check1")->isChecked()) << bouton;
        EXPECT_FALSE(p.Minuterie().isActive()) << bouton;
        EXPECT_FALSE(p.Valeurs().HorlogeEnMarche) << bouton;
    }
    // "CLS " empties the hours and hides the clock's controls.
    BancOutils b;
    Form11& p = Ouvrir(b);
    p.EcrireTexte("Text6", "12");
    Cliquer(p, "Command3");
    Cliquer(p, "Command10");
    for (const char* nom : {"Text6", "Text8", "Text20", "Text24", "Text32", "Text34"}) EXPECT_EQ(T(p, nom), "") << nom;
    EXPECT_EQ(T(p, "Text33"), " 1");
    EXPECT_FALSE(Visible(p, "Check1"));
    EXPECT_FALSE(Visible(p, "Command11"));
}

TEST(Page11, HorlogeArreteeAMinuitParLOrdinateur) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    p.EcrireTexte("Text24", "22");
    p.EcrireTexte("Text25", "59.9666666666667");
    Cliquer(p, "Command9");
    b.t.horloge.secondes = 86398;  // 23:59:58
    Cliquer(p, "Command11");
    b.t.horloge.secondes = 86399;
    p.Horloge_Timer();
    EXPECT_TRUE(p.Case("Check1")->isChecked());
    // Midnight passed during the wait: that turn is shown, then the stop.
    b.t.horloge.secondes = 0.3;
    p.Horloge_Timer();
    EXPECT_EQ(T(p, "Text26"), "  23h 0m 00s ");
    EXPECT_EQ(T(p, "Text34"), "  0h 0m 00s ");
    EXPECT_FALSE(p.Case("Check1")->isChecked());
    EXPECT_FALSE(p.Minuterie().isActive());
    EXPECT_FALSE(Visible(p, "Text34"));
}

TEST(Page11, UTParLOrdinateurPuisHorloge) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    b.t.horloge.utc = {2026, 12, 12, 14, 45, 30};
    b.t.horloge.secondes = 15 * 3600 + 45 * 60 + 30;
    p.EcrireTexte("Text6", "9");
    Cliquer(p, "Command12");
    EXPECT_EQ(T(p, "Text6"), "");
    EXPECT_EQ(T(p, "Text24"), " 14");
    EXPECT_EQ(T(p, "Text25"), " 45.5");
    EXPECT_EQ(T(p, "Text26"), "  14h 45m 30s ");
    EXPECT_TRUE(p.Case("Check1")->isChecked());
    EXPECT_TRUE(p.Minuterie().isActive());
    EXPECT_EQ(T(p, "Text34"), "  15h 45m 30s ");
}

TEST(Page11, Page1LaFermeEtSaProchaineOuvertureRelitLHorloge) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    b.t.horloge.secondes = 40000;
    Cliquer(p, "Command11");
    ASSERT_TRUE(p.Minuterie().isActive());
    Cliquer(p, "Command2");
    EXPECT_FALSE(p.Case("Check1")->isChecked());
    EXPECT_FALSE(p.Minuterie().isActive());
    EXPECT_EQ(b.navigation->Page11Chargee(), nullptr);
    EXPECT_TRUE(b.P1().isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next showing loads it again, with a new reading of the clock.
    b.t.horloge.utc = {2026, 12, 13, 1, 5, 0};
    ASSERT_TRUE(b.actions.Executer(b.e, ActionPage::Page11));
    Form11& q = b.P11();
    EXPECT_EQ(T(q, "Text1"), " 13");
    EXPECT_EQ(T(q, "Text24"), " 1");
    EXPECT_EQ(T(q, "Text25"), " 5");
    EXPECT_FALSE(Visible(q, "Check1"));
    // Its close box unloads it too, the clock stopped.
    Cliquer(q, "Command11");
    ASSERT_TRUE(q.Minuterie().isActive());
    q.close();
    EXPECT_FALSE(q.Minuterie().isActive());
    EXPECT_EQ(b.navigation->Page11Chargee(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Page11, VilleDeLaListe) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    ASSERT_TRUE(CliquerLigne(p.Liste("List1"), "Nouméa"));
    EXPECT_EQ(T(p, "Text4"), "-22.27");
    EXPECT_EQ(T(p, "Text5"), "-166.45");
    EXPECT_EQ(T(p, "Text35"), "Nouméa");
    EXPECT_EQ(b.e.lieu.Lieu, "Paris");
    EXPECT_EQ(T(p, "Text8"), "");
}

// A latitude beyond the pole is refused at its field with the range: no
// result, and the clock stops on it.
TEST(Page11, LatitudeImpossibleRefusee) {
    auto refus = [](const std::string& t) {
        return "« " + t + " » est hors des limites : tapez la latitude en degrés décimaux entre -90 et 90, "
                          "par exemple 48.85";
    };
    BancOutils b;
    Form11& p = Ouvrir(b);
    p.EcrireTexte("Text4", "95");
    p.EcrireTexte("Text6", "12");
    b.t.dialogues.Message(refus("95"));
    Cliquer(p, "Command3");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(T(p, "Text8"), "");
    EXPECT_FALSE(Visible(p, "Check1"));
    // The clock started from a good display stops on it too.
    p.EcrireTexte("Text4", "45");
    Cliquer(p, "Command3");
    const std::string affiche = T(p, "Text8");
    EXPECT_NE(affiche, "");
    b.t.horloge.secondes = 40000;
    Cliquer(p, "Command11");
    ASSERT_TRUE(p.Minuterie().isActive());
    p.EcrireTexte("Text4", "-91");
    b.t.horloge.secondes = 40001;
    b.t.dialogues.Message(refus("-91"));
    p.Horloge_Timer();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_FALSE(p.Case("Check1")->isChecked());
    EXPECT_FALSE(p.Minuterie().isActive());
}

TEST(Page11, CroixFinissentLeProgramme) {
    BancOutils b;
    Form11& p = Ouvrir(b);
    b.t.horloge.secondes = 40000;
    Cliquer(p, "Command11");
    ASSERT_TRUE(p.Minuterie().isActive());
    Cliquer(p, "Command1");
    EXPECT_EQ(b.quitte, 1);
    EXPECT_FALSE(p.Minuterie().isActive());
    Cliquer(p, "Command13");
    EXPECT_EQ(b.quitte, 2);
}
