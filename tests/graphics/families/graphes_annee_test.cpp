// The family-15 graphs: the year question and the year put back, the graph
// sheet, the entries into the signs, the equation of time and the
// declinations against an independent low-precision Sun, the Moon's age.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "banc_graphes.h"
#include "core/calendrier.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"

using namespace banc_graphes;

namespace {

// A graph sheet of 183 mm, 0.7 of stretch, as the family's entry proposes.
struct Graphe : Banc {
    explicit Graphe(int type = 2500, double An = 2026) : Banc(type, 48.83, 0, 0, 183) {
        e.dimensions.Va1 = 0.7;
        e.instant.An = An;
        e.reglages.EpoqueEnVigueur.An = An;
    }
};

const std::string QuestionAnnee2026 = QuestionAnneeGraphe + " 2026";

}  // namespace

TEST(Graphes, AnneeDemandeeUneFoisPuisDeNouveauApresLaFeuille) {
    Graphe b;
    b.d.Saisie(QuestionAnnee2026, "2030").MessageContenant(MessageVerticalesGraphe.substr(0, 20));
    const auto eq = b.Dessiner(4430);
    EXPECT_EQ(eq[0].Commentaire, b.e.cadran.Catalogue_Indications.Libelle(4430) + " an :  2030 <==========");
    // 2030 is drawn: its 1 January at noon is the first point's date.
    EXPECT_TRUE(Contient(eq[3].Commentaire, "1.1.2030")) << eq[3].Commentaire;
    // On leaving, the year of the instant is back.
    EXPECT_EQ(b.e.instant.An, 2026);
    EXPECT_EQ(b.e.reglages.EpoqueEnVigueur.An, 2026);
    EXPECT_EQ(b.e.graphismes.AnneeDesCourbes, 2026);
    // The next curve asks nothing and draws the year answered.
    const auto rc = b.Dessiner(4410);
    EXPECT_TRUE(Contient(rc[3].Commentaire, "1.1.2030")) << rc[3].Commentaire;
    // The sheet in between brings the question back.
    b.Dessiner(4400);
    b.d.Saisie(QuestionAnnee2026, "2027");
    const auto re = b.Dessiner(4420);
    EXPECT_TRUE(Contient(re[3].Commentaire, "1.1.2027"));
}

TEST(Graphes, AnneeEntreesExtremes) {
    // A text that is no year the models hold for: refused with the French
    // message naming it, the box asked again with it, and the answer then
    // given is the year drawn (an empty one the year 0).
    struct Cas {
        std::string reponse;
        bool refusee;
        std::string ensuite;
        const char* annee;
    };
    for (const Cas& c : {Cas{"", false, "", "0"}, Cas{"abc", true, "", "0"}, Cas{"-500", false, "", "-500"},
                         Cas{"1e9", true, "2030", "2030"}, Cas{"99999999", true, "", "0"},
                         Cas{"20x6", true, "2027", "2027"}, Cas{" 2028 ", false, "", "2028"},
                         Cas{"+2029", false, "", "2029"}, Cas{"2026.5", true, "", "0"}, Cas{"-", true, "", "0"}}) {
        SCOPED_TRACE("« " + c.reponse + " »");
        Graphe b;
        b.d.Saisie(QuestionAnnee2026, c.reponse);
        if (c.refusee) b.d.Message(RefusSaisie(c.reponse, AttenduAnnee())).Saisie(QuestionAnnee2026, c.ensuite);
        const auto r = b.Dessiner(4430);
        EXPECT_TRUE(b.d.Epuise());
        EXPECT_TRUE(Contient(r[0].Commentaire, std::string("an : ") + (c.annee[0] == '-' ? "" : " ") + c.annee))
            << r[0].Commentaire;
        EXPECT_EQ(r.size(), 1u + 368u);
        EXPECT_TRUE(ToutFini(r));
        EXPECT_EQ(b.e.reglages.EpoqueEnVigueur.An, 2026);
        EXPECT_EQ(b.e.graphismes.AnneeDesCourbes, 2026);
    }
}

TEST(Graphes, FeuilleVerticalesSelonLEchelle) {
    struct Cas {
        double an, echelle;
        std::size_t verticales;
    };
    // Below 300 %: the 1st, 11th and 21st of each month and the next 1 January.
    for (const Cas& c : {Cas{2026, 100, 37}, Cas{2028, 100, 37}, Cas{2026, 300, 367}, Cas{2028, 299.9, 37}}) {
        Graphe b(2500, c.an);
        b.e.dimensions.Echelle = c.echelle;
        b.d.Message(MessageVerticalesGraphe);
        const auto r = b.Dessiner(4400);
        // Opening, second opening, 61 horizontal lines of four records.
        ASSERT_GT(r.size(), 2u + 61u * 4u);
        EXPECT_EQ(r[1].Commentaire, b.e.cadran.Catalogue_Indications.Libelle(4400) + " an :  " +
                                        TexteNombreSansBlanc(c.an) + " <=========");
        std::size_t verticales = 0;
        const PointXY* jour366 = nullptr;
        for (std::size_t i = 2 + 61 * 4; i < r.size(); ++i) {
            if (r[i].Pointilles == 5) ++verticales;
            if (Contient(r[i].Commentaire, " N =  366")) jour366 = &r[i];
        }
        EXPECT_EQ(verticales, c.verticales) << c.an << " " << c.echelle;
        // Day 366: 1 January of the next year in a leap year, black and 2 wide.
        if (c.an == 2028) {
            ASSERT_NE(jour366, nullptr);
            EXPECT_EQ(jour366->Couleur, 0);
            EXPECT_EQ(jour366->Gras, 2);
        } else if (c.echelle < 300) {
            EXPECT_EQ(jour366, nullptr);
        }
        // The frame: the ordinates 0 and +-30 black and 2 wide, the others grey.
        EXPECT_EQ(r[2].Couleur, 8);
        EXPECT_EQ(r[3].Couleur, 0);
        EXPECT_EQ(r[3].Gras, 2);
        EXPECT_EQ(r[3].x, Arrondi(-Int(((std::fmod(c.an, 4) == 0 ? 366 : 365) / 2.0) - 1) / 365 * 0.7 * 183, 2));
    }
}

TEST(Graphes, CorrespondanceJoursEtOrdonnees) {
    // 0.351 mm a day, 1.597 mm an ordinate unit, day 0 at -63.5 mm.
    Graphe b;
    b.d.Message(MessageVerticalesGraphe);
    const auto r = b.Dessiner(4400);
    const PointXY& o0 = r[2];  // ordinate -30, day 0
    EXPECT_NEAR(o0.x, -63.5, 0.05);
    EXPECT_NEAR(o0.y, -30 * 183 * 3.14159265358979 / 360, 0.01);
    EXPECT_NEAR(r[4].x - o0.x, 183 * 0.7 / 365 * 183, 0.01);  // day 183
    EXPECT_NEAR((r[6].y - o0.y), 1.597, 0.006);               // next ordinate, to the record's 0.01 mm
    // Ordinate numbers (layer 1) and month numbers (layer 0).
    const auto& t = b.e.dessin.Tables_Etiquettes.TabNombresGraphisme;
    for (int o = 0; o <= 60; o += 10) EXPECT_EQ(t.Lire(o, 0, 1, 1), 1) << o;
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(t.Lire(m, 0, 1, 0), 1) << m;
}

TEST(Graphes, EntreesDansLesSignes) {
    Graphe b;
    const auto r = b.Dessiner(3340);
    ASSERT_EQ(r.size(), 1u + 12u * 3u);
    std::size_t rouges = 0;
    for (std::size_t k = 0; k < 12; ++k) {
        const PointXY& p = r[1 + 3 * k];
        const double jour = LireNombre(p.Commentaire.substr(p.Commentaire.find(" N= ") + 4));
        EXPECT_GE(jour, 18.5);
        EXPECT_LE(jour, 355.5);
        rouges += p.Couleur == 12;
        EXPECT_EQ(r[3 + 3 * k].y, -p.y);
    }
    EXPECT_EQ(rouges, 4u);
    for (int s = 1; s <= 12; ++s) EXPECT_EQ(b.e.dessin.Tables_Etiquettes.TabSignesZodiaque.Lire(s, 0, 1, 0), 1);
}

TEST(Graphes, EquationDuTempsContreUnSoleilSimple) {
    // Each curve's value, read back from y, against the test's own Sun.
    struct Cas {
        int indication;
        int couleur;
    };
    const double unite = 183 * 3.14159265358979 / 360;  // mm per minute
    for (const Cas& c : {Cas{4430, 12}, Cas{4410, 9}, Cas{4420, 10}}) {
        Graphe b;
        b.d.Saisie(QuestionAnnee2026, "2026");
        const auto r = b.Dessiner(c.indication);
        ASSERT_EQ(r.size(), 1u + 368u);
        const double J0 = JourJulienDeLaDate(2026, 1, 1, 12);
        for (int n = 0; n <= 365; ++n) {
            const PointXY& p = r[static_cast<std::size_t>(n) + 3];  // after day -1, written twice
            EXPECT_EQ(p.Couleur, c.couleur);
            const SoleilSimple s = ModeleSoleil(J0 + n);
            const double attendu = c.indication == 4430 ? s.Eq : (c.indication == 4410 ? s.Rc : s.Re);
            // 15 seconds of time, and the 0.005 mm rounding of the record.
            EXPECT_NEAR(p.y / unite, attendu * 60, 0.25 + 0.01) << c.indication << " jour " << n;
        }
    }
    // Rc + Re = Eq day by day.
    Graphe b;
    b.d.Saisie(QuestionAnnee2026, "2026");
    const auto eq = b.Dessiner(4430);
    const auto rc = b.Dessiner(4410);
    const auto re = b.Dessiner(4420);
    for (std::size_t i = 2; i < eq.size(); ++i) EXPECT_NEAR(rc[i].y + re[i].y, eq[i].y, 0.011);
}

TEST(Graphes, DeclinaisonsSoleilEtLune) {
    Graphe b(2510);
    const auto r = b.Dessiner(4540);
    ASSERT_EQ(r.size(), 1u + 369u);
    const double J0 = JourJulienDeLaDate(2026, 1, 1, 0);
    const double unite = 183 * 3.14159265358979 / 360;
    for (int n = 0; n <= 366; ++n) {
        const PointXY& p = r[static_cast<std::size_t>(n) + 3];
        EXPECT_NEAR(p.y / unite, ModeleSoleil(J0 + n).De, 0.02 + 0.005 / unite) << n;
        EXPECT_EQ(p.Couleur, 3);
        EXPECT_EQ(p.Gras, 3);
    }
    EXPECT_EQ(r[3].Commentaire.rfind(" Déclinaison du Soleil  " + SexaDm(-23.0171), 0), 0u) << r[3].Commentaire;
    const auto l = b.Dessiner(4550);
    ASSERT_EQ(l.size(), 1u + 369u);
    double maxi = 0;
    for (std::size_t i = 2; i < l.size(); ++i) maxi = std::max(maxi, std::fabs(l[i].y / unite));
    // The Moon's declination reaches about 28 degrees around the major lunistice of 2025-2026.
    EXPECT_GT(maxi, 27);
    EXPECT_LT(maxi, 29.5);
}

TEST(Graphes, AgeDeLaLune) {
    Graphe b(2510);
    const auto r = b.Dessiner(4560);
    ASSERT_EQ(r.size(), 1u + 13u * 10u);
    // Each lunation climbs from age 0 to its length (29.3 to 29.9 days).
    for (std::size_t k = 0; k < 13; ++k) {
        const PointXY& nouvelle = r[1 + 10 * k];
        const PointXY& suivante = r[1 + 10 * k + 8];
        EXPECT_TRUE(Contient(nouvelle.Commentaire, "Age = " + ArrondiTexteFichierXY(0, 2) + " : Nouvelle Lune")) << nouvelle.Commentaire;
        const double age = LireNombre(suivante.Commentaire.substr(6));
        EXPECT_GT(age, 29.2);
        EXPECT_LT(age, 30.0);
    }
    // The first lunation starts in the previous December: pen-up moves.
    EXPECT_EQ(r[1].Pointilles, 5);
    EXPECT_EQ(r[2].Pointilles, 5);
}

TEST(Graphes, Type1930SecoursSeulement) {
    Banc b(1930);
    const int g = b.e.cadran.Catalogue_Indications.Graphisme(3720);
    ASSERT_NE(g, 0);
    b.d.Message(MessageCasNonProgrammes + TexteNombre(g));
    EXPECT_EQ(b.Dessiner(3720).size(), 1u);
}

TEST(Graphes, AnneeDeLaPage1HorsLimitesEtEchelles) {
    // A year that page 1's menu took as typed, far out: the graphs refuse it.
    for (const int indication : {4400, 3340, 4540, 4560}) {
        Graphe b(indication == 4560 || indication == 4540 ? 2510 : 2500, 1e9);
        b.d.Message(MessageAnneeGrapheHorsLimites);
        const auto r = b.Dessiner(indication);
        EXPECT_TRUE(ToutFini(r));
        EXPECT_LE(r.size(), 1u) << indication;
        EXPECT_EQ(b.e.instant.An, 1e9);
    }
    // The sheet at the scales 0 and 1e6: below 300 % and above it.
    for (const auto& [echelle, verticales] : {std::pair{0.0, 37u}, std::pair{1e6, 367u}}) {
        Graphe b;
        b.e.dimensions.Echelle = echelle;
        b.d.Message(MessageVerticalesGraphe);
        const auto r = b.Dessiner(4400);
        std::size_t n = 0;
        for (std::size_t i = 2 + 61 * 4; i < r.size(); ++i) n += r[i].Pointilles == 5;
        EXPECT_EQ(n, verticales);
    }
}
