// The program's message and input boxes with the longest texts it shows: each
// box, with the frame a window manager adds, lies in its screen's available
// area, and shows its whole text and its buttons. Run on the page tests'
// screen and on a laptop's, with and without a panel (the PagesDansLEcran
// runs of CMake).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <string>
#include <vector>

#include "app/mes_lieux.h"
#include "platform/qt/formulaire.h"
#include "platform/qt/plateforme_qt.h"
#include "skymap/page9.h"
#include "support/qt/controles_entiers.h"
#include "tools/point_deux_astres.h"

namespace {

struct Boite {
    const char* quoi;
    bool question;  // an input box
    std::string texte, titre;
};

// Twenty-one unreadable lines of a place file, each long (its quotation is
// cut at sixty characters): the message names twenty and counts the others.
std::string LieuxIllisibles() {
    std::vector<LigneLieuNonLue> lignes;
    for (std::size_t i = 1; i <= 21; ++i)
        lignes.push_back({i * 3, "\"Un lieu au nom très long, très très long, plus long que la ligne\",\"48°75'\",\"2\"",
                          " : la latitude n'est pas un nombre"});
    return MessageLignesNonLues(
        "/home/utilisateur/Documents/Cadrans solaires/Fichiers_Umbrafex/Mes lieux préférés et leurs voisins.txt",
        lignes);
}

// While the next box waits for its answer: it is looked at (`vue`, and
// `defauts` what is cut in it), its picture saved as the `numero`th, then
// closed.
void ExaminerLaProchaineBoite(const QRect& zone, const QString& dossier, int& numero, QStringList& defauts,
                              bool& vue) {
    QTimer::singleShot(0, [&zone, &dossier, &numero, &defauts, &vue] {
        auto* boite = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!boite) return;
        vue = true;
        defauts = FenetreCoupee(*boite, zone);
        boite->grab().save(dossier + QStringLiteral("/boite_%1.png").arg(++numero));
        boite->reject();
    });
}

}  // namespace

TEST(PagesDansLEcran, BoitesDesPlusLongsTextesEntieres) {
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    const std::vector<Boite> boites = {
        {"place file", false, LieuxIllisibles(), " Mon fichier"},
        {"sky map help", false, TexteAideCarte(), ""},
        {"sky map start", false, TexteDemarrer(), ""},
        {"example of a fix", false, MessageExemplePoint(3), TitreExemplePoint},
        // The longest questions: a line of 163 characters, and lines parted by
        // a lone carriage return.
        {"prayer norms", true,
         " Division de l'unité (homme, style droit.)  dont la longueur de l'ombre est augmentée depuis midi  pour le "
         "DOHR (ou ZUHR) ?  (8e, 16e, 32e, 64e, 128e, 256e, 512e.)",
         "DOHR (midi) "},
        {"quarter ellipse", true,
         " Avant aplatissement, angle méridienne / équinoxiale\r 35° -> 1.428\r 45° -> 1\r 55° -> 0.70\rVoulez-vous le "
         "style intégré en forme de quart d'ellipse ? \r Coeficient : ",
         "Coefficient de  0.175 (80°) à 5.7 (10°) : "},
    };
    // Each box's picture in the build folder, beside the pages'.
    const QString dossier = QDir::current().absoluteFilePath(
        QStringLiteral("captures/ecran_%1x%2").arg(zone.width()).arg(zone.height()));
    QDir().mkpath(dossier);
    int numero = 0;
    DialoguesQt dialogues;
    for (const Boite& b : boites) {
        SCOPED_TRACE(b.quoi);
        QStringList defauts;
        bool vue = false;
        ExaminerLaProchaineBoite(zone, dossier, numero, defauts, vue);
        if (b.question) dialogues.InputBox(b.texte, b.titre, "1");
        else dialogues.MsgBox(b.texte, Boutons::OK, b.titre);
        ASSERT_TRUE(vue);
        for (const QString& d : defauts) ADD_FAILURE() << d.toStdString();
    }

    // The printer's windows: the page set-up (paper and orientation), and the
    // print dialog where no printer is installed.
    ImprimanteQt imprimante;
    for (const char* quoi : {"page set-up", "print dialog"}) {
        SCOPED_TRACE(quoi);
        QStringList defauts;
        bool vue = false;
        ExaminerLaProchaineBoite(zone, dossier, numero, defauts, vue);
        if (std::string(quoi) == "page set-up") {
            imprimante.ConfigurerImpression();
        } else if (imprimante.Commencer(false, "essai")) {
            imprimante.Terminer();
        }
        if (!vue) continue;  // a printer installed: no print dialog
        // Qt's own dialogs: their fields are their own (a long path scrolls
        // in its box); they lie whole on the screen, every control in view.
        for (const QString& d : defauts)
            if (!d.contains(QStringLiteral(": text \""))) ADD_FAILURE() << d.toStdString();
    }
}
