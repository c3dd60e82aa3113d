// The record of the point file: its text, and the reading of any line back.
#include "graphics/point_xy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <string>
#include <vector>

namespace {

TEST(PointXY, TexteDuRecord) {
    struct Cas {
        PointXY p;
        std::string texte;
    };
    const std::vector<Cas> cas = {
        {{12.345678, -7.5, 4, 0, 2, "Heure 12"}, " 12.34568,\t-7.5,\t 4,\t 0,\t 2,\tHeure 12"},
        // Below 1 in magnitude: sign and 0; 0 itself is "-0".
        {{0.25, -0.25, 0, 5, 1, "x"}, "+0.25,\t-0.25,\t 0,\t 5,\t 1,\tx"},
        {{0, 0.000001, 13, 1, 1, " "}, "-0,\t+0,\t 13,\t 1,\t 1,\t "},
        // Beyond 10000 the value is written whole, not taken to 5 decimals.
        {{10000.123456, -100000, 15, 12, 3, "Cadre"}, " 10000.123456,\t-100000,\t 15,\t 12,\t 3,\tCadre"},
        // The comment: never empty, no comma, no control character.
        {{1, 1, 0, 0, 1, ""}, " 1,\t 1,\t 0,\t 0,\t 1,\t "},
        {{1, 1, 0, 0, 1, "Midi, été\tà\r\nParis"}, " 1,\t 1,\t 0,\t 0,\t 1,\tMidi; été à  Paris"},
        // Values no writer hands: never written as "nan" or "inf".
        {{std::nan(""), -std::numeric_limits<double>::infinity(), 0, 0, 1, "a"}, "-0,\t-100000,\t 0,\t 0,\t 1,\ta"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TextePointXY(c.p), c.texte) << c.texte;
}

// The comment of a record and the characters of a text, for every length up
// to 40 and a byte of each kind at every position, with or without a tab
// further on (the texts are read by
// words of eight bytes): against a byte-by-byte rewriting and count.
TEST(PointXY, CommentaireEtCaracteresSurToutesLesPositions) {
    auto Attendu = [](const std::string& c) {
        std::string t = c;
        for (char& o : t) {
            const auto u = static_cast<unsigned char>(o);
            if (o == ',') o = ';';
            else if (u < 0x20 || u == 0x7F) o = ' ';
        }
        return t;
    };
    auto Compte = [](const std::string& t) {
        std::size_t n = 0;
        for (unsigned char o : t) n += (o & 0xC0) != 0x80;
        return n;
    };
    const std::string speciaux[] = {",", "\t", "\r", "\n", std::string(1, '\x1f'), std::string(1, '\x7f'),
                                    std::string(1, '\0'), "é", "°", "€", "+", ";", " ", "-", "\x80"};
    for (std::size_t n = 1; n <= 40; ++n) {
        for (std::size_t k = 0; k < n; ++k) {
            for (const std::string& x : speciaux) {
                std::string c(n, 'a');
                c.replace(k, 1, x);
                c += 'z';
                std::string t = "avant";
                AjouterTextePointXY(t, 1, 2, 3, 0, 1, c);
                const std::string prefixe = "avant 1,\t 2,\t 3,\t 0,\t 1,\t";
                ASSERT_EQ(t, prefixe + Attendu(c)) << n << " " << k;
                ASSERT_EQ(CaracteresUtf8(c), Compte(c)) << n << " " << k;
                ASSERT_EQ(CaracteresUtf8(t), Compte(t)) << n << " " << k;
                // A second byte to change further on, in another word or the same.
                std::string d = c;
                d[(k * 7 + 3) % d.size()] = '\t';
                t = "avant";
                AjouterTextePointXY(t, 1, 2, 3, 0, 1, d);
                ASSERT_EQ(t, prefixe + Attendu(d)) << n << " " << k;
            }
        }
    }
    EXPECT_EQ(CaracteresUtf8(""), 0u);
    EXPECT_EQ(CaracteresUtf8("Ordonnées à 45°"), 15u);
}

TEST(PointXY, AllerEtRetour) {
    const std::vector<PointXY> points = {
        {0, 0, 0, 5, 1, "Origine"},
        {0.25, -0.25, 9, 0, 2, "Ligne d'heure été"},
        {10000.5, -10000.5, 12, 2, 1, "Zodiaque : Bélier ♈"},
        {100000, -100000, 13, 5, 1, "Limite"},
        {-3.14159, 2.71828, 15, 16, 4, " "},
    };
    for (const PointXY& p : points) {
        const auto lu = LirePointXY(TextePointXY(p));
        ASSERT_TRUE(lu) << p.Commentaire;
        EXPECT_EQ(lu->x, p.x);
        EXPECT_EQ(lu->y, p.y);
        EXPECT_EQ(lu->Couleur, p.Couleur);
        EXPECT_EQ(lu->Pointilles, p.Pointilles);
        EXPECT_EQ(lu->Gras, p.Gras);
        EXPECT_EQ(lu->Commentaire, p.Commentaire);
    }
    // Taken to 5 decimals on the way.
    EXPECT_EQ(LirePointXY(TextePointXY({1.234567, -0.000004, 0, 0, 1, "a"}))->x, 1.23457);
    EXPECT_EQ(LirePointXY(TextePointXY({1.234567, -0.000004, 0, 0, 1, "a"}))->y, 0);
}

TEST(PointXY, LignesQuiNeSontPasDesRecords) {
    // Separator and empty lines, and anything under 4 characters.
    for (std::string l : {"", " ", "  ", "1,2", "\xE9\xE9\xE9", "ééé"}) EXPECT_FALSE(LirePointXY(l)) << l;
    // 4 characters, even accented ones, are a record.
    EXPECT_TRUE(LirePointXY("éééé"));
}

TEST(PointXY, LignesQueLeProgrammeNaPasEcrites) {
    struct Cas {
        std::string ligne;
        double x, y;
        int couleur, style, largeur;
        std::string commentaire;
    };
    const std::vector<Cas> cas = {
        // Short of fields: 0 for each missing one.
        {"1,2,", 1, 2, 0, 0, 0, ""},
        {" 5.5,\t-3", 5.5, -3, 0, 0, 0, ""},
        {" 1,\t 2,\t 3,\t 4,\t 5", 1, 2, 3, 4, 5, ""},
        // Garbage reads 0.
        {"abcdef", 0, 0, 0, 0, 0, ""},
        {"x, y, rouge, plein, gras, texte", 0, 0, 0, 0, 0, " texte"},
        // Integers to the nearest whole number, halves to even; beyond 32 bits 0.
        {" 1,\t 2,\t 2.5,\t 3.5,\t 1e20,\ta", 1, 2, 2, 4, 0, "a"},
        // The comment of an older copy holding commas: the point stays where it is.
        {" 12.5,\t-4,\t 4,\t 0,\t 1,\tHeure 12, 30 mn, TSV", 12.5, -4, 4, 0, 1, "Heure 12, 30 mn, TSV"},
        // A Windows-1252 line of an older copy.
        {" 1,\t 2,\t 0,\t 0,\t 1,\tMidi \xE9t\xE9 \xE0 Paris", 1, 2, 0, 0, 1, "Midi été à Paris"},
        // Bytes that are no text at all, NUL included.
        {std::string("\x00\xFF\x01,\x80\x81", 7), 0, 0, 0, 0, 0, ""},
        // A number too large for a double saturates: still finite.
        {"1e999,1,1,1,1,a", std::numeric_limits<double>::max(), 1, 1, 1, 1, "a"},
    };
    for (const Cas& c : cas) {
        const auto p = LirePointXY(c.ligne);
        ASSERT_TRUE(p) << c.ligne;
        EXPECT_EQ(p->x, c.x) << c.ligne;
        EXPECT_EQ(p->y, c.y) << c.ligne;
        EXPECT_EQ(p->Couleur, c.couleur) << c.ligne;
        EXPECT_EQ(p->Pointilles, c.style) << c.ligne;
        EXPECT_EQ(p->Gras, c.largeur) << c.ligne;
        EXPECT_EQ(p->Commentaire, c.commentaire) << c.ligne;
    }
    // A very long line.
    const std::string longue = " 7,\t 8,\t 1,\t 0,\t 1,\t" + std::string(1 << 20, 'z');
    const auto p = LirePointXY(longue);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, 7);
    EXPECT_EQ(p->Commentaire.size(), std::size_t{1} << 20);
}

}  // namespace
