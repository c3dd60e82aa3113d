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
#include "dial/saisie_parametres.h"
#include "geometrie_3d.h"

namespace {

// Takes every proposal of an input box, answers Yes to the questions and OK
// to the other boxes, and keeps the prompts; a dialogue that would never end
// is abandoned.
class DialoguesAcceptants final : public Dialogues {
public:
    std::vector<std::string> prompts;
    int MsgBox(const std::string& prompt, int boutons, const std::string&) override {
        Compter(prompt);
        const int jeu = boutons & 7;
        return jeu == Boutons::OuiNon || jeu == Boutons::OuiNonAnnuler ? Reponse::Oui : Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        Compter(prompt);
        return defaut;
    }

private:
    void Compter(const std::string& prompt) {
        prompts.push_back(prompt);
        if (prompts.size() > 5000) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
};

// The type's entry (orientation test, family dialogue, unit), every proposal
// accepted. False when the entry refuses the plane or is abandoned: such a
// set-up never reaches a generator.
bool SaisieAcceptee(Etat& e, int type) {
    EtatDimensions& d = e.dimensions;
    d.Va1 = d.Va2 = d.Va3 = d.Va4 = d.Va5 = d.Va6 = 0;
    d.Unite = 0;
    d.Unite_Deja_Saisie = 0;
    d.Cas_Impossible = 0;
    e.cadran.Typca = type;
    try {
        Saisie_Parametres_Repartition(e);
    } catch (const ActionAbandonnee&) {
        return false;
    }
    return d.Cas_Impossible == 0;
}

// The values that the generators set before they call the shadow point.
void ValeursDesGenerateurs(Etat& e, int type) {
    switch (type) {
        case 2020:  // degrees round the column of the line drawn, at noon
            e.dimensions.Va1 = 20;
            e.instant.He = 12;
            break;
        case 1600: case 1610: case 1700:  // the spider's body
            e.graphismes.GrosseurAraignee = 4;
            break;
        case 2500: case 2510:  // a day of the graph and its value
            e.graphismes.JourGraphe = 100;
            e.graphismes.OrdonneeGraphe = 15;
            break;
        default:
            break;
    }
}

// The abandons of the types that the computations do not handle.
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
    int points = 0, entrees = 0;
    std::set<int> abandonnes;
    for (int type : types) {
        for (double Phi : LieuxEssai) {
            for (const PlanEssai& pl : PlansEssai) {
                b.Lieu(Phi);
                b.e.plan.Dg = pl.Dg;
                b.e.plan.Z = pl.Z;
                // Each entry counts its own boxes: one that was abandoned
                // must not cut the next ones short.
                dialogues.prompts.clear();
                if (!SaisieAcceptee(b.e, type)) continue;
                ++entrees;
                ValeursDesGenerateurs(b.e, type);
                Coordonnées_CHE(b.e);
                CommencerPassage(b.e);
                dialogues.prompts.clear();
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
    EXPECT_EQ(abandonnes, (std::set<int>{380, 1800, 1915, 1950, 1960, 2120, 2170}));
    EXPECT_GT(entrees, 1000);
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
                    b.Lieu(Phi);
                    b.e.plan.Dg = 0;
                    b.e.plan.Z = 90;
                    if (!SaisieAcceptee(b.e, type)) continue;
                    ValeursDesGenerateurs(b.e, type);
                    CommencerPassage(b.e);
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
