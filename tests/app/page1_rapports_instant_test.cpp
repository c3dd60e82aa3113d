// The report of one instant and the Moon's reports as a user reaches them:
// page 1's menu item arms page 3, its confirm button runs the report, and the
// report area shows the text with the footer of page 3.
#include <QTest>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"
#include "support/textes_compares.h"

using namespace banc;

namespace {

// The epoch typed on page 3: 14 March 2026 at 21 h 30 min UT.
void Epoque(Form3& p3) {
    const char* const champs[6][2] = {{"Text1", "2026"}, {"Text2", "3"},  {"Text3", "14"},
                                      {"Text4", "21"},   {"Text5", "30"}, {"Text6", "0"}};
    for (const auto& c : champs) p3.EcrireTexte(c[0], c[1]);
}

}  // namespace

TEST(Page1RapportsInstant, CodesDePage3AvecLeursPieds) {
    struct Cas {
        const char* menu;
        int code;
        const char* objet;
        std::string debut, fin;  // the report's first and last lines, before page 3's footer
    };
    const std::string S = Tab + std::string(8, ' ');
    const Cas cas[] = {
        {"MnuPlanètes", 2, "Pour positions Soleil et planètes à un instant ",
         CrLf + S + " Levers et couchers du Soleil  calculés pour l'instant où son centre  vrai se  passe",
         " 9 - 12 Décembre      Géminides. " + CrLf + CrLf},
        {"MnuLune_Coo_à_Un_instant", 3, "Pour : Lune, coordonnées à un instant", "Lieu : Paris" + CrLf,
         CrLf + CrLf + CrLf},
        {"MnuPhaseLune", 8, "Dates prochaines phases de la  Lune ",
         CrLf + Tab + "Entrées en phases de la Lune, dates et heures UT ", CrLf + CrLf},
        {"Mnu_H_Vr_Lunaire_T_Moy_Solaire", 9, "Pour table de conversion  H. Vraie Lunaire /  Temps Solaire Moyen ",
         "\r\n\t Table de la correction  Retard  Lune / Soleil Moyen.", Tab + "          Fin" + CrLf},
    };
    for (const Cas& c : cas) {
        Banc b;
        Form1& p = RequeteParLaPage3(b, c.menu, c.code, c.objet);
        EnregistrerRapportsPage1(b.actions, b.pages);
        Epoque(b.P3());
        if (c.code == 2) b.t.dialogues.MessageContenant("Mode de calcul", Reponse::Non);
        if (c.code == 9) b.t.dialogues.SaisieContenant("Heure U T", "0");
        QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.code;
        const std::string zone = Texte(p, "RichTextBox1");
        EXPECT_TRUE(Commence(zone, c.debut)) << c.code << "\n" << zone.substr(0, 200);
        // The report's own end, then page 3's footer.
        const std::string fin = c.fin + "Umbrafex :12/12/2026" + CrLf;
        EXPECT_TRUE(Finit(zone, fin)) << c.code << "\n" << zone.substr(zone.size() - 200);
        EXPECT_TEXTES_EGAUX(zone, b.e.rapport.TexteRapport);
        EXPECT_FALSE(b.t.systeme.sablier) << c.code;
        // The report of one instant keeps the mode chosen for later heights.
        if (c.code == 2) {
            EXPECT_EQ(b.e.noyau.AvecRefraction, 0);
        }
        if (c.code == 8) {
            // The recall of page 3 brings the next epoch forward: ten days
            // before the new Moon that follows the fourth lunation listed
            // (16 May; the next one is on 15 June).
            QTest::mouseClick(b.P3().Bouton("Command10"), Qt::LeftButton);
            EXPECT_EQ(Texte(b.P3(), "Text1"), " 2026");
            EXPECT_EQ(Texte(b.P3(), "Text2"), " 6");
            EXPECT_EQ(Texte(b.P3(), "Text3"), " 5");
            EXPECT_EQ(Texte(b.P3(), "Text6"), " 0 s.");
        }
    }
}

TEST(Page1RapportsInstant, PhasesVidentLaZoneDuRapport) {
    // The page side of the phases report: page 1's report area is emptied
    // before the report computes.
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    EnregistrerRapportsPage1(b.actions, b.pages);
    Form1& p = b.P1();
    p.EcrireTexte("RichTextBox1", "avant");
    b.e.instant.An = 2026;
    b.e.instant.Mo = 3;
    b.e.instant.Jo = 14;
    EXPECT_TRUE(b.actions.Executer(b.e, "Rapport_PhasesLune"));
    EXPECT_EQ(Texte(p, "RichTextBox1"), "");
    EXPECT_NE(b.e.rapport.TexteRapport.find("Nouvelle Lune"), std::string::npos);
}

TEST(Page1RapportsInstant, AnneesLointainesParLaPage3) {
    // A year at the ends of the years the models hold for: page 3 warns of
    // the far date, and the reports of one instant, the planets' and the
    // Moon's, end with their footer. A year beyond them is refused at page 3
    // with the accepted range, and no report is made.
    struct Cas {
        const char* menu;
        const char* an;
        bool planetes;
        bool refusee;
    };
    const Cas cas[] = {{"MnuPlanètes", "8000", true, false},
                       {"MnuPlanètes", "-4000", true, false},
                       {"MnuLune_Coo_à_Un_instant", "8000", false, false},
                       {"MnuPhaseLune", "-3000", false, false},
                       {"MnuPlanètes", "1000000", true, true},
                       {"MnuLune_Coo_à_Un_instant", "-1000000000000", false, true}};
    for (const Cas& c : cas) {
        Banc b;
        EnregistrerActionsCalcul(b.actions);
        EnregistrerRapportsPage1(b.actions, b.pages);
        Form1& p = b.P1();
        p.Menu(c.menu)->trigger();
        Epoque(b.P3());
        b.P3().EcrireTexte("Text1", c.an);
        const std::string avant = Texte(p, "RichTextBox1");
        if (c.refusee) {
            b.t.dialogues.Message(std::string("« ") + c.an +
                                  " » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026");
        } else {
            b.t.dialogues.Message(MessageAnneeEloignee).Message(Question, Reponse::Oui);
            if (c.planetes) b.t.dialogues.MessageContenant("Mode de calcul", Reponse::Oui);
        }
        QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.an;
        if (c.refusee) {
            EXPECT_EQ(Texte(p, "RichTextBox1"), avant) << c.an;
            EXPECT_EQ(b.t.dialogues.Journal().back().titre, TitreSaisieRefusee);
        } else {
            EXPECT_TRUE(Finit(Texte(p, "RichTextBox1"), "Umbrafex :12/12/2026" + CrLf)) << c.an;
        }
    }
}
