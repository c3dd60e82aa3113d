#pragma once
// The Moon's mean arguments of the lunar series, in degrees, each reduced to
// [0, 360), and the eccentricity factor E of the terms in the Sun's anomaly.
// T1 is in Julian centuries from 2000 January 1 at 12 h; T2, T3, T4 are taken
// as the caller holds them (the lunar series passes 0 for them far from 2000).

struct ArgumentsLune {
    double Lp = 0;  // L', mean longitude of the Moon
    double D = 0;   // mean elongation of the Moon
    double M = 0;   // mean anomaly of the Sun
    double Mp = 0;  // M', mean anomaly of the Moon
    double F = 0;   // argument of latitude of the Moon
    double A1 = 0, A2 = 0, A3 = 0;  // arguments of the additive terms
    double E = 1;   // 1 - 0.002516 T1 - 0.0000074 T2, not reduced
};

// x reduced to [0, 360) as x - 360 floor(x / 360).
double Reduire360(double x);

ArgumentsLune ArgumentsMoyensLune(double T1, double T2, double T3, double T4);
