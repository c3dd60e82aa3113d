/*
 * Computes the Moon's mean arguments as polynomials in the centuries T1 to T4 given. Every angle
 * is reduced by Reduire360. A1 to A3 use T1 only, and E is left unreduced.
 */
#include "bodies/lune_arguments.h"

#include <cmath>

// Uses floor rather than truncation, so a negative angle also lands in range: -30 gives -30 -
// 360·(-1) = 330.
double Reduire360(double x) { return x - 360 * std::floor(x / 360); }

ArgumentsLune ArgumentsMoyensLune(double T1, double T2, double T3, double T4) {
    ArgumentsLune a;
    a.Lp = Reduire360(218.3164477 + 481267.88123421 * T1 - 0.0015786 * T2 + T3 / 538841 - T4 / 65194000);
    a.D = Reduire360(297.8501921 + 445267.1114034 * T1 - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000);
    a.M = Reduire360(357.5291092 + 35999.0502909 * T1 - 0.0001536 * T2 + T3 / 24490000);
    a.Mp = Reduire360(134.9633964 + 477198.8675055 * T1 + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000);
    a.F = Reduire360(93.2720950 + 483202.0175233 * T1 - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000);
    a.A1 = Reduire360(119.75 + 131.849 * T1);
    a.A2 = Reduire360(53.09 + 479264.290 * T1);
    a.A3 = Reduire360(313.45 + 481266.484 * T1);
    a.E = 1 - 0.002516 * T1 - 0.0000074 * T2;
    return a;
}
