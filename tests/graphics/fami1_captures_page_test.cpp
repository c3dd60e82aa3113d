// Pictures of polar-style dials as page 8 replays their point files, saved
// as PNG files in captures/ of the test folder: the square dial on a
// horizontal plane and on a declining wall, the sinuous lines of the circle
// dial and the keel of the armillary dial. A few pixels are checked where
// lines of known colour must be.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "captures_generateurs.h"
#include "core/compteurs.h"
#include "core/nombres.h"

using namespace banc_generateurs;
using namespace captures_generateurs;

namespace {

// The square dial: the blue hour lines, red from 13:45 to 14:15, inside the
// black frame of 1 by 2 units about the foot of the polar style.
void VerifierCarre(const Banc& b, const Capture& c) {
    const double u = b.e.dimensions.Unite;
    EXPECT_TRUE(c.CouleurPres(-u / 2, -u / 3, 0));
    EXPECT_TRUE(c.CouleurPres(u / 4, u, 0));
    EXPECT_TRUE(c.Blanc(u * 0.7, u * 0.7));  // outside the frame
    int bleues = 0, rouges = 0;
    for (const Milieu& m : MilieuxDesSegments(b.Points(), "H.vr.")) {
        EXPECT_TRUE(c.CouleurPres(m.x, m.y, m.couleur)) << m.x << " " << m.y;
        bleues += m.couleur == 9;
        rouges += m.couleur == 12;
    }
    EXPECT_GT(bleues, 100);
    EXPECT_EQ(rouges, 7);  // 13:45 to 14:15 every 5 minutes
}

TEST(Fami1Captures, CarreHorizontal) {
    Banc b;
    b.Horizontal(250, 48.83);
    b.Dessiner(3030);
    VerifierCarre(b, Saisir(b, "fami1_carre_horizontal", 2.5));
}

TEST(Fami1Captures, CarreVerticalDeclinant) {
    Banc b;
    b.Cadran(250, -28, 90);
    b.Dessiner(3030);
    VerifierCarre(b, Saisir(b, "fami1_carre_vertical_declinant", 2.5));
}

// The circle dial's sinuous lines of local mean time, coloured by month,
// the 1st, 11th and 21st white (drawn black on the light background).
TEST(Fami1Captures, SinueusesDuCercle) {
    Banc b;
    b.e.dimensions.Unite = 60;
    b.Cadran(300, -28, 90);
    b.e.noyau.CompterAppels = -1;
    b.t.dialogues.Saisie(" Courbe pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ", "Toutes");
    b.Dessiner(3290);
    // 18 hours of 401 points, a date search each.
    EXPECT_EQ(LireNombre(b.e.noyau.CompteursAppels[Compteur::DatLV]), 18 * 401);
    const Capture c = Saisir(b, "fami1_sinueuses_cercle", 2.2);
    std::vector<int> parCouleur(16, 0), vus(16, 0);
    for (const Milieu& m : MilieuxDesSegments(b.Points(), "heure TML : ")) {
        // White is drawn black on a light background.
        vus[static_cast<std::size_t>(m.couleur)] += c.CouleurPres(m.x, m.y, m.couleur == 15 ? 0 : m.couleur);
        ++parCouleur[static_cast<std::size_t>(m.couleur)];
    }
    // A segment's middle may be drawn over by a thick mark next to it:
    // most show their colour.
    for (int k : {9, 10, 12, 15}) EXPECT_GT(vus[k], parCouleur[k] * 8 / 10) << k;
    EXPECT_GT(parCouleur[9], 100);   // February
    EXPECT_GT(parCouleur[10], 500);  // even months
    EXPECT_GT(parCouleur[12], 500);  // odd months
    EXPECT_GT(parCouleur[15], 50);   // the marked days
    EXPECT_TRUE(c.Blanc(-60, 60));
}

// The keel: its spring edge red, its autumn edge green, the date lines
// black, solid every 30 degrees of longitude and dotted between.
TEST(Fami1Captures, QuillePlane) {
    Banc b;
    b.e.dimensions.Unite = 100;
    b.Cadran(1800, 0, 90);
    b.Dessiner(4010);
    const Capture c = Saisir(b, "fami1_quille", 4);
    std::vector<int> parCouleur(16, 0), vus(16, 0);
    for (const Milieu& m : MilieuxDesSegments(b.Points(), " Quille plane")) {
        vus[static_cast<std::size_t>(m.couleur)] += c.CouleurPres(m.x, m.y, m.couleur);
        ++parCouleur[static_cast<std::size_t>(m.couleur)];
    }
    EXPECT_EQ(parCouleur[12], 180);
    EXPECT_EQ(parCouleur[10], 180);
    EXPECT_EQ(parCouleur[0], 7);
    // The solstices' lines run along the ends of the edges and cover them there.
    for (int k : {0, 10, 12}) EXPECT_GE(vus[k], parCouleur[k] - 5) << k;
    EXPECT_TRUE(c.Blanc(60, 0));
    EXPECT_TRUE(c.Blanc(0, 60));
}

}  // namespace
