// The stereographic and orthographic plates (family 6) and the hats
// (family 7): the orientation circle of the plate, the feather's astroid
// profile with its head, and the hat's contour. Every other graphism goes to
// the shared point-style generator.
#include <cmath>

#include "core/sexagesimal.h"
#include "core/trigo.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/families/graphismes_fami3_a_12.h"
#include "graphics/families/graphismes_fami3_a_12_cas.h"

std::string MessageNonProgrammeFamille(int famille, int numero) {
    for (const RenvoiNonProgramme& r : RenvoisNonProgrammes) {
        if (r.famille != famille || !r.message) continue;
        return r.message + (r.avecNumero ? TexteNombre(numero) : std::string());
    }
    return "";
}

namespace fami3a12 {

namespace {

// 6020: 361 radial ticks every degree at radius 1.2, 0° at the bottom and 90°
// at the right; longer every 5° and longer still every 10°.
void Graphisme_6020(Etat& e) {
    BouclePour(0.0, 360.0, 1.0, [&](double& a) {
        const double r = Multiple(a, 10) ? 1.08 : (Multiple(a, 5) ? 1.14 : 1.18);
        const std::string com = " Cercle à table d'orientation. " + SexaDm(e, a);
        TraitUnite(e, 1.2 * sinD(a), -1.2 * cosD(a), r * sinD(a), -r * cosD(a), 0, 1, com, com, com);
        return true;
    });
}

// 6340: the feather, a quarter of the astroid x^(2/3) + y^(2/3) = 1 mirrored
// and moved out by the head's radius Va2, closed at the top; then the head,
// an outline open at the bottom.
void Graphisme_6340(Etat& e) {
    const double U = e.dimensions.Unite, Va2 = e.dimensions.Va2;
    const std::string profil = " Style du chapeau à plume";
    int style = 5;
    BouclePour(0.0, 1000.0, 1.0, [&](double& t) {
        e.point.Yk = t / 1000;
        e.point.Xk = 1 + Va2 - std::pow(1 - std::pow(e.point.Yk, 2.0 / 3), 1.5);
        PointUnite(e, e.point.Xk, e.point.Yk, 0, style, 2, profil);
        style = 0;
        return true;
    });
    AjoutPointCom(e, Va2 * U, U, 0, 0, 2, profil);
    const std::string tete = "Tête du chapeau ";
    AjoutPointCom(e, -Va2 * U, 0, 0, 5, 2, tete);
    AjoutPointCom(e, -Va2 * U, 0, 0, 0, 2, tete);
    AjoutPointCom(e, -Va2 * U, U, 0, 0, 2, tete);
    AjoutPointCom(e, Va2 * U, U, 0, 0, 2, tete);
    AjoutPointCom(e, Va2 * U, 0, 0, 0, 2, tete);
}

// 6360: the plate's outer limit and the head, two circles drawn as one line
// from the top.
void Graphisme_6360(Etat& e) {
    const std::string com = "Contours des graphismes du chapeau à plume";
    e.graphismes.TexteCom = com;
    int style = 5;
    for (double R : {1 + e.dimensions.Va2, e.dimensions.Va2}) {
        BouclePour(0.0, 360.0, 1.0, [&](double& a) {
            e.point.Xk = sinD(a) * R;
            e.point.Yk = cosD(a) * R;
            PointUnite(e, e.point.Xk, e.point.Yk, 0, style, 2, com);
            style = 0;
            return true;
        });
    }
}

}  // namespace

}  // namespace fami3a12

void Graphismes_Fami6(Etat& e) {
    if (OuvrirGraphisme(e) == 6020) {
        fami3a12::Graphisme_6020(e);
        return;
    }
    Graphismes_Fami2_3_5_6_7(e);
}

void Graphismes_Fami7(Etat& e) {
    switch (OuvrirGraphisme(e)) {
        case 6340: fami3a12::Graphisme_6340(e); break;
        case 6360: fami3a12::Graphisme_6360(e); break;
        default: Graphismes_Fami2_3_5_6_7(e); break;
    }
}
