// Page 5's commit through the dialogues of the point-style dials and of the
// graphs, offscreen: the default type 700, the spherical cap of unknown
// radius, the conical vase left in its loop, and the graphs' declination.
#include <QTest>

#include "banc_page5.h"
#include "core/nombres.h"
#include "support/textes_compares.h"

using namespace banc_page5;

namespace {

// The commit button, its question answered Yes, then the boxes scripted.
DialoguesScriptes& Question(Banc& b) { return b.t.dialogues.Message(QuestionCommit, Reponse::Oui); }
void Commit(Form5& p) { QTest::mouseClick(p.Bouton("Command3"), Qt::LeftButton); }

}  // namespace

TEST(Page5Familles, CommitDuType700AParis) {
    Banc b;
    Form5& p = b.Remplie(700, "48.83", "-28", "90");
    b.e.dimensions.Unite = 0;
    // Family 2's dialogue asks nothing for 700; the unit box proposes its default.
    Question(b).Saisie(BoiteUnite(" Longueur du style droit."), "40 mm");
    Commit(p);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, " 20 mm");
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "PRIS   POUR   UNITE ");
    const auto lu = b.Lu();
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Typca, 700);
    EXPECT_EQ(lu->Nom_Unite, " Longueur du style droit.");
    EXPECT_EQ(lu->Unite_Defaut, 20);
    EXPECT_EQ(lu->Unite, 40);
    EXPECT_EQ(lu->Echelle, 50);
    EXPECT_EQ(lu->Decalage_Y, 30);  // the inclination 90, divided by 3
    EXPECT_EQ(lu->Dg, -28);
    EXPECT_EQ(lu->Z, 90);
    EXPECT_EQ(p.LireTexte("Text14"), " 50");
    EXPECT_EQ(p.LireTexte("Text15"), " 40");
    EXPECT_EQ(p.CouleurBouton("Command5"), CouleurEtape::Suivante);
    SansNonNombre(p);
}

TEST(Page5Familles, CalotteDeRayonInconnu) {
    Banc b;
    Form5& p = b.Remplie(2150, "48.83", "0", "0");
    Question(b)
        .MessageContenant("Cadran  scaphé, calotte sphérique, ")
        .MessageContenant(" Si le rayon  de la sphère  est  inconnu")
        .SaisieContenant("S'il est connu, donner le rayon de la sphére", "Inconnu")
        .SaisieContenant("Donner en mm la longueur de la flèche", "40")
        .SaisieContenant("Donner en mm la longueur de la corde", "175")
        .Message("Rayon calculé  115.7 mm")
        .MessageContenant("Rayon calculé de la sphère  =  115.7 mm.", Reponse::Oui)
        .Saisie(BoiteUnite(" Rayon de la sphère. "), " 115.7 mm");
    Commit(p);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, " 115.7 mm");
    const auto lu = b.Lu();
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Typca, 2150);
    EXPECT_EQ(lu->Unite, 115.7);
    EXPECT_EQ(lu->Va1, 0.346);
    EXPECT_EQ(lu->Unite_Defaut, 80);
    EXPECT_EQ(lu->Echelle, 70);  // 100 x 80 / 115.7 = 69.1
    EXPECT_EQ(p.LireTexte("Text15"), " 115.7");
    EXPECT_EQ(p.LireTexte("Text16"), ArrondiTexte(0.346, 3));
    SansNonNombre(p);
}

TEST(Page5Familles, AnnulerDansLaBoucleDuVaseConiqueGardeLeCommitPrecedent) {
    Banc b;
    Form5& p = b.Remplie(700, "48.83", "-28", "90");
    Question(b).Saisie(BoiteUnite(" Longueur du style droit."), "25");
    Commit(p);
    const std::string avant = b.Parametres();
    ASSERT_EQ(b.Lu()->Typca, 700);

    b.Remplie(2100, "48.83", "-28", "90");
    Question(b)
        .Message(" Ce cadran peut être envisagé  rempli d'eau")
        .SaisieContenant(" Nous proposons  pour 1/2 angle au sommet   42°", "95")
        .Message("plus de 88°  impossible")
        .SaisieContenant(" Nous proposons  pour 1/2 angle au sommet   42°", "")
        .Message(" Saisie des paramètres du cadran abandonnée.");
    p.Command3_Click();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, " 1/2 angle au sommet ");
    EXPECT_TEXTES_EGAUX(b.Parametres(), avant);
    // The plane the vase forced (Dg 180, Z 0) is not kept either.
    EXPECT_EQ(b.e.plan.Dg, -28);
    EXPECT_EQ(b.e.plan.Z, 90);
    EXPECT_EQ(b.e.dimensions.Unite, 25);
}

// The graphs and the clock face take the declination 1e-15: the page shows it
// with its 5 decimals, the file keeps it whole.
TEST(Page5Familles, DeclinaisonDesGraphes) {
    for (int type : {2400, 2500, 2510}) {
        Banc b;
        Form5& p = b.Remplie(type, "48.83", "10", "30");
        if (type == 2400) {
            Question(b)
                .MessageContenant(" Le rayon demandé est celui du cercle des graphismes")
                .Saisie(BoiteUnite("Rayon du intérieur  des chiffres."), "");
        } else {
            Question(b)
                .SaisieContenant("Voulez-vous  allonger l'axe des dates", "")
                .Saisie(BoiteUnite(" Largeur du plan  (abscisse) "), "");
        }
        Commit(p);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.plan.Dg, 1e-15);
        EXPECT_EQ(p.LireTexte("Text3"), " 0°     O");
        EXPECT_EQ(p.LireTexte("Text4"), " 90");
        // The graph's set-up is the one in force, saved as any other.
        EXPECT_EQ(b.Lu()->Typca, type);
        EXPECT_NE(b.Parametres().find(",1e-15,"), std::string::npos) << b.Parametres();
        EXPECT_EQ(b.Lu()->Dg, 1e-15);
        SansNonNombre(p);
    }
}
