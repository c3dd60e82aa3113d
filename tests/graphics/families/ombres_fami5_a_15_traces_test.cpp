// The hour lines that the generators write for the hats (family 7), checked
// point by point against the independent model of dial/geometrie_3d.h: each
// written point lies on the model's line of its hour (the shadow of the
// declared style for that hour angle at some declination of the year),
// within the point file's rounding, at 48.85 N, 35 S and on the equator;
// and the same for the rod cylinder, the spiders and the hour scale of the
// ruler read against a helical wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "banc_fami3_a_12.h"
#include "banc_graphes.h"
#include "core/calendrier.h"
#include "core/soleil.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "graphics/families/cadrans_azimut.h"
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
// its comment gives, at the type's unit; on the equator and just south of
// it too, where the south's sheet is turned to the raised pole.
TEST(OmbresTracees, ChapeauxLignesHoraires) {
    struct Cas {
        int type;
        double unite;
    };
    for (double Phi : {48.85, -35.0, 0.0, -0.000001, -0.5}) {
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
                    case 2145: ombre = ombres_chapeaux::Chinois(s, Phi, 10, m); break;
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

// The Chinese hat's noon line (2145, slope 10 degrees) on the equator and
// just south of it. Its sheet is the cone cut on the lowered pole's side and
// unrolled with the raised pole's side up: a half turn on the ground is
// 180 cos 10 = 177.3 degrees on the sheet, so the sheet of the south is the
// north's turned by that much. At noon the shadow falls on the raised pole's
// side, drawn up the sheet's y axis, or on the other, along the cut, drawn
// on an edge of the sector: every noon Sun that casts the style's shadow on
// the cone has its point, at the model's distance from the apex.
TEST(OmbresTracees, ChapeauChinoisMidiPresDeLEquateur) {
    const double pente = 10, bord = 180 * std::cos(g3::Rad(pente));
    for (double Phi : {0.000001, 0.0, -0.000001, -0.5}) {
        Banc b;
        b.Type(2145, Phi, 0, 0);
        EtatDimensions& d = b.e.dimensions;
        d.Unite = d.Unite_Defaut = 100;
        d.Va1 = pente;
        b.Dessiner(3030);
        std::vector<double> ecrits;
        int surLaCoupe = 0;
        for (const PointXY& p : b.Points(3030)) {
            if (p.Commentaire.find("De :") == std::string::npos) continue;
            if (AngleDuCommentaire(p.Commentaire, "aH  :") != 0) continue;
            const double De = AngleDuCommentaire(p.Commentaire, "De :");
            const g3::V3 s = g3::SoleilHoraire(0, De, Phi);
            g3::V3 q;
            ASSERT_TRUE(g3::HauteurDe(s) > pente && g3::SurLeCone({0, 0, 1}, s, pente, q))
                << "Phi " << Phi << " : point de midi sans ombre sur le cône, De " << De;
            P2 m;
            if (ombres_chapeaux::Chinois(s, Phi, pente, m)) {
                // Up the sheet's y axis, the raised pole's side.
                EXPECT_NEAR(p.x, 0, 0.0051) << "Phi " << Phi << " De " << De;
                EXPECT_NEAR(p.y, m.y * 100, 0.0051) << "Phi " << Phi << " De " << De;
                EXPECT_GE(m.y, 0) << "Phi " << Phi << " De " << De;
            } else {
                // On the cut: on an edge of the sector, as far from the apex.
                ++surLaCoupe;
                const double r = g3::Norme(q) * 100, t = g3::Rad(bord);
                const double ecart = std::min(std::hypot(p.x - r * std::sin(t), p.y - r * std::cos(t)),
                                              std::hypot(p.x + r * std::sin(t), p.y - r * std::cos(t)));
                EXPECT_LE(ecart, 0.0072) << "Phi " << Phi << " De " << De << " (" << p.x << ", " << p.y << ")";
            }
            ecrits.push_back(De);
        }
        int attendus = 0;
        for (double De = -28; De <= 24; De += 0.5) {
            const g3::V3 s = g3::SoleilHoraire(0, De, Phi);
            g3::V3 q;
            if (g3::HauteurDe(s) <= pente + 0.01 || !g3::SurLeCone({0, 0, 1}, s, pente, q)) continue;
            ++attendus;
            EXPECT_NE(std::find(ecrits.begin(), ecrits.end(), De), ecrits.end()) << "Phi " << Phi << " De " << De;
        }
        EXPECT_EQ(static_cast<int>(ecrits.size()), attendus) << "Phi " << Phi;
        // Near the equator about half the year's noon Suns pass on the
        // raised pole's side, their shadows on the cut.
        EXPECT_GT(surLaCoupe, 20) << "Phi " << Phi;
        RecordProperty("midi Phi " + std::to_string(Phi), std::to_string(ecrits.size()));
    }
}

// The converse for the filtering hat (2040), whose brim has slits all
// round: at every whole hour, on days across the year, where the Sun stands
// at least a degree above the horizon, the model's spot lies on the drawn
// line of that hour, within 0.05 mm of one of its segments (the lines are
// drawn every half degree of declination; the dial draws no point beyond
// LimitePointXY units, where a Sun near the zenith of the equator puts the
// spot). The vertical plane its entry forces is no wall of the hat: a Sun
// behind it, early and late in the day, lights the template all the same.
TEST(OmbresTracees, ChapeauFiltrantToutesLesHeuresEclairees) {
    for (double Phi : {48.85, -35.0, 0.0}) {
        Banc b;
        b.Type(2040, Phi, Phi >= 0 ? 0 : 180, 90);
        EtatDimensions& d = b.e.dimensions;
        d.Unite = d.Unite_Defaut = d.Va1 = 30;
        b.Dessiner(3030);
        const std::vector<Ligne> lignes = banc_style::Lignes(b.Points(3030));
        const g3::Plan mur = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
        int cherches = 0, derriere = 0, manquants = 0;
        for (int H = 0; H < 24; ++H) {
            for (double De = -23; De <= 23; De += 2) {
                const V3 s = g3::SoleilHoraire(15.0 * (H - 12), De, Phi);
                P2 m;
                if (s.z < std::sin(g3::Rad(1)) || !ombres_chapeaux::Filtrant(s, Phi, m)) continue;
                if (std::fabs(m.y) > LimitePointXY) continue;
                const P2 q{m.x * d.Unite, m.y * d.Unite};
                double ecart = 1e9;
                for (const Ligne& l : lignes)
                    for (std::size_t i = 1; i < l.size(); ++i)
                        ecart = std::min(ecart, g3::DistanceAuSegment(q, {l[i - 1].x, l[i - 1].y}, {l[i].x, l[i].y}));
                ++cherches;
                derriere += g3::Scal(s, mur.n) < 0;
                if (ecart > 0.05 && ++manquants <= 3)
                    ADD_FAILURE() << "Phi " << Phi << " : " << H << " h, De " << De << " : tache en (" << q.x << ", "
                                  << q.y << "), la ligne tracée la plus proche à " << ecart << " mm";
            }
        }
        EXPECT_EQ(manquants, 0) << "Phi " << Phi << " sur " << cherches;
        EXPECT_GT(derriere, 20) << "Phi " << Phi;  // Suns behind the forced plane were looked for
    }
}

// The hour lines 3030 of the rod cylinder (2060), drawn by its own
// generator at whole declinations: each written point against the shadow
// of its hour's rod tip.
TEST(OmbresTracees, CylindreATigesLignesHoraires) {
    for (double Phi : {48.85, -35.0}) {
        Banc b;
        b.Type(2060, Phi);
        const double U = b.e.dimensions.Unite, longueur = b.e.dimensions.Va1;
        b.Dessiner(3030);
        int compares = 0, ecarts = 0;
        for (const PointXY& p : b.Points(3030)) {
            const std::size_t h = p.Commentaire.find(" H. :  "), d = p.Commentaire.find("De : ");
            if (h == std::string::npos || d == std::string::npos) continue;
            if (p.Couleur == 0 && p.Gras == 1) continue;  // a night point
            const std::string heure = p.Commentaire.substr(h + 7);
            const double He = LireNombre(heure) + LireNombre(heure.substr(heure.find('h') + 1)) / 60;
            const double De = AngleDuCommentaire(p.Commentaire, "De : "), aH = (He - 12) * 15;
            P2 m;
            if (!ombres_cylindre::Tige(g3::SoleilHoraire(aH, De, Phi), aH, Phi, longueur, m)) {
                ADD_FAILURE() << "Phi " << Phi << " : un point où l'ombre manque le cylindre [" << p.Commentaire << "]";
                continue;
            }
            ++compares;
            const double ecart = std::max(std::fabs(p.x - m.x * U), std::fabs(p.y - m.y * U));
            if (ecart > 0.0051 && ++ecarts <= 3)
                ADD_FAILURE() << "Phi " << Phi << " : " << p.x << ", " << p.y << " au lieu de " << m.x * U << ", "
                              << m.y * U << " [" << p.Commentaire << "]";
        }
        EXPECT_EQ(ecarts, 0) << "Phi " << Phi << " sur " << compares;
        EXPECT_GT(compares, 50) << "Phi " << Phi;
    }
}

// The spiders' hour lines 3030 (true local time, one hour a run) on a
// horizontal plane and on the wall facing the equator: each written point
// on the direction of the shadow of a style perpendicular to the plane, for
// the Sun of its hour and of the declination its comment gives (to the
// minute: the direction is taken over the declinations of that minute that
// light the plane or graze it, as the Sun of the equinox grazes the
// equator's wall all day), within the record's rounding across it.
TEST(OmbresTracees, AraigneesLignesHoraires) {
    for (int type : {1600, 1610, 1700}) {
        for (double Phi : {48.85, -35.0, 0.0}) {
            const double equateur = Phi >= 0 ? 0 : 180;
            for (const double Z : {0.0, 90.0}) {
                if (type == 1700 && Z == 0) continue;
                const g3::Plan plan = g3::PlanDuCadran(equateur, Z);
                int compares = 0, ecarts = 0;
                for (double heure : {5.0, 7.0, 9.0, 12.0, 15.0, 17.0, 19.0}) {
                    const double U = 80, aH = (heure - 12) * 15;
                    banc_graphes::Banc b(type, Phi, equateur, Z, U);
                    if (type != 1700) b.d.Saisie(QuestionGrosseurAraignee, "2");
                    b.d.Saisie(QuestionHeuresAzimut, TexteNombre(heure));
                    for (const PointXY& p : b.Dessiner(3030)) {
                        if (p.Commentaire.find("; De :") == std::string::npos || (p.Couleur == 0 && p.Gras == 1))
                            continue;
                        const double De = AngleDuCommentaire(p.Commentaire, "; De :");
                        // The shadow's direction angle over the comment's minute.
                        double bas = 1e9, haut = -1e9;
                        bool eclaire = false;
                        for (double d = De - 0.5 / 60; d <= De + 0.5 / 60 + 1e-9; d += 0.1 / 60) {
                            const V3 s = g3::SoleilHoraire(aH, d, Phi);
                            if (g3::Scal(s, plan.n) < -1e-12) continue;
                            eclaire = true;
                            const P2 o = g3::DirectionOmbre(plan, plan.n, s);
                            const double a = std::atan2(o.y, o.x);
                            bas = std::min(bas, a);
                            haut = std::max(haut, a);
                        }
                        if (!eclaire) {
                            ADD_FAILURE() << type << " Phi " << Phi << " : un point sans soleil [" << p.Commentaire
                                          << "]";
                            continue;
                        }
                        ++compares;
                        const double r = std::hypot(p.x, p.y), marge = 0.0071 / r;
                        double a = std::atan2(p.y, p.x);
                        if (a < bas - marge - 3) a += 2 * std::numbers::pi;  // the same side of the cut
                        if (a > haut + marge + 3) a -= 2 * std::numbers::pi;
                        if ((a < bas - marge || a > haut + marge) && ++ecarts <= 3)
                            ADD_FAILURE() << type << " Phi " << Phi << " Z " << Z << " : " << p.x << ", " << p.y
                                          << " hors des directions " << bas << " à " << haut << " ["
                                          << p.Commentaire << "]";
                    }
                }
                EXPECT_EQ(ecarts, 0) << type << " Phi " << Phi << " Z " << Z << " sur " << compares;
                EXPECT_GT(compares, 50) << type << " Phi " << Phi << " Z " << Z;
            }
        }
    }
}

// The spiders' line of a chosen day (3350) lies on the circle that their
// hour lines (3030) give that day, whatever the season: a day between the
// winter solstice and the spring equinox (its longitude 270..360) included.
// The hour line's radius at a longitude is read between its two nearest
// points (the date scale is linear, folded at the summer solstice on 1610).
TEST(OmbresTracees, AraigneeJourChoisiSurSesLignesHoraires) {
    struct Jour {
        const char *jour, *mois;
    };
    for (int type : {1600, 1610}) {
        for (double Phi : {48.85, -35.0, 0.0}) {
            for (const Jour j : {Jour{"15", "2"}, Jour{"21", "6"}, Jour{"15", "11"}}) {
                SCOPED_TRACE(std::to_string(type) + " Phi " + std::to_string(Phi) + " " + j.jour + "/" + j.mois);
                const double U = 80;
                banc_graphes::Banc b(type, Phi, 0, 0, U);
                b.d.Saisie(QuestionGrosseurAraignee, "2").Saisie(QuestionHeuresAzimut, "12");
                std::vector<std::pair<double, double>> annee;  // (Lv, radius)
                for (const PointXY& p : b.Dessiner(3030))
                    if (p.Commentaire.find("; Lv =") != std::string::npos)
                        annee.push_back({LireNombre(p.Commentaire.substr(p.Commentaire.find("; Lv =") + 6)),
                                         std::hypot(p.x, p.y) / U});
                ASSERT_GT(annee.size(), 30u);
                b.d.Saisie(" Heure UT ? ", "12")
                    .Saisie(" Jour dans le mois ? ", j.jour)
                    .Saisie(" Mois ? ", j.mois)
                    .SaisieContenant("Préférer", "2026")
                    .SaisieContenant(" Du Jour : ", "")
                    .MessageContenant(" Date double : ");
                const std::vector<PointXY> jour = b.Dessiner(3350);
                ASSERT_GT(jour.size(), 20u);
                // The day's longitude on the year of the hour lines, -90..270.
                b.e.instant.Jo = LireNombre(j.jour);
                b.e.instant.Mo = LireNombre(j.mois);
                b.e.instant.An = 2026;
                b.e.instant.He = 12;
                JourJulien(b.e);
                Ephemerides(b.e);
                const double Lv = b.e.astre.Lv > 270 ? b.e.astre.Lv - 360 : b.e.astre.Lv;
                std::pair<double, double> avant{-1e9, 0}, apres{1e9, 0};
                for (const auto& a : annee) {
                    if (a.first <= Lv && a.first > avant.first) avant = a;
                    if (a.first >= Lv && a.first < apres.first) apres = a;
                }
                ASSERT_LT(apres.first - avant.first, 20);
                const double r = apres.first == avant.first
                                     ? avant.second
                                     : avant.second + (apres.second - avant.second) * (Lv - avant.first) /
                                                          (apres.first - avant.first);
                for (std::size_t i = 1; i < jour.size(); ++i)
                    EXPECT_NEAR(std::hypot(jour[i].x, jour[i].y), r * U, 0.02) << jour[i].Commentaire;
            }
        }
    }
}

// The monofilar dial's noon line (1630, one wire along the wall's y axis one
// unit above it) on the equator: on a wall of declination Dg the noon Sun's
// light is in the meridian plane, and the wire's shadow falls at -tan(Dg)
// units, whatever the date and the side the Sun stands. At the equinox the
// noon Sun stands at the zenith, along the wire, and the shadow has no
// direction: no point is written for that Sun, even where the Sun behind
// the wall is drawn on request. Each written point is traced back to the
// Sun its computation was given.
TEST(OmbresTracees, MonofilaireLigneDeMidiALEquateur) {
    const double U = 100;
    for (double Dg : {0.0, -28.0, 35.0, 133.7}) {
        for (int sousPlan : {0, -1}) {
            SCOPED_TRACE("Dg " + std::to_string(Dg) + " soleil sous le plan " + std::to_string(sousPlan));
            banc_graphes::Banc b(1630, 0, Dg, 90, U);
            b.e.dessin.SoleilSousPlan = sousPlan;
            b.d.Saisie(QuestionHeuresAzimut, "12");
            struct Calcul {
                double x, y;
                V3 soleil;
            };
            std::vector<Calcul> calculs;
            EnregistrerCalculFamille(b.e, 11, [&](Etat& et) {
                Calcul_xy_Fami11(et);
                calculs.push_back({Arrondi(et.point.Xk * U, 2), Arrondi(et.point.Yk * U, 2),
                                   g3::SoleilHoraire(et.astre.aH, et.astre.De, 0)});
            });
            int midi = 0, zenith = 0;
            for (const PointXY& p : b.Dessiner(3030)) {
                if (p.Commentaire.find("; Lv =") == std::string::npos) continue;
                ++midi;
                EXPECT_NEAR(p.x, -std::tan(g3::Rad(Dg)) * U, 0.0051) << p.Commentaire;
                for (const Calcul& c : calculs) {
                    if (c.x != p.x || c.y != p.y || c.soleil.z < std::cos(g3::Rad(0.001))) continue;
                    ++zenith;
                    ADD_FAILURE() << "point du Soleil au zénith (" << p.x << ", " << p.y << ") [" << p.Commentaire
                                  << "]";
                }
            }
            EXPECT_EQ(zenith, 0);
            EXPECT_GT(midi, 100);
        }
    }
}

// The ruler with a helical style (1750), its hour scale 5060. The declared
// style: a polar plane facing the equator; a wire wound on a cylinder of
// radius 1 whose axis is the ruler's centre line, a quarter turn from the
// plane (at the side) up to the top, climbing 3 units along the axis for
// the quarter turn, turned to the Sun's side (the scale serves the morning
// and the afternoon alike). The hour is read where the wire's shadow
// crosses the centre line; the ruler slides along the axis to be set for
// the day, so that over a day, the tick of each lit hour minus the place
// of that hour's crossing (along the axis, the way the wire climbs) must be
// one constant, within the ticks' rounding. The ruler's line and its
// setting marks (5060, 6510) are frames, not shadows.
TEST(OmbresTracees, RegletteAStyleHelicoidal) {
    for (double Phi : {48.85, -35.0, 5.0, 0.0, 70.0, -70.0}) {
        Banc b;
        b.Type(1750, Phi);
        const double U = b.e.dimensions.Unite;
        const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
        const V3 pole = g3::PoleNord(Phi);
        ASSERT_LT(std::fabs(g3::Scal(pole, pl.n)), 1e-6) << "plan non polaire, Phi " << Phi;
        const V3 travers = g3::Unitaire(g3::Vect(pole, pl.n));
        std::vector<std::pair<double, double>> graduations;  // (hour angle, y in mm)
        for (const PointXY& p : b.Tracer(3030)) {
            const std::size_t h = p.Commentaire.find(" H. :  ");
            if (h == std::string::npos || p.x != 0 || p.Pointilles != 5) continue;
            const std::string heure = p.Commentaire.substr(h + 7);
            const double He = LireNombre(heure) + LireNombre(heure.substr(heure.find('h') + 1)) / 60;
            graduations.push_back({(He - 12) * 15, p.y});
        }
        ASSERT_GT(graduations.size(), 40u) << "Phi " << Phi;
        int jours = 0;
        for (double Lv : {-91.0, -90.0, -89.0, -1.0, 0.0, 1.0, 89.0, 90.0, 91.0, 179.0, 180.0, 181.0}) {
            const double De = g3::Deg(std::asin(std::sin(g3::Rad(Lv)) * std::sin(g3::Rad(23.44))));
            double bas = 1e9, haut = -1e9;
            int lues = 0;
            for (const auto& [aH, y] : graduations) {
                const V3 s = g3::SoleilHoraire(aH, De, Phi);
                if (s.z < 0 || g3::Scal(s, pl.n) <= 1e-9) continue;
                const V3 cote = (g3::Scal(s, travers) >= 0 ? 1 : -1) * travers;
                // The wire's point at the angle a (degrees) above the plane.
                const auto fil = [&](double a) {
                    return (a / 30) * pole + std::cos(g3::Rad(a)) * cote + std::sin(g3::Rad(a)) * pl.n;
                };
                const auto surLAxe = [&](double a) { return g3::Scal(g3::Ombre(pl, fil(a), s), cote); };
                double g = 0, d = 90;
                for (int i = 0; i < 80; ++i) {
                    const double m = (g + d) / 2;
                    (surLAxe(m) > 0 ? g : d) = m;
                }
                const double le_long = g3::Scal(g3::Ombre(pl, fil((g + d) / 2), s), pole);
                const double reste = y - le_long * U;
                bas = std::min(bas, reste);
                haut = std::max(haut, reste);
                ++lues;
            }
            if (lues < 2) continue;
            ++jours;
            EXPECT_LE(haut - bas, 0.0101) << "Phi " << Phi << " Lv " << Lv << " sur " << lues << " heures";
        }
        EXPECT_GE(jours, 8) << "Phi " << Phi;
    }
}

// The ruler on the equator, at a unit of 100 mm: its polar plane is the one
// that faces the sky (declination 0, inclination 0), so every quarter hour
// of the day has its tick, 6 h 15 to 17 h 45 included, the 9 h tick at
// -150 mm. On a plane facing down (inclination 180) only the ticks of a Sun
// on the horizon were left, 5 h 45 and 6 h.
TEST(OmbresTracees, RegletteAStyleHelicoidalALEquateur) {
    Banc b;
    b.Type(1750, 0);
    EXPECT_EQ(b.e.plan.Dg, 0);
    EXPECT_EQ(b.e.plan.Z, 0);
    b.e.dimensions.Unite = 100;
    int quarts = 0;
    bool neuf = false;
    for (const PointXY& p : b.Tracer(3030)) {
        const std::size_t h = p.Commentaire.find(" H. :  ");
        if (h == std::string::npos || p.x != 0 || p.Pointilles != 5) continue;
        const std::string heure = p.Commentaire.substr(h + 7);
        const double He = LireNombre(heure) + LireNombre(heure.substr(heure.find('h') + 1)) / 60;
        quarts += He > 6 && He < 18;
        if (He == 9) {
            neuf = true;
            EXPECT_EQ(p.y, -150);
        }
    }
    EXPECT_EQ(quarts, 47);
    EXPECT_TRUE(neuf);
}
