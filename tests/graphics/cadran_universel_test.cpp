// The universal dial with latitude lines: its questions and how long their
// answers last, the range and order of the latitudes, the shapes, the size
// coefficient, the single latitude, and the hour lines of shape 0 against an
// independent 3-D model of each latitude's hour plane.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_generateurs.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "dial/geometrie_3d.h"
#include "graphics/prisme_universel_huit.h"

using namespace banc_generateurs;

namespace {

const std::string ExtraitForme = " 0 : H. sinueuses contemporaines";
const std::string ExtraitLatitude = "Voulons-nous une ligne d'une seule latitude";
const std::string ExtraitStyle = "Voulons-nous  un dessin du style";

// The dial on a horizontal plane at Paris, or on another plane.
struct BancUniversel : Banc {
    explicit BancUniversel(double Phi = 48.83) { Horizontal(380, Phi); }
    // The three questions answered (and the message for a zero coefficient).
    void Questions(const std::string& forme, const std::string& coef, int oui) {
        Repondre(ExtraitForme, forme);
        if (LireNombreTape(Repondre("Coeficient de taille", coef)).value_or(0) == 0)
            t.dialogues.Message(MessageCoefficientNul);
        t.dialogues.MessageContenant("Voulons-nous conserver", oui);
        t.dialogues.MessageContenant("Option 9 ou 10");
    }
    // The answer given to a box; one that is no number is refused, and the
    // box then cancelled: the answer that counts. A number followed by
    // letters is refused for its letters, a text without a number as such.
    std::string Repondre(const std::string& extrait, const std::string& texte) {
        t.dialogues.SaisieContenant(extrait, texte);
        if (texte.empty() || LireNombreTape(texte)) return texte;
        const std::size_t lettres = texte.find_first_not_of("+-0123456789.,");
        t.dialogues
            .MessageContenant(lettres == 0 ? "« " + texte + " » n'est pas un nombre"
                                           : "« " + texte + " » : « " + texte.substr(lettres) +
                                                 " » ne convient pas après le nombre")
            .SaisieContenant(extrait, "");
        return "";
    }
};

// The lines of the file whose records' comments begin with `debut`: each
// starts at a pen-up record (not kept, the next record repeats it).
std::vector<std::vector<PointXY>> Lignes(const std::vector<PointXY>& v, const std::string& debut) {
    std::vector<std::vector<PointXY>> r;
    for (const PointXY& p : v) {
        if (p.Commentaire.rfind(debut, 0) != 0) continue;
        if (p.Pointilles == 5) {
            r.emplace_back();
            continue;
        }
        if (!r.empty()) r.back().push_back(p);
    }
    return r;
}
// The hour line of hour h (its records carry " H. vr . : " and the hour).
std::vector<PointXY> LigneHoraire(const std::vector<PointXY>& v, double h) {
    for (const auto& l : Lignes(v, " H. vr . : " + SexaHm(h)))
        if (!l.empty()) return l;
    return {};
}
bool PourLatitude(const PointXY& p, double L) {
    return p.Commentaire.find(" Latitude : " + SexaDm(L) + " ") != std::string::npos;
}

g3::V3 Equateur(double Phi, double H) {
    const g3::V3 sud{std::sin(g3::Rad(Phi)), 0, std::cos(g3::Rad(Phi))}, ouest{0, 1, 0};
    return std::cos(g3::Rad(H)) * sud + std::sin(g3::Rad(H)) * ouest;
}
// The shadow's direction of the polar style at latitude Phi on the plane.
g3::P2 DirectionHoraire(const g3::Plan& pl, double Phi, double H) {
    const g3::V3 q = Equateur(Phi, H);
    g3::V3 d = g3::Vect(pl.n, g3::Vect(g3::PoleNord(Phi), q));
    if (g3::Scal(d, q) > 0) d = -1 * d;
    return g3::DansLePlan(pl, d);
}
double AngleEntre(g3::P2 a, g3::P2 b) { return g3::Deg(std::atan2(g3::Vect2(a, b), a.x * b.x + a.y * b.y)); }

}  // namespace

// Shape 0: each hour line crosses the latitude circles, latitude L on the
// circle of its rank over 70; the direction at each latitude is the hour
// line of a polar style at that latitude (model). The order follows the
// answer: latitude 20 inside, or 70 inside.
TEST(CadranUniversel, Forme0SelonLeModele) {
    struct Cas {
        int oui;
        double interieure, exterieure;
    };
    for (const Cas c : {Cas{Reponse::Oui, 20, 70}, Cas{Reponse::Non, 70, 20}}) {
        SCOPED_TRACE(c.interieure);
        BancUniversel b;
        const double U = b.e.dimensions.Unite;
        b.Questions("0", "1", c.oui);
        b.Dessiner(3030);
        EXPECT_EQ(b.e.graphismes.PrismeUniversel.SensLatitudes < 0, c.oui == Reponse::Oui);
        const auto v = b.Points();
        const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
        for (int h = 7; h <= 17; ++h) {
            SCOPED_TRACE(std::to_string(h) + " h");
            const auto l = LigneHoraire(v, h);
            ASSERT_EQ(l.size(), 51u);
            EXPECT_TRUE(PourLatitude(l.front(), c.interieure));
            EXPECT_TRUE(PourLatitude(l.back(), c.exterieure));
            for (std::size_t i = 0; i < l.size(); ++i) {
                const double L =
                    c.interieure < c.exterieure ? 20.0 + static_cast<double>(i) : 70.0 - static_cast<double>(i);
                const g3::P2 p{l[i].x, l[i].y};
                EXPECT_NEAR(g3::Norme2(p), (20 + static_cast<double>(i)) / 70 * U, 0.01) << L;
                EXPECT_NEAR(AngleEntre(DirectionHoraire(pl, L, (h - 12) * 15.0), p), 0, 0.03) << L;
                EXPECT_EQ(l[i].Couleur, 9);
                EXPECT_EQ(l[i].Gras, h == 12 ? 2 : 1);
            }
            // The numeral beyond the last point of the line.
            const auto a = AncreHoraire(b.e, h, 0);
            ASSERT_TRUE(a);
            EXPECT_NEAR(a->x, 1.1 * l.back().x, 1e-9);
            EXPECT_NEAR(a->y, 1.1 * l.back().y, 1e-9);
        }
    }
}

// The shapes' sizes on the noon line and shape 4's square-root rule at 6 h
// and 18 h, latitude by latitude (Psi of a horizontal plane is the
// latitude); shape 5's wider range.
TEST(CadranUniversel, FormesEtTailles) {
    struct Cas {
        const char* forme;
        double heure;
        double mini, maxi;
        double (*xAttendu)(double L);
        double (*yAttendu)(double L);
    };
    auto zero = [](double) { return 0.0; };
    const std::vector<Cas> cas = {
        {"3", 12, 20, 70, zero, [](double) { return 0.8 / 3; }},
        {"4", 12, 20, 70, zero, [](double) { return 1.0; }},
        {"4", 6, 20, 70, [](double L) { return std::sin(g3::Rad(L)); }, zero},
        {"4", 18, 20, 70, [](double L) { return std::sin(g3::Rad(L)); }, zero},
        {"5", 12, 5, 85, zero, [](double L) { return std::sin(g3::Rad(L)) / 3; }},
        {"6", 12, 20, 70, zero, [](double L) { return 1 / std::cos(g3::Rad(L)) / 6; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string("forme ") + c.forme + " à " + std::to_string(c.heure));
        BancUniversel b;
        const double U = b.e.dimensions.Unite;
        // From the smallest latitude: shapes 1, 2, 3 and 7 answer No for it, the others Yes.
        const bool commeTrois = std::string(c.forme) == "3";
        b.Questions(c.forme, "1", commeTrois ? Reponse::Non : Reponse::Oui);
        b.Dessiner(3030);
        const auto l = LigneHoraire(b.Points(), c.heure);
        ASSERT_EQ(l.size(), static_cast<std::size_t>(c.maxi - c.mini + 1));
        for (std::size_t i = 0; i < l.size(); ++i) {
            const double L = c.mini + static_cast<double>(i);
            EXPECT_TRUE(PourLatitude(l[i], L)) << L;
            EXPECT_NEAR(std::fabs(l[i].x), c.xAttendu(L) * U, 0.011) << L;
            EXPECT_NEAR(std::fabs(l[i].y), c.yAttendu(L) * U, 0.011) << L;
        }
    }
}

// The light drawing keeps 30 to 60 degrees whatever the shape, and says so.
TEST(CadranUniversel, DessinAllege) {
    for (const char* forme : {"0", "5"}) {
        BancUniversel b;
        b.e.cadran.lignes.Allege = -1;
        b.t.dialogues.SaisieContenant(ExtraitForme, forme);
        b.t.dialogues.SaisieContenant("Coeficient de taille", "1");
        b.t.dialogues.MessageContenant("Voulons-nous conserver", Reponse::Oui);
        b.t.dialogues.Message("Option 9 ou 10" + CrLf + "Latitudes de 30 à 60,  60  couleur  magenta");
        b.Dessiner(3030);
        const auto l = LigneHoraire(b.Points(), 12);
        ASSERT_EQ(l.size(), 31u);
        EXPECT_TRUE(PourLatitude(l.front(), 30));
        EXPECT_TRUE(PourLatitude(l.back(), 60));
    }
}

// The latitude lines and the styles, for the whole set or one latitude:
// which latitudes, in which colour and width.
TEST(CadranUniversel, UneSeuleLatitudeOuToutes) {
    struct Attendu {
        double L;
        int couleur, gras;
    };
    struct Cas {
        std::string reponse;
        std::string texteGarde;
        std::vector<Attendu> lignes;
    };
    const std::vector<Cas> cas = {
        {"90", "70", {{70, 6, 3}}},
        {"3", "20", {{20, 6, 3}}},
        {"", "45", {{45, 6, 3}}},
        {"abc", "45", {{45, 6, 3}}},  // refused, then cancelled
        {"52.5", "52.5", {{52.5, 6, 3}}},
        {" 52,5 ", " 52.5", {{52.5, 6, 3}}},
        {"52° 30'", " 52.5", {{52.5, 6, 3}}},  // as the program writes places
        {"+30", "+30", {{30, 6, 3}}},
        {"toutes", "45", {{45, 6, 3}}},  // refused, then cancelled
        {ToutesLatitudes,
         ToutesLatitudes,
         {{20, 9, 1},
          {25, 10, 1},
          {30, 9, 1},
          {35, 10, 1},
          {40, 9, 1},
          {45, 12, 2},
          {50, 9, 1},
          {55, 10, 1},
          {60, 9, 1},
          {65, 10, 1},
          {70, 13, 2}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("« " + c.reponse + " »");
        BancUniversel b;
        b.Questions("0", "1", Reponse::Oui);
        b.t.dialogues.SaisieContenant(ExtraitLatitude, c.reponse);
        if (c.reponse == "abc" || c.reponse == "toutes")
            b.t.dialogues.MessageContenant("« " + c.reponse + " » n'est pas un nombre")
                .SaisieContenant(ExtraitLatitude, "");
        b.Dessiner(3480);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.graphismes.PrismeUniversel.TexteLatitudeChoisie, c.texteGarde);
        const auto lignes = Lignes(b.Points(), " Latitude : ");
        std::vector<Attendu> vues;
        for (const auto& l : lignes) {
            ASSERT_FALSE(l.empty());
            for (const Attendu& a : c.lignes)
                if (PourLatitude(l.front(), a.L) && (vues.empty() || vues.back().L != a.L))
                    vues.push_back({a.L, l.front().Couleur, l.front().Gras});
        }
        ASSERT_EQ(vues.size(), c.lignes.size());
        for (std::size_t i = 0; i < vues.size(); ++i) {
            EXPECT_EQ(vues[i].L, c.lignes[i].L);
            EXPECT_EQ(vues[i].couleur, c.lignes[i].couleur) << vues[i].L;
            EXPECT_EQ(vues[i].gras, c.lignes[i].gras) << vues[i].L;
        }

        // The styles take the same answers; their tens are in colour 6.
        b.t.dialogues.SaisieContenant(ExtraitStyle, c.reponse);
        if (c.reponse == "abc" || c.reponse == "toutes")
            b.t.dialogues.MessageContenant("« " + c.reponse + " » n'est pas un nombre").SaisieContenant(ExtraitStyle, "");
        b.Dessiner(4340);
        const auto styles = Commencant(b.Points(), " Style polaire Phi : ");
        std::size_t n = 0;
        for (const PointXY& p : styles) {
            if (p.Pointilles != 5) continue;
            const Attendu& a = c.lignes[n++];
            EXPECT_NE(p.Commentaire.find(SexaDm(a.L)), std::string::npos) << a.L;
            EXPECT_EQ(p.Couleur, a.couleur == 9 ? 6 : a.couleur) << a.L;
            EXPECT_EQ(p.Gras, a.gras) << a.L;
        }
        EXPECT_EQ(n, c.lignes.size());
    }
}

// The styles of one latitude: the folded triangle against the model of
// that latitude's polar axis on the plane.
TEST(CadranUniversel, StyleDUneLatitude) {
    BancUniversel b;
    const double U = b.e.dimensions.Unite;
    b.Questions("0", "1", Reponse::Oui);
    b.t.dialogues.SaisieContenant(ExtraitStyle, "40");
    b.Dessiner(4340);
    const auto v = b.Points();
    const std::size_t i = Indice(v, " Style polaire Phi : " + SexaDm(40));
    ASSERT_LT(i + 4, v.size());
    const g3::P2 tete{v[i + 2].x, v[i + 2].y}, pied{v[i + 3].x, v[i + 3].y};
    const g3::Plan pl = g3::PlanDuCadran(b.e.plan.Dg, b.e.plan.Z);
    // The sub-style is the polar axis seen on the plane; the polar style
    // rises at the latitude on a horizontal plane.
    EXPECT_NEAR(std::sin(g3::Rad(AngleEntre(g3::DansLePlan(pl, g3::PoleNord(40)), pied))), 0, 1e-3);
    EXPECT_NEAR(std::fabs(AngleEntre(pied, tete)), 40, 0.01);
    EXPECT_NEAR(g3::Norme2(pied), 1.2 * U, 0.01);
    const auto S = AncreLettre(b.e, 'S'), G = AncreLettre(b.e, 'G'), C = AncreLettre(b.e, 'C');
    ASSERT_TRUE(S && G && C);
    EXPECT_NEAR(S->x, 1.01 * tete.x, 1e-9);
    EXPECT_NEAR(S->y, -1.01 * tete.y, 1e-9);
    EXPECT_NEAR(G->x, 1.01 * pied.x, 1e-9);
    EXPECT_EQ(C->x, 0);
}

// The three questions are asked once; an erase of the point file asks them
// again; the latitude of the place and the plane's angles are given back.
TEST(CadranUniversel, QuestionsUneFoisEtLatitudeRendue) {
    BancUniversel b;
    const EtatPlan plan = b.e.plan;
    b.Questions("4", "2", Reponse::Non);
    b.e.cadran.Numéro_Indication = 3030;
    Cadran_Universel_Latitudes(b.e);  // the generator alone, without the driver's restore
    EXPECT_EQ(b.e.lieu.Phi, 48.83);
    EXPECT_EQ(b.e.plan.Psi, plan.Psi);
    EXPECT_EQ(b.e.plan.Ro, plan.Ro);
    EXPECT_EQ(b.e.instant.He, 24);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.UniverselDejaDemande, -1);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.CoefTailleUniverselle, 2);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.FormeUniverselle, 4);
    Cadran_Universel_Latitudes(b.e);  // nothing asked
    ASSERT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(b.t.dialogues.Journal().size(), 4u);

    Fichier_XY_Ecrire(b.e);
    Fichier_XY_Effacer(b.e);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.UniverselDejaDemande, 0);
    // Asked again, the shape kept proposed.
    b.Questions("1", "1", Reponse::Oui);
    Cadran_Universel_Latitudes(b.e);
    ASSERT_EQ(b.t.dialogues.Journal().size(), 8u);
    EXPECT_EQ(b.t.dialogues.Journal()[0].defaut, "0 ");
    EXPECT_EQ(b.t.dialogues.Journal()[4].defaut, "4");
    EXPECT_EQ(b.t.dialogues.Journal()[5].defaut, "1  ");
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.FormeUniverselle, 1);
}

// What passes to the next action of the user: the answers with the flag that
// they were asked, for their dial; the run's range of latitudes and shape 1's
// noon radii are the run's own and do not.
TEST(CadranUniversel, SeulesLesReponsesPassentALActionSuivante) {
    BancUniversel b;
    b.e.cadran.Numéro_Indication = 3030;
    b.e.cadran.lignes.Allege = -1;
    b.Questions("1", "1", Reponse::Non);
    TraceUniversel trace;
    ExecuterAction(b.e, [&] {
        Cadran_Universel_Latitudes(b.e);
        trace = b.e.graphismes.UniverselDuTrace;
    });
    ASSERT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(trace.LatitudeMini, 30);
    EXPECT_NE(trace.RayonLatMini, 0);
    EXPECT_EQ(b.e.graphismes.UniverselDuTrace, TraceUniversel{});
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.UniverselDejaDemande, -1);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.FormeUniverselle, 1);
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.Cadran, CadranEnVigueur(b.e));
}

// The answers are the dial's: for another dial (here another unit segment)
// the questions are asked again from the first proposals; back on the first
// dial, they are asked again too, the answers of the last dial being kept.
TEST(CadranUniversel, QuestionsReposeesPourUnAutreCadran) {
    BancUniversel b;
    b.e.cadran.Numéro_Indication = 3030;
    b.Questions("4", "2", Reponse::Non);
    Cadran_Universel_Latitudes(b.e);
    b.e.dimensions.Unite = 40;
    b.Questions("1", "1", Reponse::Oui);
    Cadran_Universel_Latitudes(b.e);
    ASSERT_TRUE(b.t.dialogues.Epuise());
    const auto& j = b.t.dialogues.Journal();
    ASSERT_EQ(j.size(), 8u);
    EXPECT_EQ(j[4].defaut, "0 ") << "the shape of the other dial is not proposed";
    EXPECT_EQ(b.e.graphismes.PrismeUniversel.FormeUniverselle, 1);
    Cadran_Universel_Latitudes(b.e);  // the same dial: nothing asked
    EXPECT_EQ(j.size(), 8u);
}

// Bad answers: an empty shape is shape 0 (an empty text becomes "0 "), a
// lettered one is refused and the box cancelled, one outside 0..7 only
// mirrors the ring point into its quadrant; a zero or empty coefficient is
// refused for 1, a lettered one refused and the box cancelled (0, so 1), a
// negative one mirrors the drawing, a huge one is held by the point writer.
TEST(CadranUniversel, ReponsesIncorrectes) {
    BancUniversel temoin;
    temoin.Questions("0", "1", Reponse::Oui);
    temoin.Dessiner(3030);
    const auto reference = LigneHoraire(temoin.Points(), 10);
    ASSERT_EQ(reference.size(), 51u);
    struct Cas {
        std::string forme, coef;
        std::string texteForme;
        double facteur;  // of the reference's points; 0: radius only
    };
    const std::vector<Cas> cas = {
        {"", "1", "0 ", 1},   {"abc", "1", "0 ", 1}, {"0", "", "0", 1},  {"0", "zéro", "0", 1}, {"0", "0", "0", 1},
        {"+0", "1", "+0", 1}, {" 0,0 ", "1", " 0,0 ", 1}, {"0", " 0,5 ", "0", 0.5}, {"4x", "1", "0 ", 1},
        {"0", "-1", "0", -1}, {"0", "0.5", "0", 0.5}, {"9", "1", "9", 0}, {"-3", "1", "-3", 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("« " + c.forme + " » « " + c.coef + " »");
        BancUniversel b;
        b.Questions(c.forme, c.coef, Reponse::Oui);
        b.Dessiner(3030);
        EXPECT_EQ(b.e.graphismes.PrismeUniversel.TexteFormeUniverselle, c.texteForme);
        const auto l = LigneHoraire(b.Points(), 10);
        ASSERT_EQ(l.size(), reference.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (c.facteur == 0) {
                EXPECT_NEAR(std::hypot(l[i].x, l[i].y), std::hypot(reference[i].x, reference[i].y), 0.011);
            } else {
                EXPECT_NEAR(l[i].x, c.facteur * reference[i].x, 0.011);
                EXPECT_NEAR(l[i].y, c.facteur * reference[i].y, 0.011);
            }
        }
    }
    BancUniversel b;
    b.Questions("7", "1e12", Reponse::Oui);
    b.Dessiner(3030);
    EXPECT_TRUE(SansNombreInvalide(b.Contenu()));
    for (const PointXY& p : b.Points()) {
        EXPECT_LE(std::fabs(p.x), 100000);
        EXPECT_LE(std::fabs(p.y), 100000);
    }
}

// A divisor of almost nothing skips the point instead of placing it at
// infinity; every shape on planes where such divisors arise draws no
// number that is not one.
TEST(CadranUniversel, DiviseursNuls) {
    struct Cas {
        double forme, YCK, He, Psi;
        int indication;
    };
    for (const Cas c : {Cas{3, 90, 10, 40, 3030}, Cas{5, -90, 10, 40, 3030}, Cas{1, 180, 10, 40, 3030},
                        Cas{2, 0, 12, 0, 3030}, Cas{7, 0, 12, 0, 3480}, Cas{1, 180, 10, 40, 4340}}) {
        SCOPED_TRACE(c.forme);
        BancUniversel b;
        b.e.graphismes.PrismeUniversel.FormeUniverselle = c.forme;
        b.e.astre.YCK = c.YCK;
        b.e.astre.aH = (c.He - 12) * 15;
        b.e.instant.He = c.He;
        b.e.plan.Psi = c.Psi;
        b.e.cadran.Numéro_Indication = c.indication;
        b.e.point.Xk = 0.5;
        b.e.point.Yk = 0.5;
        EXPECT_FALSE(Universel_xy(b.e));
        // A step off the axis places the point.
        b.e.astre.YCK = c.YCK + 1;
        b.e.plan.Psi = c.Psi + 1;
        EXPECT_TRUE(Universel_xy(b.e));
        EXPECT_TRUE(std::isfinite(b.e.point.Xk) && std::isfinite(b.e.point.Yk));
    }
    struct Plan {
        double Dg, Z;
    };
    for (const Plan p : {Plan{-90, 90}, Plan{0, 90}, Plan{180, 90}, Plan{30, 45}}) {
        for (int forme = 0; forme <= 7; ++forme) {
            SCOPED_TRACE(std::to_string(p.Dg) + " " + std::to_string(p.Z) + " forme " + std::to_string(forme));
            BancUniversel b;
            b.Cadran(380, p.Dg, p.Z);
            b.Questions(std::to_string(forme), "1", Reponse::Non);
            b.t.dialogues.SaisieContenant(ExtraitLatitude, ToutesLatitudes);
            b.t.dialogues.SaisieContenant(ExtraitStyle, ToutesLatitudes);
            for (int indication : {3030, 3480, 4340}) b.Dessiner(indication);
            EXPECT_TRUE(SansNombreInvalide(b.Contenu()));
        }
    }
}

// An unknown graphism draws nothing and still gives the latitude back.
TEST(CadranUniversel, GraphismeInconnu) {
    BancUniversel b;
    b.Questions("0", "1", Reponse::Oui);
    b.t.dialogues.Message(MessageErreurOzanam);
    b.e.cadran.Numéro_Indication = 3280;
    Cadran_Universel_Latitudes(b.e);
    EXPECT_EQ(b.e.lieu.Phi, 48.83);
    Fichier_XY_Ecrire(b.e);
    EXPECT_TRUE(b.Points().empty());
}

// Fixed set-ups of each graphism as golden point files.
TEST(CadranUniversel, FichiersDeReference) {
    struct Cas {
        const char* forme;
        int indication;
        const char* nom;
    };
    for (const Cas c : {Cas{"0", 3030, "universel_forme0_3030.txt"}, Cas{"4", 3480, "universel_forme4_3480_45.txt"},
                        Cas{"1", 3030, "universel_forme1_3030.txt"}, Cas{"2", 4340, "universel_forme2_4340.txt"}}) {
        BancUniversel b;
        b.Questions(c.forme, "1", Reponse::Oui);
        if (c.indication == 3480) b.t.dialogues.SaisieContenant(ExtraitLatitude, "45");
        if (c.indication == 4340) b.t.dialogues.SaisieContenant(ExtraitStyle, ToutesLatitudes);
        b.Dessiner(c.indication);
        ComparerAuFichierDeReference(c.nom, b.Contenu());
    }
}

namespace {

// Answers every input box with one text and every message box with Yes or
// OK; a run that would ask without end is stopped.
class Repondeur final : public Dialogues {
public:
    explicit Repondeur(std::string r) : reponse(std::move(r)) {}
    std::string reponse;
    int boites = 0;
    // A box that refused the answer is then cancelled, as a user gives up.
    bool refusee = false;
    int MsgBox(const std::string&, int boutons, const std::string& titre) override {
        if (++boites > 50) throw ActionAbandonnee("trop de boîtes", 0, "");
        if (titre == TitreSaisieRefusee) refusee = true;
        return (boutons & 7) == Boutons::OuiNon ? Reponse::Oui : Reponse::OK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override {
        if (++boites > 50) throw ActionAbandonnee("trop de boîtes", 0, "");
        if (refusee) {
            refusee = false;
            return "";
        }
        return reponse;
    }
};

}  // namespace

// Any answer to every question, at the poles, the equator and beyond the
// range, on the universal dial and the prism: every run ends, the file
// holds only numbers and the anchors stored are finite.
TEST(CadranUniversel, ReponsesQuelconquesEtLatitudesExtremes) {
    for (const char* reponse : {"", "abc", "-1e300", "1e308", "0", "-7", "7.5", "1,5", "90", "-90"}) {
        for (double Phi : {90.0, -90.0, 0.0, -48.83, 89.999}) {
            for (int type : {270, 380}) {
                SCOPED_TRACE(std::string("« ") + reponse + " » " + std::to_string(Phi) + " " + std::to_string(type));
                Banc b;
                Repondeur r(reponse);
                b.e.Brancher({&r, &b.t.pressePapiers, &b.t.imprimante, &b.t.horloge, &b.t.systeme});
                b.e.lieu.Phi = Phi;
                b.Cadran(type, 30, 60);
                for (int indication : type == 270 ? std::vector<int>{3030, 4340} : std::vector<int>{3030, 3480, 4340})
                    b.Dessiner(indication);
                EXPECT_TRUE(SansNombreInvalide(b.Contenu()));
                const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
                for (int h = 0; h < 26; ++h)
                    for (int c = 0; c < 6; ++c)
                        EXPECT_TRUE(std::isfinite(t.Lire(h, 0, 0, c)) && std::isfinite(t.Lire(h, 1, 0, c)));
                EXPECT_EQ(b.e.lieu.Phi, Phi);
            }
        }
    }
}
