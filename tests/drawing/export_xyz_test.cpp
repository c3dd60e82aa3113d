// The export for drawing software, read back: its polylines, their points
// and y's sign; where the file goes for every kind of name; its messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banc_dessin.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "drawing/export_xyz.h"
#include "graphics/contrat_generateur.h"
#include "graphics/point_xy.h"

using namespace banc_dessin;

namespace {

std::string Rec(double x, double y, int style = 0) { return TextePointXY({x, y, 4, style, 1, "c"}); }

struct Point {
    double x, y;
    bool operator==(const Point&) const = default;
};
using Polylignes = std::vector<std::vector<Point>>;

// The export read back: its polylines (runs of point lines ended by an empty
// line), each point read from its "x,<TAB>y" line; `vides` counts the empty lines.
struct Relu {
    Polylignes polylignes;
    int vides = 0;
    bool ouverte = false;  // a run not closed by an empty line at the end
};

Relu Relire(const std::string& contenu) {
    Relu r;
    std::vector<Point> courante;
    for (const std::string& l : DecouperLignes(contenu)) {
        if (l.empty()) {
            ++r.vides;
            if (!courante.empty()) r.polylignes.push_back(courante);
            courante.clear();
            continue;
        }
        const std::size_t v = l.find(",\t");
        EXPECT_NE(v, std::string::npos) << l;
        EXPECT_EQ(l.find(',', v + 1), std::string::npos) << l;  // x and y only
        courante.push_back({LireNombre(l.substr(0, v)), LireNombre(l.substr(v + 2))});
    }
    if (!courante.empty()) {
        r.polylignes.push_back(courante);
        r.ouverte = true;
    }
    return r;
}

struct BancExport : Banc {
    std::string montre;  // page 1's report area
    int montrages = 0;
    void Ecrire(const std::vector<std::string>& lignes) { EcrireTout(Fichier(), Lignes(lignes)); }
    // Exports under `nom`; the message of success is expected.
    std::string Exporter(const std::string& nom = "x") {
        e.dessin.NomFichierXYZ = nom;
        t.dialogues.MessageContenant(MessageXYZEcrit);
        Fichier_XYZ_Ecrire(e, [this](const std::string& s) {
            montre = s;
            ++montrages;
        });
        return LireTout(dossier.Donnees() / (e.dessin.NomFichierXYZ + ".XYZ"));
    }
    std::vector<std::string> FichiersXYZ() const {
        std::vector<std::string> r;
        for (const auto& f : fs::directory_iterator(dossier.Donnees()))
            if (f.path().extension() == ".XYZ") r.push_back(f.path().filename().string());
        return r;
    }
};

}  // namespace

TEST(ExportXYZ, PolylignesRelues) {
    struct Cas {
        const char* nom;
        std::vector<std::string> lignes;
        Polylignes polylignes;
        int vides;
        bool ouverte;
    };
    const std::vector<Cas> cas = {
        {"des parcours d'un seul point : rien que des lignes vides",
         {"", " ", " ", Rec(0, 0, 5), " ", " ", Rec(0, 20, 5), "", ""},
         {},
         2,
         false},
        {"deux lignes de séparation ferment un parcours une fois",
         {"", " ", " ", Rec(1, 2, 5), Rec(3, 4), " ", " ", Rec(5, 6, 5), Rec(7, 8), "", ""},
         {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}},
         2,  // the file's empty first line ends nothing
         false},
        {"un point isolé entre deux parcours : deux lignes vides de suite",
         {" ", " ", Rec(1, 1, 5), Rec(2, 2), Rec(3, 3), " ", " ", Rec(9, 9, 5), " ", " ", Rec(4, -4, 5), Rec(5, -5),
          "", ""},
         {{{1, 1}, {2, 2}, {3, 3}}, {{4, -4}, {5, -5}}},
         3,
         false},
        {"un parcours encore ouvert en fin de fichier n'a pas de ligne vide",
         {Rec(1, 1, 5), Rec(2, 2)},
         {{{1, 1}, {2, 2}}},
         0,
         true},
        {"y garde le signe du fichier (vers le haut)",
         {" ", " ", Rec(-10.5, -0.25, 5), Rec(0.25, -20), "", ""},
         {{{-10.5, -0.25}, {0.25, -20}}},
         1,
         false},
        {"une ligne sans seconde virgule n'est pas un point",
         {" ", " ", Rec(1, 1, 5), "pas un point", Rec(2, 2), "", ""},
         {{{1, 1}, {2, 2}}},
         1,
         false},
    };
    for (const Cas& c : cas) {
        BancExport b;
        b.Ecrire(c.lignes);
        const Relu r = Relire(b.Exporter());
        EXPECT_EQ(r.polylignes, c.polylignes) << c.nom;
        EXPECT_EQ(r.vides, c.vides) << c.nom;
        EXPECT_EQ(r.ouverte, c.ouverte) << c.nom;
        EXPECT_EQ(b.montrages, 1) << c.nom;
        EXPECT_EQ(b.montre, b.e.rapport.TexteRapport) << c.nom;
    }
}

// The points are the file's texts, unchanged; the report holds them too.
TEST(ExportXYZ, TextesDesPointsEtRapport) {
    BancExport b;
    b.Ecrire({Rec(1.5, 2, 5), Rec(0.123456, -3), " ", " ", Rec(7, 7, 5), "", ""});
    EXPECT_EQ(b.Exporter(), " 1.5,\t 2\r\n+0.12346,\t-3\r\n\r\n\r\n");
    // A first run of two records: its first point on the title's line.
    EXPECT_EQ(b.e.rapport.TexteRapport, "  Fichier XY pour Logiciel de dessin  1.5,\t 2" + CrLf + "+0.12346,\t-3" +
                                            CrLf + CrLf + CrLf);
    // A file opening with its header: the title, then CrLf.
    BancExport h;
    h.Ecrire({"", " ", " ", Rec(0, 0, 5), " ", " ", Rec(0, 20, 5), " ", " ", Rec(1, 1, 5), Rec(2, 2), "", ""});
    h.Exporter();
    EXPECT_EQ(h.e.rapport.TexteRapport.rfind("  Fichier XY pour Logiciel de dessin " + CrLf + CrLf + " 1,", 0), 0u);
}

// A drawing written by the driver: one polyline for each pen-up record that
// some drawn record follows, with the points of the file.
TEST(ExportXYZ, DessinDuPiloteEntier) {
    BancExport b;
    // Family 2 (type 700): a line of three points, then one of two, each opened pen up.
    EnregistrerGenerateurFamille(b.e, 2, [](Etat& et) {
        OuvrirGraphisme(et);
        const double d = et.cadran.Numéro_Indication == 3030 ? 0 : 10;
        AjoutPointFixe(et, d, 0, 12, 5, 3, "a");
        AjoutPointFixe(et, d + 0.25, -7.5, 12, 0, 3, "b");
        AjoutPointFixe(et, d + 40, 40.123456, 12, 0, 3, "c");
        AjoutPointFixe(et, -d, 0, 12, 5, 3, "d");
        AjoutPointFixe(et, -d - 1, -1, 12, 0, 3, "e");
    });
    for (int n : {3030, 3100}) {
        b.e.cadran.Numéro_Indication = n;
        Graphismes_Répartition(b.e);
    }
    Polylignes attendu;
    for (const std::string& l : DecouperLignes(b.Contenu())) {
        const auto p = LirePointXY(l);
        if (!p) continue;
        if (p->Pointilles == 5) attendu.push_back({});
        ASSERT_FALSE(attendu.empty());
        attendu.back().push_back({p->x, p->y});
    }
    std::erase_if(attendu, [](const auto& l) { return l.size() < 2; });
    ASSERT_EQ(attendu.size(), 6u) << b.Contenu();  // the cross's two arms and two lines a graphism
    const Relu r = Relire(b.Exporter());
    EXPECT_EQ(r.polylignes, attendu);
    EXPECT_FALSE(r.ouverte);
}

TEST(ExportXYZ, FichierDePointsAbsentCree) {
    BancExport b;
    ASSERT_FALSE(fs::exists(b.Fichier()));
    EXPECT_EQ(b.Exporter(), "");
    EXPECT_EQ(b.Contenu(), "\r\n");
    EXPECT_EQ(b.e.rapport.TexteRapport, "  Fichier XY pour Logiciel de dessin ");
}

// Every name becomes one file of the data folder.
TEST(ExportXYZ, NomsDansLeDossierDesDonnees) {
    const std::string long300 = std::string(100, 'a') + [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "é";
        return s;
    }();  // 300 bytes
    struct Cas {
        std::string nom, fichier;
        bool message;
    };
    const std::vector<Cas> cas = {
        {"", " 700.XYZ", false},  // Cancel in the name box: the type number's text
        {"    ", " 700.XYZ", false},
        {"Cadran d'heures à Paris", "Cadran d'heures à Paris.XYZ", false},
        {"/", "_.XYZ", true},
        {"..", "_.XYZ", true},
        {"../x", "__x.XYZ", true},
        {"a/../../b\\c", "a_____b_c.XYZ", true},
        {"a\tb\nc\x7f", "a_b_c_.XYZ", true},
        {long300, long300.substr(0, 200) + ".XYZ", true},
    };
    for (const Cas& c : cas) {
        BancExport b;
        b.Type(700);
        b.Ecrire({Rec(1, 1, 5), Rec(2, 2), "", ""});
        if (c.message) b.t.dialogues.MessageContenant(MessageNomXYZChange);
        b.Exporter(c.nom);
        EXPECT_EQ(b.FichiersXYZ(), std::vector<std::string>{c.fichier}) << c.nom;
        EXPECT_EQ(b.e.dessin.NomFichierXYZ + ".XYZ", c.fichier);
        EXPECT_EQ(b.t.dialogues.Journal().back().prompt,
                  MessageXYZEcrit + (b.dossier.Donnees() / c.fichier).string());
        // Nothing beside the data folder.
        for (const auto& f : fs::directory_iterator(b.dossier.Chemin()))
            EXPECT_EQ(f.path().filename(), "Fichiers_Umbrafex") << c.nom;
    }
    // A cut in the middle of a two-byte letter keeps the letter whole or not at all.
    const std::string cent99 = std::string(199, 'a') + "é";
    EXPECT_EQ(NomFichierXYZSur(cent99 + "zz", 700), std::string(199, 'a'));
}

TEST(ExportXYZ, EcritureImpossible) {
    BancExport b;
    b.Ecrire({Rec(1, 1, 5), Rec(2, 2), "", ""});
    fs::create_directories(b.dossier.Donnees() / "bloque.XYZ");  // a folder where the file should go
    b.e.dessin.NomFichierXYZ = "bloque";
    b.t.dialogues.Message(MessageXYZImpossible + (b.dossier.Donnees() / "bloque.XYZ").string(),
                          Reponse::OK);
    Fichier_XYZ_Ecrire(b.e, [&](const std::string& s) { b.montre = s; });
    EXPECT_EQ(b.t.dialogues.Journal().size(), 1u);
    EXPECT_TRUE(fs::is_directory(b.dossier.Donnees() / "bloque.XYZ"));
    // The points are still shown, for a copy by hand.
    EXPECT_NE(b.montre.find(" 2,\t 2"), std::string::npos);
    for (const auto& f : fs::directory_iterator(b.dossier.Donnees()))
        EXPECT_EQ(f.path().filename().string().find(".ecriture"), std::string::npos);

    // No data folder: nothing is written anywhere.
    BancExport sans;
    sans.e.reglages.DossierFichiers.clear();
    sans.e.dessin.NomFichierXYZ = "x";
    sans.t.dialogues.MessageContenant(MessageXYZImpossible);
    Fichier_XYZ_Ecrire(sans.e, nullptr);
    EXPECT_FALSE(fs::exists("x.XYZ"));
}
