// The azimuth dials (family 11): the spider's size question, the hour lines
// of the seven hour systems, the date lines, the chosen date, the azimuth
// graduations and lines and the prayer sectors; counts, colours and texts.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "banc_graphes.h"
#include "core/saisie_nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "drawing/lien_page7.h"
#include "graphics/families/cadrans_azimut_cas.h"

using namespace banc_graphes;

namespace {

// The records of the lines (opening record left out), by hour line.
std::vector<std::vector<PointXY>> ParLigne(const std::vector<PointXY>& r) {
    std::vector<std::vector<PointXY>> l;
    for (std::size_t i = 1; i < r.size(); ++i) {
        if (r[i].Pointilles == 5 || l.empty()) l.emplace_back();
        l.back().push_back(r[i]);
    }
    return l;
}

// The hours of the lines of a 5320 run, read from their comments' label.
std::set<std::string> Heures(const std::vector<PointXY>& r, const std::string& libelle) {
    std::set<std::string> h;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        if (c.rfind(libelle, 0) == 0) h.insert(c.substr(libelle.size(), c.find(';') - libelle.size()));
    }
    return h;
}

}  // namespace

TEST(Araignee, TailleDuCorpsDemandeeUneFoisParPassage) {
    struct Cas {
        const char* reponse;
        double taille;
    };
    // num(answer) + 2, held within 1..7: empty gives 2; letters are refused
    // and the box, asked again, cancelled.
    for (const Cas& c : {Cas{"3", 5}, Cas{"9", 7}, Cas{"", 2}, Cas{"abc", 2}, Cas{"0", 2}, Cas{"-5", 1},
                         Cas{"1e400", 2}, Cas{"1e14", 7}, Cas{" 1,0 ", 3}, Cas{"+1", 3}, Cas{"20x6", 2}}) {
        Banc b(1600);
        b.d.Saisie(QuestionGrosseurAraignee, c.reponse);
        if (!std::string(c.reponse).empty() && !RefusSaisie(c.reponse, NombreAttendu{}).empty())
            b.d.MessageContenant(std::string("« ") + c.reponse + " »").Saisie(QuestionGrosseurAraignee, "");
        b.d.Saisie(QuestionLignesAzimut, "0");
        b.Dessiner(3710);
        EXPECT_EQ(b.e.graphismes.GrosseurAraignee, c.taille) << c.reponse;
        // A second graphism asks nothing more.
        b.d.Saisie(QuestionLignesAzimut, "90");
        b.Dessiner(3710);
        EXPECT_EQ(b.e.graphismes.GrosseurAraignee, c.taille);
    }
    // Type 1630 has no spider: no question.
    Banc m(1630, 48.83, 0, 90);
    m.d.Saisie(QuestionLignesAzimut, "0");
    m.Dessiner(3710);
    EXPECT_EQ(m.e.graphismes.GrosseurAraignee, 0);
}

TEST(Araignee, TailleTroisMetLeSolsticeDHiverAuxCinqHuitiemes) {
    Banc b(1600);
    b.d.Saisie(QuestionGrosseurAraignee, "3").Saisie(QuestionHeuresAzimut, "12");
    const auto r = b.Dessiner(3030);
    // The first point of the noon line is the December solstice: at 5/8 of
    // the dial's radius, straight along the shadow of noon.
    ASSERT_GT(r.size(), 2u);
    EXPECT_NEAR(std::hypot(r[1].x, r[1].y), 5.0 / 8 * 50, 0.02);
    EXPECT_TRUE(Contient(r[1].Commentaire, " ; R =  31.25mm"));
}

TEST(Araignee, HeuresToutesSelonLeSysteme) {
    struct Cas {
        int indication;
        const char* libelle;
        std::size_t heures;  // lines drawn with "Toutes"
        int couleur;         // the line's own colour, -1 when month colours
        int couche;
    };
    for (const Cas& c : {Cas{3030, "Vr. L. ", 24, -1, 0}, Cas{3180, "Heure temporaire romaine  ", 13, 5, 4},
                         Cas{3110, "Heure italique ", 24, 11, 1}, Cas{3160, "Heure babylonique ", 24, 13, 2},
                         Cas{3250, "Temps Universel (UT) ", 24, -1, 0}}) {
        Banc b(1600);
        b.e.cadran.lignes.Allege = -1;
        b.e.cadran.lignes.HeuresAllongeesNuit = -1;  // every hour, the night and the Sun under the plane included
        b.e.dessin.SoleilSousPlan = -1;
        b.d.Saisie(QuestionGrosseurAraignee, "1").Saisie(QuestionHeuresAzimut, ReponseToutes);
        const auto r = b.Dessiner(c.indication);
        EXPECT_EQ(Heures(r, c.libelle).size(), c.heures) << c.indication;
        if (c.couleur >= 0) {
            // The night's points take the point writer's night style.
            for (std::size_t i = 1; i < r.size(); ++i)
                if (!Nuit(r[i])) {
            ASSERT_EQ(r[i].Couleur, c.couleur) << c.indication;
        }
        }
        EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, c.couche);
        EXPECT_EQ(b.t.systeme.bips, 1);
    }
}

TEST(Araignee, VraieLocaleCouleursDuMoisEtJoursMarques) {
    Banc b(1600);
    b.d.Saisie(QuestionGrosseurAraignee, "1").Saisie(QuestionHeuresAzimut, "10");
    const auto r = b.Dessiner(3030);
    std::set<int> couleurs;
    for (std::size_t i = 1; i < r.size(); ++i) couleurs.insert(r[i].Couleur);
    // Even months dark yellow (6), odd ones 12, February 9, the marks white 2 wide.
    EXPECT_EQ(couleurs, (std::set<int>{6, 9, 12, 15}));
    for (const PointXY& p : r)
        if (p.Couleur == 15) {
            EXPECT_EQ(p.Gras, 2);
        }
    // 0.9 degree steps: 401 points from one solstice to the next.
    EXPECT_EQ(r.size(), 1u + 401u);
    EXPECT_EQ(r[1].Commentaire.substr(0, 12), "Vr. L.   10h");

    // The light drawing: 5 degree steps, one colour, no marks.
    Banc l(1600);
    l.e.cadran.lignes.Allege = -1;
    l.d.Saisie(QuestionGrosseurAraignee, "1").Saisie(QuestionHeuresAzimut, "10");
    const auto rl = l.Dessiner(3030);
    EXPECT_EQ(rl.size(), 1u + 73u);
    for (std::size_t i = 1; i < rl.size(); ++i) EXPECT_EQ(rl[i].Couleur, 9);

    // The erased marks: each 1st, 11th and 21st lifts the pen.
    Banc t(1600);
    t.e.cadran.lignes.Effaces = -1;
    t.d.Saisie(QuestionGrosseurAraignee, "1").Saisie(QuestionHeuresAzimut, "10");
    const auto rt = t.Dessiner(3030);
    EXPECT_GE(Lignes(rt), 36u);
    EXPECT_EQ(Lignes(r), 1u);
}

TEST(Araignee, FigureDeHuitEtAllerRetourSurLeType1610) {
    // The two halves of the year share their radii: a true-time line comes
    // back over itself, a UT line closes into an eight.
    auto demi = [](int indication) {
        Banc b(1610);
        b.e.cadran.lignes.Allege = -1;
        b.d.Saisie(QuestionGrosseurAraignee, "1").Saisie(QuestionHeuresAzimut, "10");
        const auto r = b.Dessiner(indication);
        // The points 0.9*k and 360 - 0.9*k of longitude: same radius; how far apart.
        double ecart = 0;
        const std::size_t n = r.size() - 1;  // 73 points, 5 degrees apart
        for (std::size_t k = 1; k < n / 2; ++k) {
            const PointXY &a = r[1 + k], &c = r[n - k];
            EXPECT_NEAR(std::hypot(a.x, a.y), std::hypot(c.x, c.y), 0.02) << indication;
            ecart = std::max(ecart, std::hypot(a.x - c.x, a.y - c.y));
        }
        return ecart;
    };
    EXPECT_LT(demi(3030), 1.0);  // out and back on one curve
    EXPECT_GT(demi(3250), 2.0);  // the equation of time opens an eight
}

TEST(Araignee, JourPolaireDureeDuJour24) {
    // Above the polar circle in June: DJ = 24, the Italian and Babylonian
    // origins are 12 and the Roman hour 30 degrees; on a day without sunrise
    // the Roman hours all fall on one point.
    Banc b(1600, 70);
    b.e.cadran.lignes.Allege = -1;
    b.e.cadran.lignes.HeuresAllongeesNuit = -1;
    b.e.dessin.SoleilSousPlan = -1;
    b.d.Saisie(QuestionGrosseurAraignee, "1").Saisie(QuestionHeuresAzimut, "14");
    const auto ita = b.Dessiner(3110);
    b.d.Saisie(QuestionHeuresAzimut, "14");
    const auto bab = b.Dessiner(3160);
    // At the June solstice (longitude 90, the 37th point of 73) both
    // systems put 14 h at the same hour angle (2 h after noon).
    ASSERT_EQ(ita.size(), 74u);
    ASSERT_EQ(bab.size(), 74u);
    EXPECT_EQ(ita[37].x, bab[37].x);
    EXPECT_EQ(ita[37].y, bab[37].y);
    b.d.Saisie(QuestionHeuresAzimut, "3");
    const auto rom3 = b.Dessiner(3180);
    b.d.Saisie(QuestionHeuresAzimut, "9");
    const auto rom9 = b.Dessiner(3180);
    // December solstice (first point): no sunrise, hours 3 and 9 coincide.
    ASSERT_EQ(rom3.size(), 74u);
    ASSERT_EQ(rom9.size(), 74u);
    EXPECT_EQ(rom3[1].x, rom9[1].x);
    EXPECT_EQ(rom3[1].y, rom9[1].y);
}

TEST(Araignee, LignesDeDatesSaisonsOuSignes) {
    for (const auto& [reponse, lignes] : {std::pair{Reponse::Oui, 13u}, std::pair{Reponse::Non, 5u}}) {
        Banc b(1600);
        b.e.cadran.lignes.HeuresAllongeesNuit = -1;
        b.e.ciel.CompteurPoints = 40000;  // left high by another user: folded back
        b.d.Saisie(QuestionGrosseurAraignee, "1").Message(QuestionTiersSaisons, reponse);
        const auto r = b.Dessiner(3340);
        EXPECT_EQ(Lignes(r), lignes);
        std::size_t rouges = 0;
        for (const auto& l : ParLigne(r)) {
            ASSERT_TRUE(l[0].Couleur == 3 || l[0].Couleur == 12);
            rouges += l[0].Couleur == 12;
        }
        EXPECT_EQ(rouges, 5u);
        EXPECT_GE(b.e.ciel.CompteurPoints, 0);
        EXPECT_LE(b.e.ciel.CompteurPoints, 2);
        EXPECT_GT(Compter(r, "Arc du calendrier zodiacal  Heure vr. : "), 100u);
        EXPECT_EQ(b.e.graphismes.ReponseOuiNon, reponse);
        // Twelve sign anchors.
        for (int s = 1; s <= 12; ++s) EXPECT_EQ(b.e.dessin.Tables_Etiquettes.TabSignesZodiaque.Lire(s, 0, 1, 0), 1) << s;
    }
}

TEST(Araignee, GraduationsEtSecteursFixes) {
    Banc b(1600);
    b.d.Saisie(QuestionGrosseurAraignee, "1");
    const auto g = b.Dessiner(3720);
    ASSERT_EQ(g.size(), 1u + 361u * 3u);
    // The tick at 0 (south, down) and its repeat at 360.
    EXPECT_EQ(g[1].x, 0);
    EXPECT_EQ(g[1].y, -60);
    EXPECT_EQ(g[3].y, -54);  // a 10-degree tick ends at 1.08
    EXPECT_NEAR(g[361 * 3].y, -54, 1e-9);
    EXPECT_EQ(g[2 * 3 + 3].Commentaire, " Cercle à table d'orientation. " + SexaDm(2.0));

    // The prayer sectors exist only on a vertical plane facing south.
    Banc s(1700, 48.83, 0, 90);
    const auto r = s.Dessiner(3200);
    ASSERT_EQ(r.size(), 1u + 13u * 3u);
    EXPECT_EQ(r[1].x, -50);  // hour 0 on the -x side
    EXPECT_NEAR(r[6 * 3 + 1].y, -50, 1e-9);
    EXPECT_EQ(r[6 * 3 + 3].y, -20);  // hour 6: a canonical hour, inner end at 0.4
    EXPECT_EQ(r[1 * 3 + 3].x, Arrondi(-0.8 * std::cos(Rad(15)) * 50, 2));
    for (int h = 0; h <= 12; ++h) EXPECT_EQ(s.e.dessin.Tables_Etiquettes.TabChiffresHoraires.Lire(h, 0, 1, 4), 1);
    Banc o(1700, 48.83, 30, 90);
    EXPECT_EQ(o.e.cadran.Catalogue_Indications.Graphisme(3200), 0);
}

TEST(Araignee, LignesDAzimutToutes) {
    Banc b(1630, 48.83, 0, 90);
    b.e.dessin.SoleilSousPlan = -1;
    b.d.Saisie(QuestionLignesAzimut, ReponseToutes);
    const auto r = b.Dessiner(3710);
    std::set<std::string> azimuts;
    for (std::size_t i = 1; i < r.size(); ++i) {
        const std::string& c = r[i].Commentaire;
        azimuts.insert(c.substr(0, c.find(" Lv")));
        if (!Nuit(r[i])) {
            EXPECT_EQ(r[i].Couleur, 6);
        }
    }
    EXPECT_EQ(azimuts.size(), 36u);  // 0 and 360 share their text
    // Width 2 on the lines of 0, 90, 180, 270 and 360 only.
    for (std::size_t i = 1; i < r.size(); ++i) {
        const bool cardinal = r[i].Commentaire.rfind("   Ligne d'azimut " + SexaDm(0.0), 0) == 0 ||
                              r[i].Commentaire.rfind("   Ligne d'azimut " + SexaDm(90.0), 0) == 0 ||
                              r[i].Commentaire.rfind("   Ligne d'azimut " + SexaDm(180.0), 0) == 0 ||
                              r[i].Commentaire.rfind("   Ligne d'azimut " + SexaDm(270.0), 0) == 0 ||
                              r[i].Commentaire.rfind("   Ligne d'azimut " + SexaDm(360.0), 0) == 0;
        if (!Nuit(r[i])) {
            ASSERT_EQ(r[i].Gras, cardinal ? 2 : 1) << r[i].Commentaire;
        }
    }
    EXPECT_TRUE(ToutFini(r));
}

TEST(Araignee, ChoixDUneDate) {
    Banc b(1600);
    b.d.Saisie(QuestionGrosseurAraignee, "1")
        .Saisie(" Heure UT ? ", "0")
        .Saisie(" Jour dans le mois ? ", "21")
        .Saisie(" Mois ? ", "6")
        .SaisieContenant("Préférer la prochaine année bissextile + 2  :  2026", "2026")
        .SaisieContenant(" Du Jour : ", "")
        .MessageContenant(" Date double : ");
    const auto r = b.Dessiner(3350);
    ASSERT_GT(r.size(), 10u);
    for (std::size_t i = 1; i < r.size(); ++i) {
        EXPECT_EQ(r[i].Couleur, 12);
        EXPECT_EQ(r[i].Gras, 2);
        EXPECT_TRUE(Contient(r[i].Commentaire, "Anniversaire")) << r[i].Commentaire;
    }
}

// The chosen date is taken as typed: a day of 0 is the month's eve and a
// month of 0 or 13 the last or first month of the year beside. Each draws
// what its calendar date draws (the same spider radius all along the line)
// and proposes that date's declination.
TEST(Araignee, ChoixDUneDatePriseCommeSaisie) {
    struct Date {
        const char *jour, *mois, *an;
    };
    auto dessiner = [](const Date& d, std::string& proposee) {
        Banc b(1600);
        b.d.Saisie(QuestionGrosseurAraignee, "1")
            .Saisie(" Heure UT ? ", "10")
            .Saisie(" Jour dans le mois ? ", d.jour)
            .Saisie(" Mois ? ", d.mois)
            .SaisieContenant("Préférer", d.an)
            .SaisieContenant(" Du Jour : ", "15")
            .MessageContenant(" Date double : ");
        const auto r = b.Dessiner(3350);
        proposee = b.d.Journal().at(5).defaut;
        return r;
    };
    const std::pair<Date, Date> cas[] = {
        {{"0", "7", "2026"}, {"30", "6", "2026"}},
        {{"21", "13", "2026"}, {"21", "1", "2027"}},
        {{"21", "0", "2026"}, {"21", "12", "2025"}},
    };
    for (const auto& [saisie, calendrier] : cas) {
        SCOPED_TRACE(std::string(saisie.jour) + "/" + saisie.mois + "/" + saisie.an);
        std::string p1, p2;
        const auto r1 = dessiner(saisie, p1);
        const auto r2 = dessiner(calendrier, p2);
        EXPECT_EQ(p1, p2);
        ASSERT_GT(r1.size(), 20u);
        ASSERT_EQ(r1.size(), r2.size());
        // Within 0.02 mm: the line takes the declination of the date that
        // the search of its two dates finds in the year as typed.
        for (std::size_t i = 1; i < r1.size(); ++i) {
            EXPECT_NEAR(r1[i].x, r2[i].x, 0.02);
            EXPECT_NEAR(r1[i].y, r2[i].y, 0.02);
            EXPECT_EQ(r1[i].Couleur, 12);
        }
    }
    // Months 0 and 13 lie half a year apart from June: their radii differ.
    std::string p;
    const auto juin = dessiner({"21", "6", "2026"}, p);
    const auto treize = dessiner({"21", "13", "2026"}, p);
    EXPECT_NE(std::hypot(juin[1].x, juin[1].y), std::hypot(treize[1].x, treize[1].y));
}

TEST(Araignee, Type1620UnMessageParPassageRienDeDessine) {
    Banc b(1620);
    b.e.dessin.SoleilSousPlan = -1;
    b.d.Message(MessageAraigneeNonProgrammee + " 1620");
    const auto r = b.Dessiner(3030);
    EXPECT_EQ(r.size(), 1u);
}

TEST(Araignee, GraphismeSansCas) {
    Banc b(1630, 48.83, 0, 90);
    // Indication 3200 is offered to 1630 by no row: graphism 0.
    b.d.Message(" Graphismes famille 11 :  N°  non progammé  0");
    EXPECT_EQ(b.Dessiner(3200).size(), 1u);
}

TEST(Araignee, EntreesExtremes) {
    const char* heures[] = {"toutes", "25", "-3", "1e9"};
    for (double Phi : {0.0, 66.6, -66.6, 90.0, -90.0}) {
        for (const char* h : heures) {
            Banc b(1600, Phi);
            b.e.cadran.lignes.Allege = -1;
            b.d.Saisie(QuestionGrosseurAraignee, "2").Saisie(QuestionHeuresAzimut, h);
            // Small letters are no "Toutes": refused, then one hour.
            if (std::string(h) == "toutes")
                b.d.MessageContenant("« toutes » n'est pas un nombre").Saisie(QuestionHeuresAzimut, "12");
            const std::string t = b.Texte(3030);
            EXPECT_EQ(t.find("nan,"), std::string::npos) << Phi << " " << h;
            EXPECT_TRUE(ToutFini(Banc::Records(t)));
        }
        Banc a(1630, Phi, 0, 90);
        a.d.Saisie(QuestionLignesAzimut, "1e9");
        EXPECT_TRUE(ToutFini(a.Dessiner(3710)));
    }
    // A plane the Sun sees edge-on.
    Banc c(1630, 48.83, 90, 90);
    c.d.Saisie(QuestionHeuresAzimut, "12");
    EXPECT_TRUE(ToutFini(c.Dessiner(3030)));
    // The chosen date: a day of 0 and a month of 13 are drawn; a year or an
    // hour beyond what the models hold, or a text that is no number, is
    // refused at its box, asked again and then cancelled (0); the declination
    // likewise beyond the poles.
    struct Date {
        const char *heure, *jour, *mois, *an;
    };
    for (const Date& d : {Date{"0", "0", "6", "2026"}, Date{"0", "1", "13", "2026"}, Date{"0", "1", "6", "0"},
                          Date{"0", "1", "6", "1e9"}, Date{"1e9", "1", "6", "2026"}, Date{"abc", "1", "6", "2026"},
                          Date{"0", "45", "6", "2026"}, Date{"0", "1", "14", "2026"}, Date{"0", "1.5", "6", "2026"},
                          Date{"0", "1", "6", "20x6"}, Date{" 12,5 ", "+3", "6", "2026"}}) {
        Banc b(1600);
        b.d.Saisie(QuestionGrosseurAraignee, "1");
        int refus = 0;
        auto repondre = [&](const std::string& prompt, const std::string& texte, const NombreAttendu& a) {
            b.d.Saisie(prompt, texte);
            if (RefusSaisie(texte, a).empty()) return;
            ++refus;
            b.d.Message(RefusSaisie(texte, a)).Saisie(prompt, "");
        };
        repondre(" Heure UT ? ", d.heure, AttenduHeurePage7());
        repondre(" Jour dans le mois ? ", d.jour, AttenduJourPage7());
        repondre(" Mois ? ", d.mois, AttenduMoisPage7());
        b.d.SaisieContenant("Préférer", d.an);
        if (!RefusSaisie(d.an, AttenduAnnee()).empty()) {
            ++refus;
            b.d.Message(RefusSaisie(d.an, AttenduAnnee())).SaisieContenant("Préférer", "");
        }
        b.d.SaisieContenant(" Du Jour : ", "1e9")
            .MessageContenant("« 1e9 » est hors des limites")
            .SaisieContenant(" Du Jour : ", "")
            .MessageContenant(" Date double : ");
        const auto r = b.Dessiner(3350);
        EXPECT_TRUE(b.d.Epuise()) << d.heure << " " << d.jour << " " << d.mois << " " << d.an;
        EXPECT_TRUE(ToutFini(r));
        EXPECT_GT(r.size(), 1u);
        const bool lettres = std::string(d.heure) == "abc" || std::string(d.an) == "20x6";
        if (lettres) {
            EXPECT_EQ(refus, 1);
        }
    }
    // Accepted forms reach the instant as numbers.
    Banc b(1600);
    b.d.Saisie(QuestionGrosseurAraignee, "1")
        .Saisie(" Heure UT ? ", " 12,5 ")
        .Saisie(" Jour dans le mois ? ", "+3")
        .Saisie(" Mois ? ", "13")
        .SaisieContenant("Préférer", " 2026 ")
        .SaisieContenant(" Du Jour : ", "")
        .MessageContenant(" Date double : ");
    b.Dessiner(3350);
    EXPECT_EQ(b.e.instant.Jo, 3);
    EXPECT_EQ(b.e.instant.Mo, 13);
    EXPECT_EQ(b.e.instant.An, 2026);
}
