// Every catalogued type of families 1 to 15, with the values its entry
// dialogue gives when every proposal is accepted, at three places, on the
// test planes, for the Sun in the plane, on the horizon, at the zenith, along
// the plane's normal, behind the plane and at the poles: the point is always
// finite, so are the side results, and the only abandons are the unhandled
// types' own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "banc_xy.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/trigo.h"
#include "geometrie_3d.h"

namespace {

// Answers OK to every box and keeps the prompts.
class DialoguesAcceptants final : public Dialogues {
public:
    std::vector<std::string> prompts;
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        prompts.push_back(prompt);
        return Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string&) override {
        prompts.push_back(prompt);
        return "";
    }
};

double Signe(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The plane forced horizontal: Dg 0 in the north, 180 in the south, 90 on the
// equator.
void Horizontal(Etat& e) {
    e.plan.Z = 0;
    e.plan.Dg = 90 - 90 * Signe(e.lieu.Phi);
}

// The values the family dialogues leave when every proposal is accepted,
// and the values the generators set for the types that read theirs.
void ValeursProposees(Etat& e, int type) {
    EtatDimensions& d = e.dimensions;
    EtatPlan& p = e.plan;
    const double Phi = e.lieu.Phi, sgn = Signe(Phi);
    d.Va1 = d.Va2 = d.Va3 = d.Va4 = d.Va5 = d.Va6 = 0;
    d.Unite = 30;
    switch (type) {
        // Family 1.
        case 250: case 260: case 300: case 310: case 320: case 330: case 380:
            if (p.Z == 0) p.Dg = 90 - 90 * sgn;
            break;
        case 270: p.Z = 90; p.Dg = 0; break;
        case 1800: d.Va1 = 10; break;
        case 2020: d.Unite = 15; d.Va1 = 20; e.instant.He = 12; break;
        // Family 2.
        case 600: d.Va1 = 1; d.Va2 = 90; d.Va6 = 0; break;
        case 710: if (ArrondiPair(p.Z / 10) != 9) p.Z = 90; break;
        case 1900: case 1910: case 1920: p.Dg = 90 * sgn + 90; p.Z = 90 - std::fabs(Phi); break;
        case 1940: d.Va6 = -90; d.Va4 = p.Dg - 90 - 360 * std::floor((p.Dg - 90 + 180) / 360); break;
        case 1970: p.Dg = 90 * sgn + 90; p.Z = 0; break;
        case 1980: d.Va1 = 0.01; d.Va2 = 180; d.Va6 = -90; break;
        case 1990: d.Va1 = 1; d.Va2 = 0; d.Va5 = p.Dg; break;
        case 2030: p.Z = 90; d.Unite = 100; d.Va2 = 0.1; break;
        case 2100:
            // The proposal |90 - Int(Phi)|, capped at 90; south of 2 degrees
            // the dialogue refuses it (above 88): its limit, 88, is taken.
            p.Dg = 90 * sgn + 90; p.Z = 0;
            d.Va1 = std::min(std::min(std::fabs(90 - std::floor(Phi)), 90.0), 88.0);
            break;
        case 2110: p.Dg = 90 - 90 * sgn; p.Z = 0; d.Va1 = 30; e.dessin.SoleilSousPlan = 0; break;
        case 2130: p.Z = 0; d.Va4 = 13; d.Unite = 170; d.Va1 = 35.0 / 170; break;
        case 2150: d.Unite = 282; d.Va1 = 1.995; break;
        case 2160: d.Unite = 242; d.Va1 = 1.98; break;
        // Family 3.
        case 800:
            d.Va1 = std::fabs(p.Psi) >= 2 ? Arrondi(1 / sinD(std::fabs(p.Psi)), 2) : 28;
            d.Va2 = AsinD(sinD(p.Ro + 180));
            d.Va3 = AsinD(sinD(p.Ro + 90));
            break;
        case 810:
            d.Va1 = std::fabs(p.Psi) >= 2 ? Arrondi(1 / sinD(std::fabs(p.Psi)), 3) : 28;
            d.Va2 = 90; d.Va3 = 0;
            break;
        case 820: d.Va1 = 1; d.Va2 = 90; d.Va3 = 0; break;
        case 830: d.Va1 = 1.5; d.Va2 = -45; d.Va3 = 45; break;
        // Family 4.
        case 900: Horizontal(e); d.Unite = 50; break;
        case 910: case 920: case 930: case 940: case 950:
            Horizontal(e);
            if (ArrondiPair(Phi) == 0) p.Dg = 0;
            d.Unite = 50;
            break;
        case 980: e.lieu.Phi = 45; p.Z = 0; p.Dg = 0; d.Unite = 50; break;
        // Family 5.
        case 1000: case 1010: {
            const double ref = std::fabs(Phi) >= 40 && std::fabs(Phi) <= 55 ? 45 * sgn : Phi;
            const double ecart = type == 1000 ? 86 : 76;
            d.De_Limite = ref > 0 ? std::min(ref - ecart, -26.0) : std::max(ref + ecart, 26.0);
            p.Dg = 0; p.Z = 0;
            break;
        }
        // Family 7.
        case 1200: Horizontal(e); d.Va2 = 0.5; d.Unite = 50; break;
        case 2040: p.Z = 90; p.Dg = 90 - 90 * sgn; d.Unite = 30; d.Va1 = 30; break;
        case 2145: d.Va1 = 10; d.Unite = 5; break;
        // Family 9.
        case 1431: e.cadran.StyleAstroide = -1; break;
        case 1440: p.Z = 0; p.Dg = 90 - 90 * sgn; d.Va1 = 80; d.Unite = 20; break;
        case 1450: d.Va1 = 150; d.Unite = 50; p.Z = std::min(std::fabs(ArrondiPair(Phi)) + 20, 90.0); break;
        case 1460: case 2015: p.Dg = 0; p.Z = 90; break;
        case 1470: p.Dg = 0; p.Z = 90; d.Unite = 45; break;
        case 2010: {
            p.Z = 90; p.Dg = 90 - 90 * sgn;
            d.Va1 = std::fabs(Phi) < 24 ? 90 : 20;
            // Twice the noon heights at declinations 11.5 and 0, per degree.
            const double h0 = 90 - std::fabs(Phi), h1 = 90 - std::fabs(Phi - 11.5);
            d.Va2 = Arrondi((2 * h1 - 2 * h0) / 11.5, 2);
            break;
        }
        case 2050: p.Z = 90; p.Dg = 90 - 90 * sgn; d.Va1 = 60; break;
        case 2140:
            p.Dg = 90 - 90 * sgn; d.Unite = 27.5;
            d.Va1 = 1.5; d.Va2 = 58; d.Va3 = 58.0 * 76 / 14; p.Z = 90 - g3::Deg(std::asin(14.0 / 152));
            break;
        case 2148: {
            p.Dg = 90 - 90 * sgn; d.Unite = 40;
            const double proposition = std::min(std::fabs(ArrondiPair(Phi)) + 20, 88.0);
            d.Va1 = 90 - proposition; p.Z = 90 - d.Va1;
            break;
        }
        // Family 11.
        case 1600: case 1610: case 1700: e.graphismes.GrosseurAraignee = 4; d.Unite = 80; break;
        case 1630: d.Va6 = -1; d.Va1 = 1; d.Unite = 15; break;
        // Family 12.
        case 2060: d.Va1 = 1; break;
        // Family 13.
        case 2070: d.Va6 = 0; d.Va1 = 1; break;
        case 2080: d.Va1 = 1; break;
        // Family 15.
        case 2500: case 2510:
            p.Dg = 0.000000000000001; p.Z = 90; d.Va1 = 0.7;
            e.graphismes.JourGraphe = 100; e.graphismes.OrdonneeGraphe = 15;
            break;
        default:
            break;
    }
}

// The abandons that the Parts themselves ask for.
const std::map<int, std::string> AbandonsAttendus = {
    {380, " Calcul xy fami 1 non programmé pour le cadran :  380"},
    {1800, " Calcul xy fami 1 non programmé pour le cadran :  1800"},
    {1915, " Calcul xy  Fami. 2  de ce cadran non programmé, Typca  n°  1915"},
    {1950, " Calcul xy  Fami. 2  de ce cadran non programmé, Typca  n°  1950"},
    {1960, " Calcul xy  Fami. 2  de ce cadran non programmé, Typca  n°  1960"},
    {2120, " Calcul xy  Fami. 2  de ce cadran non programmé, Typca  n°  2120"},
    {2170, " Calcul xy  Fami. 2  de ce cadran non programmé, Typca  n°  2170"},
};

// The beginnings of the messages a run may show.
const std::vector<std::string> MessagesPermis = {
    " XY de ce type de cadran non trouvé ", " Non programmé, Fami4", " Parent", " ZidIrAdad procédure calculs xy  cadrans fami 9 ",
    "Non programmé, cadran type : ", " XY d'un cadran famille 12", " ZidIrAdad procédure calculs xy cadrans fami 15",
    " RNiveauK - RNiveauK1 =  0", "  ZidIrAdad sommet / k", " Rotation sous-stylaire : 2e solution divergente",
};

// The Sun placed by its direction (Az, ha), as a generator would set it by
// its declination and hour angle.
struct Direction {
    double Az, ha;
};
std::vector<Direction> DirectionsDuSoleil(const Etat& e) {
    const double Dg = e.plan.Dg, Z = e.plan.Z;
    std::vector<Direction> d = {
        {0, 90},                                 // zenith
        {0, 0}, {90, 0}, {-135, 0},              // horizon
        {Dg, 90 - Z},                            // along the normal
        {Dg + 180, Z - 90},                      // behind the plane
        {Dg - 90, 0},                            // in the plane, along its x axis
    };
    // In the plane, up its line of greatest slope.
    d.push_back({std::cos(g3::Rad(Z)) >= 0 ? Dg + 180 : Dg, g3::Deg(std::asin(std::sin(g3::Rad(Z))))});
    for (auto& x : d) x.Az = x.Az - 360 * std::floor((x.Az + 180) / 360);
    return d;
}

bool Fini(double v) { return std::isfinite(v); }

TEST(CalculsXyBalayage, ToutTypeCatalogueResteFini) {
    // One state for the whole sweep, as in a run of the program: the values
    // kept from one call to the next carry over from type to type.
    BancXy b;
    DialoguesAcceptants dialogues;
    b.e.ui = &dialogues;
    std::vector<int> types;
    for (int t = 0; t <= 2980; ++t) {
        const int f = b.e.cadran.Catalogue_Cadrans.Famille(t);
        if (f >= 1 && f <= 15) types.push_back(t);
    }
    ASSERT_GT(types.size(), 80u);
    int points = 0;
    std::set<int> abandonnes;
    for (int type : types) {
        for (double Phi : LieuxEssai) {
            for (const PlanEssai& pl : PlansEssai) {
                CommencerPassage(b.e);
                dialogues.prompts.clear();
                b.Lieu(Phi);
                b.e.plan.Dg = pl.Dg;
                b.e.plan.Z = pl.Z;
                b.e.cadran.Typca = type;
                Coordonnées_CHE(b.e);
                ValeursProposees(b.e, type);
                Coordonnées_CHE(b.e);
                const double Dg = b.e.plan.Dg, Z = b.e.plan.Z, PhiType = b.e.lieu.Phi;
                const std::vector<Direction> directions = DirectionsDuSoleil(b.e);
                // The indication matters to the analemmatic dials and the
                // spherical cavity only.
                const int famille = b.e.cadran.Catalogue_Cadrans.Famille(type);
                const std::vector<int> indications =
                    famille == 4 || type == 2150 || type == 2160 ? std::vector<int>{3030, 3360, 3400, 3800}
                                                                 : std::vector<int>{3030};
                for (double Lv : {0.0, 60.0, 200.5}) {
                    for (int indication : indications) {
                        const auto unPoint = [&](auto placer) {
                            // Some types turn the plane or change the place: set again.
                            b.e.lieu.Phi = PhiType;
                            b.e.plan.Dg = Dg;
                            b.e.plan.Z = Z;
                            Coordonnées_CHE(b.e);
                            b.e.astre.Lv = Lv;
                            b.e.astre.Epsi = 23.44;
                            b.e.cadran.Numéro_Indication = indication;
                            placer();
                            Angles_YGK_Et_GKS(b.e);
                            Angle_YCK(b.e);
                            const std::string cas = std::to_string(type) + " Phi " + std::to_string(Phi) + " " +
                                                    pl.nom + " Az " + std::to_string(b.e.astre.Az) + " ha " +
                                                    std::to_string(b.e.astre.ha) + " ind " + std::to_string(indication);
                            try {
                                b.Calculer();
                            } catch (const ActionAbandonnee& a) {
                                const auto attendu = AbandonsAttendus.find(type);
                                ASSERT_NE(attendu, AbandonsAttendus.end()) << cas << " : " << a.Prompt();
                                EXPECT_EQ(a.Prompt(), attendu->second);
                                abandonnes.insert(type);
                                return;
                            }
                            ++points;
                            const EtatPoint& p = b.e.point;
                            ASSERT_TRUE(Fini(p.Xk) && Fini(p.Yk)) << cas;
                            ASSERT_TRUE(Fini(p.Rayon_Point) && Fini(p.RayonAraignee) && Fini(p.RayonCone) &&
                                        Fini(p.AngleCone) && Fini(b.e.graphismes.CotePortable))
                                << cas;
                            ASSERT_TRUE(Fini(b.e.dimensions.Va2) && Fini(b.e.astre.Ygk) && Fini(b.e.astre.GKS) &&
                                        Fini(b.e.astre.ha) && Fini(b.e.noyau.AngleRotation))
                                << cas;
                        };
                        for (const Direction& d : directions) {
                            unPoint([&] {
                                b.e.astre.Az = d.Az;
                                b.e.astre.ha = d.ha;
                                AhDe_f_haAz(b.e);
                                Azimut_et_hauteur(b.e);
                            });
                        }
                        for (double De : {90.0, -90.0}) {
                            unPoint([&] {
                                b.e.astre.De = De;
                                b.e.astre.aH = 0;
                                Azimut_et_hauteur(b.e);
                            });
                        }
                        // A Sun exactly in the plane and exactly on its normal,
                        // as a caller may set them directly.
                        for (double GKS : {0.0, 90.0, -90.0}) {
                            unPoint([&] {
                                b.e.astre.De = 10;
                                b.e.astre.aH = 30;
                                Azimut_et_hauteur(b.e);
                            });
                            b.e.astre.GKS = GKS;
                            b.e.astre.Ygk = 30;
                            try {
                                b.Calculer();
                            } catch (const ActionAbandonnee& a) {
                                ASSERT_TRUE(AbandonsAttendus.count(type)) << type << " : " << a.Prompt();
                                continue;
                            }
                            ASSERT_TRUE(Fini(b.Xk()) && Fini(b.Yk())) << type << " GKS " << GKS;
                        }
                    }
                }
                for (const std::string& m : dialogues.prompts) {
                    const bool permis = std::any_of(MessagesPermis.begin(), MessagesPermis.end(),
                                                    [&](const std::string& debut) { return m.rfind(debut, 0) == 0; });
                    EXPECT_TRUE(permis) << type << " : " << m;
                }
            }
        }
    }
    EXPECT_EQ(abandonnes.size(), AbandonsAttendus.size());
    EXPECT_GT(points, 30000);
}

// Values that no dialogue gives but an older or edited parameters file may
// hold: a zero unit, parallel wires, dimensions far beyond the dialogues'
// limits. Each point is finite with a status, or the core's arcsine abandon
// with its own message; nothing hangs.
TEST(CalculsXyBalayage, ValeursAberrantesDUnFichier) {
    BancXy b;
    DialoguesAcceptants dialogues;
    b.e.ui = &dialogues;
    struct Aberration {
        const char* nom;
        void (*appliquer)(EtatDimensions&);
    } aberrations[] = {
        {"unité nulle", [](EtatDimensions& d) { d.Unite = 0; }},
        {"Va1 nul", [](EtatDimensions& d) { d.Va1 = 0; }},
        {"Va1 négatif", [](EtatDimensions& d) { d.Va1 = -3; }},
        {"Va1 énorme", [](EtatDimensions& d) { d.Va1 = 1e6; }},
        {"fils parallèles", [](EtatDimensions& d) { d.Va3 = d.Va2 + 180; }},
        {"Va4 nul", [](EtatDimensions& d) { d.Va4 = 0; }},
        {"Va2 nul", [](EtatDimensions& d) { d.Va2 = 0; }},
    };
    const std::set<std::string> abandonsDuNoyau = {" Abs (Si) > 1 ", " Abs (CO) > 1 "};
    int finis = 0, abandons = 0;
    for (int type = 0; type <= 2980; ++type) {
        const int famille = b.e.cadran.Catalogue_Cadrans.Famille(type);
        if (famille < 1 || famille > 15 || AbandonsAttendus.count(type)) continue;
        for (const Aberration& a : aberrations) {
            for (double Phi : {48.83, -33.9}) {
                for (double aH : {-60.0, 0.0, 45.0}) {
                    CommencerPassage(b.e);
                    b.Lieu(Phi);
                    b.e.plan.Dg = 0;
                    b.e.plan.Z = 90;
                    Coordonnées_CHE(b.e);
                    ValeursProposees(b.e, type);
                    a.appliquer(b.e.dimensions);
                    Coordonnées_CHE(b.e);
                    b.e.astre.Lv = 60;
                    b.Type(type).Soleil(15, aH);
                    Angle_YCK(b.e);
                    try {
                        b.Calculer();
                    } catch (const ActionAbandonnee& x) {
                        EXPECT_TRUE(abandonsDuNoyau.count(x.Prompt())) << type << " " << a.nom << " : " << x.Prompt();
                        ++abandons;
                        continue;
                    }
                    const EtatPoint& p = b.e.point;
                    ASSERT_TRUE(Fini(p.Xk) && Fini(p.Yk) && Fini(p.Rayon_Point) && Fini(p.RayonAraignee) &&
                                Fini(p.RayonCone) && Fini(p.AngleCone) && Fini(b.e.dimensions.Va2) &&
                                Fini(b.e.graphismes.CotePortable))
                        << type << " " << a.nom << " aH " << aH;
                    ++finis;
                }
            }
        }
    }
    EXPECT_GT(finis, 1000);
    EXPECT_GT(abandons, 0);
}

}  // namespace
