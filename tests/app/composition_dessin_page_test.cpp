// The drawing's composition (the indication numbers that page 8's heading and
// the printed caption show) is an item of the saved set-up: whatever changes
// it saves it in the same action, so that memory and the parameters file
// always agree and a fresh program given the file shows the same heading.
// Run in the whole program, every box answered with what it proposes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/parametres.h"
#include "catalogue/listes_indications.h"
#include "catalogue/page6.h"
#include "core/erreurs.h"
#include "core/fichiers_texte.h"
#include "drawing/fichier_xy.h"
#include "drawing/page7.h"
#include "dialogues_proposition.h"
#include "pages_du_programme.h"
#include "support/records_xy.h"

namespace {

struct Programme : ProgrammeEntier {
    DialoguesProposition d;
    Programme() : ProgrammeEntier(d) {}

    void Executer(const std::string& nom) {
        ExecuterAction(e, [&] { actions.Executer(e, nom); });
        Evenements();
    }

    // Page 6's line of `indication` ticked, looked for in the list of every
    // indication when the usual one lacks it.
    Form6& Cocher(int indication) {
        Form6& p6 = catalogue->Page6();
        auto ligne = [&] {
            const std::vector<std::string> lignes = p6.Lignes();
            for (std::size_t i = 0; i < lignes.size(); ++i)
                if (Numero_De_Ligne(lignes[i]) == indication) return static_cast<int>(i);
            return -1;
        };
        int i = ligne();
        if (i < 0) {
            p6.Option("Option4")->click();
            p6.Bouton("Command2")->click();
            i = ligne();
        }
        EXPECT_GE(i, 0) << indication;
        if (i >= 0) p6.Cocher(i, true);
        return p6;
    }

    // Dial 700, the saved one, drawn with its true-time lines by page 6's
    // express button into an emptied point file.
    void Dessin3030() {
        Executer(ActionPage::EffacerFichierXY);
        Executer(ActionPage::Page6Graphique);
        Cocher(3030).Bouton("Command9")->click();
        Evenements();
    }

    std::string CompositionDuFichier() const {
        const auto lu = LireParametres(LireTout(Fichier_Parametres(e)));
        return lu ? lu->Composition_Dessin : "(fichier illisible)";
    }
    // The composition a fresh program starts from, in the same folder.
    static std::string CompositionAuDemarrageSuivant() {
        EtatDeTest t;
        t.horloge.utc = {2026, 12, 12, 10, 30, 0};
        Chargement_Form1(t.e);
        return t.e.cadran.Composition_Dessin;
    }
};

// Dial 700 drawn with 3030, then on page 6 the circular calendar 4840 ticked
// and taken by the detailed step (Cmd 4), which adds it to the composition
// before anything is drawn: the file holds what memory holds, and a fresh
// program shows the same heading. Before, memory held " 3030  4840,  " and
// the file " 3030 ".
TEST(CompositionDessin, LaMarcheDetailleeLEnregistre) {
    Programme p;
    p.Dessin3030();
    ASSERT_EQ(p.e.cadran.Composition_Dessin, " 3030 ");
    ASSERT_EQ(p.CompositionDuFichier(), " 3030 ");
    p.Cocher(4840).Bouton("Command4")->click();
    p.Evenements();
    EXPECT_EQ(p.e.cadran.Composition_Dessin, " 3030  4840,  ");
    EXPECT_EQ(p.CompositionDuFichier(), " 3030  4840,  ");
    EXPECT_EQ(Programme::CompositionAuDemarrageSuivant(), " 3030  4840,  ");
}

// The same route with the decorative star 4820, then page 7's drawing: the
// star's box erases the point file, which empties the composition: the file
// says so too, and a fresh program starts from the empty composition of a
// point file that holds the star alone. Before, memory held "" and the file
// " 3030 ", which a restart showed beside the star.
TEST(CompositionDessin, LEffacementDUnDessinSeulLEnregistre) {
    Programme p;
    p.Dessin3030();
    // The dial's drawing, its first record the header naming the dial.
    const std::vector<PointXY> dessin = RecordsDuTexte(LireTout(Fichier_XY(p.e)));
    ASSERT_GT(dessin.size(), 150u);
    const std::string entete = dessin.front().Commentaire;
    ASSERT_NE(entete.find("700"), std::string::npos) << entete;
    p.Cocher(4820).Bouton("Command4")->click();
    p.catalogue->Page6().Bouton("Command5")->click();
    p.Evenements();
    ASSERT_TRUE(p.composition->Page7Chargee());
    p.composition->Page7().Bouton("Command3")->click();
    p.Evenements();
    const std::vector<PointXY> points = RecordsDuTexte(LireTout(Fichier_XY(p.e)));
    ASSERT_FALSE(points.empty());
    bool etoile = false;
    for (const PointXY& r : points) {
        EXPECT_NE(r.Commentaire, entete) << "the star stands alone";
        etoile = etoile || r.Commentaire == "Etoile";
    }
    EXPECT_TRUE(etoile);
    EXPECT_EQ(p.e.cadran.Composition_Dessin, "");
    EXPECT_EQ(p.CompositionDuFichier(), "");
    EXPECT_EQ(Programme::CompositionAuDemarrageSuivant(), "");
}

}  // namespace
