// The construction drawing of the inclined declining dial through the
// driver: its entry and edge planes, the steps that ask questions or erase
// the file, the records of the fixed steps, the explanation text of every
// step, golden point files, and bad answers and planes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_epure.h"
#include "banc_style_ponctuel.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "drawing/fichier_xy.h"
#include "graphics/families/epure_cid.h"
#include "graphics/saisie_tapee.h"

using namespace banc_style;
using banc_style::ComparerAuFichierDeReference;
using namespace banc_epure;

namespace {

const std::vector<int> Etapes = {4240, 4250, 4260, 4270, 4280, 4290, 4300, 4310,
                                 4320, 4330, 4340, 4350, 4360, 4370, 4380, 4390};

// The bench at Paris on a plane, with the unit segment.
void Plan(Banc& b, double Phi, double Dg, double Z, double unite = 30, int type = 700) {
    b.Cadran(type, Phi, Dg, Z);
    b.e.dimensions.Unite = unite;
}

// The questions of a step, answered with the defaults: 8 mm, the disc's
// proposal, No to the erase, 14 h.
void RepondreEtape(Banc& b, int n) {
    if (n == 4240) {
        const double psi = std::fabs(b.e.plan.Psi);
        const double disque = std::floor(2 * 8 / std::sin(psi * std::acos(-1.0) / 180));
        b.t.dialogues.Saisie(QuestionStylePolaire, "8").Saisie(QuestionDisque, std::to_string(int(disque)));
    }
    if (n == 4250) b.t.dialogues.Message(QuestionEffacer, Reponse::Non);
    if (n == 4380 || n == 4390) b.t.dialogues.Saisie(QuestionHeure, "14");
}

// The common tail of the explanation text, for the plane of the bench.
std::string Queue(Etat& e, const ReferencesEpure& r) {
    return " Latitude (Phi): " + SexaDm(e.lieu.Phi) + ", Pour heure UT longitude (Lg) ): " + SexaDm(e.lieu.Lg) +
           CrLf + " Déclinaison gnmonique  (Dg): " + SexaDm(e.plan.Dg) + ", lnclinaison (Z) ): " + SexaDm(e.plan.Z) +
           CrLf + " Rotation de la méridienne : " + SexaDm(r.mu) + " Ro, Rotation  sous stylaire depuis G : " +
           SexaDm(e.plan.Ro) + CrLf + " Psi, angfe Style / cadran  : " + SexaDm(e.plan.Psi) +
           ",  Sigma, angle H à la sous-stylaire : " + SexaDm(e.plan.Sigma) + CrLf;
}

bool Finit(const std::string& t, const std::string& fin) {
    return t.size() >= fin.size() && t.compare(t.size() - fin.size(), fin.size(), fin) == 0;
}

}  // namespace

// The entry and the edge planes, as a table of cases.
TEST(EpureCID, EntreeEtPlansLimites) {
    // The mirror options: nothing written, one message naming the options.
    for (int cote : {0, 1}) {
        Banc b;
        Plan(b, 48.83, -28, 60);
        b.Dessiner(4260);
        const std::string avant = b.Contenu();
        (cote ? b.e.dessin.InverserY : b.e.dessin.InverserX) = -1;
        b.e.graphismes.TexteEpure = "avant";
        b.t.dialogues.Message(MessageEpureInversee);
        b.Dessiner(4310);
        EXPECT_EQ(Records(b.Contenu()).size(), Records(avant).size()) << cote;
        EXPECT_EQ(b.Contenu().find(TitreEpure, avant.size()), std::string::npos) << cote;
        EXPECT_EQ(b.e.graphismes.TexteEpure, "avant");
    }
    // A vertical plane: H = G, o one unit below, GN replaced, no message.
    for (double Z : {90.0, 89.85, 90.15}) {
        Banc b;
        Plan(b, 48.83, -28, Z);
        const ReferencesEpure r = CalculerReferencesEpure(b.e);
        EXPECT_NEAR(r.H.y, 0, 0.1) << Z;
        EXPECT_NEAR(r.o.y, r.H.y - (Z <= 90 ? 30 : -30), 0.01) << Z;  // the sign of cos Z (cosD 90 > 0)
        EXPECT_EQ(r.GN, -10000) << Z;
        EXPECT_TRUE(b.t.dialogues.Journal().empty()) << Z;
    }
    {
        Banc b;
        Plan(b, 48.83, -28, 90);
        const ReferencesEpure r = CalculerReferencesEpure(b.e);
        EXPECT_EQ(r.H.y, 0);
        EXPECT_EQ(r.o.y, -30);
    }
    // Types 600 and 1900 with 4060: the title record, then the message; no text.
    for (int type : {600, 1900}) {
        Banc b;
        Plan(b, 48.83, -28, 90, 30, type);
        ASSERT_EQ(b.e.cadran.Fami, 2) << type;
        ASSERT_EQ(b.e.cadran.Catalogue_Indications.Graphisme(4060), 6580);
        b.e.graphismes.TexteEpure = "avant";
        b.t.dialogues.Message(" ZidIrAdad procédure épure de CID");
        b.Dessiner(4060);
        const std::vector<PointXY> r = RecordsEpure(b);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].x, 0);
        EXPECT_EQ(r[0].Couleur, 0);
        EXPECT_EQ(r[0].Gras, 1);
        EXPECT_EQ(b.e.graphismes.TexteEpure, "");
    }
    // A horizontal plane: no message about D; the steps without horizon.
    {
        Banc b;
        Plan(b, 48.83, 0, 0);
        for (int n : {4280, 4290, 4330}) {
            b.Dessiner(n);
            EXPECT_EQ(RecordsEpure(b).size(), 1u) << n;
            const std::string fin = n == 4330 ? " Cas de cadran sans ces figures. " : " Cas de cadran sans ligne horizon ";
            const ReferencesEpure r = CalculerReferencesEpure(b.e);
            EXPECT_TRUE(Finit(b.e.graphismes.TexteEpure, fin + CrLf + Queue(b.e, r))) << n;
        }
        EXPECT_TRUE(b.t.dialogues.Journal().empty());
    }
    // A plane whose point D falls far out: the message, and the run goes on.
    {
        Banc b;
        Plan(b, 48.83, 0, 0.5);
        b.t.dialogues.Message(" Point D (droite SD) hors de l'épure");
        b.Dessiner(4260);
        EXPECT_GT(RecordsEpure(b).size(), 5u);
    }
}

// 4250: No keeps the file; Yes leaves only this run's records, C and S as
// the only letters, and the erased copy.
TEST(EpureCID, TrigoneEtEffacement) {
    for (int reponse : {Reponse::Non, Reponse::Oui}) {
        Banc b;
        Plan(b, 48.83, -28, 60);
        b.Dessiner(4260);
        b.Dessiner(4340);
        const std::string avant = b.Contenu();
        ASSERT_EQ(LettresPosees(b.e), "CGQS");
        b.t.dialogues.Message(QuestionEffacer, reponse);
        b.Dessiner(4250);
        EXPECT_EQ(b.e.reglages.ReponseTexte, reponse == Reponse::Oui ? "6" : "7");
        const std::string apres = b.Contenu();
        const std::vector<PointXY> r = RecordsEpure(b);
        // The style segment and seven sign lines of three records each.
        ASSERT_EQ(r.size(), 1u + 3 + 7 * 3);
        const double LT = 30 * std::min(1 / std::sin(std::fabs(b.e.plan.Psi) * std::acos(-1.0) / 180), 8.0);
        EXPECT_NEAR(r[1].x, -LT, 0.006);
        int larges = 0;
        for (std::size_t i = 4; i < r.size(); i += 3) {
            larges += r[i + 2].Gras == 2;
            EXPECT_NEAR(std::hypot(r[i + 2].x, r[i + 2].y), 150, 0.01);
        }
        EXPECT_EQ(larges, 1);
        if (reponse == Reponse::Non) {
            EXPECT_EQ(apres.substr(0, avant.size()), avant);
            EXPECT_EQ(LettresPosees(b.e), "CGQS");
        } else {
            EXPECT_EQ(apres.find(" Origine par 4 styles droits"), std::string::npos);
            EXPECT_EQ(apres.find(TitreEpure), apres.rfind(TitreEpure));
            EXPECT_EQ(LettresPosees(b.e), "CS");
            EXPECT_EQ(LireTout(Fichier_XY_Efface(b.e)), avant);
        }
    }
}

// The fixed steps: 4260's arms, 4270's lines of greatest slope, 4350's
// window and colours.
TEST(EpureCID, EtapesFixes) {
    {
        Banc b;
        Plan(b, 48.83, -28, 60, 33.333);
        b.Dessiner(4260);
        const std::vector<PointXY> r = RecordsEpure(b);
        ASSERT_EQ(r.size(), 11u);
        const double bras[6][3] = {{-33.333, 0, 5}, {-33.333, 0, 0}, {33.333, 0, 0},
                                   {0, 33.333, 5},  {0, 33.333, 0},  {0, -33.333, 0}};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(r[i + 1].x, bras[i][0]);
            EXPECT_EQ(r[i + 1].y, bras[i][1]);
            EXPECT_EQ(r[i + 1].Pointilles, bras[i][2]);
            EXPECT_EQ(r[i + 1].Couleur, 15);
            EXPECT_EQ(r[i + 1].Gras, 3);
        }
        EXPECT_EQ(r[10].x, 5 * 33.333);
        EXPECT_EQ(r[10].Pointilles, 2);
        EXPECT_EQ(LettresPosees(b.e), "G");
    }
    // 4270: y'y from 5 units above G to 5 below; the line through C only
    // when |Psi| > 1.
    struct Cas {
        double Dg, Z;
        bool ligneC;
    };
    const double psi05 = std::acos(-std::sin(0.5 * std::acos(-1.0) / 180) / std::cos(48.83 * std::acos(-1.0) / 180)) *
                         180 / std::acos(-1.0);
    for (const Cas& c : {Cas{-28, 60, true}, Cas{psi05, 90, false}}) {
        Banc b;
        Plan(b, 48.83, c.Dg, c.Z);
        b.Dessiner(4270);
        const std::vector<PointXY> r = RecordsEpure(b);
        ASSERT_EQ(r.size(), c.ligneC ? 9u : 5u);
        EXPECT_NEAR(r[1].x, 0, 0.01);
        EXPECT_NEAR(r[1].y, 150, 0.01);
        EXPECT_NEAR(r[4].y, -150, 0.01);
        if (c.ligneC) {
            const ReferencesEpure ref = CalculerReferencesEpure(b.e);
            EXPECT_EQ(r[7].x, ref.C.x);
            EXPECT_EQ(r[7].y, ref.C.y);
            EXPECT_EQ(r[5].y, 150);
            EXPECT_EQ(r[8].y, -150);
        }
    }
    // 4350: inside 6 units; within a run the colours alternate 12 and 13.
    {
        Banc b;
        Plan(b, 48.83, -28, 60);
        b.Dessiner(4350);
        const std::vector<PointXY> r = RecordsEpure(b);
        int alternances = 0, debuts = 0;
        for (std::size_t i = 4; i < r.size(); ++i) {
            EXPECT_LE(std::fabs(r[i].x), 180);
            EXPECT_LE(std::fabs(r[i].y), 180);
            debuts += r[i].Pointilles == 5;
            if (r[i].Pointilles != 5 && r[i - 1].Pointilles != 5) {
                EXPECT_NE(r[i].Couleur, r[i - 1].Couleur) << i;
                ++alternances;
            }
        }
        EXPECT_GT(alternances, 20);
        EXPECT_GE(debuts, 1);
    }
}

// 4380 and 4390: the hour answered; an anchor only for a whole hour of the
// numeral table; no NaN whatever the answer.
TEST(EpureCID, HeuresChoisies) {
    struct Cas {
        const char* reponse;
        int etape;
        bool ancre;
        int heure;
    };
    const Cas cas[] = {{"14.5", 4380, false, 14}, {"14", 4380, true, 14}, {"", 4380, true, 0},
                       {"abc", 4390, true, 0},    {"-1", 4390, false, 0}, {"24.5", 4390, false, 24},
                       {"26", 4380, false, 25},   {"1e9", 4390, false, 0}, {"15", 4390, true, 15},
                       {"12.5.3", 4380, true, 0}, {" 14,0 ", 4380, true, 14}, {"+15", 4390, true, 15}};
    for (const Cas& c : cas) {
        Banc b;
        Plan(b, 48.83, -28, 60);
        Taper(b.t.dialogues, QuestionHeure, c.reponse, {"l'heure vraie en heures décimales", "12"});
        b.Dessiner(c.etape);
        EXPECT_TRUE(b.t.dialogues.Epuise()) << c.reponse;
        const int couche = c.etape == 4380 ? 0 : 1;
        EXPECT_EQ(b.e.graphismes.TypeHeureChiffres, couche);
        EXPECT_EQ(b.AncresPosees(), c.ancre ? 1 : 0) << c.reponse;
        if (c.ancre) {
            EXPECT_EQ(b.AncreHeure(c.heure, couche).drapeau, 1) << c.reponse;
        }
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << c.reponse;
        // The line of 14.5 h is drawn: Q then its shadow point.
        if (std::string(c.reponse) == "14.5") {
            const std::vector<PointXY> r = RecordsEpure(b);
            ASSERT_EQ(r.size(), 4u);
            const ReferencesEpure ref = CalculerReferencesEpure(b.e);
            EXPECT_EQ(r[1].x, ref.Q.x);
            EXPECT_EQ(r[1].Couleur, 2);
        }
    }
    // A polar plane with Psi exactly 0: both solstice points at declination 0.
    Banc b;
    Plan(b, 48.83, -90, 90);
    b.e.plan.Psi = 0;
    b.t.dialogues.Saisie(QuestionHeure, "10");
    const std::vector<PointXY> r = RecordsEpureDirects(b, 4390);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].x, r[3].x);
    EXPECT_EQ(r[1].y, r[3].y);
    EXPECT_EQ(b.AncreHeure(10, 1).drapeau, 1);
}

// 4240: the hole and the disc; a plane with sin Psi = 0 says so and draws
// nothing; bad diameters never put NaN in the file.
TEST(EpureCID, DisqueOeilleton) {
    {
        Banc b;
        Plan(b, 48.83, -28, 60);
        const double sPsi = std::sin(b.e.plan.Psi * std::acos(-1.0) / 180);
        b.t.dialogues.Saisie(QuestionStylePolaire, "8").Saisie(QuestionDisque, "70");
        b.Dessiner(4240);
        const std::vector<PointXY> r = RecordsEpure(b);
        ASSERT_EQ(r.size(), 1u + 361 + 361);
        EXPECT_NEAR(r[91].y, 4 / sPsi, 1e-5);  // a = 90: half the hole's long axis
        EXPECT_EQ(r[362].Pointilles, 5);
        EXPECT_NEAR(r[362].x, 35, 1e-5);
        EXPECT_EQ(r[363].Gras, 2);
        const std::string defaut = b.t.dialogues.Journal()[1].defaut;
        EXPECT_EQ(defaut, TexteNombre(std::floor(16 / std::fabs(sPsi))) + " mm");
        EXPECT_EQ(b.t.dialogues.Journal()[0].defaut, " 8 mm");
    }
    {
        Banc b;
        Plan(b, 48.83, -28, 60);
        b.e.plan.Psi = 0;
        b.t.dialogues.Message(MessageDisqueOeilletonPlanPolaire);
        EXPECT_EQ(RecordsEpureDirects(b, 4240).size(), 1u);
    }
    for (const char* d : {"", "abc", "0", "-5", "1e9", "20x6", "8 mm", " 8,5mm"}) {
        Banc b;
        Plan(b, 48.83, -28, 60);
        const NombreAttendu diametre{"le diamètre en millimètres", "8"};
        Taper(b.t.dialogues, QuestionStylePolaire, d, diametre, "mm");
        Taper(b.t.dialogues, QuestionDisque, d, {"le diamètre en millimètres", "30"}, "mm");
        b.Dessiner(4240);
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << d;
        EXPECT_EQ(RecordsEpure(b).size(), 1u + 361 + 361) << d;
    }
}

// A style's diameter that overflows ("1e400", "-1e400") is refused at its
// box, asked again; the hole is then that of 8 mm typed, and the disc's
// proposal a number.
TEST(EpureCID, DisqueOeilletonDiametreDebordant) {
    for (const char* d : {"1e400", "-1e400"}) {
        Banc b;
        Plan(b, 48.83, -28, 60);
        const double sPsi = std::sin(b.e.plan.Psi * std::acos(-1.0) / 180);
        b.t.dialogues.Saisie(QuestionStylePolaire, d)
            .MessageContenant(std::string("« ") + d + " » est ")
            .Saisie(QuestionStylePolaire, "8")
            .Saisie(QuestionDisque, "70");
        b.Dessiner(4240);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.t.dialogues.Journal()[3].defaut, TexteNombre(std::floor(16 / std::fabs(sPsi))) + " mm") << d;
        const std::vector<PointXY> r = RecordsEpure(b);
        ASSERT_EQ(r.size(), 1u + 361 + 361) << d;
        EXPECT_NEAR(r[1].x, 4, 1e-5) << d;      // the hole, a = 0
        EXPECT_NEAR(r[362].x, 35, 1e-5) << d;   // the disc, a = 0
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << d;
    }
}

// Every step's explanation text, byte for byte, and the golden point file
// of every step (Paris, Dg -28, Z 60, unit 100 mm).
TEST(EpureCID, TextesEtFichierDeReference) {
    Banc b;
    Plan(b, 48.83, -28, 60, 100);
    std::string textes;
    for (int n : Etapes) {
        RepondreEtape(b, n);
        b.Dessiner(n);
        const std::string& t = b.e.graphismes.TexteEpure;
        const ReferencesEpure r = CalculerReferencesEpure(b.e);
        EXPECT_TRUE(Finit(t, Queue(b.e, r))) << n;
        textes += "== " + std::to_string(n) + "\r\n" + t + "\r\n";
    }
    ComparerAuFichierDeReference(textes, "epure_cid_textes.txt");
    ComparerAuFichierDeReference(b.Contenu(), "epure_cid_paris_z60.txt");
}

// Bad planes and latitudes: every step runs with the proposed answers,
// nothing crashes, no NaN reaches the file, the refraction switch is kept.
TEST(EpureCID, PlansEtLatitudesExtremes) {
    class Proposition final : public Dialogues {
    public:
        int MsgBox(const std::string&, int boutons, const std::string&) override {
            if (++boites > 100) throw ActionAbandonnee("trop de boîtes", 0, "");
            return (boutons & 7) == Boutons::OuiNon ? Reponse::Non : Reponse::OK;
        }
        std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
            ++boites;
            return defaut;
        }
        int boites = 0;
    };
    const double rad = std::acos(-1.0) / 180;
    auto dgPsi = [&](double psi) { return std::acos(-std::sin(psi * rad) / std::cos(48.83 * rad)) / rad; };
    struct Cas {
        const char* nom;
        double Phi, Dg, Z;
    };
    const Cas cas[] = {{"horizontal", 48.83, 0, 0},         {"vertical", 48.83, 0, 90},
                       {"polaire", 48.83, 90, 90},          {"équatorial", 48.83, 180, 90 - 48.83},
                       {"Psi 0.05", 48.83, dgPsi(0.05), 90}, {"Psi 89.95", 48.83, 0.05, 90 - 48.83 + 180},
                       {"renversé", 48.83, 0, 180},         {"équateur", 0, -28, 60},
                       {"pôle nord", 90, -28, 60},          {"pôle sud", -90, -28, 60}};
    for (const Cas& c : cas) {
        Banc b;
        Proposition p;
        b.e.ui = &p;
        Plan(b, c.Phi, c.Dg, c.Z);
        b.e.noyau.AvecRefraction = -1;
        for (int n : Etapes) {
            b.e.cadran.Catalogue_Indications.FixerGraphisme(n, 6590);
            b.Dessiner(n);
            EXPECT_EQ(b.e.noyau.AvecRefraction, -1) << c.nom << " " << n;
        }
        EXPECT_TRUE(SansNonNombre(b.Contenu())) << c.nom;
        EXPECT_LT(p.boites, 100) << c.nom;
        b.e.ui = &b.t.dialogues;
    }
}
