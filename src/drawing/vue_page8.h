#pragma once
// What page 8 computes for its view, without Qt: its size from the screen's,
// the texts of its scale and offset boxes, the scale read from its box, and
// the centring of a point by a drag.
#include <optional>
#include <string>

#include "core/saisie_nombres.h"
#include "platform/services.h"
#include "platform/surface.h"

struct Etat;


// Page 8 and its picture, in twips: the page one millimetre lower than the
// screen and 1.41 times as wide as high, but no wider than the screen less a
// millimetre; the picture 1 mm from the left, 847.5 twips from the top, 2 mm
// narrower and 30 mm lower than the page.
struct GeometriePage8 {
    double largeurPage = 0, hauteurPage = 0;
    double imageGauche = 0, imageHaut = 0, imageLargeur = 0, imageHauteur = 0;
};
GeometriePage8 GeometrieForm8(const TailleEcran& ecran);

// The scale box as the load step writes it: " 60.0    pour cent (%) " style.
std::string TexteEchelleChargement(double Echelle);
// The scale box after the reset of the scale and origin.
std::string TexteEchelleRemiseAZero(double Echelle);
// The offset box as the load step writes it.
std::string TexteDecalagesPrevus(double x, double y);

// What the scale box takes: a number of per cent above 0, alone or followed
// by "%", "pour cent" or "pour cent (%)" as the page writes it there.
NombreAttendu AttenduEchelle();
// Empty when the box's text is such a scale; otherwise the French refusal.
std::string RefusEchelle(const std::string& texte);
// The scale typed in the box; empty when RefusEchelle refuses it.
std::optional<double> EchelleDuTexte(const std::string& texte);

// A move of the pointer over the picture with the buttons pressed (1 left,
// 2 right, 4 middle, added), at (px, py) picture millimetres, the picture
// Wp by Hp twips, the scale box reading s. Only the left button alone counts.
// The pointer's place from the dial origin on the screen (x right, y up) goes
// into the offset box; the pending offsets become what puts it at the
// centre at scale s, unless Echelle is 0 (or they would not be numbers, or
// too large for the single precision the offsets are kept in).
struct Centrage {
    std::string texteDecalages;
    std::optional<double> prevuX, prevuY;
};
std::optional<Centrage> CentrageParPointeur(const Etat& e, int boutons, double px, double py, double Wp, double Hp,
                                            double s);
