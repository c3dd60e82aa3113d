// The bifilar dials (family 3, types 800 to 830): the moving ring that turns
// true hours into lunar hours for an age of the Moon, the curved wire of the
// equatorial bifilar dial with the line under it, and a segment of the line
// of greatest slope. Every other graphism goes to the shared point-style
// generator. The type's contour is drawn before each graphism.
#include <cmath>

#include "core/horizon.h"
#include "core/nombres.h"
#include "core/plan_cadran.h"
#include "core/trigo.h"
#include "dial/calculs_xy.h"
#include "graphics/contours.h"
#include "graphics/families/graphismes_fami2.h"
#include "graphics/families/graphismes_fami3_a_12.h"
#include "graphics/families/graphismes_fami3_a_12_cas.h"

namespace fami3a12 {

namespace {

// The Moon's daily lag on the Sun, degrees.
constexpr double DegresParJour = 12.191;

struct Couronne {
    double cx, cy;  // the dial centre, mm
    // The point at angle t (from the upward direction towards +x) and
    // radius rho mm, or its opposite through the centre.
    double X(double t, double rho, bool oppose = false) const { return (oppose ? -rho : rho) * sinD(t) + cx; }
    double Y(double t, double rho, bool oppose = false) const { return (oppose ? -rho : rho) * cosD(t) + cy; }
};

// 5600: the lunar-hour ring.
void Graphisme_5600(Etat& e) {
    EtatGraphismes& g = e.graphismes;
    EtatAstre& s = e.astre;
    const double U = e.dimensions.Unite;
    g.TexteCom = " couronne  mobile pour convertir l'heure  lunaire ";
    const std::string com = g.TexteCom;

    double r = DemanderNombreChronometre(e, QuestionRayonCouronne, TitreRayonCouronne, TexteNombre(3),
                                         {"le rayon en unités", "3"})
                   .Ou(0);
    if (std::isfinite(r)) r = Arrondi(r, 4);
    if (!(r >= 1)) r = 1;  // also an answer that is not a number
    if (r > 1000) r = 1000;
    const int oui = MsgBoxChronometree(e, QuestionTempsVrai, Boutons::OuiNon, TitreTempsVrai);
    e.reglages.ReponseTexte = TexteNombreSansBlanc(oui);
    const double k = oui == Reponse::Oui ? 50 : 1;
    const double A = DemanderNombreChronometre(e, QuestionAgeCouronne, TitreAgeCouronne, "0",
                                               {"l'âge de la Lune en jours", "7.38"})
                         .Ou(0);

    const Couronne c{e.plan.Xc * U, e.plan.Yc * U};
    auto ecrire = [&](double x, double y, int couleur, int style, int largeur) {
        AjoutPointCom(e, Arrondi(x, 2), Arrondi(y, 2), couleur, style, largeur, com);
    };
    const double R = r * U;
    const std::pair<double, int> cercles[] = {{R * (1 - 0.008), 9}, {R * (1 + 0.008), 0}, {R * (1 + 0.1), 0},
                                              {R * (1 + 0.3), 0},   {R * (1 + 0.5), 0},   {R * (1 + 0.6), 9}};
    for (const auto& [rho, couleur] : cercles) {
        int style = 5;
        // Copied into the lambda: clang 14 cannot capture a structured binding.
        BouclePour(0.0, 360.0, 1.0, [&, rho = rho, couleur = couleur](double& a) {
            ecrire(c.X(a, rho), c.Y(a, rho), couleur, style, 1);
            style = 0;
            return true;
        });
    }

    // The noon direction: the shadow point of the Sun on the equator at noon.
    s.aH = 0;
    s.De = 0;
    Azimut_et_hauteur(e);
    Angles_YGK_Et_GKS(e);
    if (std::fabs(e.plan.Psi) > 1) Angle_YCK(e);
    Calculs_xy_Répartition(e);
    e.noyau.Si = e.point.Xk - e.plan.Xc;
    e.noyau.Co = e.point.Yk - e.plan.Yc;
    const double nu = Atan2D(e.noyau.Si, e.noyau.Co);
    const double sens = Sgn(e.plan.Psi);
    const double rho0 = nu - DegresParJour * A * sens;

    auto trait = [&](double t, double r1, double r2, int couleur, int largeur, bool oppose) {
        ecrire(c.X(t, r1, oppose), c.Y(t, r1, oppose), couleur, 5, largeur);
        ecrire(c.X(t, r1, oppose), c.Y(t, r1, oppose), couleur, 0, largeur);
        ecrire(c.X(t, r2, oppose), c.Y(t, r2, oppose), couleur, 0, largeur);
    };
    const double R1 = R * (1 - 0.0015);
    BouclePour(1.0, 24.0, 1.0, [&](double& h) {
        trait(15 * h * sens + nu, R1 / k, R1, 1, 1, false);
        return true;
    });
    BouclePour(1.0, 24.0, 1.0, [&](double& h) {
        trait(15 * h * sens + rho0, R * 1.002, R * 1.1, 12, 2, false);
        return true;
    });
    g.TypeHeureChiffres = 0;
    BouclePour(0.0, 23.0, 1.0, [&](double& h) {
        const double t = 15 * h * sens + rho0;
        StockerChiffreHoraire(e, h, c.X(t, R * 1.15, true), c.Y(t, R * 1.15, true) + U / 10);
        return true;
    });
    double n = 0;
    BouclePour(0.0, 360.0, DegresParJour, [&](double& a) {
        const double t = a * sens + rho0;
        StockerNombreGraphisme(e, n, c.X(t, R * 1.37, true), c.Y(t, R * 1.37, true) + U / 10);
        n = n + 1;
        return true;
    });
    BouclePour(0.0, 360.0, DegresParJour, [&](double& a) {
        trait(a * sens + rho0, R * 1.5, R * 1.6, 0, 2, true);
        return true;
    });
    const double t = 180 * sens + nu;
    ecrire(c.X(t, R / 10), c.Y(t, R / 10), 0, 5, 2);
    ecrire(c.X(t, R / 10), c.Y(t, R / 10), 0, 0, 2);
    ecrire(c.X(t, R * 1.35), c.Y(t, R * 1.35), 6, 0, 2);
    ecrire(c.X(t, R * 1.8), c.Y(t, R * 1.8), 6, 0, 2);
}

// (Xk, Yk) in unit segments turned by Sprim and mirrored, as the curved
// wire and the line of greatest slope are drawn; the point in mm.
std::pair<double, double> Tourne(Etat& e, double X, double Y) {
    e.point.Xk = X;
    e.point.Yk = Y;
    e.noyau.AngleRotation = e.plan.Sprim;
    RotationXY_Symetrique(e);
    const double U = e.dimensions.Unite;
    return {Arrondi(e.point.Xk * U, 2), Arrondi(e.point.Yk * U, 2)};
}

// 6220: the curved wire of the equatorial bifilar dial and the line under it.
void Graphisme_6220(Etat& e) {
    ChronometreQuestions chrono(e);
    e.reglages.ReponseTexte = "7";
    chrono.Compter();
    const std::string fil = " Fil courbe ";
    int style = 5;
    BouclePour(-80.0, 80.0, 1.0, [&](double& a) {
        e.astre.aH = a;
        const auto [x, y] = Tourne(e, tanD(a) - sinD(a), cosD(a));
        AjoutPointCom(e, x, y, 0, style, 2, fil);
        if (style == 5) AjoutPointCom(e, x, y, 0, 0, 2, fil);
        style = 0;
        return true;
    });
    const std::string ligne = " Ligne  <<Sous-fil-style-courbe>>; équatoriale du cadran  ";
    const double b = tanD(80) - sinD(80);
    const auto [x1, y1] = Tourne(e, -b, 0);
    AjoutPointCom(e, x1, y1, 0, 5, 2, ligne);
    AjoutPointCom(e, x1, y1, 0, 0, 2, ligne);
    const auto [x2, y2] = Tourne(e, b, 0);
    AjoutPointCom(e, x2, y2, 0, 0, 2, ligne);
}

// 6580: three unit segments of the line of greatest slope, downwards.
void Graphisme_6580_Fami3(Etat& e) {
    const double S = e.plan.Sprim;
    const auto [x, y] = Tourne(e, 3 * sinD(S), -3 * cosD(S));
    AjoutPointCom(e, 0, 0, 0, 5, 2, "PGPD");
    AjoutPointCom(e, 0, 0, 0, 0, 2, "PGPD");
    AjoutPointCom(e, x, y, 0, 0, 2, "PGPD");
}

}  // namespace

}  // namespace fami3a12

void Graphismes_Fami3(Etat& e) {
    Contours_Et_Lignes_De_Realisation(e);
    switch (OuvrirGraphisme(e)) {
        case 5600: fami3a12::Graphisme_5600(e); break;
        case 6220: fami3a12::Graphisme_6220(e); break;
        case 6580: fami3a12::Graphisme_6580_Fami3(e); break;
        default: Graphismes_Fami2_3_5_6_7(e); break;
    }
}
