// The point writer: its drawing rules case by case, what the caller's
// variables hold afterwards, and the moves between the three buffers.
#include "graphics/ajout_point_xy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/etat.h"
#include "dial/calculs_xy.h"
#include "graphics/point_xy.h"
#include "support/plateforme_scriptee.h"

namespace {

// The text written before a record whose pen is lifted. In the expected records it comes just
// before every record with style 5, such as those for out-of-range or undefined points.
const std::string Separateurs = " \r\n \r\n";

// Each case sets the Sun's hour angle and the line options on a fresh state, then writes one
// point. It checks four things: the record in BufXY1, the caller's x and comment afterwards, and
// that ha is left unchanged.
TEST(AjoutPointXY, ReglesDeTrace) {
    struct Cas {
        const char* quoi;
        double x, y;
        int couleur, style, largeur;
        std::string commentaire;
        double ha;
        std::function<void(OptionsLignes&)> options;
        std::string record;        // what BufXY1 holds afterwards
        double xApres;             // the caller's x
        std::string commentaireApres;
    };
    auto aucune = [](OptionsLignes&) {};
    // Forces the line size with a multiplier. The expected widths are not simply largeur times
    // coef: coef 3 turns width 2 into 6 and width 1 into 3, but coef 1 gives 1 even for width 4.
    auto grosseur = [](int coef) {
        return [coef](OptionsLignes& o) {
            o.GrosseurForcee = -1;
            o.CoefGrosseur = coef;
        };
    };
    // Clipping keeps the point's direction. For (100001, 5) the factor is 100000/100001, so y
    // becomes 4.99995. For (1e7, -2e7) the larger coordinate sets the factor 0.005, giving (50000,
    // -100000), yet the caller's x comes back as 100000.
    const std::vector<Cas> cas = {
        {"ordinaire", 12.5, -3.25, 4, 0, 2, "Heure", 10, aucune, " 12.5,\t-3.25,\t 4,\t 0,\t 2,\tHeure\r\n", 12.5,
         "Heure"},
        {"commentaire vide", 1, 2, 1, 0, 1, "", 0, aucune, " 1,\t 2,\t 1,\t 0,\t 1,\t \r\n", 1, " "},
        // Beyond the limit: pen up, brought back along the point's direction.
        {"x au-delà de 100000", 100001, 5, 4, 0, 1, "a", 0, aucune,
         Separateurs + " 100000,\t 4.99995,\t 4,\t 5,\t 1,\ta\r\n", 100000, "a"},
        {"y en deçà de -100000", 5, -250000, 4, 1, 1, "a", 0, aucune,
         Separateurs + " 2,\t-100000,\t 4,\t 5,\t 1,\ta\r\n", 5, "a"},
        {"loin, la direction gardée", 1e7, -2e7, 4, 0, 1, "a", 0, aucune,
         Separateurs + " 50000,\t-100000,\t 4,\t 5,\t 1,\ta\r\n", 100000, "a"},
        {"x infini", -INFINITY, 5, 4, 0, 1, "a", 0, aucune, Separateurs + "-100000,\t-0,\t 4,\t 5,\t 1,\ta\r\n",
         -100000, "a"},
        {"100000 exactement", 100000, -100000, 4, 0, 1, "a", 0, aucune,
         " 100000,\t-100000,\t 4,\t 0,\t 1,\ta\r\n", 100000, "a"},
        {"ha -0.01 est le jour", 1, 1, 4, 0, 3, "a", -0.01, aucune, " 1,\t 1,\t 4,\t 0,\t 3,\ta\r\n", 1, "a"},
        {"nuit", 1, 1, 4, 0, 3, "a", -0.02, aucune, " 1,\t 1,\t 0,\t 2,\t 1,\ta\r\n", 1, "a"},
        {"nuit, plume levée", 1, 1, 4, 5, 3, "a", -0.02, aucune, Separateurs + " 1,\t 1,\t 0,\t 5,\t 1,\ta\r\n", 1,
         "a"},
        {"couleur 7 exempte", 1, 1, 7, 0, 1, "a", 0, [](OptionsLignes& o) { o.ToutRouge = -1; },
         " 1,\t 1,\t 7,\t 0,\t 1,\ta\r\n", 1, "a"},
        {"couleur 7 de nuit", 1, 1, 7, 0, 1, "a", -1, [](OptionsLignes& o) { o.ToutRouge = -1; },
         " 1,\t 1,\t 12,\t 2,\t 1,\ta\r\n", 1, "a"},
        {"rouge et jaune", 1, 1, 4, 0, 1, "a", 0,
         [](OptionsLignes& o) {
             o.ToutRouge = -1;
             o.ToutJaune = -1;
         },
         " 1,\t 1,\t 14,\t 0,\t 1,\ta\r\n", 1, "a"},
        {"noir et bleu", 1, 1, 4, 0, 1, "a", 0,
         [](OptionsLignes& o) {
             o.ToutNoir = -1;
             o.ToutBleu = -1;
         },
         " 1,\t 1,\t 9,\t 0,\t 1,\ta\r\n", 1, "a"},
        {"grosseur x3, largeur 2", 1, 1, 4, 0, 2, "a", 0, grosseur(3),
         " 1,\t 1,\t 4,\t 0,\t 6,\ta\r\n", 1, "a"},
        {"grosseur x3, largeur 1", 1, 1, 4, 0, 1, "a", 0, grosseur(3),
         " 1,\t 1,\t 4,\t 0,\t 3,\ta\r\n", 1, "a"},
        {"grosseur x1", 1, 1, 4, 0, 4, "a", 0, grosseur(1),
         " 1,\t 1,\t 4,\t 0,\t 1,\ta\r\n", 1, "a"},
        {"grosseur x3 de nuit", 1, 1, 4, 0, 4, "a", -5, grosseur(3),
         " 1,\t 1,\t 0,\t 2,\t 3,\ta\r\n", 1, "a"},
        {"pointillés, style 0", 1, 1, 4, 0, 3, "a", 0, [](OptionsLignes& o) { o.Pointilles = -1; },
         " 1,\t 1,\t 4,\t 2,\t 1,\ta\r\n", 1, "a"},
        {"pointillés, style 1", 1, 1, 4, 1, 3, "a", 0, [](OptionsLignes& o) { o.Pointilles = -1; },
         " 1,\t 1,\t 4,\t 1,\t 3,\ta\r\n", 1, "a"},
        {"caractères de contrôle", 1, 1, 4, 0, 1, "a\tb\r\nc", 0, aucune, " 1,\t 1,\t 4,\t 0,\t 1,\ta b  c\r\n", 1,
         "a\tb\r\nc"},
    };
    // Each case gets its own EtatDeTest, so BufXY1 starts empty and its text is exactly one
    // record, or one record plus separators.
    for (const Cas& c : cas) {
        EtatDeTest t;
        t.e.astre.ha = c.ha;
        c.options(t.e.cadran.lignes);
        // Copies are passed because AjoutPointXY takes x and the comment by reference. It may
        // change them: an empty comment comes back as " ", and a clipped x as the limit.
        double x = c.x;
        std::string com = c.commentaire;
        AjoutPointXY(t.e, x, c.y, c.couleur, c.style, c.largeur, com);
        EXPECT_EQ(t.e.graphismes.BufXY1.texte, c.record) << c.quoi;
        EXPECT_EQ(x, c.xApres) << c.quoi;
        EXPECT_EQ(com, c.commentaireApres) << c.quoi;
        // The night rule reads ha but must never write it.
        EXPECT_EQ(t.e.astre.ha, c.ha) << c.quoi;
    }
}

// In the record a comma in the comment becomes ';', and the warning appears only once until
// CommencerPassage starts a new run.
TEST(AjoutPointXY, VirguleAvertieUneFoisParPassage) {
    EtatDeTest t;
    // The position counts characters: "é" is one.
    t.dialogues.Message(" ZidIrAdad,  virgule dans les commentaires : 4      (été, 12 h)");
    double x = 1;
    std::string com = "été, 12 h";
    AjoutPointXY(t.e, x, 2, 0, 0, 1, com);
    std::string autre = "a,b";
    AjoutPointXY(t.e, x, 2, 0, 0, 1, autre);  // same run: no second message
    EXPECT_EQ(com, "été, 12 h");               // the caller's text is kept
    EXPECT_EQ(t.e.graphismes.BufXY1.texte, " 1,\t 2,\t 0,\t 0,\t 1,\tété; 12 h\r\n 1,\t 2,\t 0,\t 0,\t 1,\ta;b\r\n");
    // A new run warns again.
    CommencerPassage(t.e);
    // Queued before the call, so the scripted dialogue expects this second warning. The reported
    // position, 2, is that of the comma in "a,b".
    t.dialogues.Message(" ZidIrAdad,  virgule dans les commentaires : 2      (a,b)");
    AjoutPointXY(t.e, x, 2, 0, 0, 1, autre);
}

// An undefined x or y writes nothing. The next valid point carries style 5 after the separators,
// lifting the pen, and the point after it goes back to style 0.
TEST(AjoutPointXY, PointIndefiniLeveLaPlume) {
    EtatDeTest t;
    double x = 1;
    std::string com = "a";
    AjoutPointXY(t.e, x, 1, 4, 0, 1, com);
    // The NaN is held in a variable so the test can check the writer leaves it unchanged.
    double nan = std::nan("");
    AjoutPointXY(t.e, nan, 2, 4, 0, 1, com);
    AjoutPointXY(t.e, x, std::nan(""), 4, 0, 1, com);
    EXPECT_TRUE(std::isnan(nan));  // not written, not changed
    x = 3;
    AjoutPointXY(t.e, x, 3, 4, 0, 1, com);
    AjoutPointXY(t.e, x, 4, 4, 0, 1, com);
    EXPECT_EQ(t.e.graphismes.BufXY1.texte, " 1,\t 1,\t 4,\t 0,\t 1,\ta\r\n" + Separateurs +
                                               " 3,\t 3,\t 4,\t 5,\t 1,\ta\r\n 3,\t 4,\t 4,\t 0,\t 1,\ta\r\n");
    EXPECT_EQ(t.e.graphismes.BufXY1.texte.find("nan"), std::string::npos);
}

// A record of exactly `n` characters (n >= 22), its comment made of "é".
std::string CommentaireDeLongueur(int n) {
    // The record at (1, 1), colour 0, style 0, width 1, with an empty comment, is 22 characters
    // including "\r\n", so n - 22 "é" give exactly n characters.
    std::string c;
    for (int i = 0; i < n - 22; ++i) c += "é";
    return c;
}

// Writes one fixed point from a copy, so callers can pass temporaries and their strings stay
// unchanged.
void Ecrire(Etat& e, const std::string& commentaire) {
    double x = 1;
    std::string c = commentaire;
    AjoutPointXY(e, x, 1, 0, 0, 1, c);
}

TEST(AjoutPointXY, DeplacementsAMilleCaracteres) {
    const std::string cent = CommentaireDeLongueur(100);
    // TextePointXY omits "\r\n". The 178 bytes against 100 characters show the buffer's caracteres
    // counts characters, not UTF-8 bytes.
    ASSERT_EQ(TextePointXY({1, 1, 0, 0, 1, cent}).size() + 2, 22 + 2 * 78u);  // bytes: the accents count twice
    {
        EtatDeTest t;
        // Ten 100-character records make exactly 1000. A buffer moves only when it exceeds 1000,
        // so the next 23-character record brings it to 1023 and moves all of it to BufXY2.
        for (int i = 0; i < 10; ++i) Ecrire(t.e, cent);
        EXPECT_EQ(t.e.graphismes.BufXY1.caracteres, 1000u);  // exactly 1000: stays
        EXPECT_TRUE(t.e.graphismes.BufXY2.empty());
        Ecrire(t.e, CommentaireDeLongueur(23));
        EXPECT_TRUE(t.e.graphismes.BufXY1.empty());
        EXPECT_EQ(t.e.graphismes.BufXY2.caracteres, 1023u);
    }
    {
        EtatDeTest t;
        for (int i = 0; i < 9; ++i) Ecrire(t.e, cent);
        Ecrire(t.e, CommentaireDeLongueur(101));  // 1001: moves
        EXPECT_TRUE(t.e.graphismes.BufXY1.empty());
        EXPECT_EQ(t.e.graphismes.BufXY2.caracteres, 1001u);
    }
}

// Read in the order BufXY3, BufXY2, BufXY1, the buffers must give back the records in the order
// they were written, whatever moves happened between them.
TEST(AjoutPointXY, OrdreDesTroisTampons) {
    EtatDeTest t;
    // 23-character records (comment "p" and the number): about 480 records
    // fill BufXY3, leave blocks in BufXY2 and a tail in BufXY1.
    std::vector<std::string> ecrits;
    for (int i = 0; i < 500; ++i) {
        ecrits.push_back("p" + std::to_string(i));
        Ecrire(t.e, ecrits.back());
    }
    const EtatGraphismes& g = t.e.graphismes;
    ASSERT_FALSE(g.BufXY1.empty());
    ASSERT_FALSE(g.BufXY2.empty());
    ASSERT_FALSE(g.BufXY3.empty());
    EXPECT_LE(g.BufXY1.caracteres, 1000u);
    EXPECT_LE(g.BufXY2.caracteres, 10000u);
    std::vector<std::string> lus;
    const std::string tout = g.BufXY3.texte + g.BufXY2.texte + g.BufXY1.texte;
    // Splits on "\r\n". Lines that LirePointXY cannot read as a point, such as separators, are
    // skipped.
    for (std::size_t debut = 0; debut < tout.size();) {
        const std::size_t fin = tout.find("\r\n", debut);
        if (auto p = LirePointXY(tout.substr(debut, fin - debut))) lus.push_back(p->Commentaire);
        debut = fin + 2;
    }
    EXPECT_EQ(lus, ecrits);
}

// Counting is off by default, so slot 11 stays empty. With CompterAppels at -1, two calls leave
// the text " 2 Xy Cumul enRam " in that slot.
TEST(AjoutPointXY, CompteurDAppels) {
    EtatDeTest t;
    Ecrire(t.e, "a");
    EXPECT_EQ(t.e.noyau.CompteursAppels[11], "");
    t.e.noyau.CompterAppels = -1;
    Ecrire(t.e, "a");
    Ecrire(t.e, "a");
    EXPECT_EQ(t.e.noyau.CompteursAppels[11], " 2 Xy Cumul enRam ");
}

}  // namespace
