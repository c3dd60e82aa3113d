#pragma once
// Page 4: the choice of the dial type. The user lists the catalogue in one of
// seven presentations, picks a type by its line (or types its number), sees
// its description in page 1's report area and hands over to page 5.
//
// Pages 4 and 6 live for the whole run once made; PagesCatalogue makes them at
// their first use and registers what other pages reach by name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "app/dispatch.h"
#include "catalogue/actions_catalogue.h"
#include "platform/qt/formulaire.h"

struct Etat;
class Pages;
class Form4;
class Form6;

// Step markers of the buttons of pages 4 and 6 (&HBBGGRR).
namespace CouleurEtape {
inline constexpr long PasEncore = 0xE0E0E0;     // step not yet allowed
inline constexpr long Suivante = 0x80FF80;      // the next step
inline constexpr long EffacerArme = 0xFFC0C0;   // an erase that is offered
inline constexpr long EffacementFait = 0xC0C0C0; // an erase already done
}  // namespace CouleurEtape

// The other button colours of pages 4 and 6 (&HBBGGRR).
namespace CouleurBoutons {
inline constexpr long Blanc = 0xFFFFFF;
inline constexpr long JauneClair = 0xC0FFFF;
inline constexpr long Jaune = 0x00FFFF;
inline constexpr long VertClair = 0xC0FFC0;
inline constexpr long Rose = 0xC0C0FF;
}  // namespace CouleurBoutons

// What a next-step button says while its step is not yet allowed.
inline const std::string MessageSuiteCadranPage4 =
    " Suite cadran : choisir d'abord un type de cadran et cliquer sur « Saisie d'un type de cadran   Cmd4 ». \r\n"
    "  Une fois le type saisi, « Suite cadran » passe au vert.";
inline const std::string MessageSuiteDetailleePage6 =
    " Suite détaillée : cocher d'abord une indication et cliquer sur le bouton jaune « Cmd4 ». \r\n"
    "  Une fois l'indication saisie, « Suite détaillée » passe au vert.";

// Actions of later pages that pages 4 and 6 reach by name; until one is
// registered it answers that it is not available in this version.
namespace ActionCatalogue {
// Page 5 shown, its fields filled from ChampsPourPage5 (place, plane, type line, constraint).
inline const std::string Page5Champs = "Form5_Champs_Page4";
// Page 7 shown and filled from the current state (its Command2).
inline const std::string Page7Remplie = "Form7_Remplie";
// Page 7's erase button turned &HC0C0C0 after an erase from page 4 (run only when registered).
inline const std::string Page7EffacementFait = "Form7_Effacement_Fait";
// (The graphism driver, ActionCatalogue::Graphismes, is in catalogue/actions_catalogue.h.)
// (Page 8's complete drawing is ActionPage::DessinPage8; e.dessin.FondClair is set first.)
// After an express run of every ticked indication: page 8's picture gets
// TempsTrace and Composition_Dessin at its top left when Echelle is below 140,
// its scale box TexteEchellePage8, its orientation box TexteOrientation, and
// page 8 is brought forward.
inline const std::string InscriptionsPage8 = "Form8_Inscriptions_Express";
// Registered here: page 4's erase button armed again (page 7 computed a graphism).
inline const std::string Page4EffacementArme = "Form4_Effacement_Arme";
// Registered here too: page 6 shown after page 5's commit, its list filled
// with the ordinary indications, its place, type (TexteTypePage6) and
// orientation (TexteOrientation) boxes written.
inline const std::string Page6DepuisPage5 = "Form6_Depuis_Page5";
// Registered here too: ActionPage::Page4, Page6, Page6Liste, Page6Graphique, Page6Remplie.
}  // namespace ActionCatalogue

// What pages 4 and 6 need of page 1, page 3 and the program.
struct LiensPages {
    std::function<void(const std::string&)> ZoneRapport;  // page 1's report area := text
    std::function<std::string()> LireZoneRapport;         // page 1's report area's text
    std::function<void()> MontrerPage1;                   // page 1 brought forward
    std::function<void()> MontrerPage3;
    std::function<void()> Quitter;                        // ends the program at once
};

class PagesCatalogue {
public:
    PagesCatalogue(Etat& e, TableActions& actions, LiensPages liens);
    ~PagesCatalogue();

    // The page, made with its load step at its first use.
    Form4& Page4();
    Form6& Page6();
    bool Page4Chargee() const { return page4_ != nullptr; }
    bool Page6Chargee() const { return page6_ != nullptr; }
    void MontrerPage4();
    void MontrerPage6();

    // Registers page 4, page 6 and their fillings in the table of actions.
    void Enregistrer(TableActions& actions);

    // Runs a named action inside a handler.
    bool Executer(const std::string& nom);
    // False, after the "not available" message, when the action is missing.
    bool Disponible(const std::string& nom);
    bool Existe(const std::string& nom) const;

    Etat& e;
    TableActions& actions;
    LiensPages liens;

private:
    std::unique_ptr<Form4> page4_;
    std::unique_ptr<Form6> page6_;
};

// The links of the program's pages (page 1, page 3, the end of the program).
LiensPages LiensDesPages(Pages& pages);
// Makes the catalogue's pages for the program's pages and registers them.
std::unique_ptr<PagesCatalogue> EnregistrerPagesCatalogue(Pages& pages, TableActions& actions);

// What the pages of the dial road (4 to 6) share: built from their tables
// of controls and menus and centred on the screen, the step colours of their
// buttons, their handlers run so that an abandoned action shows its message,
// and the links from their controls to their handlers.
class FormulaireEtapes : public Formulaire {
public:
    // Colour of a button as the page last set it (&HBBGGRR).
    long CouleurBouton(const std::string& nom) const;

protected:
    FormulaireEtapes(Etat& e, const std::string& titre, int largeur, int hauteur,
                     const std::vector<Controle>& controles, const std::vector<EntreeMenu>& menus);

    void Traiter(const std::function<void()>& f);
    // What the page puts in force at the start of each of its actions, from
    // what the user chose on it or brought to it.
    virtual void EtablirAction() {}
    void Couleur(const std::string& nom, long c);
    bool Choisie(const std::string& option) const;

    template <class T>
    void SurClic(const std::string& nom, void (T::*h)()) {
        QObject::connect(Bouton(nom), &QPushButton::clicked, this, [this, h] { (static_cast<T*>(this)->*h)(); });
    }
    template <class T>
    void SurOption(const std::string& nom, void (T::*h)()) {
        QObject::connect(Option(nom), &QRadioButton::clicked, this, [this, h] { (static_cast<T*>(this)->*h)(); });
    }
    template <class T>
    void SurMenu(const std::string& nom, void (T::*h)()) {
        QObject::connect(Menu(nom), &QAction::triggered, this, [this, h] { (static_cast<T*>(this)->*h)(); });
    }

    Etat& e;

private:
    std::map<std::string, long> couleurs_;
};

// Pages 4 and 6: a list of lines, and the catalogue's pages they reach.
class FormulaireCatalogue : public FormulaireEtapes {
public:
    // The lines of List1.
    std::vector<std::string> Lignes() const;

protected:
    FormulaireCatalogue(PagesCatalogue& pages, const std::string& titre, int largeur, int hauteur,
                        const std::vector<Controle>& controles, const std::vector<EntreeMenu>& menus)
        : FormulaireEtapes(pages.e, titre, largeur, hauteur, controles, menus), pages_(pages) {}

    PagesCatalogue& pages_;
};

class Form4 : public FormulaireCatalogue {
public:
    explicit Form4(PagesCatalogue& pages);

    // Load step: the current type shown as the case in progress.
    void Chargement();

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Option6_Click();
    void Option7_Click();
    void Command1_Click();  // end of the program
    void Command2_Click();  // list by option
    void Command3_Click();  // list sets (classes, families)
    void Command4_Click();  // take the type
    void Command5_Click();  // hand-over to page 5
    void Command6_Click();  // erase the point file
    void Command7_Click();  // take the type and hand over
    void List1_Click();
    void MnuRetourPage1_Click();
    void MnuCopierP_Une_Click();
    void MnuPge3_Click();
    void MnuCasPrécédant_Click();
    void MnuChoixIndications_Click();

    // Page 7 computed a graphism: the erase is offered again.
    void ArmerEffacement();
    // The case line shows the type in force (the choice box its number).
    void AfficherReglage();

    int TypeCasEnCours() const { return TypeCasEnCours_; }
    int Ensembles_Affiches() const { return Ensembles_Affiches_; }

private:
    void RemplirListe(const std::vector<std::string>& lignes);
    // The current type shown as the case in progress, Text1 beginning with `debut`.
    void PresenterCasEnCours(const std::string& debut);
    std::string LigneChoisie() const;
    // The number of a line or of the box into Typca: a pick or a cursor.
    void PrendreNumero(int n);
    void DecrireCadranEnCours();
    void OptionListe(bool ensembles);

    int TypeCasEnCours_ = 0;
    int Ensembles_Affiches_ = 0;
};
