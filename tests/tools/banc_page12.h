#pragma once
// A bench for page 12's tests: the bench of the navigation pages (page 1 and
// page 3 on the scripted platform, Paris saved, the clock at 12 December 2026,
// 10 h 30 UT, the computing actions registered) with page 12 and helpers for
// its fields.
#include <QRadioButton>

#include <array>
#include <string>

#include "tools/banc_pages_outils.h"
#include "tools/page12.h"

namespace banc_page12 {

using namespace banc_outils;

struct BancPoint : BancOutils {
    Form12& P12() { return navigation->Page12(); }

    // The six fields of the two bodies.
    void Champs(const std::array<std::string, 6>& v) {
        for (std::size_t i = 0; i < v.size(); ++i) P12().EcrireTexte("Text" + std::to_string(i + 1), v[i]);
    }
    void Cote(int cote) { P12().Option(cote > 0 ? "Option1" : "Option2")->setChecked(true); }
};

}  // namespace banc_page12
