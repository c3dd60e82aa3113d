// The drawing printed on one page, on the recording printer: each record's
// place, colour, style and width on the paper, the four printed label layers,
// the caption, and the state the printing leaves whatever happens to it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "banc_dessin.h"
#include "core/erreurs.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/dessin_ecran.h"
#include "drawing/ecritures_etiquettes.h"
#include "drawing/impression_dessin.h"
#include "graphics/point_xy.h"

using namespace banc_dessin;

namespace {

std::string Rec(double x, double y, int couleur, int style, int largeur, const std::string& com = "c") {
    return TextePointXY({x, y, couleur, style, largeur, com});
}

struct BancImpression : Banc {
    SurfaceEnregistree image{300, 200};  // page 8's picture
    SurfaceEnregistree& page = t.imprimante.page;
    BancImpression() {
        e.dimensions.Echelle = 100;
        e.dimensions.Decalage_X = 0;
        e.dimensions.Decalage_Y = 0;
        e.dessin.ImagePage8 = [this]() -> Surface& { return image; };
    }
    void Fichier(const std::vector<std::string>& lignes) { EcrireTout(Banc::Fichier(), Lignes(lignes)); }
    // The segments printed for one record reached from a pen-up record at the origin.
    std::string UnEnregistrement(const std::string& rec) {
        Fichier({"", " ", " ", Rec(0, 0, 0, 5, 1), rec, "", ""});
        page.appels.clear();
        EXPECT_TRUE(Dessin_Fichier_XY_Imprimante(e));
        const auto s = Segments(page);
        return s.size() == 2 ? s[1] : "?";
    }
    void AuRepos() const {
        EXPECT_EQ(e.dessin.feuille.Impression_Page, 0);
        EXPECT_EQ(e.dessin.feuille.Page, nullptr);
        EXPECT_FALSE(t.systeme.sablier);
    }
    void Etiquettes() {
        auto& T = e.dessin.Tables_Etiquettes;
        *T.TabChiffresHoraires.Cellule(6, 0, 0, 0) = 20;
        *T.TabChiffresHoraires.Cellule(6, 0, 1, 0) = 1;
        *T.TabNombresGraphisme.Cellule(40, 0, 0, 0) = 20;
        *T.TabNombresGraphisme.Cellule(40, 0, 1, 0) = 1;
        *T.TabSignesZodiaque.Cellule(4, 0, 0, 0) = 20;
        *T.TabSignesZodiaque.Cellule(4, 0, 1, 0) = 1;
        *T.TabLettresPoints.Cellule('S', 0, 0, 0) = 20;
        *T.TabLettresPoints.Cellule('S', 0, 0, 1) = 1;
        T.NbEtoiles = 126;
        T.NomsEtoiles[1] = "Alp Ari";
        *T.TabNomsEtoilesPos.Cellule(1, 0, 1) = 1;
        *T.TabDisquesEtoiles.Cellule(1, 2, 0) = 2;
        *T.TabDisquesEtoiles.Cellule(1, 0, 1) = 1;
    }
};

TEST(ImpressionUnePage, CouleurStyleEtLargeurDeChaqueEnregistrement) {
    struct Cas {
        int couleur, style, largeur;
        bool gras;
        std::string attendu;  // colour, style and width printed
    };
    const Cas cas[] = {
        // Dashed and dotted print 1 dot wide, black unless red.
        {9, 2, 2, false, "c=0 s=2 w=1"},
        {9, 2, 2, true, "c=0 s=2 w=1"},
        {12, 2, 2, false, "c=12 s=2 w=1"},
        {5, 1, 3, false, "c=0 s=1 w=1"},
        {4, 4, 1, true, "c=0 s=4 w=1"},
        // A frame line of code 12 prints as a dotted line.
        {10, 12, 2, false, "c=0 s=2 w=1"},
        {10, 10, 2, false, "c=10 s=0 w=8"},
        // Solid lines 4 times as wide, 8 times in bold.
        {0, 0, 2, false, "c=0 s=0 w=8"},
        {0, 0, 2, true, "c=0 s=0 w=16"},
        {3, 6, 1, false, "c=3 s=6 w=4"},
        // Yellow prints olive, white black, whatever the background.
        {14, 0, 1, false, "c=6 s=0 w=4"},
        {15, 0, 1, false, "c=0 s=0 w=4"},
        {7, 0, 1, false, "c=7 s=0 w=4"},
        // A width of 0 prints 1 dot wide, without a message.
        {12, 0, 0, false, "c=12 s=0 w=1"},
        {12, 0, 0, true, "c=12 s=0 w=1"},
    };
    for (const Cas& c : cas) {
        BancImpression b;
        b.e.dessin.Gras = c.gras ? -1 : 0;
        b.e.dessin.FondClair = 0;  // the dark background changes nothing on paper
        EXPECT_EQ(b.UnEnregistrement(Rec(10, 10, c.couleur, c.style, c.largeur)), "105 148.5 115 138.5 " + c.attendu)
            << c.couleur << " " << c.style << " " << c.largeur << " " << c.gras;
    }
}

TEST(ImpressionUnePage, PlaceDesPointsSurLaPage) {
    struct Cas {
        double echelle, decalageX, decalageY;
        bool rotation;
        std::string attendu;  // the segment from the origin to (10, 20)
    };
    const Cas cas[] = {
        // The origin at the middle of the A4 page, y upwards in the file.
        {100, 0, 0, false, "105 148.5 115 128.5"},
        // Twice as far from the centre at 200 %.
        {200, 0, 0, false, "105 148.5 125 108.5"},
        // The offsets move the drawing left and up.
        {100, 10, 0, false, "95 148.5 105 128.5"},
        {100, 0, 30, false, "105 118.5 115 98.5"},
        // Turned by 90 degrees anticlockwise: (10, 20) goes to (-20, 10).
        {100, 0, 0, true, "105 148.5 85 138.5"},
    };
    for (const Cas& c : cas) {
        BancImpression b;
        b.e.dimensions.Echelle = c.echelle;
        b.e.dimensions.Decalage_X = static_cast<float>(c.decalageX);
        b.e.dimensions.Decalage_Y = static_cast<float>(c.decalageY);
        b.e.dessin.Rotation_Active = c.rotation ? -1 : 0;
        b.e.dessin.AngleRotationSaisi = 90;
        EXPECT_EQ(b.UnEnregistrement(Rec(10, 20, 0, 0, 1)), c.attendu + " c=0 s=0 w=4") << c.echelle;
    }
    // The first segment starts at the paper's corner; a point that has no
    // place on the paper (a number too large in an older file) is skipped
    // and the next one reached pen up.
    BancImpression b;
    b.Fichier({"", Rec(10, 0, 0, 0, 1), "1E+999,\t0,\t 0,\t 0,\t 1,\tc", Rec(20, 0, 0, 0, 1), ""});
    EXPECT_TRUE(Dessin_Fichier_XY_Imprimante(b.e));
    EXPECT_EQ(Segments(b.page),
              (std::vector<std::string>{"0 0 115 148.5 c=0 s=0 w=4", "115 148.5 125 148.5 c=0 s=5 w=4"}));
}

TEST(ImpressionUnePage, LegendeExacte) {
    BancImpression b;
    b.Type(2400);
    b.e.cadran.Composition_Dessin = "3030 3040";
    b.e.dimensions.Echelle = 60;
    b.e.dimensions.Unite = 30;
    b.Fichier({""});
    EXPECT_TRUE(Dessin_Fichier_XY_Imprimante(b.e));
    const std::string nom = b.e.cadran.Catalogue_Cadrans.NomVulgaire(2400);
    ASSERT_FALSE(nom.empty());
    const std::string attendue = "Phi  48.83,  Lg -2.33,  Paris (Observatoire) ,  Dg -28,  Z  90 Unité 30mm. " + CrLf +
                                 Tab + "  Typ.  2400,  " + nom + " Umbrafex le 12/12/2026 à 11:30:00" + CrLf + Tab +
                                 "3030 3040 Echl : 60";
    EXPECT_EQ(LegendeImpression(b.e), attendue);
    const auto ecrits = Ecrits(b.page);
    ASSERT_EQ(ecrits.size(), 1u);
    EXPECT_EQ(ecrits[0].texte, attendue);
    // 20 mm from the left, 50 mm above the foot of a 297 mm page, 10 points, not bold.
    EXPECT_DOUBLE_EQ(ecrits[0].X, 20);
    EXPECT_DOUBLE_EQ(ecrits[0].Y, 247);
    EXPECT_DOUBLE_EQ(ecrits[0].taille, 10);
    EXPECT_FALSE(ecrits[0].gras);
    // The author's name follows the program's name.
    b.e.dimensions.AuteurDessin = " © Jeanne Dupré";
    EXPECT_NE(LegendeImpression(b.e).find(" Umbrafex © Jeanne Dupré le 12/12/2026"), std::string::npos);
}

TEST(ImpressionUnePage, EtiquettesImprimeesEtLegendeSansFichier) {
    // Without a point file (erased, or never drawn), the page holds the four
    // printed label layers, in their order, and the caption; the picture
    // gets those four again; the star layers do not run.
    for (bool fichier : {true, false}) {
        BancImpression b;
        if (fichier) b.Fichier({"", " ", " "});
        b.Etiquettes();
        b.e.dessin.Check1 = true;
        EXPECT_TRUE(Dessin_Fichier_XY_Imprimante(b.e));
        EXPECT_TRUE(Segments(b.page).empty());
        const auto ecrits = Ecrits(b.page);
        ASSERT_EQ(ecrits.size(), 5u) << fichier;
        // Letters, numbers, hours, then the sign 4 (Cancer).
        const ListeTextes textes = Textes(ecrits);
        EXPECT_EQ(ListeTextes(textes.begin(), textes.begin() + 4), (ListeTextes{"S", "40", "6", "a"}));
        EXPECT_EQ(ecrits[3].police, "Wingdings");
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(ecrits[static_cast<std::size_t>(i)].gras);
        EXPECT_EQ(ecrits[4].texte.rfind("Phi ", 0), 0u);
        // The caption in the face the labels left: the zodiac writer gave
        // the face back after its symbol, the hour numerals left "Arial".
        EXPECT_EQ(ecrits[4].police, "Arial");
        EXPECT_EQ(Ecrits(b.image).size(), 4u);  // the four layers; the star layers do not run
        EXPECT_TRUE(b.t.imprimante.termine);
        b.AuRepos();
    }
}

TEST(ImpressionUnePage, AnnuleeOuEchoueeNeConfirmeRien) {
    // A cancelled print dialog: nothing drawn, no document to end, no
    // closing beep; a document that fails at its end: false, no closing beep.
    BancImpression b;
    b.Fichier({"", Rec(0, 0, 0, 5, 1), Rec(10, 0, 0, 0, 1), ""});
    b.Etiquettes();
    b.t.imprimante.annule = true;
    EXPECT_FALSE(Dessin_Fichier_XY_Imprimante(b.e));
    EXPECT_TRUE(b.page.appels.empty());
    EXPECT_FALSE(b.t.imprimante.termine);
    EXPECT_EQ(b.t.systeme.bips, 1);
    b.AuRepos();

    b.t.imprimante.annule = false;
    b.t.imprimante.echec = true;
    EXPECT_FALSE(Dessin_Fichier_XY_Imprimante(b.e));
    EXPECT_TRUE(b.t.imprimante.termine);
    EXPECT_EQ(b.t.systeme.bips, 2);
    b.AuRepos();

    b.t.imprimante.echec = false;
    EXPECT_TRUE(Dessin_Fichier_XY_Imprimante(b.e));
    EXPECT_EQ(b.t.systeme.bips, 4);
    b.AuRepos();
}

// Dialogues that abandon the action at the first message.
class DialoguesAbandon final : public Dialogues {
public:
    int MsgBox(const std::string& prompt, int, const std::string&) override {
        throw ActionAbandonnee(prompt, 0, "essai");
    }
    std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
};

TEST(ImpressionUnePage, EtatAuReposMemeQuandUnEcrivainSArrete) {
    BancImpression b;
    b.Fichier({""});
    auto& T = b.e.dessin.Tables_Etiquettes;
    *T.TabNombresGraphisme.Cellule(10, 0, 1, 2) = 1;  // set 2: a message
    DialoguesAbandon abandon;
    Plateforme p = b.e.plateforme;
    p.ui = &abandon;
    b.e.Brancher(p);
    EXPECT_THROW(Dessin_Fichier_XY_Imprimante(b.e), ActionAbandonnee);
    EXPECT_TRUE(b.t.imprimante.termine);  // the document is ended
    b.AuRepos();
}

TEST(ImpressionUnePage, EchellesEtPagesExtremes) {
    // Bad scales and a tiny page print without a fault, every printed
    // coordinate a number.
    struct Cas {
        double echelle;
        double largeur, hauteur;
    };
    for (const Cas& c : {Cas{0, 210, 297}, Cas{-100, 210, 297}, Cas{1e6, 210, 297}, Cas{100, 12, 7}}) {
        BancImpression b;
        b.t.imprimante.page = SurfaceEnregistree(c.largeur, c.hauteur);
        b.e.dimensions.Echelle = c.echelle;
        b.Fichier({"", Rec(0, 0, 0, 5, 1), Rec(100000, -100000, 0, 0, 1), Rec(-50, 50, 12, 1, 3), ""});
        b.Etiquettes();
        EXPECT_TRUE(Dessin_Fichier_XY_Imprimante(b.e)) << c.echelle;
        const auto segments = Segments(b.page);
        ASSERT_EQ(segments.size(), 3u) << c.echelle;
        for (const std::string& s : segments) {
            for (const char* mauvais : {"inf", "nan", "NaN", "Inf"}) EXPECT_EQ(s.find(mauvais), std::string::npos) << s;
        }
        // The caption is always printed, on a tiny page above its top edge.
        const auto ecrits = Ecrits(b.page);
        ASSERT_FALSE(ecrits.empty());
        EXPECT_DOUBLE_EQ(ecrits.back().Y, ArrondiPair(c.hauteur) - 50);
        b.AuRepos();
    }
}

}  // namespace
