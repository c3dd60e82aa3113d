// The program's Qt boxes in French: the standard buttons of a question box
// and the print dialog, through Qt's own translations.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/qt/plateforme_qt.h"

namespace {

// Qt's translations for this test only: the others keep Qt's own texts.
struct EnFrancais {
    EnFrancais() { installees = TraduireQtEnFrancais(*qApp); }
    ~EnFrancais() {
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(QLocale::c());
    }
    bool installees = false;
};

TEST(Traductions, BoutonsDUneQuestionEnFrancais) {
    EnFrancais fr;
    ASSERT_TRUE(fr.installees) << "Qt's French translations (qt6-translations-l10n) are installed by the scripts";
    DialoguesQt dialogues;
    std::vector<std::string> textes;
    // While the box waits for its answer: its buttons are read, then No is clicked.
    QTimer::singleShot(0, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        for (QAbstractButton* b : boite->buttons()) textes.push_back(b->text().remove('&').toStdString());
        boite->button(QMessageBox::No)->click();
    });
    const int r = dialogues.MsgBox(" Voulons-nous effacer le fichier xy ? ", Boutons::OuiNonAnnuler, "Oui / Non ? ");
    EXPECT_EQ(r, Reponse::Non);
    std::sort(textes.begin(), textes.end());
    EXPECT_EQ(textes, (std::vector<std::string>{"Annuler", "Non", "Oui"}));
}

TEST(Traductions, DialogueDImpressionEnFrancais) {
    EnFrancais fr;
    ASSERT_TRUE(fr.installees);
    QPrinter imprimante;
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog dialogue(&imprimante);
    EXPECT_EQ(dialogue.windowTitle().toStdString(), "Imprimer");
    // Its buttons too.
    bool annuler = false;
    for (QAbstractButton* b : dialogue.findChildren<QAbstractButton*>())
        annuler = annuler || b->text().remove('&') == QStringLiteral("Annuler");
    EXPECT_TRUE(annuler);
}

}  // namespace
