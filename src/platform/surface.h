#pragma once
// A drawing surface scaled in millimetres (or in a user scale set by Echelle),
// y downwards from the top-left corner as on a picture box. The screen, the
// printer and the tests' recording surface implement it, so one replay code
// draws on all of them.
#include <string>

// One millimetre in twips, as the pages count their designed sizes.
inline constexpr double TwipsParMm = 56.7;

// Colours are 0xBBGGRR, as the pages store them.
using Couleur = long;

class Surface {
public:
    virtual ~Surface() = default;
    // Width and height of the drawable area in millimetres.
    virtual double LargeurMm() const = 0;
    virtual double HauteurMm() const = 0;
    // User coordinates: (x1, y1) is the top-left corner, (x2, y2) the bottom-right.
    // Until called, the scale is millimetres from the top-left corner.
    virtual void Echelle(double x1, double y1, double x2, double y2) = 0;
    virtual void Effacer() = 0;
    virtual void CouleurFond(Couleur c) = 0;
    virtual void EpaisseurTrait(int pixels) = 0;
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 transparent.
    virtual void StyleTrait(int style) = 0;
    virtual void Ligne(double x1, double y1, double x2, double y2, Couleur c) = 0;
    virtual void Point(double x, double y, Couleur c) = 0;
    // Outline of the rectangle with opposite corners (x1, y1) and (x2, y2),
    // not filled. A surface without its own draws the four sides.
    virtual void Rectangle(double x1, double y1, double x2, double y2, Couleur c) {
        Ligne(x1, y1, x2, y1, c);
        Ligne(x2, y1, x2, y2, c);
        Ligne(x2, y2, x1, y2, c);
        Ligne(x1, y2, x1, y1, c);
    }
    // Circle of radius r (user units of x); remplir fills it with the colour remplissage.
    virtual void Cercle(double x, double y, double r, Couleur c, bool remplir = false, Couleur remplissage = 0) = 0;
    virtual void Police(const std::string& nom, double taille, bool gras) = 0;
    // The face actually in use: the name last asked when the platform has
    // that face (or its stand-in), else the face it put in its place.
    virtual std::string PoliceEnUsage() const = 0;
    // The current font size in points.
    virtual double TaillePolice() const = 0;
    // Current text position (top-left of the next text), as CurrentX/CurrentY.
    virtual void Position(double x, double y) = 0;
    virtual void Texte(const std::string& texte, Couleur c) = 0;
    virtual double LargeurTexte(const std::string& texte) = 0;
    virtual double HauteurTexte(const std::string& texte) = 0;
};
