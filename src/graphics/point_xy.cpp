#include "graphics/point_xy.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>

#include "core/fichiers_texte.h"
#include "core/nombres.h"

namespace {

// The texts of a drawing are read eight bytes at a time: one word holds eight
// bytes, and each test below flags, in bit 7 of a byte, the bytes that pass it.
constexpr std::uint64_t Uns = 0x0101010101010101ULL, Hauts = 0x8080808080808080ULL;

std::uint64_t Mot(const char* p) {
    std::uint64_t m;
    std::memcpy(&m, p, sizeof m);
    return m;
}

// Bytes equal to zero. The flag of a byte is exact when no byte before it in
// the word is flagged: any flag at all says that one byte is zero.
std::uint64_t Nuls(std::uint64_t m) { return (m - Uns) & ~m & Hauts; }

// Any comma, control character (below 0x20) or DEL in the word.
bool MotAChanger(std::uint64_t m) {
    return (Nuls(m ^ (Uns * ',')) | Nuls(m ^ (Uns * 0x7F)) | ((m - Uns * 0x20) & ~m & Hauts)) != 0;
}

bool OctetAChanger(char c) {
    const auto u = static_cast<unsigned char>(c);
    return c == ',' || u < 0x20 || u == 0x7F;
}

// A coordinate as ArrondiTexteFichierXY(v, 5) writes it. From one unit up, its text
// is the whole number of hundred-thousandths with its point put back and its
// trailing zeros dropped (at most 10 digits, which the 15 significant digits
// of the number text render exactly): it is written so, without the general
// formatter. Below one unit, and beyond its range, the general one.
void AjouterCoordonnee(std::string& t, double v) {
    if (std::isnan(v)) v = 0;
    if (std::isinf(v)) v = v > 0 ? 100000 : -100000;
    const double p = 1e5 * v;
    const double k = ArrondiPair(p);
    if (!(std::fabs(p) <= 1e9) || std::fabs(k) < 1e5) {
        t += ArrondiTexteFichierXY(v, 5);
        return;
    }
    const long long n = static_cast<long long>(std::fabs(k));
    t += k < 0 ? '-' : ' ';
    char chiffres[24];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, n / 100000).ptr;
    t.append(chiffres, fin);
    long long fraction = n % 100000;
    if (fraction == 0) return;
    char decimales[5];
    for (int i = 4; i >= 0; --i) {
        decimales[i] = static_cast<char>('0' + fraction % 10);
        fraction /= 10;
    }
    int longueur = 5;
    while (decimales[longueur - 1] == '0') --longueur;
    t += '.';
    t.append(decimales, static_cast<std::size_t>(longueur));
}

// A whole number as TexteNombre writes it: its sign or a blank, then its digits.
void AjouterEntier(std::string& t, int v) {
    if (v == 0) {
        t += " 0";
        return;
    }
    t += v < 0 ? '-' : ' ';
    const long long a = v < 0 ? -static_cast<long long>(v) : v;
    char chiffres[24];
    const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, a).ptr;
    t.append(chiffres, fin);
}

int Entier(const std::string& champ) {
    const auto v = VersEntier32(ArrondiPair(LireNombre(champ)));
    return v ? *v : 0;
}

}  // namespace

std::size_t CaracteresUtf8(std::string_view t) {
    // Every byte but the continuation bytes (10xxxxxx) starts a character.
    std::size_t suites = 0, i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        const std::uint64_t m = Mot(t.data() + i);
        const std::uint64_t suite = m & ~(m << 1) & Hauts;
        suites += static_cast<std::size_t>(((suite >> 7) * Uns) >> 56);
    }
    for (; i < t.size(); ++i) suites += (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80;
    return t.size() - suites;
}

std::string CommentaireSur(std::string_view commentaire) {
    if (commentaire.empty()) return " ";
    std::string t(commentaire);
    for (char& c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ',') c = ';';
        else if (u < 0x20 || u == 0x7F) c = ' ';
    }
    return t;
}

void AjouterTextePointXY(std::string& t, double x, double y, int couleur, int pointilles, int gras,
                         std::string_view commentaire) {
    AjouterCoordonnee(t, x);
    t += SeparateurChamps;
    AjouterCoordonnee(t, y);
    t += SeparateurChamps;
    AjouterEntier(t, couleur);
    t += SeparateurChamps;
    AjouterEntier(t, pointilles);
    t += SeparateurChamps;
    AjouterEntier(t, gras);
    t += SeparateurChamps;
    if (commentaire.empty()) {
        t += ' ';
        return;
    }
    // The first word holding a byte to change, if any.
    std::size_t k = 0;
    while (k + 8 <= commentaire.size() && !MotAChanger(Mot(commentaire.data() + k))) k += 8;
    while (k < commentaire.size() && !OctetAChanger(commentaire[k])) ++k;
    t += commentaire;
    if (k == commentaire.size()) return;
    // From there, the words without such a byte are passed over whole.
    char* o = t.data();
    const std::size_t n = t.size();
    for (std::size_t i = n - commentaire.size() + k; i < n;) {
        if (i + 8 <= n && !MotAChanger(Mot(o + i))) {
            i += 8;
            continue;
        }
        for (const std::size_t fin = std::min(i + 8, n); i < fin; ++i) {
            const auto u = static_cast<unsigned char>(o[i]);
            if (o[i] == ',') o[i] = ';';
            else if (u < 0x20 || u == 0x7F) o[i] = ' ';
        }
    }
}

std::string TextePointXY(const PointXY& p) {
    std::string t;
    AjouterTextePointXY(t, p.x, p.y, p.Couleur, p.Pointilles, p.Gras, p.Commentaire);
    return t;
}

std::optional<PointXY> LirePointXY(std::string_view octets) {
    const std::string ligne = TexteDepuisOctets(octets);
    if (CaracteresUtf8(ligne) < 4) return std::nullopt;
    std::string champs[5];
    std::size_t debut = 0;
    int n = 0;
    for (; n < 5; ++n) {
        const std::size_t virgule = ligne.find(',', debut);
        if (virgule == std::string::npos) {
            champs[n] = ligne.substr(debut);
            debut = ligne.size();
            ++n;
            break;
        }
        champs[n] = ligne.substr(debut, virgule - debut);
        debut = virgule + 1;
    }
    PointXY p;
    p.x = LireNombre(champs[0]);
    p.y = LireNombre(champs[1]);
    p.Couleur = Entier(champs[2]);
    p.Pointilles = Entier(champs[3]);
    p.Gras = Entier(champs[4]);
    if (n == 5 && debut <= ligne.size()) {
        std::string_view reste(ligne);
        reste.remove_prefix(debut);
        if (!reste.empty() && reste.front() == '\t') reste.remove_prefix(1);
        p.Commentaire = std::string(reste);
    }
    return p;
}
