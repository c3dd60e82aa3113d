// The presentations of the dial-type catalogue: picking lines, report text
// and what each leaves in Typca, Fami, Classe_Ordre and Genre.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalogue/listes_types.h"
#include "catalogue/types_cadrans.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

namespace {

// The five legend lines that follow a described dial, both in the lists and, with a tab in front,
// in the report.
const std::string Legende[] = {
    " Ligne 1 : Numéro du type et type et nom vulgaire.   (Ligne à sélectionner) ",
    " Ligne 2 : Dénomination rigoureuse du type de cadran, le critère de type étant l'algorithme  du cadran.",
    " Ligne 3 : Genre, si la subdivision existe. ",
    " Ligne 4 : Famille, même graphisme de temps vrai  et même dispositif capteur de coordonnées du Soleil. ",
    " Ligne 5 : Classe et ordre, même forme géométrique (plan, cylindre, cône, sphère)  et face utilisée. ",
};
// The abbreviation lines that close the dial legend.
const std::string Abrev[] = {
    "TM temps moyen, angle horaire en heure  + équation du temps  ",
    "TU ou UT : Temps Universel, angle horaire en heure  + équation du temps + longitude. ",
    "HUIT : graphismes de TM ou UT en forme de HUIT ",
    "Sinueuse : graphismes de TM ou UT   en forme de ligne sinueuse.",
};
const std::string ClasseDecl = " Plan, graphismes sur la face définie par la déclinaison gnomonique. ";
const std::string ClasseCiel = " Plan, graphismes sur la face vers ciel. ";
const std::string Famille1 = " Famille n°1. A styles polaires, l'ombre du style couvre les lignes de temps vrai. ";
const std::string Famille2 = " Famille n°2. A style ponctuel.  (Style polaire réduit à un point.). ";

// Rebuilds the legend as it appears in the report: each line comes after CrLf and a tab, and blank
// lines are a tab followed by a space. Tests compare it with the end of TexteRapport.
std::string LegendeRapport() {
    std::string r = CrLf + "\tDénomination du cadran";
    for (const auto& l : Legende) r += CrLf + "\t" + l;
    r += CrLf + "\t " + CrLf + "\t  Classification : Classe et ordre / famille / genre / type /  nom vulgaire." +
         CrLf + "\t " + CrLf + "\t Abréviations : ";
    for (const auto& l : Abrev) r += CrLf + "\t" + l;
    return r;
}

// The beginning of `texte`, as long as `attendu`.
std::string Debut(const std::string& texte, const std::string& attendu) { return texte.substr(0, attendu.size()); }

// montrer records every text passed to the show callback, so a test can check that a listing shows
// its report once. SetUp sets plan.Z to 90, so class 2 reads as the declination face.
struct Listes : ::testing::Test {
    EtatDeTest t;
    ListeLignes l;
    std::vector<std::string> montres;
    MontrerTexte montrer = [this](const std::string& s) { montres.push_back(s); };
    void SetUp() override {
        Typo_Cadran_Noms(t.e);
        t.e.plan.Z = 90;
    }
    // Gives the index of the first line equal to ligne, or -1 when absent. The tests compare these
    // indexes to check the order of headings and types.
    long Position(const std::string& ligne) const {
        auto it = std::find(l.begin(), l.end(), ligne);
        return it == l.end() ? -1 : static_cast<long>(it - l.begin());
    }
    std::string& rapport() { return t.e.rapport.TexteRapport; }
};

// Both the list and the report start over: the earlier "ancien" entries are gone. The list holds a
// blank line, the 13 classes and a trailing blank, 15 lines in all.
TEST_F(Listes, ClassesEtOrdresSelonLePlan) {
    rapport() = "ancien";
    l = {"ancien"};
    Liste_Classes_Ordres(t.e, l, montrer);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_EQ(l.front(), " ");
    EXPECT_EQ(l[1], " 1 :  Ligne droite ou courbe, graduée en heure.");
    EXPECT_EQ(l[2], " 2 : " + ClasseDecl);
    EXPECT_EQ(l[13], " 13 : Cadrans  primitifs");
    EXPECT_EQ(l.back(), " ");
    const std::string debut = CrLf + " 1 :  Ligne droite ou courbe, graduée en heure." + CrLf + " 2 : ";
    EXPECT_EQ(Debut(rapport(), debut), debut);
    // The callback receives the finished report in a single call.
    ASSERT_EQ(montres.size(), 1u);
    EXPECT_EQ(montres[0], rapport());

    // With Z set to 0 and no callback, class 2 switches to the sky-face text, and its line still
    // reads back as number 2.
    t.e.plan.Z = 0;
    Liste_Classes_Ordres(t.e, l);
    EXPECT_EQ(l[2], " 2 : " + ClasseCiel);
    EXPECT_EQ(Numero_De_Ligne(l[2]), 2);
}

// The 18 lines are a blank line, families 1 to 16 and a trailing line. Only the list carries the "
// n : " prefix: the report holds the bare family texts, and Typca stays as it was.
TEST_F(Listes, FamillesNumeroteesDansLaListeSeulement) {
    const int typca = t.e.cadran.Typca = 700;
    Liste_Familles(t.e, l, montrer);
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[1], " 1 : " + Famille1);
    EXPECT_EQ(Numero_De_Ligne(l[16]), 16);
    EXPECT_EQ(Debut(rapport(), CrLf + Famille1 + CrLf), CrLf + Famille1 + CrLf);
    EXPECT_EQ(rapport().find(" 1 : "), std::string::npos);
    EXPECT_EQ(t.e.cadran.Typca, typca);
}

// The list gives the header, the type line, the denomination, the genus, the family, the class and
// a rule of 75 '=' signs, then the legend. The report gets entries 2 to 6 of that list, each
// followed by CrLf, and then the report legend.
TEST_F(Listes, CadranEnCoursDuType700) {
    t.e.cadran.Typca = 700;
    rapport() = "avant";
    Cadran_En_Cours(t.e, l, montrer);
    std::vector<std::string> attendu = {
        "\t Cadran en cours. ",
        " ",
        " 700 : CID à oeilleton (dit cadran à style droit)",
        "\tIncliné et déclinant. A style ponctuel,  bille, oeilleton, disque porté par un style droit, T.M. par des "
        "HUIT.) ",
        "\t Exemple : Cadrans peints à fresque des Alpes.",
        "\t" + Famille2,
        "\t" + ClasseDecl,
        "\t ",
        std::string(75, '=') + " ",
        "\t ",
        "\tDénomination utilisée : ",
    };
    for (const auto& x : Legende) attendu.push_back("\t" + x);
    attendu.push_back("\t  Classification : Classe et ordre / famille / genre / type /  nom vulgaire.");
    attendu.push_back("\t ");
    attendu.push_back("\t Abréviations : ");
    for (const auto& x : Abrev) attendu.push_back("\t" + x);
    EXPECT_EQ(l, attendu);

    std::string r = "avant";
    for (int i = 2; i <= 6; ++i) r += attendu[static_cast<std::size_t>(i)] + CrLf;
    r += LegendeRapport();
    EXPECT_EQ(rapport(), r);
    // Typca is kept, while Fami and Classe_Ordre take the values of type 700 (2 and 2).
    EXPECT_EQ(t.e.cadran.Typca, 700);
    EXPECT_EQ(t.e.cadran.Fami, 2);
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 2);
    ASSERT_EQ(montres.size(), 1u);

    // A second call appends the description and the legend again.
    Cadran_En_Cours(t.e, l);
    // The report is appended to, not replaced. substr(5) drops the leading "avant", so the second
    // call adds the same text again.
    EXPECT_EQ(rapport(), r + r.substr(5));
}

// For the reserve 960, for 2800 and for 0, the list holds only the header and the legend (17
// lines), and the report holds only the legend.
TEST_F(Listes, CadranEnCoursNonDecrit) {
    for (int type : {960, 2800, 0}) {
        t.e.cadran.Typca = type;
        rapport().clear();
        Cadran_En_Cours(t.e, l);
        EXPECT_EQ(l.size(), 17u) << type;
        EXPECT_EQ(l[1], "\t ") << type;
        EXPECT_EQ(rapport(), LegendeRapport()) << type;
    }
}

// The list opens with four lines: a blank, the title, the instruction and another blank. Each type
// then takes five lines: the type, the denomination, the genus, the family and the class. That is
// why 250 sits at index 4 and 700 at index 9.
TEST_F(Listes, CadransOrdinaires) {
    Liste_Cadrans_Ordinaires(t.e, l, montrer);
    ASSERT_GT(l.size(), 20u);
    EXPECT_EQ(l[0], " ");
    EXPECT_EQ(l[1], std::string(16, ' ') + "Liste des cadrans les plus ordinaires ( option 1) ");
    EXPECT_EQ(l[2], std::string(16, ' ') + "Sélectionner un numéro.");
    EXPECT_EQ(l[3], " ");
    EXPECT_EQ(l[4], " 250 :  à St. polaire - carré (dit cadran ordinaire)");
    EXPECT_EQ(Debut(l[5], "\t Plan,"), "\t Plan,");
    // 250 has a genus: five lines, then 700 follows at once.
    EXPECT_EQ(l[9], " 700 : CID à oeilleton (dit cadran à style droit)");

    // The last type is 2500; the legend of the list follows it.
    const long p2500 = Position(" 2500 : Graphique - équation du temps - déclinaison du Soleil.");
    // Inside the block for 2500, i+2 is the genus and i+4 the class. Its list legend follows,
    // closed by its own abbreviations.
    ASSERT_GT(p2500, 0);
    const auto i = static_cast<std::size_t>(p2500);
    EXPECT_EQ(l[i + 2], "\t Graphique cartésien");
    EXPECT_EQ(l[i + 4], "\t Graphiques cartésiens ou polaires.");
    EXPECT_EQ(l[i + 5], "\t ");
    EXPECT_EQ(l[i + 6], "\tDénomination du cadran");
    EXPECT_EQ(l[i + 12], "\t  Classification :  ordre du  plus connus au moins connus. ");
    EXPECT_EQ(l[i + 14], "\t Abréviations : ");
    EXPECT_EQ(l[i + 15], "\tCID : Cadran incliné et déclinant ou pouvant l'être. ");
    EXPECT_EQ(l[i + 20], "\tPGPD : Plus Grande Pente Descendante (Ligne verticale)");
    EXPECT_EQ(l.size(), i + 22);
    EXPECT_EQ(l.back(), " ");

    // Only type lines read back as 100 or more, because headings and tab-led lines parse as 0. The
    // list names 18 types.
    int types = 0;
    for (const auto& x : l) types += Numero_De_Ligne(x) >= 100;
    EXPECT_EQ(types, 18);

    const std::string debut = CrLf + "\t Liste des cadrans les plus ordinaires ( option 1)  " + CrLf + CrLf +
                              " 250 :  à St. polaire - carré (dit cadran ordinaire)" + CrLf;
    // The report uses a different title line. It ends with the class of 2500 followed by the dial
    // legend, and it never carries the list's own abbreviations such as PGPD.
    EXPECT_EQ(Debut(rapport(), debut), debut);
    const std::string fin = "\t Graphiques cartésiens ou polaires." + CrLf + LegendeRapport();
    ASSERT_GE(rapport().size(), fin.size());
    EXPECT_EQ(rapport().substr(rapport().size() - fin.size()), fin);
    EXPECT_EQ(rapport().find("PGPD"), std::string::npos);

    // The state is left with the values of the last listed type, 2500.
    EXPECT_EQ(t.e.cadran.Typca, 2500);
    EXPECT_EQ(t.e.cadran.Fami, 15);
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 11);
    EXPECT_EQ(t.e.cadran.Genre, " Graphique cartésien");
    EXPECT_EQ(montres.size(), 1u);
}

// Fami is set to 1 beforehand so the test can show that the first family heading is still written.
TEST_F(Listes, CadransDeLaClasse2) {
    t.e.cadran.Typca = 250;
    t.e.cadran.Fami = 1;
    t.e.cadran.Classe_Ordre = 2;
    Liste_Cadrans_De_Classe(t.e, l, montrer);
    ASSERT_GT(l.size(), 10u);
    EXPECT_EQ(l[0], " ");
    EXPECT_EQ(l[1], std::string(10, ' ') + ClasseDecl);
    // The first group (family 1, from type 200) gets its heading although
    // Fami held 1 before the listing.
    EXPECT_EQ(l[2], "  ");
    EXPECT_EQ(l[3], "  ");
    EXPECT_EQ(l[4], "  " + Famille1);
    EXPECT_EQ(l[5], "  ");
    EXPECT_EQ(l[6], " 200 : Equatorial");
    EXPECT_EQ(Debut(l[7], "\tCadran équatorial."), "\tCadran équatorial.");
    EXPECT_EQ(l[8], "\tDisque pouvant tourner autour du style. Le cadran est porté par son  style.");
    EXPECT_EQ(l.back(), "  ");
    // The reserve 960 and type 1800, which belongs to class 3, are absent. Type 700 comes after
    // the heading of family 2, so the types are grouped by family.
    EXPECT_EQ(Position(" 960 : Analemmatique style fixe "), -1);
    EXPECT_EQ(Position(" 1800 : Quille"), -1);  // class 3
    EXPECT_GT(Position(" 700 : CID à oeilleton (dit cadran à style droit)"), Position("  " + Famille2));

    // 920 has no genus: no genus line and no extra line end in the report.
    const std::string r920 = CrLf + " 920 : Foster  Lambert  " + CrLf + "\t";
    const auto p = rapport().find(r920);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(rapport().find(CrLf + " 930 : ", p), rapport().find(CrLf, p + r920.size()));
    // The report opens with the class text and puts a blank line between types.
    EXPECT_EQ(Debut(rapport(), "\t" + ClasseDecl + CrLf), "\t" + ClasseDecl + CrLf);
    EXPECT_NE(rapport().find(CrLf + "\t Exemple : Cadrans peints à fresque des Alpes." + CrLf + CrLf + " 710 : "),
              std::string::npos);
    EXPECT_EQ(rapport().find(Famille2), std::string::npos);  // headings go to the list only

    // Typca ends at 2800, a number outside the catalogue, which also leaves Genre empty.
    EXPECT_EQ(t.e.cadran.Typca, 2800);
    EXPECT_EQ(t.e.cadran.Genre, "");
    EXPECT_EQ(t.e.cadran.Fami, 11);  // 1700, last type of class 2 in its family order
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 2);
}

// Classes 8, 9, 10 and 12 have no described type. The list holds 3 lines, the report holds only
// the class name, and Fami is reset to 0 from its earlier 5.
TEST_F(Listes, ClasseSansTypeDecrit) {
    for (int classe : {8, 9, 10, 12}) {
        t.e.cadran.Classe_Ordre = classe;
        t.e.cadran.Fami = 5;
        Liste_Cadrans_De_Classe(t.e, l);
        EXPECT_EQ(l.size(), 3u) << classe;
        EXPECT_EQ(l.back(), "  ");
        EXPECT_EQ(rapport(), "\t" + Nom_Classe_Ordre(t.e, classe));
        EXPECT_EQ(t.e.cadran.Fami, 0);
    }
}

// Inside the family, the listing runs class by class. Each class heading sits between two rules of
// 84 dashes padded with five spaces.
TEST_F(Listes, CadransDeLaFamille1) {
    t.e.cadran.Fami = 1;
    Liste_Cadrans_De_Famille(t.e, l, montrer);
    const std::string cinq(5, ' ');
    const std::string tirets = std::string(84, '-') + cinq;
    EXPECT_EQ(l[0], " ");
    EXPECT_EQ(l[1], cinq + "\t" + Famille1);
    EXPECT_EQ(l[2], cinq);
    EXPECT_EQ(l[3], tirets);
    EXPECT_EQ(l[4], cinq + ClasseDecl);
    EXPECT_EQ(l[5], tirets);
    EXPECT_EQ(l[6], cinq);
    EXPECT_EQ(l[7], " ");
    EXPECT_EQ(l[8], " 200 : Equatorial");
    const long c2 = Position(cinq + ClasseDecl);
    const long c3 = Position(cinq + " Cylindre scaphé (graphismes à l'intérieur)");
    const long c4 = Position(cinq + " Cylindre, graphismes  à l'extérieur.");
    const long t1800 = Position(" 1800 : Quille");
    const long t2020 = Position(" 2020 : Papillon (Colonne à style polaire)");
    // Class 2 comes before 3, which comes before 4. The family 1 type of class 3 (1800) sits under
    // the class 3 heading, and 2020 sits under class 4.
    EXPECT_LT(c2, c3);
    EXPECT_LT(c3, t1800);
    EXPECT_LT(t1800, c4);
    EXPECT_LT(c4, t2020);
    EXPECT_EQ(l.back(), cinq);
    // Genus lines go to the list only.
    EXPECT_EQ(rapport().find("Disque pouvant tourner"), std::string::npos);
    const std::string debut = "\t" + Famille1 + CrLf + " 200 : Equatorial" + CrLf;
    EXPECT_EQ(Debut(rapport(), debut), debut);
    // The state keeps type 2020, the last type listed, with its class and genus text.
    EXPECT_EQ(t.e.cadran.Typca, 2020);
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 4);
    EXPECT_EQ(t.e.cadran.Genre, " Calculé par une formule attribuée  à Pingré");
    EXPECT_EQ(t.e.cadran.Fami, 1);
    EXPECT_EQ(montres.size(), 1u);
}

// Family 14 is skipped because it has no type and would raise the message that the next test
// scripts.
TEST_F(Listes, PlaceholdersNeverListed) {
    const int reserves[] = {960, 1620, 1915, 1930, 1950, 1960, 2090, 2120, 2170, 2180, 2190};
    for (int f = 1; f <= 15; ++f) {
        if (f == 14) continue;
        t.e.cadran.Fami = f;
        Liste_Cadrans_De_Famille(t.e, l);
        // No line of any family listing reads back as a reserved number.
        for (int n : reserves) {
            for (const auto& x : l) EXPECT_NE(Numero_De_Ligne(x), n) << "famille " << f;
        }
    }
    // Family 2 ends on its highest number, the placeholder 2170.
    t.e.cadran.Fami = 2;
    Liste_Cadrans_De_Famille(t.e, l);
    EXPECT_EQ(t.e.cadran.Typca, 2170);
    // The class left behind is 7, the class of 2170.
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 7);
}

// Families 14 and 16 have no programmed type. The message is consumed with OK and Information
// buttons, and the list holds a blank, the family name and five spaces.
TEST_F(Listes, FamilleSansTypeAvecMessage) {
    for (int f : {14, 16}) {
        t.e.cadran.Typca = 700;
        t.e.cadran.Genre = "g";
        t.e.cadran.Fami = f;
        montres.clear();
        t.dialogues.Message(" Aucun type de cadran programmé dans cette famille");
        Liste_Cadrans_De_Famille(t.e, l, montrer);
        EXPECT_TRUE(t.dialogues.Epuise());
        EXPECT_EQ(t.dialogues.Journal().back().boutons, Boutons::OK | Boutons::Information);
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[1], std::string(5, ' ') + "\t" + Nom_Famille(t.e, f));
        EXPECT_EQ(l[2], std::string(5, ' '));
        EXPECT_EQ(rapport(), "\t" + Nom_Famille(t.e, f));
        ASSERT_EQ(montres.size(), 1u);
        EXPECT_EQ(montres[0], rapport());
        // Typca and Genre keep their earlier values, while Classe_Ordre is reset to 0.
        EXPECT_EQ(t.e.cadran.Typca, 700);
        EXPECT_EQ(t.e.cadran.Genre, "g");
        EXPECT_EQ(t.e.cadran.Classe_Ordre, 0);
    }
}

// Entries go class by class. Each heading carries "(Classe  et ordre n° N)" and is followed by 89
// asterisks, and class 1 opens with 1750.
TEST_F(Listes, ListeComplete) {
    l = {"garde"};
    Liste_Complete_Cadrans(t.e, l, montrer);
    EXPECT_EQ(l[0], "garde");  // the caller empties the list
    EXPECT_EQ(l[1], "  ");
    EXPECT_EQ(l[2], " Ligne droite ou courbe, graduée en heure.  (Classe  et ordre n°  1)");
    EXPECT_EQ(l[3], std::string(89, '*') + "  ");
    EXPECT_EQ(l[4], "  ");
    EXPECT_EQ(l[5], " ");
    EXPECT_EQ(l[6], " 1750 : Réglette (Style hélicoïdal)");
    // All 78 described types appear, and no line is a bare tab.
    int entetes = 0, types = 0;
    for (const auto& x : l) {
        entetes += x.find("(Classe  et ordre n° ") != std::string::npos;
        types += Numero_De_Ligne(x) >= 100;
        EXPECT_NE(x, "\t");
    }
    EXPECT_EQ(entetes, 9);  // classes 1 to 7, 11 and 13 hold described types
    EXPECT_EQ(types, 78);
    // Class 11 has a heading, while class 8, which has no described type, has none.
    EXPECT_NE(Position(" Graphiques cartésiens ou polaires.  (Classe  et ordre n°  11)"), -1);
    EXPECT_EQ(Position(" Sphérique, graphismes  à l'extérieur.  (Classe  et ordre n°  8)"), -1);

    // In the report each type reads as "Type : N ' name", followed by the denomination, the genus,
    // the family and the class. Class headings stay in the list only.
    const std::string r700 = CrLf + "Type : 700 ' CID à oeilleton (dit cadran à style droit)" + CrLf +
                             "\tIncliné et déclinant. A style ponctuel,  bille, oeilleton, disque porté par un style "
                             "droit, T.M. par des HUIT.) " +
                             CrLf + "\t Exemple : Cadrans peints à fresque des Alpes." + CrLf + "\t" + Famille2 + CrLf;
    EXPECT_NE(rapport().find(r700), std::string::npos);
    // A type without a genus keeps its empty genus line in the report.
    EXPECT_NE(rapport().find("Type : 920 ' Foster  Lambert  " + CrLf + "\t"), std::string::npos);
    // When a type has no genus, its report line is a bare tab followed directly by the family
    // line.
    EXPECT_NE(rapport().find(CrLf + "\t" + CrLf + "\t Famille n°4."), std::string::npos);
    EXPECT_EQ(rapport().find("(Classe  et ordre"), std::string::npos);

    // The listing ends with Typca set to 1450 and its genus text, while Fami and Classe_Ordre are
    // set to 0.
    EXPECT_EQ(t.e.cadran.Typca, 1450);
    EXPECT_EQ(t.e.cadran.Fami, 0);
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 0);
    EXPECT_EQ(t.e.cadran.Genre, TexteGenre(1450));
    EXPECT_EQ(montres.size(), 1u);
}

// Family headings carry 18 spaces of indentation, and the types are listed family by family. That
// is why 2020, a family 1 type, comes before the heading of family 2.
TEST_F(Listes, NomsParFamilles) {
    t.e.cadran.Fami = 3;
    t.e.cadran.Classe_Ordre = 4;
    Liste_Noms_Par_Familles(t.e, l, montrer);
    EXPECT_EQ(l[0], " ");
    EXPECT_EQ(l[1], std::string(18, ' ') + Famille1);
    EXPECT_EQ(l[2], " 200 : Equatorial");
    int entetes = 0, types = 0;
    for (const auto& x : l) {
        entetes += x.rfind(std::string(18, ' ') + " Famille n°", 0) == 0;
        types += Numero_De_Ligne(x) >= 100;
    }
    EXPECT_EQ(entetes, 14);  // 1 to 13 and 15
    EXPECT_EQ(types, 78);
    EXPECT_LT(Position(" 2020 : Papillon (Colonne à style polaire)"), Position(std::string(18, ' ') + Famille2));
    // The report opens with three CrLf and indents each family heading by two spaces and each type
    // by 18.
    const std::string debut = CrLf + CrLf + CrLf + "  " + Famille1 + CrLf + std::string(18, ' ') + " 200 : Equatorial";
    EXPECT_EQ(Debut(rapport(), debut), debut);
    // Typca ends at 2800, while Fami and Classe_Ordre keep the values they held before the call.
    EXPECT_EQ(t.e.cadran.Typca, 2800);
    EXPECT_EQ(t.e.cadran.Fami, 3);
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 4);
}

// Types are listed in numeric order, and a class heading, preceded by an empty line, is written
// each time the class changes between neighbours. Class 2 is left for class 13 at 1440, then
// resumed at 1460.
TEST_F(Listes, OrdreNumeriqueAvecEnTetesDeClasse) {
    Liste_Numerique_Cadrans(t.e, l, montrer);
    EXPECT_EQ(l[0], "");
    EXPECT_EQ(l[1], "\t" + ClasseDecl);
    EXPECT_EQ(l[2], " 200 : Equatorial");
    const long p1431 = Position(" 1431 : Sabot de Cheval à astroïde ");
    ASSERT_GT(p1431, 0);
    const auto i = static_cast<std::size_t>(p1431);
    const std::vector<std::string> suite = {
        "", "\tCadrans  primitifs", " 1440 : Règle égyptienne", " 1450 : Cadran à marches",
        "", "\t" + ClasseDecl, " 1460 : Disque ou médaille à points",
    };
    ASSERT_GE(l.size(), i + 1 + suite.size());
    EXPECT_EQ(std::vector<std::string>(l.begin() + p1431 + 1, l.begin() + p1431 + 1 + 7), suite);
    // The report repeats these headings, with each type indented by two spaces.
    EXPECT_NE(rapport().find(CrLf + "  " + " 1450 : Cadran à marches" + CrLf + CrLf + "\t" + ClasseDecl + CrLf +
                             "  " + " 1460 : Disque ou médaille à points"),
              std::string::npos);
    const std::string debut = CrLf + CrLf + "\t" + ClasseDecl + CrLf + "   200 : Equatorial";
    EXPECT_EQ(Debut(rapport(), debut), debut);
    // Typca ends at 2800 with Classe_Ordre reset to 0.
    EXPECT_EQ(t.e.cadran.Typca, 2800);
    EXPECT_EQ(t.e.cadran.Classe_Ordre, 0);
    EXPECT_EQ(montres.size(), 1u);
}

}  // namespace
