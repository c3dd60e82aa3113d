#pragma once
// A golden file kept beside the tests: the text a run wrote is compared with
// tests/<dossier>/references/<nom>, and the first line that differs is
// reported. With UMBRAFEX_REGENERER set in the environment the reference is
// written instead, to be looked at before it is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline void ComparerAuFichierDeReference(const std::string& dossier, const std::string& nom,
                                         const std::string& texte) {
    const std::filesystem::path p = std::filesystem::path(UMBRAFEX_SOURCES) / "tests" / dossier / "references" / nom;
    if (std::getenv("UMBRAFEX_REGENERER")) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << texte;
        return;
    }
    std::ifstream f(p, std::ios::binary);
    ASSERT_TRUE(f) << "fichier de référence absent : " << p;
    std::stringstream lu;
    lu << f.rdbuf();
    const std::string attendu = lu.str();
    if (attendu == texte) return;
    // The first line that differs, rather than two whole files.
    std::size_t i = 0, ligne = 1;
    while (i < attendu.size() && i < texte.size() && attendu[i] == texte[i]) {
        if (attendu[i] == '\n') ++ligne;
        ++i;
    }
    auto extrait = [i](const std::string& t) {
        const std::size_t d = i == 0 ? std::string::npos : t.rfind('\n', i - 1);
        const std::size_t debut = d == std::string::npos ? 0 : d + 1;
        return t.substr(debut, t.find('\n', i) - debut);
    };
    ADD_FAILURE() << nom << " : la ligne " << ligne << " diffère\n attendu : " << extrait(attendu)
                  << "\n obtenu  : " << extrait(texte);
}
