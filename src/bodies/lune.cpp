#include "bodies/lune.h"

#include <cmath>

#include "bodies/lune_arguments.h"
#include "bodies/lune_series.h"
#include "core/etat.h"
#include "core/trigo.h"

double Reduire24(double x) { return x - 24 * std::floor(x / 24); }

double PassageLePlusProche(double tp, double he) { return tp + 24 * std::round((he - tp) / 24); }

namespace {

// Transit hour over the meridian for right ascension ad, folded into [-12, 12).
double HeureDePassage(double ad, double Ts, double Lg) {
    const double x = (ad - 15 * Ts + Lg) / 15 + 12;
    return x - 24 * std::floor(x / 24) - 12;
}

// Factor of a term in the Sun's anomaly: E to the power |m|.
double FacteurE(double E, double m) {
    const double a = std::fabs(m);
    if (a == 1) return E;
    if (a == 2) return E * E;
    return 1;
}

}  // namespace

void AdDeLune(Etat& e) {
    PositionLune& p = e.astres.lune;
    EtatInstant& t = e.instant;
    p.RayonTerre = 6378.14;
    // Far from 2000 the powers of T would swamp the series: keep the linear terms.
    if (std::fabs(t.T1) > 17) {
        t.T2 = 0;
        t.T3 = 0;
        t.T4 = 0;
    }
    const ArgumentsLune a = ArgumentsMoyensLune(t.T1, t.T2, t.T3, t.T4);
    p.Lune_Lp = a.Lp;
    p.Lune_D = a.D;
    e.astre.Mm = a.M;

    double sl = 0, sr = 0;
    for (int k = 1; k <= 60; ++k) {
        const double* r = TabLune_LR[k];
        const double arg = r[1] * a.D + r[2] * a.M + r[3] * a.Mp + r[4] * a.F;
        const double f = FacteurE(a.E, r[2]);
        const SinusCosinus sc = SinCosD(arg);  // both of one angle, in one call
        sl += f * r[5] * sc.s;
        sr += f * r[6] * sc.c;
    }
    sl += 3958 * sinD(a.A1) + 1962 * sinD(a.Lp - a.F) + 318 * sinD(a.A2);

    double sb = 0;
    for (int k = 1; k <= 60; ++k) {
        const double* r = TabLune_B[k];
        const double arg = r[1] * a.D + r[2] * a.M + r[3] * a.Mp + r[4] * a.F;
        sb += FacteurE(a.E, r[2]) * r[5] * sinD(arg);
    }
    sb += -2235 * sinD(a.Lp) + 382 * sinD(a.A3) + 175 * sinD(a.A1 - a.F) + 175 * sinD(a.A1 + a.F) +
          127 * sinD(a.Lp - a.Mp) - 115 * sinD(a.Lp + a.Mp);

    const double lambda = a.Lp + sl / 1000000;
    const double beta = sb / 1000000;
    p.Lune_Dist = 385000.56 + sr / 1000;

    const double eps = e.astre.Epsi;
    const SinusCosinus l = SinCosD(lambda), ep = SinCosD(eps), b = SinCosD(beta);
    e.noyau.Si = l.s * ep.c - tanD(beta) * ep.s;
    e.noyau.Co = l.c;
    const double ad = Atan2D(e.noyau.Si, e.noyau.Co);
    e.noyau.Si = b.s * ep.c + b.c * ep.s * l.s;
    const double de = AsinD(e.noyau.Si);

    p.Lune_Ad = ad;
    p.Lune_De = de;
    p.Lune_Lambda = lambda;
    p.Lune_Beta = beta;
    p.Lune_Parallaxe = AsinD(p.RayonTerre / p.Lune_Dist);
    p.Lune_DemiDiam = 358473400 / p.Lune_Dist / 3600;
    p.Lune_TP = HeureDePassage(ad, e.astre.Ts, e.lieu.Lg);
}

void AdDeLune_Topocentrique(Etat& e) {
    PositionLune& p = e.astres.lune;
    const double ad = p.Lune_Ad, de = p.Lune_De;
    const double phi = e.lieu.Phi;

    e.astre.TP = Reduire24((ad - 15 * e.astre.Ts + e.lieu.Lg) / 15);
    double H = Reduire360(15 * (e.instant.He - e.astre.TP));
    if (H > 180) H -= 360;
    e.astre.aH = H;

    const double par = AsinD(p.RayonTerre / p.Lune_Dist);
    const double N = cosD(de) - cosD(phi) * sinD(par) * cosD(H);
    const double dAd = Atan2D(-cosD(phi) * sinD(par) * sinD(H), N);
    double deCorr = Atan2D((sinD(de) - sinD(phi) * sinD(par)) * cosD(dAd), N);
    deCorr = Reduire360(deCorr + 180) - 180;
    p.Lune_DeCorr = deCorr;
    p.Lune_AdCorr = Reduire360(ad + dAd);
    p.Lune_TP = HeureDePassage(p.Lune_AdCorr, e.astre.Ts, e.lieu.Lg);
}
