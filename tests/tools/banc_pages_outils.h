#pragma once
// A bench for the tests of pages 11 and 13: page 1, page 3 and the two pages
// on the scripted platform (page 1's bench: Paris saved, the clock at 12
// December 2026, 10 h 30 UT), the computing actions registered, and helpers
// for page 3's place and the clicks.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include <memory>
#include <string>

#include "app/banc_pages.h"
#include "tools/pages_navigation_page.h"

namespace banc_outils {

using namespace banc;

struct BancOutils : Banc {
    std::unique_ptr<PagesNavigation> navigation;

    // Page 1 is made first, with its load step, as the program starts.
    BancOutils() {
        EnregistrerActionsCalcul(actions);
        navigation = EnregistrerPagesNavigation(pages, actions);
        P1();
    }
    ~BancOutils() {
        navigation.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form11& P11() { return navigation->Page11(); }
    Form13& P13() { return navigation->Page13(); }

    // Page 3's place, typed with its letters.
    void Lieu3(const std::string& latitude, const std::string& longitude, const std::string& nom) {
        Form3& p = P3();
        p.EcrireTexte("Text12", latitude);
        p.EcrireTexte("Text13", longitude);
        p.EcrireTexte("Text14", nom);
    }
    // Page 3's confirm button answered Yes (and the almucantar question of
    // the orientation table answered `almicantarat` when given).
    void Confirmer3(const char* almicantarat = nullptr) {
        t.dialogues.Message(Question, Reponse::Oui);
        if (almicantarat) t.dialogues.Saisie(" Almicantarat  du haut   de la montagne ? ", almicantarat);
        P3().Command13_Click();
    }
};

inline std::string T(Formulaire& f, const std::string& nom) { return f.LireTexte(nom); }
inline void Cliquer(Formulaire& f, const std::string& nom) { QTest::mouseClick(f.Bouton(nom), Qt::LeftButton); }

// A click on the line of a list that holds `texte`; false when none does.
inline bool CliquerLigne(QListWidget* l, const std::string& texte) {
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->text().toStdString() != texte) continue;
        l->scrollToItem(l->item(i));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
        return true;
    }
    return false;
}

}  // namespace banc_outils
