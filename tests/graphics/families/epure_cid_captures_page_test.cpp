// The construction drawing as a user reaches it, offscreen: the dial set up,
// the steps ticked on page 6 and drawn by its express button, page 8's
// picture saved in captures/ with pixels checked where the lines must be,
// the letters anchored, and page 8's help button showing the explanation.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "banc_epure.h"
#include "banc_style_ponctuel.h"
#include "captures_page8.h"
#include "catalogue/banc_catalogue.h"
#include "core/textes.h"
#include "graphics/families/tache_disque.h"

using namespace banc_style;

namespace {

// The express drawing with the construction steps listed, as they are with
// every indication of the type.
void DessinExpressEtapes(Programme& prog, int type, double Dg, double Z, double unite,
                         const std::vector<int>& indications) {
    DessinExpress(prog, type, Dg, Z, unite, indications, {},
                  [](Form6& p6) { banc_catalogue::CliquerOption(p6, "Option4"); });
}

}  // namespace

TEST(EpureCIDCaptures, EpureDeLaPage6ALaPage8) {
    const fs::path sortie = DossierCaptures();
    Programme prog;
    DialoguesScriptes& d = prog.t.dialogues;
    Demarrer(prog);
    d.Saisie(banc_epure::QuestionHeure, "14");
    DessinExpressEtapes(prog, 700, -28, 60, 30, {4260, 4270, 4310, 4330, 4350, 4370, 4390});
    EXPECT_TRUE(d.Epuise());
    const std::vector<PointXY> r = Records(LireTout(Fichier_XY(prog.e)));
    const Image8 c = Capturer(prog, sortie, "page8_epure");

    // The meridian (green above the centre), the equinoctial line, the
    // auxiliary circle and the hour line of 14 h show their colours.
    for (const auto& [debut, couleur] : std::vector<std::pair<std::string, int>>{
             {"Ligne méridienne", 10}, {"Circonférence cadran équatorial", 0}, {" Ligne d'heure  centre", 5}}) {
        std::vector<PointXY> t;
        for (const PointXY& p : Traces(r, debut))
            if (p.Couleur == couleur) t.push_back(p);
        ASSERT_GE(t.size(), 3u) << debut;
        int vus = 0;
        for (const PointXY& p : t) vus += c.CouleurPres(p.x, p.y, couleur);
        EXPECT_GE(vus, static_cast<int>(t.size()) / 2) << debut << " " << vus << "/" << t.size();
    }
    const std::vector<PointXY> eq = Traces(r, "Ligne équatoriale");
    ASSERT_GT(eq.size(), 10u);
    int vus = 0;
    for (const PointXY& p : eq) vus += c.CouleurPres(p.x, p.y, 12) || c.CouleurPres(p.x, p.y, 13);
    EXPECT_GE(vus, static_cast<int>(eq.size()) / 2);
    // The letters of the steps drawn.
    EXPECT_EQ(banc_epure::LettresPosees(prog.e), "CDEFGMQV");
    EXPECT_EQ(prog.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(14, 0, 1, 1), 1);

    // Page 8's help button shows the explanation of the last step.
    const std::string texte = prog.e.graphismes.TexteEpure;
    ASSERT_TRUE(Commence(texte, "Trace de l'ombre du style polaire sur l'épure à l'heure choisie."));
    d.Message(texte);
    QTest::mouseClick(prog.dessin->Page8().Bouton("Command9"), Qt::LeftButton);
    EXPECT_TRUE(d.Epuise());
}

// The spot of a disc with its toroids, from page 6 to page 8.
TEST(EpureCIDCaptures, TacheDeLaPage6ALaPage8) {
    const fs::path sortie = DossierCaptures();
    Programme prog;
    DialoguesScriptes& d = prog.t.dialogues;
    Demarrer(prog);
    d.Saisie(QuestionRayonTache, "0.2")
        .MessageContenant("Rayon du  disque ou de l'oeilleton")
        .Message(QuestionRefractionTache, Reponse::Non)
        .Saisie(QuestionHeureToroide, "9")
        .MessageContenant("  Que voulons-nous  ?  ", Reponse::Oui);
    DessinExpressEtapes(prog, 700, -28, 60, 100, {3090});
    EXPECT_TRUE(d.Epuise());
    const std::vector<PointXY> r = Records(LireTout(Fichier_XY(prog.e)));
    const Image8 c = Capturer(prog, sortie, "page8_tache");
    // The toroids, drawn last over the ellipses they bound, show their two colours.
    for (const auto& [debut, part] : std::vector<std::pair<std::string, int>>{
             {"@ Toroïde externe ", 3}, {"@ @Toroïde interne ", 3}}) {
        const std::vector<PointXY> t = Traces(r, debut);
        ASSERT_GE(t.size(), 20u) << debut;
        int vus = 0;
        for (const PointXY& p : t) vus += c.CouleurPres(p.x, p.y, p.Couleur);
        EXPECT_GE(vus, static_cast<int>(t.size()) / part) << debut << " " << vus << "/" << t.size();
    }
}
