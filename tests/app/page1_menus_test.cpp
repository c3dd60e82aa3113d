// Page 1's menu bar and its requests through page 3: every item with its exact
// caption, the code and caption that each request leaves, the confirmation
// that runs the action with its footer, the great-circle pair, the graph items
// and the reports run at once.
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "banc_pages.h"
#include "core/textes.h"

using namespace banc;

namespace {

// One expected entry: the action's object name, its caption as the user sees it (spelling kept),
// and its level: 0 for an entry of the menu bar, 1 for an item of the nearest level-0 entry above
// it.
struct MenuAttendu {
    std::string nom, legende;
    int niveau;
};

// The menu bar, left to right, each menu top to bottom.
const std::vector<MenuAttendu> kMenus = {
        {"MnuAppel", "Pages |", 0},
        {"MnuDg", "2 - Déclinaison gnomonique, méthodes de la planchette  |", 1},
        {"MnuInstantChoisi", "3 -Saisie époque et lieu géographique ", 1},
        {"MnuListeDesCadran", "4 _ Saisie  du  type  de  cadran  |", 1},
        {"MnuParamétres", "5 -  Paramètres  Dg, Z, dimensions", 1},
        {"Mnu_ListeIndicationsPage6", "6 _  Saisies des indications à tracer  ", 1},
        {"Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7", "7 -  Options de graphismes, p. 7 ", 1},
        {"Mnu_Tracé_de_Graphismes", "8 - Dessin du cadran  par le   fichier  xy  existant", 1},
        {"MnuImprimer", "Imprimer|", 0},
        {"MnuCopier", "Copier|", 0},
        {"Mnu_Az_Orthodro", "Azimut orthodromique|", 0},
        {"MnuAzOrto", "1 - Azimut orthodromique, par page 3 et 1, plusierus normes d'affichages. ", 1},
        {"MnuP13", "2 -  Azimut orthodromique, par page 13, cap et distance entre deux lieux ", 1},
        {"MnuTabOr", "3 - Table d'orientation et dates levers et couchers Soleil à l'azimut", 1},
        {"MnuCarteDuCiel", "Carte du ciel |", 0},
        {"Mnu_Conversions", "Conversions heures |", 0},
        {"MnuGnomonique", "Calendriers|", 0},
        {"Mnu_Calendrier_Ordinaire", "1 - Calendrier ordinaire", 1},
        {"MnuPrièresIslamiques", "2 - Heures prières musulmanes", 1},
        {"MnuSigne", "3 - Calendrier zodiacal (Saisons et tiers de saisons)", 1},
        {"MnuTables", "Tables, étoile, Lune,Soleil (Eq, De, TP ...)|", 0},
        {"Mnu_126_étoiles", "1 - Etoiles : Positions de 126 étoiles  à un instant", 1},
        {"Mnu_Table_1628_étoiles", "2 - Etoiles : Positions de 1628  étoiles  à un instant", 1},
        {"SMnuEspce2", "-----------------------------------------", 1},
        {"MnuLune_Coo_à_Un_instant", "3 - Lune :coordonnées à un instant ", 1},
        {"MnuPhaseLune", "4 - Lune : dates prochaines phases ", 1},
        {"Mnu_H_Vr_Lunaire_T_Moy_Solaire", "5 - Lune : H.Vraie  Lunaire / Temps solaire moyen", 1},
        {"Mnu_Table_Lune_Annuelle", "6-  Lune : table annuelle", 1},
        {"MnuEsp1", "-----------------------------------------------", 1},
        {"MnuPourPetitCalend_DeEq", "7 - Soleil : Pour petit calendrier De et Eq", 1},
        {"Mnu_Equation_du_temps", "8 - Soleil : Equation du temps, un an.", 1},
        {"MnuDéclinaisonDuSoleil", " 9 - Soleil : Table  déclinaison, un an. ", 1},
        {"Mnu_De_et_EQ", "10 - Soleil : Déclinaison et Eq du T, un an.Précis + Durée  jour  vrai et obs.", 1},
        {"MnuConversion_Vraie_légale", "11 - Soleil : Conversion  vraie / légale, un an. (1 page)", 1},
        {"Mnu_Entrées_Tiers_de_saion", "12 - Soleil : Entrées en tiers de saison (signes du calendrier zodiacal) un an.", 1},
        {"MnuLigneVide", "-----------", 1},
        {"MNuSoleil_LeversCouchers", "13 - Soleil : Levers et couchers, éphémérides, vrais et durées des jours, un an ", 1},
        {"MnuLevéCuuchéCadran", "14 - Soleil : Levers et couchers sur Terre et sur  cadran, un an.", 1},
        {"Mnu_TP_Soleil", "15 - Soleil : Temps de passage, un an. ", 1},
        {"MnuInstanPassageAzChoisi", "16 - Soleil : Instant de passage à un azimut choisi", 1},
        {"Mnu_Bedos_H_vraie", "17 - Soleil : Table Bedos de Celles Az et h aux heures vraies, un an.", 1},
        {"MnuBedosUt", "18 - Soleil : Extension table Bedos de Celles aux heures UT, un an.", 1},
        {"MnuSpace3", "---------------------------", 1},
        {"MnuPlanètes", " Soleil et Planètes  |", 0},
        {"MnuDivers", "Divers|", 0},
        {"MnuCadranDéplacé", "1 - Cadrans géographiquement déplacé", 1},
        {"MnuDateDouble_De_Soleil_Millénaire", "2 - Dates : Soleil  avec déclinaison d'un instant choisi, 1 millénaire", 1},
        {"Mnudatede2", "3 - Dates : Soleil  2e date de même déclinaison d'un instant choisi, 1 an", 1},
        {"MnuLunistices", "4 - Détection des lunistices (Graphique)", 1},
        {"MnuDj", "5 -  Durée du jour et sa variation", 1},
        {"MnuEqduT", "6 - Equation du temps  (Graphique)", 1},
        {"Mnu_Heure_Date", "7 - Heure et dates à partir de  h et az donnés du Soleil", 1},
        {"Mnu_Hauteur_Horizon", "8 - Horizon : mesurer sa hauteur par heure coucher / lever", 1},
        {"MnuMenir", "9 - Menhir: levers ou couchers derrière lui", 1},
        {"Mnu_Réfraction_air_eau", "10 - Réfraction  air / eau", 1},
        {"MnuVend13", "11 - Vendredi 13 : les cent premiers", 1},
        {"MnuPaqPréco", "12 - Paques précoces et Asensions tardives", 1},
        {"MnuSautLigne", "' ---------------------------", 1},
        {"Mnu_Réfraction_Atmosphérique", "13 - Réfraction atmosphérique", 1},
        {"MnuFaireLePoint", "14 - Point géoographique par hauteur de 2 astres", 1},
        {"MnuRien", "-----------------------------------------", 1},
        {"MnuBibliographie", "15 - Bibliographie", 1},
        {"MnuDevises", "16 - Quelques idées de devises pour cadrans solaires", 1},
        {"Mnu_Liste_Cadrans", "17 - Liste des cadrans d'Umbrafex ", 1},
        {"MnuAideProgrammeur", "18 -  Nbre  appels d'algorithmes fondamentaux ", 1},
        {"Mnu_345", "19 -  3, 4, 5 et suite pour triangles rectangles", 1},
        {"MnutableMultiplication", "20 -  Table multiplication ", 1},
        {"Mnu_tab_Astrolabe", "21 Table pour astrolabe", 1},
};

// Every action that a request or a menu item may reach, registered so that it
// records its call.
void ToutEnregistrer(Banc& b) {
    // Codes 0 to 30: each code whose table line names a procedure gets that procedure registered
    // to record its call and write "R" plus its code; code 0, for example, writes "R0", which
    // SansRequeteLaConfirmationLanceLesTests reads back.
    for (int code = 0; code <= 30; ++code)
        if (!LigneDuCode(code)->procedure.empty()) b.Rapport(LigneDuCode(code)->procedure, "R" + std::to_string(code));
    // The two great-circle procedures, registered with no text; PaireDuGrandCercle expects the
    // second one to be called.
    for (const char* n : {"Orthodromie_Deux_Lieux", "Table_Orientation"}) b.Rapport(n);
}

}  // namespace

// Checks kMenus against page 1 three ways: the list of names in order, each action's caption and
// flags, and each action's place in the bar or in its menu.
TEST(Page1Menus, ChaqueElementAvecSaLegendeExacte) {
    Banc b;
    Form1& p = b.P1();
    std::vector<std::string> noms;
    for (const MenuAttendu& m : kMenus) noms.push_back(m.nom);
    // The whole name list is compared at once, so an extra, missing or reordered item already
    // fails here.
    EXPECT_EQ(p.NomsMenus(), noms);
    QList<QAction*> barre = p.menuBar()->actions();
    int iBarre = 0;
    QMenu* courant = nullptr;
    int iMenu = 0;
    // Walks kMenus in order: a level 0 entry must be the bar's next action and becomes the current
    // menu; a level 1 entry must be that menu's next action, dash-captioned separators included.
    for (const MenuAttendu& m : kMenus) {
        QAction* a = p.Menu(m.nom);
        EXPECT_EQ(a->text().toStdString(), m.legende) << m.nom;
        EXPECT_TRUE(a->isEnabled() && a->isVisible()) << m.nom;
        EXPECT_FALSE(a->isCheckable()) << m.nom;
        EXPECT_TRUE(a->shortcut().isEmpty()) << m.nom;
        if (m.niveau == 0) {
            ASSERT_LT(iBarre, barre.size());
            EXPECT_EQ(barre[iBarre++], a) << m.nom;
            // For the bar's plain items (Imprimer, Copier and the like) this is null, so a level 1
            // entry placed after one of them fails the ASSERT_NE below.
            courant = a->menu();
            iMenu = 0;
        } else {
            ASSERT_NE(courant, nullptr) << m.nom;
            ASSERT_LT(iMenu, courant->actions().size());
            EXPECT_EQ(courant->actions()[iMenu++], a) << m.nom;
        }
    }
    // Every bar action was matched; kMenus has ten level 0 entries.
    EXPECT_EQ(iBarre, barre.size());
    EXPECT_EQ(iBarre, 10);
    // Items of the bar, not menus.
    for (const char* n : {"MnuImprimer", "MnuCopier", "MnuCarteDuCiel", "Mnu_Conversions", "MnuPlanètes"})
        EXPECT_EQ(p.Menu(n)->menu(), nullptr) << n;
}

// Each request item must set Selecteur to its code, give Command13 the caption "Cmd 13", two CrLf,
// its object text, two CrLf and " OK ", show page 3, and either empty the report area or leave
// "avant" in it.
TEST(Page1Menus, ChaqueRequeteRegleSonCodeEtSaLegende) {
    struct Cas {
        std::string nom;
        int code;
        std::string objet;
        // True when the request empties the report area, false when "avant" must stay.
        bool vide;
    };
    // Some codes recur: 7 for the two zodiacal items with one caption, 15 for horizon height and
    // day length with different captions, 12 for the two great-circle items with one caption.
    const Cas cas[] = {
        {"Mnu_TP_Soleil", 1, "Pour temps de passage du Soleil", true},
        {"MnuPlanètes", 2, "Pour positions Soleil et planètes à un instant ", false},
        {"MnuLune_Coo_à_Un_instant", 3, "Pour : Lune, coordonnées à un instant", false},
        {"Mnu_126_étoiles", 4, "Pour positions de 126 étoiles  à un instant", true},
        {"Mnu_Table_1628_étoiles", 5, "Pour positions de 1628 étoiles  à un instant", true},
        {"Mnu_Bedos_H_vraie", 6, "Pour : Table Bedos de Celles Az et h aux heures vraies", true},
        {"Mnu_Entrées_Tiers_de_saion", 7,
         "Pour Soleil : entrées en tiers de saison (signes du calendrier zodiacal)", true},
        {"MnuSigne", 7, "Pour Soleil : entrées en tiers de saison (signes du calendrier zodiacal)", true},
        {"MnuPhaseLune", 8, "Dates prochaines phases de la  Lune ", false},
        {"Mnu_H_Vr_Lunaire_T_Moy_Solaire", 9,
         "Pour table de conversion  H. Vraie Lunaire /  Temps Solaire Moyen ", true},
        {"MnuMenir", 14, "Pour dates lever ou coucher derière  un menhir vu au loin  ", false},
        {"Mnu_Hauteur_Horizon", 15,
         "Pour hauteur  de l'horizon par instant  précis de lever ou coucher du Soleil ", false},
        {"MnuDj", 15, " Pour durée du jour et sa variation quotidienne  (complément de  la hauteur de l'horizon)",
         false},
        {"Mnu_Heure_Date", 16, "Pour heure vraie et dates par azimut et hauteur : latitude et année.", false},
        {"MnuCarteDuCiel", 17, "Pour carte du ciel,  lieu et instant", false},
        {"Mnu_Conversions", 18, "Pour horloge tous systèmes d'heures,  lieu et instant", false},
        {"MNuSoleil_LeversCouchers", 19, "Pour levers et couchers du Soleil '", true},
        {"MnuLevéCuuchéCadran", 20, "Pour levers et couchers du Soleil sur cadrans", true},
        {"Mnu_Calendrier_Ordinaire", 21, "Pour calendrier ordinaire français '", true},
        {"MnuPrièresIslamiques", 22, "Pour lheures de prières musulmanes", true},
        {"MnuFaireLePoint", 23, "Pour point géographique par deux astres et UT ", false},
        {"Mnu_Table_Lune_Annuelle", 24, "Pour table annuelle  de la Lune ", true},
        {"MnuDateDouble_De_Soleil_Millénaire", 25, " Pour le millénaire précédant, l' instant sera saisi.", true},
        {"MnuBedosUt", 26, "Pour :  Extension table Bedos de Celles aux heures UT", true},
        {"Mnudatede2", 27, " Pour l'anneé choisie.", true},
        {"MnuInstanPassageAzChoisi", 28, "Pour instant passage  du Soleil à un azimut choisi", true},
        {"Mnu_tab_Astrolabe", 29, "Table pour astrolabe.", false},
        {"MnuAzOrto", 12, "Pour azimut orthodromique : lieu origine. ", false},
        {"MnuTabOr", 12, "Pour azimut orthodromique : lieu origine. ", false},
    };
    Banc b;
    ToutEnregistrer(b);
    Form1& p = b.P1();
    for (const Cas& c : cas) {
        // -5 is no request code, so an item that sets nothing fails the check below instead of
        // passing on the previous case's value.
        b.e.reglages.Selecteur = -5;
        p.EcrireTexte("RichTextBox1", "avant");
        p.Menu(c.nom)->trigger();
        EXPECT_EQ(b.e.reglages.Selecteur, c.code) << c.nom;
        EXPECT_EQ(Legende(b.P3(), "Command13"), "Cmd 13" + CrLf + CrLf + c.objet + CrLf + CrLf + " OK ") << c.nom;
        EXPECT_TRUE(b.P3().isVisible());
        EXPECT_EQ(Texte(p, "RichTextBox1"), c.vide ? "" : "avant") << c.nom;
    }
    // The triggers only prepared page 3; no registered procedure recorded a call.
    EXPECT_TRUE(b.appels.empty()) << "nothing runs before the confirmation";
    // The buttons that request through page 3.
    struct Bouton {
        std::string nom;
        int code;
        std::string legende;
    };
    // These captions differ in spacing from the menu requests', with "\r\n  \r\n" and extra
    // spaces, and are compared literally.
    const Bouton boutons[] = {
        {"Command5", 0, "Cmd 13 \r\n  \r\n Pour tests des algoritmes de calculs astronomiques \r\n  \r\n  OK "},
        {"Command6", 10, "Cmd 13 \r\n  \r\n Pour cadrans solaires \r\n  OK "},
        {"Command4", 11, "Cmd 13 \r\n  \r\n Pour mesure de la déclinaison gnomonique. \r\n  OK "},
        {"Command16", 30,
         "Cmd 13 \r\n  \r\n Pour  un exemple chiffré de fonction et procédures  d'astronomie \r\n  \r\n  OK "},
    };
    for (const Bouton& bt : boutons) {
        QTest::mouseClick(p.Bouton(bt.nom), Qt::LeftButton);
        EXPECT_EQ(b.e.reglages.Selecteur, bt.code) << bt.nom;
        EXPECT_EQ(Legende(b.P3(), "Command13"), bt.legende) << bt.nom;
    }
    // Clicking Command16, code 30, leaves ModeExemples at 0.
    EXPECT_EQ(b.e.noyau.ModeExemples, 0);
}

// The whole path of one request: the item, a Yes to the question, the click; the action's text
// then gets the footer and one beep.
TEST(Page1Menus, ConfirmationLanceLActionEtAjouteSonPied) {
    Banc b;
    ToutEnregistrer(b);
    b.Rapport("Rapport_Ephemerides_Instant", "Soleil et planètes");
    Form1& p = b.P1();
    p.Menu("MnuPlanètes")->trigger();
    b.t.dialogues.Message(Question, Reponse::Oui);
    QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
    EXPECT_EQ(b.appels, std::vector<std::string>{"Rapport_Ephemerides_Instant"});
    // The procedure's registered text comes first, the footer right after it with no separator.
    EXPECT_EQ(Texte(p, "RichTextBox1"), "Soleil et planètesUmbrafex :12/12/2026 \r\n ");
    EXPECT_EQ(b.e.rapport.TexteRapport, "Soleil et planètesUmbrafex :12/12/2026 \r\n ");
    EXPECT_EQ(b.t.systeme.bips, 1);
    // The confirmation keeps the request's code 2 in force.
    EXPECT_EQ(b.e.reglages.Selecteur, 2);
    // A second click without a new request runs the same action again.
    b.t.dialogues.Message(Question, Reponse::Non);
    QTest::mouseClick(b.P3().Bouton("Command13"), Qt::LeftButton);
    EXPECT_EQ(b.appels.size(), 1u);
    EXPECT_EQ(Texte(p, "RichTextBox1"), "*");
}

// Page 3 opened by MnuInstantChoisi carries no request: Command13 shows the "Suite express"
// caption, and a Yes runs Tests_Procedures, registered under code 0.
TEST(Page1Menus, SansRequeteLaConfirmationLanceLesTests) {
    Banc b;
    ToutEnregistrer(b);
    Form1& p = b.P1();
    p.Menu("MnuInstantChoisi")->trigger();
    EXPECT_EQ(Legende(b.P3(), "Command13"),
              "       Suite   express                                                      Cmd 13       --->");
    b.t.dialogues.Message(Question, Reponse::Oui);
    // The slot is called directly rather than through a mouse click.
    b.P3().Command13_Click();
    EXPECT_EQ(b.appels, std::vector<std::string>{"Tests_Procedures"});
    EXPECT_EQ(Texte(p, "RichTextBox1"), "R0Umbrafex :12/12/2026 \r\n ");
}

// MnuTabOr empties the report text and sets ModeOrthodromie to -1, filling page 3's latitude text;
// triggered again it keeps the text; MnuAzOrto sets mode 0 and keeps it too; MnuTabOr after that
// empties it again.
TEST(Page1Menus, PaireDuGrandCercle) {
    Banc b;
    ToutEnregistrer(b);
    Form1& p = b.P1();
    b.e.rapport.TexteRapport = "T";
    p.Menu("MnuTabOr")->trigger();
    EXPECT_EQ(b.e.rapport.TexteRapport, "");
    EXPECT_EQ(b.e.rapport.ModeOrthodromie, -1);
    EXPECT_EQ(Texte(b.P3(), "Text12"), " 48.83333 °   N") << "the recall's texts";
    b.e.rapport.TexteRapport = "T";
    p.Menu("MnuTabOr")->trigger();
    EXPECT_EQ(b.e.rapport.TexteRapport, "T");
    p.Menu("MnuAzOrto")->trigger();
    EXPECT_EQ(b.e.rapport.ModeOrthodromie, 0);
    EXPECT_EQ(b.e.rapport.TexteRapport, "T");
    p.Menu("MnuTabOr")->trigger();
    EXPECT_EQ(b.e.rapport.TexteRapport, "");
    // The first confirmation keeps the origin and asks for the distant place.
    b.t.dialogues.Message(Question, Reponse::Oui);
    // The first Yes moves to code 13, the distant place: a new caption and the #c0ffff colour on
    // Command13.
    b.P3().Command13_Click();
    EXPECT_EQ(b.e.reglages.Selecteur, 13);
    EXPECT_EQ(Legende(b.P3(), "Command13"),
              "Cmd 13 \r\n  \r\n Pour azimut orthodromique : lieu éloigné.  \r\n  \r\n  OK ");
    EXPECT_NE(b.P3().Bouton("Command13")->styleSheet().indexOf(QStringLiteral("#c0ffff")), -1);
    b.t.dialogues.Message(Question, Reponse::Oui);
    // The second Yes runs Table_Orientation, the procedure of the -1 mode chosen by MnuTabOr, and
    // brings back the #ffff80 colour.
    b.P3().Command13_Click();
    EXPECT_EQ(b.appels, std::vector<std::string>{"Table_Orientation"});
    EXPECT_NE(b.P3().Bouton("Command13")->styleSheet().indexOf(QStringLiteral("#ffff80")), -1);
}

// MnuEqduT with Yes to erasing and 2030 typed calls the three procedures in order, sets Typca to
// 2500, puts 2030 in both the instant and the epoch in force, and saves ",2500," into the
// parameters.
TEST(Page1Menus, GraphiquesParLaRouteDuCadran) {
    Banc b;
    for (const char* n : {"Fichier_XY_Effacer", "Saisie_Parametres_Repartition", "Form6_Liste_Graphique"})
        b.Rapport(n);
    Form1& p = b.P1();
    const std::string effacer = " Attention ! voulons-nous  effacer le fichier graphisme de cadran ? ";
    b.t.dialogues.Message(effacer, Reponse::Oui)
        .Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2030");
    p.Menu("MnuEqduT")->trigger();
    EXPECT_EQ(b.appels, (std::vector<std::string>{"Fichier_XY_Effacer", "Saisie_Parametres_Repartition",
                                                   "Form6_Liste_Graphique"}));
    EXPECT_EQ(b.e.cadran.Typca, 2500);
    EXPECT_EQ(b.e.instant.An, 2030);
    EXPECT_EQ(b.e.reglages.EpoqueEnVigueur.An, 2030);
    EXPECT_TRUE(b.t.dialogues.Epuise());  // Yes, then the year: the file erased first
    EXPECT_NE(b.Parametres().find(",2500,"), std::string::npos);
    ASSERT_FALSE(b.t.dialogues.Journal().empty());
    // The year box was last, proposing " 2026" under the title "Année ".
    EXPECT_EQ(b.t.dialogues.Journal().back().defaut, " 2026");
    EXPECT_EQ(b.t.dialogues.Journal().back().titre, "Année ");

    // Second use: the file kept after a No, the type left as it is.
    // (another dial chosen and saved in between; the clock is read again)
    b.appels.clear();
    // A dial of type 700 is saved first, so the No path can be seen to keep it.
    b.e.cadran.Typca = 700;
    Parametres_Ecrire(b.e);
    // No to erasing and an empty year: only Form6_Liste_Graphique runs and Typca stays at 700.
    b.t.dialogues.Message(effacer, Reponse::Non).Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "");
    p.Menu("MnuEqduT")->trigger();
    EXPECT_EQ(b.appels, std::vector<std::string>{"Form6_Liste_Graphique"});
    EXPECT_EQ(b.e.cadran.Typca, 700);
    EXPECT_EQ(b.e.instant.An, 2026) << "an empty answer takes the proposed year";

    // The lunistice graph has its own use counter.
    b.appels.clear();
    b.t.dialogues.Message(effacer, Reponse::Non).Saisie("   Préférer la prochaine année bissextile + 2  :  2026", "2026");
    // MnuLunistices, after a No, sets Typca to 2510 and records two calls.
    p.Menu("MnuLunistices")->trigger();
    EXPECT_EQ(b.e.cadran.Typca, 2510);
    EXPECT_EQ(b.appels.size(), 2u);
}

// Items that write their report at once, with no page 3 request, each replacing the area's text.
TEST(Page1Menus, RapportsImmediats) {
    Banc b;
    Form1& p = b.P1();
    b.Rapport("Table_Declinaison_Soleil", "De");
    b.Rapport("Vendredis_13", "V13");
    b.Rapport("Table_De_Eq_PetitCalendrier", "PC");
    b.Rapport("Systeme_Classification", "Classes");
    p.Menu("MnuDéclinaisonDuSoleil")->trigger();
    // Table_Declinaison_Soleil's text is shown with "  \r\n " after it, Vendredis_13's bare with
    // one beep.
    EXPECT_EQ(Texte(p, "RichTextBox1"), "De  \r\n ");
    p.Menu("MnuVend13")->trigger();
    EXPECT_EQ(Texte(p, "RichTextBox1"), "V13");
    EXPECT_EQ(b.t.systeme.bips, 1);
    b.t.dialogues.Message(" A copier et coller dans Word et transformer en tableau");
    p.Menu("MnuPourPetitCalend_DeEq")->trigger();
    EXPECT_EQ(Texte(p, "RichTextBox1"), "PC");
    // The small calendar sets DateDuJourPrise to -1.
    EXPECT_EQ(b.e.reglages.DateDuJourPrise, -1) << "the clock read again";
    p.Menu("Mnu_Liste_Cadrans")->trigger();
    EXPECT_EQ(Texte(p, "RichTextBox1"), "Classes");
    // Separators do nothing; a report not in this version says so.
    p.Menu("MnuSautLigne")->trigger();
    // MnuDevises shows the not-available message, leaves the area as it was, and the selector
    // stays at 0.
    b.t.dialogues.Message(MessageNonDisponible);
    p.Menu("MnuDevises")->trigger();
    EXPECT_EQ(Texte(p, "RichTextBox1"), "Classes");
    EXPECT_EQ(b.e.reglages.Selecteur, 0);
}

// MnuCadranDéplacé shows its message then calls Form5; each of the six page items only shows the
// not-available message.
TEST(Page1Menus, PagesOuvertes) {
    Banc b;
    Form1& p = b.P1();
    b.Rapport("Form5");
    b.t.dialogues.Message("Atteindre : page 5 / Cadran déménagé \r\n  ou bien opérer comme pour tracer un cadran");
    p.Menu("MnuCadranDéplacé")->trigger();
    EXPECT_EQ(b.appels, std::vector<std::string>{"Form5"});
    for (const char* n : {"MnuDg", "MnuListeDesCadran", "Mnu_ListeIndicationsPage6",
                          "Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7", "Mnu_Tracé_de_Graphismes", "MnuP13"}) {
        b.t.dialogues.Message(MessageNonDisponible);
        p.Menu(n)->trigger();
        // Each item used its queued message and asked nothing more.
        EXPECT_TRUE(b.t.dialogues.Epuise()) << n;
    }
}
