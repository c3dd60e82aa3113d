// The bibliography: its head, its blocks, and each reference in the form
// surname (given names). title, publisher, place, year, in the order of the
// first author's surname.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <set>

#include "lignes_fixes.h"
#include "texts/bibliographie.h"

namespace {

const std::vector<int> kTaillesBlocs = {6, 5, 5, 7, 5, 5, 5, 5, 3, 2, 1, 4, 4};
const std::string kNonReprise = "(Référence non reprise dans cette version.)";

// Surname for sorting: accents folded, case and everything but letters dropped.
std::string Cle(const std::string& nom) {
    static const std::vector<std::pair<std::string, char>> accents = {
        {"À", 'A'}, {"Â", 'A'}, {"Ç", 'C'}, {"É", 'E'}, {"È", 'E'}, {"Ê", 'E'}, {"Ë", 'E'},
        {"Î", 'I'}, {"Ï", 'I'}, {"Ô", 'O'}, {"Ù", 'U'}, {"Û", 'U'}, {"Ü", 'U'}};
    std::string s = nom, r;
    for (const auto& [a, b] : accents)
        for (std::size_t p; (p = s.find(a)) != std::string::npos;) s.replace(p, a.size(), 1, b);
    for (char c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') r += c;
    }
    return r;
}

}  // namespace

TEST(Bibliographie, TeteBlocsEtFin) {
    const std::string texte = TexteBibliographie();
    const TexteLu t = LireTexteFixe(texte);
    EXPECT_EQ(t.debut, "  ");
    ASSERT_GE(t.lignes.size(), 4u);
    EXPECT_EQ(t.lignes[0].texte, "  BIBLIOGRAPHIE  GNOMONIQUE");
    EXPECT_EQ(t.lignes[1].texte, "Ouvrages classés selon l'ordre alphabétique du nom de l'auteur.");
    EXPECT_EQ(t.lignes[2].texte, "***********************.");
    EXPECT_EQ(t.lignes[2].texte, std::string(23, '*') + ".");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(t.lignes[k].forme, Forme::B);
    EXPECT_EQ(t.lignes[3].forme, Forme::V);
    // Blocks of flush lines, each closed by an empty line; the last one ends the text.
    std::vector<int> tailles;
    int n = 0;
    for (std::size_t i = 4; i < t.lignes.size(); ++i) {
        if (t.lignes[i].forme == Forme::V) {
            tailles.push_back(n);
            n = 0;
        } else {
            EXPECT_EQ(t.lignes[i].forme, Forme::B) << i;
            ++n;
        }
    }
    EXPECT_EQ(n, 0) << "the text ends with an empty line";
    EXPECT_EQ(tailles, kTaillesBlocs);
    EXPECT_TRUE(texte.ends_with(CrLf));
}

TEST(Bibliographie, ReferencesDansLeurFormeEtDansLOrdre) {
    const TexteLu t = LireTexteFixe(TexteBibliographie());
    // Authors: SURNAME (given names), joined by " et " or ", "; an editor's
    // ", éd."; then the title, and publisher, place and year(s) at the end.
    const std::regex forme(
        R"(^([^ (a-z][^(a-z]*) \([^)]+\)(?:(?: et |, )[^(a-z]+ \([^)]+\))*(?:\.|, éd\.) (.+), ([^,]+), ([^,]+), )"
        R"((\d{4})(?:-(\d{4}))?\.$)");
    const int aujourdhui = static_cast<int>(
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())}
            .year());
    std::vector<std::string> references;
    int nonReprises = 0;
    for (std::size_t i = 4; i < t.lignes.size(); ++i) {
        const std::string& l = t.lignes[i].texte;
        if (t.lignes[i].forme == Forme::V) continue;
        if (l == kNonReprise) {
            ++nonReprises;
            continue;
        }
        EXPECT_EQ(nonReprises, 0) << "a reference after an empty slot: " << l;
        references.push_back(l);
    }
    EXPECT_EQ(references.size() + static_cast<std::size_t>(nonReprises), 57u);
    EXPECT_GE(references.size(), 1u);
    std::string cleAvant;
    int anAvant = 0;
    for (const std::string& l : references) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, forme)) << l;
        const int an = std::stoi(m[5].str());
        EXPECT_GE(an, 1700) << l;
        EXPECT_LE(an, aujourdhui) << l;
        if (m[6].matched) {
            EXPECT_GT(std::stoi(m[6].str()), an) << l;
            EXPECT_LE(std::stoi(m[6].str()), aujourdhui) << l;
        }
        const std::string cle = Cle(m[1].str());
        EXPECT_LE(cleAvant, cle) << l;
        if (cle == cleAvant) {
            EXPECT_LE(anAvant, an) << "one author's works by year: " << l;
        }
        cleAvant = cle;
        anAvant = an;
    }
    EXPECT_EQ(std::set<std::string>(references.begin(), references.end()).size(), references.size())
        << "no reference twice";
    // The second edition of Astronomical Algorithms, shared with the
    // procedure tests.
    const std::string meeus(ReferenceAlgorithmesAstronomiques);
    EXPECT_TRUE(meeus.starts_with("MEEUS (Jean). Astronomical Algorithms, "));
    EXPECT_TRUE(meeus.ends_with(", Willmann-Bell, Richmond, 1998."));
    EXPECT_EQ(std::count(references.begin(), references.end(), meeus), 1);
}
