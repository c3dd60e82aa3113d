// The styleless dials (family 13): the cylinders' hour and date lines, the
// cavity's true-time lines, frame and date lines, the almucantars and the
// azimuth lines; counts, colours and texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "banc_graphes.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "drawing/lien_page7.h"
#include "graphics/families/cadrans_azimut_cas.h"

using namespace banc_graphes;

TEST(SansStyle, CylindreHorizontalNeTraceQueLeMatin) {
    Banc b(2080);
    b.d.Saisie(QuestionHeuresAzimut, ReponseToutes);
    const auto r = b.Dessiner(3030);
    std::set<std::string> heures;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        ASSERT_EQ(c.rfind("Vraie locale  ", 0), 0u) << c;
        heures.insert(c.substr(14, 5));
    }
    // Morning hours only (no point with aH > 0), from before sunrise in June.
    for (const std::string& h : heures) EXPECT_LE(LireNombre(h), 12) << h;
    EXPECT_GE(heures.size(), 8u);
    // No beep in this family; the hourglass shown on page 7's side.
    EXPECT_EQ(b.t.systeme.bips, 0);

    // The date lines: 13, morning halves only; solstices black, equinoxes red.
    Banc d(2080);
    const auto rd = d.Dessiner(3340);
    std::set<int> couleurs;
    for (std::size_t i = 1; i < rd.size(); ++i) {
        couleurs.insert(rd[i].Couleur);
        EXPECT_TRUE(Contient(rd[i].Commentaire, " Heure vr. : ")) << rd[i].Commentaire;
        EXPECT_LE(LireNombre(rd[i].Commentaire.substr(rd[i].Commentaire.find(" Heure vr. : ") + 13)), 12);
    }
    EXPECT_EQ(couleurs, (std::set<int>{0, 3, 12}));
    EXPECT_EQ(Lignes(rd), 13u);
    EXPECT_EQ(d.t.systeme.bips, 1);
}

TEST(SansStyle, SystemesHorairesDuCylindre) {
    struct Cas {
        int type, indication;
        const char* libelle;
        int couleur;  // -1: month colours
        double heure;
    };
    // Hours of the morning of the horizontal cylinder (2080) in each system.
    for (const Cas& c : {Cas{2070, 3250, "Temps univesel (UT)  HUIT ou Sinueuse ", -1, 10},
                         Cas{2070, 3290, "Temps moyen local HUIT ou Sinueuse ", -1, 10},
                         Cas{2080, 3110, "Heure italique  ", 11, 16}, Cas{2080, 3160, "Heure babylonique  ", 14, 2},
                         Cas{2080, 3180, "Heure temporaire romaine   ", 13, 4}}) {
        Banc b(c.type);
        b.d.Saisie(QuestionHeuresAzimut, TexteNombre(c.heure));
        const auto r = b.Dessiner(c.indication);
        ASSERT_GT(r.size(), 10u) << c.indication;
        for (std::size_t i = 1; i < r.size(); ++i) {
            ASSERT_EQ(r[i].Commentaire.rfind(c.libelle + SexaHm(c.heure), 0), 0u) << r[i].Commentaire;
            if (c.couleur >= 0 && !Nuit(r[i])) {
                ASSERT_EQ(r[i].Couleur, c.couleur);
            }
        }
    }
    // The 14 h line of true time is 2 wide throughout.
    Banc b(2070);
    b.d.Saisie(QuestionHeuresAzimut, "14");
    for (const PointXY& p : b.Dessiner(3030))
        if (p.Commentaire != b.e.cadran.Catalogue_Indications.Libelle(3030)) {
        EXPECT_EQ(p.Gras, 2);
    }
}

TEST(SansStyle, CaviteHeuresCadreEtCoupuresDeMidi) {
    Banc b(2015);
    const auto r = b.Dessiner(3030);
    std::set<std::string> heures;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        if (r[i].Gras == 3)
            heures.insert(c.substr(0, c.find('h')));
        if (r[i].Couleur == 9 || r[i].Couleur == 10) {
            EXPECT_EQ(r[i].Gras, 3);
        }
    }
    // In June at Paris the Sun is up from 4 h to 20 h (true time).
    EXPECT_EQ(heures.size(), 17u);
    // The frame: the rim 2 pi long and two generatrices 3 deep.
    const std::size_t n = r.size();
    ASSERT_GE(n, 10u);
    const double X = Arrondi(3.14159265358979 * 50, 2);
    EXPECT_EQ(r[n - 9].Commentaire, " Bord haut");
    EXPECT_EQ(r[n - 9].x, -X);
    EXPECT_EQ(r[n - 7].x, X);
    EXPECT_EQ(r[n - 5].Commentaire, " Génératricet");
    EXPECT_EQ(r[n - 4].y, -150);
    EXPECT_EQ(r[n - 1].x, X);
    EXPECT_EQ(r[n - 1].y, -150);
    for (std::size_t i = n - 9; i < n; ++i) EXPECT_EQ(r[i].Gras, 2);
    EXPECT_EQ(b.e.astre.ha, 6);
    // The hour numerals at the declination 20.
    for (int h = 5; h <= 19; ++h) EXPECT_EQ(b.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(h, 0, 1, 0), 1) << h;

    // The date lines: ten, each broken at noon; night points left out.
    Banc d(2015);
    const auto rd = d.Dessiner(3340);
    std::size_t coupuresMidi = 0;
    for (std::size_t i = 1; i < rd.size(); ++i) {
        const std::string& c = rd[i].Commentaire;
        if (rd[i].Pointilles == 5 && c.rfind(SexaHm(12.0), 0) == 0) ++coupuresMidi;
    }
    EXPECT_EQ(coupuresMidi, 10u);

    Banc a(2015);
    a.d.Message(MessageErreurCavite);
    // 3340 and 3030 only: any other indication of 5350 would show the message;
    // none is offered, so the message is reached through the case directly.
    a.e.cadran.Numéro_Indication = 3350;
    azimut::Cavite(a.e);
}

TEST(SansStyle, SecoursEtIndication3210) {
    Banc b(2080);
    b.d.Message(" Graphismes famille 13 :  N°  non progammé  5220");
    EXPECT_EQ(b.Dessiner(3210).size(), 1u);
}

TEST(SansStyle, AlmucantarsEtAzimutsToutes) {
    Banc b(2080);
    b.d.Saisie(QuestionAlmucantars, ReponseToutes);
    const auto r = b.Dessiner(3600);
    EXPECT_EQ(Lignes(r), 10u);
    EXPECT_EQ(r.size(), 1u + 10u * 37u);
    EXPECT_EQ(r[1].Commentaire, " Almicantarats   h: " + SexaDm(-10.0));
    EXPECT_EQ(r[2].Commentaire, " ");
    // The horizon's line: colour 12 throughout; the -10 line in the night style.
    EXPECT_EQ(r[1 + 37].Couleur, 12);
    EXPECT_EQ(r[2].Pointilles, 2);

    Banc c(2070);
    c.d.Saisie(QuestionLignesAzimut, ReponseToutes);
    const auto z = c.Dessiner(3710);
    EXPECT_EQ(Lignes(z), 37u);
    EXPECT_EQ(z.size(), 1u + 37u * 6u);  // five points, the first written twice
    for (std::size_t i = 1; i < z.size(); ++i) {
        const double az = std::round(-z[i].x / 50 * 180 / 3.14159265358979);
        const bool cardinal = std::fmod(std::fabs(az), 90) == 0;
        EXPECT_EQ(z[i].Gras, cardinal ? 3 : 1) << z[i].Commentaire;
        EXPECT_EQ(z[i].Couleur, 2);
    }
}

// 5900 takes its instant from page 7's fields as typed: a day of 0 is the
// month's eve, a month of 0 or 13 the last or first month of the year beside,
// each drawn as its calendar date; a text that is no number of its field, a
// year or an hour beyond the models' reach, is refused.
TEST(SansStyle, DateDeLaPage7) {
    auto dessiner = [](const ChampsInstantPage7& champs, std::string& proposee) {
        Banc b(2070);
        b.e.dessin.Page7.LireInstant = [champs] { return champs; };
        b.d.SaisieContenant(" Du Jour : ", "15").MessageContenant(" Date double : ");
        const auto r = b.Dessiner(3560);
        proposee = b.d.Journal().at(0).defaut;
        return r;
    };
    const std::pair<ChampsInstantPage7, ChampsInstantPage7> cas[] = {
        {{"10", "0", "7", "2026"}, {"10", "30", "6", "2026"}},
        {{"10", "21", "13", "2026"}, {"10", "21", "1", "2027"}},
        {{"10", "21", "0", "2026"}, {"10", "21", "12", "2025"}},
    };
    for (const auto& [page7, calendrier] : cas) {
        SCOPED_TRACE(page7.Jour + "/" + page7.Mois + "/" + page7.Annee);
        std::string p1, p2;
        const auto r1 = dessiner(page7, p1);
        const auto r2 = dessiner(calendrier, p2);
        EXPECT_EQ(p1, p2);
        EXPECT_TRUE(ToutFini(r1));
        ASSERT_GT(r1.size(), 50u);
        ASSERT_EQ(r1.size(), r2.size());
        // Within 0.02 mm: the line takes the declination of the date that
        // the search of its two dates finds in the year as typed.
        for (std::size_t i = 1; i < r1.size(); ++i) {
            EXPECT_NEAR(r1[i].x, r2[i].x, 0.02);
            EXPECT_NEAR(r1[i].y, r2[i].y, 0.02);
        }
        EXPECT_GT(std::count_if(r1.begin(), r1.end(), [](const PointXY& p) { return p.Couleur == 12 && p.Gras == 2; }),
                  20);
    }
    // A field that is no number it takes abandons the graphism with the
    // French refusal naming the text: nothing is asked, nothing written.
    struct Hors {
        ChampsInstantPage7 champs;
        std::string texte;
        NombreAttendu attendu;
    };
    for (const Hors& h : {Hors{{"10", "21", "6", "1e9"}, "1e9", AttenduAnneePage7()},
                          Hors{{"1e9", "21", "6", "2026"}, "1e9", AttenduHeurePage7()},
                          Hors{{"10", "abc", "6", "2026"}, "abc", AttenduJourPage7()},
                          Hors{{"10", "21", "14", "2026"}, "14", AttenduMoisPage7()},
                          Hors{{"10", "21", "6", "20x6"}, "20x6", AttenduAnneePage7()},
                          Hors{{"12.5.3", "21", "6", "2026"}, "12.5.3", AttenduHeurePage7()},
                          Hors{{"10", "45", "6", "2026"}, "45", AttenduJourPage7()},
                          Hors{{"10", "21", "-", "2026"}, "-", AttenduMoisPage7()}}) {
        SCOPED_TRACE(h.texte);
        Banc b(2070);
        b.e.dessin.Page7.LireInstant = [h] { return h.champs; };
        const std::size_t avant = b.fichier.size();
        try {
            b.Dessiner(3560);
            ADD_FAILURE() << "not abandoned";
        } catch (const ActionAbandonnee& a) {
            EXPECT_EQ(a.Prompt(), RefusSaisie(h.texte, h.attendu));
            EXPECT_EQ(a.Titre(), TitreSaisieRefusee);
        }
        EXPECT_TRUE(b.d.Journal().empty());
        EXPECT_EQ(b.fichier.size(), avant);
    }
    // Accepted forms: the same line as the plain numbers.
    std::string p1, p2;
    const auto r1 = dessiner({" 10,0 ", "+21", " 6 ", "2026"}, p1);
    const auto r2 = dessiner({"10", "21", "6", "2026"}, p2);
    EXPECT_EQ(p1, p2);
    ASSERT_EQ(r1.size(), r2.size());
    for (std::size_t i = 0; i < r1.size(); ++i) EXPECT_EQ(r1[i].x, r2[i].x);
}

TEST(SansStyle, LatitudesExtremes) {
    for (double phi : {0.0, 66.6, -66.6, 90.0, -90.0}) {
        for (int type : {2015, 2070, 2080}) {
            Banc b(type, phi);
            if (type != 2015) b.d.Saisie(QuestionHeuresAzimut, ReponseToutes);
            const std::string t = b.Texte(3030) + b.Texte(3340);
            EXPECT_TRUE(ToutFini(Banc::Records(t))) << phi << " " << type;
            EXPECT_EQ(t.find("nan,"), std::string::npos);
        }
        Banc a(2070, phi);
        a.d.Saisie(QuestionLignesAzimut, "1e9");
        EXPECT_TRUE(ToutFini(a.Dessiner(3710)));
        Banc h(2080, phi);
        // Small letters are no "Toutes": refused, then one altitude.
        h.d.Saisie(QuestionAlmucantars, "toutes")
            .MessageContenant("« toutes » n'est pas un nombre")
            .Saisie(QuestionAlmucantars, "95")
            .MessageContenant("« 95 » est hors des limites")
            .Saisie(QuestionAlmucantars, "20");
        EXPECT_TRUE(ToutFini(h.Dessiner(3600)));
        EXPECT_TRUE(h.d.Epuise());
    }
}
