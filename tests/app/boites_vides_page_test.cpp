// Every page as the program makes it (each registered as main registers it,
// made by its holder with its load step): no text box, text area or combo box
// shows its own control name ("Text5", "Txt8", "RichTextBox1", "Combo1",
// "700  Text 2"...) where a value or a report belongs. A box that holds
// nothing yet is empty.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "dial/calculs_xy.h"
#include "dial/page5.h"
#include "drawing/page7.h"
#include "drawing/page8.h"
#include "skymap/carte_ciel_page.h"
#include "skymap/page10.h"
#include "skymap/page9.h"
#include "tools/page11.h"
#include "tools/page12.h"
#include "tools/page13.h"
#include "tools/page2.h"
#include "tools/pages_navigation_page.h"
#include "pages_du_programme.h"

namespace {

// The program's pages registered as main registers them, on page 1's bench
// (Paris saved, type 700, a fixed clock).
struct Programme : banc::Banc, PagesDuProgramme {

    Programme() {
        EnregistrerTout(e, pages, actions);
    }
    ~Programme() {
        LibererTout();
    }
};

// Lower case, without blanks: "  X  Txt17" gives "xtxt17".
std::string Serre(const QString& t) {
    QString r = t.toLower();
    r.remove(QRegularExpression(QStringLiteral("\\s")));
    return r.toStdString();
}

// The forms of a control's own name that a box may show: "Text12" as
// "text12" or "txt12" (blanks ignored), "RichTextBox1", "Combo1".
std::vector<std::string> FormesDuNom(const QString& nom) {
    std::vector<std::string> formes{Serre(nom)};
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^Text(\\d+)$")).match(nom);
    if (m.hasMatch()) formes.push_back("txt" + m.captured(1).toStdString());
    return formes;
}

}  // namespace

TEST(BoitesVides, AucuneBoiteNeMontreSonNomAuDepart) {
    Programme p;
    const auto pages = p.ToutesLesPages(p.pages);
    // Page 6's bold instruction line is a caption of the page, written so.
    const std::set<std::pair<std::string, std::string>> legendes = {{"Form6", "Text7"}};

    int boites = 0;
    for (const auto& [nomPage, obtenir] : pages) {
        Formulaire& f = obtenir();
        std::vector<std::pair<QString, QString>> textes;  // control name, text shown
        for (QLineEdit* t : f.findChildren<QLineEdit*>())
            if (!t->objectName().isEmpty()) textes.emplace_back(t->objectName(), t->text());
        for (ZoneTexte* z : f.findChildren<ZoneTexte*>())
            textes.emplace_back(z->objectName(), QString::fromStdString(z->Lire()));
        for (ComboOuvert* c : f.findChildren<ComboOuvert*>())
            textes.emplace_back(c->objectName(), QString::fromStdString(c->Texte()));
        for (QComboBox* c : f.findChildren<QComboBox*>()) textes.emplace_back(c->objectName(), c->currentText());
        for (const auto& [nom, texte] : textes) {
            ++boites;
            const std::string montre = Serre(texte);
            bool sonNom = false;
            for (const std::string& forme : FormesDuNom(nom)) sonNom = sonNom || montre.find(forme) != std::string::npos;
            if (legendes.count({nomPage, nom.toStdString()})) {
                EXPECT_TRUE(sonNom) << nomPage << "." << nom.toStdString() << " : the caption as written";
                continue;
            }
            EXPECT_FALSE(sonNom) << nomPage << "." << nom.toStdString() << " shows [" << texte.toStdString() << "]";
        }
    }
    EXPECT_GT(boites, 100);
}
