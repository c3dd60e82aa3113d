#pragma once
// A bench for the sky map's page tests: page 1, page 3 and the map's pages on
// the scripted platform, a screen of a fixed size, the clock of page 1's
// bench (12 December 2026, 10 h 30 UT) and the place "Paris" of the town
// table in force. Pages unloaded by a test are deleted with the bench.
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>

#include "app/banc_pages.h"
#include "platform/qt/plateforme_qt.h"
#include "skymap/carte_ciel_page.h"
#include "skymap/page10.h"
#include "skymap/page9.h"

namespace banc_ciel_pages {

using namespace banc;

struct BancCiel : Banc {
    std::unique_ptr<PagesCarteCiel> ciel;

    explicit BancCiel(double largeurPx = 1920, double hauteurPx = 1080) {
        t.systeme.ecran = {largeurPx * 15, hauteurPx * 15};
        ciel = EnregistrerPagesCiel(pages, actions);
    }
    ~BancCiel() {
        ciel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form9& P9() { return ciel->Page9(); }
    Form10& P10() { return ciel->Page10(); }

    // The map opened as page 3's request 17 opens it, at this epoch (page
    // 1's load, which reads the clock, comes first).
    void Ouvrir(const std::string& jour = "12", const std::string& mois = "12", const std::string& an = "2026",
                const std::string& heure = "22", const std::string& minutes = "0") {
        P1();
        e.reglages.EpoqueEnVigueur =
            EpoqueDe(std::stod(an), std::stod(mois), std::stod(jour), std::stod(heure) + std::stod(minutes) / 60);
        ciel->CarteDuCiel();
    }

    // The picture's image, as the page shows it.
    QImage Image() { return P9().Image("Picture1")->Image(); }
};

// A click on a control, as the user makes it.
inline void Cliquer(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2)); }

// A click on line i of a list.
inline void CliquerLigne(QListWidget* l, int i) {
    l->scrollToItem(l->item(i));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
}

inline QColor Teinte(long bbggrr) { return CouleurQt(bbggrr); }

// The colour a control is painted with.
inline QColor Fond(QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace banc_ciel_pages
