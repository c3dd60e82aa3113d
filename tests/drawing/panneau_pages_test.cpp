// The panel of print sheets on the scripted printer: the paper read in
// whole millimetres, the margin and columns asked, the information box, the
// borders of the sheets' printable parts, the set-up saved, the timing of the
// questions, and the answers refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_accessoires.h"
#include "core/nombres.h"
#include "core/textes.h"

using namespace banc_accessoires;

namespace {

struct BancPanneau : BancAccessoires {
    std::vector<std::string> sauvegardes;  // Nombre_Colonnes_Panneau at each save of the set-up
    BancPanneau() {
        e.dimensions.liens.Parametres_Ecrire = [this](Etat& et) {
            sauvegardes.push_back(et.dimensions.Nombre_Colonnes_Panneau);
        };
    }
    // The script of a run answered Yes, with the margin and the columns typed.
    void Repondre(const std::string& marge, const std::string& colonnes, const std::string& information = "") {
        t.dialogues.Message(QuestionPanneau, Reponse::Oui).Saisie(QuestionMarge, marge);
        if (information.empty()) t.dialogues.MessageContenant(" Dimension du papier : ");
        else t.dialogues.Message(information);
        t.dialogues.Saisie(QuestionColonnes(), colonnes);
    }
    // The borders of the file: (colour, style, x1, y1, x2, y2) of each.
    struct Bord {
        int couleur, style;
        double x1, y1, x2, y2;
        bool operator==(const Bord&) const = default;
    };
    std::vector<Bord> Bords() const {
        std::vector<Bord> bords;
        const auto p = Points();
        for (std::size_t i = 0; i + 2 < p.size(); ++i) {
            if (p[i].Pointilles != 5 || p[i].Commentaire.find("Bords") == std::string::npos) continue;
            EXPECT_EQ(p[i + 1].x, p[i].x);
            EXPECT_EQ(p[i + 1].y, p[i].y);
            EXPECT_EQ(p[i + 1].Pointilles, p[i + 2].Pointilles);
            bords.push_back({p[i].Couleur, p[i + 2].Pointilles, p[i].x, p[i].y, p[i + 2].x, p[i + 2].y});
        }
        return bords;
    }
};

// The borders of N x N sheets of w x h laid edge to edge, centred on the
// origin: N + 1 lines each way across the whole panel.
std::vector<BancPanneau::Bord> Pavage(int n, double w, double h) {
    const bool pair = n % 2 == 0;
    const int couleur = pair ? 10 : 4, style = pair ? 12 : 10;
    std::vector<BancPanneau::Bord> bords;
    for (int k = 0; k <= n; ++k) {
        const double x = -n * w / 2 + k * w;
        bords.push_back({couleur, style, x, -n * h / 2, x, n * h / 2});
    }
    for (int k = 0; k <= n; ++k) {
        const double y = -n * h / 2 + k * h;
        bords.push_back({couleur, style, -n * w / 2, y, n * w / 2, y});
    }
    return bords;
}

const std::string InformationA4Marge18 =
    " Dimension du papier :  210  X    297 mm" + CrLf + " Dimension des feuilles à découper :  174  X    261 mm" +
    CrLf + " Marge droite + gauche =  36 mm,  marge haut + bas  =  36 mm,  Un recoupage permet le montage bord à bord.";

TEST(Panneau, PapierEnMillimetresEntiers) {
    struct Cas {
        std::optional<FormatPapier> papier;
        std::optional<std::pair<int, int>> pwph;
    };
    for (const Cas& c : {Cas{FormatPapier{210, 297}, std::pair{210, 297}},
                         Cas{FormatPapier{215.9, 279.4}, std::pair{216, 279}},  // Letter
                         Cas{FormatPapier{297, 210}, std::pair{297, 210}}, Cas{std::nullopt, std::nullopt},
                         Cas{FormatPapier{0, 297}, std::nullopt}}) {
        EtatDeTest t;
        t.imprimante.papier = c.papier;
        const auto p = PapierImprimanteMm(t.e);
        ASSERT_EQ(p.has_value(), c.pwph.has_value());
        if (p) {
            EXPECT_EQ(std::pair(p->PW, p->PH), *c.pwph);
        }
    }
}

TEST(Panneau, BordsDesFeuillesParNombreDeColonnes) {
    struct Cas {
        std::string colonnes;
        int n;
    };
    for (const Cas& c : {Cas{"3", 3}, Cas{"2", 2}, Cas{" 1 colonne", 1}, Cas{"2colonnes", 2}, Cas{"2.5", 2}, Cas{"3.5", 4}}) {
        BancPanneau b;
        b.Repondre("18", c.colonnes, InformationA4Marge18);
        b.Lancer(4810);
        EXPECT_EQ(b.Bords(), Pavage(c.n, 174, 261)) << c.colonnes;
        EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, c.colonnes);
        EXPECT_EQ(b.sauvegardes, std::vector<std::string>{c.colonnes});
        EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, 18);
        EXPECT_EQ(b.e.dessin.Marge_Demandee, 18);
        // The cross at the origin, arms of a tenth of the unit.
        const auto p = b.Points();
        ASSERT_GE(p.size(), 6u);
        const PointXY* croix = &p[p.size() - 6];
        EXPECT_EQ(croix[0].x, -3);
        EXPECT_EQ(croix[0].Commentaire, " Abscisse");
        EXPECT_EQ(croix[2].x, 3);
        EXPECT_EQ(croix[3].y, -3);
        EXPECT_EQ(croix[3].Commentaire, "Ordonnées");
        EXPECT_EQ(croix[5].y, 3);
        EXPECT_EQ(croix[5].Couleur, 13);
        EXPECT_EQ(b.t.systeme.bips, 1);
        EXPECT_FALSE(b.t.systeme.sablier);
    }
}

TEST(Panneau, FichierAttenduTroisColonnes) {
    BancPanneau b;
    b.Repondre("18", "3", InformationA4Marge18);
    b.Lancer(4810);
    ComparerAuFichierAttendu(b.Contenu(), "panneau_a4_trois_colonnes.txt");
}

TEST(Panneau, NombreDeColonnesProposeEtMargeProposee) {
    struct Cas {
        double unite;
        std::string propose;
    };
    for (const Cas& c : {Cas{30, " 1"}, Cas{200, " 3"}, Cas{0, " 1"}}) {
        BancPanneau b;
        b.e.dimensions.Unite = c.unite;
        b.Repondre("10", "2");
        b.Lancer(4810);
        const auto& j = b.t.dialogues.Journal();
        ASSERT_EQ(j.size(), 4u);
        EXPECT_EQ(j[1].defaut, DefautMarge);
        EXPECT_EQ(j[3].defaut, c.propose) << c.unite;
        EXPECT_EQ(j[3].titre, TitreColonnes);
        // The next run proposes the margin of 18 again, and the columns typed.
        b.Repondre("", "2");
        b.Lancer(4810);
        EXPECT_EQ(j[5].defaut, DefautMarge);
        EXPECT_EQ(j[7].defaut, "2");
        EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, 0);  // an empty margin: the whole paper
        const auto bords = b.Bords();  // both runs: 3 + 3 borders each
        ASSERT_EQ(bords.size(), 12u);
        EXPECT_EQ(bords[0].x1, -190);
        EXPECT_EQ(bords[6].x1, -210);
    }
}

TEST(Panneau, NonNeChangeRienEtTempsDesQuestions) {
    BancPanneau b;
    DialoguesLents lents(b.t.dialogues, b.t.horloge);
    b.e.ui = &lents;
    b.e.dessin.feuille.Marge_Feuille = 12;
    b.e.dessin.Marge_Demandee = 0;
    b.e.dimensions.Nombre_Colonnes_Panneau = "4";
    b.e.graphismes.TempsDialogues = 1;
    b.t.dialogues.Message(QuestionPanneau, Reponse::Non);
    b.Lancer(4810);
    EXPECT_EQ(b.Points().size(), 1u);
    EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, 12);
    EXPECT_EQ(b.e.dessin.Marge_Demandee, 0);
    EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, "4");
    EXPECT_TRUE(b.sauvegardes.empty());
    EXPECT_EQ(b.e.graphismes.TempsDialogues, 3);

    // Yes: the four boxes are timed, the refusal messages are not questions.
    b.Repondre("18", "3");
    b.Lancer(4810);
    EXPECT_EQ(b.e.graphismes.TempsDialogues, 11);
}

TEST(Panneau, ReponsesRefusees) {
    struct Cas {
        std::string marge, colonnes;
        std::vector<std::string> messages;  // after the columns box, in order
        int margeGardee;
        std::string colonnesGardees;
        int n;
    };
    const std::string marge18 = MessageMargeRefusee + " 18 mm. ";
    const std::string col1 = MessageColonnesRefusees + " 1. ";
    for (const Cas& c : {Cas{"-5", "1", {marge18}, 18, "1", 1}, Cas{"105", "1", {marge18}, 18, "1", 1},
                         Cas{"148.5", "1", {marge18}, 18, "1", 1}, Cas{"40000", "1", {marge18}, 18, "1", 1},
                         Cas{"18", "40000", {col1}, 18, " 1", 1},
                         Cas{"18", "-1e14", {col1}, 18, " 1", 1}, Cas{"104", "1", {}, 104, "1", 1}}) {
        BancPanneau b;
        b.t.dialogues.Message(QuestionPanneau, Reponse::Oui).Saisie(QuestionMarge, c.marge);
        const bool margeRefusee = c.messages.size() == 1 && c.messages[0] == marge18;
        if (margeRefusee) b.t.dialogues.Message(marge18);
        b.t.dialogues.MessageContenant(" Dimension du papier : ").Saisie(QuestionColonnes(), c.colonnes);
        if (!margeRefusee)
            for (const std::string& m : c.messages) b.t.dialogues.Message(m);
        b.Lancer(4810);
        EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, c.margeGardee) << c.marge;
        EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, c.colonnesGardees) << c.colonnes;
        EXPECT_EQ(b.sauvegardes, std::vector<std::string>{c.colonnesGardees});
        EXPECT_EQ(b.Bords(), Pavage(c.n, 210 - 2 * c.margeGardee, 297 - 2 * c.margeGardee)) << c.marge;
        EXPECT_TRUE(CoordonneesFinies(b.Points()));
    }
}

// The typed texts of the two boxes: one that is no number is refused with
// the French message naming it and the box asked again with it, nothing
// drawn or saved from it; the number forms are taken, the margin's with the
// " mm" its proposal shows.
TEST(Panneau, TextesTapes) {
    struct Cas {
        std::string marge;
        int margeLue;  // after the refusal, "12" is typed
        bool margeRefusee;
    };
    for (const Cas& c : {Cas{"abc", 12, true}, Cas{" 12,5 ", 12, false}, Cas{"12.5.3", 12, true},
                         Cas{"1e400", 12, true}, Cas{"20x6", 12, true}, Cas{"-", 12, true}, Cas{"+3", 3, false},
                         Cas{" 18 mm ", 18, false}, Cas{"14mm", 14, false}, Cas{"", 0, false},
                         Cas{"mm", 12, true}}) {
        SCOPED_TRACE("« " + c.marge + " »");
        BancPanneau b;
        b.t.dialogues.Message(QuestionPanneau, Reponse::Oui).Saisie(QuestionMarge, c.marge);
        if (c.margeRefusee) b.t.dialogues.MessageContenant("« " + c.marge + " »").Saisie(QuestionMarge, "12");
        b.t.dialogues.MessageContenant(" Dimension du papier : ").Saisie(QuestionColonnes(), "1");
        b.Lancer(4810);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, c.margeLue);
        EXPECT_EQ(b.Bords(), Pavage(1, 210 - 2 * c.margeLue, 297 - 2 * c.margeLue));
    }
    struct Colonnes {
        std::string tape;
        bool refusee;
        std::string garde;  // after a refusal, "2" is typed
        int n;
    };
    for (const Colonnes& c : {Colonnes{"abc", true, "2", 2}, Colonnes{"20x6", true, "2", 2},
                              Colonnes{"12.5.3", true, "2", 2}, Colonnes{"1e400", true, "2", 2},
                              Colonnes{"-", true, "2", 2}, Colonnes{" 3 ", false, " 3 ", 3},
                              Colonnes{"+3", false, "+3", 3}, Colonnes{"3,0", false, "3,0", 3}}) {
        SCOPED_TRACE("« " + c.tape + " »");
        BancPanneau b;
        b.Repondre("18", c.tape, InformationA4Marge18);
        if (c.refusee) b.t.dialogues.MessageContenant("« " + c.tape + " »").Saisie(QuestionColonnes(), "2");
        b.Lancer(4810);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, c.garde);
        // Saved once, with the number kept.
        EXPECT_EQ(b.sauvegardes, std::vector<std::string>{c.garde});
        EXPECT_EQ(b.Bords(), Pavage(c.n, 210 - 36, 297 - 36));
    }
}

// A panel has at least one column: an empty answer draws the proposed
// number and stays empty (proposed again next time); 0 or a negative number
// is refused with the proposed number kept.
TEST(Panneau, ColonnesVidesNullesOuNegatives) {
    {
        BancPanneau b;
        b.Repondre("18", "");
        b.Lancer(4810);
        EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, "");
        EXPECT_EQ(b.sauvegardes, std::vector<std::string>{""});
        EXPECT_EQ(b.Bords(), Pavage(1, 210 - 36, 297 - 36));
    }
    for (const char* tape : {"0", "-2"}) {
        SCOPED_TRACE(tape);
        BancPanneau b;
        b.Repondre("18", tape);
        b.t.dialogues.Message(MessageColonnesRefusees + " 1. ");
        b.Lancer(4810);
        EXPECT_TRUE(b.t.dialogues.Epuise());
        EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, " 1");
        EXPECT_EQ(b.Bords(), Pavage(1, 210 - 36, 297 - 36));
    }
}

TEST(Panneau, SansImprimante) {
    BancPanneau b;
    b.t.imprimante.papier = std::nullopt;
    b.e.dimensions.Nombre_Colonnes_Panneau = "2";
    b.t.dialogues.Message(QuestionPanneau, Reponse::Oui).Saisie(QuestionMarge, "12").Message(MessageSansPapier);
    b.Lancer(4810);
    EXPECT_EQ(b.Points().size(), 1u);
    EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, 12);
    EXPECT_EQ(b.e.dessin.Marge_Demandee, 18);
    EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, "2");
    EXPECT_TRUE(b.sauvegardes.empty());
    EXPECT_FALSE(b.t.systeme.sablier);
    EXPECT_NE(b.e.rapport.TexteRapport.find(" Temps de calcul :  0"), std::string::npos);
}

}  // namespace
