#include "core/nombres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "support/plateforme_scriptee.h"

namespace {

TEST(TexteNombre, FormesFixeEtExposant) {
    struct Cas { double v; const char* texte; };
    const Cas cas[] = {
        {0, " 0"}, {1, " 1"}, {-1, "-1"}, {0.25, " .25"}, {-0.5, "-.5"}, {12.35, " 12.35"},
        {-0.0441666666666667, "-4.41666666666667E-02"}, {1e15, " 1E+15"}, {123456789012345.0, " 123456789012345"},
        {0.001, " .001"}, {1.0 / 3, " .333333333333333"}, {2.0 / 3, " .666666666666667"},
        {48.83, " 48.83"}, {-2.33, "-2.33"}, {1e-20, " 1E-20"}, {2451545.0, " 2451545"},
        {0.1 + 0.2, " .3"}, {1234.5e20, " 1.2345E+23"},
        // Three-digit exponents, the ends of the range, and a rounding that
        // carries into the exponent.
        {1e-300, " 1E-300"}, {-1.7976931348623157e308, "-1.79769313486232E+308"},
        {4.9406564584124654e-324, " 4.94065645841247E-324"}, {123456789012345.6, " 123456789012346"},
        {999999999999999.9, " 1E+15"}, {-0.000123456789012345, "-1.23456789012345E-04"},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteNombre(c.v), c.texte) << c.v;
    EXPECT_EQ(TexteNombreSansBlanc(0.25), ".25");
    EXPECT_EQ(TexteNombreSansBlanc(-3), "-3");
}

TEST(TexteNombre, FormeRegionale) {
    // A 0 before the separator, a decimal comma, no leading blank.
    struct Cas { double v; const char* texte; };
    const Cas cas[] = {
        {0.983, "0,983"}, {1.017, "1,017"}, {-0.5, "-0,5"}, {7, "7"}, {0, "0"}, {-12.25, "-12,25"},
        {0.00001, "0,00001"}, {1.5e-20, "1,5E-20"},
    };
    for (const auto& c : cas) EXPECT_EQ(TexteNombreRegional(c.v), c.texte) << c.v;
}

TEST(LireNombre, DebutDuTexte) {
    struct Cas { const char* texte; double v; };
    const Cas cas[] = {
        {"", 0}, {"   ", 0}, {"abc", 0}, {"12", 12}, {"  -2.33 O", -2.33}, {"+5", 5}, {".5", 0.5},
        {"3,5", 3}, {"1E3x", 1000}, {"1e", 1}, {"48.83N", 48.83}, {"-", 0}, {"\t7", 7}, {"2.5.3", 2.5},
    };
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(LireNombre(c.texte), c.v) << c.texte;
    EXPECT_GT(LireNombre("1E999"), 1e300);  // saturated, never inf
    // Beyond the range of a double: too large saturates with its sign, too
    // small reads 0, whatever the digits before the exponent.
    struct Hors {
        const char* texte;
        double v;
    } hors[] = {{"-1e400", -std::numeric_limits<double>::max()},
                {"1e-999", 0},
                {"-2.5e-400abc", 0},
                {"0.0000001e-320", 0},
                {"123456e-330", 0},
                {"0.001e312", std::numeric_limits<double>::max()},
                {"1e99999999999", std::numeric_limits<double>::max()},
                {"1e-99999999999", 0}};
    for (const auto& h : hors) EXPECT_EQ(LireNombre(h.texte), h.v) << h.texte;
    const std::string longue = "1" + std::string(1999, '0');
    EXPECT_EQ(LireNombre(longue + "e-640"), std::numeric_limits<double>::max());
    EXPECT_EQ(LireNombre(longue + "e-2400"), 0);
}

TEST(Arrondis, GenresDeLOriginal) {
    EXPECT_EQ(ArrondiPair(2.5), 2);
    EXPECT_EQ(ArrondiPair(3.5), 4);
    EXPECT_EQ(ArrondiPair(-2.5), -2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Mod(7, 3), 1);
    EXPECT_EQ(Mod(-7, 3), -1);
    EXPECT_EQ(Mod(7.5, 2), 0);  // 7.5 rounds to 8
    EXPECT_THROW(Mod(5, 0.4), ActionAbandonnee);
    EXPECT_EQ(Mod(1e300, 7), std::fmod(1e300, 7));  // a huge dividend still has its remainder
    EXPECT_EQ(Mod(-7, INFINITY), -7);
    // No remainder that a whole number can hold: abandoned, not converted.
    EXPECT_THROW(Mod(INFINITY, 7), ActionAbandonnee);
    EXPECT_THROW(Mod(1e300, 1e301), ActionAbandonnee);
    EXPECT_EQ(VersEntier16(32767.4).value(), 32767);
    EXPECT_FALSE(VersEntier16(32767.5).has_value());  // rounds to 32768
    EXPECT_FALSE(VersEntier16(-40000).has_value());
    EXPECT_FALSE(VersEntier16(NAN).has_value());
    EXPECT_EQ(VersEntier32(-2.5).value(), -2);
}

// The sign of a number is 0 at 0; the hemisphere of a latitude is never:
// the equator, -0 included, takes the north's.
TEST(Arrondis, SigneEtHemisphere) {
    EXPECT_EQ(Sgn(0), 0);
    EXPECT_EQ(Sgn(-3e-300), -1);
    for (double Phi : {0.0, -0.0, 1e-300, 48.85}) EXPECT_EQ(Hemisphere(Phi), 1) << Phi;
    for (double Phi : {-1e-300, -35.0}) EXPECT_EQ(Hemisphere(Phi), -1) << Phi;
}

TEST(Arrondi, ExemplesEtSeuil) {
    EXPECT_DOUBLE_EQ(Arrondi(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Arrondi(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(Arrondi(2.5, 0), 2);
    EXPECT_DOUBLE_EQ(Arrondi(-3.5, 0), -4);
    EXPECT_EQ(Arrondi(123.456, 7), 123.456);  // 10^7 x exceeds 1e9: unchanged
    // What is shown writes zero without a sign; the point file's records keep
    // the sign of the value rounded to zero.
    struct Cas { double x, n; const char *affiche, *fichier; };
    const Cas cas[] = {
        {12.3456, 2, " 12.35", " 12.35"},
        {-12.3456, 2, "-12.35", "-12.35"},
        {0.25, 2, "+0.25", "+0.25"},
        {-0.5, 2, "-0.5", "-0.5"},
        {0, 2, " 0", "-0"},
        {-0.0, 0, " 0", "-0"},
        {0.001, 2, " 0", "+0"},
        {-0.001, 2, " 0", "-0"},
        {-0.4, 0, " 0", "-0"},
        {0.00003, 5, "+0.00003", "+0.00003"},
        {123.456, 7, " 123.456", " 123.456"},
        {1, 2, " 1", " 1"},
        {-1e-12, 22, "-.000000000001", "-.000000000001"},  // beyond the rounding's range: unchanged
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ArrondiTexte(c.x, c.n), c.affiche) << c.x << " " << c.n;
        EXPECT_EQ(ArrondiTexteFichierXY(c.x, c.n), c.fichier) << c.x << " " << c.n;
    }
}

TEST(Sexagesimal, TextesDesHeures) {
    struct Cas { double x; const char* hm; const char* hms; const char* mns; };
    const Cas cas[] = {
        {12.5, "  12h 30m ", "  12h 30m 00s ", "  12h 30m 00s "},
        {0, "  0h  0m ", "  0h 0m 00s ", " +0mn 00s "},
        {1.0 / 3600, "  0h  0m ", "  0h 0m  1s ", " +0mn  1s "},
        {0.2367, "  0h 14m ", "  0h 14m 12s ", " +14mn 12s "},
        {-0.2367, " -0h 14m ", " -0h 14m 12s ", " -14mn 12s "},
        {23.99999, "  24h  0m ", "  24h 0m 00s ", "  24h 0m 00s "},
        {12 + 50 / 60.0 + 40 / 3600.0, "  12h 51m ", "  12h 50m 40s ", "  12h 50m 40s "},
        {12 + 59 / 60.0 + 40 / 3600.0, "  13h  0m ", "  12h 59m 40s ", "  12h 59m 40s "},
        {12 + 5 / 60.0 + 7 / 3600.0, "  12h  5m ", "  12h 5m  7s ", "  12h 5m  7s "},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(SexaHm(c.x), c.hm) << c.x;
        EXPECT_EQ(SexaHms(c.x), c.hms) << c.x;
        EXPECT_EQ(SexaMnS(c.x), c.mns) << c.x;
    }
}

TEST(Sexagesimal, TextesDesAnglesEtParties) {
    EtatDeTest t;
    EXPECT_EQ(SexaDm(359.99999), "  0°  0' ");
    EXPECT_EQ(SexaDms(-2.33), " -2° 19' 48'' ");
    EXPECT_EQ(SexaDm(-2.33), " -2° 20' ");
    EXPECT_EQ(SexaDms(t.e, 48.8333), "  48° 50' 00'' ");
    EXPECT_EQ(t.e.noyau.SexaDeg, " 48");
    EXPECT_EQ(t.e.noyau.SexaMin, " 50");
    EXPECT_EQ(t.e.noyau.SexaSec, " 60");

    SexaHms(t.e, 12 + 50 / 60.0 + 40 / 3600.0);
    EXPECT_EQ(t.e.noyau.SexaDeg + t.e.noyau.SexaMin + t.e.noyau.SexaSec, " 12 51 40");
    SexaHms(t.e, 12 + 59 / 60.0 + 40 / 3600.0);
    EXPECT_EQ(t.e.noyau.SexaDeg + t.e.noyau.SexaMin + t.e.noyau.SexaSec, " 13 0 40");

    std::string u2 = "m ";
    Sexagesimal(5, "h ", u2, "s ");
    EXPECT_EQ(u2, "mn ");  // the caller's unit text is changed
}

TEST(Sexagesimal, ModePrecisDonneLesDixiemes) {
    // The hundredth of a second and the 0.05 added before rounding show in the
    // tenths; a seconds part that the whole-second text carries into the next
    // minute keeps its own minute, and tenths that round to 60 s carry.
    struct Cas { double minutes, secondes; const char* texte; };
    const Cas cas[] = {
        {14, 12.12, " +14mn 12,2s "},    // 0.2367 h
        {0, 5, " +0mn  5,1s "},
        {0, 0.3, " +0mn 00,4s "},
        {14, 59.7, " +14mn 59,8s "},     // the whole-second text says 15mn 00s
        {14, 59.5, " +14mn 59,6s "},
        {14, 59.96, " +15mn 00s "},      // the tenths round to 60 s
        {59, 59.7, " +59mn 59,8s "},     // the whole-second text says 1 h
        {59, 59.96, "  1h 0m 00s "},     // the tenths carry into the hour
        {1, 59.7, " +1mn 59,8s "},
        {1, 59.96, " +2mn 00s "},
        {0, 59.5, " +0mn 59,6s "},
    };
    EtatDeTest t;
    t.e.noyau.ModePrecis = -1;
    for (const Cas& c : cas) {
        const double x = (c.minutes * 60 + c.secondes) / 3600;
        EXPECT_EQ(SexaMnS(t.e, x), c.texte) << c.minutes << " " << c.secondes;
        EXPECT_EQ(SexaMnS(t.e, -x), std::string(c.texte).replace(1, 1, "-")) << c.minutes << " " << c.secondes;
    }
    t.e.noyau.ModePrecis = 0;
    EXPECT_EQ(SexaMnS(t.e, 0.2367), " +14mn 12s ");
    EXPECT_EQ(SexaMnS(t.e, (14 * 60 + 59.7) / 3600), " +15mn 00s ");
}

// The form with the seconds padded by a 0 (the usual form of the same values
// is checked above): a single-digit seconds part, whole or with tenths, gets
// its 0, and nothing else changes.
TEST(Sexagesimal, SecondesCompleteesParUnZero) {
    struct Cas { int precis; double x; const char* hms; const char* mns; };
    const Cas cas[] = {
        {0, 10 + 7 / 3600.0, "  10h 0m 07s ", "  10h 0m 07s "},
        {0, 1.0 / 3600, "  0h 0m 01s ", " +0mn 01s "},
        {0, -(3 * 60 + 9) / 3600.0, " -0h 3m 09s ", " -3mn 09s "},
        {0, 0, "  0h 0m 00s ", " +0mn 00s "},
        {0, 0.2367, "  0h 14m 12s ", " +14mn 12s "},
        {0, 12 + 5 / 60.0 + 38 / 3600.0, "  12h 5m 38s ", "  12h 5m 38s "},
        {-1, 5 / 3600.0, "  0h 0m 05s ", " +0mn 05,1s "},
        {-1, -5 / 3600.0, " -0h 0m 05s ", " -0mn 05,1s "},
        {-1, 0.3 / 3600, "  0h 0m 00s ", " +0mn 00,4s "},
        {-1, (14 * 60 + 12.12) / 3600, "  0h 14m 12s ", " +14mn 12,2s "},
        {-1, 2 + 7 / 3600.0, "  2h 0m 07s ", "  2h 0m 07s "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x);
        EtatDeTest t;
        t.e.noyau.ModePrecis = c.precis;
        EXPECT_EQ(SexaHms(t.e, c.x, ChiffresSecondes::Zero), c.hms);
        EXPECT_EQ(SexaMnS(t.e, c.x, ChiffresSecondes::Zero), c.mns);
    }
}

TEST(Decimaliser, SigneDuPremierNonNul) {
    EXPECT_NEAR(Decimaliser(-2, 19, 48), -2.33, 1e-12);
    EXPECT_DOUBLE_EQ(Decimaliser(0, -30, 0), -0.5);
    EXPECT_DOUBLE_EQ(Decimaliser(2, -30, 0), 2.5);
    EXPECT_DOUBLE_EQ(Decimaliser(0, 0, -36), -0.01);
    EXPECT_EQ(Decimaliser(0, 0, 0), 0);
}

TEST(Trigo, DegresSansReductionExacte) {
    EXPECT_DOUBLE_EQ(sinD(30), std::sin(30 * Pi / 180));
    EXPECT_NEAR(cosD(270), -1.8369701987210297e-16, 1e-30);
    EXPECT_GT(std::fabs(tanD(90)), 1e15);
    EXPECT_DOUBLE_EQ(atnD(1), 45);
    EXPECT_DOUBLE_EQ(AcosD(-1.0), 180);
    EXPECT_DOUBLE_EQ(AcosD(0.0), 90);
    EXPECT_NEAR(AsinD(0.5), 30, 1e-12);
    EXPECT_NEAR(AcosD(0.5), 60, 1e-12);
}

TEST(Trigo, ArcsinusGardes) {
    double x = 1.000000001;
    EXPECT_EQ(AsinD(x), 90);
    EXPECT_EQ(x, 1);  // written back into the caller's variable
    double y = 1.00000001;
    try {
        AsinD(y);
        FAIL() << "attendu : action abandonnée";
    } catch (const ActionAbandonnee& a) {
        EXPECT_EQ(a.Prompt(), " Abs (Si) > 1 ");
        EXPECT_EQ(a.Titre(), "Fonction Asind");
        EXPECT_EQ(a.Boutons(), Boutons::OKAnnuler);
    }
    double z = -1.5;
    EXPECT_THROW(AcosD(z), ActionAbandonnee);
    double n = NAN;
    EXPECT_THROW(AsinD(n), ActionAbandonnee);

    // The dispatcher shows the message and carries on.
    EtatDeTest t;
    t.dialogues.Message(" Abs (CO) > 1 ", Reponse::Annuler);
    bool fini = ExecuterAction(*t.e.ui, [] { AcosD(2.0); });
    EXPECT_FALSE(fini);
    EXPECT_EQ(t.dialogues.Journal().at(0).titre, "fonction Acosd");
}

TEST(Trigo, Atan2DPleinCercle) {
    EXPECT_EQ(Atan2D(1, 0), 90);
    EXPECT_EQ(Atan2D(-1, 0), 270);
    EXPECT_EQ(Atan2D(0, 0), 180);
    EXPECT_DOUBLE_EQ(Atan2D(0, -1), 180);
    EXPECT_EQ(Atan2D(1, 1e-12), 90);
    EXPECT_NEAR(Atan2D(-1, 1e-12), 270.0000000000573, 1e-10);
    EXPECT_GT(Atan2D(-1, 1e-12), 270);
    EXPECT_EQ(Atan2D(-1e-20, 1), 360);
    EXPECT_DOUBLE_EQ(Atan2D(1, 1), 45);
    EXPECT_DOUBLE_EQ(Atan2D(1, -1), 135);
}

TEST(CadrerDroite, ComplementADroite) {
    std::string t = "abc";
    EXPECT_EQ(Cadrer_Droite(t, 5), "abc  ");
    EXPECT_EQ(t, "abc  ");
    std::string u = "abc";
    EXPECT_EQ(Cadrer_Droite(u, 2), "abc");
    std::string accent = "été";
    EXPECT_EQ(Cadrer_Droite(accent, 4), "été ");
}

TEST(BouclePour, CompteEtVariableApresLaBoucle) {
    int n = 0;
    double fin = BouclePour(0.0, 1.0, 0.1, [&](double&) { ++n; return true; });
    // Repeated addition of 0.1 in double passes 1 at the 11th addition.
    EXPECT_EQ(n, 11);
    EXPECT_NEAR(fin, 1.1, 1e-12);
    n = 0;
    float ffin = BouclePour(0.0f, 1.0f, 0.1f, [&](float&) { ++n; return true; });
    EXPECT_EQ(n, 10);  // 0.1f summed ten times is 1.0000001: the single-precision loop runs once less
    EXPECT_GT(ffin, 1.0f);
    n = 0;
    int i = BouclePour(10, 1, -3, [&](int&) { ++n; return true; });
    EXPECT_EQ(n, 4);  // 10, 7, 4, 1
    EXPECT_EQ(i, -2);
    int sortie = BouclePour(1, 100, 1, [&](int& v) { return v < 5; });
    EXPECT_EQ(sortie, 5);  // left early, keeps its value
    EXPECT_THROW(BouclePour(0.0, 1.0, 0.0, [](double&) { return true; }), ActionAbandonnee);
    EXPECT_EQ(BouclePour(5, 1, 1, [](int&) { ADD_FAILURE(); return true; }), 5);

    // Loops that could never end: a step lost in the variable's precision, or a
    // whole-number variable that would wrap past its type's range.
    n = 0;
    EXPECT_THROW(BouclePour(1e17, 2e17, 1.0, [&](double&) { return ++n < 1000000; }), ActionAbandonnee);
    EXPECT_EQ(n, 1);
    n = 0;
    EXPECT_THROW(BouclePour(1e8f, 2e8f, 1.0f, [&](float&) { return ++n < 1000000; }), ActionAbandonnee);
    EXPECT_EQ(n, 1);
    n = 0;
    EXPECT_THROW(BouclePour<std::int16_t>(32000, 32767, 100, [&](std::int16_t&) { return ++n < 1000000; }),
                 ActionAbandonnee);
    EXPECT_EQ(n, 8);  // 32000 to 32700, then 32800 does not fit
    n = 0;
    EXPECT_THROW(BouclePour(-10, std::numeric_limits<int>::min(), -1000000000,
                            [&](int&) { return ++n < 1000000; }),
                 ActionAbandonnee);
    EXPECT_EQ(n, 3);
    // A step past the end that still fits is taken as before.
    EXPECT_EQ(BouclePour<std::int16_t>(32000, 32600, 100, [](std::int16_t&) { return true; }), 32700);
}

}  // namespace
