/*
 * Computes the Sun's position for the instant held in Etat and stores it in e.astre: mean and true
 * ecliptic longitudes, anomaly, distance, apparent right ascension and declination, equation of
 * time and sidereal times. Ephemerides reads e.instant.T1 and e.lieu.Lg. It recomputes the
 * obliquity through ObliquitéDeLécliptique only when the year changes, and in ModePrecis -1 it
 * corrects the equation of time through Nutation_Longitude. When worked examples are on, each step
 * writes its values to e.rapport.TexteRapport. LmSolZéroJanvier and TP_et_AngleHoraire build on
 * results of Ephemerides, so it must run first for the instant.
 */
#include "core/soleil.h"

#include <cmath>

#include "bodies/lune.h"
#include "core/compteurs.h"
#include "core/etat.h"
#include "core/explications.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "core/calendrier.h"
#include "core/trigo.h"
#include "core/versions_processeur.h"

namespace {

// Brings x into [0, tour) for a positive tour, negative x included: Reduire(-30, 360) = -30 -
// (-1)·360 = 330.
double Reduire(double x, double tour) { return x - std::floor(x / tour) * tour; }

}  // namespace

double ReplierEnHeures(double x) {
    // Turns degrees into hours folded into [-12, 12): for x = 200°, h = 13.333 + 12 = 25.333,
    // floor(25.333 / 24) = 1, giving 25.333 - 24 - 12 = -10.667 h.
    double h = x / 15 + 12;
    return h - std::floor(h / 24) * 24 - 12;
}

double ExcentriciteTerre(double T1) {
    // Beyond 300 centuries either way the polynomial is not used: only the linear term is kept, at
    // T1 clamped to ±300.
    if (std::fabs(T1) > 300) {
        const double S = T1 > 0 ? 300 : -300;
        return 0.016708634 - 0.000042037 * S;
    }
    return 0.016708634 - 0.000042037 * T1 - 0.0000001267 * T1 * T1 + 0.00000000014 * T1 * T1 * T1;
}

Obliquite CalculObliquite(double T1) {
    Obliquite o;
    const double U = T1 / 100;
    double a = U + 0.753;
    a = a + 0.2;
    // U is folded into periods of 1.956 starting at -0.953, and each odd period is mirrored, so u
    // stays within about ±1.003. T1 = 0 gives a = 0.953, k = 0, u = 0 and Epsi = 23°26'21.448''.
    // T1 = 200 gives U = 2, a = 2.953, k = 1 (odd), u = -(2.953 - 1.956 - 0.953) = -0.044.
    o.k = std::floor(a / 1.956);
    const bool pair = std::floor(o.k / 2) == o.k / 2;
    double u = a - o.k * 1.956 - 0.753;
    u = u - 0.2;
    if (!pair) u = -u;
    o.U = u;
    double p = u, s = 0;
    // The sum has no constant term: p starts at u and each coefficient, in arcseconds, takes the
    // next power up to u^10; dividing by 3600 turns the total into degrees.
    const double coef[10] = {-4680.93, -1.55, 1999.25, -51.38, -249.67, -39.05, 7.12, 27.87, 5.79, 2.45};
    for (double c : coef) {
        s += c * p;
        p *= u;
    }
    o.Epsi = s / 3600 + Decimaliser(23, 26, 21.448);
    return o;
}

void ObliquitéDeLécliptique(Etat& e) {
    const Obliquite o = CalculObliquite(e.instant.T1);
    e.astre.Epsi = o.Epsi;
    if (ExemplesChiffres(e)) {
        std::string& r = e.rapport.TexteRapport;
        r += CrLf;
        LigneExplication(r, " Procédure  ObliquitéDeLécliptique ");
        LigneExplication(r, Tab + DonneeDeLInstant(e));
        LigneExplication(r, " Jour julien de l'instant : " + TexteNombre(e.instant.Jj));
        LigneExplication(r, " T1  de l'instant : " + TexteNombre(e.instant.T1));
        // The fold count k and its parity are reported under the names x5 and x4.
        LigneExplication(r, " x5  de l'instant : " + TexteNombre(o.k));
        LigneExplication(r, " x4  de l'instant : " + TexteBooleen(std::floor(o.k / 2) == o.k / 2));
        LigneExplication(r, " U  de l'instant : " + TexteNombre(o.U));
        LigneExplication(r, "  Obliquité  de l'écliptique  décimalisée, Epsi  =: " + TexteNombre(e.astre.Epsi));
        LigneExplication(r, "  Obliquité  de l'écliptique  sexagémalisée  Epsi  =: " + SexaDms(e, e.astre.Epsi));
        r += CrLf;
    }
    CompterAppel(e, Compteur::Obliquite, "Obliquité De L écliptique ");
}

VERSIONS_PROCESSEUR void Ephemerides(Etat& e) {
    EtatInstant& i = e.instant;
    EtatAstre& s = e.astre;
    const double T1 = i.T1;
    // Nutation_Longitude reads T2 and T3 from e.instant, so they are set before it can run.
    i.T2 = T1 * T1;
    i.T3 = i.T2 * T1;
    i.T4 = i.T3 * T1;

    // The obliquity is cached by year: within one year e.astre.Epsi keeps the value of the first
    // instant computed, and the obliquity report is written only then.
    if (!e.noyau.AnObliquite || *e.noyau.AnObliquite != i.An) {
        ObliquitéDeLécliptique(e);
        e.noyau.AnObliquite = i.An;
    }

    const double Noe = Reduire(125.045 - 1934.136261 * T1 + 0.0020708 * i.T2 + i.T3 / 450000, 360);
    const double Nut = -0.00478 * sinD(Noe);
    const double Abe = -0.00569;

    const double To1 = T1 / 10;
    const double To2 = To1 * To1;
    const double To3 = To2 * To1;
    const double To4 = To3 * To1;
    const double To5 = To4 * To1;
    s.Lm = Reduire(280.4664567 + 360007.6982779 * To1 + 0.03032028 * To2 + To3 / 49931 - To4 / 15300 -
                       To5 / 2000000,
                   360);
    s.Mm = Reduire(357.52772 + 35999.05034 * T1 - 0.0001603 * i.T2 - i.T3 / 300000, 360);
    s.Pe = Reduire(s.Lm - s.Mm, 360);

    const double ex = ExcentriciteTerre(T1);
    const double e2 = ex * ex, e3 = e2 * ex, e4 = e3 * ex, e5 = e4 * ex;
    // The equation of the center as a series in the eccentricity up to e^5, each coefficient
    // turned from radians to degrees, so that Lv = Lm + C1 sin Mm + C2 sin 2Mm + … + C5 sin 5Mm.
    const double C1 = (2 * ex - e3 / 4 + 5.0 / 96 * e5) * 180 / Pi;
    const double C2 = (5.0 / 4 * e2 - 11.0 / 24 * e4) * 180 / Pi;
    const double C3 = (13.0 / 12 * e3 - 43.0 / 64 * e5) * 180 / Pi;
    const double C4 = (103.0 / 96 * e4) * 180 / Pi;
    const double C5 = (1097.0 / 960 * e5) * 180 / Pi;
    s.C1Copie = C1;
    s.C2Copie = C2;
    s.C3Copie = C3;

    // The sines of 2 Mm to 5 Mm by angle addition from those of Mm: one
    // library call instead of five. They differ from separate sines by an ulp
    // or two, which the small coefficients C2 to C5 bring far below Lv's last bit.
    const SinusCosinus m1 = SinCosD(s.Mm);
    // Double-angle formulas give sin and cos of 2Mm; then sin 3Mm = sin(2Mm + Mm), sin 4Mm = 2 sin
    // 2Mm cos 2Mm and sin 5Mm = sin(4Mm + Mm), with cos² - sin² written as a difference times a
    // sum.
    const double s2 = 2 * m1.s * m1.c, c2 = (m1.c - m1.s) * (m1.c + m1.s);
    const double s3 = s2 * m1.c + c2 * m1.s;
    const double s4 = 2 * s2 * c2, c4 = (c2 - s2) * (c2 + s2);
    const double s5 = s4 * m1.c + c4 * m1.s;
    double Lv = s.Lm + C1 * m1.s;
    Lv = Lv + C2 * s2;
    Lv = Lv + C3 * s3;
    Lv = Lv + C4 * s4;
    Lv = Lv + C5 * s5;
    s.Lv = Reduire(Lv, 360);
    s.Lvs = Reduire(s.Lv + Nut + Abe, 360);
    s.Mv = Reduire(s.Lv - s.Pe, 360);
    // The radius comes from the true anomaly, using (1 - e²) times the semi-major axis in AU; the
    // semidiameter at 1 AU, in arcseconds, is scaled by 1/RST and turned into degrees.
    s.RST = (1 - e2) * 1.00000018 / (1 + ex * cosD(s.Mv));
    s.SemidiametersD = 959.63 / s.RST / 3600;

    const SinusCosinus Lvs = SinCosD(s.Lvs), Epsi = e.noyau.TrigoObliquite(s.Epsi);
    // e.noyau.Si and Co are shared scratch values: Si first holds the numerator of the right
    // ascension, then is overwritten with the sine of the declination, which it still holds after
    // the call.
    e.noyau.Si = Lvs.s * Epsi.c;
    e.noyau.Co = Lvs.c;
    s.Ad = Atan2D(e.noyau.Si, e.noyau.Co);
    e.noyau.Si = Epsi.s * Lvs.s;
    s.De = AsinD(e.noyau.Si);

    // Differences of angles in degrees are folded and turned into hours, so Eq stays within ±12 h
    // even when Ad and Lm lie on either side of 0°.
    s.Eq = ReplierEnHeures(s.Ad - s.Lm);
    s.Rc = ReplierEnHeures(s.Lv - s.Lm);
    s.Re = ReplierEnHeures(s.Ad - s.Lv);
    s.Ts = Reduire(s.Lm / 15 + 12, 24);
    // The local sidereal time subtracts Lg/15, adds the hour He of the instant, and is folded back
    // into [0, 24).
    s.Ts1 = Reduire(s.Ts - e.lieu.Lg / 15 + i.He, 24);

    // Runs after the other steps because it reads Lm and Epsi and corrects the Eq just computed.
    // It also calls AdDeLune, which may set T2 to T4 to 0, so the T4 in the report below can
    // differ from the one computed above.
    if (e.noyau.ModePrecis == -1) Nutation_Longitude(e);

    if (ExemplesChiffres(e)) {
        std::string& r = e.rapport.TexteRapport;
        r += CrLf;
        LigneExplication(r, " Procédure Ephémérides");
        LigneExplication(r, Tab + DonneeDeLInstant(e));
        LigneExplication(r, " Jour julien de l'instant : " + TexteNombre(i.Jj));
        LigneExplication(r, " Donné : T1 = (Jj - 2451545 ) / 36525 temps en siècle, origigine 2000" + Tab +
                     " T1 en siècles depuis 2000, 0" + TexteNombre(i.T1));
        LigneExplication(r, " T4 = " + TexteNombre(i.T4));
        LigneExplication(r, "Obliquité de l'écliptique epsi  en degrés décimaux            " + TexteNombre(s.Epsi));
        LigneExplication(r, "Obliquité de l'écliptique epsi  en degrés  sexagémalisés  " + SexaDms(e, s.Epsi));
        LigneExplication(r, " Noe = " + TexteNombre(Noe));
        LigneExplication(r, "Nutation Nut = " + TexteNombre(Nut) + Tab + "Aberation Abe = " + TexteNombre(Abe));
        LigneExplication(r, " VSOP 87 Meeus 1998 p 183, Equation of time To1 temps en millénaire origine 2000 ");
        LigneExplication(r, " To1= " + TexteNombre(To1));
        LigneExplication(r, " To4 = " + TexteNombre(To4));
        LigneExplication(r, "Lm longitude écliptique moyenne du Soleil " + TexteNombre(s.Lm));
        LigneExplication(r, " Anomalie moyenne Mm : Mm = 357.52772 + 35999.05034 * T1 - 0.0001603 * T2 - T3 / 300000");
        LigneExplication(r, " Mm = " + TexteNombre(s.Mm));
        LigneExplication(r, "Longitude Périhélie Pe = " + TexteNombre(s.Pe));
        LigneExplication(r, " Excentricité e : e = 0.016708634 - 0.000042037 * T1 - 0.0000001267 * T2 + 0.00000000014 * T3 ");
        LigneExplication(r, " e = " + TexteNombre(ex));
        LigneExplication(r, " Coefficient s de l'équation de Kepler pour avoir Lv à partir de Lm ");
        LigneExplication(r, " C1 = " + TexteNombre(C1) + ", C2 = " + TexteNombre(C2) + ", C3 = " + TexteNombre(C3) +
                     ", C4= " + TexteNombre(C4) + ", C5 = " + TexteNombre(C5));
        LigneExplication(r, "Lv longitude écliptique vraie du Soleil " + TexteNombre(s.Lv));
        LigneExplication(r, "Lvs longitude écliptique apparente du Soleil " + TexteNombre(s.Lvs));
        LigneExplication(r, " Mv Angle anomalie vraie " + TexteNombre(s.Mv));
        LigneExplication(r, " RST Rayon Soleil Terre en UA " + TexteNombre(s.RST));
        LigneExplication(r, " SemidiametersD : demi-diamètre apparente du Soleil en degrés décimaux " +
                     TexteNombre(s.SemidiametersD));
        LigneExplication(r, " Ad : Ascension droite apparente du Soleil en degrés décimaux " + TexteNombre(s.Ad));
        LigneExplication(r, " De : déclinaison du Soleil en degrés décimaux            " + TexteNombre(s.De));
        LigneExplication(r, " De : déclinaison du Soleil en degrés  sexagémalisés " + SexaDms(e, s.De));
        LigneExplication(r, " Eq = ( Ad -Lm) /15: équation du temps en heure décimale " + TexteNombre(s.Eq));
        LigneExplication(r, " Eq = ( Ad -Lm) /15: équation du temps en minutes d'heure " + SexaMnS(e, s.Eq));
        LigneExplication(r, " Rc = (Lv-Lm) /15 : réduction au centre en heure décimale " + TexteNombre(s.Rc));
        LigneExplication(r, " Rc = (Lv-Lm) /15 : réduction au centre en minutes d'heure " + SexaMnS(e, s.Rc));
        LigneExplication(r, " Re =( Ad -Lv) /15: réduction à l'équateur en heure décimale " + TexteNombre(s.Re));
        LigneExplication(r, " Re =( Ad -Lv) /15: réduction à l'équateur en minutes d'heure " + SexaMnS(e, s.Re));
        LigneExplication(r, " Ts Temps sidéral à Greenwich à 0 heure UT en heure décimale " + TexteNombre(s.Ts));
        LigneExplication(r, " Ts1 Temps sidéral local à l'instant UT en heure décimale " + TexteNombre(s.Ts1));
        r += CrLf;
    }
    CompterAppel(e, Compteur::Ephemerides, "Ephemerides ");
}

bool SoleilReutilisable(const Etat& e) {
    // True only when the call counter is 0, no worked example is asked for, and ModePrecis is not
    // -1, the mode in which Ephemerides also corrects Eq through the Moon.
    return e.noyau.CompterAppels == 0 && !ExemplesChiffres(e) && e.noyau.ModePrecis != -1;
}

void Nutation_Longitude(Etat& e) {
    EtatInstant& i = e.instant;
    const double Om = Reduire(125.04452 - 1934.136261 * i.T1 + 0.0020708 * i.T2 + i.T3 / 450000, 360);
    // The Moon's position of the lunar series, for its mean longitude; it also
    // leaves the other Moon values, the lunar theory's Mm, and T2 to T4 at 0
    // when |T1| > 17.
    AdDeLune(e);
    const double Lp = e.astres.lune.Lune_Lp;
    // The terms are in thousandths of an arcsecond, hence the division by 1000 and 3600 to reach
    // degrees. The correction dPsi·cos Epsi is turned into hours by /15 and subtracted from Eq on
    // every call, so it relies on Ephemerides having just recomputed Eq.
    double dPsi = -17200 * sinD(Om) - 1320 * sinD(2 * e.astre.Lm) - 230 * sinD(2 * Lp) + 210 * sinD(2 * Om);
    dPsi = dPsi / 1000 / 3600;
    e.astre.Eq = e.astre.Eq - dPsi * cosD(e.astre.Epsi) / 15;
}

void LmSolZéroJanvier(Etat& e) {
    EtatInstant& i = e.instant;
    // The fields of the instant are saved. The date is then set to day 0 of January at 12 h of the
    // same year, and Jj is recomputed, so that Ephemerides gives that day's mean longitude as Lm0.
    const double He = i.He, Jo = i.Jo, Mo = i.Mo, An = i.An, Jj = i.Jj;
    const std::string Dat = i.Dat;
    i.Mo = 1;
    i.Jo = 0;
    i.He = 12;
    JourJulien(e);
    Ephemerides(e);
    e.astre.Lm0 = e.astre.Lm;
    i.He = He;
    i.Jj = Jj;
    i.Jo = Jo;
    i.Mo = Mo;
    i.An = An;
    i.Dat = Dat;
    // Restoring the fields and running JourJulien and Ephemerides again puts e.instant and e.astre
    // back on the instant asked for; with worked examples on, the Ephemerides report is written
    // twice.
    JourJulien(e);
    Ephemerides(e);
}

void TP_et_AngleHoraire(Etat& e) {
    // Needs Eq from Ephemerides and the hour He of the instant: with He = 14 and TP = 12.5, aH =
    // (14 - 12.5)·15 = 22.5°, and aH is negative before TP.
    e.astre.TP = 12 + e.astre.Eq + e.lieu.Lg / 15;
    e.astre.aH = (e.instant.He - e.astre.TP) * 15;
}
