// The rise and set tables, the Bedos de Celles tables, the table of equal
// declinations and the standing-stone tool as a user reaches them: a menu item
// of page 1, page 3's confirmation, the questions, and the report area with
// the table's closing lines and the dispatcher's footer.
#include <QTest>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "core/annee_des_tables.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/textes_compares.h"

using namespace banc;

TEST(Page1TablesDuLieu, CodesDePage3) {
    struct Cas {
        const char* menu;
        int code;
        const char* objet;
        std::string debut;  // the report's first line
        std::string fin;    // what ends the report area
        int bips;           // the table's and the dispatcher's
    };
    const std::string fin = LigneCalcul() + "          Fin" + CrLf;
    const Cas cas[] = {
        {"Mnu_Bedos_H_vraie", 6, "Pour : Table Bedos de Celles Az et h aux heures vraies",
         "\r\n\t Tables dites de Bedos de Celles pour cadrans de berger",
         LigneCalcul() + Tab + "          Fin" + CrLf + "Umbrafex :12/12/2026" + CrLf, 2},
        {"MnuBedosUt", 26, "Pour :  Extension table Bedos de Celles aux heures UT",
         "\r\n\t Extension de tables dites de Bedos de Celles", LigneCalcul() + Tab + "          Fin" + CrLf, 2},
        {"MNuSoleil_LeversCouchers", 19, "Pour levers et couchers du Soleil '",
         CrLf + Tab + " Table des levers et couchers locaux." + CrLf, CrLf + CrLf + fin, 2},
        {"MnuLevéCuuchéCadran", 20, "Pour levers et couchers du Soleil sur cadrans",
         CrLf + Tab + " Table des levers et couchers locaux sur terre et sur plan de cadran." + CrLf,
         CrLf + CrLf + CrLf + fin, 2},
        {"Mnudatede2", 27, " Pour l'anneé choisie.", CrLf + Tab + " Table des instants ayant la même déclinaison ",
         CrLf + CrLf + fin, 2},
        {"MnuMenir", 14, "Pour dates lever ou coucher derière  un menhir vu au loin  ", "Paris           " + Tab +
         " Az = " + SexaDm(-90), CrLf, 1},
    };
    for (const Cas& c : cas) {
        Banc b;
        Form1& p = RequeteParLaPage3(b, c.menu, c.code, c.objet);
        DialoguesScriptes& d = b.t.dialogues;
        switch (c.code) {
            case 6:
            case 26: d.Saisie(QuestionAnnee(2026), "2026"); break;
            case 19: d.Saisie(QuestionAnnee(2026), "2026").SaisieContenant("Levers couchers", "1"); break;
            // Page 3's 2026 is the suggested year: no year is asked.
            case 20:
                d.MessageContenant("dimanches", Reponse::Non).MessageContenant("sont-ils exacts", Reponse::Oui);
                break;
            case 27: d.Saisie(QuestionAnnee(2026), "2026").SaisieContenant("Heure U T", "12"); break;
            case 14:
                d.Saisie("Azimut du centre du Soleil : ", " -90")
                    .SaisieContenant("Hauteur observée", "0")
                    .SaisieContenant("soustraire la réfraction", "+0.57593°");
                break;
        }
        QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
        EXPECT_TRUE(d.Epuise()) << c.code;
        const std::string zone = Texte(p, "RichTextBox1");
        EXPECT_TRUE(Commence(zone, c.debut)) << c.code << "\n" << zone.substr(0, 200);
        EXPECT_TRUE(Finit(zone, c.fin)) << c.code << "\n" << zone.substr(zone.size() > 200 ? zone.size() - 200 : 0);
        EXPECT_TEXTES_EGAUX(zone, b.e.rapport.TexteRapport);
        EXPECT_FALSE(b.t.systeme.sablier) << c.code;
        EXPECT_EQ(b.t.systeme.bips, c.bips) << c.code;
        EXPECT_EQ(b.e.instant.An, 2026) << c.code;
    }
}

TEST(Page1TablesDuLieu, PlanSaisiSauvegardeParPage3) {
    // The plane typed after a No to the plane question stays in force, and
    // page 3 saves it with the set-up after the table.
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    b.P1().Menu("MnuLevéCuuchéCadran")->trigger();
    b.t.dialogues.Message(Question, Reponse::Oui)
        .MessageContenant("dimanches", Reponse::Oui)
        .MessageContenant("sont-ils exacts", Reponse::Non)
        .Message("Saisir les paramètres du cadran")
        .Saisie(" Déclinaison gnomonique du plan : ", "12")
        .Saisie(" Inclinaison  gnomonique du plan : ", "75");
    QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.e.plan.Dg, 12);
    EXPECT_EQ(b.e.plan.Z, 75);
    const std::string zone = Texte(b.P1(), "RichTextBox1");
    EXPECT_NE(zone.find(" Déclinaison gnomonique du plan : " + SexaDm(12.0)), std::string::npos);
    EXPECT_NE(zone.find(" Di.6.12.2026 "), std::string::npos) << "the Sundays' table";
    EXPECT_EQ(zone.find(" Lu.7.12.2026 "), std::string::npos);
    // The parameters file read back holds the plane typed.
    EtatDeTest relu;
    AdresseSurDisqueDur(relu.e);
    Parametres_Lire(relu.e);
    EXPECT_EQ(relu.e.plan.Dg, 12);
    EXPECT_EQ(relu.e.plan.Z, 75);
}
