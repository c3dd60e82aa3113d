// The chaos run on the pages: the program's pages registered as main
// registers them, every action that the pages register (the pages shown,
// filled and drawn, page 8's output menus...) and every menu item, button and
// option of every page, with every box answered by a seeded draw over the
// hostile answers of the computing chaos run, and the printer's dialogs and
// paper drawn too. A request that a page leaves on page 3's confirm button is
// confirmed, as the user would, so that it reaches its action. Walks chain
// drawn cases in one program, with hostile texts typed into the pages' text
// boxes and clicks on the lines of their lists between them.
//
// Nothing may crash nor ask without end: past a bound of boxes the case
// fails, and a watchdog ends the run when one case does not return. No box
// shows a number that is not one, the point file and the other text files of
// the working directory hold none, the parameters file reads back, the set-up
// in memory could be saved, and the place file is left as it was unless the
// case works on it (then every line of it still reads back).
//
// Quitting is counted, not done: the handlers that quit go on to their end as
// they do in the program, where the end only comes back to the event loop.
//
// The short slice (fixed seed): every case once, those of one page in one
// program, and three walks. UMBRAFEX_CHAOS_GRAINE=<seed>
// UMBRAFEX_CHAOS_TOURS=<rounds>: each round runs every case in a fresh
// program and twenty walks; UMBRAFEX_CHAOS_BAVARD=1 lists every step.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/banc_pages.h"
#include "app/demarrage.h"
#include "app/dossier_temporaire.h"
#include "app/mes_lieux.h"
#include "app/page1.h"
#include "app/page3.h"
#include "app/parametres.h"
#include "catalogue/listes_indications.h"
#include "catalogue/page4.h"
#include "catalogue/page6.h"
#include "catalogue/types_cadrans.h"
#include "core/fichiers_texte.h"
#include "core/nombres.h"
#include "dial/calculs_xy.h"
#include "dial/orientation_plan.h"
#include "dial/page5.h"
#include "drawing/fichier_xy.h"
#include "drawing/page7.h"
#include "drawing/page8.h"
#include "graphics/point_xy.h"
#include "skymap/carte_ciel_page.h"
#include "skymap/page10.h"
#include "skymap/page9.h"
#include "support/dialogues_chaos.h"
#include "support/records_xy.h"
#include "tools/page11.h"
#include "tools/page12.h"
#include "tools/page13.h"
#include "tools/page2.h"
#include "tools/pages_navigation_page.h"
#include "dialogues_proposition.h"
#include "pages_du_programme.h"

namespace {

namespace fs = std::filesystem;
using chaos::DialoguesChaos;

constexpr int kBorne = 400;
// A case that has not returned after this long is a hang (the sanitizer
// build runs the slowest cases in a few seconds).
constexpr auto kDelaiCas = std::chrono::seconds(180);

// The boxes past the bound: not an abandon (which the handlers catch and
// show, asking one more box), so it leaves the handler and the case.
struct TropDeBoites {};

// Ends the run, naming the case, when one case does not return in time.
class Chien {
public:
    Chien() : fil_([this] { Veiller(); }) {}
    ~Chien() {
        {
            std::lock_guard<std::mutex> v(m_);
            fin_ = true;
        }
        cv_.notify_all();
        fil_.join();
    }
    void Cas(const std::string& nom) {
        std::lock_guard<std::mutex> v(m_);
        cas_ = nom;
        debut_ = std::chrono::steady_clock::now();
    }

private:
    void Veiller() {
        std::unique_lock<std::mutex> v(m_);
        while (!fin_) {
            cv_.wait_for(v, std::chrono::seconds(1));
            if (!fin_ && !cas_.empty() && std::chrono::steady_clock::now() - debut_ > kDelaiCas) {
                std::fprintf(stderr, "Le cas « %s » ne rend pas la main : arrêt.\n", cas_.c_str());
                std::fflush(stderr);
                std::abort();
            }
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    bool fin_ = false;
    std::string cas_;
    std::chrono::steady_clock::time_point debut_;
    std::thread fil_;
};

// The place file in the program's own form.
std::string LieuxInitiaux() {
    return LigneLieu({"Chez moi", " 45.5", "-3.25"}) + LigneLieu({"Ailleurs", "-12", " 100"});
}

// The program as main makes it, in a fresh working directory: page 1's
// bench (Paris saved, type 700, a fixed clock) with every registration of
// main, a place file, and page 1 loaded and shown.
struct Programme : banc::Banc, PagesDuProgramme {
    // The files already checked, with their size and time.
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> vus;

    Programme() {
        t.horloge.secondes = 41400;
        EcrireTout(Fichier_Mes_Lieux(e), LieuxInitiaux());
        EnregistrerTout(e, pages, actions);
        // The program starts on page 1, after its load step.
        pages.Page1().show();
    }
    ~Programme() {
        if (ciel) ciel->ArreterAnimation();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibererTout();
    }
};

// Answers every box as a user who takes what is proposed, with no bound on their number.
class DialoguesSansBorne final : public Dialogues {
public:
    int MsgBox(const std::string&, int boutons, const std::string&) override {
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string&, const std::string&, const std::string& defaut) override { return defaut; }
};

// The point file that every case starts from: page 1's first demonstration
// dial (type 700 at Paris), drawn once with the proposed answers, so that
// page 8's outputs have a drawing to work on.
const std::string& PointsInitiaux() {
    static const std::string contenu = [] {
        Programme p;
        DialoguesSansBorne d;
        p.e.ui = &d;
        p.actions.Executer(p.e, CadransDemonstration()[0]);
        p.e.ui = &p.t.dialogues;
        return LireTout(Fichier_XY(p.e));
    }();
    return contenu;
}

// The pages, each reached through its holder (made with its load step), and
// the page when it is loaded.
struct Page {
    std::string nom;
    std::function<Formulaire&(Programme&)> obtenir;
    std::function<Formulaire*(Programme&)> chargee;
};

template <class F>
Formulaire* Si(bool chargee, F&& f) {
    return chargee ? &f() : nullptr;
}

const std::vector<Page>& Pages_() {
    static const std::vector<Page> t = {
        {"Form1", [](Programme& p) -> Formulaire& { return p.pages.Page1(); },
         [](Programme& p) { return Si(p.pages.Page1Chargee(), [&]() -> Formulaire& { return p.pages.Page1(); }); }},
        {"Form2", [](Programme& p) -> Formulaire& { return p.planchette->Page2(); },
         [](Programme& p) {
             return Si(p.planchette->Page2Chargee(), [&]() -> Formulaire& { return p.planchette->Page2(); });
         }},
        {"Form3", [](Programme& p) -> Formulaire& { return p.pages.Page3(); },
         [](Programme& p) { return Si(p.pages.Page3Chargee(), [&]() -> Formulaire& { return p.pages.Page3(); }); }},
        {"Form4", [](Programme& p) -> Formulaire& { return p.catalogue->Page4(); },
         [](Programme& p) {
             return Si(p.catalogue->Page4Chargee(), [&]() -> Formulaire& { return p.catalogue->Page4(); });
         }},
        {"Form5", [](Programme& p) -> Formulaire& { return p.cadran->Page5(); },
         [](Programme& p) { return Si(p.cadran->Page5Chargee(), [&]() -> Formulaire& { return p.cadran->Page5(); }); }},
        {"Form6", [](Programme& p) -> Formulaire& { return p.catalogue->Page6(); },
         [](Programme& p) {
             return Si(p.catalogue->Page6Chargee(), [&]() -> Formulaire& { return p.catalogue->Page6(); });
         }},
        {"Form7", [](Programme& p) -> Formulaire& { return p.composition->Page7(); },
         [](Programme& p) {
             return Si(p.composition->Page7Chargee(), [&]() -> Formulaire& { return p.composition->Page7(); });
         }},
        {"Form8", [](Programme& p) -> Formulaire& { return p.dessin->Page8(); },
         [](Programme& p) { return Si(p.dessin->Page8Chargee(), [&]() -> Formulaire& { return p.dessin->Page8(); }); }},
        {"Form9", [](Programme& p) -> Formulaire& { return p.ciel->Page9(); },
         [](Programme& p) -> Formulaire* { return p.ciel->Page9Chargee(); }},
        {"Form10", [](Programme& p) -> Formulaire& { return p.ciel->Page10(); },
         [](Programme& p) -> Formulaire* { return p.ciel->Page10Chargee(); }},
        {"Form11", [](Programme& p) -> Formulaire& { return p.navigation->Page11(); },
         [](Programme& p) -> Formulaire* { return p.navigation->Page11Chargee(); }},
        {"Form12", [](Programme& p) -> Formulaire& { return p.navigation->Page12(); },
         [](Programme& p) -> Formulaire* { return p.navigation->Page12Chargee(); }},
        {"Form13", [](Programme& p) -> Formulaire& { return p.navigation->Page13(); },
         [](Programme& p) -> Formulaire* { return p.navigation->Page13Chargee(); }},
    };
    return t;
}

enum class Genre { Action, Menu, Bouton, Option };

struct Cas {
    Genre genre;
    std::string page;  // "" for an action
    std::string nom;
    std::string Libelle() const {
        switch (genre) {
            case Genre::Action: return "action " + nom;
            case Genre::Menu: return page + " menu " + nom;
            case Genre::Bouton: return page + " bouton " + nom;
            case Genre::Option: return page + " option " + nom;
        }
        return nom;
    }
};

// The actions that the pages register (those of the computing subsystems
// have their own chaos run).
std::vector<Cas> ActionsDesPages(const Programme& p) {
    std::vector<Cas> r;
    TableActions calcul;
    EnregistrerActionsCalcul(calcul);
    const std::vector<std::string> deCalcul = calcul.Noms();
    const std::set<std::string> ensembleCalcul(deCalcul.begin(), deCalcul.end());
    for (const std::string& nom : p.actions.Noms())
        if (!ensembleCalcul.count(nom)) r.push_back({Genre::Action, "", nom});
    return r;
}

// Those actions, then every menu item, button and option of every page.
std::vector<Cas> TousLesCas() {
    Programme p;
    std::vector<Cas> r = ActionsDesPages(p);
    // Listing the controls loads the pages; their load steps ask nothing of
    // the bench's set-up, but any box is taken as the chaos takes it.
    std::mt19937 g(1);
    DialoguesChaos d(g, kBorne);
    p.e.ui = &d;
    for (const Page& page : Pages_()) {
        Formulaire& f = page.obtenir(p);
        for (const std::string& nom : f.NomsMenus())
            if (!f.Menu(nom)->menu()) r.push_back({Genre::Menu, page.nom, nom});
        for (QPushButton* b : f.findChildren<QPushButton*>())
            if (!b->objectName().isEmpty()) r.push_back({Genre::Bouton, page.nom, b->objectName().toStdString()});
        for (QRadioButton* b : f.findChildren<QRadioButton*>())
            if (!b->objectName().isEmpty()) r.push_back({Genre::Option, page.nom, b->objectName().toStdString()});
    }
    p.e.ui = &p.t.dialogues;
    return r;
}

// A case that works on the place file: page 3's place menu.
bool ActionSurLieux(const Cas& c) {
    static const std::set<std::string> menus3 = {"MnuAjouter", "MnuSupprimer", "Mnu_Af_Liste"};
    return c.page == "Form3" && menus3.count(c.nom);
}

std::string LireSiPresent(const fs::path& f) {
    std::error_code ec;
    return fs::exists(f, ec) ? LireTout(f) : std::string();
}

// The text files of the working directory (the data folder included).
std::vector<fs::path> FichiersTexte(const fs::path& racine) {
    std::vector<fs::path> r;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(racine, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const std::string ext = it->path().extension().string();
        if (ext == ".png" || ext == ".pdf" || ext == ".bmp" || ext == ".jpg") continue;
        r.push_back(it->path());
    }
    return r;
}

// What every case must leave. `lieux`: the place file may have been worked on.
void Verifier(Programme& p, const DialoguesChaos& d, const std::string& cas, bool lieux) {
    EXPECT_FALSE(d.borneAtteinte) << cas << " : plus de " << kBorne << " boîtes" << d.Derniers();
    for (const auto& b : d.nonNombres) ADD_FAILURE() << cas << " : une boîte montre " << b;
    const auto lus = LireParametres(LireSiPresent(Fichier_Parametres(p.e)));
    EXPECT_TRUE(lus.has_value()) << cas << " : le fichier des paramètres ne se relit pas";
    if (lus) {
        EXPECT_TRUE(ParametresFinis(*lus)) << cas;
    }
    EXPECT_TRUE(ParametresFinis(ParametresDepuisEtat(p.e)))
        << cas << " : réglage en mémoire non fini : " << LigneParametres(ParametresDepuisEtat(p.e));
    const std::string texteLieux = LireSiPresent(Fichier_Mes_Lieux(p.e));
    if (lieux) {
        for (const std::string& ligne : DecouperLignes(texteLieux))
            if (!ligne.empty()) {
                EXPECT_TRUE(LireLigneLieu(ligne).has_value()) << cas << " : lieu illisible [" << ligne << "]";
            }
    } else {
        EXPECT_EQ(texteLieux, LieuxInitiaux()) << cas << " : le fichier des lieux a changé";
    }
    // The files written since the last check: the point file's records are
    // finite, and no text file shows a number that is not one.
    for (const fs::path& f : FichiersTexte(p.rep.Chemin())) {
        std::error_code ec;
        const auto marque = std::make_pair(fs::file_size(f, ec), fs::last_write_time(f, ec));
        auto [it, nouveau] = p.vus.emplace(f.string(), marque);
        if (!nouveau && it->second == marque) continue;
        it->second = marque;
        const std::string contenu = LireTout(f);
        EXPECT_FALSE(chaos::MontreUnNonNombre(contenu)) << cas << " : " << f.filename().string();
        if (f.filename() != fs::path(NomFichierXY)) continue;
        for (const PointXY& q : RecordsDuTexte(contenu))
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
                ADD_FAILURE() << cas << " : point non fini dans le fichier xy";
                break;
            }
    }
}

// Confirms page 3's request when the case left one on its confirm button.
void ConfirmerRequete(Programme& p) {
    if (!p.pages.Page3Chargee()) return;
    QPushButton* b = p.pages.Page3().Bouton("Command13");
    if (b->text().startsWith(QStringLiteral("Cmd 13"))) b->click();
}

// One case in the program as it stands: the control used, page 3's request
// confirmed, a running animation stepped a few times as its timer would,
// the pages unloaded by the case deleted as the event loop deletes them.
void Jouer(Programme& p, const Cas& c) {
    try {
        if (c.genre == Genre::Action) {
            p.actions.Executer(p.e, c.nom);
        } else {
            for (const Page& page : Pages_()) {
                if (page.nom != c.page) continue;
                Formulaire& f = page.obtenir(p);
                if (c.genre == Genre::Menu) f.Menu(c.nom)->trigger();
                else if (c.genre == Genre::Bouton) f.Bouton(c.nom)->click();
                else f.Option(c.nom)->click();
            }
        }
        ConfirmerRequete(p);
        for (int k = 0; k < 3 && p.ciel->Minuterie().isActive(); ++k) p.ciel->PasAnimation();
    } catch (const TropDeBoites&) {
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The printer's answers drawn too: its print dialog cancelled or its document
// failing one time in four, its set-up dialog failing or turning the paper,
// and its paper a sheet, none, a small label or a large sheet.
void ImprimanteHostile(Programme& p, std::mt19937& g) {
    auto tirer = [&g](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
    ImprimanteEnregistree& i = p.t.imprimante;
    i.annule = tirer(4) == 0;
    i.echec = tirer(4) == 0;
    const std::optional<int> reglages[] = {std::nullopt, 1, 2};
    i.reglage = reglages[tirer(3)];
    const std::optional<FormatPapier> papiers[] = {FormatPapier{210, 297}, std::nullopt, FormatPapier{50, 30},
                                                   FormatPapier{297, 420}};
    i.papier = papiers[tirer(4)];
}

void Afficher(const std::string& cas, const DialoguesChaos& d) {
    if (std::getenv("UMBRAFEX_CHAOS_BAVARD"))
        std::printf("  %-60s %4d boîtes%s\n", cas.c_str(), d.boites, d.Derniers().c_str());
}

// One case in a fresh program; returns the number of boxes it asked.
int UnCas(const Cas& c, std::mt19937& g, Chien& chien) {
    chien.Cas(c.Libelle());
    const auto t0 = std::chrono::steady_clock::now();
    Programme p;
    EcrireTout(Fichier_XY(p.e), PointsInitiaux());
    ImprimanteHostile(p, g);
    DialoguesChaos d(g, kBorne);
    d.depassement = [] { throw TropDeBoites{}; };
    p.e.ui = &d;
    Jouer(p, c);
    Verifier(p, d, c.Libelle(), ActionSurLieux(c));
    p.e.ui = &p.t.dialogues;
    const long ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
    Afficher(c.Libelle() + " (" + std::to_string(ms) + " ms)", d);
    return d.boites;
}

// A hostile text typed into a drawn text box of a loaded page.
std::string Saisir(Programme& p, std::mt19937& g) {
    std::vector<std::pair<std::string, QLineEdit*>> champs;
    for (const Page& page : Pages_())
        if (Formulaire* f = page.chargee(p))
            for (QLineEdit* l : f->findChildren<QLineEdit*>())
                if (!l->objectName().isEmpty() && !l->isReadOnly())
                    champs.push_back({page.nom + " " + l->objectName().toStdString(), l});
    if (champs.empty()) return "rien à saisir";
    const auto& [nom, champ] = champs[std::uniform_int_distribution<std::size_t>(0, champs.size() - 1)(g)];
    const std::string& texte = chaos::Hostiles()[std::uniform_int_distribution<std::size_t>(0, chaos::Hostiles().size() - 1)(g)];
    champ->setText(QString::fromStdString(texte));
    return nom + " := [" + texte.substr(0, 20) + "]";
}

// A click on a line of a list (or of an open combo) of a loaded page; the
// line's box of a list of ticked lines changes one time in two.
std::string CliquerLigne(Programme& p, std::mt19937& g) {
    auto tirer = [&g](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(g); };
    std::vector<std::pair<std::string, QListWidget*>> listes;
    std::vector<std::pair<std::string, ComboOuvert*>> combos;
    for (const Page& page : Pages_())
        if (Formulaire* f = page.chargee(p)) {
            for (QListWidget* l : f->findChildren<QListWidget*>())
                if (!l->objectName().isEmpty() && l->count() > 0)
                    listes.push_back({page.nom + " " + l->objectName().toStdString(), l});
            for (ComboOuvert* c : f->findChildren<ComboOuvert*>())
                if (!c->objectName().isEmpty() && c->Liste()->count() > 0)
                    combos.push_back({page.nom + " " + c->objectName().toStdString(), c});
        }
    const std::size_t n = listes.size() + combos.size();
    if (n == 0) return "aucune ligne à cliquer";
    const std::size_t k = tirer(n);
    if (k >= listes.size()) {
        const auto& [nom, combo] = combos[k - listes.size()];
        const int ligne = static_cast<int>(tirer(static_cast<std::size_t>(combo->Liste()->count())));
        combo->Choisir(ligne);
        return nom + " ligne " + std::to_string(ligne);
    }
    const auto& [nom, liste] = listes[k];
    const int ligne = static_cast<int>(tirer(static_cast<std::size_t>(liste->count())));
    QListWidgetItem* item = liste->item(ligne);
    std::string r = nom + " ligne " + std::to_string(ligne);
    if ((item->flags() & Qt::ItemIsUserCheckable) && tirer(2) == 0) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        r += " cochée";
    }
    liste->setCurrentItem(item);
    emit liste->itemClicked(item);
    return r;
}

int Echecs() { return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

// Steps in one program, checked after each: `suite` in order, or, when
// `pas` > 0, a walk of `pas` steps, each a case drawn among `suite`, or (one
// time in three) a hostile text typed into a text box of a loaded page, or
// (one time in six) a click on a line of one of its lists. A step that fails
// ends it.
int Suite(const std::vector<Cas>& suite, int pas, const std::string& nom, std::mt19937& g, Chien& chien) {
    Programme p;
    EcrireTout(Fichier_XY(p.e), PointsInitiaux());
    ImprimanteHostile(p, g);
    int boites = 0;
    bool lieux = false;
    std::string chemin = nom + " :";
    const int echecs = Echecs();
    const int n = pas > 0 ? pas : static_cast<int>(suite.size());
    for (int k = 0; k < n; ++k) {
        DialoguesChaos d(g, kBorne);
        d.depassement = [] { throw TropDeBoites{}; };
        p.e.ui = &d;
        std::string etape;
        const int tirage = pas > 0 ? std::uniform_int_distribution<int>(0, 5)(g) : 5;
        if (tirage <= 1) {
            etape = Saisir(p, g);
        } else if (tirage == 2) {
            chien.Cas(nom + " : clic sur une ligne");
            try {
                etape = CliquerLigne(p, g);
                ConfirmerRequete(p);
            } catch (const TropDeBoites&) {
                etape += " (boîtes sans fin)";
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            const Cas& c = pas > 0 ? suite[std::uniform_int_distribution<std::size_t>(0, suite.size() - 1)(g)] : suite[k];
            etape = c.Libelle();
            lieux = lieux || ActionSurLieux(c);
            chien.Cas(nom + " : " + etape);
            Jouer(p, c);
        }
        // A walk is reported whole; a suite by its step.
        chemin += "\n    " + etape;
        Verifier(p, d, pas > 0 ? chemin : nom + ", pas " + std::to_string(k + 1) + " : " + etape, lieux);
        p.e.ui = &p.t.dialogues;
        boites += d.boites;
        Afficher(nom + " : " + etape, d);
        if (Echecs() != echecs) break;
    }
    return boites;
}

// Every loaded page that shows the set-up shows the one in force: page 1's
// small box (place and year), page 4's case line, page 5's place, plane and
// type boxes (no "Cas impossible" beside them), page 6's orientation, unit,
// place and type boxes (the last two while they show one). Page 8's
// orientation box shows the values its drawing was made with (its own test).
void VerifierReglageMontre(Programme& p, const std::string& cas) {
    Etat& e = p.e;
    const int t = TypeEnVigueur(e);
    const std::string ligne = Ligne_Type(e, t);
    const std::string orientation = TexteOrientation(e);
    if (p.pages.Page1Chargee()) {
        EXPECT_EQ(p.pages.Page1().LireTexte("RichTextBox2"), TextePetiteBoite(e)) << cas;
    }
    if (p.catalogue->Page4Chargee()) {
        EXPECT_TRUE(banc::Finit(p.catalogue->Page4().LireTexte("Text1"), ligne))
            << cas << " : [" << p.catalogue->Page4().LireTexte("Text1") << "]";
    }
    if (p.cadran->Page5Chargee()) {
        Form5& f = p.cadran->Page5();
        auto proche = [&](const char* champ, double v) {
            EXPECT_NEAR(LireNombre(f.LireTexte(champ)), v, 0.6e-5) << cas << " : page 5 " << champ;
        };
        proche("Text1", e.lieu.Phi);
        proche("Text2", e.lieu.Lg);
        proche("Text3", DeclinaisonRepliee(e.plan.Dg).value_or(e.plan.Dg));
        proche("Text4", e.plan.Z);
        EXPECT_EQ(f.LireTexte("Text5"), e.lieu.Lieu) << cas;
        EXPECT_EQ(f.LireTexte("Text20"), ligne) << cas;
        EXPECT_NE(f.LireTexte("Text10"), TexteCasImpossible) << cas;
    }
    if (p.catalogue->Page6Chargee()) {
        Form6& f = p.catalogue->Page6();
        EXPECT_EQ(f.LireTexte("Text5"), orientation) << cas;
        EXPECT_EQ(f.LireTexte("Text6"), TexteUnite(e)) << cas;
        const std::string lieu = f.LireTexte("Text1"), type = f.LireTexte("Text2");
        EXPECT_TRUE(lieu.empty() || lieu == e.lieu.Lieu) << cas << " : [" << lieu << "]";
        EXPECT_TRUE(type.empty() || (Numero_De_Ligne(type) == t &&
                                     type.find(e.cadran.Catalogue_Cadrans.NomVulgaire(t)) != std::string::npos))
            << cas << " : [" << type << "]";
    }
}

}  // namespace

// The set-up shown, as a whole: in one program with the pages that show the
// set-up loaded, every action that the pages register (the chaos run's list:
// the pages shown and filled, page 8's menus, the demonstrations...), answered
// by the seeded hostile answers and page 3's request confirmed, leaves every
// page showing the set-up in force, whatever it changed, and the catalogue's
// names as they were.
TEST(ChaosPages, ReglageMontreParChaquePage) {
    Programme p;
    EcrireTout(Fichier_XY(p.e), PointsInitiaux());
    p.catalogue->Page4();
    p.cadran->Page5();
    p.catalogue->Page6();
    p.dessin->Page8();
    const CatalogueCadrans catalogue = p.e.cadran.Catalogue_Cadrans;
    std::mt19937 g(57);
    const std::vector<Cas> actions = ActionsDesPages(p);
    ASSERT_GT(actions.size(), 30u);
    for (const Cas& c : actions) {
        DialoguesChaos d(g, kBorne);
        p.e.ui = &d;
        Jouer(p, c);
        p.e.ui = &p.t.dialogues;
        VerifierReglageMontre(p, c.Libelle());
        EXPECT_EQ(p.e.cadran.Catalogue_Cadrans.Nom_Vulgaire, catalogue.Nom_Vulgaire) << c.Libelle();
        EXPECT_EQ(p.e.cadran.Catalogue_Cadrans.Denomination_Type, catalogue.Denomination_Type) << c.Libelle();
        if (::testing::Test::HasFailure()) break;
    }
}

// The roads that used to change the set-up behind the pages' backs, each
// followed by the same check: a place confirmed on page 3 (page 8's "Choix
// lieu géographique"), page 2's self-test (which leaves the set-up as it was)
// and a reading of the user's wall on page 2 (which is in force), and a
// demonstration dial.
TEST(ChaosPages, ReglageMontreApresPage3Page2EtDemonstration) {
    Programme p;
    EcrireTout(Fichier_XY(p.e), PointsInitiaux());
    DialoguesSansBorne oui;
    p.e.ui = &oui;
    p.catalogue->Page4();
    p.cadran->Page5();
    p.catalogue->Page6();
    Form8& p8 = p.dessin->Page8();
    Form2& p2 = p.planchette->Page2();

    p8.Menu("MnuLieuGéo")->trigger();
    Form3& p3 = p.pages.Page3();
    p3.EcrireTexte("Text12", " 44.2   N");
    p3.EcrireTexte("Text14", "Ailleurs");
    p3.Bouton("Command13")->click();
    ASSERT_EQ(p.e.lieu.Phi, 44.2);
    VerifierReglageMontre(p, "page 3");
    EXPECT_EQ(p.cadran->Page5().LireTexte("Text1"), ArrondiTexte(44.2, 5));

    const EtatLieu lieu = p.e.lieu;
    const double Dg = p.e.plan.Dg;
    p2.Bouton("Command9")->click();
    p2.Bouton("Command1")->click();
    EXPECT_NEAR(LireNombre(p2.LireTexte("Text11")), 44.6, 0.05);
    EXPECT_EQ(p.e.lieu.Lieu, lieu.Lieu);
    EXPECT_EQ(p.e.lieu.Phi, lieu.Phi);
    EXPECT_EQ(p.e.plan.Dg, Dg);
    VerifierReglageMontre(p, "page 2, self-test");

    p2.EcrireTexte("Text13", "Mon mur");
    p2.Bouton("Command1")->click();
    // Computed at the page's place: its declination in force, the place not yet.
    EXPECT_EQ(p.e.lieu, lieu);
    EXPECT_NEAR(p.e.plan.Dg, 44.6, 0.05);
    VerifierReglageMontre(p, "page 2, reading");
    // The result stored: the reading's place in force.
    p2.Bouton("Command7")->click();
    EXPECT_EQ(p.e.lieu.Lieu, "Mon mur");
    EXPECT_EQ(p.e.lieu.Phi, 46.2);
    VerifierReglageMontre(p, "page 2, stored");

    p.actions.Executer(p.e, CadransDemonstration()[3]);
    EXPECT_EQ(p.e.cadran.Typca, 2050);
    VerifierReglageMontre(p, "demonstration");
    p.e.ui = &p.t.dialogues;
}

TEST(ChaosPages, ActionsMenusBoutonsEtParcours) {
    const chaos::Reglage r = chaos::LireReglage();
    std::printf("  graine %u, tours %d\n", r.graine, r.tours);
    const std::vector<Cas> cas = TousLesCas();
    ASSERT_GT(cas.size(), 100u);
    ASSERT_GT(RecordsDuTexte(PointsInitiaux()).size(), 1000u);
    std::mt19937 g(r.graine);
    Chien chien;
    long boites = 0;
    int parcours = 0;
    auto marcher = [&](int combien) {
        for (int k = 0; k < combien; ++k, ++parcours)
            boites += Suite(cas, 30, "parcours " + std::to_string(parcours + 1), g, chien);
    };
    if (r.tours == 0) {
        // The short slice: every case once, those of one page (and the
        // actions) one after the other in one program, then a few walks.
        std::vector<std::string> groupes;
        for (const Cas& c : cas)
            if (std::find(groupes.begin(), groupes.end(), c.page) == groupes.end()) groupes.push_back(c.page);
        for (const std::string& groupe : groupes) {
            std::vector<Cas> suite;
            for (const Cas& c : cas)
                if (c.page == groupe) suite.push_back(c);
            boites += Suite(suite, 0, groupe.empty() ? "actions" : groupe, g, chien);
        }
        marcher(3);
    } else {
        // Each round: every case in a fresh program, then twenty walks.
        for (int t = 0; t < r.tours; ++t) {
            for (const Cas& c : cas) boites += UnCas(c, g, chien);
            marcher(20);
        }
    }
    std::printf("  %zu cas, %d parcours, %ld boîtes\n", cas.size(), parcours, boites);
}
