#pragma once
// The cases of the shared point-style generator and what they share: the
// hour question, the transit hour of each hour system, the points written
// twice to start a polyline, and the numeric comment of the astrolabes.
#include <string>

#include "core/nombres.h"
#include "graphics/contrat_generateur.h"

struct Etat;

// Hour lines of true solar time (5120), the meridian band (5165) and the
// lines of sidereal time (5380).
void Lignes_Heures_Vraies(Etat& e);
void Bande_Meridienne(Etat& e);
void Lignes_Temps_Sideral(Etat& e);
// Hours counted from sunrise or to sunset and temporary hours (5260), and
// the hours of the Nuremberg clock (5270).
void Heures_Duree_Du_Jour(Etat& e);
void Heures_Nuremberg(Etat& e);
// Figure-eights by solar longitude (5400), by calendar date (5420), and the
// part of one around the date of page 7 (5440).
void Huits_Par_Longitude(Etat& e);
void Huits_Par_Date(Etat& e);
void Huit_Autour_D_Une_Date(Etat& e);

// The counted loop on a variable of the state: `variable` takes each value
// before the body runs and keeps the value after the last (one step past the
// end, or the value at which the body returned false).
template <class Corps>
void PourVariable(double& variable, double debut, double fin, double pas, Corps&& corps) {
    variable = BouclePour(debut, fin, pas, [&](double& v) {
        variable = v;
        return corps();
    });
}

// The hours to draw: "Toutes" exactly gives every hour from `premiere` to
// `derniere`; any other answer the one hour Int(num(answer)).
struct PlageHeures {
    double premiere = 0, derniere = 0;
    bool toutes = false;
};
PlageHeures DemanderHeures(Etat& e, const std::string& prompt, const std::string& titre, double premiere,
                           double derniere);

// The transit hour TP of the hour system of `indication` and its degrees of
// hour angle per hour f, for a day of `d` hours; `secondes` are added to
// Universal Time. The Nuremberg hours (3190) take f from the day's arc
// themselves; sidereal time (3300) has the Sun's right ascension Ad as TP.
struct Transit {
    double TP = 12, f = 15;
};
Transit TransitDuSysteme(const Etat& e, int indication, double d = 0, double secondes = 0);

// True when the shadow point is valid (EtatPoint and EtatJour both empty).
bool PointValide(const Etat& e);
// The shadow point in millimetres, to `decimales` decimals.
struct PointMm {
    double x = 0, y = 0;
};
PointMm EnMillimetres(const Etat& e, int decimales = 2);
// Writes p, the last shadow point computed, with the line's style, a new
// line started when it lies across a cut of the drawing from the line's last
// point (its piece is e.point.Morceau).
void EcrirePointCalcule(Etat& e, LigneOmbre& l, const PointMm& p, std::string& commentaire);
// The same; a point that starts a polyline (pen up) is written a second time
// drawn, so that a lone point still shows.
void EcrireEtReprendre(Etat& e, LigneOmbre& l, const PointMm& p, std::string& commentaire);

// The astrolabe's numeric comment: "  aH = .. De = .. Ha = .. Az = ..", each
// value to 3 decimals.
std::string ValeursAstrolabe(const Etat& e);
inline std::string V3(double x) { return ArrondiTexteFichierXY(x, 3); }
