// Main of the page tests: one QApplication for the whole run, made before the
// tests and destroyed after them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/qt/ecran_essais.h"

int main(int argc, char** argv) {
    QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    if (plateforme.isEmpty() || plateforme == "offscreen") {
        // The offscreen screen as large as a desk's, with room for every page
        // whole (a window is kept inside its screen): 2000 x 1400 pixels at 96
        // dpi; UMBRAFEX_ECRAN_ESSAIS ("1366x768", "1366x768-40" with a
        // panel) gives another size, for the tests of the pages' placement
        // on smaller screens (support/qt/ecran_essais.h).
        int largeur = 2000, hauteur = 1400;
        if (const EcranEssais ecran = LireEcranEssais(); !ecran.ecran.isEmpty()) {
            largeur = ecran.ecran.width();
            hauteur = ecran.ecran.height() - ecran.panneau;
        }
        const QString chemin = QDir::temp().filePath(QStringLiteral("umbrafex_ecran_essais_%1.json")
                                                         .arg(QCoreApplication::applicationPid()));
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(QStringLiteral(R"({"screens": [{"name": "Essais", "x": 0, "y": 0, "width": %1, "height": %2,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                        .arg(largeur)
                        .arg(hauteur)
                        .toUtf8());
            f.close();
            plateforme = "offscreen:configfile=" + chemin.toUtf8();
        } else {
            plateforme = "offscreen";
        }
    }
    qputenv("QT_QPA_PLATFORM", plateforme);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int r = RUN_ALL_TESTS();
    QFile::remove(QDir::temp().filePath(
        QStringLiteral("umbrafex_ecran_essais_%1.json").arg(QCoreApplication::applicationPid())));
    return r;
}
