// The points of the hour lines and figure-eights of the straight-style dial
// (type 700) against an independent model in 3-D vectors, over a table of
// places and planes: the Sun's direction from its hour angle and
// declination, the style's tip one unit along the plane's normal, the ray
// from the tip cut by the plane. The instants are walked as the graphisms
// walk them, the declination and equation of time taken from the core. A
// point must be written exactly when the Sun lights the face, is not more
// than 6 degrees below the horizon and the shadow lies within 20 units, and
// each true-time line must pass through the dial centre.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/soleil.h"
#include "dial/geometrie_3d.h"

using namespace banc_style;

namespace {

struct Lieu {
    const char* nom;
    double Phi, Dg, Z;
};
const Lieu Lieux[] = {
    {"mur par défaut", 48.83, -28, 90},      {"mur sud", 48.83, 0, 90},
    {"plan horizontal", 48.83, 0, 0},        {"mur déclinant ouest", 48.83, 60, 90},
    {"plan incliné déclinant", 48.83, -40, 50}, {"mur nord austral", -33.9, 180, 90},
    {"près de l'équateur", 2, 10, 90},
};

constexpr double Lg = -2.33, Unite = 30;

// One instant of a line: the hour angle and declination of the Sun.
struct Instant {
    double aH, De;
};
using LigneAttendue = std::vector<Instant>;

// A point as the file must hold it, in millimetres, and whether it starts a
// polyline.
struct PointAttendu {
    double x, y;
    bool debut;
};

// The shadow of the tip and whether it is written, from the vector model.
struct Ombre {
    g3::P2 p;
    bool ecrit;
};
Ombre OmbreDe(const Lieu& l, const Instant& i) {
    const g3::Plan plan = g3::PlanDuCadran(l.Dg, l.Z);
    const g3::V3 s = g3::SoleilHoraire(i.aH, i.De, l.Phi);
    const bool eclaire = g3::Scal(s, plan.n) > 0;
    const bool nuit = g3::Deg(std::asin(s.z)) < -6;
    if (!eclaire) return {{}, false};
    const g3::P2 p = g3::OmbreDuStyle(plan, s);
    return {p, !nuit && std::fabs(p.x) <= 20 && std::fabs(p.y) <= 20};
}

std::vector<PointAttendu> Attendus(const Lieu& l, const std::vector<LigneAttendue>& lignes) {
    std::vector<PointAttendu> v;
    for (const LigneAttendue& li : lignes) {
        bool precedentEcrit = false;
        for (const Instant& i : li) {
            const Ombre o = OmbreDe(l, i);
            if (o.ecrit) v.push_back({o.p.x * Unite, o.p.y * Unite, !precedentEcrit});
            precedentEcrit = o.ecrit;
        }
    }
    return v;
}

// The points of the run in the file: a pen-up record starts a polyline; when
// the same point follows drawn, the two make one point.
std::vector<PointAttendu> Lus(const std::vector<PointXY>& r) {
    std::vector<PointAttendu> v;
    for (std::size_t i = 1; i < r.size(); ++i) {
        if (r[i].Pointilles == 5 && i + 1 < r.size() && r[i + 1].Pointilles != 5 && r[i + 1].x == r[i].x &&
            r[i + 1].y == r[i].y) {
            v.push_back({r[i].x, r[i].y, true});
            ++i;
            continue;
        }
        v.push_back({r[i].x, r[i].y, r[i].Pointilles == 5});
    }
    return v;
}

void Comparer(const std::vector<PointAttendu>& attendu, const std::vector<PointAttendu>& lu, double tolerance,
              const std::string& quoi) {
    ASSERT_GT(attendu.size(), 10u) << quoi;
    ASSERT_EQ(lu.size(), attendu.size()) << quoi;
    for (std::size_t i = 0; i < lu.size(); ++i) {
        ASSERT_NEAR(lu[i].x, attendu[i].x, tolerance) << quoi << " point " << i;
        ASSERT_NEAR(lu[i].y, attendu[i].y, tolerance) << quoi << " point " << i;
        ASSERT_EQ(lu[i].debut, attendu[i].debut) << quoi << " point " << i;
    }
}

// The hours of graphism 5120: the semi-diurnal arc of the summer solstice
// 6 degrees below the horizon.
std::vector<double> HeuresVraies(double Phi) {
    const double De = 24 * (Phi > 0 ? 1 : Phi < 0 ? -1 : 0);
    double c = (std::sin(g3::Rad(-6)) - std::sin(g3::Rad(Phi)) * std::sin(g3::Rad(De))) /
               (std::cos(g3::Rad(Phi)) * std::cos(g3::Rad(De)));
    c = std::max(-1.0, std::min(1.0, c));
    const double arc = g3::Deg(std::acos(c));
    std::vector<double> h;
    for (double x = std::floor(12 - arc / 15); x <= std::floor(arc / 15 + 12); ++x) h.push_back(x);
    return h;
}

void Preparer(Banc& b, const Lieu& l) {
    b.Cadran(700, l.Phi, l.Dg, l.Z);
    b.e.lieu.Lg = Lg;
    b.e.dimensions.Unite = Unite;
}

}  // namespace

// The model's axes, fixed once: on a south wall x runs east and y up, so the
// morning shadow (9 h) lies west of the foot and below it, the afternoon one
// (15 h) east, symmetric about the meridian.
TEST(GeometrieStylePonctuel, AxesDuPlanSurUnMurSud) {
    const g3::Plan sud = g3::PlanDuCadran(0, 90);
    const g3::P2 neuf = g3::OmbreDuStyle(sud, g3::SoleilHoraire(-45, 10, 48.83));
    const g3::P2 quinze = g3::OmbreDuStyle(sud, g3::SoleilHoraire(45, 10, 48.83));
    EXPECT_LT(neuf.x, 0);
    EXPECT_LT(neuf.y, 0);
    EXPECT_NEAR(quinze.x, -neuf.x, 1e-12);
    EXPECT_NEAR(quinze.y, neuf.y, 1e-12);
    // The program draws them there too.
    Banc b;
    Preparer(b, {"mur sud", 48.83, 0, 90});
    b.Dessiner(3030);
    int vus = 0;
    const std::string ligne = "H. Vraies  entre solstices   ";
    for (const PointXY& p : b.RecordsDe(3030)) {
        const bool de10 = Contient(p.Commentaire, "   De :" + SexaDm(10.0) + "   aH");
        if (de10 && Commence(p.Commentaire, ligne + SexaHm(9.0))) {
            EXPECT_NEAR(p.x, neuf.x * Unite, 0.01);
            ++vus;
        }
        if (de10 && Commence(p.Commentaire, ligne + SexaHm(15.0))) {
            EXPECT_NEAR(p.x, quinze.x * Unite, 0.01);
            EXPECT_NEAR(p.y, quinze.y * Unite, 0.01);
            ++vus;
        }
    }
    EXPECT_EQ(vus, 2);
}

// Graphism 5120 for the true time of the place (3030) and of a place 15
// degrees east (3070): every hour, every declination from -28 to 24.
TEST(GeometrieStylePonctuel, HeuresVraies) {
    for (const Lieu& l : Lieux) {
        for (int indication : {3030, 3070}) {
            Banc b;
            Preparer(b, l);
            if (indication == 3070) b.t.dialogues.Saisie(QuestionLgAutreLieu, "-15");
            b.Dessiner(indication);
            const double TP = indication == 3030 ? 12 : Arrondi(12 + Lg / 15 + 15.0 / 15, 4);
            std::vector<LigneAttendue> lignes;
            for (double h : HeuresVraies(l.Phi)) {
                LigneAttendue li;
                for (double De = -28; De <= 24; De += 1) li.push_back({(h - TP) * 15, De});
                lignes.push_back(li);
            }
            Comparer(Attendus(l, lignes), Lus(b.RecordsDe(indication)), 0.01,
                     std::string(l.nom) + " " + std::to_string(indication));
        }
    }
}

// Every line of true time runs through the dial centre, where the polar
// axis through the style's tip meets the plane, on the planes that the axis
// crosses.
TEST(GeometrieStylePonctuel, LignesHorairesParLeCentre) {
    int lignes = 0;
    for (const Lieu& l : Lieux) {
        const g3::Plan plan = g3::PlanDuCadran(l.Dg, l.Z);
        const g3::V3 pole = g3::PoleNord(l.Phi);
        ASSERT_GT(std::fabs(g3::Scal(pole, plan.n)), 0.01) << l.nom;
        const g3::P2 c = g3::DansLePlan(plan, plan.n - (1 / g3::Scal(pole, plan.n)) * pole);
        const g3::P2 centre{c.x * Unite, c.y * Unite};
        Banc b;
        Preparer(b, l);
        b.Dessiner(3030);
        // The records of each hour, from its comment.
        for (double h : HeuresVraies(l.Phi)) {
            std::vector<g3::P2> points;
            for (const PointXY& p : b.RecordsDe(3030))
                if (Commence(p.Commentaire, "H. Vraies  entre solstices   " + SexaHm(h))) points.push_back({p.x, p.y});
            if (points.size() < 2) continue;
            // The point farthest from the centre fixes the line's direction.
            g3::P2 loin = points[0];
            for (const g3::P2& p : points)
                if (g3::Norme2(p - centre) > g3::Norme2(loin - centre)) loin = p;
            ASSERT_GT(g3::Norme2(loin - centre), 5) << l.nom << " " << h;
            for (const g3::P2& p : points)
                EXPECT_LT(g3::DistanceALaDroite(p, centre, loin - centre), 0.015) << l.nom << " " << h;
            ++lignes;
        }
    }
    EXPECT_GT(lignes, 50);
}

// Graphism 5420: the Sun of each day of 2026 at 0 h UT, the hour 10 UT.
TEST(GeometrieStylePonctuel, HuitParDate) {
    for (const Lieu& l : Lieux) {
        Banc b;
        Preparer(b, l);
        b.t.dialogues.SaisieContenant("HUIT", "10");
        b.Dessiner(3260);

        EtatDeTest c;
        LigneAttendue li;
        for (double mo = 1; mo <= 12; ++mo) {
            double jours = 0;
            NomDuMois(mo, 2026, jours);
            for (double jo = 1; jo <= jours; ++jo) {
                c.e.instant.An = 2026;
                c.e.instant.Mo = mo;
                c.e.instant.Jo = jo;
                c.e.instant.He = 0;
                JourJulien(c.e);
                Ephemerides(c.e);
                const double TP = 12 + Lg / 15 + c.e.astre.Eq;
                li.push_back({(10 - TP) * 15, c.e.astre.De});
            }
        }
        Comparer(Attendus(l, {li}), Lus(b.RecordsDe(3260)), 0.01, l.nom);
    }
}

// Graphism 5400: the Sun where its longitude is L - 90 in 2026, L by 0.9
// degree, or at noon of the day for the 1st, 10th, 11th, 20th, 21st and last
// of a month; the hour 10 UT; points to a thousandth of a millimetre.
TEST(GeometrieStylePonctuel, HuitParLongitude) {
    EtatDeTest c;
    c.e.instant.An = 2026;
    c.e.instant.Mo = 6;
    c.e.instant.Jo = 21;
    LigneAttendue li;
    for (double L = 0; L <= 360; L += 0.9) {
        DatLV(c.e, L - 90);
        double De = c.e.astre.De, Eq = c.e.astre.Eq;
        const double jo = c.e.instant.JoInv, mo = c.e.instant.MoInv;
        double jours = 0;
        NomDuMois(mo, 2026, jours);
        if (jo == 1 || jo == 10 || jo == 11 || jo == 20 || jo == 21 || jo == jours) {
            // The same ephemeris (its obliquity kept for the year), at noon.
            c.e.instant.Mo = mo;
            c.e.instant.Jo = jo;
            c.e.instant.He = 12;
            JourJulien(c.e);
            Ephemerides(c.e);
            De = c.e.astre.De;
            Eq = c.e.astre.Eq;
        }
        li.push_back({(10 - (12 + Lg / 15 + Eq)) * 15, De});
    }
    ASSERT_EQ(li.size(), 401u);
    for (const Lieu& l : Lieux) {
        Banc b;
        Preparer(b, l);
        b.t.dialogues.SaisieContenant("HUIT pour une seule", "10")
            .SaisieContenant("Secondes", "")
            .SaisieContenant("semestres", "");
        b.Dessiner(3250);
        Comparer(Attendus(l, {li}), Lus(b.RecordsDe(3250)), 0.001, l.nom);
    }
}
