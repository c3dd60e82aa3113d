// The workshop tables: the right triangles with whole sides against a search
// of every primitive triple, and the addition, multiplication and power
// tables against texts built here from their layout, with the kind box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <tuple>

#include "core/nombres.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"
#include "texts/tables_arithmetiques.h"

namespace {

std::vector<std::string> Decouper(const std::string& t, const std::string& sep) {
    std::vector<std::string> r;
    std::size_t debut = 0;
    for (std::size_t p; (p = t.find(sep, debut)) != std::string::npos; debut = p + sep.size())
        r.push_back(t.substr(debut, p - debut));
    r.push_back(t.substr(debut));
    return r;
}

std::string N(double v) { return TexteNombre(v); }

struct Triple {
    long x, y, a, b, c;  // a < b
    bool videAvant;
};

const std::string kTitres = CrLf + Tab + " x et y  sources  :   x²-y²,   2xy,   x²+y² " + CrLf + Tab +
                            " Non multiples les uns des autres." + CrLf + Tab + " De l'hypothénuse  5  à 1000 " +
                            CrLf;

// The triples of the text, each line checked against its layout.
std::vector<Triple> LireTriples(const std::string& texte) {
    std::vector<Triple> r;
    EXPECT_TRUE(texte.starts_with(kTitres));
    const std::vector<std::string> lignes = Decouper(texte.substr(kTitres.size()), CrLf);
    EXPECT_EQ(lignes.back(), "") << "the last line ends with CrLf";
    bool vide = false;
    for (std::size_t i = 0; i + 1 < lignes.size(); ++i) {
        const std::string& l = lignes[i];
        if (l.empty()) {
            EXPECT_FALSE(vide) << "two empty lines in a row";
            vide = true;
            continue;
        }
        const std::vector<std::string> champs = Decouper(l, Tab);
        const std::vector<std::string> xy = Decouper(champs.size() == 6 ? champs[1] : "", ",");
        if (champs.size() != 6 || xy.size() != 2) {
            ADD_FAILURE() << "not a triple's line: " << l;
            continue;
        }
        Triple t{std::lround(LireNombre(xy[0])), std::lround(LireNombre(xy[1])), std::lround(LireNombre(champs[3])),
                 std::lround(LireNombre(champs[4])), std::lround(LireNombre(champs[5])), vide};
        EXPECT_EQ(l, Tab + N(t.x) + "," + N(t.y) + Tab + Tab + N(t.a) + Tab + N(t.b) + Tab + N(t.c));
        r.push_back(t);
        vide = false;
    }
    return r;
}

}  // namespace

TEST(Triangles, TitresPremierEtDernier) {
    const std::string texte = TexteTriangles345();
    EXPECT_TRUE(texte.starts_with(kTitres + CrLf + "\t 2, 1\t\t 3\t 4\t 5" + CrLf));
    EXPECT_TRUE(texte.ends_with(CrLf + "\t 28, 15\t\t 559\t 840\t 1009" + CrLf));
    EXPECT_EQ(texte.substr(0, 5), " \r\n \t") << "an empty line, then the titles";
}

TEST(Triangles, TousLesTriplesPrimitifsJusquA1010) {
    const std::vector<Triple> t = LireTriples(TexteTriangles345());
    EXPECT_EQ(t.size(), 159u);
    // Every primitive triple with a hypotenuse up to 1010, searched leg by leg.
    std::set<std::tuple<long, long, long>> cherches, lus;
    for (long a = 1; a <= 1010; ++a)
        for (long b = a + 1; b <= 1010; ++b) {
            const long c = std::lround(std::sqrt(static_cast<double>(a * a + b * b)));
            if (c <= 1010 && c * c == a * a + b * b && std::gcd(a, b) == 1) cherches.insert({c, a, b});
        }
    for (const Triple& x : t) {
        lus.insert({x.c, x.a, x.b});
        EXPECT_LT(x.a, x.b) << "smaller leg first";
        EXPECT_GT(x.x, x.y);
        EXPECT_GT(x.y, 0);
        EXPECT_EQ(x.x * x.x + x.y * x.y, x.c);
        EXPECT_EQ(std::set<long>({x.x * x.x - x.y * x.y, 2 * x.x * x.y}), std::set<long>({x.a, x.b})) << x.c;
    }
    EXPECT_EQ(lus, cherches);
    EXPECT_EQ(lus.size(), t.size()) << "none twice";
    // By hypotenuse, then by x: 65 has two, 33 56 (x 7) before 16 63 (x 8).
    for (std::size_t i = 1; i < t.size(); ++i)
        EXPECT_LT(std::make_pair(t[i - 1].c, t[i - 1].x), std::make_pair(t[i].c, t[i].x)) << t[i].c;
    // Legs differing by less than 5 come after an empty line, and only they.
    std::vector<std::tuple<long, long, long>> apresVide;
    for (const Triple& x : t)
        if (x.videAvant) apresVide.push_back({x.a, x.b, x.c});
    EXPECT_EQ(apresVide, (std::vector<std::tuple<long, long, long>>{
                             {3, 4, 5}, {20, 21, 29}, {119, 120, 169}, {696, 697, 985}}));
    // 20, 21, 29: the smaller leg is 2xy.
    const auto vingt = std::find_if(t.begin(), t.end(), [](const Triple& x) { return x.c == 29; });
    ASSERT_NE(vingt, t.end());
    EXPECT_EQ(std::make_pair(vingt->x, vingt->y), std::make_pair(5L, 2L));
}

namespace {

// Additions and multiplications as laid out: four tables a block, nine blanks
// and Tab after the first three cells.
std::string QuatreParQuatre(int dernierN, int dernierM, bool multiplication) {
    std::string r;
    for (int n = 0; n <= dernierN; n += 4) {
        r += CrLf + "TABLE DU " + N(n) + Tab + " TABLE DU " + N(n + 1) + Tab + " TABLE DU " + N(n + 2) + Tab +
             " TABLE DU " + N(n + 3) + CrLf;
        for (int m = 0; m <= dernierM; ++m)
            for (int t = n; t <= n + 3; ++t) {
                r += multiplication ? N(t) + " x " + N(m) + " = " + N(t * m) : N(m) + " + " + N(t) + " = " + N(m + t);
                r += t < n + 3 ? "         " + Tab : CrLf;
            }
    }
    return r;
}

// Powers: a value text of L characters followed by 35 - 2L blanks (none
// from 18 characters on), then Tab.
std::string Puissances() {
    const int exposants[3][4] = {{0, 1, 2, 3}, {3, 4, 5, 6}, {7, 8, 9, 10}};
    std::string r = CrLf;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) r += CrLf;
        for (int e : exposants[k]) r += "TABLE DU " + N(e) + std::string(30, ' ') + Tab;
        r += CrLf;
        for (int b = 0; b <= 10; ++b) {
            for (int e : exposants[k]) {
                const std::string v = N(std::pow(b, e));
                const int blancs = std::max(0, 35 - 2 * static_cast<int>(v.size()));
                r += N(b) + " ^ " + N(e) + " = " + v + std::string(static_cast<std::size_t>(blancs), ' ') + Tab;
            }
            r += CrLf;
        }
    }
    return r;
}

}  // namespace

TEST(TablesOperations, SelonLeurMiseEnPage) {
    const std::string additions = TexteTableOperations(1);
    const std::string multiplications = TexteTableOperations(2);
    const std::string puissances = TexteTableOperations(3);
    EXPECT_EQ(additions, QuatreParQuatre(20, 20, false));
    EXPECT_EQ(multiplications, QuatreParQuatre(28, 31, true));
    EXPECT_EQ(puissances, Puissances());
    // The cells named by their layout, written out.
    EXPECT_TRUE(additions.starts_with(CrLf + "TABLE DU  0\t TABLE DU  1\t TABLE DU  2\t TABLE DU  3" + CrLf +
                                      " 0 +  0 =  0         \t"));
    EXPECT_TRUE(additions.ends_with(" 20 +  23 =  43" + CrLf));
    EXPECT_TRUE(multiplications.ends_with(" 31 x  31 =  961" + CrLf));
    EXPECT_NE(multiplications.find(CrLf + " 4 x  2 =  8         \t 5 x  2 =  10"), std::string::npos)
        << "the table's number first";
    EXPECT_NE(puissances.find(" 2 ^  10 =  1024" + std::string(25, ' ') + Tab), std::string::npos);
    EXPECT_NE(puissances.find(" 10 ^  10 =  10000000000" + std::string(11, ' ') + Tab), std::string::npos);
    EXPECT_NE(puissances.find(CrLf + " 0 ^  0 =  1" + std::string(31, ' ') + Tab), std::string::npos);
    const std::string titre3 = "TABLE DU  3" + std::string(30, ' ') + Tab;
    EXPECT_TRUE(puissances.starts_with(CrLf + "TABLE DU  0" + std::string(30, ' ') + Tab));
    const std::size_t premier = puissances.find(titre3);
    ASSERT_NE(premier, std::string::npos);
    EXPECT_NE(puissances.find(CrLf + CrLf + titre3, premier), std::string::npos) << "3 opens the second block";
    for (double autre : {0.0, 4.0, 2.5, -1.0, 1e300}) EXPECT_EQ(TexteTableOperations(autre), "") << autre;
}

TEST(TablesOperations, BoiteDuGenre) {
    // 1, 2 or 3 give their table; an empty answer, or any other number, an
    // empty table. Text that is not a number is refused and the box asked
    // again with it proposed: the table is the next answer's.
    const std::string Genre = "le genre de table (1 : addition, 2 : multiplication, 3 : exposant)";
    struct Cas {
        std::string reponse;
        int genre;
        std::string refus = "", ensuite = "";  // the refusal of `reponse`, the answer typed after it
    };
    const Cas cas[] = {
        {" 2", 2},
        {"1", 1},
        {"3", 3},
        {" 3abc", 3, "«  3abc » : « abc » ne convient pas après le nombre : tapez " + Genre + ", par exemple 2", "3"},
        {"", 0},
        {"abc", 0, "« abc » n'est pas un nombre : tapez " + Genre + ", par exemple 2", ""},
        {"0", 0},
        {"4", 0},
        {"2.5", 0},
        {"-1", 0},
        {"1e400", 1,
         "« 1e400 » est un nombre trop grand : tapez " + Genre + ", par exemple 2", "1"}};
    for (const Cas& c : cas) {
        EtatDeTest t;
        t.e.rapport.TexteRapport = "rapport précédent";
        t.e.lieu.Lieu = "Lyon";
        t.dialogues.Saisie(InvitationGenreTable, c.reponse);
        if (!c.refus.empty()) t.dialogues.Message(c.refus).Saisie(InvitationGenreTable, c.ensuite);
        Table_Multiplication(t.e);
        EXPECT_TRUE(t.dialogues.Epuise()) << "[" << c.reponse << "]";
        EXPECT_EQ(t.e.rapport.TexteRapport, c.genre ? TexteTableOperations(c.genre) : "") << "[" << c.reponse << "]";
        const auto& j = t.dialogues.Journal();
        ASSERT_EQ(j.size(), c.refus.empty() ? 1u : 3u);
        EXPECT_EQ(j[0].prompt, "addi 1, multi 2,  exposant 3");
        EXPECT_EQ(j[0].titre, "table");
        EXPECT_EQ(j[0].defaut, " 2");
        if (!c.refus.empty()) {
            EXPECT_EQ(j[2].titre, "table");
            EXPECT_EQ(j[2].defaut, c.reponse);
        }
        EXPECT_EQ(t.e.lieu.Lieu, "Lyon");
    }
    EtatDeTest t;
    Table_Triangles_345(t.e);
    EXPECT_EQ(t.e.rapport.TexteRapport, TexteTriangles345());
    EXPECT_TRUE(t.dialogues.Journal().empty());
}
