// Page 8 after a restart: the default dial (type 700 at Paris, Dg -28, Z 90)
// drawn with its indication 3030 and its hour numerals; a fresh program
// started on the same data folder draws page 8's picture pixel for pixel as
// it was, numerals included, and prints the same page.
#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "banc_pages_dessin.h"
#include "core/etat.h"
#include "dial/calculs_xy.h"
#include "drawing/actions_dessin.h"
#include "drawing/page8.h"
#include "graphics/graphismes.h"
#include "support/plateforme_scriptee.h"

namespace fs = std::filesystem;

namespace {

// The program as main wires it for page 8, started on the folder by page 1's
// load step, with a fixed clock (the printed caption shows it).
struct Programme {
    EtatDeTest t;
    Etat& e = t.e;
    TableActions actions;
    std::unique_ptr<PagesDessin> pages;

    Programme(const fs::path& repertoire, bool premier) {
        t.systeme.ecran = {1024 * 15, 768 * 15};
        t.horloge.utc = {2026, 6, 21, 8, 0, 0};
        t.horloge.local = {2026, 6, 21, 10, 0, 0};
        t.horloge.secondes = 36000;
        if (premier)
            t.dialogues.MessageContenant("Fichiers_Umbrafex").MessageContenant("Création").MessageContenant("Absence");
        Chargement_Form1(e, repertoire);
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        EnregistrerActionsDessin(actions, [](const std::string&) {});
        pages = std::make_unique<PagesDessin>(e, actions, LiensPage8{});
        pages->Enregistrer(actions);
    }
    Form8& P8() { return Page8Montree(*pages); }
    // Page 8's whole drawing: the point file and its labels.
    QImage Dessin() {
        P8().DessinComplet();
        return P8().Image("Picture1")->Image().copy();
    }
    // Page 8's menu that prints one page.
    std::vector<std::string> Impression() {
        t.imprimante.page.appels.clear();
        P8().Menu("MnuImprimerLécran")->trigger();
        EXPECT_TRUE(t.imprimante.termine);
        return t.imprimante.page.appels;
    }
};

TEST(Page8Relance, LeDessinEtSesChiffresRevus) {
    DossierTemporaire d;
    QImage avant, sansEtiquettes;
    std::vector<std::string> impression;
    {
        Programme p(d.Chemin(), true);
        p.e.cadran.Numéro_Indication = 3030;
        Graphismes_Répartition(p.e);
        avant = p.Dessin();
        impression = p.Impression();
        // The same drawing without its labels: the numerals make a difference.
        const TablesEtiquettes tables = p.e.dessin.Tables_Etiquettes;
        p.e.dessin.Tables_Etiquettes = TablesEtiquettes{};
        sansEtiquettes = p.Dessin();
        p.e.dessin.Tables_Etiquettes = tables;
        EXPECT_TRUE(p.t.dialogues.Epuise());
    }
    ASSERT_FALSE(avant.isNull());
    ASSERT_NE(avant, sansEtiquettes);
    ASSERT_GT(impression.size(), 100u);

    Programme apres(d.Chemin(), false);
    const QImage revu = apres.Dessin();
    EXPECT_EQ(revu.size(), avant.size());
    EXPECT_TRUE(revu == avant) << "page 8 redessinée après le nouveau lancement";
    EXPECT_TRUE(apres.Impression() == impression) << "page imprimée après le nouveau lancement";
    EXPECT_TRUE(apres.t.dialogues.Journal().empty());
}

}  // namespace
