// The tools (pages 2, 9 and 10, 11, 12, 13) compute at the place typed on
// their page and leave the place in force alone: the dial drawn after them
// is the one a fresh program draws. A dial entry's box proposes its own
// type's values, never what another type left. Each case is run as the user
// does, in the whole program, every box answered with what it proposes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "catalogue/page4.h"
#include "catalogue/types_cadrans.h"
#include "catalogue/page6.h"
#include "core/erreurs.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "dial/page5.h"
#include "drawing/fichier_xy.h"
#include "skymap/page10.h"
#include "skymap/page9.h"
#include "support/records_xy.h"
#include "tools/page11.h"
#include "tools/page12.h"
#include "tools/page13.h"
#include "tools/page2.h"
#include "dialogues_proposition.h"
#include "pages_du_programme.h"

namespace {

// The saved place: a name the town table does not hold and numbers that page
// 3's fields give back as they are, so that its confirmation, which every
// request goes through, keeps it as it is.
const EtatLieu ChezMoi{"Chez moi", 48.83, -2.33};

struct Programme : ProgrammeEntier {
    DialoguesProposition d;
    Programme() : ProgrammeEntier(d, &ChezMoi) {}

    // Page 1's request, confirmed on page 3.
    void Requete(const std::string& nom) {
        Menu(nom);
        P3().Bouton("Command13")->click();
        Evenements();
    }
    // Page 1's demonstration dial `n`, as its button runs it.
    void Demonstration(int n) {
        ExecuterAction(e, [&] { actions.Executer(e, CadransDemonstration()[static_cast<std::size_t>(n) - 1]); });
        Evenements();
    }
};

int LigneDe(const std::vector<std::string>& lignes, int numero) {
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Numero_De_Ligne(lignes[i]) == numero) return static_cast<int>(i);
    return -1;
}

// The dial in force with its true-time lines, drawn by page 6's express
// button into an emptied point file.
std::string Dessin3030(Programme& p) {
    p.actions.Executer(p.e, ActionPage::EffacerFichierXY);
    p.actions.Executer(p.e, ActionPage::Page6Graphique);
    if (!p.catalogue->Page6Chargee()) return "(page 6 non ouverte)";
    Form6& p6 = p.catalogue->Page6();
    const int ligne = LigneDe(p6.Lignes(), 3030);
    if (ligne < 0) return "(indication 3030 absente)";
    p6.Cocher(ligne, true);
    p6.Bouton("Command9")->click();
    p.Evenements();
    return LireTout(Fichier_XY(p.e));
}

// Page 11's conversion of 15 h 30 true time, and of the Sun's hour, at the
// place typed (43.6, -1.44): its UT shown.
std::string ConversionAilleurs(Programme& p) {
    p.Requete("Mnu_Conversions");
    Form11* f = p.navigation->Page11Chargee();
    if (!f) return "";
    f->EcrireTexte("Text4", "43.6");
    f->EcrireTexte("Text5", "-1.44");
    f->EcrireTexte("Text6", "15");
    f->EcrireTexte("Text7", "30");
    f->Bouton("Command3")->click();
    f->Bouton("Command4")->click();
    return f->LireTexte("Text26");
}

// The sky map opened from page 1 and drawn facing south; the name its
// place box shows.
std::string Carte(Programme& p) {
    p.Requete("MnuCarteDuCiel");
    Form9* f = p.ciel->Page9Chargee();
    if (!f) return "";
    f->Bouton("Command3")->click();
    const std::string lieu = f->LireTexte("Text12");
    f->Bouton("Command16")->click();
    p.Evenements();
    return lieu;
}

}  // namespace

// A conversion at another place, then dial 700: the dial of the saved place,
// as a fresh program draws it.
TEST(LieuDesOutils, ConversionAilleursPuisCadran700CommeUnProgrammeFrais) {
    std::string frais;
    {
        Programme p;
        frais = Dessin3030(p);
    }
    ASSERT_GT(RecordsDuTexte(frais).size(), 150u) << frais.substr(0, 300);
    Programme p;
    EXPECT_NE(ConversionAilleurs(p), "");
    EXPECT_EQ(p.e.lieu, ChezMoi);
    EXPECT_EQ(Dessin3030(p), frais);
}

// The map drawn, demonstration 3 (Ussel, which it saves), the map again: the
// place in force is each time the one the user set, to the last decimal.
TEST(LieuDesOutils, CarteDemonstration3CarteLaissentLeLieuEnVigueur) {
    Programme p;
    EXPECT_EQ(Carte(p), "Chez moi");
    EXPECT_EQ(p.e.lieu, ChezMoi);
    p.Demonstration(3);
    const EtatLieu ussel = p.e.lieu;
    ASSERT_NE(ussel, ChezMoi);
    EXPECT_EQ(ussel.Lieu.substr(0, 5), "Ussel");
    Carte(p);
    EXPECT_EQ(p.e.lieu, ussel);
}

// Every tool's roads, each at a place of its own where it has one: the place
// in force is the same after each, and the road gave its result.
TEST(LieuDesOutils, ChaqueOutilLaisseLeLieuEnVigueur) {
    struct Route {
        std::string nom;
        std::function<std::string(Programme&)> faire;  // a result the road shows
    };
    const std::vector<Route> routes = {
        {"page 2 : auto-test puis lecture d'un mur ailleurs",
         [](Programme& p) -> std::string {
             p.Menu("MnuDg");
             if (!p.planchette->Page2Chargee()) return "";
             Form2& f = p.planchette->Page2();
             f.Bouton("Command9")->click();
             f.Bouton("Command1")->click();
             f.EcrireTexte("Text9", "45");
             f.EcrireTexte("Text10", "-3");
             f.EcrireTexte("Text13", "Mon mur");
             f.Bouton("Command1")->click();
             f.Bouton("Command10")->click();
             return f.LireTexte("Text11");
         }},
        {"page 9 : carte ouverte, lieu tapé et ville choisie sur la page 10, carte animée",
         [](Programme& p) -> std::string {
             p.Requete("MnuCarteDuCiel");
             Form9* f = p.ciel->Page9Chargee();
             if (!f) return "";
             f->Bouton("Command2")->click();
             Form10* g = p.ciel->Page10Chargee();
             if (!g) return "";
             g->EcrireTexte("Text6", " 30 ° ");
             g->EcrireTexte("Text9", " 10 ° ");
             g->Bouton("Command1")->click();
             // Named by its coordinates in the place box from the next drawing on.
             f->Bouton("Command6")->click();
             f->Bouton("Command6")->click();
             const std::string lieu = f->LireTexte("Text12");
             f->Bouton("Command2")->click();
             QListWidget* villes = g->Liste("List1");
             villes->setCurrentRow(villes->count() - 1);
             g->List1_Click();
             g->Bouton("Command1")->click();
             f->Bouton("Command15")->click();
             for (int k = 0; k < 2 && p.ciel->Minuterie().isActive(); ++k) p.ciel->PasAnimation();
             p.ciel->ArreterAnimation();
             f->Bouton("Command16")->click();
             return lieu;
         }},
        {"page 11 : conversions ailleurs, ville choisie, UT de l'ordinateur et horloge",
         [](Programme& p) -> std::string {
             const std::string ut = ConversionAilleurs(p);
             Form11* f = p.navigation->Page11Chargee();
             if (!f) return "";
             QListWidget* villes = f->Liste("List1");
             villes->setCurrentRow(0);
             f->List1_Click();
             f->Bouton("Command7")->click();
             f->Bouton("Command12")->click();
             for (int k = 0; k < 2; ++k) f->Horloge_Timer();
             f->Check1_Click();
             return ut;
         }},
        {"page 12 : exemple 1, le point et la table des astres",
         [](Programme& p) -> std::string {
             p.Requete("MnuFaireLePoint");
             Form12* f = p.navigation->Page12Chargee();
             if (!f) return "";
             f->Bouton("Command1")->click();
             f->Bouton("Command5")->click();
             f->Bouton("Command6")->click();
             return f->LireTexte("Text7");
         }},
        {"page 13 : origine d'une ville, destination de mon fichier, calculs",
         [](Programme& p) -> std::string {
             p.Menu("MnuP13");
             Form13* f = p.navigation->Page13Chargee();
             if (!f) return "";
             f->Combo("Combo1")->setEditText(QStringLiteral("Nouméa"));
             f->Bouton("Command3")->click();
             QListWidget* lieux = f->Liste("List2");
             if (lieux->count() == 0) return "";
             lieux->setCurrentRow(0);
             lieux->item(0)->setSelected(true);
             f->List2_Click();
             f->Bouton("Command10")->click();
             f->Bouton("Command5")->click();
             return f->LireTexte("Text6");
         }},
    };
    for (const Route& r : routes) {
        Programme p;
        // Each request commits page 3's place first: the place in force from then on.
        const std::string resultat = r.faire(p);
        EXPECT_NE(SansBlancsAuxBouts(resultat), "") << r.nom;
        EXPECT_EQ(p.e.lieu, ChezMoi) << r.nom << " : " << p.e.lieu.Lieu << " " << p.e.lieu.Phi << " " << p.e.lieu.Lg;
    }
}

// Page 2's store button puts the reading's place in force, as the user asks,
// with the page's name; the computation before it did not.
TEST(LieuDesOutils, Page2StockerMetLeLieuDuReleveEnVigueur) {
    Programme p;
    p.Menu("MnuDg");
    ASSERT_TRUE(p.planchette->Page2Chargee());
    Form2& f = p.planchette->Page2();
    f.Bouton("Command9")->click();
    f.EcrireTexte("Text9", "45");
    f.EcrireTexte("Text10", "-3");
    f.EcrireTexte("Text13", "Mon mur");
    f.Bouton("Command1")->click();
    EXPECT_NE(SansBlancsAuxBouts(f.LireTexte("Text11")), "");
    EXPECT_EQ(p.e.lieu, ChezMoi);
    f.Bouton("Command7")->click();
    EXPECT_EQ(p.e.lieu, (EtatLieu{"Mon mur", 45, -3}));
}

// After dial 800, whose entry leaves its wires' distance in Va1, the
// shepherd's dial 2050 taken with every proposal has the width of its own
// default, whichever road leads to its entry: page 4's hand-over, or a type
// picked on page 4 and page 5's commit.
TEST(ProposeesDuType, LargeurDuBergerApresLeCadran800) {
    struct Road {
        std::string nom;
        bool remise;  // page 4's hand-over; else its pick and page 5's commit
    };
    for (const Road& r : {Road{"remise de la page 4", true}, Road{"choix de la page 4, validation de la page 5", false}}) {
        Programme p;
        auto saisir = [&p](int type, bool remise) {
            p.P1().Bouton("Command9")->click();
            Form4& p4 = p.catalogue->Page4();
            QListWidget* l = p4.Liste("List1");
            l->clearSelection();
            l->setCurrentRow(-1);
            p4.EcrireTexte("Text2", TexteNombreSansBlanc(type));
            p4.Bouton(remise ? "Command7" : "Command4")->click();
            p.Evenements();
            ASSERT_TRUE(p.cadran->Page5Chargee());
            Form5& p5 = p.cadran->Page5();
            p5.EcrireTexte("Text3", "-28");
            p5.EcrireTexte("Text4", "90");
            p5.Bouton("Command3")->click();
            p5.Bouton("Command5")->click();
            p.Evenements();
        };
        saisir(800, true);
        ASSERT_EQ(p.e.cadran.Typca, 800) << r.nom;
        ASSERT_NE(p.e.dimensions.Va1, 60) << r.nom;
        saisir(2050, r.remise);
        ASSERT_EQ(p.e.cadran.Typca, 2050) << r.nom;
        EXPECT_EQ(p.e.dimensions.Va1, 60) << r.nom;
    }
}
