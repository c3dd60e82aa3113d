// The background layer on the recording surface: its curves point by point,
// their colours and widths, the pen lifts between curves, the sky's colour,
// the title lines and the numbers of the signs.
#include <algorithm>
#include <cmath>

#include "banc_ciel.h"
#include "core/compteurs.h"
#include "core/nombres.h"
#include "core/trigo.h"

using namespace banc_ciel;

namespace {

constexpr double R = 60, CY = 70, CX = 140;

constexpr long Noir = 0x000000, Blanc = 0xFFFFFF, RougeClair = 0x0000FF, MagentaClair = 0xFF00FF,
               CyanClair = 0xFFFF00, BleuClair = 0xFF0000, GrisFonce = 0x808080;

std::vector<Appel> Fond(Etat& e) {
    SurfaceEnregistree s(289, 102);
    VueDuCiel_Fond(e, s, R, CY, CX);
    return Lire(s);
}

std::vector<Appel> Lignes(const std::vector<Appel>& appels, std::initializer_list<long> couleurs) {
    std::vector<Appel> r;
    for (const Appel& a : appels) {
        if (a.genre != "Ligne") continue;
        for (long c : couleurs)
            if (a.couleur == c) r.push_back(a);
    }
    return r;
}

}  // namespace

// Every curve is a polyline of its own number of points, in its own colour
// and width, its first point reached with the invisible pen so that no line
// joins two curves; in the eight horizontal views the hour circles alone are
// cut at the lowest altitude.
TEST(FondCiel, CourbesPointParPoint) {
    for (int vue : {4, 10}) {
        Etat e;
        Preparer(e, 2001, 3, 21, 22.5, 48.83, -2.33);
        e.ciel.vue.Ciel_Vue = vue;
        e.ciel.vue.Ciel_HautMin = vue == 10 ? -6 : -45;
        const auto appels = Fond(e);
        struct Famille {
            std::initializer_list<long> couleurs;
            int courbes, points;
        };
        const Famille familles[] = {
            {{Noir, Blanc}, 1, 361}, {{RougeClair}, 19, 73}, {{MagentaClair}, 25, 37},
            {{CyanClair}, 37, 25},   {{BleuClair, GrisFonce}, 13, 73},
        };
        for (const Famille& f : familles) {
            const auto l = Lignes(appels, f.couleurs);
            ASSERT_EQ(static_cast<int>(l.size()), f.courbes * f.points) << vue << " " << *f.couleurs.begin();
            for (int k = 0; k < f.courbes; ++k) {
                EXPECT_EQ(l[static_cast<std::size_t>(k * f.points)].style, 5) << *f.couleurs.begin() << " " << k;
            }
            for (const Appel& a : l) EXPECT_TRUE(a.style == 0 || a.style == 5);
        }
        // Widths: the equator, the meridian and six-hour circles, the four
        // cardinal azimuths, the ecliptic 2; the horizon 8; the rest 1.
        const auto de = Lignes(appels, {RougeClair});
        for (int j = 0; j < 19; ++j) EXPECT_EQ(de[static_cast<std::size_t>(j * 73 + 5)].epaisseur, j == 9 ? 2 : 1);
        const auto ah = Lignes(appels, {MagentaClair});
        for (int j = 0; j < 25; ++j) EXPECT_EQ(ah[static_cast<std::size_t>(j * 37 + 5)].epaisseur, j % 6 == 0 ? 2 : 1);
        const auto az = Lignes(appels, {CyanClair});
        for (int j = 0; j < 37; ++j) EXPECT_EQ(az[static_cast<std::size_t>(j * 25 + 5)].epaisseur, j % 9 == 0 ? 2 : 1);
        const auto almu = Lignes(appels, {BleuClair, GrisFonce});
        for (int j = 0; j < 13; ++j) {
            const Appel& a = almu[static_cast<std::size_t>(j * 73 + 5)];
            EXPECT_EQ(a.couleur, j == 3 ? GrisFonce : BleuClair);
            EXPECT_EQ(a.epaisseur, j == 3 ? 8 : 1);
        }
        for (const Appel& a : Lignes(appels, {Noir, Blanc})) EXPECT_EQ(a.epaisseur, 2);

        // The hour circles' points below the lowest altitude, by the
        // altitude's own formula, are reached with the invisible pen.
        const double phi = 48.83 * Rad;
        int coupes = 0;
        for (int j = 0; j < 25; ++j) {
            for (int i = 0; i < 37; ++i) {
                const double d = (i * 5 - 90) * Rad, h = (j * 15 - 90) * Rad;
                const double hauteur =
                    std::asin(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h)) / Rad;
                if (hauteur < e.ciel.vue.Ciel_HautMin - 0.5) {
                    EXPECT_EQ(ah[static_cast<std::size_t>(j * 37 + i)].style, 5) << j << " " << i;
                    ++coupes;
                }
            }
        }
        EXPECT_GT(coupes, 50);
    }
}

// At the equator the circles of declination are those of the north, from
// -90 to 90 degrees: the same, point for point, as a millionth of a degree
// north (they all lay on the equator, the latitude's sign being 0), in the
// horizontal and zenith views.
TEST(FondCiel, CerclesDeDeclinaisonALEquateur) {
    for (int vue : {4, 10}) {
        std::vector<Appel> cercles[2];
        for (int k = 0; k < 2; ++k) {
            Etat e;
            Preparer(e, 2001, 3, 21, 22.5, k == 0 ? 0 : 1e-6, -2.33);
            e.ciel.vue.Ciel_Vue = vue;
            e.ciel.vue.Ciel_HautMin = vue == 10 ? -6 : -45;
            cercles[k] = Lignes(Fond(e), {RougeClair});
        }
        ASSERT_EQ(cercles[0].size(), 19u * 73) << vue;
        ASSERT_EQ(cercles[1].size(), cercles[0].size()) << vue;
        double pire = 0;
        for (std::size_t i = 0; i < cercles[0].size(); ++i) {
            const Appel &a = cercles[0][i], &b = cercles[1][i];
            // A hidden stretch may end anywhere on the hidden side.
            if (a.style == 5 && b.style == 5) continue;
            EXPECT_EQ(a.style, b.style) << vue << " " << i;
            for (std::size_t j = 0; j < 4; ++j) pire = std::max(pire, std::fabs(a.nombres[j] - b.nombres[j]));
        }
        EXPECT_LT(pire, 1e-3) << vue;
        // The circle of -90 degrees is a point, the south pole, on the
        // horizon: the circles are not all on the equator.
        const Appel& pole = cercles[0][5];
        EXPECT_NEAR(pole.nombres[0], pole.nombres[2], 1e-9) << vue;
        EXPECT_NEAR(pole.nombres[1], pole.nombres[3], 1e-9) << vue;
    }
}

// The sky disc: the picture cleared light grey, then the disc around the
// centre in grey at night and light blue by day, the Sun's altitude with
// refraction deciding.
TEST(FondCiel, CouleurDuCiel) {
    struct Cas {
        double he;
        long couleur;
    };
    for (const Cas& c : {Cas{0, 0xC0C0C0}, Cas{12, 0xFFC0C0}, Cas{17.75, 0xFFC0C0}, Cas{18.5, 0xC0C0C0}}) {
        Etat e;
        Preparer(e, 2001, 3, 21, c.he, 48.83, -2.33);
        const auto appels = Fond(e);
        EXPECT_EQ(e.ciel.Ciel_Couleur, c.couleur) << c.he;
        ASSERT_GE(appels.size(), 3u);
        EXPECT_EQ(appels[0].genre, "Fond");
        EXPECT_EQ(appels[0].nombres.at(0), 0xE0E0E0);
        const auto cercles = DuGenre(appels, "Cercle");
        ASSERT_EQ(cercles.size(), 1u);
        EXPECT_NEAR(cercles[0].nombres[0], CX, 1e-9);
        EXPECT_NEAR(cercles[0].nombres[1], CY, 1e-9);
        EXPECT_EQ(cercles[0].nombres[2], R);
        EXPECT_EQ(cercles[0].couleur, c.couleur);
        EXPECT_EQ(cercles[0].plein, c.couleur);
    }
}

// The title at the top left, one call per line: the zenith view's name holds
// three line breaks.
TEST(FondCiel, TitreLigneParLigne) {
    Etat e;
    Preparer(e, 2001, 3, 21, 22.5, 48.83, -2.33);
    e.ciel.vue.Ciel_Vue = 10;
    e.ciel.vue.Ciel_NomVue = " ZENITH \r\n  EST à gauche  \r\n  SUD vers le bas   \r\n ";
    const auto appels = Fond(e);
    const auto positions = DuGenre(appels, "Position");
    const auto textes = DuGenre(appels, "Texte");
    const std::vector<std::string> attendus = {
        " Vue du ciel  ZENITH ", "  EST à gauche  ", "  SUD vers le bas   ", "      à Essai",
        "Calend.Grégorien " + e.instant.Dat};
    ASSERT_GE(textes.size(), attendus.size());
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        EXPECT_EQ(textes[i].texte, attendus[i]);
        EXPECT_EQ(positions[i].nombres[0], 0);
        EXPECT_EQ(positions[i].nombres[1], 1 + 4.0 * static_cast<double>(i));  // the recording surface's line: 4 mm
        EXPECT_EQ(textes[i].couleur, 0);
    }
}

// The title names the view in force: the last view chosen, or, while a body
// is followed (also after a direction button), the eighth of the horizon that
// the middle of the picture faces and the body; the Sun when both are.
TEST(FondCiel, TitreDeLaVueEnVigueur) {
    struct Cas {
        int lune, soleil, vue;
        double azVue;  // the point behind the observer
        const char* nom;
    };
    const Cas cas[] = {
        {0, 0, 4, 0, " SUD"},
        {0, 0, 10, 180, " SUD"},
        {0, -1, 11, 0, " NORD (suivi du Soleil)"},
        {0, -1, 11, 22, " NORD (suivi du Soleil)"},
        {0, -1, 11, 23, " NORD-EST (suivi du Soleil)"},
        {0, -1, 11, -250, " EST (suivi du Soleil)"},
        {-1, 0, 11, 135, " SUD EST (suivi de la Lune)"},
        {-1, 0, 11, 530, " SUD (suivi de la Lune)"},
        {-1, 0, 11, -135, " SUD OUEST (suivi de la Lune)"},
        {-1, 0, 4, -90, " OUEST (suivi de la Lune)"},
        {-1, -1, 11, -44, " NORD-OUEST (suivi du Soleil)"},
    };
    for (const Cas& c : cas) {
        Etat e;
        VueCiel& v = e.ciel.vue;
        v.Ciel_NomVue = " SUD";
        v.Ciel_SuivreLune = c.lune;
        v.Ciel_SuivreSoleil = c.soleil;
        v.Ciel_Vue = c.vue;
        v.Ciel_AzVue = c.azVue;
        EXPECT_EQ(NomVueEnVigueur(e), c.nom) << c.azVue;
    }

    // A whole drawing following the Sun at night in Paris, the view chosen
    // facing south: the title names where the Sun's azimuth, found here
    // independently, turned the view (20 degrees right of the Sun).
    EtatDeTest t;
    Etat& e = t.e;
    Preparer(e, 2026, 12, 12, 22, 48.8333333333333, -2.33722);
    e.ciel.vue.Ciel_Vue = 11;
    e.ciel.vue.Ciel_SuivreSoleil = -1;
    SurfaceEnregistree s(289, 102);
    VueDuCiel_Dessin(e, s, false);
    Ephemerides(e);
    const auto [az, h] = AzimutHauteur(e.astre.Ad, e.astre.De, e.instant.Jj, 48.8333333333333, -2.33722);
    EXPECT_LT(h, -30);
    const double arriere = std::fmod(az - 160 + 720, 360);
    const double bord = std::fmod(arriere + 22.5, 45);
    ASSERT_GT(std::min(bord, 45 - bord), 3) << arriere;  // not on the border of two eighths
    const char* const noms[] = {" NORD", " NORD-EST", " EST", " SUD EST", " SUD", " SUD OUEST", " OUEST", " NORD-OUEST"};
    const std::string attendu = std::string(noms[static_cast<int>(std::floor((arriere + 22.5) / 45)) % 8]);
    EXPECT_TRUE(attendu == " NORD" || attendu == " NORD-EST" || attendu == " NORD-OUEST") << attendu;
    const auto textes = DuGenre(Lire(s), "Texte");
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes[0].texte, " Vue du ciel " + attendu + " (suivi du Soleil)     à Essai");
}

// A sign's number is written where the ecliptic reaches the middle of the
// sign, when that point lies on the visible side of the view (found here
// with vectors and the sky's own sidereal time).
TEST(FondCiel, NumerosDesSignesVisibles) {
    struct Cas {
        double he, azVue, hautVue;
    };
    for (const Cas& c : {Cas{22.5, 180, -10}, Cas{3, -90, 22}, Cas{14, 0, -45}, Cas{8, -225, -10}}) {
        Etat e;
        Preparer(e, 2001, 3, 21, c.he, 48.83, -2.33);
        e.ciel.vue.Ciel_AzVue = c.azVue;
        e.ciel.vue.Ciel_HautVue = c.hautVue;
        const auto appels = Fond(e);
        std::vector<std::string> ecrits;
        for (const Appel& a : DuGenre(appels, "Texte"))
            if (a.texte.rfind("     ", 0) == 0) ecrits.push_back(a.texte);
        std::vector<std::string> attendus;
        const Vue vue = AxesDeLaVue(c.azVue, c.hautVue);
        const double eps = e.astre.Epsi * Rad;
        for (int n = 1; n <= 12; ++n) {
            const double l = (30 * n - 15) * Rad;
            const double ra = std::atan2(std::cos(eps) * std::sin(l), std::cos(l)) / Rad;
            const double de = std::asin(std::sin(l) * std::sin(eps)) / Rad;
            const auto [az, h] = AzimutHauteur(ra, de, e.instant.Jj, 48.83, -2.33);
            if (DansLaVue(vue, Direction(az, h)).visible) attendus.push_back("     " + std::to_string(n));
        }
        // Written from 12 down to 1, as the ecliptic is drawn from 360 degrees down.
        std::reverse(attendus.begin(), attendus.end());
        EXPECT_EQ(ecrits, attendus) << c.he;
    }
}

TEST(SignesZodiaque, DouzeNomsDansLOrdre) {
    Etat e;
    Signes_Zodiaque_Tableau(e);
    Signes_Zodiaque_Tableau(e);
    const char* noms[] = {"", "Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance",
                          "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(e.ciel.SignesZodiaque[static_cast<std::size_t>(n)], noms[n]);
    // The sign of a longitude: slot Int(lambda / 30) + 1.
    EXPECT_EQ(e.ciel.SignesZodiaque[static_cast<std::size_t>(std::floor(0.0 / 30) + 1)], "Bélier");
    EXPECT_EQ(e.ciel.SignesZodiaque[static_cast<std::size_t>(std::floor(359.999 / 30) + 1)], "Poissons");
}

// A drawing that follows another on the same state (the animation, a new
// place typed) gives the calls it gives when the grid of the previous
// drawings is forgotten, whatever changed between them: the place, the
// refraction, the view, the hour. With the call counters on, each drawing
// counts every one of its horizontal-coordinate calls.
TEST(FondCiel, DessinSuivantCommeUnPremier) {
    struct Reglage {
        double he, phi, lg;
        int refraction, vue;
    };
    const Reglage suite[] = {{22.5, 48.83, -2.33, -1, 4}, {22.6, 48.83, -2.33, -1, 4}, {22.6, -33.87, -151.2, -1, 4},
                             {22.6, -33.87, -151.2, 0, 4}, {22.6, 48.83, -2.33, 0, 10}, {3, 48.83, -2.33, -1, 4},
                             {3, 48.84, -2.33, -1, 4}};
    auto regler = [](Etat& e, const Reglage& r) {
        Preparer(e, 2001, 3, 21, r.he, r.phi, r.lg);
        e.noyau.AvecRefraction = r.refraction;
        e.ciel.vue.Ciel_Vue = r.vue;
        e.ciel.vue.Ciel_HautMin = r.vue == 10 ? -6 : -45;
    };
    Etat suivi, oublieux;
    for (const Reglage& r : suite) {
        regler(suivi, r);
        SurfaceEnregistree a(289, 102);
        VueDuCiel_Fond(suivi, a, R, CY, CX);
        regler(oublieux, r);
        oublieux.ciel.Grille.clear();
        SurfaceEnregistree b(289, 102);
        VueDuCiel_Fond(oublieux, b, R, CY, CX);
        EXPECT_EQ(a.appels, b.appels) << r.he << " " << r.phi << " " << r.refraction << " " << r.vue;
        EXPECT_EQ(suivi.astre.Az, oublieux.astre.Az);
        EXPECT_EQ(suivi.astre.ha, oublieux.astre.ha);
        EXPECT_EQ(suivi.noyau.Si, oublieux.noyau.Si);
        EXPECT_EQ(suivi.point.EtatJour, oublieux.point.EtatJour);
    }

    Etat e;
    regler(e, suite[0]);
    e.noyau.CompterAppels = -1;
    SurfaceEnregistree s(289, 102);
    auto compte = [&] { return LireNombre(e.noyau.CompteursAppels[Compteur::Azimut_et_hauteur]); };
    VueDuCiel_Fond(e, s, R, CY, CX);
    const double premier = compte();
    VueDuCiel_Fond(e, s, R, CY, CX);
    // The Sun, the ecliptic's 361 points, 19 circles of 73 points, 25 of 37.
    EXPECT_GE(premier, 1 + 361 + 19 * 73 + 25 * 37);
    EXPECT_EQ(compte(), 2 * premier);
}
