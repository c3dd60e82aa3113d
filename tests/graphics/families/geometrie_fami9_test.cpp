// The portable altitude dials against an independent computation: the Sun
// as a 3-D vector (latitude, the core's declination of the point's date,
// hour angle) gives the altitude h, and each instrument's own geometry (a
// gnomon's tip, a style's profile, a plumb line, an eyelet in a ring) gives
// where the point must be. Over five latitudes, the equator among them; the
// tolerances are what the rounding of the records (0.01 mm) and of their
// comments allows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "banc_fami9.h"
#include "core/calendrier.h"
#include "core/dates_solaires.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

using namespace banc_fami9;

namespace {

constexpr double Rad = 3.14159265358979323846 / 180;
const double Latitudes[] = {48.83, -33.9, 10, 0, 66};

struct V3 {
    double x, y, z;
};
double Scalaire(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The Sun's altitude (degrees) at latitude phi, declination de, hour angle H
// (degrees, + west): its direction in the equatorial frame (x to the
// meridian's equator point, y west, z to the pole) against the zenith's.
double Hauteur(double phi, double de, double H) {
    const V3 soleil{std::cos(de * Rad) * std::cos(H * Rad), std::cos(de * Rad) * std::sin(H * Rad), std::sin(de * Rad)};
    const V3 zenith{std::cos(phi * Rad), 0, std::sin(phi * Rad)};
    return std::asin(Scalaire(soleil, zenith)) / Rad;
}

// The hour angle (degrees, negative) of sunrise on the geometric horizon,
// by bisection on the altitude; NaN when the Sun neither rises nor sets.
double AngleDuLever(double phi, double de) {
    double a = -180, b = 0;
    if (Hauteur(phi, de, a) * Hauteur(phi, de, b) > 0) return NAN;
    for (int i = 0; i < 60; ++i) {
        const double m = (a + b) / 2;
        (Hauteur(phi, de, m) < 0 ? a : b) = m;
    }
    return (a + b) / 2;
}

// The declination of the solar longitude lv with the core's obliquity.
double DeDeLv(const Etat& e, double lv) { return std::asin(std::sin(e.astre.Epsi * Rad) * std::sin(lv * Rad)) / Rad; }

// The declination that the year loops give the point of longitude lv: the
// core's Sun at the date where it reaches lv, or, on the days that close or
// open a ten-day period (1, 10, 11, 20, 21 and the month's last), at their
// noon. Nothing when lv +- marge falls on two dates.
std::optional<double> DeclinaisonDuPoint(double lv, double marge) {
    static EtatDeTest t;
    Etat& e = t.e;
    e.instant.An = 2026;
    auto jour = [&](double l) {
        DatLV(e, l);
        return e.instant.MoInv * 100 + e.instant.JoInv;
    };
    if (jour(lv - marge) != jour(lv + marge)) return std::nullopt;
    DatLV(e, lv);
    double de = e.astre.De;
    const double j = e.instant.JoInv;
    NomDuMois(e, e.instant.MoInv);
    if (j == 1 || j == 10 || j == 11 || j == 20 || j == 21 || j == e.instant.NbJoursMois) {
        e.instant.Jo = j;
        e.instant.Mo = e.instant.MoInv;
        e.instant.He = 12;
        JourJulien(e);
        Ephemerides(e);
        de = e.astre.De;
    }
    return de;
}

// The hour of a record's comment: the number after `apres`.
double HeureDu(const PointXY& p, const std::string& apres = " H. :  ") {
    return LireNombre(p.Commentaire.substr(p.Commentaire.find(apres) + apres.size()));
}

// The drawn records of a run (the opening record left out).
std::vector<PointXY> Points(BancFami9& b, int n) { return b.Points(n); }

// The epoch's obliquity, as the driver computes it before the run.
void ObliquiteDeLEpoque(BancFami9& b) {
    JourJulien(b.e);
    ObliquitéDeLécliptique(b.e);
}

}  // namespace

// Type 1420: the point is the shadow of the tip of a vertical unit gnomon on
// the disc turned to the Sun: at 1/tan h from the foot, in the direction Lv + 90.
TEST(Fami9Geometrie, SabotStyleDroit) {
    for (double phi : Latitudes) {
        BancFami9 b;
        b.Type(1420, phi);
        b.e.dimensions.Unite = 100;
        ObliquiteDeLEpoque(b);
        b.Dessiner(3030);
        int vus = 0;
        for (const PointXY& p : Points(b, 3030)) {
            const double r = std::hypot(p.x, p.y) / 100;
            if (r * 100 < 5) continue;  // too near the foot to tell a direction
            const double lv = LireNombre(p.Commentaire.substr(p.Commentaire.find("Lv : ") + 5));
            const double theta = std::atan2(p.y, p.x) / Rad;
            double ecart = std::remainder(theta - (lv + 90), 360);
            EXPECT_NEAR(ecart, 0, 0.05 + 0.01 / (r * 100) / Rad) << phi << " " << p.Commentaire;
            const double h = Hauteur(phi, DeDeLv(b.e, theta - 90), (HeureDu(p) - 12) * 15);
            EXPECT_NEAR(std::atan(1 / r) / Rad, std::max(h, 5.0), 0.03) << phi << " " << p.Commentaire;
            ++vus;
        }
        EXPECT_GT(vus, 300) << phi;
    }
}

// Types 1430 and 1431: the distance is the edge of the shadow that the style
// of the profile 6340 draws casts on the disc. The profile is drawn mirrored
// (x negative, the style's foot on the centre's side), so the style stands
// at -x; the shadow of its point (-x, y) falls y/tan h further, and the
// shadow's edge is the largest -x - y/tan h over the profile's records.
TEST(Fami9Geometrie, SabotsCycloideEtAstroide) {
    for (int type : {1430, 1431}) {
        for (double phi : Latitudes) {
            BancFami9 b;
            b.Type(type, phi);
            b.e.dimensions.Unite = 100;
            const double U = 100;
            ObliquiteDeLEpoque(b);
            b.Dessiner(4020);
            std::vector<PointXY> profil = b.Points(4020);
            profil.erase(profil.begin(), profil.begin() + 2);  // the dot
            b.Dessiner(3030);
            int vus = 0;
            for (const PointXY& p : Points(b, 3030)) {
                const double theta = std::atan2(p.y, p.x) / Rad;
                const double h = Hauteur(phi, DeDeLv(b.e, theta - 90), (HeureDu(p) - 12) * 15);
                // A near-grazing Sun touches the profile where its records are
                // too sparse to tell: the cycloid below 1 degree, the astroid
                // (touched at the height sin^3 h, drawn by hundredths) below 15.
                if (h < (type == 1430 ? 1 : 15)) continue;
                double bord = -1e9;
                for (const PointXY& q : profil) bord = std::max(bord, (-q.x - q.y / std::tan(h * Rad)) / U);
                // The profile's records to 0.01 mm, magnified by 1/tan h, and
                // its sampling (1 degree of the cycloid, 1/100 of the astroid's height).
                const double arrondi = 0.005 / U * (2 + 1 / std::tan(h * Rad));
                EXPECT_NEAR(std::hypot(p.x, p.y) / U, bord, arrondi + (type == 1430 ? 0.0005 : 0.005))
                    << type << " " << phi << " " << p.Commentaire;
                ++vus;
            }
            EXPECT_GT(vus, 300) << type << " " << phi;
        }
    }
}

// Type 1400: the plumb line, hung at the quadrant's centre, makes the angle h
// with the vertical; the date sets the distance along it.
TEST(Fami9Geometrie, QuartDeCercle) {
    for (double phi : Latitudes) {
        BancFami9 b;
        b.Type(1400, phi);
        ObliquiteDeLEpoque(b);
        b.t.dialogues.Message(" Courbe pour avant midi ou après midi ? " + CrLf + " Oui, avant midi " + CrLf +
                                  "Non après midi  :  ",
                              Reponse::Oui)
            .Saisie(" HUIT pour une seule heure ou plusieurs ? \r\n Pour une seule la choisir :  ", "Toutes");
        b.Dessiner(3030);
        const double U = b.e.dimensions.Unite, c = 0.63, m = c * 0.4;
        int vus = 0;
        const std::vector<PointXY> points = Points(b, 3030);
        // One point in 5 is enough to see every part of every line.
        for (std::size_t k = 0; k < points.size(); k += 5) {
            const PointXY& p = points[k];
            const double r = std::hypot(p.x, p.y) / U;
            const double lv = (r - m) * 180 / (c - m) - 90;
            const std::optional<double> de = DeclinaisonDuPoint(lv, 0.05);
            if (!de) continue;
            const double h = Hauteur(phi, *de, (HeureDu(p, "  H Vr.  ") - 12) * 15);
            EXPECT_NEAR(std::atan2(p.x, -p.y) / Rad, h, 0.06) << phi << " " << p.Commentaire;
            ++vus;
        }
        EXPECT_GT(vus, 150) << phi;
    }
}

// Type 2050: on the vertical face turned to the Sun, the tip of the
// horizontal unit style casts its shadow tan h below its foot.
TEST(Fami9Geometrie, CylindreDuBerger) {
    for (double phi : Latitudes) {
        BancFami9 b;
        b.Type(2050, phi);
        ObliquiteDeLEpoque(b);
        b.t.dialogues.Message("", Reponse::Oui);
        b.Dessiner(3030);
        const double U = b.e.dimensions.Unite;
        int vus = 0;
        const std::vector<PointXY> points = Points(b, 3030);
        for (std::size_t k = 0; k < points.size(); k += 3) {
            const PointXY& p = points[k];
            // The date across the template, by its longitude from the comment
            // (the template folds the year at the solstices; Lv -91 is the
            // day before the winter one).
            const double lv = LireNombre(p.Commentaire.substr(p.Commentaire.find("Lv : ") + 5));
            const double pli = std::fabs(std::remainder(lv + 90, 360));
            EXPECT_NEAR(p.x, (pli - 90) * b.e.dimensions.Va1 / 180, 0.006) << p.Commentaire;
            const std::optional<double> de = DeclinaisonDuPoint(lv, 0.06);
            if (!de) continue;
            const double h = Hauteur(phi, *de, (HeureDu(p) - 12) * 15);
            if (h > 80) continue;  // tan h beyond what 0.01 mm tells
            EXPECT_NEAR(-p.y / U, std::tan(h * Rad), 0.0006 / std::pow(std::cos(h * Rad), 2) + 0.0003)
                << phi << " " << p.Commentaire;
            ++vus;
        }
        EXPECT_GT(vus, 150) << phi;
    }
}

// Type 2010: the ray through the eyelet meets the unit ring where the test's
// intersection of a line and a circle puts it; its arc from the eyelet is 2h.
TEST(Fami9Geometrie, Bague) {
    for (double phi : Latitudes) {
        BancFami9 b;
        b.Type(2010, phi);
        ObliquiteDeLEpoque(b);
        b.t.dialogues.Message("", Reponse::Oui);
        b.Dessiner(3030);
        const double U = b.e.dimensions.Unite, Va1 = b.e.dimensions.Va1, Va2 = b.e.dimensions.Va2;
        int vus = 0;
        for (const PointXY& p : Points(b, 3030)) {
            const double de = p.x / U * 1.5 / Rad;  // the date's scale across the ring
            const double h = Hauteur(phi, de, (HeureDu(p) - 12) * 15);
            // The eyelet at the arc P from the top of the unit ring, the light
            // going down at h across the ring's plane.
            const double P = (Va2 * de + Va1) * Rad;
            const V3 E{std::sin(-P), std::cos(-P), 0}, d{-std::cos(h * Rad), -std::sin(h * Rad), 0};
            const double t = -2 * Scalaire(E, d);
            const V3 F{E.x + t * d.x, E.y + t * d.y, 0};
            const double arc = std::atan2(F.x, F.y);
            EXPECT_NEAR(std::remainder(p.y / U - arc, 2 * 3.14159265358979323846), 0, 0.002)
                << phi << " " << p.Commentaire;
            ++vus;
        }
        EXPECT_GT(vus, 300) << phi;
    }
}

// Hours counted from sunrise (primitive, 3210) or to sunset (Italian, 3110),
// on the shepherd's cylinder: the Sun of the point is the line's number of
// hours after the sunrise that the test finds, or (24 - h) hours before the
// sunset.
TEST(Fami9Geometrie, HeuresDepuisLeLever) {
    for (int indication : {3210, 3110}) {
        for (double phi : Latitudes) {
            BancFami9 b;
            b.Type(2050, phi);
            ObliquiteDeLEpoque(b);
            if (indication == 3110)
                b.t.dialogues.Message(" Courbe pour avant midi ou après midi ? " + CrLf + " Oui, avant midi " +
                                          CrLf + "Non après midi  :  ",
                                      Reponse::Non);
            b.e.cadran.lignes.Allege = -1;  // 5-degree steps: the same lines, fewer points
            b.Dessiner(indication);
            const double U = b.e.dimensions.Unite;
            int vus = 0;
            for (const PointXY& p : Points(b, indication)) {
                const double lv = 180 * p.x / b.e.dimensions.Va1;
                const double de = DeDeLv(b.e, lv);
                const double lever = AngleDuLever(phi, de);
                if (std::isnan(lever)) continue;
                const double h = HeureDu(p);
                const double H = indication == 3210 ? lever + h * 15 : -lever - (24 - h) * 15;
                const double attendue = Hauteur(phi, de, H);
                if (attendue > 80) continue;
                EXPECT_NEAR(std::atan(-p.y / U) / Rad, attendue, 0.05)
                    << indication << " " << phi << " " << p.Commentaire;
                ++vus;
            }
            EXPECT_GT(vus, 50) << indication << " " << phi;
        }
    }
}
