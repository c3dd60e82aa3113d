// The three board methods of a wall's declination, checked against readings
// that the test makes itself from the Sun's direction and a wall of known
// declination (ground frame x south, y west, z up), and on the self-test
// reading that describes one shadow with the three boards.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calendrier.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "support/plateforme_scriptee.h"
// The sphere reads the scripted state above.
#include "reports/sphere_essai.h"
#include "tools/ombre_essai.h"
#include "tools/planchette.h"

using namespace sphere_essai;

namespace {

// The place and day of a reading; by default the self-test's, 8 September
// 2010 at 46.2 N, 6.09 E.
struct Releve {
    double phi = 46.2, lg = -6.09;
    double an = 2010, mo = 9, jo = 8;
};

void Lecture(Etat& e, double he, const Releve& r = {}) {
    e.lieu.Phi = r.phi;
    e.lieu.Lg = r.lg;
    e.instant.An = r.an;
    e.instant.Mo = r.mo;
    e.instant.Jo = r.jo;
    e.instant.He = he;
    JourJulien(e);
}
void Lecture(Etat& e, double he, double phi, double lg) { Lecture(e, he, Releve{phi, lg}); }

// A horizontal unit vector at azimuth a (from the south, + west).
Vecteur Horizontal(double a) { return {std::cos(a * Rad), std::sin(a * Rad), 0}; }

// The wall of declination Dg: its outward normal, and the right-hand
// direction of someone facing it (the chord's right end, the Bedos board's x).
// The sheet's x counts the other way, toward Dg + 90: the self-test's sheet
// point (-107.919, 562.705) and its chord describe one shadow so.
struct Mur {
    Vecteur n, droite;
    explicit Mur(double Dg) : n(Horizontal(Dg)), droite(Horizontal(Dg - 90)) {}
};

// The Sun's true direction at the reading, from the test's own sphere.
Vecteur SoleilVrai(double he, const Releve& r = {}) {
    SoleilAuLieu s(r.phi, r.lg);
    return s(r.an, r.mo, r.jo, he);
}

double Azimut(const Vecteur& d) { return std::atan2(d.y, d.x) / Rad; }

// The Bedos board's reading of the apparent Sun (true altitude plus its
// refraction) at an instant on the wall Dg: the shadow tip s n - (s / d.n) d
// of a style of 100 mm, in the wall's right and up axes.
ValeursPlanchette OmbreBedos(double Dg, double he, const Releve& r = {}) {
    const Vecteur vrai = SoleilVrai(he, r);
    const double h = Hauteur(vrai);
    const double apparente = h + Réfraction_pour_h_vraie(h);
    const double az = Azimut(vrai);
    const Mur mur(Dg);
    const Vecteur d = {std::cos(apparente * Rad) * std::cos(az * Rad), std::cos(apparente * Rad) * std::sin(az * Rad),
                       std::sin(apparente * Rad)};
    EXPECT_GT(Scalaire(d, mur.n), 0.2) << "Sun in front of the wall " << Dg;
    const double s = 100, k = s / Scalaire(d, mur.n);
    ValeursPlanchette v;
    v.StyleDroit = s;
    v.OmbreX = -k * Scalaire(d, mur.droite);
    v.OmbreY = -k * d.z;
    return v;
}

}  // namespace

// The circle board and the sheet: the reading's point lies on the board at
// the Sun's azimuth from the pin, on the lit side of the wall. The chord from
// either end, and the point's coordinates, give back the wall's declination.
TEST(Planchette, CercleEtFeuilleRendentLaDeclinaisonDuMur) {
    struct Cas {
        double Dg, he;
    };
    for (const Cas& c : {Cas{44.6, 13.115}, Cas{-30, 10.5}, Cas{0, 12.2}, Cas{75, 16}, Cas{-170, 6.5}}) {
        const Vecteur soleil = SoleilVrai(c.he);
        const Mur mur(c.Dg);
        const Vecteur h = Horizontal(Azimut(soleil));
        ASSERT_GT(Scalaire(h, mur.n), 0) << "Sun in front of the wall " << c.Dg;
        const double R = 500;
        // The point on the circle, the two ends of the diameter.
        const Vecteur P = {R * h.x, R * h.y, 0};
        for (int gauche : {0, -1}) {
            const double cote = gauche ? -R : R;
            const Vecteur bout = {cote * mur.droite.x, cote * mur.droite.y, 0};
            EtatDeTest t;
            ValeursPlanchette v;
            v.RayonPlanchette = R;
            v.Corde = std::hypot(P.x - bout.x, P.y - bout.y);
            v.CoteGauche = gauche;
            Lecture(t.e, c.he);
            ASSERT_TRUE(Dg_Par_Corde(t.e, v));
            EXPECT_NEAR(t.e.plan.Dg, c.Dg, 1e-6) << c.Dg << " gauche " << gauche;
            EXPECT_NEAR(v.DgResultat, c.Dg, 1e-5);
            EXPECT_DOUBLE_EQ(v.DgResultat, Arrondi(t.e.plan.Dg, 5));
            // The other chord, from the other end to the same point.
            EXPECT_NEAR(v.AutreCorde, std::hypot(P.x + bout.x, P.y + bout.y), 0.006);
        }
        EtatDeTest t;
        ValeursPlanchette v;
        Lecture(t.e, c.he);
        const double x = -Scalaire(P, mur.droite), y = Scalaire(P, mur.n);
        Dg_Par_Papier_Millimetre(t.e, v, x, y);
        EXPECT_NEAR(t.e.plan.Dg, c.Dg, 1e-6) << c.Dg;
        EXPECT_NEAR(v.AutreCorde, R, 1e-9);
        EXPECT_GT(t.e.plan.Dg, -180);
        EXPECT_LE(t.e.plan.Dg, 180);
    }
}

// The Bedos board: the shadow tip of a style square to the wall, made from
// the apparent Sun (true altitude plus its refraction) at an instant, gives
// back that instant and the wall, from an approximate hour on the same side
// of noon.
TEST(Planchette, BedosRetrouveInstantEtMur) {
    struct Cas {
        double Dg, he, approche;
    };
    for (const Cas& c : {Cas{44.6, 16.55, 13.115}, Cas{-40, 9.0, 10.2}, Cas{10, 15.5, 14}, Cas{170, 17.9, 16}}) {
        const double h = Hauteur(SoleilVrai(c.he));
        EtatDeTest t;
        ValeursPlanchette v = OmbreBedos(c.Dg, c.he);
        Lecture(t.e, c.approche);
        ASSERT_TRUE(Dg_Par_Planchette_Bedos(t.e, v)) << c.Dg;
        EXPECT_NEAR(t.e.instant.He, c.he, 2.0 / 3600) << c.Dg;
        EXPECT_NEAR(t.e.plan.Dg, c.Dg, 0.01) << c.Dg;
        EXPECT_EQ(v.DgResultat, t.e.plan.Dg);
        EXPECT_NEAR(t.e.astre.ha, h, 0.01);
        EXPECT_DOUBLE_EQ(t.e.instant.Jj, JourJulienDeLaDate(2010, 9, 8, t.e.instant.He));
    }
}

// One shadow read on the three boards gives about 44.6 degrees west; the
// Bedos reading is of a later hour, near 16.55 h.
TEST(Planchette, ExempleDeControle) {
    EtatDeTest t;
    ValeursPlanchette v;
    v.RayonPlanchette = RayonParDefaut();
    EXPECT_DOUBLE_EQ(v.RayonPlanchette, 572.96);
    v.Corde = 730;
    const double he = 13 + 6.0 / 60 + 54.61 / 3600;
    Lecture(t.e, he);
    ASSERT_TRUE(Dg_Par_Corde(t.e, v));
    EXPECT_NEAR(v.DgResultat, 44.6, 0.05);
    EXPECT_EQ(v.TexteAngleMurOmbre, " 79.14 ° ");
    EXPECT_DOUBLE_EQ(v.AutreCorde, Arrondi(std::sqrt(1145.92 * 1145.92 - 730 * 730), 2));

    Lecture(t.e, he);
    Dg_Par_Papier_Millimetre(t.e, v, -107.919, 562.705);
    EXPECT_NEAR(v.DgResultat, 44.6, 0.05);
    EXPECT_EQ(v.TexteAngleMurOmbre, " 100.86");

    Lecture(t.e, he);
    v.OmbreX = 79.10623;
    v.OmbreY = -32.80897;
    v.StyleDroit = 100;
    ASSERT_TRUE(Dg_Par_Planchette_Bedos(t.e, v));
    EXPECT_NEAR(v.DgResultat, 44.6, 0.05);
    EXPECT_NEAR(t.e.instant.He, 16.55, 0.01);
}

// Declinations stay in (-180, 180]: the left chord that would give -260 and
// a Bedos reading that would give 200 are folded.
TEST(Planchette, DeclinaisonRepliee) {
    EtatDeTest t;
    ValeursPlanchette v;
    v.RayonPlanchette = 500;
    v.Corde = 0.000001;  // the point at the left end: Dg = Az - 90
    v.CoteGauche = -1;
    Lecture(t.e, 4.0, 60, 0);  // early morning sun low in the north-east
    ASSERT_TRUE(Dg_Par_Corde(t.e, v));
    ASSERT_LT(t.e.astre.Az - 90, -180);
    EXPECT_NEAR(t.e.plan.Dg, t.e.astre.Az - 90 + 360, 1e-5);

    // A north wall in a summer evening: Az - atn(x / s) is 185 before folding.
    const Releve juin{48.83, -2.33, 2010, 6, 21};
    ValeursPlanchette b = OmbreBedos(-175, 19, juin);
    Lecture(t.e, 18.5, juin);
    ASSERT_TRUE(Dg_Par_Planchette_Bedos(t.e, b));
    ASSERT_GT(t.e.astre.Az - std::atan(b.OmbreX / b.StyleDroit) / Rad, 180);
    EXPECT_NEAR(t.e.plan.Dg, -175, 0.01);

    EXPECT_DOUBLE_EQ(DemiTour(200), -160);
    EXPECT_DOUBLE_EQ(DemiTour(-180), 180);
    EXPECT_DOUBLE_EQ(DemiTour(180), 180);
    EXPECT_DOUBLE_EQ(DemiTour(-540.5), 179.5);
}

// The diameter chord makes a wall / shadow angle of 180 degrees; a chord
// longer by 1 mm, a negative radius or a zero radius are refused with the
// chord message and change nothing; a negative chord is measured the other
// way round and gives a finite result.
TEST(Planchette, CordesLimites) {
    {
        EtatDeTest t;
        ValeursPlanchette v;
        v.RayonPlanchette = 500;
        v.Corde = 1000;
        Lecture(t.e, 15);
        ASSERT_TRUE(Dg_Par_Corde(t.e, v));
        EXPECT_EQ(v.TexteAngleMurOmbre, " 180 ° ");
        EXPECT_NEAR(t.e.plan.Dg, DemiTour(t.e.astre.Az - 90), 1e-9);
        EXPECT_EQ(v.AutreCorde, 0);
        v.CoteGauche = -1;
        Lecture(t.e, 15);
        ASSERT_TRUE(Dg_Par_Corde(t.e, v));
        EXPECT_NEAR(t.e.plan.Dg, DemiTour(t.e.astre.Az + 90), 1e-9);
    }
    struct Refus {
        double R, c;
        std::string texte;
    };
    for (const Refus& r : {Refus{500, 1001, " 1001"}, Refus{-500, 730, " 730"}, Refus{-500, -100, "-100"},
                           Refus{0, 0, " 0"}}) {
        EtatDeTest t;
        ValeursPlanchette v;
        v.RayonPlanchette = r.R;
        v.Corde = r.c;
        v.AutreCorde = 7;
        t.e.plan.Dg = 12;
        Lecture(t.e, 15);
        t.dialogues.Message("Erreur : La corde  est de longueur  plus grande que le diamètre  \r\n  " + r.texte + " mm");
        EXPECT_FALSE(Dg_Par_Corde(t.e, v));
        EXPECT_EQ(t.dialogues.Journal().at(0).titre, "Corde");
        EXPECT_EQ(t.dialogues.Journal().at(0).boutons, Boutons::OK | Boutons::Critique);
        EXPECT_EQ(t.e.plan.Dg, 12);
        EXPECT_EQ(v.AutreCorde, 7);
    }
    EtatDeTest t;
    ValeursPlanchette v;
    v.RayonPlanchette = 500;
    v.Corde = -730;
    Lecture(t.e, 15);
    ASSERT_TRUE(Dg_Par_Corde(t.e, v));
    EXPECT_TRUE(std::isfinite(t.e.plan.Dg));
    EXPECT_EQ(v.TexteAngleMurOmbre.substr(0, 1), "-");
    // The largest typed values stay finite.
    v.RayonPlanchette = v.Corde = LireNombre("1e400");
    Lecture(t.e, 15);
    ASSERT_TRUE(Dg_Par_Corde(t.e, v));
    EXPECT_FALSE(std::isnan(v.AutreCorde));
    EXPECT_TRUE(std::isfinite(t.e.plan.Dg));
}

// On the sheet a point at x = 0 is straight away from the wall: Dg is the
// Sun's azimuth.
TEST(Planchette, FeuilleXNul) {
    EtatDeTest t;
    ValeursPlanchette v;
    Lecture(t.e, 14);
    Dg_Par_Papier_Millimetre(t.e, v, 0, 250);
    EXPECT_NEAR(t.e.plan.Dg, t.e.astre.Az, 1e-8);
    EXPECT_EQ(v.TexteAngleMurOmbre, " 90");
    EXPECT_EQ(v.AutreCorde, 250);
}

// Bedos refusals: an approximate hour within 7 degrees of true noon, then an
// hour angle from the shadow below 7 degrees; from 7 to 15 degrees the same
// message and a result. The side of noon is that of the approximate hour.
TEST(Planchette, BedosPresDeMidi) {
    const std::string approx = "  Donner une heure approximative plus éloignée de  midi vrai";
    const std::string proche = " Méthode inutilisable aux heures proches de midi vrai";
    const double TP = ombre_essai::TransitEssai();
    struct Cas {
        double Happrox, Hombre;
        bool refus;
        int messages;
    };
    for (const Cas& c : {Cas{6.9, 30, true, 1}, Cas{-6.9, 30, true, 1}, Cas{30, 5, true, 1}, Cas{30, 10, false, 1},
                         Cas{-30, 10, false, 1}, Cas{30, 20, false, 0}}) {
        EtatDeTest u;
        ValeursPlanchette v;
        const ombre_essai::Ombre o = ombre_essai::OmbreMurSud(c.Hombre);
        v.OmbreX = o.x;
        v.OmbreY = o.y;
        v.StyleDroit = 100;
        Lecture(u.e, TP + c.Happrox / 15);
        if (c.messages) u.dialogues.Message(c.Happrox > -7 && c.Happrox < 7 ? approx : proche);
        EXPECT_EQ(Dg_Par_Planchette_Bedos(u.e, v), !c.refus) << c.Happrox << " " << c.Hombre;
        for (const auto& b : u.dialogues.Journal()) {
            EXPECT_EQ(b.boutons, Boutons::OK | Boutons::Critique);
            EXPECT_EQ(b.titre, "");
        }
        if (!c.refus) {
            // The instant found is on the side of the approximate hour.
            EXPECT_NEAR(u.e.astre.aH, c.Happrox > 0 ? c.Hombre : -c.Hombre, 0.2) << c.Happrox;
        }
    }
}

// A shadow tip above the style puts the Sun below the horizon.
TEST(Planchette, BedosOmbreAuDessus) {
    EtatDeTest t;
    ValeursPlanchette v;
    v.OmbreX = 20;
    v.OmbreY = 30;
    v.StyleDroit = 100;
    Lecture(t.e, 16);
    ASSERT_TRUE(Dg_Par_Planchette_Bedos(t.e, v));
    EXPECT_LT(t.e.astre.ha, 0.01);
    EXPECT_TRUE(std::isfinite(t.e.plan.Dg));
}

// The figure: 22 lines and the bob's rectangle, each after its pen width and
// the solid style, on a picture cleared in millimetres.
TEST(Planchette, Figure) {
    SurfaceEnregistree s(120, 50);
    Figure_Planchette(s);
    std::vector<std::string> segments;
    for (const std::string& a : s.appels)
        if (a.rfind("Ligne", 0) == 0 || a.rfind("Rectangle", 0) == 0) segments.push_back(a);
    ASSERT_EQ(segments.size(), 23u);
    EXPECT_EQ(std::vector<std::string>(s.appels.begin(), s.appels.begin() + 6),
              (std::vector<std::string>{"Echelle 0 0 120 50", "Epaisseur 1", "Effacer", "Epaisseur 2", "Style 0",
                                        "Ligne 20 40 20 10 c=8421504"}));
    // The rim is one polyline: each of its segments starts where the last ended.
    auto Mots = [](const std::string& l) {
        std::vector<std::string> m;
        std::size_t i = 0;
        while (i < l.size()) {
            std::size_t j = l.find(' ', i);
            if (j == std::string::npos) j = l.size();
            m.push_back(l.substr(i, j - i));
            i = j + 1;
        }
        return m;
    };
    for (std::size_t i = 4; i < 14; ++i) {
        const auto a = Mots(segments[i]), b = Mots(segments[i + 1]);
        EXPECT_EQ(a[3], b[1]) << i;
        EXPECT_EQ(a[4], b[2]) << i;
    }
    EXPECT_EQ(segments[4], "Ligne 20 30 21 31 c=8421504");
    EXPECT_EQ(segments[14], "Ligne 81 25 80 20 c=8421504");
    EXPECT_EQ(segments[15], "Ligne 20 30 80 20 c=0");
    EXPECT_EQ(segments[16], "Ligne 50 8 50 25 c=16711680");
    EXPECT_EQ(segments[17], "Ligne 34.5 37.8 50 25 c=16711680");
    EXPECT_EQ(segments[20], "Ligne 35 4 35 42 c=16777215");
    EXPECT_EQ(segments[21], "Ligne 35 4 35 42 c=255");
    EXPECT_EQ(segments[22], "Rectangle 34 40.8 36 43.2 c=0");
    // Widths in the order of the segments.
    std::vector<std::string> epaisseurs;
    for (std::size_t i = 3; i < s.appels.size(); ++i)
        if (s.appels[i].rfind("Epaisseur", 0) == 0) epaisseurs.push_back(s.appels[i].substr(10));
    EXPECT_EQ(epaisseurs, (std::vector<std::string>{"2", "2", "1", "1", "2", "2", "2", "2", "2", "2", "2", "2", "2",
                                                    "2", "2", "1", "3", "2", "1", "1", "5", "2", "2"}));
}
