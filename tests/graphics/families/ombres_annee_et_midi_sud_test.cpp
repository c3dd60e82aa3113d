// Written points checked against the independent model of
// dial/geometrie_3d.h, at 48.85 N, 35 S and on the equator:
//  - the line of a chosen day (graphism 5900) of the dials whose date scale
//    runs over one year from a winter solstice to the next (the styleless
//    cylinders 2070 and 2080, the monofilar dial 1630), a day of longitude
//    270 to 360 included: its date coordinate is that of the day on the
//    dial's year, its other coordinate the shadow's;
//  - the noon lines of the vertical styleless cylinder (2070) and of the
//    Chinese hat (2145), whose templates are cut away from the noon light
//    in either hemisphere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "banc_graphes.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "dial/geometrie_3d.h"
#include "dial/ombres_fami5_a_15_modeles.h"
#include "support/instant_essai.h"

namespace {

using g3::P2;
using g3::V3;

constexpr double U = 100;  // mm

// The worst distance (mm) between the written points and the model's.
struct Ecarts {
    int compares = 0, hors = 0;
    double pire = 0;
    std::string detail;
    void Comparer(P2 ecrit, P2 modele, const std::string& quoi) {
        ++compares;
        const double d = std::hypot(ecrit.x - modele.x, ecrit.y - modele.y);
        // Each coordinate rounded to 0.01 mm; far out, where the Sun grazes
        // the plane, the Sun's angles' last digits are amplified.
        if (d <= 0.0075 + 2e-5 * std::hypot(modele.x, modele.y)) return;
        ++hors;
        if (d > pire) {
            pire = d;
            std::ostringstream o;
            o << quoi << " : (" << ecrit.x << ", " << ecrit.y << ") au lieu de (" << modele.x << ", " << modele.y
              << ")";
            detail = o.str();
        }
    }
};
::testing::AssertionResult Accord(const Ecarts& e, int minimum) {
    if (e.hors == 0 && e.compares >= minimum) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << e.hors << " points sur " << e.compares << " hors de l'ombre, pire "
                                         << e.pire << " mm ; " << e.detail;
}

// A number written after `cle` in a comment; for an angle "-23° 26'", its
// degrees and minutes.
double ApresCle(const std::string& c, const std::string& cle) {
    const std::string t = c.substr(c.find(cle) + cle.size());
    const std::size_t d = t.find("°");
    if (d == std::string::npos) return LireNombre(t) + LireNombre(t.substr(t.find('h') + 1)) / 60;
    const double minutes = LireNombre(t.substr(d + 2));
    return LireNombre(t.substr(0, d)) + (t.substr(0, d).find('-') != std::string::npos ? -minutes : minutes) / 60;
}

}  // namespace

// The line of a chosen day at 12 h UT on 15 February (longitude 326), 27
// December (275) and 15 May (54), its declination the day's. The day's
// place on the dial's year is the longitude run since the winter solstice
// that opens it (0 to 360), less 90:
//  - 2070, vertical cylinder, Va1 1: x is the wall's point facing the Sun,
//    read from outside from the noon light; y is -Lv / 180 (south of the
//    equator +Lv / 180);
//  - 2080, horizontal cylinder across the Sun: y is the arc from the level
//    point up to the point facing the Sun, downwards; x is (Lv - 90) / 180;
//  - 1630, monofilar, a wire along the wall's y axis one unit above it: x
//    is its shadow's; y is -Lv / 100.
TEST(OmbresAnneeEtMidi, JourChoisiSurLAnneeDuCadran) {
    struct Jour {
        const char *jour, *mois;
    };
    for (int type : {2070, 2080, 1630}) {
        for (double Phi : {48.85, -35.0, 0.0}) {
            const double equateur = Phi >= 0 ? 0 : 180;
            const double Z = type == 2080 ? 0 : 90;
            const g3::Plan plan = g3::PlanDuCadran(equateur, Z);
            Ecarts ecarts;
            for (const Jour j : {Jour{"15", "2"}, Jour{"27", "12"}, Jour{"15", "5"}}) {
                const std::string nom = std::to_string(type) + " Phi " + TexteNombre(Phi) + " " + j.jour + "/" + j.mois;
                banc_graphes::Banc soleil;
                InstantEtSoleil(soleil.e, 2026, LireNombre(j.mois), LireNombre(j.jour), 12);
                const std::string declinaison = ArrondiTexte(soleil.e.astre.De, 6);
                const double De = LireNombre(declinaison);
                const double Lv = g3::CourseDepuisLeSolsticeDHiver(soleil.e.astre.Lv) - 90;

                banc_graphes::Banc b(type, Phi, equateur, Z, U);
                if (type == 1630) {
                    b.d.Saisie(" Heure UT ? ", "12")
                        .Saisie(" Jour dans le mois ? ", j.jour)
                        .Saisie(" Mois ? ", j.mois)
                        .SaisieContenant("Préférer", "2026");
                } else {
                    b.e.dessin.Page7.LireInstant = [j] { return ChampsInstantPage7{"12", j.jour, j.mois, "2026"}; };
                }
                b.d.SaisieContenant(" Du Jour : ", declinaison).MessageContenant(" Date double : ");
                int points = 0;
                for (const PointXY& p : b.Dessiner(type == 1630 ? 3350 : 3560)) {
                    if (p.Commentaire.find("H. vr. : ") == std::string::npos || banc_graphes::Nuit(p)) continue;
                    const double He = ApresCle(p.Commentaire, "H. vr. : ");
                    const V3 s = g3::SoleilHoraire((He - 12) * 15, De, Phi);
                    const std::string quoi = nom + " " + TexteNombre(He) + " h";
                    if (s.z <= 0 || (type == 1630 && g3::Scal(s, plan.n) <= 0)) {
                        ADD_FAILURE() << quoi << " : un point sans soleil";
                        continue;
                    }
                    P2 m;
                    if (type == 2070) {
                        m = {g3::Deroule(g3::Horizontal(g3::AzimutDe(s)), equateur, -1).x, -Lv / 180 * (Phi >= 0 ? 1 : -1)};
                        if (ombres_chapeaux::SurLaCouture(m.x)) continue;
                    } else if (type == 2080) {
                        const V3 face = g3::Unitaire(s), niveau = g3::Unitaire({s.x, s.y, 0});
                        m = {(Lv - 90) / 180, -g3::Rad(g3::Angle(niveau, face))};
                    } else {
                        m = {g3::OmbreDuStyle(plan, s).x, -Lv / 100};
                    }
                    ecarts.Comparer({p.x, p.y}, {m.x * U, m.y * U}, quoi);
                    ++points;
                }
                EXPECT_TRUE(b.d.Epuise()) << nom;
                // The monofilar's wall faces south on the equator: the Sun of
                // the northern summer never lights it.
                bool eclaire = type != 1630;
                for (double H = -180; H < 180 && !eclaire; H += 1) {
                    const V3 s = g3::SoleilHoraire(H, De, Phi);
                    eclaire = s.z > 0 && g3::Scal(s, plan.n) > 0;
                }
                if (eclaire) {
                    EXPECT_GT(points, 10) << nom;
                } else {
                    EXPECT_EQ(points, 0) << nom;
                }
            }
            EXPECT_TRUE(Accord(ecarts, 50)) << type << " Phi " << Phi;
        }
    }
}

// The true noon line of the vertical cylinder (2070): the Sun due south (due
// north south of the equator) faces the template's point of the noon light,
// x = 0, in both hemispheres; each written point of the noon line against
// the model's, for the declination that its y gives (Va1 1, one-year
// sinuous lines: y = -Lv / 180, south of the equator +Lv / 180). On the
// equator the noon Sun of the northern summer stands due north, on the
// template's seam: at either of its ends; at the equinoxes it stands at the
// zenith, facing no point of the wall.
TEST(OmbresAnneeEtMidi, MidiDuCylindreSansStyle) {
    for (double Phi : {48.85, -35.0, 0.0}) {
        const double sens = Phi >= 0 ? 1 : -1, equateur = Phi >= 0 ? 0 : 180;
        banc_graphes::Banc b(2070, Phi, equateur, 90, U);
        b.d.Saisie(QuestionHeuresAzimut, "12");
        Ecarts ecarts;
        for (const PointXY& p : b.Dessiner(3030)) {
            if (p.Commentaire.rfind("Vraie locale  ", 0) != 0 || banc_graphes::Nuit(p)) continue;
            const double Lv = -p.y / U * 180 * sens;
            const double De = g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(b.e.astre.Epsi))));
            const V3 s = g3::SoleilHoraire(0, De, Phi);
            if (s.z > 1 - 1e-9) continue;
            const P2 m = g3::Deroule(g3::Horizontal(g3::AzimutDe(s)), equateur, -1);
            const double x = ombres_chapeaux::SurLaCouture(m.x) ? std::copysign(m.x, p.x) : m.x;
            ecarts.Comparer({p.x, 0}, {x * U, 0}, "Phi " + TexteNombre(Phi) + " [" + p.Commentaire + "]");
        }
        EXPECT_TRUE(Accord(ecarts, 300)) << "Phi " << Phi;
    }
}

// The noon line of the Chinese hat (2145, slope 10 degrees, unit 15 mm):
// every declination that the hour lines are drawn for, whose noon Sun casts
// the style's shadow on the cone, has its noon point written, where the
// model puts it (the unrolled cone seen from above, the noon shadow's side
// up).
TEST(OmbresAnneeEtMidi, MidiDuChapeauChinois) {
    const double unite = 15, pente = 10;
    for (double Phi : {48.85, -35.0, 0.0}) {
        banc_fami3a12::Banc b;
        b.Type(2145, Phi, 0, 0);
        EtatDimensions& d = b.e.dimensions;
        d.Unite = d.Unite_Defaut = unite;
        d.Va1 = pente;
        std::set<double> declinaisons, midis;
        Ecarts ecarts;
        for (const PointXY& p : b.Tracer(3030)) {
            if (p.Commentaire.find("De :") == std::string::npos) continue;
            const double De = ApresCle(p.Commentaire, "De :"), aH = ApresCle(p.Commentaire, "aH  :");
            declinaisons.insert(De);
            if (aH != 0 || banc_graphes::Nuit(p)) continue;
            midis.insert(De);
            P2 m;
            if (ombres_chapeaux::Chinois(g3::SoleilHoraire(0, De, Phi), Phi, pente, m))
                ecarts.Comparer({p.x, p.y}, {m.x * unite, m.y * unite},
                                "Phi " + TexteNombre(Phi) + " [" + p.Commentaire + "]");
        }
        int attendus = 0, manquants = 0;
        for (double De : declinaisons) {
            P2 m;
            if (!ombres_chapeaux::Chinois(g3::SoleilHoraire(0, De, Phi), Phi, pente, m)) continue;
            ++attendus;
            manquants += !midis.count(De);
        }
        EXPECT_GT(attendus, 50) << "Phi " << Phi;
        EXPECT_EQ(manquants, 0) << "Phi " << Phi << " : midis manquants sur " << attendus;
        EXPECT_TRUE(Accord(ecarts, 50)) << "Phi " << Phi;
    }
}

// The vertical cylinder (2070) on the equator, at a unit of 100 mm, keeps
// the northern year: its 11 h line runs over the dates from -150 to +50 mm
// (they were all written at y = 0, the lines of the dates on each other),
// and the line of 15 February passes 11 h 30 at (52.95, 18.44), where the
// wall faces the Sun, at the day's height on the year.
TEST(OmbresAnneeEtMidi, CylindreSansStyleALEquateur) {
    {
        banc_graphes::Banc b(2070, 0, 0, 90, U);
        b.d.Saisie(QuestionHeuresAzimut, "11");
        double bas = 1e9, haut = -1e9;
        int points = 0;
        for (const PointXY& p : b.Dessiner(3030)) {
            if (p.Commentaire.rfind("Vraie locale  ", 0) != 0) continue;
            bas = std::min(bas, p.y);
            haut = std::max(haut, p.y);
            ++points;
        }
        EXPECT_EQ(points, 401);
        EXPECT_NEAR(bas, -150, 0.01);
        EXPECT_NEAR(haut, 50, 0.01);
    }
    banc_graphes::Banc soleil;
    InstantEtSoleil(soleil.e, 2026, 2, 15, 12);
    const std::string declinaison = ArrondiTexte(soleil.e.astre.De, 6);
    banc_graphes::Banc b(2070, 0, 0, 90, U);
    b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"12", "15", "2", "2026"}; };
    b.d.SaisieContenant(" Du Jour : ", declinaison).MessageContenant(" Date double : ");
    bool trouve = false;
    for (const PointXY& p : b.Dessiner(3560)) {
        if (p.Commentaire.find("H. vr. : ") == std::string::npos ||
            ApresCle(p.Commentaire, "H. vr. : ") != 11.5)
            continue;
        trouve = true;
        // The model: the wall's point facing the Sun from the noon light,
        // the day's place on the year from the winter solstice.
        const V3 s = g3::SoleilHoraire(-7.5, LireNombre(declinaison), 0);
        const double Lv = g3::CourseDepuisLeSolsticeDHiver(soleil.e.astre.Lv) - 90;
        EXPECT_NEAR(p.x, g3::Deroule(g3::Horizontal(g3::AzimutDe(s)), 0, -1).x * U, 0.0075);
        EXPECT_NEAR(p.y, -Lv / 180 * U, 0.0075);
        EXPECT_NEAR(p.x, 52.95, 0.011);
        EXPECT_NEAR(p.y, 18.44, 0.011);
    }
    EXPECT_TRUE(trouve);
}
