#pragma once
// The PDF files that the printing tests make, read back with poppler's tools
// (installed by the scripts): a command's output, and the page's size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/dossier_temporaire.h"

namespace outils_pdf {

// What `commande` writes on its standard output, read through a pipe (tests
// running side by side share no file); the test fails when it does not succeed.
inline std::string Sortie(const std::string& commande) {
    std::string sortie;
    FILE* flux = popen(commande.c_str(), "r");
    if (flux == nullptr) {
        ADD_FAILURE() << commande;
        return sortie;
    }
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, flux)) > 0) sortie.append(tampon, n);
    EXPECT_EQ(pclose(flux), 0) << commande << " (poppler-utils is installed by the scripts)";
    return sortie;
}

// The size of the PDF's page in points, as pdfinfo reports it; 0 x 0 (and a
// failure) when it says none.
struct TaillePage {
    double largeur = 0, hauteur = 0;
};
inline TaillePage TaillePagePdf(const std::filesystem::path& pdf) {
    const std::string info = Sortie("pdfinfo '" + pdf.string() + "'");
    const std::size_t i = info.find("Page size:");
    if (i == std::string::npos) {
        ADD_FAILURE() << info;
        return {};
    }
    std::istringstream taille(info.substr(i + 10));
    TaillePage t;
    std::string x;
    taille >> t.largeur >> x >> t.hauteur;
    return t;
}

}  // namespace outils_pdf
