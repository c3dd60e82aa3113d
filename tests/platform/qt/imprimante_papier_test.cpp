// The paper of the default printer as the Qt printer reads it, without any
// dialog: the A4 of the PDF output on a machine without a printer, or when a
// PDF file is imposed.
#include <gtest/gtest.h>

#include "platform/qt/plateforme_qt.h"

namespace {

TEST(ImprimanteQt, PapierParDefautSansDialogue) {
    ImprimanteQt imprimante;
    const auto papier = imprimante.PapierParDefaut();
    ASSERT_TRUE(papier.has_value());
    // A real sheet, upright: between a postcard and a poster.
    EXPECT_GT(papier->largeur, 90);
    EXPECT_LT(papier->largeur, papier->hauteur);
    EXPECT_LT(papier->hauteur, 1200);

    imprimante.SortiePdf("sortie_papier.pdf");
    const auto a4 = imprimante.PapierParDefaut();
    ASSERT_TRUE(a4.has_value());
    EXPECT_NEAR(a4->largeur, 210, 0.1);
    EXPECT_NEAR(a4->hauteur, 297, 0.1);
}

}  // namespace
