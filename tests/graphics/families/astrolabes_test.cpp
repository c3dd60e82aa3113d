// The astrolabes (types 1000 and 1010): the rete's choice of stars, their
// places against a projection computed here, the symbols and anchors, the
// ecliptic ring and its sign labels, and the shared star arrays refilled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "bodies/etoiles_nommees.h"
#include "bodies/precession.h"
#include "core/sexagesimal.h"
#include "support/fichier_reference.h"

using namespace banc_fami3a12;

namespace {

constexpr double PiT = 3.14159265358979323846;
double Rd(double d) { return d * PiT / 180; }
double Deg(double r) { return r * 180 / PiT; }

// The plate's radius of declination de, for type 1000 (equidistant) or 1010
// (the star's unit vector projected from the opposite pole onto the
// equator), s the sign of the latitude.
double Rayon(int type, double de, double s) {
    if (type == 1000) return (90 - s * de) / 90;
    const double z = s * std::sin(Rd(de));
    return std::cos(Rd(de)) / (1 + z);
}

// The text of the star anchors and sign labels, appended to a golden file.
std::string Ancres(const Banc& b) {
    const auto& t = b.e.dessin.Tables_Etiquettes;
    std::string a;
    char ligne[160];
    for (int r = 0; r <= 150; ++r) {
        if (t.TabDisquesEtoiles.Lire(r, 0, 1) != 1) continue;
        std::snprintf(ligne, sizeof ligne, "étoile %d : %.6f %.6f %.6f nom %.6f %.6f\r\n", r,
                      t.TabDisquesEtoiles.Lire(r, 0, 0), t.TabDisquesEtoiles.Lire(r, 1, 0),
                      t.TabDisquesEtoiles.Lire(r, 2, 0), t.TabNomsEtoilesPos.Lire(r, 0, 0),
                      t.TabNomsEtoilesPos.Lire(r, 1, 0));
        a += ligne;
    }
    for (int s = 1; s <= 12; ++s) {
        const Banc::Ancre c = b.AncreSigne(s, 1);
        std::snprintf(ligne, sizeof ligne, "signe %d : %.6f %.6f %g\r\n", s, c.x, c.y, c.drapeau);
        a += ligne;
    }
    return a;
}

// Answers every box with OK (the point writer warns once a run about the
// comma of a star's name, south of the equator).
struct ToujoursOK final : Dialogues {
    std::vector<std::string> vues;
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        vues.push_back(prompt);
        return Reponse::OK;
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        vues.push_back(prompt);
        return defaut;
    }
};

}  // namespace

// The choice of a star and its disc: magnitude 2.11 is left out, 2.1 drawn
// with 0.52 mm; m <= 0 gets 2.2 mm, 2.0 gets 0.6 mm; north of the equator a
// star 3° north of the limit is left out, 4° drawn; south the mirror; the
// equator's plate is a northern one (its limit -86°, as its entry sets it).
TEST(Astrolabes, ChoixDesEtoiles) {
    struct Cas {
        double phi, de, m;
        bool dessinee;
        double disque;
    } cas[] = {
        {48.83, 10, 2.11, false, 0},  {48.83, 10, 2.1, true, 0.52}, {48.83, 10, 0, true, 2.2},
        {48.83, 10, -1.46, true, 2.2}, {48.83, 10, 2.0, true, 0.6}, {48.83, -41 + 3, 1, false, 0},
        {48.83, -41 + 4, 1, true, 1.4}, {-33.9, 41 - 3, 1, false, 0}, {-33.9, 41 - 4, 1, true, 1.4},
        {0, 80, 1, true, 1.4},          {0, -86 + 3, 1, false, 0},     {0, -86 + 4, 1, true, 1.4},
    };
    for (const Cas& c : cas) {
        const double limite = c.phi > 0 ? -41 : (c.phi < 0 ? 41 : -86);
        EXPECT_EQ(EtoileSurAraignee(c.phi, c.de, limite, c.m), c.dessinee) << c.phi << " " << c.de << " " << c.m;
        if (c.dessinee) {
            EXPECT_NEAR(DiametreDisqueEtoile(c.m), c.disque, 1e-12) << c.m;
        }
    }
}

// Each star drawn stands where the projection puts it: the radius over the
// limit circle's, at right ascension + 90°, x mirrored; the stars drawn are
// exactly those the choice keeps; twelve records a star.
TEST(Astrolabes, PlaceDesEtoiles) {
    for (int type : {1000, 1010}) {
        for (double phi : {48.83, -33.9, 0.5, 65.0}) {
            Banc b;
            b.Type(type, phi);
            ToujoursOK ok;
            b.e.ui = &ok;
            const double U = b.e.dimensions.Unite, lim = b.e.dimensions.De_Limite, s = phi > 0 ? 1 : -1;
            const std::vector<PointXY> r = b.Tracer(3020);
            for (const std::string& v : ok.vues) EXPECT_TRUE(Contient(v, "virgule dans les commentaires")) << v;
            const auto& t = b.e.dessin.Tables_Etiquettes;
            const auto& etoiles = EtoilesNommees();
            int dessinees = 0;
            for (int row = 1; row <= NbEtoilesNommees; ++row) {
                const EtoileNommee& et = etoiles[row - 1];
                const double ad0 = (et.ad[0] + et.ad[1] / 60 + et.ad[2] / 3600) * 15;
                const double sd = (et.de[0] < 0 || et.de[1] < 0 || et.de[2] < 0) ? -1 : 1;
                const double de0 = sd * (std::fabs(et.de[0]) + std::fabs(et.de[1]) / 60 + std::fabs(et.de[2]) / 3600);
                const EtatInstant& i = b.e.instant;
                const PositionPrecessee p = Precession(ad0, de0, i.T1, i.T2, i.T3);
                const bool garde = EtoileSurAraignee(phi, p.De, lim, et.magnitude);
                ASSERT_EQ(t.TabDisquesEtoiles.Lire(row, 0, 1), garde ? 1 : 0) << type << " " << phi << " " << row;
                if (!garde) continue;
                ++dessinees;
                const double rho = Rayon(type, p.De, s) / Rayon(type, lim, s);
                const double x = -rho * std::sin(Rd(p.Ad + 90)) * U, y = s * rho * std::cos(Rd(p.Ad + 90)) * U;
                EXPECT_NEAR(t.TabDisquesEtoiles.Lire(row, 0, 0), x, 0.006) << type << " " << phi << " " << et.nom;
                EXPECT_NEAR(t.TabDisquesEtoiles.Lire(row, 1, 0), -y, 0.006) << type << " " << phi << " " << et.nom;
                EXPECT_NEAR(t.TabDisquesEtoiles.Lire(row, 2, 0), DiametreDisqueEtoile(et.magnitude), 1e-12);
                EXPECT_NEAR(t.TabNomsEtoilesPos.Lire(row, 0, 0), t.TabDisquesEtoiles.Lire(row, 0, 0) - 2, 1e-9);
                EXPECT_NEAR(t.TabNomsEtoilesPos.Lire(row, 1, 0), 1 + t.TabDisquesEtoiles.Lire(row, 1, 0), 1e-9);
            }
            EXPECT_GT(dessinees, 5) << type << " " << phi;
            EXPECT_EQ(r.size(), 12u * dessinees) << type << " " << phi;
            EXPECT_EQ(b.e.astre.ha, 10);
        }
    }
}

// The symbol's four strokes and comments: the star's, the position and
// angles (A), the centre (B).
TEST(Astrolabes, SymboleEtoile) {
    Banc b;
    b.Type(1010);
    const std::vector<PointXY> r = b.Tracer(3020);
    ASSERT_GE(r.size(), 12u);
    EXPECT_TRUE(Contient(r[0].Commentaire, "    étoile :  ")) << r[0].Commentaire;
    EXPECT_TRUE(Contient(r[0].Commentaire, ";  ")) << r[0].Commentaire;
    EXPECT_EQ(r[1].Commentaire.rfind("       aH = ", 0), 0u) << r[1].Commentaire;
    EXPECT_TRUE(Contient(r[1].Commentaire, " Ha =  10")) << r[1].Commentaire;
    EXPECT_EQ(r[2].Commentaire.rfind("       X =", 0), 0u);
    EXPECT_TRUE(Contient(r[2].Commentaire, " ; Centre de l'étoile. "));
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(r[k].Couleur, 12);
        EXPECT_EQ(r[k].Gras, 1);
        EXPECT_EQ(r[k].Pointilles, k % 3 == 0 ? 5 : 0) << k;
    }
    // Strokes 3 and 4 cross at the centre, ±d.
    const double cx = (r[6].x + r[8].x) / 2, cy = r[6].y;
    EXPECT_NEAR((r[9].y + r[11].y) / 2, cy, 0.011);
    EXPECT_NEAR(r[9].x, cx, 0.011);
}

// The sky map's arrays filled (more rows than the named stars, other
// magnitudes) before 5020: the rete is the same as on a fresh state. The
// mirror option of the drawing mirrors the rete too (its stars' anchors at
// -x). Phi = 0 and the poles write finite records.
TEST(Astrolabes, TableauxDuCiel) {
    Banc propre;
    propre.Type(1010);
    propre.Dessiner(3020);
    Banc b;
    b.Type(1010);
    EtatAstres& a = b.e.astres;
    for (std::size_t i = 0; i < a.TabEtoiles.size(); ++i) a.TabEtoiles[i] = {0, 10.0 * i, 50, -1};
    a.NbEtoiles = static_cast<std::int16_t>(a.TabEtoiles.size() - 1);
    b.Dessiner(3020);
    EXPECT_EQ(b.Contenu(), propre.Contenu());

    Banc m;
    m.Type(1010);
    m.e.dessin.InverserX = -1;
    m.Dessiner(3020);
    EXPECT_TRUE(banc_style::SansNonNombre(m.Contenu()));
    const auto& tm = m.e.dessin.Tables_Etiquettes.TabDisquesEtoiles;
    const auto& tp = propre.e.dessin.Tables_Etiquettes.TabDisquesEtoiles;
    int vus = 0;
    for (int r = 1; r <= NbEtoilesNommees; ++r) {
        ASSERT_EQ(tm.Lire(r, 0, 1), tp.Lire(r, 0, 1)) << r;
        if (tp.Lire(r, 0, 1) != 1) continue;
        ++vus;
        EXPECT_NEAR(tm.Lire(r, 0, 0), -tp.Lire(r, 0, 0), 0.011) << r;
        EXPECT_EQ(tm.Lire(r, 1, 0), tp.Lire(r, 1, 0)) << r;
    }
    EXPECT_GT(vus, 5);

    for (double phi : {0.0, 90.0, -90.0}) {
        Banc c;
        c.Type(1000, phi);
        ToujoursOK ok;
        c.e.ui = &ok;
        c.e.dimensions.De_Limite = phi > 0 ? -26 : 26;
        c.Dessiner(3020);
        c.Dessiner(3450);
        EXPECT_TRUE(banc_style::SansNonNombre(c.Contenu())) << phi;
    }
}

// 5560: 73 marks, each in its sign's colour (runs of six from 5° after a
// sign's start), longer at the sign boundaries; λ = -90 written as 270° and
// at the same place as 270; the marks stand at their longitude's angle
// (-(λ + 90)) at their declination's radius, not at their right ascension:
// the gap to the projected ecliptic circle is reported.
TEST(Astrolabes, AnneauEcliptique) {
    for (int type : {1000, 1010}) {
        for (double phi : {48.83, -33.9, 0.5, 65.0}) {
            Banc b;
            b.Type(type, phi);
            const double U = b.e.dimensions.Unite, lim = b.e.dimensions.De_Limite, s = phi > 0 ? 1 : -1;
            const std::vector<PointXY> r = b.Tracer(3450);
            ASSERT_EQ(r.size(), 73u * 3 + 73 * 3) << type << " " << phi;
            const double eps = b.e.astre.Epsi;
            double ecart = 0;
            for (int k = 0; k < 73; ++k) {
                const double lambda = -90 + 5 * k;
                const PointXY* p = &r[3 * k];
                const double de = Deg(std::asin(std::sin(Rd(lambda)) * std::sin(Rd(eps))));
                const double rho = Rayon(type, de, s) / Rayon(type, lim, s);
                const double t = -(lambda + 90);
                EXPECT_NEAR(p[0].x, rho * std::sin(Rd(t)) * U, 0.006) << lambda;
                EXPECT_NEAR(p[0].y, s * rho * std::cos(Rd(t)) * U, 0.006) << lambda;
                const double f = std::fmod(lambda + 360, 30) == 0 ? 0.86 : 0.92;
                EXPECT_NEAR(p[2].x, f * rho * std::sin(Rd(t)) * U, 0.006) << lambda;
                const int couleur = static_cast<int>(std::floor((lambda - 5) / 30)) % 2 == 0 ? 12 : 3;
                EXPECT_EQ(p[0].Couleur, couleur) << lambda;
                const double lvTexte = lambda < 0 ? lambda + 360 : lambda;
                EXPECT_TRUE(Contient(p[0].Commentaire, SexaDm(lvTexte))) << lambda << p[0].Commentaire;
                // The ecliptic point itself, placed as the rete's stars are:
                // at its right ascension + 90°, x mirrored.
                const double ad = Deg(std::atan2(std::cos(Rd(eps)) * std::sin(Rd(lambda)), std::cos(Rd(lambda))));
                const double ex = -rho * std::sin(Rd(ad + 90)) * U, ey = s * rho * std::cos(Rd(ad + 90)) * U;
                ecart = std::max(ecart, std::hypot(p[0].x - ex, p[0].y - ey));
            }
            EXPECT_EQ(r[0].x, r[3 * 72].x);
            EXPECT_EQ(r[0].y, r[3 * 72].y);
            std::printf("  type %d à %g : écart maximal des marques au cercle de l'écliptique projeté %.2f mm\n", type,
                        phi, ecart);
            for (int sg = 1; sg <= 12; ++sg) EXPECT_EQ(b.AncreSigne(sg, 1).drapeau, 1) << sg;
            EXPECT_EQ(b.e.astre.Lv, 338);
        }
    }
}

// The house lines (3960, 3970) on the plates: each line runs on its great
// circle through the north and south points of the horizon, and where that
// circle crosses the plate's limit circle (declination De_Limite) by day,
// the line reaches it, a point written there: the crossings computed here
// with the circle as 3-D vectors, its declination and hour angle put on the
// plate's limit circle. On the equator the samples of the circles fall on
// the limit exactly; just north of it, and elsewhere, between two samples.
TEST(Astrolabes, MaisonsJusquALaLimiteDeLaPlaque) {
    for (int type : {1000, 1010}) {
        for (double phi : {48.83, -33.9, 20.0, 0.0, 0.000001}) {
            for (int indication : {3960, 3970}) {
                Banc b;
                b.Type(type, phi);
                const double U = b.e.dimensions.Unite, lim = b.e.dimensions.De_Limite, s = phi < 0 ? -1 : 1;
                const std::string com = CommentaireSur(b.e.cadran.Catalogue_Indications.Libelle(indication));
                // The house lines' records, which all carry the indication's label.
                b.Dessiner(indication);
                std::vector<PointXY> maisons;
                for (const PointXY& p : b.RecordsDuFichier())
                    if (p.Commentaire == com) maisons.push_back(p);
                const double cp = std::cos(Rd(phi)), sp = std::sin(Rd(phi));
                int croisements = 0;
                for (int k = 1; k <= 12; ++k) {
                    const double B = (k + 2) * -30.0;
                    const double A = indication == 3960
                                         ? B
                                         : Deg(std::atan2(std::sin(Rd(B)), std::cos(Rd(B)) * cp));
                    // The circle's point of parameter P, in (south, west, up):
                    // (-sin P, sin A cos P, cos A cos P); its declination's
                    // sine a sin P + c cos P, against the limit's.
                    const double a = cp, c = std::cos(Rd(A)) * sp, R = std::hypot(a, c);
                    const double q = std::sin(Rd(lim)) / R;
                    if (std::fabs(q) >= 1) continue;
                    const double f = Deg(std::atan2(c, a)), r = Deg(std::asin(q));
                    for (double P : {r - f, 180 - r - f}) {
                        P = std::remainder(P, 360.0);
                        if (P <= -90 || P >= 90) continue;
                        const double v[3] = {-std::sin(Rd(P)), std::sin(Rd(A)) * std::cos(Rd(P)),
                                             std::cos(Rd(A)) * std::cos(Rd(P))};
                        if (Deg(std::asin(v[2])) < -0.99) continue;  // by night: no line
                        const double aH = Deg(std::atan2(v[1], v[0] * sp + v[2] * cp));
                        const double x = U * std::sin(Rd(aH)), y = s * U * std::cos(Rd(aH));
                        double ecart = 1e9;
                        for (const PointXY& p : maisons) ecart = std::min(ecart, std::hypot(p.x - x, p.y - y));
                        EXPECT_LE(ecart, 0.02) << type << " à " << phi << ", " << indication << " maison " << k
                                               << " : limite en (" << x << ", " << y << ")";
                        ++croisements;
                    }
                }
                EXPECT_GT(croisements, 3) << type << " à " << phi << ", " << indication;
            }
        }
    }
}

// Golden files with the anchors, header and fixed clock included, at Paris.
TEST(Astrolabes, FichiersDeReference) {
    Banc b;
    b.Type(1010);
    b.Dessiner(3020);
    b.Dessiner(3450);
    ComparerAuFichierDeReference("graphics", "astrolabe_1010_5020_5560.txt", b.Contenu() + Ancres(b));
}
