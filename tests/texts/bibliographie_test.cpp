// The bibliography: its head, its blocks, and its 57 references in the form
// surname (given names). title, then what the source shows of publisher,
// place and year, in the order of the first author's surname.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <regex>
#include <set>

#include "lignes_fixes.h"
#include "texts/bibliographie.h"

namespace {

const std::vector<int> kTaillesBlocs = {6, 5, 5, 7, 5, 5, 5, 5, 3, 2, 1, 4, 4};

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
    // Authors: SURNAME (given names), joined by " et " or ", ", an editor's
    // ", éd"; or an institution's name; a point and a blank, then the title
    // and what the source shows of publisher, place and year, and a point.
    const std::regex forme(
        R"(^(?:([^ (a-z.][^(a-z.]*) \([^)]+\)(?:(?: et |, )[^(a-z]+ \([^)]+\))*(?:, éd)?|([^ (a-z.][^(a-z.]*))\. )"
        R"((.+)\.$)");
    // A year of publication: a comma, four digits, perhaps a second year.
    const std::regex annee(R"(, (\d{4})(?:-(\d{4}))?(?=[ .),]|$))");
    const std::regex auteur(R"((?:^|, | et )([^(,]+?) \(([^)]+)\))");
    const int aujourdhui = static_cast<int>(
        std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())}
            .year());
    std::vector<std::string> references;
    for (std::size_t i = 4; i < t.lignes.size(); ++i)
        if (t.lignes[i].forme != Forme::V) references.push_back(t.lignes[i].texte);
    ASSERT_EQ(references.size(), 57u);
    const auto donnees = ReferencesBibliographie();
    ASSERT_EQ(donnees.size(), references.size());
    for (std::size_t i = 0; i < references.size(); ++i) {
        EXPECT_EQ(references[i], donnees[i]);
        EXPECT_EQ(references[i].find("non reprise"), std::string::npos) << references[i];
    }

    std::string cleAvant;
    int anAvant = 0;  // 0: the author's previous work has no year
    std::map<std::string, std::string> prenoms;
    for (const std::string& l : references) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, forme)) << l;
        const std::string cle = Cle(m[1].matched ? m[1].str() : m[2].str());
        int an = 0;
        std::smatch a;
        if (std::regex_search(l, a, annee)) {
            an = std::stoi(a[1].str());
            EXPECT_GE(an, 1700) << l;
            EXPECT_LE(an, aujourdhui) << l;
            if (a[2].matched) {
                EXPECT_GT(std::stoi(a[2].str()), an) << l;
                EXPECT_LE(std::stoi(a[2].str()), aujourdhui) << l;
            }
        }
        EXPECT_LE(cleAvant, cle) << l;
        if (cle == cleAvant) {
            // One author's works by year, those without a year last.
            if (an != 0) {
                EXPECT_NE(anAvant, 0) << "a dated work after an undated one: " << l;
                EXPECT_LE(anAvant, an) << l;
            }
        }
        cleAvant = cle;
        anAvant = an;

        // One person's given names written alike in every reference (two
        // authors of one surname in one reference are two people).
        if (!m[1].matched) continue;
        const std::string auteurs = l.substr(0, static_cast<std::size_t>(m.position(3)) - 2);
        std::map<std::string, std::string> ici;
        std::map<std::string, int> fois;
        for (auto it = std::sregex_iterator(auteurs.begin(), auteurs.end(), auteur); it != std::sregex_iterator();
             ++it) {
            ici[Cle((*it)[1].str())] = (*it)[2].str();
            ++fois[Cle((*it)[1].str())];
        }
        for (const auto& [nom, p] : ici) {
            if (fois[nom] > 1) continue;
            const auto [vu, nouveau] = prenoms.emplace(nom, p);
            EXPECT_EQ(vu->second, p) << nom << " in " << l;
        }
    }
    EXPECT_EQ(std::set<std::string>(references.begin(), references.end()).size(), references.size())
        << "no reference twice";
    EXPECT_EQ(prenoms.at("ROHR"), "René R. J.");
    EXPECT_EQ(prenoms.at("HOMET"), "Jean-Marie");
    // The second edition of Astronomical Algorithms, shared with the
    // procedure tests.
    const std::string meeus(ReferenceAlgorithmesAstronomiques);
    EXPECT_TRUE(meeus.starts_with("MEEUS (Jean). Astronomical Algorithms, "));
    EXPECT_TRUE(meeus.ends_with(", Willmann-Bell, Richmond, 1998."));
    EXPECT_EQ(std::count(references.begin(), references.end(), meeus), 1);
}
