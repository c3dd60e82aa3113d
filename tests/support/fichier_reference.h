#pragma once
// A golden file kept beside the tests: the text a run wrote is compared with
// tests/<dossier>/references/<nom>. With UMBRAFEX_REGENERER set, the file is
// written anew from the run instead (to be reviewed before it is committed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline void ComparerAuFichierDeReference(const std::string& dossier, const std::string& nom,
                                         const std::string& texte) {
    const std::filesystem::path p =
        std::filesystem::path(UMBRAFEX_SOURCES) / "tests" / dossier / "references" / nom;
    if (std::getenv("UMBRAFEX_REGENERER")) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << texte;
        return;
    }
    std::ifstream f(p, std::ios::binary);
    ASSERT_TRUE(f) << "fichier de référence absent : " << p;
    std::stringstream attendu;
    attendu << f.rdbuf();
    EXPECT_EQ(attendu.str(), texte) << nom;
}
