// The hour lines that the generators write for the hats (family 7), checked
// point by point against the independent model of dial/geometrie_3d.h: each
// written point lies on the model's line of its hour (the shadow of the
// declared style for that hour angle at some declination of the year),
// within the point file's rounding, at 48.85 N, 35 S and on the equator.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "core/textes.h"
#include "dial/geometrie_3d.h"
#include "dial/ombres_fami5_a_15_modeles.h"

using namespace banc_fami3a12;

namespace {

using g3::P2;
using g3::V3;

// An angle of a comment, "-23° 26'" (or "-0° 30'"), after `cle`, in degrees.
double AngleDuCommentaire(const std::string& c, const std::string& cle) {
    const std::string t = c.substr(c.find(cle) + cle.size());
    const std::size_t d = t.find("°");
    const double degres = std::fabs(LireNombre(t.substr(0, d))), minutes = LireNombre(t.substr(d + 2));
    return (t.substr(0, d).find('-') != std::string::npos ? -1 : 1) * (degres + minutes / 60);
}

}  // namespace

// The hour lines 3030 of the hats, drawn by the shared point-style
// generator: each written point (night points aside, whose Sun is under the
// horizon) against the model's shadow for the hour angle and declination
// its comment gives, at the type's unit.
TEST(OmbresTracees, ChapeauxLignesHoraires) {
    struct Cas {
        int type;
        double unite;
    };
    for (double Phi : {48.85, -35.0, 0.0}) {
        const double equateur = Phi >= 0 ? 0 : 180;
        for (const Cas c : {Cas{2000, 20}, Cas{2040, 30}, Cas{2145, 15}, Cas{1200, 50}}) {
            Banc b;
            b.Type(c.type, Phi, c.type == 2040 ? equateur : 0, c.type == 2040 ? 90 : 0);
            EtatDimensions& d = b.e.dimensions;
            d.Unite = d.Unite_Defaut = c.unite;
            if (c.type == 2040) d.Va1 = c.unite;
            if (c.type == 2145) d.Va1 = 10;
            if (c.type == 1200) d.Va2 = 0.5;
            b.Dessiner(3030);
            int compares = 0, ecarts = 0;
            for (const PointXY& p : b.Points(3030)) {
                if (p.Commentaire.find("De :") == std::string::npos) continue;
                if (p.Couleur == 0 && p.Gras == 1) continue;  // a night point
                const double De = AngleDuCommentaire(p.Commentaire, "De :");
                const double aH = AngleDuCommentaire(p.Commentaire, "aH  :");
                const V3 s = g3::SoleilHoraire(aH, De, Phi);
                P2 m;
                bool ombre = false;
                switch (c.type) {
                    case 2000: ombre = ombres_chapeaux::Cavite(s, Phi, m); break;
                    case 2040: ombre = ombres_chapeaux::Filtrant(s, Phi, m); break;
                    case 2145: ombre = ombres_chapeaux::Chinois(s, 10, m); break;
                    default: ombre = ombres_chapeaux::Plume(s, 0.5, m); break;
                }
                if (!ombre) continue;
                ++compares;
                // Each coordinate within the record's rounding to 0.01 mm.
                const double ecart = std::max(std::fabs(p.x - m.x * c.unite), std::fabs(p.y - m.y * c.unite));
                if (ecart > 0.0051 && ++ecarts <= 3)
                    ADD_FAILURE() << c.type << " Phi " << Phi << " : " << p.x << ", " << p.y << " au lieu de "
                                  << m.x * c.unite << ", " << m.y * c.unite << " [" << p.Commentaire << "]";
            }
            EXPECT_EQ(ecarts, 0) << c.type << " Phi " << Phi << " sur " << compares;
            EXPECT_GT(compares, 100) << c.type << " Phi " << Phi;
        }
    }
}
