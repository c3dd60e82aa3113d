// The points of the declination arcs, altitude and azimuth lines, prayer
// and house lines and the arcs of a chosen date on the straight-style dial
// (type 700), over a table of places and planes, against an independent
// model in 3-D vectors: each written point is turned back into the Sun's
// direction (from the point to the style's tip, one unit along the plane's
// normal), whose declination, hour angle, altitude or azimuth must be those
// of its line. The tolerance is what the rounding of the coordinates allows
// at the point's distance from the tip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/calendrier.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "dial/geometrie_3d.h"

using namespace banc_style;

namespace {

struct Lieu {
    const char* nom;
    double Phi, Dg, Z;
};
const Lieu Lieux[] = {
    {"mur par défaut", 48.83, -28, 90},         {"mur sud", 48.83, 0, 90},
    {"plan horizontal", 48.83, 0, 0},           {"mur déclinant ouest", 48.83, 60, 90},
    {"plan incliné déclinant", 48.83, -40, 50}, {"mur nord austral", -33.9, 180, 90},
    {"près de l'équateur", 2, 10, 90},
};

constexpr double Lg = -2.33, Unite = 100;

// A written point seen from the tip: the Sun's direction and the angular
// tolerance (degrees) that a rounding of `arrondi` mm of each coordinate
// allows there.
struct Visee {
    g3::V3 s;
    double tol;
};

struct Modele {
    Lieu l;
    g3::Plan plan;
    explicit Modele(const Lieu& li) : l(li), plan(g3::PlanDuCadran(li.Dg, li.Z)) {}

    Visee Voir(const PointXY& p, double arrondi = 0.005) const {
        const g3::V3 P = (p.x / Unite) * plan.ax + (p.y / Unite) * plan.ay;
        const g3::V3 v = plan.n - P;
        const double distance = g3::Norme(v) * Unite;
        return {g3::Unitaire(v), g3::Deg(1.5 * arrondi * std::sqrt(2.0) / distance)};
    }
    double Declinaison(const g3::V3& s) const { return g3::Deg(std::asin(g3::Scal(s, g3::PoleNord(l.Phi)))); }
    // Hour angle from the meridian, + west, in (-180, 180].
    double AngleHoraire(const g3::V3& s) const {
        const g3::V3 meridien{std::sin(g3::Rad(l.Phi)), 0, std::cos(g3::Rad(l.Phi))}, ouest{0, 1, 0};
        return g3::Deg(std::atan2(g3::Scal(s, ouest), g3::Scal(s, meridien)));
    }
    // The tolerance of the hour angle, which grows towards the poles.
    double TolHoraire(const Visee& v) const { return 2 * v.tol / std::cos(g3::Rad(Declinaison(v.s))) + 1e-6; }
    static double Hauteur(const g3::V3& s) { return g3::Deg(std::asin(s.z)); }
    static double Azimut(const g3::V3& s) { return g3::Deg(std::atan2(s.y, s.x)); }
};

// Distance from x to the nearest multiple of m, in the same units.
double AuMultiple(double x, double m) { return std::fabs(x - m * std::round(x / m)); }
// Difference of two angles, degrees, brought into [0, 180].
double Ecart(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

void Preparer(Banc& b, const Lieu& l) {
    b.Cadran(700, l.Phi, l.Dg, l.Z);
    b.e.lieu.Lg = Lg;
    b.e.dimensions.Unite = Unite;
}

// The records of the run, the opening one left out.
std::vector<PointXY> Points(const Banc& b, int indication) {
    std::vector<PointXY> r = b.RecordsDe(indication);
    if (!r.empty()) r.erase(r.begin());
    return r;
}

}  // namespace

// The declination arcs: every point on the declination of one of its arcs
// (within what DeuxDatesDelaDe moves it, a thousandth of a degree) and on an
// hour angle of the sweep.
TEST(GeometrieArcsLignes, ArcsDeDeclinaison) {
    for (const Lieu& l : Lieux) {
        const Modele m(l);
        struct Cas {
            int indication;
            double pasHoraire;  // degrees of hour angle between two points
        } cas[] = {{3490, 0.75}, {3500, 1.5}, {3520, 1.5}, {3550, 3.75}};
        for (const Cas& c : cas) {
            Banc b;
            Preparer(b, l);
            if (c.indication == 3490) b.t.dialogues.MessageContenant("tiers de saisons", Reponse::Oui);
            b.Dessiner(c.indication);
            const double eps = b.e.astre.Epsi;
            const double si = std::sin(g3::Rad(eps));
            std::vector<double> arcs;
            if (c.indication == 3490)
                for (double Lv = 90; Lv <= 270; Lv += 30) arcs.push_back(g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * si)));
            if (c.indication == 3500) {
                for (int k = 0; k <= 24; ++k) {
                    const double a = g3::Rad(15.0 * k);
                    const double Lv = std::atan2(std::sin(a), std::cos(a) * std::cos(g3::Rad(eps)));
                    arcs.push_back(g3::Deg(std::asin(std::sin(Lv) * si)));
                }
            }
            if (c.indication == 3550) arcs = {eps + 5.3, -eps - 5.3};
            const std::vector<PointXY> r = Points(b, c.indication);
            ASSERT_GT(r.size(), 20u) << l.nom << " " << c.indication;
            for (const PointXY& p : r) {
                const Visee v = m.Voir(p);
                const double de = m.Declinaison(v.s);
                if (c.indication == 3520) {
                    // The day length of that declination is a whole number of hours.
                    auto duree = [&](double d) {
                        const double x = -std::tan(g3::Rad(l.Phi)) * std::tan(g3::Rad(d));
                        return 2 * g3::Deg(std::acos(std::max(-1.0, std::min(1.0, x)))) / 15;
                    };
                    const double D = duree(de);
                    const double marge = std::fabs(duree(de + v.tol + 0.002) - duree(de - v.tol - 0.002)) + 1e-6;
                    EXPECT_LE(AuMultiple(D, 1), marge) << l.nom << " " << p.Commentaire;
                } else {
                    double ecart = 1e9;
                    for (double a : arcs) ecart = std::min(ecart, std::fabs(de - a));
                    EXPECT_LE(ecart, v.tol + 0.002) << l.nom << " " << c.indication << " " << p.Commentaire;
                }
                EXPECT_LE(AuMultiple(m.AngleHoraire(v.s), c.pasHoraire), m.TolHoraire(v))
                    << l.nom << " " << c.indication << " " << p.Commentaire;
            }
        }
    }
}

// The longitude curve of 5780: each curve point is the Sun of declination
// asin(sin L sin e) and hour angle asin(cos L sin e) + Sigma for one L of
// 0, 10 ... 350.
TEST(GeometrieArcsLignes, CourbeDesLongitudes) {
    for (const Lieu& l : Lieux) {
        const Modele m(l);
        Banc b;
        Preparer(b, l);
        b.Dessiner(3510);
        const double eps = g3::Rad(b.e.astre.Epsi), Sigma = b.e.plan.Sigma;
        int vus = 0;
        for (const PointXY& p : Points(b, 3510)) {
            if (!Contient(p.Commentaire, " Heure vr. : ")) continue;
            const Visee v = m.Voir(p);
            const double de = m.Declinaison(v.s), H = m.AngleHoraire(v.s);
            double ecart = 1e9;
            for (double L = 0; L < 360; L += 10) {
                const double a = g3::Deg(std::asin(std::sin(g3::Rad(L)) * std::sin(eps)));
                const double h = g3::Deg(std::asin(std::cos(g3::Rad(L)) * std::sin(eps))) + Sigma;
                ecart = std::min(ecart, std::max(std::fabs(de - a) / v.tol, Ecart(H, h) / m.TolHoraire(v)));
            }
            EXPECT_LE(ecart, 1.5) << l.nom << " " << p.Commentaire;
            ++vus;
        }
        EXPECT_GT(vus, 0) << l.nom;
    }
}

// Almucantars: every point at one of the altitudes -20 ... 80; azimuth
// lines: every point on the azimuth 10k + 0.0001 of one of its lines.
TEST(GeometrieArcsLignes, AlmucantarsEtAzimuts) {
    for (const Lieu& l : Lieux) {
        const Modele m(l);
        Banc b;
        Preparer(b, l);
        b.t.dialogues.SaisieContenant("Toutes les lignes de hauteur", "Toutes");
        b.Dessiner(3600);
        std::vector<PointXY> r = Points(b, 3600);
        ASSERT_GT(r.size(), 50u) << l.nom;
        for (const PointXY& p : r) {
            const Visee v = m.Voir(p);
            EXPECT_LE(AuMultiple(Modele::Hauteur(v.s), 10), v.tol) << l.nom << " " << p.Commentaire;
        }
        Banc a;
        Preparer(a, l);
        a.t.dialogues.SaisieContenant("Toutes les lignes d'azimut", "Toutes");
        a.Dessiner(3710);
        r = Points(a, 3710);
        ASSERT_GT(r.size(), 50u) << l.nom;
        for (const PointXY& p : r) {
            const Visee v = m.Voir(p);
            const double h = Modele::Hauteur(v.s);
            if (h > 80) continue;  // the azimuth of a Sun near the zenith is ill defined
            EXPECT_LE(AuMultiple(Modele::Azimut(v.s) - 0.0001, 10), v.tol / std::cos(g3::Rad(h)) + 1e-6)
                << l.nom << " " << p.Commentaire;
        }
    }
}

// Prayer lines, to a thousandth of a millimetre: the altitude of the
// twilights, of sunrise and sunset and of the afternoon prayer where the Sun
// reaches it that day, and the hour angle of 2° of the noon prayer.
TEST(GeometrieArcsLignes, LignesDesPrieres) {
    // The equator too, where the noon shadow follows |De| as just north of it.
    std::vector<Lieu> lieux(std::begin(Lieux), std::end(Lieux));
    lieux.push_back({"équateur", 0, 0, 0});
    lieux.push_back({"mur sud de l'équateur", 0, 0, 90});
    for (const Lieu& l : lieux) {
        const Modele m(l);
        const double a = std::fabs(l.Phi);
        const double c = a <= 35 ? 0 : std::min(13.0, std::round((a - 35) / 2 * 10) / 10);
        for (int indication : {3900, 3910, 3920, 3930, 3940, 3950}) {
            Banc b;
            Preparer(b, l);
            b.Dessiner(indication);
            const std::vector<PointXY> r = Points(b, indication);
            int vus = 0;
            for (const PointXY& p : r) {
                const Visee v = m.Voir(p, 0.0005);
                const double de = m.Declinaison(v.s);
                if (indication == 3920) {
                    EXPECT_LE(std::fabs(m.AngleHoraire(v.s) - 2), m.TolHoraire(v)) << l.nom << " " << p.Commentaire;
                    ++vus;
                    continue;
                }
                double h = indication == 3900 ? -19 + c : indication == 3950 ? -17 + c : -2;
                if (indication == 3930) {
                    const double signe = l.Phi < 0 ? -1 : 1;
                    h = g3::Deg(std::atan(1 / (1 + std::fabs(std::tan(g3::Rad(a - de * signe))))));
                }
                // Where the Sun does not reach that altitude the line follows
                // the limit of the arc: not checked there.
                const double co = (std::sin(g3::Rad(h)) - std::sin(g3::Rad(l.Phi)) * std::sin(g3::Rad(de))) /
                                  (std::cos(g3::Rad(l.Phi)) * std::cos(g3::Rad(de)));
                if (std::fabs(co) > 0.999) continue;
                EXPECT_LE(std::fabs(Modele::Hauteur(v.s) - h), v.tol * 2 + 1e-5)
                    << l.nom << " " << indication << " " << p.Commentaire;
                ++vus;
            }
            if (indication == 3920) {
                EXPECT_GT(vus, 0) << l.nom;
            }
        }
    }
}

// House lines: every point lies on one of the twelve great circles through
// the north and south points of the horizon, at the angle A of its line
// from the zenith on the prime vertical.
TEST(GeometrieArcsLignes, LignesDesMaisons) {
    for (const Lieu& l : Lieux) {
        const Modele m(l);
        for (int indication : {3960, 3970}) {
            std::vector<double> angles;
            for (int k = 1; k <= 12; ++k) {
                const double B = (k + 2) * -30.0;
                angles.push_back(indication == 3960
                                     ? B
                                     : g3::Deg(std::atan2(std::sin(g3::Rad(B)),
                                                          std::cos(g3::Rad(B)) * std::cos(g3::Rad(l.Phi)))));
            }
            Banc b;
            Preparer(b, l);
            b.Dessiner(indication);
            // All the house records carry the indication's label.
            const std::vector<PointXY> tout = b.RecordsDuFichier();
            const std::string ouverture = CommentaireSur(b.e.cadran.Catalogue_Indications.Libelle(indication));
            std::size_t i = 0;
            while (i < tout.size() && tout[i].Commentaire != ouverture) ++i;
            int vus = 0;
            for (++i; i < tout.size(); ++i) {
                const Visee v = m.Voir(tout[i]);
                double ecart = 1e9;
                for (double A : angles) {
                    const g3::V3 n{0, -std::cos(g3::Rad(A)), std::sin(g3::Rad(A))};
                    ecart = std::min(ecart, g3::Deg(std::asin(std::fabs(g3::Scal(v.s, n)))));
                }
                EXPECT_LE(ecart, v.tol) << l.nom << " " << indication;
                ++vus;
            }
            EXPECT_GT(vus, 10) << l.nom << " " << indication;
        }
    }
}

// The arc of a chosen declination (15°, 5900) and the arc of the spring
// equinox of 2026 (5920): the chosen declination, then the Sun of each
// quarter hour of the day with its own declination and equation of time.
TEST(GeometrieArcsLignes, ArcsDUneDate) {
    // The 97 Suns of the day, from the core's ephemeris.
    struct Soleil {
        double aH, De;
    };
    std::vector<Soleil> jour;
    {
        EtatDeTest c;
        c.e.instant.An = 2026;
        c.e.instant.Mo = 3;
        c.e.instant.Jo = 20;
        c.e.instant.He = 0;
        JourJulien(c.e);
        ObliquitéDeLécliptique(c.e);
        for (double t = 0; t <= 24; t += 0.25) {
            c.e.instant.He = t;
            JourJulien(c.e);
            Ephemerides(c.e);
            jour.push_back({(t - (12 + c.e.astre.Eq + Lg / 15)) * 15, c.e.astre.De});
        }
    }
    for (const Lieu& l : Lieux) {
        const Modele m(l);
        Banc b;
        Preparer(b, l);
        b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{" 10", " 20", " 3", " 2026"}; };
        b.t.dialogues.Saisie(" Heure UT  ? ", "10")
            .Saisie(" Jour dans le mois ? ", "20")
            .Saisie(" Mois ?  ", "3")
            .Saisie(CrLf + "  An  ? ", "2026")
            .SaisieContenant(" Parabole : ", "15")
            .MessageContenant(" Date double : ");
        b.Dessiner(3560);
        int vus = 0;
        for (const PointXY& p : Points(b, 3560)) {
            const Visee v = m.Voir(p);
            EXPECT_LE(std::fabs(m.Declinaison(v.s) - 15), v.tol + 0.002) << l.nom << " " << p.Commentaire;
            EXPECT_LE(AuMultiple(m.AngleHoraire(v.s), 1.5), m.TolHoraire(v)) << l.nom;
            ++vus;
        }
        // Near the equator the Sun of 15° N stays behind the south wall.
        if (l.Phi > 10) {
            EXPECT_GT(vus, 10) << l.nom;
        }

        b.t.dialogues.MessageContenant(" Les déclinaisons sont calculées")
            .Saisie(" Jour dans le mois ? ", "20")
            .Saisie(" Mois ?  ", "3")
            .Saisie(CrLf + "  An : ", "2026")
            .MessageContenant(" date :");
        b.Dessiner(3570);
        vus = 0;
        for (const PointXY& p : Points(b, 3570)) {
            const Visee v = m.Voir(p);
            const double de = m.Declinaison(v.s), H = m.AngleHoraire(v.s);
            double ecart = 1e9;
            for (const Soleil& s : jour)
                ecart = std::min(ecart, std::max(std::fabs(de - s.De) / v.tol, Ecart(H, s.aH) / m.TolHoraire(v)));
            EXPECT_LE(ecart, 1.5) << l.nom << " " << p.Commentaire;
            ++vus;
        }
        EXPECT_GT(vus, 10) << l.nom;
    }
}
