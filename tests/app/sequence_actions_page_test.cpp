// A user's session as a sequence: one program, then, in a seeded order, its
// actions one after the other, each run by its own road (page 1's menu item or
// button, page 3's confirm button for a request, page 1's demonstration
// button, the pages' buttons), every box answered with what it proposes, and
// nothing put back between two steps. After each step the checks, run by the
// user's roads too: three reports (the Sun's yearly declination table, its
// rises and sets, a page 11 conversion) and four drawings (dial 700 and dial
// 250 with their true-time lines 3030, the family-9 dial 1400 with its 3030, a
// circular calendar 4840 on dial 700), each taken through page 4, page 5 and
// page 6's express button. One of them, drawn by the seed, runs first, right
// after the step, before any other check has established again what the step
// may have left; then all of them in their order.
//
// Each result must be the one of a fresh program given the same set-up (the
// parameters file and the place in force) and the same epoch: only these pass from one
// action to the next. And after each step the whole state is compared with
// the state before it, group by group and field by field: only what the
// door lets pass (core/etat_de_travail.h) may differ. A step that sets the epoch as the user asks
// (page 3's confirmation of a typed instant, page 7's instant) gives the fresh
// programs its new epoch; a step that saves a set-up or writes the place gives
// them the new set-up. The fresh results are kept by set-up and epoch.
//
// Two seeds, 25 steps each. UMBRAFEX_SEQUENCE_GRAINE=<seed> and
// UMBRAFEX_SEQUENCE_TOURS=<rounds> (25 steps a round) for longer runs;
// UMBRAFEX_SEQUENCE_BAVARD=1 lists every step, UMBRAFEX_SEQUENCE_BOITES=1
// every box, UMBRAFEX_SEQUENCE_TEMPS=1 the time of every check.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "app/dispatch.h"
#include "app/dossier_temporaire.h"
#include "app/menus_immediats.h"
#include "app/parametres.h"
#include "app/epoque_tapee_pages.h"
#include "catalogue/listes_indications.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "core/saisie_nombres.h"
#include "dial/calculs_xy.h"
#include "dial/orientation_plan.h"
#include "dial/page5.h"
#include "drawing/fichier_xy.h"
#include "graphics/accessoires.h"
#include "drawing/page7.h"
#include "drawing/page8.h"
#include "drawing/sorties_page8.h"
#include "skymap/carte_ciel_page.h"
#include "skymap/page10.h"
#include "skymap/page9.h"
#include "support/etat_entier.h"
#include "support/records_xy.h"
#include "support/textes_compares.h"
#include "tools/page11.h"
#include "tools/page12.h"
#include "tools/page13.h"
#include "tools/page2.h"
#include "tools/pages_navigation_page.h"
#include "dialogues_proposition.h"
#include "pages_du_programme.h"
#include "support/qt/pixels_compares.h"
#include "support/reponses_prevues.h"

namespace {

// Boxes answered as a user who takes every proposal: Yes to a question, OK
// to a message, the proposed text to an input box, unless an answer was
// given for an input box whose prompt holds some text (used once). Past a
// bound of boxes the action is abandoned.
class DialoguesUtilisateur final : public Dialogues {
public:
    int boites = 0;
    // The box at which the user gives up (the action is abandoned there), 0: none.
    int abandon = 0;
    void Repondre(const std::string& extrait, const std::string& reponse) { reponses_.Ajouter(extrait, reponse); }
    // The button pressed, once, in the message box whose prompt holds `extrait`.
    void Cliquer(const std::string& extrait, int bouton) { boutons_.push_back({extrait, bouton}); }
    void Oublier() {
        reponses_.Oublier();
        boutons_.clear();
    }
    // The messages shown, and the input boxes shown (prompt, then the text proposed).
    std::vector<std::string> messages;
    std::vector<std::string> saisies;
    int MsgBox(const std::string& prompt, int boutons, const std::string&) override {
        messages.push_back(prompt);
        Compter();
        if (std::getenv("UMBRAFEX_SEQUENCE_BOITES")) std::printf("    [boîte] %s\n", prompt.substr(0, 120).c_str());
        for (auto it = boutons_.begin(); it != boutons_.end(); ++it)
            if (prompt.find(it->first) != std::string::npos) {
                const int r = it->second;
                boutons_.erase(it);
                return r;
            }
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        saisies.push_back(prompt + " [" + defaut + "]");
        Compter();
        if (std::getenv("UMBRAFEX_SEQUENCE_BOITES"))
            std::printf("    [saisie] %s [%s]\n", prompt.substr(0, 120).c_str(), defaut.c_str());
        return reponses_.Prendre(prompt, titre).value_or(defaut);
    }

private:
    void Compter() {
        if (++boites > 400) throw ActionAbandonnee("trop de boîtes", 0, "");
        if (abandon != 0 && boites >= abandon) {
            abandon = 0;
            throw ActionAbandonnee("abandonné par l'utilisateur", 0, "");
        }
    }
    ReponsesPrevues reponses_;
    std::deque<std::pair<std::string, int>> boutons_;
};

// The epoch as the user last set it, which the working instant starts from.
struct EpoqueDonnee {
    Epoque ep;
    std::string Cle() const {
        return TexteNombre(ep.An) + "|" + TexteNombre(ep.Mo) + "|" + TexteNombre(ep.Jo) + "|" + TexteNombre(ep.He) +
               "|" + (ep.Posee ? "posée" : "");
    }
    static EpoqueDonnee De(const Etat& e) { return {e.reglages.EpoqueEnVigueur}; }
    void Vers(Etat& e) const {
        e.reglages.EpoqueEnVigueur = ep;
        e.reglages.DateDuJourPrise = -1;
        e.instant.An = ep.An;
        e.instant.Mo = ep.Mo;
        e.instant.Jo = ep.Jo;
        e.instant.He = ep.He;
    }
};

// The set-up: what the parameters file holds, the place in force with it
// (kept apart for the messages). A fresh program is given the file alone.
struct Reglage {
    std::string fichier;
    std::string lieu;
    std::string Cle() const { return fichier; }
};

// The program as main makes it, in a fresh working directory: page 1's bench
// (Paris saved, type 700, a fixed clock) with every registration of main,
// and page 1 loaded and shown; given a set-up and an epoch, it starts from
// them.
struct Programme : banc::Banc, PagesDuProgramme {
    DialoguesUtilisateur d;

    Programme(const Reglage* reglage = nullptr, const EpoqueDonnee* epoque = nullptr) {
        t.horloge.secondes = 41400;
        e.ui = &d;
        // The saved set-up, which page 1's load reads.
        if (reglage) EcrireTout(Fichier_Parametres(e), reglage->fichier);
        EnregistrerTout(e, pages, actions);
        // The program starts on page 1, after its load step.
        pages.Page1().show();
        // The epoch the user set.
        if (epoque) epoque->Vers(e);
    }
    ~Programme() {
        if (ciel) ciel->ArreterAnimation();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibererTout();
        e.ui = &t.dialogues;
    }

    Reglage ReglageEnVigueur() const {
        return {LireTout(Fichier_Parametres(e)), e.lieu.Lieu};
    }
    std::string Rapport() { return P1().LireTexte("RichTextBox1"); }
};

// ---- The checks ------------------------------------------------------------

// The row of page 6's list that holds `indication`, -1 where none does.
int LigneDeLIndication(Form6& f, int indication) {
    const std::vector<std::string> lignes = f.Lignes();
    for (std::size_t i = 0; i < lignes.size(); ++i)
        if (Numero_De_Ligne(lignes[i]) == indication) return static_cast<int>(i);
    return -1;
}

// The same, a rarer indication looked for in the list of every indication.
int LigneDeLIndicationListee(Form6& f, int indication) {
    if (const int i = LigneDeLIndication(f, indication); i >= 0) return i;
    f.Option("Option4")->click();
    f.Bouton("Command2")->click();
    return LigneDeLIndication(f, indication);
}

// A dial drawn as the user draws it: page 1's type button, the point file
// erased and the type typed on page 4 and handed over, the plane typed on
// page 5 and its parameters committed (every box as proposed), the
// indication ticked on page 6 and drawn by its express button.
std::string Dessin(Programme& p, int type, const std::string& dg, const std::string& z, int indication,
                   const std::function<void()>& avantTrace = {}) {
    if (!TypeEtPlanTapes(p, p.P1(), type, dg, z)) return "(page 5 non ouverte)";
    if (!p.catalogue->Page6Chargee()) return "(page 6 non ouverte)";
    Form6& p6 = p.catalogue->Page6();
    const int ligne = LigneDeLIndicationListee(p6, indication);
    if (ligne < 0) return "(indication " + TexteNombreSansBlanc(indication) + " absente de la page 6)";
    p6.Cocher(ligne, true);
    if (avantTrace) avantTrace();
    p6.Bouton("Command9")->click();
    p.Evenements();
    return LireTout(Fichier_XY(p.e));
}

// Page 6, as the last drawing left it open: its true-time line ticked again
// and drawn by its express button (into the point file as it is).
void ExpressPage6(Programme& p) {
    if (!p.catalogue->Page6Chargee()) return;
    Form6& p6 = p.catalogue->Page6();
    if (const int i = LigneDeLIndication(p6, 3030); i >= 0) p6.Cocher(i, true);
    p6.Bouton("Command9")->click();
    p.Evenements();
}

// Page 11 opened by its request, Paris and its true time typed (8 h) and
// converted: every field of the page. The place is typed: a place typed on
// page 11 before is the user's choice there, and stays.
std::string Conversion(Programme& p) {
    p.Requete("Mnu_Conversions");
    Form11* f = p.navigation->Page11Chargee();
    if (!f) return "(page 11 non ouverte)";
    f->EcrireTexte("Text4", "48.833");
    f->EcrireTexte("Text5", "-2.337");
    f->EcrireTexte("Text6", "8");
    f->EcrireTexte("Text7", "0");
    f->Bouton("Command3")->click();
    std::string r;
    for (int i = 1; i <= 35; ++i) {
        const std::string nom = "Text" + TexteNombreSansBlanc(i);
        r += nom + " = " + f->LireTexte(nom) + "\n";
    }
    return r;
}

struct Controle {
    std::string nom;
    bool dessin;
    std::function<std::string(Programme&)> faire;
};

const std::vector<Controle>& Controles() {
    static const std::vector<Controle> c = {
        {"levers et couchers du Soleil", false,
         [](Programme& p) {
             p.Requete("MNuSoleil_LeversCouchers");
             return p.Rapport();
         }},
        {"conversion de la page 11 (8 h vraie)", false, Conversion},
        {"table annuelle de la déclinaison du Soleil", false,
         [](Programme& p) {
             p.Menu("MnuDéclinaisonDuSoleil");
             return p.Rapport();
         }},
        {"cadran 1400, indication 3030", true, [](Programme& p) { return Dessin(p, 1400, "0", "0", 3030); }},
        {"calendrier circulaire 4840 sur le cadran 700", true,
         [](Programme& p) { return Dessin(p, 700, "-28", "90", 4840); }},
        {"cadran 700, indication 3030", true, [](Programme& p) { return Dessin(p, 700, "-28", "90", 3030); }},
        {"cadran 250, indication 3030", true, [](Programme& p) { return Dessin(p, 250, "0", "0", 3030); }},
    };
    return c;
}

// What the checks give, by check.
using Resultats = std::vector<std::string>;

// The extra result of a fresh program after its checks: page 6, left open
// on the last drawing, its true-time line ticked again and drawn by its
// express button (the step that does so after page 1's list of the dials
// compares with it).
const std::string ExpressApresListe = "express de la page 6 après la liste des cadrans";

struct Reference {
    Resultats resultats;
    std::string express;
};

// Where two texts part: the first line that differs, or the first point
// record farther than 0.01 mm for a point file.
std::string Ecart(const std::string& obtenu, const std::string& attendu, bool dessin) {
    // A check that gave nothing in both programs proves nothing.
    if (obtenu.empty() && attendu.empty()) return "le contrôle ne donne rien, ici comme dans le programme frais";
    if (obtenu == attendu) return "";
    if (dessin) {
        const std::vector<PointXY> a = RecordsDuTexte(obtenu), b = RecordsDuTexte(attendu);
        bool proches = a.size() == b.size() && !a.empty();
        for (std::size_t i = 0; proches && i < a.size(); ++i)
            proches = std::fabs(a[i].x - b[i].x) <= 0.01 && std::fabs(a[i].y - b[i].y) <= 0.01 &&
                      a[i].Couleur == b[i].Couleur && a[i].Pointilles == b[i].Pointilles &&
                      a[i].Gras == b[i].Gras && a[i].Commentaire == b[i].Commentaire;
        if (proches) return "";
    }
    std::istringstream fa(obtenu), fb(attendu);
    std::string la, lb;
    int n = 0;
    for (;;) {
        ++n;
        const bool ya = static_cast<bool>(std::getline(fa, la)), yb = static_cast<bool>(std::getline(fb, lb));
        if (!ya && !yb) break;
        if (!ya) la = "(fin)";
        if (!yb) lb = "(fin)";
        if (la != lb || !ya || !yb) {
            std::string r = "ligne " + std::to_string(n) + "\n      obtenu : [" + la.substr(0, 200) +
                            "]\n      frais  : [" + lb.substr(0, 200) + "]";
            if (dessin) {
                r += "\n      " + std::to_string(RecordsDuTexte(obtenu).size()) + " points obtenus, " +
                     std::to_string(RecordsDuTexte(attendu).size()) + " frais";
            }
            return r;
        }
    }
    return "(mêmes lignes, fins de ligne différentes)";
}

// ---- The steps -------------------------------------------------------------

enum class Effet { Aucun, Epoque, ExpressApresListe };

struct Pas {
    std::string nom;
    std::function<void(Programme&)> jouer;
    Effet effet = Effet::Aucun;
    // The instant the user set (year, month, day, hour), for Effet::Epoque.
    double An = 0, Mo = 0, Jo = 0, He = 0;
};

// Every registered computing action by the road the user takes to it: page
// 1's menu item of an immediate report (or its help button), or page 1's
// request of its code (or of the great circle) confirmed on page 3. An action that no page 1 control
// reaches is run through the door of the user's actions.
std::vector<Pas> PasDesActions() {
    TableActions calcul;
    EnregistrerActionsCalcul(calcul);
    std::vector<Pas> r;
    for (const std::string& nom : calcul.Noms()) {
        if (auto it = MenusImmediats().find(nom); it != MenusImmediats().end()) {
            const std::string menu = it->second;
            r.push_back({"menu " + menu + " (" + nom + ")", [menu](Programme& p) { p.Menu(menu); }});
            continue;
        }
        if (nom == "Texte_Generalites") {
            r.push_back({"page 1, Cmd 1 (" + nom + ")", [](Programme& p) {
                             p.P1().Bouton("Command1")->click();
                             p.Evenements();
                         }});
            continue;
        }
        std::string requete;
        if (nom == "Orthodromie_Deux_Lieux") requete = "MnuAzOrto";
        else if (nom == "Table_Orientation") requete = "MnuTabOr";
        for (const auto& [controle, q] : TableRequetes()) {
            if (!requete.empty()) break;
            const LigneAction* ligne = LigneDuCode(q.code);
            if (ligne && ligne->procedure == nom) requete = controle;
        }
        if (!requete.empty()) {
            r.push_back({"requête " + requete + " (" + nom + ")", [requete](Programme& p) { p.Requete(requete); }});
            continue;
        }
        r.push_back({"action " + nom + " par la porte des actions", [nom](Programme& p) {
                         ExecuterAction(p.e, [&] { p.actions.Executer(p.e, nom); });
                         p.Evenements();
                     }});
    }
    return r;
}

// Page 1's type button, the type typed on page 4 and taken (below).
void TypePris(Programme& p, int type);

std::vector<Pas> TousLesPas() {
    std::vector<Pas> r = PasDesActions();
    // The four demonstration dials: page 1's Cmd 10, the number typed. Each
    // puts its own dial and place in force and saves them, as the user asked.
    for (int n = 1; n <= 4; ++n) {
        r.push_back({"démonstration " + std::to_string(n) + " (page 1, Cmd 10)", [n](Programme& p) {
                         p.d.Repondre("Choix cadran", TexteNombreSansBlanc(n));
                         p.P1().Bouton("Command10")->click();
                         p.d.Oublier();
                         p.Evenements();
                     }});
    }
    r.push_back({ExpressApresListe,
                 [](Programme& p) {
                     p.Menu("Mnu_Liste_Cadrans");
                     ExpressPage6(p);
                 },
                 Effet::ExpressApresListe});
    r.push_back({"cadran 1420 tracé (pages 4, 5 et 6)", [](Programme& p) { Dessin(p, 1420, "0", "0", 3030); }});
    r.push_back({"cadran 1440 (famille 9) abandonné à la première boîte de son tracé", [](Programme& p) {
                     Dessin(p, 1440, "0", "0", 3030, [&p] { p.d.abandon = p.d.boites + 1; });
                     p.d.abandon = 0;
                 }});
    r.push_back({"page 6 laissée ouverte, le type 1431 pris sur la page 4, puis l'express de la page 6",
                 [](Programme& p) {
                     p.P1().Bouton("Command9")->click();
                     Form4& p4 = p.catalogue->Page4();
                     p4.EcrireTexte("Text2", "1431");
                     p4.Bouton("Command4")->click();
                     p.Evenements();
                     ExpressPage6(p);
                 }});
    r.push_back({"page 8 : échelle 80 tapée, puis le panneau de feuilles", [](Programme& p) {
                     if (!p.dessin->Page8Chargee()) return;
                     Form8& f = p.dessin->Page8();
                     f.EcrireTexte("Text1", "80");
                     emit f.Texte("Text1")->returnPressed();
                     f.Menu("MnuDessinPano")->trigger();
                     p.Evenements();
                 }});
    r.push_back({"page 11 : conversion d'une heure vraie à un autre lieu", [](Programme& p) {
                     p.Requete("Mnu_Conversions");
                     if (Form11* f = p.navigation->Page11Chargee()) {
                         f->EcrireTexte("Text4", "43.6");
                         f->EcrireTexte("Text5", "-1.44");
                         f->EcrireTexte("Text6", "15");
                         f->EcrireTexte("Text7", "30");
                         f->Bouton("Command3")->click();
                         f->Bouton("Command4")->click();
                     }
                     p.Evenements();
                 }});
    r.push_back({"carte du ciel : ouverte, dessinée, animée", [](Programme& p) {
                     p.Requete("MnuCarteDuCiel");
                     if (Form9* f = p.ciel->Page9Chargee()) {
                         f->Bouton("Command3")->click();
                         f->Option("Option3")->click();
                         f->Bouton("Command15")->click();
                         for (int k = 0; k < 3 && p.ciel->Minuterie().isActive(); ++k) p.ciel->PasAnimation();
                         f->Bouton("Command7")->click();
                         p.ciel->ArreterAnimation();
                         f->Bouton("Command16")->click();
                     }
                     p.Evenements();
                 }});
    r.push_back({"carte du ciel : réglages, année « 20x6 » puis heure « 1e400 » tapées et la carte redessinée",
                 [](Programme& p) {
                     p.Requete("MnuCarteDuCiel");
                     for (const auto& [champ, texte] : {std::pair<const char*, const char*>{"Text3", "20x6"},
                                                        std::pair<const char*, const char*>{"Text4", "1e400"}}) {
                         Form9* f = p.ciel->Page9Chargee();
                         if (!f) break;
                         f->Bouton("Command2")->click();
                         p.Evenements();
                         Form10* g = p.ciel->Page10Chargee();
                         if (!g) break;
                         g->EcrireTexte(champ, texte);
                         g->Bouton("Command1")->click();
                         p.Evenements();
                         if (Form9* h = p.ciel->Page9Chargee()) h->Bouton("Command3")->click();
                         p.Evenements();
                     }
                     if (Form9* f = p.ciel->Page9Chargee()) f->Bouton("Command16")->click();
                     p.Evenements();
                 }});
    r.push_back({"page 2 : auto-test de la lecture", [](Programme& p) {
                     p.Menu("MnuDg");
                     if (p.planchette->Page2Chargee()) {
                         Form2& f = p.planchette->Page2();
                         f.Bouton("Command9")->click();
                         f.Bouton("Command1")->click();
                     }
                     p.Evenements();
                 }});
    r.push_back({"page 2 : lecture d'un mur", [](Programme& p) {
                     p.Menu("MnuDg");
                     if (p.planchette->Page2Chargee()) {
                         Form2& f = p.planchette->Page2();
                         f.EcrireTexte("Text13", "Mon mur");
                         f.Bouton("Command1")->click();
                     }
                     p.Evenements();
                 }});
    r.push_back({"page 12 : exemple 1 et le point", [](Programme& p) {
                     p.Requete("MnuFaireLePoint");
                     if (Form12* f = p.navigation->Page12Chargee()) {
                         f->Bouton("Command1")->click();
                         f->Bouton("Command5")->click();
                         f->Bouton("Command6")->click();
                     }
                     p.Evenements();
                 }});
    r.push_back({"page 13 : calculs", [](Programme& p) {
                     p.Menu("MnuP13");
                     if (Form13* f = p.navigation->Page13Chargee()) f->Bouton("Command5")->click();
                     p.Evenements();
                 }});
    r.push_back({"page 7 : instant du graphisme (21/6/2027, 14,5 h)",
                 [](Programme& p) {
                     p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
                     if (p.composition->Page7Chargee()) {
                         Form7& f = p.composition->Page7();
                         TaperInstantPage7(f, "14.5", "21", "6", "2027");
                         f.Bouton("Command3")->click();
                     }
                     p.Evenements();
                 },
                 Effet::Epoque, 2027, 6, 21, 14.5});
    r.push_back({"page 7 : ses options (soleil sous le plan, réfraction dans l'eau) et l'an 2031",
                 [](Programme& p) {
                     p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
                     if (p.composition->Page7Chargee()) {
                         Form7& f = p.composition->Page7();
                         f.Option("Option2")->click();
                         f.Option("Option4")->click();
                         TaperInstantPage7(f, "10", "1", "3", "2031");
                         f.Bouton("Command3")->click();
                         // The options set back, as the user leaves the page.
                         f.Option("Option1")->click();
                         f.Option("Option3")->click();
                     }
                     p.Evenements();
                 },
                 Effet::Epoque, 2031, 3, 1, 10});
    r.push_back({"page 7 : l'an 2031 porté à la page 6 (Cmd 6)", [](Programme& p) {
                     p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
                     if (p.composition->Page7Chargee()) {
                         Form7& f = p.composition->Page7();
                         f.EcrireTexte("Text21", "2031");
                         f.Bouton("Command6")->click();
                     }
                     p.Evenements();
                 }});
    r.push_back({"page 4 : le type 710 pris, sans passer à la page 5", [](Programme& p) { TypePris(p, 710); }});
    r.push_back({"page 3 : instant tapé (3/3/2025, 9 h) pour le calendrier ordinaire",
                 [](Programme& p) {
                     p.Menu("Mnu_Calendrier_Ordinaire");
                     Form3& f = p.pages.Page3();
                     TaperEpoquePage3(f, "2025", "3", "3", "9", "0", "0");
                     p.Confirmer();
                 },
                 Effet::Epoque, 2025, 3, 3, 9});
    return r;
}

// ---- The run -----------------------------------------------------------------

struct Ecart_ {
    int pas;
    std::string etape, controle, ligne;
    int jusqua;  // the last step after which the same difference was seen
};

class Sequence {
public:
    Sequence(unsigned graine) : graine_(graine) {}

    // The checks of a fresh program given the set-up and the epoch, kept by
    // set-up and epoch.
    const Reference& Frais(const Reglage& r, const EpoqueDonnee& ep) {
        const std::string cle = r.Cle() + "#" + ep.Cle();
        auto it = cache_.find(cle);
        if (it != cache_.end()) return it->second;
        Programme p(&r, &ep);
        Reference ref;
        for (const Controle& c : Controles()) ref.resultats.push_back(Faire(p, c));
        ExpressPage6(p);
        ref.express = LireTout(Fichier_XY(p.e));
        ++frais_;
        return cache_.emplace(cle, std::move(ref)).first->second;
    }

    // The check `i` alone, first thing in a fresh program given the set-up
    // and the epoch.
    const std::string& FraisSeul(const Reglage& r, const EpoqueDonnee& ep, std::size_t i) {
        const std::string cle = r.Cle() + "#" + ep.Cle() + "#" + std::to_string(i);
        auto it = seuls_.find(cle);
        if (it != seuls_.end()) return it->second;
        Programme p(&r, &ep);
        ++frais_;
        return seuls_.emplace(cle, Faire(p, Controles()[i])).first->second;
    }

    static std::string Faire(Programme& p, const Controle& c) {
        p.d.boites = 0;
        const auto t0 = std::chrono::steady_clock::now();
        std::string r;
        try {
            r = c.faire(p);
        } catch (const ActionAbandonnee&) {
            r = "(abandonné : trop de boîtes)";
        }
        if (std::getenv("UMBRAFEX_SEQUENCE_TEMPS"))
            std::printf("    %-50s %5ld ms\n", c.nom.c_str(),
                        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - t0)
                                              .count()));
        return r;
    }

    // A difference is reported at the step where it appears; the same
    // difference after the next steps is counted with it.
    void Comparer(int k, const std::string& etape, const std::string& controle, const std::string& obtenu,
                  const std::string& attendu, bool dessin) {
        const std::string e = Ecart(obtenu, attendu, dessin);
        std::string& avant = derniers_[controle];
        const bool meme = !e.empty() && e == avant;
        avant = e;
        if (e.empty()) return;
        if (meme) {
            for (Ecart_& x : ecarts_)
                if (x.controle == controle && x.ligne == e) x.jusqua = k;
            return;
        }
        ecarts_.push_back({k, etape, controle, e, k});
        ADD_FAILURE() << "graine " << graine_ << ", pas " << k << " « " << etape << " », contrôle « " << controle
                      << " » : diffère d'un programme frais de même réglage et même époque, " << e;
    }

    // One check round in the program, after step k.
    // The checks after step k: first the check `premier` alone, right after
    // the step (what the step left is read before any other check
    // establishes it again), then every check in their order.
    void Verifier(Programme& p, int k, const std::string& etape, std::size_t premier) {
        const Reglage r = p.ReglageEnVigueur();
        // The epoch the fresh program gets: the one the user set.
        const Controle& c0 = Controles()[premier];
        const std::string seul = FraisSeul(r, epoque_, premier);
        Comparer(k, etape, c0.nom + ", juste après le pas", Faire(p, c0), seul, c0.dessin);
        const Reference ref = Frais(r, epoque_);
        for (std::size_t i = 0; i < Controles().size(); ++i) {
            const Controle& c = Controles()[i];
            const std::string obtenu = Faire(p, c);
            if (k == 0 && c.dessin) {
                EXPECT_GT(RecordsDuTexte(obtenu).size(), 150u) << c.nom << " : " << obtenu.substr(0, 200);
            }
            Comparer(k, etape, c.nom, obtenu, ref.resultats[i], c.dessin);
        }
        // The reference of the next step's express: what page 6 left open
        // draws in a fresh program whose checks ran from the same set-up and
        // epoch.
        express_ = ref.express;
    }

    void Lancer(int tours, int parTour) {
        const bool bavard = std::getenv("UMBRAFEX_SEQUENCE_BAVARD") != nullptr;
        std::vector<Pas> pas = TousLesPas();
        ASSERT_GT(pas.size(), 50u);
        std::mt19937 g(graine_);
        Programme p;
        epoque_ = EpoqueDonnee::De(p.e);
        // The fresh program checked against a fresh program: the checks
        // themselves give the same results.
        std::uniform_int_distribution<std::size_t> premier(0, Controles().size() - 1);
        Verifier(p, 0, "programme frais", premier(g));
        std::vector<std::size_t> ordre;
        int k = 0;
        for (int t = 0; t < tours; ++t) {
            for (int n = 0; n < parTour; ++n) {
                if (ordre.empty()) {
                    for (std::size_t i = 0; i < pas.size(); ++i) ordre.push_back(i);
                    std::shuffle(ordre.begin(), ordre.end(), g);
                }
                const Pas& s = pas[ordre.back()];
                ordre.pop_back();
                ++k;
                const auto t0 = std::chrono::steady_clock::now();
                p.d.boites = 0;
                const EtatGroupes avant = p.e;
                ChoixDepuis(p.e);
                try {
                    s.jouer(p);
                } catch (const ActionAbandonnee&) {
                }
                p.Evenements();
                // The whole state: only what passes may differ.
                const ChoixDeLAction choix = ChoixDepuis(p.e);
                for (const std::string& champ : etat_entier::CeQuiNePassePas(avant, p.e, choix))
                    ADD_FAILURE() << "graine " << graine_ << ", pas " << k << " « " << s.nom << " » : " << champ
                                  << " a changé et ne passe pas d'une action à l'autre";
                // One set-up in force: the one in memory is the one its file
                // holds, which is all a fresh program is given.
                const std::string memoire = LigneParametres(ParametresDepuisEtat(p.e));
                const std::string fichier = LireTout(Fichier_Parametres(p.e));
                if (memoire != fichier)
                    ADD_FAILURE() << "graine " << graine_ << ", pas " << k << " « " << s.nom
                                  << " » : réglage en mémoire " << memoire << " et dans son fichier " << fichier;
                // Another epoch set as the user asked (a menu item that takes
                // the clock's date, the sky map's instant...): the fresh
                // programs get it as it passed.
                if (choix.epoque && s.effet != Effet::Epoque) epoque_ = EpoqueDonnee::De(p.e);
                // The epoch the step set as the user asked: its texts as the
                // step committed them, its instant as typed.
                // The instant set, where the page took it (page 7 without an
                // indication chosen opens page 6 and draws nothing).
                const Epoque& r = p.e.reglages.EpoqueEnVigueur;
                if (s.effet == Effet::Epoque && r.An == s.An && r.Mo == s.Mo && r.Jo == s.Jo) {
                    epoque_ = EpoqueDonnee::De(p.e);
                    epoque_.ep.He = s.He;
                }
                if (s.effet == Effet::ExpressApresListe)
                    Comparer(k, s.nom, ExpressApresListe, LireTout(Fichier_XY(p.e)), express_, true);
                Verifier(p, k, s.nom, premier(g));
                if (bavard) {
                    const long ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                          std::chrono::steady_clock::now() - t0)
                                                          .count());
                    std::printf("  pas %2d  %-70s %6ld ms\n", k, s.nom.c_str(), ms);
                    std::fflush(stdout);
                }
            }
        }
        std::printf("  graine %u : %d pas, %d programmes frais, %zu écarts\n", graine_, k, frais_, ecarts_.size());
        for (const Ecart_& e : ecarts_)
            std::printf("  pas %d%s « %s » → %s : %s\n", e.pas,
                        e.jusqua > e.pas ? (" (de même jusqu'au pas " + std::to_string(e.jusqua) + ")").c_str() : "",
                        e.etape.c_str(), e.controle.c_str(), e.ligne.c_str());
    }

private:
    unsigned graine_;
    EpoqueDonnee epoque_;
    std::string express_;
    std::map<std::string, Reference> cache_;
    std::map<std::string, std::string> seuls_;
    int frais_ = 0;
    std::vector<Ecart_> ecarts_;
    std::map<std::string, std::string> derniers_;
};

struct ReglageSequence {
    unsigned graine;
    int tours = 1;
};

// The seed and rounds of the environment, or the fixed seed given.
ReglageSequence LireReglage(unsigned graineFixe, unsigned decalage) {
    ReglageSequence r{graineFixe};
    if (const char* g = std::getenv("UMBRAFEX_SEQUENCE_GRAINE"))
        r.graine = static_cast<unsigned>(std::strtoul(g, nullptr, 10)) + decalage;
    if (const char* t = std::getenv("UMBRAFEX_SEQUENCE_TOURS")) r.tours = std::max(1, std::atoi(t));
    return r;
}

constexpr int kPasParTour = 25;

}  // namespace

TEST(SequenceActions, RienQueLeReglageEtLEpoqueNePasseDUneActionALAutre_Graine61) {
    const ReglageSequence r = LireReglage(61, 0);
    Sequence(r.graine).Lancer(r.tours, kPasParTour);
}

TEST(SequenceActions, RienQueLeReglageEtLEpoqueNePasseDUneActionALAutre_Graine2026) {
    const ReglageSequence r = LireReglage(2026, 1);
    Sequence(r.graine).Lancer(r.tours, kPasParTour);
}

// ---- What used to pass from one action to the next ---------------------------
//
// Each case: a program where an earlier action ran, against a fresh program
// (the same set-up saved, the same epoch) where it did not.

namespace {

void Demonstration(Programme& p, int n) {
    p.d.Repondre("Choix cadran", TexteNombreSansBlanc(n));
    p.P1().Bouton("Command10")->click();
    p.d.Oublier();
    p.Evenements();
}

void TypePris(Programme& p, int type) {
    p.P1().Bouton("Command9")->click();
    Form4& p4 = p.catalogue->Page4();
    p4.EcrireTexte("Text2", TexteNombreSansBlanc(type));
    p4.Bouton("Command4")->click();
    p.Evenements();
}

Form7& Page7(Programme& p) {
    p.Menu("Mnu_Ecrire_le_Fichier_d_un_graphisme_p_7");
    return p.composition->Page7();
}

// Page 7 opened from page 1's menu, then filled by its Command2.
Form7& Page7Remplie(Programme& p) {
    Form7& f = Page7(p);
    f.Bouton("Command2")->click();
    p.Evenements();
    return f;
}

}  // namespace

TEST(PorteDesActionsDuProgramme, LeStyleEnQuartDAstroideNeRestePasAuxCadransSuivants) {
    // Type 1431 taken once (only chosen on page 4, or drawn): the horseshoe
    // 1430 drawn next keeps its half-cycloid style.
    Programme frais;
    const std::string attendu = Dessin(frais, 1430, "0", "0", 3030);
    ASSERT_GT(RecordsDuTexte(attendu).size(), 150u);
    const std::pair<const char*, std::function<void(Programme&)>> avant[] = {
        {"1431 pris sur la page 4", [](Programme& p) { TypePris(p, 1431); }},
        {"1431 tracé", [](Programme& p) { Dessin(p, 1431, "0", "0", 3030); }},
    };
    for (const auto& [nom, faire] : avant) {
        Programme p;
        faire(p);
        EXPECT_EQ(Ecart(Dessin(p, 1430, "0", "0", 3030), attendu, true), "") << nom;
    }
}

TEST(PorteDesActionsDuProgramme, LIndicationDeLaPage6ResteCelleQueLaPage7Compose) {
    // Page 8's panel of sheets and the demonstrations draw their own
    // indication; page 6's choice stays the one page 7 composes.
    const std::pair<const char*, std::function<void(Programme&)>> apres[] = {
        {"panneau de feuilles de la page 8",
         [](Programme& p) {
             p.dessin->Page8().Menu("MnuDessinPano")->trigger();
             p.Evenements();
         }},
        {"démonstration 2", [](Programme& p) { Demonstration(p, 2); }},
        {"démonstration 3", [](Programme& p) { Demonstration(p, 3); }},
    };
    for (const auto& [nom, faire] : apres) {
        Programme p;
        Dessin(p, 700, "-28", "90", 3030);
        ASSERT_TRUE(p.dessin->Page8Chargee());
        faire(p);
        EXPECT_EQ(p.e.cadran.Numéro_Indication, 3030) << nom;
    }
}

TEST(PorteDesActionsDuProgramme, LesAnglesDuPlanSontCeuxDuReglageEnVigueur) {
    // After a demonstration (its own dial and place saved), page 7 filled
    // as the user fills it (its Command2) shows the plane's derived angles
    // of the set-up in force, as a fresh program given that set-up does.
    for (int n : {1, 4}) {
        Programme p;
        Demonstration(p, n);
        const Reglage r = p.ReglageEnVigueur();
        Programme frais(&r);
        Form7& vue = Page7Remplie(p);
        Form7& attendue = Page7Remplie(frais);
        for (const char* champ : {"Text15", "Text16", "Text17"}) {
            SCOPED_TRACE(std::string("démonstration ") + std::to_string(n) + ", " + champ);
            EXPECT_TRUE(LireNombreTape(vue.LireTexte(champ)).has_value()) << "« " << vue.LireTexte(champ) << " »";
            EXPECT_TEXTES_EGAUX(vue.LireTexte(champ), attendue.LireTexte(champ));
        }
    }
}

TEST(PorteDesActionsDuProgramme, LaProchaineEpoqueDesLunaisonsResteUneProposition) {
    // The lunations propose the next epoch for page 3's recall; the report
    // at an instant confirmed next on page 3 is computed at the epoch.
    Programme frais;
    frais.Requete("MnuPlanètes");
    const std::string attendu = frais.Rapport();
    ASSERT_NE(attendu.find("Lune"), std::string::npos);
    Programme p;
    p.Requete("MnuPhaseLune");
    p.Requete("MnuPlanètes");
    EXPECT_EQ(Ecart(p.Rapport(), attendu, false), "");
    // Page 3's recall shows the proposal, which its confirmation would take.
    Programme q;
    q.Requete("MnuPhaseLune");
    ASSERT_TRUE(q.e.reglages.EpoqueProposee);
    const Epoque proposee = *q.e.reglages.EpoqueProposee;
    const Epoque& enVigueur = q.e.reglages.EpoqueEnVigueur;
    EXPECT_FALSE(proposee.Jo == enVigueur.Jo && proposee.Mo == enVigueur.Mo);
    q.pages.Page3().Bouton("Command10")->click();
    EXPECT_EQ(q.pages.Page3().LireTexte("Text3"), TexteNombre(proposee.Jo));
    EXPECT_EQ(q.pages.Page3().LireTexte("Text2"), TexteNombre(proposee.Mo));
}

TEST(PorteDesActionsDuProgramme, CeQuUnCadranLaisseNeSertPasAuSuivant) {
    {
        // A dial that may hold water, then one that may not: page 7 refuses
        // the refraction into water, as in a fresh program.
        Programme p;
        Dessin(p, 700, "0", "0", 3030);
        Dessin(p, 700, "-28", "90", 3030);
        Form7& f = Page7(p);
        p.d.messages.clear();
        f.Option("Option4")->click();
        EXPECT_EQ(p.e.dessin.AirEau, 0);
        EXPECT_NE(std::find(p.d.messages.begin(), p.d.messages.end(), MessageEauImpossible), p.d.messages.end());
    }
    {
        // An analemmatic dial turns its points while it is drawn: page 8's
        // panel is refused only for page 8's own rotation.
        Programme p;
        Dessin(p, 900, "0", "0", 3030);
        EXPECT_EQ(p.e.noyau.AngleRotation, 0);
        p.d.messages.clear();
        p.dessin->Page8().Menu("MnuDessinPano")->trigger();
        p.Evenements();
        EXPECT_EQ(std::find(p.d.messages.begin(), p.d.messages.end(), MessageSansRotation), p.d.messages.end());
    }
    {
        // A family-9 dial abandoned at the first box of its drawing leaves
        // the set-up's plane as it was.
        Programme p;
        Dessin(p, 1440, "0", "0", 3030, [&p] { p.d.abandon = p.d.boites + 1; });
        EXPECT_EQ(p.e.plan.Dg, 0);
        EXPECT_EQ(p.e.plan.Z, 0);
    }
}

// ---- A request after others, against the same request in a fresh program -----
//
// Each case: earlier actions in one program, then a request; the same request
// first thing in a fresh program given the set-up saved and the epoch in force
// once the earlier actions ran. The boxes the request shows (prompt and text
// proposed) and what it writes must be the same.

namespace {

// Page 1's request of an instant (and, where given, of a place) typed on
// page 3 and confirmed.
void EpoqueEtLieuTapes(Programme& p, const std::string& an, const std::string& mois, const std::string& jour,
                       const std::string& latitude = "", const std::string& longitude = "",
                       const std::string& lieu = "") {
    p.P1().Bouton("Command6")->click();
    p.Evenements();
    Form3& f = p.pages.Page3();
    f.EcrireTexte("Text1", an);
    f.EcrireTexte("Text2", mois);
    f.EcrireTexte("Text3", jour);
    f.EcrireTexte("Text4", "12");
    f.EcrireTexte("Text5", "0");
    f.EcrireTexte("Text6", "0");
    if (!lieu.empty()) {
        f.EcrireTexte("Text12", latitude);
        f.EcrireTexte("Text13", longitude);
        f.EcrireTexte("Text14", lieu);
    }
    p.Confirmer();
}

// Page 6, opened by page 1's Cmd 7 where it is not open yet.
Form6& Page6Ouverte(Programme& p) {
    if (!p.catalogue->Page6Chargee()) {
        p.P1().Bouton("Command7")->click();
        p.Evenements();
    }
    return p.catalogue->Page6();
}

// Page 6's express of one indication, page 6 opened by page 1's Cmd 7 where
// it is not open yet: the input boxes it shows and the point file.
std::string Express(Programme& p, int indication, bool effacer) {
    Form6& f = Page6Ouverte(p);
    if (effacer) f.Bouton("Command8")->click();
    const int i = LigneDeLIndicationListee(f, indication);
    if (i < 0) return "(indication " + TexteNombreSansBlanc(indication) + " absente de la page 6)";
    for (int k = 0; k < f.NombreLignes(); ++k) f.Cocher(k, k == i);
    p.d.saisies.clear();
    f.Bouton("Command9")->click();
    p.Evenements();
    std::string r;
    for (const std::string& s : p.d.saisies) r += "boîte : " + s + "\n";
    return r + LireTout(Fichier_XY(p.e));
}

// The boxes an express showed ("boîte : " lines), without the point file.
std::string Boites(const std::string& resultat) {
    std::istringstream f(resultat);
    std::string r, ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind("boîte : ", 0) == 0) r += ligne + "\n";
    return r;
}

struct Resultats2 {
    std::string obtenu, frais;
    Reglage reglage;
};

// `requete` after `avant` in one program, and first thing in a fresh program
// given the set-up and the epoch `avant` left.
Resultats2 ApresEtFrais(const std::function<void(Programme&)>& avant,
                        const std::function<std::string(Programme&)>& requete) {
    Resultats2 r;
    Programme p;
    avant(p);
    r.reglage = p.ReglageEnVigueur();
    const EpoqueDonnee ep = EpoqueDonnee::De(p.e);
    r.obtenu = requete(p);
    Programme frais(&r.reglage, &ep);
    r.frais = requete(frais);
    return r;
}


}  // namespace

TEST(CeQuiPasseDUneActionALAutre, LesNomsDesEtoilesRestentAvecLeursPositions) {
    // The astrolabe's stars drawn, then page 8's scale typed again: the
    // picture is the one a fresh program given the set-up saved and the
    // epoch shows when nothing is put back between the two (both run within
    // one action), star names included.
    auto dessinEtEchelle = [](Programme& p) {
        Dessin(p, 1000, "0", "0", 3020);
        Form8& f = p.dessin->Page8();
        f.EcrireTexte("Text1", f.LireTexte("Text1"));
        emit f.Texte("Text1")->returnPressed();
        p.Evenements();
        return f.Image("Picture1")->Image();
    };
    Programme p;
    const QImage obtenu = dessinEtEchelle(p);
    ASSERT_NE(LireTout(Fichier_XY(p.e)).find("toile"), std::string::npos);
    const Reglage r = p.ReglageEnVigueur();
    const EpoqueDonnee ep = EpoqueDonnee::De(p.e);

    Programme frais(&r, &ep);
    QImage attendu;
    ExecuterAction(frais.e, [&] { attendu = dessinEtEchelle(frais); });
    ASSERT_GT(PixelsDessines(attendu), 1000);
    EXPECT_TRUE(obtenu == attendu) << PixelsDessines(obtenu) << " pixels dessinés, " << PixelsDessines(attendu)
                                   << " par un programme frais";
}

TEST(CeQuiPasseDUneActionALAutre, LEpoqueDonneeEnDernierEstEnVigueur) {
    // Page 7's year brought to page 6, then another epoch confirmed on page
    // 3: page 6's express draws the circular calendar at the epoch confirmed.
    const Resultats2 r = ApresEtFrais(
        [](Programme& p) {
            Dessin(p, 700, "-28", "90", 3030);
            Form7& f = Page7(p);
            f.EcrireTexte("Text21", "2031");
            f.Bouton("Command6")->click();
            p.Evenements();
            EpoqueEtLieuTapes(p, "2040", "6", "15");
        },
        [](Programme& p) { return Express(p, 4840, true); });
    ASSERT_GT(RecordsDuTexte(r.frais).size(), 150u);
    EXPECT_EQ(Ecart(r.obtenu, r.frais, true), "");
}

TEST(CeQuiPasseDUneActionALAutre, LaLimiteDuTympanEstCelleDuLieuEnVigueur) {
    // An astrolabe entered at Paris, then Buenos Aires confirmed on page 3:
    // the plate's limit is the one of Buenos Aires, as in a fresh program;
    // a later prayer report shows no astrolabe's limit.
    for (int type : {1000, 1010}) {
        auto avant = [type](Programme& p) {
            Dessin(p, type, "0", "0", 3030);
            EpoqueEtLieuTapes(p, "2026", "6", "21", "-34.6", "58.38", "Buenos Aires");
        };
        const Resultats2 r = ApresEtFrais(avant, [](Programme& p) {
            p.P1().Bouton("Command7")->click();
            p.Evenements();
            return Express(p, 3030, true);
        });
        ASSERT_EQ(r.reglage.lieu, "Buenos Aires") << type;
        ASSERT_GT(RecordsDuTexte(r.frais).size(), 100u) << type;
        EXPECT_EQ(Ecart(r.obtenu, r.frais, true), "") << type;
    }
    const Resultats2 r = ApresEtFrais([](Programme& p) { Dessin(p, 1000, "0", "0", 3030); },
                                      [](Programme& p) {
                                          Dessin(p, 1920, "0", "0", 3920);
                                          return p.e.rapport.TexteRapport;
                                      });
    ASSERT_NE(r.frais.find("DeLiite = "), std::string::npos);
    EXPECT_EQ(Ecart(r.obtenu, r.frais, false), "");
}

TEST(CeQuiPasseDUneActionALAutre, LeStyleQuartDeCercleSuitSaDimension) {
    // Type 600 entered with its quarter circle down: its outline and its
    // style are drawn down, as a fresh program given the set-up draws them.
    for (int indication : {3030, 4040}) {
        const Resultats2 r = ApresEtFrais(
            [](Programme& p) {
                p.d.Cliquer("quart de cercle vers le haut", Reponse::Non);
                Dessin(p, 600, "0", "48.833333333333336", 3030);
                p.d.Oublier();
            },
            [indication](Programme& p) {
                p.P1().Bouton("Command7")->click();
                p.Evenements();
                return Express(p, indication, true);
            });
        ASSERT_NE(r.reglage.fichier.find(",-1,20,"), std::string::npos) << r.reglage.fichier;
        ASSERT_GT(RecordsDuTexte(r.frais).size(), 50u) << indication;
        EXPECT_EQ(Ecart(r.obtenu, r.frais, true), "") << indication;
    }
}

TEST(CeQuiPasseDUneActionALAutre, LeRayonDuRapporteurResteASonCadran) {
    // The graduated circle's radius answered for dial 700 is not proposed
    // for dial 1400: the box proposes 1400's own, as in a fresh program.
    const Resultats2 r = ApresEtFrais([](Programme& p) { Dessin(p, 700, "-28", "90", 4790); },
                                      [](Programme& p) {
                                          p.d.saisies.clear();
                                          const std::string fichier = Dessin(p, 1400, "0", "0", 4790);
                                          std::string boites;
                                          for (const std::string& s : p.d.saisies)
                                              if (s.find(QuestionRayonRapporteur) != std::string::npos)
                                                  boites += s + "\n";
                                          return boites + fichier;
                                      });
    ASSERT_NE(r.frais.find("[ 72]"), std::string::npos) << r.frais.substr(0, 300);
    EXPECT_EQ(Ecart(r.obtenu, r.frais, true), "");
}

TEST(CeQuiPasseDUneActionALAutre, LAnneeDesCourbesResteASonEpoque) {
    // Graph 6620's year, answered at one epoch: asked again at another
    // epoch, and after the point file's erase.
    {
        const Resultats2 r = ApresEtFrais(
            [](Programme& p) {
                Dessin(p, 2500, "0", "0", 4410);
                EpoqueEtLieuTapes(p, "2031", "6", "15");
            },
            [](Programme& p) { return Express(p, 4410, false); });
        // The point file keeps the earlier drawing here, not in the fresh
        // program: the boxes are compared, every one of them.
        const std::string boites = Boites(r.frais);
        ASSERT_NE(boites.find("[ 2032]"), std::string::npos) << r.frais.substr(0, 300);
        EXPECT_EQ(Boites(r.obtenu), boites);
    }
    {
        const Resultats2 r = ApresEtFrais(
            [](Programme& p) {
                p.d.Repondre("Préférer la prochaine année bissextile", "2029");
                Dessin(p, 2500, "0", "0", 4410);
                p.d.Oublier();
            },
            [](Programme& p) { return Express(p, 4410, true); });
        ASSERT_NE(r.frais.find("bissextile"), std::string::npos) << r.frais.substr(0, 300);
        EXPECT_EQ(Ecart(r.obtenu, r.frais, true), "");
    }
}

TEST(CeQuiPasseDUneActionALAutre, LaMemeCompositionDonneLeMemeFichier) {
    // Page 7 opened from page 1's menu composes the indication in force for
    // the dial in force, whatever ran before (a demonstration, page 1's Cmd 7).
    auto composer = [](Programme& p) {
        Form7& f = Page7(p);
        f.Bouton("Command4")->click();
        f.Bouton("Command2")->click();
        f.Bouton("Command3")->click();
        p.Evenements();
        return LireTout(Fichier_XY(p.e));
    };
    const std::pair<const char*, std::function<void(Programme&)>> avant[] = {
        {"démonstration 3", [](Programme& p) { Demonstration(p, 3); }},
        {"démonstration 3 puis Cmd 7",
         [](Programme& p) {
             Demonstration(p, 3);
             p.P1().Bouton("Command7")->click();
             p.Evenements();
         }},
    };
    for (const auto& [nom, faire] : avant) {
        const Resultats2 r = ApresEtFrais(faire, composer);
        ASSERT_GT(RecordsDuTexte(r.frais).size(), 150u) << nom;
        EXPECT_EQ(Ecart(r.obtenu, r.frais, true), "") << nom;
    }
}

TEST(CeQuiPasseDUneActionALAutre, LaPage6MontreLeGraphismeDuCadranEnVigueur) {
    // Page 6 left open on a line of an earlier dial's list: a click on it,
    // or its "Suite", shows the graphism of the dial in force, whatever table
    // the earlier dial left.
    {
        // Demonstration 3 puts dial 900 in force: the true-time line's
        // graphism is 900's, as page 6 of a fresh program given that set-up
        // shows it.
        const Resultats2 r = ApresEtFrais(
            [](Programme& p) {
                Dessin(p, 700, "-28", "90", 3030);
                Demonstration(p, 3);
            },
            [](Programme& p) {
                Form6& f = Page6Ouverte(p);
                const int i = LigneDeLIndication(f, 3030);
                if (i < 0) return std::string("(pas de ligne 3030)");
                f.Liste("List1")->setCurrentRow(i);
                f.List1_Click();
                return f.LireTexte("Text4");
            });
        EXPECT_EQ(r.frais, TexteNumeroGraphisme(5180));
        EXPECT_EQ(r.obtenu, r.frais);
    }
    {
        // Dial 700 committed again on a west wall: its style's section 4240,
        // offered on the south wall the list was made for, is not offered on
        // the plane in force.
        Programme p;
        Dessin(p, 700, "0", "90", 3030);
        Form6& f = p.catalogue->Page6();
        f.Option("Option4")->click();  // every indication of the dial
        f.Bouton("Command2")->click();
        const int i = LigneDeLIndication(f, 4240);
        ASSERT_GE(i, 0);
        Form5& p5 = p.cadran->Page5();
        p5.EcrireTexte("Text3", "90");
        p5.Bouton("Command3")->click();
        p.Evenements();
        ASSERT_EQ(p.e.plan.Dg, 90);
        f.Liste("List1")->setCurrentRow(i);
        f.List1_Click();
        EXPECT_EQ(f.LireTexte("Text4"), TexteNumeroGraphisme(0));
        for (int k = 0; k < f.NombreLignes(); ++k) f.Cocher(k, k == i);
        f.Bouton("Command4")->click();
        EXPECT_EQ(f.LireTexte("Text4"), TexteNumeroGraphisme(0));
    }
}

TEST(CeQuiPasseDUneActionALAutre, LEauQueLeCadranPeutTenirEstCelleDuCadranEnVigueur) {
    // A basin (type 700 lying flat) entered: page 7 takes the refraction into
    // water as a fresh program given that set-up does; a wall does not.
    for (const char* z : {"0", "90"}) {
        const Resultats2 r = ApresEtFrais([z](Programme& p) { Dessin(p, 700, "0", z, 3030); },
                                          [](Programme& p) {
                                              Form7& f = Page7(p);
                                              p.d.messages.clear();
                                              f.Option("Option4")->click();
                                              const bool refusee =
                                                  std::find(p.d.messages.begin(), p.d.messages.end(),
                                                            MessageEauImpossible) != p.d.messages.end();
                                              const std::string air = TexteNombre(p.e.dessin.AirEau);
                                              f.Option("Option3")->click();
                                              return air + (refusee ? " refusée" : " prise");
                                          });
        EXPECT_EQ(r.frais, std::string(z) == "0" ? "-1 prise" : " 0 refusée") << z;
        EXPECT_EQ(r.obtenu, r.frais) << z;
    }
}

// ---- One set-up in force: the one the parameters file holds -----------------

TEST(UnSeulReglageEnVigueur, LeReleveDeLaPage2EstEnregistreEtRestePourLesBoutonsDeLaPage1) {
    // Page 2's reading at Paris puts its declination in force and saves it
    // in the same action; page 1's buttons then start from it, none reads
    // the file back over it. Its "Stocker" saves the reading's place too.
    Programme p;
    auto dgDuFichier = [&p] {
        const auto lu = LireParametres(p.ReglageEnVigueur().fichier);
        return lu ? lu->Dg : std::nan("");
    };
    const double dgAvant = p.e.plan.Dg;
    p.Menu("MnuDg");
    ASSERT_TRUE(p.planchette->Page2Chargee());
    Form2& f = p.planchette->Page2();
    for (const auto& [champ, texte] :
         {std::pair<const char*, std::string>{"Text6", "08"}, {"Text7", "09"}, {"Text8", "2010"}, {"Text3", "13"},
          {"Text4", "6"}, {"Text5", "54.61"}, {"Text9", TexteNombre(48 + 50.0 / 60)},
          {"Text10", TexteNombre(-(2 + 20.23 / 60))}, {"Text1", "572.96"}, {"Text2", "730"}})
        f.EcrireTexte(champ, texte);
    f.Option("Option2")->setChecked(true);
    f.Bouton("Command1")->click();
    p.Evenements();
    const double dg = p.e.plan.Dg;
    ASSERT_NE(dg, dgAvant);
    EXPECT_NEAR(dg, 38.409, 0.001);
    EXPECT_EQ(dgDuFichier(), dg);
    for (const char* bouton : {"Command3", "Command7", "Command8", "Command9", "Command12"}) {
        p.P1().Bouton(bouton)->click();
        p.Evenements();
        EXPECT_EQ(p.e.plan.Dg, dg) << bouton;
        EXPECT_EQ(dgDuFichier(), dg) << bouton;
    }

    // The self-test's reading stored: its place in force and saved.
    p.Menu("MnuDg");
    f.Bouton("Command9")->click();
    f.Bouton("Command1")->click();
    f.Bouton("Command7")->click();
    p.Evenements();
    EXPECT_EQ(p.e.lieu.Lieu, "Le Lignon");
    const auto lu = LireParametres(p.ReglageEnVigueur().fichier);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Lieu, "Le Lignon");
    EXPECT_EQ(lu->Phi, 46.2);
    EXPECT_NEAR(lu->Dg, 44.6, 0.05);
    EXPECT_EQ(lu->Dg, p.e.plan.Dg);
}


TEST(UnSeulReglageEnVigueur, LeFichierDePointsEffaceVideLaCompositionEnregistree) {
    // A dial drawn, then the point file erased on page 4: the composition,
    // an item of the set-up, is emptied in memory and in the parameters file
    // alike. The next drawing's printed legend names only what it holds, as
    // it does in a fresh program given the set-up saved.
    auto legendeImprimee = [](Programme& p) {
        const std::string fichier = Express(p, 3030, false);
        if (RecordsDuTexte(fichier).size() < 100) return "(rien de tracé) " + fichier.substr(0, 200);
        p.dessin->Page8().Menu("MnuImprimerLécran")->trigger();
        p.Evenements();
        std::string r;
        for (const std::string& a : p.t.imprimante.page.appels)
            if (a.find("Echl") != std::string::npos) r += a + "\n";
        return r;
    };
    const Resultats2 r = ApresEtFrais(
        [](Programme& p) {
            Dessin(p, 700, "-28", "90", 3030);
            p.P1().Bouton("Command9")->click();
            p.catalogue->Page4().Bouton("Command6")->click();
            p.Evenements();
        },
        legendeImprimee);
    const auto lu = LireParametres(r.reglage.fichier);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Composition_Dessin, "");
    ASSERT_NE(r.obtenu.find(" 3030 "), std::string::npos) << r.obtenu;
    EXPECT_EQ(r.obtenu, r.frais);
}
