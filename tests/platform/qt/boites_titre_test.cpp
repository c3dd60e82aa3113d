// The program's message and input boxes are wide enough for their whole title,
// however short their text: a window manager cuts a title longer than its bar.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt/plateforme_qt.h"

namespace {

TEST(BoitesQt, AssezLargesPourLeurTitre) {
    DialoguesQt dialogues;
    const QString titre = QStringLiteral("Colonnes médiannes");
    struct Cas {
        const char* quoi;
        bool saisie;
    };
    for (const Cas c : {Cas{"input box", true}, Cas{"message box", false}}) {
        int largeur = 0;
        QString vu;
        // While the box waits for its answer: its width is read, then it is closed.
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(boite, nullptr);
            vu = boite->windowTitle();
            largeur = boite->frameGeometry().width();
            boite->reject();
        });
        if (c.saisie) dialogues.InputBox(" 1", titre.toStdString(), "1");
        else dialogues.MsgBox(" 1", Boutons::OK, titre.toStdString());
        EXPECT_EQ(vu, titre) << c.quoi;
        EXPECT_GE(largeur, LargeurPourLeTitre(titre)) << c.quoi;
        EXPECT_GT(LargeurPourLeTitre(titre), QFontMetrics(QApplication::font()).horizontalAdvance(titre)) << c.quoi;
    }
}

}  // namespace
