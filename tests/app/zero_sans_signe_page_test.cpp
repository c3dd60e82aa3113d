// Zero is shown without a sign: after the actions that show zeros (a
// horizontal plane committed on page 5, page 6's express drawing onto page 8
// with no offset, page 7 filled, the star tables with the vernal point of
// magnitude 0), no page's field, label, button, frame, list or report area,
// and no box, shows a "-0" or "+0" (nor "-0°", "-0.000"); a signed zero of
// degrees or hours followed by its minutes ("-0° 30'", "-0h 14m") is a
// negative angle, not a zero. The point file keeps its records as written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "banc_pages.h"
#include "catalogue/banc_catalogue.h"
#include "catalogue/page6.h"
#include "dial/page5.h"
#include "dialogues_proposition.h"
#include "drawing/fichier_xy.h"
#include "pages_du_programme.h"

namespace {

// Every box answered with its proposal, its texts kept.
class DialoguesGardes final : public Dialogues {
public:
    std::vector<std::string> textes;
    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        textes.insert(textes.end(), {prompt, titre});
        return proposition_.MsgBox(prompt, boutons, titre);
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        textes.insert(textes.end(), {prompt, titre, defaut});
        return proposition_.InputBox(prompt, titre, defaut);
    }

private:
    DialoguesProposition proposition_;
};

bool Lettre(unsigned char c) { return std::isalnum(c) || c == '.' || c == ',' || c >= 0x80; }

// The signed zeros of a text, each with what surrounds it.
std::vector<std::string> ZerosSignes(const std::string& t) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != '-' && t[i] != '+') continue;
        if (i > 0 && Lettre(static_cast<unsigned char>(t[i - 1]))) continue;
        std::size_t j = i + 1;
        const std::size_t debut = j;
        while (j < t.size() && t[j] == '0') ++j;
        if (j == debut) continue;
        if (j < t.size() && (t[j] == '.' || t[j] == ',')) {
            ++j;
            while (j < t.size() && t[j] == '0') ++j;
        }
        if (j < t.size() && std::isdigit(static_cast<unsigned char>(t[j]))) continue;
        // Degrees or hours followed by their minutes: a negative angle.
        std::size_t k = j;
        if (t.compare(k, 2, "°") == 0) k += 2;
        else if (t.compare(k, 2, "mn") == 0) k += 2;
        else if (k < t.size() && t[k] == 'h') ++k;
        if (k > j) {
            while (k < t.size() && t[k] == ' ') ++k;
            if (k < t.size() && std::isdigit(static_cast<unsigned char>(t[k]))) continue;
        }
        r.push_back(t.substr(i > 20 ? i - 20 : 0, 40));
    }
    return r;
}

// What every page shows, and every box.
std::vector<std::string> SignesMontres(const DialoguesGardes& d, const std::string& rapport) {
    std::vector<std::string> textes = d.textes;
    textes.push_back(rapport);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = qobject_cast<Formulaire*>(w);
        if (!f) continue;
        textes.push_back(f->windowTitle().toStdString());
        for (QLineEdit* l : f->findChildren<QLineEdit*>()) textes.push_back(l->text().toStdString());
        for (QLabel* l : f->findChildren<QLabel*>()) textes.push_back(l->text().toStdString());
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) textes.push_back(b->text().toStdString());
        for (QGroupBox* g : f->findChildren<QGroupBox*>()) textes.push_back(g->title().toStdString());
        for (QTextEdit* z : f->findChildren<QTextEdit*>()) textes.push_back(z->toPlainText().toStdString());
        for (QListWidget* l : f->findChildren<QListWidget*>())
            for (int i = 0; i < l->count(); ++i) textes.push_back(l->item(i)->text().toStdString());
    }
    std::vector<std::string> r;
    for (const std::string& t : textes)
        for (const std::string& z : ZerosSignes(t)) r.push_back(z);
    return r;
}

TEST(ZeroSansSigne, LeMotifDesZerosSignes) {
    struct Cas {
        const char* texte;
        std::size_t zeros;
    };
    const Cas cas[] = {
        {" Dg = -0°,  Z = -0°", 2}, {" x = -0 mm,  y = +0 mm", 2}, {"Sigma +0", 1}, {"-0.000", 1},
        {" Temps de calcul : -0secondes", 1}, {"-0° O", 1},      {"-0° 30'", 0},   {" -0h 14m ", 0},
        {"-0.5", 0},  {"+0.25", 0}, {"12/12/2026-0", 0}, {" 0", 0}, {"-10", 0}, {"UT+0", 0},
    };
    for (const Cas& c : cas) EXPECT_EQ(ZerosSignes(c.texte).size(), c.zeros) << c.texte;
}

TEST(ZeroSansSigne, SurLesPagesEtDansLesBoites) {
    banc::Banc b;
    PagesDuProgramme p;
    p.EnregistrerTout(b.e, b.pages, b.actions);
    DialoguesGardes d;
    b.e.ui = &d;
    b.e.dimensions.Decalage_X = 0;
    b.e.dimensions.Decalage_Y = 0;
    b.pages.Page1().show();

    struct Cas {
        const char* quoi;
        std::function<void()> action;
    };
    const Cas cas[] = {
        {"page 5: a horizontal plane committed",
         [&] {
             p.cadran->MontrerPage5();
             Form5& p5 = p.cadran->Page5();
             for (const auto& [boite, valeur] : {std::pair<const char*, const char*>{"Text1", "48.83"},
                                                 {"Text2", "0"}, {"Text3", "0"}, {"Text4", "0"}})
                 p5.EcrireTexte(boite, valeur);
             p5.Command3_Click();
         }},
        {"pages 6 and 8: the express drawing",
         [&] {
             p.cadran->Page5().Command5_Click();
             Form6& p6 = p.catalogue->Page6();
             p6.Cocher(banc_catalogue::LigneDuNumero(p6.Lignes(), 3030), true);
             p6.Command9_Click();
             ASSERT_TRUE(p.dessin->Page8Chargee());
         }},
        {"page 7", [&] { b.actions.Executer(b.e, ActionCatalogue::Page7Remplie); }},
        {"the bright stars' table",
         [&] {
             b.actions.Executer(b.e, "Table_Etoiles_Brillantes");
             b.pages.ZoneRapport(b.e.rapport.TexteRapport);
         }},
    };
    for (const Cas& c : cas) {
        c.action();
        QApplication::processEvents();
        for (const std::string& z : SignesMontres(d, b.e.rapport.TexteRapport)) ADD_FAILURE() << c.quoi << ": [" << z << "]";
    }
    // The plane drawn is the horizontal one, and the point file keeps the
    // sign of its zeros.
    EXPECT_EQ(b.e.plan.Z, 0);
    EXPECT_NE(LireTout(Fichier_XY(b.e)).find("-0,"), std::string::npos);
    b.e.ui = &b.t.dialogues;
    p.LibererTout();
}

}  // namespace
