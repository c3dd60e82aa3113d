// The light spot of an eyelet (graphism 5162) through the driver: the
// formula cases against rays in a 3-D model, the reference toroids, the
// answers of the questions and the texts of the cases, bad answers, and a
// golden point file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_style_ponctuel.h"
#include "core/dates_solaires.h"
#include "core/horizon.h"
#include "core/nombres.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "dial/geometrie_3d.h"
#include "graphics/families/tache_disque.h"
#include "graphics/families/taches_oeilleton.h"
#include "graphics/saisie_tapee.h"

using namespace banc_style;
using banc_style::ComparerAuFichierDeReference;

namespace {

constexpr double Unite = 100;

struct Reponses {
    std::string rayon = "0.05";
    int refraction = Reponse::Non;
    std::string heure = "9";
    int reperes = Reponse::Non;
    std::string formule;
};

// The boxes up to the formula list answered.
// A radius, an hour or a formula that is no number is refused, its box
// asked again and cancelled (0).
void Repondre(Banc& b, const Reponses& r) {
    Taper(b.t.dialogues, QuestionRayonTache, r.rayon);
    const double rayon = LireNombreTape(r.rayon).value_or(0);
    b.t.dialogues.Message("Rayon du  disque ou de l'oeilleton  " + ArrondiTexte(rayon * Unite, 8) + "  mm ")
        .Message(QuestionRefractionCourbe, r.refraction);
    Taper(b.t.dialogues, QuestionHeureToroide, r.heure, NombreAttendu{}, "H. vraie.");
    b.t.dialogues.Message(QuestionToroideRepere, r.reperes);
    Taper(b.t.dialogues, ListeFormulaires(b.e.plan.Z), r.formule);
}

void Preparer(Banc& b, double Dg, double Z) {
    b.Cadran(700, 48.83, Dg, Z);
    b.e.dimensions.Unite = Unite;
}

// The formula-case records of the run (pen-up and drawn), in order.
std::vector<PointXY> RecordsCas(const std::vector<PointXY>& r) {
    std::vector<PointXY> v;
    for (const PointXY& p : r)
        if (Commence(p.Commentaire, " AlphaPrim =")) v.push_back(p);
    return v;
}

}  // namespace

// Cases 3 (vertical dial, eyelet parallel to it) and 4 (horizontal dial,
// eyelet in the ceiling): each point is where the ray from the Sun's point
// (azimuth Az + B, altitude I) through the eyelet's rim point at C meets the
// plane. For cases 31, 41 and 5 the largest gap to that ray is reported.
TEST(TachesOeilleton, CasFormulesContreLeRayon) {
    struct Cas {
        int numero;
        double Dg, Z;
        bool exact;
    };
    const Cas cas[] = {{3, -28, 90, true}, {3, 0, 90, true}, {4, 0, 0, true}, {31, -28, 90, false},
                       {41, -28, 90, false}, {5, -28, 90, false}};
    for (const Cas& c : cas) {
        Banc b;
        Preparer(b, c.Dg, c.Z);
        Reponses r;
        r.formule = std::to_string(c.numero);
        Repondre(b, r);
        b.t.dialogues.MessageContenant("Cas");
        b.Dessiner(3092);
        const std::vector<PointXY> recs = RecordsCas(b.RecordsDe(3092));
        ASSERT_GT(recs.size(), 50u) << c.numero;
        const g3::Plan plan = g3::PlanDuCadran(c.Dg, c.Z);
        const double Rr = 0.05 * Unite;
        double ecartMax = 0;
        int verifies = 0;
        for (double Lv = -90; Lv <= 90; Lv += 30) {
            DatLV(b.e, Lv);
            EtatAstre& s = b.e.astre;
            const double De = s.De, sd = s.SemidiametersD;
            s.aH = -45;
            Azimut_et_hauteur(b.e);
            const double Az = s.Az, ha = s.ha;
            const std::string fin = "           De = " + SexaDms(De);
            for (const PointXY& p : recs) {
                if (p.Commentaire.size() < fin.size() ||
                    p.Commentaire.compare(p.Commentaire.size() - fin.size(), fin.size(), fin) != 0)
                    continue;
                const double C = LireNombre(p.Commentaire.substr(12));
                const double E = std::fmod(C + 180, 360);
                const double I = ha + sd * std::cos(g3::Rad(E));
                double B = g3::Deg(std::acos((std::cos(g3::Rad(sd)) - std::sin(g3::Rad(ha)) * std::sin(g3::Rad(I))) /
                                             (std::cos(g3::Rad(ha)) * std::cos(g3::Rad(I)))));
                if (C < 180) B = -B;
                const g3::V3 soleil = g3::Soleil(Az + B, I);
                const g3::V3 bord = Unite * plan.n + (-Rr * std::sin(g3::Rad(C))) * plan.ax +
                                    (Rr * std::cos(g3::Rad(C))) * plan.ay;
                const g3::P2 q = g3::DansLePlan(plan, g3::Ombre(plan, bord, soleil));
                const double ecart = std::hypot(p.x - q.x, p.y - q.y);
                ecartMax = std::max(ecartMax, ecart);
                if (c.exact) {
                    ASSERT_LT(ecart, 0.01) << c.numero << " Lv " << Lv << " C " << C;
                }
                ++verifies;
            }
        }
        EXPECT_EQ(static_cast<std::size_t>(verifies), recs.size()) << c.numero;
        if (!c.exact) std::cout << "case " << c.numero << ": largest gap to the ray " << ecartMax << " mm\n";
    }
}

// The reference toroids every degree (3 + 2 x 362 records per date drawn),
// and the paths of the questions, as a table of cases.
TEST(TachesOeilleton, ReperesEtReponses) {
    struct Cas {
        const char* nom;
        double Dg, Z;
        int reperes;
        const char* formule;
        bool formuleTracee;  // the case draws
    };
    const Cas cas[] = {
        {"repères et cas 3", -28, 90, Reponse::Oui, "3", true},
        {"cas 3 seul", -28, 90, Reponse::Non, "3", true},
        {"cas 2 sur un mur", -28, 90, Reponse::Non, "2", false},
        {"liste vide", -28, 90, Reponse::Non, "", false},
        {"liste : 6", -28, 90, Reponse::Non, "6", false},
        {"liste : 31.5", -28, 90, Reponse::Non, "31.5", false},
        {"liste : lettres", -28, 90, Reponse::Non, "abc", false},
        {"cas 7", -28, 60, Reponse::Non, "7", true},
    };
    for (const Cas& c : cas) {
        Banc b;
        Preparer(b, c.Dg, c.Z);
        b.e.noyau.AvecRefraction = 0;
        b.e.rapport.TexteRapport = "avant";
        Reponses r;
        r.reperes = c.reperes;
        r.formule = c.formule;
        r.refraction = Reponse::Oui;
        Repondre(b, r);
        if (c.formuleTracee) b.t.dialogues.MessageContenant(std::string(c.formule) == "7" ? "Cas 7" : "Cas 3");
        b.Dessiner(3092);
        EXPECT_EQ(b.e.noyau.AvecRefraction, 0) << c.nom;
        EXPECT_EQ(b.e.graphismes.HeureToroide.Pour(CadranEnVigueur(b.e)), " 9  H. vraie.") << c.nom;
        const std::vector<PointXY> rec = b.RecordsDe(3092);
        std::size_t toroides = 0, ombres = 0;
        for (const PointXY& p : rec) {
            toroides += Commence(p.Commentaire, "@ Toroïde externe ") || Commence(p.Commentaire, "@ @Toroïde interne ");
            ombres += Commence(p.Commentaire, "Ombre style droit");
        }
        if (c.reperes == Reponse::Oui) {
            ASSERT_GT(ombres, 0u) << c.nom;
            EXPECT_EQ(toroides, ombres / 3 * 2 * 362) << c.nom;
        } else {
            EXPECT_EQ(toroides + ombres, 0u) << c.nom;
        }
        const std::size_t formule = RecordsCas(rec).size();
        std::size_t cas7 = 0;
        for (const PointXY& p : rec) cas7 += Commence(p.Commentaire, " Heure        ");
        if (!c.formuleTracee) {
            EXPECT_EQ(formule + cas7, 0u) << c.nom;
            EXPECT_EQ(b.e.rapport.TexteRapport, "avant") << c.nom;
        } else if (std::string(c.formule) == "7") {
            EXPECT_GT(cas7, 50u) << c.nom;
            // Case 7 leaves the report text; its box closes with its own line.
            EXPECT_EQ(b.e.rapport.TexteRapport, "avant");
            const std::string& texte = b.t.dialogues.Journal().back().prompt;
            EXPECT_TRUE(texte.size() > FinTexteCas7.size() &&
                        texte.compare(texte.size() - FinTexteCas7.size(), FinTexteCas7.size(), FinTexteCas7) == 0);
        } else {
            EXPECT_GT(formule, 50u) << c.nom;
            EXPECT_TRUE(Commence(b.e.rapport.TexteRapport, " Cas 3  donné dans le document  " + CrLf)) << c.nom;
            EXPECT_EQ(b.t.dialogues.Journal().back().prompt, b.e.rapport.TexteRapport) << c.nom;
        }
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << c.nom;
    }
}

// Case 2 on a horizontal dial, with the window's declination asked and put
// back; the texts of cases 4, 41 and 5 name their own case; the list offers
// the cases of the plane.
TEST(TachesOeilleton, TextesDesCas) {
    {
        Banc b;
        Preparer(b, 0, 0);
        Reponses r;
        r.formule = "";
        Repondre(b, r);
        b.t.dialogues.Saisie(" Dg oeilleton ? ", "30").MessageContenant(" Test de l'exemple donné");
        b.Dessiner(3092);
        EXPECT_EQ(b.e.plan.Dg, 0);
        EXPECT_TRUE(Commence(b.e.rapport.TexteRapport, " Test de l'exemple donné dans le document : Cas 2 "));
        const std::string& t = b.e.rapport.TexteRapport;
        EXPECT_EQ(t.substr(t.size() - 7), " Cas 2 ");
        EXPECT_EQ(b.t.dialogues.Journal()[6].defaut, "0 ");
        EXPECT_GT(RecordsCas(b.RecordsDe(3092)).size(), 50u);
    }
    struct Cas {
        int numero;
        double Z;
        std::string titre, fin;
    };
    const Cas cas[] = {
        {4, 0, TitreCas4, " Cas 4 , Œilleton  et  cadran  horizontaux  : trou dans le plafond, tache au sol "},
        {41, 90, TitreCas41, FinTexteCas41},
        {5, 90, TitreCas5, " Cas 5,  Cadran vertical, Œilleton  prolpngeant le style polaire,  tache sur le mur.. "},
    };
    for (const Cas& c : cas) {
        Banc b;
        Preparer(b, -28, c.Z);
        Reponses r;
        r.formule = std::to_string(c.numero);
        Repondre(b, r);
        b.t.dialogues.MessageContenant("Cas");
        b.Dessiner(3092);
        const auto& boite = b.t.dialogues.Journal().back();
        EXPECT_EQ(boite.titre, c.titre);
        EXPECT_NE(boite.titre.find(std::to_string(c.numero)), std::string::npos);
        const std::string& t = b.e.rapport.TexteRapport;
        ASSERT_GT(t.size(), c.fin.size());
        EXPECT_EQ(t.substr(t.size() - c.fin.size()), c.fin) << c.numero;
        // No line break before the first table line.
        ASSERT_NE(t.find("AlphaPrim"), std::string::npos);
        EXPECT_LT(t.find("AlphaPrim"), t.find(CrLf));
    }
    EXPECT_EQ(ListeFormulaires(60), "7" + Tab + TexteListeCas7 + CrLf);
    EXPECT_NE(ListeFormulaires(0).find("4 " + Tab), std::string::npos);
    EXPECT_NE(ListeFormulaires(90).find("41" + Tab), std::string::npos);
}

// Bad answers: radii, hours, the window's declination. No crash, no NaN,
// the refraction put back.
TEST(TachesOeilleton, MauvaisesReponses) {
    struct Cas {
        const char* rayon;
        const char* heure;
        double Z;
        const char* formule;
    };
    const Cas cas[] = {{"", "9", 90, "3"},      {"abc", "0", 90, "3"},   {"0", "9", 90, "5"},
                       {"20x6", "9 H. vraie.", 90, "3"}, {"0.05", "12.5.3", 90, "3"},
                       {"-0.05", "9", 90, "41"}, {"1e9", "9", 90, "31"}, {"0.05", "-1", 90, "3"},
                       {"0.05", "24.5", 0, "4"}, {"0.05", "26", 60, "7"}, {"0.05", "1e9", 90, "5"},
                       {"0.05", "12", 0, "2"}};
    for (const Cas& c : cas) {
        Banc b;
        Preparer(b, -28, c.Z);
        b.e.noyau.AvecRefraction = -1;
        Reponses r;
        r.rayon = c.rayon;
        r.heure = c.heure;
        r.formule = c.formule;
        r.reperes = Reponse::Oui;
        r.refraction = Reponse::Oui;
        Repondre(b, r);
        if (std::string(c.formule) == "2") b.t.dialogues.Saisie(" Dg oeilleton ? ", "1e9");
        b.t.dialogues.MessageContenant("");
        b.Dessiner(3092);
        EXPECT_EQ(b.e.noyau.AvecRefraction, -1) << c.rayon << " " << c.heure;
        EXPECT_EQ(b.e.plan.Dg, -28);
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << c.rayon << " " << c.heure;
    }
}

// A radius that overflows ("1e400", "-1e400") is refused at its box, asked
// again; the radius then typed, 0.01 of the unit, shows 1 mm.
TEST(TachesOeilleton, RayonDebordant) {
    for (const char* rayon : {"1e400", "-1e400"}) {
        Banc b;
        Preparer(b, -28, 90);
        b.t.dialogues.Saisie(QuestionRayonTache, rayon)
            .MessageContenant(std::string("« ") + rayon + " » est ")
            .Saisie(QuestionRayonTache, " 0.01   x  style droit .de  100 mm")
            .Message("Rayon du  disque ou de l'oeilleton  " + ArrondiTexte(1, 8) + "  mm ")
            .Message(QuestionRefractionCourbe, Reponse::Non)
            .Saisie(QuestionHeureToroide, "9")
            .Message(QuestionToroideRepere, Reponse::Non)
            .Saisie(ListeFormulaires(b.e.plan.Z), "3");
        b.t.dialogues.MessageContenant("");
        b.Dessiner(3092);
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << rayon;
    }
}

// Golden point files: cases 3 and 7 (Paris, Dg -28, Z 90 and 60, unit
// 100 mm).
TEST(TachesOeilleton, FichiersDeReference) {
    for (const auto& [Z, formule] : std::vector<std::pair<double, std::string>>{{90, "3"}, {60, "7"}}) {
        Banc b;
        Preparer(b, -28, Z);
        Reponses r;
        r.formule = formule;
        Repondre(b, r);
        b.t.dialogues.MessageContenant("Cas");
        b.Dessiner(3092);
        ComparerAuFichierDeReference(b.Contenu(), "taches_oeilleton_5162_cas" + formule + ".txt");
    }
}

// A status left by earlier work never silences a case: each point takes the
// status of the Sun's centre. Where the Sun's disc reaches past the zenith
// (noon of the June solstice under the tropic), the points whose azimuth
// offset has no value are left out and the study goes on.
TEST(TachesOeilleton, StatutEtDisquePresDuZenith) {
    {
        Banc b;
        Preparer(b, 0, 0);
        Reponses r;
        r.formule = "4";
        Repondre(b, r);
        b.t.dialogues.MessageContenant("Cas 4");
        b.e.point.EtatPoint = "N.E.";
        b.Dessiner(3092);
        EXPECT_GT(RecordsCas(b.RecordsDe(3092)).size(), 50u);
    }
    Banc b;
    b.Cadran(700, 23.44, 0, 0);
    b.e.dimensions.Unite = Unite;
    Reponses r;
    r.heure = "12";
    r.formule = "4";
    Repondre(b, r);
    b.t.dialogues.MessageContenant("Cas 4");
    b.Dessiner(3092);
    const std::vector<PointXY> recs = RecordsCas(b.RecordsDe(3092));
    EXPECT_GT(recs.size(), 6u * 74);
    EXPECT_LT(recs.size(), 7u * 75);
    EXPECT_TRUE(SansNonNombre(b.Contenu()));
}
