#pragma once
// A bench for the tests of page 5: the program's pages (page 1 and 3, the
// catalogue's pages 4 and 6, page 5) on a scripted state in a fresh working
// directory that holds a saved set-up (Paris, type 700, south-east wall).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "app/banc_pages.h"
#include "app/demarrage.h"
#include "app/parametres.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "dial/page5.h"

namespace banc_page5 {

inline const std::string QuestionCommit = " La déclinaison gnomonique \r\n  et l'inclnaison sont-elles correctes ? ";
inline const std::string Remplir = " Remplir les champs de droite";

// The unit box's prompt for a unit name.
inline std::string BoiteUnite(const std::string& nom) {
    return " Donner la valeur du segment pris\r\n  pour unité en millimètres : \r\n Pour ce type de cadrans : " + nom;
}

struct Banc : banc::Banc {
    std::unique_ptr<PagesCatalogue> catalogue;
    std::unique_ptr<PagesCadran> cadran;

    Banc() {
        Constantes(e);  // the catalogues
        // The saved set-up in force, as the start's read leaves it.
        Parametres_Lire(e);
        catalogue = EnregistrerPagesCatalogue(pages, actions);
        cadran = EnregistrerPageParametres(pages, actions);
    }

    // Page 5, shown (made with its load step at its first use).
    Form5& P5() {
        cadran->MontrerPage5();
        Form5& p = cadran->Page5();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&p));
        return p;
    }

    // Page 5 with its plane boxes and type set, ready for a commit.
    Form5& Remplie(int type, const std::string& lat, const std::string& dg, const std::string& z,
                   const std::string& lieu = "Paris") {
        Form5& p = P5();
        e.cadran.Typca = type;
        p.EcrireTexte("Text1", lat);
        p.EcrireTexte("Text2", "-2.33722");
        p.EcrireTexte("Text3", dg);
        p.EcrireTexte("Text4", z);
        p.EcrireTexte("Text5", lieu);
        return p;
    }

    std::optional<Parametres22> Lu() const { return LireParametres(Parametres()); }
};

// No number box of the page shows a value that is not a number.
inline void SansNonNombre(Formulaire& p) {
    for (int i = 1; i <= 23; ++i) {
        if (i == 5 || i == 20 || i == 21) continue;  // place, type and constraint texts
        const std::string t = p.LireTexte("Text" + std::to_string(i));
        for (const char* mauvais : {"nan", "NaN", "inf", "Inf"})
            EXPECT_EQ(t.find(mauvais), std::string::npos) << "Text" << i << " : " << t;
    }
}

}  // namespace banc_page5
