// Page 6 with the accessory drawings and the study of hour angles as the
// program registers them: on the default type 700 (whose family draws
// nothing yet) the grid, the panel of print sheets on the scripted printer
// and without a printer, and the study, each by an express run into the
// point file.
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/actions_enregistrees.h"
#include "banc_catalogue.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"
#include "graphics/accessoires.h"
#include "graphics/etude_angles_horaires.h"
#include "graphics/graphismes.h"
#include "dial/calculs_xy.h"

using namespace banc_catalogue;
namespace fs = std::filesystem;

namespace {

struct BancAccessoiresPage6 : BancGraphismes {
    BancAccessoiresPage6() { EnregistrerGeometrieCadran(e); }
    // Page 6 of type 700 with every indication listed and `n` ticked.
    Form6& Cocher(int n) {
        Form6& p = Ouvrir(700);
        CliquerOption(p, "Option4");
        const int ligne = LigneDuNumero(p.Lignes(), n);
        EXPECT_GE(ligne, 0) << n;
        p.Cocher(ligne, true);
        return p;
    }
};

std::size_t Compter(const std::string& t, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t i = t.find(motif); i != std::string::npos; i = t.find(motif, i + 1)) ++n;
    return n;
}

TEST(Page6Accessoires, LesSeptAccessoiresEtLEtudeSontOfferts) {
    BancAccessoiresPage6 b;
    Form6& p = b.Ouvrir(700);
    CliquerOption(p, "Option4");
    for (int n : {3094, 4790, 4800, 4810, 4820, 4830, 4840, 4850}) EXPECT_GE(LigneDuNumero(p.Lignes(), n), 0) << n;
}

TEST(Page6Accessoires, QuadrillageParLeTraceExpress) {
    BancAccessoiresPage6 b;
    Form6& p = b.Cocher(4800);
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);
    const std::string f = b.Fichier();
    EXPECT_EQ(Compter(f, "\tQuadrillage\r\n"), 300u);  // 25 lines each way, six records a line
    EXPECT_EQ(Compter(f, b.e.cadran.Catalogue_Indications.Libelle(4800)), 1u);
    EXPECT_EQ(f.find(TexteOrigine), std::string::npos);  // no header for an accessory
    EXPECT_NE(b.e.rapport.TexteRapport.find(" Temps de calcul :  0"), std::string::npos);
    EXPECT_EQ(b.dessins, 1);
    EXPECT_FALSE(b.t.systeme.sablier);
}

TEST(Page6Accessoires, PanneauAvecLImprimanteScriptee) {
    // The express run of the line picked, which saves nothing itself: the
    // panel saves the set-up.
    BancAccessoiresPage6 b;
    Form6& p = b.Ouvrir(700);
    CliquerOption(p, "Option4");
    CliquerLigne(p.Liste("List1"), LigneDuNumero(p.Lignes(), 4810));
    ASSERT_EQ(b.e.cadran.Numéro_Indication, 4810);
    const std::string avant = LireTout(b.FichierParametres());
    EXPECT_EQ(avant.find("2 colonnes"), std::string::npos);
    b.t.dialogues.Message(QuestionPanneau, Reponse::Oui)
        .Saisie(QuestionMarge, "18")
        .MessageContenant(" Dimension du papier :  210  X    297 mm")
        .Saisie(QuestionColonnes(), "2 colonnes");
    QTest::mouseClick(p.Bouton("Command7"), Qt::LeftButton);
    const std::string f = b.Fichier();
    EXPECT_EQ(Compter(f, " Bords verticaux"), 9u);
    EXPECT_EQ(Compter(f, " Bords horizontaux"), 9u);
    EXPECT_NE(f.find("-174,\t-261,\t 10,\t 12,\t 1,\t Bords verticaux"), std::string::npos);
    EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, 18);
    EXPECT_EQ(b.e.dessin.Marge_Demandee, 18);
    // The typed text is in the parameters file.
    EXPECT_NE(LireTout(b.FichierParametres()).find("\"2 colonnes\""), std::string::npos);
}

TEST(Page6Accessoires, PanneauSansImprimante) {
    BancAccessoiresPage6 b;
    b.t.imprimante.papier = std::nullopt;
    Form6& p = b.Cocher(4810);
    b.t.dialogues.Message(QuestionPanneau, Reponse::Oui).Saisie(QuestionMarge, "").Message(MessageSansPapier);
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);
    const std::string f = b.Fichier();
    EXPECT_EQ(Compter(f, "Bords"), 0u);
    EXPECT_EQ(Compter(f, b.e.cadran.Catalogue_Indications.Libelle(4810)), 1u);
    EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, 0);
    EXPECT_EQ(b.dessins, 1);
}

TEST(Page6Accessoires, EtudeDesAnglesHoraires) {
    BancAccessoiresPage6 b;
    Form6& p = b.Cocher(3094);
    b.t.dialogues.Saisie(QuestionTypeCadranEtude(), "20");
    QTest::mouseClick(p.Bouton("Command9"), Qt::LeftButton);
    const std::string f = b.Fichier();
    EXPECT_GT(Compter(f, ",\t 9,\t 0,\t 1,\t"), 8u);  // the square dial's blue strokes
    EXPECT_EQ(f.find(TexteOrigine), std::string::npos);
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);
}

}  // namespace
