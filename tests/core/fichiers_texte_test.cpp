/*
 * Tests for the text-file helpers: reading bytes as UTF-8 or Windows-1252 text, splitting lines,
 * cutting comma-separated elements with quotes, strict number reading and exact number writing,
 * appending lines to a file, and removing interrupted replacements. Each test stands alone, and
 * the file tests build their files in a fresh DossierTemporaire.
 */
#include "core/fichiers_texte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "app/dossier_temporaire.h"

namespace {

TEST(FichiersTexte, Windows1252EtUtf8) {
    // An older copy wrote its files in Windows-1252: "Paramètres" and "Drôme".
    EXPECT_EQ(TexteDepuisOctets("Param\xE8tres Dr\xF4me"), "Paramètres Drôme");
    EXPECT_EQ(TexteDepuisOctets("\x80 \x9C"), "€ œ");
    // Valid UTF-8 is kept as it stands.
    EXPECT_EQ(TexteDepuisOctets("Paramètres"), "Paramètres");
    EXPECT_FALSE(EstUtf8Valide("\xC3"));          // cut sequence
    EXPECT_FALSE(EstUtf8Valide("\xC0\xAF"));      // overlong form
    EXPECT_FALSE(EstUtf8Valide("\xED\xA0\x80"));  // surrogate
    EXPECT_TRUE(EstUtf8Valide("\xF0\x9F\x98\x80"));
}

TEST(FichiersTexte, LignesCrLfOuLf) {
    using V = std::vector<std::string>;
    // Both CRLF and a lone LF end a line, and a last line without an end still counts.
    EXPECT_EQ(DecouperLignes("a\r\nb\nc"), (V{"a", "b", "c"}));
    // A final line end opens no further line, so this input gives two lines and the second is
    // empty.
    EXPECT_EQ(DecouperLignes("a\r\n\r\n"), (V{"a", ""}));
    // Empty input gives no lines at all, not one empty line.
    EXPECT_EQ(DecouperLignes(""), V{});
}

TEST(FichiersTexte, ElementsSeparesParDesVirgules) {
    struct Cas {
        const char* ligne;
        std::vector<std::string> attendus;  // empty: malformed
        bool valide;
    };
    // Blanks outside quotes are trimmed and blanks inside are kept, and a doubled quote inside
    // quotes reads as one quote. The whole line is malformed for an unclosed quote, for text after
    // a closing quote, or for a quote inside an unquoted element.
    const Cas cas[] = {
        {"\"Papeete, Tahiti \", 48.5 ,-2", {"Papeete, Tahiti ", "48.5", "-2"}, true},
        {"\"Le \"\"Grand\"\" Pré\",\"1\"", {"Le \"Grand\" Pré", "1"}, true},
        {"\"\",,\"\"", {"", "", ""}, true},
        {"  7  ", {"7"}, true},
        {"\"ouvert", {}, false},
        {"\"a\"b,1", {}, false},
        {"a\"b,1", {}, false},
    };
    for (const auto& c : cas) {
        auto r = DecouperElements(c.ligne);
        ASSERT_EQ(r.has_value(), c.valide) << c.ligne;
        if (!r) continue;
        std::vector<std::string> textes;
        for (const auto& el : *r) textes.push_back(el.texte);
        EXPECT_EQ(textes, c.attendus) << c.ligne;
    }
    // What TexteEntreGuillemets writes always reads back, whatever the text.
    for (std::string t : {"Papeete, Tahiti ", "a\"b\"\"", "\"", "ligne\r\ncoupée", "", "bip\x07\x7F\tfin"}) {
        auto r = DecouperElements(TexteEntreGuillemets(t) + "," + TexteEntreGuillemets(t));
        ASSERT_TRUE(r.has_value()) << t;
        ASSERT_EQ(r->size(), 2u);
        std::string attendu = t;
        for (char& ch : attendu) if (ch == '\r' || ch == '\n' || ch == '\x07' || ch == '\x7F') ch = ' ';
        EXPECT_EQ((*r)[0].texte, attendu);
        EXPECT_TRUE((*r)[0].entreGuillemets);
    }
}

TEST(FichiersTexte, NombresStricts) {
    struct Cas {
        const char* texte;
        bool valide;
        double v;
    };
    // An optional sign, a bare leading or trailing point and an exponent are accepted. A comma,
    // trailing text, a lone point or sign, an exponent without digits, overflow, nan or inf words
    // and hex are refused.
    const Cas cas[] = {
        {"700", true, 700}, {"-2.33", true, -2.33}, {".5", true, 0.5}, {"0.5", true, 0.5},
        {"-.5", true, -0.5}, {"+3", true, 3}, {"1E-05", true, 1e-5}, {"2.5e3", true, 2500},
        {"1.", true, 1}, {"", false, 0}, {"abc", false, 0}, {"1,5", false, 0}, {"12x", false, 0},
        {".", false, 0}, {"-", false, 0}, {"1e", false, 0}, {"1e999", false, 0}, {"nan", false, 0},
        {"inf", false, 0}, {"0x10", false, 0},
    };
    for (const auto& c : cas) {
        auto r = LireNombreStrict(c.texte);
        ASSERT_EQ(r.has_value(), c.valide) << c.texte;
        if (r) {
            EXPECT_DOUBLE_EQ(*r, c.v) << c.texte;
        }
    }
    // Exact texts read back to the same value.
    for (double v : {700.0, -28.0, 48.83, -2.33, -(2 + 20.23 / 60), 1.0 / 3, 1e-300, -0.0}) {
        const std::string t = TexteNombreExact(v);
        auto r = LireNombreStrict(t);
        ASSERT_TRUE(r.has_value()) << t;
        EXPECT_EQ(*r, v) << t;
    }
    EXPECT_EQ(TexteNombreExact(700.0), "700");
    EXPECT_EQ(TexteNombreExact(-2.33), "-2.33");
    EXPECT_EQ(TexteNombreExact(30.0f), "30");
}

TEST(FichiersTexte, AjoutDeLignesApresUneLigneCoupee) {
    // Appended lines never run into a last line left without its end.
    struct Cas {
        const char* quoi;
        std::optional<std::string> avant;  // empty: no file
        std::string apres;
    };
    // For "a\r", only the missing LF is added before the new line, so the CR already there is not
    // doubled.
    const Cas cas[] = {
        {"pas de fichier", std::nullopt, "L\r\n"},
        {"fichier vide", "", "L\r\n"},
        {"dernière ligne finie", "a\r\n", "a\r\nL\r\n"},
        {"finie par LF seul", "a\n", "a\nL\r\n"},
        {"coupée", "a\r\n 175", "a\r\n 175\r\nL\r\n"},
        {"coupée entre CR et LF", "a\r", "a\r\nL\r\n"},
    };
    for (const Cas& c : cas) {
        // Each case gets a new folder, so a file from an earlier case is never appended to.
        DossierTemporaire d;
        const std::filesystem::path f = d.Chemin() / "f.txt";
        if (c.avant) EcrireTout(f, *c.avant);
        EXPECT_TRUE(AjouterLignesAuFichier(f, "L\r\n")) << c.quoi;
        EXPECT_EQ(LireTout(f), c.apres) << c.quoi;
    }
}

TEST(FichiersTexte, EcrituresInterrompuesRetirees) {
    // What a kill left of a replacement in preparation goes; nothing else.
    DossierTemporaire d;
    const std::filesystem::path garde = d.Chemin() / "Paramètres.txt";
    EcrireTout(garde, "entier");
    EcrireTout(FichierEnPreparation(garde), "à moi");
    EcrireTout(FichierEnPreparation(d.Chemin() / "MonFichier.txt"), "");
    EcrireTout(d.Chemin() / "notes.ecriture.txt", "n");
    std::filesystem::create_directory(d.Chemin() / "dossier.ecriture");
    // Only the two files named by FichierEnPreparation go. A plain file with ".ecriture" in its
    // name and a folder of that name stay.
    EXPECT_EQ(RetirerEcrituresInterrompues(d.Chemin()), 2);
    EXPECT_FALSE(std::filesystem::exists(FichierEnPreparation(garde)));
    EXPECT_FALSE(std::filesystem::exists(FichierEnPreparation(d.Chemin() / "MonFichier.txt")));
    EXPECT_EQ(LireTout(garde), "entier");
    EXPECT_TRUE(std::filesystem::exists(d.Chemin() / "notes.ecriture.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(d.Chemin() / "dossier.ecriture"));
    // A folder that does not exist gives a count of 0.
    EXPECT_EQ(RetirerEcrituresInterrompues(d.Chemin() / "absent"), 0);
}

}  // namespace
