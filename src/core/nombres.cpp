/*
 * Turns doubles into report text and back. TexteNombre writes a value with a leading blank or
 * minus and at most 15 significant digits, with no zero before the point and E notation beyond
 * that. The other text forms are built from it. LireNombre reads the number at the start of a text
 * leniently and gives 0 on failure. The rounding, integer-conversion and Mod helpers round through
 * ArrondiPair.
 */
#include "core/nombres.h"

#include <charconv>
#include <cstdlib>
#include <limits>

std::string TexteNombre(double v) {
    // NaN and the infinities get fixed texts rather than digits.
    if (std::isnan(v)) return " NaN";
    if (std::isinf(v)) return v > 0 ? " 1.#INF" : "-1.#INF";
    if (v == 0) return " 0";
    // The text is made in a buffer of characters: the number, written at
    // every point of every drawing, costs no temporary text.
    char texte[48];
    int k = 0;
    texte[k++] = v < 0 ? '-' : ' ';
    // Whole numbers of at most 15 digits (days, years, minutes, seconds) are
    // written directly: the same text, much faster.
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
        // Below 1e15 a whole value fits a long long exactly.
        auto res = std::to_chars(texte + k, texte + sizeof texte, static_cast<long long>(std::fabs(v)));
        return std::string(texte, res.ptr);
    }
    // At most 15 significant digits without their trailing zeros, and the
    // exponent of the first: |v| = d1.d2d3... * 10^exp.
    char sci[40];
    // 14 digits after the point make 15 significant digits. For example, 0.0125 gives
    // "1.25000000000000e-02", which reads as digits "125…" and exp -2.
    const auto res = std::to_chars(sci, sci + sizeof sci, std::fabs(v), std::chars_format::scientific, 14);
    char chiffres[16];
    int n = 0;
    const char* p = sci;
    chiffres[n++] = *p++;
    if (p < res.ptr && *p == '.') ++p;
    while (p < res.ptr && *p != 'e') chiffres[n++] = *p++;
    int exp = 0;
    if (p < res.ptr) {
        const char* debut = p + 1;
        if (debut < res.ptr && *debut == '+') ++debut;
        std::from_chars(debut, res.ptr, exp);
    }
    while (n > 1 && chiffres[n - 1] == '0') --n;

    auto Copier = [&](int de, int a) {
        for (int j = de; j < a; ++j) texte[k++] = chiffres[j];
    };
    if (exp >= 0 && exp + 1 <= 15) {
        const int avant = exp + 1;
        // All digits fall before the point, which happens when rounding to 15 digits dropped the
        // fraction; the remaining places are filled with zeros.
        if (n <= avant) {
            Copier(0, n);
            for (int j = n; j < avant; ++j) texte[k++] = '0';
        } else {
            Copier(0, avant);
            texte[k++] = '.';
            Copier(avant, n);
        }
    } else if (exp < 0 && (-exp - 1) + n <= 15) {
        texte[k++] = '.';
        for (int j = 0; j < -exp - 1; ++j) texte[k++] = '0';
        Copier(0, n);
    } else {
        Copier(0, 1);
        if (n > 1) {
            texte[k++] = '.';
            Copier(1, n);
        }
        texte[k++] = 'E';
        texte[k++] = exp < 0 ? '-' : '+';
        const int e = exp < 0 ? -exp : exp;
        if (e < 10) texte[k++] = '0';
        const auto r = std::to_chars(texte + k, texte + sizeof texte, e);
        k = static_cast<int>(r.ptr - texte);
    }
    return std::string(texte, static_cast<std::size_t>(k));
}

std::string TexteNombreSansBlanc(double v) {
    std::string t = TexteNombre(v);
    // Only the blank of a positive value is removed; a minus stays.
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    return t;
}

std::string TexteNombreRegional(double v) {
    std::string t = TexteNombreSansBlanc(v);
    // A zero is put before a bare point and the point becomes a comma: 0.5 becomes "0,5" and -0.5
    // becomes "-0,5".
    if (t.rfind(".", 0) == 0) t = "0" + t;
    if (t.rfind("-.", 0) == 0) t = "-0" + t.substr(1);
    for (char& c : t)
        if (c == '.') c = ',';
    return t;
}

// For a text that from_chars found out of range, tells whether it is too large rather than too
// small. ordre counts the integer digits from the first significant one, or minus the zeros after
// the point, and the exponent is added. "1e400" gives 1 + 400 > 0 (too large) and "1e-400" gives
// -399. A mantissa with no nonzero digit gives false.
bool TexteTropGrandPourUnDouble(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    long ordre = 0;
    bool avantLePoint = true, significatif = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        const char c = s[i];
        if (c == '.') {
            avantLePoint = false;
        } else if (c >= '0' && c <= '9') {
            if (!significatif && c != '0') significatif = true;
            if (significatif && avantLePoint) ++ordre;
            if (!significatif && !avantLePoint) --ordre;
        }
    }
    if (!significatif) return false;
    long exposant = 0;
    bool exposantNegatif = false;
    if (i < s.size()) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) exposantNegatif = s[i++] == '-';
        // The exponent is capped at 100000 so the long cannot overflow.
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) exposant = std::min(exposant * 10 + (s[i] - '0'), 100000L);
    }
    return ordre + (exposantNegatif ? -exposant : exposant) > 0;
}

// Skips leading blanks, then reads a sign, digits, a point and an exponent written with E or D,
// and ignores whatever follows. "12.5abc" reads 12.5, " -3D2" reads -300, "1e" reads 1, and "abc"
// reads 0.
double LireNombre(const std::string& texte) {
    std::size_t i = 0, n = texte.size();
    while (i < n && (texte[i] == ' ' || texte[i] == '\t' || texte[i] == '\r' || texte[i] == '\n')) ++i;
    std::size_t debut = i;
    if (i < n && (texte[i] == '+' || texte[i] == '-')) ++i;
    std::size_t chiffres = 0;
    while (i < n && texte[i] >= '0' && texte[i] <= '9') { ++i; ++chiffres; }
    if (i < n && texte[i] == '.') {
        ++i;
        while (i < n && texte[i] >= '0' && texte[i] <= '9') { ++i; ++chiffres; }
    }
    if (chiffres == 0) return 0;
    if (i < n && (texte[i] == 'E' || texte[i] == 'e' || texte[i] == 'D' || texte[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < n && (texte[j] == '+' || texte[j] == '-')) ++j;
        std::size_t k = j;
        while (k < n && texte[k] >= '0' && texte[k] <= '9') ++k;
        // An exponent letter without digits is left out of the number.
        if (k > j) i = k;
    }
    std::string s = texte.substr(debut, i - debut);
    // The leading '+' is removed and D becomes e, to fit the syntax from_chars accepts.
    if (!s.empty() && s[0] == '+') s.erase(0, 1);
    for (char& ch : s) if (ch == 'D' || ch == 'd') ch = 'e';
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: a value too small to hold reads 0, a
        // value too large keeps the mantissa's sign and saturates.
        if (!TexteTropGrandPourUnDouble(s)) return 0;
        const bool negatif = !s.empty() && s[0] == '-';
        return negatif ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (res.ec != std::errc()) return 0;
    return v;
}

// Gives no value for NaN or for a rounded value outside the type's range, instead of wrapping it.
std::optional<std::int16_t> VersEntier16(double v) {
    if (std::isnan(v)) return std::nullopt;
    double r = ArrondiPair(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> VersEntier32(double v) {
    if (std::isnan(v)) return std::nullopt;
    double r = ArrondiPair(v);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

// Both operands are rounded with ArrondiPair and then fmod is taken, so the remainder has the
// dividend's sign: Mod(7.4, 3) gives 1 and Mod(-7, 3) gives -1.
long Mod(double a, double b) {
    double ra = ArrondiPair(a), rb = ArrondiPair(b);
    if (rb == 0 || std::isnan(ra) || std::isnan(rb)) {
        throw ActionAbandonnee(" ZidIrAdad : division par zéro (Mod) ", 0, "Mod");
    }
    // An infinite dividend has no remainder, and a remainder beyond the whole
    // numbers of a long cannot be one: both are an overflow, not a result.
    const double r = std::fmod(ra, rb);
    // Written as a negation, the test also catches the NaN that fmod gives for an infinite
    // dividend.
    if (!(std::fabs(r) < 9.2e18)) {
        throw ActionAbandonnee(" ZidIrAdad : dépassement de capacité (Mod) ", 0, "Mod");
    }
    return static_cast<long>(r);
}

namespace {

// 10 to the power n. The whole powers 0 to 22 are exact doubles, and the
// power function gives exactly them: they are read from a table, the rest
// computed.
double PuissanceDeDix(double n) {
    static constexpr double Puissances[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Only whole n from 0 to 22 is read from the table; a negative or fractional n goes through
    // pow.
    if (n >= 0 && n <= 22 && n == std::trunc(n)) return Puissances[static_cast<int>(n)];
    return std::pow(10.0, n);
}

}  // namespace

double Arrondi(double x, double n) {
    double p = PuissanceDeDix(n);
    // When p * x exceeds 1e9 in size, x comes back unrounded. Arrondi(2.345678, 3) scales to
    // 2345.678, rounds to 2346 and gives 2.346.
    if (std::fabs(p * x) > 1e9) return x;
    return ArrondiPair(p * x) / p;
}

std::string ArrondiTexte(double x, double n) {
    const double p = PuissanceDeDix(n);
    // A value that rounds to zero is written " 0", without the explicit sign of the file form.
    if (std::fabs(p * x) <= 1e9 && ArrondiPair(p * x) == 0) return " 0";
    return ArrondiTexteFichierXY(x, n);
}

std::string ArrondiTexteFichierXY(double x, double n) {
    std::string signe = x > 0 ? "+" : "-";
    double p = PuissanceDeDix(n);
    if (std::fabs(p * x) > 1e9) return TexteNombre(x);
    double r = ArrondiPair(p * x) / p;
    // Values that round into (-1, 1) get an explicit sign and a leading zero: 0.256 at 2 places
    // gives "+0.26" and -0.256 gives "-0.26". Other values get TexteNombre's blank or minus.
    if (r > -1 && r < 1) {
        std::string t = TexteNombreSansBlanc(ArrondiPair(p * std::fabs(x)) / p);
        if (!t.empty() && t[0] == '.') t = "0" + t;
        return signe + t;
    }
    return TexteNombre(r);
}

double Decimaliser(double d, double m, double s) {
    double signe;
    // The sign is taken from the first nonzero of d, m, s, and the magnitudes are added. (0, -30,
    // 0) gives -0.5, (-1, 30, 0) gives -1.5, and all zeros give 0.
    if (d != 0) signe = d < 0 ? -1 : 1;
    else if (m != 0) signe = m < 0 ? -1 : 1;
    else if (s != 0) signe = s < 0 ? -1 : 1;
    else return 0;
    return (3600 * std::fabs(d) + 60 * std::fabs(m) + std::fabs(s)) / 3600 * signe;
}

std::string Cadrer_Droite(std::string& texte, int largeur) {
    // Width counts characters, not bytes: report texts hold accented letters.
    auto longueur = [](const std::string& t) {
        int n = 0;
        // Counts every byte that is not a UTF-8 continuation byte, so "é" counts as one character.
        for (unsigned char c : t) if ((c & 0xC0) != 0x80) ++n;
        return n;
    };
    int l = longueur(texte);
    // Pads on the right in the caller's string; a text already at or above the width is left
    // unchanged, and a copy is returned.
    if (l < largeur) texte.append(static_cast<std::size_t>(largeur - l), ' ');
    return texte;
}
