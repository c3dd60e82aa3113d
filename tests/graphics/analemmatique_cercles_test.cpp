// The analemmatic dial transformed into circles (types 910 and 920): checked
// against the shadow of the style tilted towards the pole, computed here
// with vectors (standing at the origin it throws each hour point's shadow
// line; standing on the date's scale mark, the points of the equinoctial
// circle); then the questions, the forms and counts of each graphism and
// the texts of the style's angle north and south.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_fami4.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

using namespace banc_fami4;

namespace {

const std::string QuestionForme = "Voulez-vous un analematique normal, heures par des points  ? ";

// The horizontal direction (east, north) of the shadow of a style of
// direction u (unit, upwards) for the Sun s: a point t u of the style
// throws its shadow at t (u - (u.u / s.u) s), horizontal.
struct D2 {
    double e, n;
};
D2 OmbreDuStyle(V3 u, V3 s) { return {u.e - u.u / s.u * s.e, u.n - u.u / s.u * s.n}; }

// The style leaning from the vertical by psi' towards the pole (north
// for psi' > 0, south for psi' < 0).
V3 Style(double psiPrime) { return {0, std::sin(Rad(psiPrime)), std::cos(Rad(psiPrime))}; }

// The hour and the longitude named in a mark's comments.
double HeureDe(const Marque& m) {
    const std::string& c = m.records[0].Commentaire;
    const std::string h = c.substr(c.find("H. vr  = ") + std::string("H. vr  = ").size());
    return LireNombre(h) + LireNombre(h.substr(h.find('h') + 1)) / 60;
}
double LongitudeDe(const Marque& m) { return LireNombre(m.records[6].Commentaire.substr(6)); }

// Perpendicular distance of the vector v from the direction d, and the sign
// of their dot product.
double Ecart(D2 v, D2 d) { return (v.e * d.n - v.n * d.e) / std::hypot(d.e, d.n); }
double Sens(D2 v, D2 d) { return v.e * d.e + v.n * d.n; }

}  // namespace

// Type 910's hour points (point form), north and south: each lies on the
// shadow of the tilted style standing at the origin; and each point of the
// equinoctial circle (type 920's true hours) lies on the style's shadow when
// the style stands on its date's scale mark.
TEST(AnalemmatiqueCercles, StyleInclineVersLePole) {
    const double U = 2000;
    for (double phi : {48.83, 35.0, -35.0}) {
        SCOPED_TRACE("Phi " + std::to_string(phi));
        // South of the equator the figure is turned half a turn, as the
        // family's other dials are: h brings it back to east and north.
        const double s = phi < 0 ? -1 : 1, psi = s * (90 - std::fabs(phi)) / 2, h = s;
        const V3 u = Style(psi);

        Banc b(910, phi, U);
        const double eps = ObliquiteDuBanc(b);
        b.t.dialogues.Message(QuestionForme, Reponse::Oui);
        const std::vector<Marque> heures = Marques(b.Dessiner(3030));
        ASSERT_GT(heures.size(), 200u);
        int verifiees = 0;
        for (const Marque& m : heures) {
            const double He = HeureDe(m), Lv = LongitudeDe(m);
            const V3 soleil = Soleil(DeclinaisonDe(Lv, eps), (He - 12) * 15, phi);
            if (soleil.u < 0.05) continue;
            const D2 d = OmbreDuStyle(u, soleil);
            const D2 v{m.x * h, m.y * h};
            EXPECT_NEAR(Ecart(v, d), 0, 0.0075) << "He " << He << " Lv " << Lv;
            EXPECT_GT(Sens(v, d), 0);
            ++verifiees;
        }
        EXPECT_GT(verifiees, 100);

        Banc c(920, phi, U);
        const std::vector<Marque> cercle = Marques(c.Dessiner(4350));
        std::vector<PointXY> dates;
        for (const PointXY& p : c.Dessiner(3360))
            if (Contient(p.Commentaire, "Lv = ")) dates.push_back(p);
        ASSERT_EQ(dates.size(), 13u);
        verifiees = 0;
        for (std::size_t k = 0; k < dates.size(); ++k) {
            const double Lv = 30.0 * static_cast<double>(k) - 90, de = DeclinaisonDe(Lv, eps);
            EXPECT_NEAR(dates[k].y, U * std::tan(Rad(de)) * std::tan(Rad(psi)), 0.006);
            for (const Marque& m : cercle) {
                const double He = HeureDe(m);
                const V3 soleil = Soleil(de, (He - 12) * 15, phi);
                if (soleil.u < 0.05) continue;
                const D2 d = OmbreDuStyle(u, soleil), v{(m.x - dates[k].x) * h, (m.y - dates[k].y) * h};
                EXPECT_NEAR(Ecart(v, d), 0, 0.0125) << "He " << He << " Lv " << Lv;
                EXPECT_GT(Sens(v, d), 0);
                ++verifiees;
            }
        }
        EXPECT_GT(verifiees, 50);
    }
}

// The equinoctial circle of type 920: nothing asked, 97 red marks on the
// unit circle where no hour of the local summer is night (latitude 70),
// whole-hour numerals at 110 % (90 % south of the equator); at 48.83 the
// night hours have no mark.
TEST(AnalemmatiqueCercles, CercleEquinoxial) {
    struct Cas {
        double phi;
        std::size_t marques;
        double k;
    } cas[] = {{70, 97, 1.1}, {-70, 97, 0.9}, {48.83, 0, 1.1}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phi);
        Banc b(920, c.phi, 100);
        const std::vector<Marque> m = Marques(b.Dessiner(4350));
        EXPECT_TRUE(b.t.dialogues.Journal().empty());
        if (c.marques) {
            EXPECT_EQ(m.size(), c.marques);
        } else {
            EXPECT_GT(m.size(), 40u);
            EXPECT_LT(m.size(), 97u);
        }
        for (const Marque& k : m) {
            EXPECT_NEAR(std::hypot(k.x, k.y), 100, 0.01);
            for (const PointXY& p : k.records) {
                EXPECT_EQ(p.Couleur, 12);
                EXPECT_NE(p.Pointilles, 2);  // no night style
            }
            EXPECT_NEAR(k.d, HeureDe(k) == std::floor(HeureDe(k)) ? 0.8 : 0.4, 1e-9);
        }
        const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
        const Marque& midi = *std::find_if(m.begin(), m.end(), [](const Marque& k) { return HeureDe(k) == 12; });
        EXPECT_DOUBLE_EQ(t.Lire(12, 1, 0, 0), c.k * midi.y);
        EXPECT_EQ(t.Lire(12, 0, 1, 0), 1);
    }
}

// The two forms of type 910's hour points: the point form keeps the
// quarter hours on the seven sign dates only; the line form draws each
// hour as one polyline across the dates, dotted for the quarter hours and
// solid and wide for the whole hours, with the second opening comment.
TEST(AnalemmatiqueCercles, PointsOuLignes) {
    Banc points(910, 48.83, 100);
    points.t.dialogues.Message(QuestionForme, Reponse::Oui);
    for (const Marque& m : Marques(points.Dessiner(3030))) {
        if (HeureDe(m) == std::floor(HeureDe(m))) continue;
        EXPECT_EQ(std::fmod(LongitudeDe(m), 30), 0) << LongitudeDe(m);
    }
    EXPECT_GT(points.e.graphismes.TempsDialogues, -1);

    Banc lignes(910, 48.83, 100);
    lignes.t.dialogues.Message(QuestionForme, Reponse::Non);
    const std::vector<PointXY> r = lignes.Dessiner(3030);
    ASSERT_GT(r.size(), 3u);
    EXPECT_TRUE(Marques(r).empty());
    const std::string second = r[2].Commentaire;
    EXPECT_EQ(second.rfind("Analemmatique transformé en cercles - Style fixe éloigné de la verticale  de ", 0), 0u);
    std::size_t polylignes = 0;
    for (std::size_t i = 3; i < r.size(); ++i) {
        EXPECT_EQ(r[i].Commentaire, second);
        if (r[i].Pointilles == 5) {
            ++polylignes;
            continue;
        }
        if (r[i].Couleur == 0) {
            // The Sun up to 2 degrees below the horizon: the night style.
            EXPECT_EQ(r[i].Pointilles, 2);
            EXPECT_EQ(r[i].Gras, 1);
            continue;
        }
        const bool entiere = r[i].Gras == 2;
        EXPECT_EQ(r[i].Pointilles, entiere ? 0 : 2);
        EXPECT_EQ(r[i].Couleur, entiere ? 9 : 6);
    }
    // One polyline per quarter hour that has a lit point at some date.
    EXPECT_GT(polylignes, 50u);
    EXPECT_LE(polylignes, 97u);
}

// The UT figure-eights: 24 hours of 37 dates, every point drawn when the
// hour lines go on through the night; the numerals by the last date of the
// second half of the year.
TEST(AnalemmatiqueCercles, HuitsUT) {
    Banc b(910, 48.83, 100);
    b.e.cadran.lignes.HeuresAllongeesNuit = -1;
    b.t.dialogues.Message(QuestionForme, Reponse::Non);
    const std::vector<PointXY> r = b.Dessiner(3250);
    ASSERT_EQ(r.size(), 3u + 24 * 37);
    EXPECT_EQ(LevesDePlume(r), 3u + 24);
    EXPECT_TRUE(Contient(r[3].Commentaire, "Analemmatique  en cercles - style incliné côté pôle céleste.  H. Ut  = "));
    // The date colours: even months red, odd months green, February blue.
    int fevrier = 0;
    for (std::size_t i = 3; i < r.size(); ++i) fevrier += r[i].Couleur == 9;
    EXPECT_GT(fevrier, 0);
    const auto& t = b.e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    for (int h = 0; h < 24; ++h) EXPECT_EQ(t.Lire(h, 0, 1, 0), 1) << h;
}

// The date scale (13 ticks, coloured by the hour of the instant), the date
// lines of the signs with their anchors, the style laid down, and an
// unknown graphism.
TEST(AnalemmatiqueCercles, EchelleLignesEtStyle) {
    {
        Banc b(910, 48.83, 100);
        b.e.instant.He = 14.4;
        const std::vector<PointXY> r = b.Dessiner(3360);
        ASSERT_EQ(r.size(), 3u + 13 * 3 + 1);
        std::vector<int> couleurs;
        for (std::size_t i = 3; i < r.size(); ++i)
            if (Contient(r[i].Commentaire, "Lv = ")) couleurs.push_back(r[i].Couleur);
        // Lv -90 .. 270: the falling half (cos < 0) green, 90 red, the rest red
        // at 14 h; cos -90 computes to +6e-17 and cos 270 to -1.8e-16.
        EXPECT_EQ(couleurs, (std::vector<int>{12, 12, 12, 12, 12, 12, 12, 10, 10, 10, 10, 10, 10}));
    }
    {
        Banc b(910, 48.83, 100);
        const std::vector<PointXY> r = b.Dessiner(3340);
        std::size_t lignes = 0;
        for (std::size_t i = 3; i < r.size(); ++i) lignes += r[i].Pointilles == 5;
        EXPECT_EQ(lignes, 13u);
        const auto& t = b.e.dessin.Tables_Etiquettes.TabSignesZodiaque;
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(t.Lire(s, 0, 1, 0), 1) << s;
    }
    for (double phi : {45.0, -35.0}) {
        Banc b(920, phi, 100);
        const std::vector<PointXY> r = b.Dessiner(4340);
        ASSERT_EQ(r.size(), 6u);
        const double angle = (90 - std::fabs(phi)) / 2;
        EXPECT_EQ(r[2].Commentaire, "Analemmatique transformé en cercles - Style fixe éloigné de la verticale  de " +
                                        SexaDm(angle) + "côté pôle céleste -  Horizontal. ");
        EXPECT_EQ(r[3].Commentaire, " Angle style / verticale - vers le pôle - " + SexaDm(angle));
        EXPECT_EQ(r[4].Commentaire, " Obtenu par la formule :  (90 - Phi) / 2) ° ");
        EXPECT_DOUBLE_EQ(r[5].x, 200);
        EXPECT_NEAR(r[5].y, 200 * std::tan(Rad(angle)), 0.005);
        EXPECT_EQ(r[5].Couleur, 12);
        EXPECT_EQ(r[5].Gras, 2);
    }
    {
        Banc b(910, 48.83, 100);
        b.e.cadran.Catalogue_Indications.FixerGraphisme(3030, 5220);
        b.t.dialogues.Message(MessageGraphismeCerclesInconnu);
        EXPECT_EQ(b.Dessiner(3030).size(), 3u);
    }
}

// At the equator and the poles: no number that is not finite in the file.
TEST(AnalemmatiqueCercles, EquateurEtPoles) {
    for (double phi : {0.0, 90.0, -90.0}) {
        Banc b(910, phi, 50);
        b.t.dialogues.Message(QuestionForme, Reponse::Oui);
        b.t.dialogues.Message(QuestionForme, Reponse::Non);
        for (int indication : {3030, 3250, 3360, 3340, 4340, 4350}) b.Dessiner(indication);
        EXPECT_TRUE(SansNaN(b.fichier)) << phi;
    }
}
