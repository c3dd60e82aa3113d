#include "texts/tables_arithmetiques.h"

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "core/textes.h"

namespace {

// The primes that test whether a triple is a multiple of a smaller one.
constexpr double kPremiers[] = {2,  3,  5,  7,  11, 13, 17, 19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,
                                67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131, 137, 139, 149, 151};

// No prime divides the three sides together. The primes are tried up to the
// first one not smaller than the square root of the larger leg: past 2, a
// factor common to a generated triple comes from one common to x and y, whose
// square divides the legs.
bool Primitif(double a, double b, double c) {
    const double racine = std::sqrt(std::max(a, b));
    for (double p : kPremiers) {
        if (Mod(a, p) == 0 && Mod(b, p) == 0 && Mod(c, p) == 0) return false;
        if (racine <= p) break;
    }
    return true;
}

// Four tables side by side per block: n, n + 1, n + 2, n + 3 for n = 0, 4, ...
// up to dernierN, each with the operands m = 0 to dernierM.
std::string TablesParQuatre(double dernierN, double dernierM, bool multiplication) {
    const std::string apresCellule = std::string(9, ' ') + Tab;
    std::string r;
    BouclePour<double>(0, dernierN, 4, [&](double n) {
        r += CrLf + "TABLE DU " + TexteNombre(n) + Tab + " TABLE DU " + TexteNombre(n + 1) + Tab + " TABLE DU " +
             TexteNombre(n + 2) + Tab + " TABLE DU " + TexteNombre(n + 3) + CrLf;
        BouclePour<double>(0, dernierM, 1, [&](double m) {
            BouclePour<double>(n, n + 3, 1, [&](double t) {
                r += multiplication ? TexteNombre(t) + " x " + TexteNombre(m) + " = " + TexteNombre(t * m)
                                    : TexteNombre(m) + " + " + TexteNombre(t) + " = " + TexteNombre(m + t);
                r += t < n + 3 ? apresCellule : CrLf;
                return true;
            });
            return true;
        });
        return true;
    });
    return r;
}

double Puissance(double base, double exposant) {
    double v = 1;
    BouclePour<double>(1, exposant, 1, [&](double) {
        v *= base;
        return true;
    });
    return v;
}

// Three blocks of four exponents (3 stands in the first two). A value text of
// length L is padded to 35 - L characters.
std::string TablePuissances() {
    constexpr double kExposants[3][4] = {{0, 1, 2, 3}, {3, 4, 5, 6}, {7, 8, 9, 10}};
    const std::string apresTitre = std::string(30, ' ') + Tab;
    std::string r = CrLf;
    bool premier = true;
    for (const auto& bloc : kExposants) {
        if (!premier) r += CrLf;
        premier = false;
        for (double e : bloc) r += "TABLE DU " + TexteNombre(e) + apresTitre;
        r += CrLf;
        BouclePour<double>(0, 10, 1, [&](double b) {
            for (double e : bloc) {
                std::string valeur = TexteNombre(Puissance(b, e));
                const int longueur = static_cast<int>(valeur.size());
                r += TexteNombre(b) + " ^ " + TexteNombre(e) + " = " + Cadrer_Droite(valeur, 35 - longueur) + Tab;
            }
            r += CrLf;
            return true;
        });
    }
    return r;
}

}  // namespace

std::string TexteTriangles345() {
    std::string r = CrLf + Tab + " x et y  sources  :   x²-y²,   2xy,   x²+y² " + CrLf;
    r += Tab + " Non multiples les uns des autres." + CrLf;
    r += Tab + " De l'hypothénuse  5  à 1000 " + CrLf;
    // y keeps its last value when c - x² is below 1.
    double y = 0;
    BouclePour<double>(1, 1010, 1, [&](double c) {
        BouclePour<double>(Int(std::sqrt(c / 2)), Int(std::sqrt(c - 0.99)), 1, [&](double x) {
            const double reste = c - x * x;
            if (reste >= 1) y = Int(std::sqrt(reste));
            if (y < x && x * x + y * y == c) {
                const double a = x * x - y * y;
                const double b = 2 * x * y;
                if (Primitif(a, b, c)) {
                    if (std::abs(a - b) < 5) r += CrLf;
                    r += Tab + TexteNombre(x) + "," + TexteNombre(y) + Tab + Tab + TexteNombre(std::min(a, b)) +
                         Tab + TexteNombre(std::max(a, b)) + Tab + TexteNombre(c) + CrLf;
                }
            }
            return true;
        });
        return true;
    });
    return r;
}

std::string TexteTableOperations(double genre) {
    if (genre == 1) return TablesParQuatre(20, 20, false);
    if (genre == 2) return TablesParQuatre(28, 31, true);
    if (genre == 3) return TablePuissances();
    return "";
}

void Table_Triangles_345(Etat& e) { e.rapport.TexteRapport = TexteTriangles345(); }

void Table_Multiplication(Etat& e) {
    e.rapport.TexteRapport.clear();
    // Asked again while the answer is not a number; an empty answer or Cancel,
    // like a number other than 1, 2 or 3, gives an empty table.
    const double genre = DemanderNombre(*e.ui, InvitationGenreTable, TitreGenreTable, GenreTablePropose,
                                        {"le genre de table (1 : addition, 2 : multiplication, 3 : exposant)", "2"})
                             .value_or(0);
    e.rapport.TexteRapport = TexteTableOperations(genre);
}
