// The study of hour angles (indication 3094) run through the driver: the
// design asked first, the eyelet's hour systems, its hour curves and date
// lines checked against the shadow of the style's tip in 3-D vectors, the
// other designs, and what each leaves changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "banc_accessoires.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "dial/geometrie_3d.h"

using namespace banc_accessoires;

namespace {

// The Sun of an hour angle (degrees, + west) and a declination at latitude
// phi, in the ground frame of g3 (x south, y west, z up).
g3::V3 SoleilHoraire(double phi, double aH, double De) {
    using g3::Rad;
    return {-std::cos(Rad(phi)) * std::sin(Rad(De)) + std::sin(Rad(phi)) * std::cos(Rad(De)) * std::cos(Rad(aH)),
            std::cos(Rad(De)) * std::sin(Rad(aH)),
            std::sin(Rad(phi)) * std::sin(Rad(De)) + std::cos(Rad(phi)) * std::cos(Rad(De)) * std::cos(Rad(aH))};
}

// The number written after `cle` in a comment.
double Valeur(const std::string& commentaire, const std::string& cle) {
    const auto i = commentaire.find(cle);
    return i == std::string::npos ? std::nan("") : LireNombre(commentaire.substr(i + cle.size()));
}

bool LigneDeDate(const PointXY& p) { return p.Commentaire.rfind("  aH = ", 0) == 0; }

// A run of design 10 (eyelet) with the hour system answered.
void Oeilleton(BancAccessoires& b, const std::string& systeme) {
    b.t.dialogues.Saisie(QuestionTypeCadranEtude(), "10").Saisie(QuestionTypeHeureEtude(), systeme);
    b.Lancer(3094);
}

TEST(EtudeAnglesHoraires, DessinsSansCas) {
    // A text that is no number is refused with the French message naming it
    // and the box asked again: cancelled then, nothing is drawn either.
    for (const std::string reponse : {"60", "70", "80", "", "abc", "10.5", "1e999", "-20", "20x6", "-", "12.5.3"}) {
        BancAccessoires b;
        b.t.dialogues.Saisie(QuestionTypeCadranEtude(), reponse);
        const bool refusee = !reponse.empty() && !RefusSaisie(reponse, NombreAttendu{}).empty();
        if (refusee) b.t.dialogues.MessageContenant("« " + reponse + " »").Saisie(QuestionTypeCadranEtude(), "");
        b.e.graphismes.TexteTempsCalcul = "avant";
        b.Lancer(3094);
        EXPECT_TRUE(b.Points().empty()) << reponse;
        EXPECT_EQ(b.Contenu(), "\r\n\r\n\r\n") << reponse;  // the flush ran all the same
        EXPECT_EQ(b.e.graphismes.TexteTempsCalcul, " Temps de calcul :  0 secondes");
        const auto& boite = b.t.dialogues.Journal().at(0);
        EXPECT_EQ(boite.titre, TitreTypeCadranEtude);
        EXPECT_EQ(boite.defaut, "10");
    }
}

TEST(EtudeAnglesHoraires, OeilletonContreLOmbreDuStyle) {
    BancAccessoires b;
    Oeilleton(b, "10");
    const auto p = b.Points();
    ASSERT_GT(p.size(), 300u);
    const g3::Plan plan = g3::PlanDuCadran(-28, 90);
    const double phi = 48.83, u = 30;

    // Date lines: each point is the shadow of the style's tip for the aH and
    // De its comment gives (to 3 decimals).
    int dates = 0;
    for (const PointXY& q : p) {
        if (!LigneDeDate(q)) continue;
        ++dates;
        const double aH = Valeur(q.Commentaire, "aH = "), De = Valeur(q.Commentaire, "De = ");
        const g3::P2 o = g3::OmbreDuStyle(plan, SoleilHoraire(phi, aH, De));
        // The comment's 3 decimals move a far point (a grazing Sun) a little more.
        const double tolerance = 0.02 + 1e-4 * std::hypot(q.x, q.y);
        EXPECT_NEAR(q.x, o.x * u, tolerance) << q.Commentaire;
        EXPECT_NEAR(q.y, o.y * u, tolerance) << q.Commentaire;
        const bool crepuscule = Valeur(q.Commentaire, "Ha = ") < -0.01;  // drawn black by the writer
        EXPECT_EQ(q.Couleur, crepuscule ? 0 : (std::fabs(De) < 1 || std::fabs(De) > 23 ? 12 : 2)) << q.Commentaire;
    }
    EXPECT_GT(dates, 100);

    // Hour curves of true local time: every point of an hour lies on the
    // shadow line of the polar style for that hour.
    int heures = 0;
    for (const PointXY& q : p) {
        if (q.Commentaire.find("Vr L  Az :") == std::string::npos) continue;
        ++heures;
        const double he = LireNombre(q.Commentaire);
        const double aH = (he - 12) * 15;
        const g3::P2 a = g3::OmbreDuStyle(plan, SoleilHoraire(phi, aH, -15));
        const g3::P2 c = g3::OmbreDuStyle(plan, SoleilHoraire(phi, aH, 15));
        EXPECT_LT(g3::DistanceALaDroite({q.x / u, q.y / u}, a, c - a) * u, 0.02) << q.Commentaire;
        EXPECT_EQ(q.Couleur == 9 || q.Couleur == 0, true);  // blue, black at dusk (night rule of the writer)
        EXPECT_EQ(q.Gras, he == 12 ? 2 : (q.Couleur == 0 ? 1 : 1));
    }
    EXPECT_GT(heures, 300);

    // Sub-style, styles and axes close the drawing.
    const std::size_t n = p.size();
    ASSERT_GT(n, 16u);
    const PointXY* fin = &p[n - 16];
    EXPECT_EQ(fin[0].Commentaire, " Sous-stylaire");
    EXPECT_NEAR(fin[1].x, b.e.plan.Xc * u, 1e-4);
    EXPECT_NEAR(fin[1].y, b.e.plan.Yc * u, 1e-4);
    EXPECT_NEAR(fin[2].x, -b.e.plan.Xc * u, 1e-4);
    EXPECT_EQ(fin[3].Commentaire, " Style droit");
    EXPECT_EQ(fin[3].Pointilles, 5);
    EXPECT_EQ(fin[4].Gras, 4);
    // The right style folded down square to the sub-style, one unit long,
    // then the polar style from its tip to the centre.
    const g3::P2 sous = {b.e.plan.Xc, b.e.plan.Yc}, style = {fin[5].x, fin[5].y};
    EXPECT_NEAR(g3::Norme2(style), u, 1e-4);
    EXPECT_NEAR(style.x * sous.x + style.y * sous.y, 0, 1e-4);
    EXPECT_EQ(fin[6].Commentaire, " Style polaire SC ");
    EXPECT_EQ(fin[9].x, fin[6].x);
    EXPECT_EQ(fin[10].Commentaire, " Abscisse xx ");
    EXPECT_EQ(fin[10].x, -300);
    EXPECT_EQ(fin[15].y, 300);
    EXPECT_EQ(fin[15].Pointilles, 2);
    EXPECT_EQ(b.e.graphismes.EnteteEcrit, 0);  // no header on this road
    ComparerAuFichierAttendu(b.Contenu(), "etude_oeilleton_type700_paris.txt");
}

// The hour curves take the 1st, 6th, 11th, 16th, 21st and 26th of each month;
// 1582 had no 6 and 11 October (4 October was followed by 15 October), whose
// Julian days are those of 26 September and 1 October: the noon curve has 70
// points, none drawn twice, and 1583 keeps its 72.
TEST(EtudeAnglesHoraires, AnneeDeLaReforme) {
    for (const auto& [an, points] : {std::pair{1582.0, std::size_t{70}}, {1583.0, std::size_t{72}}}) {
        SCOPED_TRACE(an);
        BancAccessoires b;
        b.e.instant.An = an;
        Oeilleton(b, "10");
        std::vector<std::pair<double, double>> midi;
        for (const PointXY& q : b.Points())
            if (q.Pointilles != 5 && q.Commentaire.find("Vr L  Az :") != std::string::npos &&
                LireNombre(q.Commentaire) == 12)
                midi.emplace_back(q.x, q.y);
        EXPECT_EQ(midi.size(), points);
        std::sort(midi.begin(), midi.end());
        EXPECT_TRUE(std::adjacent_find(midi.begin(), midi.end()) == midi.end()) << "un point dessiné deux fois";
        EXPECT_EQ(b.e.instant.Mo, 13);
        EXPECT_EQ(b.e.instant.Jo, 31);
    }
}

TEST(EtudeAnglesHoraires, SystemesHoraires) {
    struct Cas {
        std::string code;
        std::string label;
        std::vector<int> couleurs;
        double premiere, derniere;  // hours of the first and last curves
    };
    for (const Cas& c : {Cas{"20", " Ita", {2}, 7, 24}, Cas{"30", " Italienne", {13}, 7, 24},
                         Cas{"40", " Baby", {6}, 0, 17}, Cas{"50", "Tempo Romaine..", {10}, 0, 12},
                         Cas{"60", " T. Sidé. ", {10, 0}, 0, 24}, Cas{"70", " TML", {11}, 3, 21},
                         Cas{"80", " UT ", {12}, 3, 21}}) {
        BancAccessoires b;
        Oeilleton(b, c.code);
        std::vector<int> couleurs;
        double premiere = 99, derniere = -1;
        for (const PointXY& q : b.Points()) {
            if (q.Commentaire.find(c.label + "  Az :") == std::string::npos) continue;
            if (q.Couleur != 0 || c.couleurs.size() > 1) {
                if (std::find(couleurs.begin(), couleurs.end(), q.Couleur) == couleurs.end())
                    couleurs.push_back(q.Couleur);
            }
            const double he = LireNombre(q.Commentaire);
            premiere = std::min(premiere, he);
            derniere = std::max(derniere, he);
        }
        std::sort(couleurs.begin(), couleurs.end());
        std::vector<int> attendues = c.couleurs;
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(couleurs, attendues) << c.code;
        EXPECT_LE(c.premiere, premiere) << c.code;
        EXPECT_GE(c.derniere, derniere) << c.code;
        EXPECT_GT(derniere - premiere, 6) << c.code;
        EXPECT_EQ(b.e.instant.Mo, 13);  // the loops' variables left one past their end
        EXPECT_EQ(b.e.instant.Jo, 31);
    }
}

TEST(EtudeAnglesHoraires, SystemeHoraireInconnuDonneLeTempsVrai) {
    BancAccessoires reference;
    Oeilleton(reference, "10");
    for (const std::string reponse : {"90", "", "abc", "1e999", "20x6"}) {
        BancAccessoires b;
        b.t.dialogues.Saisie(QuestionTypeCadranEtude(), "10").Saisie(QuestionTypeHeureEtude(), reponse);
        // No number: refused, the box asked again and cancelled.
        if (!reponse.empty() && !RefusSaisie(reponse, NombreAttendu{}).empty())
            b.t.dialogues.MessageContenant("« " + reponse + " »").Saisie(QuestionTypeHeureEtude(), "");
        b.t.dialogues.Message(MessageTypeHeureEtudeInconnu);
        b.Lancer(3094);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << reponse;
        EXPECT_EQ(b.Contenu(), reference.Contenu()) << reponse;
    }
    // The accepted forms of a code.
    for (const std::string reponse : {" 10,0 ", "+10", "1e1"}) {
        BancAccessoires b;
        b.t.dialogues.Saisie(QuestionTypeCadranEtude(), reponse).Saisie(QuestionTypeHeureEtude(), reponse);
        b.Lancer(3094);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << reponse;
        EXPECT_EQ(b.Contenu(), reference.Contenu()) << reponse;
    }
}

TEST(EtudeAnglesHoraires, LatitudeSansLeverCertainsJours) {
    // At 75 degrees south, on a horizontal dial, the days of June and July
    // have no Sun at noon: the curves skip those dates and start again at
    // the next date of daylight.
    BancAccessoires b;
    b.e.lieu.Phi = -75;
    b.e.plan.Dg = 0;
    b.e.plan.Z = 0;
    Coordonnées_CHE(b.e);
    Oeilleton(b, "10");
    int midi = 0, levees = 0;
    for (const PointXY& q : b.Points()) {
        if (q.Commentaire.find("Vr L  Az :") == std::string::npos) continue;
        // No point of the night (Sun 6 degrees or more below the horizon).
        const auto i = q.Commentaire.find("   h :");
        ASSERT_NE(i, std::string::npos);
        EXPECT_GT(LireNombre(q.Commentaire.substr(i + 6)), -6) << q.Commentaire;
        if (LireNombre(q.Commentaire) != 12) continue;
        if (q.Pointilles == 5) ++levees;
        else ++midi;
    }
    EXPECT_GT(midi, 30);
    EXPECT_LT(midi, 72);  // fewer than the 72 dates of the year
    EXPECT_EQ(levees, 2);  // the line of noon starts again after the winter
}

TEST(EtudeAnglesHoraires, CarrePolaire) {
    BancAccessoires b;
    b.t.dialogues.Saisie(QuestionTypeCadranEtude(), "20");
    b.Lancer(3094);
    const auto p = b.Points();
    ASSERT_FALSE(p.empty());
    ASSERT_EQ(p.size() % 3, 0u);
    const double cx = b.e.plan.Xc * 30, cy = b.e.plan.Yc * 30;
    int bleus = 0;
    for (std::size_t i = 0; i < p.size(); i += 3) {
        EXPECT_EQ(p[i].Pointilles, 5);
        EXPECT_NEAR(p[i].x, cx, 1e-4);
        EXPECT_NEAR(p[i + 1].y, cy, 1e-4);
        // Inside the square: half a unit across, a unit along.
        EXPECT_LE(std::fabs(p[i + 2].x - cx), 15.01);
        EXPECT_LE(std::fabs(p[i + 2].y - cy), 30.01);
        // Blue, or black by the writer's night rule while the Sun is just
        // below the horizon.
        EXPECT_TRUE(p[i + 2].Couleur == 9 || p[i + 2].Couleur == 0);
        EXPECT_EQ(p[i].Couleur, p[i + 2].Couleur);
        bleus += p[i + 2].Couleur == 9;
        EXPECT_EQ(p[i + 2].Commentaire, p[i].Commentaire);
    }
    EXPECT_GT(bleus, 8);
}

TEST(EtudeAnglesHoraires, RupelEtColonneEn2012) {
    struct Cas {
        std::string dessin;
        std::size_t points;
    };
    for (const Cas& c : {Cas{"30", 13 * 14 + 7 * 14}, Cas{"40", 0}}) {
        BancAccessoires b;
        const double xc = b.e.plan.Xc;
        b.t.dialogues.Saisie(QuestionTypeCadranEtude(), c.dessin);
        b.Lancer(3094);
        EXPECT_EQ(b.e.instant.An, 2012) << c.dessin;
        EXPECT_EQ(b.e.lieu.Phi, 48.83);
        EXPECT_EQ(b.e.plan.Dg, -28);
        EXPECT_EQ(b.e.plan.Z, 90);
        EXPECT_EQ(b.e.plan.Xc, xc);
        const auto p = b.Points();
        EXPECT_TRUE(CoordonneesFinies(p));
        if (c.points) {
            EXPECT_EQ(p.size(), c.points);
        }
        if (c.dessin != "40") continue;
        // The column's noon line: width 3 on the meridian, the shadow's drop
        // 2 tan(h) for declinations 0 to 24 at latitude 48.
        std::vector<PointXY> midi;
        for (const PointXY& q : p)
            if (q.Gras == 3) midi.push_back(q);
        ASSERT_EQ(midi.size(), 26u);
        for (std::size_t k = 1; k < midi.size(); ++k) {
            const double de = static_cast<double>(k - 1);
            EXPECT_EQ(midi[k].x, 0);
            EXPECT_NEAR(midi[k].y, de == 0 ? 0 : -2 * std::tan(g3::Rad(42 + de)) * 30, 0.011) << de;
        }
    }
}

TEST(EtudeAnglesHoraires, OzanamRendLUniteDeLUtilisateur) {
    BancAccessoires b;
    b.t.dialogues.Saisie(QuestionTypeCadranEtude(), "50");
    b.Lancer(3094);
    EXPECT_EQ(b.e.dimensions.Unite, 30);  // 50 mm during the study, then the user's unit
    EXPECT_EQ(b.e.lieu.Phi, 48.83);
    EXPECT_EQ(b.e.plan.Dg, -28);
    const auto p = b.Points();
    ASSERT_GT(p.size(), 100u);
    int lignes45 = 0;
    for (const PointXY& q : p) {
        // Each point on the circle of its latitude, drawn at 50 mm a unit.
        const double l = Valeur(q.Commentaire, " Latitude : ");
        const double r = Valeur(q.Commentaire, " Rayon ");
        ASSERT_FALSE(std::isnan(l)) << q.Commentaire;
        EXPECT_NEAR(std::hypot(q.x, q.y), r * 50, 0.26) << q.Commentaire;
        EXPECT_NEAR(r, 0.3 + 0.7 * (l - 30) / 30, 0.006);
        if (q.Couleur == 12) {
            ++lignes45;
            EXPECT_EQ(l, 45);
        }
    }
    EXPECT_GT(lignes45, 10);
}

}  // namespace
