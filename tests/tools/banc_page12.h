#pragma once
// A bench for page 12's tests: page 1 and page 3 on the scripted platform
// (page 1's bench: Paris saved, the clock at 12 December 2026, 10 h 30 UT),
// the computing actions, and page 12 registered.
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <string>

#include "app/banc_pages.h"
#include "tools/page12.h"

namespace banc_page12 {

using namespace banc;

struct BancPoint : Banc {
    std::unique_ptr<PagesPoint> point;

    BancPoint() {
        EnregistrerActionsCalcul(actions);
        point = EnregistrerPagePoint(pages, actions);
        P1();
    }
    ~BancPoint() {
        point.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form12& P12() { return point->Page12(); }

    // The six fields of the two bodies.
    void Champs(const std::array<std::string, 6>& v) {
        for (std::size_t i = 0; i < v.size(); ++i) P12().EcrireTexte("Text" + std::to_string(i + 1), v[i]);
    }
    void Cote(int cote) { P12().Option(cote > 0 ? "Option1" : "Option2")->setChecked(true); }
};

inline void Cliquer(Formulaire& f, const std::string& nom) { QTest::mouseClick(f.Bouton(nom), Qt::LeftButton); }

}  // namespace banc_page12
