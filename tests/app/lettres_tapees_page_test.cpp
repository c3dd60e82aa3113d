// A compass letter that a field refuses (against the sign typed, or of the
// other axis) is named in the refusal as the user typed it: a W stays a W,
// on every page that reads a latitude or a longitude, in decimal degrees or
// in degrees and minutes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "app/programme_frais.h"
#include "core/saisie_nombres.h"
#include "tools/page11.h"
#include "tools/page13.h"

namespace {

using namespace programme_frais;

struct Cas {
    std::string page, tape;
    std::string lettre;  // what the refusal says of the letter
    // Opens the page, types `tape` in its field and asks for its reading.
    std::function<void(Programme&, const std::string&)> taper;
};

void Page5(Programme& p, const char* champ, const std::string& tape) {
    p.P1().Bouton("Command12")->click();
    p.Evenements();
    Form5& f = p.cadran->Page5();
    f.EcrireTexte(champ, tape);
    f.Bouton("Command3")->click();
    p.Evenements();
}

}  // namespace

TEST(LettresTapees, LeRefusNommeLaLettreTapee) {
    const std::string contredit = "la lettre W contredit le signe tapé";
    const std::vector<Cas> cas = {
        {"page 5, longitude", "-2° 21' W", contredit, [](Programme& p, const std::string& t) { Page5(p, "Text2", t); }},
        {"page 5, longitude", "-2.35 w", contredit, [](Programme& p, const std::string& t) { Page5(p, "Text2", t); }},
        {"page 5, déclinaison du plan", "-28 (W)", contredit,
         [](Programme& p, const std::string& t) { Page5(p, "Text3", t); }},
        {"page 5, latitude", "48° 50' W", "la lettre W ne convient pas",
         [](Programme& p, const std::string& t) { Page5(p, "Text1", t); }},
        {"page 2, longitude", "-2° 21' W", contredit,
         [](Programme& p, const std::string& t) {
             p.Menu("MnuDg");
             Form2& f = p.planchette->Page2();
             f.Bouton("Command9")->click();  // the example: every other field filled
             f.EcrireTexte("Text10", t);
             f.Bouton("Command1")->click();
             p.Evenements();
         }},
        {"page 3, latitude", "48° 50' W", "la lettre W ne convient pas",
         [](Programme& p, const std::string& t) {
             p.P1().Bouton("Command6")->click();
             p.Evenements();
             Form3& f = p.pages.Page3();
             f.EcrireTexte("Text12", t);
             f.Bouton("Command9")->click();
             p.Evenements();
         }},
        {"page 11, longitude", "-2° 21' W", contredit,
         [](Programme& p, const std::string& t) {
             p.Requete("Mnu_Conversions");
             Form11* f = p.navigation->Page11Chargee();
             ASSERT_TRUE(f);
             f->EcrireTexte("Text5", t);
             f->Bouton("Command3")->click();
             p.Evenements();
         }},
        {"page 13, longitude", "-2° 21' W", contredit,
         [](Programme& p, const std::string& t) {
             p.Menu("MnuP13");
             Form13* f = p.navigation->Page13Chargee();
             ASSERT_TRUE(f);
             for (const char* champ : {"Text1", "Text3", "Text4"}) f->EcrireTexte(champ, "10");
             f->EcrireTexte("Text2", t);
             f->Bouton("Command5")->click();
             p.Evenements();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.page + " : « " + c.tape + " »");
        Programme p;
        p.d.vues.clear();
        c.taper(p, c.tape);
        std::vector<std::string> refus;
        for (const std::string& b : p.d.vues)
            if (b.find("« " + c.tape + " »") != std::string::npos) refus.push_back(b);
        EXPECT_EQ(refus.size(), 1u);
        for (const std::string& r : refus)
            EXPECT_NE(r.find("« " + c.tape + " » : " + c.lettre), std::string::npos) << r;
    }
}
