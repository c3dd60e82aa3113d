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
