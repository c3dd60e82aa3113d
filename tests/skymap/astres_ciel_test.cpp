// Sun, Moon, stars and planets on the map: which are drawn, their discs,
// colours and labels, the lit constellation and the follow modes.
#include <algorithm>
#include <cmath>

#include "banc_ciel.h"
#include "bodies/catalogue_etoiles.h"
#include "bodies/etoiles_nommees.h"
#include "bodies/planetes.h"
#include "core/nombres.h"
#include "core/trigo.h"

using namespace banc_ciel;

namespace {

constexpr double R = 60, CY = 70, CX = 140;
constexpr long Blanc = 0xFFFFFF, Jaune = 0x00FFFF, RougeClair = 0x0000FF, BleuClair = 0xFF0000,
               GrisFonce = 0x808080;

// A star put at the zenith of the place at J2000.0 (no precession), seen
// lying on one's back, so that it lands on the centre.
void EtoileAuZenith(Etat& e, double mag, const std::string& nom, const std::string& constellation) {
    Preparer(e, 2000, 1, 1, 12, 48.83, -2.33);
    e.ciel.vue.Ciel_Vue = 10;
    e.ciel.vue.Ciel_HautMin = -6;
    e.astres.Ad_Astre = 15 * e.astre.Ts + 15 * e.instant.He - e.lieu.Lg;
    e.astres.De_Astre = e.lieu.Phi;
    e.astres.Astre_Mag = static_cast<std::int16_t>(mag);
    e.ciel.Ciel_NomEtoile = nom;
    e.ciel.Ciel_ConstEtoile = constellation;
}

}  // namespace

// The label (its size 0.8 T, written at the star's point) and the disc (its
// radius k T - mag / 5 within 0.1 and k T, 0.7 of it lying on one's back,
// outlined in blue when the star's constellation is the one lit).
TEST(EtoileCiel, EtiquetteEtDisque) {
    struct Cas {
        int mag;
        int nomsEtoiles, nomsConstellations;
        const char *constellation, *allumee;
        double taille;
        bool etiquette;
        double rayon;
        long contour;
    };
    const Cas cas[] = {
        {1, 0, 0, "Ori", "", 1, true, 1.3 * 1 - 0.2, RougeClair},
        {2, 0, 0, "Ori", "", 1, false, 1.3 - 0.4, RougeClair},
        {2, -1, 0, "Ori", "", 1, true, 1.3 - 0.4, RougeClair},
        {4, 0, -1, "Ori", "", 1.3, true, 1.3 * 1.3 - 0.8, RougeClair},
        {-1, 0, 0, "ori", "ORI", 1, true, 1.6, BleuClair},
        {-1, 0, 0, "Ori", "", 1, true, 1.3, RougeClair},
        {7, 0, 0, "Ori", "ORI", 1, false, 1.6 - 1.4, BleuClair},
        {8, 0, 0, "", "", 1, false, 0.1, RougeClair},
        {3, 0, 0, "Cyg", "ORI", 1.6, false, 1.6 * 1.3 - 0.6, RougeClair},
    };
    for (const Cas& c : cas) {
        Etat e;
        EtoileAuZenith(e, c.mag, "Nom", c.constellation);
        VueCiel& v = e.ciel.vue;
        v.Ciel_NomsEtoiles = c.nomsEtoiles;
        v.Ciel_NomsConstellations = c.nomsConstellations;
        v.Ciel_Constellation = c.allumee;
        v.Ciel_Taille = c.taille;
        SurfaceEnregistree s;
        VueDuCiel_Etoile(e, s, R, CY, CX);
        const auto appels = Lire(s);
        const auto cercles = DuGenre(appels, "Cercle");
        ASSERT_EQ(cercles.size(), 1u) << c.mag;
        EXPECT_NEAR(cercles[0].nombres[0], CX, 1e-6);
        EXPECT_NEAR(cercles[0].nombres[1], CY, 1e-6);
        EXPECT_NEAR(cercles[0].nombres[2], 0.7 * c.rayon, 1e-12) << c.mag;
        EXPECT_EQ(cercles[0].couleur, c.contour) << c.mag;
        EXPECT_EQ(cercles[0].plein, Blanc);
        const auto textes = DuGenre(appels, "Texte");
        EXPECT_EQ(textes.size(), c.etiquette ? 1u : 0u) << c.mag;
        if (c.etiquette) {
            const auto polices = DuGenre(appels, "Police");
            ASSERT_EQ(polices.size(), 2u);
            EXPECT_EQ(s.appels[0], "Police Arial " + TexteNombreSansBlanc(8 * 0.8 * c.taille));
            EXPECT_EQ(s.appels[3], "Police Arial 8");
            EXPECT_EQ(textes[0].texte, "Nom");
            EXPECT_LT(std::find(s.appels.begin(), s.appels.end(), "Texte [Nom] c=0"),
                      std::find_if(s.appels.begin(), s.appels.end(),
                                   [](const std::string& a) { return a.rfind("Cercle", 0) == 0; }));
        }
    }
    // A horizontal view keeps the whole radius; a star below the view is hidden.
    Etat e;
    EtoileAuZenith(e, 1, "Nom", "Ori");
    e.ciel.vue.Ciel_Vue = 4;
    SurfaceEnregistree s;
    VueDuCiel_Etoile(e, s, R, CY, CX);
    EXPECT_NEAR(DuGenre(Lire(s), "Cercle").at(0).nombres[2], 1.1, 1e-12);
    e.astres.De_Astre = 80;  // near the pole, behind the observer
    s.appels.clear();
    VueDuCiel_Etoile(e, s, R, CY, CX);
    EXPECT_TRUE(s.appels.empty());
}

// A star below the horizon on the visible side of the view keeps its label
// and its radius but is drawn as a grey ring without fill, where the same
// star above the horizon is a white disc; lying on one's back as facing
// south.
TEST(EtoileCiel, SousLHorizonUnAnneauGris) {
    struct Cas {
        int vue;
        double hauteur;  // on the meridian, due south
        bool dessous;
    };
    for (const Cas& c : {Cas{10, 4, false}, Cas{10, -4, true}, Cas{4, 4, false}, Cas{4, -4, true}}) {
        Etat e;
        EtoileAuZenith(e, 1, "Nom", "Ori");
        e.ciel.vue.Ciel_Vue = c.vue;
        e.astres.De_Astre = e.lieu.Phi - 90 + c.hauteur;
        SurfaceEnregistree s;
        VueDuCiel_Etoile(e, s, R, CY, CX);
        ASSERT_EQ(e.astre.ha < 0, c.dessous) << e.astre.ha;
        const auto appels = Lire(s);
        const auto cercles = DuGenre(appels, "Cercle");
        ASSERT_EQ(cercles.size(), 1u) << c.vue << " " << c.hauteur;
        EXPECT_NEAR(cercles[0].nombres[2], (c.vue == 10 ? 0.7 : 1) * 1.1, 1e-12);
        EXPECT_EQ(cercles[0].couleur, c.dessous ? GrisFonce : RougeClair) << c.vue << " " << c.hauteur;
        EXPECT_EQ(cercles[0].plein, c.dessous ? -1 : Blanc) << c.vue << " " << c.hauteur;
        EXPECT_EQ(DuGenre(appels, "Texte").size(), 1u);
    }
}

// Seen with nothing hidden: every named star with its label and the
// constellation names written at the last star of each run of ten rows,
// down to the last row; catalogue stars never labelled; planets labelled
// under their yellow disc.
TEST(EtoilesPlanetesCiel, NomsEtFenetreDesConstellations) {
    for (int nomsConstellations : {0, -1}) {
        Etat e;
        Preparer(e, 2000, 1, 1, 0, 48.83, -2.33);
        e.ciel.vue.Ciel_Vue = 10;
        e.ciel.vue.Ciel_HautMin = -91;
        e.ciel.vue.Ciel_NomsEtoiles = -1;
        e.ciel.vue.Ciel_NomsConstellations = nomsConstellations;
        SurfaceEnregistree s;
        VueDuCiel_EtoilesPlanetes(e, s, R, CY, CX);
        const auto appels = Lire(s);
        std::vector<std::string> textes;
        for (const Appel& a : DuGenre(appels, "Texte")) textes.push_back(a.texte);
        const auto& etoiles = EtoilesNommees();
        std::vector<std::string> attendus;
        for (std::size_t i = 0; i < etoiles.size(); ++i) {
            std::string nom = etoiles[i].etiquette ? etoiles[i].etiquette : etoiles[i].nom;
            if (nomsConstellations != 0) {
                nom = etoiles[i].constellation;
                for (std::size_t j = i + 1; j <= i + 10 && j < etoiles.size(); ++j)
                    if (std::string(etoiles[j].constellation) == etoiles[i].constellation) nom = "";
            }
            if (!nom.empty()) attendus.push_back(nom);
        }
        for (const char* p : {"Mercure", "Vénus", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune"})
            attendus.push_back(p);
        EXPECT_EQ(textes, attendus);
        const auto cercles = DuGenre(appels, "Cercle");
        ASSERT_EQ(cercles.size(), etoiles.size() + 7);
        // The planets below the horizon, from their places found independently:
        // grey rings; the others yellow discs outlined in blue.
        std::size_t k = etoiles.size(), dessous = 0;
        for (auto elements : {Elements_Mercure, Elements_Venus, Elements_Mars, Elements_Jupiter, Elements_Saturne,
                              Elements_Uranus, Elements_Neptune}) {
            Etat p;
            Preparer(p, 2000, 1, 1, 0, 48.83, -2.33);
            elements(p);
            Planete_Position(p);
            const double h = AzimutHauteur(p.astres.Ad_Astre, p.astres.De_Astre, p.instant.Jj, 48.83, -2.33).second;
            ASSERT_GT(std::fabs(h), 1) << k;
            dessous += h < 0;
            EXPECT_EQ(cercles[k].couleur, h < 0 ? GrisFonce : BleuClair) << k;
            EXPECT_EQ(cercles[k].plein, h < 0 ? -1 : Jaune) << k;
            EXPECT_LE(cercles[k].nombres[2], 1.4);
            EXPECT_GE(cercles[k].nombres[2], 0.1);
            ++k;
        }
        EXPECT_GT(dessous, 0u);
        EXPECT_LT(dessous, 7u);
        // Neptune, the last, is faint: its radius is 1.4 - mag / 5, or the floor.
        EXPECT_NEAR(cercles.back().nombres[2], std::max(0.1, 1.4 - e.astres.Astre_Mag / 5.0), 1e-12);
        // The last planet's label lies half its radius below its point.
        const auto positions = DuGenre(appels, "Position");
        EXPECT_NEAR(positions.back().nombres[1], cercles.back().nombres[1] + cercles.back().nombres[2] / 2, 1e-9);
        EXPECT_NEAR(positions.back().nombres[0], cercles.back().nombres[0], 1e-9);
    }
    Etat e;
    Preparer(e, 2000, 1, 1, 0, 48.83, -2.33);
    e.ciel.vue.Ciel_Vue = 10;
    e.ciel.vue.Ciel_HautMin = -91;
    e.ciel.vue.Ciel_NomsEtoiles = -1;
    e.ciel.vue.Ciel_Constellation = "ORI";
    SurfaceEnregistree s;
    VueDuCiel_Catalogue(e, s, R, CY, CX);
    const auto appels = Lire(s);
    EXPECT_TRUE(DuGenre(appels, "Texte").empty());
    const auto cercles = DuGenre(appels, "Cercle");
    std::size_t avecConstellation = 0;
    for (const char* r : EnregistrementsCatalogue())
        avecConstellation += !LireEnregistrementCatalogue(r).Constellation.empty();
    EXPECT_GT(avecConstellation, 1300u);
    EXPECT_EQ(cercles.size(), avecConstellation);
    long allumees = 0;
    for (const Appel& a : cercles) allumees += a.couleur == BleuClair;
    EXPECT_GT(allumees, 20);
    EXPECT_EQ(e.astres.NbCatalogue, 1628);
}

// The Sun's disc on the visible side (even below the horizon); a hidden Sun
// keeps its screen point for the Moon's shadow.
TEST(SoleilCiel, DisqueEtPointGarde) {
    struct Cas {
        double he, azVue;
        bool dessine;
    };
    for (const Cas& c : {Cas{12, 180, true}, Cas{23.5, 0, true}, Cas{12, 0, false}}) {
        Etat e;
        Preparer(e, 2001, 6, 21, c.he, 48.83, -2.33);
        e.ciel.vue.Ciel_AzVue = c.azVue;
        e.ciel.vue.Ciel_Taille = 1.2;
        SurfaceEnregistree s;
        VueDuCiel_Soleil(e, s, R, CY, CX);
        const Vue vue = AxesDeLaVue(c.azVue, -10);
        const auto [az, h] = AzimutHauteur(e.astre.Ad, e.astre.De, e.instant.Jj, 48.83, -2.33);
        const PointVue p = DansLaVue(vue, Direction(az, h));
        // Below the horizon the map's refraction formula goes on (0.1 degree
        // at -17 degrees), where the sky's own stops.
        const double tolerance = h > 0 ? 0.02 : 0.15;
        EXPECT_NEAR(e.ciel.Ciel_SoleilX, CX + R * p.x, R * tolerance * Rad) << c.he;
        EXPECT_NEAR(e.ciel.Ciel_SoleilY, CY - R * p.y, R * tolerance * Rad) << c.he;
        EXPECT_NEAR(e.ciel.Ciel_SoleilHaut, h, tolerance);
        const auto cercles = DuGenre(Lire(s), "Cercle");
        ASSERT_EQ(cercles.size(), c.dessine ? 1u : 0u) << c.he;
        if (c.dessine) {
            EXPECT_EQ(cercles[0].nombres[2], 3.6);
            EXPECT_EQ(cercles[0].couleur, RougeClair);
            EXPECT_EQ(cercles[0].plein, Jaune);
        }
    }
}

// The Moon: a white disc; its shadow in the sky's colour, offset away from
// the Sun's point by 1 mm plus 1.3 |sin D| on each axis, unless the Moon is
// near full; no shadow where the two points give no direction.
TEST(LuneCiel, DisqueEtOmbre) {
    struct Cas {
        double jo;              // 2000 January: new Moon on the 6th, full on the 21st
        double sx, sy;          // the Sun's screen point; NAN: the Moon's own
        bool ombre;
    };
    const Cas cas[] = {
        {7, 20, 20, true}, {7, 260, 20, true}, {4, 20, 150, true}, {21, -1, -1, false},
        {7, NAN, NAN, false}, {7, -NAN, -NAN, false},
    };
    for (const Cas& c : cas) {
        Etat e;
        Preparer(e, 2000, 1, c.jo, 18, 48.83, -2.33);
        e.ciel.vue.Ciel_Vue = 10;
        e.ciel.vue.Ciel_HautMin = -91;
        e.ciel.vue.Ciel_Taille = 1.2;
        e.ciel.Ciel_Couleur = 0xC0C0C0;
        SurfaceEnregistree s0;
        VueDuCiel_Lune(e, s0, R, CY, CX);
        // The Moon's screen point as the layer leaves it (the recorded text
        // rounds it to 15 digits).
        const double mx = e.point.Xk, my = e.point.Yk;
        ASSERT_NEAR(DuGenre(Lire(s0), "Cercle").at(0).nombres[0], mx, 1e-9);
        e.ciel.Ciel_SoleilX = std::isnan(c.sx) ? (std::signbit(c.sx) ? -mx : mx) : c.sx;
        e.ciel.Ciel_SoleilY = std::isnan(c.sy) ? (std::signbit(c.sy) ? -my : my) : c.sy;
        SurfaceEnregistree s;
        VueDuCiel_Lune(e, s, R, CY, CX);
        const auto cercles = DuGenre(Lire(s), "Cercle");
        ASSERT_EQ(cercles.size(), c.ombre ? 2u : 1u) << c.jo << " " << c.sx;
        EXPECT_EQ(cercles[0].nombres[2], 3);
        EXPECT_EQ(cercles[0].couleur, Jaune);
        EXPECT_EQ(cercles[0].plein, Blanc);
        if (!c.ombre) continue;
        const double D = e.astres.lune.Lune_D * Rad;
        EXPECT_GT(std::cos(D), -0.2);
        const double dx = mx - e.ciel.Ciel_SoleilX, dy = my - e.ciel.Ciel_SoleilY;
        const double n = std::hypot(dx, dy), k = 1.3 * std::fabs(std::sin(D));
        EXPECT_NEAR(cercles[1].nombres[0], mx + dx / n + (dx > 0 ? k : -k), 1e-9);
        EXPECT_NEAR(cercles[1].nombres[1], my + dy / n + (dy > 0 ? k : -k), 1e-9);
        EXPECT_NEAR(cercles[1].nombres[2], 2.4 * 1.2, 1e-12);
        EXPECT_EQ(cercles[1].couleur, 0xC0C0C0);
        EXPECT_EQ(cercles[1].plein, 0xC0C0C0);
    }
}

// Following a body puts it 20 degrees of azimuth left of the middle; with
// both options on the Sun wins.
TEST(SuivreCiel, LeCorpsAGaucheDuMilieu) {
    for (int lune : {0, -1}) {
        for (int soleil : {0, -1}) {
            if (lune == 0 && soleil == 0) continue;
            EtatDeTest t;
            Etat& e = t.e;
            Preparer(e, 2000, 1, 10, 15, 48.83, -2.33);
            e.ciel.vue.Ciel_Vue = 11;
            e.ciel.vue.Ciel_SuivreLune = lune;
            e.ciel.vue.Ciel_SuivreSoleil = soleil;
            SurfaceEnregistree s(289, 102);
            VueDuCiel_Dessin(e, s, false);
            const bool suitSoleil = soleil != 0;
            EXPECT_EQ(e.ciel.vue.Ciel_AzVue, suitSoleil ? e.ciel.Ciel_AzVueSoleil : e.ciel.Ciel_AzVueLune);
            Ephemerides(e);  // the layers left the last body's values
            double ra = e.astre.Ad, de = e.astre.De;
            if (!suitSoleil) {
                ra = e.astres.lune.Lune_Ad;
                de = e.astres.lune.Lune_De;
            }
            const auto [az, h] = AzimutHauteur(ra, de, e.instant.Jj, 48.83, -2.33);
            EXPECT_NEAR(e.ciel.vue.Ciel_AzVue, az - 160, 0.05) << lune << soleil;
        }
    }
}
