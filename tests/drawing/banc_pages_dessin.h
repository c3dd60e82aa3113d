#pragma once
// What the page tests of pages 7 and 8 start from: the scripted platform on
// a screen of the given size, a data folder in a fresh directory, the
// start-up defaults (type 700 at Paris, 60 %), the dial geometry and the
// graphism driver's roads registered as the program registers them, and an
// empty table of actions.
#include <QTest>
#include <filesystem>
#include <string>

#include "app/actions_enregistrees.h"
#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "banc_dessin.h"
#include "core/etat.h"
#include "dial/calculs_xy.h"
#include "drawing/page8.h"
#include "support/plateforme_scriptee.h"

struct BancPagesDessin {
    EtatDeTest t;
    Etat& e = t.e;
    DossierTemporaire dossier;
    TableActions actions;

    explicit BancPagesDessin(TailleEcran ecran) {
        t.systeme.ecran = ecran;
        std::filesystem::create_directories(dossier.Donnees());
        AdresseSurDisqueDur(e, dossier.Chemin());
        Constantes(e);
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
    }
};

using banc_dessin::EnregistrementXY;

// Page 8 made, shown and exposed.
inline Form8& Page8Montree(PagesDessin& pages) {
    Form8& p = pages.Page8();
    if (!p.isVisible()) {
        pages.MontrerPage8();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p));
    }
    return p;
}
