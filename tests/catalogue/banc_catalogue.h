#pragma once
// A bench for the tests of pages 4 and 6: the catalogue's pages on a scripted
// state, page 1 and page 3 stood in for by what they receive (page 1's report
// area is a text, the showings and the end of the program are counted), and
// the data folder in a fresh directory. Also the clicks on a list line and on
// an option button, as the user makes them.
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "catalogue/types_cadrans.h"
#include "drawing/fichier_xy.h"
#include "support/plateforme_scriptee.h"

namespace banc_catalogue {

// Page 4 of `pages`, shown (its load step run at its first use).
inline Form4& MontrerPage4(PagesCatalogue& pages) {
    Form4& p = pages.Page4();
    if (!p.isVisible()) {
        pages.MontrerPage4();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p));
    }
    return p;
}

struct Banc {
    EtatDeTest t;
    Etat& e = t.e;
    DossierTemporaire dossier;
    TableActions actions;
    std::string zone;  // page 1's report area
    int page1 = 0, page3 = 0, quitter = 0;
    std::unique_ptr<PagesCatalogue> pages;

    Banc() {
        std::filesystem::create_directories(dossier.Donnees());
        AdresseSurDisqueDur(e, dossier.Chemin());
        Constantes(e);  // catalogues and first-start defaults: type 700
        LiensPages l;
        l.ZoneRapport = [this](const std::string& s) { zone = s; };
        l.LireZoneRapport = [this] { return zone; };
        l.MontrerPage1 = [this] { ++page1; };
        l.MontrerPage3 = [this] { ++page3; };
        l.Quitter = [this] { ++quitter; };
        pages = std::make_unique<PagesCatalogue>(e, actions, l);
        pages->Enregistrer(actions);
    }

    Form4& p4() { return MontrerPage4(*pages); }

    // Page 6 opened as page 1's scale button opens it, for the type `type`.
    Form6& Ouvrir(int type) {
        e.cadran.Typca = type;
        EXPECT_TRUE(actions.Executer(e, ActionPage::Page6Liste));
        Form6& p = pages->Page6();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p));
        return p;
    }

    std::filesystem::path FichierParametres() const { return dossier.Donnees() / "Paramètres.txt"; }
};

// The bench with the drawing's roads and actions as the program registers
// them (driver, point file, accessory drawings), page 8's drawing and
// labels stood in for, its drawings counted.
struct BancGraphismes : Banc {
    int dessins = 0;
    BancGraphismes() {
        EnregistrerGraphismes(e);
        EnregistrerActionsDessin(actions, [this](const std::string& t) { zone = t; });
        actions.Enregistrer(ActionPage::DessinPage8, [this](Etat&) { ++dessins; });
        actions.Enregistrer(ActionCatalogue::InscriptionsPage8, [](Etat&) {});
    }
    std::string Fichier() const { return LireTout(Fichier_XY(e)); }
};

// The index of the first line that begins with the number n, -1 when none does.
inline int LigneDuNumero(const std::vector<std::string>& lignes, int n) {
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Numero_De_Ligne(lignes[i]) == n) return static_cast<int>(i);
    return -1;
}

// A mouse click (or double click) on the text of line i.
inline void CliquerLigne(QListWidget* l, int i, bool double_clic = false) {
    ASSERT_GE(i, 0);
    ASSERT_LT(i, l->count());
    l->scrollToItem(l->item(i));
    const QPoint c = l->visualItemRect(l->item(i)).center();
    if (double_clic) QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, c);
    else QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, c);
}

// A mouse click on an option button of page 4 or page 6.
inline void CliquerOption(Formulaire& p, const std::string& nom) {
    QRadioButton* o = p.Option(nom);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    ASSERT_TRUE(o->isChecked()) << nom;
}

}  // namespace banc_catalogue
