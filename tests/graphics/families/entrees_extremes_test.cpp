// Bad answers, extreme latitudes, planes the Sun sees edge-on and every
// family-2 type whose shadow point is built: every graphism of the point-style
// generator runs to its end (or to its own message), writes only finite
// numbers, and stores its numerals inside their table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "dial/saisie_parametres.h"

using namespace banc_style;

namespace {

// Answers every input box of a generator with `reponse` (the entry dialogue
// of a type with its proposal) and every message box with OK or Yes; a box
// that refused the answer is then cancelled, as a user gives up. A run that
// would ask without end is stopped.
class Repondeur final : public Dialogues {
public:
    std::string reponse;
    bool propositions = false;
    int boites = 0;
    int refus = 0;
    int MsgBox(const std::string&, int boutons, const std::string& titre) override {
        Compter();
        if (titre == TitreSaisieRefusee) {
            ++refus;
            refusee_ = true;
        }
        const int jeu = boutons & 7;
        return jeu == Boutons::OuiNon || jeu == Boutons::OuiNonAnnuler ? Reponse::Oui : Reponse::OK;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
        Compter();
        if (refusee_) {
            refusee_ = false;
            return "";
        }
        return propositions ? defaut : reponse;
    }

private:
    bool refusee_ = false;
    void Compter() {
        if (++boites > 500) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
};

// The indications that may reach the graphisms drawn here, and those graphisms.
const int Indications[] = {3030, 3070, 3085, 3100, 3110, 3160, 3180, 3190, 3300, 3250, 3290, 3260, 3280, 3270, 3715, 4340};
bool GraphismeDessine(int g) {
    for (int n : {5120, 5165, 5260, 5270, 5380, 5400, 5420, 5440, 6115, 6545})
        if (g == n) return true;
    return false;
}

// Every numeral anchored is a finite number.
bool AncresFinies(const Etat& e) {
    const auto& t = e.dessin.Tables_Etiquettes.TabChiffresHoraires;
    for (int h = 0; h < 26; ++h)
        for (int c = 0; c < 6; ++c)
            for (int k = 0; k < 2; ++k)
                for (int f = 0; f < 2; ++f)
                    if (!std::isfinite(t.Lire(h, k, f, c))) return false;
    return true;
}

struct Essai {
    Banc b;
    Repondeur r;
    Essai() {
        b.e.ui = &r;
        b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"", "21", "6", "2026"}; };
    }
    // One run of the indication, with the answer given to every question.
    // False when it was abandoned.
    bool Dessiner(int indication, const std::string& reponse) {
        r.reponse = reponse;
        b.e.graphismes.LimiteDeclinaisons = 0;
        b.e.cadran.Numéro_Indication = indication;
        try {
            Graphismes_Répartition(b.e);
        } catch (const ActionAbandonnee& a) {
            ADD_FAILURE() << indication << " [" << reponse << "] abandoned: " << a.Prompt();
            return false;
        }
        return true;
    }
    void Verifier(const std::string& quoi) {
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << quoi;
        EXPECT_TRUE(AncresFinies(b.e)) << quoi;
        EXPECT_EQ(b.e.graphismes.ModeAzimutFixe, 0) << quoi;
    }
};

}  // namespace

// The answers a user may type to the generators' questions (the hours, the
// half-year, the extra seconds, the half eight, the number of days, the
// limit, the azimuth): each gives a drawing, or its own message.
TEST(EntreesExtremes, ReponsesAuxQuestions) {
    for (const char* reponse : {"", "abc", "toutes", "TOUTES", "-7", "25", "1e9", "-1e9", "0.5"}) {
        Essai s;
        s.b.Cadran(700, 48.83, -28, 90);
        for (int indication : {3300, 3250, 3290, 3260, 3280, 3270, 3110, 3180}) s.Dessiner(indication, reponse);
        s.b.Cadran(2110, 48.83, 0, 0);
        s.b.e.dimensions.Va1 = 30;
        s.Dessiner(3715, reponse);
        s.Verifier(reponse);
        EXPECT_GT(Records(s.b.Contenu()).size(), 20u) << reponse;
        // Letters are no hour, no number of seconds or days: refused, then
        // the box cancelled.
        const std::string r = reponse;
        if (r == "abc" || r == "toutes" || r == "TOUTES") {
            EXPECT_GT(s.r.refus, 0) << reponse;
        }
        if (r == "" || r == "-7" || r == "0.5") {
            EXPECT_EQ(s.r.refus, 0) << reponse;
        }
    }
}

// Latitudes at the equator and the poles, on a wall and a horizontal plane
// (at the equator's noon the Sun lies in the wall; on the horizontal plane
// it rises and sets edge-on), and a polar plane the Sun grazes at the
// equinox's six o'clock.
class Latitudes : public ::testing::TestWithParam<double> {};

TEST_P(Latitudes, PlansRasants) {
    const double phi = GetParam();
    for (const double Z : {90.0, 0.0, phi}) {
        Essai s;
        s.b.Cadran(700, phi, 0, Z);
        const std::string quoi = std::to_string(phi) + " " + std::to_string(Z);
        for (int indication : {3030, 3070, 3085, 3100, 3110, 3160, 3180, 3190, 3300, 3250, 3290, 3260, 3280, 3270})
            s.Dessiner(indication, "12");
        s.Verifier(quoi);
    }
}

INSTANTIATE_TEST_SUITE_P(EntreesExtremes, Latitudes, ::testing::Values(0.0, 89.99, -89.99, 90.0, -90.0, 48.83));

// Extra seconds far beyond a day, and a half-eight number that is no half.
TEST(EntreesExtremes, SecondesEnPlusDuHuit) {
    Essai s;
    s.b.Cadran(700, 48.83, 0, 90);
    DialoguesScriptes d;
    s.b.e.ui = &d;
    d.SaisieContenant("HUIT pour une seule", "12").SaisieContenant("Secondes", "1e9").SaisieContenant("semestres", "7");
    s.b.Dessiner(3250);
    s.Verifier("1e9 s");
}

// Every family-2 type whose shadow point is built, entered with the
// proposals of its dialogue at Paris, draws each point-style indication it
// offers.
class TypesFamille2 : public ::testing::TestWithParam<int> {};

TEST_P(TypesFamille2, ChaqueSystemeHoraire) {
    const int type = GetParam();
    Essai s;
    Etat& e = s.b.e;
    // The first of a few planes that the type's entry accepts (the polar
    // dials want their own).
    s.r.propositions = true;
    bool accepte = false;
    for (const std::array<double, 2> plan : {std::array<double, 2>{-28, 90}, {0, 90}, {0, 0}, {0, 48.83}}) {
        s.b.Cadran(type, 48.83, plan[0], plan[1]);
        e.dimensions.Unite = 0;
        e.dimensions.Cas_Impossible = 0;
        Saisie_Parametres_Repartition(e);
        if (e.dimensions.Cas_Impossible == 0) {
            accepte = true;
            break;
        }
    }
    ASSERT_TRUE(accepte) << type;
    Tableau(e);
    s.r.propositions = false;
    // The eyelet on the vase's rim casts its shadow inside only for a low
    // Sun, at a few hours of the day: every hour is drawn, and the part of
    // the eight about page 7's date is taken in December.
    const std::string heure = type == 2110 ? "Toutes" : "10";
    if (type == 2110) e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"", "21", "12", "2026"}; };
    int offertes = 0, dessinees = 0;
    for (int indication : Indications) {
        if (!GraphismeDessine(e.cadran.Catalogue_Indications.Graphisme(indication))) continue;
        ++offertes;
        const std::vector<PointXY> avant = Records(s.b.Contenu());
        if (!s.Dessiner(indication, heure)) continue;
        s.Verifier(std::to_string(indication));
        const std::vector<PointXY> apres = Records(s.b.Contenu());
        ASSERT_GT(apres.size(), avant.size()) << indication;
        // Drawn: a record of the run that is not pen up.
        bool trace = false;
        for (std::size_t i = avant.size(); i < apres.size(); ++i) trace |= apres[i].Pointilles != 5;
        dessinees += trace;
        EXPECT_TRUE(trace) << type << " " << indication;
    }
    EXPECT_GT(offertes, 0);
    EXPECT_EQ(dessinees, offertes) << type;
}

INSTANTIATE_TEST_SUITE_P(Famille2, TypesFamille2,
                         ::testing::Values(580, 600, 700, 710, 1900, 1910, 1920, 1940, 1970, 1980, 1990, 2030, 2100,
                                           2110, 2130, 2150, 2160));

// The arcs, altitude and azimuth lines, prayer and house lines, workshop
// figures and arcs of a chosen date: every answer to their questions (the
// line's value, the date boxes, the declination), at the equator and the
// poles, on a wall, a horizontal plane, a polar and an equatorial plane and
// one the Sun sees edge-on at the equinox's six o'clock.
const int IndicationsArcsEtLignes[] = {3490, 3500, 3510, 3520, 3530, 3550, 3560, 3570, 3600, 3710,
                                       3900, 3910, 3920, 3930, 3940, 3950, 3960, 3970};

TEST(EntreesExtremes, ArcsEtLignesReponses) {
    for (const char* reponse : {"", "abc", "toutes", "TOUTES", "Toutes", "-5", "0", "13", "-1", "1e9", "1e400", "90",
                                "-90"}) {
        Essai s;
        s.b.Cadran(700, 48.83, -28, 90);
        for (int indication : IndicationsArcsEtLignes) s.Dessiner(indication, reponse);
        // Once more with the instant that the arcs of a chosen date left.
        for (int indication : IndicationsArcsEtLignes) s.Dessiner(indication, reponse);
        s.Verifier(reponse);
    }
}

TEST_P(Latitudes, ArcsEtLignes) {
    const double phi = GetParam();
    struct Plan {
        double Dg, Z;
    };
    // A wall, the horizontal, the equatorial plane, the polar plane (Psi 0)
    // and an east wall that the equinox Sun grazes at six.
    for (const Plan p : {Plan{0, 90}, Plan{0, 0}, Plan{0, 90 - phi}, Plan{0, phi}, Plan{90, 90}}) {
        Essai s;
        s.b.Cadran(700, phi, p.Dg, p.Z);
        const std::string quoi = std::to_string(phi) + " " + std::to_string(p.Dg) + " " + std::to_string(p.Z);
        for (int indication : IndicationsArcsEtLignes) s.Dessiner(indication, "Toutes");
        s.Dessiner(3560, "");
        s.Verifier(quoi);
    }
}

// The figures of their own types, with Sprim 90 and Va1 0.
TEST(EntreesExtremes, FiguresDesStyles) {
    for (const double sprim : {0.0, 30.0, 90.0}) {
        for (const double va1 : {0.0, 1.0}) {
            Essai s;
            s.b.Cadran(580, 48.83, 0, 48.83);
            s.b.e.plan.Sprim = sprim;
            s.b.e.dimensions.Va1 = va1;
            s.Dessiner(4020, "");
            s.b.Cadran(600, 48.83, 0, 48.83);
            s.b.e.plan.Sprim = sprim;
            s.b.e.dimensions.Va1 = va1;
            s.Dessiner(4040, "");
            s.b.Cadran(1900, 48.83, 0, 90);
            s.Dessiner(4050, "");
            s.b.Cadran(2150, 48.83, 0, 0);
            s.Dessiner(3800, "");
            s.Verifier(std::to_string(sprim) + " " + std::to_string(va1));
        }
    }
}

// Every family-2 type entered at Paris draws the arcs, lines and figures its
// table offers it, to the end and with finite numbers only.
TEST_P(TypesFamille2, ArcsLignesEtFigures) {
    const int type = GetParam();
    Essai s;
    Etat& e = s.b.e;
    s.r.propositions = true;
    bool accepte = false;
    for (const std::array<double, 2> plan : {std::array<double, 2>{-28, 90}, {0, 90}, {0, 0}, {0, 48.83}}) {
        s.b.Cadran(type, 48.83, plan[0], plan[1]);
        e.dimensions.Unite = 0;
        e.dimensions.Cas_Impossible = 0;
        Saisie_Parametres_Repartition(e);
        if (e.dimensions.Cas_Impossible == 0) {
            accepte = true;
            break;
        }
    }
    ASSERT_TRUE(accepte) << type;
    Tableau(e);
    s.r.propositions = false;
    int offertes = 0;
    for (int indication : IndicationsArcsEtLignes) {
        if (e.cadran.Catalogue_Indications.Graphisme(indication) == 0) continue;
        ++offertes;
        s.Dessiner(indication, "Toutes");
        s.Verifier(std::to_string(type) + " " + std::to_string(indication));
    }
    for (int indication : {3800, 4020, 4040, 4050}) {
        if (e.cadran.Catalogue_Indications.Graphisme(indication) == 0) continue;
        ++offertes;
        s.Dessiner(indication, "");
        s.Verifier(std::to_string(type) + " " + std::to_string(indication));
    }
    EXPECT_GT(offertes, 0) << type;
}
