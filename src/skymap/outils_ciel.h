#pragma once
// What the sky map's layers share: the hour angle of a body, the placing of
// a direction on the picture with the hidden-point rule, and a pen that
// draws visible and invisible segments.
#include <string>

#include "platform/surface.h"

struct Etat;

// Radius of the projected sphere and centre of the projection, mm.
struct CadreCiel {
    double R, cy, cx;
};

// TP and aH of a body of right ascension alpha (degrees), as everywhere on
// the map: TP = (alpha - 15 Ts + Lg) / 15 brought into 0 to 24 h.
void AngleHoraireCiel(Etat& e, double alpha);

// Az and ha of the direction (De, aH). A direction that is not a finite
// number is counted hidden and keeps the last Az and ha: false then.
bool HorizontalCiel(Etat& e);

// The projection of (Az, ha), then Xk, Yk turned into millimetres on the
// picture: cx + R Xk, cy - R Yk.
void ProjeterEcran(Etat& e, const CadreCiel& c);

// A body of right ascension alpha and declination de (degrees of the date):
// hour angle, De, Az and ha, projection and conversion. Hidden when
// CompteurPoints rose.
void PlacerCorps(Etat& e, double alpha, double de, const CadreCiel& c);

// Draws the segments of the map's curves from the drawing position: visible
// ones with a solid pen, invisible ones with the transparent pen (nothing
// shows, the position moves). Sets the pen style only when it changes and
// leaves it solid.
class PlumeCiel {
public:
    explicit PlumeCiel(Surface& s) : s_(s) {}
    ~PlumeCiel();
    PlumeCiel(const PlumeCiel&) = delete;
    PlumeCiel& operator=(const PlumeCiel&) = delete;
    void Epaisseur(int pixels);
    // A segment from the drawing position to (x, y).
    void Vers(double x, double y, Couleur c, bool visible);
    // Moves the drawing position without drawing.
    void Placer(double x, double y) {
        x_ = x;
        y_ = y;
    }

private:
    void Style(int style);
    Surface& s_;
    int style_ = -1;
    int epaisseur_ = -1;
    double x_ = 0, y_ = 0;
};

// Texts on the picture: written at (x, y) in black, one call per line of a
// text that holds line breaks; the position of the next line is returned.
double EcrireLignes(Surface& s, double x, double y, const std::string& texte);
