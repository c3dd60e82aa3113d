// The longest texts the program writes into its pages' boxes and captions
// are shown whole: the plane, scale, offsets and unit boxes with negative
// and long numbers, the longest place name, every type of the catalogue with
// its longest indication and graphism names, page 3's confirm button for
// every request, and the results of the tools' examples. Each page is then
// checked whole on its screen (PagesDansLEcran runs it on the laptop's too).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <map>
#include <set>

#include "app/dispatch.h"
#include "app/villes.h"
#include "catalogue/graphismes_noms.h"
#include "catalogue/tableau_indications.h"
#include "catalogue/types_cadrans.h"
#include "ecran_des_pages.h"
#include "support/qt/controles_entiers.h"

namespace {

// Every box answered as a user who takes what it proposes: OK, Yes, the
// proposed text.
class DialoguesAcceptes : public Dialogues {
public:
    int MsgBox(const std::string&, int boutons, const std::string&) override {
        switch (boutons & 0x0F) {
            case Boutons::OuiNon:
            case Boutons::OuiNonAnnuler: return Reponse::Oui;
            case Boutons::ReessayerAnnuler: return Reponse::Annuler;
            case Boutons::AbandonReessayerIgnorer: return Reponse::Ignorer;
            default: return Reponse::OK;
        }
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
        return defaut;
    }
};

struct Programme : ecran_des_pages::Programme {
    DialoguesAcceptes acceptes;
    Programme() { e.ui = &acceptes; }
    ~Programme() { e.ui = &t.dialogues; }
};

// The faults found, one for each box of each page (the first text that does
// not hold in it), so that a box too narrow for every type says so once.
class Releve {
public:
    void Controle(const char* page, Formulaire& f, const std::string& nom) {
        const QString d = TexteCoupe(*f.Widget(nom));
        const std::string cle = std::string(page) + " " + nom;
        if (!d.isEmpty() && deja_.insert(cle).second) defauts_.push_back(cle + ": " + d.toStdString());
    }
    void Fenetre(const char* page, Formulaire& f, const QRect& zone) {
        for (const QString& d : FenetreCoupee(f, zone)) {
            if (ecran_des_pages::Pastille(page, d)) continue;
            const std::string cle = std::string(page) + " " + d.section(QChar(':'), 0, 0).toStdString();
            if (deja_.insert(cle).second) defauts_.push_back(std::string(page) + " " + d.toStdString());
        }
    }
    const std::vector<std::string>& Defauts() const { return defauts_; }

private:
    std::set<std::string> deja_;
    std::vector<std::string> defauts_;
};

// Of `candidats`, the text widest in the page font.
std::string LePlusLarge(const std::vector<std::string>& candidats, const QFont& police) {
    const QFontMetrics fm(police);
    std::string r;
    int largeur = -1;
    for (const std::string& c : candidats) {
        const int l = fm.horizontalAdvance(QString::fromStdString(c));
        if (l > largeur) largeur = l;
        if (l == largeur) r = c;
    }
    return r;
}

}  // namespace

TEST(PagesDansLEcran, LesPlusLonguesLegendesEntieres) {
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    Programme p;
    Etat& e = p.e;
    Releve releve;
    if (!e.cadran.Catalogue_Cadrans.Decrit(700)) Typo_Cadran_Noms(e);
    const QFont police = p.pages.Page1().font();

    // The place, the plane, the unit, the scale and the offsets at their
    // longest: the widest town name, far south and west, a plane turned past
    // a whole turn both ways, the longest unit name with a long number, a
    // scale typed with a decimal and offsets of ten metres.
    e.lieu.Lieu = LePlusLarge(Liste_Villes(e), police);
    e.lieu.Phi = -89.99;
    e.lieu.Lg = -179.99;
    e.plan.Dg = -359.99;
    e.plan.Z = -359.99;
    e.dimensions.Nom_Unite = " Rayon du cercle roulant générant la courbe du style,  flèche de la cycloïde.";
    e.dimensions.Unite = 123.45;
    e.dimensions.Echelle = 12345.6;
    e.dimensions.Decalage_X = -9999.9;
    e.dimensions.Decalage_Y = -9999.9;
    for (const auto& [nom, obtenir] : p.ToutesLesPages(p.pages)) {
        Formulaire& f = obtenir();
        f.Montrer();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f)) << nom;
        releve.Fenetre(nom, f, zone);
        f.hide();
    }

    // Every type of the catalogue, on the pages that name it: page 4's case
    // in progress, page 5's type and constraint, page 6's type boxes, page
    // 7's checking boxes with the type's indications of the longest names
    // and graphism names.
    Form4& p4 = p.catalogue->Page4();
    Form6& p6 = p.catalogue->Page6();
    Form7& p7 = p.composition->Page7();
    Form5& p5 = p.cadran->Page5();
    for (int t = CatalogueCadrans::Premier; t <= CatalogueCadrans::Dernier; ++t) {
        if (!e.cadran.Catalogue_Cadrans.Catalogue(t)) continue;
        ChoisirType(e, t);
        p4.Option5_Click();
        releve.Controle("Form4", p4, "Text1");
        p.actions.Executer(e, ActionPage::Page5Type);
        for (const char* c : {"Text20", "Text21"}) releve.Controle("Form5", p5, c);
        p6.Command2_Click();
        releve.Controle("Form6", p6, "Text2");
        p6.Command3_Click();
        releve.Controle("Form6", p6, "Text1");
        // The type's indications whose name and whose graphism's name are the widest.
        const TablesIndications& table = TableauDuCadranEnVigueur(e);
        std::vector<std::string> noms, graphismes;
        std::map<std::string, int> numero;
        for (int n = TablesIndications::Premier; n <= TablesIndications::Dernier; ++n) {
            const int g = table.Graphisme(n);
            if (g == 0) continue;
            noms.push_back(table.Nom(n));
            numero[table.Nom(n)] = n;
            graphismes.push_back(TexteNomGraphisme(g));
            numero["g" + TexteNomGraphisme(g)] = n;
        }
        for (const std::string& cle :
             {LePlusLarge(noms, police), "g" + LePlusLarge(graphismes, police)}) {
            if (!numero.count(cle)) continue;
            e.cadran.Numéro_Indication = numero[cle];
            p7.Command2_Click();
            for (const char* c : {"Text1", "Text2", "Text3"}) releve.Controle("Form7", p7, c);
        }
    }

    // Page 3's confirm button, as each request of page 1 names it.
    Form3& p3 = p.pages.Page3();
    for (const auto& [menu, r] : TableRequetes()) {
        p.pages.LegendeCommande13(LegendeRequete(r.objet, r.code == 10 || r.code == 11));
        releve.Controle("Form3", p3, "Command13");
    }

    // The tools' examples and their results.
    Form12& p12 = p.navigation->Page12();
    for (auto clic : {&Form12::Command1_Click, &Form12::Command2_Click, &Form12::Command3_Click}) {
        (p12.*clic)();
        p12.Command5_Click();
        releve.Fenetre("Form12", p12, zone);
    }
    Form13& p13 = p.navigation->Page13();
    p13.Combo("Combo1")->setEditText(QStringLiteral("Antananarivo (Madagascar) "));
    p13.Command3_Click();
    p13.Combo("Combo1")->setEditText(QStringLiteral("Papeete (Tahiti)"));
    p13.Command4_Click();
    p13.Command5_Click();
    p13.EcrireTexte("Text10", "-179");
    p13.EcrireTexte("Text11", "59");
    p13.EcrireTexte("Text12", "59.999");
    p13.Command6_Click();
    p13.EcrireTexte("Text16", "-179.99999999");
    p13.Command7_Click();
    releve.Fenetre("Form13", p13, zone);
    Form11& p11 = p.navigation->Page11();
    for (auto clic : {&Form11::Command3_Click, &Form11::Command4_Click, &Form11::Command5_Click,
                      &Form11::Command6_Click, &Form11::Command7_Click, &Form11::Command8_Click,
                      &Form11::Command9_Click}) {
        (p11.*clic)();
        releve.Fenetre("Form11", p11, zone);
    }
    Form2& p2 = p.planchette->Page2();
    p2.Command3_Click();
    p2.Command1_Click();
    releve.Fenetre("Form2", p2, zone);
    p.ciel->AfficherLieu(e.lieu.Lieu + " " + SexaDm(e, e.lieu.Phi) + " " + SexaDm(e, e.lieu.Lg));
    releve.Fenetre("Form9", p.ciel->Page9(), zone);

    for (const std::string& d : releve.Defauts()) ADD_FAILURE() << d;
}
