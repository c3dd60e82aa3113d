// The geometry of the azimuth dials and the styleless dials, checked against
// 3-D vectors computed here: the Sun's unit vector from its declination and
// hour angle, the dial's plane from its declination Dg and inclination Z.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "banc_graphes.h"
#include "core/dates_solaires.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

using namespace banc_graphes;

namespace {

// The dial's plane: its normal n (out of the face), e_y the direction up
// the plane (north on a horizontal plane facing south) and e_x = e_y x n
// (east on a plane facing south).
struct Repere {
    V3 n, ex, ey;
};
Repere PlanDuCadran(double Dg, double Z) {
    const V3 n{-std::sin(Rad(Dg)) * std::sin(Rad(Z)), -std::cos(Rad(Dg)) * std::sin(Rad(Z)), std::cos(Rad(Z))};
    const V3 ey{std::sin(Rad(Dg)) * std::cos(Rad(Z)), std::cos(Rad(Dg)) * std::cos(Rad(Z)), std::sin(Rad(Z))};
    return {n, Vect(ey, n), ey};
}

// An angle's text "-23° 26'" (or "-0° 30'") back to degrees.
double Sexa(const std::string& t) {
    const std::size_t d = t.find("°");
    const double deg = std::fabs(LireNombre(t.substr(0, d)));
    const double min = LireNombre(t.substr(d + 2));
    return (t.find('-') < d ? -1 : 1) * (deg + min / 60);
}
std::string Apres(const std::string& c, const std::string& cle) { return c.substr(c.find(cle) + cle.size()); }

// Runs 5320 (indication 3030) for one hour and yields each drawn point with
// the Sun of its comment: its longitude and declination.
struct PointSoleil {
    PointXY p;
    double Lv, De;
};
std::vector<PointSoleil> LigneHoraire(Banc& b, double heure, bool araignee) {
    if (araignee) b.d.Saisie(QuestionGrosseurAraignee, "2");
    b.d.Saisie(QuestionHeuresAzimut, TexteNombre(heure));
    std::vector<PointSoleil> v;
    for (const PointXY& p : b.Dessiner(3030)) {
        if (p.Commentaire.find(" ; De :") == std::string::npos) continue;
        v.push_back({p, LireNombre(Apres(p.Commentaire, "; Lv =")), Sexa(Apres(p.Commentaire, " ; De :"))});
    }
    return v;
}

}  // namespace

TEST(GeometrieAzimut, AraigneeSelonLOmbreDUnStylePerpendiculaire) {
    struct Plan {
        int type;
        double Dg, Z;
    };
    const double U = 50;
    for (double phi : {48.83, -33.9, 10.0, 0.0, 66.6}) {
        for (const Plan& pl : {Plan{1600, 0, 0}, Plan{1600, 30, 90}, Plan{1610, -20, 50}, Plan{1610, 0, 0}}) {
            for (double heure : {9.0, 14.0}) {
                // South of the equator the planes are turned to face north.
                const double Dg = phi < 0 ? pl.Dg + 180 : pl.Dg;
                Banc b(pl.type, phi, Dg, pl.Z, U);
                const Repere f = PlanDuCadran(Dg, pl.Z);
                const double c = 4.0 / 8;  // answer 2: a body of 4/8
                std::size_t n = 0;
                for (const PointSoleil& q : LigneHoraire(b, heure, true)) {
                    const V3 s = Soleil(q.De, (heure - 12) * 15, phi);
                    ASSERT_GT(Scal(s, f.n), -0.001);  // only a lit plane is drawn (the core's grazing margin)
                    // The shadow of a style perpendicular to the plane: -s projected on it.
                    const V3 P = (Scal(s, f.n)) * f.n - s;
                    const double a = std::atan2(Scal(P, f.ex), Scal(P, f.ey));
                    double L = q.Lv + 90;
                    if (pl.type == 1610 && L > 180) L = 360 - L;
                    const double r = c + (1 - c) * L / (pl.type == 1600 ? 360 : 180);
                    EXPECT_NEAR(q.p.x, r * U * std::sin(a), 0.15) << phi << " " << pl.type << " " << q.p.Commentaire;
                    EXPECT_NEAR(q.p.y, r * U * std::cos(a), 0.15) << phi << " " << pl.type << " " << q.p.Commentaire;
                    ++n;
                }
                EXPECT_GT(n, 0u) << phi << " " << pl.type << " " << heure;
            }
        }
    }
}

TEST(GeometrieAzimut, MonofilaireOmbreDUnFilALaHauteurUn) {
    // On 1630 x is the shadow of a wire along e_y at height 1 above the
    // plane: -(s.e_x)/(s.n); y is the date, -Lv/100.
    const double U = 50;
    for (double phi : {48.83, -33.9, 10.0, 0.0, 66.6}) {
        for (const auto& [Dg, Z] : {std::pair{0.0, 90.0}, std::pair{40.0, 70.0}, std::pair{0.0, 0.0}}) {
            for (double heure : {8.0, 11.0, 15.0}) {
                const double dg = phi < 0 ? Dg + 180 : Dg;
                Banc b(1630, phi, dg, Z, U);
                const Repere f = PlanDuCadran(dg, Z);
                for (const PointSoleil& q : LigneHoraire(b, heure, false)) {
                    const V3 s = Soleil(q.De, (heure - 12) * 15, phi);
                    const double x = -Scal(s, f.ex) / Scal(s, f.n) * U;
                    // Near grazing the comment's declination (to the minute) is not enough.
                    if (std::fabs(x) > 2 * U) continue;
                    EXPECT_NEAR(q.p.x, x, 0.02 + 0.002 * std::fabs(x)) << phi << " " << Dg << " " << q.p.Commentaire;
                    EXPECT_NEAR(q.p.y, -q.Lv / 100 * U, 0.006);
                }
            }
        }
    }
}

TEST(GeometrieAzimut, CylindresAzimutEtHauteurEnRadians) {
    // Read back from the Sun's vector: 2070's x is -Az (from the noon light:
    // the north south of the equator) and 2080's y is -h, in radians of the
    // unit cylinder.
    const double U = 40;
    for (double phi : {48.83, -33.9, 10.0, 0.0, 66.6}) {
        for (int type : {2070, 2080}) {
            for (double heure : {7.0, 10.0}) {
                Banc b(type, phi, 0, 0, U);
                b.d.Saisie(QuestionHeuresAzimut, TexteNombre(heure));
                std::size_t n = 0;
                for (const PointXY& p : b.Dessiner(3030)) {
                    const std::size_t k = p.Commentaire.find("Vraie locale  ");
                    if (k != 0) continue;
                    // The marked days carry the Sun of their noon, not of their longitude.
                    const std::string date = p.Commentaire.substr(p.Commentaire.find('.') + 1);
                    const double jour = std::floor(LireNombre(date));  // "10.2.2026" reads 10.2
                    if (jour == 1 || jour == 10 || jour == 11 || jour == 20 || jour == 21 || jour >= 28) continue;
                    // The date is read back from the other coordinate; its
                    // declination from the longitude (the marked days' noon
                    // Sun differs by under a minute of arc).
                    ++n;
                    if (type == 2070) {
                        // y gives the date: -Lv/180 (Va1 1, sgn Phi).
                        const double Lv = -p.y / U * 180 * (phi < 0 ? -1 : 1);
                        const double de = Deg(std::asin(std::sin(Rad(Lv)) * std::sin(Rad(23.436))));
                        const V3 s = Soleil(de, (heure - 12) * 15, phi);
                        const double az = phi < 0 ? std::remainder(AzimutSud(s) - 180, 360) : AzimutSud(s);
                        EXPECT_NEAR(p.x, -Rad(az) * U, 0.06) << phi << " " << p.Commentaire;
                    } else {
                        // x gives the date: (Lv - 90)/180.
                        const double Lv = p.x / U * 180 + 90;
                        const double de = Deg(std::asin(std::sin(Rad(Lv)) * std::sin(Rad(23.436))));
                        const V3 s = Soleil(de, (heure - 12) * 15, phi);
                        EXPECT_NEAR(p.y, -Rad(Hauteur(s)) * U, 0.06) << phi << " " << p.Commentaire;
                    }
                }
                EXPECT_GT(n, 0u) << phi << " " << type << " " << heure;
            }
        }
    }
}

TEST(GeometrieAzimut, CaviteCordeHorizontaleLeLongDeLAzimut) {
    // The point of the cavity is the far end F of a horizontal chord of the
    // unit circle drawn from the rim point R at the angle A + 90 sgn(H) + 180
    // (A: the hour line's angle on a horizontal dial, atan2(sin|Phi| sin H,
    // cos H), its limit from the north on the equator) along the direction
    // angle Az (the Sun's azimuth from the south, west positive), angles
    // counted in one sense from one origin; x is F's angle in radians, y the
    // chord's length times tan h, downward.
    const double U = 50;
    for (double phi : {48.83, -33.9, 10.0, 0.0, 66.6}) {
        Banc b(2015, phi, 0, 0, U);
        std::size_t n = 0;
        for (const PointXY& p : b.Dessiner(3030)) {
            if (p.Gras != 3) continue;
            const double heure = LireNombre(p.Commentaire);
            const double de = Sexa(p.Commentaire.substr(p.Commentaire.find('m') + 1));
            if (heure == 12) continue;  // the noon line is drawn apart
            const double H = (heure - 12) * 15;
            const V3 s = Soleil(de, H, phi);
            const double az = AzimutSud(s), h = Hauteur(s);
            double A = Deg(std::atan2(std::sin(Rad(std::fabs(phi))) * std::sin(Rad(H)), std::cos(Rad(H))));
            // On the equator the 6 h and 18 h lines are those of the
            // latitudes just north of it: east-west.
            if (phi == 0 && std::fabs(H) == 90) A = H;
            const double r = Rad(A + 90 * (H > 0 ? 1 : -1) + 180);
            const V3 R{std::cos(r), std::sin(r), 0}, d{std::cos(Rad(az)), std::sin(Rad(az)), 0};
            const double t = -2 * Scal(R, d);  // the second crossing of the circle
            const V3 F = R + t * d;
            EXPECT_NEAR(p.x, std::atan2(F.y, F.x) * U, 0.02) << phi << " " << p.Commentaire;
            EXPECT_NEAR(p.y, -std::fabs(t) * std::tan(Rad(h)) * U, 0.02 + 0.001 * std::fabs(p.y))
                << phi << " " << p.Commentaire;
            ++n;
        }
        EXPECT_GT(n, 30u) << phi;
    }
}

// The date lines (3340) break at noon. Their noon point is the shadow of the
// rim point a quarter turn from the meridian (on either side) when the Sun
// crosses it: the chord from that point along the Sun's azimuth, 0 or 180,
// only touches the rim, and the shadow falls on the rim point itself, at any
// height of the Sun. On the equator too, where the equinoxes' noon Sun is a
// few hundred-thousandths of a degree from the zenith, and just north of it.
TEST(GeometrieAzimut, CaviteMidiDesLignesDeDates) {
    const double U = 50;
    for (double phi : {48.83, -33.9, 0.0, 0.000001}) {
        Banc b(2015, phi, 0, 0, U);
        std::vector<PointXY> midi;
        for (const PointXY& p : b.Dessiner(3340))
            if (p.Commentaire.rfind(SexaHm(12.0), 0) == 0) midi.push_back(p);
        // Two records (pen up, then down) for each of the ten date lines, from
        // the winter solstice by 30 degrees of the Sun's longitude; the Sun's
        // declination of each date (the comment's is rounded to the minute).
        ASSERT_EQ(midi.size(), 20u) << phi;
        for (std::size_t i = 0; i < midi.size(); ++i) {
            const PointXY& p = midi[i];
            DatLV(b.e, -90 + 30.0 * static_cast<double>(i / 2));
            const V3 s = Soleil(b.e.astre.De, 0, phi);
            const double az = AzimutSud(s), h = Hauteur(s);
            double ecart = 1e9;
            for (double cote : {-1.0, 1.0}) {
                const double r = Rad(90 * cote + 180);
                const V3 R{std::cos(r), std::sin(r), 0}, d{std::cos(Rad(az)), std::sin(Rad(az)), 0};
                const double t = -2 * Scal(R, d);
                const V3 F = R + t * d;
                ecart = std::fmin(ecart, std::hypot(p.x - std::atan2(F.y, F.x) * U,
                                                    p.y + std::fabs(t) * std::tan(Rad(h)) * U));
            }
            EXPECT_LE(ecart, 0.02) << phi << " " << p.Commentaire << " (" << p.x << ", " << p.y << ")";
        }
    }
}
