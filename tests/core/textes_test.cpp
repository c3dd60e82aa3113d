// Capitals of a UTF-8 text, accented letters included.
#include <gtest/gtest.h>

#include "core/textes.h"

TEST(Majuscules, LettresAccentueesComprises) {
    struct Cas {
        const char* texte;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Paris (Observatoire) ", "PARIS (OBSERVATOIRE) "},
        {"é", "É"},
        {"Évry-Courcouronnes", "ÉVRY-COURCOURONNES"},
        {"àâäçèéêëîïôöùûüÿœæñ", "ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜŸŒÆÑ"},
        {"Saint-Étienne-du-Rouvray", "SAINT-ÉTIENNE-DU-ROUVRAY"},
        // Kept: capitals, digits, signs, ß and ÷, letters of other scripts.
        {"ÉTÉ 2026 ÷ ß °", "ÉTÉ 2026 ÷ ß °"},
        {"日本 oé", "日本 OÉ"},
        {"", ""},
    };
    for (const Cas& c : cas) EXPECT_EQ(Majuscules(c.texte), c.attendu) << c.texte;
}
