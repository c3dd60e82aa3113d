// Demonstration 1: the eyelet's figure-eights on the south-east wall. Its
// reference values, the whole drawing against the light spot of a unit rod
// computed in 3-D vectors from the test's own Sun, and the preview drawn on
// page 8's picture while it computes.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "banc_demonstrations.h"
#include "core/nombres.h"
#include "platform/palette.h"

using namespace banc_demo;

namespace {

// The Sun of the demonstration's mean-orbit model for day n, written here
// in radians.
struct SoleilJour {
    double De, Eq;  // degrees, hours
};
SoleilJour SoleilDuJour(double n) {
    using g3::Deg;
    using g3::Rad;
    const double eps = 23.4381, Lm = n * 360 / 365.25 + 280.2893, M = Lm - 283.0906;
    double Lv = Lm + 1.9142 * std::sin(Rad(M)) + 0.02 * std::sin(Rad(2 * M)) + 0.0003 * std::sin(Rad(3 * M));
    Lv -= 360 * std::floor(Lv / 360);
    double Ad = Deg(std::atan2(std::sin(Rad(Lv)) * std::cos(Rad(eps)), std::cos(Rad(Lv))));
    if (Ad < 0) Ad += 360;
    double Eq = (Ad - Lm) / 15 + 12;
    Eq = Eq - 24 * std::floor(Eq / 24) - 12;
    return {Deg(std::asin(std::sin(Rad(Lv)) * std::sin(Rad(eps)))), Eq};
}

// The hour angle at hour He (UT) of day n: from the UT of true noon at the
// place, or 0 for the noon line.
double AngleHoraire(double He, const SoleilJour& s) { return He == 12 ? 0 : 15 * (He - (12 - 2.3 / 15 + s.Eq)); }

struct Attendu {
    double x, y;
    int couleur, style, largeur;
};

// The records the wall must show: for each hour and day, the light spot of
// the eyelet (the shadow of a rod one unit long on the wall's normal, times
// 50 mm) when the Sun is not below -1 degree and lights the wall; the pen is
// lifted after a gap; below -0.01 degree the point writer draws black dots.
std::vector<Attendu> TachesAttendues() {
    const g3::Plan mur = g3::PlanDuCadran(-45, 90);
    std::vector<Attendu> r;
    for (int He = 4; He <= 12; ++He) {
        int style = 5;
        for (int n = 1; n <= 365; ++n) {
            const SoleilJour j = SoleilDuJour(n);
            const g3::V3 s = SoleilHoraire(j.De, AngleHoraire(He, j), 45.5);
            const double h = Hauteur(s);
            if (h < -1 || g3::Scal(s, mur.n) < 0) {
                style = 5;
                continue;
            }
            const g3::P2 k = g3::OmbreDuStyle(mur, s);
            int couleur = 12;
            if (n <= 2 || n % 30 == 0) couleur = 15;
            if (std::fabs(j.De) <= 0.75) couleur = 10;
            Attendu a{50 * k.x, 50 * k.y, couleur, style, 2};
            if (h < -0.01) {
                a.couleur = 0;
                a.largeur = 1;
                if (a.style != 5) a.style = 2;
            }
            r.push_back(a);
            style = 0;
        }
    }
    return r;
}

// The angle written by SexaDm after `cle` in a comment ("  28° 35' "), for a
// positive angle.
double AngleApres(const std::string& com, const std::string& cle) {
    const std::string t = com.substr(com.find(cle) + cle.size());
    return LireNombre(t) + LireNombre(t.substr(t.find("°") + std::string("°").size())) / 60;
}

}  // namespace

TEST(DemonstrationOeilleton, ValeursDeReference) {
    // The test's model gives the Part's figures for day 1 and day 172.
    EXPECT_NEAR(SoleilDuJour(1).Eq * 60, 3.67, 0.005);
    EXPECT_NEAR(SoleilDuJour(1).De, -22.96, 0.005);
    EXPECT_NEAR(SoleilDuJour(172).De, 23.44, 0.005);
    // At 4 h the Sun never rises above -1 degree: the highest is -1.03.
    double plusHaut = -90;
    for (int n = 1; n <= 365; ++n) {
        const SoleilJour j = SoleilDuJour(n);
        plusHaut = std::max(plusHaut, Hauteur(SoleilHoraire(j.De, AngleHoraire(4, j), 45.5)));
    }
    EXPECT_NEAR(plusHaut, -1.03, 0.005);

    Banc b;
    const std::vector<PointXY> r = b.Lancer(Cadran_Oeilleton_700_Huit_UT, ExplicationOeilleton());

    EXPECT_TRUE(Commencant(r, "  4h").empty());
    const std::vector<PointXY> dix = Commencant(r, "  10h  0m ");
    ASSERT_FALSE(dix.empty());
    EXPECT_EQ(dix[0].x, 15.84);
    EXPECT_EQ(dix[0].y, -15.79);
    EXPECT_EQ(dix[0].Couleur, 15);
    EXPECT_EQ(dix[0].Pointilles, 5);
    EXPECT_EQ(dix[0].Commentaire, "  10h  0m    Eq =  +3mn 40s   Lv =   281° 13' ");

    // Noon: every day on the line x = 50, from -27.90 on day 1 to -174.47 at
    // the summer solstice; days 1, 2 and every thirtieth white, the days
    // nearest the equinoxes green, the others red.
    const std::vector<PointXY> midi = Commencant(r, "  12h  0m ");
    ASSERT_EQ(midi.size(), 365u);
    EXPECT_EQ(midi[0].y, -27.9);
    EXPECT_EQ(midi[171].y, -174.47);
    for (std::size_t i = 0; i < midi.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        EXPECT_EQ(midi[i].x, 50) << n;
        EXPECT_EQ(midi[i].Gras, 2) << n;
        EXPECT_EQ(midi[i].Pointilles, i == 0 ? 5 : 0) << n;
        // The declination from the longitude of the comment (whole minutes).
        const double Lv = AngleApres(midi[i].Commentaire, "Lv =");
        const double De = Declinaison(Lv, 23.4381);
        if (std::fabs(std::fabs(De) - 0.75) < 0.01) continue;
        const int couleur = std::fabs(De) <= 0.75 ? 10 : (n <= 2 || n % 30 == 0 ? 15 : 12);
        EXPECT_EQ(midi[i].Couleur, couleur) << n;
    }

    // The horizon in the last day's colour, and the eyelet's foot.
    ASSERT_GE(r.size(), 6u);
    const std::vector<PointXY> fin(r.end() - 6, r.end());
    const struct {
        double x, y;
        int couleur, style;
        const char* com;
    } bouts[] = {{-200, 0, 12, 5, "Ligne horizon"}, {-200, 0, 12, 0, "Ligne horizon"}, {100, 0, 12, 0, "Ligne horizon"},
                 {0, 10, 9, 5, "G"},                {0, 10, 9, 0, "G"},                {0, -10, 9, 0, "G"}};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fin[i].x, bouts[i].x) << i;
        EXPECT_EQ(fin[i].y, bouts[i].y) << i;
        EXPECT_EQ(fin[i].Couleur, bouts[i].couleur) << i;
        EXPECT_EQ(fin[i].Pointilles, bouts[i].style) << i;
        EXPECT_EQ(fin[i].Gras, 2) << i;
        EXPECT_EQ(fin[i].Commentaire, bouts[i].com) << i;
    }

    // The loop variables one step past their ends.
    EXPECT_EQ(b.e.instant.He, 13);
    EXPECT_EQ(b.e.reglages.NumJour, 366);
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 3250);
}

// Every record of the hours, in order, is the eyelet's light spot computed
// in vectors: written exactly when the Sun is not below -1 degree and lights
// the wall, to 0.01 mm, with its colour, style and width.
TEST(DemonstrationOeilleton, TacheDeLumiereSurLeMur) {
    Banc b;
    std::vector<PointXY> r = b.Lancer(Cadran_Oeilleton_700_Huit_UT, ExplicationOeilleton());
    ASSERT_GE(r.size(), 6u);
    r.resize(r.size() - 6);  // the horizon and the foot
    const std::vector<Attendu> a = TachesAttendues();
    ASSERT_EQ(r.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(r[i].x, a[i].x, 0.01) << i << " " << r[i].Commentaire;
        EXPECT_NEAR(r[i].y, a[i].y, 0.01) << i << " " << r[i].Commentaire;
        EXPECT_EQ(r[i].Couleur, a[i].couleur) << i << " " << r[i].Commentaire;
        EXPECT_EQ(r[i].Pointilles, a[i].style) << i << " " << r[i].Commentaire;
        EXPECT_EQ(r[i].Gras, a[i].largeur) << i << " " << r[i].Commentaire;
    }
}

// Each written point is drawn at once on page 8's picture in light magenta,
// from the previous preview point: the first from the corner (0, 0), each
// hour's first invisibly; a second run starts from the corner again, not
// from what the first left. The horizon and the foot are not previewed.
TEST(DemonstrationOeilleton, ApercuSurLaPage8) {
    Banc b;
    b.e.dimensions.Decalage_X = 4;
    const double W = b.image.LargeurMm(), H = b.image.HauteurMm();
    struct Segment {
        double x1, y1, x2, y2;
        long couleur;
        int style, largeur;
    };
    auto segments = [&b] {
        std::vector<Segment> s;
        int style = -1, largeur = -1;
        for (const std::string& a : b.image.appels) {
            std::istringstream f(a);
            std::string mot;
            f >> mot;
            if (mot == "Style") f >> style;
            if (mot == "Epaisseur") f >> largeur;
            if (mot != "Ligne") continue;
            Segment g{};
            std::string c;
            f >> g.x1 >> g.y1 >> g.x2 >> g.y2 >> c;
            g.couleur = std::stol(c.substr(2));
            g.style = style;
            g.largeur = largeur;
            s.push_back(g);
        }
        return s;
    };

    for (int passage = 0; passage < 2; ++passage) {
        double xPrecedent = 0, yPrecedent = 0;  // the corner, at each run's start
        b.image.appels.clear();
        std::filesystem::remove(Fichier_XY(b.e));
        std::vector<PointXY> r = b.Lancer(Cadran_Oeilleton_700_Huit_UT, ExplicationOeilleton());
        r.resize(r.size() - 6);
        const std::vector<Segment> s = segments();
        ASSERT_EQ(s.size(), r.size());
        EXPECT_EQ(b.image.appels.front(), "Echelle 0 0 " + TexteNombreSansBlanc(W) + " " + TexteNombreSansBlanc(H));
        for (std::size_t i = 0; i < r.size(); ++i) {
            const double X = r[i].x + W / 2 - 4, Y = H / 2 - r[i].y - 27;
            EXPECT_NEAR(s[i].x1, xPrecedent, 1e-9) << i;
            EXPECT_NEAR(s[i].y1, yPrecedent, 1e-9) << i;
            EXPECT_NEAR(s[i].x2, X, 1e-9) << i;
            EXPECT_NEAR(s[i].y2, Y, 1e-9) << i;
            EXPECT_EQ(s[i].couleur, CouleurPalette(13)) << i;
            EXPECT_EQ(s[i].largeur, 2) << i;
            // The record's own style: 5 (nothing drawn) where the hour or a
            // gap starts, the night's dots not taken.
            EXPECT_EQ(s[i].style, r[i].Pointilles == 5 ? 5 : 0) << i;
            xPrecedent = X;
            yPrecedent = Y;
        }
        EXPECT_NEAR(b.e.dessin.Apercu_X_Precedent, xPrecedent, 1e-9);
        EXPECT_NEAR(b.e.dessin.Apercu_Y_Precedent, yPrecedent, 1e-9);
    }
}
