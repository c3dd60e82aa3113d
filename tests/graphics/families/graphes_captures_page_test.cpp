// The graphs of family 15, the azimuth spider, the cavity and the clock face
// as a user reaches them, offscreen: page 1's graph menu, the year answered,
// page 6's express drawing, page 8's picture saved in captures/ with a few
// pixels checked where the curves must be.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "captures_page8.h"
#include "core/sexagesimal.h"
#include "graphics/families/cadrans_azimut.h"
#include "graphics/families/graphes_annee.h"

using namespace banc_style;

TEST(GraphesCapturesPage, EquationDuTempsDuMenuALaPage8) {
    const fs::path sortie = DossierCaptures();
    Programme prog;
    Etat& e = prog.e;
    DialoguesScriptes& d = prog.t.dialogues;
    Demarrer(prog);

    // Page 1's graph menu: the file kept, the sheet's size taken, the year
    // answered (the parameters file, found empty at the start, not read again).
    d.MessageContenant("effacer le fichier graphisme", Reponse::Non)
        .SaisieContenant("allonger l'axe des dates", "")
        .SaisieContenant(" Largeur du plan", "")
        .SaisieContenant("Préférer la prochaine année bissextile", "2026");
    prog.pages.Page1().Menu_Click("MnuEqduT");
    ASSERT_EQ(e.cadran.Typca, 2500);
    ASSERT_TRUE(prog.catalogue->Page6Chargee());
    Form6& p6 = prog.catalogue->Page6();
    for (int n : {4400, 4410, 4430}) {
        const int i = LigneDuNumero(p6.Lignes(), n);
        ASSERT_GE(i, 0) << n;
        p6.Cocher(i, true);
    }
    // The sheet, then two curves of the equation of time: one year question.
    d.Message(MessageVerticalesGraphe).SaisieContenant(QuestionAnneeGraphe, "2026");
    QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
    EXPECT_TRUE(d.Epuise());
    std::size_t questions = 0;
    for (const auto& b : d.Journal()) questions += b.titre == TitreAnneeGraphe;
    EXPECT_EQ(questions, 2u);  // page 1's and the curves' one

    const std::string fichier = LireTout(Fichier_XY(e));
    std::vector<PointXY> eq, rc;
    for (const PointXY& p : Records(fichier)) {
        if (Commence(p.Commentaire, " Eq  du T ")) eq.push_back(p);
        if (Commence(p.Commentaire, " réduction au centre ")) rc.push_back(p);
    }
    ASSERT_EQ(eq.size(), 366u);
    ASSERT_EQ(rc.size(), 366u);
    const Image8 c = Capturer(prog, sortie, "page8_graphique_2500");
    int vus = 0;
    for (std::size_t k = 30; k < 366; k += 60) {
        vus += c.CouleurPres(eq[k].x, eq[k].y, 12);
        vus += c.CouleurPres(rc[k].x, rc[k].y, 9);
    }
    EXPECT_GE(vus, 10);
    // Month numbers are written under the sheet: the picture holds text there.
    EXPECT_EQ(e.dessin.Tables_Etiquettes.TabNombresGraphisme.Lire(6, 0, 1, 0), 1);
}

namespace {

// The express drawing with the dimensions' first value at 1.
void DessinExpressVa1(Programme& prog, int type, double Dg, double Z, double unite, const std::vector<int>& indications) {
    DessinExpress(prog, type, Dg, Z, unite, indications, [](Etat& e) { e.dimensions.Va1 = 1; });
}

std::vector<PointXY> Commencant(const std::string& fichier, const std::string& debut) {
    return Traces(Records(fichier), debut);
}

}  // namespace

TEST(GraphesCapturesPage, AraigneeDeLaPage6ALaPage8) {
    const fs::path sortie = DossierCaptures();
    Programme prog;
    DialoguesScriptes& d = prog.t.dialogues;
    Demarrer(prog);
    d.Saisie(QuestionGrosseurAraignee, "1")
        .Saisie(QuestionHeuresAzimut, ReponseToutes)
        .Message(QuestionTiersSaisons, Reponse::Oui);
    DessinExpressVa1(prog, 1600, 0, 0, 50, {3030, 3340, 3720});
    EXPECT_TRUE(d.Epuise());
    const std::string fichier = LireTout(Fichier_XY(prog.e));
    const auto midi = Commencant(fichier, "Vr. L.   12h");
    const auto dates = Commencant(fichier, "Arc du calendrier zodiacal");
    const auto ticks = Commencant(fichier, " Cercle à table d'orientation.");
    ASSERT_EQ(midi.size(), 400u);  // 401 points, the first a pen-up record
    ASSERT_GT(dates.size(), 100u);
    ASSERT_EQ(ticks.size(), 361u * 2u);
    const Image8 c = Capturer(prog, sortie, "page8_araignee_1600");
    int vus = 0;
    for (std::size_t k = 20; k < 400; k += 40) vus += c.CouleurPres(midi[k].x, midi[k].y, midi[k].Couleur);
    EXPECT_GE(vus, 5);  // the date lines drawn afterwards cross the noon line
    // The ticks at the south and north points are black.
    EXPECT_TRUE(c.CouleurPres(0, -58, 0));
    EXPECT_TRUE(c.CouleurPres(0, 58, 0));
    // The hour numerals of the lines drawn are anchored.
    EXPECT_EQ(prog.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(12, 0, 1, 0), 1);
}

TEST(GraphesCapturesPage, CaviteEtHorloge) {
    const fs::path sortie = DossierCaptures();
    {
        Programme prog;
        DialoguesScriptes& d = prog.t.dialogues;
        Demarrer(prog);
        DessinExpressVa1(prog, 2015, 0, 0, 30, {3030});
        EXPECT_TRUE(d.Epuise());
        const std::string fichier = LireTout(Fichier_XY(prog.e));
        const Image8 c = Capturer(prog, sortie, "page8_cavite_2015");
        // The rim, black, and the hour lines, blue in the morning.
        EXPECT_TRUE(c.CouleurPres(0, 0, 0));
        int vus = 0, n = 0;
        for (const PointXY& p : Records(fichier)) {
            if (p.Gras != 3 || p.Pointilles != 0 || ++n % 25 != 0) continue;
            vus += c.CouleurPres(p.x, p.y, p.Couleur);
        }
        EXPECT_GT(n, 100);
        EXPECT_GE(vus, n / 25 * 7 / 10);
    }
    {
        Programme prog;
        DialoguesScriptes& d = prog.t.dialogues;
        Demarrer(prog);
        DessinExpressVa1(prog, 2400, 0, 0, 60, {3080, 4570, 4580, 4440});
        EXPECT_TRUE(d.Epuise());
        const std::string fichier = LireTout(Fichier_XY(prog.e));
        const Image8 c = Capturer(prog, sortie, "page8_horloge_2400");
        // The outer contour at 3 o'clock, black; the sunrise curve, blue.
        EXPECT_TRUE(c.CouleurPres(1.19 * 60, 0, 0));
        const auto levers = Commencant(fichier, " Levers vrais");
        ASSERT_EQ(levers.size(), 398u);
        int vus = 0, n = 0;
        for (std::size_t k = 5; k < levers.size(); k += 40) {
            if (levers[k].Couleur != 1) continue;
            ++n;
            vus += c.CouleurPres(levers[k].x, levers[k].y, 1);
        }
        EXPECT_GE(vus, n - 1);
        EXPECT_EQ(prog.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(6, 0, 1, 0), 1);
    }
}

// The straight-style dial at Paris from page 6's express drawing: the
// zodiac arcs with the thirds (their sign labels), the almucantars and the
// azimuth lines, then page 8's picture; and the gores of the cavity dial.
TEST(GraphesCapturesPage, ArcsEtFuseauxALaPage8) {
    const fs::path sortie = DossierCaptures();
    {
        Programme prog;
        DialoguesScriptes& d = prog.t.dialogues;
        Demarrer(prog);
        d.MessageContenant("tiers de saisons", Reponse::Oui)
            .SaisieContenant("Toutes les lignes de hauteur", "Toutes")
            .SaisieContenant("Toutes les lignes d'azimut", "Toutes");
        DessinExpressVa1(prog, 700, -28, 90, 30, {3490, 3600, 3710});
        EXPECT_TRUE(d.Epuise());
        const std::string fichier = LireTout(Fichier_XY(prog.e));
        const auto horizon = Commencant(fichier, "  Hauteur  " + SexaDm(0.0));
        const auto cancer = Commencant(fichier, "Cancer ");
        ASSERT_GT(horizon.size(), 20u);
        ASSERT_GT(cancer.size(), 10u);
        const Image8 c = Capturer(prog, sortie, "page8_arcs_700");
        int vus = 0, n = 0;
        for (std::size_t k = 2; k < horizon.size(); k += 10, ++n) vus += c.CouleurPres(horizon[k].x, horizon[k].y, 12);
        EXPECT_GE(vus, n - 1);
        // The June arc, light red, width 2.
        vus = 0;
        for (std::size_t k = 1; k < cancer.size(); k += 4) vus += c.CouleurPres(cancer[k].x, cancer[k].y, 12);
        EXPECT_GT(vus, 0);
        // The twelve sign labels are anchored; something is drawn at the
        // anchor of Aries, on the equinox line.
        const auto& t = prog.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(t.Lire(s, 0, 1, 0), 1) << s;
        const QPoint a = c.pixel(t.Lire(1, 0, 0, 0), t.Lire(1, 1, 0, 0));
        const QColor fond = c.im.pixelColor(2, 2);
        int encre = 0;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                encre += c.im.valid(a.x() + dx, a.y() + dy) && c.im.pixelColor(a.x() + dx, a.y() + dy) != fond;
        EXPECT_GT(encre, 5);
    }
    {
        Programme prog;
        DialoguesScriptes& d = prog.t.dialogues;
        Demarrer(prog);
        DessinExpressVa1(prog, 2150, 0, 0, 30, {3800});
        EXPECT_TRUE(d.Epuise());
        const std::string fichier = LireTout(Fichier_XY(prog.e));
        const auto fuseaux = Commencant(fichier, " Ligne séparatrice de fuseaux");
        ASSERT_GT(fuseaux.size(), 72u * 50);
        const Image8 c = Capturer(prog, sortie, "page8_fuseaux_2150");
        // Dashed lines: most of the sampled points show their dark yellow.
        int vus = 0, n = 0;
        for (std::size_t k = 3; k < fuseaux.size(); k += 97, ++n) vus += c.CouleurPres(fuseaux[k].x, fuseaux[k].y, 6);
        EXPECT_GE(vus, n / 2);
    }
}
