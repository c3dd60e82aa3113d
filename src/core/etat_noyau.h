#pragma once
// State owned by the computing core: the current instant, the place, the dial
// plane, the Sun (or body being worked on) and the core's own switches.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/lien.h"
#include "core/texte_differe.h"
#include "core/trigo.h"

struct Etat;

struct EtatInstant {
    double An = 0, Mo = 0, Jo = 0, He = 0;  // year, month, day, hour (UT, decimal); 0 until set
    double Jj = 0;                               // Julian day of the instant
    double T1 = 0, T2 = 0, T3 = 0, T4 = 0;       // Julian centuries from J2000.0 and powers
    // Texts of the instant, made by JourJulien (the last four when first read).
    std::string Calendrier;    // "Julien" or "Grégorien"
    std::string Js;            // day of the week, "Sa."
    TexteDiffere DateTexte;    // " Sa.1.1.2000   " (at least 15 characters)
    TexteDiffere DateAlignee;  // the same; JourJulien_Inverse writes its own form
    TexteDiffere Dat;          // "Sa.1.1.2000  12h 0m 00s "
    TexteDiffere DatHm;        // "Sa.1.1.2000  12h  0m "
    // Outputs of JourJulien_Inverse.
    double AnInv = 0, MoInv = 0, JoInv = 0, HeIntInv = 0, HeInv = 0;
    // Days of the month named last by NomDuMois.
    double NbJoursMois = 0;
    bool operator==(const EtatInstant&) const = default;
};

struct EtatLieu {
    std::string Lieu;  // name of the place
    double Phi = 0;    // latitude, degrees, positive north
    double Lg = 0;     // longitude, degrees, positive west
    bool operator==(const EtatLieu&) const = default;
};

struct EtatPlan {
    double Dg = 0;  // gnomonic declination
    double Z = 0;   // gnomonic inclination
    double Psi = 0, Sigma = 0, Ro = 0;
    double Xc = 0, Yc = 0;  // dial centre
    double Sprim = 0;       // sub-style as a line, upper end to the raised pole on a polar plane
    bool operator==(const EtatPlan&) const = default;
};

struct EtatAstre {
    double Lm = 0, Lv = 0, Lvs = 0, Ad = 0, De = 0, Eq = 0, Epsi = 0, Ts = 0, Ts1 = 0;
    double Az = 0, ha = 0, aH = 0, TP = 0;
    double Ygk = 0, GKS = 0, YCK = 0;
    // The rest of the solar ephemeris.
    double Mm = 0;              // mean anomaly
    double Pe = 0;              // longitude of the perigee, Lm - Mm
    double Mv = 0;              // true anomaly
    double RST = 0;             // Earth-Sun distance, astronomical units
    double SemidiametersD = 0;  // apparent semi-diameter, degrees
    double Rc = 0, Re = 0;      // reductions to the centre and to the equator, hours
    double C1Copie = 0, C2Copie = 0, C3Copie = 0;  // first terms of the equation of the centre
    double Lm0 = 0;             // Lm at noon of day 0 of January
    double DistOrtho = 0;       // great-circle arc of the last course, degrees
    double DistCK = 0;          // distance from the dial centre to the shadow point
    double Xpole = 0, Ypole = 0, AnglePole = 0;  // shadow point of the pole (bifilar dials)
    bool operator==(const EtatAstre&) const = default;
};

struct EtatNoyau {
    // Part texts of the last sexagesimal conversion (JourJulien's, of the
    // hour, are made when first read).
    TexteDiffere SexaDeg, SexaMin, SexaSec;
    // ModePrecis, ModeExemples, AvecRefraction, Al and HeuresAllongeesNuit
    // are working modes: core/modes_travail.h says who puts them in force.
    int ModePrecis = 0;      // -1 while a precise table runs
    int ModeExemples = 0;    // 6: procedures explain themselves in the report text
    int CompterAppels = 0;   // -1: procedures count their calls
    // Slots 0 to 20 of the call counters: "" or " <count> <label>".
    std::array<std::string, 21> CompteursAppels;
    int AvecRefraction = 0;  // -1: altitudes include the refraction
    double Si = 0, Co = 0;   // scratch values left by the procedures
    double Al = 0;           // altitude circle of the semi-diurnal arc
    // Year for which the ephemeris last evaluated the obliquity (none at start).
    std::optional<double> AnObliquite;
    // Sine and cosine of the obliquity, the latitude and the dial plane's
    // inclination, kept between calls.
    SinCosMemorise TrigoObliquite, TrigoLatitude, TrigoInclinaison;
    // -1 when hour lines go on through the night, so that no point is marked
    // as night: page 6's option, in force while a drawing runs.
    int HeuresAllongeesNuit = 0;
    // Rotation of the drawing, degrees, used by RotationXY.
    double AngleRotation = 0;
    // Dates of a declination (DeuxDatesDelaDe) and the last zodiac name.
    std::string DeuxDates, DeuxDatesCourtes, TexteProvisoire;
    // The per-family shadow point of the dial geometry, registered by it;
    // unset until the dial geometry is linked in.
    Lien<void(Etat&)> Calculs_xy_Répartition;
    bool operator==(const EtatNoyau&) const = default;
};
