#pragma once
// A bench for the page tests: a fresh working directory holding a saved set-up
// (place "Paris" of the town table), the scripted platform, the table of
// actions, and the pages made on demand. Quitting is counted, not done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/actions_enregistrees.h"
#include "app/demarrage.h"
#include "app/dispatch.h"
#include "app/page1.h"
#include "app/page3.h"
#include "app/pages.h"
#include "app/parametres.h"
#include "core/etat.h"
#include "core/sexagesimal.h"
#include "core/textes.h"
#include "support/plateforme_scriptee.h"

namespace banc {

namespace fs = std::filesystem;

inline const std::string Question =
    " Les, latitude, longitude géographique, date, heure,    \r\n  sont-elles correctes ? ";

class RepertoireDeTravail {
public:
    RepertoireDeTravail() : ancien_(fs::current_path()) {
        static int n = 0;
        dossier_ = fs::temp_directory_path() / ("umbrafex_pages_" + std::to_string(::getpid()) + "_" +
                                                std::to_string(++n));
        fs::remove_all(dossier_);
        fs::create_directories(dossier_ / "Fichiers_Umbrafex");
        fs::current_path(dossier_);
    }
    ~RepertoireDeTravail() {
        fs::current_path(ancien_);
        std::error_code ec;
        fs::remove_all(dossier_, ec);
    }
    const fs::path& Chemin() const { return dossier_; }

private:
    fs::path ancien_, dossier_;
};

// The set-up in memory saved in the data folder as an earlier run of the
// program left it: written as the program writes it, the program itself not
// started yet (its load step then reads it).
inline void EcrireReglageSauve(const Etat& e) {
    std::ofstream f(Fichier_Parametres(e), std::ios::binary | std::ios::trunc);
    f << LigneParametres(ParametresDepuisEtat(e));
}

struct Banc {
    RepertoireDeTravail rep;
    EtatDeTest t;
    Etat& e = t.e;
    TableActions actions;
    Pages pages{t.e, actions};
    int quitte = 0;
    std::vector<std::string> appels;

    // The saved set-up: Paris with the town table's values, type 700.
    Banc() {
        pages.Quitter = [this] { ++quitte; };
        t.horloge.utc = {2026, 12, 12, 10, 30, 0};
        t.horloge.local = {2026, 12, 12, 11, 30, 0};
        AdresseSurDisqueDur(e);
        e.lieu.Lieu = "Paris";
        e.lieu.Phi = 48 + 50.0 / 60;
        e.lieu.Lg = -(2 + 20.23 / 60);
        e.cadran.Typca = 700;
        e.plan.Dg = -28;
        e.plan.Z = 90;
        e.dimensions.Nom_Unite = "Longueur du style droit.";
        EcrireReglageSauve(e);
    }

    Form1& P1() { return pages.Page1(); }
    Form3& P3() { return pages.Page3(); }

    // The deferred deletions done, as the event loop does between two clicks.
    void Evenements() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Page 1's menu item.
    void Menu(const std::string& nom) {
        P1().Menu(nom)->trigger();
        Evenements();
    }
    // Page 3's confirm button, when a request waits on it.
    void Confirmer() {
        if (!pages.Page3Chargee()) return;
        QPushButton* b = pages.Page3().Bouton("Command13");
        if (b->text().startsWith(QStringLiteral("Cmd 13"))) b->click();
        Evenements();
    }
    // Page 1's request (menu item or button), then page 3's confirm button.
    void Requete(const std::string& nom) {
        if (nom.rfind("Command", 0) == 0) P1().Bouton(nom)->click();
        else P1().Menu(nom)->trigger();
        Evenements();
        Confirmer();
    }

    // A town of page 3's list (filled by its yellow button), clicked.
    void Ville(const QString& nom) {
        Form3& p3 = P3();
        p3.Command5_Click();
        ComboOuvert* villes = p3.ComboO("Combo1");
        for (int i = 0; i < villes->Liste()->count(); ++i)
            if (villes->Liste()->item(i)->text() == nom) villes->Choisir(i);
    }

    // An action that records its call and writes its report.
    void Rapport(const std::string& nom, const std::string& texte = "") {
        actions.Enregistrer(nom, [this, nom, texte](Etat& et) {
            appels.push_back(nom);
            if (!texte.empty()) et.rapport.TexteRapport = texte;
        });
    }

    std::string Parametres() const {
        std::ifstream f(Fichier_Parametres(e), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

inline std::string Texte(Formulaire& f, const std::string& nom) { return f.LireTexte(nom); }

// The computation line of a yearly table at the bench's clock (12 December
// 2026, 0 h).
inline std::string LigneCalcul() {
    return " Calcul effectué par le logiciel Umbrafex le : 12/12/2026 à " + SexaHm(0.0) + CrLf;
}

inline bool Commence(const std::string& texte, const std::string& debut) { return texte.rfind(debut, 0) == 0; }
inline bool Finit(const std::string& texte, const std::string& fin) {
    return texte.size() >= fin.size() && texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}
inline std::string Legende(Formulaire& f, const std::string& nom) {
    return f.Bouton(nom)->text().toStdString();
}

// Page 1's menu item of a request through page 3, with the computing actions
// registered: its code and page 3's caption checked, and the Yes to page 3's
// question scripted. Returns page 1.
inline Form1& RequeteParLaPage3(Banc& b, const std::string& menu, int code, const std::string& objet) {
    EnregistrerActionsCalcul(b.actions);
    Form1& p = b.P1();
    p.Menu(menu)->trigger();
    EXPECT_EQ(b.e.reglages.Selecteur, code) << menu;
    EXPECT_EQ(Legende(b.P3(), "Command13"), LegendeRequete(objet)) << menu;
    b.t.dialogues.Message(Question, Reponse::Oui);
    return p;
}

}  // namespace banc
