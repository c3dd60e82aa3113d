// Page 1's help and reference texts and its two workshop tables, offscreen:
// each item fills the report area, which Copier, Imprimer and Cmd 14 then
// use; the help comes after the parameters file's own messages, the other
// four read no parameters file and leave the set-up alone.
#include <QTest>
#include <functional>

#include "app/actions_enregistrees.h"
#include "banc_pages.h"
#include "core/textes.h"
#include "texts/bibliographie.h"
#include "texts/devises.h"
#include "texts/generalites.h"
#include "texts/tables_arithmetiques.h"

using namespace banc;

namespace {

const std::string kCopie = "copié dans le presse papier";

struct BancTextes : Banc {
    BancTextes() { EnregistrerActionsCalcul(actions); }
    void Aide() { QTest::mouseClick(P1().Bouton("Command1"), Qt::LeftButton); }
    std::string Zone() { return Texte(P1(), "RichTextBox1"); }
};

}  // namespace

TEST(Page1Textes, CinqElementsCopierImprimerReafficher) {
    BancTextes b;
    Form1& p = b.P1();
    struct Cas {
        std::string nom;
        std::string texte;
    };
    const Cas cas[] = {
        {"Command1", TexteGeneralites()},
        {"MnuBibliographie", TexteBibliographie()},
        {"MnuDevises", TexteDevises()},
        {"Mnu_345", TexteTriangles345()},
        {"MnutableMultiplication", TexteTableOperations(2)},
    };
    for (const Cas& c : cas) {
        p.EcrireTexte("RichTextBox1", "rapport précédent");
        b.e.rapport.TexteRapport = "rapport précédent";
        if (c.nom == "MnutableMultiplication") b.t.dialogues.Saisie(InvitationGenreTable, GenreTablePropose);
        if (c.nom == "Command1") b.Aide();
        else p.Menu(c.nom)->trigger();
        EXPECT_EQ(b.Zone(), c.texte) << c.nom;
        EXPECT_EQ(b.e.rapport.TexteRapport, c.texte) << c.nom;
        b.t.dialogues.MessageContenant(kCopie);
        p.Menu("MnuCopier")->trigger();
        EXPECT_EQ(b.t.pressePapiers.texte, c.texte) << c.nom;
        p.Menu("MnuImprimer")->trigger();
        ASSERT_FALSE(b.t.imprimante.textes.empty());
        EXPECT_EQ(b.t.imprimante.textes.back(), c.texte) << c.nom;
        QTest::mouseClick(p.Bouton("Command11"), Qt::LeftButton);
        EXPECT_EQ(b.Zone(), "");
        QTest::mouseClick(p.Bouton("Command14"), Qt::LeftButton);
        EXPECT_EQ(b.Zone(), c.texte) << c.nom << ": shown again";
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.nom;
    }
    EXPECT_EQ(b.t.imprimante.textes.size(), 5u);
}

TEST(Page1Textes, AideAvecLeReglageEnVigueurSansRelireLeFichier) {
    // The help is shown with the set-up in force: the parameters file, which
    // holds it, is not read again, whatever became of it since.
    BancTextes b;
    b.P1();
    const std::string aide = TexteGeneralites();
    b.Aide();
    EXPECT_EQ(b.Zone(), aide);
    b.e.lieu.Lieu = "Sydney";
    b.e.lieu.Phi = -33.87;
    b.e.lieu.Lg = -151.21;
    b.e.cadran.Typca = 250;
    b.e.plan.Dg = 45;
    Parametres_Ecrire(b.e);
    b.e.rapport.TexteRapport = "autre";
    b.Aide();
    EXPECT_EQ(b.Zone(), aide);
    b.Aide();
    EXPECT_EQ(b.Zone(), aide) << "a second click shows the same text once";

    // The file removed, made unreadable, or no data folder: the help, no
    // message, the set-up in force as it was.
    const std::function<void()> apres[] = {
        [&] { std::filesystem::remove(Fichier_Parametres(b.e)); },
        [&] { std::ofstream(Fichier_Parametres(b.e), std::ios::binary) << "pas,un,fichier,de,paramètres\r\n"; },
        [&] { b.e.reglages.DossierFichiers.clear(); },
    };
    for (const auto& faire : apres) {
        faire();
        b.Aide();
        EXPECT_EQ(b.Zone(), aide);
        EXPECT_EQ(b.e.lieu.Lieu, "Sydney");
        EXPECT_EQ(b.e.plan.Dg, 45);
        EXPECT_EQ(b.e.cadran.Typca, 250);
    }
    EXPECT_TRUE(b.t.dialogues.Epuise());
}

TEST(Page1Textes, ReferencesEtTablesSansLireNiChangerLeReglage) {
    BancTextes b;
    Form1& p = b.P1();
    // No parameters file and a set-up of its own: neither is touched.
    std::filesystem::remove(Fichier_Parametres(b.e));
    b.e.lieu.Lieu = "Quimper";
    b.e.lieu.Phi = 48;
    b.e.cadran.Typca = 900;
    b.e.instant.An = 1999;
    b.e.instant.He = 7.5;
    for (const char* n : {"MnuBibliographie", "MnuDevises", "Mnu_345"}) {
        p.Menu(n)->trigger();
        EXPECT_NE(b.Zone(), "") << n;
    }
    // The kind box: a number that is not 1, 2 or 3, or an empty answer,
    // empties the area, quietly. Text that is not a number is refused and the
    // box asked again: the area shows the next answer's table.
    const std::string Genre = "le genre de table (1 : addition, 2 : multiplication, 3 : exposant)";
    struct Cas {
        std::string reponse;
        std::string texte;
        std::string refus = "", ensuite = "";  // the refusal of `reponse`, the answer typed after it
    };
    const Cas cas[] = {
        {"1", TexteTableOperations(1)},
        {" 3abc", TexteTableOperations(3), "«  3abc » : « abc » ne convient pas après le nombre : tapez " + Genre + ", par exemple 2", "3"},
        {"", ""},
        {"abc", "", "« abc » n'est pas un nombre : tapez " + Genre + ", par exemple 2", "0"},
        {"0", ""},
        {"4", ""},
        {"2.5", ""},
        {"-1", ""},
        {"1e400", TexteTableOperations(2),
         "« 1e400 » est un nombre trop grand : tapez " + Genre + ", par exemple 2",
         "2"}};
    for (const Cas& c : cas) {
        p.EcrireTexte("RichTextBox1", "rapport précédent");
        b.t.dialogues.Saisie(InvitationGenreTable, c.reponse);
        if (!c.refus.empty()) b.t.dialogues.Message(c.refus).Saisie(InvitationGenreTable, c.ensuite);
        p.Menu("MnutableMultiplication")->trigger();
        if (!c.refus.empty()) {
            EXPECT_EQ(b.t.dialogues.Journal().back().defaut, c.reponse) << "the refused text proposed";
        }
        EXPECT_EQ(b.Zone(), c.texte) << "[" << c.reponse << "]";
        EXPECT_EQ(b.e.rapport.TexteRapport, c.texte);
    }
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_FALSE(std::filesystem::exists(Fichier_Parametres(b.e)));
    EXPECT_EQ(b.e.lieu.Lieu, "Quimper");
    EXPECT_EQ(b.e.lieu.Phi, 48);
    EXPECT_EQ(b.e.cadran.Typca, 900);
    EXPECT_EQ(b.e.instant.An, 1999);
    EXPECT_EQ(b.e.instant.He, 7.5);
}
