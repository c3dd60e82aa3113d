#pragma once
// Two texts that the program made, compared: a page not filled, a report not
// run or a file not written leaves both empty, and two empty texts would
// prove nothing. The comparison refuses them.
//
//   EXPECT_TEXTES_EGAUX(page.LireTexte("Text15"), frais.LireTexte("Text15"));
#include <gtest/gtest.h>

#include <string>

inline ::testing::AssertionResult TextesEgauxNonVides(const char* expressionA, const char* expressionB,
                                                      const std::string& a, const std::string& b) {
    if (a.empty() && b.empty())
        return ::testing::AssertionFailure() << expressionA << " et " << expressionB
                                             << " sont vides tous les deux : leur égalité ne prouve rien";
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << expressionA << " et " << expressionB << " diffèrent\n  "
                                         << expressionA << " : " << ::testing::PrintToString(a) << "\n  "
                                         << expressionB << " : " << ::testing::PrintToString(b);
}

#define EXPECT_TEXTES_EGAUX(a, b) EXPECT_PRED_FORMAT2(TextesEgauxNonVides, a, b)
#define ASSERT_TEXTES_EGAUX(a, b) ASSERT_PRED_FORMAT2(TextesEgauxNonVides, a, b)
