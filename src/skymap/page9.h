#pragma once
// Page 9: the sky map. Its picture shows the sky seen from the place of the
// settings page; its buttons choose the direction, the zenith view or the
// following of the Moon or the Sun, its options the view's altitude and the
// animation's speed; it copies its picture, shows its help and its start
// instructions, and leads back to page 1 or ends the program.
#include <string>

#include "platform/qt/formulaire.h"

struct Etat;
class PagesCarteCiel;
class Surface;

class Form9 : public Formulaire {
public:
    explicit Form9(PagesCarteCiel& pages);

    // Load step: page 1 unloaded, the page at the screen's size with its
    // picture below the buttons, the refraction on, many star names, the
    // minute speeds disabled until a first drawing.
    void Chargement();

    // The direction buttons.
    void Command13_Click();  // north-east
    void Command6_Click();   // east
    void Command4_Click();   // south-east
    void Command3_Click();   // south
    void Command10_Click();  // south-west
    void Command8_Click();   // west
    void Command14_Click();  // north-west
    void Command11_Click();  // north
    void Command9_Click();   // north
    void Command5_Click();   // lying on one's back
    void Option6_Click();    // follow the Moon
    void Option7_Click();    // follow the Sun
    // The speeds.
    void Option1_Click();  // standstill
    void Option3_Click();  // +1 minute
    void Option4_Click();  // +5 minutes
    void Option5_Click();  // +30 minutes
    void Option2_Click();  // same hour, next day
    void Command7_Click();   // stop
    void Command1_Click();   // end
    void Command18_Click();  // end
    void Command16_Click();  // back to page 1
    void Command2_Click();   // the settings page
    void Command17_Click();  // copy of the picture
    void Command12_Click();  // help
    void Command15_Click();  // start

    // Selects an option from code; its click runs when it changes.
    void Selectionner(const std::string& option);
    // Unselects an option from code.
    void Deselectionner(const std::string& option);

    // The picture, in millimetres.
    Surface& Dessin();

protected:
    // The page has no close box: it is left by "Page 1", "Fin" or "X".
    void closeEvent(QCloseEvent* ev) override;

private:
    template <class F>
    void Traiter(F&& f);
    // A view: the settings step and the entry draw it.
    void Dessiner();
    void Direction(int vue, const std::string& nom, double azimut);
    // The view turned towards the Moon, or the Sun, at every drawing.
    void Suivre(bool lune);
    void Vitesse(double code, bool animer);
    PagesCarteCiel& pages_;
    Etat& e;
};

// The help text of the " ?" button and the instructions of "Démarrer".
std::string TexteAideCarte();
std::string TexteDemarrer();
// The message after the copy of the picture.
std::string MessageImageCopiee();
