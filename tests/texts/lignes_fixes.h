#pragma once
// A fixed text read back as its lines: the texts after each CrLf, with the
// form each shows (empty, indented empty, indented, flush).
#include <string>
#include <vector>

#include "core/textes.h"

enum class Forme { V, IV, I, B };

struct LigneLue {
    Forme forme;
    std::string texte;  // without the indent's Tab
};

// Everything before the first CrLf, and the lines after it.
struct TexteLu {
    std::string debut;
    std::vector<LigneLue> lignes;
};

inline TexteLu LireTexteFixe(const std::string& t) {
    TexteLu r;
    std::size_t p = t.find(CrLf);
    r.debut = t.substr(0, p);
    while (p != std::string::npos) {
        const std::size_t debut = p + CrLf.size();
        p = t.find(CrLf, debut);
        const std::string l = t.substr(debut, p == std::string::npos ? std::string::npos : p - debut);
        if (l.empty()) r.lignes.push_back({Forme::V, ""});
        else if (l == Tab) r.lignes.push_back({Forme::IV, ""});
        else if (l[0] == '\t') r.lignes.push_back({Forme::I, l.substr(1)});
        else r.lignes.push_back({Forme::B, l});
    }
    return r;
}
