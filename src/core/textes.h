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

// The text in capitals (the letters a to z; other characters, accented ones
// included, are kept).
inline std::string Majuscules(std::string t) {
    for (char& c : t) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return t;
}
