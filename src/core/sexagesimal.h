#pragma once
// Sexagesimal texts of hours and angles: "  12h 30m ", "  12h 5m  7s ",
// " +14mn 12s ", "  48° 50' 00'' ".
#include <string>

#include "core/texte_differe.h"

struct Etat;

struct TextesSexa {
    std::string t1;  // whole units and rounded minutes
    std::string t2;  // whole units, minutes and seconds
    std::string t3;  // minutes and seconds when under one unit, else t2
    // Part texts: whole units of the rounded-minutes form, rounded minutes,
    // rounded seconds (before their carry), each a plain number text, made
    // when first read (they are kept in the state at every conversion, and
    // seldom read).
    TexteDiffere SexaDeg, SexaMin, SexaSec;
};

// u1, u2, u3 are the unit texts ("h ", "m ", "s " or "° ", "' ", "'' "); u2
// becomes "mn " when it was "m ". In precise mode the seconds of t3 carry
// tenths, written with the French decimal comma.
TextesSexa Sexagesimal(double x, const std::string& u1, std::string& u2, const std::string& u3,
                       bool precis = false);

std::string SexaHm(double x);
std::string SexaHms(double x);
std::string SexaMnS(double x, bool precis = false);
std::string SexaDm(double x);
std::string SexaDms(double x);

// How the seconds of an hour text under 10 s are padded to two digits: with a
// blank ("  10h 0m  7s ", " +0mn  5,1s ", the usual form) or with a 0
// ("  10h 0m 07s ", " +0mn 05,1s ", as the hour-conversion page shows them).
// 0 s reads "00s" either way.
enum class ChiffresSecondes { Blanc, Zero };

// The same, leaving the part texts in e.noyau (SexaDeg, SexaMin, SexaSec) and
// reading the precise mode from e.noyau.ModePrecis.
std::string SexaHm(Etat& e, double x);
std::string SexaHms(Etat& e, double x, ChiffresSecondes chiffres = ChiffresSecondes::Blanc);
std::string SexaMnS(Etat& e, double x, ChiffresSecondes chiffres = ChiffresSecondes::Blanc);
std::string SexaDm(Etat& e, double x);
std::string SexaDms(Etat& e, double x);
