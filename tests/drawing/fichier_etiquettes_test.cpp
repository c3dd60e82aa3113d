// The label tables kept beside the point file: written with it, read at the
// next start only when they go with the point file as it stands, and never
// taken in part.
#include "drawing/fichier_etiquettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "banc_dessin.h"
#include "core/fichiers_texte.h"
#include "drawing/dessin_ecran.h"
#include "drawing/ecritures_etiquettes.h"
#include "drawing/fichier_xy.h"
#include "graphics/ajout_point_xy.h"

using namespace banc_dessin;

namespace {

// A cell of a table set.
template <class Table, class... I>
void Poser(Table& t, double v, I... i) {
    double* c = t.Cellule(i...);
    ASSERT_NE(c, nullptr);
    *c = v;
}

// Labels of every kind: hour numerals 9 and 15 in layer 0 and 2 in layer 4,
// an index number, a zodiac sign, a point letter, a star name and its disc.
TablesEtiquettes TablesDEssai() {
    TablesEtiquettes t;
    const double heures[][4] = {{9, 0, -41.25, 12.5}, {15, 0, 38.0625, 9.75}, {2, 4, 1e-7, -123456.789012345}};
    for (const auto& h : heures) {
        const int L = static_cast<int>(h[1]);
        Poser(t.TabChiffresHoraires, h[2], static_cast<int>(h[0]), 0, 0, L);
        Poser(t.TabChiffresHoraires, h[3], static_cast<int>(h[0]), 1, 0, L);
        Poser(t.TabChiffresHoraires, 1, static_cast<int>(h[0]), 0, 1, L);
    }
    Poser(t.TabNombresGraphisme, -7.5, 42, 0, 0, 0);
    Poser(t.TabNombresGraphisme, 3.25, 42, 1, 0, 0);
    Poser(t.TabNombresGraphisme, 1, 42, 0, 1, 0);
    Poser(t.TabSignesZodiaque, 20, 4, 0, 0, 1);
    Poser(t.TabSignesZodiaque, -20, 4, 1, 0, 1);
    Poser(t.TabSignesZodiaque, 1, 4, 0, 1, 1);
    Poser(t.TabLettresPoints, 5, 65, 0, 0, 0);
    Poser(t.TabLettresPoints, 6, 65, 0, 1, 0);
    Poser(t.TabLettresPoints, 1, 65, 0, 0, 1);
    // A flag of another value than 1 (kept, drawn by no writer).
    Poser(t.TabLettresPoints, 2, 66, 0, 0, 1);
    Poser(t.TabNomsEtoilesPos, 10, 7, 0, 0);
    Poser(t.TabNomsEtoilesPos, 20, 7, 1, 0);
    Poser(t.TabNomsEtoilesPos, 1, 7, 0, 1);
    Poser(t.TabDisquesEtoiles, 12, 7, 0, 0);
    Poser(t.TabDisquesEtoiles, 18, 7, 1, 0);
    Poser(t.TabDisquesEtoiles, 1.4, 7, 2, 0);
    Poser(t.TabDisquesEtoiles, 1, 7, 0, 1);
    t.NomsEtoiles[7] = "  Véga, \"alpha\" Lyr";
    t.NbEtoiles = 126;
    return t;
}

TEST(FichierEtiquettes, TexteLuTelQuEcrit) {
    const TablesEtiquettes t = TablesDEssai();
    const EmpreinteXY xy{123456, 0x0123456789abcdefull};
    const std::string texte = TexteEtiquettes(t, xy);
    const std::vector<std::string> lignes = DecouperLignes(texte);
    // The lines as the test writes them, the cells in the tables' order.
    for (const char* attendue :
         {"Etiquettes,2", "Points,123456,123456789abcdef", "Etoiles,126", "ChiffresHoraires,9,0,0,0,-41.25",
          "ChiffresHoraires,9,0,1,0,1", "ChiffresHoraires,2,1,0,4,-123456.789012345", "ChiffresHoraires,2,0,0,4,1e-07",
          "NombresGraphisme,42,1,0,0,3.25", "SignesZodiaque,4,1,0,1,-20", "LettresPoints,65,0,1,0,6",
          "LettresPoints,66,0,0,1,2", "NomsEtoiles,7,0,1,1", "DisquesEtoiles,7,2,0,1.4",
          "Nom,7,\"  Véga, \"\"alpha\"\" Lyr\""})
        EXPECT_NE(std::find(lignes.begin(), lignes.end(), attendue), lignes.end()) << attendue;
    // 3 heading lines, 26 cells, 1 name, then the closing line.
    ASSERT_EQ(lignes.size(), 31u);
    EXPECT_EQ(lignes.back(), "Fin,30");
    EXPECT_EQ(texte.substr(texte.size() - 2), "\r\n");

    std::size_t numero = 9;
    std::string fautive = "x";
    const auto lu = LireTexteEtiquettes(texte, numero, fautive);
    ASSERT_TRUE(lu.has_value());
    EXPECT_TRUE(lu->tables == t);
    EXPECT_EQ(lu->xy, xy);
    EXPECT_EQ(lu->tables.NomsEtoiles[7], "  Véga, \"alpha\" Lyr");
    EXPECT_EQ(lu->tables.TabChiffresHoraires.Lire(2, 1, 0, 4), -123456.789012345);

    // No labels at all: the heading and the closing line.
    const auto vide = LireTexteEtiquettes(TexteEtiquettes(TablesEtiquettes{}, {1, 2}), numero, fautive);
    ASSERT_TRUE(vide.has_value());
    EXPECT_TRUE(vide->tables == TablesEtiquettes{});
}

TEST(FichierEtiquettes, TexteRefuseEntier) {
    const std::string entete = "Etiquettes,1\r\nPoints,10,ff\r\nEtoiles,0\r\n";
    struct Cas {
        const char* quoi;
        std::string texte;
        std::size_t ligne;  // the line named, from 1
    };
    const Cas cas[] = {
        {"vide", "", 1},
        {"coupé avant sa fin", entete + "ChiffresHoraires,9,0,1,0,1\r\n", 4},
        {"compte faux", entete + "ChiffresHoraires,9,0,1,0,1\r\nFin,3\r\n", 5},
        {"version à venir", "Etiquettes,3\r\nPoints,10,ff\r\nFin,2\r\n", 1},
        {"version 0", "Etiquettes,0\r\nPoints,10,ff\r\nFin,2\r\n", 1},
        {"autre fichier", "\"Paris\",700,48.83\r\nFin,1\r\n", 1},
        {"sans fichier de points", "Etiquettes,1\r\nEtoiles,0\r\nFin,2\r\n", 3},
        {"heure hors de la table", entete + "ChiffresHoraires,26,0,0,0,1\r\nFin,4\r\n", 4},
        {"index négatif", entete + "ChiffresHoraires,-1,0,0,0,1\r\nFin,4\r\n", 4},
        {"index en trop", entete + "NomsEtoiles,7,0,1,0,1\r\nFin,4\r\n", 4},
        {"table inconnue", entete + "Cadrans,7,0,1\r\nFin,4\r\n", 4},
        {"valeur qui n'est pas un nombre", entete + "SignesZodiaque,4,0,0,1,abc\r\nFin,4\r\n", 4},
        {"nom sans guillemets", entete + "Nom,7,Véga\r\nFin,4\r\n", 4},
        {"nom hors de la table", entete + "Nom,151,\"Véga\"\r\nFin,4\r\n", 4},
        {"somme qui n'est pas hexadécimale", "Etiquettes,1\r\nPoints,10,xyz\r\nFin,2\r\n", 2},
        {"texte après la fin", entete + "Fin,3\r\nChiffresHoraires,9,0,1,0,1\r\n", 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        std::size_t numero = 0;
        std::string fautive;
        EXPECT_FALSE(LireTexteEtiquettes(c.texte, numero, fautive).has_value());
        EXPECT_EQ(numero, c.ligne);
        const std::vector<std::string> lignes = DecouperLignes(c.texte);
        if (c.ligne <= lignes.size()) {
            EXPECT_EQ(fautive, lignes[c.ligne - 1]);
        }
    }
}

// A run's points and labels as a generator leaves them, flushed to the file.
void DessinerAvecEtiquettes(Etat& e, const TablesEtiquettes& t) {
    double x = 1;
    std::string c = "ligne";
    AjoutPointXY(e, x, 2, 4, 5, 1, c);
    x = 30;
    AjoutPointXY(e, x, -40, 4, 0, 1, c);
    e.dessin.Tables_Etiquettes = t;
    Fichier_XY_Ecrire(e);
}

// A fresh program's state on the same data folder, with page 8's label
// writers and a recording picture.
struct Relance {
    EtatDeTest t;
    Etat& e = t.e;
    SurfaceEnregistree image{300, 200};
    explicit Relance(const Banc& b) {
        e.reglages.DossierFichiers = b.e.reglages.DossierFichiers;
        e.dimensions.Echelle = 100;
        EnregistrerEcrituresEtiquettes(e);
        BrancherImagePage8(e, [this]() -> Surface& { return image; });
    }
    // The texts the label pass writes on the picture.
    std::vector<std::string> Textes() {
        image.appels.clear();
        Ecritures_Sur_Dessin(e);
        std::vector<std::string> textes;
        for (const std::string& a : image.appels)
            if (a.rfind("Texte ", 0) == 0) textes.push_back(a);
        return textes;
    }
};

TEST(FichierEtiquettes, UnNouveauLancementRetrouveLesEtiquettes) {
    Banc b;
    const TablesEtiquettes t = TablesDEssai();
    DessinerAvecEtiquettes(b.e, t);
    {
        Relance r(b);
        Etiquettes_Lire(r.e);
        EXPECT_TRUE(r.t.dialogues.Journal().empty());
        EXPECT_TRUE(r.e.dessin.Tables_Etiquettes == t);
        // The star's name comes with its row, though the fresh program's star
        // table is empty; the hour numerals 9 and 15 and the Roman III (hour 2 + 1).
        const std::vector<std::string> textes = r.Textes();
        for (const char* attendu : {"Texte [9] c=0", "Texte [15] c=0", "Texte [III] c=0",
                                    "Texte [  Véga, \"alpha\" Lyr] c=0", "Texte [42] c=0", "Texte [A] c=0"})
            EXPECT_NE(std::find(textes.begin(), textes.end(), attendu), textes.end()) << attendu;
    }

    // A second run's labels go with the points it added.
    TablesEtiquettes t2 = t;
    Poser(t2.TabChiffresHoraires, 1, 10, 0, 1, 0);
    DessinerAvecEtiquettes(b.e, t2);
    {
        Relance r(b);
        Etiquettes_Lire(r.e);
        EXPECT_TRUE(r.e.dessin.Tables_Etiquettes == t2);
    }

    // The erase empties both: the next start draws no label.
    Fichier_XY_Effacer(b.e);
    ASSERT_EQ(b.Contenu(), "\r\n");
    {
        Relance r(b);
        Etiquettes_Lire(r.e);
        EXPECT_TRUE(r.t.dialogues.Journal().empty());
        EXPECT_TRUE(r.e.dessin.Tables_Etiquettes == b.e.dessin.Tables_Etiquettes);
        EXPECT_TRUE(r.Textes().empty());
    }
}

// A drawing without any label (a contour alone) writes an empty label file;
// when the program then learns the point file afresh (the erase, another
// hand's change), the empty labels it wrote name the old file and must be
// written again for the new one, though the tables in memory are still
// empty: else the next start says the labels are another drawing's.
TEST(FichierEtiquettes, DessinSansEtiquettesPuisFichierApprisANouveau) {
    struct Cas {
        const char* quoi;
        std::function<void(Banc&)> faire;
    };
    const Cas cas[] = {
        {"effacement", [](Banc& b) { Fichier_XY_Effacer(b.e); }},
        {"fichier de points raccourci par une autre main, puis un dessin",
         [](Banc& b) {
             const std::string c = LireTout(Fichier_XY(b.e));
             EcrireTout(Fichier_XY(b.e), c.substr(0, c.size() / 2) + "\r\n");
             DessinerAvecEtiquettes(b.e, TablesEtiquettes{});
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        DessinerAvecEtiquettes(b.e, TablesEtiquettes{});
        const std::string etiquettesDuDessin = LireTout(Fichier_Etiquettes(b.e));
        c.faire(b);
        EXPECT_NE(LireTout(Fichier_Etiquettes(b.e)), etiquettesDuDessin);
        Relance r(b);
        Etiquettes_Lire(r.e);
        EXPECT_TRUE(r.t.dialogues.Journal().empty());
        EXPECT_TRUE(r.e.dessin.Tables_Etiquettes == TablesEtiquettes{});
    }
}

TEST(FichierEtiquettes, AutreEtatDuFichierDePointsDessineSansEtiquettes) {
    struct Cas {
        const char* quoi;
        std::function<void(const Banc&)> changer;
        std::string message;  // what the start says, empty: nothing
    };
    auto points = [](const Banc& b) { return Fichier_XY(b.e); };
    auto etiquettes = [](const Banc& b) { return Fichier_Etiquettes(b.e); };
    // The point file with one byte of the part the labels name changed.
    auto retoucher = [&](const Banc& b, std::size_t ou) {
        std::string c = LireTout(points(b));
        ASSERT_LT(ou, c.size());
        c[ou] = c[ou] == '4' ? '3' : '4';
        EcrireTout(points(b), c);
    };
    const std::string autreDessin = MessageEtiquettesAutreDessin;
    const std::string illisible = " Fichier des inscriptions du dessin illisible ou incomplet : ";
    const Cas cas[] = {
        // An older point file of the same size put back.
        {"fichier de points remplacé",
         [&](const Banc& b) {
             std::string c = LireTout(points(b));
             std::replace(c.begin(), c.end(), '4', '3');
             EcrireTout(points(b), c);
         },
         autreDessin},
        {"fichier de points vidé à la main", [&](const Banc& b) { EcrireTout(points(b), "\r\n"); }, autreDessin},
        {"fichier de points raccourci",
         [&](const Banc& b) {
             const std::string c = LireTout(points(b));
             EcrireTout(points(b), c.substr(0, c.size() - 1));
         },
         autreDessin},
        // Points appended after the part named do not make an edit inside it good.
        {"retouché dans la partie nommée, puis complété",
         [&](const Banc& b) {
             retoucher(b, 20);
             AjouterAuFichier(points(b), " 5,\t 6,\t 4,\t 0,\t 1,\tx\r\n");
         },
         autreDessin},
        {"dernier octet de la partie nommée retouché, puis complété",
         [&](const Banc& b) {
             retoucher(b, LireTout(points(b)).size() - 1);
             AjouterAuFichier(points(b), "\r\n 5,\t 6,\t 4,\t 0,\t 1,\tx\r\n");
         },
         autreDessin},
        {"étiquettes coupées",
         [&](const Banc& b) {
             const std::string c = LireTout(etiquettes(b));
             EcrireTout(etiquettes(b), c.substr(0, c.size() / 2));
         },
         illisible},
        {"étiquettes abîmées",
         [&](const Banc& b) {
             std::string c = LireTout(etiquettes(b));
             c.replace(c.find("ChiffresHoraires,9,0,1,0,1"), 26, "ChiffresHoraires,9,0,1,0,?");
             EcrireTout(etiquettes(b), c);
         },
         illisible},
        // An older drawing, from before the labels were kept: drawn as it was.
        {"pas de fichier d'étiquettes", [&](const Banc& b) { fs::remove(etiquettes(b)); }, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Banc b;
        DessinerAvecEtiquettes(b.e, TablesDEssai());
        c.changer(b);
        const std::string pointsAvant = LireTout(points(b));
        {
            Relance r(b);
            if (!c.message.empty()) r.t.dialogues.MessageContenant(c.message);
            Etiquettes_Lire(r.e);
            EXPECT_TRUE(r.t.dialogues.Epuise());
            EXPECT_TRUE(r.e.dessin.Tables_Etiquettes == TablesEtiquettes{});
            EXPECT_TRUE(r.Textes().empty());
        }
        // Said once: the next start takes the label file, with no label, and
        // the point file is as it was.
        {
            Relance r(b);
            Etiquettes_Lire(r.e);
            EXPECT_TRUE(r.t.dialogues.Journal().empty());
            EXPECT_TRUE(r.Textes().empty());
        }
        EXPECT_EQ(LireTout(points(b)), pointsAvant);
    }
}

TEST(FichierEtiquettes, UnArretEntreLesPointsEtLeursEtiquettesNePerdQueLeDernierDessin) {
    Banc b;
    const TablesEtiquettes t = TablesDEssai();
    DessinerAvecEtiquettes(b.e, t);
    const std::string etiquettesDuPremier = LireTout(Fichier_Etiquettes(b.e));
    // A second drawing adds its hour 10; the program is killed once its
    // points are in the file, before its labels are: the label file is still
    // the first drawing's.
    TablesEtiquettes t2 = t;
    Poser(t2.TabChiffresHoraires, 70, 10, 0, 0, 0);
    Poser(t2.TabChiffresHoraires, 1, 10, 0, 1, 0);
    DessinerAvecEtiquettes(b.e, t2);
    EcrireTout(Fichier_Etiquettes(b.e), etiquettesDuPremier);

    Relance r(b);
    Etiquettes_Lire(r.e);
    EXPECT_TRUE(r.t.dialogues.Journal().empty());
    EXPECT_TRUE(r.e.dessin.Tables_Etiquettes == t);
    const std::vector<std::string> textes = r.Textes();
    EXPECT_NE(std::find(textes.begin(), textes.end(), "Texte [9] c=0"), textes.end());
    EXPECT_EQ(std::find(textes.begin(), textes.end(), "Texte [10] c=0"), textes.end());

    // The restarted program's next drawing names the whole file again: the
    // start after it takes its labels.
    TablesEtiquettes t3 = t;
    Poser(t3.TabNombresGraphisme, 1, 43, 0, 1, 0);
    DessinerAvecEtiquettes(r.e, t3);
    Relance r2(b);
    Etiquettes_Lire(r2.e);
    EXPECT_TRUE(r2.t.dialogues.Journal().empty());
    EXPECT_TRUE(r2.e.dessin.Tables_Etiquettes == t3);
}

// The bytes this process has read from files so far (Linux's account).
std::uint64_t OctetsLusParLeProcessus() {
    std::ifstream io("/proc/self/io");
    std::string cle;
    std::uint64_t n = 0;
    while (io >> cle >> n)
        if (cle == "rchar:") return n;
    ADD_FAILURE() << "/proc/self/io ne donne pas rchar";
    return 0;
}

TEST(FichierEtiquettes, LesEtiquettesDUnDessinNeRelisentPasLeFichierDePoints) {
    Banc b;
    // A point file that already holds 16 MB of earlier drawings, with its labels.
    std::string anciens;
    const std::string ligne = EnregistrementXY(12.5, -3.25, 4, 0, 1, "ancien dessin") + "\r\n";
    while (anciens.size() < (16u << 20)) anciens += ligne;
    EcrireTout(Fichier_XY(b.e), anciens);
    const TablesEtiquettes t = TablesDEssai();
    DessinerAvecEtiquettes(b.e, t);

    // A new run of the program draws three more runs: the start reads the
    // point file once, the runs' labels never again.
    Relance r(b);
    Etiquettes_Lire(r.e);
    ASSERT_TRUE(r.e.dessin.Tables_Etiquettes == t);
    TablesEtiquettes t2 = t;
    const std::uint64_t avant = OctetsLusParLeProcessus();
    for (int h = 10; h <= 12; ++h) {
        Poser(t2.TabChiffresHoraires, 1, h, 0, 1, 0);
        DessinerAvecEtiquettes(r.e, t2);
    }
    const std::uint64_t lus = OctetsLusParLeProcessus() - avant;
    EXPECT_LT(lus, anciens.size() / 16) << lus << " octets lus pendant les tracés";

    // The part the labels name, carried over the blocks appended, is the
    // file's: the next start takes them.
    Relance r2(b);
    Etiquettes_Lire(r2.e);
    EXPECT_TRUE(r2.t.dialogues.Journal().empty());
    EXPECT_TRUE(r2.e.dessin.Tables_Etiquettes == t2);
    EXPECT_EQ(r2.e.dessin.FichierXY, r.e.dessin.FichierXY);
}

TEST(FichierEtiquettes, EcritesParRemplacement) {
    Banc b;
    DessinerAvecEtiquettes(b.e, TablesDEssai());
    const fs::path chemin = Fichier_Etiquettes(b.e);
    const std::string avant = LireTout(chemin);
    // A second name of the file as it stands keeps its text: the write makes
    // a new file and puts it in its place, it does not rewrite this one.
    const fs::path lien = chemin.parent_path() / "lien_etiquettes";
    fs::create_hard_link(chemin, lien);
    TablesEtiquettes t2 = TablesDEssai();
    Poser(t2.TabChiffresHoraires, 1, 10, 0, 1, 0);
    DessinerAvecEtiquettes(b.e, t2);
    EXPECT_EQ(LireTout(lien), avant);
    const std::string ecrit = LireTout(chemin);
    EXPECT_NE(ecrit, avant);

    // A write that fails (its temporary file cannot be made) says so and
    // leaves the file whole as it was.
    fs::create_directory(FichierEnPreparation(chemin));
    b.t.dialogues.MessageContenant(MessageEtiquettesNonEcrites);
    DessinerAvecEtiquettes(b.e, TablesDEssai());
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(LireTout(chemin), ecrit);
}

TEST(FichierEtiquettes, MarqueUtf8AuDebutPasseeCommeAuxParametres) {
    Banc b;
    const TablesEtiquettes t = TablesDEssai();
    DessinerAvecEtiquettes(b.e, t);
    const fs::path chemin = Fichier_Etiquettes(b.e);
    EcrireTout(chemin, "\xEF\xBB\xBF" + LireTout(chemin));
    Relance r(b);
    Etiquettes_Lire(r.e);
    EXPECT_TRUE(r.t.dialogues.Journal().empty());
    EXPECT_TRUE(r.e.dessin.Tables_Etiquettes == t);
}

TEST(FichierEtiquettes, VersionUnNommeeParSonAncienneSomme) {
    // A drawing kept by a copy that named the point file by the FNV-1a
    // digest of its bytes keeps its labels; a digest of another file does not.
    for (const bool memeFichier : {true, false}) {
        SCOPED_TRACE(memeFichier ? "même fichier" : "autre fichier");
        Banc b;
        const TablesEtiquettes t = TablesDEssai();
        DessinerAvecEtiquettes(b.e, t);
        std::string points = LireTout(Fichier_XY(b.e));
        const std::uint64_t somme = SommerFnv(SommeFnvVide, points);
        std::string texte = TexteEtiquettes(t, {points.size(), somme});
        texte.replace(0, std::string("Etiquettes,2").size(), "Etiquettes,1");
        EcrireTout(Fichier_Etiquettes(b.e), texte);
        if (!memeFichier) {
            points[3] = points[3] == '1' ? '2' : '1';
            EcrireTout(Fichier_XY(b.e), points);
        }
        Relance r(b);
        if (!memeFichier) r.t.dialogues.MessageContenant(MessageEtiquettesAutreDessin);
        Etiquettes_Lire(r.e);
        EXPECT_TRUE(r.t.dialogues.Epuise());
        EXPECT_EQ(r.e.dessin.Tables_Etiquettes == t, memeFichier);
    }
}

TEST(FichierEtiquettes, SansFichierDePointsRienNEstLu) {
    Banc b;
    DessinerAvecEtiquettes(b.e, TablesDEssai());
    fs::remove(Fichier_XY(b.e));
    Relance r(b);
    Etiquettes_Lire(r.e);
    EXPECT_TRUE(r.t.dialogues.Journal().empty());
    EXPECT_TRUE(r.Textes().empty());
}

}  // namespace
