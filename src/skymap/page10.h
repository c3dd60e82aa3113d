#pragma once
// Page 10: the settings of the sky map. The instant (UT), the place (a town
// of the table, or degrees, minutes and a letter), the constellation to
// light, the size of the bodies, the aspect of the sky, the names written
// beside the stars and the background colour of page 9. The map reads its
// fields at every drawing.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/epoque.h"
#include "platform/qt/formulaire.h"

struct Etat;
class PagesCarteCiel;

class Form10 : public Formulaire {
public:
    explicit Form10(PagesCarteCiel& pages);

    // Load step: the page's width from the screen's, the town, constellation
    // and size lists, the instant's texts, the place in degrees and minutes,
    // many star names.
    void Chargement();

    void Command1_Click();   // OK: the instant and place checked, back to page 9
    void Command14_Click();  // the computer's clock
    void List1_Click();      // a town picked
    void List2_Click();      // a constellation picked
    void Option8_Click();    // light the constellation
    void Option9_Click();    // light none
    void Option1_Click();    // many star names
    void Option2_Click();    // few star names
    void Option6_Click();    // constellation names
    void Option3_Click();    // black night
    void Option4_Click();    // natural aspect
    void Command15_Click();  // X: the map's stop, then the end of the program
    // The colour buttons Command2 to Command13.
    void Couleur_Click(long couleur);
    // Page 9's background, and that of its options and frames but Option2,
    // Frame3 and the picture, in the colour kept.
    void Couleur_Fond_Carte();
    long CouleurChoisie() const { return Couleur_; }

    // The 88 constellations, "French name   Abbr", slots 0 to 87.
    void Liste_Constellations();
    std::array<std::string, 101> TabConstellations;
    int TabConstellations_Dernier = -1;

    // The day, month, year, hour and minutes fields, written as by the
    // program (their changes run); EcrireEpoque writes the epoch in force
    // into them (its whole minutes: the map has no seconds field), the hour
    // and minutes fields giving back the hour written while they hold what
    // was written (Formulaire::ValeurEcrite of ChampsHeure).
    void EcrireInstant(const std::string& jour, const std::string& mois, const std::string& an,
                       const std::string& heure, const std::string& minutes);
    void EcrireEpoque();
    // Its instant fields, reading `lue` (none where they do not read), show
    // the epoch in force where it changed since they last showed it; what
    // the user typed there, or the map's run left, stays while it does not.
    void AfficherEpoque(const std::optional<Epoque>& lue);
    static inline const std::vector<std::string> ChampsHeure = {"Text4", "Text5"};

    // Selects an option from code; its click runs when it changes.
    void Selectionner(const std::string& option);

protected:
    // The close box unloads the page; the next reading of a field makes it
    // again with its load step.
    void closeEvent(QCloseEvent* ev) override;

private:
    template <class F>
    void Traiter(F&& f);
    std::string LigneChoisie(const std::string& liste) const;
    // Page 9's box `nom`, when page 9 is loaded.
    void EcrirePage9(const std::string& nom, const std::string& texte);
    PagesCarteCiel& pages_;
    Etat& e;
    long Couleur_ = 0;
    EpoqueMontree epoqueMontree_;  // the epoch the instant fields show
};

// The colour buttons, left to right, with the colour each keeps (&HBBGGRR).
struct BoutonCouleur {
    const char* nom;
    long couleur;
};
inline constexpr std::array<BoutonCouleur, 12> BoutonsCouleurs = {{
    {"Command3", 0xFFC0FF},
    {"Command2", 0xFFC0C0},
    {"Command4", 0xFF0000},
    {"Command5", 0xC0C0FF},
    {"Command6", 0x00C000},
    {"Command7", 0x0000FF},
    {"Command8", 0xE0E0E0},
    {"Command9", 0x0080FF},
    {"Command10", 0xFFFF00},
    {"Command11", 0xFF00FF},
    {"Command12", 0x000000},
    {"Command13", 0xFFFFFF},
}};
