#include "core/horizon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/compteurs.h"
#include "core/etat.h"
#include "support/plateforme_scriptee.h"

namespace {

void Position(Etat& e, double Phi, double De, double aH) {
    e.lieu.Phi = Phi;
    e.astre.De = De;
    e.astre.aH = aH;
    Azimut_et_hauteur(e);
}

TEST(AzimutEtHauteur, ExemplesAParis) {
    struct Cas { double De, aH, Az, ha; };
    const Cas cas[] = {
        {0, 0, 0, 41.17},
        {23.44, 0, 0, 64.61},
        {10, -60, -73.27059, 27.05609},
        {48.83, 0, 180, 90},  // at the zenith both terms of the azimuth vanish
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        Position(t.e, 48.83, c.De, c.aH);
        EXPECT_NEAR(t.e.astre.Az, c.Az, 1e-5) << c.De << " " << c.aH;
        EXPECT_NEAR(t.e.astre.ha, c.ha, 1e-5) << c.De << " " << c.aH;
        EXPECT_EQ(t.e.point.EtatJour, "");
    }
    EtatDeTest t;
    t.e.noyau.AvecRefraction = -1;
    Position(t.e, 48.83, 10, -60);
    EXPECT_NEAR(t.e.astre.ha, 27.08835, 1e-5);
}

// Venus seen from Washington on 1987 April 10 at 19 h 21 min UT, a published
// worked example: hour angle 64.352133, declination -6.719892, latitude
// 38.921389 give the azimuth 68.0337 from the south and the altitude 15.1249.
TEST(AzimutEtHauteur, ExemplePublieDeVenus) {
    EtatDeTest t;
    Position(t.e, 38.921389, -6.719892, 64.352133);
    EXPECT_NEAR(t.e.astre.Az, 68.0337, 5e-5);
    EXPECT_NEAR(t.e.astre.ha, 15.1249, 5e-5);
}

TEST(AzimutEtHauteur, MarqueDeNuit) {
    // At the pole the altitude is the declination.
    struct Cas { double De; const char* etat; };
    for (const Cas c : {Cas{-5.9999, ""}, Cas{-6.0001, " Nuit "}, Cas{-40, " Nuit "}, Cas{3, ""}}) {
        EtatDeTest t;
        t.e.point.EtatJour = "reste";
        Position(t.e, 90, c.De, 30);
        EXPECT_NEAR(t.e.astre.ha, c.De, 1e-9);
        EXPECT_EQ(t.e.point.EtatJour, c.etat) << c.De;
        t.e.noyau.HeuresAllongeesNuit = -1;
        Position(t.e, 90, c.De, 30);
        EXPECT_EQ(t.e.point.EtatJour, "") << c.De;
    }
}

TEST(AzimutEtHauteur, LatitudesExtremes) {
    for (double Phi : {90.0, -90.0, 0.0}) {
        for (double aH : {-170.0, -45.0, 0.0, 90.0, 180.0}) {
            EtatDeTest t;
            Position(t.e, Phi, 12.5, aH);
            EXPECT_TRUE(std::isfinite(t.e.astre.Az)) << Phi << " " << aH;
            EXPECT_TRUE(std::isfinite(t.e.astre.ha)) << Phi << " " << aH;
            EXPECT_GT(t.e.astre.Az, -180);
            EXPECT_LE(t.e.astre.Az, 180);
            if (Phi != 0) { EXPECT_NEAR(t.e.astre.ha, Phi > 0 ? 12.5 : -12.5, 1e-9); }
            // And back: the inverse gives a finite declination and hour angle.
            AhDe_f_haAz(t.e);
            EXPECT_TRUE(std::isfinite(t.e.astre.De));
            EXPECT_TRUE(std::isfinite(t.e.astre.aH));
        }
    }
}

TEST(AhDeFhaAz, Inverse) {
    EtatDeTest t;
    t.e.lieu.Phi = 48.83;
    t.e.astre.Az = -73.27059;
    t.e.astre.ha = 27.05609;
    t.e.point.EtatJour = " Nuit ";
    AhDe_f_haAz(t.e);
    EXPECT_NEAR(t.e.astre.De, 10, 2e-5);
    EXPECT_NEAR(t.e.astre.aH, -60, 2e-5);
    EXPECT_EQ(t.e.astre.ha, 27.05609);
    EXPECT_EQ(t.e.point.EtatJour, "");
    EXPECT_EQ(t.e.astre.De, std::round(t.e.astre.De * 1e5) / 1e5);

    // With refraction the observed altitude is brought back to the true one first.
    t.e.noyau.AvecRefraction = -1;
    t.e.astre.Az = -73.27059;
    t.e.astre.ha = 27.08835;
    AhDe_f_haAz(t.e);
    EXPECT_NEAR(t.e.astre.De, 10, 1e-4);
    EXPECT_NEAR(t.e.astre.aH, -60, 1e-4);
    EXPECT_EQ(t.e.astre.ha, 27.08835);

    // An azimuth of exactly 0 is moved off the meridian: the hour angle is
    // positive or 0, never negative.
    t.e.noyau.AvecRefraction = 0;
    t.e.astre.Az = 0;
    t.e.astre.ha = 30;
    AhDe_f_haAz(t.e);
    EXPECT_EQ(t.e.astre.Az, 0.0001);
    EXPECT_GE(t.e.astre.aH, 0);
    EXPECT_NEAR(t.e.astre.De, 30 + 48.83 - 90, 1e-4);
}

// Near the meridian (hour angle near 0 or 180) the hour angle found again
// from the Sun's altitude and azimuth is the one the Sun has, to the
// rounding of its 5 decimals, at the equator's edge as elsewhere: the
// rounded declination must not move it by hundredths of a degree.
TEST(AhDeFhaAz, AngleHoraireJustePresDuMeridien) {
    constexpr double r = 3.14159265358979323846 / 180;
    for (double Phi : {0.0, 0.000001, 0.3, 48.83, -33.9}) {
        for (double De : {-87.123456, -20.987654, 2.345678, 60.111111}) {
            for (double aH : {-179.99, 179.99, -179.9, 0.01, -0.01, 0.1, -174.2436, 90.0}) {
                // The Sun's altitude and azimuth (from the south, positive to
                // the west) by the spherical triangle, in radians.
                const double h = std::asin(std::sin(Phi * r) * std::sin(De * r) +
                                           std::cos(Phi * r) * std::cos(De * r) * std::cos(aH * r));
                const double Az = std::atan2(std::cos(De * r) * std::sin(aH * r),
                                             std::cos(De * r) * std::cos(aH * r) * std::sin(Phi * r) -
                                                 std::sin(De * r) * std::cos(Phi * r));
                EtatDeTest t;
                t.e.lieu.Phi = Phi;
                t.e.astre.ha = h / r;
                t.e.astre.Az = Az / r;
                AhDe_f_haAz(t.e);
                EXPECT_NEAR(t.e.astre.De, De, 6e-6) << Phi << " " << De << " " << aH;
                EXPECT_NEAR(t.e.astre.aH, aH, 2e-5) << Phi << " " << De << " " << aH;
            }
        }
    }
}

TEST(ArcSemiDiurne, ExemplesEtCercleJamaisAtteint) {
    struct Cas { double Phi, De, Al, aH, Co; };
    const Cas cas[] = {
        {48.83, 23.44, -0.833, 121.3225, NAN},
        {48.83, -23.44, -0.833, 61.8544, NAN},
        {70, 23.44, 0, 180, -1},
        {70, -23.44, 0, 0, 1},
        {48.83, 0, 0, 90, NAN},
        {90, 10, 0, 180, -1},  // the pole: cos(Phi) is not exactly 0, the cosine is clamped
        {-90, 10, 0, 0, 1},
    };
    for (const Cas& c : cas) {
        EtatDeTest t;
        t.e.lieu.Phi = c.Phi;
        t.e.astre.De = c.De;
        t.e.noyau.Al = c.Al;
        ArcSemiDiurne(t.e);
        EXPECT_NEAR(t.e.astre.aH, c.aH, 1e-4) << c.Phi << " " << c.De;
        if (!std::isnan(c.Co)) { EXPECT_EQ(t.e.noyau.Co, c.Co); }
    }
}

TEST(AmplitudeOrtive, ExemplesEtBorne) {
    EtatDeTest t;
    t.e.astre.De = 23.44;
    t.e.lieu.Phi = 48.83;
    EXPECT_NEAR(Amplitude_Ortive(t.e), 37.1764, 1e-4);
    t.e.lieu.Phi = 70;
    EXPECT_EQ(Amplitude_Ortive(t.e), 90);
    EXPECT_EQ(t.e.noyau.Si, 1);
    t.e.lieu.Phi = 90;
    t.e.astre.De = -5;
    EXPECT_EQ(Amplitude_Ortive(t.e), -90);
}

TEST(AzimutOrthodromique, ParisNewYorkEtEquateur) {
    EtatDeTest t;
    double phi1 = 48.83, lg1 = -2.33, phi2 = 40.71, lg2 = 74.01, az = 0, dist = 0;
    Azimut_Orthodromique(t.e, phi1, lg1, phi2, lg2, az, dist);
    EXPECT_NEAR(az, 111.79968, 1e-5);
    EXPECT_EQ(az, std::round(az * 1e5) / 1e5);
    EXPECT_NEAR(t.e.astre.DistOrtho, 52.496, 5e-4);
    EXPECT_NEAR(dist, t.e.astre.DistOrtho * 20000 / 180, 5e-4);
    EXPECT_NEAR(t.e.astre.Az, az, 1e-5);

    double a1 = 0, b1 = 0, a2 = 0, b2 = 90;
    Azimut_Orthodromique(t.e, a1, b1, a2, b2, az, dist);
    EXPECT_EQ(a1, 1e-8);
    EXPECT_EQ(a2, 1e-8);
    EXPECT_NEAR(az, 90, 1e-5);
    EXPECT_NEAR(dist, 10000, 1e-3);

    // From a pole every course is finite.
    double p1 = 90, l1 = 0, p2 = 45, l2 = 30;
    Azimut_Orthodromique(t.e, p1, l1, p2, l2, az, dist);
    EXPECT_TRUE(std::isfinite(az));
    EXPECT_NEAR(dist, 45 * 20000.0 / 180, 1e-3);
}

TEST(Refraction, HauteurObservee) {
    struct Cas { double h, minutes, tolerance; };
    const Cas cas[] = {
        {0, 34.556, 5e-4}, {45, 0.995, 5e-4}, {90, 0, 0}, {-1.74, 57.415, 5e-4}, {-1.75, 38.006, 5e-4},
        // The mean refraction tabulated at the horizon, about 34.5', and at 45 degrees, about 1'.
        {0, 34.5, 0.1}, {45, 1.0, 0.05},
    };
    for (const Cas& c : cas) EXPECT_NEAR(Réfraction_pour_h_observée(c.h) * 60, c.minutes, c.tolerance) << c.h;
    EXPECT_NEAR(Réfraction_pour_h_observée(0), 0.575932, 1e-6);
    EXPECT_EQ(Réfraction_pour_h_observée(-2), Réfraction_pour_h_observée(0));
    for (double h = -90; h <= 90; h += 0.37) EXPECT_GE(Réfraction_pour_h_observée(h), 0) << h;
}

TEST(Refraction, HauteurVraie) {
    EXPECT_EQ(Réfraction_pour_h_vraie(0), 0.48286108);
    EXPECT_EQ(Réfraction_pour_h_vraie(10), 0.08911532);
    EXPECT_EQ(Réfraction_pour_h_vraie(90), 0);
    // The true altitude plus its refraction is an observed altitude whose
    // refraction is the same.
    const double R = Réfraction_pour_h_vraie(5);
    EXPECT_NEAR(Réfraction_pour_h_observée(5 + R), R, 1e-8);
}

TEST(AzimutEtHauteur, ExplicationAvecCelleDeLaRefraction) {
    EtatDeTest t;
    t.e.lieu.Lieu = "Paris";
    t.e.lieu.Lg = -2.33;
    t.e.noyau.ModeExemples = 6;
    t.e.rapport.TexteRapport = "avant";
    Position(t.e, 48.83, 10, -60);
    const std::string& r = t.e.rapport.TexteRapport;
    EXPECT_EQ(r.rfind("avant \r\n  \r\n \t Procédure  Azimut_et_hauteur  \r\n \t Lieu : Paris \r\n ", 0), 0u);
    EXPECT_NE(r.find("\t De  10\t Phi  48.83\t aH, anle horaire -60 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t Azimut Az   degrés décimaux          -73.271 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t Booléen de réfraction : Faux \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t Hauteur vraie  27.056 \r\n \t Hauteur vraie   27° 3' 22''  \r\n  \r\n  \r\n  \r\n "
                     "\t Function Réfraction_pour_h_vraie(h) \r\n "),
              std::string::npos);
    EXPECT_NE(r.find("\t\t Données : h =  27.0560"), std::string::npos);
    EXPECT_NE(r.find("\t Formule 4  :  If Rf < 0 Then Rf = 0 \r\n  \r\n "), std::string::npos);
    EXPECT_EQ(t.e.noyau.ModeExemples, 6);

    // Mode 7 alone: only the refraction explains itself.
    t.e.noyau.ModeExemples = 7;
    t.e.rapport.TexteRapport.clear();
    Position(t.e, 48.83, 10, -60);
    EXPECT_EQ(r, "");
    t.e.noyau.AvecRefraction = -1;
    Position(t.e, 48.83, 10, -60);
    EXPECT_EQ(r.rfind(" \r\n \t Function Réfraction_pour_h_vraie(h) \r\n ", 0), 0u);
    EXPECT_EQ(r.find("Procédure"), std::string::npos);
}

TEST(ArcSemiDiurne, Explication) {
    EtatDeTest t;
    t.e.lieu.Lieu = "Paris";
    t.e.lieu.Phi = 48.83;
    t.e.astre.De = 23.44;
    t.e.noyau.Al = -0.833;
    t.e.astre.TP = 12;
    t.e.noyau.ModeExemples = 6;
    ArcSemiDiurne(t.e);
    const std::string& r = t.e.rapport.TexteRapport;
    EXPECT_EQ(r.rfind(" \r\n \t Procédure  ArcSemiDiurne  \r\n ", 0), 0u);
    EXPECT_NE(r.find("\t Almicantarat,  cercle de hauteur  choisi : -0.833 \r\n "), std::string::npos);
    EXPECT_NE(r.find("\t Arc  semi diurne : AcosD(Co) :  121.32"), std::string::npos);
    EXPECT_NE(r.find("\t Passage local , TP = 12 + Eq+  Lg /15 :   12h 0m 00s  \r\n "), std::string::npos);
    EXPECT_EQ(r.substr(r.size() - 8), " \r\n  \r\n ");
}

TEST(Compteurs, AzimutEtArc) {
    EtatDeTest t;
    t.e.noyau.CompterAppels = -1;
    Position(t.e, 48.83, 10, -60);
    Position(t.e, 48.83, 10, -60);
    ArcSemiDiurne(t.e);
    EXPECT_EQ(t.e.noyau.CompteursAppels[9], " 2 Azimut_et_hauteur ");
    EXPECT_EQ(t.e.noyau.CompteursAppels[12], " 1 Arc Semi Diurne");
    AhDe_f_haAz(t.e);
    Réfraction_pour_h_vraie(t.e, 3);
    int remplis = 0;
    for (const std::string& s : t.e.noyau.CompteursAppels) remplis += s.empty() ? 0 : 1;
    EXPECT_EQ(remplis, 2);
}

}  // namespace
