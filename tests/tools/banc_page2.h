#pragma once
// A bench for page 2's tests: page 1, page 3 and page 2 on the scripted
// platform (page 1's bench: Paris saved, the clock at 12 December 2026,
// 10 h 30 UT), and helpers that fill page 2's reading.
#include <QCoreApplication>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>
#include <string>

#include "app/banc_pages.h"
#include "tools/page2.h"
#include "tools/planchette.h"
#include "tools/ombre_essai.h"

namespace banc_page2 {

using namespace banc;
using namespace ombre_essai;

struct BancPlanchette : Banc {
    std::unique_ptr<PagesPlanchette> planchette;

    // Page 1 is made first, with its load step, as the program starts.
    BancPlanchette() {
        planchette = EnregistrerPagePlanchette(pages, actions);
        P1();
    }
    ~BancPlanchette() {
        planchette.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Form2& P2() { return planchette->Page2(); }

    // The date, hour and place of a reading typed on page 2.
    void Instant(const std::string& jour, const std::string& mois, const std::string& an, const std::string& heure,
                 const std::string& minutes, const std::string& secondes, const std::string& lat = " 46.2 N",
                 const std::string& lon = " -6.09 E") {
        Form2& p = P2();
        p.EcrireTexte("Text6", jour);
        p.EcrireTexte("Text7", mois);
        p.EcrireTexte("Text8", an);
        p.EcrireTexte("Text3", heure);
        p.EcrireTexte("Text4", minutes);
        p.EcrireTexte("Text5", secondes);
        p.EcrireTexte("Text9", lat);
        p.EcrireTexte("Text10", lon);
    }

    // A circle-board reading: radius, chord and side ("Option1" left,
    // "Option2" right, "Option3" not said).
    void Corde(const std::string& rayon, const std::string& corde, const char* cote) {
        Form2& p = P2();
        p.EcrireTexte("Text1", rayon);
        p.EcrireTexte("Text2", corde);
        p.Option(cote)->setChecked(true);
    }

    void Bedos(const std::string& x, const std::string& y, const std::string& style) {
        Form2& p = P2();
        p.EcrireTexte("Text17", x);
        p.EcrireTexte("Text18", y);
        p.EcrireTexte("Text19", style);
    }

    // The millimetre-sheet mode, chosen as the user does.
    void ModeFeuille() {
        Form2& p = P2();
        p.Command11_Click();
        QTest::mouseClick(p.Option("Option4"), Qt::LeftButton, {}, QPoint(4, p.Option("Option4")->height() / 2));
        ASSERT_TRUE(p.Option("Option4")->isChecked());
    }
};

inline std::string T(Formulaire& f, const std::string& nom) { return f.LireTexte(nom); }
inline void Cliquer(Formulaire& f, const std::string& nom) { QTest::mouseClick(f.Bouton(nom), Qt::LeftButton); }

}  // namespace banc_page2
