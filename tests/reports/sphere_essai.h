#pragma once
// The tests' own geometry of the Sun: its direction at the place as a unit
// vector, its altitude, azimuth and height above a plane, and the instant at
// which one of them crosses a value, found by halving an interval of hours.
// Only the Sun's declination and equation of time come from the program's
// solar model (JourJulien and Ephemerides at each trial instant).
#include <cmath>
#include <functional>

#include "support/instant_essai.h"

namespace sphere_essai {

inline const double Rad = std::acos(-1.0) / 180;

struct Vecteur {
    double x = 0, y = 0, z = 0;
};
inline double Scalaire(const Vecteur& a, const Vecteur& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The axes south, west, zenith at latitude phi: the equator's meridian point Q,
// the west point W and the celestial pole P.
struct Axes {
    Vecteur Q, W, P;
    explicit Axes(double phi) {
        const double f = phi * Rad;
        Q = {std::sin(f), 0, std::cos(f)};
        W = {0, 1, 0};
        P = {-std::cos(f), 0, std::sin(f)};
    }
};

// A body of declination De at hour angle H (degrees, positive west).
inline Vecteur Direction(double phi, double De, double H) {
    const Axes a(phi);
    const double d = De * Rad, h = H * Rad;
    const double q = std::cos(d) * std::cos(h), w = std::cos(d) * std::sin(h), p = std::sin(d);
    return {q * a.Q.x + w * a.W.x + p * a.P.x, q * a.Q.y + w * a.W.y + p * a.P.y, q * a.Q.z + w * a.W.z + p * a.P.z};
}

// Azimuth (degrees from the south, positive west) and altitude.
inline void AzimutParLaSphere(double phi, double De, double H, double& az, double& alt) {
    const Vecteur v = Direction(phi, De, H);
    az = std::atan2(v.y, v.x) / Rad;
    alt = std::asin(v.z) / Rad;
}

// The normal of the lit face of a plane of gnomonic declination Dg (from the
// south, positive west) and inclination Z (0 horizontal, 90 vertical).
inline Vecteur Normale(double Dg, double Z) {
    return {std::sin(Z * Rad) * std::cos(Dg * Rad), std::sin(Z * Rad) * std::sin(Dg * Rad), std::cos(Z * Rad)};
}

// The normal as a point of the sky: its hour angle Hn and declination Dn.
inline void NormaleSurLEquateur(double phi, const Vecteur& n, double& Hn, double& Dn) {
    const Axes a(phi);
    Hn = std::atan2(Scalaire(n, a.W), Scalaire(n, a.Q)) / Rad;
    Dn = std::asin(Scalaire(n, a.P)) / Rad;
}

// The Sun's direction at hour `he` of UT counted from the date (an hour below
// 0 or from 24 on falls on the neighbouring date), at latitude phi and
// longitude lg (positive west): the model's declination and equation of time
// at that instant, the hour angle from the Sun's transit.
struct SoleilAuLieu {
    double phi, lg;
    EtatDeTest s;
    SoleilAuLieu(double phi_, double lg_) : phi(phi_), lg(lg_) { s.e.lieu.Lg = lg; }
    Vecteur operator()(double an, double mo, double jo, double he) {
        InstantEtSoleil(s.e, an, mo, jo, he);
        const double H = 15 * (he - 12 - s.e.astre.Eq) - lg;
        return Direction(phi, s.e.astre.De, H);
    }
    // The declination and the transit (UT hours from the date) of the Sun at
    // 12 h UT of the date.
    void Midi(double an, double mo, double jo, double& De, double& transit) {
        InstantEtSoleil(s.e, an, mo, jo, 12);
        De = s.e.astre.De;
        transit = 12 + s.e.astre.Eq + lg / 15;
    }
};

inline double Hauteur(const Vecteur& v) { return std::asin(std::fmax(-1.0, std::fmin(1.0, v.z))) / Rad; }
inline double HauteurSurPlan(const Vecteur& v, const Vecteur& n) {
    return std::asin(std::fmax(-1.0, std::fmin(1.0, Scalaire(v, n)))) / Rad;
}

// The instant between a and b (hours) at which f crosses 0, f(a) and f(b)
// having opposite signs: halved to a tenth of a second.
inline double Croisement(const std::function<double(double)>& f, double a, double b) {
    const bool montant = f(a) < 0;
    while (b - a > 0.1 / 3600) {
        const double m = (a + b) / 2;
        if ((f(m) < 0) == montant) a = m;
        else b = m;
    }
    return (a + b) / 2;
}

// The semi-diurnal arc (degrees) of a body of declination De crossing the
// altitude h at latitude phi; 0 or 180 when it never does.
inline double DemiArcEssai(double phi, double De, double h) {
    const double c = (std::sin(h * Rad) - std::sin(phi * Rad) * std::sin(De * Rad)) /
                     (std::cos(phi * Rad) * std::cos(De * Rad));
    return c >= 1 ? 0 : c <= -1 ? 180 : std::acos(c) / Rad;
}

// The difference of two hours of the day, -12 to 12 h.
inline double EcartHoraire(double a, double b) { return std::remainder(a - b, 24.0); }

}  // namespace sphere_essai
