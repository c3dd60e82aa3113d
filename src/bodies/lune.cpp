#include "bodies/lune.h"

#include <cmath>
#include <cstddef>
#include <vector>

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

// The sine and cosine of the sum of two angles, from theirs.
SinusCosinus SommeDesAngles(SinusCosinus a, SinusCosinus b) {
    return {a.s * b.c + a.c * b.s, a.c * b.c - a.s * b.s};
}

// The multiples -4 to 4 of one angle on the unit circle, from its sine and
// cosine by angle addition.
struct Multiples {
    SinusCosinus m[9];
    explicit Multiples(SinusCosinus x) {
        m[4] = {0, 1};
        m[5] = x;
        m[6] = SommeDesAngles(m[5], m[5]);
        m[7] = SommeDesAngles(m[6], m[5]);
        m[8] = SommeDesAngles(m[6], m[6]);
        for (int k = 1; k <= 4; ++k) m[4 - k] = {-m[4 + k].s, m[4 + k].c};
    }
    const SinusCosinus& operator[](int k) const { return m[k + 4]; }
};

// The terms of the series, read once from the tables' rows. Each argument is
// the sum of a multiple of D and M (one of the pairs `dm`) and a multiple of
// M' and F (one of the pairs `mf`); a pair is evaluated once for all the terms
// that share it. Term k of the longitude and distance and term k of the
// latitude are kept side by side, so that their three sums, each in the order
// of its table, go on together.
struct TermesSerie {
    static constexpr int N = 60;
    struct Paire {
        int a, b;
    };
    std::vector<Paire> dm, mf;
    int dmLR[N], mfLR[N], eLR[N];  // pairs and power of E (|multiple of M|)
    int dmB[N], mfB[N], eB[N];
    double coefL[N], coefR[N], coefB[N];

    static int Indice(std::vector<Paire>& paires, int a, int b) {
        for (std::size_t i = 0; i < paires.size(); ++i) {
            if (paires[i].a == a && paires[i].b == b) return static_cast<int>(i);
        }
        paires.push_back({a, b});
        return static_cast<int>(paires.size()) - 1;
    }

    void Lire(const double* r, int& idm, int& imf, int& puissanceE) {
        const int d = static_cast<int>(r[1]), m = static_cast<int>(r[2]);
        const int mp = static_cast<int>(r[3]), f = static_cast<int>(r[4]);
        idm = Indice(dm, d, m);
        imf = Indice(mf, mp, f);
        puissanceE = m < 0 ? -m : m;
    }

    TermesSerie() {
        for (int k = 0; k < N; ++k) {
            Lire(TabLune_LR[k + 1], dmLR[k], mfLR[k], eLR[k]);
            coefL[k] = TabLune_LR[k + 1][5];
            coefR[k] = TabLune_LR[k + 1][6];
            Lire(TabLune_B[k + 1], dmB[k], mfB[k], eB[k]);
            coefB[k] = TabLune_B[k + 1][5];
        }
    }
};

const TermesSerie& Termes() {
    static const TermesSerie t;
    return t;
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

    // Every argument of the series is a sum of multiples of D, M, M' and F (at
    // most 4 times each): the sines and cosines of the four angles give all of
    // them by angle addition, in place of one sine per term.
    const SinusCosinus sD = SinCosD(a.D), sM = SinCosD(a.M), sMp = SinCosD(a.Mp), sF = SinCosD(a.F);
    const Multiples D(sD), M(sM), Mp(sMp), F(sF);
    const double puissancesE[3] = {1, a.E, a.E * a.E};

    const TermesSerie& ts = Termes();
    SinusCosinus dm[2 * TermesSerie::N], mf[2 * TermesSerie::N];  // at most one pair per row
    for (std::size_t i = 0; i < ts.dm.size(); ++i) dm[i] = SommeDesAngles(D[ts.dm[i].a], M[ts.dm[i].b]);
    for (std::size_t i = 0; i < ts.mf.size(); ++i) mf[i] = SommeDesAngles(Mp[ts.mf[i].a], F[ts.mf[i].b]);
    double termeL[TermesSerie::N], termeR[TermesSerie::N], termeB[TermesSerie::N];
    for (int k = 0; k < TermesSerie::N; ++k) {
        const SinusCosinus z = SommeDesAngles(dm[ts.dmLR[k]], mf[ts.mfLR[k]]);
        const double f = puissancesE[ts.eLR[k]];
        termeL[k] = f * ts.coefL[k] * z.s;
        termeR[k] = f * ts.coefR[k] * z.c;
        const SinusCosinus zb = SommeDesAngles(dm[ts.dmB[k]], mf[ts.mfB[k]]);
        termeB[k] = puissancesE[ts.eB[k]] * ts.coefB[k] * zb.s;
    }
    double sl = 0, sr = 0, sb = 0;
    for (int k = 0; k < TermesSerie::N; ++k) {
        sl += termeL[k];
        sr += termeR[k];
        sb += termeB[k];
    }
    // The additive terms; sin(L' - F), sin(A1 +- F) and sin(L' +- M') by angle
    // addition too.
    const SinusCosinus sA1 = SinCosD(a.A1), sLp = SinCosD(a.Lp);
    sl += 3958 * sA1.s + 1962 * (sLp.s * sF.c - sLp.c * sF.s) + 318 * sinD(a.A2);
    sb += -2235 * sLp.s + 382 * sinD(a.A3) + 175 * (sA1.s * sF.c - sA1.c * sF.s) +
          175 * (sA1.s * sF.c + sA1.c * sF.s) + 127 * (sLp.s * sMp.c - sLp.c * sMp.s) -
          115 * (sLp.s * sMp.c + sLp.c * sMp.s);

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
    // Sine and cosine of each angle in one call, the same values as apart.
    const SinusCosinus sDe = SinCosD(de), sPhi = SinCosD(phi), sH = SinCosD(H);
    const double sinPar = sinD(par);
    const double N = sDe.c - sPhi.c * sinPar * sH.c;
    const double dAd = Atan2D(-sPhi.c * sinPar * sH.s, N);
    double deCorr = Atan2D((sDe.s - sPhi.s * sinPar) * cosD(dAd), N);
    deCorr = Reduire360(deCorr + 180) - 180;
    p.Lune_DeCorr = deCorr;
    p.Lune_AdCorr = Reduire360(ad + dAd);
    p.Lune_TP = HeureDePassage(p.Lune_AdCorr, e.astre.Ts, e.lieu.Lg);
}
