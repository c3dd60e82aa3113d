// Every graphism that the per-type table offers on the analemmatic types,
// at the equator, at both poles and at Paris, every question answered with
// its proposal and every Yes/No with Yes: each run ends, and no coordinate
// of the point file is other than a finite number.
#include <gtest/gtest.h>

#include <string>

#include "banc_fami4.h"

using namespace banc_fami4;

namespace {

// Gives each input box its proposal back and answers Yes to every message.
class DialoguesParDefaut final : public Dialogues {
public:
    int boites = 0;
    int MsgBox(const std::string&, int, const std::string&) override {
        ++boites;
        return Reponse::Oui;
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
        ++boites;
        return defaut;
    }
};

class BalayageAnalemmatiques : public ::testing::TestWithParam<int> {};

TEST_P(BalayageAnalemmatiques, ToutesLesIndicationsAuxLatitudesExtremes) {
    const int type = GetParam();
    for (double phi : {0.0, 90.0, -90.0, 48.83}) {
        SCOPED_TRACE("Phi " + std::to_string(phi));
        Banc b(type, phi, 50);
        DialoguesParDefaut d;
        b.e.ui = &d;
        b.e.cadran.lignes.Allege = -1;
        b.e.dessin.Page7.LireInstant = [] { return ChampsInstantPage7{"12", "21", "6", "2026"}; };
        int dessinees = 0;
        for (int n = 3000; n <= 4850; n += 10) {
            const int g = b.e.cadran.Catalogue_Indications.Graphisme(n);
            if (g == 0 || g >= 6700) continue;
            b.Dessiner(n);
            ++dessinees;
        }
        EXPECT_GE(dessinees, 3);
        EXPECT_TRUE(SansNaN(b.fichier));
        EXPECT_GT(b.fichier.size(), 500u);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, BalayageAnalemmatiques,
                         ::testing::Values(900, 910, 920, 930, 940, 950, 960, 970, 980));

}  // namespace
