// The circular calendar (the days of a year on a ring at the Sun's
// longitude, the spring mark, the outer circle) and the lettering figure.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "banc_accessoires.h"
#include "core/annee_des_tables.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"

using namespace banc_accessoires;

namespace {

constexpr double Degre = 3.14159265358979323846 / 180;

const std::string Jour = "Calendrier circulaire  ";

// Julian day of a Gregorian date at 0 h UT.
double JourJulienGregorien(int an, int mois, int jour) {
    if (mois <= 2) {
        --an;
        mois += 12;
    }
    const int a = an / 100, b = 2 - a + a / 4;
    return std::floor(365.25 * (an + 4716)) + std::floor(30.6001 * (mois + 1)) + jour + b - 1524.5;
}

// The Sun's apparent longitude by the short series of the almanacs (about
// 0.01 degree), degrees in [0, 360).
double LongitudeSoleil(double jj) {
    const double n = jj - 2451545.0;
    const double l = 280.460 + 0.9856474 * n, g = (357.528 + 0.9856003 * n) * Degre;
    const double lambda = l + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g);
    return lambda - 360 * std::floor(lambda / 360);
}

// The day marks of the file: the three records of each.
std::vector<std::array<PointXY, 3>> Marques(const std::vector<PointXY>& p) {
    std::vector<std::array<PointXY, 3>> m;
    for (std::size_t i = 0; i + 2 < p.size(); ++i) {
        if (p[i].Pointilles == 5 && p[i].Commentaire.rfind(Jour, 0) == 0) m.push_back({p[i], p[i + 1], p[i + 2]});
    }
    return m;
}

TEST(CalendrierCirculaire, AnneeSuggereeEtEtatApres) {
    struct Cas {
        double an;
        std::string suggere;
    };
    for (const Cas& c : {Cas{2013, " 2014"}, Cas{2015, " 2018"}, Cas{2026, " 2026"}}) {
        BancAccessoires b;
        b.e.instant.An = c.an;
        b.t.dialogues.Saisie(QuestionAnnee(LireNombre(c.suggere)), "2015");
        b.Lancer(4840);
        ASSERT_EQ(b.t.dialogues.Journal().size(), 1u);
        const auto& boite = b.t.dialogues.Journal()[0];
        EXPECT_EQ(boite.prompt, "   Préférer la prochaine année bissextile + 2  : " + c.suggere);
        EXPECT_EQ(boite.defaut, TexteNombre(c.an));
        EXPECT_EQ(boite.titre, "Année ");
        EXPECT_EQ(b.e.instant.An, c.an);
        EXPECT_EQ(b.e.instant.Mo, 13);
        EXPECT_EQ(b.e.instant.Jo, 32);
        EXPECT_EQ(b.e.instant.He, 0);
        EXPECT_EQ(Marques(b.Points()).size(), 365u);
    }
}

TEST(CalendrierCirculaire, MarquesDUneAnneeBissextile) {
    BancAccessoires b;
    b.t.dialogues.Saisie(QuestionAnnee(2026), "2016");
    b.Lancer(4840);
    const auto p = b.Points();
    const auto m = Marques(p);
    ASSERT_EQ(m.size(), 366u);
    int jour = 0;
    for (int mois = 1; mois <= 12; ++mois) {
        const int jours[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int j = 1; j <= jours[mois - 1]; ++j, ++jour) {
            const auto& r = m[static_cast<std::size_t>(jour)];
            // The mark at the Sun's longitude of 0 h UT, counterclockwise from the top.
            const double lv = LongitudeSoleil(JourJulienGregorien(2016, mois, j));
            double angle = std::atan2(-r[1].x, r[1].y) / Degre;
            double ecart = std::fmod(angle - lv + 540, 360) - 180;
            EXPECT_LT(std::fabs(ecart), 0.03) << mois << "/" << j;
            EXPECT_NEAR(std::hypot(r[1].x, r[1].y), 25.5, 0.001);
            const double f = j == 1 ? 1.2 : (j % 10 == 0) ? 1.1 : (j % 5 == 0) ? 1.05 : 1.025;
            EXPECT_NEAR(std::hypot(r[2].x, r[2].y), 25.5 * f, 0.002) << mois << "/" << j;
            EXPECT_EQ(r[0].x, r[1].x);
            EXPECT_EQ(r[1].Pointilles, 0);
            EXPECT_EQ(r[2].Pointilles, 0);
            // Mondays (1 February 2016 was one) in green, 2 wide; the 1st 2 wide.
            const bool lundi = static_cast<long>(JourJulienGregorien(2016, mois, j) + 1.5) % 7 == 1;
            EXPECT_EQ(r[0].Couleur, lundi ? 2 : (mois % 2 == 0 ? 10 : 12)) << mois << "/" << j;
            EXPECT_EQ(r[0].Gras, lundi || j == 1 ? 2 : 1) << mois << "/" << j;
        }
    }
    EXPECT_NE(m[0][0].Commentaire.find("1.1.2016"), std::string::npos);
    EXPECT_EQ(m[31][0].Couleur, 2);  // Monday 1 February
    EXPECT_EQ(m[31][0].Gras, 2);

    // One spring mark, on 20 March (longitude 359.8 at 0 h UT), dated near
    // 0 h of that day, at the top of the ring.
    std::vector<std::size_t> printemps;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i].Commentaire.rfind("printemps ", 0) == 0) printemps.push_back(i);
    ASSERT_EQ(printemps.size(), 3u);
    const PointXY* s = &p[printemps[0]];
    EXPECT_NE(s[0].Commentaire.find("20.3.2016"), std::string::npos) << s[0].Commentaire;
    EXPECT_NE(s[0].Commentaire.find(" 0h"), std::string::npos) << s[0].Commentaire;
    EXPECT_NE(p[printemps[0] - 1].Commentaire.find("20.3.2016"), std::string::npos);  // after that day's mark
    EXPECT_EQ(s[0].x, 0);
    EXPECT_EQ(s[0].y, 22.95);
    EXPECT_EQ(s[0].Pointilles, 5);
    EXPECT_EQ(s[2].y, 28.05);
    EXPECT_EQ(s[2].Couleur, 12);
    EXPECT_EQ(s[2].Gras, 1);

    // The outer circle, 1.28 times the ring, after the days.
    ASSERT_GE(p.size(), 73u);
    for (std::size_t k = 0; k < 73; ++k) {
        const PointXY& q = p[p.size() - 73 + k];
        EXPECT_NEAR(std::hypot(q.x, q.y), 32.64, 0.08) << k;
        EXPECT_NEAR(std::atan2(-q.x, q.y) / Degre, std::remainder(5.0 * static_cast<double>(k), 360), 0.2) << k;
        EXPECT_EQ(q.Pointilles, k == 0 ? 5 : 0);
        EXPECT_EQ(q.Commentaire, " cercle externe");
    }
    ComparerAuFichierAttendu(b.Contenu(), "calendrier_2016_unite30.txt");
}

// The year of the Gregorian reform had 355 days: 4 October was followed by
// 15 October. The ring has a mark for each day the year had, none for 5 to
// 14 October 1582 (whose Julian days are those of other days), so no two
// marks share a place; the years about it keep all their days.
TEST(CalendrierCirculaire, AnneeDeLaReforme) {
    struct Cas {
        const char* an;
        std::size_t jours;
    };
    for (const Cas& c : {Cas{"1582", 355}, Cas{"1583", 365}, Cas{"1581", 365}}) {
        SCOPED_TRACE(c.an);
        BancAccessoires b;
        b.t.dialogues.Saisie(QuestionAnnee(2026), c.an);
        b.Lancer(4840);
        const auto m = Marques(b.Points());
        ASSERT_EQ(m.size(), c.jours);
        std::vector<double> angles;
        for (const auto& r : m) {
            for (int j = 5; j <= 14; ++j)
                EXPECT_EQ(r[0].Commentaire.find("." + std::to_string(j) + ".10.1582"), std::string::npos)
                    << r[0].Commentaire;
            angles.push_back(std::atan2(-r[1].x, r[1].y) / Degre);
        }
        // About a degree a day: no mark on or beside another one.
        for (std::size_t i = 0; i < angles.size(); ++i)
            for (std::size_t k = i + 1; k < angles.size(); ++k)
                ASSERT_GT(std::fabs(std::remainder(angles[i] - angles[k], 360)), 0.5)
                    << m[i][0].Commentaire << " / " << m[k][0].Commentaire;
        EXPECT_EQ(b.e.instant.Mo, 13);
        EXPECT_EQ(b.e.instant.Jo, 32);
    }
}

TEST(CalendrierCirculaire, RayonDuCadranPortable) {
    BancAccessoires b;
    b.e.graphismes.CotePortable = 80;
    b.e.dimensions.Unite = 47;
    b.t.dialogues.Saisie(QuestionAnnee(2026), "2014");
    b.Lancer(4840);
    const auto m = Marques(b.Points());
    ASSERT_EQ(m.size(), 365u);
    for (const auto& r : m) EXPECT_NEAR(std::hypot(r[1].x, r[1].y), 80, 0.001);
}

TEST(CalendrierCirculaire, AnneesEtranges) {
    // A year that is no year the models hold for: the French message naming
    // the text (and the range), the box asked again with it; Cancel then
    // gives the year 0 (a leap year of the Julian calendar), a year then
    // typed is drawn.
    struct Cas {
        std::string tape;
        std::string ensuite;
        std::size_t jours;
    };
    for (const Cas& c : {Cas{"abc", "", 366}, Cas{"1e999", "", 366}, Cas{"-1e300", "2014", 365},
                         Cas{"2e9", "", 366}, Cas{"99999999", "2016", 366}, Cas{"20x6", "", 366},
                         Cas{"2026.5", "", 366}, Cas{"12.5.3", "", 366}, Cas{"-", "", 366}, Cas{"8001", "", 366},
                         Cas{"-4001", "", 366}}) {
        SCOPED_TRACE("« " + c.tape + " »");
        BancAccessoires b;
        const std::string refus = RefusSaisie(c.tape, AttenduAnnee());
        ASSERT_FALSE(refus.empty());
        b.t.dialogues.Saisie(QuestionAnnee(2026), c.tape).Message(refus).Saisie(QuestionAnnee(2026), c.ensuite);
        b.Lancer(4840);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal()[2].defaut, c.tape);
        EXPECT_EQ(Marques(b.Points()).size(), c.jours);
        EXPECT_EQ(b.e.instant.An, 2026);
        EXPECT_TRUE(CoordonneesFinies(b.Points()));
    }
    EXPECT_NE(RefusSaisie("99999999", AttenduAnnee()).find("entre -4000 et 8000"), std::string::npos);
    // The accepted forms, the bounds of the years included.
    for (const auto& [tape, jours] : {std::pair{" 2016 ", std::size_t{366}}, {"+2014", 365}, {"2,014e3", 365},
                                      {"8000", 366}, {"-4000", 366}}) {
        BancAccessoires b;
        b.t.dialogues.Saisie(QuestionAnnee(2026), tape);
        b.Lancer(4840);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << tape;
        EXPECT_EQ(Marques(b.Points()).size(), jours) << tape;
    }
}

TEST(FigureLettres, TrenteDeuxPointsFixes) {
    BancAccessoires b;
    b.Lancer(4850);
    const double figure[32][3] = {
        {-70, 70, 5},  {-70, 70, 0},    {-70, -110, 0}, {70, -75, 0},   {70, 95, 0},  {-70, 70, 0},  {-50, 105, 5},
        {-50, 105, 0}, {-32, 78, 0},    {0, 30, 2},     {63, -65, 0},   {-40, -75, 5}, {-40, -75, 0}, {0, 30, 0},
        {-40, -75, 5}, {-40, -75, 0},   {0, -33, 0},    {44.5, -37, 0}, {-40, -75, 0}, {0, 30, 0},    {0, 70, 5},
        {0, 70, 2},    {0, -80, 2},     {44.5, -37, 5}, {44.5, -37, 0}, {105, -9, 0}, {-48, 20, 5},  {-48, 20, 2},
        {48, 40, 2},   {-48, -43, 5},   {-48, -43, 2},  {48, -23, 2}};
    const auto p = b.Points();
    ASSERT_EQ(p.size(), 33u);
    EXPECT_EQ(p[0].Commentaire, b.Libelle(4850));
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_EQ(p[i + 1].x, figure[i][0]) << i + 1;
        EXPECT_EQ(p[i + 1].y, figure[i][1]) << i + 1;
        EXPECT_EQ(p[i + 1].Pointilles, figure[i][2]) << i + 1;
        EXPECT_EQ(p[i + 1].Couleur, 0);
        EXPECT_EQ(p[i + 1].Gras, 1);
        EXPECT_EQ(p[i + 1].Commentaire, "Figure");
    }
    EXPECT_EQ(b.e.point.Xk, 48);
    EXPECT_EQ(b.e.point.Yk, -23);
    EXPECT_EQ(b.e.graphismes.TexteCom, "Figure");
}

}  // namespace
