// The calendars as a user reaches them: page 1's Calendriers menu and Tables
// item 12 go through page 3's confirmation (codes 21, 22 and 7), Divers items
// 11 and 12 run at once; the report area shows each with its footers.
#include <QTest>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/textes_compares.h"

using namespace banc;

// Each case opens one calendar from a page 1 item through page 3, queues the boxes that calendar
// asks, confirms with Command13, then checks the report area's first and last text, a phrase
// inside it, its copy in the report text, and the state left afterwards.
TEST(Page1Calendriers, ParLaPage3) {
    struct Cas {
        // The page 1 item triggered, and the selector code the request leaves; the code also picks
        // which answers the switch below queues.
        const char* menu;
        int code;
        const char* objet;
        // These are std::string so they can be built from CrLf, Tab and LigneCalcul(); the area
        // must start with debut and end with fin.
        std::string debut;
        std::string fin;
        const char* contient;
    };
    // The last two cases share code 7: the zodiacal item of Calendriers and Tables item 12 reach
    // the same request with the same caption, and only their opening lines and inner phrase
    // differ.
    const Cas cas[] = {
        {"Mnu_Calendrier_Ordinaire", 21, "Pour calendrier ordinaire français '", "\r\n\t Calendrier ordinaire",
         LigneCalcul() + "          Fin" + CrLf, "Ste Geneviève "},
        {"MnuPrièresIslamiques", 22, "Pour lheures de prières musulmanes",
         CrLf + "        Dates d'entrée en  mois du calendrier musulman",
         LigneCalcul() + "          Fin" + CrLf + CrLf + "Umbrafex :12/12/2026" + CrLf, " Horaires de prières  2027"},
        {"MnuSigne", 7, "Pour Soleil : entrées en tiers de saison (signes du calendrier zodiacal)",
         CrLf + Tab + " CALENDRIER ZODIACAL  DES   TIERS DE SAISON " + CrLf + Tab + " 2027,  PARIS",
         "Umbrafex :12/12/2026" + CrLf, " Fêtes nationales  : "},
        {"Mnu_Entrées_Tiers_de_saion", 7, "Pour Soleil : entrées en tiers de saison (signes du calendrier zodiacal)",
         CrLf + Tab + " CALENDRIER ZODIACAL  DES   TIERS DE SAISON ", "Umbrafex :12/12/2026" + CrLf,
         " Durée du jour vrai : "},
    };
    // A fresh Banc for each case, so the beeps, the queued answers and the working year start anew
    // every time.
    for (const Cas& c : cas) {
        Banc b;
        Form1& p = RequeteParLaPage3(b, c.menu, c.code, c.objet);
        // Answers are queued before the click, in the order the calendar asks them; each types
        // 2027 over the proposed year, code 22 then answers Yes to a message containing "normes
        // moyennes", code 7 answers No to the simplified-answer question.
        switch (c.code) {
            case 21:
                b.t.dialogues.Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2027");
                break;
            case 22:
                b.t.dialogues.Saisie("   Préférer vous l'an  prochain  :  2027", "2027")
                    .MessageContenant("normes moyennes", Reponse::Oui);
                break;
            case 7:
                b.t.dialogues.Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2027")
                    .Message("   OUI pour une réponse simplifiée   : ", Reponse::Non);
                break;
        }
        QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
        // Every queued answer was used by the calendar.
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.menu;
        const std::string zone = Texte(p, "RichTextBox1");
        EXPECT_TRUE(Commence(zone, c.debut)) << c.menu << "\n" << zone.substr(0, 300);
        EXPECT_TRUE(Finit(zone, c.fin)) << c.menu << "\n" << zone.substr(zone.size() - 200);
        EXPECT_NE(zone.find(c.contient), std::string::npos) << c.menu;
        // The area shows exactly the text kept in the report.
        EXPECT_TEXTES_EGAUX(zone, b.e.rapport.TexteRapport);
        // Every calendar leaves the working year as it found it, the
        // zodiacal calendar's typed year included.
        EXPECT_EQ(b.e.instant.An, 2026) << c.menu;
        // 48 + 50/60 gives 48.83333 degrees, the latitude in force before the calendar ran.
        EXPECT_NEAR(b.e.lieu.Phi, 48 + 50.0 / 60, 1e-5) << "the latitude back";
        EXPECT_FALSE(b.t.systeme.sablier);
        // The zodiacal cases leave one beep, the ordinary and prayer calendars two.
        EXPECT_EQ(b.t.systeme.bips, c.code == 7 ? 1 : 2) << c.menu;
    }
}

TEST(Page1Calendriers, DiversALaFois) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    Form1& p = b.P1();
    p.EcrireTexte("RichTextBox1", "avant");
    p.Menu("MnuVend13")->trigger();
    const std::string vendredis = Texte(p, "RichTextBox1");
    EXPECT_TRUE(Commence(vendredis, CrLf + "  Les 100 vendredis 13 à partir de l'an  2025." + CrLf + CrLf + " 2025 : "))
        << vendredis.substr(0, 200);
    EXPECT_NE(vendredis.find(" 2026 : " + Tab + " Ve.13.2.2026  "), std::string::npos);
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_EQ(b.t.systeme.bips, 1);

    p.Menu("MnuPaqPréco")->trigger();
    const std::string listes = Texte(p, "RichTextBox1");
    EXPECT_TRUE(Commence(listes, " De 1920 à 2120" + CrLf + "Pâques précoces (du 22 au 26 mars) : " + CrLf +
                                     "Di.24.3.1940"));
    EXPECT_NE(listes.find(" Ascensions tardives  (en juin) :" + CrLf + "Je.3.6.1943"), std::string::npos);
    EXPECT_TRUE(b.t.dialogues.Journal().empty()) << "neither list asks anything";
}
