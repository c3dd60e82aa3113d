#pragma once
// State owned by the computing core: the current instant, the place, the dial
// plane, the Sun (or body being worked on) and the core's own switches.
#include <map>
#include <string>

struct EtatInstant {
    double An = 2000, Mo = 1, Jo = 1, He = 12;  // year, month, day, hour (UT, decimal)
    double Jj = 0;                               // Julian day of the instant
    double T1 = 0, T2 = 0, T3 = 0, T4 = 0;       // Julian centuries from J2000.0 and powers
};

struct EtatLieu {
    std::string Lieu;  // name of the place
    double Phi = 0;    // latitude, degrees, positive north
    double Lg = 0;     // longitude, degrees, positive west
};

struct EtatPlan {
    double Dg = 0;  // gnomonic declination
    double Z = 0;   // gnomonic inclination
    double Psi = 0, Sigma = 0, Ro = 0;
    double Xc = 0, Yc = 0;  // dial centre
    double Sprim = 0;       // sub-style as an undirected line
};

struct EtatAstre {
    double Lm = 0, Lv = 0, Lvs = 0, Ad = 0, De = 0, Eq = 0, Epsi = 0, Ts = 0, Ts1 = 0;
    double Az = 0, ha = 0, aH = 0, TP = 0;
    double Ygk = 0, GKS = 0, YCK = 0;
};

struct EtatNoyau {
    // Part texts of the last sexagesimal conversion.
    std::string SexaDeg, SexaMin, SexaSec;
    int ModePrecis = 0;      // -1 while a precise table runs
    int ModeExemples = 0;    // 6: procedures explain themselves in the report text
    int CompterAppels = 0;   // -1: procedures count their calls
    std::map<std::string, long> CompteursAppels;
    int AvecRefraction = 0;  // -1: altitudes include the refraction
    double Si = 0, Co = 0;   // scratch values left by the procedures
    double Al = 0;           // altitude circle of the semi-diurnal arc
};
