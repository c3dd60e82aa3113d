// The bifilar ring, the astrolabe's rete and ring, the orientation circle,
// the feather hat, the latitude-independent dial, the navicula and the
// ruler as a user reaches them, offscreen: page 6's express drawing of the
// ticked lines, page 8's picture saved in captures/ with a few pixels
// checked where the lines must be.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "captures_page8.h"
#include "graphics/families/graphismes_fami3_a_12.h"

using namespace banc_style;

namespace {

// The program started, a dial of type `type` set up as page 5 leaves it at
// Paris, page 6 filled for it with `indications` ticked, and the express
// drawing run (the script holds the generators' questions).
struct Session {
    fs::path sortie = DossierCaptures();
    Programme prog;
    DialoguesScriptes& d = prog.t.dialogues;
    Session() { Demarrer(prog); }
    void Dessiner(int type, double Dg, double Z, double unite, const std::vector<int>& indications,
                  const std::function<void(EtatDimensions&)>& dimensions = {}) {
        DessinExpress(prog, type, Dg, Z, unite, indications, [&dimensions](Etat& e) {
            e.dimensions.Va1 = 1;
            if (dimensions) dimensions(e.dimensions);
        });
        EXPECT_TRUE(d.Epuise());
    }
    std::vector<PointXY> Avec(const std::string& extrait) const {
        std::vector<PointXY> v;
        for (const PointXY& p : Records(LireTout(Fichier_XY(prog.e))))
            if (Contient(p.Commentaire, extrait) && p.Pointilles != 5) v.push_back(p);
        return v;
    }
    // Of the records given (one in `pas`), how many show their colour.
    static int Vus(const Image8& c, const std::vector<PointXY>& r, std::size_t pas, int& n) {
        int vus = 0;
        n = 0;
        for (std::size_t k = pas / 2; k < r.size(); k += pas) {
            ++n;
            vus += c.CouleurPres(r[k].x, r[k].y, r[k].Couleur);
        }
        return vus;
    }
    // More than two records sampled, and at least `dixiemes` tenths of them
    // showing their colour.
    static void VerifierVus(const Image8& c, const std::vector<PointXY>& r, std::size_t pas, int dixiemes) {
        int n = 0;
        const int vus = Vus(c, r, pas, n);
        EXPECT_GT(n, 2);
        EXPECT_GE(vus, n * dixiemes / 10) << n;
    }
};

}  // namespace

TEST(Fami3a12Captures, CouronneBifilaire800) {
    Session s;
    s.d.Saisie(QuestionRayonCouronne, "2").Message(QuestionTempsVrai, Reponse::Oui).Saisie(QuestionAgeCouronne, "7.38");
    s.Dessiner(800, 0, 90, 20, {3240}, [](EtatDimensions& d) { d.Va1 = 1.52; });
    const std::vector<PointXY> marques = s.Avec(" couronne  mobile");
    ASSERT_GT(marques.size(), 2000u);
    const Image8 c = Capturer(s.prog, s.sortie, "page8_800");
    int n = 0;
    const int vus = Session::Vus(c, marques, 97, n);
    EXPECT_GE(vus, n * 8 / 10) << n;
    EXPECT_GT(n, 20);
}

// The general bifilar dial: its two wires and the true-time hour lines
// whose points lie where the two wires' shadows cross.
TEST(Fami3a12Captures, BifilaireGeneral830) {
    Session s;
    s.Dessiner(830, -40, 90, 20, {3030}, [](EtatDimensions& d) {
        d.Va1 = 1.5;
        d.Va2 = -45;
        d.Va3 = 20;
    });
    const std::vector<PointXY> heures = s.Avec("aH  :");
    ASSERT_GT(heures.size(), 100u);
    const Image8 c = Capturer(s.prog, s.sortie, "page8_830");
    // Each wire, a stroke opened by a pen-up record that carries its name:
    // the middle of each half of it shows its colour.
    const std::vector<PointXY> r = Records(LireTout(Fichier_XY(s.prog.e)));
    int vus = 0;
    for (const char* nom : {" Fil le plus proche; vert ", " Fil le plus éloigné; jaune"}) {
        for (std::size_t i = 0; i + 2 < r.size(); ++i) {
            if (r[i].Commentaire != nom) continue;
            for (double t : {0.25, 0.75}) {
                vus += c.CouleurPres(r[i + 1].x + t * (r[i + 2].x - r[i + 1].x),
                                     r[i + 1].y + t * (r[i + 2].y - r[i + 1].y), r[i + 1].Couleur);
            }
        }
    }
    EXPECT_EQ(vus, 4);
    Session::VerifierVus(c, heures, 37, 7);
}

TEST(Fami3a12Captures, Astrolabe1010) {
    Session s;
    s.Dessiner(1010, 0, 0, 70, {3020, 3450}, [](EtatDimensions& d) { d.De_Limite = -31; });
    // The end of each star's first stroke carries its centre's text.
    const std::vector<PointXY> etoiles = s.Avec(" ; Centre de l'étoile. ");
    const std::vector<PointXY> anneau = s.Avec("Bélier");
    ASSERT_GT(etoiles.size(), 20u);
    ASSERT_GT(anneau.size(), 10u);
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1010");
    Session::VerifierVus(c, etoiles, 1, 7);
    Session::VerifierVus(c, anneau, 2, 7);
    EXPECT_EQ(s.prog.e.dessin.Tables_Etiquettes.TabSignesZodiaque.Lire(1, 0, 1, 1), 1);
}

TEST(Fami3a12Captures, CercleOrientation1030) {
    Session s;
    s.Dessiner(1030, 0, 0, 50, {3720});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1030");
    // The ticks of 0° (bottom) and 90° (right), black.
    EXPECT_TRUE(c.CouleurPres(0, -58, 0));
    EXPECT_TRUE(c.CouleurPres(58, 0, 0));
}

TEST(Fami3a12Captures, ChapeauAPlume1200) {
    Session s;
    s.Dessiner(1200, 0, 0, 50, {4000, 4090}, [](EtatDimensions& d) { d.Va2 = 0.5; });
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1200");
    Session::VerifierVus(c, s.Avec(" Style du chapeau à plume"), 50, 8);
    EXPECT_TRUE(c.CouleurPres(0, 75, 0));  // the plate's limit at the top
}

TEST(Fami3a12Captures, CadranIndependant1300) {
    Session s;
    s.Dessiner(1300, 0, 0, 30, {3030, 3460, 3710, 4000});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1300");
    Session::VerifierVus(c, s.Avec(" Contour du cercle d'azimut."), 30, 8);
    Session::VerifierVus(c, s.Avec(" Style en forme de quart d'astroïde"), 10, 8);
    // The tick of 14 h, red, at 60° right of noon's (which is at the top).
    EXPECT_TRUE(c.CouleurPres(30 * std::sin(30 * 3.14159265358979 / 180) * 0.9, 30 * std::cos(30 * 3.14159265358979 / 180) * 0.9,
                              12));
    EXPECT_EQ(s.prog.e.dessin.Tables_Etiquettes.TabSignesZodiaque.Lire(10, 0, 1, 0), 1);
}

TEST(Fami3a12Captures, Navicula1500) {
    Session s;
    s.d.Message(MessageExplicationsPage1).Saisie(QuestionDegresEnPlus, "0");
    s.Dessiner(1500, 0, 0, 50, {3480});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1500");
    Session::VerifierVus(c, s.Avec(" Ligne latitude  "), 7, 7);
    Session::VerifierVus(c, s.Avec("Demi cercle"), 4, 7);
}

TEST(Fami3a12Captures, Reglette1750) {
    Session s;
    s.Dessiner(1750, 0, 41.17, 20, {3030, 4040, 3980});
    const Image8 c = Capturer(s.prog, s.sortie, "page8_1750");
    Session::VerifierVus(c, s.Avec("Cotes  (Z)"), 12, 7);
    Session::VerifierVus(c, s.Avec("Réglage pour équation du temps "), 2, 7);
}
