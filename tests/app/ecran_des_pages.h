#pragma once
// What the tests of the pages on their screen share: the program with its
// pages, told the whole screen's size, and the only controls let off the
// check that every control's text holds in it.
#include <QSize>
#include <QString>
#include <string>

#include "app/banc_pages.h"
#include "pages_du_programme.h"
#include "support/qt/ecran_essais.h"

namespace ecran_des_pages {

// The program's pages registered as main registers them, the scripted
// platform's screen the whole screen the program is shown on (pages 8, 9, 10
// and 12 take their size from it).
struct Programme : banc::Banc, PagesDuProgramme {
    Programme() {
        const QSize ecran = TailleEcranEntier();
        t.systeme.ecran = {ecran.width() * 15.0, ecran.height() * 15.0};
        EnregistrerTout(e, pages, actions);
    }
    ~Programme() { LibererTout(); }
};

// Page 10's colour swatches Command4 and Command12 carry their own names as
// captions, as the original's do, in 17 pixels: what they show is their
// colour. No other control is let off.
inline bool Pastille(const std::string& page, const QString& defaut) {
    return page == "Form10" &&
           (defaut.startsWith(QStringLiteral("Command4: text")) || defaut.startsWith(QStringLiteral("Command12: text")));
}

}  // namespace ecran_des_pages
