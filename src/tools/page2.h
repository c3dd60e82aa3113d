#pragma once
// Page 2: the gnomonic declination of a wall measured with a board. The user
// types the instant and place of one reading of the Sun's shadow and the
// reading itself (a chord on the circle board, a point on a millimetre sheet,
// or the shadow tip of a Bedos board); the page computes the declination,
// which stays in force for the dial that follows, shows an explanatory
// figure, fills worked examples and a self-test, stores results for page 1,
// and hands over to page 1, page 3 or page 4.
//
// PagesPlanchette makes the page at its first use and registers what page 1
// and page 3 reach by name.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dispatch.h"
#include "catalogue/page4.h"  // LiensPages
#include "core/epoque.h"
#include "core/etat_noyau.h"
#include "core/saisie_nombres.h"
#include "platform/qt/formulaire.h"
#include "tools/planchette.h"

struct Etat;
class Pages;
class Form2;

// The name a place read on the page takes when its name box holds none.
inline const std::string NomLieuSansNom = "Lieu du relevé, page 2";

class PagesPlanchette {
public:
    PagesPlanchette(Etat& e, TableActions& actions, LiensPages liens);
    ~PagesPlanchette();
    PagesPlanchette(const PagesPlanchette&) = delete;
    PagesPlanchette& operator=(const PagesPlanchette&) = delete;

    // The page, made at its first use.
    Form2& Page2();
    bool Page2Chargee() const { return page2_ != nullptr; }
    void MontrerPage2();

    // Registers page 2 with its figure, and page 3's board request (page 2
    // with its figure and its defaults, its fields to be filled again).
    void Enregistrer(TableActions& actions);

    bool Executer(const std::string& nom) { return actions.Executer(e, nom); }

    Etat& e;
    TableActions& actions;
    LiensPages liens;

private:
    std::unique_ptr<Form2> page2_;
};

// Makes page 2's holder for the program's pages and registers it.
std::unique_ptr<PagesPlanchette> EnregistrerPagePlanchette(Pages& pages, TableActions& actions);

class Form2 : public Formulaire {
public:
    explicit Form2(PagesPlanchette& pages);

    // The explanatory figure drawn again on the picture.
    void Figure();

    void Command1_Click();   // circle board or millimetre sheet
    void Command10_Click();  // Bedos board
    void Command3_Click();   // defaults, and the epoch and place once
    void Command12_Click();  // worked examples
    void Command9_Click();   // self-test reading
    void Command11_Click();  // shows the millimetre-sheet options
    void Option4_Click();    // millimetre-sheet mode
    void Option5_Click();    // circle-board mode
    void Command7_Click();   // store the result
    void Command4_Click();   // results on page 1
    void MnuRetourPage1_Click();
    void Command5_Click();   // page 4
    void Command6_Click();   // page 3
    void Command2_Click();   // end of the program (Command8 too)

    const ValeursPlanchette& Valeurs() const { return v_; }

    // When the place or the epoch in force has changed since the page last
    // showed it (page 3, a town, a demonstration, page 7's instant...), its
    // place fields, or its date and hour fields, once filled, take it; what
    // the user types there for a reading stays while it does not change.
    void AfficherReglage();

    // The hour fields, which give back the epoch's hour they were filled
    // from while they hold what was written (Formulaire::ValeurEcrite).
    static inline const std::vector<std::string> ChampsHeure = {"Text3", "Text4", "Text5"};

private:
    void Traiter(const std::function<void()>& f);
    // The number of a field as the page's table declares it, the units its
    // texts write after it taken off ("500.00 mm.", "14 h", " 48.36 N"); a
    // text that is not a number in the field's range abandons the action with
    // its refusal; an empty field reads 0 where the table says so.
    double Nombre(const std::string& champ) const;
    // The sheet's x and y in the board's boxes, read as `a` with `unites`.
    double Nombre(const std::string& champ, const NombreAttendu& a,
                  std::initializer_list<std::string_view> unites) const;
    bool Choisie(const std::string& option) const;
    void Choisir(const std::string& option);
    // Text15 and Text11 emptied of their warnings.
    void EffacerAvertissements();
    // The date, place and hour of the reading from the fields, all read before
    // any is set: a field that is not a number in its range abandons the
    // action with its refusal (nothing is changed). The instant is set; the
    // place read (with the page's name) is returned.
    EtatLieu LireInstantEtLieu();
    // The place of a reading: the place in force where the coordinates are
    // its own (its name kept), else the one read.
    EtatLieu LieuDuReleve(const EtatLieu& lu) const;

    // A reading: the place (with its name), the plane and the instant.
    struct Releve {
        EtatLieu lieu;
        EtatPlan plan;
        EtatInstant instant;
    };
    Releve EnVigueur() const;
    void Remettre(const Releve& r);
    // The fields hold the self-test's reading, as "Test de l'ordinateur" wrote it.
    bool ChampsDeLEssai() const;
    // The place's name typed on the page, without the blanks around it.
    std::string NomDuLieu() const;
    // Runs the computation of a reading from the fields (`calcul`, true when
    // it shows a declination) at the date and place typed on the page; the
    // place in force stays until the result is stored. A reading of the
    // user's wall leaves its declination in force. The self-test is a check
    // of the computer: shown, not in force, unless its result is stored. A
    // reading that gives no declination leaves the plane as it was.
    void Calculer(const std::function<bool()>& calcul);

    PagesPlanchette& pages_;
    Etat& e;
    ValeursPlanchette v_;
    std::map<std::string, std::string> essai_;  // the texts the self-test wrote, by field
    std::optional<Releve> releveMontre_;        // the reading whose result is shown
    bool essaiMontre_ = false;                  // that reading is the self-test's
    // The place fields written from the place in force.
    void EcrireLieu();
    // The place in force as the place fields last showed it (none before
    // they were filled), and an action of the page that ended: its fields
    // show what it left there.
    std::optional<EtatLieu> lieuMontre_;
    bool apresSonAction_ = false;
    // The date and hour fields written from the epoch in force, and the
    // epoch they read (none where they do not read).
    void EcrireEpoque();
    std::optional<Epoque> EpoqueDesChamps() const;
    EpoqueMontree epoqueMontree_;
};
