// Umbrafex: the program starts on its main window.
#include <QApplication>
#include <QLabel>

#include "core/etat.h"
#include "platform/qt/plateforme_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    PlateformeQt plateforme;
    Etat etat;
    etat.Brancher(plateforme.plateforme());
    QLabel fenetre(QStringLiteral("Umbrafex"));
    fenetre.setWindowTitle(QStringLiteral("Umbrafex"));
    fenetre.resize(400, 200);
    fenetre.show();
    return app.exec();
}
