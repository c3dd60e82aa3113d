// The epoch is one value: whichever page sets it (page 3, page 7's instant,
// the sky map's drawing), every page shown or filled after shows it, and
// what is drawn or computed after is what a fresh program draws or computes
// once its user typed that epoch on page 3. The epoch's minutes are taken
// alike on every page that takes them; a date that does not exist is refused
// where it is typed; page 1's small box shows the epoch's year from a first
// start.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/banc_pages.h"
#include "app/parametres.h"
#include "app/epoque_tapee_pages.h"
#include "app/programme_frais.h"
#include "catalogue/listes_indications.h"
#include "catalogue/types_cadrans.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "core/erreurs.h"
#include "core/saisie_nombres.h"
#include "dial/page5.h"
#include "dialogues_proposition.h"
#include "dossier_temporaire.h"
#include "drawing/fichier_xy.h"
#include "drawing/page7.h"
#include "pages_du_programme.h"
#include "skymap/carte_ciel_page.h"
#include "skymap/page10.h"
#include "skymap/page9.h"
#include "support/textes_compares.h"
#include "support/qt/pixels_compares.h"
#include "tools/page2.h"

namespace fs = std::filesystem;

namespace {

// Boxes answered as a user who takes every proposal (Yes, OK, the text
// proposed), each message noted with its title.
class DialoguesNotes final : public Dialogues {
public:
    struct Note {
        std::string prompt, titre;
    };
    std::vector<Note> messages;
    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override {
        messages.push_back({prompt, titre});
        Compter();
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override {
        Compter();
        return defaut;
    }
    // The messages shown whose text holds `texte`.
    std::vector<std::string> Contenant(const std::string& texte) const {
        std::vector<std::string> r;
        for (const Note& n : messages)
            if (n.prompt.find(texte) != std::string::npos) r.push_back(n.prompt);
        return r;
    }

private:
    void Compter() {
        if (++boites_ > 500) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
    int boites_ = 0;
};

// The boxes are made before the program, which may show some at its start.
struct AvecDialogues {
    DialoguesNotes d;
};

// The whole program (Paris saved, type 700, the clock at 12 December 2026,
// 10 h 30 UT), page 1 loaded and shown.
struct Programme : AvecDialogues, ProgrammeEntier {
    Programme() : ProgrammeEntier(AvecDialogues::d) {}

    // Page 3's confirm button, which a request must be waiting on.
    void Confirmer() {
        QPushButton* b = pages.Page3().Bouton("Command13");
        ASSERT_TRUE(b->text().startsWith(QStringLiteral("Cmd 13"))) << b->text().toStdString();
        b->click();
        Evenements();
    }
    // Page 1's request, its epoch typed on page 3, then confirmed.
    void RequeteTapee(const std::string& menu, const std::vector<std::string>& epoque) {
        Menu(menu);
        Form3& f = pages.Page3();
        const char* champs[] = {"Text3", "Text2", "Text1", "Text4", "Text5", "Text6"};  // day .. seconds
        for (std::size_t i = 0; i < epoque.size(); ++i) f.EcrireTexte(champs[i], epoque[i]);
        Confirmer();
    }
    // The sky map's view to the south, and its picture.
    QImage CielAuSud() {
        ciel->Page9().Bouton("Command3")->click();
        Evenements();
        return ciel->Page9().Image("Picture1")->Image();
    }
    // Page 3's six epoch fields: year, month, day, hour, minutes, seconds.
    std::vector<std::string> Page3() {
        Form3& f = pages.Page3();
        return {f.LireTexte("Text1"), f.LireTexte("Text2"), f.LireTexte("Text3"),
                f.LireTexte("Text4"), f.LireTexte("Text5"), f.LireTexte("Text6")};
    }
    // Page 10's instant fields: day, month, year, hour, minutes.
    std::vector<std::string> Page10() {
        Form10& f = ciel->Page10();
        return {f.LireTexte("Text1"), f.LireTexte("Text2"), f.LireTexte("Text3"), f.LireTexte("Text4"),
                f.LireTexte("Text5")};
    }
    // Page 2 as page 3's board request opens it, its fields filled.
    Form2& P2() {
        ExecuterAction(e, [&] { actions.Executer(e, ActionPage::Planchette); });
        Evenements();
        return planchette->Page2();
    }
    // Page 2's epoch fields: hour, minutes, seconds, day, month, year.
    std::vector<std::string> Page2() {
        Form2& f = planchette->Page2();
        return {f.LireTexte("Text3"), f.LireTexte("Text4"), f.LireTexte("Text5"),
                f.LireTexte("Text6"), f.LireTexte("Text7"), f.LireTexte("Text8")};
    }
    // Page 7's instant fields: decimal hour, day, month, year.
    std::vector<std::string> Page7() {
        Form7& f = composition->Page7();
        return {f.LireTexte("Text18"), f.LireTexte("Text19"), f.LireTexte("Text20"), f.LireTexte("Text21")};
    }
};

// The rows of two pictures of the same size that differ.
int LignesDifferentes(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::max(a.height(), b.height());
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++n;
                break;
            }
    return n;
}

// Dial 700 drawn as the user draws it: page 1's type button, the type typed
// on page 4 and handed over, the plane on page 5 committed, its true-time
// line ticked on page 6 and drawn by its express button.
void Cadran700(Programme& p) {
    ASSERT_TRUE(TypeEtPlanTapes(p, p.pages.Page1(), 700, "-28", "90"));
    ASSERT_TRUE(p.catalogue->Page6Chargee());
    Form6& p6 = p.catalogue->Page6();
    const std::vector<std::string> lignes = p6.Lignes();
    int ligne = -1;
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Numero_De_Ligne(lignes[i]) == 3030) ligne = static_cast<int>(i);
    ASSERT_GE(ligne, 0);
    p6.Cocher(ligne, true);
    p6.Bouton("Command9")->click();
    p.Evenements();
    ASSERT_FALSE(LireTout(Fichier_XY(p.e)).empty());
}

// Page 7 opened from page 1's menu and its instant computed (Cmd 3) at the
// hour typed on 10/3/2027.
void InstantDeLaPage7(Programme& p, const std::string& heure) {
    p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
    ASSERT_TRUE(p.composition->Page7Chargee());
    Form7& f = p.composition->Page7();
    TaperInstantPage7(f, heure, "10", "3", "2027");
    f.Bouton("Command3")->click();
    p.Evenements();
}

}  // namespace

// Dial 700 drawn, then page 7's instant 9.5 h on 10/3/2027 computed: page 3
// shows it, and the sky map asked next (page 3 confirmed as it shows the
// epoch) is drawn at 9 h 30, as in a fresh program whose user typed 9 h 30 on
// page 3. Before, page 3 and page 10 showed 10 h 30 and the map was drawn then.
TEST(EpoqueUneValeur, InstantDeLaPage7PuisCarteDuCiel) {
    Programme p;
    Cadran700(p);
    InstantDeLaPage7(p, "9.5");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2027, 3, 10, 9.5, true}));
    EXPECT_EQ(p.Page3(), (std::vector<std::string>{" 2027", " 3", " 10", " 9h.UT ", " 30 mn ", " 0 s."}));

    p.Menu("MnuCarteDuCiel");
    EXPECT_EQ(p.Page3(), (std::vector<std::string>{" 2027", " 3", " 10", " 9h.UT ", " 30 mn ", " 0 s."}));
    p.Confirmer();
    EXPECT_EQ(p.Page10(), (std::vector<std::string>{" 10", " 3", " 2027", " 9h.UT ", " 30 mn "}));
    const QImage obtenu = p.CielAuSud();
    EXPECT_DOUBLE_EQ(p.e.instant.He, 9.5);

    Programme frais;
    frais.RequeteTapee("MnuCarteDuCiel", {"10", "3", "2027", "9", "30", "0"});
    EXPECT_EQ(frais.Page10(), p.Page10());
    const QImage attendu = frais.CielAuSud();
    ASSERT_GT(PixelsDessines(attendu), 1000);
    EXPECT_EQ(LignesDifferentes(obtenu, attendu), 0) << "lignes de " << attendu.height();
    EXPECT_TRUE(p.d.Contenant("ZidIrAdad").empty());
}

// Page 3's epoch confirmed at 21/6/2026 10 h 0 mn 30 s, then the sky map
// redrawn at 20 h 15 typed on its page: page 7's fill and page 3 show 20 h 15
// (no seconds: the map has none), as in a fresh program whose user typed
// 20 h 15 on page 3; page 7's next compose is drawn at 20.25 h. Before, page
// 7's fill showed 10.008 h and page 3 kept the 30 seconds.
TEST(EpoqueUneValeur, CarteDuCielPuisPage7EtPage3) {
    Programme p;
    p.RequeteTapee("MnuCarteDuCiel", {"21", "6", "2026", "10", "0", "30"});
    EXPECT_EQ(p.Page10(), (std::vector<std::string>{" 21", " 6", " 2026", " 10h.UT ", " 0 mn "}));
    Form10& p10 = p.ciel->Page10();
    p10.EcrireTexte("Text4", "20");
    p10.EcrireTexte("Text5", "15");
    p.CielAuSud();
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2026, 6, 21, 20.25, true}));
    p.pages.MontrerPage3();
    const std::vector<std::string> page3 = p.Page3();
    EXPECT_EQ(page3, (std::vector<std::string>{" 2026", " 6", " 21", " 20h.UT ", " 15 mn ", " 0 s."}));
    p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
    ASSERT_TRUE(p.composition->Page7Chargee());
    p.composition->Page7().Bouton("Command2")->click();
    const std::vector<std::string> page7 = p.Page7();
    EXPECT_EQ(page7, (std::vector<std::string>{" 20.25", " 21", " 6", " 2026"}));
    // Its compose, fields as filled, is drawn at 20 h 15.
    const std::size_t lignes = LireTout(Fichier_XY(p.e)).size();
    p.composition->Page7().Bouton("Command3")->click();
    p.Evenements();
    EXPECT_GT(LireTout(Fichier_XY(p.e)).size(), lignes);
    EXPECT_DOUBLE_EQ(p.e.instant.He, 20.25);

    Programme frais;
    frais.RequeteTapee("MnuCarteDuCiel", {"21", "6", "2026", "20", "15", "0"});
    frais.CielAuSud();
    frais.pages.MontrerPage3();
    EXPECT_EQ(frais.Page3(), page3);
    frais.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
    ASSERT_TRUE(frais.composition->Page7Chargee());
    frais.composition->Page7().Bouton("Command2")->click();
    EXPECT_EQ(frais.Page7(), page7);
}

// The minutes typed with their sign "'" on the sky map's page are the
// epoch's; the next request (the ordinary calendar), confirmed on page 3 as
// it shows the epoch, gives the report of a fresh program whose user typed
// 20 h 15 mn on page 3. Before, page 3 kept "15'" and refused it.
TEST(EpoqueUneValeur, MinutesAvecLeurSigneDansLaCarteDuCiel) {
    Programme p;
    p.RequeteTapee("MnuCarteDuCiel", {"21", "6", "2026", "10", "0", "0"});
    Form10& p10 = p.ciel->Page10();
    p10.EcrireTexte("Text4", "20");
    p10.EcrireTexte("Text5", "15'");
    p.CielAuSud();
    EXPECT_DOUBLE_EQ(p.e.reglages.EpoqueEnVigueur.He, 20.25);
    p.d.messages.clear();
    p.Menu("Mnu_Calendrier_Ordinaire");
    p.Confirmer();
    EXPECT_TRUE(p.d.Contenant("ne convient pas").empty());
    const std::string obtenu = p.pages.Page1().LireTexte("RichTextBox1");

    Programme frais;
    frais.RequeteTapee("Mnu_Calendrier_Ordinaire", {"21", "6", "2026", "20", "15 mn", "0"});
    const std::string attendu = frais.pages.Page1().LireTexte("RichTextBox1");
    ASSERT_GT(attendu.size(), 100u);
    EXPECT_TEXTES_EGAUX(obtenu, attendu);
    // Page 3 takes the sign too, as the map does.
    Programme signe;
    signe.RequeteTapee("Mnu_Calendrier_Ordinaire", {"21", "6", "2026", "20", "15'", "0"});
    EXPECT_TRUE(signe.d.Contenant("ne convient pas").empty());
    EXPECT_DOUBLE_EQ(signe.e.reglages.EpoqueEnVigueur.He, 20.25);
}

// The sky map's settings ("Ciel vu") on a 1366 x 768 screen: 31/4 typed is
// refused at OK, with the French message, the window kept open on the day;
// the day corrected, OK closes it and the next view is drawn without a word.
// Before, OK closed it silently and each direction click refused the date.
TEST(EpoqueUneValeur, CielVuRefuseUneDateInexistanteAuOK) {
    Programme p;
    p.t.systeme.ecran = {1366 * 15, 768 * 15};
    p.RequeteTapee("MnuCarteDuCiel", {"21", "6", "2026", "10", "0", "0"});
    p.CielAuSud();
    const Epoque avant = p.e.reglages.EpoqueEnVigueur;
    p.ciel->Page9().Bouton("Command2")->click();
    Form10& p10 = p.ciel->Page10();
    ASSERT_TRUE(p10.isVisible());
    p10.EcrireTexte("Text1", "31");
    p10.EcrireTexte("Text2", "4");
    p.d.messages.clear();
    p10.Bouton("Command1")->click();
    ASSERT_EQ(p.d.messages.size(), 1u);
    EXPECT_EQ(p.d.messages[0].prompt,
              "« 31 » est hors des limites : en avril 2026, tapez le jour du mois entre 1 et 30, par exemple 21");
    EXPECT_EQ(p.d.messages[0].titre, TitreSaisieRefusee);
    EXPECT_TRUE(p10.isVisible());
    EXPECT_EQ(p10.Texte("Text1")->selectedText().toStdString(), "31");
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, avant);

    p10.EcrireTexte("Text1", "30");
    p10.Bouton("Command1")->click();
    EXPECT_FALSE(p10.isVisible());
    p.ciel->Page9().Bouton("Command4")->click();
    p.CielAuSud();
    EXPECT_EQ(p.d.messages.size(), 1u);
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2026, 4, 30, 10, true}));
}

// A first start (no parameters file): page 1's small box shows the year of
// the epoch in force, the clock's, and page 3 the same epoch. Before, it
// showed the year 0 until a restart.
TEST(EpoqueUneValeur, PetiteBoiteDuPremierLancement) {
    banc::Banc b;
    fs::remove(Fichier_Parametres(b.e));
    b.t.horloge.utc = {2031, 5, 4, 8, 15, 0};
    b.t.dialogues.MessageContenant("Création fichier paramètres").MessageContenant("Absence de paramètre");
    Form1& p1 = b.P1();
    EXPECT_TRUE(b.t.dialogues.Epuise());
    EXPECT_EQ(p1.LireTexte("RichTextBox2"), "Paris (Observatoire)  \r\n 2031");
    EXPECT_EQ(b.P3().LireTexte("Text1"), " 2031");
    EXPECT_EQ(b.P3().LireTexte("Text4"), " 8h.UT ");
}

// Fields the program filled and the user left untouched give back the
// epoch they were filled from, not their rounded display: page 3's seconds
// (to the second) and page 7's decimal hour (three decimals). A field typed
// is read as typed.
TEST(EpoqueUneValeur, ChampsRemplisNonTouchesRendentLEpoque) {
    Programme p;
    Cadran700(p);
    InstantDeLaPage7(p, "9.123");
    ASSERT_FALSE(HasFatalFailure());
    // 9.123 h is 9 h 7 mn 22.8 s: page 3 shows 23 s, and its confirmation
    // untouched keeps 9.123 h.
    p.Menu("Mnu_Calendrier_Ordinaire");
    EXPECT_EQ(p.Page3(), (std::vector<std::string>{" 2027", " 3", " 10", " 9h.UT ", " 7 mn ", " 23 s."}));
    p.Confirmer();
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2027, 3, 10, 9.123, true}));
    // The seconds typed, as shown: read as typed.
    p.Menu("Mnu_Calendrier_Ordinaire");
    p.pages.Page3().EcrireTexte("Text6", "23");
    p.Confirmer();
    EXPECT_DOUBLE_EQ(p.e.reglages.EpoqueEnVigueur.He, 9 + 7 / 60.0 + 23 / 3600.0);

    // 10 h 0 mn 30 s typed on page 3: page 7's fill shows 10.008 h, and its
    // compose untouched is drawn at 10 h 0 mn 30 s.
    Programme q;
    q.RequeteTapee("Mnu_Calendrier_Ordinaire", {"21", "6", "2026", "10", "0", "30"});
    q.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
    ASSERT_TRUE(q.composition->Page7Chargee());
    Form7& g = q.composition->Page7();
    g.Bouton("Command2")->click();
    EXPECT_EQ(q.Page7(), (std::vector<std::string>{" 10.008", " 21", " 6", " 2026"}));
    g.Bouton("Command3")->click();
    q.Evenements();
    EXPECT_EQ(q.e.reglages.EpoqueEnVigueur, (Epoque{2026, 6, 21, 10 + 30 / 3600.0, true}));
    EXPECT_EQ(q.Page7()[0], " 10.008");
    // The hour typed, as shown: read as typed.
    g.EcrireTexte("Text18", "10.008");
    g.Bouton("Command3")->click();
    q.Evenements();
    EXPECT_EQ(q.e.reglages.EpoqueEnVigueur.He, 10.008);
}

// The sky map's settings show whole minutes: drawn with its hour and minutes
// fields as filled, the map is drawn at the epoch itself, seconds included,
// which stays in force; minutes typed are read as typed.
TEST(EpoqueUneValeur, CarteDuCielAvecSesChampsRemplis) {
    Programme p;
    p.RequeteTapee("MnuCarteDuCiel", {"21", "6", "2026", "10", "0", "30"});
    EXPECT_EQ(p.Page10(), (std::vector<std::string>{" 21", " 6", " 2026", " 10h.UT ", " 0 mn "}));
    p.CielAuSud();
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2026, 6, 21, 10 + 30 / 3600.0, true}));
    p.pages.MontrerPage3();
    EXPECT_EQ(p.Page3()[5], " 30 s.");
    p.ciel->Page10().EcrireTexte("Text5", "0");
    p.CielAuSud();
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2026, 6, 21, 10, true}));
}

// Page 2 filled, then the epoch set elsewhere: page 3's confirmation at
// 21/6/2026 20 h 15, then page 7's instant 9.123 h on 10/3/2027. Each time
// page 2's date and hour fields show the new epoch, as a fresh program's page
// 2 does once its user typed that epoch on page 3, and its hour fields left
// untouched give back the epoch's hour itself, not the 23 seconds shown. A
// date typed on page 2 stays while the epoch does not change; page 3's
// confirmation at 20 h 15 again shows it on pages 2 and 7. Before, page 2
// kept the epoch of its first fill, and page 7 its instant typed.
TEST(EpoqueUneValeur, Pages2Et7MontrentLEpoqueEnVigueur) {
    Programme p;
    Cadran700(p);
    Form2& p2 = p.P2();
    EXPECT_EQ(p.Page2(), (std::vector<std::string>{" 10h.UT ", " 30 mn ", " 0 s.", " 12", " 12", " 2026"}));

    p.RequeteTapee("Mnu_Calendrier_Ordinaire", {"21", "6", "2026", "20", "15", "0"});
    const std::vector<std::string> apresPage3 = p.Page2();
    EXPECT_EQ(apresPage3, (std::vector<std::string>{" 20h.UT ", " 15 mn ", " 0 s.", " 21", " 6", " 2026"}));
    {
        Programme frais;
        frais.RequeteTapee("Mnu_Calendrier_Ordinaire", {"21", "6", "2026", "20", "15", "0"});
        frais.P2();
        EXPECT_EQ(frais.Page2(), apresPage3);
    }

    p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
    ASSERT_TRUE(p.composition->Page7Chargee());
    Form7& f = p.composition->Page7();
    const std::pair<const char*, const char*> instant[] = {
        {"Text18", "9.123"}, {"Text19", "10"}, {"Text20", "3"}, {"Text21", "2027"}};
    for (const auto& [champ, texte] : instant) f.EcrireTexte(champ, texte);
    f.Bouton("Command3")->click();
    p.Evenements();
    ASSERT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2027, 3, 10, 9.123, true}));
    const std::vector<std::string> apresPage7 = p.Page2();
    EXPECT_EQ(apresPage7, (std::vector<std::string>{" 9h.UT ", " 7 mn ", " 23 s.", " 10", " 3", " 2027"}));
    EXPECT_EQ(p2.ValeurEcrite(Form2::ChampsHeure), std::optional<double>(9.123));
    // Page 2 asked again shows the same.
    ExecuterAction(p.e, [&] { p.actions.Executer(p.e, ActionPage::Page2); });
    EXPECT_EQ(p.Page2(), apresPage7);
    {
        Programme frais;
        frais.RequeteTapee("Mnu_Calendrier_Ordinaire", {"10", "3", "2027", "9", "7", "23"});
        frais.P2();
        EXPECT_EQ(frais.Page2(), apresPage7);
    }

    // A year typed on page 2 stays through an action that leaves the epoch alone.
    p2.EcrireTexte("Text8", "1990");
    p.pages.MontrerPage3();
    ExecuterAction(p.e, [&] { p.actions.Executer(p.e, ActionPage::Page2); });
    EXPECT_EQ(p2.LireTexte("Text8"), "1990");
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, (Epoque{2027, 3, 10, 9.123, true}));

    p.RequeteTapee("Mnu_Calendrier_Ordinaire", {"21", "6", "2026", "20", "15", "0"});
    EXPECT_EQ(p.Page2(), apresPage3);
    EXPECT_EQ(p.Page7(), (std::vector<std::string>{" 20.25", " 21", " 6", " 2026"}));
}

// The sky map drawn at 21/6/2026 10 h, then the ordinary calendar asked and
// confirmed on page 3 at 10/3/2027 9 h 7 mn 23 s while the map stays open:
// the map's settings, shown again, show that epoch, as in a fresh program
// whose user typed it on page 3 for the map, and the map drawn next is drawn
// at it, seconds included, which stays in force. Before, the settings kept
// 21/6/2026 and the drawing set the epoch back to it.
TEST(EpoqueUneValeur, CarteDuCielMontreLEpoqueEnVigueur) {
    Programme p;
    p.RequeteTapee("MnuCarteDuCiel", {"21", "6", "2026", "10", "0", "0"});
    p.CielAuSud();
    p.RequeteTapee("Mnu_Calendrier_Ordinaire", {"10", "3", "2027", "9", "7", "23"});
    const Epoque tapee{2027, 3, 10, 9 + 7 / 60.0 + 23 / 3600.0, true};
    ASSERT_EQ(p.e.reglages.EpoqueEnVigueur, tapee);
    p.ciel->Page9().Bouton("Command2")->click();
    p.Evenements();
    EXPECT_TRUE(p.ciel->Page10().isVisible());
    const std::vector<std::string> reglages = p.Page10();
    EXPECT_EQ(reglages, (std::vector<std::string>{" 10", " 3", " 2027", " 9h.UT ", " 7 mn "}));
    p.ciel->Page10().Bouton("Command1")->click();
    const QImage obtenu = p.CielAuSud();
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, tapee);

    Programme frais;
    frais.RequeteTapee("MnuCarteDuCiel", {"10", "3", "2027", "9", "7", "23"});
    EXPECT_EQ(frais.Page10(), reglages);
    const QImage attendu = frais.CielAuSud();
    ASSERT_GT(PixelsDessines(attendu), 1000);
    EXPECT_EQ(LignesDifferentes(obtenu, attendu), 0) << "lignes de " << attendu.height();
}

// The clock at 29 February 2028, the equation-of-time graph asked from page
// 1 and its year answered 2027: the epoch in force is the last day of that
// February, which page 3 shows and its confirmation takes back, as a fresh
// program whose user typed 28/2/2027. Before, the epoch became 29/2/2027,
// which page 3 showed and then refused.
TEST(EpoqueUneValeur, LAnneeDuGraphiqueDonneUneDateDuCalendrier) {
    programme_frais::Programme p;
    p.t.horloge.utc = {2028, 2, 29, 10, 30, 0};
    p.t.horloge.local = {2028, 2, 29, 11, 30, 0};
    p.d.Repondre("bissextile", "2027");
    p.Menu("MnuEqduT");
    const Epoque attendue{2027, 2, 28, 10.5, true};
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, attendue);
    EXPECT_EQ(p.e.instant.Jo, 28);

    p.d.vues.clear();
    p.P1().Bouton("Command6")->click();
    p.Evenements();
    Form3& f = p.pages.Page3();
    EXPECT_EQ(f.LireTexte("Text1"), " 2027");
    EXPECT_EQ(f.LireTexte("Text2"), " 2");
    EXPECT_EQ(f.LireTexte("Text3"), " 28");
    p.Confirmer();
    f.Bouton("Command9")->click();
    p.Evenements();
    for (const std::string& b : p.d.vues) EXPECT_EQ(b.find("hors des limites"), std::string::npos) << b;
    EXPECT_EQ(p.e.reglages.EpoqueEnVigueur, attendue);
}
