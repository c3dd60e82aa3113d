// The paper of the default printer as the Qt printer reads it, without any
// dialog: on a machine without a printer, the page of the PDF output.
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
}

}  // namespace
