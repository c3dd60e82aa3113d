// Umbrafex: the program starts on its main window, page 1, after its load step.
#include <QApplication>
#include <QStyleFactory>

#include "app/actions_enregistrees.h"
#include "app/dispatch.h"
#include "app/page1.h"
#include "app/pages.h"
#include "catalogue/page4.h"
#include "core/etat.h"
#include "dial/calculs_xy.h"
#include "dial/page5.h"
#include "drawing/page7.h"
#include "drawing/page8.h"
#include "platform/qt/plateforme_qt.h"
#include "skymap/carte_ciel_page.h"
#include "tools/page2.h"
#include "tools/pages_navigation_page.h"

namespace {

// The actions that page 1 and page 3 reach by name. Each subsystem registers
// its reports and pages here, by an explicit call, as it lands; an action not
// registered answers that it is not available in this version.
void EnregistrerActions(TableActions& actions, Pages& pages) {
    EnregistrerActionsCalcul(actions);
    EnregistrerRapportsPage1(actions, pages);
    EnregistrerActionsDessin(actions, [&pages](const std::string& texte) { pages.ZoneRapport(texte); });
    EnregistrerDemonstrations(actions, pages.e);
    // The pages of later subsystems register here as they land.
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TraduireQtEnFrancais(app);
    PlateformeQt plateforme;
    Etat etat;
    etat.Brancher(plateforme.plateforme());
    EnregistrerGeometrieCadran(etat);
    EnregistrerGraphismes(etat);
    TableActions actions;
    Pages pages(etat, actions);
    EnregistrerActions(actions, pages);
    auto pagesCatalogue = EnregistrerPagesCatalogue(pages, actions);  // pages 4 and 6
    auto pageParametres = EnregistrerPageParametres(pages, actions);  // page 5
    auto pagesDessin = EnregistrerPageDessin(pages, actions);         // page 8
    auto pageComposition = EnregistrerPageComposition(pages, actions); // page 7
    auto pagesCiel = EnregistrerPagesCiel(pages, actions);            // pages 9 and 10
    auto pagePlanchette = EnregistrerPagePlanchette(pages, actions);  // page 2
    auto pagesNavigation = EnregistrerPagesNavigation(pages, actions);  // pages 11, 12 and 13
    pages.Page1().show();
    return app.exec();
}
