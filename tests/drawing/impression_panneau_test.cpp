// One sheet of the panel printed at full size, on the recording printer: the
// sheet window against the panel laid out in the test, the first and later
// proposals, the frame records, bold, the corner marks, the reduced preview,
// the labels at scale 1 without the star layers, the panel drawn first when
// missing (and its frame on the windows' edges), the answers refused, and the
// state the printing leaves however it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "banc_accessoires.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"
#include "drawing/impression_panneau.h"
#include "graphics/contrat_generateur.h"
#include "graphics/point_xy.h"
#include "graphics/saisie_tapee.h"

using namespace banc_accessoires;

namespace {

std::string N(double v) { return TexteNombreSansBlanc(v); }

// An A4 paper (210 x 297 mm), a margin of 18 mm already asked, a panel of
// five columns already drawn, a screen 1024 pixels wide (R = 3).
struct BancFeuille : BancAccessoires {
    SurfaceEnregistree image{300, 200};  // page 8's picture
    SurfaceEnregistree& page = t.imprimante.page;
    int panneaux = 0;  // runs of the panel's drawing
    BancFeuille() {
        e.dimensions.Echelle = 60;
        e.dimensions.Nombre_Colonnes_Panneau = "5";
        e.dessin.Marge_Demandee = 18;
        e.dessin.feuille.Marge_Feuille = 18;
        e.dessin.feuille.CadreTrace = -1;
        t.systeme.ecran = {1024 * 15, 768 * 15};
        e.dessin.ImagePage8 = [this]() -> Surface& { return image; };
    }
    void Fichier(const std::vector<std::string>& lignes) { EcrireTout(Banc::Fichier(), Lignes(lignes)); }
    void Questions(const std::string& colonne, const std::string& ligne) {
        t.dialogues.Saisie(QuestionColonne, colonne).Saisie(QuestionLigne, ligne);
    }
    bool Imprimer() {
        page.appels.clear();
        image.appels.clear();
        return Impression_Page_Panneau(e, [this] { ++panneaux; });
    }
    // The proposal of the last input box titled `titre`.
    std::string Proposition(const std::string& titre) const {
        std::string r = "?";
        for (const auto& b : t.dialogues.Journal())
            if (b.saisie && b.titre == titre) r = b.defaut;
        return r;
    }
    void AuRepos(double echelle) const {
        const FeuillePanneau& f = e.dessin.feuille;
        EXPECT_EQ(f.Impression_Page, 0);
        EXPECT_EQ(f.Impression_Panneau, 0);
        EXPECT_EQ(f.Apercu_Feuille, 0);
        EXPECT_EQ(f.Page, nullptr);
        EXPECT_EQ(e.dimensions.Echelle, echelle);
        EXPECT_FALSE(t.systeme.sablier);
    }
    // The segments printed, the corner marks (the last eight) left out.
    std::vector<std::string> Traits() const {
        auto s = Segments(page);
        s.resize(s.size() >= 8 ? s.size() - 8 : 0);
        return s;
    }
};

// A pen-up move to the origin, then a line 10 mm to the right.
const std::vector<std::string> Origine = {"", " ", " ", EnregistrementXY(0, 0, 12, 5, 1), EnregistrementXY(10, 0, 12, 0, 1), "", ""};

}  // namespace

// Where the drawing's origin prints, for panels of N sheets laid edge to
// edge around it: the panel's left edge is at -N Lw / 2, its top at N Lh / 2,
// and sheet (c, r) shows from (c - 1) Lw and (r - 1) Lh beyond them, M inside
// the paper's edge.
TEST(FeuillePanneau, OrigineSurLaFeuille) {
    struct Cas {
        int n;
        std::string colonne, ligne;  // typed ("" keeps the proposal)
        std::string proposition;     // the first proposal
        double X, Y;                 // the origin on the paper, from the Part's examples
    };
    const Cas cas[] = {
        {5, "", "", " 3", 105, 148.5},  // the middle of the central sheet, the middle of the paper
        {4, "", "", " 2", 192, 279},    // the bottom-right corner of its window
        {4, " 3", " 3", " 2", 18, 18},  // the top-left corner of its window
        {6, "", "", " 4", 18, 18},
        {5, "2", "4", " 3", 279, -112.5},  // the origin off this sheet, above it
        {1, "", "", " 1", 105, 148.5},
    };
    const int W = 210, H = 297, M = 18;
    const double Lw = W - 2 * M, Lh = H - 2 * M;
    for (const Cas& c : cas) {
        BancFeuille b;
        b.Fichier(Origine);
        b.e.dimensions.Nombre_Colonnes_Panneau = TexteNombre(c.n);
        b.Questions(c.colonne.empty() ? c.proposition : c.colonne, c.ligne.empty() ? c.proposition : c.ligne);
        ASSERT_TRUE(b.Imprimer()) << c.n;
        EXPECT_EQ(b.Proposition(TitreColonne), c.proposition);
        EXPECT_EQ(b.Proposition(TitreLigne), c.proposition);
        const int col = static_cast<int>(LireNombre(c.colonne.empty() ? c.proposition : c.colonne));
        const int lig = static_cast<int>(LireNombre(c.ligne.empty() ? c.proposition : c.ligne));
        const double X = M + (c.n * Lw / 2 - (col - 1) * Lw);
        const double Y = M + (c.n * Lh / 2 - (lig - 1) * Lh);
        EXPECT_DOUBLE_EQ(X, c.X);
        EXPECT_DOUBLE_EQ(Y, c.Y);
        EXPECT_EQ(b.Traits(), (ListeTextes{"0 0 " + N(X) + " " + N(Y) + " c=12 s=5 w=4",
                                           N(X) + " " + N(Y) + " " + N(X + 10) + " " + N(Y) + " c=12 s=0 w=4"}))
            << c.n << " " << col << " " << lig;
        EXPECT_EQ(b.e.dessin.feuille.N_Panneau, c.n);
    }
}

// The window's numbers as the label writers read them, and the table of the
// Part for A4 with a margin of 18 mm.
TEST(FeuillePanneau, FenetreDeLaFeuille) {
    const FenetreFeuille f = CalculerFenetre(210, 297, 18, 5, 3, 3);
    EXPECT_EQ(f.Lw, 174);
    EXPECT_EQ(f.Lh, 261);
    EXPECT_EQ(f.Feuille_X0, -87);
    EXPECT_EQ(f.Feuille_Y0, -130.5);
    const FenetreFeuille g = CalculerFenetre(210, 297, 18, 4, 2, 2);
    EXPECT_EQ(g.Feuille_X0, -174);
    EXPECT_EQ(g.Feuille_Y0, -261);
    EXPECT_EQ(g.oX, -192);
    EXPECT_EQ(g.oY, -279);
}

// A second sheet of the run proposes the column and row answered last, and
// does not ask the margin again; a 0 brings the middle sheet back.
TEST(FeuillePanneau, PropositionsSuivantes) {
    BancFeuille b;
    b.Fichier(Origine);
    b.e.dessin.Marge_Demandee = 0;
    b.t.dialogues.Saisie(QuestionMarge, " 18 mm ");
    b.Questions("4", "2");
    ASSERT_TRUE(b.Imprimer());
    EXPECT_EQ(b.e.dessin.Marge_Demandee, 18);
    b.Questions("0", "1");
    ASSERT_TRUE(b.Imprimer());
    EXPECT_EQ(b.Proposition(TitreColonne), " 4");
    EXPECT_EQ(b.Proposition(TitreLigne), " 2");
    b.Questions("3", "3");
    ASSERT_TRUE(b.Imprimer());
    EXPECT_EQ(b.Proposition(TitreColonne), " 3");  // after the 0
    EXPECT_EQ(b.Proposition(TitreLigne), " 1");
    int marges = 0;
    for (const auto& boite : b.t.dialogues.Journal()) marges += boite.titre == TitreMarge;
    EXPECT_EQ(marges, 1);
}

// Each record's style, width and colour on the paper.
TEST(FeuillePanneau, CadreGrasEtCouleurs) {
    struct Cas {
        int couleur, style, largeur;
        int cadre, gras;
        std::string attendu;
    };
    const Cas cas[] = {
        {4, 10, 1, 0, 0, "c=4 s=5 w=4"},    // frame records leave no mark without the frame
        {10, 12, 1, 0, 0, "c=10 s=5 w=4"},
        {4, 10, 1, -1, 0, "c=4 s=0 w=4"},   // with it, as style 0 or 2, four times as wide
        {10, 12, 1, -1, 0, "c=10 s=2 w=4"},
        {9, 2, 1, -1, 0, "c=9 s=2 w=4"},    // dotted, wider than a dot: solid on paper
        {9, 2, 1, -1, -1, "c=9 s=0 w=8"},   // bold: solid and eight times as wide
        {9, 0, 2, -1, -1, "c=9 s=0 w=16"},
        {9, 5, 2, -1, -1, "c=9 s=5 w=8"},   // a pen-up stays invisible
        {15, 0, 1, -1, 0, "c=0 s=0 w=4"},   // white prints black, yellow olive
        {14, 0, 1, -1, 0, "c=6 s=0 w=4"},
        {7, 0, 0, -1, 0, "c=7 s=0 w=1"},    // no pen width: one dot
    };
    for (const Cas& c : cas) {
        BancFeuille b;
        b.Fichier({"", " ", " ", EnregistrementXY(0, 0, 0, 5, 1), EnregistrementXY(20, 10, c.couleur, c.style, c.largeur), ""});
        b.e.dessin.feuille.CadreTrace = c.cadre;
        b.e.dessin.Gras = c.gras;
        b.Questions(" 3", " 3");
        ASSERT_TRUE(b.Imprimer());
        const auto s = b.Traits();
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[1], "105 148.5 125 138.5 " + c.attendu) << c.couleur << " " << c.style << " " << c.cadre;
    }
}

// The corner marks: two black strokes of 10 mm, 8 dots wide, inwards from
// each corner of the window; with no margin they start at the paper's corners.
TEST(FeuillePanneau, AnglesDuCadre) {
    for (int m : {18, 0}) {
        BancFeuille b;
        b.Fichier({""});
        b.e.dessin.feuille.Marge_Feuille = static_cast<std::int16_t>(m);
        b.Questions(" 3", " 3");
        ASSERT_TRUE(b.Imprimer());
        const double g = m, d = 210 - m, h = m, bas = 297 - m;
        auto trait = [](double x1, double y1, double x2, double y2) {
            return N(x1) + " " + N(y1) + " " + N(x2) + " " + N(y2) + " c=0 s=0 w=8";
        };
        EXPECT_EQ(Segments(b.page), (ListeTextes{trait(g, h, g + 10, h), trait(g, h, g, h + 10),
                                                 trait(d, h, d - 10, h), trait(d, h, d, h + 10),
                                                 trait(d, bas, d - 10, bas), trait(d, bas, d, bas - 10),
                                                 trait(g, bas, g + 10, bas), trait(g, bas, g, bas - 10)}))
            << m;
    }
}

// The preview: the picture cleared, each segment at (X / R + 5, Y / R + 5)
// with half its width, one lying wholly in the top margin band dotted and
// green while it prints as it is, and the sheet's column and row at (15, 15).
TEST(FeuillePanneau, ApercuReduit) {
    BancFeuille b;
    // From the origin up into the top band (y = 140 is 8.5 mm from the paper's
    // top on sheet (3, 3)), then along it.
    b.Fichier({"", " ", " ", EnregistrementXY(0, 0, 12, 5, 1), EnregistrementXY(0, 140, 12, 0, 2), EnregistrementXY(50, 140, 12, 0, 2), ""});
    b.e.dessin.feuille.Apercu_Feuille = -1;
    b.Questions(" 3", " 3");
    ASSERT_TRUE(b.Imprimer());
    EXPECT_EQ(b.e.dessin.feuille.Rapport_Imprimante_Ecran, 3);
    EXPECT_EQ(b.Traits(), (ListeTextes{"0 0 105 148.5 c=12 s=5 w=4", "105 148.5 105 8.5 c=12 s=0 w=8",
                                       "105 8.5 155 8.5 c=12 s=0 w=8"}));
    auto p = [](double v) { return N(v / 3 + 5); };
    EXPECT_EQ(Segments(b.image), (ListeTextes{"5 5 " + p(105) + " " + p(148.5) + " c=12 s=5 w=2",
                                              p(105) + " " + p(148.5) + " " + p(105) + " " + p(8.5) + " c=12 s=0 w=4",
                                              p(105) + " " + p(8.5) + " " + p(155) + " " + p(8.5) + " c=2 s=2 w=1"}));
    ASSERT_FALSE(b.image.appels.empty());
    EXPECT_NE(std::find(b.image.appels.begin(), b.image.appels.end(), "Effacer"), b.image.appels.end());
    const auto ecrits = Ecrits(b.image);
    ASSERT_FALSE(ecrits.empty());
    EXPECT_EQ(ecrits.back().texte, "Colonne : 3, ligne : 3");
    EXPECT_EQ(ecrits.back().X, 15);
    EXPECT_EQ(ecrits.back().Y, 15);
    b.AuRepos(60);
}

// R: twice the paper's width and height together over the screen's width,
// without its fraction; at least 1 on a screen wider than twice the paper.
TEST(FeuillePanneau, RapportDeLApercu) {
    EXPECT_EQ(RapportImprimanteEcran(210, 297, 1024 * 15), 3);
    EXPECT_EQ(RapportImprimanteEcran(210, 297, 800 * 15), 4);
    EXPECT_EQ(RapportImprimanteEcran(210, 297, 1920 * 15), 1);
    EXPECT_EQ(RapportImprimanteEcran(210, 297, 3840 * 15), 1);  // 0 by the formula
    EXPECT_EQ(RapportImprimanteEcran(210, 297, 0), 1);
}

// The labels print at scale 1 through the window whatever the scale of the
// screen, sized as at 100 %; the star names and discs are not part of the
// sheet, on paper or on the preview.
TEST(FeuillePanneau, EtiquettesSansLesEtoiles) {
    BancFeuille b;
    b.Fichier({""});
    b.e.dimensions.Echelle = 300;
    b.e.dessin.feuille.Apercu_Feuille = -1;
    auto& T = b.e.dessin.Tables_Etiquettes;
    *T.TabChiffresHoraires.Cellule(6, 0, 0, 0) = 20;  // 20 mm right of the origin
    *T.TabChiffresHoraires.Cellule(6, 1, 0, 0) = 0;
    *T.TabChiffresHoraires.Cellule(6, 0, 1, 0) = 1;
    T.NbEtoiles = 126;
    T.NomsEtoiles[1] = "Alp Ari";
    *T.TabNomsEtoilesPos.Cellule(1, 0, 0) = 20;
    *T.TabNomsEtoilesPos.Cellule(1, 0, 1) = 1;
    *T.TabDisquesEtoiles.Cellule(1, 2, 0) = 2;
    *T.TabDisquesEtoiles.Cellule(1, 0, 1) = 1;
    b.Questions(" 3", " 3");
    ASSERT_TRUE(b.Imprimer());
    const auto papier = Ecrits(b.page);
    ASSERT_EQ(papier.size(), 1u);
    EXPECT_EQ(papier[0].texte, "6");
    EXPECT_EQ(papier[0].X, 125);  // 20 - (-87) + 18
    EXPECT_EQ(papier[0].Y, 148.5);
    EXPECT_EQ(papier[0].taille, 8);
    for (const Ecrit& x : Ecrits(b.image)) EXPECT_EQ(x.texte.find("Alp Ari"), std::string::npos);
    for (const std::string& a : b.image.appels) EXPECT_NE(a.rfind("Cercle", 0), 0u) << a;
    b.AuRepos(300);
}

// The pen starts at the paper's corner, not where Xk, Yk stood; they are
// left at the last point printed.
TEST(FeuillePanneau, PlumeAuCoinDuPapier) {
    BancFeuille b;
    b.Fichier({"", EnregistrementXY(10, 0, 12, 0, 1), EnregistrementXY(20, 0, 12, 0, 1), ""});
    b.e.point.Xk = 500;
    b.e.point.Yk = 500;
    b.Questions(" 3", " 3");
    ASSERT_TRUE(b.Imprimer());
    EXPECT_EQ(b.Traits(), (ListeTextes{"0 0 115 148.5 c=12 s=0 w=4", "115 148.5 125 148.5 c=12 s=0 w=4"}));
    EXPECT_EQ(b.e.point.Xk, 125);
    EXPECT_EQ(b.e.point.Yk, 148.5);
}

// Every way out leaves the scale and the printing flags as they were: the
// printed sheet, a printer turned otherwise with Yes (change it first) or No
// (print all the same), a cancelled print dialog, a document that fails.
TEST(FeuillePanneau, EtatRenduQuelleQueSoitLaFin) {
    struct Cas {
        const char* nom;
        int orientation;  // of the printer (the chosen one is 1)
        int reponse;      // to the orientation question
        bool annule, echec;
        bool imprime;
    };
    const Cas cas[] = {
        {"imprimée", 1, 0, false, false, true},
        {"orientation à changer", 2, Reponse::Oui, false, false, false},
        {"orientation gardée", 2, Reponse::Non, false, false, true},
        {"impression annulée", 1, 0, true, false, false},
        {"document en échec", 1, 0, false, true, false},
    };
    for (const Cas& c : cas) {
        BancFeuille b;
        b.Fichier(Origine);
        b.e.dessin.feuille.Apercu_Feuille = -1;
        b.t.imprimante.orientation = c.orientation;
        b.t.imprimante.annule = c.annule;
        b.t.imprimante.echec = c.echec;
        if (c.reponse) b.t.dialogues.Message(QuestionOrientationFeuille, c.reponse);
        if (c.reponse != Reponse::Oui) b.Questions(" 3", " 3");
        const int bips = b.t.systeme.bips;
        EXPECT_EQ(b.Imprimer(), c.imprime) << c.nom;
        b.AuRepos(60);
        EXPECT_EQ(b.e.dessin.feuille.OrientationImprimante, 1) << c.nom;
        // The closing beep only for a sheet that went to the printer.
        EXPECT_EQ(b.t.systeme.bips - bips, c.reponse == Reponse::Oui ? 2 : (c.imprime ? 2 : 1)) << c.nom;
        if (c.reponse == Reponse::Oui) {
            EXPECT_EQ(b.t.imprimante.pages, 0);
        }
    }
}

// The answers of the margin, the columns, the column and the row: the
// Part's readings kept (empty, Cancel and letters give 0, negative numbers
// are kept for the column and row), and a message with no sheet for what
// no 16-bit number holds, a panel of no column, or a margin that leaves no
// window.
TEST(FeuillePanneau, ReponsesRefusees) {
    enum Champ { Marge, Colonnes, Colonne, Ligne };
    struct Cas {
        Champ champ;
        std::string reponse;
        std::string refus;  // "" when the sheet prints
    };
    const Cas cas[] = {
        {Marge, "", ""},                       // 0: the paper's edge (asked again next time)
        {Marge, "abc", ""},
        {Marge, "-5", MessageMargeFeuilleRefusee},
        {Marge, "105", MessageMargeFeuilleRefusee},  // nothing left of 210 mm
        {Marge, "99999", MessageMargeFeuilleRefusee},
        {Marge, "1e9", MessageMargeFeuilleRefusee},
        {Colonnes, "abc", MessageNombreColonnesHorsLimites},  // a panel has at least one column
        {Colonnes, "-5", MessageNombreColonnesHorsLimites},
        {Colonnes, "0", MessageNombreColonnesHorsLimites},
        {Colonnes, "99999", MessageNombreColonnesHorsLimites},
        {Colonnes, "1e9", MessageNombreColonnesHorsLimites},
        {Colonne, "", ""},
        {Colonne, "abc", ""},
        {Colonne, "-5", ""},
        {Colonne, "99999", MessageColonneHorsLimites},
        {Colonne, "1e9", MessageColonneHorsLimites},
        {Ligne, "", ""},
        {Ligne, "-5", ""},
        {Ligne, "99999", MessageLigneHorsLimites},
        {Ligne, "1e9", MessageLigneHorsLimites},
        // Typed texts that are no number: refused at the box, which is asked
        // again and then cancelled (0).
        {Marge, "12.5.3", ""},
        {Marge, "1e400", ""},
        {Colonne, "20x6", ""},
        {Ligne, "abc", ""},
        {Ligne, "-", ""},
        // Typed forms of numbers.
        {Marge, " 18 mm ", ""},
        {Colonne, " 2,5 ", ""},
        {Ligne, "+3", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.champ) + " « " + c.reponse + " »");
        BancFeuille b;
        b.Fichier(Origine);
        auto& d = b.t.dialogues;
        // The box of the field answered with the text (then cancelled when
        // the text is refused).
        auto repondre = [&](const std::string& question, const std::string& texte) {
            Taper(d, question, texte, {}, question == QuestionMarge ? "mm" : "");
        };
        if (c.champ == Marge) {
            b.e.dessin.Marge_Demandee = 0;
            repondre(QuestionMarge, c.reponse);
        }
        if (c.champ == Colonnes) b.e.dimensions.Nombre_Colonnes_Panneau = c.reponse;
        if (c.refus.empty() || c.champ == Colonne || c.champ == Ligne)
            repondre(QuestionColonne, c.champ == Colonne ? c.reponse : " 3");
        if (c.refus.empty() || c.champ == Ligne) repondre(QuestionLigne, c.champ == Ligne ? c.reponse : " 3");
        if (!c.refus.empty()) d.Message(c.refus);
        EXPECT_EQ(b.Imprimer(), c.refus.empty()) << c.champ << " " << c.reponse;
        EXPECT_EQ(b.t.imprimante.pages, c.refus.empty() ? 1 : 0) << c.champ << " " << c.reponse;
        b.AuRepos(60);
        EXPECT_TRUE(d.Epuise());
        if (c.champ == Marge && c.refus.empty() && c.reponse != " 18 mm ") {
            EXPECT_EQ(b.e.dessin.feuille.Marge_Feuille, 0);
            EXPECT_EQ(b.e.dessin.Marge_Demandee, 0);
            EXPECT_EQ(b.Traits().front(), "0 0 105 148.5 c=12 s=5 w=4");
        }
        if (c.champ == Marge && !c.refus.empty()) {
            EXPECT_EQ(b.e.dessin.Marge_Demandee, 0);
        }
    }
}

// A point file without its panel: the panel is drawn first (indication
// 4810), the picture redrawn on a light background and the events let run
// once; when no panel was drawn N is 5.
TEST(FeuillePanneau, PanneauDessineDAbord) {
    BancFeuille b;
    b.Fichier(Origine);
    b.e.dimensions.Nombre_Colonnes_Panneau = "";
    b.e.cadran.Numéro_Indication = 3030;
    b.Questions(" 3", " 3");
    const int pompes = b.t.systeme.pompes;
    ASSERT_TRUE(b.Imprimer());
    EXPECT_EQ(b.panneaux, 1);
    EXPECT_EQ(b.e.cadran.Numéro_Indication, 4810);
    EXPECT_EQ(b.e.graphismes.NumGraphisme, 6790);
    EXPECT_EQ(b.e.dimensions.Nombre_Colonnes_Panneau, "5");
    EXPECT_EQ(b.e.dessin.FondClair, -1);
    EXPECT_EQ(b.t.systeme.pompes, pompes + 1);
    EXPECT_EQ(b.Proposition(TitreColonne), " 3");
    ASSERT_FALSE(Segments(b.image).empty());  // the file replayed on the picture
}

// The real panel drawn by the driver for three columns: on the middle sheet
// with its frame, the borders land on the window's edges, where the corner
// marks are.
TEST(FeuillePanneau, CadreDuPanneauSurLesBordsDeLaFenetre) {
    for (const std::string colonnes : {"3", "4"}) {
        BancFeuille b;
        b.e.dimensions.Nombre_Colonnes_Panneau = "";
        b.e.dessin.Marge_Demandee = 0;
        auto& d = b.t.dialogues;
        d.Saisie(QuestionMarge, " 18 mm ");  // the sheet's question
        d.Message(QuestionPanneau, Reponse::Oui).Saisie(QuestionMarge, " 18 mm ");
        d.MessageContenant(" Dimension du papier : ").Saisie(QuestionColonnes(), colonnes);
        const std::string milieu = colonnes == "3" ? " 2" : " 3";
        b.Questions(milieu, milieu);
        ASSERT_TRUE(Impression_Page_Panneau(b.e, [&b] { b.Lancer(4810); }));
        const bool pair = colonnes == "4";
        std::vector<double> verticales, horizontales;
        for (const std::string& s : Segments(b.page)) {
            if (s.find(pair ? " c=10 s=2 " : " c=4 s=0 ") == std::string::npos) continue;
            double x1, y1, x2, y2;
            ASSERT_EQ(std::sscanf(s.c_str(), "%lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
            if (x1 == x2 && y1 == y2) continue;  // the pen put down where it was lifted
            if (x1 == x2 && x1 >= 0 && x1 <= 210) verticales.push_back(x1);
            if (y1 == y2 && y1 >= 0 && y1 <= 297) horizontales.push_back(y1);
        }
        std::sort(verticales.begin(), verticales.end());
        std::sort(horizontales.begin(), horizontales.end());
        // Odd: the middle sheet's window is one cell; even: sheet (3, 3)
        // starts at the origin, where two borders cross.
        EXPECT_EQ(verticales, (std::vector<double>{18, 192})) << colonnes;
        EXPECT_EQ(horizontales, (std::vector<double>{18, 279})) << colonnes;
    }
}
