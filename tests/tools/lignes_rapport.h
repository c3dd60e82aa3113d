#pragma once
// A report text cut at its line breaks (CrLf): the blanks around each break
// go with it, so an empty line reads "". A line cut at its tabs.
#include <string>
#include <vector>

#include "core/textes.h"

inline std::vector<std::string> LignesDuRapport(const std::string& t) {
    std::vector<std::string> l;
    std::size_t i = 0;
    for (std::size_t j; (j = t.find(CrLf, i)) != std::string::npos; i = j + CrLf.size()) l.push_back(t.substr(i, j - i));
    l.push_back(t.substr(i));
    return l;
}

inline std::vector<std::string> Colonnes(const std::string& ligne) {
    std::vector<std::string> c;
    std::size_t i = 0;
    for (std::size_t j; (j = ligne.find('\t', i)) != std::string::npos; i = j + 1) c.push_back(ligne.substr(i, j - i));
    c.push_back(ligne.substr(i));
    return c;
}
