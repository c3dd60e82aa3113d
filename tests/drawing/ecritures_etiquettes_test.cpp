// The six label writers on a recording picture and a recording printer page:
// what each writes for an anchor (text, face, size, bold), where (mapping,
// limits, shifts, edge bands), on which targets as the printing state says,
// and what bad scales and anchors do; the places checked against a mapping
// and a rotation computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "banc_dessin.h"
#include "core/etat.h"
#include "core/nombres.h"
#include "drawing/dessin_ecran.h"
#include "drawing/ecritures_etiquettes.h"
#include "drawing/tables_etiquettes.h"
#include "graphics/contrat_generateur.h"
#include "platform/palette.h"

using namespace banc_dessin;

namespace {

constexpr double W = 300, H = 200;    // the picture, mm
constexpr double PW = 210, PH = 297;  // the printer page (the recording printer's A4)

struct BancEtiquettes {
    EtatDeTest t;
    Etat& e = t.e;
    SurfaceEnregistree image{W, H};
    SurfaceEnregistree& page = t.imprimante.page;
    TablesEtiquettes& T = e.dessin.Tables_Etiquettes;

    BancEtiquettes() {
        e.dessin.ImagePage8 = [this]() -> Surface& { return image; };
        e.dimensions.Echelle = 100;
        e.dimensions.Decalage_X = 0;
        e.dimensions.Decalage_Y = 0;
        e.cadran.Typca = 700;
    }
    void Heure(int h, int L, double x, double y, double drapeau = 1) {
        *T.TabChiffresHoraires.Cellule(h, 0, 0, L) = x;
        *T.TabChiffresHoraires.Cellule(h, 1, 0, L) = y;
        *T.TabChiffresHoraires.Cellule(h, 0, 1, L) = drapeau;
    }
    void Nombre(int n, int S, double x, double y, double drapeau = 1) {
        *T.TabNombresGraphisme.Cellule(n, 0, 0, S) = x;
        *T.TabNombresGraphisme.Cellule(n, 1, 0, S) = y;
        *T.TabNombresGraphisme.Cellule(n, 0, 1, S) = drapeau;
    }
    void Signe(int z, int S, double x, double y, double drapeau = 1) {
        *T.TabSignesZodiaque.Cellule(z, 0, 0, S) = x;
        *T.TabSignesZodiaque.Cellule(z, 1, 0, S) = y;
        *T.TabSignesZodiaque.Cellule(z, 0, 1, S) = drapeau;
    }
    // y pointing down, as the generators store the letters and the stars.
    void Lettre(int c, double x, double yBas, double drapeau = 1) {
        *T.TabLettresPoints.Cellule(c, 0, 0, 0) = x;
        *T.TabLettresPoints.Cellule(c, 0, 1, 0) = yBas;
        *T.TabLettresPoints.Cellule(c, 0, 0, 1) = drapeau;
    }
    // The stars with the name of their row and the star table's last row,
    // as the astrolabe stores them.
    void NomEtoile(int r, double x, double yBas, double drapeau = 1) {
        *T.TabNomsEtoilesPos.Cellule(r, 0, 0) = x;
        *T.TabNomsEtoilesPos.Cellule(r, 1, 0) = yBas;
        *T.TabNomsEtoilesPos.Cellule(r, 0, 1) = drapeau;
        T.NomsEtoiles.at(static_cast<std::size_t>(r)) = TexteNomEtoile(e, r);
        T.NbEtoiles = e.astres.NbEtoiles;
    }
    void Disque(int r, double x, double yBas, double diametre, double drapeau = 1) {
        *T.TabDisquesEtoiles.Cellule(r, 0, 0) = x;
        *T.TabDisquesEtoiles.Cellule(r, 1, 0) = yBas;
        *T.TabDisquesEtoiles.Cellule(r, 2, 0) = diametre;
        *T.TabDisquesEtoiles.Cellule(r, 0, 1) = drapeau;
        T.NbEtoiles = e.astres.NbEtoiles;
    }
    // An anchor at (1, 1) in each table, row 1 (the letter "A").
    void UneAncreParTable(double drapeau = 1) {
        e.astres.NbEtoiles = 126;
        Heure(1, 0, 1, 1, drapeau);
        Nombre(1, 0, 1, 1, drapeau);
        Signe(1, 0, 1, 1, drapeau);
        Lettre('A', 1, 1, drapeau);
        NomEtoile(1, 1, 1, drapeau);
        Disque(1, 1, 1, 2, drapeau);
    }
    // One printed page at the screen's scale (or a panel sheet), as the
    // printings set it around their label pass.
    void Imprimer(bool panneau = false, bool apercu = false) {
        e.dessin.feuille.Page = &page;
        e.dessin.feuille.Impression_Page = -1;
        e.dessin.feuille.Impression_Panneau = panneau ? -1 : 0;
        e.dessin.feuille.Apercu_Feuille = apercu ? -1 : 0;
    }
    std::vector<Ecrit> SurImage() const { return Ecrits(image); }
    std::vector<Ecrit> SurPapier() const { return Ecrits(page); }
};

// The six writers, each alone.
void Tous(Etat& e) {
    EcritureSurGraphismesChiffresHoraires(e);
    EcritureSurGraphismesChiffresGraphisme(e);
    Ecriture_Noms_Etoiles(e);
    Dessin_Disques_Etoiles(e);
    Ecriture_Signes_Zodiaque(e);
    Ecriture_Lettres_Points(e);
}

int Cercles(const SurfaceEnregistree& s) {
    int n = 0;
    for (const auto& a : s.appels) n += a.rfind("Cercle ", 0) == 0;
    return n;
}

// ---- Hour numerals ---------------------------------------------------------------

TEST(ChiffresHoraires, TexteFaceEtTailleParCouche) {
    // Row 5 (or 12) anchored at (10, 20): on a picture 300 x 200 at 100 %
    // the text's corner at (160, 80). The picture starts in "MS Sans Serif"
    // 9.75 points: F0 = 10.
    struct Cas {
        int h, L;
        bool sansAkhbar;
        std::optional<Ecrit> attendu;  // nothing visible when empty
    };
    const Cas cas[] = {
        {5, 0, false, Ecrit{"5", "Arial", 8, false, 160, 80}},
        {5, 1, false, Ecrit{"5", "Arial", 8, false, 160, 80}},
        {5, 2, false, Ecrit{"5", "Arial", 8, false, 160, 80}},
        {5, 3, false, Ecrit{"U", "Akhbar MT", 22, false, 160, 80}},
        {5, 3, true, Ecrit{"5", "Arial", 10, false, 160, 80}},
        {12, 3, false, Ecrit{"QR", "Akhbar MT", 22, false, 160, 80}},
        {12, 3, true, Ecrit{"12", "Arial", 10, false, 160, 80}},
        {5, 4, false, Ecrit{"VI", "Times New Roman", 8, false, 160, 80}},
        {0, 4, false, Ecrit{"I", "Times New Roman", 8, false, 160, 80}},
        {11, 4, false, Ecrit{"XII", "Times New Roman", 8, false, 160, 80}},
        {12, 4, false, std::nullopt},
        {23, 4, false, std::nullopt},
    };
    for (const Cas& c : cas) {
        BancEtiquettes b;
        if (c.sansAkhbar) b.image.policesAbsentes.insert("Akhbar MT");
        b.Heure(c.h, c.L, 10, 20);
        EcritureSurGraphismesChiffresHoraires(b.e);
        const auto ecrits = b.SurImage();
        const std::string nom = std::to_string(c.h) + " couche " + std::to_string(c.L);
        if (!c.attendu) {
            EXPECT_TRUE(ecrits.empty()) << nom;
            continue;
        }
        ASSERT_EQ(ecrits.size(), 1u) << nom;
        const Ecrit& a = *c.attendu;
        EXPECT_EQ(ecrits[0].texte, a.texte) << nom;
        EXPECT_EQ(ecrits[0].police, a.police) << nom;
        EXPECT_DOUBLE_EQ(ecrits[0].taille, a.taille) << nom;
        EXPECT_DOUBLE_EQ(ecrits[0].X, a.X) << nom;
        EXPECT_DOUBLE_EQ(ecrits[0].Y, a.Y) << nom;
    }
}

TEST(ChiffresHoraires, DecalagesLimitesEtDessousDeLOrigine) {
    struct Cas {
        int L;
        double x, y;  // the anchor, y upwards
        double X, Y;  // where the text goes on the picture
    };
    const Cas cas[] = {
        // A negative x: 3 mm further left, 5 in layer 3, none in layer 4.
        {0, -10, 20, 137, 80},
        {2, -10, 20, 137, 80},
        {3, -10, 20, 135, 80},
        {4, -10, 20, 140, 80},
        // Beyond 2000 mm on the picture: held there (then shifted); layer 3
        // at the picture's size.
        {0, 5000, 0, 2000, 100},
        {1, -5000, -5000, -2003, 2000},
        {3, 5000, 0, W, 100},
        {3, 0, -5000, 150, H * 1.05 - 8},
        // Layer 3 below the dial origin: Y x 1.05 - 8 (100 gives 97).
        {3, 0, -10, 150, 110 * 1.05 - 8},
    };
    for (const Cas& c : cas) {
        BancEtiquettes b;
        b.Heure(7, c.L, c.x, c.y);
        EcritureSurGraphismesChiffresHoraires(b.e);
        const auto ecrits = b.SurImage();
        ASSERT_EQ(ecrits.size(), 1u) << c.L << " " << c.x;
        EXPECT_NEAR(ecrits[0].X, c.X, 1e-9) << c.L << " " << c.x << " " << c.y;
        EXPECT_NEAR(ecrits[0].Y, c.Y, 1e-9) << c.L << " " << c.x << " " << c.y;
    }
    // The example of a picture 200 mm high: an anchor below the origin mapped
    // at Y = 100 is written at Y = 97.
    BancEtiquettes b;
    b.e.dimensions.Decalage_Y = 10;
    b.Heure(3, 3, 0, -10);
    EcritureSurGraphismesChiffresHoraires(b.e);
    ASSERT_EQ(b.SurImage().size(), 1u);
    EXPECT_DOUBLE_EQ(b.SurImage()[0].Y, 97);
}

TEST(ChiffresHoraires, CadranDHorlogeEtTailleLaisseeParLaCouche3) {
    struct Cas {
        int typca;
        double echelle;
        bool arabes;                      // a numeral in layer 3 too
        double couche0, couches124;       // sizes, points
    };
    const double r2 = std::sqrt(2.0) * 8;
    const Cas cas[] = {
        {2400, 200, false, 32, r2},
        {2400, 90, false, 8, 8},
        {700, 200, false, r2, r2},
        // Layer 4 after layer 3 takes the size layer 3 set: 2 F0 + 2.
        {700, 100, true, 8, 22},
        // The clock-face size is not held: a scale of 10^6 % gives 160000 points.
        {2400, 1e6, false, 160000, std::sqrt(10.0) * 8},
    };
    for (const Cas& c : cas) {
        BancEtiquettes b;
        b.e.cadran.Typca = c.typca;
        b.e.dimensions.Echelle = c.echelle;
        b.Heure(1, 0, 1, 1);
        b.Heure(1, 1, 1, 1);
        if (c.arabes) b.Heure(1, 3, 1, 1);
        b.Heure(1, 4, 1, 1);
        EcritureSurGraphismesChiffresHoraires(b.e);
        const auto ecrits = b.SurImage();
        ASSERT_EQ(ecrits.size(), c.arabes ? 4u : 3u);
        EXPECT_NEAR(ecrits[0].taille, c.couche0, 1e-9) << c.typca << " " << c.echelle;
        EXPECT_NEAR(ecrits[1].taille, c.arabes ? 8 : c.couches124, 1e-9) << c.typca << " " << c.echelle;
        EXPECT_NEAR(ecrits.back().taille, c.couches124, 1e-9) << c.typca << " " << c.echelle;
        EXPECT_EQ(ecrits.back().texte, "II");
    }
}

TEST(ChiffresHoraires, PoliceDeLImageRendueEtGrasDeLaCase) {
    BancEtiquettes b;
    b.image.Police("Courier New", 11.6, false);
    b.e.dessin.Check1 = true;
    b.Heure(9, 0, 0, 0);
    b.Heure(9, 4, 0, 0);
    EcritureSurGraphismesChiffresHoraires(b.e);
    for (const Ecrit& x : b.SurImage()) EXPECT_TRUE(x.gras) << x.texte;
    // The face and size before the writer, the size made whole.
    EXPECT_EQ(b.image.PoliceEnUsage(), "Courier New");
    EXPECT_DOUBLE_EQ(b.image.TaillePolice(), 12);
}

// ---- Index numbers ----------------------------------------------------------------

TEST(NombresGraphisme, PlacesTextesEtTailles) {
    BancEtiquettes b;
    b.Nombre(45, 0, 10, 20);
    b.Nombre(0, 1, -20, 0);
    b.Nombre(30, 1, 0, -20);
    b.Nombre(90, 5, 5000, 0);
    b.Imprimer();
    EcritureSurGraphismesChiffresGraphisme(b.e);
    const auto image = b.SurImage();
    ASSERT_EQ(Textes(image), (ListeTextes{"45", "-30", "0", "90"}));
    // Pushed 2 % away from the origin on the picture, not on paper.
    EXPECT_EQ(image[0].police, "Arial");
    EXPECT_DOUBLE_EQ(image[0].taille, 10);
    EXPECT_NEAR(image[0].X, W / 2 + 10.2, 1e-9);
    EXPECT_NEAR(image[0].Y, H / 2 - 20.4, 1e-9);
    // Set 1 shows n - 30, no shift to the left for a negative x.
    EXPECT_NEAR(image[1].X, W / 2 - 20.4, 1e-9);
    EXPECT_DOUBLE_EQ(image[3].X, 2000);
    const auto papier = b.SurPapier();
    // On paper: 8 points, the edge band drops 90 (far outside).
    ASSERT_EQ(Textes(papier), (ListeTextes{"45", "-30", "0"}));
    EXPECT_DOUBLE_EQ(papier[0].taille, 8);
    EXPECT_DOUBLE_EQ(papier[0].X, PW / 2 + 10);
    EXPECT_DOUBLE_EQ(papier[0].Y, PH / 2 - 20);
}

TEST(NombresGraphisme, JeuNonTraiteDitUneFoisParAppelEtParCible) {
    BancEtiquettes b;
    b.Nombre(10, 2, 0, 0);
    b.Nombre(11, 2, 5, 5);
    b.Nombre(12, 0, 5, 5);
    b.Imprimer();
    // Two marked entries of set 2: once on the picture, once on the printer.
    b.t.dialogues.Message(MessageJeuNonTraite).Message(MessageJeuNonTraite);
    EcritureSurGraphismesChiffresGraphisme(b.e);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    ASSERT_EQ(b.SurImage().size(), 1u);
    EXPECT_EQ(b.SurImage()[0].texte, "12");
    ASSERT_EQ(b.SurPapier().size(), 1u);
}

TEST(NombresGraphisme, FeuilleDuPanneauAvecEtSansApercu) {
    // With the preview the picture shows only the reduced numbers, n for
    // every set; without it the writer writes on the picture as usual.
    BancEtiquettes b;
    b.e.dessin.feuille.Feuille_X0 = -87;
    b.e.dessin.feuille.Feuille_Y0 = -130.5;
    b.e.dessin.feuille.Marge_Feuille = 18;
    b.e.dessin.feuille.Rapport_Imprimante_Ecran = 3;
    b.Nombre(0, 1, 10, 20);
    b.Nombre(30, 1, -10, -20);
    b.Imprimer(true, true);
    EcritureSurGraphismesChiffresGraphisme(b.e);
    const auto papier = b.SurPapier();
    ASSERT_EQ(papier.size(), 2u);
    EXPECT_EQ(papier[0].texte, "-30");
    // x - Feuille_X0 + margin, (-y) - Feuille_Y0 + margin, at full size.
    EXPECT_DOUBLE_EQ(papier[0].X, 10 + 87 + 18);
    EXPECT_DOUBLE_EQ(papier[0].Y, -20 + 130.5 + 18);
    const auto apercu = b.SurImage();
    ASSERT_EQ(Textes(apercu), (ListeTextes{"0", "30"}));
    EXPECT_DOUBLE_EQ(apercu[0].taille, 8);
    EXPECT_NEAR(apercu[0].X, (papier[0].X + 5) / 3, 1e-9);
    EXPECT_NEAR(apercu[0].Y, (Arrondi(papier[0].Y, 1) + 10) / 3, 1e-9);

    BancEtiquettes sans;
    sans.Nombre(45, 0, 10, 20);
    sans.Imprimer(true, false);
    EcritureSurGraphismesChiffresGraphisme(sans.e);
    ASSERT_EQ(sans.SurImage().size(), 1u);
    EXPECT_EQ(sans.SurImage()[0].texte, "45");
}

// ---- Zodiac signs and point letters ------------------------------------------------

TEST(SignesZodiaque, CaracteresDuSymboleEtPoliceRendue) {
    BancEtiquettes b;
    b.Signe(1, 0, 10, 10);
    b.Signe(1, 1, 10, -10);
    b.Signe(12, 0, -10, 10);
    b.Signe(0, 0, 0, 0);
    Ecriture_Signes_Zodiaque(b.e);
    const auto ecrits = b.SurImage();
    // Row 0 writes code 93; both sets of Aries are written; no shift left.
    ASSERT_EQ(Textes(ecrits), (ListeTextes{"]", "^", "^", "i"}));
    EXPECT_DOUBLE_EQ(ecrits[3].X, W / 2 - 10);
    for (const Ecrit& x : ecrits) {
        EXPECT_EQ(x.police, "Wingdings");
        EXPECT_DOUBLE_EQ(x.taille, 10);
    }
    // The face goes back to "Arial" after each symbol.
    EXPECT_EQ(b.image.PoliceEnUsage(), "Arial");
}

TEST(LettresPoints, DecalageAGaucheEtMargeDUneFeuille) {
    BancEtiquettes b;
    b.Lettre('C', -10, 5);
    b.Lettre('S', 10, 5);
    b.Imprimer();
    Ecriture_Lettres_Points(b.e);
    const auto image = b.SurImage();
    ASSERT_EQ(image.size(), 2u);
    EXPECT_EQ(image[0].texte, "C");
    EXPECT_DOUBLE_EQ(image[0].X, W / 2 - 10 - 1);
    EXPECT_DOUBLE_EQ(image[0].Y, H / 2 + 5);  // y stored pointing down
    EXPECT_DOUBLE_EQ(image[1].X, W / 2 + 10);
    EXPECT_DOUBLE_EQ(image[0].taille, 10);
    const auto papier = b.SurPapier();
    ASSERT_EQ(papier.size(), 2u);
    EXPECT_DOUBLE_EQ(papier[0].X, PW / 2 - 10);  // not shifted on paper
    EXPECT_DOUBLE_EQ(papier[0].taille, 8);

    // On a panel sheet with a margin of 12 mm, a letter at the window's
    // corner lands 12 mm from the paper's edges.
    BancEtiquettes f;
    f.e.dessin.feuille.Feuille_X0 = -50;
    f.e.dessin.feuille.Feuille_Y0 = -60;
    f.e.dessin.feuille.Marge_Feuille = 12;
    f.Lettre('G', -50, -60);
    f.Imprimer(true);
    Ecriture_Lettres_Points(f.e);
    EXPECT_TRUE(f.SurImage().empty());
    ASSERT_EQ(f.SurPapier().size(), 1u);
    EXPECT_DOUBLE_EQ(f.SurPapier()[0].X, 12);
    EXPECT_DOUBLE_EQ(f.SurPapier()[0].Y, 12);
}

// ---- The printer's edge band ---------------------------------------------------------

TEST(BandeDuBord, ChaqueEcrivainSonBordEtSonArrondi) {
    // The place on an A4 page at 100 %: X = 105 + x. Hour numerals and index
    // numbers keep 30 <= X, tested before the rounding to one decimal;
    // zodiac signs 30 < X and point letters 10 < X, tested after it.
    struct Cas {
        const char* ecrivain;
        double X;
        bool imprime;
    };
    const Cas cas[] = {
        {"heure", 30.0, true},    {"heure", 29.96, false}, {"heure", 180.0, true}, {"heure", 180.04, false},
        {"nombre", 30.0, true},   {"nombre", 29.99, false},
        {"signe", 30.0, false},   {"signe", 30.04, false}, {"signe", 30.1, true},  {"signe", 179.96, false},
        {"lettre", 10.0, false},  {"lettre", 10.04, false}, {"lettre", 10.1, true}, {"lettre", 199.9, true},
        {"lettre", 200.0, false},
    };
    for (const Cas& c : cas) {
        BancEtiquettes b;
        const double x = c.X - PW / 2;
        const std::string e = c.ecrivain;
        if (e == "heure") b.Heure(4, 0, x, 0);
        if (e == "nombre") b.Nombre(4, 0, x, 0);
        if (e == "signe") b.Signe(4, 0, x, 0);
        if (e == "lettre") b.Lettre('A', x, 0);
        b.Imprimer();
        Tous(b.e);
        const auto papier = b.SurPapier();
        ASSERT_EQ(papier.size(), c.imprime ? 1u : 0u) << e << " " << c.X;
        if (c.imprime) {
            EXPECT_DOUBLE_EQ(papier[0].X, Arrondi(c.X, 1)) << e << " " << c.X;
        }
    }
    // The same along y: a page 297 mm high.
    BancEtiquettes b;
    b.Heure(1, 0, 0, PH / 2 - 30);
    b.Heure(2, 0, 0, PH / 2 - 29.9);
    b.Lettre('B', 0, PH / 2 - 10.1);
    b.Imprimer();
    Tous(b.e);
    EXPECT_EQ(Textes(b.SurPapier()), (ListeTextes{"1", "B"}));
}

TEST(BandeDuBord, PageMinuscule) {
    // A page too small for any band prints no label and reads nothing amiss.
    BancEtiquettes b;
    b.t.imprimante.page = SurfaceEnregistree(15, 10);
    b.Heure(0, 0, 0, 0);
    b.Nombre(0, 0, 0, 0);
    b.Signe(1, 0, 0, 0);
    b.Lettre('A', 0, 0);
    b.Imprimer();
    Tous(b.e);
    EXPECT_TRUE(b.SurPapier().empty());
    EXPECT_EQ(b.SurImage().size(), 4u);
}

// ---- Star names and discs ----------------------------------------------------------------

TEST(Etoiles, TexteDuNom) {
    BancEtiquettes b;
    auto& noms = b.e.astres.TabEtoilesNoms;
    noms[3] = {"", "Ori", "Gam Ori", "Bellatrix", " Bellatrix : "};
    noms[4] = {"", "And", "  Alp And", "   ", "Sirrah"};
    noms[5] = {"", "", "", "", ""};
    EXPECT_EQ(TexteNomEtoile(b.e, 3), "  Bellatrix :");
    EXPECT_EQ(TexteNomEtoile(b.e, 4), "  Alp And");  // the designation unchanged
    EXPECT_EQ(TexteNomEtoile(b.e, 5), "");
    EXPECT_EQ(TexteNomEtoile(b.e, -1), "");
    EXPECT_EQ(TexteNomEtoile(b.e, 100000), "");
}

TEST(Etoiles, RangsVisitesSelonNbEtoiles) {
    // Rows 0 to NbEtoiles, within the tables' 150: the catalogue's 1628
    // stops at row 150; a negative count visits nothing.
    struct Cas {
        int nb;
        int ecrits;
    };
    for (const Cas& c : {Cas{126, 2}, Cas{1628, 3}, Cas{150, 3}, Cas{0, 1}, Cas{-5, 0}}) {
        BancEtiquettes b;
        b.e.astres.NbEtoiles = static_cast<std::int16_t>(c.nb);
        for (int r : {0, 100, 150}) {
            b.e.astres.TabEtoilesNoms[static_cast<std::size_t>(r)][4] = "E" + std::to_string(r);
            b.e.astres.TabEtoilesNoms[static_cast<std::size_t>(r)][3] = "x";
            b.NomEtoile(r, 1, 1);
            b.Disque(r, 1, 1, 2);
        }
        Ecriture_Noms_Etoiles(b.e);
        Dessin_Disques_Etoiles(b.e);
        EXPECT_EQ(static_cast<int>(b.SurImage().size()), c.ecrits) << c.nb;
        EXPECT_EQ(Cercles(b.image), c.ecrits) << c.nb;
    }
}

TEST(Etoiles, LesAncresGardentCeQuEllesIndexent) {
    // The named-star table refilled by another (the sky map's figures, a
    // catalogue) or emptied once the anchors are stored: the names and discs
    // written are still those of the stars the anchors were stored for.
    BancEtiquettes b;
    b.e.astres.NbEtoiles = 126;
    b.e.astres.TabEtoilesNoms[7] = {"", "CMa", "Alp CMa", "Sirius", "Sirius"};
    b.NomEtoile(7, 10, 0);
    b.Disque(7, 10, 0, 2);
    b.e.astres.TabEtoilesNoms.assign(b.e.astres.TabEtoilesNoms.size(), {});
    b.e.astres.NbEtoiles = 0;
    Ecriture_Noms_Etoiles(b.e);
    Dessin_Disques_Etoiles(b.e);
    ASSERT_EQ(b.SurImage().size(), 1u);
    EXPECT_EQ(b.SurImage()[0].texte, "  Sirius");
    EXPECT_EQ(Cercles(b.image), 1);
}

TEST(Etoiles, NomsTenusAuxBordsDeLImage) {
    struct Cas {
        double x, yBas;  // the anchor
        double X, Y;
    };
    const Cas cas[] = {
        {10, 0, W / 2 + 10, H / 2},
        {-10, 0, W / 2 - 11, H / 2},      // 1 mm further left
        {0, 3 * H, W / 2, H},             // Y = 3.5 H: held at H
        {-2.5 * W, 0, -W, H / 2},         // X = -2 W - 1: held at -W, outside the picture
    };
    for (const Cas& c : cas) {
        BancEtiquettes b;
        b.e.astres.NbEtoiles = 126;
        b.e.astres.TabEtoilesNoms[7][2] = "Alp CMa";
        b.NomEtoile(7, c.x, c.yBas);
        Ecriture_Noms_Etoiles(b.e);
        const auto ecrits = b.SurImage();
        ASSERT_EQ(ecrits.size(), 1u);
        EXPECT_EQ(ecrits[0].texte, "Alp CMa");
        EXPECT_DOUBLE_EQ(ecrits[0].taille, 7);
        EXPECT_DOUBLE_EQ(ecrits[0].X, c.X) << c.x;
        EXPECT_DOUBLE_EQ(ecrits[0].Y, c.Y) << c.yBas;
    }
    // The size goes back to 8 points after each name.
    BancEtiquettes b;
    Ecriture_Noms_Etoiles(b.e);
    EXPECT_DOUBLE_EQ(b.image.TaillePolice(), 8);
}

TEST(Etoiles, DisquesJaunesBordesDeRougeEtLeurTaille) {
    for (double echelle : {100.0, 400.0}) {
        BancEtiquettes b;
        b.e.dimensions.Echelle = echelle;
        b.e.astres.NbEtoiles = 126;
        b.Disque(9, 10, -5, 2.2);
        Dessin_Disques_Etoiles(b.e);
        ASSERT_EQ(Cercles(b.image), 1);
        std::string cercle;
        for (const auto& a : b.image.appels)
            if (a.rfind("Cercle ", 0) == 0) cercle = a;
        const double s = echelle / 100;
        const std::string attendu = "Cercle " + TexteNombreSansBlanc(W / 2 + 10 * s) + " " +
                                    TexteNombreSansBlanc(H / 2 - 5 * s) + " " +
                                    TexteNombreSansBlanc(1.1 * std::sqrt(s)) + " c=" +
                                    TexteNombreSansBlanc(CouleurPalette(12)) + " plein=" +
                                    TexteNombreSansBlanc(CouleurPalette(14));
        EXPECT_EQ(cercle, attendu);
        // A solid pen one dot wide.
        EXPECT_NE(std::find(b.image.appels.begin(), b.image.appels.end(), "Epaisseur 1"), b.image.appels.end());
        EXPECT_NE(std::find(b.image.appels.begin(), b.image.appels.end(), "Style 0"), b.image.appels.end());
    }
}

TEST(Etoiles, TournentAvecLeDessin) {
    // Turned by 90 degrees, a point on the positive x axis of the drawing is
    // drawn above the origin: the lines, the names and the discs alike.
    BancEtiquettes b;
    b.e.dessin.Rotation_Active = -1;
    b.e.dessin.AngleRotationSaisi = 90;
    b.e.astres.NbEtoiles = 126;
    b.e.astres.TabEtoilesNoms[2][2] = "Bet Ori";
    b.NomEtoile(2, 20, 0);
    b.Disque(2, 20, 0, 2);
    Ecriture_Noms_Etoiles(b.e);
    Dessin_Disques_Etoiles(b.e);
    const PointPlace ligne = PlacerPoint(b.e, 20, 0, VueEcran(b.e, b.image));
    EXPECT_NEAR(ligne.X, W / 2, 1e-3);
    EXPECT_NEAR(ligne.Y, H / 2 - 20, 1e-3);
    ASSERT_EQ(b.SurImage().size(), 1u);
    EXPECT_NEAR(b.SurImage()[0].X, W / 2, 1e-9);
    EXPECT_NEAR(b.SurImage()[0].Y, H / 2 - 20, 1e-9);
    std::string cercle;
    for (const auto& a : b.image.appels)
        if (a.rfind("Cercle ", 0) == 0) cercle = a;
    EXPECT_EQ(cercle.rfind("Cercle 150 80 ", 0), 0u) << cercle;
}

// ---- Rules they share -----------------------------------------------------------------

TEST(Commun, TailleEtPlaceSelonLEchelle) {
    // The place follows the scale; the size stops at the 100 % and 1000 % ones.
    struct Cas {
        double echelle;
        double taille;  // a zodiac sign, factor 10
    };
    for (const Cas& c : {Cas{50, 10}, Cas{100, 10}, Cas{400, 20}, Cas{2000, 10 * std::sqrt(10.0)}}) {
        BancEtiquettes b;
        b.e.dimensions.Echelle = c.echelle;
        b.Signe(2, 0, 4, 3);
        Ecriture_Signes_Zodiaque(b.e);
        ASSERT_EQ(b.SurImage().size(), 1u);
        EXPECT_NEAR(b.SurImage()[0].taille, c.taille, 1e-9) << c.echelle;
        EXPECT_NEAR(b.SurImage()[0].X, W / 2 + 4 * c.echelle / 100, 1e-9) << c.echelle;
        EXPECT_NEAR(b.SurImage()[0].Y, H / 2 - 3 * c.echelle / 100, 1e-9) << c.echelle;
    }
}

TEST(Commun, EtiquettesTourneesCommeLesLignes) {
    // Every layer written on the picture and on one printed page turns with
    // the drawing: checked against a rotation computed here.
    BancEtiquettes b;
    b.e.dessin.Rotation_Active = -1;
    b.e.dessin.AngleRotationSaisi = 30;
    b.e.dimensions.Echelle = 150;
    b.Heure(6, 0, 40, 10);
    b.Nombre(6, 0, 40, 10);
    b.Signe(6, 0, 40, 10);
    b.Lettre('P', 40, -10);
    b.Imprimer();
    Tous(b.e);
    // Turned anticlockwise on the screen: with y up, (x, y) -> (x cos a - y sin a, x sin a + y cos a).
    const double a = 30 * std::acos(-1.0) / 180;
    auto tourne = [&](double x, double y, double s, double largeur, double hauteur) {
        const double xt = x * std::cos(a) - y * std::sin(a), yt = x * std::sin(a) + y * std::cos(a);
        return std::pair{largeur / 2 + xt * s, hauteur / 2 - yt * s};
    };
    const auto image = b.SurImage();
    ASSERT_EQ(image.size(), 4u);
    const auto [Xh, Yh] = tourne(40, 10, 1.5, W, H);
    EXPECT_NEAR(image[0].X, Xh, 1e-9);
    EXPECT_NEAR(image[0].Y, Yh, 1e-9);
    const auto [Xn, Yn] = tourne(40.8, 10.2, 1.5, W, H);
    EXPECT_NEAR(image[1].X, Xn, 1e-9);
    EXPECT_NEAR(image[1].Y, Yn, 1e-9);
    EXPECT_NEAR(image[2].X, Xh, 1e-9);
    EXPECT_NEAR(image[3].X, Xh, 1e-9);
    EXPECT_NEAR(image[3].Y, Yh, 1e-9);
    const auto papier = b.SurPapier();
    ASSERT_EQ(papier.size(), 4u);
    const auto [Xp, Yp] = tourne(40, 10, 1.5, PW, PH);
    for (const Ecrit& x : papier) {
        EXPECT_NEAR(x.X, Arrondi(Xp, 1), 1e-9) << x.texte;
        EXPECT_NEAR(x.Y, Arrondi(Yp, 1), 1e-9) << x.texte;
    }
}

TEST(Commun, ImpressionDUnePageEcritAussiSurLImage) {
    // Printing one page writes the four printed layers on the picture too;
    // outside printing nothing reaches the printer; the star layers never do.
    BancEtiquettes b;
    b.e.astres.TabEtoilesNoms[1][2] = "Alp Ari";
    b.UneAncreParTable();
    Tous(b.e);
    EXPECT_EQ(b.SurImage().size(), 5u);
    EXPECT_TRUE(b.page.appels.empty());
    b.image.appels.clear();
    b.Imprimer();
    Tous(b.e);
    EXPECT_EQ(b.SurImage().size(), 5u);
    EXPECT_EQ(Cercles(b.image), 1);
    EXPECT_EQ(Textes(b.SurPapier()), (ListeTextes{"1", "1", "^", "A"}));
    EXPECT_EQ(Cercles(b.page), 0);
}

TEST(Commun, DrapeauxEffacementEtAncresIllisibles) {
    // Only a flag of exactly 1 writes; an erase of the point file leaves no
    // label; anchors that are not finite are skipped, huge ones are held or
    // written far away, whatever the scale.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (double drapeau : {2.0, -1.0, 0.0, 0.999}) {
        BancEtiquettes b;
        b.UneAncreParTable(drapeau);
        b.Imprimer();
        Tous(b.e);
        EXPECT_TRUE(b.SurImage().empty()) << drapeau;
        EXPECT_TRUE(b.SurPapier().empty()) << drapeau;
        EXPECT_EQ(Cercles(b.image), 0);
    }
    BancEtiquettes b;
    b.UneAncreParTable();
    Tables_Etiquettes_Effacer(b.e);
    Tous(b.e);
    EXPECT_TRUE(b.SurImage().empty());
    EXPECT_EQ(Cercles(b.image), 0);

    for (double echelle : {0.0, -100.0, 1e6}) {
        for (double v : {inf, -inf, nan}) {
            BancEtiquettes m;
            m.e.dimensions.Echelle = echelle;
            m.e.astres.NbEtoiles = 126;
            m.Heure(1, 3, v, 1);
            m.Nombre(1, 0, 1, v);
            m.Signe(1, 0, v, v);
            m.Lettre('A', v, 1);
            m.NomEtoile(1, 1, v);
            m.Disque(1, 1, 1, v);
            m.Imprimer();
            Tous(m.e);
            EXPECT_TRUE(m.SurImage().empty()) << echelle << " " << v;
            EXPECT_TRUE(m.SurPapier().empty()) << echelle << " " << v;
            EXPECT_EQ(Cercles(m.image), 0);
        }
        BancEtiquettes g;
        g.e.dimensions.Echelle = echelle;
        g.e.astres.NbEtoiles = 126;
        g.Heure(1, 0, 1e300, -1e300);
        g.Signe(1, 0, -1e300, 1e300);
        g.NomEtoile(1, 1e300, 1e300);
        g.Imprimer();
        Tous(g.e);
        const auto ecrits = g.SurImage();
        ASSERT_EQ(ecrits.size(), 3u) << echelle;
        for (const Ecrit& x : ecrits) {
            EXPECT_TRUE(std::isfinite(x.X) && std::isfinite(x.Y)) << echelle << " " << x.texte;
            EXPECT_TRUE(std::isfinite(x.taille) && x.taille > 0) << echelle;
        }
        if (echelle != 0) {
            // The hour numeral and the star name held, the zodiac sign not.
            EXPECT_DOUBLE_EQ(std::fabs(ecrits[0].X), 2000) << echelle;
            EXPECT_DOUBLE_EQ(std::fabs(ecrits[1].X), W) << echelle;
            EXPECT_GT(std::fabs(ecrits[2].X), 1e299) << echelle;
            // Far off the paper: nothing printed.
            EXPECT_TRUE(g.SurPapier().empty()) << echelle;
        }
    }
}

// A printer page that refuses the face "Times New Roman", as a printer may.
class PageRefusante final : public Surface {
public:
    SurfaceEnregistree enregistree;
    double LargeurMm() const override { return PW; }
    double HauteurMm() const override { return PH; }
    void Echelle(double a, double b, double c, double d) override { enregistree.Echelle(a, b, c, d); }
    void Effacer() override {}
    void CouleurFond(Couleur) override {}
    void EpaisseurTrait(int p) override { enregistree.EpaisseurTrait(p); }
    void StyleTrait(int s) override { enregistree.StyleTrait(s); }
    void Ligne(double a, double b, double c, double d, Couleur k) override { enregistree.Ligne(a, b, c, d, k); }
    void Point(double, double, Couleur) override {}
    void Cercle(double, double, double, Couleur, bool, Couleur) override {}
    void Police(const std::string& nom, double taille, bool gras) override {
        if (nom == "Times New Roman") throw std::runtime_error("police refusée");
        enregistree.Police(nom, taille, gras);
    }
    std::string PoliceEnUsage() const override { return enregistree.PoliceEnUsage(); }
    double TaillePolice() const override { return enregistree.TaillePolice(); }
    void Position(double x, double y) override { enregistree.Position(x, y); }
    void Texte(const std::string& t, Couleur c) override { enregistree.Texte(t, c); }
    double LargeurTexte(const std::string&) override { return 0; }
    double HauteurTexte(const std::string&) override { return 0; }
};

TEST(Commun, EchecDeLImprimanteAbandonneLEtiquetteSeulement) {
    // The hour-numeral writer drops the Roman numerals the printer refuses
    // and goes on; the zodiac writer traps nothing.
    BancEtiquettes b;
    PageRefusante page;
    b.Heure(2, 0, 0, 0);
    b.Heure(2, 4, 0, 0);
    b.Heure(3, 4, 0, 0);
    b.Heure(4, 1, 5, 5);
    b.Imprimer();
    b.e.dessin.feuille.Page = &page;
    EcritureSurGraphismesChiffresHoraires(b.e);
    EXPECT_EQ(Textes(Ecrits(page.enregistree)), (ListeTextes{"2", "4"}));
}

TEST(Commun, EcrituresSurDessinDansLOrdreStandard) {
    // Registered in page 8's label pass, the writers run in the standard
    // order: hour numerals, index numbers, star names, star discs, zodiac
    // signs, point letters.
    BancEtiquettes b;
    EnregistrerEcrituresEtiquettes(b.e);
    b.e.astres.NbEtoiles = 126;
    b.e.astres.TabEtoilesNoms[1][2] = "Alp Ari";
    b.Heure(1, 0, 1, 1);
    b.Nombre(2, 0, 1, 1);
    b.NomEtoile(1, 1, 1);
    b.Disque(1, 1, 1, 2);
    b.Signe(3, 0, 1, 1);
    b.Lettre('L', 1, 1);
    Ecritures_Sur_Dessin(b.e);
    std::vector<std::string> ordre;
    for (const auto& a : b.image.appels) {
        if (a.rfind("Texte [", 0) == 0) ordre.push_back(a.substr(7, a.find(']') - 7));
        if (a.rfind("Cercle ", 0) == 0) ordre.push_back("disque");
    }
    EXPECT_EQ(ordre, (std::vector<std::string>{"1", "2", "Alp Ari", "disque", "`", "L"}));
    // The rotation menu's order.
    b.image.appels.clear();
    ordre.clear();
    Ecritures_Sur_Dessin_Rotation(b.e);
    for (const auto& a : b.image.appels) {
        if (a.rfind("Texte [", 0) == 0) ordre.push_back(a.substr(7, a.find(']') - 7));
        if (a.rfind("Cercle ", 0) == 0) ordre.push_back("disque");
    }
    EXPECT_EQ(ordre, (std::vector<std::string>{"1", "`", "L", "Alp Ari", "disque", "2"}));
}

}  // namespace
