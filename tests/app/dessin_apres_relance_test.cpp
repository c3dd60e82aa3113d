// A drawing survives a restart: the default dial (type 700 at Paris, Dg -28,
// Z 90) drawn with its indication 3030 and its hour numerals, then a fresh
// program started on the same data folder shows and prints the same drawing,
// numerals included: page 8's replay with its label pass and the printed page,
// call by call on recording surfaces.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/demarrage.h"
#include "core/etat.h"
#include "dial/calculs_xy.h"
#include "dossier_temporaire.h"
#include "drawing/dessin_ecran.h"
#include "drawing/ecritures_etiquettes.h"
#include "drawing/fichier_etiquettes.h"
#include "drawing/fichier_xy.h"
#include "drawing/impression_dessin.h"
#include "graphics/graphismes.h"
#include "support/plateforme_scriptee.h"
#include "support/textes_compares.h"

namespace fs = std::filesystem;

namespace {

// The program as main wires it for drawing: its load step on the folder,
// the dial geometry, the driver and the families, page 8's label writers on
// a recording picture, and a fixed clock (the printed caption shows it).
struct Programme {
    EtatDeTest t;
    Etat& e = t.e;
    SurfaceEnregistree image{280, 180};

    explicit Programme(const fs::path& repertoire, bool premier) {
        t.horloge.utc = {2026, 6, 21, 8, 0, 0};
        t.horloge.local = {2026, 6, 21, 10, 0, 0};
        t.horloge.secondes = 36000;
        if (premier)
            t.dialogues.MessageContenant("Fichiers_Umbrafex").MessageContenant("Création").MessageContenant("Absence");
        Chargement_Form1(e, repertoire);
        EXPECT_TRUE(t.dialogues.Epuise());
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        EnregistrerEcrituresEtiquettes(e);
        BrancherImagePage8(e, [this]() -> Surface& { return image; });
    }

    // Page 8's drawing: the point file replayed, then its labels.
    std::string Page8() {
        image.appels.clear();
        Dessin_Fichier_XY_Ecran(e, image);
        Ecritures_Sur_Dessin(e);
        return Joindre(image.appels);
    }
    // The drawing printed on one page.
    std::string Impression() {
        t.imprimante.page.appels.clear();
        EXPECT_TRUE(Dessin_Fichier_XY_Imprimante(e));
        return Joindre(t.imprimante.page.appels);
    }
    static std::string Joindre(const std::vector<std::string>& appels) {
        std::string s;
        for (const std::string& a : appels) s += a + "\n";
        return s;
    }
};

// The hour numerals among the texts a drawing writes.
std::set<std::string> Chiffres(const std::string& appels) {
    std::set<std::string> chiffres;
    for (int h = 0; h <= 23; ++h) {
        const std::string t = "Texte [" + std::to_string(h) + "] c=0\n";
        if (appels.find(t) != std::string::npos) chiffres.insert(std::to_string(h));
    }
    return chiffres;
}

TEST(DessinApresRelance, Cadran700Indication3030AvecSesChiffres) {
    DossierTemporaire d;
    std::string page8, impression;
    {
        Programme avant(d.Chemin(), true);
        avant.e.cadran.Numéro_Indication = 3030;
        Graphismes_Répartition(avant.e);
        page8 = avant.Page8();
        impression = avant.Impression();
        EXPECT_TRUE(avant.t.dialogues.Epuise());
    }
    // The drawing has its hour numerals, noon and a morning hour among them,
    // on page 8 and on paper (whose margin leaves out the outer ones).
    EXPECT_GE(Chiffres(page8).size(), 8u);
    EXPECT_GE(Chiffres(impression).size(), 5u);
    for (const char* h : {"9", "12"}) {
        EXPECT_TRUE(Chiffres(page8).count(h)) << h;
        EXPECT_TRUE(Chiffres(impression).count(h)) << h;
    }
    ASSERT_TRUE(fs::exists(d.Donnees() / NomFichierEtiquettes));

    // The program ends; a new one starts on the same folder, says nothing of
    // the drawing, and shows and prints it as it was.
    Programme apres(d.Chemin(), false);
    EXPECT_TEXTES_EGAUX(apres.Page8(), page8);
    EXPECT_TEXTES_EGAUX(apres.Impression(), impression);
    EXPECT_TRUE(apres.t.dialogues.Journal().empty());
}

}  // namespace
