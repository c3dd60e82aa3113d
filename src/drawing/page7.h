#pragma once
// Page 7: one graphism in detail. It shows for checking what the computation
// of the current indication will use (type, indication, graphism, place,
// plane, unit, the type's dimensions, the equivalent horizontal dial), lets
// the user set the instant and six drawing options, appends that one
// graphism to the point file, erases the file, and presents the drawing on
// page 8. It has no close box and no load step: its fields show their design
// texts until the first fill.
//
// The page lives for the whole run once made; PageComposition makes it at its
// first use and registers what other pages and the generators reach.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dispatch.h"
#include "catalogue/page4.h"  // FormulaireEtapes, ActionCatalogue
#include "core/epoque.h"
#include "drawing/lien_page7.h"

struct Etat;
class Pages;
class Form7;

// What page 7 needs of page 1 and of the program.
struct LiensPage7 {
    std::function<void()> MontrerPage1;  // page 1 brought forward
    std::function<void()> Quitter;       // ends the program at once
};

class PageComposition {
public:
    PageComposition(Etat& e, TableActions& actions, LiensPage7 liens);
    ~PageComposition();

    // The page, made at its first use.
    Form7& Page7();
    bool Page7Chargee() const { return page7_ != nullptr; }
    void MontrerPage7();

    // Registers page 7 (shown, or shown and filled), the erase mark that page
    // 4 sets on it, and plugs its instant fields, fill and pointer into the
    // generators' link.
    void Enregistrer(TableActions& actions);

    bool Executer(const std::string& nom) { return actions.Executer(e, nom); }
    bool Existe(const std::string& nom) const { return actions.Existe(nom); }

    Etat& e;
    TableActions& actions;
    LiensPage7 liens;

private:
    std::unique_ptr<Form7> page7_;
};

// Makes page 7's holder for the program's pages and registers it.
std::unique_ptr<PageComposition> EnregistrerPageComposition(Pages& pages, TableActions& actions);

// Step colours of page 7's buttons (&HBBGGRR).
namespace CouleurPage7 {
inline constexpr long Presenter = 0x80FF80;   // Command5: a compose ended, the drawing may be shown
inline constexpr long PasEncore = 0xE0E0E0;   // Command5: nothing new to present
inline constexpr long EffacerArme = 0xFFC0C0; // Command4: the file holds something to erase
inline constexpr long Efface = 0xC0C0C0;      // Command4: erased
}  // namespace CouleurPage7

inline const std::string MessageEauImpossible = "Passer par la saisie pour enregistrer la possibilité si elle existe";
std::string MessageInversion();
inline const std::string QuestionEffacerFichier = " Voulons-nous vraiment effacer le fichier ? ";
inline const std::string CalculsEnCours = " Calculs en cours ";

class Form7 : public FormulaireEtapes {
public:
    explicit Form7(PageComposition& pages);

    // The instant fields (hour UT, day, month, year) as typed, and written.
    ChampsInstantPage7 Instant() const;
    void EcrireInstant(const ChampsInstantPage7& c);
    // The instant fields' texts of the epoch in force.
    ChampsInstantPage7 InstantDeLEpoque() const;
    // The page's pointer: the hourglass or the arrow.
    void Sablier(bool actif);

    void Command1_Click();  // end of the program (Command7 too)
    void Command2_Click();  // fill from the current set-up
    void Command3_Click();  // compose: the graphism appended to the point file
    void Command4_Click();  // erase the point file
    void Command5_Click();  // present the drawing on page 8
    void Command6_Click();  // back to page 6 with the year
    void Option1_Click();   // Sun below the plane: no
    void Option2_Click();   //   yes
    void Option3_Click();   // air to water: no
    void Option4_Click();   //   yes, when the dial may hold water
    void Option5_Click();   // x negated: no
    void Option6_Click();   //   yes, after its warning
    void Option7_Click();   // y negated: no
    void Option8_Click();   //   yes, after its warning
    void Option9_Click();   // atmospheric refraction: no
    void Option10_Click();  //   yes
    void Option11_Click();  // light square dial by 5 minutes
    void Option12_Click();  //   by half hours
    void MnuRetourPage1_Click();

    // Page 4's erase was done: the erase button shows it.
    void EffacementFait();
    // Each pair of option buttons shows its flag as it is in force (set
    // elsewhere too: the family entry dialogues, the contours).
    void OptionsEnVigueur();
    // Once filled, the page shows the set-up in force (a plane committed on
    // page 5, a town on page 3, a demonstration...) and its instant fields
    // the epoch in force, where they changed since the page last showed
    // them; what the user typed in the instant fields stays while the epoch
    // does not change.
    void AfficherReglage();

protected:
    void closeEvent(QCloseEvent* ev) override;

private:
    void Remplir();
    // The fields of the set-up: type, indication, graphism, place, plane,
    // unit, dimensions and the equivalent horizontal dial.
    void RemplirReglage();
    void RemplirIndication();
    void DeuxBips();
    // The four instant fields as numbers; empty after a refusal, shown, the
    // refused field given back the instant last used.
    std::optional<InstantPage7> InstantDesChamps();
    void RefuserChamp(const char* champ, const std::string& precedent, const std::string& refus);
    // The instant fields from the epoch in force, the hour field giving back
    // the epoch's hour while it holds what was written.
    void EcrireEpoque();
    // The values of the set-up the page shows, to see them change; those
    // it last showed (none before its first fill); the epoch its instant
    // fields show.
    using Reglage = std::pair<std::vector<double>, std::string>;
    Reglage ReglageEnVigueur() const;
    std::optional<Reglage> reglageMontre_;
    EpoqueMontree epoqueMontree_;

    PageComposition& pages_;
};
