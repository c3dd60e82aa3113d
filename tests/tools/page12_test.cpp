// Page 12 offscreen: its load step sized to the screen, the worked examples
// with both sides and their messages, the result fields with their letters,
// bad input, the refraction question, the navigation tables in its report
// box, its hand-overs, a round trip through the star table's texts, and the
// roads from page 1 to page 12, the star tables and the refraction tables.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

#include "banc_page12.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "tools/etoiles_listees.h"
#include "tools/globe_essai.h"
#include "tools/navigation.h"
#include "tools/point_deux_astres.h"
#include "tools/tables_refraction.h"
#include "support/qt/colonnes_essai.h"

using namespace banc_page12;

namespace {

const char* const Resultats[4] = {"Text7", "Text8", "Text9", "Text10"};

}  // namespace

TEST(Page12, ChargementALaTailleDeLEcran) {
    struct Cas {
        double largeur, hauteur;  // pixels
    };
    for (const Cas& c : {Cas{1920, 1080}, Cas{1024, 768}}) {
        BancPoint b;
        b.t.systeme.ecran = {c.largeur * 15, c.hauteur * 15};
        b.e.lieu.Phi = 48.83;
        b.e.lieu.Lg = -2.33;
        Form12& p = b.P12();
        EXPECT_EQ(p.windowTitle().toStdString(), " Point géographique par deux astres         Form12");
        const int L = c.largeur * 15 - 100, H = c.hauteur * 15 - 100;
        EXPECT_EQ(p.Client()->size(), QSize(Twips(L), Twips(H)));
        EXPECT_EQ(p.Widget("RichTextBox1")->geometry(),
                  QRect(Twips(300), Twips(5300), Twips(L - 600), Twips(static_cast<int>(H / 2.5))));
        EXPECT_EQ(p.Widget("Text13")->geometry(), QRect(Twips(300), Twips(4925), Twips(L - 600), Twips(375)));
        EXPECT_EQ(p.LireTexte("Text11"), SexaDm(48.83));
        EXPECT_EQ(p.LireTexte("Text12"), SexaDm(-2.33));
        EXPECT_TRUE(p.Option("Option1")->isChecked());
        // Every control stays inside the page, above the report box.
        for (const char* nom : {"Command4", "Command5", "Command6", "Command8", "Command9", "Command12", "Frame3",
                                "Frame4"}) {
            const QRect r = p.Widget(nom)->geometry();
            EXPECT_LE(r.right(), p.Client()->width()) << nom;
            EXPECT_LT(r.bottom(), Twips(4925)) << nom;
        }
        // The place shown is the one of the load step; a later place changes
        // the course of the next fix but not these fields.
        b.e.lieu.Phi = 10;
        b.P12().Montrer();
        EXPECT_EQ(p.LireTexte("Text11"), SexaDm(48.83));
    }
}

TEST(Page12, ExemplesDesDeuxCotes) {
    struct Cas {
        int exemple, cote;
        double phi, lg;
        std::string n, w;
    };
    const Cas cas[] = {
        {1, 1, 45.874, 3.964, "  N", "  W"},    {1, -1, 39.950, 30.578, "  N", "  W"},
        {2, 1, 19.992, -34.282, "  N", "  E"},  {2, -1, -17.244, -64.998, "  S", "  E"},
        {3, 1, 48.8334, -2.3371, "  N", "  E"}, {3, -1, 36.7157, -16.3929, "  N", "  E"},
    };
    BancPoint b;
    Form12& p = b.P12();
    int bips = 0;
    for (const Cas& c : cas) {
        b.t.dialogues.Message(MessageExemplePoint(c.exemple));
        Cliquer(p, "Command" + std::to_string(c.exemple));
        EXPECT_EQ(b.t.dialogues.Journal().back().titre, "EXEMPLE");
        EXPECT_EQ(b.t.dialogues.Journal().back().boutons, Boutons::OK);
        const auto champs = ChampsExemplePoint(c.exemple);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(p.LireTexte("Text" + std::to_string(i + 1)), champs[i]);
        b.Cote(c.cote);
        // The course's arc and azimuth are the fix's working values: compared
        // before the click's action ends.
        ActionDeLUtilisateur tenue(b.e);
        Cliquer(p, "Command5");
        const EtatOutils& o = b.e.outils;
        EXPECT_NEAR(o.PhiTrouve, c.phi, 5e-4) << c.exemple << " " << c.cote;
        EXPECT_NEAR(o.LgTrouve, c.lg, 5e-4) << c.exemple << " " << c.cote;
        EXPECT_EQ(o.CoteAstre2, c.cote);
        EXPECT_EQ(p.LireTexte("Text7"), SexaDm(o.PhiTrouve) + c.n);
        EXPECT_EQ(p.LireTexte("Text8"), SexaDm(o.LgTrouve) + c.w);
        // The course from the place in force (Paris of the bench).
        const double arc = g3::Angle(globe_essai::Point(b.e.lieu.Phi, b.e.lieu.Lg), globe_essai::Point(o.PhiTrouve, o.LgTrouve));
        EXPECT_NEAR(o.ArcKm, arc * 20000 / 180, 1e-3);
        EXPECT_EQ(p.LireTexte("Text9"), SexaDm(o.AzOrtho));
        EXPECT_EQ(p.LireTexte("Text10"), ArrondiTexte(o.ArcKm, 3) + "Km");
        EXPECT_EQ(b.t.systeme.bips, ++bips);
    }
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

// A field that is not a number, or beyond its range, is refused with its
// message naming the first such field: no result shown, the last fix kept.
// Two bodies at the same place give no point and say so.
TEST(Page12, MauvaisesSaisies) {
    BancPoint b;
    Form12& p = b.P12();
    const auto fixer = [&] {
        b.t.dialogues.Message(MessageExemplePoint(1));
        Cliquer(p, "Command1");
        Cliquer(p, "Command5");
        ASSERT_FALSE(p.LireTexte("Text7").empty());
    };
    const std::string hauteur = "tapez la hauteur vraie de l'astre en degrés";
    const std::string declinaison = "tapez la déclinaison de l'astre en degrés";
    const std::string angle = "tapez l'angle horaire à Greenwich de l'astre en degrés";
    struct Cas {
        const char* quoi;
        std::array<std::string, 6> champs;
        std::string message;
    };
    const Cas cas[] = {
        {"empty fields", {"", "", "", "", "", ""}, "«  » n'est pas un nombre : " + hauteur + ", par exemple 30"},
        {"letters", {"abc", "N", "ouest", "x", "-", "."}, "« abc » n'est pas un nombre : " + hauteur + ", par exemple 30"},
        {"letters after good fields", {"75", "33", "14", "30", "71", "ouest"},
         "« ouest » n'est pas un nombre : " + angle + ", par exemple 146"},
        {"an altitude beyond 90", {"95", "33", "14", "30", "71", "146"},
         "« 95 » est hors des limites : " + hauteur + " entre -90 et 90, par exemple 30"},
        {"a declination beyond -90", {"75", "33", "14", "30", "-90.5", "146"},
         "« -90.5 » est hors des limites : " + declinaison + " entre -90 et 90, par exemple 33"},
        {"1e308 as a declination", {"75", "1e308", "14", "30", "71", "146"},
         "« 1e308 » est hors des limites : " + declinaison + " entre -90 et 90, par exemple 33"},
        {"1e400 as an altitude", {"75", "33", "14", "1e400", "71", "146"},
         "« 1e400 » est hors des limites : " + hauteur + " entre -90 et 90, par exemple 30"},
        {"1e308 as an hour angle", {"75", "33", "1e308", "30", "71", "146"},
         "« 1e308 » est hors des limites : " + angle + " entre -360 et 360, par exemple 146"},
        {"the same body twice", {"30", "33", "14", "30", "33", "14"}, MessageAstresConfondus},
    };
    for (const Cas& c : cas) {
        fixer();
        const double phi = b.e.outils.PhiTrouve;
        b.Champs(c.champs);
        b.t.dialogues.Message(c.message);
        Cliquer(p, "Command5");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.quoi;
        for (const char* r : Resultats) EXPECT_EQ(p.LireTexte(r), "") << c.quoi << " " << r;
        EXPECT_EQ(b.e.outils.PhiTrouve, phi) << c.quoi;
    }
    // An hour angle of nearly a whole turn still gives a place, with its letters.
    b.Champs({"75", "33", "359.9", "30", "71", "146"});
    Cliquer(p, "Command5");
    const std::string lg = p.LireTexte("Text8");
    EXPECT_TRUE(lg.ends_with("  W") || lg.ends_with("  E")) << lg;
    for (const char* r : Resultats)
        for (const char* mauvais : {"nan", "inf"}) EXPECT_EQ(p.LireTexte(r).find(mauvais), std::string::npos) << r;
    // CLS empties the six fields only.
    Cliquer(p, "Command11");
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(p.LireTexte("Text" + std::to_string(i)), "");
    EXPECT_EQ(p.LireTexte("Text8"), lg);
}

// The refraction of the two altitudes: body 2's altitude that is not a
// number is refused before body 1's is changed; with both numbers, each is
// corrected by the refraction answered (an emptied answer: none).
TEST(Page12, RefractionDesDeuxHauteurs) {
    BancPoint b;
    Form12& p = b.P12();
    b.Champs({" 25.5", "33", "14", "abc", "71", "146"});
    b.t.dialogues.Message("« abc » n'est pas un nombre : tapez la hauteur vraie de l'astre en degrés, par exemple 30");
    Cliquer(p, "Command7");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(p.LireTexte("Text1"), " 25.5");
    EXPECT_EQ(p.LireTexte("Text4"), "abc");

    p.EcrireTexte("Text4", "10");
    b.t.dialogues.Saisie(QuestionRefractionAstre(1, Réfraction_pour_h_observée(25.5)), " .0345")
        .Saisie(QuestionRefractionAstre(2, Réfraction_pour_h_observée(10)), "");
    // The altitude read is the computation's working value.
    ActionDeLUtilisateur tenue(b.e);
    Cliquer(p, "Command7");
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().prompt.substr(0, 41), " Astre 2 : Voulons nous adopter la valeur");
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "Refraction");
    EXPECT_EQ(p.LireTexte("Text1"), " 25.4655");
    EXPECT_EQ(p.LireTexte("Text4"), ArrondiTexte(10, 4));
    EXPECT_EQ(b.e.astre.ha, 10) << "the last altitude read";
}

// What may be typed in an altitude field: a text that is not a number, or
// beyond the range, is refused with its French message and no result is
// shown; a number written with blanks, a decimal comma or a sign gives the
// same fix as the plain number.
TEST(Page12, TextesTapesDansUneHauteur) {
    const std::string quoi = "tapez la hauteur vraie de l'astre en degrés";
    struct Cas {
        std::string tape;
        std::string message;  // empty: accepted
        std::string nombre;   // the plain number it stands for
    };
    const Cas cas[] = {
        {"abc", "« abc » n'est pas un nombre : " + quoi + ", par exemple 30", ""},
        {"", "«  » n'est pas un nombre : " + quoi + ", par exemple 30", ""},
        {" 12,5 ", "", "12.5"},
        {"12.5.3", "« 12.5.3 » n'est pas un nombre : " + quoi + ", par exemple 30", ""},
        {"1e400", "« 1e400 » est hors des limites : " + quoi + " entre -90 et 90, par exemple 30", ""},
        {"20x6", "« 20x6 » n'est pas un nombre : " + quoi + ", par exemple 30", ""},
        {"-", "« - » n'est pas un nombre : " + quoi + ", par exemple 30", ""},
        {"+3", "", "3"},
    };
    for (const Cas& c : cas) {
        BancPoint b;
        Form12& p = b.P12();
        std::array<std::string, 6> champs = ChampsExemplePoint(2);
        std::array<std::string, 4> attendus{};
        double phi = 0, lg = 0;
        if (!c.message.empty()) {
            // A fix shown before: the refused text leaves no result of it.
            b.Champs(champs);
            Cliquer(p, "Command5");
            ASSERT_FALSE(p.LireTexte("Text7").empty());
            phi = b.e.outils.PhiTrouve;
            lg = b.e.outils.LgTrouve;
        } else {
            champs[0] = c.nombre;
            b.Champs(champs);
            Cliquer(p, "Command5");
            for (std::size_t i = 0; i < 4; ++i) attendus[i] = p.LireTexte(Resultats[i]);
            ASSERT_FALSE(attendus[0].empty()) << c.nombre;
            phi = b.e.outils.PhiTrouve;
            lg = b.e.outils.LgTrouve;
            Cliquer(p, "Command11");
            b.e.outils.PhiTrouve = b.e.outils.LgTrouve = 0;
        }
        champs[0] = c.tape;
        b.Champs(champs);
        if (!c.message.empty()) b.t.dialogues.Message(c.message);
        const int bips = b.t.systeme.bips;
        Cliquer(p, "Command5");
        EXPECT_TRUE(b.t.dialogues.Epuise()) << "[" << c.tape << "]";
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.LireTexte(Resultats[i]), attendus[i]) << "[" << c.tape << "]";
        EXPECT_EQ(b.e.outils.PhiTrouve, phi) << "[" << c.tape << "]";
        EXPECT_EQ(b.e.outils.LgTrouve, lg) << "[" << c.tape << "]";
        EXPECT_EQ(b.t.systeme.bips, bips + (c.message.empty() ? 1 : 0)) << "[" << c.tape << "]";
        if (!c.message.empty()) {
            EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
        }
    }
}

TEST(Page12, TablesEtPassages) {
    BancPoint b;
    Form12& p = b.P12();
    b.e.instant = {};
    b.e.instant.An = 2026;
    b.e.instant.Mo = 3;
    b.e.instant.Jo = 20;
    b.e.instant.He = 17;
    Cliquer(p, "Command6");
    EXPECT_EQ(p.LireTexte("RichTextBox1"), b.e.rapport.TexteRapport);
    EXPECT_EQ(b.e.rapport.TexteRapport.rfind(CrLf + SeparateurAstres + "Lieu estimé : Paris" + CrLf, 0), 0u);
    Cliquer(p, "Command8");
    EXPECT_EQ(p.LireTexte("RichTextBox1"), b.e.rapport.TexteRapport);
    EXPECT_EQ(b.e.rapport.TexteRapport.rfind(CrLf + SeparateurEtoiles + "Lieu estimé : Paris" + CrLf, 0), 0u);
    EXPECT_EQ(b.t.systeme.bips, 2);

    b.P12().Montrer();
    Cliquer(p, "Command10");
    EXPECT_TRUE(b.P3().isVisible());
    Cliquer(p, "Command9");
    EXPECT_TRUE(b.P1().isVisible());
    Cliquer(p, "Command4");
    Cliquer(p, "Command12");
    EXPECT_EQ(b.quitte, 2);
}

TEST(Page12, TablesEnColonnesDansSaZone) {
    // The two navigation tables in page 12's own report box (its font): each
    // value of a body's row at the column of its heading.
    BancPoint b;
    Form12& p = b.P12();
    p.Montrer();
    for (const char* bouton : {"Command6", "Command8"}) {
        SCOPED_TRACE(bouton);
        Cliquer(p, bouton);
        const ZoneTexte* zone = p.Zone("RichTextBox1");
        QStringList lignes;
        for (QTextBlock bl = zone->document()->begin(); bl.isValid(); bl = bl.next()) lignes.append(bl.text());
        const colonnes::Bilan bilan = colonnes::VerifierColonnes(lignes, [zone](int i) -> colonnes::Abscisse {
            const QTextBlock bl = zone->document()->findBlockByNumber(i);
            zone->document()->documentLayout()->blockBoundingRect(bl);
            return [bl](int position) {
                const QTextLine t = bl.layout()->lineForTextPosition(position);
                return t.isValid() && t.lineNumber() == 0 ? t.cursorToX(position) : -1e6;
            };
        });
        EXPECT_TRUE(bilan.fautes.empty()) << bilan.fautes.front();
        EXPECT_GE(bilan.rangees, 1);
    }
}

TEST(Page12, AllerRetourParLesTextesDeLaTable) {
    // The star table of the page for a known place, two stars' texts typed as
    // they stand with altitudes of 4 decimals: the place comes back to 0.001.
    using namespace globe_essai;
    using namespace etoiles_listees;
    const Lieu lieu{-33.8688, -151.2093};  // east of Greenwich, south
    BancPoint b;
    Form12& p = b.P12();
    b.e.lieu = {"Estimé", -34, -151};
    b.e.instant.An = 2026;
    b.e.instant.Mo = 7;
    b.e.instant.Jo = 14;
    b.e.instant.He = 11.25;
    Cliquer(p, "Command8");
    const std::vector<EtoileListee> etoiles = EtoilesListees(p.LireTexte("RichTextBox1"));
    const EtoileListee* a = nullptr;
    const EtoileListee* s = nullptr;
    ASSERT_TRUE(DeuxEtoiles(etoiles, lieu, a, s));
    b.Champs({ArrondiTexte(Hauteur(lieu, a->de, a->gha), 4), a->texteDe, a->texteGha,
              ArrondiTexte(Hauteur(lieu, s->de, s->gha), 4), s->texteDe, s->texteGha});
    b.Cote(Cote(lieu, *a, *s));
    Cliquer(p, "Command5");
    EXPECT_NEAR(b.e.outils.PhiTrouve, lieu.phi, 1e-3) << a->nom << " / " << s->nom;
    EXPECT_NEAR(b.e.outils.LgTrouve, lieu.lg, 1e-3);
    EXPECT_TRUE(p.LireTexte("Text7").ends_with("  S"));
    EXPECT_TRUE(p.LireTexte("Text8").ends_with("  E"));
}

TEST(Page12, AtteinteParLaPage1) {
    BancPoint b;
    Form1& p1 = RequeteParLaPage3(b, "MnuFaireLePoint", 23, "Pour point géographique par deux astres et UT ");
    (void)p1;
    QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    ASSERT_TRUE(b.navigation->Page12Chargee());
    EXPECT_TRUE(b.P12().isVisible());
    EXPECT_EQ(b.P12().LireTexte("Text11"), SexaDm(b.e.lieu.Phi));
}

TEST(Page12, TablesDesEtoilesEtDeRefractionAtteintes) {
    struct Cas {
        const char* menu;
        int code;
        const char* objet;
        std::string debut;
    };
    const Cas cas[] = {
        {"Mnu_126_étoiles", 4, "Pour positions de 126 étoiles  à un instant", CrLf + "    \tLieu : "},
        {"Mnu_Table_1628_étoiles", 5, "Pour positions de 1628 étoiles  à un instant", CrLf + "        \tLieu : "},
    };
    for (const Cas& c : cas) {
        BancPoint b;
        Form1& p1 = RequeteParLaPage3(b, c.menu, c.code, c.objet);
        b.t.dialogues.SaisieContenant(" heure UT", "21");
        QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.menu;
        const std::string rapport = Texte(p1, "RichTextBox1");
        EXPECT_TRUE(Commence(rapport, c.debut)) << c.menu;
        EXPECT_NE(rapport.find("Essains de météorites"), std::string::npos);
        EXPECT_TRUE(Finit(rapport, "Umbrafex :12/12/2026" + CrLf)) << c.menu;
        EXPECT_EQ(b.e.noyau.AvecRefraction, 0);
    }
    // The refraction tables run at once from page 1's menu.
    BancPoint b;
    Form1& p1 = b.P1();
    b.t.dialogues.Saisie(QuestionTemperature, "").Saisie(QuestionPression, " 760");
    p1.Menu("Mnu_Réfraction_Atmosphérique")->trigger();
    EXPECT_TRUE(Commence(Texte(p1, "RichTextBox1"), CrLf + Tab + "Réfration  atmosphérique" + CrLf));
    p1.Menu("Mnu_Réfraction_air_eau")->trigger();
    EXPECT_TRUE(Commence(Texte(p1, "RichTextBox1"), CrLf + Tab + " Rétration  passage  air -eau " + CrLf));
    EXPECT_TRUE(b.t.dialogues.Epuise());
}
