// The constellation figures: the table's layout, its telling rows, its
// points against the star catalogue, and the lines the layer draws.
#include <cmath>

#include "banc_ciel.h"
#include "bodies/catalogue_etoiles.h"
#include "skymap/figures_constellations.h"

using namespace banc_ciel;

namespace {

struct Bloc {
    const char* constellation;
    double code;
    int premiere, derniere;
};

// The figures in the table's order: constellation, code, rows.
const Bloc Blocs[] = {
    {"UMa", 1, 1, 8},          {"Cet", 1.2, 9, 25},        {"Eri", 1.3, 26, 45},      {"UMi", 2, 46, 53},
    {"Cyg", 3, 54, 56},        {"Cyg", 4, 57, 59},         {"Cep", 4.2, 60, 66},      {"Lib", 4.3, 67, 73},
    {"Dra", 4.5, 75, 90},      {"Vir", 5, 91, 99},         {"Leo", 6, 100, 111},      {"Cnc", 7, 112, 126},
    {"Gem", 8, 127, 133},      {"Gem", 8.1, 134, 136},     {"CMa", 9, 137, 142},      {"CMa", 9.1, 143, 144},
    {"Ori", 10, 145, 152},     {"Sco", 11, 153, 154},      {"Sco", 11.1, 155, 156},   {"Sco", 11, 157, 171},
    {"Sgr", 12, 172, 180},     {"Sgr", 12.1, 181, 185},    {"Aur", 13, 186, 191},     {"Ari", 13.5, 192, 195},
    {"Ari", 13.5, 197, 203},   {"Peg", 14, 204, 211},      {"Peg", 14.1, 212, 213},   {"And", 15, 214, 216},
    {"Psc", 15.5, 217, 233},   {"Hya", 11.1, 234, 254},    {"Hya", 11.11, 255, 257},  {"Hya", 11.12, 258, 260},
    {"Hya", 11.13, 261, 271},  {"Hya", 11.14, 272, 273},   {"CrB", 11.15, 274, 281},  {"Aqr", 15.6, 282, 290},
    {"Aqr", 15.65, 291, 296},  {"Cap", 15.7, 297, 311},    {"Per", 16, 312, 319},     {"Cas", 17, 320, 324},
    {"Cen", 18, 325, 335},     {"Car", 19, 336, 341},      {"Vel", 21, 342, 347},     {"Cru", 22, 348, 349},
    {"Cru", 22.1, 350, 351},   {"Tau", 23, 352, 357},      {"Her", 24, 358, 365},     {"Her", 24, 367, 369},
    {"Oph", 25, 370, 374},     {"Boo", 26, 375, 382},      {"Lup", 27, 383, 386},     {"Lyr", 28, 387, 392},
    {"Aql", 29, 393, 394},     {"Aql", 29.1, 395, 396},    {"Aql", 29.2, 397, 398},
};

double Distance(double a1, double d1, double a2, double d2) {
    return std::acos(std::min(1.0, std::sin(d1 * Rad) * std::sin(d2 * Rad) +
                                       std::cos(d1 * Rad) * std::cos(d2 * Rad) * std::cos((a1 - a2) * Rad))) /
           Rad;
}

}  // namespace

// Codes and row ranges, the blank rows all zeros, the telling rows in
// degrees; NbEtoiles and the text arrays are not touched.
TEST(FiguresConstellations, TableauDesLignes) {
    Etat e;
    e.astres.NbEtoiles = 126;
    e.astres.TabEtoilesNoms[5][2] = "garde";
    Table_Figures_Constellations(e);
    EXPECT_EQ(e.ciel.NbPointsFigures, 398);
    EXPECT_EQ(e.astres.NbEtoiles, 126);
    EXPECT_EQ(e.astres.TabEtoilesNoms[5][2], "garde");
    const auto& t = e.astres.TabEtoiles;
    int ligne = 1;
    for (const Bloc& b : Blocs) {
        for (; ligne < b.premiere; ++ligne) {
            EXPECT_EQ(t[ligne][1], 0) << ligne;
            EXPECT_EQ(t[ligne][2], 0) << ligne;
            EXPECT_EQ(t[ligne][3], 0) << ligne;
        }
        for (; ligne <= b.derniere; ++ligne) EXPECT_EQ(t[ligne][3], b.code) << ligne;
    }
    EXPECT_EQ(ligne, 399);
    struct Remarquable {
        int ligne;
        double ad, de, code;
    };
    const Remarquable lignes[] = {
        {1, 183.75, 57, 1},
        {2, (11 + 53 / 60.0 + 49.8 / 3600) * 15, 53 + 41 / 60.0 + 41 / 3600.0, 1},
        {5, 183.75, 57, 1},
        {8, (13 + 47 / 60.0 + 32.4 / 3600) * 15, 49 + 18 / 60.0 + 48 / 3600.0, 1},
        {18, (2 + 39.7 / 60) * 15, -0.308333333333333, 1.2},
        {274, (15 + 33.1 / 60) * 15, 31 + 20.6 / 60, 11.15},
        {398, (19 + 50 / 60.0 + 47 / 3600.0) * 15, 8 + 52 / 60.0 + 6 / 3600.0, 29.2},
    };
    for (const Remarquable& r : lignes) {
        EXPECT_NEAR(t[r.ligne][1], r.ad, 1e-9) << r.ligne;
        EXPECT_NEAR(t[r.ligne][2], r.de, 1e-9) << r.ligne;
        EXPECT_EQ(t[r.ligne][3], r.code) << r.ligne;
    }
}

// Every point but the telling rows given by hand is a star of the
// catalogue, of its own constellation (or a record that names none), but
// for the corner of the Square of Pegasus that Andromeda owns.
TEST(FiguresConstellations, PointsSurLesEtoilesDeLaConstellation) {
    Etat e;
    Table_Figures_Constellations(e);
    std::vector<EtoileCatalogue> catalogue;
    for (const char* r : EnregistrementsCatalogue()) catalogue.push_back(LireEnregistrementCatalogue(r));
    for (const Bloc& b : Blocs) {
        for (int i = b.premiere; i <= b.derniere; ++i) {
            if (i == 1 || i == 5 || i == 18 || i == 274) continue;
            const auto& p = e.astres.TabEtoiles[static_cast<std::size_t>(i)];
            double plusPres = 180;
            std::string constellation;
            for (const EtoileCatalogue& s : catalogue) {
                const double d = Distance(p[1], p[2], s.Ad, s.De);
                if (d < plusPres) {
                    plusPres = d;
                    constellation = s.Constellation;
                }
            }
            EXPECT_LT(plusPres, 0.01) << i;
            const bool sienne = constellation == b.constellation || constellation.empty() ||
                                (constellation == "And" && std::string(b.constellation) == "Peg");
            EXPECT_TRUE(sienne) << i << " " << constellation;
        }
    }
}

// Seen with nothing hidden, a white line joins two consecutive rows of one
// code and nothing else: the first row draws none, the bowl of the Great
// Bear closes, Aries and Hercules break at their blank rows. In a view
// facing south, a line ends at every visible row of the same code as the
// row before, hidden or not, and at no hidden row.
TEST(FiguresConstellations, LignesEntreLesPointsDUneFigure) {
    for (int vue : {10, 4}) {
        Etat e;
        Preparer(e, 2000, 1, 1, 22, 48.83, -2.33);
        e.ciel.vue.Ciel_Vue = vue;
        e.ciel.vue.Ciel_HautMin = vue == 10 ? -91 : -45;
        e.ciel.CompteurPoints = 0;
        SurfaceEnregistree s;
        VueDuCiel_Constellations(e, s, 60, 70, 140);
        std::vector<Appel> traits;
        for (const Appel& a : DuGenre(Lire(s), "Ligne")) {
            EXPECT_EQ(a.couleur, 0xFFFFFF);
            EXPECT_EQ(a.epaisseur, 2);
            if (a.style == 0) traits.push_back(a);
        }
        Etat f;
        Table_Figures_Constellations(f);
        const auto& t = f.astres.TabEtoiles;
        const Vue axes = AxesDeLaVue(180, -10);
        std::size_t attendus = 0;
        for (int i = 2; i <= 398; ++i) {
            if (t[i][3] == 0 || t[i][3] != t[i - 1][3]) continue;
            if (vue == 4) {
                const auto [az, h] = AzimutHauteur(t[i][1], t[i][2], e.instant.Jj, 48.83, -2.33);
                if (!DansLaVue(axes, Direction(az, h)).visible) continue;
            }
            ++attendus;
        }
        EXPECT_EQ(traits.size(), attendus) << vue;
        if (vue == 10) {
            EXPECT_EQ(attendus, 398u - 3 - 55);  // 55 polylines, 3 blank rows
            // The fourth segment of the bowl ends where the first began.
            EXPECT_NEAR(traits[3].nombres[2], traits[0].nombres[0], 1e-9);
            EXPECT_NEAR(traits[3].nombres[3], traits[0].nombres[1], 1e-9);
        }
    }
}
