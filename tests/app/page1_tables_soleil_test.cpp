// The yearly Sun tables as a user reaches them: page 1's Tables menu runs five
// of them at once, and three go through page 3's confirmation (codes 1, 28 and
// 29); the report area shows each with its footers.
#include <QTest>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "core/annee_des_tables.h"
#include "core/erreurs.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/textes_compares.h"

using namespace banc;

TEST(Page1TablesSoleil, MenuTablesLanceLesTablesALaFois) {
    struct Cas {
        const char* menu;
        const char* defautAnnee;
        const char* titreHeure;
        std::string debut;  // the table's first line
        std::string fin;    // what ends the report area
        std::string message;
    };
    const Cas cas[] = {
        {"MnuPourPetitCalend_DeEq", " 2027", " De et Eq du T,  an :  2025", CrLf + Tab + " 2025 à ",
         LigneCalcul() + Tab + "          Fin" + CrLf, " A copier et coller dans Word et transformer en tableau"},
        {"Mnu_Equation_du_temps", " 2027", " Eq du T,  an :  2025", "\r\n\t Table de l'équation du Temps.",
         LigneCalcul() + "          Fin" + CrLf + " " + CrLf, ""},
        {"MnuDéclinaisonDuSoleil", " 2026", " Heure UT ", "\r\n\t Table de la déclinaison du Soleil.",
         LigneCalcul() + "          Fin" + CrLf + " " + CrLf, ""},
        {"Mnu_De_et_EQ", " 2027", " De et Eq du T,  an :  2025", CrLf + "\n\t 2025 à ",
         LigneCalcul() + Tab + "          Fin" + CrLf + " " + CrLf, ""},
        {"MnuConversion_Vraie_légale", " 2030", " De et Eq du T,  an :  2025",
         CrLf + CrLf + Tab + "Table de Conversion de l'angle horaire",
         LigneCalcul() + Tab + "          Fin" + CrLf + " " + CrLf, ""},
    };
    for (const Cas& c : cas) {
        Banc b;
        EnregistrerActionsCalcul(b.actions);
        Form1& p = b.P1();
        p.EcrireTexte("RichTextBox1", "avant");
        b.t.dialogues.SaisieContenant("bissextile", "2025").SaisieContenant("Heure U T", "12");
        if (!c.message.empty()) b.t.dialogues.Message(c.message);
        p.Menu(c.menu)->trigger();
        const auto& j = b.t.dialogues.Journal();
        ASSERT_GE(j.size(), 2u) << c.menu;
        EXPECT_EQ(j[0].defaut, c.defautAnnee) << c.menu;
        EXPECT_EQ(j[1].titre, c.titreHeure) << c.menu;
        const std::string zone = Texte(p, "RichTextBox1");
        EXPECT_TRUE(Commence(zone, c.debut)) << c.menu << "\n" << zone.substr(0, 200);
        EXPECT_TRUE(Finit(zone, c.fin)) << c.menu << "\n" << zone.substr(zone.size() - 200);
        EXPECT_FALSE(b.t.systeme.sablier) << c.menu;
        EXPECT_EQ(b.e.noyau.ModePrecis, 0);
    }
}

TEST(Page1TablesSoleil, AnneeRefuseeSansTable) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    Form1& p = b.P1();
    // A year that is not whole is refused and asked again with it proposed;
    // Cancel then leaves no table and the year as it was.
    b.t.dialogues.SaisieContenant("bissextile", "2026.5")
        .Message("« 2026.5 » n'est pas un nombre entier : tapez l'année, par exemple 2026")
        .SaisieContenant("bissextile", "")
        .Message(MessageAnneeAbsente);
    p.Menu("MnuDéclinaisonDuSoleil")->trigger();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().at(2).defaut, "2026.5");
    EXPECT_EQ(Texte(p, "RichTextBox1"), "");
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_FALSE(b.t.systeme.sablier);
    EXPECT_EQ(b.e.noyau.ModePrecis, 0);
    // A year beyond the models' range is refused with the range, never
    // reaching the computation; the year typed next gives the table.
    b.t.dialogues.SaisieContenant("bissextile", "1e400")
        .Message("« 1e400 » est hors des limites : tapez l'année entre -4000 et 8000, par exemple 2026")
        .SaisieContenant("bissextile", "2028")
        .SaisieContenant("Heure U T", "12");
    p.Menu("Mnu_De_et_EQ")->trigger();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    for (const auto& boite : b.t.dialogues.Journal())
        EXPECT_EQ(boite.prompt.find("Abs (Si)"), std::string::npos) << boite.prompt;
    const std::string table = Texte(p, "RichTextBox1");
    EXPECT_NE(table.find("2028"), std::string::npos);
    EXPECT_EQ(table.find("nan"), std::string::npos);
    EXPECT_FALSE(b.t.systeme.sablier);
}

TEST(Page1TablesSoleil, CodesDePage3) {
    struct Cas {
        const char* menu;
        int code;
        const char* objet;
        std::string debut;
    };
    const Cas cas[] = {
        {"Mnu_TP_Soleil", 1, "Pour temps de passage du Soleil", CrLf + Tab + " Table des temps de passage du Soleil."},
        {"MnuInstanPassageAzChoisi", 28, "Pour instant passage  du Soleil à un azimut choisi",
         CrLf + Tab + " Table des instants de passage du Soleil  à l azimut:  " + SexaDm(-60)},
        {"Mnu_tab_Astrolabe", 29, "Table pour astrolabe.", CrLf + "\n\t 2027 à "},
    };
    for (const Cas& c : cas) {
        Banc b;
        Form1& p = RequeteParLaPage3(b, c.menu, c.code, c.objet);
        switch (c.code) {
            case 1:
                b.t.dialogues.SaisieContenant("0 : UT", "0")
                    .MessageContenant("arrondis", Reponse::Non)
                    .Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2026");
                break;
            case 28:
                b.t.dialogues.MessageContenant("arrondis", Reponse::Oui)
                    .Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2026")
                    .SaisieContenant("Azimut choisi", "-60");
                break;
            case 29:
                b.t.dialogues.Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2027")
                    .SaisieContenant("Heure U T", "");
                break;
        }
        // The footer writes the working instant the table leaves: read with
        // one action held open over the click, before the door puts it back.
        std::string dat;
        {
            ActionDeLUtilisateur tenue(b.e);
            QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
            dat = b.e.instant.Dat;
        }
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.code;
        const std::string zone = Texte(p, "RichTextBox1");
        EXPECT_TRUE(Commence(zone, c.debut)) << c.code << "\n" << zone.substr(0, 200);
        // The dispatcher's footer after the table's own closing lines.
        std::string fin;
        if (c.code == 1) fin = "          Fin" + CrLf + "Umbrafex :12/12/2026" + CrLf;
        if (c.code == 28) fin = LigneCalcul() + "          Fin" + CrLf + CrLf + " Umbrafex : " + dat + CrLf;
        if (c.code == 29) fin = LigneCalcul() + Tab + "          Fin" + CrLf + CrLf + " Umbrafex : " + dat + CrLf;
        EXPECT_TRUE(Finit(zone, fin)) << c.code << "\n" << zone.substr(zone.size() - 200);
        EXPECT_TEXTES_EGAUX(zone, b.e.rapport.TexteRapport);
        if (c.code == 28) {
            EXPECT_TRUE(Commence(dat, "Je.31.12.2026")) << dat;
        }
        if (c.code == 29) {
            EXPECT_TRUE(Commence(dat, "Ve.1.1.2027")) << dat;
        }
        // The working year is put back after every table, the astrolabe's
        // typed year included.
        EXPECT_EQ(b.e.instant.An, 2026) << c.code;
        EXPECT_FALSE(b.t.systeme.sablier);
        EXPECT_EQ(b.t.systeme.bips, 2) << "the table's beep and the dispatcher's";
    }
}
