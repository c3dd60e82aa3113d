#pragma once
// What the calendar tests compute on their own: Easter by Gauss's algorithm
// and by the Julian Paschal full Moon, the day number and weekday of a date,
// and the date texts of the reports.
#include <cstdint>
#include <string>

namespace banc_calendriers {

struct Jour {
    int mois = 0, jour = 0;
};

// Gregorian Easter by Gauss's algorithm, with its two exceptions.
inline Jour PaquesGauss(std::int64_t Y) {
    const std::int64_t a = Y % 19, b = Y % 4, c = Y % 7;
    const std::int64_t k = Y / 100, p = (13 + 8 * k) / 25, q = k / 4;
    const std::int64_t M = (15 + k - p - q) % 30, N = (4 + k - q) % 7;
    const std::int64_t d = (19 * a + M) % 30, e = (2 * b + 4 * c + 6 * d + N) % 7;
    std::int64_t j = 22 + d + e;  // in March, or past 31 in April
    if (j > 31) {
        j -= 31;
        if (j == 26) j = 19;
        if (j == 25 && d == 28 && e == 6 && a > 10) j = 18;
        return {4, static_cast<int>(j)};
    }
    return {3, static_cast<int>(j)};
}

// Day number (Julian day at noon) of a date: Gregorian when the date is from
// 5 October 1582 on (the program's switch), Julian before.
inline std::int64_t NumeroDuJour(std::int64_t Y, int M, int D) {
    const std::int64_t a = (14 - M) / 12, y = Y + 4800 - a, m = M + 12 * a - 3;
    const std::int64_t base = D + (153 * m + 2) / 5 + 365 * y + y / 4;
    if (Y * 10000 + M * 100 + D >= 15821005) return base - y / 100 + y / 400 - 32045;
    return base - 32083;
}
inline std::int64_t NumeroJulien(std::int64_t Y, int M, int D) {
    const std::int64_t a = (14 - M) / 12, y = Y + 4800 - a, m = M + 12 * a - 3;
    return D + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}

// 0 Monday ... 6 Sunday.
inline int JourDeLaSemaine(std::int64_t numero) { return static_cast<int>(numero % 7); }
inline std::string Abreviation(int js) {
    static const char* const s[7] = {"Lu.", "Ma.", "Me.", "Je.", "Ve.", "Sa.", "Di."};
    return s[js];
}

// Julian Easter: the Sunday after the Paschal full Moon of 21 March plus the
// epact's days, the Sunday found from the day number.
inline Jour PaquesJulienParLaLune(std::int64_t Y) {
    const std::int64_t pleineLune = NumeroJulien(Y, 3, 21) + (19 * (Y % 19) + 15) % 30;
    std::int64_t n = pleineLune + 1;
    while (JourDeLaSemaine(n) != 6) ++n;
    const std::int64_t jour = n - NumeroJulien(Y, 3, 1) + 1;
    if (jour > 31) return {4, static_cast<int>(jour - 31)};
    return {3, static_cast<int>(jour)};
}

// "Di.5.4.2026" then blanks up to `largeur` characters (ASCII texts).
inline std::string DateTexte(std::int64_t Y, int M, int D, std::size_t largeur = 18) {
    std::string t = Abreviation(JourDeLaSemaine(NumeroDuJour(Y, M, D))) + std::to_string(D) + "." +
                    std::to_string(M) + "." + std::to_string(Y);
    if (t.size() < largeur) t.append(largeur - t.size(), ' ');
    return t;
}

}  // namespace banc_calendriers
