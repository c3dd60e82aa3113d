// What the program writes into a field or proposes in a box, it takes back
// there and in every field proposed from it. In one program as main makes
// it, after each situation that sets the epoch or the place (a fresh start,
// page 3's confirmation of typed texts, page 7's instant with a day 0, a
// month 0 or 13 and a year at the ends of the years the program holds, each
// demonstration dial), every page is reached by its own road and its reading
// button clicked on the texts it was given: page 3, page 5, page 2 (its place
// and instant), the sky map (page 10's instant and place, drawn from page 9),
// page 11's conversions, page 12's examples, page 13's places, the yearly
// tables' year box and the entry boxes of the dial in force. Every box is
// answered as a user who takes what is proposed; no field or box may refuse
// any of it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "app/dossier_temporaire.h"
#include "app/mes_lieux.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "core/annee_des_tables.h"
#include "core/erreurs.h"
#include "core/fichiers_texte.h"
#include "core/saisie_nombres.h"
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
#include "dialogues_proposition.h"
#include "drawing/fichier_xy.h"
#include "pages_du_programme.h"
#include "support/textes_sondes.h"

namespace {

// Boxes answered with what they propose (Yes to a question, OK to a
// message); a refusal of a number, a year refused by a table or a bound
// written in exponent form is kept with the step that showed it.
class DialoguesReleves final : public Dialogues {
public:
    std::string etape;
    std::vector<std::string> refus;
    std::vector<std::string> vues;  // every box's text, in order
    int boites = 0;

    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        Relever(prompt, titre);
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        Relever(prompt, titre);
        return defaut;
    }

private:
    void Relever(const std::string& prompt, const std::string& titre) {
        if (++boites > 2000) throw ActionAbandonnee("trop de boîtes", 0, "");
        vues.push_back(prompt);
        static const std::regex borneExposant("[0-9]E[+-][0-9]");
        const bool refuse = titre == TitreSaisieRefusee || prompt.find("hors des limites") != std::string::npos ||
                            prompt.find("n'est pas un nombre") != std::string::npos ||
                            prompt == MessageAnneeNonEntiere || prompt == MessageAnneeTropEloignee;
        const bool borne = (prompt.find(" entre ") != std::string::npos || prompt.find(" au ") != std::string::npos) &&
                           std::regex_search(prompt, borneExposant);
        if (refuse || borne) refus.push_back(etape + " : " + prompt);
    }
};

// The place file: a place of the town table's kind, one far south and east,
// and one counted from a zone's meridian beyond 180 degrees west.
std::string LieuxInitiaux() {
    return LigneLieu({"Chez moi", " 45.5", "-3.25"}) + LigneLieu({"Ailleurs", "-33.87", "-151.2"}) +
           LigneLieu({"Loin", " 10", " 207.66283"});
}

// The program as main makes it: page 1's bench (Paris saved, type 700, the
// clock at 12 December 2026) with every registration of main, the place
// file, page 1 loaded, and every box answered by the recording user.
struct Programme : banc::Banc, PagesDuProgramme {
    DialoguesReleves d;

    Programme() {
        t.horloge.secondes = 37800;
        e.ui = &d;
        EcrireTout(Fichier_Mes_Lieux(e), LieuxInitiaux());
        EnregistrerTout(e, pages, actions);
        pages.Page1().show();
    }
    ~Programme() {
        if (ciel) ciel->ArreterAnimation();
        e.ui = &t.dialogues;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibererTout();
    }

    void Etape(const std::string& nom) { d.etape = nom; }

    // Page 3 as a request from page 1 shows it: the place and the epoch in
    // force; its confirm button then runs the request of `code`.
    Form3& Page3(int code) {
        e.reglages.Selecteur = code;
        pages.MontrerPage3();
        Form3& p3 = pages.Page3();
        p3.Command10_Click();
        return p3;
    }
    void Requete(int code) { Page3(code).Bouton("Command13")->click(); }
};

// ---- The situations -----------------------------------------------------

using Situation = std::function<void(Programme&)>;

// Page 3's fields typed and confirmed (page 3's own check reads them).
Situation Page3Tapee(std::string lat, std::string lon, std::string an, std::string mois, std::string jour,
                     std::string heure, std::string minutes, std::string secondes) {
    return [=](Programme& p) {
        Form3& p3 = p.Page3(13);
        const std::pair<const char*, std::string> champs[] = {
            {"Text12", lat},  {"Text13", lon},   {"Text1", an},      {"Text2", mois},
            {"Text3", jour},  {"Text4", heure},  {"Text5", minutes}, {"Text6", secondes},
        };
        for (const auto& [nom, texte] : champs) p3.EcrireTexte(nom, texte);
        p3.Bouton("Command3")->click();
    };
}

// Page 7's instant typed and composed: the dial in force drawn for it.
Situation Page7Tapee(std::string jour, std::string mois, std::string an) {
    return [=](Programme& p) {
        p.actions.Executer(p.e, ActionPage::Page7);
        Form7& p7 = p.composition->Page7();
        p7.Bouton("Command2")->click();
        p7.EcrireTexte("Text19", jour);
        p7.EcrireTexte("Text20", mois);
        p7.EcrireTexte("Text21", an);
        p7.Bouton("Command3")->click();
    };
}

Situation Demonstration(std::size_t n) {
    return [n](Programme& p) { p.actions.Executer(p.e, CadransDemonstration()[n]); };
}

// ---- What each page is given, read back ---------------------------------

void Page3Relue(Programme& p) {
    p.Etape("page 3");
    Form3& p3 = p.Page3(13);
    const std::size_t avant = p.d.vues.size();
    p3.Bouton("Command3")->click();
    const bool question = std::any_of(p.d.vues.begin() + static_cast<std::ptrdiff_t>(avant), p.d.vues.end(),
                                      [](const std::string& v) { return v.find("sont-elles correctes") != std::string::npos; });
    EXPECT_TRUE(question) << "page 3 : pas de question";
}

void Page5Relue(Programme& p) {
    p.Etape("page 5");
    p.cadran->Page5().Command3_Click();
}

// Page 2 by its request (code 11): the board's readings typed, the epoch and
// the place as the page proposes them.
void Page2Relue(Programme& p) {
    p.Etape("page 2");
    p.Requete(11);
    Form2& p2 = p.planchette->Page2();
    p2.Option("Option5")->click();
    p2.Option("Option1")->click();
    p2.EcrireTexte("Text1", "500");
    p2.EcrireTexte("Text2", "82");
    const TextesEpoque epoque = TextesDeLEpoque(p.e.reglages.EpoqueEnVigueur);
    EXPECT_EQ(p2.LireTexte("Text8"), epoque.An);
    EXPECT_EQ(p2.LireTexte("Text3"), epoque.Heure);
    p2.EcrireTexte("Text11", "");
    p2.Bouton("Command1")->click();
    EXPECT_NE(p2.LireTexte("Text11"), "") << "page 2 : pas de résultat";
    // The page's own data: its self-test and its first example.
    p.Etape("page 2, essai");
    p2.Bouton("Command9")->click();
    p2.Bouton("Command1")->click();
    p.Etape("page 2, exemple");
    p2.Bouton("Command12")->click();
    p2.Bouton("Command1")->click();
}

// The sky map by its request (code 17): page 10 given the epoch and the
// place, the map drawn from page 9.
void CarteRelue(Programme& p) {
    p.Etape("carte du ciel");
    p.Requete(17);
    EXPECT_EQ(p.ciel->Page10().LireTexte("Text3"), TextesDeLEpoque(p.e.reglages.EpoqueEnVigueur).An);
    {
        // Held over the drawing: the Sun's height it found is read below.
        const ActionDeLUtilisateur tenue(p.e);
        p.e.ciel.Ciel_SoleilHaut = 1e9;
        p.ciel->Page9().Command3_Click();
        EXPECT_NE(p.e.ciel.Ciel_SoleilHaut, 1e9) << "carte du ciel : pas dessinée";
    }
    // The place of a town of page 10's list, as the page writes it.
    p.Etape("carte du ciel, ville");
    Form10& p10 = p.ciel->Page10();
    QListWidget* villes = p10.Liste("List1");
    for (int i : {0, villes->count() - 1}) {
        if (i < 0) continue;
        villes->setCurrentRow(i);
        p10.List1_Click();
        p.ciel->Page9().Command3_Click();
    }
}

// Page 11 by its request (code 18): a conversion of the UT line the page
// proposes, then of a town of its list.
void Page11Relue(Programme& p) {
    p.Etape("page 11");
    p.Requete(18);
    Form11& p11 = p.navigation->Page11();
    p11.Command9_Click();
    EXPECT_NE(p11.LireTexte("Text26"), "") << "page 11 : pas de conversion";
    QListWidget* villes = p11.Liste("List1");
    for (int i : {0, villes->count() - 1}) {
        if (i < 0) continue;
        villes->setCurrentRow(i);
        p11.List1_Click();
        p11.Command3_Click();
    }
}

// Page 12 by its request (code 23): each example's fix and refraction.
void Page12Relue(Programme& p) {
    p.Etape("page 12");
    p.Requete(23);
    Form12& p12 = p.navigation->Page12();
    for (auto exemple : {&Form12::Command1_Click, &Form12::Command2_Click, &Form12::Command3_Click}) {
        (p12.*exemple)();
        p12.Bouton("Command5")->click();
        p12.Bouton("Command7")->click();
    }
}

// Page 13: a town and each place of the user's file, then the great circle.
void Page13Relue(Programme& p) {
    p.Etape("page 13");
    Form13& p13 = p.navigation->Page13();
    p13.Form_Load();
    p13.Combo("Combo1")->setEditText(QStringLiteral("Paris"));
    p13.Command3_Click();
    QListWidget* lieux = p13.Liste("List2");
    for (int i = 0; i < lieux->count(); ++i) {
        lieux->setCurrentRow(i);
        p13.Bouton("Command10")->click();
        p13.Bouton("Command5")->click();
    }
}

// The yearly tables by their requests: the Moon's table (24) and the
// ordinary calendar (21) propose a year.
void TablesRelues(Programme& p) {
    for (int code : {24, 21}) {
        p.Etape("table " + std::to_string(code));
        p.Requete(code);
    }
}

// The entry boxes of the dial in force, each with its proposal.
void SaisieRelue(Programme& p) {
    p.Etape("saisie du cadran " + TexteNombre(p.e.cadran.Typca));
    p.actions.Executer(p.e, ActionPage::SaisieParametres);
}

void ToutRelire(Programme& p) {
    // Those that take the place in force first: the map reads it back in
    // degrees and minutes, page 11's towns, page 13's places and page 5's
    // commit then put their own in force.
    for (auto relire : {Page3Relue, Page2Relue, TablesRelues, SaisieRelue, CarteRelue, Page11Relue, Page12Relue,
                        Page13Relue, Page5Relue}) {
        relire(p);
    }
}

// `refuse`: the refusal that the situation itself must show (what the user
// typed there), before the pages are read back.
void Verifier(const std::string& situation, const Situation& faire, const std::string& refuse = "") {
    SCOPED_TRACE(situation);
    Programme p;
    p.Etape(situation);
    faire(p);
    if (!refuse.empty()) {
        EXPECT_EQ(p.d.refus, std::vector<std::string>{situation + " : " + refuse});
        p.d.refus.clear();
    }
    ToutRelire(p);
    for (const std::string& r : p.d.refus) ADD_FAILURE() << r;
}

}  // namespace

TEST(TextesDuProgramme, DemarrageEtPage3) {
    Verifier("démarrage", [](Programme&) {});
    Verifier("page 3, au sud et à l'est", Page3Tapee("33.87 S", "151.2 e", " 2026", " 6", " 21", " 14 h. UT ", "", ""));
    Verifier("page 3, au-delà de 180", Page3Tapee(" 48.83°     N", " 207.66283°     O", " 2026", " 12", " 31",
                                                  " 23", " 59 mn ", " 59.9 s."));
    Verifier("page 3, heures vides", Page3Tapee("-12.5", "-195", "8000", "12", "31", "", "", ""));
    Verifier("page 3, an -4000", Page3Tapee(" 0", " 0", "-4000", "1", "1", " 0 h. UT ", " 0 mn ", " 0 s."));
    // A unit of another field is refused where it is typed, the epoch kept.
    Verifier("page 3, unité d'un autre champ",
             Page3Tapee(" 48.83°N", "2.35°e", " 2026", " 6", " 21 s", " 14 h", " 3 mn", " 5 s"),
             "« 21 s » : « s » ne convient pas après le nombre : tapez le jour du mois, par exemple 21");
}

TEST(TextesDuProgramme, InstantDeLaPage7) {
    Verifier("page 7, jour 0 du mois 13", Page7Tapee("0", "13", "2026"));
    Verifier("page 7, mois 0", Page7Tapee("15", "0", "2026"));
    Verifier("page 7, jour 0 de mars bissextile", Page7Tapee("0", "3", "2024"));
    Verifier("page 7, 31/12/8000 en jour 0 du mois 13", Page7Tapee("0", "13", "8000"));
    Verifier("page 7, an 8000", Page7Tapee("31", "12", "8000"));
    Verifier("page 7, an -4000", Page7Tapee("1", "1", "-4000"));
    // A month 13 of 8000 would be January 8001, which no year field takes:
    // refused where it is typed, the epoch kept.
    Verifier("page 7, mois 13 de 8000", Page7Tapee("15", "13", "8000"),
             "« 13 » est hors des limites : en 8000, tapez le numéro du mois entre 0 et 12 (13 serait janvier 8001), "
             "par exemple 6");
    Verifier("page 7, jour 0 de janvier -4000", Page7Tapee("0", "1", "-4000"),
             "« 0 » est hors des limites : en janvier -4000, tapez le jour du mois entre 1 et 31 (0 serait le 31 "
             "décembre -4001), par exemple 21");
}

TEST(TextesDuProgramme, Demonstrations) {
    for (std::size_t n = 0; n < CadransDemonstration().size(); ++n)
        Verifier("démonstration " + CadransDemonstration()[n], Demonstration(n));
}

namespace {

// The name of a one-line text box of a page: its own, or that of the combo
// box it is the editable text of.
std::string NomDuChamp(QLineEdit* l) {
    for (QObject* o = l; o; o = o->parent()) {
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QStringLiteral("qt_")))
            return o->objectName().toStdString();
        if (qobject_cast<QWidget*>(o) && qobject_cast<Formulaire*>(o)) break;
    }
    return {};
}

std::vector<Formulaire*> PagesOuvertes() {
    std::vector<Formulaire*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Formulaire*>(w)) r.push_back(f);
    return r;
}

// A field's reader: a button, an option or a menu item of its page, or, for
// none, the reading that another page's action makes.
bool Lisible(const Formulaire& f, const std::string& lecteur) {
    return !lecteur.empty() || static_cast<bool>(f.LectureAilleurs());
}

// The click of a field's reader.
void Lire(Formulaire& f, const std::string& lecteur) {
    if (lecteur.empty()) {
        f.LectureAilleurs()();
        return;
    }
    const auto& menus = f.NomsMenus();
    if (std::find(menus.begin(), menus.end(), lecteur) != menus.end())
        f.Menu(lecteur)->trigger();
    else if (auto* b = qobject_cast<QAbstractButton*>(f.Widget(lecteur)))
        b->click();
    else
        ADD_FAILURE() << lecteur << " ne se clique pas";
}

// What a reading leaves that a refusal must not change.
std::string Sauvegardes(const Programme& p) {
    return LireTout(Fichier_Parametres(p.e)) + "\n--\n" +
           (std::filesystem::exists(Fichier_XY(p.e)) ? LireTout(Fichier_XY(p.e)) : std::string());
}

// The reading of what was typed (said by `ici`): taken with no refusal, or
// refused with nothing saved from it.
void LireEtVerifier(Programme& p, Formulaire& f, const std::string& lecteur, bool pris, const std::string& ici) {
    p.Etape(ici);
    const std::string avant = Sauvegardes(p);
    const std::size_t refus = p.d.refus.size();
    Lire(f, lecteur);
    if (pris) {
        for (std::size_t k = refus; k < p.d.refus.size(); ++k) ADD_FAILURE() << p.d.refus[k];
    } else {
        EXPECT_GT(p.d.refus.size(), refus) << ici << " : pas refusé";
        EXPECT_EQ(Sauvegardes(p), avant) << ici;
    }
}

// Every page of the program, each reached by its own road.
std::vector<Formulaire*> ToutesLesPages(Programme& p) {
    Page7Tapee("21", "6", "2026")(p);
    ToutRelire(p);
    p.d.refus.clear();
    for (const std::string& page : {ActionPage::Page4, ActionPage::Page6, ActionPage::DessinPage8})
        p.actions.Executer(p.e, page);
    return PagesOuvertes();
}

}  // namespace

// Every one-line text box of every page of the program declares what it
// takes, in its page's table. Each box declared as a number is then typed
// with the text the program wrote there (its example when the program wrote
// nothing), a text with no number, a value past each end of its range, its
// example with another field's unit and with a compass letter, and read by
// its page's click or, where no button of its page reads it, by the action
// of the page that does: the page takes what it declares and refuses the
// rest, and nothing is saved (parameters, point file) from a refusal.
TEST(TextesDuProgramme, ChampsDeclares) {
    Programme p;
    const std::vector<Formulaire*> pages = ToutesLesPages(p);
    ASSERT_GE(pages.size(), 12u);
    for (Formulaire* f : pages) {
        const std::string page = f->windowTitle().toStdString();
        std::vector<std::string> noms;
        for (QLineEdit* l : f->findChildren<QLineEdit*>()) {
            const std::string nom = NomDuChamp(l);
            noms.push_back(nom);
            if (!f->Champ(nom)) ADD_FAILURE() << page << " : le champ " << nom << " ne déclare rien";
        }
        // A declaration names a box of the page, and a number is read.
        for (const ChampSaisi& c : f->Champs()) {
            if (std::find(noms.begin(), noms.end(), c.nom) == noms.end())
                ADD_FAILURE() << page << " : " << c.nom << " déclaré sans champ";
            if (c.genre == GenreChamp::Nombre && !Lisible(*f, c.lecteur))
                ADD_FAILURE() << page << " : " << c.nom << " ne se lit nulle part";
        }
    }

    for (Formulaire* f : pages) {
        const std::string page = f->windowTitle().toStdString();
        // The program's texts first, an empty field given its example.
        for (const ChampSaisi& c : f->Champs())
            if (c.genre == GenreChamp::Nombre && Lisible(*f, c.lecteur) && !c.videZero &&
                f->LireTexte(c.nom).find_first_not_of(" \t") == std::string::npos)
                f->EcrireTexte(c.nom, c.attendu.exemple);
        for (const ChampSaisi& c : f->Champs()) {
            if (c.genre != GenreChamp::Nombre || !Lisible(*f, c.lecteur)) continue;
            const std::string ecrit = f->LireTexte(c.nom);
            std::vector<TexteSonde> textes = {{ecrit, true}};
            for (const TexteSonde& s : TextesSondes(c.attendu)) textes.push_back(s);
            for (const TexteSonde& s : textes) {
                f->EcrireTexte(c.nom, s.texte);
                LireEtVerifier(p, *f, c.lecteur, s.pris, page + ", " + c.nom + " « " + s.texte + " »");
                f->EcrireTexte(c.nom, ecrit);
            }
        }
    }
}

namespace {

// A whole value typed into the fields of its parts (and, for an angle, its
// letter), and whether the page must take it.
struct CasEnParties {
    std::vector<std::string> textes;
    bool pris;
};

// Dates the calendar lacks (31 April, 29 February 1900, 30 February, a day
// the Gregorian reform left out) and dates it has; times past 24 h, minutes
// past 60, a fraction followed by minutes, and times within the day; an
// angle's sign against its letter, signed or too many minutes, a fraction
// followed by minutes, and angles as they may be typed.
std::vector<CasEnParties> CasDuGenre(const ValeurEnParties& v) {
    switch (v.genre) {
        case GenreValeur::Date:
            return {{{"31", "4", "2026"}, false},  {{"29", "2", "1900"}, false}, {{"30", "2", "2024"}, false},
                    {{"10", "10", "1582"}, false}, {{"29", "2", "2024"}, true},  {{"4", "10", "1582"}, true}};
        case GenreValeur::HeureDuJour:
            if (v.parties.size() == 3)
                return {{{"24", "30", "0"}, false},  {{"23", "60", "60"}, false}, {{"12", "75", "0"}, false},
                        {{"14.5", "30", "0"}, false}, {{"23", "59", "59.5"}, true}, {{"14,5", "0", "0"}, true}};
            return {{{"24", "30"}, false}, {{"12", "75"}, false}, {{"14.5", "30"}, false},
                    {{"23", "59.5"}, true}, {{"24", "0"}, true}};
        case GenreValeur::Angle: {
            const std::string plus = v.lettres == Lettres::NordSud ? "N" : "O";
            const std::string moins = v.lettres == Lettres::NordSud ? "S" : "E";
            return {{{"-48", "51", plus}, false}, {{"48", "-51", plus}, false}, {{"48", "75", plus}, false},
                    {{"48.5", "30", plus}, false}, {{"+2", "30", moins}, false}, {{"48", "51", moins}, true},
                    {{"-48", "51", moins}, true},  {{"48.85", "", plus}, true}};
        }
    }
    return {};
}

}  // namespace

// Every value typed in parts that a page declares (a date, a time of day, an
// angle in degrees and minutes with its letter) is typed whole into its
// fields and read by its page's click or, where no button of its page reads
// it, by the action of the page that does: a date the calendar lacks, a time
// past 24 h, minutes past 60 or a sign against the letter is refused and
// nothing saved; the values that exist are taken.
TEST(TextesDuProgramme, ValeursEnPartiesDeclarees) {
    Programme p;
    const std::vector<Formulaire*> pages = ToutesLesPages(p);
    std::map<GenreValeur, int> genres;
    for (Formulaire* f : pages) {
        const std::string page = f->windowTitle().toStdString();
        for (const ValeurEnParties& v : f->Valeurs()) {
            ++genres[v.genre];
            if (!Lisible(*f, v.lecteur)) {
                ADD_FAILURE() << page << " : " << v.parties[0] << " ne se lit nulle part";
                continue;
            }
            std::vector<std::string> noms = v.parties;
            if (!v.lettre.empty()) noms.push_back(v.lettre);
            std::vector<std::string> ecrits;
            for (const std::string& n : noms) ecrits.push_back(f->LireTexte(n));
            for (const CasEnParties& c : CasDuGenre(v)) {
                ASSERT_EQ(c.textes.size(), noms.size()) << page << " : " << noms[0];
                std::string ici = page + ",";
                for (std::size_t k = 0; k < noms.size(); ++k) {
                    f->EcrireTexte(noms[k], c.textes[k]);
                    ici += " " + noms[k] + " « " + c.textes[k] + " »";
                }
                LireEtVerifier(p, *f, v.lecteur, c.pris, ici);
            }
            for (std::size_t k = 0; k < noms.size(); ++k) f->EcrireTexte(noms[k], ecrits[k]);
        }
    }
    // Pages 2, 3, 7, 10 and 11 give dates; 2, 3, 10 and 11 times; 10 angles.
    EXPECT_EQ(genres[GenreValeur::Date], 5);
    EXPECT_GE(genres[GenreValeur::HeureDuJour], 4);
    EXPECT_EQ(genres[GenreValeur::Angle], 2);
}
