// The digest by which the labels name the point file: the same however the
// bytes are cut into appends, and changed by any change of one byte.
#include "drawing/empreinte_xy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string TexteDEssai(std::size_t n) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) t += static_cast<char>("0123456789,.- \t\r\nxyé"[(i * 7 + i / 13) % 20]);
    return t;
}

TEST(EmpreinteXY, MemeSommeQuelsQueSoientLesAjouts) {
    const std::string texte = TexteDEssai(1000);
    const EmpreinteXY entier = EmpreinteDe(texte);
    EXPECT_EQ(entier.taille, 1000u);
    // Appends of every length from 1 to 70, and at every offset of a word
    // and of the four lanes.
    for (std::size_t pas = 1; pas <= 70; ++pas) {
        SCOPED_TRACE(pas);
        SommeXY s;
        for (std::size_t i = 0; i < texte.size(); i += pas) s.Ajouter(std::string_view(texte).substr(i, pas));
        EXPECT_EQ(s.Empreinte(), entier);
    }
    SommeXY s;
    s.Ajouter("");
    s.Ajouter(texte.substr(0, 3));
    s.Ajouter("");
    s.Ajouter(texte.substr(3));
    EXPECT_EQ(s.Empreinte(), entier);
}

TEST(EmpreinteXY, ChaqueOctetChangeCompte) {
    // Every byte of a text changed, one at a time, in each of its bits;
    // a byte more or less; the text cut at every length.
    const std::string texte = TexteDEssai(97);
    const EmpreinteXY e = EmpreinteDe(texte);
    std::vector<std::uint64_t> sommes;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string t = texte;
            t[i] = static_cast<char>(t[i] ^ (1 << bit));
            EXPECT_NE(EmpreinteDe(t).somme, e.somme) << i << " " << bit;
        }
    }
    EXPECT_NE(EmpreinteDe(texte + '\0').somme, e.somme);
    for (std::size_t n = 0; n < texte.size(); ++n) EXPECT_NE(EmpreinteDe(texte.substr(0, n)).somme, e.somme) << n;
    // Two bytes swapped, in one word and across two.
    for (const std::size_t i : {0u, 6u, 7u, 31u, 32u}) {
        std::string t = texte;
        std::swap(t[i], t[i + 1]);
        if (t != texte) {
            EXPECT_NE(EmpreinteDe(t).somme, e.somme) << i;
        }
    }
}

}  // namespace
