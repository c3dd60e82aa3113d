#pragma once
// The whole program driven as a user drives it, and the same program fresh:
// started on what an earlier run left in the data folder (the parameters
// file, the point file), the epoch given on page 3. Between two actions of
// the user only the set-up, the epoch he set and the results he sees pass,
// so whatever a program shows after earlier actions, a fresh program given
// that folder and that epoch shows too. The tests that hold this rule compare
// the two; their expectation is the fresh program, never the program's own
// list of what passes.
#include <QCoreApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogues_proposition.h"
#include "app/dossier_temporaire.h"
#include "app/pages_du_programme.h"
#include "app/parametres.h"
#include "catalogue/types_cadrans.h"
#include "core/erreurs.h"
#include "core/nombres.h"
#include "drawing/fichier_xy.h"
#include "support/reponses_prevues.h"

namespace programme_frais {

// A user who takes every proposal (Yes, OK, the text proposed), except the
// answers given for an input box whose prompt or title holds some text (each
// used once). Past a bound of boxes the action is abandoned.
class Utilisateur final : public Dialogues {
public:
    int boites = 0;
    // Every box shown: a message's prompt, an input box's prompt and the
    // text it proposed.
    std::vector<std::string> vues;
    void Repondre(const std::string& extrait, const std::string& reponse) { reponses_.Ajouter(extrait, reponse); }
    void Oublier() { reponses_.Oublier(); }
    int MsgBox(const std::string& prompt, int boutons, const std::string&) override {
        vues.push_back(prompt);
        Compter();
        return ReponseProposee(boutons);
    }
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override {
        vues.push_back(prompt + " [" + defaut + "]");
        Compter();
        return reponses_.Prendre(prompt, titre).value_or(defaut);
    }

private:
    void Compter() {
        if (++boites > 400) throw ActionAbandonnee("trop de boîtes", 0, "");
    }
    ReponsesPrevues reponses_;
};

// The working instant that the epoch in force puts in memory (date and hour
// UT), read in this one place.
struct Instant {
    double An = 0, Mo = 0, Jo = 0, He = 0;
};
inline Instant InstantEnMemoire(const Etat& e) { return {e.instant.An, e.instant.Mo, e.instant.Jo, e.instant.He}; }

// An epoch as the user types it on page 3: year, month, day, and the time of
// day in hours, minutes and seconds. The computer clock's instant, which a
// program takes at its start and where the user asks for it, is the one page
// 3 shows a fresh program: it is confirmed as shown.
struct EpoqueTapee {
    std::string an, mois, jour, heure, minutes = "0", secondes = "0";
    bool horloge = false;
    std::string Cle() const {
        return an + "/" + mois + "/" + jour + " " + heure + ":" + minutes + ":" + secondes + (horloge ? " (horloge)" : "");
    }
};

// What a program leaves in its data folder for the next start: the
// parameters file (the set-up) and the point file (the drawing).
struct Dossier {
    std::string parametres, points;
    std::string Cle() const { return parametres + "\n#\n" + points; }
};

// The program as main makes it, in a fresh working directory (page 1's bench:
// Paris saved, type 700, a fixed clock), with every registration of main and
// page 1 loaded and shown. Given a data folder, it starts on it; given an
// epoch, the user types it on page 3 first thing. One program at a time
// runs: each has its own working directory while it lives, and gives back
// the one it found when it ends.
struct Programme : banc::Banc, PagesDuProgramme {
    Utilisateur d;

    explicit Programme(const Dossier* dossier = nullptr, const EpoqueTapee* epoque = nullptr) {
        t.horloge.secondes = 41400;
        e.ui = &d;
        if (dossier) {
            EcrireTout(Fichier_Parametres(e), dossier->parametres);
            if (!dossier->points.empty()) EcrireTout(Fichier_XY(e), dossier->points);
        }
        EnregistrerTout(e, pages, actions);
        pages.Page1().show();
        if (epoque) TaperEpoque(*epoque);
    }
    ~Programme() {
        if (ciel) ciel->ArreterAnimation();
        Evenements();
        LibererTout();
        e.ui = &t.dialogues;
    }
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    std::string Parametres() const { return LireTout(Fichier_Parametres(e)); }
    Dossier DossierLaisse() const {
        std::error_code ec;
        return {Parametres(), std::filesystem::exists(Fichier_XY(e), ec) ? FichierDePoints() : std::string()};
    }
    std::string Rapport() { return P1().LireTexte("RichTextBox1"); }
    // A text the program wrote, its working directory (each program has its
    // own) named alike for all.
    std::string SansDossier(std::string texte) const {
        const std::string d = rep.Chemin().string();
        for (std::size_t i = texte.find(d); i != std::string::npos; i = texte.find(d, i)) texte.replace(i, d.size(), "<dossier>");
        return texte;
    }
    std::string FichierDePoints() const { return LireTout(Fichier_XY(e)); }
    // Page 1's "Cmd 6", the epoch typed on page 3 (the clock's as the page
    // shows it) and confirmed, the place as the page shows it.
    void TaperEpoque(const EpoqueTapee& ep) {
        P1().Bouton("Command6")->click();
        Evenements();
        Form3& f = pages.Page3();
        if (ep.horloge) {
            Confirmer();
            return;
        }
        f.EcrireTexte("Text1", ep.an);
        f.EcrireTexte("Text2", ep.mois);
        f.EcrireTexte("Text3", ep.jour);
        f.EcrireTexte("Text4", ep.heure);
        f.EcrireTexte("Text5", ep.minutes);
        f.EcrireTexte("Text6", ep.secondes);
        Confirmer();
    }
};

// The fixed clock of the program (12 December 2026, 10 h 30 UT).
inline EpoqueTapee EpoqueHorloge() { return {"2026", "12", "12", "10", "30", "0", true}; }

// The program's first set-up: the bench's, at a place that page 3 gives back
// as it shows it (its confirmation, which the fresh programs go through to
// be given the epoch, keeps the place as it is).
inline Dossier DossierDeDepart() {
    Programme b;
    b.e.lieu = {"Chez moi", 48.83, -2.33};
    return {LigneParametres(ParametresDepuisEtat(b.e)), ""};
}

// Where two texts a program made part: "" where they do not, else the first
// line that differs in each.
inline std::string EcartDesTextes(const std::string& obtenu, const std::string& frais) {
    if (obtenu == frais) return "";
    std::istringstream a(obtenu), b(frais);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ya = static_cast<bool>(std::getline(a, la)), yb = static_cast<bool>(std::getline(b, lb));
        if (!ya && !yb) return "mêmes lignes, fins de ligne différentes";
        if (la != lb || ya != yb)
            return "ligne " + std::to_string(n) + "\n      obtenu : [" + (ya ? la.substr(0, 160) : "(fin)") +
                   "]\n      frais  : [" + (yb ? lb.substr(0, 160) : "(fin)") + "]";
    }
}

// ---- What the user sees of a drawing ------------------------------------------

struct Resultat {
    std::string texte;
    QImage image;  // null where the step draws no picture
};

// The row of page 6's list that holds `indication`, looked for in the list
// of every indication where the usual one lacks it; -1 where none does.
inline int LigneDeLIndication(Form6& f, int indication) {
    auto chercher = [&f, indication] {
        const std::vector<std::string> lignes = f.Lignes();
        for (std::size_t i = 0; i < lignes.size(); ++i)
            if (Numero_De_Ligne(lignes[i]) == indication) return static_cast<int>(i);
        return -1;
    };
    if (const int i = chercher(); i >= 0) return i;
    f.Option("Option4")->click();
    f.Bouton("Command2")->click();
    return chercher();
}

// The point file, and page 8's picture (page 8 drew it) where asked.
inline Resultat Dessin(Programme& p, bool page8) {
    Resultat r{p.FichierDePoints(), {}};
    if (page8 && p.dessin->Page8Chargee()) r.image = p.dessin->Page8().Image("Picture1")->Image().copy();
    return r;
}

// A dial drawn as the user draws it: page 1's type button, the point file
// erased and the type typed on page 4 and handed over, the plane typed on
// page 5 and its parameters committed, the indication ticked on page 6 and
// drawn by its express button.
inline Resultat Cadran(Programme& p, int type, const std::string& dg, const std::string& z, int indication) {
    if (!TypeEtPlanTapes(p, p.P1(), type, dg, z)) return {"(page 5 non ouverte)", {}};
    // A dial the commit refuses (its message is among the boxes) leaves the
    // point file empty, whatever page 6 shows from before.
    if (p.catalogue->Page6Chargee()) {
        Form6& p6 = p.catalogue->Page6();
        const int ligne = LigneDeLIndication(p6, indication);
        if (ligne < 0) return {"(indication absente de la page 6)", {}};
        for (int k = 0; k < p6.NombreLignes(); ++k) p6.Cocher(k, k == ligne);
        p6.Bouton("Command9")->click();
        p.Evenements();
    }
    return Dessin(p, true);
}

// The sky map open on page 9 turned to the south, its picture, and the map
// closed (page 9's Cmd 16); no picture where page 9 is not open.
inline QImage CarteAuSudPuisFermee(Programme& p) {
    QImage image;
    if (Form9* h = p.ciel->Page9Chargee()) {
        h->Bouton("Command3")->click();
        p.Evenements();
        image = h->Image("Picture1")->Image().copy();
        h->Bouton("Command16")->click();
    }
    p.Evenements();
    return image;
}

// A demonstration dial (page 1's Cmd 10, its number typed), drawn from the
// point file as its message asks (page 8's white background button).
inline Resultat Demonstration(Programme& p, int n) {
    p.d.Repondre("Choix cadran", TexteNombreSansBlanc(n));
    p.P1().Bouton("Command10")->click();
    p.d.Oublier();
    p.Evenements();
    if (!p.dessin->Page8Chargee()) return Resultat{"(page 8 non ouverte)", {}};
    p.dessin->Page8().Bouton("Command5")->click();
    p.Evenements();
    return Dessin(p, true);
}

}  // namespace programme_frais
