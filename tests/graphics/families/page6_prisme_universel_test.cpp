// The special polar-style dials reached as a user reaches them: page 6
// lists their indications, they are ticked and drawn by the express
// drawing into the point file. The universal dial's questions come once for
// the whole express run (page 6 has them asked again at its start), and the
// prism's view once.
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dossier_temporaire.h"
#include "catalogue/indications.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "core/plan_cadran.h"
#include "drawing/fichier_xy.h"
#include "graphics/prisme_universel_huit.h"
#include "graphics/point_xy.h"
#include "programme_pages.h"
#include "support/records_xy.h"

namespace {

// Page 6 shown (its load step makes the parameters file of a fresh data
// folder), then the dial set up as page 5 leaves it: Paris, the plane, a
// unit of 50 mm; page 6 lists its indications.
void Cadran(Programme& prog, int type, double Dg, double Z) {
    Etat& e = prog.e;
    prog.t.dialogues.MessageContenant(" Création fichier paramètres ")
        .Message("Absence de paramètre précédemment enregistrés.");
    prog.catalogue->MontrerPage6();
    prog.catalogue->Page6().RemplirOrdinaires("");  // the page's load step done
    Typo_Cadran_Noms(e);
    Typo_Indication_Nom(e);
    e.cadran.Typca = type;
    e.lieu.Lieu = "Paris (Observatoire) ";
    e.lieu.Phi = 48.83;
    e.lieu.Lg = -2.33;
    e.plan.Dg = Dg;
    e.plan.Z = Z;
    Coordonnées_CHE(e);
    e.dimensions.Unite = 50;
    e.instant.An = 2024;
    e.instant.Mo = 3;
    e.instant.Jo = 11;
    e.instant.He = 10;
    Tableau(e);
    prog.catalogue->Page6().RemplirOrdinaires(TexteNombre(type));
}

// Ticks the indications on page 6 and runs the express drawing; false when
// one is not listed.
bool Express(Programme& prog, const std::vector<int>& indications) {
    Form6& p6 = prog.catalogue->Page6();
    for (int n : indications) {
        const int i = LigneDuNumero(p6.Lignes(), n);
        if (i < 0) return false;
        p6.Cocher(i, true);
    }
    QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
    return true;
}

std::vector<PointXY> Points(const Etat& e) { return RecordsDuTexte(LireTout(Fichier_XY(e))); }

std::size_t Compter(const std::vector<PointXY>& v, const std::string& debut) {
    std::size_t n = 0;
    for (const PointXY& p : v) n += p.Commentaire.rfind(debut, 0) == 0;
    return n;
}

}  // namespace

TEST(PrismeUniverselPage6, Prisme) {
    Programme prog;
    Cadran(prog, 270, 20, 70);
    prog.t.dialogues.Message(QuestionVuePrisme, Reponse::Oui);
    ASSERT_TRUE(Express(prog, {3030, 4340}));
    const auto v = Points(prog.e);
    EXPECT_EQ(Compter(v, OuvertureBoussole), 2u);
    EXPECT_GT(Compter(v, "H.vr."), 100u);
    EXPECT_EQ(Compter(v, " Style polaire "), 4u * 3);
    EXPECT_EQ(prog.e.plan.Dg, 20);  // the user's plane, not the last face's
    EXPECT_EQ(prog.e.plan.Z, 70);
    EXPECT_TRUE(prog.t.dialogues.Epuise());
}

TEST(PrismeUniverselPage6, Universel) {
    Programme prog;
    Cadran(prog, 380, 0, 0);
    DialoguesScriptes& d = prog.t.dialogues;
    // Once for the three indications.
    d.SaisieContenant(" 0 : H. sinueuses contemporaines", "0");
    d.SaisieContenant("Coeficient de taille", "1");
    d.MessageContenant("Voulons-nous conserver", Reponse::Oui);
    d.MessageContenant("Option 9 ou 10");
    d.SaisieContenant("Voulons-nous une ligne d'une seule latitude", "45");
    d.SaisieContenant("Voulons-nous  un dessin du style", "45");
    ASSERT_TRUE(Express(prog, {3030, 3480, 4340}));
    const auto v = Points(prog.e);
    EXPECT_GT(Compter(v, " H. vr . : "), 100u);
    EXPECT_GT(Compter(v, " Latitude : "), 100u);
    EXPECT_EQ(Compter(v, " Style polaire Phi : "), 3u);
    EXPECT_EQ(prog.e.lieu.Phi, 48.83);
    EXPECT_TRUE(d.Epuise());

    // A second express run asks the three questions again.
    d.SaisieContenant(" 0 : H. sinueuses contemporaines", "4");
    d.SaisieContenant("Coeficient de taille", "1");
    d.MessageContenant("Voulons-nous conserver", Reponse::Oui);
    d.MessageContenant("Option 9 ou 10");
    ASSERT_TRUE(Express(prog, {3030}));
    EXPECT_EQ(prog.e.graphismes.PrismeUniversel.FormeUniverselle, 4);
    EXPECT_TRUE(d.Epuise());
}

TEST(PrismeUniverselPage6, HuitEtCouplage) {
    Programme prog;
    Cadran(prog, 260, 0, 90);
    ASSERT_TRUE(Express(prog, {3280, 3740}));
    const auto v = Points(prog.e);
    EXPECT_EQ(Compter(v, "Huit TM local  : "), 366u);
    std::size_t couplage = 0;
    for (const PointXY& p : v) couplage += p.Commentaire.find(" - De :") != std::string::npos;
    EXPECT_GT(couplage, 100u);
    EXPECT_TRUE(prog.t.dialogues.Epuise());
}
