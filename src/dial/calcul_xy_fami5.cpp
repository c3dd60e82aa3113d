// Shadow point of the astrolabe dials (family 5): the Sun on the plate, whose
// limit circle (declination De_Limite) has radius 1.
#include <cmath>

#include "core/etat.h"
#include "core/nombres.h"
#include "core/textes.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "dial/calculs_xy_familles.h"
#include "dial/outils_xy.h"

using namespace xy;

namespace {

// Type 1000: the sky map, equidistant from the pole.
void CarteDuCiel(Etat& e, double s) {
    EtatPoint& p = e.point;
    const EtatAstre& a = e.astre;
    const double rho = (90 - a.De * s) / 90;
    p.Xk = rho * sinD(a.aH);
    p.Yk = rho * cosD(a.aH) * s;
    const double rhoL = (90 - e.dimensions.De_Limite * s) / 90;
    p.Xk = p.Xk / rhoL;
    p.Yk = p.Yk / rhoL;
    p.Rayon_Point = rho * rhoL;
}

// Type 1010: the stereographic projection from the opposite pole. At a sign
// boundary the formulas and values go to the report text.
void Stereographique(Etat& e, double s) {
    EtatPoint& p = e.point;
    const EtatAstre& a = e.astre;
    const double Om = tanD((90 - a.De * s) / 2);
    p.Xk = Om * sinD(a.aH);
    p.Yk = Om * cosD(a.aH) * s;
    if (a.Lv / 30 == std::floor(a.Lv / 30)) {
        std::string& r = e.rapport.TexteRapport;
        r += Tab + " Procédure calcul xy Fami 5  case 1010" + CrLf;
        r += Tab + " Formule : Om = tanD((90 - De * Sgn(Phi)) / 2)" + CrLf;
        r += Tab + " Formule :  X = Om * sinD(aH),                           Y = Om * cosD(aH) * Sgn(Phi) " + CrLf;
        r += "Om =" + ArrondiTexte(Om, 5) + Tab + " X= " + ArrondiTexte(p.Xk, 5) + Tab + " Y= " +
             ArrondiTexte(p.Yk, 5) + CrLf;
    }
    const double w = tanD((e.dimensions.De_Limite * s + 90) / 2);
    p.Xk = p.Xk * w;
    p.Yk = p.Yk * w;
    p.Rayon_Point = Om * w;
}

}  // namespace

void Calcul_xy_Fami5(Etat& e) {
    EtatPoint& p = e.point;
    const int type = e.cadran.Typca;
    if (type != 1000 && type != 1010) {
        PointNonCalcule(e, "  Xy fami 5  non programmé" + TexteNombre(type));
        return;
    }
    const double Phi = e.lieu.Phi;
    const double s = Hemisphere(Phi);
    if (type == 1000) {
        CarteDuCiel(e, s);
    } else {
        Stereographique(e, s);
    }
    p.EtatJour = "";
    p.EtatPoint = "";
    const double De = e.astre.De, limite = e.dimensions.De_Limite;
    if (s > 0 ? De < limite : De > limite) p.EtatPoint = EtatHorsPlaque;
}
