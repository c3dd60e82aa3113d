// The place in force, as the pages show it and take it back, in the whole
// program, every box answered as the user who takes what it proposes:
// - a field the page filled and the user left untouched gives back the value
//   it was filled from: page 3's confirmation and page 5's commit keep the
//   place to its last decimal, and a fresh program reads that place back;
// - a place box takes degrees, minutes and seconds as the program writes
//   them, with their compass letter (pages 2, 3 and 5);
// - a page shows the place in force each time it is shown (page 12's
//   estimated place, page 2's place fields);
// - a place of the user's file that does not read changes nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/mes_lieux.h"
#include "app/parametres.h"
#include "core/erreurs.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "dial/page5.h"
#include "drawing/page7.h"
#include "tools/page12.h"
#include "tools/page2.h"
#include "tools/pages_navigation_page.h"
#include "dialogues_proposition.h"
#include "pages_du_programme.h"

namespace {

// The boxes answered with what they propose, unless an answer was given for
// an input box whose prompt holds some text (used once); every prompt kept.
class Utilisateur final : public Dialogues {
public:
    std::vector<std::string> messages, saisies;
    void Repondre(const std::string& extrait, const std::string& reponse) { reponses_.push_back({extrait, reponse}); }
    int MsgBox(const std::string& prompt, int boutons, const std::string&) override {
        messages.push_back(prompt);
        Compter();
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string& prompt, const std::string&, const std::string& defaut) override {
        saisies.push_back(prompt);
        Compter();
        for (auto it = reponses_.begin(); it != reponses_.end(); ++it)
            if (prompt.find(it->first) != std::string::npos) {
                const std::string r = it->second;
                reponses_.erase(it);
                return r;
            }
        return defaut;
    }
    bool Repondu() const { return reponses_.empty(); }
    bool Montre(const std::string& extrait) const {
        for (const std::string& m : messages)
            if (m.find(extrait) != std::string::npos) return true;
        return false;
    }

private:
    void Compter() {
        if (++boites_ > 500) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
    int boites_ = 0;
    std::deque<std::pair<std::string, std::string>> reponses_;
};

// The bench's saved place: Paris of the town table, whose numbers no field
// shows whole (48.833333333333336, -2.3371666666666666).
const EtatLieu Paris{"Paris", 48 + 50.0 / 60, -(2 + 20.23 / 60)};

struct Programme : ProgrammeEntier {
    Utilisateur d;
    // `lieuSauve`: another place saved in the set-up; `parametres`: the
    // parameters file another run saved.
    explicit Programme(const EtatLieu* lieuSauve = nullptr, const std::string* parametres = nullptr)
        : ProgrammeEntier(d, lieuSauve, parametres) {}

    // An action of the table, as a page's button runs it.
    void Executer(const std::string& nom) {
        ExecuterAction(e, [&] { actions.Executer(e, nom); });
        Evenements();
    }
    void Demonstration(int n) { Executer(CadransDemonstration()[static_cast<std::size_t>(n) - 1]); }
    Form5& P5() {
        Executer(ActionPage::Page5);
        return cadran->Page5();
    }
    Form12& P12() {
        Executer(ActionPage::Page12);
        return navigation->Page12();
    }
    // Page 2 as page 3's board request opens it, its fields filled.
    Form2& P2() {
        Executer(ActionPage::Planchette);
        return planchette->Page2();
    }
    // Page 7 shown and filled, as page 6's button asks it.
    Form7& P7() {
        Executer(ActionCatalogue::Page7Remplie);
        return composition->Page7();
    }
    // The place and the whole parameters line a fresh program starts from.
    static EtatLieu LieuAuDemarrageSuivant() {
        EtatDeTest t;
        t.horloge.utc = {2026, 12, 12, 10, 30, 0};
        Chargement_Form1(t.e);
        return t.e.lieu;
    }
};

// A place equal to the one expected, its numbers within `ecart` (0: to the
// last digit, which a failure shows).
void LieuProche(const EtatLieu& lu, const EtatLieu& attendu, double ecart, const std::string& quoi) {
    EXPECT_EQ(lu.Lieu, attendu.Lieu) << quoi;
    EXPECT_NEAR(lu.Phi, attendu.Phi, ecart) << quoi;
    EXPECT_NEAR(lu.Lg, attendu.Lg, ecart) << quoi;
}

// Page 3's confirm button and page 5's commit and express commit, the place
// fields as the pages filled them: the place in force and saved is the one
// the fields were filled from, to its last decimal, and a fresh program
// starts from it. Before, the displayed 48.83333 and -2.33717 were saved.
TEST(LieuxEnVigueur, ChampsIntactsRendentLaValeurExacte) {
    // Each route, and what shows that it committed: its question, or page 6
    // opened by the express commit.
    const std::pair<const char*, std::function<bool(Programme&)>> routes[] = {
        {"page 3, Cmd 3",
         [](Programme& p) {
             p.P3().Bouton("Command3")->click();
             return p.d.Montre(" sont-elles correctes ? ");
         }},
        {"page 3, Cmd 9",
         [](Programme& p) {
             p.P3().Bouton("Command9")->click();
             return p.d.Montre(" saisies. ");
         }},
        {"page 5, Cmd 3",
         [](Programme& p) {
             p.P5().Bouton("Command3")->click();
             return p.d.Montre(" La déclinaison gnomonique");
         }},
        {"page 5, Cmd 8",
         [](Programme& p) {
             p.P5().Bouton("Command8")->click();
             return p.catalogue->Page6Chargee();
         }},
    };
    for (const auto& [nom, route] : routes) {
        Programme p;
        ASSERT_EQ(p.e.lieu, Paris) << nom;
        EXPECT_TRUE(route(p)) << nom;
        p.Evenements();
        LieuProche(p.e.lieu, Paris, 0, nom);
        LieuProche(Programme::LieuAuDemarrageSuivant(), Paris, 0, std::string(nom) + ", saved");
        const auto lu = LireParametres(LireTout(Fichier_Parametres(p.e)));
        ASSERT_TRUE(lu) << nom;
        EXPECT_EQ(lu->Phi, Paris.Phi) << nom;
        EXPECT_EQ(lu->Lg, Paris.Lg) << nom;
    }
}

// A field the user edited gives what he typed, even the very text the page
// wrote there typed again; a field the page filled anew with another place
// gives that place.
TEST(LieuxEnVigueur, ChampTapeRendCeQuiEstTape) {
    Programme p;
    Form3& p3 = p.P3();
    p3.show();
    const std::string montre = p3.LireTexte("Text12");
    ASSERT_EQ(montre.back(), 'N');
    // Its letter rubbed out and typed again.
    QLineEdit* champ = p3.Texte("Text12");
    QTest::keyClick(champ, Qt::Key_End);
    QTest::keyClick(champ, Qt::Key_Backspace);
    QTest::keyClicks(champ, "N");
    ASSERT_EQ(p3.LireTexte("Text12"), montre);
    p3.Bouton("Command3")->click();
    EXPECT_EQ(p.e.lieu.Phi, LireNombre(montre));
    EXPECT_NE(p.e.lieu.Phi, Paris.Phi);
    EXPECT_EQ(p.e.lieu.Lg, Paris.Lg);
    // The town of Nice clicked: the fields show it, and give it back.
    p.Ville(QStringLiteral("Nice"));
    const EtatLieu nice = p.e.lieu;
    ASSERT_EQ(nice.Lieu, "Nice");
    p3.Bouton("Command3")->click();
    LieuProche(p.e.lieu, nice, 0, "Nice");
}

// The place typed as the program writes it, in degrees, minutes and seconds
// with their letter, taken by pages 3 and 5 as the decimal place it stands
// for; page 2 computes the same reading from it as from its decimal form.
TEST(LieuxEnVigueur, DegresMinutesSecondesTapes) {
    const EtatLieu attendu{"Ici", 48 + 51 / 60.0 + 24 / 3600.0, -(2 + 21 / 60.0 + 3 / 3600.0)};
    {
        Programme p;
        Form3& p3 = p.P3();
        p3.EcrireTexte("Text12", "48° 51' 24'' N");
        p3.EcrireTexte("Text13", "2°21'3\" E");
        p3.EcrireTexte("Text14", "Ici");
        p3.Bouton("Command3")->click();
        LieuProche(p.e.lieu, attendu, 1e-12, "page 3");
        LieuProche(Programme::LieuAuDemarrageSuivant(), attendu, 1e-12, "page 3, saved");
        EXPECT_FALSE(p.d.Montre("n'est pas un nombre"));
        EXPECT_FALSE(p.d.Montre("discordants"));
    }
    {
        Programme p;
        Form5& p5 = p.P5();
        p5.EcrireTexte("Text1", "  48° 51' 24'' ");
        p5.EcrireTexte("Text2", " -2° 21' 03'' ");
        p5.EcrireTexte("Text5", "Ici");
        p5.Bouton("Command3")->click();
        LieuProche(p.e.lieu, attendu, 1e-12, "page 5");
        LieuProche(Programme::LieuAuDemarrageSuivant(), attendu, 1e-12, "page 5, saved");
    }
    // Page 2: a chord reading at 48.36 N, 4.51 E typed both ways.
    std::string resultats[2];
    for (int k = 0; k < 2; ++k) {
        Programme p;
        Form2& p2 = p.P2();
        const std::pair<const char*, const char*> champs[] = {
            {"Text1", "500"}, {"Text2", "300"}, {"Text6", "25"}, {"Text7", "4"}, {"Text8", "1985"},
            {"Text3", "14"},  {"Text4", "57"},  {"Text5", "55"},
        };
        for (const auto& [champ, texte] : champs) p2.EcrireTexte(champ, texte);
        p2.EcrireTexte("Text9", k == 0 ? " 48.36 N" : "48° 21' 36'' N");
        p2.EcrireTexte("Text10", k == 0 ? " -4.51 E" : "4° 30' 36'' E");
        p2.Option("Option2")->setChecked(true);
        p2.Bouton("Command1")->click();
        for (const char* r : {"Text11", "Text12", "Text14", "Text15", "Text16", "Text20"})
            resultats[k] += p2.LireTexte(r) + "|";
        EXPECT_FALSE(p.d.Montre("Saisie refusée")) << k;
    }
    EXPECT_EQ(resultats[0], resultats[1]);
    EXPECT_NE(resultats[0].find("°|"), std::string::npos) << resultats[0];
}

// Page 12 opened, demonstration 2 (which saves Ussel, 45.5 N, 2.3 E), page 12
// asked again: its estimated place is Ussel's, as a fresh program shows it,
// already while it stays open. Page 2's place fields, filled before, follow
// the place in force the same way; what the user types there stays while the
// place in force does not change.
TEST(LieuxEnVigueur, LesPagesMontrentLeLieuEnVigueur) {
    const EtatLieu ussel{"Ussel (Corrèze)", 45.5, -2.3};
    std::string fraisLat, fraisLg;
    {
        // A fresh program given Ussel saved.
        Programme p(&ussel);
        Form12& f = p.P12();
        fraisLat = f.LireTexte("Text11");
        fraisLg = f.LireTexte("Text12");
    }
    EXPECT_EQ(fraisLat, "  45° 30' ");
    EXPECT_EQ(fraisLg, " -2° 18' ");

    Programme p;
    Form12& f = p.P12();
    EXPECT_EQ(f.LireTexte("Text11"), "  48° 50' ");
    Form2& p2 = p.P2();
    p2.EcrireTexte("Text9", " 47 N");
    p.Demonstration(2);
    ASSERT_EQ(p.e.lieu, ussel);
    EXPECT_EQ(f.LireTexte("Text11"), fraisLat) << "page 12 left open";
    EXPECT_EQ(f.LireTexte("Text12"), fraisLg);
    p.P12();
    EXPECT_EQ(f.LireTexte("Text11"), fraisLat) << "page 12 asked again";
    EXPECT_EQ(f.LireTexte("Text12"), fraisLg);
    EXPECT_EQ(p2.LireTexte("Text9"), TexteNombre(45.5));
    EXPECT_EQ(p2.LireTexte("Text10"), TexteNombre(-2.3));
    EXPECT_EQ(p2.LireTexte("Text13"), ussel.Lieu);
    // Typed, then a report that leaves the place alone: the typed text stays.
    p2.EcrireTexte("Text9", " 47 N");
    p.Executer("Table_Lune");
    EXPECT_EQ(p2.LireTexte("Text9"), " 47 N");
}

// Page 7's fields of the set-up: type, indication, graphism, place, plane,
// unit, dimensions, the equivalent horizontal dial and the type's family.
std::vector<std::string> ReglageDeLaPage7(Form7& f) {
    std::vector<std::string> r;
    for (const char* c : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10",
                          "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text23"})
        r.push_back(f.LireTexte(c));
    return r;
}

// Page 7 filled, open or hidden, then the set-up changed elsewhere: a plane
// committed on page 5, a town clicked on page 3, demonstration 2. Page 7,
// shown again (or while it stays open), shows the set-up in force, as a
// fresh program given the saved parameters file fills it. Before, it kept
// the set-up of its last fill.
TEST(LieuxEnVigueur, Page7MontreLeReglageEnVigueur) {
    const std::pair<const char*, std::function<void(Programme&)>> changements[] = {
        {"page 5 validée",
         [](Programme& p) {
             Form5& p5 = p.P5();
             p5.EcrireTexte("Text3", "-10");
             p5.EcrireTexte("Text4", "80");
             p5.Bouton("Command3")->click();
             p.Evenements();
         }},
        {"ville de la page 3", [](Programme& p) { p.Ville(QStringLiteral("Nice")); }},
        {"démonstration 2", [](Programme& p) { p.Demonstration(2); }},
    };
    for (const auto& [nom, changer] : changements)
        for (const bool cachee : {false, true}) {
            const std::string quoi = std::string(nom) + (cachee ? ", page 7 cachée" : ", page 7 ouverte");
            Programme p;
            Form7& f = p.P7();
            const std::vector<std::string> avant = ReglageDeLaPage7(f);
            if (cachee) f.hide();
            changer(p);
            if (cachee) p.Executer(ActionPage::Page7);
            EXPECT_TRUE(f.isVisible()) << quoi;
            const std::string parametres = LireTout(Fichier_Parametres(p.e));
            Programme frais(nullptr, &parametres);
            const std::vector<std::string> attendu = ReglageDeLaPage7(frais.P7());
            EXPECT_NE(attendu, avant) << quoi;
            EXPECT_EQ(ReglageDeLaPage7(f), attendu) << quoi;
        }
}

// Page 3's list of the user's places, then the file edited: the place
// clicked no longer reads ("91" as its latitude, and the like). The box says
// so and nothing changes: neither the place in force nor its fields nor the
// parameters file. Before, the place became "A" with the coordinates in force,
// saved so.
TEST(LieuxEnVigueur, UnLieuIllisibleDeMonFichierNeChangeRien) {
    for (const char* ligne : {"\"A\",\"91\",\"0\"", "\"A\",\"inf\",\"0\"", "\"A\",\"45\",\"nan\"",
                              "\"A\",\"45\",\"1e3\""}) {
        Programme p;
        const auto fichier = Fichier_Mes_Lieux(p.e);
        EcrireTout(fichier, "\"A\",\"45\",\"1\"\r\n");
        Form3& p3 = p.P3();
        p3.Bouton("Command6")->click();
        QListWidget* l = p3.Liste("List1");
        ASSERT_EQ(l->count(), 1) << ligne;
        EcrireTout(fichier, std::string(ligne) + "\r\n");
        const std::string parametres = LireTout(Fichier_Parametres(p.e));
        const std::string lat = p3.LireTexte("Text12"), lon = p3.LireTexte("Text13"), nom = p3.LireTexte("Text14");
        l->setCurrentRow(0);
        p3.List1_Click();
        p.Evenements();
        EXPECT_TRUE(p.d.Montre("Le lieu n'en est pas repris.")) << ligne;
        LieuProche(p.e.lieu, Paris, 0, ligne);
        EXPECT_EQ(LireTout(Fichier_Parametres(p.e)), parametres) << ligne;
        EXPECT_EQ(p3.LireTexte("Text12"), lat) << ligne;
        EXPECT_EQ(p3.LireTexte("Text13"), lon) << ligne;
        EXPECT_EQ(p3.LireTexte("Text14"), nom) << ligne;
        // The list, asked again, names the line and leaves the place out.
        const std::size_t avant = p.d.messages.size();
        p3.Bouton("Command6")->click();
        EXPECT_EQ(l->count(), 0) << ligne;
        ASSERT_GT(p.d.messages.size(), avant) << ligne;
        EXPECT_NE(p.d.messages.back().find("Ligne 1 non lue"), std::string::npos) << p.d.messages.back();
    }
}

}  // namespace
