// The README's quick start, followed as a new user would with the actions the
// program registers: every caption it names is on a page (pages 1, 3, 4, 5
// and 6), and its steps give the yearly Moon table of a town and the dial
// types, and its two dials the same point files in either order.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/actions_enregistrees.h"
#include "app/page3.h"
#include "banc_pages.h"
#include "catalogue/banc_catalogue.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "dial/banc_page5.h"
#include "dial/calculs_xy.h"
#include "dial/page5.h"
#include "drawing/fichier_xy.h"
#include "drawing/page8.h"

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

// The text of step n of the quick start.
std::string EtapeDuDemarrageRapide(int n) {
    std::ifstream f(std::string(UMBRAFEX_SOURCES) + "/README.md");
    std::string texte, l;
    bool dedans = false, etape = false;
    while (std::getline(f, l)) {
        if (l.rfind("## ", 0) == 0) dedans = l == "## Quick start";
        if (!dedans) continue;
        if (!l.empty() && std::isdigit(static_cast<unsigned char>(l[0]))) etape = std::stoi(l) == n;
        if (etape) texte += l + " ";
    }
    // The README's line breaks are blanks.
    std::string r;
    for (char c : texte)
        if (c != ' ' || r.empty() || r.back() != ' ') r += c;
    return r;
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
    b.Ville(QStringLiteral("Nice"));
    ASSERT_EQ(b.e.lieu.Lieu, "Nice");
    Form3& p3 = b.P3();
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
    EXPECT_EQ(b.e.cadran.TypePris, 710);
    p1.Menu("Mnu_Liste_Cadrans")->trigger();
    EXPECT_NE(b.P1().LireTexte("RichTextBox1").find(" Système de classification utilisé pour Umbrafex."),
              std::string::npos);
    // The list of what the current type can draw, which names the type taken
    // and not handed over to page 5 yet.
    b.t.dialogues.Message(MessageTypePrisPasEnVigueur(710, b.e.cadran.Catalogue_Cadrans.NomVulgaire(710), 700),
                          Reponse::OK);
    QTest::mouseClick(p1.Bouton("Command7"), Qt::LeftButton);
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_TRUE(catalogue->Page6().isVisible());
    EXPECT_GT(catalogue->Page6().NombreLignes(), 10);
}

// Steps 3 and 4: a dial drawn from page 4 to page 6's express button, as the
// README says, with every value it types.
struct EtapeCadran {
    int numero, type;
    std::vector<std::pair<std::string, std::string>> valeurs;  // page 5's box, the value typed
    std::string nomUnite, unite;
    std::string heures;  // the comment of the drawing's hour lines
};
const EtapeCadran Etape3{3, 700,
                         {{"Text1", "48.83"}, {"Text2", "-2.33"}, {"Text3", "-28"}, {"Text4", "90"}, {"Text5", "Paris"}},
                         "Longueur du style droit.", "20", "H. Vraies  entre solstices"};
const EtapeCadran Etape4{4, 250,
                         {{"Text1", "48.83"}, {"Text2", "-2.33"}, {"Text3", "0"}, {"Text4", "0"}, {"Text5", "Paris"}},
                         "Côté  du cadran.", "100", "H.vr."};

struct BancDemarrage : banc_page5::Banc {
    std::unique_ptr<PagesDessin> dessin;

    BancDemarrage() {
        EnregistrerGeometrieCadran(e);
        EnregistrerGraphismes(e);
        EnregistrerActionsDessin(actions, [this](const std::string& t) { pages.ZoneRapport(t); });
        dessin = EnregistrerPageDessin(pages, actions);
    }

    // The step, and the point file it leaves.
    std::string Dessiner(const EtapeCadran& c) {
        Form4& p4 = banc_catalogue::MontrerPage4(*catalogue);
        banc_catalogue::CliquerOption(p4, "Option1");
        banc_catalogue::CliquerLigne(p4.Liste("List1"), banc_catalogue::LigneDuNumero(p4.Lignes(), c.type));
        QTest::mouseClick(p4.Bouton("Command4"), Qt::LeftButton);
        // The erase names the file's address when it makes the file (the
        // first step); a later one empties the file without a word.
        t.dialogues.Message(" Voulons-nous effacer le fichier xy ? ", Reponse::Oui);
        if (!std::filesystem::exists(Fichier_XY(e))) t.dialogues.MessageContenant(" Adresse du fichier xy ");
        QTest::mouseClick(p4.Bouton("Command6"), Qt::LeftButton);
        QTest::mouseClick(p4.Bouton("Command5"), Qt::LeftButton);
        Form5& p5 = P5();
        for (const auto& [boite, valeur] : c.valeurs) p5.EcrireTexte(boite, valeur);
        t.dialogues.Message(banc_page5::QuestionCommit, Reponse::Oui).SaisieContenant(c.nomUnite, c.unite);
        QTest::mouseClick(p5.Bouton("Command3"), Qt::LeftButton);
        QTest::mouseClick(p5.Bouton("Command5"), Qt::LeftButton);
        Form6& p6 = catalogue->Page6();
        p6.Cocher(banc_catalogue::LigneDuNumero(p6.Lignes(), 3030), true);
        QTest::mouseClick(p6.Bouton("Command9"), Qt::LeftButton);
        EXPECT_TRUE(t.dialogues.Epuise()) << "step " << c.numero;
        return LireTout(Fichier_XY(e));
    }
};

TEST(DemarrageRapide, LesDeuxCadransDansLUnEtLAutreOrdre) {
    // Each value the steps type is in their text.
    const std::map<std::string, std::string> quoi = {
        {"Text1", "for the latitude"}, {"Text2", "for the longitude"}, {"Text3", "for the declination"},
        {"Text4", "for the inclination"}, {"Text5", "for the place's name"}};
    for (const EtapeCadran& c : {Etape3, Etape4}) {
        const std::string texte = EtapeDuDemarrageRapide(c.numero);
        EXPECT_NE(texte.find("take type " + std::to_string(c.type)), std::string::npos) << texte;
        for (const auto& [boite, valeur] : c.valeurs)
            EXPECT_NE(texte.find(valeur + " " + quoi.at(boite)), std::string::npos) << valeur << " " << quoi.at(boite);
        EXPECT_NE(texte.find("type " + c.unite + " for the"), std::string::npos) << texte;
        EXPECT_NE(texte.find("Cmd6"), std::string::npos) << texte;
        EXPECT_NE(texte.find("answer Oui"), std::string::npos) << texte;
    }
    // After step 1's town, steps 3 then 4, and 4 then 3: the same point files.
    std::map<int, std::vector<std::string>> fichiers;
    for (const bool inverse : {false, true}) {
        BancDemarrage b;
        b.Ville(QStringLiteral("Nice"));
        ASSERT_EQ(b.e.lieu.Lieu, "Nice");
        for (const EtapeCadran& c : inverse ? std::vector<EtapeCadran>{Etape4, Etape3} : std::vector<EtapeCadran>{Etape3, Etape4}) {
            fichiers[c.type].push_back(b.Dessiner(c));
            // The place drawn is named after the coordinates typed, not after
            // step 1's town.
            EXPECT_EQ(b.e.lieu.Lieu, "Paris") << "step " << c.numero;
        }
        b.dessin.reset();
    }
    for (const EtapeCadran& c : {Etape3, Etape4}) {
        const std::vector<std::string>& f = fichiers[c.type];
        const int type = c.type;
        ASSERT_EQ(f.size(), 2u);
        EXPECT_GT(f[0].size(), 10000u) << type;
        EXPECT_NE(f[0].find(c.heures), std::string::npos) << type;
        EXPECT_TRUE(f[0] == f[1]) << "type " << type << ": " << f[0].size() << " and " << f[1].size() << " bytes";
    }
}

}  // namespace
