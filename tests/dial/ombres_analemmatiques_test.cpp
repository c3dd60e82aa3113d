// The analemmatic dials (family 4) checked where the shadow falls, from the
// points the generators write: the Sun as a vector at the place, the dial's
// plane, and the style stood on the written date point (or fixed where the
// type fixes it); its shadow must pass through the written hour mark within
// the rounding of the two points. Both hemispheres, the equator and, on the
// plane of the entry dialogue, just south of it; the days on both sides of
// each solstice and equinox; every written hour whose Sun lights the
// plane, so the first and last of the lit day; and the ends of the lit day
// exactly, through the shadow-point computation.
//
// Styles: a gnomon normal to the plane moved on the date scale (900, 930,
// 940, 950, 980, and 970 on its polar planes), fixed at the centre (960), a
// style leaning towards the raised pole by half the colatitude, fixed at the
// centre for the hour points of each date (910) or moved on the date scale
// for the equinoctial circle (910, 920).
//
// Written drawings that are not checked here, and why:
// - the circular or ovoid date scales (3380 on 900, 930, 940, 950, 980, and
//   the closed date curve of 970): the two halves of the year are pulled
//   apart sideways to be read; only their ordinate is a place of the style;
// - the scales and curves drawn for clock time or another place's time
//   (3400 and 3440 on 900, 3070, 3250 and 3290 on 930, 940, 950, 3250 on
//   910): their points carry no date, and their hour angle needs the
//   equation of time of each point's day or the other longitude; the
//   computation of 3400 is checked in 3-D in calcul_xy_fami4_test.cpp. The
//   true-time hour curves (3030 on 930, 940, 950) are points of the same
//   computation as the ellipses of one date and the sign lines checked here;
// - the Lambert circles (3230) and the construction by azimuths (3700):
//   construction lines;
// - the astroid style's profile (4000 on 970) and the style laid down (4340
//   on 910, 920): templates of the styles; the numerals and ticks: labels;
// - type 960's other indications draw nothing;
// - type 980 south of the equator: its entry replaces the latitude by 45
//   degrees north, the ellipses are drawn for 20 to 70 degrees north only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/nombres.h"
#include "core/textes.h"
#include "dial/saisies_familles.h"
#include "banc_xy.h"
#include "geometrie_3d.h"
#include "graphics/banc_fami4.h"
#include "support/instant_essai.h"

namespace {

using banc_fami4::Banc;
using banc_fami4::Marque;
using banc_fami4::Marques;

constexpr double U = 100;  // mm, the unit of the worked point
// A written point is rounded to 0.01 mm: each coordinate within 0.005 mm, so
// the shadow of a written foot passes a written mark within twice 0.005 √2.
const double Arrondi = 2 * 0.005 * std::sqrt(2.0);

// The hour of a comment that writes it after `cle` as hours, "h", minutes.
double HeureDuCommentaire(const std::string& c, const std::string& cle) {
    const std::size_t i = c.find(cle);
    if (i == std::string::npos) return NAN;
    const std::string t = c.substr(i + cle.size());
    return LireNombre(t) + LireNombre(t.substr(t.find('h') + 1)) / 60;
}

struct Bilan {
    int compares = 0;
    double pire = 0;
};

// The bench of a type of 910 to 950 on the plane that the type's entry
// dialogue leaves at the bench's latitude (just south of the equator, the
// south's: it was forced to the north's within half a degree of it).
void PlanDeLaSaisie(Banc& b) {
    Saisie_Fami4(b.e);
    Coordonnées_CHE(b.e);
}

// The shadow of the style (direction u) standing at `pied` passes through
// `marque` (both in mm), for the Sun s, when the Sun is up and lights the
// plane.
void Verifier(Bilan& b, const g3::Plan& plan, g3::V3 u, g3::P2 pied, g3::P2 marque, g3::V3 s,
              const std::string& quoi) {
    if (s.z < 0 || g3::Scal(s, plan.n) < 0) return;
    const double d = g3::DistanceALaDemiDroite(marque, pied, g3::DirectionOmbre(plan, u, s));
    EXPECT_LE(d, Arrondi) << quoi << " pied (" << pied.x << ", " << pied.y << ") marque (" << marque.x << ", "
                          << marque.y << ")";
    b.pire = std::fmax(b.pire, d);
    ++b.compares;
}

// The date ticks of a date scale (graphism 5480): 37 points every 10 degrees
// of solar longitude from -90, each with the declination of its longitude.
struct PointDate {
    double Lv, De;
    g3::P2 p;
};

// The polar analemmatic dial (970): every written hour mark, the style on
// every written point of the date scale.
struct PlanPolaire {
    double Phi, Dg;
    const char* nom;
};

double InclinaisonPolaire(double Phi, double Dg) {
    double Z = g3::Deg(std::atan(std::tan(g3::Rad(Phi)) / std::cos(g3::Rad(Dg))));
    if (Z < 0) Z += 180;
    return Z;
}

TEST(OmbresAnalemmatiques, PolaireStyleDroit970) {
    const PlanPolaire plans[] = {
        {48.85, -90, "mur est"},           {48.85, 90, "mur ouest"},
        {48.85, 0, "face à l'équateur"},   {48.85, 30, "déclinant 30"},
        {48.85, -60, "déclinant -60"},     {48.85, 180, "face au pôle"},
        {-35, -90, "mur est"},             {-35, 90, "mur ouest"},
        {-35, 180, "face à l'équateur"},   {-35, 150, "déclinant 150"},
        {-35, 0, "face au pôle"},
        // Near the equator and beyond the polar circles.
        {5, 0, "face à l'équateur"},       {5, -90, "mur est"},
        {-5, 180, "face à l'équateur"},    {70, 0, "face à l'équateur"},
        {70, 90, "mur ouest"},             {-70, -90, "mur est"},
        // On the equator: facing the sky, however turned, and a wall.
        {0, 0, "face au ciel"},            {0, 133.7, "face au ciel tourné"},
        {0, -90, "mur est"},
    };
    for (const PlanPolaire& pl : plans) {
        Banc b(970, pl.Phi, U);
        b.e.plan.Dg = pl.Dg;
        b.e.plan.Z = InclinaisonPolaire(pl.Phi, pl.Dg);
        Coordonnées_CHE(b.e);
        const std::string nom = std::string(pl.nom) + " Phi " + TexteNombre(pl.Phi);
        ASSERT_EQ(ArrondiPair(b.e.plan.Psi * 10), 0) << nom;
        const g3::Plan plan = g3::PlanDuCadran(pl.Dg, b.e.plan.Z);
        const double eps = banc_fami4::ObliquiteDuBanc(b);
        const std::vector<Marque> marques = Marques(b.Dessiner(3030));
        const std::vector<PointXY> r = b.Dessiner(3360);
        ASSERT_EQ(r.size(), 1u + 37 * 3 + 3) << nom;
        Bilan bilan;
        for (std::size_t k = 0; k < 37; ++k) {
            const double Lv = 10.0 * static_cast<double>(k) - 90;
            const double De = g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(eps))));
            const g3::P2 pied{r[3 + 3 * k].x, r[3 + 3 * k].y};
            for (const Marque& m : marques) {
                const double He = HeureDuCommentaire(m.records[0].Commentaire, " H. vr  = ");
                const g3::V3 s = g3::SoleilHoraire((He - 12) * 15, De, pl.Phi);
                Verifier(bilan, plan, plan.n, pied, {m.x, m.y}, s,
                         nom + " Lv " + TexteNombre(Lv) + " He " + TexteNombre(He));
            }
        }
        EXPECT_GT(bilan.compares, 100) << nom;
        RecordProperty(nom, std::to_string(bilan.pire));
    }

    // The worked point: the polar plane facing the equator at 48.85 N, 9 h,
    // the summer solstice. The Sun is east and up the plane: the style stood
    // on the date point up the plane casts its shadow west and down, through
    // the 9 h mark on the west.
    Banc b(970, 48.85, U);
    b.e.plan.Dg = 0;
    b.e.plan.Z = 48.85;
    Coordonnées_CHE(b.e);
    const std::vector<PointXY> r = b.Dessiner(3360);
    const PointXY& solstice = r[3 + 3 * 18];  // Lv 90
    EXPECT_NEAR(solstice.x, 0, 0.006);
    EXPECT_NEAR(solstice.y, U * std::tan(g3::Rad(banc_fami4::ObliquiteDuBanc(b))), 0.006);
    bool neuf = false;
    for (const Marque& m : Marques(b.Dessiner(3030))) {
        if (HeureDuCommentaire(m.records[0].Commentaire, " H. vr  = ") != 9) continue;
        EXPECT_NEAR(m.x, -U * std::sqrt(0.5), 0.006);
        EXPECT_NEAR(m.y, 0, 0.006);
        neuf = true;
    }
    EXPECT_TRUE(neuf);
}


// The date ticks of a scale whose records carry "Lv = " in the comment of
// the date's point, in order from `debut` by `pas` degrees of longitude.
std::vector<PointDate> Dates(const std::vector<PointXY>& r, double debut, double pas, double eps) {
    std::vector<PointDate> d;
    for (const PointXY& p : r) {
        if (!banc_fami4::Contient(p.Commentaire, "Lv = ")) continue;
        const double Lv = debut + pas * static_cast<double>(d.size());
        d.push_back({Lv, g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(eps)))), {p.x, p.y}});
    }
    return d;
}

// The ordinary dial (900): the vertical gnomon on every tick of its date
// scale, every written hour mark; also near the equator and beyond the
// polar circle.
TEST(OmbresAnalemmatiques, Ordinaire900) {
    for (double Phi : {48.85, -35.0, 5.0, 0.0, -70.0}) {
        Banc b(900, Phi, U);
        const g3::Plan plan = g3::PlanDuCadran(b.e.plan.Dg, 0);
        const double eps = banc_fami4::ObliquiteDuBanc(b);
        const std::vector<Marque> marques = Marques(b.Dessiner(3030));
        const std::vector<PointDate> dates = Dates(b.Dessiner(3360), -90, 10, eps);
        ASSERT_EQ(dates.size(), 37u);
        Bilan bilan;
        for (const PointDate& d : dates) {
            for (const Marque& m : marques) {
                const double He = HeureDuCommentaire(m.records[0].Commentaire, " H. vr  = ");
                Verifier(bilan, plan, plan.n, d.p, {m.x, m.y}, g3::SoleilHoraire((He - 12) * 15, d.De, Phi),
                         "Phi " + TexteNombre(Phi) + " Lv " + TexteNombre(d.Lv) + " He " + TexteNombre(He));
            }
        }
        EXPECT_GT(bilan.compares, 1000) << Phi;
    }
}

// The multi-latitude dial (980): its entry puts the place at 45 N and draws
// eleven ellipses, 20 to 70 N, around the date scale of 45; the gnomon on
// each tick of that scale, the Sun of each ellipse's latitude.
TEST(OmbresAnalemmatiques, MultiLatitudes980) {
    Banc b(980, 45, U);
    const g3::Plan plan = g3::PlanDuCadran(0, 0);
    const double eps = banc_fami4::ObliquiteDuBanc(b);
    const std::vector<Marque> marques = Marques(b.Dessiner(3030));
    const std::vector<PointDate> dates = Dates(b.Dessiner(3360), -90, 10, eps);
    ASSERT_EQ(dates.size(), 37u);
    Bilan bilan;
    int ellipse = 0;
    double precedente = -1;
    for (const Marque& m : marques) {
        const double He = HeureDuCommentaire(m.records[0].Commentaire, " H. vr  = ");
        if (He < precedente) ++ellipse;  // the next latitude starts again in the morning
        precedente = He;
        const double Phi = 20 + 5 * ellipse;
        for (const PointDate& d : dates) {
            Verifier(bilan, plan, plan.n, d.p, {m.x, m.y}, g3::SoleilHoraire((He - 12) * 15, d.De, Phi),
                     "Phi " + TexteNombre(Phi) + " Lv " + TexteNombre(d.Lv) + " He " + TexteNombre(He));
        }
    }
    EXPECT_EQ(ellipse, 10);
    EXPECT_GT(bilan.compares, 5000);
}

// The ellipses of one date (930, 940, 950, and 960 whose style is fixed at
// the centre): the ellipse of the day read on page 7 and, for the mobile
// style, the mark of the same day on its scale; dates about ten days before
// and after each equinox and solstice, the day's declination accepted.
TEST(OmbresAnalemmatiques, EllipsesDUneDate930a960) {
    const int jours[][2] = {{3, 10}, {3, 30}, {6, 11}, {7, 1}, {9, 13}, {10, 3}, {12, 11}, {12, 31}};
    for (int type : {930, 940, 950, 960}) {
        for (double Phi : {48.85, -35.0, 0.0}) {
            Bilan bilan;
            for (const auto& j : jours) {
                const std::string jour = std::to_string(j[1]), mois = std::to_string(j[0]);
                Banc soleil;
                InstantEtSoleil(soleil.e, 2026, j[0], j[1], 12);
                const std::string declinaison = ArrondiTexte(soleil.e.astre.De, 6);
                const double De = LireNombre(declinaison);
                const std::string nom = std::to_string(type) + " Phi " + TexteNombre(Phi) + " " + jour + "/" + mois;

                Banc b(type, Phi, U);
                const g3::Plan plan = g3::PlanDuCadran(b.e.plan.Dg, 0);
                b.e.dessin.Page7.LireInstant = [=] { return ChampsInstantPage7{"12", jour, mois, "2026"}; };
                b.t.dialogues.SaisieContenant(" Du Jour : ", declinaison).MessageContenant(" Date double : ");
                const std::vector<PointXY> ellipse = b.Dessiner(3350);
                g3::P2 pied{0, 0};
                if (type != 960) {
                    b.t.dialogues.Saisie(" Heure UT ? ", "12")
                        .Saisie(" Jour dans le mois ? ", jour)
                        .Saisie(" Mois ? ( pour un seul donner son N° ) ", mois)
                        .SaisieContenant("  Préférer la prochaine année bissextile + 2  : ", "2026")
                        .SaisieContenant(" Du Jour : ", declinaison)
                        .MessageContenant(" Date double : ");
                    const std::vector<PointXY> barre = b.Dessiner(3370);
                    ASSERT_EQ(barre.size(), 4u) << nom;
                    pied = {(barre[1].x + barre[3].x) / 2, barre[1].y};
                }
                ASSERT_TRUE(b.t.dialogues.Epuise()) << nom;
                ASSERT_GT(ellipse.size(), 30u) << nom;
                for (std::size_t i = 1; i < ellipse.size(); ++i) {
                    const double He = HeureDuCommentaire(ellipse[i].Commentaire, "H. vr. : ");
                    Verifier(bilan, plan, plan.n, pied, {ellipse[i].x, ellipse[i].y},
                             g3::SoleilHoraire((He - 12) * 15, De, Phi), nom + " He " + TexteNombre(He));
                }
            }
            EXPECT_GT(bilan.compares, 200) << type << " " << Phi;
        }
    }
}

// The date lines of the sign entries (930, 940, 950): every written point of
// each line, the style on the tick of its date on the type's date scale.
// Type 950's scale grows over the year and jumps back at the winter
// solstice: the line of Lv -90 that opens the year stands on the tick of
// -90, the line of 270 that closes it on the tick of 270.
TEST(OmbresAnalemmatiques, LignesDesSignes930a950) {
    for (int type : {930, 940, 950}) {
        for (double Phi : {48.85, -35.0, 0.0, -0.4}) {
            Banc b(type, Phi, U);
            PlanDeLaSaisie(b);
            const g3::Plan plan = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
            const double eps = banc_fami4::ObliquiteDuBanc(b);
            const std::vector<PointDate> dates = Dates(b.Dessiner(3360), -90, 10, eps);
            ASSERT_EQ(dates.size(), 37u);
            Bilan bilan;
            std::size_t lignes = 0;
            double derniere = NAN;
            for (const PointXY& p : b.Dessiner(3340)) {
                const std::size_t i = p.Commentaire.find("Lv : ");
                if (i == std::string::npos) continue;  // a line's first point names its sign
                const double Lv = LireNombre(p.Commentaire.substr(i + 5));
                if (Lv != derniere) ++lignes;
                derniere = Lv;
                const PointDate& d = dates[static_cast<std::size_t>(ArrondiPair((Lv + 90) / 10))];
                const double He = HeureDuCommentaire(p.Commentaire, " Heure vr. : ");
                Verifier(bilan, plan, plan.n, d.p, {p.x, p.y}, g3::SoleilHoraire((He - 12) * 15, d.De, Phi),
                         std::to_string(type) + " Phi " + TexteNombre(Phi) + " Lv " + TexteNombre(Lv) + " He " +
                             TexteNombre(He));
            }
            EXPECT_EQ(lignes, 13u) << type << " " << Phi;
            EXPECT_GT(bilan.compares, 800) << type << " " << Phi;
        }
    }
}

// The dials transformed into circles (910, 920), whose style leans towards
// the raised pole by half the colatitude: type 910's hour points of each
// date with the style fixed at the centre, and the equinoctial circle of
// both types with the style moved on the date scale.
TEST(OmbresAnalemmatiques, Cercles910Et920) {
    const std::string forme = "Voulez-vous un analematique normal, heures par des points  ? ";
    for (double Phi : {48.85, -35.0, 0.0, -0.4}) {
        const g3::V3 style = g3::StyleVersLePole(Phi, (90 - std::fabs(Phi)) / 2);
        Banc b(910, Phi, U);
        PlanDeLaSaisie(b);
        const g3::Plan plan = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
        const double eps = banc_fami4::ObliquiteDuBanc(b);
        b.t.dialogues.Message(forme, Reponse::Oui);
        Bilan bilan;
        for (const Marque& m : Marques(b.Dessiner(3030))) {
            const double He = HeureDuCommentaire(m.records[0].Commentaire, " H. vr  = ");
            const double Lv = LireNombre(m.records[6].Commentaire.substr(6));
            const double De = g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(eps))));
            Verifier(bilan, plan, style, {0, 0}, {m.x, m.y}, g3::SoleilHoraire((He - 12) * 15, De, Phi),
                     "910 Phi " + TexteNombre(Phi) + " Lv " + TexteNombre(Lv) + " He " + TexteNombre(He));
        }
        EXPECT_GT(bilan.compares, 100);
        for (int type : {910, 920}) {
            Banc c(type, Phi, U);
            PlanDeLaSaisie(c);
            ASSERT_EQ(c.e.plan.Dg, b.e.plan.Dg);
            const std::vector<Marque> cercle = Marques(c.Dessiner(4350));
            const std::vector<PointDate> dates = Dates(c.Dessiner(3360), -90, 30, eps);
            ASSERT_EQ(dates.size(), 13u);
            Bilan mobile;
            for (const PointDate& d : dates) {
                for (const Marque& m : cercle) {
                    const double He = HeureDuCommentaire(m.records[0].Commentaire, " H. vr  = ");
                    Verifier(mobile, plan, style, d.p, {m.x, m.y}, g3::SoleilHoraire((He - 12) * 15, d.De, Phi),
                             std::to_string(type) + " Phi " + TexteNombre(Phi) + " Lv " + TexteNombre(d.Lv) +
                                 " He " + TexteNombre(He));
                }
            }
            EXPECT_GT(mobile.compares, 300);
        }
    }
}

// The dials whose ellipse follows the date (930, 940) on the equator and
// on either side of it, on the horizontal plane their entry forces: at
// every hour of the lit day over the year, the hour point (3030) lies on the
// shadow of the style stood on the date's place on its scale (3360), both
// through the shadow-point computation, unrounded (on the equator the plane's
// Psi of 1e-7 degree, the style just off the plane, lifts the points by
// 2e-9 unit).
TEST(OmbresAnalemmatiques, EllipsesDateesToutesHeuresPresDeLEquateur) {
    const double eps = 23.44;
    for (int type : {930, 940}) {
        for (double Phi : {0.0, 0.000001, -0.000001, 0.5, -0.5}) {
            BancXy b;
            b.Lieu(Phi).Type(type);
            ForcageHorizontal(b.e);
            b.Plan(b.e.plan.Dg, b.e.plan.Z);
            const g3::Plan plan = g3::PlanDuCadran(b.e.plan.Dg, 0);
            int compares = 0;
            double pire = 0;
            for (double Lv = -90; Lv < 270; Lv += 5) {
                const double De = g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(eps))));
                for (double aH = -177; aH < 180; aH += 6) {
                    const g3::V3 s = g3::SoleilHoraire(aH, De, Phi);
                    if (s.z < 1e-3) continue;
                    b.e.astre.Epsi = eps;
                    b.e.astre.Lv = Lv;
                    b.Soleil(De, aH);
                    const auto point = [&](int indication) {
                        b.e.cadran.Numéro_Indication = indication;
                        b.Calculer();
                        return g3::P2{b.Xk(), b.Yk()};
                    };
                    const g3::P2 heure = point(3030), pied = point(3360);
                    pire = std::fmax(pire, g3::DistanceALaDemiDroite(heure, pied, g3::DirectionOmbre(plan, plan.n, s)));
                    // Not both on the centre: the shadow of the morning or
                    // afternoon has a length.
                    if (std::fabs(aH) > 5) {
                        EXPECT_GT(g3::Norme2(heure - pied), 0.05) << type << " Phi " << Phi;
                    }
                    ++compares;
                }
            }
            EXPECT_LE(pire, 1e-7) << type << " Phi " << Phi;
            EXPECT_GT(compares, 1500) << type << " Phi " << Phi;
        }
    }
}

// The ends of the lit day, exactly: sunrise and sunset, and on the polar
// planes the hours where the Sun grazes the plane, through the shadow-point
// computation (hour point 3030, style's place 3360), unrounded. The polar
// dial's turn uses Ro to three decimals: 0.0005 degree of the point's
// distance.
TEST(OmbresAnalemmatiques, BoutsDuJourEclaire) {
    struct Cas {
        int type;
        double Phi, Dg;
        bool polaire;
    } cas[] = {
        {900, 48.85, 0, false},  {900, -35, 180, false}, {930, 48.85, 0, false}, {930, -35, 180, false},
        {940, 48.85, 0, false},  {940, -35, 180, false}, {950, 48.85, 0, false}, {950, -35, 180, false},
        {970, 48.85, -90, true}, {970, 48.85, 90, true}, {970, 48.85, 0, true},  {970, -35, -90, true},
        {970, -35, 90, true},    {970, -35, 180, true},   {900, 0, 0, false},     {930, 0, 0, false},
        {940, 0, 0, false},      {950, 0, 0, false},      {970, 0, -90, true},    {970, 0, 133.7, true},
    };
    const double eps = 23.44;
    for (const Cas& c : cas) {
        const double Z = c.polaire ? InclinaisonPolaire(c.Phi, c.Dg) : 0;
        const g3::Plan plan = g3::PlanDuCadran(c.Dg, Z);
        int compares = 0;
        for (double Lv : {260.0, -80.0, -10.0, 10.0, 80.0, 100.0, 170.0, 190.0}) {
            const double De = g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(eps))));
            const double H0 = g3::Deg(std::acos(-std::tan(g3::Rad(c.Phi)) * std::tan(g3::Rad(De))));
            BancXy b;
            b.Lieu(c.Phi).Plan(c.Dg, Z).Type(c.type);
            std::vector<double> heures = {-H0, H0};
            if (c.polaire) heures.insert(heures.end(), {b.e.plan.Sigma - 90, b.e.plan.Sigma + 90});
            for (double aH : heures) {
                const g3::V3 s = g3::SoleilHoraire(aH, De, c.Phi);
                if (s.z < -1e-9 || g3::Scal(s, plan.n) < -1e-9) continue;
                b.e.astre.Epsi = eps;
                b.e.astre.Lv = Lv;
                b.Soleil(De, aH);
                const auto point = [&](int indication) {
                    b.e.cadran.Numéro_Indication = indication;
                    b.Calculer();
                    return g3::P2{b.Xk(), b.Yk()};
                };
                const g3::P2 heure = point(3030), pied = point(3360);
                const double d = g3::DistanceALaDemiDroite(heure, pied, g3::DirectionOmbre(plan, plan.n, s));
                EXPECT_LE(d, c.polaire ? ToleranceRotation * (1 + g3::Norme2(heure)) : 1e-9)
                    << c.type << " Phi " << c.Phi << " Dg " << c.Dg << " Lv " << Lv << " aH " << aH;
                ++compares;
            }
        }
        EXPECT_GE(compares, 16) << c.type << " Phi " << c.Phi << " Dg " << c.Dg;
    }
}

}  // namespace

namespace {

// The analemmatic dials on the equator, at a unit of 100 mm, on the plane
// their entry forces there: horizontal, declination 0 (the northern
// convention; it was 90, a plane the drawing is not for).
//  - 900: the 6 h mark at (-100, 0), west of the centre: the shadow of the
//    gnomon on the equinox's date point (the centre), for the 6 h Sun of
//    the equinox, runs along -x on that plane (on a plane of declination
//    90 the same mark would be south of the centre, at (0, -100)).
//  - 930, 940: the ellipse of 21 June, its 6 h point where the shadow of
//    the dial's own style, stood on its written date point, crosses it.
TEST(OmbresAnalemmatiques, PointsTravaillesALEquateur) {
    {
        Banc b(900, 0, U);
        ASSERT_EQ(b.e.plan.Dg, 0);
        const g3::Plan plan = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
        bool six = false;
        for (const Marque& m : Marques(b.Dessiner(3030))) {
            if (HeureDuCommentaire(m.records[0].Commentaire, " H. vr  = ") != 6) continue;
            six = true;
            EXPECT_NEAR(m.x, -U, 0.006);
            EXPECT_NEAR(m.y, 0, 0.006);
            Bilan bilan;
            Verifier(bilan, plan, plan.n, {0, 0}, {m.x, m.y}, g3::SoleilHoraire(-90 + 1e-9, 0, 0), "900 6 h");
            EXPECT_EQ(bilan.compares, 1);
        }
        EXPECT_TRUE(six);
    }
    for (int type : {930, 940}) {
        Banc soleil;
        InstantEtSoleil(soleil.e, 2026, 6, 21, 12);
        const std::string declinaison = ArrondiTexte(soleil.e.astre.De, 6);
        Banc b(type, 0, U);
        ASSERT_EQ(b.e.plan.Dg, 0);
        const g3::Plan plan = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
        b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"12", "21", "6", "2026"}; };
        b.t.dialogues.SaisieContenant(" Du Jour : ", declinaison).MessageContenant(" Date double : ");
        const std::vector<PointXY> ellipse = b.Dessiner(3350);
        b.t.dialogues.Saisie(" Heure UT ? ", "12")
            .Saisie(" Jour dans le mois ? ", "21")
            .Saisie(" Mois ? ( pour un seul donner son N° ) ", "6")
            .SaisieContenant("  Préférer la prochaine année bissextile + 2  : ", "2026")
            .SaisieContenant(" Du Jour : ", declinaison)
            .MessageContenant(" Date double : ");
        const std::vector<PointXY> barre = b.Dessiner(3370);
        ASSERT_EQ(barre.size(), 4u);
        const g3::P2 pied{(barre[1].x + barre[3].x) / 2, barre[1].y};
        const g3::V3 s = g3::SoleilHoraire(-90, LireNombre(declinaison), 0);
        bool six = false;
        for (const PointXY& p : ellipse) {
            if (HeureDuCommentaire(p.Commentaire, "H. vr. : ") != 6) continue;
            six = true;
            // On the x axis, beyond the ordinary ellipse (the date factor).
            EXPECT_NEAR(p.y, 0, 0.006) << type;
            EXPECT_LT(p.x, -160) << type;
            EXPECT_LE(g3::DistanceALaDemiDroite({p.x, p.y}, pied, g3::DirectionOmbre(plan, plan.n, s)), Arrondi)
                << type << " (" << p.x << ", " << p.y << ")";
        }
        EXPECT_TRUE(six) << type;
    }
}

}  // namespace
