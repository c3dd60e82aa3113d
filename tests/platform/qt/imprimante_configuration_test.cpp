// The printer set-up of the Qt printer, its dialog driven offscreen: the
// landscape chosen there serves the paper, the orientation and the next
// document; a cancelled dialog leaves the orientation as it was.
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/qt/plateforme_qt.h"
#include "platform/surface.h"

namespace {

// Answers the next modal dialog: landscape ticked and accepted, or rejected.
void RepondreAuDialogue(bool paysage, bool& vu) {
    QTimer::singleShot(0, [paysage, &vu] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vu = true;
        if (!paysage) {
            d->reject();
            return;
        }
        auto* radio = d->findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_NE(radio, nullptr);
        radio->click();
        d->accept();
    });
}

TEST(ImprimanteQt, ConfigurationEnPaysagePuisAnnulee) {
    ImprimanteQt imprimante;
    const std::filesystem::path pdf = std::filesystem::absolute("configuration_paysage.pdf");
    imprimante.SortiePdf(pdf.string());
    EXPECT_EQ(imprimante.Orientation(), 1);

    bool vu = false;
    RepondreAuDialogue(true, vu);
    EXPECT_EQ(imprimante.ConfigurerImpression(), 2);
    EXPECT_TRUE(vu);
    EXPECT_EQ(imprimante.Orientation(), 2);
    const auto papier = imprimante.PapierParDefaut();
    ASSERT_TRUE(papier.has_value());
    EXPECT_NEAR(papier->largeur, 297, 0.1);
    EXPECT_NEAR(papier->hauteur, 210, 0.1);
    // The next document is landscape too.
    Surface* page = imprimante.Commencer(false, "essai");
    ASSERT_NE(page, nullptr);
    EXPECT_NEAR(page->LargeurMm(), 297, 0.5);
    EXPECT_NEAR(page->HauteurMm(), 210, 0.5);
    EXPECT_TRUE(imprimante.Terminer());

    vu = false;
    RepondreAuDialogue(false, vu);
    EXPECT_EQ(imprimante.ConfigurerImpression(), 2);  // cancelled: as it stood
    EXPECT_TRUE(vu);
    std::filesystem::remove(pdf);
}

}  // namespace
