// Pictures of the compass prism, the universal dial and the figure-eight as page 8 replays their point
// files, saved as PNG files in captures/ of the test folder: the compass
// prism seen from the south, the universal dial in shapes 0 and 4, the
// figure-eight of mean noon on the radial dial. A few pixels are checked
// where lines of known colour must be, and where nothing is drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "captures_generateurs.h"
#include "graphics/prisme_universel_huit.h"

using namespace banc_generateurs;
using namespace captures_generateurs;

namespace {

// Most of the segments show their colour (a thick mark next to one may
// cover its middle): more than `dixiemes` tenths of them; white is drawn
// black on the light background.
void VerifierSegments(const Capture& c, const std::vector<Milieu>& milieux, std::size_t auMoins,
                      std::size_t dixiemes = 8) {
    std::size_t vus = 0;
    for (const Milieu& m : milieux) vus += c.CouleurPres(m.x, m.y, m.couleur == 15 ? 0 : m.couleur);
    EXPECT_GE(milieux.size(), auMoins);
    EXPECT_GT(vus, milieux.size() * dixiemes / 10);
}

}  // namespace

// The prism from the south: the blue hour lines of the four faces, the
// black cutting outline of the panels and the hexagonal top.
TEST(PrismeUniverselCaptures, PrismeVuDuSud) {
    Banc b;
    b.e.dimensions.Unite = 50;
    b.Cadran(270, 0, 90);
    b.t.dialogues.Message(QuestionVuePrisme, Reponse::Oui);
    b.Dessiner(3030);
    const Capture c = Saisir(b, "prisme_vu_du_sud", 0.9);
    VerifierSegments(c, MilieuxDesSegments(b.Points(), "H.vr."), 200);
    const double U = 50;
    for (double x : {-4.5, -1.5, 1.5, 4.5}) EXPECT_TRUE(c.CouleurPres(x * U, 0.5 * U, 0)) << x;  // panel edges
    EXPECT_TRUE(c.CouleurPres(0, 2 * U + 3 * U * std::sqrt(2.0), 0));                            // top of the hexagon
    EXPECT_TRUE(c.Blanc(-4 * U, 4 * U));                                                         // beside the hexagon
}

// The universal dial in shape 0 (latitude circles) and shape 4 (straight
// hours, elliptic latitudes): blue hour lines, nothing beyond them.
TEST(PrismeUniverselCaptures, UniverselFormes0Et4) {
    for (const char* forme : {"0", "4"}) {
        SCOPED_TRACE(forme);
        Banc b;
        b.Horizontal(380, 48.83);
        b.t.dialogues.SaisieContenant(" 0 : H. sinueuses contemporaines", forme);
        b.t.dialogues.SaisieContenant("Coeficient de taille", "1");
        b.t.dialogues.MessageContenant("Voulons-nous conserver", Reponse::Oui);
        b.t.dialogues.MessageContenant("Option 9 ou 10");
        b.Dessiner(3030);
        const Capture c = Saisir(b, std::string("universel_forme") + forme, 2.5);
        VerifierSegments(c, MilieuxDesSegments(b.Points(), " H. vr . : "), 300);
        EXPECT_TRUE(c.Blanc(-110, -110));
        EXPECT_TRUE(c.Blanc(110, -110));
    }
}

// The figure-eight of 2024 on a south wall, coloured by month, with its
// date arcs about true noon.
TEST(PrismeUniverselCaptures, HuitSurCadran260) {
    Banc b;
    b.e.instant.An = 2024;
    b.e.dimensions.Unite = 70;  // the whole curve inside the picture
    b.Cadran(260, 0, 90);
    b.Dessiner(3280);
    const Capture c = Saisir(b, "huit_260", 1.1);
    for (const PointXY& p : b.Points()) {
        const QPoint q = c.Pixel(p.x, p.y);
        EXPECT_TRUE(q.x() > 0 && q.y() > 0 && q.x() < Cote - 1 && q.y() < Cote - 1) << p.Commentaire;
    }
    const auto points = b.Points();
    // A day is under a pixel long here, and the wide marks of the 1st, 11th
    // and 21st cover a fair share of their neighbours.
    VerifierSegments(c, MilieuxDesSegments(points, "Huit TM local  : "), 300, 6);
    // The date arcs about true noon, red at the solstices and the autumn
    // equinox, green between: drawn before the curve, which crosses them.
    const std::vector<PointXY> avant(
        points.begin(),
        points.begin() + static_cast<std::ptrdiff_t>(Indice(points, Commencant(points, "Huit")[0].Commentaire)));
    std::vector<Milieu> arcs;
    for (const Milieu& m : MilieuxDesSegments(avant, ""))
        if (m.couleur == 10 || m.couleur == 12) arcs.push_back(m);
    VerifierSegments(c, arcs, 7 * 11, 5);
    std::vector<int> parCouleur(16, 0);
    for (const Milieu& m : MilieuxDesSegments(points, "Huit TM local  : "))
        ++parCouleur[static_cast<std::size_t>(m.couleur)];
    EXPECT_GT(parCouleur[9], 20);    // February
    EXPECT_GT(parCouleur[10], 100);  // even months
    EXPECT_GT(parCouleur[12], 100);  // odd months
    EXPECT_TRUE(c.Blanc(-200, -200));
}
