#pragma once
// Scripted stand-ins for the platform, used by every test: a dialogue script
// (expected prompts and the answers to give), a recording surface, a fixed
// clock, a clipboard and a printer that keep what they get.
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "core/etat.h"
#include "platform/plateforme.h"

// A queue of expected boxes. A box that was not expected, or one asked when the
// answers have run out, fails the current test (and answers Cancel / empty so
// the code under test goes on). Leftover expectations fail the test when the
// script is destroyed.
class DialoguesScriptes final : public Dialogues {
public:
    struct Boite {
        bool saisie = false;  // InputBox rather than MsgBox
        std::string prompt;
        std::string titre;
        int boutons = 0;
        std::string defaut;
    };

    ~DialoguesScriptes() override;

    // Expects a message box with exactly this prompt, answered with `reponse`.
    DialoguesScriptes& Message(const std::string& prompt, int reponse = Reponse::OK);
    // Expects a message box whose prompt contains `extrait`.
    DialoguesScriptes& MessageContenant(const std::string& extrait, int reponse = Reponse::OK);
    // Expects an input box with exactly this prompt, answered with `reponse`.
    DialoguesScriptes& Saisie(const std::string& prompt, const std::string& reponse);
    DialoguesScriptes& SaisieContenant(const std::string& extrait, const std::string& reponse);

    int MsgBox(const std::string& prompt, int boutons, const std::string& titre) override;
    std::string InputBox(const std::string& prompt, const std::string& titre, const std::string& defaut) override;

    // Every box shown, in order.
    const std::vector<Boite>& Journal() const { return journal_; }
    bool Epuise() const { return attendus_.empty(); }

private:
    struct Attendu {
        bool saisie;
        bool extrait;
        std::string prompt;
        int reponse;
        std::string texte;
    };
    const Attendu* Suivant(bool saisie, const std::string& prompt);
    std::deque<Attendu> attendus_;
    std::vector<Boite> journal_;
};

// Records every drawing call as one line of text ("Ligne 1 2 3 4 c=255").
// Its font starts as page 8's picture's ("MS Sans Serif", 9.75 points); a
// face named in policesAbsentes is reported replaced by `substitut`, as a
// platform reports a face that is not installed.
class SurfaceEnregistree final : public Surface {
public:
    SurfaceEnregistree(double largeur = 210, double hauteur = 297) : l_(largeur), h_(hauteur) {}
    double LargeurMm() const override { return l_; }
    double HauteurMm() const override { return h_; }
    void Echelle(double x1, double y1, double x2, double y2) override;
    void Effacer() override;
    void CouleurFond(Couleur c) override;
    void EpaisseurTrait(int pixels) override;
    void StyleTrait(int style) override;
    void Ligne(double x1, double y1, double x2, double y2, Couleur c) override;
    void Point(double x, double y, Couleur c) override;
    void Rectangle(double x1, double y1, double x2, double y2, Couleur c) override;
    void Cercle(double x, double y, double r, Couleur c, bool remplir, Couleur remplissage) override;
    void Police(const std::string& nom, double taille, bool gras) override;
    std::string PoliceEnUsage() const override { return policesAbsentes.count(police_) ? substitut : police_; }
    double TaillePolice() const override { return taille_; }
    void Position(double x, double y) override;
    void Texte(const std::string& texte, Couleur c) override;
    double LargeurTexte(const std::string& texte) override { return 2.0 * static_cast<double>(texte.size()); }
    double HauteurTexte(const std::string&) override { return 4.0; }

    std::vector<std::string> appels;
    std::set<std::string> policesAbsentes;
    std::string substitut = "MS Sans Serif";

private:
    double l_, h_;
    std::string police_ = "MS Sans Serif";
    double taille_ = 9.75;
};

class HorlogeFixe final : public Horloge {
public:
    InstantHorloge utc;
    InstantHorloge local;
    double secondes = 0;
    InstantHorloge MaintenantUTC() override { return utc; }
    InstantHorloge MaintenantLocal() override { return local; }
    double SecondesDepuisMinuit() override { return secondes; }
};

class PressePapiersMemoire final : public PressePapiers {
public:
    std::string texte;
    ImageRGB image;
    void EcrireTexte(const std::string& t) override { texte = t; }
    std::string LireTexte() override { return texte; }
    void EcrireImage(const ImageRGB& i) override { image = i; }
};

// Keeps what it prints. `annule`: the print dialog is cancelled (no page);
// `echec`: the document fails when it is ended.
class ImprimanteEnregistree final : public Imprimante {
public:
    // The paper the printer reports; none stands for a machine without one.
    std::optional<FormatPapier> papier = FormatPapier{210, 297};
    std::optional<FormatPapier> PapierParDefaut() override { return papier; }
    // The orientation the printer stands in, and the answer of its set-up
    // dialog: the orientation chosen, or none for a dialog that fails.
    int orientation = 1;
    std::optional<int> reglage = 1;
    int reglages = 0;  // set-up dialogs shown
    int Orientation() override { return orientation; }
    std::optional<int> ConfigurerImpression() override {
        ++reglages;
        if (reglage) orientation = *reglage;
        return reglage;
    }
    std::vector<std::string> textes;
    std::vector<std::string> titres;
    SurfaceEnregistree page;
    int pages = 0;
    bool termine = false;
    bool annule = false;
    bool echec = false;
    std::string titreDessin;
    bool ImprimerTexte(const std::string& texte, const std::string& titre) override {
        textes.push_back(texte);
        titres.push_back(titre);
        return true;
    }
    Surface* Commencer(bool, const std::string& titre) override {
        if (annule) return nullptr;
        titreDessin = titre;
        pages = 1;
        return &page;
    }
    void NouvellePage() override { ++pages; }
    bool Terminer() override {
        termine = true;
        return !echec;
    }
};

class SystemeEnregistre final : public Systeme {
public:
    int bips = 0;
    int pompes = 0;
    bool sablier = false;
    TailleEcran ecran{1920 * 15, 1080 * 15};  // a screen of 1920 x 1080 pixels
    TailleEcran Ecran() override { return ecran; }
    void Sablier(bool actif) override { sablier = actif; }
    void Bip() override { ++bips; }
    void PomperEvenements() override { ++pompes; }
};

// A fresh state wired to the scripted platform.
struct EtatDeTest {
    DialoguesScriptes dialogues;
    PressePapiersMemoire pressePapiers;
    ImprimanteEnregistree imprimante;
    HorlogeFixe horloge;
    SystemeEnregistre systeme;
    Etat e;
    EtatDeTest() { e.Brancher({&dialogues, &pressePapiers, &imprimante, &horloge, &systeme}); }
};
