// Workshop figures of particular point-style dials: the cross-section of a
// cycloidal polar style, the straight styles standing for a quarter-circle
// style, the cutting lines of the gores of spherical dials and the cardioid
// cross-sections of the two-cylinder dial.
#include <cmath>

#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "graphics/ajout_point_xy.h"
#include "graphics/contrat_generateur.h"
#include "graphics/families/arcs_et_lignes_cas.h"

namespace {

// A record of a figure: written whatever the point status.
void Figure(Etat& e, double x, double y, int couleur, int style, int largeur, const std::string& commentaire) {
    // TexteCom keeps the last figure's comment after the call.
    e.graphismes.TexteCom = commentaire;
    AjoutPointXY(e, x, y, couleur, style, largeur, e.graphismes.TexteCom);
}

}  // namespace

// Cycloid before rotation: x = t − sin t − π and y = 1 − cos t − π/2 − 2, for t from 0 to 2π. At t
// = π, x = 0 and y = −π/2. At t = 0, x = −π and y ≈ −3.571. Each point is rotated by −Sprim, then
// its y is negated in millimetres.
void Section_Cycloide(Etat& e) {
    EtatPoint& p = e.point;
    const double U = e.dimensions.Unite, Sprim = e.plan.Sprim;
    const std::string com = "Trace de  la coupe droite du cylindre  cycloïdal du cadran de Morvanel ";
    int s = 5;
    BouclePour(0.0, 360.0, 1.0, [&](double& a) {
        const double t = a * DegRad;
        p.Xk = t - std::sin(t) - Pi;
        p.Yk = (1 - std::cos(t)) - Pi / 2 - 2;
        e.noyau.AngleRotation = -Sprim;
        RotationXY_Symetrique(e);
        Figure(e, Arrondi(p.Xk * U, 2), Arrondi(-p.Yk * U, 2), 0, s, 2, com);
        s = 0;
        return true;
    });
    // The closing segment, tangent at the vertex of the arch.
    const double xs = Arrondi(Pi * U, 2), ys = Arrondi(Pi / 2 * U, 2);
    // These ends are already multiplied by U and rounded, so they go to Figure unscaled.
    p.Xk = -xs;
    p.Yk = ys;
    e.noyau.AngleRotation = Sprim;
    RotationXY_Symetrique(e);
    // The same point twice, style 5 then 0, as the arch's first point.
    Figure(e, p.Xk, p.Yk, 0, 5, 2, com);
    Figure(e, p.Xk, p.Yk, 0, 0, 2, com);
    p.Xk = xs;
    p.Yk = ys;
    e.noyau.AngleRotation = Sprim;
    RotationXY_Symetrique(e);
    Figure(e, p.Xk, p.Yk, 0, 0, 2, com);
}

// Thirty-one straight styles, every 3° from 0 to 90. The foot is at (0, a/90) and the top at −√(1
// − y²) on the unit quarter circle. For a = 45: y = 0.5, x ≈ −0.866. sens flips y for a quarter
// circle drawn downward.
void Styles_Quart_De_Cercle(Etat& e) {
    EtatPoint& p = e.point;
    const double U = e.dimensions.Unite, Va1 = e.dimensions.Va1;
    const double sens = QuartDeCercleVersLeBas(e.dimensions) ? -1 : 1;
    // Set once, since the rotation reads it on each call.
    e.noyau.AngleRotation = e.plan.Sprim;
    BouclePour(0.0, 91.0, 3.0, [&](double& a) {
        p.Xk = 0;
        p.Yk = a / 90 * sens;
        RotationXY_Symetrique(e);
        const double x1 = Arrondi(p.Xk * U, 2), y1 = Arrondi(p.Yk * U * Va1, 2);
        // The rotation overwrote Yk, so it is reset before the top is computed.
        p.Yk = a / 90 * sens;
        p.Xk = -sinD(AcosD(p.Yk));
        RotationXY_Symetrique(e);
        const double x2 = Arrondi(p.Xk * U, 2), y2 = Arrondi(p.Yk * U * Va1, 2);
        const std::string pied = " Pied du style droit : " + TexteNombre(a);
        Figure(e, x1, y1, 12, 5, 1, pied);
        Figure(e, x1, y1, 12, 0, 1, pied);
        Figure(e, x2, y2, 12, 0, 1, " Haut du style droit : " + TexteNombre(a));
        return true;
    });
}

void Lignes_Fuseaux(Etat& e) {
    EtatAstre& s = e.astre;
    e.astre.ha = 6;
    LigneOmbre l;
    l.couleur = 6;
    l.styleTrace = 1;
    BouclePour(5.0, 355.0, 10.0, [&](double& A) {
        for (int j : {0, 2}) {
            const double d = j / 100.0 - 0.01;
            // Lifted before and after each line, so that no line joins the next.
            l.Lever();
            BouclePour(-90.0, 90.0, 1.0, [&](double& G) {
                s.Az = A + d;
                s.Ygk = s.Az;
                s.GKS = G;
                Calculs_xy_Répartition(e);
                e.graphismes.TexteCom = " Ligne séparatrice de fuseaux  ";
                EcrirePointOmbre(e, l, e.graphismes.TexteCom);
                return true;
            });
            l.Lever();
        }
        return true;
    });
}

// Cardioid of polar radius 1 + cos t, scaled by 2U/3. At t = 0 it reaches (4U/3, 0), which lies on
// the cylinder's circle, shifted right by U/3.
void Sections_Cardioide(Etat& e) {
    EtatPoint& p = e.point;
    const double U = e.dimensions.Unite;
    int s = 5;
    BouclePour(0.0, 360.0, 1.0, [&](double& t) {
        p.Xk = cosD(t) * (cosD(t) + 1);
        p.Yk = sinD(t) * (cosD(t) + 1);
        Figure(e, Arrondi(2 * p.Xk * U / 3, 2), Arrondi(2 * p.Yk * U / 3, 2), 12, s, 2,
               "Trace de coupe droite en forme de cardioïde de style  du cadran de Terzinal");
        s = 0;
        return true;
    });
    // Style reset so the circle starts a new line.
    s = 5;
    BouclePour(0.0, 360.0, 1.0, [&](double& t) {
        p.Xk = cosD(t);
        p.Yk = sinD(t);
        Figure(e, Arrondi(p.Xk * U + U / 3, 2), Arrondi(p.Yk * U, 2), 0, s, 2,
               "Trace de la coupe droite du cylindre cardioïde du cadran de Terzinal");
        s = 0;
        return true;
    });
}
