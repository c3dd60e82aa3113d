// The README's quick start, followed as a new user would with the actions the
// program registers: every caption it names is on a page (pages 1, 3, 4, 5
// and 6), and its steps give the yearly Moon table of a town and the dial
// types.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "app/actions_enregistrees.h"
#include "app/page3.h"
#include "banc_pages.h"
#include "catalogue/banc_catalogue.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "dial/page5.h"

namespace {

using banc::Banc;
using banc::Question;

// The texts between backquotes in the README's quick start that name a
// caption (commands and links left out).
std::vector<std::string> LegendesDuDemarrageRapide() {
    std::ifstream f(std::string(UMBRAFEX_SOURCES) + "/README.md");
    std::string texte, l;
    bool dedans = false;
    while (std::getline(f, l)) {
        if (l.rfind("## ", 0) == 0) dedans = l == "## Quick start";
        else if (dedans) texte += l + "\n";
    }
    // A caption may run over two lines of the README: its line break is a blank.
    std::vector<std::string> legendes;
    for (std::size_t i = texte.find('`'); i != std::string::npos; i = texte.find('`', i + 1)) {
        const std::size_t fin = texte.find('`', i + 1);
        if (fin == std::string::npos) break;
        std::string legende = texte.substr(i + 1, fin - i - 1);
        for (char& c : legende)
            if (c == '\n') c = ' ';
        if (legende.rfind("./", 0) != 0) legendes.push_back(legende);
        i = fin;
    }
    return legendes;
}

// The quick start's steps are numbered 1, 2, 3... each once, in order.
TEST(DemarrageRapide, EtapesNumeroteesDansLOrdre) {
    std::ifstream f(std::string(UMBRAFEX_SOURCES) + "/README.md");
    std::string l;
    bool dedans = false;
    std::vector<int> numeros;
    while (std::getline(f, l)) {
        if (l.rfind("## ", 0) == 0) dedans = l == "## Quick start";
        else if (dedans && !l.empty() && std::isdigit(static_cast<unsigned char>(l[0])))
            numeros.push_back(std::stoi(l));
    }
    ASSERT_GE(numeros.size(), 4u);
    for (std::size_t i = 0; i < numeros.size(); ++i) EXPECT_EQ(numeros[i], static_cast<int>(i) + 1);
}

TEST(DemarrageRapide, LesLegendesCiteesSontSurLesPages) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    auto catalogue = EnregistrerPagesCatalogue(b.pages, b.actions);
    auto cadran = EnregistrerPageParametres(b.pages, b.actions);
    std::vector<std::string> legendes;
    Form1& p1 = b.P1();
    for (const std::string& n : p1.NomsMenus()) legendes.push_back(p1.Menu(n)->text().toStdString());
    b.P1().Menu("Mnu_Table_Lune_Annuelle")->trigger();  // page 3's big button reads the request
    for (Formulaire* f : {static_cast<Formulaire*>(&p1), static_cast<Formulaire*>(&b.P3()),
                          static_cast<Formulaire*>(&catalogue->Page4()), static_cast<Formulaire*>(&cadran->Page5()),
                          static_cast<Formulaire*>(&catalogue->Page6())})
        for (QPushButton* bt : f->findChildren<QPushButton*>()) legendes.push_back(bt->text().toStdString());
    const auto cites = LegendesDuDemarrageRapide();
    ASSERT_GE(cites.size(), 8u);
    for (const std::string& c : cites) {
        bool trouvee = false;
        for (const std::string& l : legendes) trouvee = trouvee || l.find(c) != std::string::npos;
        EXPECT_TRUE(trouvee) << '"' << c << '"';
    }
}

TEST(DemarrageRapide, TableAnnuelleDeLaLuneDUneVille) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    auto catalogue = EnregistrerPagesCatalogue(b.pages, b.actions);
    b.P1().Menu("Mnu_Table_Lune_Annuelle")->trigger();
    Form3& p3 = b.P3();
    p3.Command5_Click();
    ComboOuvert* villes = p3.ComboO("Combo1");
    for (int i = 0; i < villes->Liste()->count(); ++i)
        if (villes->Liste()->item(i)->text() == QStringLiteral("Nice")) villes->Choisir(i);
    ASSERT_EQ(b.e.lieu.Lieu, "Nice");
    b.t.dialogues.Message(Question, Reponse::Oui).SaisieContenant("année bissextile", "2027");
    QTest::mouseClick(p3.Bouton("Command13"), Qt::LeftButton);
    const std::string zone = b.P1().LireTexte("RichTextBox1");
    EXPECT_NE(zone.find(" Table de Lune "), std::string::npos);
    EXPECT_NE(zone.find(" Lieu : Nice"), std::string::npos);
    EXPECT_NE(zone.find("Di.10.1.2027"), std::string::npos);
}

TEST(DemarrageRapide, TypesDeCadrans) {
    Banc b;
    EnregistrerActionsCalcul(b.actions);
    auto catalogue = EnregistrerPagesCatalogue(b.pages, b.actions);
    Form1& p1 = b.P1();
    QTest::mouseClick(p1.Bouton("Command9"), Qt::LeftButton);
    Form4& p4 = catalogue->Page4();
    ASSERT_TRUE(p4.isVisible());
    banc_catalogue::CliquerOption(p4, "Option1");
    banc_catalogue::CliquerLigne(p4.Liste("List1"), banc_catalogue::LigneDuNumero(p4.Lignes(), 710));
    QTest::mouseClick(p4.Bouton("Command4"), Qt::LeftButton);
    EXPECT_EQ(b.P1().LireTexte("RichTextBox1").rfind(" \r\n  710 : ", 0), 0u);
    EXPECT_EQ(b.e.cadran.Typca, 710);
    p1.Menu("Mnu_Liste_Cadrans")->trigger();
    EXPECT_NE(b.P1().LireTexte("RichTextBox1").find(" Système de classification utilisé pour Umbrafex."),
              std::string::npos);
    // The list of what the type can draw.
    QTest::mouseClick(p1.Bouton("Command7"), Qt::LeftButton);
    EXPECT_TRUE(catalogue->Page6().isVisible());
    EXPECT_GT(catalogue->Page6().NombreLignes(), 10);
}

}  // namespace
