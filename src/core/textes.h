#pragma once
// The line and column separators of every report text.
#include <string>

// Blank, carriage return, line feed, blank: every line after the first starts with a blank.
inline const std::string CrLf = " \r\n ";
inline const std::string Tab = "\t";

// The answer of an action, page or drawing road that this version does not hold.
inline const std::string MessageNonDisponible = " Fonction non disponible dans cette version. ";

// The text without the blanks at its start and its end.
inline std::string SansBlancsAuxBouts(const std::string& t) {
    const std::size_t debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return "";
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}

// The text in capitals, accented letters included: a to z, the Latin-1
// letters à to þ (é gives É), ÿ and œ; other characters are kept.
inline std::string Majuscules(std::string t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        unsigned char& c = reinterpret_cast<unsigned char&>(t[i]);
        if (c >= 'a' && c <= 'z') {
            c = static_cast<unsigned char>(c - 'a' + 'A');
        } else if (i + 1 < t.size()) {
            unsigned char& d = reinterpret_cast<unsigned char&>(t[i + 1]);
            if (c == 0xC3 && d >= 0xA0 && d <= 0xBE && d != 0xB7) {
                d = static_cast<unsigned char>(d - 0x20);  // à..þ, not ÷
            } else if (c == 0xC3 && d == 0xBF) {
                c = 0xC5;  // ÿ -> Ÿ
                d = 0xB8;
            } else if (c == 0xC5 && d == 0x93) {
                d = 0x92;  // œ -> Œ
            }
            if (c >= 0xC0) ++i;  // the second byte of the letter is done
        }
    }
    return t;
}
