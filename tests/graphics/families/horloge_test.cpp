// The clock face of type 2400: the face and its anchors, the date circles,
// and the sunrise, sunset, prayer and transit curves, each point read back
// (date from its radius, time from its direction) against the test's own Sun.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "banc_graphes.h"
#include "core/calendrier.h"
#include "core/textes.h"

using namespace banc_graphes;

namespace {

constexpr double U = 60;

struct BancHorloge : Banc {
    explicit BancHorloge(double Phi = 48.83) : Banc(2400, Phi, 0, 0, U) {}
};

// The Julian day (UT) in 2026 at which the model Sun reaches longitude L.
double DateDeLongitude(double L) {
    const double j0 = JourJulienDeLaDate(2026, 1, 1, 0);
    auto f = [&](double j) { return std::remainder(ModeleSoleil(j).L - L, 360.0); };
    for (double j = j0; j < j0 + 366; j += 1) {
        if (f(j) <= 0 && f(j + 1) > 0) {
            double a = j, b = j + 1;
            for (int k = 0; k < 40; ++k) {
                const double m = (a + b) / 2;
                (f(m) <= 0 ? a : b) = m;
            }
            return a;
        }
    }
    return j0;
}

// The date and time of a point of the disc: longitude from the radius, the
// time (hours, modulo 12) from the direction.
struct Lecture {
    double jd, t;
};
Lecture Lire(const PointXY& p) {
    const double r = std::hypot(p.x, p.y) / U;
    const double L = (r - 0.2) / 0.78 * 360 - 90;
    double t = std::fmod(Deg(std::atan2(p.x, p.y)) / 30 + 24, 12.0);
    return {DateDeLongitude(L), t};
}

// The difference of two times modulo 12 h, in minutes.
double EcartMinutes(double a, double b) { return std::fabs(std::remainder(a - b, 12.0)) * 60; }

// The hour angle (degrees) at which the model Sun of declination de crosses
// the altitude al at latitude phi; NaN when it never does.
double ArcModele(double phi, double de, double al) {
    const double c = (std::sin(Rad(al)) - std::sin(Rad(phi)) * std::sin(Rad(de))) /
                     (std::cos(Rad(phi)) * std::cos(Rad(de)));
    if (std::fabs(c) > 0.999) return std::nan("");
    return Deg(std::acos(c));
}

}  // namespace

TEST(Horloge, CadranDouzeChiffresEtContours) {
    BancHorloge b;
    const auto r = b.Dessiner(3080);
    // 60 minute ticks of three records, 362 contour points, 362 disc points.
    ASSERT_EQ(r.size(), 1u + 180u + 362u + 362u);
    EXPECT_EQ(r[3].y, Arrondi(1.18 * std::cos(Rad(6)) * U, 2));
    EXPECT_EQ(r[5 * 3].Gras, 3);  // minute 5
    const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    for (int h = 1; h <= 12; ++h) EXPECT_EQ(t.Lire(h, 0, 1, 0), 1) << h;
    EXPECT_EQ(t.Lire(0, 0, 1, 0), 0);
    // Hour 3 at the three o'clock side, two millimetres left for its two digits.
    EXPECT_DOUBLE_EQ(t.Lire(3, 0, 0, 0), Arrondi(1.08 * U, 2) - 2);
    EXPECT_DOUBLE_EQ(t.Lire(12, 0, 0, 0), Arrondi(1.08 * std::sin(Rad(360)) * U, 2) - 3);
    // The contour points at 361 and 362 degrees overlap its start.
    EXPECT_EQ(r[181 + 360].x, r[181].x);
    EXPECT_EQ(r[181 + 361].y, r[182].y);
}

TEST(Horloge, CerclesDesSignesEtDesMois) {
    BancHorloge b;
    const auto r = b.Dessiner(3340);
    // Thirteen circles of 73 points, then 48 quarter-hour ticks and the disc.
    ASSERT_EQ(r.size(), 1u + 13u * 73u + 48u * 3u + 362u);
    const PointXY& premier = r[1];
    const PointXY& dernier = r[1 + 12 * 73];
    EXPECT_EQ(premier.Couleur, 12);
    EXPECT_EQ(dernier.Couleur, 12);
    EXPECT_EQ(premier.Commentaire.substr(0, 30), dernier.Commentaire.substr(0, 30));
    EXPECT_NEAR(std::hypot(premier.x, premier.y), 0.2 * U, 0.01);
    EXPECT_NEAR(std::hypot(dernier.x, dernier.y), 0.98 * U, 0.01);
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(b.e.dessin.Tables_Etiquettes.TabSignesZodiaque.Lire(s, 0, 1, 0), 1) << s;
    // The quarter hours: the full hours reach in to 0.2.
    const PointXY& midi = r[1 + 13 * 73 + 47 * 3 + 1];
    EXPECT_NEAR(std::hypot(midi.x, midi.y), 0.2 * U, 0.01);

    BancHorloge m;
    const auto rm = m.Dessiner(3390);
    ASSERT_EQ(rm.size(), 1u + 74u + 12u * 73u + 48u * 3u + 362u);
    for (int mo = 1; mo <= 12; ++mo) EXPECT_EQ(m.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(mo, 0, 1, 1), 1);
}

TEST(Horloge, NombreDePointsEtAllege) {
    for (int indication : {4570, 3900, 4440}) {
        BancHorloge b;
        const auto r = b.Dessiner(indication);
        const std::size_t passes = indication == 4440 ? 2 : 1;
        EXPECT_EQ(r.size(), 1u + passes * 399u) << indication;
        BancHorloge l;
        l.e.cadran.lignes.Allege = -1;
        EXPECT_EQ(l.Dessiner(indication).size(), 1u + passes * 72u) << indication;
    }
}

TEST(Horloge, JoursMarquesEtTrous) {
    // Sunrise: the 1st, 11th and 21st white and 2 wide; with the erased
    // marks, gaps. The prayer curves keep no gaps.
    for (const auto& [indication, trous] : {std::pair{4580, true}, std::pair{3950, false}}) {
        BancHorloge b;
        b.e.cadran.lignes.Effaces = -1;
        const auto r = b.Dessiner(indication);
        std::size_t blancs = 0;
        for (std::size_t i = 1; i < r.size(); ++i) {
            if (r[i].Couleur == 15) {
                ++blancs;
                EXPECT_EQ(r[i].Gras, 2);
            }
        }
        EXPECT_GE(blancs, 36u);
        EXPECT_EQ(Lignes(r) > 1, trous) << indication;
    }
}

TEST(Horloge, HeuresLuesContreLeSoleilDuTest) {
    // Each point's time, on the date of its radius, puts the model Sun where
    // the curve says; one minute, where the arc is not clamped.
    struct Cas {
        int indication;
        double al;     // altitude; NaN: the afternoon prayer's own
        bool soir;     // the time is after noon
        bool universel;
        double phiMax;  // beyond this latitude the twilight is clamped in summer
    };
    const double asr = std::nan("");
    for (double phi : {48.83, -33.9, 10.0, 66.6}) {
        for (const Cas& c : {Cas{4570, 0, false, false, 90}, Cas{4580, 0, true, false, 90},
                             Cas{4590, -0.8, false, true, 90}, Cas{4600, -0.8, true, true, 90},
                             Cas{3900, -19, false, true, 90}, Cas{3950, -17, true, true, 90},
                             Cas{3930, asr, true, true, 90}, Cas{4440, 99, false, true, 90}}) {
            BancHorloge b(phi);
            const auto r = b.Dessiner(c.indication);
            const double correction =
                std::fabs(phi) <= 35 ? 0 : std::min(13.0, std::round((std::fabs(phi) - 35) / 2 * 10) / 10);
            std::size_t verifies = 0;
            for (std::size_t i = 1; i < r.size(); i += 7) {
                const Lecture l = Lire(r[i]);
                const SoleilSimple s = ModeleSoleil(l.jd);
                double attendu;
                if (c.indication == 4440) {
                    attendu = 12 - 2.33 / 15 + s.Eq;  // true noon in UT
                } else {
                    double al = c.al;
                    if (c.indication == 3900 || c.indication == 3950) al += correction;
                    if (std::isnan(al)) {
                        // A unit rod's shadow equal to its noon shadow plus one.
                        const double hm = Hauteur(Soleil(s.De, 0, phi));
                        al = Deg(std::atan(1 / (1 / std::tan(Rad(hm)) + 1)));
                    }
                    const double H0 = ArcModele(phi, s.De, al);
                    if (std::isnan(H0)) continue;
                    attendu = (c.soir ? 12 + H0 / 15 : 12 - H0 / 15) + (c.universel ? -2.33 / 15 + s.Eq : 0);
                }
                ASSERT_LT(EcartMinutes(l.t, attendu), 1.0)
                    << c.indication << " Phi " << phi << " " << r[i].Commentaire;
                ++verifies;
            }
            EXPECT_GT(verifies, 5u) << c.indication << " " << phi;
        }
    }
}

TEST(Horloge, CorrectionDesCrepuscules) {
    // At 48.83 the twilights are taken at -12.1 and -10.1; at 35 or less at -19 and -17.
    struct Cas {
        double phi;
        int indication;
        double al;
    };
    for (const Cas& c : {Cas{48.83, 3900, -12.1}, Cas{48.83, 3950, -10.1}, Cas{30, 3900, -19}, Cas{-35, 3950, -17}}) {
        BancHorloge b(c.phi);
        const auto r = b.Dessiner(c.indication);
        // Around the March equinox (radius 0.395), where the Sun crosses those altitudes.
        const PointXY& p = r[100];
        const Lecture l = Lire(p);
        const SoleilSimple s = ModeleSoleil(l.jd);
        const double H0 = ArcModele(c.phi, s.De, c.al);
        const double attendu = (c.indication == 3900 ? 12 - H0 / 15 : 12 + H0 / 15) - 2.33 / 15 + s.Eq;
        EXPECT_LT(EcartMinutes(l.t, attendu), 1.0) << c.phi << " " << c.indication;
        EXPECT_TRUE(Contient(p.Commentaire, " Repére début temps de prière islamique  ")) << p.Commentaire;
    }
}

TEST(Horloge, LatitudesExtremes) {
    for (double phi : {0.0, 66.6, -66.6, 90.0, -90.0}) {
        for (int indication : {4570, 4600, 3900, 3930, 3950, 4450}) {
            BancHorloge b(phi);
            b.e.cadran.lignes.Allege = -1;
            const std::string t = b.Texte(indication);
            EXPECT_TRUE(ToutFini(Banc::Records(t))) << phi << " " << indication;
            EXPECT_EQ(t.find("nan,"), std::string::npos);
        }
    }
}
