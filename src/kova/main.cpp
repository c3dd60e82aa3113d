// KOVA: the bifilar-dial plotter. The dialogue runs in its own thread so that
// the window stays responsive while a dial is drawn; the program ends, with
// status 0, when the dialogue ends from its menu.
#include <QApplication>
#include <thread>

#include "kova/kova.h"
#include "kova/qt_fenetre.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kova::TraduireQtEnFrancais(app);
  kova::FenetreQt fenetre;
  std::thread programme([&app, &fenetre] {
    kova::Kova k(fenetre);
    const int statut = k.main();
    QMetaObject::invokeMethod(&app, [statut] { QCoreApplication::exit(statut); }, Qt::QueuedConnection);
  });
  const int statut = app.exec();
  programme.join();
  return statut;
}
