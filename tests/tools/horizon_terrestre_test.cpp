// The height of a terrestrial horizon: the report of one observation, the
// height found for the upper limb on the astronomical horizon and for the
// heights that take each title, the rise, set and day length against the
// test's own sphere, polar days and nights, and the state left afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/calendrier.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/soleil.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"
#include "tools/lignes_rapport.h"
// The sphere reads the scripted state above.
#include "reports/sphere_essai.h"
#include "tools/horizon_terrestre.h"

using namespace sphere_essai;

namespace {

struct Observation {
    double phi = 48.83, lg = -2.33;
    double an = 2026, mo = 3, jo = 20;
};

void Preparer(Etat& e, const Observation& o, double he) {
    e.lieu.Lieu = "Paris (Observatoire) ";
    e.lieu.Phi = o.phi;
    e.lieu.Lg = o.lg;
    e.instant.An = o.an;
    e.instant.Mo = o.mo;
    e.instant.Jo = o.jo;
    e.instant.He = he;
}

// The program's true altitude of the Sun's centre at an hour of the date.
double HauteurVraie(const Observation& o, double he) {
    EtatDeTest t;
    Preparer(t.e, o, he);
    JourJulien(t.e);
    Ephemerides(t.e);
    t.e.astre.aH = 15 * (he - 12 - t.e.astre.Eq - o.lg / 15);
    Azimut_et_hauteur(t.e);
    return t.e.astre.ha;
}

// Minutes of a text " +3mn 37s " or "  12h 9m 51s ", as hours.
double Heures(const std::string& t) {
    const double signe = t.find('-') != std::string::npos ? -1 : 1;
    double h = 0, m = 0, s = 0;
    const std::size_t mn = t.find("mn ");
    if (mn != std::string::npos) {
        m = std::fabs(LireNombre(t));
        s = LireNombre(t.substr(mn + 3));
    } else {
        h = std::fabs(LireNombre(t));
        const std::size_t ph = t.find("h "), pm = t.find("m ", ph);
        m = LireNombre(t.substr(ph + 2));
        s = LireNombre(t.substr(pm + 2));
    }
    return signe * (h + m / 60 + s / 3600);
}

struct Fin {
    double lever, coucher, variation, duree;
};
// The last two lines of the report: rise and set, change and day length.
Fin LireFin(const std::string& rapport) {
    const auto l = LignesDuRapport(rapport);
    const std::string& a = l[l.size() - 3];
    const std::string& b = l[l.size() - 2];
    return {Heures(a.substr(a.find(':') + 1)), Heures(a.substr(a.rfind(':') + 1)),
            Heures(b.substr(b.find(Tab) + 1)), Heures(b.substr(b.rfind(':') + 1))};
}

}  // namespace

// One observation at Paris near the March equinox, byte for byte, and the
// state it leaves.
TEST(HauteurHorizonTerrestre, Rapport) {
    EtatDeTest t;
    Preparer(t.e, {}, 17.9);
    t.e.noyau.AvecRefraction = -1;
    Hauteur_Horizon_Terrestre(t.e);
    const std::string attendu =
        " \r\n Hauteur d'un horizon terrestre  par l'heure à laquelle le Bord haut du Soleil y passe. \r\n  \r\n "
        "Paris (Observatoire) \t Ve.20.3.2026    17h 54m 00s \tHauteur vraie du centre du Soleil =   0° 42'  \r\n "
        "Réfraction:       \t  0° 22'  = \t.3655 ° \r\n Demi-diamètre : \t  0° 16'  = \t.267 ° \r\n  Total :            "
        "\t  0° 38'  = \t.6325 ° \r\n  \r\n   Données \t H. UT   17h 54m \t Latitude :   48° 50' \t Longitude  :  -2° "
        "20'  \r\n   Restitué  \t Hauteur vraie du centre du Soleil à cet instant :   0° 42'  \r\n  \r\n   A la suite "
        "de corrections :  \r\n Horizon géographique  = h. centre Soleil + demi-diamètre+ réfraction  :    1° 20' "
        "21'' =\t1.3392 ° \r\n  \r\n  Informations complémentaires utiles à cette mesure :  \r\n  Instant du  passage "
        "du bord supérieur du Soleil  à l'horizon astronomique à cette date :  \r\n  Lever :   5h 53m 44s \tCoucher :   "
        "18h 3m 26s  \r\n  Variation quotidienne de la durée du jour : \t +3mn 37s \tDurée du jour :   12h 9m 51s  \r\n ";
    EXPECT_EQ(t.e.rapport.TexteRapport, attendu);
    EXPECT_EQ(t.e.instant.He, 17.9);
    EXPECT_NEAR(t.e.astre.ha, 1.3392, 1e-4);
    EXPECT_EQ(t.e.noyau.Al, -0.84293);
    EXPECT_EQ(t.e.noyau.AvecRefraction, 0);
    // The Sun is left at 12 h UT of the date.
    EXPECT_DOUBLE_EQ(t.e.instant.Jj, JourJulienDeLaDate(2026, 3, 20, 12));
}

// The height found, for an observation at the instant the program's Sun has a
// given true altitude: the upper limb on the astronomical horizon gives about
// 0; the heights 35 and -12 take the almucantar title, -9 and 29 the
// geographic horizon's.
TEST(HauteurHorizonTerrestre, HauteursEtTitres) {
    const Observation juin{48.83, -2.33, 2026, 6, 21};
    struct Cas {
        double H;
        bool geographique;
    };
    for (const Cas& c : {Cas{0, true}, Cas{35, false}, Cas{-12, false}, Cas{-9, true}, Cas{29, true}}) {
        // The true altitude that gives H: below it by the refraction of the
        // limb and the semi-diameter (the refraction found by halving).
        double bas = c.H - 2, haut = c.H;
        for (int i = 0; i < 60; ++i) {
            const double m = (bas + haut) / 2;
            (m + 0.267 + Réfraction_pour_h_vraie(m + 0.267) < c.H ? bas : haut) = m;
        }
        const double hc = c.H == 0 ? HauteurBordHautALHorizon : (bas + haut) / 2;
        if (c.H == 0) {
            EXPECT_NEAR(bas, hc, 2e-4);
        }
        // The morning hour at which the Sun has that altitude.
        const double he = Croisement([&](double h) { return HauteurVraie(juin, h) - hc; }, 1, 11);
        EtatDeTest t;
        Preparer(t.e, juin, he);
        Hauteur_Horizon_Terrestre(t.e);
        EXPECT_NEAR(t.e.astre.ha, c.H, 0.002) << c.H;
        const auto l = LignesDuRapport(t.e.rapport.TexteRapport);
        const std::string& titre = l[12];
        EXPECT_EQ(titre.rfind(TitreHauteurHorizon(c.geographique ? 0 : 35), 0), 0u) << c.H << titre;
        EXPECT_EQ(titre.rfind(c.geographique ? "Horizon géographique" : "Almicantarat bord haut", 0), 0u) << titre;
    }
    EXPECT_EQ(TitreHauteurHorizon(-10), TitreHauteurHorizon(30));
    EXPECT_NE(TitreHauteurHorizon(-9.999), TitreHauteurHorizon(-10));
    EXPECT_NE(TitreHauteurHorizon(29.999), TitreHauteurHorizon(30));
}

// Rise, set and day length on the astronomical horizon, against the test's
// own sphere at 48.83 N: the day grows by about 3.6 minutes a day near the
// March equinox, shrinks as much near the September one, and hardly changes
// at the solstices.
TEST(HauteurHorizonTerrestre, LeverCoucherEtDureeDuJour) {
    struct Cas {
        double mo, jo, variationMin;
    };
    for (const Cas& c : {Cas{3, 20, 3.6}, Cas{9, 22, -3.6}, Cas{6, 21, 0}, Cas{12, 21, 0}}) {
        const Observation o{48.83, -2.33, 2026, c.mo, c.jo};
        EtatDeTest t;
        Preparer(t.e, o, 10);
        Hauteur_Horizon_Terrestre(t.e);
        const Fin f = LireFin(t.e.rapport.TexteRapport);
        EXPECT_NEAR(f.variation * 60, c.variationMin, 0.15) << c.mo;

        SoleilAuLieu soleil(o.phi, o.lg);
        auto Hauteur = [&](double he) { return sphere_essai::Hauteur(soleil(o.an, o.mo, o.jo, he)) + 0.84293; };
        EXPECT_NEAR(EcartHoraire(f.lever, Croisement(Hauteur, 2, 10)), 0, 30.0 / 3600) << c.mo;
        EXPECT_NEAR(EcartHoraire(f.coucher, Croisement(Hauteur, 14, 22)), 0, 30.0 / 3600) << c.mo;
        // The day lengths at noon of the day before and of the date.
        double De0, De1, tr;
        soleil.Midi(o.an, o.mo, o.jo - 1, De0, tr);
        soleil.Midi(o.an, o.mo, o.jo, De1, tr);
        const double L0 = DemiArcEssai(o.phi, De0, HauteurBordHautALHorizon) / 7.5;
        const double L1 = DemiArcEssai(o.phi, De1, HauteurBordHautALHorizon) / 7.5;
        EXPECT_NEAR(f.duree, L1, 1.0 / 3600) << c.mo;
        EXPECT_NEAR(f.variation, L1 - L0, 1.0 / 3600) << c.mo;
    }
}

// Polar day, polar night and the pole: the semi-diurnal arc at its bounds,
// no message, no NaN.
TEST(HauteurHorizonTerrestre, JoursEtNuitsPolaires) {
    struct Cas {
        double phi, mo;
        double duree;
    };
    for (const Cas& c : {Cas{70, 6, 24}, Cas{70, 12, 0}, Cas{-70, 6, 0}, Cas{90, 6, 24}, Cas{-90, 6, 0}}) {
        EtatDeTest t;
        Preparer(t.e, {c.phi, -2.33, 2026, c.mo, 21}, 11);
        Hauteur_Horizon_Terrestre(t.e);
        const std::string& r = t.e.rapport.TexteRapport;
        EXPECT_EQ(r.find("NaN"), std::string::npos) << c.phi;
        EXPECT_EQ(r.find("INF"), std::string::npos) << c.phi;
        const Fin f = LireFin(r);
        EXPECT_NEAR(f.duree, c.duree, 1e-9) << c.phi << " " << c.mo;
        EXPECT_NEAR(f.variation, 0, 1e-9);
        // Rise and set 12 h from the transit, or both at it: the same hour
        // but for the transit's change between the two passes.
        EXPECT_NEAR(EcartHoraire(f.coucher, f.lever), 0, 30.0 / 3600);
        EXPECT_TRUE(t.dialogues.Journal().empty());
        EXPECT_EQ(t.e.instant.He, 11);
    }
}
